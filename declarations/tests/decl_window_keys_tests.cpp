// The declaration windows as the clerk meets them from the menu: F10 ("Iesire") closes
// every one of them and opens no other window, the employer windows open on their own
// key; the pension declaration's employer window shows on the key bar the keys of the
// state it is in after each step, keeps its tab strip usable and in place, and starts
// its transmission data from the unit's own; the unemployment declaration's employer
// row takes the unit's bank and account.
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "decl_support.h"
#include "data/WriteDoor.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DecCAS2.h"
#include "declarations/frmC_DeclCAS1.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecSom.h"
#include "declarations/modDeclAsS.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"

namespace corvalt::declarations {

namespace {

namespace wt = corvalt::widgets::testing;
using corvalt::Value;

// The unit's bank, account and county as the unit window keeps them; the account a
// valid IBAN (check digits 49).
constexpr const char* kBank = "ING BANK";
constexpr const char* kBranch = "SUCURSALA CLUJ";
constexpr const char* kIban = "RO49AAAA1B31007593840000";

class DeclWindowsTest : public decltest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        RegisterDeclarationWindows();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<wfForm*>(w) && w->isVisible()) w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDecCAS::frm_DeclCAS1 = nullptr;
        modDeclAsS::frm_DeclAsS1 = nullptr;
        modDecSom::frm_DeclSom1 = nullptr;
        SessionTest::TearDown();
    }
    // The program signed in on a fixture whose unit holds a bank, an account and a county
    // but no county code, with the month's working days and every declaration's right.
    void start(const QStringList& setUp = {}) {
        {
            const stravon::door::FixtureWriter fixture;
            auto conn = corvalt::fixture::CreateFixtureDatabase();
            conn->Execute(
                QStringLiteral(
                    "UPDATE CFGCorvalt SET Banca='%1', Filiala='%2', ContBancar='%3', adrJud='Cluj', "
                    "CodJud=NULL")
                    .arg(QLatin1String(kBank), QLatin1String(kBranch), QLatin1String(kIban)));
            conn->Execute(
                QStringLiteral("INSERT INTO pZileLuna (Cod_Unit, An, Ln, ZiNorm) VALUES (1, %1, %2, 21)")
                    .arg(corvalt::fixture::kYear)
                    .arg(corvalt::fixture::kMonth));
            for (const QString& sql : setUp) conn->Execute(sql);
            writeSettings(conn->ConnectionString());
            conn->CloseConnection();
        }
        startHost();
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        for (const char* id : {"idDeclCAS", "idDeclSom", "idDeclAss", "idDeclITM", "idCasSoTeh"})
            host->data()->SetRights(host->user().account, QLatin1String(id), 6);
    }
    // The captions on the host's key bar, F1 to F10 then the keys after them.
    QStringList keys() const {
        QStringList shown;
        for (int fx : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23})
            if (host->window()->hotKeyVisible(fx)) shown << host->window()->hotKeyCaption(fx);
        return shown;
    }
    // Runs the menu entry `id` and `drive` on its window `name` once it is on the screen
    // (inside its loop when it is modal); false when it never came up.
    bool fromMenu(const char* id, const char* name, const std::function<void(wfForm*)>& drive) {
        wt::WindowWatch watch([name] { return wt::shownWindow<wfForm>(QLatin1String(name)); },
                              [&drive](QWidget* w) {
                                  QApplication::setActiveWindow(w);
                                  drive(static_cast<wfForm*>(w));
                              });
        modApp::RunAction(Value(int32_t(1)), QLatin1String(id), QString(), 6, 0);
        if (watch.acted() == 0) (void)watch.waitActed();
        return watch.acted() > 0;
    }
    // Clicks the bar's key `fx` and runs `drive` on the modal window `name` it opens (the
    // host hands the key on after the click); false when none came up.
    bool fromBar(int fx, const char* name, const std::function<void(wfForm*)>& drive) {
        wt::WindowWatch watch([name] { return wt::activeModal<wfForm>(QLatin1String(name)); },
                              [&drive](QWidget* w) {
                                  QApplication::setActiveWindow(w);
                                  drive(static_cast<wfForm*>(w));
                              });
        EXPECT_TRUE(host->window()->clickHotKey(fx))
            << "fx " << fx << " hidden or disabled: " << keys().join(QStringLiteral(", ")).toStdString();
        if (watch.acted() == 0) (void)watch.waitActed();
        return watch.acted() > 0;
    }
    static void press(QWidget* window, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == window ? f : window, k);
    }
};

