// The daily timesheet row of daily mode 1 over the fixture's working month (May
// 2024: the 1st a Wednesday, Saturdays and Sundays free): whether a row belongs in a
// month, its creation, marking and removal, the checks of a new hire or leaving
// date, the cell parsers, the generation of every employee and the server
// initialisation.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"
#include "schema/StepsTimeDaily.h"
#include "shell/DailyTimesheetLink.h"
#include "time/daily/mod_PontZi.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using namespace corvalt::fixture;

namespace {

// Hands the routines their dates as ISO text rather than as a Date. Callers must test a nullable
// pointer first and pass kNone instead, as the case loops below do.
Value date(const char* iso) {
    return Value(QString::fromLatin1(iso));
}
// The absent hire or leaving date: a contract open on that side.
const Value kNone = Value::null();

// The helpers here read the tables with plain SQL instead of asking mod_PontZi, so an expectation
// never rests on the routines it is meant to check.
class PontZiTest : public timetest::TimeTest {
protected:
    // The day becomes part of the column name (p1 to p31), so it must lie in 1..31. Unit 1 is
    // fixed in the condition, which keeps rows of other units out of the result. Qt treats a null
    // and an empty QString as equal, so a comparison with QString() does not tell an empty cell
    // from a NULL one.
    static QString cellOf(int marca, int day, int year, int month, const QString& table = QStringLiteral("pPontZi")) {
        return scalar(QStringLiteral("SELECT p%1 FROM %2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4 AND Marca=%5")
                          .arg(day)
                          .arg(table)
                          .arg(year)
                          .arg(month)
                          .arg(marca))
            .toText();
    }
    // The cells 1 .. 31 of the row as "d=value" for the non-empty ones.
    static QStringList filled(int marca, int year = kYear, int month = kMonth,
                              const QString& table = QStringLiteral("pPontZi")) {
        QStringList out;
        // The loop runs to 31 whatever the length of the month, so something left in p31 of a
        // 30-day month shows up in the list. A cell holding a single blank counts as filled,
        // because the text is not trimmed.
        for (int d = 1; d <= 31; ++d) {
            const QString c = cellOf(marca, d, year, month, table);
            if (!c.isEmpty()) out << QStringLiteral("%1=%2").arg(d).arg(c);
        }
        return out;
    }
    // True for exactly one row. Two rows for the same unit, month and number give false, just as
    // none does.
    static bool hasRow(int marca, int year = kYear, int month = kMonth, const QString& table = QStringLiteral("pPontZi")) {
        return count(QStringLiteral("%1 WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                         .arg(table)
                         .arg(year)
                         .arg(month)
                         .arg(marca)) == 1;
    }
    // The May row's marks for the weekends, "--" each.
    static QStringList weekends() {
        QStringList out;
        // The 1st is a Wednesday, so the first Saturday is the 4th, and the pairs follow in steps
        // of seven: 4/5, 11/12, 18/19, 25/26.
        for (int d : {4, 5, 11, 12, 18, 19, 25, 26}) out << QStringLiteral("%1=--").arg(d);
        return out;
    }
};

// Both limits are inclusive: a leaving date of 1 May or a hire date of 31 May still puts the
// employee in the month. Overlap alone is not enough. Hire on the 20th with leaving on the 5th
// satisfies "hired by 31 May" and "left no earlier than 1 May", yet it must give false because the
// dates are reversed.
TEST_F(PontZiTest, EmployedInTheMonthByHireAndLeavingDates) {
    struct Case {
        const char* hire;
        const char* leave;
        bool active;
    } cases[] = {
        {nullptr, nullptr, true},
        {nullptr, "2024-04-30", false},  // left on the last day of the month before
        {nullptr, "2024-05-01", true},
        {"2024-05-31", nullptr, true},
        {"2024-06-01", nullptr, false},
        {"2024-04-01", "2024-06-30", true},   // before and after the month
        {"2024-04-01", "2024-05-01", true},   // before, leaving inside
        {"2024-04-01", "2024-04-30", false},  // both before
        {"2024-05-31", "2024-06-02", true},   // inside, leaving after
        {"2024-06-01", "2024-06-30", false},  // both after
        {"2024-05-05", "2024-05-20", true},   // both inside
        {"2024-05-20", "2024-05-05", false},  // both inside, hire after leaving
        {"2024-05-10", "2024-05-10", true},
    };
    for (const Case& c : cases) {
        const Value u = c.hire ? date(c.hire) : kNone;
        const Value p = c.leave ? date(c.leave) : kNone;
        // The streamed dates name the failing case, with "-" for a missing one.
        EXPECT_EQ(mod_PontZi::EsteActivInLuna(kYear, kMonth, kMarcaPopescu, u, p), c.active)
            << (c.hire ? c.hire : "-") << " " << (c.leave ? c.leave : "-");
    }
}

// Without dates the contract would count as open in May, so it is the missing payroll entry alone
// that stops the row here. The routine reports this at information level and does not raise an
// error.
TEST_F(PontZiTest, AnEmployeeAbsentFromThePayrollGetsNoRowAndIsLogged) {
    workingCalendar();
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaLeft, kNone, kNone);
    EXPECT_FALSE(hasRow(kMarcaLeft));
    EXPECT_TRUE(host.logged(HostServices::LogInfo, QStringLiteral("Marca : 4 nu este in salarizare ...")));
}

TEST_F(PontZiTest, OpeningCreatesTheRowMarksTheWeekendsAndStopsWithoutTheNextCalendar) {
    workingCalendar();
    // A hire date years back leaves no day of May outside the contract, so the weekends are the
    // only cells expected to be marked.
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2020-03-01"), kNone);
    EXPECT_EQ(filled(kMarcaPopescu), weekends());
    // The query names no month, so it has to run while May's row is the only one for this number,
    // before June's is created below.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Oper FROM pPontZi WHERE Marca=1")).toText(), kUser);
    EXPECT_FALSE(hasRow(kMarcaPopescu, kYear, 6));  // June has no calendar
    // The same call is repeated once June has a calendar. May's row already exists by then, so
    // this also shows that opening a month again goes on to the following month.
    calendar(kYear, 6);
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2020-03-01"), kNone);
    EXPECT_TRUE(hasRow(kMarcaPopescu, kYear, 6));
    EXPECT_EQ(cellOf(kMarcaPopescu, 1, kYear, 6), QStringLiteral("--"));  // 1 June 2024, a Saturday
}

// The following month of 12/2024 is 1/2025: the year goes up and the month starts again at 1. The
// last expectation catches a year that advances while the month runs on to 13.
TEST_F(PontZiTest, DecemberIsFollowedByJanuary) {
    calendar(2024, 12);
    calendar(2025, 1);
    mod_PontZi::PutPontZiMarca(2024, 12, kMarcaPopescu, kNone, kNone);
    EXPECT_TRUE(hasRow(kMarcaPopescu, 2024, 12));
    EXPECT_TRUE(hasRow(kMarcaPopescu, 2025, 1));
    EXPECT_FALSE(hasRow(kMarcaPopescu, 2025, 13));
}

TEST_F(PontZiTest, ARowOfAMonthTheContractDoesNotReachIsDeleted) {
    workingCalendar();
    // The row exists beforehand with hours on the 3rd, so the test shows that entered hours do not
    // protect it. Leaving on 30 April, one day before the month starts, removes the whole row
    // instead of filling it with marks.
    dailyRow(kMarcaPopescu, {{3, QStringLiteral("8")}});
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2020-03-01"), date("2024-04-30"));
    EXPECT_FALSE(hasRow(kMarcaPopescu));
}

// A working day outside the contract gets NL, while a free day gets "--" on either side of the
// limits. The hire day and the leaving day belong to the contract. With hire on the 10th, the 9th
// is NL and the 10th stays empty; with leaving on the 20th, the 20th stays empty and the 21st is
// NL.
TEST_F(PontZiTest, MarksOfTheDaysOutsideTheContract) {
    workingCalendar();
    struct Case {
        const char* name;
        const char* hire;
        const char* leave;
        QStringList expected;
    } cases[] = {
        {"hired on the 10th", "2024-05-10", nullptr,
         {"1=NL", "2=NL", "3=NL", "4=--", "5=--", "6=NL", "7=NL", "8=NL", "9=NL", "11=--", "12=--", "18=--", "19=--",
          "25=--", "26=--"}},
        {"hired on the 5th, leaving on the 20th", "2024-05-05", "2024-05-20",
         {"1=NL", "2=NL", "3=NL", "4=--", "5=--", "11=--", "12=--", "18=--", "19=--", "21=NL", "22=NL", "23=NL", "24=NL",
          "25=--", "26=--", "27=NL", "28=NL", "29=NL", "30=NL", "31=NL"}},
        {"hired before the month, leaving on the 29th", "2020-03-01", "2024-05-29",
         {"4=--", "5=--", "11=--", "12=--", "18=--", "19=--", "25=--", "26=--", "30=NL", "31=NL"}},
        {"hired before and leaving after the month", "2020-03-01", "2024-07-01", weekends()},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh row. Free-day marks do not replace what a cell already holds, so
        // marks from the case before could stay and hide a wrong result.
        exec(QStringLiteral("DELETE FROM pPontZi"));
        mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date(c.hire), c.leave ? date(c.leave) : kNone);
        EXPECT_EQ(filled(kMarcaPopescu), c.expected) << c.name;
    }
}

