/*
 * Turns the lines of a card reader into hours worked. Lines are split, checked and stored as
 * movements; ProcPontElMarca pairs entries with exits and writes the time of each day to the o
 * columns of the summary; TransfoPontEl then makes whole hours of them in the z columns, sparing
 * cells that hold codes. The movement's Stare carries the outcome: 0 not processed, 2 without a
 * pair, 255 paired, 254 dated outside the two months at import. The rest checks typed cells, moves
 * cards between employees and adds missing summary rows.
 */
#include "time/cards/PontElCore.h"

#include <QRegularExpression>

#include <map>
#include <memory>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timecards {

namespace {

// Codes that take the whole day: RewriteCell lets a cell hold one of them at most, with no hours
// beside it, and stores it in the spelling given here.
const char* const kFullDay[] = {"Prb", "Prm", "Am", "Bo", "Bp", "Co", "Ic", "D", "E", "F", "L", "M"};
// Texts that keep TransformRow from replacing a cell, wherever they occur in it. "8" is free,
// while "8*", "4/4" and "4N" are locked.
const char* const kLocks[] = {"Prb", "Prm", "Am", "Bo", "Bp", "Co", "Ic", "D", "E", "F",
                              "L",   "M",   "*",  "/",  "I",  "N",  "S"};
// In minutes, so 17 hours from entry to exit: a span of 1020 still makes a pair, 1021 does not.
constexpr int kPairLimit = 1020;

Value dateValue(const QDate& d) {
    return Value(corvalt::Date::fromYmd(d.year(), d.month(), d.day()));
}

QDate toQDate(const Value& v) {
    int y = 0, mo = 0, d = 0;
    v.toDate().ymd(y, mo, d);
    return QDate(y, mo, d);
}

QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The numeric-text rule: blanks skipped, the leading digits, 0 without any.
int64_t leadingNumber(const QString& text) {
    // "1 2" gives 12, "8S" gives 8 and "S8" gives 0.
    int64_t n = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) continue;
        // isDigit also accepts the digits of other scripts, for which the subtraction below would
        // give a wrong value.
        if (!c.isDigit() || c.unicode() > 127) break;
        n = n * 10 + (c.unicode() - '0');
        // Stops past fifteen digits, before the next multiplication could overflow; the number
        // returned is still above the upper limits tested in this file.
        if (n > 999999999999999LL) break;
    }
    return n;
}

// A field of digits and blanks only.
bool digitsAndBlanks(const QString& text) {
    // An empty or blank field passes too, which is why gate and card are also tested for a number
    // of at least 1.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && (c.unicode() < '0' || c.unicode() > '9')) return false;
    return true;
}

// A strict integer conversion: blanks around allowed, nothing else.
bool strictInt(const QString& text, int& out) {
    bool ok = false;
    out = text.trimmed().toInt(&ok);
    return ok;
}

// Runs `work` in one transaction: any error rolls it back and is raised again.
template <class F>
void inTransaction(F&& work) {
    DBConn->BeginTrans();
    try {
        work();
        DBConn->CommitTrans();
    } catch (...) {
        // A failing rollback is swallowed, so that the `throw` below raises the error that stopped
        // the work.
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        throw;
    }
}

QString rowWhere(const PontElMonth& m, int32_t marca) {
    // Picks one employee's summary row of one month; only numbers go in, so nothing needs quoting.
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(m.unit)
        .arg(m.year)
        .arg(m.month)
        .arg(marca);
}

// The card's selection: the month's movements and the earliest of the next month's
// first day, by date and time.
std::shared_ptr<stravon::DBRecordset> cardMovements(const PontElMonth& m, const QString& card) {
    // Both halves of the UNION use this list, since their columns are matched by position. The
    // second half adds a single movement of the day after the month, so that an entry on the last
    // evening can meet its exit after midnight. Its ORDER BY and LIMIT sit in an inner select so
    // that they act on that half alone.
    const QString cols = QStringLiteral("IdAcces,Poarta,CardActual,Miscare,Data,Ora,Stare");
    stravon::DBStatement st(DBConn, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ") + m.movements() +
                                        QStringLiteral(" WHERE Cod_Unit=? AND Data>=? AND Data<=? AND CardActual=?") +
                                        QStringLiteral(" UNION ALL SELECT * FROM (SELECT ") + cols +
                                        QStringLiteral(" FROM ") + m.movements() +
                                        QStringLiteral(" WHERE Cod_Unit=? AND Data=? AND CardActual=? ORDER BY Ora,"
                                                       "IdAcces LIMIT 1) N ORDER BY Data,Ora,IdAcces"));
    // The values follow the question marks in order, three for the unit's month limits, then the
    // card, then unit, day and card of the second half.
    return st.Query({Value(m.unit), dateValue(m.first()), dateValue(m.last()), Value(card), Value(m.unit),
                     dateValue(m.last().addDays(1)), Value(card)});
}

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

}  // namespace

