// Every window the dispatcher opens, on a screen of 1366 x 768: it opens at least at
// its layout's size and wide enough for its title, wholly on the screen and clear of the host's function-key
// bar, with every visible control inside what can be seen of it (directly or by
// scrolling), every caption-and-box control of its layouts wide enough for its caption
// and its text, no focus holder in sight, and the key bar showing only words for the
// clerk; maximised, it takes the screen and keeps it when it fits itself again, its
// controls still inside what can be seen. A picture of each is saved, and the list of
// the windows with their sizes is printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <iostream>
#include <set>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowClicks.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ShellTestSupport.h"
#include "app/tests/windows/ProgramTest.h"

namespace corvalt::app {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// Pictures are named after the identifier.
QString picturePath(const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
    return corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS", "/size-") + name + QStringLiteral(".png");
}

// Whether the control sits in a layout of its parent (not placed by the window).
bool inLayout(const QWidget* c) {
    const QWidget* p = c->parentWidget();
    return p && p->layout() && p->layout()->indexOf(const_cast<QWidget*>(c)) >= 0;
}

// A control with a caption and a text box of its own, too narrow for both: the
// caption whole and the box wide enough for its characters.
QString narrowCaptionBox(const QWidget* c) {
    // Only the controls that place their parts themselves: the others state their size.
    if (c->layout() || !inLayout(c) || c->sizeHint().isValid()) return QString();
    const QLabel* caption = nullptr;
    const QLineEdit* box = nullptr;
    for (QWidget* p : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (p->isHidden()) continue;
        if (auto* l = qobject_cast<QLabel*>(p); l && !l->text().isEmpty() && !caption) caption = l;
        if (auto* e = qobject_cast<QLineEdit*>(p); e && !box) box = e;
    }
    if (!box) return QString();
    const int chars = CommonObjPropHnd::TextBoxChars(box);
    const int need = std::min(c->maximumWidth(),
                              (caption ? caption->sizeHint().width() : 0) +
                                  QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('0')) * chars);
    if (c->width() >= need) return QString();
    return QStringLiteral("%1 is %2 wide, under the %3 of its caption and %4 characters")
        .arg(c->objectName())
        .arg(c->width())
        .arg(need)
        .arg(chars);
}

// The strip of the screen the host's function-key bar holds.
QRect keyBarArea() {
    auto* host = ZorvexHost::instance();
    return host ? host->window()->keyBarArea() : QRect();
}

// The panels a window shows whole, without being scrolled to: the pay sheet's
// identification grid beside its sheet.
const struct {
    const char* id;
    const char* panel;
} kWholePanels[] = {{"idFisaSal", "xGridFisaSal"}};

// Where the panel is cut by what can be seen of the window; empty when it is not.
QString cutPanel(wfForm* w, const QString& id) {
    for (const auto& p : kWholePanels) {
        if (id != QLatin1String(p.id)) continue;
        auto* panel = w->findChild<QWidget*>(QLatin1String(p.panel));
        if (!panel || !panel->isVisible()) return QStringLiteral("%1 is not shown").arg(QLatin1String(p.panel));
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
        QWidget* seen = scroll ? scroll->viewport() : static_cast<QWidget*>(w);
        const QRect at(panel->mapTo(w, QPoint(0, 0)), panel->size());
        const QRect visible(seen->mapTo(w, QPoint(0, 0)), seen->size());
        if (!visible.contains(at))
            return QStringLiteral("%1 at %2,%3 %4x%5 is cut by the window's %6x%7")
                .arg(QLatin1String(p.panel))
                .arg(at.x())
                .arg(at.y())
                .arg(at.width())
                .arg(at.height())
                .arg(visible.width())
                .arg(visible.height());
    }
    return QString();
}

// Where the window's content lies on the screen: its client area less its margins.
QRect contentOnScreen(const QWidget* w) {
    const QRect inside = w->contentsRect();
    return QRect(w->mapToGlobal(inside.topLeft()), inside.size());
}

