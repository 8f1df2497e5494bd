// The employee, person and debt pickers offscreen against the shared test
// database: the user's work-place and VIP access, the vacant posts, the archived
// month, positioning on the opener's number, the order change, and the choice
// handed back to the opener through the modal display.
#include "codes/frmC_RezAng.h"
#include "codes/frmC_RezAnga.h"
#include "codes/frmC_RezDato.h"
#include "codes/frmC_RezPer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "controls/bound/DBComboBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "shell/Session.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using corvalt::Value;

namespace {

// Base of the picker tests. Access limits, rights and remembered picker settings are globals that
// outlive a test, so SetUp puts each of them into a known state and a test then changes just the
// ones it is about, before it creates its picker.
class EmployeePickerTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        // Limits of 0 switch the VIP and work-place restrictions off; the two rights lift a
        // restriction that is switched on. Tests start unrestricted on both counts.
        GCf_AccLimVIP = 0;
        GCf_AccLimLM = 0;
        AccesVIP = true;
        AccesLM = true;
        GCf_Vacant = Value(0);
        GCf_ModCReal = Value(0);
        GCf_InRon = 1;
        // The names run opposite to the numbers: by name the order is AVRAM, IONESCU, POPESCU, by
        // number it is Popescu, Ionescu, VIP. An expected list therefore shows which order was
        // applied.
        const std::pair<int, const char*> names[] = {{fixture::kMarcaPopescu, "POPESCU ION"},
                                                     {fixture::kMarcaIonescu, "IONESCU ANA"},
                                                     {fixture::kMarcaVip, "AVRAM DAN"}};
        // The month table and its archive get the same names, so a test that changes one of them
        // can tell from the result which table was read.
        for (const auto& [marca, name] : names)
            for (const char* table : {"pCorvalt", "pArhCorvalt"})
                exec(QStringLiteral("UPDATE %1 SET Nume_Pren='%2' WHERE Marca=%3")
                         .arg(QLatin1String(table), QLatin1String(name))
                         .arg(marca));
        // The remembered order and filter are kept per class name, not per picker object. Without
        // this reset, an order chosen with F9 in one test would be the opening order in the next.
        for (const char* cls : {"frmC_RezAng", "frmC_RezAnga", "frmC_RezDato", "frmC_RezPer"})
            codes::RezBase::PickerChoice(QLatin1String(cls)) = codes::PickerViewState();
    }
    void TearDown() override {
        AccesVIP = false;
        AccesLM = false;
        FixtureTest::TearDown();
    }

    // Collects a key column in record order, so a comparison with the result checks the sort as
    // well as the content. It moves the current record: check the position first, or position
    // again afterwards. A null or empty recordset gives an empty vector.
    static std::vector<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs,
                                   const char* key = "Marca") {
        std::vector<int> out;
        if (!rs || rs->IsEmpty()) return out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out.push_back(rs->GetFldAsLong(QLatin1String(key)));
        // The loop ends past the last record; going back to the first leaves the recordset on a
        // readable row for the caller.
        rs->MoveFirst();
        return out;
    }
    static bool hasField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
        for (const auto& f : *rs->Fields())
            if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    // Sends the key to the focused widget when that lies in the given window, and otherwise to the
    // window itself, so that a key is not delivered to some other window which happens to hold the
    // focus.
    static void press(QWidget* window, Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key);
        QApplication::processEvents();
    }
    // The opener's side: the picker shown modally, `drive` acting on it meanwhile.
    // The opener outlives the pickers, which become its children while shown.
    Value pick(codes::RezBase& picker, const QString& key, const QString& typed,
               const std::function<void()>& drive) {
        // Pick blocks until the picker is closed, so the actions have to be queued before it is
        // called; the zero timer fires once an event loop runs. Capturing by reference works
        // because this frame stays alive meanwhile. `drive` must end by closing the picker, with
        // F9 or Esc, or Pick does not return.
        QTimer::singleShot(0, &picker, [&] {
            QApplication::processEvents();
            drive();
        });
        // The number goes in as text, the way it would be typed at the opener; an empty string
        // stands for nothing typed.
        return codes::RezBase::Pick(picker, &opener, key, Value(typed));
    }

    // A widget deletes the children it still has. The pickers are locals of the test body, so they
    // are gone before this member is destroyed and are not deleted a second time through it.
    QWidget opener;
};

