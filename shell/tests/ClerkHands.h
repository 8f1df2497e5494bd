// What a test that plays the clerk does with the mouse, and reads from a message box,
// in the program's windows: shared by the first-month test and the clerk that drives
// the installed program (packaging/tests/clerk). Qt alone, header only: the clerk is
// loaded into the installed program and links no library of this tree.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "shell/ShellNames.h"

namespace corvalt::shell {

namespace clerk {

// The texts of a message box of either kind the program shows (the host's
// QMessageBox, the module's own box of labels).
inline QString boxText(QWidget* box) {
    if (auto* m = qobject_cast<QMessageBox*>(box))
        return m->informativeText().isEmpty() ? m->text() : m->text() + QLatin1Char('\n') + m->informativeText();
    QStringList texts;
    for (QLabel* l : box->findChildren<QLabel*>())
        if (!l->text().isEmpty()) texts << l->text();
    return texts.join(QLatin1Char('\n'));
}

// Scrolls a control into view when its window scrolls, and clicks its middle: the
// click lands on what is drawn there (the editor inside a composed box). A click
// activates the window it lands in (a combo box's list that closed leaves none
// active offscreen). A bound box with its caption beside it (its editor named
// "txtValueS") takes the click into its editor.
inline void click(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(w);
    if (QApplication::activeWindow() != w->window()) QApplication::setActiveWindow(w->window());
    if (auto* editor = w->findChild<QLineEdit*>(QStringLiteral("txtValueS")); editor && editor->isVisible())
        w = editor;
    QPoint at = w->rect().center();
    QWidget* target = w;
    if (QWidget* inner = w->childAt(at)) {
        at = inner->mapFrom(w, at);
        target = inner;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

// Types `text` into an editor as the clerk does: the focus in it, what it holds
// selected and typed over, then Enter (which leaves the box in the program's windows).
inline void typeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
}

}  // namespace clerk

}  // namespace corvalt::shell
