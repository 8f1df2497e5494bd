// The employer row of the unemployment declaration: created once from the employer's
// data with the month's gross fund and the employer's contribution, guarded by the
// working month before and after; and the database function of the gross fund.
#include "somaj_support.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDecSomExport.h"

namespace corvalt::declarations {

namespace {

using somtest::SomTest;
using corvalt::Value;

class SomRecordTest : public SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        somtest::exec(QStringLiteral(
            "UPDATE CFGCorvalt SET DenUnit='Exemplu O''Brien Productie SRL', AdrLoc='Bucuresti', AdrStr='Str. Lunga', "
            "AdrNr='12A', AdrSect=3, Telefon=212345678, "
            "eMail='salarii.declaratii@exemplu-productie-nordv.ro'"));
    }
    // Pay rows of 12000 and 345 (12345), one exempt and one vacant row that do not count.
    void storeGross() {
        somtest::StorePay({{11, "12000", "12000", "60", 1, 0, 0, 0, 0, "POPA", "ION", "1800101400011"},
                           {12, "345", "345", "1.7", 0, 0, 0, 0, 0, "RADU", "ANA", "2850202400022"},
                           {13, "5000", "5000", "25", 1, 0, 1, 0, 0, "STAN", "DAN", "1900303400033"},
                           {9001, "700", "700", "3.5", 1, 0, 0, 0, 0, "VACANT", "POST", ""}});
    }
};

TEST_F(SomRecordTest, CreatesTheRowOnceWithTheFundAndTheEmployersContribution) {
    somtest::UsePeriod(2010, 9);
    storeGross();
    decltest::Boxes boxes;
    ASSERT_TRUE(solve());
    EXPECT_EQ(rows("pXA2"), 1);
    const std::pair<const char*, const char*> expected[] = {
        {"Den", "Exemplu O'Brien Productie SRL"}, {"CF", "1234567"}, {"CNPA", "0"}, {"Rj", "J40"}, {"Rn", "123"},
        {"Ra", "2005"}, {"Loc", "Bucuresti"}, {"Str", "Str. Lunga"}, {"NrA", "12A"}, {"Sect", "3"},
        {"Tel", "212345678"}, {"FuncA", ""}, {"NumeA", ""},
    };
    for (const auto& [c, v] : expected) EXPECT_EQ(cell(c).toInvariantString(), QLatin1String(v)) << c;
    // 12000 + 345; 12345 x 0.5 / 100 = 61.725, half up 62.
    EXPECT_EQ(number("FS"), QStringLiteral("12345"));
    EXPECT_EQ(number("TCAD"), QStringLiteral("62"));
    // From March 2009 the first 45 characters of the address.
    EXPECT_EQ(cell("Mail").toText(), QStringLiteral("salarii.declaratii@exemplu-productie-nordv.ro"));
    // The function of the gross fund gives the same figure.
    const Value fs = stravon::CallFunction(DBConn, QLatin1String(modDecSom::kGetFSBrut),
                                           {Value(1), Value(2010), Value(9), Value(9000), Value(0)});
    EXPECT_EQ(fs.toCurrency().toString(), QStringLiteral("12345"));

    // The row exists: new unit data change nothing, one query, no box.
    somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET DenUnit='Alt nume'"));
    ASSERT_TRUE(solve());
    EXPECT_EQ(rows("pXA2"), 1);
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("Exemplu O'Brien Productie SRL"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

// The contact of the unit reaches the row as the unit window keeps it: the fax
// (not the telephone again), the post code with its leading 0, and the CAEN the
// clerk typed in the pension declaration's employer window for the same period.
// A CAEN typed there after the row was made reaches it with the employer's totals;
// one the unemployment row holds already stays.
TEST_F(SomRecordTest, TheFaxThePostCodeAndThePensionDeclarationsCaenReachTheRow) {
    somtest::UsePeriod(2010, 9);
    somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET Telefon='0212345678', Fax='0212345679', AdrCP='010011'"));
    somtest::exec(QStringLiteral("DELETE FROM pXA12"));
    somtest::exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, CodCaen) VALUES (1, 2010, 9, '2511'), "
                                 "(1, 2010, 8, '9999')"));
    decltest::Boxes boxes;
    ASSERT_TRUE(solve());
    EXPECT_EQ(cell("Tel").toText(), QStringLiteral("0212345678"));
    EXPECT_EQ(cell("Fax").toText(), QStringLiteral("0212345679"));
    EXPECT_EQ(cell("CPost").toText(), QStringLiteral("010011"));
    EXPECT_EQ(cell("CAEN").toText().trimmed(), QStringLiteral("2511"));
    // CAP2 of September 2010: the fax's digits as its number, the post code and the CAEN as texts.
    auto cap2 = DBConn->Execute(modDecSom::Cap2Sql(modDecSom::Cap2Format::F2010L09));
    ASSERT_TRUE(cap2 && !cap2->Eof());
    EXPECT_EQ(cap2->GetFldAsString(QStringLiteral("Fax")).trimmed(), QStringLiteral("212345679"));
    EXPECT_EQ(cap2->GetFldAsString(QStringLiteral("Tel")).trimmed(), QStringLiteral("212345678"));
    EXPECT_EQ(cap2->GetFldAsString(QStringLiteral("CPost")).trimmed(), QStringLiteral("010011"));
    EXPECT_EQ(cap2->GetFldAsString(QStringLiteral("CAEN")).trimmed(), QStringLiteral("2511"));

    // The row made before the pension declaration's CAEN: the totals bring it.
    somtest::exec(QStringLiteral("UPDATE pXA2 SET CAEN=NULL"));
    somtest::exec(QStringLiteral("UPDATE pXA12 SET CodCaen='2512' WHERE AN=2010 AND LN=9"));
    ASSERT_TRUE(modDecSom::WriteEmployerTotals());
    EXPECT_EQ(cell("CAEN").toText().trimmed(), QStringLiteral("2512"));
    // One of its own stays.
    somtest::exec(QStringLiteral("UPDATE pXA2 SET CAEN='1071'"));
    ASSERT_TRUE(modDecSom::WriteEmployerTotals());
    EXPECT_EQ(cell("CAEN").toText().trimmed(), QStringLiteral("1071"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(SomRecordTest, EmployerKindAndMailLengthByPeriod) {
    const struct {
        int year, month;
        const char* persFiz;
        const char* cf;
        const char* cnpa;
        int mail;
    } cases[] = {{2009, 2, "1", "0", "1800101400011", 30},
                 {2009, 3, "0", "1234567", "0", 45},
                 {2007, 1, "NULL", "1234567", "0", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        somtest::UsePeriod(c.year, c.month);
        somtest::exec(
            QStringLiteral("UPDATE CFGCorvalt SET PersFiz=%1, CNPA='1800101400011'").arg(QLatin1String(c.persFiz)));
        ASSERT_TRUE(solve());
        EXPECT_EQ(cell("CF").toInvariantString(), QLatin1String(c.cf));
        EXPECT_EQ(cell("CNPA").toInvariantString(), QLatin1String(c.cnpa));
        EXPECT_EQ(cell("Mail").toText().size(), c.mail);
        // A month without pay rows: FS and TCAD 0.
        EXPECT_EQ(number("FS"), QStringLiteral("0"));
        EXPECT_EQ(number("TCAD"), QStringLiteral("0"));
    }
}

TEST_F(SomRecordTest, WorkingMonthChangedBeforeOrDuringTheCreationLeavesNoRow) {
    somtest::UsePeriod(2010, 9);
    storeGross();
    {
        // Another month than the unit's working month.
        GCf_L_s = 8;
        somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=8"));
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=9"));
        decltest::Boxes boxes;
        EXPECT_TRUE(modDecSom::SolveRecXA2(QString()));
        EXPECT_EQ(rows("pXA2"), 0);
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("S-a schimbat anul / luna de lucru ...")});
    }
    GCf_L_s = 9;
    modDecSom::BeforeWorkingMonthRecheck = [] {
        somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=10 WHERE CodNod=1"));
    };
    decltest::Boxes boxes;
    EXPECT_TRUE(solve());
    EXPECT_EQ(rows("pXA2"), 0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("S-a schimbat anul / luna de lucru ...")});
}

