// The insured annex window of the pension declaration on real keys, over the small pay
// month of cas_insured_support.h: opened once, taken over with F9, rows added, edited
// and saved through the panel, the in-grid rules, the cancel of the rectifications,
// the sort, the working-day norm's check and the refusal to close while editing.
#include "cas_insured_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DeclCAS1.h"
#include "declarations/frmC_ZileLucrLuna.h"
#include "declarations/frmC_DecCAS2.h"
#include "declarations/frmC_ExDecCAS.h"
#include "declarations/modDecITM.h"
#include "platform/dbf/DbfReader.h"
#include "shell/modDBF.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/tests/ClerkHands.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::declarations {

namespace cas_insured_window_tests {

using corvalt::Value;
using declarations::frmC_DeclCAS1;

using decltest::Answers;

class CasWindowTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        castest::UseMonth(2024, 5);
        GCf_FBdAsS = 0;
        castest::StorePayMonth();
        exec(QStringLiteral("DELETE FROM pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
        modDecCAS::frm_DeclCAS1 = nullptr;
    }
    void TearDown() override {
        if (auto* w = modDecCAS::frm_DeclCAS1) {
            if (w->rstAsig() && w->editing()) w->GridF10();
            w->close();
            delete w;
        }
        modDecCAS::frm_DeclCAS1 = nullptr;
        QApplication::processEvents();
        frmC_DeclCAS1::ShowEmployerAnnex = nullptr;
        frmC_DeclCAS1::ShowWorkingDays = nullptr;
        CasTest::TearDown();
    }
    frmC_DeclCAS1* openWindow() {
        modDecCAS::OpenDeclCAS(Value(int32_t(7)), QStringLiteral("idDeclCAS"), QString(), 6, 6);
        QApplication::processEvents();
        if (auto* w = modDecCAS::frm_DeclCAS1) w->resize(1200, 700);
        return modDecCAS::frm_DeclCAS1;
    }
    // The window over the month taken over with F9, whose working-day norm is then missing.
    frmC_DeclCAS1* openWithoutNorm() {
        auto* w = openWindow();
        if (!w) return nullptr;
        key(w, Qt::Key_F9);
        EXPECT_EQ(monthRows(), 8);
        exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
        // Nor any from the month's calendar: its parameters keep none, the norm in use is 0.
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        GCf_ZiNorm = 0;
        return w;
    }
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : w, k, m);
        corvalt::widgets::testing::settle();
    }
    // A host key (21 to 23: codes 124 to 126) as the host's toolbar passes it.
    static void hostKey(frmC_DeclCAS1* w, int32_t code, int16_t shift = 0) {
        wfCommon::On_KeyDown(w->Actions(), code, shift);
        corvalt::widgets::testing::settle();
    }
    static QStringList shownActions(frmC_DeclCAS1* w) {
        QStringList out;
        for (const auto& a : w->Actions()->NewEnum())
            if (a->Visible()) out << a->Name();
        return out;
    }
    static int16_t column(frmC_DeclCAS1* w, const char* field) {
        for (int16_t i = 0; i < w->grid()->Columns()->Count(); ++i)
            if (w->grid()->Columns()->Item(i)->DataField().compare(QLatin1String(field),
                                                                   Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    static QString status(frmC_DeclCAS1* w) {
        return w->findChild<QLabel*>(QStringLiteral("sbMain(1)"))->text();
    }
    static void type(frmC_DeclCAS1* w, const char* box, const QString& text) {
        w->box(QLatin1String(box))->setText(text);
        QApplication::processEvents();
    }
    static void set(frmC_DeclCAS1* w, const char* field, const Value& v) {
        w->rstAsig()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    static int monthRows() { return count(QStringLiteral("pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")); }
    static QString cell(const QString& where, const char* column) {
        const Value v =
            scalar(QStringLiteral("SELECT %1 FROM pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND %2")
                       .arg(QLatin1String(column), where));
        return v.isNull() ? QStringLiteral("NULL") : corvalt::Currency::parse(v.toText()).toString();
    }
};

TEST_F(CasWindowTest, OpensOnceAndAnEmptyMonthShowsOnlyItsActions) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_Caption"))->text(),
              QStringLiteral("Date pentru DECLARATIA LUNARA DE CAS A ASIGURATILOR : 5.2024"));
    EXPECT_EQ(status(w), QStringLiteral("0 inregistrari..."));
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actAddAng"),
                                            QStringLiteral("actPrelGen"), QStringLiteral("actCancel"),
                                            QStringLiteral("actAnulRec"), QStringLiteral("actCoreNrZile"),
                                            QStringLiteral("actDeclAtor"), QStringLiteral("actZileLucLun")}));
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DeclCAS1")), w);
    // The hidden button that reaches the employer annex shows nothing of itself.
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Bt_DecCASAtor"));
    EXPECT_EQ(button->height(), 0);
    EXPECT_TRUE(button->isEnabled());
    // A second request brings the open window forward and keeps it.
    EXPECT_EQ(openWindow(), w);
    EXPECT_EQ(QApplication::topLevelWidgets().count(w), 1);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(CasWindowTest, TakeOverAsksOnlyWhenRowsExistAndMakesTheEmployerRow) {
    exec(QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    // The opening made the employer row; the take-over recomputes it.
    EXPECT_EQ(count(QStringLiteral("pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")), 1);
    exec(QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(monthRows(), 8);  // no empty row, one row for the code of two numbers
    EXPECT_EQ(status(w), QStringLiteral("8 inregistrari..."));
    EXPECT_EQ(count(QStringLiteral("pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")), 1);
    // The recomputation ran: the gross fund is the sum of the incomes.
    EXPECT_EQ(
        corvalt::Currency::parse(
            scalar(QStringLiteral("SELECT FS FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")).toText())
            .toString(),
        QStringLiteral("13300"));
    EXPECT_TRUE(shownActions(w).contains(QStringLiteral("actModAng")));

    // With rows the question comes; No keeps them.
    exec(QStringLiteral("UPDATE pXA11 SET NN=1 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    answers.yes = false;
    key(w, Qt::Key_F9);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts.first().startsWith(QStringLiteral("Confirmati operatia de preluare generala")));
    EXPECT_EQ(cell(QStringLiteral("Marca=1"), "NN"), QStringLiteral("1"));
}

TEST_F(CasWindowTest, AddedRowStartsWithTheCurrentPanelAndSavesEveryEditedBox) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    ASSERT_EQ(monthRows(), 8);
    w->rstAsig()->MoveFirst();
    const QString firstNN = w->box(QStringLiteral("txtNN"))->Text();
    key(w, Qt::Key_F8);
    ASSERT_TRUE(w->editing());
    EXPECT_TRUE(w->gridSetCurrent());
    EXPECT_EQ(w->box(QStringLiteral("txtNN"))->Text(), firstNN);
    EXPECT_EQ(w->rstAsig()->GetFldAsString(QStringLiteral("CF")), QStringLiteral("1234567"));
    // F9 "Validez" refuses a row without a code, then without a name.
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("CNP-ul angajatului nu poate fi NULL ..."));
    set(w, "CNPStr", Value(QStringLiteral("1800101400099")));
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Numele angajatului nu poate fi NULL ..."));
    EXPECT_TRUE(w->editing());
    set(w, "NUME", Value(QStringLiteral("O'BRIEN ANA")));
    set(w, "marca", Value(int32_t(99)));
    const std::pair<const char*, const char*> typed[] = {
        {"txtNN", "10"},   {"txtDD", "2"},    {"txtSS", "1"},      {"txtPP", "3"},       {"txtPPD", "4"},
        {"txtPPS", "5"},   {"txtzBASS", "6"}, {"txtzFAAMBP", "7"}, {"DBtx_zCCCFP", "1"}, {"txtTVN", "1000"},
        {"txtTVD", "200"}, {"txtTVS", "30"},  {"txtFAAMBP", "45"}};
    for (const auto& [box, text] : typed) type(w, box, QLatin1String(text));
    // The total follows the day boxes: 10+2+1+3+4+5+1.
    EXPECT_EQ(w->box(QStringLiteral("txtTT"))->Text(), QStringLiteral("26"));
    key(w, Qt::Key_F9);
    EXPECT_FALSE(w->editing()) << answers.texts.join(QLatin1Char('|')).toStdString();
    const QString row = QStringLiteral("Marca=99");
    const std::pair<const char*, const char*> stored[] = {
        {"NN", "10"},     {"DD", "2"},     {"SS", "1"},
        {"PP", "3"},      {"PPD", "4"},    {"PPS", "5"},
        {"PPT", "12"},    {"PPBASS", "6"}, {"PPFAAMBP", "7"},
        {"NrZ_CFP", "1"}, {"TT", "26"},    {"TVN", "1000"},
        {"TVD", "200"},   {"TVS", "30"},   {"TV", "1230"},
        {"FAAMBP", "45"}, {"TIPD", "0"},   {"CNP", "1800101400099"}};
    for (const auto& [c, v] : stored) EXPECT_EQ(cell(row, c), QLatin1String(v)) << c;
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume FROM pXA11 WHERE Marca=99")).toText(),
              QStringLiteral("O'BRIEN ANA"));
    // The row's key is its own insert's.
    EXPECT_EQ(w->rstAsig()->Fields()->Item(QStringLiteral("ID"))->Value().toInt32(),
              scalar(QStringLiteral("SELECT ID FROM pXA11 WHERE Marca=99")).toInt32());

    // F6 then F10: the panel goes back to the kept values. While the row is edited
    // the window reports unsaved changes, so that the workspace's close asks.
    EXPECT_FALSE(w->HasUnsavedChanges());
    key(w, Qt::Key_F6);
    EXPECT_TRUE(w->HasUnsavedChanges());
    type(w, "txtNN", QStringLiteral("15"));
    EXPECT_EQ(w->box(QStringLiteral("txtTT"))->Text(), QStringLiteral("31"));
    // Closing is refused while the row is edited.
    w->close();
    EXPECT_TRUE(w->isVisible());
    key(w, Qt::Key_F10);
    EXPECT_FALSE(w->editing());
    EXPECT_FALSE(w->HasUnsavedChanges());
    EXPECT_EQ(w->box(QStringLiteral("txtNN"))->Text(), QStringLiteral("10"));
    EXPECT_EQ(cell(row, "NN"), QStringLiteral("10"));
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/cas_asigurati.png")));
}

