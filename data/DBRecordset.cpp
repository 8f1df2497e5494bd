// DBRecordset: creation, loading from an engine cursor, batch fetching,
// navigation, key discovery, listeners, the support interface, and the
// services over the fetched rows (search, clone, requery, definition array).
// Editing is its editor's (DBRecordsetEditor), the post its writer's
// (DBRecordsetPostWriter).
#include "data/DBRecordset.h"

#include <algorithm>
#include <climits>

#include <QRegularExpression>

#include "data/ColumnDefaults.h"
#include "data/DBConnection.h"
#include "data/DBProperties.h"
#include "data/DBRecordsetEditor.h"
#include "data/DBRecordsetPostWriter.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "data/socket/SocketKeys.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

namespace {

// Error 9 is for a cell outside the matrix; the checked accessors report a record that is not held
// as 4004 before they get this far.
[[noreturn]] void raiseOutOfRange() {
    throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
}

}  // namespace

// The support interface: forwards to the recordset's own members.
class DBRecordset::SupportImpl : public IRecordsetSupport {
public:
    // A plain reference is enough: the recordset owns this object through support_, and the
    // pointer that Support() hands out keeps the recordset alive.
    explicit SupportImpl(DBRecordset& rs) : rs_(rs) {}

    void AttachListener(const std::shared_ptr<IRecordsetListener>& l) override { rs_.AttachListener(l); }
    void RemoveListener(IRecordsetListener* l) override { rs_.RemoveListener(l); }
    bool EnableListener() const override { return rs_.EnableListener(); }
    void setEnableListener(bool v) override { rs_.setEnableListener(v); }
    Value MatrixValue(int32_t row, int32_t col) override { return rs_.MatrixValue(row, col); }
    void SetMatrixValue(int32_t row, int32_t col, const Value& v, int32_t cookie) override {
        rs_.SetMatrixValue(row, col, v, cookie);
    }
    Value FieldValue(const Value& idxOrName) override { return rs_.FieldValue(idxOrName); }
    int32_t BulkSize() const override { return rs_.BulkSize(); }
    void setBulkSize(int32_t v) override { rs_.setBulkSize(v); }
    bool IsFetchAll() const override { return rs_.IsFetchAll(); }
    // Answers with the held rows, not with the recordset's own RecCount, which can be -1 while
    // rows are still to be fetched.
    int32_t RecCount() const override { return rs_.HeldRecCount(); }
    std::shared_ptr<DBProperty> AddFieldProperty(const Value& f, const QString& n, const Value& v,
                                                 int32_t a) override {
        return rs_.AddFieldProperty(f, n, v, a);
    }
    int32_t RecNo() const override { return rs_.RecNo(); }
    void setRecNo(int32_t v) override { rs_.setRecNo(v); }
    bool IsVisibleRecord(int32_t r) override { return rs_.IsVisibleRecord(r); }
    int32_t RecordsRequest(int32_t n) override { return rs_.RecordsRequest(n); }
    bool UpdatePending() const override { return rs_.UpdatePending(); }
    void setUpdatePending(bool v) override { rs_.setUpdatePending(v); }
    void SetRecordState(int32_t r, int32_t s) override { rs_.SetRecordState(r, s); }
    void PostToConnection(const std::shared_ptr<DBConnection>& c, bool t) override {
        rs_.PostToConnection(c, t);
    }
    std::vector<QString> GetLastPostSQLStmt() override { return rs_.GetLastPostSQLStmt(); }
    std::shared_ptr<DBField> GetMappedField(int32_t m) override { return rs_.GetMappedField(m); }
    int32_t LastAddNewOffset() override { return rs_.LastAddNewOffset(); }
    void SetPostSuccesful() override { rs_.SetPostSuccesful(); }
    QString EscFldValue(int32_t r, const Value& f) override { return rs_.EscFldValue(r, f); }
    QString EscFldOrigValue(int32_t r, const Value& f) override { return rs_.EscFldOrigValue(r, f); }
    QString EscFldChanges(int32_t r, const Value& f) override { return rs_.EscFldChanges(r, f); }
    void SetCursorType(int32_t t) override { rs_.SetCursorType(t); }
    void SetPostToConnectionOK() override { rs_.SetPostToConnectionOK(); }
    QString GetFldAsString(int32_t r, const Value& f) override { return rs_.GetFldAsString(r, f); }
    int32_t GetFldAsLong(int32_t r, const Value& f) override { return rs_.GetFldAsLong(r, f); }
    double GetFldAsDouble(int32_t r, const Value& f) override { return rs_.GetFldAsDouble(r, f); }
    corvalt::Date GetFldAsDate(int32_t r, const Value& f) override { return rs_.GetFldAsDate(r, f); }
    void AddNew2(const std::vector<Value>& a) override { rs_.AddNew2(a); }
    void AddNew3(const QString& l, const std::vector<Value>& a) override { rs_.AddNew3(l, a); }
    void ZapRecords() override { rs_.ZapRecords(); }
    QString EscapeValue(const Value& f, const Value& v) override { return rs_.EscapeValue(f, v); }

private:
    DBRecordset& rs_;
};

// ---------------------------------------------------------------------------
// Lifecycle

DBRecordset::DBRecordset()
    : fields_(DBFields::create(this)),
      support_(std::make_unique<SupportImpl>(*this)),
      writer_(std::make_unique<DBRecordsetPostWriter>(*this)),
      editor_(std::make_unique<DBRecordsetEditor>(*this)) {}

// Support, GetDataMember and others rely on shared_from_this, so a recordset has to be owned by a
// shared_ptr from the start.
std::shared_ptr<DBRecordset> DBRecordset::create() {
    return std::shared_ptr<DBRecordset>(new DBRecordset());
}

// The field list and the properties are shared and may outlive the recordset in a caller's hands.
// The fields must therefore forget their pointer to it, and the objects parked in the properties
// are let go now rather than with the last holder.
DBRecordset::~DBRecordset() {
    if (fields_) fields_->setRecordset(nullptr);
    if (properties_) properties_->ReleaseObjectValues();
}

std::shared_ptr<IRecordsetSupport> DBRecordset::Support() {
    // The aliasing constructor shares ownership of the recordset but points at its support object,
    // so holding the interface holds the whole recordset and the support object is not deleted on
    // its own.
    return std::shared_ptr<IRecordsetSupport>(shared_from_this(), support_.get());
}

std::shared_ptr<DBRecordset> DBRecordset::GetDataMember(const QString&) {
    return shared_from_this();
}

// Clears the rows only. The field definitions stay, as OpenRecordset lays the matrix out from
// them.
void DBRecordset::PrepareOpen() {
    state_ = dbRecStateReady;
    matrix_.clear();
    heldRecCount_ = 0;
}

