// What the hospital list tests share: the hospital's month on the list database
// (golden/DERIVATION.md gives every row), the host values of its configuration,
// a host that answers named values from a table, the control made directly and
// initialised as the client-list window does, and the capture of a printed list
// from whichever list library opened the preview.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/hospital/ListPart.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::plugins::hospitaltest {

using corvalt::Value;

inline void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

// One increment or base-salary component of the month's configuration.
struct Slot {
    int slot;
    const char* name;
    bool percent;
};

// A component table in the host's shape (property, slot): base-salary components
// have the name in property 2 and the percentage flag in 3, increments the name
// in 3 and the flag in 6.
inline ValueMatrix ComponentMatrix(bool increments, const std::vector<Slot>& inUse) {
    const int rows = increments ? 22 : 7;
    ValueMatrix m(rows, 30);
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < rows; ++r) m(r, i) = Value(0.0);
    for (const Slot& s : inUse) {
        m(0, s.slot) = Value(1.0);
        m(increments ? 3 : 2, s.slot) = Value(QString::fromUtf8(s.name));
        m(increments ? 6 : 3, s.slot) = Value(s.percent ? 1.0 : 0.0);
    }
    return m;
}

// A code table: row 0 the codes, row 1 the names.
inline ValueMatrix CodeMatrix(const std::vector<std::pair<int, const char*>>& entries) {
    ValueMatrix m(2, int(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        m(0, int(i)) = Value(int32_t(entries[i].first));
        m(1, int(i)) = Value(QString::fromUtf8(entries[i].second));
    }
    return m;
}

// The hospital's employees of May 2024 (golden/DERIVATION.md).
struct Employee {
    int marca;
    const char* name;
    int cosf;
    int locm;
    int func;
    int tipAnga;
    int tipContr;
    int retea;
    double norma;
    double salar;
    double salBz0;   // the base-salary component of slot 0
    double salBaza;
    double prSp0;    // percentage of increment 0
    double sumSp0;
    double sumSp1;
    double sumSp2;
    int vip;
};

inline const std::vector<Employee>& Employees() {
    static const std::vector<Employee> e = {
        {101, "Avram Ana", 1, 1, 10, 0, 0, 1, 1.0, 5000, 4000, 4000, 10, 400, 150, 50, 0},
        {102, "Barbu Dan", 1, 1, 20, 1, 1, 2, 0.5, 3000, 2500, 2500, 10, 250, 0, 0, 0},
        {103, "Cazan Ion", 1, 40000, 10, 0, 0, 1, 1.0, 4200, 3600, 3600, 5, 180, 100, 0, 0},
        {104, "Dinu Mara", 2, 40000, 20, 0, 0, 1, 1.0, 3800, 3300, 3300, 0, 0, 120, 30, 1},
        {105, "Enea Vlad", 2, 2, 10, 0, 1, 2, 0.25, 1500, 1200, 1200, 0, 0, 0, 0, 0},
    };
    return e;
}

// Writes the hospital's month into the list database (or the shared one): its own
// pay rows in place of the list month's, work place 40000, the functions 10 and 20
// its employees hold and the host accounts' access. The lists join the month's
// functions and work places, so an employee whose code has no row there is left out.
inline void HospitalMonth(stravon::DBConnection& conn) {
    const QString key = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5");
    exec(conn, QStringLiteral("DELETE FROM pCorvalt WHERE ") + key);
    exec(conn, QStringLiteral("DELETE FROM pExtensii WHERE ") + key);
    exec(conn, QStringLiteral("DELETE FROM pLocMunca WHERE ") + key + QStringLiteral(" AND Cod_LocM=40000"));
    exec(conn, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, "
                              "40000, 'Sectia mare')"));
    exec(conn, QStringLiteral("DELETE FROM pFunctii WHERE ") + key + QStringLiteral(" AND Cod_Func IN (10, 20)"));
    for (const auto& [code, name] : {std::pair{10, "INGINER"}, std::pair{20, "ECONOMIST"}})
        exec(conn, QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 5, "
                                  "%1, '%2')")
                       .arg(code)
                       .arg(QLatin1String(name)));
    exec(conn, QStringLiteral("DELETE FROM pLMAcces WHERE ") + key);
    exec(conn, QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 5, 2, "
                              "'o''brien')"));
    for (const Employee& e : Employees()) {
        exec(conn, QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(e.marca));
        const QString name = QString::fromUtf8(e.name);
        exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP) VALUES (1, %1, '%2', "
                                  "'%3', '1800101%4')")
                       .arg(e.marca)
                       .arg(name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1))
                       .arg(e.marca, 6, 10, QLatin1Char('0')));
        exec(conn, QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, "
                                  "TipAnga, TipContr, Retea, VIP, Ore_Zi, Ore_Normat, Norma, Grupa, Salar, SalBaza) "
                                  "VALUES (1, 2024, 5, %1, '%2', %3, %4, %5, %6, '%7', %8, 8, 168, %9, 2, %10, %11)")
                       .arg(e.marca)
                       .arg(name)
                       .arg(e.locm)
                       .arg(e.func)
                       .arg(e.tipAnga)
                       .arg(e.tipContr)
                       .arg(e.retea)
                       .arg(e.vip)
                       .arg(e.norma, 0, 'f', 2)
                       .arg(e.salar, 0, 'f', 2)
                       .arg(e.salBaza, 0, 'f', 2));
        exec(conn, QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF, Cod_Acti, TrProf, Grad, "
                                  "Clasa, Gradatia, SalBz0, Pr_Sp0, Sum_Sp0, Sum_Sp1, Sum_Sp2) VALUES (1, 2024, 5, %1, "
                                  "%2, 1, 'S', 'II', 'A', '3', %3, %4, %5, %6, %7)")
                       .arg(e.marca)
                       .arg(e.cosf)
                       .arg(e.salBz0, 0, 'f', 2)
                       .arg(e.prSp0, 0, 'f', 2)
                       .arg(e.sumSp0, 0, 'f', 2)
                       .arg(e.sumSp1, 0, 'f', 2)
                       .arg(e.sumSp2, 0, 'f', 2));
    }
}

