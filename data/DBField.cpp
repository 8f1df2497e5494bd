#include "data/DBField.h"

#include <cmath>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

// A number for a numeric column that has no conversion of its own (double,
// numeric): numbers stay as they are, anything else must read as a number.
// Texts become Currency when the column keeps at most four decimals, else Double.
corvalt::Value toNumber(const corvalt::Value& v, int32_t dataType, int16_t scale) {
    if (v.isNumeric()) return v;
    if (v.isString() || v.isBoolean()) {
        if (dataType == adDouble) return corvalt::Value(v.toDouble());
        if (scale <= 4) {
            try {
                return corvalt::Value(v.toCurrency());
            } catch (const corvalt::ValueError& e) {
                if (e.number() != corvalt::ValueError::Overflow) throw;
            }
        }
        return corvalt::Value(v.toDouble());
    }
    throw corvalt::ValueError(corvalt::ValueError::TypeMismatch, QStringLiteral("Type mismatch"));
}

QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    for (QChar c : text) {
        if (c == QLatin1Char('\'')) out += QLatin1Char('\'');
        out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

}  // namespace

DBField::~DBField() {
    recordset_ = nullptr;
    if (properties_) properties_->ReleaseObjectValues();
}

void DBField::raiseInvalidValue() const {
    RaiseDBError(4008, QStringLiteral("Stravon"),
                 (MessageLocale() == 0 ? QStringLiteral("Valoare invalida in cimpul ")
                                       : QStringLiteral("Invalid field value, ")) +
                     caption_);
}

void DBField::raiseNotNull() const {
    RaiseDBError(4020, QStringLiteral("Stravon"),
                 MessageLocale() == 0
                     ? QStringLiteral("Cimpul ") + caption_ + QStringLiteral(" nu permite valori nule.")
                     : QStringLiteral("Field ") + caption_ + QStringLiteral(" don't allow null value"));
}

corvalt::Value DBField::Value() const {
    if (!recordset_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    return recordset_->currentCell(index_);
}

bool DBField::CurrencyValue(corvalt::Currency& out) const {
    return recordset_ && recordset_->currentCurrency(index_, out);
}

bool DBField::DoubleValue(double& out) const {
    return recordset_ && recordset_->currentDouble(index_, out);
}

// A write into the current record's cell as it is; without a current record to write,
// the field's invalid value.
void DBField::setCurrency(corvalt::Currency v) {
    if (!recordset_ || !TakesAmountAsIs(dataType_)) return setValue(corvalt::Value(v));
    if (!recordset_->putCurrentCurrency(index_, v)) raiseInvalidValue();
}

void DBField::setDouble(double v) {
    if (!recordset_ || !TakesDoubleAsIs(dataType_)) return setValue(corvalt::Value(v));
    if (!recordset_->putCurrentDouble(index_, v)) raiseInvalidValue();
}

corvalt::Value DBField::OrigValue() const {
    if (!recordset_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    return recordset_->GetFldOrigValue(recordset_->RecNo(), index_);
}

void DBField::setValue(const corvalt::Value& v) {
    // The common write of a computation: a number into a column that keeps it as it
    // is (a double or numeric column), or an amount into an amount column. It stores
    // what the conversions below would, without making the value again.
    if (recordset_ && StoresAsIs(dataType_, v)) {
        if (!recordset_->putCurrentValue(index_, v)) raiseInvalidValue();
        return;
    }
    if (v.isNull()) {
        if (!recordset_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
        if (recordset_->currentCellIsNull(index_)) return;
        if (!allowNull_) raiseNotNull();
        recordset_->SetFieldValue(index_, corvalt::Value::null());
        return;
    }

    if (v.isObject()) raiseInvalidValue();
    const bool emptyText = v.isEmpty() || (v.isString() && v.toText().isEmpty());
    if (emptyText && !allowNull_) raiseNotNull();

    corvalt::Value stored;
    try {
        switch (dataType_) {
            case adSmallInt:
            case adTinyInt:
            case adUnsignedTinyInt:
            case adUnsignedSmallInt:
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toInt16());
                break;
            case adInteger:
            case adUnsignedInt:
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toInt32());
                break;
            case adBigInt:
            case adUnsignedBigInt:
                // A personal or fiscal code of 13 digits: a Long when it fits, else a whole Double.
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toInt64());
                break;
            case adSingle:
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toSingle());
                break;
            case adCurrency:
            case adDecimal:
            case adVarNumeric:
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toCurrency());
                break;
            case adDouble:
            case adNumeric:
                stored = emptyText ? corvalt::Value::null() : toNumber(v, dataType_, precision_);
                break;
            case adDate:
            case adDBDate:
            case adDBTime:
            case adDBTimeStamp:
                stored = emptyText ? corvalt::Value::null() : corvalt::Value(v.toDate());
                break;
            case adBoolean:
                stored = emptyText ? corvalt::Value(false) : corvalt::Value(v.toBool());
                break;
            default:
                stored = emptyText ? corvalt::Value(QString()) : v;
                break;
        }
        if (!recordset_) raiseInvalidValue();
        recordset_->SetFieldValue(index_, stored);
    } catch (const std::exception&) {
        raiseInvalidValue();
    }
}