QString PontElMonth::movements() const {
    return archive ? QStringLiteral("pArhPontEl") : QStringLiteral("pPontEl");
}
QString PontElMonth::summary() const {
    return archive ? QStringLiteral("pArhPontElCent") : QStringLiteral("pPontElCent");
}
PontElMonth PontElMonth::Current() {
    return PontElMonth{CCod_Unit, GCf_A_s, GCf_L_s, InArh};
}

// Cuts a cell at its slashes and trims the parts. The list has at least one element: an empty cell
// gives one empty text, so callers may use first() without a test.
QStringList PontElStrToMatrix(const QString& aString) {
    QStringList out{QString()};
    QString rest = aString.trimmed();
    bool filled = false;
    bool found = false;
    // `found` keeps the loop going once more after a closing slash, so "8/" gives "8" and an empty
    // part.
    while (!rest.isEmpty() || found) {
        const qsizetype pos = rest.indexOf(QLatin1Char('/'));
        found = pos >= 0;
        // A slash with nothing before it adds no part: "8//4S" gives "8" and "4S".
        if (pos == 0) {
            rest = rest.mid(1);
            continue;
        }
        if (filled) out.append(QString());
        filled = true;
        if (found) {
            out.last() = rest.left(pos).trimmed();
            rest = rest.mid(pos + 1).trimmed();
        } else {
            out.last() = rest.trimmed();
            rest.clear();
        }
    }
    return out;
}

// 485 gives " 8:05". The hour is padded to two places because TransformRow reads the hours from
// the first two characters and the minutes from the last two.
QString DayTime(int minutes) {
    return QStringLiteral("%1:%2").arg(minutes / 60, 2).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
// Three places for the hour, as a month can pass 99 hours: 9605 gives "160:05".
QString MonthTime(int minutes) {
    return QStringLiteral("%1:%2").arg(minutes / 60, 3).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// ---- the card-reader file ----

QStringList SplitCardLines(const QString& text) {
    QStringList lines;
    QString line;
    // Tells a line begun from one just closed, so a file ending in a line break yields no extra
    // empty line at the end.
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            lines << line;
            line.clear();
            open = false;
            // The line feed of a CR LF pair is skipped. A line feed on its own ends nothing and
            // stays in the line as a character.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        } else {
            line += c;
            open = true;
        }
    }
    // The last line counts even without a line break after it.
    if (open) lines << line;
    return lines;
}

QString CheckFileName(const QString& baseName, QDate* date) {
    const QString form = QStringLiteral("Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt");
    if (baseName.size() != 8) return form;
    const int64_t y = leadingNumber(baseName.left(4));
    const int64_t mo = leadingNumber(baseName.mid(4, 2));
    const int64_t d = leadingNumber(baseName.mid(6, 2));
    // A first, rough sieve that answers with the expected form; whether the day exists in its
    // month is settled below.
    if (y < 1989 || mo < 1 || mo > 12 || d < 1 || d > 31) return form;
    // "20240230" passes the ranges but is no date. "2024 1 5" does give a date, as blanks are
    // skipped, but written back it reads "20240105" and so is refused as well.
    const QDate built{int(y), int(mo), int(d)};
    if (!built.isValid() || built.toString(QStringLiteral("yyyyMMdd")) != baseName)
        return QStringLiteral("Numele fisierului nu constituie o data valida");
    // Set only when the name is accepted; a null pointer asks for the check alone.
    if (date) *date = built;
    return QString();
}

