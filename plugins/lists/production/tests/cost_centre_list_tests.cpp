// The cost-centre assignment and headcount lists on a small configuration of May
// 2024 (golden/cost_centre_DERIVATION.md gives every row), on both engines: the
// employment state from the covering suspension, the sick-leave codes and the
// departure month, the average headcount, the user's restrictions, an archived
// month and the failure texts.
#include <QFile>

#include "lists/testing/ListFixture.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"
#include "shell/Globals.h"

namespace corvalt::plugins::productiontest {
namespace {

// The two names under which the tests ask print() for the lists; the loops below pass both, so a
// case written once covers the persons list and the headcount list.
inline QString Persons() { return QStringLiteral("personal, centre de cost, asociere cont"); }
inline QString Headcount() { return QStringLiteral("headcount mediu/cc"); }

// The folder comes from CORVALT_QUILLAR929_GOLDEN. A file that does not open is recorded as a
// failure with its name, and the function goes on to return an empty text, because a fatal ASSERT
// cannot be used in a function that returns a value.
QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// Every row of a cell dump as RowCells gives it, one a line.
QString RowDump(const Shown& s) {
    QString out;
    // The loop has no upper bound and ends at the first empty row after row 2. Rows 1 and 2 go out
    // even when empty, as blank lines, so a golden file must keep them; the employees start at row
    // 3.
    for (int r = 1;; ++r) {
        const QString cells = RowCells(s.cells, r);
        if (cells.isEmpty() && r > 2) break;
        out += cells + QLatin1Char('\n');
    }
    return out;
}

// Sets up the May 2024 configuration and the host's matrices before each test. A test may change
// tables or variables first and then calls init(), and print() runs a list against what is there
// at that moment.
class CostCentreListTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the code below would go on to use a connection that may not have been set up.
        if (HasFatalFailure()) return;
        SmallConfiguration(*conn, 2024, 5, QStringLiteral("p"));
        // The three matrices are handed over as host variables, and the network matrix is also put
        // into the global GCf_ReteaMat below. A change to the test networks has to reach both
        // places.
        vars.values[QStringLiteral("GCf_ReteaMat")] = MatrixValue(hospitaltest::Networks());
        vars.values[QStringLiteral("GCf_TipAngaMat")] = MatrixValue(hospitaltest::EmployeeTypes());
        vars.values[QStringLiteral("GCf_TipContrMat")] = MatrixValue(hospitaltest::ContractTypes());
        GCf_ReteaMat = hospitaltest::Networks();
        client = std::make_unique<lists::liststesting::ClientObjects>(*conn);
    }
    void TearDown() override {
        // The client objects were built on *conn, so they go before the base class takes its own
        // part down.
        client.reset();
        ProductionTest::TearDown();
    }

