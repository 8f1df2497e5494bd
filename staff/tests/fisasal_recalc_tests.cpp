// The pay sheet's recalculation of the employee shown, with a stand-in for the
// payroll run's routines: what is stored and shown, the ways out that store
// nothing, the progress display, the sick-leave percentage warning, and a
// recalculation over rows another program changed since the sheet showed them.
#include <gtest/gtest.h>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "platform/widgets/Answering.h"
#include "schema/testing/OtherProgram.h"
#include "staff/tests/FisaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

using corvalt::Value;

void setField(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name, const Value& v) {
    rcs->Fields()->Item(QLatin1String(name))->setValue(v);
}

class FisaSalRecalc : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        staff::FisaSalComputeAvailable() = [] { return true; };
    }
    // The stand-in computes the rest to pay and the advance; `end` says how it ends.
    enum class End { Complete, Incomplete, Stop, Failure };
    void compute(End end) {
        staff::FisaSalComputeHook() = [this, end](const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca) {
            ++calls;
            lastMarca = marca;
            // What the computation writes on its own goes with the month or not at all.
            exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)"));
            setField(rcs, "RestPlata", Value(2500.0));
            setField(rcs, "Disponibil", Value(3000.0));
            if (end == End::Stop) throw corvalt::Error(999, QStringLiteral("kCalcBrut"), QString());
            if (end == End::Failure) throw corvalt::Error(13, QStringLiteral("kCalcBrut"), QStringLiteral("Type mismatch"));
            return end == End::Complete;
        };
    }
    static double column(const QString& c) { return stored(c).toDouble(); }
    // The column from the table of the month that holds it.
    static Value stored(const QString& c) {
        try {
            return scalar(QStringLiteral("SELECT ") + c +
                          QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
        } catch (const corvalt::Error&) {
        }
        return scalar(QStringLiteral("SELECT ") + c +
                      QStringLiteral(" FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
    // The rows the computation wrote on its own.
    static int ownRows() { return count(QStringLiteral("pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")); }
    int calls = 0;
    int32_t lastMarca = 0;
};

TEST_F(FisaSalRecalc, ACompleteComputationIsStoredAndShown) {
    compute(End::Complete);
    open();
    select(QStringLiteral("1"));
    key(Qt::Key_F3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastMarca, 1);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("RestPlata")), 2500);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("Disponibil")), 3000);
    EXPECT_EQ(ownRows(), 1);
    EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2500"));
    EXPECT_EQ(value(QStringLiteral("DBtx_Disponibil")), QStringLiteral("3000"));
    EXPECT_FALSE(sheet->progressOn());
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Calcul efectuat ..."));
}

TEST_F(FisaSalRecalc, AnIncompleteComputationStoresNothingAndKeepsTheValuesRead) {
    for (End end : {End::Incomplete, End::Stop, End::Failure}) {
        SCOPED_TRACE(int(end));
        compute(end);
        if (!sheet) open();
        select(QStringLiteral("1"));
        key(Qt::Key_F3);
        EXPECT_DOUBLE_EQ(column(QStringLiteral("RestPlata")), 2925);
        EXPECT_EQ(ownRows(), 0);
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2925"));
        EXPECT_FALSE(sheet->progressOn());
        EXPECT_EQ(sheet->sheetState(), 0);
    }
}

// The sheet of marca 1 shown; the month lacks its number of working days, so F3 first
// asks whether to compute anyway, and while the clerk reads that question another
// program stores a base salary of 4321 in his month row. The recomputation starts
// from the row as stored: the stand-in sees 4321, and the store keeps it (the stand-in
// works out only the rest to pay and the advance: 2500 and 3000). Today's sheet
// computed from the values it read before the question and wrote the old salary back.
TEST_F(FisaSalRecalc, ARecalculationStartsFromTheRowsAsStoredNotAsShown) {
    double seen = 0;
    compute(End::Complete);
    const auto standIn = staff::FisaSalComputeHook();
    staff::FisaSalComputeHook() = [&seen, standIn](const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca) {
        seen = rcs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toDouble();
        return standIn(rcs, marca);
    };
    open();
    select(QStringLiteral("1"));
    ASSERT_NE(column(QStringLiteral("SalBaza")), 4321.0);
    const int16_t days = GCf_ZiNorm;
    GCf_ZiNorm = 0;
    int asked = 0;
    const auto previous = widgets::SetAnswerer([&asked](const widgets::Question& q) -> std::optional<widgets::Answer> {
        if (!q.text.contains(QLatin1String("Se calculeaza totusi"))) return std::nullopt;
        ++asked;
        schema::fixture::StoreByOtherProgram(
            QStringLiteral("EmployeeRowOther.Stores"), "CORVALT_TEST_STAFF_OTHER_DATABASE",
            DBConn->ConnectionString(), "CORVALT_TEST_STAFF_OTHER_STATEMENT",
            QStringLiteral("UPDATE pCorvalt SET SalBaza=4321 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
        return widgets::Answer{q.agreeButton, QString()};
    });
    key(Qt::Key_F3);
    widgets::SetAnswerer(previous);
    GCf_ZiNorm = days;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(seen, 4321);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("SalBaza")), 4321);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("RestPlata")), 2500);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("Disponibil")), 3000);
}

