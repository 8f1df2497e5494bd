// What a certificate is computed with while the window edits it: the daily base,
// the daily amount, the working days of the certificate in the month calendar and
// their split between the employer and the fund, the check of the paid days, the
// amounts, the calendar days, the days of the whole sickness episode and the check
// for an overlap with the employee's other certificates of the month.
//
// The routines work on the certificate value the window fills from its panel; the
// month calendar is the record set of mod_PontZi::GetRcsCaLun, read in daily
// timekeeping mode 2 only (GCf_CuPontZi = 2).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "pay/myModSF.h"
#include "time/sickleave/CheckAnswers.h"
#include "time/sickleave/FoaieBoala.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// The payment row the day fields and the amounts follow: the type index itself at
// the simple level, else GetRandFB of the type, flags and episode days.
int16_t RandPlataFB(const FoaieBoala& fb);
// The percentage (column 0 of the type matrix) a payment row pays. The two rows of an
// ordinary illness by the episode's length (16: 8 to 14 days, 17: up to 7 days) left
// at 0 pay the ordinary illness's own percentage (row 0): a unit that never typed them
// pays its ordinary percentage rather than nothing.
int16_t ProcentFB(int16_t aRand);

// The daily base SLuniFB / zClcFB, rounded half up to 0.01 from February 2011 and to
// 0.0001 before; left alone when typed by hand; 0 without base days. A base above
// 99999.9999 is refused with its box: SLuniFB and BazaZil 0, False.
bool ClcBazaZil(FoaieBoala& fb);
// The computed daily amount PrClcFB % of BazaZil (0.0001), the percentage first taken
// from the payment row when it follows the type (not for codes "01" and "07", nor
// in an archived month); copied to BzZClc when accepted.
bool ClcSumaZil(FoaieBoala& fb);
// The working days of the certificate's days of the month; 0 outside mode 2 or
// without calendar days.
int16_t ClcZileLucrFB(const FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& rcsCaLun);
// ZBU and ZBA from the calendar and the payers of the payment row (mode 2 only; both
// 0 without calendar days). False, with the days unchanged, when the count of the
// employer's days failed (the count has shown its box).
bool ImparteZilePlatite(FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& rcsCaLun);
// Corrects ZBU and ZBA against the working days (mode 2 only), with its boxes. The
// two flags say which of the day fields the type leaves open.
void VerifZilePlatite(FoaieBoala& fb, bool aUnitate, bool aAsigurari,
                      const std::shared_ptr<stravon::DBRecordset>& rcsCaLun);
// The amounts LBU, LBA (and the differences as typed) by kSumeFB; at the detailed
// level after ClcBazaZil and ClcSumaZil.
myModSF::SumeFB ClcSumeFB(FoaieBoala& fb);

// The calendar days of a certificate: both dates in one calendar month, the last not
// before the first; else 0.
int16_t ClcZCalFB(const QString& aDataInc, const QString& aDataSf);
// The calendar days of the whole sickness episode: 99 when the initial certificate
// was granted up to July 2025; else the certificate's own days and those of the
// certificates (every month) that carry the episode's series and number or name it
// as their initial one (code "01" only unless GCf_InsumeazaZileToateCM), the stored
// row of a certificate being modified (Id_FB above 0) left out. A failing query is
// logged and shown, and the episode then counts the own days.
int16_t ClcZCalTotaleFB(const FoaieBoala& fb);
// The chain that runs when a series or number changes (aProcentOricum false) or when
// the percentage is switched back to follow the type (true, in the working month):
// episode days, payment row, percentage, base, daily amount and amounts.
void RecalculeazaFB(FoaieBoala& fb, bool aProcentOricum = false);
// True to go on with the save: no other certificate of the employee in the working
// month shares a day with this one, or the clerk answers Yes to the question naming
// the first that does; a certificate without two valid dates overlaps nothing. A
// failing query is logged and shown and stops the save.
bool VerifSuprapunere(const FoaieBoala& fb, CheckAnswers& answers = BoxAnswers());

}  // namespace corvalt::time::mod_FB
