// What every class of the data access library shares: the constants of the
// connection, the library-wide message locale, the raise routines and the log
// line helper.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Secrets.h"

namespace stravon {

namespace engine {
class EngineError;
}

class DBConnection;
class DBError;
class ILogConsumer;

// Which path a connection is open on. The provider path is recognised by bit
// ADOProvider, never by equality; the engine bit is added to it (SQLite 5,
// PostgreSQL 9). The socket path is exactly WXProvider.
enum ProviderTypeConstants : int32_t {
    UnknownProvider = 0,
    ADOProvider = 1,
    WXProvider = 2,
    ADOMsAccess = 4,
    ADOMsSQLServer = 8,
    ProviderSQLite = ADOMsAccess,
    ProviderPostgreSQL = ADOMsSQLServer,
};

enum DBIsolationLevelConstants : int32_t {
    dbUncommitted_read = 0,
    dbRepeatable_read = 1,
    dbRead_stability = 2,
    dbCursor_stability = 3,
};

enum DBCursorTypeConstants : int32_t {
    dbCursorTypeReadOnly = 0,
    dbCursorTypeUpdatable = 1,
};

// The special registers of the socket path, each name enclosed in ";". A value
// literal equal to one of them is written without quotes.
inline constexpr const char* SocketSpecialRegisters =
    ";IDENTITY_VAL_LOCAL();CURRENT DATE;CURRENT NODE;CURRENT EXPLAIN SNAPSHOT;CURRENT PATH;CURRENT SCHEMA;"
    "CURRENT SERVER;CURRENT TIME;CURRENT TIMESTAMP;CURRENT TIMEZONE;USER;";

// The library's own version.
constexpr int StravonVersionMajor = 1;
constexpr int StravonVersionMinor = 0;
constexpr int StravonVersionRevision = 0;
// "major.minor.revision".
QString LibraryVersion();

// The message locale of the whole library: 0 Romanian texts, 1 English, any other
// value no table text. Set by every open whose connection string names "IdLocale".
int16_t MessageLocale();
void setMessageLocale(int16_t locale);

// Raises `number` as corvalt::Error. With an empty text the description is the
// table text of the current locale (no prefix); otherwise it is "[0] " + text.
[[noreturn]] void RaiseDBError(int32_t number, const QString& source, const QString& text = QString());

// Replaces the error's description by its table text (when the number is in the
// table and the locale is 0 or 1), appends `suffix` and raises it unchanged otherwise.
[[noreturn]] void ApplyMessageText(DBError& error, const QString& suffix = QString());

// Raises an engine failure for a connection: stores number, source, SQL state and
// description (`text` when not empty) in the connection's Error and raises them
// unchanged, as an engine::EngineError (a corvalt::Error). On the socket path the
// connection's Error is raised through ApplyMessageText instead.
[[noreturn]] void RaiseProviderError(DBConnection& connection, const engine::EngineError& error,
                                     const QString& text = QString());

// The errors of the keyed collections (properties, parameters, fields), numbered as
// the original collections numbered them: 9 "Subscript out of range", 5 "Invalid
// procedure call or argument" (unknown key), 457 for a key already present.
[[noreturn]] void RaiseSubscriptOutOfRange();
[[noreturn]] void RaiseUnknownKey();
[[noreturn]] void RaiseDuplicateKey();

// Items in the order of adding, each under a key compared without regard to case.
template <class T>
class KeyedItems {
public:
    using Items = std::vector<std::shared_ptr<T>>;

    // Raises 457 when the key is already present.
    void add(const QString& key, std::shared_ptr<T> item) {
        if (indexOf(key) >= 0) RaiseDuplicateKey();
        items_.push_back(std::move(item));
        keys_.push_back(key.toCaseFolded());
    }
    // -1 when absent.
    int indexOf(const QString& key) const {
        const QString folded = key.toCaseFolded();
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == folded) return int(i);
        }
        return -1;
    }
    // Raises 5 when absent.
    int requireKey(const QString& key) const {
        const int i = indexOf(key);
        if (i < 0) RaiseUnknownKey();
        return i;
    }
    // Raises 9 unless 0 <= position < size.
    int requirePosition(double position) const {
        if (!(position >= 0 && position < double(items_.size()))) RaiseSubscriptOutOfRange();
        return int(position);
    }
    const std::shared_ptr<T>& at(int i) const { return items_[size_t(i)]; }
    void erase(int i) {
        items_.erase(items_.begin() + i);
        keys_.erase(keys_.begin() + i);
    }
    int size() const { return int(items_.size()); }
    const Items& items() const { return items_; }

private:
    Items items_;
    std::vector<QString> keys_;  // case-folded, parallel to items_
};

// Writes one line to a log consumer (nothing when it is null): `name` followed by
// `text`, which begins with "]".
void WriteLogLine(const std::shared_ptr<ILogConsumer>& consumer, const QString& name, const QString& text,
                  int level, const QString& context);

// The one masking routine of the program (platform/value/Secrets.h).
using corvalt::MaskSecrets;

// The connection string with its secret values blanked (MaskSecrets with an empty
// mask). For log lines and error texts.
QString StripPassword(const QString& connectionString);

}  // namespace stravon
