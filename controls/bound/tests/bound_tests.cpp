// Widget tests of the bound text box, check box, label and flat button, driven
// with real keys and mouse events against a recordset on the test database;
// and the library functions they share.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "controls/bound/Fernholt.h"
#include "controls/bound/tests/BoundFixture.h"
#include "platform/value/Error.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/Twips.h"

namespace fernholt {

using namespace fernholt;
using boundtest::StaffTest;
using corvalt::Value;
using corvalt::widgets::MemoryPropertyBag;
using corvalt::widgets::twipsRect;
using corvalt::widgets::testing::focused;
using corvalt::widgets::testing::key;
using corvalt::widgets::testing::TestWindow;
using corvalt::widgets::testing::type;

namespace {

// Fixture of the text box tests. The box sits between window.before and window.after in the tab
// order, so a Tab goes in and another goes out. The recordset rs, the connection conn, the
// reported messages in ui and the cell(row, field) reader come from StaffTest; rows count from 0.
// Most tests bind, enter, type, leave, and then compare what the box shows with what the recordset
// holds.
class TextBoxTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        box = window.add(new DBTextBox);
        box->setObjectName(QStringLiteral("DBtx_Nume"));
        box->setSizeTwips(3000, 300);
        window.showActive();
        connect();
    }
    // Counting starts in SetUp and takes in the changes that binding causes, so a test that checks
    // a count sets changes to 0 just before the step it measures.
    void connect() {
        QObject::connect(box, &DBTextBox::Change, [this] { ++changes; });
    }
    // The single-line and the multi-line editor are separate children found by object name;
    // findChild gives null when no child has that name. getTextBox() is what the focus is compared
    // with in both modes.
    QLineEdit* editor() { return box->findChild<QLineEdit*>(QStringLiteral("txtValueS")); }
    QPlainTextEdit* multiEditor() { return box->findChild<QPlainTextEdit*>(QStringLiteral("txtValueM")); }
    // Enters the editor from the edit before it, as a user tabbing in.
    void enter() {
        // Focus goes to the neighbour first so that the Tab is a real entry, which is what
        // triggers the selection on entry. The ASSERT ends this helper and not the calling test,
        // as assertions in a called function do.
        window.before->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), box->getTextBox());
    }
    // In a bound box with a pending edit this Tab is what triggers the write. When the write is
    // refused the focus may stay in the box, so tests check focused() afterwards.
    void leave() { key(Qt::Key_Tab); }
    // Source first, then field. Binding again with another field is how one box is led over
    // several columns.
    void bind(const char* field) {
        box->setDBDataSource(rs);
        box->setDBDataField(QString::fromLatin1(field));
    }

    TestWindow window;
    DBTextBox* box = nullptr;
    int changes = 0;
};

}  // namespace

// ---------------------------------------------------------------- value flow

TEST_F(TextBoxTest, FollowsTheRecordsetAndWritesBackOnLeaving) {
    // The value appears as soon as both source and field are set, with no move needed, and filling
    // the box from the recordset does not count as an edit.
    bind("Nume");
    EXPECT_EQ(box->Text(), "Popescu Ion");
    EXPECT_FALSE(box->NeedSave());
    rs->MoveNext();
    EXPECT_EQ(box->Text(), "Ionescu Maria");

    enter();
    EXPECT_EQ(editor()->selectedText(), "Ionescu Maria");  // selected on entry
    type("Vasile");
    EXPECT_TRUE(box->NeedSave());
    EXPECT_EQ(cell(1, "Nume").toText(), "Ionescu Maria");  // nothing written while typing
    // The recordset stands on row 1 after MoveNext, so that is the row the typed text lands in.
    // NeedSave drops once the write has succeeded.
    leave();
    EXPECT_EQ(cell(1, "Nume").toText(), "Vasile");
    EXPECT_FALSE(box->NeedSave());
    EXPECT_EQ(focused(), window.after);
}

// A box bound to a text column takes no more characters than the column holds, and
// no more than it was given itself when that is less; text the program sets is not
// cut, and a number column leaves the box as it was given.
TEST_F(TextBoxTest, TypingStopsAtTheWidthOfTheBoundColumn) {
    // The limit is the smaller of the two lengths, with an own length of 0 left out: Nume with 60
    // stops at 40, with 10 at 10. Since 45 characters are typed, a result of 45 means that nothing
    // was cut, as for Salar without an own length.
    const struct {
        const char* field;
        int16_t own;    // the box's own maximum length, 0: none
        int expected;   // characters the box takes
    } cases[] = {{"Nume", 0, 40}, {"Nume", 10, 10}, {"Nume", 60, 40}, {"Obs", 30, 30}, {"Obs", 0, 45},
                 {"Salar", 0, 45}, {"Marca", 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " own " + std::to_string(c.own));
        // Detached before the length changes, so that the binding in each case meets the own
        // length already set and nothing is left from the previous column.
        box->setDBDataSource(nullptr);
        box->setMaxLength(c.own);
        bind(c.field);
        EXPECT_EQ(box->MaxLength(), c.own) << "the box keeps its own maximum length";
        enter();
        // What the field showed is replaced, so the size checked below counts typed characters
        // alone.
        editor()->selectAll();
        type(QString(45, QLatin1Char('7')));
        EXPECT_EQ(editor()->text().size(), c.expected);
        // Escape takes the field's value back before the box is left; otherwise the sevens would
        // be written to the record and the later cases would start from changed data.
        key(Qt::Key_Escape);
        leave();
    }
    box->setMaxLength(0);
    // Nume limits typing to 40 characters, yet the 50 set below stay: the limit works on the
    // keyboard and not on setText.
    bind("Nume");
    box->setText(QString(50, QLatin1Char('x')));
    EXPECT_EQ(box->Text().size(), 50) << "text the program sets is not cut";
}

// A click into the box, as into any box that selects its text on entry, leaves the
// text selected: what is typed then replaces it.
TEST_F(TextBoxTest, ClickedIntoTheTypedTextReplacesWhatItShowed) {
    bind("Nume");
    // The focus must be elsewhere beforehand, so that the click itself is the entry. A plain line
    // edit would only place the caret, and "Vasile" would then go into the middle of the old name.
    window.before->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(editor(), Qt::LeftButton, Qt::NoModifier, editor()->rect().center());
    ASSERT_EQ(focused(), box->getTextBox());
    EXPECT_EQ(editor()->selectedText(), "Popescu Ion");
    type("Vasile");
    leave();
    EXPECT_EQ(cell(0, "Nume").toText(), "Vasile");
}

TEST_F(TextBoxTest, NullShowsEmptyAndNoSourceDetaches) {
    bind("Salar");
    // Move takes a position and not a distance: Move(0) after Move(2) goes back to the first
    // record. Row 2 holds Null in Salar, which shows as an empty text and leaves no edit pending.
    rs->Move(2);
    EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(box->NeedSave());
    rs->Move(0);
    EXPECT_EQ(box->Text(), "1500.5");
    box->setDBDataSource(nullptr);
    EXPECT_EQ(box->Text(), "");
    rs->Move(1);
    EXPECT_EQ(box->Text(), "");  // the former recordset no longer reaches it
}

TEST_F(TextBoxTest, NothingShownAtDesignTimeOrWithoutRecordset) {
    // User mode is switched off before the binding, so source and field are both set and still
    // nothing is shown. The second box covers the other half: a field name without a recordset.
    box->setAmbientUserMode(false);
    bind("Nume");
    EXPECT_EQ(box->Text(), "");
    auto other = new DBTextBox;
    window.add(other);
    other->setDBDataField(QStringLiteral("Nume"));
    EXPECT_EQ(other->Text(), "");
}

