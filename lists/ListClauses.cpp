/*
 * Turns the choices made on a payroll list window, with the user's access limits, into the WHERE
 * tail and ORDER BY text of a list statement. Values are first copied from the window and the
 * session into plain structs, and the Compose functions then build the text from these alone.
 * While composing, the switch names of filters found empty are gathered, and the Get functions
 * clear those switches on the window afterwards. Typed lists and combo codes are reduced to
 * numbers before they enter the text; the account name is the one quoted string.
 */
#include "lists/ListClauses.h"

#include <QRegularExpression>

#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;

namespace ctl = lists::ctl;

// The filter switches, by the names the window gives them.
const QString kFiltCoSF = lists::ElementOf(ctl::ck_Filt, 0);
const QString kFiltLocM = lists::ElementOf(ctl::ck_Filt, 1);
const QString kFiltTipAnga = lists::ElementOf(ctl::ck_Filt, 2);
const QString kFiltTipContr = lists::ElementOf(ctl::ck_Filt, 3);
const QString kFiltMarca = QLatin1String(ctl::ck_FiltMarca.name);
const QString kFiltSubSectia = QLatin1String(ctl::ck_FiltSubSectia.name);
const QString kFiltFunctia = QLatin1String(ctl::ck_FiltFunctia.name);
const QString kFiltBanca = QLatin1String(ctl::ck_FiltBanca.name);

// A number as the statement writes it: plain digits, "." for decimals.
QString number(double v) {
    return modGenerals::TrimStr(Value(v)).toText();
}

double leading(const QString& text) {
    return modGenerals::Val(text);
}

bool isNone(const Value& id) {
    // A -1 is a value here, not "nothing chosen"; only isAll takes it as no filter. The type
    // combos go by this test, the sub-section, function and bank by isAll.
    return id.isNull() || id.isEmpty();
}

bool isAll(const Value& id) {
    return isNone(id) || (id.isNumeric() && id.toDouble() == -1);
}

// 0 or 1 for the operators "=" and "<>", -1 for anything else.
int op(const Value& id) {
    // Tested before any conversion, so that an operator nobody chose is not taken for 0, which
    // means "in the list".
    if (isNone(id)) return -1;
    const double v = id.isNumeric() ? id.toDouble() : modGenerals::Val(id.toText());
    return v == 0 ? 0 : v == 1 ? 1 : -1;
}

// A combo's code in the statement; a code that is no number raises 13 rather than
// reaching the SQL text.
QString code(const Value& id) {
    return modGenerals::TrimStr(id).toText();
}

// A caller that wants only the text may pass a null list.
void clear(QStringList* cleared, const QString& name) {
    if (cleared) cleared->append(name);
}

// A combo's condition, or its switch cleared when nothing is chosen.
void typeCondition(QString& s, const Value& id, const char* condition, const QString& tick, QStringList* cleared) {
    if (isNone(id))
        clear(cleared, tick);
    else
        s += QLatin1String(condition) + code(id);
}

}  // namespace

QString CodeList(const QString& text) {
    // Built once and kept for later calls. It admits digits with an optional minus sign, so "+5"
    // and "1.5" are dropped.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    QStringList numbers;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString p = piece.trimmed();
        if (!whole.match(p).hasMatch()) continue;
        bool ok = false;
        // The pattern sets no limit on length, so a number too long for 64 bits fails here and is
        // left out. Writing the parsed number back also drops leading zeros: "3, x, 007" gives
        // "3,7". Repeated codes stay.
        const qlonglong n = p.toLongLong(&ok);
        if (ok) numbers << QString::number(n);
    }
    return numbers.join(QLatin1Char(','));
}

