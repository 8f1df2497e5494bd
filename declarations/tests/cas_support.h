// A small month of the pension declaration, stored for any month the tests ask: a
// dozen employees in the three work groups (a vacant post, an inactive employee,
// contract types 4 and 7 among them, a death grant), their sick-leave certificates of
// several types with and without approval, the insured rows of the annex (two of
// professional income, CM 6 and 7) and the employer row; with the month's
// configuration. The figures every test expects are worked out by hand from these
// rows, beside the tests.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "decl_support.h"
#include "data/WriteDoor.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"

namespace corvalt::declarations {

namespace castest {

using corvalt::Currency;
using corvalt::Value;

struct Employee {
    int marca, grupa, inAct, tipContr;
    const char *bazaCAS, *bcFB, *ajutDeces;
};

// clang-format off
inline const std::vector<Employee> kEmployees = {
    // marca grupa inAct tipContr Baza_CiCAS Bc_CiCASFB AjutDeces
    {1,    1, 0, 0, "1000", "0",   "0"},
    {2,    1, 0, 0, "1500", "200", "0"},
    {3,    2, 0, 0, "2000", "0",   "0"},
    {4,    2, 0, 0, "1200", "100", "0"},
    {5,    3, 0, 0, "800",  "0",   "0"},
    {6,    3, 0, 0, "900",  "0",   "500"},  // the death grant
    {7,    3, 0, 0, "1100", "300", "0"},
    {8,    3, 0, 4, "700",  "50",  "0"},    // contract type 4
    {9,    3, 0, 7, "600",  "0",   "100"},  // contract type 7
    {10,   1, 1, 0, "999",  "100", "70"},   // inactive
    {11,   3, 0, 0, "400",  "0",   "0"},
    {12,   2, 0, 0, "300",  "0",   "0"},
    {9001, 3, 0, 0, "300",  "0",   "250"},  // vacant post
};
// clang-format on

struct Certificate {
    int marca, codBoala, aviz;
    const char *zbu, *zba, *lbu, *lba;
    const char* codIAS;  // stored indemnity code, or null
};

// clang-format off
inline const std::vector<Certificate> kCertificates = {
    // marca CodBoala Aviz ZBU ZBA LBU LBA CodIAS
    {1,    0,  0, "3", "2",  "90",  "60",  nullptr},  // group 1, approved type
    {3,    4,  0, "0", "4",  "0",   "120", nullptr},  // group 2, approved type
    {5,    9,  0, "2", "1",  "60",  "30",  nullptr},  // group 3, approved type
    {11,   0,  0, "0", "1",  "0",   "50",  "08"},     // group 3; counted under its own code 08
    {2,    2,  0, "0", "6",  "0",   "180", nullptr},  // unapproved 2, group 1 employee
    {12,   3,  0, "0", "7",  "0",   "350", nullptr},  // unapproved 3
    {3,    5,  0, "0", "2",  "0",   "80",  nullptr},  // unapproved 5
    {7,    10, 0, "0", "5",  "0",   "250", nullptr},  // unapproved 10
    {1,    17, 0, "0", "1",  "0",   "30",  nullptr},  // unapproved 17, group 1 employee
    {11,   18, 0, "1", "2",  "30",  "60",  nullptr},  // unapproved 18
    {4,    17, 1, "0", "3",  "0",   "90",  nullptr},  // approved 17: reduced time (RT)
    {12,   18, 1, "0", "4",  "0",   "120", nullptr},  // approved 18: transfer (TT)
    {7,    6,  0, "3", "5",  "300", "500", nullptr},  // work accident (IT)
    {5,    15, 0, "0", "2",  "0",   "150", nullptr},  // work accident (IT)
    {6,    99, 1, "0", "0",  "0",   "0",   nullptr},  // course, nothing paid: no case
    {4,    99, 1, "2", "0",  "100", "0",   nullptr},  // course (CC)
    {5,    99, 0, "0", "1",  "0",   "10",  nullptr},  // course without approval
    {8,    0,  0, "10", "0", "0",   "0",   nullptr},  // contract type 4: no days
    {9,    0,  0, "10", "0", "0",   "0",   nullptr},  // contract type 7: no days
    {10,   0,  0, "10", "0", "0",   "0",   nullptr},  // inactive: no days
    {9001, 0,  0, "10", "0", "0",   "0",   nullptr},  // vacant post: no days
};
// clang-format on

struct Insured {
    int marca, cm, nn, dd, ss, ppbass, ppcas;
    const char *tvn, *tvd, *tvs, *casat, *castot, *bass, *faambp;
    const char* tipd;  // SQL literal
};

// clang-format off
inline const std::vector<Insured> kInsured = {
    // marca CM NN DD SS PPBASS PPCAS TVN TVD TVS CASAT CASTOT BASS FAAMBP TIPD
    {1,  1, 0,  0,  17, 0, 5, "0",    "0",    "3000", "285", "1170", "250",  "0",   "'0'"},
    {3,  1, 0,  18, 0,  0, 4, "0",    "2500", "0",    "238", "850",  "0",    "0",   "'0'"},
    {5,  1, 19, 0,  0,  2, 1, "1800", "0",    "0",    "171", "522",  "120",  "0",   "' '"},
    {7,  1, 14, 0,  0,  0, 0, "1500", "0",    "0",    "143", "435",  "0",    "500", "NULL"},
    {12, 0, 17, 0,  0,  4, 0, "1200", "0",    "0",    "114", "348",  "80.5", "0",   "'0'"},
    {20, 6, 20, 0,  0,  1, 0, "5000", "0",    "0",    "475", "1450", "300",  "0",   "'0'"},  // professional income
    {21, 7, 10, 0,  0,  0, 3, "4000", "0",    "0",    "380", "1160", "0",    "0",   "'0'"},  // professional income
};
// clang-format on

// A test's own rows, written as its fixture's (they pass the month's door).
inline void exec(const QString& sql) {
    const stravon::door::FixtureWriter fixture;
    DBConn->Execute(sql);
}

inline QString prefixOf(bool archived) {
    return archived ? QStringLiteral("pArh") : QStringLiteral("p");
}

// The month's certificates replaced by `certificates`.
inline void StoreCertificates(int year, int month, bool archived, const std::vector<Certificate>& certificates) {
    const QString p = prefixOf(archived);
    exec(QStringLiteral("DELETE FROM %1FoiBoala WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3").arg(p).arg(year).arg(month));
    for (const Certificate& c : certificates)
        exec(QStringLiteral("INSERT INTO %1FoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,Aviz,zBu,zBa,LBu,LBa,CodIAS) "
                            "VALUES (1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(c.marca)
                 .arg(c.codBoala)
                 .arg(c.aviz)
                 .arg(QLatin1String(c.zbu), QLatin1String(c.zba), QLatin1String(c.lbu), QLatin1String(c.lba),
                      c.codIAS ? QStringLiteral("'%1'").arg(QLatin1String(c.codIAS)) : QStringLiteral("NULL")));
}

inline void StoreInsured(int year, int month, bool archived, const Insured& i) {
    exec(QStringLiteral("INSERT INTO %1XA11 (Cod_Unit,AN,LN,Marca,CM,NN,DD,SS,PPBASS,PPCAS,TVN,TVD,TVS,TV,CASAT,"
                        "CASTOT,BASS,FAAMBP,TIPD) VALUES (1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%11+%12+%13,%14,"
                        "%15,%16,%17,%18)")
             .arg(prefixOf(archived))
             .arg(year)
             .arg(month)
             .arg(i.marca)
             .arg(i.cm)
             .arg(i.nn)
             .arg(i.dd)
             .arg(i.ss)
             .arg(i.ppbass)
             .arg(i.ppcas)
             .arg(QLatin1String(i.tvn), QLatin1String(i.tvd), QLatin1String(i.tvs), QLatin1String(i.casat),
                  QLatin1String(i.castot), QLatin1String(i.bass), QLatin1String(i.faambp), QLatin1String(i.tipd)));
}

// The month's pay rows, certificates, insured rows, employer row (payment day
// `dczz`, an SQL literal) and working days (21).
inline void StoreMonth(int year, int month, bool archived, const char* dczz = "31") {
    const QString p = prefixOf(archived);
    for (const Employee& e : kEmployees) {
        exec(QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,Grupa,InAct,TipContr,Baza_CiCAS,"
                            "Bc_CiCASFB,AjutDeces) VALUES (1,%2,%3,%4,1,%5,%6,%7,%8,%9,%10)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(e.marca)
                 .arg(e.grupa)
                 .arg(e.inAct)
                 .arg(e.tipContr)
                 .arg(QLatin1String(e.bazaCAS), QLatin1String(e.bcFB), QLatin1String(e.ajutDeces)));
        exec(QStringLiteral("INSERT INTO %1Extensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%2,%3,%4)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(e.marca));
    }
    StoreCertificates(year, month, archived, kCertificates);
    for (const Insured& i : kInsured) StoreInsured(year, month, archived, i);
    exec(QStringLiteral("INSERT INTO %1XA12 (Cod_Unit,AN,LN,DCZZ) VALUES (1,%2,%3,%4)")
             .arg(p)
             .arg(year)
             .arg(month)
             .arg(QLatin1String(dczz)));
    exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=%1 AND Ln=%2").arg(year).arg(month));
    exec(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (1,%1,%2,21)").arg(year).arg(month));
}

inline Value money(const char* text) {
    return Value(Currency::parse(QLatin1String(text)));
}

// The month context and the configuration the expected figures use.
inline void UseMonth(int year, int month, bool archived = false) {
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
    InArh = archived;
    GCf_SalMin = money("540");
    GCf_Ca_AsS = money("5.5");
    GCf_BoIcScAsS = 0;
    GCf_NrSMed = money("5");
    GCf_SalMed = money("1700");
    GCf_C_CAS1 = money("39");
    GCf_C_CAS2 = money("34");
    GCf_C_CAS3 = money("29");
    GCf_C_CASin = money("9.5");
    GCf_pFUSan = money("0.85");
    GCf_C_CASamBp = money("0.5");
    GCf_Vacant = Value(int32_t(9000));
    GCf_CuComExam = Value(int16_t(0));
    GCf_ZiNorm = 21;
    GCf_MajContLa1 = 0;
}

// The number of the error `body` raises; 0 when it raises none.
inline int ErrorNumber(const std::function<void()>& body) {
    try {
        body();
    } catch (const corvalt::Error& e) {
        return e.number();
    }
    return 0;
}

class CasTest : public decltest::DeclTest {
protected:
    void TearDown() override {
        InArh = false;
        decltest::DeclTest::TearDown();
    }
};

}  // namespace castest

}  // namespace corvalt::declarations
