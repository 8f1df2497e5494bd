// The monthly timesheet's stores of one employee load: the hourly tariffs, the
// worked-time pay and the time-based items recomputed by the element functions in
// record mode, written into the records and, outside an archived month, into the
// month's rows. An element function that fails leaves its item as it was stored.
#include <cmath>
#include <functional>
#include <optional>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajEntry.h"
#include "time/monthly/PontajItems.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/PontajView.h"
#include "time/monthly/frmC_PontajCommon.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

namespace {

using Columns = std::vector<std::pair<QString, Value>>;

// A number as an SQL literal: "." as the decimal separator, no exponent.
QString literal(const Value& v) {
    // Num turns the value into a double first, so whatever type the field holds, a plain number
    // comes out as text.
    const double d = Num(v);
    // A value within 1e-9 of a whole number is written as that integer, so 12.0000000001 gives
    // "12" with no decimals to trim.
    if (std::fabs(d - std::round(d)) < 1e-9) return QString::number(qint64(std::llround(d)));
    // Other values are rounded to four decimals and then trimmed: 3.14159 becomes "3.1416", and
    // 2.5 goes through "2.5000" to "2.5". The zeros stop being cut at the point, so those of
    // 100.00001 before it survive.
    QString t = QString::number(d, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // Reached with the point last when a fraction vanishes in the four decimals: 5.00001 gives
    // "5.0000", then "5.", then "5".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

// The value of an element function, or nothing when it failed (its own message
// and log are already out).
template <class F>
std::optional<Value> element(F f) {
    // The call is finished and its result held before LastFailure is asked, since the failure is
    // reported beside the value and not through it. Keep the two lines together, with no other
    // element function in between, or the answer may belong to another call.
    const Value v = Value(f());
    if (myModSF::LastFailure()) return std::nullopt;
    return v;
}

// Whole number, ties to even.
int16_t wholeEven(double v) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 7.5
    // and 8.5 both give 8, 167.6 gives 168. The result must fit an int16_t.
    return int16_t(std::nearbyint(v));
}

// An option counts as switched on above zero; 0 and negative values both read as off.
bool on(const Value& v) {
    return Num(v) > 0;
}

// While an employee is shown with the month's door shut (a closing, an opening or an
// import holding the month), the amounts worked out for him are shown, not written:
// a write would wait for that work's end, the window frozen meanwhile.
bool gLoadUnwritten = false;

}  // namespace

// Two decimals when GCf_InRon is 0, four otherwise. baseItem passes its base through here before
// using it, so the record, the row and the amount function work with the same rounded figure.
double PontajItems::base(const Value& v) const {
    return modGenerals::RoundHalfUp(Value(Num(v)), GCf_InRon == 0 ? 2 : 4);
}

// The gate for the writes of a load. In an archived month, with the month's door shut or with no
// columns it returns without a statement, so callers need no check of their own and can still
// update the records that the window shows.
void PontajItems::storeRow(const QString& table, const Columns& columns) {
    if (InArh || gLoadUnwritten || columns.empty()) return;
    QStringList set;
    for (const auto& [c, v] : columns) set << c + QLatin1Char('=') + literal(v);
    // The table comes without its prefix: "Corvalt" gives pCorvalt and "Extensii" gives pExtensii.
    // The WHERE part comes from the view and names the employee shown there, so the view must
    // already be on the right one.
    const QString sql = QStringLiteral("UPDATE p") + table + QStringLiteral(" SET ") + set.join(QLatin1Char(',')) +
                        v_.monthWhere(v_.marcaNumber());
    // Logged before it is run, so the text of a statement that fails has already been handed to
    // the log.
    modApp::WriteExecLog(sql);
    DBConn->Execute(sql);
}

// Works on a recordset of its own and sends no UPDATE: the recomputed tariffs are returned, and
// StoreLoad writes them later inside its transaction. An employee without a row in the month gives
// found = false and an empty list.
PontajItems::Tariffs PontajItems::CalcTarifeOrare(int32_t marca) {
    Tariffs out;
    try {
        // The prefix switches both joined tables together: pCorvalt and pExtensii for a current
        // month, pArhCorvalt and pArhExtensii for an archived one.
        const QString x = InArh ? QStringLiteral("Arh") : QString();
        QString sql = QStringLiteral("SELECT ps.Marca, Retea, Ore_Zi, MkSal, SalNeg, SalBaza, TOLun, TOMed, TarifOrar, "
                                     "SalLuna, Salar");
        // Adds the ten columns SalBz0 to SalBz9 of the extension table.
        for (int i = 0; i < 10; ++i) sql += QStringLiteral(", pe.SalBz%1").arg(i);
        sql += QStringLiteral(", TarifOrarRef, TOLunRef, TOMedRef, TOrarL285 FROM p") + x + QStringLiteral("Corvalt ps, p") +
               x +
               QStringLiteral("Extensii pe WHERE ps.Cod_Unit=%1 AND ps.Anul=%2 AND ps.Luna=%3 and ps.Cod_Unit=pe.Cod_Unit "
                              "and ps.Anul=pe.Anul and ps.Luna=pe.Luna and ps.Marca=pe.Marca AND ps.Marca=%4")
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s)
                   .arg(marca);
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return out;
        // The function leaves its results in the recordset's fields through the PayRecord, so the
        // values below have to be read after this call. Read earlier, they would be the stored
        // ones.
        myModSF::kTarifeOrare(MonthParams::Current(), myModSF::PayRecord(rs));
        out.found = true;
        // These names serve twice: as fields to read here and as columns of the UPDATE built by
        // storeRow. Each must therefore be in the SELECT above and also exist in pCorvalt.
        for (const char* c : {"TOLun", "TOMed", "TarifOrar", "SalLuna", "TarifOrarRef", "TOLunRef", "TOMedRef", "TOrarL285"})
            out.values.emplace_back(QLatin1String(c), rs->Fields()->Item(QLatin1String(c))->Value());
        return out;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare calcul Tarife orare - Ofrm_Pontaj::CalcTariefOrare"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        // Raised again with the same number and description, but with this method as the source,
        // after the details have gone to the log.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_Pontaj::CalcTarifeOrare"), e.description());
    }
}

