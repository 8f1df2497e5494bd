// The employer chapter's computations and saves: the amount boxes' numbers, the check
// of the recouped subsidies against what the employer owes, the totals recomputed from
// the insured rows, the record with the month's gross fund, and saves that bind their
// numbers and run in one transaction.
#include "somaj_support.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDecSomAtor.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using modDecSomAtor::PageAmounts;
using modDecSomAtor::PageValue;
using somtest::SomTest;

// The contribution rate and the round-up switch are globals shared with the code under test, so
// the fixture sets them before each test and clears them after it. A value left behind would
// change the sums of whichever test runs next.
class SomAtorTest : public SomTest {
protected:
    void SetUp() override {
        // The base runs first here and last in TearDown, so the two settings are written over
        // whatever the base prepares and are cleared while its set-up still stands.
        SomTest::SetUp();
        GCf_MajContLa1 = 0;
        GCf_Cu_SomN = somtest::money("0.5");
    }
    void TearDown() override {
        GCf_MajContLa1 = 0;
        GCf_Cu_SomN = Value();
        SomTest::TearDown();
    }
    static QString text(const corvalt::Dec& d) { return modDecSomAtor::PlainText(d); }
};

TEST_F(SomAtorTest, AmountBoxesKeepTheirLeadingNumber) {
    // Reading stops at the first character that cannot continue the number, so "12abc" gives 12.
    // Text with no number in front counts as 0, a leading blank is skipped, and needless zeros are
    // dropped at both ends.
    const std::pair<const char*, const char*> left[] = {
        {"125", "125"}, {"007", "7"}, {"", "0"}, {"abc", "0"}, {"12abc", "12"}, {" 40", "40"}, {"7.50", "7.5"}};
    for (const auto& [typed, kept] : left) EXPECT_EQ(modDecSomAtor::LeftAmountText(QLatin1String(typed)), QLatin1String(kept)) << typed;
    // "12.5" typed gives "125", "-7" gives "7": the keys "." and "-" do nothing.
    for (const auto& [typed, kept] : {std::pair{"12.5", "125"}, std::pair{"-7", "7"}}) {
        // The box is filled one key at a time through the filter, as typing would do. The point in
        // "7.50" above survives because that text goes straight to LeftAmountText.
        QString box;
        for (QChar c : QString::fromLatin1(typed))
            if (modDecSomAtor::AmountKeyPasses(c)) box += c;
        EXPECT_EQ(modDecSomAtor::LeftAmountText(box), QLatin1String(kept)) << typed;
    }
}

