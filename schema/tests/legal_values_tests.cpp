// The table of legal values: its steps applied to a database whose units already
// have months (a month that holds the law of its month keeps every value; one opened
// with the law of the month before takes its own), and the values in force on a
// month's first day, read alike on both engines.
#include <gtest/gtest.h>

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "schema/LawRedo.h"
#include "schema/LegalValues.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

namespace fixture = corvalt::fixture;
using namespace corvalt::schema;

namespace {

// Every row of the month tables a new unit's values go into, as text.
QStringList monthRows(stravon::DBConnection& conn) {
    QStringList out;
    for (const char* t : {"pCfgLuna", "pCfgExt", "pCfgFB", "pDeduceri", "pImpozite", "pArhCfgLuna", "pArhCfgExt",
                          "pArhCfgFB", "pArhDeduceri", "pArhImpozite"}) {
        QStringList rows;
        for (auto rs = conn.Execute(QStringLiteral("SELECT * FROM ") + QLatin1String(t)); rs && !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i) {
                const corvalt::Value v = rs->Fields()->Item(i)->Value();
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toInvariantString());
            }
            rows << QLatin1String(t) + QStringLiteral(": ") + cells.join(QLatin1Char('|'));
        }
        rows.sort();
        out << rows;
    }
    return out;
}

// The law's steps, in the order the upgrade applies them: a step added for a new value
// joins them without a change here.
QStringList lawSteps() {
    QStringList names;
    for (const Step& s : Steps())
        if (s.name().startsWith(QLatin1String("setup-law."))) names << s.name();
    return names;
}

TEST(LegalValuesTest, TheStepOnAnExistingDatabaseChangesNoUnitsMonth) {
    auto conn = fixture::CreateFixtureDatabase();
    const QStringList before = monthRows(*conn);
    ASSERT_FALSE(before.isEmpty());
    fixture::Exec(*conn, QStringLiteral("DROP TABLE ValoriLegale"));
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name LIKE 'setup-law.%'"));

    const UpgradeResult result = Upgrade(*conn);
    ASSERT_GE(lawSteps().size(), 2);
    EXPECT_EQ(lawSteps().first(), QStringLiteral("setup-law.1"));
    EXPECT_EQ(result.applied, lawSteps());
    EXPECT_EQ(monthRows(*conn), before);
    auto rs = conn->Execute(QStringLiteral("SELECT COUNT(*) FROM ValoriLegale"));
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), int(LegalValueRows().size()));
}

// A working month opened before the rule holds what the month before held: the
// upgrade gives it the law of its month where the law changed or ended at it (the
// fixture's unit works in May 2024; the test's law ends an untaxed amount on 30 April
// and raises the minimum wage on 1 May), keeps the clerk's own value and names it.
TEST(LegalValuesTest, TheUpgradeGivesAUnitsWorkingMonthTheLawOfItsMonth) {
    auto conn = fixture::CreateFixtureDatabase();
    const auto law = [&](const char* column, const char* from, double value, const char* until) {
        fixture::Exec(*conn, QStringLiteral("INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act, PanaLa) "
                                            "VALUES ('CfgLuna', '%1', 0, '%2', %3, 'act de proba', %4)")
                                 .arg(QLatin1String(column), QLatin1String(from), QString::number(value),
                                      until ? QStringLiteral("'%1'").arg(QLatin1String(until)) : QStringLiteral("NULL")));
    };
    law("SumaDedCAS", "2024-01-01", 200, "2024-04-30");
    law("SumaDedCASS", "2024-01-01", 200, "2024-04-30");
    law("SalMin", "2024-05-01", 3500, nullptr);
    const QString may = QStringLiteral(" FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    // April's law carried, and the clerk's own untaxed amount of the health contribution.
    fixture::Exec(*conn, QStringLiteral("UPDATE pCfgLuna SET SumaDedCAS=200, SumaDedCASS=250, SalMin=3300 WHERE "
                                        "Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'setup-law.3'"));
    const UpgradeResult result = Upgrade(*conn);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("setup-law.3")});
    const auto value = [&](const char* column) {
        return conn->Execute(QStringLiteral("SELECT ") + QLatin1String(column) + may)->Fields()->Item(0)->Value().toDouble();
    };
    EXPECT_DOUBLE_EQ(value("SumaDedCAS"), 0) << "the term ended on 30 April";
    EXPECT_DOUBLE_EQ(value("SalMin"), 3500) << "the minimum wage of May";
    EXPECT_DOUBLE_EQ(value("SumaDedCASS"), 250) << "the clerk's own amount";
    // Each value set is named with what the month held, beside the one kept: the clerk
    // sees at the first start what the upgrade changed in a month he may have computed.
    for (const char* notice :
         {"Unitatea 1, luna 05.2024: CfgLuna.SumaDedCASS : 250.00 pastrat, legea lunii: 0.00 (act de proba)",
          "Unitatea 1, luna 05.2024: CfgLuna.SumaDedCAS : 0.00 pus dupa legea lunii (act de proba), era 200.00",
          "Unitatea 1, luna 05.2024: CfgLuna.SalMin : 3500.00 pus dupa legea lunii (act de proba), era 3300.00"})
        EXPECT_TRUE(result.notices.contains(QLatin1String(notice)))
            << notice << "\n" << result.notices.join(QStringLiteral(" // ")).toStdString();
}

