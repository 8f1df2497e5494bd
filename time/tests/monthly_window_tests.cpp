// The monthly timesheet offscreen over the fixture: opening through the
// dispatcher, the employee load with its refusals, created companion rows and
// vacant posts, edit mode and giving up, the archived month, the hour-reduction
// procedure, and the rule plug-in seen from the host side.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include "codes/tests/codetables_support.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "payrun/MonthHold.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/tests/TestPluginProbe.h"
#include "schema/testing/OtherProgram.h"
#include "shell/PluginLoader.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfMain.h"
#include "time/TimeWindows.h"
#include "time/tests/closing_holder.h"
#include "time/tests/monthly_support.h"


namespace corvalt::time {

using namespace monthlytest;
using namespace corvalt::fixture;

namespace {

// The empty subclass only gives these tests a suite name of their own. SetUp leaves the
// calculation switches at 0, so a test that needs a feature turns it on with keep(), and does so
// before open() when the switch decides which actions the window has.
class MonthlyWindowTest : public MonthlyTest {};

TEST_F(MonthlyWindowTest, TypedNumberLoadsTheEmployee) {
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU ION', OreEfLuc=168"));
    open();
    // keys() goes through the inner editor and ends with Return, the clerk's way in, while load()
    // sets the text and calls LoadMarca() itself. A fault in the key handling therefore shows here
    // and not in the tests that use load().
    keys(QStringLiteral("DBtx_Marca"), QStringLiteral("007"));
    // 7 has no month row; the box still shows the number as a number.
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("7"));
    EXPECT_TRUE(programBox(QStringLiteral("Marca : 7 nu este in salarizare ...")));

    // The box still holds the 7 of the first try, so it is emptied before 001 is typed; otherwise
    // the new digits would meet the old one.
    box(QStringLiteral("DBtx_Marca"))->setText(QString());
    keys(QStringLiteral("DBtx_Marca"), QStringLiteral("001"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    // Mode() is what these tests read the window's state from: -1 with no employee shown, 0 with
    // one shown but not editable, 2 during an edit.
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POPESCU ION"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("168"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ProgZil")), QStringLiteral("8/8"));
    EXPECT_TRUE(offers("actModPontaj"));
}

TEST_F(MonthlyWindowTest, EmployeeWithoutMonthRowIsNotInThePayroll) {
    open();
    // SetUp adds month rows for 9500 and 5 but none for 9, so the refusal comes from the missing
    // row and not from a bad number.
    load(kMarcaNone);
    EXPECT_TRUE(programBox(QStringLiteral("Marca : 9 nu este in salarizare ...")));
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_FALSE(offers("actModPontaj"));
}

