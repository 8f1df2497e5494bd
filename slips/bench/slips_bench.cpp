// The pay slips of 10,000 employees on the engine that CORVALT_TEST_ENGINE names
// (SQLite by default; "postgres" with CORVALT_TEST_PG set): the slip procedure, the
// slip-lines query, the measuring on the line views, the side-by-side pagination,
// and a page drawn into the preview picture and into a PDF file, the first and
// the last page beside each other (a page is drawn from its own first slip, so the
// last costs what the first does), and every page drawn into the preview and into
// one PDF file. BM_SlipLinesUnitMonth fills and reads the slip lines of a real unit's
// month of as many employees (January 2027, every rule on), computed by the payroll
// run; its label is the digest of the lines it filled. A smoke run (BenchmarkRun.h)
// has 100 employees.
//
// Before them, on a month of 50 employees: a whole preview as the window opens it
// (the procedure, the slip-lines query, the measuring, the pagination and the first
// page drawn); then the same preview of 50 employees the clerk chose by number in
// the month of 10,000 (the window's filter). The month is filled as an import
// fills it, its statistics gathered again after the load. After them, the all-employees slip grid of the month (modPersFlut:
// every employee's slip cut into cells and copied into the grid, up to its preview).
// Each case names its month's size in the counter "employees".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBStatistics.h"
#include "data/RoutineRegistry.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "payrun/testing/UnitMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "slips/FlutLayout.h"
#include "slips/SlipGlobals.h"
#include "slips/modPersFlut.h"

namespace corvalt::slips {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);
constexpr int kPreviewEmployees = 50;
constexpr int32_t kInstance = 91;

struct Setup {
    // `unitMonth`: a real unit's month of `employees` computed by the payroll run
    // (payrun/testing/UnitMonth.h), its configuration the program's load; else the
    // fixture's May 2024 with its slips' amounts written by hand.
    explicit Setup(int employees, bool unitMonth = false) : employees(employees), unitMonth(unitMonth) {
        if (unitMonth) {
            payrun::testing::OpenComputedUnitMonth({employees, 1});
            AccesLM = true;
            slipsOf();
            return;
        }
        DBConn = corvalt::fixture::CreateFixtureDatabase();
        CCod_Unit = 1;
        GCf_A_s = 2024;
        GCf_L_s = 5;
        InArh = false;
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_AccLimVIP = 0;
        CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
        const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                              .arg(99 + employees);
        DBConn->Execute(n + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) SELECT 1, i FROM n"));
        DBConn->Execute(n + QStringLiteral(
                                "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, SalBaza, "
                                "SalEfLuc, OreEfLuc, Brut, Baza_CiCAS, CiCAS, Baza_CiAsS, CiAsS, VenitBC, Impozit, "
                                "VenitNet, RestPlata) SELECT 1, 2024, 5, i, 1 + i % 2, 'Angajat ' || i, 3700 + i % 100, "
                                "3700, 168, 3900, 3900, 975, 3900, 390, 2535, 254, 2281, 2281 FROM n"));
        DBConn->Execute(n + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, Sum_Sp0, Pr_Sp0) "
                                           "SELECT 1, 2024, 5, i, CASE WHEN i % 3 = 0 THEN 200 ELSE 0 END, 5 FROM n"));
        stravon::RefreshStatistics(*DBConn, {QStringLiteral("pPerson"), QStringLiteral("pCorvalt"), QStringLiteral("pExtensii")},
                                   true);
        slipsOf();
    }
    // The slips' own connection and layout over the month open, its lines filled,
    // measured and paginated.
    void slipsOf() {
        slips::InstanceNumberSource = [] { return kInstance; };
        slips::DBConnFlut = stravon::DBConnection::create();
        slips::DBConnFlut->OpenConnection(DBConn->ConnectionString());
        layout.WhereClause = QStringLiteral(" Cod_Unit = 1 ");
        layout.orderBy = QStringLiteral(" ORDER BY Cod_LocM, Cod_Func, Nume_Pren, Marca, nrOrdine ");
        layout.NrColPerPage = 3;
        layout.LiniiGoale = 4;
        layout.mPP().setLFont(QFont(QStringLiteral("Liberation Mono"), 6));
        layout.mPP().setRatio(0.3);
        layout.GetFlutLines();
        box.ResizeTo(QSize(10, 10));
        layout.GetCoordonates(&box);
        layout.DoPaginationCol();
    }
    ~Setup() {
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
        DBConn.reset();
    }
    const int employees;
    const bool unitMonth;
    slips::Fluturasi layout;
    slips::PreviewBox box;
    QTemporaryDir pdf;
};

// Made on first use, for the month of the size asked; released in main while the
// application still stands.
std::unique_ptr<Setup> gSetup;

