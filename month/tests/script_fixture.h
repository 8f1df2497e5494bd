// Work place 7 of unit 1 in month 11 of 2023, for the script's expected file
// (golden/CORV202311LM00007.SQL and its derivation note): employees 101 and 102,
// with their personal rows, pay records, extension rows, leave state and bases,
// two debts of one code of 101 and a certificate of 102; employee 103 has a pay
// record under work place 8. Every column the script carries first gets a start
// value by its mark (a number 0, a text the empty text, a date Null); then the
// values the derivation lists.
#pragma once

#include <QString>
#include <QStringList>

#include "month/WorkPlaceScript.h"
#include "month/tests/month_tables.h"
#include "schema/testing/Fixture.h"

namespace corvalt::month::monthtest {

inline constexpr int kScriptYear = 2023;
inline constexpr int kScriptMonth = 11;
inline constexpr int kScriptPlace = 7;

namespace scriptfixture {

inline void run(const QString& sql) {
    corvalt::fixture::Exec(*DBConn, sql);
}

// Every column of the section's updates set to its start value.
inline void startValues(const WorkPlaceScript::ScriptSection& s, const QString& where) {
    using WorkPlaceScript::Mark;
    for (const WorkPlaceScript::ScriptStatement& st : s.statements) {
        if (st.kind != WorkPlaceScript::ScriptStatement::Kind::Update) continue;
        QStringList sets;
        for (const WorkPlaceScript::ScriptColumn& c : st.columns) {
            const char* v = c.mark == Mark::Number || c.mark == Mark::Nullable ? "0"
                            : c.mark == Mark::Text || c.mark == Mark::Quoted   ? "''"
                                                                              : "NULL";
            sets << c.name + QLatin1Char('=') + QLatin1String(v);
        }
        run(QStringLiteral("UPDATE ") + s.table + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) + where);
    }
}

}  // namespace scriptfixture

inline void BuildScriptFixture() {
    using scriptfixture::run;
    Ensure(ScriptTables());
    RefreshCatalogue();
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11");
    run(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,CNP) VALUES "
                       "(1,101,'D''Arcy','\u0218tef\u0103nu\u021b','1800101123456')"));
    run(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES "
                       "(1,102,'Popa','Ana','Ionescu','2900202123457')"));
    for (const char* row : {"101,7", "102,7", "103,8"})
        run(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM) VALUES (1,2023,11,") +
            QLatin1String(row) + QLatin1Char(')'));
    for (const char* t : {"pExtensii", "pConcStat", "pBazeCAS"})
        for (const char* m : {"101", "102", "103"})
            run(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,%2)")
                    .arg(QLatin1String(t), QLatin1String(m)));
    for (const WorkPlaceScript::ScriptSection& s : WorkPlaceScript::Sections()) {
        if (s.table == QLatin1String("pPerson"))
            scriptfixture::startValues(s, QStringLiteral(" WHERE Cod_Unit=1 AND Marca IN (101,102)"));
        else
            scriptfixture::startValues(s, month);
    }
    const QString p101 = QStringLiteral(" WHERE Cod_Unit=1 AND Marca=101"), p102 = QStringLiteral(" WHERE Cod_Unit=1 AND Marca=102");
    const QString m101 = month + QStringLiteral(" AND Marca=101"), m102 = month + QStringLiteral(" AND Marca=102");
    run(QStringLiteral("UPDATE pPerson SET DN_Ok=1,DataNast=NULL,Sex=1,LN_Loc='Bra\u0219ov',DataPrAnga='2010-09-01',"
                       "DataUnit='2015-03-02',Cod_Mese=NULL,Oper='admin'") + p101);
    run(QStringLiteral("UPDATE pPerson SET DataNast='1990-02-02',Sex=2,Oper='admin'") + p102);
    run(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=7, Nume_Pren='D''Arcy \u0218tef\u0103nu\u021b',TipAnga=1,Ore_Normat=168,"
                       "Norma=8,Ore_Zi=8,Cod_Func=NULL,Salar=4500,SalBaza=4500,Brut=1234.5,CuCAsM=1,Oper='admin'") + m101);
    run(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=7,Nume_Pren='Popa Ana',Ore_Normat=84,Norma=4,Ore_Zi=4,Cod_Func=0,"
                       "Salar=2000,Diferente=-0.25,CuCAsM=0,Oper='admin'") + m102);
    run(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=8") + month + QStringLiteral(" AND Marca=103"));
    run(QStringLiteral("UPDATE pExtensii SET TrProf='l''ora',TrProfDin=NULL,Grad='II',GradDin='2020-02-03',Cod_Acti=NULL,"
                       "pr_SalBz0=100,SalBz0=4500,LeiNoapte=12.5,OpDaSal='admin'") + m101);
    run(QStringLiteral("UPDATE pConcStat SET CoPl='0110',Oper='admin',BCc1=4400") + m101);
    run(QStringLiteral("UPDATE pBazeCAS SET Z_CAS10=21,Bz_CAS10=4500") + m101);
    const QString debt = QStringLiteral(
        "INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,IdDato,Cod_Dato,Secv,Tip_Dato,Cod_Bene,Tot_Dato,Tot_Plat,Rata_Plan,"
        "Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters) VALUES (1,2023,11,101,");
    run(debt + QStringLiteral("201,3,1,1,5,1000,200,100,0,0,100,'CP 12',NULL,'','admin',0)"));
    run(debt + QStringLiteral("202,3,2,1,2,500.5,0,50,0,0,50,'Sentinta 7/2023','2023-10-15','C-9','admin',0)"));
    run(QStringLiteral(
        "INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,Nr_CCM,Aviz,Urg_MC,CC_CFP,SLuniFB,zClcFB,"
        "D_InFB,DataAcordCM,D_SfFB,LocPrescriere,ZBU,ZBU50,ZBUMaj,ZBA,ZBAMaj,ProcMaj,Corel,BazaZil,PrClcFB,AccBzZClc,"
        "BzZClc,LBU,LBA,ZBLNp,ZBCal,LuniCalcul,InContin,IntroMan,Cod_Urg,Cod_Contag,Cod_Diag,Se_CCMi,Nr_CCMi,Sters,Oper) "
        "VALUES (1,2023,11,102,1,'01','CCMAG','1234567',0,0,0,0,3,'2023-11-06','2023-11-06','2023-11-10',1,3,0,0,2,0,0,"
        "'0',150.5,75,0,0,338.63,225.75,0,5,6,0,0,'','','123','','',0,'admin')"));
}

}  // namespace corvalt::month::monthtest
