// The pay-history sheet (list types 254 and 255 of the statistical list window)
// over the list fixture's archived year 2023 (lists/testing/PayHistoryFixture.h
// gives every amount), with the working month January 2024 in context unless a
// case says otherwise. The expected cells are written from the fixture's amounts:
// month m has SalEfLuc 2000 + m, RestPlata 2500 + m, Lei_Sp12 50 + m, ProcReal
// 90 + m, zConc m, OreEfLuc 160 over 8 hours a day.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <functional>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisFisaSal.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/testing/PayHistoryFixture.h"
#include "lists/tests/lists_support.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/frmC_Tabulor.h"

namespace corvalt::lists::fisasaltest {
namespace {

using corvalt::Value;
using liststesting::HistoryMonth;

// Carries the steps the cases share: openStatis gives the window, period fills in its months, and
// then either print runs the whole sheet or whileHeld runs a probe in the place where the sheet
// would be drawn. The settings that cases change, such as GCf_InRon, AccesLM and CurrentUser, are
// globals, so a case sets the ones it depends on itself, after SetUp.
class FisaSalTest : public liststest::HostedListTest {
protected:
    // The base SetUp has to run first, because DBConn and zhost are used straight after it. The
    // history is written after the lists, and the operator account replaces whatever user the base
    // left in CurrentUser.
    void SetUp() override {
        liststest::HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::PopulatePayHistory(*DBConn);
        liststesting::UsePayHistoryConfiguration();
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsStatis"), 10);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    }
    // Cleans up in reverse: the window is deleted while the base class still keeps its host and
    // database, pending events are run, and the globals the cases change go back to no work-place
    // limit, full access and whole lei before the next case.
    void TearDown() override {
        // A case that joined a probe in the sheet's place gives the place back.
        modLsStatis::RegisterBuilder(254, -1, [](int) { modLsStatis::LsStatisFisaSal(); });
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kStatisWindowName))) delete w;
        QApplication::processEvents();
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_InRon = 0;
        liststest::HostedListTest::TearDown();
    }
    static void exec(const QString& sql) { DBConn->Execute(sql); }

    // Opens the window by running its menu action and then looks it up by name, so the case gets
    // the instance the application itself registered. The configuration is set again once the
    // window exists, so the case starts from it whatever the opening did. Type 254 is the monthly
    // sheet and 255 the centralised one.
    lists::frmC_CfgLstStatis* openStatis(int type = 254) {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idLsStatis"), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        auto* w = qobject_cast<lists::frmC_CfgLstStatis*>(
            modApp::WindowInstance(QLatin1String(lists::kStatisWindowName)));
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and a null pointer returned; callers stop on it with their own ASSERT_TRUE.
        EXPECT_TRUE(w);
        if (!w) return nullptr;
        liststesting::UsePayHistoryConfiguration();
        liststesting::ListState(w).type(type, -1);
        return w;
    }
    // The period as the clerk gives it: months back from the working month, with or
    // without the working month, or the two pickers.
    static void period(QWidget* w, const QString& months, bool inclusive, int fromIndex = 0, int toIndex = 0) {
        liststesting::ListState s(w);
        s.text(QStringLiteral("DBtx_LuniCum"), months).tick(QStringLiteral("DBck_InclusLC"), inclusive);
        // The tick is written in both directions, so a case without pickers clears the one left by
        // the case before it. toIndex is read only when fromIndex is above 0.
        s.tick(QStringLiteral("DBCheckPePerioada"), fromIndex > 0);
        if (fromIndex > 0) {
            // A month index is year × 12 + month with months from 1 to 12, so 1 is taken off
            // before dividing. Index 24288 gives 24287 / 12 = 2023 and remainder 11, hence
            // December 2023; dividing 24288 itself would give 2024 and month 0.
            const auto date = [](int index) { return QDate((index - 1) / 12, (index - 1) % 12 + 1, 1); };
            w->findChild<QDateEdit*>(QStringLiteral("m_DeLa"))->setDate(date(fromIndex));
            w->findChild<QDateEdit*>(QStringLiteral("m_PanaLa"))->setDate(date(toIndex));
        }
    }
    // Runs `probe` while the dispatcher holds the window, in the sheet's place.
    static void whileHeld(QWidget* w, const std::function<void()>& probe) {
        // The probe takes the place of the builder of type 254, so the window must be set to that
        // type or the probe does not stand in for its sheet. The registered function holds `probe`
        // by reference and must be replaced again before this returns. An ASSERT that fails inside
        // a probe leaves only the probe; the case goes on with whatever the probe had filled in by
        // then.
        modLsStatis::RegisterBuilder(254, -1, [&](int) { probe(); });
        modLsStatis::SelLsStatis(w);
        modLsStatis::RegisterBuilder(254, -1, [](int) { modLsStatis::LsStatisFisaSal(); });
    }
    // Prints through the window's own Print, so the record set, the drawing and the preview all
    // take part. The grid window is made on first use because PrintGrid needs its grid before
    // printing starts. `w` must really be a frmC_CfgLstStatis, as the cast does not check it.
    liststesting::Printed print(QWidget* w, bool pdf = false) {
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        return liststesting::PrintGrid(frm_Tabulor->xSgr_Lst1(), pdf,
                                       [w] { static_cast<lists::frmC_CfgLstStatis*>(w)->Print(); });
    }
};

