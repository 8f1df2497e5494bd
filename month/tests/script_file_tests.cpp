// The work place's month script as a whole file: the export of work place 7 of
// November 2023 (script_fixture.h) against the file written by hand from the format's
// rules, and the round trip between an SQLite and a PostgreSQL database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "month/WorkPlaceScript.h"
#include "month/modImpEx.h"
#include "month/tests/month_support.h"
#include "month/tests/script_fixture.h"
#include "platform/value/testing/TestFolders.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ScriptFileTest : public MonthTest {
protected:
    QTemporaryDir dir;
    BoxRecorder recorder;

    void SetUp() override {
        MonthTest::SetUp();
        GCf_A_s = kScriptYear;
        GCf_L_s = kScriptMonth;
        BuildScriptFixture();
    }

    QString exported(const QString& folder) {
        return QDir(folder).filePath(WorkPlaceScript::FileName(kScriptYear, kScriptMonth, kScriptPlace));
    }

    // The work place's rows of the month in the seven tables, each value as the file
    // carries it. The format cannot tell a Null text from an empty one, nor a letter
    // with a comma below from its cedilla form: both sides are compared in the file's
    // terms.
    static QString state() {
        QStringList out;
        for (const WorkPlaceScript::ScriptSection& s : WorkPlaceScript::Sections()) {
            const bool person = s.table == QLatin1String("pPerson");
            QString order = QStringLiteral("Marca");
            if (s.table == QLatin1String("pDatorii")) order += QStringLiteral(",Cod_Dato,Cod_Bene,Secv");
            if (s.table == QLatin1String("pFoiBoala")) order += QStringLiteral(",CodBoala");
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + s.table + QStringLiteral(" WHERE Cod_Unit=1") +
                                      (person ? QString() : QStringLiteral(" AND Anul=2023 AND Luna=11")) +
                                      QStringLiteral(" AND Marca IN (101,102,103,104) ORDER BY ") + order);
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                QStringList row{s.table, WorkPlaceScript::NumberText(rs->Fields()->Item(QStringLiteral("Marca"))->Value())};
                for (const WorkPlaceScript::ScriptStatement& st : s.statements)
                    for (const WorkPlaceScript::ScriptColumn& c : st.columns)
                        row << c.name + QLatin1Char('=') + WorkPlaceScript::Encode(rs->Fields()->Item(c.name)->Value(), c.mark);
                out << row.join(QLatin1Char('|'));
            }
        }
        return out.join(QLatin1Char('\n'))
            .replace(QChar(0x0218), QChar(0x015E))
            .replace(QChar(0x0219), QChar(0x015F))
            .replace(QChar(0x021A), QChar(0x0162))
            .replace(QChar(0x021B), QChar(0x0163));
    }
    static int payRows(int marca) {
        return count(QStringLiteral("pCorvalt WHERE Anul=2023 AND Luna=11 AND Marca=%1").arg(marca));
    }
};

TEST_F(ScriptFileTest, ExportIsTheExpectedFileByteForByte) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), kScriptPlace), modImpEx::kExportWritten) << recorder.texts();
    const QByteArray expected = readAll(corvalt::testing::testFolder("CORVALT_MONTH_GOLDEN", "/CORV202311LM00007.SQL"));
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray actual = readAll(exported(dir.path()));
    if (actual != expected) {
        // The first line that differs, for the message.
        const QList<QByteArray> a = actual.split('\n'), e = expected.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
            const QByteArray x = a.value(i), y = e.value(i);
            if (x != y) {
                qsizetype at = 0;
                while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
                ADD_FAILURE() << "line " << i + 1 << " differs at byte " << at << "\n  written:  " << x.mid(at, 120).toStdString()
                              << "\n  expected: " << y.mid(at, 120).toStdString();
                break;
            }
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
}

// The expected file imported into the fixture's month gives the rows it was made from.
TEST_F(ScriptFileTest, TheExpectedFileImportsIntoItsRows) {
    const QString before = state();
    const QString path = dir.filePath(QStringLiteral("CORV202311LM00007.SQL"));
    ASSERT_TRUE(QFile::copy(corvalt::testing::testFolder("CORVALT_MONTH_GOLDEN", "/CORV202311LM00007.SQL"), path));
    ASSERT_TRUE(modImpEx::ReadScript(path, kScriptPlace)) << recorder.texts();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(payRows(103), 1);
}

