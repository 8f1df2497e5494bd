// Selections: pick lists whose query, column captions and widths and window size
// live in one row of resParam under a resource id. SelectList() loads a definition
// on the first request for its id; ShowSelect shows its rows in the modal window
// fxSelect and reports whether the user chose one.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class cxSelectList;

// One named value of the chosen row.
class cxPair {
public:
    QString Name;
    corvalt::Value Value;
};

class cxSelectItem {
public:
    QString m_strResOrig;   // the definition as stored
    QString m_strRes;       // placeholders whose name begins with "_" replaced
    QString m_strResCache;  // every supported placeholder replaced; built at the first ShowSelect
    QString frmCaption;
    float frmHeight = 0, frmWidth = 0, frmLeft = 0, frmTop = 0;  // twips
    corvalt::Value mIDOnTable;
    corvalt::Value ValueFldName;
    std::vector<std::shared_ptr<cxPair>> SelResult;  // keyed by field name (case ignored)
    QString UsrWhere;

    // The chosen row's key and value (valid after ShowSelect returned true).
    corvalt::Value ID() const;
    QString Value() const;
    void setValue(const corvalt::Value& v);

    // Shows the rows modally in the selection window (setSelectWindow), the filter box
    // holding `aValueFilter`; true when a row was chosen, false without a window.
    bool ShowSelect(const QString& aValueFilter);

    // Builds the item from the stored definition; raises 1001 without a key field
    // or with an unclosed placeholder.
    void Create(const QString& CData, const QString& ResID, const corvalt::Value& ID);
    // Replaces the placeholders: "_" names always, plain names when `all`; "LNK_" names stay.
    QString ExpandVars(const QString& text, bool all) const;

    // The pair of that name, or null.
    std::shared_ptr<cxPair> Pair(const QString& name) const;
    // The pair of that name, added when missing.
    std::shared_ptr<cxPair> PairAdd(const QString& name);

    const QString& ResID() const { return m_strResID; }
    const QString& IDFldName() const { return IDFldName_; }
    const QString& ValueCond() const { return m_strValueCond; }
    bool ValueIsNumeric() const { return valueNumeric_; }

private:
    QString m_strResID;
    QString IDFldName_;
    QString m_strValueCond;
    bool valueNumeric_ = false;
};

class cxSelectList {
public:
    // The loaded item, loading it when needed; null when it cannot be loaded (logged).
    std::shared_ptr<cxSelectItem> Item(const QString& aResID);
    void Remove(const QString& aResID);
    const std::vector<std::pair<QString, std::shared_ptr<cxSelectItem>>>& NewEnum() const { return items_; }

    // Reads the row valid in the working month and creates its item.
    std::shared_ptr<cxSelectItem> LoadResID(const QString& ResID);

private:
    std::vector<std::pair<QString, std::shared_ptr<cxSelectItem>>> items_;
};

// The program-wide list of selections.
cxSelectList& SelectList();

// Where placeholders take their values: the main window's host variables by default.
// Tests and windows without a main window install their own source.
using SelectHostValueSource = std::function<corvalt::Value(const QString& name)>;
void setSelectHostValueSource(SelectHostValueSource source);
corvalt::Value SelectHostValue(const QString& name);

// The window that shows an item's rows and lets the user choose one (fxSelect, which
// installs itself as the shell's library loads); true when a row was chosen.
using SelectWindow = std::function<bool(cxSelectItem& item)>;
void setSelectWindow(SelectWindow window);

// The host account that sees the resource id in the caption.
inline constexpr const char* kSelectAdminAccount = "sysadmin";

}  // namespace corvalt::shell
