// The pay sheet's identification grid: the employee's personal and employment data
// as a read-only form on the grid engine, its labels from its layout, its values
// from the employee's row of V_FisaSalarizare. Internal to staff/.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariant>

#include <memory>

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::staff {

class FisaSalIdent {
public:
    // The employee's identification row the grid shows.
    explicit FisaSalIdent(const std::shared_ptr<stravon::DBRecordset>& rcsId);

    // The grid the form is drawn on (the sheet makes it).
    void attach(corvalt::print::TabulorGrid* grid) { xGridFisaSal_ = grid; }
    // The form drawn: its layout, fonts and colours, its columns fitted.
    void setup();
    // Filled (1) or emptied (0, -1).
    void refresh(int16_t aHow);
    QString cell(int row, int col) const;
    // A call of the grid engine by its number.
    QVariant call(int dispId, QVariantList args);
    static QByteArray layout();

private:
    void spreadTexts();

    const std::shared_ptr<stravon::DBRecordset>& rcsFisaSalId_;
    corvalt::print::TabulorGrid* xGridFisaSal_ = nullptr;
    QFont fontBold_, fontNormal_;
};

}  // namespace corvalt::staff
