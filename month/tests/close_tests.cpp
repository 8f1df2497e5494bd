// The month closing run on the fixture's closing month (May 2024): the two
// confirmations, the whole run with the windows worked by keys, the state of every
// table afterwards, and failures at each phase, each leaving the database as it was.
#include <gtest/gtest.h>

#include <QDate>

#include "data/RoutineRegistry.h"
#include "month/tests/close_support.h"
#include "platform/value/Error.h"
#include "schema/LegalValues.h"
#include "staff/HireLeaveDays.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

constexpr int kNo = 7;

class ClosingRunTest : public CloseTest {
protected:
    int16_t untickedCount = -1;
    // The calendar of the next month: its 3rd day (a Monday in June 2024) unticked.
    void workCalendar(ModalDriver& d) {
        d.handlers[QStringLiteral("frmC_InitLuna")] = [this](QWidget* w) {
            UntickAndConfirm(w, 2, &untickedCount);
        };
    }
    int rowsOf(const QString& table, const QString& where) {
        return count(table + QStringLiteral(" WHERE ") + where);
    }
};

// ---- The confirmations ----

TEST_F(ClosingRunTest, DecliningEitherConfirmationWritesNothing) {
    closing();
    struct Case {
        std::deque<int> answers;
        const char* message;
    } cases[] = {
        {{kNo}, "Ati renuntat la arhivarea lunii : 05.2024..."},
        {{6, kNo}, "Ati renuntat la inchiderea lunii : 05.2024..."},
    };
    for (const Case& c : cases) {
        host.clear();
        answers = c.answers;
        const QStringList before = DumpDatabase();
        EXPECT_FALSE(modArhivare::ArhivareLuna());
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().text, QLatin1String(c.message));
        EXPECT_EQ(host.boxes.back().flags, 64);
        EXPECT_EQ(host.boxes.front().flags, 292);
        if (c.answers.size() == 2) {
            EXPECT_EQ(host.boxes[1].flags, 308);
        }
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
        EXPECT_EQ(GCf_L_s, 5);
    }
}

// ---- The whole run ----

