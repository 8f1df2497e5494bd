// The edit row: the in-cell editors (the bound text box shared by plain
// columns, a combo box per Choice column, the search control of nomenclature
// columns), editing a cell with real keys, the commit before a post and its
// veto, cancelling, DirectEdit, and the step between columns.
#include "controls/grid/tests/GridFixture.h"

#include "controls/grid/CellEditor.h"
#include "controls/grid/GridPictures.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexNomen.h"

#ifdef LATTORA_WITH_FERNHOLT
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#endif

namespace lattora::gridtest {
namespace {

using lattora::CellEditor;

// The recordset drives these tests: Edit or AddNew makes the grid open an editor over the active
// cell, keys go to the widget with the focus, and Update or Cancel ends the edit. A typed value
// passes from the editor to the field when the editor is flushed or left, and from the field to
// the database only with the post, so the tests look at each stage by itself. Record positions
// count from 0 and grid rows from 1, which puts record 1 in row 2. Column indexes likewise start
// at 0 for Marca, which stands in grid column 1.
class EditRowTest : public StaffGridTest {
protected:
    void SetUp() override {
        StaffGridTest::SetUp();
        grid->setHandleEvents(true);
        bind();
    }
    std::shared_ptr<lattora::Column> column(const char* field) {
        return grid->GetColumnForField(QString::fromLatin1(field));
    }
    // The field must be one of the bound recordset, as the column is used unchecked. The result is
    // null for a column without an editor.
    CellEditor* editorOf(const char* field) { return column(field)->EditControl(); }
    QStringList editorNames() const {
        QStringList names;
        // Looks at the direct children of the grid only, and knows editors by the prefix of their
        // object name.
        for (QObject* o : grid->children()) {
            if (o->objectName().startsWith(QLatin1String("edit_"))) names << o->objectName();
        }
        // Sorted, so that comparisons do not depend on the order in which the editors were
        // created.
        names.sort();
        return names;
    }
    // Types into whatever has the focus, replacing its text.
    void replaceText(const QString& t) {
        QWidget* w = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(w, nullptr);
        // Selects all and deletes before typing, so an empty text simply clears the editor.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, t);
        settle();
    }
    // Reads through a query of its own, so the result is what the database holds and not what the
    // edited recordset holds.
    Value stored(int marca, const char* field) {
        auto r = conn->Execute(
            QStringLiteral("SELECT %1 FROM pPers WHERE Marca = %2").arg(QLatin1String(field)).arg(marca));
        return r->Fields()->Item(field)->Value();
    }
};

TEST_F(EditRowTest, WithoutHandleEventsANewRecordOnlyBecomesTheActiveRow) {
    grid->setHandleEvents(false);
    int stateEvents = 0;
    QObject::connect(grid, &DBGrid::OnStateChanged, [&] { ++stateEvents; });
    rs->AddNew();
    // The three staff records fill rows 1 to 3, so the new one is row 4.
    EXPECT_EQ(fx()->Row(), 4);
    EXPECT_EQ(grid->RowsCount(), 4);
    EXPECT_EQ(picture(4, 0), lattora::GetResPicture(101).toImage()) << "no new-row picture";
    EXPECT_TRUE(editorNames().isEmpty());
    EXPECT_EQ(grid->State(), lattora::gridStateReady) << "the state is left as it was";
    EXPECT_EQ(stateEvents, 0);
    rs->Cancel();
}

#ifdef LATTORA_WITH_FERNHOLT

TEST_F(EditRowTest, PlainColumnsShareOneTextBoxAndChoiceColumnsHaveTheirCombo) {
    // The editors are there after the first edit; no test has to call LoadEditors beforehand.
    rs->Edit();
    // An editor is named after a column index. The shared text box carries that of the first
    // column using it, Marca with 0, and the combo that of Sex with 5.
    EXPECT_EQ(editorNames(), QStringList({QStringLiteral("edit_0"), QStringLiteral("edit_5")}));
    // These compare pointers: it is one and the same control, not several alike.
    EXPECT_EQ(editorOf("Marca"), editorOf("Nume"));
    EXPECT_EQ(editorOf("Nume"), editorOf("DataAng"));
    EXPECT_EQ(editorOf("Salariu"), editorOf("Marca"));
    EXPECT_EQ(editorOf("Activ"), nullptr) << "Booleans toggle in the grid";
    ASSERT_NE(editorOf("Sex"), nullptr);
    EXPECT_EQ(editorOf("Sex")->className(), QStringLiteral("DBComboBox"));
    EXPECT_EQ(editorOf("Marca")->className(), QStringLiteral("DBTextBox"));
    auto* combo = qobject_cast<fernholt::DBComboBox*>(editorOf("Sex")->control());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->ListCount(), 2);
    grid->LoadEditors();
    EXPECT_EQ(editorNames().size(), 2) << "a second load creates nothing";
    rs->Cancel();
}

TEST_F(EditRowTest, EditingOpensTheEditorOverTheActiveCell) {
    int states = 0;
    QObject::connect(grid, &DBGrid::OnStateChanged, [&] { ++states; });
    rs->Move(1);
    // Moves the active column to Nume before the edit begins, because the editor opens over
    // whichever cell is active at that moment.
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    EXPECT_EQ(grid->State(), lattora::gridStateEdit);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(picture(2, 0), lattora::GetResPicture(105).toImage());
    CellEditor* ed = editorOf("Nume");
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->Visible());
    EXPECT_EQ(ed->Text(), QStringLiteral("Abraham"));
    // The shared text box serves several columns, and its tag tells which one it is on: index 1
    // for Nume.
    EXPECT_EQ(ed->Tag(), QStringLiteral("1"));
    // The focus may sit on a widget inside the editor, hence the test for an ancestor and not for
    // equality.
    EXPECT_TRUE(ed->control()->isAncestorOf(QApplication::focusWidget())) << "the editor has the focus";
    // cellRect is relative to the viewport, so the viewport's own position is added before
    // comparing it with the editor's geometry.
    const QRect cellRect = fx()->cellRect(2, 2).translated(fx()->viewport()->pos());
    // Only the centre of the editor has to lie in the cell, give or take 3 pixels, so borders and
    // small size differences do not matter.
    EXPECT_TRUE(cellRect.adjusted(-3, -3, 3, 3).contains(ed->control()->geometry().center()));
    EXPECT_EQ(colours(2, 3), std::make_pair(grid->BackColorSel(), grid->ForeColorSel()))
        << "the rest of the edited row shows the selection colours";
    rs->Cancel();
}

