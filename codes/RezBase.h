// The common design of the summary pickers ("Rezumat"): a modal window listing
// the rows of one query in a read-only grid, ordered by the order combo,
// positioned on the opener's code, that returns the key of the chosen row in
// RetCod (Null on a cancel).
//
// Usage: derive from RezBase, pass the class name (used for the remembered view
// state and the log texts, e.g. "frmC_RezLocM") and the caption to the
// constructor, and implement
//   - GetRcs(view): runs the query for the view state (order, filter) and returns
//     the recordset; it raises corvalt::Error on failure (log first);
//   - SetGridColumns(rs): hides/captions/sizes the fields (Visible, Caption, the
//     field property "DisplayWidth" in twips); RezBase then switches the
//     recordset to cached updates.
// Optionally override OrderItems() ("0-Denumire;1-Cod" by default),
// MinWidthTwips(), CenterOnLoad(), OnOrderError() and BeforeSelectClose().
// Extra controls (filter boxes) go into topBar() (above the grid, left of the
// month label) or bottomBar() (right of the order combo); RebuildRows() runs the
// query again for the current view and rebinds the grid without repositioning.
// The opener does:
//   frmC_RezLocM picker;
//   if (picker.RezInit(this, "Cod_LocM", codeText)) picker.ShowModal(this);
//   if (!picker.RetCod.isNull()) ... take picker.RetCod ...
// or simply RezBase::Pick(picker, this, "Cod_LocM", codeText), which answers
// RetCod. The window is not deleted on close: the opener owns it.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QHBoxLayout;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}
namespace fernholt {
class DBComboBox;
}
namespace corvalt {
class Error;
}

namespace corvalt::codes {

// How a picker class was last used in the run of the program: the order and the
// status filter chosen before a row was chosen. Never stored.
struct PickerViewState {
    int16_t OrderIdx = 0;
    int16_t FilterIdx = 0;
};

class RezBase : public wfForm {
    Q_OBJECT
public:
    RezBase(const QString& className, const QString& caption, QWidget* parent = nullptr);
    ~RezBase() override;

    // Prepares the picker before it is shown: keeps the opener, the key column
    // and the code to show first, takes the class's remembered view, clears
    // RetCod and runs the query. False (logged "<class>::Init") when the query
    // failed; the window must then not be shown.
    bool RezInit(QWidget* aFrmParent, const QString& aPKFieldName, const corvalt::Value& aPKValue);

    // The key of the chosen row, or Null.
    corvalt::Value RetCod;

    // Positions the list on a key value (exact match from the first row); no
    // match leaves the current row where it was.
    void GoToCod(const corvalt::Value& value);
    // The choice: RetCod from the current row (Null at the end), the view
    // remembered for the class, the window closed.
    void SelCod();

    // The class's program-wide remembered view state.
    static PickerViewState& PickerChoice(const QString& className);
    // RezInit, the modal show over the opener, and the answer (Null when the
    // picker could not be prepared or nothing was chosen).
    static corvalt::Value Pick(RezBase& picker, QWidget* opener, const QString& aPKFieldName,
                               const corvalt::Value& aPKValue);

    const QString& className() const { return className_; }
    const QString& keyField() const { return keyField_; }
    const corvalt::Value& keyValue() const { return keyValue_; }
    PickerViewState& View() { return view_; }
    const PickerViewState& View() const { return view_; }
    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }
    bool Loaded() const { return loaded_; }
    QWidget* opener() const { return opener_; }
    lattora::DBGrid* grid() const { return DBgr_Sel; }
    fernholt::DBComboBox* orderCombo() const { return DBcb_Ord; }
    QLabel* monthLabel() const { return lb_LunAn; }

protected:
    // The query for the view state; raises corvalt::Error after logging.
    virtual std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) = 0;
    // The look of the columns, through the fields' properties.
    virtual void SetGridColumns(stravon::DBRecordset& rs) = 0;
    // The items of the order combo ("<id>-<text>;..."); empty leaves it without items.
    virtual QString OrderItems() const { return QStringLiteral("0-Denumire;1-Cod"); }
    virtual int MinWidthTwips() const { return 5000; }
    virtual int MinHeightTwips() const { return 6000; }
    virtual bool CenterOnLoad() const { return true; }
    // The failure of an order change ("Eroare la schimbarea ordonarii ...").
    virtual void OnOrderError(const corvalt::Error& e);
    // Runs just before the window closes after a choice (the view is already kept).
    virtual void BeforeSelectClose() {}
    // After the grid has been filled at load (subclasses' extra controls).
    virtual void AfterLoad() {}

    // Runs the query again for the view and rebinds the grid, not repositioned.
    // Errors go to the caller.
    void RebuildRows();
    // The key of the current row, or Null at the end.
    corvalt::Value CurrentKey() const;

    QHBoxLayout* topBar() const { return topBar_; }
    QHBoxLayout* bottomBar() const { return bottomBar_; }

    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void InitActions();
    void FormatRcs();
    void BindGrid();
    void OrderChanged();

    QString className_;
    QString caption_;
    QPointer<QWidget> opener_;
    QString keyField_;
    corvalt::Value keyValue_;
    PickerViewState view_;
    std::shared_ptr<stravon::DBRecordset> rs_;
    bool loaded_ = false;
    bool loadStarted_ = false;
    int32_t colourIdx_ = 0;

    lattora::DBGrid* DBgr_Sel = nullptr;
    fernholt::DBComboBox* DBcb_Ord = nullptr;
    QLabel* lb_LunAn = nullptr;
    QHBoxLayout* topBar_;
    QHBoxLayout* bottomBar_;
};

struct CodeTable;

// The picker of one code table: the rows of the month's (or the archived month's)
// table, ordered by name or code, with the zero-padded code text CCod.
class CodePicker : public RezBase {
    Q_OBJECT
public:
    explicit CodePicker(const CodeTable& table, QWidget* parent = nullptr);

    const CodeTable& table() const { return table_; }
    // The statement for an order index (1 by code, any other by name).
    QString QuerySql(int16_t orderIdx) const;

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    int MinWidthTwips() const override;
    bool CenterOnLoad() const override;
    void OnOrderError(const corvalt::Error& e) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const CodeTable& table_;
};

}  // namespace corvalt::codes
