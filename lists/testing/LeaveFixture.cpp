/*
 * Writes a small, fixed payroll year for unit 1 as literal SQL, so that the leave lists can be
 * tested against known figures. Code rows and persons go through an update-or-insert step, while
 * pay rows are plain inserts that count on earlier ones being gone. PopulateLeaveYear does that
 * clearing and the whole fill in one transaction; AddLeaveMonth adds a single employee's month
 * through the same helpers and clears no pay rows. Values travel as ready SQL text, so a string
 * already carries its quotes.
 */
#include "lists/testing/LeaveFixture.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"

namespace corvalt::lists::liststesting {

namespace {

void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

bool exists(stravon::DBConnection& conn, const QString& from) {
    auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM ") + from);
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
}

// The unit is fixed at 1. monthKey(2024, 5) gives Cod_Unit=1 AND Anul=2024 AND Luna=5, and callers
// append further conditions.
QString monthKey(int year, int month) {
    return QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
}

// A row of a month table with these columns, kept when one with the key exists
// (its columns then updated).
void upsert(stravon::DBConnection& conn, const QString& table, const QString& key, const QStringList& cols,
            const QStringList& values) {
    // `cols` and `values` run in parallel and must be equally long. Callers put the key columns in
    // both, so a row inserted now is found by the same key next time.
    if (exists(conn, table + QStringLiteral(" WHERE ") + key)) {
        QStringList sets;
        for (int i = 0; i < cols.size(); ++i) sets << cols[i] + QLatin1Char('=') + values[i];
        exec(conn, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QLatin1Char(',')), key));
    } else {
        exec(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, cols.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
    }
}

// Gives a month its parameters and code names; calling it again refreshes them. The prefix alone
// picks the working or the archived table, so both must have these columns. Texts built from the
// code carry their quotes: code 2 becomes 'Birou', 'C2' and 'SAP2'.
void codes(stravon::DBConnection& conn, bool archived, int year, int month, int ziNorm, double nmzl) {
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    const QString k = monthKey(year, month);
    const QString y = QString::number(year), m = QString::number(month);
    upsert(conn, p + QStringLiteral("CfgLuna"), k, {"Cod_Unit", "Anul", "Luna", "ZiNorm", "NMZL"},
           {"1", y, m, QString::number(ziNorm), QString::number(nmzl)});
    for (const auto& [code, name] : {std::pair{1, "'Atelier'"}, std::pair{2, "'Birou'"}})
        upsert(conn, p + QStringLiteral("LocMunca"), k + QStringLiteral(" AND Cod_LocM=%1").arg(code),
               {"Cod_Unit", "Anul", "Luna", "Cod_LocM", "Den_LocM", "CentruCost", "CodSAP"},
               {"1", y, m, QString::number(code), QLatin1String(name), QStringLiteral("'C%1'").arg(code),
                QStringLiteral("'SAP%1'").arg(code)});
    upsert(conn, p + QStringLiteral("Functii"), k + QStringLiteral(" AND Cod_Func=10"),
           {"Cod_Unit", "Anul", "Luna", "Cod_Func", "Den_Func"}, {"1", y, m, "10", "'INGINER'"});
    // Commission 3 has no row: its employees show the code with an empty name.
    exec(conn, QStringLiteral("DELETE FROM %1CoPlata WHERE %2 AND Cod_CoPl=3").arg(p, k));
    for (const auto& [code, name] : {std::pair{1, "'Comisia A'"}, std::pair{2, "'Comisia B'"}})
        upsert(conn, p + QStringLiteral("CoPlata"), k + QStringLiteral(" AND Cod_CoPl=%1").arg(code),
               {"Cod_Unit", "Anul", "Luna", "Cod_CoPl", "Den_CoPl"}, {"1", y, m, QString::number(code), QLatin1String(name)});
}

struct Person {
    int marca;
    const char* nume;
    const char* prenume;
    const char* cnp;
    const char* dataUnit;
};

const Person kPersons[] = {
    {kLeaveAlba, "Alba", "Ion", "1800101400011", "2020-03-01"},
    {kLeaveBucur, "Bucur", "Ana", "2850202400022", "2024-03-01"},
    {kLeaveCozma, "Cozma", "Dan", "1750303400033", "2022-01-10"},
    {kLeaveDinu, "Dinu", "Radu", "1690404400044", "2019-06-01"},
};

// One employee's May: pay-record (Ps) and extension (Ex) values by column.
struct May {
    int marca;
    int locm;
    int cosf;
    double oreZi;
    const char* ps;  // "col=value,..." over the defaults
    // The same form for the Extensii row. A column payRow already writes must not come again,
    // since SQL refuses a column named twice in one INSERT.
    const char* ex;
};

// The leave days agree with the strings PopulateLeaveYear gives to concStat: zConc is 5 for Alba,
// 2 for Bucur and 3 for Dinu, and Cozma has none.
const May kMay[] = {
    {kLeaveAlba, 1, 1, 8, "OreEfLuc=120,zB_Uni=3,LB_Uni=300,zB_Cal=3,ZCon_RTot=3",
     "zConc=5,LeiConc=500,OreSup0=10,LeiSupli=150,zOblig=1,LeiOblig=100,zDeleg=2,LeiDeleg=40"},
    {kLeaveBucur, 1, 2, 8, "OreEfLuc=96,ZCFS_CV=1,zStudii=2,ZCFS_FV=1,zB_CAS=4,LB_CAS=400,zB_Cal=6",
     "zConc=2,LeiConc=200,OreSup2=3,zEvFam=3,LeiEvFam=300,OreGreva=4"},
    {kLeaveCozma, 2, 2, 0, "OreEfLuc=0,OreNemot=16,ZB_ICop=5,zB_LNp=2,zB_Cal=2",
     "zCompConc=1,LeiCompConc=100,zSoTeh=2,LeiSoTeh=100,OreReduse=8,LeiOreReduse=80,OreIntre=4,LeiIntre=40,"
     "oDeleg=6"},
    {kLeaveDinu, 2, 3, 8, "OreEfLuc=152,zB_Uni=2,LB_Uni=200,zB_Cal=2,zLipsa=1",
     "zConc=3,LeiConc=300,OreSup0=5,OreSup1=2,LeiSupli=75"},
};

// Inserts one employee's pay row and its extension row without looking for earlier ones, so the
// caller must start from a month that has none for this marca. Empty `ps` and `ex` leave just the
// base columns.
void payRow(stravon::DBConnection& conn, bool archived, int year, int month, int marca, int locm, int cosf,
            double oreZi, double zConNtot, const QString& ps, const QString& ex) {
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    QString name;
    for (const Person& person : kPersons)
        if (person.marca == marca) name = QString::fromLatin1(person.nume) + QLatin1Char(' ') + QLatin1String(person.prenume);
    // A marca outside kPersons is allowed: 7 is named Angajat 7, like the person AddLeaveMonth
    // stores.
    if (name.isEmpty()) name = QStringLiteral("Angajat %1").arg(marca);
    QStringList pc{"Cod_Unit", "Anul", "Luna", "Marca", "Nume_Pren", "Cod_LocM", "Cod_Func", "TipAnga", "TipContr",
                   "VIP", "InAct", "Ore_Zi", "zCon_Ntot"};
    QStringList pv{"1", QString::number(year), QString::number(month), QString::number(marca),
                   QLatin1Char('\'') + name + QLatin1Char('\''), QString::number(locm), "10", "0", "0", "0", "0",
                   QString::number(oreZi), QString::number(zConNtot)};
    // Each pair extends both lists by one, which keeps them in step: zB_Uni=3 adds zB_Uni to the
    // names and 3 to the values. SkipEmptyParts makes an empty string yield no pair.
    for (const QString& kv : ps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        pc << kv.section(QLatin1Char('='), 0, 0);
        pv << kv.section(QLatin1Char('='), 1);
    }
    exec(conn, QStringLiteral("INSERT INTO %1Corvalt (%2) VALUES (%3)")
                   .arg(p, pc.join(QLatin1Char(',')), pv.join(QLatin1Char(','))));
    QStringList ec{"Cod_Unit", "Anul", "Luna", "Marca", "CoSF", "Cod_Acti", "Cod_SSec"};
    QStringList ev{"1", QString::number(year), QString::number(month), QString::number(marca), QString::number(cosf),
                   QString::number(locm), QString::number(marca % 2 + 1)};
    for (const QString& kv : ex.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ec << kv.section(QLatin1Char('='), 0, 0);
        ev << kv.section(QLatin1Char('='), 1);
    }
    exec(conn, QStringLiteral("INSERT INTO %1Extensii (%2) VALUES (%3)")
                   .arg(p, ec.join(QLatin1Char(',')), ev.join(QLatin1Char(','))));
}

// Replaces the employee's leave string of May 2024. It has two characters for a month, January
// first, so May is the ninth and tenth: 0400000005 reads 4 days in January and 5 in May.
void concStat(stravon::DBConnection& conn, int marca, const QString& coEf) {
    exec(conn, QStringLiteral("DELETE FROM pConcStat WHERE %1 AND Marca=%2").arg(monthKey(2024, 5)).arg(marca));
    exec(conn, QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca, CoEf) VALUES (1, 2024, 5, %1, '%2')")
                   .arg(marca)
                   .arg(coEf));
}

}  // namespace

