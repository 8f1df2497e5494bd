// The miscellaneous-lists window and its dispatcher: the window opened through the
// dispatcher with idLsDive and driven with keys (list types, amount kinds, the payer
// account, the order, the filters, the pickers, Print and the bank picker, closing);
// the query pieces as tables of window states and statement texts; the hire-date
// and net technical-unemployment texts run on the engine; SelLsDive's routes and
// what it releases after a builder that fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "codes/RezBase.h"
#include "controls/text/TextDate.h"
#include "data/DBRecordset.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "lists/bank/tests/dive_support.h"
#include "lists/tests/struct_support.h"
#include "lists/testing/ListFixture.h"
#include "platform/print/PreviewDialog.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"


namespace corvalt::lists::divetest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// The items of a combo as their codes, in order.
QStringList codesOf(const QString& items) {
    // An item is "code-text" and items are joined by ";", so
    // "0-BRD(RO01BRDE0001);1-BCR(RO02RNCB0002)" gives {"0", "1"}. Only what stands before the
    // first "-" is kept, so dashes inside the text do no harm, and the empty piece after a
    // trailing ";" is skipped.
    QStringList out;
    for (const QString& item : items.split(QLatin1Char(';'), Qt::SkipEmptyParts)) out << item.section(QLatin1Char('-'), 0, 0);
    return out;
}

// What the window's tests read and do, on any opened window.
class DiveWindowReader {
public:
    // A guarded pointer: it turns null when the window is destroyed, which the closing test reads
    // and which lets TearDown skip a window that is already gone. The helpers below dereference it
    // unchecked, so a window must be open before they are called.
    QPointer<lists::frmC_CfgLstDive> dive;

    template <class T = QWidget>
    T* child(const QString& name) const {
        // A missing name records a failure but still returns null, since a function with a result
        // cannot use ASSERT. The name in the message tells which control was renamed or not built.
        T* w = dive->findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    // Built anew for every call from the current pointer, so no accessor is kept from a window
    // that has been closed and reopened.
    WindowControls controls() const { return WindowControls(dive.data()); }
    fernholt::DBComboBox* combo(const QString& name) const { return child<fernholt::DBComboBox>(name); }
    fernholt::DBComboBox* type() const { return combo(QStringLiteral("DBcb_TipLista(0)")); }
    fernholt::DBComboBox* kind() const { return combo(QStringLiteral("DBcb_TipLista(1)")); }
    QRadioButton* order(int i) const { return child<QRadioButton>(QStringLiteral("x_Ord(%1)").arg(i)); }
    zenthor::TextDate* date(int i) const { return child<zenthor::TextDate>(QStringLiteral("txDt_interv_DA(%1)").arg(i)); }
    // Sets the code from the program instead of through the keyboard. The tests count on the
    // window reacting to it as to a choice: the amount kinds are refilled and the payer account is
    // shown or hidden.
    void chooseType(int code) { type()->setID(Value(int32_t(code))); }
    void chooseKind(int code) { kind()->setID(Value(int32_t(code))); }
    static int codeOf(const fernholt::DBComboBox* c) {
        // -1 stands for "nothing chosen". It cannot be confused with code 0, which is a real
        // choice (the meal vouchers).
        const Value id = c->ID();
        return id.isNull() || id.isEmpty() ? -1 : id.toInt32();
    }
    bool shown(const QString& name) const { return controls().Visible(name); }
    bool ticked(const QString& name) const { return controls().Value(name).toInt32() == 1; }
    // Sets the switch directly, with no focus change and no key. Use it to prepare a state
    // whatever the switch was before; toggle() flips the present state and so needs a known start.
    void tick(const QString& name, bool on) { controls().SetValue(name, Value(int32_t(on ? 1 : 0))); }
    // The switch toggled with the space key, as the clerk does.
    void toggle(const QString& name) {
        // The composite check box hands its focus to an inner widget, and a key sent to the outer
        // one would not travel the path a typed key takes. The focus is set first so that the box
        // left behind gets its own leave handling before the switch changes.
        QWidget* inner = child<fernholt::DBCheckBox>(name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    void focusBox(const QString& name) {
        // The editor inside the text box takes the focus, not the box itself. The assertion ends
        // this helper only, not the calling test; it is there so that keys typed next are not lost
        // unnoticed, for instance when the box is still disabled because its filter is off.
        QWidget* editor = child<fernholt::DBTextBox>(name)->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << name.toStdString();
    }
};

// ---- the window through the dispatcher, in a host session ----

class DiveWindowTest : public structtest::StrucHostedTest, public DiveWindowReader {
protected:
    // The dive window's readers, not the payroll list window's.
    using DiveWindowReader::child;
    using DiveWindowReader::chooseType;
    using DiveWindowReader::combo;
    using DiveWindowReader::controls;
    using DiveWindowReader::shown;
    using DiveWindowReader::tick;
    using DiveWindowReader::ticked;
    using DiveWindowReader::type;

    // The base goes first because it makes the host and the connection used below. Every test then
    // starts hosted, without meal tickets, with the right to open the window, and with two payer
    // accounts stored for May 2024.
    void SetUp() override {
        StrucHostedTest::SetUp();
        // The flag is global and outlives the test, so its value is kept before it is forced and
        // TearDown puts it back.
        savedNoHost_ = NoHost;
        NoHost = false;
        GCf_CuTicMasa = 0;
        // Level 10 lets the dispatcher open the window; the first test lowers it to 0 to be
        // refused.
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsDive"), 10);
        // These two accounts become the items of DBcb_Banca: Banca with ContBancar is item 0,
        // BancaOP with ContBancarOP is item 1. The row is that of the working month, so a window
        // opened on an archived month finds none.
        DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Banca='BRD', ContBancar='RO01BRDE0001', BancaOP='BCR', "
                                       "ContBancarOP='RO02RNCB0002' WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5"));
    }
    // The windows go first, while the connection and the host they may still use exist; the base
    // takes those down last. Both pointers may already be null, after a test that closed its
    // window or a list that released its output.
    void TearDown() override {
        if (dive) delete dive.data();
        if (frm_Tabulor) delete frm_Tabulor.data();
        QApplication::processEvents();
        // The builder table and the bank picker are shared by the whole test program, and the
        // tests register lambdas that hold `this` or references to their locals. An empty function
        // takes the entry out, so no later test can call into a dead frame. It removes the
        // program's own builders as well; a test that needs those registers them again.
        for (const QString& name : modLsDive::BuilderNames()) modLsDive::RegisterBuilder(name, {});
        modLsDive::SetBankPicker({});
        NoHost = savedNoHost_;
        GCf_CuTicMasa = 0;
        StrucHostedTest::TearDown();
    }
    // Keeps the result for the readers above. It is null when the dispatcher refuses or the
    // instance is of another type, hence the ASSERT_TRUE(open()) at the start of the tests.
    lists::frmC_CfgLstDive* open() {
        dive = qobject_cast<lists::frmC_CfgLstDive*>(openThrough("idLsDive", modLsDive::kDiveWindowName));
        return dive;
    }
    // Every builder recorded with its arguments.
    void recordBuilders() {
        // Replaces every builder by one that notes its call as text, so a test compares strings
        // and no list is made: type 258 leaves "LsDiveBanci(258)", a builder without arguments
        // "LsExpBRDCsv()". The name is copied into the lambda because the loop's reference does
        // not outlive the loop.
        for (const QString& name : modLsDive::BuilderNames())
            modLsDive::RegisterBuilder(name, [this, name](const std::vector<Value>& args) {
                QStringList a;
                for (const Value& v : args) a << v.toInvariantString();
                calls << name + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
            });
    }
    void hostKey(int fx) {
        // Goes through the key bar of the workspace, as a click on it does, and fails if the bar
        // does not take the key. Number 21 is Print, 10 is the exit.
        EXPECT_TRUE(workspace()->clickHotKey(fx));
        QApplication::processEvents();
    }

    // Filled by the recorded builders in call order. Nothing empties it between prints, so a test
    // clears it before each one it compares.
    QStringList calls;
    bool savedNoHost_ = false;
};

// SetUp has granted the right, so it is withdrawn first and granted again. The refusal shows in
// two ways, a null window and the status text; the second opening must give back the very same
// pointer, not a new window.
TEST_F(DiveWindowTest, TheOpenerRefusesWithoutTheRightAndKeepsOneInstance) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsDive"), 0);
    EXPECT_EQ(openThrough("idLsDive", modLsDive::kDiveWindowName), nullptr);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));

    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsDive"), 10);
    lists::frmC_CfgLstDive* first = open();
    ASSERT_TRUE(first);
    EXPECT_EQ(openThrough("idLsDive", modLsDive::kDiveWindowName), first) << "the second command shows the same window";
    EXPECT_EQ(first->aId(), QStringLiteral("idLsDive"));
}

