/*
 * Builds the register's SQL as text from its arguments and the globals of the month in context,
 * and runs it on DBConn. Pers, Rows, Count and Totals only make statements; ReadPers, ReadRows,
 * CountOn and WriteTotals run them, while Reinit calls a database routine. LayPers and LayRows
 * then set up the fields of the record sets that ReadPers and ReadRows return, so they depend on
 * the column names of those statements. WriteTotals and Reinit each work in one transaction and
 * undo it when a corvalt::Error is raised. Errors raised while running end as a log entry, a
 * message box and a plain result to test.
 */
#include "time/presence/DPontZiStore.h"

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "schema/StepsPresence.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modApp.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time::timepresence::DPontZiStore {

using corvalt::Value;
using mod_DPontZi::BoxNumber;
using mod_DPontZi::PlainNumber;

namespace {

const QString kBreak = QStringLiteral("\r\n");
constexpr int kStop = 16;

// Undoes the open transaction; a failure of the rollback itself leaves the first error to report.
void rollback(bool open) {
    // Nothing to undo when the transaction was never begun, for example when BeginTrans itself
    // failed.
    if (!open) return;
    try {
        DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
}

// Year first and zero-padded, so the texts compare in date order: 2024-03-09 comes before
// 2024-03-10. An invalid QDate gives an empty text, so callers must pass a valid date.
QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

QString Pers(const QString& aWhere, const QString& aOrderBy, const QDate& admittedBy) {
    // The persons of the unit, each with his month row and its extension when he has
    // both: two joins on their keys (a derived table of the month rows would be
    // scanned once a person by SQLite).
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    // The leaving test compares with this day. For February 2024 it is 2024-02-01: an employee
    // gone on 2024-01-31 is left out, one gone on 2024-02-01 stays, and so does one marked as gone
    // without a date.
    const QDate first(GCf_A_s, GCf_L_s, 1);
    // In the archive the person rows carry a year and month too. A LEFT JOIN keeps a person row
    // that matches nothing, so the condition is repeated in the WHERE, where it drops the person
    // rows of other months and those without a month row.
    const QString archived = InArh ? QStringLiteral(" and pn.anul=Ps.anul and pn.luna=Ps.luna ") : QString();
    // The restriction is put on Ps, whose columns are null for an employee without a month row;
    // monthRowOptional is set for that case.
    codes::EmployeeAccess::Options access;
    access.vacant = false;
    access.monthRowOptional = true;
    // The EXISTS inside the first join lets a month row in only when its extension exists, so an
    // employee has both or neither. With neither, PsMarca is null and the work place, hours, shift
    // and Ech read 0. aWhere is added last to the WHERE, so it must be empty or begin with " AND".
    QString sql =
        QStringLiteral(
            "SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || "
            "LTRIM(RTRIM(Pn.Prenume)) AS Nume_Pren") +
        QStringLiteral(", Pn.Plecat,Pn.DataUnit,Pn.DataPlec") +
        QStringLiteral(
            ", Ps.Marca AS PsMarca, COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM, COALESCE(Ps.Ore_Zi, 0) AS Ore_Zi") +
        QStringLiteral(", COALESCE(Ex.Sch, 0) AS Sch, COALESCE(Ex.Ech, 0) AS Ech") +
        QStringLiteral(" FROM ") + p + QStringLiteral("Person AS Pn LEFT JOIN ") + p +
        QStringLiteral(
            "Corvalt AS Ps ON (Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND Ps.Anul=%1 AND Ps.Luna=%2")
            .arg(GCf_A_s)
            .arg(GCf_L_s) +
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + p +
        QStringLiteral(
            "Extensii AS Xe WHERE Xe.Cod_Unit=Ps.Cod_Unit AND Xe.Anul=Ps.Anul AND Xe.Luna=Ps.Luna AND "
            "Xe.Marca=Ps.Marca)) ") +
        archived + QStringLiteral(" LEFT JOIN ") + p +
        QStringLiteral(
            "Extensii AS Ex ON (Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND "
            "Ps.Marca=Ex.Marca) ") +
        archived + QStringLiteral(" WHERE Pn.Sters=0 ") + archived +
        QStringLiteral(" AND ((Pn.DataUnit IS NULL) OR (Pn.DataUnit<='") + iso(admittedBy) +
        QStringLiteral("'))") +
        QStringLiteral(" AND (Pn.Plecat=0 OR (Pn.Plecat=1 AND ((Pn.DataPlec IS NULL) OR (Pn.DataPlec>='") +
        iso(first) + QStringLiteral("'))))") +
        codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + aWhere;
    // aOrderBy comes without the words ORDER BY; a blank one leaves the order to the database.
    if (!aOrderBy.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + aOrderBy;
    return sql;
}

// aFilt follows the Marca test directly, so it is empty or begins with " AND", as
// DPontZiPanels::FilterClause gives it. It is joined after the arg calls, so a percent sign in it
// is not taken for a placeholder.
QString Rows(int32_t aMarca, const QString& aFilt) {
    return QStringLiteral("SELECT *") + QStringLiteral(" FROM ") +
           DBUtils::MonthTable(QStringLiteral("DPontZi")) +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s)
               .arg(aMarca) +
           aFilt + QStringLiteral(" ORDER BY Data,Pontat");
}

// Counts every row of the employee on the date, whatever its code, and does not take the rows
// filter into account. LayRows and the window play no part in it.
QString Count(int32_t aMarca, const QDate& aData) {
    return QStringLiteral("SELECT COUNT(*) AS NrPont") + QStringLiteral(" FROM ") +
           DBUtils::MonthTable(QStringLiteral("DPontZi")) +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           QStringLiteral(" AND Data='") + iso(aData) + QStringLiteral("'") + QStringLiteral(" AND Marca=") +
           QString::number(aMarca);
}

std::pair<QString, QString> Totals(const std::function<QString(const char*)>& box, double oreZi,
                                   int32_t aMarca) {
    // Each box text goes through BoxNumber and back through PlainNumber, so the statement holds a
    // number and not the text as typed.
    const auto n = [&](const char* name) { return PlainNumber(BoxNumber(box(name))); };
    // Both updates use this same key, so they touch the month row and the extension of one
    // employee in one month.
    const QString where = QStringLiteral(" WHERE Cod_Unit = %1 AND Marca = %2 AND Anul = %3 AND Luna = %4")
                              .arg(CCod_Unit)
                              .arg(aMarca)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s);
    // Two boxes hold days while their columns hold hours, so they are multiplied by oreZi: with 8
    // hours a day, 2 in DBtx_DpZInvo writes OreInvo = 16. The other boxes are written as they
    // stand.
    QString first = QStringLiteral("UPDATE pCorvalt set OreEfLuc = ") + n("DBtx_DpOreEfLuc") +
                    QStringLiteral(", ZStudii = ") + n("DBtx_DpZStud") + QStringLiteral(", OreInvo = ") +
                    PlainNumber(oreZi * BoxNumber(box("DBtx_DpZInvo"))) + QStringLiteral(", OreNemot = ") +
                    PlainNumber(oreZi * BoxNumber(box("DBtx_DpZNemot"))) + QStringLiteral(", ZCFS_FV = ") +
                    n("DBtx_DpZCFS") + QStringLiteral(", ZLipsa = ") + n("DBtx_DpZNeang") +
                    QStringLiteral(", ZB_ICop = ") + n("DBtx_DpZCrestCop") + where;
    // OreRegie is rebuilt from OreRegieAcordate plus the box, not added to its old value, so
    // saving twice gives the same result: 10 granted and 5 in the box give 15 each time. A null
    // OreRegieAcordate counts as 0.
    QString second = QStringLiteral("UPDATE pExtensii set ZConc = ") + n("DBtx_DpZConc") +
                     QStringLiteral(", ZEvFam = ") + n("DBtx_DpZEvFam") + QStringLiteral(", Zile75 = ") +
                     n("DBtx_DpZile75") + QStringLiteral(", ZileTM = ") + n("DBtx_DpZileTM") +
                     QStringLiteral(", ZSoTeh = ") + n("DBtx_DpZileST") + QStringLiteral(", ZOblig = ") +
                     n("DBtx_DpZOblig") + QStringLiteral(", OreAcord = ") + n("DBtx_DpOAcord") +
                     QStringLiteral(", OreRegie = COALESCE(OreRegieAcordate, 0) + ") + n("DBtx_DpORegie") +
                     where;
    return {first, second};
}

void LayPers(stravon::DBRecordset& rcs) {
    auto fields = rcs.Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    f("Marca")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(650)));
    f("Nume_Pren")->setCaption(QStringLiteral("Nume si prenume"));
    f("Nume_Pren")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(3300)));
    f("Plecat")->setCaption(QStringLiteral("Plec."));
    f("Plecat")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(600)));
    // Shows the 0 or 1 of Plecat as a word; the style data pairs each stored value with its text.
    f("Plecat")->setStyle(stravon::DBFieldStyleChoice);
    f("Plecat")->setStyleData(QStringLiteral("0-Nu;1-Da"));
    f("DataUnit")->setCaption(QStringLiteral("Ang. din"));
    f("DataPlec")->setCaption(QStringLiteral("Plecat din"));
    for (const char* n : {"DataUnit", "DataPlec"}) {
        f(n)->setFormatString(QStringLiteral("dd/mm/yyyy"));
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1100)));
    }
    // These columns are hidden, not left out of the statement, so they can still be read from the
    // current row; a null PsMarca there means an employee without a month row.
    for (const char* n : {"Cod_Unit", "Anul", "Luna", "PsMarca", "Cod_LocM", "Sch", "Ech", "Ore_Zi"})
        f(n)->setVisible(false);
}

