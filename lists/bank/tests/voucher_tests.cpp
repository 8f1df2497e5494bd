// The meal-voucher and gift-voucher lists: their record sets, the day and voucher
// counts, the calculated count of the unit's rule, the grouping by payment
// commission and work place, and the pages without the signature footer.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/bank/VoucherListLayout.h"
#include "lists/bank/VoucherLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/tests/dive_support.h"
#include "lists/testing/ListKit.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"


namespace corvalt::lists {

namespace {

using corvalt::Value;

QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/vouchers/") + QLatin1String(name) +
            QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll());
}

class VoucherListsTest : public divetest::DiveMonthTest {
protected:
    void SetUp() override {
        DiveMonthTest::SetUp();
        modLsDive::RegisterVoucherListBuilders();
        saved_ = {GCf_LimTicMasa, GCf_NrTicMasa, GCf_ZiNorm, GCf_RotTicMasa};
        savedDeleg_ = GCf_CuDeleg;
        GCf_CuDeleg = Value(int32_t(0));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Normat=8"));
    }
    void TearDown() override {
        GCf_LimTicMasa = saved_[0];
        GCf_NrTicMasa = saved_[1];
        GCf_ZiNorm = saved_[2];
        GCf_RotTicMasa = saved_[3];
        GCf_CuDeleg = savedDeleg_;
        modLsDive::fLsDive = nullptr;
        if (frm_Tabulor) delete frm_Tabulor.data();
        DiveMonthTest::TearDown();
    }

    void exec(const QString& sql) {
        int32_t n = 0;
        DBConn->Execute(sql, n, 0);
    }
    liststesting::ListState state() { return liststesting::ListState(dive); }
    // Levels as letters: P persons, W work place, C commission, G grand total.
    void levels(const char* on) {
        const QString l = QLatin1String(on);
        int i = 0;
        for (QChar c : {u'P', u'W', u'C', u'G'}) state().level(i++, l.contains(c));
    }
    // The test layout, which the window offers in a development run only.
    void offerTestLayout() {
        auto* types = dive->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"));
        ASSERT_NE(types, nullptr);
        types->setListItems(lists::frmC_CfgLstDive::ListTypeItems() + QStringLiteral(";257-Test BonM Generic"));
    }
    // The persons by number.
    void byNumber() {
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 2);
    }
    // Only the employees of these work places, by number.
    void workPlaces(const char* codes) {
        state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QLatin1String(codes));
    }
    // Prints through the dispatcher (or `run`) and keeps what the preview showed.
    liststesting::Printed print(const std::function<void()>& run = {},
                                const std::function<void(const corvalt::print::TabulorGrid&)>& onPreview = {}) {
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        return liststesting::PrintGrid(
            frm_Tabulor->xSgr_Lst1(), false,
            [&] {
                if (run) {
                    modLsDive::fLsDive = dive;
                    run();
                    modLsDive::fLsDive = nullptr;
                } else {
                    modLsDive::SelLsDive(dive);
                }
            },
            0, onPreview);
    }

    std::array<int16_t, 4> saved_{};
    Value savedDeleg_;
};

// Work place 1 over two commissions, every level on, by number: 170, 172 and 180
// hours of 8 make 21, 22 and 22 days (halves to even); 160 hours less 3 delegation
// days give 17; the commission change under the same work-place code closes the work
// place first, its sum starts again, the counter runs on. Marca 1 receives no meal
// vouchers in the payroll run and is listed all the same.
TEST_F(VoucherListsTest, TheGenericListCountsDaysLessDelegations) {
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=CASE WHEN Marca=1 THEN 0 ELSE 1 END, OreEfLuc=CASE Marca "
                        "WHEN 1 THEN 170 WHEN 7 THEN 172 WHEN 10 THEN 180 ELSE 160 END"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=3, ODeleg=24 WHERE Marca=3"));
    state().type(0, 1);
    byNumber();
    levels("PWCG");
    workPlaces("1");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("generic_atelier"));
}

// With the delegations kept in hours the cell shows the hours while the count still
// subtracts the days, a negative count is printed and summed, and a row whose norm
// hours are 0 shows empty day and voucher cells without stopping the list.
TEST_F(VoucherListsTest, TheGenericListShowsDelegationHoursAndGoesOnPastNoNormHours) {
    GCf_CuDeleg = Value(int32_t(2));
    exec(QStringLiteral("UPDATE pCorvalt SET Ore_Normat=0 WHERE Marca=5"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=CASE Marca WHEN 8 THEN 25 ELSE 2 END, "
                        "ODeleg=CASE Marca WHEN 8 THEN 200 ELSE 16 END WHERE Marca IN (5,8)"));
    state().type(0, 1);
    byNumber();
    levels("PWG");
    workPlaces("3");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("generic_depozit_hours"));
}

