// CORVALT_DB names the embedded database file; a server's address given there is
// refused with its message, and no file is made under that name.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "shell/modApp.h"

namespace corvalt::shell {

namespace {

// Checks the database setting at two levels: the first test calls the function that turns a
// setting's value into a path, and the second starts the built program with a server address in
// its environment and looks at what it leaves behind. In the first, a value ends either in a path
// with an empty error or in an empty path with an error text. The second works in a temporary
// folder of its own and shares no state with the first.
TEST(DatabaseSetting, OnlyAFilePathNamesTheEmbeddedDatabase) {
    struct Case {
        const char* value;
        bool file;
    };
    const Case cases[] = {
        {"postgresql://corv@localhost:5432/corvalt", false},
        {"postgres://localhost/corvalt", false},
        {"file:corvalt.db?mode=rwc", false},
        {"host=localhost port=5432 dbname=corvalt", false},
        {"Provider=SQLite;Data Source=/tmp/x.db", false},
        {"dbname=corvalt", false},
        {"   ", false},
        {"/var/lib/corvalt/firma.db", true},
        {"firma.db", true},
        {"date firma/Unitatea 1.db", true},
        {"./c:/x.db", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Filled beforehand so that an accepted value has to clear it; an untouched "stale" fails
        // the isEmpty check below.
        QString error = QStringLiteral("stale");
        const QString path = modApp::EmbeddedDatabasePath(QString::fromUtf8(c.value), &error);
        if (c.file) {
            EXPECT_TRUE(error.isEmpty());
            // A relative value such as "firma.db" must come back absolute, with its file name
            // unchanged.
            EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
            EXPECT_TRUE(path.endsWith(QFileInfo(QString::fromUtf8(c.value)).fileName()));
        } else {
            EXPECT_TRUE(path.isEmpty()) << path.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("nu este calea unui fisier"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("fisierul de setari")));
        }
    }
}

TEST(DatabaseSetting, TheProgramStopsOnAServerAddressAndCreatesNothing) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/corvalt");
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "the program is not built beside the tests";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("CORVALT_DB"), QStringLiteral("postgresql://corv@localhost/corvalt"));
    p.setProcessEnvironment(env);
    p.start(program, {QStringLiteral("7")});
    // A program that took the address and went on to its window would not end by itself and would
    // fail here after 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("CORVALT_DB")));
    // No database file anywhere under the working folder or the home.
    QStringList made;
    for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        made << f.fileName();
    EXPECT_TRUE(made.isEmpty()) << made.join(' ').toStdString();
    // Taken as a relative path, the address would split at its slashes and begin with a folder
    // named "postgresql:".
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("postgresql:"))).exists());
}

}  // namespace

}  // namespace corvalt::shell