void LayRows(stravon::DBRecordset& rcs, const QString& locMList, const QString& schList,
             const QString& codList) {
    auto fields = rcs.Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    // Shows a stored code through a list of items and sets the column's width in one step. The
    // lists come from the caller, in the form setStyleData takes.
    const auto choice = [&](const char* n, const QString& items, int width) {
        f(n)->setStyle(stravon::DBFieldStyleChoice);
        f(n)->setStyleData(items);
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(width)));
    };
    choice("Cod_LocM", locMList, 4300);
    f("Cod_LocM")->setCaption(QStringLiteral("LocM"));
    choice("Sch", schList, 600);
    f("Sch")->setCaption(QStringLiteral("Sch"));
    f("Ech")->setCaption(QStringLiteral("Ech"));
    f("Data")->setCaption(QStringLiteral("Data"));
    f("Data")->setFormatString(QStringLiteral("dd/mm/yyyy"));
    f("Data")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1200)));
    choice("Pontat", codList, 1800);
    f("Oper")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(2000)));
    f("Oper")->setReadOnly(true);
    f("Regie")->setVisible(true);
    for (const char* n : {"IdDPZ", "Cod_Unit", "Anul", "Luna", "Marca", "Sters"}) f(n)->setVisible(false);
    f("IdDPZ")->setGenerated(1);  // the database gives it
    // The defaults put a new row into the unit and month in context, in columns the user does not
    // see. They are read when the rows are laid out, so a change of month needs LayRows again on a
    // new record set.
    f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
    f("Anul")->setDefaultValue(Value(int32_t(GCf_A_s)));
    f("Luna")->setDefaultValue(Value(int32_t(GCf_L_s)));
    f("Sters")->setDefaultValue(Value(int32_t(0)));
}