// F10 in each declaration window closes it and opens no other: the insured windows of
// the menu and the employer windows their key opens (and F10 there goes back to the
// insured window, which stays).
TEST_F(DeclWindowsTest, F10ClosesEveryDeclarationWindowAndOpensNoOther) {
    start();
    GCf_Semn[1][0] = Value(QStringLiteral("IONESCU MARIA"));
    const struct {
        const char* id;
        const char* window;
        const char* employer;  // opened by fx 22; empty: none
    } cases[] = {
        {"idDeclSom", "frmC_DeclSom1", "frmC_DecSom2"},     {"idDeclCAS", "frmC_DeclCAS1", "frmC_DecCAS2"},
        {"idDeclAss", "frmC_DeclAsS1", "frmC_DeclAsS3"},    {"idDeclITM", "frmC_DecITM", ""},
        {"idCasSoTeh", "frmC_DecCas1ST", "frmC_DecCas2ST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        decltest::Boxes boxes;
        // Any other window that comes up is noted and closed, so that the test goes on.
        QStringList others;
        const QStringList expected = {QLatin1String(c.window), QLatin1String(c.employer)};
        wt::WindowWatch strays(
            [&expected]() -> QWidget* {
                auto* w = wt::activeModal<wfForm>();
                return w && !expected.contains(w->objectName()) &&
                               w->objectName().startsWith(QLatin1String("frmC_"))
                           ? w
                           : nullptr;
            },
            [&others](QWidget* w) {
                others << w->objectName();
                QTimer::singleShot(0, w, [w] { w->close(); });
            },
            wt::WindowWatch::Each);
        bool insuredClosed = false, employerClosed = false, insuredStayed = false;
        ASSERT_TRUE(fromMenu(c.id, c.window,
                             [&](wfForm* w) {
                                 const QPointer<wfForm> window(w);
                                 if (*c.employer) {
                                     const bool opened = fromBar(22, c.employer, [&](wfForm* e) {
                                         const QPointer<wfForm> employer(e);
                                         press(e, Qt::Key_F10);
                                         employerClosed = !employer || !employer->isVisible();
                                     });
                                     EXPECT_TRUE(opened)
                                         << "fx 22 opened no " << c.employer << "; boxes "
                                         << boxes.texts().join(QLatin1Char('|')).toStdString();
                                     insuredStayed = window && window->isVisible();
                                     QApplication::setActiveWindow(window);
                                 }
                                 press(w, Qt::Key_F10);
                                 insuredClosed = !window || !window->isVisible();
                             }))
            << "boxes " << boxes.texts().join(QLatin1Char('|')).toStdString() << "; status "
            << host->statusText().toStdString();
        EXPECT_TRUE(insuredClosed) << c.window << " stayed open on F10";
        if (*c.employer) {
            EXPECT_TRUE(employerClosed) << c.employer << " stayed open on F10";
            EXPECT_TRUE(insuredStayed) << c.window << " went with its employer window";
        }
        EXPECT_TRUE(others.isEmpty()) << others.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(wt::shownWindow<wfForm>(QLatin1String(c.window)), nullptr);
    }
}

// The pension declaration's employer window from the menu, as the clerk works it: the
// key bar after each step, the tab strip while editing, and the transmission data the
// unit's own.
class CasEmployerFromMenuTest : public DeclWindowsTest {
protected:
    // The month's unemployment employer row holds the CAEN the clerk typed there.
    void start() {
        DeclWindowsTest::start(
            {QStringLiteral("INSERT INTO pXA2 (Cod_Unit,AD,LD,CAEN) VALUES (1,%1,%2,'2511')")
                 .arg(corvalt::fixture::kYear)
                 .arg(corvalt::fixture::kMonth)});
    }
    // Runs `drive` in the employer window opened from the insured annex's key.
    void inEmployerWindow(const std::function<void(frmC_DecCAS2*)>& drive) {
        bool driven = false;
        ASSERT_TRUE(fromMenu("idDeclCAS", "frmC_DeclCAS1", [&](wfForm*) {
            driven = fromBar(22, "frmC_DecCAS2", [&](wfForm* w) {
                drive(static_cast<frmC_DecCAS2*>(w));
                if (w->isVisible()) press(w, Qt::Key_F10);
            });
        }));
        ASSERT_TRUE(driven);
    }
    QString stored(const char* column) const {
        auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM pXA12 WHERE Cod_Unit=1 AND AN=%2 AND LN=%3")
                                      .arg(QLatin1String(column))
                                      .arg(corvalt::fixture::kYear)
                                      .arg(corvalt::fixture::kMonth));
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toText().trimmed() : QString();
    }
};

