// The PostgreSQL engine's words that its parts share: the source of its errors, the
// built-in types and how a column's values are read, what the catalogue says of a
// table's columns, and the holder of one of the server's results.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QHash>
#include <QString>

#include <libpq-fe.h>

#include "data/provider/Engine.h"

namespace stravon::engine::postgres {

// The engine's name, the source of its errors.
const QString& source();
// A failure with the SQL state `sqlState`.
EngineError stateError(const char* sqlState, const QString& message);

// Type OIDs of the built-in types (pg_type.h).
enum : Oid {
    BOOLOID = 16,
    BYTEAOID = 17,
    CHAROID = 18,
    NAMEOID = 19,
    INT8OID = 20,
    INT2OID = 21,
    INT4OID = 23,
    TEXTOID = 25,
    OIDOID = 26,
    FLOAT4OID = 700,
    FLOAT8OID = 701,
    MONEYOID = 790,
    BPCHAROID = 1042,
    VARCHAROID = 1043,
    DATEOID = 1082,
    TIMEOID = 1083,
    TIMESTAMPOID = 1114,
    TIMESTAMPTZOID = 1184,
    TIMETZOID = 1266,
    NUMERICOID = 1700,
};

enum class Kind {
    Bool,
    Int16,
    Int32,
    Int64,
    Float4,
    Float8,
    Currency,
    NumericDouble,
    Money,
    DateTime,
    Time,
    Text,
    Bytea
};

struct TypeInfo {
    int adoType = adVarChar;
    Kind kind = Kind::Text;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

// The ADO type, the width and the reading of a column of type `type` with modifier `typmod`.
TypeInfo mapType(Oid type, int typmod);

struct ColumnMeta {
    QString name;
    bool notNull = false;
    QString defaultText;
    bool autoIncrement = false;
};

struct TableMeta {
    QString name;
    QHash<int, ColumnMeta> columns;  // by attnum
};

class Result {
public:
    explicit Result(PGresult* r = nullptr) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return r_; }
    PGresult* release() {
        PGresult* r = r_;
        r_ = nullptr;
        return r;
    }

private:
    PGresult* r_;
};

}  // namespace stravon::engine::postgres
