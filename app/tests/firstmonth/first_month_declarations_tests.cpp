// Every declaration of a new unit's first month, made from its windows as the clerk makes
// it and read back from its files: unit 1 created for December 2026 as the README says
// (the law of that month, its calendar), then only what the clerk types: the month's
// working days, a work place and a function, four employees at 4325 (the minimum wage,
// its untaxed part), 5000 (2 days of rest leave), 10000 (a 3-day ordinary illness paid
// at the 75 % the clerk types over the law's 55 %) and 6300 lei (a 5-day accident at
// work with the labour inspectorate's opinion), and their timesheets. The certificates,
// the payroll run and every declaration are worked through the workspace's menu with
// keys and clicks, and the days, head counts and bases in the files are held to the hand
// derivation in first_month_declarations_derivation.md beside this file. Every
// declaration is made a second time from the same month kept in days (the timesheet's
// day box filled).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/ProgramWindows.h"
#include "app/tests/firstmonth/ClerkAnswers.h"
#include "app/tests/firstmonth/ClerkKeys.h"
#include "app/tests/firstmonth/DbfRecords.h"
#include "app/tests/windows/ProgramTest.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "shell/modDeclaratii.h"
#include "declarations/frmC_DeclValidari.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "setup/UnitData.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ClerkHands.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::app {

using namespace corvalt::host;

namespace {

namespace wt = corvalt::widgets::testing;

constexpr int kYear = 2026, kMonth = 12, kNorm = 21;

// The month's people and what the derivation gives each of them.
struct Employee {
    int marca;
    const char* nume;
    const char* prenume;
    const char* cnp;
    int salar;
    int hours;       // hours worked, 8 a day
    int leave;       // days of rest leave
    int benefit;     // paid days of the certificate (the first of an illness unpaid)
    int declared;    // days worked + paid leave: NN of the CAS declaration
    double brut;     // the gross (CastigBrut), with the certificate's whole amount
    double income;   // the CAS base of the pay (Baza_CiCAS) less its untaxed part: TV
    double bass;     // the certificate's CAS base (Bc_CiCASFB): BASS
    double cas;      // CAS 25 % of TV + BASS
    double cass;     // CASS 10 %
    double camBase;  // the work-insurance base: the gross without the sick pay the funds bear
    double accidentDays, accidentPay;  // the accident insurance's days and amount
    int unpaid;      // the certificate's unpaid days (the first of an illness)
};
const Employee kStaff[] = {
    {201, "Popa", "Ion", "1850312400012", 4325, 168, 0, 0, 21, 4325, 4125, 0, 1031, 413, 4325, 0, 0, 0},
    {202, "Dinu", "Ana", "2900715400020", 5000, 152, 2, 0, 21, 5000, 5000, 0, 1250, 500, 5000, 0, 0, 0},
    {203, "Stoica", "Dan", "1781102400035", 10000, 144, 0, 2, 18, 9285, 8571, 714, 2321, 929, 9285, 0, 0, 1},
    {204, "Radu", "Mihai", "1880205400040", 6300, 128, 0, 5, 16, 6000, 4800, 0, 1200, 480, 5520, 2, 480, 0},
};
// The illness's sick pay, the unit's: 2 days x 476.19 x 75 % = 714.285 -> 714.
constexpr double kSickPayUnit = 714;
// The accident's: the unit's 3 days x 300 x 80 % = 720, the insurance's 2 days 480.
constexpr double kAccidentUnit = 720, kAccidentInsurance = 480;
// The employer's totals: the incomes declared 4125 + 5000 + 8571 + 4800, the
// certificates' CAS bases 714, the insured's CAS 1031 + 1250 + 2321 + 1200, the
// work-insurance bases 4325 + 5000 + 9285 + 5520, the gross of the pay (Brut, without
// the insurance's 480) 4325 + 5000 + 9285 + 5520, the CASS 413 + 500 + 929 + 480.
constexpr double kIncomes = 22496, kIndemnityBases = 714, kInsuredCas = 5802, kCamBases = 24130, kGross = 24130,
                 kCass = 2322;

QString monthWhere() { return QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(kYear).arg(kMonth); }

void exec(stravon::DBConnection& conn, const QString& sql) { conn.Execute(sql); }

// Unit 1 made for December 2026 as the README says (what the unit window saves): the
// law of the month and its calendar come with it.
void newUnit(stravon::DBConnection& conn) {
    corvalt::setup::UnitInput in;
    in.startYear = QString::number(kYear);
    in.startMonth = QString::number(kMonth);
    in.cf = QStringLiteral("14186770");
    in.den = QStringLiteral("Prima Luna SRL");
    in.adr[8] = QStringLiteral("Cluj");  // the county: the health declaration's employer fund is its code
    QString error;
    ASSERT_TRUE(corvalt::setup::CreateUnit(conn, 1, in, QStringLiteral("operator"), QStringLiteral("2026-12-01 09:00:00"),
                                           &error))
        << error.toStdString();
}

// What the clerk types in the new unit's month before the payroll run: the working days
// and their mean ("Parametrii lunii", no law gives them), the working days of the CAS
// declaration, a work place and a function, the four employees hired on 1 December with
// their timesheets (hours, or days in the day box too when `inDays`).
void buildMonth(stravon::DBConnection& conn, bool inDays) {
    const QString key = QStringLiteral("1, %1, %2").arg(kYear).arg(kMonth);
    exec(conn, QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21, NMZL=21 WHERE ") + monthWhere());
    exec(conn, QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=%1 AND Ln=%2").arg(kYear).arg(kMonth));
    exec(conn, QStringLiteral("INSERT INTO pZileLuna (Cod_Unit, An, Ln, ZiNorm) VALUES (%1, 21)").arg(key));
    exec(conn, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, 1, 'Atelier')")
                   .arg(key));
    exec(conn, QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (%1, 1, 'LACATUS')")
                   .arg(key));
    for (const Employee& e : kStaff) {
        const QString k = key + QStringLiteral(", %1").arg(e.marca);
        exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataNast, DataUnit) VALUES "
                                  "(1, %1, '%2', '%3', '%4', '1980-05-10', '2026-12-01')")
                       .arg(e.marca)
                       .arg(QLatin1String(e.nume), QLatin1String(e.prenume), QLatin1String(e.cnp)));
        const int days = e.hours / 8;
        // As "Date de salarizare" adds a new hire: 8 hours a day, full time, his personal
        // deduction allowed, the work insurance owed.
        exec(conn, QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, "
                                  "Salar, Ore_Zi, Ore_Normat, Norma, Grupa, OreEfLuc, ZileEfLuc, CuDeduceri, DedDinPIn, "
                                  "CuCAsM, CuFGarS, InAct) VALUES (%1, '%2 %3', 1, 1, %4, 8, 8, 1, 3, %5, %6, 1, 1, 1, 0, "
                                  "0)")
                       .arg(k, QLatin1String(e.nume), QLatin1String(e.prenume))
                       .arg(e.salar)
                       .arg(e.hours)
                       .arg(inDays ? days : 0));
        exec(conn, QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, ZConc, CoSF) VALUES (%1, %2, 1)")
                       .arg(k)
                       .arg(e.leave));
        exec(conn, QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca) VALUES (%1)").arg(k));
        exec(conn, QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit, Anul, Luna, Marca) VALUES (%1)").arg(k));
    }
}

