// The salary data window's save and removal driven by keys: what a save stores,
// the exemptions it ticks, the hourly rate of the record set, the leave-table
// check, a failing extension statement; the removal with and without the server's
// dependants rule, the rows it keeps, and a failing removal.
#include <gtest/gtest.h>

#include <QDir>

#include "data/RoutineRegistry.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/WindowControls.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Types into the window as a clerk would, presses F9 to save or F5 to remove, then compares the
// boxes on screen, the database rows and the window's record set. An accepted save moves the
// window from Editing to Shown and a refused one leaves it in Editing, so the mode is checked
// along with the rows. Questions are answered in advance through the answers queue, while
// host.boxes collects the messages shown; where their number matters it is emptied just before the
// key under test. Failures are forced by making one table unwritable after the window has read its
// data.
class DaSalSave : public DaSalWindowTest {
protected:
    // Makes every write of `table` fail: the table is replaced by a view that no
    // engine can update.
    static void unwritable(const QString& table) {
        // The rows live on under the name with X added, where a test can still count them once the
        // view has taken the old name.
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1X").arg(table));
        // The second half of the union selects nothing (1=0), so reads give the same rows as
        // before and only a write fails.
        exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1X UNION ALL SELECT * FROM %1X WHERE 1=0").arg(table));
    }
    // Reads the window's own record set at its current row, where stored() reads the table;
    // comparing both shows whether the window refreshed itself after a save.
    corvalt::Value rcs(const char* column) const {
        return window->rcsCorvalt()->Fields()->Item(QLatin1String(column))->Value();
    }
};

TEST_F(DaSalSave, ASaveStoresTheBoxesAndLeavesEditing) {
    // Set before open(), so that the window finds component 0 when it builds its boxes.
    components({{0, 10, 0, 0, "Conducere"}});
    open();
    edit(1);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 225, 205));
    EXPECT_TRUE(visible(QStringLiteral("actValid")));
    // Editing switches the boxes on and the number off; worked-out boxes stay off.
    for (const auto& [box, on] : {std::pair{"DBtx_Marca", false}, {"DBtx_NuPre", true}, {"DBtx_Salar", true},
                                  {"DBtx_PrSbz(0)", true}, {"DBtx_SBz(0)", false}, {"DBtx_SalBaza", false},
                                  {"DBtx_ZConc(4)", false}, {"DBtx_Norma", false}})
        EXPECT_EQ(control(QLatin1String(box))->isEnabled(), on) << box;
    enter(QStringLiteral("DBtx_NuPre"), QStringLiteral("Popescu Ion"));
    enter(QStringLiteral("DBtx_Ind"), QStringLiteral("B7"));
    // 10 percent of the 3000 typed below is 300, so the base salary becomes 3300. The percentage
    // and the amount are stored in pExtensii, the salary and the base in the month row.
    enter(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("10"));
    enter(QStringLiteral("DBtx_Salar"), QStringLiteral("3000"));
    // Two ticks here must come back as four stored flags.
    tick(QStringLiteral("DBck_ScutCas(0)"), true);
    tick(QStringLiteral("DBck_ScutSom(2)"), true);
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_TRUE(visible(QStringLiteral("actModDaSal")));
    EXPECT_FALSE(control(QStringLiteral("DBtx_Salar"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("DBtx_Marca"))->isEnabled());
    EXPECT_EQ(stored(1, QStringLiteral("Nume_Pren")).toText().trimmed(), QStringLiteral("Popescu Ion"));
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), 3000);
    EXPECT_EQ(stored(1, QStringLiteral("SalBaza")).toDouble(), 3300);
    EXPECT_EQ(stored(1, QStringLiteral("SalBz0"), QStringLiteral("pExtensii")).toDouble(), 300);
    EXPECT_EQ(stored(1, QStringLiteral("Pr_SalBz0"), QStringLiteral("pExtensii")).toDouble(), 10);
    // The Ind box belongs to the person, so this value is looked up in pPerson and not in the
    // month's row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ind FROM pPerson WHERE Cod_Unit=1 AND Marca=1")).toText().trimmed(),
              QStringLiteral("B7"));
    // The employee's CAS exemption ticks the employer's; the OUG 13/2010 exemption
    // ticks the employer's unemployment exemption.
    for (const char* c : {"ScutCASA", "ScutCASU", "ScutSomU_OUG13", "ScutSomU"})
        EXPECT_EQ(stored(1, QLatin1String(c)).toInt32(), 1) << c;
    // The automatic ticking must stop at the four flags above: this one was never ticked and stays
    // 0.
    EXPECT_EQ(stored(1, QStringLiteral("ScutSomA")).toInt32(), 0);
    EXPECT_EQ(rcs("SalBaza").toDouble(), 3300) << "the record set follows the save";
}