// The load's stores in one pass, in a transaction when the month may be written. The view must
// already show the employee the tariffs were worked out for, because the items read their fields
// and build their WHERE from the view.
void PontajItems::StoreLoad(int32_t marca, const Tariffs& tariffs) {
    (void)marca;
    // The door is asked once, before the first item, so one load either writes its items or shows
    // them without writing; it doesn't change halfway if the door opens or shuts meanwhile.
    const bool store = !InArh && shell::MonthDoorRefusal().isEmpty();
    // Raises gLoadUnwritten for the length of this call. The destructor lowers it on a normal
    // return and on an exception alike; left up, it would make storeRow skip the writes of the
    // next load too. An archived month doesn't need it, as storeRow tests InArh itself.
    struct Unwritten {
        explicit Unwritten(bool on) { gLoadUnwritten = on; }
        ~Unwritten() { gLoadUnwritten = false; }
    } unwritten(!InArh && !store);
    if (store) DBConn->BeginTrans();
    try {
        // With no row found there are no tariffs to write, but the items below are still worked
        // out.
        if (tariffs.found) storeRow(QStringLiteral("Corvalt"), tariffs.values);
        CalcUpd_zCon_Etot();
        auto* zile = v_.tx(QStringLiteral("DBtx_ZileEfLuc"));
        // The box for days worked is offered in one case: GCf_CuPontZi is 2, the edition is 252
        // and Retea is 0. Otherwise it is hidden and set to "0", so that a number typed for the
        // previous employee doesn't stay in it.
        if (GCf_CuPontZi == 2 && int(Num(GCf_ModCReal)) == 252) {
            CalcUpd_zEfLuc(0);
            if (Num(v_.J(QStringLiteral("Retea"))) == 0) {
                zile->show();
            } else {
                zile->hide();
                zile->setText(QStringLiteral("0"));
            }
        } else {
            zile->hide();
            zile->setText(QStringLiteral("0"));
        }
        CalcUpd_SalEfLuc();
        CalcUpd_TichMasa();
        // From here on an item is recomputed when its option is on. With the option off its method
        // isn't called, and the record and the row keep what they had.
        if (on(GCf_CuOreZLib)) CalcUpd_LeiZLib();
        if (on(GCf_CuPlCuOra)) CalcUpd_LeiOra();
        if (on(GCf_CuOreGarda)) CalcUpd_LeiGarda();
        if (on(GCf_CuOreNoapte)) CalcUpd_LeiNoapte();
        if (on(GCf_CuOreSupli)) CalcUpd_LeiSupli();
        if (on(GCf_CuStudPl)) CalcUpd_LZStudii();
        if (on(GCf_CuEvFam)) CalcUpd_LZEvFam();
        // One option covers two items, which have separate day counts, bases and amounts.
        if (GCf_CuZile75 > 0) {
            CalcUpd_LZ75();
            CalcUpd_LZ75Plus();
        }
        if (GCf_CuTM > 0) CalcUpd_ZileTM();
        if (GCf_CuIB > 0) CalcUpd_ZileIB();
        if (on(GCf_CuOblig)) CalcUpd_LZOblig();
        if (on(GCf_CuIntre)) CalcUpd_LeiIntre();
        if (on(GCf_CuSoTeh)) CalcUpd_LeiSoTeh();
        if (store) DBConn->CommitTrans();
    } catch (const corvalt::Error&) {
        if (store) {
            // A rollback can fail as well, for instance on a lost connection. That second error is
            // swallowed so that the caller gets the one that stopped the load.
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        throw;
    }
}

// The pattern of the simple items: compute, stop on failure, then give the same value to the row
// and to the joined record so that the two agree.
void PontajItems::CalcUpd_zCon_Etot() {
    const auto v =
        element([&] { return int32_t(myModSF::kZiConcEf(MonthParams::Current(), v_.marcaNumber())); });
    if (!v) return;
    storeRow(QStringLiteral("Corvalt"), {{QStringLiteral("zCon_Etot"), *v}});
    v_.setJ(QStringLiteral("zCon_Etot"), *v);
}

void PontajItems::CalcUpd_zEfLuc(int16_t zile) {
    try {
        if (InArh) return;
        if (int(Num(GCf_ModCReal)) == 99 && Num(v_.J(QStringLiteral("Retea"))) == 0) return;
        storeRow(QStringLiteral("Corvalt"), {{QStringLiteral("ZileEfLuc"), Value(zile)}});
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la calculul zilelor TESA - CalcUpd_zEfLuc"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la calculul zilelor TESA"), QStringLiteral("Corvalt"), 16);
    }
}

