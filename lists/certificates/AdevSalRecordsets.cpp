/*
 * Builds and runs the SQL for an employee's person and pay rows and for the monthly income
 * figures, and names the banks. The small helpers return SQL fragments that rely on the aliases Ps
 * for the pay row, Ex for its extension row and cfg for the month's settings, so a statement using
 * them must join those tables under those names. The two recordset functions pick the employee,
 * trace the statement, run it and turn a corvalt::Error from the run into a null recordset, which
 * callers have to test. Unit, working month and archive switch are globals read while the text is
 * built.
 */
#include "lists/certificates/AdevSalRecordsets.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"

namespace corvalt::lists::mod_LsAdev {

namespace {

// A sum of columns, each missing value counted as 0.
QString sum(const QStringList& terms) {
    // Terms "a" and "b" give "(COALESCE(a, 0) + COALESCE(b, 0))". The outer parentheses let
    // callers subtract, multiply or divide the whole sum. The list must not be empty, since "()"
    // is no SQL expression.
    QStringList out;
    for (const QString& t : terms) out << QStringLiteral("COALESCE(") + t + QStringLiteral(", 0)");
    return QStringLiteral("(") + out.join(QStringLiteral(" + ")) + QStringLiteral(")");
}

// Hours as days of the month row's hours: divided in decimals on both engines (a
// whole-number division would truncate on SQLite), rounded to 0 decimals.
QString days(const QStringList& hours, const QString& perDay) {
    // With 84 hours at 8 a day this gives 10.5, rounded to 11. NULLIF turns 0 hours a day into
    // NULL instead of a division by zero, and the outer COALESCE makes that, or a missing pay row,
    // 0 days.
    return QStringLiteral("COALESCE(ROUND(") + sum(hours) + QStringLiteral(" * 1.0 / NULLIF(") + perDay +
           QStringLiteral(", 0), 0), 0)");
}

// Days of the month: the worked, guard and Ps.OreInvo hours as days, plus the day counts kept as
// such. Only the hours part is rounded, before the day counts are added: 160 hours at 8 a day and
// 1 day of Ex.ZConc give 20 + 1 = 21.
QString zile(bool withSick) {
    QStringList rest = {QStringLiteral("Ex.ZConc"), QStringLiteral("Ex.ZEvFam"), QStringLiteral("Ex.ZOblig"),
                        QStringLiteral("Ps.zstudii"), QStringLiteral("Ex.zdeleg"), QStringLiteral("Ex.zile75")};
    // The person's statement asks for the sick days inside Zile; the income statement leaves them
    // out and returns them in a column of their own, ZileBoala.
    if (withSick) rest << QStringLiteral("Ps.zb_uni") << QStringLiteral("Ps.zb_cas");
    rest << QStringLiteral("Ex.ziletm");
    return QStringLiteral("CAST(") +
           days({QStringLiteral("Ps.OreEfLuc"), QStringLiteral("Ex.oregarda"), QStringLiteral("Ex.oregarda2"),
                 QStringLiteral("Ps.OreInvo")},
                QStringLiteral("Ps.ore_zi")) +
           QStringLiteral(" + ") + sum(rest) + QStringLiteral(" AS INTEGER)");
}

// Differs from zile in its source of worked hours, Ex.OreAcord and Ex.OreRegie in place of
// Ps.OreEfLuc, and in having no sick days in either statement.
QString zileReal() {
    return QStringLiteral("CAST(") +
           days({QStringLiteral("Ex.OreAcord"), QStringLiteral("Ex.OreRegie"), QStringLiteral("Ex.oregarda"),
                 QStringLiteral("Ex.oregarda2"), QStringLiteral("Ps.OreInvo")},
                QStringLiteral("Ps.ore_zi")) +
           QStringLiteral(" + ") +
           sum({QStringLiteral("Ex.ZConc"), QStringLiteral("Ex.ZEvFam"), QStringLiteral("Ex.ZOblig"),
                QStringLiteral("Ps.zstudii"), QStringLiteral("Ex.zdeleg"), QStringLiteral("Ex.zile75"),
                QStringLiteral("Ex.ziletm")}) +
           QStringLiteral(" AS INTEGER)");
}

// Hours of absence as rounded days, so 12 hours at 8 a day count as 2 days. zileContrib takes them
// off the norm and the zlipsa column adds them to the absences kept in days, so both columns move
// together when this changes.
QString absentDays() { return days({QStringLiteral("Ps.OreNemot")}, QStringLiteral("Ps.ore_zi")); }

// The month's norm less the absences: a norm of 21, 8 hours absent at 8 a day and 2 days in
// Ps.ZLipsa give 21 - 1 - 2 = 18. This is the figure of one employee number; incomePart limits the
// sum over several numbers.
QString zileContrib() {
    return QStringLiteral("CAST(COALESCE(cfg.zinorm, 0) - ") + absentDays() + QStringLiteral(" - ") +
           sum({QStringLiteral("Ps.ZLipsa"), QStringLiteral("Ps.ZCFS_FV")}) + QStringLiteral(" AS INTEGER)");
}

// "Corvalt" becomes pCorvalt among the working tables and pArhCorvalt among the archive ones. The
// caller passes the switch because the income statement needs both sets at once, whatever InArh
// says.
QString monthTable(const char* name, bool archive) {
    return (archive ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(name);
}

// The employee number of the grid's current row.
int32_t currentMarca() {
    // 0 stands for no window, no recordset or no current row. It goes into the statements as an
    // ordinary number, so a missing selection shows as a search for Marca 0 and not as an error
    // here.
    AdevWindow* w = FormObj();
    const auto rs = w ? w->Employees() : nullptr;
    if (!rs || rs->Bof() || rs->Eof()) return 0;
    return rs->GetFldAsLong(QStringLiteral("Marca"));
}

// The CNP that groups a person's employee numbers. The grid's current row serves when it is the
// employee asked for; a caller may name another number, and then pPerson is read.
QString currentCnp(int32_t marca) {
    AdevWindow* w = FormObj();
    const auto rs = w ? w->Employees() : nullptr;
    if (rs && !rs->Bof() && !rs->Eof() && rs->GetFldAsLong(QStringLiteral("Marca")) == marca)
        return rs->GetFldAsString(QStringLiteral("CNP"));
    // A failure here is not caught in this function; RcsVen calls it inside its try block, so it
    // is reported like a failure of the main statement. An unknown number gives an empty text.
    const auto p = DBConn->Execute(QStringLiteral("SELECT CNP FROM pPerson WHERE Cod_Unit = %1 AND Marca = %2")
                                       .arg(CCod_Unit)
                                       .arg(marca));
    return p->IsEmpty() ? QString() : p->GetFldAsString(QStringLiteral("CNP"));
}

// The deductible parts of the benefits.
QString deductible() {
    // Taken off both baza_cicas and Baza_CiAsS in incomeColumns, so a part added here lowers the
    // two bases alike.
    return sum({QStringLiteral("Ps.LeiMobilitateDedLC"), QStringLiteral("Ps.LeiHranaDedLC"),
                QStringLiteral("Ps.LeiChirieDedLC"), QStringLiteral("Ps.LeiTurismDedLC"),
                QStringLiteral("Ps.LeiPensieDedLC"), QStringLiteral("Ps.LeiSanatateDedLC"),
                QStringLiteral("Ps.LeiTeleMuncaDedLC"), QStringLiteral("Ps.LeiSportDedLC"),
                QStringLiteral("Ps.DiurnaTotal_ded"), QStringLiteral("Ps.LeiEDUUnitateDed")});
}

// One result column of the income statement: its alias and its SQL expression over Ps, Ex and cfg.
// A column with summed false is written bare even in the grouped statement, so what it reads must
// also stand in the GROUP BY of incomePart; zinorm is the one such column.
struct IncomeColumn {
    const char* name;
    QString expr;
    bool summed;  // summed per person (every amount and day count)
};

// The column list shared by the working and the archive half. Plain columns stay NULL when their
// joined row is missing, while those built with sum or COALESCE give 0, so a reader of the
// recordset has to expect both.
std::vector<IncomeColumn> incomeColumns(int16_t withoutBonus) {
    // The net figure starts by adding premspec, so leaving it out means subtracting it again. With
    // CastigBrut 5000, premspec 200, 1500 of deductions and no gift tickets taken off, CastigNet
    // is 3700, and 3500 when withoutBonus is -1. Any other value of withoutBonus keeps the bonus
    // in.
    const QString p = withoutBonus == -1 ? QStringLiteral("COALESCE(Ex.premspec, 0)") : QStringLiteral("0");
    // The gift tickets come off the net only when GCf_TichCadouContrib is 1; otherwise a literal 0
    // keeps the expression's shape.
    const QString v = GCf_TichCadouContrib == 1 ? QStringLiteral("COALESCE(Ex.ValTichCadou, 0)") : QStringLiteral("0");
    const QString net = QStringLiteral("(COALESCE(Ex.premspec, 0) + COALESCE(Ps.CastigBrut, 0) - ") +
                        sum({QStringLiteral("Ps.CiSom"), QStringLiteral("Ps.CiAsS"), QStringLiteral("Ps.CiCAS"),
                             QStringLiteral("Ps.Impozit"), QStringLiteral("Ex.DifCiSom"), QStringLiteral("Ex.DifCiAsS"),
                             QStringLiteral("Ex.DifCiCAS")}) +
                        QStringLiteral(" - ") + p + QStringLiteral(" - ") + v + QStringLiteral(")");
    return {
        {"SalNeg", QStringLiteral("Ps.SalNeg"), true},
        {"Salar", QStringLiteral("Ps.Salar"), true},
        {"SalBaza", QStringLiteral("Ps.SalBaza"), true},
        {"CastigBrut", QStringLiteral("Ps.CastigBrut"), true},
        {"Retineri", QStringLiteral("Ps.Retineri"), true},
        {"CastigNet", net, true},
        {"valtichmasa", QStringLiteral("Ps.valtichmasa"), true},
        {"ValTichCadou", QStringLiteral("Ex.ValTichCadou"), true},
        {"Zile", zile(false), true},
        {"ZileReal", zileReal(), true},
        {"ZileBoala", sum({QStringLiteral("Ps.zb_uni"), QStringLiteral("Ps.zb_cas")}), true},
        {"ZileContrib", zileContrib(), true},
        {"zinorm", QStringLiteral("cfg.zinorm"), false},
        {"zboala", sum({QStringLiteral("Ps.ZB_Uni"), QStringLiteral("Ps.ZB_CAS")}), true},
        {"zboala_cal", QStringLiteral("Ps.zb_cal"), true},
        {"zconc", QStringLiteral("Ex.zconc"), true},
        {"zlipsa", QStringLiteral("(") + sum({QStringLiteral("Ps.zlipsa"), QStringLiteral("Ps.ZCFS_FV")}) +
                       QStringLiteral(" + ") + absentDays() + QStringLiteral(")"),
         true},
        {"leinoapte", QStringLiteral("Ex.leinoapte"), true},
        {"Baza_CiSom", QStringLiteral("Ps.Baza_CiSom"), true},
        {"Baza_CAsM", QStringLiteral("Ps.Baza_CAsM"), true},
        {"baza_cicas", QStringLiteral("(") + sum({QStringLiteral("Ps.baza_cicas"), QStringLiteral("Ps.Bc_CiCASFB")}) +
                           QStringLiteral(" - (COALESCE(Ps.sumadedcas, 0) + ") + deductible() + QStringLiteral("))"),
         true},
        {"Baza_CiAsS", QStringLiteral("(COALESCE(Ps.Baza_CiAsS, 0) - (COALESCE(Ps.sumadedcass, 0) + ") + deductible() +
                           QStringLiteral("))"),
         true},
        {"cicas", QStringLiteral("Ps.cicas"), true},
        {"ciass", QStringLiteral("Ps.ciass"), true},
        {"venitbc", QStringLiteral("Ps.venitbc"), true},
        {"impozit", QStringLiteral("Ps.impozit"), true},
        {"premspec", QStringLiteral("Ex.premspec"), true},
        {"Difrestplata", sum({QStringLiteral("Ps.DifRestPl"), QStringLiteral("Ps.difrestpl2")}), true},
        {"Beneficii",
         sum({QStringLiteral("Ps.LeiMobilitate"), QStringLiteral("Ps.LeiHrana"), QStringLiteral("Ps.LeiChirie"),
              QStringLiteral("Ps.LeiTurism"), QStringLiteral("Ps.LeiPensieLC"), QStringLiteral("Ps.LeiSanatateLC"),
              QStringLiteral("Ps.LeiTeleMunca"), QStringLiteral("Ps.LeiSportLC"), QStringLiteral("Ps.DiurnaRO_Total"),
              QStringLiteral("Ps.DiurnaStrain_total"), QStringLiteral("Ps.LeiEDUUnitatelc")}),
         true},
    };
}

// One half of the income statement, on the working or the archive tables. Per employee number it
// returns the pay rows as they are; per person it joins the person table, filters by CNP and
// groups to one row for each month and norm.
QString incomePart(bool archive, bool perPerson, int32_t year, int32_t month, int16_t withoutBonus, int32_t marca,
                   const QString& cnp) {
    const QString ps = monthTable("Corvalt", archive), ex = monthTable("Extensii", archive),
                  cfg = monthTable("CfgLuna", archive);
    // Year and month must stay the first two columns, because RcsVenSql sorts the union by
    // positions 1 and 2.
    QStringList cols = {QStringLiteral("Ps.Anul AS Anul"), QStringLiteral("Ps.Luna AS Luna")};
    // A person's sum may cover several employee numbers, so the grouped form has no Marca column.
    // Both halves get the same perPerson, which keeps their column counts equal.
    if (!perPerson) cols << QStringLiteral("Ps.Marca AS Marca");
    for (const IncomeColumn& c : incomeColumns(withoutBonus)) {
        QString name = QLatin1String(c.name);
        if (perPerson && name == QLatin1String("Baza_CiAsS")) name = QStringLiteral("baza_ciass");
        // Ungrouped columns and zinorm go in bare, the others inside SUM. ZileContrib is capped:
        // two employee numbers with 21 days each in a month of norm 21 add up to 42 and come out
        // as 21.
        if (!perPerson || !c.summed)
            cols << c.expr + QStringLiteral(" AS ") + name;
        else if (name == QLatin1String("ZileContrib"))
            // Never more than the month's norm.
            cols << QStringLiteral("CASE WHEN SUM(") + c.expr + QStringLiteral(") > COALESCE(cfg.zinorm, 0) THEN "
                                                                 "COALESCE(cfg.zinorm, 0) ELSE SUM(") +
                        c.expr + QStringLiteral(") END AS ") + name;
        else
            cols << QStringLiteral("SUM(") + c.expr + QStringLiteral(") AS ") + name;
    }
    // The extension and settings rows are joined with LEFT JOIN, so a pay row without them still
    // appears. Each join repeats unit, year and month; dropping one would pair a pay row with
    // other months and multiply the sums.
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + ps +
                  QStringLiteral(" Ps LEFT JOIN ") + ex +
                  QStringLiteral(" Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND "
                                 "Ex.Marca = Ps.Marca LEFT JOIN ") +
                  cfg + QStringLiteral(" cfg ON cfg.Cod_Unit = Ps.Cod_Unit AND cfg.Anul = Ps.Anul AND cfg.Luna = Ps.Luna");
    // The archived person row is matched by month as well as by number; without Anul and Luna each
    // pay row would be counted once per archived month of the person. The working table is matched
    // by unit and number alone.
    if (perPerson)
        sql += QStringLiteral(" INNER JOIN ") +
               (archive ? QStringLiteral("pArhPerson p ON p.Cod_Unit = Ps.Cod_Unit AND p.Anul = Ps.Anul AND p.Luna = "
                                         "Ps.Luna AND p.Marca = Ps.Marca")
                        : QStringLiteral("pPerson p ON p.Cod_Unit = Ps.Cod_Unit AND p.Marca = Ps.Marca"));
    sql += QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(CCod_Unit);
    if (perPerson)
        sql += QStringLiteral(" AND p.CNP = '") + DBUtils::QuoteSql(cnp) + QStringLiteral("'");
    else
        sql += QStringLiteral(" AND Ps.Marca = ") + QString::number(marca);
    // Either part being 0 drops the whole filter: year 2024 with month 0 returns every month held,
    // not the months of 2024.
    if (year != 0 && month != 0)
        sql += QStringLiteral(" AND Ps.Anul = %1 AND Ps.Luna = %2").arg(year).arg(month);
    // cfg.zinorm is constant within a month of the unit, so grouping by it splits nothing, and it
    // lets the norm and the cap of ZileContrib read it outside a SUM.
    if (perPerson) sql += QStringLiteral(" GROUP BY Ps.Anul, Ps.Luna, cfg.zinorm");
    return sql;
}

}  // namespace

QString OtherNumbersBaseSql(bool a) {
    return QStringLiteral("COALESCE(Ps.SalBaza, 0) + COALESCE((SELECT SUM(P2.SalBaza) FROM ") + monthTable("Corvalt", a) +
           QStringLiteral(" P2 INNER JOIN ") +
           (a ? QStringLiteral("pArhPerson Pp ON Pp.Cod_Unit = P2.Cod_Unit AND Pp.Marca = P2.Marca AND Pp.Anul = "
                               "P2.Anul AND Pp.Luna = P2.Luna")
              : QStringLiteral("pPerson Pp ON Pp.Cod_Unit = P2.Cod_Unit AND Pp.Marca = P2.Marca")) +
           QStringLiteral(" WHERE P2.Cod_Unit = Ps.Cod_Unit AND P2.Anul = Ps.Anul AND P2.Luna = Ps.Luna AND "
                          "P2.Marca <> Ps.Marca AND Pp.CNP = Pn.CNP), 0)");
}

// Returns a row for each month up to the working one, newest first, with no limit on their number:
// the first row is the latest employment. The person comes from pPerson even when InArh sends the
// month tables to the archive.
QString GetRcsLsAdevSalSql(int16_t otherNumbers, int32_t marca) {
    const bool a = InArh;
    // Year and month as one number, so that they compare across a year's end: 2023/12 is 24288 and
    // 2024/1 is 24289.
    const int w = GCf_A_s * 12 + GCf_L_s;
    const QString salBaza = otherNumbers != 0 ? OtherNumbersBaseSql(a) : QStringLiteral("Ps.SalBaza");
    // The day expressions turn missing values into 0, hence the CASE that keeps them NULL for an
    // employee with no pay row. The COALESCE in the WHERE lets that employee's single row through
    // as well. The arg calls bind to the last literal alone, which holds all the placeholders.
    return QStringLiteral(
               "SELECT TRIM(COALESCE(Pn.Nume, '')) || ' ' || TRIM(COALESCE(Pn.Prenume, '')) AS Nume, Pn.CNP, Pn.Sex, "
               "Pn.AI_Tip, Pn.AI_Ser, Pn.AI_Nr, Pn.AI_Elib, Pn.AI_DatEl, Pn.Adr_Loc, Pn.Adr_Str, Pn.Adr_Nr, "
               "Pn.Adr_Bloc, Pn.Adr_Ap, Pn.Adr_Jud, Pn.Adr_Sec, Pn.DataUnit, Ps.Salar, ") +
           salBaza + QStringLiteral(" AS SalBaza, LM.den_locm, F.den_func, Pn.contpers, Pn.codbanca, ") +
           QStringLiteral("CASE WHEN Ps.Marca IS NULL THEN NULL ELSE ") + zile(true) +
           QStringLiteral(" END AS Zile, CASE WHEN Ps.Marca IS NULL THEN NULL ELSE ") + zileReal() +
           QStringLiteral(" END AS ZileReal, CASE WHEN Ps.Marca IS NULL THEN NULL ELSE ") + zileContrib() +
           QStringLiteral(" END AS ZileContrib, cfg.zinorm, Pn.dataplec, CASE WHEN Pn.dataplec IS NULL THEN 0 ELSE 1 "
                          "END AS Plecat, Ps.TipContr, Ps.Baza_CiSom, Ps.Baza_CAsM, Pn.TipPerAnga, Pn.DataDurDet "
                          "FROM pPerson Pn LEFT JOIN ") +
           monthTable("Corvalt", a) + QStringLiteral(" Ps ON Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca LEFT JOIN ") +
           monthTable("Extensii", a) +
           QStringLiteral(" Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = "
                          "Ps.Marca LEFT JOIN ") +
           monthTable("LocMunca", a) +
           QStringLiteral(" LM ON LM.Cod_Unit = Ps.Cod_Unit AND LM.Anul = Ps.Anul AND LM.Luna = Ps.Luna AND LM.Cod_LocM = "
                          "Ps.Cod_LocM LEFT JOIN ") +
           monthTable("Functii", a) +
           QStringLiteral(" F ON F.Cod_Unit = Ps.Cod_Unit AND F.Anul = Ps.Anul AND F.Luna = Ps.Luna AND F.Cod_Func = "
                          "Ps.Cod_Func LEFT JOIN ") +
           monthTable("CfgLuna", a) +
           QStringLiteral(" cfg ON cfg.Cod_Unit = Ps.Cod_Unit AND cfg.Anul = Ps.Anul AND cfg.Luna = Ps.Luna WHERE "
                          "Pn.Marca = %1 AND Pn.Cod_Unit = %2 AND COALESCE(Ps.Anul * 12 + Ps.Luna, %3) <= %3 "
                          "ORDER BY Ps.Anul DESC, Ps.Luna DESC")
               .arg(marca)
               .arg(CCod_Unit)
               .arg(w);
}

// A negative marca means the grid's current employee. The statement is traced before it runs, so
// the trace also holds one that failed.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSal(int16_t otherNumbers, int32_t marca) {
    const QString sql = GetRcsLsAdevSalSql(otherNumbers, marca >= 0 ? marca : currentMarca());
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevSal"), err);
        return nullptr;
    }
}

