// Two programs on one database: the annual leave window of this one shows Popescu and
// is being edited while another program (this one again, as a child) stores his month
// as the payroll run stores it (at once, or holding its group's transaction while the
// window saves), or takes his month away as a closing does; then F9. The clerk is
// asked; saving anyway writes what he changed and leaves every cell and figure the run
// wrote as the run wrote it; declining writes nothing. A month gone is said, and
// nothing is written.
//
// The figures, by hand. At the window's load Popescu has 21 normal days, no
// correction, 3 supplementary, 5 carried; taken January 2, February 3, March 9, April
// 7 and nothing yet in May (CoEf ' 2 3 9 7' and eight blank cells, zConc 0), so his
// taken total is 2 + 3 + 9 + 7 = 21; his leave base and daily average are 0. His
// three months before May (mode 5): 4420 lei of salary and 21 working days each.
//
// The run's store: the timesheet gave May 2 days of leave (zConc 2); the profile keeps
// January to April and puts 2 in May, " 0" after it: ' 2 3 9 7 2 0 0 0 0 0 0 0'; the
// days taken in the year 21 + 2 = 23; the leave base of mode 5 is the three months'
// 3 x 4420 = 13260 lei over 3 x 21 = 63 days, times May's 21 working days:
// 13260 / 63 x 21 = 4420, and its daily average 4420 / 21 = 210.476... = 210.48.
#include <QProcess>

#include <cstdio>
#include <memory>

#include "schema/testing/OtherProgram.h"
#include "time/annualleave/mod_Conced.h"
#include "time/tests/conced_support.h"

