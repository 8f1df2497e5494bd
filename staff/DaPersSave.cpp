/*
 * Checks an employee's personal data as typed in the window, stores it and removes it, together
 * with the traces it leaves in the month row pCorvalt. Validate and CheckPresenceDates decide from
 * the boxes whether a save may go on, and Write then stores without repeating their checks, so
 * they have to come first. Validate is more than a test, since it also fills the birth date, the
 * sex and the arrival date. Write makes its changes in one transaction, committed at its end. The
 * working month (GCf_A_s, GCf_L_s), the unit CCod_Unit and the connection DBConn are globals, so
 * they must not change between checking and saving.
 */
#include "staff/DaPersSave.h"

#include <QCheckBox>
#include <QDate>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfZorvexInterface.h"
#include "staff/DaPersBoxes.h"
#include "staff/MissingDays.h"
#include "staff/ModSQLs.h"
#include "staff/PersonValues.h"
#include "staff/PersonalCode.h"
#include "staff/SavedRows.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace person;

namespace {

const QString kFix = QStringLiteral("Va rugam sa corectati.");
// The text an empty date box gives. Dates are compared below as "yyyy/mm/dd" texts, which sort in
// calendar order, and this one sorts before every real date, so it also serves as "no reference
// date yet": nothing typed can be earlier than it.
const QString kNone = QStringLiteral("0000/00/00");
// The rows the question of a save over another clerk's names.
const QString kWhatPerson = QStringLiteral("Datele personale");

// A date box as the checks see it.
struct DateBox {
    zenthor::TextDate* box = nullptr;
    // Tested before invalid() throughout Validate, because a box left empty on purpose is allowed
    // while a partly typed one is not.
    bool empty() const { return box->CDateYMD() == kNone; }
    // A part left empty or partly typed is no number: the date is invalid (the box
    // raises 13 on reading it).
    bool invalid() const {
        // The box can report an unusable date in two ways, by raising an error or by returning the
        // blank pattern, and both count as invalid.
        try {
            return box->GetCDateYMD() == QLatin1String("    -  -  ");
        } catch (const corvalt::Error&) {
            return true;
        }
    }
    // Errors raised while reading the box go through to the caller. Parts that make no calendar
    // date give an invalid QDate instead of an error.
    QDate date() const {
        int y = 0, m = 0, d = 0;
        box->GetDate(false).ymd(y, m, d);
        return QDate(y, m, d);
    }
    // An invalid QDate sorts before every valid one, so this is also true for parts that make no
    // calendar date. Callers test invalid() first, as reading an unusable box here could raise.
    bool tooEarly() const { return date() < QDate(1900, 1, 1); }
    QString ymd() const { return box->CDateYMD(); }
};

// A reference date "yyyy/mm/dd" as the messages show it.
QString shown(const QString& ymd) {
    // "2024/03/05" is shown as "05.03.2024"; a text that is no date comes back unchanged.
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyy/MM/dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : ymd;
}

}  // namespace

