// Widget tests of the bound combo box: its items and IDs, the target binding,
// the keys and the search as the user types, both drop-downs (the grid one
// through a stand-in grid), layout and stored properties.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "controls/bound/Fernholt.h"
#include "controls/bound/IgnoredError.h"
#include "controls/bound/tests/BoundFixture.h"
#include "data/ILogConsumer.h"
#include "data/IRecordsetListener.h"
#include "data/IRecordsetSupport.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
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

// A stand-in for the data grid: columns from the source's fields, widths as set.
class FakeGrid : public ComboDropDownGrid {
public:
    explicit FakeGrid(QWidget* parent) : w_(new QWidget(parent)) {}
    QWidget* widget() override { return w_; }
    void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& s) override {
        if (raise) raise();
        source = s;
        columns = s ? s->Fields()->Count() : 0;
    }
    int ColumnCount() const override { return columns; }
    int ColumnWidth(int index) const override {
        return index < int(widths.size()) ? widths[size_t(index)] : -1;
    }
    void setHeaderHeight(int twips) override { headerHeight = twips; }
    void setAutoSizeColumn(int index) override { autoSizeColumn = index; }
    void setBackColor(OleColor) override {}

    static inline std::vector<int> widths;
    static inline std::function<void()> raise;  // set: run by setDBDataSource
    std::shared_ptr<stravon::DBRecordset> source;
    int columns = 0;
    int headerHeight = -1;
    int autoSizeColumn = -2;

private:
    QWidget* w_;
};

class ComboTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        oldGrid = setDropDownGridFactory([](QWidget* parent) { return std::make_unique<FakeGrid>(parent); });
        FakeGrid::widths.clear();
        combo = window.add(new DBComboBox);
        combo->setObjectName(QStringLiteral("DBcb_Functie"));
        combo->setBorder(true);
        combo->resize(200, 20);
        window.showActive();
        QObject::connect(combo, &DBComboBox::Change, [this] { ++changes; });
    }
    void TearDown() override { setDropDownGridFactory(oldGrid); }

    // A table of `n` functions (Cod 1..n, Denumire "Functia k"), opened with `columns`.
    std::shared_ptr<stravon::DBRecordset> functions(
        int n, const QString& columns = QStringLiteral("Cod, Denumire")) {
        conn->Execute(QStringLiteral("DROP TABLE IF EXISTS Functii"));
        conn->Execute(QStringLiteral(
            "CREATE TABLE Functii (Cod INTEGER PRIMARY KEY, Denumire VARCHAR(40), Grupa INTEGER)"));
        const char* names[] = {"Economist", "Inginer", "Contabil", "Sofer",  "Paznic",   "Operator",
                               "Strungar",  "Sudor",   "Vanzator", "Casier", "Director", "Secretar"};
        for (int k = 1; k <= n; ++k)
            conn->Execute(QStringLiteral("INSERT INTO Functii (Cod, Denumire, Grupa) VALUES (%1, '%2', %3)")
                              .arg(k * 10)
                              .arg(QString::fromLatin1(names[k - 1]))
                              .arg(k % 3));
        auto src = conn->Execute(QStringLiteral("SELECT %1 FROM Functii ORDER BY Cod").arg(columns));
        if (src->Fields()->find(QStringLiteral("Cod")))
            src->Fields()->Item("Cod")->setMapTo(stravon::DBFieldMapID);
        if (src->Fields()->find(QStringLiteral("Denumire")))
            src->Fields()->Item("Denumire")->setMapTo(stravon::DBFieldMapValue);
        return src;
    }
    void focusCombo() {
        window.before->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), combo);
    }

    DropDownGridFactory oldGrid;
    TestWindow window;
    DBComboBox* combo = nullptr;
    int changes = 0;
};

}  // namespace

// ---------------------------------------------------------------- items and ID

