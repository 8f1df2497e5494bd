// The daily-versus-cumulative differences: the function's rows over the presence
// register (outside edition 252) and over the daily timesheet (edition 252), the
// window "Atentie!!!!" opened by the recalculation window's check, its list and
// its Ctrl+S spreadsheet.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "payrun/frmC_ProgBar.h"
#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/StepsTimeDiff.h"
#include "shell/Globals.h"
#include "time/TimeWindows.h"
#include "time/daily/frmC_DiffPontaje.h"
#include "time/tests/save_dialog_support.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using timedaily::frmC_DiffPontaje;
using payrun::frmC_ProgBar;

namespace {

// Fixture for the differences between the daily register and the stored month. Tests add register
// rows with presence(), then either read the routine's result through rows() or drive the real
// window through check(). The globals set here outlive a single test, so SetUp and TearDown
// bracket them.
class DiffTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        RegisterTimeWindows();
        GCf_CuPontZi = 2;
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        // A month whose cumulative timesheet agrees with an empty register.
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=0, Ore_Zi=8"));
        // Names are built from Marca, so a test can predict them: employee 1 becomes "Pers Nr1"
        // once the surname and first name are joined.
        exec(QStringLiteral("UPDATE pPerson SET Nume='Pers', Prenume='Nr' || CAST(Marca AS VARCHAR(5))"));
    }
    // The edition is reset here as well, although only one test changes it; left at 252, it would
    // carry over into the tests that follow.
    void TearDown() override {
        GCf_CuPontZi = 0;
        GCf_ModCReal = 0;
        TimeTest::TearDown();
    }
    // Adds one register row for unit 1 in May 2024. The day is padded to two digits, so 6 gives
    // '2024-05-06'. The pontat text is either a number of hours ("8") or a code ("CO", "N").
    static void presence(int marca, int day, const char* pontat) {
        exec(QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, Pontat, Regie, "
                            "Oper) VALUES (1, 2024, 5, %1, 1, 0, 0, '2024-05-%2', '%3', 0, 'ana')")
                 .arg(marca)
                 .arg(day, 2, 10, QLatin1Char('0'))
                 .arg(QLatin1String(pontat)));
    }
    // The function's rows as "Marca TipPontaj daily stored".
    static QStringList rows() {
        // The unit is the only argument; the month is not passed.
        stravon::RoutineArgs args{Value(int32_t(1))};
        auto rs = stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::kDifPontajZilnicCumulat), args);
        // Rows keep the recordset's order, and the tests compare the lists in that order. Values
        // go through double, so whole numbers print without decimals, as in "2 OreEfLuc 16 0". A
        // null recordset gives an empty list, just like a month without differences.
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs->GetFldAsLong(QStringLiteral("Marca")))
                       .arg(rs->GetFldAsString(QStringLiteral("TipPontaj")))
                       .arg(rs->Fields()->Item(QStringLiteral("ValPontajZilnic"))->Value().toDouble())
                       .arg(rs->Fields()->Item(QStringLiteral("ValPontajCumulat"))->Value().toDouble());
        return out;
    }
    // Runs the recalculation window's check; `inside` sees the differences window
    // while it is open, then it is closed with F10.
    bool check(const std::function<void(frmC_DiffPontaje*)>& inside = {}) {
        // Reset on each call, so a test that runs several checks counts the windows of the latest
        // one only.
        opened = 0;
        // The window once it is the active modal one; the next showing is another.
        corvalt::widgets::testing::WindowWatch watch(
            [] { return corvalt::widgets::testing::activeModal<frmC_DiffPontaje>(); },
            [&](QWidget* w) {
                // The cast holds because the finder above returns nothing but an active modal
                // frmC_DiffPontaje.
                auto* d = static_cast<frmC_DiffPontaje*>(w);
                ++opened;
                if (inside) inside(d);
                QTest::keyClick(d, Qt::Key_F10);
                // Fallback for when F10 leaves the window showing: the modal check could not
                // return while it stays open.
                if (d->isVisible()) d->close();
            });
        frmC_ProgBar bar;
        // The watch must already exist at this point, because the window is handled while this
        // call is still running.
        return bar.CheckDiffPontaje();
    }
    int opened = 0;
};

