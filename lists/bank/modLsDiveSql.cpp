/*
 * Supplies the SQL fragments that the list builders join into their statements. The amount pieces
 * come from one table, kAmountKinds, searched by the text of the chosen item; the filter and order
 * pieces are composed from plain structures. The Get functions read the window again at each call,
 * so they need fLsDive set, as it is while SelLsDive runs. Conditions begin with " AND ", which
 * means the statement must already have a WHERE clause. GetExtraWhereDive also writes back to the
 * window.
 */
#include "lists/bank/modLsDiveSql.h"

#include <QDate>

#include "lists/ListWindow.h"
#include "lists/bank/modLsDive.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Value;

// The amount kinds: item code and text, field (and its card form when the rest to
// pay goes to the card), extra condition, title word. The net technical-unemployment
// kinds (14, 15) compose their texts from the month's rates.
struct AmountKind {
    int code;
    const char* text;
    const char* field;
    const char* cardField;  // null: the same field with the card option
    const char* condition;
    const char* title;      // null: none
};

constexpr int kNetTechnical = 14;
constexpr int kRestWithoutTechnical = 15;
constexpr int kRestLessBothDifferences = 22;

// The text is the search key, so it must be unique and match the window's item letter for letter.
// Row order is also the order of the items offered, so 30 to 60 come right after 3. For the
// advances the condition tests the column ending in PC, while the field selects the one without
// it.
const AmountKind kAmountKinds[] = {
    {1, "Rest plata", "Ps.RestPlata", "Ex.RestPlCard", "", "rest de plata"},
    {2, "Avans premiu 1", "Ex.PremAva1", nullptr, " AND Ex.PremAva1PC>0", "avans premiu (1)"},
    {3, "Avans premiu 2", "Ex.PremAva2", nullptr, " AND Ex.PremAva2PC>0", "avans premiu (2)"},
    {30, "Avans premiu 3", "Ex.PremAva3", nullptr, " AND Ex.PremAva3PC>0", "avans premiu (3)"},
    {40, "Avans premiu 4", "Ex.PremAva4", nullptr, " AND Ex.PremAva4PC>0", "avans premiu (4)"},
    {50, "Avans premiu 5", "Ex.PremAva5", nullptr, " AND Ex.PremAva5PC>0", "avans premiu (5)"},
    {60, "Avans premiu 6", "Ex.PremAva6", nullptr, " AND Ex.PremAva6PC>0", "avans premiu (6)"},
    {4, "Avans chenzinal", "Ex.Avans", nullptr, " AND Ex.AvansPC>0", "avans chenzinal"},
    {5, "Av. stimulente", "Ex.StimAva", nullptr, " AND Ex.StimAvaPC>0", "avans stimulente"},
    {6, "Av. prima conc.", "Ex.PremConNet", nullptr, " AND Ex.PremConNetPC>0", "avans prima concediu"},
    {7, "Av. pr. vacanta", "Ex.PremVacAva", nullptr, " AND Ex.PremVacAvaPC>0", "avans prima vacanta"},
    {8, "Av. pr. anuala", "Ex.PremAnAva", nullptr, " AND Ex.PremAnAvaPC>0", "avans prima anuala"},
    {9, "Avans concediu", "Ex.AvaCon", nullptr, " AND Ex.AvaConPC>0", "avans concediu"},
    {10, "Alte avansuri", "Ex.AlteAvans", nullptr, " AND Ex.AlteAvansPC>0", "alte avansuri"},
    {11, "Dif rest plata (pozitive)", "abs(Ps.DifRestPl)", nullptr, " and Ps.DifRestPl>0 ", nullptr},
    {12, "Dif rest plata (negative)", "abs(Ps.DifRestPl)", nullptr, " and Ps.DifRestPl<0 ", nullptr},
    {13, "Dif rest plata (toate)", "abs(Ps.DifRestPl)", nullptr, " and ABS(Ps.DifRestPl)>0 ", nullptr},
    {kNetTechnical, "Rest plata somaj tehnic", "", nullptr, "", nullptr},
    {kRestWithoutTechnical, "Rest plata fara somaj tehnic", "", nullptr, "", nullptr},
    {16, "Tichete de masa", "ps.ValTichMasa", nullptr, " and Ps.valTichMasa>0 ", nullptr},
    // The second difference is selected as the first one is.
    {17, "Dif rest plata 2 (poz)", "abs(Ps.DifRestPl2)", nullptr, " and Ps.DifRestPl2>0 ", nullptr},
    {18, "Dif rest plata 2 (neg)", "abs(Ps.DifRestPl2)", nullptr, " and Ps.DifRestPl2<0 ", nullptr},
    {19, "Dif rest plata 2 (toate)", "abs(Ps.DifRestPl2)", nullptr, " and ABS(Ps.DifRestPl2)>0 ", nullptr},
    {20, "RestPlata - Dif rest plata 2", "Ps.RestPlata-Ps.DifRestPl2", "Ex.RestPlCard-Ps.DifRestPl2", "", nullptr},
    {21, "RestPlata - Dif rest plata 1", "Ps.RestPlata-Ps.DifRestPl", "Ex.RestPlCard-Ps.DifRestPl", "", nullptr},
    {kRestLessBothDifferences, "RestPlata - Dif rest plata 1+2", "Ps.RestPlata-(Ps.DifRestPl2+Ps.DifRestPl)",
     "Ex.RestPlCard-(Ps.DifRestPl2+Ps.DifRestPl)", "", nullptr},
};

