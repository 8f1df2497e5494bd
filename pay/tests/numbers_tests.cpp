// Products, tranche lookup, the daily hours, and the number model the element
// functions share: exact decimals, 15-digit entry of doubles, 16-bit conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "data/IRecordsetListener.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/tests/PayTestSupport.h"
#include "shell/modGenerals.h"
#include "platform/value/testing/RaisedNumber.h"

namespace corvalt::pay {

namespace {

using corvalt::Value;
using modGenerals::Dec;
using myModSF::LastFailure;
namespace fixture = corvalt::fixture;

Dec dec(const char* text) {
    Dec d;
    EXPECT_TRUE(Dec::parse(QLatin1String(text), d)) << text;
    return d;
}

class NumbersTest : public PayTest {};

TEST_F(NumbersTest, ProductRoundsHalfUpInNewLeiAndHalfToEvenOtherwise) {
    struct Case {
        Value f1, f2, round;
        const char* inRon;   // GCf_InRon <> 0
        const char* oldLei;  // GCf_InRon = 0
    };
    const Case cases[] = {
        {Value(2.5), Value(int16_t(1)), Value(int16_t(0)), "3", "2"},
        {Value(3.5), Value(int16_t(1)), Value(int16_t(0)), "4", "4"},
        {Value(0.125), Value(int16_t(1)), Value(int16_t(2)), "0.13", "0.12"},
        {Value(-2.5), Value(int16_t(1)), Value(int16_t(0)), "-2", "-2"},
        {Value(168), Value(17.857142857142858), Value(int16_t(2)), "3000", "3000"},
        {Value(corvalt::Currency::parse(QStringLiteral("1.2345"))), Value(int16_t(3)), Value(2.9), "3.7",
         "3.7"},
        {Value(QStringLiteral("12.5")), Value(int16_t(1)), Value(int16_t(0)), "13", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f1.toText().toStdString());
        GCf_InRon = 1;
        EXPECT_EQ(myModSF::kProdus(MonthParams::Current(), c.f1, c.f2, c.round), dec(c.inRon));
        GCf_InRon = 0;
        EXPECT_EQ(myModSF::kProdus(MonthParams::Current(), c.f1, c.f2, c.round), dec(c.oldLei));
    }
    EXPECT_FALSE(LastFailure());
    GCf_InRon = 0;
    EXPECT_EQ(myModSF::kProdus0(MonthParams::Current(), 3, 2.5), dec("8"));  // 7.5 to even
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(NumbersTest, AProductThatFailsIsLoggedBoxedAndZero) {
    EXPECT_EQ(myModSF::kProdus(MonthParams::Current(), Value::null(), Value(int16_t(2)), Value(int16_t(0))),
              Dec());
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("[Eroare kProdus  - 94]Invalid use of Null"));
    EXPECT_EQ(host.logs[0].context, QStringLiteral(" - aFactor1= aFactor2=2 aRound=0"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Eroare la calculul produsului sau eroare netratata ...\r\r"
                                                 "kProdus 94 - Invalid use of Null"));
    EXPECT_EQ(host.boxes[0].flags, 16);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kProdus"));
    EXPECT_EQ(LastFailure()->number, 94);
}

TEST_F(NumbersTest, TrancheLookupTakesTheFirstBandHoldingTheValue) {
    const Value table = tranches({{0, 3, 0}, {3, 5, 5}, {5, 10, 10}, {10, 99, 15}});
    struct Case {
        Value x;
        double expected;
    };
    const Case cases[] = {
        {Value(int16_t(2)), 0},   {Value(int16_t(3)), 0},  // a shared bound gives the first band
        {Value(4.5), 5},          {Value(int16_t(5)), 5},   {Value(int16_t(7)), 10},
        {Value(int16_t(99)), 15}, {Value(int16_t(100)), 0},  // above every band
        {Value(-1.0), 0},                                    // below every band
        {Value::null(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.toText().toStdString());
        EXPECT_EQ(myModSF::kTransa(table, c.x).toDouble(), c.expected);
    }
    EXPECT_EQ(myModSF::kTransa(MatrixValue(ValueMatrix(3, 0)), Value(int16_t(1))).toDouble(), 0);
}

TEST_F(NumbersTest, TrancheLookupOnSomethingThatIsNoTableReachesTheCaller) {
    try {
        myModSF::kTransa(Value(int16_t(0)), Value(int16_t(1)));
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_THROW(myModSF::kTransa(MatrixValue(ValueMatrix(2, 4)), Value(int16_t(1))), corvalt::Error);
}

TEST_F(NumbersTest, DailyHoursComeFromTheMonthRowAndAMissingRowIsRaisedAgain) {
    update("pCorvalt", QStringLiteral("Ore_Zi=6"), fixture::kMarcaIonescu);
    EXPECT_EQ(myModSF::GetOreZi(MonthParams::Current(), fixture::kMarcaIonescu), 6);
    try {
        myModSF::GetOreZi(MonthParams::Current(), fixture::kMarcaLeft);
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.source(), QStringLiteral("myModSF::GetOreZi()"));
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0].message,
                  QStringLiteral("Eroare la obtinerea Ore program zilnic - myModSF::GetOreZi()..."));
        EXPECT_EQ(host.logs[0].context, QString::number(e.number()));
    }
    myModSF::PreCalcBrut(fixture::kMarcaPopescu);
    EXPECT_TRUE(host.boxes.empty());
}

// The number model: what enters the decimal, which way halves go, and 16-bit results
// that fail instead of wrapping.
TEST_F(NumbersTest, ExactnessOfTheNumberModel) {
    // 6 h x 20 days x (1002.5 / 120): the double product is 1002.4999999999999, which
    // enters the decimal as 1002.5 and rounds up.
    GCf_ZiNorm = 20;
    update("pCorvalt", QStringLiteral("SalBaza=1002.5, Ore_Zi=6, Retea=0"));
    const myModSF::PayRecord rec = row();
    myModSF::kTarifeOrare(MonthParams::Current(), rec);
    EXPECT_LT(6.0 * 20 * rec.number(myModSF::FieldName("TarifOrar")), 1002.5);
    EXPECT_EQ(rec.money(myModSF::FieldName("SalLuna")), corvalt::Currency::fromInt(1003));

    // Halves of negative values go up, towards plus infinity.
    EXPECT_EQ(modGenerals::Rot(dec("-2.5"), 0, dec("1")), dec("-2"));
    EXPECT_EQ(modGenerals::RoundHalfUp(dec("-2.5"), 0), dec("-2"));
    EXPECT_EQ(modGenerals::RoundHalfUp(dec("-0.125"), 2), dec("-0.12"));
    EXPECT_EQ(modGenerals::Rot(Value(-7.5), 0, Value(int16_t(5))), -5.0);

    GCf_InRon = 0;
    EXPECT_EQ(myModSF::kProdus(MonthParams::Current(), Value(2.5), Value(int16_t(1)), Value(int16_t(0))),
              dec("2"));
    GCf_InRon = 1;
    EXPECT_EQ(myModSF::kProdus(MonthParams::Current(), Value(2.5), Value(int16_t(1)), Value(int16_t(0))),
              dec("3"));

    // min(32767 x 32767 / 1, 32767 x 2 / 1) = 65534 tickets do not fit 16 bits: the count fails.
    GCf_LimTicMasa = 3;
    GCf_NrTicMasa = 32767;
    GCf_ZiNorm = 1;
    try {
        myModSF::kNrTichMasa(MonthParams::Current(), 32767, 2, 1, 0);
        FAIL() << "no overflow";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// A number as the logs, boxes and trace print it: 15 significant digits in the general
// form, positional up to an exponent of 14 and from 1e-4, trailing zeros dropped; a
// whole number of up to 15 digits is its digits, 1e15 the first exponent form.
TEST_F(NumbersTest, ANumberPrintsInTheGeneralFormOfFifteenDigits) {
    using myModSF::detail::Num;
    const struct {
        double d;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1375.0, "1375"},
        {-4325.0, "-4325"},
        {999999999999999.0, "999999999999999"},   // 15 digits, the last positional whole number
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1e+15"},                          // exponent 15: the exponent form
        {-1e15, "-1e+15"},
        {1e15 + 2, "1e+15"},                      // 1000000000000002 to 15 digits
        {123456789012345.0, "123456789012345"},
        {1e20, "1e+20"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {5500.0 / 168, "32.7380952380952"},       // 32.73809523809523...
        {1002.4999999999999, "1002.5"},           // 15 digits round the tail up
        {0.1 + 0.2, "0.3"},
        {1e-4, "0.0001"},
        {1e-5, "1e-05"},
        {2147483648.0, "2147483648"},             // beyond 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(Num(c.d), QLatin1String(c.text)) << c.d;
    // The whole numbers agree with the general form at every magnitude, of either sign
    // (minus zero included), up to where it turns to exponents and past it.
    std::vector<double> whole = {-0.0, 1.0, -1.0};
    for (double p = 10; p <= 1e17; p *= 10)
        for (const double d : {p - 1, p, p + 1, -(p - 1), -p, -(p + 1), p * 7 / 10})
            whole.push_back(std::trunc(d));
    for (const double d : whole) EXPECT_EQ(Num(d), QString::number(d, 'g', 15)) << d;
}

// The increments' tables read through the month's parameters give what their cells
// give (Null and blank text 0, a number as it is, a text by its digits), raise what the
// cell raises (a text that is no number 13, a slot beyond the table 9), and a copy of
// the parameters whose table was changed reads its own table, not what the first one
// converted.
TEST_F(NumbersTest, TheIncrementTablesReadAsTheirCellsAndACopyReadsItsOwnTable) {
    using myModSF::detail::SBzCfg;
    using myModSF::detail::SpCfg;
    ValueMatrix table(3, 2);
    table(0, 0) = Value::null();
    table(0, 1) = Value(QStringLiteral("  "));
    table(1, 0) = Value(int16_t(2));
    table(1, 1) = Value(QStringLiteral("7"));
    table(2, 0) = Value(QStringLiteral("abc"));
    table(2, 1) = Value(corvalt::Currency::parse(QStringLiteral("1.5")));
    MonthParams p;
    p.Sp = table;
    p.SBz = table;
    struct Case {
        int column, slot;
        double expected;
        int raised;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 2, 0}, {1, 1, 7, 0}, {2, 0, 0, 13},
        {2, 1, 1.5, 0}, {3, 0, 0, 9}, {0, 2, 0, 9}, {-1, 0, 0, 9},
    };
    for (int pass = 0; pass < 2; ++pass)  // the second reads what the first converted
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "column " << c.column << " slot " << c.slot);
            for (const auto read : {&SpCfg, &SBzCfg}) {
                double got = -1;
                EXPECT_EQ(corvalt::testing::RaisedNumber([&] { got = read(p, c.column, c.slot); }), c.raised);
                if (!c.raised) {
                    EXPECT_EQ(got, c.expected);
                }
            }
        }
    MonthParams copy = p;
    copy.Sp(1, 0) = Value(int16_t(5));
    copy.SBz(1, 0) = Value::null();
    EXPECT_EQ(SpCfg(copy, 1, 0), 5);
    EXPECT_EQ(SBzCfg(copy, 1, 0), 0);
    EXPECT_EQ(SpCfg(p, 1, 0), 2);
    EXPECT_EQ(SBzCfg(p, 1, 0), 2);
    copy = p;  // taken over again: the table as it stands now
    EXPECT_EQ(SpCfg(copy, 1, 0), 2);
}

// The whole-unit rounding of the element functions works on the double where the
// decimal's 15 digits cannot change the outcome: it agrees with the decimal rounding
// at every edge, the halves, the doubles next to them, those whose 15 digits reach
// the half, the tiniest values and -0.
TEST_F(NumbersTest, RoundingToAWholeUnitAgreesWithTheDecimalsAtItsEdges) {
    std::vector<double> values;
    for (const double whole : {0.0, 1.0, 2.0, 7.0, 99.0, 1002.0, 123456.0, 1e9, 1e12 - 1, 1e13 - 2, 1e13}) {
        for (const double part : {0.0, 0.5, 0.25, 0.75, 0.4999999999999, 0.49999999999999, 0.499999999999999,
                                  0.5000000000001}) {
            const double v = whole + part;
            for (const double x : {v, std::nextafter(v, 0.0), std::nextafter(v, 2e13)}) {
                // The doubles within a few units of the 15th digit of the half.
                for (const double k : {0.0, 0.3, 0.5, 0.7, 1.0, 1.5, 3.0})
                    for (const double d : {x, x - k * std::max(x, 1.0) * 1e-14, x + k * std::max(x, 1.0) * 1e-14}) {
                        values.push_back(d);
                        values.push_back(-d);
                    }
            }
        }
    }
    values.push_back(-0.0);
    values.push_back(1002.4999999999999);  // 6 x 20 x (1002.5 / 120)
    values.push_back(2.4999999999999996);
    values.push_back(0.49999999999999994);
    for (const double tiny : {1e-300, 1e-13, 1e-10, 1e-9, 2e-9, 1e-6}) {
        values.push_back(tiny);
        values.push_back(-tiny);
    }
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    // The trace off, as the payroll run has it (with the trace on every rounding is the decimal's).
    const std::function<bool()> traceOn = Host().onTraceOn;
    Host().onTraceOn = [] { return false; };
    for (const double v : values) {
        for (const int mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(QString::number(v, 'g', 17).toStdString() + " mode " + std::to_string(mode));
            double decimal = 0;
            bool decimalFails = false;
            try {
                decimal = modGenerals::Rot(Value(v), int16_t(mode), Value(1.0));
            } catch (const corvalt::Error&) {
                decimalFails = true;
            }
            try {
                const double whole = myModSF::detail::Rot(v, mode, 1);
                EXPECT_FALSE(decimalFails);
                // The same double, -0 included.
                EXPECT_EQ(std::signbit(whole), std::signbit(decimal));
                EXPECT_EQ(whole, decimal);
            } catch (const corvalt::Error&) {
                EXPECT_TRUE(decimalFails);
            }
        }
    }
    Host().onTraceOn = traceOn;
}

}  // namespace