// Pins the state of a freshly opened window, on which the other tests build: type 0, all four
// levels ticked, the first order, no filter.
TEST_F(DiveWindowTest, OpensOnTheMealVouchersWithEveryFilterClosed) {
    ASSERT_TRUE(open());
    EXPECT_EQ(dive->windowTitle(), QStringLiteral("Configurare liste diverse - SC Test SRL"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Incarcarea machetei de configurare liste diverse finalizata..."));
    // The order is compared too, since it is what the clerk sees: 100 stands after 0, 35 after 3,
    // 34 after 38. There are 39 codes, and 257 is not among them because this is a hosted run.
    EXPECT_EQ(codesOf(type()->ListItems()),
              (QStringList{"0",  "100", "1",  "2",  "3",  "35", "4",  "5",  "6",   "7",   "8",   "9",   "10", "11",
                           "12", "13",  "14", "15", "16", "17", "18", "19", "20",  "21",  "22",  "23",  "30", "31",
                           "32", "33",  "36", "37", "38", "34", "255", "256", "258", "259", "260"}));
    EXPECT_EQ(controls().ID(QStringLiteral("DBcb_TipLista(0)")).toInt32(), 0);
    EXPECT_EQ(controls().Value(QStringLiteral("DBcb_TipLista(0)")).toText(), QStringLiteral("Bonuri de masa"));
    EXPECT_FALSE(shown(QStringLiteral("DBcb_TipLista(1)"))) << "no meal tickets: no sub-type";
    EXPECT_FALSE(shown(QStringLiteral("DBcb_Banca")));
    EXPECT_FALSE(controls().Enabled(QStringLiteral("DBcb_Banca")));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ticked(QStringLiteral("x_Niv(%1)").arg(i))) << i;
    EXPECT_TRUE(order(0)->isChecked());
    EXPECT_FALSE(order(3)->isEnabled()) << "CNP is never offered";
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("opt_Pag(0)"))->isChecked());
    // A filter has a switch and one or more inputs. With the switches off, the inputs listed next
    // must be disabled, so that nothing can be typed into a filter that is not applied.
    for (const char* f : {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_Filt(4)", "ck_FiltSubSectia",
                          "x_SaltSemn(0)", "x_SaltSemn(1)"})
        EXPECT_FALSE(ticked(QLatin1String(f))) << f;
    for (const char* input : {"DBtx_CoSF", "cb_Op(0)", "DBtx_LocM", "cb_OpLM(0)", "DBcb_TipAnga", "txDt_interv_DA(0)",
                              "txDt_interv_DA(1)", "DBcb_TipContr", "DBcb_SubSectia"})
        EXPECT_FALSE(controls().Enabled(QLatin1String(input))) << input;
    EXPECT_EQ(controls().Value(QStringLiteral("cb_Op(0)")).toText(), QStringLiteral("="));
    EXPECT_TRUE(controls().ID(QStringLiteral("DBcb_TipAnga")).isNull());
    // An empty date reads as zeros with slashes, not as an empty text; the filter tests compare
    // with the same form.
    EXPECT_EQ(controls().Text(QStringLiteral("txDt_interv_DA(0)")), QStringLiteral("0000/00/00"));
    // The month's sub-sections, the font and spacing of the list helpers.
    controls().SetID(QStringLiteral("DBcb_SubSectia"), Value(int32_t(0)));
    // Code 0 is a real sub-section with its own text, so a choice of 0 must not be taken for no
    // choice; that state is a null ID.
    EXPECT_EQ(controls().Value(QStringLiteral("DBcb_SubSectia")).toText(), QStringLiteral("-nedefinit"));
    EXPECT_EQ(controls().Value(QStringLiteral("DBcb_DimFont")).toText(), QStringLiteral("8.25"));
    EXPECT_EQ(controls().Value(QStringLiteral("DBcb_Spat")).toText(), QStringLiteral("1.0"));
    // The keys.
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    // The F7 caption is empty because no code box has the focus; it appears when one is entered.
    EXPECT_EQ(keyCaption(7), QString());
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    // The writers' save dialog is the window's own, in save mode.
    ASSERT_TRUE(dive->ComDlgExp());
    EXPECT_EQ(dive->ComDlgExp()->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dive->ComDlgExp()->parentWidget(), dive.data());

    // The folder is made first because saving a pixmap does not create missing folders and would
    // just return false.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const QString path = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/frmC_CfgLstDive.png");
    EXPECT_TRUE(dive->grab().save(path)) << path.toStdString();
}

TEST_F(DiveWindowTest, AnArchivedMonthShowsItsMarkAndHasNoPayerAccount) {
    // The archive must be entered before the window opens, for the month label and the account
    // list are checked as they come out of the opening.
    enterArchive();
    ASSERT_TRUE(open());
    EXPECT_EQ(child<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    EXPECT_EQ(combo(QStringLiteral("DBcb_Banca"))->ListCount(), 0) << "the working month's row only";
    // Type 36 shows the account combo even here, but with an empty list there is nothing to
    // preselect, so its ID stays null instead of the usual 1.
    chooseType(36);
    EXPECT_TRUE(shown(QStringLiteral("DBcb_Banca")));
    EXPECT_TRUE(controls().ID(QStringLiteral("DBcb_Banca")).isNull());
    // The month's values the pickers and plug-ins read through the window.
    const int16_t zileNorm = GCf_ZiNorm;
    GCf_ZiNorm = 20;
    EXPECT_EQ(dive->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 20);
    GCf_ZiNorm = zileNorm;
    EXPECT_TRUE(dive->GetValue(QStringLiteral("GCf_A_s")).isEmpty());
    // GetValue answers for this name and ExistHostVar still denies it: the two are independent,
    // and a caller cannot use the second to foretell the first.
    EXPECT_FALSE(dive->ExistHostVar(QStringLiteral("GCf_ZiNorm")));
}

TEST_F(DiveWindowTest, ADevelopmentRunOffersTheSpacedMealVoucherTestLast) {
    // Set before the window opens, since that is when the list of types is filled. TearDown
    // restores the flag.
    NoHost = true;
    ASSERT_TRUE(open());
    const QStringList codes = codesOf(type()->ListItems());
    // The 39 types of a hosted run and one more.
    EXPECT_EQ(codes.size(), 40);
    EXPECT_EQ(codes.last(), QStringLiteral("257"));
    // indexOf gives the first occurrence, so being last here also proves that 257 is not listed a
    // second time further up.
    EXPECT_EQ(codes.indexOf(QStringLiteral("257")), codes.size() - 1);
}

TEST_F(DiveWindowTest, TheAmountKindsFollowTheUnitsAdvanceSwitches) {
    // The kinds offered when every switch is off. The codes are not in numeric order; the expected
    // lists follow the order of the combo.
    const QStringList base = {"1", "2", "3", "30", "40", "50", "60", "10", "11", "12", "13", "14",
                              "15", "16", "17", "18", "19", "20", "21", "22"};
    struct Case {
        Value* flag;
        const char* code;
    };
    // One switch per case, after a first case with none, so that a switch wired to the wrong kind
    // shows up under its own trace.
    const Case cases[] = {{nullptr, nullptr},         {&GCf_CuAvans, "4"},   {&GCf_CuStimul, "5"},
                          {&GCf_CuPremCon, "6"},      {&GCf_CuPremVac, "7"}, {&GCf_CuPremAn, "8"},
                          {&GCf_CuAvaCon, "9"}};
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? c.code : "none");
        if (c.flag) *c.flag = Value(int32_t(1));
        // The kinds are refilled when the type changes. The case before leaves type 1 chosen, so
        // going through 2 makes the choice of 1 a real change that reads the switch just set.
        chooseType(2);
        chooseType(1);
        QStringList expected = base;
        // Index 7 is the place of "10" in the base list, so the extra kind lands between 60 and
        // 10: 1, 2, 3, 30, 40, 50, 60, 4, 10 and so on.
        if (c.code) expected.insert(7, QLatin1String(c.code));
        EXPECT_EQ(codesOf(kind()->ListItems()), expected);
        EXPECT_TRUE(shown(QStringLiteral("DBcb_TipLista(1)")));
        EXPECT_EQ(controls().Value(QStringLiteral("DBcb_TipLista(1)")).toText(), QStringLiteral("Rest plata"));
        // Switched off again so that the next case has one extra kind, not two.
        if (c.flag) *c.flag = Value(int32_t(0));
    }
    // A switch of -1 counts as off.
    GCf_CuAvans = Value(int32_t(-1));
    chooseType(2);
    EXPECT_EQ(codesOf(kind()->ListItems()), base);
    // The meal-voucher kinds while the unit keeps meal tickets; none for the gift vouchers.
    GCf_CuTicMasa = 1;
    // Set to 1 before the type is chosen, because the choice of type 0 is what looks at it. With
    // 0, as in the opening test, type 0 has no second combo at all.
    chooseType(0);
    EXPECT_EQ(kind()->ListItems(), lists::frmC_CfgLstDive::MealVoucherItems());
    EXPECT_EQ(controls().ID(QStringLiteral("DBcb_TipLista(1)")).toInt32(), 1);
    EXPECT_TRUE(shown(QStringLiteral("DBcb_TipLista(1)")));
    // Type 100 hides the kinds although meal tickets are still on, so the combo depends on the
    // type as well as on the switch.
    chooseType(100);
    EXPECT_FALSE(shown(QStringLiteral("DBcb_TipLista(1)")));
}