// Checks one line of fixed layout, such as "001,00000000001234,1,2024/03/05,07:58:00". The first
// fault found is returned, and `record` is filled only after every test has passed, so a refused
// line leaves it untouched.
LineFault VerifLiniePontEl(int n, const QString& line, const QDate& windowFirst, const QDate& windowLast,
                           CardRecord& record) {
    LineFault f;
    // Must come first: the fixed positions read below exist only in a line of 40 characters.
    if (line.size() != 40) {
        f.kind = LineFault::Message;
        f.message = QStringLiteral("Lungime inregistrari incorecta...");
        f.detail = QStringLiteral("Verificati corectitudinea structurii fisierului de pontaj");
        return f;
    }
    int move = 0, y = 0, mo = 0, d = 0;
    // The conversions run before the separator tests, so a letter in the movement or the date is
    // told as a type mismatch, even when a separator is wrong too.
    if (!strictInt(line.mid(19, 1), move) || !strictInt(line.mid(21, 4), y) || !strictInt(line.mid(26, 2), mo) ||
        !strictInt(line.mid(29, 2), d)) {
        f.kind = LineFault::Conversion;
        // The failure report names the file; the line is named here.
        f.message = QStringLiteral("13 - Type mismatch (linia %1)").arg(n);
        return f;
    }
    auto fault = [&](const QString& reason, bool separators = false) {
        f.kind = LineFault::Message;
        f.message = (separators ? QStringLiteral("Structura fisier incorecta ... A fost editat ? Linia ")
                                : QStringLiteral("Structura fisier incorecta ... Linia ")) +
                    QString::number(n);
        f.detail = reason;
        return f;
    };
    // Positions are counted from 1 in these three loops, hence p - 1; the mid() calls count from
    // 0.
    for (int p : {4, 19, 21, 32})
        if (line.at(p - 1) != QLatin1Char(',')) return fault(QStringLiteral("Separatorii nu se gasesc in pozitiile corecte"), true);
    for (int p : {26, 29})
        if (line.at(p - 1) != QLatin1Char('/')) return fault(QStringLiteral("Separatorii nu se gasesc in pozitiile corecte"), true);
    for (int p : {35, 38})
        if (line.at(p - 1) != QLatin1Char(':')) return fault(QStringLiteral("Separatorii nu se gasesc in pozitiile corecte"), true);
    const QString gate = line.left(3);
    const int64_t gateNo = leadingNumber(gate);
    if (!digitsAndBlanks(gate) || gateNo < 1 || gateNo > 999)
        return fault(QStringLiteral("Numarul portii incorect ... (000-999)"));
    const QString card = line.mid(4, 14);
    const int64_t cardNo = leadingNumber(card);
    if (!digitsAndBlanks(card) || cardNo < 1 || cardNo > 99999999999999LL)
        return fault(QStringLiteral("Cod acces incorect ..."));
    if (move != 0 && move != 1) return fault(QStringLiteral("Miscare invalida (0/1) ..."));
    const QDate date(y, mo, d);
    // An impossible day such as 2024/02/30 gives an invalid date and gets the same answer as one
    // outside the window. Both ends of the window are allowed.
    if (!date.isValid() || date < windowFirst || date > windowLast)
        return fault(QStringLiteral("Data nu se incadreaza in limitele admise ..."));
    const QString hh = line.mid(32, 2), mi = line.mid(35, 2), ss = line.mid(38, 2);
    const int64_t h = leadingNumber(hh), m = leadingNumber(mi), s = leadingNumber(ss);
    if (!digitsAndBlanks(hh) || !digitsAndBlanks(mi) || !digitsAndBlanks(ss) || h > 23 || m > 59 || s > 59)
        return fault(QStringLiteral("Intervale orare invalide ..."));
    record.gate = gate;
    record.card = card;
    record.move = move;
    record.date = date;
    record.time = line.mid(32, 8);
    // The moment is cut to the minute; the seconds remain only in `time`.
    record.moment = QDateTime(date, QTime(int(h), int(m)));
    return f;
}

