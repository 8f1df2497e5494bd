// The hospital's options panel on the list control (ListControl): the list
// chooser, the period label, the three filters, the order, the detail levels, the
// page breaks with signatures, font, size, spacing and orientation, and the filter
// handlers.
//
// The controls carry the names the lists read them by: ls_TipLista, lb_LunAn,
// ck_Filt(0..2), DBtx_CoSF, DBtx_LocM, DBcb_TipAnga, x_Ord(0..3), x_Niv(0..3),
// x_SaltSemn(0..1), DBcb_Font, DBcb_DimFont, DBcb_Spat, opt_Pag(0..1), img.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>

#include "plugins/lists/core/ListControl.h"

class QCheckBox;
class QRadioButton;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}

namespace corvalt::listcore {

class ListPartBase : public ListControl {
    Q_OBJECT
public:
    // `listNames`: the entries of ls_TipLista, in order.
    ListPartBase(QWidget* parent, const QStringList& listNames);
    ~ListPartBase() override;

    void Actions_OnExecute(wfAction*& action) override;

    // The chosen spacing factor.
    double Spacing() const;
    // True unless "Portret" is chosen.
    bool IsLandscape() const;

    // The filter tail and the ORDER BY text of the options (ListClauses.cpp).
    QString GetExtraWhere();
    QString GetOrderBy() const;

    // The panel's controls.
    std::array<QLabel*, 3> lb_Filt{};
    std::array<QCheckBox*, 3> ck_Filt{};
    fernholt::DBTextBox* DBtx_CoSF = nullptr;
    fernholt::DBTextBox* DBtx_LocM = nullptr;
    fernholt::DBComboBox* DBcb_TipAnga = nullptr;
    std::array<QRadioButton*, 4> x_Ord{};
    std::array<QCheckBox*, 4> x_Niv{};
    std::array<QCheckBox*, 2> x_SaltSemn{};
    std::array<QRadioButton*, 2> opt_Pag{};

protected:
    // Reads the five host values.
    void ReadHostTables();
    // Header lines and signatures from [Arh]CFGCorvalt; errors leave them as they were.
    void ReadUnitTexts();
    void FocusMoved(QWidget* old, QWidget* now) override;

private:
    void buildPanel(const QStringList& listNames);
    void onFilterClicked(int i);
    void onFilterLeft(int i);
    QWidget* filterInput(int i) const;
};

}  // namespace corvalt::listcore