TEST_F(ComboTest, ItemListTexts) {
    struct Case {
        const char* in;
        std::vector<const char*> ids;  // nullptr: Null
        std::vector<const char*> texts;
        const char* out;
    };
    const Case cases[] = {
        {"0-Nu;1-Da", {"0", "1"}, {"Nu", "Da"}, "0-Nu;1-Da"},
        {"-;0-Necasatorit;1-Casatorit",
         {nullptr, "0", "1"},
         {"", "Necasatorit", "Casatorit"},
         "-;0-Necasatorit;1-Casatorit"},
        {"00--nedefinit", {"00"}, {"-nedefinit"}, "00--nedefinit"},
        {"255--1;0-0;1-1", {"255", "0", "1"}, {"-1", "0", "1"}, "255--1;0-0;1-1"},
        {"1-Unu;doi;3-Trei", {"1", "3"}, {"Unu", "Trei"}, "1-Unu;3-Trei"},
    };
    for (const auto& c : cases) {
        combo->setListItems(c.in);
        ASSERT_EQ(combo->ListCount(), int(c.texts.size())) << c.in;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            combo->setListIndex(int16_t(i));
            EXPECT_EQ(combo->Value(), c.texts[i]) << c.in;
            if (c.ids[i])
                EXPECT_EQ(combo->ID().toText(), c.ids[i]) << c.in;
            else
                EXPECT_TRUE(combo->ID().isNull()) << c.in;
        }
        EXPECT_EQ(combo->ListItems(), c.out);
    }
    combo->setListItems("-;0-Necasatorit;1-Casatorit");
    combo->setID(Value::null());
    EXPECT_EQ(combo->ListIndex(), 0);
}

TEST_F(ComboTest, TextWithoutItemsFailsAndLeavesTheShownText) {
    combo->setListItems("1-Unu;2-Doi");
    combo->setListIndex(1);
    changes = 0;
    try {
        combo->setListItems("");
        ADD_FAILURE() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Value(), "Doi");
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboTest, LongListsAreNotCut) {
    QStringList parts;
    for (int i = 0; i < 150; ++i) parts << QStringLiteral("%1-Item %1").arg(i);
    combo->setListItems(parts.join(';'));
    EXPECT_EQ(combo->ListCount(), 150);
    combo->setID(Value(int32_t(149)));
    EXPECT_EQ(combo->Value(), "Item 149");
}

TEST_F(ComboTest, RemoveItemKeepsTheIdsInOrder) {
    combo->setListItems("a-Unu;b-Doi;c-Trei");
    combo->RemoveItem(Value(int32_t(0)));
    combo->setID(Value("c"));
    EXPECT_EQ(combo->Value(), "Trei");
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(combo->ListItems(), "b-Doi;c-Trei");
    EXPECT_THROW(combo->RemoveItem(Value(int32_t(5))), corvalt::Error);
    EXPECT_THROW(combo->setListIndex(2), corvalt::Error);
}

TEST_F(ComboTest, AddItemKeepsItsIdAndChoosesNothing) {
    changes = 0;
    combo->AddItem(Value(int32_t(7)), "Sapte");
    combo->AddItem(Value("x"), "Ics");
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(changes, 0);
    combo->setID(Value(int16_t(7)));
    EXPECT_EQ(combo->Value(), "Sapte");
    EXPECT_EQ(combo->ID().type(), Value::Type::Long);
    combo->Clear();
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Value(), "Sapte");  // the shown text stays
}

TEST_F(ComboTest, UnknownIdChoosesNothing) {
    combo->setListItems("0-Nu;1-Da");
    combo->setID(Value(int32_t(1)));  // a number finds the text ID "1"
    EXPECT_EQ(combo->Value(), "Da");
    changes = 0;
    combo->setID(Value("7"));
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->Value(), "");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(combo->ID().isNull());
}

// ---------------------------------------------------------------- target binding

TEST_F(ComboTest, ChoiceFieldOfTheTarget) {
    auto field = rs->Fields()->Item("Cod_Functie");
    field->setStyle(stravon::DBFieldStyleChoice);
    field->setStyleData("10-Economist;20-Inginer;30-Contabil");
    field->setUsrMsg("Functia angajatului");
    combo->setDBTarget(rs);
    EXPECT_EQ(combo->Cookie(), 0);  // nothing attached without a field
    combo->setDBTargetField("Cod_Functie");
    EXPECT_NE(combo->Cookie(), 0);
    EXPECT_EQ(combo->ListCount(), 3);
    EXPECT_EQ(combo->Value(), "Economist");
    EXPECT_EQ(combo->UserMsg(), "Functia angajatului");
    rs->MoveNext();
    EXPECT_EQ(combo->Value(), "Inginer");
    rs->MoveNext();  // Null: no item has a Null ID
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->Value(), "");
    EXPECT_TRUE(cell(2, "Cod_Functie").isNull());  // showing writes nothing

    rs->MoveFirst();
    focusCombo();
    key(Qt::Key_Down);
    EXPECT_EQ(combo->Value(), "Inginer");
    EXPECT_EQ(cell(0, "Cod_Functie").toInt32(), 20);
    rs->Fields()->Item("Cod_Functie")->setValue(Value(int32_t(30)));  // a change by another writer
    EXPECT_EQ(combo->Value(), "Contabil");
}

