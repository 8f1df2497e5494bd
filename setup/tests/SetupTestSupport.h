// What the configuration windows' tests share: an answerer for the program's own
// message boxes, which are real modal dialogs, the window with the write right, where
// pictures of the windows go, the table of a window's controls, and
// the fixture of the two slot windows (increments, base-salary components).
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/CfgControls.h"
#include "setup/CfgSlots.h"
#include "setup/UnitData.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

// The folder of the pictures by its name: the setup suite's, unless a suite that
// includes this names its own first.
#ifndef CORVALT_SETUP_ARTEFACTS
#define CORVALT_SETUP_ARTEFACTS "CORVALT_SETUP_ARTEFACTS"
#endif

namespace corvalt::setup::testing {

// Answers the message boxes that open, in order, with the given keys (F9 "Da",
// F10 "Nu" or the only button); records their texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::vector<Qt::Key> keys = {}) : keys_(std::move(keys)) {}
    QStringList texts;
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }

private:
    void answer(QWidget* box) {
        QStringList labels;
        for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
        texts << labels.join(QLatin1Char('|'));
        const Qt::Key key = next_ < keys_.size() ? keys_[next_] : Qt::Key_F10;
        ++next_;
        QTest::keyClick(box, key);
    }
    std::vector<Qt::Key> keys_;
    size_t next_ = 0;
    // Its end ends the polls.
    corvalt::widgets::testing::WindowWatch watch_{[] { return wfCommon::OpenMsgBox(); },
                                                  [this](QWidget* box) { answer(box); },
                                                  corvalt::widgets::testing::WindowWatch::Each};
};

// A window with the write right of its menu item, as the host gives it to a clerk,
// in a month that is not archived.
template <class Window>
class Writable : public Window {
protected:
    bool canWrite() const override { return !InArh; }
};

// The file a window test saves its picture of `name` in (the build tree's artefacts).
inline QString PicturePath(const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder(CORVALT_SETUP_ARTEFACTS));
    return corvalt::testing::testFolder(CORVALT_SETUP_ARTEFACTS) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// A slot window of the fixture's working month, offscreen, driven by keys.
template <class Window>
class SlotWindowTest : public FixtureTest {
protected:
    void TearDown() override {
        delete window;
        FixtureTest::TearDown();
    }
    void open(bool writable = true) {
        window = writable ? new Writable<Window>() : new Window();
        window->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QWidget* cell(int k, int n) const { return window->cell(k, n); }
    fernholt::DBCheckBox* check(int k, int n) const { return qobject_cast<fernholt::DBCheckBox*>(cell(k, n)); }
    fernholt::DBTextBox* text(int k, int n) const { return qobject_cast<fernholt::DBTextBox*>(cell(k, n)); }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    // The key goes where the control puts the focus (its editor).
    void pressOn(QWidget* w, Qt::Key key) {
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, key);
        QApplication::processEvents();
    }
    void type(int k, int n, const QString& s) {
        auto* box = qobject_cast<QLineEdit*>(text(k, n)->getTextBox());
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, s);
    }
    QStringList actions() const {
        QStringList names;
        for (const auto& a : window->Actions()->NewEnum()) names << a->Name();
        return names;
    }
    QString monthWhere() const {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
            .arg(corvalt::fixture::kUnit)
            .arg(corvalt::fixture::kYear)
            .arg(corvalt::fixture::kMonth);
    }
    // A column of the month's slot row.
    corvalt::Value stored(const QString& column) const {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM pCfgSBzSp") + monthWhere());
    }

    QPointer<Window> window;
};

// The program's controls of a window: object name and kind.
inline QMap<QString, QString> ControlKinds(const QWidget* window) {
    QMap<QString, QString> shown;
    for (const auto& [name, kind] : setup::controls::ControlTable(window)) shown.insert(name, kind);
    return shown;
}

// The documented table of a slot window: every attribute (object name, and whether it
// is a check box, a text box or a drop-down list) in each of the 30 rows.
inline QMap<QString, QString> SlotControlKinds(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    QMap<QString, QString> kinds;
    for (int n = 0; n < 30; ++n)
        for (const auto& [array, kind] : attributes)
            kinds.insert(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(n), QLatin1String(kind));
    return kinds;
}

// Creates `unit` through the creation routine, starting in `month` of `year`, and
// loads its first month as the program does when the unit is chosen; false with the
// reason in `error`.
inline bool CreateAndLoadUnit(int32_t unit, int year, int month, QString* error) {
    UnitInput in;
    in.startYear = QString::number(year);
    in.startMonth = QString::number(month);
    in.cf = QStringLiteral("12345678");
    in.den = QStringLiteral("UNITATE NOUA SRL");
    if (!CreateUnit(*DBConn, unit, in, QString(), QStringLiteral("2026-12-01 09:00:00"), error)) return false;
    CCod_Unit = unit;
    *error = QStringLiteral("the first month was not loaded");
    return modInit::InitCfgUnit(
               DBConn->Execute(QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=%1 AND Curent>0").arg(unit))) &&
           modInit::InitConfig();
}

}  // namespace corvalt::setup::testing
