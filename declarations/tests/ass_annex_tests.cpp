// The employer's part of the health declarations as its window reads it: the fund rows
// of annex c brought in line with annex a, the sick-leave summary of annex A1 from the
// certificates, the settlement-date rule and the sick-leave fund amounts.
#include "ass_support.h"

#include "data/DBConnection.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsS3.h"
#include "declarations/modDeclAsSPrel.h"

namespace corvalt::declarations {

namespace {

using asstest::AssTest;
using asstest::rows;
using asstest::text;
using corvalt::Currency;
using corvalt::Value;
using decltest::Boxes;

namespace a3 = modDeclAsS3;

Currency lei(const char* t) {
    return Currency::parse(QLatin1String(t));
}

QString shown(const std::optional<Currency>& c) {
    return c ? Value(*c).toInvariantString() : QStringLiteral("-");
}

class AnnexTest : public AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
    }
    Boxes boxes;
};

TEST_F(AnnexTest, SettlementDayOfTheFollowingMonth) {
    const struct {
        int year, month;
        const char* typed;
        const char* saved;
    } cases[] = {
        {2024, 5, "2024-05-31", "2024-06-10"},  // June has no 31st
        {2024, 5, "2024-05-25", "2024-06-25"},
        {2024, 5, "2023-02-07", "2024-06-07"},  // another month keeps only its day
        {2024, 5, "", "2024-06-10"},
        {2024, 5, "    -  -  ", "2024-06-10"},
        {2024, 5, "2024-02-30", "2024-06-10"},  // no such date
        {2024, 12, "2024-12-31", "2025-01-31"},  // December rolls to January
        {2024, 1, "2024-01-30", "2024-02-10"},
    };
    for (const auto& c : cases) {
        asstest::UseMonth(c.year, c.month);
        EXPECT_EQ(a3::SettlementDay(QLatin1String(c.typed)), QLatin1String(c.saved)) << c.typed;
    }
}

TEST_F(AnnexTest, FundAmountsByPeriod) {
    GCf_pFUSan = asstest::money("1");
    const struct {
        int period;
        bool blocked;
        const char *contribution, *faambp, *benefits, *previous;
        const char* expected;  // due|compensated|to pay|to recover
    } cases[] = {
        // From 2007-08: the FAAMBP indemnities 5000 at 1 % give 50.
        {24092, false, "1000", "5000", "700", "200", "1050|200|150|0"},
        {24092, false, "1000", "5000", "700", "500", "1050|350|0|150"},
        {24092, false, "1000", "5000", "1200", "200", "1050|0|0|350"},
        // 2006-01 to 2007-07: the balance only while Blocat is ticked.
        {24091, true, "1000", "0", "700", "0", "-|-|300|0"},
        {24073, true, "1000", "0", "1200", "0", "-|-|0|200"},
        {24073, false, "1000", "0", "1200", "0", "-|-|-|-"},
        {24072, true, "1000", "0", "1200", "0", "-|-|-|-"},
    };
    for (const auto& c : cases) {
        a3::FnuassInput in;
        in.period = c.period;
        in.blocked = c.blocked;
        in.contribution = lei(c.contribution);
        in.faambp = lei(c.faambp);
        in.benefits = lei(c.benefits);
        in.previous = lei(c.previous);
        const a3::FnuassResult r = a3::CalcFNUASS(in);
        EXPECT_EQ(QStringList({shown(r.fundDue), shown(r.compensated), shown(r.toPay), shown(r.toRecover)})
                      .join(QLatin1Char('|')),
                  QLatin1String(c.expected))
            << c.period << " " << c.benefits << " " << c.previous;
        EXPECT_FALSE(r.contribution);  // typed: left as it is
    }
    // Accepted: 30,000 for three insured, capped at 600 x 12 x 3 = 21,600 -> 1 % = 216.
    GCf_BzPSPlaf = Value(int32_t(1));
    a3::FnuassInput in;
    in.period = 24092;
    in.acceptContribution = true;
    in.insured = 3;
    in.salaryFund = lei("30000");
    EXPECT_EQ(shown(a3::CalcFNUASS(in).contribution), QStringLiteral("216"));
}

