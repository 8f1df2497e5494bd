// The health-insurance contributions list and the included-indemnities list, with
// the pieces their tests read: the statements and the part of the contribution
// that the insurance budget bears.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// The contribution borne by the insurance budget for the sick-leave days: the days
// and the factor by GCf_BoIcScAsS, over the month's norm of working days, rounded
// to the ban; 0 with GCf_iCop2DTM set.
corvalt::Currency ContribDinCAS(int32_t zileUnitate, int32_t zileCAS, int32_t zileIngrijire);

QString ComposeContribSql(const QString& extraWhere, const QString& orderBy);
std::shared_ptr<stravon::DBRecordset> GetRcsContrib();
void CapLsContrib();
void LsContribAsS();

QString ComposeIndemnSql(const QString& extraWhere, const QString& orderBy);
std::shared_ptr<stravon::DBRecordset> GetRcsIndemn();
void CapLsStPlIndemn();
void LsStPlIndemn();

}  // namespace corvalt::lists::modLsStPl