TEST_F(PontZiTest, FreeDayMarksKeepWhatACellHoldsButNotBeforeTheHireDate) {
    workingCalendar();
    // Three kinds of day meet with a hire on the 3rd: the 1st is a working day before it, the 4th
    // a Saturday after it and the 6th a Monday after it. Only the first loses its content. The
    // 5th, a Sunday left empty, shows that an empty free day is still marked.
    dailyRow(kMarcaPopescu, {{1, QStringLiteral("8")}, {4, QStringLiteral("CO")}, {6, QStringLiteral("CO")}});
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2024-05-03"), kNone);
    EXPECT_EQ(cellOf(kMarcaPopescu, 1, kYear, kMonth), QStringLiteral("NL"));  // working day before the hire
    EXPECT_EQ(cellOf(kMarcaPopescu, 4, kYear, kMonth), QStringLiteral("CO"));  // a free day keeps its code
    EXPECT_EQ(cellOf(kMarcaPopescu, 6, kYear, kMonth), QStringLiteral("CO"));
    EXPECT_EQ(cellOf(kMarcaPopescu, 5, kYear, kMonth), QStringLiteral("--"));
}

TEST_F(PontZiTest, APaidFreeDayIsOBOutsideASuspensionOnly) {
    workingCalendar();
    // The 1st and 2nd are a Wednesday and a Thursday, so it is this change that turns them into
    // paid free days.
    exec(QStringLiteral("UPDATE pCaLun SET TipZ=0, ZiLbP=1 WHERE Ziua IN (1, 2)"));
    // The suspension starts in April and ends on 1 May. It therefore covers the 1st, end date
    // included, and the 2nd is the first day outside it.
    exec(QStringLiteral("INSERT INTO pContracteSuspendate (Cod_Unit, Anul, Luna, Marca, idTipSuspendare, DataStart, "
                        "DataEnd) VALUES (1, 2024, 5, 1, 1, '2024-04-15', '2024-05-01')"));
    // Another unit's suspension of the same number does not count.
    exec(QStringLiteral("INSERT INTO pContracteSuspendate (Cod_Unit, Anul, Luna, Marca, idTipSuspendare, DataStart, "
                        "DataEnd) VALUES (2, 2024, 5, 1, 1, '2024-05-02', '2024-05-02')"));
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, kNone, kNone);
    // A suspended paid free day stays empty: neither OB nor "--" is written. The 2nd gets OB,
    // which it would lose if the unit 2 suspension above were counted.
    EXPECT_EQ(cellOf(kMarcaPopescu, 1, kYear, kMonth), QString());
    EXPECT_EQ(cellOf(kMarcaPopescu, 2, kYear, kMonth), QStringLiteral("OB"));
}

