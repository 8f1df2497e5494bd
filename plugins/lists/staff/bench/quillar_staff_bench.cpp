// The four-row staff establishment list of each edition over the benchmark month
// of 10,000 employees, on the engine that CORVALT_TEST_ENGINE names: from the
// query to the laid-out pages of the preview, with every detail level on. A smoke
// run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTimer>

#include <map>

#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"
#include "pay/run/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListOutput.h"
#include "plugins/lists/staff/StaffListPart.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace {

using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

// The host values of the benchmark month.
class BenchHostVars : public corvalt::host::IHostVars {
public:
    std::map<QString, Value> values;
    Value GetValue(const QString& name) override {
        const auto it = values.find(name);
        return it == values.end() ? Value() : it->second;
    }
    void Remove(const QString&) override {}
    void Reset() override {}
    void SetValue(const QString&, const Value&) override {}
    Value GetHostVars() override { return Value(); }
    bool ExistHostVar(const QString&) override { return false; }
};

ValueMatrix codes(int n, const char* prefix) {
    ValueMatrix m(2, n);
    for (int i = 0; i < n; ++i) {
        m(0, i) = Value(int32_t(i));
        m(1, i) = Value(QString::fromLatin1(prefix) + QString::number(i));
    }
    return m;
}

// Prints the four-row list of the edition with every level on; counts the pages
// and rows of the first preview.
void RunList(benchmark::State& state, quillarstaff::EditionKind kind) {
    auto conn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestWorkspace ws(conn);
    BenchHostVars vars;
    vars.values[QStringLiteral("GCfgSBzMat")] = MatrixValue(GCf_SBz);
    vars.values[QStringLiteral("GCfgSpMat")] = MatrixValue(GCf_Sp);
    vars.values[QStringLiteral("GCf_ReteaMat")] = MatrixValue(codes(5, "Retea "));
    vars.values[QStringLiteral("GCf_TipAngaMat")] = MatrixValue(codes(3, "tip "));
    vars.values[QStringLiteral("GCf_TipContrMat")] = MatrixValue(codes(3, "contract "));
    corvalt::listcore::Library().clear();
    quillarstaff::ListPart part(nullptr, kind);
    corvalt::host::IWrkSpace* w = &ws;
    corvalt::host::ZorvexWorkSpace* z = nullptr;
    Value unit(CCod_Unit);
    bool archived = false;
    int16_t year = GCf_A_s;
    int16_t month = GCf_L_s;
    corvalt::host::IHostVars* h = &vars;
    if (!part.Init(w, z, unit, archived, year, month, h)) {
        state.SkipWithError("Init refused the benchmark month");
        return;
    }
    part.ls_TipLista->setCurrentRow(2);
    for (QCheckBox* level : part.x_Niv) level->setChecked(true);
    int pages = 0;
    int previews = 0;
    int rows = 0;
    namespace wt = corvalt::widgets::testing;
    wt::WindowWatch watch(
        [] { return qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
            auto* p = static_cast<corvalt::print::PreviewDialog*>(dialog);
            if (previews++ == 0) pages = p->pageCount();
            if (previews == 1)
                if (auto* form = corvalt::listcore::frmC_Tabulor::Current()) rows = form->xSgr_Lst1()->GetRowCount();
            QTimer::singleShot(0, p, [p] { p->reject(); });
        },
        wt::WindowWatch::Each);
    for (auto _ : state) {
        previews = 0;
        part.SelLsPart();
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
}

void BM_StatFunctii4rdFirstEdition(benchmark::State& state) {
    RunList(state, quillarstaff::EditionKind::First);
}
BENCHMARK(BM_StatFunctii4rdFirstEdition)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StatFunctii4rdSecondEdition(benchmark::State& state) {
    RunList(state, quillarstaff::EditionKind::Second);
}
BENCHMARK(BM_StatFunctii4rdSecondEdition)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
