/*
 * Turns the choices in the personnel-list window into a list run. SelLsPers finds the window,
 * keeps it in frmLsPers and calls the list that kPersLists gives for the chosen type and sub-type.
 * PersTemplate supplies statement texts whose placeholders modLsAdi::FillTemplate fills, calling
 * back here for GetExtraWherePers and GetOrderPersBy. These two read the controls through
 * frmLsPers, so they work only while that pointer is set; SelLsPers clears it and rcsLsPers when
 * it ends.
 */
#include "lists/personnel/modLsPers.h"

#include <QDate>
#include <optional>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/ListClauses.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsPers {

// A QPointer turns null by itself when the window is destroyed, which persWindow then reports as
// an error instead of using a dangling pointer.
QPointer<QWidget> frmLsPers;
std::shared_ptr<stravon::DBRecordset> rcsLsPers;

namespace {

// ---- the window's controls

QWidget* persWindow() {
    // Every control read goes through this check, so calling the clause builders outside a run
    // throws.
    if (!frmLsPers)
        throw corvalt::Error(91, QStringLiteral("modLsPers"), QStringLiteral("Fereastra listei lipseste"));
    return frmLsPers.data();
}

// Throws for a missing control or one of another type. During a run started by SelLsPers, an error
// not caught earlier ends in its log.
template <class T>
T* persControl(const QString& name) {
    T* c = persWindow()->findChild<T*>(name);
    if (!c) throw corvalt::Error(WindowControls::kNoControl, QStringLiteral("modLsPers"), QStringLiteral("Control not found: ") + name);
    return c;
}

QString persElement(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

bool ticked(const QString& name) {
    return persControl<fernholt::DBCheckBox>(name)->Value() == 1;
}

// Clears a switch whose filter has no usable value, so the window shows what the list was really
// narrowed by.
void untick(const QString& name) {
    persControl<fernholt::DBCheckBox>(name)->setValue(0);
}

// A combo's chosen code as a whole number, or nothing.
std::optional<int32_t> codeOf(const QString& combo) {
    // Text around the number is trimmed, so " 7 " gives 7, while "7a", "2.5" and an empty choice
    // give nothing. Callers put the parsed number into the statement, not the combo's text.
    const Value id = persControl<fernholt::DBComboBox>(combo)->ID();
    if (id.isNull() || id.isEmpty()) return std::nullopt;
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    const QString t = id.toText().trimmed();
    if (!whole.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

// -1 stands for no usable choice. No row of kPersLists has that type, so SelLsPers answers with
// its general message.
int listType() {
    return codeOf(persElement("DBcb_TipLista", 0)).value_or(-1);
}

// -1 here fails the range test in SelLsPers, and the switches in GetExtraWherePers add no
// condition for it.
int subType() {
    return codeOf(persElement("DBcb_TipLista", 1)).value_or(-1);
}

// A date box's date as 'yyyy-mm-dd', or "" when the box holds none: only a date
// that exists reaches the statement.
QString isoDate(const QString& box) {
    // The parse rejects days that do not exist: 2001/02/30 gives "", and dateRange then treats the
    // bound as not given.
    const QString ymd = persControl<zenthor::TextDate>(box)->CDateYMD();
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyy/MM/dd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// One date range: both bounds, one of them, or none (the switch unticked).
void dateRange(QString& s, int filter, const char* boxes, const char* column) {
    // Both bounds are inclusive. With only the first box filled with 1 May 1990, filter 0 adds "
    // AND Pn.DataNast>='1990-05-01'". If the first date is after the second, both conditions are
    // still added and no person meets them. A ticked switch with no valid date is unticked.
    const QString tick = persElement("ck_Filt", filter);
    if (!ticked(tick)) return;
    const QString from = isoDate(persElement(boxes, 0));
    const QString to = isoDate(persElement(boxes, 1));
    const QString c = QLatin1String(column);
    if (!from.isEmpty()) s += QStringLiteral(" AND ") + c + QStringLiteral(">='") + from + QLatin1Char('\'');
    if (!to.isEmpty()) s += QStringLiteral(" AND ") + c + QStringLiteral("<='") + to + QLatin1Char('\'');
    if (from.isEmpty() && to.isEmpty()) untick(tick);
}

// The condition brings its own AND, column and equals sign, and the code is appended: code 5 for
// the function gives " AND T.cod_func=5". Persons without a pay row in the month have a null
// there, so such a filter drops them.
void typeFilter(QString& s, int filter, const char* combo, const char* condition) {
    const QString tick = persElement("ck_Filt", filter);
    if (!ticked(tick)) return;
    if (const auto code = codeOf(QLatin1String(combo)))
        s += QLatin1String(condition) + QString::number(*code);
    else
        untick(tick);
}

// The studies lists by the sub-type.
void LsPersStudiiSub() {
    if (subType() == 1)
        LsPersStudiiEfect();
    else
        LsPersStudii();
}

void LsPersPersInSub() {
    LsPersPersIn(subType(), QString());
}

// The lists the window offers and the sub-types of each; the lists of the other
// personnel issues answer with their message until they are built.
struct PersList {
    // Must be unique in the table, because SelLsPers stops at the first row that matches.
    int type;
    int subTypes;  // 0 .. subTypes - 1 are offered
    // Shown when the sub-type is out of range or the row has no list function.
    const char* refusal;
    void (*list)();
};
// The function pointer takes no arguments, so lists that need the sub-type are wrapped: types 4
// and 9 in captureless lambdas, type 10 in LsPersPersInSub. A new type needs a row here; if its
// list uses PersTemplate, it needs a case there too.
const PersList kPersLists[] = {
    {0, 1, "Neimplementat in SelLsPers/Nume-CNP", LsPersNumeCNP},
    {1, 1, "Neimplementat in SelLsPers/Data Nasterii", LsPersDataNast},
    {2, 1, "Neimplementat in SelLsPers/Act Identitate", LsPersActeId},
    {3, 1, "Neimplementat in SelLsPers/Adrese", LsPersAdrese},
    {4, 3, "Neimplementat in SelLsPers/Persoane in Unitate", [] { LsPersInUnitate(int16_t(subType())); }},
    {5, 2, "Neimplementat in SelLsPers/MeseSpec", LsPersMeseSpec},
    {6, 2, "Neimplementat in SelLsPers/Studii", LsPersStudiiSub},
    {7, 1, "Neimplementat in SelLsPers/CartiMunca", LsPersCartiMunca},
    {8, 3, "Neimplementat in SelLsPers/Banca", LsPersBanca},
    {9, 2, "Neimplementat in SelLsPers/Perioada", [] { LsPersTipPerio(int16_t(subType())); }},
    {10, 3, "Neimplementat in SelLsPers/PersIn", LsPersPersInSub},
    {11, 1, "Neimplementat in SelLsPers", LsPersLocMFunc},
};

// ---- the templates

// The month's pay rows under the alias t; `more` adds columns to it.
QString payRows(const char* more = "") {
    // The month is tested inside the subquery, not in the outer WHERE, so persons without a pay
    // row in that month stay in the result with t.Marca null. The subquery must keep InAct,
    // TipAnga, TipContr, Cod_LocM and cod_func, since the filters and the order refer to them
    // through t. Text passed in `more` must start with a comma.
    return QStringLiteral(" FROM pPerson AS Pn LEFT JOIN (SELECT Ps.Cod_Unit,Ps.Marca,Ps.InAct,TipAnga,TipContr,"
                          "Cod_LocM,cod_func") +
           QLatin1String(more) +
           QStringLiteral(" FROM p$Arh$Corvalt AS Ps WHERE Ps.Cod_Unit=$cCod_Unit AND Ps.Anul=$Anul AND "
                          "Ps.Luna=$Luna) t ON Pn.Cod_Unit=t.Cod_Unit AND Pn.Marca=t.Marca "
                          "WHERE Pn.Cod_Unit=$cCod_Unit $GetExtraWhere $GetOrderPersBy");
}

}  // namespace

// Types 0 and 4 share one statement. Types 6 and 10 have no case and get an empty string, like an
// unknown type. PsMarca comes from the pay row, so in the statements that left join it, null marks
// a person not in pay that month.
QString PersTemplate(int type) {
    switch (type) {
        case 0:
        case 4:
            // The two extra columns exist only in this statement's subquery; COALESCE gives 0 for
            // persons without a pay row.
            return QStringLiteral("SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) || ' ' || "
                                  "LTRIM(COALESCE(Pn.Anterior,'')) AS Nu_Pre,Pn.CNP,t.Marca AS PsMarca,Pn.DataUnit,"
                                  "Pn.DataPlec,COALESCE(t.A_vec,0) AS a_vec,COALESCE(t.L_vec,0) AS l_vec") +
                   payRows(",A_vec,L_vec");
        case 1:
            return QStringLiteral("SELECT Pn.Marca,Pn.Nume,Pn.Prenume,Pn.CNP,Pn.DataNast,Pn.LN_Tara,Pn.LN_Judet,"
                                  "Pn.LN_Loc,Pn.LN_Sat,t.Marca AS PsMarca") +
                   payRows();
        case 2:
            return QStringLiteral("SELECT Pn.Marca,Pn.Nume,Pn.Prenume,Pn.CNP,Pn.AI_Tip,Pn.AI_Ser,Pn.AI_Nr,Pn.AI_DatEl,"
                                  "Pn.AI_Elib,Pn.AI_DatEx,t.Marca AS PsMarca") +
                   payRows();
        case 3:
            return QStringLiteral("SELECT Pn.Marca,Pn.Nume,Pn.Prenume,Pn.CNP,Pn.Adr_Jud,Pn.Adr_Loc,Pn.Adr_Sat,Pn.Adr_Sec,"
                                  "Pn.Adr_Str,Pn.Adr_CP,Pn.Adr_Nr,Pn.Adr_Bloc,Pn.Adr_Sc,Pn.Adr_Et,Pn.Adr_Ap,Pn.Adr_Tel,"
                                  "t.Marca AS PsMarca") +
                   payRows();
        case 7:
            return QStringLiteral("SELECT Pn.Marca,Pn.CNP,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) AS "
                                  "Nu_Pre,Pn.CMNr,Pn.CMSer,t.Marca AS PsMarca") +
                   payRows();
        case 5:
            // The month tests on Me and Sp stand in the WHERE, so a person is listed only with a
            // trade row and a first specialisation row of the month. Those on Sp2 stand in its ON
            // clause, which keeps the second specialisation optional: with Cod_Spec2 at 0 the
            // person stays and Den_Spec2 is null.
            return QStringLiteral(
                "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) AS Nu_Pre,Me.Den_Mese,"
                "Sp.Den_Spec,Sp2.Den_Spec AS Den_Spec2,Pn.Competente1,Pn.Competente2,Pn.Competente3,Pn.Competente4,"
                "t.Marca AS PsMarca FROM pPerson AS Pn LEFT JOIN p$Arh$Meserii AS Me ON Pn.Cod_Unit=Me.Cod_Unit AND "
                "Pn.Cod_Mese=Me.Cod_Mese LEFT JOIN p$Arh$Specializari AS Sp ON Pn.Cod_Unit=Sp.Cod_Unit AND "
                "Pn.Cod_Spec=Sp.Cod_Spec LEFT JOIN p$Arh$Specializari AS Sp2 ON Pn.Cod_Unit=Sp2.Cod_Unit AND "
                "Pn.Cod_Spec2=Sp2.Cod_Spec AND Sp2.Anul=$Anul AND Sp2.Luna=$Luna AND Pn.Cod_Spec2<>0 "
                "LEFT JOIN (SELECT Ps.Cod_Unit,Ps.Marca,Ps.InAct,TipAnga,TipContr,Cod_LocM,cod_func FROM "
                "p$Arh$Corvalt AS Ps WHERE Ps.Cod_Unit=$cCod_Unit AND Ps.Anul=$Anul AND Ps.Luna=$Luna) t ON "
                "Pn.Cod_Unit=t.Cod_Unit AND Pn.Marca=t.Marca WHERE Pn.Cod_Unit=$cCod_Unit $GetExtraWhere AND "
                "Me.Anul=$Anul AND Me.Luna=$Luna AND Sp.Anul=$Anul AND Sp.Luna=$Luna $GetOrderPersBy");
        case 8:
            return QStringLiteral("SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) AS Nu_Pre,"
                                  "Pn.CodBanca,Pn.ContPers,Pn.CNP,t.Marca AS PsMarca") +
                   payRows();
        case 9:
            return QStringLiteral("SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) AS Nu_Pre,"
                                  "Pn.TipPerAnga,t.Marca AS PsMarca") +
                   payRows();
        case 11:
            // The inner join lists only persons with a pay row in the month. The work place and
            // function tables are matched on the pay row's year and month as well as the code, as
            // a code has a row per month; a code with no row shows as ''. There is no alias t
            // here, which is why the filters and the order switch aliases for type 11.
            return QStringLiteral(
                "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) AS Nume,LTRIM(RTRIM(Pn.Prenume)) AS Prenume,Pn.CNP,"
                "Ps.Marca AS PsMarca,COALESCE(f.Den_Func,'') AS Functia,COALESCE(l.Den_LocM,'') AS LocMunca"
                " FROM pPerson AS Pn INNER JOIN p$Arh$Corvalt AS Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca"
                " LEFT OUTER JOIN p$Arh$LocMunca AS l ON l.Cod_Unit=Ps.Cod_Unit AND Ps.Anul=l.Anul AND Ps.Luna=l.Luna"
                " AND Ps.Cod_LocM=l.Cod_LocM"
                " LEFT OUTER JOIN p$Arh$Functii AS f ON f.Cod_Unit=Ps.Cod_Unit AND Ps.Anul=f.Anul AND Ps.Luna=f.Luna"
                " AND Ps.Cod_Func=f.Cod_Func"
                " WHERE Pn.Cod_Unit=$cCod_Unit $GetExtraWhere AND Ps.Cod_Unit=$cCod_Unit AND Ps.Anul=$Anul AND "
                "Ps.Luna=$Luna $GetOrderPersBy");
        default:
            return QString();
    }
}

// Drops the rows and the page rows the signature footer goes by, so nothing of the failed list
// remains for a later page event, then logs the error and ends the busy state. It shows no message
// itself.
void PersListFailed(const corvalt::Error& e, const QString& context) {
    rcsLsPers.reset();
    LsPageRows.reset();
    Host().logError(
        QString::number(e.number()) + QStringLiteral(" [") + e.source() + QStringLiteral("] ") + e.description(), context);
    wfZorvexInterface::SetBusy(false);
}

// Accepts a date value or ISO text and gives dd/mm/yyyy. Only the first ten characters of a text
// are parsed, so "1980-03-07 00:00:00" becomes "07/03/1980". Null or empty gives "", and text that
// is no ISO date comes back unchanged.
QString PersDate(stravon::DBRecordset& rs, const QString& field) {
    const Value v = rs.Fields()->Item(field)->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    corvalt::Date d;
    if (v.isDate())
        d = v.toDate();
    else if (!corvalt::Date::fromIso(v.toText().trimmed().left(10), d))
        return v.toText();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// The result continues an existing WHERE, so each condition starts with AND and no filter at all
// gives "". Besides building text the call changes the window: ticked filters without a usable
// value are unticked, and an unused status combo is reset.
QString GetExtraWherePers() {
    QString s;
    const int type = listType();
    // 1. In pay or left.
    auto* statusTick = persControl<fernholt::DBCheckBox>(QStringLiteral("ck_FiltTipPers"));
    auto* status = persControl<fernholt::DBComboBox>(QStringLiteral("DBcb_FiltTipPers"));
    // isHidden tells whether the box itself was hidden, so a status filter the list type does not
    // offer is ignored even if still ticked.
    if (!statusTick->isHidden() && statusTick->Value() == 1) {
        const auto code = codeOf(QStringLiteral("DBcb_FiltTipPers"));
        // Code 0 keeps persons with a pay row and InAct 0. Code 1 keeps the rest: no pay row in
        // the month, or InAct above 0. An empty or other code adds no condition.
        if (code == 0) s += QStringLiteral(" AND t.Marca IS NOT NULL AND t.InAct=0 ");
        if (code == 1) s += QStringLiteral(" AND (t.Marca IS NULL OR (t.Marca IS NOT NULL AND t.InAct>0)) ");
    } else {
        status->setID(Value(int32_t(-1)));
    }
    // 2 to 4. The date ranges.
    dateRange(s, 0, "txDt_interv_DN", "Pn.DataNast");
    dateRange(s, 1, "txDt_interv_DA", "Pn.DataUnit");
    dateRange(s, 2, "txDt_interv_DP", "Pn.DataPlec");
    // 5, 6. Employee and contract type.
    typeFilter(s, 3, "DBcb_TipAnga", " AND T.TipAnga=");
    typeFilter(s, 4, "DBcb_TipContr", " AND T.TipContr=");
    // 7. Work places: whole numbers only, the first above 0.
    const QString locmTick = persElement("ck_Filt", 6);
    if (ticked(locmTick)) {
        // With operator 0 and a CodeList result of 12,15 this adds " AND t.Cod_LocM in ( 12,15 )
        // "; operator 1 gives the "not in" form. The first entry must be above 0, the list not
        // empty and the operator known, or the switch is unticked. Persons with no pay row have a
        // null work place, and SQL drops them in both forms.
        const QString text = persControl<fernholt::DBTextBox>(QStringLiteral("DBtx_LocM"))->Text();
        const QString codes = modLsStPl::CodeList(text);
        const auto op = codeOf(QStringLiteral("cb_OpLM"));
        if (modGenerals::Val(text.section(QLatin1Char(','), 0, 0)) > 0 && !codes.isEmpty() && (op == 0 || op == 1))
            s += op == 0 ? QStringLiteral(" AND t.Cod_LocM in ( ") + codes + QStringLiteral(" ) ")
                         : QStringLiteral(" AND t.Cod_LocM not in( ") + codes + QStringLiteral(" ) ");
        else
            untick(locmTick);
    }
    // 8. Function.
    typeFilter(s, 5, "DBcb_Functia", " AND T.cod_func=");
    // 9. Bank accounts.
    if (type == 8) {
        // Sub-type 0 wants both a bank code and an account, 1 an account without a bank code, 2 a
        // bank code without an account.
        switch (subType()) {
            case 0:
                s += QStringLiteral(" AND (Pn.CodBanca<>0 And RTrim(Pn.ContPers)<>'')");
                break;
            case 1:
                s += QStringLiteral(" AND (Pn.CodBanca= 0 And RTrim(Pn.ContPers)<>'')");
                break;
            case 2:
                s += QStringLiteral(" AND (Pn.CodBanca<>0 And RTrim(Pn.ContPers)= '')");
                break;
            default:
                break;
        }
    }
    // 10. Contract period.
    if (type == 9) {
        if (subType() == 0) s += QStringLiteral("AND TipPerAnga=0 ");
        if (subType() == 1) s += QStringLiteral("AND TipPerAnga=1 ");
    }
    // 11. The aliases of the two lists that join the pay row directly.
    if (type == 10 || type == 11) {
        // This must come after the steps that add these columns, as it rewrites finished text.
        // QString::replace is case-sensitive, so the spelling must match the conditions above
        // exactly, including t. for the work place and T. for the others. For type 11 " AND
        // T.TipAnga=2" becomes " AND Ps.TipAnga=2".
        s.replace(QStringLiteral("t.Cod_LocM"), QStringLiteral("l.Cod_LocM"));
        s.replace(QStringLiteral("T.cod_func"), type == 10 ? QStringLiteral("Ps.cod_func") : QStringLiteral("f.cod_func"));
        s.replace(QStringLiteral("T.TipAnga"), QStringLiteral("Ps.TipAnga"));
        s.replace(QStringLiteral("T.TipContr"), QStringLiteral("Ps.TipContr"));
    }
    return s;
}

// Begins with a space and ends the statement. Outside the work place order, every order that can
// have ties ends with Pn.Marca too, so equal names or dates keep a settled sequence.
QString GetOrderPersBy() {
    // Order 0, by name, also stands when no option is chosen. The loop asks for all seven options,
    // so each must exist in the window; a hidden one is still found.
    int order = 0;
    for (int i = 0; i <= 6; ++i)
        if (persControl<QRadioButton>(persElement("x_Ord", i))->isChecked()) order = i;
    switch (order) {
        case 1:
            return QStringLiteral(" ORDER BY Pn.Marca");
        case 2:
            return QStringLiteral(" ORDER BY Pn.CNP,Pn.Marca");
        case 3: {
            // The pay row is named ps in the statements of types 10 and 11 and t in the others, so
            // the wrong alias would make the statement fail.
            const int type = listType();
            return type == 10 || type == 11 ? QStringLiteral(" ORDER by ps.Cod_LocM,pn.Marca ")
                                            : QStringLiteral(" ORDER by t.Cod_LocM,pn.Marca ");
        }
        case 4:
            return QStringLiteral(" ORDER BY pn.DataUnit,Pn.Nume,Pn.Prenume,Pn.Marca");
        case 5:
            return QStringLiteral(" ORDER BY pn.DataPlec,Pn.Nume,Pn.Prenume,Pn.Marca");
        case 6:
            return QStringLiteral(" ORDER BY pn.CodBanca,Pn.Nume,Pn.Prenume,Pn.Marca");
        default:
            return QStringLiteral(" ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca");
    }
}

// The entry point of a run: it takes no arguments and reads the type and sub-type from the window.
void SelLsPers() {
    frmLsPers = modApp::WindowInstance(QLatin1String(lists::kPersWindowName));
    // The destructor runs on every way out, the early return and a caught error included, so
    // neither the rows nor the window pointer outlives the run.
    struct Release {
        ~Release() {
            rcsLsPers.reset();
            frmLsPers = nullptr;
        }
    } release;
    try {
        modLsUtils::EnableGridCommands(persControl<corvalt::print::TabulorGrid>(QStringLiteral("xSgr_Lst1")), false);
        const int type = listType();
        const int sub = subType();
        for (const PersList& l : kPersLists) {
            if (l.type != type) continue;
            // The sub-type must lie below the row's count: type 4 offers 3, so 2 runs
            // LsPersInUnitate(2), while 3 or no choice (-1) shows the refusal. Types with a single
            // sub-type still need 0 to be chosen.
            if (sub >= 0 && sub < l.subTypes && l.list) {
                l.list();
            } else {
                wfCommon::MsgBoxEx(QLatin1String(l.refusal), QString(), 0, QString(), 0);
            }
            return;
        }
        // Reached only when no row has the chosen type, since a matching row returns above.
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsPers"), QString(), 0, QString(), 0);
    } catch (const corvalt::Error& e) {
        // The error goes to the log only; no message is shown from here.
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsPers::SelLsPers"));
    }
}

}  // namespace corvalt::lists::modLsPers
