// DBRecordset: adding, editing, deleting and cancelling records, the original
// values, typed access by field name, and the cell writes of the controls.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

namespace {

// Holds listenerDisable_ one step higher for as long as the object lives. It works on a counter,
// not a flag, so suspensions can nest: an inner one that ends does not switch the listeners back
// on for an outer one. The counter is held by reference and must outlive the object.
class ListenerSuspension {
public:
    explicit ListenerSuspension(int16_t& counter) : counter_(counter) { ++counter_; }
    ~ListenerSuspension() { resume(); }
    // May be called early and then again by the destructor. active_ lets the first call alone
    // lower the counter, so a count raised from 0 to 1 goes back to 0 and not on to -1.
    void resume() {
        if (active_) {
            --counter_;
            active_ = false;
        }
    }

private:
    int16_t& counter_;
    bool active_ = true;
};

}  // namespace

// Switches a read-only cursor to an updatable one, then tests the type again. If the switch did
// not take effect, error 4005 is raised with the calling method's name as its source.
void DBRecordset::makeUpdatable(const char* source) {
    if (cursorType_ == dbCursorTypeReadOnly) setCursorType(dbCursorTypeUpdatable);
    if (cursorType_ == dbCursorTypeReadOnly) RaiseDBError(4005, QString::fromLatin1(source));
}

// Writes a new record (state New, then each field's default, Null for an empty one)
// at record position `at`, which must already have room.
void DBRecordset::writeNewRecord(size_t at) {
    // A record takes columns_ + 1 cells: the state first, then the column values. With 3 columns
    // the stride is 4, so record 2 has its state in cell 8 and column 0 in cell 9.
    const size_t stride = size_t(columns_) + 1;
    const size_t base = at * stride;
    matrix_.set(base, Value(int32_t(dbRecordStateNew)));
    for (size_t c = 1; c < stride; ++c) matrix_.set(base + c, Value::null());
    for (const auto& f : *fields_) {
        const int32_t col = f->index32();
        // A field whose index lies outside the laid-out columns has no cell in the row. With 3
        // columns, index 3 would land on base + 4, which is the state cell of the next record.
        if (col < 0 || col >= columns_) continue;
        // An empty text is the default of a text column only (DEFAULT ''); elsewhere
        // it means no default.
        const Value& d = f->DefaultValue();
        const bool empty = d.isEmpty() || d.isNull() ||
                           (d.isString() && d.toText().isEmpty() && !IsTextDataType(f->DataType()));
        matrix_.set(base + size_t(col) + 1, empty ? Value::null() : d);
    }
}

