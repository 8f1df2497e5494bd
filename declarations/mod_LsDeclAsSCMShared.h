// What the sick-leave printouts share among their files: a field as text (a missing
// value gives an empty text), their page header, the declaration-type line, the
// failure report of a printout and the status of an empty month.
#pragma once

#include <QFont>
#include <QString>

#include <memory>

namespace corvalt {
class Error;
}
namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDeclAsS::cm {

QString FieldText(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field);
// Lines 1 to 4 left and right (the health fund, the number, the annex, the moment, the
// page) not bold, lines 5 to 7 in the centre bold, all in `size`.
void SickPageHeader(corvalt::print::TabulorGrid* g, int size, const QString& line5, const QString& line6,
                    const QString& line7);
// "DECLARATIE  initiala  [X]    rectificativa  [ ]" for 0, the marks swapped otherwise.
QString DeclarationLine(int tipD);
// The busy flag off, the error logged as "[number]description" with `context` and shown
// as "Eroare la generarea listei - <context>".
void ReportBuildError(const corvalt::Error& e, const QString& context);
// False for no record set (its failure was told) and for an empty one, which the
// status line tells.
bool HasRows(const std::shared_ptr<stravon::DBRecordset>& rs);
int FontSize(const QFont& font);

}  // namespace modDeclAsS::cm

}  // namespace corvalt::declarations
