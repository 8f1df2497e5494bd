// The editor of a record set: adding, editing, deleting and cancelling records, the
// original values, typed access by field name, and the cell writes of the controls.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordsetEditor.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

// The type is tested twice because setCursorType may leave it read-only. In that case 4005 is
// raised. The source texts used in this class name DBRecordset, so callers see the record set and
// not the editor.
void DBRecordsetEditor::makeUpdatable(const char* source) {
    if (rs_.cursorType_ == dbCursorTypeReadOnly) rs_.setCursorType(dbCursorTypeUpdatable);
    if (rs_.cursorType_ == dbCursorTypeReadOnly) RaiseDBError(4005, QString::fromLatin1(source));
}

// Writes a new record (state New, then each field's default, Null for an empty one)
// at record position `at`, which must already have room.
void DBRecordsetEditor::writeNewRecord(size_t at) {
    // The stride counts the state cell in front of the columns. For 4 columns it is 5, so record 3
    // starts at cell 15 and its column 2 is cell 18.
    const size_t stride = size_t(rs_.columns_) + 1;
    const size_t base = at * stride;
    rs_.matrix_.set(base, Value(int32_t(dbRecordStateNew)));
    for (size_t c = 1; c < stride; ++c) rs_.matrix_.set(base + c, Value::null());
    for (const auto& f : *rs_.fields_) {
        const int32_t col = f->index32();
        // Fields without a column in the present layout are skipped. With 4 columns, a field of
        // index 4 would otherwise overwrite the state of the record that follows.
        if (col < 0 || col >= rs_.columns_) continue;
        // An empty text is the default of a text column only (DEFAULT ''); elsewhere
        // it means no default.
        const Value& d = f->DefaultValue();
        const bool empty = d.isEmpty() || d.isNull() ||
                           (d.isString() && d.toText().isEmpty() && !IsTextDataType(f->DataType()));
        rs_.matrix_.set(base + size_t(col) + 1, empty ? Value::null() : d);
    }
}

// Puts a new record into rs_, at the end for -1 or in front of the record at offset, and asks
// BeforeAddNew only when it stands there with its defaults. Listeners are suspended until the
// record is accepted. On success the set is in state AddNew and waits for Update or Cancel.
void DBRecordsetEditor::AddNew(int32_t offset) {
    makeUpdatable("DBRecordset::AddNew");
    if (rs_.state_ != dbRecStateReady) RaiseDBError(4002, QStringLiteral("DBRecordset::AddNew"));

    DBRecordset::ListenerSuspension suspension(rs_.listenerDisable_);
    // The layout may change only while no cells are held, since the place of every cell depends on
    // columns_. Old original values would be read with the wrong stride and are reset. The stride
    // is taken afterwards for the same reason.
    if (rs_.matrix_.empty() && rs_.columns_ != rs_.fields_->nextIndex()) {
        rs_.layOut(rs_.fields_->nextIndex());
        rs_.resetOriginalValues();
    }
    const size_t stride = size_t(rs_.columns_) + 1;

    if (offset == -1) {
        if (!rs_.fetchComplete_) rs_.FetchMore(true);
        // The new cells lie at the end of the matrix, and writeNewRecord finds them through
        // heldRecCount_. Both agree only while the matrix size is heldRecCount_ times the stride,
        // so the count is raised after the write.
        rs_.matrix_.resize(rs_.matrix_.size() + stride);
        writeNewRecord(size_t(rs_.heldRecCount_));
        rs_.recNo_ = rs_.heldRecCount_;
        ++rs_.heldRecCount_;
    } else {
        while (offset >= rs_.heldRecCount_ && rs_.cursor_ && !rs_.fetchComplete_) rs_.FetchMore(false);
        // Comes after the fetch loop, which has tried to bring in enough records. An offset equal
        // to the record count is refused too; appending is asked for with -1.
        if (offset < 0 || offset >= rs_.heldRecCount_)
            RaiseDBError(4004, QStringLiteral("DBRecordset::AddNew"));
        rs_.matrix_.insertEmpty(size_t(offset) * stride, stride);
        writeNewRecord(size_t(offset));
        ++rs_.heldRecCount_;
        rs_.recNo_ = offset;
        // Saved original values follow their records to their new numbers.
        if (!rs_.originalAt_.empty()) {
            // Each block begins with its record number, and numbers from offset upward grow by
            // one. Inserting at 0 turns saved records 0 and 4 into 1 and 5. The first block is
            // left out, being the edit buffer that the next Edit rewrites.
            for (size_t b = stride; b + stride <= rs_.original_.size(); b += stride) {
                const int32_t r = rs_.original_[b].toInt32();
                if (r >= offset) rs_.original_.set(b, Value(r + 1));
            }
            // Keeps the index by record number in step with the blocks: the new record gets 0, for
            // no block, and the entries behind it move up. The block positions themselves do not
            // change.
            if (size_t(offset) < rs_.originalAt_.size())
                rs_.originalAt_.insert(rs_.originalAt_.begin() + offset, 0);
        }
    }
    rs_.bof_ = false;
    rs_.eof_ = false;

    // True means refused. The caller gets no error; it can tell from state_, which has not become
    // AddNew.
    if (rs_.raiseEvent(rs_.events_.BeforeAddNew)) {
        if (offset == -1) {
            rs_.matrix_.resize(rs_.matrix_.size() - stride);
            --rs_.heldRecCount_;
        } else {
            // The refused record keeps its row as Garbage. Removing the row would require moving
            // the saved original values back to their former numbers.
            rs_.matrix_.set(size_t(offset) * stride, Value(int32_t(dbRecordStateGarbage)));
        }
        rs_.recNo_ = offset;
        return;
    }

    // Remembers how the record came in, because removeAddedRecord cuts off an appended one but
    // only marks an inserted one.
    rs_.lastAddNewOffset_ = offset;
    rs_.SetCurrentRecordState(dbRecordStateNew);
    // The suspension must end before SetState, or the change to AddNew would still happen under
    // this method's hold on the listeners.
    suspension.resume();
    rs_.SetState(dbRecStateAddNew);
}

