// The cost-centre distribution on the production month, on both engines: the run
// from the list chooser with its two files and two tables, the early ends, the
// stored statements, the rules, and a run that fails half way.
#include <QDir>
#include <QFile>

#include <deque>

#include "data/RoutineRegistry.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/production/CostDistribution.h"
#include "plugins/lists/production/tests/cost_support.h"
#include "schema/StepsTervaldDistribution.h"

namespace corvalt::plugins::productiontest {
namespace {

using corvalt::Currency;

// Runs the distribution with its output folder set to the test's own directory and a fixed local
// time. That time gives the stamp which starts the names of the work and result tables, so a test
// can work out the names it has to look for.
class CostDistributionTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // The folder is set outside the fixture object and would outlast the test, so TearDown
        // puts the empty one back.
        quillar929::SetDistributionFolder(dir.path());
        clock.set(corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, 7));
        DistributionMonth(*conn);
        // C2 is given before C1, and C1 has no second text, so the ordinary run also meets a
        // centre with a missing value.
        centres({{"C2", "S2"}, {"C1", nullptr}});
    }
    void TearDown() override {
        quillar929::SetDistributionFolder(QString());
        ProductionTest::TearDown();
    }

    // A call replaces the month's list rather than adding to it: the tests pass an empty list to
    // remove the centres SetUp put in. The table and month arguments let the same helper fill the
    // archive twin.
    void centres(const std::vector<std::pair<const char*, const char*>>& list, const QString& table = "pTervaldCCost",
                 int month = 5) {
        productiontest::CostCentres(*conn, list, table, month);
    }
    void accounts(const std::vector<Account>& list, const QString& table = "pTervaldCont", int month = 5) {
        productiontest::Accounts(*conn, list, table, month);
    }
    // A missing file and an empty one both come back as an empty array; exists() tells them apart.
    QByteArray file(const char* name) const {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const char* name) const { return QFile::exists(QDir(dir.path()).filePath(QLatin1String(name))); }
    static QByteArray golden(const char* name) {
        QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The rows of a table as "v1|v2|..." lines, amounts with two decimals.
    QStringList rows(const QString& table, const QString& order) {
        QStringList out;
        // The name has to be delimited because the stamp makes it start with a digit. The order
        // goes into the statement as it is, and the tests pass 1, which sorts by the first column.
        auto rs = conn->Execute(QStringLiteral("SELECT * FROM ") + quillar929::Delimited(table) + QStringLiteral(" ORDER BY ") + order);
        for (; !rs->IsEmpty() && !rs->Eof(); rs->MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs->Fields()->Count(); ++i) {
                const Value v = rs->Fields()->Item(Value(int32_t(i)))->Value();
                // A null becomes ~ so that it differs from an empty text. Numbers get two decimals
                // except in the first column, the identifier: a row starts with 1 and not 1.00,
                // while an amount of 100 reads 100.00.
                f << (v.isNull() ? QStringLiteral("~")
                                 : v.isNumeric() && i > 0 ? QString::number(v.toDouble(), 'f', 2) : v.toText());
            }
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    bool tableExists(const QString& name) {
        // Detects the table by querying it: a failing statement throws, and an exception is taken
        // as absence. An existing table without rows gives true, since COUNT(*) still succeeds.
        try {
            conn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + quillar929::Delimited(name));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    void run() {
        // Needs a successful init() first, because part is used directly. The choice in the list
        // chooser comes before SelLsPart(), which starts what was chosen.
        choose(Distributie());
        part->SelLsPart();
    }

    // Holds the local time for the life of the fixture. Tests that run the distribution more than
    // once move it on by a second, so each run gets tables of its own.
    corvalt::testing::FixedLocalNow clock{corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, 7)};
};

TEST_F(CostDistributionTest, TheMonthsRunWritesBothFilesAndTablesAsDerived) {
    // The accounts have to be in the table before run(), which reads them; the cost centres were
    // put in by SetUp.
    accounts(FixtureAccounts());
    ASSERT_TRUE(init());
    run();
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
    // The fixture accounts include one with an unknown rule and one with an unknown mode. Each
    // gives one box, yet the run finishes and both accounts stay in the table with zero amounts.
    EXPECT_TRUE(boxes.texts.filter(QStringLiteral("Valoare nepermisa la distributia pe CC ...")).size() == 1)
        << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(boxes.texts.filter(QStringLiteral("Mod calcul pentru CONT neimlementat (0-2) ...")).size(), 1);
    // Compared as bytes, so line ends, quoting and the encoding of the text count as well as the
    // amounts.
    EXPECT_EQ(file("CentCost.csv"), golden("CentCost.csv"));
    EXPECT_EQ(file("CentCostSAP.csv"), golden("CentCostSAP.csv"));
    const QStringList work = rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1"));
    // After the seven describing columns come the two centres and the total. In row 1 the total is
    // the sum, 100.00 + 50.25 = 150.25, but in row 3 the centres hold 90.00 and 0.00 beside a
    // total of 100.00, so the total must not be checked as a sum. The text of row 2 is split after
    // \x9f because the letters e and f that follow are hex digits and would be read as part of the
    // escape.
    const QStringList expected = {
        QStringLiteral("1|641|Salarii directe|~|~|6410|4210|100.00|50.25|150.25"),
        QString::fromUtf8("2|642|Salarii \xc5\x9f" "ef|6420|~|6410|4210|0.00|490.25|490.25"),
        QStringLiteral("3|643|Noapte, sporuri|~|~|6410|4210|90.00|0.00|100.00"),
        QStringLiteral("4|644|Spor noapte|~|~|6410|4210|66.67|0.00|100.00"),
        QStringLiteral("5|645|Regula necunoscuta|~|~|6410|4210|0.00|0.00|0.00"),
        QStringLiteral("6|646|Mod necunoscut|~|~|6410|4210|0.00|0.00|0.00"),
        QStringLiteral("7|647|Somaj C1|~|~|6410|4210|0.00|5.33|5.33"),
        QStringLiteral("8|648|Somaj pe CC|~|~|6410|4210|5.33|2.67|8.00"),
    };
    // A null text of the matrix goes into the work table as the empty text.
    QStringList adjusted = expected;
    // Two passes are needed because neighbouring nulls share a bar. In |~|~| the first pass uses
    // up the middle bar and leaves ||~|, and the second turns that into |||.
    for (QString& l : adjusted) l.replace(QStringLiteral("|~|"), QStringLiteral("||")).replace(QStringLiteral("|~|"), QStringLiteral("||"));
    EXPECT_EQ(work, adjusted);
}


// Last month's two files are in the folder: the run asks about each before it writes
// anything, as every other export asks ("Fisierul ... exista deja ... Il inlocuiti?",
// Nu by default). A Nu to either leaves both files as they were and no work table of
// the run; Da to both writes this month's files (the golden ones, derived in
// TheMonthsRunWritesBothFilesAndTablesAsDerived). A file that is not there is not asked about.
TEST_F(CostDistributionTest, LastMonthsFilesAreReplacedOnlyOnTheClerksDa) {
    accounts(FixtureAccounts());
    // Short and different from any golden file, so an untouched file and a rewritten one cannot be
    // mistaken for each other.
    const QByteArray lastMonth = "IDCont,Cont\r\n1,641\r\n";
    // asked is the number of questions expected, which is less than two when the first answer ends
    // the run or when one file is not there.
    const struct {
        const char* what;
        bool firstThere;       // CentCost.csv of last month in the folder
        std::deque<bool> yes;  // the answers, question by question
        int asked;
        bool written;
    } cases[] = {
        {"Nu to the first", true, {false}, 1, false},
        {"Da to the first, Nu to the second", true, {true, false}, 2, false},
        {"only the second there, Nu", false, {false}, 1, false},
        {"Da to both", true, {true, true}, 2, true},
    };
    // Raised before use, so the cases run at seconds 11 to 14. Without separate stamps the check
    // for a missing work table could find the table of another case.
    int second = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, ++second));
        const QString stamp = QStringLiteral("202406051430%1").arg(second, 2, 10, QLatin1Char('0'));
        // Only this file has to be removed between cases: the loop below writes CentCostSAP.csv
        // anew in each of them, but skips CentCost.csv when firstThere is false.
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("CentCost.csv")));
        for (const char* name : {"CentCost.csv", "CentCostSAP.csv"}) {
            if (!c.firstThere && QLatin1String(name) == QLatin1String("CentCost.csv")) continue;
            // The file object ends with each turn of the loop, which closes it, so the content is
            // on disk before the run looks for it.
            QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(lastMonth) == lastMonth.size());
        }
        // A copy, because the handler takes the answers off the front as they are used and the
        // case itself is constant.
        std::deque<bool> yes = c.yes;
        QStringList asked;
        corvalt::widgets::testing::EveryBox replace(
            [&](const corvalt::widgets::Question& q) {
                asked << q.text;
                // A question beyond the prepared answers is not confirmed: it gets -1 instead of
                // the Da button. It is still added to asked, so the count below shows it.
                const bool y = !yes.empty() && yes.front();
                if (!yes.empty()) yes.pop_front();
                return y ? corvalt::widgets::testing::EveryBox::buttonOf(q, QStringLiteral("Da")) : -1;
            },
            // The host's box asks it (MayWriteFile's question through the workspace).
            [](const corvalt::widgets::Question& q) { return q.text.contains(QStringLiteral(" exista deja ")); });
        ASSERT_TRUE(init());
        run();
        // Fatal because the next check reads asked[0], which must exist.
        ASSERT_EQ(asked.size(), c.asked) << asked.join(QLatin1Char('#')).toStdString();
        // With only CentCostSAP.csv in the folder the first question has to name that file, which
        // shows that the absent CentCost.csv was passed over.
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Fisierul ") +
                                        QDir::toNativeSeparators(QDir(dir.path()).filePath(
                                            QLatin1String(c.firstThere ? "CentCost.csv" : "CentCostSAP.csv"))) +
                                        QStringLiteral(" exista deja")))
            << asked[0].toStdString();
        if (c.written) {
            EXPECT_EQ(file("CentCost.csv"), golden("CentCost.csv"));
            EXPECT_EQ(file("CentCostSAP.csv"), golden("CentCostSAP.csv"));
            EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
            EXPECT_TRUE(tableExists(stamp + QStringLiteral("DistributieCC")));
        } else {
            // When last month's CentCost.csv was not there, file() must give the empty array,
            // meaning the run has not created it either. In the second case the Da to the first
            // file alone must not have changed it.
            EXPECT_EQ(file("CentCost.csv"), c.firstThere ? lastMonth : QByteArray());
            EXPECT_EQ(file("CentCostSAP.csv"), lastMonth);
            EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a renuntat la distributia pe centre de cost: fisierele "
                                                    "existente raman cum erau..."));
            EXPECT_FALSE(tableExists(stamp + QStringLiteral("DistributieCC")));
        }
    }
}

