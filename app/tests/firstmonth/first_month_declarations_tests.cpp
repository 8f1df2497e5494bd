// Every declaration of a month whose timesheets are kept in hours, made from its
// windows as the clerk makes it and read back from its files: December 2026 of unit 1,
// three employees at 4050 (2 days of rest leave), 5000 and 10000 lei (a 3-day sick-leave
// certificate), 21 working days. The month is set up in the database (its parameters,
// its calendar, the employees and their timesheets), the certificate, the payroll run
// and every declaration are worked through the workspace's menu with keys and clicks, and the
// days, head counts and bases in the files are held to the hand derivation in
// first_month_declarations_derivation.md beside this file. Every declaration is made a
// second time from the same month kept in days (the timesheet's day box filled).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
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
    int benefit;     // paid days of the certificate (all the unit's), its first day unpaid
    int declared;    // days worked + paid leave: NN of the CAS declaration
    double brut;     // the gross, with the unit's sick pay
    double casBase;  // the CAS base: the gross without the sick pay
    double cas;      // CAS 25 %
    double cass;     // CASS 10 % of the same base
    double camBase;  // the work-insurance base: the gross without the fund's sick pay
};
const Employee kStaff[] = {
    {201, "Popa", "Ion", "1850312400012", 4050, 152, 2, 0, 21, 4050, 4050, 1013, 405, 4050},
    {202, "Dinu", "Ana", "2900715400020", 5000, 168, 0, 0, 21, 5000, 5000, 1250, 500, 5000},
    {203, "Stoica", "Dan", "1781102400035", 10000, 144, 0, 2, 18, 9095, 8571, 2143, 857, 9095},
};
// The certificate's sick pay, the unit's: 2 days × 476.19 × 55 % = 523.809 -> 524.
constexpr double kSickPayUnit = 524;
// The employer's totals: the CAS bases 4050 + 5000 + 8571, the work-insurance bases and
// the gross 4050 + 5000 + 9095, the CASS 405 + 500 + 857.
constexpr double kCasBases = 17621, kCamBases = 18145, kGross = 18145, kCass = 1762;

QString monthWhere() { return QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(kYear).arg(kMonth); }

void exec(stravon::DBConnection& conn, const QString& sql) { conn.Execute(sql); }