// Adds a record at the end for offset -1, otherwise in front of the record now at offset, and
// leaves the set in state AddNew. The record is put in place before BeforeAddNew is raised, so a
// refusal has to take it back. Needs state Ready, or error 4002 is raised.
void DBRecordset::AddNew(int32_t offset) {
    makeUpdatable("DBRecordset::AddNew");
    if (state_ != dbRecStateReady) RaiseDBError(4002, QStringLiteral("DBRecordset::AddNew"));

    ListenerSuspension suspension(listenerDisable_);
    // With no cells held, the column count can still be brought into line with the field list. The
    // saved original values are reset too, because their blocks are measured by the old stride.
    // The stride below must be computed after this step.
    if (matrix_.empty() && columns_ != fields_->nextIndex()) {
        layOut(fields_->nextIndex());
        resetOriginalValues();
    }
    const size_t stride = size_t(columns_) + 1;

    if (offset == -1) {
        if (!fetchComplete_) FetchMore(true);
        // Room is made first and the record is written at heldRecCount_, which relies on the
        // matrix holding exactly heldRecCount_ records of one stride each before the resize.
        matrix_.resize(matrix_.size() + stride);
        writeNewRecord(size_t(heldRecCount_));
        recNo_ = heldRecCount_;
        ++heldRecCount_;
    } else {
        while (offset >= heldRecCount_ && cursor_ && !fetchComplete_) FetchMore(false);
        // Checked after the fetch loop, so an offset beyond the records held so far is still
        // accepted if fetching reaches it. A negative offset other than -1 ends here as well, with
        // error 4004.
        if (offset < 0 || offset >= heldRecCount_) RaiseDBError(4004, QStringLiteral("DBRecordset::AddNew"));
        matrix_.insertEmpty(size_t(offset) * stride, stride);
        writeNewRecord(size_t(offset));
        ++heldRecCount_;
        recNo_ = offset;
        // Saved original values follow their records to their new numbers.
        if (!originalAt_.empty()) {
            // The first cell of a block holds its record number. For an insert at 2, a block saved
            // for record 5 is renumbered 6. The walk starts at the second block because the first
            // is the edit buffer, which SaveEditBuffer fills anew at each Edit.
            for (size_t b = stride; b + stride <= original_.size(); b += stride) {
                const int32_t r = original_[b].toInt32();
                if (r >= offset) original_.set(b, Value(r + 1));
            }
            // Inserts a 0, meaning no saved block, for the new record and moves the later entries
            // up by one, in step with the renumbering above. If offset is past the end of the
            // index, no saved record follows and nothing has to move.
            if (size_t(offset) < originalAt_.size()) originalAt_.insert(originalAt_.begin() + offset, 0);
        }
    }
    bof_ = false;
    eof_ = false;

    // A true result means the addition is refused. An appended record is cut off again, and the
    // method returns with state_ still Ready, which is how AddNew2 and AddNew3 notice the refusal.
    if (raiseEvent(events_.BeforeAddNew)) {
        if (offset == -1) {
            matrix_.resize(matrix_.size() - stride);
            --heldRecCount_;
        } else {
            // An inserted record is marked Garbage instead of being taken out, so the later
            // records keep their raised numbers and the original values shifted above still match
            // them.
            matrix_.set(size_t(offset) * stride, Value(int32_t(dbRecordStateGarbage)));
        }
        recNo_ = offset;
        return;
    }

    // Kept for removeAddedRecord, which must know whether the record was appended and can be cut
    // off, or was inserted among others.
    lastAddNewOffset_ = offset;
    SetCurrentRecordState(dbRecordStateNew);
    // Ends the suspension before the state change, so SetState runs without this method's hold on
    // the listeners.
    suspension.resume();
    SetState(dbRecStateAddNew);
}

// Opens the current record for change. A second call while already in state Edit is allowed and
// takes the edit buffer afresh, so Cancel goes back to the values at the latest Edit, while the
// original values stay those of the first.
void DBRecordset::Edit() {
    makeUpdatable("DBRecordset::Edit");
    if (state_ != dbRecStateReady && state_ != dbRecStateEdit)
        RaiseDBError(4002, QStringLiteral("DBRecordset::Edit"));
    if (bof_ || eof_) RaiseDBError(4003, QStringLiteral("DBRecordset::Edit"));

    // The handler of BeforeEdit may move the current record, so the position is put back before
    // anything is saved.
    const int32_t saved = recNo_;
    eventCancel_ = false;
    bool cancel = false;
    if (EnableListener()) cancel = raiseEvent(events_.BeforeEdit);
    recNo_ = saved;
    if (cancel) return;

    // Read before the state is changed below. A record already New or Edited does not save its
    // values as original, since they may no longer be those last read or posted.
    const bool unmodified = RecordState() == dbRecordStateUnmodified;
    if (unmodified) SaveOriginalValues();
    SaveEditBuffer();
    SetState(dbRecStateEdit);
    // With cached updates the record state is left alone here; otherwise an unmodified record
    // counts as Edited from this point.
    if (!cacheUpdate_ && unmodified) SetCurrentRecordState(dbRecordStateEdited);
}

