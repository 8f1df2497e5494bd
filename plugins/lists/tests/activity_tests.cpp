// The pay statement by activity on the hospital's month: the column band of each
// configuration of the month's switches, the walk by activity and work place with
// its totals, numbering, page breaks and signatures, the archived month, the
// access restriction, and the CAS summary that follows an unfiltered statement.
#include <QRegularExpression>

#include <algorithm>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ActivityStatement.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::hospitaltest {
namespace {

// Row of the statement in the window's list of lists, counted from zero, so 3 is the fourth entry.
// It is passed to choose and print to select the list under test.
constexpr int kByActivity = 3;

// Two activities of May 2024: the five employees are spread so that activity 1
// holds work places 1 and 40000 and activity 2 holds work places 40000 and 2.
void Activities(stravon::DBConnection& conn) {
    // The condition comes without WHERE so that it can follow a DELETE and also be extended by the
    // person's number in the UPDATE below.
    const QString key = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5");
    // The month's activities are cleared first, so the two inserted below are its complete set
    // whatever the base data held.
    exec(conn, QStringLiteral("DELETE FROM pActivitati WHERE ") + key);
    exec(conn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES "
                              "(1, 2024, 5, 1, 'Spital')"));
    exec(conn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES "
                              "(1, 2024, 5, 2, 'Ambulatoriu')"));
    // Persons 101, 102 and 103 keep the activity code of the base data, which the expectations
    // take to be 1. Work place 40000 thereby has a person in both activities: 103 in the first and
    // 104 in the second.
    for (int marca : {104, 105})
        exec(conn, QStringLiteral("UPDATE pExtensii SET Cod_Acti=2 WHERE ") + key +
                       QStringLiteral(" AND Marca=%1").arg(marca));
}

// Base of the tests here: the hospital's May 2024 with its persons split over two activities. The
// base SetUp must run first, because the activities are written through the connection it
// provides.
class ActivityTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        Activities(*conn);
    }
    // Compares whole lines of the cell dump. A plain substring search for "R8 C5 - C - |X|" would
    // also accept the same cell in row 18, since "R18 C5" does not differ after its first digit.
    static bool has(const Shown& s, const QString& line) {
        return s.cells.split(QLatin1Char('\n')).contains(line);
    }
};

// The switches of the month's configuration row, all off but the given ones.
void Switches(stravon::DBConnection& conn, const QString& set) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    // A switch missing from this list keeps the value of the base data, so a new switch column has
    // to be added here for the column positions expected by the tests to hold.
    QStringList off;
    for (const char* c : {"CuAcoReg", "CuPrReal", "CuOreZLib", "CuPlCuOra", "CuOreNoapte", "CuOreGarda", "CuOreSupli",
                          "CuIntre", "CuCompConc", "CuStudPl", "CuEvFam", "CuOblig", "CuDeleg", "CuPenal", "CuAdaos",
                          "CuDimin", "CuPremCon", "CuPremVac", "CuComExam", "CuStimul", "CuAlteFond", "CuPremAn",
                          "CuPremProc", "CuBenef", "CuDifCM", "CuAlteImpo", "CuAlteDed", "CuAvans", "CuAvaCon",
                          "CuPremSpec", "CuRegImpo", "CuDifRestPl", "CuRestPlCard", "CuDifConImp"})
        off << QLatin1String(c) + QStringLiteral("=0");
    // Zeroing comes before the given assignments; the other way round it would wipe them out. The
    // values need not be 1, as CuDifConImp=5 shows.
    exec(conn, QStringLiteral("UPDATE pCfgExt SET ") + off.join(QLatin1Char(',')) + key);
    // With an empty set the second statement would have nothing between SET and WHERE and would
    // not be valid SQL, so it is skipped.
    if (!set.isEmpty()) exec(conn, QStringLiteral("UPDATE pCfgExt SET ") + set + key);
}

