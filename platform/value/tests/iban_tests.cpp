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
        {"too short for a Romanian IBAN", QStringLiteral("RO10INGB000099"), false},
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

// Each country's IBAN has its length and its shape, besides its check digits. The
// Romanian one: 24 characters, the bank's four letters, then 16 letters or digits.
// Cases with right check digits, worked as above:
// - "RO391NGB0000999911111111" (a digit 1 for the bank's I): 1 N23 G16 B11, then
//   0000999911111111, then R27 O24 00 gives 12316110000999911111111272400;
//   123161100 % 97 = 6; 060099991 % 97 = 52; 521111111 % 97 = 48; 48272400 % 97 = 59,
//   so the check digits are 98 - 59 = 39 (48272439 % 97 = 1).
// - "DE89370400440532013000": 370400440532013000, then D13 E14 89, gives
//   370400440532013000131489; 370400440 % 97 = 23; 235320130 % 97 = 70;
//   700013148 % 97 = 38; 389 % 97 = 1.
// The faults are found in the order: the form of an IBAN, the country, its length,
// its shape, the check digits; so a wrong length is told whatever the check digits.
TEST(Iban, EachCountryHasItsLengthAndItsShape) {
    using corvalt::IbanFault;
    struct Case {
        const char* what;
        const char* account;
        IbanFault fault;
        const char* told;  // what the clerk is told, after the account's number
    };
    const Case cases[] = {
        {"a right Romanian IBAN", "RO10INGB0000999911111111", IbanFault::None, ""},
        {"the issue's account, 23 characters", "RO30INGB744707085270273", IbanFault::Length,
         "are 23 de caractere, un IBAN din RO are 24"},
        {"one character more, 25", "RO10INGB00009999111111110", IbanFault::Length,
         "are 25 de caractere, un IBAN din RO are 24"},
        {"a digit in the bank's code, the check digits right", "RO391NGB0000999911111111", IbanFault::Shape,
         "nu are forma unui IBAN din RO: dupa tara si cifrele de control urmeaza 4 litere, 16 litere sau cifre"},
        {"the check digits wrong", "RO49INGB0000999911111111", IbanFault::CheckDigits,
         "nu trece proba cifrelor de control"},
        {"a German IBAN, 22 digits", "DE89370400440532013000", IbanFault::None, ""},
        {"a German IBAN with a letter among its digits", "DE89370400440532O13000", IbanFault::Shape,
         "nu are forma unui IBAN din DE: dupa tara si cifrele de control urmeaza 18 cifre"},
        {"a German one of the Romanian length", "DE8937040044053201300000", IbanFault::Length,
         "are 24 de caractere, un IBAN din DE are 22"},
        {"a British IBAN, its bank's four letters", "GB82WEST12345698765432", IbanFault::None, ""},
        {"no country of an IBAN", "ZZ10INGB0000999911111111", IbanFault::Country,
         "incepe cu \"ZZ\", care nu este tara unui IBAN"},
        {"a text instead of an account", "FARA CONT", IbanFault::NotAnIban,
         "nu are forma unui IBAN (doua litere ale tarii, doua cifre de control, apoi litere si cifre)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(corvalt::IbanFaultOf(QString::fromLatin1(c.account)), c.fault);
        EXPECT_EQ(corvalt::IbanIsValid(QString::fromLatin1(c.account)), c.fault == IbanFault::None);
        EXPECT_EQ(corvalt::IbanFaultText(QString::fromLatin1(c.account)), QString::fromLatin1(c.told));
    }
}

// The window's question names its box and the fault of the account typed there.
TEST(Iban, TheQuestionNamesTheBoxAndTheFault) {
    EXPECT_EQ(corvalt::IbanCheckFailed(QStringLiteral("Cont"), QStringLiteral("RO30INGB744707085270273")),
              QStringLiteral("IBAN-ul din \"Cont\" are 23 de caractere, un IBAN din RO are 24: verificati fiecare "
                             "caracter al contului."));
    EXPECT_EQ(corvalt::IbanCheckFailed(QStringLiteral("Cont"), QStringLiteral("RO49INGB0000999911111111")),
              QStringLiteral("IBAN-ul din \"Cont\" nu trece proba cifrelor de control: verificati fiecare caracter "
                             "al contului."));
}

}  // namespace