// The calculated count of the unit's rule (21 working days of the month, 8 hours a
// day and of norm unless a case says otherwise), rounded by GCf_RotTicMasa: 0 half
// up, 1 and 3 up, 2 down, any other value converted halves to even. A divisor of 0
// gives 0 instead of failing.
TEST_F(VoucherListsTest, TheCalculatedCountFollowsTheRuleAndItsRounding) {
    const struct {
        int16_t rule, rounding, fixed, workDays;
        double hours, perDay, norm;
        int expected;
    } cases[] = {
        {0, 4, 0, 21, 160, 8, 8, 20},   // 160 / 8
        {0, 4, 0, 21, 176, 8, 8, 21},   // 22 capped at the 21 working days
        {0, 4, 0, 21, 80, 4, 8, 20},    // part time: 80 / 4
        {1, 4, 0, 21, 80, 4, 8, 10},    // 80 / 8 = 10 under the cap 21 x 4 / 8 = 10.5
        {1, 4, 0, 21, 88, 4, 8, 10},    // 11 capped at 10.5, halves to even
        {1, 0, 0, 21, 88, 4, 8, 11},    // 10.5 half up
        {0, 0, 0, 21, 83, 8, 8, 10},    // 10.375: half up
        {0, 1, 0, 21, 83, 8, 8, 11},    // up
        {0, 2, 0, 21, 83, 8, 8, 10},    // down
        {0, 3, 0, 21, 83, 8, 8, 11},    // up
        {0, 4, 0, 21, 84, 8, 8, 10},    // 10.5 halves to even
        {0, 4, 0, 21, 92, 8, 8, 12},    // 11.5 halves to even
        {2, 4, 18, 21, 160, 8, 8, 18},  // 20 capped at the fixed 18
        {2, 4, 0, 21, 160, 8, 8, 0},    // no fixed number
        {3, 4, 20, 21, 160, 8, 8, 19},  // 20 x 20 / 21 = 19.0476
        {3, 4, 20, 21, 200, 8, 8, 20},  // 23.8 capped at 20 x 8 / 8
        {3, 4, 0, 21, 160, 8, 8, 0},    // no fixed number
        {5, 4, 20, 21, 160, 8, 8, 0},   // no such rule
        {0, 4, 0, 21, -16, 8, 8, 0},    // a negative count
        {0, 4, 0, 21, 160, 0, 8, 0},    // no hours per day
        {1, 4, 0, 21, 160, 8, 0, 0},    // no norm hours
        {0, 4, 0, 21, 160, 8, 0, 0},    // no norm hours, though rule 0 does not divide by them
        {3, 4, 20, 0, 160, 8, 8, 0},    // rule 3 in a month without working days
    };
    for (const auto& c : cases) {
        GCf_LimTicMasa = c.rule;
        GCf_RotTicMasa = c.rounding;
        GCf_NrTicMasa = c.fixed;
        GCf_ZiNorm = c.workDays;
        EXPECT_EQ(modLsDive::CalculatedVouchers(c.hours, c.perDay, c.norm, 3), c.expected)
            << "rule " << c.rule << " rounding " << c.rounding << " hours " << c.hours << "/" << c.perDay << "/"
            << c.norm;
    }
}

