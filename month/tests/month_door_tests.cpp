// The month's door, with two programs on one database: this program again as a child
// closes the month and waits in the next month's calendar window (or begins its
// closing while the parent's save is under way), and the parent saves an employee's
// month row meanwhile, as a window saves it (staff::BeginWatchedSave). A save while
// the closing holds the month is refused at once, naming the closing, and writes
// nothing; the closing's archive and the next month hold the month as it was. A save
// under way when the closing begins is in the closing's archive. A save after the
// month was closed elsewhere is told so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>

#include <cstdio>
#include <utility>
#include <vector>

#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"
#include "month/tests/close_support.h"
#include "pay/frmC_DatoAnga.h"
#include "schema/Schema.h"
#include "schema/testing/OtherProgram.h"
#include "controls/grid/DBGrid.h"
#include "setup/CfgPLData.h"
#include "setup/frmC_Transe.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfApplication.h"
#include "staff/SavedRows.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::month {

using namespace monthtest;
using namespace schema::fixture;

namespace {

// The child of month_hold_tests.cpp, which holds the month in the mode it is given.
const char* const kHoldModeVar = "CORVALT_TEST_HOLD_MODE";
const char* const kHoldDatabaseVar = "CORVALT_TEST_HOLD_DATABASE";
const char* const kHolding = "HOLDING";

// The child of this file: a closing whose server session is ended while its calendar
// window waits, and the keys the clerk then presses there (kCutKeysVar).
const char* const kCutDatabaseVar = "CORVALT_TEST_DOOR_CUT_DATABASE";
const char* const kCutKeysVar = "CORVALT_TEST_DOOR_CUT_KEYS";

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// What the clerk does in the calendar, by name. "edit": a working day unticked (F6,
// the row, space), then F9 "Validez" and F9 "Confirm", as UntickAndConfirm lays it
// out; "renounce": F6 "Modific", F10 "Renunt", then F9 "Confirm"; "confirm": F9 at
// once. F9 once more each, if the window is still up.
Keys cutKeys(const QString& name) {
    const auto plain = Qt::NoModifier;
    if (name == QLatin1String("renounce"))
        return {{Qt::Key_F6, plain}, {Qt::Key_F10, plain}, {Qt::Key_F9, plain}, {Qt::Key_F9, plain}};
    if (name == QLatin1String("confirm")) return {{Qt::Key_F9, plain}, {Qt::Key_F9, plain}};
    if (name == QLatin1String("exit")) return {{Qt::Key_F10, plain}, {Qt::Key_F10, plain}};
    if (name == QLatin1String("next")) return {{Qt::Key_F2, plain}, {Qt::Key_F9, plain}, {Qt::Key_F9, plain}};
    return {{Qt::Key_F6, plain},    {Qt::Key_Right, plain}, {Qt::Key_Space, Qt::ControlModifier},
            {Qt::Key_Space, plain}, {Qt::Key_F9, plain},    {Qt::Key_F9, plain},
            {Qt::Key_F9, plain}};
}

bool onServer() {
    return stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
}

// The salary of employee 1 in May's row of `table` ("pCorvalt", "pArhCorvalt"), or of
// June's carried row; -1 when the row is not there.
double salary(const QString& table, int month) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT Salar FROM ") + table +
                              QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1 AND Marca=1").arg(month));
    return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toDouble() : -1;
}

// The parent's save of employee 1's May salary, as a window saves a month row: through
// the door, the row watched as read before the save. What the save began with.
staff::SaveStart saveSalary(int amount) {
    std::vector<staff::WatchedRow> rows = {staff::MonthRow(QStringLiteral("Corvalt"), 1)};
    staff::ReadWatched(rows);
    const staff::SaveStart start = staff::BeginWatchedSave(rows, [] { return true; });
    if (start == staff::SaveStart::Declined) return start;
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=%1").arg(amount) + staff::MonthRowWhere(1));
    staff::EndWatchedSave(rows, start);
    staff::CommitWatchedSave(rows);
    return start;
}