TEST_F(TextBoxTest, EscapeRestoresTheField) {
    bind("Nume");
    enter();
    type("Xyz");
    EXPECT_EQ(box->Text(), "Xyz");
    int16_t seen = 0;
    // The handler gets the character code by reference, before the box acts on it. Code 27 is
    // Escape; left unchanged here, it goes on to restore the field.
    QObject::connect(box, &DBTextBox::KeyPress, [&](int16_t& a) { seen = a; });
    key(Qt::Key_Escape);
    EXPECT_EQ(seen, 27);  // the container hears the key first
    EXPECT_EQ(box->Text(), "Popescu Ion");
    EXPECT_FALSE(box->NeedSave());
}

// With no edit pending the box has nothing to restore and lets the key travel up to its parents,
// where a window can use it to close or cancel. The filter on the window proves that it arrives.
TEST_F(TextBoxTest, EscapeWithoutEditPassesToTheWindow) {
    bind("Nume");
    enter();
    struct Spy : QObject {
        bool escape = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                escape = true;
            // False lets the event go on, so the filter watches without changing what happens to
            // the key.
            return false;
        }
    } spy;
    window.installEventFilter(&spy);
    key(Qt::Key_Escape);
    EXPECT_TRUE(spy.escape);
    window.removeEventFilter(&spy);
}

// Without a field there is no value to go back to, so the typed text is replaced by an empty one.
TEST_F(TextBoxTest, EscapeInAnUnboundBoxEmptiesIt) {
    enter();
    type("abc");
    key(Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "");
}

TEST_F(TextBoxTest, RefusedWriteIsReportedAndKeepsTheFocus) {
    // An empty text is offered to the field as Null, so forbidding Null makes the write fail once
    // the box has been emptied.
    rs->Fields()->Item("Nume")->setAllowNull(false);
    bind("Nume");
    // With HandleEvents on, a refused write also brings the focus back to the box. The next test
    // leaves it off: the message still comes, but the focus moves on.
    box->setHandleEvents(true);
    enter();
    key(Qt::Key_Delete);  // the selected text goes
    EXPECT_EQ(box->Text(), "");
    leave();
    // An ASSERT, because the following line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Eroare la salvare.\r\n[4020] "))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(focused(), box->getTextBox());
    EXPECT_TRUE(box->NeedSave());
    EXPECT_EQ(cell(0, "Nume").toText(), "Popescu Ion");

    // The box is still in its edited state, so a valid text and a second Tab complete the write.
    // The message count stays at 1, which shows that the retry raised no new report.
    type("Pop");
    leave();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(cell(0, "Nume").toText(), "Pop");
    EXPECT_FALSE(box->NeedSave());
}

TEST_F(TextBoxTest, RefusedWriteWithoutHandleEventsIsReportedToo) {
    bind("Salar");
    enter();
    // Salar is a number column and NumberOnly is off, so the letters get into the box and are
    // refused only when the field is written, with error 4008.
    type("abc");
    leave();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Eroare la salvare.\r\n[4008] "))
        << ui.messages[0].text.toStdString();
    EXPECT_TRUE(box->NeedSave());
    // The unwritten text stays pending although the focus has gone on: NeedSave is the only sign
    // left in the box.
    EXPECT_EQ(focused(), window.after);
}

TEST_F(TextBoxTest, LeavingWithoutChangeWritesAndFormatsNothing) {
    bind("Salar");
    // The picture is applied to what the user edits and not to a value shown from the recordset:
    // 2300 stays "2300" and does not become "2300.00". Entering and leaving must not change that.
    box->setFormatString("#0.00");
    rs->MoveNext();  // 2300
    EXPECT_EQ(box->Text(), "2300");
    int cellChanges = 0;
    // The listener counts cell writes on the recordset itself, so a write of an equal value would
    // be noticed too, which comparing the cell's content could not show.
    auto spy = std::make_shared<RecordsetListener>();
    spy->onCellChange = [&](int32_t, int32_t, int32_t&) { ++cellChanges; };
    rs->AttachListener(spy);
    enter();
    leave();
    EXPECT_EQ(box->Text(), "2300");
    EXPECT_EQ(cellChanges, 0);
}

TEST_F(TextBoxTest, TypedAmountIsFormattedAndWritten) {
    bind("Salar");
    box->setNumberOnly(true);
    box->setFormatString("#0.00");
    // Starting from Null gives an empty box, so each typed character is one change: "1", "12",
    // "12.", "12.5" make four. Leaving rewrites the text as "12.50", the fifth, while the cell
    // receives the number 12.5.
    rs->Move(2);  // Null
    enter();
    changes = 0;
    type("12.5");
    EXPECT_EQ(changes, 4);
    leave();
    EXPECT_EQ(changes, 5);  // once more for the formatting
    EXPECT_EQ(box->Text(), "12.50");
    EXPECT_DOUBLE_EQ(cell(2, "Salar").toDouble(), 12.5);
}

TEST_F(TextBoxTest, PendingEditGoesToItsRecordWhenTheRecordsetMoves) {
    bind("Nume");
    enter();
    type("Radu");
    // The focus never leaves the box here. The pending text must reach row 0 before the box takes
    // over the value of row 1; in the opposite order "Radu" would be lost or land in the wrong
    // record.
    rs->MoveNext();  // a move made by the window while the edit is pending
    EXPECT_EQ(cell(0, "Nume").toText(), "Radu");
    EXPECT_EQ(box->Text(), "Ionescu Maria");
    EXPECT_FALSE(box->NeedSave());
}

TEST_F(TextBoxTest, NullFieldShownIsNotWrittenBackElsewhere) {
    bind("Obs");
    rs->MoveNext();      // "concediu"
    rs->MovePrevious();  // Null: the box empties
    // The text goes from "concediu" to empty by the box's own doing. If that counted as an edit,
    // the next move would write an empty value over the Null in row 0.
    EXPECT_FALSE(box->NeedSave());
    rs->MoveNext();
    EXPECT_TRUE(cell(0, "Obs").isNull());
    EXPECT_EQ(box->Text(), "concediu");
}

TEST_F(TextBoxTest, PendingEditIsPostedWithTheUpdate) {
    // The cursor must be updatable for Edit and Update to reach the database table.
    rs->setCursorType(stravon::dbCursorTypeUpdatable);
    bind("Nume");
    enter();
    rs->Edit();
    type("Dan");
    // Update makes the box hand over its text first, so "Dan" is part of the record that is posted
    // even though the box was not left.
    rs->Update();  // F9 while the focus is still in the box
    EXPECT_FALSE(box->NeedSave());
    // A separate query reads the table itself; the cells of rs would show the new value even if
    // nothing had been posted.
    auto check = conn->Execute(QStringLiteral("SELECT Nume FROM Angajati WHERE Marca = 1"));
    EXPECT_EQ(check->GetFldAsString("Nume"), "Dan");
}

TEST_F(TextBoxTest, RefusedPendingEditStopsTheUpdate) {
    rs->setCursorType(stravon::dbCursorTypeUpdatable);
    rs->Fields()->Item("Nume")->setAllowNull(false);
    bind("Nume");
    enter();
    rs->Edit();
    key(Qt::Key_Delete);
    // The box offers an empty text, the field refuses Null, and the refusal calls off the whole
    // Update. The record stays in the edit state, so the user can correct the value and post
    // again.
    rs->Update();
    EXPECT_EQ(rs->State(), stravon::dbRecStateEdit);
    ASSERT_EQ(ui.messages.size(), 1u);
    auto check = conn->Execute(QStringLiteral("SELECT Nume FROM Angajati WHERE Marca = 1"));
    EXPECT_EQ(check->GetFldAsString("Nume"), "Popescu Ion");
}

TEST_F(TextBoxTest, MultiLineWritesBackWhatIsTyped) {
    bind("Obs");
    // Switched over after binding: the second editor then follows the same field. The old text is
    // selected on entry here too, so the single "x" replaces "concediu" and counts as one change.
    box->setMultiLine(true);
    rs->MoveNext();
    EXPECT_EQ(multiEditor()->toPlainText(), "concediu");
    enter();
    changes = 0;
    type("x");
    EXPECT_TRUE(box->NeedSave());
    EXPECT_EQ(changes, 1);
    leave();
    EXPECT_EQ(cell(1, "Obs").toText(), "x");
    EXPECT_FALSE(box->NeedSave());
}