    // Six employees of the month (table p or pArh): see the derivation.
    static void SmallConfiguration(stravon::DBConnection& c, int year, int month, const QString& p) {
        // Selects one unit and one month; the employee number is appended where a statement
        // concerns a single person. The same text fits the current and the archive tables, which
        // differ in their prefix p.
        const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
        exec(c, QStringLiteral("DELETE FROM %1Corvalt").arg(p) + key + QStringLiteral(" AND Marca NOT IN (1, 2, 3, 5, 6, 7)"));
        // One employee: the first four codes go to the Corvalt table, the account association,
        // cost texts and hours to Extensii. The hours are regie plus acord, so employee 1 has 100
        // + 68 = 168 and employee 6 has 160 + 8 = 168.
        struct Row {
            int marca, locm, retea, tipAnga, tipContr, asoc;
            const char *cc, *sap, *ledger, *enumber;
            int regie, acord;
        };
        // Work place 1 holds employees 1, 3 and 7, which the restriction test relies on. Employees
        // 1, 2 and 3 share C1, S100 and L1 while 5, 6 and 7 share C2, S200 and L2, so the
        // headcount list has several people to bring together in one row.
        const Row rows[] = {{1, 1, 1, 0, 0, 0, "C1", "S100", "L1", "E1", 100, 68},
                            {2, 2, 1, 1, 1, 0, "C1", "S100", "L1", "E2", 168, 0},
                            {3, 1, 1, 0, 0, 0, "C1", "S100", "L1", "E3", 0, 0},
                            {5, 3, 2, 0, 1, 12, "C2", "S200", "L2", "E5", 0, 0},
                            {6, 2, 2, 2, 0, 12, "C2", "S200", "L2", "E6", 160, 8},
                            {7, 1, 2, 0, 0, 12, "C2", "S200", "L2", "E7", 84, 0}};
        // These are updates, not inserts: an employee without a row in the month's tables stays
        // absent, and the statement changes nothing.
        for (const Row& r : rows) {
            const QString who = key + QStringLiteral(" AND Marca=%1").arg(r.marca);
            exec(c, QStringLiteral("UPDATE %1Corvalt SET Cod_LocM=%2, Retea=%3, TipAnga=%4, TipContr=%5")
                            .arg(p)
                            .arg(r.locm)
                            .arg(r.retea)
                            .arg(r.tipAnga)
                            .arg(r.tipContr) +
                        who);
            // The call with four texts fills %3 to %6 in one pass, so the order of the arguments
            // must follow the order of the columns. The WHERE text is added after the substitution
            // is done.
            exec(c, QStringLiteral("UPDATE %1Extensii SET AsocCont=%2, CentCost='%3', CentCostSAP='%4', Ledger='%5', "
                                   "ENumber='%6', OreRegie=%7, OreAcord=%8")
                            .arg(p)
                            .arg(r.asoc)
                            .arg(QLatin1String(r.cc), QLatin1String(r.sap), QLatin1String(r.ledger),
                                 QLatin1String(r.enumber))
                            .arg(r.regie)
                            .arg(r.acord) +
                        who);
        }
        // Marin left in April, Stan leaves in June; the others stay.
        const QString person = p == QLatin1String("p") ? QStringLiteral("pPerson") : QStringLiteral("pArhPerson");
        // pPerson is addressed by unit alone, its archive twin by unit, year and month. This is
        // why an archived month can hold another departure date than the current table.
        const QString personKey = p == QLatin1String("p") ? QStringLiteral(" WHERE Cod_Unit=1") : key;
        // Clears the date for the whole selection first, so that employees 5 and 6 are the ones
        // with a departure.
        exec(c, QStringLiteral("UPDATE %1 SET DataPlec=NULL").arg(person) + personKey);
        exec(c, QStringLiteral("UPDATE %1 SET DataPlec='2024-04-15'").arg(person) + personKey +
                    QStringLiteral(" AND Marca=5"));
        // 20 June lies after both May and April, so this employee still counts as employed in
        // either month.
        exec(c, QStringLiteral("UPDATE %1 SET DataPlec='2024-06-20'").arg(person) + personKey +
                    QStringLiteral(" AND Marca=6"));
        // Sick leave: Ionescu '08', Dobre '15', Stan another code.
        exec(c, QStringLiteral("DELETE FROM %1FoiBoala").arg(p) + key);
        // The codes carry their own SQL quotes because %5 stands unquoted in the statement. The
        // dates stay in May even when the archive of April is filled; April's expected rows still
        // show the leave of employee 2, so the month columns decide, not the dates.
        for (const auto& [marca, code] : {std::pair{2, "'08'"}, std::pair{7, "'15'"}, std::pair{6, "'01'"}})
            exec(c, QStringLiteral("INSERT INTO %1FoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, CodIAS, D_InFB, D_SfFB) "
                                   "VALUES (1, %2, %3, %4, 1, %5, '2024-05-06', '2024-05-08')")
                        .arg(p)
                        .arg(year)
                        .arg(month)
                        .arg(marca)
                        .arg(QLatin1String(code)));
        // Suspensions: Vasilescu's child-care leave from February without a return
        // date, over an older secondment that still covers May and an unpaid leave
        // that ended in January; Dobre's unpaid leave returned in April.
        exec(c, QStringLiteral("DELETE FROM pCSTot WHERE Cod_Unit=1"));
        // Two of the suspensions of employee 3 cover May, and the expected state is the child-care
        // leave, the one with the later start. For employee 7 the planned end is December, but the
        // return on 30 April closes the leave before May. The table has no archive twin here, so a
        // second call for another month deletes these rows and writes them again.
        for (const char* v : {"3, 6, '2023-06-01', '2024-08-31', NULL", "3, 1, '2024-02-01', '2024-12-31', NULL",
                              "3, 2, '2023-10-01', '2024-01-31', NULL", "7, 2, '2024-03-01', '2024-12-31', '2024-04-30'"})
            exec(c, QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd, "
                                   "DataRevenire) VALUES (1, ") +
                        QLatin1String(v) + QLatin1Char(')'));
        // 21 working days fit the averages expected below: 21 x 8 = 168 hours gives 1, and 84
        // hours gives 0,5.
        SetMonthRow(c, p + QStringLiteral("CfgLuna"), year, month, QStringLiteral("ZiNorm=21"));
    }

    std::unique_ptr<lists::liststesting::ClientObjects> client;
};