class MonthDoorTest : public CloseTest {
protected:
    void SetUp() override {
        CloseTest::SetUp();
        closing();
        MonthSettings();
        // The salary May holds before anything is saved: the figure the archive keeps.
        exec(QStringLiteral("UPDATE pCorvalt SET Salar=3700 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
    void startHolder(QProcess& child, const QString& mode) {
        StartOtherProgram(child, QStringLiteral("MonthHoldChild.HoldsTheMonthUntilTold"), kHoldDatabaseVar,
                          DBConn->ConnectionString(), {{kHoldModeVar, mode}});
    }
    QString finish(QProcess& child, QByteArray& out) {
        TellToGoOn(child);
        EXPECT_TRUE(child.waitForFinished(kOtherProgramWaitMs));
        out += child.readAll();
        return QString::fromUtf8(out);
    }
    // "Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia <this machine>,
    // utilizatorul <the fixture's>, din ..."
    static QString closingHolds() {
        return QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia ") +
               QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") + QString(corvalt::fixture::kUser) +
               QStringLiteral(", din ");
    }
    int boxesStartingWith(const QString& text) const {
        int n = 0;
        for (const auto& b : host.boxes) n += b.text.startsWith(text) ? 1 : 0;
        return n;
    }
};

// While the closing waits in the next month's calendar window (its archive of May
// made, May's rows not yet carried to June), the parent saves employee 1's May
// salary. Refused at once (well before the long-wait notice of 3 s on SQLite, and
// without committing on the server), with one box naming the closing; nothing
// written. The closing then ends: May's archive and June's carried row hold 3700,
// the salary as it was when the closing began.
TEST_F(MonthDoorTest, ASaveWhileTheClosingWaitsInItsCalendarIsRefusedAtOnce) {
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    host.clear();
    QElapsedTimer clock;
    clock.start();
    staff::SaveStart start = staff::SaveStart::AsRead;
    EXPECT_NO_THROW(start = saveSalary(9999));
    EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
    EXPECT_EQ(start, staff::SaveStart::Declined);
    EXPECT_EQ(boxesStartingWith(closingHolds()), 1) << texts();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << texts();
    EXPECT_FALSE(DBConn->InTransaction());
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(salary(QStringLiteral("pArhCorvalt"), 5), 3700);
    EXPECT_EQ(salary(QStringLiteral("pCorvalt"), 6), 3700);
}

// SQLite: a save that passed the door just before the closing held the month waits
// for the closing's write lock. The door's watch ends that wait at once with the
// closing's refusal, instead of the busy timeout's "database is locked" a minute
// later. Here the wait is begun without the door's first look, as that save's is.
TEST_F(MonthDoorTest, TheWaitForTheClosingsWriteLockEndsAtOnceWithItsRefusal) {
    if (onServer()) GTEST_SKIP() << "the server's row locks make no save wait for the write lock";
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    shell::DoorWatch watch;
    stravon::engine::setWaitGiveUp([&watch](int waitedMs) { return watch.shut(waitedMs); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_ANY_THROW(DBConn->BeginTrans());
    stravon::engine::setWaitGiveUp({});
    EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
    EXPECT_TRUE(watch.refusal().startsWith(closingHolds())) << watch.refusal().toStdString();
    EXPECT_FALSE(DBConn->InTransaction());
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
}

// The other program's session: whether it holds the month's lock (the child has taken
// its hold), asked on a session of this program's own.
bool heldElsewhere() {
    auto other = stravon::DBConnection::create();
    other->OpenLike(*DBConn);
    const int32_t space = shell::MonthLockSpace(1), key = shell::MonthLockKey(2024, 5);
    const bool free = other->TryHoldLock(space, key);
    if (free) other->LetGoLock(space, key);
    other->CloseConnection();
    return !free;
}

// On the server: whether a session waits for a lock of pCorvalt.
bool waitingForPCorvalt() {
    auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND relation = "
                                             "'pcorvalt'::regclass"));
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
}

// Until the child's closing has taken the month and waits for the save under way (on
// the server: for pCorvalt); without the wait it comes as far as its calendar.
void untilTheClosingWaits(QProcess& child, QByteArray& out) {
    const QDeadlineTimer deadline(kOtherProgramWaitMs);
    for (;;) {
        child.waitForReadyRead(50);
        out += child.readAll();
        if (out.contains(kHolding) || child.state() == QProcess::NotRunning || deadline.hasExpired()) break;
        if (onServer() ? waitingForPCorvalt() : heldElsewhere()) break;
    }
}

// The parent's save is under way (through the door, its row written, not committed)
// when the child's closing begins. The closing waits for it (on the server for the
// door's mark, on SQLite for the write lock) and archives May with the saved 4100;
// June's carried row holds it too. Without the wait the archive would keep 3700 and
// the save land in June's row.
TEST_F(MonthDoorTest, ASaveUnderWayWhenTheClosingBeginsIsInItsArchive) {
    ASSERT_TRUE(shell::BeginThroughMonthDoor().isEmpty());
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=4100") + staff::MonthRowWhere(1));
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    untilTheClosingWaits(child, out);
    DBConn->CommitTrans();
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(salary(QStringLiteral("pArhCorvalt"), 5), 4100);
    EXPECT_EQ(salary(QStringLiteral("pCorvalt"), 6), 4100);
}

// The closing that waits for a save under way says whom it waits for before it waits,
// on its status line and in the event log: the save's session as the server knows it
// (its account, its address, its session's number, since when its transaction runs);
// on SQLite as the save's mark beside the database names it (the clerk's account, his
// station, his program's process, since when the save passed the door). Today's
// closing waited saying nothing of the save: on the server its status line still
// "Arhivare luna", on SQLite "Se asteapta baza de date, ocupata de alt program (de 3 s)".
TEST_F(MonthDoorTest, TheClosingsWaitForASaveUnderWayNamesTheSave) {
    const auto one = [](const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs->Fields()->Item(0)->Value().toText().trimmed();
    };
    const auto now = [] { return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); };
    QString me;
    QStringList since;  // the moment the save began, read before and after it on SQLite
    if (onServer()) {
        me = QStringLiteral("utilizatorul %1 (adresa %2, sesiunea %3, din ")
                 .arg(one(QStringLiteral("SELECT current_user")),
                      one(QStringLiteral("SELECT COALESCE(host(inet_client_addr()), 'local')")),
                      one(QStringLiteral("SELECT pg_backend_pid()")));
    } else {
        me = QStringLiteral("utilizatorul %1 (adresa %2, sesiunea %3, din ")
                 .arg(QString(corvalt::fixture::kUser), QSysInfo::machineHostName(),
                      QString::number(QCoreApplication::applicationPid()));
        since << now();
    }
    ASSERT_TRUE(shell::BeginThroughMonthDoor().isEmpty());
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=4100") + staff::MonthRowWhere(1));
    since << (onServer() ? one(QStringLiteral("SELECT to_char(now(), 'DD.MM.YYYY HH24:MI:SS')")) : now());
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    const bool told = WaitForLine(child, out, "STATUS Arhivarea lunii 05.2024 asteapta");
    DBConn->CommitTrans();
    ASSERT_TRUE(told) << out.toStdString();
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    const QString rest = finish(child, out);
    bool named = false;
    for (const QString& at : since)
        named = named || rest.contains(QStringLiteral("STATUS Arhivarea lunii 05.2024 asteapta sa se incheie salvarea "
                                                      "inceputa inainte de ") +
                                       me + at + QStringLiteral(")...\n"));
    EXPECT_TRUE(named) << rest.toStdString();
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(salary(QStringLiteral("pArhCorvalt"), 5), 4100);
}

// A save after the month was closed by another program (this one still shows May) is
// told that the month was closed meanwhile, as the run says it, and writes nothing;
// so is the window that looks for an employee of the month.
TEST_F(MonthDoorTest, ASaveOfAMonthClosedElsewhereIsToldItWasClosed) {
    {
        ModalDriver driver;
        ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    }
    GCf_A_s = 2024;
    GCf_L_s = 5;
    const QString moved =
        QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp.");
    host.clear();
    const QStringList before = DumpDatabase();
    EXPECT_EQ(saveSalary(9999), staff::SaveStart::Declined);
    ASSERT_EQ(host.boxes.size(), size_t(1)) << texts();
    EXPECT_EQ(host.boxes[0].text, moved);
    const QStringList after = DumpDatabase();
    EXPECT_EQ(before, after) << FirstDifference(before, after);
    EXPECT_EQ(shell::NotInMonthText(QStringLiteral("Marca : 2 nu este in salarizare ...")), moved);
    GCf_A_s = 2024;
    GCf_L_s = 6;
    EXPECT_EQ(shell::NotInMonthText(QStringLiteral("Marca : 2 nu este in salarizare ...")),
              QStringLiteral("Marca : 2 nu este in salarizare ..."));
}

// The month's parameters as the "Parametrii lunii" window saves them: every column it
// writes as the month's row holds it, `column` set to `value`.
setup::cfgpl::Entered monthParams(const QString& column, const corvalt::Value& value) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    const staff::RowImage row = rs ? staff::ImageOf(*rs) : staff::RowImage();
    setup::cfgpl::Entered values;
    for (const QString& c : setup::cfgpl::WriteOrder()) {
        const auto it = row.find(c.toLower());
        values.insert(c, it == row.end() ? corvalt::Value() : it->second);
    }
    values.insert(column, value);
    return values;
}

// A text column of a month's row of `table`, for employee 1 where `marca` is set.
QString cell(const QString& table, const QString& column, int month, bool employee) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%3")
                                  .arg(column, table)
                                  .arg(month) +
                              (employee ? QStringLiteral(" AND Marca=1") : QString()));
    if (!rs || rs->Eof()) return QStringLiteral("<none>");
    const corvalt::Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() ? QStringLiteral("<null>") : v.toInvariantString();
}