TEST_F(ComboTest, FailedTargetWriteIsReported) {
    combo->setListItems("10-Economist;20-Inginer");
    combo->setDBTarget(rs);
    combo->setDBTargetField("Cod_Functie");
    rs->MoveLast();
    rs->MoveNext();  // after the last record: nowhere to write
    combo->setListIndex(1);
    EXPECT_EQ(combo->Value(), "Inginer");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Eroare la salvare.\r\n["))
        << ui.messages[0].text.toStdString();
}

TEST_F(ComboTest, LookUpFieldBuildsItsSourceFromTheDefinition) {
    auto src = functions(3);
    auto old =
        setRecordsetBuilder07([&](const QString& d, const std::shared_ptr<stravon::DBConnection>& c, bool) {
            EXPECT_EQ(d, "x07000SELECT Cod, Denumire FROM Functii");
            EXPECT_EQ(c, conn);
            return src;
        });
    auto field = rs->Fields()->Item("Cod_Functie");
    field->setStyle(stravon::DBFieldStyleLookUp);
    field->setStyleData("x07000SELECT Cod, Denumire FROM Functii");
    combo->setDBTarget(rs);
    combo->setDBTargetField("Cod_Functie");
    setRecordsetBuilder07(old);
    EXPECT_EQ(combo->DBSource(), src);
    EXPECT_EQ(combo->DBField(), "Denumire");
    EXPECT_EQ(combo->DBIDField(), "Cod");
    EXPECT_EQ(combo->Value(), "Economist");
    EXPECT_EQ(combo->ID().toInt32(), 10);
    EXPECT_EQ(cell(0, "Cod_Functie").toInt32(), 10);
    rs->MoveNext();
    EXPECT_EQ(combo->Value(), "Inginer");
}

// ---------------------------------------------------------------- keys and search

TEST_F(ComboTest, ArrowKeysMoveThroughTheList) {
    combo->setListItems("1-Unu;2-Doi;3-Trei");
    focusCombo();
    ui.beeps = 0;
    key(Qt::Key_Up);  // nothing selected
    EXPECT_EQ(ui.beeps, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);  // on the last item
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(ui.beeps, 2);
    key(Qt::Key_Up);
    EXPECT_EQ(combo->Value(), "Doi");
}

TEST_F(ComboTest, AltDownOpensAndClosesTheList) {
    combo->setListItems("1-Unu;2-Doi;3-Trei");
    QStringList events;
    QObject::connect(combo, &DBComboBox::DropDown, [&] { events << "DropDown"; });
    QObject::connect(combo, &DBComboBox::RollUp, [&] { events << "RollUp"; });
    focusCombo();
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->IsDropDown());
    key(Qt::Key_Down);  // the open list takes its keys from the control
    EXPECT_EQ(combo->ListIndex(), 0);
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(combo->IsDropDown());
    EXPECT_EQ(events, QStringList({"DropDown", "RollUp"}));
    QTest::mouseClick(combo->findChild<QLabel*>("imgBut"), Qt::LeftButton);
    EXPECT_TRUE(combo->IsDropDown());
    key(Qt::Key_Escape);
    EXPECT_FALSE(combo->IsDropDown());
}

