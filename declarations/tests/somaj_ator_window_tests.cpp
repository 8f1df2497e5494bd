// The employer window of the unemployment declaration: its pages by period, the modify
// mode of one page, the save of a page with the employer codes of the insured rows,
// the cancel, the rectification combo and the recomputation at opening.
#include "platform/value/testing/TestFolders.h"
#include "somaj_support.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DecSom2.h"
#include "declarations/frmC_DeclSom1.h"
#include "declarations/frmC_DeclValidari.h"
#include "declarations/frmC_ExDecSom.h"
#include "declarations/frmC_LsDeclSom.h"
#include "declarations/modDecSomExport.h"
#include "platform/dbf/DbfReader.h"
#include "shell/modDBF.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/OtherProgram.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_DecSom2;
using somtest::SomTest;

class SomAtorWindowTest : public SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        GCf_Cu_SomN = somtest::money("0.5");
        GCf_MajContLa1 = 0;
    }
    void TearDown() override {
        if (window_) {
            window_->close();
            delete window_;
            window_ = nullptr;
        }
        QApplication::processEvents();
        GCf_Cu_SomN = Value();
        SomTest::TearDown();
    }
    // The period's pay, employer row, insured rows taken over and totals, then the window.
    frmC_DecSom2* open(int year, int month) {
        somtest::UsePeriod(year, month);
        somtest::StorePay();
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        if (!modDecSom::SolveRecXA2(QString())) return nullptr;
        if (modDecSom::TakeOver() != modDecSom::TakeOverResult::Done) return nullptr;
        modDecSom::WriteEmployerTotals();
        return show();
    }
    frmC_DecSom2* show() {
        auto* w = new frmC_DecSom2();
        if (!w->FormLoad()) {
            delete w;
            return nullptr;
        }
        w->resize(900, 600);
        w->show();
        QApplication::processEvents();
        window_ = w;
        return w;
    }
    static fernholt::DBTextBox* box(frmC_DecSom2* w, const QString& name) {
        return qobject_cast<fernholt::DBTextBox*>(w->control(name));
    }
    // Types `text` over what the address page's box holds, saves the page and opens the
    // window again on what was stored.
    void typeOnTheAddressPageAndSave(const char* name, const QString& text) {
        frmC_DecSom2* w = window_;
        w->tabs()->setCurrentIndex(3);
        w->StartModify();
        ASSERT_EQ(w->mode(), 2);
        auto* edit = box(w, QLatin1String(name))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QApplication::processEvents();
        decltest::Boxes boxes;
        ASSERT_TRUE(w->ValSomAtor()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        window_->close();
        delete window_;
        window_ = nullptr;
        ASSERT_NE(show(), nullptr);
    }
    // The CAP2 file of the period written and read back: its one record's fields, trimmed.
    static std::function<QString(const char*)> cap2Record() {
        auto folder = std::make_shared<QTemporaryDir>();
        EXPECT_TRUE(modDBF::CreaDBF(modDecSom::GetStruDecSom_2(), modDecSom::GetRcsDecSom_2(), folder->path(),
                                    QStringLiteral("CAP2.dbf")));
        auto reader = std::make_shared<corvalt::DbfReader>();
        reader->Open(folder->filePath(QStringLiteral("CAP2.dbf")));
        EXPECT_EQ(reader->GetRecordCount(), 1);
        reader->Seek(0);
        return [folder, reader](const char* field) {
            return reader->GetValue(reader->GetFieldIndex(QLatin1String(field))).trimmed();
        };
    }
    frmC_DecSom2* window_ = nullptr;
};