// While the closing waits in its calendar window, the parent saves the month's
// parameters (the CAS for special conditions 33 -> 34) and a daily timesheet row
// (employee 1's day 2, "8" -> "10"). Each is refused at once (well within the 3 s of the
// long-wait notice) with the closing named, nothing written, nothing left open; the
// program's own values stay as stored. The closing then ends: May's archive and June
// hold what May held when the closing began (the CAS 33 of the month's parameters; day
// 2 "8" in May's archived timesheet), never the values of the refused saves.
TEST_F(MonthDoorTest, TheMonthsParametersAndTheDailyTimesheetAreRefusedWhileTheClosingWaits) {
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CAS1=33 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_C_CAS1 = corvalt::Value(33.0);
    const QString days = cell(QStringLiteral("pPontZi"), QStringLiteral("p2"), 5, true);
    ASSERT_EQ(days, QStringLiteral("8"));
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();

    QElapsedTimer clock;
    clock.start();
    int number = 0;
    QString description, refused;
    EXPECT_FALSE(setup::cfgpl::SaveMonthParams(*DBConn, monthParams(QStringLiteral("C_CAS1"), corvalt::Value(34.0)),
                                               23, &number, &description, &refused))
        << description.toStdString();
    EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
    EXPECT_TRUE(refused.startsWith(closingHolds())) << refused.toStdString();
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_EQ(GCf_C_CAS1.toDouble(), 33.0);

    host.clear();
    clock.restart();
    QStringList cells;
    for (int d = 1; d <= 31; ++d) cells << (d == 2 ? QStringLiteral("10") : QString());
    EXPECT_FALSE(time::mod_PontZi::UpdPontZiOm(1, cells));
    EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
    EXPECT_EQ(boxesStartingWith(closingHolds()), 1) << texts();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << texts();
    EXPECT_FALSE(DBConn->InTransaction());

    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(cell(QStringLiteral("pArhCfgLuna"), QStringLiteral("C_CAS1"), 5, false).toDouble(), 33.0);
    EXPECT_EQ(cell(QStringLiteral("pCfgLuna"), QStringLiteral("C_CAS1"), 6, false).toDouble(), 33.0);
    EXPECT_EQ(cell(QStringLiteral("pArhPontZi"), QStringLiteral("p2"), 5, true), QStringLiteral("8"));
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE p2='10'")) + count(QStringLiteral("pArhPontZi WHERE p2='10'")), 0);
}

