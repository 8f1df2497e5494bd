// What the list windows' base gives every list window: the controls of its table
// made as the table names them (the caption, the width its look gives, what a box
// takes, the cell), and its action bar: a bar put in force, the F7 picker offered
// on it or on a bar kept for later, the window closed from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "lists/ListFormBase.h"
#include "lists/tests/lists_support.h"
#include "shell/wfActions.h"

namespace corvalt::lists::listformbasetest {
namespace {

// A list window with nothing but what the base gives it; it refuses to close
// while `refuse` is set.
class BaseWindow : public ListFormBase {
public:
    BaseWindow() { setObjectName(QStringLiteral("frmBaseTest")); }
    using ListFormBase::buildTable;
    using ListFormBase::closeFromBar;
    using ListFormBase::fillContractTypes;
    using ListFormBase::fillEmployeeTypes;
    using ListFormBase::offerPicker;
    using ListFormBase::setActionBar;
    bool refuse = false;

protected:
    bool QueryUnload() override { return !refuse; }
};

class ListFormBaseTest : public liststest::ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        w_ = new BaseWindow;
    }
    void TearDown() override {
        if (w_) delete w_.data();
        QApplication::processEvents();
        ListWindowTest::TearDown();
    }
    void showWindow() {
        w_->setAttribute(Qt::WA_DontShowOnScreen);
        w_->show();
        QApplication::processEvents();
    }
    // The bar in force as "name:caption" a shown action, "(name:caption)" a hidden one.
    QString bar() const {
        QStringList out;
        wfActions* a = w_->Actions();
        for (int i = 1; i <= a->Count(); ++i) {
            const auto action = a->Item(i);
            const QString d = action->Name() + QLatin1Char(':') + action->Caption();
            out << (action->Visible() ? d : QLatin1Char('(') + d + QLatin1Char(')'));
        }
        return out.join(QLatin1Char(' '));
    }

    QPointer<BaseWindow> w_;
};

using Kind = shell::ControlKind;

// A frame and the window's own row; the look narrower than the default one, so that
// a box sized by the default look is seen.
const ListFrameDef kFrames[] = {{"fr_A", " &Selectie "}};
// clang-format off
const shell::LineRow kControls[] = {
    {{{.name = "cb_Plain", .kind = Kind::Combo, .group = "fr_A"}, 0, 0}},
    {{{.name = "cb_Captioned", .caption = "Tip lista :", .kind = Kind::Combo, .group = "fr_A"}, 0, 1}},
    {{{.name = "tx_Months", .caption = "Cumulare pe luni :", .kind = Kind::Text, .group = "fr_A", .length = 2,
       .number = true},
      1, 0}},
    {{{.name = "tx_Code", .kind = Kind::Text, .group = "fr_A"}, 1, 1}, 0, shell::TextWidth::Code},
    {{{.name = "nr_Share", .kind = Kind::Number, .group = "fr_A", .length = 6}, 2, 0}, 2},
    {{{.name = "bt_Go", .caption = "&Tiparire", .kind = Kind::Button}, 0, 1}},
};
// clang-format on
constexpr ListLook kLook{.comboDigits = 10, .textDigits = 8, .codeDigits = 5};