// Makes one empty slot for each cell of a record, the state included. The size comes from
// columns_, so after a change of layout this has to run behind layOut.
void DBRecordset::resetOriginalValues() {
    original_.clear();
    original_.resize(size_t(columns_) + 1);
    originalAt_.clear();
}

// Describes the cursor's columns as fields, lays out the matrix for them, fetches the first batch
// and stands on its first record. The fields are appended to those fields_ already holds. When the
// batch is empty, bof_, eof_ and recNo_ keep the values they had.
void DBRecordset::LoadFromCursor(std::unique_ptr<engine::ResultCursor> cursor) {
    cursor_ = std::move(cursor);
    fetchComplete_ = false;
    passedRecords_ = 0;
    knownRows_ = -1;  // asked of the cursor when wanted (RecCount)
    // 0 means that keys were not looked for yet. 1 lets setCursorType switch to updatable without
    // a search, and 2 makes it refuse.
    keyDiscovery_ = 0;
    engineDefaultColumns_.clear();
    const int32_t providerType = activeConnection_ ? activeConnection_->ProviderType() : UnknownProvider;

    for (const engine::ColumnInfo& col : cursor_->columns()) {
        // An expression or a computed column may have no base column; its own name then serves as
        // the base name that catalogKeyRule compares.
        const QString baseName = col.baseColumn.isEmpty() ? col.name : col.baseColumn;
        int32_t size = 0;
        int32_t precision = 0;
        // What size and precision mean depends on the provider. Here a numeric column with
        // precision 10 and scale 2 gets size 10 and precision 2, while any other type gets its
        // defined size and precision 0.
        if (providerType & ADOMsSQLServer) {
            if (IsNumericDataType(col.adoType)) {
                size = col.precision;
                precision = col.scale;
            } else {
                size = col.definedSize;
            }
        } else if (providerType & ADOProvider) {
            size = col.precision;
            precision = col.scale;
        } else {
            size = col.definedSize;
            precision = col.precision;
        }
        // A size that a 16-bit integer cannot hold (long texts) reads as 255.
        if (size < INT16_MIN || size > INT16_MAX) size = 255;
        // Both figures are passed on as int16_t below, so a value that does not fit has to be
        // replaced before the cast would cut it.
        if (precision < INT16_MIN || precision > INT16_MAX) precision = 0;

        const Value defaultValue = CatalogueDefault(col.defaultText, col.adoType);
        auto field = fields_->AddField(
            col.name, baseName, col.baseTable, QString(), col.adoType, int16_t(size), int16_t(precision),
            col.nullable, defaultValue, false, false, true, DBFieldMapRegular, QString(), QString(),
            QString(), QString(), QString(), DBFieldStyleRegular, QString(), QString());
        // The column has a default, but its text is an expression that gave no value above. Its
        // matrix column is noted, since the empty default value alone would look like no default
        // at all.
        if (defaultValue.isEmpty() && IsDefaultExpression(col.defaultText))
            engineDefaultColumns_.push_back(field->index32());
        // With an unknown provider, which includes a recordset without a connection, the cursor's
        // identity flags are not taken over.
        if (providerType != UnknownProvider) {
            field->setAutoincrement(col.autoIncrement);
            if (col.autoIncrement) {
                // The text only stands in for a number that is yet to be given; serverKeyRule
                // marks identity columns in the same way.
                field->setDefaultValue(Value(QStringLiteral("[auto]")));
                field->setGenerated(1);
                field->setReadOnly(true);
            }
        }
    }

    // The width is the next free index, not the field count, because a field keeps its column when
    // others are removed. This must come before the first fetch, which cuts the cells into rows by
    // columns_.
    layOut(fields_->nextIndex());
    resetOriginalValues();
    FetchMore(false);
    // The position is set directly and not by MoveFirst, so loading raises no move event and tells
    // no listener.
    if (heldRecCount_ >= 1) {
        bof_ = false;
        eof_ = false;
        recNo_ = 0;
    }
}

void DBRecordset::FetchMore(bool all) {
    // Without a cursor there is nothing to fetch, and fetchComplete_ is left as it is.
    if (!cursor_) return;
    const size_t stride = size_t(columns_) + 1;
    if (cursor_->atEnd()) {
        fetchComplete_ = true;
    } else {
        // -1 asks the cursor for all remaining rows. A bulk size of 50 gives 50, a negative one
        // gives -1, and 0 gives 1, so that a fetch makes progress.
        const int n = all ? -1 : (bulkSize_ > 0 ? bulkSize_ : (bulkSize_ < 0 ? -1 : 1));
        // The rows land in the matrix itself, each after its record state; a failure
        // halfway leaves no partial row.
        struct MatrixSink final : engine::RowSink {
            DBRecordsetCells& cells;
            explicit MatrixSink(DBRecordsetCells& c) : cells(c) {}
            // Each row has to begin with its state cell, or the cells that follow would be one
            // short of the stride and all later rows would shift.
            void beginRow() override { cells.pushLong(dbRecordStateUnmodified); }
            // The row's cells in the matrix, after its record state.
            engine::RowCell* rowRoom(size_t width) override {
                // One cell more than the row's width is taken. The first is filled here as the
                // state, and the caller gets the address behind it, so it writes the fields
                // without knowing of the state.
                engine::RowCell* room = cells.pushRoom(width + 1);
                if (!room) return nullptr;
                // The whole union is cleared first, since the state written next may cover only a
                // part of it.
                room->u.raw = 0;
                room->u.i32 = dbRecordStateUnmodified;
                room->type = uint8_t(Value::Type::Long);
                return room + 1;
            }
            void rowFilled(const engine::RowCells& row) override { cells.takeNamed(row); }
            void add(Value&& v) override { cells.push_back(v); }
            void addText(QString&& text) override { cells.pushText(std::move(text)); }
            void addNull() override { cells.pushNull(); }
            void addLong(int32_t v) override { cells.pushLong(v); }
            void addCurrencyRaw(int64_t raw) override { cells.pushCurrencyRaw(raw); }
            void addDate(corvalt::Date d) override { cells.pushDate(d.serial()); }
            void addDouble(double v) override { cells.pushDouble(v); }
        } sink(matrix_);
        const size_t held = matrix_.size();
        int rows = 0;
        try {
            rows = cursor_->fetchRows(n, sink);
        } catch (...) {
            // Drops the entire batch, its complete rows included. heldRecCount_ has not been
            // changed yet, so count and matrix still agree and the rows fetched earlier remain
            // usable.
            matrix_.resize(held);
            throw;
        }
        // A batch without rows also ends the fetching, even if the cursor does not report its end;
        // the loops that fetch until enough rows are held depend on this to stop.
        fetchComplete_ = rows <= 0 || cursor_->atEnd();
    }
    // With 4 field columns the stride is 5, so 30 cells are 6 records.
    heldRecCount_ = int32_t(matrix_.size() / stride);
    if (fetchComplete_) {
        // cursor_ is emptied before the close, so that a close that throws leaves a recordset that
        // knows it has nothing more to fetch.
        auto cursor = std::move(cursor_);
        cursor->close();
    }
}

