// The SQL trace: records queued in order and complete in the file once the
// operation ends, stops early or fails; nothing composed while no trace file is
// set; the file written in the installation's code page with "?" for what it
// lacks and one warning. Records composed later, on the writer's thread, keep
// their place, their time and their text as it was when they were queued.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <stdexcept>
#include <thread>

#include "data/DBStatement.h"
#include "platform/host/HostSettings.h"
#include "platform/value/CodePage.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

namespace {

// The records of the file: the text of each, after checking its time stamp.
QStringList records(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = corvalt::CodePage::decode(f.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression stamp(
        QStringLiteral("^/\\*\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2} \\*/$"));
    QStringList texts;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        EXPECT_TRUE(stamp.match(lines[i]).hasMatch()) << lines[i].toStdString();
        texts << lines[i + 1];
    }
    return texts;
}

// Every test leaves the writer in its ordinary mode.
struct SynchronousOff {
    ~SynchronousOff() { modApp::SetSynchronousExecLog(false); }
};

class TraceTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        oldTrace = TraceFile;
    }
    void TearDown() override {
        modApp::FlushExecLog();
        TraceFile = oldTrace;
        HostTest::TearDown();
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    static QStringList numbered(int n) {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("UPDATE pCorvalt SET Brut=%1 WHERE Marca=%2").arg(i * 10).arg(i);
        return lines;
    }

    QTemporaryDir dir;
    QString oldTrace;
};

// An operation that writes its records and then ends as `how` says: normally,
// by an early return (a stop) or by an exception (a failure).
enum class End { Normally, Stop, Failure };

void operation(const QStringList& lines, End how) {
    const modApp::ExecLogScope flushTrace;
    for (int i = 0; i < lines.size(); ++i) {
        modApp::WriteExecLog(lines[i]);
        if (i == lines.size() - 1) {
            if (how == End::Stop) return;
            if (how == End::Failure)
                throw corvalt::Error(3021, QStringLiteral("test"), QStringLiteral("No current record"));
        }
    }
}

TEST_F(TraceTest, RecordsArriveInOrderAndCompleteWhenTheOperationEnds) {
    for (End how : {End::Normally, End::Stop, End::Failure}) {
        SCOPED_TRACE(int(how));
        TraceFile = path("exec_corv.log");
        QFile::remove(TraceFile);
        const QStringList lines = numbered(2000);
        try {
            operation(lines, how);
        } catch (const corvalt::Error&) {
            EXPECT_EQ(how, End::Failure);
        }
        // Read at once, with no flush of the test's own: the scope has flushed.
        EXPECT_EQ(records(TraceFile), lines);
    }
}

