// The monthly timesheet's boxes: the control table, built into the window once,
// then prepared by the unit's configuration (formats, the increment slots, which
// groups show) and laid out in the two-column flow, tab order with it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timemonthly {

class PontajView;

// Where a control of the two-column flow was put: row, column (0 left, 1 right; the
// leave row spans both) and the group's name; row -1 outside the flow.
struct PontajCell {
    int row = -1;
    int col = -1;
    QString group;
};

class PontajLayout {
public:
    // The boxes go on `form` and into `view`; Enter in a box calls `moveOn`.
    PontajLayout(QWidget& form, PontajView& view, std::function<void()> moveOn)
        : form_(form), v_(view), moveOn_(std::move(moveOn)) {}

    // Every control of the table, closed, in the window's rows and groups.
    void Build();
    // FormInit: the configuration's formats, captions, increment slots and groups.
    void Prepare();
    // The shown groups placed left, right, left ...; the tab order follows.
    void PlaceFlow();
    PontajCell CellOf(const QString& control) const;
    // The shown controls of the flow in tab order.
    QStringList FlowOrder() const;
    // The typed characters a box cancels; Enter moves on to the next control.
    void FilterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels);

private:
    void keyFilters();

    QWidget& form_;
    PontajView& v_;
    std::function<void()> moveOn_;
};

}  // namespace corvalt::time::timemonthly
