// The works besides the run, the closing, the opening and the import that rewrite
// rows of the working month: the indexation of the salaries, the take-over of
// computed bonuses, the debts' group delete, the write of the slots' configuration,
// the pay sheet's recalculation of one employee, the set-based pre-pass (Turbo) and
// the run's own pre-steps. Two programs on one database: this
// program again as a child holds the month as another clerk's run, closing, opening
// or import holds it (payrun/testing/MonthHolder.h), and
// the parent's work meanwhile is refused with the message that names the holder and
// writes nothing; once the child has let go, the same work writes. A work of the
// parent's that fails lets go of the month at once: a child started after the
// failure holds the month (the parent's window still open).
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>

#include "controls/bound/DBComboBox.h"
#include "data/DBSavepoint.h"
#include "data/testing/TestDatabase.h"
#include "pay/frmC_CompIndx.h"
#include "pay/frmC_DatoDel.h"
#include "payrun/MonthHold.h"
#include "payrun/MonthWriters.h"
#include "payrun/testing/MonthHolder.h"
#include "payrun/tests/ProgBarTestSupport.h"
#include "paysums/frmC_PrelPrem.h"
#include "platform/value/Error.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/OtherProgram.h"
#include "setup/CfgControls.h"
#include "setup/CfgPGModel.h"
#include "setup/frmC_CfgPG.h"
#include "setup/frmC_CfgSBz.h"
#include "shell/CodeZeroRows.h"
#include "staff/frmC_FisaSal.h"

