// The lines of a golden file of the payroll run, "<run> <marca> <column> <value> |
// <derivation>", by run; empty lines and lines starting with '#' are comments.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace corvalt::payrun {

namespace goldentest {

struct Expected {
    int marca;
    QString column;
    double value;
    QString derivation;
};

inline std::map<QString, std::vector<Expected>> GoldenLines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    std::map<QString, std::vector<Expected>> out;
    static const QRegularExpression line(QStringLiteral("^(\\S+) (\\d+) (\\S+) (-?[0-9.]+) \\| (.*)$"));
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
        const QRegularExpressionMatch m = line.match(l);
        EXPECT_TRUE(m.hasMatch()) << l.toStdString();
        if (!m.hasMatch()) continue;
        out[m.captured(1)].push_back(
            Expected{m.captured(2).toInt(), m.captured(3), m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

}  // namespace goldentest

}  // namespace corvalt::payrun
