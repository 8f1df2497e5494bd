// The records of the DBF files a month's declarations write, read back with the
// program's DBF reader, for the end-to-end tests of the month.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

#include "platform/dbf/DbfReader.h"
#include "platform/value/Error.h"

namespace corvalt::app::firstmonth {

// A record: its fields by name in upper case.
using DbfRecord = std::map<QString, QString>;

// The records of a DBF file the month wrote; none when the file cannot be read (the
// failure says why).
inline std::vector<DbfRecord> dbfRecords(const QString& path) {
    std::vector<DbfRecord> out;
    corvalt::DbfReader dbf;
    try {
        dbf.Open(path);
        for (int r = 0; r < dbf.GetRecordCount(); ++r) {
            dbf.Seek(r);
            if (dbf.IsDeleted()) continue;
            DbfRecord record;
            for (size_t f = 0; f < dbf.Fields().size(); ++f)
                record[dbf.Fields()[f].name.toUpper()] = dbf.GetValue(int(f));
            out.push_back(std::move(record));
        }
    } catch (const corvalt::Error& e) {
        ADD_FAILURE() << path.toStdString() << ": " << e.description().toStdString();
    }
    return out;
}

// The record of a DBF file whose field `field` holds `value`, or null.
inline const DbfRecord* recordWith(const std::vector<DbfRecord>& records, const QString& field, const QString& value) {
    for (const auto& r : records)
        if (auto it = r.find(field); it != r.end() && it->second == value) return &r;
    return nullptr;
}

// A number of a DBF record, NaN when the record or the field is missing.
inline double dbfNumber(const DbfRecord* record, const char* field) {
    if (!record) return std::nan("");
    const auto it = record->find(QLatin1String(field));
    return it == record->end() || it->second.isEmpty() ? std::nan("") : it->second.toDouble();
}

}  // namespace corvalt::app::firstmonth
