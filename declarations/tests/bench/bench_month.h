// The month the declarations' benchmarks run on: the shared fixture in context (unit,
// May 2024, working month) with FillBenchMonth's employees.
#pragma once

#include "data/DBConnection.h"
#include "payrun/testing/BenchMonth.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace declbench {

inline void OpenBenchMonth(int employees) {
    namespace fixture = corvalt::fixture;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    payrun::testing::FillBenchMonth(*DBConn, {employees});
}

// The month's health declaration over the bench month: one insured row per employee in
// two funds, one certificate row per sick-leave certificate, the total row of annex c
// and the sick-leave record.
inline void FillHealthDeclaration() {
    const QString month = QStringLiteral(" WHERE C.Cod_Unit=1 AND C.Anul=2024 AND C.Luna=5");
    DBConn->Execute(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    DBConn->Execute(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                                   "(1,2024,5,1,'Casa B','B'),(1,2024,5,2,'Casa CJ','CJ')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,SDL,SVL) "
                                   "SELECT C.Cod_Unit,C.Anul,C.Luna,C.Marca,CAST(1800101000000+C.Marca AS VARCHAR(13)),"
                                   "P.Nume,P.Prenume,1+C.Marca%2,1,ROUND(C.Salar*0.055,0),ROUND(C.Salar*0.055,0) FROM "
                                   "pCorvalt C JOIN pPerson P ON P.Cod_Unit=C.Cod_Unit AND P.Marca=C.Marca") +
                    month);
    DBConn->Execute(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,Nr_Crt,Nume_Asig,CNP,Cod_CAsS,Zi_Lucrat,"
                                   "Serie_CCM,Numar_CCM,Zi_Pre,Zi_FN,Cod_Indemn,FN,MZBCI) SELECT C.Cod_Unit,C.Anul,C.Luna,"
                                   "C.Marca,C.Marca,'ASIGURAT','1800101000000',1+C.Marca%2,21,'AB',CAST(C.Marca AS "
                                   "VARCHAR(10)),5,2,'01',150,45.5 FROM pFoiBoala C") +
                    month);
    DBConn->Execute(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,CF,CNPA,Rj,Rn,Ra,NRep,PRep) VALUES "
                                   "(1,2024,5,255,1234567,0,'J12',345,2001,'POPESCU','ION')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (1,2024,5,'SC Exemplu SRL')"));
}

}  // namespace declbench

}  // namespace corvalt::declarations