void PontajItems::CalcUpd_SalEfLuc() {
    // The product takes whole hours, so the stored ones are rounded first: 160.5 is paid as 160
    // and 161.5 as 162.
    const int16_t h = wholeEven(Num(v_.J(QStringLiteral("OreEfLuc"))));
    const double t = Num(v_.J(QStringLiteral("TarifOrar")));
    bool failed = false;
    // Pay for a number of hours at the employee's tariff, then rounded by Rot. A failure is kept
    // in the flag because the lambda has to return a number in any case; the method tests the flag
    // before it stores anything.
    auto pay = [&](int16_t hours) {
        const double p = myModSF::kProdus0(MonthParams::Current(), hours, t).toDouble();
        if (myModSF::LastFailure()) failed = true;
        return modGenerals::Rot(Value(p), 0, Value(1.0));
    };
    // Starts from the stored pay. Edition 99 replaces it for MkSal 1 and 2; with another MkSal the
    // stored value stands and is written back unchanged.
    Value v = v_.J(QStringLiteral("SalEfLuc"));
    if (int(Num(GCf_ModCReal)) == 99) {
        const int mk = int(Num(v_.J(QStringLiteral("MkSal"))));
        if (mk == 1) {
            v = Value(pay(h));
        } else if (mk == 2) {
            // The hours owed for the days worked: 8 hours a day over 21 days make 168.
            const double due = Num(v_.J(QStringLiteral("Ore_Zi"))) * Num(v_.J(QStringLiteral("ZileEfLuc")));
            // Months are compared as year * 12 + month, a count that runs on across the year's
            // end. In months counted above 24315, someone with 160 hours against 168 owed is paid
            // for 168, while 170 hours are paid as 170. Up to and including 24315 the hours worked
            // are paid as they are.
            v = Value(GCf_A_s * 12 + GCf_L_s > 24315 && h < due ? pay(wholeEven(due)) : pay(h));
        }
    } else {
        v = Value(pay(h));
    }
    // Leaves before either write, so a failed product doesn't reach the record or the row.
    if (failed) return;
    v_.setJ(QStringLiteral("SalEfLuc"), v);
    storeRow(QStringLiteral("Corvalt"), {{QStringLiteral("SalEfLuc"), v}});
}