// ---------------------------------------------------------------- input rules

namespace {

// One row of the typing table. The start text passes through the same rules as the typed one, so
// it has to be valid under the row's picture.
struct TypingCase {
    const char* format;
    const char* start;  // typed into the empty box first
    int caret;          // then the caret is put here (-1: at the end)
    const char* typed;  // and this is typed
    const char* result;
};

}  // namespace

TEST_F(TextBoxTest, NumberTypingRules) {
    // The part before the point sets the integer room and the part after it the decimals. "12" +
    // ".505" under "#0.00" takes the point, 5 and 0 and drops the last 5. The ten places of
    // "#########0" keep ten digits of "-12345678901", with the minus on top. In the last row the
    // minus, typed after two digits, is dropped along with the letters.
    const TypingCase cases[] = {
        {"#0.00", "", -1, "123", "12"},         // the integer part is full at two characters
        {"#0.00", "12", -1, ".505", "12.50"},   // the point goes in; a third decimal is dropped
        {"#0.00", "12.5", 1, "7", "12.5"},      // no digit before the point while two stand there
        {"#0.00", "-12.5", -1, "-", "-12.5"},   // a second minus
        {"#0.00", "12.5", 1, "-", "12.5"},      // a minus past position 0
        {"#0.00", "-12", -1, ".25", "-12.25"},  // the minus takes no integer room
        {"#0.00", "1.5", -1, ".", "1.5"},       // one point only
        {"#########0", "", -1, "12.3", "123"},  // no point in a picture without one
        {"#########0", "", -1, "-12345678901", "-1234567890"},
        {"", "", -1, "1a2-b3", "123"},  // without a picture only the letters go
    };
    box->setNumberOnly(true);
    for (const auto& c : cases) {
        box->setFormatString(c.format);
        box->setText(QString());
        editor()->setFocus();
        type(c.start);
        // A negative caret means the end of what was really accepted, so the position is taken
        // from the editor's text and not from the length of c.start.
        editor()->setCursorPosition(c.caret < 0 ? int(editor()->text().size()) : c.caret);
        type(c.typed);
        EXPECT_EQ(box->Text(), c.result) << c.format << " " << c.start << " + " << c.typed;
    }
}

TEST_F(TextBoxTest, ValueSetByTheProgramIsShownAsSet) {
    box->setFormatString("#0.00");
    box->setText("12");
    changes = 0;
    ui.beeps = 0;
    // Six integer digits would not be let in by typing under "#0.00", but a value from the program
    // is only formatted. Text and formatting together raise one Change, and no beep is heard.
    box->setText("123456");
    EXPECT_EQ(box->Text(), "123456.00");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui.beeps, 0);
}

// View mode: a disabled box draws its value in the normal text colour, and a value
// longer than the box shows its beginning; going into the box puts the caret at the end.
TEST_F(TextBoxTest, ShownValueIsReadableAndStartsAtItsBeginning) {
    const QString text = QStringLiteral("Intreprinderea de constructii si montaj nr. 7 Bucuresti");
    box->setText(text);
    // The caret position decides which part of a long text is visible in a line edit, so position
    // 0 means that the beginning shows.
    EXPECT_EQ(editor()->cursorPosition(), 0);
    box->setEnabled(false);
    const QPalette pal = editor()->palette();
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Text), pal.color(QPalette::Active, QPalette::Text));
    box->setEnabled(true);
    // With selection on entry off, the text stays and the caret goes to its end, so the "!" is
    // appended instead of replacing the value.
    box->setSelectOnEntry(false);
    enter();
    EXPECT_EQ(editor()->cursorPosition(), int(text.size()));
    type("!");
    EXPECT_EQ(box->Text(), text + QStringLiteral("!"));
}

TEST_F(TextBoxTest, PointIsStepedOverByBackspaceAndDelete) {
    box->setNumberOnly(true);
    box->setFormatString("#0.00");
    box->setText("12.50");
    editor()->setFocus();
    // Position 3 in "12.50" is just behind the point: Backspace steps to 2 and leaves the point
    // where it is. From 2, Delete steps forward to 3. Removing the point would join the digits to
    // 1250, which the picture has no room for.
    editor()->setCursorPosition(3);
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "12.50");
    EXPECT_EQ(editor()->cursorPosition(), 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "12.50");
    EXPECT_EQ(editor()->cursorPosition(), 3);
}

TEST_F(TextBoxTest, SelectionLetsAnyCharacterInButTheShapeStillCounts) {
    box->setNumberOnly(true);
    box->setText("12");
    editor()->setFocus();
    editor()->selectAll();
    // Typed over a selection, a letter passes even with NumberOnly on, because the check of single
    // characters is not applied then. With a picture set, the resulting text as a whole is still
    // checked.
    type("a");
    EXPECT_EQ(box->Text(), "a");

    box->setFormatString("#0.00");
    box->setText("1.25");
    editor()->setSelection(0, 1);
    ui.beeps = 0;
    // insert() goes round the key handling, so only the check of the finished text can refuse it.
    // "1" replaced by "123" would give 123.25, three digits where "#0" has two; the old text comes
    // back with one beep.
    editor()->insert("123");  // typed over the selection: three integer digits do not fit
    EXPECT_EQ(box->Text(), "1.25");
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(TextBoxTest, MaximumValueMark) {
    box->setNumberOnly(true);
    // The width is taken before a maximum is set, as the mark makes the control 90 twips wider.
    const int width = box->widthTwips();
    box->setUsrMaxValue(Value(int32_t(100)));
    enter();
    // 1 and 15 are below the maximum of 100, so the mark appears with the last digit.
    type("150");
    EXPECT_TRUE(box->ErrorShown());
    EXPECT_EQ(box->widthTwips(), width + 90);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    // A value within the maximum takes the error away but not the room made for it. The control
    // gets its old width back only through ForceUsrError(false), which avoids a layout that jumps
    // while the user types.
    type("90");
    EXPECT_FALSE(box->ErrorShown());
    EXPECT_EQ(box->widthTwips(), width + 90);
    box->ForceUsrError(false);
    EXPECT_EQ(box->widthTwips(), width);

    box->ForceUsrError(true, "Prea mare");
    EXPECT_TRUE(box->ErrorShown());
    EXPECT_EQ(box->UsrErrMsg(), "Prea mare");
    // Each call sets the message anew: without a text the former "Prea mare" is cleared and the
    // mark stays.
    box->ForceUsrError(true);
    EXPECT_EQ(box->UsrErrMsg(), "");
    editor()->selectAll();
    key(Qt::Key_Delete);
    EXPECT_TRUE(box->ErrorShown());  // an empty box leaves the mark as it was
}

// The same maximum and the same digits as in the test before, but without NumberOnly the text is
// not compared with the maximum.
TEST_F(TextBoxTest, NoMaximumCheckWithoutNumberOnly) {
    box->setUsrMaxValue(Value(int32_t(100)));
    enter();
    type("150");
    EXPECT_FALSE(box->ErrorShown());
}

TEST_F(TextBoxTest, OneCharacterTagSkipsTheNextChange) {
    // A tag of one character works as a one-time switch: the next change of text raises no Change
    // and uses the tag up, so the change after it is heard again.
    box->setTag("x");
    changes = 0;
    box->setText("abc");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->Tag(), "");
    box->setText("abcd");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextBoxTest, DateReaders) {
    // The day comes first whatever the English settings say: 5/3/2024 is 5 March, and
    // GetFormatDate pads it to two digits. 31 February does not exist, so it gives an empty text
    // and no neighbouring date.
    box->setText("5/3/2024");
    EXPECT_TRUE(box->IsDate());
    EXPECT_EQ(box->GetFormatDate(), "05/03/2024");
    EXPECT_EQ(box->GetValueAsDate().toDate(), corvalt::Date::fromYmd(2024, 3, 5));
    box->setText("31/02/2024");
    EXPECT_FALSE(box->IsDate());
    EXPECT_EQ(box->GetFormatDate(), "");
}