TEST_F(ListFormBaseTest, TheTableMakesEachControlWithItsCaptionWidthInputAndCell) {
    ListTable table = w_->buildTable(kFrames, kControls, kLook);
    // The window's own grid is the caller's to place; the test only looks into it.
    const std::unique_ptr<QGridLayout> ownGrid(table.grids.value(QString()));
    QGroupBox* frame = table.frames.value(QStringLiteral("fr_A"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral(" &Selectie "));
    const QFontMetrics fm(w_->font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));

    // Each control in its cell of its frame's grid, the button in the window's own
    // grid and on the window itself.
    struct Cell {
        const char* frame;
        int row;
        int col;
        const char* name;
    };
    for (const Cell& c : {Cell{"fr_A", 0, 0, "cb_Plain"}, Cell{"fr_A", 0, 1, "cb_Captioned"},
                          Cell{"fr_A", 1, 0, "tx_Months"}, Cell{"fr_A", 1, 1, "tx_Code"},
                          Cell{"fr_A", 2, 0, "nr_Share"}, Cell{"", 0, 1, "bt_Go"}}) {
        QGridLayout* grid = table.grids.value(QLatin1String(c.frame));
        ASSERT_TRUE(grid) << c.name;
        QLayoutItem* item = grid->itemAtPosition(c.row, c.col);
        ASSERT_TRUE(item && item->widget()) << c.name;
        EXPECT_EQ(item->widget()->objectName(), QLatin1String(c.name));
        EXPECT_EQ(item->widget()->parentWidget(), *c.frame ? static_cast<QWidget*>(frame) : w_.data()) << c.name;
    }

    // A combo's or a text box's caption stands beside its box, which keeps the width
    // the look gives it; without a caption the box takes just that width.
    auto* plain = w_->findChild<fernholt::DBComboBox*>(QStringLiteral("cb_Plain"));
    auto* captioned = w_->findChild<fernholt::DBComboBox*>(QStringLiteral("cb_Captioned"));
    auto* months = w_->findChild<fernholt::DBTextBox*>(QStringLiteral("tx_Months"));
    auto* code = w_->findChild<fernholt::DBTextBox*>(QStringLiteral("tx_Code"));
    ASSERT_TRUE(plain && captioned && months && code);
    EXPECT_EQ(plain->Caption(), QString());
    EXPECT_EQ(plain->minimumWidth(), 10 * digit);
    EXPECT_EQ(captioned->Caption(), QStringLiteral("Tip lista :"));
    EXPECT_GE(captioned->minimumWidth(), 10 * digit + fm.horizontalAdvance(QStringLiteral("Tip lista :")));
    EXPECT_EQ(months->Caption(), QStringLiteral("Cumulare pe luni :"));
    EXPECT_GE(months->minimumWidth(), 8 * digit + fm.horizontalAdvance(QStringLiteral("Cumulare pe luni :")));
    EXPECT_EQ(code->minimumWidth(), 5 * digit);

    // What a box takes: the months two digits, the code any text, the share six
    // characters with two decimals.
    EXPECT_TRUE(months->NumberOnly());
    EXPECT_EQ(months->MaxLength(), 2);
    EXPECT_FALSE(code->NumberOnly());
    EXPECT_EQ(code->MaxLength(), 0);
    auto* share = w_->findChild<zenthor::TextNrFormat*>(QStringLiteral("nr_Share"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->DecimalPlaces(), 2);
    EXPECT_EQ(share->MaxLength(), 6);
    EXPECT_EQ(w_->findChild<QPushButton*>(QStringLiteral("bt_Go"))->text(), QStringLiteral("&Tiparire"));
}

TEST_F(ListFormBaseTest, TheTypeCombosOfferTheKindsAndTheUnitsContractTypesNoneChosen) {
    const shell::LineRow types[] = {{{{.name = "DBcb_TipAnga", .kind = Kind::Combo}, 0, 0}},
                                    {{{.name = "DBcb_TipContr", .kind = Kind::Combo}, 0, 1}}};
    // The window's own grid, the caller's to place, goes with the test.
    const std::unique_ptr<QGridLayout> ownGrid(w_->buildTable({}, types).grids.value(QString()));
    auto* kinds = w_->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipAnga"));
    auto* contracts = w_->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipContr"));
    w_->fillEmployeeTypes(QStringLiteral("DBcb_TipAnga"));
    EXPECT_EQ(kinds->ListItems(), QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"));
    EXPECT_EQ(kinds->ListIndex(), -1);
    // The unit's setting names its types as "code-name;..."; a setting without a
    // single "-" names none, and the combo is emptied of what it had.
    struct Case {
        const char* setting;
        const char* items;
    };
    for (const Case& c : {Case{"0-Nedeterminat;1-Determinat", "0-Nedeterminat;1-Determinat"}, Case{"0", ""}}) {
        GCf_TipContr = QLatin1String(c.setting);
        w_->fillContractTypes(QStringLiteral("DBcb_TipContr"));
        EXPECT_EQ(contracts->ListItems(), QLatin1String(c.items)) << c.setting;
        EXPECT_EQ(contracts->ListCount(), *c.items ? 2 : 0) << c.setting;
        EXPECT_EQ(contracts->ListIndex(), -1) << c.setting;
    }
}

TEST_F(ListFormBaseTest, ABarInForceReplacesTheOneBeforeItWhole) {
    const ListBarAction standard[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                      {QStringLiteral("actSave"), 120, QStringLiteral("Salvare")},
                                      {QStringLiteral("actCancel"), 121, QStringLiteral("Renunt")}};
    const ListBarAction list[] = {{QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
                                  {QStringLiteral("actTip"), 124, QStringLiteral("&Tiparire")}};
    w_->setActionBar(standard);
    EXPECT_EQ(bar(), QStringLiteral("actHelp:Ajutor actSave:Salvare actCancel:Renunt"));
    w_->setActionBar(list);
    EXPECT_EQ(bar(), QStringLiteral("(actRezumat:Rezumat) actTip:&Tiparire"));
    EXPECT_FALSE(w_->Actions()->DisableEvents);
}

TEST_F(ListFormBaseTest, ThePickerIsOfferedOnTheBarInForceAndOnTheBarKeptForLater) {
    const ListBarAction standard[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")}};
    std::vector<ListBarAction> list = {{QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
                                       {QStringLiteral("actTip"), 124, QStringLiteral("&Tiparire")}};
    // While the standard bar is in force, the list bar kept takes the picker; the bar
    // in force has no picker's action and stays as it is.
    w_->setActionBar(standard);
    w_->offerPicker(QStringLiteral("RezLocM"), true, list);
    EXPECT_EQ(bar(), QStringLiteral("actHelp:Ajutor"));
    w_->setActionBar(list);
    EXPECT_EQ(bar(), QStringLiteral("actRezumat:RezLocM actTip:&Tiparire"));
    // Withdrawn (the box left): hidden, its last caption kept, on both.
    w_->offerPicker(QString(), false, list);
    EXPECT_EQ(bar(), QStringLiteral("(actRezumat:RezLocM) actTip:&Tiparire"));
    EXPECT_EQ(list[0].caption, QStringLiteral("RezLocM"));
    EXPECT_FALSE(list[0].visible);
    // A window whose picker's action has another name.
    const ListBarAction other[] = {{QStringLiteral("actRezSel"), 118, QStringLiteral("Rezumat"), false}};
    w_->setActionBar(other);
    w_->offerPicker(QStringLiteral("RezAnga"), true, {}, QStringLiteral("actRezSel"));
    EXPECT_EQ(bar(), QStringLiteral("actRezSel:RezAnga"));
}

TEST_F(ListFormBaseTest, ClosingFromTheBarHoldsItsEventsUnlessTheWindowRefuses) {
    const ListBarAction standard[] = {{QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")}};
    w_->setActionBar(standard);
    showWindow();
    w_->refuse = true;
    w_->closeFromBar();
    EXPECT_TRUE(w_->isVisible());
    EXPECT_FALSE(w_->Actions()->DisableEvents) << "a window that stays open takes its keys again";
    w_->refuse = false;
    w_->closeFromBar();
    EXPECT_FALSE(w_->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w_.isNull()) << "a closed list window goes";
}

}  // namespace
}  // namespace corvalt::lists::listformbasetest
