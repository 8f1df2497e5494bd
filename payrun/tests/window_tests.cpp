// The recalculation window, offscreen, opened through the dispatcher for "idRecaSal"
// on the fixture's database, driven by its keys: the month label, the warning list,
// the actions, the run on F9 and the plug-in the unit names. A picture of the window
// is saved beside the test program (to look at, not a check).
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <cstdio>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "payrun/MonthHold.h"
#include "payrun/PayRunWindows.h"
#include "payrun/frmC_ProgBar.h"
#include "payrun/testing/MonthHolder.h"
#include "payrun/tests/ProgBarTestSupport.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/Schema.h"
#include "schema/testing/OtherProgram.h"
#include "plugins/tests/TestHosts.h"
#include "plugins/tests/TestPluginProbe.h"
#include "shell/PluginLoader.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"

namespace corvalt::payrun {

using corvalt::plugins::TestPluginProbe;

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

namespace {

TEST_F(ProgBarTest, OpensWithTheMonthAndTheCertificatesWhosePercentChanges) {
    // Employee 1: an initial certificate and its continuation in the month, at other percents.
    certificate("pFoiBoala", 0, 5, 1, "A", "1", "", "", 75);
    certificate("pFoiBoala", 0, 5, 1, "A", "2", "A", "1", 100);
    // Employee 2: the initial certificate in April, continued in May at another percent.
    certificate("pArhFoiBoala", 901, 4, 2, "B", "1", "", "", 75);
    certificate("pFoiBoala", 0, 5, 2, "B", "2", "B", "1", 100);
    // Employee 3: continued at the same percent.
    certificate("pFoiBoala", 0, 5, 3, "C", "1", "", "", 75);
    certificate("pFoiBoala", 0, 5, 3, "C", "2", "C", "1", 75);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->windowTitle(), GCf_DenUnit.toText() + QStringLiteral(" - Operatia in curs"));
    EXPECT_EQ(label(QStringLiteral("lb_LunAn")), QStringLiteral("05.2024"));
    EXPECT_EQ(label(QStringLiteral("lb_expl(0)")), QStringLiteral("Doriti recalculul salariilor ?"));
    EXPECT_EQ(label(QStringLiteral("lb_expl(1)")), QStringLiteral("..."));
    EXPECT_EQ(label(QStringLiteral("Label1")), QStringLiteral("Atentionari ..."));
    QStringList rows = gridRows();
    rows.sort();
    const QString w = QStringLiteral("Procent diferit in acelasi episod de boala|");
    EXPECT_EQ(rows, QStringList({w + QStringLiteral("CM continuare 5.2024|1|A|2|A|1|100|5"),
                                 w + QStringLiteral("CM initial 4.2024|2|B|1|||75|5"),
                                 w + QStringLiteral("CM initial 5.2024|1|A|1|||75|5")}))
        << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(offered("actTurbo"));
    EXPECT_TRUE(offered("actConfirm"));
    EXPECT_TRUE(offered("actRenunt"));
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/payrun_faces");
    QDir().mkpath(dir);
    window->grab().save(dir + QStringLiteral("/frmC_ProgBar.png"));
}

TEST_F(ProgBarTest, AnArchivedMonthIsMarked) {
    enterArchive();
    exec(QStringLiteral("UPDATE pArhCorvalt SET OreEfLuc=168 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4"));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label(QStringLiteral("lb_LunAn")), QStringLiteral("04.2024 (A) "));
    EXPECT_TRUE(gridRows().isEmpty()) << gridRows().join(QLatin1Char('\n')).toStdString();
}

// A month that lacks what its computation reads lists it first among the warnings,
// each value under the caption the clerk knows it by, and each employee whose
// timesheet holds no time; F9 then asks, and only Yes computes.
TEST_F(ProgBarTest, WhatTheMonthLacksIsListedAndNothingIsComputedUntilTheClerkAnswersYes) {
    GCf_LimSupDeg = Value(0.0);
    GCf_pCAsM = Value(0.0);
    GCf_Impo0 = ValueMatrix();
    put(QStringLiteral("CuDeduceri=1, TipAnga=0"), 1);
    put(QStringLiteral("OreEfLuc=0, ZileEfLuc=0"), 2);
    ASSERT_NE(open(), nullptr);
    const QStringList rows = gridRows();
    const QStringList expected = {
        QStringLiteral("Lipseste (0) in Parametrii lunii: Contributia asig. pentru munca (%) :||||||||"),
        QStringLiteral("Lipseste in Transe: Impozit - Lunar (1)||||||||"),
        QStringLiteral("Lipseste (0) in Parametri generali: Limite de degresie :||||||||"),
        QStringLiteral("Fara ore si zile in pontaj: marca 2||2||||||"),
    };
    EXPECT_EQ(rows, expected) << rows.join(QLatin1Char('\n')).toStdString();
    // The deduction is not what the run below is about: without it the limits are not
    // read, and the question lists what still lacks.
    put(QStringLiteral("CuDeduceri=0"), 1);

    struct Answer {
        const char* name;
        int answer;
        double norma;  // computed: 8 / 8 hours
        bool open;
    };
    for (const Answer& a : {Answer{"No", 7, 0.33, true}, Answer{"Yes", 6, 1.0, false}}) {
        SCOPED_TRACE(a.name);
        QString asked;
        {
            wt::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                [&](QWidget* b) {
                                    for (QLabel* l : b->findChildren<QLabel*>()) asked += l->text() + QLatin1Char('|');
                                    for (QPushButton* p : b->findChildren<QPushButton*>(QStringLiteral("cmdBox")))
                                        if (p->property("tag").toString().toInt() == a.answer)
                                            QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
                                });
            press(Qt::Key_F9);
        }
        EXPECT_TRUE(asked.contains(QStringLiteral("Lunii 05.2024 ii lipsesc date de calcul. Se calculeaza totusi ?")))
            << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("Fara ore si zile in pontaj: marca 2"))) << asked.toStdString();
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), a.norma);
        EXPECT_EQ(!window.isNull() && window->isVisible(), a.open)
            << (window.isNull() ? std::string() : gridRows().join(QLatin1Char('\n')).toStdString());
    }
}

