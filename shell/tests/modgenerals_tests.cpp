// The common routines: month names, rounding, number text, defaults, code-name
// lists, and the one-line month reads.
#include "shell/Decimal.h"
#include "shell/modGenerals.h"

#include <cmath>

#include "platform/value/Regional.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

using corvalt::Currency;
using corvalt::Value;
using namespace modGenerals;

namespace {

using GeneralsTest = HostTest;

// Names are padded with blanks to 10 characters and then cut to the length asked. Noiembrie has 9
// letters, so length 10 adds one blank and length 3 leaves Nov; length 20 still gives 10
// characters for Februarie. An invalid month or format gives blanks of the length asked.
TEST_F(GeneralsTest, MonthNames) {
    struct Case {
        int month, format, length;
        bool showMsg;
        const char* expected;
    };
    const Case cases[] = {
        {11, 0, 3, false, "Nov"},        {11, 0, 10, false, "Noiembrie "}, {1, 1, 10, false, "IANUARIE  "},
        {2, 0, 20, false, "Februarie "}, {9, 2, 4, false, "Sept"},         {11, 1, 3, false, "NOV"},
        {12, 0, 0, false, ""},           {0, 0, 10, false, "          "},  {13, 0, 3, false, "   "},
        {5, 3, 10, true, "          "},
    };
    for (const Case& c : cases) {
        // The host keeps log lines and boxes between calls. Without clearing, month 13 would pass
        // on the log line that month 0 left behind.
        host.clear();
        SCOPED_TRACE(c.month * 100 + c.format * 10 + c.length);
        EXPECT_EQ(GetMonthName(int16_t(c.month), c.showMsg, int16_t(c.format), int16_t(c.length)),
                  QString::fromLatin1(c.expected));
        // An invalid call is logged with or without showMsg; the box needs showMsg as well. Month
        // 13 without it gives a log line and no box, format 3 with it gives both. Length 0 is
        // valid.
        const bool invalid = c.month < 1 || c.month > 12 || c.format > 2;
        EXPECT_EQ(host.logged(HostServices::LogDebug, QStringLiteral("GetMonthName - parametru incorect")),
                  invalid);
        EXPECT_EQ(host.boxes.size(), size_t(invalid && c.showMsg ? 1 : 0));
    }
}

// The month is padded to two digits and the year to four, so 987 becomes 0987. A month of three
// digits or a year of five throws instead of being cut.
TEST_F(GeneralsTest, MonthYearText) {
    EXPECT_EQ(LunAn(3, 2024), QStringLiteral("03.2024"));
    EXPECT_EQ(LunAn(12, 987, QStringLiteral(".")), QStringLiteral("12.0987"));
    EXPECT_EQ(LunAn(5, 2024, QStringLiteral("/")), QStringLiteral("05/2024"));
    EXPECT_THROW(LunAn(123, 2024), corvalt::Error);
    EXPECT_THROW(LunAn(5, 12345), corvalt::Error);
    EXPECT_EQ(LunAn(5, 2024, QStringLiteral("."), 1), QString());
    EXPECT_TRUE(host.boxed(QStringLiteral("de tratat LunAn cu nume luna")));
}

TEST_F(GeneralsTest, DaysOfAMonth) {
    const int cases[][3] = {{2024, 2, 29},  {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
                            {2023, 12, 31}, {2024, 4, 30}, {2024, 1, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(GetZileLuna(int16_t(c[0]), int16_t(c[1])), c[2]) << c[0] << "-" << c[1];
}

TEST_F(GeneralsTest, RoundingToAStep) {
    struct Case {
        Value value;
        int mode;
        Value step;
        double expected;
    };
    // Mode 0 rounds the number of steps half up, towards the greater number: -2.5 gives -2. Mode 2
    // takes the floor, so -2.3 gives -3. Modes 1 and 3 go up to the next step here and leave an
    // exact multiple alone: 1234 by 10 gives 1240, 1230 stays. With step 1000, 1499.9999 is
    // 1.4999999 steps and goes down to 1000, 1500 is 1.5 steps and goes up to 2000.
    const Case cases[] = {
        {1234.5, 0, int16_t(1), 1235},
        {1234.5, 2, int16_t(1), 1234},
        {1234.01, 3, int16_t(1), 1235},
        {int16_t(1234), 3, int16_t(1), 1234},
        {-2.5, 0, int16_t(1), -2},
        {-2.3, 2, int16_t(1), -3},
        {2.675, 0, 0.01, 2.68},  // 267.49999999999997 counts as 267.5
        {int16_t(1235), 0, int16_t(10), 1240},
        {int16_t(1234), 1, int16_t(10), 1240},
        {int16_t(1230), 1, int16_t(10), 1230},
        {Value(Currency::parse(QStringLiteral("1499.9999"))), 0, int16_t(1000), 1000},
        {Value(Currency::parse(QStringLiteral("1500"))), 0, int16_t(1000), 2000},
        {0.0000015, 0, 0.000001, 0.000002},
        {Value(QStringLiteral("12.5")), 0, int16_t(1), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toInvariantString().toStdString() + " mode " + std::to_string(c.mode));
        host.clear();
        EXPECT_DOUBLE_EQ(Rot(c.value, int16_t(c.mode), c.step), c.expected);
        ASSERT_EQ(host.exec.size(), 1);
        EXPECT_TRUE(host.exec.front().startsWith(QStringLiteral("t_SumRot = ")));
    }
}

TEST_F(GeneralsTest, RoundingToAStepRejectsBadModesStepsAndNull) {
    // An unknown mode does not throw: Rot logs an error, shows one box and returns -1. A step of 0
    // and a null value below do throw, so callers have two ways of failure to handle.
    EXPECT_EQ(Rot(Value(12.3), 7, Value(int16_t(1))), -1);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Mod de rotunjire eronat (<>0,1,2,3)")));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_EQ(host.exec.size(), 1);  // the trace line comes before the mode is looked at

    // The error number is part of what is promised, 11 for a zero step and 94 for null, and
    // EXPECT_THROW would look at the type alone. FAIL() ends the test if Rot returns normally.
    try {
        Rot(Value(12.3), 0, Value(int16_t(0)));
        FAIL();
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 11);
    }
    try {
        Rot(Value::null(), 0, Value(int16_t(1)));
        FAIL();
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 94);
    }
}

TEST_F(GeneralsTest, RoundingToDecimals) {
    struct Case {
        Value value;
        int decimals;
        double expected;
    };
    // Half goes towards the greater number, so -2.5 gives -2 while -2.6 gives -3. The doubles
    // nearest to 1.005 and 2.675 lie just under the half, yet they must round up to 1.01 and 2.68
    // as their decimal texts would.
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {-2.6, 0, -3},
        {1.005, 2, 1.01},
        {2.675, 2, 2.68},
        {0.00005, 4, 0.0001},
        {123.456789, 6, 123.456789},
        {1.0000005, 6, 1.000001},
        {Value(Currency::parse(QStringLiteral("1.2345"))), 3, 1.235},
        {Value(int32_t(1234)), 2, 1234},
        {Value(float(2.5f)), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toInvariantString().toStdString());
        EXPECT_DOUBLE_EQ(RoundHalfUp(c.value, int16_t(c.decimals)), c.expected);
    }
    EXPECT_THROW(RoundHalfUp(Value::null(), 2), corvalt::Error);

    // With true, a fraction takes the next whole number up: 0.3 gives 1, and -0.5 gives 0, since
    // up means towards the greater number. With false, 0.3 drops to 0. Null throws and does not
    // count as 0.
    EXPECT_EQ(RoundInt(Value(0.3), true), 1);
    EXPECT_EQ(RoundInt(Value(0.3), false), 0);
    EXPECT_EQ(RoundInt(Value(int16_t(0)), true), 0);
    EXPECT_EQ(RoundInt(Value(1.5), true), 2);
    EXPECT_EQ(RoundInt(Value(-0.5), true), 0);
    EXPECT_THROW(RoundInt(Value::null(), true), corvalt::Error);
}

// The exact forms work on the digits as given: no binary step, no 15-digit limit.
TEST_F(GeneralsTest, ExactDecimalRounding) {
    auto dec = [](const char* text) {
        Dec d;
        EXPECT_TRUE(Dec::parse(QLatin1String(text), d)) << text;
        return d;
    };
    struct StepCase {
        const char* value;
        int mode;
        const char* step;
        const char* expected;
    };
    // The 18-digit cases would not survive a double. 123456789012345678.25 / 0.5 is
    // 246913578024691356.5 steps: mode 0 rounds to ...357, which times 0.5 gives ...678.5; mode 2
    // keeps ...356 and gives ...678.
    const StepCase steps[] = {
        {"1234.5", 0, "1", "1235"},
        {"1234.49", 0, "1", "1234"},
        {"-2.5", 0, "1", "-2"},
        {"-2.3", 2, "1", "-3"},
        {"2.675", 0, "0.01", "2.68"},
        {"0.3", 1, "0.1", "0.3"},  // exactly three steps: nothing left over
        {"1234.01", 3, "1", "1235"},
        {"1230", 1, "10", "1230"},
        {"1235", 0, "-10", "1230"},  // -123.5 steps round to -123, as Rot of doubles does
        {"123456789012345678.25", 0, "0.5", "123456789012345678.5"},
        {"123456789012345678.25", 2, "0.5", "123456789012345678"},
    };
    for (const StepCase& c : steps) {
        SCOPED_TRACE(std::string(c.value) + " mode " + std::to_string(c.mode) + " step " + c.step);
        host.clear();
        EXPECT_EQ(Rot(dec(c.value), int16_t(c.mode), dec(c.step)).text(), QLatin1String(c.expected));
        EXPECT_EQ(host.exec.size(), 1);
    }
    // The exact form keeps the rules of the other Rot: a zero step throws and an unknown mode
    // returns -1.
    EXPECT_THROW(Rot(dec("5"), 0, dec("0")), corvalt::Error);
    EXPECT_EQ(Rot(dec("5"), 9, dec("1")).text(), QStringLiteral("-1"));

    struct DecimalsCase {
        const char* value;
        int decimals;
        const char* expected;
    };
    // Negative decimals round to the left of the point: 1250 to -2 is 12.5 hundreds and gives
    // 1300, 1249.99 is 12.4999 hundreds and gives 1200.
    const DecimalsCase places[] = {
        {"2.5", 0, "3"},
        {"-2.5", 0, "-2"},
        {"-2.6", 0, "-3"},
        {"1.005", 2, "1.01"},
        {"1250", -2, "1300"},
        {"1249.99", -2, "1200"},
        {"123456789012345.675", 2, "123456789012345.68"},
        // Half up means towards the greater number, below zero too: -0.5 + 0.5 = 0,
        // written "0"; -100.5 + 0.5 = -100, so -1.005 -> -1 without the zeros.
        {"-0.005", 2, "0"},
        {"-1.005", 2, "-1"},
        {"-1.006", 2, "-1.01"},  // -100.6 + 0.5 = -100.1, floor -101
        // Fewer decimals than asked: the number as it is, without trailing zeros.
        {"7", 3, "7"},
        {"2.50", 4, "2.5"},
        {"0", 2, "0"},
        // 18 decimals asked of 18 (5 x 10^-18 stays), of 19 (5 x 10^-19 x 10^18 = 0.5
        // rounds up to one unit of the 18th decimal).
        {"0.000000000000000005", 18, "0.000000000000000005"},
        {"0.0000000000000000005", 18, "0.000000000000000001"},
        // Digits at the edge of 64 bits: 9223372036854775807 x 10^-4 to 3 decimals,
        // 922337203685477580.7 + 0.5 -> 922337203685477581; below zero
        // -922337203685477580.7 + 0.5 = -922337203685477580.2 -> -922337203685477581.
        {"922337203685477.5807", 3, "922337203685477.581"},
        {"-922337203685477.5807", 3, "-922337203685477.581"},
        // One digit past them: 92233720368547758075 x 10^-3 to 2 decimals,
        // 9223372036854775807.5 + 0.5 -> 9223372036854775808, so ...758.08.
        {"92233720368547758.075", 2, "92233720368547758.08"},
    };
    for (const DecimalsCase& c : places) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfUp(dec(c.value), int16_t(c.decimals)).text(), QLatin1String(c.expected));
    }
    EXPECT_EQ(RoundInt(dec("0.3"), true).text(), QStringLiteral("1"));
    EXPECT_EQ(RoundInt(dec("0.3"), false).text(), QStringLiteral("0"));
    EXPECT_EQ(RoundInt(dec("-0.5"), true).text(), QStringLiteral("0"));
}

