// The bank codes' display names.
#include <gtest/gtest.h>

#include "lists/modExBanci.h"

namespace {

// From the table of bank codes: the routine's own names (16 "Millennium" and 10
// "Unicredit" differ from the person record's labels), 88 and every code the table
// does not list unnamed.
TEST(BankNamesTest, EachCodeGivesItsName) {
    const struct {
        int16_t code;
        const char* name;
    } cases[] = {{0, "Fara"},           {1, "Banc Post"},          {3, "Raiffeissen Bank"},
                 {10, "Unicredit"},     {11, "Banca Transilvania"}, {16, "Millennium"},
                 {21, "Patria bank"},   {23, "First Bank"},         {24, "COD BANCA NEGASIT"},
                 {88, "COD BANCA NEGASIT"}, {255, "ALTE BANCI"},    {-1, "Necunoscut"},
                 {-2, "COD BANCA NEGASIT"}, {256, "COD BANCA NEGASIT"}};
    for (const auto& c : cases) EXPECT_EQ(modExBanci::GetNumeBanca(c.code), QLatin1String(c.name)) << c.code;
}

}  // namespace
