// The health-insurance annexes a, b and c as DBF files: for each annex and declaration
// version the layout handed to the DBF writer and the query whose rows fill it, column
// for column, and the choosers that pick the version by the period (none before
// 2006-01, the 2006-01 form to 2007-09, the 2007-10 form from then on). The employer's
// identity of the fund (its annex c row joined to the month's sick-leave record) goes
// into every statement as constants.
//
// The fund code is that of one health fund, or 255 for all of them. Every routine
// reports its own failure (log and box) and answers an empty layout or no recordset;
// the writer then refuses the file with its own message.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/modDBF.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDeclAsS {

// CF, CNPA, Rj, Rn, Ra, Den_Unit, NRep, PRep of the fund's annex c row (255: the total
// row) and the month's sick-leave record; an empty recordset when either is missing,
// null after a failed query (logged and told).
std::shared_ptr<stravon::DBRecordset> GetDateUnitAsS(int16_t aCod_CAsS);

}  // namespace modDeclAsS

namespace mod_ExpDecAsS {

// The versions by the period value (year x 12 + month).
constexpr int k2006L01 = 24073;
constexpr int k2007L10 = 24094;

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a(int16_t aCod_CAsS, int16_t aExtinsa);
modDBF::DBFLayout GetStruExpDBF_AsS3a(int16_t aExtinsa);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_AsS3b();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_AsS3c();

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a_2006L01(int16_t aCod_CAsS);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a_2007L10(int16_t aCod_CAsS, int16_t aExtinsa);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2006L01(int16_t aCod_CAsS);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2007L10(int16_t aCod_CAsS);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2006L01(int16_t aCod_CAsS);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2007L10(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_AsS3a_2006L01();
modDBF::DBFLayout GetStruExpDBF_AsS3a_2007L10(int16_t aExtinsa);
modDBF::DBFLayout GetStruExpDBF_AsS3b_2006L01();
modDBF::DBFLayout GetStruExpDBF_AsS3b_2007L10();
modDBF::DBFLayout GetStruExpDBF_AsS3c_2006L01();
modDBF::DBFLayout GetStruExpDBF_AsS3c_2007L10();

// The sick-leave annexes A1 (the employer's row) and A2 (one row per certificate) in
// the forms of 2006-01, 2007-08 and 2010-05; from 2010-05 a database that holds the
// object FN_DeclAss052010 keeps the 2007-08 form. The A2 rows carry Nr_Crt 1, 2, 3 ...
// in the file's order; the table keeps its own numbers.
constexpr int k2007L08 = 24092;
constexpr int k2010L05 = 24125;
enum class CMFormat { None, F2006L01, F2007L08, F2010L05 };
// Raises when the probe fails.
CMFormat CMFormatOfMonth();

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA1(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMA1();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA2(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMA2();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA1_In(CMFormat format, int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMA1_In(CMFormat format);
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA2_In(CMFormat format, int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMA2_In(CMFormat format);

// The extended annex A2 (25 fields, whatever the month; Nr_Crt as stored) and the
// contribution periods (twelve rows per insured person with a certificate and a
// periods row; `id` is the employer's identifier, CNPA when not 0, else CF). The
// periods' query raises to its caller.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMAx(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMAx();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMAx_2007L08(int16_t aCod_CAsS);
modDBF::DBFLayout GetStruExpDBF_CMAx_2007L08();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag(int16_t aCod_CAsS, int64_t id);
modDBF::DBFLayout GetStruExpDBF_Stag();
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag_2006L01(int16_t aCod_CAsS, int64_t id);
modDBF::DBFLayout GetStruExpDBF_CMStag();

}  // namespace mod_ExpDecAsS

}  // namespace corvalt::declarations
