#include <gtest/gtest.h>

#include <QString>

#include "platform/value/FiscalCode.h"

namespace {

// The control digit by hand: the digits before the last under the key 753217532,
// aligned to its right, each product added, the sum times 10 divided by 11, the rest
// the control digit (10 counts as 0).
// - 18547290: 1854729 under 5321 7532 (the key's last seven): 1x3 + 8x2 + 5x1 + 4x7
//   + 7x5 + 2x3 + 9x2 = 3 + 16 + 5 + 28 + 35 + 6 + 18 = 111; 1110 = 11 x 100 + 10:
//   rest 10, control 0, the code's last digit: right. 18547291 ends in 1: wrong.
// - 19 (two digits, the fewest): 1 under the key's last 2: 2; 20 = 11 + 9: control 9.
// - 1234567897 (ten digits, the most): 1x7 + 2x5 + 3x3 + 4x2 + 5x1 + 6x7 + 7x5 + 8x3
//   + 9x2 = 7 + 10 + 9 + 8 + 5 + 42 + 35 + 24 + 18 = 158; 1580 = 11 x 143 + 7: control 7.
// - 1234567: 123456 under 217532: 1x2 + 2x1 + 3x7 + 4x5 + 5x3 + 6x2 = 2 + 2 + 21 + 20
//   + 15 + 12 = 72; 720 = 11 x 65 + 5: control 5, so 1234567 is wrong and 1234565 right.
TEST(FiscalCode, TheControlDigitTheLengthAndTheDigits) {
    using corvalt::FiscalCodeFault;
    struct Case {
        const char* typed;
        const char* compact;
        FiscalCodeFault fault;
    };
    const Case cases[] = {
        {"18547290", "18547290", FiscalCodeFault::None},
        {"18547291", "18547291", FiscalCodeFault::ControlDigit},
        {"RO18547290", "RO18547290", FiscalCodeFault::None},
        {"RO 18547290", "RO18547290", FiscalCodeFault::None},  // the blank after RO taken out
        {" ro  18547290 ", "RO18547290", FiscalCodeFault::None},
        {"RO18547291", "RO18547291", FiscalCodeFault::ControlDigit},
        {"19", "19", FiscalCodeFault::None},
        {"10", "10", FiscalCodeFault::ControlDigit},
        {"1234567897", "1234567897", FiscalCodeFault::None},
        {"1234567", "1234567", FiscalCodeFault::ControlDigit},
        {"RO1234565", "RO1234565", FiscalCodeFault::None},
        {"0", "0", FiscalCodeFault::Zeros},  // declared as CF 0, no code at all
        {"7", "7", FiscalCodeFault::Length},
        {"00", "00", FiscalCodeFault::Zeros},  // its control digit (0 x 2 = 0) is right
        {"0000000000", "0000000000", FiscalCodeFault::Zeros},
        {"RO00", "RO00", FiscalCodeFault::Zeros},
        {"12345678901", "12345678901", FiscalCodeFault::Length},      // 11 digits
        {"12345678901234", "12345678901234", FiscalCodeFault::Length},  // 14 digits
        // Blanks and dashes of a pasted code are taken out wherever they stand.
        {"1854 7290", "18547290", FiscalCodeFault::None},
        {"18 547 290", "18547290", FiscalCodeFault::None},
        {"1854-7290", "18547290", FiscalCodeFault::None},
        {"RO-18547290", "RO18547290", FiscalCodeFault::None},
        {"ro\t18547290", "RO18547290", FiscalCodeFault::None},
        {"1854 7291", "18547291", FiscalCodeFault::ControlDigit},
        {"1854/7290", "1854/7290", FiscalCodeFault::NotDigits},  // any other sign stays, to be named
        {"18547A90", "18547A90", FiscalCodeFault::NotDigits},
        {"RO", "RO", FiscalCodeFault::NotDigits},
        {"", "", FiscalCodeFault::NotDigits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(corvalt::FiscalCodeCompact(QString::fromLatin1(c.typed)), QString::fromLatin1(c.compact));
        EXPECT_EQ(corvalt::FiscalCodeFaultOf(QString::fromLatin1(c.typed)), c.fault);
        EXPECT_EQ(corvalt::FiscalCodeCheckFailed(QString::fromLatin1(c.typed)).isEmpty(),
                  c.fault == FiscalCodeFault::None);
    }
    EXPECT_EQ(corvalt::FiscalCodeCheckFailed(QStringLiteral("ro 18547291")),
              QStringLiteral("Codul fiscal \"RO18547291\" nu trece proba cifrei de control: verificati fiecare cifra."));
    EXPECT_EQ(corvalt::FiscalCodeCheckFailed(QStringLiteral("7")),
              QStringLiteral("Codul fiscal \"7\" are o cifra; un cod fiscal are intre 2 si 10 cifre."));
    EXPECT_EQ(corvalt::FiscalCodeCheckFailed(QStringLiteral("RO 00")),
              QStringLiteral("Codul fiscal \"RO00\" are numai zerouri: nicio unitate nu are acest cod."));
}

}  // namespace