// The clerk clicks the framed "Salar" box and types the salary; "Salar de baza", which
// the window works out from it and the components, has no frame, takes no click or
// keys and follows what was typed.
TEST_F(DaSalSave, TheSalaryIsTypedInItsFramedBoxAndTheBaseSalaryFollows) {
    components({{0, 10, 0, 0, "Conducere"}});
    open();
    edit(1);
    // The window takes its size hint, but at least 1400 by 760, and the events are processed so
    // that the layout has settled before the mouse clicks on box positions.
    window->resize(window->sizeHint().expandedTo(QSize(1400, 760)));
    QApplication::processEvents();
    auto* salar = qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_Salar")));
    auto* baza = qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_SalBaza")));
    // qobject_cast gives null for a control of another type, so the test stops here before either
    // pointer is used.
    ASSERT_TRUE(salar && baza);
    EXPECT_TRUE(salar->Border());
    EXPECT_FALSE(baza->Border());
    for (const char* typed : {"DBtx_NuPre", "DBtx_PrSbz(0)", "DBtx_OreZi"})
        EXPECT_TRUE(qobject_cast<fernholt::DBTextBox*>(control(QLatin1String(typed)))->Border()) << typed;
    for (const char* worked : {"DBtx_SBz(0)", "DBtx_Norma", "DBtx_DedTot"})
        EXPECT_FALSE(qobject_cast<fernholt::DBTextBox*>(control(QLatin1String(worked)))->Border()) << worked;

    // The percentage goes in first, so that typing the salary is the last input and the base has
    // to follow from that alone.
    enter(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("10"));
    QLineEdit* base = editor(QStringLiteral("DBtx_SalBaza"));
    // The click lands in the middle of the editor, so a base salary box that accepted input would
    // take the focus.
    QTest::mouseClick(base, Qt::LeftButton, Qt::NoModifier, base->rect().center());
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), base) << "the base salary took the focus";

    QLineEdit* typedIn = editor(QStringLiteral("DBtx_Salar"));
    QTest::mouseClick(typedIn, Qt::LeftButton, Qt::NoModifier, typedIn->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), typedIn);
    // Selected first, so that the typed digits replace the old salary instead of being added to
    // it.
    typedIn->selectAll();
    QTest::keyClicks(typedIn, QStringLiteral("4000"));
    // The result is read only after Tab has left the box.
    QTest::keyClick(typedIn, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_SalBaza")).trimmed(), QStringLiteral("4400")) << "4000 and 10 % of it";
    // The folder is created first because saving a picture doesn't create it. The picture is only
    // there to be looked at: the result of save() isn't checked, so a failed write doesn't fail
    // the test.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
    window->grab().save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS") +
                        QStringLiteral("/dasal_window_salary_typed.png"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), 4000);
    EXPECT_EQ(stored(1, QStringLiteral("SalBaza")).toDouble(), 4400);
}

TEST_F(DaSalSave, TheHourlyRateOfTheRecordSetFollowsTheNetwork) {
    // The two day counts differ on purpose, so that the rates can be told apart. With 8 hours a
    // day, TOLun is 4200 / (20 x 8) = 26.25 and TOMed is 4200 / (21 x 8) = 25.
    GCf_ZiNorm = 20;
    GCf_NMZL = 21;
    struct Case {
        int network;
        bool mean;  // TOMed, else TOLun
    };
    // Networks 1 and 3 take the mean rate, while 0, 2 and 4 take the rate of the month.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
    GCf_Retea = QStringLiteral("0-TESA;1-Muncitori;2-Maistri;3-Sezonieri;4-Altii");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        edit(1);
        set(QStringLiteral("DBtx_OreZi"), QStringLiteral("8"));
        // The rates are worked out on the base salary as it stands before the save.
        set(QStringLiteral("DBtx_Salar"), QStringLiteral("4200"));
        set(QStringLiteral("DBtx_SalBaza"), QStringLiteral("4200"));
        choose(QStringLiteral("DBcb_Retea"), c.network);
        // choose() picks by position and the rate depends on the id, so the two must agree or the
        // case would test another network.
        ASSERT_EQ(id(QStringLiteral("DBcb_Retea")).toText().toInt(), c.network);
        press(Qt::Key_F9);
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        // Both rates are filled in whatever the network is; the network only decides which of them
        // TarifOrar repeats.
        EXPECT_DOUBLE_EQ(rcs("TOMed").toDouble(), 25);
        EXPECT_DOUBLE_EQ(rcs("TOLun").toDouble(), 4200.0 / 160);
        EXPECT_DOUBLE_EQ(rcs("TarifOrar").toDouble(), c.mean ? 25 : 4200.0 / 160);
    }
}