// What is wrong with the window's size and place, one line a fault.
QStringList faultsOf(wfForm* w) {
    QStringList faults;
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (!area.contains(frame))
        faults << QStringLiteral("frame %1,%2 %3x%4 off the screen")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height());
    if (frame.intersects(keyBarArea()))
        faults << QStringLiteral("frame %1,%2 %3x%4 over the function-key bar")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height());
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
    QWidget* content = scroll ? scroll->widget() : nullptr;
    const QSize hint = content ? content->minimumSizeHint() : w->sizeHint();
    const QSize size = content ? content->size() : w->size();
    if (hint.isValid() && (size.width() < hint.width() || size.height() < hint.height()))
        faults << QStringLiteral("size %1x%2 under the hint %3x%4")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(hint.width())
                      .arg(hint.height());
    // The title is read whole in the title bar (a window held to less by its own
    // maximum excepted).
    const int title = QFontMetrics(w->font()).horizontalAdvance(w->windowTitle());
    if (w->width() < title && w->width() < w->maximumWidth())
        faults << QStringLiteral("the title \"%1\" (%2 wide) is cut").arg(w->windowTitle()).arg(title);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow() || c == content) continue;
        // A focus holder only takes the focus: nothing of it is seen.
        if (c->objectName().contains(QLatin1String("ForFocus")) && !c->size().isEmpty())
            faults << QStringLiteral("the focus holder %1 shows, %2x%3")
                          .arg(c->objectName())
                          .arg(c->width())
                          .arg(c->height());
        if (c->width() <= 0 || c->height() <= 0) continue;
        if (const QString narrow = narrowCaptionBox(c); !narrow.isEmpty()) faults << narrow;
        // Controls inside the scrolled content are seen by scrolling to them.
        QWidget* frameOf = content && content->isAncestorOf(c) ? content : static_cast<QWidget*>(w);
        const QRect r(c->mapTo(frameOf, QPoint(0, 0)), c->size());
        // The window's own margins (the strip of a maximised window under the key bar)
        // show nothing of it.
        if (!(frameOf == w ? w->contentsRect() : frameOf->rect()).contains(r))
            faults << QStringLiteral("%1 (%2) at %3,%4 %5x%6 outside the window")
                          .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    }
    if (!faults.isEmpty())
        faults << QStringLiteral("(window %1x%2, hint %3x%4)")
                      .arg(w->width())
                      .arg(w->height())
                      .arg(w->sizeHint().width())
                      .arg(w->sizeHint().height());
    return faults;
}

// The captions of the window's visible labels that their label cuts, one line each.
QStringList cutLabels(const QWidget* w) {
    QStringList cut;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() &&
            label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut << QStringLiteral("%1 \"%2\" %3 wide, its text %4")
                       .arg(label->objectName(), label->text())
                       .arg(label->width())
                       .arg(label->fontMetrics().horizontalAdvance(label->text()));
    return cut;
}

using WindowSizeTest = ProgramTest;

// The window of the action, opened by the dispatcher with every right, once it is
// shown (null when it does not come up).
wfForm* openThroughDispatcher(ZorvexHost* host, const char* id, const char* name) {
    host->data()->SetRights(host->user().account, QLatin1String(id), 14);
    modApp::RunAction(corvalt::Value(int32_t(3)), QLatin1String(id), QString(), 14, 0);
    wfForm* w = nullptr;
    (void)QTest::qWaitFor([&] { return (w = wt::shownWindow<wfForm>(QLatin1String(name))) != nullptr; }, wt::kWaitMs);
    return w;
}

