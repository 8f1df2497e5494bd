// Selections, the selection window, the lookup window, the occupation tree and the
// window of other utilities, driven offscreen with real keys and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "ShellTestSupport.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "shell/DBPersistEx.h"
#include "platform/host/Subclasser.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/cxSelectList.h"
#include "shell/frmC_AlteUtil.h"
#include "shell/frmLookUp.h"
#include "shell/frmNCOR.h"
#include "shell/fxSelect.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {

// The id of the resParam row that SetUp writes. TearDown removes the item loaded under the same
// id, so tests sharing it do not see each other's definitions.
const QString kResId = QStringLiteral("Test.Rez.SelNume");

// A selection over a small table of names: Cod is the key, Nume the value.
QString namesDefinition(const QString& where = QString()) {
    // The condition is put straight after the table name, so a caller's text must begin with a
    // space, as in " WHERE Cod = ...". Other tests depend on the exact wording here: one cuts out
    // "<MapTo>2</MapTo>" and another compares the SQL statement as a whole.
    return QStringLiteral("<DBRecordset>\r\n<SQLStatement>SELECT Cod, Nume FROM tNume") + where +
           QStringLiteral(
               " ORDER BY Cod</SQLStatement>\r\n<Properties>\r\n\t<Property>\r\n"
               "\t\t<Name>FrmCaption</Name>\r\n\t\t<Value>Nume</Value>\r\n\t</Property>\r\n"
               "</Properties>\r\n<Fields>\r\n"
               "\t<Field Name='Cod'>\r\n\t\t<DataType>3</DataType>\r\n\t\t<MapTo>1</MapTo>\r\n\t</Field>\r\n"
               "\t<Field "
               "Name='Nume'>\r\n\t\t<Caption>Numele</Caption>\r\n\t\t<MapTo>2</MapTo>\r\n\t</Field>\r\n"
               "</Fields>\r\n</DBRecordset>");
}

// Runs `open` (which shows a modal window) and drives the window from inside its own
// loop once it is the active modal window; a window the driver leaves open is closed
// so that the test never hangs.
using corvalt::widgets::testing::driveModal;

// A key typed while `target` has the focus; it goes where the focus went (the data
// grid hands it to its inner grid).
void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    target->setFocus();
    // Key events sent to a widget do not follow its focus proxy by themselves, so the proxy is
    // picked here. One level is followed, which is enough for the grid.
    QTest::keyClick(target->focusProxy() ? target->focusProxy() : target, key, mods);
}

// Gives the first line edit found inside the box, or null when there is none, so callers assert
// the result before typing into it.
QLineEdit* editorOf(fernholt::DBTextBox* box) {
    return box->findChildren<QLineEdit*>().value(0);
}

// The text of a data cell of the grid (row and column counted from the first data cell).
QString gridText(const lattora::DBGrid* grid, int row, int column) {
    // TextMatrix counts from the grid's very first cell, headings included. With one fixed row,
    // data row 0 is its row 1, and the column is shifted in the same way by firstDataCol().
    return grid->hFlex()->TextMatrix(grid->hFlex()->FixedRows() + row, grid->firstDataCol() + column);
}

// The rows of records the grid shows (an empty grid keeps one blank row).
int shownRows(const lattora::DBGrid* grid) {
    const auto& rs = grid->DBDataSource();
    // A grid without a recordset counts as empty too. RowsCount() alone could not tell the blank
    // row from a real one: it may be 1 for no records as well as for one, so the blank row is
    // checked and 0 returned.
    if (!rs || rs->IsEmpty()) {
        EXPECT_LE(grid->RowsCount(), 1);
        EXPECT_EQ(gridText(grid, 0, 0), QString());
        return 0;
    }
    return grid->RowsCount();
}

// Makes a data row the grid's current row, as the arrow keys would.
void goToRow(lattora::DBGrid* grid, int row) {
    grid->hFlex()->setRow(grid->hFlex()->FixedRows() + row);
}

// The centre of a data cell, which must be in view.
QPoint gridCellCenter(const lattora::DBGrid* grid, int row, int column) {
    // The rectangle is in the viewport's coordinates, so the mouse events made from this point
    // have to be sent to the viewport, not to the grid.
    const QRect r = grid->hFlex()->cellRect(grid->hFlex()->FixedRows() + row, grid->firstDataCol() + column);
    // These are EXPECTs because an ASSERT cannot be used in a function that returns a value. After
    // a failure the point is still returned and the click may miss its row.
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(grid->hFlex()->viewport()->rect().contains(r.center()))
        << r.x() << "," << r.y() << " " << grid->hFlex()->viewport()->width() << "x"
        << grid->hFlex()->viewport()->height();
    return r.center();
}

