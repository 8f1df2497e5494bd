// The main of the suites whose windows run inside the program's application object,
// offscreen. An error that escapes a window's handler is logged as in the program and
// fails the test that was running, in place of the box nobody would answer.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "platform/value/Error.h"
#include "shell/wfApplication.h"

inline int runProgramTests(int argc, char** argv, const QString& displayName = QString()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    wfApplication app(argc, argv);
    if (!displayName.isEmpty()) QApplication::setApplicationDisplayName(displayName);
    wfApplication::SetReport([](const corvalt::Error& e, const QString& context) {
        ADD_FAILURE() << "error escaped from " << context.toStdString() << ": "
                      << e.numberAndDescription().toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