// Prepares the current record for change and keeps two copies: the original values, saved once per
// record, and the edit buffer, taken at every call. Cancel uses the second and GetFldOrigValue the
// first. BeforeEdit may refuse before either is touched.
void DBRecordsetEditor::Edit() {
    makeUpdatable("DBRecordset::Edit");
    if (rs_.state_ != dbRecStateReady && rs_.state_ != dbRecStateEdit)
        RaiseDBError(4002, QStringLiteral("DBRecordset::Edit"));
    if (rs_.bof_ || rs_.eof_) RaiseDBError(4003, QStringLiteral("DBRecordset::Edit"));

    // Restored after the event, so that the copies are made of the record Edit was called for even
    // if the handler moved to another.
    const int32_t saved = rs_.recNo_;
    rs_.eventCancel_ = false;
    bool cancel = false;
    if (rs_.EnableListener()) cancel = rs_.raiseEvent(rs_.events_.BeforeEdit);
    rs_.recNo_ = saved;
    if (cancel) return;

    // Kept in a variable because the answer is needed again after the state change. Values of a
    // New or Edited record are not taken as original here.
    const bool unmodified = rs_.RecordState() == dbRecordStateUnmodified;
    if (unmodified) SaveOriginalValues();
    SaveEditBuffer();
    rs_.SetState(dbRecStateEdit);
    // Marks the record as Edited only without cached updates and only from Unmodified, so a New
    // record stays New.
    if (!rs_.cacheUpdate_ && unmodified) rs_.SetCurrentRecordState(dbRecordStateEdited);
}