// The cells of one row of a dump: "<col>:<text>" for each non-empty cell.
QStringList rowCells(const QString& dump, int row) {
    // Picks the lines of one row out of the textual dump by pattern: row number, column number,
    // three format fields, then the text between bars. Lines of other shapes, such as the "H3.2"
    // header lines, do not match and are passed over.
    QStringList out;
    static const QRegularExpression line(QStringLiteral("^R(\\d+) C(\\d+) \\S+ \\S \\S \\|(.*)\\|$"));
    for (const QString& l : dump.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch() && m.captured(1).toInt() == row) out << m.captured(2) + QLatin1Char(':') + m.captured(3);
    }
    return out;
}

// The text of a cell of a dump, or empty.
QString cellOf(const QString& dump, int row, int col) {
    // The colon belongs to the prefix so that column 1 is not mistaken for column 11. A missing
    // cell and an empty one both answer an empty string, so a check for emptiness cannot tell them
    // apart.
    const QString lead = QString::number(col) + QLatin1Char(':');
    for (const QString& c : rowCells(dump, row))
        if (c.startsWith(lead)) return c.mid(lead.size());
    return QString();
}

// ---- the record set's period and statement

TEST_F(FisaSalTest, PeriodBoundsAndStatementForm) {
    // The expected bounds follow from the working month. For March 2024 (24291) and 12 months,
    // leaving it out gives 24291 - 12 = 24279 to 24290. Including it gives 24291 - 12 + 1 = 24280,
    // still ending at 24290, because the working month comes from the second SELECT of the union.
    // With March consulted as an archived month there is no union and the range runs to 24291
    // itself.
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct Case {
        const char* what;
        int year, month;
        bool archived;
        const char* months;
        bool inclusive;
        int from, to;  // pickers (month indexes), 0: not used
        bool formA;
        int first, last;
    } cases[] = {
        // March 2024 = 24291.
        {"working month included", 2024, 3, false, "12", true, 0, 0, true, 24280, 24290},
        {"working month left out", 2024, 3, false, "12", false, 0, 0, false, 24279, 24290},
        {"archived March consulted", 2024, 3, true, "12", true, 0, 0, false, 24280, 24291},
        {"no month count: the working month alone", 2024, 3, false, "", true, 0, 0, true, 24292, 24290},
        {"pickers reversed: no archived month", 2024, 3, false, "12", true, 24288, 24280, true, 24288, 24280},
        {"pickers, archive only", 2024, 1, false, "12", false, 24277, 24283, false, 24277, 24283},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The working month and the archive flag are globals the period is computed from, so they
        // are set before the probe runs.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        InArh = c.archived;
        period(w, QLatin1String(c.months), c.inclusive, c.from, c.to);
        QString statement;
        modLsStatis::FisaSalPeriod p;
        // Bounds and statement are taken in the same held run, so both come from the same state of
        // the window. They are compared afterwards, outside the probe.
        whileHeld(w, [&] {
            p = modLsStatis::GetPeriodFisaSal();
            auto rs = modLsStatis::GetRcsFisaSal();
            ASSERT_TRUE(rs);
            statement = rs->SQLStatement();
        });
        EXPECT_EQ(p.formA, c.formA);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.last, c.last);
        EXPECT_EQ(statement.contains(QLatin1String(" UNION ALL SELECT ")), c.formA) << statement.toStdString();
        // The two forms of the statement space their comparisons differently, so each is matched
        // by its own text. A range with first above last, such as 24292 to 24290, is still written
        // into the statement and simply selects no archived month.
        if (c.formA)
            EXPECT_TRUE(statement.contains(QStringLiteral("(APs.Anul*12+APs.Luna)>=%1 AND (APs.Anul*12+APs.Luna)<=%2")
                                               .arg(c.first)
                                               .arg(c.last)));
        else
            EXPECT_TRUE(statement.contains(
                QStringLiteral("(APs.Anul*12+APs.Luna) >= %1 AND (APs.Anul*12+APs.Luna) <= %2").arg(c.first).arg(c.last)));
    }
}

// Twelve months back from January 2024 (24289), without it, are 24277 to 24288, the whole of 2023.
// The rows must come by employee and then by month as a number, 1, 2, … 12 and not 1, 10, 11,
// which makes 12 + 12 + 9 = 33 rows.
TEST_F(FisaSalTest, RecordSetListsActiveMonthsInOrder) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("12"), false);
    QStringList rows;
    QString statement;
    whileHeld(w, [&] {
        auto rs = modLsStatis::GetRcsFisaSal();
        ASSERT_TRUE(rs);
        statement = rs->SQLStatement();
        for (; !rs->Eof(); rs->MoveNext())
            rows << rs->GetFldAsString(QStringLiteral("Marca")) + QLatin1Char('/') +
                        rs->GetFldAsString(QStringLiteral("Luna"));
    });
    // Popescu and Ionescu every month of 2023, Stan until he left in September.
    QStringList expected;
    for (int marca : {1, 2, 6})
        for (int m = 1; m <= (marca == 6 ? 9 : 12); ++m) expected << QStringLiteral("%1/%2").arg(marca).arg(m);
    EXPECT_EQ(rows, expected);
    // Switches on in one month of the period select their columns; slot 12 alone of
    // the two named bonus slots is active; the alias rule keeps the blank.
    for (const char* column : {",AEx.LeiAcord,AEx.LeiRegie", ",AEx.PremVac,AEx.PremVacAva", ",AEx.Lei_Sp12",
                               ",APs. ZB_CAS", ",APs.LeiMobilitateDedLC+LeiHranaDedLC"})
        EXPECT_TRUE(statement.contains(QLatin1String(column))) << column;
    // The comma is part of the text searched for: "Lei_Sp1" alone is also the beginning of
    // "Lei_Sp12", which the statement does contain. Slot 1 has a name but is not active, so its
    // column must stay out.
    EXPECT_FALSE(statement.contains(QLatin1String("Lei_Sp1,"))) << statement.toStdString();
}

