// The frames of the per-activity window's detail views and their boxes, built once
// at load from the unit's switches: the employee's header, the panels that share one
// place under it (the timesheet, the sick leave, the other sums, the advances) and
// the four salary-data frames. Every box is registered by name with whether
// modifying the view opens it; the window fills, edits and saves them.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "paysums/frmC_RealSFViews.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace corvalt {
class Value;
}

namespace corvalt::paysums {

// What the build makes: the frames, the header's code lists, the boxes by name.
struct RealSFFrames {
    QGroupBox* fr_DaSalAng = nullptr;
    QGroupBox* fr_Pontaj = nullptr;
    QGroupBox* fr_FoiB = nullptr;
    QGroupBox* fr_Diverse = nullptr;
    QGroupBox* fr_AvaPrem = nullptr;
    QGroupBox* fr_Alte = nullptr;
    QGroupBox* fr_Scut = nullptr;
    QGroupBox* fr_SalBaza = nullptr;
    QGroupBox* fr_Spor = nullptr;
    QGroupBox* fr_Boli = nullptr;
    QGroupBox* fr_BoliT = nullptr;
    QComboBox* DBcb_TipAnga = nullptr;
    QComboBox* DBcb_TipContr = nullptr;
    QComboBox* DBcb_Retea = nullptr;
    QHash<QString, QWidget*> boxes;
    // Whether modifying the view opens the box.
    QHash<QString, bool> editable;
};

class RealSFPanels {
public:
    // The frames go into the window's layout "detailArea"; the group and daily hours
    // boxes, which follow the employees' list, take their places in the views; the
    // window filters every box's events.
    RealSFPanels(QWidget& window, RealSFFrames& frames, QLineEdit* grupa, QLineEdit* oreZi)
        : window_(window), f_(frames), grupa_(grupa), oreZi_(oreZi) {}

    void build();

private:
    QWidget* Box(const QString& name) const;
    // The panels' layouts, in the load's order.
    void LayoutPontaj();
    void LayoutFoiB();
    void LayoutDiverse();
    void LayoutAvaPrem();
    void LayoutConditii();
    QWidget* panelControl(QGroupBox* f, const QString& name, const QString& view);
    void placeItems(QGroupBox* f, const std::vector<realsf::PanelItem>& items, int style, const QString& view);
    QGroupBox* innerFrame(QGroupBox* panel, const realsf::PanelFrame& pf);
    void hiddenBoxes(QGroupBox* f, const QString& view);

    QWidget& window_;
    RealSFFrames& f_;
    QLineEdit* grupa_;
    QLineEdit* oreZi_;
};

namespace realsf {
// Chooses the item of a code list ("0-de baza;1-secundar") whose leading number is
// the code; none when no item has it.
void SetComboCode(QComboBox* c, const Value& code);
}  // namespace realsf

}  // namespace corvalt::paysums