// ---- The fund rows

class SincroTest : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
        ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);  // 101 of fund 1, 102 of fund 2
        exec(QStringLiteral("UPDATE pXAs3c SET CF=1234567, CNPA=0, Rj='J12', Rn=34, Ra=2001, NRep='POP ', PRep='ION', "
                            "DLich='2024-06-25', BzAsSU=9999 WHERE Cod_CAsS=255"));
    }
    static QStringList fundRows() {
        return rows(QStringLiteral("SELECT Cod_CAsS,AccBzAsSU,CF,Rj,Rn,Ra,NRep,PRep,BzAsSU,SDLA,SVTA FROM pXAs3c WHERE "
                                   "An=2024 AND Ln=5 ORDER BY Cod_CAsS"));
    }
};

// Fund 1: 101's 2000; fund 2: 102's 3000; 5.2 % of them 104 and 156; the 255 row's
// amounts from its stored base, 5.2 % of 9999 = 519.948 -> 520.
TEST_F(SincroTest, FundRowsFollowTheInsuredPersons) {
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,BzAsSU) VALUES (1,2024,5,9,5)"));  // no insured
    ASSERT_TRUE(a3::SincroCaseAsS());
    EXPECT_EQ(fundRows(), (QStringList{QStringLiteral("1|1|1234567|J12|34|2001|POP |ION|2000|104|104"),
                                       QStringLiteral("2|1|1234567|J12|34|2001|POP |ION|3000|156|156"),
                                       QStringLiteral("255|0|1234567|J12|34|2001|POP |ION|9999|520|520")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT DLich FROM pXAs3c")).size(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT DLich FROM pXAs3c WHERE Cod_CAsS=1")).left(10), QStringLiteral("2024-06-25"));
    // The fund rows add up to the unit's base, hand-entered persons included.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Cod_CAsS,SDL) VALUES (1,2024,5,0,'7',1,55)"));
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Cod_CAsS,SDL) VALUES (1,2024,5,0,'8',1,56)"));
    exec(QStringLiteral("UPDATE pCorvalt SET ScutAsSU=1 WHERE Marca=103"));  // 103 has no insured row
    ASSERT_TRUE(a3::SincroCaseAsS());
    EXPECT_EQ(text(QStringLiteral("SELECT BzAsSU FROM pXAs3c WHERE Cod_CAsS=1")), QStringLiteral("4018"));  // + 1000 + 1018
    EXPECT_EQ(text(QStringLiteral("SELECT SUM(BzAsSU) FROM pXAs3c WHERE Cod_CAsS<>255")),
              Value(modDeclAsS::GetBzAsSU(255)).toInvariantString());
}

TEST_F(SincroTest, AnEmptyAnnexKeepsTheTotalRowAndAMissingOneIsMade) {
    exec(QStringLiteral("DELETE FROM pXAs3a"));
    ASSERT_TRUE(a3::SincroCaseAsS());
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_CAsS FROM pXAs3c")), QStringList{QStringLiteral("255")});
    exec(QStringLiteral("DELETE FROM pXAs3c"));
    ASSERT_TRUE(a3::SincroCaseAsS());
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_CAsS,AccBzAsSU FROM pXAs3c")), QStringList{QStringLiteral("255|1")});
    EXPECT_EQ(text(QStringLiteral("SELECT DLich FROM pXAs3c")).left(10), QStringLiteral("2024-06-10"));
}

TEST_F(SincroTest, BasesByTheLaw118Switches) {
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=1000 WHERE Marca=101"));
    exec(QStringLiteral("UPDATE pExtensii SET Stimulente=200 WHERE Marca=101"));
    GCf_FUSAltFond = 1;
    const struct {
        int reduction, exception;
        const char* base;
    } cases[] = {{1, 0, "1150"}, {1, 1, "1200"}, {0, 0, "1200"}};
    for (const auto& c : cases) {
        GCf_DimBrutL118 = int16_t(c.reduction);
        GCf_DimBrutL118FaraStim = int16_t(c.exception);
        ASSERT_TRUE(a3::SincroCaseAsS());
        EXPECT_EQ(text(QStringLiteral("SELECT BzAsSU FROM pXAs3c WHERE Cod_CAsS=1")), QLatin1String(c.base))
            << c.reduction << c.exception;
    }
}

