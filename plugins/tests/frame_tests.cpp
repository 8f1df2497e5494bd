// The frame of the rule controls on a test panel, driven with real keys: Enter
// moves on, a text field selects its text on entry, a check box is highlighted
// while it has the focus, validations never hold the focus, the property
// procedures and the stored properties.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/rules/common/RuleFrame.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

using namespace corvalt::plugins::rules;
using corvalt::plugins::IParticDaSal;

namespace {

// The smallest concrete rule control: two validated text fields, a check box without a validation
// and a field that only shows a value. Each validation appends its letter to `validated`, so tests
// can check which ones ran, in what order and how often.
class TestPanel : public RuleControl<IParticDaSal> {
public:
    TestPanel(QWidget* parent, std::shared_ptr<ParticContext> ctx) : RuleControl(parent, std::move(ctx)) {
        auto* layout = new QVBoxLayout(this);
        DBtx_A = new fernholt::DBTextBox(this);
        DBtx_A->setObjectName(QStringLiteral("DBtx_A"));
        DBtx_A->setMaxLength(6);
        DBtx_B = new fernholt::DBTextBox(this);
        DBtx_B->setObjectName(QStringLiteral("DBtx_B"));
        DBtx_B->setMaxLength(6);
        DBck_C = new fernholt::DBCheckBox(this);
        DBck_C->setObjectName(QStringLiteral("DBck_C"));
        DBtx_Shown = new fernholt::DBTextBox(this);
        DBtx_Shown->setObjectName(QStringLiteral("DBtx_Shown"));
        // The list type is spelled out because the elements are pointers to different classes,
        // from which no common type can be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{DBtx_A, DBtx_B, DBck_C, DBtx_Shown}) layout->addWidget(w);
        // The flag marks the field as editable, which makes it follow the panel's Enabled. The
        // callback is optional; DBck_C has none and so never appears in `validated`.
        addField(DBtx_A, true, [this] { validated << QStringLiteral("A"); });
        addField(DBtx_B, true, [this] { validated << QStringLiteral("B"); });
        addField(DBck_C, true);
        addField(DBtx_Shown, false);
    }
    void xReCalc() override {}
    void PrepareControls() override {}
    void RefreshValues(int16_t&) override {}
    void RefreshRcs() override {}
    // Does what a real save has to do first: run the validation of the field that still has the
    // focus.
    void ValDaSal() override { FinishPendingValidation(); }

    fernholt::DBTextBox* DBtx_A;
    fernholt::DBTextBox* DBtx_B;
    fernholt::DBCheckBox* DBck_C;
    fernholt::DBTextBox* DBtx_Shown;
    QStringList validated;
};

// Puts the panel between two plain line editors, as in a host window, so the focus has somewhere
// to go on either side. library_ is declared before window_ and is therefore destroyed after the
// panel that uses its context.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        before_ = new QLineEdit(window_.get());
        before_->setObjectName(QStringLiteral("hostBox"));
        layout->addWidget(before_);
        panel_ = new TestPanel(window_.get(), library_.context());
        layout->addWidget(panel_);
        after_ = new QLineEdit(window_.get());
        layout->addWidget(after_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        // Focus events reach only an active window. A fatal failure in SetUp makes GoogleTest skip
        // the test body, so no test runs with keys going nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), corvalt::widgets::testing::kWaitMs));
    }

    // The bound text box wraps an inner editor, and that is what takes the focus. Tests therefore
    // ask whether the box is an ancestor of the focused widget.
    QWidget* editorOf(fernholt::DBTextBox* box) { return box->getTextBox(); }
    // Pending events are processed before returning, so the frame's reactions to the focus change
    // have happened when the next key is sent.
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    QWidget* focused() { return QApplication::focusWidget(); }

    ParticLibrary library_;
    std::unique_ptr<QWidget> window_;
    QLineEdit* before_;
    TestPanel* panel_;
    QLineEdit* after_;
};