// A law step of rows dated in the unit's working month or before it (the fixture's unit
// works in May 2024) reaches that month at once, by the rule the closing follows, the
// law the month had (the table before the step) in place of the month before's:
//   SalMin 3300 -> 3500 from 1 March: the month held the law it had, 3300: set, 3500,
//     and named, "3500.00 pus dupa legea lunii ..., era 3300.00";
//   pCAsM 2.25 -> 2.5 from 1 May: the clerk typed 2 (not the law he had, 2.25): kept,
//     and named, "2.00 pastrat, legea lunii: 2.50";
//   Ca_AsS 10 -> 11 from 1 June, after the month: May keeps 10;
//   SalMed, which the step does not touch, keeps the 8050 the month holds.
// The archived month (April) keeps what it holds: 3300.
TEST(LegalValuesTest, ALawStepReachesAWorkingMonthPastItsDate) {
    auto conn = fixture::CreateFixtureDatabase();
    const QString may = QStringLiteral(" FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    const QString april = QStringLiteral(" FROM pArhCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4");
    fixture::Exec(*conn, QStringLiteral("UPDATE pCfgLuna SET SalMin=3300, pCAsM=2, Ca_AsS=10, SalMed=8050 WHERE "
                                        "Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    fixture::Exec(*conn, QStringLiteral("UPDATE pArhCfgLuna SET SalMin=3300 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4"));
    const auto lawOf = [&](const char* column) {
        const std::vector<LegalValue> inForce = LegalValuesInForce(*conn, 2024, 5);
        const LegalValue* v = FindLegalValue(inForce, QStringLiteral("CfgLuna"), QLatin1String(column));
        return v ? v->value : -1;
    };
    ASSERT_DOUBLE_EQ(lawOf("SalMin"), 3300) << "the law of May 2024 before the step";
    ASSERT_DOUBLE_EQ(lawOf("pCAsM"), 2.25);
    ASSERT_DOUBLE_EQ(lawOf("Ca_AsS"), 10);
    const auto law = [](const char* column, const char* from, double value) {
        return LegalValue{QStringLiteral("CfgLuna"), QLatin1String(column), 0, QLatin1String(from), value,
                          QStringLiteral("act de proba"), QString(), false};
    };
    const std::vector<LegalValue> rows = {law("SalMin", "2024-03-01", 3500), law("pCAsM", "2024-05-01", 2.5),
                                          law("Ca_AsS", "2024-06-01", 11)};
    std::vector<Step> steps = Steps();
    steps.push_back(Step{QStringLiteral("setup-law"), 1000, QStringLiteral("proba"),
                         [&rows](StepContext& step) { ApplyLawStep(step, rows); }, {}});
    const UpgradeResult result = Upgrade(*conn, steps);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("setup-law.1000")});
    const auto value = [&](const char* column, const QString& month) {
        return conn->Execute(QStringLiteral("SELECT ") + QLatin1String(column) + month)->Fields()->Item(0)->Value().toDouble();
    };
    EXPECT_DOUBLE_EQ(value("SalMin", may), 3500) << "the minimum wage of March on, in May";
    EXPECT_DOUBLE_EQ(value("pCAsM", may), 2) << "the clerk's own rate";
    EXPECT_DOUBLE_EQ(value("Ca_AsS", may), 10) << "a value of June";
    EXPECT_DOUBLE_EQ(value("SalMed", may), 8050) << "a value the step does not touch";
    EXPECT_DOUBLE_EQ(value("SalMin", april), 3300) << "the archived month";
    // The value set and the value kept, each named (in any order: the engines sort the
    // columns' names by their own collations).
    QStringList notices = result.notices;
    notices.sort();
    EXPECT_EQ(notices,
              (QStringList{QStringLiteral("Unitatea 1, luna 05.2024: CfgLuna.SalMin : 3500.00 pus dupa legea lunii (act "
                                          "de proba), era 3300.00"),
                           QStringLiteral("Unitatea 1, luna 05.2024: CfgLuna.pCAsM : 2.00 pastrat, legea lunii: 2.50 (act "
                                          "de proba)")}));
}

// The same step over the month once the payroll run has stored it (a gross pay on an
// employee's row) marks the month with the value it changed, as it held it and as it
// holds it now; the clerk's CAM it kept changed nothing and is not among them. The
// same month without a gross pay stored: no mark.
TEST(LegalValuesTest, ALawStepMarksAComputedMonthWithTheValuesItChanged) {
    const struct {
        double brut;
        const char* marked;
    } cases[] = {{0, ""}, {3300, "CfgLuna.SalMin: 3300 -> 3500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brut);
        auto conn = fixture::CreateFixtureDatabase();
        fixture::Exec(*conn, QStringLiteral("UPDATE pCfgLuna SET SalMin=3300, pCAsM=2 WHERE Cod_Unit=1 AND Anul=2024 AND "
                                            "Luna=5"));
        fixture::Exec(*conn, QStringLiteral("UPDATE pCorvalt SET Brut=%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                                 .arg(c.brut));
        const std::vector<LegalValue> rows = {
            LegalValue{QStringLiteral("CfgLuna"), QStringLiteral("SalMin"), 0, QStringLiteral("2024-03-01"), 3500,
                       QStringLiteral("act de proba"), QString(), false},
            LegalValue{QStringLiteral("CfgLuna"), QStringLiteral("pCAsM"), 0, QStringLiteral("2024-05-01"), 2.5,
                       QStringLiteral("act de proba"), QString(), false}};
        std::vector<Step> steps = Steps();
        steps.push_back(Step{QStringLiteral("setup-law"), 1000, QStringLiteral("proba"),
                             [&rows](StepContext& step) { ApplyLawStep(step, rows); }, {}});
        EXPECT_EQ(Upgrade(*conn, steps).applied, QStringList{QStringLiteral("setup-law.1000")});
        EXPECT_EQ(LawRedoValues(*conn, 1, 2024, 5), QLatin1String(c.marked));
        EXPECT_TRUE(LawRedoValues(*conn, 1, 2024, 4).isEmpty()) << "the archived month";
    }
}

// Every row of the table, as text, in a fixed order.
QStringList legalRows(stravon::DBConnection& conn) {
    QStringList rows;
    for (auto rs = conn.Execute(QStringLiteral("SELECT Tabela, Coloana, Rand, DeLa, Valoare, Act, PanaLa FROM "
                                               "ValoriLegale ORDER BY Tabela, Coloana, Rand, DeLa"));
         rs && !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->Fields()->Count(); ++i) {
            const corvalt::Value v = rs->Fields()->Item(i)->Value();
            cells << (v.isNull() ? QStringLiteral("<null>") : v.toInvariantString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A database that had the first step's rows and took the later steps as upgrades
// holds the very rows a new one does, and the rows the program lists, each once.
TEST(LegalValuesTest, AnUpgradedDatabaseHoldsTheRowsOfANewOne) {
    auto fresh = fixture::CreateEmptyDatabase();
    auto old = fixture::CreateEmptyDatabase();
    fixture::Exec(*old, QStringLiteral("DROP TABLE ValoriLegale"));
    fixture::Exec(*old, QStringLiteral("DELETE FROM SchemaStep WHERE Name LIKE 'setup-law.%'"));
    QStringList later = lawSteps();
    const QString first = later.takeFirst();
    std::vector<Step> withoutLater;
    for (const Step& s : Steps())
        if (!later.contains(s.name())) withoutLater.push_back(s);
    EXPECT_EQ(Upgrade(*old, withoutLater).applied, QStringList{first});
    EXPECT_EQ(Upgrade(*old).applied, later);

    const QStringList rows = legalRows(*fresh);
    EXPECT_EQ(legalRows(*old), rows);
    EXPECT_EQ(rows.size(), int(LegalValueRows().size()));
}

// The rule of OUG 34/2024 (only codes 01, 07 and 10 in the health base) applies from
// the act's 12 April 2024, on a new database and on one whose marker said 1 April.
TEST(LegalValuesTest, TheHealthRuleOf2024AppliesFromTheActsDate) {
    const auto markerDate = [](stravon::DBConnection& conn) {
        auto rs = conn.Execute(QStringLiteral("SELECT data FROM FN_OUG34Din2024"));
        return rs->Fields()->Item(0)->Value().toText();
    };
    auto fresh = fixture::CreateEmptyDatabase();
    EXPECT_EQ(markerDate(*fresh), QStringLiteral("'2024-04-12'"));
    auto old = fixture::CreateEmptyDatabase();
    fixture::Exec(*old, QStringLiteral("DROP VIEW FN_OUG34Din2024"));
    fixture::Exec(*old, QStringLiteral("CREATE VIEW FN_OUG34Din2024 AS SELECT CAST('''2024-04-01''' AS VARCHAR(20)) AS data"));
    fixture::Exec(*old, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'core-law.1'"));
    EXPECT_EQ(Upgrade(*old).applied, QStringList{QStringLiteral("core-law.1")});
    EXPECT_EQ(markerDate(*old), QStringLiteral("'2024-04-12'"));
}

// The value in force is the one of the latest date not after the month's first
// day; a value whose first date is later is absent; a value set for a term is 0
// after its last day, and lapsed.
TEST(LegalValuesTest, TheValueInForceIsTheLatestNotAfterTheMonthsFirstDay) {
    auto conn = fixture::CreateEmptyDatabase();
    struct Case {
        int year, month;
        const char* table;
        const char* column;
        int row;
        double value;  // < 0: absent
        const char* from;
        bool lapsed = false;
    } cases[] = {
        {2023, 9, "CfgLuna", "SalMin", 0, 3000, "2023-01-01"},
        {2023, 10, "CfgLuna", "SalMin", 0, 3300, "2023-10-01"},
        {2026, 6, "CfgLuna", "SalMin", 0, 4050, "2025-01-01"},
        {2026, 7, "CfgLuna", "SalMin", 0, 4325, "2026-07-01"},
        {2026, 7, "CfgExt", "LimSupDeg", 0, 6325, "2026-07-01"},
        {2022, 12, "CfgLuna", "SalMin", 0, -1, ""},
        {2022, 12, "CfgLuna", "C_CASin", 0, 25, "2018-01-01"},
        {2025, 7, "CfgFB", "PrFB_ob3", 0, -1, ""},
        {2025, 8, "CfgFB", "PrFB_ob3", 0, 55, "2025-08-01"},
        {2025, 8, "CfgFB", "PrFB_ob", 0, 75, "2025-08-01"},
        {2024, 1, "Deduceri", "DedMax", 4, 45, "2023-01-01"},
        {2024, 1, "Impozite", "Procent", 1, 10, "2018-01-01"},
        // The untaxed amount of July 2026 ends on 31.12.2026; the minimum wage, set
        // until changed, goes on.
        {2026, 12, "CfgLuna", "SumaDedIMP", 0, 200, "2026-07-01"},
        {2027, 1, "CfgLuna", "SumaDedIMP", 0, 0, "2026-07-01", true},
        {2027, 1, "CfgLuna", "SalMax", 0, 0, "2026-07-01", true},
        {2027, 1, "CfgLuna", "SalMin", 0, 4325, "2026-07-01"},
        // CASS on the indemnities, and the oncology care free of tax from 18.07.2022.
        {2023, 12, "CfgExt", "CASS_CMOug158", 0, 0, "2018-01-01"},
        {2024, 1, "CfgExt", "CASS_CMOug158", 0, 1, "2024-01-01"},
        {2022, 7, "CfgFB", "Bo17ScImp", 0, -1, ""},
        {2022, 8, "CfgFB", "Bo17ScImp", 0, 1, "2022-07-18"},
        {2022, 8, "CfgFB", "PrFB_SarLeh", 0, 85, "2006-01-01"},
        {2022, 8, "CfgFB", "CuFB_SarLehU", 0, 0, "2006-01-01"},
        {2022, 8, "CfgFB", "FBdAsS", 0, 1, "2006-01-01"},
        {2017, 12, "CfgExt", "ModDedFB", 0, -1, ""},
        {2018, 1, "CfgExt", "ModDedFB", 0, 1, "2018-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " " + c.column);
        const auto law = LegalValuesInForce(*conn, c.year, c.month);
        const LegalValue* v = FindLegalValue(law, QLatin1String(c.table), QLatin1String(c.column), c.row);
        if (c.value < 0) {
            EXPECT_EQ(v, nullptr);
            continue;
        }
        ASSERT_NE(v, nullptr);
        EXPECT_DOUBLE_EQ(v->value, c.value);
        EXPECT_EQ(v->from, QLatin1String(c.from));
        EXPECT_FALSE(v->act.isEmpty());
        EXPECT_EQ(v->lapsed, c.lapsed);
        if (c.lapsed) {
            EXPECT_EQ(v->until, QStringLiteral("2026-12-31"));
        }
    }
}

}  // namespace

}  // namespace corvalt::schema