TEST_F(PontZiTest, NoDatesChangeNothingButTheFreeDays) {
    workingCalendar();
    dailyRow(kMarcaPopescu, {{1, QStringLiteral("NA")}, {31, QStringLiteral("8")}});
    // Counting starts after the row has been prepared, so only updates made by the call under test
    // are seen.
    countUpdates(QStringLiteral("pPontZi"));
    // One date is an explicit null and the other a default Value; both must be read as "no date",
    // which leaves no day outside the contract.
    const std::vector<int> none = corvalt::schema::daily::DaysOutsideContract(kYear, kMonth, kNone, Value());
    EXPECT_TRUE(none.empty());
    // Called directly with neither date, this step sends no update to the table at all. The
    // weekend cells stay empty too, as the list of filled cells below shows.
    mod_PontZi::PutZileNelucrate(kYear, kMonth, kMarcaPopescu, kNone, kNone, mod_PontZi::GetRcsCaLun(kYear, kMonth));
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(filled(kMarcaPopescu), (QStringList{QStringLiteral("1=NA"), QStringLiteral("31=8")}));
}

TEST_F(PontZiTest, ALockedRowIsLeftUntouched) {
    workingCalendar();
    dailyRow(kMarcaPopescu, {{1, QStringLiteral("8")}});
    // The lock is set before counting begins, because this statement is itself an update of the
    // table.
    exec(QStringLiteral("UPDATE pPontZi SET Lkd=1"));
    countUpdates(QStringLiteral("pPontZi"));
    // On an unlocked row a contract from the 10th to the 20th would turn the 8 on the 1st into NL
    // and mark the weekends. Here the row must come through without a single update, not merely
    // with the same values.
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2024-05-10"), date("2024-05-20"));
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(filled(kMarcaPopescu), QStringList{QStringLiteral("1=8")});
}

