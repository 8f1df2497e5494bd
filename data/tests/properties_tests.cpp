// DBProperties: keyed without regard to case, addressed by 0-based position or key.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

#include "data/DBProperties.h"
#include "platform/value/testing/RaisedNumber.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

// Every test starts from the same three properties: MaxLength at position 0, Total at 1 and
// Caption at 2. Positions and counts in the tests below rest on this order, so another Add in
// SetUp would shift them.
class PropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        props = DBProperties::create();
        props->Add(QStringLiteral("MaxLength"), Value(int32_t(10)));
        // The raw figure counts ten-thousandths, so 125000 is 12.5.
        props->Add(QStringLiteral("Total"), Value(corvalt::Currency::fromRaw(125000)));
        props->Add(QStringLiteral("Caption"), Value(QStringLiteral("Nume")));
    }
    std::shared_ptr<DBProperties> props;
};

// Derives from ValueObject so that a Value can hold it, and the test can cast it back to reach the
// payload.
struct Parked : corvalt::ValueObject {
    int payload = 7;
};

}  // namespace

// An index that reads as a number is taken as a position, even when it comes as text or a Boolean;
// other text is looked up as a key. Thus " 1 " gives Total, while "maxlength" finds its property
// by name.
TEST_F(PropertiesTest, ItemTakesAPositionOrAKey) {
    struct Case {
        const char* what;
        Value index;
        const char* name;
    };
    const Case cases[] = {
        {"integer 0", Value(int16_t(0)), "MaxLength"},
        {"long 2", Value(int32_t(2)), "Caption"},
        {"double 1", Value(1.0), "Total"},
        {"double rounds half to even", Value(0.5), "MaxLength"},
        {"text 0", Value(QStringLiteral("0")), "MaxLength"},
        {"text with blanks", Value(QStringLiteral(" 1 ")), "Total"},
        {"text with decimal comma", Value(QStringLiteral("1,0")), "Total"},
        {"False is 0", Value(false), "MaxLength"},
        {"exact key", Value(QStringLiteral("Total")), "Total"},
        {"key in another case", Value(QStringLiteral("maxlength")), "MaxLength"},
        {"key in upper case", Value(QStringLiteral("CAPTION")), "Caption"},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(props->Item(tc.index)->Name(), QString::fromUtf8(tc.name)) << tc.what;
    }
}

// The error number shows which way the index was read: 9 for a position outside 0 to 2, 5 for a
// key that isn't there. Empty counts as no number, so it ends in 5 and doesn't pass for position
// 0.
TEST_F(PropertiesTest, BadPositionsAndKeysRaiseTheCollectionErrors) {
    struct Case {
        const char* what;
        Value index;
        int number;
    };
    const Case cases[] = {
        {"past the end", Value(int32_t(3)), 9},
        {"negative", Value(int32_t(-1)), 9},
        {"True is -1", Value(true), 9},
        {"text past the end", Value(QStringLiteral("3")), 9},
        {"unknown key", Value(QStringLiteral("Width")), 5},
        {"empty key", Value(QString()), 5},
        {"Empty", Value(), 5},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { props->Item(tc.index); }), tc.number) << tc.what;
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { props->Remove(tc.index); }), tc.number) << tc.what;
    }
    // Each failed Remove must leave the collection whole; otherwise later cases would run against
    // fewer properties.
    EXPECT_EQ(props->Count(), 3);
}

TEST_F(PropertiesTest, AddingAPresentNameInAnyCaseFails) {
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { props->Add(QStringLiteral("TOTAL"), Value(int32_t(1))); }), 457);
    EXPECT_EQ(props->Count(), 3);
    // The refused Add must not overwrite either: Total still holds its Currency, not the Long 1.
    EXPECT_EQ(props->Item(Value(QStringLiteral("Total")))->Value(),
              Value(corvalt::Currency::fromRaw(125000)));
}