// Adds `copies` copies of the hospital's employees (numbers + 100, + 200, ...) with
// their pay rows, so that a statement takes several pages.
inline void CopyEmployees(stravon::DBConnection& conn, int copies) {
    for (int copy = 1; copy <= copies; ++copy)
        for (const Employee& e : Employees()) {
            const int marca = e.marca + 100 * copy;
            exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume) SELECT Cod_Unit, %1, Nume, "
                                       "Prenume FROM pPerson WHERE Cod_Unit=1 AND Marca=%2")
                            .arg(marca)
                            .arg(e.marca));
            for (const char* t : {"pCorvalt", "pExtensii"}) {
                QStringList cols;
                auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(t)));
                for (int i = 0; i < rs->Fields()->Count(); ++i) cols << rs->Fields()->Item(Value(int32_t(i)))->Name();
                QStringList sel = cols;
                sel[cols.indexOf(QStringLiteral("Marca"))] = QString::number(marca);
                exec(conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND "
                                           "Luna=5 AND Marca=%4")
                                .arg(QLatin1String(t), cols.join(QLatin1Char(',')), sel.join(QLatin1Char(',')))
                                .arg(e.marca));
            }
        }
}

// The month's configuration as the host hands it: base-salary component 0 "Sal.
// tarifar", increments 0 "Spor vechime" (a percentage), 1 "Spor noapte" and 2
// "Spor toxic".
inline std::vector<Slot> HospitalComponents() {
    return {{0, "Sal.tarifar", false}};
}
inline std::vector<Slot> HospitalIncrements() {
    return {{0, "Spor vechime", true}, {1, "Spor noapte", false}, {2, "Spor toxic", false}};
}
inline ValueMatrix Networks() {
    return CodeMatrix({{1, "Sanitar"}, {2, "Auxiliar"}});
}
inline ValueMatrix EmployeeTypes() {
    return CodeMatrix({{0, "de baza"}, {1, "secundar"}, {2, "sec. cumul"}});
}
inline ValueMatrix ContractTypes() {
    return CodeMatrix({{0, "Nedet."}, {1, "Det."}});
}