// Unlike the items that return an amount, this function puts its results into the records it is
// handed. The four columns are then read back from the joined record and copied to the row, so the
// read must follow the failure test.
void PontajItems::CalcUpd_TichMasa() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    myModSF::kTichMasa(MonthParams::Current(), rec, recExt, 0, 0);
    if (myModSF::LastFailure()) return;
    Columns c;
    for (const char* n : {"CuTichMasa", "ExcTichMasa", "NrTichMasa", "ValTichMasa"})
        c.emplace_back(QLatin1String(n), v_.J(QLatin1String(n)));
    storeRow(QStringLiteral("Corvalt"), c);
}

void PontajItems::CalcUpd_LeiZLib() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    amountItem("LeiZLib",
               [&] { return Value(myModSF::kLeiZlib(MonthParams::Current(), rec, recExt, 0, 0)); });
}

// The base and the amount are both kept in the extension record and its row; baseItem runs the two
// functions in that order.
void PontajItems::CalcUpd_LeiOra() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        false, nullptr, "LeiOra", "LeiCuOra",
        [&] { return myModSF::kBzCuOra(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiCuOra(MonthParams::Current(), rec, recExt, 0, 0)); });
}

// Done by hand rather than through baseItem because the base is an argument of the amount function
// and is not stored itself: LeiGarda alone goes into the record and the row.
void PontajItems::CalcUpd_LeiGarda() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    const int n = int(Num(GCf_CuOreGarda));
    // The option's value also says how many of the four hour columns count. With 2, OreGarda and
    // OreGarda2 are passed on and the other two go in as 0, whatever they hold. Fractions are cut,
    // not rounded: 12.75 hours count as 12.
    auto hours = [&](const char* col, int from) {
        return int16_t(n >= from ? std::trunc(Num(v_.X(QLatin1String(col)))) : 0);
    };
    // The base has to succeed first; without it there is nothing to work the amount from, and the
    // item is left alone.
    const auto bz = element([&] { return myModSF::kBzGarda(MonthParams::Current(), rec, recExt); });
    if (!bz) return;
    const auto v = element([&] {
        return myModSF::kLeiGarda(
            MonthParams::Current(), hours("OreGarda", 1), hours("OreGarda2", 2), hours("OreGarda3", 3),
            hours("OreGarda4", 4), int16_t(Num(v_.J(QStringLiteral("Ore_normat")))),
            corvalt::Currency::fromDouble(Num(v_.J(QStringLiteral("Ore_zi")))), bz->toCurrency(), 0, 0);
    });
    if (!v) return;
    v_.setX(QStringLiteral("LeiGarda"), *v);
    storeRow(QStringLiteral("Extensii"), {{QStringLiteral("LeiGarda"), *v}});
}

void PontajItems::CalcUpd_LeiNoapte() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    amountItem("LeiNoapte",
               [&] { return Value(myModSF::kLeiNoapte(MonthParams::Current(), rec, recExt, 0, 0)); });
}