TEST_F(DiveWindowTest, ThePayerAccountShowsForTheBrdCsvFileOnly) {
    ASSERT_TRUE(open());
    const fernholt::DBComboBox* bank = combo(QStringLiteral("DBcb_Banca"));
    // Both items come from the row written in SetUp. The second one, the account of BancaOP, is
    // what type 36 preselects.
    EXPECT_EQ(bank->ListItems(), QStringLiteral("0-BRD(RO01BRDE0001);1-BCR(RO02RNCB0002)"));
    chooseType(36);
    EXPECT_TRUE(shown(QStringLiteral("DBcb_Banca")));
    EXPECT_TRUE(controls().Enabled(QStringLiteral("DBcb_Banca")));
    EXPECT_EQ(controls().Value(QStringLiteral("DBcb_Banca")).toText(), QStringLiteral("BCR(RO02RNCB0002)"));
    // Another amount kind hides it until the type is chosen again.
    chooseKind(2);
    EXPECT_FALSE(shown(QStringLiteral("DBcb_Banca")));
    EXPECT_TRUE(controls().ID(QStringLiteral("DBcb_Banca")).isNull());
    chooseType(8);
    EXPECT_FALSE(shown(QStringLiteral("DBcb_Banca")));
    // The type is chosen anew by way of 8, which puts the kind back to its first item; the account
    // then returns with its default 1, not with the null left by the hiding.
    chooseType(36);
    EXPECT_TRUE(shown(QStringLiteral("DBcb_Banca")));
    EXPECT_EQ(controls().ID(QStringLiteral("DBcb_Banca")).toInt32(), 1);
}

TEST_F(DiveWindowTest, TheSecondPremiumAdvanceOfTheOldRaiffeisenListOrdersByName) {
    ASSERT_TRUE(open());
    chooseType(3);
    ASSERT_TRUE(order(0)->isChecked());
    // Kind 2 under type 3 both moves the order to option 1 and locks option 0. The lock is tied to
    // this pair of type and kind, as the next steps show.
    chooseKind(2);
    EXPECT_TRUE(order(1)->isChecked());
    EXPECT_FALSE(order(0)->isEnabled());
    chooseType(8);
    EXPECT_FALSE(order(0)->isEnabled()) << "another type leaves it";
    // Choosing type 3 again resets the kind to the rest to pay, which lifts the lock. It does not
    // move the choice back: option 1 stays checked, and the clerk has to pick option 0 himself.
    chooseType(3);
    EXPECT_TRUE(order(0)->isEnabled()) << "the rest to pay of type 3 offers it again";
    EXPECT_TRUE(order(1)->isChecked());
}

