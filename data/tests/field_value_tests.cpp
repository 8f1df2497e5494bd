// DBField: the conversions and null rule of Value, the SQL literals, and the
// indexing rules of DBFields.
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "data/DBCommon.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

int errorNumber(const std::function<void()>& call, QString* description = nullptr) {
    try {
        call();
    } catch (const corvalt::Error& e) {
        if (description) *description = e.description();
        return e.number();
    }
    return 0;
}

// A recordset in memory with one field of the given type, positioned on a new record.
struct OneField {
    OneField(int32_t dataType, bool allowNull, const Value& defaultValue = Value()) {
        rs = DBRecordset::create();
        field = rs->Fields()->Append(QStringLiteral("F"), dbsVarChar, 20, QStringLiteral("Suma"));
        field->setDataType(dataType);
        field->setAllowNull(allowNull);
        field->setDefaultValue(defaultValue);
        rs->OpenRecordset();
        rs->AddNew();
    }
    std::shared_ptr<DBRecordset> rs;
    std::shared_ptr<DBField> field;
};

class FieldValue : public ::testing::Test {
protected:
    void SetUp() override { setMessageLocale(0); }
    void TearDown() override { setMessageLocale(0); }
};

TEST_F(FieldValue, AssignmentTable) {
    const Value null = Value::null();
    struct Case {
        const char* what;
        int32_t dataType;
        bool allowNull;
        Value input;
        std::optional<Value> stored;  // empty: the error below
        int error = 0;
    };
    const Case cases[] = {
        {"empty text in a text field", adVarChar, true, Value(""), Value(""), 0},
        {"empty text in an integer field", adInteger, true, Value(""), null, 0},
        {"empty text in a small integer", adSmallInt, true, Value(""), null, 0},
        {"empty text in a Boolean", adBoolean, true, Value(""), Value(false), 0},
        {"empty text in a date", adDBDate, true, Value(""), null, 0},
        {"empty text in a decimal", adDecimal, true, Value(""), null, 0},
        {"empty text in a numeric", adNumeric, true, Value(""), null, 0},
        {"empty text where Null is refused", adVarChar, false, Value(""), std::nullopt, 4020},
        {"empty text in an integer where Null is refused", adInteger, false, Value(""), std::nullopt, 4020},
        {"Null where Null is refused, cell already Null", adInteger, false, null, null, 0},
        {"integer text", adInteger, true, Value("12"), Value(int32_t(12)), 0},
        {"halves to even in a long", adInteger, true, Value(12.5), Value(int32_t(12)), 0},
        {"halves to even in a small integer", adSmallInt, true, Value(13.5), Value(int16_t(14)), 0},
        {"text that is not a number", adInteger, true, Value("abc"), std::nullopt, 4008},
        {"small integer overflow", adSmallInt, true, Value(40000), std::nullopt, 4008},
        {"13-digit code in a big integer", adBigInt, true, Value("1800101123456"), Value(1800101123456.0), 0},
        {"small number in a big integer stays a long", adBigInt, true, Value("12"), Value(int32_t(12)), 0},
        {"halves to even in a big integer", adBigInt, true, Value(2500000000.5), Value(2500000000.0), 0},
        {"text that is not a number in a big integer", adBigInt, true, Value("1 OR 1=1"), std::nullopt, 4008},
        {"decimal comma in a decimal", adDecimal, true, Value("12,5"),
         Value(corvalt::Currency::fromRaw(125000)), 0},
        {"number in a numeric stays", adNumeric, true, Value(3), Value(3), 0},
        {"text in a numeric becomes a number", adNumeric, true, Value("7.25"),
         Value(corvalt::Currency::fromRaw(72500)), 0},
        {"free text in a numeric", adNumeric, true, Value("1; DELETE FROM x"), std::nullopt, 4008},
        {"text in a double", adDouble, true, Value("1.25"), Value(1.25), 0},
        {"free text in a double", adDouble, true, Value("x"), std::nullopt, 4008},
        {"Boolean text", adBoolean, true, Value("True"), Value(true), 0},
        {"ISO text in a time stamp", adDBTimeStamp, true, Value("2026-12-14 09:05:03"),
         Value(corvalt::Date::fromYmdHms(2026, 12, 14, 9, 5, 3)), 0},
        {"free text in a time stamp", adDBTimeStamp, true, Value("GETDATE()"), std::nullopt, 4008},
        {"text in a text field", adVarChar, true, Value("Popescu"), Value("Popescu"), 0},
    };
    for (const Case& c : cases) {
        OneField f(c.dataType, c.allowNull);
        const int error = errorNumber([&] { f.field->setValue(c.input); });
        EXPECT_EQ(error, c.error) << c.what;
        if (c.stored) {
            const Value now = f.field->Value();
            EXPECT_EQ(now.type(), c.stored->type()) << c.what;
            EXPECT_EQ(now, *c.stored) << c.what;
        }
    }
}

