// Building the model 252 grid slips of 1,000 employees, from the statement to the
// last slip in the sheet (the preview it opens at the end is closed at once), on the
// engine that CORVALT_TEST_ENGINE names (SQLite by default). A smoke run
// (BenchmarkRun.h) has 20 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "slips/frmC_Flut.h"

namespace corvalt::slips {

namespace {

// Employees the setup adds, numbered from 100: 100 to 1099 in a full run, 100 to 119 in a smoke
// run.
const int kEmployees = corvalt::bench::Size(1000, 20);

// The payroll list window's controls that the slips read.
class ListWindow : public QWidget {
public:
    ListWindow() {
        setObjectName(QStringLiteral("frmC_CfgLst1"));
        auto* l = new QVBoxLayout(this);
        auto combo = [&](const QString& name, const QString& items, int id) {
            auto* c = new fernholt::DBComboBox(this);
            c->setObjectName(name);
            c->setListItems(items);
            // A negative id leaves the combo box with a list but no id set, as for DBcb_TipAnga
            // and DBcb_TipContr.
            if (id >= 0) c->setID(corvalt::Value(int32_t(id)));
            l->addWidget(c);
        };
        combo(QStringLiteral("DBcb_Font"), QStringLiteral("0-Liberation Sans Narrow"), 0);
        combo(QStringLiteral("DBcb_DimFont"), QStringLiteral("0-8.25"), 0);
        combo(QStringLiteral("DBcb_Spat"), QStringLiteral("0-1.0"), 0);
        combo(QStringLiteral("DBcb_TipAnga"), QStringLiteral("1-Unu"), -1);
        combo(QStringLiteral("DBcb_TipContr"), QStringLiteral("1-Unu"), -1);
        for (const char* b : {"DBtx_Acti", "DBtx_CoSF", "DBtx_LocM", "DBtx_Marca", "DBtx_Maistru"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(b));
            l->addWidget(e);
        }
        for (int i = 0; i <= 10; ++i) {
            auto* o = new QRadioButton(this);
            o->setObjectName(WindowControls::ElementName(QStringLiteral("x_Ord"), i));
            // Radio buttons with the same parent exclude one another by default; without this,
            // checking one would clear the others.
            o->setAutoExclusive(false);
        }
        QStringList ticks{QStringLiteral("ck_FiltMarca"), QStringLiteral("ck_FiltMaistru")};
        for (int i = 0; i <= 3; ++i) ticks << WindowControls::ElementName(QStringLiteral("ck_Filt"), i);
        for (const QString& t : ticks) (new QCheckBox(this))->setObjectName(t);
        (new QLabel(this))->setObjectName(QStringLiteral("img"));
    }
};

// The database, session globals and windows the benchmark needs. The members are built before the
// constructor's body runs, so the host already exists when the body fills the database and writes
// the picture.
struct Setup {
    Setup() {
        DBConn = corvalt::fixture::CreateFixtureDatabase();
        CCod_Unit = 1;
        // This year and month must match the Anul and Luna of the rows inserted below.
        GCf_A_s = 2024;
        GCf_L_s = 5;
        InArh = false;
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_AccLimVIP = 0;
        CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
        const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                              .arg(99 + kEmployees);
        DBConn->Execute(n + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) SELECT 1, i FROM n"));
        // The amounts agree: 3900 less 975, 390 and 254 leaves 2281. Cod_LocM alternates with the
        // number, so employee 100 gets 1 and 101 gets 2.
        DBConn->Execute(n + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, Salar, "
                                           "SalEfLuc, CastigBrut, CiCAS, CiAsS, Impozit, RestPlata) SELECT 1, 2024, 5, i, "
                                           "1 + i % 2, 'Angajat ' || i, 3700, 3700, 3900, 975, 390, 254, 2281 FROM n"));
        // Every third employee gets an amount, so the slips differ: 102 has 200, while 100 and 101
        // have 0.
        DBConn->Execute(n + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, lei_Sp0) "
                                           "SELECT 1, 2024, 5, i, CASE WHEN i % 3 = 0 THEN 200 ELSE 0 END FROM n"));
        for (int slot = 0; slot < 30; ++slot) GCf_Sp(0, slot) = corvalt::Value(int32_t(slot == 0 ? 1 : 0));
        GCf_Sp(2, 0) = corvalt::Value(QStringLiteral("Spor vechime"));
        // The header picture, in the host's folder: a temporary one.
        QDir(folder.path()).mkpath(QStringLiteral("Antet"));
        QImage img(400, 120, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        // Saving does not create folders, so Antet has to be made first.
        img.save(folder.filePath(QStringLiteral("Antet/Antet_fluturas.bmp")), "BMP");
    }
    QTemporaryDir folder;
    // The lambda runs at once and reads the folder's path, so `folder` must stay declared above
    // `host`. Destruction goes the other way, and the folder is removed last.
    corvalt::host::ZorvexHost host{[this] {
        corvalt::host::HostOptions options;
        options.hostFolder = folder.path();
        options.settingsFile = folder.filePath(QStringLiteral("corvalt-host.ini"));
        return options;
    }()};
    ListWindow list;
};

std::unique_ptr<Setup> gSetup;

// The setup is made here on first use because its widgets need the QApplication that main creates.
// It stands before the loop and is not timed; creating and destroying the window are.
void BM_Model252Build(benchmark::State& state) {
    if (!gSetup) gSetup = std::make_unique<Setup>();
    int rows = 0;
    for (auto _ : state) {
        auto w = std::make_unique<slips::frmC_Flut>();
        // Connected before Init, which leads to the preview. The zero timer puts the reject off
        // until control is back in an event loop, and with the dialog as its context it is dropped
        // if the dialog goes first.
        QObject::connect(w->Tabulor1(), &corvalt::print::TabulorGrid::previewOpened, w.get(),
                         [](corvalt::print::PreviewDialog* p) { QTimer::singleShot(0, p, [p] { p->reject(); }); });
        if (!w->Init(&gSetup->list, 252, 0, 0, 0)) state.SkipWithError("the build was refused");
        rows = w->Tabulor1()->GetRowCount();
    }
    // Three more than the setup adds: 1003 in a full run, 23 in a smoke run.
    state.counters["employees"] = kEmployees + 3;
    state.counters["rows"] = rows;
}
// One iteration is fixed, since the library would otherwise choose the number of builds itself.
BENCHMARK(BM_Model252Build)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::slips

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform as it is constructed. A platform
    // already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int status = corvalt::bench::Main(argc, argv);
    // The setup holds widgets, which must go while the QApplication still exists; left to static
    // destruction, they would outlive it. The connection is released after them.
    corvalt::slips::gSetup.reset();
    corvalt::shell::DBConn.reset();
    return status;
}
