// The recalculation window's warning list as the clerk reads it: every warning whole
// in its column (at the size the window opens with, after the window is resized and
// after he widens the column by hand), the whole text as a tooltip where the window
// cuts it, and the certificate a month check names in the certificate columns.
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

#include "controls/grid/Column.h"
#include "payrun/tests/ProgBarTestSupport.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::payrun {

namespace wt = corvalt::widgets::testing;

namespace {

class WarningsTest : public ProgBarTest {
protected:
    lattora::DBGrid* grid() const { return window->findChild<lattora::DBGrid*>(QStringLiteral("DBGrid1")); }
    corvalt::flexgrid::FlexGrid* flex() const { return grid()->hFlex(); }
    // The widest warning text of the list in the grid's font.
    QString longest() const {
        QString out;
        for (const QString& row : gridRows()) {
            const QString text = row.section(QLatin1Char('|'), 0, 0);
            if (flex()->TextWidth(text) > flex()->TextWidth(out)) out = text;
        }
        return out;
    }
    int othersWidth() const {
        int sum = 0;
        for (int c = 0; c < flex()->Cols(); ++c)
            if (c != grid()->Columns()->Item(0)->FlexCol()) sum += flex()->colWidthShown(c);
        return sum;
    }
    int warningWidth() const { return grid()->Columns()->Item(0)->Width(); }
    // Resizes the window and waits until the grid has followed.
    void resizeTo(int width, int height) {
        const int before = grid()->width();
        window->resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid()->width() != before; }, wt::kWaitMs))
            << "the grid kept its width " << before;
        QApplication::processEvents();
    }
    // An ordinary illness certificate of May with 3 days the employer pays and no
    // amount, the details of certificates switched off: the run pays it nothing.
    static void unpaidCertificate() {
        certificate("pFoiBoala", 0, 5, 1, "CMA", "7001", "CMA", "6999", 75);
        exec(QStringLiteral("UPDATE pFoiBoala SET zBu=3, LBu=0 WHERE Nr_CCM='7001'"));
        GCf_CuDetFB = 0;
    }
};

// The CAS rate that differs from the law and the certificate the run pays nothing for
// give the two long warnings of the month. The warning column fits the wider text (its
// width + 85 twips) and keeps at least that width whatever the window's size. The
// window opens as wide as the screen lets it (the test's screen is 800 px wide, the
// text about 1100 px), cuts the text and the grid scrolls to the rest; narrowed, then
// widened again, the column keeps its width.
TEST_F(WarningsTest, EveryWarningReadsWholeAtAnySizeOfTheWindow) {
    GCf_C_CAS3 = Value(0.0);
    unpaidCertificate();
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, wt::kWaitMs));
    const QString text = longest();
    const int fit = int(std::nearbyint(flex()->TextWidth(text) + 85));
    EXPECT_GE(warningWidth(), fit);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_GT(window->width(), 640) << "wider than it opens without the list";
    EXPECT_LE(window->frameGeometry().width(), screen.width()) << "within the screen";
    EXPECT_TRUE(flex()->IsHScroll()) << "the grid scrolls to the rest of the text";
    for (const QSize size : {QSize(window->width() - 160, 360), QSize(window->width() - 40, 420)}) {
        resizeTo(size.width(), size.height());
        EXPECT_GE(warningWidth(), fit) << "at " << size.width() << " px";
    }
}

// With a short warning ("Fara ore si zile in pontaj: marca 2") the list fits a window
// 800 px wide: the warning column takes the width left beyond the other columns, which
// keep theirs, and the columns fill the grid (the grid's stretch leaves at most the
// record selector's and the scroll bar's 200 + 150 twips). Then the clerk drags its
// right border in the header 60 px to the right: it widens by 900 twips (15 twips a
// pixel) and keeps that width when the window is narrowed afterwards.
TEST_F(WarningsTest, TheWarningColumnWidensWithTheWindowAndByHand) {
    put(QStringLiteral("OreEfLuc=0, ZileEfLuc=0"), 2);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, wt::kWaitMs));
    ASSERT_EQ(gridRows().size(), 1) << gridRows().join('\n').toStdString();
    const int fit = warningWidth();
    const int others = othersWidth();
    const QRect cell = flex()->cellRect(flex()->FixedRows(), grid()->Columns()->Item(0)->FlexCol());
    EXPECT_LE(cell.right(), flex()->viewport()->width()) << "the warning shows whole as the window opens";
    resizeTo(800, window->height());
    EXPECT_EQ(othersWidth(), others) << "the other columns keep their widths";
    EXPECT_GT(warningWidth(), fit) << "the column takes the spare width";
    const int inner = int(flex()->width() * corvalt::widgets::TwipsPerPixel);
    EXPECT_NEAR(others + warningWidth(), inner, 400);
    const int before = warningWidth();
    const int col = grid()->Columns()->Item(0)->FlexCol();
    const int border = int(std::lround((flex()->ColPos(col) + flex()->colWidthShown(col)) /
                                       corvalt::widgets::TwipsPerPixel));
    QWidget* vp = flex()->viewport();
    ASSERT_LT(border + 60, vp->width()) << "the border is out of view at " << border;
    const QPoint start(border - 1, 5), end(border + 59, 5);
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), vp->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, end);
    QApplication::processEvents();
    EXPECT_EQ(warningWidth(), before + 60 * int(corvalt::widgets::TwipsPerPixel));
    const int dragged = warningWidth();
    resizeTo(640, window->height());
    EXPECT_EQ(warningWidth(), dragged) << "a narrower window keeps the width the clerk gave";
}

