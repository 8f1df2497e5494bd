// What the list window's tests share: the shared test database in its working
// month with a plain configuration (every switch of the catalogue off, edition 0),
// the window opened on it as the dispatcher keeps it, and the readings the tests
// compare (items, shown options, the bar in force).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>

#include <set>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "lists/ListWindow.h"
#include "lists/ListsWindows.h"
#include "lists/statements/frmC_CfgLst1.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"

namespace corvalt::lists::liststest {

using corvalt::Value;

// The catalogue's switches as a unit without any of them has them.
inline void PlainConfiguration() {
    GCf_ModCReal = Value(int32_t(0));
    GCf_CuActi = 1;
    GCf_CuDeleg = Value(int32_t(1));
    for (Value* v : {&GCf_CuAvans, &GCf_CuAvansPlan, &GCf_CuAvaCon, &GCf_CuRestPlCard, &GCf_CuStimul, &GCf_CuPremCon,
                     &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuPremProc, &GCf_CuPremSpec, &GCf_CuPremCadou})
        *v = Value(int32_t(0));
    GCf_CuFdSolidaritate = 0;
    GCf_TipContr = QStringLiteral("0-Nedeterminat;1-Determinat");
    GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
    GCf_Sp = ValueMatrix(22, 30);
    for (int i = 0; i < 30; ++i) {
        GCf_Sp(0, i) = Value(int32_t(0));
        GCf_Sp(3, i) = Value(QString());
    }
    GCf_AccLimLM = 0;
    AccesLM = true;
    GCf_AccLimVIP = 0;
    AccesVIP = true;
    GCf_Vacant = Value(int32_t(9000));
    LsPageRows.reset();
}

// The items of a combo list text, as the combo keeps them: the empty entries
// (a leading or closing ";") hold no item.
inline QString Items(const QString& joined) {
    QStringList parts = joined.split(QLatin1Char(';'));
    parts.removeAll(QString());
    return parts.join(QLatin1Char(';'));
}

class ListWindowTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        PlainConfiguration();
    }
    void TearDown() override {
        if (window) delete window.data();
        QApplication::processEvents();
        GCf_ModCReal = Value(int32_t(0));
        LsPageRows.reset();
        FixtureTest::TearDown();
    }

    // The window as the dispatcher makes it, shown and active.
    lists::frmC_CfgLst1* open() {
        window = new lists::frmC_CfgLst1();
        EXPECT_TRUE(window->Init());
        modApp::RegisterInstance(window->objectName(), window);
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        QApplication::processEvents();
        return window;
    }

    lists::ListWindow list() const { return lists::ListWindow(window.data()); }
    WindowControls controls() const { return WindowControls(window.data()); }
    template <class T = QWidget>
    T* child(const QString& name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    fernholt::DBComboBox* combo(const QString& name) const { return child<fernholt::DBComboBox>(name); }
    fernholt::DBComboBox* type() const { return combo(QStringLiteral("DBcb_TipLista(0)")); }
    fernholt::DBComboBox* subType() const { return combo(QStringLiteral("DBcb_TipLista(1)")); }
    void chooseType(int code) { type()->setID(Value(int32_t(code))); }
    // The first sub-type of that code (codes may carry blanks: " 202").
    void chooseSubType(int code) {
        const QStringList parts = subType()->ListItems().split(QLatin1Char(';'));
        for (int i = 0; i < parts.size(); ++i)
            if (parts[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt() == code) {
                subType()->setListIndex(int16_t(i));
                return;
            }
        ADD_FAILURE() << "no sub-type " << code;
    }
    int codeOfSub() const {
        const Value id = subType()->ID();
        return id.isNull() ? -1 : id.toText().trimmed().toInt();
    }
    // The window's own setting: not hidden, whether or not its frame is on screen.
    bool shown(const QString& name) const { return controls().Visible(name); }
    bool ticked(const QString& name) const { return controls().Value(name).toInt32() == 1; }
    void tick(const QString& name, bool on) { controls().SetValue(name, Value(int32_t(on ? 1 : 0))); }
    bool chosen(const QString& name) const { return controls().Value(name).toBool(); }

    // The action of the bar in force, or null.
    std::shared_ptr<wfAction> action(const QString& name) const {
        return window->Actions()->Contains(name) ? window->Actions()->Item(name) : nullptr;
    }

    // Whether one of the program's boxes answered so far said the text.
    bool boxed(const QString& text) const {
        for (const QString& t : boxes.texts)
            if (t.contains(text)) return true;
        return false;
    }

    QPointer<lists::frmC_CfgLst1> window;
    // The program's boxes, answered as they open; "heading|text" of each.
    corvalt::codes::testing::ProgramBoxes boxes;
};

// The window through the dispatcher, in a host session on the shared database: the
// host's toolbar shows the bar in force.
class HostedListTest : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        RegisterListsWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsSal"), 10);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        // The module's start loaded the unit's configuration: the tests' own again.
        PlainConfiguration();
    }
    void TearDown() override {
        if (window) delete window.data();
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kListWindowName))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        ListWindowTest::TearDown();
    }
    // The host's menu command.
    void run() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idLsSal"), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        window = qobject_cast<lists::frmC_CfgLst1*>(modApp::WindowInstance(QLatin1String(lists::kListWindowName)));
        if (window) {
            QApplication::setActiveWindow(window);
            window->activateWindow();
            QApplication::processEvents();
        }
    }
    corvalt::host::WorkspaceWindow* workspace() const { return zhost->window(); }

    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

}  // namespace corvalt::lists::liststest
