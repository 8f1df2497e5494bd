// The four rows of a new month: the client edition's fixed switches without probes,
// the switches from the optional server functions, the archive twins, the
// working-month row refused while an archived month is consulted, and a key that
// exists already shown and raised.
#include <QTemporaryFile>

#include "data/Catalogue.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "schema/StepsStaffHire.h"
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestSupport.h"

namespace corvalt::staff {

using namespace staff_test;

namespace {

// The function registry, the trace file and the edition and rule globals outlive a case, so
// TearDown undoes what the cases change in them.
class NewRowsTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        ASSERT_TRUE(trace.open());
        TraceFile = trace.fileName();
        GCf_ModCReal = corvalt::Value(int16_t(0));
        rule79 = GCf_OUG79;
    }
    void TearDown() override {
        auto& r = stravon::RoutineRegistry::instance();
        // A stub left registered would answer the probes of the tests that follow. The
        // wage-guarantee function is removed without a replacement, because the program's database
        // does not have it.
        r.Remove(QStringLiteral("Corvalt_BifeazaCuDed"));
        r.Remove(QStringLiteral("Corvalt_BifeazaCuFGar"));
        // The program's own function again, for the tests that follow.
        corvalt::schema::staff::RegisterHireSwitches();
        TraceFile.clear();
        GCf_ModCReal = corvalt::Value();
        GCf_OUG79 = rule79;
        BuilderTest::TearDown();
    }
    // The log is flushed first, or the latest records could still be missing from the file when it
    // is read.
    QString traced() {
        modApp::FlushExecLog();
        QFile f(trace.fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // Joins five switches into one text in the order CuDeduceri, DedDinPin, CufGarS, MkSal, Retea,
    // so 1,1,0,0,0 means both deduction switches on and the rest off. A switch left NULL makes the
    // whole joined value NULL and the comparison fails.
    static QString row(int marca) {
        return scalar(QStringLiteral(
                          "SELECT CAST(CuDeduceri AS VARCHAR(5)) || ',' || CAST(DedDinPin AS VARCHAR(5)) || "
                          "',' || "
                          "CAST(CufGarS AS VARCHAR(5)) || ',' || CAST(MkSal AS VARCHAR(5)) || ',' || "
                          "CAST(Retea AS VARCHAR(5)) FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=") +
                      QString::number(marca))
            .toText();
    }

    QTemporaryFile trace;
    int16_t rule79 = 0;
};

TEST_F(NewRowsTest, ClientEditionSetsItsSwitchesWithoutProbing) {
    GCf_ModCReal = corvalt::Value(int16_t(252));
    bool probed = false;
    // The stub answers 0 and notes the call: had the builder asked it, the flag would tell even if
    // the switches came out the same.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("Corvalt_BifeazaCuDed"), [&](stravon::DBConnection&, const stravon::RoutineArgs&) {
            probed = true;
            return corvalt::Value(int32_t(0));
        });
    // January 1999 is passed, yet row() finds the employee in May 2024: the row goes into the
    // working month, not into the month of the arguments.
    EXPECT_TRUE(ModSQLs::InsCorvaltGol(1999, 1, 7, QStringLiteral("O'Brien Ana")));
    EXPECT_FALSE(probed);
    EXPECT_EQ(row(7), QStringLiteral("1,1,1,1,1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt WHERE Luna=5 AND Marca=7")).toText(),
              QStringLiteral("O'Brien Ana"));
    EXPECT_FALSE(traced().contains(QStringLiteral("INSERT")));
}

// A database the program made has the deduction's function, listed by both probes,
// and a new hire starts with his personal deduction and its dependants; the
// wage-guarantee function stays missing, its switch off.
TEST_F(NewRowsTest, TheProgramsDatabaseHiresWithThePersonalDeduction) {
    const QString name = QLatin1String(corvalt::schema::staff::kBifeazaCuDed);
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*DBConn, name));
    EXPECT_TRUE(stravon::CatalogueSnapshot(*DBConn).ObjectExists(name));
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_BifeazaCuFGar")));
    EXPECT_TRUE(ModSQLs::InsCorvaltGol(2024, 5, 31, QStringLiteral("Nou")));
    // CuDeduceri, DedDinPin, CufGarS, MkSal, Retea.
    EXPECT_EQ(row(31), QStringLiteral("1,1,0,0,0"));
    EXPECT_TRUE(traced().contains(QStringLiteral("-- Corvalt_BifeazaCuDed: exista")));
}

TEST_F(NewRowsTest, SwitchesComeFromTheServerFunctionsThatExist) {
    struct Case {
        const char* name;
        bool withDed;
        bool withFGar;
        const char* row;
    };
    // The deduction function turns on two switches, CuDeduceri and DedDinPin, and the
    // wage-guarantee one turns on CufGarS. MkSal and Retea stay 0 in these cases, while the
    // client-edition case above has them at 1.
    const Case cases[] = {
        {"neither function", false, false, "0,0,0,0,0"},
        {"deductions only, answering 1", true, false, "1,1,0,0,0"},
        {"both", true, true, "1,1,1,0,0"},
    };
    int marca = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = stravon::RoutineRegistry::instance();
        // Both names are cleared in each pass, as the program's own deduction function may be
        // registered at the start and an earlier pass leaves its stubs.
        r.Remove(QStringLiteral("Corvalt_BifeazaCuDed"));
        r.Remove(QStringLiteral("Corvalt_BifeazaCuFGar"));
        auto one = [](stravon::DBConnection&, const stravon::RoutineArgs&) {
            return corvalt::Value(int32_t(1));
        };
        if (c.withDed) r.AddFunction(QStringLiteral("Corvalt_BifeazaCuDed"), one);
        if (c.withFGar) r.AddFunction(QStringLiteral("Corvalt_BifeazaCuFGar"), one);
        // The number is raised first, so the three passes hire 11, 12 and 13 and no insert meets
        // an existing key.
        EXPECT_TRUE(ModSQLs::InsCorvaltGol(2024, 5, ++marca, QStringLiteral("Nou")));
        EXPECT_EQ(row(marca), QLatin1String(c.row));
    }
}