// The comparison is exact, and the text carries no code: "Rest plata" is found, "1-Rest plata" is
// not.
const AmountKind* kindOf(const QString& text) {
    for (const AmountKind& k : kAmountKinds)
        if (text == QLatin1String(k.text)) return &k;
    return nullptr;
}

// The rest to pay: its card part when the card option is on.
QString restToPay(bool card) {
    return card ? QStringLiteral("Ex.RestPlCard") : QStringLiteral("Ps.RestPlata");
}

// A configuration switch that counts when greater than 0.
bool on(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    try {
        return v.toDouble() > 0;
    } catch (const corvalt::Error&) {
        return false;
    }
}

// A rate as the statement writes it: a point for decimals, 0 when it is not set.
QString rate(const Value& v) {
    // Unlike in on(), a conversion error is not caught here, so a bad rate stops the list instead
    // of being taken as 0.
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    return Value(v.toDouble()).toInvariantString();
}

bool none(const Value& id) {
    return id.isNull() || id.isEmpty();
}

// A combo's code in the statement, always a whole number.
QString code(const Value& id) {
    // Callers test none() first. The result is bare digits with at most a minus sign, so it can go
    // into the statement without quotes.
    return QString::number(id.isString() ? qlonglong(modGenerals::Val(id.toText())) : qlonglong(id.toInt64()));
}

bool isAll(const Value& id) {
    return none(id) || code(id) == QLatin1String("-1");
}

// 1 for "<>", 0 ("=") for anything else.
bool excludes(const Value& op) {
    return !none(op) && code(op) == QLatin1String("1");
}

// A date box's "yyyy/mm/dd" as 'yyyy-mm-dd', or empty when the box holds no date.
QString isoDate(const QString& boxText) {
    // "2024/05/07" gives 2024-05-07; "0000/00/00" and "2024/02/30" are not dates for QDate and
    // give the empty text.
    const QDate d = QDate::fromString(boxText.trimmed(), QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) return QString();
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString quotedDate(const QString& iso) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(iso) + QLatin1Char('\'');
}

// With "Ex.CoSF", exclude set and "3,7" this gives " AND Ex.CoSF NOT IN (3,7)". The list goes in
// as it is, so it must come from CodeList and must not be empty, since IN () is not standard SQL.
QString codesIn(const char* column, bool exclude, const QString& list) {
    return QStringLiteral(" AND ") + QLatin1String(column) + (exclude ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
           list + QLatin1Char(')');
}

QString chosenKind() {
    return lists::ListWindow(fLsDive).Value(ctl::DBcb_TipLista, 1);
}

bool cardOn() {
    return on(GCf_CuRestPlCard);
}

}  // namespace

// Each deduction is rounded to whole units, and the tax is taken on what is left after both
// contributions. With Ex.LeiSoTeh 1000 and rates 10 and 25: health 100, pension 250, tax 65 (10%
// of 650), net 585; an employee exempt from pension has tax 90 and net 810. The text has no outer
// parentheses, so a caller that subtracts it must add them.
QString NetTechnicalUnemployment() {
    const QString health = QStringLiteral("CASE WHEN Ps.ScutAsSA=1 THEN 0 ELSE ROUND(Ex.LeiSoTeh*") + rate(GCf_Ca_AsS) +
                           QStringLiteral("*0.01,0) END");
    const QString pension = QStringLiteral("CASE WHEN Ps.ScutCASA=1 THEN 0 ELSE ROUND(Ex.LeiSoTeh*") +
                            rate(GCf_C_CASin) + QStringLiteral("*0.01,0) END");
    const QString tax = QStringLiteral("CASE WHEN Ps.scutimpa=1 THEN 0 ELSE ROUND((Ex.LeiSoTeh-(") + health +
                        QStringLiteral(")-(") + pension + QStringLiteral("))*10.00*0.01,0) END");
    return QStringLiteral("Ex.LeiSoTeh-(") + health + QStringLiteral(")-(") + pension + QStringLiteral(")-(") + tax +
           QLatin1Char(')');
}