// With nothing queued the writer sleeps until a record comes: one given then reaches
// the file with no flush and no end of an operation, and so does one given after the
// writer has gone to sleep again (a wake it missed would leave it out for good).
TEST_F(TraceTest, ARecordGivenToAnIdleWriterReachesTheFileUnflushed) {
    TraceFile = path("exec_corv.log");
    modApp::FlushExecLog();  // the writer started, nothing queued
    // Waits for the file to hold `expected`, for a long while at most (a writer that
    // never wakes), never flushing.
    auto reaches = [this](const QStringList& expected) {
        const QByteArray last = expected.back().toLatin1() + '\n';
        auto written = [this] {
            QFile f(TraceFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const qint64 until = QDateTime::currentMSecsSinceEpoch() + 20000;
        while (!written().endsWith(last) && QDateTime::currentMSecsSinceEpoch() < until) std::this_thread::yield();
        return records(TraceFile) == expected;
    };
    modApp::WriteExecLog(QStringLiteral("first"));
    EXPECT_TRUE(reaches({"first"}));
    modApp::WriteExecLog(QStringLiteral("second"));
    EXPECT_TRUE(reaches({"first", "second"}));
}

TEST_F(TraceTest, RecordsFollowTheTraceFileOfTheirMoment) {
    TraceFile = path("first.log");
    modApp::WriteExecLog(QStringLiteral("one"));
    TraceFile = path("second.log");
    modApp::WriteExecLog(QStringLiteral("two"));
    TraceFile = path("first.log");
    modApp::WriteExecLog(QStringLiteral("three"));
    modApp::FlushExecLog();
    EXPECT_EQ(records(path("first.log")), QStringList({"one", "three"}));
    EXPECT_EQ(records(path("second.log")), QStringList({"two"}));
}

// The trace is bounded: 5 MiB a file and three older files. Records of 100 KiB (a
// statement naming a few hundred employees): 51 of them fill a file (51 x ~100 KiB
// = 5.0 MiB, the 52nd would pass 5 MiB = 5,242,880 bytes), so 300 records make the
// files .3 (the oldest kept), .2, .1 and the current one, and the first 300 - 4 x 51
// = 96 records or so went with the files dropped. Whatever the exact cut, each file
// holds whole records within the bound, the files together hold the newest records
// in their order, and none older than .3 is kept. A Log folder and a file an earlier
// version left open to others are its user's only again.
TEST_F(TraceTest, TheFileIsBoundedRotatedAndItsUsersOnly) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Log")));
    TraceFile = path("Log/exec_corv.log");
    {
        QFile old(TraceFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("/*2026-1-1 0:0:0 */\nSELECT 0\n");
    }
    const auto world = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(TraceFile, world));
    ASSERT_TRUE(QFile::setPermissions(path("Log"), world | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther));
    const int total = 300;
    const QString filler(100 * 1024, QLatin1Char('x'));
    for (int i = 1; i <= total; ++i) modApp::WriteExecLog(QStringLiteral("SELECT %1 -- ").arg(i) + filler);
    modApp::FlushExecLog();

    EXPECT_FALSE(QFile::exists(TraceFile + QStringLiteral(".4")));
    QList<int> kept;
    for (const QString& file : {TraceFile + QStringLiteral(".3"), TraceFile + QStringLiteral(".2"),
                                TraceFile + QStringLiteral(".1"), TraceFile}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_LE(QFileInfo(file).size(), modApp::kTraceFileLimit);
        EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QStringList texts = records(file);
        if (file != TraceFile) {
            EXPECT_GE(texts.size(), 50) << "a full file";
        }
        for (const QString& t : texts) kept << t.section(QLatin1Char(' '), 1, 1).toInt();
    }
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.back(), total) << "the newest record is in the current file";
    for (int i = 1; i < kept.size(); ++i) ASSERT_EQ(kept[i], kept[i - 1] + 1) << "in order, none missing";
    EXPECT_GT(kept.front(), 1) << "the oldest went with the file dropped";
    EXPECT_FALSE(corvalt::host::OpenToOthers(path("Log")));
}

TEST_F(TraceTest, NothingIsComposedWithoutATraceFile) {
    int composed = 0;
    auto composer = [&composed] {
        ++composed;
        return QStringLiteral("t_SumRot = 1");
    };
    TraceFile.clear();
    modApp::WriteExecLog(composer);
    EXPECT_EQ(composed, 0);
    // The host's trace hook asks the same question before composing.
    Host().onTraceOn = [] { return modApp::IsTraceOn(); };
    Host().execLog(composer);
    EXPECT_EQ(composed, 0);
    modGenerals::Rot(corvalt::Value(12.5), 0, corvalt::Value(int16_t(1)));
    modGenerals::Rot(modGenerals::Dec::integer(5), 0, modGenerals::Dec::integer(2));
    EXPECT_TRUE(host.exec.isEmpty());

    TraceFile = path("exec_corv.log");
    modApp::WriteExecLog(composer);
    Host().execLog(composer);
    EXPECT_EQ(composed, 2);
    modGenerals::Rot(corvalt::Value(12.5), 0, corvalt::Value(int16_t(1)));
    EXPECT_EQ(host.exec, QStringList({"t_SumRot = 1", "t_SumRot = 1"}));
}

