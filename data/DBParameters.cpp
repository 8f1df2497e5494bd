/*
 * Builds command parameters and resolves each lookup or removal to a 0-based position in the keyed
 * container, which Item and Remove then use.
 */
#include "data/DBParameters.h"

#include <cmath>

namespace stravon {

std::shared_ptr<DBParameter> DBParameter::create() {
    return std::make_shared<DBParameter>();
}

DBParameter::~DBParameter() = default;

std::shared_ptr<DBProperties> DBParameter::Properties() {
    // Also creates a fresh collection if setProperties was last given null.
    if (!properties_) properties_ = DBProperties::create();
    return properties_;
}

std::shared_ptr<DBParameters> DBParameters::create() {
    return std::make_shared<DBParameters>();
}

std::shared_ptr<DBParameter> DBParameters::Append(const QString& Name, DBFieldTypeConstans DataType,
                                                  int32_t Direction, const corvalt::Value& Value) {
    auto p = DBParameter::create();
    p->setName(Name);
    p->setDataType(DataType);
    p->setDirection(Direction);
    p->setValue(Value);
    items_.add(Name, p);
    return p;
}

// A number is the 1-based position; a text, even one that reads as a number, is a key.
int DBParameters::positionOf(const corvalt::Value& vntIndexKey) const {
    // Rounding comes before the subtraction, and the order matters for halves: in the default mode
    // 2.5 rounds to 2 and gives 0-based position 1, whereas 2.5 - 1 = 1.5 would round to 2.
    if (vntIndexKey.isNumeric()) return items_.requirePosition(std::nearbyint(vntIndexKey.toDouble()) - 1);
    return items_.requireKey(vntIndexKey.toText());
}

std::shared_ptr<DBParameter> DBParameters::Item(const corvalt::Value& vntIndexKey) const {
    return items_.at(positionOf(vntIndexKey));
}

void DBParameters::Remove(const corvalt::Value& vntIndexKey) {
    // The position is resolved first, so an index or key that raises does so before anything is
    // erased.
    items_.erase(positionOf(vntIndexKey));
}

}  // namespace stravon