// Sets a pay value of the month, in whichever of the two pay tables holds it.
void PayField(stravon::DBConnection& conn, int marca, const char* column, const char* value) {
    // The value goes into the statement as SQL text, so a character value must bring its own
    // quotes, as '9' does for Retea.
    const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    // The first table is tried, and an error such as an unknown column sends the same assignment
    // to the second. An error from the second is not caught and fails the test. An UPDATE that
    // matches no row raises nothing, so a wrong person number would pass unnoticed here.
    try {
        exec(conn, QStringLiteral("UPDATE pCorvalt SET %1=%2").arg(QLatin1String(column), QLatin1String(value)) + where);
    } catch (const corvalt::Error&) {
        exec(conn, QStringLiteral("UPDATE pExtensii SET %1=%2").arg(QLatin1String(column), QLatin1String(value)) + where);
    }
}

// Checks where the captions land for several configurations of the same month. The places of the
// flow are filled downwards through rows 2 to 4, then on to the next pair of columns: with
// increment 0 in R2 C11, Diferente moves from there to R3 C11.
TEST_F(ActivityTest, TheBandFollowsTheSwitchesAndTheIncrements) {
    // One configuration with its expected band. The strings are pieces of dump lines: the cell,
    // its merged range or a dash, the alignment letter and, after another field, the text between
    // bars.
    struct Case {
        const char* what;
        const char* set;
        std::vector<Slot> increments;
        int colCount;
        std::vector<const char*> present, absent;
    };
    // The last column follows from the number of places, three to a pair. 18 places from column 11
    // take six pairs and end at 22, yet the band still reaches 24. From column 14 the same six
    // pairs end at 25, and 22 places from column 11 need eight pairs and end at 26.
    const Case cases[] = {
        {"no switch and no increment: 18 places in six pairs from column 11", "", {}, 24,
         {"R2 C8 - L - |Zile|", "R2 C11 R2C11:R2C12 L - |Diferente|", "R4 C21 R4C21:R4C22 L - |RestPlata|"},
         {"R3 C8 R3C8:R3C9 L - |Real%|"}},
        {"CuAcoReg: the leave block in column 11, the flow from 14, 25 columns", "CuAcoReg=1", {}, 25,
         {"R2 C11 - L - |Zile|", "R2 C14 R2C14:R2C15 L - |Diferente|", "R4 C24 R4C24:R4C25 L - |RestPlata|",
          "R4 C8 - L - |Real%|", "R2 C9 R2C9:R2C10 L - |Acord|"},
         {}},
        {"CuPrReal: the leave block in column 10", "CuPrReal=1", {}, 24,
         {"R2 C10 - L - |Zile|", "R3 C8 R3C8:R3C9 R - |Real%|", "R4 C8 R4C8:R4C9 R - |Realizat|",
          "R2 C13 R2C13:R2C14 L - |Diferente|"},
         {}},
        {"increments 0 and 10 in use: only 0 is shown, ahead of the flow", "", {{0, "Spor A", false}, {10, "Spor K", false}},
         24, {"R2 C11 R2C11:R2C12 L - |Spor A|", "R3 C11 R3C11:R3C12 L - |Diferente|"}, {"Spor K"}},
        {"CuDifConImp 5: the unemployment and health differences", "CuDifConImp=5", {}, 24,
         {"DifCoInSom|", "DifCpInAsS|"}, {"DifCoInCAS", "ImpozitLC", "DifImpozit"}},
        {"CuDifConImp 8 and overtime: 22 places, the last pair 25-26", "CuDifConImp=8,CuOreSupli=1", {}, 26,
         {"ImpozitLC|", "DifImpozit|", "OreSupli|", "LeiSupli|"}, {"DifCoInSom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switches and increments are set before init, which runs again for each case so that
        // no case works with the configuration of the one before it.
        Switches(*conn, QLatin1String(c.set));
        vars.hospital(HospitalComponents(), c.increments);
        ASSERT_TRUE(init());
        levels(true, false, false, false);
        const Shown s = print(kByActivity);
        ASSERT_GE(s.dumps.size(), 1u);
        const QString& dump = s.dumps[0];
        for (const char* line : c.present) EXPECT_TRUE(dump.contains(QLatin1String(line))) << line;
        for (const char* line : c.absent) EXPECT_FALSE(dump.contains(QLatin1String(line))) << line;
        // The caption rows reach the last column and no further.
        EXPECT_TRUE(dump.contains(QStringLiteral(":R2C%1 ").arg(c.colCount)) ||
                    dump.contains(QStringLiteral(":R3C%1 ").arg(c.colCount)) ||
                    dump.contains(QStringLiteral(":R4C%1 ").arg(c.colCount)) ||
                    dump.contains(QStringLiteral("R1 C%1 ").arg(c.colCount)));
        // The trailing space ends the column number, so both a cell in the column after the last
        // and a merged range ending there are caught. For 24 columns the text looked for is "C25
        // ".
        EXPECT_FALSE(dump.contains(QStringLiteral("C%1 ").arg(c.colCount + 1)));
    }
}

// Runs the same two persons with InRON at 1 and at 0 to show which amounts keep their decimals and
// that totals are rounded after adding, not before.
TEST_F(ActivityTest, FormatsByInRonTheDeductionMarkAndAnUnknownNetwork) {
    Switches(*conn, QString());
    for (int marca : {101, 102})
        for (const auto& [column, value] : {std::pair{"LB_Uni", "123.45"}, std::pair{"LeiConc", "10.25"},
                                            std::pair{"SalEfLuc", "1000.5"}})
            PayField(*conn, marca, column, value);
    // Only person 102 gets the deduction flag and factor, so the same cell of the two blocks
    // differs: row 8 shows X for 101 and row 12 shows 0,75 for 102.
    PayField(*conn, 102, "CuDeduceri", "1");
    PayField(*conn, 102, "CfDedC", "0.75");
    // Code 9 has no entry among the host's networks, so the first row of this person's block, row
    // 10, shows question marks instead of a name.
    PayField(*conn, 102, "Retea", "'9'");
    struct Case {
        int inRon;
        std::vector<const char*> present;
    };
    // Both persons have equal amounts, so each total is double. 123.45 twice is 246.90, shown as
    // 247 in either mode; adding the rounded 123 twice would give 246. 10.25 twice is 20.50, which
    // becomes 21 without decimals although each person shows 10.
    const Case cases[] = {
        // Row 5 the work place's heading, 6-9 Avram, 10-13 Barbu, 14-17 the work place's total.
        {1,
         {"R8 C9 R8C9:R8C10 R - |123,45|", "R7 C9 R7C9:R7C10 R - |10,25|", "R9 C5 R9C5:R9C7 R - |1000,50|",
          "R16 C9 R16C9:R16C10 R - |247|", "R15 C9 R15C9:R15C10 R - |20,50|", "R17 C5 R17C5:R17C7 R - |2001,00|"}},
        {0,
         {"R8 C9 R8C9:R8C10 R - |123|", "R7 C9 R7C9:R7C10 R - |10|", "R16 C9 R16C9:R16C10 R - |247|",
          "R15 C9 R15C9:R15C10 R - |21|", "R17 C5 R17C5:R17C7 R - |2001|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inRon);
        // The flag is stored before init so that the run below starts from the changed parameters
        // of the month.
        exec(*conn, QStringLiteral("UPDATE pCfgLuna SET InRON=%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5").arg(c.inRon));
        ASSERT_TRUE(init());
        levels(true, true, false, false);
        // Work place 1 holds just 101 and 102, which fixes the row numbers expected above. The
        // ticked filter also keeps the CAS summary away, hence a single preview.
        part->ck_Filt[1]->setChecked(true);
        part->DBtx_LocM->setText(QStringLiteral("1"));
        const Shown s = print(kByActivity);
        ASSERT_EQ(s.previews, 1);
        const QString& dump = s.dumps[0];
        for (const char* line : c.present) EXPECT_TRUE(dump.contains(QLatin1String(line))) << line;
        EXPECT_TRUE(has(s, QStringLiteral("R8 C5 - C - |X|")));
        EXPECT_TRUE(has(s, QStringLiteral("R12 C5 - C - |0,75|")));
        EXPECT_TRUE(has(s, QStringLiteral("R10 C18 - L - |?????|")));
    }
}

TEST_F(ActivityTest, AllFourLevelsWriteHeadingsNumberedBlocksAndTheTotalsOfTheWalk) {
    Switches(*conn, QString());
    ASSERT_TRUE(init());
    levels(true, true, true, true);
    const Shown s = print(kByActivity);
    ASSERT_EQ(s.previews, 2);  // the statement, then the CAS summary
    const QString& d = s.dumps[0];
    // Activity 1: work places 1 (101, 102) and 40000 (103); activity 2: 40000 (104) and 2 (105).
    EXPECT_TRUE(d.contains(QStringLiteral("R5 C1 R5C1:R5C24 L - |ACTIVITATEA : 1 - Spital|")));
    // The rows follow from blocks of four: headings in 5 and 6, person 101 in 7 to 10, person 102
    // in 11 to 14, the work place's total in 15 to 18. The next heading takes row 19, so 103
    // starts at row 20.
    EXPECT_TRUE(d.contains(QStringLiteral("R6 C2 R6C2:R6C24 L - |LOC DE MUNCA : 1 - Atelier|")));
    EXPECT_TRUE(d.contains(QStringLiteral("R7 C3 R7C3:R7C4 R - |1|")));
    EXPECT_TRUE(d.contains(QStringLiteral("R11 C3 R11C3:R11C4 R - |2|")));
    // Work place 1's total during the walk spans 2 to 9, with its count.
    EXPECT_TRUE(d.contains(QStringLiteral("R15 C2 R15C2:R15C9 L - |TOTAL LOC DE MUNCA : 1 - Atelier|")));
    EXPECT_TRUE(d.contains(QStringLiteral("R16 C2 R16C2:R16C4 R - |2|")));
    EXPECT_TRUE(d.contains(QStringLiteral("R16 C5 - L - |pers.|")));
    EXPECT_TRUE(d.contains(QStringLiteral("|TOTAL ACTIVITATEA : 1 - Spital|")));
    EXPECT_TRUE(d.contains(QStringLiteral("|ACTIVITATEA : 2 - Ambulatoriu|")));
    // The numbering goes on over the groups: 103 is the third person.
    EXPECT_TRUE(d.contains(QStringLiteral("R20 C3 R20C3:R20C4 R - |3|")));
    // The closing totals span 2 to 8 and 1 to 8; during the walk 1 to 9.
    static const QRegularExpression wpEnd(QStringLiteral("C2 R\\d+C2:R\\d+C8 L - \\|TOTAL LOC DE MUNCA : 40000 - Sectia mare\\|"));
    // The row numbers are left open in these patterns because the end column is what matters. Work
    // place 40000 occurs in both activities, and a range ending in C8 tells its closing total from
    // one written during the walk, which ends in C9.
    EXPECT_TRUE(wpEnd.match(d).hasMatch());
    static const QRegularExpression actWalk(QStringLiteral("C1:R\\d+C9 L - \\|TOTAL ACTIVITATEA : 1 - Spital\\|"));
    EXPECT_TRUE(actWalk.match(d).hasMatch());
    static const QRegularExpression actEnd(QStringLiteral("C1:R\\d+C8 [LR] - \\|TOTAL ACTIVITATEA : 2 - Ambulatoriu\\|"));
    EXPECT_TRUE(actEnd.match(d).hasMatch());
    static const QRegularExpression general(QStringLiteral("C1:R\\d+C8 [LR] - \\|T O T A L    G E N E R A L : \\|"));
    EXPECT_TRUE(general.match(d).hasMatch());
    // Only the page the general total closes is signed.
    ASSERT_FALSE(s.signedEach[0].empty());
    // Comparing p + 1 with the size, instead of p with the size less one, avoids unsigned
    // wrap-around on an empty list. The assertion above is still needed for back() below.
    for (size_t p = 0; p + 1 < s.signedEach[0].size(); ++p) EXPECT_FALSE(s.signedEach[0][p]) << p;
    EXPECT_TRUE(s.signedEach[0].back());
}

TEST_F(ActivityTest, OnlyTheGeneralTotalOrNoLevel) {
    Switches(*conn, QString());
    ASSERT_TRUE(init());
    // With the first three levels off, no heading or person row is written, so the general total
    // takes the first row below the captions, row 5, and its count of five persons stands in row
    // 6.
    levels(false, false, false, true);
    Shown s = print(kByActivity);
    const QString d = s.dumps.at(0);
    EXPECT_FALSE(d.contains(QStringLiteral("ACTIVITATEA")));
    EXPECT_FALSE(d.contains(QStringLiteral("LOC DE MUNCA")));
    EXPECT_TRUE(d.contains(QStringLiteral("R5 C1 R5C1:R5C8 L - |T O T A L    G E N E R A L : |")));
    EXPECT_TRUE(d.contains(QStringLiteral("R6 C2 R6C2:R6C4 R - |5|")));
    EXPECT_TRUE(d.contains(QStringLiteral("R5 C20 R5C20:R5C21 R - |17500,00|")));

    levels(false, false, false, false);
    s = print(kByActivity);
    // Matches a cell in row 5 or below: one digit from 5 to 9, or two digits and more. Cells of
    // the caption rows 1 to 4 do not match.
    static const QRegularExpression body(QStringLiteral("(^|\\n)R([5-9]|\\d\\d+) C"));
    EXPECT_FALSE(body.match(s.dumps.at(0)).hasMatch());
    // Even a list with no body rows has to get its signature rows.
    ASSERT_TRUE(s.signatureRows.has_value());
}

TEST_F(ActivityTest, EachWorkPlaceEndsASignedPageAndTheNumberingRestarts) {
    Switches(*conn, QString());
    ASSERT_TRUE(init());
    levels(true, true, false, false);
    part->x_SaltSemn[0]->setChecked(true);
    // The signature pages are copied while the preview is up, because the library's value need not
    // outlast the list. The test on the empty optional keeps the value of the first preview, the
    // statement, should a second one follow.
    std::optional<std::vector<int32_t>> pages;
    const Shown s = Capture([&] {
        choose(kByActivity);
        part->SelLsPart();
    }, false, [&](Shown&) { if (!pages) pages = corvalt::plugins::listcore::Library().SignaturePages; });
    const QString& d = s.dumps.at(0);
    // Order by work place: 1 (101, 102), 2 (105), 40000 (103, 104): three totals, three
    // signed pages, each starting at 1.
    ASSERT_TRUE(pages.has_value());
    // One entry more than the signed pages. The several-pages test below shows the same surplus:
    // two entries for one signed page, the first being row 5, where the list starts.
    EXPECT_EQ(pages->size(), 4u);
    EXPECT_EQ(s.signedEach.at(0), std::vector<bool>({true, true, true}));
    // Finds an ordinal 1 in the merged cell of columns 3 and 4, which persons use. A total's count
    // is merged from column 2 and so is not counted.
    static const QRegularExpression ones(QStringLiteral("C3 R\\d+C3:R\\d+C4 R - \\|1\\|"));
    int count = 0;
    // The next() in the loop header moves the iterator on; hasNext() alone would not advance it.
    for (auto it = ones.globalMatch(d); it.hasNext(); it.next()) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(d.contains(QStringLiteral("R\\d+C4 R - |3|")));
}

TEST_F(ActivityTest, AnActivityChangeInsideAWorkPlaceWritesNothingWithoutTheActivityLevel) {
    Switches(*conn, QString());
    ASSERT_TRUE(init());
    levels(true, true, false, false);
    // Work place 40000 is the one whose persons belong to different activities, 103 and 104, so
    // the activity changes between two neighbouring rows of the same group.
    part->ck_Filt[1]->setChecked(true);
    part->DBtx_LocM->setText(QStringLiteral("40000"));
    const Shown s = print(kByActivity);
    ASSERT_EQ(s.previews, 1);  // a filter: no summary
    const QString& d = s.dumps.at(0);
    EXPECT_FALSE(d.contains(QStringLiteral("ACTIVITATEA")));
    static const QRegularExpression totals(QStringLiteral("TOTAL LOC DE MUNCA : 40000"));
    int count = 0;
    for (auto it = totals.globalMatch(d); it.hasNext(); it.next()) ++count;
    // A total repeated at the change of activity would make this 2.
    EXPECT_EQ(count, 1);
    // The count cell must be followed directly by the "pers." cell in column 5. Without that
    // second line the pattern would also accept the ordinal of the second person, which has the
    // same end column and text.
    static const QRegularExpression two(QStringLiteral("R\\d+C4 R - \\|2\\|\\nR\\d+ C5 - L - \\|pers\\.\\|"));
    EXPECT_TRUE(two.match(d).hasMatch());
}

TEST_F(ActivityTest, TheAccessRestrictionAndAMonthWithoutRows) {
    Switches(*conn, QString());
    ASSERT_TRUE(init());
    levels(true, false, false, true);
    part->ck_Filt[1]->setChecked(true);
    part->DBtx_LocM->setText(QStringLiteral("999"));
    // A condition that matches nobody ends the list quietly: no preview, a message on the
    // workspace's display and no list window left open.
    Shown s = print(kByActivity);
    EXPECT_EQ(s.previews, 0);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    EXPECT_EQ(corvalt::plugins::listcore::frmC_Tabulor::Current(), nullptr);

    // The work-place filter has to be unticked again, or it would still exclude everybody and also
    // suppress the summary expected at the end.
    part->ck_Filt[1]->setChecked(false);
    part->DBtx_LocM->setText(QString());
    // The restriction arrives as a ready SQL fragment with its own leading AND, through a host
    // variable and not through a filter box. There is no new init, so it must take effect at
    // printing time.
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM=2"));
    s = print(kByActivity);
    ASSERT_GE(s.previews, 1);
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("Enea Vlad")));
    for (const char* other : {"Avram", "Barbu", "Cazan", "Dinu"})
        EXPECT_FALSE(s.dumps[0].contains(QLatin1String(other)));
    // No filter is ticked: the unit-wide summary follows.
    EXPECT_EQ(s.previews, 2);
}

TEST_F(ActivityTest, AWriterErrorLeavesItsBlockAndABuilderErrorEndsTheList) {
    Switches(*conn, QString());
    // An employee type outside the host's table: the person writer stops at it.
    PayField(*conn, 101, "TipAnga", "7");
    ASSERT_TRUE(init());
    levels(true, false, false, false);
    Shown s = print(kByActivity);
    ASSERT_GE(s.previews, 1);
    bool context = false;
    // The log may hold unrelated entries, so it is enough that one of them carries both the
    // writer's name and the error number.
    for (const auto& e : ws->log())
        context = context || (e.context == QLatin1String("frm_CfgLst1::PersLsStPlActi") && e.message.contains("[9]"));
    EXPECT_TRUE(context);
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|Avram Ana|")));
    // The activity heading is in row 5 and Avram's block in rows 6 to 9, so row 8 belongs to the
    // part not yet written when the error struck. What was written before it, the name, stays.
    EXPECT_FALSE(s.dumps[0].contains(QStringLiteral("R8 C7 ")));  // the rest of Avram's block stays empty
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|Barbu Dan|")));
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|SECUNDAR|")));

    // A size that is no number: the list ends without a preview, the busy flag off,
    // the half-built window dropped.
    part->DBcb_DimFont->setListItems(QStringLiteral("0-mare"));
    // The entry "0-mare" gives identifier 0 the text "mare". The items must be set before the
    // identifier that selects among them.
    part->DBcb_DimFont->setID(Value(int32_t(0)));
    // Cleared so that the first text checked below comes from this run.
    boxes.texts.clear();
    s = print(kByActivity);
    EXPECT_EQ(s.previews, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la generarea listei - Quillar821::LsStPlActi")));
    EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("[")));
    EXPECT_EQ(corvalt::plugins::listcore::frmC_Tabulor::Current(), nullptr);
    // The library's page list is shared state; left set after a failure, it would carry over into
    // the next list printed.
    EXPECT_EQ(corvalt::plugins::listcore::Library().SignaturePages, std::nullopt);
}

TEST_F(ActivityTest, AnArchivedMonthReadsTheArchiveTablesButTheCurrentPersons) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4");
    // April's archived activity 1 gets a name different from May's "Spital", so the heading
    // reveals which table the name was read from.
    exec(*conn, QStringLiteral("DELETE FROM pArhActivitati") + key);
    exec(*conn, QStringLiteral("INSERT INTO pArhActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES "
                               "(1, 2024, 4, 1, 'Arhivata')"));
    // Puts the archived persons under the one activity created above.
    exec(*conn, QStringLiteral("UPDATE pArhExtensii SET Cod_Acti=1") + key);
    // The current activities of May name code 1 otherwise.
    ASSERT_TRUE(init(2024, 4, true));
    levels(true, false, true, true);
    const Shown s = print(kByActivity);
    ASSERT_GE(s.previews, 1);
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|ACTIVITATEA : 1 - Arhivata|")));
    EXPECT_FALSE(s.dumps[0].contains(QStringLiteral("Spital")));
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("luna : 04.2024")));
    // The persons' CNP comes from the current pPerson.
    static const QRegularExpression cnp(QStringLiteral("C12 R\\d+C12:R\\d+C14 C - \\|\\d+\\|"));
    EXPECT_TRUE(cnp.match(s.dumps[0]).hasMatch());
}