// Work place 3 by hours worked, persons and the grand total: employee 5 (168 hours, 8
// and 8, excepted, granted 18) gets 21 and a correction of -3; employee 8 has no hours
// per day, so 0 is calculated and the whole 20 granted is the correction. The totals
// add calculated and granted counts apart.
TEST_F(VoucherListsTest, TheListByHoursWorkedSetsTheCalculatedCountAgainstTheGranted) {
    GCf_CuTicMasa = 1;
    GCf_LimTicMasa = 0;
    GCf_RotTicMasa = 4;
    GCf_ZiNorm = 21;
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=1, OreEfLuc=168, ExcTichMasa=CASE Marca WHEN 5 THEN 1 ELSE 0 "
                        "END, NrTichMasa=CASE Marca WHEN 5 THEN 18 ELSE 20 END, Ore_Zi=CASE Marca WHEN 8 THEN 0 ELSE 8 "
                        "END"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=CASE Marca WHEN 8 THEN 2 ELSE 0 END"));
    state().type(0, 2, QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa;4-La ore lucrate (pe card)"));
    byNumber();
    levels("PG");
    workPlaces("3");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("hours_depozit"));
    // The card variant shows the meal-voucher card account in place of the series.
    exec(QStringLiteral("UPDATE pPerson SET ContTicheteMasa='TM'||CAST(Marca AS VARCHAR(5))"));
    state().type(0, 4);
    QStringList cells;
    print({}, [&cells](const corvalt::print::TabulorGrid& g) {
        cells << g.GetCellValue(1, 13) << g.GetCellValue(3, 13) << g.GetCellValue(4, 13);
    });
    EXPECT_EQ(cells, (QStringList{QStringLiteral("Cont banca"), QStringLiteral("TM5"), QStringLiteral("TM8")}));
}

// Who each record set lists: the generic list every active employee of the month
// (not 11, inactive, nor the vacant post); the lists by hours worked and the reduced
// list those with CuTichMasa > 0 only (2 is granted vouchers without it); the gift
// list those with a gift amount other than 0.
TEST_F(VoucherListsTest, EachRecordSetKeepsItsEmployees) {
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=CASE WHEN Marca IN (1,6,9001) THEN 1 ELSE 0 END, "
                        "NrTichMasa=CASE WHEN Marca IN (1,2,6) THEN 20 ELSE 0 END"));
    exec(QStringLiteral("UPDATE pExtensii SET ValTichCadou=CASE Marca WHEN 3 THEN 100 WHEN 5 THEN -20 WHEN 11 THEN 50 "
                        "ELSE 0 END"));
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=1 WHERE Marca=11"));
    modLsDive::fLsDive = dive;
    levels("");
    const auto marcas = [](const modLsDive::VoucherRows& rs) {
        if (!rs) return QStringLiteral("<none>");
        QList<int> n;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) n << rs->GetFldAsLong(QStringLiteral("Marca"));
        std::sort(n.begin(), n.end());
        QStringList out;
        for (int m : n) out << QString::number(m);
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(marcas(modLsDive::RcsBonMasaGener()), QStringLiteral("1,2,3,5,6,7,8,9,10,12"));
    EXPECT_EQ(marcas(modLsDive::RcsBonMasaOreLuc()), QStringLiteral("1,6"));
    EXPECT_EQ(marcas(modLsDive::RcsBonMasaOreLucCont()), QStringLiteral("1,6"));
    EXPECT_EQ(marcas(modLsDive::RcsBonMasaValori()), QStringLiteral("1,6"));
    EXPECT_EQ(marcas(modLsDive::GetRcsDiveTicheteCadou()), QStringLiteral("3,5"));
}

// An archived month reads the archive's pay rows (April: 1, 2, 3, 5; employee 1 with
// 160 hours) and the current person table (a CNP changed since).
TEST_F(VoucherListsTest, AnArchivedMonthReadsTheArchiveButTheCurrentPersons) {
    liststesting::UseListConfiguration(true);
    InArh = true;
    exec(QStringLiteral("UPDATE pPerson SET CNP='1800101400999' WHERE Marca=1"));
    modLsDive::fLsDive = dive;
    levels("");
    const auto rs = modLsDive::RcsBonMasaGener();
    ASSERT_TRUE(rs);
    QStringList rows;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        rows << rs->GetFldAsString(QStringLiteral("Marca")) + QLatin1Char(':') +
                    rs->GetFldAsString(QStringLiteral("CNP")) + QLatin1Char(':') +
                    modLsDive::VoucherShown(*rs, "OreEfLuc");
    rows.sort();
    EXPECT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.contains(QStringLiteral("1:1800101400999:160"))) << rows.join(QLatin1Char(' ')).toStdString();
}

// Work place 1 over two commissions: 0 is not listed (10), a negative amount (3) lowers
// the sums, 150.25 and 100 are shown with their decimals and total 250; each
// commission gets its own header and total of the work place.
TEST_F(VoucherListsTest, TheGiftListTotalsWholeUnitsPerCommissionAndWorkPlace) {
    exec(QStringLiteral("UPDATE pExtensii SET ValTichCadou=CASE Marca WHEN 1 THEN 150.25 WHEN 7 THEN 100 WHEN 3 THEN "
                        "-50 ELSE 0 END"));
    state().type(100, 0);
    byNumber();
    levels("PWCG");
    workPlaces("1");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("gift_atelier"));
}