void PontajItems::CalcUpd_LeiSupli() {
    std::optional<Value> v;
    // In edition 252 an employee with Retea 0 gets no overtime amount. The 0 is stored like a
    // computed value, so it replaces an amount left from an earlier load.
    if (int(Num(GCf_ModCReal)) == 252 && Num(v_.J(QStringLiteral("Retea"))) == 0) {
        v = Value(int32_t(0));
    } else {
        myModSF::PayRecord rec(v_.rcsPontaj_);
        v = element([&] {
            return myModSF::kLeiSupli(MonthParams::Current(), rec, float(Num(v_.X(QStringLiteral("OreSup0")))),
                                      float(Num(v_.X(QStringLiteral("OreSup1")))),
                                      float(Num(v_.X(QStringLiteral("OreSup2")))), 0, 0);
        });
    }
    if (!v) return;
    v_.setX(QStringLiteral("LeiSupli"), *v);
    storeRow(QStringLiteral("Extensii"), {{QStringLiteral("LeiSupli"), *v}});
}

// The one item with its base and amount in the joined record and no day column, which is what
// makes baseItem send it to pCorvalt instead of pExtensii.
void PontajItems::CalcUpd_LZStudii() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        true, nullptr, "LZStudii", "LeiStudii",
        [&] { return myModSF::kBzStudii(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiStudii(MonthParams::Current(), rec, recExt, 0, 0)); });
}

void PontajItems::CalcUpd_LZEvFam() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        false, nullptr, "LZEvFam", "LeiEvFam",
        [&] { return myModSF::kBzEvFam(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiEvFam(MonthParams::Current(), rec, recExt, 0, 0)); });
}

// An item of one amount kept in the extension row.
void PontajItems::amountItem(const char* lei, const std::function<Value()>& leiFn) {
    // The function runs before anything is changed, so on failure the record and the row both keep
    // the earlier amount.
    const auto v = element(leiFn);
    if (!v) return;
    v_.setX(QLatin1String(lei), *v);
    storeRow(QStringLiteral("Extensii"), {{QLatin1String(lei), *v}});
}

// An item of a base and an amount, in the joined record or the extension record;
// `days` (a day item of the joined record) stores its quantity with them. The pay
// row keeps the training days' base and amount, the extension row every other.
void PontajItems::baseItem(bool joined, const char* days, const char* bz, const char* lei,
                           const std::function<Value()>& baseFn, const std::function<Value()>& leiFn, const char* trace) {
    // Picks the record once for both fields. The same flag, together with `days`, later decides
    // the table, so the two choices have to stay in step.
    auto set = [&](const char* f, const Value& v) { joined ? v_.setJ(QLatin1String(f), v) : v_.setX(QLatin1String(f), v); };
    const auto b = element(baseFn);
    if (!b) return;
    // The rounded base goes into the record before leiFn is called. leiFn works on PayRecords over
    // the same records, so it finds the new base there; swapping the steps would leave it with the
    // previous one.
    const Value rounded(base(*b));
    set(bz, rounded);
    const auto v = element(leiFn);
    if (!v) return;
    set(lei, *v);
    // Tracing needs `days` as well, since the day count is read by that name; the two callers that
    // pass a trace, for TM and IB, both give one.
    if (trace) {
        const QString t = QLatin1String(trace);
        Host().logDebug(QStringLiteral("calcupd_zile") + t + QLatin1Char(' '), v_.J(QLatin1String(days)).toText());
        Host().logDebug(QStringLiteral("calcupd_lz") + t, rounded.toText());
        Host().logDebug(QStringLiteral("calcupd_lei") + t, v->toText());
    }
    Columns c;
    if (days) c.emplace_back(QLatin1String(days), v_.J(QLatin1String(days)));
    c.emplace_back(QLatin1String(bz), rounded);
    c.emplace_back(QLatin1String(lei), *v);
    // Worked through for three items: LZStudii is joined without days and goes to pCorvalt; ZileTM
    // is joined with days and goes to pExtensii; LeiOra isn't joined and goes to pExtensii.
    const bool payRow = joined && !days;
    storeRow(payRow ? QStringLiteral("Corvalt") : QStringLiteral("Extensii"), c);
}