TEST_F(CasWindowTest, GridRulesRectificationsAndSort) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    key(w, Qt::Key_F6);
    ASSERT_TRUE(w->editing());
    const struct {
        const char* field;
        const char* text;
        bool refused;
    } cases[] = {
        {"CV", "8", true},  {"CV", "07", true},   {"CV", "7", false},    {"PE", "9", true},
        {"PE", "8", false}, {"Norma", "9", true}, {"Norma", "07", true}, {"Norma", "6", false},
    };
    for (const auto& c : cases) {
        const int16_t col = column(w, c.field);
        ASSERT_GE(col, 0) << c.field;
        Value v(QLatin1String(c.text));
        bool cancel = false;
        w->grid()->RaiseAfterColEdit(col, v, cancel);
        EXPECT_EQ(cancel, c.refused) << c.field << " " << c.text;
    }
    // Clearing the rectification kind makes the row initial at once; a kind marks it.
    Value kind(QStringLiteral("M"));
    bool cancel = false;
    w->grid()->RaiseAfterColEdit(column(w, "TIPR"), kind, cancel);
    EXPECT_EQ(w->rstAsig()->GetFldAsString(QStringLiteral("TIPD")), QStringLiteral("1"));
    // A rectifying row needs its kind.
    set(w, "TIPR", Value(QString()));
    set(w, "TIPD", Value(QStringLiteral("1")));
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.last(),
              QStringLiteral("Declaratia nu poate fi rectificativa fara un atribut ..."));
    key(w, Qt::Key_F10);

    // Ctrl + host key 21 cancels the month's rectifications.
    exec(QStringLiteral(
        "UPDATE pXA11 SET TIPD='1', TIPR='M', NumeAnt='VECHI', CNPAnt=1 WHERE Cod_Unit=1 AND AN=2024 "
        "AND LN=5 AND Marca=1"));
    w->Requery_DBGrid();
    EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("chkRectificativa"))->isChecked());
    hostKey(w, 124, 2);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Confirmati anularea rectificarilor ?"));
    EXPECT_EQ(cell(QStringLiteral("Marca=1"), "TIPD"), QStringLiteral("0"));
    EXPECT_EQ(cell(QStringLiteral("Marca=1"), "CNPAnt"), QStringLiteral("0"));
    EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("chkRectificativa"))->isChecked());

    // The sort on the number's text column orders by the number.
    w->SortByColumn(column(w, "MarcaStr"), 0);
    QStringList order;
    for (w->rstAsig()->MoveFirst(); !w->rstAsig()->Eof(); w->rstAsig()->MoveNext())
        order << w->rstAsig()->GetFldAsString(QStringLiteral("MarcaStr"));
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,7,9,11,12"));
}