// 1234.56 x 5.2 % = 64.197 -> 64, as the contribution itself is rounded.
TEST_F(SincroTest, EmployerAmountsAreRoundedAsTheContribution) {
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=1234.56 WHERE Marca=101"));
    ASSERT_TRUE(a3::SincroCaseAsS());
    EXPECT_EQ(rows(QStringLiteral("SELECT BzAsSU,SDLA,SVTA FROM pXAs3c WHERE Cod_CAsS=1")),
              QStringList{QStringLiteral("1234.56|64|64")});
}

TEST_F(SincroTest, TheFundListHoldsTheKnownFunds) {
    ASSERT_TRUE(a3::SincroCaseAsS());
    exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_CAsS=2"));
    const auto rs = a3::GetRcsCbCAsS();
    QStringList listed;
    for (; rs && !rs->Eof(); rs->MoveNext()) listed << rs->GetFldAsString(QStringLiteral("Codif"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("B")});
}

// ---- The sick-leave summary

class SummaryTest : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Tot_Zi_Pre,Tot_Sum) VALUES (1,2024,5,7,70)"));
        // Another unit's record and the archived month's keep theirs.
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Tot_Zi_Pre,Tot_Sum) VALUES (2,2024,5,5,50)"));
        exec(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,Zi_Pre_Ang,Sum_Ang) VALUES (2,2024,5,1,9,90)"));
        exec(QStringLiteral("INSERT INTO pArhXAsCMA1 (Cod_Unit,An,Ln,Tot_Zi_Pre,Tot_Sum) VALUES (1,2024,5,3,30)"));
        exec(QStringLiteral("INSERT INTO pArhXAsCMA2 (Cod_Unit,An,Ln,Marca,Zi_Pre_Ang,Sum_Ang) VALUES (1,2024,5,1,8,80)"));
    }
    static void certificate(int marca, const char* code, int zi, int fn, int ziAng, int sumAng) {
        exec(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,Cod_Indemn,Zi_Pre,Zi_FN,FN,Zi_Pre_Ang,Sum_Ang) "
                            "VALUES (1,2024,5,%1,'%2',%3,%3,%4,%5,%6)")
                 .arg(marca)
                 .arg(QLatin1String(code))
                 .arg(zi)
                 .arg(fn)
                 .arg(ziAng)
                 .arg(sumAng));
    }
    static QString summary(const char* columns) {
        return rows(QStringLiteral("SELECT %1 FROM pXAsCMA1 WHERE Cod_Unit=1 AND An=2024 AND Ln=5").arg(QLatin1String(columns)))
            .join(QLatin1Char(';'));
    }
};

