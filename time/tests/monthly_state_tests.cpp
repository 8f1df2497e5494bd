// The monthly timesheet's boxes over the fixture: what filling shows (bases by
// their switches, the hours and days accounted for, the header lists and the work
// place), what clearing shows, the recounts of the leave balance, the suspension
// days and the meal tickets, and which boxes each mode opens, with the colours.
#include <QLabel>
#include <QLineEdit>

#include "controls/text/TextNrFormat.h"

#include "platform/value/Regional.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajRules.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

// A decimal text as the boxes show it, with the regional decimal separator.
QString shown(const char* text) {
    // The tables below write decimals with a point; replacing it here lets one table serve
    // whatever separator is in force. Every point is replaced, so the text must be a single number
    // without grouping.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

// Tests here set the switches with keep() and the rows with setCorvalt() before open() and load().
// They then change the loaded records or type into boxes and call the recount they are about, so a
// recount is checked apart from the load that precedes it.
class MonthlyStateTest : public MonthlyTest {
protected:
    // The name must belong to an existing label, because the pointer found is used directly.
    QString label(const QString& n) const { return window->findChild<QLabel*>(n)->text(); }
    // The loaded records changed in memory, as the load's recomputation leaves them.
    void record(const char* field, const Value& v) const {
        // This changes the record held by the window and runs no SQL. Call it after load(), and
        // before RefreshValues() or the recount that should see the value.
        window->rcsPontaj()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    // Same rule as record(), but for the extension row, which is a separate recordset: LZEvFam is
    // found here, TarifOrar in the other one.
    void extension(const char* field, const Value& v) const {
        window->rcsExtPontaj()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    // Gives null for an unknown name; the callers use the result without testing it.
    QCheckBox* check(const char* n) const { return window->findChild<QCheckBox*>(QLatin1String(n)); }
};

// Two switches are at work: GCf_BzEvFam decides LZEvFam, while GCf_Bz75 decides both LZ75 and
// LZ75Plus. A base is either computed from a rate or shown as stored, so the stored values 33, 44
// and 55 are chosen to differ from the computed results.
TEST_F(MonthlyStateTest, DayBasesFollowTheirSwitch) {
    keep(GCf_CuEvFam, Value(int32_t(1)));
    keep(GCf_CuZile75, int16_t(1));
    struct Case {
        int16_t inRon;
        int evFam, bz75;
        const char *lzEvFam, *lz75, *lz75Plus;
    };
    // inRon sets the decimals, two at 0 and four at 1, so 12.5 x 8 shows as 100.00 or 100.0000.
    // Switch 2 takes TOMed instead: 10 x 8 = 80, and 12 takes three quarters of that, 60. Where
    // the 75 bases are computed the two boxes agree; where they are stored they stay apart as 33
    // and 44.
    for (const Case c : {Case{0, 1, 11, "100.00", "75.00", "75.00"},       // 12.5 x 8, x 0.75
                         Case{1, 1, 14, "100.0000", "33.0000", "44.0000"}, // 14: the stored bases
                         Case{0, 2, 12, "80.00", "60.00", "60.00"},        // TOMed
                         Case{0, 0, 10, "55.00", "33.00", "44.00"}}) {     // stored
        keep(GCf_InRon, c.inRon);
        keep(GCf_BzEvFam, Value(int32_t(c.evFam)));
        keep(GCf_Bz75, Value(int32_t(c.bz75)));
        open();
        load(kMarcaPopescu);
        // Set after the load, because the load recomputes the tariffs itself and would replace
        // values prepared earlier.
        record("TarifOrar", Value(12.5));
        record("TOMed", Value(10.0));
        record("LZ75", Value(33.0));
        record("LZ75Plus", Value(44.0));
        extension("LZEvFam", Value(55.0));
        // Fills the boxes again from the changed records; until then they show what the load left.
        window->RefreshValues(1);
        EXPECT_EQ(text(QStringLiteral("DBtx_LZEvFam")), shown(c.lzEvFam)) << c.evFam << " " << c.inRon;
        EXPECT_EQ(text(QStringLiteral("DBtx_LZ75")), shown(c.lz75)) << c.bz75;
        EXPECT_EQ(text(QStringLiteral("DBtx_LZ75Plus")), shown(c.lz75Plus)) << c.bz75;
    }
}

// Calls the rule directly, without window or database. The result is optional: no value means the
// switch has no rule and the caller leaves the box as it is, which is different from a text of
// zero.
TEST(MonthlyBases, SwitchOutsideTheTableKeepsTheBoxAndNullRates) {
    timemonthly::Rates r;
    r.oreZi = 8;
    r.tarifOrar = Value::null();
    r.toLun = Value::null();
    EXPECT_FALSE(timemonthly::DayBaseText(7, Value(1.0), r).has_value());
    // The text for a Null depends on the switch: 1 over a Null rate gives a bare "0", while 3
    // gives "0.00". A change that unifies the two would alter what the boxes show.
    EXPECT_EQ(*timemonthly::DayBaseText(1, Value(), r), QStringLiteral("0"));
    EXPECT_EQ(*timemonthly::DayBaseText(3, Value(), r), QStringLiteral("0.00"));
    EXPECT_EQ(*timemonthly::DayBaseText(0, Value::null(), r), QStringLiteral("0"));
    // Civic obligations: 5 is a stored base, every Null shows "0.00".
    EXPECT_EQ(*timemonthly::DayBaseText(0, Value::null(), r, 1.0, true), QStringLiteral("0.00"));
    EXPECT_EQ(*timemonthly::DayBaseText(1, Value(), r, 1.0, true), QStringLiteral("0.00"));
    // The last argument alone decides here: the same switch 5 with the same stored 9 has a rule
    // when it is true and none when it is left out.
    EXPECT_TRUE(timemonthly::DayBaseText(5, Value(9.0), r, 1.0, true).has_value());
    EXPECT_FALSE(timemonthly::DayBaseText(5, Value(9.0), r).has_value());
}

// Index 0 of the boxes is what the employee has accounted for and index 1 the norm of the month.
// The days come from hours divided by Ore_Zi, and the norm hours from the 20 working days times
// Ore_Zi.
TEST_F(MonthlyStateTest, HoursAndDaysAccountedFor) {
    struct Case {
        double hours, oreZi;
        const char *ore, *zile, *norm;
    };
    // 171 / 8 = 21.375 shows 21 and 172 / 8 = 21.5 shows 22, so the pair sits on both sides of the
    // rounding limit. With 0 hours a day the days and the norm hours become 0 instead of dividing
    // by zero, while the 20 norm days stay.
    for (const Case c : {Case{171, 8, "171", "21", "160"}, Case{172, 8, "172", "22", "160"},
                         Case{168, 0, "168", "0", "0"}}) {
        // Written to the stored row before the load, since these boxes are filled by the load with
        // no recount called afterwards.
        setCorvalt(kMarcaPopescu, QStringLiteral("OreEfLuc=%1, Ore_Zi=%2").arg(c.hours).arg(c.oreZi));
        open();
        load(kMarcaPopescu);
        EXPECT_EQ(text(QStringLiteral("DBtx_OrePont(0)")), QLatin1String(c.ore)) << c.hours << logs().toStdString();
        EXPECT_EQ(text(QStringLiteral("DBtx_ZiPont(0)")), QLatin1String(c.zile)) << c.hours;
        EXPECT_EQ(text(QStringLiteral("DBtx_OrePont(1)")), QLatin1String(c.norm));
        EXPECT_EQ(text(QStringLiteral("DBtx_ZiPont(1)")), QStringLiteral("20"));
    }
}

TEST_F(MonthlyStateTest, LeaveBalance) {
    // Due 21, stored year total 10 with 3 days of this month, 5 typed now.
    setCorvalt(kMarcaPopescu, QStringLiteral("ZCon_NTot=21, ZCon_CTot=0, ZCon_STot=0, ZCon_S2Tot=0, ZCon_RTot=0, zCon_ETot=10"));
    setExtensii(kMarcaPopescu, QStringLiteral("zConc=3, ZCompCoAnt=0, ZCompConc=2"));
    struct Case {
        int comp;
        const char *used, *left;
    };
    // Used days are the year total without this month's stored days, plus the days typed now: 10 -
    // 3 + 5 = 12, leaving 21 - 12 = 9. With GCf_CuCompConc on, the 2 days of ZCompConc count as
    // well: 14 used, 7 left.
    for (const Case c : {Case{0, "12", "9"}, Case{1, "14", "7"}}) {
        keep(GCf_CuCompConc, Value(int32_t(c.comp)));
        open();
        load(kMarcaPopescu);
        record("zCon_ETot", Value(10.0));  // as stored before this month's days were recounted
        EXPECT_EQ(text(QStringLiteral("DBtx_Zco(0)")), QStringLiteral("21"));
        type(QStringLiteral("DBtx_ZCon"), QStringLiteral("5"));
        // The recount reads the 5 from the box, so it has to come after type().
        window->CalcZConTot();
        EXPECT_EQ(text(QStringLiteral("DBtx_Zco(1)")), QLatin1String(c.used)) << c.comp;
        EXPECT_EQ(text(QStringLiteral("DBtx_Zco(2)")), QLatin1String(c.left)) << c.comp;
    }
}

// The mode in GCf_ModKSom chooses which kinds of day add up. Mode 2 shows the stored 4. Mode 3
// adds ZCFS_FV and the unexcused day, 2 + 1 = 3. Mode 5 takes in every kind set here: 2 + 1 + 3 +
// 1 + 1 = 8.
TEST_F(MonthlyStateTest, SuspensionDays) {
    setCorvalt(kMarcaPopescu, QStringLiteral("ZSuspClc=4, OreNemot=15, ZCFS_FV=2, ZB_ICop=3, ZB_CAS=1, zB_LNp=1"));
    struct Case {
        int16_t modKSom, boIc;
        const char* shown;
    };
    // 15 unexcused hours at 8 a day count 1 day.
    for (const Case c : {Case{2, 0, "4"}, Case{3, 0, "3"}, Case{4, 1, "6"}, Case{5, 0, "8"}}) {
        // Both switches are set before the window opens, and the load alone produces the total; no
        // recount is called.
        keep(GCf_ModKSom, c.modKSom);
        keep(GCf_BoIcScSom, c.boIc);
        open();
        load(kMarcaPopescu);
        EXPECT_EQ(text(QStringLiteral("DBtx_ZSuspClc")), QLatin1String(c.shown)) << c.modKSom;
    }
    // Without hours per day no unexcused day counts.
    keep(GCf_ModKSom, int16_t(3));
    // The 15 unexcused hours are still in the row, but they cannot be turned into days, so mode 3
    // is left with the 2 days of ZCFS_FV.
    setCorvalt(kMarcaPopescu, QStringLiteral("Ore_Zi=0"));
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_ZSuspClc")), QStringLiteral("2"));
}

TEST_F(MonthlyStateTest, MealTickets) {
    keep(GCf_CuTicMasa, int16_t(1));
    keep(GCf_LimTicMasa, int16_t(0));
    // 168 h / 8 = 21 is cut to the 20 days of the month. 156 h / 8 = 19.5 becomes 19 under
    // rounding 2 and 20 under rounding 0. A ticket is worth 10, so the value is the count times
    // 10, also for the 7 that rounding 4 leaves alone.
    struct Case {
        const char* hours;
        int16_t rot;
        const char *count, *value;
    };
    // With rounding 4 the count is not computed: the box keeps what it shows.
    for (const Case c : {Case{"168", 0, "20", "200"}, Case{"156", 2, "19", "190"}, Case{"156", 0, "20", "200"},
                         Case{"156", 4, "7", "70"}}) {
        keep(GCf_RotTicMasa, c.rot);
        open();
        load(kMarcaPopescu);
        // The load stores the ticket columns too, so the right to tickets is set in the record
        // afterwards, where the recount looks for it.
        record("CuTichMasa", Value(int32_t(1)));
        // With the exception off, a computed count may replace the typed one. The 7 typed next is
        // a marker: if it is still there after the recount, nothing was computed.
        check("ck_ExcTichMasa")->setChecked(false);
        type(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("7"));
        type(QStringLiteral("DBtx_OreEfLuc"), QLatin1String(c.hours));
        window->CalcTichMasa();
        EXPECT_EQ(text(QStringLiteral("DBtx_NrTichMasa")), QLatin1String(c.count)) << c.hours << " " << c.rot;
        EXPECT_EQ(text(QStringLiteral("DBtx_ValTichMasa")), QLatin1String(c.value)) << c.hours << " " << c.rot;
    }
    // Under the exception a typed count stays; only the value follows.
    keep(GCf_RotTicMasa, int16_t(0));
    open();
    load(kMarcaPopescu);
    record("CuTichMasa", Value(int32_t(1)));
    check("ck_ExcTichMasa")->setChecked(true);
    // 25 lies above the 20 days that limit a computed count, so its survival shows that neither
    // the count nor the limit is applied under the exception.
    type(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("25"));
    window->CalcTichMasa();
    EXPECT_EQ(text(QStringLiteral("DBtx_NrTichMasa")), QStringLiteral("25"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ValTichMasa")), QStringLiteral("250"));
    // The record decides, not the box: no tickets in the record gives 0.
    open();
    load(kMarcaPopescu);
    record("CuTichMasa", Value(int32_t(0)));
    // The box is checked against the record on purpose, so the expected 0 can come only from the
    // record.
    check("ck_CuTichMasa")->setChecked(true);
    window->CalcTichMasa();
    EXPECT_EQ(text(QStringLiteral("DBtx_NrTichMasa")), QStringLiteral("0"));
}

// There is no fixture here to look after the globals, so they are saved first and put back by the
// last line. Keep the checks as EXPECT: an ASSERT would leave the function before that line and
// carry the changed values into later tests.
TEST(MonthlyTickets, ZeroDivisorsGiveNoTickets) {
    const int16_t lim = GCf_LimTicMasa, zi = GCf_ZiNorm, nr = GCf_NrTicMasa;
    GCf_ZiNorm = 20;
    GCf_NrTicMasa = 20;
    struct Case {
        int16_t lim;
        double h, oreZi, oreNormat, q;
    };
    // Limits 0 and 2 divide by the hours per day, 1 and 3 by the normed hours, and a zero divisor
    // gives 0. The result is not rounded: 84 / 8 = 10.5. Under limit 3 the share of the norm
    // counts: 80 / (8 x 20) = 0.5 of 20 tickets = 10. Limit 9 has no rule and gives 0.
    for (const Case c : {Case{0, 160, 0, 8, 0}, Case{1, 160, 8, 0, 0}, Case{2, 160, 0, 8, 0}, Case{3, 160, 8, 0, 0},
                         Case{1, 84, 8, 8, 10.5}, Case{3, 80, 8, 8, 10}, Case{9, 160, 8, 8, 0}}) {
        GCf_LimTicMasa = c.lim;
        EXPECT_DOUBLE_EQ(timemonthly::TicketCount(c.h, c.oreZi, c.oreNormat), c.q) << c.lim;
    }
    // The norm days are a divisor under limit 3 as well, so zero there must give 0 even though the
    // hours are valid.
    GCf_ZiNorm = 0;
    GCf_LimTicMasa = 3;
    EXPECT_DOUBLE_EQ(timemonthly::TicketCount(80, 8, 8), 0);
    GCf_LimTicMasa = lim, GCf_ZiNorm = zi, GCf_NrTicMasa = nr;
}

TEST_F(MonthlyStateTest, HeaderListsWorkPlaceAndLastUpdate) {
    // The first index picks the column, 0 for the code and 1 for the text; the second picks the
    // entry.
    keep(GCf_ReteaMat, ValueMatrix(2, 2));
    GCf_ReteaMat(0, 0) = Value(int32_t(0)), GCf_ReteaMat(1, 0) = Value(QStringLiteral("Retea 0"));
    GCf_ReteaMat(0, 1) = Value(int32_t(1)), GCf_ReteaMat(1, 1) = Value(QStringLiteral("Retea 1"));
    // Network 5 is not in the list above, so the box shows question marks. The import field holds
    // only blanks, which counts as empty and leaves the label without its heading.
    setCorvalt(kMarcaPopescu, QStringLiteral("Retea=5, ImportFROMSAP='  '"));
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_Retea")), QStringLiteral("?????"));
    EXPECT_EQ(label(QStringLiteral("lbLocMunca")), QStringLiteral("Loc Munca: Atelier"));
    EXPECT_EQ(label(QStringLiteral("lbImportat")), QString());
    // A work place without a row for the month shows the label alone.
    setCorvalt(kMarcaPopescu, QStringLiteral("Retea=1, Cod_LocM=77, ImportFROMSAP='Ana Pop'"));
    // Another employee is loaded in between, so the number really changes when the first one is
    // loaded again and the changed row is read without reopening the window.
    load(QStringLiteral("2"));
    load(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_Retea")), QStringLiteral("Retea 1"));
    EXPECT_EQ(label(QStringLiteral("lbLocMunca")), QStringLiteral("Loc Munca: "));
    EXPECT_EQ(label(QStringLiteral("lbImportat")), QStringLiteral("Ultima actualizare: Ana Pop"));
}

// Clearing does not simply empty the boxes: the programme goes back to 8/8 and the norm to 20 days
// and 160 hours, the achieved percentage to 100, and the amounts to a zero with their own number
// of decimals.
TEST_F(MonthlyStateTest, ClearingShowsTheEmptyValues) {
    keep(GCf_CuPrReal, Value(int32_t(1)));
    keep(GCf_CuEvFam, Value(int32_t(1)));
    keep(GCf_CuDeleg, Value(int32_t(2)));
    // 6 hours a day differs from the 8/8 shown after clearing; with 8 in the row the test could
    // not tell a cleared box from a filled one.
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU ION', Ore_Zi=6, Ore_Normat=6"));
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_ProgZil")), QStringLiteral("6/6"));
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("12"));  // the change clears
    EXPECT_EQ(text(QStringLiteral("DBtx_ProgZil")), QStringLiteral("8/8"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OrePont(1)")), QStringLiteral("160"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZiPont(1)")), QStringLiteral("20"));
    EXPECT_EQ(text(QStringLiteral("TxFm_ProcReal")), QStringLiteral("100.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QString());
    // The decimals belong to the box: two for the hourly tariff and the family event base, four
    // for LODeleg.
    EXPECT_EQ(text(QStringLiteral("DBtx_TarOrar")), shown("0.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LZEvFam")), shown("0.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LODeleg")), shown("0.0000"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("0"));
    EXPECT_EQ(label(QStringLiteral("lbLocMunca")), QStringLiteral("Loc Munca: "));
}

// The index of a box counts within its kind and is not the slot number. Slots 0 and 3 are both
// paid by hours and fill OreSp(0) and OreSp(1); slot 5 is the first percentage and fills PrSp(0);
// slot 6 is the first fixed sum and fills SumSp(0).
TEST_F(MonthlyStateTest, IncrementsFillTheirOwnBoxes) {
    slot(0, 1, 0, 0);
    slot(3, 1, 0, 0);
    slot(5, 0, 10, 0);
    slot(6, 0, 0, 300);
    setExtensii(kMarcaPopescu, QStringLiteral("Ore_Sp0=16, Lei_Sp0=120, Ore_Sp3=4, Pr_Sp5=10, Lei_Sp5=250, "
                                              "Neac_Sp6=1, Sum_Sp6=300"));
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreSp(0)")), QStringLiteral("16"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LeiSp(0)")), QStringLiteral("120"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreSp(1)")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("DBtx_PrSp(0)")), QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LeiSpPr(0)")), QStringLiteral("250"));
    EXPECT_EQ(WindowControls(window.data()).Value(QStringLiteral("DBck_NeacSp(0)")).toInt32(), 1);
    EXPECT_EQ(text(QStringLiteral("DBtx_SumSp(0)")), QStringLiteral("300"));
    // The field list, unlike the boxes, keeps the slot number: the increment shown in OreSp(1) is
    // still stored in Ore_Sp3.
    EXPECT_TRUE(window->GetCmpExtPontaj().contains(QStringLiteral(",Ore_Sp3,Lei_Sp3,Sum_Sp3")));
    EXPECT_TRUE(window->GetCmpExtPontaj().contains(QStringLiteral(",neac_sp6,Lei_Sp6,Sum_Sp6")));
}

TEST_F(MonthlyStateTest, BrowseModeOpensOnlyTheNumber) {
    // The optional items are switched on so that their boxes can open in edit mode; otherwise
    // finding them closed while browsing would prove nothing about the mode.
    for (Value* v : {&GCf_CuOreZLib, &GCf_CuEvFam, &GCf_CuOreNoapte, &GCf_CuSoTeh, &GCf_CuCompConc})
        keep(*v, Value(int32_t(1)));
    slot(0, 1, 0, 0);
    open();
    load(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0);
    // Walks through all the text boxes of the window instead of a list of names, so a box added
    // later is held to the same rule.
    for (auto* b : window->findChildren<fernholt::DBTextBox*>())
        EXPECT_EQ(b->isEnabled(), b->objectName() == QLatin1String("DBtx_Marca")) << b->objectName().toStdString();
    window->ModPontaj();
    // The number closes while editing, so the employee cannot be changed under the typed values.
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_Marca")));
    for (const char* open : {"DBtx_OreEfLuc", "DBtx_OreZLib", "DBtx_ZEvFam", "DBtx_OreNoapte", "DBtx_ZSoTeh",
                             "DBtx_ZCompConc", "DBtx_LeiCompConc", "DBtx_OreSp(0)", "DBtx_ZCon", "DBtx_OreInvo",
                             "DBtx_ZLipsa", "DBtx_ZSuspMan", "DBtx_ZStudii"})
        EXPECT_TRUE(enabled(QLatin1String(open))) << open;
    // These hold results, such as the leave used, the suspension total and the worked-time pay,
    // which the recounts write. Being an amount is not enough to close a box: DBtx_LeiCompConc is
    // in the open list above.
    for (const char* closed : {"DBtx_LeiSp(0)", "DBtx_LeiZLib", "DBtx_LeiNoapte", "DBtx_SalEfLuc", "DBtx_Zco(1)",
                               "DBtx_ZSuspClc", "DBtx_ZSuspTot", "DBtx_OrePont(0)", "DBtx_LeiFB"})
        EXPECT_FALSE(enabled(QLatin1String(closed))) << closed;
}

// At base switch 0 the base is the stored one and is typed by hand; at 1 or 3 its box is closed.
// The box for the quantity itself stays open in each case.
TEST_F(MonthlyStateTest, BaseBoxesOpenOnlyWithTheirSwitchAtZero) {
    // A row fills either onSwitch or onFlag and leaves the other null, because some of the item
    // switches are Value and others int16_t.
    struct Case {
        const char* item;
        const char* base;
        Value* onSwitch;
        int16_t* onFlag;
        Value* baseSwitch;
    };
    const Case cases[] = {
        {"DBtx_ZEvFam", "DBtx_LZEvFam", &GCf_CuEvFam, nullptr, &GCf_BzEvFam},
        {"DBtx_ZOblig", "DBtx_LZOblig", &GCf_CuOblig, nullptr, &GCf_BzOblig},
        {"DBtx_ZStud", "DBtx_LZStudii", &GCf_CuStudPl, nullptr, &GCf_BzStudPl},
        {"DBtx_ZileTM", "DBtx_LZTM", nullptr, &GCf_CuTM, &GCf_BzTM},
        {"DBtx_ZileIB", "DBtx_LZIB", nullptr, &GCf_CuIB, &GCf_BzIB},
        {"DBtx_Zile75", "DBtx_LZ75", nullptr, &GCf_CuZile75, &GCf_Bz75},
        {"DBtx_OreReduse", "DBtx_BzOreReduse", nullptr, &GCf_CuOreReduse, &GCf_BzOreReduse},
        {"DBtx_OreCuOra", "DBtx_LeiOra", &GCf_CuPlCuOra, nullptr, &GCf_BzPlCuOra},
    };
    for (const Case& c : cases) {
        for (int sw : {0, 1, 3}) {
            // Nothing turns the items off again, so later rows run with the earlier ones still on
            // and their base switches at 3. Each row checks its own two boxes only.
            if (c.onSwitch) keep(*c.onSwitch, Value(int32_t(1)));
            if (c.onFlag) keep(*c.onFlag, int16_t(1));
            keep(*c.baseSwitch, Value(int32_t(sw)));
            open();
            load(kMarcaPopescu);
            window->ModPontaj();
            EXPECT_TRUE(enabled(QLatin1String(c.item))) << c.item;
            EXPECT_EQ(enabled(QLatin1String(c.base)), sw == 0) << c.base << " " << sw;
        }
    }
}

TEST_F(MonthlyStateTest, OvertimeDelegationAndTheStudyDays) {
    keep(GCf_CuOreSupli, Value(int32_t(1)));
    // GCf_NrOreSup is the highest open index and not a count: 0 opens one overtime box, 2 opens
    // all three.
    for (int n : {0, 1, 2}) {
        keep(GCf_NrOreSup, Value(int32_t(n)));
        open();
        load(kMarcaPopescu);
        window->ModPontaj();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(enabled(WindowControls::ElementName(QStringLiteral("DBtx_OreSup"), k)), k <= n) << n << k;
    }
    // At 2 delegation is entered in hours: DBtx_ODeleg opens, while the days and their base stay
    // closed.
    keep(GCf_CuDeleg, Value(int32_t(2)));
    // This switch moves the typing of study days from DBtx_ZStudii to DBtx_ZStud, so the two must
    // not be open together. Without it DBtx_ZStudii is open, as the browse mode test shows.
    keep(GCf_CuStudPl, Value(int32_t(1)));
    open();
    load(kMarcaPopescu);
    window->ModPontaj();
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_ODeleg")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_ZDeleg")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_LZDeleg")));
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_ZStud")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_ZStudii"))) << "paid training days are typed in DBtx_ZStud";
}