// Each case sets one filter and compares the employees left over the year. The expected lists keep
// the order in which employees first appear, so the order of the record set is checked as well.
TEST_F(FisaSalTest, FiltersOfTheWindowNarrowTheRows) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // Work places: Popescu and Stan 1, Ionescu 2; Ionescu alone is a secondary
    // employment; all three are in commission 1 with contract type 0.
    const struct {
        const char* what;
        std::function<void(liststesting::ListState&)> set;
        QStringList marci;
    } cases[] = {
        {"employee range", [](liststesting::ListState& s) {
             s.text(QStringLiteral("DBtx_Marca(0)"), QStringLiteral("2")).text(QStringLiteral("DBtx_Marca(1)"),
                                                                               QStringLiteral("6"));
         }, {QStringLiteral("2"), QStringLiteral("6")}},
        {"upper bound only", [](liststesting::ListState& s) {
             s.text(QStringLiteral("DBtx_Marca(1)"), QStringLiteral("1"));
         }, {QStringLiteral("1")}},
        {"work place", [](liststesting::ListState& s) { s.text(QStringLiteral("DBtx_LocM"), QStringLiteral("2")); },
         {QStringLiteral("2")}},
        {"commission", [](liststesting::ListState& s) { s.text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1")); },
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6")}},
        {"employee type", [](liststesting::ListState& s) { s.id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(1))); },
         {QStringLiteral("2")}},
        {"contract type", [](liststesting::ListState& s) { s.id(QStringLiteral("DBcb_TipContr"), Value(int32_t(1))); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        period(w, QStringLiteral("12"), false);
        liststesting::ListState s(w);
        // The window is shared by all the cases, so every filter is cleared before the case sets
        // its own. The text fields are emptied and the two combos get -1, the value with which
        // they leave all three employees in.
        s.text(QStringLiteral("DBtx_Marca(0)"), QString()).text(QStringLiteral("DBtx_Marca(1)"), QString());
        s.text(QStringLiteral("DBtx_LocM"), QString()).text(QStringLiteral("DBtx_CoSF"), QString());
        s.id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(-1))).id(QStringLiteral("DBcb_TipContr"), Value(int32_t(-1)));
        c.set(s);
        QStringList marci;
        whileHeld(w, [&] {
            auto rs = modLsStatis::GetRcsFisaSal();
            ASSERT_TRUE(rs);
            for (; !rs->Eof(); rs->MoveNext()) marci << rs->GetFldAsString(QStringLiteral("Marca"));
        });
        // The record set has one row per employee and month, so a number comes up to twelve times;
        // only its first occurrence is kept.
        marci.removeDuplicates();
        EXPECT_EQ(marci, c.marci);
    }
}

// The switch holds bits, and the period's value has to be the months' bits joined: 5 in March and
// 2 in April make 7, so the three columns of bits 1, 2 and 4 are selected. Taking the largest
// month value would give 5 and lose April's bit. DifImp stays out because no month sets its bit.
TEST_F(FisaSalTest, BitSwitchSelectsTheColumnsOfItsMasks) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("12"), false);
    // Bits 1 and 4 in March, bit 2 in April, bit 8 in no month.
    exec(QStringLiteral("UPDATE pArhCfgExt SET CuDifConImp=5 WHERE Anul=2023 AND Luna=3"));
    exec(QStringLiteral("UPDATE pArhCfgExt SET CuDifConImp=2 WHERE Anul=2023 AND Luna=4"));
    QString statement;
    whileHeld(w, [&] {
        auto rs = modLsStatis::GetRcsFisaSal();
        ASSERT_TRUE(rs);
        statement = rs->SQLStatement();
    });
    const struct {
        const char* column;
        bool selected;
    } cases[] = {{",AEx.DifCiSom", true}, {",AEx.DifCiCAS", true}, {",AEx.DifCiAsS", true}, {",AEx.DifImp", false}};
    for (const auto& c : cases) EXPECT_EQ(statement.contains(QLatin1String(c.column)), c.selected) << c.column;
}

