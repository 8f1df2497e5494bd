// The five printed lists of the detailed daily presence register: the detailed
// daily timesheet of a period, the detailed presence of one day, the two
// summaries of a day by work place and shift (by the place where the presence
// was recorded and by the employee's home work place), and the persons on the
// books without a presence row on the day. The list window (frmC_LsPontZi) hands
// itself to SelLsPontZi; every builder and statement reads the window's controls
// by name through the window kept for the time of the list, draws into its grid
// xSgr_Lst1 and ends in the grid's print preview.
//
// Filter values enter the statements as numbers; a filter box without digits
// counts as empty. The lists apply the user's work-place and VIP access.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_DPontZi {

// The five list names, in the window's order (the builders are chosen by them).
const QStringList& ListNames();

// Runs the list named by the selected item of the window's Lst.
void SelLsPontZi(QWidget* form);

// The builders and their caption routines, on the kept window.
void LsPontZiDet();
void LsPrezZilDet();
void LsPrezZilCentPLP();
void LsPrezZilCentPLA();
void LsNePonZi();
void CapLsPontZiDet();
void CapLsPrezZilDet();
void CapLsPrezZilDetPLP();
void CapLsPrezZilDetPLA();
void CapLsNePonZi();

// The window the list works on (null outside a list); tests set it to run a
// statement alone.
QWidget* ListWindow();
void SetListWindow(QWidget* form);

// The number typed in a filter box: its digits; none when it holds no digit.
bool FilterNumber(const QString& text, int64_t& value);

// ---- statements (on the kept window and the month context)

// The persons on the books on `date` ('yyyy-mm-dd') as a derived table with
// Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch (and OreZi when withOreZi).
QString PersOnBooksSql(const QString& date, bool withOreZi);

// The record sets; none after the failure was reported.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiDet();
std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilDet();
std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLP();
std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLA();
std::shared_ptr<stravon::DBRecordset> GetRcsNePonPonZi();

// The counts of one work place and shift (the current record of a summary's
// record set), one statement each; 0 after the failure was reported. The
// summaries count all pairs at once (CountsByPlaceOfRecording and
// CountsByHomeWorkPlace below), to the same figures.
int32_t GetPrezDPontZi(const std::shared_ptr<stravon::DBRecordset>& row);
int32_t GetNePonDPontZi(const std::shared_ptr<stravon::DBRecordset>& row);
QString GetSqlNrCodPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix, const QString& code);
int32_t GetPrezPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix);
// The persons on the books of a work place and shift, and the presence rows of a
// code recorded there on the date (a failure raises).
QString NrScrSql(int32_t locM, int32_t sch);
QString NrCodPLPSql(int32_t locM, int32_t sch, const QString& code);

// The ten presence codes the summaries count, in their column order.
const QStringList& SummaryCodes();

// The counts of one work place and shift as a summary prints them: the persons
// on the books (NrScr), the rows of each code of SummaryCodes() in its order, the
// present and the not present. By home work place NePon is NrScr less the codes
// and Prez, and may be below 0.
struct PairCounts {
    int32_t nrScr = 0;
    std::vector<int32_t> codes = std::vector<int32_t>(size_t(SummaryCodes().size()), 0);
    int32_t prez = 0;
    int32_t nePon = 0;
};
// By (Cod_LocM, Sch); a pair without an entry counts 0 everywhere.
using SummaryCounts = QHash<std::pair<int32_t, int32_t>, PairCounts>;

// The counts of every pair of a summary for the date of the kept window, in a
// few grouped statements (the same counts as the statements of one pair above);
// a failure raises.
SummaryCounts CountsByPlaceOfRecording();
SummaryCounts CountsByHomeWorkPlace();

}  // namespace corvalt::time::mod_DPontZi
