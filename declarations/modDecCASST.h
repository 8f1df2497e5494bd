// The pension declaration of the employees on technical unemployment (from March
// 2009): its insured rows p[Arh]XA11ST taken over from the month's technical-
// unemployment days, and its employer row p[Arh]XA12ST, a copy of the month's ordinary
// employer row p[Arh]XA12 that must exist first.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDecCAS {

// The first month of the declaration, year x 12 + month (March 2009).
inline constexpr int32_t kSoTehFrom = 24111;

// The opener of "idCasSoTeh": the period (before the right), the read right (mask 6),
// then a new insured window at every call, modeless.
void RunCasSoTeh(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);
// The window without the right's test (the period is still tested).
void OpenCasSoTeh(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                  int32_t aDefaAccess);

// Makes sure the month's row of "p" + prefix + "XA12ST" exists and is refreshed from
// the ordinary row; false (told) without an ordinary row or after a failure; true
// also when the working month changed meanwhile (the row is then not created).
bool SolveRecXA12ST(const QString& prefix);
// The month's technical-unemployment row refreshed from the current row of `ordinary`
// (a recordset on p[Arh]XA12). Raises after telling a failure.
bool UpdXA12STfrXA12(const std::shared_ptr<stravon::DBRecordset>& ordinary);

// The INSERT ... SELECT of the take-over: a row for every employee of the month whose
// technical-unemployment days (pExtensii.ZSoTeh) are not 0, each column from its row of
// the insured fields (schema/DeclarationFields.h, `techTakeOver`): CM 5, TT and NN those
// days, TV and TVN ROUND(SalMin x days / ZiNorm, 0) in decimal arithmetic, Norma 8; a
// column whose row gives nothing keeps the table's default.
QString PrelSoTehInsert();
// Deletes the month's rows and inserts the take-over's in one transaction; false after
// a failure (rolled back, then told): the month keeps its earlier rows.
bool PrelSoTehRows();

// For the tests: runs between the creation of the row and the second test of the
// working month.
extern std::function<void()> BeforeSoTehMonthRecheck;

}  // namespace modDecCAS

}  // namespace corvalt::declarations
