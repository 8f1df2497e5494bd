// The shared list output window: one grid filling the window, into which the
// miscellaneous, statistical and card lists are drawn and from which they are
// previewed and printed. Before each page is drawn the window gives the page the
// signature footer or clears it, as LsPageRows says.
#pragma once

#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QLabel;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::shell {

class frmC_Tabulor : public wfForm {
    Q_OBJECT
public:
    explicit frmC_Tabulor(QWidget* parent = nullptr);
    ~frmC_Tabulor() override;

    corvalt::print::TabulorGrid* xSgr_Lst1() const { return grid_; }
    QLabel* Label1() const { return label_; }

    // While true the page event leaves the page footer as the list builder set it.
    bool m_NuFaceNimic = false;

    // True when the page starting at firstRow carries the signature footer.
    static bool PageHasFooter(const std::optional<std::vector<int32_t>>& pageRows, int32_t firstRow);

protected:
    void OnAfterLoad() override {}
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnPagePrinting(int page, int firstRow, int pageCount);

    corvalt::print::TabulorGrid* grid_;
    QLabel* label_;
};

// The one instance of the list output window; null when there is none.
extern QPointer<frmC_Tabulor> frm_Tabulor;

}  // namespace corvalt::shell