TEST_F(SummaryTest, GroupsByIndemnityCode) {
    certificate(101, "01", 5, 100, 3, 30);
    certificate(101, "06", 4, 200, 0, 0);
    certificate(102, "08", 10, 300, 0, 0);
    certificate(102, "16", 2, 400, 2, 20);  // in no group
    ASSERT_TRUE(a3::UpdGrupeCMA1());
    ASSERT_TRUE(a3::UpdTotCMA1());
    EXPECT_EQ(summary("Caz_G1,Zi_Pre_G1,Zi_FN_G1,FN_G1,Caz_G2,Caz_G3,FN_G3,Caz_G4,Caz_G5,Tot_Cuant_FN,Tot_Zi_Pre,Tot_Sum"),
              QStringLiteral("2|9|9|300|0|1|300|0|0|600|5|50"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_Unit,Tot_Zi_Pre,Tot_Sum FROM pXAsCMA1 WHERE Cod_Unit=2")),
              QStringList{QStringLiteral("2|5|50")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Tot_Zi_Pre,Tot_Sum FROM pArhXAsCMA1")), QStringList{QStringLiteral("3|30")});
}

TEST_F(SummaryTest, AMonthWithoutCertificatesKeepsItsTotals) {
    exec(QStringLiteral("UPDATE pXAsCMA1 SET Caz_G1=4, Tot_Cuant_FN=9 WHERE Cod_Unit=1"));
    ASSERT_TRUE(a3::UpdGrupeCMA1());
    ASSERT_TRUE(a3::UpdTotCMA1());
    EXPECT_EQ(summary("Caz_G1,Tot_Cuant_FN,Tot_Zi_Pre,Tot_Sum"), QStringLiteral("0|0|7|70"));
}

TEST_F(SummaryTest, InsuredCountAndSalaryFundByPeriod) {
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    exec(QStringLiteral("UPDATE pXAs3a SET CNP='2800101400018'"));  // one person on two rows
    ASSERT_TRUE(a3::UpdNrAsig());
    EXPECT_EQ(summary("Nr_Angaj"), QStringLiteral("1"));
    ASSERT_TRUE(a3::UpdFSBrAxCMA1());
    EXPECT_EQ(summary("Tot_Sal_Br"), text(QStringLiteral("SELECT BzAsSU FROM pXAs3c WHERE Cod_CAsS=255 AND An=2024")));
    exec(QStringLiteral("DELETE FROM pXAs3c"));
    ASSERT_TRUE(a3::UpdFSBrAxCMA1());
    EXPECT_EQ(summary("Tot_Sal_Br"), QStringLiteral("null"));
    // 2006: the rows count.
    asstest::UseMonth(2006, 3);
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,2006,3)"));
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP) VALUES (1,2006,3,1,'5'),(1,2006,3,2,'5')"));
    ASSERT_TRUE(a3::UpdNrAsig());
    EXPECT_EQ(text(QStringLiteral("SELECT Nr_Angaj FROM pXAsCMA1 WHERE An=2006")), QStringLiteral("2"));
    // 2005: no rule.
    asstest::UseMonth(2005, 12);
    EXPECT_FALSE(a3::UpdNrAsig());
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Eroare la actualizarea numarului de asigurati UpdNrAsig")));
}

TEST_F(SummaryTest, PreparedRecordsBeforeTheWindowOpens) {
    exec(QStringLiteral("DELETE FROM pXAsCMA1 WHERE Cod_Unit=1"));
    GCf_DenUnit = Value(QStringLiteral("SC O'Neill SRL"));
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    ASSERT_TRUE(a3::PrepareEmployerRecords()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    GCf_DenUnit = Value();
    // FN of the three copied certificates: 100 + 150 (group 1) + 40 (group 2, code 07).
    EXPECT_EQ(summary("Den_Unit,Caz_G1,Caz_G2,Tot_Cuant_FN,Nr_Angaj"), QStringLiteral("SC O'Neill SRL|2|1|290|2"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_CAsS FROM pXAs3c ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("255")}));
}

}  // namespace