// UNION ALL keeps every row of both halves without comparing them, and the ORDER BY applies to the
// whole union: 2024/1 comes before 2023/12, whichever tables they are in.
QString RcsVenSql(int16_t perPerson, int32_t year, int32_t month, int16_t withoutBonus, int32_t marca,
                  const QString& cnp) {
    const bool person = perPerson != 0;
    return incomePart(false, person, year, month, withoutBonus, marca, cnp) + QStringLiteral(" UNION ALL ") +
           incomePart(true, person, year, month, withoutBonus, marca, cnp) + QStringLiteral(" ORDER BY 1 DESC, 2 DESC");
}

std::shared_ptr<stravon::DBRecordset> RcsVen(int16_t perPerson, int32_t year, int32_t month, int16_t withoutBonus,
                                             int32_t marca, bool quiet) {
    QString sql;
    try {
        // The employee and the CNP are found inside the try, so their failures end in the same
        // report. The CNP is looked up only for the per-person form.
        const int32_t m = marca >= 0 ? marca : currentMarca();
        sql = RcsVenSql(perPerson, year, month, withoutBonus, m, perPerson != 0 ? currentCnp(m) : QString());
        modApp::WriteExecLog(sql);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        const QString detail = QString::number(err.number()) + QStringLiteral(" - ") + err.description();
        // The failure is logged in either case; quiet suppresses just the message box.
        Host().logError(QStringLiteral("Eroare la obtienerea recordset-ului mod_LsAdev::RcsVen()"), detail);
        if (!quiet) wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtienerea veniturilor ..."), detail, 0, QString());
        return nullptr;
    }
}