// Both ways of the switch, through the space key. Ticking opens the inputs; unticking must empty
// them and put the operator back to "=", not merely disable them, or an old value would come back
// with the next tick.
TEST_F(DiveWindowTest, UntickingAFilterEmptiesItsFields) {
    ASSERT_TRUE(open());
    toggle(QStringLiteral("ck_Filt(0)"));
    ASSERT_TRUE(ticked(QStringLiteral("ck_Filt(0)")));
    EXPECT_TRUE(controls().Enabled(QStringLiteral("DBtx_CoSF")));
    EXPECT_TRUE(controls().Enabled(QStringLiteral("cb_Op(0)")));
    controls().SetText(QStringLiteral("DBtx_CoSF"), QStringLiteral("1,3"));
    // ID 1 is the negated operator, so a return to "=" can be told from a value that was never
    // changed.
    controls().SetID(QStringLiteral("cb_Op(0)"), Value(int32_t(1)));
    toggle(QStringLiteral("ck_Filt(0)"));
    EXPECT_EQ(controls().Text(QStringLiteral("DBtx_CoSF")), QString());
    EXPECT_EQ(controls().Value(QStringLiteral("cb_Op(0)")).toText(), QStringLiteral("="));
    EXPECT_FALSE(controls().Enabled(QStringLiteral("DBtx_CoSF")));

    toggle(QStringLiteral("ck_Filt(3)"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(date(i)->isEnabled());
        // A leap day, valid in 2024. Dates are given with dashes and read back with slashes.
        date(i)->setCDateYMD(QStringLiteral("2024-02-29"));
    }
    toggle(QStringLiteral("ck_Filt(3)"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(date(i)->CDateYMD(), QStringLiteral("0000/00/00")) << i;
        EXPECT_FALSE(date(i)->isEnabled());
    }
    toggle(QStringLiteral("ck_FiltSubSectia"));
    // Code 0 is chosen on purpose: after the untick the ID must be null, and a reset to 0 would
    // wrongly select a real sub-section.
    controls().SetID(QStringLiteral("DBcb_SubSectia"), Value(int32_t(0)));
    toggle(QStringLiteral("ck_FiltSubSectia"));
    EXPECT_TRUE(controls().ID(QStringLiteral("DBcb_SubSectia")).isNull());
}

// The check runs when the box loses the focus. It looks for a number, not for a number other than
// zero: "0" keeps its filter, while "abc" and an empty box switch theirs off. Signs and points
// never reach the text, so "1.3" arrives as 13 and "-2" as 2.
TEST_F(DiveWindowTest, ACodeTextWithoutANumberClearsItsFilterWhenLeft) {
    ASSERT_TRUE(open());
    struct Case {
        const char* box;
        const char* tick;
        const char* typed;
        const char* left;  // the text in the box after Tab
        bool on;
    };
    const Case cases[] = {
        {"DBtx_CoSF", "ck_Filt(0)", "abc", "", false},
        {"DBtx_CoSF", "ck_Filt(0)", "0", "0", true},
        {"DBtx_CoSF", "ck_Filt(0)", "1.3", "13", true},  // "." refused
        {"DBtx_LocM", "ck_Filt(1)", "-2", "2", true},    // "-" refused
        {"DBtx_LocM", "ck_Filt(1)", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        // Needs the switch off beforehand; the end of the loop body sees to that, because the
        // cases that stay on would otherwise be flipped off here.
        toggle(QLatin1String(c.tick));
        ASSERT_TRUE(ticked(QLatin1String(c.tick)));
        focusBox(QLatin1String(c.box));
        wt::type(QLatin1String(c.typed));
        wt::key(Qt::Key_Tab);
        EXPECT_EQ(ticked(QLatin1String(c.tick)), c.on);
        EXPECT_EQ(controls().Text(QLatin1String(c.box)), QLatin1String(c.left));
        tick(QLatin1String(c.tick), false);
    }
    // A type combo left without a choice.
    toggle(QStringLiteral("ck_Filt(2)"));
    // Focus alone is enough: the combo is entered and left with Tab, nothing is chosen, and the
    // leave check unticks the filter as it does for the text boxes.
    child(QStringLiteral("DBcb_TipAnga"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    wt::key(Qt::Key_Tab);
    EXPECT_FALSE(ticked(QStringLiteral("ck_Filt(2)")));
}

// For each code box: entering it puts its picker on F7, the pick writes the code into the box,
// leaving it takes the caption away.
TEST_F(DiveWindowTest, F7InACodeBoxPicksTheCode) {
    ASSERT_TRUE(open());
    struct Case {
        const char* box;
        const char* tick;
        const char* caption;
        const char* key;
        int picked;
    };
    // The first case picks code 0, which must be written as "0" and leave the filter ticked; a
    // pick treated as empty because it is zero would fail here.
    const Case cases[] = {{"DBtx_CoSF", "ck_Filt(0)", "RezCoPl", "Cod_CoPl", 0},
                          {"DBtx_LocM", "ck_Filt(1)", "RezLocM", "Cod_LocM", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The box is disabled until its filter is on, and a disabled box cannot take the focus.
        tick(QLatin1String(c.tick), true);
        focusBox(QLatin1String(c.box));
        EXPECT_EQ(keyCaption(7), QStringLiteral("F7 -") + QLatin1String(c.caption));
        QString keyField;
        // The key opens a modal window and does not return until that closes, so the work on the
        // picker is handed over as a second function that runs while the window is up.
        const bool opened = wt::driveModal([] { wt::key(Qt::Key_F7); }, [&](QWidget* w) {
            auto* picker = qobject_cast<codes::RezBase*>(w);
            ASSERT_TRUE(picker);
            // Copied out now, since the picker may be gone once SelCod has closed it.
            keyField = picker->keyField();
            picker->GoToCod(Value(int32_t(c.picked)));
            picker->SelCod();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(keyField, QLatin1String(c.key));
        EXPECT_EQ(controls().Text(QLatin1String(c.box)), QString::number(c.picked));
        EXPECT_TRUE(ticked(QLatin1String(c.tick)));
        // The focus is put back into the box first, so that the Tab leaves this box whatever had
        // the focus after the modal window closed.
        focusBox(QLatin1String(c.box));
        wt::key(Qt::Key_Tab);
        EXPECT_EQ(keyCaption(7), QString()) << "leaving the box hides the picker";
    }
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tx_Cod=0")));
}

// Types 258 and 259 ask for the banks before they run; type 5 ends in the same builder,
// LsDiveBanci, without asking. So the question hangs on the type, not on the builder.
TEST_F(DiveWindowTest, PrintShowsTheBankPickerForTheListsByBankOnly) {
    ASSERT_TRUE(open());
    recordBuilders();
    int picked = 0;
    bool outputDuringPicker = false;
    // Without a picker the lists by bank are not available.
    modLsDive::SetBankPicker({});
    chooseType(258);
    hostKey(21);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(workspace()->statusText().startsWith(QStringLiteral("Lista nu este disponibila")));
    modLsDive::SetBankPicker([&](QWidget* owner) {
        // Counts the calls and looks at the shared output window from inside the picker, the one
        // moment at which the order "output window first, picker second" can be seen.
        ++picked;
        outputDuringPicker = frm_Tabulor != nullptr;
        EXPECT_EQ(owner, dive.data());
        // A picker answers through these two globals: the chosen codes as a comma list, and the
        // flag that the choice was confirmed. Nothing is returned.
        modLsDive::CodBanciSel = QStringLiteral("2,8");
        modLsDive::BanciSelOk = true;
    });
    struct Case {
        int type;
        int picks;
        const char* call;
    };
    const Case cases[] = {{258, 1, "LsDiveBanci(258)"}, {259, 1, "LsDiveBanci(259)"}, {5, 0, "LsDiveBanci(5)"},
                          {36, 0, "LsExpBRDCsv()"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Counter and calls are cleared per case, so that each comparison speaks of one print
        // only.
        picked = 0;
        calls.clear();
        chooseType(c.type);
        hostKey(21);
        EXPECT_EQ(picked, c.picks);
        EXPECT_EQ(calls, QStringList{QLatin1String(c.call)});
        EXPECT_EQ(frm_Tabulor, nullptr) << "the list output window is released";
    }
    EXPECT_TRUE(outputDuringPicker) << "the list output window exists before the picker";
    EXPECT_EQ(modLsDive::CodBanciSel, QStringLiteral("2,8")) << "the choice stays for the next print";
    // The print button does the same.
    calls.clear();
    // The last case left type 36 chosen, so the button must give the call that key 21 gave for it,
    // with no picker.
    child<QPushButton>(QStringLiteral("Bt_Print"))->click();
    QApplication::processEvents();
    EXPECT_EQ(calls, QStringList{QStringLiteral("LsExpBRDCsv()")});
}

// The ING file saved from the list's preview as the clerk does it: Print, the
// preview's "Salvare fisier banca...", Da, a name of his own typed in the dialog.
// The file goes under that name, and none under the name proposed. Its line, from
// the ING format: the payer account, the employee's account (stored as typed in
// groups, paid as its 24 characters), the amount with two decimals 2731.00, the name
// in 32, "Detalii 1" the base salary rounded to the leu (4325.50 gives 4326, a half
// away from zero), "Detalii 2" the working month and year 52024. While the preview
// is up, before and after the save, the key bar is the preview's (F10 "Inchide",
// which closes it), not the list window's under it, nor the "OK" of the message that
// said the file was written; once the preview is closed, the list window's keys are
// back.
TEST_F(DiveWindowTest, TheBankFileFromThePreviewGoesUnderTheTypedNameWithTheBarOfThePreview) {
    // The program's own lists (a test before may have recorded them).
    modLsDive::RegisterBankListBuilders();
    ASSERT_TRUE(open());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Every employee loses his bank before number 1 gets bank 6, so the file holds one line
    // whatever the fixture assigned.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1"));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=6, ContPers='RO10 INGB 0000 9999 1111 1111' "
                                   "WHERE Cod_Unit=1 AND Marca=1"));
    // 4325.5 lies exactly on a half, so the rounded detail in the file tells rounding from cutting
    // off: 4326 against 4325.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET RestPlata=2731, Salar=4325.5, Nume_Pren='Popescu Ion' "
                                   "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET ContPlataING='RO10INGB0000999911111111' WHERE CodNod=1"));
    // Read once, before printing, as the state the bar must return to. The lambda is called on the
    // spot; barKeys below does the same reading each time it is called.
    const QStringList listKeys = [this] {
        QStringList shown;
        for (int fx = 1; fx <= 10; ++fx)
            if (!keyCaption(fx).isEmpty()) shown << keyCaption(fx);
        return shown;
    }();
    const auto barKeys = [this] {
        QStringList shown;
        for (int fx = 1; fx <= 10; ++fx)
            if (!keyCaption(fx).isEmpty()) shown << keyCaption(fx);
        return shown;
    };
    chooseType(31);
    const QString typed = folder.filePath(QStringLiteral("plata ING mai.txt"));
    // The boxes and the save dialog answered; the preview is on the screen, the
    // clerk's: its button pressed, the bar read before and after.
    wt::Answers answers;
    // The answers are prepared in advance because the boxes and the dialog are modal and come up
    // during the click on the save button: first agreement, then the file name.
    answers.agree().file(typed);
    QStringList beforeSave, afterSave;
    wt::WindowWatch clerk(
        [] { return qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* w) {
            // A plain cast is enough, since the function that found the window has already tested
            // its type.
            auto* preview = static_cast<corvalt::print::PreviewDialog*>(w);
            (void)QTest::qWaitFor([&] { return barKeys().contains(QStringLiteral("F10 -Inchide")); }, wt::kWaitMs);
            // Taken only after the wait for "F10 -Inchide", because the bar changes hands a little
            // after the preview appears.
            beforeSave = barKeys();
            // The assertion leaves this function only, not the test; the checks after the print
            // then fail on what was not done.
            auto* save = preview->findChild<QPushButton*>(QStringLiteral("btBankFile"));
            ASSERT_TRUE(save);
            QTest::mouseClick(save, Qt::LeftButton);
            QApplication::processEvents();
            afterSave = barKeys();
            EXPECT_TRUE(preview->isVisible()) << "the preview stays open after the save";
            // The bar's F10 closes it.
            const QPointer<QWidget> shown(preview);
            EXPECT_TRUE(workspace()->clickHotKey(10));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, wt::kWaitMs));
            // If F10 did not close it the failure is already recorded; the preview is then closed
            // by hand so that the modal print can return and the test does not hang.
            if (shown && shown->isVisible()) preview->reject();
        });
    // The watch and the answers have to exist before this key: the preview holds the print up, and
    // the clerk's steps run while this call is still under way.
    hostKey(21);
    EXPECT_EQ(clerk.acted(), 1) << workspace()->statusText().toStdString();
    // No prepared answer may be left over; one that remains means that a box or the dialog never
    // came. The message lists the boxes that did.
    EXPECT_EQ(answers.left(), 0u) << answers.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(answers.said(QStringLiteral("Doriti sa salvati lista in fisier txt ?")));
    EXPECT_TRUE(answers.said(QStringLiteral("Fisierul de export pt. ING a fost creat ...")));
    // The whole folder is compared, so a second file under a proposed name would fail the test
    // even if the right one is there.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plata ING mai.txt")});
    QFile file(typed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Cont sursa\tCont Destinatie\tSuma\tbeneficiar\tDetalii 1\tDetalii 2\r\n"
                                         "RO10INGB0000999911111111\tRO10INGB0000999911111111\t2731.00\t"
                                         "Popescu Ion                     \t4326\t52024\r\n"));
    EXPECT_EQ(beforeSave, QStringList{QStringLiteral("F10 -Inchide")});
    EXPECT_EQ(afterSave, QStringList{QStringLiteral("F10 -Inchide")}) << "after the save";
    QApplication::processEvents();
    // Waited for, since the bar is handed back to the list window through events after the preview
    // has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return barKeys() == listKeys; }, wt::kWaitMs))
        << barKeys().join(QStringLiteral(", ")).toStdString() << " / " << listKeys.join(QStringLiteral(", ")).toStdString();
}

TEST_F(DiveWindowTest, PrintFirstChecksTheBoxBeingEdited) {
    ASSERT_TRUE(open());
    // Starts as true, the opposite of what is expected: if the builder is never reached, the value
    // stays true and the test fails.
    bool tickedDuringList = true;
    modLsDive::RegisterBuilder(QStringLiteral("LsExpBCR"), [&](const std::vector<Value>&) {
        tickedDuringList = ticked(QStringLiteral("ck_Filt(0)"));
    });
    chooseType(2);
    toggle(QStringLiteral("ck_Filt(0)"));
    focusBox(QStringLiteral("DBtx_CoSF"));
    // The box is not left after the typing, so its leave check has not run by itself. "x" holds no
    // number, and the print must make that check before the builder reads the filters.
    wt::type(QStringLiteral("x"));
    hostKey(21);
    EXPECT_FALSE(tickedDuringList);
}

TEST_F(DiveWindowTest, F10AndEscCloseTheWindow) {
    // One pass for each key. The window is opened anew in each, as the key has destroyed the one
    // before.
    for (Qt::Key k : {Qt::Key_F10, Qt::Key_Escape}) {
        SCOPED_TRACE(k == Qt::Key_F10 ? "F10" : "Esc");
        ASSERT_TRUE(open());
        type()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        wt::key(k);
        // A window closed with deferred deletion is destroyed only when that event is delivered,
        // and an ordinary processEvents may leave it waiting. Delivering it by type makes the two
        // checks below certain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dive);
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(modLsDive::kDiveWindowName)), nullptr);
    }
}