TEST_F(TraceTest, WrittenInTheCodePageWithAMarkForWhatItLacksAndOneWarning) {
    // Composed at once and composed by the writer: the same bytes, one warning per file.
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        host.logs.clear();
        TraceFile = path(later ? "later.log" : "now.log");
        for (const QString& text : {QStringLiteral("UPDATE pPerson SET Nume='Țăran ✓' WHERE Marca=1"),
                                    QStringLiteral("UPDATE pPerson SET Nume='Núñez ✓' WHERE Marca=2")}) {
            if (later)
                modApp::WriteExecLogLater([text] { return text; });
            else
                modApp::WriteExecLog(text);
        }
        modApp::FlushExecLog();
        QFile f(TraceFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.contains(corvalt::CodePage::encode(QStringLiteral("Nume='Ţăran ?'"))));
        EXPECT_TRUE(bytes.contains(corvalt::CodePage::encode(QStringLiteral("Nume='Nú?ez ?'"))));
        int warnings = 0;
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogWarn && l.message.contains(TraceFile)) ++warnings;
        EXPECT_EQ(warnings, 1);
    }
}

// ---- records composed later ----

TEST_F(TraceTest, LaterRecordsKeepTheirPlaceAmongImmediateOnes) {
    // Enough records for several rounds of the writer, a later one among every few
    // immediate ones, and runs bound for two files.
    TraceFile = path("exec_corv.log");
    QFile::remove(TraceFile);
    QFile::remove(path("other.log"));
    QStringList expected, other;
    for (int i = 0; i < 6000; ++i) {
        const QString text = QStringLiteral("UPDATE pCorvalt SET Brut=%1 WHERE Marca=%2").arg(i * 10).arg(i);
        const bool elsewhere = i % 500 >= 490;
        TraceFile = path(elsewhere ? "other.log" : "exec_corv.log");
        (elsewhere ? other : expected) << text;
        switch (i % 3) {
            case 0:
                modApp::WriteExecLog(text);
                break;
            case 1:
                modApp::WriteExecLogLater([text] { return text; });
                break;
            default:
                modApp::WriteExecLogLater([i] {
                    return QStringLiteral("UPDATE pCorvalt SET Brut=%1 WHERE Marca=%2").arg(i * 10).arg(i);
                });
        }
    }
    modApp::FlushExecLog();
    EXPECT_EQ(records(path("exec_corv.log")), expected);
    EXPECT_EQ(records(path("other.log")), other);
}

