// The layouts of the grid pay slips: the slips of the client models 11 ("Tervald
// 2016"), 252 ("Lichidare") and 253 ("Bonus fidelitate"), drawn into a window's
// sheet through its late-bound calls, one employee after the other from the
// statement's current row to its end. The window (frmC_Flut) opens the preview
// after a layout.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QWidget;

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::slips {

class GridSlipLayouts {
public:
    // The sheet, and what loads its window at the sheet's first touch; the slips'
    // rows; the payroll list window, whose font and spacing size the rows of models
    // 252 and 253; where the last row drawn is written.
    GridSlipLayouts(corvalt::print::TabulorGrid& grid, std::function<void()> load, stravon::DBRecordset& rows,
                    QWidget* listWindow, int32_t& lastRow)
        : grid_(grid), load_(std::move(load)), rows_(rows), listWindow_(listWindow), lastRow_(lastRow) {}

    void Tervald2016();
    void Lichidare();
    void BonusFidelitate();

private:
    // Late-bound call of the sheet by dispatch number, its window loaded first.
    QVariant T(int dispId, QVariantList args = {});
    // The settings before a build: no margins, portrait, print parameter 6.
    void pageSettings();
    // The two client slips with the header picture share their preparation and
    // ending; `bonus` for model 253.
    void startGridBuild();
    void buildClientSlips(bool bonus);
    // The picture, the markers' first row and the identification rows of a slip of
    // models 252 and 253; its first row.
    int32_t startClientSlip(const QString& periodText);
    // One slip of models 252 and 253 for the current row.
    void FlutLichidare();
    void FlutBonusFidelitate();

    corvalt::print::TabulorGrid& grid_;
    std::function<void()> load_;
    stravon::DBRecordset& rows_;
    QWidget* listWindow_;
    int32_t& lastRow_;
    bool bonus_ = false;
};

}  // namespace corvalt::slips
