/*
 * Keeps the bag as a vector of name and value pairs searched from the front, with names matched
 * regardless of case. Writing asks samePropertyValue whether the value equals its default, and
 * that comparison unwraps fonts through fontOf. A value that matches its default leaves no entry,
 * so a later read returns the reader's own default.
 */
#include "platform/widgets/PropertyBag.h"

namespace corvalt::widgets {

PropertyBag::~PropertyBag() = default;

Value MemoryPropertyBag::ReadProperty(const QString& name, const Value& defaultValue) const {
    for (const auto& [key, value] : entries_)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return defaultValue;
}

void MemoryPropertyBag::WriteProperty(const QString& name, const Value& value,
                                      const std::optional<Value>& defaultValue) {
    const bool skip = defaultValue && samePropertyValue(value, *defaultValue);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) != 0) continue;
        // Assigning only the value keeps the key's first spelling and place; an erased key written
        // again later goes to the end.
        if (skip)
            entries_.erase(it);
        else
            it->second = value;
        // The loop must stop here, since erase has invalidated the iterator.
        return;
    }
    if (!skip) entries_.emplace_back(name, value);
}

bool MemoryPropertyBag::contains(const QString& name) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList MemoryPropertyBag::keys() const {
    QStringList out;
    for (const auto& entry : entries_) out << entry.first;
    return out;
}

Value fontValue(const QFont& font) {
    return Value(std::shared_ptr<ValueObject>(std::make_shared<FontObject>(font)));
}

std::optional<QFont> fontOf(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    if (auto f = std::dynamic_pointer_cast<FontObject>(v.toObject())) return f->font;
    return std::nullopt;
}

bool samePropertyValue(const Value& a, const Value& b) {
    if (a.isObject() || b.isObject()) {
        const auto fa = fontOf(a);
        const auto fb = fontOf(b);
        if (fa && fb) return fa->toString() == fb->toString();
        // Objects that are not both fonts match only when they are the same instance.
        return a.isObject() && b.isObject() && a.toObject() == b.toObject();
    }
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() == b.isEmpty() && a.isEmpty();
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    // The text "1" and the number 1 count as different.
    if (a.isString() != b.isString()) return false;
    try {
        return a == b;
    } catch (const std::exception&) {
        // Values that cannot be compared count as different, so WriteProperty stores them.
        return false;
    }
}

}  // namespace corvalt::widgets
