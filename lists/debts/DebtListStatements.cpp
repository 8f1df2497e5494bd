/*
 * Turns the choices on the debt-list window into SQL text and opens the record sets of the lists.
 * A statement is glued from a column list, the joined tables with their fixed conditions
 * (`fromWhere`, or the history's own joins), the filter tail of `GetExtraWhereDato` and an ORDER
 * BY picked from the ticked levels; the `GetRcs` functions hand the result to `fetch`. The pieces
 * share the table aliases Ps, Ex, Da, Cd, Bd and Lm, so renaming one touches them all. Unit, month
 * and archive state come from globals, the rest from controls read by name, and building a
 * statement also unticks filters that hold no value.
 */
#include "lists/debts/DebtListStatements.h"

#include <QWidget>

#include "codes/EmployeeAccess.h"
#include "lists/debts/DebtListFrame.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDato {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;
using namespace debtlist;

namespace {

// The person order chosen: 0 by function, 1 by name, 2 by number (0 when none is).
int personOrder() {
    // The first option found set wins, and its index is also the index into the three-entry order
    // tables below.
    const WindowControls w = controls();
    for (int i = 0; i <= 2; ++i)
        if (w.Value(element("x_Ord", i)).toBool()) return i;
    return 0;
}

// The ticked levels decide how fine the order is. Level 0 or 1 needs rows sorted down to the
// person, level 2 alone takes `totalOnly`, and with none of these three the clause stays empty,
// even if level 3 is ticked. Example: levels 1 and 3 ticked with order 1 give `byWorkPlace[1]`;
// without level 3 they give `byPerson[1]`.
QString orderOf(const char* const byPerson[3], const char* const byWorkPlace[3], const char* totalOnly) {
    QString clause;
    if (level(0) || level(1)) {
        const int k = personOrder();
        // A list without a work place order passes a null `byWorkPlace`; it is tested before the
        // indexing, so level 3 then has no effect.
        clause = QLatin1String(byWorkPlace && level(3) ? byWorkPlace[k] : byPerson[k]);
    } else if (level(2)) {
        clause = QLatin1String(totalOnly);
    }
    Host().logDebug(QStringLiteral("strOrd=") + clause);
    return clause;
}

// " AND Ps.Marca<=" the vacant-post threshold; nothing when the unit has none (a
// threshold of 0 would leave every employee out).
QString vacantPosts() {
    // Switches off the work place and vip limits, which `GetExtraWhereDato` adds through its own
    // call. The two calls split the restriction between them, so their options have to be changed
    // together.
    EmployeeAccess::Options only;
    only.workPlaces = false;
    only.vip = false;
    return EmployeeAccess::Restriction(QStringLiteral("Ps"), only);
}

// The tables of the lists joined on unit, month and key; `where` the conditions
// on the employees of the month.
QString fromWhere() {
    // `arg` fills both %1 marks with the same alias, so `joined("Ex")` gives
    // "Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna". The person or code key is
    // added after it at each join.
    const auto t = [](const char* name) { return DBUtils::MonthTable(QLatin1String(name)); };
    const QString on = QStringLiteral(".Cod_Unit=Ps.Cod_Unit AND %1.Anul=Ps.Anul AND %1.Luna=Ps.Luna");
    const auto joined = [&](const char* alias) { return QLatin1String(alias) + on.arg(QLatin1String(alias)); };
    // The inner joins keep only persons with both an Ex and a Da row, one result row per debt.
    // Work place, debt type and beneficiary are left joins, so a debt whose code has no match
    // still appears, with null names. The text " WHERE Ps.Cod_Unit=" is also the mark at which the
    // reduced lists splice in their person table: if its wording or blanks change here, their
    // `replace` finds nothing and the person columns they select have no table.
    return QStringLiteral(" FROM ") + t("Corvalt") + QStringLiteral(" Ps INNER JOIN ") + t("Extensii") +
           QStringLiteral(" Ex ON ") + joined("Ex") + QStringLiteral(" AND Ex.Marca=Ps.Marca INNER JOIN ") +
           t("Datorii") + QStringLiteral(" Da ON ") + joined("Da") + QStringLiteral(" AND Da.Marca=Ps.Marca LEFT JOIN ") +
           t("LocMunca") + QStringLiteral(" Lm ON ") + joined("Lm") +
           QStringLiteral(" AND Lm.Cod_LocM=Ps.Cod_LocM LEFT JOIN ") + t("CodDat") +
           QStringLiteral(" Cd ON Cd.Cod_Unit=Da.Cod_Unit AND Cd.Anul=Da.Anul AND Cd.Luna=Da.Luna AND "
                          "Cd.Cod_Dato=Da.Cod_Dato LEFT JOIN ") +
           t("BenDat") +
           QStringLiteral(" Bd ON Bd.Cod_Unit=Da.Cod_Unit AND Bd.Anul=Da.Anul AND Bd.Luna=Da.Luna AND "
                          "Bd.Cod_Bene=Da.Cod_Bene WHERE Ps.Cod_Unit=") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) +
           QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) + vacantPosts() + QStringLiteral(" AND Ps.InAct=0 ");
}

