// The hospital plug-in in the real salary-data window: the panel shown from the
// employee's month row, its two code lists as editing binds them, the save of the
// row (dates, texts, the hidden double-contract flag, an archived month), the keys
// its text boxes refuse, and the work-place box renamed "Sectia :".
#include <gtest/gtest.h>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IRuleControls.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::plugins::medrune_dasal_test {
namespace {

using corvalt::Value;
using staff::staff_test::DaSalWindowTest;

// Registers the hospital panel and seeds small code lists for May 2024 before each test, so the
// expected codes and counts rest on known rows. Tests usually store the employee's columns with
// row() first and open the window afterwards, because the panel shows what the table holds when
// the employee is loaded.
class MedruneDaSal : public DaSalWindowTest {
protected:
    void SetUp() override {
        DaSalWindowTest::SetUp();
        staff::frmC_DaSal::SetPluginLoader(nullptr);  // the installed plug-ins
        // Deleting first leaves a single registration for this control, whatever the base fixture
        // put there.
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticDaSal'"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticDaSal', 'Medrune.ParticDaSal')"));
        // The month's lists, whose first entries by name are 2 and 6.
        for (const char* t : {"pActivitati", "pSSectii"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Anul=2024 AND Luna=5").arg(QLatin1String(t)));
        // The codes run against the name order: Ambulatoriu (2) sorts before Chirurgie (3) and
        // Spital (1). A list positioned on its first entry therefore gives 2, which cannot be
        // mistaken for the lowest code.
        for (const char* v : {"1, 'Spital'", "2, 'Ambulatoriu'", "3, 'Chirurgie'"})
            exec(QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES (1, 2024, 5, ") +
                 QLatin1String(v) + QLatin1Char(')'));
        for (const char* v : {"5, 'Pediatrie'", "6, 'Cardiologie'"})
            exec(QStringLiteral("INSERT INTO pSSectii (Cod_Unit, Anul, Luna, Cod_SSec, Den_SSec) VALUES (1, 2024, 5, ") +
                 QLatin1String(v) + QLatin1Char(')'));
    }
    void TearDown() override {
        // These globals outlive a test, and the archived-month test changes both, so they are put
        // back before the base class tears down.
        InArh = false;
        GCf_L_s = corvalt::fixture::kMonth;
        DaSalWindowTest::TearDown();
    }

    // The condition names no month, so the assignments reach every row the employee has in that
    // table. Text values must come already quoted for SQL.
    static void row(const QString& assignments, int marca = 1, const QString& table = QStringLiteral("pExtensii")) {
        exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments +
             QStringLiteral(" WHERE Cod_Unit=1 AND Marca=%1").arg(marca));
    }
    // Reads back one column of employee 1 straight from the table, so a check sees what was saved
    // and not what the panel shows. The archive test passes its own table and month.
    static Value ext(const char* column, const QString& table = QStringLiteral("pExtensii"), int month = 5) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%3 AND Marca=1")
                          .arg(QLatin1String(column), table)
                          .arg(month));
    }
    // The cast is done in SQL, so the comparison gets plain text such as 2023-05-17 and does not
    // depend on how a date value is turned into text.
    static QString dateOf(const char* column) {
        return scalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(10)) FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 "
                                     "AND Luna=5 AND Marca=1")
                          .arg(QLatin1String(column)))
            .toText();
    }

    QWidget* panel() const { return window->plugin()->widget(); }
    template <class W>
    W* part(const char* name) const {
        // Controls are found by object name, so renaming one in the panel breaks these tests at
        // run time, not at compile time.
        W* w = panel()->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    fernholt::DBTextBox* box(const char* name) const { return part<fernholt::DBTextBox>(name); }
    fernholt::DBComboBox* combo(const char* name) const { return part<fernholt::DBComboBox>(name); }
    zenthor::TextDate* date(const char* name) const { return part<zenthor::TextDate>(name); }
    int16_t flag(const char* name) const { return part<fernholt::DBCheckBox>(name)->Value(); }
    // A combo with no selection gives the word null, which keeps it apart from a stored code of 0.
    QString code(const char* name) const { return combo(name)->ID().isNull() ? QStringLiteral("null") : combo(name)->ID().toText(); }

    // Messages are cleared before opening, so the last check concerns those raised by opening the
    // window with the panel in it.
    void openPanel() {
        host.clear();
        open();
        ASSERT_NE(window->plugin(), nullptr) << shownBoxes();
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    }
    // Types a date "yyyy/mm/dd" into the day, month and year boxes as the clerk does.
    void typeDate(const char* name, const QString& ymd) {
        // The parts are in year, month, day order and the boxes in day, month, year order, hence
        // the index 2 - i: for 2023/05/17, box 0 gets 17, box 1 gets 05 and box 2 gets 2023.
        const QStringList parts = ymd.split(QLatin1Char('/'));
        zenthor::TextDate* d = date(name);
        for (int i = 0; i < 3; ++i) {
            QLineEdit* b = d->box(i);
            b->setFocus();
            // Lets the focus change be handled before the old text is selected and deleted, so
            // nothing done on entering the box can undo the selection.
            QApplication::processEvents();
            b->selectAll();
            QTest::keyClick(b, Qt::Key_Delete);
            QTest::keyClicks(b, parts.at(2 - i));
            QApplication::processEvents();
        }
    }
    // Opens the list of a combo as the clerk does (Alt+Down) and closes it again.
    void dropDown(const char* name) {
        fernholt::DBComboBox* c = combo(name);
        c->setFocus();
        QApplication::processEvents();
        // The combo may pass its focus to an inner widget, so the key goes to whichever widget
        // really holds it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : c;
        QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        // The focus is looked up again because opening the list may have moved it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c, Qt::Key_Escape);
        QApplication::processEvents();
    }
};

