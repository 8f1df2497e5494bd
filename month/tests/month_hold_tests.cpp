// One holder of a unit's month at a time, with two programs on one database: this
// program again as a child holds the month (a payroll run paused between two groups or
// before a group's commit, a closing paused in its transaction or in its calendar
// window, a work place's import paused before its commit), and the parent, meanwhile,
// closes the month, opens it again, runs its payroll or imports a work place's month.
// The second is refused with the message that names the holder and changes nothing;
// once the child goes on, it ends as it would have alone, and the month's archive is
// of the run whole.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include "month/modImpEx.h"
#include "month/tests/close_support.h"
#include "schema/testing/OtherProgram.h"
#include "payrun/MonthHold.h"
#include "data/provider/Engine.h"
#include "payrun/PayRun.h"
#include "schema/Schema.h"
#include "shell/Globals.h"
#include "staff/RunCheckpoint.h"
#include "staff/SavedRows.h"

namespace corvalt::month {

using namespace monthtest;
using namespace schema::fixture;

namespace {

const char* const kModeVar = "CORVALT_TEST_HOLD_MODE";
const char* const kDatabaseVar = "CORVALT_TEST_HOLD_DATABASE";
const char* const kHolding = "HOLDING";

// One employee a group, and time standing still: a group ends when it is full.
void runSettings() {
    payrun::PayRun::SetGroupEmployees(1);
    payrun::PayRun::SetRepaintClock([] { return int64_t(1'000'000); });
}

// "close" closes the month pausing in its transaction once the unit's row is archived;
// "calendar" pauses in the next month's calendar window; "run:<point>" runs the payroll
// pausing at the first passage of the run's point; "import:<file>" imports work place
// 1's month from the file, pausing before its commit. Each prints what came of it.
TEST(MonthHoldChild, HoldsTheMonthUntilTold) {
    const QString mode = qEnvironmentVariable(kModeVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by MonthHoldTest only";
    HostRecorder host;
    host.install();
    host.answer = 6;
    // What the status line says, printed as it is said (a wait tells whom it waits for).
    Host().onStatusText = [](const QString& text) {
        if (text.isEmpty()) return;
        std::printf("STATUS %s\n", qPrintable(text));
        std::fflush(stdout);
    };
    BoxRecorder boxes;
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    corvalt::schema::PrepareDatabase(*DBConn);
    RefreshCatalogue();
    MonthSettings();
    // "final" closes the month pausing in its last box, the clerk's OK still to come.
    if (mode == QLatin1String("final")) {
        Host().onMessageBox = [box = Host().onMessageBox](const QString& text, const QString& title, int flags) {
            const int answer = box(text, title, flags);
            if (text.startsWith(QLatin1String("S-a incheiat initializarea lunii."))) HoldUntilTold(kHolding);
            return answer;
        };
    }
    if (mode.startsWith(QLatin1String("run:"))) {
        // One point, or several separated by commas: a pause at the first passage of each.
        QStringList points = mode.mid(4).split(QLatin1Char(','));
        int paused = 0;
        runSettings();
        staff::SetRunCheckpoint([&](const char* at) {
            if (!points.removeOne(QLatin1String(at))) return;
            ++paused;
            HoldUntilTold(kHolding);
        });
        payrun::PayRun run;
        run.PreSteps();
        const payrun::RunEnd end = run.Run();
        staff::SetRunCheckpoint({});
        std::printf("RESULT %s paused %d stored %d\n", end == payrun::RunEnd::Finished ? "finished" : "other",
                    paused, run.timing().stored);
        for (const payrun::RunFailure& f : run.Failures())
            std::printf("FAILURE %d %s %s\n", f.marca, qPrintable(f.step), qPrintable(f.text));
    } else if (mode.startsWith(QLatin1String("export:"))) {
        modArhivare::SetCheckpoint([](const QString& at) {
            if (at == QLatin1String("export:pCorvalt")) HoldUntilTold(kHolding);
        });
        const int32_t written = modImpEx::WriteScript(mode.mid(7), 1);
        modArhivare::SetCheckpoint({});
        std::printf("RESULT %s\n", written == modImpEx::kExportWritten ? "written" : "refused");
    } else if (mode.startsWith(QLatin1String("import:"))) {
        modArhivare::SetCheckpoint([](const QString& at) {
            if (at == QLatin1String("import:commit")) HoldUntilTold(kHolding);
        });
        const bool imported = modImpEx::ReadScript(mode.mid(7), 1);
        modArhivare::SetCheckpoint({});
        std::printf("RESULT %s\n", imported ? "imported" : "refused");
    } else {
        modArhivare::SetCheckpoint([mode](const QString& at) {
            if (mode == QLatin1String("close") && at == QLatin1String("copied:CFGCorvalt")) HoldUntilTold(kHolding);
        });
        ModalDriver driver;
        driver.handlers[QStringLiteral("frmC_InitLuna")] = [mode](QWidget* w) {
            if (mode == QLatin1String("calendar")) HoldUntilTold(kHolding);
            Press(w, Qt::Key_F9);
        };
        const bool closed = modArhivare::ArhivareLuna();
        modArhivare::SetCheckpoint({});
        std::printf("RESULT %s\n", closed ? "closed" : "refused");
    }
    for (const auto& b : host.boxes) std::printf("BOX %s\n", qPrintable(b.text));
    for (const auto& b : boxes.boxes) std::printf("BOX %s | %s\n", qPrintable(b.text), qPrintable(b.detail));
    std::fflush(stdout);
}

const char* const kClerkVar = "CORVALT_TEST_HOLD_CLERK";

// Another clerk's save of Popescu's month, as the salary window saves it on F9: his
// pay row and his extension row as the window read them, then the save's transaction
// through the month's door with both rows watched, his salary and his leave base
// written (4420 to 3700), committed. "STORED" once committed; "REFUSED <box>" when the
// door refuses it; "WAITING" when the database keeps it waiting.
TEST(MonthHoldChild, SavesAsAnotherClerk) {
    if (qEnvironmentVariableIsEmpty(kClerkVar)) GTEST_SKIP() << "run by MonthHoldTest only";
    HostRecorder host;
    host.install();
    stravon::engine::setLongWaitNotice([](int waitedMs) {
        if (waitedMs == 0) return;
        std::printf("WAITING\n");
        std::fflush(stdout);
    });
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    RefreshCatalogue();
    MonthSettings();
    std::vector<staff::WatchedRow> rows = {staff::MonthRow(QStringLiteral("Corvalt"), 1),
                                           staff::MonthRow(QStringLiteral("Extensii"), 1)};
    staff::ReadWatched(rows);
    const staff::SaveStart start = staff::BeginWatchedSave(rows, [] { return true; });
    if (start == staff::SaveStart::Declined) {
        for (const auto& b : host.boxes) std::printf("REFUSED %s\n", qPrintable(b.text));
        std::fflush(stdout);
        return;
    }
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=3700") + staff::MonthRowWhere(1));
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET BzConc=3700") + staff::MonthRowWhere(1));
    staff::EndWatchedSave(rows, start);
    staff::CommitWatchedSave(rows);
    std::printf("STORED\n");
    std::fflush(stdout);
}

// This program again as a child holding the month in `mode`.
void startChild(QProcess& child, const QString& mode) {
    StartOtherProgram(child, QStringLiteral("MonthHoldChild.HoldsTheMonthUntilTold"), kDatabaseVar,
                      DBConn->ConnectionString(), {{kModeVar, mode}});
}

// The child's rest, once told to go on.
QString finish(QProcess& child, QByteArray& out) {
    TellToGoOn(child);
    EXPECT_TRUE(child.waitForFinished(kOtherProgramWaitMs));
    out += child.readAll();
    return QString::fromUtf8(out);
}

// The month's pay rows as the run leaves them, the columns it computes; of the
// employees the closing archives (the inactive one goes with the departed).
const QString kResults = QStringLiteral("Marca, Brut, VenitNet, RestPlata");

QStringList payRows(const QString& table) {
    QStringList rows;
    for (auto rs = DBConn->Execute(QStringLiteral("SELECT ") + kResults + QStringLiteral(" FROM ") + table +
                                   QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca<>") +
                                   QString::number(kInactive) + QStringLiteral(" ORDER BY Marca"));
         rs && !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->Fields()->Count(); ++i) cells << rs->Fields()->Item(i)->Value().toInvariantString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// What the parent does while the child holds the month.
enum class Second { Run, Close, Open, Import, Export };

class MonthHoldTest : public CloseTest {
protected:
    void SetUp() override {
        CloseTest::SetUp();
        closing();
        MonthSettings();
        runSettings();
    }
    void TearDown() override {
        payrun::PayRun::SetGroupEmployees(0);
        payrun::PayRun::SetRepaintClock(nullptr);
        CloseTest::TearDown();
    }
    // The message the second one is refused with: the unit, the month, the work that
    // holds it, this machine's workstation and the fixture's account, since when.
    static QString refusalOf(const QString& work) {
        return QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: ") + work + QStringLiteral(", statia ") +
               QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
               QString(corvalt::fixture::kUser) + QStringLiteral(", din ");
    }
    // The parent's payroll run: refused, with the message.
    void runRefused(const QString& work) {
        host.clear();
        payrun::PayRun run;
        run.PreSteps();
        EXPECT_EQ(run.Run(), payrun::RunEnd::Refused);
        EXPECT_EQ(boxesWith(refusalOf(work)), 1) << texts();
        EXPECT_EQ(run.timing().stored, 0);
    }
    // The parent's opening of May again ("Initializare luna", the reset): refused, with
    // the message, the month's rows as they were.
    void openRefused(const QString& work) {
        host.clear();
        const QStringList before = DumpDatabase();
        {
            ModalDriver driver;
            int16_t y = GCf_A_s, m = GCf_L_s;
            modResetLuna::ResetareLuna(y, m);
        }
        EXPECT_EQ(boxesWith(refusalOf(work)), 1) << texts();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
    }
    // Work place 1's month (employees 1 and 3) written to a file for an import, which
    // then holds the rows as they are now.
    QString exportScript() {
        scriptTables();
        BoxRecorder boxes;
        EXPECT_EQ(modImpEx::WriteScript(scripts.path(), 1), modImpEx::kExportWritten) << boxes.texts();
        return scripts.filePath(QStringLiteral("CORV202405LM00001.SQL"));
    }
    // The parent's import of work place 1's month: refused, with the message, nothing
    // of the month changed.
    void importRefused(const QString& work, const QString& script) {
        host.clear();
        BoxRecorder boxes;
        const QStringList before = DumpDatabase();
        EXPECT_FALSE(modImpEx::ReadScript(script, 1));
        int refused = 0;
        for (const BoxRecorder::Box& b : boxes.boxes) refused += b.text.startsWith(refusalOf(work)) ? 1 : 0;
        EXPECT_EQ(refused, 1) << boxes.texts();
        EXPECT_EQ(boxes.boxes.size(), size_t(1)) << boxes.texts();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
    }
    // The tables a work place's file holds, made before another program holds the month.
    static void scriptTables() {
        Ensure(ScriptTables());
        RefreshCatalogue();
    }
    // The parent's export of work place 1's month: refused, with the message, and no
    // file written.
    void exportRefused(const QString& work) {
        host.clear();
        QTemporaryDir folder;
        BoxRecorder boxes;
        EXPECT_EQ(modImpEx::WriteScript(folder.path(), 1), modImpEx::kExportFailed);
        ASSERT_EQ(boxes.boxes.size(), size_t(1)) << boxes.texts();
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(refusalOf(work))) << boxes.texts();
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
    QTemporaryDir scripts;
    // The parent's `second` while `work` holds the month: refused (`script`: the file
    // of an import).
    void refused(Second second, const QString& work, const QString& script = QString()) {
        switch (second) {
            case Second::Run: runRefused(work); break;
            case Second::Close: closeRefused(work); break;
            case Second::Open: openRefused(work); break;
            case Second::Import: importRefused(work, script); break;
            case Second::Export: exportRefused(work); break;
        }
    }
    // The parent's closing: refused, with the message, the month still May.
    void closeRefused(const QString& work) {
        host.clear();
        ModalDriver driver;
        EXPECT_FALSE(modArhivare::ArhivareLuna());
        EXPECT_EQ(boxesWith(refusalOf(work)), 1) << texts();
        EXPECT_EQ(GCf_L_s, 5);
        EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 0);
    }
};

// The run holds the month: between two groups, with a group's stores not yet
// committed, or in an employee's computation. The closing, a second run, an opening
// or an import of a work place's month is refused; the run then ends as alone, and a
// closing after it archives the month as the run left it.
struct HeldByRun {
    const char* point;
    Second second;
};

class HeldByRunTest : public MonthHoldTest, public ::testing::WithParamInterface<HeldByRun> {};

TEST_P(HeldByRunTest, TheSecondIsRefusedAndTheArchiveIsOfTheRunWhole) {
    const HeldByRun c = GetParam();
    // Results no computation gives: an archive that holds one of them holds a row as it
    // was before the run.
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=-1, VenitNet=-1, RestPlata=-1 WHERE Cod_Unit=1"));
    const QString script = c.second == Second::Import ? exportScript() : QString();
    if (c.second == Second::Export) scriptTables();
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("run:") + QLatin1String(c.point));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    refused(c.second, payrun::kWorkRun, script);
    const QString rest = finish(child, out);
    // The fixture's three employees of May, each stored (his rule warnings aside).
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT finished paused 1 stored 3"))) << rest.toStdString();
    // The month closed after the run: its archive is the run's results whole.
    const QStringList computed = payRows(QStringLiteral("pCorvalt"));
    ASSERT_EQ(computed.size(), 2);
    for (const QString& row : computed) EXPECT_FALSE(row.contains(QStringLiteral("-1"))) << row.toStdString();
    host.clear();
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    EXPECT_EQ(payRows(QStringLiteral("pArhCorvalt")), computed);
}

INSTANTIATE_TEST_SUITE_P(Points, HeldByRunTest,
                         ::testing::Values(HeldByRun{"group:committed", Second::Close},
                                           HeldByRun{"group:stored", Second::Close},
                                           HeldByRun{"group:committed", Second::Run},
                                           HeldByRun{"computed", Second::Run},
                                           HeldByRun{"group:committed", Second::Open},
                                           HeldByRun{"group:committed", Second::Import},
                                           HeldByRun{"group:stored", Second::Import},
                                           HeldByRun{"group:committed", Second::Export},
                                           HeldByRun{"computed", Second::Export}));

// The closing holds the month: in its transaction, or while its calendar window waits
// for the clerk. A run, a second closing, an opening or an import is refused; the
// closing then closes the month, its archive the month as it was before.
struct HeldByClosing {
    const char* mode;
    Second second;
};

class HeldByClosingTest : public MonthHoldTest, public ::testing::WithParamInterface<HeldByClosing> {};

TEST_P(HeldByClosingTest, TheSecondIsRefusedAndTheClosingArchivesTheMonthAsItWas) {
    const HeldByClosing c = GetParam();
    const QStringList before = payRows(QStringLiteral("pCorvalt"));
    const QString script = c.second == Second::Import ? exportScript() : QString();
    if (c.second == Second::Export) scriptTables();
    QProcess child;
    QByteArray out;
    startChild(child, QLatin1String(c.mode));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    refused(c.second, payrun::kWorkClose, script);
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
    EXPECT_EQ(payRows(QStringLiteral("pArhCorvalt")), before);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")), 1);
}

INSTANTIATE_TEST_SUITE_P(Points, HeldByClosingTest,
                         ::testing::Values(HeldByClosing{"close", Second::Run}, HeldByClosing{"calendar", Second::Run},
                                           HeldByClosing{"calendar", Second::Close},
                                           HeldByClosing{"close", Second::Open},
                                           HeldByClosing{"close", Second::Import},
                                           HeldByClosing{"calendar", Second::Import},
                                           HeldByClosing{"close", Second::Export}));

// A work place's import holds the month, its rows replaced and not yet committed. A
// run, a closing or an opening of the month is refused; the import then commits, and
// the month's rows of the work place are the file's.
class HeldByImportTest : public MonthHoldTest, public ::testing::WithParamInterface<Second> {};

TEST_P(HeldByImportTest, TheSecondIsRefusedAndTheImportCommitsTheFilesRows) {
    const QString script = exportScript();
    const QStringList exported = payRows(QStringLiteral("pCorvalt"));
    // Figures the file does not hold: the import puts back the exported ones.
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=-1, VenitNet=-1, RestPlata=-1 WHERE Cod_Unit=1"));
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("import:") + script);
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    refused(GetParam(), payrun::kWorkImport, script);
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT imported"))) << rest.toStdString();
    EXPECT_TRUE(rest.contains(QStringLiteral("BOX Import finalizat ..."))) << rest.toStdString();
    EXPECT_EQ(payRows(QStringLiteral("pCorvalt")), exported);
}

INSTANTIATE_TEST_SUITE_P(Seconds, HeldByImportTest,
                         ::testing::Values(Second::Run, Second::Close, Second::Open, Second::Import));

// A work place's export holds the month while it reads it, paused after its pay rows:
// a run or a closing of the month is refused; the export then writes its file.
class HeldByExportTest : public MonthHoldTest, public ::testing::WithParamInterface<Second> {};

TEST_P(HeldByExportTest, TheSecondIsRefusedAndTheExportWritesItsFile) {
    scriptTables();
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("export:") + scripts.path());
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    refused(GetParam(), payrun::kWorkExport);
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT written"))) << rest.toStdString();
    EXPECT_TRUE(QFile::exists(scripts.filePath(QStringLiteral("CORV202405LM00001.SQL"))));
}