// Gives each test the tNume table, one stored selection over it, fixed host values and a scripted
// answer to the save question. Tests load the item through SelectList() and drive its window with
// show().
class SelectTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        exec(QStringLiteral("CREATE TABLE tNume (Cod INTEGER, Nume VARCHAR(50))"));
        // The names are near misses of each other: the apostrophe separates O'Hara (2) from Ohara
        // (4), and the third letter separates O'Hara from O'Brien (3). The codes run from 1 in
        // order, so under ORDER BY Cod data row n holds Cod n + 1.
        exec(QStringLiteral(
            "INSERT INTO tNume VALUES (1, 'Popa'), (2, 'O''Hara'), (3, 'O''Brien'), (4, 'Ohara')"));
        addRow(kResId, namesDefinition());
        // Stands in for the host's variables, all as 16-bit integers. Any other name gives an
        // empty Value, which is how the tests get an unknown placeholder.
        setSelectHostValueSource([](const QString& name) {
            if (name == QLatin1String("Anul")) return Value(int16_t(2024));
            if (name == QLatin1String("Luna")) return Value(int16_t(3));
            if (name == QLatin1String("Cod_Unit")) return Value(int16_t(1));
            return Value();
        });
        // With the answer 6 the layout is stored, which the configuration test needs. It is set
        // again before each test, so the 7 that another test installs does not carry over.
        fxSelect::ConfirmSave() = [](const QString&, int) { return 6; };
    }
    void TearDown() override {
        // SelectList keeps loaded items, so both ids are dropped here; otherwise a later test
        // could be handed an item built from this test's row.
        for (const QString& id : {kResId, QStringLiteral("Test.Other")}) SelectList().Remove(id);
        setSelectHostValueSource(nullptr);
        FixtureTest::TearDown();
    }
    static void addRow(const QString& id, const QString& cdata, const QString& start = QStringLiteral("NULL"),
                       const QString& end = QStringLiteral("NULL")) {
        // start and end go into the statement as SQL, so a date must bring its own quotes
        // ('2024-03-02') while NULL has none. In cdata the apostrophes are doubled, since the
        // definition holds attributes such as Name='Cod'. The replacement works on a copy because
        // replace() changes its string in place.
        exec(QStringLiteral("INSERT INTO resParam (ResID, StartDate, EndDate, CData) VALUES ('") + id +
             QStringLiteral("', ") + start + QStringLiteral(", ") + end + QStringLiteral(", '") +
             QString(cdata).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("')"));
    }
    // Shows the selection and runs `drive` on its window; returns ShowSelect's answer.
    static bool show(const std::shared_ptr<cxSelectItem>& item, const std::function<void(fxSelect*)>& drive,
                     const QString& filter = QString()) {
        bool result = false;
        driveModal([&] { result = item->ShowSelect(filter); },
                   [&](QWidget* w) {
                       auto* f = qobject_cast<fxSelect*>(w);
                       // A failed ASSERT leaves just this lambda. The drive step is then skipped,
                       // driveModal closes the window and show() still returns.
                       ASSERT_TRUE(f);
                       drive(f);
                   });
        return result;
    }
};

// SetUp does not add these two ids: they must come with the new database itself, and their
// statements must run and give at least one row.
TEST_F(SelectTest, EmployeeSelectionsExistOnANewDatabase) {
    for (const char* id : {"Corvalt.Rez.SelPerson", "Corvalt.Rez.SelPers"}) {
        SCOPED_TRACE(id);
        auto item = SelectList().Item(QString::fromLatin1(id));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->IDFldName(), QStringLiteral("Marca"));
        // The unit is put in when the selection is first shown.
        EXPECT_TRUE(item->m_strRes.contains(QStringLiteral("{Cod_Unit}")));
        // The name has no leading underscore, so it is replaced only when the second argument is
        // true. No brace left over means that no placeholder stayed unresolved.
        EXPECT_FALSE(item->ExpandVars(item->m_strRes, true).contains(QLatin1Char('{')));
        auto rs = DBPersistEx::DBRstCreate(item->ExpandVars(item->m_strRes, true), DBConn);
        EXPECT_FALSE(rs->Eof());
        SelectList().Remove(QString::fromLatin1(id));
    }
}