TEST_F(EditRowTest, TypedValuesAreWrittenAndEnterStepsToTheNextColumn) {
    rs->Move(1);
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    replaceText(QStringLiteral("Adam"));
    key(Qt::Key_Return);
    settle();
    // Enter has written the value to the field, though nothing is posted yet.
    EXPECT_EQ(rs->Fields()->Item("Nume")->Value(), Value(QStringLiteral("Adam")));
    EXPECT_EQ(text(2, 2), QStringLiteral("Adam")) << "the grid rewrote the cell";
    EXPECT_EQ(fx()->Col(), 3) << "Enter stepped to the next column";
    EXPECT_TRUE(editorOf("DataAng")->Visible());
    // Dates are edited day first: this is 3 November 2019.
    EXPECT_EQ(editorOf("DataAng")->Text(), QStringLiteral("03/11/2019"));
    // Closes the DataAng editor's part of the edit with its value unchanged, before the explicit
    // post.
    ASSERT_TRUE(grid->FlushEditor());
    rs->Update();
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    EXPECT_EQ(grid->State(), lattora::gridStateReady);
    EXPECT_FALSE(editorOf("DataAng")->Visible());
    EXPECT_EQ(stored(2, "Nume"), Value(QStringLiteral("Adam")));
    EXPECT_EQ(picture(2, 0), lattora::GetResPicture(101).toImage());
}