void StorePontEl(const PontElMonth& m, const std::vector<CardRecord>& records) {
    // One transaction for the whole list: if one insert fails, none of the file's movements stay.
    inTransaction([&] {
        stravon::DBStatement insert(DBConn, QStringLiteral("INSERT INTO pPontEl (Cod_Unit,Anul,Luna,CardActual,Poarta,"
                                                           "CardAcces,Miscare,Data,Ora,Stare) VALUES "
                                                           "(?,?,?,?,?,?,?,?,?,?)"));
        const QDate first = m.first();
        // The last day of the following month: for March, 1 May less one day, so movements from 1
        // March to 30 April get state 0 and others 254.
        const QDate last = first.addMonths(2).addDays(-1);
        for (const CardRecord& r : records) {
            const int state = (r.date < first || r.date > last) ? 254 : 0;
            // Anul and Luna are those of `m`, even for a movement dated in the next month. The
            // card is stored twice: CardAcces keeps it as read, while CardActual is what
            // AssignCard may change and WithdrawCard sets back from CardAcces.
            insert.Execute({Value(m.unit), Value(m.year), Value(m.month), Value(r.card), Value(r.gate), Value(r.card),
                            Value(int32_t(r.move)), dateValue(r.date), Value(r.time), Value(int32_t(state))});
        }
    });
}

// ---- the summary ----

void ResetStates(const PontElMonth& m) {
    // 254 is spared because it comes from the date test at import, which the pairing does not
    // repeat.
    DBConn->Execute(QStringLiteral("UPDATE pPontEl SET Stare=0 WHERE Cod_Unit=%1 AND Stare<>254").arg(m.unit));
}

// Rebuilds an employee's o cells and TotOrig from the card's movements. It walks them in time
// order with one entry held at most: an exit closes the held entry, and whatever finds no partner
// is marked 2. The row returned carries the same times as those written.
ProcessedRow ProcPontElMarca(const PontElMonth& m, int32_t marca, const QString& card) {
    ProcessedRow out;
    // Old times are wiped before anything else, so an employee without a card or without movements
    // ends with an empty row. All 31 columns are cleared, whatever the length of the month.
    QString clear = QStringLiteral("UPDATE pPontElCent SET ");
    for (int d = 1; d <= 31; ++d) clear += QStringLiteral("o%1='',").arg(d);
    clear += QStringLiteral("TotOrig='  0:00'") + rowWhere(m, marca);
    DBConn->Execute(clear);
    for (QString& o : out.o) o = QStringLiteral("     ");
    out.totOrig = QStringLiteral("  0:00");
    if (card.trimmed().isEmpty()) return out;

    auto rs = cardMovements(m, card);
    if (!rs || rs->Eof()) return out;
    struct Move {
        int32_t id;
        int move;
        QDate date;
        int minutes;
    };
    std::vector<Move> moves;
    while (!rs->Eof()) {
        const QString ora = field(rs, QStringLiteral("Ora")).toText();
        // Seconds are ignored: "07:58:30" becomes 7 * 60 + 58 = 478 minutes.
        moves.push_back({field(rs, QStringLiteral("IdAcces")).toInt32(), field(rs, QStringLiteral("Miscare")).toInt32(),
                         toQDate(field(rs, QStringLiteral("Data"))),
                         int(leadingNumber(ora.left(2)) * 60 + leadingNumber(ora.mid(3, 2)))});
        rs->MoveNext();
    }
    // The movements are all in memory by now, so the updates below do not run over an open
    // recordset.
    rs->CloseRecordset();

    stravon::DBStatement mark(DBConn, QStringLiteral("UPDATE pPontEl SET Marca=?,Stare=? WHERE IdAcces=?"));
    // A column name cannot be a parameter, so each day needs its own statement; it is prepared
    // once and used again for the day's later pairs.
    std::map<int, std::unique_ptr<stravon::DBStatement>> dayCells;
    // Also writes the employee on the movement, whether it found a pair or not.
    auto setState = [&](const Move& mv, int state) {
        mark.Execute({Value(marca), Value(int32_t(state)), Value(mv.id)});
    };
    bool waiting = true;
    Move held{};
    QDate countingDay;
    int dayMinutes = 0;
    int total = 0;
    for (const Move& mv : moves) {
        if (waiting) {
            // An exit with no entry before it.
            if (mv.move == 0) {
                setState(mv, 2);
            } else {
                held = mv;
                waiting = false;
            }
            continue;
        }
        // A second entry in a row: the earlier one can no longer be paired, and the later one
        // takes its place.
        if (mv.move == 1) {
            setState(held, 2);
            held = mv;
            continue;
        }
        const qint64 apart = held.date.daysTo(mv.date);
        // Entry on the 5th at 22:00 and exit on the 6th at 06:00: 1440 + 360 - 1320 = 480 minutes,
        // all counted on the 5th.
        const int span = int(apart) * 1440 + mv.minutes - held.minutes;
        const bool tooLong = apart > 1 || apart < 0 || span > kPairLimit;
        if (tooLong) {
            inTransaction([&] {
                setState(held, 2);
                setState(mv, 2);
            });
        } else {
            // The pairs of one day follow each other in date order, so a running sum is enough.
            // 08:00 to 12:00 and 13:00 to 17:00 write " 4:00" first and then " 8:00" over it.
            if (held.date != countingDay) {
                countingDay = held.date;
                dayMinutes = span;
            } else {
                dayMinutes += span;
            }
            // The entry's day lies within the month: only one movement of the next month is read
            // and it comes last, so as an entry it has no exit after it.
            const int day = held.date.day();
            auto& st = dayCells[day];
            if (!st)
                st = std::make_unique<stravon::DBStatement>(
                    DBConn, QStringLiteral("UPDATE pPontElCent SET o%1=? WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?")
                                .arg(day));
            const QString text = DayTime(dayMinutes);
            // The two marks and the day's cell are stored together or not at all.
            inTransaction([&] {
                setState(held, 255);
                setState(mv, 255);
                st->Execute({Value(text), Value(m.unit), Value(m.year), Value(m.month), Value(marca)});
            });
            out.o[day - 1] = text;
            total += span;
        }
        waiting = true;
    }
    // Sums the accepted pairs alone. An entry still held when the movements run out adds nothing
    // and keeps the state it had.
    out.totOrig = MonthTime(total);
    inTransaction([&] {
        DBConn->Execute(QStringLiteral("UPDATE pPontElCent SET TotOrig='") + out.totOrig + QLatin1Char('\'') +
                        rowWhere(m, marca));
    });
    return out;
}