Setup& setup(int employees = kEmployees) {
    if (!gSetup || gSetup->employees != employees || gSetup->unitMonth) {
        gSetup.reset();
        gSetup = std::make_unique<Setup>(employees);
    }
    return *gSetup;
}

// The lines filled and read, measured, paginated, and the first page drawn.
void previewFirstPage(Setup& s) {
        s.layout.GetFlutLines();
        s.layout.GetCoordonates(&s.box);
        s.layout.DoPaginationCol();
        s.box.Clear();
        s.layout.TiparesteOPaginaCol(1, slips::SlipTarget::Box(&s.box));
}

// The preview of a small month as the window opens it: the lines filled and read,
// measured, paginated, and the first page drawn.
void BM_Preview50(benchmark::State& state) {
    Setup& s = setup(kPreviewEmployees);
    for (auto _ : state) previewFirstPage(s);
    state.counters["employees"] = s.employees;
    state.counters["pages"] = s.layout.GetPageNumbers();
}
BENCHMARK(BM_Preview50)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(5));

// The same preview's measuring alone: the statements over the line views.
void BM_Measuring50(benchmark::State& state) {
    Setup& s = setup(kPreviewEmployees);
    for (auto _ : state) s.layout.GetCoordonates(&s.box);
    state.counters["employees"] = s.employees;
}
BENCHMARK(BM_Measuring50)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(5));

// 50 employees chosen by number, spread over the month of 10,000, previewed as the
// window opens them: the filter goes to the lines query (and the procedure), the
// rest as above. The month's own preview is put back afterwards for the cases below.
void BM_Preview50Of10000(benchmark::State& state) {
    Setup& s = setup();
    slips::SlipFilter chosen;
    const int step = std::max(1, s.employees / kPreviewEmployees);
    for (int i = 0; i < kPreviewEmployees && i * step < s.employees; ++i) chosen.marca.push_back(100 + i * step);
    s.layout.Filter = chosen;
    s.layout.ExtraWhere = chosen.Text();
    for (auto _ : state) previewFirstPage(s);
    state.counters["employees"] = s.employees;
    state.counters["chosen"] = double(chosen.marca.size());
    state.counters["pages"] = s.layout.GetPageNumbers();
    if (s.layout.GetPageNumbers() < 1) state.SkipWithError("no page for the chosen employees");
    s.layout.Filter = slips::SlipFilter();
    s.layout.ExtraWhere.clear();
    s.layout.GetFlutLines();
    s.layout.GetCoordonates(&s.box);
    s.layout.DoPaginationCol();
}
BENCHMARK(BM_Preview50Of10000)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(5));

void BM_Procedure(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        stravon::RoutineArgs args{corvalt::Value(int32_t(1)), corvalt::Value(int32_t(2024)),
                                  corvalt::Value(int32_t(5)), corvalt::Value(kInstance), corvalt::Value(int32_t(0))};
        stravon::CallProcedure(slips::DBConnFlut, QStringLiteral("sp_GetFlutLines"), args);
    }
    state.counters["employees"] = s.employees;
}
BENCHMARK(BM_Procedure)->Unit(benchmark::kMillisecond);

void BM_SlipLinesQuery(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        auto rs = slips::DBConnFlut->Execute(QStringLiteral("SELECT * FROM TGetFlutLines%1 CORV WHERE Cod_Unit=1 ").arg(kInstance) +
                                             s.layout.orderBy);
        rs->MoveLast();
        benchmark::DoNotOptimize(rs->RecCount());
    }
}
BENCHMARK(BM_SlipLinesQuery)->Unit(benchmark::kMillisecond);

void BM_Measuring(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) s.layout.GetCoordonates(&s.box);
    state.counters["width"] = s.layout.SlipWidth();
}
BENCHMARK(BM_Measuring)->Unit(benchmark::kMillisecond);

void BM_Pagination(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) s.layout.DoPaginationCol();
    state.counters["pages"] = s.layout.GetPageNumbers();
}
BENCHMARK(BM_Pagination)->Unit(benchmark::kMillisecond);