// One cost centre: mode 1 puts the amount into its column, mode 2 leaves it at 0
// with the amount in Total only, the night-work rule leaves it at 0.
TEST_F(CostDistributionTest, ASingleCostCentreTakesWhatEachModeGivesTheLastColumn) {
    centres({{"C1", "S1"}});
    std::vector<Account> list = FixtureAccounts();
    // Keeps the first four fixture accounts and so leaves out the unknown rule, the unknown mode
    // and the unemployment accounts.
    list.resize(4);
    accounts(list);
    ASSERT_TRUE(init());
    run();
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
    const QStringList work = rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1"));
    // Fatal, since the cases below index rows 0 to 3 directly.
    ASSERT_EQ(work.size(), 4);
    struct Case {
        int row;
        const char* tail;
    };
    // Only C1's output counts for the realisation rule.
    const Case cases[] = {{0, "|100.00|100.00"}, {1, "|490.25|490.25"}, {2, "|0.00|100.00"}, {3, "|0.00|100.00"}};
    for (const Case& c : cases) EXPECT_TRUE(work[c.row].endsWith(QLatin1String(c.tail))) << work[c.row].toStdString();
    // The second line carries the second text of each centre under its column. Seven commas skip
    // the seven describing columns, so S1 stands in the eighth, below CC_C1.
    EXPECT_TRUE(file("CentCost.csv").startsWith("IDCont,Cont,Den_Cont,ContNou,Den_ContNou,GLdebit,GLcredit,CC_C1,Total\r\n"
                                                ",,,,,,,S1\r\n"));
}