// Another clerk closed May meanwhile (its unit row archived, its rows carried to June)
// while this window still works on May: the employee typed is told the month was
// closed, as the payroll run says it, not that he is not in the payroll.
TEST_F(MonthlyWindowTest, AnEmployeeOfAMonthClosedElsewhereIsToldTheMonthWasClosed) {
    // The window must be open before the month is moved, so that it goes on working on May while
    // the tables already say June.
    open();
    // Both statements are needed for the case: the update takes away the May row the load looks
    // for, and the archive row is what tells a closed month from an employee who was never there.
    exec(QStringLiteral("INSERT INTO ArhCFGCorvalt (CodNod, AnDeLucru, LunaDeLucru) VALUES (1, 2024, 5)"));
    exec(QStringLiteral("UPDATE pCorvalt SET Luna=6 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    load(QString::number(kMarcaPopescu));
    EXPECT_TRUE(programBox(
        QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp.")))
        << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_FALSE(programBox(QStringLiteral("nu este in salarizare")));
    EXPECT_EQ(window->Mode(), -1);
}

// The other program of the tests below (time/tests/closing_holder.h): skipped unless
// one of them started it.
TEST(MonthlyClosingOther, HoldsTheParentsMonthAsAClosing) {
    const QString database = qEnvironmentVariable(closingholder::kDatabaseVar);
    // The parent hands over its database in this variable. In an ordinary run of the suite it is
    // empty, and the test skips before it touches DBConn or any other global.
    if (database.isEmpty()) GTEST_SKIP() << "run by MonthlyWindowTest only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(database);
    // This is a plain TEST without a fixture in a process of its own, so no SetUp has filled the
    // globals. Connection, unit, month and user have to be in place before the hold is taken.
    DBConn = conn;
    CCod_Unit = kUnit;
    GCf_A_s = int16_t(kYear);
    GCf_L_s = int16_t(kMonth);
    CurrentUser = UserRecord{QStringLiteral("maria"), QString(), QString(), QString()};
    QString refusal;
    // The hold is taken before the transaction begins and given back after it ends, so the month
    // stays held for the whole time the tables are locked. On a refusal, the text filled in here
    // is printed by the assertion.
    auto hold = payrun::MonthHold::Take(payrun::kWorkClose, GCf_A_s, GCf_L_s, &refusal);
    ASSERT_TRUE(hold) << refusal.toStdString();
    conn->BeginTrans();
    // On PostgreSQL an EXCLUSIVE table lock stops writers but still lets plain SELECTs through,
    // which the parent needs to load the employee. Elsewhere an UPDATE that sets a column to
    // itself changes no value, yet makes the transaction a writing one and so takes the write
    // lock.
    if (stravon::Dialect::Kind(*conn) == stravon::Dialect::EngineKind::PostgreSQL)
        conn->Execute(QStringLiteral("LOCK TABLE pCorvalt IN EXCLUSIVE MODE"));
    else
        conn->Execute(QStringLiteral("UPDATE CFGCorvalt SET CodNod=CodNod"));
    fixture::HoldUntilTold(closingholder::kHolds);
    // Nothing is kept from this process: the rollback frees the lock, then the hold goes, and the
    // connection is closed last. DBConn is only a second reference, so the local conn can still be
    // used after the reset.
    conn->RollbackTrans();
    hold.reset();
    DBConn.reset();
    conn->CloseConnection();
}

// An employee shown while another clerk's closing holds the month (its calendar
// waiting): the window shows him at once with the amounts it works out, and writes
// none of them (a write would wait for the closing's end, the window frozen). Shown
// again once the closing let go, the amounts are written as before.
TEST_F(MonthlyWindowTest, AnEmployeeShownDuringAnotherClerksClosingIsShownAndNothingWritten) {
    // TOLun=-1 is a marker that the load replaces when it writes its amounts. While it still reads
    // -1 nothing was written, and any other value proves a write.
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU ION', OreEfLuc=168, TOLun=-1"));
    // The window opens before the other program starts, so only the load of the employee meets the
    // held month, not the opening.
    open();
    QProcess other;
    QByteArray out;
    ASSERT_TRUE(closingholder::Start(other, out)) << out.toStdString();
    load(QString::number(kMarcaPopescu));
    EXPECT_EQ(window->Mode(), 0) << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POPESCU ION"));
    const QString tariff = QStringLiteral("SELECT TOLun FROM pCorvalt WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
                               .arg(kYear)
                               .arg(kMonth)
                               .arg(kMarcaPopescu);
    // The marker is read straight from the table while the closing still holds the month. The
    // window may show worked-out amounts, so its boxes could not tell whether anything was stored.
    EXPECT_EQ(DBConn->Execute(tariff)->Fields()->Item(0)->Value().toDouble(), -1.0) << "written during the closing";
    closingholder::LetGo(other);
    // A fatal failure inside LetGo() returns only from that helper, so it has to be checked here.
    // Without this the test would go on to a second load with the closing perhaps still holding
    // the month.
    if (HasFatalFailure()) return;
    load(QString::number(kMarcaPopescu));
    EXPECT_NE(DBConn->Execute(tariff)->Fields()->Item(0)->Value().toDouble(), -1.0) << "not written once let go";
}

// An employee whose month lacks his extension, bases and leave rows (the month row
// alone), shown while another clerk's closing holds the month: the window shows him at
// once (his name and hours from his month row, no box), and makes none of the rows (it made them, waiting a minute for each on SQLite, then showed
// nobody). Shown again once the closing let go, the rows are made.
TEST_F(MonthlyWindowTest, AnEmployeeWithoutHisRowsShownDuringAnotherClerksClosingIsShownAndNothingWritten) {
    // Employee 5 has a month row alone, because SetUp calls monthRow() with companions false. Name
    // and hours are put in that row, so the window can show them without the three other tables.
    setCorvalt(kMarcaBare, QStringLiteral("Nume_Pren='IONESCU DAN', OreEfLuc=160"));
    open();
    QProcess other;
    QByteArray out;
    ASSERT_TRUE(closingholder::Start(other, out)) << out.toStdString();
    // Boxes from the opening or from starting the other program are dropped, so the emptiness
    // check below speaks of this load only.
    boxes.texts.clear();
    load(kMarcaBare);
    EXPECT_EQ(window->Mode(), 0) << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("IONESCU DAN"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("160"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('/')).toStdString();
    // Zero rows in each table shows that the load neither made them nor left one half-way. The
    // same loop after LetGo() expects exactly one each, which proves that the load during the
    // closing did not put off the creation for good.
    for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"})
        EXPECT_EQ(count(QLatin1String(t) + where(kMarcaBare)), 0) << t << " written during the closing";
    closingholder::LetGo(other);
    if (HasFatalFailure()) return;
    load(kMarcaBare);
    EXPECT_EQ(window->Mode(), 0);
    for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"})
        EXPECT_EQ(count(QLatin1String(t) + where(kMarcaBare)), 1) << t << " not made once let go";
}

TEST_F(MonthlyWindowTest, InvalidNumbers) {
    open();
    // A text without a number, zero and a negative number must all end in the same refusal, with
    // the box put back to 0 and no employee shown.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-4")}) {
        // Without clearing, the message from the first value would still be in the list and
        // satisfy the check for the next two.
        boxes.texts.clear();
        load(typed);
        EXPECT_TRUE(programBox(QStringLiteral("Marca trebuie sa fie pozitiva ..."))) << typed.toStdString();
        EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("0")) << typed.toStdString();
        EXPECT_EQ(window->Mode(), -1);
    }
}

TEST_F(MonthlyWindowTest, MissingCompanionRowsAreCreatedWithTheirDebugLines) {
    open();
    load(kMarcaBare);
    EXPECT_EQ(window->Mode(), 0) << logs().toStdString();
    for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"})
        EXPECT_EQ(count(QLatin1String(t) + where(kMarcaBare)), 1) << t;
    // The log lines name the tables without the leading p they carry in the database, hence a
    // second list of names.
    for (const char* t : {"Extensii", "BazeCAS", "ConcStat"})
        EXPECT_TRUE(logged(QStringLiteral("Marca:5 nu exista in %1 si a fost adaugata ...").arg(QLatin1String(t)),
                           QStringLiteral("CU=1")))
            << t << "\n" << logs().toStdString();
    // The second load finds them.
    host.clear();
    // host.clear() has just emptied the log, so a line about an added row could come only from
    // this load. The counts staying at 1 show that no second row is added.
    load(kMarcaBare);
    EXPECT_FALSE(logs().contains(QStringLiteral("nu exista in")));
    for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"}) EXPECT_EQ(count(QLatin1String(t) + where(kMarcaBare)), 1);
}

TEST_F(MonthlyWindowTest, DailyModeOneCreatesTheBareDailyRowOnce) {
    keep(GCf_CuPontZi, int16_t(1));
    // With the table emptied first, the single row counted below can only come from the load. The
    // second load then has to find that row and not add another.
    exec(QStringLiteral("DELETE FROM pPontZi"));
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(count(QStringLiteral("pPontZi") + where(kMarcaPopescu)), 1);
    load(kMarcaPopescu);
    EXPECT_EQ(count(QStringLiteral("pPontZi") + where(kMarcaPopescu)), 1);
    EXPECT_TRUE(offers("actPonDet"));
}

TEST_F(MonthlyWindowTest, VacantPostShowsItsDataButNeverModific) {
    setCorvalt(kMarcaVacant, QStringLiteral("Nume_Pren='POST VACANT'"));
    open();
    // The test's modify right is on here, so the missing action is due to the number alone: 9500
    // lies above GCf_Vacant, which is 9000. The load itself is not refused.
    load(kMarcaVacant);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POST VACANT"));
    EXPECT_FALSE(offers("actModPontaj"));
    // Hiding the action is not enough, since F6 could still reach it. The key is pressed as well,
    // and the mode has to stay at 0.
    press(Qt::Key_F6);
    EXPECT_EQ(window->Mode(), 0);
}

TEST_F(MonthlyWindowTest, VipAndWorkPlaceRefusals) {
    keep(GCf_AccLimVIP, int16_t(1));
    keep(GCf_AccLimLM, int16_t(1));
    open();
    // The VIP refusal is read from the program boxes, the work place refusal below from the host's
    // boxes. In both cases the number is emptied and rcsPontaj() stays null, so no data of the
    // refused employee is held by the window.
    load(kMarcaVip);
    EXPECT_TRUE(programBox(QStringLiteral("Nu aveti acces la marca 3...")));
    EXPECT_TRUE(programBox(QStringLiteral("Marca 3 este VIP.")));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    EXPECT_FALSE(window->rcsPontaj()) << "no row of the employee is read";
    EXPECT_EQ(window->Mode(), -1);

    // Employee 2 works at a place the operator does not see.
    load(kMarcaIonescu);
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu aveti acces la marca 2...\r\rMarca 2 este la un LM la care nu aveti drepturi.")));
    EXPECT_EQ(host.boxes.back().flags, 64);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    EXPECT_FALSE(window->rcsPontaj());

    // With the rights both load.
    keep(AccesVIP, true);
    keep(AccesLM, true);
    load(kMarcaVip);
    EXPECT_EQ(window->Mode(), 0);
    load(kMarcaIonescu);
    EXPECT_EQ(window->Mode(), 0);
}

TEST_F(MonthlyWindowTest, EditModeNeedsTheRightAndGivingUpRefillsFromTheRecords) {
    setCorvalt(kMarcaPopescu, QStringLiteral("OreEfLuc=168"));
    // The right is a static member that the test's window class reads in canModify(). SetUp sets
    // it to true again for every test, so switching it off here does not reach the next one.
    TestPontaj::modify = false;
    open();
    load(kMarcaPopescu);
    EXPECT_FALSE(offers("actModPontaj"));
    press(Qt::Key_F6);
    EXPECT_EQ(window->Mode(), 0);

    TestPontaj::modify = true;
    open();
    load(kMarcaPopescu);
    ASSERT_TRUE(offers("actModPontaj"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_Marca")));
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_OreEfLuc")));
    // 99 is only typed, never saved, while the row holds 168. Answering No must leave 99 in the
    // box, and giving up must bring back 168, which shows that the boxes are filled again from the
    // records.
    type(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("99"));

    // Esc acts as F10: "No" keeps the edit.
    host.answer = 7;
    press(Qt::Key_Escape);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Doriti sa renuntati la modificari ?"));
    EXPECT_EQ(host.boxes.back().flags, 292);
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("99"));

    host.answer = 6;
    press(Qt::Key_Escape);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("168"));
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_Marca")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreEfLuc")));
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actRezPontaj")));
}

TEST_F(MonthlyWindowTest, ArchivedMonthDisablesModificDetaliiAndVizPontZi) {
    // Each case pairs a daily timekeeping mode with the F2 action it brings in edition 0: mode 1
    // gives actPonDet and mode 2 gives actVizPontZi.
    struct Case {
        int16_t daily;
        int edition;
        const char* f2;
    };
    for (const Case c : {Case{1, 0, "actPonDet"}, Case{2, 0, "actVizPontZi"}}) {
        keep(GCf_CuPontZi, c.daily);
        keep(GCf_ModCReal, Value(int32_t(c.edition)));
        // The archive is entered after the switches are set and before the window opens, so the
        // window is built on the archived month. The checks in the loop are EXPECTs, which carry
        // on after a failure, so leaveArchive() is still reached and the next pass starts from the
        // working month.
        enterArchive();
        open();
        load(kMarcaPopescu);
        EXPECT_EQ(window->Mode(), 0) << c.f2;
        EXPECT_FALSE(actionEnabled("actModPontaj")) << c.f2;
        EXPECT_TRUE(window->Actions()->Contains(QLatin1String(c.f2)));
        // In the archive the F2 action stays in the list and is only disabled. With daily mode 0,
        // checked at the end, it is not in the list at all.
        EXPECT_FALSE(actionEnabled(c.f2)) << c.f2;
        EXPECT_TRUE(actionEnabled("actRezPontaj"));
        EXPECT_TRUE(actionEnabled("actCancel"));
        EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().contains(QStringLiteral("(A)")));
        leaveArchive();
    }
    // Without daily timekeeping neither F2 action exists.
    keep(GCf_CuPontZi, int16_t(0));
    open();
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actPonDet")));
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actVizPontZi")));
}