INSTANTIATE_TEST_SUITE_P(Seconds, HeldByExportTest, ::testing::Values(Second::Run, Second::Close));

// Another clerk saves Popescu's salary (4420 to 3700) and his leave base (4420 to 3700)
// as the salary window saves them (through the month's door, his rows watched) while
// the export holds the month and has read the pay rows, not yet the extension rows. The
// door lets the save in: the export reads one snapshot, so its file is of one moment,
// both figures as before the save (4420), and the save is stored all the same (3700).
// On both engines the save commits at once, while the export waits at its pause
// ("STORED", never "WAITING"). A door shut by the export refuses the save: the clerk's
// box, printed as "REFUSED Luna 05.2024 a unitatii 1 este ocupata: Export, ...", shows
// in the failure of the first assertion on what the clerk's program printed.
TEST_F(MonthHoldTest, AnExportReadsTheMonthAsOfOneMoment) {
    exec(QStringLiteral("UPDATE pCorvalt SET Salar=4420 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET BzConc=4420 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    scriptTables();
    QProcess clerk;
    QByteArray out, atThePause;
    modArhivare::SetCheckpoint([&](const QString& at) {
        if (at != QLatin1String("export:pCorvalt")) return;
        StartOtherProgram(clerk, QStringLiteral("MonthHoldChild.SavesAsAnotherClerk"), kDatabaseVar,
                          DBConn->ConnectionString(), {{kClerkVar, QStringLiteral("1")}});
        const QDeadlineTimer bound(kOtherProgramWaitMs);
        while (!out.contains("STORED") && !out.contains("WAITING") && !out.contains("REFUSED") &&
               clerk.state() != QProcess::NotRunning &&
               !bound.hasExpired()) {
            clerk.waitForReadyRead(100);
            out += clerk.readAll();
        }
        atThePause = out;
    });
    BoxRecorder boxes;
    const int32_t written = modImpEx::WriteScript(scripts.path(), 1);
    modArhivare::SetCheckpoint({});
    EXPECT_EQ(written, modImpEx::kExportWritten) << boxes.texts();
    ASSERT_TRUE(clerk.waitForFinished(kOtherProgramWaitMs) || clerk.state() == QProcess::NotRunning);
    out += clerk.readAll();
    ASSERT_TRUE(out.contains("STORED") && !out.contains("REFUSED")) << out.toStdString();
    EXPECT_TRUE(atThePause.contains("STORED") && !atThePause.contains("WAITING")) << atThePause.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Salar FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"))
                  .toDouble(),
              3700);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BzConc FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Marca=1"))
                  .toDouble(),
              3700);
    QFile file(scripts.filePath(QStringLiteral("CORV202405LM00001.SQL")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QStringList popescu;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral("Marca=1")) &&
            (line.contains(QStringLiteral(" Salar=")) || line.contains(QStringLiteral(",Salar=")) ||
             line.contains(QStringLiteral("BzConc="))))
            popescu << line;
    ASSERT_EQ(popescu.size(), 2) << text.toStdString();
    for (const QString& line : popescu) {
        EXPECT_TRUE(line.contains(QStringLiteral("Salar=4420")) || line.contains(QStringLiteral("BzConc=4420")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("=3700"))) << line.toStdString();
    }
}

