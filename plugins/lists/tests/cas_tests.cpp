// The employer's CAS figures of a month and the summary "Distributie baze CAS pe
// grupe de munca": December 2006 (before the rate left out pFuSan) and January 2007,
// insured persons without contract types 4 and 7 and vacant posts, the bases of the
// declaration annexes (0 for a month without them), and the summary's rows.
#include <QFile>

#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/hospital/CasFigures.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::hospitaltest {
namespace {

namespace cas = quillar821::modOthers;

// Two months of the unit: December 2006 without declaration annexes, January 2007
// with two insured rows and the employer's row.
void CasMonths(stravon::DBConnection& conn) {
    // Each month is wiped for unit 1 before it is filled, so the counts further down rest on the
    // five employees inserted here and on no row the list database already held. The fixture's own
    // employees live in May 2024 and are not touched.
    for (const auto& [year, month] : {std::pair{2006, 12}, std::pair{2007, 1}}) {
        const QString key = QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
        for (const char* t : {"pCfgLuna", "pCfgExt", "pCorvalt"})
            exec(conn, QStringLiteral("DELETE FROM %1 WHERE ").arg(QLatin1String(t)) + key);
        // The expected rates derive from these columns: group 1 in January 2007 is 31.5 - 9.5 =
        // 22, and in December 2006 31.5 - 9.5 - 0.5 = 21.5. NrSMed and SalMed feed the 12500,00 of
        // the summary: 2.5 (NrM of pXA12) x 5 x 1000. Changing one of them means changing the
        // expected rows and the golden file too.
        exec(conn, QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, C_CAS1, C_CAS2, C_CAS3, C_CASin, pFuSan, "
                                  "NrSMed, SalMed, InRON) VALUES (1, %1, %2, 31.5, 36.5, 41.5, 9.5, 0.5, 5, 1000, 1)")
                       .arg(year)
                       .arg(month));
        // Vacant is the boundary of the employee numbers: 9001 lies above 9000 and must not be
        // counted as insured, although its group and contract type would qualify it.
        exec(conn, QStringLiteral("INSERT INTO pCfgExt (Cod_Unit, Anul, Luna, Vacant) VALUES (1, %1, %2, 9000)")
                       .arg(year)
                       .arg(month));
        // 201 group 1; 202 group 1 with contract type 4; 203 group 2 with type 7;
        // 204 group 3; 9001 a vacant post of group 1.
        for (const auto& [marca, grupa, contr] :
             {std::tuple{201, 1, 0}, std::tuple{202, 1, 4}, std::tuple{203, 2, 7}, std::tuple{204, 3, 0},
              std::tuple{9001, 1, 0}})
            exec(conn, QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Grupa, TipContr) VALUES (1, "
                                      "%1, %2, %3, %4, %5)")
                           .arg(year)
                           .arg(month)
                           .arg(marca)
                           .arg(grupa)
                           .arg(contr));
    }
    // These tables name the year and month AN and LN, so the key used above does not fit them.
    // Only January 2007 gets rows; the zero bases and Null shares expected of December 2006 depend
    // on that month staying without any.
    exec(conn, QStringLiteral("DELETE FROM pXA11 WHERE Cod_Unit=1 AND AN=2007 AND LN=1"));
    exec(conn, QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2007 AND LN=1"));
    // Employee 201 carries his 1000 in TVS and 204 his 2000 in TVN, which agrees with the bases
    // expected for groups 1 and 3. Group 2 has nothing and must give 0, and the whole unit gives
    // 3000.
    exec(conn, QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, TV, TVS, TVD, TVN) VALUES "
                              "(1, 2007, 1, 201, 1000, 1000, 0, 0)"));
    exec(conn, QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, TV, TVS, TVD, TVN) VALUES "
                              "(1, 2007, 1, 204, 2000, 0, 0, 2000)"));
    // The sick leave bases are 100 for group 1, 0 for group 2 and 50 for group 3, together 150.
    // CASAn and CASAn_CM come back unchanged as the 700,00 and 40,00 in rows 7 and 8 of the
    // summary.
    exec(conn, QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, TBASS_S, TBASS_D, TBASS_N, NrM, CASAn, CASAn_CM) "
                              "VALUES (1, 2007, 1, 100, 0, 50, 2.5, 700, 40)"));
}