TEST_F(ClosingRunTest, ClosingMayLeavesJuneReadyWithItsCalendar) {
    closing();
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 77)"));
    ModalDriver driver;
    workCalendar(driver);
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();

    EXPECT_TRUE(driver.shown.contains(QStringLiteral("frmC_InitLuna")))
        << driver.shown.join(',').toStdString();
    EXPECT_EQ(untickedCount, 18)
        << "June 2024 has 19 working days (20 weekdays less Pentecost Monday, 24 June); one unticked";
    EXPECT_EQ(boxesWith(QStringLiteral("S-a incheiat initializarea lunii.")), 1);
    EXPECT_EQ(boxesWith(QStringLiteral("Eroare")), 0) << texts();

    // The month context and the values the run sets.
    EXPECT_EQ(GCf_A_s, 2024);
    EXPECT_EQ(GCf_L_s, 6);
    EXPECT_EQ(GCf_NrZileLuna, 30);
    EXPECT_EQ(GCf_ZiNorm, 18);
    EXPECT_EQ(GCf_ZiNormAnt.toInt32(), 23);

    // The unit's working month, and the closed one archived.
    EXPECT_EQ(rowsOf(QStringLiteral("CFGCorvalt"),
                     QStringLiteral("CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")),
              1);
    EXPECT_EQ(rowsOf(QStringLiteral("ArhCFGCorvalt"),
                     QStringLiteral(
                         "CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5 AND Curent=0 AND Oper IS NOT NULL")),
              1);

    // The twins hold May (the pay rows of the active employees 1 and 3), every pay row
    // of May now under June.
    EXPECT_EQ(rowsOf(QStringLiteral("pArhCorvalt"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5")),
              2);
    EXPECT_EQ(rowsOf(QStringLiteral("pCorvalt"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 3);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhCaLun"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5")), 31);

    // No table keeps rows of May, but the presence details dated in June (mode 0).
    QStringList kept;
    for (const auto& step : modArhivare::ArchiveSteps()) {
        const QString t = step.source;
        if (t == QLatin1String("CFGCorvalt") || t == QLatin1String("pPerson")) continue;
        QString where = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5");
        if (t == QLatin1String("p_PontajPerechi"))
            where = QStringLiteral("CodDiagrama=1 AND AnI=2024 AND LunaI=5");
        else if (t == QLatin1String("pXA2") || t == QLatin1String("pXA1"))
            where = QStringLiteral("Cod_Unit=1 AND AD=2024 AND LD=5");
        else if ((t.startsWith(QLatin1String("pXA")) && t != QLatin1String("pXAsCMStag")) ||
                 t == QLatin1String("pXITM"))
            where = QStringLiteral("Cod_Unit=1 AND An=2024 AND Ln=5");
        if (rowsOf(t, where) > 0) kept << t;
    }
    EXPECT_EQ(kept, QStringList{QStringLiteral("pDPontZi")});
    EXPECT_EQ(
        rowsOf(QStringLiteral("pDPontZi"), QStringLiteral("Anul=2024 AND Luna=5 AND Data='2024-06-01'")), 1);

    // The carried tables under June; the removed employee's satellite is gone.
    for (const char* t :
         {"pCfgLuna", "pCfgExt",     "pImpozite", "pCorvalt",  "pExtensii", "pConcStat", "pBazeCAS",
          "pDatorii", "pFoiBoala",   "pCodDat",   "pBenDat",   "pRetea",    "pFuncCon",  "pLMAcces",
          "pPersIn",  "pPontElCent", "pProduse",  "pRealizat", "pEProduse", "pTarife"})
        EXPECT_GT(rowsOf(QLatin1String(t), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 0) << t;
    // The declarations: the employer row of May carried into June, May's insured,
    // employer and inspectorate rows in the twins.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrF FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=6")).toInt32(), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhXA12"), QStringLiteral("Cod_Unit=1 AND AN=2024 AND LN=5 AND NrF=1")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhXA11"), QStringLiteral("Cod_Unit=1 AND AN=2024 AND LN=5 AND Marca=1 AND NN=1")),
              1);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhXITM"), QStringLiteral("Cod_Unit=1 AND An=2024 AND Ln=5 AND NrAng=4")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NI FROM pXA2 WHERE Cod_Unit=1 AND AD=2024 AND LD=6")).toInt32(), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhXA2"), QStringLiteral("Cod_Unit=1 AND AD=2024 AND LD=5 AND NI=1")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhXA1"), QStringLiteral("Cod_Unit=1 AND AD=2024 AND LD=5 AND Marca=1 AND NON=1")),
              1);
    EXPECT_EQ(rowsOf(QStringLiteral("pExtensii"), QStringLiteral("Marca=77")), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("pArhExtensii"), QStringLiteral("Marca=77 AND Anul=2024 AND Luna=5")), 1);
    // Certificates: the one running into June moves; the two ended in May go.
    EXPECT_EQ(rowsOf(QStringLiteral("pFoiBoala"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 1);
    // Card movements of 1 June: the unprocessed one moves, the processed ones go.
    EXPECT_EQ(rowsOf(QStringLiteral("pPontEl"), QStringLiteral("Anul=2024 AND Luna=6")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("pPontEl"), QStringLiteral("Anul=2024 AND Luna=6 AND Nr=2")), 1);
    // Suspended contract ended 20 May: deleted; the punch pairs of May deleted.
    EXPECT_EQ(rowsOf(QStringLiteral("pContracteSuspendate"), QStringLiteral("Cod_Unit=1")), 0);
    EXPECT_EQ(
        rowsOf(QStringLiteral("p_PontajPerechi"), QStringLiteral("CodDiagrama=1 AND AnI=2024 AND LunaI=6")),
        1);

    // June initialised with its calendar: 30 days, the 3rd unticked by the clerk.
    EXPECT_EQ(rowsOf(QStringLiteral("pCaLun"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 30);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(TipZ) FROM pCaLun WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6"))
                  .toInt32(),
              18);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT TipZ FROM pCaLun WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 AND Ziua=3"))
            .toInt32(),
        0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZiNorm FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6"))
                  .toInt32(),
              18);
    EXPECT_EQ(rowsOf(QStringLiteral("pCorvalt"),
                     QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6 AND OreEfLuc=Ore_Zi*18")),
              rowsOf(QStringLiteral("pCorvalt"),
                     QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6 AND COALESCE(TipContr,0)<>13")));

    EXPECT_TRUE(
        host.logged(HostServices::LogWarn,
                    QStringLiteral("===== Arhivarea lunii 05.2024 - Unitate : Unitatea 1 incheiata =====")));

    // The server's planner counts the rows the closing put in the archive.
    if (stravon::testing::onPostgres()) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT reltuples FROM pg_class WHERE relname='parhcorvalt'")).toDouble(),
                  double(rowsOf(QStringLiteral("pArhCorvalt"), QStringLiteral("1=1"))));
    }
}

// The law's values a month holds (as a new unit's first month starts with them) are
// carried into the next month as they stand: the month's, general and sick-leave
// parameters, the deduction table and the tax band.
TEST_F(ClosingRunTest, TheLegalValuesOfTheMonthAreCarriedIntoTheNext) {
    closing();
    const auto law = corvalt::schema::LegalValuesInForce(*DBConn, 2024, 5);
    ASSERT_FALSE(law.empty());
    const QString may = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    exec(QStringLiteral("DELETE FROM pDeduceri") + may);
    exec(QStringLiteral("DELETE FROM pImpozite") + may);
    for (const corvalt::schema::LegalValue& v : law) {
        const QString value = QString::number(v.value, 'f', 4);
        if (v.table == QLatin1String("Deduceri"))
            exec(QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (1, 2024, 5, %1, %2)")
                     .arg(v.row)
                     .arg(value));
        else if (v.table == QLatin1String("Impozite") && v.column == QLatin1String("Procent"))
            exec(QStringLiteral("INSERT INTO pImpozite (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, ParteFixa, "
                                "Procent, Plafon) VALUES (1, 2024, 5, 'L', 0, %1, 0, 99999999, 0, %2, 0)")
                     .arg(v.row)
                     .arg(value));
        else if (v.table != QLatin1String("Impozite"))
            exec(QStringLiteral("UPDATE p%1 SET %2=%3").arg(v.table, v.column, value) + may);
    }
    ModalDriver driver;
    workCalendar(driver);
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    const QString june = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6");
    for (const corvalt::schema::LegalValue& v : law) {
        SCOPED_TRACE((v.table + QLatin1Char('.') + v.column + QLatin1Char(' ') + QString::number(v.row)).toStdString());
        QString sql;
        if (v.table == QLatin1String("Deduceri"))
            sql = QStringLiteral("SELECT DedMax FROM pDeduceri") + june + QStringLiteral(" AND NrPers=%1").arg(v.row);
        else if (v.table == QLatin1String("Impozite"))
            sql = QStringLiteral("SELECT %1 FROM pImpozite").arg(v.column) + june +
                  QStringLiteral(" AND Tip='L' AND Cod=0 AND Ord=%1").arg(v.row);
        else
            sql = QStringLiteral("SELECT %1 FROM p%2").arg(v.column, v.table) + june;
        if (v.table == QLatin1String("Impozite") && v.column != QLatin1String("Procent")) continue;
        EXPECT_DOUBLE_EQ(scalar(sql).toDouble(), v.value);
    }
    EXPECT_EQ(rowsOf(QStringLiteral("pDeduceri"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 5);
}

// On the server the initialisation's joins over the new month are planned on that
// month: before the closing commits, the statistics of the moved pay rows know only
// June (a plan made for "no rows of June" scans the month once per employee).
TEST_F(ClosingRunTest, TheMovedMonthIsCountedByThePlannerBeforeTheInitialisation) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "SQLite keeps no statistics of its own";
    closing();
    QString months;
    modArhivare::SetCheckpoint([&](const QString& at) {
        if (at == QLatin1String("init"))
            months = scalar(QStringLiteral("SELECT CAST(most_common_vals AS TEXT) FROM pg_stats"
                                           " WHERE tablename='pcorvalt' AND attname='luna'"))
                         .toText();
    });
    ModalDriver driver;
    workCalendar(driver);
    const bool closed = modArhivare::ArhivareLuna();
    modArhivare::SetCheckpoint({});
    ASSERT_TRUE(closed) << texts();
    EXPECT_EQ(months, QStringLiteral("{6}"));
}

TEST_F(ClosingRunTest, AnEmployeeRemovedAsDepartedTakesHisMonthRowsWithHim) {
    closing();
    // Employee 3 left on 15 May: the departed-employees window lists him, ticked.
    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-05-15' WHERE Cod_Unit=1 AND Marca=3"));
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmDelPersPlecate")] = [](QWidget* w) { Press(w, Qt::Key_F9); };
    workCalendar(driver);
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    EXPECT_EQ(driver.shown.value(0), QStringLiteral("frmDelPersPlecate"));
    EXPECT_EQ(rowsOf(QStringLiteral("pArhCorvalt"), QStringLiteral("Anul=2024 AND Luna=5 AND Marca=3")), 1);
    for (const char* t : {"pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pFoiBoala"})
        EXPECT_EQ(rowsOf(QLatin1String(t), QStringLiteral("Cod_Unit=1 AND Marca=3")), 0) << t;
    EXPECT_EQ(rowsOf(QStringLiteral("pCorvalt"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=6")), 2);
}

// ---- Closings across the year ----

// The fixture's closing month moved, row for row, to another month.
void moveClosingMonth(int year, int month) {
    const auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
    cat->Refresh();
    const std::pair<const char*, const char*> keys[] = {
        {"Anul", "Luna"}, {"An", "Ln"}, {"AD", "LD"}, {"AnI", "LunaI"}, {"AnDeLucru", "LunaDeLucru"}};
    for (const QString& line : DumpTables()) {
        if (line.startsWith(QLatin1String("pArh"), Qt::CaseInsensitive) ||
            line.startsWith(QLatin1String("Arh"), Qt::CaseInsensitive) ||
            line.startsWith(QLatin1String("p_Arh"), Qt::CaseInsensitive))
            continue;
        for (const auto& [y, m] : keys) {
            if (!cat->ColumnExists(line, QLatin1String(y)) || !cat->ColumnExists(line, QLatin1String(m)))
                continue;
            DBConn->Execute(QStringLiteral("UPDATE %1 SET %2=%4, %3=%5 WHERE %2=2024 AND %3=5")
                                .arg(line, QLatin1String(y), QLatin1String(m))
                                .arg(year)
                                .arg(month));
        }
    }
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
}

TEST_F(ClosingRunTest, ClosingsAcrossTheYearMoveToTheNextMonthAndProbeTheLeaveProcedureInDecemberOnly) {
    struct Case {
        int year, month;
        int nextYear, nextMonth;
        const char* closedText;
    } cases[] = {
        {2024, 3, 2024, 4, "03.2024"}, {2024, 12, 2025, 1, "12.2024"}, {2025, 1, 2025, 2, "01.2025"}};
    auto& registry = stravon::RoutineRegistry::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedText);
        TearDown();
        SetUp();
        closing();
        moveClosingMonth(c.year, c.month);
        // The CAEN code the clerk typed in the month's employer rows of the pension and
        // the unemployment declarations.
        exec(QStringLiteral("UPDATE pXA12 SET CodCaen='6201' WHERE Cod_Unit=1 AND AN=%1 AND LN=%2").arg(c.year).arg(c.month));
        exec(QStringLiteral("UPDATE pXA2 SET CAEN='6201' WHERE Cod_Unit=1 AND AD=%1 AND LD=%2").arg(c.year).arg(c.month));
        QStringList calls;
        for (const char* name : {"SP_AducereDateNou", "SP_CalculConcediuAnual"})
            registry.AddProcedure(QLatin1String(name), [&calls, name](stravon::DBConnection&,
                                                                      stravon::RoutineArgs& args) {
                QStringList a;
                for (const auto& v : args) a << v.toInvariantString();
                calls << QLatin1String(name) + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
                return std::shared_ptr<stravon::DBRecordset>();
            });
        ModalDriver driver;
        const bool closed = modArhivare::ArhivareLuna();
        for (const char* name : {"SP_AducereDateNou", "SP_CalculConcediuAnual"})
            registry.Remove(QLatin1String(name));
        ASSERT_TRUE(closed) << texts();
        EXPECT_EQ(GCf_A_s, c.nextYear);
        EXPECT_EQ(GCf_L_s, c.nextMonth);
        EXPECT_EQ(rowsOf(QStringLiteral("CFGCorvalt"),
                         QStringLiteral("CodNod=1 AND AnDeLucru=%1 AND LunaDeLucru=%2 AND Curent>0")
                             .arg(c.nextYear)
                             .arg(c.nextMonth)),
                  1);
        EXPECT_EQ(
            rowsOf(QStringLiteral("pCorvalt"),
                   QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(c.nextYear).arg(c.nextMonth)),
            3);
        EXPECT_TRUE(host.logged(HostServices::LogWarn,
                                QStringLiteral("===== Arhivarea lunii ") + QLatin1String(c.closedText) +
                                    QStringLiteral(" - Unitate : Unitatea 1 incheiata =====")));
        // The employer rows carried under the next month with the code, December's into
        // January as every other month's.
        EXPECT_EQ(scalar(QStringLiteral("SELECT TRIM(CodCaen) FROM pXA12 WHERE Cod_Unit=1 AND AN=%1 AND LN=%2")
                             .arg(c.nextYear)
                             .arg(c.nextMonth))
                      .toText(),
                  QStringLiteral("6201"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT TRIM(CAEN) FROM pXA2 WHERE Cod_Unit=1 AND AD=%1 AND LD=%2")
                             .arg(c.nextYear)
                             .arg(c.nextMonth))
                      .toText(),
                  QStringLiteral("6201"));
        EXPECT_EQ(rowsOf(QStringLiteral("pXA12"), QStringLiteral("Cod_Unit=1")), 1);
        EXPECT_EQ(rowsOf(QStringLiteral("pXA2"), QStringLiteral("Cod_Unit=1")), 1);
        QStringList expected{QStringLiteral("SP_AducereDateNou(1,%1,%2)").arg(c.nextYear).arg(c.nextMonth)};
        if (c.nextMonth == 1) expected << QStringLiteral("SP_CalculConcediuAnual(1,%1)").arg(c.nextYear);
        EXPECT_EQ(calls.join(' ').toStdString(), expected.join(' ').toStdString());
    }
}

// A hire of 2026 had his annual leave prorated for his first year: hired on 15 May
// 2026, the days from his hire to the year's end are 17 (15-31 May) + 30 + 31 + 31 + 30
// + 31 + 30 + 31 = 231 of 2026's 365, and the unit's 20 days make 20 x 231 / 365 =
// 12.66, rounded up in his favour: 13. The closing of December 2026 gives January 2027
// his whole year, the unit's 20 days; a figure the clerk typed (15) stays, and so do
// the days of one hired before 2026.
TEST_F(ClosingRunTest, TheClosingOfDecemberGivesAHireOfTheYearHisFullLeaveInJanuary) {
    closing();
    moveClosingMonth(2026, 12);
    ASSERT_EQ(staff::UnitLeaveDays(), 20);
    ASSERT_EQ(staff::ProratedLeaveDays(20, QDate(2026, 5, 15), 2026), 13);
    const struct {
        int marca;
        const char* hired;
        int days;      // zCon_NTot of December 2026
        int january;   // of January 2027
    } cases[] = {{1, "2026-05-15", 13, 20}, {3, "2026-05-15", 15, 15}};
    for (const auto& c : cases) {
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='%1' WHERE Cod_Unit=1 AND Marca=%2").arg(QLatin1String(c.hired)).arg(c.marca));
        exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=%1, InAct=0 WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 AND Marca=%2")
                 .arg(c.days)
                 .arg(c.marca));
    }
    // Hired before 2026: his 13 days are the clerk's and stay.
    exec(QStringLiteral("UPDATE pPerson SET DataUnit='2019-06-01' WHERE Cod_Unit=1 AND Marca=2"));
    exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=13, InAct=0 WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 AND Marca=2"));
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    ASSERT_EQ(GCf_A_s, 2027);
    ASSERT_EQ(GCf_L_s, 1);
    const auto january = [](int marca) {
        return scalar(QStringLiteral("SELECT zCon_NTot FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2027 AND Luna=1 AND Marca=%1")
                          .arg(marca))
            .toDouble();
    };
    for (const auto& c : cases) EXPECT_EQ(january(c.marca), c.january) << c.marca;
    EXPECT_EQ(january(2), 13);
    // December's archive keeps the days of 2026.
    EXPECT_EQ(scalar(QStringLiteral("SELECT zCon_NTot FROM pArhCorvalt WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 AND Marca=1"))
                  .toDouble(),
              13);
}

// Once committed the month stays closed: a failing procedure is the procedure's error.
TEST_F(ClosingRunTest, AProcedureFailingAfterTheCommitLeavesTheMonthClosed) {
    closing();
    auto& registry = stravon::RoutineRegistry::instance();
    registry.AddProcedure(
        QStringLiteral("SP_AducereDateNou"),
        [](stravon::DBConnection&, stravon::RoutineArgs&) -> std::shared_ptr<stravon::DBRecordset> {
            throw corvalt::Error(5, QStringLiteral("SP_AducereDateNou"), QStringLiteral("refused"));
        });
    ModalDriver driver;
    const bool closed = modArhivare::ArhivareLuna();
    registry.Remove(QStringLiteral("SP_AducereDateNou"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(GCf_L_s, 6);
    EXPECT_EQ(
        rowsOf(QStringLiteral("CFGCorvalt"), QStringLiteral("CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6")),
        1);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("SP_AducereDateNou")));
    EXPECT_FALSE(host.logged(HostServices::LogError, QStringLiteral("Eroare la arhivarea lunii")));
    EXPECT_EQ(boxesWith(QStringLiteral("Eroare")), 0);
}

// ---- Failures at each phase ----

struct Phase {
    const char* point;
    const char* lastBox;  // the box the clerk sees last
};

TEST_F(ClosingRunTest, AFailureAtAnyPhaseLeavesTheDatabaseAsItWas) {
    closing();
    const bool pg = stravon::testing::onPostgres();
    const Phase phases[] = {
        {"copied:pCorvalt", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"calendar", "Eroare la arhivarea lunii 05.2024"},
        {"section:12", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:15", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:18", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:19", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:21", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:22", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:23", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:24", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:25", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:26", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"section:26a", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"init", "Eroare la arhivarea/initializarea lunii urmatoare !"},
        {"commit", "Eroare la arhivarea/initializarea lunii urmatoare !"},
    };
    const QStringList before = DumpDatabase();
    for (const Phase& p : phases) {
        const QString point = QLatin1String(p.point);
        // On the server the sections of the preparation are one case: each run costs.
        if (pg && point.startsWith(QLatin1String("section:")) && point != QLatin1String("section:12"))
            continue;
        SCOPED_TRACE(p.point);
        host.clear();
        BoxRecorder recorder;
        GCf_ZiNorm = 23;
        modArhivare::SetCheckpoint([point](const QString& at) {
            if (at == point)
                throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("injected at ") + at);
        });
        ModalDriver driver;
        workCalendar(driver);
        EXPECT_FALSE(modArhivare::ArhivareLuna());
        modArhivare::SetCheckpoint({});
        EXPECT_EQ(GCf_A_s, 2024);
        EXPECT_EQ(GCf_L_s, 5);
        EXPECT_EQ(GCf_ZiNorm, 23);
        EXPECT_EQ(GCf_NrZileLuna, 31);
        EXPECT_FALSE(DBConn->InTransaction());
        // The two confirmations, then at most two boxes of the failure.
        const int failureBoxes = int(host.boxes.size()) - 2 + int(recorder.boxes.size()) -
                                 boxesWith(QStringLiteral("S-a incheiat initializarea lunii."));
        EXPECT_LE(failureBoxes, 2) << texts() << recorder.texts();
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().text, QLatin1String(p.lastBox));
        EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("===== Eroare la"))) << texts();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
    }
}