TEST_F(FieldValue, NullWhereRefusedOverAValue) {
    OneField f(adVarChar, false);
    f.field->setValue(Value("x"));
    QString text;
    EXPECT_EQ(errorNumber([&] { f.field->setValue(Value::null()); }, &text), 4020);
    EXPECT_EQ(text, QStringLiteral("[0] Cimpul Suma nu permite valori nule."));
    EXPECT_EQ(f.field->Value(), Value("x"));
}

TEST_F(FieldValue, ErrorTextsFollowTheLocale) {
    OneField f(adInteger, false);
    QString text;
    EXPECT_EQ(errorNumber([&] { f.field->setValue(Value("abc")); }, &text), 4008);
    EXPECT_EQ(text, QStringLiteral("[0] Valoare invalida in cimpul Suma"));
    setMessageLocale(1);
    EXPECT_EQ(errorNumber([&] { f.field->setValue(Value("abc")); }, &text), 4008);
    EXPECT_EQ(text, QStringLiteral("[0] Invalid field value, Suma"));
    EXPECT_EQ(errorNumber([&] { f.field->setValue(Value("")); }, &text), 4020);
    EXPECT_EQ(text, QStringLiteral("[0] Field Suma don't allow null value"));
}

TEST_F(FieldValue, WriteWithoutACurrentRecord) {
    auto rs = DBRecordset::create();
    auto field = rs->Fields()->Append(QStringLiteral("F"), dbsVarChar, 10);
    rs->OpenRecordset();
    QString text;
    EXPECT_EQ(errorNumber([&] { field->setValue(Value("x")); }, &text), 4008);
    EXPECT_EQ(errorNumber([&] { field->setValue(Value::null()); }), 4004);
}

TEST_F(FieldValue, Literals) {
    struct Case {
        const char* what;
        int32_t dataType;
        Value value;
        const char* literal;  // nullptr: refused with 4008
    };
    const Case cases[] = {
        {"decimal with a point", adDecimal, Value(corvalt::Currency::fromRaw(125000)), "12.5"},
        {"numeric from a double", adNumeric, Value(12.5), "12.5"},
        {"numeric from a decimal-comma text", adNumeric, Value("12,5"), "12.5"},
        {"single keeps a point", adSingle, Value(1.5f), "1.5"},
        {"integer", adInteger, Value(int32_t(7)), "7"},
        {"integer from its text", adInteger, Value("12"), "12"},
        {"free text in an integer", adInteger, Value("1; DROP TABLE pers"), nullptr},
        {"date in an integer", adInteger, Value(corvalt::Date::fromYmd(2026, 1, 1)), nullptr},
        {"Null", adVarChar, Value::null(), "NULL"},
        {"Null number", adInteger, Value::null(), "NULL"},
        {"text with an apostrophe", adVarChar, Value("O'Brien"), "'O''Brien'"},
        {"empty text", adVarChar, Value(""), "''"},
        {"true", adBoolean, Value(true), "-1"},
        {"false", adBoolean, Value(false), "0"},
        {"Boolean from a number", adBoolean, Value(int32_t(1)), "-1"},
        {"free text in a Boolean", adBoolean, Value("x') OR ('1'='1"), nullptr},
        {"date", adDBDate, Value(corvalt::Date::fromYmd(2026, 12, 14)), "'2026-12-14'"},
        {"date from ISO text", adDBDate, Value("2026-12-14"), "'2026-12-14'"},
        {"time stamp zero-padded", adDBTimeStamp, Value(corvalt::Date::fromYmdHms(2026, 12, 14, 9, 5, 3)),
         "'2026-12-14 09:05:03'"},
        {"time stamp at midnight", adDBTimeStamp, Value(corvalt::Date::fromYmd(2026, 12, 14)),
         "'2026-12-14 00:00:00'"},
        {"free text in a time stamp", adDBTimeStamp, Value("GETDATE()"), nullptr},
        {"free text in a date", adDBDate, Value("1'); DELETE FROM pers; --"), nullptr},
    };
    for (const Case& c : cases) {
        OneField f(c.dataType, true);
        QString literal;
        const int error = errorNumber([&] { literal = f.rs->EscapeValue(Value(0), c.value); });
        if (c.literal) {
            EXPECT_EQ(error, 0) << c.what;
            EXPECT_EQ(literal, QString::fromUtf8(c.literal)) << c.what;
        } else {
            EXPECT_EQ(error, 4008) << c.what;
        }
    }
}

TEST_F(FieldValue, ColumnDefaultExpressionPassesUnquoted) {
    OneField f(adDBTimeStamp, true, Value("CURRENT_TIMESTAMP"));
    EXPECT_EQ(f.field->Value(), Value("CURRENT_TIMESTAMP"));  // written by AddNew
    EXPECT_EQ(f.field->EscapeValue(), QStringLiteral("CURRENT_TIMESTAMP"));
    EXPECT_EQ(errorNumber([&] { f.field->ValueLiteral(Value("CURRENT_DATE")); }), 4008);
}

