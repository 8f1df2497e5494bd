// The small name/value collection that connections, recordsets, fields and
// parameters carry.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/DBCommon.h"
#include "platform/value/Value.h"

namespace stravon {

class DBProperty {
public:
    static std::shared_ptr<DBProperty> create(const QString& name = QString(),
                                              const corvalt::Value& value = corvalt::Value(),
                                              int32_t attributes = 0);

    // An object is held by reference (the Value shares it), anything else by copy.
    const corvalt::Value& Value() const { return value_; }
    void setValue(const corvalt::Value& v) { value_ = v; }
    const QString& Name() const { return name_; }
    void setName(const QString& v) { name_ = v; }
    int32_t Attributes() const { return attributes_; }
    void setAttributes(int32_t v) { attributes_ = v; }

private:
    QString name_;
    corvalt::Value value_;
    int32_t attributes_ = 0;
};

// Keyed by the property name without regard to letter case, in the order of adding.
// Item and Remove take a position or a key: a number, or a text that reads as one,
// is a 0-based position; anything else is a key.
class DBProperties {
public:
    using Items = std::vector<std::shared_ptr<DBProperty>>;

    static std::shared_ptr<DBProperties> create();

    // Raises 9 for a position outside the collection, 5 for an unknown key.
    std::shared_ptr<DBProperty> Item(const corvalt::Value& IndexOrName) const;
    std::shared_ptr<DBProperty> operator[](const corvalt::Value& IndexOrName) const {
        return Item(IndexOrName);
    }
    int32_t Count() const { return items_.size(); }
    // Same addressing and errors as Item.
    void Remove(const corvalt::Value& IndexOrName);
    // Raises 457 when the name is already present.
    std::shared_ptr<DBProperty> Add(const QString& Name, const corvalt::Value& Value);

    // Enumeration in collection order.
    Items::const_iterator begin() const { return items_.items().begin(); }
    Items::const_iterator end() const { return items_.items().end(); }
    const Items& NewEnum() const { return items_.items(); }

    // Library-internal.
    std::shared_ptr<DBProperty> AddWithAttributes(const QString& Name, const corvalt::Value& Value,
                                                  int32_t Attributes);
    // The property of that name, or null.
    std::shared_ptr<DBProperty> Find(const QString& Name) const;
    // Sets to Null every value that holds an object, so that parked objects are released.
    void ReleaseObjectValues();

private:
    int positionOf(const corvalt::Value& IndexOrName) const;

    KeyedItems<DBProperty> items_;
};

// The indexing rule of DBProperties and DBFields: true when the argument is a number
// (or Boolean) or a text that reads as one; `position` then receives it as a whole
// number (halves to even, True is -1).
bool IsNumericIndex(const corvalt::Value& v, double* position = nullptr);

}  // namespace stravon
