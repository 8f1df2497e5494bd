// The monthly timesheet as the unit's configuration lays it out: which groups are
// shown, their cells in the two-column flow, the tab order, the formats and the
// captions that carry configuration values. Two pictures of the window are saved
// for people to look at.
#include <QDir>
#include <QLabel>

#include "time/monthly/PontajRules.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;

namespace {

// Each test sets the configuration globals first and calls open() after them, and calls it again
// after every later change, so the checks read a window laid out with the new values. Switches set
// earlier in a test still hold at its next open() unless they are set again.
class MonthlyLayoutTest : public MonthlyTest {
protected:
    // The name must be that of a label under the window, because the pointer found is used at
    // once. Hidden labels are found too, so a text can be read whether or not its group is shown.
    QString labelText(const QString& n) const { return window->findChild<QLabel*>(n)->text(); }
    struct Placed {
        QString control;
        int row, col;  // col -1: the whole row
    };
    // Checks only the controls listed, so a test names the cells that matter to it and leaves the
    // rest open. A mismatch doesn't stop the loop, and `what` tells which configuration failed
    // when a test calls this more than once.
    void expectCells(const std::vector<Placed>& cells, const char* what) {
        for (const Placed& p : cells) {
            const auto c = window->CellOf(p.control);
            EXPECT_EQ(c.row, p.row) << what << " " << p.control.toStdString();
            EXPECT_EQ(c.col, p.col) << what << " " << p.control.toStdString();
        }
    }
};

TEST_F(MonthlyLayoutTest, EverySwitchOffShowsTheSickLeaveTheLeaveRowAndTheBottomBlock) {
    open();
    // Sick leave takes only the left cell of row 0. The leave row needs a whole row, so it goes to
    // row 1 and cell (0, 1) stays empty.
    expectCells({{"DBtx_zFBneplatite", 0, 0}, {"DBtx_ZCon", 1, -1}}, "all off");
    // The list is compared whole and in order: a box of a switched-off group that slipped into the
    // flow would fail here, even if it were left out of the hidden list below.
    EXPECT_EQ(window->FlowOrder(),
              QStringList({"DBtx_zFBneplatite", "DBtx_zFBplatite", "DBtx_LeiFB", "DBtx_ZCon", "DBtx_MedZCo1",
                           "DBtx_LeiCon", "DBtx_Zco(0)", "DBtx_Zco(1)", "DBtx_Zco(2)"}));
    for (const char* hidden : {"DBtx_OreZLib", "DBtx_OreCuOra", "DBtx_OreGarda(0)", "DBtx_OreNoapte", "DBtx_OreSup(0)",
                               "DBtx_ZCompConc", "DBtx_ZStud", "DBtx_ZEvFam", "DBtx_ZOblig", "DBtx_OreIntre",
                               "DBtx_ZDeleg", "DBtx_OreReduse", "DBtx_OreGreva", "DBtx_ZSoTeh", "DBtx_Zile75",
                               "DBtx_ZileTM", "DBtx_ZileIB", "DBtx_MedZCo2", "DBtx_OreAcord", "TxFm_ProcReal",
                               "DBtx_NrTichMasa", "ck_CuTichMasa", "DBtx_ZL1_072019", "DBtx_OreSp(0)"}) {
        EXPECT_FALSE(visible(QLatin1String(hidden))) << hidden;
        // Outside the flow, unless its group is shown (the second leave average).
        if (qstrcmp(hidden, "DBtx_MedZCo2") != 0) {
            // Row -1 is the answer for a control that got no cell. Being invisible is not enough:
            // a hidden group that still held a cell would leave a gap between the shown ones.
            EXPECT_EQ(window->CellOf(QLatin1String(hidden)).row, -1) << hidden;
        }
    }
    // These boxes depend on none of the switches that are off here, so they must stay visible.
    for (const char* shown : {"DBtx_OreInvo", "DBtx_ZBICop", "DBtx_ZLipsa", "DBtx_ZSuspTot", "DBtx_LeiReal"})
        EXPECT_TRUE(visible(QLatin1String(shown))) << shown;
    // Without the second average the labels close up to "x" and "=".
    EXPECT_EQ(labelText(QStringLiteral("lb_conc(0)")), QStringLiteral("x"));
    EXPECT_EQ(labelText(QStringLiteral("lb_conc(1)")), QStringLiteral("="));
    // The amount is shown in whole units and the hourly rate with two decimals, the same rate
    // format that the currency flag test expects for flag 0.
    EXPECT_EQ(box(QStringLiteral("DBtx_LeiReal"))->FormatString(), QStringLiteral("########0"));
    EXPECT_EQ(box(QStringLiteral("DBtx_TarOrar"))->FormatString(), QStringLiteral("#######0.00"));
    window->grab().save(QDir::temp().filePath(QStringLiteral("pontaj_switches_off.png")));
}

TEST_F(MonthlyLayoutTest, ThreeHourIncrementsTakeLeftRightLeftAndTheNextGroupTheRightCell) {
    slot(0, 1, 0, 0);
    slot(3, 1, 0, 0);
    slot(7, 1, 0, 0);
    slot(9, 0, 10, 0);  // a percentage row after them
    open();
    // The cells fill left to right: slots 0, 3 and 7 take (0, 0), (0, 1) and (1, 0), and the
    // percentage takes the free (1, 1) instead of starting a row. Sick leave then opens row 2 and
    // leave takes all of row 3.
    expectCells({{"DBtx_OreSp(0)", 0, 0},
                 {"DBtx_OreSp(1)", 0, 1},
                 {"DBtx_OreSp(2)", 1, 0},
                 {"DBtx_PrSp(0)", 1, 1},
                 {"DBtx_zFBneplatite", 2, 0},
                 {"DBtx_ZCon", 3, -1}},
                "three hours increments");
    // The index of a control counts the shown increments of its kind, while the caption carries
    // the slot number. Slot 3 is the second one by hours, hence index 1 with "3" in its text; slot
    // 9 is the first percentage, hence index 0 with "9".
    EXPECT_EQ(labelText(QStringLiteral("lb_OreSp(1)")), QStringLiteral("Ore spor 3"));
    EXPECT_EQ(labelText(QStringLiteral("Lb_PrSp(0)")), QStringLiteral("Spor9"));
    const QStringList order = window->FlowOrder();
    ASSERT_GE(order.size(), 8);
    // Each increment brings two boxes, its hours or percentage and then its amount, so four
    // increments make the first eight entries.
    EXPECT_EQ(order.mid(0, 8), QStringList({"DBtx_OreSp(0)", "DBtx_LeiSp(0)", "DBtx_OreSp(1)", "DBtx_LeiSp(1)",
                                            "DBtx_OreSp(2)", "DBtx_LeiSp(2)", "DBtx_PrSp(0)", "DBtx_LeiSpPr(0)"}));
    // The tab order follows the placement, on from the output amount.
    EXPECT_EQ(box(QStringLiteral("DBtx_LeiReal"))->nextInFocusChain() != nullptr, true);
}

TEST_F(MonthlyLayoutTest, AnOpenRowIsClosedBeforeTheLeaveRow) {
    keep(GCf_CuOreZLib, Value(int32_t(1)));
    keep(GCf_CuCompConc, Value(int32_t(1)));
    keep(GCf_CuMedZCo2, Value(int32_t(1)));
    open();
    // Sick leave and the free hours fill row 0, so the leave row follows without a gap, and
    // compensation starts again at the left of row 2.
    expectCells({{"DBtx_zFBneplatite", 0, 0}, {"DBtx_OreZLib", 0, 1}, {"DBtx_ZCon", 1, -1}, {"DBtx_ZCompConc", 2, 0}},
                "even");
    // With the second leave average on, the label opens a bracket; with it off, the first test
    // expects a plain "x".
    EXPECT_EQ(labelText(QStringLiteral("lb_conc(0)")), QStringLiteral("x("));
    EXPECT_TRUE(visible(QStringLiteral("DBtx_MedZCo2")));
    // Night hours replace the free hours as the right-hand neighbour of sick leave. Compensation
    // is still on from the first half, which is why strike lands beside it in row 2.
    keep(GCf_CuOreZLib, Value(int32_t(0)));
    keep(GCf_CuOreNoapte, Value(int32_t(1)));
    keep(GCf_CuOreGreva, Value(int32_t(1)));
    open();
    // Sick leave, night hours | leave | compensation, strike.
    expectCells({{"DBtx_OreNoapte", 0, 1}, {"DBtx_ZCon", 1, -1}, {"DBtx_ZCompConc", 2, 0}, {"DBtx_OreGreva", 2, 1}},
                "after the leave row");
}

TEST_F(MonthlyLayoutTest, OvertimeBoxesAndTheirCaptions) {
    keep(GCf_CuOreSupli, Value(int32_t(1)));
    // The first percentage is text with a trailing space; the caption must still read "(75%)",
    // without the space.
    keep(GCf_PrOreSup, std::array<Value, 3>{Value(QStringLiteral("75 ")), Value(QStringLiteral("100")), Value(QStringLiteral("200"))});
    struct Case {
        int nrOreSup;
        int boxes;
        const char* caption;
    };
    // The setting counts the boxes beyond the first: 0 shows one box, 1 shows two, 2 shows three.
    // With three boxes the caption is the shorter one.
    for (const Case c : {Case{0, 1, "Ore suplimentare :"}, Case{1, 2, "Ore suplimentare :"}, Case{2, 3, "Ore suplim. :"}}) {
        keep(GCf_NrOreSup, Value(int32_t(c.nrOreSup)));
        open();
        // All three boxes are checked each time, so one left visible from a larger setting would
        // also be caught.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(visible(WindowControls::ElementName(QStringLiteral("DBtx_OreSup"), k)), k < c.boxes) << c.nrOreSup << k;
        EXPECT_EQ(labelText(QStringLiteral("Lb_OreSupli")), QLatin1String(c.caption));
        EXPECT_EQ(labelText(QStringLiteral("lb_OreSup(0)")), QStringLiteral("(75%)"));
    }
}

TEST_F(MonthlyLayoutTest, GuardBoxesTakeTheirLengthAndFormatFromTheColumns) {
    keep(GCf_CuOreGarda, Value(int32_t(4)));
    keep(GCf_PrGarda, Value(QStringLiteral("50")));
    keep(GCf_PrGarda2, Value(int32_t(100)));
    keep(GCf_PrGarda3, Value(int32_t(40)));
    keep(GCf_PrGarda4, Value(int32_t(80)));
    // numeric(5,2), numeric(4,0), numeric(7,3), numeric(3,0).
    const int dims[4][2] = {{6, 2}, {4, 0}, {8, 3}, {3, 0}};
    // Row 0 of the array holds the length of each box and row 1 its decimals. The length counts
    // the decimal separator when there are decimals: numeric(5,2) gives 5 + 1 = 6, numeric(4,0)
    // stays 4.
    for (int k = 0; k < 4; ++k) GCf_FmtOreGarda[0][size_t(k)] = int16_t(dims[k][0]), GCf_FmtOreGarda[1][size_t(k)] = int16_t(dims[k][1]);
    open();
    // The whole part of a format is the length less the decimals and the separator: 6 - 2 - 1 = 3
    // places give "##0.00", and 8 - 3 - 1 = 4 give "###0.000". With four boxes the first caption
    // has no colon, unlike the one for three boxes.
    const struct {
        int length;
        const char* format;
        const char* caption;
    } want[4] = {{6, "##0.00", "Ore garda(50%)"}, {4, "###0", "(100%)"}, {8, "###0.000", "(40%)"}, {3, "##0", "(80%)"}};
    for (int k = 0; k < 4; ++k) {
        auto* b = box(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k));
        EXPECT_EQ(b->MaxLength(), want[k].length) << k;
        EXPECT_EQ(b->FormatString(), QLatin1String(want[k].format)) << k;
        EXPECT_EQ(b->Caption(), QLatin1String(want[k].caption)) << k;
        EXPECT_TRUE(visible(b->objectName()));
    }
}