TEST_F(PontZiTest, AThirtyDayMonthEmptiesTheLastCell) {
    calendar(kYear, 6);
    // June has no 31st, so p31 must be emptied even though the contract covers the whole month.
    // The 8 on the 30th guards the limit: clearing one cell too many would remove it.
    dailyRow(kMarcaPopescu, {{31, QStringLiteral("8")}, {30, QStringLiteral("8")}}, QStringLiteral("pPontZi"), kYear, 6);
    mod_PontZi::PutZileNelucrate(kYear, 6, kMarcaPopescu, date("2020-03-01"), kNone, mod_PontZi::GetRcsCaLun(kYear, 6));
    EXPECT_EQ(cellOf(kMarcaPopescu, 31, kYear, 6), QString());
    EXPECT_EQ(cellOf(kMarcaPopescu, 30, kYear, 6), QStringLiteral("8"));
    // Without a calendar nothing is marked, and the days after the last are still emptied.
    dailyRow(kMarcaPopescu, {{31, QStringLiteral("8")}, {1, QStringLiteral("8")}}, QStringLiteral("pPontZi"), kYear, 9);
    // With a calendar, the hire on 10 September would make the working days from the 2nd to the
    // 9th NL. Without one the step cannot tell working days from free ones and leaves the 1st as
    // it was, yet p31 is cleared because the length of the month does not depend on the calendar.
    mod_PontZi::PutZileNelucrate(kYear, 9, kMarcaPopescu, date("2024-09-10"), kNone, mod_PontZi::GetRcsCaLun(kYear, 9));
    EXPECT_EQ(filled(kMarcaPopescu, kYear, 9), QStringList{QStringLiteral("1=8")});
}

TEST_F(PontZiTest, TwoUnitsWithTheSameNumberKeepTheirOwnRows) {
    workingCalendar();
    dailyRow(kMarcaPopescu, {});
    // The second unit's row is built to show a leak: p1 would become NL and p4, an empty Saturday,
    // would become "--". p4 is inserted as an empty string because NULL joined with || would make
    // the whole result NULL.
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p1, p4) VALUES (2, 2024, 5, 1, '8', '')"));
    mod_PontZi::PutPontZiMarca(kYear, kMonth, kMarcaPopescu, date("2024-05-10"), kNone);
    EXPECT_EQ(cellOf(kMarcaPopescu, 1, kYear, kMonth), QStringLiteral("NL"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT p1 || '|' || p4 FROM pPontZi WHERE Cod_Unit=2")).toText(),
              QStringLiteral("8|"));
}

