#include "payrun/testing/BenchMonth.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::payrun::testing {

using corvalt::Value;

namespace {

namespace fixture = corvalt::fixture;

// Fixed percentages of the employees, chosen by a spread of the employee number so
// that each feature falls on its own mix of people.
int bucket(int marca, int salt) {
    return int((uint64_t(marca) * 2654435761u + uint64_t(salt) * 40503u) % 100u);
}

// The rows of one table, inserted through one prepared statement: the columns are
// those the table has (the others of the row are its defaults).
class Inserter {
public:
    Inserter(stravon::DBConnection& conn, const QString& table, const QStringList& columns) : table_(table) {
        auto cat = stravon::CatalogueSnapshot::Of(conn);
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) {
            if (!cat->ColumnExists(table, columns[i])) continue;
            used_.push_back(i);
            names_ << columns[i];
            marks << QStringLiteral("?");
        }
        st_ = std::make_unique<stravon::DBStatement>(
            conn.shared_from_this(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(table, names_.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    }
    void add(const std::vector<Value>& values) {
        std::vector<Value> bound;
        bound.reserve(used_.size());
        for (int i : used_) bound.push_back(values[size_t(i)]);
        try {
            st_->Execute(bound);
        } catch (const corvalt::Error& e) {
            qWarning("%s", qPrintable(st_->Text()));
            throw;
        }
    }

private:
    QString table_;
    QStringList names_;
    std::vector<int> used_;
    std::unique_ptr<stravon::DBStatement> st_;
};

Value money(double v) {
    return Value(corvalt::Currency::fromDouble(v));
}

// What the net pay reads of the month: the birth dates (a spread of ages, some young
// enough for the supplementary deduction), the personal deductions of the main
// employments, and the two debt codes of the debts (1 union dues, 2 a loan).
void netRows(stravon::DBConnection& conn, const BenchMonthOptions& o) {
    const QString month = QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                              .arg(fixture::kUnit)
                              .arg(fixture::kYear)
                              .arg(fixture::kMonth);
    stravon::DBStatement born(conn.shared_from_this(),
                              QStringLiteral("UPDATE pPerson SET DataNast=? WHERE Cod_Unit=? AND Marca=?"));
    conn.BeginTrans();
    try {
        for (int m = o.firstMarca; m < o.firstMarca + o.employees; ++m)
            born.Execute({Value(corvalt::Date::fromYmd(1960 + m % 40, 1 + m % 12, 1 + m % 28)),
                          Value(int32_t(fixture::kUnit)), Value(int32_t(m))});
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    conn.Execute(QStringLiteral("UPDATE pCorvalt SET CuDeduceri=1 WHERE ") + month +
                 QStringLiteral(" AND Marca>=%1").arg(o.firstMarca));
    for (const auto& [code, seDed] : {std::pair<int, int>{1, 1}, std::pair<int, int>{2, 0}})
        conn.Execute(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                                    "(%1,%2,%3,%4,'Cod %4',%5)")
                         .arg(fixture::kUnit)
                         .arg(fixture::kYear)
                         .arg(fixture::kMonth)
                         .arg(code)
                         .arg(seDed));
}

// The net pay of the year: the current regime with the tax recomputed (one bracket
// of 10 %), the deductions of 2023 as percentages of the minimum wage, the
// supplementary deduction, and union dues deductible up to 1 %.
void netConfiguration() {
    GCf_ModImp = Value(int16_t(1));
    GCf_curecalculimpozit = Value(int16_t(1));
    GCf_SalMin = Value(corvalt::Currency::fromInt(3700));
    GCf_LimInfDeg = Value(2000.0);
    GCf_LimSupDeg = Value(6000.0);
    GCf_RotDed = Value(0.5);
    GCf_ImpRot = Value(int16_t(0));
    GCf_MajImpoLa1 = Value(int16_t(0));
    ValueMatrix brackets(5, 1);
    const double bracket[5] = {0, 9999999999.0, 0, 10, 0};
    for (int r = 0; r < 5; ++r) brackets(r, 0) = Value(bracket[r]);
    GCf_Impo0 = GCf_Impo1 = brackets;
    ValueMatrix deductions(2, 5);
    const double percents[5] = {20, 25, 30, 35, 45};
    for (int c = 0; c < 5; ++c) {
        deductions(0, c) = Value(int16_t(c));
        deductions(1, c) = Value(corvalt::Currency::fromDouble(percents[c]));
    }
    GCf_Deduceri = deductions;
    GCf_PrDedSupli = corvalt::Currency::fromInt(15);
    GCf_SumaDedSupli = corvalt::Currency::fromInt(100);
    GCf_VarstaDedSupli = corvalt::Currency::fromInt(26);
    GCf_AlteDedLa = Value(int16_t(0));
    GCf_Pr_DedSindi = Value(1.0);
    GCf_Pr_DedAsPro = Value(1.0);
    // Every increment taxed and counted for the deduction.
    for (int i = 0; i < 30; ++i) GCf_Sp(17, i) = GCf_Sp(20, i) = Value(QStringLiteral("1"));
}

}  // namespace

void FillBenchMonth(stravon::DBConnection& conn, const BenchMonthOptions& o) {
    stravon::CatalogueSnapshot::Of(conn)->Refresh();
    const Value unit(int32_t(fixture::kUnit)), year(int16_t(fixture::kYear)), month(int16_t(fixture::kMonth));
    Inserter person(conn, QStringLiteral("pPerson"), {QStringLiteral("Cod_Unit"), QStringLiteral("Marca"),
                                                      QStringLiteral("NumePren"), QStringLiteral("CodBanca")});
    const QStringList corvaltColumns = {
        QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),      QStringLiteral("Luna"),
        QStringLiteral("Marca"),    QStringLiteral("NumePren"),  QStringLiteral("Salar"),
        QStringLiteral("Ore_Zi"),   QStringLiteral("Ore_Normat"), QStringLiteral("OreEfLuc"),
        QStringLiteral("ZileEfLuc"), QStringLiteral("A_Vec"),    QStringLiteral("NrPrsIntr"),
        QStringLiteral("CuTichMasa")};
    Inserter corvalt(conn, QStringLiteral("pCorvalt"), corvaltColumns);
    const QStringList extColumns = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),    QStringLiteral("Luna"),
                                    QStringLiteral("Marca"),    QStringLiteral("SalBz0"),  QStringLiteral("Pr_SalBz1"),
                                    QStringLiteral("SalBz2"),   QStringLiteral("Pr_Sp0"),  QStringLiteral("Pr_Sp1"),
                                    QStringLiteral("Sum_Sp3"),  QStringLiteral("Ore_Sp4"), QStringLiteral("SFL_Sp4"),
                                    QStringLiteral("zConc"),    QStringLiteral("MedZCo1"), QStringLiteral("CoNrTransa"),
                                    QStringLiteral("A_Vec"),    QStringLiteral("NrPrsIntr")};
    Inserter ext(conn, QStringLiteral("pExtensii"), extColumns);
    Inserter leave(conn, QStringLiteral("pConcStat"),
                   {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                    QStringLiteral("CoNrTransa")});
    Inserter sick(conn, QStringLiteral("pFoiBoala"),
                  {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                   QStringLiteral("CodBoala"), QStringLiteral("CodIAS"), QStringLiteral("Se_CCM"),
                   QStringLiteral("Nr_CCM"), QStringLiteral("zBCal"), QStringLiteral("zBu"), QStringLiteral("zBa"),
                   QStringLiteral("PrClcFB"), QStringLiteral("ZBCalTotale")});
    Inserter debt(conn, QStringLiteral("pDatorii"),
                  {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                   QStringLiteral("Cod_Dato"), QStringLiteral("Mod_Calc"), QStringLiteral("Proc_Dato"),
                   QStringLiteral("Rata_Plan")});

    conn.BeginTrans();
    try {
        for (int m = o.firstMarca; m < o.firstMarca + o.employees; ++m) {
            const Value marca{int32_t(m)};
            const QString name = QStringLiteral("Angajat %1").arg(m);
            const bool partTime = bucket(m, 1) < 5;
            const int oreZi = partTime ? 4 : 8;
            const int seniority = m % 35;
            const int dependants = bucket(m, 2) < 30 ? 1 + m % 3 : 0;
            const double salar = 3700 + (m % 40) * 125;
            const int leaveDays = bucket(m, 3) < 15 ? 1 + m % 10 : 0;
            person.add({unit, marca, Value(name), Value(int16_t(1 + m % 7))});
            corvalt.add({unit, year, month, marca, Value(name), money(salar), Value(int16_t(oreZi)), Value(int16_t(8)),
                         Value(double(oreZi * (21 - leaveDays))), Value(int16_t(21 - leaveDays)),
                         Value(int16_t(seniority)), Value(int16_t(dependants)), Value(int16_t(1))});
            ext.add({unit, year, month, marca, money(200), Value(10.0), money(150), Value(10.0), Value(5.0),
                     money(300), Value(double(m % 12)), money(25), Value(int16_t(leaveDays)), money(0),
                     Value(int16_t(1)), Value(int16_t(seniority)), Value(int16_t(dependants))});
            leave.add({unit, year, month, marca, Value(int16_t(1))});
            if (bucket(m, 4) < 10)
                sick.add({unit, year, month, marca, Value(int16_t(0)), Value(QStringLiteral("01")),
                          Value(QStringLiteral("CCM")), Value(QString::number(m)), money(5), money(3), money(2),
                          Value(75.0), money(5)});
            if (bucket(m, 5) < 20) {
                debt.add({unit, year, month, marca, Value(int16_t(1)), Value(int16_t(0)), Value(0.0), money(150)});
                debt.add({unit, year, month, marca, Value(int16_t(2)), Value(int16_t(1)), Value(10.0), money(0)});
            }
        }
        // The fixture's own employees of the month work the same 8-hour norm.
        conn.Execute(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=%1 AND Anul=%2 AND "
                                    "Luna=%3 AND Marca<%4")
                         .arg(fixture::kUnit)
                         .arg(fixture::kYear)
                         .arg(fixture::kMonth)
                         .arg(o.firstMarca));
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    netRows(conn, o);
    // The statistics an office database keeps of its tables, so that the server plans
    // the run's query over the month as it would there: on PostgreSQL those of every
    // table of the program in one ANALYZE, not of the server's own catalogue as well
    // (which a bare ANALYZE reads too, four times the time of the program's tables in a
    // new database); SQLite's ANALYZE reads the program's tables alone.
    if (stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL) {
        auto tables = conn.Execute(QStringLiteral(
            "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ') FROM pg_tables "
            "WHERE schemaname <> 'information_schema' AND schemaname NOT LIKE 'pg\\_%'"));
        conn.Execute(QStringLiteral("ANALYZE ") + tables->Fields()->Item(0)->Value().toText());
        tables->CloseRecordset();
    } else {
        conn.Execute(QStringLiteral("ANALYZE"));
    }
}