// These fragments are joined without separators: the person part opens the SELECT and the other
// two begin with a comma, so they can follow any column.
const QString kDebtAmounts = QStringLiteral(",Da.Doc_Dato,Da.Data_Doc,Da.Tot_Dato,Da.Tot_Plat,Da.Rata_Plan,Da.Rata_Plat");
const QString kPersonPart = QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Marca");
const QString kDebtPart = QStringLiteral(",Da.Cod_Dato,Cd.Den_Dato,Da.Tip_Dato,Da.Secv,Da.Cod_Bene");

}  // namespace

// ---- WHERE and ORDER BY ----

QString GetExtraWhereDato() {
    // Conditions are only appended, each with its own leading " AND ", so the tail has to follow
    // an existing WHERE and precede the ORDER BY. The columns use the aliases Ps, Ex and Da, which
    // the calling statement must define. Whether a filter applies is decided by its box or combo;
    // the tick is not read here, only cleared when there is no value.
    const WindowControls w = controls();
    QString s;
    struct CodeFilter {
        const char* box;
        const char* tick;
        const char* column;
    };
    static const CodeFilter first[] = {{"DBtx_Acti", "ck_FiltActi", " AND Ex.Cod_Acti="},
                                       {"DBtx_CoSF", "ck_Filt(0)", " AND Ex.CoSF="},
                                       {"DBtx_LocM", "ck_Filt(1)", " AND Ps.Cod_LocM="}};
    // The parsed number goes into the statement, not the typed text. An empty text, a text without
    // a leading number and a plain 0 all give 0 or less, so they add no condition and clear the
    // tick.
    const auto codeFilter = [&](const CodeFilter& c) {
        const long long n = leadingCode(w.Text(QLatin1String(c.box)));
        if (n > 0)
            s += QLatin1String(c.column) + QString::number(n);
        else
            untick(QLatin1String(c.tick));
    };
    for (const CodeFilter& c : first) codeFilter(c);
    QString code;
    if (comboChoice(QStringLiteral("DBcb_TipContr"), code))
        s += QStringLiteral(" AND Ps.TipContr=") + code;
    else
        untick(QStringLiteral("ck_Filt(3)"));
    // Same rule as the three boxes above, run after the contract type, which puts the employee
    // number condition behind it in the tail.
    codeFilter({"DBtx_Marca", "ck_Filt(2)", " AND Ps.Marca="});
    struct ComboFilter {
        const char* combo;
        const char* tick;
        const char* column;
    };
    static const ComboFilter combos[] = {{"DBcb_SubSectia", "ck_FiltSubSectia", " AND Ex.Cod_SSEc = "},
                                         {"DBcb_TipDat", "ck_FiltTipDat", " AND Da.Cod_dato = "},
                                         {"DBcb_BenDat", "ck_FiltBenDat", " AND Da.Cod_bene = "}};
    // `code` is reused from the contract type; it is read only after `comboChoice` has reported a
    // choice.
    for (const ComboFilter& c : combos) {
        if (comboChoice(QLatin1String(c.combo), code))
            s += QLatin1String(c.column) + code;
        else
            untick(QLatin1String(c.tick));
    }
    // The vacant-post limit is left out because `fromWhere` and `SqlDatoIstoric` already add it
    // through `vacantPosts`.
    EmployeeAccess::Options access;
    access.vacant = false;
    s += EmployeeAccess::Restriction(QStringLiteral("Ps"), access);
    return s;
}

// Ps.Marca follows function or name in the sort, so two employees with the same name or function
// are not mixed and each person's debts stay together.
QString GetOrderDatoPers() {
    static const char* const byPerson[3] = {" ORDER BY Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Ps.Marca,Da.Cod_Dato"};
    static const char* const byWorkPlace[3] = {" ORDER BY ps.cod_locm, Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY ps.cod_locm, Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY ps.cod_locm, Ps.Marca,Da.Cod_Dato"};
    return orderOf(byPerson, byWorkPlace, " ORDER BY Ps.Marca");
}

// The beneficiary leads in each variant, with the work place, when chosen, inside it. This keeps
// one beneficiary's rows in a single run.
QString GetOrderDatoBene() {
    static const char* const byPerson[3] = {" ORDER BY Da.Cod_Bene,Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Da.Cod_Bene,Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Da.Cod_Bene,Ps.Marca,Da.Cod_Dato"};
    static const char* const byWorkPlace[3] = {" ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Marca,Da.Cod_Dato"};
    return orderOf(byPerson, byWorkPlace, " ORDER BY Da.Cod_Bene,Ps.Marca");
}

