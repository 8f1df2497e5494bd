// The detailed list of the sick-leave certificates of a period (type 2, sub-type 1):
// one block per employee, each on pages of its own, with the person's paid and
// calendar days, two rows per certificate and the summary by indemnity code. Joins
// the statistical list dispatcher from this file.
#pragma once

#include <QString>

#include <array>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace modLsStatis {

void LsStatisFoiBDet();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiBDet();

// The select and joins of the certificates with their employee, pay record,
// extension, commission, work place and function, over the archive tables or the
// month's tables; the caller adds its WHERE conditions. The persons table is the
// current one in both.
QString SickCertificatesSelect(bool archive);
// The same text with every "[@Arh]" marker (letter case ignored) replaced by "Arh"
// in the archive form and removed in the current one.
QString ResolveArchiveMarker(const QString& text, bool archive);

// The position of an indemnity code in the summary (1 to 24), after the summary's
// own order: "51" 16, "91" 17, "16" 18, "92" 19, "17" 20; 0 when it has none.
int SummaryPosition(const QString& code);
// The daily base as the list writes it in working month `working` (year x 12 +
// month): four decimals up to January 2011, two from February 2011.
QString DailyBaseText(double base, int working);
// The fund of a certificate's second row, by its stored code and Aviz.
QString FundText(const QString& storedCode, const QString& code, double aviz);

}  // namespace modLsStatis