// The insert of the other editions, as the trace receives it.
TEST_F(NewRowsTest, OtherEditionsInsertTheGoldenRow) {
    GCf_OUG79 = 1;
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("Corvalt_BifeazaCuDed"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return corvalt::Value(int32_t(1)); });
    EXPECT_TRUE(ModSQLs::InsCorvaltGol(2024, 5, 7, QStringLiteral("O'Brien Ana")));
    const QString t = traced();
    EXPECT_TRUE(t.contains(golden("InsCorvaltGol_other.sql") + QLatin1Char('\n'))) << t.toStdString();
    // The wage-guarantee probe is recorded ahead of the insert: the switches are settled before
    // the row is written.
    EXPECT_LT(t.indexOf(QStringLiteral("Corvalt_BifeazaCuFGar")), t.indexOf(QStringLiteral("INSERT")));
    EXPECT_EQ(row(7), QStringLiteral("1,1,0,0,0"));
}

// A new hire owes the work-insurance contribution from January 2018 on, where the
// database holds that rule; before it, or without it, the switch starts off.
TEST_F(NewRowsTest, TheWorkInsuranceSwitchOfANewHireFollowsTheMonthsLaw) {
    struct Case {
        const char* name;
        int16_t year, month;
        int16_t rule;
        int16_t edition;
        int cam;
    };
    // The cases stand on both sides of the limit: with the rule on, December 2017 gives 0 and
    // January 2018 gives 1; with the rule off, May 2024 gives 0 again.
    const Case cases[] = {
        {"December 2017", 2017, 12, 1, 0, 0}, {"January 2018", 2018, 1, 1, 0, 1},
        {"the working month", 2024, 5, 1, 0, 1}, {"without the rule", 2024, 5, 0, 0, 0},
        {"client edition", 2024, 5, 1, 252, 1},
    };
    const int16_t year = GCf_A_s, month = GCf_L_s;
    int marca = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The globals move together with the arguments, as the insert works on the month of the
        // globals; they outlive the case, hence the copies put back after the loop.
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        GCf_OUG79 = c.rule;
        GCf_ModCReal = corvalt::Value(c.edition);
        EXPECT_TRUE(ModSQLs::InsCorvaltGol(c.year, c.month, ++marca, QStringLiteral("Nou")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT CuCAsM FROM pCorvalt WHERE Marca=") + QString::number(marca))
                      .toInt32(),
                  c.cam);
    }
    GCf_A_s = year;
    GCf_L_s = month;
}

// The three companion inserts choose the pArh tables by the archive flag, while the month row's
// insert raises an error under it and writes to neither table.
TEST_F(NewRowsTest, CompanionRowsFollowTheArchiveFlagTheMonthRowRaises) {
    enterArchive();
    EXPECT_TRUE(ModSQLs::InsExtensiiGol(2024, 4, 7));
    EXPECT_TRUE(ModSQLs::InsBazeCASGol(2024, 4, 7));
    EXPECT_TRUE(ModSQLs::InsConcStatGol(2024, 4, 7));
    for (const char* t : {"pArhExtensii", "pArhBazeCAS", "pArhConcStat"})
        EXPECT_EQ(count(QLatin1String(t) + QStringLiteral(" WHERE Anul=2024 AND Luna=4 AND Marca=7")), 1)
            << t;
    try {
        ModSQLs::InsCorvaltGol(2024, 4, 7, QStringLiteral("Nou"));
        // Reached only when the call did not throw; without it a builder that returned normally
        // would get through this block unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.source(), QStringLiteral("InsCorvaltGol"));
    }
    EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Marca=7")), 0);
    EXPECT_EQ(count(QStringLiteral("pArhCorvalt WHERE Marca=7")), 0);
    leaveArchive();
}

TEST_F(NewRowsTest, ASecondRowWithTheSameKeyIsShownAndRaised) {
    struct Case {
        const char* builder;
        const char* word;
        std::function<bool()> insert;
    };
    // Employee 2 already has a row in each of the four tables for May 2024, so each insert meets a
    // duplicate key. The word is the table's name in the message, without its p prefix.
    const Case cases[] = {
        {"InsCorvaltGol", "Corvalt",
         [] { return ModSQLs::InsCorvaltGol(2024, 5, 2, QStringLiteral("Ionescu")); }},
        {"InsExtensiiGol", "Extensii", [] { return ModSQLs::InsExtensiiGol(2024, 5, 2); }},
        {"InsBazeCASGol", "BazeCAS", [] { return ModSQLs::InsBazeCASGol(2024, 5, 2); }},
        {"InsConcStatGol", "ConcStat", [] { return ModSQLs::InsConcStatGol(2024, 5, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        host.clear();
        try {
            // The result is not looked at, since the failure comes as an exception. By the time it
            // is caught, the builder has shown one box and logged the error with the employee's
            // number.
            c.insert();
            ADD_FAILURE() << "no error raised";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.source(), QLatin1String(c.builder));
        }
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Marca:2 nu a putut fi inserata in ") +
                                                  QLatin1String(c.word) + QStringLiteral(" ...\r\r")));
        EXPECT_TRUE(host.logged(
            HostServices::LogError,
            QStringLiteral("[EROARE] ModSQL::") + QLatin1String(c.builder) + QStringLiteral(" marca:2")));
    }
}

}  // namespace

}  // namespace corvalt::staff
