// The insured-persons window of the unemployment declaration on real keys: its opening
// makes the period's employer row, its rows are added, edited and deleted in the grid
// with the totals and the count following, the REC list rewrites the row, the sort is
// the database's, and the window stays open while a row is edited.
#include "platform/value/testing/TestFolders.h"
#include "somaj_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_DeclSom1.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/testing/WidgetTesting.h"

#include <QLineEdit>

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_DeclSom1;
using somtest::SomTest;

class SomWindowTest : public SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        modDecSom::ShowEmployerWindow = nullptr;
    }
    void TearDown() override {
        if (window_) {
            modDeclaratii::GridEditing = 0;
            window_->close();
            delete window_;
            window_ = nullptr;
        }
        QApplication::processEvents();
        SomTest::TearDown();
    }
    // The window as its opener makes it, shown without modality; null when it does not open.
    frmC_DeclSom1* open() {
        auto* w = new frmC_DeclSom1();
        if (!w->Init() || !w->FormLoad()) {
            delete w;
            return nullptr;
        }
        w->resize(1200, 600);
        w->show();
        QApplication::processEvents();
        window_ = w;
        return w;
    }
    // A function key as the clerk presses it: to the control that has the focus.
    static void key(frmC_DeclSom1* w, Qt::Key k) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == w ? focus : static_cast<QWidget*>(w), k);
        QApplication::processEvents();
    }
    static QString total(frmC_DeclSom1* w, const char* box) {
        return w->findChild<fernholt::DBTextBox*>(QLatin1String(box))->Text();
    }
    static QString statusText(frmC_DeclSom1* w) {
        return w->findChild<QLabel*>(QStringLiteral("sbMain(1)"))->text();
    }
    static void set(frmC_DeclSom1* w, const char* field, const Value& v) {
        w->rstAsig()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    static int16_t columnOf(frmC_DeclSom1* w, const char* field) {
        const auto& columns = w->grid()->Columns();
        for (int16_t i = 0; i < columns->Count(); ++i)
            if (columns->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    frmC_DeclSom1* window_ = nullptr;
};

TEST_F(SomWindowTest, OpeningMakesTheEmployerRowOnceAndShowsThePeriod) {
    somtest::UsePeriod(2010, 7);
    somtest::StorePay();
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows("pXA2"), 1);
    EXPECT_EQ(number("FS"), QStringLiteral("8045"));
    // 8045 x 0.5 / 100 = 40.225, half up 40.
    EXPECT_EQ(number("TCAD"), QStringLiteral("40"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbCaption"))->text(),
              QStringLiteral("Date pentru DECLARATIA LUNARA DE SOMAJ A ASIGURATILOR 7.2010"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - ") + scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt")).toText()));
    EXPECT_EQ(statusText(w), QStringLiteral("0 inregistrari..."));
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("0"));
    EXPECT_EQ(modDeclaratii::DeclValidSet, 0);
    // From March 2009 the special-conditions fields are shown.
    for (const char* f : {"NOSST", "NZSST", "SB"})
        EXPECT_TRUE(w->rstAsig()->Fields()->Item(QLatin1String(f))->Visible()) << f;
    EXPECT_FALSE(w->rstAsig()->Fields()->Item(QStringLiteral("Id"))->Visible());
    // The button that reaches the employer chapter shows nothing of itself.
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Bt_DecSomAtor"));
    EXPECT_EQ(button->height(), 0);
    EXPECT_TRUE(button->isEnabled());
    window_->close();
    delete window_;
    window_ = nullptr;

    // Again: the row is not made twice.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(rows("pXA2"), 1);
}

TEST_F(SomWindowTest, NoRowAndNoWindowWhenTheWorkingMonthChanged) {
    somtest::UsePeriod(2010, 7);
    modDecSom::BeforeWorkingMonthRecheck = [] {
        somtest::exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=8 WHERE CodNod=1"));
    };
    decltest::Boxes boxes;
    auto* w = open();
    // The window opens (the clerk was told to start again), without the employer row.
    EXPECT_EQ(rows("pXA2"), 0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("S-a schimbat anul / luna de lucru ...")});
    (void)w;
}