TEST_F(MonthlyWindowTest, HourReductionOfferedOnlyWhenTheProcedureExists) {
    auto& registry = stravon::RoutineRegistry::instance();
    // The registry is shared by the whole process, so the procedure is removed first in case it is
    // already registered. The trace is switched on before open(), because the lookup it must show
    // runs while the window opens.
    registry.Remove(QStringLiteral("Corvalt_ReduOreLucrate"));
    traceOn();
    open();
    EXPECT_FALSE(offers("actReduOreLucrate"));
    EXPECT_TRUE(trace().contains(QStringLiteral(
        "select count(*) as nCount from dbo.sysobjects where id = object_id(N'[dbo].[Corvalt_ReduOreLucrate]')  ")));

    stravon::RoutineArgs received;
    registry.AddProcedure(QStringLiteral("Corvalt_ReduOreLucrate"),
                          [&received](stravon::DBConnection&, stravon::RoutineArgs& args) {
                              received = args;
                              return std::shared_ptr<stravon::DBRecordset>();
                          });
    open();
    EXPECT_TRUE(offers("actReduOreLucrate"));
    // The key 124 runs it with the unit, the month and 0.
    window->Actions()->RaiseOnExecute(window->Actions()->Item(QStringLiteral("actReduOreLucrate")).get());
    QApplication::processEvents();
    // The procedure is removed before the ASSERT below, which can leave the test early. Left
    // registered, it would keep a reference to a local variable that no longer exists.
    registry.Remove(QStringLiteral("Corvalt_ReduOreLucrate"));
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].toInt32(), kUnit);
    EXPECT_EQ(received[1].toInt32(), kYear);
    EXPECT_EQ(received[2].toInt32(), kMonth);
    EXPECT_EQ(received[3].toInt32(), 0);
    EXPECT_TRUE(trace().contains(QStringLiteral("execute Corvalt_ReduOreLucrate 1 , 2024 , 5 , 0 ")));
    EXPECT_TRUE(programBox(QStringLiteral("Atentie: Procedura de reducere ore lucrate s-a terminat cu succes!")));
}