// Work-place access is limited here and the account name holds an apostrophe, which must be
// doubled in the statement or the literal would end after the "o". The grant is written for the
// working month, January 2024, although the rows listed are those of 2023. Popescu and Stan, at
// work place 1, drop out and Ionescu remains.
TEST_F(FisaSalTest, AccessQuotesTheAccountAndKeepsTheGrantedWorkPlaces) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("12"), false);
    GCf_AccLimLM = 1;
    AccesLM = false;
    CurrentUser = UserRecord{QStringLiteral("o'brien"), QString(), QString(), QString()};
    // The grants of the working month January 2024: work place 2 (Ionescu) only.
    exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, CUser, Cod_LocM) VALUES (1, 2024, 1, 'o''brien', 2)"));
    QStringList marci;
    QString statement;
    whileHeld(w, [&] {
        auto rs = modLsStatis::GetRcsFisaSal();
        ASSERT_TRUE(rs);
        statement = rs->SQLStatement();
        for (; !rs->Eof(); rs->MoveNext()) marci << rs->GetFldAsString(QStringLiteral("Marca"));
    });
    EXPECT_TRUE(statement.contains(QLatin1String("CUser = 'o''brien'"))) << statement.toStdString();
    marci.removeDuplicates();
    EXPECT_EQ(marci, QStringList{QStringLiteral("2")});
}

TEST_F(FisaSalTest, RefusedStatementIsReportedAndNothingIsShown) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("12"), false);
    // Renaming a column the statement selects makes the database refuse it, while the window and
    // its period stay valid. The error must then be logged, no preview opened, and the status text
    // and busy state cleared as after a normal run.
    exec(QStringLiteral("ALTER TABLE pArhExtensii RENAME COLUMN ProcReal TO ProcRealVechi"));
    const liststesting::Printed out = print(w);
    EXPECT_EQ(out.previews, 0);
    EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String("Eroare la obtinerea recordset-ului GetRcsFisaSal")));
    EXPECT_EQ(workspace()->statusText(), QString());
    EXPECT_FALSE(zhost->busy());
}

// ---- the column model