TEST_F(GeneralsTest, NumbersAsSqlText) {
    struct Case {
        Value value;
        const char* expected;
    };
    // The zero before the point is dropped (.25, -.5), as are trailing zeros, and negative zero
    // loses its sign. Very large and very small doubles come out in exponent form, so code that
    // uses the text must accept 1E+16 or 1E-05.
    const Case cases[] = {
        {-0.5, "-.5"},
        {0.25, ".25"},
        {int16_t(7), "7"},
        {1234.5, "1234.5"},
        {Value(Currency::parse(QStringLiteral("-0.75"))), "-.75"},
        {Value(Currency::parse(QStringLiteral("1500"))), "1500"},
        {Value(QStringLiteral("12.50")), "12.5"},
        {1e16, "1E+16"},
        {0.00001, "1E-05"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimStr(c.value).toText(), QLatin1String(c.expected)) << c.expected;
    EXPECT_TRUE(TrimStr(Value::null()).isNull());
    EXPECT_THROW(TrimStr(Value(QStringLiteral("abc"))), corvalt::Error);
}

TEST_F(GeneralsTest, DefaultsForEmptyValues) {
    Value empty(QString{});
    // NzZero takes its argument by reference. For an empty text both the result and the variable
    // become 0; for null the result is 0 but the variable stays null, so code that reads the
    // variable afterwards cannot count on it being filled.
    EXPECT_EQ(NzZero(empty), Value(int16_t(0)));
    EXPECT_EQ(empty, Value(int16_t(0)));  // the caller's variable is replaced

    Value null = Value::null();
    EXPECT_EQ(NzZero(null), Value(int16_t(0)));
    EXPECT_TRUE(null.isNull());  // left as it was

    Value text(QStringLiteral("x"));
    EXPECT_EQ(NzZero(text), Value(QStringLiteral("x")));
    Value never;
    EXPECT_TRUE(NzZero(never).isEmpty());

    Value blank(QString{});
    EXPECT_EQ(NzBlank(blank), Value(QStringLiteral(" ")));
    EXPECT_EQ(blank, Value(QStringLiteral(" ")));
    Value nullBlank = Value::null();
    EXPECT_EQ(NzBlank(nullBlank), Value(QStringLiteral(" ")));
    EXPECT_TRUE(nullBlank.isNull());
}

// Val reads the invariant texts the program keeps ("." only); ValRegional reads what a
// box shows: an amount of a field in the regional form, or a number typed with a point.
TEST_F(GeneralsTest, LeadingNumbersOfInvariantAndShownTexts) {
    // The regional setting is shared, so the one found here is put back on the last line. The loop
    // uses EXPECT checks, which do not leave the test early, so a failed case still reaches that
    // line.
    const corvalt::Regional saved = corvalt::Regional::current();
    corvalt::Regional::setCurrent(corvalt::Regional::romanian());
    struct Case {
        const char* text;
        double invariant;
        double shown;
    };
    // Reading stops at the first character that cannot belong to the number. In 1,5.3 Val stops at
    // the comma and gives 1; ValRegional takes the comma as the separator, stops at the point and
    // gives 1.5. Leading blanks and tabs are skipped.
    const Case cases[] = {
        {"123,45", 123, 123.45},
        {"123.45", 123.45, 123.45},
        {"  -7,5 ore", -7, -7.5},
        {"+0,25", 0, 0.25},
        {",5", 0, 0.5},
        {"12,", 12, 12},
        {"1.234,56", 1.234, 1.234},  // no thousands in a box: the first point ends the whole part
        {"1,5.3", 1, 1.5},
        {"2537", 2537, 2537},
        {"12abc", 12, 12},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"", 0, 0},
        {"\t8", 8, 8},
        {"07:30", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.invariant);
        EXPECT_DOUBLE_EQ(ValRegional(QString::fromUtf8(c.text)), c.shown);
    }
    // What the program itself shows for an amount reads back as that amount.
    EXPECT_DOUBLE_EQ(ValRegional(Value(Currency::parse(QStringLiteral("2537.2575"))).toString()), 2537.2575);
    // Under a setting with the point as decimal separator a comma ends the number.
    corvalt::Regional::setCurrent(corvalt::Regional::english());
    EXPECT_DOUBLE_EQ(ValRegional(QStringLiteral("123,45")), 123);
    EXPECT_DOUBLE_EQ(ValRegional(QStringLiteral("123.45")), 123.45);
    corvalt::Regional::setCurrent(saved);
}