TEST_F(SelectTest, LoadingFailuresGiveNullAndOneErrorLine) {
    // An empty cdata means that no row is inserted. start and end are SQL texts for addRow, and
    // logged is the message expected, which may leave out its variable end.
    struct Case {
        const char* name;
        QString cdata, start, end;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no row", QString(), {}, {}, "[1001]Invalid ResID ->'Test.Other'"},
        // Valid only in 2024-03-02..: the first of March is outside, compared as dates.
        {"outside the period", namesDefinition(), QStringLiteral("'2024-03-02'"), QStringLiteral("NULL"),
         "[1001]Invalid ResID"},
        {"no key field",
         QStringLiteral("<DBRecordset><SQLStatement>SELECT 1</SQLStatement><Fields><Field Name='A'>"
                        "<Caption>x</Caption></Field></Fields></DBRecordset>"),
         QStringLiteral("NULL"), QStringLiteral("NULL"), "[1001]ID field not defined"},
        {"unclosed placeholder", namesDefinition(QStringLiteral(" WHERE Cod = {_Cod_Unit")),
         QStringLiteral("NULL"), QStringLiteral("NULL"), "[1001]ERR. varName {_Cod_Unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use one id, so the row of the case before is deleted first and the log
        // cleared. Otherwise the count below would include earlier errors.
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID = 'Test.Other'"));
        if (!c.cdata.isEmpty()) addRow(QStringLiteral("Test.Other"), c.cdata, c.start, c.end);
        host.clear();
        EXPECT_FALSE(SelectList().Item(QStringLiteral("Test.Other")));
        int errors = 0;
        // Counts the error lines that open with a bracketed number, so a failure reported twice,
        // at two levels of the loading, would show as 2.
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogError && l.message.startsWith(QLatin1Char('['))) ++errors;
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(host.logged(HostServices::LogError, QString::fromLatin1(c.logged)));
    }
    // A row whose period covers the month is found.
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID = 'Test.Other'"));
    // The period starts on the very day that the case starting on 2024-03-02 left out, so the
    // first day of a period belongs to it.
    addRow(QStringLiteral("Test.Other"), namesDefinition(), QStringLiteral("'2024-03-01'"),
           QStringLiteral("'2024-03-31'"));
    // The same id has just failed in each case above, so this also shows that a failed load is not
    // remembered as the answer for the id.
    EXPECT_TRUE(SelectList().Item(QStringLiteral("test.other")));  // ids compare without case
}