std::shared_ptr<DBProperties> DBField::Properties() {
    if (!properties_) properties_ = DBProperties::create();
    return properties_;
}

std::shared_ptr<DBProperty> DBField::AddProperty(const QString& aNAme, const corvalt::Value& aValue) {
    auto props = Properties();
    if (auto p = props->Find(aNAme)) {
        p->setValue(aValue);
        return p;
    }
    return props->Add(aNAme, aValue);
}

QString DBField::EscapeValue() const {
    return ValueLiteral(Value());
}

QString DBField::EscapeOrigValue() const {
    return ValueLiteral(OrigValue());
}

QString DBField::ValueLiteral(const corvalt::Value& v) const {
    if (v.isNull()) return QStringLiteral("NULL");

    // Numbers are always written with "." and never as free text: a value that is not
    // a number and does not read as one is refused.
    if (IsNumericType()) {
        if (v.isEmpty()) return QStringLiteral("NULL");
        if (v.isNumeric()) return v.toInvariantString();
        if (v.isBoolean()) return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        if (v.isString()) {
            try {
                return toNumber(v, dataType_ == adDouble || dataType_ == adSingle ? adDouble : adNumeric, 4)
                    .toInvariantString();
            } catch (const std::exception&) {
            }
        }
        raiseInvalidValue();
    }

    const DBConnection* connection = recordset_ ? recordset_->ActiveConnection().get() : nullptr;

    if (dataType_ == adBoolean) {
        if (connection && connection->ProviderType() == WXProvider) {
            // The socket path's flags are numeric: a Boolean counts as a number there.
            if (v.isNumeric() || v.isBoolean()) return QString::number(std::abs(v.toInt32()));
            return v.toText();
        }
        if (v.isBoolean()) return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        try {
            return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        } catch (const std::exception&) {
            raiseInvalidValue();
        }
    }

    // Dates and time stamps: a date, or a value that converts to one, written as
    // ISO text between apostrophes. The column's own default expression from the
    // catalogue (CURRENT_TIMESTAMP ...) is the one text that passes unquoted.
    if (dataType_ == adDBDate || dataType_ == adDBTimeStamp) {
        if (v.isEmpty()) return QStringLiteral("NULL");
        corvalt::Date d;
        bool ok = true;
        if (v.isDate()) {
            d = v.toDate();
        } else {
            try {
                d = v.toDate();
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok) {
            if (v.isString() && defaultValue_.isString() && !defaultValue_.toText().isEmpty() &&
                v.toText() == defaultValue_.toText())
                return v.toText();
            raiseInvalidValue();
        }
        return QLatin1Char('\'') + (dataType_ == adDBDate ? d.toIso() : d.toIsoDateTime()) +
               QLatin1Char('\'');
    }

    const QString text = v.isString() ? v.toText() : v.toInvariantString();
    if (connection) {
        const QString& registers = connection->SpecialRegisters();
        if (!registers.isEmpty() && registers.contains(QLatin1Char(';') + text + QLatin1Char(';')))
            return text;
    }
    return quoted(text);
}

}  // namespace stravon
