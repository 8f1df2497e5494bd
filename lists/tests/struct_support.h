// What the tests of the structure-list window and of the client-list host window
// share: a host session on the shared database in which the clerk may open both,
// and the window opened through the dispatcher as the menu opens it.
#pragma once

#include <QApplication>
#include <QPointer>

#include "lists/particular/frmC_CfgLstPart.h"
#include "lists/personnel/frmC_CfgLstStru.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::structtest {

using corvalt::Value;

class StrucHostedTest : public liststest::HostedListTest {
protected:
    void SetUp() override {
        liststest::HostedListTest::SetUp();
        for (const char* id : {"idLsStruct", "idLsPart"})
            zhost->data()->SetRights(zhost->user().account, QLatin1String(id), 10);
    }
    void TearDown() override {
        for (const char* name : {lists::kStrucWindowName, lists::kPartWindowName})
            if (wfForm* w = modApp::WindowInstance(QLatin1String(name))) delete w;
        QApplication::processEvents();
        // The header lines and signatures a test chose go with it.
        GCf_AntetLinia = {};
        GCf_Semn = {};
        liststest::HostedListTest::TearDown();
    }

    // The host's menu command; the window it left open, activated, or null.
    wfForm* openThrough(const char* id, const char* windowName) {
        modApp::RunAction(Value(int32_t(7)), QLatin1String(id), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        wfForm* w = modApp::WindowInstance(QLatin1String(windowName));
        if (w) {
            QApplication::setActiveWindow(w);
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }
    // The caption of the key in the host's toolbar ("" when it shows none).
    QString keyCaption(int fx) const {
        return workspace()->hotKeyVisible(fx) ? workspace()->hotKeyCaption(fx) : QString();
    }
};

}  // namespace corvalt::lists::structtest