TEST_F(SomAtorWindowTest, PagesByPeriod) {
    const struct {
        int year, month;
        bool law72, country;
        int tel, mail;
        const char *ntasca, *sca, *tcidacc;
    } cases[] = {
        {2007, 1, false, false, 9, 30, "0", "0", "0"},
        {2007, 5, false, false, 9, 30, "0", "0", "0"},
        {2007, 6, true, false, 9, 30, "0", "0", "0"},
        {2009, 3, true, true, 10, 50, "0", "0", "0"},
        {2010, 7, true, true, 10, 50, "1", "8", "0"},
        {2010, 9, true, true, 10, 50, "1", "8", "7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        decltest::Boxes boxes;
        auto* w = open(c.year, c.month);
        ASSERT_NE(w, nullptr) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w->control(QStringLiteral("DBtx_Sub172(0)")) != nullptr, c.law72);
        EXPECT_EQ(w->control(QStringLiteral("DBcb_Tara")) != nullptr, c.country);
        EXPECT_EQ(box(w, QStringLiteral("DBtx_Tel"))->MaxLength(), c.tel);
        EXPECT_EQ(box(w, QStringLiteral("DBtx_eMail"))->MaxLength(), c.mail);
        EXPECT_EQ(w->text(QStringLiteral("DBtx_NrTASCA")), QLatin1String(c.ntasca));
        EXPECT_EQ(w->text(QStringLiteral("DBTx_SCA")), QLatin1String(c.sca));
        EXPECT_EQ(w->text(QStringLiteral("DBTx_TCIDACC")), QLatin1String(c.tcidacc));
        // The gross fund computed beside the accepted one.
        EXPECT_EQ(w->text(QStringLiteral("DBtx_BrutClc")), QStringLiteral("8045"));
        // Opening recomputed the totals from the insured rows and wrote them.
        EXPECT_EQ(number("NI"), QStringLiteral("6"));
        for (const char* f : {"DBtx_CF", "DBtx_FS1", "DBtx_Sub80(0)"}) EXPECT_FALSE(w->control(QLatin1String(f))->isEnabled()) << f;
        if (c.year == 2010 && c.month == 9) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            for (int p = 0; p < 4; ++p) {
                w->tabs()->setCurrentIndex(p);
                QApplication::processEvents();
                EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/somaj_angajator_%1.png").arg(p + 1)));
            }
        }
        window_->close();
        delete window_;
        window_ = nullptr;
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
    }
}

TEST_F(SomAtorWindowTest, ModifyOnePageSaveItWithTheEmployerCodesAndCancel) {
    auto* w = open(2010, 9);
    ASSERT_NE(w, nullptr);
    // F6: the shown page only, the tab strip locked.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w ? focus : static_cast<QWidget*>(w), Qt::Key_F6);
    ASSERT_EQ(w->mode(), 2);
    EXPECT_FALSE(w->tabs()->isEnabled());
    EXPECT_TRUE(w->control(QStringLiteral("DBtx_CF"))->isEnabled());
    EXPECT_FALSE(w->control(QStringLiteral("DBtx_FS"))->isEnabled());
    EXPECT_FALSE(w->control(QStringLiteral("DBtx_Banca"))->isEnabled());
    // 765432 under 217532: 14 + 6 + 35 + 20 + 9 + 4 = 88; 880 = 11 x 80: control 0.
    w->setText(QStringLiteral("DBtx_CF"), QStringLiteral("7654320"));
    w->setText(QStringLiteral("DBtx_Den"), QStringLiteral("O'BRIEN SRL"));
    w->setText(QStringLiteral("DBtx_FS1"), QStringLiteral("100000"));
    decltest::Boxes boxes;
    EXPECT_TRUE(w->ValSomAtor()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->mode(), 0);
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("O'BRIEN SRL"));
    EXPECT_EQ(number("FS1"), QStringLiteral("100000"));
    EXPECT_EQ(number("CAD1"), QStringLiteral("500"));
    EXPECT_EQ(number("FS"), QString::number(100000 + 2345));
    EXPECT_EQ(count(QStringLiteral("pXA1") + somtest::periodWhere() + QStringLiteral(" AND CF=7654320")), 6);

    // A save from page 2 also writes page 1.
    w->tabs()->setCurrentIndex(1);
    w->StartModify();
    w->setText(QStringLiteral("DBtx_Sub80(0)"), QStringLiteral("100"));
    w->setText(QStringLiteral("DBtx_Sub80(1)"), QStringLiteral("25"));
    ASSERT_TRUE(w->ValSomAtor());
    EXPECT_EQ(number("Sub80Rec"), QStringLiteral("100"));
    EXPECT_EQ(number("SSRR"), QStringLiteral("100"));
    // 500 + 2345 x 0.5 % (11.725 -> 12) - SCA 8 - 100.
    EXPECT_EQ(number("RP"), QStringLiteral("404"));

    // F10 "Renunt" restores the page from the record.
    w->StartModify();
    w->setText(QStringLiteral("DBtx_Sub80(0)"), QStringLiteral("999"));
    w->GridF10();
    EXPECT_EQ(w->text(QStringLiteral("DBtx_Sub80(0)")), QStringLiteral("100"));
    EXPECT_TRUE(w->tabs()->isEnabled());

    // Recouped subsidies above what is owed: refused, nothing written.
    w->StartModify();
    w->setText(QStringLiteral("DBtx_Sub80(0)"), QStringLiteral("1000"));
    boxes.shown.clear();
    EXPECT_FALSE(w->ValSomAtor());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("SSRR nu are voie sa depaseasca TCAD ...")});
    EXPECT_EQ(number("Sub80Rec"), QStringLiteral("100"));
    EXPECT_EQ(w->mode(), 2);
    // Esc while modifying cancels the page and closes the window.
    focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w ? focus : static_cast<QWidget*>(w), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->mode(), 0);
    EXPECT_EQ(number("Sub80Rec"), QStringLiteral("100"));
}