class CasTest : public HospitalTest {
protected:
    // The base set-up has to come first because it opens conn. The control is not initialised
    // here; each test calls init for the month it wants, after these rows are in place.
    void SetUp() override {
        HospitalTest::SetUp();
        CasMonths(*conn);
    }
};

TEST_F(CasTest, TheEffectiveRateLeavesOutPFuSanBeforeJanuary2007) {
    struct Case {
        int16_t year, month, group;
        double rate;
    };
    // The two months are neighbours, so the cases sit on both sides of the change and a comparison
    // that is off by one month fails.
    for (const Case& c : {Case{2006, 12, 1, 21.5}, Case{2006, 12, 3, 31.5}, Case{2007, 1, 1, 22.0},
                          Case{2007, 1, 2, 27.0}}) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " group " << c.group);
        // The figure functions take only the group. The month they work on is the one init last
        // selected, so it has to run before each reading.
        ASSERT_TRUE(init(c.year, c.month));
        EXPECT_DOUBLE_EQ(cas::GetProcEfCASu(c.group).toDouble(), c.rate);
    }
}

// A person counts when the number is not above the Vacant boundary and the contract type is
// neither 4 nor 7. Of group 1 only 201 remains (202 has type 4, 9001 is vacant), of group 2 nobody
// (203 has type 7), and of group 3 only 204.
TEST_F(CasTest, InsuredPersonsAndTheBasesOfTheAnnexes) {
    struct Case {
        int16_t month;  // 12: December 2006, 1: January 2007
        int16_t group;
        int insured;
        double base, sickLeaveBase;
    };
    // Group 0 means all groups together: 2 insured, base 1000 + 2000 = 3000, sick leave base 100 +
    // 50 = 150.
    const Case cases[] = {
        {1, 0, 2, 3000, 150}, {1, 1, 1, 1000, 100}, {1, 2, 0, 0, 0}, {1, 3, 1, 2000, 50},
        // No declaration yet: the bases are 0, the count does not depend on it.
        {12, 0, 2, 0, 0},     {12, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "month " << c.month << " group " << c.group);
        ASSERT_TRUE(init(c.month == 12 ? 2006 : 2007, c.month));
        EXPECT_EQ(cas::GetNrAsigCAS(c.group).toInt32(), c.insured);
        EXPECT_DOUBLE_EQ(cas::GetBazaCASUni(c.group).toDouble(), c.base);
        EXPECT_DOUBLE_EQ(cas::GetBazaCASFBUni(c.group).toDouble(), c.sickLeaveBase);
    }
}