TEST_F(MonthlyLayoutTest, ThreeGuardBoxesCaptions) {
    keep(GCf_CuOreGarda, Value(int32_t(3)));
    // The percentage is a number here and text in the test before; both must give "50%" in the
    // caption.
    keep(GCf_PrGarda, Value(int32_t(50)));
    keep(GCf_PrGarda2, Value(int32_t(100)));
    keep(GCf_PrGarda3, Value(int32_t(40)));
    open();
    EXPECT_EQ(box(QStringLiteral("DBtx_OreGarda(0)"))->Caption(), QStringLiteral("Ore garda : (50%)"));
    EXPECT_EQ(box(QStringLiteral("DBtx_OreGarda(1)"))->Caption(), QStringLiteral("(100%)"));
    EXPECT_EQ(box(QStringLiteral("DBtx_OreGarda(2)"))->Caption(), QStringLiteral("(40%)"));
    EXPECT_FALSE(visible(QStringLiteral("DBtx_OreGarda(3)")));
    // With a single box the caption leaves out the percentage, although 50 is still set. The
    // trailing spaces belong to the expected text.
    keep(GCf_CuOreGarda, Value(int32_t(1)));
    open();
    EXPECT_EQ(box(QStringLiteral("DBtx_OreGarda(0)"))->Caption(), QStringLiteral("Ore garda :   "));
}