// A name with a leading underscore is expanded in both modes, a plain one only when all is true. A
// LNK_ name and one the host has no value for stay in the text with their braces.
TEST_F(SelectTest, PlaceholdersExpandedByTheirPrefix) {
    cxSelectItem item;
    // The item is built straight from the text, without SelectList or a stored row, so expansion
    // is tested apart from loading.
    item.Create(namesDefinition(), kResId, Value(1));
    struct Case {
        const char* text;
        bool all;
        const char* expanded;
    };
    const Case cases[] = {
        {"a {_Cod_Unit} b", false, "a 1 b"},   {"a {Anul}-{Luna}", false, "a {Anul}-{Luna}"},
        {"a {Anul}-{Luna}", true, "a 2024-3"}, {"x {LNK_Tab} y", true, "x {LNK_Tab} y"},
        {"{_Nope}", false, "{_Nope}"},         {"no braces", true, "no braces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(item.ExpandVars(QString::fromUtf8(c.text), c.all), QString::fromUtf8(c.expanded)) << c.text;
    // The log is not cleared between cases, so these two lines may come from any of them; the
    // second names the variable that has no value.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("NEIMPLEMENTAT")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Err. retreive value HostVar[_Nope]")));
}

TEST_F(SelectTest, FilterDoublesApostrophesAndF9Selects) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    // The condition ends inside an open SQL literal, which the typed text has to continue and
    // close. An apostrophe typed by the user must therefore be doubled or it would end the literal
    // early.
    EXPECT_EQ(item->ValueCond(), QStringLiteral("Nume LIKE '"));
    const bool chosen = show(item, [](fxSelect* w) {
        EXPECT_EQ(shownRows(w->dGrid), 4);
        EXPECT_EQ(w->txtFiltru->Caption(), QStringLiteral("Numele"));
        QLineEdit* e = editorOf(w->txtFiltru);
        ASSERT_TRUE(e);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("O'H"));
        press(e, Qt::Key_F2);
        // O'H keeps O'Hara alone: O'Brien differs in the third letter and Ohara has no apostrophe.
        // If this fails, the lambda ends before F9 and nothing is chosen.
        ASSERT_EQ(shownRows(w->dGrid), 1);
        EXPECT_EQ(gridText(w->dGrid, 0, 1), QStringLiteral("O'Hara"));
        press(w->dGrid, Qt::Key_F9);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(item->ID().toInt32(), 2);
    EXPECT_EQ(item->Value(), QStringLiteral("O'Hara"));
}

// A clerk types without diacritics: "Stef" finds the names written with ș in either
// form (comma below, cedilla), in any case, and nothing else.
TEST_F(SelectTest, FilterTypedWithoutDiacriticsFindsTheNamesWrittenWithThem) {
    // 21 and 22 carry the two forms of the letter. 23 shares only "St" with the typed text, and 25
    // has the name as its second word, so a search anywhere in the text would wrongly find it.
    exec(QString::fromUtf8("INSERT INTO tNume VALUES (21, 'Ștefănescu Ion'), (22, 'ŞTEFAN ANA'),"
                           " (23, 'Stanciu Ilie'), (24, 'Țâru Maria'), (25, 'Popescu Ștefan')"));
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    const bool chosen = show(item, [](fxSelect* w) {
        QLineEdit* e = editorOf(w->txtFiltru);
        ASSERT_TRUE(e);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("Stef"));
        press(e, Qt::Key_F2);
        QStringList shown;
        for (int r = 0; r < shownRows(w->dGrid); ++r) shown << gridText(w->dGrid, r, 1);
        // The grid's order is by Cod, 21 before 22. Sorting goes by character code instead, where
        // the cedilla form (U+015E) comes before the comma form (U+0218), and the expected list is
        // written in that order.
        shown.sort();
        EXPECT_EQ(shown, (QStringList{QString::fromUtf8("ŞTEFAN ANA"), QString::fromUtf8("Ștefănescu Ion")}));
        // Replaces the first filter instead of adding to it, and F2 now comes from the grid: the
        // key works wherever the focus is. "tar" has to match both the ț and the â of "Țâru".
        w->txtFiltru->setText(QStringLiteral("tar"));
        press(w->dGrid, Qt::Key_F2);
        ASSERT_EQ(shownRows(w->dGrid), 1);
        EXPECT_EQ(gridText(w->dGrid, 0, 1), QString::fromUtf8("Țâru Maria"));
        press(w->dGrid, Qt::Key_F9);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(item->ID().toInt32(), 24);
}

TEST_F(SelectTest, FilterMatchesWildcardsAndBracketsLiterally) {
    // The names come in pairs or groups where one would also match if a typed character were read
    // as a pattern or dropped: "50%" against "500 lei", "a!" against "ab".
    exec(
        QStringLiteral("INSERT INTO tNume VALUES (11, '50% spor'), (12, '500 lei'), (13, '5_0'), "
                       "(14, 'X] ]Y'), (15, 'X]]Y'), (16, 'a!b'), (17, 'ab'), (18, 'Q]]>R'), (19, 'Q]]R')"));
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    struct Case {
        const char* typed;
        std::vector<const char*> names;
    };
    // A lone "%" expects no names, since none begins with a percent sign; read as a wildcard it
    // would bring the whole table.
    const Case cases[] = {
        {"50%", {"50% spor"}},  // not "500 lei"
        {"5_", {"5_0"}},        // not "50% spor", "500 lei"
        {"X] ]", {"X] ]Y"}},    // not "X]]Y"
        {"Q]]>", {"Q]]>R"}},   {"a!", {"a!b"}}, {"%", {}},
    };
    show(item, [&](fxSelect* w) {
        for (const Case& c : cases) {
            // All cases run in one window, so each F2 must filter the full table again. If it
            // narrowed the rows already shown, the second case would find nothing.
            w->txtFiltru->setText(QString::fromUtf8(c.typed));
            press(w->dGrid, Qt::Key_F2);
            QStringList shown;
            for (int r = 0; r < shownRows(w->dGrid); ++r) shown << gridText(w->dGrid, r, 1);
            QStringList expected;
            for (const char* n : c.names) expected << QString::fromUtf8(n);
            EXPECT_EQ(shown, expected) << c.typed;
        }
    });
}

TEST_F(SelectTest, EnterAndDoubleClickChooseTheCurrentRow) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    EXPECT_TRUE(show(item, [](fxSelect* w) {
        // Rows count from 0 and are ordered by Cod, so row 2 is Cod 3; row 3, clicked in the
        // second opening, is Cod 4.
        goToRow(w->dGrid, 2);
        press(w->dGrid, Qt::Key_Return);
    }));
    EXPECT_EQ(item->ID().toInt32(), 3);
    // The same item is shown again, so this choice has to replace the ID 3 left by the first one.
    EXPECT_TRUE(show(item, [](fxSelect* w) {
        const QPoint p = gridCellCenter(w->dGrid, 3, 0);
        QTest::mouseClick(w->dGrid->hFlex()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(w->dGrid->hFlex()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }));
    EXPECT_EQ(item->ID().toInt32(), 4);
}

TEST_F(SelectTest, TypingInTheGridFindsTheRowThatEnterChooses) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    struct Case {
        int column;  // 0 Cod, 1 Nume
        const char* typed;
        int chosen;
    };
    const Case cases[] = {
        {0, "3", 3},   // the key column, numeric
        {1, "oh", 4},  // case-insensitive prefix: Ohara, not O'Hara
        {1, "o'b", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(show(item, [&](fxSelect* w) {
            auto* fx = w->dGrid->hFlex();
            // The search looks in the grid's current column, so the column is set before typing:
            // "3" is then looked for in Cod and "oh" in Nume.
            fx->setCol(w->dGrid->firstDataCol() + c.column);
            fx->setFocus();
            for (QChar ch : QString::fromLatin1(c.typed)) QTest::keyClick(fx, ch.toLatin1());
            EXPECT_TRUE(w->dGrid->searchBox()->isVisible());
            // ActiveRow counts data rows from 0. For "oh" the match is Ohara, Cod 4, so row 3 is
            // expected.
            EXPECT_EQ(w->dGrid->ActiveRow(), c.chosen - 1);
            // Enter is pressed while the search box is still showing, and it must choose the row
            // found, not merely end the search.
            QTest::keyClick(fx, Qt::Key_Return);
        }));
        EXPECT_EQ(item->ID().toInt32(), c.chosen);
    }
}

TEST_F(SelectTest, CaptionShowsResourceIdToTheAdministratorOnly) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    struct Case {
        const char* account;
        QString caption;
    };
    // The account is compared with its case, so "SysAdmin" gets the plain caption. One item serves
    // all three openings, so the caption has to be made at each opening and not kept from the
    // first.
    const Case cases[] = {
        {"operator", QStringLiteral("Nume")},
        {"sysadmin", QStringLiteral("Nume[") + kResId + QLatin1Char(']')},
        {"SysAdmin", QStringLiteral("Nume")},
    };
    for (const Case& c : cases) {
        CurrentUser.Account = QString::fromLatin1(c.account);
        QString title;
        show(item, [&](fxSelect* w) { title = w->windowTitle(); });
        EXPECT_EQ(title, c.caption) << c.account;
    }
}

TEST_F(SelectTest, EmptyResultChoosesNothingAndF10Cancels) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    const bool chosen = show(
        item,
        [](fxSelect* w) {
            EXPECT_EQ(shownRows(w->dGrid), 0);
            // With no rows the save action is disabled, and neither F9 nor Enter may close the
            // window with a choice. F10 is then what closes it, and ShowSelect answers false.
            EXPECT_FALSE(w->Actions()->Item(QStringLiteral("actSave"))->Enabled());
            press(w->dGrid, Qt::Key_F9);
            press(w->dGrid, Qt::Key_Return);
            EXPECT_TRUE(w->isVisible());
            press(w->dGrid, Qt::Key_F10);
            EXPECT_FALSE(w->isVisible());
        },
        QStringLiteral("Zzz"));
    EXPECT_FALSE(chosen);
}

TEST_F(SelectTest, NumericValueFieldFiltersByNumberOnly) {
    // Without a Value-mapped field the key filters, as a number.
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID = 'Test.Other'"));
    // Taking the mapping away from Nume leaves the definition with a key field alone.
    addRow(QStringLiteral("Test.Other"),
           QString(namesDefinition()).replace(QStringLiteral("<MapTo>2</MapTo>"), QString()));
    auto item = SelectList().Item(QStringLiteral("Test.Other"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ValueCond(), QStringLiteral("Cod = "));
    show(item, [](fxSelect* w) {
        w->txtFiltru->setText(QStringLiteral("3"));
        press(w->dGrid, Qt::Key_F2);
        EXPECT_EQ(shownRows(w->dGrid), 1);
        // The condition "Cod = " has no quotes around what follows, so the typed text must be a
        // number as a whole. Put in as typed, this one would match all four rows; it has to give
        // none.
        w->txtFiltru->setText(QStringLiteral("1 OR 1=1"));
        press(w->dGrid, Qt::Key_F2);
        EXPECT_EQ(shownRows(w->dGrid), 0);
    });
}

TEST_F(SelectTest, ConfigStoresSizeAndWidthsForTheNextOpening) {
    auto item = SelectList().Item(kResId);
    ASSERT_TRUE(item);
    show(item, [](fxSelect* w) {
        w->resize(500, 400);
        // The window is sized in pixels, but column widths and the stored sizes are in twips. At
        // 15 twips a pixel, 150 pixels are 2250 and a window 500 wide is stored as 7500.
        w->dGrid->Columns()->Item(1)->setWidth(int32_t(150 * API::TwipsPerPixelX()));
        press(w->dGrid, Qt::Key_F3, Qt::ControlModifier);
    });
    // Without this, Item() would return the object already in memory and the sizes would never be
    // read back from resParam.
    SelectList().Remove(kResId);
    auto again = SelectList().Item(kResId);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->frmWidth, 500 * API::TwipsPerPixelX(), 1);
    EXPECT_NEAR(again->frmHeight, 400 * API::TwipsPerPixelY(), 1);
    show(again, [](fxSelect* w) {
        EXPECT_EQ(w->width(), 500);
        // The width may be off by one pixel's worth of twips, because it passes through whole
        // pixels on the screen.
        EXPECT_NEAR(w->dGrid->Columns()->Item(1)->Width(), 150 * API::TwipsPerPixelX(),
                    API::TwipsPerPixelX());
        press(w->dGrid, Qt::Key_F10);
    });
    // The stored text is a full definition that still reads.
    const QString stored =
        scalar(QStringLiteral("SELECT CData FROM resParam WHERE ResID = '") + kResId + QLatin1Char('\''))
            .toText();
    EXPECT_TRUE(stored.contains(QStringLiteral("<Name>DisplayWidth</Name>")));
    EXPECT_EQ(DBPersistEx::GetSQLStatement(stored),
              QStringLiteral("SELECT Cod, Nume FROM tNume ORDER BY Cod"));
}

TEST_F(SelectTest, ConfigDeclinedStoresNothing) {
    // Takes the place of the answer 6 from SetUp. The flags are checked inside the function, so
    // that check runs only if the question is really asked.
    fxSelect::ConfirmSave() = [](const QString&, int flags) {
        EXPECT_EQ(flags, 292);
        return 7;
    };
    auto item = SelectList().Item(kResId);
    const QString before =
        scalar(QStringLiteral("SELECT CData FROM resParam WHERE ResID = '") + kResId + QLatin1Char('\''))
            .toText();
    show(item, [](fxSelect* w) { press(w->dGrid, Qt::Key_F3, Qt::ControlModifier); });
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT CData FROM resParam WHERE ResID = '") + kResId + QLatin1Char('\''))
            .toText(),
        before);
}

