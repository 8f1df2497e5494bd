// A small pay month of 2024-05 (the fixture's working month) for the take-over of the
// pension declaration's insured rows: a dozen employees in the three work groups,
// certificates of several codes (a work accident among them), one person under two
// employee numbers (one personal code), a vacant post, an inactive employee, contract
// types 4 and 7, a name longer than the column and one with an apostrophe.
#pragma once

#include "cas_support.h"

namespace corvalt::declarations {

namespace castest {

struct Pay {
    int marca, grupa, inAct, tipContr;
    const char *oreZi, *zile, *baza, *cicas, *bcFB, *susp;
    const char *nume, *prenume, *cnp;
};

// clang-format off
inline const Pay kPay[] = {
    // marca grupa inAct tipContr Ore_Zi ZileEfLuc Baza_CiCAS CiCAS Bc_CiCASFB zSuspTot Nume Prenume CNP
    {1,    3, 0, 0, "8", "21", "3000", "285", "0",   "0", "POPESCU",  "ION",   "1800101400011"},
    {2,    2, 0, 0, "8", "18", "2500", "238", "200", "0", "IONESCU",  "ANA",   "2800101400012"},
    {3,    1, 0, 0, "8", "15", "2000", "190", "0",   "0", "GEORGESCU","DAN",   "1800101400013"},
    {4,    3, 0, 0, "4", "20", "1000", "95",  "0",   "0", "MARIN",    "ELENA", "2800101400014"},
    {7,    3, 0, 4, "8", "10", "500",  "47",  "0",   "0", "VASILE",   "RADU",  "1800101400017"},  // contract 4
    {8,    3, 0, 7, "8", "0",  "0",    "0",   "0",   "0", "STAN",     "IOANA", "2800101400018"},  // contract 7, nothing
    {9,    3, 0, 0, "8", "10", "1000", "95",  "0",   "0", "DUMA",     "PAUL",  "1800101400019"},  // two numbers,
    {10,   3, 0, 0, "8", "5",  "600",  "57",  "0",   "0", "DUMA",     "PAUL",  "1800101400019"},  // one code
    {11,   3, 0, 0, "8", "21", "1200", "114", "0",   "0", "ABCDEFGHIJKLMNOPQR", "STUVWXYZABCDEFGH", "1800101400021"},
    {12,   2, 0, 0, "8", "12", "1500", "142", "0",   "3", "D'ANGELO", "MARIA", "2800101400022"},
    {6,    3, 1, 0, "8", "21", "999",  "95",  "0",   "0", "INACTIV",  "ION",   "1800101400016"},  // inactive
    {9001, 3, 0, 0, "8", "21", "300",  "28",  "0",   "0", "VACANT",   "POST",  "1800101409001"},  // vacant post
};

struct Cert { int marca, codBoala; const char *zbu, *zba, *lba; };
inline const Cert kCerts[] = {
    {2, 2, "0", "3", "180"},   // paid from the state budget
    {3, 6, "2", "4", "300"},   // work accident
    {3, 2, "0", "1", "50"},
    {9, 0, "1", "2", "40"},
};
// clang-format on

// The month's pay rows (of the working or the archive tables), the files and the
// certificates replaced by those above.
inline void StorePayMonth(int year = 2024, int month = 5, bool archived = false) {
    const QString t = prefixOf(archived);
    for (const char* name : {"Corvalt", "FoiBoala"})
        exec(QStringLiteral("DELETE FROM %1%2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4")
                 .arg(t, QLatin1String(name))
                 .arg(year)
                 .arg(month));
    for (const Pay& p : kPay) {
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(p.marca));
        exec(QStringLiteral(
                 "INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,CNP) VALUES (1,%1,'%2','%3','%4')")
                 .arg(p.marca)
                 .arg(QString::fromLatin1(p.nume).replace(QLatin1Char('\''), QStringLiteral("''")),
                      QLatin1String(p.prenume), QLatin1String(p.cnp)));
        exec(QStringLiteral(
                 "INSERT INTO %1Corvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,Grupa,InAct,TipContr,Ore_Zi,"
                 "ZileEfLuc,Baza_CiCAS,CiCAS,Bc_CiCASFB,zSuspTot) VALUES (1,%2,%3,%4,1,%5,%6,%7,%8,%9,")
                 .arg(t)
                 .arg(year)
                 .arg(month)
                 .arg(p.marca)
                 .arg(p.grupa)
                 .arg(p.inAct)
                 .arg(p.tipContr)
                 .arg(QLatin1String(p.oreZi), QLatin1String(p.zile)) +
             QStringLiteral("%1,%2,%3,%4)")
                 .arg(QLatin1String(p.baza), QLatin1String(p.cicas), QLatin1String(p.bcFB),
                      QLatin1String(p.susp)));
    }
    for (const Cert& c : kCerts)
        exec(QStringLiteral("INSERT INTO %1FoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,zBu,zBa,LBa) VALUES "
                            "(1,%2,%3,%4,%5,%6,%7,%8)")
                 .arg(t)
                 .arg(year)
                 .arg(month)
                 .arg(c.marca)
                 .arg(c.codBoala)
                 .arg(QLatin1String(c.zbu), QLatin1String(c.zba), QLatin1String(c.lba)));
}

}  // namespace castest

}  // namespace corvalt::declarations