TEST_F(CostDistributionTest, NoCostCentreOrNoAccountEndsEarlyWithItsMessage) {
    struct Case {
        bool centres, accounts;
        const char* message;
        bool workTable;
    };
    // The two checks sit at different points of the run: without centres it ends before the work
    // table exists, without accounts the table has been created and stays behind empty.
    const Case cases[] = {{false, true, "Nu exista CENTRE DE COST pentru aceste conditii...", false},
                          {true, false, "Nu exista CONTURI pentru aceste conditii...", true}};
    int second = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Seconds 8 and 9 need the padding in the stamp below, otherwise it would be one digit
        // short and the table would not be found.
        clock.set(corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, ++second));
        const QString stamp = QStringLiteral("202406051430%1").arg(second, 2, 10, QLatin1Char('0'));
        // Both lists are set in both cases, because the first case leaves the centres empty and
        // the second needs them back.
        if (c.centres) centres({{"C1", "S1"}});
        else centres({});
        if (c.accounts) accounts(FixtureAccounts());
        else accounts({});
        boxes.texts.clear();
        ASSERT_TRUE(init());
        run();
        EXPECT_EQ(boxes.texts.filter(QLatin1String(c.message)).size(), 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        // An early end reports through the box alone; the closing status of a finished run must
        // not appear.
        EXPECT_EQ(ws->TextLCD(), QString());
        EXPECT_FALSE(exists("CentCost.csv"));
        EXPECT_FALSE(exists("CentCostSAP.csv"));
        EXPECT_EQ(tableExists(stamp + QStringLiteral("DistributieCC")), c.workTable);
        if (c.workTable) {
            EXPECT_TRUE(rows(stamp + QStringLiteral("DistributieCC"), QStringLiteral("1")).isEmpty());
        }
    }
}