// A record's stamp is the local time of its call, to the second: made between two
// readings of the system's clock, it reads no earlier than the second before the
// first (the trace's clock may lag the system's by a tick of the kernel) and no later
// than the second of the last. A stamp of another clock (the time since boot, the
// milliseconds taken for seconds, UTC for local time) falls outside. Each way of
// giving a record: composed at once, composed later, held and written.
TEST_F(TraceTest, AStampIsTheSecondOfTheCall) {
    TraceFile = path("exec_corv.log");
    QFile::remove(TraceFile);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    modApp::WriteExecLog(QStringLiteral("now"));
    modApp::WriteExecLogLater([] { return QStringLiteral("later"); });
    {
        modApp::HeldExecLog held;
        {
            const modApp::ExecLogHold hold(held);
            modApp::WriteExecLog(QStringLiteral("held"));
        }
        held.write();
    }
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    modApp::FlushExecLog();
    QFile f(TraceFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    static const QRegularExpression stamp(
        QStringLiteral("^/\\*(\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2}) \\*/$"));
    for (int i = 0; i < 6; i += 2) {
        SCOPED_TRACE(lines[i + 1].toStdString());
        const QRegularExpressionMatch m = stamp.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        const QDateTime at(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                           QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
        EXPECT_GE(at.toSecsSinceEpoch(), before - 1);
        EXPECT_LE(at.toSecsSinceEpoch(), after);
    }
}

// Records held back (a computation that does not yet know whether it stands) go into
// the file in one taking of the writer's queue when written: each in the place of its
// write among the records outside the hold, composed at once or later, plain or in the
// code page; those dropped never; the last of them there once the trace is flushed.
// The held ones are 3 of each 4 records, the others written around them; the cases:
// a hold written whole, one whose last `dropped` are dropped first, and one written
// into a bound that rotates the file (each record then whole in one file).
TEST_F(TraceTest, HeldRecordsGoInThePlaceOfTheirWrite) {
    struct Case {
        const char* name;
        size_t dropped;  // of the last held
        qint64 limit;    // the file's bound; 0: none
    } cases[] = {
        {"whole", 0, 0},
        {"some dropped", 7, 0},
        {"rotated", 0, 64 * 1024},
    };
    struct Limit {
        ~Limit() { modApp::SetTraceFileLimit(modApp::kTraceFileLimit); }
    } limit;
    const QString outside = QStringLiteral("UPDATE pPerson SET Nume='Țăran' WHERE Marca=%1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceFile = path(c.name);
        modApp::SetTraceFileLimit(c.limit);
        QStringList expected;
        // 1,000 rounds: outside the hold one plain record, then a hold of three (at once,
        // later, and later in the code page: "Ț" is the code page's "Ţ"), written or,
        // for the last round's, partly dropped.
        for (int i = 0; i < 1000; ++i) {
            const QString plain = QStringLiteral("SELECT %1").arg(i);
            modApp::WriteExecLog(plain);
            expected << plain;
            modApp::HeldExecLog held;
            QStringList texts;
            {
                const modApp::ExecLogHold hold(held);
                texts << QStringLiteral("UPDATE pCorvalt SET Brut=%1 WHERE Marca=%2").arg(i * 10).arg(i)
                      << QStringLiteral("INSERT INTO pExtensii (Marca) VALUES (%1)").arg(i) << outside.arg(i);
                modApp::WriteExecLog(texts[0]);
                const QString later = texts[1];
                modApp::WriteExecLogLater([later] { return later; });
                const QString coded = texts[2];
                modApp::WriteExecLogLater([coded] { return coded; });
            }
            EXPECT_EQ(held.size(), 3u);
            if (i == 999 && c.dropped > 0) {
                held.drop(held.size() - std::min<size_t>(c.dropped, held.size()));
                texts = texts.mid(0, qsizetype(held.size()));
            }
            held.write();
            EXPECT_TRUE(held.empty());
            texts.replaceInStrings(QStringLiteral("Ț"), QStringLiteral("Ţ"));
            expected << texts;
        }
        modApp::FlushExecLog();
        QStringList written;
        for (const QString& f : modApp::TraceFiles(TraceFile)) written << records(f);
        if (c.limit > 0) {
            // Rotated: the oldest records went with the files dropped; the newest are
            // there in their order, the last one last.
            EXPECT_GT(modApp::TraceFiles(TraceFile).size(), 1);
            ASSERT_FALSE(written.isEmpty());
            EXPECT_EQ(written, expected.mid(expected.size() - written.size()));
        } else {
            EXPECT_EQ(written, expected);
        }
    }
}

TEST_F(TraceTest, ALaterRecordIsComposedOnlyWithATraceFile) {
    std::atomic<int> composed{0};
    const int64_t before = modApp::ExecLogComposed();
    TraceFile.clear();
    modApp::WriteExecLogLater([&composed] {
        ++composed;
        return QStringLiteral("x");
    });
    modApp::FlushExecLog();
    EXPECT_EQ(composed, 0);
    EXPECT_EQ(modApp::ExecLogComposed(), before);

    TraceFile = path("exec_corv.log");
    modApp::WriteExecLogLater([&composed] {
        ++composed;
        return QStringLiteral("x");
    });
    modApp::FlushExecLog();
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(modApp::ExecLogComposed(), before + 1);
    EXPECT_EQ(records(TraceFile), QStringList({"x"}));
}

// A text that cannot be composed leaves no record, and nothing of it in the records
// written beside it by the same round of the writer, plain or in the code page.
TEST_F(TraceTest, ALaterRecordThatCannotBeComposedIsLeftOut) {
    TraceFile = path("exec_corv.log");
    const QString marked = QStringLiteral("UPDATE pPerson SET Nume='Șerban' WHERE Marca=3");
    modApp::WriteExecLog(QStringLiteral("before"));
    modApp::WriteExecLogLater([]() -> QString {
        throw corvalt::Error(13, QStringLiteral("test"), QStringLiteral("Type mismatch"));
    });
    modApp::WriteExecLogLater([] { return QStringLiteral("composed"); });
    modApp::WriteExecLogLater([]() -> QString { throw std::runtime_error("no text"); });
    modApp::WriteExecLogLater([marked] { return marked; });
    modApp::WriteExecLog(QStringLiteral("after"));
    modApp::FlushExecLog();
    const QStringList written = records(TraceFile);
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[0], QStringLiteral("before"));
    EXPECT_EQ(written[1], QStringLiteral("composed"));
    // In the code page, the letter it has.
    EXPECT_TRUE(written[2].startsWith(QStringLiteral("UPDATE pPerson SET Nume='"))) << written[2].toStdString();
    EXPECT_TRUE(written[2].endsWith(QStringLiteral("' WHERE Marca=3"))) << written[2].toStdString();
    EXPECT_EQ(written[3], QStringLiteral("after"));
}

TEST_F(TraceTest, AFlushWaitsForTheRecordTheWriterIsComposing) {
    TraceFile = path("exec_corv.log");
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    modApp::WriteExecLog(QStringLiteral("before"));
    modApp::WriteExecLogLater([&entered, released] {
        entered.set_value();
        released.wait();
        return QStringLiteral("composed");
    });
    modApp::WriteExecLog(QStringLiteral("after"));
    std::atomic<bool> flushed{false};
    std::thread flusher([&flushed] {
        modApp::FlushExecLog();
        flushed = true;
    });
    // The writer holds the record: the flush cannot have returned.
    entered.get_future().wait();
    EXPECT_FALSE(flushed);
    release.set_value();
    flusher.join();
    EXPECT_TRUE(flushed);
    EXPECT_EQ(records(TraceFile), QStringList({"before", "composed", "after"}));
}

TEST_F(TraceTest, SynchronousModeWritesALaterRecordBeforeReturning) {
    const SynchronousOff off;
    modApp::SetSynchronousExecLog(true);
    TraceFile = path("exec_corv.log");
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        const QString text = QStringLiteral("line %1").arg(i);
        modApp::WriteExecLogLater([text] { return text; });
        expected << text;
        // Read with no flush of the test's own.
        EXPECT_EQ(records(TraceFile), expected);
    }
}