TEST_F(MonthlyStateTest, MealTicketBoxesInEditMode) {
    keep(GCf_CuTicMasa, int16_t(1));
    // The check boxes are looked up at each use, since open() runs again for every case and a
    // pointer kept from before might not belong to the current window.
    auto cu = [this] { return window->findChild<QCheckBox*>(QStringLiteral("ck_CuTichMasa")); };
    auto exc = [this] { return window->findChild<QCheckBox*>(QStringLiteral("ck_ExcTichMasa")); };
    // dau 255 opens the ticket box and 0 keeps it closed. rot 4 swaps the other two: the count is
    // typed directly, so its box opens and the exception closes.
    struct Case {
        int16_t dau, rot;
        int marca;
        bool cuOpen, excOpen, nrOpen;
    };
    setCorvalt(kMarcaPopescu, QStringLiteral("CuTichMasa=1, ExcTichMasa=0, InAct=0"));
    // Both employees get the same ticket fields, so the closed ticket box in the third case comes
    // from the employee and not from different tickets.
    setCorvalt(kMarcaVacant, QStringLiteral("CuTichMasa=1, ExcTichMasa=0, InAct=0"));
    for (const Case c : {Case{0, 0, kMarcaPopescu, false, true, false}, Case{255, 0, kMarcaPopescu, true, true, false},
                         Case{255, 0, kMarcaVacant, false, true, false}, Case{255, 4, kMarcaPopescu, true, false, true}}) {
        keep(GCf_DauTicMasa, c.dau);
        keep(GCf_RotTicMasa, c.rot);
        open();
        load(c.marca);
        record("CuTichMasa", Value(int32_t(1)));
        record("ExcTichMasa", Value(int32_t(0)));
        // The check boxes take the record's values first, and edit mode is entered after that, so
        // the opened boxes agree with the record.
        window->RefreshValues(1);
        window->ModPontaj();
        EXPECT_EQ(cu()->isEnabled(), c.cuOpen) << c.dau << " " << c.rot << " " << c.marca;
        EXPECT_EQ(exc()->isEnabled(), c.excOpen) << c.dau << " " << c.rot;
        EXPECT_EQ(enabled(QStringLiteral("DBtx_NrTichMasa")), c.nrOpen) << c.dau << " " << c.rot;
        EXPECT_FALSE(enabled(QStringLiteral("DBtx_ValTichMasa")));
    }
    // Unchecking the tickets unchecks and closes the exception and closes the count.
    keep(GCf_DauTicMasa, int16_t(255));
    keep(GCf_RotTicMasa, int16_t(0));
    open();
    load(kMarcaPopescu);
    record("CuTichMasa", Value(int32_t(1)));
    record("ExcTichMasa", Value(int32_t(1)));
    window->RefreshValues(1);
    window->ModPontaj();
    ASSERT_TRUE(exc()->isChecked());
    // With rounding 0 the count is normally computed and closed; the checked exception is what
    // opens it here.
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_NrTichMasa")));
    // One change in the ticket box has to carry through to the exception and the count, with no
    // refresh or recount called in between.
    cu()->setChecked(false);
    EXPECT_FALSE(exc()->isChecked());
    EXPECT_FALSE(exc()->isEnabled());
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_NrTichMasa")));
}

