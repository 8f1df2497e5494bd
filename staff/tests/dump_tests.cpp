// The test-mode dump files: truncated at every save so that only the last statement
// stays, CR LF, the installation's code page with the comma-below letters as their
// cedilla forms and "?" for the rest (one warning), empty after a failing builder,
// and a file that cannot be created only warned about.
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestWindows.h"

namespace corvalt::staff {

using namespace staff_test;
using corvalt::Value;

namespace {

class DumpTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        GCf_ModCReal = Value(int16_t(99));
        GCf_NMZL = 21;
        GCf_ZiNorm = 22;
        TestMode = true;
    }
    void TearDown() override {
        GCf_ModCReal = Value();
        BuilderTest::TearDown();
    }
    static std::unique_ptr<TestWindow> salaryData(const QString& name) {
        auto w = GoldenDaSalWindow();
        w->text(QStringLiteral("DBtx_NuPre"), name);
        return w;
    }
    int warnings() const {
        int n = 0;
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogWarn) ++n;
        return n;
    }
    // The warnings' texts, to say which one was not expected.
    QString warningTexts() const {
        QStringList out;
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogWarn) out << l.message + QStringLiteral(" | ") + l.context;
        return out.join(QStringLiteral("; "));
    }
};

TEST_F(DumpTest, EachSaveLeavesOnlyItsStatementInTheCodePage) {
    auto w = salaryData(QStringLiteral("Popescu Ion"));
    ASSERT_FALSE(ModSQLs::UpdCorvalt().isEmpty());
    EXPECT_EQ(dumpBytes("UpdCorvalt.txt"), golden("UpdCorvalt_99.sql").toLatin1() + "\r\n");
    // A name with letters of the code page, comma-below letters and one it lacks.
    const QString name = QStringLiteral("\u0218tefan \u021a\u0103ran \u674e");
    w->text(QStringLiteral("DBtx_NuPre"), name);
    const QString sql = ModSQLs::UpdCorvalt();
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(dumpBytes("UpdCorvalt.txt"), goldenBytes("UpdCorvalt_dump.txt"));
    EXPECT_EQ(warnings(), 1) << warningTexts().toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("UpdCorvalt=") + sql));
    // The save itself keeps the name as typed.
    ASSERT_TRUE(run(sql));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt WHERE Marca=1 AND Luna=5")).toText(),
              name);
    ASSERT_FALSE(ModSQLs::UpdCorvalt().isEmpty());
    EXPECT_EQ(warnings(), 1) << warningTexts().toStdString();  // one warning for the file
}

TEST_F(DumpTest, AFailingBuilderLeavesItsDumpEmpty) {
    auto w = AlteSumWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    ASSERT_FALSE(ModSQLs::UpdAlteSumCorvalt().isEmpty());
    EXPECT_TRUE(dumpBytes("UpdAlteSumCorvalt.txt").endsWith(" AND Marca=2\r\n"));
    w->text(QStringLiteral("DBtx_LeiTransport"), QString());
    EXPECT_EQ(ModSQLs::UpdAlteSumCorvalt(), QString());
    EXPECT_EQ(dumpBytes("UpdAlteSumCorvalt.txt"), QByteArray());
}

// A diagnostic file never fails a save.
TEST_F(DumpTest, ADumpThatCannotBeCreatedIsOnlyWarnedAbout) {
    QueryPath = folder.path() + QStringLiteral("/lipsa/");
    auto w = AvansWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    const QString sql = ModSQLs::UpdAvansExtensii();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("UPDATE pExtensii SET AvaPlan=0,")));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(warnings(), 1) << warningTexts().toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("UpdAvansExtensii.txt")));
    EXPECT_TRUE(run(sql));
}

// Without the marker file nothing is written.
TEST_F(DumpTest, OutsideTestModeNoFileIsWritten) {
    TestMode = false;
    auto w = AvansWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    ASSERT_FALSE(ModSQLs::UpdAvansExtensii().isEmpty());
    EXPECT_FALSE(QFile::exists(QueryPath + QStringLiteral("UpdAvansExtensii.txt")));
}

}  // namespace

}  // namespace corvalt::staff
