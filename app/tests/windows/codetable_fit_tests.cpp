// The code tables' windows on a screen of 1366 x 768, for a unit with a long name:
// each opens wide enough for its title as the title bar shows it (the unit's name and
// the program's name after the table's, beside the bar's icon and buttons), and its
// list of codes (F7, "Rezumat") as well, with every column of the list side by side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>

#include "app/tests/windows/ProgramTest.h"
#include "codes/CodeTables.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::app {

namespace codes = corvalt::codes;

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// The narrowest the window may be to show its title whole. The title bar shows the
// window's title, then " — " and the program's name; its font is the desktop's, for
// which the window's own in bold stands. Beside the text the bar holds the window's
// icon and its three buttons (minimise, maximise, close), each a square as high as
// the bar, which is at least 24 pixels: 4 x max(bar, 24) more.
int titleNeed(const QWidget* w) {
    QFont bold = w->font();
    bold.setBold(true);
    const QString shown = w->windowTitle() + QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName();
    const int bar = std::max(w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w), 24);
    return QFontMetrics(bold).horizontalAdvance(shown) + 4 * bar;
}

// The columns of the list cut by its width, by caption ("" when every column of the
// list shows whole, side by side, with nothing to scroll to).
QStringList cutColumns(lattora::DBGrid* grid) {
    QStringList cut;
    corvalt::flexgrid::FlexGrid* flex = grid->hFlex();
    for (int32_t c = 0; c < flex->Cols(); ++c)
        if (flex->colWidthShown(c) > 0 && !flex->ColIsVisible(c))
            cut << (flex->FixedRows() > 0 ? flex->TextMatrix(0, c) : QString::number(c));
    if (cut.isEmpty() && flex->IsHScroll()) cut << QStringLiteral("(the list scrolls sideways)");
    return cut;
}

using CodeTableFitTest = ProgramTest;

TEST_F(CodeTableFitTest, EveryCodeTableShowsItsTitleAndItsListsColumns) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    ZorvexHost* host = session.host.get();
    // A unit's name as long as a clerk's may be: the titles are long.
    GCf_DenUnit = corvalt::Value(QStringLiteral("ATELIERUL DE CONFECTII SI TRICOTAJE STEFANESCU SRL"));
    const QStringList dispatched = modApp::ActionIdentifiers();
    int looked = 0;
    for (const codes::CodeTable& t : codes::AllCodeTables()) {
        if (!dispatched.contains(t.actionId)) continue;
        SCOPED_TRACE(t.actionId.toStdString());
        host->data()->SetRights(host->user().account, t.actionId, 14);
        modApp::RunAction(corvalt::Value(int32_t(3)), t.actionId, QString(), 14, 0);
        wfForm* w = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (w = wt::shownWindow<wfForm>(t.windowClass())) != nullptr; },
                                    wt::kWaitMs))
            << t.windowClass().toStdString() << " did not open";
        // The clerk's keys go to the window once it is the active one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, wt::kWaitMs));
        EXPECT_GE(w->width(), titleNeed(w)) << "\"" << w->windowTitle().toStdString() << "\" is cut at "
                                            << w->width();
        // F7, as the clerk asks for the list of the codes.
        bool listed = false;
        wt::WindowWatch picker([&] { return wt::shownWindow<wfForm>(t.pickerClass()); },
                               [&](QWidget* p) {
                                   listed = true;
                                   auto* grid = p->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Sel"));
                                   EXPECT_GE(p->width(), titleNeed(p))
                                       << "\"" << p->windowTitle().toStdString() << "\" is cut at " << p->width();
                                   if (grid)
                                       EXPECT_TRUE(cutColumns(grid).isEmpty())
                                           << p->objectName().toStdString() << " " << p->width() << " wide cuts "
                                           << cutColumns(grid).join(QStringLiteral(", ")).toStdString();
                                   else
                                       ADD_FAILURE() << "no list in " << p->objectName().toStdString();
                                   p->close();
                               });
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(w),
                        Qt::Key_F7);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed; }, wt::kWaitMs)) << "F7 showed no list";
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++looked;
    }
    EXPECT_GE(looked, 5) << "the menu's code tables";
}

}  // namespace

}  // namespace corvalt::app