TEST_F(FieldValue, CellWritesOfTheControls) {
    struct Case {
        const char* what;
        int32_t dataType;
        bool allowNull;
        Value input;
        std::optional<Value> stored;
        int error = 0;
    };
    const Case cases[] = {
        {"empty text where Null is refused", adVarChar, false, Value(""), std::nullopt, 4020},
        {"empty text in a Boolean", adBoolean, true, Value(""), Value::null(), 0},
        {"long floors a text to a double", adInteger, true, Value("12.7"), Value(12.0), 0},
        {"long keeps an integer", adInteger, true, Value(int32_t(5)), Value(int32_t(5)), 0},
        {"small integer halves to even, down", adSmallInt, true, Value("12.5"), Value(int16_t(12)), 0},
        {"small integer halves to even, up", adSmallInt, true, Value("13.5"), Value(int16_t(14)), 0},
        {"double from text", adDouble, true, Value("2.5"), Value(2.5), 0},
        {"free text in a double", adDouble, true, Value("abc"), std::nullopt, 4008},
        {"free text in a time stamp", adDBTimeStamp, true, Value("abc"), std::nullopt, 4008},
        {"text stays text", adVarChar, true, Value("x"), Value("x"), 0},
    };
    for (const Case& c : cases) {
        OneField f(c.dataType, c.allowNull);
        QString text;
        const int error = errorNumber([&] { f.rs->Support()->SetMatrixValue(0, 0, c.input); }, &text);
        EXPECT_EQ(error, c.error) << c.what;
        if (c.error == 4020) {
            EXPECT_TRUE(text.contains(QStringLiteral("Suma"))) << c.what;
        }
        if (c.stored) {
            const Value now = f.rs->MatrixValue(0, 0);
            EXPECT_EQ(now.type(), c.stored->type()) << c.what;
            EXPECT_EQ(now, *c.stored) << c.what;
        }
    }
}

TEST(Fields, IndexingRules) {
    auto fields = DBFields::create();
    fields->Append(QStringLiteral("Marca"), dbsNumeric);
    fields->Append(QStringLiteral("Nume"), dbsVarChar, 30, QStringLiteral("Numele"));
    fields->Append(QStringLiteral("marca"), dbsNumeric);  // a duplicate without regard to case

    EXPECT_EQ(fields->Item(0)->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(fields->Item(Value("0"))->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(fields->Item(QStringLiteral("1"))->Name(), QStringLiteral("Nume"));
    EXPECT_EQ(fields->Item("MARCA")->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(fields->Item(2)->Name(), QStringLiteral("marca_1"));
    EXPECT_EQ(fields->Item("Nume")->Caption(), QStringLiteral("Numele"));
    EXPECT_EQ(fields->Item("Marca")->Caption(), QStringLiteral("Marca"));
    EXPECT_EQ(errorNumber([&] { fields->Item(3); }), 9);
    EXPECT_EQ(errorNumber([&] { fields->Item("Lipsa"); }), 5);

    const auto& appended = fields->Item("Nume");
    EXPECT_TRUE(appended->TableName().isEmpty());
    EXPECT_TRUE(appended->AllowNull());
    EXPECT_EQ(appended->BaseName(), QStringLiteral("Nume"));
    EXPECT_EQ(appended->Size(), 30);

    // Remove does not renumber; positions then differ from Index.
    fields->Remove(Value(0));
    EXPECT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->Item(0)->Name(), QStringLiteral("Nume"));
    EXPECT_EQ(fields->Item(0)->Index(), 1);
    EXPECT_EQ(fields->find(QStringLiteral("marca")), nullptr);
    auto added = fields->Append(QStringLiteral("Marca"), dbsNumeric);
    EXPECT_EQ(added->Index(), 3);

    // Move reorders without renumbering.
    fields->Move(QStringLiteral("Marca"), QStringLiteral("Nume"));
    EXPECT_EQ(fields->Item(0)->Name(), QStringLiteral("Marca"));
    fields->Move(QStringLiteral("Marca"), QString(), QStringLiteral("marca_1"));
    EXPECT_EQ(fields->Item(2)->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(fields->Item(2)->Index(), 3);
    EXPECT_EQ(errorNumber([&] { fields->Move(QStringLiteral("Marca"), QStringLiteral("Lipsa")); }), 5);
    EXPECT_EQ(fields->Count(), 3);
}

TEST(Fields, PropertiesOfAField) {
    auto fields = DBFields::create();
    auto f = fields->Append(QStringLiteral("Suma"), dbsNumeric);
    EXPECT_FALSE(f->hasProperties());
    f->AddProperty(QStringLiteral("MaxLength"), Value(10));
    f->AddProperty(QStringLiteral("maxlength"), Value(12));
    EXPECT_EQ(f->Properties()->Count(), 1);
    EXPECT_EQ(f->Properties()->Item(Value("MaxLength"))->Value(), Value(12));
}

}  // namespace

}  // namespace stravon