TEST_F(DaSalSave, WithSeveralLeaveTablesAndNoneChosenNothingIsStored) {
    GCf_NrTConc = corvalt::Value(int32_t(2));
    open();
    edit(1);
    enter(QStringLiteral("DBtx_Salar"), QStringLiteral("5000"));
    // Entry 0 stands for no table chosen, which is refused only because the unit has two.
    choose(QStringLiteral("DBcb_NrTbCon"), 0);
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith(
        QStringLiteral("Trebuie sa selectati din care tabela se aplica transa de concediu pt. angajatul")));
    EXPECT_NE(stored(1, QStringLiteral("Salar")).toDouble(), 5000);
    // The refusal also puts the clerk on the list he has to fill in.
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("DBcb_NrTbCon")));
    // The table chosen, the save goes through and stores it.
    choose(QStringLiteral("DBcb_NrTbCon"), 2);
    // The window never left editing, so the 5000 typed before the refusal is saved without being
    // typed again.
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), 5000);
    // The number of the chosen table is kept in pConcStat, apart from the salary.
    EXPECT_EQ(stored(1, QStringLiteral("CoNrTransa"), QStringLiteral("pConcStat")).toInt32(), 2);
}

TEST_F(DaSalSave, AFailingExtensionStatementStoresNothingAndKeepsEditing) {
    open();
    edit(1);
    enter(QStringLiteral("DBtx_Salar"), QStringLiteral("6000"));
    // Broken only after edit(1), so that showing the employee and entering editing still work on
    // the real table.
    unwritable(QStringLiteral("pExtensii"));
    // The 6000 belongs to the month row and the failure to the extension row. Finding 6000 stored
    // afterwards would mean that the two are not written as one transaction.
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith(QStringLiteral("Eroare de actualizare ...\r\r"))) << shownBoxes();
    EXPECT_NE(stored(1, QStringLiteral("Salar")).toDouble(), 6000) << "the month row was rolled back";
    EXPECT_TRUE(visible(QStringLiteral("actValid")));
}

// The first save of a newly added employee without one of the values the hourly
// rates divide by: one box that names it, the window still editing, nothing stored;
// once the value is there the same keys save.
TEST_F(DaSalSave, ASaveWithoutTheHoursOfTheRatesSaysWhichIsMissingOnceAndStoresNothing) {
    struct Case {
        const char* what;
        int16_t ziNorm;
        float nmzl;
        const char* oreZi;
        const char* named;
    };
    // Each case sets one divisor to 0 and keeps the others valid, so the message has just one
    // value to name.
    const Case cases[] = {
        {"mean working days 0", 21, 0, "8",
         "Lipseste din parametrii lunii 05.2024: Numar mediu zile lucratoare (0)."},
        {"working days 0", 0, 21, "8", "Lipseste din parametrii lunii 05.2024: Numar zile lucratoare (0)."},
    };
    // Each case takes a new number, because the save at the end of a case leaves stored rates
    // behind and the next one must start from a row that has none.
    int marca = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_ZiNorm = c.ziNorm;
        GCf_NMZL = c.nmzl;
        person(marca, QStringLiteral("Marin"), QStringLiteral("Elena"));
        open();
        // Answers the question the window asks before it adds the person to the month; the single
        // pCorvalt row checked below shows that he was added.
        answers = {IDYES};
        load(QString::number(marca));
        ASSERT_EQ(monthRows(marca, QStringLiteral("pCorvalt")), 1) << shownBoxes();
        press(Qt::Key_F6);
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Editing) << shownBoxes();
        enter(QStringLiteral("DBtx_OreZi"), QLatin1String(c.oreZi));
        enter(QStringLiteral("DBtx_Salar"), QStringLiteral("4050"));
        // Emptied after the typing, so that the count of one covers only what F9 shows.
        host.clear();
        press(Qt::Key_F9);
        ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ...\r\r") + QLatin1String(c.named));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
        EXPECT_TRUE(visible(QStringLiteral("actValid")));
        EXPECT_EQ(text(QStringLiteral("DBtx_Salar")), QStringLiteral("4050")) << "the typed values stay";
        // The new row still holds its zeros: neither the typed salary nor a partly worked-out rate
        // got through.
        for (const char* column : {"Salar", "SalBaza", "TOMed", "TOLun", "TarifOrar"})
            EXPECT_EQ(stored(marca, QLatin1String(column)).toDouble(), 0) << column;

        // The value given, F9 again saves.
        GCf_ZiNorm = 21;
        GCf_NMZL = 21;
        enter(QStringLiteral("DBtx_OreZi"), QStringLiteral("8"));
        host.clear();
        press(Qt::Key_F9);
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown);
        EXPECT_EQ(stored(marca, QStringLiteral("Salar")).toDouble(), 4050);
        // 21 days x 8 hours are 168 hours, so 4050 / 168 is about 24.107; the tolerance allows for
        // the fraction that doesn't come out even.
        EXPECT_NEAR(stored(marca, QStringLiteral("TOMed")).toDouble(), 4050.0 / 168, 1e-9);
        window->close();
        delete window.data();
        QApplication::processEvents();
        ++marca;
    }
}