// The clerk's click on the box, through the window system as his mouse sends it:
// the open list takes the mouse, so that the button comes up in the list, not in
// the box. Its list opens beside the box, never over it: the item under the click
// is not taken, the chosen item stays, and a second click takes the item clicked.
TEST_F(ComboTest, AClickOpensTheListBesideTheBoxAndTheNextClickTakesAnItem) {
    struct Case {
        const char* where;
        bool roomBelow;  // the box near the top of the screen, or on its last line
    };
    for (const Case& c : {Case{"room below", true}, Case{"at the screen's bottom", false}}) {
        SCOPED_TRACE(c.where);
        combo->setListItems("1-Unu;2-Doi;3-Trei;4-Patru;5-Cinci");
        combo->setID(Value(QStringLiteral("3")));
        const QRect screen = window.screen()->availableGeometry();
        const int boxBottom = combo->mapTo(&window, combo->rect().bottomLeft()).y();
        window.move(screen.left(), c.roomBelow ? screen.top() : screen.bottom() - boxBottom - 2);
        QCoreApplication::processEvents();
        auto* value = combo->findChild<QLabel*>(QStringLiteral("lblValue"));
        ASSERT_TRUE(value);
        corvalt::widgets::testing::windowClick(value, value->rect().center());
        EXPECT_TRUE(combo->IsDropDown()) << "the click's own release closed the list";
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_TRUE(list);
        EXPECT_EQ(combo->Value(), "Trei");
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect shown = list->frameGeometry();
        EXPECT_FALSE(shown.intersects(box)) << "list " << shown.y() << "-" << shown.bottom() << ", box " << box.y()
                                            << "-" << box.bottom();
        EXPECT_EQ(c.roomBelow, shown.top() > box.bottom());

        auto* view = combo->GetComboBox()->view();
        const QRect fourth = view->visualRect(view->model()->index(3, 0));
        ASSERT_TRUE(view->viewport()->rect().contains(fourth.center())) << "the list does not show its items";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, fourth.center());
        QCoreApplication::processEvents();
        EXPECT_EQ(combo->Value(), "Patru");
        EXPECT_FALSE(combo->IsDropDown());
    }
}

// The open list takes every key (the window system gives them to it): Tab closes it
// and goes on to the next box, as from the closed box, the item chosen with the
// arrows kept.
TEST_F(ComboTest, TabLeavesTheOpenListForTheNextBox) {
    combo->setListItems("1-Unu;2-Doi;3-Trei");
    auto* value = combo->findChild<QLabel*>(QStringLiteral("lblValue"));
    corvalt::widgets::testing::windowClick(value, value->rect().center());
    ASSERT_TRUE(combo->IsDropDown());
    QWidget* list = combo->GetComboBox()->view();
    ASSERT_TRUE(list->isAncestorOf(focused()) || focused() == list) << "the open list has not the keys";
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    EXPECT_FALSE(combo->IsDropDown());
    EXPECT_EQ(focused(), window.after);
    EXPECT_EQ(combo->Value(), "Doi");
}

TEST_F(ComboTest, SearchAsTheUserTypes) {
    combo->setSpeedSearch(true);
    combo->setListItems("1-Popescu;2-Pop Ana;3-Ionescu;4-Iordache");
    focusCombo();
    type("io");
    EXPECT_EQ(combo->Value(), "Ionescu");
    EXPECT_EQ(combo->searchLabel()->text(), "Io");
    EXPECT_FALSE(combo->searchLabel()->isHidden());
    type("r");
    EXPECT_EQ(combo->Value(), "Iordache");
    ui.beeps = 0;
    type("x");  // no item begins with "iorx"
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(combo->Value(), "Iordache");
    EXPECT_EQ(combo->searchLabel()->text(), "Ior");
    key(Qt::Key_Backspace);
    EXPECT_EQ(combo->searchLabel()->text(), "Io");
    EXPECT_EQ(combo->Value(), "Ionescu");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);  // a one-character search: emptied, first item chosen
    EXPECT_TRUE(combo->searchLabel()->isHidden());
    EXPECT_EQ(combo->Value(), "Popescu");
    type("pop ");
    EXPECT_EQ(combo->Value(), "Pop Ana");
    key(Qt::Key_Escape);
    EXPECT_TRUE(combo->searchLabel()->isHidden());
}