QString AmountField(const QString& kind, bool card) {
    const AmountKind* k = kindOf(kind);
    if (!k) return QString();
    if (k->code == kNetTechnical) return NetTechnicalUnemployment();
    // Without the parentheses the deductions would be subtracted from the rest as well: with a
    // rest of 3000 and the figures 1000, 100, 250 and 65 the result would be 1585 and not 3000 -
    // 585 = 2415.
    if (k->code == kRestWithoutTechnical) return restToPay(card) + QStringLiteral("-(") + NetTechnicalUnemployment() + QLatin1Char(')');
    return QLatin1String(card && k->cardField ? k->cardField : k->field);
}

QString AmountCondition(const QString& kind, bool card) {
    const AmountKind* k = kindOf(kind);
    if (!k) return QString();
    // The whole expression is repeated, since a WHERE clause cannot use a column alias of its
    // SELECT in standard SQL. Building it through AmountField with the same card flag keeps the
    // amount selected and the amount tested equal.
    if (k->code == kNetTechnical || k->code == kRestWithoutTechnical)
        return QStringLiteral(" and ") + AmountField(kind, card) + QStringLiteral(">0");
    return QLatin1String(k->condition);
}

Value AmountTitle(const QString& kind) {
    const AmountKind* k = kindOf(kind);
    if (!k || !k->title) return Value();
    return Value(QLatin1String(k->title));
}

// The literal has to stay equal to the text of kind 16 in kAmountKinds; if they differ, meal
// tickets fall to Pn.ContPers, as other and unknown kinds do.
QString AccountColumn(const QString& kind) {
    return kind == QLatin1String("Tichete de masa") ? QStringLiteral("Pn.ContTicheteMasa") : QStringLiteral("Pn.ContPers");
}

QString AmountKindItems() {
    // The advance kinds the unit pays, by their switches.
    const std::pair<int, const Value*> offered[] = {{4, &GCf_CuAvans},    {5, &GCf_CuStimul}, {6, &GCf_CuPremCon},
                                                    {7, &GCf_CuPremVac},  {8, &GCf_CuPremAn}, {9, &GCf_CuAvaCon}};
    QStringList items;
    for (const AmountKind& k : kAmountKinds) {
        // Kinds that are not in offered stay shown. With the six switches off, 60 is followed
        // directly by 10.
        bool shown = true;
        for (const auto& [code, flag] : offered)
            if (code == k.code) shown = on(*flag);
        if (shown) items << QString::number(k.code) + QLatin1Char('-') + QLatin1String(k.text);
    }
    return items.join(QLatin1Char(';'));
}

// A filter either adds its clause or has its switch named in cleared, with one exception: an
// unticked hire date does neither. Names are appended, so the caller passes an empty list, or null
// when it does not need them. The user's access limits are added last, whatever the window holds.
QString ComposeExtraWhereDive(const DiveFilters& in, const modLsStPl::AccessInputs& access, QStringList* cleared) {
    const auto clear = [cleared](const QString& name) {
        if (cleared) cleared->append(name);
    };
    QString s;
    // Payment commissions: a text "0" applies; elements that are no whole number are left out.
    const QString cosf = modLsStPl::CodeList(in.cosf);
    if (!in.cosf.isEmpty() && !cosf.isEmpty())
        s += codesIn("Ex.CoSF", excludes(in.cosfOp), cosf);
    else
        clear(lists::ElementOf(ctl::ck_Filt, 0));
    // Work places: a text whose leading number is 0 filters nothing.
    const QString locm = modLsStPl::CodeList(in.locm);
    if (modGenerals::Val(in.locm) > 0 && !locm.isEmpty())
        s += codesIn("Ps.Cod_LocM", excludes(in.locmOp), locm);
    else
        clear(lists::ElementOf(ctl::ck_Filt, 1));
    if (none(in.tipAnga))
        clear(lists::ElementOf(ctl::ck_Filt, 2));
    else
        s += QStringLiteral(" AND Ps.TipAnga=") + code(in.tipAnga);
    if (in.hireDate) {
        const QString from = isoDate(in.hiredFrom);
        const QString to = isoDate(in.hiredTo);
        // Either end may stay open: "2024/01/15" with an empty second box gives only
        // Pn.DataUnit>='2024-01-15', and the switch stays on.
        if (!from.isEmpty()) s += QStringLiteral(" AND Pn.DataUnit>=") + quotedDate(from);
        if (!to.isEmpty()) s += QStringLiteral(" AND Pn.DataUnit<=") + quotedDate(to);
        if (from.isEmpty() && to.isEmpty()) clear(lists::ElementOf(ctl::ck_Filt, 3));
    }
    if (none(in.tipContr))
        clear(lists::ElementOf(ctl::ck_Filt, 4));
    else
        s += QStringLiteral(" AND Ps.TipContr=") + code(in.tipContr);
    // Here -1 means no filter, while the two type combos above would compare with -1 as with any
    // other code.
    if (!isAll(in.subSectia))
        s += QStringLiteral(" AND Ex.Cod_SSEc = ") + code(in.subSectia);
    else
        clear(QLatin1String(ctl::ck_FiltSubSectia.name));
    return s + modLsStPl::AccessWhere(access);
}

