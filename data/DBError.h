// The error record of the data access library and its message table.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace corvalt {
class Error;
}

namespace stravon {

class DBError {
public:
    static std::shared_ptr<DBError> create();
    static std::shared_ptr<DBError> create(int32_t number, const QString& source, const QString& description,
                                           const QString& sqlState = QString());
    // The record of a raised error, with the SQL state of an engine error when it carries one.
    static std::shared_ptr<DBError> fromError(const corvalt::Error& error);

    const QString& SQLState() const { return sqlState_; }
    void setSQLState(const QString& v) { sqlState_ = v; }
    const QString& Description() const { return description_; }
    int32_t Number() const { return number_; }
    const QString& Source() const { return source_; }

    // Empties every text and sets Number to 0.
    void Clear();

    // Library-internal: only the library writes these.
    void setDescription(const QString& v) { description_ = v; }
    void setNumber(int32_t v) { number_ = v; }
    void setSource(const QString& v) { source_ = v; }

private:
    QString sqlState_;
    QString description_;
    int32_t number_ = 0;
    QString source_;
};

// The table text of an error number in a message locale (0 Romanian, 1 English);
// an empty text for a number outside the table or any other locale.
QString MessageTableText(int32_t number, int16_t locale);

}  // namespace stravon
