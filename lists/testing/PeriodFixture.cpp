/*
 * Adds ten archived months of pay to a database that already holds the list month, in one
 * transaction. PopulatePeriodMonths first evens out the gross amounts of April and May, then
 * describes each added employee month as a Row, which write splits over two archive tables. The
 * month configuration and the person rows are inserted directly.
 */
#include "lists/testing/PeriodFixture.h"

#include <QString>

#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"

namespace corvalt::lists::liststesting {

namespace {

// Filled by position in the calls below, so two integers in the wrong order still compile. cosf
// goes to pArhExtensii, the pay values to pArhCorvalt, and year, month and marca to both.
struct Row {
    int year;
    int month;
    int marca;
    const char* name;
    int locm;
    int cosf;
    int func;
    int tipAnga;
    int tipContr;
    int inAct;
    double brut, cas, ass, imp, rest;
};

// Each arg call replaces the lowest placeholder left, so the calls must keep the order of the
// numbers. %11 stands twice: one brut fills Brut and CastigBrut, 100.5 being written as 100.50.
void write(stravon::DBConnection& conn, const Row& r) {
    conn.Execute(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, "
                                "TipAnga, TipContr, VIP, InAct, Ore_Zi, Brut, CastigBrut, CiCAS, CiAsS, Impozit, "
                                "RestPlata) VALUES (%1, %2, %3, %4, '%5', %6, %7, %8, %9, 0, %10, 8, %11, %11, %12, "
                                "%13, %14, %15)")
                     .arg(kUnit)
                     .arg(r.year)
                     .arg(r.month)
                     .arg(r.marca)
                     .arg(QString::fromUtf8(r.name))
                     .arg(r.locm)
                     .arg(r.func)
                     .arg(r.tipAnga)
                     .arg(r.tipContr)
                     .arg(r.inAct)
                     .arg(r.brut, 0, 'f', 2)
                     .arg(r.cas, 0, 'f', 2)
                     .arg(r.ass, 0, 'f', 2)
                     .arg(r.imp, 0, 'f', 2)
                     .arg(r.rest, 0, 'f', 2));
    conn.Execute(QStringLiteral("INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) VALUES (%1, %2, %3, %4, "
                                "%5)")
                     .arg(kUnit)
                     .arg(r.year)
                     .arg(r.month)
                     .arg(r.marca)
                     .arg(r.cosf));
}

}  // namespace

// A statement that throws undoes the whole set, and the caller still gets the exception.
void PopulatePeriodMonths(stravon::DBConnection& conn) {
    conn.BeginTrans();
    try {
        for (const char* t : {"pCorvalt", "pArhCorvalt"})
            conn.Execute(QStringLiteral("UPDATE %1 SET Brut=CastigBrut WHERE Cod_Unit=%2 AND Anul=2024 AND Luna IN (4, 5)")
                             .arg(QLatin1String(t))
                             .arg(kUnit));
        // i = 0 to 6 gives June to December 2023 (6 + 6 = 12), i = 7 to 9 gives January to March
        // 2024 (9 - 6 = 3). The configuration row is written here once a month, so the other
        // employees' rows below need none.
        for (int i = 0; i < 10; ++i) {
            const int year = i < 7 ? 2023 : 2024;
            const int month = i < 7 ? 6 + i : i - 6;
            write(conn, {year, month, kPopescu, "Popescu Ion", 1, 1, 10, 0, 0, 0, 5000, 1250, 500, 325, 2925});
            conn.Execute(QStringLiteral("INSERT INTO pArhCfgLuna (Cod_Unit, Anul, Luna, InRON, ZiNorm) VALUES (%1, %2, %3, "
                                        "1, 21)")
                             .arg(kUnit)
                             .arg(year)
                             .arg(month));
        }
        for (int month : {2, 3})
            write(conn, {2024, month, kIonescu, "Ionescu Maria", 3, 1, 20, 1, 0, 0, 4000, 1000, 400, 260, 2340});
        write(conn, {2024, 1, kOlteanu, "Olteanu Radu", 3, 2, 20, 0, 1, 0, 2000, 500, 200, 130, 1170});
        write(conn, {2024, 2, kOlteanu, "Olteanu Radu", 3, 2, 20, 0, 1, 1, 100.5, 0, 0, 0, 0});
        write(conn, {2024, 3, kLungu, "Lungu Petru", 1, 1, 10, 0, 0, 1, 3000, 0, 0, 0, 0});
        conn.Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, Plecat, DataPlec) "
                                    "VALUES (%1, %2, 'Olteanu', 'Radu', '1860101400013', '2023-12-01', 1, '2024-02-29')")
                         .arg(kUnit)
                         .arg(kOlteanu));
        // Still employed in January's archive, while the current person row above says he has
        // left.
        conn.Execute(QStringLiteral("INSERT INTO pArhPerson (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP, DataUnit, "
                                    "Plecat) VALUES (%1, 2024, 1, %2, 'Olteanu', 'Radu', '1860101400013', '2023-12-01', 0)")
                         .arg(kUnit)
                         .arg(kOlteanu));
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

}  // namespace corvalt::lists::liststesting