// The month as the clerk has it before the payroll run: parameters, the unit in
// December 2026, the code tables, the three employees with their timesheets (hours, or
// days in the day box when `inDays`).
void buildMonth(stravon::DBConnection& conn, bool inDays) {
    const QString key = QStringLiteral("1, %1, %2").arg(kYear).arg(kMonth);
    exec(conn, QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, ZiNorm, NMZL, C_CASin, C_CAS3, Ca_AsS, pCAsM, "
                              "SalMin, SalMed, DedPersBz, PlfCDC, CuRecalculImpozit, CASplaf, CASSplaf) VALUES (%1, 21, "
                              "21, 25, 0, 10, 2.25, 4050, 8000, 0, 0, 1, 0, 0)")
                   .arg(key));
    {
        // The parameters window stores a box left empty as 0.
        auto rs = conn.Execute(QStringLiteral("SELECT * FROM pCfgLuna WHERE 1=0"));
        const QStringList skip = {QStringLiteral("ordineaalteded"), QStringLiteral("altededinnumerar"),
                                  QStringLiteral("altededinavans"), QStringLiteral("denlistetichetcadou"),
                                  QStringLiteral("benefconstructii"), QStringLiteral("oper"), QStringLiteral("dataoper")};
        for (int i = 0; i < rs->Fields()->Count(); ++i) {
            const QString c = rs->Fields()->Item(i)->Name();
            if (skip.contains(c.toLower())) continue;
            exec(conn, QStringLiteral("UPDATE pCfgLuna SET %1=0 WHERE %1 IS NULL AND ").arg(c) + monthWhere());
        }
    }
    exec(conn, QStringLiteral("INSERT INTO pCfgExt (Cod_Unit, Anul, Luna, Vacant) VALUES (%1, 99500)").arg(key));
    exec(conn, QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=%1, LunaDeLucru=%2 WHERE CodNod=1 AND Curent=1")
                   .arg(kYear)
                   .arg(kMonth));
    exec(conn, QStringLiteral("INSERT INTO pCfgSBzSp (Cod_Unit, Anul, Luna) VALUES (%1)").arg(key));
    exec(conn, QStringLiteral("INSERT INTO pImpozite (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, ParteFixa, "
                              "Procent, Plafon) VALUES (%1, 'L', 0, 1, 0, 999999, 0, 10, 0)")
                   .arg(key));
    exec(conn, QStringLiteral("INSERT INTO pZileLuna (Cod_Unit, An, Ln, ZiNorm) VALUES (%1, 21)").arg(key));
    // The month's calendar: weekends and the holidays of 1 and 25 December off, 21
    // working days.
    const QDate first(kYear, kMonth, 1);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const bool holiday = d == 1 || d == 25;
        const bool working = !holiday && first.addDays(d - 1).dayOfWeek() < 6;
        exec(conn, QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiSrb) VALUES (%1, %2, %3, %4)")
                       .arg(key)
                       .arg(d)
                       .arg(working ? 1 : 0)
                       .arg(holiday ? 1 : 0));
    }
    // The code tables and the sick-leave parameters of the fixture's month: certificates
    // kept in detail, an ordinary illness paid by the unit its first days.
    for (const char* table : {"pFunctii", "pLocMunca", "pMeserii", "pCoPlata", "pCfgFB"}) {
        QStringList columns;
        auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(table)));
        for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
        QStringList select = columns;
        select[columns.indexOf(QStringLiteral("Anul"))] = QString::number(kYear);
        select[columns.indexOf(QStringLiteral("Luna"))] = QString::number(kMonth);
        exec(conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=%4 AND Luna=%5")
                       .arg(QLatin1String(table), columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')))
                       .arg(corvalt::fixture::kYear)
                       .arg(corvalt::fixture::kMonth));
    }
    // An ordinary illness paid by the episode's length, as the law has it from August
    // 2025: 55 % up to 7 days, 65 % for 8 to 14, 75 % from 15.
    exec(conn, QStringLiteral("UPDATE pCfgFB SET PrFB_ob3=55, PrFB_ob2=65, PrFB_ob=75 WHERE ") + monthWhere());
    for (const Employee& e : kStaff) {
        const QString k = key + QStringLiteral(", %1").arg(e.marca);
        exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataNast, DataUnit) VALUES "
                                  "(1, %1, '%2', '%3', '%4', '1980-05-10', '2026-01-05')")
                       .arg(e.marca)
                       .arg(QLatin1String(e.nume), QLatin1String(e.prenume), QLatin1String(e.cnp)));
        const int days = e.hours / 8;
        exec(conn, QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, "
                                  "Salar, Ore_Zi, Ore_Normat, Norma, Grupa, OreEfLuc, ZileEfLuc, CuDeduceri, CuCAsM, "
                                  "CuFGarS, InAct) VALUES (%1, '%2 %3', 1, 10, %4, 8, 8, 1, 3, %5, %6, 1, 1, 0, 0)")
                       .arg(k, QLatin1String(e.nume), QLatin1String(e.prenume))
                       .arg(e.salar)
                       .arg(e.hours)
                       .arg(inDays ? days : 0));
        exec(conn, QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, ZConc, CoSF) VALUES (%1, %2, 1)")
                       .arg(k)
                       .arg(e.leave));
        exec(conn, QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca) VALUES (%1)").arg(k));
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
        auto conn = corvalt::fixture::CreateFixtureDatabase();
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

    // The certificate of the third, typed in "Foi de boala": an ordinary illness from
    // Wednesday 9 to Friday 11 December, 3 calendar days; F4 "BazeCAS", six months of 21
    // days and 10000 lei (F6, the months, F9, F7 "Depune"); F6 to count its days, F9.
    void sickLeaveCertificate() {
        const auto date = [](QWidget* w, const char* name, const QString& ddmmyyyy) {
            auto* box = w->findChild<zenthor::TextDate*>(QLatin1String(name));
            ASSERT_TRUE(box) << name;
            fill(box->box(0), ddmmyyyy);
            key(Qt::Key_Tab);
        };
        fromMenu(QStringLiteral("idFoiBoala"), QStringLiteral("frmC_FB"), [&](QWidget* w) {
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_Marca")), QStringLiteral("203"));
            key(Qt::Key_Return);
            fkey(8);
            auto* kind = w->findChild<QWidget*>(QStringLiteral("DBcb_TipBoala"));
            ASSERT_TRUE(kind);
            clerk::click(kind);
            auto* list = kind->findChild<QComboBox*>() ? kind->findChild<QComboBox*>() : qobject_cast<QComboBox*>(kind);
            for (int i = 0; list && i < 40 && !list->currentText().contains(QLatin1String("Obisnuita")); ++i) key(Qt::Key_Down);
            EXPECT_TRUE(list && list->currentText().contains(QLatin1String("Obisnuita")));
            key(Qt::Key_Tab);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CodIAS")), QStringLiteral("01"));
            key(Qt::Key_Tab);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CMser(0)")), QStringLiteral("CCMAG"));
            key(Qt::Key_Return);
            fill(w->findChild<QWidget*>(QStringLiteral("DBtx_CMnr(0)")), QStringLiteral("7654321"));
            key(Qt::Key_Return);
            date(w, "TxDt_FB(0)", QStringLiteral("09122026"));
            date(w, "TxDt_FB(1)", QStringLiteral("11122026"));
            date(w, "TxDt_Acordarii", QStringLiteral("09122026"));
            inWindow(QStringLiteral("frmC_BzCAS"), [] { fkey(4); }, [&](QWidget* b) {
                fkey(6);
                for (int i = 0; i < 6; ++i) {
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_zcCAS(%1)").arg(i)), QStringLiteral("21"));
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_zLu(%1)").arg(i)), QStringLiteral("21"));
                    fill(b->findChild<QWidget*>(QStringLiteral("DBtx_BzCASi(%1)").arg(i)), QStringLiteral("10000"));
                }
                key(Qt::Key_Tab);
                fkey(9);
                fkey(7);
            });
            fkey(6);
            fkey(9);
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE %1 AND Marca=203").arg(monthWhere());
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "not saved; boxes " << boxes.all().toStdString();
        EXPECT_EQ(number(QStringLiteral("SELECT zBCal") + where), 3);
        if (dumping())
            for (const char* c : {"zBu", "zBa", "zBLNp", "zBCal", "LBu", "LBa", "BazaZil", "SLuniFB", "zClcFB"})
                qInfo() << c << number(QStringLiteral("SELECT %1").arg(QLatin1String(c)) + where);
        // The first day of a certificate granted after 18 May 2026 is not paid; the next
        // ones, within the first five working days of an ordinary illness, are the unit's.
        EXPECT_EQ(number(QStringLiteral("SELECT zBLNp") + where), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 2);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), 0);
        // 60000 / 126 days = 476.1905, to 0.01; an episode of 3 days is paid 55 %.
        EXPECT_NEAR(number(QStringLiteral("SELECT BazaZil") + where), 476.19, 0.005);
        EXPECT_EQ(number(QStringLiteral("SELECT PrClcFB") + where), 55);
    }

    void payrollRun() {
        fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
            fkey(9);
            if (QApplication::allWidgets().contains(w) && w->isVisible()) fkey(10);
        });
        ASSERT_GT(paySum("CastigBrut"), 0) << "the run computed nothing; boxes " << boxes.all().toStdString();
        // The certificate's amount, the unit's: 2 × 476.19 × 55 / 100 = 523.809 -> 524.
        EXPECT_EQ(number(QStringLiteral("SELECT LBu FROM pFoiBoala WHERE %1 AND Marca=203").arg(monthWhere())),
                  kSickPayUnit);
        EXPECT_EQ(pay("LB_Uni", 203), kSickPayUnit);
        for (const Employee& e : kStaff) EXPECT_EQ(pay("CastigBrut", e.marca), e.brut) << e.marca;
        if (dumping())
            for (const Employee& e : kStaff) {
                QStringList row;
                for (const char* c : {"OreEfLuc", "ZileEfLuc", "Brut", "CastigBrut", "Baza_CiCAS", "CiCAS", "Baza_CiAsS",
                                      "CiAsS", "Baza_CAsM", "Baza_CiSom", "LB_Uni", "LB_CAS", "ZB_Uni", "ZB_LNp"})
                    row << QStringLiteral("%1=%2").arg(QLatin1String(c)).arg(pay(c, e.marca));
                qInfo().noquote() << "pay" << e.marca << row.join(QLatin1Char(' '));
            }
    }

    void casDeclaration() {
        const auto save = saver();
        fromMenu(QStringLiteral("idDeclCAS"), QStringLiteral("frmC_DeclCAS1"), [&](QWidget*) {
            fkey(9);
            inWindow(QStringLiteral("frmC_DecCAS2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget* a) {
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
        EXPECT_EQ(insured.size(), 3u) << shown(insured).toStdString();
        double days = 0;
        for (const Employee& e : kStaff) {
            SCOPED_TRACE(e.marca);
            const Record* r = recordWith(insured, "CNP", QLatin1String(e.cnp));
            ASSERT_TRUE(r) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "NN"), e.declared) << shown(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "DD"), 0);
            EXPECT_EQ(dbfNumber(r, "SS"), 0);
            EXPECT_EQ(dbfNumber(r, "PP"), e.benefit);
            // Days worked, paid leave and benefit days: the month's 21 but for the unpaid
            // first day of the certificate.
            EXPECT_EQ(dbfNumber(r, "TT"), e.declared + e.benefit);
            EXPECT_LE(e.declared + e.benefit, kNorm);
            // The pension contribution's base, all in normal conditions, and the contribution.
            EXPECT_EQ(dbfNumber(r, "TVN"), e.casBase);
            EXPECT_EQ(dbfNumber(r, "TV"), e.casBase);
            EXPECT_EQ(dbfNumber(r, "CASAT"), e.cas);
            days += e.declared;
        }
        const auto employer = dbfRecords(written(QStringLiteral("A12.DBF")));
        ASSERT_EQ(employer.size(), 1u) << shown(employer).toStdString();
        // The average number of insured: (21 + 21 + 18) / 21 = 2.857 -> 2.86.
        EXPECT_DOUBLE_EQ(dbfNumber(&employer.front(), "NRM"), std::round(days / kNorm * 100) / 100)
            << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "NRM"), 2.86);
        EXPECT_EQ(dbfNumber(&employer.front(), "FSN"), kCasBases) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "FS"), kCasBases);
        EXPECT_EQ(dbfNumber(&employer.front(), "FSD"), 0);
        EXPECT_EQ(dbfNumber(&employer.front(), "FSS"), 0);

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
        EXPECT_EQ(insured.size(), 3u) << shown(insured).toStdString();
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
        EXPECT_EQ(dbfNumber(&employer.front(), "NA"), 3) << shown(employer).toStdString();
        EXPECT_EQ(dbfNumber(&employer.front(), "NTA"), 3);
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
        EXPECT_EQ(insured.size(), 3u) << shown(insured).toStdString();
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
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "NR_ANGAJ"), 3) << shown(sickEmployer).toStdString();
        // One case of an ordinary illness, its 2 paid days the unit's; the gross fund.
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "CAZ_G1"), 1);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "ZI_PRE_G1"), 2);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "TOT_ZI_PRE"), 2);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "ZI_FN_G1"), 0);
        EXPECT_EQ(dbfNumber(&sickEmployer.front(), "TOT_SAL_BR"), kGross) << shown(sickEmployer).toStdString();
        const auto certificates = dbfRecords(written(QStringLiteral("A2") + suffix));
        ASSERT_EQ(certificates.size(), 1u) << shown(certificates).toStdString();
        const Record& c = certificates.front();
        EXPECT_EQ(c.at(QStringLiteral("CNP")), QLatin1String(kStaff[2].cnp)) << shown(certificates).toStdString();
        // The month's 21 working days, 18 of them worked, 2 of the certificate paid by the unit.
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
        EXPECT_EQ(v[21], QStringLiteral("3")) << "the employees: " << lines.front().toStdString();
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
    sickLeaveCertificate();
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