// Returns true when the data may be saved. For a vacant post the checks of code, name and birth
// date are skipped, while the checks of the other dates still run. The boxes filled on the way
// keep their new values even when a later check refuses.
bool DaPersSave::Validate(int32_t marca, bool vacant) const {
    const QString m = QString::number(marca);
    const QString code = boxes_.Text(QStringLiteral("DBtx_CNP"));
    // Shows the message and nothing more: a check refuses the save by its own return false.
    const auto stop = [&](const QString& first) {
        Host().messageBox(first + kBreak + QStringLiteral(" marca:") + m, kTitle, 16);
    };
    if (!vacant) {
        if (code.size() < 13 || modGenerals::Val(code) == 0)
            stop(QStringLiteral("CNP - ul nu are formatul asteptat ..."));
        // This result decides whether the code is accepted; the length and value test above just
        // tells the clerk about the format.
        const bool accepted = myModSF::ValidCNP(code, 1);
        if (!accepted) {
            Host().logWarn(QStringLiteral("CNP incorect - "), QStringLiteral("ValDaPer::CNPcheck-Marca:") +
                                                                  m + QStringLiteral(" - CNP:") + code);
            stop(QStringLiteral("CNP incorect ..."));
            return false;
        }
        if (boxes_.Text(QStringLiteral("DBtx_Nume(0)")).trimmed().isEmpty() ||
            boxes_.Text(QStringLiteral("DBtx_Nume(1)")).trimmed().isEmpty()) {
            stop(QStringLiteral("Nu se permite introducerea fara nume si prenume ..."));
            return false;
        }
        auto* birth = qobject_cast<zenthor::TextDate*>(boxes_.Ctl(QStringLiteral("txDt_DaNast")));
        // With the tick on, the personal code is the source of the birth date and the sex, and
        // both boxes are overwritten whatever was typed in them. With it off, the typed values
        // stay and the birth date alone is looked at.
        if (boxes_.Checked(QStringLiteral("DBck_AcceptDaNast"))) {
            const auto d = myModSF::GetDNfromCNP(code, 1);
            // A code can pass ValidCNP and still yield no date. The box is then put on 1900/01/01,
            // so that it doesn't keep a date the code does not support, and the save is refused.
            if (!d) {
                Host().logWarn(
                    QStringLiteral("CNP incorect - data nasterii invalida - "),
                    QStringLiteral("ValDaPer::GetDNfromCNP-Marca:") + m + QStringLiteral(" - CNP:") + code);
                stop(QStringLiteral("CNP incorect - data nasterii invalida ..."));
                birth->setCDateYMD(QStringLiteral("1900/01/01"));
                return false;
            }
            birth->setCDateYMD(d->toString(QStringLiteral("yyyy-MM-dd")));
            boxes_.SetCode(QStringLiteral("DBcb_Sex"), myModSF::SexFromCNP(code));
        } else {
            // A birth date typed by hand must be a date; an empty one is saved as 1900-01-01.
            const DateBox b{birth};
            // Holds the error's text out of the catch block, so that the log, the message and the
            // reset of the box follow in one place. It stays empty when the date could be read or
            // the box is empty.
            QString why;
            try {
                // The date itself is not used: it is read for the error that an unreadable box
                // raises.
                if (!b.empty()) b.date();
            } catch (const corvalt::Error& e) {
                why = e.numberAndDescription();
            }
            if (!why.isEmpty()) {
                Host().logWarn(QStringLiteral("CNP incorect - data nasterii invalida - "),
                               QStringLiteral("ValDaPer::Marca:") + m + QStringLiteral(" - CNP:") + code);
                Host().messageBox(
                    QStringLiteral("Data nasterii introdusa este invalida la marca:") + m + kBreak + why,
                    kTitle, 16);
                birth->setCDateYMD(QStringLiteral("1900/01/01"));
                return false;
            }
        }
    }

    // One handler for the whole chain of dates: an error from any box read here refuses the save
    // instead of leaving the method.
    try {
        const auto box = [this](const char* name) {
            return DateBox{qobject_cast<zenthor::TextDate*>(boxes_.Ctl(QLatin1String(name)))};
        };
        // Gives false in every case, so that a check can warn and refuse in one return statement.
        // The focus moves only when a box is passed, which the callers do for a date that can be
        // read but lies before 1900; for an unreadable one it stays where it is.
        const auto warn = [&](const QString& first, const DateBox* focusOn = nullptr) {
            Host().messageBox(first + kBreak + kFix, kTitle, 48);
            if (focusOn) focusOn->box->box(0)->setFocus();
            return false;
        };
        // The date that the following ones are measured against, moved forward as the checks go
        // on: first hire, then hire in the unit, then resignation. With a first hire on 2010/05/01
        // and a unit hire on 2015/03/01 it ends as 2015/03/01, and a resignation on 2015/02/28 is
        // refused. The order of the blocks below therefore matters.
        QString reference = kNone;
        const DateBox elib = box("txDt_AiDatElib");
        const DateBox exp = box("txDt_AIDatExp");
        if (!elib.empty() && (elib.invalid() || elib.tooEarly()))
            return warn(QStringLiteral("Data eliberarii actului de identitate invalida ..."),
                        elib.invalid() ? nullptr : &elib);
        if (!exp.empty() && (exp.invalid() || exp.tooEarly()))
            return warn(QStringLiteral("Data expirarii actului de identitate invalida ..."),
                        exp.invalid() ? nullptr : &exp);
        // Compared as texts, which is sound because both have passed the checks above. Equal dates
        // are refused too: issued and expiring on 2020/01/01 does not pass.
        if (!elib.empty() && !exp.empty() && elib.ymd() >= exp.ymd())
            return warn(
                QStringLiteral("Data eliberarii actului de identitate trebuie sa fie mai mica decat data "
                               "expirarii ..."));
        const DateBox prim = box("txDt_PrimAnga");
        const DateBox unit = box("TxDt_DataUnit");
        bool primValid = false;
        if (!prim.empty()) {
            if (prim.invalid()) return warn(QStringLiteral("Data primei angajari invalida ..."));
            primValid = true;
            // Stands as the reference when no hire date in the unit is given.
            reference = prim.ymd();
        }
        bool unitValid = false;
        if (!unit.empty()) {
            // The arrival follows a given hire date (without one it stays as typed),
            // set without taking the focus from where the clerk is.
            zenthor::TextDate* arrival = box("TxDt_DataVen").box;
            arrival->setVisibleFlag(false);
            arrival->setCDateYMD(unit.ymd());
            arrival->setVisibleFlag(true);
            if (unit.invalid() || unit.tooEarly())
                return warn(QStringLiteral("Data angajarii in unitate invalida ..."),
                            unit.invalid() ? nullptr : &unit);
            unitValid = true;
        }
        // The order of the two hires can be judged only when both are given. The same day is
        // accepted, as for someone whose first job is in this unit. The unit's date then becomes
        // the reference, being the later or equal one.
        if (primValid && unitValid) {
            if (prim.ymd() > unit.ymd())
                return warn(QStringLiteral(
                    "Data primei angajari nu poate fi mai mare ca data angajarii in unitate ..."));
            reference = unit.ymd();
        } else if (unitValid) {
            reference = unit.ymd();
        }
        const DateBox det = box("TxDt_DataDurDet");
        if (!det.empty()) {
            if (det.invalid() || det.tooEarly())
                return warn(QStringLiteral("Data pana la care e pe perioada determinata invalida ..."),
                            det.invalid() ? nullptr : &det);
            // The fixed term has to end after the reference, so the same day is refused here,
            // unlike for the resignation and the leaving date below. The end of the term does not
            // become the reference itself: an employee may resign or leave before it.
            if (reference != kNone && det.ymd() <= reference)
                return warn(
                    QStringLiteral("Data pana la care e pe perioada determinata trebuie sa fie > ca ") +
                    shown(reference) + QStringLiteral(" ..."));
        }
        const DateBox dem = box("TxDt_DataDemisie");
        if (!dem.empty()) {
            if (dem.invalid()) return warn(QStringLiteral("Data demisiei invalida ..."));
            // A resignation on the reference day is accepted. Without any hire date the reference
            // is still "0000/00/00" and this test cannot refuse.
            if (dem.ymd() < reference)
                return warn(QStringLiteral("Data demisiei trebuie sa fie >= ca ") + shown(reference) +
                            QStringLiteral(" ..."));
            // From here the leaving date is measured against the resignation: resigned on
            // 2024/03/10, leaving on 2024/03/09 is refused and on 2024/03/10 accepted.
            reference = dem.ymd();
        }
        const DateBox plec = box("txDt_DataPlec");
        if (!plec.empty()) {
            if (plec.invalid() || plec.tooEarly())
                return warn(QStringLiteral("Data plecarii invalida ..."), plec.invalid() ? nullptr : &plec);
            if (plec.ymd() < reference)
                return warn(QStringLiteral("Data plecarii nu poate fi < decat ") + shown(reference) +
                            QStringLiteral(" ..."));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_DaPers::ValDaPer"), e.numberAndDescription());
        Host().messageBox(
            QStringLiteral("Eroare la validarea datelor ...") + kBreak + e.numberAndDescription(), kTitle,
            16);
        return false;
    }
    return true;
}

// Returns false when the hire or the leaving date would contradict presence already recorded,
// either in the daily timesheet or in pDPontZi. It looks at the working month and the one after
// it; dates before the working month are not checked.
bool DaPersSave::CheckPresenceDates(int32_t marca) const {
    // First day of the working month. The next month is derived with addMonths, so December is
    // followed by January of the next year.
    const QDate first(GCf_A_s, GCf_L_s, 1);
    const QDate next = first.addMonths(1);
    // An empty or unreadable box gives an invalid QDate, which each test below takes as "no date"
    // and passes over.
    const auto boxDate = [this](const char* name) {
        try {
            auto* b = qobject_cast<zenthor::TextDate*>(boxes_.Ctl(QLatin1String(name)));
            if (b->CDateYMD() == kNone) return QDate();
            return DateBox{b}.date();
        } catch (const corvalt::Error&) {
            return QDate();
        }
    };
    const QDate hire = boxDate("TxDt_DataUnit");
    const QDate leave = boxDate("txDt_DataPlec");
    // Tells the clerk what contradicts what and how to save anyway; its constant false lets a
    // check end with it.
    const auto info = [](const QString& a, const QString& b) {
        Host().messageBox(a + kBreak + b, kTitle, 64);
        return false;
    };
    // The end is left out: from 1 March, both 1 and 31 March are inside and 1 April is not.
    const auto inMonth = [](const QDate& d, const QDate& from) {
        return d.isValid() && d >= from && d < from.addMonths(1);
    };
    // True when pDPontZi holds a row of the employee in the working month on the given side of the
    // date. The month is fixed in the query, so a hire on 10 April with March as the working month
    // finds any March row with "<". No recordset counts as no row.
    const auto presence = [&](const QString& sign, const QDate& d) {
        const QString sql = QStringLiteral("SELECT * FROM pDPontZi WHERE Cod_Unit=") +
                            QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                            QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") +
                            QString::number(GCf_L_s) + QStringLiteral(" AND Marca=") +
                            QString::number(marca) + QStringLiteral(" AND Data") + sign + QLatin1Char('\'') +
                            d.toString(Qt::ISODate) + QLatin1Char('\'');
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        return rs && !rs->Eof();
    };
    auto& daily = corvalt::DailyTimesheet();
    try {
        const QString hireFix = QStringLiteral("Daca doriti sa salvati goliti data angajarii in unitate.");
        // The second argument picks the month, 0 for the working one and 1 for the next, and the
        // third the day, 0 standing for the whole month. A false answer means presence that
        // contradicts the date.
        if (inMonth(hire, first) && !daily.ChecPontZi_DataUnit(marca, 0, int16_t(hire.day())))
            return info(
                QStringLiteral("Angajatul are pontaj in zile anterioare datei angajarii in unitate ..."),
                QStringLiteral("Daca doriti sa salvati astfel, goliti data angajarii in unitate."));
        // A hire in the next month rules out presence in the whole working month and in the days
        // before it. With March as the working month and a hire on 10 April, the calls ask for (0,
        // 0) and then (1, 10).
        if (inMonth(hire, next)) {
            if (!daily.ChecPontZi_DataUnit(marca, 0, 0))
                return info(
                    QStringLiteral("Angajatul are pontaj in luna anterioara datei angajarii in unitate ..."),
                    hireFix);
            if (!daily.ChecPontZi_DataUnit(marca, 1, int16_t(hire.day())))
                return info(
                    QStringLiteral("Angajatul are pontaj in zile anterioare datei angajarii in unitate ..."),
                    hireFix);
        }
        // There is no upper limit here, unlike in the tests by month above: a hire several months
        // ahead still contradicts a row in the working month.
        if (hire.isValid() && hire >= first && presence(QStringLiteral("<"), hire))
            return info(QStringLiteral(
                            "Angajatul are pontaj zilnic (pDPontZi) anterioara datei angajarii in unitate"),
                        QStringLiteral("Daca doriti sa salvati, trebuie sa goliti campul: In unitate din."));
        // The leaving day itself counts as a day away: leaving on 15 March, a row dated 15 March
        // already refuses the save.
        if (leave.isValid() && leave >= first && presence(QStringLiteral(">="), leave))
            return info(
                QStringLiteral("Angajatul are pontaj zilnic (pDPontZi) dupa data plecarii din unitate."),
                QStringLiteral("Daca doriti sa salvati, trebuie sa goliti campul: Plecat din unitate cu "
                               "data."));
        const QString leaveFix = QStringLiteral("Daca doriti sa salvati goliti data plecarii din unitate.");
        // Its parameter hides the month's first day of the same name. The callback may be unset,
        // and the refusal stands either way.
        const auto leaveRefused = [&](const QString& first) {
            info(first, leaveFix);
            // The detailed timesheet opens on the employee, so that the clerk can
            // clear the days after the leaving date.
            if (openTimesheet_) openTimesheet_();
            return false;
        };
        // Leaving in the working month rules out presence in the whole next month, asked first,
        // and in the rest of this one. Leaving in the next month, tested further down, concerns
        // that month's remaining days alone.
        if (inMonth(leave, first)) {
            if (!daily.ChecPontZi_DataPlec(marca, 1, 0))
                return leaveRefused(
                    QStringLiteral("Angajatul are pontaj in luna ulterioara datei plecarii din unitate ..."));
            if (!daily.ChecPontZi_DataPlec(marca, 0, int16_t(leave.day())))
                return leaveRefused(
                    QStringLiteral("Angajatul are pontaj in zile ulterioare datei plecarii din unitate ..."));
        }
        if (inMonth(leave, next) && !daily.ChecPontZi_DataPlec(marca, 1, int16_t(leave.day())))
            return leaveRefused(
                QStringLiteral("Angajatul are pontaj in zile ulterioare datei plecarii din unitate ..."));
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaPers::CheckPontZiDates"));
        // When the timesheet cannot be asked, the dates count as refused, so a save never goes on
        // unchecked.
        return false;
    }
    return true;
}

// Returns true only after the commit. False covers a month that refuses the save, a clerk who
// declines to save over another's changes, and an error, after which the transaction is rolled
// back. `saved` gives a column's value as the window loaded it, the base for telling what this
// clerk changed.
bool DaPersSave::Write(int32_t marca, bool adding, const std::function<Value(const QString&)>& saved,
                       bool* overOthers) const {
    const QString m = QString::number(marca);
    // An SQL text that could not be composed comes as an empty string and is turned into an error,
    // so that it ends in the handler below and undoes the earlier steps instead of being passed
    // over. Returns the number of rows affected.
    const auto statement = [](const QString& sql) {
        if (sql.isEmpty())
            throw corvalt::Error(5, QStringLiteral("ModSQLs"),
                                 QStringLiteral("Instructiunea nu a putut fi compusa"));
        int32_t affected = 0;
        DBConn->Execute(sql, affected, 1);
        return affected;
    };
    const QString what = adding ? QStringLiteral("adaugarea") : QStringLiteral("modificarea");
    // Reset before the first possible exit, so the caller doesn't read an old value. It is set
    // before the commit, so it has a meaning only when Write returns true.
    if (overOthers) *overOthers = false;
    // True once this method has a transaction to undo; the early returns and the handler rely on
    // it being set right after the start succeeds.
    bool begun = false;
    try {
        if (adding) {
            // The employee's name goes into his month row too: through the month's door.
            if (!shell::BeginMonthSave(kTitle)) return false;
            begun = true;
            statement(ModSQLs::InsDaPer());
            // A new unit's month holds no fund until a list or a hire needs them: the
            // first hire takes the unit's county fund as every later one does.
            if (!modInit::InitHealthFunds())
                throw corvalt::Error(5, QStringLiteral("modInit"),
                                     QStringLiteral("Casele de sanatate ale lunii nu au putut fi adaugate"));
            // An empty text here means there is no fund to set. It has to be tested, because
            // statement() would take it for a failure and undo the hire.
            const QString fund = ModSQLs::UpdDaPerUnitHealthFund(marca);
            if (!fund.isEmpty()) statement(fund);
        } else {
            // The person's row watched as the window loaded it: another clerk's save
            // since is asked about, and saving anyway writes only what this clerk
            // changed. Through the month's door (his name goes into his month row too).
            std::vector<WatchedRow> rows(1);
            // A reference into `rows`, so that what the watched save stores in the row can be read
            // here as person.saved. The vector must not grow while it is in use.
            WatchedRow& person = rows.front();
            person.table = QStringLiteral("pPerson");
            person.where = QStringLiteral(" WHERE Cod_Unit=%1 AND Marca=%2").arg(CCod_Unit).arg(marca);
            person.what = QStringLiteral("Marca ") + m;
            // The row is read again just for its column names. The values to compare with come
            // from `saved`, as the window loaded them; taking the fresh ones would hide another
            // clerk's change.
            for (const auto& [column, value] : ReadRow(person.table, person.where)) {
                (void)value;
                person.read[column] = saved(column);
            }
            const QString name = boxes_.Text(QStringLiteral("DBtx_Nume(0)")).trimmed() + QLatin1Char(' ') +
                                 boxes_.Text(QStringLiteral("DBtx_Nume(1)")).trimmed();
            const SaveStart start = BeginWatchedSave(rows, [&] {
                return Host().messageBox(ChangedSinceRead(kWhatPerson, marca, name.trimmed()), kTitle,
                                         kSaveAnywayButtons) == corvalt::host::IDYES;
            });
            // The transaction is not marked as begun yet, so no rollback is made here.
            if (start == SaveStart::Declined) return false;
            begun = true;
            // The count of rows goes to ExpectWritten, so that an update which reached no row can
            // be noticed before the month row is touched. EndWatchedSave has to come before
            // person.saved is read below.
            ExpectWritten(statement(ModSQLs::UpdDaPer()), person.what, person.table);
            EndWatchedSave(rows, start);
            if (start == SaveStart::Changed) {
                // The month row takes the names and the mark that changed since the
                // window showed them (this clerk's or the other's kept) as the
                // person's row now holds them: the two never disagree, and what no one
                // changed here stays as the month row holds it.
                if (overOthers) *overOthers = true;
                // Columns are looked up in lower case; one that is absent gives an empty Value,
                // not an error.
                const auto value = [](const RowImage& row, const char* column) {
                    const auto it = row.find(QLatin1String(column).toString().toLower());
                    return it == row.end() ? Value() : it->second;
                };
                const auto text = [&](const char* column) {
                    const Value v = value(person.saved, column);
                    return v.isNull() ? QString() : v.toText().trimmed();
                };
                // Compares the row as the window loaded it with the row as it is after the save,
                // so it is true for a change by either clerk.
                const auto changed = [&](const char* column) {
                    return !SameValue(value(person.read, column), value(person.saved, column));
                };
                // Filled in step with `values`: each "?" takes the value at the same position, so
                // a column and its value have to be added together.
                QStringList sets;
                std::vector<Value> values;
                if (changed("Nume") || changed("Prenume")) {
                    sets << QStringLiteral("Nume_Pren=?");
                    // The joined name is cut to 30 characters: a name of 20 and a first name of 15
                    // make 36 with the space, and the last 6 are dropped.
                    values.push_back(Value((text("Nume") + QLatin1Char(' ') + text("Prenume")).left(30)));
                }
                if (changed("Ind")) {
                    sets << QStringLiteral("Ind=?");
                    values.push_back(Value(text("Ind")));
                }
                // With neither the names nor the mark changed there is no column to set, and an
                // UPDATE without one would be a syntax error.
                if (!sets.isEmpty())
                    stravon::DBStatement(DBConn, QStringLiteral("UPDATE pCorvalt SET ") + sets.join(QLatin1Char(',')) +
                                                     MonthRowWhere(marca))
                        .Execute(values);
            } else {
                // Only what this clerk changed goes into the month row: a mark another
                // program stored there since stays.
                const auto edited = [&](const QString& box, const QString& column) {
                    // Both sides are trimmed, so blanks added or lost at the ends do not count as
                    // a change.
                    return boxes_.Text(box).trimmed() != saved(column).toText().trimmed();
                };
                if (edited(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("Nume")) ||
                    edited(QStringLiteral("DBtx_Nume(1)"), QStringLiteral("Prenume")))
                    statement(ModSQLs::UpdCorvaltNumePren());
                if (edited(QStringLiteral("DBtx_Ind"), QStringLiteral("Ind"))) statement(ModSQLs::UpdCorvaltInd());
            }
        }
    } catch (const corvalt::Error& e) {
        const QString line =
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        if (adding) {
            Host().logError(line, QStringLiteral("Adaugare - frmC::DaPers.ValDaPer"));
            // 23505 is the SQLSTATE of a unique violation: the number is already in use, which the
            // clerk can correct, so it gets a warning of its own instead of the general error.
            if (stravon::DBError::fromError(e)->SQLState() == QLatin1String("23505"))
                Host().messageBox(QStringLiteral("Marca : ") + m +
                                      QStringLiteral(" exista deja in Person !") + kBreak +
                                      e.numberAndDescription(),
                                  kTitle, 48);
            else
                Host().messageBox(QStringLiteral("Eroare la adaugarea marcii:") + m +
                                      QStringLiteral(" in Person !") + kBreak + e.numberAndDescription(),
                                  kTitle, 16);
        } else {
            Host().logError(line, QStringLiteral("Modificare - frmC::DaPers.ValDaPer"));
            Host().messageBox(QStringLiteral("Eroare la modificarea marcii:") + m + QStringLiteral(" !") +
                                  kBreak + e.numberAndDescription(),
                              kTitle, 16);
        }
        // A failing rollback is ignored, so that the message below still tells of the error that
        // stopped the save.
        if (begun) {
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        Host().logError(line, QStringLiteral("frmC::DaPers.ValDaPer"));
        Host().messageBox(QStringLiteral("Eroare neasteptata la ") + what +
                              QStringLiteral(" datelor personale - marca:") + m + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    // Kept apart from the block above because nothing counts as saved until this succeeds. If the
    // commit fails, the person's row and the month row are rolled back together and the caller
    // gets false.
    try {
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
            QStringLiteral("frmC::DaPers.ValDaPer"));
        Host().messageBox(QStringLiteral("Eroare la ") + what +
                              QStringLiteral(" datelor personale - marca:") + m + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        return false;
    }
    return true;
}

// Writes the employee's missing working days into his row of the working month. It works from the
// dates passed in, not from the boxes, and opens no transaction of its own. A failure is reported
// but not returned, so the caller cannot tell it from success.
void DaPersSave::UpdZLipsa(int32_t marca, const Value& dataUnit, const Value& dataPlec) {
    try {
        const int days = MissingWorkingDays(DateOf(dataUnit), DateOf(dataPlec));
        // A negative count means there is nothing to store, while 0 is written and replaces an
        // older count. The month's door is tried second, so it is not troubled when there is
        // nothing to write.
        if (days < 0 || !shell::PassMonthDoor(kTitle)) return;
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET ZLipsa = ") + QString::number(days) +
                        QStringLiteral(" WHERE Anul = ") + QString::number(GCf_A_s) +
                        QStringLiteral(" AND Luna = ") + QString::number(GCf_L_s) +
                        QStringLiteral(" AND Marca = ") + QString::number(marca) +
                        QStringLiteral(" AND Cod_Unit = ") + QString::number(CCod_Unit));
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frmC::DaPers.UpdZLipsa"));
        Host().messageBox(QStringLiteral("Eroare la actualizarea zilelor lipsa - marca:") +
                              QString::number(marca) + kBreak + e.numberAndDescription(),
                          kTitle, 16);
    }
}

// Returns true only when the employee was removed or marked as removed. Two confirmations come
// first, then the lookups that can forbid it, then a last question; nothing is written before all
// of them have passed.
bool DaPersSave::Remove(int32_t marca, bool definitive, bool vacant) const {
    const QString m = QString::number(marca);
    const QString unit = QString::number(CCod_Unit);
    const QString question = QStringLiteral(" Atentie - STERGERE PERSOANA !");
    const QString names = boxes_.Text(QStringLiteral("DBtx_Nume(0)")).trimmed() + QLatin1Char(' ') +
                          boxes_.Text(QStringLiteral("DBtx_Nume(1)")).trimmed();
    const QString code = boxes_.Text(QStringLiteral("DBtx_CNP"));
    const auto ask = [&](const QString& first, const QString& second) {
        return Host().messageBox(first + kBreak + second, question, 292) == corvalt::host::IDYES;
    };
    const QString sure = QStringLiteral("Sigur stergeti marca : ") + m + QStringLiteral("  - CNP : ") + code;
    if (!ask(QStringLiteral("Confirmati stergerea marcii : ") + m + QStringLiteral("  - CNP : ") + code,
             names))
        return false;
    if (!ask(sure, names)) return false;
    try {
        // A row in the working month's payroll forbids the removal. Other months are not looked
        // at, and a missing recordset counts as no row.
        auto paid = DBConn->Execute(QStringLiteral("SELECT Marca FROM pCorvalt WHERE Cod_Unit=") + unit +
                                    QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
                                    QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                                    QStringLiteral(" AND Marca=") + m);
        if (paid && !paid->Eof()) {
            Host().messageBox(QStringLiteral(" Stergere nepermisa ...") + kBreak +
                                  QStringLiteral("Marca : ") + m + QStringLiteral(" este in salarizare..."),
                              kTitle, 48);
            return false;
        }
        // Dependants are looked up without a month, so one recorded at any time keeps the employee
        // from being removed.
        auto dependants = DBConn->Execute(QStringLiteral("SELECT Marca from pPersIn WHERE Cod_Unit=") + unit +
                                          QStringLiteral(" AND Marca=") + m);
        if (dependants && !dependants->Eof()) {
            Host().messageBox(QStringLiteral(" Stergere nepermisa ...") + kBreak +
                                  QStringLiteral("Marca : ") + m +
                                  QStringLiteral(" are persoane in intretinere..."),
                              kTitle, 48);
            return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
            QStringLiteral("frmC::DaPers.DelDaPer"));
        Host().messageBox(QStringLiteral("Eroare la stergerea angajatului date personale") + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    const bool post = vacant;
    // The last question for a vacant post warns that the archive goes too, since that path deletes
    // more than the others.
    const bool yes = post ? ask(QStringLiteral("Marca : ") + m + QStringLiteral(" este vacanta ..."),
                                QStringLiteral("Se va sterge efectiv, inclusiv din arhiva ..."))
                          : ask(sure, names);
    if (!yes) {
        Host().messageBox(QStringLiteral("Ati renuntat la stergerea marcii : ") + m + QStringLiteral(" ..."),
                          kTitle, 64);
        return false;
    }
    // Names the unit and the employee but no month, so on the archive tables it reaches the rows
    // of every month.
    const QString where = QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND Marca=") + m;
    bool begun = false;
    try {
        // A vacant post is deleted with its archive whatever `definitive` says. The six deletions
        // share a transaction, so a failure at any table leaves the person and the archive as they
        // were.
        if (post) {
            DBConn->BeginTrans();
            begun = true;
            for (const char* t :
                 {"pArhConcStat", "pArhBazeCAS", "pArhExtensii", "pArhCorvalt", "pArhPerson", "pPerson"})
                DBConn->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t) + where);
            DBConn->CommitTrans();
            // Cleared once the commit has succeeded, as there is no longer anything to roll back.
            begun = false;
        } else if (definitive) {
            // Deletes the person's row and leaves the archive tables alone. Without `definitive`
            // the row itself stays too and is just marked with Sters=1.
            DBConn->Execute(QStringLiteral("DELETE FROM pPerson") + where);
        } else {
            DBConn->Execute(QStringLiteral("UPDATE pPerson SET Sters=1") + where);
        }
    } catch (const corvalt::Error& e) {
        // Undone before any message is shown, so the transaction does not stay open while the
        // clerk reads it.
        if (begun) {
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        // A refusal by the month's door has been told to the clerk when this is true, so the
        // general error message and the log entry are left out.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().messageBox(QStringLiteral("Eroare la stergerea angajatului date personale") + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        Host().logError(
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
            QStringLiteral("frmC::DaPers.DelDaPer"));
        return false;
    }
    return true;
}

}  // namespace corvalt::staff