// ---- the query pieces and the dispatcher, on the list month ----

class DivePiecesTest : public DiveMonthTest, public DiveWindowReader {
protected:
    using DiveWindowReader::dive;

    // The base opens the window without a dispatcher. The two rates are then fixed at the values
    // written into kH and kP, and the card switch is off, so that the expected SQL texts do not
    // depend on the fixture's configuration.
    void SetUp() override {
        DiveMonthTest::SetUp();
        savedRates_[0] = GCf_Ca_AsS;
        savedRates_[1] = GCf_C_CASin;
        GCf_Ca_AsS = Value(5.5);
        GCf_C_CASin = Value(int32_t(25));
        GCf_CuRestPlCard = Value(int32_t(0));
        // Both base classes have a member called dive. The readers use their own, which is still
        // null here, so the window made by the month fixture is copied over.
        DiveWindowReader::dive = DiveMonthTest::dive;
        // GetCampSuma, GetExtraWhereDive and the others take no window argument; they work on this
        // global, which SelLsDive sets for the time of a print. Tests that call them directly need
        // it set beforehand.
        modLsDive::fLsDive = DiveMonthTest::dive;
    }
    // The order matters: the global window pointer is cleared before the base deletes the window,
    // and the recordset is released before the base drops the connection it came from.
    void TearDown() override {
        modLsDive::fLsDive = nullptr;
        modLsDive::rcsLsDive.reset();
        for (const QString& name : modLsDive::BuilderNames()) modLsDive::RegisterBuilder(name, {});
        if (frm_Tabulor) delete frm_Tabulor.data();
        GCf_Ca_AsS = savedRates_[0];
        GCf_C_CASin = savedRates_[1];
        GCf_CuRestPlCard = Value(int32_t(0));
        DiveMonthTest::TearDown();
    }
    // The employees of the month the statement's tail selects, in number order.
    QStringList selected(const QString& tail) const {
        // The aliases Ps, Ex and Pn are those used in the filter texts, so the text under test can
        // be appended as it is. It lands inside the WHERE clause and must therefore be empty or
        // begin with " AND".
        const auto rs = DBConn->Execute(
            QStringLiteral("SELECT Ps.Marca FROM pCorvalt Ps INNER JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
                           "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca INNER JOIN pPerson Pn ON "
                           "Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND "
                           "Ps.Luna=5 AND Ps.Marca<9000") +
            tail + QStringLiteral(" ORDER BY Ps.Marca"));
        QStringList out;
        // Read as numbers and written back as text, so the expected lists can be given as plain
        // strings.
        for (; !rs->Eof(); rs->MoveNext()) out << QString::number(rs->GetFldAsLong(QStringLiteral("Marca")));
        return out;
    }

    // Health rate first, pension rate second, as they were before SetUp changed them.
    Value savedRates_[2];
};

// The net technical-unemployment pay at a health rate of 5.5 and a pension rate of 25.
const QString kH = QStringLiteral("CASE WHEN Ps.ScutAsSA=1 THEN 0 ELSE ROUND(Ex.LeiSoTeh*5.5*0.01,0) END");
const QString kP = QStringLiteral("CASE WHEN Ps.ScutCASA=1 THEN 0 ELSE ROUND(Ex.LeiSoTeh*25*0.01,0) END");
// Gross less health, less pension, less tax, where the tax is 10.00% of what the first two leave.
// It is put together from kH and kP, so it must stay below them: objects at this level are
// initialised in the order of their definition.
const QString kN = QStringLiteral("Ex.LeiSoTeh-(") + kH + QStringLiteral(")-(") + kP +
                   QStringLiteral(")-(CASE WHEN Ps.scutimpa=1 THEN 0 ELSE ROUND((Ex.LeiSoTeh-(") + kH +
                   QStringLiteral(")-(") + kP + QStringLiteral("))*10.00*0.01,0) END)");