TEST_F(PontZiTest, InAnArchivedMonthTheMarksGoToTheArchivedRow) {
    // The archive mode must be on before the call, since it decides which tables are used. The
    // calendar is placed in the archive's own table for the same reason.
    enterArchive();
    calendar(kArchivedYear, kArchivedMonth, QStringLiteral("pArhCaLun"));
    mod_PontZi::PutPontZiMarca(kArchivedYear, kArchivedMonth, kMarcaPopescu, date("2024-04-10"), kNone);
    leaveArchive();
    // No condition is given, so the whole live table is counted: nothing may have been written
    // there for any month.
    EXPECT_EQ(count(QStringLiteral("pPontZi")), 0);
    const QStringList cells = filled(kMarcaPopescu, kArchivedYear, kArchivedMonth, QStringLiteral("pArhPontZi"));
    EXPECT_TRUE(cells.contains(QStringLiteral("1=NL")));   // Monday, before the hire
    EXPECT_TRUE(cells.contains(QStringLiteral("13=--")));  // a Saturday after it
}

// One check looks at the days before a hire date, the other at the days after a leaving date. Both
// accept cells that are empty or hold "--", NL or NA, ignoring case and surrounding blanks. The
// comparison is with the whole code, so pieces such as "N", "L" or "-" are refused like hours or
// leave codes.
TEST_F(PontZiTest, HireAndLeavingChecks) {
    struct Case {
        const char* cell;
        bool passes;
    } cases[] = {{"", true},    {"--", true}, {"nl", true}, {"na", true}, {"Na", true}, {" NL ", true},
                 {"N", false},  {"L", false}, {"-", false}, {"A", false}, {"8", false}, {"CO", false}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM pPontZi"));
        dailyRow(kMarcaPopescu, {{2, QString::fromLatin1(c.cell)}});
        // The filled cell is day 2. A hire on the 3rd examines days 1 and 2, and a leaving on the
        // 1st examines day 2 onwards, so both calls meet it.
        EXPECT_EQ(mod_PontZi::ChecPontZi_DataUnit(kMarcaPopescu, 0, 3), c.passes) << c.cell;
        EXPECT_EQ(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 0, 1), c.passes) << c.cell;
        EXPECT_TRUE(mod_PontZi::ChecPontZi_DataUnit(kMarcaPopescu, 0, 2)) << c.cell;  // day 2 itself is not examined
        EXPECT_TRUE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 0, 2)) << c.cell;
        // Day 0 stands for no limit, so every cell of the month is examined.
        EXPECT_EQ(mod_PontZi::ChecPontZi_DataUnit(kMarcaPopescu, 0, 0), c.passes) << c.cell;  // the whole month
    }
    exec(QStringLiteral("DELETE FROM pPontZi"));
    dailyRow(kMarcaPopescu, {{31, QStringLiteral("8")}});
    EXPECT_TRUE(mod_PontZi::ChecPontZi_DataUnit(kMarcaPopescu, 0, 1));  // day 1 examines no day
    // Day 31 comes after a leaving on the 30th, so the last cell of the row is included in the
    // check.
    EXPECT_FALSE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 0, 30));
    // The next month: June's row, none yet.
    EXPECT_TRUE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 1, 0));
    dailyRow(kMarcaPopescu, {{5, QStringLiteral("CO")}}, QStringLiteral("pPontZi"), kYear, 6);
    EXPECT_FALSE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 1, 0));
    // The leaving day itself is left out: with the CO on 5 June, examining starts on the 6th.
    EXPECT_TRUE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 1, 5));
}

TEST_F(PontZiTest, ACheckThatCannotReadTheRowFails) {
    exec(QStringLiteral("DROP VIEW pV_PontatiAbsent"));  // it reads the table
    exec(QStringLiteral("DROP TABLE pPontZi"));
    // A missing row passes but an unreadable one must not. The database error is caught and
    // logged, and the answer is false, so a date is not accepted on the strength of a check that
    // never took place.
    EXPECT_FALSE(mod_PontZi::ChecPontZi_DataUnit(kMarcaPopescu, 0, 0));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare verificare pontaj zilnic DataUnit - mod_PontZi::ChecPontZi_DataUnit")));
    EXPECT_FALSE(mod_PontZi::ChecPontZi_DataPlec(kMarcaPopescu, 0, 0));
}