// The other program's side: it holds the fixture's month as the work the parent names
// holds it, until the parent tells it to let go.
TEST(ProgBarHoldChild, HoldsTheMonth) {
    testing::HoldTheMonthUntilTold();
}

// A month the other program holds is told on F9 before the run asks about what the
// month lacks: one box, the refusal naming the holder, no question, nothing computed,
// the window still open.
TEST_F(ProgBarTest, AMonthHeldElsewhereIsRefusedBeforeTheQuestion) {
    GCf_pCAsM = Value(0.0);
    ASSERT_NE(open(), nullptr);
    QProcess child;
    QByteArray out;
    schema::fixture::StartOtherProgram(child, QStringLiteral("ProgBarHoldChild.HoldsTheMonth"),
                                       testing::kHoldDatabaseVar, DBConn->ConnectionString(),
                                       {{testing::kHoldVar, kWorkClose}});
    ASSERT_TRUE(schema::fixture::WaitForLine(child, out, "HOLDING")) << out.toStdString();
    host.clear();
    QString asked;
    {
        wt::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                            [&](QWidget* b) {
                                for (QLabel* l : b->findChildren<QLabel*>()) asked += l->text() + QLatin1Char('|');
                                b->close();
                            });
        press(Qt::Key_F9);
        EXPECT_EQ(box.acted(), 0) << asked.toStdString();
    }
    ASSERT_EQ(host.boxes.size(), size_t(1));
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere "
                                                             "perioada, statia ") +
                                              QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
                                              corvalt::fixture::kUser + QStringLiteral(", din ")))
        << host.boxes[0].text.toStdString();
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 0.33);
    EXPECT_TRUE(!window.isNull() && window->isVisible());
    schema::fixture::TellToGoOn(child);
    ASSERT_TRUE(child.waitForFinished(schema::fixture::kOtherProgramWaitMs));
    out += child.readAll();
    EXPECT_TRUE(out.contains("RESULT held")) << out.toStdString();
}

// The run's question answered from the keyboard as the clerk reads its buttons:
// Alt+N keeps the month as it is, Alt+D computes it.
TEST_F(ProgBarTest, TheRunsQuestionTakesTheAccessKeysOfItsButtons) {
    put(QStringLiteral("OreEfLuc=0, ZileEfLuc=0"), 2);
    struct Answer {
        const char* name;
        Qt::Key letter;
        double norma;  // computed: 8 / 8 hours
        bool open;
    };
    for (const Answer& a : {Answer{"Alt+N", Qt::Key_N, 0.33, true}, Answer{"Alt+D", Qt::Key_D, 1.0, false}}) {
        SCOPED_TRACE(a.name);
        if (window.isNull()) {
            ASSERT_NE(open(), nullptr);
        }
        // The window the clerk presses F9 in is the active one (the activation asked
        // for has come), so that none comes after the box.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, wt::kWaitMs));
        QString asked;
        bool answered = true;
        {
            wt::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                [&](QWidget* b) {
                                    for (QLabel* l : b->findChildren<QLabel*>()) asked += l->text() + QLatin1Char('|');
                                    // The box the program brought forward takes the keys (as the
                                    // modal windows of driveModal, it is made the active one).
                                    QApplication::setActiveWindow(b);
                                    EXPECT_TRUE(QTest::qWaitForWindowActive(b, wt::kWaitMs));
                                    QWidget* f = QApplication::focusWidget();
                                    QTest::keyClick(f && f->window() == b ? f : b, a.letter, Qt::AltModifier);
                                    // The button answers once it has shown itself pressed; a
                                    // box the key has not answered by then is closed.
                                    const QPointer<QWidget> shown(b);
                                    answered = QTest::qWaitFor([&shown] { return !shown || !shown->isVisible(); },
                                                               wt::kWaitMs);
                                    if (!answered && shown) shown->close();
                                });
            press(Qt::Key_F9);
            EXPECT_EQ(box.acted(), 1);
            EXPECT_TRUE(answered) << "the key answered nothing";
        }
        EXPECT_TRUE(asked.contains(QStringLiteral("Se calculeaza totusi ?"))) << asked.toStdString();
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), a.norma);
        EXPECT_EQ(!window.isNull() && window->isVisible(), a.open);
    }
}