TEST_F(EditRowTest, AnEditorThatRefusesItsValueVetoesThePost) {
    rs->Move(1);
    fx()->setCol(3);
    grid->enterActiveCell();
    rs->Edit();
    // February has no 31st day, so the text has the right form but is no date.
    replaceText(QStringLiteral("31/02/2020"));
    // The veto does not reach the caller as an exception. Update returns normally, and only the
    // state, still Edit, shows that nothing was posted.
    EXPECT_NO_THROW(rs->Update());
    EXPECT_EQ(rs->State(), stravon::dbRecStateEdit) << "the post was given up";
    EXPECT_EQ(grid->State(), lattora::gridStateEdit);
    EXPECT_TRUE(editorOf("DataAng")->Visible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Edit error."));
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Valoarea din cimpul DataAng trebuie sa fie o data calendaristica.\r\n"
                             "Format corect: zz/ll/aaaa."));
    // The database still has the old date, 3 November 2019.
    EXPECT_EQ(stored(2, "DataAng"), Value(corvalt::Date::fromYmd(2019, 11, 3)));
    // The refused editor has kept the focus, so the correction is typed straight into it.
    replaceText(QStringLiteral("04/11/2019"));
    // No FlushEditor comes first: the post itself commits the open editor.
    rs->Update();
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    EXPECT_EQ(stored(2, "DataAng"), Value(corvalt::Date::fromYmd(2019, 11, 4)));
}

TEST_F(EditRowTest, ClearingANonNullFieldIsRefusedAndANullableOneTakesNull) {
    rs->Move(0);
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    replaceText(QString());
    // A refusal shows as false, with one message and the editor left open on the cell.
    EXPECT_FALSE(grid->FlushEditor());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cimpul Nume nu permite valori nule"));
    EXPECT_TRUE(editorOf("Nume")->Visible());
    replaceText(QStringLiteral("Abel"));
    // Two Enters lead from column 2 over DataAng to Salariu in column 4.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(fx()->Col(), 4);
    replaceText(QString());
    EXPECT_TRUE(grid->FlushEditor());
    // The cleared editor gives null, not zero and not an empty text.
    EXPECT_TRUE(rs->Fields()->Item("Salariu")->Value().isNull());
    rs->Cancel();
}

TEST_F(EditRowTest, AfterColEditMayChangeOrRefuseTheValue) {
    bool refuse = false;
    // Value and cancel flag come by reference, so the handler can replace the value before it is
    // written or stop the write. Index 1 is Nume.
    QObject::connect(grid, &DBGrid::AfterColEdit, [&](int16_t idx, Value& v, bool& cancel) {
        if (idx != 1) return;
        if (refuse)
            cancel = true;
        else
            v = Value(v.toText().toUpper());
    });
    rs->Move(2);
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    replaceText(QStringLiteral("Bobby"));
    // The handler's version reaches the field: Bobby is typed, BOBBY is written.
    EXPECT_TRUE(grid->FlushEditor());
    EXPECT_EQ(rs->Fields()->Item("Nume")->Value(), Value(QStringLiteral("BOBBY")));
    refuse = true;
    replaceText(QStringLiteral("Robert"));
    // With the cancel flag set the flush reports false, and the field keeps the value of the
    // earlier flush.
    EXPECT_FALSE(grid->FlushEditor());
    EXPECT_EQ(rs->Fields()->Item("Nume")->Value(), Value(QStringLiteral("BOBBY")));
    EXPECT_TRUE(editorOf("Nume")->Visible());
    rs->Cancel();
}

TEST_F(EditRowTest, EscInTheEditorCancelsWithDirectEditAndTheRowIsRedrawn) {
    rs->Move(1);
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    replaceText(QStringLiteral("Adam"));
    // Writes Adam to the field and the cell first, so that the later cancel has a change to take
    // back in both.
    ASSERT_TRUE(grid->FlushEditor());
    ASSERT_EQ(text(2, 2), QStringLiteral("Adam"));
    key(Qt::Key_Escape);
    EXPECT_EQ(rs->State(), stravon::dbRecStateEdit) << "without DirectEdit Esc leaves the edit";
    grid->setDirectEdit(true);
    key(Qt::Key_Escape);
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    EXPECT_EQ(text(2, 2), QStringLiteral("Abraham")) << "the row shows the restored values";
    EXPECT_FALSE(editorOf("Nume")->Visible());
    // Redrawing must be on again once the cancel is done, or the grid would stay frozen.
    EXPECT_TRUE(grid->Redraw());
    EXPECT_EQ(grid->State(), lattora::gridStateReady);
}