TEST_F(FisaSalTest, CaptionsFollowTheSelectedColumns) {
    // The flowing cells fill rows 2 to 5 of a column and go on two columns to the right, from
    // column 8. Each optional cell moves the later ones one place down. With slot 12 and the two
    // vacation bonus cells on, RestPlata goes from 2,22 to 5,22. Piece work adds two cells at the
    // front, so LeiConced goes from 3,8 to 5,8 and LeiBoalaAn from 4,8 over the bottom to 2,10.
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct Case {
        const char* what;
        const char* months;  // back from January 2024, working month left out
        const char* setup;
        bool pieceWork;
        int columns;
        // captions expected as "<caption>@<row>,<col>"; a caption that must be absent as "!<caption>"
        std::vector<const char*> at;
    } cases[] = {
        {"nothing optional: November and December, slot 12 off",
         "2",
         "UPDATE pArhCfgSBzSp SET Activ_Sp12=0",
         false,
         23,
         {"LeiConced@3,8", "LeiBoalaAn@4,8", "LeiBoalaAs@5,8", "Diferente@2,10", "RestPlata@2,22", "!Sp.doisprezece"}},
        {"piece work switched on in March only",
         "12",
         "UPDATE pArhCfgExt SET CuPremVac=0",
         true,
         23,
         {"LeiConced@5,8", "LeiBoalaAn@2,10", "!PrimaVacan@0,0"}},
        {"slots 1 and 12 named, 12 alone active", "2", "", false, 23, {"Sp.doisprezece@2,10", "!Sp.unu"}},
        {"vacation bonus in August, after the bonus of slot 12",
         "5",
         "",
         false,
         23,
         {"Sp.doisprezece@2,10", "PrimaVacan@2,12", "PrimVacAva@4,20", "RestPlata@5,22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches return to their starting state before the case's own statement runs, as an
        // earlier case may have turned them off. The bonus is on in August alone, so a period of 5
        // months (August to December) shows it and one of 2 months does not.
        exec(QStringLiteral("UPDATE pArhCfgSBzSp SET Activ_Sp12=1"));
        exec(QStringLiteral("UPDATE pArhCfgExt SET CuPremVac=CASE WHEN Luna=8 THEN 1 ELSE 0 END"));
        if (*c.setup) exec(QLatin1String(c.setup));
        period(w, QLatin1String(c.months), false);
        whileHeld(w, [&] {
            auto rs = modLsStatis::GetRcsFisaSal();
            ASSERT_TRUE(rs);
            EXPECT_EQ(modLsStatis::GetColsForFisaSal(*rs), c.columns);
            const modLsStatis::FisaSalLayout& layout = modLsStatis::LayoutFisaSal(*rs);
            EXPECT_EQ(layout.pieceWork, c.pieceWork);
            // Answers a pointer into the layout's own cells, or null when no cell has the caption;
            // it is valid only while `layout` is.
            const auto find = [&](const QString& caption) -> const modLsStatis::FisaSalSlot* {
                for (const auto& s : layout.cells)
                    if (s.caption == caption) return &s;
                return nullptr;
            };
            for (const char* cellRule : c.at) {
                const QString s = QLatin1String(cellRule);
                // For a caption that must be absent only the name counts; a position after the
                // "@", as in "!PrimaVacan@0,0", is cut off and not compared.
                if (s.startsWith(QLatin1Char('!'))) {
                    EXPECT_FALSE(find(s.mid(1).section(QLatin1Char('@'), 0, 0))) << cellRule;
                    continue;
                }
                const modLsStatis::FisaSalSlot* slot = find(s.section(QLatin1Char('@'), 0, 0));
                ASSERT_TRUE(slot) << cellRule;
                EXPECT_EQ(QStringLiteral("%1,%2").arg(slot->row).arg(slot->col), s.section(QLatin1Char('@'), 1))
                    << cellRule;
            }
        });
    }
}

// ---- the bands

// Writes the band of the first row of the period `fromIndex`..`toIndex` into a grid
// of its own and answers its cells by (band row, column).
struct Band {
    // The first index is the row inside the band, 0 to 3, and the second the grid column itself.
    // Grid columns start at 1, so column 0 stays empty.
    QString cells[4][60];
    bool ok = false;
    modLsStatis::BandFailures failures;
};

// Draws a single band into a grid of its own, without the sheet's person lines, page breaks or
// preview, so that one month's cells can be checked against the row written for it.
class FisaSalBandTest : public FisaSalTest {
protected:
    // The pickers decide the period here, so the month count given to period has no effect on it.
    // When the record set is missing or empty the probe stops early and `ok` stays false with all
    // cells empty.
    Band band(QWidget* w, int fromIndex, int toIndex) {
        Band out;
        period(w, QStringLiteral("2"), false, fromIndex, toIndex);
        whileHeld(w, [&] {
            auto rs = modLsStatis::GetRcsFisaSal();
            ASSERT_TRUE(rs);
            ASSERT_FALSE(rs->Eof());
            corvalt::print::TabulorGrid grid;
            // The column count comes from the record set, since the optional columns depend on the
            // period. The six rows stand for the header rows and the person line, so the band
            // starts at row 7, as it does for the first person on the sheet.
            grid.InsertCols(1, modLsStatis::GetColsForFisaSal(*rs));
            grid.InsertRows(1, 6);
            out.ok = modLsStatis::PersLeiFisaSal(*rs, &grid, 7, 240, &out.failures);
            for (int k = 0; k < 4; ++k)
                for (int c = 1; c <= grid.GetColCount() && c < 60; ++c) out.cells[k][c] = grid.GetCellValue(7 + k, c);
        });
        return out;
    }
    // The band cell under a caption of the flowing cells.
    static std::pair<int, int> under(QWidget* w, const QString& caption) {
        // Captions stand in grid rows 2 to 5 and band rows count from 0, hence the row less 2. It
        // reads the period currently set in the window, so it belongs after band(). A column of 0
        // means the caption was not found, as the flowing cells start at column 8.
        std::pair<int, int> at{0, 0};
        whileHeld(w, [&] {
            auto rs = modLsStatis::GetRcsFisaSal();
            for (const auto& s : modLsStatis::LayoutFisaSal(*rs).cells)
                if (s.caption == caption) at = {s.row - 2, s.col};
        });
        return at;
    }
};

TEST_F(FisaSalBandTest, DescriptiveAndDeductionCells) {
    // The layout of column 5 changes with January 2005: up to December 2004 band row 1 holds the
    // deduction coefficient and row 2 an "X"; from then on row 1 holds the "X" and row 2 the
    // dependants. A secondary employment or a month without deductions has "X" in both. The
    // salary's decimals follow GCf_InRon and not the month: December 2004 gives "1234" with 0 and
    // "1234.00" with 1.
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // December 2004 = 24060, January 2005 = 24061.
    const struct Case {
        const char* what;
        HistoryMonth m;
        int inRon;
        const char* salBaza;  // band row 3, column 5
        const char* cdt;      // band row 1, column 5
        const char* dependants;  // band row 2, column 5
        const char* type;     // band row 0, column 5
        const char* network;  // band row 1, column 6
    } cases[] = {
        {"whole lei", {1, 2004, 12, 0, 0, 1, 8, 160, 1, 1234}, 0, "1234", "0.50", "X", "DE BAZA", "Sanatate"},
        {"new lei", {1, 2004, 12, 0, 0, 1, 8, 160, 2, 1234}, 1, "1234.00", "0.50", "X", "DE BAZA", "Invatamant"},
        {"January 2005: the dependants", {1, 2005, 1, 0, 0, 1, 8, 160, 1, 1234}, 1, "1234.00", "X  ", "2", "DE BAZA",
         "Sanatate"},
        {"secondary employment", {1, 2004, 12, 1, 0, 1, 8, 160, 1, 1234}, 1, "1234.00", "X  ", "X", "SECUNDAR",
         "Sanatate"},
        {"no deductions", {1, 2005, 1, 0, 0, 0, 8, 160, 1, 1234}, 1, "1234.00", "X  ", "X", "DE BAZA", "Sanatate"},
        {"network missing from the table", {1, 2005, 1, 0, 0, 0, 8, 160, 7, 1234}, 1, "1234.00", "X  ", "X",
         "DE BAZA", "?????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        liststesting::WriteHistoryMonth(*DBConn, c.m);
        GCf_InRon = int16_t(c.inRon);
        // The same index serves as both ends of the period, so the record set holds just this
        // month: 2004 × 12 + 12 = 24060.
        const int index = c.m.year * 12 + c.m.month;
        const Band b = band(w, index, index);
        EXPECT_TRUE(b.ok) << b.failures.first.toStdString();
        EXPECT_EQ(b.cells[0][4], QString::number(c.m.year));
        EXPECT_EQ(b.cells[1][4], QString::number(c.m.month));
        EXPECT_EQ(b.cells[3][5], QLatin1String(c.salBaza));
        EXPECT_EQ(b.cells[1][5], QLatin1String(c.cdt));
        EXPECT_EQ(b.cells[2][5], QLatin1String(c.dependants));
        EXPECT_EQ(b.cells[0][5], QLatin1String(c.type));
        EXPECT_EQ(b.cells[0][7], QStringLiteral("Nedeterminat"));
        EXPECT_EQ(b.cells[1][6], QLatin1String(c.network));
        EXPECT_EQ(b.cells[2][6], QStringLiteral("8/ 168"));
        // Takes the case's month away so that the next case, often for the same month, starts
        // without it. The fixture's rows of 2023 are not touched.
        exec(QStringLiteral("DELETE FROM pArhCorvalt WHERE Anul<2010"));
    }
}

// Days are hours over the 8 hours of a day: 84 / 8 = 10.5 goes down to 10 and 92 / 8 = 11.5 goes
// up to 12. Rounding halves upwards would give 11 for the first, so the pair tells the two rules
// apart.
TEST_F(FisaSalBandTest, WorkedDaysRoundHalvesToEven) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        double hours;
        const char* days;
    } cases[] = {{84, "10"}, {92, "12"}, {160, "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        HistoryMonth m{1, 2005, 1};
        m.oreEfLuc = c.hours;
        liststesting::WriteHistoryMonth(*DBConn, m);
        const Band b = band(w, 24061, 24061);
        const auto at = under(w, QStringLiteral("ZiLuc"));
        // Without this check a missing caption would send the comparison to cell 0,0, which is
        // always empty, and hide the real cause.
        ASSERT_GT(at.second, 0);
        EXPECT_EQ(b.cells[at.first][at.second], QLatin1String(c.days));
    }
}

// A band that fails part of the way must answer false, add one to the failures, keep the text of
// the first and log it. The cells written before the failure stay, which is why the year can still
// be read.
TEST_F(FisaSalBandTest, FailedBandIsCountedAndKeepsItsFirstCells) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        const char* what;
        HistoryMonth m;
        const char* failure;
    } cases[] = {
        {"no daily hours", {1, 2005, 1, 0, 0, 0, 0}, "[11]"},
        {"employee type beyond its table", {1, 2005, 1, 5}, "[9]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        liststesting::WriteHistoryMonth(*DBConn, c.m);
        const Band b = band(w, 24061, 24061);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.failures.count, 1);
        EXPECT_TRUE(b.failures.first.startsWith(QLatin1String(c.failure))) << b.failures.first.toStdString();
        EXPECT_EQ(b.cells[0][4], QStringLiteral("2005"));
        EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String(c.failure)));
    }
}

