// The allowance list: one allowance of the month per person, with its hours when
// it is paid by the hour, its percentage and the sum it applies to, its fixed sum
// and its amount; for an allowance slot, on request, an approximate pension and
// health contribution, income tax and net of that amount. Allowance 100 is the
// amount paid for hours worked on days off ("Lei in zile libere").
//
// Every routine reads the list window the dispatcher holds (modLsStPl::frmLs).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// How slot n's amounts are laid out, from its configuration (GCf_Sp).
enum class SporLayout { FixedSum, Percentage, PercentageOfSum, AmountOnly, DaysOff };
SporLayout LayoutOfSpor(int16_t n);
// The amount columns of allowance n from column 7, by their employee columns
// (Ore_Sp<n> first when it is paid by the hour; LeiZLIb for allowance 100) and
// their captions.
QStringList SporFields(int16_t n);
QStringList SporCaptions(int16_t n);

// The estimate of one allowance amount: pension, health, tax and net.
struct SporEstimate {
    corvalt::Currency cas;
    corvalt::Currency asS;
    corvalt::Currency impozit;
    corvalt::Currency net;
};
SporEstimate EstimateSpor(const corvalt::Currency& amount, int32_t tipContr, int16_t benefFC, int32_t scutAsSA,
                          int32_t mcCiAsS, int32_t scutImpA);

// Row filter: 0 none, 1 only the allowances marked not granted, 2 only the non-zero
// amounts.
QString ComposeSporSql(int16_t n, int16_t rowFilter, const QString& extraWhere, const QString& orderBy);
std::shared_ptr<stravon::DBRecordset> GetRcsSpor(int16_t n, int16_t rowFilter);
void CapLsStPlSpor(int16_t n);
void LsStPlSpor(int16_t n);

void RegisterAllowanceList();

}  // namespace corvalt::lists::modLsStPl
