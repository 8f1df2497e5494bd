// What the production list tests share: the production month on the list
// database (golden/DERIVATION.md gives every row), the month switches, and the
// control made directly and initialised as the client-list window does.
//
// May 2024, unit 1: models M1 (phases 1 "Taiere", 2 "Coasere") and M2 (phase 1
// "Calcat"); output of Popescu (1, work place "Atelier", shift 1, team 2) on
// 2, 3, 6 and 16 May and a day of time work on 7 May, of Ionescu (2, "Birou") on
// M1 phase 1 like Popescu and on M2 phase 12 on 16 May, of Georgescu (12) on 20
// May, and of an employee 99 without a month record. Time work by rate: Popescu on
// T1 (7 May), T2 and T9 (8 May, T9 without a rate row), Ionescu twice on T1 (10
// May, 7.30 and 0.45 hours); the rates T1 (2, C1), T2 (3.5, C2), T3 (1.25, C2). Popescu (103.25 %) and
// Ionescu (95.5 %) are paid by output. April 2024 (archived): one record of
// Popescu.
#pragma once

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/value/testing/LocalClock.h"
#include "plugins/lists/production/ListPart.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::productiontest {

using corvalt::Value;
using hospitaltest::Capture;
using hospitaltest::MapHostVars;
using hospitaltest::Shown;

inline void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

// One output record.
struct Output {
    int marca;
    const char* model;  // null: time work
    int faza;
    const char* data;
    int h1, m1, h2, m2;
    const char* ore;
    double pieces;
    const char* real;
    const char* lei;
    const char* oreEch;
    const char* tarif = "T1";  // the rate of a time-work line
};

inline const std::vector<Output>& MayOutput() {
    static const std::vector<Output> rows = {
        {1, "M1", 1, "2024-05-02", 8, 0, 12, 0, "4.00", 10, "1.5", "20", "04:10"},
        {1, "M1", 1, "2024-05-03", 8, 0, 10, 30, "2.30", 5, "0.75", "10", "02:20"},
        {1, "M1", 2, "2024-05-03", 10, 30, 12, 15, "1.45", 3, "0.5", "6.5", "01:50"},
        {1, "M2", 1, "2024-05-06", 8, 0, 15, 45, "7.75", 12, "2", "30", "07:30"},
        {1, nullptr, 0, "2024-05-07", 8, 0, 16, 0, "8.00", 0, "16", "78.4", nullptr},
        {1, nullptr, 0, "2024-05-08", 22, 0, 23, 30, "1.30", 0, "5.25", "25.73", nullptr, "T2"},
        {1, nullptr, 0, "2024-05-08", 8, 0, 9, 0, "1.00", 0, "1", "5", nullptr, "T9"},
        {2, nullptr, 0, "2024-05-10", 8, 0, 15, 30, "7.30", 0, "15", "73.5", nullptr},
        {2, nullptr, 0, "2024-05-10", 15, 30, 16, 15, "0.45", 0, "1.5", "7.35", nullptr},
        {2, "M1", 1, "2024-05-02", 13, 0, 15, 30, "2.30", 6, "1", "12", "02:40"},
        {12, "M2", 1, "2024-05-20", 7, 0, 8, 5, "1.05", 2, "0.25", "3", "01:05"},
        {1, "M1", 2, "2024-05-16", 6, 0, 14, 0, "8.00", 20, "4", "40", "08:00"},
        {2, "M2", 12, "2024-05-16", 14, 0, 14, 45, "0.45", 1, "0.2", "12.5", "00:45"},
        {99, "M1", 1, "2024-05-02", 8, 0, 9, 0, "1.00", 1, "0.1", "1", "01:00"},
    };
    return rows;
}

inline void InsertOutput(stravon::DBConnection& conn, const QString& table, int year, int month, const Output& o,
                         int id = 0) {
    const QString sql = id ? QStringLiteral("INSERT INTO %1 (Real_Id, ").arg(table)
                           : QStringLiteral("INSERT INTO %1 (").arg(table);
    exec(conn, sql + QStringLiteral("Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, Ora_Start, "
                                    "Min_Start, Ora_Stop, Min_Stop, Ore, Buc_Faza, Real_Faza, LeiRz_Faza, Ore_Ech) VALUES (") +
                   (id ? QString::number(id) + QStringLiteral(", ") : QString()) +
                   QStringLiteral("1, %1, %2, %3, %4, %5, %6, '%7', %8, %9, %10, %11, %12, %13, %14, %15, %16)")
                       .arg(year)
                       .arg(month)
                       .arg(o.marca)
                       .arg(o.model ? QStringLiteral("'%1'").arg(QLatin1String(o.model)) : QStringLiteral("NULL"),
                            o.model ? QString::number(o.faza) : QStringLiteral("NULL"),
                            o.model ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(QLatin1String(o.tarif)),
                            QLatin1String(o.data))
                       .arg(o.h1)
                       .arg(o.m1)
                       .arg(o.h2)
                       .arg(o.m2)
                       .arg(QLatin1String(o.ore))
                       .arg(o.pieces)
                       .arg(QLatin1String(o.real), QLatin1String(o.lei),
                            o.oreEch ? QStringLiteral("'%1'").arg(QLatin1String(o.oreEch)) : QStringLiteral("NULL")));
}

