/*
 * Checks small helpers against fixed expectations: the text of result codes, window activation,
 * key state, the single-instance test, and texts in Windows-1250 records. The instance test needs
 * two processes, so the test program starts itself again with a filter for one test and an
 * environment variable that carries the name to hold. Parent and child keep step through the
 * child's output, which says the name is taken, and its input, whose end lets it finish.
 */
#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"
#include "platform/widgets/testing/WindowWaits.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <cstdio>
#include <iostream>

#include "platform/host/Ansi.h"
#include "platform/host/HostUtilities.h"

using namespace corvalt::host;

namespace {

TEST(DecodeHResult, NamesKnownCodesAndSplitsOthers) {
    struct Case {
        uint32_t hr;
        const char* text;
    };
    // A code without a text of its own is split: the top bit chooses Eroare or Succes, the low 16
    // bits are the code, and the facility lies between. For 0x800A0BCD that gives facility 0x00A =
    // 10 and code 0x0BCD = 3021.
    const Case cases[] = {
        {0x00000000u, "0x00000000 - Operatie reusita"},
        {0x80004005u, "0x80004005 - Eroare nespecificata"},
        {0x80070057u, "0x80070057 - Argument invalid"},
        {0x80040154u, "0x80040154 - Clasa nu este inregistrata"},
        {0x800A0BCDu, "0x800A0BCD - Eroare (facilitate 10, cod 3021)"},
        {0x00040001u, "0x00040001 - Succes (facilitate 4, cod 1)"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeHResult(int32_t(c.hr)), QString::fromLatin1(c.text));
}

TEST(HostUtilities, ActivationBringsTheWindowForward) {
    QWidget w;
    EXPECT_FALSE(bxActivateWindow(nullptr));
    // The widget has not been shown yet, so the activation must also make it visible.
    EXPECT_TRUE(bxActivateWindow(&w));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(SetSkin(&w));
    EXPECT_FALSE(SetSkin(nullptr));
}

TEST(HostUtilities, KeyStateFollowsTheModifiersHeld) {
    QWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, corvalt::widgets::testing::kWaitMs));
    // The modifiers go with each simulated key, Ctrl on the press and none on the release, since
    // no real key is held.
    QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(IsKeyDown(17));
    EXPECT_FALSE(IsKeyDown(16));
    QTest::keyRelease(&w, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(IsKeyDown(17));
    EXPECT_FALSE(IsKeyDown(65));
}

// Run as a child process by the test below: takes the instance name and waits
// until its standard input closes.
TEST(HostUtilities, HoldInstanceForParent) {
    const QString name = qEnvironmentVariable("CORVALT_HOLD_INSTANCE");
    if (name.isEmpty()) GTEST_SKIP() << "runs only as the child of InstanceTestSeesAnotherProcess";
    // Asking also takes the name: false means that no other process had it, and from here on this
    // one holds it.
    ASSERT_FALSE(bxIsInstanceRunning(name));
    // std::endl flushes. Without it the word could stay in the buffer while the child waits below,
    // and the parent would not see it.
    std::cout << "held" << std::endl;
    char c;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
}

TEST(HostUtilities, InstanceTestSeesAnotherProcess) {
    if (!qEnvironmentVariable("CORVALT_HOLD_INSTANCE").isEmpty()) GTEST_SKIP();
    const QString name = QStringLiteral("host-tests-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVALT_HOLD_INSTANCE"), name);
    // The child runs its one test whole, not the share of the suite this process runs.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HostUtilities.HoldInstanceForParent")});
    ASSERT_TRUE(child.waitForStarted());
    // The word may arrive in pieces and after the test framework's own output, so the output is
    // gathered until it appears. A wait of 10 seconds with nothing new ends the loop.
    QByteArray out;
    while (!out.contains("held") && child.waitForReadyRead(10000)) out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("held")) << out.constData();

    EXPECT_TRUE(bxIsInstanceRunning(name)) << "the child holds the name";
    // The end of its input makes the child's fread return 0, so it leaves its loop and exits.
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_FALSE(bxIsInstanceRunning(name)) << "the name is free once the child has ended";
    EXPECT_FALSE(bxIsInstanceRunning(name)) << "and stays this process's";
    // A name with path characters stays a name (unique, so that test runs side by side never share it).
    EXPECT_FALSE(bxIsInstanceRunning(QStringLiteral("../../x y ") + QUuid::createUuid().toString()));
}

TEST(Ansi, WritesTheRomanianLettersInWindows1250) {
    struct Case {
        const char* utf8;
        QByteArray ansi;
    };
    // The comma-below and the cedilla letters give the same bytes, so reading back yields the
    // cedilla form. A character without a byte becomes one question mark, even when it takes two
    // QString units. The last literal is split because a b or c right after a hex escape would be
    // read as part of it.
    const Case cases[] = {
        {"abc", QByteArray("abc")},
        {"\xC8\x98\xC8\x99\xC8\x9A\xC8\x9B", QByteArray("\xAA\xBA\xDE\xFE")},  // comma below -> cedilla
        {"\xC5\x9E\xC5\x9F\xC5\xA2\xC5\xA3", QByteArray("\xAA\xBA\xDE\xFE")},
        {"\xC4\x82\xC4\x83\xC3\x82\xC3\xA2\xC3\x8E\xC3\xAE", QByteArray("\xC3\xE3\xC2\xE2\xCE\xEE")},
        {"\xE2\x82\xAC", QByteArray("\x80")},
        {"a\xE6\x97\xA5"
         "b\xF0\x9F\x98\x80"
         "c",
         QByteArray("a?b?c")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsi(QString::fromUtf8(c.utf8)), c.ansi) << c.utf8;
    }
    EXPECT_EQ(FromAnsi(QByteArray("\xAA\xE3\xEE")), QString::fromUtf8("\xC5\x9E\xC4\x83\xC3\xAE"));
}

TEST(Ansi, RecordTextsAreCutAndZeroTerminated) {
    QByteArray record(16, 'x');
    PutRecordText(record, 2, 5, QStringLiteral("abcdefg"));
    // The length 5 is given so that the zero counts too: a field of 5 bytes keeps four characters
    // and its terminator.
    EXPECT_EQ(record.mid(2, 5), QByteArray("abcd\0", 5));
    EXPECT_EQ(ReadRecordText(record, 2, 10), QStringLiteral("abcd"));
    // A field from 14 with 6 bytes ends at 20, beyond the 16 bytes of the record, which must grow
    // to fit.
    PutRecordText(record, 14, 6, QStringLiteral("zz"));
    EXPECT_EQ(record.size(), 20);
    EXPECT_EQ(ReadRecordText(record, 14, 100), QStringLiteral("zz"));
    EXPECT_EQ(ReadRecordText(QByteArray("ab"), 0, 10), QStringLiteral("ab"))
        << "stops at the end of the record";
    EXPECT_EQ(ReadRecordText(QByteArray("abcdef"), 1, 3), QStringLiteral("bcd"))
        << "the last byte is included";
}

}  // namespace