// Each condition starts with " AND ", so the statement must already have a WHERE condition before
// this text; with no filter and no limit the result is empty. Conditions follow from the values,
// not from the switches, except for the bank.
QString ComposeExtraWhere(const ClauseInputs& in, const AccessInputs& access, QStringList* cleared) {
    QString s;
    // Activity: a text that sorts from "0" on (it begins with a digit or a letter).
    if (in.acti >= QLatin1String("0")) s += QStringLiteral(" AND Ex.Cod_Acti=") + number(leading(in.acti));
    // Payment commissions, in or not in the list.
    if (!in.cosf.isEmpty()) {
        const int o = op(in.cosfOp);
        const QString list = CodeList(in.cosf);
        // A text such as "abc" is not empty but holds no code, and would give "in (  )", which is
        // not valid SQL; the filter counts as empty instead. "3, 7" with operator 1 gives " AND
        // Ex.CoSF not in( 3,7 ) ".
        if (o >= 0 && list.isEmpty())
            clear(cleared, kFiltCoSF);
        else if (o == 0)
            s += QStringLiteral(" AND Ex.CoSF in ( ") + list + QStringLiteral(" ) ");
        else if (o == 1)
            s += QStringLiteral(" AND Ex.CoSF not in( ") + list + QStringLiteral(" ) ");
    } else {
        clear(cleared, kFiltCoSF);
    }
    // Work places: a list that begins with 0 filters nothing.
    const QString locm = CodeList(in.locm);
    // Both tests are needed: "0,5" has codes but begins with 0, while "1.5" begins above 0 but
    // leaves no whole code, and an empty list must not reach the IN.
    if (leading(in.locm) > 0 && !locm.isEmpty()) {
        const int o = op(in.locmOp);
        if (o == 0)
            s += QStringLiteral(" AND Ps.Cod_LocM in ( ") + locm + QStringLiteral(" ) ");
        else if (o == 1)
            s += QStringLiteral(" AND Ps.Cod_LocM not in( ") + locm + QStringLiteral(" ) ");
    } else {
        clear(cleared, kFiltLocM);
    }
    typeCondition(s, in.tipAnga, " AND Ps.TipAnga=", kFiltTipAnga, cleared);
    typeCondition(s, in.tipContr, " AND Ps.TipContr=", kFiltTipContr, cleared);
    const QString marca = CodeList(in.marca);
    // The same two tests as for the work places, but without an operator: the list always means
    // "in".
    if (leading(in.marca) > 0 && !marca.isEmpty())
        s += QStringLiteral(" AND Ps.Marca in (") + marca + QLatin1Char(')');
    else
        clear(cleared, kFiltMarca);
    if (!isAll(in.subSectia))
        s += QStringLiteral(" AND Ex.Cod_SSEc = ") + code(in.subSectia);
    else
        clear(cleared, kFiltSubSectia);
    if (!isAll(in.functia))
        s += QStringLiteral(" AND ps.Cod_Func = ") + code(in.functia);
    else
        clear(cleared, kFiltFunctia);
    // The one filter that also asks for its switch: a chosen bank adds nothing unless the switch
    // holds a numeric 1. Ticked with "all" chosen, it is reported for clearing like the others.
    const bool bankTicked = !isNone(in.filtBanca) && in.filtBanca.isNumeric() && in.filtBanca.toDouble() == 1;
    if (bankTicked && !isAll(in.banca))
        s += QStringLiteral(" AND pn.codbanca = ") + code(in.banca);
    else
        clear(cleared, kFiltBanca);
    // The access limits are added whatever the filters gave, so emptying the filters does not lift
    // them.
    return s + AccessWhere(access);
}

// For unit 1, year 2020, month 5 and account "u1", the work place limit reads pLMAcces, or
// pArhLMAcces when archived, with "Cod_Unit=1 AND Anul=2020 AND Luna=5 AND CUser='u1'". A user
// with no rows there for that month gets no employees, as IN over an empty set matches nothing.
QString AccessWhere(const AccessInputs& access) {
    QString s;
    if (access.hideVip) s += QStringLiteral(" AND Ps.VIP=0");
    if (access.limitWorkPlaces)
        s += QStringLiteral(" AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM p") +
             (access.archived ? QStringLiteral("Arh") : QString()) + QStringLiteral("LMAcces WHERE Cod_Unit=") +
             QString::number(access.unit) + QStringLiteral(" AND Anul=") + QString::number(access.year) +
             QStringLiteral(" AND Luna=") + QString::number(access.month) + QStringLiteral(" AND CUser='") +
             DBUtils::QuoteSql(access.account) + QStringLiteral("')");
    return s;
}