namespace corvalt::payrun {

namespace {

using corvalt::Currency;
namespace wt = corvalt::widgets::testing;

enum class Writer { Indexation, BonusTakeOver, DebtsGroupDelete, SlotsWrite, Sheet, Turbo, GeneralParameters };

// The slots' write of the configuration windows, reached as they reach it.
class SlotsWriter : public setup::frmC_CfgSBz {
public:
    using setup::frmCfgSlots::ClearExtension;
    using setup::frmCfgSlots::WriteSlots;
};

// "Parametri generali" as a clerk with the right to change them opens it.
class GeneralParameters : public setup::frmC_CfgPG {
protected:
    bool canWrite() const override { return !InArh; }
};

class MonthWritersTest : public ProgBarTest {
protected:
    void SetUp() override {
        ProgBarTest::SetUp();
        useProgramDeductionSteps();
        // The development run's window offers the pre-pass.
        NoHost = true;
        exec(QStringLiteral("UPDATE pCorvalt SET Salar=1234 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        exec(QStringLiteral("UPDATE pExtensii SET PremBrut1=5 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        // Other deductions of 7 lei for everybody, cleared when "Parametri generali" turns
        // them off.
        exec(QStringLiteral("UPDATE pExtensii SET AlteDed=7 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        // Popescu's bases of the bonus list: three months of 300.
        exec(QStringLiteral(
            "CREATE TABLE tLstPrem (Cod_Unit INTEGER, Marca INTEGER, Anul INTEGER, Luna INTEGER, "
            "BzCalc NUMERIC(18,4))"));
        for (int month : {2, 3, 4})
            exec(QStringLiteral("INSERT INTO tLstPrem VALUES (1, 1, 2024, %1, 300)").arg(month));
    }
    void TearDown() override {
        delete indexation.data();
        delete takeOver.data();
        ProgBarTest::TearDown();
    }

    // The other program (ProgBarHoldChild) holding the month for `work`.
    static bool startHolder(QProcess& child, const QString& work) {
        return testing::StartMonthHolder(child, QStringLiteral("ProgBarHoldChild.HoldsTheMonth"), work);
    }
    // Two debts of the month: Popescu's and Ionescu's loan instalments.
    static void addDebts() {
        exec(QStringLiteral(
            "INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,Tip_Dato,Mod_Calc,"
            "Rata_Plan) VALUES (1,1,2024,5,1,10,1,2,0,100), (2,1,2024,5,2,10,1,2,0,50)"));
    }
    static int debts() {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT COUNT(*) FROM pDatorii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        return rs->Fields()->Item(0)->Value().toInt32();
    }
    // Whether another program can hold the month now (it lets go at once).
    static bool freeElsewhere() {
        QProcess child;
        const bool held = startHolder(child, kWorkRun);
        testing::LetGoOfTheMonth(child);
        return held;
    }

    // The work as the clerk starts it, every question answered yes: the indexation by
    // a fixed 100 lei rounded to 1 leu (to the nearest), the take-over of the average
    // of three months into "Premiu brut (1)", Popescu's recalculation on his pay sheet
    // (its hook in the sheet's unit, rolled back), the pre-pass on F8, every debt of
    // the month deleted, "Premiu brut (1)" cleared in every employee's row by the
    // slots' write.
    void write(Writer w) {
        switch (w) {
            case Writer::Indexation: {
                host.answer = 6;
                indexation = new pay::frmC_CompIndx();
                ASSERT_TRUE(indexation->Init());
                indexation->SelIndx();
                indexation->findChild<QLineEdit*>(QStringLiteral("DBtx_Ceva"))
                    ->setText(QStringLiteral("100"));
                indexation->RunIndx();
                delete indexation.data();
                break;
            }
            case Writer::BonusTakeOver: {
                wt::Answers answers;
                answers.button(QStringLiteral("Da"));
                takeOver = new paysums::frmC_PrelPrem();
                ASSERT_TRUE(takeOver->Init(
                    DBConn->Execute(QStringLiteral("SELECT * FROM tLstPrem ORDER BY Marca, Anul, Luna")), 1,
                    3, QStringLiteral("0"), Currency::fromInt(1), Currency(), QStringLiteral("0")));
                takeOver->DBcb_PrelInFld->setID(corvalt::Value(int16_t(1)));
                takeOver->PrelPremValid();
                delete takeOver.data();
                break;
            }
            case Writer::DebtsGroupDelete: {
                host.answer = 6;
                pay::frmC_DatoDel del;
                ASSERT_TRUE(del.Init(10, QStringLiteral("Imprumut CAR"), true));
                del.findChild<QCheckBox*>(QStringLiteral("ck_DelTot"))->setChecked(true);
                del.DelDatoGr();
                break;
            }
            case Writer::SlotsWrite: {
                SlotsWriter slotWriter;
                slotsError.clear();
                slotsWritten = slotWriter.WriteSlots(
                    {SlotsWriter::ClearExtension({QStringLiteral("prembrut1")}, {QStringLiteral("PremBrut")}, 1)},
                    &slotsError);
                break;
            }
            case Writer::Sheet: {
                auto rcs = DBConn->Execute(QStringLiteral(
                    "SELECT Ex.*, Ps.*, Pc.CoNrTransa FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit = "
                    "Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = Ps.Marca LEFT "
                    "JOIN "
                    "pConcStat Pc ON Pc.Cod_Unit = Ps.Cod_Unit AND Pc.Anul = Ps.Anul AND Pc.Luna = Ps.Luna "
                    "AND "
                    "Pc.Marca = Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca=1"));
                stravon::DBSavepoint unit(*DBConn);
                sheetError = 0;
                try {
                    staff::FisaSalComputeHook()(rcs, 1);
                } catch (const corvalt::Error& e) {
                    sheetError = e.number();
                }
                unit.Rollback();
                break;
            }
            case Writer::Turbo:
                press(Qt::Key_F8);
                break;
            case Writer::GeneralParameters: {
                GeneralParameters window;
                window.show();
                QApplication::processEvents();
                host.answer = 6;
                window.StartEdit();
                ASSERT_EQ(window.mode(), setup::frmC_CfgPG::ModeEdit);
                // The question of the edit is the clerk's before the save.
                host.clear();
                // The run's fixture sets only what the run reads: a box the month leaves
                // empty is given 0, as a clerk types it.
                for (const setup::cfgpg::Switch& sw : setup::cfgpg::Switches())
                    if (sw.kind == setup::cfgpg::Kind::Text &&
                        setup::controls::Text(window.control(sw.name)).trimmed().isEmpty())
                        setup::controls::SetText(window.control(sw.name), QStringLiteral("0"));
                setup::controls::SetChecked(window.control(QStringLiteral("DBck_CuAlteDed")), false);
                window.ValCfgPG();
                break;
            }
        }
    }
    // The employees whose other deductions (7 lei) are still there.
    static int otherDeductionsKept() {
        auto rs = DBConn->Execute(QStringLiteral(
            "SELECT COUNT(*) FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND AlteDed=7"));
        return rs->Fields()->Item(0)->Value().toInt32();
    }
    // What the works write: each employee's salary and norm, Popescu's bonus.
    static QStringList written() {
        QStringList rows;
        for (auto rs = DBConn->Execute(
                 QStringLiteral("SELECT Ps.Marca, Ps.Salar, Ps.Norma, Ex.PremBrut1 FROM pCorvalt "
                                "Ps JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
                                "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca "
                                "WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5 ORDER BY "
                                "Ps.Marca"));
             rs && !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i)
                cells << QString::number(rs->Fields()->Item(i)->Value().toDouble());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The refusal's words up to its time: the unit, the month, the work that holds
    // it, this machine's workstation and the fixture's account.
    static QString refusalOf(const QString& work) {
        return QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: ") + work +
               QStringLiteral(", statia ") + QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
               QString(corvalt::fixture::kUser) + QStringLiteral(", din ");
    }
    int boxesStartingWith(const QString& text) const {
        int n = 0;
        for (const auto& b : host.boxes) n += b.text.startsWith(text) ? 1 : 0;
        return n;
    }
    QString boxTexts() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" || "));
    }

    QPointer<pay::frmC_CompIndx> indexation;
    QPointer<paysums::frmC_PrelPrem> takeOver;
    int sheetError = -1;
    bool slotsWritten = false;
    QString slotsError;
};

// Salar 1234, Norma 0.33 (the window's fixture), PremBrut1 5: the month as the
// fixture leaves it, for the fixture's three employees.
const QStringList kAsBefore = {QStringLiteral("1|1234|0.33|5"), QStringLiteral("2|1234|0.33|5"),
                               QStringLiteral("3|1234|0.33|5")};

struct HeldCase {
    const char* name;
    Writer writer;
    const QString* holder;
    // The month once the work is done, worked by hand:
    // indexation: 1234 + 100 = 1334, a multiple of 1 already, for every employee;
    // take-over: (300 + 300 + 300) / 3 = 300 for Popescu, the others keep 5;
    // Turbo: Norma = ROUND(Ore_Zi / Ore_Normat, 2) = ROUND(8 / 8, 2) = 1;
    // the sheet's hook writes nothing itself (the sheet stores what it computed);
    // the group delete writes only pDatorii (its two debts gone: debtsAfter 0);
    // the slots' write: PremBrut1 = 0 for every employee.
    QStringList after;
    int debtsAfter = 0;
};

class MonthHeldElsewhereTest : public MonthWritersTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(MonthHeldElsewhereTest, TheWorkIsRefusedWithTheHoldersNameAndWritesOnceLetGo) {
    const HeldCase c = GetParam();
    // The recalculation window is open beside the work (the pre-pass is its F8).
    ASSERT_NE(open(), nullptr);
    if (c.writer == Writer::DebtsGroupDelete) addDebts();
    const int debtsBefore = debts();
    const int deductionsBefore = otherDeductionsKept();
    QProcess child;
    ASSERT_TRUE(startHolder(child, *c.holder));
    host.clear();
    write(c.writer);
    // One box, the refusal: none of the work's questions is asked before it (the group
    // delete asked its two first, then was refused).
    EXPECT_EQ(boxesStartingWith(refusalOf(*c.holder)), 1) << boxTexts().toStdString();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << boxTexts().toStdString();
    EXPECT_EQ(written(), kAsBefore);
    EXPECT_EQ(debts(), debtsBefore);
    EXPECT_EQ(otherDeductionsKept(), deductionsBefore);
    // Refused, the slots' write has no error of its own for the window to show.
    if (c.writer == Writer::SlotsWrite) {
        EXPECT_FALSE(slotsWritten);
        EXPECT_TRUE(slotsError.isEmpty()) << slotsError.toStdString();
    }
    // The sheet's recalculation ends with the stop signal: the sheet stores nothing
    // and says nothing more.
    if (c.writer == Writer::Sheet) {
        EXPECT_EQ(sheetError, myModSF::kStopNumber);
    }
    testing::LetGoOfTheMonth(child);
    host.clear();
    write(c.writer);
    EXPECT_EQ(boxesStartingWith(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata")), 0)
        << boxTexts().toStdString();
    EXPECT_EQ(written(), c.after);
    EXPECT_EQ(debts(), c.debtsAfter);
    // The general parameters' save clears the deductions it turned off; no other work
    // writes them.
    EXPECT_EQ(otherDeductionsKept(), c.writer == Writer::GeneralParameters ? 0 : deductionsBefore);
    if (c.writer == Writer::Sheet) {
        EXPECT_NE(sheetError, myModSF::kStopNumber);
    }
    if (c.writer == Writer::SlotsWrite) {
        EXPECT_TRUE(slotsWritten) << slotsError.toStdString();
    }
}

const QStringList kIndexed = {QStringLiteral("1|1334|0.33|5"), QStringLiteral("2|1334|0.33|5"),
                              QStringLiteral("3|1334|0.33|5")};
const QStringList kTakenOver = {QStringLiteral("1|1234|0.33|300"), QStringLiteral("2|1234|0.33|5"),
                                QStringLiteral("3|1234|0.33|5")};
const QStringList kBonusCleared = {QStringLiteral("1|1234|0.33|0"), QStringLiteral("2|1234|0.33|0"),
                                   QStringLiteral("3|1234|0.33|0")};
const QStringList kNormsComputed = {QStringLiteral("1|1234|1|5"), QStringLiteral("2|1234|1|5"),
                                    QStringLiteral("3|1234|1|5")};

INSTANTIATE_TEST_SUITE_P(
    Writers, MonthHeldElsewhereTest,
    ::testing::Values(HeldCase{"IndexationDuringARun", Writer::Indexation, &kWorkRun, kIndexed},
                      HeldCase{"IndexationDuringAClosing", Writer::Indexation, &kWorkClose, kIndexed},
                      HeldCase{"TakeOverDuringAnImport", Writer::BonusTakeOver, &kWorkImport, kTakenOver},
                      HeldCase{"TakeOverDuringARun", Writer::BonusTakeOver, &kWorkRun, kTakenOver},
                      HeldCase{"DebtsGroupDeleteDuringARun", Writer::DebtsGroupDelete, &kWorkRun, kAsBefore},
                      HeldCase{"DebtsGroupDeleteDuringAClosing", Writer::DebtsGroupDelete, &kWorkClose,
                               kAsBefore},
                      HeldCase{"SlotsWriteDuringARun", Writer::SlotsWrite, &kWorkRun, kBonusCleared},
                      HeldCase{"SlotsWriteDuringAnImport", Writer::SlotsWrite, &kWorkImport, kBonusCleared},
                      HeldCase{"SheetDuringAClosing", Writer::Sheet, &kWorkClose, kAsBefore},
                      HeldCase{"SheetDuringAnOpening", Writer::Sheet, &kWorkOpen, kAsBefore},
                      HeldCase{"TurboDuringAnOpening", Writer::Turbo, &kWorkOpen, kNormsComputed},
                      HeldCase{"TurboDuringAnImport", Writer::Turbo, &kWorkImport, kNormsComputed},
                      // "Parametri generali" holds the month: refused during a run too.
                      HeldCase{"GeneralParametersDuringAClosing", Writer::GeneralParameters, &kWorkClose,
                               kAsBefore},
                      HeldCase{"GeneralParametersDuringARun", Writer::GeneralParameters, &kWorkRun, kAsBefore}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// The indexation window driven as the clerk drives it while another program's closing
// holds the month: the fixed sum chosen (F9), 100 typed, F9. The refusal alone is told,
// before the two questions, and nothing is written; the window closed after it, the
// clerk's choice and sum gone with it. It stays, showing the sum as he typed it. F9
// again once the closing let go: after the two questions every salary is 1234 + 100 =
// 1334 (a multiple of the step of 1 already) and the window closes.
TEST_F(MonthWritersTest, AnIndexationRefusedWhileAnotherProgramClosesTheMonthKeepsItsWindow) {
    host.answer = 6;
    indexation = new pay::frmC_CompIndx();
    ASSERT_TRUE(indexation->Init());
    indexation->show();
    indexation->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(indexation, wt::kWaitMs));
    const auto f9 = [this] {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != indexation) target = indexation;
        QTest::keyClick(target, Qt::Key_F9);
        QApplication::processEvents();
    };
    f9();
    auto* sum = indexation->findChild<QLineEdit*>(QStringLiteral("DBtx_Ceva"));
    ASSERT_TRUE(sum->isVisible());
    sum->selectAll();
    QTest::keyClick(sum, Qt::Key_Delete);
    QTest::keyClicks(sum, QStringLiteral("100"));
    QProcess child;
    ASSERT_TRUE(startHolder(child, kWorkClose));
    host.clear();
    f9();
    const QString told = boxTexts();
    const QStringList during = written();
    const bool stays = !indexation.isNull() && indexation->isVisible();
    testing::LetGoOfTheMonth(child);
    EXPECT_EQ(boxesStartingWith(refusalOf(kWorkClose)), 1) << told.toStdString();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << told.toStdString();
    EXPECT_EQ(during, kAsBefore);
    ASSERT_TRUE(stays);
    EXPECT_TRUE(sum->isVisible());
    EXPECT_EQ(sum->text(), QStringLiteral("100"));

    host.clear();
    f9();
    EXPECT_EQ(host.boxes.size(), size_t(2)) << boxTexts().toStdString();
    EXPECT_EQ(written(), kIndexed);
    QApplication::processEvents();
    EXPECT_TRUE(indexation.isNull() || !indexation->isVisible());
}

// A program started while another program's closing holds the month, its month
// lacking the work places' code-0 row: the start-up writes nothing into the month being
// closed (the row left undone, logged with the closing named, no box) and goes on; once
// the closing has let go, the next start makes the row. Today's start-up wrote the row
// into the month under the closing: on the server after the archive's copy, in neither
// the archive nor June.
TEST_F(MonthWritersTest, AStartDuringAClosingWritesNothingIntoTheMonth) {
    const QString zero =
        QStringLiteral("SELECT COUNT(*) FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_LocM=0");
    const auto rows = [&zero] { return DBConn->Execute(zero)->Fields()->Item(0)->Value().toInt32(); };
    exec(QStringLiteral("DELETE FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_LocM=0"));
    QProcess child;
    ASSERT_TRUE(startHolder(child, kWorkClose));
    host.clear();
    EXPECT_TRUE(shell::modInit::InitCodeZeroRows());
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(host.boxes.empty()) << boxTexts().toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogInfo,
                            QStringLiteral("Randul cu codul 0 din pLocMunca - nu s-a scris acum: ") +
                                refusalOf(kWorkClose)));
    EXPECT_FALSE(DBConn->InTransaction());
    testing::LetGoOfTheMonth(child);
    EXPECT_TRUE(shell::modInit::InitCodeZeroRows());
    EXPECT_EQ(rows(), 1);
}

// A run another program starts while the work holds the month (the other program
// tries at the moment the work has taken the month, before it writes) is refused,
// the refusal naming the work; the work then writes.
struct HoldingCase {
    const char* name;
    Writer writer;
    const char* work;  // as the work names itself
    const QStringList* after;  // the month written, as in MonthHeldElsewhereTest
    int debtsAfter;
};

class WorkHoldsTheMonthTest : public MonthWritersTest, public ::testing::WithParamInterface<HoldingCase> {};

TEST_P(WorkHoldsTheMonthTest, ARunStartedMeanwhileIsRefusedNamingTheWork) {
    const HoldingCase c = GetParam();
    ASSERT_NE(open(), nullptr);
    if (c.writer == Writer::DebtsGroupDelete) addDebts();
    {
        testing::TryWhileHeld run(QStringLiteral("ProgBarHoldChild.HoldsTheMonth"), kWorkRun);
        host.clear();
        write(c.writer);
        // The indexation holds the month once before its questions too.
        ASSERT_FALSE(run.taken.isEmpty());
        EXPECT_EQ(run.taken.count(QLatin1String(c.work)), run.taken.size())
            << run.taken.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(run.othersHeld);
        EXPECT_TRUE(
            QString::fromUtf8(run.told).contains(QStringLiteral("REFUSED ") + refusalOf(QLatin1String(c.work))))
            << run.told.toStdString();
    }
    EXPECT_EQ(boxesStartingWith(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata")), 0)
        << boxTexts().toStdString();
    EXPECT_EQ(written(), *c.after);
    EXPECT_EQ(debts(), c.debtsAfter);
    // Let go of once written: another program holds the month right after.
    EXPECT_TRUE(freeElsewhere());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WorkHoldsTheMonthTest,
    ::testing::Values(HoldingCase{"DebtsGroupDelete", Writer::DebtsGroupDelete, "Stergere datorii in grup",
                                  &kAsBefore, 0},
                      HoldingCase{"SlotsWrite", Writer::SlotsWrite, "Configurare sporuri si componente salar",
                                  &kBonusCleared, 0},
                      HoldingCase{"Indexation", Writer::Indexation, "Compensare - indexare", &kIndexed, 0},
                      HoldingCase{"GeneralParameters", Writer::GeneralParameters, "Parametri generali", &kAsBefore,
                                  0}),
    [](const ::testing::TestParamInfo<HoldingCase>& info) { return std::string(info.param.name); });

// The works that fail midway, and what fails: Ionescu's salary refused (the
// indexation is rolled back whole), Popescu's bonus refused, the net pay's last
// routine in Popescu's recalculation, the norm's statement of the pre-pass (which
// says so and goes on with the rest), the removal of Popescu's April row, which the
// archive holds, in the run's pre-steps (the run does not start), Ionescu's debt in
// the group delete (none is deleted), Ionescu's row in the slots' write (none is
// cleared; the window shows the error the write gives back).
enum class Failing { Indexation, BonusTakeOver, Sheet, Turbo, PreSteps, DebtsGroupDelete, SlotsWrite };

struct FailureCase {
    const char* name;
    Failing work;
    const char* told;  // what the clerk is told, from its start; empty: the slots' error
};

class FailingWriterTest : public MonthWritersTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // A change of `table`'s rows the database refuses on both engines ("oprit"): on
    // `event` ("UPDATE", "DELETE"), of the rows `when` names (a condition on the row's
    // NEW or OLD values).
    static void refuse(const char* event, const char* table, const QString& when) {
        const QString t = QLatin1String(table);
        if (stravon::testing::onPostgres()) {
            const QString back = QLatin1String(event) == QLatin1String("DELETE")
                                     ? QStringLiteral("RETURN OLD")
                                     : QStringLiteral("RETURN NEW");
            exec(QStringLiteral(
                     "CREATE FUNCTION t_oprit() RETURNS trigger AS $$ BEGIN IF %1 THEN RAISE EXCEPTION "
                     "'oprit'; END IF; %2; END $$ LANGUAGE plpgsql")
                     .arg(when, back));
            exec(QStringLiteral(
                     "CREATE TRIGGER t_oprit BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION t_oprit()")
                     .arg(QLatin1String(event), t));
        } else {
            exec(QStringLiteral(
                     "CREATE TRIGGER t_oprit BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'oprit'); "
                     "END")
                     .arg(QLatin1String(event), t, when));
        }
    }
    void fail(Failing f) {
        switch (f) {
            case Failing::Indexation:
                refuse("UPDATE", "pCorvalt", QStringLiteral("NEW.Marca = 2"));
                write(Writer::Indexation);
                EXPECT_EQ(written(), kAsBefore);
                break;
            case Failing::BonusTakeOver:
                refuse("UPDATE", "pExtensii", QStringLiteral("NEW.Marca = 1"));
                write(Writer::BonusTakeOver);
                EXPECT_EQ(written(), kAsBefore);
                break;
            case Failing::Sheet:
                myModSF::DeductionSteps().CalcRestPl = [](const MonthParams&, const myModSF::PayRecord&) {
                    throw corvalt::Error(11, QStringLiteral("CalcRestPl"),
                                         QStringLiteral("Division by zero"));
                };
                write(Writer::Sheet);
                break;
            case Failing::Turbo:
                refuse("UPDATE", "pCorvalt", QStringLiteral("NEW.Marca = 1"));
                write(Writer::Turbo);
                break;
            case Failing::PreSteps:
                exec(QStringLiteral(
                    "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2024, "
                    "4, 1, 'POPESCU ION')"));
                refuse("DELETE", "pCorvalt", QStringLiteral("OLD.Luna = 4"));
                press(Qt::Key_F9);
                break;
            case Failing::DebtsGroupDelete:
                addDebts();
                refuse("DELETE", "pDatorii", QStringLiteral("OLD.Marca = 2"));
                write(Writer::DebtsGroupDelete);
                EXPECT_EQ(debts(), 2);
                break;
            case Failing::SlotsWrite:
                refuse("UPDATE", "pExtensii", QStringLiteral("NEW.Marca = 2"));
                write(Writer::SlotsWrite);
                EXPECT_FALSE(slotsWritten);
                EXPECT_TRUE(slotsError.contains(QStringLiteral("oprit"))) << slotsError.toStdString();
                EXPECT_EQ(written(), kAsBefore);
                break;
        }
    }
};

// A work that fails lets go of the month with its failure: another program holds it
// right after, the work's window still open.
TEST_P(FailingWriterTest, AFailureLetsGoOfTheMonthAtOnce) {
    const FailureCase c = GetParam();
    ASSERT_NE(open(), nullptr);
    host.clear();
    fail(c.work);
    if (*c.told) {
        EXPECT_GE(boxesStartingWith(QLatin1String(c.told)), 1) << boxTexts().toStdString();
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(freeElsewhere());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FailingWriterTest,
    ::testing::Values(FailureCase{"Indexation", Failing::Indexation, "Eroare la recalculul salariilor ..."},
                      FailureCase{"TakeOver", Failing::BonusTakeOver,
                                  "Preluarea premiilor s-a oprit la marca 1; nu s-a scris nimic."},
                      FailureCase{"Sheet", Failing::Sheet, "Erori la recalcul ..."},
                      FailureCase{"Turbo", Failing::Turbo, "Eroare la actualizarea normei ..."},
                      FailureCase{"RunPreSteps", Failing::PreSteps, "Eroare la recalculul salariilor ..."},
                      FailureCase{"DebtsGroupDelete", Failing::DebtsGroupDelete,
                                  "Eroare stergere datorii in grup ..."},
                      FailureCase{"SlotsWrite", Failing::SlotsWrite, ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace corvalt::payrun
