// What the clerk sees and does in the first-month tests: the pictures of the windows,
// the message boxes and file dialogs answered where the program asks them
// (ClerkAnswers.h), and the clicks and keys on the workspace's controls as the clerk
// gives them, where he sees them.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <memory>

#include "controls/bound/DBComboBox.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "app/tests/firstmonth/ClerkAnswers.h"
#include "app/tests/firstmonth/ClerkKeys.h"
#include "shell/wfActions.h"
#include "shell/tests/ClerkHands.h"

namespace corvalt::app {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// ---- what the clerk sees and does ----

QString picturePath(const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
    return corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS", "/first-month-") + name + QStringLiteral(".png");
}

// A window that a key closed is no longer among the widgets: nothing to picture.
void picture(QWidget* w, const QString& name) {
    if (!w || !QApplication::allWidgets().contains(w)) return;
    QApplication::processEvents();
    w->grab().save(picturePath(name));
}

// The window's close box, as the window system asks the window to close.
void closeBox(QWidget* w) {
    if (w && w->isVisible() && w->window()->windowHandle()) w->window()->windowHandle()->close();
}

// The clerk's click (shell/tests/ClerkHands.h), where he sees the control: when
// another control of the window covers its middle, the click lands on that one.
void click(QWidget* w) {
    ASSERT_TRUE(w);
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            // A scrolled area made as the window grew lays its content out first.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            scroll->ensureWidgetVisible(w);
        }
    QWidget* aim = w;
    if (auto* editor = w->findChild<QLineEdit*>(QStringLiteral("txtValueS")); editor && editor->isVisible()) aim = editor;
    QWidget* window = w->window();
    const QPoint at = aim->mapTo(window, aim->rect().center());
    // A control out of sight (of no size, outside its window or clipped by its frame)
    // is not there for the clerk to click.
    const QRegion seen = aim->visibleRegion();
    if (seen.isEmpty() || !window->rect().contains(at)) {
        ADD_FAILURE() << "the clerk cannot see " << w->objectName().toStdString() << " (in "
                      << (w->parentWidget() ? w->parentWidget()->objectName().toStdString() : std::string()) << ") of "
                      << window->objectName().toStdString();
        return;
    }
    QWidget* hit = window->childAt(at);
    if (hit && hit != aim && !aim->isAncestorOf(hit) && !hit->isAncestorOf(aim)) {
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG"))
            qInfo() << "click on" << w->objectName() << "lands on" << hit << "of" << hit->parentWidget();
        if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
        return;
    }
    clerk::click(w);
    if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG"))
        qInfo() << "click" << w->objectName() << "policy" << w->focusPolicy() << "enabled" << w->isEnabled()
                << "focus now" << QApplication::focusWidget() << "active" << QApplication::activeWindow();
}

using firstmonth::gWindow;
using firstmonth::key;
using firstmonth::keyTarget;

// Each key goes where the focus is when it is pressed: a box that moves on when it
// is full (the parts of a date) passes the next keys to the following one.
void typeText(const QString& text) {
    for (const QChar c : text) {
        QWidget* t = keyTarget();
        ASSERT_TRUE(t);
        QTest::keyClicks(t, QString(c));
    }
}

// The cells of a grid's new row, one after another: each opens its editor (Enter after
// each steps to the next). A combo box's list that closed leaves no window active
// offscreen: the keys' target gives the window back while the cell is awaited, as the
// clerk's next key would.
void typeCells(QWidget* grid, std::initializer_list<const char*> cells) {
    for (const char* cell : cells) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                (void)keyTarget();
                return qobject_cast<QLineEdit*>(QApplication::focusWidget()) && grid &&
                       grid->isAncestorOf(QApplication::focusWidget());
            },
            corvalt::widgets::testing::kWaitMs))
            << "the grid's cell " << cell << " has no editor";
        typeText(QLatin1String(cell));
        key(Qt::Key_Return);
    }
}

// Clicks into the control, selects what it holds (Ctrl+A) and types the text over
// it, as a clerk fills a box that may hold a previous value.
void fill(QWidget* w, const QString& text) {
    click(w);
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
}

// A choice in a list box: a click into it, Down (else Up) until it shows the item
// (its text or its code), Tab.
void chooseIn(QWidget* box, const QString& item) {
    click(box);
    auto* list = box ? box->findChild<QComboBox*>() : nullptr;
    auto* bound = qobject_cast<fernholt::DBComboBox*>(box);
    const auto shows = [&] {
        return (list && list->currentText().contains(item)) || (bound && bound->ID().toText() == item);
    };
    for (int i = 0; list && i < 60 && !shows(); ++i) key(Qt::Key_Down);
    for (int i = 0; list && i < 60 && !shows(); ++i) key(Qt::Key_Up);
    EXPECT_TRUE(shows()) << "no " << item.toStdString() << " to choose";
    key(Qt::Key_Tab);
}

template <class T = QWidget>
T* control(QWidget* window, const QString& name) {
    T* c = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(c) << "no control " << name.toStdString() << " in "
                   << (window ? window->objectName().toStdString() : std::string("(no window)"));
    return c;
}

// A table of "Transe" chosen in its list: a click, Down to it, Enter.
void chooseTable(QWidget* w, const QString& name) {
    auto* table = control<QComboBox>(w, QStringLiteral("cb_Transe"));
    ASSERT_TRUE(table);
    click(table);
    const int wanted = table->findText(name);
    ASSERT_GE(wanted, 0) << "no table " << name.toStdString() << " to choose";
    for (int i = table->currentIndex(); i < wanted; ++i) key(Qt::Key_Down);
    key(Qt::Key_Return);
}

// The group of the general parameters clicked in their list of groups, which shows
// its boxes.
void chooseGroup(QWidget* w, const QString& name) {
    auto* groups = control<QListWidget>(w, QStringLiteral("ls_SelPG"));
    const auto found = groups ? groups->findItems(name, Qt::MatchExactly) : QList<QListWidgetItem*>();
    ASSERT_FALSE(found.isEmpty()) << "no group \"" << name.toStdString() << "\"";
    groups->scrollToItem(found.first());
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier, groups->visualItemRect(found.first()).center());
}

using firstmonth::BoxClerk;
using firstmonth::FileClerk;

}  // namespace

}  // namespace corvalt::app