TEST_F(WindowSizeTest, EveryWindowOpensUsableOnTheScreen) {
    start();
    ZorvexHost* host = session.host.get();
    QStringList opened;
    QStringList sizes;
    for (const QString& id : modApp::ActionIdentifiers()) {
        SCOPED_TRACE(id.toStdString());
        host->data()->SetRights(host->user().account, id, 14);
        const std::set<QWidget*> before = VisibleForms();
        QPointer<wfForm> seen;
        const auto newForm = [&before]() -> QWidget* {
            for (QWidget* w : VisibleForms())
                if (!before.count(w)) return w;
            return nullptr;
        };
        const auto look = [&](QWidget* w) {
            seen = qobject_cast<wfForm*>(w);
            QApplication::processEvents();
            // On a display with a window manager, the window is looked at once the window
            // manager has answered its fitting (offscreen, at once).
            (void)QTest::qWaitFor([&] { return faultsOf(seen).isEmpty(); }, 2000);
            const QStringList faults = faultsOf(seen);
            EXPECT_TRUE(faults.isEmpty()) << seen->objectName().toStdString() << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(host->window()->keyBar()->isVisible()) << "the keys stay in sight";
            const QString cut = cutPanel(seen, id);
            EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
            bool keys = false;
            for (int fx = 1; fx <= 10; ++fx) keys = keys || host->window()->hotKeyVisible(fx);
            EXPECT_TRUE(keys) << "the window's keys are on the bar";
            seen->grab().save(picturePath(id));
            opened << id;
            const bool scrolls = seen->findChild<QScrollArea*>(QStringLiteral("wfFormScroll")) != nullptr;
            sizes << QStringLiteral("%1 %2 %3x%4%5 \"%6\"")
                         .arg(id, -12)
                         .arg(seen->objectName(), -18)
                         .arg(seen->width())
                         .arg(seen->height())
                         .arg(scrolls ? QStringLiteral(" scrolls") : QString())
                         .arg(seen->windowTitle().trimmed());
            // Maximised: the window takes the screen's free area above the key bar (the
            // window manager holds it above the bar, or what it gives of the bar's strip
            // stays empty), and keeps it when it fits itself again (a panel shown or
            // hidden), its controls still in sight. (A window held to less by its own
            // maximum takes what it may.)
            const QRect screen = seen->screen()->availableGeometry();
            const QRect bar = keyBarArea();
            ASSERT_TRUE(bar.isValid());
            // The room above the bar, less the frame, is the content's.
            const auto takesItsRoom = [&] {
                const QRect content = contentOnScreen(seen);
                const QSize room = seen->RoomOnScreen().boundedTo(seen->maximumSize());
                return seen->isMaximized() && screen.contains(content) && !content.intersects(bar) &&
                       content.width() >= room.width() && content.height() >= room.height();
            };
            seen->showMaximized();
            // The platform's answer first: a window as large as its room takes it already.
            QApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitFor(takesItsRoom, wt::kWaitMs)) << "maximised, the content does not take its room";
            seen->FitToScreen();
            const bool tookItsRoom = QTest::qWaitFor(takesItsRoom, wt::kWaitMs);
            EXPECT_TRUE(seen->isMaximized()) << "no longer maximised";
            // (A window manager may leave a maximised window's border just off the screen.)
            const QRect content = contentOnScreen(seen);
            EXPECT_TRUE(screen.contains(content)) << "maximised at " << content.x() << "," << content.y() << " "
                                                  << content.width() << "x" << content.height();
            EXPECT_TRUE(tookItsRoom) << "maximised, the content is " << content.width() << "x"
                                        << content.height() << " and reaches " << content.bottom()
                                        << ", the key bar begins at " << bar.top();
            for (const QString& fault : faultsOf(seen))
                if (fault.contains(QLatin1String("outside the window")) || fault.contains(QLatin1String("under the hint")))
                    ADD_FAILURE() << "maximised: " << fault.toStdString();
            // Restored, it shows its content to its lower edge again.
            seen->showNormal();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !seen->isMaximized() && seen->contentsRect() == seen->rect(); },
                                        wt::kWaitMs))
                << "restored with margins " << seen->contentsMargins().top() << "/" << seen->contentsMargins().bottom();
            seen->close();
        };
        // A modal window is looked at from inside its own loop, once it is the active
        // modal window; a modeless one is on the screen when the command (and what it
        // posted) has run. What a window opens modally as it closes is closed from
        // inside its own loop.
        {
            const QWidget* first = nullptr;
            const NestedModalCloser nested(before, first);
            const wt::WindowWatch modal(NewModalForm(before), [&look, &first](QWidget* w) {
                first = w;
                look(w);
            });
            // The program's own boxes (a window asking at its close) are answered as the
            // walk answers them: as Esc and F10 answer them.
            const wt::AnswerScope boxes(walkAnswer);
            modApp::RunAction(corvalt::Value(int32_t(3)), id, QString(), 14, 0);
            QApplication::processEvents();
            if (!seen)
                if (QWidget* w = newForm()) {
                    first = w;
                    look(w);
                }
        }
        if (QWidget* box = wfCommon::OpenMsgBox()) {
            // The message box's keys: its internal aid on F5 is no caption of the bar.
            for (int fx = 1; fx <= 10; ++fx)
                if (host->window()->hotKeyVisible(fx)) {
                    EXPECT_FALSE(host->window()->hotKeyCaption(fx).contains(QLatin1String("ActiveControl")))
                        << host->window()->hotKeyCaption(fx).toStdString();
                }
            QTest::keyClick(box, Qt::Key_F10);
        }
        closeNewWindows(before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::cout << "The windows on a screen of " << QGuiApplication::primaryScreen()->size().width() << "x"
              << QGuiApplication::primaryScreen()->size().height() << " (client area, without the frame):\n";
    for (const QString& line : sizes) std::cout << "  " << line.toStdString() << "\n";
    // The windows the dispatcher has today; each is looked at above.
    for (const char* id : {"idLocMunca", "idFunctii", "idMeserii", "idCodDat", "idTranse", "idCfgPL", "idCfgPG",
                           "idCfgSp", "idCfgSBz", "idAngajator", "idConsArh", "idExporturi", "idImport",
                           "idCompIndx", "idDatoAnga", "idRealSF", "idAlteUti", "idLsSal", "idDeclITM",
                           "idLsStruct", "idLsPart", "idLsPers", "idLsDive"})
        EXPECT_TRUE(opened.contains(QLatin1String(id))) << id << " did not open";
}

