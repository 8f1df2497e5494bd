// What the certificate module and its builders see of the certificates window: the
// option flags of a dispatch, what the window hands the module for one (the chosen
// type, the employee recordset, its controls) and the window's interface the builders
// read (its controls by name, the print grids). The window implements it; the module
// calls nothing of it and only passes it on to the builder, so that neither includes
// the other's header for it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

inline constexpr int kFlagCount = 21;

// The 21 option flags of a dispatch, in the order of the window's option boxes
// (chk_TabelZileCM first, chk_CuBeneficii last); flag(n) counts from 1.
struct AdevFlags {
    std::array<bool, kFlagCount> values{};
    bool flag(int n) const { return n >= 1 && n <= kFlagCount && values[size_t(n - 1)]; }
};

class AdevWindow;

// What the window hands the module for one dispatch, read before it starts: the chosen
// type, the employee grid's recordset (its current row the employee), the window's
// controls, among which the module finds the print grids by name, and the window
// itself, passed on to the builder.
struct Dispatch {
    int type = 0;
    std::shared_ptr<stravon::DBRecordset> employees;
    QPointer<QWidget> controls;
    AdevWindow* window = nullptr;
};

// What the builders read of the certificates window: its controls by
// name, the chosen type, the employee grid's recordset and the print grids.
class AdevWindow {
public:
    virtual ~AdevWindow() = default;
    virtual QWidget* form() = 0;
    virtual int SelectedType() const = 0;
    virtual std::shared_ptr<stravon::DBRecordset> Employees() const = 0;
    virtual corvalt::print::TabulorGrid* printGrid(int index) const = 0;
    // The window's dispatch: its type, its employees and itself.
    Dispatch handOver() { return {SelectedType(), Employees(), form(), this}; }
    // A control of the window by its name, or null.
    template <class T>
    T* control(const QString& name) {
        return form()->findChild<T*>(name);
    }
};

}  // namespace corvalt::lists::mod_LsAdev