// Null means the statement failed and the user has already been told; an employee list without
// rows comes back as a record set at its end.
std::shared_ptr<stravon::DBRecordset> ReadPers(const QString& aWhere, const QString& aOrderBy,
                                               const QDate& admittedBy) {
    try {
        return DBConn->Execute(Pers(aWhere, aOrderBy, admittedBy));
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinerea recordset-ului angajatilor Ofrm_DPontZi::GetRcsPersForDP()"),
            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordset-ului angajatilor"), kTitle, kStop);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> ReadRows(int32_t aMarca, const QString& aFilt) {
    const QString sql = Rows(aMarca, aFilt);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DPontZi::GetRcsDPontZi()"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordsetului detaliu pontaj zilnic"), kTitle,
                          kStop);
        return nullptr;
    }
}

bool Reinit(int32_t marca, const QString& account) {
    // This text is only a trace of the call for the log and is not executed. The account is put in
    // last, so a percent sign in it cannot be taken for a later placeholder.
    modApp::WriteExecLog(QStringLiteral("execute %1 %2,%3,%4,%5, '%6'")
                             .arg(QLatin1String(corvalt::schema::presence::kReinit))
                             .arg(CCod_Unit)
                             .arg(GCf_A_s)
                             .arg(GCf_L_s)
                             .arg(marca)
                             .arg(DBUtils::QuoteSql(account)));
    bool open = false;
    // Becomes true only once BeginTrans has returned and false only after the commit, so a failed
    // commit is rolled back too.
    try {
        DBConn->BeginTrans();
        open = true;
        // The account goes as a bound value, never into the statement's text.
        stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
                                  Value(int32_t(marca)), Value(account)};
        stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::presence::kReinit), args);
        DBConn->CommitTrans();
        open = false;
    } catch (const corvalt::Error& e) {
        // The rollback comes before the log and the message box, so the transaction does not stay
        // open while the box is on screen.
        rollback(open);
        Host().logError(
            QStringLiteral("Eroare la reinitializarea pontajului zilnic - Ofrm_DPontZi::ReinitPontZi"),
            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(
            QStringLiteral("Eroare la reinitializarea pontajului zilnic") + kBreak + e.description(), kTitle,
            kStop);
        return false;
    }
    return true;
}