// A combo made in code searches as a new one does, without the window asking. Items
// that share their first word ("CAS ...", as the health funds are named) are reached
// by the letters of another word; an item that begins with the text still comes
// first, and a word is matched only from its start.
TEST_F(ComboTest, TheLettersOfAWordReachTheItemWhenNoItemBeginsWithThem) {
    combo->setListItems("0-Nedefinit;1-CAS Alba;12-CAS Cluj;13-CAS Constanța;41-CAS București;50-CASAOPSNAJ");
    focusCombo();
    const struct {
        const char* typed;
        const char* chosen;
        const char* label;
    } cases[] = {
        {"cl", "CAS Cluj", "Cl"},
        {"co", "CAS Constanța", "Co"},
        {"bucu", "CAS București", "Bucu"},   // diacritics not needed
        {"ca", "CAS Alba", "CA"},            // the item's beginning before a word's
        {"casa", "CASAOPSNAJ", "CASA"},
        {"ne", "Nedefinit", "Ne"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        key(Qt::Key_Escape);
        type(c.typed);
        EXPECT_EQ(combo->Value(), QString::fromUtf8(c.chosen));
        EXPECT_EQ(combo->searchLabel()->text(), QString::fromUtf8(c.label));
    }
    key(Qt::Key_Escape);
    ui.beeps = 0;
    type("j");  // inside a word ("Cluj"), not at its start
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_NE(combo->Value(), "CAS Cluj");
}

TEST_F(ComboTest, TypingInTheEditStyleNeverSearches) {
    combo->setSpeedSearch(true);
    combo->setComboStyle(DBDropDownCombo);
    combo->setListItems("1-Popescu;2-Ionescu");
    combo->setListIndex(0);
    auto* edit = combo->findChild<QLineEdit*>("txtValue");
    edit->setFocus();
    edit->setCursorPosition(int(edit->text().size()));
    type("x");
    EXPECT_EQ(combo->Value(), "Popescux");
    EXPECT_EQ(combo->ListIndex(), -1);  // typed text chooses no item
    EXPECT_TRUE(combo->ID().isNull());
    key(Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->Value(), "Popescu");
}

// ---------------------------------------------------------------- grid drop-down

TEST_F(ComboTest, GridSizeFollowsTheRecords) {
    struct Case {
        int records;
        QString columns;
        std::vector<int> widths;
        int height;
        int width;  // 0: the value label + 315
    };
    const Case cases[] = {
        {3, QStringLiteral("Denumire"), {}, 765, 0},
        {10, QStringLiteral("Cod, Denumire, Grupa"), {1000, -1, 500}, 2179, 2150},
        {0, QStringLiteral("Denumire"), {}, 240, 0},
    };
    for (const auto& c : cases) {
        FakeGrid::widths = c.widths;
        auto src = functions(c.records, c.columns);
        combo->setDBSource(nullptr);
        combo->setDBSource(src);
        const double valueW = twipsRect(combo->findChild<QLabel*>("lblValue")).width();
        const int expectedW = std::max<int>(c.width, int(valueW + 315));
        EXPECT_EQ(combo->gridSizeTwips(), QSize(expectedW, c.height)) << c.records;
    }
    // Opening an empty source does not move it.
    focusCombo();
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->IsDropDown());
    EXPECT_TRUE(combo->DBSource()->IsEmpty());
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(2, 2));
}

TEST_F(ComboTest, GridDropDownChoosesThroughTheSource) {
    auto src = functions(4);
    combo->setListItems("1-Unu");  // kept, but not used while a source is set
    combo->setDBTarget(rs);
    combo->setDBTargetField("Cod_Functie");
    combo->setDBSource(src);
    EXPECT_EQ(combo->Value(), "Economist");
    EXPECT_EQ(cell(0, "Cod_Functie").toInt32(), 10);

    // A value that the source does not have: no current record, target Null, one Change.
    changes = 0;
    combo->setID(Value(int32_t(99)));
    EXPECT_TRUE(src->Bof() || src->Eof());
    EXPECT_EQ(combo->Value(), "");
    EXPECT_TRUE(cell(0, "Cod_Functie").isNull());
    EXPECT_EQ(changes, 1);

    // Opening with no current record selects the first one and writes its ID.
    focusCombo();
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->IsDropDown());
    EXPECT_EQ(combo->Value(), "Economist");
    EXPECT_EQ(cell(0, "Cod_Functie").toInt32(), 10);
    key(Qt::Key_Down);
    EXPECT_EQ(combo->Value(), "Inginer");
    EXPECT_EQ(cell(0, "Cod_Functie").toInt32(), 20);
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(2, 2));  // a click on the control closes it
    EXPECT_FALSE(combo->IsDropDown());

    // The target follows into the source.
    rs->MoveNext();  // Cod_Functie 20
    EXPECT_EQ(combo->Value(), "Inginer");
    EXPECT_EQ(src->RecNo(), 1);

    combo->setSpeedSearch(true);
    focusCombo();
    type("so");
    EXPECT_EQ(combo->Value(), "Sofer");
    EXPECT_EQ(cell(1, "Cod_Functie").toInt32(), 40);
    ui.beeps = 0;
    key(Qt::Key_Down);  // past the last record
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(combo->Value(), "Sofer");

    combo->setDBSource(nullptr);
    EXPECT_EQ(combo->Value(), "");
    EXPECT_EQ(combo->ListCount(), 1);  // back to the list it had
}