TEST_F(CasWindowTest, WithoutANormTheChangesAndTheEmployerAnnexStop) {
    Answers answers;
    auto* w = openWithoutNorm();
    ASSERT_NE(w, nullptr);
    int annex = 0;
    frmC_DeclCAS1::ShowEmployerAnnex = [&annex](QWidget*) { ++annex; };
    const std::pair<Qt::Key, int32_t> actions[] = {
        {Qt::Key_F8, 0}, {Qt::Key_F6, 0}, {Qt::Key_F5, 0}, {Qt::Key_unknown, 125}};
    for (const auto& [k, host] : actions) {
        answers.texts.clear();
        if (host)
            hostKey(w, host);
        else
            key(w, k);
        EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Completati Nr. zile lucratoare in luna ...")})
            << int(k);
        EXPECT_FALSE(w->editing());
    }
    EXPECT_EQ(monthRows(), 8);
    EXPECT_EQ(annex, 0);
    // With the norm back the employer annex opens (the month's own norm back too: the
    // employer row's sums divide by it).
    exec(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (1,2024,5,21)"));
    GCf_ZiNorm = 21;
    hostKey(w, 125);
    EXPECT_EQ(annex, 1);
}

TEST_F(CasWindowTest, DayCorrectionAsksThenCutsTheExcessAndOffersTheRecomputation) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    exec(QStringLiteral("UPDATE pXA11 SET NN=25 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND Marca=1"));
    answers.texts.clear();
    hostKey(w, 124);
    ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        answers.texts.first(),
        QStringLiteral(
            "Confirmati corectia automata a nr. total de zile lucrate in luna 5 anul 2024 cu valoarea 21?"));
    EXPECT_TRUE(answers.texts.last().startsWith(QStringLiteral(
        "Procedura de corectie automata a nr. de zile lucrate in luna 5 anul 2024 s-a efectuat cu succes!")));
    EXPECT_EQ(cell(QStringLiteral("Marca=1"), "NN"), QStringLiteral("21"));
}

