// The consistency rules of the declarations are recordset definitions kept in resParam:
// one statement returning a row per finding, and the fields the checks window shows.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::schema {

// A field a rule shows: its caption and the width of its column in the printed list.
struct Shown {
    const char* field;
    const char* caption;
    int width;
};

// A rule's recordset definition: its statement and the fields shown.
QString ruleDefinition(const QString& sql, const std::vector<Shown>& fields);

}  // namespace corvalt::schema