// The grouping walk over record orders and level choices, on the gift list's layout
// with the amount = 10 x the employee's number: 1 and 7 (work place 1, commission 1),
// 2 (work place 2, commission 1), 3 (work place 1, commission 2). Rows: "n<k>" a
// person, else the row's label and, after "=", its sum.
TEST_F(VoucherListsTest, TheGroupsFollowTheLevelsAndTheRecordOrder) {
    exec(QStringLiteral("UPDATE pExtensii SET ValTichCadou=Marca*10"));
    const struct {
        const char* levels;
        const char* marcas;  // in this order
        const char* rows;
    } cases[] = {
        {"P", "1,7,2,3", "n1;n2;n3;n4"},
        {"G", "1,7,2,3", "TOTAL GENERAL :=130"},
        {"PWC", "1,7,2,3",
         "COMISIA DE PLATA : 1;LOC DE MUNCA : 1 - Atelier;n1;n2;TOTAL LOC DE MUNCA : 1 - Atelier=80;"
         "LOC DE MUNCA : 2 - Birou;n3;TOTAL LOC DE MUNCA : 2 - Birou=20;TOTAL COMISIA DE PLATA : 1=100;"
         "COMISIA DE PLATA : 2;LOC DE MUNCA : 1 - Atelier;n4;TOTAL LOC DE MUNCA : 1 - Atelier=30;"
         "TOTAL COMISIA DE PLATA : 2=30"},
        // A commission change under the same work-place code closes the work place
        // first, and its sum starts again.
        {"WC", "1,3",
         "COMISIA DE PLATA : 1;TOTAL LOC DE MUNCA : 1 - Atelier=10;TOTAL COMISIA DE PLATA : 1=10;"
         "COMISIA DE PLATA : 2;TOTAL LOC DE MUNCA : 1 - Atelier=30;TOTAL COMISIA DE PLATA : 2=30"},
        {"PWCG", "1",
         "COMISIA DE PLATA : 1;LOC DE MUNCA : 1 - Atelier;n1;TOTAL LOC DE MUNCA : 1 - Atelier=10;"
         "TOTAL COMISIA DE PLATA : 1=10;TOTAL GENERAL :=10"},
        // An order that does not keep a work place together.
        {"PW", "1,2,7",
         "LOC DE MUNCA : 1 - Atelier;n1;TOTAL LOC DE MUNCA : 1 - Atelier=10;LOC DE MUNCA : 2 - Birou;n2;"
         "TOTAL LOC DE MUNCA : 2 - Birou=20;LOC DE MUNCA : 1 - Atelier;n3;TOTAL LOC DE MUNCA : 1 - Atelier=70"},
        // Work place only: a commission change makes no row.
        {"W", "1,3,2", "TOTAL LOC DE MUNCA : 1 - Atelier=40;TOTAL LOC DE MUNCA : 2 - Birou=20"},
        // Commission only: a work-place change makes no row.
        {"PC", "1,2,3",
         "COMISIA DE PLATA : 1;n1;n2;TOTAL COMISIA DE PLATA : 1=30;COMISIA DE PLATA : 2;n3;"
         "TOTAL COMISIA DE PLATA : 2=30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levels) + " " + c.marcas);
        levels(c.levels);
        const QStringList order = QString::fromLatin1(c.marcas).split(QLatin1Char(','));
        QString byOrder = QStringLiteral("CASE Ps.Marca");
        for (int i = 0; i < order.size(); ++i) byOrder += QStringLiteral(" WHEN %1 THEN %2").arg(order[i]).arg(i);
        byOrder += QStringLiteral(" END");
        modLsDive::VoucherListPlan plan = modLsDive::GiftVoucherPlan();
        plan.records = [&] {
            return modLsDive::FetchListRows(
                QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Pn.CNP,Ps.Cod_LocM,Lm.Den_LocM,Ex.CoSF,Ex.ValTichCadou "
                               "FROM pPerson Pn JOIN pCorvalt Ps ON Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca "
                               "JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND "
                               "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna JOIN pLocMunca Lm ON Lm.Cod_Unit=Ps.Cod_Unit AND "
                               "Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna WHERE Pn.Cod_Unit=1 "
                               "AND Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca IN (") +
                    order.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY ") + byOrder,
                QStringLiteral("log"), QStringLiteral("box"));
        };
        QStringList rows;
        print([&plan] { modLsDive::RunVoucherList(plan); },
              [&rows](const corvalt::print::TabulorGrid& g) {
                  for (int r = 3; r <= g.GetRowCount(); ++r) {
                      const QString c1 = g.GetCellValue(r, 1).trimmed(), c2 = g.GetCellValue(r, 2).trimmed();
                      const QString sum = g.GetCellValue(r, 5);
                      if (!c1.isEmpty() && !c2.isEmpty())
                          rows << QStringLiteral("n") + c1;
                      else
                          rows << (c1.isEmpty() ? c2 : c1) + (sum.isEmpty() ? QString() : QStringLiteral("=") + sum);
                  }
              });
        EXPECT_EQ(rows.join(QLatin1Char(';')), QLatin1String(c.rows));
    }
}