// With a colon the cell splits there: "08:30" loses its leading zero, "8:5" is padded to "05", and
// an hour part of three digits gives "ER". Without one, the first two characters are the hours, so
// "123" gives "12", and a number gets "00" minutes. A code such as "CO" has no minutes, while "CO
// 4" yields "4". A lone "0" counts as empty in both, but "00" keeps its hours text.
TEST(PontZiParsers, HoursAndMinutesOfADayCell) {
    struct Case {
        const char* cell;
        const char* hours;
        const char* minutes;
    } cases[] = {
        {"", "", ""},          {"   ", "", ""},       {":30", "", "30"},      {"8:30", "8", "30"},
        {"A:30", "A", "30"},   {"08:30", "8", "30"}, {"12:05", "12", "05"},  {"7:30", "7", "30"},
        {"8:5", "8", "05"},    {"8:", "8", "00"},    {"123:00", "ER", "00"}, {"0", "", ""},
        {"00", "00", ""},      {"8", "8", "00"},     {"123", "12", "00"},    {"CO", "CO", ""},
        {"CO 4", "CO", "4"},   {" 8", " 8", "00"},   {"24", "24", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mod_PontZi::GetOrePontZi(QString::fromLatin1(c.cell)), QString::fromLatin1(c.hours)) << c.cell;
        EXPECT_EQ(mod_PontZi::GetMinPontZi(QString::fromLatin1(c.cell)), QString::fromLatin1(c.minutes)) << c.cell;
    }
}

// Monday is 1 and Sunday 7, so Sunday closes the week instead of opening it with 0.
TEST(PontZiParsers, WeekdayFromMonday) {
    EXPECT_EQ(mod_PontZi::GetZiSapt(corvalt::Date::fromYmd(2024, 9, 1)), 7);  // a Sunday
    EXPECT_EQ(mod_PontZi::GetZiSapt(corvalt::Date::fromYmd(2024, 9, 2)), 1);
    EXPECT_EQ(mod_PontZi::GetZiSapt(corvalt::Date::fromYmd(2024, 5, 1)), 3);
}

// ---- every employee of the month ----

class GenPontZiAllTest : public PontZiTest {
protected:
    void SetUp() override {
        PontZiTest::SetUp();
        workingCalendar();
        // With June's calendar present too, each employee handled gets two rows, which lets the
        // tests see both created or both undone.
        calendar(kYear, 6);
        calls.clear();
        // Replaces the real centralisation under its registered name, so the tests observe when it
        // is called and can make it fail without depending on what it calculates.
        stravon::RoutineRegistry::instance().AddProcedure(
            QLatin1String(corvalt::schema::kCentralizarePontaj),
            [this](stravon::DBConnection& conn, stravon::RoutineArgs& args) -> std::shared_ptr<stravon::DBRecordset> {
                const int32_t marca = args.at(1).toInt32();
                // The number is recorded before the possible throw, so the employee whose
                // centralisation fails also appears in the list.
                calls.push_back(marca);
                if (marca == failFor) throw corvalt::Error(5, QStringLiteral("stub"), QStringLiteral("centralizare"));
                return nullptr;
            });
    }
    void TearDown() override {
        // The registry is a singleton that outlives the test, and the stub holds a pointer to this
        // fixture. It must be replaced before the fixture is destroyed, or a later call would use
        // a dead object.
        corvalt::schema::RegisterTimeRoutines();  // the real centralisation back
        PontZiTest::TearDown();
    }
    std::vector<int32_t> calls;
    // No employee has the number -1, so by default the stub never throws.
    int32_t failFor = -1;
};

TEST_F(GenPontZiAllTest, EveryEmployeeGetsHisRowsAndOneCentralisation) {
    EXPECT_TRUE(mod_PontZi::GenPontZiAll());
    // The exact list proves three things: the order by number, one centralisation per employee
    // even though two months are opened, and no call for the employee missing from the payroll.
    EXPECT_EQ(calls, (std::vector<int32_t>{kMarcaPopescu, kMarcaIonescu, kMarcaVip}));
    for (int m : {kMarcaPopescu, kMarcaIonescu, kMarcaVip}) {
        EXPECT_TRUE(hasRow(m));
        EXPECT_TRUE(hasRow(m, kYear, 6));
    }
    EXPECT_FALSE(hasRow(kMarcaLeft));
}

