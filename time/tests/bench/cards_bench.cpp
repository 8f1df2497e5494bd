// The electronic timekeeping over a large month, on the engine the run chooses
// (CORVALT_TEST_ENGINE): the import of one card-reader file of 100 000 records
// (2 000 cards, an entry and an exit on each of 25 days of May 2024), then the
// processing of the 2 000 summary rows those cards belong to. A smoke run
// (BenchmarkRun.h) has 20 cards: 1 000 records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/cards/frmC_PontEl.h"

namespace corvalt::time {

namespace {

const int kRows = corvalt::bench::Size(2000, 20);
constexpr int kDays = 25;
const int kRecords = kRows * kDays * 2;
constexpr int kFirst = 1000;  // above the fixture's own employees; four digits, as the cards below take them

// The window with its boxes answered Yes (No to the processing offer) and its file given.
class BenchWindow : public timecards::frmC_PontEl {
public:
    QString path;
    bool failed = false;

protected:
    bool canWrite() const override { return true; }
    int16_t box(const QString& msg, const QString&, int32_t, const QString&) override {
        if (msg.startsWith(QLatin1String("Eroare")) || msg.startsWith(QLatin1String("Structura")) ||
            msg.startsWith(QLatin1String("Lungime")))
            failed = true;
        return msg.startsWith(QLatin1String("Doriti procesarea")) ? 7 : 6;
    }
    bool chooseFile(QString& p, QString& title) override {
        p = path;
        title = QFileInfo(path).fileName();
        return true;
    }
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString card(int i) {
    return QStringLiteral("%1").arg(kFirst + i, 14, 10, QLatin1Char('0'));
}

BenchWindow* prepare() {
    static BenchWindow* window = nullptr;
    if (window) return window;
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    InArh = false;
    GCf_ModCReal = corvalt::Value(int32_t(255));
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                                .arg(kFirst)
                                .arg(kFirst + kRows - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, i FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPontElCent (Cod_Unit, Anul, Luna, Marca, CardAcces) SELECT 1, "
                                             "2024, 5, i, '0000000000' || CAST(i AS VARCHAR(14)) FROM n"));
    QByteArray bytes;
    bytes.reserve(kRecords * 42);
    for (int day = 1; day <= kDays; ++day)
        for (int i = 0; i < kRows; ++i)
            for (int move : {1, 0})
                bytes += QStringLiteral("001,%1,%2,2024/05/%3,%4\r\n")
                             .arg(card(i))
                             .arg(move)
                             .arg(day, 2, 10, QLatin1Char('0'))
                             .arg(move ? QStringLiteral("08:00:00") : QStringLiteral("16:30:00"))
                             .toLatin1();
    const QString path = QDir(folder().path()).filePath(QStringLiteral("20240501.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    window = new BenchWindow();
    window->path = path;
    window->Init();
    return window;
}

void BM_ImportCardFile(benchmark::State& state) {
    BenchWindow* w = prepare();
    for (auto _ : state) {
        DBConn->Execute(QStringLiteral("DELETE FROM pPontEl"));
        if (!w->PrelFisPontEl() || w->failed) state.SkipWithError("the import failed");
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_ImportCardFile)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_ProcessSummary(benchmark::State& state) {
    BenchWindow* w = prepare();
    for (auto _ : state) w->ProcesPontEl();
    if (w->failed) state.SkipWithError("the processing failed");
    state.counters["rows"] = kRows;
    state.counters["per_row_ms"] =
        benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProcessSummary)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