namespace corvalt::time {

using namespace concedtest;

namespace {

const char* const kDatabaseVar = "CORVALT_TEST_LEAVE_OTHER_DATABASE";
const char* const kModeVar = "CORVALT_TEST_LEAVE_OTHER_MODE";
const char* const kHolding = "HOLDING";

QString popescu() {
    return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
        .arg(kYear)
        .arg(kMonth)
        .arg(kMarcaPopescu);
}

// What the run stores of Popescu's month (the figures above).
QStringList runsStore() {
    return {QStringLiteral("UPDATE pCorvalt SET zCon_ETot=23, Brut=4420") + popescu(),
            QStringLiteral("UPDATE pExtensii SET zConc=2, BzConc=4420, MedZCo1=210.48") + popescu(),
            QStringLiteral("UPDATE pConcStat SET CoEf=' 2 3 9 7 2 0 0 0 0 0 0 0'") + popescu()};
}

// What a closing leaves of May in the working tables: nothing.
QStringList closingsEnd() {
    QStringList sql;
    for (const char* t : {"pCorvalt", "pExtensii", "pConcStat"})
        sql << QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3")
                   .arg(QLatin1String(t))
                   .arg(kYear)
                   .arg(kMonth);
    return sql;
}

// The other program: skipped unless a test of this file started it. "run" stores as
// the run at once, "held" stores and holds the transaction until told, "closed" takes
// the month away.
TEST(ConcedOfficeOther, WorksOnTheParentsMonth) {
    const QString mode = qEnvironmentVariable(kModeVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by ConcedOfficeTest only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    conn->BeginTrans();
    for (const QString& sql : mode == QLatin1String("closed") ? closingsEnd() : runsStore()) conn->Execute(sql);
    if (mode == QLatin1String("held")) fixture::HoldUntilTold(kHolding);
    conn->CommitTrans();
    conn->CloseConnection();
    std::printf("STORED\n");
    std::fflush(stdout);
}

class ConcedOfficeTest : public ConcedWindowTest {
protected:
    void SetUp() override {
        ConcedWindowTest::SetUp();
        start();
    }
    // Popescu's rows as the window loads them (the figures above).
    static void start() {
        exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=21, zCon_CTot=0, zCon_STot=3, zCon_RTot=5, zCon_S2Tot=0, "
                            "zCon_ETot=21, Brut=0") +
             popescu());
        exec(QStringLiteral("UPDATE pExtensii SET zConc=0, zCompCoAnt=0, zCompConc=0, BzConc=0, MedZCo1=0, "
                            "ModKConc=-1") +
             popescu());
        exec(QStringLiteral("UPDATE pConcStat SET CoEf='%1', SbSP1=4420, SbSP2=4420, SbSP3=4420, ZL1=21, ZL2=21, "
                            "ZL3=21")
                 .arg(QStringLiteral(" 2 3 9 7") + QString(16, QLatin1Char(' '))) +
             popescu());
    }
    // Popescu loaded and his face in force edited (the bases panel opened first).
    void edit(bool bases) {
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->WindowMode(), 0);
        if (bases) {
            window->ShowBzConc();
            ASSERT_TRUE(window->PanelOpen());
        }
        window->ModConc();
        ASSERT_EQ(bases ? window->PanelMode() : window->WindowMode(), 2);
    }
    // The other program in `mode`, to its end; a "held" one is told to go on at once,
    // and its commit comes while the window's save waits for it (saveAndEnd).
    void otherProgram(const char* mode) {
        other_ = std::make_unique<QProcess>();
        fixture::StartOtherProgram(*other_, QStringLiteral("ConcedOfficeOther.WorksOnTheParentsMonth"), kDatabaseVar,
                                   DBConn->ConnectionString(), {{kModeVar, QLatin1String(mode)}});
        QByteArray out;
        const bool held = QLatin1String(mode) == QLatin1String("held");
        ASSERT_TRUE(fixture::WaitForLine(*other_, out, held ? kHolding : "STORED")) << out.toStdString();
        if (held) {
            fixture::TellToGoOn(*other_);
            return;
        }
        other_->waitForFinished(fixture::kOtherProgramWaitMs);
        other_.reset();
    }
    // F9, the question answered `yes`; then the other program's end.
    void saveAndEnd(bool yes) {
        boxes.texts.clear();
        boxes.yes = {yes};
        press(Qt::Key_F9);
        if (!other_) return;
        QByteArray out;
        EXPECT_TRUE(fixture::WaitForLine(*other_, out, "STORED")) << out.toStdString();
        other_->waitForFinished(fixture::kOtherProgramWaitMs);
        other_.reset();
    }
    QString question() const {
        return QStringLiteral("Datele de concediu ale marcii 1 - ") + box(QStringLiteral("DBtx_Nume"))->Text().trimmed() +
               QStringLiteral(" au fost modificate de la afisare (de alt utilizator sau de calculul salariilor).");
    }
    static Value stored(const char* table, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      popescu());
    }
    // After a closing elsewhere, in the face `bases`: F9 says so, writes nothing, and
    // the window goes on editing.
    void saveAfterTheClosing(bool bases) {
        edit(bases);
        if (HasFatalFailure()) return;
        box(bases ? "DBtx_Ore" : "DBtx_Zco", bases ? 0 : 1)->setText(QStringLiteral("1"));
        otherProgram("closed");
        if (HasFatalFailure()) return;
        // No question: the box is the one that says the month is gone.
        saveAndEnd(false);
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Marca 1 nu mai este in salarizare in luna 05.2024 ...")});
        EXPECT_EQ(bases ? window->PanelMode() : window->WindowMode(), 2);
        for (const char* t : {"pCorvalt", "pExtensii", "pConcStat"})
            EXPECT_EQ(count(QLatin1String(t) + QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")),
                      0)
                << t;
    }
    std::unique_ptr<QProcess> other_;
};