// Who sees which employees in the data-entry and the list employee pickers.
TEST_F(EmployeePickerTest, AccessDecidesWhichEmployeesAreListed) {
    // One row is one combination of limits, rights and account. `seen` is in name order, because
    // the pickers open sorted by name. `vipColumn` is expected where the VIP limit is on and the
    // user holds the right.
    struct Case {
        const char* what;
        int limVip, limLM;
        bool vipRight, lmRight;
        QString user;
        std::vector<int> seen;
        bool vipColumn;
    };
    const int p = fixture::kMarcaPopescu, i = fixture::kMarcaIonescu, v = fixture::kMarcaVip;
    // The restrictions add up: work place 1 alone leaves the VIP and Popescu, and the VIP limit
    // then removes the VIP, so the case with both ends with Popescu. An account without grants
    // gets an empty list, not a full one, unless it holds the work-place right.
    const Case cases[] = {
        {"no restriction", 0, 0, false, false, fixture::kUser, {v, i, p}, false},
        {"VIP hidden without the right", 1, 0, false, false, fixture::kUser, {i, p}, false},
        {"VIP shown with the right", 1, 0, true, false, fixture::kUser, {v, i, p}, true},
        {"granted work place 1", 0, 1, false, false, fixture::kUser, {v, p}, false},
        {"account with an apostrophe", 0, 1, false, false, fixture::kQuotedUser, {i}, false},
        {"no grant at all", 0, 1, false, false, QStringLiteral("nobody"), {}, false},
        {"work-place right", 0, 1, false, true, QStringLiteral("nobody"), {v, i, p}, false},
        {"both restrictions", 1, 1, false, false, fixture::kUser, {p}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_AccLimVIP = int16_t(c.limVip);
        GCf_AccLimLM = int16_t(c.limLM);
        AccesVIP = c.vipRight;
        AccesLM = c.lmRight;
        // Grants are looked up by account. The quoted account has to find its own grant, Ionescu,
        // so its apostrophe must reach the query as data and not end a literal.
        CurrentUser.Account = c.user;
        // A new picker for each case, created after the globals are set, so that it starts with
        // the rights of this case.
        codes::frmC_RezAng picker;
        ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString()))) << host.logs.size();
        EXPECT_EQ(marcas(picker.recordset()), c.seen);
        EXPECT_EQ(hasField(picker.recordset(), "VIP"), c.vipColumn);

        // The list configuration picker shows every employee whatever the rights.
        codes::frmC_RezAnga all;
        ASSERT_TRUE(all.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
        EXPECT_EQ(marcas(all.recordset()), (std::vector<int>{v, i, p}));
    }
}