TEST_F(TextBoxTest, ButtonClickFromTheKeyAndTheImage) {
    int clicks = 0;
    QObject::connect(box, &DBTextBox::ButtonClick, [&] { ++clicks; });
    box->setShowButton(true);
    box->setHandleButtonClick(true);
    enter();
    // With HandleButtonClick on, Alt+Down raises ButtonClick and a click on the image does not;
    // with it off, the image raises the signal. The counter goes 1, 1, 2.
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(box->findChild<QLabel*>("imgBut"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    box->setHandleButtonClick(false);
    QTest::mouseClick(box->findChild<QLabel*>("imgBut"), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TextBoxTest, KeyUpTwiceFromTheSingleLineEditorOnceFromTheOther) {
    int ups = 0;
    // Windows that handle KeyUp have to bear two calls for one key released in the single-line
    // editor and one in the multi-line editor. Changing this count changes how often their
    // handlers run.
    QObject::connect(box, &DBTextBox::KeyUp, [&](int16_t&, int16_t&) { ++ups; });
    enter();
    type("a");
    EXPECT_EQ(ups, 2);
    box->setMultiLine(true);
    ups = 0;
    enter();
    type("a");
    EXPECT_EQ(ups, 1);
}

TEST_F(TextBoxTest, KeyCodeClearedByTheWindowSwitchesTheRuleOff) {
    box->setNumberOnly(true);
    box->setFormatString("#0.00");
    box->setText("12.50");
    QObject::connect(box, &DBTextBox::KeyPress, [](int16_t& a) {
        // The code is passed by reference, so a window can swap a character before the rules see
        // it: "x" alone would be refused by NumberOnly, while the 7 it becomes is accepted.
        if (a == 'x') a = '7';
    });
    QObject::connect(box, &DBTextBox::KeyDown, [](int16_t& code, int16_t&) {
        // 46 is the code that arrives for Delete. Set to 0, it tells the box to ignore the key;
        // with the caret at 4 the last 0 of "12.50" would otherwise go.
        if (code == 46) code = 0;
    });
    editor()->setFocus();
    editor()->setCursorPosition(4);
    key(Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "12.50");  // Delete switched off by the window
    editor()->setCursorPosition(5);
    // One decimal is removed directly in the editor to make room, since "12.50" already has the
    // two that the picture allows. setText leaves the caret at the end, where the 7 goes.
    editor()->setText("12.5");
    type("x");  // the window turned it into a digit
    EXPECT_EQ(box->Text(), "12.57");
}

// ---------------------------------------------------------------- layout and look

TEST_F(TextBoxTest, LayoutInTwips) {
    // Heights are derived from the font of the running system, so the test does not depend on one
    // font. A pixel is 15 twips here: 200 by 80 pixels are 3000 by 1200 twips.
    const double textH = corvalt::widgets::twips(QFontMetrics(box->font()).height());
    box->setBorder(true);
    box->setCaption(QString());
    // Both sizes are corrected: the width of 60 is raised to the minimum of 100, and the height of
    // 300 gives way to the text height plus 15.
    box->setSizeTwips(60, 300);
    box->setWidthEditor(0);
    EXPECT_EQ(box->widthTwips(), 100);
    EXPECT_EQ(box->heightTwips(), int(textH + 15));
    box->setSizeTwips(3000, 300);
    // An editor width of 0 means all the room there is: between the borders of one pixel the
    // editor runs from 15 to 2985.
    box->setWidthEditor(0);
    const QRectF ed = twipsRect(editor());
    EXPECT_EQ(ed.left(), 15);
    EXPECT_EQ(ed.right(), 3000 - 15);
    auto* lBottom = box->findChild<corvalt::widgets::LineShape*>("lBottom");
    EXPECT_EQ(lBottom->X1(), 0);
    EXPECT_EQ(lBottom->X2(), ed.width() + 15);
    EXPECT_EQ(lBottom->Y1(), box->heightTwips() - 15);
    auto* lTop = box->findChild<corvalt::widgets::LineShape*>("lTop");
    EXPECT_EQ(lTop->Y1(), box->heightTwips() - 45);

    box->setShowButton(true);
    box->setWidthEditor(1500);
    const QRectF ed2 = twipsRect(editor());
    const QRectF but = twipsRect(box->findChild<QLabel*>("imgBut"));
    // The button takes the last 225 twips, starting at 2775, and the editor ends one pixel before
    // it, at 2760. The line lTop follows the editor and starts one pixel to its left.
    EXPECT_EQ(but.left(), 3000 - 225);
    EXPECT_EQ(ed2.right(), but.left() - 15);
    EXPECT_EQ(lTop->X1(), ed2.left() - 15);

    // Sixty wide letters are far longer than the 200 twips asked for, so the caption sets the
    // least width: its own length plus at least 100.
    box->setCaption(QString(60, QLatin1Char('W')));
    const double capW =
        corvalt::widgets::twips(QFontMetrics(box->font()).horizontalAdvance(QString(60, QLatin1Char('W'))));
    box->setSizeTwips(200, 300);
    box->setWidthEditor(0);
    EXPECT_GE(box->widthTwips(), int(capW + 100));
}

TEST_F(TextBoxTest, MultiLineFrameAndButton) {
    box->setBorder(false);
    box->setText("linia unu");
    box->setShowButton(true);
    box->setMultiLine(true);
    box->resize(200, 80);  // 3000 x 1200 twips
    // A separate editor width has no meaning in multi-line mode: the value is ignored and reads
    // back as 0. The text typed in the other mode is carried over.
    box->setWidthEditor(700);
    EXPECT_EQ(box->WidthEditor(), 0);
    EXPECT_EQ(multiEditor()->toPlainText(), "linia unu");
    auto* frame = box->findChild<corvalt::widgets::RectShape*>("spBorder");
    EXPECT_FALSE(frame->isHidden());  // shown even without Border
    EXPECT_EQ(frame->WidthTwips(), 3000);
    // The button sits in the bottom right corner of the control, so its right and bottom edges
    // equal the full 3000 and 1200.
    const QRectF but = twipsRect(box->findChild<QLabel*>("imgBut"));
    EXPECT_EQ(but.right(), 3000);
    EXPECT_EQ(but.bottom(), 1200);
}

TEST_F(TextBoxTest, DisabledLook) {
    box->setBorder(true);
    auto* lBottom = box->findChild<corvalt::widgets::LineShape*>("lBottom");
    box->setEnabled(false);
    EXPECT_EQ(lBottom->BorderColor(), 0x808080u);
    // The colour given to a disabled box is kept but not shown: the line stays grey, and the green
    // appears once the box is enabled again.
    box->setBorderColor(0x00FF00);
    EXPECT_EQ(lBottom->BorderColor(), 0x808080u);
    box->setEnabled(true);
    EXPECT_EQ(lBottom->BorderColor(), 0x00FF00u);
}

TEST_F(TextBoxTest, AmbientFontReachesTheBoxUntilItHasItsOwn) {
    QFont big = window.font();
    big.setPointSize(20);
    window.setFont(big);
    EXPECT_EQ(box->Font().pointSize(), 20);
    // A font set on the box itself cuts the tie to the window: after setFont, the window's 24
    // points no longer reach it and it stays at 8.
    QFont own = big;
    own.setPointSize(8);
    box->setFont(own);
    big.setPointSize(24);
    window.setFont(big);
    EXPECT_EQ(box->Font().pointSize(), 8);
}

TEST_F(TextBoxTest, StoredPropertiesRoundTrip) {
    // InitProperties takes the name for the caption, which is why the bag holds "DBtx_Nume"
    // although setCaption is never called.
    box->InitProperties("DBtx_Nume");
    box->setDBDataField("Nume");
    box->setFormatString("#0.00");
    box->setNumberOnly(true);
    box->setShowButton(true);
    box->setUsrMaxValue(Value(int32_t(500)));
    box->setBackColor(0x80000005);
    box->setMaxLength(12);
    MemoryPropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("Caption").toText(), "DBtx_Nume");
    // Values equal to their default are left out of the bag, so the default used in writing and
    // the one used in reading must agree; Border comes back True below without being stored.
    EXPECT_FALSE(bag.contains("Border"));  // True is the default
    EXPECT_FALSE(bag.contains("Font"));
    EXPECT_FALSE(bag.ReadProperty("IsUserFont").toBool());

    DBTextBox back;
    back.ReadProperties(bag);
    EXPECT_EQ(back.DBDataField(), "Nume");
    EXPECT_EQ(back.FormatString(), "#0.00");
    EXPECT_TRUE(back.NumberOnly());
    EXPECT_TRUE(back.ShowButton());
    EXPECT_TRUE(back.Border());
    EXPECT_EQ(back.UsrMaxValue().toInt32(), 500);
    EXPECT_EQ(back.BackColor(), 0x80000005u);
    EXPECT_EQ(back.MaxLength(), 12);
    EXPECT_EQ(back.Caption(), "DBtx_Nume");
    EXPECT_TRUE(back.SelectOnEntry());
    // Writing the copy again must give the same keys. A property that is stored but not read back,
    // or the reverse, shows up as a difference here.
    MemoryPropertyBag again;
    back.WriteProperties(again);
    EXPECT_EQ(again.keys(), bag.keys());

    DBTextBox empty;
    // An empty bag gives every property its reading default. Colours hold red in the lowest byte,
    // so the 255 for the error colour is pure red.
    empty.ReadProperties(MemoryPropertyBag());
    EXPECT_EQ(empty.BackColor(), 0x80000018u);
    EXPECT_EQ(empty.Caption(), "Caption");
    EXPECT_EQ(empty.UsrErrColor(), 255u);
}

// ---------------------------------------------------------------- typed after a click
//
// A clerk clicks into a bound box, types the value and leaves the box; the
// record, posted, holds exactly what was typed.

namespace {

// One case of clicking, typing and posting. The shown value is pasted into an UPDATE as it stands,
// so a date carries its own quotes.
struct BoundTyping {
    const char* field;
    const char* format;  // FormatString
    bool numberOnly;
    const char* shown;  // the field's value before, as SQL
    bool romanian;
    double at;  // where the click lands, as a fraction of the editor's width
    const char* keys;  // "^A" is Ctrl+A
    const char* stored;  // the column read back, as text under "." decimals
};

// Fixture for the full way from a click to the database. It keeps no box as a member: run() makes
// one for each case and removes it again.
class TypedBoxTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        // The date column lives in a table of its own, with one record under key 1 like the one
        // used in Angajati.
        conn->Execute(QStringLiteral("CREATE TABLE Contracte (Marca INTEGER PRIMARY KEY, DataAng DATE)"));
        conn->Execute(QStringLiteral("INSERT INTO Contracte (Marca, DataAng) VALUES (1, '2020-01-15')"));
        window.showActive();
    }
    QString tableOf(const char* field) const {
        return QLatin1String(field) == QLatin1String("DataAng") ? QStringLiteral("Contracte")
                                                               : QStringLiteral("Angajati");
    }
    // Types the case into a new box bound to record 1 and posts the record.
    void run(const BoundTyping& c) {
        const QString table = tableOf(c.field);
        const QString column = QLatin1String(c.field);
        // The starting value is written to the table before the query below is run, so the
        // recordset and the box begin with it.
        conn->Execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE Marca = 1").arg(table, column,
                                                                              QLatin1String(c.shown)));
        if (c.romanian) {
            // The settings decide how numbers and dates are shown and read, so they are switched
            // before the box is made and put back at the end of the case.
            corvalt::Regional r = corvalt::Regional::romanian();
            corvalt::Regional::setCurrent(r);
        }
        // This local recordset hides the fixture's rs: every case needs a fresh query with its own
        // column.
        auto rs = conn->Execute(QStringLiteral("SELECT Marca, %1 FROM %2 ORDER BY Marca").arg(column, table));
        rs->setCursorType(stravon::dbCursorTypeUpdatable);
        rs->MoveFirst();
        auto* box = window.add(new DBTextBox);
        box->setSizeTwips(3000, 300);
        box->setAlignment(1);
        box->setNumberOnly(c.numberOnly);
        box->setFormatString(QLatin1String(c.format));
        box->setDBDataSource(rs);
        box->setDBDataField(column);
        box->show();
        window.before->setFocus(Qt::TabFocusReason);
        // The record is put into edit before the box is entered, as Update can only post a record
        // that is being edited.
        rs->Edit();  // the window's "Modific"
        QWidget* editor = box->getTextBox();
        // The point lies 2 pixels inside the given fraction and at least 2 from the left edge. In
        // an editor 200 pixels wide, 0.05 lands at 8 and 1.0 at 198.
        QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier,
                          QPoint(std::max(2, int(editor->width() * c.at) - 2), editor->height() / 2));
        // Lets work queued during the entry finish before keys arrive, so that the typing meets
        // the box in its settled state.
        QCoreApplication::processEvents();
        ASSERT_EQ(focused(), editor);
        QString keys = QLatin1String(c.keys);
        // The marker stands for a key chord and must be cut off before typing: "^A7,25" becomes
        // Ctrl+A followed by "7,25".
        if (keys.startsWith(QLatin1String("^A"))) {
            key(Qt::Key_A, Qt::ControlModifier);
            keys = keys.mid(2);
        }
        type(keys);
        // The Tab moves the value from the box into the record, and the Update after it moves the
        // record into the table; both steps are under test.
        key(Qt::Key_Tab);
        EXPECT_NE(focused(), editor);
        rs->Update();
        // The box goes before the next case, so that the window does not fill up with bound boxes
        // that stand in the tab order.
        delete box;
        corvalt::Regional::setCurrent(corvalt::Regional::english());
    }
    // Reads the value with a new query, after run() has posted it. Fifteen digits keep the binary
    // rounding tail out of the text, so 20.92 reads as "20.92"; QString::number writes a point
    // whatever the settings.
    QString stored(const BoundTyping& c) {
        auto r = conn->Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Marca = 1")
                                   .arg(QLatin1String(c.field), tableOf(c.field)));
        const Value v = r->Fields()->Item(QLatin1String(c.field))->Value();
        if (v.type() == Value::Type::Date) return v.toDate().toIso();
        return QString::number(v.toDouble(), 'g', 15);
    }
    TestWindow window;
};

}  // namespace

