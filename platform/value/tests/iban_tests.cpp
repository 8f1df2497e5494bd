#include <gtest/gtest.h>

#include <QString>

#include "platform/value/Iban.h"

namespace {

// The check by hand: characters 5 onwards, then the first four, each letter as its
// number (A 10 ... Z 35; here B 11, G 16, I 18, N 23, O 24, R 27, E 14, S 28, T 29,
// W 32), the long number reduced by 97 piece by piece: nine digits first, then the
// remainder (two digits) followed by the next seven.
TEST(Iban, ChecksTheDigitsOfTheAccount) {
    struct Case {
        const char* what;
        QString account;
        bool valid;
    };
    const Case cases[] = {
        // "INGB0000999911111111" "RO10" -> 182316110000999911111111272410:
        // 182316110 % 97 = 51; 510009999 % 97 = 4; 041111111 % 97 = 86;
        // 861272410 % 97 = 1.
        {"the account of the issue, its right check digits", QStringLiteral("RO10INGB0000999911111111"), true},
        // The same with 49: ... 861272449 % 97 = 40, not 1.
        {"the account of the issue as it reached the bank file", QStringLiteral("RO49INGB0000999911111111"), false},
        // 1010101011131007593840000272449: 101010101 % 97 = 24; 241131007 % 97 = 65;
        // 655938400 % 97 = 53; 530027244 % 97 = 38; 389 % 97 = 1.
        {"letters inside the account", QStringLiteral("RO49AAAA1B31007593840000"), true},
        // 3214282912345698765432161182: 321428291 % 97 = 70; 702345698 % 97 = 29;
        // 297654321 % 97 = 24; 2461182 % 97 = 1.
        {"another country's IBAN, 22 characters", QStringLiteral("GB82WEST12345698765432"), true},
        {"grouped with blanks and dots, small letters", QStringLiteral(" ro10 ingb.0000 9999 1111 1111 "), true},
        // Two neighbouring digits swapped (...9991 9111...): 510009991 % 97 = 93;
        // 939111111 % 97 = 82; 821272410 % 97 = 85.
        {"two digits swapped", QStringLiteral("RO10INGB0000999191111111"), false},
        {"a letter O for the digit 0 in the check digits", QStringLiteral("RO1OINGB0000999911111111"), false},
        {"a dash inside", QStringLiteral("RO10INGB-0000999911111111"), false},
        {"digits where the country goes", QStringLiteral("0010INGB0000999911111111"), false},
        {"too short for any IBAN", QStringLiteral("RO10INGB000099"), false},
        {"longer than 34 characters", QStringLiteral("RO10INGB0000999911111111000000000000"), false},
        {"empty", QString(), false},
        {"a text instead of an account", QStringLiteral("FARA CONT"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(corvalt::IbanIsValid(c.account), c.valid) << c.what;
}

// The account as it is stored and paid: what a clerk types to group it (blanks,
// dots) left out, the letters in capitals; any other character stays, for the check
// to refuse.
TEST(Iban, TheCompactFormLeavesOutOnlyBlanksAndDots) {
    struct Case {
        const char* typed;
        const char* compact;
    };
    const Case cases[] = {
        {"RO49 INGB 0000 9999 1111 1111", "RO49INGB0000999911111111"},  // the issue's, 29 typed: 24
        {" ro49 aaaa.1b31 ", "RO49AAAA1B31"},
        {"RO10.INGB.0000.9999.1111.1111", "RO10INGB0000999911111111"},
        {"RO10  INGB0000 99991111 1111", "RO10INGB0000999911111111"},   // blanks doubled, groups uneven
        {"RO10INGB0000999911111111", "RO10INGB0000999911111111"},      // already compact: unchanged
        {"RO49-AAAA", "RO49-AAAA"},                                    // a dash is no grouping
        {"RO49\tAAAA", "RO49\tAAAA"},                                  // nor a tab
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvalt::IbanCompact(QString::fromLatin1(c.typed)), QString::fromLatin1(c.compact)) << c.typed;
}

}  // namespace