// Statements traced with their values as bound at the call, composed by the writer.
class StatementTraceTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        TraceFile = dir.filePath(QStringLiteral("exec_corv.log"));
    }
    void TearDown() override {
        modApp::FlushExecLog();
        TraceFile.clear();
        FixtureTest::TearDown();
    }
    QStringList traced() {
        modApp::FlushExecLog();
        return records(TraceFile);
    }
    QTemporaryDir dir;
};

TEST_F(StatementTraceTest, TheTextComposedLaterIsTheTextOfTheMoment) {
    using corvalt::Value;
    const QString update =
        QStringLiteral("UPDATE pExtensii SET TrProf=?,TrProfDin=?,Sch=? WHERE Marca=? AND Cod_Unit=?");
    struct Case {
        const char* what;
        QString sql;
        std::vector<Value> values;  // an Empty one stays unbound
    };
    const Case cases[] = {
        {"nulls",
         update,
         {Value::null(), Value::null(), Value::null(), Value(int32_t(7)), Value(int16_t(1))}},
        {"quotes and a marker in a text",
         update,
         {Value(QStringLiteral("it's 'quoted' ?")), Value(corvalt::Date::fromYmd(2024, 2, 29)), Value(true),
          Value(int32_t(-3)), Value(int16_t(0))}},
        {"numbers",
         QStringLiteral("UPDATE pCorvalt SET Brut=?,Norma=?,Salar=? WHERE Marca=? AND Cod_Unit=?"),
         {Value(corvalt::Currency::fromDouble(1234.5678)), Value(8.25), Value(double(1e-7)),
          Value(int32_t(2147483647)), Value(false)}},
        {"a date with a time, diacritics, an empty text",
         update,
         {Value(QStringLiteral("Ştefan Ţăran")), Value(corvalt::Date::fromYmdHms(2023, 12, 31, 23, 59, 58)),
          Value(QString()), Value(int32_t(1)), Value(int16_t(2))}},
        {"a value not bound",
         update,
         {Value(QStringLiteral("x")), Value(), Value(int16_t(1)), Value(int32_t(1)), Value(int16_t(1))}},
    };
    QStringList now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stravon::DBStatement st(DBConn, c.sql);
        for (size_t i = 0; i < c.values.size(); ++i)
            if (!c.values[i].isEmpty()) st.Bind(int(i), c.values[i]);
        now << st.Text();
        modApp::WriteExecLog(st);
        // The same text taken whole, from the values alone.
        if (std::none_of(c.values.begin(), c.values.end(), [](const Value& v) { return v.isEmpty(); })) {
            now << st.Text();
            modApp::WriteExecLogLater(st.TextLater(c.values));
        }
    }
    EXPECT_EQ(traced(), now);
}

