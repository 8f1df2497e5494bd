/*
 * Puts connection keys and workspace values through ini files, checks the access bits of newly
 * created files, and fills and classifies connection templates. The settings tests either write
 * the ini text by hand, which pins the format read, or write through one HostSettings and read
 * through another, which proves the values went by way of the file. Each test that touches the
 * disk has a QTemporaryDir of its own, so none sees another's settings.
 */
#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "data/DBConnection.h"
#include "platform/host/HostSettings.h"

using namespace corvalt::host;

namespace {

// The file is closed when f leaves scope, so its text is on disk before a HostSettings opens the
// returned path.
QString writeFile(const QTemporaryDir& dir, const char* text) {
    const QString path = dir.filePath(QStringLiteral("host.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
}

TEST(HostSettings, ReadsAHandWrittenConnectionKey) {
    QTemporaryDir dir;
    // The template holds semicolons and a comma inside quotes. It has to come back as one string
    // without the quotes, not cut at either character.
    const QString path =
        writeFile(dir,
                  "[CORV]\n"
                  "database=/srv/corvalt/date.db\n"
                  "address=10.0.0.5\n"
                  "account=salarii\n"
                  "template=\"Provider=PostgreSQL;Data Source=host={DB_ADDR} dbname={DB_NAME},x;User "
                  "ID={DB_CONT};\"\n"
                  "[ALT]\n"
                  "database=x\n");
    HostSettings s(path);
    ConnectionParams p;
    ASSERT_TRUE(s.connectionParams(QStringLiteral("CORV"), p));
    EXPECT_EQ(p.database, QStringLiteral("/srv/corvalt/date.db"));
    EXPECT_EQ(p.address, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(p.account, QStringLiteral("salarii"));
    EXPECT_EQ(p.connectionTemplate,
              QStringLiteral(
                  "Provider=PostgreSQL;Data Source=host={DB_ADDR} dbname={DB_NAME},x;User ID={DB_CONT};"));

    EXPECT_FALSE(s.connectionParams(QStringLiteral("ALT"), p)) << "a key without a template is refused";
    EXPECT_FALSE(s.connectionParams(QStringLiteral("NONE"), p));
    // A slash would lead to a value inside the section, so a key of that form must not pass as a
    // section name.
    EXPECT_FALSE(s.connectionParams(QStringLiteral("CORV/database"), p));
    EXPECT_FALSE(s.connectionParams(QString(), p));
}

TEST(HostSettings, WrittenValuesReadBackFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.ini"));
    {
        HostSettings s(path);
        // The comma and the space in the database path must not turn it into a list or shorten it.
        s.setConnectionParams(QStringLiteral("CORV"),
                              {QStringLiteral("c:/date, noi.db"), QString(), QStringLiteral("ana"),
                               QStringLiteral("Provider=SQLite;Data Source={DB_NAME};")});
        // These three values differ from the defaults 0, 3 and 1, so reading them back shows that
        // they were stored.
        s.setCurrentUnit(125);
        s.setLogLevel(2);
        s.setIsolationLevel(0);
        s.sync();
    }
    HostSettings again(path);
    ConnectionParams p;
    ASSERT_TRUE(again.connectionParams(QStringLiteral("CORV"), p));
    EXPECT_EQ(p.database, QStringLiteral("c:/date, noi.db"));
    EXPECT_EQ(p.account, QStringLiteral("ana"));
    EXPECT_EQ(p.connectionTemplate, QStringLiteral("Provider=SQLite;Data Source={DB_NAME};"));
    EXPECT_EQ(again.currentUnit(), 125);
    EXPECT_EQ(again.logLevel(), 2);
    EXPECT_EQ(again.isolationLevel(), 0);

    // The raw bytes are searched in lower case, so any spelling of the word would be found.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().toLower().contains("password")) << "no password is ever written";
}

TEST(HostSettings, WorkspaceDefaultsAndLimits) {
    QTemporaryDir dir;
    // Level 9 is brought down to the upper limit 4, while the two absent values take their
    // defaults. The missing file below gives 3, so default and limit are told apart.
    HostSettings s(writeFile(dir, "[Workspace]\nlogLevel=9\n"));
    EXPECT_EQ(s.currentUnit(), 0);
    EXPECT_EQ(s.logLevel(), 4);
    EXPECT_EQ(s.isolationLevel(), 1);
    HostSettings empty(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(empty.logLevel(), 3);
}

// The mode bits of a file or folder, as `ls` shows them in octal.
mode_t modeOf(const QString& path) {
    // Zeroed first, so a failed stat yields mode 0 and not stray bits. The mask 0777 drops the
    // file type, which lets the result be compared with 0600 directly.
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 0777;
}

// Started with the usual umask, the program still writes its files for its user only:
// the settings, the new database with its log and shared-memory files, a folder beside.
TEST(PrivateFiles, ANewInstallationIsItsUsersOnlyWhateverTheUmask) {
    // With 022 alone, new files would usually be 0644 and folders 0755, so 0600 and 0700 below
    // must come from the program.
    const mode_t saved = ::umask(022);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("corvalt"));
    {
        // The folder is made by plain Qt once the settings object exists, yet must be 0700: the
        // narrowing has to be in effect by then.
        HostSettings settings(dir.filePath(QStringLiteral("corvalt.ini")));
        ASSERT_TRUE(QDir().mkpath(data));
        settings.setCurrentUnit(2);
        settings.sync();
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(QStringLiteral("Provider=SQLite;Data Source=") + data + QStringLiteral("/corvalt.db"));
        conn->Execute(QStringLiteral("CREATE TABLE Proba (Cod INTEGER PRIMARY KEY)"));
        conn->Execute(QStringLiteral("INSERT INTO Proba (Cod) VALUES (1)"));
        // SQLite normally removes the -wal and -shm files when the last connection closes, so the
        // modes are read while it is open.
        for (const char* side : {"", "-wal", "-shm"}) {
            const QString file = data + QStringLiteral("/corvalt.db") + QLatin1String(side);
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            EXPECT_EQ(modeOf(file), mode_t(0600)) << file.toStdString();
            EXPECT_FALSE(OpenToOthers(file));
        }
        conn->CloseConnection();
    }
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("corvalt.ini"))), mode_t(0600));
    EXPECT_EQ(modeOf(data), mode_t(0700));

    // A file the owner opened to others is seen as such (the program says so, once).
    const QString shared = dir.filePath(QStringLiteral("shared.db"));
    QFile f(shared);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0644), 0);
    EXPECT_TRUE(OpenToOthers(shared));
    EXPECT_FALSE(OpenToOthers(dir.filePath(QStringLiteral("missing.db"))));
    ::umask(saved);
}