// The employer's code is typed as in the unit's window and kept as the number of its
// digits in the employer row and in every insured row: the "RO" of a VAT payer, blanks
// and dashes pasted with it left out; a wrong control digit asked about (No: nothing
// written). 7654320 is right (worked above); 765432 under 217532 gives 88, control 0,
// so 7654321 is wrong.
TEST_F(SomAtorWindowTest, TheEmployersCodeIsTakenAsTheUnitsWindowTakesIt) {
    const QString asked = QStringLiteral(
        "Codul fiscal \"RO7654321\" nu trece proba cifrei de control: verificati fiecare cifra. Doriti sa salvati asa "
        "cum ati introdus?");
    const struct {
        const char* typed;
        bool yes;
        QStringList told;
        const char* stored;  // the employer row's CF afterwards
    } cases[] = {
        {"RO7654320", true, {}, "7654320"},
        {"ro 765-4320", true, {}, "7654320"},
        {"7654320", true, {}, "7654320"},
        {"RO7654321", false, {asked}, nullptr},
        {"RO7654321", true, {asked}, "7654321"},
    };
    ASSERT_NE(open(2010, 9), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.yes ? " Da" : " Nu"));
        const QString before = number("CF");
        frmC_DecSom2* w = window_;
        w->tabs()->setCurrentIndex(0);
        w->StartModify();
        ASSERT_EQ(w->mode(), 2);
        auto* edit = box(w, QStringLiteral("DBtx_CF"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QApplication::processEvents();
        decltest::Answers answers;
        answers.yes = c.yes;
        EXPECT_EQ(w->ValSomAtor(), c.stored != nullptr);
        EXPECT_EQ(answers.texts, c.told) << answers.all().toStdString();
        const QString stored = c.stored ? QLatin1String(c.stored) : before;
        EXPECT_EQ(number("CF"), stored);
        EXPECT_EQ(count(QStringLiteral("pXA1") + somtest::periodWhere() + QStringLiteral(" AND CF=") + stored), 6);
        if (!c.stored) w->GridF10();
    }
}