// Every message box is recorded and answered Yes (else OK, else its default button).
using Boxes = firstmonth::BoxClerk;

using firstmonth::gWindow;
using firstmonth::key;
using firstmonth::keyTarget;
void fkey(int n) { key(Qt::Key(Qt::Key_F1 + n - 1)); }
void fill(QWidget* w, const QString& text) {
    ASSERT_TRUE(w);
    clerk::click(w);
    key(Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) QTest::keyClicks(keyTarget(), QString(c));
}

using Record = firstmonth::DbfRecord;

QString shown(const std::vector<Record>& records);

// FIRST_MONTH_DEBUG set: every file read and every rule run is printed.
bool dumping() { return qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG"); }

// The records of the file the month wrote; a failure when there is none.
std::vector<Record> dbfRecords(const QString& path) {
    if (path.isEmpty()) {
        ADD_FAILURE() << "no such file";
        return {};
    }
    auto out = firstmonth::dbfRecords(path);
    if (dumping()) qInfo().noquote() << QFileInfo(path).fileName() << "\n" << shown(out);
    return out;
}
const Record* recordWith(const std::vector<Record>& records, const char* field, const QString& value) {
    return firstmonth::recordWith(records, QLatin1String(field), value);
}
using firstmonth::dbfNumber;

QString shown(const std::vector<Record>& records) {
    QStringList lines;
    for (const auto& r : records) {
        QStringList fields;
        for (const auto& [n, v] : r) fields << n + QLatin1Char('=') + v;
        lines << fields.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

class FirstMonthDeclarationsTest : public ::testing::TestWithParam<bool>, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        RegisterProgramWindows();
        ASSERT_TRUE(QDir().mkpath(files()));
        auto conn = corvalt::fixture::CreateEmptyDatabase();
        newUnit(*conn);
        if (HasFatalFailure()) return;
        buildMonth(*conn, GetParam());
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        writeSettings(cs);
        {
            QFile settings(dir.filePath(QStringLiteral("corvalt-host.ini")));
            ASSERT_TRUE(settings.open(QIODevice::Append));
            settings.write(QStringLiteral("[Workspace]\nexportFolder=%1\n").arg(files()).toUtf8());
        }
        boxes.start();
        startHost();
        host->window()->resize(1200, 760);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")})) << boxes.all().toStdString();
        ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, kYear * 12 + kMonth);
    }
    void TearDown() override {
        boxes.stop();
        end();
    }

    QString files() const { return dir.filePath(QStringLiteral("files")); }
    QString written(const QString& name) const {
        for (const QString& f : QDir(files()).entryList(QDir::Files))
            if (f.compare(name, Qt::CaseInsensitive) == 0) return QDir(files()).filePath(f);
        return QString();
    }

    double number(const QString& sql) const {
        auto rs = DBConn ? DBConn->Execute(sql) : nullptr;
        if (!rs || rs->Eof()) return std::nan("");
        const corvalt::Value v = rs->Fields()->Item(0)->Value();
        return v.isNull() || v.isEmpty() ? std::nan("") : v.toDouble();
    }
    // A column of an employee's pay row of the month.
    double pay(const char* column, int marca) const {
        return number(QStringLiteral("SELECT %1 FROM pCorvalt WHERE %2 AND Marca=%3")
                          .arg(QLatin1String(column), monthWhere())
                          .arg(marca));
    }
    double paySum(const char* column) const {
        return number(QStringLiteral("SELECT SUM(%1) FROM pCorvalt WHERE %2").arg(QLatin1String(column), monthWhere()));
    }

    // Works the window that `is` takes once `open` brings it up (modal or not, as
    // actOnOpened takes it), as `drive` says; false when none came up.
    static bool working(const std::function<bool(QWidget*)>& is, const std::function<void()>& open,
                        const std::function<void(QWidget*)>& drive, const QString& what) {
        const bool driven = wt::actOnOpened(is, open, [&](QWidget* w) {
            QApplication::setActiveWindow(w);
            const QPointer<QWidget> outer = gWindow;
            gWindow = w;
            drive(w);
            gWindow = outer;
            if (outer && outer->isVisible()) QApplication::setActiveWindow(outer);
        });
        EXPECT_TRUE(driven) << what.toStdString() << " did not open";
        return driven;
    }

    // The menu item chosen (a click and Enter), `drive` working the program's window
    // named `window` that it opens.
    bool fromMenu(const QString& id, const QString& window, const std::function<void(QWidget*)>& drive) {
        const std::set<QWidget*> before = VisibleForms();
        auto* tree = host->window()->findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
        QTreeWidgetItem* item = host->window()->menuItem(id);
        EXPECT_TRUE(tree && item) << id.toStdString() << " is not on the menu";
        if (!tree || !item) return false;
        return working(
            [&](QWidget* w) { return qobject_cast<wfForm*>(w) && !before.count(w) && w->objectName() == window; },
            [&] {
                tree->scrollToItem(item);
                const QRect r = tree->visualItemRect(item);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QTest::keyClick(tree, Qt::Key_Return);
            },
            drive, id + QStringLiteral(" -> ") + window + QStringLiteral("; boxes ") + boxes.all());
    }
    // The window named `window` that `open` brings up, modal or not.
    static bool inWindow(const QString& window, const std::function<void()>& open,
                         const std::function<void(QWidget*)>& drive) {
        return working([&](QWidget* w) { return w->objectName() == window; }, open, drive, window);
    }

    // The consistency checks of the window: every rule ticked runs (F9) and none finds
    // a row; the window closes (F10).
    static void noInconsistency(QWidget* w) {
        auto* checks = qobject_cast<declarations::frmC_DeclValidari*>(w);
        ASSERT_TRUE(checks);
        ASSERT_TRUE(checks->rules() && !checks->rules()->IsEmpty()) << "no rules to check";
        fkey(9);
        auto& rules = *checks->rules();
        int ran = 0;
        for (rules.MoveFirst(); !rules.Eof(); rules.MoveNext()) {
            const QString rule = rules.GetFldAsString(QStringLiteral("Descriere"));
            EXPECT_NE(rules.GetFldAsDecimal(QStringLiteral("Validez")).toDouble(), 0) << "not ticked: " << rule.toStdString();
            EXPECT_EQ(rules.GetFldAsLong(QStringLiteral("nrErr")), 0) << "found by " << rule.toStdString();
            if (dumping()) qInfo().noquote() << "rule" << rule << "found" << rules.GetFldAsLong(QStringLiteral("nrErr"));
            ++ran;
        }
        EXPECT_GT(ran, 0);
        fkey(10);
    }

    // Every save dialog answered with the name it proposes, in the files' folder.
    std::unique_ptr<firstmonth::FileClerk> saver() { return std::make_unique<firstmonth::FileClerk>(files()); }

    // A certificate typed in "Foi de boala": the number, Enter, F8, the type, the
    // indemnity code, series and number, the first and last day and the grant date; F4
    // "BazeCAS", six months of 21 days at `monthly` lei (F6, the months, F9, F7
    // "Depune"); the labour inspectorate's opinion ticked where given; F6 to count its
    // days; where `percent` is given, "the percentage follows the type" unticked and the
    // percentage typed over the law's, F6 again; F9.
    struct Certificate {
        int marca;
        const char* type;  // a text of the type's line in the list
        const char* code;  // the indemnity code
        const char* number;
        const char *first, *last;  // ddmmyyyy
        const char* monthly;       // the bases' monthly income
        bool opinion;
        int lawPercent;    // the percentage the window gives the type
        int percent;       // 0: the law's kept
    };
    void certificate(const Certificate& c) {
        const auto date = [](QWidget* w, const char* name, const QString& ddmmyyyy) {
            auto* box = w->findChild<zenthor::TextDate*>(QLatin1String(name));
            ASSERT_TRUE(box) << name;
            fill(box->box(0), ddmmyyyy);
            key(Qt::Key_Tab);
        };
        const auto tick = [](QWidget* w, const char* name, bool on) {
            auto* box = w->findChild<QWidget*>(QLatin1String(name));
            auto* t = box ? box->findChild<QCheckBox*>() : nullptr;
            if (t && t->isChecked() != on) {
                clerk::click(t);
                if (t->isChecked() != on) key(Qt::Key_Space);
            }
            return t && t->isChecked() == on;
        };
        const auto shown = [](QWidget* w, const char* name) {
            auto* box = w->findChild<QWidget*>(QLatin1String(name));
            auto* edit = box ? box->findChild<QLineEdit*>() : nullptr;
            return edit ? edit->text().trimmed() : QString();
        };
        fromMenu(QStringLiteral("idFoiBoala"), QStringLiteral("frmC_FB"), [&](QWidget* w) {
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_Marca")), QString::number(c.marca));
            key(Qt::Key_Return);
            fkey(8);
            auto* kind = w->findChild<QWidget*>(QStringLiteral("DBcb_TipBoala"));
            ASSERT_TRUE(kind);
            clerk::click(kind);
            auto* list = kind->findChild<QComboBox*>() ? kind->findChild<QComboBox*>() : qobject_cast<QComboBox*>(kind);
            const QLatin1String type(c.type);
            for (int i = 0; list && i < 40 && !list->currentText().contains(type); ++i) key(Qt::Key_Down);
            EXPECT_TRUE(list && list->currentText().contains(type)) << c.type;
            key(Qt::Key_Tab);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CodIAS")), QLatin1String(c.code));
            key(Qt::Key_Tab);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CMser(0)")), QStringLiteral("CCMAG"));
            key(Qt::Key_Return);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CMnr(0)")), QLatin1String(c.number));
            key(Qt::Key_Return);
            date(w, "TxDt_FB(0)", QLatin1String(c.first));
            date(w, "TxDt_FB(1)", QLatin1String(c.last));
            date(w, "TxDt_Acordarii", QLatin1String(c.first));
            inWindow(QStringLiteral("frmC_BzCAS"), [] { fkey(4); }, [&](QWidget* b) {
                fkey(6);
                for (int i = 0; i < 6; ++i) {
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_zcCAS(%1)").arg(i)), QStringLiteral("21"));
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_zLu(%1)").arg(i)), QStringLiteral("21"));
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_BzCASi(%1)").arg(i)), QLatin1String(c.monthly));
                }
                key(Qt::Key_Tab);
                fkey(9);
                fkey(7);
            });
            if (c.opinion) {
                EXPECT_TRUE(tick(w, "DBck_Aviz", true)) << "the opinion not ticked";
            }
            fkey(6);
            EXPECT_EQ(shown(w, "DBtx_PrClcFB").toDouble(), c.lawPercent) << "the law's percentage of the type";
            if (c.percent) {
                EXPECT_TRUE(tick(w, "DBck_RecalcProcFB", false)) << "\"the percentage follows the type\" not unticked";
                fill(w->findChild<QWidget*>(QStringLiteral("DBtx_PrClcFB")), QString::number(c.percent));
                key(Qt::Key_Tab);
                fkey(6);
            }
            fkey(9);
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE %1 AND Marca=%2").arg(monthWhere()).arg(c.marca);
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "not saved; boxes " << boxes.all().toStdString();
        if (dumping())
            for (const char* f : {"zBu", "zBa", "zBLNp", "zBCal", "LBu", "LBa", "BazaZil", "PrClcFB", "Aviz", "CodBoala"})
                qInfo() << c.marca << f << number(QStringLiteral("SELECT %1").arg(QLatin1String(f)) + where);
        EXPECT_EQ(number(QStringLiteral("SELECT PrClcFB") + where), c.percent ? c.percent : c.lawPercent);
        EXPECT_EQ(number(QStringLiteral("SELECT Aviz") + where), c.opinion ? 1 : 0);
    }

    // The certificates of the month: the third's ordinary illness from Wednesday 9 to
    // Friday 11 December (3 calendar and working days; its first day unpaid, the other 2
    // the unit's; 10000 lei a month, 476.19 a day, at 75 % typed over the law's 55 %),
    // the fourth's accident at work from Monday 14 to Friday 18 December (5 calendar and
    // working days, none unpaid with the opinion, the unit's first 3, the insurance's
    // last 2; 6300 lei a month, 300 a day, at the law's 80 %).
    void certificates() {
        certificate({203, "Obisnuita", "01", "7654321", "09122026", "11122026", "10000", false, 55, 75});
        if (HasFatalFailure()) return;
        certificate({204, "Accident de munca", "03", "7654322", "14122026", "18122026", "6300", true, 80, 0});
        if (HasFatalFailure()) return;
        const auto of = [&](const char* column, int marca) {
            return number(QStringLiteral("SELECT %1 FROM pFoiBoala WHERE %2 AND Marca=%3")
                              .arg(QLatin1String(column), monthWhere())
                              .arg(marca));
        };
        // The days F6 counted from the month's calendar: granted on 9 December, after 1
        // February 2026, the illness's first day is not paid, and the next ones, within
        // days 2 to 6 of an ordinary illness, are the unit's; an accident with the
        // opinion keeps its first day, the unit pays days 1 to 3, the insurance the rest.
        const struct {
            int marca;
            double calendar, unpaid, unit, fund, daily;
        } days[] = {{203, 3, 1, 2, 0, 476.19}, {204, 5, 0, 3, 2, 300}};
        for (const auto& d : days) {
            SCOPED_TRACE(d.marca);
            EXPECT_EQ(of("zBCal", d.marca), d.calendar);
            EXPECT_EQ(of("zBLNp", d.marca), d.unpaid);
            EXPECT_EQ(of("zBu", d.marca), d.unit);
            EXPECT_EQ(of("zBa", d.marca), d.fund);
            // 60000 / 126 days = 476.1905 and 37800 / 126 = 300, to 0.01.
            EXPECT_NEAR(of("BazaZil", d.marca), d.daily, 0.005);
        }
    }

    void payrollRun() {
        fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
            fkey(9);
            if (QApplication::allWidgets().contains(w) && w->isVisible()) fkey(10);
        });
        ASSERT_GT(paySum("CastigBrut"), 0) << "the run computed nothing; boxes " << boxes.all().toStdString();
        const auto lbu = [&](int marca) {
            return number(QStringLiteral("SELECT LBu FROM pFoiBoala WHERE %1 AND Marca=%2").arg(monthWhere()).arg(marca));
        };
        // The illness: 2 x 476.19 x 75 / 100 = 714.285 -> 714, the unit's.
        EXPECT_EQ(lbu(203), kSickPayUnit);
        EXPECT_EQ(pay("LB_Uni", 203), kSickPayUnit);
        // The accident: 300 x 80 % = 240 a day, 3 x 240 the unit's, 2 x 240 the insurance's.
        EXPECT_EQ(lbu(204), kAccidentUnit);
        EXPECT_EQ(pay("LB_Uni", 204), kAccidentUnit);
        EXPECT_EQ(pay("LB_CAS", 204), kAccidentInsurance);
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            EXPECT_EQ(pay("CastigBrut", e.marca), e.brut);
            // What the pay charged CAS on: its base less the untaxed part, and the
            // certificates' base.
            EXPECT_EQ(pay("Baza_CiCAS", e.marca) - pay("SumaDedCAS", e.marca), e.income);
            EXPECT_EQ(pay("Bc_CiCASFB", e.marca), e.bass);
            EXPECT_EQ(pay("CiCAS", e.marca), e.cas);
            EXPECT_EQ(pay("CiAsS", e.marca), e.cass);
            EXPECT_EQ(pay("Baza_CAsM", e.marca), e.camBase);
        }
        if (dumping())
            for (const Employee& e : kStaff) {
                QStringList row;
                for (const char* c : {"OreEfLuc", "ZileEfLuc", "Brut", "CastigBrut", "Baza_CiCAS", "Bc_CiCASFB", "SumaDedCAS",
                                      "CiCAS", "Baza_CiAsS", "CiAsS", "Baza_CAsM", "Baza_CiSom", "LB_Uni", "LB_CAS",
                                      "ZB_Uni", "ZB_CAS", "ZB_LNp"})
                    row << QStringLiteral("%1=%2").arg(QLatin1String(c)).arg(pay(c, e.marca));
                qInfo().noquote() << "pay" << e.marca << row.join(QLatin1Char(' '));
            }
    }

    void casDeclaration() {
        const auto save = saver();
        fromMenu(QStringLiteral("idDeclCAS"), QStringLiteral("frmC_DeclCAS1"), [&](QWidget*) {
            fkey(9);
            inWindow(QStringLiteral("frmC_DecCAS2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget* a) {
                // "Tot. BC a contr. BASS af. conc. si indemn. :" as the employer's window
                // shows it: the certificates' CAS bases of the insured rows, 714.
                auto* total = a->findChild<QWidget*>(QStringLiteral("DBtx_TBASS(0)"));
                auto* shown = total ? total->findChild<QLineEdit*>() : nullptr;
                EXPECT_TRUE(shown) << "no box of the indemnities' bases";
                if (shown) {
                    EXPECT_EQ(shown->text().trimmed().toDouble(), kIndemnityBases) << shown->text().toStdString();
                }
                auto* tabs = a->findChild<QTabBar*>(QStringLiteral("tabDecl"));
                EXPECT_TRUE(tabs && tabs->count() > 2) << "no transmission tab in the employer's annex";
                if (tabs && tabs->count() > 2)
                    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
                fkey(6);
                fill(a->findChild<QWidget*>(QStringLiteral("DBtx_CodCAEN")), QStringLiteral("2511"));
                key(Qt::Key_Tab);
                fkey(9);
                inWindow(QStringLiteral("frmC_ExDecCAS"), [] { fkey(14); }, [&](QWidget*) {
                    fkey(13);
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
    }

    void checkCasFiles() {
        const auto insured = dbfRecords(written(QStringLiteral("A11.DBF")));
        EXPECT_EQ(insured.size(), std::size(kStaff)) << shown(insured).toStdString();
        double days = 0, cas = 0;
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            const Record* r = recordWith(insured, "CNP", QLatin1String(e.cnp));
            ASSERT_TRUE(r) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "NN"), e.declared) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "DD"), 0);
            EXPECT_EQ(dbfNumber(r, "SS"), 0);
            // The certificate's days, the illness's unpaid first day among them: an
            // employee on sick leave stays insured.
            EXPECT_EQ(dbfNumber(r, "PP"), e.benefit + e.unpaid);
            // Days worked, paid leave and the certificates' days: the month's 21.
            EXPECT_EQ(dbfNumber(r, "TT"), e.declared + e.benefit + e.unpaid);
            EXPECT_EQ(e.declared + e.benefit + e.unpaid, kNorm);
            // The bases CAS was charged on, all in normal conditions, and the CAS:
            // CASAT = (TV + BASS) x 25 %, half up.
            EXPECT_EQ(dbfNumber(r, "TVN"), e.income) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "TV"), e.income);
            EXPECT_EQ(dbfNumber(r, "BASS"), e.bass) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "CASAT"), e.cas);
            EXPECT_EQ(dbfNumber(r, "CASTOT"), e.cas);
            EXPECT_EQ(std::floor((e.income + e.bass) * 25 / 100 + 0.5), e.cas);
            // No indemnity from the state budget; the accident's from its insurance.
            EXPECT_EQ(dbfNumber(r, "PPCAS"), 0);
            EXPECT_EQ(dbfNumber(r, "PPFAAMBP"), e.accidentDays);
            EXPECT_EQ(dbfNumber(r, "FAAMBP"), e.accidentPay);
            days += e.declared + e.benefit + e.unpaid;
            cas += e.cas;
        }
        const auto employer = dbfRecords(written(QStringLiteral("A12.DBF")));
        ASSERT_EQ(employer.size(), 1u) << shown(employer).toStdString();
        const Record* a = &employer.front();
        // The average number of insured, their days worked and on benefit over the
        // norm: (21 + 21 + (18 + 3) + (16 + 5)) / 21 = 84 / 21 = 4.00, the four
        // insured the whole month.
        EXPECT_DOUBLE_EQ(dbfNumber(a, "NRM"), std::round(days / kNorm * 100) / 100) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(a, "NRM"), 4.0);
        EXPECT_EQ(dbfNumber(a, "FSN"), kIncomes) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(a, "FS"), kIncomes);
        EXPECT_EQ(dbfNumber(a, "FSD"), 0);
        EXPECT_EQ(dbfNumber(a, "FSS"), 0);
        // The certificates' CAS bases, all of them normal conditions' (the illness's 2
        // days in group 3; the accident's are not among the days that split them).
        EXPECT_EQ(dbfNumber(a, "TBASS"), kIndemnityBases) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(a, "TBASS_N"), kIndemnityBases);
        EXPECT_EQ(dbfNumber(a, "TBASS_D"), 0);
        EXPECT_EQ(dbfNumber(a, "TBASS_S"), 0);
        // The insured's CAS, the rows' sum: 5802, which is (22496 + 714) x 25 % = 5802.5
        // less the halves the rows rounded.
        EXPECT_EQ(dbfNumber(a, "CASS"), kInsuredCas);
        EXPECT_EQ(cas, kInsuredCas);
        // The employer's own CAS of normal conditions is 0 %, on the bases of the
        // certificates too; no benefit of the state budget; it pays over what it withheld.
        EXPECT_EQ(dbfNumber(a, "CASAN"), 0);
        EXPECT_EQ(dbfNumber(a, "CASAN_CM"), 0);
        EXPECT_EQ(dbfNumber(a, "BASS"), 0);
        EXPECT_EQ(dbfNumber(a, "CASS145"), 0);
        EXPECT_EQ(dbfNumber(a, "CASVIR"), kInsuredCas);
        EXPECT_EQ(dbfNumber(a, "PFAAMBP"), kAccidentInsurance);

        // The pension declaration's consistency rules: its menu opens no checks window of
        // its own, so the window is opened on them as the unemployment declaration opens
        // it on its own.
        modDeclaratii::DeclValidSet = 1;
        auto* checks = new declarations::frmC_DeclValidari();
        inWindow(QStringLiteral("frmC_DeclValidari"), [checks] { if (checks->Init()) checks->ShowModal(nullptr); },
                 noInconsistency);
        delete checks;
    }

    void unemploymentDeclaration() {
        const auto save = saver();
        fromMenu(QStringLiteral("idDeclSom"), QStringLiteral("frmC_DeclSom1"), [&](QWidget*) {
            fkey(9);
            inWindow(QStringLiteral("frmC_DecSom2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget* e) {
                // "Verificare": the consistency checks of the declaration.
                inWindow(QStringLiteral("frmC_DeclValidari"),
                         [] { key(Qt::Key_V, Qt::AltModifier); },
                         noInconsistency);
                inWindow(QStringLiteral("frmC_ExDecSom"), [] { fkey(14); }, [&](QWidget*) {
                    fkey(13);
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
        const auto insured = dbfRecords(written(QStringLiteral("CAP1.DBF")));
        EXPECT_EQ(insured.size(), std::size(kStaff)) << shown(insured).toStdString();
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            const Record* r = recordWith(insured, "CNP", QLatin1String(e.cnp));
            ASSERT_TRUE(r) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "NOL"), e.hours) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "NOS"), 0);
            // The base the work-insurance contribution was computed on.
            EXPECT_EQ(dbfNumber(r, "BC"), e.camBase) << shown(insured).toStdString();
        }
        const auto employer = dbfRecords(written(QStringLiteral("CAP2.DBF")));
        ASSERT_EQ(employer.size(), 1u) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "NA"), 4) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "NTA"), 4);
        EXPECT_EQ(dbfNumber(&employer.front(), "FS2"), kCamBases) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "FS1"), 0);
    }

    void healthDeclaration() {
        const auto save = saver();
        fromMenu(QStringLiteral("idDeclAss"), QStringLiteral("frmC_DeclAsS1"), [&](QWidget*) {
            fkey(9);
            inWindow(QStringLiteral("frmC_DeclAsS3"), [] { fkey(14); }, [&](QWidget*) {
                inWindow(QStringLiteral("frmC_ExDeclAsS"), [] { fkey(14); }, [&](QWidget*) {
                    fkey(13);
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
        const QString suffix = QStringLiteral("_1226_") + cf() + QStringLiteral(".DBF");
        const auto insured = dbfRecords(written(QStringLiteral("1A") + suffix));
        EXPECT_EQ(insured.size(), std::size(kStaff)) << shown(insured).toStdString();
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            const Record* r = recordWith(insured, "CNP", QLatin1String(e.cnp));
            ASSERT_TRUE(r) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "SDL"), e.cass) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "SVL"), e.cass);
        }
        EXPECT_TRUE(dbfRecords(written(QStringLiteral("1B") + suffix)).empty());
        const auto employer = dbfRecords(written(QStringLiteral("1C") + suffix));
        ASSERT_EQ(employer.size(), 1u);
        EXPECT_EQ(dbfNumber(&employer.front(), "SDL_ASIG"), kCass) << shown(employer).toStdString();
        const auto sickEmployer = dbfRecords(written(QStringLiteral("A1") + suffix));
        ASSERT_EQ(sickEmployer.size(), 1u);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "NR_ANGAJ"), 4) << shown(sickEmployer).toStdString();
        // One case of an ordinary illness, its 2 paid days the unit's (the accident at
        // work is not an indemnity of the health fund); the gross fund.
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "CAZ_G1"), 1);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "ZI_PRE_G1"), 2);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "TOT_ZI_PRE"), 2);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "ZI_FN_G1"), 0);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "TOT_SAL_BR"), kGross) << shown(sickEmployer).toStdString();
        const auto certificates = dbfRecords(written(QStringLiteral("A2") + suffix));
        ASSERT_EQ(certificates.size(), 1u) << shown(certificates).toStdString();
        const Record& c = certificates.front();
        EXPECT_EQ(c.at(QStringLiteral("CNP")), QLatin1String(kStaff[2].cnp)) << shown(certificates).toStdString();
        // The month's 21 working days, 18 of them worked, 2 of the illness paid by the unit.
        EXPECT_EQ(dbfNumber(&c, "ZI_LUCRAT"), kNorm) << shown(certificates).toStdString();
        EXPECT_EQ(dbfNumber(&c, "TOT_ZI_LUC"), kStaff[2].declared);
        EXPECT_EQ(dbfNumber(&c, "ZI_PRE"), 2);
        EXPECT_EQ(dbfNumber(&c, "ZI_FN"), 0);
        EXPECT_EQ(dbfNumber(&c, "ZI_PRE_ANG"), 2);
        // The unit's part of the sick pay.
        EXPECT_EQ(dbfNumber(&c, "SUM_ANG"), kSickPayUnit) << shown(certificates).toStdString();
    }

    void itmDeclaration() {
        const auto save = saver();
        fromMenu(QStringLiteral("idDeclITM"), QStringLiteral("frmC_DecITM"), [&](QWidget*) {
            fkey(9);
            fkey(14);
            fkey(10);
        });
        QFile file(written(QStringLiteral("IM202612.TXT")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no ITM file; boxes " << boxes.all().toStdString();
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1);
        const QStringList v = lines.front().split(QLatin1Char(','));
        ASSERT_EQ(v.size(), 47) << lines.front().toStdString();
        EXPECT_EQ(v[21], QStringLiteral("4")) << "the employees: " << lines.front().toStdString();
        EXPECT_EQ(v[22], QString::number(kGross)) << "the gross pay fund: " << lines.front().toStdString();
    }

    QString cf() const {
        auto rs = DBConn->Execute(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1 AND Curent=1"));
        QString t = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toString().trimmed() : QString();
        if (t.startsWith(QLatin1String("RO"), Qt::CaseInsensitive)) t = t.mid(2);
        return t;
    }

    Boxes boxes;
};

TEST_P(FirstMonthDeclarationsTest, EveryDeclarationCarriesTheMonthsDaysCountsAndBases) {
    certificates();
    if (HasFatalFailure()) return;
    payrollRun();
    if (HasFatalFailure()) return;
    casDeclaration();
    checkCasFiles();
    unemploymentDeclaration();
    healthDeclaration();
    itmDeclaration();
}

INSTANTIATE_TEST_SUITE_P(Timesheets, FirstMonthDeclarationsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("KeptInDays") : std::string("KeptInHours");
                         });

}  // namespace

}  // namespace corvalt::app
