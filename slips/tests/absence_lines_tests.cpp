// The monthly slip's lines of the paid absences and of the pension base, on the test
// database's month with figures written into the employees' rows: each absence with
// its days in its label and its amount, by who pays it; the pension base with the
// certificates' part, none for an exempt employee. A line that one employee of the
// month has, and none of the others, on his slip alone; a line whose condition reads
// the month's settings as they say.
#include <gtest/gtest.h>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "schema/Schema.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

namespace {

class AbsenceLines : public slipstest::SlipsTest {
protected:
    // Employee `marca`'s lines of the standard slip, "C1|C2|C3|C4|C5", in their order.
    static QStringList linesOf(int marca) {
        stravon::RoutineArgs args{corvalt::Value(int32_t(1)), corvalt::Value(int32_t(2024)), corvalt::Value(int32_t(5)),
                                  corvalt::Value(int32_t(77)), corvalt::Value(int32_t(0))};
        stravon::CallProcedure(DBConn, QStringLiteral("sp_GetFlutLines"), args);
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT C1, C2, C3, C4, C5 FROM TGetFlutLines77 WHERE Marca=%1 ORDER BY nrOrdine").arg(marca));
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            QStringList t;
            for (int i = 0; i < 5; ++i) t << rs->Fields()->Item(i)->Value().toText().trimmed();
            out << t.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(AbsenceLines, EachPaidAbsenceShowsItsDaysAndWhoPaysIt) {
    struct Case {
        const char* what;
        int marca;
        const char* corvalt;     // the month row's figures
        const char* extensions;  // its extension's
        QStringList lines;       // the lines expected, in their order, between the others
    };
    const Case cases[] = {
        {"one day of leave is a day", 1, nullptr, "ZConc=1, LeiConc=240",
         {QStringLiteral("Concediu de odihna (1 zi)||240.00||")}},
        {"a part of a day keeps its decimals", 2, nullptr, "ZConc=2.5, LeiConc=550",
         {QStringLiteral("Concediu de odihna (2.50 zile)||550.00||")}},
        // The funds' 900 hold the 400 of the care of a child the pay keeps apart
        // (ZB_ICop, LB_ICop, days outside ZB_CAS): 900 - 400 = 500 from the funds
        // besides, so that the lines hold the 300 + 900 of the gross once.
        {"the employer's, the funds' and a child's care apart", 1,
         "ZB_Uni=2, LB_Uni=300, ZB_CAS=3, LB_CAS=900, ZB_ICop=2, LB_ICop=400", nullptr,
         {QStringLiteral("Concediu medical angajator (2 zile)||300.00||"),
          QStringLiteral("Concediu medical din buget (3 zile)||500.00||"),
          QStringLiteral("Ingrijire copil (2 zile)||400.00||")}},
        {"the differences of each side, days or none", 3, nullptr, "ZDCMFS=0, LDCMFS=50, ZDCMCAS=4, LDCMCAS=-120",
         {QStringLiteral("Diferente CM angajator||50.00||"), QStringLiteral("Diferente CM din buget (4 zile)||-120.00||")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.corvalt) exec(QStringLiteral("UPDATE pCorvalt SET %1 WHERE Marca=%2").arg(QLatin1String(c.corvalt)).arg(c.marca));
        if (c.extensions)
            exec(QStringLiteral("UPDATE pExtensii SET %1 WHERE Marca=%2").arg(QLatin1String(c.extensions)).arg(c.marca));
        QStringList absences;
        for (const QString& l : linesOf(c.marca))
            if (l.startsWith(QLatin1String("Concediu")) || l.startsWith(QLatin1String("Ingrijire")) ||
                l.startsWith(QLatin1String("Diferente")))
                absences << l;
        EXPECT_EQ(absences, c.lines);
        exec(QStringLiteral("UPDATE pCorvalt SET ZB_Uni=0, LB_Uni=0, ZB_CAS=0, LB_CAS=0, ZB_ICop=0, LB_ICop=0"));
        exec(QStringLiteral("UPDATE pExtensii SET ZConc=0, LeiConc=0, ZDCMFS=0, LDCMFS=0, ZDCMCAS=0, LDCMCAS=0"));
    }
}

// Employee 1's base 5250 (Baza_CiCAS) and the certificates' 900 (Bc_CiCASFB): the
// pension line's base is 6150, its 25 % 1537.50 as the row holds it. Exempt, his
// base is 0 whatever the certificates hold. His health base 5250 under a ceiling of
// 5 average wages of 1000: 5000, its 10 % 500.
TEST_F(AbsenceLines, TheContributionBasesAreThoseThePayCharges) {
    exec(QStringLiteral("UPDATE pCorvalt SET Bc_CiCASFB=900, CiCAS=1537.5 WHERE Marca=1"));
    EXPECT_TRUE(linesOf(1).contains(QStringLiteral("Contributie pensii (CAS)|25.00%|6150.00|=|1537.50")));
    exec(QStringLiteral("UPDATE pCorvalt SET ScutCASA=1, Baza_CiCAS=0, CiCAS=0 WHERE Marca=1"));
    EXPECT_TRUE(linesOf(1).contains(QStringLiteral("Contributie pensii (CAS)|25.00%|0.00|=|0.00")));
    EXPECT_TRUE(linesOf(1).contains(QStringLiteral("Contributie sanatate (CASS)|10.00%|5250.00|=|525.00")));
    exec(QStringLiteral("UPDATE pCfgLuna SET CASSplaf=1, SalMed=1000, NrSMedASS=5"));
    exec(QStringLiteral("UPDATE pCorvalt SET CiAsS=500 WHERE Marca=1"));
    EXPECT_TRUE(linesOf(1).contains(QStringLiteral("Contributie sanatate (CASS)|10.00%|5000.00|=|500.00")));
}

// Each line below is of one employee of the three, or of none: the pay slots 0, 12
// and 29 (Lei_Sp: the amount the pay counts, the standard model leaves the rate and
// the hours out), the vouchers counted in the gross (318, where the month's switch
// TichCadouContrib is 1) and the benefits in kind left unpaid (319, where the month's
// ModCReal is not 99). A line of a single employee must still be filled for him, and
// for no one else, whatever the other lines of the month.
TEST_F(AbsenceLines, ALineOfOneEmployeeIsOnHisSlipAlone) {
    exec(QStringLiteral("UPDATE pCfgSBzSp SET DenScr_Sp0='Spor vechime', DenScr_Sp12='Spor conducere', "
                        "DenScr_Sp29='Spor toxic'"));
    // Employee 1 has slot 0 from the fixture: 250.
    exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp12=75.5, ValTichCadou=150 WHERE Marca=2"));
    exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp29=20, Benef=100 WHERE Marca=3"));
    // The lines of these labels, among the others of the employee's slip (the vouchers
    // and the benefits have lines of their own in the gross too).
    auto chosen = [](int marca) {
        static const QStringList labels{QStringLiteral("Spor vechime"), QStringLiteral("Spor conducere"),
                                        QStringLiteral("Spor toxic"), QStringLiteral("Tichete cadou primite"),
                                        QStringLiteral("Avantaje in natura neplatite")};
        QStringList out;
        for (const QString& l : linesOf(marca))
            if (labels.contains(l.section(QLatin1Char('|'), 0, 0))) out << l;
        return out;
    };
    struct Case {
        const char* what;
        const char* settings;  // the month's switches (pCfgExt)
        QStringList lines[3];  // employees 1, 2, 3
    };
    const Case cases[] = {
        {"both switches on",
         "TichCadouContrib=1, ModCReal=0",
         {{QStringLiteral("Spor vechime|||250.00|")},
          {QStringLiteral("Spor conducere|||75.50|"), QStringLiteral("Tichete cadou primite||150.00||")},
          {QStringLiteral("Spor toxic|||20.00|"), QStringLiteral("Avantaje in natura neplatite||100.00||")}}},
        {"both switches off: the slots alone",
         "TichCadouContrib=0, ModCReal=99",
         {{QStringLiteral("Spor vechime|||250.00|")},
          {QStringLiteral("Spor conducere|||75.50|")},
          {QStringLiteral("Spor toxic|||20.00|")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("UPDATE pCfgExt SET %1").arg(QLatin1String(c.settings)));
        for (int marca = 1; marca <= 3; ++marca) EXPECT_EQ(chosen(marca), c.lines[marca - 1]) << "marca " << marca;
    }
}

// A database in use whose slip views are those before the step (the gross line read
// Brut, the funds' indemnities had no line) gets the lines by its upgrade.
TEST_F(AbsenceLines, ADatabaseInUseGetsTheLinesByItsUpgrade) {
    exec(QStringLiteral("DROP VIEW V_Fluturari_L0150"));
    exec(QStringLiteral("CREATE VIEW V_Fluturari_L0150 AS SELECT P.Cod_Unit AS Cod_Unit, 31 AS TipLinie, "
                        "CAST('Castig brut' AS VARCHAR(200)) AS C1, CAST('' AS VARCHAR(200)) AS C2, "
                        "CAST(P.Brut AS VARCHAR(200)) AS C3, CAST('' AS VARCHAR(200)) AS C4, "
                        "CAST('' AS VARCHAR(200)) AS C5 FROM pCorvalt P"));
    exec(QStringLiteral("DROP VIEW V_Fluturari_L0300"));
    exec(QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'slips.5'"));
    exec(QStringLiteral("UPDATE pCorvalt SET ZB_CAS=2, LB_CAS=500, CastigBrut=5750 WHERE Marca=1"));
    const schema::UpgradeResult result = schema::Upgrade(*DBConn);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("slips.5")});
    auto rs = DBConn->Execute(QStringLiteral("SELECT C1, C3 FROM V_Fluturari_L0300 WHERE Cod_Unit=1"));
    ASSERT_TRUE(rs && !rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toText(), QStringLiteral("Concediu medical din buget (2 zile)"));
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toText(), QStringLiteral("500.00"));
    rs = DBConn->Execute(QStringLiteral("SELECT C3 FROM V_Fluturari_L0150 WHERE Cod_Unit=1 AND C3 = '5750.00'"));
    EXPECT_TRUE(rs && !rs->Eof());
}

}  // namespace

}  // namespace corvalt::slips