// An employer who is a person, his CNP beginning with 0 (0800101123459: 163 under
// 279146358279 leaves 9, right): the number column keeps 800101123459; the box shows
// its 13 digits and the page is saved without a refusal.
TEST_F(SomAtorWindowTest, AnEmployersCnpThatBeginsWithZeroIsShownAndSavedWhole) {
    struct Person {
        Person() { GCf_PersFiz = Value(int32_t(1)); }
        ~Person() { GCf_PersFiz = Value(int32_t(0)); }
    } person;
    ASSERT_NE(open(2010, 9), nullptr);
    exec(QStringLiteral("UPDATE pXA2 SET CF=0, CNPA=800101123459") + somtest::periodWhere());
    window_->close();
    delete window_;
    window_ = nullptr;
    frmC_DecSom2* w = show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(QStringLiteral("DBtx_CNPA")), QStringLiteral("0800101123459"));
    w->StartModify();
    decltest::Answers answers;
    EXPECT_TRUE(w->ValSomAtor()) << answers.all().toStdString();
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.all().toStdString();
    EXPECT_EQ(number("CNPA"), QStringLiteral("800101123459"));
}

// The unit's post code typed on the address page is stored and written to the CAP2
// file as typed: a Bucharest code keeps its 0.
TEST_F(SomAtorWindowTest, ThePostCodeReachesTheFileAsTyped) {
    ASSERT_NE(open(2010, 9), nullptr);
    ASSERT_NO_FATAL_FAILURE(typeOnTheAddressPageAndSave("DBtx_CPost", QStringLiteral("010101")));
    EXPECT_EQ(cell("CPost").toText(), QStringLiteral("010101"));
    EXPECT_EQ(box(window_, QStringLiteral("DBtx_CPost"))->Text(), QStringLiteral("010101"));
    EXPECT_EQ(cap2Record()("CPOST"), QStringLiteral("010101"));
}

// The unit's telephone reaches the employer row as the unit keeps it, its 0 included,
// and the window shows it so; a fax typed keeps its 0 too. The file's fields are
// numbers: each carries the number its digits make, and an empty one 0.
TEST_F(SomAtorWindowTest, TelephoneAndFaxKeepTheirZeroAndReachTheFileAsNumbers) {
    somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET Telefon='0212345678'"));
    auto* w = open(2010, 9);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cell("Tel").toText(), QStringLiteral("0212345678"));
    EXPECT_FALSE(cell("Tel").isNumeric());
    EXPECT_EQ(box(w, QStringLiteral("DBtx_Tel"))->Text(), QStringLiteral("0212345678"));
    ASSERT_NO_FATAL_FAILURE(typeOnTheAddressPageAndSave("DBtx_Fax", QStringLiteral("0213456789")));
    EXPECT_EQ(cell("Tel").toText(), QStringLiteral("0212345678"));
    EXPECT_EQ(cell("Fax").toText(), QStringLiteral("0213456789"));
    EXPECT_EQ(box(window_, QStringLiteral("DBtx_Fax"))->Text(), QStringLiteral("0213456789"));

    const struct {
        const char* update;  // null: as stored above
        const char* tel;
        const char* fax;
    } cases[] = {
        {nullptr, "212345678", "213456789"},
        {"UPDATE pXA2 SET Tel=NULL, Fax=''", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tel);
        if (c.update) somtest::exec(QLatin1String(c.update));
        const auto field = cap2Record();
        EXPECT_EQ(field("TEL"), QLatin1String(c.tel));
        EXPECT_EQ(field("FAX"), QLatin1String(c.fax));
    }
}