// Resting the mouse on a warning that the window cuts shows it whole.
TEST_F(WarningsTest, AWarningTheWindowCutsShowsWholeAsATooltip) {
    GCf_C_CAS3 = Value(0.0);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, wt::kWaitMs));
    const QString text = longest();
    QWidget* vp = flex()->viewport();
    const int row = flex()->FixedRows();
    const QRect cell = flex()->cellRect(row, grid()->Columns()->Item(0)->FlexCol());
    ASSERT_TRUE(cell.isValid());
    ASSERT_GT(cell.right(), vp->width()) << "the window cuts the warning";
    const QPoint at(cell.left() + 20, cell.center().y());
    QHelpEvent help(QEvent::ToolTip, at, vp->mapToGlobal(at));
    QApplication::sendEvent(vp, &help);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, wt::kWaitMs));
    EXPECT_EQ(QToolTip::text(), text);
    // The header's caption shows whole: no tooltip.
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, wt::kWaitMs));
    const QPoint header(cell.left() + 5, 5);
    QHelpEvent onHeader(QEvent::ToolTip, header, vp->mapToGlobal(header));
    QApplication::sendEvent(vp, &onHeader);
    QApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

// A month check that names a certificate fills its columns as the list of certificates
// whose percent changes does: "CM cod" and the indemnity code with the month, the
// employee, the series and number, those of the certificate it continues, the percent
// and the episode's days (75 % and 5 days, as stored). A check of the month itself
// leaves them empty.
TEST_F(WarningsTest, TheCertificateAWarningNamesFillsItsColumns) {
    GCf_C_CAS3 = Value(0.0);
    unpaidCertificate();
    ASSERT_NE(open(), nullptr);
    QString month, sick;
    for (const QString& row : gridRows()) {
        if (row.startsWith(QStringLiteral("Foaie de boala cu zile platite si suma 0: marca 1, CM CMA 7001")))
            sick = row.section(QLatin1Char('|'), 1);
        else if (row.contains(QStringLiteral("al angajatorului")))
            month = row.section(QLatin1Char('|'), 1);
    }
    EXPECT_EQ(sick, QStringLiteral("CM cod 01 5.2024|1|CMA|7001|CMA|6999|75|5")) << gridRows().join('\n').toStdString();
    EXPECT_EQ(month, QStringLiteral("||||||||").left(7)) << gridRows().join('\n').toStdString();
    // The grid shows them in its cells.
    auto* fx = flex();
    bool shown = false;
    for (int r = fx->FixedRows(); r < fx->Rows(); ++r)
        if (fx->TextMatrix(r, grid()->Columns()->Item(3)->FlexCol()) == QLatin1String("CMA")) shown = true;
    EXPECT_TRUE(shown);
}

// A certificate with paid days and no amount that the run computes (details on, a daily
// base and a percent) is no warning: it names no other warning's certificate, and the
// employee without time keeps his row's certificate columns empty.
TEST_F(WarningsTest, ACertificateWithoutAWarningLendsNoOtherOneItsColumns) {
    put(QStringLiteral("OreEfLuc=0, ZileEfLuc=0"), 2);
    certificate("pFoiBoala", 0, 5, 1, "CMB", "8001", "", "", 75);
    exec(QStringLiteral("UPDATE pFoiBoala SET zBu=3, LBu=0, BazaZil=100 WHERE Nr_CCM='8001'"));
    GCf_CuDetFB = 1;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(gridRows(), QStringList({QStringLiteral("Fara ore si zile in pontaj: marca 2||2||||||")}));
}

}  // namespace

}  // namespace corvalt::payrun