TEST_F(TypedBoxTest, WhatIsTypedAfterAClickIsStored) {
    // If the click left the caret beside the 0 instead of selecting it, "4050" could end up as
    // 40500, so the cases click near both ends and in the middle. Under Romanian settings both
    // "20,92" and "20.92" must give 20.92, while 03/15/2024 and 15.03.2024 are the same day
    // written under two settings.
    const BoundTyping cases[] = {
        // An amount box with its picture: the 0 shown is typed over.
        {"Salar", "#######0.00", true, "0", false, 0.5, "4050", "4050"},
        {"Salar", "#######0.00", true, "0", false, 0.05, "4050", "4050"},
        {"Salar", "#######0.00", true, "0", false, 1.0, "4050", "4050"},
        {"Salar", "#######0.00", true, "0", false, 0.5, "20.92", "20.92"},
        {"Salar", "#######0.00", true, "0", true, 0.5, "20,92", "20.92"},
        {"Salar", "#######0.00", true, "0", true, 0.5, "20.92", "20.92"},
        {"Salar", "#0.00", true, "12.5", true, 0.5, "^A7,25", "7.25"},
        {"Salar", "#######0.00", true, "1500.5", false, 0.5, "^A4050", "4050"},
        // A right-aligned box without rules, as the salary windows place it.
        {"Salar", "", false, "0", false, 0.5, "4050", "4050"},
        {"Salar", "", false, "0", true, 0.5, "20,92", "20.92"},
        {"Salar", "", false, "2300", false, 0.9, "4050", "4050"},
        // A whole number with its picture.
        {"Cod_Functie", "#########0", true, "10", false, 0.5, "20", "20"},
        {"Cod_Functie", "#########0", true, "0", false, 0.1, "4050", "4050"},
        // A date typed as the settings write it (the English ones put the month first).
        {"DataAng", "", false, "'2020-01-15'", false, 0.5, "03/15/2024", "2024-03-15"},
        {"DataAng", "", false, "'2020-01-15'", true, 0.5, "15.03.2024", "2024-03-15"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.field) + " " + c.format + " " + c.shown +
                                 (c.romanian ? " ro " : " ") + c.keys;
        run(c);
        EXPECT_EQ(stored(c), QString::fromLatin1(c.stored)) << what;
        // A case that stores the right value but shows an error on the way fails as well. The
        // message text is read only on failure, when the list has a first entry.
        EXPECT_TRUE(ui.messages.empty()) << what << ": " << ui.messages.front().text.toStdString();
        ui.messages.clear();
    }
}