TEST_F(SomAtorWindowTest, RectificationShowsThePreviousCodesAndAnUnknownCodeChoosesNone) {
    auto* w = open(2010, 9);
    ASSERT_NE(w, nullptr);
    w->tabs()->setCurrentIndex(2);
    w->StartModify();
    auto* rectif = qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_Rectif")));
    const struct {
        int index;
        bool shown;
    } cases[] = {{2, true}, {1, false}, {0, false}};
    for (const auto& c : cases) {
        rectif->setListIndex(int16_t(c.index));
        EXPECT_EQ(w->control(QStringLiteral("DBtx_CFAnt"))->isVisible(), c.shown) << c.index;
        EXPECT_EQ(w->control(QStringLiteral("DBtx_CNPAnt"))->isEnabled(), c.shown) << c.index;
    }
    rectif->setListIndex(2);
    w->setText(QStringLiteral("DBtx_CFAnt"), QString());
    w->setText(QStringLiteral("DBtx_Banca"), QStringLiteral("BANCA D'EST"));
    ASSERT_TRUE(w->ValSomAtor());
    EXPECT_EQ(number("Rec"), QStringLiteral("2"));
    EXPECT_EQ(number("CFAnt"), QStringLiteral("0"));
    EXPECT_EQ(cell("Banca").toText(), QStringLiteral("BANCA D'EST"));
    EXPECT_TRUE(cell("DataD").isNull());
    window_->close();
    delete window_;
    window_ = nullptr;

    somtest::exec(QStringLiteral("UPDATE pXA2 SET Rec=7") + somtest::periodWhere());
    auto* again = show();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(qobject_cast<fernholt::DBComboBox*>(again->control(QStringLiteral("DBcb_Rectif")))->ListIndex(), -1);
}

TEST_F(SomAtorWindowTest, ArchivedMonthWritesOnlyTheTwins) {
    enterArchive();
    somtest::UsePeriod(GCf_A_s, GCf_L_s, true);
    somtest::StorePay();
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(modDecSom::SolveRecXA2(QStringLiteral("Arh")));
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    auto* w = show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(QStringLiteral("DBtx_BrutClc")), QStringLiteral("8045"));
    EXPECT_EQ(number("NI", "pArhXA2"), QStringLiteral("6"));
    EXPECT_EQ(count(QStringLiteral("pXA2")), 0);
    EXPECT_EQ(count(QStringLiteral("pXA1")), 0);
}

TEST_F(SomAtorWindowTest, AmountKeysAndTheConsistencyChecksInModifyMode) {
    auto* w = open(2010, 9);
    ASSERT_NE(w, nullptr);
    w->tabs()->setCurrentIndex(1);
    w->StartModify();
    // Typed into a subsidy box: "." and "-" do nothing; leaving it recomputes the totals.
    auto* sub = box(w, QStringLiteral("DBtx_Sub80(0)"));
    QWidget* editor = sub->getTextBox();
    sub->setText(QString());
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("12.5"));
    EXPECT_EQ(sub->Text(), QStringLiteral("125"));
    sub->setText(QString());
    QTest::keyClicks(editor, QStringLiteral("-7"));
    EXPECT_EQ(sub->Text(), QStringLiteral("7"));
    box(w, QStringLiteral("DBtx_Sub80(1)"))->getTextBox()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->text(QStringLiteral("DBtx_SSRR")), QStringLiteral("7"));

    // Alt+V opens the consistency checks with the unemployment rules; after them the
    // edit actions are published again.
    modDeclaratii::DeclValidSet = 1;
    ASSERT_TRUE(corvalt::widgets::testing::driveModal(
        [&] { w->MainM3(); }, [](QWidget* checks) { checks->close(); },
        [] { return corvalt::widgets::testing::activeModal<declarations::frmC_DeclValidari>(); }));
    EXPECT_EQ(modDeclaratii::DeclValidSet, 0);
    EXPECT_TRUE(w->Actions()->Contains(QStringLiteral("actValid")));
    EXPECT_EQ(w->mode(), 2);
    w->GridF10();
    EXPECT_TRUE(w->Actions()->Contains(QStringLiteral("actMod")));
}