TEST_F(CasEmployerFromMenuTest, TheKeyBarShowsTheKeysOfEachStep) {
    start();
    const QStringList browse = {QStringLiteral("F1 -Ajutor"),
                                QStringLiteral("F4 -DetaliiFB"),
                                QStringLiteral("F6 -Modific"),
                                QStringLiteral("F10 -Iesire"),
                                QStringLiteral("&Listarea Declaratiilor"),
                                QStringLiteral("&Exportul Declaratiilor")};
    const QStringList edit = {QStringLiteral("F1 -Ajutor"), QStringLiteral("F9 -Validez"),
                              QStringLiteral("F10 -Renunt")};
    inEmployerWindow([&](frmC_DecCAS2* w) {
        const auto barShows = [&](const QStringList& expected) {
            return QTest::qWaitFor([&] { return keys() == expected; }, wt::kWaitMs);
        };
        // Each step, and the bar once the step is done: the opening, an edit, its save,
        // an edit abandoned, an edit begun from the bar's own key.
        const struct {
            const char* step;
            std::function<void()> act;
            const QStringList& shows;
        } steps[] = {
            {"opened", [] {}, browse},
            {"F6", [&] { press(w, Qt::Key_F6); }, edit},
            {"F9", [&] { press(w, Qt::Key_F9); }, browse},
            {"F6 again", [&] { press(w, Qt::Key_F6); }, edit},
            {"F10 in the edit", [&] { press(w, Qt::Key_F10); }, browse},
            {"the bar's F6", [&] { host->window()->clickHotKey(6); }, edit},
            {"the bar's F10", [&] { host->window()->clickHotKey(10); }, browse},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            s.act();
            EXPECT_TRUE(barShows(s.shows)) << keys().join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(w->mode(), &s.shows == &edit ? 2 : 0);
        }
        // The export: its own keys while it is up, the window's again once it has closed
        // (the payment date given first, which the export asks for).
        w->tabs()->setCurrentIndex(2);
        press(w, Qt::Key_F6);
        w->setText(QStringLiteral("TxDt_DataLich"), QStringLiteral("2024-06-10"));
        press(w, Qt::Key_F9);
        ASSERT_EQ(w->mode(), 0);
        QStringList whileUp;
        EXPECT_TRUE(fromBar(22, "frmC_ExDecCAS", [&](wfForm* x) {
            (void)QTest::qWaitFor([&] { return keys().contains(QStringLiteral("&Export")); }, wt::kWaitMs);
            whileUp = keys();
            press(x, Qt::Key_F10);
        }));
        EXPECT_EQ(whileUp, (QStringList{QStringLiteral("F1 -Ajutor"), QStringLiteral("F10 -Iesire"),
                                        QStringLiteral("&Export")}))
            << whileUp.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(barShows(browse)) << keys().join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(w->isVisible());
    });
}