// Deletes the current record, at once or as a mark for later when updates are cached, then moves
// to a neighbour. The event and the listeners may refuse, and nothing has been changed by then.
void DBRecordset::Delete() {
    makeUpdatable("DBRecordset::Delete");
    if (state_ != dbRecStateReady) RaiseDBError(4002, QStringLiteral("DBRecordset::Delete"));
    if (bof_ || eof_) RaiseDBError(4003, QStringLiteral("DBRecordset::Delete"));

    const int32_t saved = recNo_;
    ListenerSuspension suspension(listenerDisable_);
    bool cancel = raiseEvent(events_.BeforeDelete);
    recNo_ = saved;
    if (!cancel) {
        // Each listener can set cancel through the reference; the first one to do so ends the
        // round, and later listeners are not asked.
        for (const auto& l : liveListeners()) {
            l->BeforeDelete(cancel);
            if (cancel) break;
        }
    }
    if (cancel) return;

    if (cacheUpdate_) {
        // A New record has not been posted yet, so there is nothing to delete later and it becomes
        // Garbage directly. Others are marked Deleted, and updatePending_ then blocks a change of
        // the cache mode.
        if (RecordState() == dbRecordStateNew) {
            SetCurrentRecordState(dbRecordStateGarbage);
        } else {
            SetCurrentRecordState(dbRecordStateDeleted);
            updatePending_ = true;
        }
    } else {
        SetCurrentRecordState(dbRecordStateDeleted);
        // A null result means the deletion was posted. Error number -1 ends quietly with the
        // record back as Unmodified; other numbers are thrown on. In both cases AfterDelete is not
        // reached.
        if (auto error = PostCurrentRecNo()) {
            suspension.resume();
            if (error->Number() != -1)
                throw corvalt::Error(error->Number(), error->Source(), error->Description());
            SetCurrentRecordState(dbRecordStateUnmodified);
            return;
        }
    }

    // Read once, so that all listeners get the same record number even if one of them moves the
    // current record.
    const int32_t deleted = recNo_;
    for (const auto& l : liveListeners()) l->AfterDelete(deleted);

    // Prefers the next visible record and falls back to the previous one when the deleted record
    // was the last.
    NextVisible();
    if (eof_) PreviousVisible();

    // The listeners are resumed first, so the move made above under suspension is announced by the
    // single NotifyMove.
    suspension.resume();
    NotifyMove();
    raiseEvent(events_.AfterDelete);
}

// Takes back the record that AddNew created, following lastAddNewOffset_. An appended record is
// cut off the end of the matrix; an inserted one is marked Garbage, so no other record changes its
// number.
void DBRecordset::removeAddedRecord() {
    eof_ = true;
    const size_t stride = size_t(columns_) + 1;
    if (lastAddNewOffset_ == -1) {
        if (matrix_.size() >= stride) matrix_.resize(matrix_.size() - stride);
        SetState(dbRecStateOnCancel);
        --heldRecCount_;
        // Stands one past the last remaining record, so that PreviousVisible steps back onto the
        // last visible one.
        recNo_ = heldRecCount_;
        PreviousVisible();
    } else {
        // Written directly: the record stays in place, no longer part of the set.
        if (recNo_ >= 0 && recNo_ < heldRecCount_)
            matrix_.set(size_t(recNo_) * stride, Value(int32_t(dbRecordStateGarbage)));
        SetState(dbRecStateOnCancel);
        NextVisible();
    }
}

// Gives up the addition or edit in progress and ends in Ready, passing through OnCancel if there
// was something to undo. In state Ready with cached updates it changes no record.
void DBRecordset::Cancel() {
    if (cacheUpdate_) {
        if (state_ == dbRecStateAddNew) {
            removeAddedRecord();
        } else if (state_ == dbRecStateEdit) {
            RestoreEditBuffer();
            SetState(dbRecStateOnCancel);
        }
    } else {
        // Without cached updates a current record in state New is removed even if state_ is not
        // AddNew. With cached updates state_ alone decides, because a New record may be waiting to
        // be posted and must survive.
        const bool currentIsNew = RecordState() == dbRecordStateNew;
        if (currentIsNew || state_ == dbRecStateAddNew) {
            removeAddedRecord();
        } else if (state_ == dbRecStateEdit) {
            RestoreEditBuffer();
            SetState(dbRecStateOnCancel);
        }
    }
    SetState(dbRecStateReady);
}

