/*
 * Adds a short name and a deductibility combo to the CodD code table. The combo is not one of the
 * addBox boxes, so its column Se_Ded is selected, shown, saved and enabled by the overrides here.
 * Those for select and save call the base first, which keeps the columns the base contributes.
 */
#include "codes/frmC_NCodD.h"

#include "controls/bound/DBComboBox.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"

namespace corvalt::codes {

frmC_NCodD::frmC_NCodD(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("CodD")), parent) {
    addBox(QStringLiteral("DBtx_DenScurt"), QStringLiteral("Denumire scurta :"), QStringLiteral("Den_Scurt"),
           10);
    DBcb_SeDed = new fernholt::DBComboBox(this);
    DBcb_SeDed->setObjectName(QStringLiteral("DBcb_SeDed"));
    DBcb_SeDed->setCaption(QStringLiteral("Deductibila :"));
    DBcb_SeDed->setSpeedSearch(true);
    DBcb_SeDed->setListItems(DeductionItems());
    DBcb_SeDed->setID(corvalt::Value(int32_t(0)));
    DBcb_SeDed->setEnabled(false);
    addControl(DBcb_SeDed);
}

QString frmC_NCodD::DeductionItems() {
    QString items = QStringLiteral("0-Nu;1-Sindicat;2-As. prof.");
    // A null or empty setting counts as no other deductions. Months are compared as year * 12 +
    // month: December 2007 gives 24096 and fails, January 2008 gives 24097 and passes.
    const bool others = !GCf_CuAlteDed.isNull() && !GCf_CuAlteDed.isEmpty() && GCf_CuAlteDed.toDouble() > 0;
    // Private pensions are deductible from January 2008 on.
    if (others && GCf_A_s * 12 + GCf_L_s > 24096) items += QStringLiteral(";3-Pensie pr.");
    return items + QStringLiteral(";4-Sanatate pr.");
}

QString frmC_NCodD::extraSelect() const {
    return CodeTableForm::extraSelect() + QStringLiteral(", Se_Ded");
}

void frmC_NCodD::refreshExtra(bool show) {
    int32_t id = 0;
    if (show && !rs_->FldIsNull(QStringLiteral("Se_Ded"))) id = rs_->GetFldAsLong(QStringLiteral("Se_Ded"));
    DBcb_SeDed->setID(corvalt::Value(id));
}

void frmC_NCodD::saveExtra(QStringList& columns, QStringList& values) {
    CodeTableForm::saveExtra(columns, values);
    const corvalt::Value id = DBcb_SeDed->ID();
    columns << QStringLiteral("Se_Ded");
    // An empty choice is stored as 0, the id a null Se_Ded is shown with.
    values << QString::number(id.isNull() || id.isEmpty() ? 0 : id.toInt32());
}

void frmC_NCodD::enableExtra(bool flag) {
    DBcb_SeDed->setEnabled(flag);
}

}  // namespace corvalt::codes