TEST_F(StatementTraceTest, WhatChangesAfterTheCallLeavesTheRecordAsItWas) {
    using corvalt::Value;
    QString name = QStringLiteral("Pop");
    std::vector<Value> values{Value(name), Value::null(), Value(int16_t(1)), Value(int32_t(5)),
                              Value(int16_t(1))};
    auto st = std::make_shared<stravon::DBStatement>(
        DBConn,
        QStringLiteral("UPDATE pExtensii SET TrProf=?,TrProfDin=?,Sch=? WHERE Marca=? AND Cod_Unit=?"));
    st->BindAll(values);
    const QString first = st->Text();
    modApp::WriteExecLog(*st);
    const stravon::StatementText taken = st->TextLater(values);
    // The statement bound again, its bindings cleared, the text it was bound with
    // changed in place, and the statement gone.
    name.append(QStringLiteral("escu"));
    values[0] = Value(name);
    st->BindAll(values);
    const QString second = st->Text();
    modApp::WriteExecLog(*st);
    st->ClearBindings();
    modApp::WriteExecLog(*st);
    const QString cleared = st->Text();
    st.reset();
    modApp::WriteExecLogLater(taken);
    EXPECT_EQ(traced(), QStringList({first, second, cleared, first}));
    EXPECT_NE(first, second);
}