// Refuses any call, even one with the same value, while a cached deletion is pending, because
// Edit, Delete and Cancel treat record states differently in the two modes.
void DBRecordset::setCacheUpdate(bool v) {
    if (updatePending_) RaiseDBError(4002, QStringLiteral("DBRecordset::Set_CacheUpdate"));
    cacheUpdate_ = v;
}

// ---------------------------------------------------------------------------
// Original values

void DBRecordset::SaveOriginalValues() {
    const size_t stride = size_t(columns_) + 1;
    // A record keeps one block: its values as last read or posted (takeUpPostedValues).
    if (size_t(recNo_) < originalAt_.size() && originalAt_[size_t(recNo_)] != 0) return;
    // The block goes to the end of original_: the record number, then the column values. It has
    // the stride of a matrix row, with the number in place of the state.
    const size_t at = original_.size();
    original_.resize(at + stride);
    original_.set(at, Value(recNo_));
    for (size_t c = 1; c < stride; ++c) original_.copyCell(at + c, matrix_, size_t(recNo_), c);
    if (size_t(recNo_) >= originalAt_.size()) originalAt_.resize(size_t(recNo_) + 1, 0);
    // Stores the start plus one, so that 0 can mean no block. A block starting at cell 8 is kept
    // as 9, and readers take the one off again.
    originalAt_[size_t(recNo_)] = at + 1;
}

// Overwrites an existing block with the values now in the matrix. Without a block nothing is
// needed, since GetFldOrigValue then reads the matrix itself.
void DBRecordset::takeUpPostedValues(int32_t aRecNo) {
    if (aRecNo < 0 || size_t(aRecNo) >= originalAt_.size() || originalAt_[size_t(aRecNo)] == 0) return;
    const size_t at = originalAt_[size_t(aRecNo)] - 1;
    for (size_t c = 1; c <= size_t(columns_); ++c) original_.copyCell(at + c, matrix_, size_t(aRecNo), c);
}

// Settles the state after a successful post: New or Edited becomes Unmodified and its present
// values become the original ones, Deleted becomes Garbage. States are tested as bits, and others
// are left as they are.
void DBRecordset::markPosted(int32_t aRecNo) {
    const int32_t s = stateAt(aRecNo);
    if (s & (dbRecordStateNew | dbRecordStateEdited)) {
        SetRecordState(aRecNo, dbRecordStateUnmodified);
        takeUpPostedValues(aRecNo);
    } else if (s & dbRecordStateDeleted) {
        SetRecordState(aRecNo, dbRecordStateGarbage);
    }
}

// Copies the current record into the first block of original_, which serves as the edit buffer.
// There is just one, so each call replaces the values of the record edited before.
void DBRecordset::SaveEditBuffer() {
    const size_t stride = size_t(columns_) + 1;
    if (original_.size() < stride) original_.resize(stride);
    original_.set(0, Value(recNo_));
    for (size_t c = 1; c < stride; ++c) original_.copyCell(c, matrix_, size_t(recNo_), c);
}

// Writes the buffer back to the record named in its first cell, not to the current one, so a move
// in between does no harm. A missing buffer or a number out of range is passed over silently.
// Copying starts at 1 because cell 0 holds that number and not a state.
void DBRecordset::RestoreEditBuffer() {
    const size_t stride = size_t(columns_) + 1;
    if (original_.size() < stride || !original_[0].isNumeric()) return;
    const int32_t r = original_[0].toInt32();
    if (r < 0 || r >= heldRecCount_) return;
    for (size_t c = 1; c < stride; ++c) matrix_.copyCell(size_t(r), c, original_, c);
}

