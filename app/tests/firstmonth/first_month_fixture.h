// The first month's steps, shared by the tests that drive the program from an empty
// database; the clerk's hands and eyes on the workspace are in ClerkActions.h beside it.
//
// A clerk's month in the program, from an empty database, on the workspace's menu
// with mouse clicks and keys only: each step below is one function of the fixture,
// run in this order (FirstMonthTest::steps()) by AClerksFirstMonthFromAnEmptyDatabase.
//
//   unit                     the first start: "Prima Luna SRL", March 2025
//   monthParameters          "Parametrii lunii": norm days, rates, minimum wage, tax recalculated
//   generalParameters        "Parametri generali": the vacant-post number 99999
//   taxBand                  "Transe": the monthly income-tax band of 10 %
//   workPlaceAndFunction     "Locuri de munca" 1 "Atelier", "Functii" 1 "Lacatus"
//   employees                "Date personale": three employees, the first CNP typed wrong
//   addressAndEmail          "Date personale": the address and the e-mail address
//   bankAccounts             "Date personale", F3 "Date suplimentare": the ING account of each
//   salaryData               "Date de salarizare": work place, function, salary
//   newHiresDeduct           "Date de salarizare": each new hire with "Cu deduceri" ticked
//   timesheets               "Pontaj lunar": the hours worked, two days of leave
//   payrollRun               "Recalcul salarii", F9
//   paySheets                "Fisa de salarizare": the figures derived by hand
//   statements               "Liste de salarizare": the full and the reduced statement and
//                            the summary, each previewed and exported to PDF, the summary
//                            also as a table whose totals are read back
//   slipsToPdfAndMail        the slips previewed, to PDF and to the e-mail files
//   bankFile                 "Liste diverse", "Export ING": the payment list to PDF, the
//                            bank file, read back
//   casDeclaration           "Declaratia CAS": the A11/A12 files, read back
//   unemploymentDeclaration  "Declaratia de somaj": CAP1/CAP2 files, read back
//   healthDeclaration        "Declaratia de asigurari de sanatate": its files, read back
//   itmDeclaration           "Declaratia ITM": its text file, read back
//   salaryCertificate        "Adeverinte": a salary certificate to PDF
//   closeMonth               "Inchidere perioada": March archived, April's calendar
//   archive                  "Consultare Arhiva": March's pay sheet, then back
//   exportImport             "Export" and "Import" of the work place's month
//   nextMonth                April under the law of 2023: the degressive deduction
//   sickLeaveCertificate     "Foi de boala": a certificate typed in full (the unit keeps
//                            its certificates in detail and pays an ordinary illness's
//                            first days, "Parametri generali")
//
// The amounts expected on the pay sheets, the statements, the bank file and the
// declarations are derived by hand in first_month_derivation.md beside this file. A
// picture of each window (first-month-*.png) and the files the month writes
// (first-month-files/<engine>/) go to the test's output folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/testing/TestDatabase.h"
#include "platform/dbf/DbfReader.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PreviewDialog.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "app/ProgramWindows.h"
#include "app/tests/firstmonth/ClerkActions.h"
#include "app/tests/firstmonth/ClerkKeys.h"
#include "app/tests/firstmonth/DbfRecords.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ClerkHands.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::app {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// ---- the month's people and figures ----

// The unit's own account, at ING (its check digits right): the ING file's payer.
constexpr const char* kUnitIban = "RO02INGB0000999900000099";

struct Employee {
    int marca;
    const char* nume;
    const char* prenume;
    const char* cnp;
    int salar;
    const char* iban;  // ING accounts with their check digits right
    int ore = 168;     // hours worked of the month (21 days of 8 hours)
    int zConc = 0;     // days of annual leave
};
const Employee kStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 4050, "RO29INGB0000999900000001"},
    {2, "Ionescu", "Maria", "2900715400020", 5000, "RO02INGB0000999900000002", 152, 2},
    {3, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003"},
};

// March's pay sheets, derived by hand in first_month_derivation.md.
struct Pay {
    int marca;
    double brut, cas, cass, dedPers, impozit, restPlata;
};
const Pay kMarch[] = {
    {1, 4050, 938, 375, 810, 163, 2574},
    {2, 5000, 1250, 500, 425, 283, 2967},
    {3, 10000, 2500, 1000, 0, 650, 5850},
};

// The amount a box of the pay sheet shows, its thousands' separators dropped.
double shownAmount(QWidget* w, const char* name) {
    auto* box = w->findChild<QWidget*>(QLatin1String(name));
    EXPECT_TRUE(box) << name;
    QLineEdit* e = box ? (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>())
                       : nullptr;
    QString t = e ? e->text() : QString();
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// True when the file is there and is a PDF document.
bool isPdf(const QString& path) {
    QFile pdf(path);
    return pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-";
}

using firstmonth::dbfNumber;
using firstmonth::dbfRecords;
using firstmonth::recordWith;

QString fieldNames(const std::vector<std::map<QString, QString>>& records) {
    QStringList names;
    if (!records.empty())
        for (const auto& [name, value] : records.front()) names << name + QLatin1Char('=') + value;
    return names.join(QLatin1Char(' '));
}

std::set<QWidget*> visibleForms() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wfForm*>(w) && w->isVisible()) out.insert(w);
    return out;
}

class FirstMonthTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        // The windows of every area, as the program's own start registers them.
        RegisterProgramWindows();
        QDir(filesFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(filesFolder()));
        boxes.start();
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) {
            // What is on screen every few seconds, to see where a run waits.
            auto* t = new QTimer(&debugTimerOwner);
            QObject::connect(t, &QTimer::timeout, [] {
                QStringList shown;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) shown << w->metaObject()->className() + QStringLiteral(":") + w->objectName() + QStringLiteral(":") + w->windowTitle();
                qInfo() << "on screen" << shown << "modal" << QApplication::activeModalWidget();
            });
            t->start(5000);
        }
    }
    void TearDown() override {
        boxes.stop();
        end();
    }

    WorkspaceWindow* workspace() const { return host->window(); }

    // The clerk runs the menu item, and `drive` works the window named
    // `window` that it opens, modal (once it is the active modal window) or not (once
    // the menu's click has returned); false when no such window came up.
    bool fromMenu(const QString& id, const QString& window, const std::function<void(QWidget*)>& drive) {
        const std::set<QWidget*> before = visibleForms();
        auto* tree = workspace()->findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
        QTreeWidgetItem* item = workspace()->menuItem(id);
        EXPECT_TRUE(tree && item) << id.toStdString() << " is not on the menu";
        if (!tree || !item) return false;
        const bool driven = wt::actOnOpened(
            [&](QWidget* w) {
                return qobject_cast<wfForm*>(w) && !before.count(w) && (window.isEmpty() || w->objectName() == window);
            },
            [&] {
                tree->scrollToItem(item);
                const QRect r = tree->visualItemRect(item);
                status0 = host->statusText();
                chooseOnMenu(tree, r);
            },
            [&](QWidget* w) {
                QApplication::setActiveWindow(w);
                const QPointer<QWidget> outer = gWindow;
                gWindow = w;
                picture(w, id);
                drive(w);
                gWindow = outer;
            });
        EXPECT_TRUE(driven) << id.toStdString() << " did not open " << window.toStdString()
                            << "; the status line says \"" << host->statusText().toStdString() << "\"";
        return driven;
    }

    // The clerk clicks the item and presses Enter (the workspace runs an item on its
    // activation: a double click or Enter).
    static void chooseOnMenu(QTreeWidget* tree, const QRect& r) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::keyClick(tree, Qt::Key_Return);
    }
    void chooseOnMenu(const QString& id) {
        auto* tree = workspace()->findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
        QTreeWidgetItem* item = workspace()->menuItem(id);
        ASSERT_TRUE(tree && item) << id.toStdString();
        tree->scrollToItem(item);
        chooseOnMenu(tree, tree->visualItemRect(item));
    }

    // A function key pressed in the window, as the clerk presses it.
    static void fkey(int n) { key(Qt::Key(Qt::Key_F1 + n - 1)); }

    corvalt::Value scalar(const QString& sql) const {
        auto rs = DBConn ? DBConn->Execute(sql) : nullptr;
        if (!rs || rs->Eof()) return corvalt::Value();
        return rs->Fields()->Item(0)->Value();
    }

    // A number from the database; NaN for none, so that a comparison fails.
    double number(const QString& sql) const {
        const corvalt::Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? std::nan("") : v.toDouble();
    }
    QString text(const QString& sql) const {
        const corvalt::Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed();
    }

    // The folder the month's files go to: the test's output folder, one per engine.
    // Each suite has its own, so that two of them can run at once.
    static QString filesFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string suite = test ? test->test_suite_name() : "FirstMonthTest";
        const std::string folder = suite == "FirstMonthTest" ? "/first-month-files/" : "/" + suite + "-files/";
        return corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS", folder.c_str()) +
               (stravon::testing::onPostgres() ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
    }
    // The file of the folder whose name is `name` in any letter case; empty when none.
    static QString writtenFile(const QString& name) {
        for (const QString& f : QDir(filesFolder()).entryList(QDir::Files))
            if (f.compare(name, Qt::CaseInsensitive) == 0) return QDir(filesFolder()).filePath(f);
        return QString();
    }

    // Works the window named `window` that `open` brings up (modal or not, as
    // actOnOpened takes it) as the clerk works it; false when none came up.
    static bool inWindow(const QString& window, const std::function<void()>& open,
                         const std::function<void(QWidget*)>& drive) {
        const bool driven = wt::actOnOpened(
            [&](QWidget* w) { return w->objectName() == window; }, open,
            [&](QWidget* w) {
                QApplication::setActiveWindow(w);
                const QPointer<QWidget> outer = gWindow;
                gWindow = w;
                picture(w, window);
                drive(w);
                gWindow = outer;
                if (outer && outer->isVisible()) QApplication::setActiveWindow(outer);
            });
        EXPECT_TRUE(driven) << window.toStdString() << " did not open";
        return driven;
    }

    // A save or open dialog answered with the whole path, where the program asks it;
    // a second one fails the test.
    static std::unique_ptr<FileClerk> fileDialog(const QString& path) {
        return std::make_unique<FileClerk>(QString(), QStringList{path}, false);
    }

    // Every save dialog while it lives answered with the next of `names` (else the
    // name it proposes) in the month's files folder; their titles kept. Of savers
    // alive at once the last made answers.
    struct Saver : FileClerk {
        explicit Saver(QStringList fallback = {}) : FileClerk(filesFolder(), std::move(fallback)) {}
    };

    // The list's preview that `open` brings up, exported to each of `files` in the
    // month's folder with its "Export..." button, then closed with "Inchide".
    void previewToFile(const QStringList& files, const std::function<void()>& open) {
        const QString file = files.value(0);
        bool previewed = false;
        wt::WindowWatch watch(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                previewed = true;
                QApplication::setActiveWindow(p);
                picture(p, QStringLiteral("preview-") + QFileInfo(file).completeBaseName());
                const auto button = [p](const QString& caption) -> QPushButton* {
                    for (QPushButton* b : p->findChildren<QPushButton*>())
                        if (b->text() == caption) return b;
                    ADD_FAILURE() << "the preview has no button " << caption.toStdString();
                    return nullptr;
                };
                for (const QString& f : files) {
                    const Saver saver({f});
                    if (QPushButton* b = button(QStringLiteral("Export..."))) click(b);
                }
                if (QPushButton* b = button(QStringLiteral("Inchide"))) click(b);
            });
        open();
        if (!previewed) (void)watch.waitActed();
        EXPECT_TRUE(previewed) << "no preview for " << file.toStdString();
    }

    BoxClerk boxes;
    QString status0;
    // The employees the steps hire, pay and time.
    std::vector<Employee> staff{std::begin(kStaff), std::end(kStaff)};
    // The unit's first working month, in which every employee is hired on the 1st.
    int startYear = 2025, startMonth = 3;
    QString hireDate() const {
        return QStringLiteral("01%1%2").arg(startMonth, 2, 10, QLatin1Char('0')).arg(startYear, 4, 10, QLatin1Char('0'));
    }
    QObject debugTimerOwner;

    // ---- the steps of the month ----

    void unit() {
        // ---- the first start: the unit ----
        writeSettings(stravon::testing::testConnectionString());
        {
            // The administrator's folder for the files the clerk exports.
            QFile settings(dir.filePath(QStringLiteral("corvalt-host.ini")));
            ASSERT_TRUE(settings.open(QIODevice::Append));
            settings.write(QStringLiteral("[Workspace]\nexportFolder=%1\n").arg(filesFolder()).toUtf8());
        }
        startHost();
        host->window()->resize(1200, 760);
        bool unitShown = false;
        {
            const wt::WindowWatch initialisation(
                [] { return wt::activeModal(QStringLiteral("frmC_InitUnit")); },
                [&](QWidget* w) {
                    unitShown = true;
                    QApplication::setActiveWindow(w);
                    fill(control(w, QStringLiteral("DBtx_Den")), QStringLiteral("Prima Luna SRL"));
                    fill(control(w, QStringLiteral("DBtx_CF")), QStringLiteral("14186770"));
                    // The unit's own account, at ING: the bank file is paid from it.
                    fill(control(w, QStringLiteral("DBtx_Banca(2)")), QLatin1String(kUnitIban));
                    // The unit's county: the health declaration's employer fund is its code.
                    fill(control(w, QStringLiteral("DBtx_Adr(8)")), QStringLiteral("Cluj"));
                    fill(control(w, QStringLiteral("DBtx_Start(0)")), QString::number(startYear));
                    fill(control(w, QStringLiteral("DBtx_Start(1)")), QString::number(startMonth));
                    picture(w, QStringLiteral("idAngajator-new"));
                    fkey(9);
                });
            ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}))
                << boxes.seen.join(QLatin1Char('|')).toStdString();
        }
        ASSERT_TRUE(unitShown);
        ASSERT_TRUE(UnitLoaded);
        EXPECT_EQ(GCf_A_s, startYear);
        EXPECT_EQ(GCf_L_s, startMonth);
        picture(host->window(), QStringLiteral("workspace"));
    }

    void monthParameters() {
        // ---- the month's parameters: F6 to modify, the values typed, F9 ----
        fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
            fkey(6);
            const std::pair<const char*, const char*> values[] = {
                {"DBtx_ZiNorm", "21"}, {"TxFm_NMZL", "21"},  {"TxFm_CAS3", "25"},   {"TxFm_CASin", "25"},
                {"TxFm_CaAsS", "10"},  {"TxFm_pCAsM", "2.25"}, {"DBtx_SalMin", "4050"}, {"DBtx_SalMed", "8000"},
            };
            for (const auto& [name, text] : values) fill(control(w, QLatin1String(name)), QLatin1String(text));
            key(Qt::Key_Tab);
            // "Se recalculeaza impozitul:" from "NU" to "DA": a click, Down, Tab.
            chooseIn(control(w, QStringLiteral("DBcb_RecalculImpozit")), QStringLiteral("DA"));
            picture(w, QStringLiteral("idCfgPL-typed"));
            fkey(9);
            picture(w, QStringLiteral("idCfgPL-saved"));
            fkey(10);
        });
        EXPECT_EQ(number(QStringLiteral("SELECT ZiNorm FROM pCfgLuna")), 21);
        EXPECT_NEAR(number(QStringLiteral("SELECT NMZL FROM pCfgLuna")), 21.0, 1e-6);
        EXPECT_NEAR(number(QStringLiteral("SELECT C_CASin FROM pCfgLuna")), 25.0, 1e-6);
        EXPECT_NEAR(number(QStringLiteral("SELECT Ca_AsS FROM pCfgLuna")), 10.0, 1e-6);
        EXPECT_NEAR(number(QStringLiteral("SELECT SalMin FROM pCfgLuna")), 4050.0, 1e-6);
        EXPECT_EQ(number(QStringLiteral("SELECT CuRecalculImpozit FROM pCfgLuna")), 1);
    }

    void generalParameters() {
        // ---- the general parameters: the number above which posts are vacant (a new unit
        // holds 0 there, which would make every employee a vacant post) ----
        fromMenu(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG"), [&](QWidget* w) {
            fkey(6);
            // The group "Specifice" clicked in the list of groups shows the box.
            chooseGroup(w, QStringLiteral("Specifice"));
            fill(control(w, QStringLiteral("DBtx_Vacant")), QStringLiteral("99999"));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idCfgPG-typed"));
            fkey(9);
            fkey(10);
        });
        EXPECT_EQ(GCf_Vacant.toText(), QStringLiteral("99999")) << boxes.seen.join(QLatin1Char('|')).toStdString();
    }

    void taxBand() {
        // ---- the income-tax band the new unit starts with: "Transe", "Lunar (1)" shows
        // one band of 10 % over every income ----
        fromMenu(QStringLiteral("idTranse"), QStringLiteral("frmC_Transe"), [&](QWidget* w) {
            chooseTable(w, QStringLiteral("Lunar (1)"));
            picture(w, QStringLiteral("idTranse-unit"));
            fkey(10);
        });
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pImpozite WHERE Tip='L'")), 1);
        EXPECT_NEAR(number(QStringLiteral("SELECT Procent FROM pImpozite WHERE Tip='L' AND Cod=0")), 10.0, 1e-6)
            << "no 10% band";
        EXPECT_NEAR(number(QStringLiteral("SELECT LimInf FROM pImpozite WHERE Tip='L' AND Cod=0")), 0.0, 1e-6);
        EXPECT_GE(number(QStringLiteral("SELECT LimSup FROM pImpozite WHERE Tip='L' AND Cod=0")), 999999.0);
    }

    void workPlaceAndFunction() {
        // ---- a work place and a function: F8, code and name, F9, F10 ----
        const auto addCode = [&](const QString& id, const QString& code, const QString& name) {
            fromMenu(id, QString(), [&](QWidget* w) {
                fkey(8);
                fill(control(w, QStringLiteral("DBtx_Cod")), code);
                fill(control(w, QStringLiteral("DBtx_Den")), name);
                picture(w, id + QStringLiteral("-typed"));
                fkey(9);
                picture(w, id + QStringLiteral("-saved"));
                fkey(10);
            });
        };
        addCode(QStringLiteral("idLocMunca"), QStringLiteral("1"), QStringLiteral("Atelier"));
        addCode(QStringLiteral("idFunctii"), QStringLiteral("1"), QStringLiteral("Lacatus"));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pLocMunca WHERE Cod_LocM=1")), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pFunctii WHERE Cod_Func=1")), 1);
    }

    void employees() {
        // ---- three employees; the first CNP typed wrong ----
        fromMenu(QStringLiteral("idDaPers"), QStringLiteral("frmC_DaPers"), [&](QWidget* w) {
            bool first = true;
            for (const Employee& e : staff) {
                fkey(8);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                fill(control(w, QStringLiteral("DBtx_Nume(0)")), QLatin1String(e.nume));
                fill(control(w, QStringLiteral("DBtx_Nume(1)")), QLatin1String(e.prenume));
                if (first) {
                    // One digit of the check wrong: refused on leaving the box, nothing stored.
                    QString wrong = QLatin1String(e.cnp);
                    wrong.back() = QLatin1Char(wrong.back() == QLatin1Char('9') ? '0' : wrong.back().toLatin1() + 1);
                    const int before = int(boxes.seen.size());
                    fill(control(w, QStringLiteral("DBtx_CNP")), wrong);
                    key(Qt::Key_Tab);
                    EXPECT_GT(int(boxes.seen.size()), before) << "the wrong CNP was not refused";
                    EXPECT_TRUE(boxes.shown(QStringLiteral("Cod personal incorect")))
                        << boxes.seen.join(QLatin1Char('|')).toStdString();
                    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pPerson")), 0) << "a wrong CNP was stored";
                    picture(w, QStringLiteral("idDaPers-wrong-cnp"));
                    first = false;
                }
                fill(control(w, QStringLiteral("DBtx_CNP")), QLatin1String(e.cnp));
                // "Accept data nasterii din CNP" is ticked for a new employee: left so. The
                // hire date typed from its day part on, the parts following one another.
                auto* hire = control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataUnit"));
                if (hire) fill(hire->box(0), hireDate());
                key(Qt::Key_Tab);
                picture(w, QStringLiteral("idDaPers-typed-%1").arg(e.marca));
                fkey(9);
                picture(w, QStringLiteral("idDaPers-saved-%1").arg(e.marca));
                EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pPerson WHERE Marca=%1").arg(e.marca)), 1)
                    << "not saved; the boxes: " << boxes.seen.join(QLatin1Char('|')).toStdString();
            }
            fkey(10);
        });
        for (const Employee& e : staff) {
            SCOPED_TRACE(e.marca);
            EXPECT_EQ(text(QStringLiteral("SELECT CNP FROM pPerson WHERE Marca=%1").arg(e.marca)),
                      QLatin1String(e.cnp));
        }
    }

    void salaryData() {
        // ---- their salary data: the number, Enter, "Adaugati in SALARIZARE ?" Yes, F6 ----
        fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
            for (const Employee& e : staff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                fkey(6);
                chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
                chooseIn(control(w, QStringLiteral("DBcb_Func")), QStringLiteral("1"));
                fill(control(w, QStringLiteral("DBtx_Salar")), QString::number(e.salar));
                key(Qt::Key_Tab);
                picture(w, QStringLiteral("idDaSal-typed-%1").arg(e.marca));
                fkey(9);
                picture(w, QStringLiteral("idDaSal-saved-%1").arg(e.marca));
            }
            fkey(10);
        });
        for (const Employee& e : staff) {
            SCOPED_TRACE(e.marca);
            EXPECT_NEAR(number(QStringLiteral("SELECT Salar FROM pCorvalt WHERE Marca=%1").arg(e.marca)),
                        double(e.salar), 1e-6);
            EXPECT_EQ(number(QStringLiteral("SELECT Cod_LocM FROM pCorvalt WHERE Marca=%1").arg(e.marca)), 1);
            // A new hire owes the work-insurance contribution.
            EXPECT_EQ(number(QStringLiteral("SELECT CuCAsM FROM pCorvalt WHERE Marca=%1").arg(e.marca)), 1);
        }
    }

    void timesheets() {
        // ---- the timesheets: the hours worked of each employee (168 of 21 days of 8 hours),
        // the second with two days of leave (152 hours worked) ----
        fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), [&](QWidget* w) {
            for (const Employee& e : staff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                fkey(6);
                fill(control(w, QStringLiteral("DBtx_OreEfLuc")), QString::number(e.ore));
                key(Qt::Key_Tab);
                if (e.zConc > 0) {
                    fill(control(w, QStringLiteral("DBtx_ZCon")), QString::number(e.zConc));
                    key(Qt::Key_Tab);
                }
                picture(w, QStringLiteral("idPontaj-typed-%1").arg(e.marca));
                fkey(9);
                picture(w, QStringLiteral("idPontaj-saved-%1").arg(e.marca));
            }
            fkey(10);
        });
        for (const Employee& e : staff) {
            SCOPED_TRACE(e.marca);
            EXPECT_EQ(number(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Marca=%1").arg(e.marca)), e.ore);
            if (e.zConc > 0) {
                EXPECT_EQ(number(QStringLiteral("SELECT ZConc FROM pExtensii WHERE Marca=%1").arg(e.marca)), e.zConc);
            }
        }
    }

    void payrollRun() {
        // ---- the payroll run: F9 "Recalcul" ----
        fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
            fkey(9);
            // The run closes its window when it has nobody to compute.
            const bool open = QApplication::allWidgets().contains(w) && w->isVisible();
            if (open) picture(w, QStringLiteral("idRecaSal-done"));
            if (open) fkey(10);
        });
    }

    void paySheets() {
        // ---- the pay sheets: income tax, contributions and net as derived by hand ----
        // Derived by hand in first_month_derivation.md.
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const Pay& p : kMarch) {
                SCOPED_TRACE(p.marca);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-%1").arg(p.marca));
                EXPECT_EQ(shownAmount(w, "DBtx_CiCAS"), p.cas);
                EXPECT_EQ(shownAmount(w, "DBtx_CiAsS"), p.cass);
                EXPECT_EQ(shownAmount(w, "DBtx_DedPersBz"), p.dedPers);
                EXPECT_EQ(shownAmount(w, "DBtx_ImpozitLC"), p.impozit);
                EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), p.restPlata);
            }
            fkey(10);
        });
        for (const Pay& p : kMarch) {
            SCOPED_TRACE(p.marca);
            const QString where = QStringLiteral(" FROM pCorvalt WHERE Marca=%1").arg(p.marca);
            EXPECT_NEAR(scalar(QStringLiteral("SELECT CastigBrut") + where).toDouble(), p.brut, 0.005);
            EXPECT_NEAR(scalar(QStringLiteral("SELECT CiCAS") + where).toDouble(), p.cas, 0.005);
            EXPECT_NEAR(scalar(QStringLiteral("SELECT CiAsS") + where).toDouble(), p.cass, 0.005);
            EXPECT_NEAR(scalar(QStringLiteral("SELECT DedPersBz") + where).toDouble(), p.dedPers, 0.005);
            EXPECT_NEAR(scalar(QStringLiteral("SELECT ImpozitLC") + where).toDouble(), p.impozit, 0.005)
                << "taxable " << scalar(QStringLiteral("SELECT VenitBC") + where).toDouble();
            EXPECT_NEAR(scalar(QStringLiteral("SELECT RestPlata") + where).toDouble(), p.restPlata, 0.005);
        }
    }

    void bankAccounts() {
        // ---- each employee's ING account: "Date personale", the number, Enter, F3
        // "Date suplimentare", F6, the account and the bank, F9, F10 ----
        fromMenu(QStringLiteral("idDaPers"), QStringLiteral("frmC_DaPers"), [&](QWidget* w) {
            for (const Employee& e : kStaff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                inWindow(QStringLiteral("frmC_DaSupli"), [] { fkey(3); }, [&](QWidget* s) {
                    fkey(6);
                    fill(control(s, QStringLiteral("DBtx_Cont")), QLatin1String(e.iban));
                    key(Qt::Key_Tab);
                    chooseIn(control(s, QStringLiteral("DBcb_Banca")), QStringLiteral("Ing Bank"));
                    picture(s, QStringLiteral("frmC_DaSupli-typed-%1").arg(e.marca));
                    fkey(9);
                    fkey(10);
                });
            }
            fkey(10);
        });
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            EXPECT_EQ(text(QStringLiteral("SELECT ContPers FROM pPerson WHERE Marca=%1").arg(e.marca)),
                      QLatin1String(e.iban));
            EXPECT_EQ(number(QStringLiteral("SELECT CodBanca FROM pPerson WHERE Marca=%1").arg(e.marca)), 6);
        }
    }

    // The lines of a list exported as a table to the month's files; none when missing.
    static QStringList tableLines(const QString& name) {
        QFile csv(writtenFile(name));
        if (!csv.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(csv.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    }
    // The amount (the last cell) of the line that holds the explanation.
    static QString lineAmount(const QStringList& lines, const QString& explanation) {
        for (const QString& line : lines) {
            QStringList cells = line.split(line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(','));
            // A cell whose text ends in a blank is written in quotes.
            for (QString& c : cells) {
                c = c.trimmed();
                if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"')))
                    c = c.mid(1, c.size() - 2).trimmed();
            }
            cells.removeAll(QString());
            if (cells.contains(explanation)) return cells.last();
        }
        return QStringLiteral("(no line \"%1\")").arg(explanation);
    }

    void statements() {
        // ---- the statements of the month: "Liste de salarizare", "State de plata", the
        // kind, F13 "Tiparire"; each preview exported to PDF ----
        const struct {
            const char* kind;
            const char* file;
        } lists[] = {
            {"Extinse (4rd)", "stat-de-plata-extins.pdf"},
            // Going down from the full statement: the summary in Romanian, before the English one.
            {"Centralizator", "centralizator.pdf"},
            {"Redus, fara detalii (1rd)", "stat-de-plata-redus.pdf"},
        };
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("State de plata"));
            for (const auto& l : lists) {
                SCOPED_TRACE(l.kind);
                chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QLatin1String(l.kind));
                picture(w, QStringLiteral("idLsSal-") + QFileInfo(QLatin1String(l.file)).completeBaseName());
                QStringList files{QLatin1String(l.file)};
                // The summary also as a table, to read its amounts back.
                if (QLatin1String(l.kind) == QLatin1String("Centralizator")) files << QStringLiteral("centralizator.csv");
                previewToFile(files, [] { fkey(13); });
            }
            fkey(10);
        });
        for (const auto& l : lists) EXPECT_TRUE(isPdf(writtenFile(QLatin1String(l.file)))) << l.file;
        // The summary's amounts: the month's totals of the three pay sheets.
        const QStringList lines = tableLines(QStringLiteral("centralizator.csv"));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        const auto amount = [&](const QString& explanation) { return lineAmount(lines, explanation); };
        const std::pair<const char*, const char*> totals[] = {
            {"Brut", "19050"},                                                       // 4050 + 5000 + 10000
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "4688"},  // 938 + 1250 + 2500
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "1875"},  // 375 + 500 + 1000
            {"Impozit calculat si retinut", "1096"},                                  // 163 + 283 + 650
            {"Rest de plata pe card LUNA CURENTA", "11391"},                          // 2574 + 2967 + 5850
        };
        for (const auto& [explanation, total] : totals)
            EXPECT_EQ(amount(QLatin1String(explanation)), QLatin1String(total)) << explanation;
    }

    void bankFile() {
        // ---- the ING bank file: "Liste diverse", "Export ING", F13; the file saved
        // under the name it proposes ----
        Saver saver;
        fromMenu(QStringLiteral("idLsDive"), QStringLiteral("frmC_CfgLstDive"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("Export ING"));
            picture(w, QStringLiteral("idLsDive-ing"));
            // The payment list comes up first: exported to PDF and closed, the file follows.
            previewToFile({QStringLiteral("lista-plata-ing.pdf")}, [] { fkey(13); });
            picture(w, QStringLiteral("idLsDive-written"));
            fkey(10);
        });
        EXPECT_EQ(saver.titles, QStringList{QStringLiteral("Salvare fisier export ING")});
        EXPECT_TRUE(isPdf(writtenFile(QStringLiteral("lista-plata-ing.pdf")))) << "no PDF of the payment list";
        // Its lines: the header, then per employee the payer's account, his account, the
        // net, his name, his salary and the month, separated by tabs.
        QFile file(writtenFile(QStringLiteral("ING32025.txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no ING file in " << filesFolder().toStdString();
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Cont sursa\tCont Destinatie\tSuma\tbeneficiar\tDetalii 1\tDetalii 2"));
        for (size_t i = 0; i < std::size(kStaff); ++i) {
            const Employee& e = kStaff[i];
            SCOPED_TRACE(e.marca);
            QStringList row;
            for (const QString& l : lines)
                if (l.split(QLatin1Char('\t')).value(1) == QLatin1String(e.iban)) row = l.split(QLatin1Char('\t'));
            ASSERT_EQ(row.size(), 6) << "no line for " << e.iban;
            EXPECT_EQ(row[0], QLatin1String(kUnitIban));
            EXPECT_EQ(row[2], QString::number(kMarch[i].restPlata, 'f', 2));
            EXPECT_EQ(row[3].trimmed(), QLatin1String(e.nume) + QLatin1Char(' ') + QLatin1String(e.prenume));
            EXPECT_EQ(row[4], QString::number(e.salar));
            EXPECT_EQ(row[5], QStringLiteral("32025"));
        }
    }

    void unemploymentDeclaration() {
        // ---- the unemployment declaration: "Declaratia de somaj", F9 "Preluare", the
        // employer's annex (Alt+D "DeclSomAngajator"), its export (F14), F13 ----
        Saver saver;
        fromMenu(QStringLiteral("idDeclSom"), QStringLiteral("frmC_DeclSom1"), [&](QWidget* w) {
            fkey(9);
            picture(w, QStringLiteral("idDeclSom-taken-over"));
            inWindow(QStringLiteral("frmC_DecSom2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget*) {
                inWindow(QStringLiteral("frmC_ExDecSom"), [] { fkey(14); }, [&](QWidget* x) {
                    fkey(13);
                    picture(x, QStringLiteral("frmC_ExDecSom-written"));
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
        // One dialog for the folder of both files.
        EXPECT_EQ(saver.titles, QStringList{QStringLiteral("Salvare anexa CAP1")});
        const auto insured = dbfRecords(writtenFile(QStringLiteral("CAP1.DBF")));
        EXPECT_EQ(insured.size(), 3u) << fieldNames(insured).toStdString();
        for (size_t i = 0; i < std::size(kStaff); ++i) {
            SCOPED_TRACE(kStaff[i].marca);
            const auto* r = recordWith(insured, QStringLiteral("CNP"), QLatin1String(kStaff[i].cnp));
            EXPECT_TRUE(r) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "BC"), kMarch[i].brut) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "NOL"), kStaff[i].marca == 2 ? 152 : 168) << "the hours worked";
        }
        const auto employer = dbfRecords(writtenFile(QStringLiteral("CAP2.DBF")));
        ASSERT_EQ(employer.size(), 1u) << fieldNames(employer).toStdString();
        EXPECT_EQ(employer.front().at(QStringLiteral("CF")), QStringLiteral("14186770")) << fieldNames(employer).toStdString();
        EXPECT_EQ(employer.front().at(QStringLiteral("DEN")), QStringLiteral("PRIMA LUNA SRL"));
        // The gross pay fund 4050 + 5000 + 10000, the three employees.
        EXPECT_EQ(dbfNumber(&employer.front(), "FS2"), 19050) << fieldNames(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "NA"), 3);
    }

    void healthDeclaration() {
        // ---- the health declaration: "Declaratia de asigurari de sanatate", F9
        // "Preluare", F14 to the employer's annex, its export (F14), F13 ----
        Saver saver;
        fromMenu(QStringLiteral("idDeclAss"), QStringLiteral("frmC_DeclAsS1"), [&](QWidget* w) {
            fkey(9);
            picture(w, QStringLiteral("idDeclAss-taken-over"));
            inWindow(QStringLiteral("frmC_DeclAsS3"), [] { fkey(14); }, [&](QWidget*) {
                inWindow(QStringLiteral("frmC_ExDeclAsS"), [] { fkey(14); }, [&](QWidget* x) {
                    fkey(13);
                    picture(x, QStringLiteral("frmC_ExDeclAsS-written"));
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
        // One dialog for the folder; the five annexes go there under their own names.
        EXPECT_EQ(saver.titles, QStringList{QStringLiteral("Salvare anexa 1a")});
        const QString suffix = QStringLiteral("_0325_14186770.DBF");
        for (const char* annex : {"1A", "1B", "1C", "A1", "A2"})
            EXPECT_FALSE(writtenFile(QLatin1String(annex) + suffix).isEmpty()) << annex << suffix.toStdString();
        // Annex 1a: each insured person with the health contribution owed and paid.
        const auto insured = dbfRecords(writtenFile(QStringLiteral("1A") + suffix));
        EXPECT_EQ(insured.size(), 3u) << fieldNames(insured).toStdString();
        for (size_t i = 0; i < std::size(kStaff); ++i) {
            SCOPED_TRACE(kStaff[i].marca);
            const auto* r = recordWith(insured, QStringLiteral("CNP"), QLatin1String(kStaff[i].cnp));
            ASSERT_TRUE(r) << fieldNames(insured).toStdString();
            EXPECT_EQ(r->at(QStringLiteral("NUME")), QLatin1String(kStaff[i].nume));
            EXPECT_EQ(r->at(QStringLiteral("PRENUME")), QLatin1String(kStaff[i].prenume));
            EXPECT_EQ(dbfNumber(r, "LN"), 3);
            EXPECT_EQ(dbfNumber(r, "AN"), 2025);
            EXPECT_EQ(dbfNumber(r, "SDL"), kMarch[i].cass);
            EXPECT_EQ(dbfNumber(r, "SVL"), kMarch[i].cass);
        }
        // Annex 1b: nobody co-insured.
        EXPECT_TRUE(dbfRecords(writtenFile(QStringLiteral("1B") + suffix)).empty());
        // Annex 1c: the employer's total, 375 + 500 + 1000.
        const auto employer = dbfRecords(writtenFile(QStringLiteral("1C") + suffix));
        ASSERT_EQ(employer.size(), 1u);
        EXPECT_EQ(dbfNumber(&employer.front(), "SDL_ASIG"), 1875) << fieldNames(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "SVT_ASIG"), 1875) << fieldNames(employer).toStdString();
        EXPECT_EQ(employer.front().at(QStringLiteral("CF")), QStringLiteral("14186770"));
        // The sick-leave annexes: the employer with his three employees, no certificate.
        const auto sickEmployer = dbfRecords(writtenFile(QStringLiteral("A1") + suffix));
        ASSERT_EQ(sickEmployer.size(), 1u);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "NR_ANGAJ"), 3) << fieldNames(sickEmployer).toStdString();
        EXPECT_EQ(sickEmployer.front().at(QStringLiteral("DEN_ANG")), QStringLiteral("PRIMA LUNA SRL"));
        EXPECT_TRUE(dbfRecords(writtenFile(QStringLiteral("A2") + suffix)).empty());
    }

    void itmDeclaration() {
        // ---- the labour inspectorate's declaration: "Declaratia ITM", F9 "Preluare",
        // F14 "Export" ----
        Saver saver;
        fromMenu(QStringLiteral("idDeclITM"), QStringLiteral("frmC_DecITM"), [&](QWidget* w) {
            fkey(9);
            picture(w, QStringLiteral("idDeclITM-taken-over"));
            fkey(14);
            fkey(10);
        });
        QFile file(writtenFile(QStringLiteral("IM202503.TXT")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no ITM file; dialogs: " << saver.titles.join(QLatin1Char('|')).toStdString();
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1);
        const QStringList v = lines.front().split(QLatin1Char(','));
        ASSERT_EQ(v.size(), 47) << lines.front().toStdString();
        EXPECT_EQ(v[0], QStringLiteral("\"03\""));
        EXPECT_EQ(v[1], QStringLiteral("\"2025\""));
        EXPECT_EQ(v[2], QStringLiteral("14186770"));
        EXPECT_EQ(v[4], QStringLiteral("\"PRIMA LUNA SRL\"")) << lines.front().toStdString();
        EXPECT_EQ(v[21], QStringLiteral("3")) << "the employees: " << lines.front().toStdString();
        EXPECT_EQ(v[22], QStringLiteral("19050")) << "the gross pay fund: " << lines.front().toStdString();
    }

    void closeMonth() {
        // ---- the month's closing: "Inchidere perioada", its questions answered Yes ----
        {
            const int16_t year = GCf_A_s, month = GCf_L_s;
            // The next month's calendar comes up for the clerk: confirmed as proposed (F9).
            const wt::WindowWatch calendar([] { return wt::activeModal(QStringLiteral("frmC_InitLuna")); },
                                           [](QWidget* w) {
                                               QApplication::setActiveWindow(w);
                                               picture(w, QStringLiteral("idArhLuna-calendar"));
                                               fkey(9);
                                           });
            chooseOnMenu(QStringLiteral("idArhLuna"));
            (void)QTest::qWaitFor([&] { return GCf_L_s != month || host->statusText().contains(QStringLiteral("disponibila")); },
                            wt::kWaitMs);
            picture(workspace(), QStringLiteral("idArhLuna-done"));
            EXPECT_EQ(GCf_A_s * 12 + GCf_L_s, year * 12 + month + 1)
                << "the month was not closed; the status line says \"" << host->statusText().toStdString() << "\"";
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pArhCorvalt WHERE Anul=2025 AND Luna=3")), 3);
        }
    }

    void archive() {
        // ---- the closed month in the archive: year and month, F9; then back ----
        fromMenu(QStringLiteral("idConsArh"), QStringLiteral("frmC_SelLuna"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Anul")), QStringLiteral("2025"));
            // The month chosen in its list: a click, Home, Down to March (below the empty
            // first item and the two months before it), Enter.
            auto* luna = control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_Luna"));
            click(luna);
            if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) qInfo() << "month list: focus" << QApplication::focusWidget() << (luna ? luna->ID().toText() : QString());
            key(Qt::Key_Home);
            for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idConsArh-typed"));
            fkey(9);
        });
        EXPECT_TRUE(InArh) << "the archive did not open";
        EXPECT_EQ(GCf_L_s, 3);
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("3"));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idFisaSal-archive-3"));
            EXPECT_EQ(shownAmount(w, "DBtx_ImpozitLC"), 650);
            EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), 5850);
            fkey(10);
        });
        {
            // "Doriti revenirea in perioada curenta ?" answered Yes.
            chooseOnMenu(QStringLiteral("idConsArh"));
            (void)QTest::qWaitFor([] { return !InArh; }, wt::kWaitMs);
            EXPECT_FALSE(InArh) << "the working month did not come back";
        }
    }

    void exportImport() {
        // ---- the work place's month: exported to a file, then imported again ----
        // The export names its file itself, in the folder the clerk chooses.
        const QString exports = dir.filePath(QStringLiteral("exports"));
        QDir().mkpath(exports);
        {
            const auto dialog = fileDialog(exports + QStringLiteral("/atelier.sql"));
            fromMenu(QStringLiteral("idExporturi"), QStringLiteral("frmC_ImpEx"), [&](QWidget* w) {
                chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
                fkey(9);
            });
        }
        const QStringList written = QDir(exports).entryList(QDir::Files);
        ASSERT_EQ(written.size(), 1) << "no export file";
        const QString script = QDir(exports).filePath(written.first());
        {
            const auto dialog = fileDialog(script);
            fromMenu(QStringLiteral("idImport"), QStringLiteral("frmC_ImpEx"), [&](QWidget* w) {
                chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
                fkey(9);
            });
        }
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pCorvalt WHERE Cod_LocM=1")), 3)
            << "the imported work place lacks its employees";
        // The work-insurance switch travels with the month.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pCorvalt WHERE Cod_LocM=1 AND CuCAsM=1")), 3)
            << "the imported month dropped the work-insurance switch";
    }

    // The personal deduction of 2023 as the clerk sets it: "Parametri generali", "Mod de
    // impozitare", the degressive deductions ticked, the limits 4050 and 6050 and the
    // step 0.5; "Transe", "Deduceri degresive", one row per number of dependants with
    // its percentage of the minimum wage.
    void degressiveDeduction(std::initializer_list<std::pair<int, int>> percents) {
        fromMenu(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG"), [&](QWidget* w) {
            fkey(6);
            chooseGroup(w, QStringLiteral("Mod de impozitare"));
            auto* degressive = control(w, QStringLiteral("DBck_ModImp"));
            auto* tick = degressive ? degressive->findChild<QCheckBox*>() : nullptr;
            click(tick ? static_cast<QWidget*>(tick) : degressive);
            if (tick && !tick->isChecked()) key(Qt::Key_Space);
            EXPECT_TRUE(tick && tick->isChecked()) << "\"Impozarea se face prin deduceri degresive\" not ticked";
            fill(control(w, QStringLiteral("DBtx_LimDeg(0)")), QStringLiteral("4050"));
            fill(control(w, QStringLiteral("DBtx_LimDeg(1)")), QStringLiteral("6050"));
            fill(control(w, QStringLiteral("DBtx_RotDed")), QStringLiteral("0.5"));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idCfgPG-degressive"));
            fkey(9);
            fkey(10);
        });
        const QString month = QStringLiteral(" FROM pCfgExt WHERE Anul=%1 AND Luna=%2").arg(GCf_A_s).arg(GCf_L_s);
        EXPECT_EQ(number(QStringLiteral("SELECT ModImp") + month), 1);
        EXPECT_NEAR(number(QStringLiteral("SELECT LimSupDeg") + month), 6050, 1e-6);
        fromMenu(QStringLiteral("idTranse"), QStringLiteral("frmC_Transe"), [&](QWidget* w) {
            chooseTable(w, QStringLiteral("Deduceri degresive"));
            QWidget* grid = control(w, QStringLiteral("DBGr_Tran"));
            for (const auto& [dependants, percent] : percents) {
                fkey(8);
                const QByteArray n = QByteArray::number(dependants), p = QByteArray::number(percent);
                typeCells(grid, {n.constData(), p.constData()});
                fkey(9);
            }
            picture(w, QStringLiteral("idTranse-deductions"));
            fkey(10);
            fkey(10);
        });
        for (const auto& [dependants, percent] : percents)
            EXPECT_NEAR(number(QStringLiteral("SELECT DedMax FROM pDeduceri WHERE Anul=%1 AND Luna=%2 AND NrPers=%3")
                                   .arg(GCf_A_s)
                                   .arg(GCf_L_s)
                                   .arg(dependants)),
                        percent, 1e-6)
                << "the deduction row of " << dependants << " was not stored";
    }

    // A check box of the window ticked (or unticked) as the clerk does it, a click or
    // else the space bar; true when it ends so.
    static bool setTick(QWidget* w, const QString& name, bool on) {
        auto* box = control(w, name);
        auto* tick = box ? box->findChild<QCheckBox*>() : nullptr;
        if (tick && tick->isChecked() != on) {
            click(tick);
            if (tick->isChecked() != on) key(Qt::Key_Space);
        }
        return tick && tick->isChecked() == on;
    }
    static bool tickBox(QWidget* w, const QString& name) { return setTick(w, name, true); }
    // Whether the window's check box shows ticked.
    static bool ticked(QWidget* w, const QString& name) {
        auto* box = control(w, name);
        auto* tick = box ? box->findChild<QCheckBox*>() : nullptr;
        return tick && tick->isChecked();
    }

    // Each employee's month row allows the personal deduction.
    void expectDeductionsStored() const {
        for (const Employee& e : staff)
            EXPECT_EQ(number(QStringLiteral("SELECT CuDeduceri FROM pCorvalt WHERE Anul=%1 AND Luna=%2 AND Marca=%3")
                                 .arg(GCf_A_s)
                                 .arg(GCf_L_s)
                                 .arg(e.marca)),
                      1)
                << e.marca;
    }

    // A new hire comes with the personal deduction allowed: "Date de salarizare", the
    // number, Enter, "Cu deduceri" and "Preluare din Pers. in Intretinere" ticked
    // without the clerk touching them.
    void newHiresDeduct() {
        fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
            for (const Employee& e : staff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                EXPECT_TRUE(ticked(w, QStringLiteral("DBck_CuDeduceri"))) << e.marca << ": \"Cu deduceri\" not ticked";
                EXPECT_TRUE(ticked(w, QStringLiteral("DBck_DedDinPIn")))
                    << e.marca << ": \"Preluare din Pers. in Intretinere\" not ticked";
                picture(w, QStringLiteral("idDaSal-new-hire-%1").arg(e.marca));
            }
            fkey(10);
        });
        expectDeductionsStored();
    }

    // The personal deduction allowed for each employee: "Date de salarizare", the
    // number, Enter, F6, "Cu deduceri" ticked, F9; the work-insurance switch stays ticked.
    void allowDeductions() {
        fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
            for (const Employee& e : staff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                fkey(6);
                EXPECT_TRUE(tickBox(w, QStringLiteral("DBck_CuDeduceri"))) << e.marca << ": \"Cu deduceri\" not ticked";
                // The work-insurance switch stays as it is: ticked for a new hire, and
                // carried by the work place's month exported and imported again.
                auto* camBox = control(w, QStringLiteral("DBck_CuCAsM"));
                auto* cam = camBox ? camBox->findChild<QCheckBox*>() : nullptr;
                EXPECT_TRUE(cam && cam->isChecked()) << e.marca << ": the work-insurance switch not ticked";
                picture(w, QStringLiteral("idDaSal-deductions-%1").arg(e.marca));
                fkey(9);
            }
            fkey(10);
        });
        expectDeductionsStored();
    }

    void nextMonth() {
        // ---- the next month as the law of 2023 has it: the degressive personal deduction
        // typed over what the closing carried (general parameters and the deduction
        // table), the deduction ticked for each employee (ticked since the hiring), the
        // run, and this month's figures read from the pay sheet ----
        ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, 2025 * 12 + 4) << "April 2025 is the working month";
        EXPECT_EQ(GCf_ZiNorm, 20) << "April 2025: 22 weekdays less Good Friday 18 and Easter Monday 21 April";
        degressiveDeduction({{0, 20}});
        allowDeductions();
        fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
            picture(w, QStringLiteral("idRecaSal-april"));
            fkey(9);
            const bool open = QApplication::allWidgets().contains(w) && w->isVisible();
            if (open) fkey(10);
        });
        // Derived by hand in first_month_derivation.md ("The next month").
        struct Month2 {
            int marca;
            double dedPers, impozit, restPlata, bcCam, cam;
        };
        // "BC CAM:" is the base charged: marca 1's 4050 less his untaxed 300.
        const Month2 april[] = {
            {1, 810, 163, 2574, 3750, 84},
            {2, 425, 283, 2967, 5000, 113},
            {3, 0, 650, 5850, 10000, 225},
        };
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const Month2& p : april) {
                SCOPED_TRACE(p.marca);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-april-%1").arg(p.marca));
                EXPECT_EQ(shownAmount(w, "DBtx_DedPersBz"), p.dedPers);
                EXPECT_EQ(shownAmount(w, "DBtx_ImpozitLC"), p.impozit);
                EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), p.restPlata);
                EXPECT_EQ(shownAmount(w, "DBtx_BCCAM"), p.bcCam);
                EXPECT_EQ(shownAmount(w, "DBtx_CAM"), p.cam);
            }
            fkey(10);
        });
        picture(workspace(), QStringLiteral("end"));
    }

    // ---- the later steps ----

    // A date of the database as "yyyy-mm-dd", empty for none.
    QString day(const QString& sql) const {
        const corvalt::Value v = scalar(sql);
        if (v.isNull() || v.isEmpty()) return QString();
        int y = 0, m = 0, d = 0;
        v.toDate().ymd(y, m, d);
        return QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
    }

    // A date box typed from its day part on, the parts following one another.
    static void typeDate(QWidget* w, const char* name, const QString& ddmmyyyy) {
        auto* date = control<zenthor::TextDate>(w, QLatin1String(name));
        if (date) fill(date->box(0), ddmmyyyy);
        key(Qt::Key_Tab);
    }

    void addressAndEmail() {
        // ---- each employee's address and e-mail: "Date personale", the number, Enter,
        // F6, the boxes of "Adresa actuala", F9 ----
        fromMenu(QStringLiteral("idDaPers"), QStringLiteral("frmC_DaPers"), [&](QWidget* w) {
            for (const Employee& e : staff) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
                key(Qt::Key_Return);
                fkey(6);
                const std::pair<const char*, QString> boxes[] = {
                    {"DBtx_AdrJud", QStringLiteral("Cluj")},
                    {"DBtx_AdrLoc", QStringLiteral("Cluj-Napoca")},
                    {"DBtx_AdrStr", QStringLiteral("Lunga")},
                    {"DBtx_Adresa(1)", QString::number(10 + e.marca)},
                    {"DBtx_eMail", QString::fromLatin1(e.prenume).toLower() + QStringLiteral("@primaluna.ro")},
                };
                for (const auto& [name, value] : boxes) {
                    fill(control(w, QLatin1String(name)), value);
                    key(Qt::Key_Tab);
                }
                picture(w, QStringLiteral("idDaPers-address-%1").arg(e.marca));
                fkey(9);
            }
            fkey(10);
        });
        for (const Employee& e : staff) {
            SCOPED_TRACE(e.marca);
            const QString where = QStringLiteral(" FROM pPerson WHERE Marca=%1").arg(e.marca);
            EXPECT_EQ(text(QStringLiteral("SELECT Adr_Loc") + where), QStringLiteral("Cluj-Napoca"));
            EXPECT_EQ(text(QStringLiteral("SELECT Adr_Str") + where), QStringLiteral("Lunga"));
            EXPECT_EQ(text(QStringLiteral("SELECT Adr_Nr") + where), QString::number(10 + e.marca));
            EXPECT_EQ(text(QStringLiteral("SELECT Adr_eMail") + where),
                      QString::fromLatin1(e.prenume).toLower() + QStringLiteral("@primaluna.ro"));
            // Nothing typed here lands in another box.
            EXPECT_EQ(text(QStringLiteral("SELECT CNP") + where), QLatin1String(e.cnp));
        }
    }

    void slipsToPdfAndMail() {
        // ---- the slips: "Liste de salarizare", "Fluturasi", "Lichidare", the button
        // "Fluturas"; the preview exported to PDF, then "Exporta pt. Email" ----
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("Fluturasi"));
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QStringLiteral("Lichidare"));
            inWindow(QStringLiteral("frmPPFlut"), [w] { click(control(w, QStringLiteral("Bt_Flut"))); },
                     [&](QWidget* p) {
                         QAbstractButton* pdf = nullptr;
                         for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
                             if (b->isVisible() && b->text().contains(QStringLiteral("PDF"), Qt::CaseInsensitive)) pdf = b;
                         EXPECT_TRUE(pdf) << "the slip preview has no PDF export";
                         if (pdf) {
                             const Saver saver({QStringLiteral("fluturasi.pdf")});
                             click(pdf);
                         }
                         auto* mail = control<QAbstractButton>(p, QStringLiteral("cmdExportEmail"));
                         EXPECT_TRUE(mail && mail->isEnabled()) << "\"Exporta pt. Email\" is greyed";
                         if (mail && mail->isEnabled()) click(mail);
                         picture(p, QStringLiteral("frmPPFlut-exported"));
                         closeBox(p);
                     });
            fkey(10);
        });
        EXPECT_TRUE(isPdf(writtenFile(QStringLiteral("fluturasi.pdf")))) << "no PDF of the slips";
        // One XHTML slip per employee, named by his number, with his net.
        for (size_t i = 0; i < staff.size(); ++i) {
            SCOPED_TRACE(staff[i].marca);
            const QString name = QStringLiteral("@STX_MARCA=%1@.xhtml").arg(staff[i].marca);
            QString found;
            QDirIterator it(filesFolder(), {name}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext()) found = it.next();
            ASSERT_FALSE(found.isEmpty()) << name.toStdString() << " not written under " << filesFolder().toStdString();
            QFile slip(found);
            ASSERT_TRUE(slip.open(QIODevice::ReadOnly));
            const QString xhtml = QString::fromUtf8(slip.readAll());
            EXPECT_TRUE(xhtml.startsWith(QStringLiteral("<!DOCTYPE html>")));
            EXPECT_TRUE(xhtml.contains(QLatin1String(staff[i].nume), Qt::CaseInsensitive));
            slips[staff[i].marca] = xhtml;
        }
    }
    std::map<int, QString> slips;  // the XHTML slip of each employee, by number

    // ---- the CAS declaration of the working month: "Declaratia CAS", F9 "Preluare";
    // the working days of the month (F15 "Zile lucr. in luna": F8, the row's cells,
    // F9, F10); the employer's annex (Alt+D "DeclCASAngajator"), its export (F14), F13 ----
    void casDeclarationOf(int year, int month, int days) {
        Saver saver;
        fromMenu(QStringLiteral("idDeclCAS"), QStringLiteral("frmC_DeclCAS1"), [&](QWidget* w) {
            fkey(9);
            picture(w, QStringLiteral("idDeclCAS-taken-over"));
            inWindow(QStringLiteral("frmC_ZileLucrLuna"), [] { fkey(15); }, [&](QWidget* z) {
                QWidget* grid = z->findChild<lattora::DBGrid*>();
                EXPECT_TRUE(grid) << "no grid of the working days";
                fkey(8);
                // The year and the month come proposed; the month's working days.
                const QByteArray cells[] = {QByteArray::number(year), QByteArray::number(month), QByteArray::number(days)};
                typeCells(grid, {cells[0].constData(), cells[1].constData(), cells[2].constData()});
                picture(z, QStringLiteral("frmC_ZileLucrLuna-typed"));
                fkey(9);
                fkey(10);
            });
            inWindow(QStringLiteral("frmC_DecCAS2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget* a) {
                // The unit's CAEN code on the transmission tab: a click on the tab, F6,
                // the code typed, F9.
                auto* tabs = a->findChild<QTabBar*>(QStringLiteral("tabDecl"));
                EXPECT_TRUE(tabs && tabs->count() > 2) << "no transmission tab in the employer's annex";
                if (tabs && tabs->count() > 2)
                    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
                fkey(6);
                fill(control(a, QStringLiteral("DBtx_CodCAEN")), QStringLiteral("2511"));
                key(Qt::Key_Tab);
                picture(a, QStringLiteral("frmC_DecCAS2-caen"));
                fkey(9);
                inWindow(QStringLiteral("frmC_ExDecCAS"), [] { fkey(14); }, [&](QWidget* x) {
                    fkey(13);
                    picture(x, QStringLiteral("frmC_ExDecCAS-written"));
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
    }

    void casDeclaration() {
        casDeclarationOf(2025, 3, 21);
        EXPECT_EQ(number(QStringLiteral("SELECT ZiNorm FROM pZileLuna WHERE An=2025 AND Ln=3")), 21);
        const auto insured = dbfRecords(writtenFile(QStringLiteral("A11.DBF")));
        EXPECT_EQ(insured.size(), 3u) << fieldNames(insured).toStdString();
        for (size_t i = 0; i < std::size(kStaff); ++i) {
            SCOPED_TRACE(kStaff[i].marca);
            const auto* r = recordWith(insured, QStringLiteral("CNP"), QLatin1String(kStaff[i].cnp));
            ASSERT_TRUE(r) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "AN"), 2025);
            EXPECT_EQ(dbfNumber(r, "LN"), 3);
            EXPECT_EQ(dbfNumber(r, "CF"), 14186770);
            // The base CAS was charged on, under normal conditions, no ceiling: the gross
            // less marca 1's untaxed 300 lei of the minimum wage (4050 - 300 = 3750, CAS
            // 937.5 -> 938).
            const double base = kMarch[i].brut - (kMarch[i].marca == 1 ? 300 : 0);
            EXPECT_EQ(dbfNumber(r, "TV"), base) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "TVN"), base) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "CASAT"), kMarch[i].cas);
        }
        const auto employer = dbfRecords(writtenFile(QStringLiteral("A12.DBF")));
        ASSERT_EQ(employer.size(), 1u) << fieldNames(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "CF"), 14186770) << fieldNames(employer).toStdString();
        // The employer owes no CAS of its own under normal conditions; it pays over the
        // contributions it withheld, 938 + 1250 + 2500.
        EXPECT_EQ(dbfNumber(&employer.front(), "CASAN"), 0) << fieldNames(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "CASVIR"), 4688) << fieldNames(employer).toStdString();
    }

    void salaryCertificate() {
        // ---- a salary certificate of employee 3: "Adeverinte", the type "Salarizare",
        // his number, "Venituri pt o luna" of March 2025, F9 "Tipareste"; its preview
        // to PDF ----
        fromMenu(QStringLiteral("idAdev"), QStringLiteral("frmC_Adev"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_AdevTip")), QStringLiteral("Salarizare"));
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("3"));
            key(Qt::Key_Tab);
            click(control(w, QStringLiteral("OptBut_Venituri(1)")));
            fill(control(w, QStringLiteral("dbTxLuna")), QStringLiteral("3"));
            fill(control(w, QStringLiteral("dbTxAnul")), QStringLiteral("2025"));
            picture(w, QStringLiteral("idAdev-typed"));
            previewToFile({QStringLiteral("adeverinta-salariu-3.pdf")}, [] { fkey(9); });
            fkey(10);
        });
        EXPECT_TRUE(isPdf(writtenFile(QStringLiteral("adeverinta-salariu-3.pdf")))) << "no PDF of the certificate";
    }

    // The unit keeps its certificates in detail ("Parametri generali", "Baze de calcul
    // foi de boala", "Foile de boala se detaliaza :") and pays an ordinary illness as
    // well as the fund, the unit its first days ("Procente foi boala"); a percentage
    // above 0 is typed as the ordinary illness's.
    void sickLeaveSettings(int ordinaryPercent = 0) {
        fromMenu(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG"), [&](QWidget* w) {
            fkey(6);
            chooseGroup(w, QStringLiteral("Baze de calcul foi de boala"));
            auto* detailed = control(w, QStringLiteral("DBck_CuDetFB"));
            auto* tick = detailed ? detailed->findChild<QCheckBox*>() : nullptr;
            click(tick ? static_cast<QWidget*>(tick) : detailed);
            if (tick && !tick->isChecked()) key(Qt::Key_Space);
            EXPECT_TRUE(tick && tick->isChecked()) << "\"Foile de boala se detaliaza :\" not ticked";
            // Who pays an ordinary illness: the unit as well as the fund (a new unit has
            // only the fund ticked), the unit its first days.
            chooseGroup(w, QStringLiteral("Procente foi boala"));
            auto* unitPays = control(w, QStringLiteral("DBck_CuFBUnit(0)"));
            auto* unitTick = unitPays ? unitPays->findChild<QCheckBox*>() : nullptr;
            if (unitTick && !unitTick->isChecked()) {
                click(unitTick);
                if (!unitTick->isChecked()) key(Qt::Key_Space);
            }
            EXPECT_TRUE(unitTick && unitTick->isChecked()) << "the unit does not pay an ordinary illness";
            if (ordinaryPercent > 0) {
                fill(control(w, QStringLiteral("DBtx_prBoala(0)")), QString::number(ordinaryPercent));
                key(Qt::Key_Tab);
            }
            picture(w, QStringLiteral("idCfgPG-sick-leave"));
            fkey(9);
            fkey(10);
        });
    }

    void sickLeaveCertificate() {
        // ---- a sick-leave certificate of April typed in full: the unit keeps its
        // certificates in detail ("Parametri generali", "Baze de calcul foi de boala",
        // "Foile de boala se detaliaza :"); "Foi de boala", the number, Enter, F8, the
        // type, the indemnity code, series and number, the first and the last day, the
        // grant date, F6 "CalcZile", F9 "Salvez" ----
        sickLeaveSettings();
        fromMenu(QStringLiteral("idFoiBoala"), QStringLiteral("frmC_FB"), [&](QWidget* w) {
            // Monday 7 to Friday 11 April 2025: five calendar days, five working days.
            certificateHead(w, 3, QStringLiteral("1234567"), QStringLiteral("07042025"), QStringLiteral("11042025"));
            // The days: the calendar days from the dates, the paid ones by F6.
            fkey(6);
            picture(w, QStringLiteral("idFoiBoala-typed"));
            fkey(9);
            picture(w, QStringLiteral("idFoiBoala-saved"));
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE Anul=2025 AND Luna=4 AND Marca=3");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        EXPECT_EQ(text(QStringLiteral("SELECT Se_CCM") + where), QStringLiteral("CCMAG"));
        EXPECT_EQ(text(QStringLiteral("SELECT Nr_CCM") + where), QStringLiteral("1234567"));
        EXPECT_EQ(text(QStringLiteral("SELECT CodIAS") + where), QStringLiteral("01"));
        EXPECT_EQ(day(QStringLiteral("SELECT D_InFB") + where), QStringLiteral("2025-04-07"));
        EXPECT_EQ(day(QStringLiteral("SELECT D_SfFB") + where), QStringLiteral("2025-04-11"));
        EXPECT_EQ(day(QStringLiteral("SELECT DataAcordCM") + where), QStringLiteral("2025-04-07"));
        EXPECT_EQ(number(QStringLiteral("SELECT zBCal") + where), 5);
        // The first five working days of an ordinary illness are the employer's.
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 5);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), 0);
    }

    // A new certificate in "Foi de boala", granted on its first day: the number, Enter,
    // F8, the type (the item of the list that shows `type`; an ordinary illness unless
    // told), its indemnity code, series CCMAG and the number, the first and the last day
    // (ddmmyyyy), the grant date.
    static void certificateHead(QWidget* w, int marca, const QString& number, const QString& from, const QString& to,
                                const QString& type = QStringLiteral("Obisnuita"),
                                const QString& code = QStringLiteral("01")) {
        fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(marca));
        key(Qt::Key_Return);
        fkey(8);
        chooseIn(control(w, QStringLiteral("DBcb_TipBoala")), type);
        fill(control(w, QStringLiteral("DBtx_CodIAS")), code);
        key(Qt::Key_Tab);
        fill(control(w, QStringLiteral("DBtx_CMser(0)")), QStringLiteral("CCMAG"));
        key(Qt::Key_Return);
        fill(control(w, QStringLiteral("DBtx_CMnr(0)")), number);
        key(Qt::Key_Return);
        typeDate(w, "TxDt_FB(0)", from);
        typeDate(w, "TxDt_FB(1)", to);
        typeDate(w, "TxDt_Acordarii", from);
    }

    // ---- a certificate of ordinary illness typed in full, granted on its first day:
    // "Foi de boala", the number, Enter, F8, the type, the indemnity code 01, series
    // CCMAG and the number, the first and the last day (ddmmyyyy), the grant date, F4
    // "BazeCAS" with six months of 21 days and 10000 lei (F6, the months, F9, F7
    // "Depune"), F6 "CalcZile" (the picture `shot`); `then` works the window further
    // before F9 saves the certificate ----
    void ordinaryCertificate(int marca, const QString& number, const QString& from, const QString& to,
                             const QString& shot, const std::function<void(QWidget*)>& then = {}) {
        certificateOfKind(marca, QStringLiteral("Obisnuita"), QStringLiteral("01"), number, from, to, shot, then);
    }

    // ---- the same, of the type the list shows as `type` and the indemnity `code` ----
    void certificateOfKind(int marca, const QString& type, const QString& code, const QString& number,
                           const QString& from, const QString& to, const QString& shot,
                           const std::function<void(QWidget*)>& then = {}) {
        fromMenu(QStringLiteral("idFoiBoala"), QStringLiteral("frmC_FB"), [&](QWidget* w) {
            certificateHead(w, marca, number, from, to, type, code);
            inWindow(QStringLiteral("frmC_BzCAS"), [] { fkey(4); }, [&](QWidget* b) {
                fkey(6);
                for (int i = 0; i < 6; ++i) {
                    fill(control(b, QStringLiteral("DBtx_zcCAS(%1)").arg(i)), QStringLiteral("21"));
                    fill(control(b, QStringLiteral("DBtx_zLu(%1)").arg(i)), QStringLiteral("21"));
                    fill(control(b, QStringLiteral("DBtx_BzCASi(%1)").arg(i)), QStringLiteral("10000"));
                }
                key(Qt::Key_Tab);
                fkey(9);
                picture(b, QStringLiteral("idBzCAS-typed"));
                fkey(7);
            });
            // The days the certificate pays, counted by the window from the calendar.
            fkey(6);
            picture(w, shot);
            if (then) then(w);
            fkey(9);
            fkey(10);
        });
    }

    // ---- the month ----

    struct Step {
        const char* name;
        void (FirstMonthTest::*run)();
        bool waiting;  // its window does not take the clerk's keys yet
    };
    static const std::vector<Step>& steps();

    // Runs the month's steps in their order, those waiting for their window only when
    // named in `also`; stops at the first step that could not go on.
    void month(std::initializer_list<const char*> also = {}) {
        for (const Step& s : steps()) {
            if (s.waiting && std::find_if(also.begin(), also.end(),
                                          [&](const char* n) { return std::string(n) == s.name; }) == also.end())
                continue;
            SCOPED_TRACE(s.name);
            QElapsedTimer took;
            took.start();
            (this->*s.run)();
            if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) qInfo() << "step" << s.name << took.elapsed() << "ms";
            if (HasFatalFailure()) {
                ADD_FAILURE() << "the month stopped at " << s.name;
                return;
            }
        }
    }
};