// Opens on the fields defined so far, without reading rows. When there is no connection, no rows
// can follow, so the fetch counts as complete and RecCount gives 0 instead of -1.
void DBRecordset::OpenRecordset() {
    PrepareOpen();
    if (!activeConnection_) fetchComplete_ = true;
    layOut(fields_->nextIndex());
    resetOriginalValues();
}

int32_t DBRecordset::RecCount() const {
    if (forwardReading_) {
        // Asked of the cursor when first wanted, while the recordset is open: a reading
        // aside may count its rows after handing over the first.
        if (knownRows_ < 0 && cursor_ && heldRecCount_ >= 0) knownRows_ = cursor_->knownRows();
        // The cursor's own count goes first. Failing that, the total is known only at the end: 200
        // records passed and 30 still held make 230. Until then the answer is -1.
        return knownRows_ >= 0 ? int32_t(knownRows_) : fetchComplete_ ? passedRecords_ + heldRecCount_ : -1;
    }
    return fetchComplete_ ? heldRecCount_ : -1;
}

// Brings the recordset to a state without rows, fields or position. A held count of -1 makes each
// row number fail the range checks, and it tells a closed recordset from an open, empty one, whose
// count is 0.
void DBRecordset::CloseRecordset() {
    passedRecords_ = 0;
    knownRows_ = -1;
    bof_ = true;
    eof_ = true;
    recNo_ = -1;
    heldRecCount_ = -1;
    matrix_.clear();
    original_.clear();
    // The one slot left is that of the record state, as the new field list has no columns.
    original_.resize(1);
    originalAt_.clear();
    // Callers may still hold the old list, so it is cut loose from the recordset before a new one
    // takes its place.
    fields_->setRecordset(nullptr);
    fields_ = DBFields::create(this);
    postConnection_.reset();
    if (cursor_) {
        try {
            // An error while closing the cursor is dropped: the rows and fields are gone already,
            // and the caller could do nothing with it.
            cursor_->close();
        } catch (...) {
        }
    }
}

// ---------------------------------------------------------------------------
// Cells

int32_t DBRecordset::stateAt(int32_t row) const {
    return matrix_.stateAt(size_t(row), 0);
}

// The state is tested as bits against the mask, so a mask with several bits shows records of
// several states. The row is not checked here; callers must pass a held one.
bool DBRecordset::isVisibleAt(int32_t row) const {
    return (stateAt(row) & visibleRecords_) != 0;
}

// Column -1 is the record state, 0 the first field. With 4 field columns, row 2 and column 1 lead
// to cell 2 * 5 + 2 = 12.
Value DBRecordset::MatrixValue(int32_t row, int32_t col) const {
    // The column needs its own test: one too large would still lie inside the matrix, but in the
    // next record. Negative numbers must be turned away before they are made unsigned.
    if (row < 0 || col < -1 || col >= columns_) raiseOutOfRange();
    const size_t i = size_t(row) * (size_t(columns_) + 1) + size_t(col + 1);
    if (i >= matrix_.size()) raiseOutOfRange();
    return matrix_[i];
}