// The work-insurance switch travels with the file; a file written before it did
// leaves each employee's switch as his record had it, whatever it was.
TEST_F(ScriptFileTest, TheWorkInsuranceSwitchTravelsAndAnOldFileKeepsTheEmployees) {
    const auto cam = [](int marca) {
        return scalar(QStringLiteral("SELECT CuCAsM FROM pCorvalt WHERE Anul=2023 AND Luna=11 AND Marca=%1").arg(marca))
            .toInt32();
    };
    const QString path = dir.filePath(QStringLiteral("CORV202311LM00007.SQL"));
    QByteArray old = readAll(corvalt::testing::testFolder("CORVALT_MONTH_GOLDEN", "/CORV202311LM00007.SQL"));
    ASSERT_TRUE(old.contains(",CuCAsM=1,")) << "the file does not carry the switch of employee 101";
    old.replace(",CuCAsM=1,", ",").replace(",CuCAsM=0,", ",");
    const struct {
        const char* file;
        int before101, before102;  // the records' switches before the import
        int after101, after102;
    } cases[] = {
        {"the file as written", 0, 1, 1, 0},
        {"a file without the switch", 1, 0, 1, 0},
        {"a file without the switch", 0, 1, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.file << " " << k.before101 << k.before102);
        QFile::remove(path);
        if (QLatin1String(k.file) == QLatin1String("the file as written")) {
            ASSERT_TRUE(QFile::copy(corvalt::testing::testFolder("CORVALT_MONTH_GOLDEN", "/CORV202311LM00007.SQL"), path));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        exec(QStringLiteral("UPDATE pCorvalt SET CuCAsM=%1 WHERE Anul=2023 AND Luna=11 AND Marca=101").arg(k.before101));
        exec(QStringLiteral("UPDATE pCorvalt SET CuCAsM=%1 WHERE Anul=2023 AND Luna=11 AND Marca=102").arg(k.before102));
        ASSERT_TRUE(modImpEx::ReadScript(path, kScriptPlace)) << recorder.texts();
        EXPECT_EQ(cam(101), k.after101);
        EXPECT_EQ(cam(102), k.after102);
    }
}

// The post code is a text: a leading zero and letters go into the file and come back
// as they were. A file written when it went as a number still imports, the number's
// digits as the code.
TEST_F(ScriptFileTest, PostCodesSurviveExportAndImport) {
    const auto code = [](int marca) {
        return scalar(QStringLiteral("SELECT Adr_CP FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(marca)).toText();
    };
    const struct {
        int marca;
        const char* code;
        const char* written;
    } cases[] = {{101, "012345", ",Adr_CP='012345',"}, {102, "RO-1234", ",Adr_CP='RO-1234',"}};
    for (const auto& c : cases)
        exec(QStringLiteral("UPDATE pPerson SET Adr_CP='%1' WHERE Cod_Unit=1 AND Marca=%2")
                 .arg(QLatin1String(c.code))
                 .arg(c.marca));
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), kScriptPlace), modImpEx::kExportWritten) << recorder.texts();
    QByteArray file = readAll(exported(dir.path()));
    for (const auto& c : cases) EXPECT_TRUE(file.contains(c.written)) << c.code;

    exec(QStringLiteral("UPDATE pPerson SET Adr_CP='' WHERE Cod_Unit=1"));
    ASSERT_TRUE(modImpEx::ReadScript(exported(dir.path()), kScriptPlace)) << recorder.texts();
    for (const auto& c : cases) EXPECT_EQ(code(c.marca), QLatin1String(c.code)) << c.marca;

    file.replace(",Adr_CP='012345',", ",Adr_CP=12345,");
    {
        QFile f(exported(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    ASSERT_TRUE(modImpEx::ReadScript(exported(dir.path()), kScriptPlace)) << recorder.texts();
    EXPECT_EQ(code(101), QStringLiteral("12345"));
    EXPECT_EQ(code(102), QStringLiteral("RO-1234"));
}

// A database of the other engine with the fixture's rows; empty without a PostgreSQL
// server to use.
std::shared_ptr<stravon::DBConnection> otherEngineDatabase() {
    if (qEnvironmentVariableIsEmpty("CORVALT_TEST_PG")) return nullptr;
    const QByteArray engine = qgetenv("CORVALT_TEST_ENGINE");
    const bool onPostgres = stravon::testing::onPostgres();
    qputenv("CORVALT_TEST_ENGINE", onPostgres ? "sqlite" : "postgres");
    std::shared_ptr<stravon::DBConnection> conn;
    try {
        conn = corvalt::fixture::OpenBlankDatabase();
        corvalt::schema::PrepareDatabase(*conn);
        corvalt::fixture::PopulateFixture(*conn);
    } catch (...) {
        qputenv("CORVALT_TEST_ENGINE", engine);
        throw;
    }
    qputenv("CORVALT_TEST_ENGINE", engine);
    return conn;
}

// Export from this run's engine, import into the other and back. The receiving side
// holds a stale record of employee 101, no personal row of 102, and a record of
// employee 104, who is not in the file: 101 is replaced, 102 is created, 104 loses his
// pay record and the rows that hang on it.
TEST_F(ScriptFileTest, RoundTripBetweenSqliteAndPostgres) {
    const std::shared_ptr<stravon::DBConnection> home = DBConn;
    const std::shared_ptr<stravon::DBConnection> other = otherEngineDatabase();
    if (!other) GTEST_SKIP() << "CORVALT_TEST_PG names no PostgreSQL server";
    struct Restore {
        std::shared_ptr<stravon::DBConnection> conn;
        ~Restore() { DBConn = conn; }
    } restore{home};

    const QString homeState = state();
    DBConn = other;
    BuildScriptFixture();
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=99, Nume_Pren='Vechi' WHERE Anul=2023 AND Luna=11 AND Marca=101"));
    exec(QStringLiteral("DELETE FROM pDatorii WHERE Anul=2023 AND Luna=11"));
    exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=102"));  // made by the file's insert
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM) VALUES (1,2023,11,104,7)"));
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,104)"));
    ASSERT_NE(state(), homeState);

    DBConn = home;
    const QString there = dir.filePath(QStringLiteral("there"));
    ASSERT_TRUE(QDir().mkpath(there));
    ASSERT_EQ(modImpEx::WriteScript(there, kScriptPlace), modImpEx::kExportWritten) << recorder.texts();

    DBConn = other;
    ASSERT_TRUE(modImpEx::ReadScript(exported(there), kScriptPlace)) << recorder.texts();
    EXPECT_EQ(payRows(104), 0);
    EXPECT_EQ(count(QStringLiteral("pExtensii WHERE Anul=2023 AND Luna=11 AND Marca=104")), 0);
    EXPECT_EQ(payRows(103), 1);  // another work place
    // The rows are the exporting side's; a second import keeps them.
    const QString imported = state();
    DBConn = home;
    EXPECT_EQ(imported, state());
    DBConn = other;
    ASSERT_TRUE(modImpEx::ReadScript(exported(there), kScriptPlace)) << recorder.texts();
    EXPECT_EQ(state(), imported);

    // And back: a change made on the other side comes home.
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=777.25 WHERE Anul=2023 AND Luna=11 AND Marca=102"));
    const QString back = dir.filePath(QStringLiteral("back"));
    ASSERT_TRUE(QDir().mkpath(back));
    ASSERT_EQ(modImpEx::WriteScript(back, kScriptPlace), modImpEx::kExportWritten) << recorder.texts();
    const QString otherState = state();
    DBConn = home;
    ASSERT_TRUE(modImpEx::ReadScript(exported(back), kScriptPlace)) << recorder.texts();
    EXPECT_EQ(state(), otherState);
    EXPECT_TRUE(state().contains(QStringLiteral("Brut=777.25")));
}

}  // namespace

}  // namespace corvalt::month