TEST_F(SomAtorWindowTest, EmployerChapterOpensTheWindowModallyOverTheInsuredWindow) {
    somtest::UsePeriod(2010, 9);
    somtest::StorePay();
    RegisterDeclarationWindows();
    auto* insured = new declarations::frmC_DeclSom1();
    ASSERT_TRUE(insured->Init());
    ASSERT_TRUE(insured->FormLoad());
    insured->show();
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    QString fs1;
    ASSERT_TRUE(corvalt::widgets::testing::driveModal(
        [&] { insured->ShowDecSomAtor(); },
        [&](QWidget* employer) {
            fs1 = static_cast<frmC_DecSom2*>(employer)->text(QStringLiteral("DBtx_FS1"));
            employer->close();
        },
        [] { return corvalt::widgets::testing::activeModal<frmC_DecSom2>(); }));
    // The totals of chapter 1 were written before the window read them.
    EXPECT_EQ(fs1, QStringLiteral("4500"));
    modDecSom::ShowEmployerWindow = nullptr;
    insured->close();
    delete insured;
}

// The export and list actions and their hidden buttons open their windows modally over
// this one.
TEST_F(SomAtorWindowTest, ExportAndListActionsOpenTheirWindows) {
    auto* w = open(2010, 9);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* button;
        const char* action;
        const char* caption;
    } ways[] = {{"Bt_ExpDec", nullptr, "Export declaratii SOMAJ"},
                {nullptr, "actExp", "Export declaratii SOMAJ"},
                {"Bt_LstDec", nullptr, "Liste declaratii Somaj"},
                {nullptr, "actList", "Liste declaratii Somaj"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.caption);
        QString caption;
        bool modal = false;
        corvalt::widgets::testing::WindowWatch watch(
            []() -> QWidget* {
                namespace wt = corvalt::widgets::testing;
                if (auto* e = wt::activeModal<declarations::frmC_ExDecSom>()) return e;
                return wt::activeModal<declarations::frmC_LsDeclSom>();
            },
            [&](QWidget* exp) {
                caption = exp->windowTitle();
                modal = exp->isModal();
                exp->close();
            });
        if (way.button)
            w->findChild<QPushButton*>(QLatin1String(way.button))->click();
        else
            w->Actions()->Item(QLatin1String(way.action))->Execute();
        EXPECT_TRUE(caption.startsWith(QLatin1String(way.caption))) << caption.toStdString();
        EXPECT_TRUE(modal);
    }
}

}  // namespace

