// The withholding certificate (type 3): the amounts withheld from the employee's pay
// month by month over the chosen number of months, with their total, drawn from code
// on the window's Tabulor1.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// What AdeverintaRetinere(kind) gives: asked of the database (empty when it has no such
// function) unless another source is put in (a test's); null restores the database.
void SetAdeverintaRetinereText(std::function<QString(int kind)> text);
QString AdeverintaRetinereText(int kind);

// The month indexes (year * 12 + month) of the period: the last `months` months up to
// the working month `current` when `including`, else up to the month before it.
void WithheldRange(int32_t current, int32_t months, bool including, int32_t& first, int32_t& last);

// The name of a table or view (letters, digits and underscores, an optional schema
// prefix) quoted as an identifier for the engine; empty for any other text.
QString QuotedSourceName(const QString& name, bool postgres);

// The statement of the amounts: from the source that AdeverintaRetinere(3) names, or,
// when `source` is empty, from the debts tables with the person's sex, name and CNP.
QString AdevRetineriSql(const QString& source, int32_t marca, int32_t first, int32_t last, bool including);

// Anul, Luna, Marca, Suma, sex, nume, cnp of the employee of the grid's current row for
// the months of the window's period, newest first. Null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsAdevRetineri();

// Draws, previews and clears the certificate (the employee number is not used: the
// employee is the grid's current row).
void LsAdevRetineri(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevRetineri();

}  // namespace corvalt::lists::mod_LsAdev