TEST_F(MonthlyStateTest, ColoursTellTheMode) {
    struct Case {
        int mode;
        QColor colour;
    };
    // One window goes through the three states in order: opened without an employee, loaded, then
    // editing. The checks depend on that order.
    open();
    auto check = [this](const QColor& want, const char* when) {
        EXPECT_EQ(window->palette().color(QPalette::Window), want) << when;
        // The box reports its colour as an OLE number with red in the lowest byte, so 255, 255,
        // 204 is compared as 0xCCFFFF and not in Qt's own byte order.
        EXPECT_EQ(box(QStringLiteral("DBtx_Marca"))->BackColor(),
                  corvalt::widgets::OleColor(want.red() | (want.green() << 8) | (want.blue() << 16)))
            << when;
    };
    check(QColor(255, 255, 204), "no employee");
    load(kMarcaPopescu);
    check(QColor(235, 235, 235), "browsing");
    window->ModPontaj();
    check(QColor(255, 225, 205), "editing");
}

}  // namespace

namespace {

// Shares the helpers of the state tests under a suite name of its own; the tests written for the
// base class are not run again for it.
class MonthlyTypingTest : public MonthlyStateTest {};

TEST_F(MonthlyTypingTest, KeyFiltersByClassOfBox) {
    keep(GCf_CuOreGarda, Value(int32_t(2)));
    keep(GCf_CuPlCuOra, Value(int32_t(1)));
    keep(GCf_CuCompConc, Value(int32_t(1)));
    keep(GCf_CuTicMasa, int16_t(1));
    keep(GCf_DauTicMasa, int16_t(255));
    keep(GCf_RotTicMasa, int16_t(4));
    GCf_FmtOreGarda[0][0] = 6, GCf_FmtOreGarda[1][0] = 2;  // numeric(5,2)
    // The second index is the kind of guard hours, and the entry in row 1 is its number of
    // decimals. That decides whether the point is accepted: "-7.5" stays 7.5 for kind 0 and
    // becomes 75 for kind 1.
    GCf_FmtOreGarda[0][1] = 4, GCf_FmtOreGarda[1][1] = 0;  // numeric(4,0)
    slot(0, 1, 0, 0);
    slot(1, 1, 0, 0);
    open();
    load(kMarcaPopescu);
    record("CuTichMasa", Value(int32_t(1)));
    window->RefreshValues(1);
    window->ModPontaj();
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    };
    // A refused key is dropped and the rest is kept, so "1-2.5" gives 125 in a box for whole
    // unsigned numbers. DBtx_LeiOra takes the point but no minus, DBtx_LeiCompConc the minus but
    // no point.
    for (const Case c : {Case{"DBtx_OreEfLuc", "1-2.5", "125"}, Case{"DBtx_OreSp(1)", "4.5", "45"},
                         Case{"DBtx_LeiOra", "-12.5", "12.5"}, Case{"DBtx_LeiCompConc", "-2.5", "-25"},
                         Case{"DBtx_OreGarda(0)", "-7.5", "7.5"}, Case{"DBtx_OreGarda(1)", "-7.5", "75"}}) {
        ASSERT_TRUE(enabled(QLatin1String(c.box))) << c.box;
        // Emptied first, or the typed keys would be mixed with the loaded value.
        box(QLatin1String(c.box))->setText(QString());
        // The keys have to reach the inner line edit, since setting the text of the box as a whole
        // sends no key events to be filtered.
        auto* editor = box(QLatin1String(c.box))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        // Qt gives the keyboard focus to a widget only in the active window, so the window is
        // activated before setFocus().
        QApplication::setActiveWindow(window);
        editor->setFocus();
        QTest::keyClicks(editor, QLatin1String(c.typed));
        EXPECT_EQ(editor->text(), QLatin1String(c.kept)) << c.box;
    }
}