// ---- the sheets

TEST_F(FisaSalTest, MonthlySheetPutsEveryValueUnderItsCaption) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // Amounts are expected with two decimals, which the band gives only with this switch at 1.
    GCf_InRon = 1;
    period(w, QStringLiteral("12"), false);
    const liststesting::Printed out = print(w);
    ASSERT_EQ(out.previews, 1);
    const QString& d = out.cells;
    // Person line in row 6: number, name, employee number, personal code.
    EXPECT_EQ(rowCells(d, 6), (QStringList{QStringLiteral("3:1"), QStringLiteral("5:Popescu Ion"),
                                           QStringLiteral("11:1"), QStringLiteral("12:1800101400011")}));
    // Popescu's January band in rows 7 to 10, under the caption rows 2 to 5.
    EXPECT_EQ(cellOf(d, 7, 4), QStringLiteral("2023"));
    EXPECT_EQ(cellOf(d, 8, 4), QStringLiteral("1"));
    const struct {
        const char* caption;
        const char* value;
    } expected[] = {
        {"Acord", "10.00"},          {"Regie", "20.00"},     {"Realizat[Lei]", "100.00"}, {"% Real", "91.00"},
        {"Sp.doisprezece", "51.00"}, {"Brut", "4001.00"},    {"RestPlata", "2501.00"},    {"zCO", "1"},
        {"ZiLuc", "20"},             {"PrimaVacan", "0.00"}, {"SalEfLucrat", "2001.00"},  {"SalBaza", "3000.00"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.caption);
        // Each caption must appear exactly once in the caption rows. Its value stands five rows
        // lower in the first band: the caption in row 2 has its value in row 7, that in row 5 in
        // row 10. PrimaVacan shows 0.00 in January because August brings the column in for the
        // whole period.
        int found = 0;
        for (int r = 2; r <= 5; ++r)
            for (int c = 1; c <= 60; ++c)
                if (cellOf(d, r, c) == QLatin1String(e.caption)) {
                    ++found;
                    EXPECT_EQ(cellOf(d, 7 + r - 2, c), QLatin1String(e.value));
                }
        EXPECT_EQ(found, 1);
    }
    // Every caption of the flowing cells has its value below it.
    for (int r = 2; r <= 5; ++r)
        for (int c = 8; c <= 23; c += 2)
            if (!cellOf(d, r, c).isEmpty()) {
                EXPECT_FALSE(cellOf(d, 7 + r - 2, c).isEmpty()) << r << "," << c;
            }
    // Popescu's twelve bands, then Ionescu's person line with the next number.
    int ionescu = 0;
    // Ionescu's line is searched for and not computed, since a page break inside Popescu's bands
    // repeats his person line and pushes hers down. Without a break it would stand in row 7 + 12 ×
    // 4 = 55, so that is the lowest row allowed.
    for (int r = 7; r < 200 && !ionescu; ++r)
        if (cellOf(d, r, 5) == QLatin1String("Ionescu Maria")) ionescu = r;
    EXPECT_GE(ionescu, 7 + 12 * 4);
    EXPECT_EQ(cellOf(d, ionescu, 3), QStringLiteral("2"));
    // The last band takes the four rows above her line and keeps its month in the second of them,
    // which is three rows up.
    EXPECT_EQ(cellOf(d, ionescu - 3, 4), QStringLiteral("12"));  // the December band above it
    ASSERT_TRUE(out.pageRows.has_value());
    EXPECT_EQ(out.pageRows->front(), 6);
    // The rows recorded for the pages are read from the captured output; the global that carried
    // them must be empty again once printing is over.
    EXPECT_FALSE(LsPageRows.has_value());
    // The titles, centred on header lines 3 and 4; no filter is set.
    EXPECT_TRUE(d.contains(QLatin1String("H3.2 |Fisa de salarizare pe 12 luni|"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QLatin1String("H4.2 |incepand cu luna : 01.2023|")));
}