TEST_F(TypedBoxTest, AClickIntoAnEnteredBoxPlacesTheCaret) {
    // Once in the box, a click edits where it lands: the clerk corrects one digit.
    auto* box = window.add(new DBTextBox);
    box->setSizeTwips(3000, 300);
    box->setNumberOnly(true);
    box->setText(QStringLiteral("1500"));
    box->show();
    auto* editor = qobject_cast<QLineEdit*>(box->getTextBox());
    // The box is entered by focus first, which selects the text. The click that follows is then no
    // entry: it drops the selection and puts the caret behind "1500", so the 7 makes 15007.
    editor->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->hasSelectedText());
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(editor->width() - 2, editor->height() / 2));
    EXPECT_FALSE(editor->hasSelectedText());
    type("7");
    EXPECT_EQ(box->Text(), QStringLiteral("15007"));
}

// ---------------------------------------------------------------- check box

namespace {

// Fixture of the check box tests. The counter takes in clicks raised by values shown or set from
// the program as well as those of the user.
class CheckBoxTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        box = window.add(new DBCheckBox);
        box->resize(150, 20);
        window.showActive();
        QObject::connect(box, &DBCheckBox::Click, [this] { ++clicks; });
    }
    TestWindow window;
    DBCheckBox* box = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(CheckBoxTest, ShowsTheFieldAsItsState) {
    // 1, -1 and True are checked, 0 and False unchecked, and Null or another number gives state 2,
    // the undecided one. Fractions go to a whole number first: 0.4 counts as 0, 1.5 ends in state
    // 2.
    struct Case {
        Value value;
        int16_t state;
    };
    const Case cases[] = {
        {Value(int32_t(1)), 1},  {Value(int32_t(0)), 0}, {Value::null(), 2},
        {Value(int32_t(5)), 2},  {Value(true), 1},       {Value(false), 0},
        {Value(int32_t(-1)), 1}, {Value(0.4), 0},        {Value(1.5), 2},
    };
    box->setDBDataSource(rs);
    box->setDBDataField("Activ");
    for (const auto& c : cases) {
        // The column is made a variant so that the cell can hold each of these types as given,
        // without conversion to the column's own type.
        rs->Fields()->Item("Activ")->setDataType(stravon::adVariant);
        rs->SetMatrixValueRaw(0, rs->Fields()->Item("Activ")->Index(), c.value);
        // The box reads its field when the recordset moves, so going away and back makes it show
        // the value put into the cell.
        rs->MoveNext();
        rs->MoveFirst();
        EXPECT_EQ(box->Value(), c.state) << c.value.toText().toStdString();
        EXPECT_FALSE(box->NeedSave());
    }
    // A field that the recordset does not have is shown like Null and raises no error.
    box->setDBDataField("NuExista");
    EXPECT_EQ(box->Value(), 2);
}

TEST_F(CheckBoxTest, ShowingRaisesClickButIsNoEdit) {
    box->setDBDataSource(rs);
    clicks = 0;
    box->setDBDataField("Activ");  // 1
    EXPECT_EQ(box->Value(), 1);
    // Going from unchecked to checked raises one Click although nobody clicked. Handlers must
    // expect it while a record is shown; NeedSave tells the two apart.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box->NeedSave());
    window.before->setFocus();
    box->innerBox()->setFocus();
    window.after->setFocus();
    EXPECT_EQ(ui.messages.size(), 0u);
}

TEST_F(CheckBoxTest, UserClickIsWrittenOnLeaving) {
    box->setDBDataSource(rs);
    box->setDBDataField("Activ");
    rs->MoveNext();  // 0
    window.before->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), box->innerBox());
    key(Qt::Key_Space);
    EXPECT_EQ(box->Value(), 1);
    EXPECT_TRUE(box->NeedSave());
    // The tick changes at once, but the cell keeps 0 until the focus leaves, just as with a text
    // box.
    EXPECT_EQ(cell(1, "Activ").toInt32(), 0);
    key(Qt::Key_Tab);
    EXPECT_EQ(cell(1, "Activ").toInt32(), 1);
    EXPECT_FALSE(box->NeedSave());

    // The point is near the left edge at half height, where the tick box is drawn. This second
    // edit is left by a focus change from the program and is written all the same.
    QTest::mouseClick(box->innerBox(), Qt::LeftButton, {}, QPoint(8, box->innerBox()->height() / 2));
    EXPECT_EQ(box->Value(), 0);
    window.after->setFocus();
    EXPECT_EQ(cell(1, "Activ").toInt32(), 0);
}

TEST_F(CheckBoxTest, PendingClickGoesToItsRecordWhenTheRecordsetMoves) {
    box->setDBDataSource(rs);
    box->setDBDataField("Activ");
    rs->MoveNext();  // 0
    box->innerBox()->setFocus();
    key(Qt::Key_Space);
    rs->MovePrevious();
    // Both records end up with 1, so the state of the box alone could not show where the click
    // went; the cell of row 1 does.
    EXPECT_EQ(cell(1, "Activ").toInt32(), 1);
    EXPECT_EQ(box->Value(), 1);  // record 0 holds 1 as well
    EXPECT_FALSE(box->NeedSave());
}

TEST_F(CheckBoxTest, ValueSetByTheWindowIsWrittenToo) {
    box->setDBDataSource(rs);
    box->setDBDataField("Activ");
    rs->MoveNext();
    box->innerBox()->setFocus();
    // Unlike a value that arrives from the recordset, one set through setValue counts as an edit
    // and is written when the focus leaves.
    box->setValue(1);
    window.after->setFocus();
    EXPECT_EQ(cell(1, "Activ").toInt32(), 1);
}

TEST_F(CheckBoxTest, UnboundBoxWritesNothingAndStaysEdited) {
    box->innerBox()->setFocus();
    key(Qt::Key_Space);
    window.after->setFocus();
    // With no field to write to, the edit is never settled and NeedSave stays on after leaving.
    EXPECT_TRUE(box->NeedSave());
    box->setDBDataSource(rs);
    box->setCaption("Activ");
    // Taking the source away empties the caption but leaves the tick as the user set it.
    box->setDBDataSource(nullptr);
    EXPECT_EQ(box->Caption(), "");
    EXPECT_EQ(box->Value(), 1);
}

