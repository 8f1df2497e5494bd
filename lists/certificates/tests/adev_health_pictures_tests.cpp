// The pictures of the health-insurance forms and the rows they size: the header picture
// in place of the unit rows, the 2020 form's logo beside the unit's text header, its
// signers' own pictures, and the user's signature when nobody signs. The fixture as in
// adev_health_forms_tests.cpp.
#include <gtest/gtest.h>

#include "lists/certificates/tests/adev_health_support.h"

namespace corvalt::lists::adevhealth {
namespace {

TEST_F(HealthFormTest, TheHeaderPictureStandsForTheUnitRows) {
    pictureFile(QStringLiteral("antet_adevsan.jpg"));
    struct Case {
        int type;
        int lastUnitRow;
        int mode;
    };
    for (const Case c : {Case{4, 3, 2}, Case{10, 4, 1}}) {
        SCOPED_TRACE(c.type);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        const Shown s = print(w, c.type, 41, 5, {});
        EXPECT_EQ(s.printed.previews, 1);
        for (int r = 1; r <= c.lastUnitRow; ++r) {
            EXPECT_FALSE(s.shown(r)) << r;
            for (int col = 1; col <= s.colCount; ++col) EXPECT_TRUE(s.at(r, col).isEmpty()) << r << "," << col;
        }
        EXPECT_TRUE(s.shown(c.lastUnitRow + 1));
        EXPECT_FALSE(s.setup.headerPicture.isEmpty());
        EXPECT_EQ(s.setup.headerPictureMode, c.mode);
        EXPECT_EQ(s.setup.marginTop, 120);
        EXPECT_EQ(s.setup.marginLeft, 0);
        delete w;
        QApplication::processEvents();
    }
}

// With 27 columns half of K is 14 and so is half of K + 1: the logo takes columns 14 to
// 27 of rows 1 to 4 and the text stops at column 13; without the logo rows 1 and 4 span
// the width, rows 2 and 3 columns 2 to 14.
TEST_F(HealthFormTest, The2020LogoAndTheTextHeaderShareTheRows) {
    lists::frmC_Adev* w = openForm(10);
    ASSERT_TRUE(w);
    const Shown plain = print(w, 10, 41, 5, {});
    EXPECT_TRUE(plain.merged(1, 2, 27) && plain.merged(2, 2, 14) && plain.merged(3, 2, 14) && plain.merged(4, 2, 27));
    EXPECT_FALSE(plain.picture(1, 14));
    pictureFile(QStringLiteral("sigla_adevsan.bmp"));
    const Shown logo = print(w, 10, 41, 5, {});
    EXPECT_TRUE(logo.merged(1, 14, 27, 4)) << "the logo's block";
    EXPECT_TRUE(logo.picture(1, 14));
    EXPECT_EQ(logo.sheet.style(1, 14).h, corvalt::print::HAlign::Centre);
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(logo.merged(r, 2, 13)) << r;
    EXPECT_EQ(logo.at(1, 2), QStringLiteral("SC Exemplu Productie SRL"));
    EXPECT_EQ(logo.at(3, 2), QStringLiteral("COD FISCAL RO1234567 R.C. J40/123/2005"));
}

// The 2020 signers: a capacity row 40 high and a name row 20 high, 60 with the signer's
// picture (the capacity trimmed, its blanks as "_"); five on one side reach rows 39 and
// 40; rows nobody uses stay at 0 (the default height).
TEST_F(HealthFormTest, The2020SignersWithTheirPictures) {
    pictureFile(QStringLiteral("semnatura_Contabil_sef.bmp"));
    lists::frmC_Adev* w = openForm(10);
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true);
    signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("  Contabil sef "), false, true);
    const Shown two = print(w, 10, 44, 5, {});
    struct Row {
        int r, height;
    };
    for (const Row& row : {Row{31, 40}, Row{32, 20}, Row{33, 40}, Row{34, 60}, Row{35, 0}, Row{38, 0}})
        EXPECT_EQ(two.height(row.r), row.height) << row.r;
    EXPECT_EQ(two.at(33, 16), QStringLiteral("  Contabil sef "));
    EXPECT_TRUE(two.picture(34, 25));
    EXPECT_FALSE(two.picture(32, 25)) << "no picture of the director";
    EXPECT_EQ(two.sheet.style(33, 16).v, corvalt::print::VAlign::Centre);
    EXPECT_TRUE(two.merged(34, 25, 27) && two.merged(33, 16, 27));

    const char* const names[] = {"A Unu", "B Doi", "C Trei", "D Patru", "E Cinci"};
    for (int i = 0; i < 5; ++i)
        signer(w, i + 1, QLatin1String(names[i]), QStringLiteral("Rol %1").arg(i + 1), true, false);
    const Shown five = print(w, 10, 44, 5, {});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(five.at(31 + 2 * i, 3), QStringLiteral("Rol %1").arg(i + 1));
        EXPECT_EQ(five.at(32 + 2 * i, 3), QLatin1String(names[i]));
    }
    EXPECT_EQ(five.height(39), 40);
    EXPECT_EQ(five.height(40), 20);

    untick(w);
    const Shown none = print(w, 10, 44, 5, {});
    for (int r = 31; r <= 38; ++r) EXPECT_EQ(none.height(r), 0) << r;
    EXPECT_EQ(none.height(25), 10) << "the hire-date row without its sentence";
}

// Nobody signs: the user's signature picture, when he has one, over the left signature
// rows (2016 rows 39 to 45, 2020 rows 31 to 36, those 20 high).
TEST_F(HealthFormTest, TheUsersSignatureWhenNobodySigns) {
    pictureFile(QStringLiteral("SemnaturaAS2016_") + wfZorvexInterface::GetUserName().Account + QStringLiteral(".bmp"));
    struct Case {
        int type, top, last;
    };
    for (const Case c : {Case{4, 39, 45}, Case{10, 31, 36}}) {
        SCOPED_TRACE(c.type);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        const Shown s = print(w, c.type, 44, 5, {});
        EXPECT_TRUE(s.picture(c.top, 3));
        EXPECT_TRUE(s.merged(c.top, 3, 14, c.last));
        if (c.type == 10) {
            for (int r = c.top; r <= c.last; ++r) EXPECT_EQ(s.height(r), 20) << r;
        }
        signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
        const Shown signed_ = print(w, c.type, 44, 5, {});
        EXPECT_FALSE(signed_.picture(c.top, 3));
        EXPECT_EQ(signed_.at(c.top, 3), QStringLiteral("Director"));
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevhealth
