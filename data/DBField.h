// One column of a DBRecordset: its identity (name, base column, base table), its
// type, the key flag, the attributes that bound controls and the grid read, free
// properties, and two views of its value in the recordset's current record.
// Assigning Value is where an edit enters the recordset: the field converts the
// value to its type, enforces the null rule and writes it into the row matrix.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "data/DBProperties.h"
#include "data/DataTypes.h"
#include "platform/value/Value.h"

namespace stravon {

class DBRecordset;
class DBFields;
class DBProperties;
class DBProperty;

enum DBFieldStyleConstant : int32_t {
    DBFieldStyleRegular = 0,
    DBFieldStyleSet = 1,
    DBFieldStyleChoice = 2,
    DBFieldStyleZorvexNomen = 3,
    DBFieldStyleHelper = 4,
    DBFieldStyleCustom = 5,
    DBFieldStyleLookUp = 6,
};

enum DBFieldMapsConstants : int32_t {
    DBFieldMapRegular = 0,
    DBFieldMapID = 1,
    DBFieldMapValue = 2,
    DBFieldMapFlag = 4,
    DBFieldMapCustom1 = 8,
    DBFieldMapCustom2 = 16,
    DBFieldMapCustom3 = 32,
    DBFieldMapCustom4 = 64,
};

// The ADO type numbers of a field's DataType.
enum DBFieldTypeConstans : int32_t {
    adEmpty = 0,
    adTinyInt = 16,
    adSmallInt = 2,
    adInteger = 3,
    adBigInt = 20,
    adUnsignedTinyInt = 17,
    adUnsignedSmallInt = 18,
    adUnsignedInt = 19,
    adUnsignedBigInt = 21,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDecimal = 14,
    adNumeric = 131,
    adBoolean = 11,
    adError = 10,
    adUserDefined = 132,
    adVariant = 12,
    adIDispatch = 9,
    adIUnknown = 13,
    adGUID = 72,
    adDate = 7,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adBSTR = 8,
    adChar = 129,
    adVarChar = 200,
    adLongVarChar = 201,
    adWChar = 130,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adBinary = 128,
    adVarBinary = 204,
    adLongVarBinary = 205,
    adChapter = 136,
    adFileTime = 64,
    adPropVariant = 138,
    adVarNumeric = 139,
    adArray = 8192,
};

// The types DBFields::Append offers.
enum DBFieldSimpleTypeConstans : int32_t {
    dbsNumeric = 131,
    dbsBoolean = 11,
    dbsDBDate = 133,
    dbsDBTime = 134,
    dbsVarChar = 200,
    dbsVarBinary = 204,
};

class DBField {
public:
    ~DBField();
    DBField(const DBField&) = delete;
    DBField& operator=(const DBField&) = delete;