// Loads the employee without editing, once from a row of nulls and once from a filled row, and
// then checks that typing another number empties the panel.
TEST_F(MedruneDaSal, ThePanelShowsTheEmployeesMonthRow) {
    struct Case {
        const char* name;
        const char* row;
        const char* acti;
        const char* ssec;
        const char* texts[4];  // TrProf, Clasa, GradProf, Gradatia
        const char* comisia;
        const char* dates[3];  // TrProfDin, GradProfDin, GradatiaDin
        int16_t deleg, cuReal;
    };
    // Nulls do not all look alike: text boxes stay blank, the two number boxes show 0 and dates
    // show 0000/00/00. The combos are compared by name, so code 3 must appear as Chirurgie.
    const Case cases[] = {
        {"empty columns",
         "CoSF=NULL, Deleg=0, Cod_Acti=NULL, Cod_SSec=NULL, TrProf=NULL, TrProfDin=NULL, Grad=NULL, GradDin=NULL, "
         "CuReal=NULL, Clasa=NULL, Gradatia=NULL, GradatiaDin=NULL",
         "", "", {"", "", "", "0"}, "0", {"0000/00/00", "0000/00/00", "0000/00/00"}, 0, 0},
        {"filled",
         "CoSF=12, Deleg=1, Cod_Acti=3, Cod_SSec=5, TrProf='IA', TrProfDin='2023-05-17', Grad='PRIMAR', "
         "GradDin='2020-01-31', CuReal=1, Clasa='B2', Gradatia='4', GradatiaDin='2019-12-01'",
         "Chirurgie", "Pediatrie", {"IA", "B2", "PRIMAR", "4"}, "12", {"2023/05/17", "2020/01/31", "2019/12/01"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row(QLatin1String(c.row));
        host.clear();
        openPanel();
        load(QStringLiteral("1"));
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        EXPECT_EQ(combo("DBCb_Acti")->Value(), QLatin1String(c.acti));
        EXPECT_EQ(combo("DBcb_SSec")->Value(), QLatin1String(c.ssec));
        const char* texts[] = {"DBtx_TrProf", "DB_tx_Clasa", "DBtx_GradProf", "DBtx_Gradatia"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(box(texts[i])->Text(), QLatin1String(c.texts[i])) << texts[i];
        EXPECT_EQ(box("DBtx_Comisia")->Text(), QLatin1String(c.comisia));
        const char* dates[] = {"TxDt_TrProfDin", "TxDt_GradProfDin", "TxDt_GradatiaDin"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(date(dates[i])->CDateYMD(), QLatin1String(c.dates[i])) << dates[i];
        EXPECT_EQ(flag("DBck_Deleg"), c.deleg);
        EXPECT_EQ(flag("DBck_CuReal"), c.cuReal);
        // isHidden looks at the box's own state, so a hidden parent alone would not satisfy this
        // check.
        EXPECT_TRUE(part<QWidget>("DBck_CuReal")->isHidden());
        // Another number clears the panel.
        type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
        // Employee 2 is typed but not loaded, so these are the panel's empty values; the funding
        // source falls back to 0, not to blank.
        EXPECT_EQ(box("DBtx_TrProf")->Text(), QString());
        EXPECT_EQ(date("TxDt_TrProfDin")->CDateYMD(), QStringLiteral("0000/00/00"));
        EXPECT_EQ(box("DBtx_Comisia")->Text(), QStringLiteral("0"));
        EXPECT_EQ(flag("DBck_Deleg"), 0);
        window->close();
        // The window is destroyed before the next case, which needs a fresh one that reads the
        // newly stored row.
        delete window.data();
        QApplication::processEvents();
    }
}

// Covers a code of 0, codes missing from the lists (9 and 8) and nulls, which all land on the
// first entry by name, and finally codes that are found (3 and 5).
TEST_F(MedruneDaSal, EditingBindsTheWholeListsOnTheStoredCode) {
    struct Case {
        const char* stored;  // Cod_Acti, Cod_SSec
        const char* acti;
        const char* ssec;
    };
    // The lists are sorted by name: Ambulatoriu (2) and Cardiologie (6) come first.
    for (const Case c : {Case{"0, Cod_SSec=0", "2", "6"}, Case{"9, Cod_SSec=8", "2", "6"},
                         Case{"NULL, Cod_SSec=NULL", "2", "6"}, Case{"3, Cod_SSec=5", "3", "5"}}) {
        SCOPED_TRACE(c.stored);
        // Each case string completes this assignment and carries the second one, giving for
        // example Cod_Acti=9, Cod_SSec=8.
        row(QStringLiteral("Cod_Acti=") + QLatin1String(c.stored));
        openPanel();
        edit(1);
        EXPECT_EQ(code("DBCb_Acti"), QLatin1String(c.acti));
        EXPECT_EQ(code("DBcb_SSec"), QLatin1String(c.ssec));
        // Three entries show that the whole month's list is bound, not just the employee's own
        // row.
        EXPECT_EQ(combo("DBCb_Acti")->DBSource()->RecCount(), 3);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// Opening the list binds it again on the code held in the panel's row. A choice that is not saved
// yet is therefore lost (1 goes back to 3), while after a save the row itself holds 1 and
// reopening keeps it.
TEST_F(MedruneDaSal, AReopenedListShowsTheStoredCodeUntilTheSave) {
    row(QStringLiteral("Cod_Acti=3"));
    openPanel();
    edit(1);
    combo("DBCb_Acti")->setID(Value(int32_t(1)));
    ASSERT_EQ(code("DBCb_Acti"), QStringLiteral("1"));
    dropDown("DBCb_Acti");
    EXPECT_EQ(code("DBCb_Acti"), QStringLiteral("3")) << "the code of the row as loaded";
    // The choice is made again because opening the list has just undone it.
    combo("DBCb_Acti")->setID(Value(int32_t(1)));
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(ext("Cod_Acti").toInt32(), 1);
    press(Qt::Key_F6);
    dropDown("DBCb_Acti");
    EXPECT_EQ(code("DBCb_Acti"), QStringLiteral("1")) << "the saved code, copied into the row";
}

// Each case stores a row, changes some boxes while editing, saves with F9 and reads the columns
// back from the table. A case with no boxes to set still saves, which proves that loaded values
// survive being written back untouched.
TEST_F(MedruneDaSal, TheSaveWritesTheRowAsThePanelHoldsIt) {
    struct Case {
        const char* name;
        const char* row;                                   // the stored row before
        std::vector<std::pair<const char*, QString>> set;  // boxes set in editing
        std::vector<std::pair<const char*, QString>> want;  // columns read back
    };
    const QString kNull = QStringLiteral("null");
    // The cases share one employee row that is not reset between them, so their order matters: the
    // 17 May case clears only TrProfDin and finds GradDin as the case before left it. In the
    // apostrophe case the doubled quotes are SQL escapes, so the stored text is A'B; the boxes
    // refuse such a key, yet the save must keep the character.
    const Case cases[] = {
        {"no dates",
         "TrProfDin='2001-01-01', GradDin='2001-01-01', GradatiaDin='2001-01-01'",
         {{"TxDt_TrProfDin", "0000/00/00"}, {"TxDt_GradProfDin", "0000/00/00"}, {"TxDt_GradatiaDin", "0000/00/00"}},
         {{"TrProfDin", kNull}, {"GradDin", kNull}, {"GradatiaDin", kNull}}},
        {"17 May 2023",
         "TrProfDin=NULL",
         {{"TxDt_TrProfDin", "2023/05/17"}},
         {{"TrProfDin", "2023-05-17"}, {"GradDin", kNull}}},
        {"apostrophes as stored",
         "TrProf='A''B', Grad='D''ORO', Clasa='X'",
         {},
         {{"TrProf", "A'B"}, {"Grad", "D'ORO"}, {"Clasa", "X"}}},
        {"texts, numbers and flags",
         "CuReal=1, Deleg=0, CoSF=0",
         {{"DBtx_TrProf", "IA"}, {"DB_tx_Clasa", ""}, {"DBtx_GradProf", "PRIMAR"}, {"DBtx_Gradatia", "4"},
          {"DBtx_Comisia", ""}},
         {{"TrProf", "IA"}, {"Clasa", ""}, {"Grad", "PRIMAR"}, {"Gradatia", "4"}, {"CoSF", "0"}, {"CuReal", "1"},
          {"Deleg", "0"}}},
        {"double contract kept off", "CuReal=0", {}, {{"CuReal", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row(QLatin1String(c.row));
        openPanel();
        edit(1);
        for (const auto& [name, value] : c.set) {
            // Searches directly instead of using part(), because finding no date control is a
            // normal answer here and must not count as a failure.
            if (panel()->findChild<zenthor::TextDate*>(QLatin1String(name)))
                typeDate(name, value);
            else
                type(QLatin1String(name), value);
        }
        press(Qt::Key_F9);
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        for (const auto& [column, value] : c.want) {
            // The three date columns are the ones ending in Din. Null is tested before the cast,
            // so an empty date is compared as the word null.
            const bool isDate = QLatin1String(column).endsWith(QLatin1String("Din"));
            const Value v = ext(column);
            const QString got = v.isNull() ? kNull : isDate ? dateOf(column) : v.toText();
            EXPECT_EQ(got, value) << column;
        }
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// With the unit's realisation box shown in the window, the window's save does not
// overwrite the double-contract flag the panel wrote back.
TEST_F(MedruneDaSal, TheWindowsRealisationBoxLeavesThePanelsFlag) {
    // The setting is global, so its old value is kept and put back after the loop.
    const Value before = GCf_CuRealiz;
    GCf_CuRealiz = Value(int32_t(1));
    // Each tick is the opposite of the stored flag. If the window's box won, a stored 1 would come
    // back as 0 and a stored 0 as 1, so either direction would show it.
    for (const auto& [stored, ticked] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(stored);
        row(QStringLiteral("CuReal=%1").arg(stored));
        openPanel();
        edit(1);
        auto* own = window->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_CuRealiz"));
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(own->isVisibleTo(window)) << "the window's own box is shown";
        own->setValue(int16_t(ticked));
        press(Qt::Key_F9);
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        EXPECT_EQ(ext("CuReal").toInt32(), stored);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
    GCf_CuRealiz = before;
}

// Two blanks are typed and exactly one must reach the row. The check reads the panel's recordset,
// where the blank is visible; the save test above expects an emptied class to read back from the
// table as empty text.
TEST_F(MedruneDaSal, AnEmptyClassGoesIntoTheRowAsOneBlank) {
    row(QStringLiteral("Clasa='B2'"));
    openPanel();
    edit(1);
    type(QStringLiteral("DB_tx_Clasa"), QStringLiteral("  "));
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(window->plugin()->rcsAx()->Fields()->Item(QStringLiteral("Clasa"))->Value().toText(), QStringLiteral(" "));
}

// A bad date must stop the whole save, the window's own columns included. The test therefore
// changes a panel text and the salary as well, and then checks that neither was written.
TEST_F(MedruneDaSal, ADateThatDoesNotExistStopsTheSaveNamingTheField) {
    struct Case {
        const char* box;
        const char* field;
    };
    for (const Case c : {Case{"TxDt_TrProfDin", "Treapta profesion. din"}, Case{"TxDt_GradatiaDin", "Gradatia din"}}) {
        SCOPED_TRACE(c.box);
        row(QStringLiteral("TrProf='IA', TrProfDin=NULL, GradatiaDin=NULL"));
        openPanel();
        edit(1);
        // The stored salary is remembered before 4321 is typed, so a partial save by the window
        // would show as a difference.
        const double salar = stored(1, QStringLiteral("Salar")).toDouble();
        type(QStringLiteral("DBtx_TrProf"), QStringLiteral("IB"));
        type(QStringLiteral("DBtx_Salar"), QStringLiteral("4321"));
        // April has 30 days, so each part is plausible alone and only the full date is wrong.
        typeDate(c.box, QStringLiteral("2023/04/31"));
        host.boxes.clear();
        press(Qt::Key_F9);
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
        // This has to stop the test, since back() on an empty list is undefined.
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_TRUE(host.boxes.back().text.contains(QLatin1String(c.field))) << shownBoxes();
        EXPECT_EQ(ext("TrProf").toText(), QStringLiteral("IA")) << "nothing written";
        EXPECT_TRUE(ext("TrProfDin").isNull());
        EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), salar);
        // Counts over the whole table, so a write to another employee's or another month's row
        // would be caught too.
        EXPECT_EQ(count(QStringLiteral("pExtensii WHERE TrProf='IB'")), 0);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// Refused keys drop out one by one while the rest of the typing goes on. The kept texts also show
// that the professional step and class turn to capitals (b becomes B) and the degree does not, and
// that the number boxes drop the point, so -1.5 leaves 15.
TEST_F(MedruneDaSal, TheTextBoxesRefuseQuotesAndTheNumbersSigns) {
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    };
    openPanel();
    edit(1);
    for (const Case c : {Case{"DBtx_TrProf", "a'\"b", "AB"}, Case{"DB_tx_Clasa", "\"c'", "C"},
                         Case{"DBtx_GradProf", "d'e\"f", "def"}, Case{"DBtx_Comisia", "-1.5", "15"},
                         Case{"DBtx_Gradatia", "-.7", "7"}}) {
        SCOPED_TRACE(c.box);
        // The keys go to the inner line edit, the widget that receives the clerk's typing.
        auto* e = qobject_cast<QLineEdit*>(box(c.box)->getTextBox());
        ASSERT_NE(e, nullptr);
        // Emptying the box from code makes the text checked below come from the typed keys alone.
        box(c.box)->setText(QString());
        e->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(e, QLatin1String(c.typed));
        EXPECT_EQ(box(c.box)->Text(), QLatin1String(c.kept));
    }
}

// An empty box becomes 0 and leading zeros go (007 gives 7), while the trailing zero of 120 must
// stay.
TEST_F(MedruneDaSal, LeavingTheFundingSourceKeepsTheNumberItStartsWith) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    openPanel();
    edit(1);
    for (const Case c : {Case{"", "0"}, Case{"007", "7"}, Case{"120", "120"}}) {
        SCOPED_TRACE(c.typed);
        enter(QStringLiteral("DBtx_Comisia"), QLatin1String(c.typed));
        EXPECT_EQ(box("DBtx_Comisia")->Text(), QLatin1String(c.kept));
    }
}

// Employee 1 has a row in both tables, month 4 in the archive and month 5 in the current one, each
// with its own text. Reading AR shows that the panel loads from the archive, and the unchanged LU
// shows that the save did not touch the current table.
TEST_F(MedruneDaSal, AnArchivedMonthsRowIsTheOneUpdated) {
    // The archive flag and month are set before the window opens, so both the load and the save
    // work with them.
    InArh = true;
    GCf_L_s = corvalt::fixture::kArchivedMonth;
    row(QStringLiteral("TrProf='AR'"), 1, QStringLiteral("pArhExtensii"));
    row(QStringLiteral("TrProf='LU'"));
    openPanel();
    load(QStringLiteral("1"));
    ASSERT_EQ(box("DBtx_TrProf")->Text(), QStringLiteral("AR"));
    box("DBtx_TrProf")->setText(QStringLiteral("NOU"));
    // Called directly, without F9, so the check covers the panel's own write and not the window's
    // save around it.
    window->plugin()->ValDaSal();
    EXPECT_EQ(ext("TrProf", QStringLiteral("pArhExtensii"), 4).toText(), QStringLiteral("NOU"));
    EXPECT_EQ(ext("TrProf").toText(), QStringLiteral("LU"));
}

TEST_F(MedruneDaSal, TheWorkPlaceBoxIsCaptionedSectiaEveryTimeThePanelShows) {
    openPanel();
    load(QStringLiteral("1"));
    auto& host = static_cast<corvalt::plugins::IDaSalHost&>(*window);
    const QString place = host.DBcb_LocM().Text();
    ASSERT_FALSE(place.isEmpty());
    // The first pass checks the caption set when the panel first appeared. The caption is then
    // changed and the panel hidden and shown, so the second pass proves that showing it again
    // restores the caption.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(host.DBcb_LocM().Caption(), QStringLiteral("Sectia :"));
        // The caption property and the label on screen are checked separately, since both must
        // carry the new text.
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_DBcb_LocM"))->text(), QStringLiteral("Sectia :"));
        // Changing the caption must leave the selected work place as it was.
        EXPECT_EQ(host.DBcb_LocM().Text(), place);
        host.DBcb_LocM().setCaption(QStringLiteral("Loc de munca :"));
        panel()->hide();
        panel()->show();
        QApplication::processEvents();
    }
    // Left and width go in twips.
    host.DBcb_LocM().setWidth(1500);
    // At 15 twips per pixel, 1500 and 300 are exactly 100 and 20 pixels, so they survive the
    // conversion both ways without rounding.
    host.DBcb_LocM().setLeft(300);
    EXPECT_EQ(host.DBcb_LocM().Width(), 1500);
    EXPECT_EQ(host.DBcb_LocM().Left(), 300);
}

}  // namespace
}  // namespace corvalt::plugins::medrune_dasal_test