// The insured person's codes are typed in the grid's cells: F6 on the row, a click on
// the cell, the code typed, F9; a code the column refuses keeps the editor open and
// nothing is stored.
TEST_F(CasWindowTest, TheInsuredRowsCodesAreTypedInTheirCells) {
    namespace wt = corvalt::widgets::testing;
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    ASSERT_EQ(monthRows(), 8);
    auto* fx = w->grid()->hFlex();
    const int32_t marcaCol = column(w, "MarcaStr") + fx->FixedCols();
    const int32_t cvCol = column(w, "CV") + fx->FixedCols();
    int32_t row = -1;
    for (int32_t r = fx->FixedRows(); r < fx->Rows(); ++r)
        if (fx->TextMatrix(r, marcaCol).trimmed() == QLatin1String("4")) row = r;
    ASSERT_GT(row, 0);
    auto clickCell = [&] { decltest::clickCell(w->grid(), row, cvCol); };
    auto editor = [&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    for (const auto& [typed, stored] : {std::pair{"9", "4"}, std::pair{"2", "2"}}) {
        SCOPED_TRACE(typed);
        clickCell();
        key(w, Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() && w->grid()->isAncestorOf(editor()); }, wt::kWaitMs));
        key(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), QLatin1String(typed));
        key(w, Qt::Key_F9);
        EXPECT_EQ(cell(QStringLiteral("Marca=4"), "CV"), QLatin1String(stored));
        if (w->editing()) key(w, Qt::Key_F10);
        EXPECT_FALSE(w->editing());
    }
}

