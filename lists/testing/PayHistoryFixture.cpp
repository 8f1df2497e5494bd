/*
 * Writes a year of archived pay rows for three employees, with the configuration rows of each
 * month, and sets the globals under which they are read. Most amounts are computed from the month
 * number, so a value taken from the wrong month shows. PopulatePayHistory does the whole year in
 * one transaction through WriteHistoryMonth, which a test can also call alone to replace one row.
 * Both writers delete before they insert and can be repeated.
 */
#include "lists/testing/PayHistoryFixture.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::liststesting {

namespace {

void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

QString num(double v) {
    return QString::number(v, 'f', 2);
}

// The unit is fixed to kUnit, so the deletes built on this condition never reach another unit's
// rows.
QString key(int year, int month) {
    return QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(year).arg(month);
}

// The name is put between SQL quotes without escaping, so a name added here must not contain an
// apostrophe.
const char* nameOf(int marca) {
    switch (marca) {
        case kPopescu:
            return "Popescu Ion";
        case kIonescu:
            return "Ionescu Maria";
        case kStan:
            return "Stan Gheorghe";
        default:
            return "Angajat";
    }
}

void configurationMonth(stravon::DBConnection& conn, int month) {
    for (const char* t : {"pArhCfgSBzSp", "pArhCfgExt"})
        exec(conn, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(t), key(kHistoryYear, month)));
    exec(conn, QStringLiteral("INSERT INTO pArhCfgSBzSp (Cod_Unit, Anul, Luna, Activ_Sp1, DenRep_Sp1, Activ_Sp12, "
                              "DenRep_Sp12) VALUES (%1, %2, %3, 0, 'Sp.unu', 1, 'Sp.doisprezece')")
                   .arg(kUnit)
                   .arg(kHistoryYear)
                   .arg(month));
    // Month 8 gets the flags 1 and 0, month 3 gets 0 and 1, and the other months 0 and 0, so each
    // flag can be found only by reading its own month.
    exec(conn, QStringLiteral("INSERT INTO pArhCfgExt (Cod_Unit, Anul, Luna, CuPremVac, CuAcoReg) VALUES (%1, %2, %3, "
                              "%4, %5)")
                   .arg(kUnit)
                   .arg(kHistoryYear)
                   .arg(month)
                   .arg(month == 8 ? 1 : 0)
                   .arg(month == 3 ? 1 : 0));
}

}  // namespace

void WriteHistoryMonth(stravon::DBConnection& conn, const HistoryMonth& m) {
    const QString where = key(m.year, m.month) + QStringLiteral(" AND Marca=%1").arg(m.marca);
    // The condition includes the employee, so the other employees' rows of the month stay.
    for (const char* t : {"pArhCorvalt", "pArhExtensii", "pArhPerson"})
        exec(conn, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(t), where));
    const int k = m.month;
    // For May, k is 5: SalEfLuc 2005.00, Brut 4005.00, RestPlata 2505.00. Each arg() fills the
    // lowest marker left, so the arguments must keep the order of the numbers.
    exec(conn,
         QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, TipAnga, "
                        "TipContr, Retea, InAct, Ore_Zi, Ore_Normat, CuDeduceri, CfDedC, NrPrsIntr, SalBaza, SalEfLuc, "
                        "Brut, RestPlata, OreEfLuc, OreInvo, ZB_Uni, ZB_CAS) VALUES (%1, %2, %3, %4, '%5', %6, 10, %7, "
                        "0, %8, %9, %10, 168, %11, 0.5, 2, %12, %13, %14, %15, %16, 0, 1, 2)")
             .arg(kUnit)
             .arg(m.year)
             .arg(m.month)
             .arg(m.marca)
             .arg(QLatin1String(nameOf(m.marca)))
             .arg(m.marca == kIonescu ? 2 : 1)
             .arg(m.tipAnga)
             .arg(m.retea)
             .arg(m.inAct)
             .arg(num(m.oreZi))
             .arg(m.cuDeduceri)
             .arg(num(m.salBaza), num(2000 + k), num(4000 + k), num(2500 + k), num(m.oreEfLuc)));
    // For August, k is 8: LeiReal 800.00, LeiAcord 80.00, LeiRegie 160.00, ProcReal 98.00,
    // Lei_Sp12 58.00 and PremVac 300.00. Lei_Sp1 holds 7 although its slot is inactive, so a sheet
    // that ignores the switch would show it.
    exec(conn, QStringLiteral("INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, CoSF, LeiReal, LeiAcord, "
                              "LeiRegie, ProcReal, ZConc, ZEvFam, Lei_Sp1, Lei_Sp12, PremVac) VALUES (%1, %2, %3, %4, 1, "
                              "%5, %6, %7, %8, %9, 0, 7, %10, %11)")
                   .arg(kUnit)
                   .arg(m.year)
                   .arg(m.month)
                   .arg(m.marca)
                   .arg(num(100 * k), num(10 * k), num(20 * k), num(90 + k))
                   .arg(k)
                   .arg(num(50 + k), num(k == 8 ? 300 : 0)));
    // Copies the current personal data under the archived year and month. Without a pPerson row
    // for the employee the statement inserts nothing and raises no error, so the list fixture has
    // to be written first.
    exec(conn, QStringLiteral("INSERT INTO pArhPerson (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP) SELECT Cod_Unit, "
                              "%1, %2, Marca, Nume, Prenume, CNP FROM pPerson WHERE Cod_Unit=%3 AND Marca=%4")
                   .arg(m.year)
                   .arg(m.month)
                   .arg(kUnit)
                   .arg(m.marca));
}

