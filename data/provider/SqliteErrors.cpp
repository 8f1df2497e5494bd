// The SQLite engine: its errors, with the PostgreSQL SQL state of the same condition.
#include "data/provider/SqliteEngineImpl.h"

#include <sqlite3.h>

namespace stravon::engine::sqlite {

// Turns SQLite result codes into the engine's errors: makeError joins number, source name and
// message with an SQL state, chosen first by the full extended code, then by its primary code, and
// for the generic error by the message text.
const QString& source() {
    static const QString s = QStringLiteral("SQLite");
    return s;
}

namespace {

// The PostgreSQL SQL state of the same condition, where there is one.
QString sqlStateFor(int extendedCode, const char* message) {
    // A null message becomes an empty text, which matches none of the tests below.
    const QByteArray m(message ? message : "");
    switch (extendedCode) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return QStringLiteral("23505");
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return QStringLiteral("23503");
        case SQLITE_CONSTRAINT_NOTNULL:
            return QStringLiteral("23502");
        case SQLITE_CONSTRAINT_CHECK:
            // The schema's checks standing for PostgreSQL's type limits (schema/SchemaModel.h).
            if (m.contains("CHECK constraint failed: corvalt_len_")) return QStringLiteral("22001");
            if (m.contains("CHECK constraint failed: corvalt_num_")) return QStringLiteral("22003");
            return QStringLiteral("23514");
        default:
            break;
    }
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY, and so 55P03.
    switch (extendedCode & 0xff) {
        // Reached by constraint kinds not named above, or when only the primary code 19 was
        // passed.
        case SQLITE_CONSTRAINT:
            return QStringLiteral("23000");
        case SQLITE_INTERRUPT:
            return QStringLiteral("57014");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("55P03");
        case SQLITE_READONLY:
            return QStringLiteral("25006");
        case SQLITE_CANTOPEN:
            return QStringLiteral("08001");
        case SQLITE_FULL:
            return QStringLiteral("53100");
        case SQLITE_TOOBIG:
            return QStringLiteral("54000");
        case SQLITE_MISMATCH:
            return QStringLiteral("42804");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return QStringLiteral("XX001");
        // One code covers many failures, so SQLite's English wording decides; an unmatched message
        // ends as HY000.
        case SQLITE_ERROR:
            if (m.contains("syntax error") || m.contains("incomplete input")) return QStringLiteral("42601");
            if (m.startsWith("no such table")) return QStringLiteral("42P01");
            if (m.startsWith("no such column")) return QStringLiteral("42703");
            if (m.contains("already exists")) return QStringLiteral("42P07");
            break;
        default:
            break;
    }
    return QStringLiteral("HY000");
}

}  // namespace

EngineError makeError(int extendedCode, const QString& message) {
    // The temporary UTF-8 bytes live until the end of this full expression, so the pointer stays
    // valid throughout sqlStateFor.
    return EngineError(sqliteErrorNumber(extendedCode), source(), message,
                       sqlStateFor(extendedCode, message.toUtf8().constData()));
}

}  // namespace stravon::engine::sqlite