// A long warning reads whole: its column is as wide as its text.
TEST_F(ProgBarTest, TheWarningColumnIsAsWideAsItsLongestText) {
    GCf_C_CAS3 = Value(0.0);
    ASSERT_NE(open(), nullptr);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(gridRows().size(), 1);
    grid->DBDataSource()->MoveFirst();
    const QString text = grid->DBDataSource()->Fields()->Item(0)->Value().toText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("(legea lunii: 25 = 25 al angajatului + 0 al angajatorului)")))
        << text.toStdString();
    EXPECT_GE(grid->Columns()->Item(0)->Width(), int(grid->hFlex()->TextWidth(text)));
}

TEST_F(ProgBarTest, TurboIsOfferedOnlyWithoutTheHost) {
    // Under the host F8 does nothing.
    ASSERT_NE(open(), nullptr);
    press(Qt::Key_F8);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 0.33);
    window->close();
    delete window.data();
    QApplication::processEvents();
    NoHost = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(offered("actTurbo"));
    press(Qt::Key_F8);
    // The window stays after the pre-pass, which computed the norm: 8 / 8 hours.
    EXPECT_FALSE(window.isNull());
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 1.0);
}

TEST_F(ProgBarTest, KeysCloseOrRun) {
    struct Case {
        const char* name;
        Qt::Key key;
        double norma;
    };
    for (const Case& c : {Case{"F10", Qt::Key_F10, 0.33}, Case{"Esc", Qt::Key_Escape, 0.33},
                          Case{"F9", Qt::Key_F9, 1.0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(), nullptr);
        press(c.key);
        QApplication::processEvents();
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), c.norma);
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(ProgBarTest, AfterARunWithFailuresTheGridListsThemAndTheWindowStays) {
    put(QStringLiteral("Ore_Normat=0"), 2);
    ASSERT_NE(open(), nullptr);
    press(Qt::Key_F9);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label1")), QStringLiteral("Erori la recalcul ..."));
    EXPECT_EQ(gridRows(), QStringList({QStringLiteral("2|2|Norma|11|Ore_Normat este 0|Nu")}));
    EXPECT_FALSE(offered("actConfirm"));
    EXPECT_EQ(label(QStringLiteral("lb_expl(1)")), QStringLiteral("Calcul finalizat"));
    press(Qt::Key_F10);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// A run without failures that names an employee for his personal deduction lists
// him and keeps the window until F10. Employee 2 alone has his deduction off: the
// others have it, and his 168 hours of 168 pay him his salary, 3000, below the upper
// limit 6050 of completeMonth.
TEST_F(ProgBarTest, AfterARunThatNamesAnEmployeeWithoutHisDeductionTheGridListsHimAndTheWindowStays) {
    exec(QStringLiteral("UPDATE pCorvalt SET CuDeduceri=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    put(QStringLiteral("CuDeduceri=0, Salar=3000, Nume_Pren='IONESCU MARIA'"), 2);
    ASSERT_NE(open(), nullptr);
    press(Qt::Key_F9);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label1")), QStringLiteral("Atentionari dupa recalcul ..."));
    EXPECT_NEAR(stored("pCorvalt", "CastigBrut", 2).toDouble(), 3000, 0.005);
    EXPECT_EQ(gridRows(), QStringList({QStringLiteral("2|Marca 2 IONESCU MARIA: \"Cu deduceri\" nebifat la functia "
                                                      "de baza, castig brut 3000 (pana la 6050): fara deducere "
                                                      "personala")}));
    EXPECT_FALSE(offered("actConfirm"));
    press(Qt::Key_F10);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(ProgBarTest, TheUnitsPlugInIsLoadedAndCalledForEveryEmployee) {
    exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticCalcBrut', "
                        "'TestPlugin.ParticCalcBrut')"));
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(window->plugin(), nullptr);
    TestPluginProbe& probe = probeOf(window->plugin());
    EXPECT_EQ(probe.initCalls, 1);
    EXPECT_EQ(probe.hostVars, static_cast<corvalt::host::IHostVars*>(window.data()));
    EXPECT_EQ(window->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 21);
    EXPECT_TRUE(window->GetValue(QStringLiteral("Anything")).isEmpty());
    // The last employee ends incomplete, so that the window stays open with its plug-in.
    put(QStringLiteral("Ore_Normat=0"), 3);
    press(Qt::Key_F9);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(probe.loadedMarca, QStringLiteral("3"));  // the last employee's row, read through the window
}

TEST_F(ProgBarTest, APlugInThatCannotBeLoadedEndsTheModule) {
    exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticCalcBrut', 'Lipsa.ParticCalcBrut')"));
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frm_ProgBar::FormInit")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frm_ProgBar::FormInit")));
}

}  // namespace

}  // namespace corvalt::payrun