bool WriteTotals(const std::function<QString(const char*)>& box, double oreZi, int32_t aMarca) {
    const auto [first, second] = Totals(box, oreZi, aMarca);
    // Follows the statement being run, so the log shows the one that failed; a failing commit logs
    // the second.
    QString running = first;
    bool open = false;
    try {
        // A refused month save ends here with false, without a box of this function and before
        // there is anything to roll back. Once it succeeds, the transaction must be closed below
        // by CommitTrans or by the rollback.
        if (!shell::BeginMonthSave(kTitle)) return false;
        open = true;
        DBConn->Execute(first);
        running = second;
        // Both updates stand before the one commit, so the totals in pCorvalt and pExtensii change
        // together or not at all.
        DBConn->Execute(second);
        DBConn->CommitTrans();
        return true;
    } catch (const corvalt::Error& e) {
        rollback(open);
        Host().logError(QStringLiteral("frmC_DPontZi::Err.Description[") + e.description() + QLatin1Char(']'),
                        QString());
        Host().logError(QStringLiteral("frmC_DPontZi::sqlStmt[") + running + QLatin1Char(']'), QString());
        Host().messageBox(QStringLiteral("Eroare la actualizarea pontajului cumulat."), kTitle, kStop);
        return false;
    }
}

int16_t CountOn(int32_t aMarca, const QDate& aData) {
    try {
        const auto rs = DBConn->Execute(Count(aMarca, aData));
        if (!rs || rs->Eof()) return 0;
        // The count is narrowed to 16 bits, which holds up to 32767 rows for one employee on one
        // date.
        return int16_t(rs->Fields()->Item(QStringLiteral("NrPont"))->Value().toInt32());
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la verificarea numarului de pontari - Ofrm_DPontZi::CheckPontZi()"),
            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la verificarea numarului de pontari ..."), kTitle, kStop);
        return 0;
    }
}

}  // namespace corvalt::time::timepresence::DPontZiStore