// The keys of the working-days dialog, sent where the focus is as the clerk's keyboard
// sends them; its cell editor with the focus showing a text; a click on a cell.
namespace workingdays {
void press(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    corvalt::widgets::testing::settle();
}
void typeIn(const QString& t) {
    QTest::keyClicks(QApplication::focusWidget(), t);
    corvalt::widgets::testing::settle();
}
bool editing(declarations::frmC_ZileLucrLuna& d, const QString& shown) {
    return QTest::qWaitFor(
        [&] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && d.grid()->isAncestorOf(editor) && editor->isVisible() && editor->text() == shown;
        },
        corvalt::widgets::testing::kWaitMs);
}
// The dialog loaded and shown, the focus in its grid; false when it does not start.
bool showDialog(declarations::frmC_ZileLucrLuna& d) {
    if (!d.Init()) return false;
    d.FormLoad();
    d.show();
    QApplication::setActiveWindow(&d);
    clerk::click(d.grid()->hFlex()->viewport());
    corvalt::widgets::testing::settle();
    return true;
}
// The grid row of a month, -1 when none.
int32_t rowOf(declarations::frmC_ZileLucrLuna& d, int year, int month) {
    auto* fx = d.grid()->hFlex();
    for (int32_t r = fx->FixedRows(); r < fx->Rows(); ++r)
        if (fx->TextMatrix(r, 1) == QString::number(year) && fx->TextMatrix(r, 2) == QString::number(month))
            return r;
    return -1;
}
void clickDays(declarations::frmC_ZileLucrLuna& d, int32_t row) {
    auto* fx = d.grid()->hFlex();
    QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(row, 3).center());
    corvalt::widgets::testing::settle();
}
}  // namespace workingdays