inline const std::vector<FirstMonthTest::Step>& FirstMonthTest::steps() {
    using T = FirstMonthTest;
    static const std::vector<Step> all = {
        {"unit", &T::unit, false},
        {"monthParameters", &T::monthParameters, false},
        {"generalParameters", &T::generalParameters, false},
        {"taxBand", &T::taxBand, false},
        {"workPlaceAndFunction", &T::workPlaceAndFunction, false},
        {"employees", &T::employees, false},
        {"addressAndEmail", &T::addressAndEmail, false},
        {"bankAccounts", &T::bankAccounts, false},
        {"salaryData", &T::salaryData, false},
        {"newHiresDeduct", &T::newHiresDeduct, false},
        {"timesheets", &T::timesheets, false},
        {"payrollRun", &T::payrollRun, false},
        {"paySheets", &T::paySheets, false},
        {"statements", &T::statements, false},
        {"slipsToPdfAndMail", &T::slipsToPdfAndMail, false},
        {"bankFile", &T::bankFile, false},
        {"casDeclaration", &T::casDeclaration, false},
        {"unemploymentDeclaration", &T::unemploymentDeclaration, false},
        {"healthDeclaration", &T::healthDeclaration, false},
        {"itmDeclaration", &T::itmDeclaration, false},
        {"salaryCertificate", &T::salaryCertificate, false},
        {"closeMonth", &T::closeMonth, false},
        {"archive", &T::archive, false},
        {"exportImport", &T::exportImport, false},
        {"nextMonth", &T::nextMonth, false},
        {"sickLeaveCertificate", &T::sickLeaveCertificate, false},
    };
    return all;
}

}  // namespace

}  // namespace corvalt::app
