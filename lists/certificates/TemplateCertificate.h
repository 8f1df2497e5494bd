// What the certificates filled into a template share: the template loaded afresh into
// its grid before each certificate, so that nothing of the one before survives, the
// drawing steps passed over when they fail, and the values as the forms print them.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

// Loads "<template folder><name>.ogl" into the grid again; false (told to the user,
// the status text and the busy flag cleared) when it cannot be read.
bool ReloadTemplate(corvalt::print::TabulorGrid* grid, const QString& name);

// Runs one drawing step; a failing one is passed over.
template <class F>
void TemplateStep(F&& f) {
    try {
        f();
    } catch (const corvalt::Error&) {
    } catch (const std::exception&) {
    }
}

// A value that is none, empty or blanks only.
bool BlankValue(const corvalt::Value& v);
// The field's text trimmed; empty for no value.
QString TrimmedField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name);
// A date box of the window (the certificate date unless named) as "dd.mm.yyyy"; empty
// without a date.
QString WindowDate(AdevWindow& window, const QString& box = QStringLiteral("TxDt_DataAdev"));
// The unit's rows of the certificate type (UnitBlockSql), `traced` written to the
// trace (the statement itself when empty); null when the certificate stops (a failed
// read reported, no row told on the status line).
std::shared_ptr<stravon::DBRecordset> UnitRows(int type, const QString& traced = QString());
// Writes the text into the cell, passed over when the text or the cell fails.
void PutCell(corvalt::print::TabulorGrid* grid, int row, int col, const std::function<QString()>& text);

// Where a form has the identity rows: the row of the CNP line and the columns of its
// document kind, series and number; the issuer line and the address line follow it.
struct IdentityPlace {
    int row = 8;
    int kindCol = 13, seriesCol = 17, numberCol = 20;
};

// The identity rows from the person row, by default those of the declaration and the
// co-insured certificate: (8, 4) CNP, (8, 13) document kind, (8, 17) series, (8, 20)
// number, (9, 2) issuer, (9, 13) issue date, (9, 21) locality, (10, 3) street, (10, 14)
// number, (10, 17) block, (10, 20) flat, (10, 24) sector or county.
void IdentityRows(corvalt::print::TabulorGrid* grid, const std::shared_ptr<stravon::DBRecordset>& rs,
                  const IdentityPlace& at = {});

}  // namespace corvalt::lists::mod_LsAdev