TEST_F(SomRecordTest, ArchivedMonthIsMadeInTheTwinFromTheArchivedPay) {
    enterArchive();
    somtest::UsePeriod(GCf_A_s, GCf_L_s, true);
    storeGross();
    decltest::Boxes boxes;
    ASSERT_TRUE(solve(QStringLiteral("Arh")));
    EXPECT_EQ(rows("pArhXA2"), 1);
    EXPECT_EQ(rows("pXA2"), 0);
    EXPECT_EQ(number("FS", "pArhXA2"), QStringLiteral("12345"));
    EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(modDecSom::kGetFSBrut),
                                    {Value(1), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)), Value(9000), Value(1)})
                  .toCurrency()
                  .toString(),
              QStringLiteral("12345"));
}

TEST_F(SomRecordTest, FailureIsToldAndTheWindowDoesNotOpen) {
    enterArchive();
    somtest::UsePeriod(GCf_A_s, GCf_L_s, true);
    somtest::exec(QStringLiteral("DROP TABLE pArhXA2"));
    decltest::Boxes boxes;
    EXPECT_FALSE(solve(QStringLiteral("Arh")));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la rezolvarea inregistrarii somaj A2 ...")});
}

TEST_F(SomRecordTest, FunctionArgumentsAreChecked) {
    EXPECT_THROW(stravon::CallFunction(DBConn, QLatin1String(modDecSom::kGetFSBrut), {Value(1), Value(2010)}),
                 corvalt::Error);
    EXPECT_THROW(stravon::CallFunction(DBConn, QLatin1String(modDecSom::kGetFSBrut),
                                       {Value(1), Value(QStringLiteral("x")), Value(9), Value(9000), Value(0)}),
                 corvalt::Error);
}

}  // namespace

}  // namespace corvalt::declarations