// ---------------------------------------------------------------- layout, look, persistence

TEST_F(ComboTest, LayoutInTwips) {
    combo->setCaption(QString());
    combo->setSizeTwips(300, 300);
    combo->setWidthEditor(0);
    EXPECT_EQ(combo->widthTwips(), 380);
    combo->setSizeTwips(3000, 300);
    combo->setWidthEditor(0);
    auto* value = combo->findChild<QLabel*>("lblValue");
    EXPECT_TRUE(combo->findChild<QLabel*>("lblCaption")->isHidden());
    EXPECT_EQ(twipsRect(value).left(), 15);
    combo->setCaption("Functia");
    const double capW = corvalt::widgets::twips(QFontMetrics(combo->font()).horizontalAdvance("Functia"));
    EXPECT_EQ(twipsRect(value).left(), capW + 60);
    combo->setWidthEditor(1500);
    const double butLeft = twipsRect(combo->findChild<QLabel*>("imgBut")).left();
    EXPECT_EQ(twipsRect(value).left(), butLeft - 1575);
    EXPECT_EQ(twipsRect(value).width(), 1515);

    const double textH = corvalt::widgets::twips(QFontMetrics(combo->font()).height());
    combo->setBorder(false);
    EXPECT_EQ(combo->heightTwips(), int(textH));
    EXPECT_TRUE(combo->findChild<corvalt::widgets::LineShape*>("lBottom")->isHidden());
}

TEST_F(ComboTest, DisabledLookKeepsGreyLines) {
    auto* line = combo->findChild<corvalt::widgets::LineShape*>("lBottom");
    combo->setEnabled(false);
    EXPECT_EQ(line->BorderColor(), 0x808080u);
    combo->setBorderColor(0x0000FF);
    EXPECT_EQ(line->BorderColor(), 0x808080u);
    combo->setEnabled(true);
    EXPECT_EQ(line->BorderColor(), 0x0000FFu);
}

TEST_F(ComboTest, StoredProperties) {
    combo->InitProperties("DBcb_Functie");
    combo->setDBTargetField("Cod_Functie");
    MemoryPropertyBag bag;
    combo->WriteProperties(bag);
    // The value label's text colour is the window text colour, not the stored default 0.
    EXPECT_EQ(bag.keys(), QStringList({"DBTargetField", "ForeColor", "Caption", "SpeedSearch", "UpperCase",
                                       "BorderColor", "WidthEditor"}));
    EXPECT_FALSE(bag.contains("BackColor"));

    combo->setBackColor(0x80000005);
    MemoryPropertyBag bag2;
    combo->WriteProperties(bag2);
    DBComboBox back;
    back.ReadProperties(bag2);
    EXPECT_EQ(back.BackColor(), 0x80000005u);
    EXPECT_EQ(back.DBTargetField(), "Cod_Functie");
    EXPECT_EQ(back.Caption(), "DBcb_Functie");
    EXPECT_TRUE(back.SpeedSearch());
    EXPECT_TRUE(back.Border());
    EXPECT_EQ(back.Cookie(), 0);  // stored without binding

    DBComboBox empty;
    empty.ReadProperties(MemoryPropertyBag());
    EXPECT_EQ(empty.BackColor(), 0x80000018u);
    EXPECT_EQ(empty.Caption(), "Caption");
    EXPECT_FALSE(empty.SpeedSearch());
}

// ---------------------------------------------------------------- errors on the way

namespace {

struct LogLine {
    QString message;
    int level;
    QString context;
};

class LogRecorder : public stravon::ILogConsumer {
public:
    void writeToLog(QString& logMsg, int& LogLevel, QString& Context) override {
        lines.push_back({logMsg, LogLevel, Context});
    }
    std::vector<LogLine> lines;
};

// The host's logger at debug level with a recorder while it lives.
class DebugLogScope {
public:
    DebugLogScope() : saved_(corvalt::host::GlobalLogger().LogLevel()) {
        corvalt::host::GlobalLogger().setLogLevel(0);
        corvalt::host::GlobalLogger().AddConsumer(recorder);
    }
    ~DebugLogScope() {
        corvalt::host::GlobalLogger().RemoveConsumer(recorder);
        corvalt::host::GlobalLogger().setLogLevel(saved_);
    }
    std::shared_ptr<LogRecorder> recorder = std::make_shared<LogRecorder>();

private:
    int saved_;
};

}  // namespace