// CleanBox both returns the number and writes it back to the box. Blanks around it are ignored,
// reading stops at the first character that does not fit, and a text without a leading number
// becomes 0.
TEST_F(MonthlyTypingTest, CleaningReadsTheNumberAtTheStart) {
    open();
    load(kMarcaPopescu);
    struct Case {
        const char* typed;
        const char* cleaned;
        double value;
    };
    // "7,5" is how a bound box shows 7.5 hours under the Romanian setting.
    for (const Case c : {Case{"7,5", "7.5", 7.5}, Case{"abc", "0", 0}, Case{"", "0", 0}, Case{"12.5x", "12.5", 12.5},
                         Case{" 8 ", "8", 8}, Case{"-0,25", "-0.25", -0.25}}) {
        type(QStringLiteral("DBtx_OreNoapte"), QLatin1String(c.typed));
        EXPECT_DOUBLE_EQ(window->CleanBox(QStringLiteral("DBtx_OreNoapte")), c.value) << c.typed;
        // The cleaned text has a point even when a comma was typed, so it is compared without
        // shown().
        EXPECT_EQ(text(QStringLiteral("DBtx_OreNoapte")), QLatin1String(c.cleaned)) << c.typed;
    }
}

TEST_F(MonthlyTypingTest, OutputAmountsByEdition) {
    keep(GCf_CuAcoReg, Value(int32_t(1)));
    keep(GCf_CuPrReal, Value(int32_t(1)));
    // Piece work gives 10 x 20 = 200 and day work 5 x 20 = 100. Edition 0 adds them to 300 and
    // edition 99 takes the piece work alone, 200. Editions 255 and 7 leave LeiReal untouched, and
    // 7 also reports that it has no rule.
    struct Case {
        int edition;
        const char *leiAcord, *leiReal;
        bool message;
    };
    // 10 h of piece work and 5 h of day work at 20 lei an hour; 100 % achieved.
    for (const Case c : {Case{0, "200", "300", false}, Case{99, "200", "200", false}, Case{255, "200", "keep", false},
                         Case{200, "keep", "300", false}, Case{7, "200", "keep", true}}) {
        keep(GCf_ModCReal, Value(int32_t(c.edition)));
        open();
        load(kMarcaPopescu);
        record("TarifOrar", Value(20.0));
        type(QStringLiteral("DBtx_OreAcord"), QStringLiteral("10"));
        type(QStringLiteral("DBtx_OreRegie"), QStringLiteral("5"));
        // Typed in advance because edition 200 does not compute this amount but still adds it: 200
        // + 100 = 300. The 1 typed into LeiReal is a marker that no computed result equals.
        type(QStringLiteral("DBtx_LeiAcord"), QStringLiteral("200"));
        type(QStringLiteral("DBtx_LeiReal"), QStringLiteral("1"));
        window->findChild<zenthor::TextNrFormat*>(QStringLiteral("TxFm_ProcReal"))->setText(QStringLiteral("100"));
        // Drops messages from opening and loading, so that the check below sees only those of
        // CalcLeiReal.
        host.clear();
        window->CalcLeiReal();
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiRegie")), QStringLiteral("100")) << c.edition;
        // "keep" is a mark in the table and not an expected text; LeiAcord is then not compared at
        // all, while for LeiReal it stands for the typed 1.
        if (qstrcmp(c.leiAcord, "keep") != 0) {
            EXPECT_EQ(text(QStringLiteral("DBtx_LeiAcord")), QLatin1String(c.leiAcord));
        }
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiReal")), qstrcmp(c.leiReal, "keep") == 0 ? QStringLiteral("1") : QLatin1String(c.leiReal))
            << c.edition;
        EXPECT_EQ(host.boxed(QStringLiteral("Situatie neimplementata\r\nTip calcul realizari = 7\r\n Eroare calcul realizat efectiv")),
                  c.message)
            << c.edition;
    }
}

TEST_F(MonthlyTypingTest, WorkedTimePayOnTheScreen) {
    struct Case {
        int edition, retea;
        const char *hours, *days, *pay;
    };
    // Edition 99 pays network 0 for its days (8 h each), every other case for its hours.
    for (const Case c : {Case{0, 0, "100", "15", "2000"}, Case{99, 0, "100", "15", "2400"}, Case{99, 1, "100", "15", "2000"}}) {
        keep(GCf_ModCReal, Value(int32_t(c.edition)));
        open();
        load(kMarcaPopescu);
        record("TarifOrar", Value(20.0));
        // Network and tariff are changed in the loaded record, where CalcSalEfLuc finds them;
        // hours and days are typed into their boxes.
        record("Retea", Value(int32_t(c.retea)));
        type(QStringLiteral("DBtx_OreEfLuc"), QLatin1String(c.hours));
        type(QStringLiteral("DBtx_ZileEfLuc"), QLatin1String(c.days));
        window->CalcSalEfLuc();
        EXPECT_EQ(text(QStringLiteral("DBtx_SalEfLuc")), QLatin1String(c.pay)) << c.edition << " " << c.retea;
    }
}

}  // namespace

}  // namespace corvalt::time