// The main face: the clerk types a correction day (and, in one case, April's 7 taken
// days as 8) while the other program stores the run's month; F9.
TEST_F(ConcedOfficeTest, ADaysSaveAfterTheRunStoredTheEmployeeKeepsTheRunsCellsAndFigures) {
    struct Case {
        const char* name;
        const char* other;  // how the run stores
        bool april;         // the clerk types April's days too
        bool yes;
        // Stored after the save.
        int correction;
        const char* coEf;
        int mode;  // the window's after the save
    };
    const Case cases[] = {
        // Saved anyway: the clerk's correction day; the profile and the days taken the run's.
        {"stored, saved anyway", "run", false, true, 1, " 2 3 9 7 2 0 0 0 0 0 0 0", 0},
        // Declined: nothing of the clerk's; the window goes on editing.
        {"stored, declined", "run", false, false, 0, " 2 3 9 7 2 0 0 0 0 0 0 0", 2},
        // April as the clerk typed it, May the run's.
        {"stored, April typed, saved anyway", "run", true, true, 1, " 2 3 9 8 2 0 0 0 0 0 0 0", 0},
        // The run's group still open when F9 is pressed: the save waits for its commit.
        {"held in its group, saved anyway", "held", false, true, 1, " 2 3 9 7 2 0 0 0 0 0 0 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        edit(false);
        if (HasFatalFailure()) return;
        box("DBtx_Zco", 1)->setText(QStringLiteral("1"));
        if (c.april) box("DBtx_CoEf", 3)->setText(QStringLiteral("8"));
        otherProgram(c.other);
        if (HasFatalFailure()) return;
        saveAndEnd(c.yes);
        EXPECT_TRUE(boxed(question())) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window->WindowMode(), c.mode);
        EXPECT_EQ(stored("pCorvalt", "zCon_CTot").toInt32(), c.correction);
        EXPECT_EQ(stored("pConcStat", "CoEf").toText(), QLatin1String(c.coEf));
        // The run's figures either way.
        EXPECT_EQ(stored("pCorvalt", "zCon_ETot").toInt32(), 23);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "BzConc").toDouble(), 4420);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "MedZCo1").toDouble(), 210.48);
        // What the clerk did not touch, as it was.
        EXPECT_EQ(stored("pCorvalt", "zCon_NTot").toInt32(), 21);
        EXPECT_EQ(stored("pCorvalt", "zCon_STot").toInt32(), 3);
    }
}

// The bases panel: the clerk types 20 days for April (the box left, so the base is
// worked out again in the window) while the other program stores the run's month; F9.
// In the window: 13260 lei over 20 + 21 + 21 = 62 days, times 21: 4491.29, whole 4491;
// 4491 / 21 = 213.857... = 213.86. Saved anyway, April's 20 days are stored and the
// base and average stay the run's 4420 and 210.48; declined, nothing is stored.
TEST_F(ConcedOfficeTest, ABasesSaveAfterTheRunStoredTheEmployeeKeepsTheRunsBase) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "saved anyway" : "declined");
        start();
        edit(true);
        if (HasFatalFailure()) return;
        box("DBtx_Ore", 0)->setText(QStringLiteral("20"));
        window->CalcBzConc();
        ASSERT_EQ(box(QStringLiteral("DBtx_BzConc"))->Text(), QStringLiteral("4491"));
        ASSERT_EQ(box(QStringLiteral("DBtx_MedZCo"))->Text(), QStringLiteral("213.86"));
        otherProgram("run");
        if (HasFatalFailure()) return;
        saveAndEnd(yes);
        EXPECT_TRUE(boxed(question())) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window->PanelMode(), yes ? 0 : 2);
        EXPECT_EQ(stored("pConcStat", "ZL1").toInt32(), yes ? 20 : 21);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "BzConc").toDouble(), 4420);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "MedZCo1").toDouble(), 210.48);
        EXPECT_EQ(stored("pConcStat", "CoEf").toText(), QStringLiteral(" 2 3 9 7 2 0 0 0 0 0 0 0"));
    }
}

// The month taken away by a closing elsewhere while the clerk edits: F9 says so, in
// either face, writes nothing, and the window goes on editing.
TEST_F(ConcedOfficeTest, ADaysSaveAfterTheMonthWasClosedElsewhereSaysSoAndWritesNothing) {
    saveAfterTheClosing(false);
}

TEST_F(ConcedOfficeTest, ABasesSaveAfterTheMonthWasClosedElsewhereSaysSoAndWritesNothing) {
    saveAfterTheClosing(true);
}

// Saved once, the window's rows are its own: a second save asks nothing, and the
// working month's cell is the month's leave days as its row holds them.
TEST_F(ConcedOfficeTest, ASecondSaveOverTheWindowsOwnSaveAsksNothing) {
    exec(QStringLiteral("UPDATE pExtensii SET zConc=2") + popescu());
    open();
    load(kMarcaPopescu);
    for (const char* correction : {"1", "2"}) {
        window->ModConc();
        box("DBtx_Zco", 1)->setText(QLatin1String(correction));
        boxes.texts.clear();
        ASSERT_TRUE(window->ValConc());
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(stored("pCorvalt", "zCon_CTot").toInt32(), QByteArray(correction).toInt());
        // January to April as they were, May the month's 2 days, later " 0".
        EXPECT_EQ(stored("pConcStat", "CoEf").toText(), QStringLiteral(" 2 3 9 7 2 0 0 0 0 0 0 0"));
    }
}

}  // namespace

}  // namespace corvalt::time