// Either the whole year is written or nothing: an error rolls the transaction back and goes on to
// the caller unchanged.
void PopulateLeaveYear(stravon::DBConnection& conn) {
    conn.BeginTrans();
    try {
        // The pay rows are inserted blindly later, so the unit's rows of the entire year go first,
        // working and archived. Code rows and persons stay, since upsert brings them up to date.
        for (const char* t : {"pCorvalt", "pExtensii", "pArhCorvalt", "pArhExtensii"})
            exec(conn, QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=2024").arg(QLatin1String(t)));
        exec(conn, QStringLiteral("DELETE FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024"));
        codes(conn, false, 2024, 5, 21, 21);
        // Working days of January to April, picked with norms[m - 1]: January and April get 22,
        // February and March 21.
        const int norms[] = {22, 21, 21, 22};
        for (int m = 1; m <= 4; ++m) codes(conn, true, 2024, m, norms[m - 1], 21);
        for (const Person& p : kPersons) {
            const QString key = QStringLiteral("Cod_Unit=1 AND Marca=%1").arg(p.marca);
            upsert(conn, QStringLiteral("pPerson"), key, {"Cod_Unit", "Marca", "Nume", "Prenume", "CNP", "DataUnit"},
                   {"1", QString::number(p.marca), QStringLiteral("'%1'").arg(QLatin1String(p.nume)),
                    QStringLiteral("'%1'").arg(QLatin1String(p.prenume)), QStringLiteral("'%1'").arg(QLatin1String(p.cnp)),
                    QStringLiteral("'%1'").arg(QLatin1String(p.dataUnit))});
        }
        for (const May& r : kMay)
            payRow(conn, false, 2024, 5, r.marca, r.locm, r.cosf, r.oreZi, 21, QLatin1String(r.ps), QLatin1String(r.ex));
        // The archived months: Alba and Dinu from January, Bucur from March (hired),
        // Cozma in April; days without work in February and March.
        for (int m = 1; m <= 4; ++m) {
            payRow(conn, true, 2024, m, kLeaveAlba, 1, 1, 8, 21,
                   m == 2 ? QStringLiteral("zLipsa=2,zB_Uni=3") : QString(), m == 1 ? QStringLiteral("zConc=4") : QString());
            payRow(conn, true, 2024, m, kLeaveDinu, 2, 3, 8, 21, m == 3 ? QStringLiteral("ZSuspMan=5") : QString(),
                   QString());
            if (m >= 3) payRow(conn, true, 2024, m, kLeaveBucur, 1, 2, 8, 21, QString(), QString());
            if (m == 4) payRow(conn, true, 2024, m, kLeaveCozma, 2, 2, 0, 21, QStringLiteral("OreNemot=24"), QString());
        }
        // The leave taken by month: Alba 4 in January and 5 in May, Dinu 3 in May.
        concStat(conn, kLeaveAlba, QStringLiteral("040000000500000000000000"));
        // Bucur's 02 stands in May's place. Dinu's string below has a blank instead of a zero and
        // stops after May, so the lists meet that short form too.
        concStat(conn, kLeaveBucur, QStringLiteral("000000000200000000000000"));
        concStat(conn, kLeaveCozma, QString());
        concStat(conn, kLeaveDinu, QStringLiteral("00000000 3"));
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// Opens no transaction of its own, and is for a month in which this employee has no pay row yet.
// The code rows and the person may exist already.
void AddLeaveMonth(stravon::DBConnection& conn, const LeaveMonth& m) {
    codes(conn, m.archived, m.year, m.month, m.ziNorm, m.nmzl);
    QString ps = QStringLiteral("ZCon_RTot=%1,zLipsa=%2,OreNemot=%3").arg(m.zConRtot).arg(m.zLipsa).arg(m.oreNemot);
    payRow(conn, m.archived, m.year, m.month, m.marca, m.locm, m.cosf, m.oreZi, m.zConNtot, ps, QString());
    upsert(conn, QStringLiteral("pPerson"), QStringLiteral("Cod_Unit=1 AND Marca=%1").arg(m.marca),
           {"Cod_Unit", "Marca", "Nume", "Prenume", "DataUnit"},
           {"1", QString::number(m.marca), QStringLiteral("'Angajat'"), QStringLiteral("'%1'").arg(m.marca),
            QStringLiteral("'2020-01-01'")});
    // Just the working month gets a leave string; for an archived one coEf is ignored. An empty
    // coEf still leaves a row, with an empty string.
    if (!m.archived) {
        exec(conn, QStringLiteral("DELETE FROM pConcStat WHERE %1 AND Marca=%2").arg(monthKey(m.year, m.month)).arg(m.marca));
        exec(conn, QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca, CoEf) VALUES (1, %1, %2, %3, '%4')")
                       .arg(m.year)
                       .arg(m.month)
                       .arg(m.marca)
                       .arg(m.coEf));
    }
}

}  // namespace corvalt::lists::liststesting