// Argument 0: the first page; 1: the last.
void BM_PreviewPage(benchmark::State& state) {
    Setup& s = setup();
    const int16_t page = state.range(0) == 0 ? 1 : int16_t(s.layout.GetPageNumbers());
    for (auto _ : state) {
        s.box.Clear();
        s.layout.TiparesteOPaginaCol(page, slips::SlipTarget::Box(&s.box));
    }
}
BENCHMARK(BM_PreviewPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PdfPage(benchmark::State& state) {
    Setup& s = setup();
    const int16_t page = state.range(0) == 0 ? 1 : int16_t(s.layout.GetPageNumbers());
    const QString path = s.pdf.filePath(QStringLiteral("page.pdf"));
    for (auto _ : state)
        corvalt::print::writePdf(path, [&](QPagedPaintDevice& d) { return s.layout.PrintPages(d, page, page); });
}
BENCHMARK(BM_PdfPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PreviewAllPages(benchmark::State& state) {
    Setup& s = setup();
    const int32_t pages = s.layout.GetPageNumbers();
    for (auto _ : state)
        for (int32_t p = 1; p <= pages; ++p) s.layout.TiparesteOPaginaCol(int16_t(p), slips::SlipTarget::Box(&s.box));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PreviewAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PdfAllPages(benchmark::State& state) {
    Setup& s = setup();
    const int32_t pages = s.layout.GetPageNumbers();
    const QString path = s.pdf.filePath(QStringLiteral("pages.pdf"));
    for (auto _ : state) s.layout.WritePdf(path);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PdfAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The all-employees slip grid of the month, up to its preview (closed at once).
void BM_AllEmployeesGrid(benchmark::State& state) {
    Setup& s = setup();
    QWidget window;
    auto* l = new QVBoxLayout(&window);
    auto* img = new QLabel(&window);
    img->setObjectName(QStringLiteral("img"));
    l->addWidget(img);
    int rows = 0;
    for (auto _ : state) {
        auto* grid = new corvalt::print::TabulorGrid(&window);
        l->addWidget(grid);
        QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                         [](corvalt::print::PreviewDialog* p) { QTimer::singleShot(0, p, [p] { p->reject(); }); });
        modPersFlut::TiparesteFluturasi(grid);
        rows = grid->GetRowCount();
        delete grid;
    }
    state.counters["employees"] = s.employees;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllEmployeesGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

// The digest of every slip line the last fill left, every column in the lines
// query's order, to hold a change of the procedure to the same lines (same rows,
// order and texts). With CORVALT_SLIP_LINES_DUMP naming a file, the lines are
// written there too, one a line, the columns separated by tabs, to compare them.
QString linesDigest(Setup& s) {
    auto rs = slips::DBConnFlut->Execute(
        QStringLiteral("SELECT * FROM TGetFlutLines%1 CORV WHERE Cod_Unit=%2 ").arg(kInstance).arg(CCod_Unit) +
        s.layout.orderBy);
    QFile dump(qEnvironmentVariable("CORVALT_SLIP_LINES_DUMP"));
    const bool dumping = !dump.fileName().isEmpty() && dump.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        QStringList row;
        for (const auto& f : *rs->Fields()) row << (f->Value().isNull() ? QStringLiteral("<null>") : f->Value().toText());
        const QByteArray line = row.join(QLatin1Char('\t')).toUtf8() + '\n';
        hash.addData(line);
        if (dumping) dump.write(line);
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// The slip lines of a real unit's month of as many employees (January 2027, every rule
// on), computed by the payroll run: the slip procedure and the slip-lines query read to
// its end, as the window's preview fills and reads them.
void BM_SlipLinesUnitMonth(benchmark::State& state) {
    gSetup.reset();
    gSetup = std::make_unique<Setup>(kEmployees + 3, true);
    Setup& s = *gSetup;
    int64_t lines = 0;
    double procedureMs = 0, queryMs = 0;
    for (auto _ : state) {
        QElapsedTimer took;
        took.start();
        stravon::RoutineArgs args{corvalt::Value(int32_t(CCod_Unit)), corvalt::Value(int32_t(GCf_A_s)),
                                  corvalt::Value(int32_t(GCf_L_s)), corvalt::Value(kInstance), corvalt::Value(int32_t(0))};
        stravon::CallProcedure(slips::DBConnFlut, QStringLiteral("sp_GetFlutLines"), args);
        procedureMs += double(took.nsecsElapsed()) / 1e6;
        took.restart();
        auto rs = slips::DBConnFlut->Execute(
            QStringLiteral("SELECT * FROM TGetFlutLines%1 CORV WHERE Cod_Unit=%2 ").arg(kInstance).arg(CCod_Unit) +
            s.layout.orderBy);
        rs->MoveLast();
        lines = rs->RecCount();
        queryMs += double(took.nsecsElapsed()) / 1e6;
    }
    state.counters["employees"] = s.employees;
    state.counters["lines"] = double(lines);
    state.SetLabel(QStringLiteral("lines %1").arg(linesDigest(s)).toStdString());
    // Each iteration's procedure and query.
    state.counters["procedure_ms"] = benchmark::Counter(procedureMs, benchmark::Counter::kAvgIterations);
    state.counters["query_ms"] = benchmark::Counter(queryMs, benchmark::Counter::kAvgIterations);
    if (lines < s.employees) state.SkipWithError("fewer slip lines than employees");
    gSetup.reset();
}
BENCHMARK(BM_SlipLinesUnitMonth)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3));

}  // namespace

}  // namespace corvalt::slips

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int status = corvalt::bench::Main(argc, argv);
    corvalt::slips::gSetup.reset();
    return status;
}