// While another program's payroll run holds May (paused between two of its groups),
// the parent saves the month's parameters (the CAS for special conditions 33 -> 34):
// refused at once naming the run, nothing written, the program's own values as they
// were; the run then ends on the 33 the month's row still holds. Let in, the save
// left a run computing on 33 while the row said 34, nobody told.
TEST_F(MonthDoorTest, TheMonthsParametersAreRefusedWhileAPayrollRunHoldsTheMonth) {
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CAS1=33 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_C_CAS1 = corvalt::Value(33.0);
    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("run:group:committed"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    int number = 0;
    QString description, refused;
    EXPECT_FALSE(setup::cfgpl::SaveMonthParams(*DBConn, monthParams(QStringLiteral("C_CAS1"), corvalt::Value(34.0)),
                                               23, &number, &description, &refused))
        << description.toStdString();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Recalcul salarii, statia ") +
                                   QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
                                   QString(corvalt::fixture::kUser) + QStringLiteral(", din ")))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QStringLiteral("\r\nReluati operatia dupa ce aceasta se incheie.")));
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_EQ(GCf_C_CAS1.toDouble(), 33.0);
    EXPECT_EQ(cell(QStringLiteral("pCfgLuna"), QStringLiteral("C_CAS1"), 5, false).toDouble(), 33.0);
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT finished"))) << rest.toStdString();
    // Once the run let go, the save goes in.
    EXPECT_TRUE(setup::cfgpl::SaveMonthParams(*DBConn, monthParams(QStringLiteral("C_CAS1"), corvalt::Value(34.0)), 23,
                                              &number, &description, &refused))
        << description.toStdString();
    EXPECT_EQ(cell(QStringLiteral("pCfgLuna"), QStringLiteral("C_CAS1"), 5, false).toDouble(), 34.0);
}

