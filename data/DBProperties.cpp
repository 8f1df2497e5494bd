/*
 * Keeps properties in a keyed list and turns a caller's index or name into a place there. Item and
 * Remove go through positionOf, which asks IsNumericIndex first, so a text that reads as a number
 * is not tried as a key. Find looks up by name alone and thus reaches a property named like a
 * number.
 */
#include "data/DBProperties.h"

#include <QRegularExpression>

#include <cmath>

namespace stravon {

bool IsNumericIndex(const corvalt::Value& v, double* position) {
    double n;
    if (v.isBoolean()) {
        n = v.toBool() ? -1 : 0;
    } else if (v.isNumeric()) {
        n = v.toDouble();
    } else if (v.isString()) {
        static const QRegularExpression numericText(
            QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*$)"));
        QString text = v.toText();
        if (!numericText.match(text).hasMatch()) return false;
        text = text.trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        n = text.toDouble();
    } else {
        return false;
    }
    if (position) *position = std::nearbyint(n);
    return true;
}

std::shared_ptr<DBProperty> DBProperty::create(const QString& name, const corvalt::Value& value,
                                               int32_t attributes) {
    auto p = std::make_shared<DBProperty>();
    p->name_ = name;
    p->value_ = value;
    p->attributes_ = attributes;
    return p;
}

std::shared_ptr<DBProperties> DBProperties::create() {
    return std::make_shared<DBProperties>();
}

int DBProperties::positionOf(const corvalt::Value& IndexOrName) const {
    double position;
    if (IsNumericIndex(IndexOrName, &position)) return items_.requirePosition(position);
    return items_.requireKey(IndexOrName.toText());
}

std::shared_ptr<DBProperty> DBProperties::Item(const corvalt::Value& IndexOrName) const {
    return items_.at(positionOf(IndexOrName));
}

void DBProperties::Remove(const corvalt::Value& IndexOrName) {
    items_.erase(positionOf(IndexOrName));
}

std::shared_ptr<DBProperty> DBProperties::Add(const QString& Name, const corvalt::Value& Value) {
    return AddWithAttributes(Name, Value, 0);
}

std::shared_ptr<DBProperty> DBProperties::AddWithAttributes(const QString& Name, const corvalt::Value& Value,
                                                            int32_t Attributes) {
    auto p = DBProperty::create(Name, Value, Attributes);
    // A name already present raises here, and the property just made goes away with p.
    items_.add(Name, p);
    return p;
}

std::shared_ptr<DBProperty> DBProperties::Find(const QString& Name) const {
    const int i = items_.indexOf(Name);
    return i < 0 ? nullptr : items_.at(i);
}

void DBProperties::ReleaseObjectValues() {
    // The properties stay in the collection and only their values change, so whoever still holds
    // one of them sees Null as well.
    for (const auto& p : items_.items()) {
        if (p->Value().isObject()) p->setValue(corvalt::Value::null());
    }
}

}  // namespace stravon
