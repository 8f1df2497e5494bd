// The library functions the bound controls share: a recordset from a stored
// definition, the support view of a recordset, and the day-month-year reader.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/IRecordsetSupport.h"
#include "platform/value/Value.h"

namespace fernholt {

// A recordset from a stored definition. The kind is `aKind`, or else the first three
// characters of the definition; only "x07" (exact case) is known, any other kind
// gives nothing and no error. The reader's errors pass to the caller.
std::shared_ptr<stravon::DBRecordset> DBRstCreate(const QString& aDefinition,
                                                  const std::shared_ptr<stravon::DBConnection>& aConnection,
                                                  const QString& aKind = QString());

// A recordset from a compact "x07" definition, through the reader the program
// installs (setRecordsetBuilder07). This library's reading applies every item of the
// field-property section, the last one included. Without an installed reader it
// raises 1003 "No reader of recordset definitions is installed" (source
// "DB_UTILS::DBRstCreate07").
std::shared_ptr<stravon::DBRecordset> DBRstCreate07(
    const QString& aDefinition, const std::shared_ptr<stravon::DBConnection>& aConnection);

// The reader of compact definitions: definition, connection, and whether the last
// item of the field-property section is applied (True for this library).
using RecordsetBuilder07 = std::function<std::shared_ptr<stravon::DBRecordset>(
    const QString& aDefinition, const std::shared_ptr<stravon::DBConnection>& aConnection,
    bool applyLastFieldItem)>;
// Installs the reader (the program's own, shared with its other users); returns the previous one.
RecordsetBuilder07 setRecordsetBuilder07(RecordsetBuilder07 builder);

// The recordset seen through its support interface; nothing gives nothing.
std::shared_ptr<stravon::IRecordsetSupport> GetRstSupport(
    const std::shared_ptr<stravon::DBRecordset>& aRecordset);

// A day-month-year text ("31/12/2024", "1-2-3", "05.06.1999") read into a date
// without time, or Null when it is no valid date. Never raises.
corvalt::Value ParseDate(const QString& aText);

}  // namespace fernholt
