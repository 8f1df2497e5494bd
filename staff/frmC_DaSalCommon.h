// What the salary data window's modules share: the columns of the component and
// increment tables, numbers read and written as the window's boxes hold them, and
// the window's message box pieces. Internal to staff/.
#pragma once

#include <QString>

#include <cmath>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "staff/ModSQLsCommon.h"
#include "staff/PersonValues.h"
#include "staff/SavedRows.h"

namespace corvalt::shell {
class PluginLoader;
}
class QWidget;

namespace corvalt::staff {

// The employee's record sets as the window shows them, and his month rows as he
// was shown or as the window last saved them (pCorvalt, then pExtensii).
struct DaSalRecords {
    std::shared_ptr<stravon::DBRecordset> rcsCorvalt, rcsExtensii, rcsConcStat, rcsPerson;
    std::vector<WatchedRow> watched;
};

}  // namespace corvalt::staff

namespace corvalt::staff::dasal {

// The boxes' title and paragraph break, as the personal-data windows have them.
using person::kBreak;
inline constexpr int kStopIcon = 16;
inline constexpr int kInfoIcon = 64;
inline constexpr int kWarnIcon = 48;
inline constexpr int kYesNoDefaultNo = 4 + 256 + 32;

inline constexpr int kSlots = 30;
// Rows of GCf_SBz.
inline constexpr int kActivSBz = 0, kDenScrSBz = 1, kPrSBz = 3, kRapAntSBz = 4, kTranSBz = 6;
// Rows of GCf_Sp.
inline constexpr int kActivSp = 0, kDenScrSp = 2, kPeOreSp = 4, kPrSp = 6, kTranSp = 7, kSFLSp = 8, kSFZSp = 9;

// A value as a number: Null, Empty and what is no number count as 0.
inline double num0(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    try {
        if (v.isNumeric()) return v.toDouble();
        return ModSQLs::internal::leadingNumber(v.toText().trimmed());
    } catch (const corvalt::Error&) {
        return 0;
    }
}
inline corvalt::Value nz(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? corvalt::Value(int32_t(0)) : v;
}
inline double sbz(int column, int slot) {
    return num0(GCf_SBz(column, slot));
}
inline double sp(int column, int slot) {
    return num0(GCf_Sp(column, slot));
}
using ModSQLs::internal::leadingNumber;

// A number as plain decimal text: "1230", "0.75", "-3".
inline QString plain(double v) {
    if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(qint64(v));
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}
inline QString plainValue(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    if (v.isNumeric()) return plain(v.toDouble());
    return v.toText().trimmed();
}
inline QString trimmedValue(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}
inline QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}
// The number in the first character of a code list ("1-..." gives 1).
inline int firstDigit(const QString& list) {
    return list.isEmpty() ? 0 : list.left(1).toInt();
}
// How many objects of that name the database has (0 or 1); a failed probe is 0.
inline int16_t objectCount(const QString& name) {
    try {
        return DBConn && stravon::Dialect::ObjectExists(*DBConn, name) ? 1 : 0;
    } catch (const corvalt::Error&) {
        return 0;
    }
}

// A column of the record set's current row; Null past its end or without it.
inline corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) {
    if (!rs || rs->Eof()) return corvalt::Value();
    // A column the record set was not opened with reads as empty.
    try {
        auto f = rs->Fields()->Item(column);
        return f ? f->Value() : corvalt::Value();
    } catch (const corvalt::Error&) {
        return corvalt::Value();
    }
}

// The combo's list (code-name items separated by ";") and the chosen code.
void setCombo(QWidget* window, const QString& combo, const QString& list, int id);
// The loader handed in by the tests, or null for the program's.
PluginLoader* pluginLoader();
// The employee chosen in the employees' summary picker opened over `owner` on the
// number typed; Null when none was chosen.
corvalt::Value PickEmployee(QWidget* owner, const QString& typed);

}  // namespace corvalt::staff::dasal