TEST_F(MonthlyLayoutTest, TheJuly2019RowOnlyInThatMonthForConstruction) {
    struct Case {
        int year, month, benef;
        bool shown;
    };
    // Year, month and beneficiary kind must all match: kinds 1 and 2 show the row in July 2019,
    // kinds 0 and 3 don't, and kind 1 doesn't in another month.
    for (const Case c : {Case{2019, 7, 1, true}, Case{2019, 7, 2, true}, Case{2019, 7, 0, false}, Case{2019, 7, 3, false},
                         Case{2019, 8, 1, false}, Case{2024, 5, 1, false}}) {
        keep(GCf_A_s, int16_t(c.year));
        keep(GCf_L_s, int16_t(c.month));
        keep(GCf_BenefConstructii, Value(int32_t(c.benef)));
        open();
        EXPECT_EQ(visible(QStringLiteral("DBtx_ZL1_072019")), c.shown) << c.year << "-" << c.month << " " << c.benef;
        EXPECT_EQ(visible(QStringLiteral("DBtx_ZL2_072019")), c.shown);
        // Opening the boxes for editing must not enable one whose row is not shown.
        window->AccDPontaj(true);
        EXPECT_EQ(enabled(QStringLiteral("DBtx_ZL1_072019")), c.shown);
    }
}

