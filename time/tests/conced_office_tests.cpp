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

#include "payrun/MonthHold.h"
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

// A closing's end as the month's hold reads it: May's unit row archived too.
QStringList closingsEndArchived() {
    return closingsEnd() << QStringLiteral("INSERT INTO ArhCFGCorvalt (CodNod, AnDeLucru, LunaDeLucru) VALUES "
                                           "(1, %1, %2)")
                                .arg(kYear)
                                .arg(kMonth);
}

// The other program: skipped unless a test of this file started it. "run" stores as
// the run at once, "held" stores and holds the transaction until told, "closed" takes
// the month away, "archived" as a closing does, its unit row archived; "hold" holds
// the month as the payroll run does ("HOLDING", or "REFUSED" when it cannot) until told.
TEST(ConcedOfficeOther, WorksOnTheParentsMonth) {
    const QString mode = qEnvironmentVariable(kModeVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by ConcedOfficeTest only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    if (mode == QLatin1String("hold")) {
        DBConn = conn;
        CCod_Unit = 1;
        GCf_A_s = int16_t(kYear);
        GCf_L_s = int16_t(kMonth);
        CurrentUser = UserRecord{QStringLiteral("maria"), QString(), QString(), QString()};
        QString refusal;
        auto hold = payrun::MonthHold::Take(payrun::kWorkRun, GCf_A_s, GCf_L_s, &refusal);
        if (!hold) {
            std::printf("REFUSED %s\n", qPrintable(refusal));
            std::fflush(stdout);
            return;
        }
        fixture::HoldUntilTold(kHolding);
        hold.reset();
        DBConn.reset();
        conn->CloseConnection();
        return;
    }
    conn->BeginTrans();
    const QStringList sql = mode == QLatin1String("closed")     ? closingsEnd()
                            : mode == QLatin1String("archived") ? closingsEndArchived()
                                                                : runsStore();
    for (const QString& s : sql) conn->Execute(s);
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
        const bool holding = QLatin1String(mode) == QLatin1String("hold");
        ASSERT_TRUE(fixture::WaitForLine(*other_, out, held || holding ? kHolding : "STORED")) << out.toStdString();
        if (holding) return;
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
        endOther();
    }
    // A "held" other program's end, once its group committed.
    void endOther() {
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
    // The other program holding the month (otherProgram("hold")) told to let go, to its end.
    void letGo() {
        if (!other_) return;
        fixture::TellToGoOn(*other_);
        other_->waitForFinished(fixture::kOtherProgramWaitMs);
        other_.reset();
    }
    // Whether another program can hold the month now: this one let go of it.
    static bool monthFree() {
        QProcess other;
        fixture::StartOtherProgram(other, QStringLiteral("ConcedOfficeOther.WorksOnTheParentsMonth"), kDatabaseVar,
                                   DBConn->ConnectionString(), {{kModeVar, QStringLiteral("hold")}});
        QByteArray out;
        const bool held = fixture::WaitForLine(other, out, kHolding);
        if (held) fixture::TellToGoOn(other);
        other.waitForFinished(fixture::kOtherProgramWaitMs);
        return held;
    }
    // April 2024 in the archive, the one month of the three before May it holds for
    // Popescu: 4000 lei of salary and 420 of permanent bonuses, 21 working days, in new
    // lei (taken over as they are).
    static void april() {
        exec(QStringLiteral("UPDATE pArhCorvalt SET SalBaza=4000, SumSpPerm=420 WHERE Cod_Unit=1 AND Anul=2024 AND "
                            "Luna=4 AND Marca=%1")
                 .arg(kMarcaPopescu));
        exec(QStringLiteral("UPDATE pArhCfgLuna SET ZiNorm=21, InRON=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4"));
        exec(QStringLiteral("UPDATE pConcStat SET SbSP1=777, ZL1=7") + popescu());
        exec(QStringLiteral("UPDATE pExtensii SET ModKConc=5") + popescu());
    }
    // Popescu's rows as loaded, April in the archive, and his bases panel shown.
    void showBases() {
        start();
        april();
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->WindowMode(), 0);
        window->ShowBzConc();
        ASSERT_TRUE(window->PanelOpen());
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

// The employee's take-over of his three months from the archive (mode 5, the archive
// holding April alone: April's cell SbSP1 becomes 4000 + 420 = 4420 lei and ZL1 its 21
// days; February's and March's keep what they had) after the other program stored the
// run's month or took the month away, Popescu shown before. Stored by the run: asked as
// a save is; saved anyway, April taken over and the run's figures as the run stored
// them; declined, nothing taken over. Taken away: the box that says so, nothing written.
TEST_F(ConcedOfficeTest, AnEmployeesTakeOverAfterTheRunStoredHimAsksAsASaveDoes) {
    struct Case {
        const char* name;
        const char* other;
        bool yes;
        bool asked;
        double sbsp1;  // after the take-over; < 0: the row is gone
        int zl1;
    };
    const Case cases[] = {
        {"stored, taken over anyway", "run", true, true, 4420, 21},
        {"stored, declined", "run", false, true, 777, 7},
        // The run's group still open at the take-over: it waits for the group's commit.
        {"held in its group, taken over anyway", "held", true, true, 4420, 21},
        // Last: May's rows are gone after it.
        {"month closed elsewhere", "closed", false, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showBases();
        if (HasFatalFailure()) return;
        otherProgram(c.other);
        if (HasFatalFailure()) return;
        boxes.texts.clear();
        // The take-over's own question first, then the one of rows changed since shown.
        boxes.yes = {true, c.yes};
        window->PrelBzConc();
        QApplication::processEvents();
        endOther();
        EXPECT_EQ(boxed(question()), c.asked) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        if (c.sbsp1 < 0) {
            EXPECT_TRUE(boxed(QStringLiteral("Marca 1 nu mai este in salarizare in luna 05.2024 ...")))
                << boxes.texts.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(count(QStringLiteral("pConcStat") + popescu()), 0);
            continue;
        }
        EXPECT_DOUBLE_EQ(stored("pConcStat", "SbSP1").toDouble(), c.sbsp1);
        EXPECT_EQ(stored("pConcStat", "ZL1").toInt32(), c.zl1);
        // February and March, not in the archive: as they were.
        EXPECT_DOUBLE_EQ(stored("pConcStat", "SbSP2").toDouble(), 4420);
        EXPECT_EQ(stored("pConcStat", "ZL3").toInt32(), 21);
        // The run's figures either way.
        EXPECT_EQ(stored("pCorvalt", "zCon_ETot").toInt32(), 23);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "BzConc").toDouble(), 4420);
        EXPECT_EQ(stored("pConcStat", "CoEf").toText(), QStringLiteral(" 2 3 9 7 2 0 0 0 0 0 0 0"));
        if (!c.yes) continue;
        // The window still shows the days as loaded (21 taken): its next save of them,
        // a correction day typed, is asked about again and keeps the run's 23.
        window->CloseBzConc();
        window->ModConc();
        ASSERT_EQ(window->WindowMode(), 2);
        box("DBtx_Zco", 1)->setText(QStringLiteral("1"));
        boxes.texts.clear();
        boxes.yes = {true};
        ASSERT_TRUE(window->ValConc()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxed(question())) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(stored("pCorvalt", "zCon_CTot").toInt32(), 1);
        EXPECT_EQ(stored("pCorvalt", "zCon_ETot").toInt32(), 23);
        EXPECT_DOUBLE_EQ(stored("pConcStat", "SbSP1").toDouble(), 4420);
    }
}

// The general take-over rewrites every employee's leave bases: it holds the month. While
// the other program holds it as the payroll run does, it is refused with the box that
// names the run, and writes nothing; once the month was closed elsewhere (its unit row
// archived), it says so; either refusal is the one box, before its two questions (it
// asked them first, then was refused). With the month free it asks them and takes April
// over (4420 lei, 21 days, as above) and lets go of the month, which another program
// then holds.
TEST_F(ConcedOfficeTest, TheGeneralTakeOverHoldsTheMonth) {
    struct Case {
        const char* name;
        const char* other;  // nullptr: the month free
        const char* box;    // the box's start; nullptr: none of refusal
        double sbsp1;       // after it; < 0: the row is gone
        int zl1;
    };
    const Case cases[] = {
        {"held by the run", "hold", "Luna 05.2024 a unitatii 1 este ocupata: Recalcul salarii", 777, 7},
        {"free", nullptr, nullptr, 4420, 21},
        // Last: May's rows are gone after it.
        {"closed elsewhere", "archived",
         "Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp.", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showBases();
        if (HasFatalFailure()) return;
        if (c.other) otherProgram(c.other);
        if (HasFatalFailure()) return;
        boxes.texts.clear();
        // Yes to both questions where they are to come; a question before a refusal is
        // answered No and shows as the first box.
        boxes.yes = c.box ? std::deque<bool>{} : std::deque<bool>{true, true};
        window->PrelGenBzConc();
        QApplication::processEvents();
        letGo();
        const QString all = boxes.texts.join(QLatin1Char('\n'));
        if (c.box) {
            ASSERT_EQ(boxes.texts.size(), 1) << all.toStdString();
            EXPECT_TRUE(boxes.texts[0].startsWith(QLatin1String(c.box))) << all.toStdString();
        } else {
            EXPECT_EQ(boxes.texts.size(), 2) << all.toStdString();
        }
        if (c.sbsp1 < 0) {
            EXPECT_EQ(count(QStringLiteral("pConcStat") + popescu()), 0);
        } else {
            EXPECT_DOUBLE_EQ(stored("pConcStat", "SbSP1").toDouble(), c.sbsp1);
            EXPECT_EQ(stored("pConcStat", "ZL1").toInt32(), c.zl1);
        }
        // Held or not, refused or not, the month is let go.
        EXPECT_TRUE(monthFree());
    }
}

// An employee whose month lacks his extension and leave rows gets both when the window
// shows him, in one transaction: when the leave row cannot be made (here the database
// refuses it), the extension row is not left behind alone, and the window shows no one.
TEST_F(ConcedOfficeTest, TheRowsMadeAtTheLoadAreMadeTogetherOrNotAtAll) {
    for (const char* t : {"pExtensii", "pConcStat"}) exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)) + popescu());
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION refuse_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER refuse_t BEFORE INSERT ON pConcStat FOR EACH ROW EXECUTE FUNCTION "
                            "refuse_f()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER refuse_t BEFORE INSERT ON pConcStat BEGIN SELECT RAISE(ABORT, "
                            "'refused'); END"));
    }
    open();
    boxes.texts.clear();
    load(kMarcaPopescu);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la aducerea datelor pentru concedii ...")))
        << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->WindowMode(), -1);
    EXPECT_EQ(count(QStringLiteral("pExtensii") + popescu()), 0);
    EXPECT_EQ(count(QStringLiteral("pConcStat") + popescu()), 0);
    // Without the refusal both are made, and a save over them asks nothing.
    exec(QStringLiteral("DROP TRIGGER refuse_t") +
         (stravon::testing::onPostgres() ? QStringLiteral(" ON pConcStat") : QString()));
    boxes.texts.clear();
    load(kMarcaPopescu);
    EXPECT_EQ(window->WindowMode(), 0);
    EXPECT_EQ(count(QStringLiteral("pExtensii") + popescu()), 1);
    EXPECT_EQ(count(QStringLiteral("pConcStat") + popescu()), 1);
    window->ModConc();
    box("DBtx_Zco", 1)->setText(QStringLiteral("1"));
    boxes.texts.clear();
    ASSERT_TRUE(window->ValConc()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(boxed(question())) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored("pCorvalt", "zCon_CTot").toInt32(), 1);
}

}  // namespace

}  // namespace corvalt::time