TEST_F(CasTest, TheSummaryOfJanuary2007AndOfAMonthWithoutTheEmployersRow) {
    struct Case {
        int16_t year, month;
        // Rows the cell dump must contain, in any order. Cells not named here are not checked by
        // this test; the whole dump is compared in the next one.
        QStringList lines;
    };
    // Row 5 totals the groups (2 persons, 3000,00 and 150,00) and row 6 holds NrM with the product
    // 2.5 x 5 x 1000 = 12500,00. December 2006 still has its rates, since they come from the
    // configuration, while everything taken from the declaration shows as 0,00.
    const Case cases[] = {
        {2007, 1,
         {"R1 C1 R1C1:R1C2 L - |Grupa de munca|", "R2 C1 - L - |Grupa 1|", "R2 C3 R2C3:R2C4 R - |1|",
          "R2 C5 R2C5:R2C6 R - |1000,00|", "R2 C7 R2C7:R2C8 R - |100,00|", "R2 C9 R2C9:R2C10 R - |22,00|",
          "R4 C9 R4C9:R4C10 R - |32,00|", "R5 C1 - L - |TOTAL|", "R5 C3 R5C3:R5C4 R - |2|",
          "R5 C5 R5C5:R5C6 R - |3000,00|", "R5 C7 R5C7:R5C8 R - |150,00|", "R6 C3 R6C3:R6C4 R - |2,50|",
          "R6 C10 - R - |12500,00|", "R7 C7 R7C7:R7C8 R - |700,00|", "R8 C7 R8C7:R8C8 R - |40,00|",
          "H2.2 |Distributie baze CAS pe grupe de munca|", "H3.2 |luna : 01.2007|"}},
        {2006, 12,
         {"R2 C9 R2C9:R2C10 R - |21,50|", "R5 C5 R5C5:R5C6 R - |0,00|", "R6 C3 R6C3:R6C4 R - |0,00|",
          "R6 C10 - R - |0,00|", "R7 C7 R7C7:R7C8 R - |0,00|", "R8 C7 R8C7:R8C8 R - |0,00|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month);
        ASSERT_TRUE(init(c.year, c.month));
        corvalt::print::TabulorGrid* g = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
        // The preview is modal, so the list has to run inside Capture, which reads the grid and
        // then closes the window. SignaturePages is copied while the preview is up because it is
        // reset once the list has finished, as the last check of the loop shows.
        const Shown s = Capture([&] { quillar821::LsDistribBazeCAS(*part, g); }, true,
                                [](Shown& shown) { shown.signatureRows = corvalt::plugins::listcore::Library().SignaturePages; });
        // Without a preview the dump would be empty and each row check below would fail with a
        // misleading message, so the test stops here.
        ASSERT_EQ(s.previews, 1);
        const QStringList dump = s.cells.split(QLatin1Char('\n'));
        for (const QString& line : c.lines) EXPECT_TRUE(dump.contains(line)) << line.toStdString() << "\n" << s.cells.toStdString();
        // The total row shows no rate; every page carries the signatures.
        for (const QString& line : dump) EXPECT_FALSE(line.startsWith(QLatin1String("R5 C9 "))) << line.toStdString();
        // A single element in the signature rows means that every page is signed, whatever its
        // value; the footers read back page by page confirm it.
        EXPECT_EQ(s.signatureRows, (std::vector<int32_t>{1}));
        for (bool pageSigned : s.signed_) EXPECT_TRUE(pageSigned);
        // The PDF text is empty when the pdftotext tool is not installed or the PDF could not be
        // written. The text checks are therefore skipped rather than failed in that case.
        if (c.month == 1 && !s.pdfText.isEmpty()) {
            EXPECT_TRUE(s.pdfText.contains(QStringLiteral("12500,00")));
            EXPECT_TRUE(s.pdfText.contains(QStringLiteral("TOTAL")));
        }
        if (c.month == 1 && !s.firstPage.isNull()) {
            // QImage::save does not create directories, so the artefact folder must exist before
            // the picture is written.
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS"));
            s.firstPage.save(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS", "/distrib_baze_cas_p1.png"));
        }
        // The output window and the library state are shared between lists. A list has to leave
        // the grid without rows and the signature rows unset, or the next one would start with its
        // leftovers.
        EXPECT_EQ(g->GetRowCount(), 0);
        EXPECT_EQ(corvalt::plugins::listcore::Library().SignaturePages, std::nullopt);
    }
}

// Comparing the full dump also catches cells that should not be there, which the row checks of the
// previous test would let pass.
TEST_F(CasTest, TheSummaryOfJanuary2007ComparedWhole) {
    ASSERT_TRUE(init(2007, 1));
    corvalt::print::TabulorGrid* g = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
    const Shown s = Capture([&] { quillar821::LsDistribBazeCAS(*part, g); });
    QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR821_GOLDEN", "/distrib_baze_cas_2007_01.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.cells.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

// A group's share of the employer's contributions, by hand. January 2007: the health
// rate 5.15 %; gross (and CAS base) 3000 for 201 (group 1), 500 for 202 (group 1,
// contract type 4, exempt from health), 2000 for 203 (group 2, exempt from
// unemployment), 1500 for 204 (group 3), 0 for the vacant post 9001 (group 1); the
// unemployment declaration's 300, the CAS declaration's 700.
//   health, group 1: 3000 x 5.15 / 100 = 154.5, even: 154; group 3: 77.25: 77;
//   unemployment: the gross not exempt is 5000; group 1 3500 / 5000 x 300 = 210,
//     group 3 1500 / 5000 x 300 = 90;
//   CAS: the base without contract type 4 is 6500; group 1 3500 / 6500 x 700 =
//     376.9: 377, group 2 2000 / 6500 x 700 = 215.4: 215.
// December 2006 has neither declaration: Null, and the status says which is missing.
TEST_F(CasTest, TheGroupsSharesOfTheEmployersContributions) {
    // The health rate is set for all months of unit 1, which is why the share of December 2006 at
    // the end is 154 as well.
    exec(*conn, QStringLiteral("UPDATE pCfgLuna SET Cu_AsS=5.15 WHERE Cod_Unit=1"));
    for (const auto& [marca, brut, asS, som] : {std::tuple{201, 3000, 0, 0}, std::tuple{202, 500, 1, 0},
                                                std::tuple{203, 2000, 0, 1}, std::tuple{204, 1500, 0, 0},
                                                std::tuple{9001, 0, 0, 0}}) {
        // QString::arg replaces the lowest numbered marker left, at every place it occurs. The
        // first argument thus goes to the Marca condition at the end of the text, and the second
        // fills both Brut and Baza_CiCAS.
        exec(*conn, QStringLiteral("UPDATE pCorvalt SET Brut=%2, Baza_CiCAS=%2, ScutAsSU=%3, ScutSomU=%4 WHERE "
                                   "Cod_Unit=1 AND Marca=%1 AND Anul IN (2006, 2007)")
                        .arg(marca)
                        .arg(brut)
                        .arg(asS)
                        .arg(som));
        for (const auto& [year, month] : {std::pair{2006, 12}, std::pair{2007, 1}}) {
            // CasMonths writes no pExtensii rows, so each employee gets one per month here.
            // Deleting first keeps a second row for the same person from arising, which could
            // double sums in a join.
            exec(*conn, QStringLiteral("DELETE FROM pExtensii WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
                            .arg(year)
                            .arg(month)
                            .arg(marca));
            exec(*conn, QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, %1, %2, %3)")
                            .arg(year)
                            .arg(month)
                            .arg(marca));
        }
    }
    // Clearing the table for every month guarantees that December 2006 has no unemployment
    // declaration; only January 2007 receives one.
    exec(*conn, QStringLiteral("DELETE FROM pXA2 WHERE Cod_Unit=1"));
    exec(*conn, QStringLiteral("INSERT INTO pXA2 (Cod_Unit, AD, LD, TCAD) VALUES (1, 2007, 1, 300)"));
    ASSERT_TRUE(init(2007, 1));
    // The filters are SQL tails appended to an existing condition, hence the leading AND, and they
    // rely on Ps as the alias of the pay table.
    const QString g1 = QStringLiteral(" AND Ps.Grupa=1"), g2 = QStringLiteral(" AND Ps.Grupa=2"),
                  g3 = QStringLiteral(" AND Ps.Grupa=3");
    EXPECT_EQ(quillar821::PutContribAsSUnitate(g1).toDouble(), 154);
    EXPECT_EQ(quillar821::PutContribAsSUnitate(g3).toDouble(), 77);
    EXPECT_EQ(quillar821::PutContribSomajUnitate(g1).toDouble(), 210);
    EXPECT_EQ(quillar821::PutContribSomajUnitate(g3).toDouble(), 90);
    EXPECT_EQ(quillar821::PutContribCASUnitate(g1).toDouble(), 377);
    EXPECT_EQ(quillar821::PutContribCASUnitate(g2).toDouble(), 215);

    // The same control is initialised again for the other month; the shares follow without the
    // filters changing.
    ASSERT_TRUE(init(2006, 12));
    // Null keeps a missing declaration apart from a share that really is 0. The status text is
    // read straight after each call because the next message replaces it.
    EXPECT_TRUE(quillar821::PutContribSomajUnitate(g1).isNull());
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Declaratia de SOMAJ nu a fost generata ..."));
    EXPECT_TRUE(quillar821::PutContribCASUnitate(g1).isNull());
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Declaratia CAS nu a fost generata ..."));
    // The health share needs no declaration.
    EXPECT_EQ(quillar821::PutContribAsSUnitate(g1).toDouble(), 154);
}

TEST_F(CasTest, AFailingFigureQueryIsLoggedAndShown) {
    ASSERT_TRUE(init(2007, 1));
    // Only the library's reference to the connection is dropped, which makes the query fail; the
    // fixture keeps its own for the tear-down.
    corvalt::plugins::listcore::Library().DBConn.reset();
    // Emptied first, so that the text at index 0 can only come from the call that follows.
    boxes.texts.clear();
    EXPECT_TRUE(cas::GetNrAsigCAS(1).isEmpty());
    // The message box may appear after the function has returned its empty value, so the test
    // waits for it instead of looking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la obtinerea nr. asigurati CAS - "
                                                       "Quillar821::modOthers::GetNrAsigCAS")));
    EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("Quillar821::modOthers::GetNrAsigCAS")));
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
