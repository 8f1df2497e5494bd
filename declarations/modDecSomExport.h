// The files of the unemployment declaration: CAP1.dbf (the insured rows p[Arh]XA1 of
// the month, by name) and CAP2.dbf (the employer row p[Arh]XA2), each in the format in
// force for the declaration period. A format has a layout (the DBF writer's field list)
// and a record set whose columns fill those fields in the same order; the record sets
// of chapter 2 keep the table's column names, which the printed annexes read.
//
// Formats by period number (year x 12 + month), from the newest down:
//   chapter 1: 24127 2010-07, 24111 2009-03, 24085 2007-01, 24056 2004-08, 24049 2004-01;
//   chapter 2: 24129 2010-09 (only while the database has the object FN_DeclSom092010),
//              24127 2010-07, 24111 2009-03, 24090 2007-06, 24085 2007-01, 24073 2006-01,
//              24056 2004-08, 24049 2004-01.
// Before January 2004 there is no format: "Neimplementat ..." and nothing returned.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "shell/modDBF.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDecSom {

using RecordSet = std::shared_ptr<stravon::DBRecordset>;

// The object whose presence switches chapter 2 to its September 2010 format.
inline constexpr const char* kDeclSom092010 = "FN_DeclSom092010";

enum class Cap1Format { F2004L01, F2004L08, F2007L01, F2009L03, F2010L07 };
enum class Cap2Format { F2004L01, F2004L08, F2006L01, F2007L01, F2007L06, F2009L03, F2010L07, F2010L09 };

// The format of the period in use; nullopt before January 2004 (no message). The
// chapter-2 choice asks the catalogue for FN_DeclSom092010 from September 2010 on.
std::optional<Cap1Format> Cap1FormatOfPeriod();
std::optional<Cap2Format> Cap2FormatOfPeriod();

// ---- Selectors: the period's format; "Neimplementat ..." and an empty result before 2004

modDBF::DBFLayout GetStruDecSom_1();
RecordSet GetRcsDecSom_1();
modDBF::DBFLayout GetStruDecSom_2();
RecordSet GetRcsDecSom_2();

// ---- Chapter 1 (a failure is logged and shown; an empty layout or no record set)

modDBF::DBFLayout GetStruDecSom_1_2004L01();
modDBF::DBFLayout GetStruDecSom_1_2004L08();
modDBF::DBFLayout GetStruDecSom_1_2007L01();
modDBF::DBFLayout GetStruDecSom_1_2009L03();
modDBF::DBFLayout GetStruDecSom_1_2010L07();
RecordSet GetRcsDecSom_1_2004L01();
RecordSet GetRcsDecSom_1_2004L08();
RecordSet GetRcsDecSom_1_2007L01();
RecordSet GetRcsDecSom_1_2009L03();
// Only the rectified rows (REC not blank) when the period has any.
RecordSet GetRcsDecSom_1_2010L07();

// ---- Chapter 2

modDBF::DBFLayout GetStruDecSom_2_2004_01();
modDBF::DBFLayout GetStruDecSom_2_2005_01();
modDBF::DBFLayout GetStruDecSom_2_2006_01();
modDBF::DBFLayout GetStruDecSom_2_2007_01();
modDBF::DBFLayout GetStruDecSom_2_2007_06();
modDBF::DBFLayout GetStruDecSom_2_2009_03();
modDBF::DBFLayout GetStruDecSom_2_2010_07();
modDBF::DBFLayout GetStruDecSom_2_2010_09();
RecordSet GetRcsDecSom_2_2004L01();
RecordSet GetRcsDecSom_2_2004L08();
RecordSet GetRcsDecSom_2_2006_01();
RecordSet GetRcsDecSom_2_2007L01();
RecordSet GetRcsDecSom_2_2007L06();
RecordSet GetRcsDecSom_2_2009L03();
RecordSet GetRcsDecSom_2_2010L07();
RecordSet GetRcsDecSom_2_2010L09();

// The statements behind the record sets, for the printed annexes and the tests.
QString Cap1Sql(Cap1Format format);
QString Cap2Sql(Cap2Format format);

}  // namespace modDecSom

}  // namespace corvalt::declarations
