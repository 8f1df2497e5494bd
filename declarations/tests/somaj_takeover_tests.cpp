// The take-over of the insured rows from the month's pay data and the employer totals
// that follow from them, over tables of periods on the month of somaj_support.h.
#include "somaj_support.h"

#include <QLocale>

#include "codes/frmC_RezPerson.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace {

using somtest::SomTest;
using corvalt::Value;

// Fixture for the tests that run the take-over on the pay rows of kPay. Set-up and clean-up come
// from SomTest; this class adds the step that puts the rows into a chosen month and the reader
// that turns the rows taken over into comparable texts.
class SomTakeOverTest : public SomTest {
protected:
    // UsePeriod must come first: StorePay takes the year, the month and the table prefix from the
    // globals it sets. StorePay deletes the month's pay rows before inserting, so a table of cases
    // may name the same month twice.
    void period(int year, int month) {
        somtest::UsePeriod(year, month);
        somtest::StorePay();
    }
    // The period's rows as "marca:BC:TA:TC:TASCA", by marca.
    static QStringList insured() {
        // Each text also carries Nume, CNP and CF after TASCA. The fixed order by Marca lets a
        // test compare whole lists, and a null recordset gives an empty list, which then fails the
        // comparison.
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca,BC,TA,TC,TASCA,Nume,CNP,CF FROM pXA1") +
                                  somtest::periodWhere() + QStringLiteral(" ORDER BY Marca"));
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            // Holds rs by reference and reads the record it stands on, so all calls for a row must
            // come before MoveNext.
            auto f = [&rs](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
            // The eight texts go in with one arg call, which fills all markers in a single pass;
            // in chained calls a percent sign inside a name could be taken for a marker. BC passes
            // through Currency to give a plain number text such as 3000.
            out << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8")
                       .arg(f("Marca").toInvariantString(), f("BC").toCurrency().toString(), f("TA").toInvariantString(),
                            f("TC").toInvariantString(), f("TASCA").toInvariantString(), f("Nume").toText(),
                            f("CNP").toInvariantString(), f("CF").toInvariantString());
        }
        return out;
    }
};

TEST_F(SomTakeOverTest, ColumnListAndConditionByPeriod) {
    // The INSERT's columns in the order of the period's template SELECT.
    const QString from2007 = QStringLiteral(" (Cod_Unit,Marca,AD,LD,CF,CNPA,Nume,CNP,CID,CIV,BC,NOL,NOEL,NOS,TC,TA");
    // This list is closed with its bracket, while from2007 is left open so that the cases can
    // append the columns of 2010 before closing it.
    const QString old = QStringLiteral(" (Cod_Unit,Marca,AD,LD,CF,CNPA,Nume,CNP,CID,CIV,BC,NZN,NZL,NON,NZS,TC) ");
    const struct {
        int year, month;
        QString columns;
        const char* condition;
        // Of the eight rows of kPay the vacant post 9001 is never taken, which leaves 7. Employee
        // 14 has both a base of 0 and ScutSomA = 1, so either condition drops that one row and
        // leaves 6.
        int taken;  // rows the period's template takes over
    } cases[] = {
        {2005, 6, old, "", 7},
        {2006, 12, old, " AND Baza_CiSom <> 0", 6},
        {2009, 2, from2007 + QStringLiteral(") "), " AND ScutSomA = 0", 6},
        {2010, 6, from2007 + QStringLiteral(",NOSST,NZSST,SB) "), " AND ScutSomA = 0", 6},
        {2010, 7, from2007 + QStringLiteral(",NOSST,NZSST,SB,TASCA) "), " AND ScutSomA = 0", 6},
        {2010, 9, from2007 + QStringLiteral(",NOSST,NZSST,SB,TASCA) "), " AND ScutSomA = 0", 6},
    };
    // Each case has a month of its own and rows() counts by period, so the insured rows left by
    // earlier cases do not disturb the count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        period(c.year, c.month);
        EXPECT_EQ(modDecSom::PrelGenColumns(), c.columns);
        EXPECT_EQ(modDecSom::PrelGenCondition(), QLatin1String(c.condition));
        const auto sql = modDecSom::PrelGenStatement();
        ASSERT_TRUE(sql);
        EXPECT_TRUE(sql->startsWith(QStringLiteral("INSERT INTO pXA1 ") + c.columns));
        // The condition is the tail of the statement, so the template's SELECT has to end inside a
        // WHERE clause that can take a further AND. For 2005 the condition is empty and this check
        // holds for any text.
        EXPECT_TRUE(sql->endsWith(QLatin1String(c.condition)));
        decltest::Boxes boxes;
        EXPECT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rows("pXA1"), c.taken);
    }
}

// TA follows CuFGarS (above 0 gives 1, 0 gives 2) and TASCA is 2 only for 13, the one with
// ScutSomU set. The inactive 17 is still taken over; 14 is missing because of ScutSomA.
TEST_F(SomTakeOverTest, RowsFollowThePayDataAndTheEmployeeFile) {
    period(2010, 7);
    ASSERT_TRUE(solve());
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    const QStringList first = insured();
    EXPECT_EQ(first, (QStringList{QStringLiteral("11:3000:1:0:1:POPA ION:1800101400011:1234567"),
                                  QStringLiteral("12:2000:2:0:1:RADU ANA:2850202400022:1234567"),
                                  QStringLiteral("13:1500:1:0:2:STAN DAN:1900303400033:1234567"),
                                  QStringLiteral("15:800:1:98:1:DUMITRU VLAD:1920505400055:1234567"),
                                  QStringLiteral("16:700:2:99:1:NISTOR IOANA:2930606400066:1234567"),
                                  QStringLiteral("17:345:2:0:1:OPREA MIHAI:1940707400077:1234567")}));
    // Twice on unchanged data: the same rows; a manual correction in between is lost.
    somtest::exec(QStringLiteral("UPDATE pXA1 SET BC=1 WHERE Marca=11"));
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    EXPECT_EQ(insured(), first);
}

// The base of an insured row is the unemployment base while the month computes the
// contribution, the work-insurance base from January 2018; the hours come from the
// hours box, else from the day box times the hours a day; before 2007 the days worked
// from the day box, else from the hours, with the paid leave.
TEST_F(SomTakeOverTest, TheBaseAndTheTimeFollowThePeriodAndTheTimesheet) {
    // Worked times: 21 days x 8 hours = 168 when the hours box is 0, but 150 hours win over the
    // same 21 days. For 2006, 152 / 8 = 19 days plus 2 of leave = 21, the same as 19 from the day
    // box plus 2. The base changes from 3000 (Baza_CiSom) to 2900 (Baza_CAsM).
    const struct {
        int year, month;
        const char *hours, *dayBox;
        int leave;
        const char* column;  // the time column the period writes
        const char *base, *time;
    } cases[] = {
        {2017, 12, "168", "0", 0, "NOL", "3000", "168"},
        {2018, 1, "168", "0", 0, "NOL", "2900", "168"},
        {2026, 12, "0", "21", 0, "NOL", "2900", "168"},
        {2026, 12, "150", "21", 0, "NOL", "2900", "150"},
        {2006, 12, "152", "0", 2, "NZL", "3000", "21"},
        {2006, 12, "0", "19", 2, "NZL", "3000", "21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 hours %3 days %4").arg(c.year).arg(c.month).arg(QLatin1String(c.hours),
                                                                                         QLatin1String(c.dayBox)).toStdString());
        // Has to precede the UPDATE below, because it deletes and inserts the pay row anew and
        // would wipe the boxes set there.
        period(c.year, c.month);
        // Shared by the UPDATE and the DELETE. Its own markers are already filled here, and in the
        // UPDATE the arg call binds before the plus, so the hours and days reach only the SET
        // part.
        const QString row = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=11").arg(c.year).arg(c.month);
        somtest::exec(QStringLiteral("UPDATE pCorvalt SET Baza_CAsM=2900, OreEfLuc=%1, ZileEfLuc=%2, Ore_Zi=8")
                          .arg(QLatin1String(c.hours), QLatin1String(c.dayBox)) +
                      row);
        // period() does not touch pExtensii, and two months occur twice in the table, so the leave
        // row of the earlier case is removed first.
        somtest::exec(QStringLiteral("DELETE FROM pExtensii") + row);
        somtest::exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, ZConc) VALUES (1, %1, %2, 11, %3)")
                          .arg(c.year)
                          .arg(c.month)
                          .arg(c.leave));
        decltest::Boxes boxes;
        ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done) << boxes.texts().join(QLatin1Char('|')).toStdString();
        // The alias T lets one read serve both NOL and NZL.
        auto rs = DBConn->Execute(QStringLiteral("SELECT BC, %1 AS T FROM pXA1").arg(QLatin1String(c.column)) +
                                  somtest::periodWhere() + QStringLiteral(" AND Marca=11"));
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_EQ(rs->Fields()->Item(QStringLiteral("BC"))->Value().toCurrency().toString(), QLatin1String(c.base));
        EXPECT_EQ(rs->Fields()->Item(QStringLiteral("T"))->Value().toCurrency().toString(), QLatin1String(c.time));
    }
}

TEST_F(SomTakeOverTest, MinimumWageIsWrittenWithAPointUnderARomanianLocale) {
    period(2010, 7);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    somtest::exec(QStringLiteral("UPDATE resParam SET CData='SELECT 1 FROM pCorvalt WHERE Marca > @GCf_SalMin AND "
                                 "Cod_Unit = @CodUnit' WHERE ResID='Corvalt.DeclSomAsigPrelGen'"));
    const auto sql = modDecSom::PrelGenStatement();
    // Restored before the first ASSERT: a failing ASSERT leaves the test at once and would hand
    // the Romanian default to the tests that follow.
    QLocale::setDefault(before);
    ASSERT_TRUE(sql);
    // With a decimal comma the SQL would read 700,00 as two items. Only this part is compared,
    // since the column list stands before it and the period's condition after it.
    EXPECT_TRUE(sql->contains(QStringLiteral("Marca > 700.00 AND Cod_Unit = 1"))) << sql->toStdString();
}

TEST_F(SomTakeOverTest, FailedInsertKeepsTheEarlierRowsAndAMissingTemplateDeletesNothing) {
    period(2010, 7);
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    ASSERT_EQ(rows("pXA1"), 6);
    {
        // A template whose SELECT fails: told, and the period keeps its rows.
        somtest::exec(QStringLiteral(
            "UPDATE resParam SET CData='SELECT Nimic FROM TabelaLipsa WHERE 1=1' WHERE ResID='Corvalt.DeclSomAsigPrelGen'"));
        decltest::Boxes boxes;
        // The six rows must outlive the failure, so the removal of the old rows may not take
        // effect unless the INSERT succeeds.
        EXPECT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::InsertFailed);
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nu se pot insera datele angajatilor ...")});
        EXPECT_EQ(rows("pXA1"), 6);
    }
    {
        somtest::exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclSomAsigPrelGen'"));
        decltest::Boxes boxes;
        EXPECT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::NoTemplate);
        // An ASSERT, because the next line reads the first box and needs it to exist.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Nu exista sablonul de preluare")));
        EXPECT_EQ(rows("pXA1"), 6);
    }
}

TEST_F(SomTakeOverTest, FundIsRefreshedOnlyWhenTheEmployerRowExists) {
    period(2010, 7);
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    // Without an employer row the refresh counts as a success and makes none.
    EXPECT_TRUE(modDecSom::RefreshEmployerFS());
    EXPECT_EQ(rows("pXA2"), 0);
    ASSERT_TRUE(solve());
    somtest::exec(QStringLiteral("UPDATE pXA2 SET FS=1") + somtest::periodWhere());
    EXPECT_TRUE(modDecSom::RefreshEmployerFS());
    // The fund comes from the pay rows, not from the insured rows: it counts 14 (1200) and leaves
    // out 13 (1500), giving 8045, where the BC of the rows taken over add up to 8345.
    EXPECT_EQ(number("FS"), QStringLiteral("8045"));
}

TEST_F(SomTakeOverTest, PersonPickerListsNoneOfTheRowsTakenOver) {
    period(2010, 7);
    ASSERT_TRUE(solve());
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    codes::frmC_RezPerson picker;
    auto rs = picker.Requery_DBGrid(codes::frmC_RezPerson::Unemployment);
    ASSERT_TRUE(rs);
    QStringList listed;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) listed << rs->GetFldAsString(QStringLiteral("marca"));
    // Only the employees the take-over leaves out: the exempt one (14) and those
    // without a pay row of the period.
    for (const char* m : {"11", "12", "13", "15", "16", "17"}) EXPECT_FALSE(listed.contains(QLatin1String(m))) << m;
    // Also keeps the loop above honest, since an empty list would pass it.
    EXPECT_TRUE(listed.contains(QStringLiteral("14")));
}

// ---- Employer totals

class SomTotalsTest : public SomTakeOverTest {};

TEST_F(SomTotalsTest, TotalsByPeriod) {
    // From 2007 to 2008 the sums move from the pay rows to the insured rows: FS1 loses 14 and
    // gains 13 (5000 - 1200 + 1500 = 5300), FS2 gains the inactive 17 (2700 + 345 = 3045). In
    // September 2010 contracts 98 and 99 drop out: 5300 - 800 = 4500 and 3045 - 700 = 2345.
    const struct {
        int year, month;
        bool written;
        const char *fs1, *fs2, *ntasca, *sca, *tcidacc;
    } cases[] = {
        {2006, 12, false, "0", "0", "0", "0", "0"},
        {2007, 1, true, "5000", "2700", "0", "0", "7.5"},
        {2008, 1, true, "5300", "3045", "0", "0", "7.5"},
        {2010, 6, true, "5300", "3045", "0", "0", "7.5"},
        {2010, 8, true, "5300", "3045", "1", "8", "7.5"},
        {2010, 9, true, "4500", "2345", "1", "8", "7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        period(c.year, c.month);
        // The totals are written into the employer row and, for the later periods, summed from the
        // insured rows, so both steps come before them.
        ASSERT_TRUE(solve());
        ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
        decltest::Boxes boxes;
        EXPECT_EQ(modDecSom::WriteEmployerTotals(), c.written);
        // The refused month still reads 0 rather than null below, so the employer row starts with
        // zeros in these columns.
        if (!c.written)
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nu se poate accesa definitia declaratiei ...")});
        else
            EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(number("FS1"), QLatin1String(c.fs1));
        EXPECT_EQ(number("FS2"), QLatin1String(c.fs2));
        EXPECT_EQ(number("NTASCA"), QLatin1String(c.ntasca));
        EXPECT_EQ(number("SCA"), QLatin1String(c.sca));
        EXPECT_EQ(number("TCIDACC"), QLatin1String(c.tcidacc));
    }
}

TEST_F(SomTotalsTest, ExemptionRoundsEachInsuredTypeApart) {
    somtest::UsePeriod(2010, 7);
    ASSERT_TRUE(solve());
    // The marker %1 stands twice in the statement and one arg call fills both, so marca 1 gets TA
    // 1 and marca 2 gets TA 2.
    for (const char* ta : {"1", "2"})
        somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,BC,TA,TASCA,TC) VALUES (1,2010,7,%1,1100,%1,2,'0')")
                          .arg(QLatin1String(ta)));
    // Rounding after adding the two types would give 11, so the figure 12 tells the two ways
    // apart.
    ASSERT_TRUE(modDecSom::WriteEmployerTotals());
    // 1100 x 0.5 / 100 = 5.5 for each type, 6 + 6.
    EXPECT_EQ(number("SCA"), QStringLiteral("12"));
    EXPECT_EQ(number("NTASCA"), QStringLiteral("2"));
    // Without insured rows NTASCA and TCIDACC stay, SCA becomes 0.
    somtest::exec(QStringLiteral("UPDATE pXA2 SET TCIDACC=5") + somtest::periodWhere());
    // TCIDACC was set to 5 beforehand because both rows have TC 0; a total left at 0 could not
    // show whether it was kept or written again.
    somtest::exec(QStringLiteral("DELETE FROM pXA1"));
    ASSERT_TRUE(modDecSom::WriteEmployerTotals());
    EXPECT_EQ(number("SCA"), QStringLiteral("0"));
    EXPECT_EQ(number("NTASCA"), QStringLiteral("2"));
    EXPECT_EQ(number("TCIDACC"), QStringLiteral("5"));
}

TEST_F(SomTotalsTest, FailingUpdateIsToldWithTheWaitDisplayCleared) {
    somtest::UsePeriod(2010, 7);
    somtest::exec(QStringLiteral("DROP TABLE pXA1"));
    // Put up beforehand so that the empty display at the end proves the failing path cleared it.
    // The month is past 2007, so the refusal for older periods is not what is met here.
    modDeclaratii::ShowWaitMsg(QStringLiteral("Se incarca"));
    decltest::Boxes boxes;
    EXPECT_FALSE(modDecSom::WriteEmployerTotals());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].detail.contains(QStringLiteral("ShowDecSomAtor()"))) << boxes.shown[0].detail.toStdString();
    EXPECT_TRUE(wfZorvexInterface::GetTextLCD().isEmpty());
}

}  // namespace

}  // namespace corvalt::declarations