TEST_F(CostDistributionTest, NoEmployeeWithRealisationsWarnsAndStillWritesBothFiles) {
    // With CuReal at 0 for the whole month no employee counts as having realisations. This gives a
    // warning and not an early end, so both files and the closing status are still expected.
    exec(*conn, QStringLiteral("UPDATE pExtensii SET CuReal=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    accounts({FixtureAccounts()[0]});
    ASSERT_TRUE(init());
    run();
    EXPECT_EQ(boxes.texts.filter(QStringLiteral("Nu exista ANGAJATI CU REALIZARI INDIVIDUALE pentru aceste conditii...")).size(), 1);
    EXPECT_TRUE(exists("CentCost.csv"));
    EXPECT_TRUE(exists("CentCostSAP.csv"));
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
}

// A code holding a double quote and an apostrophe names its column and reaches the
// stored statement's condition without changing either statement.
TEST_F(CostDistributionTest, ACodeWithQuotesBecomesOneColumnAndOneQuotedCondition) {
    // Inside the SQL literal the apostrophe is doubled, so the stored code is A"B'C, the same text
    // the next line gives as a C++ string. The two must match, or the employee's amounts would not
    // be found under the centre.
    exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='A\"B''C' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    centres({{"A\"B'C", "S1"}, {"Z9", "S9"}});
    accounts({FixtureAccounts()[2]});
    ASSERT_TRUE(init());
    run();
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
    // The centre with the quotes gets 90.00 and Z9, the last one, gets 0.00. An amount in the
    // first column means that the condition built from the code found the employee.
    EXPECT_EQ(rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1")),
              QStringList{QStringLiteral("3|643|Noapte, sporuri|||6410|4210|90.00|0.00|100.00")});
    // The double quote makes the header field quoted, with the inner quote doubled; the apostrophe
    // needs neither. CC_Z9 stays plain.
    EXPECT_TRUE(file("CentCost.csv").startsWith(
        "IDCont,Cont,Den_Cont,ContNou,Den_ContNou,GLdebit,GLcredit,\"CC_A\"\"B'C\",CC_Z9,Total\r\n"));
    EXPECT_TRUE(file("CentCostSAP.csv").contains(",A\"\"B'C\",S1,90\r\n") || file("CentCostSAP.csv").contains("\"A\"\"B'C\",S1,90\r\n"))
        << file("CentCostSAP.csv").toStdString();
}

// An archived month reads the archive's twins, "{Arh}" becomes "Arh" and the
// procedure gets 1.
TEST_F(CostDistributionTest, AnArchivedMonthReadsTheTwinsAndCallsTheProcedureWithOne) {
    InsertOutput(*conn, QStringLiteral("pArhRealizat"), 2024, 4,
                 {2, "M1", 1, "2024-04-11", 8, 0, 9, 30, "1.30", 4, "0.4", "7.5", "01:30"}, 502);
    // April's lists go into the archive twins while the current tables are emptied for May, so a
    // run that read the wrong tables would end early with a message instead of producing a row.
    centres({{"C1", "S1"}}, QStringLiteral("pArhTervaldCCost"), 4);
    centres({});
    // The statement is stored in two parts that are joined for the run. The placeholder inside the
    // table name is in lower case, so p{arh}Realizat has to become pArhRealizat without regard to
    // case.
    accounts({{1, "642", "Arhiva", nullptr, 1,
               "SELECT SUM(LeiRz_Faza) AS Rezultat FROM p{arh}Realizat Ex WHERE Ex.Cod_Unit={Cod_Unit}",
               "AND Ex.Anul={Anul} AND Ex.Luna={Luna}"}},
             QStringLiteral("pArhTervaldCont"), 4);
    accounts({});
    std::vector<QString> calls;
    // Takes the place of the registered procedure and writes down its arguments. It must also
    // create the result table named after the stamp in a[3], because the run reads that table to
    // write the second file.
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("Corvalt_DistributieCC"), [&calls](stravon::DBConnection& c, stravon::RoutineArgs& a) {
            QStringList t;
            for (const Value& v : a) t << v.toText();
            calls.push_back(t.join(QLatin1Char(',')));
            c.Execute(QStringLiteral("CREATE TABLE \"") + a[3].toText() + QStringLiteral("rezultat\" (\"X\" INTEGER)"));
            return std::shared_ptr<stravon::DBRecordset>();
        });
    SetMonthRow(*conn, QStringLiteral("pArhCfgLuna"), 2024, 4, QStringLiteral("InRON=1"));
    SetMonthRow(*conn, QStringLiteral("pArhCfgExt"), 2024, 4, QString());
    const bool ok = init(2024, 4, true);
    if (ok) run();
    corvalt::schema::RegisterDistributieCC();
    ASSERT_TRUE(ok);
    // The arguments are the unit, year, month, stamp and the archive mark, in that order; the last
    // one is 1 for an archived month.
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("1,2024,4,") + QLatin1String(kStamp) + QStringLiteral(",1")});
    // 5 of Popescu's April record and 7.5 of the one added.
    EXPECT_EQ(rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1")),
              QStringList{QStringLiteral("1|642|Arhiva|||6410|4210|12.50|12.50")});
    // The result table made above has one column X and no rows, so the file consists of its header
    // line.
    EXPECT_EQ(file("CentCostSAP.csv"), QByteArray("X\r\n"));
}