TEST_F(DiffTest, TheRegisterAgainstTheStoredMonth) {
    // The baseline: SetUp zeroed OreEfLuc, so an empty register has nothing to differ from.
    EXPECT_TRUE(rows().isEmpty());
    // Two days of 8 hours for Ionescu, a day of leave and an unexcused day for Popescu.
    presence(2, 6, "8");
    presence(2, 7, "8");
    // Leave is expected as a count of days (ZConc 1), the unexcused day as hours (OreNemot 8).
    presence(1, 8, "CO");
    presence(1, 9, "N");
    // Direct hours (Regie 0) are piece hours as well: both columns take them.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1 OreNemot 8 0"), QStringLiteral("1 ZConc 1 0"),
                                   QStringLiteral("2 OreAcord 16 0"), QStringLiteral("2 OreEfLuc 16 0")}));
    // The stored columns brought in step leave nothing.
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=16 WHERE Marca=2 AND Anul=2024 AND Luna=5"));
    // The stored values are split over two tables: OreEfLuc and OreNemot in pCorvalt, ZConc and
    // OreAcord in pExtensii. Each of the four rows above needs its own update to disappear.
    exec(QStringLiteral("UPDATE pCorvalt SET OreNemot=8 WHERE Marca=1 AND Anul=2024 AND Luna=5"));
    exec(QStringLiteral("UPDATE pExtensii SET ZConc=1 WHERE Marca=1 AND Anul=2024 AND Luna=5"));
    exec(QStringLiteral("UPDATE pExtensii SET OreAcord=16 WHERE Marca=2 AND Anul=2024 AND Luna=5"));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(DiffTest, Edition252ComparesTheCentralisedDayCells) {
    GCf_ModCReal = 252;
    // The edition is set both in the global and in the month's configuration row, so the two
    // agree.
    exec(QStringLiteral("UPDATE pCfgExt SET ModCReal=252 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    dailyRow(1, {{6, QStringLiteral("CO")}});
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1 ZConc 1 0")}));
    // The register's rows do not count in this edition.
    presence(2, 6, "8");
    // If the register counted here, employee 2 would add an OreAcord and an OreEfLuc row of 8
    // hours each.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1 ZConc 1 0")}));
}

TEST_F(DiffTest, TheCheckOpensTheWindowOnlyWithDifferencesInDailyMode2) {
    // The answer does not tell whether differences exist: mode 2 answers true with or without
    // them, and modes 0 and 1 answer false even when there are some. Only the window count
    // separates the last two cases.
    struct Case {
        int16_t mode;
        bool differences;
        bool answer;
        int opened;
    } cases[] = {{0, true, false, 0}, {1, true, false, 0}, {2, false, true, 0}, {2, true, true, 1}};
    for (const Case& c : cases) {
        // Without this, the row added for an earlier case would give the third case differences it
        // must not have.
        exec(QStringLiteral("DELETE FROM pDPontZi"));
        if (c.differences) presence(2, 6, "8");
        GCf_CuPontZi = c.mode;
        EXPECT_EQ(check(), c.answer) << c.mode << c.differences;
        EXPECT_EQ(opened, c.opened) << c.mode << c.differences;
    }
    frmC_DiffPontaje none;
    // The last case left a register row behind; with it gone, Init is expected to return false for
    // an empty result.
    exec(QStringLiteral("DELETE FROM pDPontZi"));
    EXPECT_FALSE(none.Init(0));
}

TEST_F(DiffTest, TheWindowListsTheFiveColumnsByEmployeeAndSavesASpreadsheet) {
    // Employee 2 is added before employee 1, so the expected order cannot come from the order of
    // insertion.
    presence(2, 6, "8");
    presence(1, 8, "CO");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diferente.xlsx"));
    QStringList header, first, second, third;
    QString caption, month, hint;
    // Everything the assertions need is copied into locals, because the window is already closed
    // when check() returns.
    const bool answer = check([&](frmC_DiffPontaje* w) {
        caption = w->windowTitle();
        month = w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text();
        hint = w->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        const auto* g = w->grid();
        // Grid columns count from 1 and row 0 holds the headings, while the lists count from 0:
        // grid column 3 ends up in first[2]. The row count of 3 leaves the heading out.
        for (int c = 1; c <= g->GetColCount(); ++c) {
            header << g->GetCellValue(0, c);
            first << g->GetCellValue(1, c);
            second << g->GetCellValue(2, c);
            third << g->GetCellValue(3, c);
        }
        EXPECT_EQ(g->GetRowCount(), 3);
        timetest::SaveGridWithCtrlS(w->grid(), path);
    });
    EXPECT_TRUE(answer);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(caption, QStringLiteral("Atentie!!!!"));
    EXPECT_EQ(month, QStringLiteral("05.2024"));
    EXPECT_EQ(hint, QStringLiteral("(Salvarea rezumatului in format xls se face cu combinatia de taste <<CTRL >>+ S)"));
    EXPECT_EQ(header, (QStringList{QStringLiteral("Marca"), QStringLiteral("Nume si prenume"), QStringLiteral("Tip Pontaj"),
                                   QStringLiteral("Val. Pontaj Zilnic"), QStringLiteral("Val. Pontaj Cumulat")}));
    // The size is asserted before indexing, so a short list ends the test instead of reading past
    // its end.
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0], QStringLiteral("1"));
    EXPECT_EQ(first[1], QStringLiteral("Pers Nr1"));
    EXPECT_EQ(first[2], QStringLiteral("ZConc"));
    EXPECT_DOUBLE_EQ(first[3].toDouble(), 1);
    EXPECT_DOUBLE_EQ(first[4].toDouble(), 0);
    // Ionescu's two columns follow, in either order.
    ASSERT_EQ(second.size(), 5);
    ASSERT_EQ(third.size(), 5);
    EXPECT_EQ(second[0], QStringLiteral("2"));
    EXPECT_EQ(third[0], QStringLiteral("2"));
    EXPECT_EQ((QSet<QString>{second[2], third[2]}), (QSet<QString>{QStringLiteral("OreAcord"), QStringLiteral("OreEfLuc")}));
    EXPECT_DOUBLE_EQ(second[3].toDouble(), 8);
    EXPECT_DOUBLE_EQ(third[3].toDouble(), 8);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK") << "a spreadsheet is a zip package";
}

TEST_F(DiffTest, AFailingCallCountsAsNoDifferences) {
    CCod_Unit = 99;  // a unit without a working month
    frmC_DiffPontaje w;
    EXPECT_FALSE(w.Init(0));
    // The logged text carries the unit number, so it also shows that the call used unit 99.
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("frmC_DiffPontaje::Init[ Corvalt_DifPontajZilnicCumulat(99)]")));
    // Restored by hand, as this fixture's TearDown does not touch it. The EXPECT checks above do
    // not leave the test on failure, so this line is still reached.
    CCod_Unit = 1;
}

}  // namespace

}  // namespace corvalt::time