QString ComposeOrderByDive(const DiveOrder& in) {
    // The payroll lists' orders of the same levels, with their first four options;
    // without any level the list keeps the statement's own order.
    if (!in.levels[0] && !in.levels[1] && !in.levels[2]) return QString();
    modLsStPl::OrderInputs order;
    // DiveOrder carries three levels; the fourth flag of the payroll order is fixed to false, and
    // an option outside 0 to 3 counts as 0.
    order.levels = {in.levels[0], in.levels[1], in.levels[2], false};
    order.option = in.option >= 0 && in.option <= 3 ? in.option : 0;
    return modLsStPl::ComposeOrderBy(order);
}

DiveFilters ReadDiveFilters() {
    const lists::ListWindow w(fLsDive);
    DiveFilters in;
    in.cosf = w.Text(ctl::DBtx_CoSF);
    in.cosfOp = w.ID(ctl::cb_Op, 0);
    in.locm = w.Text(ctl::DBtx_LocM);
    in.locmOp = w.ID(ctl::cb_OpLM, 0);
    in.tipAnga = w.ID(ctl::DBcb_TipAnga);
    // Only this filter needs its tick, as an empty date box still reads "0000/00/00". The others
    // are judged by their contents.
    in.hireDate = w.Ticked(ctl::ck_Filt, 3);
    in.hiredFrom = w.controls().Text(WindowControls::ElementName(QLatin1String(ctl::txDt_interv_DA), 0));
    in.hiredTo = w.controls().Text(WindowControls::ElementName(QLatin1String(ctl::txDt_interv_DA), 1));
    in.tipContr = w.ID(ctl::DBcb_TipContr);
    in.subSectia = w.ID(ctl::DBcb_SubSectia);
    return in;
}

DiveOrder ReadDiveOrder() {
    const lists::ListWindow w(fLsDive);
    DiveOrder in;
    for (int i = 0; i < 3; ++i) in.levels[size_t(i)] = w.On(ctl::x_Niv, i);
    if (!in.levels[0]) return in;
    for (int i = 0; i < ctl::x_Ord.count; ++i)
        if (w.Chosen(ctl::x_Ord, i)) in.option = i;
    return in;
}

QString GetCampSuma() {
    const QString kind = chosenKind();
    const QString s = AmountField(kind, cardOn());
    if (const AmountKind* k = kindOf(kind); k && k->code == kRestLessBothDifferences) modApp::WriteExecLog(s);
    return s;
}

// Belongs in the same statement as GetCampSuma: kinds 11, 12 and 13 select the same
// abs(Ps.DifRestPl), and only this condition separates the positive differences from the negative
// ones.
QString GetCondSuma() {
    return AmountCondition(chosenKind(), cardOn());
}

Value GetTitluSuma() {
    return AmountTitle(chosenKind());
}

QString GetCampCont() {
    return AccountColumn(chosenKind());
}

QString GetExtraWhereDive() {
    QStringList cleared;
    const QString s = ComposeExtraWhereDive(ReadDiveFilters(), modLsStPl::SessionAccess(), &cleared);
    const lists::ListWindow w(fLsDive);
    // Done only after the filters have been read and the text composed, because clearing a switch
    // empties its fields.
    for (const QString& name : cleared) w.controls().SetValue(name, Value(int32_t(0)));
    return s;
}

QString GetOrderByDive() {
    return ComposeOrderByDive(ReadDiveOrder());
}

}  // namespace corvalt::lists::modLsDive
