// The paid days matched to the working days W of a certificate in daily mode 2:
// each payer state, each field left, the boxes and their order, and a day field's
// text read as its whole number.
#include <gtest/gtest.h>

#include "time/sickleave/ZileEditFB.h"

namespace corvalt::time {

namespace {

TEST(SickPaidDaysMatch, ByPayersAndTheFieldLeft) {
// The first lines of the boxes that say the paid days were more than the working days,
// joined with the rest as the program writes them (at compile time: no string sums).
#define OVER "Zile platite nu pot fi > zile lucratoare ...\r\r"
    struct Case {
        int zbu, zba, w;
        bool unitate, asigurari, dinUnitate;
        int wantU, wantA;
        std::vector<std::pair<std::string, int>> boxes;  // text, flags
    } cases[] = {
        // Both pay, the employer's field left.
        {2, 0, 5, true, true, true, 2, 3, {}},
        {7, 0, 5, true, true, true, 5, 0,
         {{OVER "Zile platite de angajator au fost diminuate, de asigurari = 0.", 48}}},
        {3, 4, 5, true, true, true, 3, 2, {{OVER "Zile platite de asigurari au fost diminuate.", 48}}},
        {5, 0, 5, true, true, true, 5, 0, {}},  // already W: nothing
        {2, 3, 5, true, true, true, 2, 3, {}},
        // Both pay, the fund's field left.
        {0, 7, 5, true, true, false, 0, 5,
         {{OVER "Zile platite de asigurari au fost diminuate, de unitate = 0.", 48}}},
        {2, 4, 5, true, true, false, 1, 4, {{OVER "Zile platite de unitate au fost diminuate.", 64}}},
        {0, 2, 5, true, true, false, 3, 2, {}},
        // The employer alone, with fund days left from an earlier type.
        {1, 2, 5, true, false, true, 5, 0,
         {{"Nu pot fi zile platite de asigurari pt. aceasta FB ...\r\rZile platite de asigurari au fost puse pe 0.", 48}}},
        {8, 0, 5, true, false, true, 5, 0,
         {{"Atentie, nr. zile platite de unitate > zile lucratoare ...\r\rNu. zile platite de unitate a fost diminuat.",
           48}}},
        {8, 0, 5, true, false, false, 5, 0,
         {{"Atentie, nr. zile platite de unitate > zile lucrataoare ...\r\rNr. zile platite de unitate a fost diminuat.",
           48}}},
        // The fund alone.
        {2, 9, 5, false, true, false, 0, 5,
         {{"Nu pot fi zile platite de angajator pt. aceasta FB ...\r\rZile platite de angajator au fost puse pe 0.", 48},
          {"Atentie, nr. zile platite de asigurari > zile lucrataoare ...\r\rNu. zile platite de asigurari a fost "
           "diminuat.",
           48}}},
        {0, 1, 5, false, true, true, 0, 5, {}},
        // Nobody pays.
        {0, 0, 5, false, false, true, 0, 0,
         {{"Nu pot fi zile nici pt. angajator, nici pt. asigurari ...\r\rAu fost puse pe 0.", 48}}},
    };
#undef OVER
    for (const Case& c : cases) {
        const auto r = mod_FB::PotrivesteZilePlatite(int16_t(c.zbu), int16_t(c.zba), int16_t(c.w), c.unitate,
                                                     c.asigurari, c.dinUnitate);
        const std::string what = std::to_string(c.zbu) + "/" + std::to_string(c.zba) + " W " + std::to_string(c.w) +
                                 (c.unitate ? " U" : "") + (c.asigurari ? " A" : "") +
                                 (c.dinUnitate ? " left zBU" : " left zBA");
        EXPECT_EQ(r.zbu, c.wantU) << what;
        EXPECT_EQ(r.zba, c.wantA) << what;
        ASSERT_EQ(r.casete.size(), c.boxes.size()) << what;
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(r.casete[i].text.toStdString(), c.boxes[i].first) << what;
            EXPECT_EQ(r.casete[i].flags, c.boxes[i].second) << what;
        }
    }
}

TEST(SickPaidDaysMatch, DayTextsAreWholeNumbers) {
    const std::pair<const char*, int> cases[] = {{"007", 7}, {"", 0}, {"abc", 0}, {" 12 ", 12}, {"3.6", 4}};
    for (const auto& [t, n] : cases) EXPECT_EQ(mod_FB::NumarZile(QString::fromLatin1(t)), n) << t;
}

}  // namespace

}  // namespace corvalt::time