TEST_F(PropertiesTest, AddReturnsTheStoredPropertyWithAttributes0) {
    auto p = props->Add(QStringLiteral("Width"), Value(1.5));
    // The fixture fills positions 0 to 2, so a new property lands at 3.
    EXPECT_EQ(p, props->Item(Value(int32_t(3))));
    EXPECT_EQ(p->Attributes(), 0);
    EXPECT_EQ(props->AddWithAttributes(QStringLiteral("Flags"), Value(), 6)->Attributes(), 6);
}

TEST_F(PropertiesTest, RemoveByPositionOrKeyKeepsTheOrderOfTheRest) {
    // Taking out Total closes the gap: Caption moves from position 2 to 1, which is why the next
    // line removes it by 1.
    props->Remove(Value(QStringLiteral("total")));
    props->Remove(Value(int32_t(1)));  // now Caption
    ASSERT_EQ(props->Count(), 1);
    EXPECT_EQ(props->Item(Value(int32_t(0)))->Name(), QStringLiteral("MaxLength"));
    // A key left behind by the removal would make this Add raise 457. The property is appended
    // after MaxLength, at position 1.
    props->Add(QStringLiteral("Total"), Value(int32_t(0)));  // its name is free again
    EXPECT_EQ(props->Item(Value(int32_t(1)))->Name(), QStringLiteral("Total"));
}

TEST_F(PropertiesTest, EnumeratesInTheOrderOfAdding) {
    QStringList names;
    for (const auto& p : *props) names << p->Name();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("MaxLength"), QStringLiteral("Total"), QStringLiteral("Caption")}));
}

// Item reads "7" as position 7, beyond the four properties present, and doesn't fall back to the
// key. Find takes its text as a name only, so it reaches the property.
TEST_F(PropertiesTest, ANumericNameIsReachedOnlyByItsPosition) {
    props->Add(QStringLiteral("7"), Value(QStringLiteral("seven")));
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { props->Item(Value(QStringLiteral("7"))); }), 9);
    EXPECT_EQ(props->Item(Value(int32_t(3)))->Value().toText(), QStringLiteral("seven"));
    EXPECT_EQ(props->Find(QStringLiteral("7"))->Value().toText(), QStringLiteral("seven"));
}

TEST_F(PropertiesTest, ObjectsAreHeldByReferenceAndCanBeReleased) {
    auto parked = std::make_shared<Parked>();
    auto p =
        props->Add(QStringLiteral("Grid"), Value(std::static_pointer_cast<corvalt::ValueObject>(parked)));
    // Written after the Add, so a stored copy would still show 7.
    parked->payload = 9;
    auto back = std::dynamic_pointer_cast<Parked>(p->Value().toObject());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back.get(), parked.get());
    EXPECT_EQ(back->payload, 9);
    // Drops the test's second reference; with it alive, the use count checked below couldn't fall
    // to 1.
    back.reset();

    props->ReleaseObjectValues();
    // The property itself stays usable through p; only its object value gives way to Null.
    EXPECT_TRUE(p->Value().isNull());
    EXPECT_EQ(parked.use_count(), 1);
    EXPECT_EQ(props->Item(Value(QStringLiteral("MaxLength")))->Value().toInt32(), 10);  // plain values stay
}

// The answer depends on kind and form, not on range: "-1" is numeric although no position is
// negative. A Date is not, though it is built from a number.
TEST(NumericIndex, RecognisesNumbersAndNumericTexts) {
    struct Case {
        Value v;
        bool numeric;
    };
    const Case cases[] = {
        {Value(int16_t(3)), true},
        {Value(2.5), true},
        {Value(QStringLiteral("12")), true},
        {Value(QStringLiteral("-1")), true},
        {Value(QStringLiteral("1e2")), true},
        {Value(QStringLiteral(".5")), true},
        {Value(QStringLiteral("")), false},
        {Value(QStringLiteral("1a")), false},
        {Value(QStringLiteral("1.2.3")), false},
        {Value(QStringLiteral("Marca")), false},
        {Value(), false},
        {Value::null(), false},
        {Value(corvalt::Date(45000)), false},
    };
    for (const auto& tc : cases) EXPECT_EQ(IsNumericIndex(tc.v), tc.numeric) << tc.v.toText().toStdString();
}

}  // namespace stravon