// Tells a missing record, 4004, from a missing column, which MatrixValue then reports as 9.
Value DBRecordset::CheckedMatrixValue(int32_t row, int32_t col) const {
    if (row < 0 || row >= heldRecCount_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    return MatrixValue(row, col);
}

// Picks the error for a current cell that cannot be reached: 4004 when there is no current record,
// otherwise the column is at fault and it is 9.
void DBRecordset::raiseCurrentCell() const {
    if (recNo_ < 0 || recNo_ >= heldRecCount_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    raiseOutOfRange();
}

// Finds the matrix index for a write. Unlike MatrixValue, it also demands that the recordset stand
// on a record, even if another row is written, and reports a wrong row or column as 4004.
size_t DBRecordset::writableCell(int32_t row, int32_t col) const {
    if (bof_ || eof_) RaiseDBError(4004, QStringLiteral("Stravon"));
    const size_t i = size_t(row) * (size_t(columns_) + 1) + size_t(col + 1);
    // A negative row has wrapped around in the unsigned sum above; this test rejects it before the
    // index is used.
    if (row < 0 || col < -1 || col >= columns_ || i >= matrix_.size())
        RaiseDBError(4004, QStringLiteral("Stravon::SetMatrixValue"));
    return i;
}

// Writes the cell and nothing else: the record state and the original values stay as they were,
// and no listener is told.
void DBRecordset::SetMatrixValueRaw(int32_t row, int32_t col, const Value& value) {
    matrix_.set(writableCell(row, col), value);
}

// A number, or a text that reads as one, is taken as the matrix column itself. fieldByIndexOrName
// takes it as the place in the field list instead; the two differ once a field was moved or
// removed.
int32_t DBRecordset::fieldColumn(const Value& IdxOrName) const {
    if (IdxOrName.isNumeric()) return IdxOrName.toInt16();
    if (IdxOrName.isString() && IsNumericIndex(IdxOrName)) return IdxOrName.toInt16();
    const DBField* f = fields_->find(IdxOrName.toText());
    if (!f) {
        throw corvalt::Error(5, QStringLiteral("Stravon"),
                             QStringLiteral("Invalid procedure call or argument"));
    }
    return f->index32();
}

DBField* DBRecordset::fieldByIndexOrName(const Value& IdxOrName) const {
    return fields_->Item(IdxOrName).get();
}

// Without a current record this raises 4004, whereas FieldValue below goes to MatrixValue directly
// and raises 9.
Value DBRecordset::GetFieldValue(const Value& IdxOrName) {
    return CheckedMatrixValue(recNo_, fieldColumn(IdxOrName));
}

Value DBRecordset::FieldValue(const Value& idxOrName) {
    return MatrixValue(recNo_, fieldColumn(idxOrName));
}

int32_t DBRecordset::RecordState() {
    return CheckedMatrixValue(recNo_, -1).toInt32();
}

// ---------------------------------------------------------------------------
// Navigation

void DBRecordset::setRecNo(int32_t v) {
    // Sets the position without checks, events or regard to visibility, and fetches one batch when
    // it lies behind the held rows. Callers must read recNo_ and heldRecCount_ again afterwards,
    // since both can change here.
    recNo_ = v;
    if (!eof_ && cursor_ && !fetchComplete_ && v >= heldRecCount_) {
        // In forward reading the held rows may be dropped only if nothing in them is still wanted:
        // no changes waiting to be posted and no edit under way.
        if (forwardReading_ && heldRecCount_ > 0 && !updatePending_ && state_ == dbRecStateReady) {
            // Every held record is behind: the next batch takes their place.
            recNo_ -= heldRecCount_;
            // With 50 rows held and v at 50, recNo_ becomes 0, the first row of the next batch,
            // and the 50 are added to the passed records, so that RecCount still counts them.
            passedRecords_ += heldRecCount_;
            matrix_.clear();
            heldRecCount_ = 0;
            // The original values belong to the rows just dropped and must not be taken for those
            // of the new ones.
            resetOriginalValues();
        }
        // If no row comes, recNo_ equals heldRecCount_, which NextVisible takes as EOF.
        FetchMore(false);
    }
}

// Runs before each move that a caller asks for. It posts an edit under way, then lets the
// BeforeMove handler refuse; false means the position must stay. With listeners disabled it
// neither posts nor asks, which Search relies on.
bool DBRecordset::chkMove() {
    if (state_ != dbRecStateReady) {
        if (state_ == dbRecStateClosed) RaiseDBError(4002, QStringLiteral("DBRecordset::chkMove"));
        if (EnableListener()) Update();
    }
    if (!EnableListener()) return true;
    return !raiseEvent(events_.BeforeMove);
}

void DBRecordset::NextVisible() {
    // One step past the last held record is allowed and means EOF; from there the position goes no
    // further. The loop below compares with heldRecCount_ anew each time, because a step may fetch
    // rows.
    if (recNo_ < heldRecCount_) setRecNo(recNo_ + 1);
    while (recNo_ < heldRecCount_ && !isVisibleAt(recNo_)) setRecNo(recNo_ + 1);
    eof_ = recNo_ == heldRecCount_;
    // bof_ is cleared only when a record was reached.
    if (!eof_) bof_ = false;
    NotifyMove();
}

// Mirrors NextVisible, but lowers recNo_ directly, since a step back needs no fetch. -1 is the
// place before the first held record.
void DBRecordset::PreviousVisible() {
    if (recNo_ >= 0) --recNo_;
    while (recNo_ >= 0 && !isVisibleAt(recNo_)) --recNo_;
    bof_ = recNo_ < 0;
    if (!bof_) eof_ = false;
    NotifyMove();
}

void DBRecordset::NotifyMove() {
    if (listenerDisable_ > 0) return;
    // The number is copied because a listener may itself move the recordset; the others are still
    // told the position that this move reached.
    const int32_t recNo = recNo_;
    forEachListener([recNo](IRecordsetListener& l) { l.Move(recNo); }, true);
    raiseEvent(events_.Move);
}

void DBRecordset::MoveFirst() {
    if (!chkMove()) return;
    // Starts in front of the first held row, so that NextVisible also tests that row for
    // visibility.
    setRecNo(-1);
    NextVisible();
}

void DBRecordset::MoveNext() {
    if (!chkMove()) return;
    NextVisible();
}

void DBRecordset::MovePrevious() {
    if (!chkMove()) return;
    PreviousVisible();
}

void DBRecordset::MoveLast() {
    if (!chkMove()) return;
    // The last record is known only once all rows are there, so this fetches the entire rest,
    // whatever the bulk size.
    if (!fetchComplete_) FetchMore(true);
    setRecNo(heldRecCount_);
    PreviousVisible();
}

void DBRecordset::Move(int32_t aRecNo) {
    // A move to the current record does nothing at all: an edit under way is not posted, and no
    // event is raised.
    if (recNo_ == aRecNo) return;
    if (!chkMove()) return;
    while (aRecNo >= heldRecCount_ && cursor_ && !fetchComplete_) FetchMore(false);
    // Both errors are raised before recNo_ changes, so a failed move keeps the position. By then
    // chkMove has already posted an edit that was under way.
    if (aRecNo >= heldRecCount_ || aRecNo < 0) RaiseDBError(4004, QStringLiteral("DBRecordset::Move"));
    if (!isVisibleAt(aRecNo)) RaiseDBError(4007, QStringLiteral("DBRecordset::Move"));
    recNo_ = aRecNo;
    bof_ = false;
    eof_ = false;
    NotifyMove();
}

// The current record may be hidden under the new mask, so the position goes to the first visible
// one. The mask stays changed even when a BeforeMove handler refuses that move.
void DBRecordset::setVisibleRecords(int32_t v) {
    visibleRecords_ = v;
    MoveFirst();
}

bool DBRecordset::IsVisibleRecord(int32_t aRecNo) {
    if (aRecNo < 0 || aRecNo >= heldRecCount_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    return isVisibleAt(aRecNo);
}

int32_t DBRecordset::RecordsRequest(int32_t aNrRecords) {
    while (cursor_ && !fetchComplete_ && heldRecCount_ < aNrRecords) FetchMore(false);
    // With 100 wanted and batches of 40, three fetches hold 120 and the answer is 100. If the
    // cursor ends after 70, the answer is 70.
    return std::min(heldRecCount_, aNrRecords);
}

// A negative size is allowed and makes FetchMore read all rows at once; 0 is raised to 1. The
// range test has to precede the cast to 16 bits.
void DBRecordset::setBulkSize(int32_t v) {
    if (v == 0) v = 1;
    if (v > INT16_MAX || v < INT16_MIN)
        throw corvalt::ValueError(corvalt::ValueError::Overflow, QStringLiteral("Overflow"));
    bulkSize_ = int16_t(v);
}

// ---------------------------------------------------------------------------
// Events and listeners

bool DBRecordset::raiseEvent(const std::function<void(bool&)>& event) {
    // The flag is cleared first, so that a refusal of an earlier event does not carry over.
    // Without a handler the result is false, which lets the action go on.
    eventCancel_ = false;
    if (event) event(eventCancel_);
    return eventCancel_;
}

void DBRecordset::raiseEvent(const std::function<void()>& event) {
    if (event) event();
}

// Collects the listeners that still exist and, in the same pass, drops the holders of the others.
// The list holds them weakly, so attaching does not keep a listener alive, but the pointers
// returned here do so while they are in use.
std::vector<std::shared_ptr<IRecordsetListener>> DBRecordset::liveListeners() {
    std::vector<std::shared_ptr<IRecordsetListener>> live;
    if (listeners_.empty()) return live;
    live.reserve(listeners_.size());
    auto out = listeners_.begin();
    for (auto& h : listeners_) {
        if (auto l = h.listener.lock()) {
            live.push_back(std::move(l));
            // Closes the gaps in place: with the second of three listeners gone, the third moves
            // to the second place and the tail is erased. The test avoids moving a holder onto
            // itself.
            if (&*out != &h) *out = std::move(h);
            ++out;
        }
    }
    listeners_.erase(out, listeners_.end());
    return live;
}

void DBRecordset::AttachListener(const std::shared_ptr<IRecordsetListener>& aListener) {
    if (!aListener) return;
    // This must come before the comparison by address: a new listener may lie where a vanished one
    // lay and would then pass for attached.
    liveListeners();  // drops holders of listeners that are gone
    for (const auto& h : listeners_) {
        if (h.raw == aListener.get()) return;  // attached once
    }
    // The counter stops at its highest value instead of overflowing; until then, each attached
    // listener gets a number of its own.
    if (cookieCounter_ < INT32_MAX) ++cookieCounter_;
    listeners_.push_back(ListenerHolder{aListener, aListener.get(), cookieCounter_});
    try {
        // A listener that fails to take its cookie is attached all the same.
        aListener->setCookie(cookieCounter_);
    } catch (...) {
    }
}

// Compares plain addresses and locks nothing, so a listener can take itself off in its destructor,
// when its weak pointer has already expired.
void DBRecordset::RemoveListener(IRecordsetListener* aListener) {
    if (!aListener) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [aListener](const ListenerHolder& h) { return h.raw == aListener; }),
                     listeners_.end());
}

// Counts rather than switches, so that calls can be nested: from 0, two calls with false give 2,
// one with true leaves 1 and listeners stay off, and a second brings back 0. At the ends of the
// 16-bit range the count stands still.
void DBRecordset::setEnableListener(bool v) {
    if (v) {
        if (listenerDisable_ > INT16_MIN) --listenerDisable_;
    } else {
        if (listenerDisable_ < INT16_MAX) ++listenerDisable_;
    }
}

void DBRecordset::SetState(int32_t newState) {
    if (state_ == newState) return;
    // Set before the listeners are told, so that they read the new state.
    state_ = newState;
    if (!EnableListener()) return;
    forEachListener([](IRecordsetListener& l) { l.StateChanged(); }, true);
}

// ---------------------------------------------------------------------------
// Cursor type and key discovery

void DBRecordset::setCursorType(int32_t v) {
    // The checked way to change the type. A request for updatable is passed over without an error
    // when the key search failed, so a caller has to read the type back to know.
    if (v == cursorType_) return;
    if (state_ == dbRecStateClosed) RaiseDBError(4002, QStringLiteral("DBRecordset::Set_CursorType"));
    if (v == dbCursorTypeUpdatable) {
        if (keyDiscovery_ == 2) return;
        if (keyDiscovery_ == 0 && !DiscoverKeys()) return;
    }
    cursorType_ = v;
}

// The unchecked way: no state test and no key search. It also settles keyDiscovery_, so after
// another type was set here, setCursorType refuses updatable until the next load.
void DBRecordset::SetCursorType(int32_t aCursorType) {
    cursorType_ = aCursorType;
    keyDiscovery_ = aCursorType == dbCursorTypeUpdatable ? 1 : 2;
}

// Gives the name behind the first FROM that stands as a word of its own, in capitals: "select a
// from Orders o" yields "ORDERS". It is empty when there is no such FROM or nothing follows it.
QString DBRecordset::BaseTableOf(const QString& sql) {
    static const QString from = QStringLiteral("FROM");
    const qsizetype length = sql.size();
    qsizetype start = 0;
    while (true) {
        const qsizetype i = sql.indexOf(from, start, Qt::CaseInsensitive);
        if (i < 0) return QString();
        start = i + 1;
        // At the very start there is no character before the word to look at, so that find is
        // passed over.
        if (i == 0) continue;
        const qsizetype after = i + from.size();
        if (after >= length) return QString();
        // Characters up to code 32, thus blanks, tabs and line breaks, count as gaps. The FROM in
        // "DATE_FROM x" is skipped because an underscore stands before it.
        if (sql.at(i - 1).unicode() >= 33 || sql.at(after).unicode() >= 33) continue;
        qsizetype j = after;
        while (j < length && sql.at(j).unicode() <= 32) ++j;
        QString rest = sql.mid(j).trimmed();
        // The name ends at a blank, comma, tab, line break, or the parenthesis or
        // semicolon that closes a sub-query or the statement.
        qsizetype cut = 0;
        while (cut < rest.size()) {
            const QChar c = rest.at(cut);
            if (c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t') ||
                c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(')') ||
                c == QLatin1Char(';'))
                break;
            ++cut;
        }
        return rest.left(cut).toUpper();
    }
}

// Tells whether the recordset can be updatable. Without a connection there is no table to ask
// about, so the answer is yes and keyDiscovery_ stays 0.
bool DBRecordset::DiscoverKeys() {
    if (!activeConnection_) return true;
    const int32_t providerType = activeConnection_->ProviderType();
    if (providerType == WXProvider) {
        // Set ahead of the search, so that a search that throws counts as one without a result and
        // is not repeated.
        keyDiscovery_ = 2;
        const bool found = socket::DiscoverKeysSocket(*this, BaseTableOf(SQLStatement()));
        keyDiscovery_ = found ? 1 : 2;
        return found;
    }
    if (providerType & ADOMsSQLServer) return serverKeyRule(BaseTableOf(SQLStatement()));
    if (providerType & ADOMsAccess) return catalogKeyRule(BaseTableOf(SQLStatement()));
    return false;
}

namespace {

// The primary key columns of a table in key order.
std::vector<const engine::TableColumn*> primaryKey(const std::vector<engine::TableColumn>& columns) {
    // The pointers lead into `columns`, which must outlive the result. An ordinal of 0 marks a
    // column outside the key.
    std::vector<const engine::TableColumn*> key;
    for (const auto& c : columns) {
        if (c.pkOrdinal > 0) key.push_back(&c);
    }
    std::stable_sort(key.begin(), key.end(), [](const engine::TableColumn* a, const engine::TableColumn* b) {
        return a->pkOrdinal < b->pkOrdinal;
    });
    return key;
}

// A field may stand for a column of `table` unless the engine said it comes from
// another table (a joined column of the same name).
bool mayBelongTo(const DBField& f, const QString& table) {
    // With the table "dbo.Orders", a field from "Orders" fits because ".Orders" ends the name. The
    // dot in the test keeps "dbo.MyOrders" from fitting.
    return f.TableName().isEmpty() || f.TableName().compare(table, Qt::CaseInsensitive) == 0 ||
           table.endsWith(QLatin1Char('.') + f.TableName(), Qt::CaseInsensitive);
}

}  // namespace

// Keys by field name, identity columns marked: the rule of the server engine.
bool DBRecordset::serverKeyRule(const QString& table) {
    // Holds for every early return below, and also if the engine throws: the search was made and
    // found no usable key.
    keyDiscovery_ = 2;
    if (table.isEmpty()) return false;
    engine::Engine* eng = activeConnection_->engine();
    if (!eng) return false;
    const std::vector<engine::TableColumn> columns = eng->tableColumns(table);
    const auto key = primaryKey(columns);
    if (key.empty()) return false;
    for (const engine::TableColumn* k : key) {
        DBField* f = fields_->find(k->name);
        // The key must be there in full, because part of it could match several rows of the table.
        if (!f || !mayBelongTo(*f, table)) return false;
        f->setisPk(true);
    }
    // Goes over all columns of the table and leaves out those the recordset did not select. The
    // fields found take the full table name from the statement.
    for (const engine::TableColumn& c : columns) {
        DBField* f = fields_->find(c.name);
        if (!f || !mayBelongTo(*f, table)) continue;
        f->setTableName(table);
        if (c.autoIncrement) {
            f->setAutoincrement(true);
            f->setDefaultValue(Value(QStringLiteral("[auto]")));
            f->setReadOnly(true);
            f->setGenerated(1);
        }
        if (c.generated) f->setGenerated(1);
    }
    keyDiscovery_ = 1;
    return true;
}

// Keys by base column name: the catalog rule of the embedded engine.
bool DBRecordset::catalogKeyRule(const QString& table) {
    keyDiscovery_ = 2;
    if (table.isEmpty()) return false;
    engine::Engine* eng = activeConnection_->engine();
    if (!eng) return false;
    const std::vector<engine::TableColumn> columns = eng->tableColumns(table);
    const auto key = primaryKey(columns);
    if (key.empty()) return false;
    for (const engine::TableColumn* k : key) {
        DBField* found = nullptr;
        for (const auto& f : *fields_) {
            // The base name finds a key column that was renamed in the statement: with "Id AS Nr"
            // the field is named Nr, but its base name is Id. The first field that fits becomes
            // the key.
            if (f->BaseName().compare(k->name, Qt::CaseInsensitive) == 0 && mayBelongTo(*f, table)) {
                found = f.get();
                break;
            }
        }
        if (!found) return false;
        found->setTableName(table);
        found->setisPk(true);
    }
    for (const engine::TableColumn& c : columns) {
        // No break here: a column selected twice has two fields, and both need the table's name.
        for (const auto& f : *fields_) {
            if (f->BaseName().compare(c.name, Qt::CaseInsensitive) == 0 && mayBelongTo(*f, table)) {
                f->setTableName(table);
                if (c.generated) f->setGenerated(1);
            }
        }
    }
    keyDiscovery_ = 1;
    return true;
}

// ---------------------------------------------------------------------------
// Properties and field services

std::shared_ptr<DBProperties> DBRecordset::Properties() {
    // Made at the first request, so a recordset whose properties nobody asks for has no
    // collection.
    if (!properties_) properties_ = DBProperties::create();
    return properties_;
}

std::shared_ptr<DBProperty> DBRecordset::AddProperty(const QString& aNAme, const Value& aValue) {
    try {
        auto props = Properties();
        // Find comes first because Add raises an error for a name already present. Here a second
        // call with the same name replaces the value.
        if (auto p = props->Find(aNAme)) {
            p->setValue(aValue);
            return p;
        }
        return props->Add(aNAme, aValue);
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<DBProperty> DBRecordset::AddFieldProperty(const Value& IdxOrFieldName, const QString& aNAme,
                                                          const Value& aValue, int32_t aAttributes) {
    try {
        DBField* f = fieldByIndexOrName(IdxOrFieldName);
        auto props = f->Properties();
        // For a property already there only the value is replaced; its attributes stay, and
        // aAttributes is not used.
        if (auto p = props->Find(aNAme)) {
            p->setValue(aValue);
            return p;
        }
        return props->AddWithAttributes(aNAme, aValue, aAttributes);
    } catch (...) {
        // All failures, an unknown field among them, end as null, so callers must test the result.
        return nullptr;
    }
}

std::shared_ptr<DBField> DBRecordset::GetMappedField(int32_t aMapTo) const {
    for (const auto& f : *fields_) {
        // All bits asked for must be set: for 6, a field with 7 fits and one with 4 does not. The
        // first in list order wins, and 0 fits any field.
        if ((f->MapTo() & aMapTo) == aMapTo) return f;
    }
    return nullptr;
}

// Reads any held record, not just the current one. A number is a place in the field list here and
// is turned into the matrix column by index32.
QString DBRecordset::GetFldAsString(int32_t aRecNo, const Value& IdxOrFieldName) {
    const Value v = CheckedMatrixValue(aRecNo, fieldByIndexOrName(IdxOrFieldName)->index32());
    return v.isNull() ? QString() : v.toString();
}

int32_t DBRecordset::GetFldAsLong(int32_t aRecNo, const Value& IdxOrFieldName) {
    const Value v = CheckedMatrixValue(aRecNo, fieldByIndexOrName(IdxOrFieldName)->index32());
    // Null becomes 0, so the caller cannot tell it from a stored 0.
    return v.isNull() ? 0 : v.toInt32();
}

double DBRecordset::GetFldAsDouble(int32_t aRecNo, const Value& IdxOrFieldName) {
    const Value v = CheckedMatrixValue(aRecNo, fieldByIndexOrName(IdxOrFieldName)->index32());
    return v.isNull() ? 0.0 : v.toDouble();
}

corvalt::Date DBRecordset::GetFldAsDate(int32_t aRecNo, const Value& IdxOrFieldName) {
    const Value v = CheckedMatrixValue(aRecNo, fieldByIndexOrName(IdxOrFieldName)->index32());
    return v.isNull() ? corvalt::Date() : v.toDate();
}

// ---------------------------------------------------------------------------
// Search, clone, requery, definition array

int32_t DBRecordset::Search(const Value& IdxOrFieldName, const Value& value, int32_t RecNoStart,
                            int32_t StringCompare) {
    const int32_t savedRecNo = recNo_;
    const bool savedBof = bof_;
    const bool savedEof = eof_;
    // With the listeners off, the MoveNext calls below raise no events and do not post an edit
    // under way.
    ListenerSuspension suspension(listenerDisable_);
    auto restore = [&] {
        recNo_ = savedRecNo;
        bof_ = savedBof;
        eof_ = savedEof;
    };

    if (RecNoStart != -1) {
        while (RecNoStart >= heldRecCount_ && cursor_ && !fetchComplete_) FetchMore(false);
        // Nothing has been moved yet, so this return needs no restore; rows fetched on the way
        // stay held.
        if (RecNoStart >= heldRecCount_ || RecNoStart < 0) return -1;
        if (!isVisibleAt(RecNoStart)) {
            suspension.resume();
            RaiseDBError(4007, QStringLiteral("DBRecordset::Search"));
        }
        recNo_ = RecNoStart;
        bof_ = false;
        eof_ = false;
    } else if (bof_ || eof_) {
        restore();
        return -1;
    }

    int32_t result = -1;
    try {
        const DBField* field = fieldByIndexOrName(IdxOrFieldName);
        const int32_t col = field->index32();
        const int32_t dataType = field->DataType();
        const bool searchNull = value.isNull();
        const bool text = !searchNull && IsTextDataType(dataType);
        QString needle;
        QString folded;  // a search by the start or a part sets diacritics aside, as in SQL
        Value target = value;
        if (text) {
            needle = value.toString();
            folded = Dialect::WithoutDiacritics(needle);
        } else if (!searchNull && field->IsNumericType() && !value.isNumeric()) {
            try {
                // Currency is tried first. Only a figure too large for it is compared as a double;
                // any other failed conversion ends the search with -1.
                target = Value(value.toCurrency());
            } catch (const corvalt::ValueError& e) {
                if (e.number() != corvalt::ValueError::Overflow) throw;
                target = Value(value.toDouble());
            }
        } else if (!searchNull && (dataType == adDate || dataType == adDBDate || dataType == adDBTimeStamp) &&
                   value.isString()) {
            target = Value(value.toDate());
        }

        auto matches = [&](const Value& cell) {
            // A search for Null finds Null cells, and in no other search does a Null cell match.
            if (searchNull) return cell.isNull();
            if (cell.isNull()) return false;
            if (text) {
                const QString cellText = cell.isString() ? cell.toText() : cell.toString();
                switch (StringCompare) {
                    case dbStrCompareExactMatch:
                        // Exact means letter case and diacritics too. By start or part, "cafe"
                        // also finds "Café au lait". A kind of comparison not listed matches
                        // nothing.
                        return cellText == needle;
                    case dbStrCompareStartWith:
                        return Dialect::WithoutDiacritics(cellText).startsWith(folded, Qt::CaseInsensitive);
                    case dbStrCompareContains:
                        return Dialect::WithoutDiacritics(cellText).contains(folded, Qt::CaseInsensitive);
                    default:
                        return false;
                }
            }
            return cell == target;
        };

        const size_t stride = size_t(columns_) + 1;
        while (true) {
            // The index is worked out afresh in each round, since MoveNext may fetch rows or skip
            // hidden ones.
            if (matches(matrix_[size_t(recNo_) * stride + size_t(col + 1)])) {
                result = recNo_;
                break;
            }
            MoveNext();
            if (eof_) break;
        }
    } catch (...) {
        // Any error on the way, such as an unknown field name, reads as not found. The position is
        // put back after this as well.
        result = -1;
    }
    restore();
    return result;
}

// Copies the rows, the position and the field definitions into a new recordset. Listeners, event
// handlers and the properties of the recordset and its fields are not carried over.
std::shared_ptr<DBRecordset> DBRecordset::Clone() {
    auto rs = create();
    rs->activeConnection_ = activeConnection_;
    rs->name_ = name_;
    rs->state_ = state_;
    rs->heldRecCount_ = heldRecCount_;
    rs->recNo_ = recNo_;
    rs->updatePending_ = updatePending_;
    rs->cacheUpdate_ = cacheUpdate_;
    rs->bof_ = bof_;
    rs->eof_ = eof_;
    rs->fetchComplete_ = fetchComplete_;
    rs->forwardReading_ = forwardReading_;
    rs->passedRecords_ = passedRecords_;
    rs->knownRows_ = knownRows_;
    rs->visibleRecords_ = visibleRecords_;
    rs->cursorType_ = cursorType_;
    rs->bulkSize_ = bulkSize_;
    rs->matrix_ = matrix_;
    rs->columns_ = columns_;
    rs->original_ = original_;
    rs->originalAt_ = originalAt_;
    rs->cursor_ = cursor_;
    for (const auto& f : *fields_) {
        auto copy = rs->fields_->AddField(
            f->Name(), f->BaseName(), f->TableName(), f->Caption(), f->DataType(), f->Size(), f->Precision(),
            f->AllowNull(), f->DefaultValue(), f->isPk(), f->ReadOnly(), f->Visible(), f->MapTo(),
            f->FormatString(), f->InputMask(), f->UsrMsg(), f->ValidRule(), f->ValidText(), f->Style(),
            f->StyleData(), f->Custom());
        // The copy addresses the same row-matrix column, also after a Move or Remove.
        rs->fields_->adoptIndex(*copy, f->index32());
    }
    return rs;
}

void DBRecordset::Requery() {
    ZapRecords();
    FetchMore(false);
    if (heldRecCount_ > 0) {
        bof_ = false;
        eof_ = false;
        recNo_ = 0;
    }
    // Told last, when the rows and the position stand.
    if (EnableListener()) forEachListener([](IRecordsetListener& l) { l.Requery(-1); }, true);
}

DBDefinitionArray DBRecordset::GetDefinitionAsArray() {
    const int32_t count = fields_->Count();
    size_t properties = 0;
    for (const auto& f : *fields_) {
        if (f->hasProperties()) properties += size_t(f->Properties()->Count());
    }
    DBDefinitionArray out;
    // Two rows for the recordset, 18 for each field and one for each property: 3 fields with 2
    // properties in all make 58. A row added below should be counted here too.
    out.reserve(2 + 18 * size_t(count) + properties);
    auto row = [&out](const QString& key, const QString& value) { out.push_back({key, value, QString()}); };
    auto flag = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    row(QStringLiteral("Name"), name_);
    row(QStringLiteral("FieldsCount"), QString::number(count));
    for (int32_t k = 0; k < count; ++k) {
        const auto& f = fields_->Item(k);
        const QString p = QStringLiteral("Field(") + QString::number(k) + QStringLiteral(").");
        row(p + QStringLiteral("Name"), f->Name());
        row(p + QStringLiteral("AllowNull"), flag(f->AllowNull()));
        row(p + QStringLiteral("BaseName"), f->BaseName());
        row(p + QStringLiteral("Caption"), f->Caption());
        row(p + QStringLiteral("Custom"), f->Custom());
        row(p + QStringLiteral("DefaultValue"), f->DefaultValue().toString());
        row(p + QStringLiteral("FormatString"), f->FormatString());
        row(p + QStringLiteral("InputMask"), f->InputMask());
        row(p + QStringLiteral("isPk"), flag(f->isPk()));
        row(p + QStringLiteral("MapTo"), QString::number(f->MapTo()));
        row(p + QStringLiteral("ReadOnly"), flag(f->ReadOnly()));
        row(p + QStringLiteral("Style"), QString::number(f->Style()));
        row(p + QStringLiteral("StyleData"), f->StyleData());
        row(p + QStringLiteral("TableName"), f->TableName());
        row(p + QStringLiteral("UsrMsg"), f->UsrMsg());
        row(p + QStringLiteral("ValidRule"), f->ValidRule());
        row(p + QStringLiteral("ValidText"), f->ValidText());
        row(p + QStringLiteral("Visible"), flag(f->Visible()));
        if (f->hasProperties()) {
            int l = 0;
            for (const auto& prop : *f->Properties()) {
                // The keys are nested by position, as in "Field(0).Properties(1)." followed by the
                // property's name, so equal names in different fields stay apart.
                row(p + QStringLiteral("Properties(") + QString::number(l++) + QStringLiteral(").") +
                        prop->Name(),
                    prop->Value().toString());
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Editing, by its editor

void DBRecordset::AddNew(int32_t offset) { editor_->AddNew(offset); }
// The editor is made in the constructor and belongs to the recordset, so these calls need no test
// for null.
void DBRecordset::Edit() { editor_->Edit(); }
void DBRecordset::Delete() { editor_->Delete(); }
void DBRecordset::Cancel() { editor_->Cancel(); }
void DBRecordset::setCacheUpdate(bool v) { editor_->setCacheUpdate(v); }
Value DBRecordset::GetFldOrigValue(int32_t aRecNo, int32_t aIdxField) {
    return editor_->GetFldOrigValue(aRecNo, aIdxField);
}
bool DBRecordset::FldIsNull(const QString& aFieldName) { return editor_->FldIsNull(aFieldName); }
QString DBRecordset::GetFldAsString(const QString& aFieldName) { return editor_->GetFldAsString(aFieldName); }
int32_t DBRecordset::GetFldAsLong(const QString& aFieldName) { return editor_->GetFldAsLong(aFieldName); }
double DBRecordset::GetFldAsDouble(const QString& aFieldName) { return editor_->GetFldAsDouble(aFieldName); }
corvalt::Currency DBRecordset::GetFldAsCurrency(const QString& aFieldName) {
    return editor_->GetFldAsCurrency(aFieldName);
}
corvalt::Date DBRecordset::GetFldAsDate(const QString& aFieldName) {
    return editor_->GetFldAsDate(aFieldName);
}
Value DBRecordset::GetFldAsDecimal(const QString& aFieldName) { return editor_->GetFldAsDecimal(aFieldName); }
void DBRecordset::SetFldAsString(const QString& aFieldName, const QString& aValue) {
    editor_->SetFldAsString(aFieldName, aValue);
}
void DBRecordset::SetFldAsLong(const QString& aFieldName, int32_t aValue) {
    editor_->SetFldAsLong(aFieldName, aValue);
}
void DBRecordset::SetFldAsDouble(const QString& aFieldName, double aValue) {
    editor_->SetFldAsDouble(aFieldName, aValue);
}
void DBRecordset::SetFldAsCurrency(const QString& aFieldName, corvalt::Currency aValue) {
    editor_->SetFldAsCurrency(aFieldName, aValue);
}
void DBRecordset::SetFldAsDate(const QString& aFieldName, corvalt::Date aValue) {
    editor_->SetFldAsDate(aFieldName, aValue);
}
void DBRecordset::SetFldAsDecimal(const QString& aFieldName, const Value& aValue) {
    editor_->SetFldAsDecimal(aFieldName, aValue);
}
void DBRecordset::SetFieldValue(int32_t fieldIndex, const Value& value) {
    editor_->SetFieldValue(fieldIndex, value);
}
void DBRecordset::SetMatrixValue(int32_t row, int32_t col, const Value& value, int32_t ListenerCookie) {
    // Unlike SetMatrixValueRaw, which writes the cell directly, this hands the change to the
    // editor together with the listener's cookie.
    editor_->SetMatrixValue(row, col, value, ListenerCookie);
}
void DBRecordset::SetRecordState(int32_t aRecNo, int32_t aRecordState) {
    editor_->SetRecordState(aRecNo, aRecordState);
}
void DBRecordset::AddNew2(const std::vector<Value>& arrValues) { editor_->AddNew2(arrValues); }
void DBRecordset::AddNew3(const QString& FldList, const std::vector<Value>& arrValues) {
    editor_->AddNew3(FldList, arrValues);
}
void DBRecordset::ZapRecords() { editor_->ZapRecords(); }
void DBRecordset::currentCellChanged(int32_t fieldIndex) { editor_->currentCellChanged(fieldIndex); }
void DBRecordset::takeUpPostedValues(int32_t aRecNo) { editor_->takeUpPostedValues(aRecNo); }
void DBRecordset::markPosted(int32_t aRecNo) { editor_->markPosted(aRecNo); }

// ---------------------------------------------------------------------------
// The post, by its writer

void DBRecordset::Update() { writer_->Update(); }
// The writer works on the recordset it was constructed with and is owned by it, so it must not be
// used beyond the recordset's life.
void DBRecordset::Post() { writer_->Post(); }
void DBRecordset::PostToConnection(const std::shared_ptr<DBConnection>& aConnection, bool WithTransaction) {
    writer_->PostToConnection(aConnection, WithTransaction);
}
void DBRecordset::SetPostToConnectionOK() { writer_->SetPostToConnectionOK(); }
void DBRecordset::SetPostSuccesful() { writer_->SetPostSuccesful(); }
// The list is returned by value, so a caller can keep it past the next post.
std::vector<QString> DBRecordset::LastPostStatements() const { return writer_->LastPostStatements(); }
QString DBRecordset::EscFldValue(int32_t aRecNo, const Value& f) { return writer_->EscFldValue(aRecNo, f); }
QString DBRecordset::EscFldOrigValue(int32_t aRecNo, const Value& f) {
    return writer_->EscFldOrigValue(aRecNo, f);
}
QString DBRecordset::EscFldChanges(int32_t aRecNo, const Value& f) {
    return writer_->EscFldChanges(aRecNo, f);
}
QString DBRecordset::EscapeValue(const Value& f, const Value& v) { return writer_->EscapeValue(f, v); }
void DBRecordset::AddRelatedTable(const QString& aRelatedTableName, const QString& aRelatedPKFldsName,
                                  const QString& aRelatedFldsName, bool WithDelete) {
    writer_->AddRelatedTable(aRelatedTableName, aRelatedPKFldsName, aRelatedFldsName, WithDelete);
}
DBRecordset::ShownRow DBRecordset::CheckShownRow() { return writer_->CheckShownRow(); }
void DBRecordset::AcceptShownRowChange() { writer_->AcceptShownRowChange(); }
QString DBRecordset::PostTable() const { return writer_->PostTable(); }
std::shared_ptr<DBError> DBRecordset::PostCurrentRecNo() { return writer_->PostCurrentRecNo(); }

}  // namespace stravon
