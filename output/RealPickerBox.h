// The picker box of the output window: over the window's upper right corner, the
// product codes, a product's phases or the rates that the entry panel's box begins
// with (F7), the row chosen put into the panel (F9), stepping back from the phases
// to the products and closing (F10). Its state is the caption of lb_SelRez:
// "Modele", "Faze", "Tarife". The window (frmC_Real) owns it.
#pragma once

#include <QString>

#include <memory>

class QLabel;
class QWidget;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::output {

class PickerPanel;
class RealWindow;

class RealPickerBox {
public:
    // The box and its grid, children of `parent` (the window itself), hidden.
    RealPickerBox(RealWindow& window, QWidget& parent);

    // What the box reads and sets in the entry panel.
    void setPanel(PickerPanel* panel) { panel_ = panel; }
    // The state while it is open, empty when closed.
    QString PickerState() const;
    bool PickerOpen() const;
    lattora::DBGrid* grid() const { return DBgr_Datas1; }
    std::shared_ptr<stravon::DBRecordset> rcsSel() const { return rcsSel_; }
    std::shared_ptr<stravon::DBRecordset> rcsSelFaze() const { return rcsSelFaze_; }

    // Opens on the product codes or the rates that begin with the panel's box.
    void ExecRezSel();
    // Opens on the phases of the product typed; false when it has none.
    bool SelFaze();
    // The row chosen goes into the panel: a product opens its phases, a phase or a
    // rate closes the box.
    void Choose();
    // Back from the phases to the products, or closed with the panel's boxes as they
    // were before it opened.
    void Cancel();
    void hidePicker();

private:
    enum class Layout { Models, ModelsBack, RatesRegie, RatesBoth, PhasesPicked, PhasesTyped, RatesNarrow };
    void showPicker(const std::shared_ptr<stravon::DBRecordset>& rs, Layout layout, const QString& state);
    std::shared_ptr<stravon::DBRecordset> readPhases(const QString& model);
    void toPhases(Layout layout);
    // The record the panel modifies, or null while adding.
    std::shared_ptr<stravon::DBRecordset> editedRecord() const;

    RealWindow& w_;
    QWidget& parent_;
    QWidget* Pict_SelRez = nullptr;
    lattora::DBGrid* DBgr_Datas1 = nullptr;
    QLabel* lb_SelRez = nullptr;
    PickerPanel* panel_ = nullptr;
    std::shared_ptr<stravon::DBRecordset> rcsSel_;
    std::shared_ptr<stravon::DBRecordset> rcsSelFaze_;
};

}  // namespace corvalt::output