TEST_F(MonthlyWindowTest, OnlyTheNumberOfTheTextReachesTheStatements) {
    const int before = count(QStringLiteral("pCorvalt"));
    open();
    // The leading digits count and the rest is dropped, so this text loads employee 1, whereas abc
    // has no number and is refused. The unchanged row count and the log without DELETE show that
    // the tail reached no statement.
    load(QStringLiteral("1;DELETE FROM pCorvalt"));
    EXPECT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("pCorvalt")), before);
    EXPECT_FALSE(logs().contains(QStringLiteral("DELETE")));
}

TEST_F(MonthlyWindowTest, Edition252ExternalDailyModeKeepsActivityAndDailyRows) {
    // Edition and daily mode work together: with edition 252, mode 2 offers actPonDet, while the
    // archived month test gets actVizPontZi from mode 2 in edition 0.
    keep(GCf_ModCReal, Value(int32_t(252)));
    keep(GCf_CuPontZi, int16_t(2));
    workingCalendar();
    exec(QStringLiteral("DELETE FROM pPontZi"));
    // InAct=9 is a marker the load must overwrite. The two employees differ in Retea, 0 and 1,
    // which decides whether the worked days are shown.
    setCorvalt(kMarcaPopescu, QStringLiteral("Retea=0, InAct=9"));
    setCorvalt(kMarcaIonescu, QStringLiteral("Retea=1"));
    open();
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actPonDet")));
    load(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_EQ(count(QStringLiteral("pPontZi") + where(kMarcaPopescu)), 1) << "the month's daily row";
    EXPECT_NE(scalar(QStringLiteral("SELECT InAct FROM pCorvalt") + where(kMarcaPopescu)).toInt32(), 9)
        << "the activity flag is brought up to date";
    EXPECT_TRUE(visible(QStringLiteral("DBtx_ZileEfLuc"))) << "network 0 shows the worked days";
    EXPECT_TRUE(offers("actPonDet"));
    // The second employee is loaded in the same window, so the visibility has to be worked out
    // again at each load and not just at opening. The hidden box must read 0, not the days of the
    // employee before.
    load(kMarcaIonescu);
    EXPECT_FALSE(visible(QStringLiteral("DBtx_ZileEfLuc")));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZileEfLuc")), QStringLiteral("0"));
}

TEST_F(MonthlyWindowTest, ChangingTheNumberClearsTheWindow) {
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU ION'"));
    open();
    load(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0);
    // type() sets the text without Return and without LoadMarca(), so the change of the number
    // alone has to clear the window. Otherwise the new number would stand beside the old
    // employee's data.
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("12"));
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QString());
    EXPECT_FALSE(offers("actModPontaj"));
}

// ---- through the dispatcher, with the host's rights ----

using MonthlyOpenerTest = MonthlySessionTest;

TEST_F(MonthlyOpenerTest, IdPontajOpensTheOneInstanceWithTheUnitsCaption) {
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontaj"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    auto* w = qobject_cast<frmC_Pontaj*>(modApp::WindowInstance(QStringLiteral("frmC_Pontaj")));
    ASSERT_TRUE(w);
    // The caption takes the unit's name from GCf_DenUnit. The session's SetUp calls zeroSwitches()
    // a second time after wfMain::Main, so the test's values hold even if the start of the module
    // changed them.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Pontaj - SC Test SRL"));
    EXPECT_EQ(timemonthly::frm_Pontaj.data(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MonthlyOpenerTest, StatusLineOfTheLoad) {
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontaj"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    auto* w = qobject_cast<frmC_Pontaj*>(modApp::WindowInstance(QStringLiteral("frmC_Pontaj")));
    ASSERT_TRUE(w);
    auto* marca = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
    struct Case {
        const char* typed;
        const char* shown;
        int mode;
        const char* status;
    };
    codes::testing::ProgramBoxes answered;
    // 007 gives Date aduse although employee 7 has no month row and the mode stays -1: the status
    // line tells that the load ran, not that somebody was found. Only the text without a number
    // gets Marca invalida.
    for (const Case c : {Case{"007", "7", -1, "Date aduse"}, Case{"001", "1", 0, "Date aduse"},
                         Case{"x", "0", -1, "Marca invalida"}}) {
        marca->setText(QString());
        auto* editor = marca->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        // The typing is spelled out because keys() works on the fixture's own window member, and
        // this window was made by the dispatcher.
        QApplication::setActiveWindow(w);
        editor->setFocus();
        QTest::keyClicks(editor, QLatin1String(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(marca->Text(), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(w->Mode(), c.mode) << c.typed;
        EXPECT_EQ(zhost->statusText(), QLatin1String(c.status)) << c.typed;
    }
}

TEST_F(MonthlyOpenerTest, WithoutMenuContextTheRightIsAskedOnIdPontaj) {
    for (int rights : {2, 6}) {
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idPontaj"), rights);
        // The real window class is used, not TestPontaj, so the right comes from the host and not
        // from the test's switch. It is set before the window is made: 2 leaves the modify action
        // hidden, 6 shows it.
        QPointer<frmC_Pontaj> w = new frmC_Pontaj();
        ASSERT_TRUE(w->InitPontaj(kMarcaPopescu));
        EXPECT_EQ(w->Mode(), 0);
        EXPECT_EQ(w->Actions()->Item(QStringLiteral("actModPontaj"))->Visible(), rights == 6) << rights;
        delete w.data();
        QApplication::processEvents();
    }
    QPointer<frmC_Pontaj> empty = new frmC_Pontaj();
    EXPECT_TRUE(empty->InitPontaj(0)) << "0 opens nothing and succeeds";
    EXPECT_EQ(empty->Mode(), -1);
    delete empty.data();
}

// ---- the rule plug-in, host side ----

class MonthlyPluginTest : public MonthlyOpenerTest {
protected:
    void SetUp() override {
        MonthlyOpenerTest::SetUp();
        // The window class keeps a plain static pointer to this loader and does not own it. It
        // must be set before a window opens, since the plug-in is loaded during Init().
        frmC_Pontaj::SetPluginLoader(&loader);
        exec(QStringLiteral("CREATE TABLE tPlugProbe (Marca INTEGER, Val VARCHAR(50))"));
        exec(QStringLiteral("INSERT INTO tPlugProbe (Marca, Val) VALUES (1, 'unu')"));
    }
    void TearDown() override {
        // The loader is a member of the fixture and dies with it, so the static pointer is cleared
        // here. Left set, the next window opened in this process would use a destroyed loader.
        frmC_Pontaj::SetPluginLoader(nullptr);
        MonthlyOpenerTest::TearDown();
    }
    // The old row is deleted before the insert, so one identifier at most is in force however
    // often a test calls this. It acts on the next window opened, not on one already open.
    static void identifier(const QString& id) {
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticPont'"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticPont', '%1')").arg(id));
    }
    // queryMembers() gives an untyped pointer for the named interface, so the cast is right only
    // for the test plug-in. Call it after PluginLoaded() has been asserted, as ParticPont() is
    // used here without a check.
    plugins::TestPluginProbe& probe() const {
        return *static_cast<plugins::TestPluginProbe*>(window->ParticPont()->queryMembers(plugins::TestPluginProbe::InterfaceName));
    }
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

TEST_F(MonthlyPluginTest, InitRefreshEnabledAndColourFollowTheWindow) {
    identifier(QStringLiteral("TestPlugin.ParticPont"));
    open();
    ASSERT_TRUE(window->PluginLoaded());
    // This is a reference to the live plug-in object, not a copy, so the later checks see what
    // each step changed. It is good only while this window exists.
    const plugins::TestPluginProbe& p = probe();
    EXPECT_EQ(p.initCalls, 1);
    EXPECT_EQ(p.unit.toInt32(), kUnit);
    EXPECT_FALSE(p.inArh);
    EXPECT_EQ(p.year, kYear);
    EXPECT_EQ(p.month, kMonth);
    // The pointers are cast to the interface before they become void*, because with several base
    // classes an interface can lie at another address than the object itself.
    EXPECT_EQ(p.wrkSpace, static_cast<const void*>(static_cast<corvalt::host::IWrkSpace*>(fMain.data())));
    EXPECT_EQ(p.hostVars, static_cast<const void*>(static_cast<corvalt::host::IHostVars*>(window.data())));
    EXPECT_EQ(window->ParticPont()->widget()->parentWidget() != nullptr, true);

    load(kMarcaPopescu);
    EXPECT_EQ(p.loadedMarca, QStringLiteral("1")) << "RefreshValues(1) after the load";
    EXPECT_EQ(p.loadedValue, QStringLiteral("unu"));
    // The plug-in's colour follows the window's mode through RowColor(): 0 after the load, 2
    // during the edit, and -1 once the number is changed and no employee is shown.
    EXPECT_EQ(window->ParticPont()->BackColor(), corvalt::widgets::OleColor(modGenerals::RowColor(0)));

    press(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    EXPECT_TRUE(window->ParticPont()->Enabled());
    EXPECT_EQ(window->ParticPont()->BackColor(), corvalt::widgets::OleColor(modGenerals::RowColor(2)));
    host.answer = 6;
    press(Qt::Key_F10);
    EXPECT_FALSE(window->ParticPont()->Enabled());

    // A change of the number tells the plug-in RefreshValues(0).
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    EXPECT_EQ(p.loadedValue, QString());
    EXPECT_EQ(window->ParticPont()->BackColor(), corvalt::widgets::OleColor(modGenerals::RowColor(-1)));

    // The host variables it reads.
    auto* vars = static_cast<corvalt::host::IHostVars*>(window.data());
    EXPECT_EQ(vars->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), GCf_ZiNorm);
    EXPECT_TRUE(vars->GetValue(QStringLiteral("other")).isEmpty());
    EXPECT_FALSE(vars->ExistHostVar(QStringLiteral("GCf_ZiNorm")));
}

TEST_F(MonthlyPluginTest, RefusedIdentifierEndsAsAFailedLoad) {
    // Three ways to fail: a library that is not there, a library name with a path in it, and a
    // library that exists but lacks the class. The part before the dot names the library file, the
    // part after it the class.
    for (const QString& id : {QStringLiteral("NoSuchLib.ParticPont"), QStringLiteral("../TestPlugin.ParticPont"),
                              QStringLiteral("TestPlugin.NoSuchClass")}) {
        identifier(id);
        host.clear();
        delete window.data();
        // The window is made by hand because open() expects Init() to succeed, and here it must
        // return false.
        window = new TestPontaj();
        EXPECT_FALSE(window->Init()) << id.toStdString();
        EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la incarcarea ParticPont.OCX - frm_Pontaj::FormInit")));
        // The box says what was refused: for a library that is not there, its file.
        EXPECT_TRUE(host.boxed(QStringLiteral("\r\r429 - "))) << id.toStdString();
        if (id.startsWith(QLatin1String("NoSuchLib"))) {
            EXPECT_TRUE(host.boxed(QStringLiteral("fisierul NoSuchLib.so nu a fost gasit")));
        }
        EXPECT_EQ(host.boxes.back().flags, 16);
        EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la incarcarea ParticPont.OCX - frm_Pontaj::FormInit")));
        EXPECT_FALSE(window->PluginLoaded());
    }
}

TEST_F(MonthlyPluginTest, NoRowOrEmptyIdentifierMeansNoPlugin) {
    open();
    EXPECT_FALSE(window->PluginLoaded());
    identifier(QString());
    open();
    EXPECT_FALSE(window->PluginLoaded());
    // The host's boxes are not cleared between the two openings, so this one check covers both:
    // having no plug-in set up is an ordinary state and must not raise the error box of a failed
    // load.
    EXPECT_TRUE(host.boxes.empty());
}

}  // namespace

}  // namespace corvalt::time