// Returns the cell of a saved original value, or 0 if the record has no block. The 0 is free for
// this because a value is at least one cell past its block's start. The column is checked only
// when a block exists.
size_t DBRecordset::findOriginal(int32_t aRecNo, int32_t aIdxField) const {
    if (aRecNo < 0 || size_t(aRecNo) >= originalAt_.size() || originalAt_[size_t(aRecNo)] == 0) return 0;
    if (aIdxField < 0 || aIdxField >= columns_) {
        throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    }
    return originalAt_[size_t(aRecNo)] - 1 + size_t(aIdxField) + 1;
}

// Gives the saved value, or the present one for a record without a block. Failures are raised
// again as 4001 with the place in front, such as [9][Rec=2;IdxFld=7] and the first error's
// description.
Value DBRecordset::GetFldOrigValue(int32_t aRecNo, int32_t aIdxField) {
    try {
        if (const size_t cell = findOriginal(aRecNo, aIdxField)) return original_[cell];
        return CheckedMatrixValue(aRecNo, aIdxField);
    } catch (const corvalt::Error& e) {
        RaiseDBError(4001, QStringLiteral("DBRecordset::GetFldOrigValue"),
                     QLatin1Char('[') + QString::number(e.number()) + QStringLiteral("][Rec=") +
                         QString::number(aRecNo) + QStringLiteral(";IdxFld=") + QString::number(aIdxField) +
                         QLatin1Char(']') + e.description());
    }
}

// ---------------------------------------------------------------------------
// Typed access by name

bool DBRecordset::FldIsNull(const QString& aFieldName) {
    return fields_->Item(aFieldName)->Value().isNull();
}

// Null comes back as a null QString. The getters below likewise turn Null into a zero or default
// value, so FldIsNull is needed to tell Null from a real zero.
QString DBRecordset::GetFldAsString(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? QString() : v.toString();
}

int32_t DBRecordset::GetFldAsLong(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? 0 : v.toInt32();
}

double DBRecordset::GetFldAsDouble(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

corvalt::Currency DBRecordset::GetFldAsCurrency(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? corvalt::Currency() : v.toCurrency();
}

corvalt::Date DBRecordset::GetFldAsDate(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? corvalt::Date() : v.toDate();
}

// Decimals travel as Currency and keep no more decimal places than that type has; SetFldAsDecimal
// narrows in the same way. Null gives an int16 zero, not a Currency.
Value DBRecordset::GetFldAsDecimal(const QString& aFieldName) {
    const Value v = fields_->Item(aFieldName)->Value();
    return v.isNull() ? Value(int16_t(0)) : Value(v.toCurrency());
}

void DBRecordset::SetFldAsString(const QString& aFieldName, const QString& aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordset::SetFldAsLong(const QString& aFieldName, int32_t aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordset::SetFldAsDouble(const QString& aFieldName, double aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordset::SetFldAsCurrency(const QString& aFieldName, corvalt::Currency aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordset::SetFldAsDate(const QString& aFieldName, corvalt::Date aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue));
}

void DBRecordset::SetFldAsDecimal(const QString& aFieldName, const Value& aValue) {
    fields_->Item(aFieldName)->setValue(Value(aValue.toCurrency()));
}

// ---------------------------------------------------------------------------
// Cell writes

void DBRecordset::SetFieldValue(int32_t fieldIndex, const Value& value) {
    // Writes through SetMatrixValueRaw and then tells the listeners itself. The null check and the
    // conversion to the column type belong to SetMatrixValue.
    SetMatrixValueRaw(recNo_, fieldIndex, value);
    currentCellChanged(fieldIndex);
}

// Reports a change in the current record with cookie -1, where SetMatrixValue passes on its
// caller's cookie. Nothing is sent while listeners are suspended.
void DBRecordset::currentCellChanged(int32_t fieldIndex) {
    if (listeners_.empty() || !EnableListener()) return;
    const int32_t row = recNo_;
    int32_t cookie = -1;
    forEachListener([&](IRecordsetListener& l) { l.CellChange(row, fieldIndex, cookie); }, true);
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
            // Division truncates toward zero, so a negative amount with a fraction needs one less:
            // -1.5 gives -1 and then -2. An exact -2 has no remainder and stays.
            if (raw % corvalt::Currency::Scale != 0 && raw < 0) --whole;
            return Value(corvalt::Currency::fromRaw(whole * corvalt::Currency::Scale));
        }
        case Value::Type::Boolean:
            // True counts as -1 and false as 0.
            return Value(int16_t(v.toBool() ? -1 : 0));
        default:
            return Value(std::floor(v.toDouble()));
    }
}

}  // namespace

