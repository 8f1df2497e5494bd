// A month made by the closing, or reset, takes the law of its month: the values of the
// law the month before held as that month's law follow the law of the new month (a
// value whose act ended becomes none), the clerk's own values are kept and named in the
// box that ends the initialisation; and the new month holds none of the sick-leave
// totals of the month closed.
//
// The fixture's month is May 2024. The law of the test database gets rows of its own
// around the month the rule makes (June when May closes, May when May is reset), so
// that each kind of value is there: an untaxed amount and its ceiling set for a term
// that ends on the last day of the month before (as OUG 89/2025 set the 200 lei and
// the 4600 lei until 31.12.2026), a minimum wage and the deduction's limits changed on
// the month's first day, a deduction percentage changed on that day. The law the
// fixture's database holds for April to June 2024 otherwise: minimum wage 3300 (from
// 2023-10-01), the deduction's limits 3300 and 5300, 20 % for no dependant, CASS 10 %.
#include <gtest/gtest.h>

#include <optional>

#include "month/tests/close_support.h"
#include "schema/LegalValues.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

// One value of the law, what the month before the rule held of it and what the month
// the rule makes must hold.
struct LawCase {
    const char* table;
    const char* column;
    int row;
    std::optional<double> held;  // in the month before the rule; none: Null
    double expected;
    const char* named;  // the line of the box that names it, or nullptr
    const char* why;
};

// The month before held each value as below (Null where none), the law of that month:
// the untaxed amount 200 and its ceiling 4600, minimum wage 3300, limits 3300 / 5300,
// 20 %, CASS 10 %.
const LawCase kCases[] = {
    {"CfgLuna", "SumaDedCAS", 0, 200, 0, nullptr, "the term ended: none from the month on"},
    {"CfgLuna", "SumaDedIMP", 0, 200, 0, nullptr, "the term ended: none from the month on"},
    {"CfgLuna", "SalMax", 0, 4600, 0, nullptr, "the ceiling's term ended with it"},
    {"CfgLuna", "SumaDedCAM", 0, 0, 0, nullptr, "0 typed over the old law: the clerk's, and the law's none"},
    {"CfgLuna", "SumaDedCASS", 0, 250, 250,
     "Parametrii lunii: Suma max deductibila din CASS : 250, legea lunii: 0 (OUG de proba a stabilit-o pana la ",
     "the clerk's own amount outlives the term, named beside the law's none"},
    {"CfgLuna", "SalMin", 0, 3300, 3500, nullptr, "the old month's law: the new minimum wage"},
    {"CfgExt", "LimInfDeg", 0, 3300, 3500, nullptr, "the old month's law: the new lower limit"},
    {"CfgExt", "LimSupDeg", 0, 6000, 6000, "Parametri generali: LimSupDeg : 6000, legea lunii: 5500 (OG de proba)",
     "typed over the law: kept although the law changed"},
    {"Deduceri", "DedMax", 0, 20, 22, nullptr, "the old month's percentage: the new one"},
    {"Deduceri", "DedMax", 1, 25, 25, nullptr, "unchanged law, held as the law: as it was"},
    {"CfgLuna", "Ca_AsS", 0, 11, 11, "Parametrii lunii: Contributia angajatului la fondul de asigurari de sanatate (%) : 11, legea lunii: 10",
     "typed over a law that did not change: kept and named"},
    {"CfgLuna", "C_CASin", 0, 25, 25, nullptr, "the law, unchanged"},
};

QString where(const LawCase& c, int month) {
    QString w = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1").arg(month);
    if (QLatin1String(c.table) == QLatin1String("Deduceri")) w += QStringLiteral(" AND NrPers=%1").arg(c.row);
    return w;
}