// The pay sheet of a unit that uses every optional row (every allowance, bonus and
// difference of its configuration on): the sheet's two columns and the identification
// panel beside them stay in sight, directly or by scrolling, the panel whole in the
// window, as on the screen of 1366 x 768.
TEST_F(WindowSizeTest, ThePaySheetWithEveryRowKeepsItsRightPanelInSight) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    struct On {
        std::vector<std::pair<corvalt::Value*, corvalt::Value>> values;
        std::vector<std::pair<int16_t*, int16_t>> shorts;
        void operator()(corvalt::Value& v) {
            values.emplace_back(&v, v);
            v = corvalt::Value(int32_t(1));
        }
        void operator()(int16_t& v) {
            shorts.emplace_back(&v, v);
            v = 1;
        }
        ~On() {
            for (auto& [v, was] : values) *v = was;
            for (auto& [v, was] : shorts) *v = was;
        }
    } on;
    // Every row switch, whichever type it has.
    const auto allOn = [&on](auto&... v) { (on(v), ...); };
    allOn(GCf_CuAcoReg, GCf_CuAdaos, GCf_CuAlteFond, GCf_CuComExam, GCf_CuCompConc, GCf_CuDeleg, GCf_CuDifCM,
          GCf_CuDimin, GCf_CuEvFam, GCf_CuIB, GCf_CuIntre, GCf_CuNeimpo, GCf_CuOblig, GCf_CuOreGarda, GCf_CuOreGreva,
          GCf_CuOreNoapte, GCf_CuOreReduse, GCf_CuOreSupli, GCf_CuOreZLib, GCf_CuPenal, GCf_CuPlCuOra, GCf_CuPrReal,
          GCf_CuPremAn, GCf_CuPremCadou, GCf_CuPremSpec, GCf_CuPremVac, GCf_CuRealiz, GCf_CuSoTeh, GCf_CuStimul,
          GCf_CuStudPl, GCf_CuZile75, GCf_PremAnImpSep, GCf_PremVacImpSep, GCf_CuAlteImpo, GCf_CuAvaCon, GCf_CuAvans,
          GCf_CuDifBCCiAsS, GCf_CuDifBCCiCAS, GCf_CuDifBCCiSom, GCf_CuDifBCImpozit, GCf_CuDifConImp, GCf_CuDifRestPl,
          GCf_CuRegImpo, GCf_CuTM);
    on.values.emplace_back(&GCf_ModCReal, GCf_ModCReal);
    GCf_ModCReal = corvalt::Value(int32_t(255));
    wfForm* w = openThroughDispatcher(session.host.get(), "idFisaSal", "frmC_FisaSal");
    ASSERT_TRUE(w);
    (void)QTest::qWaitFor([&] { return faultsOf(w).isEmpty() && cutPanel(w, QStringLiteral("idFisaSal")).isEmpty(); },
                          2000);
    EXPECT_TRUE(faultsOf(w).isEmpty()) << faultsOf(w).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(cutPanel(w, QStringLiteral("idFisaSal")).isEmpty()) << cutPanel(w, QStringLiteral("idFisaSal")).toStdString();
    w->grab().save(picturePath(QStringLiteral("idFisaSal-every-row")));
    // The last rows of the right column are there, in sight or scrolled to.
    for (const char* name : {"DBtx_RestPlata", "DBtx_RestPlCard", "DBtx_DifRestPl", "DBtx_Neimpo"}) {
        auto* box = w->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->isVisible()) << name << " is not shown";
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The general parameters with each group of "Selectie grup" chosen as a clerk does, by
// a click on its entry: the window stays on the screen of 1366 x 768 and shows every
// control of the group, directly or by scrolling. The sick-leave percentages
// ("Procente foi boala", 18 rows of a box and two ticks) are taller than the screen's
// room above the key bar: the window that grew with them scrolls.
TEST_F(WindowSizeTest, TheGeneralParametersFitOrScrollWhicheverGroupIsChosen) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    wfForm* w = openThroughDispatcher(session.host.get(), "idCfgPG", "frmC_CfgPG");
    ASSERT_TRUE(w);
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ls_SelPG"));
    ASSERT_TRUE(list);
    bool sickLeaveSeen = false;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        SCOPED_TRACE(item->text().toStdString());
        // The entry in sight (the list scrolled to it, the window to the list), then clicked.
        list->scrollToItem(item);
        QPoint at = list->visualItemRect(item).center();
        if (auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"))) {
            const QPoint inContent = list->viewport()->mapTo(scroll->widget(), at);
            scroll->ensureVisible(inContent.x(), inContent.y());
            QApplication::processEvents();
        }
        wt::windowClick(list->viewport(), at);
        ASSERT_EQ(list->currentRow(), row) << "the click did not choose the entry";
        auto* group = w->findChild<QWidget*>(QStringLiteral("frm_CfgPG(%1)").arg(row));
        ASSERT_TRUE(group);
        EXPECT_TRUE(group->isVisible());
        (void)QTest::qWaitFor([&] { return faultsOf(w).isEmpty(); }, 2000);
        EXPECT_TRUE(faultsOf(w).isEmpty()) << faultsOf(w).join(QStringLiteral("; ")).toStdString();
        // Each tick box of the group shows its caption whole, each list its chosen item
        // and each caption its text.
        for (QCheckBox* tick : group->findChildren<QCheckBox*>())
            if (tick->isVisible() && !tick->text().isEmpty()) {
                EXPECT_GE(tick->width(), tick->sizeHint().width()) << tick->text().toStdString();
            }
        EXPECT_TRUE(cutLabels(group).isEmpty()) << cutLabels(group).join(QStringLiteral("; ")).toStdString();
        if (item->text() == QLatin1String("Procente foi boala")) {
            sickLeaveSeen = true;
            EXPECT_TRUE(w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"))) << "taller than the screen, not scrolled";
            w->grab().save(picturePath(QStringLiteral("idCfgPG-procente")));
        }
    }
    EXPECT_TRUE(sickLeaveSeen);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The sick-leave certificates ("Foi de boala") of an employee, a new certificate on F8:
