// The second module of shared routines: the call-depth trace, the names of small
// fixed code lists, contribution rates by period, the check of a typed date, the
// one-value reads of the working month's data, and the county codes.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/ShellNames.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

namespace OthersUtils {

// ---- Call-depth trace ----

// Depth + 1, then "o--> <depth> <text>" at debug level.
void TraceIn(const QString& text, const QString& context = QString());
// `text` becomes "<--o <depth> <text>", written at debug level (error level when
// asError is not 0), then depth - 1.
void TraceOut(QString& text, const QString& context = QString(), int16_t asError = 0);
void TraceOut(const QString& text, const QString& context = QString(), int16_t asError = 0);

// ---- Small code lists ----

// The name of the first item of a parsed code-name list whose code equals `code`, or "?????".
QString GetDenFromAry(const ValueMatrix& list, int32_t code);
QString GetGradRudenie_Den(int16_t code);
// A sick-leave indemnity code to the code group of the sick-leave statements (0 and a
// box for an unknown code).
int16_t MapCodFB(int16_t code);
// The name of a sick-leave type: detailed 1 the detailed list, 0 the older one.
QString GetTipFB_Den(int16_t code, int16_t detailed);

// ---- Contribution rates by period ----

// The employer's own pension rate of a work-condition group: the group's rate less
// the employee's (and, before 2007, the health rate). A rate typed below the
// employee's gives 0, never a negative contribution: from 2018 the employee pays the
// whole pension contribution of normal conditions.
corvalt::Value GetProcCASAngajator(int16_t group);
// The same rule on rates passed in: `rate` - `individual` - `other`, at least 0;
// Null when the rate or the individual rate is Null.
corvalt::Value EmployerCASShare(const corvalt::Value& rate, const corvalt::Value& individual,
                                const corvalt::Value& other = corvalt::Value(int16_t(0)));
corvalt::Value GetProcSom(int16_t flag);

// ---- Date check ----

// Accepts a date typed as D/M/YYYY with "/", "." or "-": on success the value is
// replaced by "DD/MM/YYYY". Null is accepted as it is.
bool ValData(corvalt::Value& value, bool showMsg);

// ---- Reads of the month's data (each reports its own failure) ----

// Rj ("   " when Null), Rn (0), Ra (0) of the unit's row; empty on failure.
std::vector<corvalt::Value> GetRC(int32_t unit, int16_t year, int16_t month);
int16_t GetVIP(int32_t marca);
// True when the user may see the employee's work place (or the employee has none).
bool GetAccLMMarca(int32_t marca);
// The last key the session generated, read through a row of `table`; empty on failure.
corvalt::Value GetLastIdent(const QString& table);
// Hire and leave data of one employee (marca > 0) or of every employee; null on failure.
std::shared_ptr<stravon::DBRecordset> GetRcsDateAngPlec(int32_t marca);
// "code-name;code-name" of the month's work places.
QString GetStrFromRcsLocM();
QString GetLocM_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month);
QString GetCoPl_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month);
QString GetActi_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month);
int16_t GetOreEfLuc(int32_t marca, bool flag, bool showMsg);
int16_t GetOreSp(int32_t marca, int16_t i, bool flag, bool showMsg);
// Whole years of seniority of the employee at the working month.
int16_t GetAniStab(int32_t marca, bool flag, bool showMsg);

// ---- County codes ----

// "00--nedefinit;01-Alba;..." in alphabetical order of the names.
QString GetStrJudete();
QString GetJudet_Den(int16_t number);
// The routines reading a county name replace it by its four-character key.
int16_t GetJudetNr(QString& name);
QString GetJudetCod2(QString& name);
QString GetJudetByCod2(QString& code);
QString NormJudet(QString& name);

// A health-insurance fund the program knows, as a row of the code table of the funds.
struct HealthFund {
    int16_t code;   // Cod_CAsS
    QString name;   // Den_CAsS, at most 20 characters
    QString codif;  // Codif, the fund's two-character code of the declarations
};
// The funds of the counties' two-letter codes: one for each county (its number as the
// fund's code), Bucharest's ("_B"), and the two national ones of the defence and
// public-order institutions ("_A", code 50) and of the transport ministry ("_T",
// code 51); in the order of the names' list.
std::vector<HealthFund> KnownHealthFunds();

}  // namespace OthersUtils

}  // namespace corvalt::shell