TEST_F(SomAtorTest, RecoupedSubsidiesAgainstWhatTheEmployerOwes) {
    // A case is refused when the recouped sum exceeds the amount due; equality passes. What is
    // left to pay goes to rp and never falls below 0: 700 - 300 = 400. The refunded 35 shows in ri
    // only where rp is 0, so the "below" case expects 0 there.
    const struct {
        const char* name;
        int year, month;
        const char *fs1, *fs2, *sca, *rec0, *rec1, *res0;
        bool refused;
        const char *tcad, *rp, *ri;
    } cases[] = {
        // 100000 x 0.5 % = 500 and 40000 x 0.5 % = 200: TCAD 700.
        {"equal to the due", 2008, 1, "100000", "40000", "0", "600", "100", "35", false, "700", "0", "35"},
        {"one leu above", 2008, 1, "100000", "40000", "0", "600", "101", "35", true, "700", "0", "35"},
        {"below", 2008, 1, "100000", "40000", "0", "300", "0", "35", false, "700", "400", "0"},
        // From July 2010 the exemption lowers what may be recouped: 1000 - 300.
        {"SCA, 701 refused", 2010, 7, "200000", "0", "300", "701", "0", "0", true, "1000", "0", "0"},
        {"SCA, 700 passes", 2010, 7, "200000", "0", "300", "700", "0", "0", false, "1000", "0", "0"},
        // Before July 2010 the exemption does not count.
        {"SCA before July 2010", 2010, 6, "200000", "0", "300", "701", "0", "0", false, "1000", "299", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        somtest::UsePeriod(c.year, c.month);
        // Set again after the period is chosen, so that every case computes at 0.5 whatever
        // UsePeriod leaves in the global.
        GCf_Cu_SomN = somtest::money("0.5");
        PageAmounts a;
        a.fs1 = QLatin1String(c.fs1);
        a.fs2 = QLatin1String(c.fs2);
        a.sca = QLatin1String(c.sca);
        // The amounts go into the first and the last slot to prove that both ends of the list are
        // summed. If slot 9 were skipped, the first case would count 600 instead of 700 and leave
        // 100 to pay.
        a.recouped[0] = QLatin1String(c.rec0);
        a.recouped[9] = QLatin1String(c.rec1);  // the last pair counts as typed
        a.refunded[0] = QLatin1String(c.res0);
        const auto r = modDecSomAtor::RkSomAtor(a);
        // A refusal does not blank the other results: the refused cases still expect their full
        // tcad, rp and ri.
        EXPECT_EQ(r.refused, c.refused);
        EXPECT_EQ(text(r.tcad), QLatin1String(c.tcad));
        EXPECT_EQ(text(r.rp), QLatin1String(c.rp));
        EXPECT_EQ(text(r.ri), QLatin1String(c.ri));
        EXPECT_EQ(text(r.fs), text(modDecSomAtor::LeadingNumber(a.fs1) + modDecSomAtor::LeadingNumber(a.fs2)));
    }
}

TEST_F(SomAtorTest, SmallContributionRoundsToOneOnlyWithTheSwitch) {
    somtest::UsePeriod(2008, 1);
    // 80 x 0.5 % = 0.4; 100 x 0.5 % = 0.5.
    const struct {
        // Ordinary rounding takes 0.4 to 0 and 0.5 up to 1. The switch lifts 0.4 to 1 but must
        // leave a zero base at 0, or an employer with nothing to declare would owe 1.
        const char* base;
        int16_t majLa1;
        const char* cad;
    } cases[] = {{"80", 1, "1"}, {"80", 0, "0"}, {"100", 0, "1"}, {"0", 1, "0"}};
    for (const auto& c : cases) {
        GCf_MajContLa1 = c.majLa1;
        EXPECT_EQ(text(modDecSomAtor::Contribution(modDecSomAtor::LeadingNumber(QLatin1String(c.base)), GCf_Cu_Som)),
                  QLatin1String(c.cad))
            << c.base << " " << c.majLa1;
    }
}

TEST_F(SomAtorTest, TotalsFromTheInsuredRowsCountAPersonOnce) {
    somtest::UsePeriod(2010, 9);
    ASSERT_TRUE(solve());
    const struct {
        int marca;
        const char* cnp;
        // Holds a piece of SQL with its own quotes, so that NULL can be inserted as a real null
        // and not as the text 'NULL'.
        const char* tc;
        int ta;
        const char* cid;
    } rows[] = {
        {1, "1800101400011", "'1'", 1, "10"}, {1, "1800101400011", "'1'", 1, "5"},  // one person on two rows
        {2, "2850202400022", "'98'", 2, "4"},  {3, "2850202400033", "'99'", 1, "3"},
        {4, "1900303400044", "NULL", 2, "2"},  // no contract type: an ordinary contract
    };
    for (const auto& r : rows)
        somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,CNP,TC,TA,CID) VALUES (1,2010,9,%1,%2,%3,%4,%5)")
                          .arg(r.marca)
                          .arg(QLatin1String(r.cnp), QLatin1String(r.tc))
                          .arg(r.ta)
                          .arg(QLatin1String(r.cid)));
    // An UPDATE adds no row, so the period's pXA2 record must exist by now. The totals are then
    // computed from these amounts and the rows inserted above.
    somtest::exec(QStringLiteral("UPDATE pXA2 SET FS1=100000, FS2=40000, Sub80Rec=50, Sub172Rec=7") +
                  somtest::periodWhere());
    ASSERT_TRUE(modDecSomAtor::RkValues());
    // NI counts all five rows, the repeated person included.
    EXPECT_EQ(number("NI"), QStringLiteral("5"));
    EXPECT_EQ(number("NA"), QStringLiteral("2"));
    // 10 + 5 + 2 = 17: the rows of types '98' and '99', with 4 and 3, stay out, while the row
    // without a type is kept. The rows that remain belong to two persons, which agrees with NA.
    EXPECT_EQ(number("TCID"), QStringLiteral("17"));
    EXPECT_EQ(number("NTA"), QStringLiteral("2"));
    // The two recouped amounts are added, 50 + 7, and each fund is charged separately at 0.5 %:
    // 500 and 200.
    EXPECT_EQ(number("SSRR"), QStringLiteral("57"));
    EXPECT_EQ(number("CAD1"), QStringLiteral("500"));
    EXPECT_EQ(number("CAD2"), QStringLiteral("200"));
}