// The day count is taken as it stands in the joined record; the item recomputes the base and the
// amount and writes the three together, so the row holds figures that belong to each other.
void PontajItems::CalcUpd_LZ75() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        true, "Zile75", "LZ75", "Lei_75",
        [&] { return myModSF::kBz75(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLei75(MonthParams::Current(), rec, recExt, 0, 0)); });
}
void PontajItems::CalcUpd_LZ75Plus() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        true, "Zile75Plus", "LZ75Plus", "Lei_75Plus",
        [&] { return myModSF::kBz75Plus(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLei75Plus(MonthParams::Current(), rec, recExt, 0, 0)); });
}
void PontajItems::CalcUpd_ZileTM() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        true, "ZileTM", "LZTM", "LeiTM",
        [&] { return myModSF::kBzTM(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiTM(MonthParams::Current(), rec, recExt, 0, 0)); }, "tm");
}
void PontajItems::CalcUpd_ZileIB() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        true, "ZileIB", "LZIB", "LeiIB",
        [&] { return myModSF::kBzIB(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiIB(MonthParams::Current(), rec, recExt, 0, 0)); }, "ib");
}

void PontajItems::CalcUpd_LZOblig() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    baseItem(
        false, nullptr, "LZOblig", "LeiOblig",
        [&] { return myModSF::kBzOblig(MonthParams::Current(), rec, recExt, 0, 0); },
        [&] { return Value(myModSF::kLeiOblig(MonthParams::Current(), rec, recExt, 0, 0)); });
}

void PontajItems::CalcUpd_LeiIntre() {
    // With the general percentage switched on, it replaces the employee's own in the record before
    // the amount is computed, so the amount follows it. PrIntre is written with LeiIntre below for
    // the same reason: the row must show the percentage that gave the amount.
    if (on(GCf_CuPrGenIntre)) v_.setX(QStringLiteral("PrIntre"), Value(Num(GCf_PrGenIntre)));
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    const auto v = element([&] { return myModSF::kLeiIntre(MonthParams::Current(), rec, recExt, 0, 0); });
    if (!v) return;
    v_.setX(QStringLiteral("LeiIntre"), *v);
    storeRow(QStringLiteral("Extensii"), {{QStringLiteral("PrIntre"), v_.X(QStringLiteral("PrIntre"))}, {QStringLiteral("LeiIntre"), *v}});
}

void PontajItems::CalcUpd_LeiSoTeh() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    amountItem("LeiSoTeh",
               [&] { return Value(myModSF::kLeiSoTeh(MonthParams::Current(), rec, recExt, 0, 0)); });
}

// ---- the amounts shown while typing ----

double PontajItems::CleanBox(const QString& box) {
    // The point or the regional decimal separator, as a shown amount holds it, is the
    // decimal point; reading stops at any other character (an optional sign first, for
    // the signed boxes).
    const double v = modGenerals::ValRegional(v_.text(box));
    // The number read goes back into the box, so what the clerk sees is what the caller computes
    // with.
    v_.setNum(box, Value(v));
    return v;
}

// The box is cleaned before the amount is worked out. The element function then gets the open
// timesheet entry and -1, where the stores of a load pass 0 and 0, and the result goes to a box
// alone: no record or row changes while typing.
void PontajItems::CalcOreNoapte() {
    CleanBox(QStringLiteral("DBtx_OreNoapte"));
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    const double v =
        myModSF::kLeiNoapte(MonthParams::Current(), rec, recExt, OpenTimesheetEntry(), -1).toDouble();
    v_.setText(QStringLiteral("DBtx_LeiNoapte"), literal(Value(modGenerals::Rot(Value(v), 0, Value(1.0)))));
}