// A save that meets no row of the month wrote nothing: it is a failure, said, and
// the program's own values stay as stored. The month's parameters without their row
// of May; the daily timesheet of an employee without his row.
TEST_F(MonthDoorTest, ASaveThatMeetsNoRowOfTheMonthIsAFailureNotASave) {
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CAS1=33 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_C_CAS1 = corvalt::Value(33.0);
    const setup::cfgpl::Entered values = monthParams(QStringLiteral("C_CAS1"), corvalt::Value(34.0));
    exec(QStringLiteral("DELETE FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    int number = 0;
    QString description, refused;
    EXPECT_FALSE(setup::cfgpl::SaveMonthParams(*DBConn, values, 23, &number, &description, &refused));
    EXPECT_EQ(description, QStringLiteral("Luna 05.2024 nu are randul ei in pCfgLuna: nu s-a salvat nimic"));
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(GCf_C_CAS1.toDouble(), 33.0);
    EXPECT_FALSE(DBConn->InTransaction());

    exec(QStringLiteral("DELETE FROM pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    QStringList shown;
    {
        // The program's own box, read and closed as the clerk would.
        const corvalt::widgets::testing::WindowWatch watch(
            [] { return shell::wfCommon::OpenMsgBox(); },
            [&shown](QWidget* box) {
                QStringList labels;
                for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
                shown << labels.join(QLatin1Char('|'));
                QTest::keyClick(box, Qt::Key_Return);
            },
            corvalt::widgets::testing::WindowWatch::Each);
        EXPECT_FALSE(time::mod_PontZi::UpdPontZiOm(1, QStringList(31, QStringLiteral("8"))));
    }
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" // ")).toStdString();
    EXPECT_TRUE(shown[0].contains(
        QStringLiteral("Marca 1 nu are rand de pontaj zilnic in luna 05.2024: nu s-a salvat nimic")))
        << shown[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE Marca=1")), 0);
    EXPECT_FALSE(DBConn->InTransaction());
}

// The tax bands' window with the write right, as the host gives it to a clerk.
class WritableTranse : public setup::frmC_Transe {
protected:
    bool canWrite() const override { return !InArh; }
};

// While the closing waits in its calendar window, a band typed in the "Transe" window
// (the leave days' bands, 99 to 120 lei: 22) is saved with F9. Refused at once, one box
// naming the closing, the window still adding, nothing written; May's archive of the
// bands and June's carried ones are the bands May held (none of 99 to 120).
TEST_F(MonthDoorTest, ATaxBandSavedWhileTheClosingWaitsIsRefusedAtOnce) {
    GCf_NrTImpo = corvalt::Value(0);
    GCf_ModImp = corvalt::Value(1);
    GCf_NrTConc = corvalt::Value(1);
    GCf_InRon = 1;
    const QString band = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1 AND LimInf=99 AND LimSup=120");
    QPointer<setup::frmC_Transe> window = new WritableTranse();
    window->show();
    QApplication::processEvents();
    auto* kinds = window->findChild<QComboBox*>(QStringLiteral("cb_TipTranse"));
    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    auto* tables = window->findChild<QComboBox*>(QStringLiteral("cb_Transe"));
    tables->setCurrentIndex(0);
    emit tables->activated(0);
    const auto press = [&window](Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    };
    press(Qt::Key_F8);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    auto rows = window->recordset();
    for (const auto& [name, value] : {std::pair{"LimInf", 99.0}, {"LimSup", 120.0}, {"Valoare", 22.0}})
        rows->SetFldAsDouble(QLatin1String(name), value);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"));
    if (lattora::CellEditor* ed = grid->ActiveColumn()->EditControl(); ed && ed->Visible())
        ed->setText(corvalt::Value(rows->GetFldAsDouble(grid->ActiveColumn()->DataField())).toInvariantString());

    QProcess child;
    QByteArray out;
    startHolder(child, QStringLiteral("calendar"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    host.clear();
    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_F9);
    EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
    EXPECT_EQ(boxesStartingWith(closingHolds()), 1) << texts();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << texts();
    EXPECT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    EXPECT_FALSE(DBConn->InTransaction());
    press(Qt::Key_F10);
    delete window.data();
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(count(QStringLiteral("pArhTranse") + band.arg(5)), 0);
    EXPECT_EQ(count(QStringLiteral("pTranse") + band.arg(5)) + count(QStringLiteral("pTranse") + band.arg(6)), 0);
}

// A new debt saved in the debts window (employee 1, code 1, beneficiary 1, a fixed
// instalment of 250) that the door lets in just before the other program's closing
// begins. The closing waits for the save (on the server for the door's mark, on SQLite
// for the write lock) and archives May with the new debt, which June's carried month
// holds too; nothing of it is left in May. Let in outside the save's transaction, the
// debt would land after the archive was made: in neither May's archive nor June (SQLite:
// the save refused at the end of the write lock's wait), or in June alone.
TEST_F(MonthDoorTest, ADebtLetInJustBeforeTheClosingBeginsIsInItsArchiveAndInJune) {
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION', Ind='I' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pBenDat SET Den_Bene='Banca' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    exec(QStringLiteral("UPDATE pCodDat SET Den_Dato='Imprumut' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_AccLimVIP = 0;
    GCf_AccLimLM = 0;
    AccesVIP = AccesLM = false;
    GCf_Vacant = corvalt::Value(int32_t(900));
    shell::HostSession session;
    ASSERT_TRUE(session.dir.isValid());
    session.writeSettings(DBConn->ConnectionString());
    session.startHost();
    session.host->data()->SetRights(session.host->user().account, QStringLiteral("idDatoAnga"), 6);
    host.clear();
    QPointer<pay::frmC_DatoAnga> window = new pay::frmC_DatoAnga();
    window->SetIDMeniu(corvalt::Value(int32_t(0)), QStringLiteral("idDatoAnga"), QString(), 6, 6);
    ASSERT_TRUE(window->Init());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    window->ChooseCode(1);
    const auto key = [&window](Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    };
    const auto edit = [&window](const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name)); };
    key(Qt::Key_F8);
    ASSERT_EQ(window->State(), 1);
    edit("DBtx_Marca")->setText(QStringLiteral("1"));
    window->CheckMarca();
    edit("DBtx_CodBene")->setText(QStringLiteral("1"));
    window->GetDenBene();
    window->findChild<QComboBox*>(QStringLiteral("DBcb_TipRet"))->setCurrentIndex(0);
    window->findChild<QComboBox*>(QStringLiteral("DBcb_ModCalc"))->setCurrentIndex(0);
    edit("DBtx_Dato(2)")->setText(QStringLiteral("250"));

    QProcess child;
    QByteArray out;
    bool started = false;
    shell::SetDoorPassedHook([&] {
        if (started) return;
        started = true;
        startHolder(child, QStringLiteral("calendar"));
        untilTheClosingWaits(child, out);
    });
    key(Qt::Key_F9);
    shell::SetDoorPassedHook({});
    EXPECT_TRUE(started);
    EXPECT_EQ(window->State(), 0) << texts();
    delete window.data();
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    const QString debt = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1 AND Marca=1 AND Cod_Dato=1 AND "
                                        "Rata_Plan=250");
    EXPECT_EQ(count(QStringLiteral("pArhDatorii") + debt.arg(5)), 1);
    EXPECT_EQ(count(QStringLiteral("pDatorii") + debt.arg(6)), 1);
    EXPECT_EQ(count(QStringLiteral("pDatorii") + debt.arg(5)), 0);
    session.host.reset();
}

// The child: May's closing with its calendar window up; the parent ends the child's
// server session meanwhile, then the child presses the keys of kCutKeysVar in the
// window, as the clerk would. It prints whether the window closed, and what the
// closing came to.
TEST(MonthDoorChild, ClosesWithItsSessionCutInTheCalendar) {
    const QString database = qEnvironmentVariable(kCutDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by MonthDoorTest only";
    HostRecorder host;
    host.install();
    host.answer = 6;
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(database);
    corvalt::schema::PrepareDatabase(*DBConn);
    RefreshCatalogue();
    MonthSettings();
    // What escapes a window's action is told in a box of its own: printed here.
    shell::wfApplication::SetReport([](const corvalt::Error& e, const QString& context) {
        std::printf("ESCAPED %s %s\n", qPrintable(context), qPrintable(e.description()));
    });
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmC_InitLuna")] = [&](QWidget* w) {
        HoldUntilTold(kHolding);
        const QPointer<QWidget> window(w);
        for (const auto& [key, mods] : cutKeys(qEnvironmentVariable(kCutKeysVar)))
            if (window && window->isVisible()) Press(w, key, mods);
        std::printf("CALENDAR %s\n", window && window->isVisible() ? "open" : "closed");
        std::fflush(stdout);
        if (window && window->isVisible()) delete window.data();
    };
    const bool closed = modArhivare::ArhivareLuna();
    std::printf("RESULT %s\n", closed ? "closed" : "failed");
    for (const auto& b : host.boxes) std::printf("BOX %s\n", qPrintable(b.text));
    std::fflush(stdout);
}

// The server ends the closing's session while its calendar window waits, and the clerk
// edits a day, or begins to and gives up, or confirms at once. The session's end is told
// once, by the window at the clerk's first key, and the window closes (rather than
// staying up in editing, F9 unable to end it; or telling each of its statements' failure
// and then "Numar de zile lucratoare incorect", the days counted 0, the closing going on
// with 20); nothing of the closing is committed: May is the working month, its unit row
// not archived, employee 1's salary as it was.
TEST_F(MonthDoorTest, AClosingWhoseSessionEndsInItsCalendarClosesTheWindow) {
    if (!onServer()) GTEST_SKIP() << "a server session";
    for (const char* keys : {"edit", "renounce", "confirm", "exit", "next"}) {
        SCOPED_TRACE(keys);
        QProcess child;
        QByteArray out;
        StartOtherProgram(child, QStringLiteral("MonthDoorChild.ClosesWithItsSessionCutInTheCalendar"),
                          kCutDatabaseVar, DBConn->ConnectionString(), {{kCutKeysVar, QLatin1String(keys)}});
        ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
        exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                            "current_database() AND pid <> pg_backend_pid()"));
        const QString rest = finish(child, out);
        EXPECT_TRUE(rest.contains(QStringLiteral("CALENDAR closed"))) << rest.toStdString();
        EXPECT_TRUE(rest.contains(QStringLiteral("RESULT failed"))) << rest.toStdString();
        // The failure told once, by the window (the closing adds no box of its own, nor
        // do the window's statements).
        EXPECT_EQ(rest.count(QStringLiteral("ESCAPED frmC_InitLuna::")), 1) << rest.toStdString();
        for (const char* box : {"BOX Eroare", "BOX Numar de zile lucratoare incorect", "BOX Nu pot obtine"})
            EXPECT_FALSE(rest.contains(QLatin1String(box))) << box << "\n" << rest.toStdString();
        EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 0);
        EXPECT_EQ(
            count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5 AND Curent>0")),
            1);
        EXPECT_EQ(salary(QStringLiteral("pCorvalt"), 5), 3700);
    }
}

}  // namespace

}  // namespace corvalt::month