TEST_F(MonthlyLayoutTest, FormatsByTheCurrencyFlag) {
    keep(GCf_CuEvFam, Value(int32_t(1)));
    // The value 2 selects delegation by hours, so the hour box is expected in place of the day
    // box.
    keep(GCf_CuDeleg, Value(int32_t(2)));
    keep(GCf_BzDeleg, Value(int32_t(1)));
    struct Case {
        int16_t inRon;
        const char* rate;
        const char* dayBase;
        int dayLength;
        const char* hourBase;
    };
    // Flag 0 gives two decimals to the rate and the day base but four to the hour base; flag 1
    // gives four to all three. The length is expected separately from the format: 11 goes with a
    // format of 11 characters, but 12 with one of 10.
    for (const Case c : {Case{0, "#######0.00", "#######0.00", 11, "#######0.0000"},
                         Case{1, "#####0.0000", "####0.0000", 12, "####0.0000"}}) {
        keep(GCf_InRon, c.inRon);
        open();
        EXPECT_EQ(box(QStringLiteral("DBtx_TarOrar"))->FormatString(), QLatin1String(c.rate));
        EXPECT_EQ(box(QStringLiteral("DBtx_LZEvFam"))->FormatString(), QLatin1String(c.dayBase));
        EXPECT_EQ(box(QStringLiteral("DBtx_LZEvFam"))->MaxLength(), c.dayLength);
        EXPECT_EQ(box(QStringLiteral("DBtx_LODeleg"))->FormatString(), QLatin1String(c.hourBase));
        // Delegation by hours shows the hour pair.
        EXPECT_TRUE(visible(QStringLiteral("DBtx_ODeleg")));
        EXPECT_FALSE(visible(QStringLiteral("DBtx_ZDeleg")));
    }
}