TEST_F(CostCentreListTest, BothListsMatchTheirHandWrittenDumps) {
    ASSERT_TRUE(init());
    struct Case {
        QString list;
        const char* file;
        int cols;
        const char* title;
    };
    const Case cases[] = {
        {Persons(), "cost_centre_persons.txt", 16, "Lista personalului cu centre de cost si asocieri la conturi"},
        {Headcount(), "cost_centre_headcount.txt", 7, "Calcul headcount mediu / CC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Shown s = print(c.list);
        // Fatal, since without a preview there are no cells to compare; the texts of the message
        // boxes are printed to show why the list stopped.
        ASSERT_EQ(s.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(s.colCount, c.cols);
        EXPECT_EQ(RowDump(s).toStdString(), golden(c.file).toStdString());
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |") + QLatin1String(c.title) + QLatin1Char('|')));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 05.2024|")));
    }
}

TEST_F(CostCentreListTest, TheUserSeesOnlyTheEmployeesHeMaySee) {
    // The host's restriction for the user o'brien, whose work place is 1.
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM IN (1)"));
    // The restriction is set before init() and starts with AND, as it is joined to a condition in
    // which Ps is the alias it refers to.
    ASSERT_TRUE(init());
    const Shown persons = print(Persons());
    ASSERT_EQ(persons.previews, 1);
    // Rows 1 and 2 are not employees. C3 counts the listed rows and C4 is the employee number, so
    // the counter runs 1, 2, 3 over employees 1, 3 and 7 without gaps for those left out.
    EXPECT_TRUE(RowCells(persons.cells, 3).startsWith(QStringLiteral("C3=1 C4=1 C5=Popescu Ion")));
    EXPECT_TRUE(RowCells(persons.cells, 4).startsWith(QStringLiteral("C3=2 C4=3 C5=Vasilescu Dan")));
    EXPECT_TRUE(RowCells(persons.cells, 5).startsWith(QStringLiteral("C3=3 C4=7 C5=Dobre Elena")));
    EXPECT_EQ(RowCells(persons.cells, 6), QString());
    const Shown heads = print(Headcount());
    ASSERT_EQ(heads.previews, 1);
    // L1: Popescu active with 168 hours, Vasilescu on leave; L2: Dobre's 84 hours.
    EXPECT_EQ(RowCells(heads.cells, 3), QStringLiteral("C1=L1 C2=Sanitar C3=C1 C4=S100 C5=1 C6=168 C7=1"));
    // Employee 7 has sick-leave code '15', so the active count C5 is 0 while the 84 hours still
    // count: 84 / 168 = 0,5. C2 joins the employee type with the account association 12.
    EXPECT_EQ(RowCells(heads.cells, 4), QStringLiteral("C1=L2 C2=Auxiliar / 12 C3=C2 C4=S200 C5=0 C6=84 C7=0,5"));
    EXPECT_EQ(RowCells(heads.cells, 5), QString());
    // A restriction no employee passes: nothing to list.
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM IN (99)"));
    ASSERT_TRUE(init());
    for (const QString& list : {Persons(), Headcount()}) {
        // Emptied before each list, so the message checked below must come from this run and not
        // from the one before.
        ws->setTextLCD(QString());
        EXPECT_EQ(print(list).previews, 0);
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    }
}