TEST_F(ClosingRunTest, TablesOfLaterRoundsAbsentAreSkippedAndATableWithoutItsTwinStopsTheRun) {
    closing(false);
    ModalDriver driver;
    workCalendar(driver);
    // A declaration table whose twin is dropped: the copier names the twin (the
    // insured twins in turn, the later copy first).
    for (const char* twin : {"pArhXA1", "pArhXA11"}) {
        SCOPED_TRACE(twin);
        exec(QStringLiteral("DROP TABLE ") + QLatin1String(twin));
        RefreshCatalogue();
        BoxRecorder recorder;
        const QStringList before = DumpDatabase();
        EXPECT_FALSE(modArhivare::ArhivareLuna());
        EXPECT_EQ(GCf_L_s, 5);
        ASSERT_FALSE(recorder.boxes.empty());
        EXPECT_TRUE(recorder.boxes.front().detail.contains(QLatin1String(twin), Qt::CaseInsensitive))
            << recorder.texts();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
    }
    // Without the declaration tables at all, their copies are skipped.
    DropDeclarationTables();
    host.clear();
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    EXPECT_EQ(GCf_L_s, 6);
    for (const char* t :
         {"pXA11", "pXA12", "pXA1", "pXAs3a", "pXAsCMA1", "pTervaldCont", "pTervaldProductivityMarci"})
        EXPECT_TRUE(host.logged(HostServices::LogDebug,
                                QStringLiteral("Tabela ") + QLatin1String(t) + QStringLiteral(" nu exista")))
            << t;
}

}  // namespace

}  // namespace corvalt::month