TEST_F(SomAtorTest, RecordCarriesTheGrossFundAndThePeriodsColumns) {
    somtest::UsePeriod(2010, 8);
    somtest::StorePay();
    ASSERT_TRUE(solve());
    // The gross fund is written into the statement as a literal, so the pay must be stored before
    // the statement is built. The recordset check below proves that the same figure also comes
    // back from the database.
    const QString sql = modDecSomAtor::RecordStatement();
    EXPECT_TRUE(sql.contains(QStringLiteral(",8045 AS Brut,"))) << sql.toStdString();
    auto rs = modDecSomAtor::GetRcsA2();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetFldAsDouble(QStringLiteral("Brut")), 8045.0);
    bool hasScA = false, hasTcidacc = false;
    // Names are compared without regard to case, and |= keeps a match once found, so the position
    // of the column does not matter.
    for (const auto& f : *rs->Fields()) {
        hasScA |= f->Name().compare(QStringLiteral("SCA"), Qt::CaseInsensitive) == 0;
        hasTcidacc |= f->Name().compare(QStringLiteral("TCIDACC"), Qt::CaseInsensitive) == 0;
    }
    EXPECT_TRUE(hasScA);
    EXPECT_FALSE(hasTcidacc);
    EXPECT_TRUE(modDecSomAtor::GetCmdTotAtor(24129).contains(QStringLiteral("TCIDACC")));
    // Only the SQL text is searched; nothing is run. As a substring, Sub172 also rules out longer
    // names such as Sub172Rec.
    EXPECT_FALSE(modDecSomAtor::GetCmdDedAtor(24089).contains(QStringLiteral("Sub172")));
    EXPECT_FALSE(modDecSomAtor::GetCmdAdrAtor(24110).contains(QStringLiteral("Tara")));
}

TEST_F(SomAtorTest, SavesBindTheirValuesAndRollBackTogether) {
    somtest::UsePeriod(2010, 9);
    ASSERT_TRUE(solve());
    // The save needs an existing pXA1 row to change; CF starts at 1 so that the new value can be
    // told apart.
    somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,CF) VALUES (1,2010,9,1,1)"));
    using V = PageValue;
    {
        decltest::Boxes boxes;
        // The kind decides how the text is stored. The apostrophe in a Text value must arrive
        // unchanged, a Number loses its leading zero, and an empty Number becomes 0, whereas an
        // empty box of kind Null is passed as a null.
        ASSERT_TRUE(modDecSomAtor::SavePages(
            {{"XA2", {{"Banca", QStringLiteral("Banca O'Neill"), V::Text}, {"Tel", QStringLiteral("0212345678"), V::Number},
                      {"CFAnt", QString(), V::Number}, {"DataD", QString(), V::Null}}},
             {"XA1", {{"CF", QStringLiteral("7654321"), V::Number}}}}));
        EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_EQ(cell("Banca").toText(), QStringLiteral("Banca O'Neill"));
    EXPECT_EQ(number("Tel"), QStringLiteral("212345678"));
    EXPECT_EQ(number("CFAnt"), QStringLiteral("0"));
    EXPECT_EQ(cell("CF", "pXA1").toInvariantString(), QStringLiteral("7654321"));
    {
        // A box that does not hold a number: refused before anything is written.
        decltest::Boxes boxes;
        // The valid page comes first on purpose: if pages were checked and written one by one,
        // "Alta" would already be stored when "12,5" is refused.
        EXPECT_FALSE(modDecSomAtor::SavePages({{"XA2", {{"Banca", QStringLiteral("Alta"), V::Text}}},
                                               {"XA2", {{"FS1", QStringLiteral("12,5"), V::Number}}}}));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la validarea declaratiei A2 ...")});
        EXPECT_EQ(cell("Banca").toText(), QStringLiteral("Banca O'Neill"));
    }
    {
        // The third statement fails: the first two are rolled back.
        decltest::Boxes boxes;
        // The value "1" is a good number, so this save gets past the check on the boxes and fails
        // only when the database meets the unknown column. The user sees the same message as for a
        // bad number.
        EXPECT_FALSE(modDecSomAtor::SavePages({{"XA2", {{"Banca", QStringLiteral("Alta"), V::Text}}},
                                               {"XA1", {{"CF", QStringLiteral("1"), V::Number}}},
                                               {"XA2", {{"ColoanaLipsa", QStringLiteral("1"), V::Number}}}}));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la validarea declaratiei A2 ...")});
        EXPECT_EQ(cell("Banca").toText(), QStringLiteral("Banca O'Neill"));
        // Both tables must show the values of the first save, which proves that one transaction
        // covers pXA2 and pXA1 together.
        EXPECT_EQ(cell("CF", "pXA1").toInvariantString(), QStringLiteral("7654321"));
    }
}

}  // namespace

}  // namespace corvalt::declarations
