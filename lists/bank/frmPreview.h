// The transfer preview: the month's amounts of the banks chosen in the bank picker,
// one row per employee, ordered by bank and name, in one grid that reads the rows
// over a connection of its own. F9 "Tipareste" only notes it in the log (the grid's
// own commands print and save); F10 "Inchide" and the close box close it.
#pragma once

#include <memory>

#include "shell/wfForm.h"

class QLabel;

namespace stravon {
class DBConnection;
class DBRecordset;
}

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

class frmPreview : public wfForm {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    // Keeps the record set (closed when the window closes) and shows the rows of its
    // statement; always true.
    bool Init(std::shared_ptr<stravon::DBRecordset> rows);
    void SaveContextReport();

    corvalt::print::TabulorGrid* grid() const { return xPrint; }
    QLabel* header() const { return lbHeader; }

protected:
    void OnAction(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;

private:
    void release();

    std::shared_ptr<stravon::DBRecordset> rows_;
    QLabel* lbHeader = nullptr;
    QLabel* lbHeader1 = nullptr;
    corvalt::print::TabulorGrid* xPrint = nullptr;
};

// The transfer preview of the record set, modal over the miscellaneous-lists window.
void ShowPreviewBanci(std::shared_ptr<stravon::DBRecordset> rows);

}  // namespace corvalt::lists