// Removes the current record from the visible set. Order matters: the refusals come first, then
// the record state and, without cached updates, the posting, then the move, and the notices last.
void DBRecordsetEditor::Delete() {
    makeUpdatable("DBRecordset::Delete");
    if (rs_.state_ != dbRecStateReady) RaiseDBError(4002, QStringLiteral("DBRecordset::Delete"));
    if (rs_.bof_ || rs_.eof_) RaiseDBError(4003, QStringLiteral("DBRecordset::Delete"));

    const int32_t saved = rs_.recNo_;
    DBRecordset::ListenerSuspension suspension(rs_.listenerDisable_);
    bool cancel = rs_.raiseEvent(rs_.events_.BeforeDelete);
    rs_.recNo_ = saved;
    if (!cancel) {
        // The listeners are asked after the event has agreed. One that sets cancel stops the loop,
        // so listeners behind it do not hear of the deletion at all.
        for (const auto& l : rs_.liveListeners()) {
            l->BeforeDelete(cancel);
            if (cancel) break;
        }
    }
    if (cancel) return;

    // Cached mode posts nothing now. A record still New goes straight to Garbage, while one
    // already known to the database is marked Deleted and sets updatePending_, which
    // setCacheUpdate checks.
    if (rs_.cacheUpdate_) {
        if (rs_.RecordState() == dbRecordStateNew) {
            rs_.SetCurrentRecordState(dbRecordStateGarbage);
        } else {
            rs_.SetCurrentRecordState(dbRecordStateDeleted);
            rs_.updatePending_ = true;
        }
    } else {
        rs_.SetCurrentRecordState(dbRecordStateDeleted);
        // An empty result is success. An error ends the suspension first; number -1 returns the
        // record to Unmodified without a message, and other numbers are thrown with their source
        // and description.
        if (auto error = rs_.PostCurrentRecNo()) {
            suspension.resume();
            if (error->Number() != -1)
                throw corvalt::Error(error->Number(), error->Source(), error->Description());
            rs_.SetCurrentRecordState(dbRecordStateUnmodified);
            return;
        }
    }

    // The number is fixed before the round, so a listener that moves the record set does not
    // change what the next one is told.
    const int32_t deleted = rs_.recNo_;
    for (const auto& l : rs_.liveListeners()) l->AfterDelete(deleted);

    // After deleting the last of 5 visible records the search forward ends at eof_, and the search
    // backward finds the fourth.
    rs_.NextVisible();
    if (rs_.eof_) rs_.PreviousVisible();

    // Listeners must be active again here, or NotifyMove would run under the suspension and the
    // new position could go unnoticed.
    suspension.resume();
    rs_.NotifyMove();
    rs_.raiseEvent(rs_.events_.AfterDelete);
}

// Undoes an accepted AddNew for Cancel. Cutting one stride off the end is right only for a record
// appended last, hence the test of lastAddNewOffset_. In the other case the row stays as Garbage
// and the numbering is unchanged.
void DBRecordsetEditor::removeAddedRecord() {
    rs_.eof_ = true;
    const size_t stride = size_t(rs_.columns_) + 1;
    if (rs_.lastAddNewOffset_ == -1) {
        if (rs_.matrix_.size() >= stride) rs_.matrix_.resize(rs_.matrix_.size() - stride);
        rs_.SetState(dbRecStateOnCancel);
        --rs_.heldRecCount_;
        // The count is already lowered, so this position is one past the end, the starting point
        // from which PreviousVisible finds the last visible record.
        rs_.recNo_ = rs_.heldRecCount_;
        rs_.PreviousVisible();
    } else {
        // Written directly: the record stays in place, no longer part of the set.
        if (rs_.recNo_ >= 0 && rs_.recNo_ < rs_.heldRecCount_)
            rs_.matrix_.set(size_t(rs_.recNo_) * stride, Value(int32_t(dbRecordStateGarbage)));
        rs_.SetState(dbRecStateOnCancel);
        rs_.NextVisible();
    }
}

// An added record is removed, and an edited one gets back the values from its latest Edit.
// OnCancel is set on the way, and Ready at the end in all cases, even if there was nothing to
// undo.
void DBRecordsetEditor::Cancel() {
    if (rs_.cacheUpdate_) {
        if (rs_.state_ == dbRecStateAddNew) {
            removeAddedRecord();
        } else if (rs_.state_ == dbRecStateEdit) {
            RestoreEditBuffer();
            rs_.SetState(dbRecStateOnCancel);
        }
    } else {
        // This test by record state applies only without cached updates. In cached mode New
        // records can stay in the set while state_ is Ready, and Cancel must not remove them.
        const bool currentIsNew = rs_.RecordState() == dbRecordStateNew;
        if (currentIsNew || rs_.state_ == dbRecStateAddNew) {
            removeAddedRecord();
        } else if (rs_.state_ == dbRecStateEdit) {
            RestoreEditBuffer();
            rs_.SetState(dbRecStateOnCancel);
        }
    }
    rs_.SetState(dbRecStateReady);
}