// ---- the lookup window ----

const QString kLookUp07 =
    QStringLiteral("x07\\\\;SELECT Cod, Nume FROM tNume ORDER BY Cod\\\\;Cod\\\\;Nume\\\\;");

// A definition is a tag, a statement, the ID field and the value field, parted by two backslashes
// and a semicolon. The third argument of Init must not reach the title, which is checked before
// the drive step runs.
void openLookUp(const QString& definition, const std::function<void(frmLookUp*)>& drive) {
    auto* w = new frmLookUp();
    w->Init(definition, QString(), QStringLiteral("ignored"));
    driveModal([w] { w->ShowModal(nullptr); },
               [&](QWidget* m) {
                   auto* l = qobject_cast<frmLookUp*>(m);
                   ASSERT_TRUE(l);
                   EXPECT_EQ(l->windowTitle(), QStringLiteral("Selectie"));
                   drive(l);
               });
}

// The window answers through the globals LookUpSelected, LookUpID and LookUpValue. The order
// matters: the cancelled opening follows a successful one, so the flag has to be cleared and not
// just left unset.
TEST_F(SelectTest, LookUpReturnsChoiceAndCancelClearsIt) {
    openLookUp(kLookUp07, [](frmLookUp* w) {
        goToRow(w->dGrid, 1);
        press(w->dGrid, Qt::Key_F9);
    });
    EXPECT_TRUE(LookUpSelected);
    EXPECT_EQ(LookUpID.toInt32(), 2);
    EXPECT_EQ(LookUpValue.toText(), QStringLiteral("O'Hara"));
    openLookUp(kLookUp07, [](frmLookUp* w) { press(w->dGrid, Qt::Key_Escape); });
    EXPECT_FALSE(LookUpSelected);
    // Without mapped fields both values come from the first column; Enter chooses.
    openLookUp(QStringLiteral("x07\\\\;SELECT Nume, Cod FROM tNume ORDER BY Cod"), [](frmLookUp* w) {
        goToRow(w->dGrid, 2);
        press(w->dGrid, Qt::Key_Return);
    });
    EXPECT_TRUE(LookUpSelected);
    // Nume is the first column of this statement, so the ID too is a text, the name in data row 2
    // (Cod 3).
    EXPECT_EQ(LookUpID.toText(), QStringLiteral("O'Brien"));
    EXPECT_EQ(LookUpValue.toText(), QStringLiteral("O'Brien"));
}

