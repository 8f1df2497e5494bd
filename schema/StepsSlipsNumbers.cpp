// The numbers as the slips print them, SQL functions of both engines (SQLite calls the
// C++ body, the server its own SQL), which the slips' views and procedures read
// (StepsSlips.cpp):
//
// F_FlutSuma(value): an amount or a quantity as the slips print it, two decimals
// with "." and no grouping.
//
// F_FlutStr(value, decimals): a number as the grid slips print it: rounded half away
// from zero to `decimals` places, written with exactly that many, "." and no blanks;
// a zero has no sign; Null stays Null.
//
// A database in use gets a changed server body when it is next prepared
// (CreateSqlFunctions compares each function's body with the one here).
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/SqlFunctions.h"
#include "platform/value/Value.h"

namespace corvalt::schema {

namespace {

// Two decimals, halves away from zero, "." and no grouping.
corvalt::Value flutSuma(const std::vector<corvalt::Value>& args) {
    const double v = args[0].toDouble();
    const double r = std::round(v * 100.0 + (v >= 0 ? 1e-9 : -1e-9)) / 100.0;
    return corvalt::Value(QString::number(r == 0 ? 0.0 : r, 'f', 2));
}

// The value rounded half away from zero to `decimals` places (0 to 10).
corvalt::Value flutStr(const std::vector<corvalt::Value>& args) {
    const int decimals = std::clamp(args[1].toInt32(), 0, 10);
    const double scale = std::pow(10.0, decimals);
    const double v = args[0].toDouble();
    // The nudge keeps a half that the binary number holds a little below its
    // decimal text (2.345) a half.
    double r = std::round(v * scale + (v >= 0 ? 1e-9 : -1e-9)) / scale;
    if (r == 0) r = 0;  // no "-0"
    return corvalt::Value(QString::number(r, 'f', decimals));
}

void registerFunctions() {
    stravon::SqlFunction f;
    f.name = QStringLiteral("F_FlutSuma");
    f.arity = 1;
    f.body = &flutSuma;
    f.postgresArguments = {{QStringLiteral("p_value"), QStringLiteral("NUMERIC")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    f.postgresLanguage = QStringLiteral("sql");
    // round keeps two places and a rounded zero has no sign; a body of immutable
    // parts is put in the statement's place by the server, not called row by row.
    f.postgresBody = QStringLiteral("SELECT CAST(round(p_value, 2) AS VARCHAR)");
    stravon::RegisterSqlFunction(f);

    stravon::SqlFunction str;
    str.name = QStringLiteral("F_FlutStr");
    str.arity = 2;
    str.body = &flutStr;
    str.postgresArguments = {{QStringLiteral("p_value"), QStringLiteral("NUMERIC")},
                             {QStringLiteral("p_decimals"), QStringLiteral("INTEGER")}};
    str.postgresReturns = QStringLiteral("VARCHAR");
    str.postgresLanguage = QStringLiteral("sql");
    // PostgreSQL rounds a NUMERIC half away from zero and keeps the scale asked for;
    // adding 0 of that scale drops the sign of a rounded zero.
    str.postgresBody = QStringLiteral(
        "SELECT CAST(round(p_value, LEAST(GREATEST(p_decimals, 0), 10)) + 0 AS VARCHAR)");
    stravon::RegisterSqlFunction(str);
}

const bool functionsRegistered = (registerFunctions(), true);

}  // namespace

}  // namespace corvalt::schema