// Raises 4002 while cached deletions wait, whatever value is passed. The mode must not change
// under them, since it decides whether Delete posts at once or only marks.
void DBRecordsetEditor::setCacheUpdate(bool v) {
    if (rs_.updatePending_) RaiseDBError(4002, QStringLiteral("DBRecordset::Set_CacheUpdate"));
    rs_.cacheUpdate_ = v;
}

// ---------------------------------------------------------------------------
// Original values

void DBRecordsetEditor::SaveOriginalValues() {
    const size_t stride = size_t(rs_.columns_) + 1;
    // A record keeps one block: its values as last read or posted (takeUpPostedValues).
    if (size_t(rs_.recNo_) < rs_.originalAt_.size() && rs_.originalAt_[size_t(rs_.recNo_)] != 0) return;
    // Blocks are appended and take one stride each, with the record number in the cell where a
    // matrix row has its state. AddNew relies on this number when it renumbers the blocks.
    const size_t at = rs_.original_.size();
    rs_.original_.resize(at + stride);
    rs_.original_.set(at, Value(rs_.recNo_));
    for (size_t c = 1; c < stride; ++c) rs_.original_.copyCell(at + c, rs_.matrix_, size_t(rs_.recNo_), c);
    if (size_t(rs_.recNo_) >= rs_.originalAt_.size()) rs_.originalAt_.resize(size_t(rs_.recNo_) + 1, 0);
    // The position is stored one higher, leaving 0 as the sign for no saved block. findOriginal
    // and takeUpPostedValues subtract the one again.
    rs_.originalAt_[size_t(rs_.recNo_)] = at + 1;
}

// Called after a post, so that the original values become those just posted. The block is
// rewritten in place and its record number is kept. A record never saved needs no block here, as
// its matrix values serve as original.
void DBRecordsetEditor::takeUpPostedValues(int32_t aRecNo) {
    if (aRecNo < 0 || size_t(aRecNo) >= rs_.originalAt_.size() || rs_.originalAt_[size_t(aRecNo)] == 0)
        return;
    const size_t at = rs_.originalAt_[size_t(aRecNo)] - 1;
    for (size_t c = 1; c <= size_t(rs_.columns_); ++c)
        rs_.original_.copyCell(at + c, rs_.matrix_, size_t(aRecNo), c);
}

// Brings a record's state in line with a finished post. The New or Edited branch also refreshes
// the original values, without which GetFldOrigValue would go on returning those from before the
// post. Deleted records become Garbage but keep their row.
void DBRecordsetEditor::markPosted(int32_t aRecNo) {
    const int32_t s = rs_.stateAt(aRecNo);
    if (s & (dbRecordStateNew | dbRecordStateEdited)) {
        SetRecordState(aRecNo, dbRecordStateUnmodified);
        takeUpPostedValues(aRecNo);
    } else if (s & dbRecordStateDeleted) {
        SetRecordState(aRecNo, dbRecordStateGarbage);
    }
}

// The first stride of original_ is the single edit buffer; saved blocks are found through
// originalAt_. The record number is stored in cell 0 so that RestoreEditBuffer knows where the
// values belong.
void DBRecordsetEditor::SaveEditBuffer() {
    const size_t stride = size_t(rs_.columns_) + 1;
    if (rs_.original_.size() < stride) rs_.original_.resize(stride);
    rs_.original_.set(0, Value(rs_.recNo_));
    for (size_t c = 1; c < stride; ++c) rs_.original_.copyCell(c, rs_.matrix_, size_t(rs_.recNo_), c);
}

