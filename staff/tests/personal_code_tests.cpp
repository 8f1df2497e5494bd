// The personal numeric code check and the birth date it carries, with the boxes each
// code shows with messages on and off.
#include <gtest/gtest.h>

#include <QStringList>

#include "shell/tests/ShellTestSupport.h"
#include "staff/PersonalCode.h"

namespace corvalt::staff {

namespace {

// These four are the first lines of the boxes only. firstLines() cuts each box at its first
// "\r\r", and BoxesHaveTheirSecondLines adds the second lines back where the full text matters.
const QString kBlank = QStringLiteral("Cod personal invalid (gol) !");
const QString kShort = QStringLiteral("Cod personal invalid (incomplet) !");
const QString kRange = QStringLiteral("Codul personal nu se incadreaza in limitele admise !");
const QString kControl = QStringLiteral("Cod personal incorect din punct de vedere matematic !");

// One code and what the check makes of it. The verdict is the same with messages on and off; only
// the boxes may differ, so there are two lists and one valid flag. An empty list means that no box
// may appear.
struct CodeCase {
    const char* what;
    const char* code;
    bool valid;
    QStringList shownOn;   // first lines of the boxes with messages on
    QStringList shownOff;  // and off
};

class PersonalCodeTest : public HostTest {
protected:
    // Gives the headings of the boxes gathered since the last clear, in the order shown, and
    // checks title and flags of each on the way. The checks are EXPECT and not ASSERT because a
    // fatal assertion can't stand in a function that returns a value.
    QStringList firstLines() const {
        QStringList out;
        for (const auto& b : host.boxes) {
            EXPECT_EQ(b.title, QStringLiteral("Corvalt"));
            EXPECT_EQ(b.flags, 48);
            out << b.text.section(QStringLiteral("\r\r"), 0, 0);
        }
        return out;
    }
};

TEST_F(PersonalCodeTest, ValidCnpTellsWhyItRefuses) {
    // The control digit is the weighted sum of the first twelve digits modulo 11, with 10 written
    // as 1. For 196010112345: 2+63+54+0+4+0+3+5+16+6+28+45 = 226 = 11 x 20 + 6, so 6 is right. For
    // 196010100003 the sum is 153 = 11 x 13 + 10, so the last digit must be 1 and 0 is refused.
    // Thirteen zeros satisfy the sum (0 gives 0), which is why they show the range box alone. A
    // leading 9 passes whatever its length.
    const CodeCase cases[] = {
        {"empty text", "", false, {}, {}},
        {"blanks", "             ", false, {kBlank}, {kBlank}},
        {"nine alone", "9", true, {}, {}},
        {"nine with anything", "9xx  ", true, {}, {}},
        {"right control digit", "1960101123456", true, {}, {}},
        {"wrong control digit", "1960101123450", false, {kControl}, {}},
        {"remainder 10 with 1", "1960101000031", true, {}, {}},
        {"remainder 10 with 0", "1960101000030", false, {kControl}, {}},
        {"twelve digits", "196010112345", false, {kShort}, {}},
        // A code the check accepts past 6999999999999 (a resident foreigner's 7 and 8)
        // or under 1000000000000 (a 0 first) is no fault of range: refused, it is the
        // control digit's fault alone.
        // 796010112345 under 279146358279: 14+63+54+0+4+0+3+5+16+6+28+45 = 238 = 11 x 21 + 7.
        {"seven, right digit", "7960101123457", true, {}, {}},
        {"seven, wrong digit", "7960101123450", false, {kControl}, {}},
        // 896010112345: 16+63+54+0+4+0+3+5+16+6+28+45 = 240 = 11 x 21 + 9.
        {"eight, right digit", "8960101123459", true, {}, {}},
        {"eight, wrong digit", "8960101123450", false, {kControl}, {}},
        // 080010112345: 0+56+0+0+4+0+3+5+16+6+28+45 = 163 = 11 x 14 + 9.
        {"zero first, right digit", "0800101123459", true, {}, {}},
        {"zero first, wrong digit", "0800101123450", false, {kControl}, {}},
        {"thirteen zeros", "0000000000000", false, {kRange}, {}},
        {"longer text, right 13th", "1960101123456xyz", true, {}, {}},
        {"letter first", "A960101123456", false, {kRange, kControl}, {}},
    };
    for (const CodeCase& c : cases) {
        for (const bool on : {true, false}) {
            // Boxes pile up in host, so each run starts from none; otherwise the run with messages
            // off would also count those of the run before it.
            host.clear();
            EXPECT_EQ(myModSF::ValidCNP(QLatin1String(c.code), on ? 1 : 0), c.valid) << c.what;
            EXPECT_EQ(firstLines(), on ? c.shownOn : c.shownOff) << c.what << (on ? " (on)" : " (off)");
        }
    }
}

// The first digit picks the century: 1, 2 and 7 give 19xx, 3 gives 18xx, 5 and 6 give 20xx. The
// control digit plays no part here: 3010203000000 ends in 0 where its sum, 32 = 11 x 2 + 10, calls
// for 1, and it still yields 3 February 1801.
TEST_F(PersonalCodeTest, BirthDateFromTheCode) {
    struct DateCase {
        const char* code;
        QDate date;  // invalid: no date
    };
    // The codes without a date fail in different ways: 29 February in 2001, which is no leap year,
    // month 13, a text too short to hold a date, and a letter among the date digits.
    const DateCase cases[] = {
        {"1960101123456", QDate(1996, 1, 1)},   {"2960515123459", QDate(1996, 5, 15)},
        {"3010203000000", QDate(1801, 2, 3)},   {"5040229123456", QDate(2004, 2, 29)},
        {"6991231000000", QDate(2099, 12, 31)}, {"7850612000000", QDate(1985, 6, 12)},
        {"5010229123451", QDate()},             {"1961301000000", QDate()},
        {"19601", QDate()},                     {"19a0101000000", QDate()},
    };
    for (const DateCase& c : cases) {
        for (const bool on : {true, false}) {
            host.clear();
            const auto d = myModSF::GetDNfromCNP(QLatin1String(c.code), on ? 1 : 0);
            // An absent result and an invalid date both become QDate() here, so the test doesn't
            // tell them apart.
            EXPECT_EQ(d.value_or(QDate()), c.date) << c.code;
            const bool boxed = on && !c.date.isValid();
            // Fatal, since boxes[0] is read just below and must exist.
            ASSERT_EQ(host.boxes.size(), boxed ? 1u : 0u) << c.code;
            if (boxed) {
                EXPECT_EQ(host.boxes[0].text, QStringLiteral("Data nasterii extrasa din CNP invalida !\r\r"
                                                             "CNP incorect, sirul reprezentand data nasterii "
                                                             "este invalid ..."));
            }
        }
    }
    EXPECT_EQ(myModSF::SexFromCNP(QStringLiteral("1960101123456")), 0);
    EXPECT_EQ(myModSF::SexFromCNP(QStringLiteral("2960101123456")), 1);
    EXPECT_EQ(myModSF::SexFromCNP(QStringLiteral("6960101123456")), 1);
}

// Checks the whole text, which firstLines() leaves out, and the order when two faults meet: range
// first, then control digit.
TEST_F(PersonalCodeTest, BoxesHaveTheirSecondLines) {
    // A letter first: its number is none, and its 13th digit is not the control digit.
    myModSF::ValidCNP(QStringLiteral("A960101123456"), 1);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, kRange + QStringLiteral("\r\r1000000000000 - 6999999999999 ..."));
    EXPECT_EQ(host.boxes[1].text, kControl + QStringLiteral("\r\rCifra de control este incorecta ..."));
    // A resident's 7 of a wrong control digit: the control digit's box alone.
    host.clear();
    myModSF::ValidCNP(QStringLiteral("7960101123450"), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kControl + QStringLiteral("\r\rCifra de control este incorecta ..."));
    host.clear();
    // Messages are off here, yet the box for a blank code still comes.
    myModSF::ValidCNP(QStringLiteral("  "), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kBlank + QStringLiteral("\r\rEste identificatorul de baza pentru declaratii ..."));
}

}  // namespace

}  // namespace corvalt::staff