TEST_F(FrameTest, EnterMovesOnAsTab) {
    focus(editorOf(panel_->DBtx_A));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(panel_->DBtx_B->isAncestorOf(focused()));
    // The keypad's Enter has a key code of its own, so it is checked apart from Return.
    QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(panel_->DBck_C->isAncestorOf(focused()) || focused() == panel_->DBck_C);
    // A validation ran on leaving each text field, and none held the focus.
    EXPECT_EQ(panel_->validated, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(FrameTest, ATextFieldSelectsItsTextOnEntry) {
    panel_->DBtx_B->setText(QStringLiteral("123456"));
    focus(editorOf(panel_->DBtx_A));
    // The field is entered with a real Tab from its neighbour, as a user would do it.
    QTest::keyClick(focused(), Qt::Key_Tab);
    auto* editor = qobject_cast<QLineEdit*>(focused());
    // The cast gives null if the focus is not in a line editor, so the test stops before using it.
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(panel_->DBtx_B->isAncestorOf(editor));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("123456"));
    // A start of 0 together with the six selected characters means the whole text is selected.
    EXPECT_EQ(panel_->DBtx_B->SelStart(), 0);
}

TEST_F(FrameTest, ACheckBoxIsHighlightedWhileItHasTheFocus) {
    // Without the focus the check box takes the panel's colour at once, which gives the test its
    // starting point.
    panel_->setBackColor(0xC0C0C0);
    EXPECT_EQ(panel_->DBck_C->BackColor(), 0xC0C0C0u);
    focus(editorOf(panel_->DBtx_B));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(focused() == panel_->DBck_C || panel_->DBck_C->isAncestorOf(focused()));
    EXPECT_EQ(panel_->DBck_C->BackColor(), kFocusBackColor);
    // A new colour while it has the focus waits for it to leave.
    panel_->setBackColor(0xE0E0E0);
    EXPECT_EQ(panel_->DBck_C->BackColor(), kFocusBackColor);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_FALSE(panel_->DBck_C->isAncestorOf(focused()));
    // The box returns to the newest panel colour, 0xE0E0E0, and not to the 0xC0C0C0 it had when
    // the focus arrived.
    EXPECT_EQ(panel_->DBck_C->BackColor(), 0xE0E0E0u);
}

TEST_F(FrameTest, ForeColorOnlyStoresTheColour) {
    // The colours are read first and compared later, so the test does not depend on the default
    // colours of the bound controls.
    const auto textBack = panel_->DBtx_A->BackColor();
    const auto textFore = panel_->DBtx_A->ForeColor();
    const auto checkBack = panel_->DBck_C->BackColor();
    const auto checkFore = panel_->DBck_C->ForeColor();
    panel_->setForeColor(0x0000FF);
    EXPECT_EQ(panel_->ForeColor(), 0x0000FFu);
    EXPECT_EQ(panel_->DBtx_A->BackColor(), textBack);
    EXPECT_EQ(panel_->DBtx_A->ForeColor(), textFore);
    EXPECT_EQ(panel_->DBck_C->BackColor(), checkBack);
    EXPECT_EQ(panel_->DBck_C->ForeColor(), checkFore);
}

TEST_F(FrameTest, EnabledSwitchesTheEditableFieldsOnly) {
    // Disabled on its own first. If setEnabled(true) on the panel touched this field as well, it
    // would come back enabled and the last check would fail.
    panel_->DBtx_Shown->setEnabled(false);
    panel_->setEnabled(false);
    EXPECT_FALSE(panel_->Enabled());
    EXPECT_FALSE(panel_->DBtx_A->Enabled());
    EXPECT_FALSE(panel_->DBck_C->Enabled());
    panel_->setEnabled(true);
    EXPECT_TRUE(panel_->Enabled());
    EXPECT_TRUE(panel_->DBtx_A->Enabled());
    EXPECT_TRUE(panel_->DBck_C->Enabled());
    // A field that only shows a value keeps its state.
    EXPECT_FALSE(panel_->DBtx_Shown->isEnabled());
}

TEST_F(FrameTest, ASaveFirstFinishesThePendingValidation) {
    focus(editorOf(panel_->DBtx_B));
    QTest::keyClicks(focused(), QStringLiteral("42"));
    // The focus is still in DBtx_B, so only the save can have started this validation. DBtx_A was
    // never entered and does not appear.
    panel_->ValDaSal();
    EXPECT_EQ(panel_->validated, QStringList{QStringLiteral("B")});
    // Leaving the field afterwards does not validate it a second time.
    QTest::keyClick(focused(), Qt::Key_Tab);
    // Finishing the validation also clears its pending state; otherwise leaving the field would
    // add a second B.
    EXPECT_EQ(panel_->validated, QStringList{QStringLiteral("B")});
}

TEST_F(FrameTest, StoredPropertiesHaveTheirDefaultsNamesAndOrder) {
    // At creation: enabled, black on white, visible; nothing stored yet.
    EXPECT_TRUE(panel_->Enabled());
    EXPECT_EQ(panel_->ForeColor(), 0u);
    EXPECT_EQ(panel_->BackColor(), 0xFFFFFFu);
    corvalt::widgets::MemoryPropertyBag bag;
    panel_->WriteProperties(bag);
    // keys() is compared as a list, so the order of writing counts as well as the names. All five
    // are there although the panel still holds its defaults.
    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("Enabled"), QStringLiteral("ForeColor"),
                                       QStringLiteral("Visible"), QStringLiteral("Font"),
                                       QStringLiteral("BackColor")}));
    // Reading: what is missing keeps the value the control holds.
    corvalt::widgets::MemoryPropertyBag saved;
    saved.WriteProperty(QStringLiteral("BackColor"), corvalt::Value(int32_t(0x00C0FFFF)));
    // Set to something other than the default 0, so that "kept" can be told from "reset to the
    // default" after reading a bag that holds only BackColor.
    panel_->setForeColor(0x80);
    panel_->ReadProperties(saved);
    EXPECT_EQ(panel_->BackColor(), 0x00C0FFFFu);
    EXPECT_EQ(panel_->ForeColor(), 0x80u);
    EXPECT_TRUE(panel_->Enabled());
}

