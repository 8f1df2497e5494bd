// The printouts of the month's sick-leave benefit declaration in the lists window:
// annex A2 (one person line and one line per certificate, or from 2010-05 one form
// block per certificate), annex A1 (the employer's summary, cell by cell up to the
// 2007-08 form, the 2010-05 form on its layout) and the employer's refund request to
// the health fund. From 2010-05 a database holding the object FN_DeclAss052010 keeps
// the 2007-08 forms. All of them read the lists window through modDeclAsS::LsDeclForm.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/value/Value.h"

#include <cstdint>
#include <memory>

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDeclAsS {

// ---- annex A2

// The month's certificates with their fund's code and name, ordered by name and
// personal code; `extra` is appended to the WHERE clause. Null after a failed query
// (logged and told).
std::shared_ptr<stravon::DBRecordset> GetRcsAxCMA2(const QString& extra);
// The printout of the period: nothing before 2006-01.
void LsAxCMA2(const QString& aText);
void LsAxCMA2_2006L01(const QString& extra);
void LsAxCMA2_2007L08(const QString& extra);
// The 2010-05 form: one block of template 202 per certificate.
void LsAxCMA2_2010L05(const QString& extra);
// The rectification code of a person after one more certificate; both codes are taken
// in upper case.
QString CombineTipRectif(QString soFar, QString certificate);

// ---- annex A1

std::shared_ptr<stravon::DBRecordset> GetRcsAxCMA1();
std::shared_ptr<stravon::DBRecordset> GetRcsAxCMA1_2006L01();
std::shared_ptr<stravon::DBRecordset> GetRcsAxCMA1_2007L08();
std::shared_ptr<stravon::DBRecordset> GetRcsAxCMA1_2010L05();
void LsAxCMA1(const QString& aText);
void LsAxCMA1_2006L01();
void LsAxCMA1_2007L08();
void LsAxCMA1_2010L05();
// DLich of the month's total row of annex c; raises when there is none.
corvalt::Value GetDLichAs3c();
// Trim of NRep (0), PRep (1) or FRep (2) of the month's total row of annex c; empty for
// another index. Raises when the row is missing.
QString GetRepLegal(int16_t aIdx);

// ---- the refund request

void LsCerereRestituire(const QString& aText);

// ---- the layout templates

// Every "@@" of the cell replaced by `value`.
void ReplaceCellText(corvalt::print::TabulorGrid* grid, int row, int col, const QString& value);
// The layout documents: 202 the A2 block, 203 the refund request, 204 the A1 of
// 2010-05; empty for any other number.
QByteArray SickLeaveLayout(int number);

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