// A statement traced while a hold is on (a grouped run's employee) waits with the
// hold's other records and keeps the text of its moment: bound again, and gone,
// before the hold's records are written, it is still the text it was bound with,
// in its place between the plain records around it; dropped, it is never written.
TEST_F(StatementTraceTest, AStatementTracedUnderAHoldKeepsItsTextAndPlace) {
    using corvalt::Value;
    auto st = std::make_shared<stravon::DBStatement>(DBConn, QStringLiteral("UPDATE pCorvalt SET Brut=? WHERE Marca=?"));
    QStringList expected;
    modApp::HeldExecLog held;
    {
        const modApp::ExecLogHold hold(held);
        modApp::WriteExecLog(QStringLiteral("-- before"));
        st->BindAll({Value(100.0), Value(int32_t(7))});
        modApp::WriteExecLog(*st);
        modApp::WriteExecLogLater(st->TextLater({Value(200.5), Value(int32_t(8))}));
        modApp::WriteExecLog(QStringLiteral("-- after"));
        st->BindAll({Value(300.0), Value(int32_t(9))});
        modApp::WriteExecLog(*st);
    }
    st.reset();
    EXPECT_EQ(held.size(), 5u);
    // The last one dropped, as a computation done again drops what it traced.
    held.drop(4);
    held.write();
    expected << QStringLiteral("-- before") << QStringLiteral("UPDATE pCorvalt SET Brut=100 WHERE Marca=7")
             << QStringLiteral("UPDATE pCorvalt SET Brut=200.5 WHERE Marca=8") << QStringLiteral("-- after");
    EXPECT_EQ(traced(), expected);
}

TEST_F(StatementTraceTest, ValuesOfAnotherCountOrThatNoStatementCarriesAreRefused) {
    using corvalt::Value;
    stravon::DBStatement st(DBConn, QStringLiteral("UPDATE pCorvalt SET Brut=? WHERE Marca=?"));
    const struct {
        std::vector<Value> values;
        int number;
    } cases[] = {
        {{Value(1.0)}, 5},
        {{Value(1.0), Value(int32_t(1)), Value(int32_t(1))}, 5},
        {{Value(std::numeric_limits<double>::quiet_NaN()), Value(int32_t(1))}, 13},
        {{Value(int32_t(1)), Value(std::numeric_limits<double>::infinity())}, 13},
    };
    for (const auto& c : cases) {
        try {
            (void)st.TextLater(c.values);
            ADD_FAILURE() << "accepted " << c.values.size() << " values";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
}

// A text whose values a function gives takes them when it is composed (on the trace's
// thread, as its record is written), and is refused there as TextLater refuses values:
// another count (5), a value no statement carries (13). The writer leaves such a
// record out and writes those around it.
TEST_F(StatementTraceTest, ValuesGivenByAFunctionAreTakenWhenTheTextIsComposed) {
    using corvalt::Value;
    stravon::DBStatement st(DBConn, QStringLiteral("UPDATE pCorvalt SET Brut=? WHERE Marca=?"));
    auto values = std::make_shared<std::vector<Value>>(std::vector<Value>{Value(1.5), Value(int32_t(7))});
    const stravon::StatementText later = st.TextLater([values] { return *values; });
    EXPECT_EQ(later(), QStringLiteral("UPDATE pCorvalt SET Brut=1.5 WHERE Marca=7"));
    (*values)[0] = Value(2.25);
    EXPECT_EQ(later(), QStringLiteral("UPDATE pCorvalt SET Brut=2.25 WHERE Marca=7"));
    const struct {
        std::vector<Value> values;
        int number;
    } refused[] = {
        {{Value(1.0)}, 5},
        {{Value(std::numeric_limits<double>::quiet_NaN()), Value(int32_t(1))}, 13},
    };
    for (const auto& c : refused) {
        const stravon::StatementText text = st.TextLater([v = c.values] { return v; });
        try {
            (void)text();
            ADD_FAILURE() << "composed " << c.values.size() << " values";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
    modApp::WriteExecLogLater(later);
    modApp::WriteExecLogLater(st.TextLater([] { return std::vector<Value>{Value(1.0)}; }));
    (*values)[1] = Value(int32_t(8));
    modApp::WriteExecLogLater(later);
    EXPECT_EQ(traced(), QStringList({QStringLiteral("UPDATE pCorvalt SET Brut=2.25 WHERE Marca=8"),
                                     QStringLiteral("UPDATE pCorvalt SET Brut=2.25 WHERE Marca=8")}));
}

}  // namespace

}  // namespace corvalt::shell
