// The salary data window's display of a stored employee, the dependants recount
// (after the dependants window, and never while an archived month is consulted),
// and the employee picker.
#include <gtest/gtest.h>

#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Each test writes the stored rows by SQL first, then opens the window, loads employee 1 and
// compares the boxes, the window's recordset and the tables. The dependants window and the picker
// are replaced by callbacks set on frmC_DaSal, so a key press runs the whole path without a second
// window.
class DaSalDisplay : public DaSalWindowTest {
protected:
    // The row goes into the working period, unit 1 and month 5 of 2024. The name is placed between
    // the SQL quotes as it is, so it must hold no apostrophe.
    static void dependant(int marca, const char* name) {
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, InFisFis) VALUES (1, 2024, 5, %1, "
                            "'%2', 1)")
                 .arg(marca)
                 .arg(QLatin1String(name)));
    }
};

TEST_F(DaSalDisplay, StoredValuesAsTheBoxesShowThem) {
    GCf_KConcIndiv = corvalt::Value(int32_t(1));
    GCf_ParticConc = corvalt::Value(int32_t(3));
    struct Case {
        const char* cfDedC;  // SQL literal
        const char* modKConc;
        const char* shownCf;
        int shownMode;
    };
    // A null coefficient is shown as 1.00. The stored leave mode -1 shows the general mode from
    // GCf_ParticConc, here 3, while a stored 2 is shown as itself.
    const Case cases[] = {{"NULL", "-1", "1.00", 3}, {"1.5", "2", "1.50", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cfDedC);
        exec(QStringLiteral("UPDATE pCorvalt SET CfDedC=%1, ZCon_NTot=21, ZCon_CTot=2, ZCon_STot=0, ZCon_RTot=5, "
                            "ZCon_S2Tot=1, DedSupli=200, DedPersBz=510 WHERE Marca=1")
                 .arg(QLatin1String(c.cfDedC)));
        exec(QStringLiteral("UPDATE pExtensii SET ModKConc=%1, AlteDedEf=100, PrimaSanDedLCEf=NULL WHERE Marca=1")
                 .arg(QLatin1String(c.modKConc)));
        open();
        load(QStringLiteral("1"));
        EXPECT_EQ(text(QStringLiteral("TxFm_CfDedC")), QLatin1String(c.shownCf));
        EXPECT_EQ(id(QStringLiteral("DBcb_ModKCO")).toText().toInt(), c.shownMode);
        // The total of the five leave counts: 21 + 2 + 0 + 5 + 1 = 29.
        EXPECT_EQ(text(QStringLiteral("DBtx_ZConc(4)")), QStringLiteral("29"));
        // 200 from pCorvalt plus 100 from pExtensii; the null PrimaSanDedLCEf adds nothing. The
        // total below is 510 + 300 = 810.
        EXPECT_EQ(text(QStringLiteral("DBtx_DedSupli")), QStringLiteral("300"));
        EXPECT_EQ(text(QStringLiteral("DBtx_DedTot")), QStringLiteral("810"));
        // The window goes away before the next case, so that its values are read by a new window
        // from the newly updated rows.
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalDisplay, TheDependantsWindowRecountsTheStoredNumber) {
    // The stored number starts at 0, so the 2 expected below can come only from counting the rows
    // the callback adds.
    exec(QStringLiteral("UPDATE pCorvalt SET DedDinPIn=1, TipAnga=0, NrPrsIntr=0 WHERE Marca=1"));
    int opened = 0;
    // The rows are inserted while the dependants window counts as open, so a count taken before
    // the callback returns would miss them.
    staff::frmC_DaSal::OpenPersIn() = [&](staff::frmC_DaSal*, int32_t marca) {
        ++opened;
        EXPECT_EQ(marca, 1);
        dependant(1, "Fiu");
        dependant(1, "Fiica");
    };
    open();
    load(QStringLiteral("1"));
    ASSERT_TRUE(visible(QStringLiteral("actPersIn")));
    press(Qt::Key_F4);
    EXPECT_EQ(opened, 1);
    // The new number must reach the table, the box and the recordset already open, or they would
    // disagree about the same employee.
    EXPECT_EQ(stored(1, QStringLiteral("NrPrsIntr")).toInt32(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_NrPrsIntr")), QStringLiteral("2"));
    EXPECT_EQ(window->rcsCorvalt()->Fields()->Item(QStringLiteral("NrPrsIntr"))->Value().toInt32(), 2);
}

// The archived month is only consulted: its stored dependants' number stays, and
// nothing is sent to the working month's table either.
TEST_F(DaSalDisplay, NoRecountIsWrittenWhileAnArchivedMonthIsConsulted) {
    exec(QStringLiteral("UPDATE pArhCorvalt SET DedDinPIn=1, TipAnga=0, NrPrsIntr=5 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET NrPrsIntr=7 WHERE Marca=1"));
    // A row of the working table under the archived period shows a statement that
    // names the working table with the archived year and month.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, NrPrsIntr) VALUES (1, 2024, 4, 1, 5)"));
    staff::frmC_DaSal::OpenPersIn() = [](staff::frmC_DaSal*, int32_t) {};
    // Both the archive flag and the month are set before the window opens. They are shared
    // globals, put back at the end for the tests that follow.
    InArh = true;
    GCf_L_s = 4;
    open();
    load(QStringLiteral("1"));
    // Without a loaded employee the unchanged numbers below would prove nothing about the key
    // press.
    ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    press(Qt::Key_F4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrPrsIntr FROM pArhCorvalt WHERE Marca=1 AND Luna=4")).toInt32(), 5);
    EXPECT_EQ(stored(1, QStringLiteral("NrPrsIntr")).toInt32(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrPrsIntr FROM pCorvalt WHERE Marca=1 AND Luna=4")).toInt32(), 5);
    InArh = false;
    GCf_L_s = 5;
}

TEST_F(DaSalDisplay, ThePickerChoiceIsSelectedAsIfTyped) {
    QString given;
    // The callback keeps the text it was handed and returns the number of another employee, so a
    // selection that stayed on employee 1 would show.
    staff::frmC_DaSal::OpenPicker() = [&](staff::frmC_DaSal*, const QString& typed) {
        given = typed;
        return corvalt::Value(int32_t(corvalt::fixture::kMarcaIonescu));
    };
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F7);
    EXPECT_EQ(given, QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("2"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown);
    EXPECT_EQ(window->rcsCorvalt()->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), 2);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
