// The employer's part of the health-insurance and sick-leave declarations as the
// employer window reads it: the fund rows of annex c brought in line with the insured
// persons (p[Arh]XAs3c against p[Arh]XAs3a), the sick-leave summary of annex A1 refreshed
// from the certificates (p[Arh]XAsCMA1 from p[Arh]XAsCMA2), the settlement-date rule,
// and the sick-leave fund amounts the window computes from its boxes. Every statement
// works on the unit and month of the month context, on the twins while an archived
// month is consulted.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace modDeclAsS3 {

// ---- The settlement date

// The settlement date of the declaration: the day of `typedYmd` ("yyyy-mm-dd") in the
// month after the declared one when that month has it, else the 10th; a text that is no
// valid date gives the 10th. The month and year typed are not kept. "yyyy-mm-dd".
QString SettlementDay(const QString& typedYmd);

// ---- The fund rows of annex c

// Brings annex c in line with annex a in eight steps: the rows of funds without insured
// persons removed (never the 255 row), the 255 row made when missing (Accept 1, the
// 10th of the next month) and its date settled, a row (Accept 1, that date) for each fund
// of annex a that has none, the 255 row's identification (CF, CNPA, Rj, Rn, Ra, NRep,
// PRep, DLich) copied to the fund rows; then each fund row's base recomputed as
// modDeclAsS::GetBzAsSU computes it for that fund (the pay rows with their filters and
// the hand-entered persons), and the employer amounts SDLA and SVTA of every row, the
// 255 row's from its stored base, set to myModSF::kCuAsS of the base. A failure of the
// first five steps is logged and shown and gives false; one of the last three is only
// logged, and the next runs.
bool SincroCaseAsS();

// The funds of annex c (the 255 row left out) that the month's fund list holds, ordered
// by name: Cod_Unit, An, Ln, Cod_CAsS ("Cod"), Den_CAsS ("Denumire"), Codif ("CC"), the
// month key hidden. Raises.
std::shared_ptr<stravon::DBRecordset> GetRcsCbCAsS();

// ---- The sick-leave summary of annex A1

// The month's A1 record ("SELECT *"); null after a failure (logged and shown).
std::shared_ptr<stravon::DBRecordset> GetRcsAsCMA1();

// The figures of benefit group n (1 to 5) of the month's certificates: NrCaz, sZiPre,
// sZiFN, sFN, sSumAng (0 for a group without certificates); null after a failure
// (logged and shown). Group 1: indemnity codes 01 to 06, 12, 13, 14; 2: 07, 10, 11;
// 3: 08; 4: 09; 5: 15.
std::shared_ptr<stravon::DBRecordset> Get_G(int n);
bool Upd_Gx(const std::shared_ptr<stravon::DBRecordset>& figures, int n);
// The five groups, then Tot_Cuant_FN, the sum of their FN; stops at the first failure.
bool UpdGrupeCMA1();
bool Upd_TotFN(const corvalt::Currency& total);
// Tot_Sal_Br = the base of the 255 row of annex c (empty without that row).
bool UpdFSBrAxCMA1();
// Nr_Angaj: the distinct personal codes of annex a from 2007-10, its rows from 2006-01;
// a month before 2006-01 fails.
bool UpdNrAsig();
// Tot_Zi_Pre and Tot_Sum: the sums of Zi_Pre_Ang and Sum_Ang of the month's certificates,
// on the open unit's record of the month only; a month without certificates keeps them.
bool UpdTotCMA1();

// What the employer window's Init does with the data before it opens: SincroCaseAsS,
// the A1 record made with the unit's name when missing, then UpdFSBrAxCMA1,
// UpdGrupeCMA1, UpdNrAsig and UpdTotCMA1, each whatever the others gave. True only when
// all of them succeeded; an error none of them handles shows "Eroare la incarcarea
// machetei angajatorului" and gives false.
bool PrepareEmployerRecords();

// ---- The sick-leave fund amounts of the employer window

struct FnuassInput {
    int period = 0;                    // year x 12 + month
    bool acceptContribution = false;   // DBck_AccTConCI: the contribution is the computed one
    int32_t insured = 0;               // DBtx_NrAngaj
    corvalt::Currency salaryFund;      // DBtx_TotFSBR
    corvalt::Currency contribution;    // DBtx_TConCI as shown (typed when not accepted)
    bool blocked = false;              // DBck_Blocat
    corvalt::Currency benefits;        // DBtx_TotCuantFNU
    corvalt::Currency previous;        // DBtx_Tot_Anter
    corvalt::Currency faambp;          // the month's indemnities borne by FAAMBP
};

// The boxes CalcFNUASS writes; a box it leaves as it is has no value.
struct FnuassResult {
    std::optional<corvalt::Currency> contribution;  // DBtx_TConCI
    std::optional<corvalt::Currency> faambp;        // DBtx_TotIndSupFAAMBP
    std::optional<corvalt::Currency> faambpContribution;  // DBtx_TotConPtCISupFAAMBP
    std::optional<corvalt::Currency> fundDue;       // DBtx_TotConDatFNUASS
    std::optional<corvalt::Currency> compensated;   // DBtx_Compensat
    std::optional<corvalt::Currency> toPay;         // DBtx_TotVirFNU
    std::optional<corvalt::Currency> toRecover;     // DBtx_TotRecFNU
};

// The accepted contribution RoundInt(kContrFNUASS(fund, insured)); before 2006-01
// nothing more; to 2007-07 the balance only while Blocat is ticked (pay T - C, or
// recover C - T); from 2007-08 the FAAMBP contribution RoundInt(F x pFUSan / 100), the
// fund due T + that, and the balance with the previous amount compensated first.
FnuassResult CalcFNUASS(const FnuassInput& in);

}  // namespace modDeclAsS3