namespace {

// A record follows its recordset when it is opened again with other columns.
TEST_F(NumbersTest, ARecordResolvesItsFieldsAgainAfterTheRecordsetIsReopened) {
    auto rs = stravon::DBRecordset::create();
    auto open = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) rs->Fields()->Append(QLatin1String(n), stravon::adCurrency);
        rs->OpenRecordset();
        rs->AddNew();
    };
    const myModSF::PayRecord rec(rs);
    const myModSF::FieldName salBaza("SalBaza");
    open({"SalBaza"});
    rec.set(salBaza, Value(corvalt::Currency::fromInt(1500)));
    EXPECT_EQ(rec.number(salBaza), 1500);
    rs->CloseRecordset();
    open({"Salar", "SalBaza"});
    rec.set(salBaza, Value(corvalt::Currency::fromInt(1600)));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toDouble(), 1600);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Salar"))->Value().toText(), QString());
    EXPECT_THROW(rec.get(myModSF::FieldName("NoSuchColumn")), corvalt::Error);
}

// A column's typed cell reads a Null value as 0 and converts the others as the record
// holds them (a text column as a number, a text that is no number failing); writing
// stores the cell's type.
TEST_F(NumbersTest, ATypedCellReadsNullAsZeroAndWritesItsType) {
    auto rs = stravon::DBRecordset::create();
    rs->Fields()->Append(QStringLiteral("Brut"), stravon::adCurrency);
    rs->Fields()->Append(QStringLiteral("Norma"), stravon::adDouble);
    rs->Fields()->Append(QStringLiteral("Obs"), stravon::adVarWChar, 20);
    rs->OpenRecordset();
    rs->AddNew();
    const myModSF::PayRecord rec(rs);
    const myModSF::MoneyColumn brut("Brut");
    const myModSF::NumberColumn norma("Norma");
    const myModSF::NumberColumn obs("Obs");
    struct Case {
        const char* name;
        Value stored;
        corvalt::Currency money;  // Brut as the money cell reads it
        double number;            // Norma as the number cell reads it
    };
    const Case cases[] = {
        {"Null", Value::null(), corvalt::Currency(), 0},
        // money keeps four decimals: 1234.56789 -> 1234.5679
        {"a double", Value(1234.56789), corvalt::Currency::parse(QStringLiteral("1234.5679")), 1234.56789},
        {"a whole number", Value(int16_t(8)), corvalt::Currency::fromInt(8), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.set(brut, c.stored);
        rec.set(norma, c.stored);
        EXPECT_EQ(rec[brut].get(), c.money);
        EXPECT_EQ(rec[norma].get(), c.number);
        EXPECT_EQ(rec[norma].value().isNull(), c.stored.isNull());
    }
    rec.set(obs, Value(QStringLiteral("2.5")));
    EXPECT_EQ(rec[obs].get(), 2.5);
    rec.set(obs, Value(QStringLiteral("opt")));
    EXPECT_THROW(rec[obs].get(), corvalt::Error);  // 13, type mismatch

    rec[brut].set(corvalt::Currency::fromInt(1500));
    rec[norma].set(0.5);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Brut"))->Value().toCurrency(),
              corvalt::Currency::fromInt(1500));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Norma"))->Value().toDouble(), 0.5);
}

