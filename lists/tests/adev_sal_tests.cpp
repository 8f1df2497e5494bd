// The salary certificate's recordsets on the personnel fixture: the person row of the
// latest month, the income rows of one or every month (working and archive tables,
// latest first), per employee number and per person, the day counts divided in
// decimals, the net income with and without the bonuses, and the bank names.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "lists/AdevSalRecordsets.h"
#include "lists/frmC_Adev.h"
#include "lists/mod_LsAdev.h"
#include "lists/tests/struct_pers_support.h"

namespace adevsaltest {
namespace {

using corvalt::Value;

class AdevSalTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        // Popescu (1) in May 2024: 172 hours at 8 a day, 12 hours absent, one day of leave.
        const char* const rows[] = {
            "UPDATE pCorvalt SET ore_zi = 8, OreEfLuc = 172, OreInvo = 0, zstudii = 0, zb_uni = 0, zb_cas = 0, "
            "OreNemot = 12, ZLipsa = 1, ZCFS_FV = 0, SalBaza = 3000, CastigBrut = 5000, CiSom = 0, CiAsS = 500, "
            "CiCAS = 1250, Impozit = 325 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
            "UPDATE pExtensii SET oregarda = 0, oregarda2 = 0, OreAcord = 0, OreRegie = 0, ZConc = 1, ZEvFam = 0, "
            "ZOblig = 0, zdeleg = 0, zile75 = 0, ziletm = 0, premspec = 100, DifCiSom = 0, DifCiAsS = 0, "
            "DifCiCAS = 0, ValTichCadou = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
            // A second employee number of Popescu's, under his CNP.
            "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, Plecat) VALUES (1, 5, 'Popescu', "
            "'Ion', '1800101400011', '2021-01-01', 0)",
            "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, SalBaza, CastigBrut, ore_zi) VALUES (1, 2024, 5, 5, "
            "2000, 2000, 8)",
            "INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 5)",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    }
    static QStringList months(const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << rs->GetFldAsString(QStringLiteral("Anul")) + QLatin1Char('.') + rs->GetFldAsString(QStringLiteral("Luna"));
        return out;
    }
    static double amount(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
        return rs->Fields()->Item(QLatin1String(field))->Value().toDouble();
    }
};

TEST_F(AdevSalTest, IncomeRowsOfOneOrEveryMonthLatestFirst) {
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 0, 0, 0, 1)), (QStringList{"2024.5", "2024.4"}));
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 2024, 4, 0, 1)), (QStringList{"2024.4"}));
    EXPECT_TRUE(months(mod_LsAdev::RcsVen(0, 2023, 1, 0, 1)).isEmpty());
    // In an archived month both tables are read all the same.
    InArh = true;
    GCf_L_s = 4;
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 0, 0, 0, 1)), (QStringList{"2024.5", "2024.4"}));
    InArh = false;
    GCf_L_s = 5;
}

TEST_F(AdevSalTest, DaysDivideInDecimalsAndTheNetLeavesTheBonusOutWhenAsked) {
    const auto rs = mod_LsAdev::RcsVen(0, 2024, 5, 0, 1);
    ASSERT_FALSE(rs->IsEmpty());
    // 172 / 8 = 21.5 rounds to 22, plus one day of leave; an integer division would give 21.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Zile")), 23);
    // The norm of 21 less 12 / 8 = 1.5 rounded to 2 and one day absent.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("ZileContrib")), 18);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("zlipsa")), 3);
    // 100 + 5000 - 500 - 1250 - 325.
    EXPECT_DOUBLE_EQ(amount(rs, "CastigNet"), 3025);
    const auto without = mod_LsAdev::RcsVen(0, 2024, 5, -1, 1);
    EXPECT_DOUBLE_EQ(amount(without, "CastigNet"), 2925);
    const auto person = mod_LsAdev::GetRcsLsAdevSal(0, 1);
    ASSERT_FALSE(person->IsEmpty());
    EXPECT_EQ(person->GetFldAsLong(QStringLiteral("Zile")), 23);
    EXPECT_EQ(person->GetFldAsLong(QStringLiteral("ZileContrib")), 18);
    EXPECT_EQ(person->GetFldAsString(QStringLiteral("Nume")), QStringLiteral("Popescu Ion"));
}

TEST_F(AdevSalTest, ThePersonsOtherNumbersAddTheirBaseAndTheirIncome) {
    EXPECT_DOUBLE_EQ(amount(mod_LsAdev::GetRcsLsAdevSal(0, 1), "SalBaza"), 3000);
    EXPECT_DOUBLE_EQ(amount(mod_LsAdev::GetRcsLsAdevSal(-1, 1), "SalBaza"), 5000);
    const auto summed = mod_LsAdev::RcsVen(1, 2024, 5, 0, 1);
    ASSERT_FALSE(summed->IsEmpty());
    EXPECT_DOUBLE_EQ(amount(summed, "SalBaza"), 5000);
    EXPECT_DOUBLE_EQ(amount(summed, "CastigBrut"), 7000);
    EXPECT_EQ(summed->GetFldAsLong(QStringLiteral("ZileContrib")), 21) << "never more than the norm";
    summed->MoveNext();
    EXPECT_TRUE(summed->Eof()) << "one row for the month";
}

TEST_F(AdevSalTest, ThePersonRowOfTheLatestMonthUpToTheWorkingMonth) {
    // Albu (20) has no pay row: one record without month values.
    const auto none = mod_LsAdev::GetRcsLsAdevSal(0, 20);
    ASSERT_FALSE(none->IsEmpty());
    EXPECT_TRUE(none->Fields()->Item(QStringLiteral("Salar"))->Value().isNull());
    EXPECT_EQ(none->GetFldAsLong(QStringLiteral("Plecat")), 0);
    // Pay rows after the working month only: no record.
    DBConn->Execute(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 6, 20)"));
    EXPECT_TRUE(mod_LsAdev::GetRcsLsAdevSal(0, 20)->IsEmpty());
    // Lungeanu (4) left: the leaving date is kept.
    EXPECT_EQ(mod_LsAdev::GetRcsLsAdevSal(0, 4)->GetFldAsLong(QStringLiteral("Plecat")), 1);
}

TEST_F(AdevSalTest, TheEmployeeIsTheGridsCurrentRowDuringADispatch) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
    lists::frmC_Adev* w = qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    ASSERT_TRUE(w);
    QStringList seen;
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), [&](lists::frmC_Adev&, const mod_LsAdev::BuilderCall&) {
        const auto rs = mod_LsAdev::RcsVen(0, 2024, 5, 0);
        seen << rs->GetFldAsString(QStringLiteral("Marca"));
    });
    w->Employees()->MoveFirst();
    while (!w->Employees()->Eof() && w->Employees()->GetFldAsLong(QStringLiteral("Marca")) != 2) w->Employees()->MoveNext();
    mod_LsAdev::SelLsAdev(w, 2, 0, {});
    EXPECT_EQ(seen, QStringList{QStringLiteral("2")});
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), nullptr);
    delete w;
}

TEST(AdevBanks, TheCertificatesBankNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{1, "BancPost"}, {8, "B.R.D."}, {18, "CEC Bank"}, {19, ""}, {20, ""},
                          {21, ""},        {22, "Libra Bank"}, {23, "First Bank"}, {0, ""}, {24, ""}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(mod_LsAdev::GetNumeBancaAdev(c.code), QLatin1String(c.name)) << c.code;
}

}  // namespace
}  // namespace adevsaltest