// on the screen of 1366 x 768 the window with its certificate panel is no wider than
// its room (nothing to scroll sideways to), every caption of the employee, of the
// panel and of the certificates' grid whole.
TEST_F(WindowSizeTest, TheCertificateWindowInAddModeFitsWithItsCaptionsWhole) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    wfForm* w = openThroughDispatcher(session.host.get(), "idFoiBoala", "frmC_FB");
    ASSERT_TRUE(w);
    auto* marca = w->findChild<QWidget*>(QStringLiteral("DBtx_Marca"));
    ASSERT_TRUE(marca);
    auto* edit = marca->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    ASSERT_TRUE(edit);
    QApplication::setActiveWindow(w);
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit, QString::number(corvalt::fixture::kMarcaPopescu));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(w), Qt::Key_F8);
    auto* panel = w->findChild<QWidget*>(QStringLiteral("fr_Boli"));
    ASSERT_TRUE(panel);
    const bool shown = QTest::qWaitFor([&] { return panel->isVisible(); }, wt::kWaitMs);
    w->grab().save(picturePath(QStringLiteral("idFoiBoala-F8")));
    ASSERT_TRUE(shown) << "F8 shows no certificate panel";
    (void)QTest::qWaitFor([&] { return faultsOf(w).isEmpty(); }, 2000);
    EXPECT_TRUE(faultsOf(w).isEmpty()) << faultsOf(w).join(QStringLiteral("; ")).toStdString();
    // What can be seen of the window across: its scrolled area's view, else itself.
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
    if (scroll) {
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width())
            << "scrolls sideways: its content is " << scroll->widget()->width() << " wide in "
            << scroll->viewport()->width();
    }
    const QWidget* seen = scroll ? static_cast<QWidget*>(scroll->viewport()) : static_cast<QWidget*>(w);
    const int seenLeft = seen->mapTo(w, QPoint(0, 0)).x();
    const int seenRight = seenLeft + seen->width();
    QStringList aside;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
        const int left = label->mapTo(w, QPoint(0, 0)).x();
        const int right = left + std::min(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        if (left < seenLeft || right > seenRight)
            aside << QStringLiteral("\"%1\" at %2..%3").arg(label->text()).arg(left).arg(right);
    }
    EXPECT_TRUE(aside.isEmpty()) << "beyond the " << seenRight << " px seen: "
                                 << aside.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(cutLabels(w).isEmpty()) << cutLabels(w).join(QStringLiteral("; ")).toStdString();
    // The certificate's dates in the grid: each heading whole in its column.
    auto* grid = w->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_FB"));
    ASSERT_TRUE(grid);
    QStringList dates;
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i) {
        const auto c = grid->Columns()->Item(i);
        if (!c->Visible() || !c->DataField().startsWith(QLatin1String("D_"), Qt::CaseInsensitive)) continue;
        dates << c->Caption();
        EXPECT_GE(double(c->Width()), grid->hFlex()->TextWidth(c->Caption())) << c->Caption().toStdString();
    }
    EXPECT_TRUE(dates.contains(QStringLiteral("Pana la"))) << dates.join(QLatin1Char('|')).toStdString();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

}  // namespace corvalt::app
