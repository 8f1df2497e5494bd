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
        // Grouped with the non-breaking space (U+00A0) a bank's page copies, as the
        // fiscal code's box takes it.
        {"grouped with non-breaking spaces", QStringLiteral("RO10\u00A0INGB\u00A00000\u00A09999\u00A01111\u00A01111"), true},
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
        // Any white space is a blank, as in the fiscal code: a tab or a non-breaking
        // space (0xA0) that an account copied from a sheet or a bank's page brings.
        {"RO49\tAAAA", "RO49AAAA"},
        {"RO49\xA0INGB\xA0""0000\xA0""9999\xA0""1111\xA0""1111", "RO49INGB0000999911111111"},
        {"\xA0RO49 INGB0000999911111111\xA0", "RO49INGB0000999911111111"},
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

// Every country of the IBAN registry has its IBAN, not only Europe's: a family of
// countries by the shape of their own part, each with an account of the registry's
// examples (its check digits worked as above), one a character short, and one with a
// character of the wrong kind whose check digits were made right for it (98 less the
// rest of the account with "00" for check digits), so that only the shape is wrong.
// - AE070331234567890123456 (digits only): 0331234567890123456 A10 E14 07:
//   033123456 % 97 = 90; 907890123 % 97 = 96; 964561014 % 97 = 95; 9507 % 97 = 1.
//   AE5103312345678901234A5, an A among them: 033123456 % 97 = 90; 907890123 % 97 = 96;
//   964105101 % 97 = 82; 82451 % 97 = 1.
// - VG96VPVG0000012345678901 (the bank's letters, then digits): 312531160 % 97 = 70;
//   700000123 % 97 = 11; 114567890 % 97 = 26; 261311696 % 97 = 1.
//   VG731PVG0000012345678901, a 1 for the bank's V: 125311600 % 97 = 16;
//   160001234 % 97 = 25; 255678901 % 97 = 93; 93311673 % 97 = 1.
// - GE29NB0000000101904917 (two letters, then digits): 231100000 % 97 = 22;
//   220010190 % 97 = 28; 284917161 % 97 = 31; 31429 % 97 = 1.
// - KW81CBKU0000000000001234560101 (letters, then letters or digits): 121120300 % 97 = 86;
//   860000000 % 97 = 37; 370000123 % 97 = 25; 254560101 % 97 = 91; 91203281 % 97 = 1.
// - BY13NBRB3600900000002Z00AB00 (letters or digits first): 231127113 % 97 = 72;
//   726009000 % 97 = 84; 840000235 % 97 = 23; 230010110 % 97 = 24; 240113413 % 97 = 1.
//   BY03NBRBA600900000002Z00AB00, an A among the four digits: 231127111 % 97 = 70;
//   700600900 % 97 = 67; 670000023 % 97 = 71; 715001011 % 97 = 43; 430011340 % 97 = 58;
//   583 % 97 = 1.
// - KZ86125KZT5004100100 (digits, then letters or digits): 125203529 % 97 = 3;
//   35004100 % 97 = 1; 11002035 % 97 = 4; 486 % 97 = 1.
//   KZ90A25KZT5004100100, an A in the bank's digits: 102520352 % 97 = 82;
//   829500410 % 97 = 60; 600100203 % 97 = 3; 3590 % 97 = 1.
// - RU0304452522540817810538091310419 (33, the longest): 044525225 % 97 = 91;
//   914081781 % 97 = 50; 500538091 % 97 = 49; 493104192 % 97 = 36; 3673003 % 97 = 1.
// - MU17BOMM0101101030300200000MUR (the currency's letters at the end): 112422220 % 97 = 93;
//   931011010 % 97 = 63; 633030020 % 97 = 66; 660000223 % 97 = 1; 10272230 % 97 = 27;
//   2717 % 97 = 1. MU35BOMM0101101030300200000M1R, a 1 in "MUR": ... 660000221 % 97 = 96;
//   962722303 % 97 = 19; 195 % 97 = 1.
// - SC18SSCB11010000000000001497USD: 282812111 % 97 = 75; 751010000 % 97 = 13;
//   130000000 % 97 = 18; 180149730 % 97 = 69; 692813281 % 97 = 93; 93218 % 97 = 1.
// - BR1800360305000010009795493C1 (a letter, then a letter or digit, at the end):
//   003603050 % 97 = 82; 820001000 % 97 = 54; 549795493 % 97 = 75; 751211127 % 97 = 59;
//   5918 % 97 = 1. BR450036030500001000979549311, a 1 for the C: ... 751111274 % 97 = 19;
//   195 % 97 = 1.
TEST(Iban, EveryCountryOfTheRegistryByItsFamily) {
    using corvalt::IbanFault;
    struct Case {
        const char* what;
        const char* account;
        IbanFault fault;
        const char* told;
    };
    const Case cases[] = {
        {"digits only", "AE070331234567890123456", IbanFault::None, ""},
        {"digits only, one short", "AE07033123456789012345", IbanFault::Length,
         "are 22 de caractere, un IBAN din AE are 23"},
        {"digits only, a letter among them", "AE5103312345678901234A5", IbanFault::Shape,
         "nu are forma unui IBAN din AE: dupa tara si cifrele de control urmeaza 19 cifre"},
        {"the bank's letters, then digits", "VG96VPVG0000012345678901", IbanFault::None, ""},
        {"the bank's letters, then digits, a digit in the bank's code", "VG731PVG0000012345678901",
         IbanFault::Shape, "nu are forma unui IBAN din VG: dupa tara si cifrele de control urmeaza 4 litere, 16 cifre"},
        {"two letters, then digits", "GE29NB0000000101904917", IbanFault::None, ""},
        {"two letters, then digits, one more", "GE29NB00000001019049170", IbanFault::Length,
         "are 23 de caractere, un IBAN din GE are 22"},
        {"letters, then letters or digits", "KW81CBKU0000000000001234560101", IbanFault::None, ""},
        {"letters, then letters or digits, one short", "KW81CBKU000000000000123456010", IbanFault::Length,
         "are 29 de caractere, un IBAN din KW are 30"},
        {"letters or digits first", "BY13NBRB3600900000002Z00AB00", IbanFault::None, ""},
        {"letters or digits first, a letter among the four digits", "BY03NBRBA600900000002Z00AB00",
         IbanFault::Shape,
         "nu are forma unui IBAN din BY: dupa tara si cifrele de control urmeaza 4 litere sau cifre, 4 cifre, "
         "16 litere sau cifre"},
        {"letters or digits first, the check digits wrong", "BY14NBRB3600900000002Z00AB00",
         IbanFault::CheckDigits, "nu trece proba cifrelor de control"},
        {"digits, then letters or digits", "KZ86125KZT5004100100", IbanFault::None, ""},
        {"digits, then letters or digits, a letter in the bank's digits", "KZ90A25KZT5004100100",
         IbanFault::Shape,
         "nu are forma unui IBAN din KZ: dupa tara si cifrele de control urmeaza 3 cifre, 13 litere sau cifre"},
        {"the longest, 33", "RU0304452522540817810538091310419", IbanFault::None, ""},
        {"the longest, one short", "RU030445252254081781053809131041", IbanFault::Length,
         "are 32 de caractere, un IBAN din RU are 33"},
        {"the currency at the end", "MU17BOMM0101101030300200000MUR", IbanFault::None, ""},
        {"the currency at the end, a digit in it", "MU35BOMM0101101030300200000M1R", IbanFault::Shape,
         "nu are forma unui IBAN din MU: dupa tara si cifrele de control urmeaza 4 litere, 19 cifre, 3 litere"},
        {"the currency at the end, 31", "SC18SSCB11010000000000001497USD", IbanFault::None, ""},
        {"a letter and a letter or digit at the end", "BR1800360305000010009795493C1", IbanFault::None, ""},
        {"a letter and a letter or digit at the end, a digit for the letter", "BR450036030500001000979549311",
         IbanFault::Shape,
         "nu are forma unui IBAN din BR: dupa tara si cifrele de control urmeaza 23 de cifre, 1 litera, 1 litera "
         "sau cifra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(corvalt::IbanFaultOf(QString::fromLatin1(c.account)), c.fault);
        EXPECT_EQ(corvalt::IbanFaultText(QString::fromLatin1(c.account)), QString::fromLatin1(c.told));
    }
}

// Each of the registry's countries the program once took for no country has its own
// length, as the registry gives it: an account of the country's letters one character
// shorter is told the country's length, never "... care nu este tara unui IBAN".
TEST(Iban, TheRegistrysCountriesOutsideEuropeHaveTheirLengths) {
    const struct {
        const char* country;
        int length;
    } countries[] = {
        {"AE", 23}, {"AZ", 28}, {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CR", 22}, {"DJ", 27},
        {"DO", 28}, {"EG", 29}, {"FK", 18}, {"GE", 22}, {"GT", 28}, {"HN", 28}, {"IL", 23}, {"IQ", 23},
        {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LY", 25}, {"MN", 20}, {"MR", 27},
        {"MU", 30}, {"NI", 28}, {"OM", 23}, {"PK", 24}, {"PS", 29}, {"QA", 29}, {"RU", 33}, {"SA", 24},
        {"SC", 31}, {"SD", 18}, {"SO", 23}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24}, {"VG", 24},
        {"YE", 30},
    };
    for (const auto& c : countries) {
        SCOPED_TRACE(c.country);
        const QString shorter = QLatin1String(c.country) + QString(c.length - 3, QLatin1Char('0'));
        EXPECT_EQ(corvalt::IbanFaultOf(shorter), corvalt::IbanFault::Length);
        // "17 caractere", but "20 de caractere": a count of twenty and more takes "de".
        EXPECT_EQ(corvalt::IbanFaultText(shorter), QStringLiteral("are %1 %2caractere, un IBAN din %3 are %4")
                                                        .arg(c.length - 1)
                                                        .arg(c.length - 1 < 20 ? "" : "de ")
                                                        .arg(QLatin1String(c.country))
                                                        .arg(c.length));
    }
}

}  // namespace