void PontajItems::CalcSalEfLuc() {
    // In edition 99 an employee with Retea 0 is entered in days, so the hours are derived: 21 days
    // at 8 hours a day are paid as 168 hours. For the others the hours box is used directly.
    const bool days = int(Num(GCf_ModCReal)) == 99 && Num(v_.J(QStringLiteral("Retea"))) == 0;
    const double h = days ? Num(v_.J(QStringLiteral("Ore_Zi"))) * v_.val(QStringLiteral("DBtx_ZileEfLuc")) : v_.val(QStringLiteral("DBtx_OreEfLuc"));
    v_.setText(QStringLiteral("DBtx_SalEfLuc"),
            literal(Value(
                myModSF::kProdus0(MonthParams::Current(), wholeEven(h), Num(v_.J(QStringLiteral("TarifOrar"))))
                    .toDouble())));
}

Value PontajItems::OutputOfPay(double pay) const {
    // Without the option the pay is returned untouched, with its decimals. With it, 50 percent of
    // 2001 is 1000.5 and comes back as 1001.
    if (!on(GCf_CuPrReal)) return Value(pay);
    return Value(modGenerals::Rot(Value(v_.val(QStringLiteral("TxFm_ProcReal")) / 100.0 * pay), 0, Value(1.0)));
}

// Works in a chain of boxes: the hour amounts, then DBtx_RealBN, then DBtx_Realiz, then
// DBtx_LeiReal. Each step reads the text that the one before left, so the order matters. Without
// piece-work the chain starts from DBtx_SalEfLuc, so CalcSalEfLuc has to run first when the hours
// have changed.
void PontajItems::CalcLeiReal() {
    const double r = Num(v_.J(QStringLiteral("TarifOrar")));
    auto product = [](double a, double b) {
        return myModSF::kProdus(MonthParams::Current(), Value(a), Value(b), Value(int32_t(0))).toDouble();
    };
    const int edition = int(Num(GCf_ModCReal));
    if (on(GCf_CuAcoReg)) {
        // Edition 200 keeps the piece-work amount already in its box; the others derive it from
        // the hours and the tariff.
        if (edition != 200) v_.setText(QStringLiteral("DBtx_LeiAcord"), literal(Value(product(v_.val(QStringLiteral("DBtx_OreAcord")), r))));
        v_.setText(QStringLiteral("DBtx_LeiRegie"), literal(Value(product(v_.val(QStringLiteral("DBtx_OreRegie")), r))));
        // The piece-work amount becomes the output unless CuReal is above zero; then DBtx_RealBN
        // keeps its own content.
        if (Num(v_.X(QStringLiteral("CuReal"))) <= 0) v_.setText(QStringLiteral("DBtx_RealBN"), v_.text(QStringLiteral("DBtx_LeiAcord")));
    } else {
        v_.setText(QStringLiteral("DBtx_RealBN"), v_.text(QStringLiteral("DBtx_SalEfLuc")));
    }
    v_.setText(QStringLiteral("DBtx_Realiz"), v_.text(QStringLiteral("DBtx_RealBN")));
    CleanBox(QStringLiteral("DBtx_Realiz"));
    // Runs after DBtx_Realiz is filled and before DBtx_LeiReal is worked out, so a change it makes
    // to the output box is taken into the amount. The test is needed because calling an empty
    // std::function throws.
    if (reCalc_) reCalc_();
    // Without the percentage option its box stays hidden and empty: the output is paid
    // whole. Without piece-work the output is the worked-time pay, as the employee's row
    // shows it when loaded and as the payroll run pays it.
    const double p = on(GCf_CuPrReal) ? v_.val(QStringLiteral("TxFm_ProcReal")) : 100.0;
    const bool piecework = on(GCf_CuAcoReg);
    switch (edition) {
        case 0:
        case 21:
        case 200:
        case 252:
            // Here the percentage touches the piece-work output but not the time-paid part: 400 in
            // DBtx_LeiRegie and 1000 in DBtx_Realiz at 90 percent give 400 + 900 = 1300.
            v_.setText(QStringLiteral("DBtx_LeiReal"),
                    literal(piecework ? Value(v_.val(QStringLiteral("DBtx_LeiRegie")) +
                                              product(v_.val(QStringLiteral("DBtx_Realiz")), p / 100))
                                      : OutputOfPay(v_.val(QStringLiteral("DBtx_Realiz")))));
            break;
        case 1:
            // In this edition the percentage is taken of the sum: (1000 + 400) at 90 percent gives
            // 1260, against 1300 in the group above. Under piece-work with DBtx_Realiz hidden,
            // DBtx_LeiReal stays as it was.
            if (!piecework)
                v_.setText(QStringLiteral("DBtx_LeiReal"), literal(OutputOfPay(v_.val(QStringLiteral("DBtx_Realiz")))));
            else if (v_.shown(QStringLiteral("DBtx_Realiz")))
                v_.setText(QStringLiteral("DBtx_LeiReal"),
                        literal(Value(product(v_.val(QStringLiteral("DBtx_Realiz")) + v_.val(QStringLiteral("DBtx_LeiRegie")), p / 100))));
            break;
        case 99:
            // The output is copied as text, and the percentage isn't applied.
            v_.setText(QStringLiteral("DBtx_LeiReal"), v_.text(QStringLiteral("DBtx_RealBN")));
            break;
        // Accepted without a message; DBtx_LeiReal keeps its content.
        case 255:
            break;
        default:
            // The edition in the message is GCf_ModCReal's value.
            Host().messageBox(QStringLiteral("Situatie neimplementata\r\nTip calcul realizari = ") + QString::number(edition) +
                                  QStringLiteral("\r\n Eroare calcul realizat efectiv"),
                              QStringLiteral("Corvalt"), 48);
    }
}

