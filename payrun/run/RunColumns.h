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
// "pArh", the archive), each qualified with the alias of its table and spelt as the
// catalogue has it: in the order of the tables' columns, pExtensii's (Ex) then
// pCorvalt's (Ps), as the read of every column had them, a name both tables have (the
// keys) taken once, from pExtensii; a name neither table has, as the catalogue knows
// them, is left out. Then Pn.CodBanca, Pc.CoNrTransa and Pc.CoEf.
QStringList Selected(const stravon::CatalogueSnapshot& catalogue, const QString& prefix,
                     const QStringList& ruleColumns = {});

// The run's query over `selected` (as Selected gives them): the month's employees of a
// unit in the order of their number, with "?" for the unit, the year and the month.
QString Query(const QString& prefix, const QStringList& selected);
// The number of rows Query reads, with the same "?".
QString CountQuery(const QString& prefix);

}  // namespace corvalt::payrun::runcolumns