void ApplyBenchConfiguration() {
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    GCf_InRon = 1;
    GCf_ZiNorm = 21;
    GCf_NMZL = 21.0f;
    GCf_ZiNormAnt = Value(int16_t(20));
    GCf_Vacant = Value(int32_t(900000));
    GCf_ModCReal = Value(int16_t(0));
    // Base-salary components: 0 and 2 fixed sums, 1 a percentage that joins the base.
    ValueMatrix sbz(7, 30);
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < 7; ++r) sbz(r, i) = Value(0.0);
    for (int i : {0, 1, 2}) sbz(0, i) = Value(1.0);
    sbz(3, 1) = Value(1.0);  // a percentage
    sbz(4, 1) = Value(1.0);  // joins the base of the following ones
    GCf_SBz = sbz;
    // Increments: 0 and 1 percentages, 2 by seniority tranche, 3 a fixed sum, 4 by the hour.
    ValueMatrix sp(22, 30);
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < 22; ++r) sp(r, i) = Value(0.0);
    for (int i : {0, 1, 2, 3, 4}) sp(0, i) = Value(1.0);
    sp(1, 0) = sp(1, 1) = sp(1, 2) = Value(1.0);  // permanent
    sp(6, 0) = sp(6, 1) = sp(6, 2) = Value(1.0);  // percentages
    sp(7, 2) = Value(1.0);                        // by tranche
    sp(4, 4) = Value(1.0);                        // by the hour
    sp(8, 4) = Value(1.0);                        // a sum per hour
    GCf_Sp = sp;
    for (auto& t : GCf_TranseS) t = Value(int16_t(0));
    ValueMatrix seniority(3, 4);
    const double bands[4][3] = {{0, 2, 0}, {3, 9, 5}, {10, 19, 10}, {20, 99, 15}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) seniority(r, c) = Value(bands[c][r]);
    GCf_TranseS[2] = MatrixValue(seniority);
    GCf_SBzRot = GCf_SumRotSBz = GCf_ModRotSBz = Value(int16_t(0));
    GCf_ModKSpor = GCf_ModRotSpor = GCf_BzInvo = GCf_VRSp = Value(int16_t(0));
    GCf_CuTicMasa = 1;
    GCf_RotTicMasa = 0;
    GCf_LimTicMasa = 0;
    GCf_NrTicMasa = 0;
    // The legal switches of the year, as the unit's configuration has them.
    GCf_2023 = 1;
    GCf_CuOreSupli = GCf_CuOreNoapte = Value(int16_t(1));
    GCf_CuPremProc = Value(int16_t(1));
    GCf_CuVechSpor = GCf_NrTConc = Value(int16_t(0));
    netConfiguration();
}

}  // namespace corvalt::payrun::testing
