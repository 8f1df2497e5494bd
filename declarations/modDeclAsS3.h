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
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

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

// ---- Saving the employer annex

// The annex c row of a fund (255 for the total): Cod_Unit, An, Ln, Cod_CAsS, DLich,
// AccBzAsSU, BzAsSU, SDTA, SDLA, SVTA, SVLA, NRep, PRep, FRep; empty when the fund has no
// row. Null after a failure (logged and shown).
std::shared_ptr<stravon::DBRecordset> GetRcsAs3c(int32_t codCasa);

// The insured persons' contributions of annex a (all funds for 255): the sums of SDT,
// SDL, SVT, SVL. Raises.
struct InsuredContributions {
    corvalt::Currency sdt, sdl, svt, svl;
};
InsuredContributions GetConAsig(int32_t codCasa);

// What the employer window saves. The annex c row on show: the fund (255 for the
// total), the settlement date as the date box gives it ("yyyy-mm-dd", or any text when
// it holds no valid date), the Accept box, the base and the four employer amounts, the
// representative.
struct FundRowValues {
    int32_t fund = 255;
    QString settlementTyped;
    bool accept = false;
    corvalt::Currency base, sdta, sdla, svta, svla;
    QString nRep, pRep, fRep;
};
// The A1 amounts of tab 2 (saved with the total only).
struct SummaryValues {
    QString denUnit;
    int32_t nrAngaj = 0, nrF = 0;
    corvalt::Currency totSalBr, totContrib, faambp, cFaambp, fondContr, totCuantFN, totAnter, compensat, totVirat,
        totRecup;
    bool accContrib = false, blocat = false;
};
// The A1 address and banks of tab 3 (saved in every case, with the values last shown
// for the total).
struct AddressValues {
    QString loc, str, nr, bl, sc, et, ap, tel, jud, email;
    int32_t sect = 0;
};
struct BankValues {
    QString b1, f1, c1, b2, f2, c2;
};

// The rows a save of the employer window watches, not read yet: the annex c row of
// `fund` (255 for the total) and the month's A1 record.
std::vector<shell::WatchedRow> EmployerAnnexRows(int32_t fund);
// The question of a save over those rows changed by another program since the window
// showed them.
QString EmployerAnnexChangedText();

// The watch of the window's save: EmployerAnnexRows of the fund on show, read when
// shown, and the question asked with EmployerAnnexChangedText.
using AnnexWatch = shell::ShownRows;

// The save of the employer window, in one transaction: UpdDeclAsSU (the settlement date
// settled by SettlementDay; with the total, DLich and the trimmed representative on
// every row of the month first; then the row on show), UpdMainXAsCMA1 with the total
// only, UpdAdrXAsCMA1, UpdBanciXAsCMA1. The first failure is logged and shown with its
// statement's message and rolls everything back: false. `settled` receives the date
// written. The transaction opens through the month's door (a month held by a closing:
// told, false, nothing written). With `watch`, a row another program changed since the
// window showed it is asked about (declined: false, nothing written); saved anyway,
// only the columns the clerk changed are written, the others kept as now stored (the
// representative and the date copied to the month's other fund rows as the total's row
// keeps them); `watch` then holds the rows as saved. Without it the rows are taken as
// they are at the save's start.
bool SaveEmployerAnnex(const FundRowValues& row, const SummaryValues* summary, const AddressValues& address,
                       const BankValues& banks, QString* settled = nullptr, AnnexWatch* watch = nullptr);
// For the tests: runs before each statement of the save (1 to 5), inside its transaction.
extern std::function<void(int step)> BeforeSaveStep;

}  // namespace modDeclAsS3

}  // namespace corvalt::declarations