TEST_F(CasEmployerFromMenuTest, TheTabStripStaysUsableAndInPlaceAndAnEditCoversTheTabsItGoesTo) {
    start();
    inEmployerWindow([&](frmC_DecCAS2* w) {
        QTabBar* tabs = w->tabs();
        auto* stack = w->findChild<QStackedWidget*>(QStringLiteral("stkDecl"));
        ASSERT_TRUE(stack);
        const int top = tabs->mapTo(w, QPoint(0, 0)).y();
        press(w, Qt::Key_F6);
        ASSERT_EQ(w->mode(), 2);
        w->setText(QStringLiteral("TxFm_NrM"), QStringLiteral("7"));
        // Each tab clicked while editing: the strip enabled, where it was, above the
        // panel; the tab's boxes open; the panel is the tab's.
        const struct {
            int tab;
            const char* panel;
            const char* box;
        } cases[] = {{1, "pctAdr", "DBtx_A_Str"}, {2, "pctTran", "DBtx_NrF"}, {0, "pctDecl", "TxFm_NrM"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.tab);
            EXPECT_TRUE(tabs->isEnabled());
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(c.tab).center());
            QApplication::processEvents();
            EXPECT_EQ(tabs->currentIndex(), c.tab);
            EXPECT_EQ(stack->currentWidget()->objectName(), QLatin1String(c.panel));
            EXPECT_EQ(tabs->mapTo(w, QPoint(0, 0)).y(), top);
            EXPECT_LE(tabs->mapTo(w, QPoint(0, tabs->height())).y(), stack->mapTo(w, QPoint(0, 0)).y());
            EXPECT_TRUE(w->control(QLatin1String(c.box))->isEnabled());
        }
        w->tabs()->setCurrentIndex(1);
        w->setText(QStringLiteral("DBtx_A_Str"), QStringLiteral("MORII"));
        w->tabs()->setCurrentIndex(2);
        w->setText(QStringLiteral("DBtx_NrF"), QStringLiteral("3"));
        w->setText(QStringLiteral("TxDt_DataLich"), QStringLiteral("2024-06-10"));
        press(w, Qt::Key_F9);
        EXPECT_EQ(w->mode(), 0);
        // One save wrote the three tabs; every box is shut again.
        EXPECT_EQ(stored("NrM"), QStringLiteral("7"));
        EXPECT_EQ(stored("A_Str"), QStringLiteral("MORII"));
        EXPECT_EQ(stored("NrF"), QStringLiteral("3"));
        EXPECT_EQ(stored("DCZZ") + QLatin1Char('.') + stored("DCLL"), QStringLiteral("10.6"));
        for (const char* box : {"TxFm_NrM", "DBtx_A_Str", "DBtx_NrF"})
            EXPECT_FALSE(w->control(QLatin1String(box))->isEnabled()) << box;
        EXPECT_TRUE(tabs->isEnabled());
    });
}

TEST_F(CasEmployerFromMenuTest, TheTransmissionDataStartFromTheUnitsOwn) {
    start();
    inEmployerWindow([&](frmC_DecCAS2* w) {
        // The county named "Cluj" by the unit, without a code: number 12 of the county
        // list; the unit's account as the first account; the first signatory
        // "Ionescu Maria", "Director" split at the first blank; the CAEN typed in the
        // unemployment declaration.
        const struct {
            const char* box;
            const char* column;
            const char* value;
        } cases[] = {
            {"DBtx_CodJud", "A_Jud", "12"},      {"DBtx_B(0)", "B1", kBank},
            {"DBtx_F(0)", "F1", kBranch},        {"DBtx_C(0)", "C1", kIban},
            {"DBtx_SNume", "SNume", "Ionescu"},  {"DBtx_SPrenume", "SPrenume", "Maria"},
            {"DBtx_SFunc", "SFunc", "Director"}, {"DBtx_CodCAEN", "CodCaen", "2511"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box);
            EXPECT_EQ(w->text(QLatin1String(c.box)).trimmed(), QLatin1String(c.value));
            EXPECT_EQ(stored(c.column), QLatin1String(c.value));
        }
        // What the clerk types stays at the next opening.
        w->tabs()->setCurrentIndex(2);
        press(w, Qt::Key_F6);
        w->setText(QStringLiteral("DBtx_B(0)"), QStringLiteral("BCR"));
        w->setText(QStringLiteral("DBtx_F(0)"), QString());
        w->setText(QStringLiteral("DBtx_C(0)"), QString());
        w->setText(QStringLiteral("DBtx_CodJud"), QStringLiteral("40"));
        press(w, Qt::Key_F9);
        EXPECT_EQ(w->mode(), 0);
    });
    inEmployerWindow([&](frmC_DecCAS2* w) {
        EXPECT_EQ(w->text(QStringLiteral("DBtx_B(0)")).trimmed(), QStringLiteral("BCR"));
        EXPECT_EQ(w->text(QStringLiteral("DBtx_C(0)")).trimmed(), QString());
        EXPECT_EQ(w->text(QStringLiteral("DBtx_CodJud")).trimmed(), QStringLiteral("40"));
    });
}

