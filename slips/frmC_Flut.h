// The grid pay slips window: the slips of the client models 11 ("Tervald 2016"),
// 252 ("Lichidare") and 253 ("Bonus fidelitate") drawn into one grid-and-print
// sheet, one employee after the other, and opened in the sheet's preview, from
// which they are printed or exported. The payroll list window opens it through
// Init and shows it modally; its filters and order are read from that window by
// control name. The window only reads the database.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QResizeEvent;

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::slips {

class GridSlipLayouts;

class frmC_Flut : public wfForm {
    Q_OBJECT
public:
    explicit frmC_Flut(QWidget* parent = nullptr);
    ~frmC_Flut() override;

    // Selects the employees and builds the model's slips; true when there is
    // something to show. False after its message (no recordset, an error) or its
    // status text (nobody selected).
    bool Init(QWidget* aFrmParent, int16_t iTip, int16_t iCuRestDePlata, int16_t iCeiCuEmail, int16_t iCeiFaraEmail);
    using wfForm::Init;

    // The statement of the model over the month in context, traced and run.
    std::shared_ptr<stravon::DBRecordset> GetRcsFlut(int16_t iCeiCuEmail, int16_t iCeiFaraEmail);
    // The statement alone, as GetRcsFlut runs it.
    QString FlutSql(int16_t iCeiCuEmail, int16_t iCeiFaraEmail);
    // The parent's filters, each " AND ..."; clears the ticks of the empty ones.
    QString GetExtraWhere();
    QString GetOrderBy();
    // Preview and printing of the whole sheet.
    void Tipareste();

    corvalt::print::TabulorGrid* Tabulor1() const { return grid_; }
    QLabel* lb_LunAn() const { return label_; }
    int16_t iTip = 0;
    int16_t iCuRestDePlata = 0;
    QWidget* frmParent = nullptr;
    std::shared_ptr<stravon::DBRecordset> rcsFlut;
    int32_t iLastRow = 0;

    // Late-bound call of the sheet by dispatch number.
    QVariant T(int dispId, QVariantList args = {});

    // The layouts, run on rcsFlut from its current row to its end (GridSlipLayouts).
    void LstFlut_Tervald2016();
    void LstFlutLichidare();
    void LstFlutBonusFidelitate();

protected:
    void OnAction(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first touch of the sheet loads the window: size, actions, label, caption.
    void ensureLoaded();
    void InitActions();
    void InitForm();
    void ArrangeGrid();
    void SetFormColor();
    // The layouts over this window's sheet and rcsFlut.
    GridSlipLayouts layouts();

    corvalt::print::TabulorGrid* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QCheckBox* ckForFocus_ = nullptr;
    bool loaded_ = false;
};

}  // namespace corvalt::slips
