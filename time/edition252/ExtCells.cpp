/*
 * Checks and normalises the hours and minutes texts of timesheet days, and checks the times of an
 * exit permit. LeaveHours and LeaveMinutes treat one day as its box is left, changing the Day in
 * place and returning messages; CheckMonth applies its rules to all 31 days without messages, and
 * CellText and TotalMinutes read the result. The permit routines count in minutes from midnight
 * and let the timesheet day change at 06:00.
 */
#include "time/edition252/ExtCells.h"

#include "time/daily/mod_PontZi.h"

namespace corvalt::time::time252::cells {

namespace {

constexpr int kWarning = 48;
constexpr int kCritical = 16;
constexpr int kDayChange = 6 * 60;

// Starts with a blank and ends with two line breaks, so callers put their text directly before and
// after it.
QString dayPart(int day) {
    return QStringLiteral(" aceasta zi (") + QString::number(day) + QStringLiteral(") ...\r\r");
}

Message tooManyHours(int day) {
    return {QStringLiteral("Nr. de ore prea mare pt.") + dayPart(day) + QStringLiteral("Va rugam sa corectati."),
            kWarning};
}

Message noMinutes(int day) {
    return {QStringLiteral("Nu pot fi minute pentru") + dayPart(day) + QStringLiteral("Se elimina."), kWarning};
}

Message badMinutes(int day) {
    return {QStringLiteral("Nr. de minute poate fi intre 00 - 59 pt.") + dayPart(day) +
                QStringLiteral("Va rugam sa corectati."),
            kWarning};
}

bool inRange(int minutes) {
    return minutes >= 0 && minutes <= 59;
}

// Minutes dropped from a day that cannot hold them; the single-employee window says so.
void dropMinutes(Window w, int day, Day& box, Outcome& out) {
    if (w == Window::Single) out.messages.push_back(noMinutes(day));
    box.minutes.clear();
}

}  // namespace

bool IsNumber(const QString& text) {
    return mod_PontZi::IsNumeric(text);
}

// Fractions are cut off, so "7.9" gives 7. A text that is not a number also gives 0, so callers
// that must tell "CO" from "0" test IsNumber as well.
int ValueOf(const QString& text) {
    const QString t = text.trimmed();
    if (!IsNumber(t)) return 0;
    return int(t.toDouble());
}

// Pads but never shortens: "5" gives "05", an empty text gives "00", and three characters stay
// three.
QString TwoDigits(const QString& minutes) {
    return minutes.trimmed().rightJustified(2, QLatin1Char('0'));
}

// Hours decide the case: empty, a number, or a code for the lookup. The range of the minutes is
// left to LeaveMinutes and CheckMonth.
Outcome LeaveHours(Window w, int day, Day& box, const CodeLookup& lookup) {
    Outcome out;
    const QString hours = box.hours.trimmed();
    const int m = ValueOf(box.minutes);
    if (hours.isEmpty()) {
        if (m > 0) {
            box.hours = QStringLiteral("0");
            box.minutes = TwoDigits(box.minutes);
        } else {
            box.minutes.clear();
        }
    } else if (IsNumber(hours)) {
        const int h = ValueOf(hours);
        if (h > 24) {
            out.keepFocus = true;
            out.messages.push_back(tooManyHours(day));
        } else if (h == 24 && m > 0) {
            // 24 hours admit only 00 minutes: the minutes are dropped and the box shows 00.
            dropMinutes(w, day, box, out);
            // Has to come after dropMinutes, which empties the box.
            box.minutes = QStringLiteral("00");
        } else if (h > 0 || m > 0) {
            box.minutes = TwoDigits(box.minutes);
        } else {
            // Zero hours with no minutes count as nothing entered, so the day goes back to empty.
            box.hours.clear();
            box.minutes.clear();
        }
    } else {
        // The lookup works on a copy, so nothing it does to its argument reaches box.hours.
        QString code = hours;
        if (!lookup(code)) {
            out.keepFocus = true;
            // chopped(2) takes off the two line breaks that end dayPart, since no sentence follows
            // here.
            out.messages.push_back({QStringLiteral("Cod pontaj negasit pt.") + dayPart(day).chopped(2), kCritical});
            out.picker = 0;
        }
        if (!box.minutes.trimmed().isEmpty()) dropMinutes(w, day, box, out);
    }
    return out;
}

Outcome LeaveMinutes(Window w, int day, Day& box) {
    Outcome out;
    const QString hours = box.hours.trimmed();
    const QString minutes = box.minutes.trimmed();
    const int m = ValueOf(minutes);
    if (hours.isEmpty()) {
        if (!inRange(m)) {
            out.keepFocus = true;
            out.messages.push_back(badMinutes(day));
        } else if (m > 0) {
            box.hours = QStringLiteral("0");
            box.minutes = TwoDigits(minutes);
        } else {
            box.minutes.clear();
        }
    } else if (IsNumber(hours)) {
        const int h = ValueOf(hours);
        // Tested ahead of the range, so 24 hours with 75 minutes become 24 and 00 instead of
        // asking for a correction.
        if (h == 24 && m > 0) {
            out.messages.push_back(noMinutes(day));
            box.minutes = QStringLiteral("00");
        } else if (!inRange(m)) {
            out.keepFocus = true;
            out.messages.push_back(badMinutes(day));
        } else if (h > 0 || m != 0) {
            box.minutes = TwoDigits(minutes);
        } else {
            box.hours.clear();
            box.minutes.clear();
        }
    } else if (!minutes.isEmpty() && !(IsNumber(minutes) && m == 0)) {
        // A code takes no minutes. A plain "00" beside it is not worth a message and does not come
        // here; the single-employee window clears it silently.
        dropMinutes(w, day, box, out);
    } else if (w == Window::Single) {
        box.minutes.clear();
    }
    return out;
}

// Returns the first day that breaks a rule, or 0 when the month passes. Days before the returned
// one are already normalised in `month`, while later ones are untouched.
int CheckMonth(Month& month, const CodeLookup& lookup) {
    for (int d = 1; d <= 31; ++d) {
        Day& day = month[d - 1];
        const QString hours = day.hours.trimmed();
        const QString minutes = day.minutes.trimmed();
        // ValueOf reads "ab" as 0, which would pass the range test, so whether the text is a
        // number is kept separately.
        const bool minutesNumber = minutes.isEmpty() || IsNumber(minutes);
        const int m = ValueOf(minutes);
        if (hours.isEmpty()) {
            if (!minutesNumber || !inRange(m)) return d;
            // Minutes without hours are kept with the hours 0, never dropped.
            if (m > 0) {
                day.hours = QStringLiteral("0");
                day.minutes = TwoDigits(minutes);
            } else {
                day.minutes.clear();
            }
        } else if (!IsNumber(hours)) {
            if (!minutesNumber || m != 0) return d;
            day.minutes.clear();
            QString code = hours;
            if (!lookup(code)) return d;
            day.hours = hours;
        } else {
            const int h = ValueOf(hours);
            // Hours are 0 to 24; 24 only with 00 minutes.
            if (!minutesNumber || !inRange(m) || h < 0 || h > 24 || (h == 24 && m > 0)) return d;
            day.hours = hours;
            day.minutes = TwoDigits(minutes);
        }
    }
    return 0;
}

// Hours "8" with minutes "00" give "8:00", and a code stands alone. Empty hours give an empty cell
// whatever the minutes hold, so a day of 30 minutes needs its hours set to "0" beforehand to come
// out as "0:30".
QString CellText(const Day& day) {
    const QString hours = day.hours.trimmed();
    if (hours.isEmpty()) return QString();
    if (IsNumber(hours)) return hours + QLatin1Char(':') + day.minutes.trimmed();
    return hours;
}

// Days holding a code add nothing; 7:30 and 8:00 together give 450 + 480 = 930.
int TotalMinutes(const Month& month) {
    int total = 0;
    for (const Day& d : month) {
        if (!IsNumber(d.hours)) continue;
        total += 60 * ValueOf(d.hours);
        if (IsNumber(d.minutes)) total += ValueOf(d.minutes);
    }
    return total;
}

// Accepts exactly five characters: "08:30" gives 510, while "8:30" gives -1.
int TimeOfDay(const QString& hhmm) {
    const QString t = hhmm.trimmed();
    if (t.size() != 5 || t[2] != QLatin1Char(':')) return -1;
    bool okH = false;
    bool okM = false;
    const int h = t.left(2).toInt(&okH);
    const int m = t.mid(3, 2).toInt(&okM);
    if (!okH || !okM || h < 0 || h > 23 || m < 0 || m > 59) return -1;
    return h * 60 + m;
}

QString HhMm(int minutes) {
    // The remainder of a negative number is negative in C++, hence the second step: -30 becomes
    // 1410, shown as 23:30, and 1500 becomes 60, shown as 01:00.
    minutes = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A return earlier than the exit is taken as the next day: 22:00 to 05:00 gives 300 - 1320 + 1440
// = 420 minutes. Equal times give 0, not a full day. Both texts must be valid times.
int PermitLength(const QString& exitTime, const QString& returnTime) {
    return ((TimeOfDay(returnTime) - TimeOfDay(exitTime)) % 1440 + 1440) % 1440;
}

// An exit before 06:00 belongs to the previous day. For a timesheet of April, 1 May at 02:00 gives
// 30; this test must precede the one for day 1, which would give -1. That -1 marks an early exit
// on the first of another month, the timesheet's own included.
int PermitDay(const QDate& exit, const QString& exitTime, int year, int month) {
    if (TimeOfDay(exitTime) >= kDayChange) return exit.day();
    const QDate first(year, month, 1);
    if (exit == first.addMonths(1)) return first.daysInMonth();
    if (exit.day() == 1) return -1;
    return exit.day() - 1;
}

namespace {

// "yyyy/mm/dd" -> the date, invalid unless the text is exactly that date.
QDate dateOf(const QString& text) {
    const QDate d(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    // The parts are cut by position without looking at the separators, so writing the date back is
    // what rejects "2024-01-05".
    if (!d.isValid() || d.toString(QStringLiteral("yyyy/MM/dd")) != text) return QDate();
    return d;
}

}  // namespace

// Returns the number of the first rule broken, which PermitCheckText uses as an index, or 0. The
// order matters: later tests rely on the dates having passed the earlier ones.
int CheckPermit(const QString& exitDate, const QString& exitTime, const QString& returnDate,
                const QString& returnTime, int year, int month) {
    const QDate out = dateOf(exitDate.trimmed());
    if (!out.isValid()) return 1;
    const QDate back = dateOf(returnDate.trimmed());
    if (!back.isValid()) return 2;
    const QDate first(year, month, 1);
    const QDate next = first.addMonths(1);
    const int tIn = TimeOfDay(exitTime);
    const int tSf = TimeOfDay(returnTime);
    auto inMonth = [&](const QDate& d) { return d.year() == year && d.month() == month; };
    if (inMonth(out) && out.day() == 1 && tIn < kDayChange) return 3;
    if (!inMonth(out) && out < first) return 4;
    if (!inMonth(out) && out > next) return 5;
    // The timesheet month ends at 06:00 on the first of the next month. An exit at exactly 06:00
    // is already outside, while a return at that minute is still accepted below.
    if (out == next && tIn >= kDayChange) return 6;
    if (inMonth(back) && back.day() == 1 && tSf < kDayChange) return 7;
    if (!inMonth(back) && back < first) return 8;
    if (!inMonth(back) && back > next) return 9;
    if (back == next && tSf > kDayChange) return 10;
    if (out > back) return 11;
    if (out == back) {
        if (tIn > tSf) return 12;
        if (tIn == tSf) return 13;
        if (tSf - tIn > 8 * 60) return 14;
        if (tIn < kDayChange && tSf > kDayChange) return 15;
        return 0;
    }
    if (out.daysTo(back) > 1) return 16;
    // From here the return is on the day after the exit, so a return hour equal to or later than
    // the exit hour means 24 hours or more.
    if (tIn <= tSf) return 17;
    if (tSf + 1440 - tIn > 8 * 60) return 18;
    // 23:00 to 06:30 lasts 450 minutes and passes the limit of 480, but runs past 06:00 and is
    // refused here.
    if (tIn > kDayChange && tSf > kDayChange) return 19;
    return 0;
}

QString PermitCheckText(int check) {
    // The position of each text is the number CheckPermit returns, so the two must change
    // together; the empty first entry keeps 1 as the first real index.
    static const char* const kTexts[] = {
        "",
        "Data iesirii invalida ...",
        "Data revenirii invalida ...",
        "Ora iesirii e anterioara lunii de pontaj ...",
        "Data iesirii e anterioara lunii de pontaj ...",
        "Data iesirii e ulterioara lunii de pontaj ...",
        "Ora iesirii e ulterioara lunii de pontaj ...",
        "Ora revenirii e anterioara lunii de pontaj ...",
        "Data revenirii e anterioara lunii de pontaj ...",
        "Data revenirii e ulterioara lunii de pontaj ...",
        "Ora revenirii e ulterioara lunii de pontaj ...",
        "Data iesirii mai mare ca data revenirii ...",
        "Ora iesirii e mai mare decat ora revenirii ...",
        "Ora iesirii egala cu ora revenirii ...",
        "Se depaseste programul normal de lucru de 8 ore/zi ...",
        "Perioada depaseste schimbarea zilei de pontaj ...",
        "Perioada permisului depaseste o zi ...",
        "Perioada mai mare de-o zi ...",
        "Perioada depaseste programul de lucru de 8 ore/zi ...",
        "Perioada depaseste schimbarea zilei de pontaj ...",
    };
    if (check < 1 || check > 19) return QString();
    return QLatin1String(kTexts[check]);
}

}  // namespace corvalt::time::time252::cells