TEST_F(EmployeePickerTest, VacantPostsAndMissingCodesOfTheMonth) {
    // Work place 7 and function 99 have no name in the test data, so this row also checks that an
    // employee with unknown codes stays in the list instead of being lost in a join.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func) "
                        "VALUES (%1, %2, %3, 9001, 'POST VACANT', 7, 99)")
             .arg(fixture::kUnit)
             .arg(fixture::kYear)
             .arg(fixture::kMonth));
    codes::frmC_RezAng picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    auto rs = picker.recordset();
    // Search gives a zero-based position, or -1 when nothing matches. By name the order is AVRAM,
    // IONESCU, POPESCU, POST VACANT, so the new row is at 3.
    ASSERT_EQ(rs->Search(Value(QStringLiteral("Marca")), Value(9001), 0), 3);
    rs->Move(3);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("DenLM")), QStringLiteral("- nedefinit"));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("DenFu")), QStringLiteral("- nedefinit"));
    // CMarca is the number padded with zeros to five digits, 9001 becoming 09001, which lets a
    // text sort on it agree with the order of the numbers.
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("CMarca")), QStringLiteral("09001"));

    // With the value 0 the post 9001 was listed; with 9000 it must be left out.
    GCf_Vacant = Value(9000);
    codes::frmC_RezAng limited;
    ASSERT_TRUE(limited.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    EXPECT_EQ(limited.recordset()->Search(Value(QStringLiteral("Marca")), Value(9001), 0), -1);
    codes::frmC_RezAnga list;
    ASSERT_TRUE(list.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    // The list picker ignores the access rights, but it does respect the limit on vacant posts.
    EXPECT_EQ(list.recordset()->Search(Value(QStringLiteral("Marca")), Value(9001), 0), -1);
}

TEST_F(EmployeePickerTest, ArchivedMonthListsTheArchiveRows) {
    // The live row keeps the name IONESCU ANA, so ARHIVAT can come from the archive table alone.
    // It also sorts before AVRAM, which makes it the first row, and the checks below read that row
    // without moving.
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='ARHIVAT' WHERE Marca=%1")
             .arg(fixture::kMarcaIonescu));
    enterArchive();
    codes::frmC_RezAng picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    auto rs = picker.recordset();
    ASSERT_FALSE(rs->IsEmpty());
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Nume_Pren")), QStringLiteral("ARHIVAT"));
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Anul")), fixture::kArchivedYear);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Luna")), fixture::kArchivedMonth);
    // The label is read after the picker has been shown and its events have run. The blank after
    // "(A)" belongs to the expected text.
    picker.show();
    QApplication::processEvents();
    EXPECT_TRUE(picker.monthLabel()->text().endsWith(QStringLiteral("(A) ")));
    picker.close();
}

// Positioned on the typed number, re-ordered by number, chosen with F9: the
// opener gets the number and the order is offered again next time.
TEST_F(EmployeePickerTest, ChoiceKeepsTheRowAcrossAnOrderChange) {
    codes::frmC_RezAng picker;
    // Filled in while the picker is open and checked after Pick returns, because the order change
    // and F9 follow at once inside the callback.
    int currentBeforeOrder = 0;
    const Value got = pick(picker, QStringLiteral("Marca"), QString::number(fixture::kMarcaPopescu), [&] {
        currentBeforeOrder = picker.recordset()->GetFldAsLong(QStringLiteral("Marca"));
        // Popescu is last by name and first by number. Keeping the row's position instead of its
        // number would land on the VIP, who is third by number, and F9 would return the wrong
        // employee.
        picker.orderCombo()->setID(Value(1));
        QApplication::processEvents();
        press(&picker, Qt::Key_F9);
    });
    EXPECT_EQ(currentBeforeOrder, fixture::kMarcaPopescu);
    EXPECT_EQ(got.toInt32(), fixture::kMarcaPopescu);
    // The picker is closed by now, so this also requires that its recordset is still open and in
    // the chosen order.
    EXPECT_EQ(marcas(picker.recordset()),
              (std::vector<int>{fixture::kMarcaPopescu, fixture::kMarcaIonescu, fixture::kMarcaVip}));
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx, 1);

    // Esc cancels: nothing is returned and the order chosen meanwhile is forgotten.
    codes::frmC_RezAng again;
    // The second picker is a separate object, so an order of 1 at its start can come from the
    // remembered choice alone.
    const Value none = pick(again, QStringLiteral("Marca"), QString(), [&] {
        EXPECT_EQ(again.orderCombo()->ID().toInt32(), 1);
        again.orderCombo()->setID(Value(0));
        QApplication::processEvents();
        press(&again, Qt::Key_Escape);
    });
    // A cancelled pick gives a null value, which an opener can tell apart from any number, 0
    // included.
    EXPECT_TRUE(none.isNull());
    // The order was switched to 0 before Esc, yet 1 is still remembered: the choice is stored when
    // a row is taken, not when the box changes.
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx, 1);
}

