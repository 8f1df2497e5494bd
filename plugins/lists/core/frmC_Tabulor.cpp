#include "plugins/lists/core/frmC_Tabulor.h"

#include <QVBoxLayout>

#include "platform/print/TabulorGrid.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"

namespace corvalt::plugins::listcore {

namespace {

QPointer<frmC_Tabulor>& current() {
    static QPointer<frmC_Tabulor> form;
    return form;
}

bool& quietEnd() {
    static bool quiet = false;
    return quiet;
}

}  // namespace

frmC_Tabulor* frmC_Tabulor::Create() {
    Release();
    current() = new frmC_Tabulor();
    return current();
}

frmC_Tabulor* frmC_Tabulor::Current() {
    return current();
}

void frmC_Tabulor::SetQuietEnd(bool quiet) {
    quietEnd() = quiet;
}

void frmC_Tabulor::Release() {
    delete current().data();
    current() = nullptr;
}

frmC_Tabulor::frmC_Tabulor() {
    setObjectName(QStringLiteral("frmC_Tabulor"));
    setWindowTitle(QStringLiteral("Form1"));
    // The list plug-ins' own output window, told apart from the program's.
    setProperty("listLibrary", true);
    setAttribute(Qt::WA_DontShowOnScreen);
    grid_ = new corvalt::print::TabulorGrid(this);
    grid_->setObjectName(QStringLiteral("xSgr_Lst1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    connect(grid_, &corvalt::print::TabulorGrid::pagePrinting, this, &frmC_Tabulor::OnPagePrinting);
    Library().logDebug(QStringLiteral("Ofrm_Tabulor::Load"));
}

frmC_Tabulor::~frmC_Tabulor() {
    if (!quietEnd()) Library().logDebug(QStringLiteral("Ofrm_Tabulor::UnLoad"));
    if (current() == this) current() = nullptr;
}

void frmC_Tabulor::OnPagePrinting(int /*page*/, int firstRow, int /*pageCount*/) {
    const ListContext& ctx = Library();
    if (shell::frmC_Tabulor::PageHasFooter(ctx.SignaturePages, firstRow))
        SetListFooter(grid_, ctx.ListFont);
    else
        modLsUtils::ClearListFooter(grid_, ctx.ListFont);
}

}  // namespace corvalt::plugins::listcore