// The month switches of a configuration table's row of the month (the row made
// from the unit's May 2024 one when the month has none).
inline void SetMonthRow(stravon::DBConnection& conn, const QString& table, int year, int month, const QString& set) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
    auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table + key);
    if (rs->Fields()->Item(Value(int32_t(0)))->Value().toInt32() == 0) {
        const QString source = table.startsWith(QLatin1String("pArh")) ? QStringLiteral("p") + table.mid(4) : table;
        QStringList cols;
        auto probe = conn.Execute(QStringLiteral("SELECT * FROM ") + source + QStringLiteral(" WHERE 1=0"));
        for (int i = 0; i < probe->Fields()->Count(); ++i) cols << probe->Fields()->Item(Value(int32_t(i)))->Name();
        QStringList sel = cols;
        for (int i = 0; i < cols.size(); ++i) {
            if (cols[i].compare(QLatin1String("Anul"), Qt::CaseInsensitive) == 0) sel[i] = QString::number(year);
            if (cols[i].compare(QLatin1String("Luna"), Qt::CaseInsensitive) == 0) sel[i] = QString::number(month);
        }
        exec(conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                       .arg(table, cols.join(QLatin1Char(',')), sel.join(QLatin1Char(',')), source));
    }
    if (!set.isEmpty()) exec(conn, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + key);
}

// Writes the production month into the list database.
inline void ProductionMonth(stravon::DBConnection& conn) {
    const QString may = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    exec(conn, QStringLiteral("DELETE FROM pRealizat") + may);
    exec(conn, QStringLiteral("DELETE FROM pProduse") + may);
    exec(conn, QStringLiteral("DELETE FROM pEProduse") + may);
    exec(conn, QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES "
                              "(1, 2024, 5, 'M1', 'Camasa'), (1, 2024, 5, 'M2', 'Pantalon')"));
    exec(conn, QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, CentCost) VALUES "
                              "(1, 2024, 5, 'M1', 1, 'Taiere', 'C1'), (1, 2024, 5, 'M1', 2, 'Coasere', 'C2'), "
                              "(1, 2024, 5, 'M2', 1, 'Calcat', 'C1'), (1, 2024, 5, 'M2', 12, 'Calcat fin', 'C2')"));
    for (const Output& o : MayOutput()) InsertOutput(conn, QStringLiteral("pRealizat"), 2024, 5, o);
    // Rates of two cost centres, T3 without output; T9 of a line has no rate row.
    exec(conn, QStringLiteral("DELETE FROM pTarife") + may);
    exec(conn, QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif, CentCost, Cont) "
                              "VALUES (1, 2024, 5, 'T1', 'Ora normala', 2, 'C1', '641'), (1, 2024, 5, 'T2', "
                              "'Ora noapte ', 3.5, 'C2', '642'), (1, 2024, 5, 'T3', 'Fara realizari', 1.25, 'C2', "
                              "'643')"));
    exec(conn, QStringLiteral("UPDATE pExtensii SET Sch=1, Ech=2") + may + QStringLiteral(" AND Marca=1"));
    // Achievement of the month: Popescu and Ionescu are paid by output, Georgescu not.
    exec(conn, QStringLiteral("UPDATE pExtensii SET CuReal=0, ProcReal=0") + may);
    exec(conn, QStringLiteral("UPDATE pExtensii SET CuReal=1, ProcReal=103.25") + may + QStringLiteral(" AND Marca=1"));
    exec(conn, QStringLiteral("UPDATE pExtensii SET CuReal=1, ProcReal=95.5") + may + QStringLiteral(" AND Marca=2"));
    exec(conn, QStringLiteral("UPDATE pExtensii SET CuReal=0, ProcReal=80") + may + QStringLiteral(" AND Marca=12"));

    const QString april = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4");
    exec(conn, QStringLiteral("DELETE FROM pArhRealizat") + april);
    exec(conn, QStringLiteral("DELETE FROM pArhProduse") + april);
    exec(conn, QStringLiteral("INSERT INTO pArhProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza) VALUES "
                              "(1, 2024, 4, 'M1', 1, 'Taiere arh')"));
    InsertOutput(conn, QStringLiteral("pArhRealizat"), 2024, 4,
                 {1, "M1", 1, "2024-04-10", 8, 0, 9, 30, "1.30", 4, "0.4", "5", "01:30"}, 501);

    // Equivalent time without seconds, no foreign-currency salary, new lei.
    SetMonthRow(conn, QStringLiteral("pCfgExt"), 2024, 5, QStringLiteral("MkTEch=0, CuSalVal=0"));
    SetMonthRow(conn, QStringLiteral("pCfgLuna"), 2024, 5, QStringLiteral("InRON=1"));
}

