// The extended payroll statements with four and five grid rows per person: the
// driver that lays the statement out page by page (switches, record set, page set-up,
// the walk with its work-place, commission and general totals, page breaks with
// signatures, the signature block, the preview), and the three writers of each
// layout: the column header, the person block and the level block.
//
// The three writers walk one table of members (ExtinsPlan.h), so that every person
// value and every total stands in the rows and columns of its caption.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "lists/statements/ExtinsSwitches.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// The drivers; ISBz and ISBzEf as the dispatcher passes them (-1 or True for on).
// The third flag has no effect.
void LsStPlExtins4R(int16_t ISBz, int16_t ISBzEf, int16_t third);
void LsStPlExtins5R(int16_t ISBz, int16_t ISBzEf, int16_t third);

// The writers of the four-row layout. A writer that fails logs with its own name,
// keeps the cells it wrote and returns; the driver tells the clerk before the
// preview that the statement is incomplete.
void CapLsStPlExtins4R(int16_t rowHeight, int16_t ISBz, int16_t ISBzEf);
int32_t GetColsLsStPlExtins4R(int16_t ISBz);
void PersLsStPlExtins4R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs,
                        int16_t ISBz, int16_t ISBzEf, int32_t NrClasa, int32_t NrGradatie);
void NivLsStPlExtins4R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs,
                       int16_t level, int16_t ISBz, int16_t ISBzEf);

// The writers of the five-row layout, as those of the four-row one.
void CapLsStPlExtins5R(int16_t rowHeight, int16_t ISBz, int16_t ISBzEf);
int32_t GetColsLsStPlExtins5R(int16_t ISBz);
void PersLsStPlExtins5R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs,
                        int16_t ISBz, int16_t ISBzEf, int32_t NrClasa, int32_t NrGradatie);
void NivLsStPlExtins5R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs,
                       int16_t level, int16_t ISBz, int16_t ISBzEf);

// The expanded five-row statement: the frame of the layout, without amounts.
void LsStPlExpandat5R();

// The failures of the writers since the driver started: "<writer>: [n]description".
QStringList ExtinsWriterFailures();

}  // namespace corvalt::lists::modLsStPl
