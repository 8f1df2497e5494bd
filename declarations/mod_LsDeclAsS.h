// What the printouts of the health declarations' lists window share: the window while
// a printout runs, the page header of a declaration printout, the employer's name of
// the month's sick-leave record and the legal representative of the month's total row.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDeclAsS {

class AsSListWindow;

// The lists window while SelLsDeclAsS runs, else null; the printouts read its controls.
extern AsSListWindow* LsDeclForm;

// Header lines 1 to 7 of a declaration printout, in the list font's size, not bold:
// the employer, the fiscal code, the trade register, the date and time, the page.
void SetDeclPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font);
// Den_Unit of the month's p[Arh]XAsCMA1 row; raises when the query fails or finds none.
QString GetDenUnitCMA1();
// Trim(NRep) + " " + Trim(PRep) of the month's total row 255 of p[Arh]XAs3c; raises.
QString GetNumeRepLegal();

// Annex a: the month's insured persons of the fund (255: every fund) with the fund's
// code, ordered by name; null after a failed query (told).
std::shared_ptr<stravon::DBRecordset> GetRcsAx3a(int16_t aCod_CAsS);
// The printout of annex a in the form of the period, previewed; nothing before 2006-01.
void LsAx3a(int16_t aCod_CAsS);
// Annex b: the co-insured persons whose insured person and fund are in the month,
// ordered by the insured person's code; null after a failed query (told).
std::shared_ptr<stravon::DBRecordset> GetRcsAx3b(int16_t aCod_CAsS);
void LsAx3b(int16_t aCod_CAsS);
// Annex d: the insured persons the filter keeps (entries or exits of the month),
// their names cut to 50 characters; null after a failed query (told).
std::shared_ptr<stravon::DBRecordset> GetRcsAx3d(int16_t aCod_CAsS, const QString& filter);
// The filter of the entries (hired in the month) or of the exits (left in it), in the
// engine's own year and month of a date.
QString AnnexDFilter(bool entries);
// kind 1 the entries, any other the exits.
void LsAx3d(int16_t aCod_CAsS, int16_t kind, const QString& filter);
// Annex c: detail -1 the funds with insured persons, each with its insured persons'
// sums, ordered by code; any other value the total row 255 with the sums of everyone.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3c(int16_t aCod_CAsS, int16_t detail);
// The detail printout (with a TOTAL row for 255) and the total printout.
void LsAx3c(int16_t aCod_CAsS);
void LsAx3cTot(int16_t aCod_CAsS);
// The contract annexes, from 2007-10: 1 the insured persons by name (a fund unknown to
// the month included), 2 the co-insured persons by the insured person's code (only
// those of a known fund); null before 2007-10 or after a failed query (told).
std::shared_ptr<stravon::DBRecordset> GetRcsAx1Contr(int16_t aCod_CAsS);
std::shared_ptr<stravon::DBRecordset> GetRcsAx2Contr(int16_t aCod_CAsS);
void LsAx1Contr(int16_t aCod_CAsS);
void LsAx2Contr(int16_t aCod_CAsS);
// For the tests: the rows per page the last listing counted with.
int AnnexARowsPerPage();
// For the tests: what the printouts do in place of the preview; empty puts it back.
void SetAssPreview(std::function<void(corvalt::print::TabulorGrid*)> preview);
// The preview of a finished printout (or what the tests put in its place).
void RunAssPreview(corvalt::print::TabulorGrid* grid);
// The end of a listing built cell by cell: the busy flag off, every cell centred
// vertically, the layout computed, the page centred, the preview, the grid emptied.
void FinishAssListing(corvalt::print::TabulorGrid* grid);

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
