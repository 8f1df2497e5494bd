// Recordset definitions: the texts that describe a DBRecordset (statement,
// recordset properties, per-field settings), in the XML form (read and written)
// and the compact "x07" form (read only). The compact reader is the one the
// bound controls use as well: it is installed into Fernholt when this library loads.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/ShellNames.h"

namespace stravon {
class DBConnection;
class DBRecordset;
}  // namespace stravon

namespace corvalt::shell {

namespace DBPersistEx {

// A recordset from either form: a text that, without its leading blanks, begins
// with "x07" goes to the compact reader, any other text to the XML reader. The
// connection may be null for the XML form only.
std::shared_ptr<stravon::DBRecordset> DBRstCreate(const QString& text,
                                                  const std::shared_ptr<stravon::DBConnection>& connection);

// The XML reader. Without a connection the recordset is built unopened from the
// declared fields (text fields of size -1 unless the definition says otherwise);
// with one the statement runs and the returned fields are adjusted.
std::shared_ptr<stravon::DBRecordset> Res2Rst_(const QString& text,
                                               const std::shared_ptr<stravon::DBConnection>& connection);

// The compact reader. `applyLastFieldItem` also applies the field item after the
// last "\;" of the field section (the bound controls read it so); the program's
// own reading leaves it out. Raises 1000 to 1002 (source "DB_UTILS::DBRstCreate07")
// and the statement's failure offset by the object-error base.
std::shared_ptr<stravon::DBRecordset> DBRstCreate07(const QString& text,
                                                    const std::shared_ptr<stravon::DBConnection>& connection,
                                                    bool applyLastFieldItem = false);

// The XML writer, CR LF line ends and tab indentation; `full` = 1 adds DataType,
// Size, Precision and AllowNull to every field.
QString Rst2Res(const std::shared_ptr<stravon::DBRecordset>& recordset, int16_t full);

// The statement of an XML definition, CDATA removed.
QString GetSQLStatement(const QString& xml);
// The definition with its statement replaced.
QString SetSQLStatement(const QString& xml, const QString& sql);
// The text protected for XML: inside one CDATA section when it holds "<", ">" or "&",
// or when it has two characters or more and begins or ends with a blank.
QString WrapCData(const QString& text);

// Installs the compact reader into the bound-controls library (done at load; safe to repeat).
void InstallRecordsetBuilder07();

}  // namespace DBPersistEx

}  // namespace corvalt::shell