// The control made directly on the list database with the production month,
// initialised as the client-list window initialises it.
class ProductionTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        conn = lists::liststesting::CreateListDatabase();
        ProductionMonth(*conn);
        ws = std::make_unique<TestWorkspace>(conn);
        corvalt::plugins::listcore::Library().clear();
        quillar929::Month().clear();
        part = std::make_unique<quillar929::ListPart>(nullptr);
        part->setAttribute(Qt::WA_DontShowOnScreen);
    }
    void TearDown() override {
        part.reset();
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        corvalt::plugins::listcore::Library().clear();
        quillar929::Month().clear();
        ws.reset();
        conn.reset();
        HostTest::TearDown();
    }
    bool init(int16_t year = 2024, int16_t month = 5, bool archived = false) {
        corvalt::host::IWrkSpace* w = ws.get();
        corvalt::host::ZorvexWorkSpace* z = nullptr;
        Value unit(int32_t(1));
        corvalt::host::IHostVars* h = &vars;
        return part->Init(w, z, unit, archived, year, month, h);
    }
    // The list named `name`, chosen as a click chooses it.
    void choose(const QString& name) {
        const auto items = part->ls_TipLista->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        part->ls_TipLista->setCurrentItem(items[0]);
    }
    void period(const char* first, const char* last) {
        part->TxDt_Interval[0]->setCDateYMD(QLatin1String(first));
        part->TxDt_Interval[1]->setCDateYMD(QLatin1String(last));
    }
    // Prints the list and keeps what the preview showed.
    Shown print(const QString& name, bool withPdf = false) {
        choose(name);
        return Capture([this] { part->SelLsPart(); }, withPdf);
    }
    // The month's switches set (MkTEch only when `mkTEch` >= 0), the control
    // initialised again, one day's list printed.
    Shown printWithSwitches(const QString& list, int mkTEch, int cuSalVal, int inRon, const char* day) {
        SetMonthRow(*conn, QStringLiteral("pCfgExt"), 2024, 5,
                    (mkTEch >= 0 ? QStringLiteral("MkTEch=%1, ").arg(mkTEch) : QString()) +
                        QStringLiteral("CuSalVal=%1").arg(cuSalVal));
        SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 5, QStringLiteral("InRON=%1").arg(inRon));
        if (!init()) return {};
        period(day, day);
        return print(list);
    }
    bool logged(const QString& level, const QString& text) const {
        for (const auto& e : ws->log())
            if (e.level == level && e.message.contains(text)) return true;
        return false;
    }

    std::shared_ptr<stravon::DBConnection> conn;
    std::unique_ptr<TestWorkspace> ws;
    MapHostVars vars;
    QTemporaryDir dir;
    std::unique_ptr<quillar929::ListPart> part;
    corvalt::codes::testing::ProgramBoxes boxes;
};

// The cells of row r of a cell dump, "C<col>=<text>" joined by blanks.
inline QString RowCells(const QString& dump, int r) {
    QStringList out;
    const QRegularExpression cell(QStringLiteral("^R%1 C(\\d+) \\S+ \\S \\S \\|(.*)\\|$").arg(r));
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        const auto m = cell.match(line);
        if (m.hasMatch()) out << QStringLiteral("C%1=%2").arg(m.captured(1), m.captured(2));
    }
    return out.join(QLatin1Char(' '));
}

// The list names of this edition's lists.
inline QString DetZilMod() { return QStringLiteral("la angajati - detaliat pe zile si modele"); }
inline QString DetModFz() { return QStringLiteral("la angajati - detaliat pe modele si faze"); }
inline QString TotModFz() { return QStringLiteral("la angajati - cu total pe modele si faze"); }
inline QString CentModFz() { return QStringLiteral("la angajati - centralizat pe modele si faze"); }
inline QString OmOre() { return QStringLiteral("om-ore"); }
inline QString PeSchimb() { return QStringLiteral("pe schimb"); }
inline QString PeSchimbCent() { return QStringLiteral("pe schimb - centralizat"); }
inline QString ProcReal() { return QStringLiteral("angajati - procent realizare"); }
inline QString Tarife() { return QStringLiteral("tarife"); }
inline QString TarDetZile() { return QStringLiteral("la angajati - tarife detaliat pe zile"); }
inline QString TarTot() { return QStringLiteral("la angajati - tarife cu total"); }
inline QString TarCent() { return QStringLiteral("la angajati - tarife centralizat"); }

}  // namespace corvalt::plugins::productiontest