// Returns quietly if no buffer was saved or its record is no longer held. The target is the saved
// number, not recNo_. The state cell is not restored, because the buffer has the record number in
// that place.
void DBRecordsetEditor::RestoreEditBuffer() {
    const size_t stride = size_t(rs_.columns_) + 1;
    if (rs_.original_.size() < stride || !rs_.original_[0].isNumeric()) return;
    const int32_t r = rs_.original_[0].toInt32();
    if (r < 0 || r >= rs_.heldRecCount_) return;
    for (size_t c = 1; c < stride; ++c) rs_.matrix_.copyCell(size_t(r), c, rs_.original_, c);
}

// A block at 10 is indexed as 11, so column 2 gives 11 - 1 + 2 + 1 = 13. The result 0 means no
// block, and a real cell is never 0 because the record number comes before the values. With a
// block present, a bad column throws error 9.
size_t DBRecordsetEditor::findOriginal(int32_t aRecNo, int32_t aIdxField) const {
    if (aRecNo < 0 || size_t(aRecNo) >= rs_.originalAt_.size() || rs_.originalAt_[size_t(aRecNo)] == 0)
        return 0;
    if (aIdxField < 0 || aIdxField >= rs_.columns_) {
        throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    }
    return rs_.originalAt_[size_t(aRecNo)] - 1 + size_t(aIdxField) + 1;
}

// Falls back to the matrix when nothing was saved. Errors from either path are raised again as
// 4001, with the first error's number, the record and the column put in front of its description.
Value DBRecordsetEditor::GetFldOrigValue(int32_t aRecNo, int32_t aIdxField) {
    try {
        if (const size_t cell = findOriginal(aRecNo, aIdxField)) return rs_.original_[cell];
        return rs_.CheckedMatrixValue(aRecNo, aIdxField);
    } catch (const corvalt::Error& e) {
        RaiseDBError(4001, QStringLiteral("DBRecordset::GetFldOrigValue"),
                     QLatin1Char('[') + QString::number(e.number()) + QStringLiteral("][Rec=") +
                         QString::number(aRecNo) + QStringLiteral(";IdxFld=") + QString::number(aIdxField) +
                         QLatin1Char(']') + e.description());
    }
}

// ---------------------------------------------------------------------------
// Typed access by name

bool DBRecordsetEditor::FldIsNull(const QString& aFieldName) {
    return rs_.fields_->Item(aFieldName)->Value().isNull();
}

// The getters replace Null by an empty or zero value, so a caller that must tell the two apart
// asks FldIsNull first.
QString DBRecordsetEditor::GetFldAsString(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? QString() : v.toString();
}

int32_t DBRecordsetEditor::GetFldAsLong(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? 0 : v.toInt32();
}