TEST_F(ActivityTest, BlocksStayWholeOnAPageAndOnlyTheGeneralTotalsPageIsSigned) {
    Switches(*conn, QString());
    ASSERT_TRUE(initSeveralPages());
    levels(true, true, true, true);
    std::optional<std::vector<int32_t>> pages;
    const Shown s = Capture([&] {
        choose(kByActivity);
        part->SelLsPart();
    }, false, [&](Shown&) { if (!pages) pages = corvalt::plugins::listcore::Library().SignaturePages; });
    // Fewer than three pages would leave too few page ends to test whether blocks are split.
    ASSERT_GE(s.startsEach.at(0).size(), 3u);
    const std::vector<int>& starts = s.startsEach[0];
    // Gives the page, counted from zero, that holds row r. The starts are in ascending order, so
    // the last one not beyond r wins: with starts 5, 40 and 80, row 45 is on page 1 and row 80 on
    // page 2.
    auto pageOf = [&](int r) {
        int page = 0;
        for (size_t i = 0; i < starts.size(); ++i)
            if (starts[i] <= r) page = int(i);
        return page;
    };
    static const QRegularExpression head(QStringLiteral("^R(\\d+) C(\\d+) "));
    int blocks = 0;
    for (const QString& l : s.dumps[0].split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = head.match(l);
        // Lines of the dump that do not begin with a cell address carry no row number and are
        // passed over.
        if (!m.hasMatch()) continue;
        const int r = m.captured(1).toInt();
        // A person's ordinal or a total's caption opens a block of four rows.
        const bool opens = l.contains(QRegularExpression(QStringLiteral("^R\\d+ C3 R\\d+C3:R\\d+C4 R - \\|"))) ||
                           l.contains(QStringLiteral("|TOTAL ")) || l.contains(QStringLiteral("|T O T A L"));
        if (!opens) continue;
        ++blocks;
        // The opening row and the last row of the block, three further down, must be on the same
        // page, which puts the two rows between them there as well.
        EXPECT_EQ(pageOf(r), pageOf(r + 3)) << l.toStdString();
    }
    // Guards against an empty success: if the patterns stopped matching, the loop would compare
    // nothing and still pass.
    EXPECT_GT(blocks, 20);

    // No break option: the first row of the list and the general total's page.
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ(pages->front(), 5);
    EXPECT_EQ(pages->back(), starts.back());
    // In portrait too every page holds all the columns, printed to the page's width:
    // one page across, and only the general total's page carries the signatures.
    const std::vector<bool>& signedPages = s.signedEach[0];
    // There is one entry per printed page. If columns spilled onto a second page across, there
    // would be more entries than page starts.
    EXPECT_EQ(signedPages.size(), starts.size());
    EXPECT_EQ(std::count(signedPages.begin(), signedPages.end(), true), 1);
}

