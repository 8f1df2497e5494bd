// What the tests of the list core share: the list database (the shared fixture
// with the list month, golden/DERIVATION.md), its configuration in context, the host
// recorder and the list window offscreen, held by the dispatcher's frmLs as while
// a list is being built.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "data/DBConnection.h"
#include "data/WriteDoor.h"
#include "lists/statements/StPlDispatch.h"
#include "lists/statements/modLsStPl.h"
#include "lists/tests/lists_support.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::lists::listcoretest {

class ListCoreTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DBConn = liststesting::CreateListDatabase();
        liststest::PlainConfiguration();
        GCf_TipContr = QStringLiteral("0-Nedeterminat;1-Determinat;2-Temporar");
        // A unit loaded by an earlier test of the process leaves its header lines and
        // signatures behind; a list test starts without them and sets what it reads.
        GCf_AntetLinia = {};
        GCf_Semn = {};
        liststesting::UseListConfiguration();
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        modLsStPl::SuntBrenlow = false;
        window = liststesting::OpenListWindow();
        ASSERT_TRUE(window);
        modLsStPl::frmLs = window;
    }
    void TearDown() override {
        modLsStPl::frmLs = nullptr;
        modLsStPl::SuntBrenlow = false;
        liststesting::CloseListWindow(window);
        InArh = false;
        DBConn.reset();
        HostTest::TearDown();
    }
    liststesting::ListState state() { return liststesting::ListState(window); }
    // A test's own rows, written as its fixture's (they pass the month's door).
    static void exec(const QString& sql) {
        const stravon::door::FixtureWriter fixture;
        DBConn->Execute(sql);
    }
    static QString joined(const QStringList& l) { return l.join(QLatin1Char(',')); }

    QWidget* window = nullptr;
};

}  // namespace corvalt::lists::listcoretest
