// The salary certificate of type 0 (every edition but 252).
#pragma once

#include <QString>

#include <memory>

#include "lists/certificates/mod_LsAdev.h"

class QFont;
namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

// Draws, previews and clears one certificate on the window's Tabulor1 for the
// employee of the grid's current row.
void LsAdevSal(AdevWindow& window, const BuilderCall& call);
// Registers it with the dispatcher (done at load; again after a test's stand-in).
void RegisterLsAdevSal();
// The income table of the certificate's period, appended after the grid's last row;
// `probe` is 1 when the unit has the object Corvalt_AdevCuTotal.
void IncomeTable(AdevWindow& window, corvalt::print::TabulorGrid* grid, const BuilderCall& call, int probe);
// The head of one amount block over `width` columns from `column`, three rows high.
void SetAdevColHeader(corvalt::print::TabulorGrid* grid, const QFont& font, int row, int column, const QString& text,
                      int width);
// The salary certificate of client edition 252 for the employee `call.marca`, numbered
// `call.nrAdev`, and its person-and-salary row of the employee's latest pay month.
void LsAdevSal_Brevik(AdevWindow& window, const BuilderCall& call);
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSal_Brevik(int32_t marca);
void RegisterLsAdevSalClient();
// The text a box of the window shows.
QString WindowText(AdevWindow& window, const QString& name);

}  // namespace corvalt::lists::mod_LsAdev