TEST_F(EmployeePickerTest, ListPickerPositionsAndReturnsTheNumber) {
    codes::frmC_RezAnga picker;
    const Value got = pick(picker, QStringLiteral("Marca"), QString::number(fixture::kMarcaVip), [&] {
        EXPECT_EQ(picker.recordset()->GetFldAsLong(QStringLiteral("Marca")), fixture::kMarcaVip);
        // The VIP is the first row by name and the last by number, so a picker that simply went
        // back to the first row after the change would fail the next check.
        picker.orderCombo()->setID(Value(1));
        QApplication::processEvents();
        EXPECT_EQ(picker.recordset()->GetFldAsLong(QStringLiteral("Marca")), fixture::kMarcaVip);
        press(&picker, Qt::Key_F9);
    });
    EXPECT_EQ(got.toInt32(), fixture::kMarcaVip);
}

// Double clicks on a header sort by that column: ascending, descending, ascending;
// another column starts again ascending, and the order box replaces the sort.
TEST_F(EmployeePickerTest, HeaderDoubleClickSortsByTheColumn) {
    codes::frmC_RezAng picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    picker.show();
    QApplication::processEvents();
    // Finds a column by its bound field, whatever the letter case, and gives -1 when the grid has
    // none; the test stops on that before it sends a click.
    auto column = [&](const char* field) {
        const auto& cols = picker.grid()->Columns();
        for (int16_t i = 0; i < cols->Count(); ++i)
            if (cols->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0) return i;
        // The cast is needed because the lambda's return type is deduced, and both return
        // statements must give the same type.
        return int16_t(-1);
    };
    const int p = fixture::kMarcaPopescu, i = fixture::kMarcaIonescu, v = fixture::kMarcaVip;
    const std::vector<int> up{p, i, v}, down{v, i, p};
    // The clicks run in sequence on one picker, so each expectation depends on the clicks before
    // it. The last CMarca click would be descending if the column kept its own state; it is
    // ascending because Nume_Pren was sorted in between.
    const std::pair<const char*, std::vector<int>> clicks[] = {
        {"CMarca", up},           {"CMarca", down},         {"CMarca", up},
        {"Nume_Pren", {v, i, p}}, {"Nume_Pren", {p, i, v}}, {"CMarca", up}};
    for (const auto& [field, seen] : clicks) {
        SCOPED_TRACE(field);
        ASSERT_GE(column(field), 0);
        // The grid's signal is emitted directly in place of a mouse double click, so the test does
        // not depend on where the header is drawn.
        emit picker.grid()->HeaderDBLClick(column(field), 0);
        QApplication::processEvents();
        EXPECT_EQ(marcas(picker.recordset()), seen);
        // Grid and picker must share one recordset after a sort; otherwise the row highlighted in
        // the grid and the row returned to the opener could differ.
        EXPECT_EQ(picker.grid()->DBDataSource(), picker.recordset());
    }
    picker.orderCombo()->setID(Value(0));
    picker.orderCombo()->setID(Value(2));
    QApplication::processEvents();
    EXPECT_EQ(marcas(picker.recordset()), (std::vector<int>{v, p, i})) << "Atelier (by name), then Birou";
    picker.close();
}

