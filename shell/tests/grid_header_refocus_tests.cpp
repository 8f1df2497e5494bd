// The header look of a data grid and the focus trick that makes a bound control
// write its edited value, on a grid and a text box bound to a small table.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/Subclasser.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmLookUp.h"
#include "shell/modGenerals.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {

// Builds the two-row tCodes table and a recordset on it before each test, then tries two routines
// of modGenerals. FormatGridHeader gets a grid filled from the recordset, whose field properties
// carry the column widths, and a grid with no data at all. RefocusDBControl gets a window whose
// text box is bound to the Den column, so a write from the box shows up in the shared recordset.
// The base SetUp runs before the connection is opened.
class GridHeaderTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        conn = stravon::DBConnection::create();
        conn->OpenConnection(stravon::testing::testConnectionString());
        conn->Execute(QStringLiteral("CREATE TABLE tCodes (Cod INTEGER PRIMARY KEY, Den VARCHAR(30), Obs VARCHAR(30))"));
        conn->Execute(QStringLiteral("INSERT INTO tCodes (Cod, Den, Obs) VALUES (1, 'Unu', 'a'), (2, 'Doi', 'b')"));
        // The order puts Cod 1 on the first row, so the current Den after MoveFirst is "Unu", the
        // value the focus test starts from.
        rs = conn->Execute(QStringLiteral("SELECT Cod, Den, Obs FROM tCodes ORDER BY Cod"));
        rs->MoveFirst();
    }
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
};

TEST_F(GridHeaderTest, HeaderRowColoursWidthsAndTheColumnThatTakesTheRest) {
    // Widths are handed over as field properties; 700 and 2500 have to come back as the widths of
    // columns 0 and 1.
    rs->Fields()->Item(QStringLiteral("Cod"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(700)));
    rs->Fields()->Item(QStringLiteral("Den"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(2500)));
    // Obs has no width of its own: it is the column that takes the rest.
    lattora::DBGrid grid;
    grid.resize(600, 300);
    grid.setDBDataSource(rs);
    auto* flex = grid.hFlex();
    // The current cell sits outside the header row, so the later checks can tell a restored cell
    // from one left behind in row 0.
    flex->setRow(1);
    flex->setCol(2);

    modGenerals::FormatGridHeader(grid, 2);

    EXPECT_EQ(flex->RowHeight(0), 300);
    EXPECT_EQ(flex->GridLinesFixed(), 1);
    EXPECT_EQ(flex->GridColor(), corvalt::widgets::OleColor(0xE0E0E0));
    EXPECT_EQ(grid.AutoSizeColumn(), 2);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_EQ(flex->Row(), 1) << "the current cell is put back";
    EXPECT_EQ(flex->Col(), 2);
    EXPECT_EQ(grid.Columns()->Item(0)->Width(), 700);
    EXPECT_EQ(grid.Columns()->Item(1)->Width(), 2500);
    // CellBackColor answers for the current cell, so the loop moves that cell along the header. It
    // runs after the Row and Col checks because it overwrites both.
    flex->setRow(0);
    for (int32_t c = 0; c < flex->Cols(); ++c) {
        flex->setCol(c);
        EXPECT_EQ(flex->CellBackColor(), corvalt::widgets::ole::ButtonFace) << "header cell " << c;
    }
}

// With no data source the call must not throw, and the header row still gets its height of 300.
TEST_F(GridHeaderTest, AGridWithoutRecordsetGetsTheLookOnly) {
    lattora::DBGrid grid;
    EXPECT_NO_THROW(modGenerals::FormatGridHeader(grid, 0));
    EXPECT_EQ(grid.hFlex()->RowHeight(0), 300);
}

// A window with a bound text box, a grid and a plain box to pass the focus through.
class BoundWindow : public wfForm {
public:
    // Both controls are Qt children of the window, which deletes them. They exist and are bound
    // before FinishLoad runs.
    explicit BoundWindow(const std::shared_ptr<stravon::DBRecordset>& rs) {
        setObjectName(QStringLiteral("frmBound"));
        DBtx_Den = new fernholt::DBTextBox(this);
        DBtx_Den->setObjectName(QStringLiteral("DBtx_Den"));
        DBtx_Den->setGeometry(0, 0, 200, 24);
        DBtx_Den->setDBDataSource(rs);
        DBtx_Den->setDBDataField(QStringLiteral("Den"));
        plain = new QLineEdit(this);
        plain->setObjectName(QStringLiteral("txtEscape"));
        plain->setGeometry(0, 30, 100, 24);
        resize(300, 120);
        FinishLoad();
    }
    // As the lookup windows do: an activation commits the focused data control.
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override {
        const int32_t result = wfForm::WindowProc(hWnd, iMsg, wParam, lParam);
        // A wParam of 0 means the window is being deactivated, so it is passed over. The plain box
        // is the stop the focus makes on its way out of the bound box and back.
        if (iMsg == corvalt::host::WM_ACTIVATE && wParam > 0) modGenerals::RefocusDBControl(this, plain);
        return result;
    }
    fernholt::DBTextBox* DBtx_Den;
    QLineEdit* plain;
};

TEST_F(GridHeaderTest, AnActivationWritesThePendingValueOfTheFocusedBoundControl) {
    BoundWindow w(rs);
    w.show();
    QApplication::setActiveWindow(&w);
    // A widget has the keyboard focus only while its window is active, so the wait comes before
    // setFocus and the typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, corvalt::widgets::testing::kWaitMs));
    w.DBtx_Den->setFocus();
    QTest::keyClicks(w.DBtx_Den->getTextBox(), QStringLiteral("Trei"));
    ASSERT_EQ(rs->Fields()->Item(QStringLiteral("Den"))->Value().toText(), QStringLiteral("Unu"))
        << "the typed text is written only when the box is left";

    corvalt::host::SendWindowMessage(&w, corvalt::host::WM_ACTIVATE, 1);

    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Den"))->Value().toText(), QStringLiteral("Trei"));
    EXPECT_TRUE(w.DBtx_Den->getTextBox()->hasFocus()) << "the focus comes back to the bound box";
}

TEST_F(GridHeaderTest, AFocusOutsideTheDataControlsStaysWhereItIs) {
    BoundWindow w(rs);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, corvalt::widgets::testing::kWaitMs));
    w.plain->setFocus();
    int focusIns = 0;
    // Counts focus arrivals without disturbing them: returning false lets the event go on to the
    // watched box.
    struct Counter : QObject {
        int& n;
        explicit Counter(int& c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusIn) ++n;
            return false;
        }
    } counter(focusIns);
    // Installed after the plain box took the focus, so earlier focus changes are not counted.
    w.DBtx_Den->getTextBox()->installEventFilter(&counter);
    // The bound box's own editor is passed as the stop, so even a brief detour of the focus would
    // raise the count above 0.
    modGenerals::RefocusDBControl(&w, w.DBtx_Den->getTextBox());
    EXPECT_EQ(focusIns, 0);
    EXPECT_TRUE(w.plain->hasFocus());
}

}  // namespace

}  // namespace corvalt::shell
