/*
 * Reads the files of an SQL trace line by line, counting the stamped records and, by the first
 * line of text in each, those that are one of four data statements.
 */
#include "payrun/testing/TraceCount.h"

#include <QFile>
#include <QRegularExpression>

#include "shell/ExecLog.h"

namespace corvalt::payrun::testing {

TraceCount CountTrace(const QString& file) {
    static const QRegularExpression stamp(QStringLiteral("^/\\*\\d+-\\d+-\\d+ \\d+:\\d+:\\d+ \\*/$"));
    TraceCount count;
    for (const QString& name : shell::modApp::TraceFiles(file)) {
        QFile f(name);
        // A file that can't be opened is left out of every total, `files` included.
        if (!f.open(QIODevice::ReadOnly)) continue;
        ++count.files;
        count.bytes += f.size();
        // The first line after a stamp that holds anything begins its record's text.
        bool first = false;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            if (stamp.match(QString::fromLatin1(line)).hasMatch()) {
                ++count.records;
                first = true;
                continue;
            }
            if (!first || line.isEmpty()) continue;
            first = false;
            // Upper-cased, so "select" counts too; text that begins with WITH adds to the records
            // alone.
            const QByteArray t = line.left(6).toUpper();
            if (t.startsWith("SELECT") || t.startsWith("UPDATE") || t.startsWith("INSERT") || t.startsWith("DELETE"))
                ++count.statements;
        }
    }
    return count;
}

}  // namespace corvalt::payrun::testing