TEST(FillConnectionTemplate, ReplacesEveryPlaceholderInAnyCase) {
    const ConnectionParams p{QStringLiteral("baza"), QStringLiteral("srv"), QStringLiteral("ion"), QString()};
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Provider=SQLite;Data Source={DB_NAME};", "Provider=SQLite;Data Source=baza;"},
        {"Data Source=host={db_addr} dbname={Db_Name};User ID={DB_CONT};{DB_CONT}",
         "Data Source=host=srv dbname=baza;User ID=ion;ion"},
        {"no placeholders", "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillConnectionTemplate(QString::fromLatin1(c.in), p), QString::fromLatin1(c.out)) << c.in;
}

TEST(IsServerTemplate, RecognisesThePostgreSQLProvider) {
    EXPECT_TRUE(IsServerTemplate(QStringLiteral("Provider=PostgreSQL;Data Source=host=x;")));
    // Case and blanks around the name and value do not matter. The next two lines show that the
    // Provider value alone decides, compared whole: a data source called PostgreSQL.db or a longer
    // provider name does not count.
    EXPECT_TRUE(IsServerTemplate(QStringLiteral("Data Source=x; provider = postgresql ;")));
    EXPECT_FALSE(IsServerTemplate(QStringLiteral("Provider=SQLite;Data Source=PostgreSQL.db;")));
    EXPECT_FALSE(IsServerTemplate(QStringLiteral("Provider=PostgreSQLx;")));
}

}  // namespace