void PopulatePayHistory(stravon::DBConnection& conn) {
    // A failure in any month rolls back the whole year and is passed on, so a test never goes on
    // with half of it.
    conn.BeginTrans();
    try {
        for (int month = 1; month <= 12; ++month) {
            configurationMonth(conn, month);
            // A new struct each month brings back the defaults, but the three employees share it
            // within the month: what one sets, the next must reset, as with cuDeduceri for Ionescu
            // and tipAnga for Stan.
            HistoryMonth m;
            m.month = month;
            m.marca = kPopescu;
            m.cuDeduceri = 1;
            WriteHistoryMonth(conn, m);
            m.marca = kIonescu;
            m.cuDeduceri = 0;
            m.tipAnga = 1;
            WriteHistoryMonth(conn, m);
            m.marca = kStan;
            m.tipAnga = 0;
            // Stan has 0 up to September and 1 from October; his rows are still written, so
            // inactive months exist to be filtered.
            m.inAct = month >= 10 ? 1 : 0;
            WriteHistoryMonth(conn, m);
        }
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

void UsePayHistoryConfiguration() {
    // Comes first because it sets May 2024 as the working month, which the lines below replace
    // with January 2024.
    UseListConfiguration();
    GCf_A_s = int16_t(kHistoryWorkingYear);
    GCf_L_s = int16_t(kHistoryWorkingMonth);
    InArh = false;
    GCf_InRon = 1;
    GCf_TipAnga = QStringLiteral("0-de baza;1-secundar;2-sec. cumul");
    // The matrix is built from the text at this moment; a test that changes the text has to build
    // it again.
    GCf_TipAngaMat = modGenerals::CodeListToMat(GCf_TipAnga);
    GCf_TipContr = QStringLiteral("0-Nedeterminat;1-Determinat");
    GCf_TipContrMat = modGenerals::CodeListToMat(GCf_TipContr);
    GCf_Retea = QStringLiteral("1-Sanatate;2-Invatamant");
    GCf_ReteaMat = modGenerals::CodeListToMat(GCf_Retea);
    // Clears the thirty names first, so that none set earlier in the test run stays beside the two
    // below.
    for (int i = 0; i < 30; ++i) GCf_Sp(3, i) = Value(QString());
    GCf_Sp(3, 1) = Value(QStringLiteral("Sp.unu"));
    // This name ends in a blank, unlike the DenRep_Sp12 text in the table, so the two are equal
    // only after trimming.
    GCf_Sp(3, 12) = Value(QStringLiteral("Sp.doisprezece "));
}

}  // namespace corvalt::lists::liststesting