// Removes repeated movements of a card and returns how many were deleted. Rows are compared with
// their neighbour only, in the order of date, time and IdAcces.
int DelDupliOne(const PontElMonth& m, const QString& card) {
    if (card.trimmed().isEmpty()) return 0;
    auto rs = cardMovements(m, card);
    if (!rs) return 0;
    struct Key {
        int32_t id = 0;
        QString card, date, move, time, gate;
        bool operator==(const Key& o) const {
            // `id` is left out on purpose: it is what differs between two copies of one movement.
            return card == o.card && date == o.date && move == o.move && time == o.time && gate == o.gate;
        }
    };
    std::vector<int32_t> doomed;
    Key previous;
    bool any = false;
    while (!rs->Eof()) {
        Key k{field(rs, QStringLiteral("IdAcces")).toInt32(), field(rs, QStringLiteral("CardActual")).toText(),
              iso(toQDate(field(rs, QStringLiteral("Data")))), field(rs, QStringLiteral("Miscare")).toText(),
              field(rs, QStringLiteral("Ora")).toText(), field(rs, QStringLiteral("Poarta")).toText()};
        // The earlier copy goes and the latest stays: of equal rows 10, 11 and 12, the first two
        // are deleted. `any` keeps the first row from being compared with the empty key.
        if (any && k == previous) doomed.push_back(previous.id);
        previous = k;
        any = true;
        rs->MoveNext();
    }
    rs->CloseRecordset();
    if (doomed.empty()) return 0;
    stravon::DBStatement del(DBConn, QStringLiteral("DELETE FROM pPontEl WHERE IdAcces=?"));
    for (int32_t id : doomed) del.Execute({Value(id)});
    return int(doomed.size());
}

int CountedHours(const QString& cell) {
    static const QRegularExpression counted(QStringLiteral("^([1-9][0-9]*)([*Ss]?)$"));
    int hours = 0;
    for (const QString& part : PontElStrToMatrix(cell)) {
        const auto mt = counted.match(part);
        if (mt.hasMatch()) hours += mt.captured(1).toInt();
    }
    return hours;
}

bool LockedCell(const QString& cell) {
    for (const char* code : kLocks)
        if (cell.contains(QLatin1String(code), Qt::CaseInsensitive)) return true;
    return false;
}