// The commission key goes before the work place key, so the rows of one commission come together
// and, within it, those of one work place. Without the person level the order option is not looked
// at.
QString ComposeOrderBy(const OrderInputs& in) {
    const bool workPlace = in.levels[1];
    const bool commission = in.levels[2];
    if (!in.levels[0]) {
        if (workPlace && commission) return QStringLiteral(" ORDER BY Ex.CoSF,Ps.Cod_LocM");
        if (workPlace) return QStringLiteral(" ORDER BY Ps.Cod_LocM");
        if (commission) return QStringLiteral(" ORDER BY Ex.CoSF");
        return QStringLiteral(" ORDER BY Ps.Marca");
    }
    // By option: neither level, work place only, commission only, both.
    static const char* const kOrders[11][4] = {
        {" ORDER BY Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren",
         " ORDER BY Ex.CoSF,Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {" ORDER BY Ps.Nume_Pren", " ORDER BY Ps.Cod_LocM,Ps.Nume_Pren", " ORDER BY Ex.CoSF,Ps.Nume_Pren",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Nume_Pren"},
        {" ORDER BY Ps.Marca", " ORDER BY Ps.Cod_LocM,Ps.Marca", " ORDER BY Ex.CoSF,Ps.Marca",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca"},
        {" ORDER BY Pn.CNP", " ORDER BY Ps.Cod_LocM,Pn.CNP", " ORDER BY Ex.CoSF,Pn.CNP",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM,Pn.CNP"},
        {" ORDER BY LM.Den_LocM,Ps.Nume_Pren", " ORDER BY LM.Den_LocM,Ps.Nume_Pren",
         " ORDER BY Ex.CoSF,LM.Den_LocM, Ps.Nume_Pren", " ORDER BY Ex.CoSF,LM.Den_LocM, Ps.Nume_Pren"},
        {" ORDER BY LM.Cod_LocM", " ORDER BY Ps.Cod_LocM", " ORDER BY Ex.CoSF, Ps.Cod_LocM",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM"},
        {"", "", "", ""},
        {" ORDER BY LM.Den_LocM, Fu.Den_Func, Ps.Marca", " ORDER BY LM.Den_LocM, Fu.Den_Func, Ps.Marca",
         " ORDER BY Ex.CoSF, LM.Den_LocM, Fu.Den_Func, Ps.Marca", " ORDER BY Ex.CoSF, LM.Den_LocM, Fu.Den_Func, Ps.Marca"},
        {" ORDER BY LM.Cod_LocM, Ps.Cod_Func, Ps.Marca", " ORDER BY LM.Cod_LocM, Ps.Cod_Func, Ps.Marca",
         " ORDER BY Ex.CoSF, LM.Cod_LocM, Ps.Cod_Func, Ps.Marca", " ORDER BY Ex.CoSF, LM.Cod_LocM, Ps.Cod_Func, Ps.Marca"},
        {" ORDER BY LM.Den_LocM, Fu.Den_Func, Ps.Nume_Pren", " ORDER BY LM.Den_LocM, Fu.Den_Func, Ps.Nume_Pren",
         " ORDER BY Ex.CoSF, LM.Den_LocM, Fu.Den_Func, Ps.Nume_Pren",
         " ORDER BY Ex.CoSF, LM.Den_LocM, Fu.Den_Func, Ps.Nume_Pren"},
        {" ORDER BY LM.Cod_LocM, Ps.Cod_Func, Ps.Nume_Pren", " ORDER BY LM.Cod_LocM, Ps.Cod_Func, Ps.Nume_Pren",
         " ORDER BY Ex.CoSF, LM.Cod_LocM, Ps.Cod_Func, Ps.Nume_Pren",
         " ORDER BY Ex.CoSF, LM.Cod_LocM, Ps.Cod_Func, Ps.Nume_Pren"},
    };
    // A number outside the table falls back to row 0 rather than reading past it. Option 6 is a
    // row of empty texts, so it gives no ORDER BY.
    const int option = in.option >= 0 && in.option <= 10 ? in.option : 0;
    // The two levels act as bits: commission adds 2 and work place 1. Option 2 with both picks
    // column 3, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca".
    const int column = (commission ? 2 : 0) + (workPlace ? 1 : 0);
    return QLatin1String(kOrders[option][column]);
}

// Here each text box gives one number compared with "=", not a list, and the operators are not
// read.
QString ComposeExtraWhereT(const ClauseInputs& in, QStringList* cleared) {
    QString s;
    // Unlike the work place below, which must be above 0, a code of 0 does filter here: "0" gives
    // " AND t.CoSF=0".
    if (in.cosf >= QLatin1String("0"))
        s += QStringLiteral(" AND t.CoSF=") + number(leading(in.cosf));
    else
        clear(cleared, kFiltCoSF);
    if (leading(in.locm) > 0)
        s += QStringLiteral(" AND t.Cod_LocM=") + number(leading(in.locm));
    else
        clear(cleared, kFiltLocM);
    typeCondition(s, in.tipAnga, " AND t.TipAnga=", kFiltTipAnga, cleared);
    typeCondition(s, in.tipContr, " AND t.TipContr=", kFiltTipContr, cleared);
    return s;
}

QString ComposeOrderByT(const OrderInputs& in) {
    const bool workPlace = in.levels[1];
    const bool commission = in.levels[2];
    if (!in.levels[0]) {
        if (workPlace && commission) return QStringLiteral(" ORDER BY t.CoSF,t.Cod_LocM");
        if (workPlace) return QStringLiteral(" ORDER BY t.Cod_LocM");
        if (commission) return QStringLiteral(" ORDER BY t.CoSF");
        return QStringLiteral(" ORDER BY t.Marca");
    }
    static const char* const kKeys[] = {"t.Cod_Func,t.Nume_Pren", "t.Nume_Pren", "t.Marca", "t.CNP"};
    // The keys are joined piece by piece instead of looked up: option 1 with both levels gives "
    // ORDER BY t.CoSF,t.Cod_LocM,t.Nume_Pren".
    const int option = in.option >= 0 && in.option <= 3 ? in.option : 0;
    QString s = QStringLiteral(" ORDER BY ");
    if (commission) s += QStringLiteral("t.CoSF,");
    if (workPlace) s += QStringLiteral("t.Cod_LocM,");
    return s + QLatin1String(kKeys[option]);
}

// Reads everything in one go, before any switch is cleared, so clearing cannot alter the values a
// clause is built from.
ClauseInputs ReadClauseInputs() {
    const lists::ListWindow w(frmLs);
    ClauseInputs in;
    in.acti = w.Text(ctl::DBtx_Acti);
    in.cosf = w.Text(ctl::DBtx_CoSF);
    in.cosfOp = w.ID(ctl::cb_Op, 0);
    in.locm = w.Text(ctl::DBtx_LocM);
    in.locmOp = w.ID(ctl::cb_OpLM, 0);
    in.tipAnga = w.ID(ctl::DBcb_TipAnga);
    in.tipContr = w.ID(ctl::DBcb_TipContr);
    in.marca = w.Text(ctl::DBtx_Marca);
    in.subSectia = w.ID(ctl::DBcb_SubSectia);
    in.functia = w.ID(ctl::DBcb_Functia);
    in.banca = w.ID(ctl::DBcb_Banca);
    in.filtBanca = w.controls().Value(kFiltBanca);
    return in;
}

OrderInputs ReadOrderInputs(int lastOption) {
    const lists::ListWindow w(frmLs);
    OrderInputs in;
    for (int i = 0; i < 4; ++i) in.levels[size_t(i)] = w.On(ctl::x_Niv, i);
    // The option stays 0 without the person level, as neither order form uses it then.
    if (!in.levels[0]) return in;
    for (int i = 0; i <= lastOption; ++i)
        if (w.Chosen(ctl::x_Ord, i)) in.option = i;
    return in;
}

AccessInputs SessionAccess() {
    AccessInputs a;
    a.hideVip = GCf_AccLimVIP > 0 && !AccesVIP;
    a.limitWorkPlaces = GCf_AccLimLM > 0 && !AccesLM;
    a.archived = InArh;
    a.unit = CCod_Unit;
    a.year = GCf_A_s;
    a.month = GCf_L_s;
    // Left empty otherwise, which does no harm: AccessWhere uses the account only inside the work
    // place limit.
    if (a.limitWorkPlaces) a.account = wfZorvexInterface::GetUserName().Account;
    return a;
}

namespace {

void clearSwitches(const QStringList& names) {
    const lists::ListWindow w(frmLs);
    for (const QString& name : names) w.controls().SetValue(name, Value(int32_t(0)));
}

}  // namespace

// Calling this also changes the window, as it sets the switches of the empty filters to 0.
QString GetExtraWhere() {
    QStringList cleared;
    const QString s = ComposeExtraWhere(ReadClauseInputs(), SessionAccess(), &cleared);
    clearSwitches(cleared);
    modApp::WriteExecLog(s);
    return s;
}

QString GetOrderBy() {
    const QString s = ComposeOrderBy(ReadOrderInputs());
    modApp::WriteExecLog(s);
    return s;
}

QString GetExtraWhereT() {
    QStringList cleared;
    const QString s = ComposeExtraWhereT(ReadClauseInputs(), &cleared);
    clearSwitches(cleared);
    return s;
}

QString GetOrderByT() {
    // Stops at 3 because ComposeOrderByT has keys for the options 0 to 3 only.
    return ComposeOrderByT(ReadOrderInputs(3));
}

}  // namespace corvalt::lists::modLsStPl