// The same question, and meanwhile another program deletes his month rows: nothing is
// computed or stored, and the clerk is told the row is missing.
TEST_F(FisaSalRecalc, ARecalculationOverRowsDeletedMeanwhileSaysNothingWasSaved) {
    compute(End::Complete);
    open();
    select(QStringLiteral("1"));
    const int16_t days = GCf_ZiNorm;
    GCf_ZiNorm = 0;
    const auto previous = widgets::SetAnswerer([](const widgets::Question& q) -> std::optional<widgets::Answer> {
        if (!q.text.contains(QLatin1String("Se calculeaza totusi"))) return std::nullopt;
        schema::fixture::StoreByOtherProgram(
            QStringLiteral("EmployeeRowOther.Stores"), "CORVALT_TEST_STAFF_OTHER_DATABASE",
            DBConn->ConnectionString(), "CORVALT_TEST_STAFF_OTHER_STATEMENT",
            QStringLiteral("DELETE FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
        return widgets::Answer{q.agreeButton, QString()};
    });
    host.clear();
    key(Qt::Key_F3);
    widgets::SetAnswerer(previous);
    GCf_ZiNorm = days;
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ownRows(), 0);
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral("Randul lunii 05.2024 al marcii 1 lipseste din pExtensii, nu s-a salvat nimic")})
        << shownBoxes();
    EXPECT_EQ(count(QStringLiteral("pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")), 0);
    EXPECT_FALSE(sheet->progressOn());
}

TEST_F(FisaSalRecalc, WithoutTheRunsRoutinesTheStatusLineSaysSo) {
    staff::FisaSalComputeAvailable() = [] { return false; };
    compute(End::Complete);
    open();
    select(QStringLiteral("1"));
    key(Qt::Key_F3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Recalculul nu este disponibil ..."));
}

// Certificates of marca 1 of type 01: (year, month, series/number, the one it
// continues, percentage).
struct Certificate {
    int year, month;
    const char* nr;
    const char* continues;
    double percent;
};

TEST_F(FisaSalRecalc, DifferentPercentagesInOneEpisodeAreWarnedAndTheRecalculationGoesOn) {
    struct Case {
        const char* what;
        std::vector<Certificate> certificates;
        bool warned;
    };
    const Case cases[] = {
        {"one episode in the open month, different percentages",
         {{2024, 5, "A1", "", 75}, {2024, 5, "A2", "A1", 100}},
         true},
        {"the first in an earlier month of the same year",
         {{2024, 3, "A1", "", 75}, {2024, 5, "A2", "A1", 100}},
         true},
        {"the same month of an earlier year",
         {{2023, 5, "A1", "", 75}, {2024, 5, "A2", "A1", 100}},
         true},
        {"equal percentages", {{2024, 5, "A1", "", 75}, {2024, 5, "A2", "A1", 75}}, false},
        {"two unrelated certificates", {{2024, 5, "A1", "", 75}, {2024, 5, "A2", "", 100}}, false},
    };
    compute(End::Complete);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        for (const Certificate& f : c.certificates)
            exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodIAS, Se_CCM, Nr_CCM, Se_CCMi, "
                                "Nr_CCMi, PrClcFB) VALUES (1, %1, %2, 1, '01', 'S', '%3', %4, %5, %6)")
                     .arg(f.year)
                     .arg(f.month)
                     .arg(QLatin1String(f.nr))
                     .arg(*f.continues ? QStringLiteral("'S'") : QStringLiteral("NULL"))
                     .arg(*f.continues ? QStringLiteral("'%1'").arg(QLatin1String(f.continues)) : QStringLiteral("NULL"))
                     .arg(f.percent));
        select(QStringLiteral("1"));
        host.boxes.clear();
        calls = 0;
        key(Qt::Key_F3);
        const QString warning =
            QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera procentul!");
        EXPECT_EQ(boxTexts().count(warning), c.warned ? 1 : 0) << shownBoxes();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(sheet->progressOn());
    }
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
