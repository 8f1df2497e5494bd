// A picture of a bound grid, saved so that anyone can look at it: the staff
// recordset with its header, selector, texts, dates, amounts, check boxes and
// choice texts, one marked row and the current row highlighted.
#include "controls/grid/tests/GridFixture.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>

namespace lattora::gridtest {
namespace {

class PictureTest : public StaffGridTest {};

TEST_F(PictureTest, SavesAPictureOfABoundGrid) {
    grid->setSizeTwips(9600, 1500);
    rs->Fields()->Item("Nume")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1800)));
    rs->Fields()->Item("DataAng")->setCaption(QStringLiteral("Data angajarii"));
    rs->Fields()->Item("Salariu")->setFormatString(QStringLiteral("#,##0.00"));
    grid->setMultiSelect(true);
    grid->setAutoSizeColumn(1);
    grid->setDBDataSource(rs);
    grid->MarkRow(2, true);
    grid->setHighLightCurrentRow(true);
    rs->MoveNext();
    settle();
    const QImage image = grid->grab().toImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(corvalt::testing::testFolder("LATTORA_ARTEFACTS_DIR"));
    const QString path = corvalt::testing::testFolder("LATTORA_ARTEFACTS_DIR", "/bound_grid.png");
    ASSERT_TRUE(image.save(path));
    // The header and the highlighted row are drawn in their own colours.
    const QRect header = fx()->cellRect(0, 2).translated(fx()->viewport()->pos());
    const QRect current = fx()->cellRect(2, 2).translated(fx()->viewport()->pos());
    EXPECT_EQ(image.pixelColor(header.left() + 2, header.center().y()),
              corvalt::widgets::toQColor(fx()->BackColorFixed()));
    EXPECT_EQ(image.pixelColor(current.right() - 3, current.top() + 3),
              corvalt::widgets::toQColor(grid->BackColorSel()));
}

}  // namespace
}  // namespace lattora::gridtest
