// Removing an employee from the personal-data window, soft and for good, the
// refusals, the vacant post with its archive rows, and the recovery of a removed
// number.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Each test puts its own persons in the table, opens the window and drives a removal through
// remove(), which leaves in host.boxes just what the removal showed. The tests then read those
// boxes by position, so a box added or dropped in the dialogue shifts the indexes they check, and
// compare the Sters flag or the row count with the outcome expected.
class PersonRemoval : public PersonWindowTest {
protected:
    // Loads the number and starts the removal with F5 (Ctrl+F5 for good).
    void remove(const QString& marca, bool definitive, std::deque<int> replies) {
        // Loading comes first because the removal acts on the employee the window shows; a number
        // that does not reach Shown stops the helper here, before F5. The assertion leaves only
        // this helper, not the calling test.
        load(marca);
        ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
        // Cleared after the load, so that box 0 is the removal's first question and not something
        // the load showed.
        host.clear();
        answers = std::move(replies);
        press(Qt::Key_F5, definitive ? Qt::ControlModifier : Qt::NoModifier);
    }
};

// Both reasons are tried with both actions, since a removal for good must be refused just as the
// soft one is.
TEST_F(PersonRemoval, RefusedWhilePaidThisMonthOrWithDependants) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion' WHERE Marca=1"));
    person(20, QStringLiteral("Radu"), QStringLiteral("Dan"));
    // A dependant of another month counts too.
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume) VALUES (1, 2024, 4, 20, 'RADU', "
                        "'MIHAI')"));
    open();
    struct Case {
        const char* marca;
        bool definitive;
        QString refusal;
    };
    const Case cases[] = {
        {"1", false, QStringLiteral(" Stergere nepermisa ...\r\rMarca : 1 este in salarizare...")},
        {"1", true, QStringLiteral(" Stergere nepermisa ...\r\rMarca : 1 este in salarizare...")},
        {"20", false, QStringLiteral(" Stergere nepermisa ...\r\rMarca : 20 are persoane in intretinere...")},
        {"20", true, QStringLiteral(" Stergere nepermisa ...\r\rMarca : 20 are persoane in intretinere...")},
    };
    for (const Case& c : cases) {
        // Two replies are enough: the refusal comes as the third box, after two confirmations,
        // where an allowed removal asks its third question.
        remove(QLatin1String(c.marca), c.definitive, {IDYES, IDYES});
        ASSERT_EQ(host.boxes.size(), 3u) << c.marca << shownBoxes();
        EXPECT_EQ(host.boxes[0].text, QStringLiteral("Confirmati stergerea marcii : %1  - CNP : %2\r\r%3")
                                          .arg(QLatin1String(c.marca), text(QStringLiteral("DBtx_CNP")),
                                               c.marca == std::string("1") ? QStringLiteral("Popescu Ion")
                                                                           : QStringLiteral("Radu Dan")));
        EXPECT_EQ(host.boxes[0].title, QStringLiteral(" Atentie - STERGERE PERSOANA !"));
        EXPECT_EQ(host.boxes[0].flags, 292);
        EXPECT_EQ(host.boxes[2].text, c.refusal);
        EXPECT_EQ(host.boxes[2].flags, 48);
        // Counting the row with Sters=0 covers both actions at once: a soft removal would change
        // the flag, one for good would take the row, and either gives 0.
        EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=") + QLatin1String(c.marca) +
                        QStringLiteral(" AND Sters=0")),
                  1);
    }
}

