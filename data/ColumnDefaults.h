// A column's default as the engine's catalogue writes it (SQL text), turned into the
// value a new record of a recordset starts with.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"

namespace stravon {

// A column default as the catalogue writes it (SQL text), turned into the value a new
// record starts with: a quoted text gives its content, a number its value in the
// column's type, TRUE and FALSE a Boolean. NULL and every expression (a function call,
// CURRENT_TIMESTAMP) give Empty: the engine computes them when the INSERT leaves the
// column out. A date column keeps its expression as text, which the INSERT writes as
// it stands, so that there too the engine computes it.
corvalt::Value CatalogueDefault(const QString& sql, int32_t adoType);
// True for a catalogue default that CatalogueDefault leaves to the engine.
bool IsDefaultExpression(const QString& sql);

}  // namespace stravon