void PontajItems::CalcLeiCon() {
    // Before the run has stored the daily amount the run computes the amount too: it
    // is shown empty, 0 without leave days.
    if (!pontaj::leaveDailyKnown(v_.X(QStringLiteral("MedZCo1")))) {
        v_.setText(QStringLiteral("DBtx_LeiCon"),
                v_.val(QStringLiteral("DBtx_ZCon")) > 0 ? QString() : QStringLiteral("0"));
        return;
    }
    // With the daily amount known, the leave pay is computed from the open entry and rounded by
    // Rot before it is shown.
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    v_.setText(QStringLiteral("DBtx_LeiCon"),
            literal(Value(modGenerals::Rot(Value(myModSF::kLeiConc(rec, recExt, OpenTimesheetEntry(), -1)), 0,
                                           Value(1.0)))));
}
// Shown as the function returns it, to at most four decimals through literal, with no Rot step.
// The obligations and training amounts are handled the same way.
void PontajItems::CalcLeiEvFam() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    v_.setText(
        QStringLiteral("DBtx_LeiEvFam"),
        literal(Value(myModSF::kLeiEvFam(MonthParams::Current(), rec, recExt, OpenTimesheetEntry(), -1))));
}
void PontajItems::CalcLeiOblig() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    v_.setText(
        QStringLiteral("DBtx_LeiOblig"),
        literal(Value(myModSF::kLeiOblig(MonthParams::Current(), rec, recExt, OpenTimesheetEntry(), -1))));
}
// Unlike its neighbours, this amount passes through Rot before it is shown, while CalcUpd_LeiIntre
// stores the function's value as it comes.
void PontajItems::CalcLeiIntre() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    v_.setText(QStringLiteral("DBtx_LeiIntre"),
            literal(Value(modGenerals::Rot(
                Value(myModSF::kLeiIntre(MonthParams::Current(), rec, recExt, OpenTimesheetEntry(), -1)), 0,
                Value(1.0)))));
}
void PontajItems::CalcLeiStudii() {
    myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
    v_.setText(
        QStringLiteral("DBtx_LeiStudii"),
        literal(Value(myModSF::kLeiStudii(MonthParams::Current(), rec, recExt, OpenTimesheetEntry(), -1))));
}

}  // namespace corvalt::time::timemonthly