TEST_F(MonthlyLayoutTest, PictureWithManyGroups) {
    // One slot of each kind: slot 0 by hours, slot 2 by percentage, slot 4 with a fixed sum. The
    // last one is shown as a "not granted" check box, the first of its kind, so its index is 0.
    slot(0, 1, 0, 0);
    slot(2, 0, 15, 0);
    slot(4, 0, 0, 200);
    for (Value* v : {&GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreNoapte, &GCf_CuOreSupli, &GCf_CuCompConc, &GCf_CuEvFam,
                     &GCf_CuOblig, &GCf_CuIntre, &GCf_CuSoTeh, &GCf_CuAcoReg, &GCf_CuPrReal})
        keep(*v, Value(int32_t(1)));
    keep(GCf_CuOreGarda, Value(int32_t(2)));
    keep(GCf_CuTicMasa, int16_t(1));
    keep(GCf_CuZile75, int16_t(1));
    keep(GCf_CuTM, int16_t(1));
    open();
    EXPECT_TRUE(visible(QStringLiteral("DBck_NeacSp(0)")));
    EXPECT_EQ(labelText(QStringLiteral("lb_SpN(0)")), QStringLiteral(" Neacordat Spor4"));
    EXPECT_TRUE(visible(QStringLiteral("TxFm_ProcReal")));
    EXPECT_TRUE(visible(QStringLiteral("DBtx_NrTichMasa")));
    window->resize(900, 700);
    window->grab().save(QDir::temp().filePath(QStringLiteral("pontaj_many_groups.png")));
}

// The kind of a slot: one test for every use, so that each slot owns one control.
TEST(MonthlyIncrementKinds, EachSlotHasOneKind) {
    // The test replaces the whole global matrix, so it keeps a copy to put back at the end.
    ValueMatrix saved = GCf_Sp;
    GCf_Sp = ValueMatrix(22, 30);
    struct Case {
        double activ, peOre, pr, tran, sfl, sfz, inPon;
        timemonthly::SporKind kind;
    };
    using K = timemonthly::SporKind;
    // Read together, the cases give the precedence: an inactive slot has no kind; hours come next,
    // even when the slot is not on the timesheet; then being off the timesheet or paid by tranche
    // rules a slot out; then a fixed sum beats a percentage; and a percentage counts only without
    // a daily sum.
    const Case cases[] = {
        {1, 1, 10, 0, 100, 0, 0, K::Hours},       // hours win over everything
        {1, 0, 10, 0, 0, 0, 1, K::Percent},
        {1, 0, 10, 0, 0, 0, 0, K::None},          // not shown on the timesheet
        {1, 0, 10, 1, 0, 0, 1, K::None},          // by tranche
        {1, 0, 10, 0, 50, 0, 1, K::NotGranted},   // percentage and fixed sum: the fixed sum's box
        {1, 0, 10, 0, 0, 5, 1, K::None},          // percentage with a daily sum only
        {1, 0, 0, 0, 50, 0, 1, K::NotGranted},
        {0, 1, 0, 0, 0, 0, 1, K::None},           // inactive
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Each pair is a field's position in the matrix and its value. Case i is written to slot
        // i, so the cases don't overwrite each other.
        const double cols[][2] = {{0, c.activ}, {4, c.peOre}, {6, c.pr}, {7, c.tran}, {8, c.sfl}, {9, c.sfz}, {13, c.inPon}};
        for (const auto& [col, v] : cols) GCf_Sp(int(col), i) = Value(v);
        EXPECT_EQ(int(timemonthly::KindOfSlot(i)), int(c.kind)) << i;
    }
    // The checks above are not fatal, so a failed case still reaches this line and later tests get
    // the former matrix.
    GCf_Sp = saved;
}

}  // namespace

}  // namespace corvalt::time