// The lines the grid logs, every level, while it lives.
class LogLines : public stravon::ILogConsumer {
public:
    // The log level is global, so the one found here is kept and put back by the destructor.
    LogLines() : level_(corvalt::host::GlobalLogger().LogLevel()) {
        corvalt::host::GlobalLogger().setLogLevel(corvalt::host::Logger::Debug);
    }
    ~LogLines() override { corvalt::host::GlobalLogger().setLogLevel(level_); }
    // The context comes before the message, so a search for DBGrid:: finds it in either.
    void writeToLog(QString& msg, int&, QString& context) override { lines << context + QLatin1Char(' ') + msg; }
    QStringList lines;

private:
    int level_;
};

TEST_F(EditRowTest, ANewRecordGetsItsRowAndCancellingRemovesIt) {
    // Also in cached-update mode, where the cancel takes the new record out of the
    // recordset before the grid hears of it.
    for (bool cached : {false, true}) {
        // Each round takes a new recordset, as the cache mode is chosen before binding.
        rs = openStaff(conn);
        rs->setCacheUpdate(cached);
        bind();
        auto log = std::make_shared<LogLines>();
        corvalt::host::GlobalLogger().AddConsumer(log);
        // The default must be set before AddNew, which fills the new record with it; the new row
        // then shows Nou.
        rs->Fields()->Item("Nume")->setDefaultValue(Value(QStringLiteral("Nou")));
        rs->AddNew();
        EXPECT_EQ(grid->State(), lattora::gridStateAddNew);
        EXPECT_EQ(grid->RowsCount(), 4);
        EXPECT_EQ(fx()->Row(), 4);
        EXPECT_EQ(text(4, 2), QStringLiteral("Nou"));
        EXPECT_EQ(picture(4, 0), lattora::GetResPicture(104).toImage());
        EXPECT_EQ(fx()->Col(), 1);
        EXPECT_TRUE(editorOf("Marca")->Visible());
        rs->Cancel();
        // Back to the three stored records in both modes; the mode is printed on failure.
        EXPECT_EQ(grid->RowsCount(), 3) << cached;
        EXPECT_EQ(grid->State(), lattora::gridStateReady);
        EXPECT_TRUE(grid->Redraw());
        EXPECT_FALSE(editorOf("Marca")->Visible());
        // A cancel must also pass without the grid logging a line about itself, even at debug
        // level.
        EXPECT_TRUE(log->lines.filter(QStringLiteral("DBGrid::")).isEmpty())
            << cached << ": " << log->lines.join(QLatin1Char('\n')).toStdString();
        // Taken out at the end of each round, so that the next round collects its lines in its own
        // consumer only.
        corvalt::host::GlobalLogger().RemoveConsumer(log);
    }
}

TEST_F(EditRowTest, ANewRecordIsTypedInAndPosted) {
    rs->AddNew();
    // AddNew has opened the editor on Marca, the first column, so the key is typed first.
    replaceText(QStringLiteral("9"));
    key(Qt::Key_Return);
    replaceText(QStringLiteral("Zoe"));
    key(Qt::Key_Return);
    // The second Enter has left an empty editor open on DataAng, and flushing must accept that.
    ASSERT_TRUE(grid->FlushEditor());
    rs->Update();
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    // The row is looked up by Marca 9, so this proves both typed values at once.
    EXPECT_EQ(stored(9, "Nume"), Value(QStringLiteral("Zoe")));
    EXPECT_EQ(text(4, 1), QStringLiteral("9"));
}