// An import of a month closed meanwhile by another program (this one still shows May)
// is refused with the message that says so, and changes nothing.
TEST_F(MonthHoldTest, AnImportOfAMonthClosedElsewhereIsRefused) {
    const QString script = exportScript();
    host.clear();
    {
        ModalDriver driver;
        ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    }
    GCf_A_s = 2024;
    GCf_L_s = 5;
    BoxRecorder boxes;
    const QStringList before = DumpDatabase();
    EXPECT_FALSE(modImpEx::ReadScript(script, 1));
    ASSERT_EQ(boxes.boxes.size(), size_t(1)) << boxes.texts();
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost "
                                                  "inchisa intre timp."));
    const QStringList after = DumpDatabase();
    EXPECT_EQ(before, after) << FirstDifference(before, after);
}

// The holder a refusal names, when the month's last holder, a closing, was killed (or,
// on the server, its session ended) in its transaction, and a run took the month at
// once: while the run has taken the month but not yet named itself, a refusal names no
// holder ("o alta lucrare"), never the closing gone; once it has, the run. The run's
// end clears the month's row: no holder is named once none holds it.
struct GoneHolder {
    const char* name;
    bool cut;  // the closing's server session ended, its program still there
};

class GoneHolderTest : public MonthHoldTest, public ::testing::WithParamInterface<GoneHolder> {
protected:
    static int others() {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname=current_database() AND "
                                     "pid<>pg_backend_pid()"))
            .toInt32();
    }
    static QString holderRow() {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT Lucrare FROM BlocareLuna WHERE Cod_Unit=1 AND "
                                                       "Anul=2024 AND Luna=5"));
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toText().trimmed() : QString();
    }
};