TEST_F(FisaSalTest, BandThatDoesNotFitStartsANewPageAfterTheRepeatedPersonLine) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("12"), false);
    // A picture of the first page is kept beside the PDF's text.
    QImage picture;
    if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
    const liststesting::Printed out = liststesting::PrintGrid(
        frm_Tabulor->xSgr_Lst1(), true, [w] { w->Print(); }, 0,
        [&picture](const corvalt::print::TabulorGrid& g) {
            // The callback runs while the preview is open, the only time its pages can be
            // rendered. If the active modal window is something else, the picture stays null and
            // no file is written.
            if (auto* preview = qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()))
                picture = preview->renderPage(0);
            (void)g;
        });
    ASSERT_EQ(out.previews, 1);
    ASSERT_GE(out.rowStarts.size(), 2u);
    // A person line whose number repeats the one above it opens a page.
    int repeated = 0;
    int last = 0;
    // A person line is known by having both a number in column 3 and a text in column 5, as the
    // bands also write to column 5. Numbers start at 1, so with `last` at 0 the first person
    // cannot count as repeated. A repeated number anywhere but at the start of a page means the
    // line was put in without a break.
    for (int r = 6; r < 200; ++r) {
        const QString number = cellOf(out.cells, r, 3);
        if (number.isEmpty() || cellOf(out.cells, r, 5).isEmpty()) continue;
        if (number.toInt() == last) {
            ++repeated;
            EXPECT_NE(std::find(out.rowStarts.begin(), out.rowStarts.end(), r), out.rowStarts.end()) << r;
        }
        last = number.toInt();
    }
    // Guards the loop above, which would pass without checking anything if no person line were
    // repeated.
    EXPECT_GT(repeated, 0);
    // The captions stand on every page of the PDF.
    EXPECT_FALSE(out.pdfText.isEmpty());
    EXPECT_GE(out.pdfText.count(QLatin1String("RestPlata")), int(out.rowStarts.size()));
    EXPECT_GE(out.pdfText.count(QLatin1String("Nume si prenume")), 2);
    if (!picture.isNull()) {
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
        picture.save(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/fisa_salarizare_254.png"));
    }
}

TEST_F(FisaSalTest, FailedDrawingIsShownAndLeavesTheGridCleared) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("2"), false);
    // The orientation the sheet reads cannot be found: the drawing stops after the
    // record set was obtained.
    w->findChild<QWidget*>(QStringLiteral("opt_Pag(0)"))->setObjectName(QStringLiteral("opt_Pag_x"));
    if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
    corvalt::print::TabulorGrid* grid = frm_Tabulor->xSgr_Lst1();
    const liststesting::Printed out =
        liststesting::PrintGrid(grid, false, [w] { modLsStatis::SelLsStatis(w); });
    EXPECT_EQ(out.previews, 0);
    // The message may be answered by the fixture or by PrintGrid, so the texts of both are
    // searched.
    const QString said = (boxes.texts + out.boxes).join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QLatin1String("Eroare la generarea listei - modLsStatis::LsStatisFisaSal")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("[730]")));
    // Rows already drawn must not remain, or a half-made sheet would be left in the shared grid.
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_FALSE(zhost->busy());
    EXPECT_EQ(workspace()->statusText(), QString());
    EXPECT_FALSE(LsPageRows.has_value());
    // The widget gets its name back so that the window can find it again for as long as it lives.
    w->findChild<QWidget*>(QStringLiteral("opt_Pag_x"))->setObjectName(QStringLiteral("opt_Pag(0)"));
}

