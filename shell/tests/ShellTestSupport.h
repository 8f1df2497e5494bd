// What the shell's tests share: a recorder standing in for the host (log lines,
// message boxes, status texts, SQL trace records) and a test base that opens the
// shared test database and sets the month context to its working month.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/WriteDoor.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/ShellNames.h"
#include "shell/wfMain.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

struct HostRecorder {
    struct LogLine {
        int level;
        QString message;
        QString context;
    };
    struct Box {
        QString text;
        QString title;
        int flags;
    };
    std::vector<LogLine> logs;
    std::vector<Box> boxes;
    // What every message box answers.
    int answer = 1;
    QStringList status;
    QStringList exec;

    void install() {
        Host().onLog = [this](int level, const QString& m, const QString& c) {
            logs.push_back({level, m, c});
        };
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            boxes.push_back({t, title, flags});
            return answer;
        };
        Host().onStatusText = [this](const QString& t) { status << t; };
        Host().onExecLog = [this](const QString& t) { exec << t; };
    }
    static void uninstall() { Host() = HostServices(); }
    void clear() {
        logs.clear();
        boxes.clear();
        status.clear();
        exec.clear();
    }
    bool logged(int level, const QString& message) const {
        for (const LogLine& l : logs)
            if (l.level == level && l.message.contains(message)) return true;
        return false;
    }
    bool boxed(const QString& text) const {
        for (const Box& b : boxes)
            if (b.text.contains(text)) return true;
        return false;
    }
};

// The recorder alone, for routines that touch no database.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.install();
        TraceDepth = 0;
        // No test writes into the SQL trace file an earlier test's session opened.
        TraceFile.clear();
    }
    void TearDown() override { HostRecorder::uninstall(); }

    HostRecorder host;
};

// The shared test database, in its working month, seen by the host user kUser.
class FixtureTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Each test starts from the configuration of a new session, whatever the
        // tests before it in the same process set.
        ResetUnitConfiguration();
        DBConn = corvalt::fixture::CreateFixtureDatabase();
        CCod_Unit = corvalt::fixture::kUnit;
        GCf_A_s = corvalt::fixture::kYear;
        GCf_L_s = corvalt::fixture::kMonth;
        InArh = false;
        CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    }
    void TearDown() override {
        DBConn.reset();
        InArh = false;
        HostTest::TearDown();
    }

    // Switches the context to the fixture's archived month.
    void enterArchive() {
        WorkAnul = GCf_A_s;
        WorkLuna = GCf_L_s;
        InArh = true;
        GCf_A_s = corvalt::fixture::kArchivedYear;
        GCf_L_s = corvalt::fixture::kArchivedMonth;
    }
    void leaveArchive() {
        InArh = false;
        GCf_A_s = WorkAnul;
        GCf_L_s = WorkLuna;
    }

    // A test's own rows, written as its fixture's (they pass the month's door).
    static void exec(const QString& sql) {
        const stravon::door::FixtureWriter fixture;
        DBConn->Execute(sql);
    }
    static corvalt::Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return corvalt::Value();
        return rs->Fields()->Item(0)->Value();
    }
    static int count(const QString& from) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt32();
    }
};

// The month's door shut with `refusal` while `shut` holds, as another program's
// closing shuts it: every write of a month table refused at the data layer.
class ShutDoor {
public:
    explicit ShutDoor(QString refusal) : previous_(stravon::door::CurrentQuestion()), refusal_(std::move(refusal)) {
        stravon::door::SetQuestion([this](stravon::DBConnection& conn) {
            if (shut) return refusal_;
            return previous_ ? previous_(conn) : QString();
        });
    }
    ~ShutDoor() { stravon::door::SetQuestion(previous_); }
    ShutDoor(const ShutDoor&) = delete;
    ShutDoor& operator=(const ShutDoor&) = delete;
    bool shut = true;

private:
    stravon::door::Question previous_;
    QString refusal_;
};

// A host session on a database of its own settings file in a temporary folder: the
// settings name the connection, the sign-in is the engine's own user, or, with
// `account` set, that account with `password` typed at sign-in (the connection string
// then names the account and holds no password, as an office's does).
struct HostSession {
    QTemporaryDir dir;
    std::unique_ptr<corvalt::host::ZorvexHost> host;
    QString account, password;
    int signIns = 0;  // the times the host asked for the account and password

    // The settings file; without the key the host finds no unit section.
    void writeSettings(QString connectionString, bool withKey = true) {
        QFile f(dir.filePath(QStringLiteral("corvalt-host.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString signIn = account;
        if (signIn.isEmpty())
            signIn = stravon::testing::onPostgres() ? QStringLiteral("postgres") : corvalt::host::SystemAccount();
        else
            connectionString = stravon::testing::withAccount(connectionString, account);
        if (withKey)
            f.write(QStringLiteral("[CORV]\ndatabase=\naddress=\naccount=%1\ntemplate=\"%2\"\n")
                        .arg(signIn, connectionString)
                        .toUtf8());
    }
    void startHost() {
        corvalt::host::HostOptions o;
        o.settingsFile = dir.filePath(QStringLiteral("corvalt-host.ini"));
        o.signIn = [this](QString& acct, QString& typed, const QString&) {
            ++signIns;
            acct = account.isEmpty() ? QStringLiteral("postgres") : account;
            typed = password;
            return true;
        };
        host = std::make_unique<corvalt::host::ZorvexHost>(o);
        ASSERT_TRUE(host->start());
        host->window()->resize(1000, 650);
        host->window()->show();
    }
    // Closes the module and the host and forgets the unit.
    void end() {
        if (fMain) wfMain::CloseModule();
        TraceFile.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZorvexObjects.reset();
        host.reset();
        Host() = HostServices();
        DBConn.reset();
        CCod_Unit = 0;
        UnitLoaded = false;
    }
};

}  // namespace corvalt::shell

