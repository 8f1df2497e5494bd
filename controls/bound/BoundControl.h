// The binding that the bound controls of Fernholt share: a control follows
// one field of a DBRecordset as one of its listeners, shows the field of the
// current record on every move and writes the user's edit back into it.
//
// The recordset holds its listeners through weak references; each control
// owns the listener object it attaches and drops it when it ends.
//
// A pending edit (typed but not yet written on leaving the editor) is not lost
// when the recordset changes underneath: it is written into the current
// record when the recordset starts an update (and the update is refused when
// the field refuses the value), and into the record it was typed for when the
// recordset moves without an update.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/DBRecordset.h"
#include "data/IRecordsetListener.h"
#include "data/IRecordsetSupport.h"
#include "platform/value/Error.h"
#include "platform/widgets/Control.h"

namespace fernholt {

// An IRecordsetListener whose answers are the functions its owner sets.
class RecordsetListener : public stravon::IRecordsetListener {
public:
    int32_t Cookie() const override { return cookie_; }
    void setCookie(int32_t aCookie) override { cookie_ = aCookie; }
    void Move(int32_t RecNo) override {
        if (onMove) onMove(RecNo);
    }
    void StateChanged() override {
        if (onStateChanged) onStateChanged();
    }
    void AfterDelete(int32_t aRecNo) override {
        if (onAfterDelete) onAfterDelete(aRecNo);
    }
    void CellChange(int32_t row, int32_t col, int32_t& SourceCookie) override {
        if (onCellChange) onCellChange(row, col, SourceCookie);
    }
    void Requery(int32_t aRecNo) override {
        if (onRequery) onRequery(aRecNo);
    }
    // Drops every answer (the owner is ending).
    void clear() {
        onMove = nullptr;
        onStateChanged = nullptr;
        onAfterDelete = nullptr;
        onCellChange = nullptr;
        onRequery = nullptr;
    }

    std::function<void(int32_t)> onMove;
    std::function<void()> onStateChanged;
    std::function<void(int32_t)> onAfterDelete;
    std::function<void(int32_t, int32_t, int32_t&)> onCellChange;
    std::function<void(int32_t)> onRequery;

private:
    int32_t cookie_ = 0;
};

// The message of a refused write: "Eroare la salvare.", a line break, "[n] description".
QString saveErrorText(int number, const QString& description);
// Shows it in a message box with an OK button.
void reportSaveError(QWidget* parent, int number, const QString& description);

// Runs f and hands a failure to `onError` as number and description.
bool tryWrite(const std::function<void()>& f, const std::function<void(int, const QString&)>& onError);

class BoundControl : public corvalt::widgets::Control {
    Q_OBJECT
public:
    ~BoundControl() override;

    const std::shared_ptr<stravon::DBRecordset>& DBDataSource() const { return source_; }
    void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& aRecordset);
    const QString& DBDataField() const { return field_; }
    void setDBDataField(const QString& aField);
    // The listener cookie the recordset gave this control.
    int32_t Cookie() const { return listener_->Cookie(); }
    const std::shared_ptr<stravon::IRecordsetSupport>& RecordsetSupport() const { return support_; }

    // The control's answers to the recordset (its IRecordsetListener).
    std::shared_ptr<stravon::IRecordsetListener> listener() const { return listener_; }

protected:
    explicit BoundControl(QWidget* parent = nullptr);

    // Shows the bound field of the current record.
    virtual void ShowFieldValue() = 0;
    // What the control shows once it has no recordset.
    virtual void showNoSource() = 0;
    // Told when the recordset or the field the control follows changes.
    virtual void bindingChanged() {}
    // Whether the field is shown only while the container runs the window.
    virtual bool showsOnlyInUserMode() const { return true; }

    // Pending edits. hasPendingEdit: something typed is not yet written; prepareCommit
    // brings it into its final form (the text box formats it); pendingValue is what
    // is written; pendingWritten is told after a successful write.
    virtual bool hasPendingEdit() const { return false; }
    virtual void prepareCommit() {}
    virtual corvalt::Value pendingValue() const { return corvalt::Value(); }
    virtual void pendingWritten() {}

    // The value of the bound field in the current record (raises when it cannot be read).
    corvalt::Value readField() const;
    // Writes the bound field of the current record.
    void writeField(const corvalt::Value& v);
    // Remembers which record the shown value belongs to (-1: none).
    void rememberShownRecord();
    void forgetShownRecord() { shownRecNo_ = -1; }
    int32_t shownRecord() const { return shownRecNo_; }

    // Removes the control from the recordset's listeners; failures are ignored.
    void detachListener();

private:
    void listenerMoved(int32_t recNo);
    void listenerStateChanged();

    std::shared_ptr<stravon::DBRecordset> source_;
    std::shared_ptr<stravon::IRecordsetSupport> support_;
    QString field_;
    std::shared_ptr<RecordsetListener> listener_;
    int32_t shownRecNo_ = -1;
};

}  // namespace fernholt