// The pages of a voucher list carry no signature footer, also after a list that left
// signature pages behind (LsPageRows of a bank list with its signatures configured).
TEST_F(VoucherListsTest, NoPageCarriesTheSignatureFooterWhateverWasPrintedBefore) {
    GCf_Semn[0][0] = Value(QStringLiteral("Director"));
    GCf_Semn[1][0] = Value(QStringLiteral("Ion Director"));
    exec(QStringLiteral("UPDATE pExtensii SET ValTichCadou=100"));
    offerTestLayout();
    for (int type : {0, 257, 100}) {
        SCOPED_TRACE(type);
        LsPageRows = std::vector<int32_t>{3, 3};
        state().type(type, 1);
        levels("PWCG");
        const auto p = print();
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(p.pageRows, std::optional<std::vector<int32_t>>(std::vector<int32_t>{}));
        ASSERT_FALSE(p.footers.isEmpty());
        for (const QString& f : p.footers) EXPECT_EQ(f, QString());
    }
    GCf_Semn = {};
}

// The test layout of the generic list on work place 3 (8 in commission 1, 5 in 2,
// 168 hours of 8 each, 8 with a delegation day): the counter in column 3, the
// commission rows in column 2, the work-place rows in column 3, the sums in 10.
TEST_F(VoucherListsTest, TheTestLayoutPlacesItsGroupsInTheIndentColumns) {
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=168"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=CASE Marca WHEN 8 THEN 1 ELSE 0 END, ODeleg=50"));
    GCf_CuDeleg = Value(int32_t(2));  // the test layout shows the days all the same
    offerTestLayout();
    state().type(257, 0);
    byNumber();
    levels("PWCG");
    workPlaces("3");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("generic_test_layout"));
}

// A work place of three persons with 17, 20 and 21 vouchers (work place 2 in
// commission 1: 2, 6 and 12) totals 58.
TEST_F(VoucherListsTest, TheWorkPlaceTotalCountsVouchers) {
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=CASE Marca WHEN 2 THEN 136 WHEN 6 THEN 160 ELSE 168 END"));
    state().type(0, 1).tick(QStringLiteral("ck_Filt(0)")).text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    byNumber();
    levels("PW");
    workPlaces("2");
    QStringList totals;
    print({}, [&totals](const corvalt::print::TabulorGrid& g) {
        for (int r = 3; r <= g.GetRowCount(); ++r)
            if (g.GetCellValue(r, 3).startsWith(QLatin1String("TOTAL")) ||
                g.GetCellValue(r, 2).contains(QLatin1String("TOTAL")))
                totals << g.GetCellValue(r, 10);
        for (int r = 3; r <= g.GetRowCount(); ++r)
            if (!g.GetCellValue(r, 9).isEmpty()) totals << g.GetCellValue(r, 9);
    });
    EXPECT_EQ(totals, (QStringList{QStringLiteral("58"), QStringLiteral("17"), QStringLiteral("20"),
                                   QStringLiteral("21")}));
}