TEST_F(SelectTest, LookUpWithBadDefinitionIsEmpty) {
    // The window still opens with a statement that cannot run. Its save action is off and both
    // choosing keys leave it open, so driveModal closes it at the end.
    openLookUp(QStringLiteral("x07\\\\;SELECT nope FROM nowhere"), [](frmLookUp* w) {
        EXPECT_FALSE(w->Actions()->Item(QStringLiteral("actSave"))->Enabled());
        press(w->dGrid, Qt::Key_Return);
        press(w->dGrid, Qt::Key_F9);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_FALSE(LookUpSelected);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frmLookUp::FormLoad::Err.Description[")));
}

// ---- the occupation tree ----

class NcorTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        // The tree is R, then R901, with the leaves R910 and R911 below; a node's key is "R" and
        // its CorID. 920 names a parent, 999, that does not exist.
        exec(
            QStringLiteral("INSERT INTO pITMCOR (CorID, ParentCorID, CorCod, CorDenumire) VALUES "
                           "(901, 0, '2', 'Specialisti'), (910, 901, '251201', 'Analist :: programator'), "
                           "(911, 901, '251202', 'Programator'), (920, 999, '9', 'Orfan')"));
        // These globals carry the choice from one opening to the next, so they are emptied before
        // each test; a SelCorID of 0 stands for no choice.
        SelCorCod = Value();
        SelCorDenumire = Value();
        SelCorID = 0;
    }
    static bool open(const std::function<void(frmNCOR*)>& drive) {
        auto* w = new frmNCOR();
        QPointer<frmNCOR> guard(w);
        bool was = false;
        // WasSelect is read as the window closes, because the window deletes itself and may be
        // gone once driveModal returns. If closed is never emitted, the answer stays false.
        QObject::connect(w, &wfForm::closed, [&] { was = guard && guard->WasSelect; });
        driveModal([w] { w->ShowModal(nullptr); },
                   [&](QWidget* m) {
                       auto* t = qobject_cast<frmNCOR*>(m);
                       ASSERT_TRUE(t);
                       drive(t);
                   });
        // The closed window deletes itself: here, while the test's session stands,
        // not in whatever event loop a later test runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "the closed window is still there";
        return was;
    }
    static void click(frmNCOR* w, const QString& key) {
        QTreeWidgetItem* node = w->Node(key);
        ASSERT_TRUE(node);
        // An item under a collapsed parent has no rectangle on the screen, so its ancestors are
        // opened and it is scrolled into view before the click point is worked out.
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
        w->trvCOR->scrollToItem(node);
        QTest::mouseClick(w->trvCOR->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->trvCOR->visualItemRect(node).center());
    }
};

TEST_F(NcorTest, LeafClickReturnsCodeAndNameGroupsKeepWindowOpen) {
    const bool chosen = open([](frmNCOR* w) {
        EXPECT_FALSE(w->Node(QStringLiteral("R920")));  // no parent: skipped
        // The root and a group are clicked first and must leave the window open; the leaf after
        // them closes it with a choice.
        click(w, QStringLiteral("R"));
        click(w, QStringLiteral("R901"));
        EXPECT_TRUE(w->isVisible());
        click(w, QStringLiteral("R910"));
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(SelCorCod.toText(), QStringLiteral("251201"));
    EXPECT_EQ(SelCorDenumire.toText(), QStringLiteral("Analist :: programator"));
    EXPECT_EQ(SelCorID, 910);
    // The next opening selects it; F9 returns it unchanged, Esc returns no choice.
    EXPECT_TRUE(open([](frmNCOR* w) {
        // The preselection comes from SelCorID, still 910 from the opening before.
        EXPECT_EQ(w->trvCOR->currentItem(), w->Node(QStringLiteral("R910")));
        press(w->trvCOR, Qt::Key_F9);
    }));
    EXPECT_EQ(SelCorCod.toText(), QStringLiteral("251201"));
    EXPECT_FALSE(open([](frmNCOR* w) { press(w->trvCOR, Qt::Key_Escape); }));
}

// F9 and Enter take the occupation the tree stands on, not the one chosen before; on a
// group, or with no occupation chosen, there is none to take: the tree stays open (F9
// used to close it "with a choice" of empty values, which emptied the function's code).
TEST_F(NcorTest, F9AndEnterPickTheOccupationTheTreeStandsOn) {
    SelCorCod = QStringLiteral("251201");
    SelCorDenumire = QStringLiteral("Analist :: programator");
    SelCorID = 910;
    for (const Qt::Key taking : {Qt::Key_F9, Qt::Key_Return}) {
        SCOPED_TRACE(taking == Qt::Key_F9 ? "F9" : "Enter");
        EXPECT_TRUE(open([taking](frmNCOR* w) {
            ASSERT_EQ(w->trvCOR->currentItem(), w->Node(QStringLiteral("R910")));
            press(w->trvCOR, Qt::Key_Down);
            ASSERT_EQ(w->trvCOR->currentItem(), w->Node(QStringLiteral("R911")));
            press(w->trvCOR, taking);
        }));
        EXPECT_EQ(SelCorCod.toText(), QStringLiteral("251202"));
        EXPECT_EQ(SelCorDenumire.toText(), QStringLiteral("Programator"));
        EXPECT_EQ(SelCorID, 911);
        // The choice just made moved SelCorID to 911. It is put back so that the round for the
        // other key opens on R910 too and Down leads to R911 again.
        SelCorID = 910;
    }
    for (const char* group : {"R", "R901"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(open([group](frmNCOR* w) {
            // The current item is set without a click, so F9 is tested on a group although 910 is
            // still the earlier choice. It must not fall back on that choice.
            w->trvCOR->setCurrentItem(w->Node(QLatin1String(group)));
            press(w->trvCOR, Qt::Key_F9);
            EXPECT_TRUE(w->isVisible()) << "a group is no occupation";
            press(w->trvCOR, Qt::Key_Escape);
        }));
    }
}

TEST_F(NcorTest, F9BeforeAnyChoiceTakesNothing) {
    EXPECT_FALSE(open([](frmNCOR* w) {
        press(w->trvCOR, Qt::Key_F9);
        EXPECT_TRUE(w->isVisible());
        press(w->trvCOR, Qt::Key_Escape);
    }));
    EXPECT_TRUE(SelCorCod.isEmpty());
    EXPECT_EQ(SelCorID, 0);
}

TEST_F(NcorTest, EveryMessageOfTheWindowProcedureIsLogged) {
    open([this](frmNCOR* w) {
        host.clear();
        // The log was cleared just before, so the line found belongs to this message and not to
        // the opening. WM_ACTIVATE is 6, the iMsg in the expected text, and the handle is written
        // in decimal.
        corvalt::host::SendWindowMessage(w, corvalt::host::WM_ACTIVATE, 1);
        const QString handle = QString::number(corvalt::host::HandleOf(w));
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("frmNCOR::ISubclass_WindowProc(Hwnd[") +
                                                           handle + QStringLiteral("], iMsg[6], wParam[1])")));
        press(w->trvCOR, Qt::Key_Escape);
    });
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("frmNCOR::Form_Unload")));
}