TEST_F(CasWindowTest, WorkingDaysDialogAsksAboutTheWorkingMonthsAnnexOnlyForItsOwnRowWhenItExists) {
    using namespace workingdays;
    // The working month's annex with its figures (2,5 insured on average, 5000 lei).
    exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,NrM,FS) VALUES (1,2024,5,2.5,5000)"));
    Answers answers;
    declarations::frmC_ZileLucrLuna dialog;
    ASSERT_TRUE(showDialog(dialog));
    const int before = count(QStringLiteral("pZileLuna WHERE Cod_Unit=1"));
    ASSERT_GT(before, 0);
    // Another month's row added: the working month's annex takes none of its days, so
    // there is nothing to replace and nothing is asked.
    press(Qt::Key_F8);
    ASSERT_TRUE(dialog.gridSetCurrent());
    ASSERT_TRUE(editing(dialog, QStringLiteral("2024")));
    typeIn(QStringLiteral("2030"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // The new row starts with the month's working days of "Parametrii lunii" (21).
    ASSERT_TRUE(editing(dialog, QStringLiteral("21")));
    typeIn(QStringLiteral("22"));
    press(Qt::Key_F9);
    EXPECT_FALSE(dialog.gridSetCurrent());
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2030 AND Ln=5 AND ZiNorm=22")), 1);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    // The working month's own row changed, its annex there: asked (No keeps the annex).
    answers.yes = false;
    const int32_t working = rowOf(dialog, 2024, 5);
    ASSERT_GT(working, 0);
    const QString days = dialog.grid()->hFlex()->TextMatrix(working, 3);
    // The working month's row is the one above the new row: Up goes to it.
    press(Qt::Key_Up);
    ASSERT_EQ(dialog.grid()->hFlex()->Row(), working);
    press(Qt::Key_F6);
    ASSERT_TRUE(editing(dialog, days));
    typeIn(QStringLiteral("20"));
    press(Qt::Key_F9);
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("Inlocuiti valorile existente in Declaratia CAS a Angajatorului?")});
    // An annex of the unit's data alone (no figures yet), then none at all: nothing to
    // replace, nothing asked.
    const struct {
        const char* annex;
        const char* typed;
    } nothingToReplace[] = {
        {"UPDATE pXA12 SET NrM=0, FS=NULL WHERE Cod_Unit=1 AND AN=2024 AND LN=5", "23"},
        {"DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5", "19"},
    };
    QString shown = QStringLiteral("20");
    for (const auto& c : nothingToReplace) {
        SCOPED_TRACE(c.annex);
        exec(QLatin1String(c.annex));
        answers.texts.clear();
        ASSERT_EQ(dialog.grid()->hFlex()->Row(), working);
        press(Qt::Key_F6);
        ASSERT_TRUE(editing(dialog, shown));
        typeIn(QLatin1String(c.typed));
        press(Qt::Key_F9);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND ZiNorm=") +
                        QLatin1String(c.typed)),
                  1);
        shown = QLatin1String(c.typed);
    }
    const int32_t row = rowOf(dialog, 2030, 5);
    ASSERT_GT(row, 0);
    clickDays(dialog, row);
    press(Qt::Key_F6);
    ASSERT_TRUE(editing(dialog, QStringLiteral("22")));
    typeIn(QStringLiteral("23"));
    press(Qt::Key_F9);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2030 AND ZiNorm=23")), 1);
    // F10 while changing gives the row back as it was.
    press(Qt::Key_F6);
    ASSERT_TRUE(editing(dialog, QStringLiteral("23")));
    typeIn(QStringLiteral("9"));
    press(Qt::Key_F10);
    EXPECT_FALSE(dialog.gridSetCurrent());
    EXPECT_EQ(dialog.grid()->hFlex()->TextMatrix(row, 3), QStringLiteral("23"));
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2030 AND ZiNorm=23")), 1);
    // F5: the grid asks before the row goes, inside the key; Yes deletes it.
    decltest::GridQuestions questions;
    press(Qt::Key_F5);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Confirmari stergerea articolului curent ? ")});
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1")), before);
    dialog.close();
}

// A row changed and saved, then changed back to the days it was read with and saved again,
// holds those days in the table: the second save is written, not taken for no change.
// The working month's row has no annex here, so nothing is asked.
TEST_F(CasWindowTest, WorkingDaysSetBackToTheirFirstValueAreSaved) {
    using namespace workingdays;
    Answers answers;
    declarations::frmC_ZileLucrLuna dialog;
    ASSERT_TRUE(showDialog(dialog));
    const int32_t working = rowOf(dialog, 2024, 5);
    ASSERT_GT(working, 0);
    auto* fx = dialog.grid()->hFlex();
    while (fx->Row() < working && fx->Row() + 1 < fx->Rows()) press(Qt::Key_Down);
    while (fx->Row() > working && fx->Row() > fx->FixedRows()) press(Qt::Key_Up);
    ASSERT_EQ(fx->Row(), working);
    const QString read = dialog.grid()->hFlex()->TextMatrix(working, 3);
    const QString other = read == QStringLiteral("21") ? QStringLiteral("20") : QStringLiteral("21");
    const QString days = QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND ZiNorm=");
    for (const QString& typed : {other, read, other, read}) {
        SCOPED_TRACE(typed.toStdString());
        ASSERT_EQ(dialog.grid()->hFlex()->Row(), working);
        press(Qt::Key_F6);
        ASSERT_TRUE(editing(dialog, typed == read ? other : read));
        typeIn(typed);
        press(Qt::Key_F9);
        EXPECT_FALSE(dialog.gridSetCurrent());
        EXPECT_EQ(dialog.grid()->hFlex()->TextMatrix(working, 3), typed);
        EXPECT_EQ(count(days + typed), 1);
    }
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    dialog.close();
}

