// What the tests of the miscellaneous lists share: the list month (the shared fixture
// with the list month of golden/DERIVATION.md) in context, the host recorder, and the
// miscellaneous-lists window made as its opener makes it, the dispatcher's instance.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "data/DBConnection.h"
#include "lists/ListsWindows.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/tests/lists_support.h"
#include "lists/testing/ListFixture.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::lists::divetest {

class DiveMonthTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DBConn = liststesting::CreateListDatabase();
        liststest::PlainConfiguration();
        GCf_AntetLinia = {};
        GCf_Semn = {};
        liststesting::UseListConfiguration();
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        GCf_CuTicMasa = 0;
        RegisterListsWindows();
        auto* w = new lists::frmC_CfgLstDive();
        ASSERT_TRUE(w->Init());
        modApp::RegisterInstance(w->objectName(), w);
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
        dive = w;
    }
    void TearDown() override {
        if (dive) delete dive.data();
        QApplication::processEvents();
        GCf_CuTicMasa = 0;
        InArh = false;
        DBConn.reset();
        HostTest::TearDown();
    }

    QPointer<lists::frmC_CfgLstDive> dive;
};

}  // namespace corvalt::lists::divetest