// Adds two debt types and five debts to the employees of the base fixture. Three of the debts can
// be listed; the other two each lack a row that the list depends on.
class DebtPickerTest : public EmployeePickerTest {
protected:
    void SetUp() override {
        EmployeePickerTest::SetUp();
        // The first pair names its type because the element type of the braced list is deduced
        // from it; the second pair is then converted to it.
        for (const auto& [code, name] : {std::pair<int, const char*>{1, "Sindicat"}, {2, "Chirie"}})
            exec(QStringLiteral(
                     "INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (%1, %2, %3, "
                     "%4, '%5')")
                     .arg(fixture::kUnit)
                     .arg(fixture::kYear)
                     .arg(fixture::kMonth)
                     .arg(code)
                     .arg(QLatin1String(name)));
        // Debt 4 has a type that is not in the month's table; 5 an employee without a month row.
        const int rows[][3] = {{10, fixture::kMarcaPopescu, 1},
                               {11, fixture::kMarcaIonescu, 2},
                               {12, fixture::kMarcaVip, 1},
                               {13, fixture::kMarcaIonescu, 4},
                               {14, fixture::kMarcaLeft, 1}};
        // Each row holds the debt number, the employee and the debt type. Debts 13 and 14 are the
        // ones that must not appear, which leaves 10, 11 and 12.
        for (const auto& r : rows)
            exec(QStringLiteral(
                     "INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Rata_Plan) "
                     "VALUES (%1, %2, %3, %4, %5, %6, 100)")
                     .arg(r[0])
                     .arg(fixture::kUnit)
                     .arg(fixture::kYear)
                     .arg(fixture::kMonth)
                     .arg(r[1])
                     .arg(r[2]));
    }
};

TEST_F(DebtPickerTest, ListsTheMonthsDebtsUnderTheUsersAccess) {
    codes::frmC_RezDato all;
    ASSERT_TRUE(all.RezInit(nullptr, QStringLiteral("IdDato"), Value(QStringLiteral("0"))));
    // The debts follow their employees' names: AVRAM has 12, IONESCU 11 and POPESCU 10.
    EXPECT_EQ(marcas(all.recordset(), "IdDato"), (std::vector<int>{12, 11, 10}));

    // Work place 1 leaves debts 12 and 10, and the VIP limit then removes 12.
    GCf_AccLimVIP = 1;
    GCf_AccLimLM = 1;
    AccesVIP = false;
    AccesLM = false;
    codes::frmC_RezDato restricted;
    ASSERT_TRUE(restricted.RezInit(nullptr, QStringLiteral("IdDato"), Value(QStringLiteral("0"))));
    EXPECT_EQ(marcas(restricted.recordset(), "IdDato"), (std::vector<int>{10}));
    EXPECT_FALSE(hasField(restricted.recordset(), "VIP"));
}

TEST_F(DebtPickerTest, ReturnsTheChosenDebtNotTheEmployee) {
    codes::frmC_RezDato picker;
    const Value got = pick(picker, QStringLiteral("IdDato"), QStringLiteral("11"), [&] {
        // Debt 11 is the second row of the opening order 12, 11, 10, so a picker that stayed on
        // its first row would fail here.
        EXPECT_EQ(picker.recordset()->GetFldAsLong(QStringLiteral("IdDato")), 11);
        picker.orderCombo()->setID(Value(1));
        QApplication::processEvents();
        EXPECT_EQ(picker.recordset()->GetFldAsLong(QStringLiteral("IdDato")), 11);
        press(&picker, Qt::Key_F9);
    });
    EXPECT_EQ(got.toInt32(), 11);
}

