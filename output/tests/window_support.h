// The output window opened through the dispatcher on a test host whose rights the
// tests set, with the clerk's gestures: items clicked, keys pressed, and a picture
// of a face saved beside the test program (to look at, not checked).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "output/OutputWindows.h"
#include "output/frmC_Real.h"
#include "output/tests/output_support.h"
#include "platform/host/HostData.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMainForm.h"

namespace corvalt::output::outputtest {

using output::frmC_Real;

class WindowTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        RegisterOutputWindows();
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        grant("idRealiz", 6);
        // The dispatcher runs for the module's main form.
        mainForm = new wfMainForm();
        mainForm->Tag = QStringLiteral("1");
        fMain = mainForm;
    }
    void TearDown() override {
        if (window) {
            host.answer = 7;
            window->close();
        }
        delete window.data();
        QApplication::processEvents();
        delete mainForm;
        fMain = nullptr;
        session.host.reset();
        CurrentUser.Role.clear();
        OutputTest::TearDown();
    }
    void grant(const char* id, int mask) {
        zhost->data()->SetRights(zhost->user().account, QLatin1String(id), mask);
    }
    frmC_Real* open() {
        modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idRealiz"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        window = qobject_cast<frmC_Real*>(modApp::WindowInstance(windowName));
        if (!window)
            ADD_FAILURE() << "not opened; status: " << zhost->statusText().toStdString();
        return window.data();
    }
    QListWidget* kinds() const { return window->findChild<QListWidget*>(QStringLiteral("ls_SeleReal")); }
    QLabel* level(int i) const { return window->findChild<QLabel*>(QStringLiteral("lb_Level(%1)").arg(i)); }
    void click(int item) {
        QListWidget* l = kinds();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(item)).center());
        QApplication::processEvents();
    }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) target = window;
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    // Chooses a kind and takes its first list with F9.
    void choose(int item) {
        click(item);
        press(Qt::Key_F9);
    }
    bool offered(const char* action) const {
        wfActions* a = window->Actions();
        return a->Contains(QLatin1String(action)) && a->Item(QLatin1String(action))->Visible();
    }
    void picture(const QString& name) {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/output_faces");
        QDir().mkpath(dir);
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
    QPointer<frmC_Real> window;
    QString windowName = QStringLiteral("frmC_Real");  // the edition's output window
    wfMainForm* mainForm = nullptr;
};

}  // namespace corvalt::output::outputtest