namespace {

// Without the host the frame's three buttons are in sight at the top right, above the
// tab strip; under the host they take no room and their access keys still press them.
TEST_F(SomAtorWindowTest, FrameButtonsWithAndWithoutTheHost) {
    const bool hostless = NoHost;
    for (const bool noHost : {false, true}) {
        SCOPED_TRACE(noHost ? "without the host" : "under the host");
        NoHost = noHost;
        auto* w = open(2010, 9);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        auto* tab = w->findChild<QWidget*>(QStringLiteral("tabDecl"));
        for (const char* name : {"Bt_LstDec", "Bt_ExpDec", "Bt_VerDec"}) {
            auto* b = w->findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            EXPECT_TRUE(b->isVisible() && b->isEnabled()) << name;
            if (noHost) {
                EXPECT_GT(b->height(), 0) << name;
                EXPECT_LT(b->mapTo(w, QPoint(0, b->height())).y(), tab->mapTo(w, QPoint(0, 1)).y()) << name;
                EXPECT_GT(b->mapTo(w, QPoint(0, 0)).x(), w->width() / 2) << name;
            } else {
                EXPECT_EQ(b->height(), 0) << name;
            }
        }
        w->close();
        delete w;
        window_ = nullptr;
    }
    NoHost = hostless;
}

// Two programs on one database: the other (this program again, as a child) saves the
// employer row, one statement committed, while this window shows it.
const char* const kOtherDatabaseVar = "CORVALT_TEST_SOM_EMPLOYER_OTHER_DATABASE";
const char* const kOtherStatementVar = "CORVALT_TEST_SOM_EMPLOYER_OTHER_STATEMENT";

// The other program: skipped unless a test of this file started it.
TEST(SomEmployerOtherProgram, SavesTheEmployerRow) {
    if (qEnvironmentVariableIsEmpty(kOtherDatabaseVar)) GTEST_SKIP() << "run by the tests of two programs only";
    corvalt::schema::fixture::StoreInParents(kOtherDatabaseVar, {qEnvironmentVariable(kOtherStatementVar)});
}

// Both showed September 2010's employer row, street LALELELOR. The other program saves
// the street (MORILOR); this clerk, who typed only the locality on the address page
// (CLUJ), saves after it and is asked, with the question the other watched windows ask
// (its line breaks as the box shows them).
// Saved anyway: his CLUJ, the other's MORILOR, the page showing both; his next save
// asks nothing. Declined: nothing written, still modifying. Today's save asked nothing
// and wrote back the street he had been shown.
TEST_F(SomAtorWindowTest, ASaveAfterAnotherProgramsSaveWritesOnlyWhatTheClerkChanged) {
    const QString question = QStringLiteral(
        "Datele angajatorului din declaratia de somaj a lunii 09.2010 au fost modificate de la afisare (de alt "
        "utilizator).\n\nSalvati numai ce ati modificat? Celelalte valori raman cum sunt acum.");
    struct Case {
        const char* name;
        bool yes;
        const char* stored;  // Loc/Str
        int mode;
    };
    const Case cases[] = {{"saved anyway", true, "CLUJ/MORILOR", 0}, {"declined", false, "SIBIU/MORILOR", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (window_) {
            window_->close();
            delete window_;
            window_ = nullptr;
        }
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
        somtest::UsePeriod(2010, 9);
        somtest::StorePay();
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        ASSERT_TRUE(modDecSom::SolveRecXA2(QString()));
        ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
        modDecSom::WriteEmployerTotals();
        somtest::exec(QStringLiteral("UPDATE pXA2 SET Loc='SIBIU', Str='LALELELOR'") + somtest::periodWhere());
        frmC_DecSom2* w = show();
        ASSERT_NE(w, nullptr);
        w->tabs()->setCurrentIndex(3);
        w->StartModify();
        ASSERT_EQ(w->text(QStringLiteral("DBtx_Str")), QStringLiteral("LALELELOR"));
        w->setText(QStringLiteral("DBtx_Loc"), QStringLiteral("CLUJ"));
        corvalt::schema::fixture::StoreByOtherProgram(
            QStringLiteral("SomEmployerOtherProgram.SavesTheEmployerRow"), kOtherDatabaseVar, DBConn->ConnectionString(),
            kOtherStatementVar, QStringLiteral("UPDATE pXA2 SET Str='MORILOR'") + somtest::periodWhere());
        if (HasFatalFailure()) return;
        {
            decltest::Answers answers;
            answers.yes = c.yes;
            EXPECT_EQ(w->ValSomAtor(), c.yes);
            EXPECT_EQ(answers.texts, QStringList{question});
        }
        EXPECT_EQ(w->mode(), c.mode);
        EXPECT_EQ(cell("Loc").toText().trimmed() + QLatin1Char('/') + cell("Str").toText().trimmed(),
                  QLatin1String(c.stored));
        if (c.mode != 0) {
            EXPECT_EQ(w->text(QStringLiteral("DBtx_Loc")), QStringLiteral("CLUJ"));
            w->GridF10();
            continue;
        }
        EXPECT_EQ(w->text(QStringLiteral("DBtx_Str")), QStringLiteral("MORILOR"));
        EXPECT_EQ(w->text(QStringLiteral("DBtx_Loc")), QStringLiteral("CLUJ"));
        // Shown again from the saved row: the next save asks nothing and keeps MORILOR.
        w->StartModify();
        w->setText(QStringLiteral("DBtx_Loc"), QStringLiteral("IASI"));
        decltest::Answers none;
        EXPECT_TRUE(w->ValSomAtor());
        EXPECT_TRUE(none.texts.isEmpty()) << none.all().toStdString();
        EXPECT_EQ(cell("Loc").toText().trimmed() + QLatin1Char('/') + cell("Str").toText().trimmed(),
                  QStringLiteral("IASI/MORILOR"));
    }
}

}  // namespace

}  // namespace corvalt::declarations
