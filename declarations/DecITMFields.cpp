/*
 * Finds each box or record column by name at the moment of the call, so nothing is cached between
 * load, checks and save.
 */
#include "declarations/DecITMFields.h"

#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DecITMValues.h"

namespace corvalt::declarations {

using corvalt::Value;

QString DecITMFields::text(const QString& box) const {
    // The cast gives null both for an unknown name and for another kind of control, so either
    // reads as empty text.
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(control(box))) return t->Text();
    return QString();
}

void DecITMFields::setText(const QString& box, const QString& t) const {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(box))) b->setText(t);
}

int32_t DecITMFields::code(const QString& combo) const {
    return DecITMValues::ComboCode(control(combo));
}

bool DecITMFields::ticked(const QString& check) const {
    // The name must belong to a check box; only the value 1 counts as ticked.
    return qobject_cast<fernholt::DBCheckBox*>(control(check))->Value() == 1;
}

Value DecITMFields::recordValue(const QString& column) const {
    return record_->Fields()->Item(Value(column))->Value();
}

void DecITMFields::setRecordValue(const QString& column, const Value& v) const {
    record_->Fields()->Item(Value(column))->setValue(v);
}

void DecITMFields::setRecordNumber(const QString& column, const QString& literal) const {
    setRecordValue(column, Value(literal.toDouble()));
}

}  // namespace corvalt::declarations