namespace {

class SaveTest : public SincroTest {
protected:
    void SetUp() override {
        SincroTest::SetUp();
        ASSERT_TRUE(a3::PrepareEmployerRecords());
        a3::BeforeSaveStep = nullptr;
        row.fund = 255;
        row.settlementTyped = QStringLiteral("2024-05-31");
        row.accept = true;
        row.base = lei("6500");
        row.sdta = lei("0");
        row.sdla = lei("338");
        row.svta = lei("338");
        row.svla = lei("0");
        row.nRep = QStringLiteral(" O'BRIEN ");
        row.pRep = QStringLiteral("ION");
        row.fRep = QStringLiteral("ADMINISTRATOR");
        summary.denUnit = QStringLiteral("SC O'Neill SRL");
        summary.nrAngaj = 2;
        summary.totSalBr = lei("6500");
        summary.totContrib = lei("55");
        summary.totAnter = lei("12");
        summary.nrF = 1;
        summary.blocat = true;
        address.loc = QStringLiteral(" CLUJ ");
        address.sect = 3;
        banks.b1 = QStringLiteral("BT ");
    }
    void TearDown() override {
        a3::BeforeSaveStep = nullptr;
        SincroTest::TearDown();
    }
    static QStringList annexC() {
        return rows(QStringLiteral("SELECT Cod_CAsS,DLich,AccBzAsSU,BzAsSU,SDLA,NRep,PRep,FRep FROM pXAs3c WHERE An=2024 "
                                   "AND Ln=5 ORDER BY Cod_CAsS"));
    }
    static QStringList annexA1() {
        return rows(QStringLiteral("SELECT Den_Unit,Nr_Angaj,Tot_Contrib,Tot_Anter,NrF,Blocat,Adr_Loc,Adr_Sect,B1 FROM "
                                   "pXAsCMA1 WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
    }
    a3::FundRowValues row;
    a3::SummaryValues summary;
    a3::AddressValues address;
    a3::BankValues banks;
};

TEST_F(SaveTest, TheTotalWritesEveryRowsDateAndRepresentativeAndTheSummary) {
    QString settled;
    ASSERT_TRUE(a3::SaveEmployerAnnex(row, &summary, address, banks, &settled));
    EXPECT_EQ(settled, QStringLiteral("2024-06-10"));  // June has no 31st
    const QStringList c = annexC();
    ASSERT_EQ(c.size(), 3);
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("1|2024-06-10"))) << c[0].toStdString();
    EXPECT_TRUE(c[0].endsWith(QStringLiteral("|O'BRIEN|ION|ADMINISTRATOR"))) << c[0].toStdString();
    EXPECT_TRUE(c[2].endsWith(QStringLiteral("|1|6500|338| O'BRIEN |ION|ADMINISTRATOR"))) << c[2].toStdString();
    EXPECT_EQ(annexA1(), QStringList{QStringLiteral("SC O'Neill SRL|2|55|12|1|1|CLUJ|3|BT")});
}

TEST_F(SaveTest, AFundWritesItsRowAndTheAddressOnly) {
    const QStringList before = annexC();
    const QString amounts = text(QStringLiteral("SELECT Tot_Contrib FROM pXAsCMA1 WHERE Cod_Unit=1"));
    row.fund = 1;
    row.base = lei("2100");
    row.sdla = lei("109");
    ASSERT_TRUE(a3::SaveEmployerAnnex(row, nullptr, address, banks));
    const QStringList after = annexC();
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_TRUE(after[0].contains(QStringLiteral("|1|2100|109| O'BRIEN |"))) << after[0].toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT Tot_Contrib FROM pXAsCMA1 WHERE Cod_Unit=1")), amounts);
    EXPECT_EQ(text(QStringLiteral("SELECT Adr_Loc FROM pXAsCMA1 WHERE Cod_Unit=1")), QStringLiteral("CLUJ"));
}

// A record another program deleted meanwhile: the save meets no row, says so naming it
// and writes nothing (it was told saved).
TEST_F(SaveTest, ASaveThatMeetsNoRowSaysSoAndWritesNothing) {
    const QStringList c = annexC();
    exec(QStringLiteral("DELETE FROM pXAsCMA1"));
    row.fund = 1;
    EXPECT_FALSE(a3::SaveEmployerAnnex(row, nullptr, address, banks));
    EXPECT_EQ(annexC(), c);
    ASSERT_EQ(boxes.shown.size(), size_t(1));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare la actualizarea Anexa CMA1::UpdAdrXAsCMA1"));
    EXPECT_EQ(boxes.shown[0].detail,
              QStringLiteral("3021 - Randul angajatorului al lunii 05.2024 lipseste din pXAsCMA1, nu s-a salvat nimic"));
    EXPECT_FALSE(DBConn->InTransaction());
}

TEST_F(SaveTest, AFailedThirdStatementLeavesBothRecordsAsTheyWere) {
    const QStringList c = annexC();
    const QStringList a1 = annexA1();
    a3::BeforeSaveStep = [](int step) {
        if (step == 3) throw corvalt::Error(3000, QStringLiteral("test"), QStringLiteral("esuat"));
    };
    EXPECT_FALSE(a3::SaveEmployerAnnex(row, &summary, address, banks));
    EXPECT_EQ(annexC(), c);
    EXPECT_EQ(annexA1(), a1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la actualizarea Anexa CMA1::UpdMainXAsCMA1")});
    EXPECT_FALSE(DBConn->InTransaction());
}

}  // namespace

}  // namespace corvalt::declarations