TEST_F(EditRowTest, TheFirstRecordOfAnEmptyRecordsetShowsTheHiddenRow) {
    // No staff number is above 100, which makes the recordset empty while its fields are known.
    rs = conn->Execute(QStringLiteral("SELECT Marca, Nume FROM pPers WHERE Marca > 100"));
    rs->Fields()->Item("Nume")->setDefaultValue(Value(QStringLiteral("Primul")));
    bind();
    // The grid keeps row 1 even without records, at a height of 15. AddNew uses that row, raised
    // to 240, and cancelling takes it down to 0.
    ASSERT_EQ(fx()->RowHeight(1), 15);
    rs->AddNew();
    EXPECT_EQ(fx()->RowHeight(1), 240);
    EXPECT_EQ(text(1, 2), QStringLiteral("Primul"));
    EXPECT_TRUE(editorOf("Marca")->Visible());
    rs->Cancel();
    EXPECT_EQ(fx()->RowHeight(1), 0) << "the only row is hidden again";
    EXPECT_EQ(fx()->FocusRect(), 1);
}

TEST_F(EditRowTest, WithoutDirectEditTheActiveCellCannotLeaveTheEditedRow) {
    rs->Move(1);
    fx()->setCol(2);
    grid->enterActiveCell();
    rs->Edit();
    // Aims at another row and another column; neither the active cell nor the record may follow.
    click(3, 3);
    EXPECT_EQ(fx()->Row(), 2);
    EXPECT_EQ(fx()->Col(), 2);
    EXPECT_EQ(rs->RecNo(), 1);
    rs->Cancel();
}

TEST_F(EditRowTest, WithDirectEditLeavingTheRowPostsIt) {
    grid->setDirectEdit(true);
    rs->Move(1);
    fx()->setCol(2);
    grid->enterActiveCell();
    fx()->setFocus();
    // Ctrl+Space starts the edit from the keyboard, which is why the grid is given the focus
    // first.
    gridKey(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(rs->State(), stravon::dbRecStateEdit);
    replaceText(QStringLiteral("Adam"));
    // Leaving row 2 commits the editor, posts the record and then moves on, so record 2 becomes
    // current in row 3.
    click(3, 2);
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    EXPECT_EQ(stored(2, "Nume"), Value(QStringLiteral("Adam")));
    EXPECT_EQ(rs->RecNo(), 2);
    EXPECT_EQ(fx()->Row(), 3);
}

TEST_F(EditRowTest, StepColumnWrapsBackwardsAndGoesHomeForwards) {
    rs->Move(1);
    fx()->setCol(1);
    grid->enterActiveCell();
    rs->Edit();
    // From column 1 a step back wraps to column 6, the last.
    grid->StepColumn(-1);
    EXPECT_EQ(fx()->Col(), 6);
    grid->StepColumn(1);
    settle();
    EXPECT_EQ(fx()->Col(), 1) << "from the last column the step goes home";
    EXPECT_EQ(fx()->Row(), 2);
    rs->Cancel();
}

TEST_F(EditRowTest, ANarrowColumnIsWidenedForItsEditor) {
    // The two widths stand on either side of the limit: 245 is left alone, while 244 is raised to
    // 250 when the editor opens.
    column("Nume")->setWidth(244);
    column("Marca")->setWidth(245);
    rs->Edit();
    EXPECT_EQ(column("Marca")->Width(), 245);
    fx()->MoveActiveCell(1, 2);
    settle();
    EXPECT_EQ(column("Nume")->Width(), 250);
    // Salariu uses the shared text box, so its format has to be set anew when the active cell
    // enters the column.
    auto* box = qobject_cast<fernholt::DBTextBox*>(editorOf("Salariu")->control());
    fx()->MoveActiveCell(1, 4);
    settle();
    // The mask has 14 places before the point and 4 after it, 18 together.
    EXPECT_EQ(box->FormatString(), QStringLiteral("#############0.###0")) << "Size 18, 4 decimals";
    rs->Cancel();
}

TEST_F(EditRowTest, TheComboOfAChoiceColumnWritesTheChosenCode) {
    rs->Move(2);  // Sex 7, not in the list
    rs->Edit();
    fx()->MoveActiveCell(3, 6);
    settle();
    auto* combo = qobject_cast<fernholt::DBComboBox*>(editorOf("Sex")->control());
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(editorOf("Sex")->Visible());
    // The combo is given its code as text, and the field must receive it as the integer 2, which
    // the list shows as F.
    combo->setID(Value(QStringLiteral("2")));
    EXPECT_TRUE(grid->FlushEditor());
    EXPECT_EQ(rs->Fields()->Item("Sex")->Value(), Value(int32_t(2)));
    EXPECT_EQ(text(3, 6), QStringLiteral("F"));
    rs->Cancel();
    EXPECT_EQ(text(3, 6), QString()) << "the cancelled row shows its code's text again";
}

TEST_F(EditRowTest, BeforeColEditCanKeepTheEditorClosed) {
    // Cancels for index 1 only, so the other columns still open their editors.
    QObject::connect(grid, &DBGrid::BeforeColEdit, [](int16_t idx, bool& cancel) { cancel = idx == 1; });
    rs->Edit();
    fx()->MoveActiveCell(1, 2);
    settle();
    EXPECT_FALSE(editorOf("Nume")->Visible());
    // The cell whose editor was kept closed has the normal colours, while its neighbour in the
    // edited row has the selection colours.
    EXPECT_EQ(colours(1, 2), std::make_pair(grid->BackColor(), grid->ForeColor()));
    EXPECT_EQ(colours(1, 3), std::make_pair(grid->BackColorSel(), grid->ForeColorSel()));
    rs->Cancel();
}

TEST_F(EditRowTest, LeavingABooleanCellReportsItsValueAndMayBeRefused) {
    std::vector<Value> reported;
    bool refuse = true;
    QObject::connect(grid, &DBGrid::AfterColEdit, [&](int16_t idx, Value& v, bool& cancel) {
        // Index 4 is Activ, in grid column 5; reports for other columns are ignored.
        if (idx != 4) return;
        reported.push_back(v);
        cancel = refuse;
    });
    rs->Edit();
    fx()->MoveActiveCell(1, 5);
    settle();
    // A Boolean has no editor to flush, so leaving its cell is what raises AfterColEdit. The
    // refusal then brings the active cell back from 6 to 5.
    fx()->MoveActiveCell(1, 6);
    settle();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], Value(true)) << "the unchanged value is reported";
    EXPECT_EQ(fx()->Col(), 5) << "a refusal keeps the active cell on the Boolean";
    refuse = false;
    fx()->MoveActiveCell(1, 6);
    settle();
    EXPECT_EQ(fx()->Col(), 6);
    rs->Cancel();
}

