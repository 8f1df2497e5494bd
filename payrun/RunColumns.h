// The columns the payroll run reads of the month: the employee's pExtensii and
// pCorvalt rows narrowed to what the run computes with, instead of every column of
// both. Those are the typed columns (pay/Fields.h: the stages, the run and the store
// name no other), the columns the unit's rule plug-in names (its RecordColumns), the
// keys, the employee's bank (pPerson) and his table of leave brackets (pConcStat).
// A column read by another name is not in the run's record: the read fails, as a
// read of a column neither table has does.
#pragma once

#include <QString>
#include <QStringList>

namespace stravon {
class CatalogueSnapshot;
}

namespace corvalt::payrun::runcolumns {

// The run's columns of the month tables of `prefix` ("p", the working month, or
// "pArh", the archive), each qualified with the alias of its table: Ex (pExtensii)
// where that table has it, else Ps (pCorvalt), taken once; a name neither table has,
// as the catalogue knows them, is left out. The keys come first, then the typed
// columns in the order they were made, then `ruleColumns`, then Pn.CodBanca and
// Pc.CoNrTransa.
QStringList Selected(const stravon::CatalogueSnapshot& catalogue, const QString& prefix,
                     const QStringList& ruleColumns = {});

// The run's query over `selected` (as Selected gives them): the month's employees of a
// unit in the order of their number, with "?" for the unit, the year and the month.
QString Query(const QString& prefix, const QStringList& selected);

}  // namespace corvalt::payrun::runcolumns