// The accounts of the transmission tab are saved as the check reads them: typed in
// groups, "ro10 ingb 0000 9999 1111 1111" is saved "RO10INGB0000999911111111" (right
// check digits, worked in platform/value/tests/iban_tests.cpp); the same account with
// RO49 is asked about naming its box, "Cont 2", and No keeps the edit open with
// nothing written.
TEST_F(CasEmployerFromMenuTest, TheAccountsAreSavedWholeAndAWrongOneIsAsked) {
    start();
    inEmployerWindow([&](frmC_DecCAS2* w) {
        const QString before = stored("C1");
        w->tabs()->setCurrentIndex(2);
        press(w, Qt::Key_F6);
        w->setText(QStringLiteral("DBtx_C(0)"), QStringLiteral("ro10 ingb 0000 9999 1111 1111"));
        w->setText(QStringLiteral("DBtx_C(1)"), QStringLiteral("RO49 INGB 0000 9999 1111 1111"));
        {
            wt::Answers answers;
            answers.decline();
            press(w, Qt::Key_F9);
            EXPECT_NE(w->mode(), 0) << "the edit stays open";
            ASSERT_EQ(answers.boxes.size(), 1);
            EXPECT_TRUE(answers.boxes.front().startsWith(
                QStringLiteral("IBAN-ul din \"Cont 2\" nu trece proba cifrelor de control")))
                << answers.boxes.front().toStdString();
            EXPECT_EQ(stored("C1"), before) << "nothing written";
        }
        w->setText(QStringLiteral("DBtx_C(1)"), QString());
        press(w, Qt::Key_F9);
        EXPECT_EQ(w->mode(), 0);
        EXPECT_EQ(stored("C1"), QStringLiteral("RO10INGB0000999911111111"));
        EXPECT_EQ(w->text(QStringLiteral("DBtx_C(0)")).trimmed(), QStringLiteral("RO10INGB0000999911111111"));
    });
}

// The unemployment declaration's employer row: the unit's bank and account where the
// row has neither, when the row is made and when the employer chapter's totals run.
class UnemploymentBankTest : public decltest::DeclTest {
protected:
    void TearDown() override {
        modDeclaratii::RstDateUnit.reset();
        DeclTest::TearDown();
    }
    static QString row() {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT Banca, IBAN FROM pXA2") + modDecSom::PeriodCondition());
        if (!rs || rs->Eof()) return QStringLiteral("(none)");
        const auto text = [&](int i) {
            const Value v = rs->Fields()->Item(i)->Value();
            return v.isNull() ? QString() : v.toText().trimmed();
        };
        return text(0) + QLatin1Char('|') + text(1);
    }
};

TEST_F(UnemploymentBankTest, TheRowTakesTheUnitsBankWhereItHasNone) {
    const struct {
        const char* unitBank;
        const char* unitAccount;
        const char* before;  // the row's Banca|IBAN before the totals; null: no row yet
        const char* after;
    } cases[] = {
        // Made now: the unit's, the account's blanks dropped (the column takes 24).
        {kBank, "RO49 AAAA 1B31 0075 9384 0000", nullptr, "ING BANK|RO49AAAA1B31007593840000"},
        // Made before the unit had a bank: filled at the totals.
        {kBank, kIban, "|", "ING BANK|RO49AAAA1B31007593840000"},
        // What the clerk typed stays, even a bank without an account.
        {kBank, kIban, "BCR|RO66BACX0000001234567890", "BCR|RO66BACX0000001234567890"},
        {kBank, kIban, "BCR|", "BCR|"},
        // A unit without a bank leaves the row as it is.
        {"", "", nullptr, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "new row");
        exec(QStringLiteral("DELETE FROM pXA2"));
        exec(QStringLiteral("UPDATE CFGCorvalt SET Banca='%1', ContBancar='%2'")
                 .arg(QLatin1String(c.unitBank), QLatin1String(c.unitAccount)));
        modDeclaratii::RstDateUnit.reset();
        if (c.before) {
            const QStringList parts = QString::fromLatin1(c.before).split(QLatin1Char('|'));
            exec(QStringLiteral("INSERT INTO pXA2 (Cod_Unit,AD,LD,Banca,IBAN) VALUES (1,%1,%2,'%3','%4')")
                     .arg(GCf_A_s)
                     .arg(GCf_L_s)
                     .arg(parts[0], parts[1]));
            ASSERT_TRUE(modDecSom::WriteEmployerTotals());
        } else {
            ASSERT_TRUE(modDecSom::SolveRecXA2(QString()));
        }
        EXPECT_EQ(row(), QLatin1String(c.after));
    }
}

}  // namespace

}  // namespace corvalt::declarations
