/*
 * Ties a control to one field of a shared recordset and keeps the two in step through a listener.
 * When the recordset moves, an edit still pending is first written to the record it was typed for,
 * and then the new value is shown. Before an update, the pending edit is written into the current
 * record; if that fails, the user is told and the update is held back. Both paths rely on
 * shownRecNo_, the record on display, with -1 for none.
 */
#include "controls/bound/BoundControl.h"

#include "controls/bound/IgnoredError.h"
#include "controls/bound/RstUtils.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

using corvalt::Value;

QString saveErrorText(int number, const QString& description) {
    return QStringLiteral("Eroare la salvare.\r\n[%1] %2").arg(number).arg(description);
}

void reportSaveError(QWidget* parent, int number, const QString& description) {
    corvalt::widgets::showMessage(parent, saveErrorText(number, description));
}

// Returns false once the error has been handed to onError. Exceptions that are not a
// corvalt::Error carry no number of their own and are reported with 0.
bool tryWrite(const std::function<void()>& f, const std::function<void(int, const QString&)>& onError) {
    try {
        f();
        return true;
    } catch (const corvalt::Error& e) {
        onError(e.number(), e.description());
    } catch (const std::exception& e) {
        onError(0, QString::fromUtf8(e.what()));
    }
    return false;
}

BoundControl::BoundControl(QWidget* parent)
    : Control(parent), listener_(std::make_shared<RecordsetListener>()) {
    listener_->onMove = [this](int32_t recNo) { listenerMoved(recNo); };
    listener_->onStateChanged = [this] { listenerStateChanged(); };
    // After a requery the old record number may belong to another row; -1 keeps a pending edit
    // from being written there on the next move.
    listener_->onRequery = [this](int32_t) { shownRecNo_ = -1; };
    listener_->onAfterDelete = [this](int32_t recNo) {
        if (recNo == shownRecNo_) shownRecNo_ = -1;
    };
}

BoundControl::~BoundControl() {
    // The callbacks capture this, and the listener is shared, so it may live on after the control.
    // Emptying it first makes it harmless even if its removal fails.
    listener_->clear();
    detachListener();
}

void BoundControl::detachListener() {
    if (!support_) return;
    try {
        support_->RemoveListener(listener_.get());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("BoundControl::detachListener"));
    }
}

void BoundControl::setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& aRecordset) {
    // Must run while support_ still belongs to the old recordset, or the listener would stay
    // attached there.
    detachListener();
    source_ = aRecordset;
    shownRecNo_ = -1;
    bindingChanged();
    if (!aRecordset) {
        support_.reset();
        showNoSource();
        return;
    }
    support_ = GetRstSupport(aRecordset);
    support_->AttachListener(listener_);
    if (!field_.isEmpty() && (AmbientUserMode() || !showsOnlyInUserMode())) ShowFieldValue();
}

void BoundControl::setDBDataField(const QString& aField) {
    field_ = aField;
    bindingChanged();
    if ((AmbientUserMode() || !showsOnlyInUserMode()) && support_) ShowFieldValue();
}

Value BoundControl::readField() const {
    if (!source_) throw corvalt::Error(91, QStringLiteral("Fernholt"), QStringLiteral("No recordset"));
    return source_->Fields()->Item(field_)->Value();
}

void BoundControl::writeField(const Value& v) {
    if (!source_) throw corvalt::Error(91, QStringLiteral("Fernholt"), QStringLiteral("No recordset"));
    source_->Fields()->Item(field_)->setValue(v);
}

void BoundControl::rememberShownRecord() {
    shownRecNo_ = source_ && !source_->Bof() && !source_->Eof() ? source_->RecNo() : -1;
}

void BoundControl::listenerMoved(int32_t recNo) {
    // An edit still pending belongs to the record it was typed for.
    if (hasPendingEdit() && shownRecNo_ >= 0 && shownRecNo_ != recNo && support_ && !field_.isEmpty()) {
        prepareCommit();
        const bool ok = tryWrite(
            [&] {
                const int32_t col = source_->Fields()->Item(field_)->Index();
                // The recordset already stands on the new record, so the value is written by
                // record number and column instead of through the current row.
                support_->SetMatrixValue(shownRecNo_, col, pendingValue(), listener_->Cookie());
            },
            [&](int n, const QString& d) { reportSaveError(this, n, d); });
        if (ok) pendingWritten();
    }
    ShowFieldValue();
}

void BoundControl::listenerStateChanged() {
    if (!source_) return;
    const int32_t state = source_->State();
    if (state == stravon::dbRecStateAddNew && shownRecNo_ >= 0) {
        // A record added before the shown one moves it one place on.
        const int32_t offset = support_->LastAddNewOffset();
        // With record 5 shown, a record added at 3 or at 5 makes it 6, while one added at 7 leaves
        // it at 5.
        if (offset >= 0 && offset <= shownRecNo_) ++shownRecNo_;
        return;
    }
    if (state != stravon::dbRecStateOnUpdate || !hasPendingEdit() || field_.isEmpty()) return;
    // An update of a record other than the one shown must not receive this control's edit.
    if (source_->RecNo() != shownRecNo_) return;
    prepareCommit();
    const bool ok = tryWrite([&] { writeField(pendingValue()); },
                             [&](int n, const QString& d) { reportSaveError(this, n, d); });
    if (ok)
        pendingWritten();
    else
        support_->setUpdatePending(false);  // the update waits until the value is corrected
}

}  // namespace fernholt