TEST_F(FrameTest, FailuresAreReportedInTheirShapes) {
    // The workspace has no connection, since this test needs only its log.
    TestWorkspace ws(nullptr);
    // Init takes its arguments by reference, so each one needs a variable, even the null host
    // variables.
    corvalt::host::IWrkSpace* pWrkSpace = &ws;
    corvalt::Value unit(int32_t(1));
    bool arh = false;
    int16_t year = 2024, month = 5;
    corvalt::host::IHostVars* vars = nullptr;
    // Connects the panel's context to this workspace; the failure reports below are then logged
    // there.
    panel_->Init(pWrkSpace, unit, arh, year, month, vars);
    struct Box {
        QString text, title;
        int flags;
    };
    std::vector<Box> boxes;
    // The handler captures the local list by reference, so it must be removed before this function
    // ends.
    Host().onMessageBox = [&boxes](const QString& text, const QString& title, int flags) {
        boxes.push_back({text, title, flags});
        return 1;
    };
    const corvalt::Error e(3021, QStringLiteral("Stravon"), QStringLiteral("No current record"));
    // The load report logs number and description, but its box shows the given text alone. The
    // save report logs in the same form and appends the description to the box:
    // "...ParticDaSal..." becomes "...ParticDaSal...No current record".
    panel_->reportLoadFailure(QStringLiteral("xParticDasal::RefreshValues"), e,
                              QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal..."));
    panel_->reportSaveFailure(QStringLiteral("xParticDasal::ValDaSal"), e,
                              QStringLiteral("Eroare ValDaSal:UPDATE ParticDaSal..."));
    // The switch report puts the error into the log entry's context instead of its message, and
    // answers -1 to its caller.
    const int16_t sw = reportSwitchFailure(panel_->context(), QStringLiteral("Eroare la obtinerea RON/ROL"),
                                           QStringLiteral("GetRON"), e);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // handler pointing at a dead list.
    Host().onMessageBox = nullptr;

    EXPECT_EQ(sw, -1);
    struct Entry {
        const char* level;
        QString message, context;
    };
    // The entries stand in the order of the three calls above.
    const std::vector<Entry> expected = {
        {"e", QStringLiteral("xParticDasal::RefreshValues [3021] No current record"), QString()},
        {"e", QStringLiteral("xParticDasal::ValDaSal [3021] No current record"), QString()},
        {"e", QStringLiteral("Eroare la obtinerea RON/ROL::GetRON - "), QStringLiteral("3021 - No current record")},
    };
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(ws.log().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ws.log()[i].level, QLatin1String(expected[i].level));
        EXPECT_EQ(ws.log()[i].message, expected[i].message);
        EXPECT_EQ(ws.log()[i].context, expected[i].context);
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal..."));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Eroare ValDaSal:UPDATE ParticDaSal...No current record"));
    for (int i : {0, 1}) {
        EXPECT_TRUE(boxes[size_t(i)].title.isEmpty());
        EXPECT_EQ(boxes[size_t(i)].flags, 0);
    }
    EXPECT_EQ(boxes[2].text, QStringLiteral("Eroare la obtinerea RON/ROL"));
    EXPECT_EQ(boxes[2].title, QStringLiteral("Corvalt"));
    EXPECT_EQ(boxes[2].flags, 16);
}

}  // namespace

}  // namespace corvalt::plugins
