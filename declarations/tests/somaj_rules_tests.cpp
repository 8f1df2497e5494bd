// The starter consistency rules of the unemployment declaration on a new database, run
// by the consistency window: each finds its fault in a small period.
#include "somaj_support.h"

#include <map>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_DeclValidari.h"

namespace corvalt::declarations {

namespace {

using somtest::SomTest;

TEST_F(SomTest, StarterRulesFindEachFault) {
    ASSERT_EQ(count(QStringLiteral("resParam WHERE ResID='Corvalt.DeclSomajValid'")), 4);
    somtest::UsePeriod(2024, 5);
    // FS differs from FS1 + FS2.
    somtest::exec(QStringLiteral("INSERT INTO pXA2 (Cod_Unit,AD,LD,CF,CNPA,FS,FS1,FS2) VALUES (1,2024,5,1234567,0,100,60,30)"));
    const struct {
        int marca;
        const char* cnp;
        const char *bc, *cid;
        int cf;
    } rows[] = {
        {1, "1800101400016", "1000", "5", 1234567},
        {2, "1800101400016", "1000", "5", 1234567},  // the same code as 1
        {3, "2850202400023", "0", "5", 1234567},     // a contribution without a base
        {4, "2850202400031", "900", "4.5", 7654321},  // another employer's code
    };
    for (const auto& r : rows)
        somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,BC,CID,CF,CNPA) VALUES "
                                     "(1,2024,5,%1,'A',%2,%3,%4,%5,0)")
                          .arg(r.marca)
                          .arg(QLatin1String(r.cnp), QLatin1String(r.bc), QLatin1String(r.cid))
                          .arg(r.cf));
    modDeclaratii::DeclValidSet = 0;
    declarations::frmC_DeclValidari w;
    ASSERT_TRUE(w.Init());
    w.MainF9();
    auto rs = w.rules();
    ASSERT_TRUE(rs);
    std::map<QString, int> found;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        found[rs->GetFldAsString(QStringLiteral("Descriere"))] = rs->GetFldAsLong(QStringLiteral("nrErr"));
    const std::map<QString, int> expected = {
        {QStringLiteral("Acelasi cod numeric personal pe mai multi asigurati (luna 5.2024)"), 1},
        {QStringLiteral("Contributie individuala fara baza de calcul (luna 5.2024)"), 1},
        {QStringLiteral("Fondul de salarii FS diferit de FS1 + FS2 (luna 5.2024)"), 1},
        {QStringLiteral("Asigurati cu codul angajatorului diferit de cel din capitolul 2"), 1},
    };
    EXPECT_EQ(found, expected);
}

}  // namespace

}  // namespace corvalt::declarations