QString GetNumeBancaAdev(int32_t code) {
    // The position is the bank code, so entries must not be moved or removed. Empty entries hold
    // the places of codes 0, 19, 20 and 21, which have no name.
    static const char* const names[] = {"",
                                        "BancPost",
                                        "B.C.R.",
                                        "Raiffeissen",
                                        "MIND",
                                        "Finans Bank",
                                        "Ing Bank",
                                        "Banca Tiriac",
                                        "B.R.D.",
                                        "RBS Romania",
                                        "Unicredit Bank",
                                        "Banca Transilvania",
                                        "Alpha Bank",
                                        "Leumi",
                                        "Romexterra",
                                        "Garanti",
                                        "Millenium",
                                        "SanPaolo",
                                        "CEC Bank",
                                        "",
                                        "",
                                        "",
                                        "Libra Bank",
                                        "First Bank"};
    // The range test covers negative codes and those from 24 up, which would read outside the
    // table.
    return code >= 0 && code < int32_t(std::size(names)) ? QLatin1String(names[code]) : QString();
}

QString BankName(const QString& code) {
    bool ok = false;
    // toInt accepts the text only when the whole of it is a number: " 18 " is code 18, while "18a"
    // and an empty text fail and give "Fara banca", as does code 19 with its empty name.
    const int n = code.trimmed().toInt(&ok);
    const QString name = ok ? GetNumeBancaAdev(n) : QString();
    return name.isEmpty() ? QStringLiteral("Fara banca") : name;
}

}  // namespace corvalt::lists::mod_LsAdev