TEST_F(GenPontZiAllTest, AFailureEndsTheLoopAndUndoesOnlyTheFailingEmployee) {
    failFor = kMarcaVip;
    EXPECT_FALSE(mod_PontZi::GenPontZiAll());
    EXPECT_EQ(calls, (std::vector<int32_t>{kMarcaPopescu, kMarcaIonescu, kMarcaVip}));
    // Each employee is a unit of work of his own. Numbers 1 and 2 were finished before the failure
    // and keep their rows, while both the May and the June row of number 3 are rolled back
    // together.
    EXPECT_TRUE(hasRow(kMarcaPopescu));
    EXPECT_TRUE(hasRow(kMarcaIonescu));
    EXPECT_FALSE(hasRow(kMarcaVip));
    EXPECT_FALSE(hasRow(kMarcaVip, kYear, 6));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la generarea pontajului zilnic - mod_PontZI::GenPontZiAll Marca=3 ...")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la generarea pontajului zilnic - Marca=3 ...")));
    // The failing employee's transaction must be closed again, or later work on the shared
    // connection would fall inside it.
    EXPECT_FALSE(DBConn->InTransaction());
}

// ---- the server initialisation ----

TEST_F(PontZiTest, TheServerInitialisationWritesHoursFreeDaysAndTheContract) {
    calendar(kYear, 6);  // June 2024: 30 days, the 1st a Saturday
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi) VALUES (1, 2024, 6, 1, 7.5)"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi) VALUES (1, 2024, 6, 2, 8)"));
    // Leaving on Tuesday the 4th splits June for employee 2: the 4th still gets his 8 hours and
    // the 5th is NL.
    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-06-04' WHERE Marca=2"));
    dailyRow(kMarcaIonescu, {{31, QStringLiteral("8")}, {10, QStringLiteral("CO")}}, QStringLiteral("pPontZi"), kYear, 6);
    stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(2024)), Value(int32_t(6)), Value(int32_t(0)),
                              Value(int32_t(0))};
    // The arguments begin with unit, year, month and employee number; the number 0 takes every
    // employee who has a payroll row in that month.
    stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::daily::kInitPontZi), args);
    EXPECT_EQ(cellOf(kMarcaPopescu, 1, kYear, 6), QStringLiteral("--"));
    // The daily 7.5 hours are written as whole hours, with the fraction dropped.
    EXPECT_EQ(cellOf(kMarcaPopescu, 3, kYear, 6), QStringLiteral("7"));
    EXPECT_EQ(cellOf(kMarcaIonescu, 4, kYear, 6), QStringLiteral("8"));
    EXPECT_EQ(cellOf(kMarcaIonescu, 5, kYear, 6), QStringLiteral("NL"));
    // The CO prepared on the 10th is replaced, unlike in the free-day marking, because this Monday
    // lies after the leaving date.
    EXPECT_EQ(cellOf(kMarcaIonescu, 10, kYear, 6), QStringLiteral("NL"));
    EXPECT_EQ(cellOf(kMarcaIonescu, 8, kYear, 6), QStringLiteral("--"));
    EXPECT_EQ(cellOf(kMarcaIonescu, 31, kYear, 6), QString());
    EXPECT_FALSE(hasRow(kMarcaVip, kYear, 6));  // no payroll row in June
    // One employee: an unknown number creates nothing.
    args = {Value(int32_t(1)), Value(int32_t(2024)), Value(int32_t(6)), Value(int32_t(3)), Value(int32_t(0))};
    stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::daily::kInitPontZi), args);
    EXPECT_FALSE(hasRow(kMarcaVip, kYear, 6));
}

TEST_F(PontZiTest, TheLinkReachesTheseRoutines) {
    workingCalendar();
    corvalt::SetDailyTimesheet(mod_PontZi::MakeLink());
    corvalt::DailyTimesheet().PutPontZiMarca(kYear, kMonth, kMarcaPopescu, kNone, kNone);
    EXPECT_TRUE(hasRow(kMarcaPopescu));
    exec(QStringLiteral("UPDATE pPontZi SET p1='8'"));
    // An 8 on the 1st must make the check fail, which shows that the call through the link reaches
    // the real routine and reads the table.
    EXPECT_FALSE(corvalt::DailyTimesheet().ChecPontZi_DataUnit(kMarcaPopescu, 0, 0));
    EXPECT_EQ(corvalt::DailyTimesheet().GetZiSapt(corvalt::Date::fromYmd(2024, 9, 1)), 7);
    // The link is reached through free functions and would stay set after this test, so it is
    // removed here.
    corvalt::SetDailyTimesheet(nullptr);
}

}  // namespace

}  // namespace corvalt::time