TEST_F(ActivityTest, EachPrintedPageHoldsEveryColumnOfTheStatement) {
    // Every switch on: the widest band, printed in portrait and in landscape; the
    // statement's pages are written to PDF while its preview is up.
    Switches(*conn, QStringLiteral("CuAcoReg=1,CuOreNoapte=1,CuOreSupli=1,CuDeleg=1,CuPremCon=1,CuStimul=1,"
                                   "CuAvans=1,CuAlteImpo=1,CuAlteDed=1"));
    ASSERT_TRUE(initSeveralPages());
    levels(true, true, true, true);
    // The tool is optional. Without it the path is empty and the text of the PDF is not examined,
    // but the page counts taken from the preview are still checked.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    for (bool portrait : {true, false}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        part->opt_Pag[portrait ? 0 : 1]->setChecked(true);
        // The directory is removed at the end of each turn of the loop, so the PDF has to be read
        // before then.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
        int previews = 0;
        choose(kByActivity);
        const Shown s = Capture([this] { part->SelLsPart(); }, false, [&](Shown&) {
            // Only the first preview is written. The CAS summary follows as a second one and would
            // otherwise overwrite the statement's file.
            if (previews++ == 0)
                if (auto* g = LibraryGrid()) {
                    EXPECT_TRUE(g->WritePdf(pdf));
                }
        });
        ASSERT_GE(s.previews, 1);
        const std::vector<int>& starts = s.startsEach.at(0);
        // At least two pages are needed to show that the captions are repeated beyond the first.
        ASSERT_GE(starts.size(), 2u);
        EXPECT_EQ(s.signedEach.at(0).size(), starts.size()) << "one page across";
        if (pdftotext.isEmpty()) continue;
        QProcess tool;
        tool.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(tool.waitForFinished(20000));
        // pdftotext puts a form feed after every page, so the split leaves an empty piece at the
        // end: three pages give four pieces. The blank ones at the end are dropped before
        // counting.
        QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        // The file must have as many pages as the statement has page starts; a page more would
        // mean that columns or rows had spilled over.
        EXPECT_EQ(size_t(pages.size()), starts.size());
        // The captions of the first, a middle and the 24th column stand on every page.
        for (const QString& page : pages)
            for (const char* caption : {"Nume si prenume", "Retea", "Norma"})
                EXPECT_TRUE(page.contains(QLatin1String(caption))) << caption;
    }
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
