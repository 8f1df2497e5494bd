// Helpers shared by the engine's tests: late-bound calls as the program makes them.
#pragma once

#include "platform/print/TabulorGrid.h"

#include <QProcess>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <optional>
#include <ostream>

// Readable test failures for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace corvalt::print::test {

// One late-bound call by number.
inline QVariant call(TabulorGrid& g, int id, QVariantList args = {}) {
    return g.invoke(id, args);
}

// A call sequence: (number, arguments) in order, as a caller's Part lists them.
struct Step {
    int id;
    QVariantList args;
};
inline void run(TabulorGrid& g, std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        QVariantList a = s.args;
        g.invoke(s.id, a);
    }
}

// An outside program's run: its exit code and what it wrote; nothing when it
// could not start, crashed or ran out of time.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline std::optional<ToolRun> runTool(const QString& tool, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    return ToolRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                   QString::fromUtf8(p.readAllStandardError())};
}

// What a program that succeeded wrote on its output.
inline std::optional<QString> toolOutput(const QString& tool, const QStringList& args) {
    const auto r = runTool(tool, args);
    if (!r || r->exitCode != 0) return std::nullopt;
    return r->out;
}

inline QFont font(const QString& family, double size, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

}  // namespace corvalt::print::test
