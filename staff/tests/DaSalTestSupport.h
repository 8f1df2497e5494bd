// What the salary data window's tests share: the shared test database with a host
// that gives the clerk his rights, the unit's base-salary components and
// increments set as a test needs them, the window opened through the dispatcher,
// and keys and boxes as a clerk meets them.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <deque>
#include <initializer_list>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "schema/testing/Fixture.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "staff/StaffWindows.h"
#include "staff/frmC_DaSal.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {

// A base-salary component of a slot: percent (0 for a fixed amount), whether it
// counts in the basis of the next ones, and its tranche switch.
struct Component {
    int slot;
    double percent = 0;
    int rapAnt = 0;
    int tranche = 0;
    const char* name = "Comp";
};
// An increment of a slot: percent, fixed monthly sum, sum per day, tranche kind.
struct Increment {
    int slot;
    double percent = 0;
    double sfl = 0;
    double sfz = 0;
    int tranche = 0;
    const char* name = "Spor";
};

class DaSalWindowTest : public PersonWindowTest {
protected:
    void SetUp() override {
        PersonWindowTest::SetUp();
        grant(QStringLiteral("idDaSal"), 6);
        GCf_ModCReal = corvalt::Value(int32_t(0));
        GCf_CuTicMasa = 0;
        GCf_NrTConc = corvalt::Value(int32_t(0));
        GCf_ModImp = corvalt::Value(int32_t(0));
        GCf_CuL285 = 0;
        GCf_SBzRot = corvalt::Value(int32_t(0));
        GCf_ModKSpor = corvalt::Value(int32_t(0));
        components({});
        increments({});
    }
    void TearDown() override {
        if (window) window->close();
        delete window.data();
        QApplication::processEvents();
        staff::frmC_DaSal::SetPluginLoader(nullptr);
        staff::frmC_DaSal::OpenPersIn() = nullptr;
        staff::frmC_DaSal::OpenPicker() = nullptr;
        PersonWindowTest::TearDown();
    }

    static void components(std::initializer_list<Component> list) {
        GCf_SBz = ValueMatrix(7, 30);
        for (const Component& c : list) {
            GCf_SBz(0, c.slot) = corvalt::Value(int32_t(1));
            GCf_SBz(1, c.slot) = corvalt::Value(QString::fromLatin1(c.name));
            GCf_SBz(3, c.slot) = corvalt::Value(c.percent);
            GCf_SBz(4, c.slot) = corvalt::Value(int32_t(c.rapAnt));
            GCf_SBz(6, c.slot) = corvalt::Value(int32_t(c.tranche));
        }
    }
    static void increments(std::initializer_list<Increment> list) {
        GCf_Sp = ValueMatrix(22, 30);
        for (const Increment& s : list) {
            GCf_Sp(0, s.slot) = corvalt::Value(int32_t(1));
            GCf_Sp(2, s.slot) = corvalt::Value(QString::fromLatin1(s.name));
            GCf_Sp(6, s.slot) = corvalt::Value(s.percent);
            GCf_Sp(7, s.slot) = corvalt::Value(int32_t(s.tranche));
            GCf_Sp(8, s.slot) = corvalt::Value(s.sfl);
            GCf_Sp(9, s.slot) = corvalt::Value(s.sfz);
        }
    }

    // A column of the employee's working-month row of pCorvalt (or another table).
    static corvalt::Value stored(int marca, const QString& column, const QString& table = QStringLiteral("pCorvalt")) {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                      QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=") + QString::number(marca));
    }
    static int monthRows(int marca, const QString& table) {
        return count(table + QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=") +
                     QString::number(marca));
    }
    // A person of pPerson without a month row.
    static void person(int marca, const QString& nume, const QString& prenume, int sters = 0) {
        PersonWindowTest::person(marca, nume, prenume);
        if (sters) exec(QStringLiteral("UPDATE pPerson SET Sters=1 WHERE Marca=%1").arg(marca));
    }

    void open() {
        modApp::RunAction(corvalt::Value(int32_t(24)), QStringLiteral("idDaSal"), QStringLiteral("Date de salarizare"), 6,
                          0);
        QApplication::processEvents();
        QApplication::processEvents();
        window = static_cast<staff::frmC_DaSal*>(modApp::WindowInstance(QStringLiteral("frmC_DaSal")));
        ASSERT_NE(window.data(), nullptr);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    QWidget* control(const QString& name) const { return window->findChild<QWidget*>(name); }
    QLineEdit* editor(const QString& name) const {
        if (auto* n = qobject_cast<zenthor::TextNrFormat*>(control(name))) return n->box(0);
        return qobject_cast<QLineEdit*>(qobject_cast<fernholt::DBTextBox*>(control(name))->getTextBox());
    }
    QString text(const QString& name) const { return WindowControls(window.data()).Text(name); }
    bool shown(const QString& name) const { return !control(name)->isHidden(); }
    // Types into a text box as a clerk would, over what it holds.
    void type(const QString& name, const QString& value) {
        QLineEdit* e = editor(name);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, value);
        QApplication::processEvents();
    }
    // Types and leaves the box with Tab, which runs its rule.
    void enter(const QString& name, const QString& value) {
        type(name, value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void set(const QString& name, const QString& value) {
        if (auto* n = qobject_cast<zenthor::TextNrFormat*>(control(name)))
            n->setText(value);
        else
            qobject_cast<fernholt::DBTextBox*>(control(name))->setText(value);
    }
    bool ticked(const QString& name) const {
        return qobject_cast<fernholt::DBCheckBox*>(control(name))->Value() == 1;
    }
    void tick(const QString& name, bool on) {
        qobject_cast<fernholt::DBCheckBox*>(control(name))->setValue(on ? 1 : 0);
    }
    // Clicks a check box as the clerk does.
    void click(const QString& name) {
        auto* box = qobject_cast<fernholt::DBCheckBox*>(control(name))->innerBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QApplication::processEvents();
    }
    void choose(const QString& name, int id) {
        qobject_cast<fernholt::DBComboBox*>(control(name))->setID(corvalt::Value(QString::number(id)));
        QApplication::processEvents();
    }
    corvalt::Value id(const QString& name) const { return qobject_cast<fernholt::DBComboBox*>(control(name))->ID(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key, mods);
        QApplication::processEvents();
    }
    // Types the number and loads it with Enter.
    void load(const QString& marca) {
        type(QStringLiteral("DBtx_Marca"), marca);
        QLineEdit* e = editor(QStringLiteral("DBtx_Marca"));
        if (QApplication::focusWidget() != e) e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Loads the employee and starts editing with F6.
    void edit(int marca) {
        load(QString::number(marca));
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        press(Qt::Key_F6);
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Editing);
    }
    bool visible(const QString& action) const {
        return window->Actions()->Contains(action) && window->Actions()->Item(action)->Visible();
    }

    QPointer<staff::frmC_DaSal> window;
};

}  // namespace staff_test

}  // namespace corvalt::staff
