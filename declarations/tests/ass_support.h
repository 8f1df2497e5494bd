// A small month of the health-insurance and sick-leave declarations, stored for any
// month a test asks: employees in two health funds (1 "B", 2 "CJ"), one exempt from the
// insured person's contribution, an inactive one and a vacant post, co-insured
// dependants (one not declared), sick-leave certificates of the illness codes 0, 1, 2,
// 6, 17 and 18 with and without approval, and the calculation bases. The figures the
// tests expect are worked out by hand from these rows, beside the tests.
#pragma once

#include <QString>

#include <vector>

#include "data/RoutineRegistry.h"
#include "data/WriteDoor.h"
#include "decl_support.h"
#include "declarations/modDeclAsSRoutines.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace asstest {

using corvalt::Currency;
using corvalt::Value;

struct Employee {
    int marca, fund, scutAsSA, inAct;
    const char *cnp, *nume, *prenume, *brut, *ciAsS, *bazaAsS, *zile;
};

// clang-format off
inline const std::vector<Employee> kEmployees = {
    // marca fund ScutAsSA InAct CNP            Nume       Prenume  Brut    CiAsS  Baza_CiAsS ZileEfLuc
    {101,  1, 0, 0, "2800101400018", "POPA",    "ANA",   "2000", "110", "2000", "18"},
    {102,  2, 0, 0, "1790202400027", "IONESCU", "DAN",   "3000", "165", "3000", "25"},  // more days than the norm
    {103,  1, 1, 0, "2750505400033", "RADU",    "MARIA", "1500", "0",   "1500", "21"},  // exempt from the insured's part
    {104,  2, 0, 1, "1700707400044", "VASILE",  "GELU",  "900",  "50",  "900",  "0"},   // inactive
    {9001, 1, 0, 0, "1600606400055", "POST",    "VACANT", "800", "44",  "800",  "20"},  // vacant post
};
// clang-format on

struct Dependant {
    int marca, inDecAsS, ctgAsig;
    const char *cnp, *nume, *prenume;
};

// clang-format off
inline const std::vector<Dependant> kDependants = {
    {101, 1, 1, "1810303400011", "pop",   "ştefan"},  // spouse: type 1, in capitals
    {101, 1, 3, "5100404400022", "POPA",  "IOANA"},   // child: type 0
    {101, 0, 2, "1500505400033", "POPA",  "VASILE"},  // parent, not declared
    {103, 1, 1, "1760606400044", "RADU",  "MIHAI"},   // of an employee not insured here
};
// clang-format on

struct Certificate {
    int marca, codBoala, aviz;
    const char *dIn, *dSf, *se, *nr, *zbu, *zba, *lbu, *lba, *baza, *codIAS;
};

// clang-format off
inline const std::vector<Certificate> kCertificates = {
    // marca CodBoala Aviz D_InFB D_SfFB Se Nr ZBU ZBA LBU LBA BazaZil CodIAS
    {101, 0,  0, "03", "07", "AB", "1001", "3", "2", "150", "100", "50.1234", "01"},  // copied
    {101, 2,  0, "20", "22", "AB", "1002", "0", "3", "0",   "150", "50",      "01"},  // copied: her second
    {102, 1,  0, "02", "04", "CD", "2001", "3", "0", "300", "0",   "100",     "01"},  // code 1: never
    {102, 6,  0, "10", "14", "CD", "2002", "0", "5", "0",   "300", "60",      "02"},  // code 6: never (work accident)
    {102, 17, 0, "15", "16", "CD", "2003", "0", "2", "0",   "40",  "20",      "07"},  // 17 without approval: copied
    {102, 18, 1, "17", "18", "CD", "2004", "0", "2", "0",   "80",  "40",      "07"},  // 18 approved: never
    {103, 0,  0, "05", "06", "EF", "3001", "2", "0", "100", "0",   "50",      "01"},  // exempt employee: never
};
// clang-format on

// A test's own rows, written as its fixture's (they pass the month's door).
inline void exec(const QString& sql) {
    const stravon::door::FixtureWriter fixture;
    DBConn->Execute(sql);
}

inline QString pfx(bool archived) {
    return archived ? QStringLiteral("pArh") : QStringLiteral("p");
}