// Works out a row without touching the database. An empty text in `out.z` means that the day's
// cell must stay as it is, and TransfoPontEl leaves such days out of its UPDATE.
TransformedRow TransformRow(const QStringList& z, const QStringList& o, int a) {
    TransformedRow out;
    for (qsizetype d = 0; d < z.size(); ++d) {
        const QString cell = z.at(d).trimmed();
        const QString time = d < o.size() ? o.at(d) : QString();
        const int h = int(leadingNumber(time.left(2)));
        const int m = int(leadingNumber(time.right(2)));
        if (LockedCell(cell)) {
            out.z << QString();
            // A locked cell still adds its own hours to the total: "8*" adds 8, a code such as
            // "Co" adds 0.
            out.total += CountedHours(cell);
        } else {
            // `a` is how many minutes short of the full hour are forgiven. With 10, " 7:50"
            // becomes 8 and " 7:49" stays 7; with 0 the minutes are dropped.
            const int w = (a > 0 && m >= 60 - a) ? h + 1 : h;
            out.z << QString::number(w);
            out.total += w;
        }
        // Summed from the recorded time before rounding, and for locked days too, so TotOrig and
        // Total can differ.
        out.minutes += h * 60 + m;
    }
    return out;
}

// Applies TransformRow to the stored row of each employee listed; one without a row in this month
// is passed over. Only the month's own days are read and written.
void TransfoPontEl(const PontElMonth& m, const std::vector<int32_t>& marcas, int a) {
    const int days = m.days();
    QString cols;
    // One arg() fills both places, so each day gives a pair such as ",z5,o5".
    for (int d = 1; d <= days; ++d) cols += QStringLiteral(",z%1,o%1").arg(d);
    for (int32_t marca : marcas) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca") + cols + QStringLiteral(" FROM pPontElCent") +
                                  rowWhere(m, marca));
        if (!rs || rs->Eof()) continue;
        QStringList z, o;
        for (int d = 1; d <= days; ++d) {
            const Value zv = field(rs, QStringLiteral("z%1").arg(d));
            const Value ov = field(rs, QStringLiteral("o%1").arg(d));
            z << (zv.isNull() ? QString() : zv.toText());
            o << (ov.isNull() ? QString() : ov.toText());
        }
        rs->CloseRecordset();
        const TransformedRow t = TransformRow(z, o, a);
        // The values are numbers and times made here, so they can stand in the statement without
        // escaping.
        QString sql = QStringLiteral("UPDATE pPontElCent SET Total=%1,TotOrig='%2'").arg(t.total).arg(MonthTime(t.minutes));
        for (int d = 1; d <= days; ++d)
            if (!t.z.at(d - 1).isEmpty()) sql += QStringLiteral(",z%1='%2'").arg(d).arg(t.z.at(d - 1));
        DBConn->Execute(sql + rowWhere(m, marca));
    }
}

