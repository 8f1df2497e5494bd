// The certificate panel's grid: its places by the unit's detail level, row by row in
// the tab order of their fields (a control of the panel by its name, or a caption),
// each row laid out on a line of the panel's frame, and the tab order through the
// widgets that take the focus. A plain class: the panel hands it its frame and finds
// its controls for it.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QWidget;

namespace corvalt::time::timesick {

class PanelGrid {
public:
    using Control = std::function<QWidget*(const QString& name)>;

    // The grid of `frame`, a layout of its own.
    explicit PanelGrid(QGroupBox* frame);

    // The rows of `level` (1 detailed, 0 simple; another level lays out nothing) on the
    // frame: each caption a label of its own, each control found by `control` and shown;
    // then the tab order of the level, at the detailed level the percentage and its
    // switch last. False when the level has no rows.
    bool layOut(int level, const Control& control);

private:
    QGroupBox* frame_;
    QGridLayout* layout_;
    std::vector<QWidget*> order_;  // the panel's controls of the level, in tab order
};

}  // namespace corvalt::time::timesick