// The clerk's month without its norm: the employer annex asks for it; "Zile lucr. in
// luna" (host key 23) opens the dialog, where F8 adds the month's row and its cells
// take what is typed (Enter from cell to cell, a click on a cell of another row and F6),
// F9 saves, F10 closes; the annex then opens.
TEST_F(CasWindowTest, TheWorkingDaysCellsTakeWhatTheClerkTypesAndTheAnnexThenOpens) {
    namespace wt = corvalt::widgets::testing;
    Answers answers;
    auto* w = openWithoutNorm();
    ASSERT_NE(w, nullptr);
    // The program's openers; the employer annex counted as it opens.
    RegisterDeclarationWindows();
    int annex = 0;
    frmC_DeclCAS1::ShowEmployerAnnex = [&annex, open = frmC_DeclCAS1::ShowEmployerAnnex](QWidget* owner) {
        ++annex;
        open(owner);
    };
    answers.texts.clear();
    hostKey(w, 125);
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Completati Nr. zile lucratoare in luna ...")});
    EXPECT_EQ(annex, 0);
    // The month's norm back in its parameters: F8 proposes it.
    GCf_ZiNorm = 21;

    answers.texts.clear();
    const bool shown = wt::driveModal([&] { hostKey(w, 126); }, [&](QWidget* modal) {
        using namespace workingdays;
        auto* d = qobject_cast<declarations::frmC_ZileLucrLuna*>(modal);
        ASSERT_TRUE(d);
        clerk::click(d->grid()->hFlex()->viewport());
        wt::settle();
        // The new row: year and month of the working month, the days typed.
        press(Qt::Key_F8);
        ASSERT_TRUE(d->gridSetCurrent());
        ASSERT_TRUE(editing(*d, QStringLiteral("2024")));
        press(Qt::Key_Return);
        ASSERT_TRUE(editing(*d, QStringLiteral("5")));
        press(Qt::Key_Return);
        // The month's working days of "Parametrii lunii" come with it, typed over.
        ASSERT_TRUE(editing(*d, QStringLiteral("21")));
        typeIn(QStringLiteral("21"));
        press(Qt::Key_F9);
        EXPECT_FALSE(d->gridSetCurrent());
        EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND ZiNorm=21")), 1);
        // Another month's days: a click on its cell, F6, the days typed over, F9.
        const int32_t april = rowOf(*d, 2024, 4);
        ASSERT_GT(april, 0);
        clickDays(*d, april);
        press(Qt::Key_F6);
        ASSERT_TRUE(editing(*d, QStringLiteral("20")));
        typeIn(QStringLiteral("19"));
        press(Qt::Key_F9);
        EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=4 AND ZiNorm=19")), 1);
        EXPECT_EQ(d->grid()->hFlex()->TextMatrix(april, 3), QStringLiteral("19"));
        // And with F2 on the cell instead of F6.
        clickDays(*d, april);
        press(Qt::Key_F2);
        ASSERT_TRUE(editing(*d, QStringLiteral("19")));
        typeIn(QStringLiteral("18"));
        press(Qt::Key_F9);
        EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=4 AND ZiNorm=18")), 1);
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
        d->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/working-days-typed.png"));
        press(Qt::Key_F10);
    });
    EXPECT_TRUE(shown);
    // The employer annex of the month asks nothing more and opens: the CAEN code typed on
    // its transmission tab and saved, its export writes the A11 and A12 files.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    modDecITM::SetFileChooser(
        [&out](const QString&, const QString&, const QString&) { return out.filePath(QStringLiteral("A11.DBF")); });
    modDBF::SetMessageBox([](const QString&, const QString&, int) { return 1; });
    answers.texts.clear();
    bool exported = false;
    const bool annexShown = wt::driveModal(
        [&] { hostKey(w, 125); },
        [&](QWidget* modal) {
            using namespace workingdays;
            auto* a = qobject_cast<declarations::frmC_DecCAS2*>(modal);
            ASSERT_TRUE(a);
            QTest::mouseClick(a->tabs(), Qt::LeftButton, Qt::NoModifier, a->tabs()->tabRect(2).center());
            wt::settle();
            press(Qt::Key_F6);
            clerk::click(a->control(QStringLiteral("DBtx_CodCAEN")));
            wt::settle();
            typeIn(QStringLiteral("2511"));
            press(Qt::Key_F9);
            exported = wt::driveModal(
                [&] {
                    int32_t exportKey = 125;
                    wfCommon::On_KeyDown(a->Actions(), exportKey, 0);
                    wt::settle();
                },
                [&](QWidget* exportWindow) {
                    auto* e = qobject_cast<declarations::frmC_ExDecCAS*>(exportWindow);
                    ASSERT_TRUE(e);
                    for (int i : {0, 1})
                        if (!e->box(i)->isChecked()) clerk::click(e->box(i));
                    wt::settle();
                    int32_t exportKey = 124;
                    wfCommon::On_KeyDown(e->Actions(), exportKey, 0);
                    wt::settle();
                },
                [] { return wt::activeModal<declarations::frmC_ExDecCAS>(); });
        },
        [] { return wt::activeModal<declarations::frmC_DecCAS2>(); });
    modDecITM::SetFileChooser({});
    modDBF::SetMessageBox({});
    EXPECT_TRUE(annexShown);
    EXPECT_TRUE(exported);
    EXPECT_EQ(annex, 1);
    EXPECT_EQ(count(QStringLiteral("pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND CodCaen='2511'")), 1);
    EXPECT_TRUE(answers.texts.contains(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(out.filePath(QStringLiteral("A11.dbf"))) +
                                     QStringLiteral(" a fost creat.")))
        << answers.texts.join(QLatin1Char('|')).toStdString();
    // The files read back: one insured record a row of the month, the employer's one.
    corvalt::DbfReader a11, a12;
    a11.Open(out.filePath(QStringLiteral("A11.dbf")));
    EXPECT_EQ(a11.GetRecordCount(), monthRows());
    a12.Open(out.filePath(QStringLiteral("A12.dbf")));
    EXPECT_EQ(a12.GetRecordCount(), 1);
}

}  // namespace cas_insured_window_tests