// Checks a value, converts it to the column's type, stores it and tells the listeners. All checks
// come before the write, so a refused value leaves the old cell as it was.
void DBRecordset::SetMatrixValue(int32_t row, int32_t col, const Value& value, int32_t ListenerCookie) {
    DBField* field = fields_->byIndex(col);
    if (!field) throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    const QString& caption = field->Caption();

    Value stored;
    // An empty text counts as Null here, for text columns too, unlike the defaults in
    // writeNewRecord, where a text column keeps it.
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
                    // Wide integers are rounded down, so 3.7 becomes 3 and -3.2 becomes -4, and
                    // most numeric kinds keep their own type instead of becoming a Long.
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

    // With 3 columns, row 2 and column 1 give 2 * 4 + 2 = 10. A negative row wraps to a huge
    // index, but the row test comes first and rejects it before the cell is touched.
    const size_t i = size_t(row) * (size_t(columns_) + 1) + size_t(col + 1);
    if (row < 0 || col < 0 || col >= columns_ || i >= matrix_.size()) {
        throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
    }
    matrix_.set(i, stored);

    if (listeners_.empty() || !EnableListener()) return;
    int32_t cookie = ListenerCookie;
    forEachListener([&](IRecordsetListener& l) { l.CellChange(row, col, cookie); }, true);
}

// Writes the state cell directly, the first of the record's row, and sends no notice to listeners.
void DBRecordset::SetRecordState(int32_t aRecNo, int32_t aRecordState) {
    if (aRecNo < 0 || aRecNo >= heldRecCount_) RaiseDBError(4004, QStringLiteral("Stravon::SetRecordState"));
    matrix_.set(size_t(aRecNo) * (size_t(columns_) + 1), Value(aRecordState));
}

// Adds a record at the end, fills the fields by position from 0 and calls Update. Surplus values
// are ignored, and fields without a value keep their defaults.
void DBRecordset::AddNew2(const std::vector<Value>& arrValues) {
    AddNew(-1);
    if (state_ != dbRecStateAddNew) return;  // the addition was cancelled
    const size_t n = std::min(arrValues.size(), size_t(fields_->Count()));
    for (size_t i = 0; i < n; ++i) SetMatrixValueRaw(recNo_, int32_t(i), arrValues[i]);
    Update();
}

// Works like AddNew2 but pairs each name with the value at the same place, stopping at the shorter
// list. Names are looked up as split at the commas, with no trimming of spaces.
void DBRecordset::AddNew3(const QString& FldList, const std::vector<Value>& arrValues) {
    const QStringList names = FldList.split(QLatin1Char(','));
    AddNew(-1);
    if (state_ != dbRecStateAddNew) return;
    for (qsizetype k = 0; k < names.size() && size_t(k) < arrValues.size(); ++k) {
        SetMatrixValueRaw(recNo_, fields_->Item(names[k])->index32(), arrValues[size_t(k)]);
    }
    Update();
}

// Drops the held records and their original values and leaves no current record. As the matrix is
// then empty, the next AddNew may lay out the columns anew.
void DBRecordset::ZapRecords() {
    matrix_.clear();
    resetOriginalValues();
    recNo_ = -1;
    heldRecCount_ = 0;
    bof_ = true;
    eof_ = true;
}

}  // namespace stravon