TEST_F(ComboTest, ProgramErrorsAreLoggedAndOtherExceptionsGoOn) {
    auto src = functions(3);
    DebugLogScope log;
    // The drop-down grid fails while the combo box takes its source: the box goes on.
    FakeGrid::raise = [] {
        throw corvalt::Error(3021, QStringLiteral("DBRecordset::Move"),
                             QStringLiteral("Nu exista inregistrare"));
    };
    EXPECT_NO_THROW(combo->setDBSource(src));
    FakeGrid::raise = nullptr;
    EXPECT_EQ(combo->Value(), "Economist");
    ASSERT_EQ(log.recorder->lines.size(), 1u);
    EXPECT_EQ(log.recorder->lines[0].level, 0);
    EXPECT_EQ(log.recorder->lines[0].context, QStringLiteral("DBComboBox::setDBSource"));
    EXPECT_TRUE(log.recorder->lines[0].message.contains(
        QStringLiteral("3021 - Nu exista inregistrare (DBRecordset::Move)")))
        << log.recorder->lines[0].message.toStdString();

    // A programming error is not the box's to swallow.
    FakeGrid::raise = [] { throw std::logic_error("not an error of the program"); };
    EXPECT_THROW(combo->setDBSource(src), std::logic_error);
    FakeGrid::raise = nullptr;
}

// A window closed while its combo box has the focus (or the box destroyed first, the
// focus still in it): the focus moves on as the box goes, and once more, already asked
// for, after it; no handler of the box runs on it half destroyed. The sanitizer build
// is the judge of that: it reports the handler's call on a box already destroyed.
TEST_F(ComboTest, AWindowClosedWhileItsBoxHasTheFocusLeavesNothingBehind) {
    struct Case {
        const char* name;
        bool gridSource;  // bound to a source, its grid drop-down open, writing into the target
        bool later;       // destroyed by the event loop rather than at once
        bool boxAlone;    // the box destroyed before its window
    };
    const Case cases[] = {
        {"list, destroyed at once", false, false, false},
        {"list, destroyed later", false, true, false},
        {"grid open, destroyed at once", true, false, false},
        {"grid open, destroyed later", true, true, false},
        {"list, the box before its window", false, false, true},
        {"grid open, the box before its window", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* picker = new TestWindow;
        auto* box = picker->add(new DBComboBox);
        box->resize(200, 20);
        if (c.gridSource) {
            box->setDBTarget(rs);
            box->setDBTargetField("Cod_Functie");
            box->setDBSource(functions(4));
        } else {
            box->setListItems("10-Economist;20-Inginer");
        }
        picker->showActive();
        picker->before->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), box);
        if (c.gridSource) {
            key(Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(box->IsDropDown());
        }

        // The focus change the clerk asked for before the window went.
        QTimer::singleShot(0, window.before, [this] {
            window.activateWindow();
            window.before->setFocus(Qt::OtherFocusReason);
        });
        QPointer<DBComboBox> alive(box);
        if (c.boxAlone) {
            delete box;  // the box goes first, the focus still in it
            EXPECT_TRUE(alive.isNull());
        }
        if (c.later) {
            picker->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            delete picker;
        }
        EXPECT_TRUE(alive.isNull());
        QCoreApplication::processEvents();
        QWidget* now = focused();
        EXPECT_TRUE(now && now->window() == &window);
        rs->MoveFirst();
    }
}

TEST(IgnoredError, NamesTheRoutineItRanIn) {
    DebugLogScope log;
    fernholt::ignoringErrors([] { throw corvalt::Error(13, QString(), QStringLiteral("Type mismatch")); });
    [&] { fernholt::ignoringErrors([] { throw corvalt::Error(5, QString(), QStringLiteral("x")); }); }();
    ASSERT_EQ(log.recorder->lines.size(), 2u);
    EXPECT_EQ(log.recorder->lines[0].context,
              QStringLiteral("IgnoredError_NamesTheRoutineItRanIn_Test::TestBody"));
    EXPECT_EQ(log.recorder->lines[1].context, log.recorder->lines[0].context);
    EXPECT_TRUE(log.recorder->lines[0].message.endsWith(QStringLiteral("13 - Type mismatch")));
    EXPECT_THROW(fernholt::ignoringErrors([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace fernholt