// A failure after the inserts, or a text the code page lacks: no work table, no
// result table, no file, the error reported and the host free.
TEST_F(CostDistributionTest, AFailedRunLeavesNoTableNoFileAndReportsTheError) {
    struct Case {
        const char* why;
        bool procedureFails;
        const char* den;
        const char* message;
    };
    // The first case fails with a known number and text, which both have to appear in the message.
    // The second puts a star character into an account name, which cannot be written in the code
    // page of the files, so only the start of the message is compared.
    const Case cases[] = {{"procedure", true, "Salarii", "Eroare la distributia pe centre de cost - 5 - injectat"},
                          {"code page", false, "Salarii \xe2\x98\x85", "Eroare la distributia pe centre de cost"}};
    // The cases use seconds 21 and 22, which have two digits, so the stamp below is built without
    // padding.
    int second = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        clock.set(corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, ++second));
        const QString stamp = QStringLiteral("202406051430%1").arg(second);
        std::vector<Account> list = FixtureAccounts();
        // The account list is built anew for each case, so the name that cannot be encoded does
        // not carry over.
        list[0].den = c.den;
        accounts(list);
        if (c.procedureFails)
            stravon::RoutineRegistry::instance().AddProcedure(
                QStringLiteral("Corvalt_DistributieCC"),
                [](stravon::DBConnection&, stravon::RoutineArgs&) -> std::shared_ptr<stravon::DBRecordset> {
                    // Thrown when the run reaches the procedure, which is after the rows went into
                    // the work table, so the table has to be removed again.
                    throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("injectat"));
                });
        boxes.texts.clear();
        const bool ok = init();
        if (ok) run();
        // Puts the real procedure back before the ASSERT can leave the test; in the second case it
        // is registered again without having been replaced.
        corvalt::schema::RegisterDistributieCC();
        ASSERT_TRUE(ok);
        EXPECT_EQ(boxes.texts.filter(QLatin1String(c.message)).size(), 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral(" - ")));
        EXPECT_FALSE(tableExists(stamp + QStringLiteral("DistributieCC")));
        EXPECT_FALSE(tableExists(stamp + QStringLiteral("rezultat")));
        EXPECT_FALSE(exists("CentCost.csv"));
        EXPECT_FALSE(exists("CentCostSAP.csv"));
        // The closing status must stay empty, as its text would tell the clerk that the file had
        // been made.
        EXPECT_EQ(ws->TextLCD(), QString());
    }
}

