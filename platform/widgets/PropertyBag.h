// Stored design-time properties of a control: the bag a window saves with its
// controls and reads back when it is loaded. Keys are the property names; a
// value equal to the default given at writing may be left out, and a missing
// key reads as the default given at reading.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::widgets {

class PropertyBag {
public:
    virtual ~PropertyBag();

    // The stored value of `name`, or `defaultValue` when the key is missing.
    virtual Value ReadProperty(const QString& name, const Value& defaultValue = Value()) const = 0;
    // Stores `value` under `name`. With a default, a value equal to it is not stored
    // (and a key stored earlier under that name is dropped).
    virtual void WriteProperty(const QString& name, const Value& value,
                               const std::optional<Value>& defaultValue = std::nullopt) = 0;
    virtual bool contains(const QString& name) const = 0;
};

// A bag held in memory, keeping the keys in the order they were written.
class MemoryPropertyBag : public PropertyBag {
public:
    Value ReadProperty(const QString& name, const Value& defaultValue = Value()) const override;
    void WriteProperty(const QString& name, const Value& value,
                       const std::optional<Value>& defaultValue = std::nullopt) override;
    bool contains(const QString& name) const override;

    // The keys in writing order (a key written twice keeps its first place).
    QStringList keys() const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<QString, Value>> entries_;
};

// A font kept in a Value (stored properties hold font objects).
class FontObject : public ValueObject {
public:
    explicit FontObject(QFont f) : font(std::move(f)) {}
    QFont font;
};

Value fontValue(const QFont& font);
// The font a Value holds, or nothing when it holds none.
std::optional<QFont> fontOf(const Value& v);

// Values compared as stored properties compare: equal type class and equal value;
// fonts by their description.
bool samePropertyValue(const Value& a, const Value& b);

}  // namespace corvalt::widgets