// Three months back from January 2024 start in October, after Stan has left, so two persons
// remain. A band has four rows: Ionescu's line comes at 6 + 1 + 3 × 4 = 19 on the monthly sheet
// and at 6 + 1 + 4 = 11 on the centralised one. The grid's page starts hold each page once, while
// the recorded page rows repeat some, so the two are compared separately.
TEST_F(FisaSalTest, EachPersonOnANewPage) {
    // October to December: Popescu and Ionescu. Per month Popescu has three bands
    // before Ionescu's line; centralised one. The centralised sheet records the last
    // page once more after its last band, then once as every sheet does.
    const struct {
        int type;
        int second;
        std::vector<int32_t> pageRows;
    } cases[] = {
        {254, 6 + 1 + 3 * 4, {6, 6, 19}},
        {255, 6 + 1 + 4, {6, 6, 11, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        lists::frmC_CfgLstStatis* w = openStatis(c.type);
        ASSERT_TRUE(w);
        period(w, QStringLiteral("3"), false);
        liststesting::ListState(w).tick(QStringLiteral("x_SaltSemn(0)"));
        const liststesting::Printed out = print(w);
        ASSERT_EQ(out.previews, 1);
        EXPECT_EQ(cellOf(out.cells, c.second, 5), QStringLiteral("Ionescu Maria"));
        EXPECT_EQ(out.rowStarts, (std::vector<int>{6, c.second}));
        ASSERT_TRUE(out.pageRows.has_value());
        EXPECT_EQ(*out.pageRows, c.pageRows);
    }
}

// Amounts are summed over the months the person has, but the percentage is divided by all six
// months of the period: (97 + 98 + 99) / 6 = 49, where the three worked months would give 98. The
// days of leave are those of the last month, 9, and not the sum of 24. Year and month in the band
// are also those of the last month found, September 2023.
TEST_F(FisaSalTest, CentralisedBandSumsThePeriod) {
    lists::frmC_CfgLstStatis* w = openStatis(255);
    ASSERT_TRUE(w);
    GCf_InRon = 1;
    // July to December 2023, piece work switched on in December: Stan has July,
    // August and September.
    exec(QStringLiteral("UPDATE pArhCfgExt SET CuAcoReg=1 WHERE Anul=2023 AND Luna=12"));
    period(w, QStringLiteral("6"), false);
    // Only the lower bound is given; Stan has the highest number of the three employees, so he is
    // the only one left.
    liststesting::ListState(w).text(QStringLiteral("DBtx_Marca(0)"), QStringLiteral("6"));
    const liststesting::Printed out = print(w);
    ASSERT_EQ(out.previews, 1);
    const QString& d = out.cells;
    EXPECT_EQ(cellOf(d, 6, 5), QStringLiteral("Stan Gheorghe"));
    const struct {
        const char* caption;
        const char* value;
    } expected[] = {
        {"RestPlata", "7524.00"},  // 2507 + 2508 + 2509
        {"SalBaza", "9000.00"},    // 3 × 3000
        {"% Real", "49.00"},       // (97 + 98 + 99) / 6
        {"Sp.doisprezece", "174.00"},  // 57 + 58 + 59
        {"PrimaVacan", "300.00"},  // August only
        {"zCO", "9"},              // September's days, not summed
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.caption);
        bool found = false;
        for (int r = 2; r <= 5; ++r)
            for (int c = 1; c <= 60; ++c)
                if (cellOf(d, r, c) == QLatin1String(e.caption)) {
                    found = true;
                    EXPECT_EQ(cellOf(d, 7 + r - 2, c), QLatin1String(e.value));
                }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(cellOf(d, 7, 4), QStringLiteral("2023"));
    EXPECT_EQ(cellOf(d, 8, 4), QStringLiteral("9"));
    // Row 11 is the first one after the band's rows 7 to 10; a text there would mean a second band
    // or another person.
    EXPECT_TRUE(cellOf(d, 11, 5).isEmpty());  // one band only
}

// Ionescu has no daily hours in November and December, so two bands fail while Popescu's are
// complete. Unlike a refused statement, this does not stop the sheet: one box gives the first
// failure and the number of incomplete bands, and the preview still opens.
TEST_F(FisaSalTest, IncompleteBandsAreToldBeforeThePreview) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    period(w, QStringLiteral("2"), false);
    exec(QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=0 WHERE Marca=2 AND Anul=2023"));
    const liststesting::Printed out = print(w);
    EXPECT_EQ(out.previews, 1);
    // Either answerer may have taken the box.
    const QString said = (boxes.texts + out.boxes).join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QLatin1String("Eroare la generarea listei - modLsStatis::PersLeiFisaSal"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("[11]")));
    EXPECT_TRUE(said.contains(QLatin1String("incomplete: 2")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String("[11]")));
}

TEST_F(FisaSalTest, TitlesGiveThePeriodAndTheFilters) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        const char* what;
        int year, month;
        bool inclusive;
        int from, to;
        const char* line3;
        const char* line4;
    } cases[] = {
        {"months back, working month in", 2024, 3, true, 0, 0, "Fisa de salarizare pe 12 luni",
         "incepand cu luna : 04.2023"},
        {"months back, working month out", 2024, 1, false, 0, 0, "Fisa de salarizare pe 12 luni",
         "incepand cu luna : 01.2023"},
        {"pickers", 2024, 1, false, 24279, 24288, "Fisa de salarizare pe perioada ", "3/2023 --- 12/2023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        period(w, QStringLiteral("12"), c.inclusive, c.from, c.to);
        QString l3, l4;
        whileHeld(w, [&] {
            l3 = modLsStatis::TitleFisaSal();
            l4 = modLsStatis::PeriodFisaSal() + modLsStatis::FilterTextFisaSal();
        });
        EXPECT_EQ(l3, QLatin1String(c.line3));
        EXPECT_EQ(l4, QLatin1String(c.line4));
    }
}

}  // namespace
}  // namespace corvalt::lists::fisasaltest
