// The SQL trace: records queued in order and complete in the file once the
// operation ends, stops early or fails; nothing composed while no trace file is
// set; the file written in the installation's code page with "?" for what it
// lacks and one warning.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

#include "platform/value/CodePage.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/tests/ShellTestSupport.h"

namespace {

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
    // The records of the file: the text of each, after checking its time stamp.
    static QStringList records(const QString& file) {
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
    TraceFile = path("exec_corv.log");
    modApp::WriteExecLog(QStringLiteral("UPDATE pPerson SET Nume='Țăran ✓' WHERE Marca=1"));
    modApp::WriteExecLog(QStringLiteral("UPDATE pPerson SET Nume='Núñez ✓' WHERE Marca=2"));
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

}  // namespace
