/*
 * Builds the error records that callers share by pointer and looks up fixed message texts by
 * number. A raised error passes through fromError, which adds the SQL state if there is one and
 * hands everything to the four-argument create. The message lookup stands apart: no record is
 * filled from it here.
 */
#include "data/DBError.h"

#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

std::shared_ptr<DBError> DBError::create() {
    return std::make_shared<DBError>();
}

std::shared_ptr<DBError> DBError::create(int32_t number, const QString& source, const QString& description,
                                         const QString& sqlState) {
    auto e = std::make_shared<DBError>();
    e->number_ = number;
    e->source_ = source;
    e->description_ = description;
    e->sqlState_ = sqlState;
    return e;
}

std::shared_ptr<DBError> DBError::fromError(const corvalt::Error& error) {
    QString sqlState;
    // The pointer form of the cast gives null for an error of another type instead of throwing, so
    // sqlState then stays empty.
    if (auto* engineError = dynamic_cast<const engine::EngineError*>(&error))
        sqlState = engineError->sqlState();
    return create(error.number(), error.source(), error.description(), sqlState);
}

// Empties the record in place, so everyone holding a pointer to it sees the change.
void DBError::Clear() {
    description_.clear();
    source_.clear();
    sqlState_.clear();
    number_ = 0;
}

namespace {

struct TableText {
    int32_t number;
    const char* romanian;
    const char* english;
};

// A number without a row, such as the 4020 DBField raises with its own text, yields an empty
// string.
constexpr TableText kMessageTable[] = {
    {4002, "Operatie invalida in starea actuala.", "Invalid operation in actual state."},
    {4003, "Nu exista articol curent valid.", "Current record is invalid."},
    {4004, "Nr. articol invalid.", "Reccord no is invalid."},
    {4005, "Recordsetul este read only(Are PK ?).", "Recordset is read only(Has PK ?)."},
    {4007, "Articolul curent este intr-o stare invalida(sters !?).",
     "The current record is in the invalid state(deleted !?)."},
    {4008, "Tipul valorii folosite este invalid in contextul actual.",
     "The type of used value is invalid in this context."},
    {4022, "Nu exista PK definit.", "No PK definition found."},
    {4100, "Operatie neimplementata de provider.", "Operation notimplemented by provider."},
    {4110, "Violare conditie de unicitate(PK).", "Duplicate key violation(PK)."},
    {4111, "Articolul referit de alte tabele(in relatie).",
     "The record pointed by other tables (in relation)."},
};

}  // namespace

QString MessageTableText(int32_t number, int16_t locale) {
    // Must come before the loop: the choice below tests only for 0, so locale 2 would otherwise
    // get the English text.
    if (locale != 0 && locale != 1) return QString();
    for (const auto& t : kMessageTable) {
        if (t.number == number) return QString::fromUtf8(locale == 0 ? t.romanian : t.english);
    }
    return QString();
}

}  // namespace stravon