// Walks all kinds twice, with the rest to pay on card off and on. The card switch changes only the
// fields built on Ps.RestPlata, which becomes Ex.RestPlCard; a null cardField states that nothing
// else moves.
TEST_F(DivePiecesTest, EachAmountKindGivesItsFieldConditionTitleAndAccount) {
    struct Case {
        int code;
        const char* field;
        const char* cardField;  // null: the same
        QString condition;
        QString cardCondition;  // empty: the same
        const char* title;      // null: Empty
    };
    // The advances compare their own PC column with zero, not the amount that is listed: kind 4
    // lists Ex.Avans and asks for Ex.AvansPC>0. The difference kinds list an absolute value and
    // put the sign into the condition: 11 keeps the positive ones, 12 the negative, 13 both.
    const Case cases[] = {
        {1, "Ps.RestPlata", "Ex.RestPlCard", "", "", "rest de plata"},
        {2, "Ex.PremAva1", nullptr, " AND Ex.PremAva1PC>0", "", "avans premiu (1)"},
        {3, "Ex.PremAva2", nullptr, " AND Ex.PremAva2PC>0", "", "avans premiu (2)"},
        {30, "Ex.PremAva3", nullptr, " AND Ex.PremAva3PC>0", "", "avans premiu (3)"},
        {40, "Ex.PremAva4", nullptr, " AND Ex.PremAva4PC>0", "", "avans premiu (4)"},
        {50, "Ex.PremAva5", nullptr, " AND Ex.PremAva5PC>0", "", "avans premiu (5)"},
        {60, "Ex.PremAva6", nullptr, " AND Ex.PremAva6PC>0", "", "avans premiu (6)"},
        {4, "Ex.Avans", nullptr, " AND Ex.AvansPC>0", "", "avans chenzinal"},
        {5, "Ex.StimAva", nullptr, " AND Ex.StimAvaPC>0", "", "avans stimulente"},
        {6, "Ex.PremConNet", nullptr, " AND Ex.PremConNetPC>0", "", "avans prima concediu"},
        {7, "Ex.PremVacAva", nullptr, " AND Ex.PremVacAvaPC>0", "", "avans prima vacanta"},
        {8, "Ex.PremAnAva", nullptr, " AND Ex.PremAnAvaPC>0", "", "avans prima anuala"},
        {9, "Ex.AvaCon", nullptr, " AND Ex.AvaConPC>0", "", "avans concediu"},
        {10, "Ex.AlteAvans", nullptr, " AND Ex.AlteAvansPC>0", "", "alte avansuri"},
        {11, "abs(Ps.DifRestPl)", nullptr, " and Ps.DifRestPl>0 ", "", nullptr},
        {12, "abs(Ps.DifRestPl)", nullptr, " and Ps.DifRestPl<0 ", "", nullptr},
        {13, "abs(Ps.DifRestPl)", nullptr, " and ABS(Ps.DifRestPl)>0 ", "", nullptr},
        {16, "ps.ValTichMasa", nullptr, " and Ps.valTichMasa>0 ", "", nullptr},
        {17, "abs(Ps.DifRestPl2)", nullptr, " and Ps.DifRestPl2>0 ", "", nullptr},
        {18, "abs(Ps.DifRestPl2)", nullptr, " and Ps.DifRestPl2<0 ", "", nullptr},
        {19, "abs(Ps.DifRestPl2)", nullptr, " and ABS(Ps.DifRestPl2)>0 ", "", nullptr},
        {20, "Ps.RestPlata-Ps.DifRestPl2", "Ex.RestPlCard-Ps.DifRestPl2", "", "", nullptr},
        {21, "Ps.RestPlata-Ps.DifRestPl", "Ex.RestPlCard-Ps.DifRestPl", "", "", nullptr},
        {22, "Ps.RestPlata-(Ps.DifRestPl2+Ps.DifRestPl)", "Ex.RestPlCard-(Ps.DifRestPl2+Ps.DifRestPl)", "", "",
         nullptr},
    };
    // Every advance kind offered.
    for (Value* v : {&GCf_CuAvans, &GCf_CuStimul, &GCf_CuPremCon, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuAvaCon})
        *v = Value(int32_t(1));
    // The type is chosen after the switches are on, because that choice fills the kinds; the other
    // way round, 4 to 9 would be absent.
    chooseType(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        chooseKind(c.code);
        // Confirms that the kind is in the list. Without it, a code that was not offered would
        // leave another kind selected and the failures below would point at the wrong place.
        ASSERT_EQ(codeOf(kind()), c.code);
        for (bool card : {false, true}) {
            SCOPED_TRACE(card ? "card" : "no card");
            GCf_CuRestPlCard = Value(int32_t(card ? 1 : 0));
            EXPECT_EQ(modLsDive::GetCampSuma(), QLatin1String(card && c.cardField ? c.cardField : c.field));
            EXPECT_EQ(modLsDive::GetCondSuma(), card && !c.cardCondition.isEmpty() ? c.cardCondition : c.condition);
            // The title is a Value because a kind without one gives an empty value.
            const Value title = modLsDive::GetTitluSuma();
            if (c.title)
                EXPECT_EQ(title.toText(), QLatin1String(c.title));
            else
                EXPECT_TRUE(title.isEmpty());
            EXPECT_EQ(modLsDive::GetCampCont(),
                      c.code == 16 ? QStringLiteral("Pn.ContTicheteMasa") : QStringLiteral("Pn.ContPers"));
        }
    }
    // The technical-unemployment kinds, the rates written with a point.
    struct Net {
        int code;
        bool card;
        QString field;
    };
    // Kind 14 is the net pay itself and ignores the card switch. Kind 15 is the rest to pay
    // without that net, so the switch changes its first term only; the parentheses keep the minus
    // over the whole expression.
    const Net nets[] = {{14, false, kN},
                        {14, true, kN},
                        {15, false, QStringLiteral("Ps.RestPlata-(") + kN + QLatin1Char(')')},
                        {15, true, QStringLiteral("Ex.RestPlCard-(") + kN + QLatin1Char(')')}};
    for (const Net& n : nets) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(n.code).arg(n.card).toStdString());
        chooseKind(n.code);
        GCf_CuRestPlCard = Value(int32_t(n.card ? 1 : 0));
        EXPECT_EQ(modLsDive::GetCampSuma(), n.field);
        EXPECT_EQ(modLsDive::GetCondSuma(), QStringLiteral(" and ") + n.field + QStringLiteral(">0"));
        EXPECT_TRUE(modLsDive::GetTitluSuma().isEmpty());
    }
    // The field of kind 22 goes to the SQL trace too; the others do not.
    {
        QTemporaryDir dir;
        TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        // Makes the trace be written during the calls, so that the file can be read right after
        // the flush.
        modApp::SetSynchronousExecLog(true);
        GCf_CuRestPlCard = Value(int32_t(0));
        // Kind 21 runs first with a field that also begins with Ps.RestPlata. The count of 1
        // further down then shows that the single mention comes from kind 22.
        chooseKind(21);
        modLsDive::GetCampSuma();
        chooseKind(22);
        modLsDive::GetCampSuma();
        modApp::FlushExecLog();
        QFile trace(TraceFile);
        ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(trace.readAll());
        EXPECT_TRUE(written.contains(QStringLiteral("Ps.RestPlata-(Ps.DifRestPl2+Ps.DifRestPl)")));
        EXPECT_FALSE(written.contains(QStringLiteral("Ps.RestPlata-Ps.DifRestPl\n")));
        EXPECT_EQ(written.count(QStringLiteral("Ps.RestPlata")), 1);
        // Both settings are global. The path must be cleared before the block ends, since the
        // folder it points into is removed with `dir`.
        modApp::SetSynchronousExecLog(false);
        TraceFile.clear();
    }
    // A text outside the catalogue gives nothing.
    EXPECT_EQ(modLsDive::AmountField(QStringLiteral("Avans premiu 7"), false), QString());
    EXPECT_EQ(modLsDive::AmountCondition(QStringLiteral("Avans premiu 7"), true), QString());
    EXPECT_TRUE(modLsDive::AmountTitle(QStringLiteral("Avans premiu 7")).isEmpty());
}

