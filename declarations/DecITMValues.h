// How the labour-inspectorate declaration's values read between its boxes, the
// month's record in memory and the statements of its save: a record's text or
// number as a box shows it, a box's number as the statement carries it or as a
// check weighs it, a combo's code, and the texts that may stay empty.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::declarations::DecITMValues {

// A text of the record as a box shows it; empty for none.
QString TextOf(const corvalt::Value& v);

// A number of the record as a box shows it: "12345", "12.5", "0" for none.
QString NumberText(const corvalt::Value& v);

// The number a box holds, as the statement carries it; raises 13 naming the field
// for a text that is not a number, before any statement runs. Empty is 0.
QString BoxNumber(const QString& text, const QString& field);

// The number of a box for a check; a text that is not a number reads as NaN.
double NumberOf(const QString& text);

// The code chosen in a combo box; -1 for none.
int32_t ComboCode(QWidget* combo);

// The record's texts that may be left empty (the save keeps one blank for them).
bool OptionalText(const QString& column);

}  // namespace corvalt::declarations::DecITMValues
