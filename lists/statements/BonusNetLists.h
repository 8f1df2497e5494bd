// The gross-to-net bonus lists: for the incentives, bonus 1 and 2, the holiday,
// leave and annual bonuses, each person's gross, the contributions and income tax
// on it and the net, with the group totals and the preview; then, in the working
// month, the offer to write the nets into the month as the amounts paid in
// advance. The incentives list ends with the block of the contributions the
// employer owes on the incentives.
//
// Every routine reads the list window the dispatcher holds (modLsStPl::frmLs).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// The five kinds of bonus the family prints.
enum class BonusKind { Stimulente, Prem1, Prem2, PremVac, PremCon, PremAn };

// The exemptions and contract of one person, as the record set gives them.
struct BonusPerson {
    int32_t tipContr = 0;
    int32_t scutSomA = 0;
    int32_t mcCiAsS = 0;
    int32_t scutAsSA = 0;
    int32_t scutImpA = 0;
    int16_t benefFC = 0;
};

// What the list computes for one person: the base the contributions rest on (the
// gross, or for the incentives the gross or its 75 % rounded half to even), the
// unemployment, pension and health contributions, the income tax and the net.
struct BonusNet {
    corvalt::Currency base;
    corvalt::Currency somaj;
    corvalt::Currency cas;
    corvalt::Currency asS;
    corvalt::Currency impozit;
    corvalt::Currency net;
};

// The net of one gross amount under the month's rates and switches in context.
BonusNet ComputeBonusNet(BonusKind kind, const corvalt::Currency& gross, const BonusPerson& person);
// True when the month's unemployment mode has the employee's contribution
// (GCf_ModKSom 2 or above 3).
bool BonusWithSomaj();
// The incentives rest on 75 % of the gross (GCf_DimBrutL118 without
// GCf_DimBrutL118FaraStim).
bool StimDiminuate();

// The list's statement: its columns, the month's tables, the window's filters,
// the list's condition and the order.
QString ComposeBonusNetSql(BonusKind kind, const QString& extraWhere, const QString& condition, const QString& orderBy);

std::shared_ptr<stravon::DBRecordset> GetRcsStimNet(const QString& condition);
std::shared_ptr<stravon::DBRecordset> GetRcsPremNet(int16_t n, const QString& condition);
std::shared_ptr<stravon::DBRecordset> GetRcsPremVacNet(const QString& condition);
std::shared_ptr<stravon::DBRecordset> GetRcsPremConNet(const QString& condition);
std::shared_ptr<stravon::DBRecordset> GetRcsPremAnNet(const QString& condition);

void CapLsStimNet();
void CapLsPremNet(int16_t n);
void CapLsPremVacNet();
void CapLsPremConNet();
void CapLsPremAnNet();

void LsStimNet();
void LsPremNet(int16_t n);
void LsPremVacNet();
void LsPremConNet();
void LsPremAnNet();

// One row of the employer's contributions on the incentives: its caption with the
// rate, its base and amount and, in the diminished case, their 75 % and 25 % parts.
struct EmployerFund {
    QString caption;
    corvalt::Currency base;
    corvalt::Currency amount;
    corvalt::Currency base75;
    corvalt::Currency base25;
    corvalt::Currency amount75;
    corvalt::Currency amount25;
};

// The funds of the month in context, their bases summed over the month's incentives
// with the window's filters (`extraWhere`).
std::vector<EmployerFund> EmployerFunds(const QString& extraWhere);
// The statement of one fund's base: `value` the summed expression with its name,
// `own` the fund's conditions.
QString ComposeEmployerBaseSql(const QString& value, const QString& own, const QString& extraWhere);

// Registers the five lists with the dispatcher.
void RegisterBonusNetLists();

}  // namespace corvalt::lists::modLsStPl