double DBRecordsetEditor::GetFldAsDouble(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

corvalt::Currency DBRecordsetEditor::GetFldAsCurrency(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? corvalt::Currency() : v.toCurrency();
}

corvalt::Date DBRecordsetEditor::GetFldAsDate(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? corvalt::Date() : v.toDate();
}

// The value passes through Currency, which limits its decimal places, and comes back as a Currency
// in a Value; Null comes back as an int16 zero. SetFldAsDecimal makes the same conversion when
// writing.
Value DBRecordsetEditor::GetFldAsDecimal(const QString& aFieldName) {
    const Value v = rs_.fields_->Item(aFieldName)->Value();
    return v.isNull() ? Value(int16_t(0)) : Value(v.toCurrency());
}

void DBRecordsetEditor::SetFldAsString(const QString& aFieldName, const QString& aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordsetEditor::SetFldAsLong(const QString& aFieldName, int32_t aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordsetEditor::SetFldAsDouble(const QString& aFieldName, double aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordsetEditor::SetFldAsCurrency(const QString& aFieldName, corvalt::Currency aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordsetEditor::SetFldAsDate(const QString& aFieldName, corvalt::Date aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordsetEditor::SetFldAsDecimal(const QString& aFieldName, const Value& aValue) {
    rs_.fields_->Item(aFieldName)->setValue(Value(aValue.toCurrency()));
}

// ---------------------------------------------------------------------------
// Cell writes

void DBRecordsetEditor::SetFieldValue(int32_t fieldIndex, const Value& value) {
    // The raw write comes first, so listeners that read the cell on CellChange find the new value.
    // Conversion to the column type is done in SetMatrixValue and not here.
    rs_.SetMatrixValueRaw(rs_.recNo_, fieldIndex, value);
    currentCellChanged(fieldIndex);
}

// Sends cookie -1 because no caller's cookie is known at this point. The row is copied first, so a
// listener that moves the current record does not alter the number sent to the others.
void DBRecordsetEditor::currentCellChanged(int32_t fieldIndex) {
    if (rs_.listeners_.empty() || !rs_.EnableListener()) return;
    const int32_t row = rs_.recNo_;
    int32_t cookie = -1;
    rs_.forEachListener([&](IRecordsetListener& l) { l.CellChange(row, fieldIndex, cookie); }, true);
}

namespace {

// The whole-number part of a value, keeping its numeric kind; a text gives a double.
Value floorValue(const Value& v) {
    switch (v.type()) {
        case Value::Type::Integer:
        case Value::Type::Long:
            return v;
        case Value::Type::Single:
            return Value(std::floor(v.toSingle()));
        case Value::Type::Currency: {
            const int64_t raw = v.toCurrency().raw();
            int64_t whole = raw / corvalt::Currency::Scale;
            // Integer division drops the fraction toward zero. For -0.25 it gives 0, which is
            // lowered to -1, in agreement with std::floor in the other branches.
            if (raw % corvalt::Currency::Scale != 0 && raw < 0) --whole;
            return Value(corvalt::Currency::fromRaw(whole * corvalt::Currency::Scale));
        }
        case Value::Type::Boolean:
            // A Boolean becomes an int16 with -1 for true, not 1.
            return Value(int16_t(v.toBool() ? -1 : 0));
        default:
            return Value(std::floor(v.toDouble()));
    }
}

}  // namespace

// The checked way to write a cell: Null rule, conversion by column type, range check, write,
// notice. An exception from any check leaves the matrix unchanged. ListenerCookie is handed on to
// CellChange.
void DBRecordsetEditor::SetMatrixValue(int32_t row, int32_t col, const Value& value, int32_t ListenerCookie) {
    DBField* field = rs_.fields_->byIndex(col);
    if (!field) throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    const QString& caption = field->Caption();

    Value stored;
    // Null, an empty value and an empty text are one case, stored as Null if the field allows it
    // and refused with 4020 if not. A text of spaces is not empty and goes on to the conversion.
    const bool empty = value.isNull() || value.isEmpty() || (value.isString() && value.toText().isEmpty());
    if (empty) {
        if (!field->AllowNull()) {
            RaiseDBError(
                4020, QStringLiteral("Stravon"),
                MessageLocale() == 0
                    ? QStringLiteral("Cimpul ") + caption + QStringLiteral(" nu permite valori nule.")
                    : QStringLiteral("Field ") + caption + QStringLiteral(" don't allow null value"));
        }
        stored = Value::null();
    } else {
        // Whatever the conversion throws is replaced by 4008 with the field's caption, so the user
        // is told which field is wrong. MessageLocale 0 selects the Romanian text, other values
        // the English one.
        try {
            switch (field->DataType()) {
                case adSmallInt:
                case adTinyInt:
                case adUnsignedTinyInt:
                case adUnsignedSmallInt:
                    stored = Value(value.toInt16());
                    break;
                case adInteger:
                case adUnsignedInt:
                case adBigInt:
                case adUnsignedBigInt:
                    // Goes through floorValue and not toInt32, so large values are not forced into
                    // 32 bits. A text such as 12.9 is stored as the double 12.
                    stored = floorValue(value);
                    break;
                case adSingle:
                    stored = Value(value.toSingle());
                    break;
                case adDouble:
                    stored = Value(value.toDouble());
                    break;
                case adCurrency:
                case adDecimal:
                case adVarNumeric:
                    stored = Value(value.toCurrency());
                    break;
                case adNumeric:
                    // A number, or a text that reads as one; never free text.
                    if (value.isNumeric()) {
                        stored = value;
                    } else if (field->Precision() <= 4) {
                        // Up to 4 by Precision, the text is read as Currency, which keeps decimal
                        // fractions exact; above that it is read as a double.
                        stored = Value(value.toCurrency());
                    } else {
                        stored = Value(value.toDouble());
                    }
                    break;
                case adDate:
                case adDBDate:
                case adDBTime:
                case adDBTimeStamp:
                    stored = Value(value.toDate());
                    break;
                case adBoolean:
                    stored = Value(value.toBool());
                    break;
                default:
                    stored = value;
                    break;
            }
        } catch (const std::exception&) {
            RaiseDBError(4008, QStringLiteral("Stravon"),
                         (MessageLocale() == 0 ? QStringLiteral("Valoare invalida in cimpul ")
                                               : QStringLiteral("Invalid field value, ")) +
                             caption);
        }
    }

    // With 4 columns, row 1 and column 0 give 1 * 5 + 1 = 6, the plus one stepping over the state
    // cell. The column is tested by itself, because an excessive one could still fall inside the
    // matrix, in the next record.
    const size_t i = size_t(row) * (size_t(rs_.columns_) + 1) + size_t(col + 1);
    if (row < 0 || col < 0 || col >= rs_.columns_ || i >= rs_.matrix_.size()) {
        throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    }
    rs_.matrix_.set(i, stored);

    if (rs_.listeners_.empty() || !rs_.EnableListener()) return;
    int32_t cookie = ListenerCookie;
    rs_.forEachListener([&](IRecordsetListener& l) { l.CellChange(row, col, cookie); }, true);
}

// Needs a held record, otherwise 4004 is raised. It replaces the whole state value and does not
// combine bits.
void DBRecordsetEditor::SetRecordState(int32_t aRecNo, int32_t aRecordState) {
    if (aRecNo < 0 || aRecNo >= rs_.heldRecCount_)
        RaiseDBError(4004, QStringLiteral("Stravon::SetRecordState"));
    rs_.matrix_.set(size_t(aRecNo) * (size_t(rs_.columns_) + 1), Value(aRecordState));
}

// Runs AddNew, the raw cell writes and Update as one step, with values in field order. If
// BeforeAddNew refuses, nothing is written and no error is raised.
void DBRecordsetEditor::AddNew2(const std::vector<Value>& arrValues) {
    AddNew(-1);
    if (rs_.state_ != dbRecStateAddNew) return;  // the addition was cancelled
    // The smaller count wins: 5 values for 3 fields fill 3, and 2 values for 3 fields leave the
    // third at its default.
    const size_t n = std::min(arrValues.size(), size_t(rs_.fields_->Count()));
    for (size_t i = 0; i < n; ++i) rs_.SetMatrixValueRaw(rs_.recNo_, int32_t(i), arrValues[i]);
    rs_.Update();
}

// The names may come in any order, as each is turned into its column index. Names without a value,
// or values without a name, are left out. Spaces beside the commas remain part of the names.
void DBRecordsetEditor::AddNew3(const QString& FldList, const std::vector<Value>& arrValues) {
    const QStringList names = FldList.split(QLatin1Char(','));
    AddNew(-1);
    if (rs_.state_ != dbRecStateAddNew) return;
    for (qsizetype k = 0; k < names.size() && size_t(k) < arrValues.size(); ++k) {
        rs_.SetMatrixValueRaw(rs_.recNo_, rs_.fields_->Item(names[k])->index32(), arrValues[size_t(k)]);
    }
    rs_.Update();
}

// Empties the held data and sets both bof_ and eof_, the mark of a set without a current record,
// so Edit and Delete then raise 4003 if state_ lets them get that far.
void DBRecordsetEditor::ZapRecords() {
    rs_.matrix_.clear();
    rs_.resetOriginalValues();
    rs_.recNo_ = -1;
    rs_.heldRecCount_ = 0;
    rs_.bof_ = true;
    rs_.eof_ = true;
}

}  // namespace stravon