// A guarded step that failed: its box, then a box naming the account before the
// closing status; the row still reaches the file and the table.
TEST_F(CostDistributionTest, AFailedGuardedStepIsNamedBeforeTheClosingStatus) {
    exec(*conn, QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    exec(*conn, QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, CAAMBP) VALUES (1, 2024, 5, 10)"));
    // The condition of account 649 refers to NuExista, which makes the query of its rule fail.
    // Account 641 stands before it, to show that the failure of one account does not undo the
    // other.
    accounts({FixtureAccounts()[0], {9, "649", "Accidente", nullptr, 0, "ReDisFAMu", "AND NuExista=1"}});
    ASSERT_TRUE(init());
    run();
    // Two boxes exactly: the rule's own error first, then the one naming account 649. The size is
    // fatal because both are read by index.
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("ReDisFAMu::"))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("(regula a esuat): 649"))) << boxes.texts[1].toStdString();
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
    EXPECT_EQ(rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1")).size(), 2);
    // The failed account is written with 0 in both centres and in the total, not left out.
    EXPECT_TRUE(file("CentCost.csv").endsWith("9,649,Accidente,,,6410,4210,0,0,0\r\n"));
}

// A plain TEST without the fixture, as these text functions need neither a database nor the host.
TEST(CostDistributionTexts, PlaceholdersAreReplacedWhereverTheyStandCaseIgnored) {
    // Numbers go in with a leading space, the archive text without one. So {Anul}{anul} becomes "
    // 2024 2024" and cannot run together into one number, while p{ARH}X stays a single name.
    EXPECT_EQ(quillar929::ReplacePlaceholders(QStringLiteral("p{ARH}X {cod_unit}/{Anul}{anul} {LUNA}"), QStringLiteral("Arh"),
                                              12, 2024, 5),
              QStringLiteral("pArhX  12/ 2024 2024  5"));
    // For the current month the archive text is empty and the placeholder disappears, leaving the
    // name of the current table.
    EXPECT_EQ(quillar929::ReplacePlaceholders(QStringLiteral("p{Arh}X"), QString(), 1, 2024, 5), QStringLiteral("pX"));
    // A comma, a double quote or a line break puts the field in quotes, and a double quote inside
    // is doubled. An apostrophe or a space changes nothing.
    EXPECT_EQ(quillar929::CsvField(QStringLiteral("a,b")), QStringLiteral("\"a,b\""));
    EXPECT_EQ(quillar929::CsvField(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(quillar929::CsvField(QStringLiteral("a\nb")), QStringLiteral("\"a\nb\""));
    EXPECT_EQ(quillar929::CsvField(QStringLiteral("a'b c")), QStringLiteral("a'b c"));
    // Here it is the apostrophe that is doubled, since the code stands in an SQL text; in
    // Delimited() below the double quote is doubled, since that text is a name.
    EXPECT_EQ(quillar929::CentreClause(QStringLiteral("O'B")), QStringLiteral(" AND Ex.CentCost='O''B'"));
    EXPECT_EQ(quillar929::Delimited(QStringLiteral("CC_A\"B")), QStringLiteral("\"CC_A\"\"B\""));
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