// The tick stands out of its box whatever ground the window gives the control: the
// windows paint a focused box dark blue (0x800000) or in the highlight colour. The
// tick is what differs between the checked and the unchecked picture; it must differ
// strongly from the box under it. The caption stays readable on a dark ground.
TEST_F(CheckBoxTest, TheTickShowsOnAnyGround) {
    const struct {
        uint32_t back;
        const char* what;
    } cases[] = {
        {0x800000, "dark blue focus"},
        {0x8000000D, "highlight"},
        {0x80000018, "info background"},
        {0x00FFFFFF, "white"},
        {0x00000000, "black"},
    };
    box->setCaption("Activ");
    box->resize(150, 24);
    // Lightness runs from 0 to 255, so the 120 asked for below is nearly half the scale.
    const auto lightness = [](QRgb c) { return QColor(c).lightness(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->setBackColor(c.back);
        box->setValue(0);
        const QImage off = box->innerBox()->grab().toImage();
        box->setValue(1);
        const QImage on = box->innerBox()->grab().toImage();
        // Both pictures must have the same size, since the loop below uses one pair of coordinates
        // for the two.
        ASSERT_EQ(off.size(), on.size());
        // Only the strongest pixel counts: the tick is small and its edges are blended, so an
        // average over the whole picture would hide it.
        int strongest = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                strongest = std::max(strongest, std::abs(lightness(on.pixel(x, y)) - lightness(off.pixel(x, y))));
        EXPECT_GE(strongest, 120) << "the tick is hardly seen";
        const QPalette p = box->innerBox()->palette();
        EXPECT_GE(std::abs(p.color(QPalette::WindowText).lightness() - p.color(QPalette::Window).lightness()), 100)
            << "the caption is hardly seen";
        // The box may pick other colours for drawing, but the property must return what was set,
        // or a later save would store a different colour.
        EXPECT_EQ(box->BackColor(), c.back) << "the control keeps the colour it was given";
    }
}

TEST_F(CheckBoxTest, StoredCaptionDefault) {
    MemoryPropertyBag bag;
    // The caption equals the default name, so it is not stored and comes back through the reading
    // default. The second bag holds values away from the defaults.
    box->setCaption("DBCheckBox");
    box->WriteProperties(bag);
    EXPECT_FALSE(bag.contains("Caption"));
    DBCheckBox a;
    a.ReadProperties(bag);
    EXPECT_EQ(a.Caption(), "DBCheckBox");
    box->setCaption("Activ");
    box->setValue(2);
    box->setAlignment(DBChkRightJustify);
    MemoryPropertyBag bag2;
    box->WriteProperties(bag2);
    DBCheckBox b;
    b.ReadProperties(bag2);
    EXPECT_EQ(b.Caption(), "Activ");
    EXPECT_EQ(b.Value(), 2);
    EXPECT_EQ(b.Alignment(), 1);
    EXPECT_EQ(b.BackColor(), 0x80000018u);
}

// ---------------------------------------------------------------- label

namespace {

// Fixture of the label tests. A label never takes part in editing, so these look at what it shows
// and at the mouse events it passes on.
class LabelTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        label = window.add(new DBLabel);
        window.showActive();
    }
    TestWindow window;
    DBLabel* label = nullptr;
};

}  // namespace

TEST_F(LabelTest, ShowsTheFieldAndFollowsMoves) {
    // The field is named before the source here, the reverse of bind() in the text box tests:
    // either order must end in the value being shown.
    label->setDBDataField("Nume");
    EXPECT_EQ(label->Caption(), "");  // nothing until a recordset is set
    label->setDBDataSource(rs);
    EXPECT_EQ(label->Caption(), "Popescu Ion");
    const int narrow = label->width();
    rs->MoveNext();
    EXPECT_EQ(label->Caption(), "Ionescu Maria");
    label->setDBDataField("Salar");
    EXPECT_EQ(label->Caption(), "2300");
    rs->MoveNext();
    EXPECT_EQ(label->Caption(), "");  // Null
    label->setDBDataField("Nume");
    // The cell changes without a move, and the label keeps the old text. Going to the first record
    // and back to the last one makes it read the field again.
    rs->Fields()->Item("Nume")->setValue(Value("Georgescu Ana Maria Elena"));
    EXPECT_EQ(label->Caption(), "Georgescu Ana");  // shown only after a move
    rs->MoveFirst();
    rs->MoveLast();
    EXPECT_EQ(label->Caption(), "Georgescu Ana Maria Elena");
    EXPECT_GT(label->width(), narrow);
    const int wide = label->width();
    // Detaching empties the text but keeps the width, so the label does not shrink to nothing.
    label->setDBDataSource(nullptr);
    EXPECT_EQ(label->Caption(), "");
    EXPECT_EQ(label->width(), wide);
    label->setDBDataSource(rs);
    label->setDBDataField("Nimic");
    EXPECT_EQ(label->Caption(), "");
}

TEST_F(LabelTest, MouseEventsReachTheWindow) {
    label->setCaption("Nume");
    QStringList seen;
    QObject::connect(label, &DBLabel::MouseDown,
                     [&](int16_t& b, int16_t&, float&, float&) { seen << QString("down %1").arg(b); });
    QObject::connect(label, &DBLabel::MouseUp,
                     [&](int16_t& b, int16_t&, float&, float&) { seen << QString("up %1").arg(b); });
    QObject::connect(label, &DBLabel::Click, [&] { seen << "click"; });
    QObject::connect(label, &DBLabel::DBLClick, [&] { seen << "dbl"; });
    QTest::mouseClick(label->innerLabel(), Qt::LeftButton);
    QTest::mouseDClick(label->innerLabel(), Qt::LeftButton);
    // Only the start of the list is compared, as the double click adds further presses and
    // releases behind it. Button 1 is the left one.
    EXPECT_EQ(seen.mid(0, 3), QStringList({"down 1", "up 1", "click"}));
    EXPECT_TRUE(seen.contains("dbl"));
}

TEST_F(LabelTest, StoredProperties) {
    label->setCaption("Total");
    label->setAlignment(2);
    label->setAutoSize(false);
    MemoryPropertyBag bag;
    label->WriteProperties(bag);
    // The comparison covers the order as well as the set of keys, so properties left at their
    // default must not appear.
    EXPECT_EQ(bag.keys(), QStringList({"AutoSize", "Caption", "Alignment"}));
    DBLabel back;
    back.ReadProperties(bag);
    EXPECT_EQ(back.Caption(), "Total");
    EXPECT_EQ(back.Alignment(), 2);
    EXPECT_FALSE(back.AutoSize());
    DBLabel empty;
    empty.ReadProperties(MemoryPropertyBag());
    EXPECT_EQ(empty.Caption(), "DBLabel");
    EXPECT_TRUE(empty.AutoSize());
}

// ---------------------------------------------------------------- flat button

TEST(FlatButton, AccessKeyFromTheCaption) {
    ZorvexButton b;
    struct Case {
        const char* caption;
        QChar key;
    };
    // The letter behind the ampersand becomes the key, in upper case: "Sa&lveaza" gives L. Without
    // an ampersand, or with one at the very end, there is no key.
    const Case cases[] = {
        {"&Save", QLatin1Char('S')}, {"Sa&lveaza", QLatin1Char('L')}, {"Save", QChar()}, {"Save&", QChar()}};
    for (const auto& c : cases) {
        b.setCaption(c.caption);
        EXPECT_EQ(b.AccessKey(), c.key) << c.caption;
    }
}

TEST(FlatButton, ColoursHoldNothing) {
    ZorvexButton b;
    b.setBorderColor(0xFF);
    b.setBackColor(0xFF);
    // Both properties accept a colour and read back 0; the line keeps its own grey, which shows
    // that the red given had no effect on the look.
    EXPECT_EQ(b.BorderColor(), 0u);
    EXPECT_EQ(b.BackColor(), 0u);
    EXPECT_EQ(b.BorderLineColor(), 0xC0C0C0u);
}

