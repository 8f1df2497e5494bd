// The parameter collection of a DBCommand: plain containers of named values.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/DBCommon.h"
#include "data/DBField.h"
#include "data/DBProperties.h"
#include "platform/value/Value.h"

namespace stravon {

// ADO parameter directions.
enum DBParameterDirection : int32_t {
    adParamUnknown = 0,
    adParamInput = 1,
    adParamOutput = 2,
    adParamInputOutput = 3,
    adParamReturnValue = 4,
};

class DBParameter {
public:
    static std::shared_ptr<DBParameter> create();
    ~DBParameter();

    // Created on first read.
    std::shared_ptr<DBProperties> Properties();
    void setProperties(std::shared_ptr<DBProperties> v) { properties_ = std::move(v); }
    // An object is held by reference (the Value shares it), anything else by copy.
    const corvalt::Value& Value() const { return value_; }
    void setValue(const corvalt::Value& v) { value_ = v; }
    const QString& Name() const { return name_; }
    void setName(const QString& v) { name_ = v; }
    uint8_t NumericScale() const { return numericScale_; }
    void setNumericScale(uint8_t v) { numericScale_ = v; }
    uint8_t Precision() const { return precision_; }
    void setPrecision(uint8_t v) { precision_ = v; }
    uint8_t Size() const { return size_; }
    void setSize(uint8_t v) { size_ = v; }
    int32_t Direction() const { return direction_; }
    void setDirection(int32_t v) { direction_ = v; }
    int32_t Attributes() const { return attributes_; }
    void setAttributes(int32_t v) { attributes_ = v; }
    DBFieldTypeConstans DataType() const { return dataType_; }
    void setDataType(DBFieldTypeConstans v) { dataType_ = v; }

private:
    int32_t attributes_ = 0;
    int32_t direction_ = adParamInput;
    QString name_;
    uint8_t numericScale_ = 0;
    uint8_t precision_ = 0;
    uint8_t size_ = 0;
    DBFieldTypeConstans dataType_ = adEmpty;
    corvalt::Value value_;
    std::shared_ptr<DBProperties> properties_;
};

// Keyed by the parameter name without regard to letter case. Item and Remove take
// a number, the 1-based position, or any other value as the key.
class DBParameters {
public:
    using Items = std::vector<std::shared_ptr<DBParameter>>;

    static std::shared_ptr<DBParameters> create();

    // Raises 457 when the name is already present.
    std::shared_ptr<DBParameter> Append(const QString& Name, DBFieldTypeConstans DataType = adNumeric,
                                        int32_t Direction = adParamInput,
                                        const corvalt::Value& Value = corvalt::Value(int32_t(0)));
    // Raises 9 for a position outside the collection, 5 for an unknown key.
    std::shared_ptr<DBParameter> Item(const corvalt::Value& vntIndexKey) const;
    std::shared_ptr<DBParameter> operator[](const corvalt::Value& vntIndexKey) const {
        return Item(vntIndexKey);
    }
    int32_t Count() const { return items_.size(); }
    void Remove(const corvalt::Value& vntIndexKey);

    Items::const_iterator begin() const { return items_.items().begin(); }
    Items::const_iterator end() const { return items_.items().end(); }
    const Items& NewEnum() const { return items_.items(); }

private:
    int positionOf(const corvalt::Value& vntIndexKey) const;

    KeyedItems<DBParameter> items_;
};

}  // namespace stravon
