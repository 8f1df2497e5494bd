// The plug-in rows the README gives ("The plug-in folder"): each value of its table
// loads its plug-in for its window from the plug-ins the program ships, and so does
// the plug-in's name alone; every shipped plug-in is in the table; the statements
// it shows, run on a new database, give each window the value it reads there.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "platform/value/testing/TestFolders.h"
#include "pluginsdk/PluginSdk.h"
#include "schema/testing/Fixture.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins {

namespace {

using corvalt::plugins::IPluginObject;
using corvalt::plugins::PluginKind;

struct Row {
    QString plugin;
    QString resId;
    QString value;
};

// The README's section on the plug-ins, up to the next section.
QString pluginSection() {
    QFile f(corvalt::testing::testFolder("CORVALT_SOURCE_TREE") + QStringLiteral("/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("### The plug-in folder"));
    if (from < 0) return QString();
    const qsizetype to = text.indexOf(QStringLiteral("\n### "), from + 1);
    return text.mid(from, to < 0 ? -1 : to - from);
}

// "| `Tervald` | salary data | `Corvalt.ParticDaSal` | `Tervald.ParticDaSal` |"
std::vector<Row> tableRows(const QString& section) {
    static const QRegularExpression row(
        QStringLiteral("^\\| `(\\w+)` \\| [^|]+ \\| `(Corvalt\\.\\w+)` \\| `([\\w.]+)` \\|$"),
        QRegularExpression::MultilineOption);
    std::vector<Row> rows;
    for (auto it = row.globalMatch(section); it.hasNext();) {
        const auto m = it.next();
        rows.push_back({m.captured(1), m.captured(2), m.captured(3)});
    }
    return rows;
}

// The statements shown indented as code.
QStringList statements(const QString& section) {
    static const QRegularExpression insert(QStringLiteral("^ {4}(INSERT INTO resParam .*);$"),
                                           QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = insert.globalMatch(section); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The window each key serves, as the windows read it.
const std::map<QString, PluginKind>& kinds() {
    static const std::map<QString, PluginKind> k = {
        {QStringLiteral("Corvalt.ParticDaSal"), PluginKind::SalaryData},
        {QStringLiteral("Corvalt.ParticPont"), PluginKind::Timesheet},
        {QStringLiteral("Corvalt.ParticCalcBrut"), PluginKind::PayrollRun},
        {QStringLiteral("Corvalt.ParticList"), PluginKind::List},
    };
    return k;
}

PluginLoader& shipped() {
    static PluginLoader loader(corvalt::testing::testFolder("CORVALT_PROGRAM_PLUGINS"));
    return loader;
}

// The object the value names for the key's window; a refusal fails the test with its text.
void loads(const QString& value, const QString& resId) {
    SCOPED_TRACE((resId + QStringLiteral(" = ") + value).toStdString());
    const auto kind = kinds().find(resId);
    ASSERT_NE(kind, kinds().end()) << "a key no window reads";
    QWidget host;
    try {
        IPluginObject* object = shipped().create(value, kind->second, &host, QStringLiteral("xPartic"));
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->widget(), nullptr);
        delete object->widget();
    } catch (const corvalt::Error& e) {
        ADD_FAILURE() << e.numberAndDescription().toStdString();
    }
}

TEST(ReadmePluginRows, EachValueOfTheTableLoadsItsPluginAndSoDoesItsNameAlone) {
    const std::vector<Row> rows = tableRows(pluginSection());
    ASSERT_FALSE(rows.empty()) << "no table of plug-in rows in the README";
    QStringList named;
    for (const Row& r : rows) {
        loads(r.value, r.resId);
        loads(r.plugin, r.resId);
        EXPECT_TRUE(r.value.startsWith(r.plugin + QLatin1Char('.'))) << r.value.toStdString();
        named << r.plugin.toLower();
    }
    const QStringList installed = shipped().installed();
    ASSERT_FALSE(installed.isEmpty()) << "no plug-in built in " << shipped().folder().toStdString();
    for (const QString& plugin : installed)
        EXPECT_TRUE(named.contains(plugin.toLower())) << plugin.toStdString() << " has no row in the README";
}

TEST(ReadmePluginRows, TheStatementsItShowsGiveEachWindowTheValueItReads) {
    const QStringList shown = statements(pluginSection());
    ASSERT_FALSE(shown.isEmpty()) << "no statement in the README's plug-in section";
    auto conn = corvalt::fixture::CreateEmptyDatabase();
    QStringList keys;
    for (const QString& sql : shown) {
        conn->Execute(sql);
        static const QRegularExpression key(QStringLiteral("VALUES \\('(Corvalt\\.\\w+)'"));
        keys << key.match(sql).captured(1);
    }
    for (const QString& resId : keys) {
        // As the windows read it.
        auto rs = conn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='") + resId + QLatin1Char('\''));
        ASSERT_TRUE(rs && !rs->Eof()) << resId.toStdString();
        loads(rs->Fields()->Item(0)->Value().toText().trimmed(), resId);
    }
}

}  // namespace

}  // namespace corvalt::plugins