// Checks a typed cell and brings it to its stored form, adding up parts of one kind: "8/4s/2S"
// becomes "8/6S". On refusal `ok` is not set, and `message` and `detail` tell why.
CellResult RewriteCell(const QString& typed) {
    CellResult r;
    r.message = QStringLiteral("Introducere incorecta...");
    for (const char c : {'.', ',', '-', '+'})
        if (typed.contains(QLatin1Char(c))) {
            r.detail = QStringLiteral("Nu sunt permise puncte, virgule, plus, minus");
            return r;
        }
    const QStringList parts = PontElStrToMatrix(typed.toUpper());
    // Gives the code in its stored spelling, so "co" is saved as "Co"; null when the part is no
    // code.
    auto codeOf = [](const QString& part) -> const char* {
        for (const char* code : kFullDay)
            if (part == QString::fromLatin1(code).toUpper()) return code;
        return nullptr;
    };
    int k = 0;
    int64_t c = 0;
    for (const QString& p : parts) {
        if (codeOf(p)) ++k;
        // Hours of every kind count towards the day's limit: "20/5N" makes 25 and is refused,
        // "12/12" makes 24 and passes.
        c += leadingNumber(p);
    }
    if (k >= 2) {
        r.detail = QStringLiteral("Mai multe valori de zi completa");
        return r;
    }
    // Refuses mixtures such as "Co/8".
    if (k == 1 && c > 0) {
        r.detail = QStringLiteral("Valoare de zi completa si valori aditionale");
        return r;
    }
    if (c >= 25) {
        r.detail = QStringLiteral("Ore pontaj > 24");
        return r;
    }
    if (const char* code = codeOf(parts.first())) {
        r.ok = true;
        r.value = QLatin1String(code);
        return r;
    }
    int64_t plain = 0, s = 0, i = 0, n = 0;
    // Splits a part into its digits and what follows them: "4 S" gives 4 and "S". The pattern asks
    // for no digits, so a lone letter counts 0 hours.
    static const QRegularExpression shape(QStringLiteral("^ *([0-9 ]*)(.*)$"));
    for (const QString& p : parts) {
        if (p.isEmpty()) continue;
        const auto mt = shape.match(p);
        const int64_t v = leadingNumber(mt.captured(1));
        const QString rest = mt.captured(2).trimmed();
        if (rest.isEmpty() || rest == QLatin1String("*"))
            plain += v;
        else if (rest == QLatin1String("S"))
            s += v;
        else if (rest == QLatin1String("I"))
            i += v;
        else if (rest == QLatin1String("N"))
            n += v;
        else {
            r.message = QStringLiteral("Valori incorecte...");
            r.detail = QStringLiteral("Sunt permise n, n*, nI, nS, nN ...");
            return r;
        }
    }
    QStringList out;
    if (plain >= 1) out << QString::number(plain) + (typed.contains(QLatin1Char('*')) ? QStringLiteral("*") : QString());
    if (s > 0) out << QString::number(s) + QStringLiteral("S");
    if (i > 0) out << QString::number(i) + QStringLiteral("I");
    if (n > 0) out << QString::number(n) + QStringLiteral("N");
    r.ok = true;
    // With nothing left to store, as for an empty cell or "0", the value is one blank.
    r.value = out.isEmpty() ? QStringLiteral(" ") : out.join(QLatin1Char('/'));
    r.message.clear();
    return r;
}

// ---- cards ----

QString NormaliseCard(const QString& typed) {
    // Returns the card with zeros in front, 14 characters as in the reader's lines, so that the
    // two compare equal: "1234" becomes "00000000001234". An empty result means refused: no
    // digits, other characters, too long, or zero.
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 14) return QString();
    for (const QChar ch : t)
        if (ch.unicode() < '0' || ch.unicode() > '9') return QString();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v <= 0) return QString();
    return t.rightJustified(14, QLatin1Char('0'));
}

// Who else holds the card this month, or 0 when nobody does; `marca` itself is left out, so
// keeping one's own card is no conflict.
int32_t CardHolder(const PontElMonth& m, const QString& card, int32_t marca) {
    stravon::DBStatement st(DBConn, QStringLiteral("SELECT CardAcces,Marca FROM pPontElCent WHERE Cod_Unit=? AND Anul=? "
                                                   "AND Luna=? AND CardAcces=? AND Marca<>?"));
    auto rs = st.Query({Value(m.unit), Value(m.year), Value(m.month), Value(card), Value(marca)});
    if (!rs || rs->Eof()) return 0;
    return field(rs, QStringLiteral("Marca")).toInt32();
}

// Gives the employee a card and brings the movements along, in one transaction, so that movements
// and summary cannot disagree about the holder. The times are not worked out again here; that is
// the work of ProcPontElMarca.
void AssignCard(const PontElMonth& m, int32_t marca, const QString& oldCard, const QString& card) {
    inTransaction([&] {
        // When a card is replaced, movements under the old one pass to the new one. Without an old
        // card, those read with this very card are gathered back under it.
        if (!oldCard.trimmed().isEmpty()) {
            stravon::DBStatement st(DBConn, QStringLiteral("UPDATE pPontEl SET CardActual=? WHERE Cod_Unit=? AND "
                                                           "CardActual=?"));
            st.Execute({Value(card), Value(m.unit), Value(oldCard)});
        } else {
            stravon::DBStatement st(DBConn, QStringLiteral("UPDATE pPontEl SET CardActual=? WHERE Cod_Unit=? AND "
                                                           "CardAcces=?"));
            st.Execute({Value(card), Value(m.unit), Value(card)});
        }
        // Has to follow the update above, because it finds the movements by the CardActual just
        // written.
        stravon::DBStatement who(DBConn, QStringLiteral("UPDATE pPontEl SET Marca=? WHERE Cod_Unit=? AND CardActual=?"));
        who.Execute({Value(marca), Value(m.unit), Value(card)});
        stravon::DBStatement row(DBConn, QStringLiteral("UPDATE pPontElCent SET CardAcces=? WHERE Cod_Unit=? AND Anul=? "
                                                        "AND Luna=? AND Marca=?"));
        row.Execute({Value(card), Value(m.unit), Value(m.year), Value(m.month), Value(marca)});
    });
}

