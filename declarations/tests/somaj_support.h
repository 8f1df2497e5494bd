// A small month of the unemployment declaration, stored for any period the tests ask:
// employees of both guarantee-fund kinds, one whose employer contribution is exempt,
// one exempt himself, contracts of types 98 and 99, an inactive employee and a vacant
// post; the unit's working month moved to the period, so that the employer row can be
// made. The figures the tests expect are worked out by hand beside kPay.
#pragma once

#include <QString>

#include <vector>

#include "decl_support.h"
#include "data/WriteDoor.h"
#include "declarations/modDecSom.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"

namespace corvalt::declarations {

namespace somtest {

using corvalt::Currency;
using corvalt::Value;

struct Pay {
    int marca;
    const char *brut, *baza, *ciSom;
    int cuFGarS, scutSomA, scutSomU, tipContr, inAct;
    const char *nume, *prenume, *cnp;
};

// clang-format off
// FN_Get_FSBrut (ScutSomU = 0, Marca <= 9000): 3000+2000+1200+800+700+345 = 8045.
// 2007 FS1 (CuFGarS > 0, active, not vacant, not exempt): 3000+1200+800 = 5000;
//      FS2 (CuFGarS = 0): 2000+700 = 2700 (17 is inactive).
// Taken over from 2007 (ScutSomA = 0, not vacant): 11, 12, 13, 15, 16, 17.
//   TA 1 (CuFGarS > 0): 11, 13, 15: BC 3000+1500+800 = 5300; without TC 98: 4500.
//   TA 2: 12, 16, 17: BC 2000+700+345 = 3045; without TC 99: 2345.
//   TASCA 2 (ScutSomU <> 0): 13, TA 1, BC 1500: at 0.5 % SCA 7.5 -> 8.
//   TCIDACC: CID of TC 98 and 99: 4 + 3.5 = 7.5.
inline const std::vector<Pay> kPay = {
    // marca brut  baza    cisom  FGar ScA ScU TipC InAct
    {11,   "3000", "3000", "15",  1,   0,  0,  0,   0, "POPA",     "ION",   "1800101400011"},
    {12,   "2000", "2000", "10",  0,   0,  0,  0,   0, "RADU",     "ANA",   "2850202400022"},
    {13,   "1500", "1500", "7.5", 1,   0,  1,  0,   0, "STAN",     "DAN",   "1900303400033"},
    {14,   "1200", "0",    "0",   1,   1,  0,  0,   0, "MARIN",    "ELENA", "2910404400044"},
    {15,   "800",  "800",  "4",   1,   0,  0,  98,  0, "DUMITRU",  "VLAD",  "1920505400055"},
    {16,   "700",  "700",  "3.5", 0,   0,  0,  99,  0, "NISTOR",   "IOANA", "2930606400066"},
    {17,   "345",  "345",  "1.7", 0,   0,  0,  0,   1, "OPREA",    "MIHAI", "1940707400077"},
    {9001, "500",  "500",  "2.5", 1,   0,  0,  0,   0, "VACANT",   "POST",  ""},
};
// clang-format on

// A test's own rows, written as its fixture's (they pass the month's door).
inline void exec(const QString& sql) {
    const stravon::door::FixtureWriter fixture;
    DBConn->Execute(sql);
}

inline Value money(const char* text) {
    return Value(Currency::parse(QLatin1String(text)));
}

// The period in use, as the unit's working month (or the archived month), with the
// rates of the declaration.
inline void UsePeriod(int year, int month, bool archived = false) {
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
    InArh = archived;
    GCf_Cu_Som = money("0.5");
    GCf_Vacant = Value(int32_t(9000));
    GCf_SalMin = money("700");
    GCf_ZiNorm = 21;
    if (!archived)
        exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=%1, LunaDeLucru=%2 WHERE CodNod=1").arg(year).arg(month));
    else
        exec(QStringLiteral("UPDATE ArhCFGCorvalt SET AnDeLucru=%1, LunaDeLucru=%2 WHERE CodNod=1").arg(year).arg(month));
}

// The period's pay rows and their employees' file rows.
inline void StorePay(const std::vector<Pay>& rows = kPay) {
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    exec(QStringLiteral("DELETE FROM %1Corvalt WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3").arg(p).arg(GCf_A_s).arg(GCf_L_s));
    for (const Pay& r : rows) {
        exec(QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,Brut,Baza_CiSom,CiSom,CuFGarS,"
                            "ScutSomA,ScutSomU,TipContr,InAct) VALUES (1,%2,%3,%4,1,%5,%6,%7,%8,%9,%10,%11,%12)")
                 .arg(p)
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(r.marca)
                 .arg(QLatin1String(r.brut), QLatin1String(r.baza), QLatin1String(r.ciSom))
                 .arg(r.cuFGarS)
                 .arg(r.scutSomA)
                 .arg(r.scutSomU)
                 .arg(r.tipContr)
                 .arg(r.inAct));
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(r.marca));
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,CNP) VALUES (1,%1,'%2','%3','%4')")
                 .arg(r.marca)
                 .arg(QLatin1String(r.nume), QLatin1String(r.prenume), QLatin1String(r.cnp)));
    }
}

inline QString periodWhere() {
    return QStringLiteral(" WHERE Cod_Unit=1 AND AD=%1 AND LD=%2").arg(GCf_A_s).arg(GCf_L_s);
}

class SomTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        modDecSom::BeforeWorkingMonthRecheck = nullptr;
        modDecSom::frm_DeclSom1 = nullptr;
    }
    void TearDown() override {
        modDecSom::BeforeWorkingMonthRecheck = nullptr;
        InArh = false;
        GCf_Cu_Som = Value();
        GCf_Vacant = Value();
        GCf_SalMin = Value();
        DeclTest::TearDown();
    }
    static int rows(const char* table) { return count(QLatin1String(table) + periodWhere()); }
    static Value cell(const char* column, const char* table = "pXA2") {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      periodWhere());
    }
    // The cell as a plain number text ("8045", "7.5").
    static QString number(const char* column, const char* table = "pXA2") {
        const Value v = cell(column, table);
        return v.isNull() ? QStringLiteral("null") : Value(v.toCurrency()).toCurrency().toString();
    }
    bool solve(const QString& infix = QString()) {
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        return modDecSom::SolveRecXA2(infix);
    }
};

}  // namespace somtest

}  // namespace corvalt::declarations
