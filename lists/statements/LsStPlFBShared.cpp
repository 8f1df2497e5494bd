/*
 * Carries a sick-leave list from its record set to the preview and keeps the state its drawing
 * needs. RunList fetches the records, hands a non-empty set to the list's draw function and
 * previews the grid with the pages it returns. Inside draw, a CertificateWalk is tied to the
 * record set and grid by begin, then remembers the current group. Headings read the current record
 * and totals the remembered one, so remembering has to wait until the totals are written.
 */
#include "lists/statements/LsStPlFBShared.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl::fbdet {

using corvalt::Value;
using namespace amounts;

CertificateWalk::CertificateWalk() : w_(frmLs) {}

// Null becomes an empty text and blanks at the ends are cut, so captions can be joined without a
// check.
QString CertificateWalk::text(const char* name) const {
    const Value v = rs_->Fields()->Item(Value(QLatin1String(name)))->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

int32_t CertificateWalk::number(const char* name) const { return rs_->GetFldAsLong(QLatin1String(name)); }

Measures ListMeasures() {
    QWidget* f = frmLs;
    Measures m;
    m.font = modLsUtils::GetListFont(f);
    m.charWidth = modLsUtils::GetTextWidth(f, 0, 0, QStringLiteral("X"));
    m.rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(Window()));
    return m;
}

// Keeps a bare pointer to the record set, which the caller must hold for the whole drawing.
// lastCol_ is not set here, because the columns do not exist yet.
void CertificateWalk::begin(stravon::DBRecordset& rs) {
    rs_ = &rs;
    g_ = ListGrid();
    for (int i = 0; i < 4; ++i) l_[i] = w_.On(lists::ctl::x_Niv, i);
    rowHeight_ = ListMeasures().rowHeight;
}

void CertificateWalk::remember() {
    marca_ = number("Marca");
    rememberCommission();
    rememberPlace();
}

void CertificateWalk::rememberCommission() {
    cosf_ = number("CoSF");
    cosfName_ = text("Den_CoPl");
}

void CertificateWalk::rememberPlace() {
    locm_ = number("Cod_LocM");
    locmName_ = text("Den_LocM");
}

QString CertificateWalk::commissionCaption() const {
    return QStringLiteral("COMISIA DE PLATA : ") + text("CoSF") + QStringLiteral(" - ") + text("Den_CoPl");
}

QString CertificateWalk::placeCaption() const {
    return QStringLiteral("LOC DE MUNCA : ") + text("Cod_LocM") + QStringLiteral(" - ") + text("Den_LocM");
}

// Called when the record set is already on the next group or past its end, hence the remembered
// code and name.
QString CertificateWalk::totalCaption(bool place) const {
    return place ? QStringLiteral("TOTAL LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") + locmName_
                 : QStringLiteral("TOTAL COMISIA DE PLATA : ") + QString::number(cosf_) + QStringLiteral(" - ") +
                       cosfName_;
}

void RunList(const QString& context, const std::function<std::shared_ptr<stravon::DBRecordset>()>& records,
             const std::function<std::vector<int32_t>(stravon::DBRecordset&, int& failed)>& draw, bool dropPages) {
    // Declared outside the try block because the preview, which uses them, comes after it.
    corvalt::print::TabulorGrid* g = nullptr;
    std::vector<int32_t> pages;
    int failed = 0;
    try {
        const auto rs = records();
        // GetRcsFBRed has already shown its error when it returns null, so nothing more is said.
        if (!rs) return;
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        // Lives until the try block ends, so the busy state covers the drawing and is over before
        // the preview opens.
        BusyScope busy;
        g = ListGrid();
        pages = draw(*rs, failed);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, Bracketed(e), 0, QString(), 0);
        return;
    }
    if (dropPages)
        Preview(g, pages);
    else
        PreviewFB(g, pages, failed);
}

}  // namespace corvalt::lists::modLsStPl::fbdet

namespace corvalt::lists::modLsStPl {

using Grid = corvalt::print::TabulorGrid;

// The grid is emptied only after PrintPreview returns, as the preview shows its content.
void PreviewFB(Grid* g, const std::vector<int32_t>& pages, int failed) {
    if (failed > 0)
        wfCommon::MsgBoxEx(QStringLiteral("Situatia nu cuprinde sumele a %1 foi de boala.").arg(failed),
                           QStringLiteral("Foile de boala fara cod de boala valid nu au fost sumate."), 48, QString(),
                           0);
    LsPageRows = pages;
    g->SetCellAlignment(3, 1, 0, 0, 4);
    g->RecalcLayout();
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

}  // namespace corvalt::lists::modLsStPl