// A typed cell writes the current record's cell itself where the column keeps the value
// as it is (an amount into an amount or number column, a double into a number column),
// and leaves every other write to the field's conversion: either way what is stored, what
// is refused and with which error, and what a listener hears are the field's own. Each
// case writes one value into a column of one type on two twin recordsets, through the
// record's cell on one and through the field's setValue on the other; a case without a
// current record (a recordset opened with no record) is refused on both.
TEST_F(NumbersTest, ATypedCellWritesWhatTheFieldWrites) {
    using corvalt::Currency;
    struct Heard : stravon::IRecordsetListener {
        int changes = 0;
        void CellChange(int32_t, int32_t, int32_t&) override { ++changes; }
    };
    struct Twin {
        std::shared_ptr<stravon::DBRecordset> rs = stravon::DBRecordset::create();
        std::shared_ptr<stravon::DBField> field;
        std::shared_ptr<Heard> heard = std::make_shared<Heard>();
        Twin(int32_t dataType, bool allowNull, bool current, const Value& before) {
            field = rs->Fields()->Append(QStringLiteral("F"), stravon::dbsVarChar, 20, QStringLiteral("Suma"));
            field->setDataType(dataType);
            rs->OpenRecordset();
            if (current) {
                rs->AddNew();
                if (!before.isEmpty()) field->setValue(before);
            }
            field->setAllowNull(allowNull);
            rs->AttachListener(heard);
        }
    };
    const myModSF::MoneyColumn money("F");
    const myModSF::NumberColumn number("F");
    const myModSF::CodeColumn code("F");
    const myModSF::KeyColumn key("F");
    const myModSF::TextColumn text("F");
    using Write = std::function<void(const myModSF::PayRecord&)>;
    struct Case {
        const char* what;
        int32_t dataType;
        Write cell;
        Value value;  // what the cell writes, as the field is given it
        bool allowNull = true;
        bool current = true;
        Value before = Value();
    };
    const Currency amount = Currency::parse(QStringLiteral("1500.25"));
    const Case cases[] = {
        {"an amount into an amount column", stravon::adCurrency, [&](auto& r) { r[money].set(amount); }, Value(amount)},
        {"an amount into a decimal column", stravon::adDecimal, [&](auto& r) { r[money].set(amount); }, Value(amount)},
        {"an amount into a number column", stravon::adDouble, [&](auto& r) { r[money].set(amount); }, Value(amount)},
        {"an amount into a whole-number column", stravon::adInteger, [&](auto& r) { r[money].set(amount); },
         Value(amount)},
        {"an amount too large for a small integer", stravon::adSmallInt,
         [&](auto& r) { r[money].set(Currency::fromInt(40000)); }, Value(Currency::fromInt(40000))},
        {"an amount into a text column", stravon::adVarWChar, [&](auto& r) { r[money].set(amount); }, Value(amount)},
        {"a double into a number column", stravon::adDouble, [&](auto& r) { r[number].set(0.5); }, Value(0.5)},
        {"a double into a numeric column", stravon::adNumeric, [&](auto& r) { r[number].set(0.5); }, Value(0.5)},
        {"a double into an amount column", stravon::adCurrency, [&](auto& r) { r[number].set(1234.56789); },
         Value(1234.56789)},
        {"a code into a small integer", stravon::adSmallInt, [&](auto& r) { r[code].set(int16_t(3)); },
         Value(int16_t(3))},
        {"a code into a Boolean", stravon::adBoolean, [&](auto& r) { r[code].set(int16_t(1)); }, Value(int16_t(1))},
        {"a code into a number column", stravon::adDouble, [&](auto& r) { r[code].set(int16_t(7)); },
         Value(int16_t(7))},
        {"a key into an integer", stravon::adInteger, [&](auto& r) { r[key].set(int32_t(40001)); },
         Value(int32_t(40001))},
        {"a number text into an integer", stravon::adInteger, [&](auto& r) { r[text].set(QStringLiteral("12")); },
         Value(QStringLiteral("12"))},
        {"a text that is no number into an integer", stravon::adInteger,
         [&](auto& r) { r[text].set(QStringLiteral("abc")); }, Value(QStringLiteral("abc"))},
        {"an empty text where Null is refused", stravon::adVarWChar, [&](auto& r) { r[text].set(QString()); },
         Value(QString()), false},
        {"Null over an amount where Null is refused", stravon::adCurrency,
         [&](auto& r) { r[money].put(Value::null()); }, Value::null(), false, true, Value(amount)},
        {"Null over an amount", stravon::adCurrency, [&](auto& r) { r[money].put(Value::null()); }, Value::null(),
         true, true, Value(amount)},
        {"a whole number put into a number column", stravon::adDouble,
         [&](auto& r) { r[number].put(Value(int32_t(3))); }, Value(int32_t(3))},
        {"a text put into a number column", stravon::adDouble,
         [&](auto& r) { r[number].put(Value(QStringLiteral("2.5"))); }, Value(QStringLiteral("2.5"))},
        {"a value set by its name", stravon::adCurrency, [&](auto& r) { r.set(money, Value(2.5)); }, Value(2.5)},
        {"an amount with no current record", stravon::adCurrency, [&](auto& r) { r[money].set(amount); },
         Value(amount), true, false},
        {"a double with no current record", stravon::adDouble, [&](auto& r) { r[number].set(0.5); }, Value(0.5),
         true, false},
        {"a number put with no current record", stravon::adDouble, [&](auto& r) { r[number].put(Value(0.5)); },
         Value(0.5), true, false},
        {"a code with no current record", stravon::adSmallInt, [&](auto& r) { r[code].set(int16_t(3)); },
         Value(int16_t(3)), true, false},
        {"Null with no current record", stravon::adCurrency, [&](auto& r) { r[money].put(Value::null()); },
         Value::null(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Twin byCell(c.dataType, c.allowNull, c.current, c.before);
        Twin byField(c.dataType, c.allowNull, c.current, c.before);
        const myModSF::PayRecord rec(byCell.rs);
        const int cellError = corvalt::testing::RaisedNumber([&] { c.cell(rec); });
        const int fieldError = corvalt::testing::RaisedNumber([&] { byField.field->setValue(c.value); });
        EXPECT_EQ(cellError, fieldError);
        EXPECT_EQ(byCell.heard->changes, byField.heard->changes);
        if (!c.current) {
            EXPECT_NE(cellError, 0);
            // Nor is a cell read where the field's is refused.
            EXPECT_EQ(corvalt::testing::RaisedNumber([&] { rec[money].get(); }),
                      corvalt::testing::RaisedNumber([&] { byField.field->Value(); }));
            continue;
        }
        const Value stored = byCell.field->Value();
        const Value expected = byField.field->Value();
        EXPECT_EQ(stored.type(), expected.type());
        if (!expected.isNull()) {
            EXPECT_EQ(stored, expected);
        }
    }
}

// The strict reads of a cell fail on Null with the error the arithmetic on Null
// raises (94), as the record's own number / money do; get() reads Null as 0. A key
// keeps its 32 bits (40001 does not fit a 16-bit code). A per-slot column is the same
// column whether the stage reaches it typed or the store by its name.
TEST_F(NumbersTest, TheStrictReadsOfACellFailOnNullAndAKeyKeepsItsBits) {
    auto rs = stravon::DBRecordset::create();
    rs->Fields()->Append(QStringLiteral("Brut"), stravon::adCurrency);
    rs->Fields()->Append(QStringLiteral("Ore_Zi"), stravon::adDouble);
    rs->Fields()->Append(QStringLiteral("TipAnga"), stravon::adSmallInt);
    rs->Fields()->Append(QStringLiteral("Marca"), stravon::adInteger);
    rs->Fields()->Append(QStringLiteral("Nume_Pren"), stravon::adVarWChar, 40);
    rs->OpenRecordset();
    rs->AddNew();
    const myModSF::PayRecord rec(rs);
    const myModSF::MoneyColumn brut("Brut");
    const myModSF::NumberColumn oreZi("Ore_Zi");
    const myModSF::CodeColumn tipAnga("TipAnga");
    const myModSF::KeyColumn marca("Marca");
    const myModSF::TextColumn nume("Nume_Pren");
    for (const myModSF::FieldName* f :
         std::initializer_list<const myModSF::FieldName*>{&brut, &oreZi, &tipAnga, &marca, &nume})
        rec.set(*f, Value::null());
    struct Strict {
        const char* read;
        std::function<void()> call;
    };
    const Strict strict[] = {
        {"money", [&] { rec[brut].money(); }},           {"number", [&] { rec[oreZi].number(); }},
        {"int16", [&] { rec[tipAnga].int16(); }},        {"int32", [&] { rec[marca].int32(); }},
        {"money of hours", [&] { rec[oreZi].money(); }},
    };
    const int old = corvalt::testing::RaisedNumber([&] { rec.number(oreZi); });
    EXPECT_EQ(old, 94);
    for (const Strict& c : strict) {
        SCOPED_TRACE(c.read);
        EXPECT_EQ(corvalt::testing::RaisedNumber(c.call), old);
    }
    EXPECT_EQ(rec[brut].get(), corvalt::Currency());
    EXPECT_EQ(rec[oreZi].get(), 0);
    EXPECT_EQ(rec[tipAnga].get(), 0);
    EXPECT_EQ(rec[marca].get(), 0);
    EXPECT_EQ(rec[nume].get(), QString());

    rec[marca].set(int32_t(40001));
    rec[tipAnga].set(int16_t(2));
    rec[oreZi].set(8.0);
    rec[nume].set(QStringLiteral("Pop Ana"));
    EXPECT_EQ(rec[marca].int32(), 40001);
    EXPECT_EQ(rec[marca].get(), 40001);
    EXPECT_EQ(rec[tipAnga].int16(), 2);
    EXPECT_EQ(rec[oreZi].int16(), 8);
    EXPECT_EQ(rec[nume].text(), QStringLiteral("Pop Ana"));

    const myModSF::SlotNames& names = myModSF::fields::kSumSp;
    EXPECT_EQ(&names[7], &myModSF::fields::kSumSp[7]);
    EXPECT_EQ(myModSF::fields::kSumSp[29].name(), QStringLiteral("Sum_Sp29"));
}


// A typed cell reads and writes an amount or a double in the cell itself: whatever the
// column's type, it stores what writing the value stores (kind and figure), and its
// reads give what the value's conversions give, Null failing the strict ones alike.
TEST_F(NumbersTest, ATypedCellStoresAndReadsAsTheValueDoes) {
    const struct {
        const char* name;
        int32_t type;
    } columns[] = {{"currency", stravon::adCurrency}, {"decimal", stravon::adDecimal},
                   {"varnumeric", stravon::adVarNumeric}, {"double", stravon::adDouble},
                   {"numeric", stravon::adNumeric},     {"integer", stravon::adInteger},
                   {"smallint", stravon::adSmallInt},   {"text", stravon::adVarWChar}};
    const corvalt::Currency amount = corvalt::Currency::parse(QStringLiteral("1234.5678"));
    const double figure = 2.5;
    for (const auto& column : columns) {
        SCOPED_TRACE(column.name);
        auto rs = stravon::DBRecordset::create();
        rs->Fields()->Append(QStringLiteral("Typed"), column.type, 20);
        rs->Fields()->Append(QStringLiteral("AsValue"), column.type, 20);
        rs->OpenRecordset();
        rs->AddNew();
        const myModSF::PayRecord rec(rs);
        const myModSF::MoneyColumn money("Typed"), moneyAsValue("AsValue");
        const myModSF::NumberColumn number("Typed"), numberAsValue("AsValue");
        const auto cell = [&](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
        const auto same = [&] {
            const Value a = cell("Typed"), b = cell("AsValue");
            EXPECT_EQ(a.type(), b.type());
            EXPECT_TRUE(a == b) << a.toInvariantString().toStdString() << " / " << b.toInvariantString().toStdString();
        };
        // Reads of the cell against the value's own conversions.
        const auto reads = [&] {
            const Value v = cell("Typed");
            EXPECT_EQ(corvalt::testing::RaisedNumber([&] { rec[money].money(); }), corvalt::testing::RaisedNumber([&] { (void)v.toCurrency(); }));
            EXPECT_EQ(corvalt::testing::RaisedNumber([&] { rec[number].number(); }), corvalt::testing::RaisedNumber([&] { (void)v.toDouble(); }));
            if (v.isNull()) return;
            EXPECT_EQ(rec[money].money(), v.toCurrency());
            EXPECT_EQ(rec[money].number(), v.toDouble());
            EXPECT_EQ(rec[number].number(), v.toDouble());
            EXPECT_EQ(rec[money].get(), v.isEmpty() ? corvalt::Currency() : v.toCurrency());
            EXPECT_EQ(rec[number].get(), v.isEmpty() ? 0.0 : v.toDouble());
        };
        rec.set(money, Value::null());
        reads();
        rec[money].set(amount);
        rec.set(moneyAsValue, Value(amount));
        same();
        reads();
        rec[number].set(figure);
        rec.set(numberAsValue, Value(figure));
        same();
        reads();
    }
}
}  // namespace

}  // namespace corvalt::pay