TEST_F(SomWindowTest, AddedRowGetsTheEmployerDefaultsItsKeyAndTheWarningOfAnInvalidCode) {
    somtest::UsePeriod(2010, 7);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    decltest::Boxes boxes;
    key(w, Qt::Key_F8);
    ASSERT_EQ(modDeclaratii::GridEditing, 1);
    EXPECT_TRUE(w->gridSetCurrent());
    set(w, "Nume", Value(QStringLiteral("POP ANA")));
    set(w, "CNPStr", Value(QStringLiteral("1234567890123")));
    set(w, "BC", Value(int32_t(1500)));
    set(w, "CID", Value(QStringLiteral("7.5")));
    key(w, Qt::Key_F9);
    // Stored all the same, then the warning.
    ASSERT_EQ(rows("pXA1"), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Cod numeric personal incorect ..."));
    EXPECT_EQ(boxes.shown[0].detail, QStringLiteral("Marca 0 - POP ANA"));
    const Value id = scalar(QStringLiteral("SELECT Id FROM pXA1") + somtest::periodWhere());
    EXPECT_EQ(w->rstAsig()->Fields()->Item(QStringLiteral("Id"))->Value().toInt32(), id.toInt32());
    EXPECT_EQ(cell("CF", "pXA1").toInvariantString(), QStringLiteral("1234567"));
    EXPECT_EQ(cell("CNP", "pXA1").toInvariantString(), QStringLiteral("1234567890123"));
    EXPECT_EQ(cell("Marca", "pXA1").toInt32(), 0);
    EXPECT_EQ(modDeclaratii::GridEditing, 0);
    EXPECT_FALSE(w->gridSetCurrent());
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("1.500"));
    EXPECT_EQ(statusText(w), QStringLiteral("1 inregistrari..."));

    // The row's key serves a later change and the deletion.
    key(w, Qt::Key_F6);
    ASSERT_EQ(modDeclaratii::GridEditing, 1);
    set(w, "BC", Value(int32_t(2500)));
    key(w, Qt::Key_F9);
    EXPECT_EQ(number("BC", "pXA1"), QStringLiteral("2500"));
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("2.500"));
    // F5: the editing grid asks before the row goes, inside the key; Yes deletes it.
    decltest::GridQuestions questions;
    key(w, Qt::Key_F5);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Confirmari stergerea articolului curent ? ")});
    EXPECT_EQ(rows("pXA1"), 0);
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("0"));
    EXPECT_EQ(statusText(w), QStringLiteral("0 inregistrari..."));
}

TEST_F(SomWindowTest, RecPositionsRewriteTheRow) {
    somtest::UsePeriod(2010, 7);
    somtest::StorePay();
    ASSERT_TRUE(solve());
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        int position;
        const char* previous;  // CNPAntStr after, or null
        bool cleared;
    } cases[] = {{4, "1800101400011", false}, {1, nullptr, false}, {3, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        w->Requery_DBGrid();
        w->rstAsig()->MoveFirst();
        w->MainF6();
        set(w, "CNPAntStr", Value(QStringLiteral("2000000000000")));
        w->RecChosen(c.position);
        auto f = [w](const char* n) { return w->rstAsig()->Fields()->Item(QLatin1String(n))->Value(); };
        if (c.previous) {
            EXPECT_EQ(f("CNPAntStr").toText(), QLatin1String(c.previous));
            EXPECT_EQ(f("CNPAnt").toInvariantString(), QLatin1String(c.previous));
        } else {
            EXPECT_TRUE(f("CNPAntStr").isNull());
            EXPECT_TRUE(f("CNPAnt").isNull());
        }
        if (c.cleared) {
            for (const char* n : {"BC", "CID", "NON", "NZL", "NZS"}) EXPECT_EQ(f(n).toDouble(), 0.0) << n;
            EXPECT_EQ(f("Nume").toText(), QStringLiteral(" "));
        } else {
            EXPECT_EQ(f("Nume").toText(), QStringLiteral("POPA ION"));
            EXPECT_EQ(f("BC").toDouble(), 3000.0);
        }
        w->GridF10();
    }
}

