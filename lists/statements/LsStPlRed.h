// The reduced payroll statements: one grid row per person with its amounts, a
// two-row total block per work place and payment commission, the general total,
// recorded page breaks with signatures and the signature rows.
//
// The record sets share one query (the month's pay rows with their function, work
// place, person, extension with the commission's name, and the certificates with a
// notice summed per person) and differ in their columns. The layouts draw the
// header, a person's row and a level's two total rows from a table of their amount
// columns. The statement loop walks the record set with the writers of a layout.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

using RedRs = std::shared_ptr<stravon::DBRecordset>;

// The three record sets; errors go to the caller.
RedRs GetRcsLsStPlRedus();
RedRs GetRcsLsStPlBrevik();
RedRs GetRcsLsStPlOstrane();
// Their text, as traced and run.
enum class RedColumns { Redus, Brevik, Ostrane };
QString ComposeLsStPlRedSql(RedColumns columns);

// The one-row layout of 30 columns (2022) and the earlier one of 24 columns. A writer
// that fails logs with its own name and returns.
void CapLsStPlBrevik(int16_t rowHeight);
void PersLsStPlBrevik(int32_t row, int16_t rowHeight, const RedRs& rs);
void NivLsStPlBrevik(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level);
void CapLsStPlRedus(int16_t rowHeight);
void PersLsStPlRedus(int32_t row, int16_t rowHeight, const RedRs& rs);
void NivLsStPlRedus(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level);

// The summary block under a statement (layout 1), appended on a new page after the
// grid's last row. Until the to-pay amount of its tenth body row a failure goes to
// the statement; from there on a failing amount counts 0 and is kept in RedFailures.
void LsSt_PuneCentralizator(int16_t layout);

// The failures of the writers and the block since the statement started, for the
// clerk's message before the preview: "<writer>: [n]description".
QStringList& RedFailures();

// The statements: "Redus, fara detalii (1rd)" and the earlier 24-column one.
void LsStPlBrevik_2022();
void LsStPlBrevik_1rd();

}  // namespace corvalt::lists::modLsStPl