// Complements the comparison of texts above: the expression is run, so a misplaced parenthesis or
// a rounding at the wrong step shows as a wrong amount.
TEST_F(DivePiecesTest, TheNetTechnicalUnemploymentPayIsComputedByTheEngine) {
    // Popescu: 1000 of technical unemployment. Health 5.5% = 55, pension 25% = 250,
    // tax 10% of (1000 - 55 - 250) = 69.5, rounded 70: net 625. Exempt of the health
    // contribution: tax 10% of 750 = 75, net 675. Exempt of all three: 1000.
    struct Case {
        int scutAsS;
        int scutCAS;
        int scutImp;
        double net;
    };
    // The second case shows that an exemption also raises the tax base: without the 55 of health
    // the tax goes from 70 to 75, so the net rises by 50 and not by 55.
    const Case cases[] = {{0, 0, 0, 625}, {1, 0, 0, 675}, {1, 1, 1, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET ScutAsSA=%1, ScutCASA=%2, ScutImpA=%3 WHERE Cod_Unit=1 AND "
                                       "Anul=2024 AND Luna=5 AND Marca=1")
                            .arg(c.scutAsS)
                            .arg(c.scutCAS)
                            .arg(c.scutImp));
        DBConn->Execute(QStringLiteral("UPDATE pExtensii SET LeiSoTeh=1000 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                       "Marca=1"));
        // The expression needs both Ps, for the exemptions, and Ex, for the amount, hence the join
        // on all four key columns.
        const auto rs = DBConn->Execute(
            QStringLiteral("SELECT ") + modLsDive::NetTechnicalUnemployment() +
            QStringLiteral(" AS N FROM pCorvalt Ps INNER JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul "
                           "AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND "
                           "Ps.Luna=5 AND Ps.Marca=1"));
        ASSERT_FALSE(rs->Eof());
        EXPECT_DOUBLE_EQ(rs->GetFldAsDouble(QStringLiteral("N")), c.net);
    }
}

// Commission, work place and person levels contribute in that fixed order. The option decides only
// the last part, so it has no effect once the person level is off: {false, false, false, 1} gives
// no ORDER BY at all. No option chosen counts as option 0.
TEST_F(DivePiecesTest, TheOrderFollowsTheLevelsAndTheOption) {
    struct Case {
        bool person;
        bool workPlace;
        bool commission;
        int option;  // -1: none chosen
        const char* order;
    };
    const Case cases[] = {
        {true, true, true, 0, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, false, 0, " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, false, true, 0, " ORDER BY Ex.CoSF,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, false, false, 0, " ORDER BY Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, true, 1, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Nume_Pren"},
        {true, true, false, 1, " ORDER BY Ps.Cod_LocM,Ps.Nume_Pren"},
        {true, false, true, 1, " ORDER BY Ex.CoSF,Ps.Nume_Pren"},
        {true, false, false, 1, " ORDER BY Ps.Nume_Pren"},
        {true, true, true, 2, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca"},
        {true, true, false, 2, " ORDER BY Ps.Cod_LocM,Ps.Marca"},
        {true, false, true, 2, " ORDER BY Ex.CoSF,Ps.Marca"},
        {true, false, false, 2, " ORDER BY Ps.Marca"},
        {true, true, true, 3, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Pn.CNP"},
        {true, true, false, 3, " ORDER BY Ps.Cod_LocM,Pn.CNP"},
        {true, false, true, 3, " ORDER BY Ex.CoSF,Pn.CNP"},
        {true, false, false, 3, " ORDER BY Pn.CNP"},
        {true, true, false, -1, " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {false, true, true, 2, " ORDER BY Ex.CoSF,Ps.Cod_LocM"},
        {false, true, false, 2, " ORDER BY Ps.Cod_LocM"},
        {false, false, true, 1, " ORDER BY Ex.CoSF"},
        {false, false, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        tick(QStringLiteral("x_Niv(0)"), c.person);
        tick(QStringLiteral("x_Niv(1)"), c.workPlace);
        tick(QStringLiteral("x_Niv(2)"), c.commission);
        // Level 3 is kept off throughout, so the expected texts rest on the first three levels
        // alone.
        tick(QStringLiteral("x_Niv(3)"), false);
        for (int i = 0; i < 4; ++i) {
            // Qt refuses to uncheck the checked button of an exclusive group, which the case with
            // no option needs. Exclusivity is lifted while the state is set and then given back.
            // Setting it from the program also reaches option 3, which the clerk cannot choose.
            order(i)->setAutoExclusive(false);
            order(i)->setChecked(i == c.option);
            order(i)->setAutoExclusive(true);
        }
        EXPECT_EQ(modLsDive::GetOrderByDive(), QLatin1String(c.order));
    }
}

// Each case ticks its switches, fills the inputs and compares two results: the SQL text and the
// switches that GetExtraWhereDive turned off because their input gave no condition.
TEST_F(DivePiecesTest, EachFilterAddsItsConditionOrIsCleared) {
    struct Case {
        const char* name;
        // A function that prepares the window, so the table can hold filters with quite different
        // inputs. The three helpers below return such functions and keep their arguments by copy.
        std::function<void(DivePiecesTest&)> set;
        const char* where;
        QStringList cleared;  // of the switches ticked for the case
    };
    auto text = [](const char* tickName, const char* box, const char* value, int op) {
        return [=](DivePiecesTest& t) {
            t.tick(QLatin1String(tickName), true);
            t.controls().SetText(QLatin1String(box), QLatin1String(value));
            // The operator combo belongs to the box: cb_Op(0) for the commissions, cb_OpLM(0) for
            // the work places. In the cases, 0 gives IN and 1 gives NOT IN.
            t.controls().SetID(QLatin1String(box) == QLatin1String("DBtx_CoSF") ? QStringLiteral("cb_Op(0)")
                                                                                : QStringLiteral("cb_OpLM(0)"),
                               Value(int32_t(op)));
        };
    };
    // An id of -1 stands for no choice; 0 is a valid code, as the sub-section case " AND
    // Ex.Cod_SSEc = 0" shows.
    auto pick = [](const char* tickName, const char* combo, int id) {
        return [=](DivePiecesTest& t) {
            t.tick(QLatin1String(tickName), true);
            t.controls().SetID(QLatin1String(combo), Value(int32_t(id)));
        };
    };
    // All zeros leave an end open. One date gives a one-sided condition, two give both, and none
    // clears the switch.
    auto dates = [](const char* from, const char* to) {
        return [=](DivePiecesTest& t) {
            t.tick(QStringLiteral("ck_Filt(3)"), true);
            t.date(0)->setCDateYMD(QLatin1String(from));
            t.date(1)->setCDateYMD(QLatin1String(to));
        };
    };
    const Case cases[] = {
        {"commissions in", text("ck_Filt(0)", "DBtx_CoSF", "1,3", 0), " AND Ex.CoSF IN (1,3)", {}},
        {"commissions not in", text("ck_Filt(0)", "DBtx_CoSF", "1,3", 1), " AND Ex.CoSF NOT IN (1,3)", {}},
        {"commission 0", text("ck_Filt(0)", "DBtx_CoSF", "0", 0), " AND Ex.CoSF IN (0)", {}},
        {"a piece that is no number", text("ck_Filt(0)", "DBtx_CoSF", "2, x,4", 0), " AND Ex.CoSF IN (2,4)", {}},
        {"no number at all", text("ck_Filt(0)", "DBtx_CoSF", "abc", 0), "", {"ck_Filt(0)"}},
        {"work places not in", text("ck_Filt(1)", "DBtx_LocM", "3", 1), " AND Ps.Cod_LocM NOT IN (3)", {}},
        {"work places from 0", text("ck_Filt(1)", "DBtx_LocM", "0,2", 0), "", {"ck_Filt(1)"}},
        {"both code filters",
         [text](DivePiecesTest& t) {
             // The pieces are joined in a fixed order, commissions before work places, each with
             // its own leading " AND". A piece without a number is dropped ("2, x,4" gives 2,4).
             // The two boxes differ on zero: "0" is a valid commission, while "0,2" clears the
             // work place filter whole.
             text("ck_Filt(0)", "DBtx_CoSF", "1,3", 1)(t);
             text("ck_Filt(1)", "DBtx_LocM", "2", 0)(t);
         },
         " AND Ex.CoSF NOT IN (1,3) AND Ps.Cod_LocM IN (2)",
         {}},
        {"employee type", pick("ck_Filt(2)", "DBcb_TipAnga", 1), " AND Ps.TipAnga=1", {}},
        {"no employee type", pick("ck_Filt(2)", "DBcb_TipAnga", -1), "", {"ck_Filt(2)"}},
        {"hired up to", dates("0000-00-00", "2018-01-01"), " AND Pn.DataUnit<='2018-01-01'", {}},
        {"hired from", dates("2021-11-01", "0000-00-00"), " AND Pn.DataUnit>='2021-11-01'", {}},
        {"hired between", dates("2018-01-01", "2021-11-01"),
         " AND Pn.DataUnit>='2018-01-01' AND Pn.DataUnit<='2021-11-01'", {}},
        {"no hire date", dates("0000-00-00", "0000-00-00"), "", {"ck_Filt(3)"}},
        {"contract type", pick("ck_Filt(4)", "DBcb_TipContr", 1), " AND Ps.TipContr=1", {}},
        {"no contract type", pick("ck_Filt(4)", "DBcb_TipContr", -1), "", {"ck_Filt(4)"}},
        {"sub-section", pick("ck_FiltSubSectia", "DBcb_SubSectia", 0), " AND Ex.Cod_SSEc = 0", {}},
        {"no sub-section", pick("ck_FiltSubSectia", "DBcb_SubSectia", -1), "", {"ck_FiltSubSectia"}},
    };
    const QStringList switches = {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_Filt(4)",
                                  "ck_FiltSubSectia"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All switches go off first, so that a filter left by the case before adds nothing to this
        // text.
        for (const QString& s : switches) tick(s, false);
        c.set(*this);
        // Has to be noted before the call, because building the text is itself what unticks the
        // empty filters.
        QStringList before;
        for (const QString& s : switches)
            if (ticked(s)) before << s;
        EXPECT_EQ(modLsDive::GetExtraWhereDive(), QLatin1String(c.where));
        QStringList cleared;
        for (const QString& s : before)
            if (!ticked(s)) cleared << s;
        EXPECT_EQ(cleared, c.cleared);
    }
    // A cleared commission switch has emptied its box and closed it.
    EXPECT_FALSE(controls().Enabled(QStringLiteral("DBtx_CoSF")));
}

// A limit applies when the unit uses it and the user lacks the right, so both halves are set here:
// the limit on, the right off. No filter is ticked, so the text comes from the limits alone.
TEST_F(DivePiecesTest, TheAccessLimitsOfARestrictedUser) {
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    GCf_AccLimLM = 1;
    AccesLM = false;
    // A name with an apostrophe, which must appear doubled inside the SQL literal: o'brien becomes
    // 'o''brien'.
    CurrentUser.Account = corvalt::fixture::kQuotedUser;
    ASSERT_EQ(CurrentUser.Account, QStringLiteral("o'brien"));
    EXPECT_EQ(modLsDive::GetExtraWhereDive(),
              QStringLiteral(" AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND "
                             "Anul=2024 AND Luna=5 AND CUser='o''brien')"));
    // The user's work places: 2 only (the VIP employee 3 works in 1).
    EXPECT_EQ(selected(modLsDive::GetExtraWhereDive()), (QStringList{"2", "6", "9", "12"}));
    // An archived month reads its own access rows.
    InArh = true;
    GCf_L_s = 4;
    EXPECT_TRUE(modLsDive::GetExtraWhereDive().contains(QStringLiteral("FROM pArhLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4")));
    // The rights lift both limits.
    AccesVIP = true;
    AccesLM = true;
    EXPECT_EQ(modLsDive::GetExtraWhereDive(), QString());
}

TEST_F(DivePiecesTest, TheHireDateFilterSelectsOnTheEngine) {
    // Hired: 2 2015-09-15, 6 and 7 2018-01-01, 8 2010-02-01, 9 2017-05-01; 1 2020-03-01,
    // 11 2019-06-01, 12 2021-11-01; 3 2022-01-10, 5 2023-02-01, 10 2024-06-10.
    tick(QStringLiteral("ck_Filt(3)"), true);
    // Only the end is given, so the start stays open. Both ends count as inside: 6 and 7, hired on
    // 2018-01-01, are in this result and again in the next, where that day is the start, and 12 is
    // in the next by its last day.
    date(1)->setCDateYMD(QStringLiteral("2018-01-01"));
    EXPECT_EQ(selected(modLsDive::GetExtraWhereDive()), (QStringList{"2", "6", "7", "8", "9"}));
    date(0)->setCDateYMD(QStringLiteral("2018-01-01"));
    date(1)->setCDateYMD(QStringLiteral("2021-11-01"));
    EXPECT_EQ(selected(modLsDive::GetExtraWhereDive()), (QStringList{"1", "6", "7", "11", "12"}));
}

// Calls SelLsDive directly for each route. Either one builder is called and no box appears, or no
// builder is called and one box says so; the window global must be null again after both.
TEST_F(DivePiecesTest, EachListTypeRunsItsBuilderOrSaysItIsNotBuilt) {
    QStringList calls;
    for (const QString& name : modLsDive::BuilderNames())
        modLsDive::RegisterBuilder(name, [&calls, name](const std::vector<Value>& args) {
            QStringList a;
            for (const Value& v : args) a << v.toInvariantString();
            calls << name + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
            // Checked inside the builder, since SelLsDive has cleared the pointer by the time it
            // returns.
            EXPECT_NE(modLsDive::fLsDive, nullptr);
        });
    struct Case {
        int type;
        int sub;  // -1: the sub-type the type gets
        int mealTickets;
        const char* call;  // or the message
    };
    // Several types share a builder and are told apart by the argument: 6, 23 and 255 pass their
    // own code to LsDiveBanci, while 256 and 260 pass 0 and -1 to LsDiveFaraBsiNeg. Type 24 has no
    // route, and sub-type 9 of type 0 has none either.
    const Case cases[] = {
        {0, 3, 0, "LsBonMasaGener()"},  // without meal tickets whatever the sub-type
        {0, 1, 1, "LsBonMasaGener()"},
        {0, 2, 1, "LsBonMasaOreLuc()"},
        {0, 3, 1, "LsBonMasaValori()"},
        {0, 4, 1, "LsBonMasaOreLucCont()"},
        {0, 9, 1, "Neimplementat in SelLsDive/Bonuri masa"},
        {1, -1, 0, "LsExpBancPost()"},
        {2, -1, 0, "LsExpBCR()"},
        {3, -1, 0, "LsExpReiffesen()"},
        {6, -1, 0, "LsDiveBanci(6)"},
        {31, -1, 0, "LsExpING()"},
        {8, -1, 0, "LsExpBRD()"},
        {11, -1, 0, "LsExpBTransilvania()"},
        {23, -1, 0, "LsDiveBanci(23)"},
        {255, -1, 0, "LsDiveBanci(255)"},
        {30, -1, 0, "LsCentralizatorBanci()"},
        {32, -1, 0, "LsExpBRDNou()"},
        {33, -1, 0, "LsExpBRDTxt()"},
        {34, -1, 0, "LsExpBancaRomaneasca()"},
        {35, -1, 0, "LsExpRaifNou()"},
        {36, -1, 0, "LsExpBRDCsv()"},
        {37, -1, 0, "LsExpBRDVisa()"},
        {38, -1, 0, "LsExpBRDSiVisa()"},
        {100, -1, 0, "LsDiveTicheteCadou()"},
        {256, -1, 0, "LsDiveFaraBsiNeg(0)"},
        {257, -1, 0, "LsBonMasaGenerSpat()"},
        {260, -1, 0, "LsDiveFaraBsiNeg(-1)"},
        {24, -1, 0, "Neimplementat in SelLsDive"},
    };
    codes::testing::ProgramBoxes boxes;
    // Type 257 and an unknown code, as the combo would hold them.
    type()->setListItems(lists::frmC_CfgLstDive::ListTypeItems() + QStringLiteral(";257-Test BonM Generic;24-Alta"));
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.type).arg(c.sub).toStdString());
        // Comes before the choice of type, which looks at it to fill the sub-types.
        GCf_CuTicMasa = int16_t(c.mealTickets);
        chooseType(c.type);
        if (c.sub >= 0) {
            // The list is replaced so that every sub-type can be selected: 9, which has no route,
            // and also 3 in the first case, where the unit has no meal tickets and the route must
            // ignore it.
            kind()->setListItems(QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa;4-La ore lucrate (pe card);9-Alt"));
            chooseKind(c.sub);
        }
        calls.clear();
        boxes.texts.clear();
        // SetUp has filled this global; it is emptied so that the check inside the builder proves
        // that SelLsDive sets it from its argument.
        modLsDive::fLsDive = nullptr;
        modLsDive::SelLsDive(dive);
        QApplication::processEvents();
        const QString call = QLatin1String(c.call);
        if (call.startsWith(QLatin1String("Neimplementat"))) {
            EXPECT_TRUE(calls.isEmpty());
            ASSERT_EQ(boxes.texts.size(), 1);
            EXPECT_TRUE(boxes.texts.front().contains(call)) << boxes.texts.front().toStdString();
            // The slash marks the message about a sub-type. An unknown type must show the shorter
            // text, so the two cases can be told apart by the reader of the box.
            if (!call.contains(QLatin1Char('/'))) {
                EXPECT_FALSE(boxes.texts.front().contains(QLatin1Char('/')));
            }
        } else {
            EXPECT_EQ(calls, QStringList{call});
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
        EXPECT_EQ(modLsDive::fLsDive, nullptr);
    }
    // A route without its builder.
    modLsDive::RegisterBuilder(QStringLiteral("LsExpING"), {});
    chooseType(31);
    boxes.texts.clear();
    modLsDive::SelLsDive(dive);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Neimplementat in SelLsDive")));
}

// The builder takes hold of everything a list can hold, the window global, the recordset, the busy
// state and the output window, and then throws. SelLsDive must let go of all of it, and report the
// error instead of passing it on.
TEST_F(DivePiecesTest, ABuilderThatThrowsLeavesNothingHeld) {
    HostSession session;
    // The session reads its connection from the settings, so they are written before the host
    // starts.
    session.writeSettings(DBConn->ConnectionString());
    session.startHost();
    QWidget* during = nullptr;
    modLsDive::RegisterBuilder(QStringLiteral("LsExpBRDCsv"), [&](const std::vector<Value>&) {
        // Copied while the builder runs, to show that the window was set at that point; afterwards
        // the global is null and would tell nothing.
        during = modLsDive::fLsDive;
        modLsDive::rcsLsDive = DBConn->Execute(QStringLiteral("SELECT Marca FROM pPerson WHERE Cod_Unit=1"));
        wfZorvexInterface::SetBusy(true);
        EXPECT_TRUE(session.host->busy());
        throw corvalt::Error(3021, QStringLiteral("test"), QStringLiteral("Nicio inregistrare"));
    });
    chooseType(36);
    frm_Tabulor = new frmC_Tabulor();
    // A second guard on the same window. frm_Tabulor may be null merely because it was reset; this
    // one turns null only when the window is really destroyed.
    const QPointer<frmC_Tabulor> output = frm_Tabulor;
    modLsDive::fLsDive = nullptr;
    modLsDive::SelLsDive(dive);
    // Delivers a deferred deletion of the output window now, before its guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(during, dive.data());
    EXPECT_EQ(modLsDive::fLsDive, nullptr);
    EXPECT_EQ(modLsDive::rcsLsDive, nullptr);
    EXPECT_FALSE(session.host->busy());
    EXPECT_EQ(frm_Tabulor, nullptr);
    EXPECT_FALSE(output) << "the list output window is unloaded";
    session.host.reset();
    // The error's number and text go to both places, in brackets in the log and plain in the box,
    // where the box also names the routine that caught it.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("[3021] - Nicio inregistrare")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la generarea listei - modLsDive::SelLsDive")));
    EXPECT_TRUE(host.boxed(QStringLiteral("3021 - Nicio inregistrare")));
}

}  // namespace
}  // namespace corvalt::lists::divetest