    // 0-based column of the field in the row matrix; never changes.
    int16_t Index() const { return int16_t(index_); }
    const QString& Name() const { return name_; }
    const QString& TableName() const { return tableName_; }
    void setTableName(const QString& v) { tableName_ = v; }
    const QString& BaseName() const { return baseName_; }
    void setBaseName(const QString& v) { baseName_ = v; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& v) { caption_ = v; }
    int32_t DataType() const { return dataType_; }
    void setDataType(int32_t v) { dataType_ = v; }
    int16_t Size() const { return size_; }
    void setSize(int16_t v) { size_ = v; }
    int16_t Precision() const { return precision_; }
    bool AllowNull() const { return allowNull_; }
    void setAllowNull(bool v) { allowNull_ = v; }
    const corvalt::Value& DefaultValue() const { return defaultValue_; }
    void setDefaultValue(const corvalt::Value& v) { defaultValue_ = v; }
    bool isPk() const { return isPk_; }
    void setisPk(bool v) { isPk_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int32_t MapTo() const { return mapTo_; }
    void setMapTo(int32_t v) { mapTo_ = v; }
    const QString& FormatString() const { return formatString_; }
    void setFormatString(const QString& v) { formatString_ = v; }
    const QString& InputMask() const { return inputMask_; }
    void setInputMask(const QString& v) { inputMask_ = v; }
    const QString& UsrMsg() const { return usrMsg_; }
    void setUsrMsg(const QString& v) { usrMsg_ = v; }
    const QString& ValidRule() const { return validRule_; }
    void setValidRule(const QString& v) { validRule_ = v; }
    const QString& ValidText() const { return validText_; }
    void setValidText(const QString& v) { validText_ = v; }
    int32_t Style() const { return style_; }
    void setStyle(int32_t v) { style_ = v; }
    const QString& StyleData() const { return styleData_; }
    void setStyleData(const QString& v) { styleData_ = v; }
    const QString& Custom() const { return custom_; }
    void setCustom(const QString& v) { custom_ = v; }
    int16_t Generated() const { return generated_; }
    void setGenerated(int16_t v) { generated_ = v; }
    bool Autoincrement() const { return autoincrement_; }
    void setAutoincrement(bool v) { autoincrement_ = v; }

    // The value in the recordset's current record (4004 when there is none).
    corvalt::Value Value() const;
    // The current record's value when it is an amount (a Double), read without making
    // the value: true and `out` set; false for any other kind, which Value() gives.
    bool CurrencyValue(corvalt::Currency& out) const;
    bool DoubleValue(double& out) const;
    // An amount (a Double) written as setValue writes it, without making the value
    // where the column keeps it as it is.
    void setCurrency(corvalt::Currency v);
    void setDouble(double v);
    // Converts to the field's type, applies the null rule and writes the cell of the
    // current record; raises 4020 (Null where none is allowed) or 4008 (a value that
    // is not of the field's kind, or no current record).
    void setValue(const corvalt::Value& v);

    // The writes that need no conversion, by the column's type: setValue stores a number
    // as it is in a column that keeps numbers (double, numeric) and an amount as it is in
    // one that keeps amounts (currency, decimal) or numbers; setCurrency and setDouble
    // follow the same rule, and so does a record that writes the current record's cells
    // by their column (pay/PayRecord), leaving every other write to setValue.
    static bool KeepsNumbers(int32_t dataType) { return dataType == adDouble || dataType == adNumeric; }
    static bool KeepsAmounts(int32_t dataType) {
        return dataType == adCurrency || dataType == adDecimal || dataType == adVarNumeric;
    }
    static bool TakesAmountAsIs(int32_t dataType) { return KeepsAmounts(dataType) || KeepsNumbers(dataType); }
    static bool TakesDoubleAsIs(int32_t dataType) { return KeepsNumbers(dataType); }
    static bool StoresAsIs(int32_t dataType, const corvalt::Value& v) {
        return (v.isNumeric() && KeepsNumbers(dataType)) ||
               (v.type() == corvalt::Value::Type::Currency && KeepsAmounts(dataType));
    }
    // The value as loaded, before the first change of the current record.
    corvalt::Value OrigValue() const;

    // User-defined properties, created on first read.
    std::shared_ptr<DBProperties> Properties();
    // True when the collection has been created (it is not created by this call).
    bool hasProperties() const { return properties_ != nullptr; }
    bool IsNumericType() const { return IsNumericDataType(dataType_); }

    // The SQL literal of Value, of OrigValue, and of any value with this field's type rules.
    QString EscapeValue() const;
    QString EscapeOrigValue() const;
    QString ValueLiteral(const corvalt::Value& v) const;

    // Assigns the value to the property of that name (adding it when absent) and returns it.
    std::shared_ptr<DBProperty> AddProperty(const QString& aNAme, const corvalt::Value& aValue);

    // Library-internal.
    DBRecordset* recordset() const { return recordset_; }
    void setRecordset(DBRecordset* rs) { recordset_ = rs; }
    int32_t index32() const { return index_; }
    void setPrecision(int16_t v) { precision_ = v; }

private:
    friend class DBFields;
    DBField() = default;

    [[noreturn]] void raiseInvalidValue() const;
    [[noreturn]] void raiseNotNull() const;

    // What reading and writing the value use comes first, in one cache line: a run
    // reads and writes hundreds of fields per record, each its own object.
    int32_t index_ = 0;
    int32_t dataType_ = adEmpty;
    DBRecordset* recordset_ = nullptr;  // non-owning: the recordset owns the collection that owns this
    int16_t size_ = 0;
    int16_t precision_ = 0;
    bool allowNull_ = true;
    bool isPk_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    int32_t mapTo_ = DBFieldMapRegular;
    int32_t style_ = DBFieldStyleRegular;
    int16_t generated_ = 0;
    bool autoincrement_ = false;
    QString name_;
    QString tableName_;
    QString baseName_;
    QString caption_;
    corvalt::Value defaultValue_;
    QString formatString_;
    QString inputMask_;
    QString usrMsg_;
    QString validRule_;
    QString validText_;
    QString styleData_;
    QString custom_;
    std::shared_ptr<DBProperties> properties_;
};

}  // namespace stravon