namespace cas_insured_window_tests {

// ---- Through the host's session

class CasDispatchTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        Host().onMessageBox = [](const QString&, const QString&, int) { return 1; };
        UnitLoaded = false;
        modDecCAS::frm_DeclCAS1 = nullptr;
        RegisterDeclarationWindows();
    }
    void TearDown() override {
        if (modDecCAS::frm_DeclCAS1) modDecCAS::frm_DeclCAS1->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDecCAS::frm_DeclCAS1 = nullptr;
        end();
        Host() = HostServices();
    }
};

TEST_F(CasDispatchTest, TheMenuEntryOpensTheWindowOnceWithItsRight) {
    {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        writeSettings(conn->ConnectionString());
        conn->CloseConnection();
    }
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    host->data()->SetRights(host->user().account, QStringLiteral("idDeclCAS"), 4);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclCAS"), QString(), 6, 0);
    EXPECT_EQ(modDecCAS::frm_DeclCAS1, nullptr);
    EXPECT_EQ(host->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));

    host->data()->SetRights(host->user().account, QStringLiteral("idDeclCAS"), 6);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclCAS"), QString(), 6, 0);
    QApplication::processEvents();
    frmC_DeclCAS1* first = modDecCAS::frm_DeclCAS1;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DeclCAS1")), first);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclCAS"), QString(), 6, 0);
    EXPECT_EQ(modDecCAS::frm_DeclCAS1, first);
}

}  // namespace cas_insured_window_tests

}  // namespace corvalt::declarations