TEST_F(CostCentreListTest, AMonthWithoutSalaryRowsListsNothing) {
    // The other tables keep their May rows; the missing rows in pCorvalt are enough to leave both
    // lists empty.
    exec(*conn, QStringLiteral("DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(init());
    for (const QString& list : {Persons(), Headcount()}) {
        SCOPED_TRACE(list.toStdString());
        ws->setTextLCD(QString());
        EXPECT_EQ(print(list).previews, 0);
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        // An empty list must not leave a current table window behind, and the check after the loop
        // adds that no message box was shown: the status text is the whole report.
        EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(CostCentreListTest, AFailedQueryIsReportedUnderOneName) {
    ASSERT_TRUE(init());
    // Dropped after init(), so the failure comes from the query of the list itself and not from
    // starting up.
    exec(*conn, QStringLiteral("DROP TABLE pCSTot"));
    for (const QString& list : {Persons(), Headcount()}) {
        SCOPED_TRACE(list.toStdString());
        // Both lists log the same text, so the search starts at the entries added by this run;
        // otherwise the entry of the first list would satisfy the check for the second.
        const size_t before = ws->log().size();
        boxes.texts.clear();
        EXPECT_EQ(print(list).previews, 0);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i)
            logged = logged || (ws->log()[i].level == QLatin1String("e") &&
                                ws->log()[i].message == QLatin1String("Eroare la obtinerea recordset-ului PersCCostAsocCont"));
        EXPECT_TRUE(logged);
        // The box may arrive after print() has returned, so the test lets events run until a text
        // is there or the time is up. The ASSERT also keeps boxes.texts[0] from being read on an
        // empty list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
        EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Eraore - "))) << boxes.texts[0].toStdString();
    }
}

TEST_F(CostCentreListTest, AnArchivedMonthReadsTheTwinsAndThePersonsOfThatMonth) {
    // May's current tables are already filled by SetUp; this adds the same configuration to the
    // archive tables for April.
    SmallConfiguration(*conn, 2024, 4, QStringLiteral("pArh"));
    // The current person table says Popescu left in March; April's copy does not.
    exec(*conn, QStringLiteral("UPDATE pPerson SET DataPlec='2024-03-01' WHERE Cod_Unit=1 AND Marca=1"));
    ASSERT_TRUE(init(2024, 4, true));
    const Shown s = print(Persons());
    ASSERT_EQ(s.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
    // Marin left on 15 April: the month of the departure counts as left.
    const char* rows[] = {
        "C3=1 C4=1 C5=Popescu Ion C6=Sanitar C7=DE BAZA C8=NEDET. C9=0 C10=C1 C11=S100 C12=L1 C13=E1 C14=Activ C15=1 "
        "C16=168",
        "C3=2 C4=2 C5=Ionescu Maria C6=Sanitar C7=SECUNDAR C8=DET. C9=0 C10=C1 C11=S100 C12=L1 C13=E2 "
        "C14=CM sarcina/risc maternal C15=0 C16=168",
        "C3=3 C4=3 C5=Vasilescu Dan C6=Sanitar C7=DE BAZA C8=NEDET. C9=0 C10=C1 C11=S100 C12=L1 C13=E3 "
        "C14=Conc crestere copil C15=0 C16=0",
        "C3=4 C4=5 C5=Marin Ana C6=Auxiliar / 12 C7=DE BAZA C8=DET. C9=12 C10=C2 C11=S200 C12=L2 C13=E5 C14=Plecat "
        "C15=0 C16=0"};
    // Employee 1 being active shows that the date set in pPerson was not used. Employee 2 keeps
    // 168 hours in C16 but has 0 in C15, since hours and active state are separate results.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RowCells(s.cells, i + 3), QLatin1String(rows[i])) << i;
    EXPECT_EQ(RowCells(s.cells, 7), QString());
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 04.2024|")));
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
