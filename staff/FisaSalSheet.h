// The pay sheet's boxes and their arrangement: the header (number, name, salary
// line), the two columns of the elements the unit uses, placed by its configuration,
// and the values of the employee's computed month in them. Internal to staff/.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::staff {

class FisaSalSheet {
public:
    // Where an item of the sheet stands: column 0 (left) or 1 (right), row within
    // the column, half 0 or 1 of the row. Header boxes have column -1.
    struct Place {
        int column = -1;
        int row = 0;
        int half = 0;
    };

    // The rows of a column at the least.
    static constexpr int16_t kNrOfLines = 30;

    // The window the boxes stand in and the employee's computed month they show.
    FisaSalSheet(QWidget* window, const std::shared_ptr<stravon::DBRecordset>& rcs) : window_(window), rcs_(rcs) {}

    // Every box, the header, the name list and the identification grid's place.
    void build();
    // The two columns by the configuration; the prefix of the month's tables
    // ("Arh" for an archived month) and the month's extension rows.
    void layOut(const QString& arhPrefix, int16_t nrBeneficii);
    // The employee's values (aHow 1) or zeros (below 1).
    void fill(int16_t aHow);

    QWidget* box(const QString& name);
    QLabel* label(const QString& name, const QString& caption);
    void setCaption(const QString& box, const QString& caption);
    // The caption of a box ("" when it has none).
    QString Caption(const QString& box) const;
    void setText(const QString& name, const QString& value);
    QString text(const QString& name) const;
    corvalt::Value field(const QString& column) const;
    double num(const QString& column) const;

    const QMap<QString, QWidget*>& boxes() const { return boxes_; }
    QLabel* lunAn() const { return lb_LunAn; }
    lattora::DBGrid* nameList() const { return dbGrid_; }
    corvalt::print::TabulorGrid* identGrid() const { return xGridFisaSal_; }
    int32_t nrImpScutit() const { return nrImpScutit_; }
    const QStringList& Placed() const { return placed_; }
    Place PlaceOf(const QString& name) const { return places_.value(name); }
    int RowsPerColumn() const { return rowsPerColumn_; }

private:
    struct Cursor;
    void placeItem(Cursor& c, const QStringList& names, bool wholeRow = false);
    void resetPlaces();

    QWidget* window_;
    const std::shared_ptr<stravon::DBRecordset>& rcs_;
    QMap<QString, QWidget*> boxes_;
    QMap<QString, QLabel*> captions_;
    QMap<QString, QLabel*> labels_;
    QMap<QString, QWidget*> cells_;  // the cell of an item of the two columns
    QMap<QString, Place> places_;
    QStringList placed_;
    int rowsPerColumn_ = 30;
    int32_t nrImpScutit_ = 0;
    QGridLayout* grid_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    lattora::DBGrid* dbGrid_ = nullptr;
    corvalt::print::TabulorGrid* xGridFisaSal_ = nullptr;
};

}  // namespace corvalt::staff