// The reduced list by number (1 and 7 in work place 1, 2 in work place 2): a work-place
// total at every change of code whatever the levels, the value sums without decimals
// (190 + 95 + 949.56 = 1234.56 shows 1235), the price of one voucher (9.5) or, with a
// monthly food allowance, of one day in the month line and the value column's title.
TEST_F(VoucherListsTest, TheReducedListTotalsEachWorkPlaceRunAndShowsThePrice) {
    GCf_CuTicMasa = 1;
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=CASE WHEN Marca IN (1,2,7) THEN 1 ELSE 0 END, "
                        "NrTichMasa=CASE Marca WHEN 2 THEN 10 ELSE 20 END, ValTichMasa=CASE Marca WHEN 1 THEN 190 "
                        "WHEN 2 THEN 95 ELSE 949.56 END"));
    exec(QStringLiteral("UPDATE pCfgLuna SET PretTichMasa=9.5 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    state().type(0, 3, QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa;4-La ore lucrate (pe card)"));
    byNumber();
    levels("P");  // the work-place and total levels are not read
    const struct {
        int64_t allowance;
        const char* caption;
        const char* month;
    } cases[] = {{0, "Valoare BM", "luna : 05.2024 (Val. unui tichet este: 9,50)"},
                 {100, "Ind. Hrana", "luna : 05.2024 (Val. pe o zi: 9,50)"}};
    for (const auto& c : cases) {
        GCf_IndemnLunaraHrana = corvalt::Currency::fromInt(c.allowance);
        QStringList rows;
        QString caption;
        const auto p = print({}, [&](const corvalt::print::TabulorGrid& g) {
            caption = g.GetCellValue(1, 4);
            for (int r = 3; r <= g.GetRowCount(); ++r)
                rows << g.GetCellValue(r, 1).trimmed() + QLatin1Char('|') + g.GetCellValue(r, 3) + QLatin1Char('|') +
                            g.GetCellValue(r, 4);
        });
        GCf_IndemnLunaraHrana = corvalt::Currency();
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(caption, QLatin1String(c.caption));
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H3.2 |%1|").arg(QLatin1String(c.month)))) << p.cells.toStdString();
        EXPECT_EQ(rows, (QStringList{
                            "LOC DE MUNCA : 1 - Atelier||", "Popescu Ion|20|190",
                            "TOTAL LOC DE MUNCA : 1 - Atelier|20|190", "LOC DE MUNCA : 2 - Birou||",
                            "Ionescu Maria|10|95", "TOTAL LOC DE MUNCA : 2 - Birou|10|95",
                            "LOC DE MUNCA : 1 - Atelier||", "Dobre Elena|20|949,56",
                            "TOTAL LOC DE MUNCA : 1 - Atelier|20|950", "TOTAL GENERAL :|50|1235"}));
    }
}

// A failing statement is reported with the list's own texts and nothing is drawn;
// an empty one says so on the status line without a box.
TEST_F(VoucherListsTest, AFailingOrEmptyRecordSetDrawsNothing) {
    GCf_CuTicMasa = 1;
    const QString items = QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa;4-La ore lucrate (pe card)");
    const struct {
        int type, sub;
        const char* box;
    } cases[] = {{0, 1, "Eroare la obtinerea recordsetului RcsBonMasaGener ..."},
                 {0, 2, "Eroare la obtinerea recordsetului RcsBonMasaOreLuc ..."},
                 {0, 3, "Eroare la obtinerea recordsetului RcsBonMasaOreLuc ..."},
                 {0, 4, "Eroare la obtinerea recordsetului RcsBonMasaOreLuc ..."},
                 {100, 0, "Eroare la obtinerea recordsetului GetRcsDiveTicheteCadou ..."}};
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAside"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        state().type(c.type, c.sub, c.type == 0 ? items : QString());
        const auto p = print();
        EXPECT_EQ(p.previews, 0);
        ASSERT_EQ(p.boxes.size(), 1);
        EXPECT_TRUE(p.boxes.front().contains(QLatin1String(c.box))) << p.boxes.front().toStdString();
    }
    exec(QStringLiteral("ALTER TABLE pExtensiiAside RENAME TO pExtensii"));
    // Nobody with a gift amount: no list and no box.
    state().type(100, 0);
    const auto p = print();
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty());
}

TEST(VoucherDaysTest, DaysAreRoundedHalvesToEven) {
    const struct {
        double hours, norm;
        bool known;
        int days;
    } cases[] = {{170, 8, true, 21}, {172, 8, true, 22}, {180, 8, true, 22}, {164, 8, true, 20}, {0, 8, true, 0},
                 {168, 0, false, 0}, {84, 4, true, 21}};
    for (const auto& c : cases) {
        int16_t days = 0;
        EXPECT_EQ(modLsDive::GenericDays(c.hours, c.norm, days), c.known) << c.hours << "/" << c.norm;
        if (c.known) {
            EXPECT_EQ(days, c.days) << c.hours << "/" << c.norm;
        }
    }
}

}  // namespace

}  // namespace corvalt::lists