// A host that answers the named values it holds.
class MapHostVars : public corvalt::host::IHostVars {
public:
    std::map<QString, Value> values;
    Value GetValue(const QString& name) override {
        const auto it = values.find(name);
        if (it == values.end()) return Value();
        if (auto m = AsMatrix(it->second)) return MatrixValue(*m);
        return it->second;
    }
    void Remove(const QString&) override {}
    void Reset() override {}
    void SetValue(const QString&, const Value&) override {}
    Value GetHostVars() override { return Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    // The hospital's configuration.
    void hospital(const std::vector<Slot>& components = HospitalComponents(),
                  const std::vector<Slot>& increments = HospitalIncrements()) {
        values[QStringLiteral("GCfgSBzMat")] = MatrixValue(ComponentMatrix(false, components));
        values[QStringLiteral("GCfgSpMat")] = MatrixValue(ComponentMatrix(true, increments));
        values[QStringLiteral("GCf_ReteaMat")] = MatrixValue(Networks());
        values[QStringLiteral("GCf_TipAngaMat")] = MatrixValue(EmployeeTypes());
        values[QStringLiteral("GCf_TipContrMat")] = MatrixValue(ContractTypes());
    }
};

// What a preview showed.
struct Shown {
    int previews = 0;
    QString cells;
    std::optional<std::vector<int32_t>> signatureRows;
    std::vector<int> rowStarts;
    std::vector<bool> signed_;  // per page: the footer holds the signatures ("LS")
    int colCount = 0;
    QString pdfText;
    QImage firstPage;
    // Per preview, in order: the cell dump, the page starts and the signed pages.
    std::vector<QString> dumps;
    std::vector<std::vector<int>> startsEach;
    std::vector<std::vector<bool>> signedEach;
};

// The grid of the list library's output window on screen (the one whose preview is up).
inline corvalt::print::TabulorGrid* LibraryGrid() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmC_Tabulor") && w->property("listLibrary").toBool())
            if (auto* g = w->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"))) return g;
    return nullptr;
}

// Runs `print`, keeps what each preview showed and closes it.
inline Shown Capture(const std::function<void()>& print, bool withPdf = false,
                     const std::function<void(Shown&)>& onPreview = {}) {
    namespace wt = corvalt::widgets::testing;
    Shown out;
    QTemporaryDir dir;
    wt::WindowWatch watch(
        [] { return qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* w) {
            auto* p = static_cast<corvalt::print::PreviewDialog*>(w);
            corvalt::print::TabulorGrid* g = LibraryGrid();
            ++out.previews;
            if (onPreview) onPreview(out);
            if (g) {
                out.cells = lists::liststesting::CellDump(*g);
                out.colCount = g->GetColCount();
                const corvalt::print::PageLayout layout = g->layout();
                out.rowStarts = layout.rowStarts();
                for (int page = 0; page < layout.pageCount(); ++page) {
                    g->firePageEvent(layout, page);
                    bool hasLs = false;
                    for (const auto& line : g->pageSetup().footer)
                        for (const auto& section : line)
                            if (section.text == QLatin1String("LS")) hasLs = true;
                    out.signed_.push_back(hasLs);
                }
                out.dumps.push_back(out.cells);
                out.startsEach.push_back(out.rowStarts);
                std::vector<bool> signedHere(out.signed_.end() - layout.pageCount(), out.signed_.end());
                out.signedEach.push_back(signedHere);
                if (withPdf) {
                    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
                    if (g->WritePdf(pdf) && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                        QProcess tool;
                        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
                        tool.waitForFinished(20000);
                        out.pdfText = QString::fromUtf8(tool.readAllStandardOutput());
                    }
                    out.firstPage = p->renderPage(0);
                }
            }
            QTimer::singleShot(0, p, [p] { p->reject(); });
        },
        wt::WindowWatch::Each);
    print();
    return out;
}

// The hospital's control made directly on the list database with the hospital's
// month, initialised as the client-list window initialises it.
class HospitalTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        conn = lists::liststesting::CreateListDatabase();
        HospitalMonth(*conn);
        ws = std::make_unique<TestWorkspace>(conn);
        vars.hospital();
        corvalt::plugins::listcore::Library().clear();
        part = std::make_unique<quillar821::ListPart>(nullptr);
        part->setAttribute(Qt::WA_DontShowOnScreen);
    }
    void TearDown() override {
        part.reset();
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        corvalt::plugins::listcore::Library().clear();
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
    // Three more copies of the employees, a large font and spacing in portrait, so
    // that the month takes several pages.
    bool initSeveralPages() {
        CopyEmployees(*conn, 3);
        if (!init()) return false;
        part->DBcb_Font->setID(Value(int32_t(1)));
        part->DBcb_DimFont->setID(Value(int32_t(4)));
        part->DBcb_Spat->setID(Value(int32_t(3)));
        part->opt_Pag[0]->setChecked(true);
        return true;
    }
    // Chooses list i of ls_TipLista.
    void choose(int i) { part->ls_TipLista->setCurrentRow(i); }
    void levels(bool person, bool place, bool commission, bool total) {
        const bool on[4] = {person, place, commission, total};
        for (int i = 0; i < 4; ++i) part->x_Niv[size_t(i)]->setChecked(on[i]);
    }
    // Prints list i and keeps what the preview showed, with the signature rows.
    Shown print(int i, bool withPdf = false) {
        choose(i);
        return Capture([this] { part->SelLsPart(); }, withPdf,
                       [](Shown& s) { s.signatureRows = corvalt::plugins::listcore::Library().SignaturePages; });
    }
    bool logged(const QString& level, const QString& text) const {
        for (const auto& e : ws->log())
            if (e.level == level && e.message.contains(text)) return true;
        return false;
    }

    std::shared_ptr<stravon::DBConnection> conn;
    std::unique_ptr<TestWorkspace> ws;
    MapHostVars vars;
    std::unique_ptr<quillar821::ListPart> part;
    corvalt::codes::testing::ProgramBoxes boxes;
};

}  // namespace corvalt::plugins::hospitaltest
