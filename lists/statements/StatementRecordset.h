// The record set of the extended payroll statements (four and five rows per
// person) and of the expanded statement: one row per employee of the month in
// context with his personal row (Pn), pay row (Ps.*), extended pay row (Ex.*, with
// the payment commission's name Den_CoPl), the names of his function, work place
// and trade, and the computed columns: the effective base-salary components
// SalEf<i>, the components that do not fit into the layout (AlteIndSB or
// AlteIndSBEf), the other deductions AlteDeduceriEf and, for the client that has
// the object Corvalt_SuntBrenlow, retea_text. The key columns of both pay rows
// (Cod_Unit, Anul, Luna, Marca) come twice and are reached as "<name>_1".
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class DBRecordset;
}  // namespace stravon

namespace corvalt::lists::modLsStPl {

// The base-salary component of the slot prorated to the hours worked, rounded to a
// whole unit, in decimal arithmetic on both engines (Ex.SalBz<slot>, Ps.OreEfLuc,
// Ps.Ore_Zi); an employee without daily hours, or a month without working days,
// gets 0.
QString ProratedComponentSql(int slot, int ziNorm);

// Whether a row's group key `now` (its payment commission CoSF, its work place
// Cod_LocM) opens a new group of the statement after `last`: both given and
// different; a row without the key, or after one without it, stays in the group.
bool GroupChanges(const corvalt::Value& now, const corvalt::Value& last);

// The choices of one statement.
struct ExtinsOptions {
    int16_t nrRanduri = 4;  // rows per person: NrRanduri - 1 places for components
    bool isBz = false;       // the base salary detailed by component
    bool isBzEf = false;     // the components at their effective value (with isBz)
    bool doarPeste = false;  // only a net realised above the month's threshold
    bool doarSub = false;    // only a net realised not above it
    bool faraPersNoi = false;  // ck_FaraPersNoi: no employee who joined after the month
    bool cuRestPlata = false;  // ck_CuRestPlata: only those with something left to pay
};

// The net threshold of the month in context: 8000 up to December 2025, 6000 from
// January 2026.
int NetThreshold(int16_t year, int16_t month);

// The condition that stands for the client's net test Corvalt_CastigNet compared
// with `answer` (1 above the threshold, 0 not): a correlated sub-query over the
// month's pay rows, p[Arh]Corvalt, of the employee of row `Ps`.
QString NetCondition(int answer);

// The statement, composed from the month context, the configuration, SuntBrenlow,
// the options and the two clauses given.
QString ComposeLsStPlExtinsSql(const stravon::DBConnection& conn, const ExtinsOptions& options,
                               const QString& extraWhere, const QString& orderBy);

// Composes the statement for the window held by the dispatcher (its ck_FaraPersNoi
// and ck_CuRestPlata, GetExtraWhere and GetOrderBy), traces and runs it on the
// program's connection; null when the data layer gives no record set. Errors pass
// to the caller.
std::shared_ptr<stravon::DBRecordset> GetRcsLsStPlExtins(int16_t NrRanduri, int16_t ISBz, int16_t ISBzEf,
                                                         int16_t DoarPeste8000, int16_t DoarSub8000);

}  // namespace corvalt::lists::modLsStPl
