// The list library's hidden output window: a form that is never shown, holding
// the grid every list is drawn into, xSgr_Lst1. Each list makes a new one (the
// earlier one goes); the library keeps the current one. While the preview is open
// the grid's page event gives the pages that the library's SignaturePages names
// the signature footer and clears it on the others.
#pragma once

#include <QPointer>
#include <QWidget>

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::listcore {

class frmC_Tabulor : public QWidget {
    Q_OBJECT
public:
    // Makes a new window, the library's current one (the previous one is dropped).
    static frmC_Tabulor* Create();
    // The current window, or null.
    static frmC_Tabulor* Current();
    // Drops the current window, if any.
    static void Release();
    // The library's windows log nothing when they go.
    static void SetQuietEnd(bool quiet);

    ~frmC_Tabulor() override;
    corvalt::print::TabulorGrid* xSgr_Lst1() const { return grid_; }

private:
    frmC_Tabulor();
    void OnPagePrinting(int page, int firstRow, int pageCount);

    corvalt::print::TabulorGrid* grid_;
};

}  // namespace corvalt::plugins::listcore