// The pay rows, persons, dependants, certificates, bases and funds of the month,
// replacing the fixture's.
inline void StoreMonth(int year, int month, bool archived = false) {
    const QString p = pfx(archived);
    const QString mk = QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
    for (const char* t : {"Corvalt", "Extensii", "FoiBoala", "PersIn", "BazeCAS", "CaseAsS"})
        exec(QStringLiteral("DELETE FROM %1%2 WHERE %3").arg(p, QLatin1String(t), mk));
    for (const auto& [code, codif] : {std::pair{1, "B"}, std::pair{2, "CJ"}})
        exec(QStringLiteral("INSERT INTO %1CaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                            "(1,%2,%3,%4,'Casa %5','%5')")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(code)
                 .arg(QLatin1String(codif)));
    for (const Employee& e : kEmployees) {
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(e.marca));
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,CNP,CodCasaSan,DataUnit) VALUES "
                            "(1,%1,'%2','%3','%4',%5,'2020-03-01')")
                 .arg(e.marca)
                 .arg(QLatin1String(e.nume), QLatin1String(e.prenume), QLatin1String(e.cnp))
                 .arg(e.fund));
        exec(QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,InAct,ScutAsSA,ScutAsSU,Brut,"
                            "CiAsS,Baza_CiAsS,ZileEfLuc) VALUES (1,%2,%3,%4,1,%5,%6,0,%7,%8,%9,%10)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(e.marca)
                 .arg(e.inAct)
                 .arg(e.scutAsSA)
                 .arg(QLatin1String(e.brut), QLatin1String(e.ciAsS), QLatin1String(e.bazaAsS), QLatin1String(e.zile)));
        exec(QStringLiteral("INSERT INTO %1Extensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%2,%3,%4)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(e.marca));
        QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Marca"), QStringLiteral("Anul"),
                         QStringLiteral("Luna")};
        QStringList vals{QStringLiteral("1"), QString::number(e.marca), QString::number(year), QString::number(month)};
        for (int i = 1; i <= 12; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            cols << QStringLiteral("Z_Con") + n << QStringLiteral("Z_PSan") + n << QStringLiteral("Bz_PSan") + n;
            vals << QString::number(i) << QString::number(10 + i) << QStringLiteral("%1.5").arg(e.marca * 10 + i);
        }
        exec(QStringLiteral("INSERT INTO %1BazeCAS (%2) VALUES (%3)")
                 .arg(p, cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
    }
    for (const Dependant& d : kDependants)
        exec(QStringLiteral("INSERT INTO %1PersIn (Cod_Unit,Anul,Luna,Marca,Nume,Prenume,CNP_PersIn,InDecAsS,CtgAsig) "
                            "VALUES (1,%2,%3,%4,'%5','%6','%7',%8,%9)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(d.marca)
                 .arg(QString::fromUtf8(d.nume), QString::fromUtf8(d.prenume), QLatin1String(d.cnp))
                 .arg(d.inDecAsS)
                 .arg(d.ctgAsig));
    const QString ym = QStringLiteral("%1-%2-").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    for (const Certificate& c : kCertificates)
        exec(QStringLiteral("INSERT INTO %1FoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,Aviz,D_InFB,D_SfFB,Se_CCM,"
                            "Nr_CCM,zBu,zBa,LBu,LBa,BazaZil,CodIAS,SLuniFB,zClcFB,NrAvizMedicExp,LocPrescriere) VALUES "
                            "(1,%2,%3,%4,%5,%6,'%7','%8','%9','%10',%11,%12,%13,%14,%15,'%16',6000,120,'ME1',1)")
                 .arg(p)
                 .arg(year)
                 .arg(month)
                 .arg(c.marca)
                 .arg(c.codBoala)
                 .arg(c.aviz)
                 .arg(ym + QLatin1String(c.dIn), ym + QLatin1String(c.dSf), QLatin1String(c.se), QLatin1String(c.nr),
                      QLatin1String(c.zbu), QLatin1String(c.zba), QLatin1String(c.lbu), QLatin1String(c.lba),
                      QLatin1String(c.baza))
                 .arg(QLatin1String(c.codIAS)));
}

inline Value money(const char* text) {
    return Value(Currency::parse(QLatin1String(text)));
}

// The month context and the configuration the expected figures use.
inline void UseMonth(int year, int month, bool archived = false) {
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
    InArh = archived;
    GCf_Cu_AsS = money("5.2");
    GCf_Ca_AsS = money("5.5");
    GCf_pFUSan = money("0.85");
    GCf_SalMin = money("600");
    GCf_NrSMin = Value(int32_t(12));
    GCf_BzPSPlaf = Value(int32_t(0));
    GCf_MajContLa1 = 0;
    GCf_FUSAltFond = 0;
    GCf_DimBrutL118 = 0;
    GCf_DimBrutL118FaraStim = 0;
    GCf_SoTehScAtor = Value(int32_t(0));
    GCf_CASSplaf = 0;
    GCf_CuComExam = Value(int16_t(0));
    GCf_Vacant = Value(int32_t(9000));
    GCf_CuDetFB = 0;
    GCf_ZiNorm = 21;
    GCf_CodFiscal = QStringLiteral("RO1234567");
}

inline QString text(const QString& sql) {
    const auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return QStringLiteral("<none>");
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() ? QStringLiteral("null") : v.toInvariantString();
}

// The rows of a query, each as its columns joined by "|".
inline QStringList rows(const QString& sql) {
    QStringList out;
    for (auto rs = DBConn->Execute(sql); rs && !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->Fields()->Count(); ++i) {
            const Value v = rs->Fields()->Item(i)->Value();
            cells << (v.isNull() ? QStringLiteral("null") : v.toInvariantString());
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Every row of the six declaration tables of the month, for before-and-after checks.
inline QStringList DeclarationRows(int year, int month, bool archived = false) {
    QStringList out;
    const QString p = pfx(archived);
    for (const char* t : {"XAs3a", "XAs3b", "XAs3c", "XAsCMA1", "XAsCMA2"})
        out << QLatin1String(t)
            << rows(QStringLiteral("SELECT * FROM %1%2 WHERE Cod_Unit=1 AND An=%3 AND Ln=%4 ORDER BY 1,2,3,4,5")
                        .arg(p, QLatin1String(t))
                        .arg(year)
                        .arg(month));
    out << QStringLiteral("XAsCMStag")
        << rows(QStringLiteral("SELECT * FROM %1XAsCMStag WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 ORDER BY Marca")
                    .arg(p)
                    .arg(year)
                    .arg(month));
    return out;
}

// The sick-leave indemnities' function fails while it lives.
struct FailFaambp {
    FailFaambp() {
        stravon::RoutineRegistry::instance().AddFunction(
            QLatin1String(modDeclAsSRoutines::kGetTotLeiFBdinFAAMBP),
            [](stravon::DBConnection&, const stravon::RoutineArgs&) -> Value {
                throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("esuat"));
            });
    }
    ~FailFaambp() { modDeclAsSRoutines::RegisterDeclAsSRoutines(); }
};

class AssTest : public decltest::DeclTest {
protected:
    void TearDown() override {
        InArh = false;
        decltest::DeclTest::TearDown();
    }
};

}  // namespace asstest

}  // namespace corvalt::declarations
