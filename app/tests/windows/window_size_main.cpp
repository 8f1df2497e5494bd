// The program's window suites run offscreen on one screen of 1280 x 800 pixels; the
// window-size suite on one of 1366 x 768, the smallest a clerk's desk has
// (CORVALT_TEST_SCREEN_WIDTH and _HEIGHT); CORVALT_TEST_SCREEN ("1600x1000") in the
// environment gives a run another size. With CORVALT_TEST_DISPLAY set in the
// environment they run on the X display instead: an Xvfb of that size with a window
// manager shows what the window manager's frames and placing do.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <gtest/gtest.h>

#ifndef CORVALT_TEST_SCREEN_WIDTH
#define CORVALT_TEST_SCREEN_WIDTH 1280
#define CORVALT_TEST_SCREEN_HEIGHT 800
#endif

int main(int argc, char** argv) {
    int width = CORVALT_TEST_SCREEN_WIDTH, height = CORVALT_TEST_SCREEN_HEIGHT;
    const QStringList size = qEnvironmentVariable("CORVALT_TEST_SCREEN").split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
        width = size[0].toInt();
        height = size[1].toInt();
    }
    // The screen's file is the process's own, written whole before its name appears
    // (QSaveFile), so that a suite started beside another never reads a file the other is
    // writing. It stays while the suite runs (a program it starts with its environment
    // reads it too) and goes at its end.
    const QString config = QDir::temp().filePath(QStringLiteral("corvalt-screen-%1x%2-%3.json")
                                                     .arg(width)
                                                     .arg(height)
                                                     .arg(QCoreApplication::applicationPid()));
    QSaveFile f(config);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(width)
                    .arg(height)
                    .toUtf8());
        f.commit();
    }
    if (qEnvironmentVariableIsEmpty("CORVALT_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Corvalt"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    QFile::remove(config);
    return result;
}