// Gives the persons names containing an apostrophe, a percent sign and an underscore, characters
// that have a meaning of their own in SQL literals or LIKE patterns.
class PersonPickerTest : public EmployeePickerTest {
protected:
    void SetUp() override {
        EmployeePickerTest::SetUp();
        const std::pair<int, const char*> people[] = {{fixture::kMarcaPopescu, "O'BRIEN', 'ANA"},
                                                      {fixture::kMarcaIonescu, "POP 100%', 'ION"},
                                                      {fixture::kMarcaVip, "POP_X', 'DAN"},
                                                      {fixture::kMarcaLeft, "POPA', 'RADU"}};
        for (const auto& [marca, name] : people) {
            QString n = QLatin1String(name);
            // Each entry holds last and first name, parted by a four-character separator. In the
            // first one it is found at 7, so the last name is the 7 characters O'BRIEN and the
            // first name starts at 11. The apostrophe at 1 does not match, as no comma follows it.
            const int cut = n.indexOf(QStringLiteral("', '"));
            QString last = n.left(cut), first = n.mid(cut + 4);
            // An apostrophe inside an SQL literal is written twice, so O'BRIEN goes in as
            // O''BRIEN. The first names used here contain none.
            last.replace(QLatin1Char('\''), QStringLiteral("''"));
            // Both names are put in by one call, so a percent sign in the last name is not taken
            // for a place marker when the first name is filled in. The number is filled in by a
            // second pass over the result, so a name used here must not have a percent sign
            // directly before a digit.
            exec(QStringLiteral("UPDATE pPerson SET Nume='%1', Prenume='%2' WHERE Marca=%3")
                     .arg(last, first)
                     .arg(marca));
        }
        // Has to come after the base SetUp, which resets the remembered settings.
        codes::RezBase::PickerChoice(QStringLiteral("frmC_RezPer")).FilterIdx = 4;  // everyone
    }
    // The numbers listed after typing `text` into the box, in ascending order (the
    // engines sort punctuation in names differently).
    std::vector<int> typed(codes::frmC_RezPer& picker, QLineEdit* box, const QString& text) {
        // Clearing the box is an edit too: when the text to type is empty no key is sent, and this
        // alone must bring back the full list.
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, text);
        QApplication::processEvents();
        std::vector<int> seen = marcas(picker.recordset());
        std::sort(seen.begin(), seen.end());
        return seen;
    }
};

TEST_F(PersonPickerTest, TypedTextIsMatchedLiterally) {
    codes::frmC_RezPer picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    picker.show();
    QApplication::processEvents();
    const int o = fixture::kMarcaPopescu, pct = fixture::kMarcaIonescu, u = fixture::kMarcaVip,
              l = fixture::kMarcaLeft;
    // `seen` has to be written in ascending order of the numbers, because typed() sorts what it
    // collects.
    struct Case {
        QString text;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {QStringLiteral("o'b"), {o}},  // the apostrophe is part of the name
        {QStringLiteral("%"), {pct}},  // not "anything"
        {QStringLiteral("0%"), {pct}},
        {QStringLiteral("p_x"), {u}},          // not "any one character"
        {QStringLiteral("pop"), {pct, u, l}},  // a part anywhere, any case
        {QStringLiteral("!"), {}},
        {QString(), {o, pct, u, l}},
    };
    // The last case leaves the name box empty, so the work-place checks after the loop are
    // narrowed by their own box alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(typed(picker, picker.nameBox(), c.text), c.seen);
    }
    // The beginning of the latest work place's name narrows the list.
    EXPECT_EQ(typed(picker, picker.workPlaceBox(), QStringLiteral("bir")), (std::vector<int>{pct}));
    // No work place begins with a percent sign, so the list must be empty; read as a pattern it
    // would match them all.
    EXPECT_EQ(typed(picker, picker.workPlaceBox(), QStringLiteral("%")), (std::vector<int>{}));
    picker.close();
}

// The filter stays on 4 from SetUp, so the access limits are what shortens the list here.
TEST_F(PersonPickerTest, AppliesTheAccessOfTheEmployeePicker) {
    GCf_AccLimVIP = 1;
    GCf_AccLimLM = 1;
    AccesVIP = false;
    AccesLM = false;
    codes::frmC_RezPer picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    // Work place 1 of "operator", no VIP; the person without a month row is not hidden.
    EXPECT_EQ(marcas(picker.recordset()), (std::vector<int>{fixture::kMarcaPopescu, fixture::kMarcaLeft}));
}

// In an archived month the latest row of a person is the one up to that month.
TEST_F(PersonPickerTest, ArchivedMonthTakesTheLatestRowUpToIt) {
    // The live row moves to work place 1 while the archive row stays at 2. Code 2 with the name
    // Birou therefore shows that the later, live row was not used.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1 WHERE Marca=%1").arg(fixture::kMarcaIonescu));
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezPer")).FilterIdx = 0;
    enterArchive();
    codes::frmC_RezPer picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    auto rs = picker.recordset();
    EXPECT_EQ(marcas(rs).size(), 3u);
    rs->Move(rs->Search(Value(QStringLiteral("Marca")), Value(fixture::kMarcaIonescu), 0));
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("CodLM")), 2);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("DenLM")), QStringLiteral("Birou"));
}

