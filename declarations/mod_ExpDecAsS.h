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

}  // namespace mod_ExpDecAsS