class MonthLawTest : public CloseTest {
protected:
    // The law's rows the test adds, `first` the first day of the month the rule makes and
    // `last` the day before it.
    static void addLaw(const QString& first, const QString& last) {
        const auto add = [](const char* table, const char* column, int row, const QString& from, double value,
                            const char* act, const QString& until) {
            exec(QStringLiteral("INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act, PanaLa) VALUES "
                                "('%1', '%2', %3, '%4', %5, '%6', %7)")
                     .arg(QLatin1String(table), QLatin1String(column))
                     .arg(row)
                     .arg(from)
                     .arg(value)
                     .arg(QLatin1String(act), until.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + until + QLatin1Char('\'')));
        };
        // The untaxed amount and its ceiling: in force from the year's start until the day
        // before the month.
        for (const char* c : {"SumaDedCAS", "SumaDedCASS", "SumaDedIMP", "SumaDedCAM"})
            add("CfgLuna", c, 0, QStringLiteral("2024-01-01"), 200, "OUG de proba (pana la termen)", last);
        add("CfgLuna", "SalMax", 0, QStringLiteral("2024-01-01"), 4600, "OUG de proba (pana la termen)", last);
        // From the month's first day: the minimum wage 3500, the deduction's limits with it,
        // 22 % for no dependant.
        add("CfgLuna", "SalMin", 0, first, 3500, "HG de proba", QString());
        add("CfgExt", "LimInfDeg", 0, first, 3500, "OG de proba", QString());
        add("CfgExt", "LimSupDeg", 0, first, 5500, "OG de proba", QString());
        add("Deduceri", "DedMax", 0, first, 22, "OG de proba", QString());
    }
    // May's values as the cases hold them, its deduction table a row a number of
    // dependants.
    void mayHolds() {
        exec(QStringLiteral("DELETE FROM pDeduceri WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        for (int persons = 0; persons < 5; ++persons)
            exec(QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (1, 2024, 5, %1, %2)")
                     .arg(persons)
                     .arg(20 + 5 * persons));
        for (const LawCase& c : kCases)
            exec(QStringLiteral("UPDATE p%1 SET %2=%3")
                     .arg(QLatin1String(c.table), QLatin1String(c.column),
                          c.held ? QString::number(*c.held) : QStringLiteral("NULL")) +
                 where(c, 5));
    }
    void expectTheLaw(int month) {
        for (const LawCase& c : kCases) {
            SCOPED_TRACE(QStringLiteral("%1.%2 %3: %4").arg(QLatin1String(c.table), QLatin1String(c.column)).arg(c.row).arg(QLatin1String(c.why)).toStdString());
            const corvalt::Value v =
                scalar(QStringLiteral("SELECT %1 FROM p%2").arg(QLatin1String(c.column), QLatin1String(c.table)) +
                       where(c, month));
            ASSERT_FALSE(v.isNull());
            EXPECT_NEAR(v.toDouble(), c.expected, 1e-6);
        }
    }
    // The box that ends the initialisation, and the lines it names.
    void expectNamed(const QString& lastDay) {
        const decltype(host.boxes)::value_type* end = nullptr;
        for (const auto& b : host.boxes)
            if (b.text.startsWith(QLatin1String("S-a incheiat initializarea lunii."))) end = &b;
        ASSERT_TRUE(end) << texts();
        for (const LawCase& c : kCases) {
            SCOPED_TRACE(c.why);
            if (c.named) {
                QString line = QLatin1String(c.named);
                if (line.endsWith(QLatin1String("pana la "))) line += lastDay + QLatin1Char(')');
                EXPECT_TRUE(end->text.contains(line)) << end->text.toStdString();
            } else {
                EXPECT_FALSE(end->text.contains(QLatin1Char(' ') + QLatin1String(c.column) + QStringLiteral(" :")))
                    << end->text.toStdString();
            }
        }
    }
};

TEST_F(MonthLawTest, TheMonthTheClosingMakesTakesTheLawOfItsMonth) {
    closing();
    addLaw(QStringLiteral("2024-06-01"), QStringLiteral("2024-05-31"));
    mayHolds();
    // The work on May holds May's values, as loaded.
    GCf_SalMin = corvalt::Value(corvalt::Currency::fromInt(3300));
    GCf_SumaDedCAS = corvalt::Currency::fromInt(200);
    GCf_SumaDedCASS = corvalt::Currency::fromInt(250);
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    ASSERT_EQ(GCf_L_s, 6);
    expectTheLaw(6);
    expectNamed(QStringLiteral("31.05.2024"));
    // The work goes on with June's values: the minimum wage and the untaxed amount
    // loaded as the rule left them, the clerk's own as he had it.
    EXPECT_NEAR(GCf_SalMin.toDouble(), 3500, 1e-6);
    EXPECT_NEAR(GCf_SumaDedCAS.toDouble(), 0, 1e-6);
    EXPECT_NEAR(GCf_SumaDedCASS.toDouble(), 250, 1e-6);
}

// A month reset ("Initializare luna") takes the law of its own month against the month
// before it, as a month opened with the values of the month before must.
TEST_F(MonthLawTest, AMonthResetTakesTheLawOfItsMonth) {
    closing();
    addLaw(QStringLiteral("2024-05-01"), QStringLiteral("2024-04-30"));
    mayHolds();
    int16_t an = 2024, ln = 5;
    DBConn->BeginTrans();
    ASSERT_TRUE(modArhivare::InitializareLuna(an, ln)) << texts();
    DBConn->CommitTrans();
    modArhivare::TellInitialised();
    expectTheLaw(5);
    expectNamed(QStringLiteral("30.04.2024"));
}

// The closing names nothing where the month holds the law: the box as it always was.
TEST_F(MonthLawTest, AMonthThatHoldsTheLawIsNamedNothing) {
    closing();
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    exec(QStringLiteral("UPDATE pCfgLuna SET Ca_AsS=10, C_CASin=25 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6"));
    host.clear();
    int16_t an = 2024, ln = 6;
    DBConn->BeginTrans();
    exec(QStringLiteral("DELETE FROM pDeduceri WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6"));
    const auto law = corvalt::schema::LegalValuesInForce(*DBConn, 2024, 6);
    for (const corvalt::schema::LegalValue& v : law) {
        if (v.table == QLatin1String("Impozite"))
            exec(QStringLiteral("UPDATE pImpozite SET %1=%2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 AND Tip='L' AND "
                                "Cod=0 AND Ord=%3")
                     .arg(v.column, QString::number(v.value, 'f', 4))
                     .arg(v.row));
        else if (v.table == QLatin1String("Deduceri"))
            exec(QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (1, 2024, 6, %1, %2)")
                     .arg(v.row)
                     .arg(QString::number(v.value, 'f', 4)));
        else
            exec(QStringLiteral("UPDATE p%1 SET %2=%3 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6")
                     .arg(v.table, v.column, QString::number(v.value, 'f', 4)));
    }
    ASSERT_TRUE(modArhivare::InitializareLuna(an, ln)) << texts();
    DBConn->CommitTrans();
    modArhivare::TellInitialised();
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text.toStdString(),
              "S-a incheiat initializarea lunii.\r\nSe recomanda recalcularea salariilor.");
}

// The certificates' totals of the month closed are that month's alone: the next month
// starts without them, so that its timesheet shows no sick day and its hours no more
// than its norm (a certificate of May ending in May leaves June without any).
TEST_F(MonthLawTest, TheNextMonthHoldsNoneOfTheSickDaysOfTheMonthClosed) {
    closing();
    exec(QStringLiteral("UPDATE pCorvalt SET zB_Cal=3, zB_LNp=1, zB_Uni=2, LB_Uni=714, zB_CAS=1, LB_CAS=300, "
                        "zB_ICop=1, LB_ICop=200 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    for (const char* c : {"zB_Cal", "zB_LNp", "zB_Uni", "LB_Uni", "zB_CAS", "LB_CAS", "zB_ICop", "LB_ICop"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 AND COALESCE(%1,0)<>0")
                            .arg(QLatin1String(c))),
                  0);
        // May's archive keeps them.
        EXPECT_GT(count(QStringLiteral("pArhCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND %1<>0")
                            .arg(QLatin1String(c))),
                  0);
    }
}

}  // namespace

}  // namespace corvalt::month
