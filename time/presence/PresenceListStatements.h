// The statements of the lists of the detailed daily presence register, on the kept
// list window and the month context: the persons on the books of a day, the record
// sets of the lists, and the counts of the summaries by work place and shift.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_DPontZi {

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
