// The main of the suites whose windows run inside the program's application object,
// offscreen. An error that escapes a window's handler is logged as in the program and
// fails the test that was running, in place of the box nobody would answer.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSaveFile>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/value/Error.h"
#include "shell/ShellNames.h"
#include "shell/wfApplication.h"

namespace corvalt::shell {

// With `moreScreens`, the offscreen desktop has those screens beside its own of
// 800 x 800 (which stays the first), left to right, for the windows a test moves there.
inline int runProgramTests(int argc, char** argv, const QString& displayName = QString(),
                           const QList<QSize>& moreScreens = {}) {
    QByteArray platform = "offscreen";
    if (!moreScreens.isEmpty()) {
        QStringList screens{QStringLiteral(R"({"name": "Screen0", "x": 0, "y": 0, "width": 800, "height": 800,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")};
        QString name = QStringLiteral("corvalt-screens-800x800");
        int x = 800;
        for (const QSize& s : moreScreens) {
            screens << QStringLiteral(R"({"name": "Screen%1", "x": %2, "y": 0, "width": %3, "height": %4,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                           .arg(screens.size())
                           .arg(x)
                           .arg(s.width())
                           .arg(s.height());
            name += QStringLiteral("-%1x%2").arg(s.width()).arg(s.height());
            x += s.width();
        }
        // Written whole under its name at once: the suite's shards start side by side.
        const QString config = QDir::temp().filePath(name + QStringLiteral(".json"));
        QSaveFile f(config);
        if (f.open(QIODevice::WriteOnly)) {
            f.write((QStringLiteral(R"({"screens": [)") + screens.join(QStringLiteral(", ")) + QStringLiteral("]}"))
                        .toUtf8());
            f.commit();
        }
        platform += ":configfile=" + config.toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", platform);
    wfApplication app(argc, argv);
    if (!displayName.isEmpty()) QApplication::setApplicationDisplayName(displayName);
    wfApplication::SetReport([](const corvalt::Error& e, const QString& context) {
        ADD_FAILURE() << "error escaped from " << context.toStdString() << ": "
                      << e.numberAndDescription().toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace corvalt::shell