// Sorted by debt type first and beneficiary last. The null second argument means that a ticked
// work place level is ignored here. `SqlDatoIstoric` appends its month columns to this clause, so
// nothing may be put after the sort columns.
QString GetOrderDatoTipD() {
    static const char* const byPerson[3] = {" ORDER BY Da.Cod_Dato,Ps.Cod_Func,Ps.Marca,Da.Cod_Bene",
                                            " ORDER BY Da.Cod_Dato,Ps.Nume_Pren,Ps.Marca,Da.Cod_Bene",
                                            " ORDER BY Da.Cod_Dato,Ps.Marca,Da.Cod_Bene"};
    return orderOf(byPerson, nullptr, " ORDER BY Da.Cod_Dato,Ps.Marca");
}

// ---- statements and record sets ----

QString SqlDatoPers() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene") + kDebtAmounts + QStringLiteral(",Lm.Den_LocM AS den_locm") +
           fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoPers();
}

// Bank, branch and account come from the beneficiary row, so they are null for a debt whose
// beneficiary code has no match in that month.
QString SqlDatoBene() {
    return kPersonPart + kDebtPart +
           QStringLiteral(",Bd.Den_Bene,Bd.Den_DatB,Bd.Banca,Bd.Filiala,Bd.Cont, Lm.Den_LocM AS den_locm ") +
           kDebtAmounts + fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoBene();
}

// No work place name is selected, in step with `GetOrderDatoTipD`, which has no order by work
// place.
QString SqlDatoTipD() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene,Bd.Den_DatB,Bd.Banca,Bd.Filiala,Bd.Cont") +
           kDebtAmounts + fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoTipD();
}

QString SqlDatoBeneRed() {
    // The person table is spliced in just before the WHERE, on the copy that `fromWhere` returns.
    // It is joined on unit and employee number without a month, and being an inner join it drops
    // employees who have no row there.
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Ind,Ps.Marca,Pn.CNP"
                          ",Ps.SalBaza,Ps.CastigBrut,Da.Cod_Dato,Cd.Den_Dato,Da.Tip_Dato,Da.Secv"
                          ",Da.Cod_Bene,Bd.Den_Bene,Da.Rata_Plat") +
           fromWhere().replace(QStringLiteral(" WHERE Ps.Cod_Unit="),
                               QStringLiteral(" INNER JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca "
                                              "WHERE Ps.Cod_Unit=")) +
           GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoBene();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoBeneRed() {
    return fetch(QStringLiteral("GetRcsDatoBeneRed"), SqlDatoBeneRed());
}

int NrColLsDatoBeneRed(QWidget*) {
    return 10;
}

QString SqlDatoTipDRed() {
    // The archive table is joined on year and month too: an employee archived in several months
    // would otherwise bring one row per month and multiply the debts. The current table is joined
    // on unit and number alone.
    const QString persons = InArh ? QStringLiteral(" INNER JOIN pArhPerson Po ON Po.Cod_Unit=Ps.Cod_Unit AND "
                                                   "Po.Marca=Ps.Marca AND Po.Anul=Ps.Anul AND Po.Luna=Ps.Luna ")
                                  : QStringLiteral(" INNER JOIN pPerson Po ON Po.Cod_Unit=Ps.Cod_Unit AND "
                                                   "Po.Marca=Ps.Marca ");
    // Restanta is worked out by the database as planned minus withheld: 100 planned and 60
    // withheld give 40, while 120 withheld gives -20. If either amount is null, so is the result.
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Ind,Ps.Marca"
                          ", Da.Cod_Dato, Cd.Den_Dato, Da.Tip_Dato, Da.Secv, Da.Cod_Bene"
                          ", Bd.Den_Bene, Bd.Den_DatB, Bd.Banca, Bd.Filiala, Bd.Cont, Da.Doc_Dato, Da.Data_Doc"
                          ", Da.Tot_Dato, Da.Tot_Plat, Da.Rata_Plan, Da.Rata_Plat, Da.Rata_Plan-Da.Rata_Plat AS Restanta"
                          ", Po.CNP AS cnp") +
           fromWhere().replace(QStringLiteral(" WHERE Ps.Cod_Unit="), persons + QStringLiteral("WHERE Ps.Cod_Unit=")) +
           GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoTipD();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipDRed() {
    return fetch(QStringLiteral("GetRcsDatoTipDRed"), SqlDatoTipDRed());
}

// Reads the window passed in, not the one `controls()` finds. The choice has to match the level
// ticked when the rows are drawn.
int NrColLsDatoTipDRed(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 9 : 10;
}