TEST_F(GeneralsTest, CodeNameLists) {
    struct Case {
        const char* list;
        std::vector<double> codes;
        std::vector<const char*> names;
    };
    // Items end at a semicolon and the first dash parts code from name; later dashes belong to the
    // name, so 00--nedefinit is code 0 with the name -nedefinit. Blanks around both parts are
    // trimmed, a closing semicolon adds no column, and an item without a dash gets an empty name.
    const Case cases[] = {
        {"0-de baza;1-secundar;2-sec. cumul", {0, 1, 2}, {"de baza", "secundar", "sec. cumul"}},
        {"0-TESA;1-M.DIR;", {0, 1}, {"TESA", "M.DIR"}},
        {"00--nedefinit;01-Alba", {0, 1}, {"-nedefinit", "Alba"}},
        {"  5 - X ;  7-Y  ", {5, 7}, {"X", "Y"}},
        {"3;4-B", {3, 4}, {"", "B"}},
        {"71-Md3L((CastigBrut-Premii)/ZileLucr)", {71}, {"Md3L((CastigBrut-Premii)/ZileLucr)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const ValueMatrix m = CodeListToMat(QString::fromUtf8(c.list));
        ASSERT_EQ(m.rows(), 2);
        ASSERT_EQ(m.cols(), int(c.codes.size()));
        for (int i = 0; i < m.cols(); ++i) {
            EXPECT_EQ(m(0, i).toDouble(), c.codes[size_t(i)]);
            EXPECT_EQ(m(1, i).toText(), QString::fromUtf8(c.names[size_t(i)]));
        }
    }
    // An empty list still gives one column, with both cells Empty, so a column count of 1 does not
    // prove that there is an item.
    const ValueMatrix none = CodeListToMat(QString());
    EXPECT_EQ(none.rows(), 2);
    EXPECT_EQ(none.cols(), 1);
    EXPECT_TRUE(none(0, 0).isEmpty());
    EXPECT_TRUE(none(1, 0).isEmpty());

    // The newest insured-type list holds two items with code 3 and two with code 5.
    const ValueMatrix d112 = CodeListToMat(modInit::TipAsigD112_AB(24287));
    EXPECT_EQ(d112.cols(), 42);
    int threes = 0, fives = 0;
    for (int i = 0; i < d112.cols(); ++i) {
        // Each comparison adds 1 when true. Repeated codes keep their own columns, so a code does
        // not identify one column of this matrix.
        threes += d112(0, i).toInt32() == 3;
        fives += d112(0, i).toInt32() == 5;
    }
    EXPECT_EQ(threes, 2);
    EXPECT_EQ(fives, 2);
}

TEST_F(GeneralsTest, TransposeMinimumAndComponentCount) {
    ValueMatrix a(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) a(i, j) = Value(int32_t(i * 10 + j));
    const ValueMatrix t = TransposeMat(a);
    ASSERT_EQ(t.rows(), 3);
    ASSERT_EQ(t.cols(), 2);
    EXPECT_EQ(t(2, 1), Value(int32_t(12)));

    // The smaller argument comes back, in either order. A null on either side gives the second
    // argument: 1 in one order, null in the other. A text that is no number throws against a
    // number.
    EXPECT_EQ(GetMin(Value(int16_t(1)), Value(2.5)), Value(int16_t(1)));
    EXPECT_EQ(GetMin(Value(2.5), Value(int16_t(1))), Value(int16_t(1)));
    EXPECT_EQ(GetMin(Value::null(), Value(int16_t(1))), Value(int16_t(1)));
    EXPECT_TRUE(GetMin(Value(int16_t(1)), Value::null()).isNull());
    EXPECT_EQ(GetMin(Value("b"), Value("a")), Value("a"));
    EXPECT_THROW(GetMin(Value("x"), Value(int16_t(1))), corvalt::Error);

    GCf_SBz = ValueMatrix(7, 30);
    // CountSalBz looks at row 0: the 1 and the 2 count, while the 0, the null and the cells left
    // Empty do not, which makes 2.
    GCf_SBz(0, 0) = Value(int16_t(1));
    GCf_SBz(0, 5) = Value(int32_t(2));
    GCf_SBz(0, 7) = Value(int16_t(0));
    GCf_SBz(0, 9) = Value::null();
    EXPECT_EQ(CountSalBz(), 2);
}

TEST_F(GeneralsTest, ErrorBoxShowsTheErrorBeingHandled) {
    try {
        throw corvalt::Error(4003, QStringLiteral("x"), QStringLiteral("Nu exista articol curent valid."));
    } catch (const corvalt::Error&) {
        // ErrBox gets just a place and a text; the number and description come from the exception
        // being handled, so the call has to stand inside the catch block.
        ErrBox(QStringLiteral("frmC_DecITM::Init()"), QString());
    }
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("frmC_DecITM::Init()\r\r[4003]Nu exista articol curent valid.\r\n"));
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
}

// ---- Reads of the month tables ----

using GeneralsDbTest = FixtureTest;

TEST_F(GeneralsDbTest, WorkingPeriodOfTheUnit) {
    // A period is one number, year x 12 + month: May 2024 is 24288 + 5 = 24293. A unit without a
    // row gives 0.
    EXPECT_EQ(GetAnXLnCFG(corvalt::fixture::kUnit), 2024 * 12 + 5);
    EXPECT_EQ(GetAnXLnCFG(77), 0);
    enterArchive();  // always the current unit table
    EXPECT_EQ(GetAnXLnCFG(corvalt::fixture::kUnit), 2024 * 12 + 5);
}

TEST_F(GeneralsDbTest, EmployeeRowsOfTheMonthFollowTheArchiveFlag) {
    EXPECT_FALSE(GetRcsMarcaCorvalt(2024, 5, corvalt::fixture::kMarcaPopescu)->Eof());
    EXPECT_FALSE(GetRcsMarcaExtensii(2024, 5, corvalt::fixture::kMarcaIonescu)->Eof());
    EXPECT_FALSE(GetRcsMarcaBazeCAS(2024, 5, corvalt::fixture::kMarcaVip)->Eof());
    // Eof straight after opening means that no row was found. April's rows stay out of reach until
    // the archive is entered, though the call and its arguments are the same.
    EXPECT_TRUE(GetRcsMarcaConcStat(2024, 5, corvalt::fixture::kMarcaLeft)->Eof());
    EXPECT_TRUE(GetRcsMarcaCorvalt(2024, 4, corvalt::fixture::kMarcaPopescu)->Eof());
    enterArchive();
    EXPECT_FALSE(GetRcsMarcaCorvalt(2024, 4, corvalt::fixture::kMarcaPopescu)->Eof());
}

}  // namespace

}  // namespace corvalt::shell
