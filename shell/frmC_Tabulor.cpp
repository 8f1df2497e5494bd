#include "shell/frmC_Tabulor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

using corvalt::print::Member;
using corvalt::print::TabulorGrid;

QPointer<frmC_Tabulor> frm_Tabulor;

namespace {

// The GCf_ModCReal value under which the grid keeps its own option 6.
constexpr int kModCRealNoOption = 252;

void call(TabulorGrid* grid, Member m, QVariantList args = {}) {
    grid->invoke(static_cast<int>(m), args);
}

bool modCRealIs(int mode) {
    try {
        return !GCf_ModCReal.isNull() && !GCf_ModCReal.isEmpty() && GCf_ModCReal.toInt32() == mode;
    } catch (const corvalt::Error&) {
        return false;
    }
}

}  // namespace

frmC_Tabulor::frmC_Tabulor(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Tabulor"));
    resize(800, 600);

    label_ = new QLabel(QStringLiteral("... ASTEPTATI ..."), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->move(8, 8);
    grid_ = new TabulorGrid(this);
    grid_->setObjectName(QStringLiteral("xSgr_Lst1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    grid_->raise();
    connect(grid_, &TabulorGrid::pagePrinting, this, &frmC_Tabulor::OnPagePrinting);

    // Load. The action collection stays empty: the host shows no key for this window.
    m_NuFaceNimic = false;
    call(grid_, Member::SetWorkSpace, {QVariant::fromValue<QObject*>(nullptr)});
    call(grid_, Member::SetLandscape, {0});
    call(grid_, Member::SetPCenter, {0, 1});
    call(grid_, Member::SetLocked, {3, 0, 0, -1});
    if (!modCRealIs(kModCRealNoOption)) call(grid_, Member::SetOption, {6, 1, QString()});
    CommonObjPropHnd::CenterForm(this);
    FinishLoad();
    Host().logDebug(QStringLiteral("Form load. ") + objectName(), QString());
    label_->setText(QStringLiteral("... daca ati comutat pe alta macheta, Click aici ..."));
}

frmC_Tabulor::~frmC_Tabulor() {
    if (frm_Tabulor == this) frm_Tabulor = nullptr;
    Host().logDebug(QStringLiteral("Ofrm_Tabulor::Terminate"), QString());
}

bool frmC_Tabulor::PageHasFooter(const std::optional<std::vector<int32_t>>& pageRows, int32_t firstRow) {
    if (!pageRows) return false;
    const std::vector<int32_t>& rows = *pageRows;
    if (rows.size() == 1) return true;
    if (rows.empty()) return false;
    // The first entry is the list's first row: it names a footer page only when
    // the list's last page is also its first (the first two entries equal).
    auto from = rows[0] == rows[1] ? rows.begin() : rows.begin() + 1;
    return std::find(from, rows.end(), firstRow) != rows.end();
}

void frmC_Tabulor::OnPagePrinting(int /*page*/, int firstRow, int /*pageCount*/) {
    if (m_NuFaceNimic) return;
    if (PageHasFooter(LsPageRows, firstRow))
        modLsUtils::SetListFooter(grid_, font());
    else
        modLsUtils::ClearListFooter(grid_, font());
}

void frmC_Tabulor::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    if (frm_Tabulor == this) frm_Tabulor = nullptr;
    Host().logDebug(QStringLiteral("Form Unload:") + objectName(), QString());
}

void frmC_Tabulor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Host().logDebug(QStringLiteral("Ofrm_Tabulor::Activate"), QString());
    wfForm::changeEvent(event);
}

}  // namespace corvalt::shell