// The range can span many months, so the joins use the "All" sources instead of the tables of one
// month. Year and month are therefore part of each join; without them a debt of one month would
// pair with the person rows of every other.
QString SqlDatoIstoric() {
    const auto all = [](const char* table) { return QStringLiteral("V_CorvaltPrinting_All") + QLatin1String(table); };
    const QString month = QStringLiteral(" AND %1.Anul=Ps.Anul AND %1.Luna=Ps.Luna");
    const QString byDebt = QStringLiteral(" ON %1.Cod_Unit=Da.Cod_Unit AND %1.Anul=Da.Anul AND %1.Luna=Da.Luna AND ");
    // The month as "MM.YYYY", written by the database in a form both engines read.
    const QString period = QStringLiteral(
        "CAST(CASE WHEN Ps.Luna<10 THEN '0' ELSE '' END || CAST(Ps.Luna AS VARCHAR(2)) || '.' || "
        "CAST(Ps.Anul AS VARCHAR(4)) AS VARCHAR(10)) AS perioada");
    // Months come last, so each debt's rows follow one another in time inside the type, person and
    // beneficiary groups.
    QString order = GetOrderDatoTipD();
    // With no level ticked there is no order of the levels: the months alone.
    order = order.isEmpty() ? QStringLiteral(" ORDER BY ps.anul, ps.luna") : order + QStringLiteral(", ps.anul, ps.luna ");
    // Months compare as year * 12 + month, which makes neighbours differ by 1 across a year end:
    // December 2023 is 24288, January 2024 is 24289. `pickedMonth` must count the same way. Both
    // ends are included, and a first month later than the last gives no rows. Debts with nothing
    // withheld in a month are left out by Rata_Plat<>0.
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Marca"
                          ", Da.Cod_Dato, Cd.Den_Dato, Da.Tip_Dato, Da.Secv, Da.Cod_Bene"
                          ", Bd.Den_Bene, Bd.Den_DatB , Da.Rata_Plat AS retinut, ") +
           period + QStringLiteral(", Ps.Anul AS anul, Ps.Luna AS luna FROM ") + all("pCorvalt") +
           QStringLiteral(" Ps INNER JOIN ") + all("pExtensii") + QStringLiteral(" Ex ON Ex.Cod_Unit=Ps.Cod_Unit") +
           month.arg(QStringLiteral("Ex")) + QStringLiteral(" AND Ex.Marca=Ps.Marca INNER JOIN ") + all("pDatorii") +
           QStringLiteral(" Da ON Da.Cod_Unit=Ps.Cod_Unit") + month.arg(QStringLiteral("Da")) +
           QStringLiteral(" AND Da.Marca=Ps.Marca LEFT JOIN ") + all("pCodDat") + QStringLiteral(" Cd") +
           byDebt.arg(QStringLiteral("Cd")) + QStringLiteral("Cd.Cod_Dato=Da.Cod_Dato LEFT JOIN ") + all("pBenDat") +
           QStringLiteral(" Bd") + byDebt.arg(QStringLiteral("Bd")) +
           QStringLiteral("Bd.Cod_Bene=Da.Cod_Bene WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Anul *12+ps.luna <= ") + QString::number(pickedMonth("m_PanaLa")) +
           QStringLiteral(" AND Ps.Anul *12+ps.luna >= ") + QString::number(pickedMonth("m_DeLa")) + vacantPosts() +
           QStringLiteral(" AND Ps.InAct=0 and Da.Rata_Plat<>0 ") + GetExtraWhereDato() + order;
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoIstoric() {
    return fetch(QStringLiteral("GetRcsDatoIstoric"), SqlDatoIstoric());
}

int NrColLsDatoIstoric(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 7 : 5;
}

// Keeps any difference, in both directions: 100 planned with 0 or 120 withheld stays, 100 with 100
// drops out. A null amount on either side also drops the row, since the comparison is then not
// true.
QString SqlDatoRestant() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene") + kDebtAmounts + fromWhere() +
           QStringLiteral(" AND Da.Rata_Plat<>Da.Rata_Plan ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoTipD();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoRestant() {
    return fetch(QStringLiteral("GetRcsDatoRestant"), SqlDatoRestant());
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoPers() {
    return fetch(QStringLiteral("GetRcsDatoPers"), SqlDatoPers());
}
std::shared_ptr<stravon::DBRecordset> GetRcsDatoBene() {
    return fetch(QStringLiteral("GetRcsDatoBene"), SqlDatoBene());
}
std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipD() {
    return fetch(QStringLiteral("GetRcsDatoTipD"), SqlDatoTipD());
}

int NrColLsDatoBene(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 17 : 10;
}
// Both lists share one column layout, so a change to the count for beneficiaries applies here as
// well.
int NrColLsDatoTipD(QWidget* w) {
    return NrColLsDatoBene(w);
}
}  // namespace corvalt::lists::modLsDato