// ---- other utilities ----

TEST_F(SelectTest, OtherUtilitiesEntriesSayTheyAreNotAvailable) {
    auto* w = new frmC_AlteUtil();
    QPointer<frmC_AlteUtil> guard(w);
    ASSERT_TRUE(w->Init());
    w->show();
    // The label reads May although the value source in SetUp gives month 3, so it does not take
    // its month from there.
    EXPECT_EQ(w->lb_LunAn->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(w->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), GCf_ZiNorm);
    // Names are matched with their case, and an unknown one gives an empty Value.
    EXPECT_TRUE(w->GetValue(QStringLiteral("gcf_zinorm")).isEmpty());
    host.clear();
    press(w->lst_AlteUti, Qt::Key_F9);  // nothing selected
    press(w->lst_AlteUti, Qt::Key_F2);  // F2 alone is no action
    EXPECT_TRUE(host.boxes.empty());
    w->lst_AlteUti->setCurrentRow(1);
    press(w->lst_AlteUti, Qt::Key_F9);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Calcul operativ de la Net la Brut")));
    // Ctrl+F2 runs the selected entry just as F9 does, so a second message box is added to the
    // first.
    press(w->lst_AlteUti, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(host.boxes.size(), 2u);
    press(w->lst_AlteUti, Qt::Key_F10);
    // The window may be hidden or already deleted by now, and either counts as closed; the guard
    // turns null on deletion, so it is tested before isVisible().
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, corvalt::widgets::testing::kWaitMs));
}

TEST_F(SelectTest, OtherUtilitiesMarksAnArchivedMonth) {
    // The archive is entered before Init so that the label can show it. EXPECT does not leave the
    // test on failure, so leaveArchive is reached even when the label is wrong.
    enterArchive();
    frmC_AlteUtil w;
    w.Init();
    EXPECT_TRUE(w.lb_LunAn->text().endsWith(QStringLiteral("(A) ")));
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::shell