// The archived month lists the persons of its archive rows, under the names it kept.
TEST_F(PersonPickerTest, ArchivedMonthReadsTheArchivedPersons) {
    // The live and the archived person get different last names, so the name in the list tells
    // which table it came from.
    exec(QStringLiteral("UPDATE pPerson SET Nume='Nou', Prenume='Nume' WHERE Marca=%1").arg(fixture::kMarcaIonescu));
    exec(QStringLiteral("UPDATE pArhPerson SET Nume='Vechi', Prenume='Nume' WHERE Marca=%1").arg(fixture::kMarcaIonescu));
    // Hired after the archived month: no archive row.
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume) VALUES (%1, 60, 'Recent', 'X')")
             .arg(fixture::kUnit));
    // The filter is set before the picker is created, because a picker takes its opening filter
    // from the remembered choice.
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezPer")).FilterIdx = 2;
    enterArchive();
    codes::frmC_RezPer picker;
    ASSERT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
    auto rs = picker.recordset();
    EXPECT_EQ(rs->Search(Value(QStringLiteral("Marca")), Value(60), 0), -1);
    rs->Move(rs->Search(Value(QStringLiteral("Marca")), Value(fixture::kMarcaIonescu), 0));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Nume_Pren")), QStringLiteral("Vechi Nume"));
    leaveArchive();
}

TEST_F(PersonPickerTest, StatusFilterAndChoice) {
    // The two marks sit in different tables: Sters on the person, InAct on the employee's row in
    // the month.
    exec(QStringLiteral("UPDATE pPerson SET Sters=1 WHERE Marca=%1").arg(fixture::kMarcaLeft));
    exec(QStringLiteral("UPDATE pCorvalt SET InAct=1 WHERE Marca=%1").arg(fixture::kMarcaVip));
    struct Case {
        int filter;
        std::vector<int> seen;
    };
    // Filter 0 gives those with neither mark, 1 the inactive, 2 both of these groups together, and
    // 3 the deleted.
    const Case cases[] = {{0, {fixture::kMarcaPopescu, fixture::kMarcaIonescu}},
                          {1, {fixture::kMarcaVip}},
                          {2, {fixture::kMarcaPopescu, fixture::kMarcaIonescu, fixture::kMarcaVip}},
                          {3, {fixture::kMarcaLeft}}};
    codes::frmC_RezPer picker;
    const Value got = pick(picker, QStringLiteral("Marca"), QString::number(fixture::kMarcaIonescu), [&] {
        EXPECT_EQ(picker.recordset()->GetFldAsLong(QStringLiteral("Marca")), fixture::kMarcaIonescu);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.filter);
            picker.filterCombo()->setID(Value(c.filter));
            QApplication::processEvents();
            EXPECT_EQ(marcas(picker.recordset()), c.seen);
        }
        // Filter 2 includes the inactive VIP, whom filter 0 would hide, so the search below can
        // find that row.
        picker.filterCombo()->setID(Value(2));
        picker.orderCombo()->setID(Value(1));
        QApplication::processEvents();
        // F9 returns the current row, and reading the lists above has moved it, so the VIP is made
        // current explicitly.
        picker.recordset()->Move(
            picker.recordset()->Search(Value(QStringLiteral("Marca")), Value(fixture::kMarcaVip), 0));
        press(&picker, Qt::Key_F9);
    });
    EXPECT_EQ(got.toInt32(), fixture::kMarcaVip);
    // The values in force at F9 are remembered, not the filters 0, 1 and 3 tried on the way.
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezPer")).FilterIdx, 2);
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezPer")).OrderIdx, 1);
}

}  // namespace

}  // namespace corvalt::codes
