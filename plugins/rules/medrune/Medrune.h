// The hospital units' rule library: the common routines of its two controls
// (the salary-data panel ParticDaSal and the timesheet flag ParticPont) and its
// month-closing hooks, which only the library itself may create.
#pragma once

#include <QString>

#include <cstdint>

#include "plugins/rules/common/RuleFrame.h"
#include "platform/value/Value.h"

namespace corvalt::plugins::medrune {

inline const QString kLibrary = QStringLiteral("Medrune");

// 0 for a null value, otherwise the value unchanged (an empty text stays empty).
corvalt::Value NullToZero(const corvalt::Value& v);
// The number a stored or configured value holds: null, empty and a text without a
// leading number give 0.
double NumberOf(const corvalt::Value& v);
// A text of the host window as the whole number it starts with, for a statement.
QString WholeNumber(const QString& text);
// The unit, year and month of the context and the employee shown, as the WHERE
// of the employee's month row ("Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3");
// `year` is how the statement spells the year column.
QString MonthRowWhere(const corvalt::plugins::rules::ParticContext& ctx, const QString& marcaText,
                      const QString& year = QStringLiteral("Anul"));

// The month-closing hooks of the library, not offered to the program.
class ParticMain : public corvalt::plugins::rules::ParticMain {
public:
    using corvalt::plugins::rules::ParticMain::ParticMain;
};

}  // namespace corvalt::plugins::medrune