TEST(FlatButton, LooksFollowTheMouse) {
    TestWindow window;
    auto* b = window.add(new ZorvexButton);
    b->setCaption("&Salveaza");
    b->resize(90, 24);
    window.showActive();
    QStringList seen;
    QObject::connect(b, &ZorvexButton::MouseDown,
                     [&](int16_t&, int16_t&, float&, float&) { seen << "down"; });
    QObject::connect(b, &ZorvexButton::MouseUp, [&](int16_t&, int16_t&, float&, float&) { seen << "up"; });
    QObject::connect(b, &ZorvexButton::Click, [&] { seen << "click"; });

    // The looks go Normal, Hover, Pressed, Hover, Normal. Releasing inside the button returns to
    // Hover because the mouse is still over it, and the face goes from white back to light grey.
    QTest::mouseMove(b, QPoint(10, 10));
    EXPECT_EQ(b->CurrentLook(), ZorvexButton::Look::Hover);
    EXPECT_TRUE(b->tracker()->Tracking());
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b->CurrentLook(), ZorvexButton::Look::Pressed);
    EXPECT_EQ(b->FaceColor(), 0xFFFFFFu);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b->CurrentLook(), ZorvexButton::Look::Hover);
    EXPECT_EQ(b->FaceColor(), 0xE0E0E0u);
    EXPECT_EQ(seen, QStringList({"down", "up", "click"}));
    // The Leave event is sent by hand, so the result does not hang on where the pointer of the
    // machine really is. It must also end the tracking that the first move began.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(b->CurrentLook(), ZorvexButton::Look::Normal);
    EXPECT_FALSE(b->tracker()->Tracking());

    seen.clear();
    // The key is pressed in another control, and the window passes Alt+S on to the button by the
    // letter from "&Salveaza". It gives a Click without the mouse signals.
    QTest::keyClick(window.before, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(seen, QStringList({"click"}));
}

TEST(FlatButton, DefaultButtonHasABlackBorder) {
    ZorvexButton b;
    // Zero is black and replaces the grey 0xC0C0C0 that a button has when it is not the default
    // one.
    b.setAmbientDisplayAsDefault(true);
    EXPECT_EQ(b.BorderLineColor(), 0u);
}

TEST(FlatButton, StoredProperties) {
    ZorvexButton b;
    b.setCaption("&OK");
    b.setAlignment(1);
    MemoryPropertyBag bag;
    b.WriteProperties(bag);
    // Enabled is stored although it was not set here. The access key is not stored: it is worked
    // out again from the caption on reading, as the last line checks.
    EXPECT_EQ(bag.keys(), QStringList({"Caption", "Alignment", "Enabled"}));
    ZorvexButton back;
    back.ReadProperties(bag);
    EXPECT_EQ(back.Alignment(), 1);
    EXPECT_EQ(back.Caption(), "&OK");
    EXPECT_EQ(back.AccessKey(), QLatin1Char('O'));
}

// ---------------------------------------------------------------- library functions

TEST(ParseDate, DayMonthYearTexts) {
    boundtest::RegionalScope regional;
    struct Case {
        const char* text;
        int y, m, d;  // 0: Null
    };
    // The day comes first, both separators must be the same, and blanks around them are allowed.
    // Short years split between 3, which gives 2003, and 45, which gives 1945. Nothing may follow
    // the year, so a time behind the date makes the text invalid, as does the year in front.
    const Case cases[] = {
        {"31/12/2024", 2024, 12, 31}, {"1-2-3", 2003, 2, 1},       {"05.06.1999", 1999, 6, 5},
        {"7 / 8 / 2020", 2020, 8, 7}, {"29.02.2024", 2024, 2, 29}, {"1/1/45", 1945, 1, 1},
        {"29.02.2023", 0, 0, 0},      {"31/04/2020", 0, 0, 0},     {"0/1/2020", 0, 0, 0},
        {"1/13/2020", 0, 0, 0},       {"5/6/0", 0, 0, 0},          {"2020", 0, 0, 0},
        {"12/2024", 0, 0, 0},         {"1/2/2020 10:30", 0, 0, 0}, {"", 0, 0, 0},
        {"2024-01-05", 0, 0, 0},      {"05-06/2020", 0, 0, 0},     {"1/2-2024", 0, 0, 0},
        {"a/b/c", 0, 0, 0},           {"1/1/99999", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Value v = ParseDate(c.text);
        if (c.y == 0) {
            // An unusable text gives Null and no error, so callers have to test the result before
            // they use it as a date.
            EXPECT_TRUE(v.isNull()) << c.text;
        } else {
            ASSERT_TRUE(v.isDate()) << c.text;
            EXPECT_EQ(v.toDate(), corvalt::Date::fromYmd(c.y, c.m, c.d)) << c.text;
        }
    }
}

TEST(RecordsetDefinitions, KindDecidesTheReader) {
    QStringList read;
    bool lastApplied = false;
    // The reader is shared by the whole program. The former one is kept to be put back at the end,
    // and this one must be gone before the test returns, since it holds references to local
    // variables.
    auto old = setRecordsetBuilder07(
        [&](const QString& d, const std::shared_ptr<stravon::DBConnection>&, bool last) {
            read << d;
            lastApplied = last;
            return stravon::DBRecordset::create();
        });
    // The kind comes from the third argument or, without one, from the first three characters of
    // the text, exactly: a leading blank or a capital X finds no reader. A given kind wins, so
    // "x08" gives null although the text begins with x07. The reader receives the text uncut.
    EXPECT_NE(DBRstCreate("SELECT 1", nullptr, "x07"), nullptr);
    EXPECT_NE(DBRstCreate("x07000SELECT 1", nullptr), nullptr);
    EXPECT_EQ(DBRstCreate(" x07000SELECT 1", nullptr), nullptr);
    EXPECT_EQ(DBRstCreate("X07000SELECT 1", nullptr), nullptr);
    EXPECT_EQ(DBRstCreate("x07000SELECT 1", nullptr, "x08"), nullptr);
    EXPECT_EQ(read, QStringList({"SELECT 1", "x07000SELECT 1"}));
    EXPECT_TRUE(lastApplied);
    // Without a reader, DBRstCreate07 throws instead of returning null as DBRstCreate does for an
    // unknown kind.
    setRecordsetBuilder07(nullptr);
    try {
        DBRstCreate07("x07000SELECT 1", nullptr);
        ADD_FAILURE() << "no error without a reader";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 1003);
        EXPECT_EQ(e.source(), "DB_UTILS::DBRstCreate07");
    }
    setRecordsetBuilder07(old);
}

TEST(RecordsetDefinitions, SupportViewIsTheSameRecordset) {
    auto rs = stravon::DBRecordset::create();
    EXPECT_EQ(GetRstSupport(nullptr), nullptr);
    // The view is taken while the recordset has no fields. Reading "x" through it later proves
    // that it is the same data and not a copy made at that moment.
    auto support = GetRstSupport(rs);
    ASSERT_NE(support, nullptr);
    rs->Fields()->Append("A", stravon::dbsVarChar, 10);
    rs->OpenRecordset();
    rs->AddNew();
    rs->Fields()->Item("A")->setValue(Value("x"));
    EXPECT_EQ(support->FieldValue(Value("A")).toText(), "x");
}

TEST(Factory, EveryControlByItsIdentifier) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    for (const char* id : {"Fernholt.DBTextBox", "Fernholt.DBComboBox", "Fernholt.DBCheckBox",
                           "Fernholt.DBLabel", "Fernholt.ZorvexButton"}) {
        // No parent is given, so the unique_ptr owns the control and deletes it. The cast fails
        // for an unknown identifier as well as for a control that cannot store its properties, and
        // the identifier is printed.
        std::unique_ptr<QWidget> w(factory.create(id, nullptr, "x"));
        ASSERT_NE(dynamic_cast<corvalt::widgets::PersistentControl*>(w.get()), nullptr) << id;
    }
}

}  // namespace fernholt

int main(int argc, char** argv) {
    // Widgets need a running QApplication before the first one is made, so the arguments go to the
    // runner shared by the widget tests and RUN_ALL_TESTS is not called here.
    return corvalt::widgets::testing::runWidgetTests(argc, argv);
}