TEST_F(EditRowTest, TheEditorsButtonRaisesButtonClickWithTheColumn) {
    std::vector<int> clicked;
    QObject::connect(grid, &DBGrid::ButtonClick, [&](int16_t& idx) { clicked.push_back(idx); });
    column("Nume")->setButton(true);
    rs->Edit();
    fx()->MoveActiveCell(1, 2);
    settle();
    // The editor's signal is raised directly in place of a mouse click, and the grid passes it on
    // with index 1.
    emit editorOf("Nume")->ButtonClick();
    EXPECT_EQ(clicked, std::vector<int>({1}));
    rs->Cancel();
}

TEST_F(EditRowTest, TheFocusEnteringTheGridGoesToTheOpenEditor) {
    rs->Edit();
    // Moves the focus out of the grid first, so that the next step really is an entry from
    // outside.
    window.after->setFocus();
    settle();
    fx()->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(editorOf("Marca")->control()->isAncestorOf(QApplication::focusWidget()));
    rs->Cancel();
}

TEST_F(EditRowTest, TheComboBoxsGridDropDownIsADisplayGridOfItsSource) {
    auto* combo = window.add(new fernholt::DBComboBox, 10, 220);
    combo->setDBField(QStringLiteral("Nume"));
    combo->setDBIDField(QStringLiteral("Marca"));
    auto source = openStaff(conn);
    combo->setDBSource(source);
    auto* dropDown = qobject_cast<DBGrid*>(combo->GetDBGrid());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->DBDataSource(), source);
    EXPECT_EQ(dropDown->Columns()->Count(), 6);
    // A grid that only displays must not open editors when its source is edited, so its event
    // handling is off.
    EXPECT_FALSE(dropDown->HandleEvents());
}

class NomenEditorTest : public GridTest {};