TEST_F(DaSalSave, RemovalAsksForTheDependantsUnlessTheServerRuleDecides) {
    struct Case {
        // The value the registered server function returns; -1 leaves the function unregistered.
        int rule;  // -1: no server function
        std::deque<int> answers;
        int questions;
        bool dependantsGo;
    };
    // Without the function, or when it returns 0, a third question is asked and its answer decides
    // about the dependants. When it returns 1 they go without that question, so two answers are
    // enough.
    const Case cases[] = {{-1, {IDYES, IDYES, IDNO}, 3, false},
                          {0, {IDYES, IDYES, IDYES}, 3, true},
                          {1, {IDYES, IDYES}, 2, true}};
    // The registry is shared by the whole process, so whatever is registered here would outlive
    // the test unless it is removed.
    auto& registry = stravon::RoutineRegistry::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        exec(QStringLiteral("DELETE FROM pPersIn"));
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume) VALUES (1, 2024, 5, 1, 'Fiu')"));
        // The first pass still has the pay row from the set-up; later passes find it deleted by
        // the removal before them. Inserting only when it is missing serves both.
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, 1 WHERE NOT EXISTS "
                            "(SELECT 1 FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1)"));
        if (c.rule >= 0)
            registry.AddFunction(QStringLiteral("Corvalt_StergeSiPersIn"),
                                 [r = c.rule](stravon::DBConnection&, const stravon::RoutineArgs&) {
                                     return corvalt::Value(int32_t(r));
                                 });
        open();
        load(QStringLiteral("1"));
        host.boxes.clear();
        answers = c.answers;
        press(Qt::Key_F5);
        // Removed right after the key and before the first ASSERT, since a failing ASSERT leaves
        // the test at once and the function would stay registered for the tests that follow.
        registry.Remove(QStringLiteral("Corvalt_StergeSiPersIn"));
        // One box for each question and one for the closing message: three questions make four
        // boxes.
        ASSERT_EQ(host.boxes.size(), size_t(c.questions) + 1) << shownBoxes();
        EXPECT_EQ(host.boxes.back().text.section(QStringLiteral("\r\r"), 0, 0),
                  QStringLiteral("Marca : 1 a fost stearsa din salarizare ..."));
        EXPECT_EQ(monthRows(1, QStringLiteral("pCorvalt")), 0);
        EXPECT_EQ(monthRows(1, QStringLiteral("pPersIn")), c.dependantsGo ? 0 : 1);
        // The removal takes the person out of the pay table only; these month rows stay in every
        // case.
        for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"}) EXPECT_EQ(monthRows(1, QLatin1String(t)), 1) << t;
        // With nobody left to show, the window returns to its empty state and the number box is
        // cleared.
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::None);
        EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalSave, ANoToEitherQuestionOrAFailingRemovalLeavesEveryRow) {
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume) VALUES (1, 2024, 5, 1, 'Fiu')"));
    open();
    // The first list says no at once; the second agrees to the first question and refuses the
    // next.
    for (const std::deque<int>& no : {std::deque<int>{IDNO}, std::deque<int>{IDYES, IDNO}}) {
        load(QStringLiteral("1"));
        answers = no;
        press(Qt::Key_F5);
        EXPECT_EQ(monthRows(1, QStringLiteral("pCorvalt")), 1);
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown);
    }
    // Only the dependants' table is broken, so the deletion of the pay row can succeed before the
    // failure and has to be undone.
    unwritable(QStringLiteral("pPersIn"));
    host.boxes.clear();
    // Three answers, as no server function is registered here; the third yes is what makes the
    // removal reach the broken table.
    answers = {IDYES, IDYES, IDYES};
    press(Qt::Key_F5);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text.section(QStringLiteral("\r\r"), 0, 0),
              QStringLiteral("Eroare la stergerea din salarizare !"));
    EXPECT_EQ(monthRows(1, QStringLiteral("pCorvalt")), 1) << "the deletion of the pay row was undone";
    // Counted under the new name, where the real row now lives.
    EXPECT_EQ(monthRows(1, QStringLiteral("pPersInX")), 1);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
