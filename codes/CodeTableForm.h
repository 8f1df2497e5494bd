// The window design every code table shares: one row at a time, looked up by the
// code typed (or chosen in the table's picker), shown read-only, added with the
// next free code where the table proposes one, modified, or deleted once no
// employee row refers to it, after two confirmations. Statements are composed by
// the window for the month context's table (the archive twin while an archived
// month is consulted); adding, changing and deleting need the write right.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "codes/CodeTables.h"
#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QLabel;
class QVBoxLayout;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}

namespace corvalt::codes {

class CodePicker;

class CodeTableForm : public wfForm {
    Q_OBJECT
public:
    enum Mode { Empty = -1, Shown = 0, Adding = 1, Modifying = 2 };

    explicit CodeTableForm(const CodeTable& table, QWidget* parent = nullptr);
    ~CodeTableForm() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Adding || mode_ == Modifying || wfForm::HasUnsavedChanges();
    }

    const CodeTable& table() const { return table_; }
    Mode mode() const { return mode_; }
    // The held row (null when none was read or it was released).
    const std::shared_ptr<stravon::DBRecordset>& heldRow() const { return rs_; }
    fernholt::DBTextBox* codeBox() const { return DBtx_Cod; }
    fernholt::DBTextBox* nameBox() const { return DBtx_Den; }

    // The row of a code in the month context's table; raises after logging.
    std::shared_ptr<stravon::DBRecordset> GetRcs(int32_t code);
    // The look-up of the code box (leaving it, Enter, after a pick).
    void CodeCheck();
    // The routines of the actions.
    void AddCode();
    void ModCode();
    bool SaveCode();
    void CancelEdit();
    void DelCode();
    void RezCode();

protected:
    // A further text box of the window and its column.
    struct Box {
        fernholt::DBTextBox* box = nullptr;
        QString column;
        bool numeric = false;    // a whole number, 0 when empty
        bool trimOnSave = true;  // written trimmed, else as typed
        bool active = true;      // read and written (the work places' editions)
    };
    fernholt::DBTextBox* addBox(const QString& name, const QString& caption, const QString& column,
                                int length, bool upper = false, bool noQuotes = true, bool numeric = false,
                                bool trimOnSave = true);
    std::vector<Box>& boxes() { return boxes_; }
    QVBoxLayout* body() const { return body_; }
    void addControl(QWidget* w);
    // "Datele codului 3 din Locuri de munca au fost modificate de la afisare ...": the
    // question of a change saved over a row another clerk changed since it was shown.
    QString ChangedSinceShownText(int32_t code) const;

    // The write right on the menu item.
    virtual bool canWrite() const;
    // The picker of the table.
    virtual std::unique_ptr<CodePicker> NewPicker();
    // Extra columns of the row (", X, Y"), their display and their saving.
    virtual QString extraSelect() const;
    virtual void refreshExtra(bool show);
    virtual void saveExtra(QStringList& columns, QStringList& values);
    virtual void storeExtra();
    virtual void enableExtra(bool flag);
    // Before a save, once the code reads as one: false keeps the edit open unsaved
    // (the window has said why).
    virtual bool readyToSave() { return true; }
    // After a look-up: found or not.
    virtual void afterCheck(bool found) { (void)found; }
    // The browse set's actions between Help and Del (the access list of the work places).
    virtual void appendBrowseExtras(wfActions* acts) { (void)acts; }
    // After Adding has begun and the boxes were cleared (the next-code proposal).
    virtual void afterAdd();
    // Whether the code box follows the edit (enabled while browsing and adding).
    bool codeBoxEnabled(bool editing) const;
    // The box with the member's presentation: answers the button.
    int box(BoxStyle style, const QString& main, const QString& detail, int flags);
    // The code box as a number of the member's type; false when it does not read as one.
    bool codeValue(int32_t& code) const;
    // The next free code of the month, or -1 after a failure (logged by the caller).
    int32_t nextCode(QString& sql);
    void setMode(Mode m);
    void SetColors();
    void EnableFields(bool flag);
    void RefreshValues(int flag);
    void browseSet();
    void editSet();
    void setBrowseVisible(const char* action, bool visible);

    void OnAction(wfAction* action) override;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    fernholt::DBTextBox* DBtx_Cod = nullptr;
    fernholt::DBTextBox* DBtx_Den = nullptr;
    QLabel* lb_LunAn = nullptr;
    std::shared_ptr<stravon::DBRecordset> rs_;

private:
    void FormLoad();
    void codeChanged();
    void queueCheck();
    void refuseQuotes(fernholt::DBTextBox* box);
    // A refused key: a beep and a note under the box naming the character.
    void refused(QWidget* box, QChar key);
    // What the boxes write, as the statement carries it: the name, then saveExtra's values.
    QStringList writtenValues();

    const CodeTable& table_;
    QWidget* codeEditor_ = nullptr;
    Mode mode_ = Empty;
    std::vector<Box> boxes_;
    QVBoxLayout* body_;
    bool loadStarted_ = false;
    bool settingCode_ = false;
    bool checkQueued_ = false;
    // The row as shown when the modification began, and what its boxes wrote then.
    std::map<QString, corvalt::Value> shown_;
    QStringList shownValues_;
};

}  // namespace corvalt::codes