// Undoes an assignment: each movement of the month goes back to the card it was read with, loses
// its employee and returns to state 0, and the summary row loses its card and times.
void WithdrawCard(const PontElMonth& m, int32_t marca, const QString& card) {
    stravon::DBStatement sel(DBConn, QStringLiteral("SELECT IdAcces,Marca,CardActual,CardAcces FROM pPontEl WHERE "
                                                    "Cod_Unit=? AND Anul=? AND Luna=? AND CardActual=?"));
    auto rs = sel.Query({Value(m.unit), Value(m.year), Value(m.month), Value(card)});
    // Each movement is listed with its own CardAcces, as those gathered under one CardActual may
    // have been read with different cards.
    std::vector<std::pair<int32_t, QString>> moves;
    while (rs && !rs->Eof()) {
        moves.emplace_back(field(rs, QStringLiteral("IdAcces")).toInt32(), field(rs, QStringLiteral("CardAcces")).toText());
        rs->MoveNext();
    }
    if (rs) rs->CloseRecordset();
    inTransaction([&] {
        stravon::DBStatement back(DBConn, QStringLiteral("UPDATE pPontEl SET Marca=0,CardActual=?,Stare=0 WHERE IdAcces=?"));
        for (const auto& [id, read] : moves) back.Execute({Value(read), Value(id)});
        // Five blanks per day and "  0:00" are the same empty values ProcPontElMarca returns for a
        // row without movements.
        QString sql = QStringLiteral("UPDATE pPontElCent SET CardAcces=''");
        for (int d = 1; d <= 31; ++d) sql += QStringLiteral(",o%1='     '").arg(d);
        DBConn->Execute(sql + QStringLiteral(",TotOrig='  0:00'") + rowWhere(m, marca));
    });
}

// ---- new employees ----

QString NewEmployeesSql(const PontElMonth& m) {
    // Employees of the month who have no summary row yet. The numbered places let one value serve
    // both the outer and the inner condition.
    return QStringLiteral("SELECT Ps.Marca,CAST(Ps.Marca AS VARCHAR(5)) AS cMarca,Ps.Nume_Pren FROM pCorvalt Ps WHERE "
                          "Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3 AND Ps.Marca NOT IN (SELECT Marca FROM "
                          "pPontElCent WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3)")
               .arg(m.unit)
               .arg(m.year)
               .arg(m.month) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Ps")) + QStringLiteral(" ORDER BY Ps.Marca");
}

// Adds an empty summary row for each employee the statement finds and returns their number. A
// later call finds only those still missing.
int TakeOverNewEmployees(const PontElMonth& m) {
    auto rs = DBConn->Execute(NewEmployeesSql(m));
    std::vector<int32_t> marcas;
    while (rs && !rs->Eof()) {
        marcas.push_back(field(rs, QStringLiteral("Marca")).toInt32());
        rs->MoveNext();
    }
    if (rs) rs->CloseRecordset();
    if (marcas.empty()) return 0;
    // The list is complete and its recordset closed before the inserts, which fill the very table
    // the SELECT looks into; either all the rows are added or none.
    inTransaction([&] {
        stravon::DBStatement ins(DBConn, QStringLiteral("INSERT INTO pPontElCent (Cod_Unit,Anul,Luna,Marca) VALUES (?,?,?,?)"));
        for (int32_t marca : marcas) ins.Execute({Value(m.unit), Value(m.year), Value(m.month), Value(marca)});
    });
    return int(marcas.size());
}

}  // namespace corvalt::time::timecards