TEST_P(GoneHolderTest, ARefusalNamesOnlyALiveHolder) {
    const GoneHolder c = GetParam();
    if (c.cut && !stravon::testing::onPostgres()) GTEST_SKIP() << "a session of the server";
    QProcess closing;
    QByteArray closingOut;
    startChild(closing, QStringLiteral("close"));
    ASSERT_TRUE(WaitForLine(closing, closingOut, kHolding)) << closingOut.toStdString();
    if (c.cut) {
        exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname=current_database() "
                            "AND pid<>pg_backend_pid()"));
    } else {
        closing.kill();
        ASSERT_TRUE(closing.waitForFinished(kOtherProgramWaitMs));
    }
    // The server lets go of the closing's session (and its lock) once it sees it gone.
    if (stravon::testing::onPostgres()) {
        const QDeadlineTimer gone(kOtherProgramWaitMs);
        while (others() > 0 && !gone.hasExpired()) QThread::msleep(5);
        ASSERT_EQ(others(), 0);
    }
    ASSERT_EQ(holderRow(), payrun::kWorkClose);

    QProcess run;
    QByteArray out;
    startChild(run, QStringLiteral("run:hold:taken,group:committed"));
    ASSERT_TRUE(WaitForLine(run, out, kHolding)) << out.toStdString();
    // The run holds the month and has not named itself yet.
    host.clear();
    {
        payrun::PayRun second;
        second.PreSteps();
        EXPECT_EQ(second.Run(), payrun::RunEnd::Refused);
    }
    EXPECT_EQ(boxesWith(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: o alta lucrare.\r\nReluati "
                                       "operatia dupa ce aceasta se incheie.")),
              1)
        << texts();
    EXPECT_EQ(boxesWith(payrun::kWorkClose), 0) << texts();
    // Named, between two groups: told to go on to its next pause, its input kept open.
    out.clear();
    run.write("go\n");
    run.waitForBytesWritten(kOtherProgramWaitMs);
    ASSERT_TRUE(WaitForLine(run, out, kHolding)) << out.toStdString();
    runRefused(payrun::kWorkRun);
    const QString rest = finish(run, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT finished paused 2 stored 3"))) << rest.toStdString();
    EXPECT_EQ(holderRow(), QString());
    if (closing.state() != QProcess::NotRunning) {
        closing.kill();
        closing.waitForFinished(kOtherProgramWaitMs);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, GoneHolderTest,
                         ::testing::Values(GoneHolder{"killed", false}, GoneHolder{"cut", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of a month closed meanwhile by another program (this one still shows May; the
// unit row of May archived) is refused with the message that says so.
TEST_F(MonthHoldTest, ARunOfAMonthClosedElsewhereIsRefused) {
    host.clear();
    {
        ModalDriver driver;
        ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    }
    GCf_A_s = 2024;
    GCf_L_s = 5;
    host.clear();
    payrun::PayRun run;
    EXPECT_EQ(run.Run(), payrun::RunEnd::Refused);
    EXPECT_EQ(boxesWith(QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa "
                                       "intre timp.")),
              1)
        << texts();
}

// The closing's last box waits for the clerk's OK: the closing's work is over by then,
// committed, and the month let go. From the other program meanwhile, a run of May (this
// program still shows it) is told the month was closed, not that it is held, and a run
// of June, the working month now, gets in and ends.
TEST_F(MonthHoldTest, TheClosingsLastBoxHoldsNothing) {
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("final"));
    ASSERT_TRUE(WaitForLine(child, out, kHolding)) << out.toStdString();
    // The closing is committed: June is the unit's working month, May's row archived.
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")), 1);
    EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 1);
    host.clear();
    {
        payrun::PayRun run;
        run.PreSteps();
        EXPECT_EQ(run.Run(), payrun::RunEnd::Refused);
        EXPECT_EQ(boxesWith(payrun::MonthHold::MonthMoved(2024, 5)), 1) << texts();
        EXPECT_EQ(boxesWith(QStringLiteral("este ocupata")), 0) << texts();
    }
    GCf_A_s = 2024;
    GCf_L_s = 6;
    host.clear();
    payrun::PayRun run;
    run.PreSteps();
    EXPECT_EQ(run.Run(), payrun::RunEnd::Finished) << texts();
    EXPECT_EQ(boxesWith(QStringLiteral("este ocupata")), 0) << texts();
    // June's employees are May's three, none of whom left, each carried by the closing
    // and stored by the run.
    EXPECT_EQ(run.timing().stored, 3);
    const QString rest = finish(child, out);
    EXPECT_TRUE(rest.contains(QStringLiteral("RESULT closed"))) << rest.toStdString();
}

}  // namespace

}  // namespace corvalt::month
