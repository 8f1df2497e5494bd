// The drawing surface, measured on the PDF printer of A4 paper (no printer is
// installed where the tests run) with Liberation Mono 10.
//
// Hand derivation: the printer has 1200 pixels to the inch, so 1.2 twips to the
// pixel. Liberation Mono at 10 points has an average character width of 100 pixels
// (the font's whole-pixel metric), so the cell is 100 x 1.2 = 120 twips; the row is
// its height 189 plus leading 0, 189 x 1.2 = 226.8, 227 twips. A character advances
// by 100.2 pixels (401 for four, 301 for three), a little more than the cell: a text
// of n characters needs n cells and a started one, (n x 1.002 + 0.5) rounded is n + 1.
// A4 is 11906 twips across: 11906 / 120 = 99.2 cells, chX = 98.
#include <gtest/gtest.h>

#include <QPainter>

#include "slips/CPrintPreview.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::CPrintPreview;

namespace {

struct CellCase {
    double cells;  // the text's extent in cells
    int expected;
};

TEST(SlipSurface, TextSizeRoundsAStartedCellUpAndHalvesToEven) {
    const CellCase cases[] = {{4.2, 5}, {4.0, 4}, {3.0, 4}, {0.0, 0}};
    for (const CellCase& c : cases)
        EXPECT_EQ(slips::CellsOf(c.cells * 120.0, 120), c.expected) << c.cells << " cells";
}

TEST(SlipSurface, TextSizeOfMeasuredTexts) {
    CPrintPreview pp;
    pp.setLFont(QFont(slipstest::kFont, 10));
    pp.RecalculateCharacters();
    ASSERT_EQ(pp.CharWidth(), 120);
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("abcd"), 5}, {QStringLiteral("abc"), 4}, {QString(), 0}, {QStringLiteral("ștefan"), 7}};
    for (const auto& [text, cells] : cases) EXPECT_EQ(pp.GetTextSize(text), cells) << text.toStdString();
}

TEST(SlipSurface, PositionsReadBackAsSet) {
    CPrintPreview pp;
    pp.setLFont(QFont(slipstest::kFont, 10));
    pp.RecalculateCharacters();
    pp.SetY(3);
    EXPECT_EQ(pp.GetY(), 3);
    pp.SetX(10);
    EXPECT_EQ(pp.GetX(), 10);
}

TEST(SlipSurface, LandscapeIsWiderAndShorter) {
    CPrintPreview pp;
    pp.setLFont(QFont(slipstest::kFont, 10));
    pp.ResizeThePictureBox(nullptr);
    pp.RecalculateCharacters();
    const int16_t portraitX = pp.chX, portraitY = pp.chY;
    EXPECT_EQ(portraitX, 98);
    EXPECT_EQ(pp.LineHeight(), 227);
    pp.setPrinterOrientationPortrait(false);
    pp.ResizeThePictureBox(nullptr);
    pp.RecalculateCharacters();
    EXPECT_GT(pp.chX, portraitX);
    EXPECT_LT(pp.chY, portraitY);
}

TEST(SlipSurface, HalfRatioHalvesTheBoxTheDistancesAndTheFont) {
    CPrintPreview pp;
    pp.setLFont(QFont(slipstest::kFont, 10));
    slips::PreviewBox full, half;
    pp.setRatio(1.0);
    pp.ResizeThePictureBox(&full);
    pp.setRatio(0.5);
    pp.ResizeThePictureBox(&half);
    EXPECT_NEAR(half.width() * 2, full.width(), 1);
    EXPECT_NEAR(half.height() * 2, full.height(), 1);

    pp.RecalculateCharacters();
    pp.SetX(10);
    pp.SetY(3);
    for (auto [box, ratio] : {std::pair{&full, 1.0}, std::pair{&half, 0.5}}) {
        QPainter p(&box->Image());
        pp.PrintText(QStringLiteral("HHHH"), p, false, ratio, 1);
    }
    const QRect a = slipstest::inked(full.Image()), b = slipstest::inked(half.Image());
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // Column 10 is 1200 twips, 80 screen pixels at full size.
    EXPECT_NEAR(a.left(), 80, 2);
    EXPECT_NEAR(b.left() * 2, a.left(), 2);
    EXPECT_NEAR(b.top() * 2, a.top(), 3);
    EXPECT_NEAR(b.width() * 2, a.width(), 3);
    EXPECT_NEAR(b.height() * 2, a.height(), 3);
}

}  // namespace

}  // namespace corvalt::slips
