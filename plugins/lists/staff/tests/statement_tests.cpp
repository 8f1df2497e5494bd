// The pay statement by activity of both editions on the staff month: the amounts'
// decimals, the first box restricting to one activity, the delegated employee,
// the grouping by activity and the orientation the second edition does not apply;
// the printed statement's totals through pdftotext.
#include <QDir>
#include <QRegularExpression>

#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/staff/tests/staff_support.h"

namespace corvalt::plugins::stafftest {
namespace {

using StatementTest = StaffTest;

// InRON is written to the month's row before make() and print() run. In the first edition it
// switches the two decimals on or off; in the second, InRON 1 still gives whole amounts. The staff
// month stays intact here, so employee 106 counts in every total.
TEST_F(StatementTest, TheEditionsDifferOnlyInTheirDecimalsAndOrientation) {
    struct Case {
        EditionKind kind;
        int inRon;
        const char* total;    // Salar of the general total, employee 106 included
        // The bars mark the edges of a cell: "|19500|" cannot match inside "|19500,00|", while
        // "19500,00" without bars is refused anywhere in the dump.
        const char* missing;  // what the edition never prints
    };
    // Salar: 5000 + 3000 + 4200 + 3800 + 1500 + 2000 (the delegated 106) = 19500.
    const Case cases[] = {{EditionKind::First, 1, "|19500,00|", "|19500|"},
                          {EditionKind::First, 0, "|19500|", "19500,00"},
                          {EditionKind::Second, 1, "|19500|", "19500,00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("edition %1, InRON %2").arg(int(c.kind) + 1).arg(c.inRon).toStdString());
        exec(*conn, QStringLiteral("UPDATE pCfgLuna SET InRON=%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5").arg(c.inRon));
        // print() appends one entry per preview and make() does not empty the list, so without
        // this the second case would find two entries and fail the size check below.
        landscape.clear();
        ASSERT_TRUE(make(c.kind));
        part->opt_Pag[1]->setChecked(true);  // "Peisaj": the statement stays portrait
        const Shown s = print(0);
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.total)));
        EXPECT_FALSE(s.cells.contains(QLatin1String(c.missing)));
        // Hours per day and normal hours as Str writes them, in column 19.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("C19 - C - | 8/ 168|"))) << s.cells.toStdString();
        // Delegated employees stay in the statement in both editions.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|Fratila Sorin|")));
        // Grouped by activity, then by work place.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("ACTIVITATEA : 1 - Spital|")));
        // StaffMonth gives activity 2 to the rows of commission 2 and leaves the others on 1, so
        // both groups must appear.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("TOTAL ACTIVITATEA : 2 - Ambulatoriu|")));
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(landscape.size(), 1u);
        EXPECT_FALSE(landscape[0]);
    }
}

// One box serves two meanings: print(0) reads its number as an activity, print(2) as a payment
// commission. In the staff month the two numbers coincide, so 2 selects the same people either
// way.
TEST_F(StatementTest, TheFirstBoxRestrictsTheStatementToOneActivity) {
    for (EditionKind kind : {EditionKind::First, EditionKind::Second}) {
        SCOPED_TRACE(int(kind));
        ASSERT_TRUE(make(kind));
        part->ck_Filt[0]->setChecked(true);
        part->DBtx_CoSF->setText(QStringLiteral("2"));
        const Shown s = print(0);
        ASSERT_EQ(s.previews, 1);
        for (const char* in : {"|Dinu Mara|", "|Enea Vlad|"}) EXPECT_TRUE(s.cells.contains(QLatin1String(in))) << in;
        // Surnames alone, without bars, so that any cell holding one fails the check.
        for (const char* out : {"Avram", "Barbu", "Cazan", "Fratila"})
            EXPECT_FALSE(s.cells.contains(QLatin1String(out))) << out;
        // The same box restricts the staff lists to a payment commission.
        const Shown staff = print(2);
        ASSERT_EQ(staff.previews, 1);
        // The closing bar ends the cell, so commission 2 is not confused with a number such as 20.
        EXPECT_TRUE(staff.cells.contains(QStringLiteral("COMISIA DE PLATA : 2|")));
        EXPECT_FALSE(staff.cells.contains(QStringLiteral("COMISIA DE PLATA : 1|")));
    }
}

TEST_F(StatementTest, ThePrintedStatementShowsItsTotals) {
    ASSERT_TRUE(make(EditionKind::Second));
    const Shown s = print(0, true);
    ASSERT_EQ(s.previews, 1);
    // The text may come back empty; the three text checks are then skipped and the preview count
    // alone decides.
    if (!s.pdfText.isEmpty()) {
        // The caption is letter-spaced, and the pattern accepts whatever blanks the text
        // extraction leaves between the letters.
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("T\\s*O\\s*T\\s*A\\s*L\\s+G\\s*E\\s*N"))));
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("TOTAL ACTIVITATEA : 1 - Spital")));
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("19500")));
    }
    if (!s.firstPage.isNull()) {
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
        s.firstPage.save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS", "/stat_plata_activitati_904s_p1.png"));
    }
}

}  // namespace
}  // namespace corvalt::plugins::stafftest