TEST_F(SomWindowTest, SortOnTheEmployeeNumberIsByMarcaAndClosingWaitsForTheEdit) {
    somtest::UsePeriod(2010, 7);
    // Numbers whose texts sort otherwise than the numbers.
    for (int m : {9, 10, 100})
        somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,BC) VALUES (1,2010,7,%1,'N%1',%1)").arg(m));
    auto* w = open();
    ASSERT_NE(w, nullptr);
    w->SortByColumn(columnOf(w, "MarcaStr"), 0);
    EXPECT_EQ(w->orderBy(), QStringLiteral(" ORDER BY Marca ASC"));
    QStringList order;
    for (w->rstAsig()->MoveFirst(); !w->rstAsig()->Eof(); w->rstAsig()->MoveNext())
        order << w->rstAsig()->GetFldAsString(QStringLiteral("MarcaStr"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")}));
    w->SortByColumn(columnOf(w, "BC"), 1);
    EXPECT_EQ(w->orderBy(), QStringLiteral(" ORDER BY BC DESC"));
    w->rstAsig()->MoveFirst();
    EXPECT_EQ(w->rstAsig()->GetFldAsString(QStringLiteral("MarcaStr")), QStringLiteral("100"));
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("119"));

    // Closing is refused while a row is edited, and the employer chapter does nothing.
    w->rstAsig()->MoveFirst();
    w->MainF6();
    ASSERT_EQ(modDeclaratii::GridEditing, 1);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    somtest::exec(QStringLiteral("UPDATE pXA2 SET FS1=1") + somtest::periodWhere());
    w->ShowDecSomAtor();
    EXPECT_EQ(number("FS1"), QStringLiteral("1"));
    w->GridF10();
    EXPECT_EQ(modDeclaratii::GridEditing, 0);
    // The button out of view runs the employer chapter.
    w->findChild<QPushButton*>(QStringLiteral("Bt_DecSomAtor"))->click();
    // BC 9 + 10 + 100 of rows without an insured type: neither part.
    EXPECT_EQ(number("FS1"), QStringLiteral("0"));
    EXPECT_TRUE(w->close());
}

TEST_F(SomWindowTest, TakeOverAsksFirstAndReloads) {
    somtest::UsePeriod(2010, 7);
    somtest::StorePay();
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // An empty chapter is taken over without a question.
    {
        decltest::Boxes boxes;
        w->PrelGenSom();
        EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_EQ(statusText(w), QStringLiteral("6 inregistrari..."));
    EXPECT_EQ(total(w, "txtBC"), QStringLiteral("8.345"));
    EXPECT_EQ(total(w, "txtCID"), QStringLiteral("42"));
    // Again: the question, answered No, changes nothing.
    somtest::exec(QStringLiteral("UPDATE pXA1 SET BC=1 WHERE Marca=11"));
    {
        decltest::Boxes boxes;
        w->PrelGenSom();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Datele actuale vor fi modificate")));
        EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Confirmati?")));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT BC FROM pXA1 WHERE Marca=11")).toDouble(), 1.0);
}

TEST_F(SomWindowTest, PictureOfTheWindow) {
    somtest::UsePeriod(2010, 9);
    somtest::StorePay();
    ASSERT_TRUE(solve());
    ASSERT_EQ(modDecSom::TakeOver(), modDecSom::TakeOverResult::Done);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/somaj_asigurati.png")));
}

// The insured rows are typed in the grid's cells, on the clerk's three ways into a cell:
// "Modific" then a click on the cell, a click on the cell then F2, a click then
// "Modific"; the figures typed over the cell's text, F9 "Validez" stores them.
TEST_F(SomWindowTest, TheInsuredRowsAreTypedInTheirCells) {
    namespace wt = corvalt::widgets::testing;
    somtest::UsePeriod(2010, 7);
    somtest::exec(QStringLiteral(
        "INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,BC) VALUES (1,2010,7,9,'POPA ION',1800101400011,9)"));
    auto* w = open();
    ASSERT_NE(w, nullptr);
    decltest::Boxes boxes;  // the personal code's warning at each save
    auto* fx = w->grid()->hFlex();
    const int32_t bc = columnOf(w, "BC") + fx->FixedCols();
    const int32_t row = fx->FixedRows();
    auto editor = [w] { return decltest::cellEditor(w->grid()); };
    const struct {
        const char* way;
        std::vector<Qt::Key> before, after;  // keys before and after the click on the cell
        const char* typed;
    } ways[] = {
        {"F6, click", {Qt::Key_F6}, {}, "1234"},
        {"click, F2", {}, {Qt::Key_F2}, "2345"},
        {"click, F6", {}, {Qt::Key_F6}, "3456"},
    };
    QString shown = QStringLiteral("9");
    for (const auto& c : ways) {
        SCOPED_TRACE(c.way);
        for (Qt::Key k : c.before) key(w, k);
        decltest::clickCell(w->grid(), row, bc);
        for (Qt::Key k : c.after) key(w, k);
        ASSERT_EQ(modDeclaratii::GridEditing, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, wt::kWaitMs));
        EXPECT_EQ(editor()->text().trimmed(), shown);
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), QLatin1String(c.typed));
        key(w, Qt::Key_F9);
        EXPECT_EQ(modDeclaratii::GridEditing, 0);
        EXPECT_EQ(number("BC", "pXA1"), QLatin1String(c.typed));
        EXPECT_EQ(total(w, "txtBC").remove(QLatin1Char('.')), QLatin1String(c.typed));
        shown = QLatin1String(c.typed);
    }
}

}  // namespace

}  // namespace corvalt::declarations