TEST_F(NomenEditorTest, NomenclatureColumnsGetTheHostsSearchControl) {
    auto conn = openDatabase();
    conn->Execute(
        QStringLiteral("CREATE TABLE pLoc (Id INTEGER PRIMARY KEY, Cod_Unit INTEGER, Cod_User INTEGER, "
                       "NumeUser VARCHAR(30))"));
    conn->Execute(
        QStringLiteral("INSERT INTO pLoc (Id, Cod_Unit, Cod_User, NumeUser) VALUES (1, 5, 7, 'ion')"));
    auto rs = conn->Execute(QStringLiteral("SELECT Id, Cod_Unit, Cod_User, NumeUser FROM pLoc"));
    rs->Fields()->Item("Cod_Unit")->setStyle(stravon::DBFieldStyleZorvexNomen);
    // The blanks around the name are there on purpose: the search control must receive it trimmed,
    // as Unitati.
    rs->Fields()->Item("Cod_Unit")->setStyleData(QStringLiteral(" Unitati "));
    rs->Fields()->Item("Cod_User")->setStyle(stravon::DBFieldStyleZorvexNomen);
    rs->Fields()->Item("Cod_User")->setStyleData(QStringLiteral("Utilizatori"));
    rs->Fields()->Item("NumeUser")->setStyle(stravon::DBFieldStyleHelper);
    rs->Fields()->Item("NumeUser")->setStyleData(QStringLiteral("ZorvexNomen"));
    // Names the code field that this helper belongs to. It is matched without regard to case, as
    // the field is called Cod_User.
    rs->Fields()->Item("NumeUser")->setCustom(QStringLiteral("cod_user"));
    int asked = 0;
    // The handler only counts and supplies no factory, so the grid has to make its own, as
    // ownFactory confirms.
    QObject::connect(grid, &DBGrid::AttachFactoryRequested, [&](std::shared_ptr<QObject>&) { ++asked; });
    grid->setHandleEvents(true);
    grid->setDBDataSource(rs);
    rs->Edit();
    EXPECT_EQ(asked, 1) << "the window is asked once";
    ASSERT_TRUE(grid->nomenFactory());
    EXPECT_TRUE(grid->ownFactory());
    auto unit = grid->GetColumnForField(QStringLiteral("Cod_Unit"));
    auto user = grid->GetColumnForField(QStringLiteral("Cod_User"));
    auto helper = grid->GetColumnForField(QStringLiteral("NumeUser"));
    ASSERT_NE(unit->EditControl(), nullptr);
    EXPECT_EQ(unit->EditControl()->className(), QStringLiteral("ZorvexSearch"));
    auto* search = qobject_cast<corvalt::host::ZorvexSearch*>(unit->EditControl()->control());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->IDNomen(), QStringLiteral("Unitati"));
    EXPECT_EQ(search->Factory(), grid->nomenFactory()) << "one factory for every search control";
    EXPECT_EQ(user->EditControl()->className(), QStringLiteral("DBTextBox"))
        << "a helper names it: a text box";
    EXPECT_EQ(helper->EditControl()->className(), QStringLiteral("ZorvexSearch"));
    // The helper takes its code from Cod_User, field 2, and its text from NumeUser itself, field
    // 3.
    EXPECT_EQ(helper->idxIDField(), 2);
    EXPECT_EQ(helper->idxValueField(), 3);
    EXPECT_EQ(qobject_cast<corvalt::host::ZorvexSearch*>(helper->EditControl()->control())->Factory(),
              grid->nomenFactory());
    EXPECT_NE(user->EditControl(), grid->GetColumnForField(QStringLiteral("Id"))->EditControl())
        << "the nomenclature column's text box is its own";
    rs->Cancel();
}

#endif  // LATTORA_WITH_FERNHOLT

TEST_F(EditRowTest, FlushEditorWithNoOpenEditorDoesNothing) {
    // Nothing is being edited, so there is nothing to refuse and the flush reports success.
    EXPECT_TRUE(grid->FlushEditor());
    // The row height calls must likewise leave the state alone when no edit is under way.
    grid->FlushRowHeight();
    grid->RebuildRowHeight();
    EXPECT_EQ(grid->State(), lattora::gridStateReady);
}

}  // namespace
}  // namespace lattora::gridtest