namespace corvalt::plugins::stafftest {
namespace {

// The switches of the month's configuration row, all off but the given ones.
void Switches(stravon::DBConnection& conn, const QString& set) {
    // The leading blank lets the condition follow the last assignment directly.
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    QStringList off;
    for (const char* c : {"CuAcoReg", "CuPrReal", "CuOreZLib", "CuPlCuOra", "CuOreNoapte", "CuOreGarda", "CuOreSupli",
                          "CuIntre", "CuCompConc", "CuStudPl", "CuEvFam", "CuOblig", "CuDeleg", "CuPenal", "CuAdaos",
                          "CuDimin", "CuPremCon", "CuPremVac", "CuComExam", "CuStimul", "CuAlteFond", "CuPremAn",
                          "CuPremProc", "CuBenef", "CuDifCM", "CuAlteImpo", "CuAlteDed", "CuAvans", "CuAvaCon",
                          "CuPremSpec", "CuRegImpo", "CuDifRestPl", "CuRestPlCard", "CuDifConImp"})
        off << QLatin1String(c) + QStringLiteral("=0");
    // Clearing comes first because all cases share one database: CuAcoReg=1 from one case would
    // otherwise still be on in the next.
    exec(conn, QStringLiteral("UPDATE pCfgExt SET ") + off.join(QLatin1Char(',')) + key);
    // With nothing to set, the statement would read SET WHERE, which is not valid SQL.
    if (!set.isEmpty()) exec(conn, QStringLiteral("UPDATE pCfgExt SET ") + set + key);
}

TEST_F(StatementTest, TheColumnsFollowTheSwitchesWithoutTheHospitalsPlaces) {
    using hospitaltest::Slot;
    const std::vector<Slot> three = {{0, "Spor A", false}, {1, "Spor B", false}, {2, "Spor C", false}};
    struct Case {
        const char* what;
        const char* set;
        std::vector<Slot> increments;
        // From 24 columns with everything off, CuAcoReg without increments gives 25, and with
        // three increments 27: the three add two columns, not three.
        int colCount;
        // An empty list checks nothing on its side.
        std::vector<const char*> present, absent;
    };
    // "R2 C11" pins the caption to row 2, column 11, where a bare "|Zile|" may stand anywhere.
    // CuDifConImp is a code rather than an on/off switch: 5 and 8 bring different captions within
    // the same 24 columns.
    const Case cases[] = {
        {"every switch off", "", {}, 24, {"|Zile|"}, {"|Spor A|"}},
        {"CuAcoReg and three increments", "CuAcoReg=1", three, 27, {"R2 C11 - L - |Zile|", "|Spor C|"}, {}},
        {"CuAcoReg wins over CuPrReal", "CuAcoReg=1,CuPrReal=1", {}, 25, {"R2 C11 - L - |Zile|"}, {}},
        {"CuDifConImp 5", "CuDifConImp=5", {}, 24, {"DifCoInSom|", "DifCpInAsS|"}, {"DifCoInCAS", "ImpozitLC"}},
        {"CuDifConImp 8", "CuDifConImp=8", {}, 24, {"ImpozitLC|", "DifImpozit|"}, {"DifCoInSom"}},
        {"the hospital's places stay out whatever their switches", "CuCompConc=1,CuStudPl=1,CuComExam=1,CuRestPlCard=1",
         {}, 24, {}, {"CompConced", "StudiiPlat", "ComisiiExam", "RestPlCard"}},
    };
    for (const Case& c : cases)
        for (EditionKind kind : {EditionKind::First, EditionKind::Second}) {
            SCOPED_TRACE(QStringLiteral("%1, edition %2").arg(QLatin1String(c.what)).arg(int(kind) + 1).toStdString());
            Switches(*conn, QLatin1String(c.set));
            // The components stay the same in every case, so a change in the column count comes
            // from the switches or the increments. Both are in place before make() initialises the
            // control.
            vars.hospital(hospitaltest::HospitalComponents(), c.increments);
            ASSERT_TRUE(make(kind));
            // Employee rows only: the checks concern captions and column count, not totals.
            levels(true, false, false, false);
            const Shown s = print(0);
            ASSERT_EQ(s.previews, 1);
            EXPECT_EQ(s.colCount, c.colCount);
            for (const char* line : c.present) EXPECT_TRUE(s.cells.contains(QLatin1String(line))) << line;
            for (const char* line : c.absent) EXPECT_FALSE(s.cells.contains(QLatin1String(line))) << line;
        }
}

}  // namespace
}  // namespace corvalt::plugins::stafftest