TEST_F(PersonRemoval, NoAtTheThirdQuestionRemovesNothing) {
    person(21, QStringLiteral("Stan"), QStringLiteral("Ana"));
    open();
    remove(QStringLiteral("21"), false, {IDYES, IDYES, IDNO});
    // Three questions and the closing notice make four; the third question is therefore box 2 and
    // the notice box 3.
    ASSERT_EQ(host.boxes.size(), 4u) << shownBoxes();
    EXPECT_EQ(firstLine(2), QStringLiteral("Sigur stergeti marca : 21  - CNP : 1960101123456"));
    EXPECT_EQ(host.boxes[3].text, QStringLiteral("Ati renuntat la stergerea marcii : 21 ..."));
    EXPECT_EQ(host.boxes[3].flags, 64);
    EXPECT_EQ(column(21, QStringLiteral("Sters")).toInt32(), 0);
    // No at the first question asks nothing more.
    remove(QStringLiteral("21"), false, {IDNO});
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(PersonRemoval, SoftRemovalThenRecoveryWritesTheAccount) {
    person(22, QStringLiteral("Ene"), QStringLiteral("Vlad"));
    open();
    remove(QStringLiteral("22"), false, {IDYES, IDYES, IDYES});
    // The soft removal keeps the row and only sets Sters to 1, which is what makes the recovery
    // below possible.
    EXPECT_EQ(column(22, QStringLiteral("Sters")).toInt32(), 1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QString());
    // Typing the number offers the recovery; No leaves the window empty.
    host.clear();
    load(QStringLiteral("22"));
    ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca 22 este stearsa. Doriti sa o recuperati ?"));
    EXPECT_EQ(host.boxes[0].flags, 292);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::None);
    EXPECT_EQ(column(22, QStringLiteral("Sters")).toInt32(), 1);
    // Cleared again so that the count of 2 below covers this load alone: the question, then the
    // notice of recovery.
    host.clear();
    answers = {IDYES};
    load(QStringLiteral("22"));
    EXPECT_EQ(column(22, QStringLiteral("Sters")).toInt32(), 0);
    EXPECT_EQ(column(22, QStringLiteral("Oper")).toText(), CurrentUser.Account);
    // Without this check an empty account would match an empty Oper, and the comparison above
    // would prove nothing.
    EXPECT_FALSE(CurrentUser.Account.isEmpty());
    ASSERT_EQ(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Marca :22 a fost recuperata ..."));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("Ene"));
}

TEST_F(PersonRemoval, DefinitiveRemovalFreesTheNumber) {
    person(23, QStringLiteral("Mitu"), QStringLiteral("Ioana"));
    open();
    remove(QStringLiteral("23"), true, {IDYES, IDYES, IDYES});
    // Here the row itself is gone, so loading 23 reports an unknown number instead of offering the
    // recovery.
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=23")), 0);
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Marca : 23 a fost stearsa definitiv."));
    host.clear();
    load(QStringLiteral("23"));
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Marca : 23 nu este in date personale ..."));
    // The number goes to a new employee.
    press(Qt::Key_F8);
    fillValid(QStringLiteral("23"));
    press(Qt::Key_F9);
    // The name tells the new row from the old: Mitu was removed, Marin is what the new hire
    // brings.
    EXPECT_EQ(column(23, QStringLiteral("Nume")).toText(), QStringLiteral("Marin")) << shownBoxes();
}

TEST_F(PersonRemoval, AVacantPostGoesWithItsArchiveRows) {
    person(951, QStringLiteral("- POST -"), QStringLiteral("- VACANT -"), QStringLiteral("0000000000951"));
    // One row in each archive table, so that the zero counts at the end show a deletion and not
    // tables that were empty all along.
    for (const char* t : {"pArhConcStat", "pArhBazeCAS", "pArhExtensii", "pArhCorvalt"})
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 4, 951)").arg(QLatin1String(t)));
    exec(QStringLiteral("INSERT INTO pArhPerson (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 4, 951)"));
    open();
    // Either action deletes a vacant post for good.
    remove(QStringLiteral("951"), false, {IDYES, IDYES, IDYES});
    // Three boxes, not four: the notice about the vacancy stands where the third question would,
    // and no closing notice follows.
    ASSERT_EQ(host.boxes.size(), 3u) << shownBoxes();
    EXPECT_EQ(host.boxes[2].text,
              QStringLiteral("Marca : 951 este vacanta ...\r\rSe va sterge efectiv, inclusiv din arhiva ..."));
    for (const char* t : {"pArhConcStat", "pArhBazeCAS", "pArhExtensii", "pArhCorvalt", "pArhPerson", "pPerson"})
        EXPECT_EQ(count(QLatin1String(t) + QStringLiteral(" WHERE Marca=951")), 0) << t;
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
