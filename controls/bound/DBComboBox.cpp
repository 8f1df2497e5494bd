/*
 * Shows one value in a label or an edit box and lets the user pick it from a plain list with
 * parallel IDs or, in grid mode, from the records of a source recordset. A pick in the list
 * arrives at listClicked and a move of the source at ShowSourceRecord; both set the text, raise
 * Change and write the ID into the bound field of the target recordset. In the other direction,
 * SyncFromTarget takes the field's value through setID back to an item or a record. The flags
 * syncingFromTarget_ and writingTarget_ keep the two directions from answering each other, and two
 * tag strings do the same between text and list.
 */
#include "controls/bound/DBComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

#include "controls/bound/ButtonPictures.h"
#include "controls/bound/ComboItems.h"
#include "controls/bound/ComboKeyMoves.h"
#include "controls/bound/ComboListControl.h"
#include "controls/bound/IgnoredError.h"
#include "controls/bound/RstUtils.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

using namespace corvalt::widgets;

namespace {

// 1 is right and 2 is centre; any other number falls back to left, so a bad stored value does no
// harm. Alignment() is the way back.
Qt::Alignment qtAlignment(int16_t a) {
    switch (a) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// The listeners are made once and kept for the life of the control; setDBSource and
// BindTargetField only attach them to a recordset or take them off.
DBComboBox::DBComboBox(QWidget* parent)
    : Control(parent),
      sourceListener_(std::make_shared<RecordsetListener>()),
      targetListener_(std::make_shared<RecordsetListener>()) {
    setFocusPolicy(Qt::StrongFocus);
    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->hide();
    lblValue_ = new QLabel(this);
    lblValue_->setObjectName(QStringLiteral("lblValue"));
    setWidgetBackColor(lblValue_, ole::InfoBackground);
    setWidgetForeColor(lblValue_, ole::WindowText);
    txtValue_ = new QLineEdit(this);
    txtValue_->setObjectName(QStringLiteral("txtValue"));
    txtValue_->setFrame(false);
    txtValue_->hide();
    setWidgetBackColor(txtValue_, ole::InfoBackground);
    // This button is never shown. It only holds the arrow icon, from which imgBut_ gets its normal
    // or its disabled picture.
    cmdStorage_ = new QPushButton(this);
    cmdStorage_->setObjectName(QStringLiteral("cmdStorage"));
    cmdStorage_->setIcon(buttonPictures(ButtonPicture::DropArrow));
    cmdStorage_->hide();
    imgBut_ = new QLabel(this);
    imgBut_->setObjectName(QStringLiteral("imgBut"));
    imgBut_->resize(15, 15);
    lTop_ = new LineShape(this);
    lTop_->setObjectName(QStringLiteral("lTop"));
    lBottom_ = new LineShape(this);
    lBottom_->setObjectName(QStringLiteral("lBottom"));
    lRight_ = new LineShape(this);
    lRight_->setObjectName(QStringLiteral("lRight"));
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->hide();
    lblSearch_ = new QLabel(this);
    lblSearch_->setObjectName(QStringLiteral("lblSearch"));
    setWidgetBackColor(lblSearch_, ole::InfoBackground);
    lblSearch_->hide();
    cmbList_ = new ComboListControl(this);
    cmbList_->setObjectName(QStringLiteral("cmbList"));
    // The list never takes the focus itself, so the control keeps it and the keys can be handled
    // in one place.
    cmbList_->setFocusPolicy(Qt::NoFocus);
    cmbList_->hide();
    setWidgetBackColor(this, ole::InfoBackground);
    // The search gets two callbacks for the arrow picture: the first greys it, the second puts
    // back the look that fits the enabled state.
    search_ = std::make_unique<ComboSearch>(
        cmbList_, lblSearch_, [this] { imgBut_->setPixmap(cmdStorage_->icon().pixmap(15, 15, QIcon::Disabled)); },
        [this] { showEnabledLook(); });

    connect(cmbList_, &QComboBox::currentIndexChanged, this, [this] { listClicked(); });
    // Text typed by the user no longer belongs to a list item, so the selection is dropped. Text
    // set by setValue carries the tag "1" and leaves the selection alone. While the index goes to
    // -1, cmbListTag_ silences listClicked, which would otherwise blank what was just typed.
    connect(txtValue_, &QLineEdit::textChanged, this, [this] {
        if (txtValueTag_ == QLatin1String("1") || cmbList_->count() == 0) return;
        cmbListTag_ = QStringLiteral("1");
        cmbList_->setCurrentIndex(-1);
        cmbListTag_ = QStringLiteral("0");
    });
    for (QObject* o :
         std::initializer_list<QObject*>{imgBut_, lblValue_, lblCaption_, txtValue_, cmbList_->view()})
        o->installEventFilter(this);
    // The focus is followed for the whole application because it can move between the control, its
    // parts and the grid without having left the control; onFocusChanged sorts these cases out.
    connect(qApp, &QApplication::focusChanged, this, &DBComboBox::onFocusChanged);

    sourceListener_->onMove = [this](int32_t) { ShowSourceRecord(); };
    // The target's listeners are switched off while the source or list is brought to the new
    // record, so nothing done during the sync comes back as another move.
    targetListener_->onMove = [this](int32_t) {
        if (targetSupport_) targetSupport_->setEnableListener(false);
        SyncFromTarget();
        if (targetSupport_) targetSupport_->setEnableListener(true);
    };
    // Only a change in the bound field's own column matters. Writes made by writeTarget are passed
    // over, since the control already shows that value.
    targetListener_->onCellChange = [this](int32_t, int32_t col, int32_t&) {
        if (writingTarget_) return;
        try {
            if (target_ && col == target_->Fields()->Item(targetField_)->Index()) SyncFromTarget();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBComboBox::DBComboBox"));
        }
    };
    // Both calls need all the parts made above: the first paints the lines and the arrow, the
    // second places every part.
    showEnabledLook();
    layoutControl();
}

DBComboBox::~DBComboBox() {
    // The application outlives the box: no focus change may reach it half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &DBComboBox::onFocusChanged);
    // Nor may its parts or its drop-down grid, destroyed after it, report to it.
    for (QObject* o : std::initializer_list<QObject*>{imgBut_, lblValue_, lblCaption_, txtValue_, cmbList_->view()})
        o->removeEventFilter(this);
    if (dgrid_) {
        dgrid_->onDblClick = nullptr;
        if (QWidget* w = dgrid_->widget()) w->removeEventFilter(this);
    }
    // The callbacks are emptied before the drop-down is closed and the recordsets are let go, so a
    // move caused by that work cannot call into the control.
    sourceListener_->clear();
    targetListener_->clear();
    // Each step has its own try, so an error in one does not skip the next; an error leaving a
    // destructor would end the program.
    try {
        if (IsDropDown()) RollUpDropDown();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::~DBComboBox"));
    }
    try {
        if (dgrid_) dgrid_->setDBDataSource(nullptr);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::~DBComboBox"));
    }
    try {
        if (targetSupport_) targetSupport_->RemoveListener(targetListener_.get());
        if (sourceSupport_) sourceSupport_->RemoveListener(sourceListener_.get());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::~DBComboBox"));
    }
}

// ---------------------------------------------------------------- items

void DBComboBox::setListSilently(const std::function<void()>& f) {
    // Runs f with listClicked silenced, so filling or clearing the list neither changes the shown
    // value nor raises Change nor writes to the target. The earlier tag is put back rather than
    // cleared, which lets calls nest.
    const QString saved = cmbListTag_;
    const int before = cmbList_->currentIndex();
    cmbListTag_ = QStringLiteral("1");
    f();
    // Adding to an empty list selects nothing, as the list control of the system does.
    if (before == -1 && cmbList_->currentIndex() != -1) cmbList_->setCurrentIndex(-1);
    cmbListTag_ = saved;
    // The cached width of the longest item is out of date after any change to the items.
    listOrFontChanged();
}

// Replaces items and IDs together from one text. If the text yields no IDs, error 9 goes to the
// caller, and by then the old items are already gone. Otherwise the selection and the shown value
// are emptied.
void DBComboBox::setListItems(const QString& v) {
    setListSilently([&] { fillListItems(cmbList_, mIDs_, v); });
    if (mIDs_.empty())
        throw corvalt::Error(9, QStringLiteral("DBComboBox::ListItems"),
                             QStringLiteral("Subscript out of range"));
    SelectListIndex(-1);
}

QString DBComboBox::ListItems() const {
    return listItemsText(cmbList_, mIDs_);
}

// mIDs_ runs parallel to the list: entry i is the ID of item i. Resizing to the new count before
// setting the last entry also evens out a length that did not match. After ReadProperties there
// are two entries and no items; the first AddItem gives count 1, cuts mIDs_ to one entry and puts
// aID there.
void DBComboBox::AddItem(const corvalt::Value& aID, const QString& aValue) {
    setListSilently([&] { cmbList_->addItem(aValue); });
    mIDs_.resize(size_t(cmbList_->count()));
    mIDs_.back() = aID;
}

// An index that cannot be read as a number stays -1 and so ends in the same error 5 as one out of
// range. With three items, 0 to 2 are accepted.
void DBComboBox::RemoveItem(const corvalt::Value& aIndex) {
    int i = -1;
    try {
        i = aIndex.toInt32();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::RemoveItem"));
    }
    if (i < 0 || i >= cmbList_->count())
        throw corvalt::Error(5, QStringLiteral("DBComboBox::RemoveItem"),
                             QStringLiteral("Invalid procedure call or argument"));
    setListSilently([&] { cmbList_->removeItem(i); });
    // The ID goes with its item; otherwise every later item would answer with its neighbour's ID.
    if (size_t(i) < mIDs_.size()) mIDs_.erase(mIDs_.begin() + i);
}

// The text on show stays as it was, because the selection change is silenced.
void DBComboBox::Clear() {
    setListSilently([&] { cmbList_->clear(); });
    mIDs_.clear();
}

int16_t DBComboBox::ListCount() const {
    return int16_t(cmbList_->count());
}

int16_t DBComboBox::ListIndex() const {
    return int16_t(cmbList_->currentIndex());
}

// -1 is allowed and means no selection; with three items, -1 to 2 are valid and all else raises
// error 380.
void DBComboBox::setListIndex(int16_t v) {
    if (v < -1 || v >= cmbList_->count())
        throw corvalt::Error(380, QStringLiteral("DBComboBox::ListIndex"),
                             QStringLiteral("Invalid property value"));
    SelectListIndex(v);
}

// QComboBox reports an index only when it really changes. For the same index the text and Change
// are therefore handled here, without a write to the target; for a new one listClicked does the
// work.
void DBComboBox::SelectListIndex(int position) {
    if (cmbList_->currentIndex() == position) {
        setValue(position >= 0 ? cmbList_->itemText(position) : QString());
        emit Change();
        return;
    }
    cmbList_->setCurrentIndex(position);
}

// Runs on each change of index that is not silenced, whether from the mouse, a key or
// SelectListIndex. Change is raised before the target is written, so a handler still finds the old
// value in the target field.
void DBComboBox::listClicked() {
    if (cmbListTag_ == QLatin1String("1")) return;
    const int i = cmbList_->currentIndex();
    setValue(i >= 0 ? cmbList_->itemText(i) : QString());
    emit Change();
    // Nothing is written while the index itself comes from the target, nor for -1 or an item
    // without an ID. Emptying the selection therefore leaves the target's value alone.
    if (target_ && !syncingFromTarget_ && !targetField_.isEmpty() && i >= 0 && size_t(i) < mIDs_.size())
        writeTarget(mIDs_[size_t(i)]);
}

void DBComboBox::writeTarget(const corvalt::Value& v) {
    // The control's own write comes back as a cell change; it is not followed again.
    writingTarget_ = true;
    // The destructor clears the flag even when the write throws. A flag left set would make the
    // control deaf to every later change of the cell.
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{writingTarget_};
    tryWrite([&] { target_->Fields()->Item(targetField_)->setValue(v); },
             [&](int number, const QString& description) { reportSaveError(this, number, description); });
}

// ---------------------------------------------------------------- ID and Value

corvalt::Value DBComboBox::ID() const {
    // The ID comes from mIDs_ in list mode and from dbIDField_ of the current record in grid mode.
    // No selection, no current record and a failed read all give null, so a caller cannot tell
    // these apart.
    try {
        if (!gridMode()) {
            const int i = cmbList_->currentIndex();
            if (i < 0 || size_t(i) >= mIDs_.size()) return corvalt::Value::null();
            return mIDs_[size_t(i)];
        }
        if (source_->Bof() || source_->Eof()) return corvalt::Value::null();
        return source_->Fields()->Item(dbIDField_)->Value();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::ID"));
        return corvalt::Value::null();
    }
}

// Makes the item or record with this ID current. The text is not set here on success: it follows
// from listClicked or from the source's move, which reaches ShowSourceRecord.
void DBComboBox::setID(const corvalt::Value& v) {
    if (!gridMode()) {
        try {
            SelectListIndex(itemOfID(mIDs_, cmbList_->count(), v));
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setID"));
            setValue(QString());
        }
        return;
    }
    // The control is disabled and drawn grey during the search, so no key or click can change the
    // selection meanwhile. The former state comes back at the end, and a control that was disabled
    // before stays so.
    const bool wasEnabled = isEnabled();
    bool suspended = false;
    try {
        QWidget::setEnabled(false);
        showEnabledLook();
        processPendingEvents();
        // The target's record number is taken before the search and compared after it. If the
        // target has moved in between, v belongs to a record that is no longer current and the
        // source is left where it is.
        const int32_t targetRec = target_ ? target_->RecNo() : -1;
        const int32_t pos =
            source_->Search(corvalt::Value(dbIDField_), v, 0, stravon::dbStrCompareExactMatch);
        if (!target_ || target_->RecNo() == targetRec) {
            if (pos >= 0) {
                source_->Move(pos);
            } else {
                // Before the first record: the source's listeners see one move, to no record.
                source_->setEnableListener(false);
                suspended = true;
                source_->MoveFirst();
                source_->setEnableListener(true);
                suspended = false;
                source_->MovePrevious();
            }
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setID"));
        // The flag is still set only if the error came while the listeners were off; without this
        // they would stay off for good.
        if (suspended) source_->setEnableListener(true);
        setValue(QString());
    }
    QWidget::setEnabled(wasEnabled);
    showEnabledLook();
}

// Only one of the two parts is in use at a time, as setComboStyle decides; the other may hold old
// text.
QString DBComboBox::Value() const {
    return comboStyle_ == DBDropDownList ? lblValue_->text() : txtValue_->text();
}

void DBComboBox::setValue(const QString& v) {
    if (comboStyle_ == DBDropDownList) {
        lblValue_->setText(v);
        return;
    }
    // The tag tells the textChanged handler that this is not typing. Without it, each value taken
    // from the list would at once clear the selection it came from.
    txtValueTag_ = QStringLiteral("1");
    txtValue_->setText(v);
    // The whole text is left selected, so that the next typed character replaces it.
    txtValue_->setSelection(0, int(v.size()));
    txtValueTag_.clear();
}

// ---------------------------------------------------------------- source and target

void DBComboBox::setDBSource(const std::shared_ptr<stravon::DBRecordset>& rs) {
    // The old source is left before source_ and sourceSupport_ change, because the listener has to
    // be removed from the recordset it was attached to.
    try {
        if (sourceSupport_) sourceSupport_->RemoveListener(sourceListener_.get());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
    }
    source_ = rs;
    sourceSupport_ = GetRstSupport(rs);
    // Without a source the text is emptied and the grid lets go of its data; the target is not
    // written.
    if (!rs) {
        setValue(QString());
        try {
            if (dgrid_) dgrid_->setDBDataSource(nullptr);
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
        }
        return;
    }
    try {
        sourceSupport_->AttachListener(sourceListener_);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
    }
    try {
        // A field name that is still empty is taken from the source's own field map, and a name
        // already set wins. A name found this way stays, and is used for the next source too.
        if (dbField_.isEmpty())
            if (auto f = sourceSupport_->GetMappedField(stravon::DBFieldMapValue)) dbField_ = f->Name();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
    }
    try {
        if (dbIDField_.isEmpty())
            if (auto f = sourceSupport_->GetMappedField(stravon::DBFieldMapID)) dbIDField_ = f->Name();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
    }
    // A new source may have other columns, so the grid is laid out again.
    gridPrepared_ = false;
    try {
        PrepareGridDropDown();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBSource"));
    }
    // This comes last because it needs both field names. With a target bound it also writes the
    // source's current ID there, unless syncingFromTarget_ is set.
    ShowSourceRecord();
}

void DBComboBox::setDBField(const QString& v) {
    dbField_ = v;
    if (source_) ShowSourceRecord();
}

// True when there is no record to read. A source that fails to answer counts as off, so callers
// need no handling of their own.
bool DBComboBox::sourceOff() const {
    try {
        return !source_ || source_->Bof() || source_->Eof();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::sourceOff"));
        return true;
    }
}

// Not the same as sourceOff(): a source with ten records standing past the last one is off but not
// empty, and the arrow keys may still move it. Errors of IsEmpty go to the caller here.
bool DBComboBox::sourceEmpty() const {
    return !source_ || source_->IsEmpty();
}

// Called for every reported move of the source. The target is written before Change is raised, so
// a handler already finds the new ID in the field. When the source is on no record the text is
// empty and the ID written is null.
void DBComboBox::ShowSourceRecord() {
    if (!source_) return;
    try {
        setValue(sourceOff() ? QString() : source_->GetFldAsString(dbField_));
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::ShowSourceRecord"));
        setValue(QString());
    }
    if (target_ && !syncingFromTarget_ && !targetField_.isEmpty()) writeTarget(ID());
    emit Change();
}

// The listener leaves the old target before the new one is stored. A null recordset is allowed:
// BindTargetField then returns at once.
void DBComboBox::setDBTarget(const std::shared_ptr<stravon::DBRecordset>& rs) {
    try {
        if (targetSupport_) targetSupport_->RemoveListener(targetListener_.get());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::setDBTarget"));
    }
    target_ = rs;
    targetSupport_ = GetRstSupport(rs);
    BindTargetField();
}

void DBComboBox::setDBTargetField(const QString& v) {
    targetField_ = v;
    BindTargetField();
}

// Binding needs both the field name and the target, which may be set in either order, so both
// setters call this and the second one takes effect. Outside user mode nothing is bound.
void DBComboBox::BindTargetField() {
    if (targetField_.isEmpty() || !target_ || !AmbientUserMode()) return;
    // One registration at a time: a repeated binding replaces the earlier one.
    targetSupport_->RemoveListener(targetListener_.get());
    targetSupport_->AttachListener(targetListener_);
    const auto& field = target_->Fields()->Item(targetField_);
    // The field's style decides where the choices come from. A look-up field carries the data for
    // a source recordset, a choice field the items themselves. For other styles just the listener
    // is attached.
    switch (field->Style()) {
        case stravon::DBFieldStyleLookUp: {
            // A source that is already set is kept, and the binding ends here without a sync.
            if (source_) return;
            struct Flag {
                bool& f;
                ~Flag() { f = false; }
            } reset{syncingFromTarget_};
            // setDBSource ends in ShowSourceRecord, which would write the ID of the new source's
            // current record over the value in the target. The flag prevents that until
            // SyncFromTarget has its turn.
            syncingFromTarget_ = true;
            setDBSource(DBRstCreate(field->StyleData(), target_->ActiveConnection(), QStringLiteral("x07")));
            break;
        }
        case stravon::DBFieldStyleChoice:
            setListItems(field->StyleData());
            // A message set on the control wins over the one from the field.
            if (userMsg_.isEmpty()) userMsg_ = field->UsrMsg();
            break;
        default:
            return;
    }
    SyncFromTarget();
}

// Brings the list or source to the value now in the target field. While the flag is set,
// listClicked and ShowSourceRecord still update the text and raise Change but do not write back.
// Errors are caught inside, so the flag is cleared after a failed read too.
void DBComboBox::SyncFromTarget() {
    syncingFromTarget_ = true;
    try {
        const auto v = target_->Fields()->Item(targetField_)->Value();
        setID(v);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::SyncFromTarget"));
    }
    syncingFromTarget_ = false;
}

// ---------------------------------------------------------------- drop-down

QWidget* DBComboBox::GetDBGrid() const {
    return dgrid_ ? dgrid_->widget() : nullptr;
}

// The grid is made on first need. makeDropDownGrid may give none, so dgrid_ has to be tested
// wherever it is used.
void DBComboBox::ensureGrid() {
    if (dgrid_) return;
    dgrid_ = makeDropDownGrid(this);
    if (!dgrid_) return;
    dgrid_->widget()->installEventFilter(this);
    dgrid_->setBackColor(heldBack_);
    // A double click only has to close the grid: the source already stands on the chosen record.
    dgrid_->onDblClick = [this] { RollUpDropDown(); };
}

// The grid's state is kept in gridDropped_, the list's in the list control itself.
bool DBComboBox::IsDropDown() const {
    if (gridMode()) return gridDropped_;
    return static_cast<ComboListControl*>(cmbList_)->dropped;
}

void DBComboBox::hideSearch() {
    // isVisible() is false while the window is hidden, even if the label itself is switched on;
    // isHidden() catches that case.
    if (lblSearch_->isVisible() || !lblSearch_->isHidden()) {
        lblSearch_->clear();
        lblSearch_->hide();
    }
}

// Done once for each source; setDBSource clears the flag to have it done again. The grid's place
// is worked out in screen coordinates, just below the control.
void DBComboBox::PrepareGridDropDown() {
    if (gridPrepared_) return;
    ensureGrid();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    layOutDropDownGrid(dgrid_.get(), source_, sourceSupport_.get(), twipsRect(lblValue_), border_,
                       QPoint(origin.x(), origin.y() + height()), gridSize_);
    gridPrepared_ = true;
}

void DBComboBox::RollDown() {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    hideSearch();
    // DropDown is raised before anything is opened and before gridMode() is asked, so a handler
    // can still fill the list or set a source.
    emit DropDown();
    if (!gridMode()) {
        const QRectF v = twipsRect(lblValue_);
        // The hidden list is placed so that its lower edge ends 15 twips below the control's, and
        // the popup opens from there. With a control 300 high and a list 315 high, the top is 300
        // - 315 + 15 = 0.
        placeTwips(cmbList_, v.left(), heightTwips() - twips(cmbList_->height()) + 15,
                   widthTwips() - v.left(), twips(cmbList_->height()));
        // dropDownWidth_ is in twips, 15 to the pixel: 3000 gives 200 pixels. 0 leaves the width
        // to the list.
        if (dropDownWidth_ != 0) cmbList_->view()->setMinimumWidth(dropDownWidth_ / 15);
        if (cmbList_->count() > 0) {
            const int sel = cmbList_->currentIndex();
            const QString selText = sel >= 0 ? cmbList_->itemText(sel) : QString();
            // The text may have been typed or set without the list, so the item with exactly this
            // text is selected before opening. This goes through listClicked and so also writes
            // its ID to the target. Without a match the selection stays.
            if (selText != Value()) {
                const int match = cmbList_->findText(Value(), Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (match >= 0) cmbList_->setCurrentIndex(match);
            }
        }
        cmbList_->showPopup();
        return;
    }
    if (!gridPrepared_) PrepareGridDropDown();
    try {
        // A source that has records but stands on none is moved to the first, so that the grid
        // opens on a record; ShowSourceRecord follows that move.
        if (!source_->IsEmpty() && (source_->Bof() || source_->Eof())) source_->MoveFirst();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::RollDown"));
    }
    if (!dgrid_) return;
    QWidget* g = dgrid_->widget();
    // The place is worked out at every opening, as the window may have moved since the grid was
    // prepared.
    g->move(origin.x() + pixels(twipsRect(lblValue_).left()), origin.y() + height());
    if (dropDownWidth_ > 0) g->resize(pixels(dropDownWidth_), g->height());
    g->show();
    gridDropped_ = true;
}

// The state is set to closed before RollUp is raised, so a handler sees a closed control. RollUp
// comes even if nothing was open; callers that do not want this ask IsDropDown() first.
void DBComboBox::RollUpDropDown() {
    if (!gridMode()) {
        cmbList_->hidePopup();
    } else {
        if (dgrid_) dgrid_->widget()->hide();
        hideSearch();
        gridDropped_ = false;
    }
    emit RollUp();
    // Pending events run here, so other code may have changed the control by the time this
    // returns.
    processPendingEvents();
}

// ---------------------------------------------------------------- keys and search

bool DBComboBox::handleKeyDown(QKeyEvent* e) {
    // KeyDown gets code and shift by reference and a handler may change either; what follows works
    // with the changed values. A key counts as used when its code ends as 0, whether the handler
    // or a branch below set it.
    int16_t code = keyCodeOf(e);
    int16_t shift = shiftOf(e->modifiers());
    const int16_t origCode = code;
    emit KeyDown(code, shift);
    // Tested after the signal, since the handler itself may have disabled the control.
    if (!isEnabled()) return code == 0 && origCode != 0;
    if ((code == vk::Down || code == vk::Up) && (shift & AltMask)) {
        if (IsDropDown())
            RollUpDropDown();
        else
            RollDown();
        code = 0;
    } else if (code == vk::Escape || code == vk::Return) {
        // Return is used up here, but Escape keeps its code: pressed in the control itself, it
        // closes the drop-down and is then still passed on to the parent.
        hideSearch();
        if (IsDropDown()) RollUpDropDown();
        if (code == vk::Return) code = shift = 0;
    } else if (code == vk::Down) {
        hideSearch();
        if (!gridMode())
            stepListItem(cmbList_, 1);
        else if (!sourceEmpty())
            stepSourceRecord(*source_, 1);
        code = shift = 0;
    } else if (code == vk::Up) {
        hideSearch();
        if (!gridMode())
            stepListItem(cmbList_, -1);
        else if (!sourceEmpty())
            stepSourceRecord(*source_, -1);
        code = shift = 0;
    } else if ((code == vk::Home || code == vk::End) && !IsDropDown()) {
        // The first or the last item, as the arrows would reach them one by one.
        hideSearch();
        if (!gridMode()) {
            if (cmbList_->count() > 0) cmbList_->setCurrentIndex(code == vk::Home ? 0 : cmbList_->count() - 1);
        } else if (!sourceEmpty()) {
            sourceToEnd(*source_, code == vk::Home);
        }
        code = shift = 0;
    }
    return code == 0 && origCode != 0;
}

bool DBComboBox::handleKeyPress(QKeyEvent* e) {
    // Returns true when the key goes no further. A key without a character is left alone, and a
    // handler that sets the character to 0 uses it up.
    int16_t ascii = keyAsciiOf(e);
    if (ascii == 0) return false;
    const int16_t orig = ascii;
    emit KeyPress(ascii);
    if (ascii == 0) return true;
    // Searching by typing needs the label style; an edit box keeps its characters. In grid mode
    // there must also be a field to search and at least one record.
    const bool searchable = comboStyle_ == DBDropDownList && isEnabled() && speedSearch_ &&
                            (!gridMode() || (!dbField_.isEmpty() && !sourceEmpty()));
    if (!searchable) return ascii != orig;
    QString s;
    if (ascii == vk::Back) {
        if (lblSearch_->isHidden()) return false;
        // Taking away the last character ends the search and goes back to the first record or
        // item. With more text, one character is cut and the search runs again: "Ber" becomes
        // "Be".
        if (lblSearch_->text().size() < 2) {
            hideSearch();
            if (gridMode()) {
                try {
                    source_->MoveFirst();
                } catch (const corvalt::Error& e) {
                    fernholt::LogIgnored(e, QStringLiteral("DBComboBox::handleKeyPress"));
                }
            } else if (cmbList_->count() > 0) {
                if (IsDropDown()) RollUpDropDown();
                cmbList_->setCurrentIndex(0);
            }
            return true;
        }
        s = lblSearch_->text().chopped(1);
        ascii = 0;
    } else {
        // These codes are no search text and are left to others. Anything else is added to what
        // the label shows: "Be" and the key r give "Ber".
        if (ascii <= 10 || ascii == 13 || ascii == 27) return false;
        s = lblSearch_->text() + QChar(char16_t(ascii));
    }
    search_->find(s, source_, dbField_);
    return true;
}

void DBComboBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        Control::keyPressEvent(e);
        return;
    }
    // Both run for every key. handleKeyPress reads the event afresh, so KeyPress can still be
    // raised for a key that KeyDown has used up.
    const bool downUsed = handleKeyDown(e);
    const bool pressUsed = handleKeyPress(e);
    // An ignored key event is passed on by Qt to the parent widget.
    if (!downUsed && !pressUsed) e->ignore();
}

void DBComboBox::keyReleaseEvent(QKeyEvent* e) {
    // KeyUp only informs: changes a handler makes to code or shift are dropped.
    int16_t code = keyCodeOf(e);
    int16_t shift = shiftOf(e->modifiers());
    emit KeyUp(code, shift);
}

// Returning true stops an event from reaching the watched part. Presses on the arrow or the value
// open and close the drop-down; keys of the edit box and of the open list are led to the control's
// own key handling.
bool DBComboBox::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress) {
        if (watched == imgBut_) {
            toggleOnPress();
            return true;
        }
        if (watched == lblValue_) {
            // The control takes the focus first: the list that opens takes it from
            // there, so that its keys (Esc, Enter, the arrows) are the list's, not
            // those of the window's actions.
            setFocus(Qt::MouseFocusReason);
            try {
                toggleOnPress();
            } catch (const corvalt::Error& e) {
                fernholt::LogIgnored(e, QStringLiteral("DBComboBox::eventFilter"));
            }
            return true;
        }
        if (watched == lblCaption_) {
            // A press on the caption only closes an open drop-down and then goes on as usual.
            if (IsDropDown()) RollUpDropDown();
            return false;
        }
    }
    if (watched == cmbList_->view() && type == QEvent::ShortcutOverride) {
        event->accept();  // the open list's keys come to the control as key presses
        return true;
    }
    if ((watched == txtValue_ || watched == cmbList_->view()) &&
        (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        if (watched == cmbList_->view() && type == QEvent::KeyPress &&
            (tab || (ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35))) {
            // Tab and the function keys leave the open list (which takes every key while
            // it is open): it closes, and the key goes on as from the control, to the
            // next control or to the window's actions.
            RollUpDropDown();
            // The key is copied because the original is addressed to the list. sendEvent delivers
            // it before returning, so an event on the stack is enough.
            QKeyEvent onward(ke->type(), ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(), ke->count());
            QCoreApplication::sendEvent(this, &onward);
            return true;
        }
        if (tab) return false;
        if (type == QEvent::KeyRelease) {
            keyReleaseEvent(ke);
            // The edit box gets its key releases as well; for the list they end here.
            return watched != txtValue_;
        }
        const bool downUsed = handleKeyDown(ke);
        const bool pressUsed = watched == txtValue_ ? false : handleKeyPress(ke);
        if (watched == txtValue_) {
            // Typing in the edit box does not search; keys the control used go no further.
            int16_t ascii = keyAsciiOf(ke);
            if (ascii) {
                emit KeyPress(ascii);
                if (ascii == 0) return true;
            }
            return downUsed;
        }
        (void)pressUsed;
        return true;  // the open list takes its keys from the control
    }
    return false;
}

void DBComboBox::toggleOnPress() {
    if (!isEnabled()) return;
    if (IsDropDown()) {
        RollUpDropDown();
        return;
    }
    auto* list = static_cast<ComboListControl*>(cmbList_);
    // openingPress is set only for the length of RollDown, and the destructor clears it even if an
    // error leaves that call.
    struct Opening {
        ComboListControl* list;
        ~Opening() { list->openingPress = false; }
    } opening{list};
    list->openingPress = true;
    RollDown();
}

// Climbs from w through its parents. The grid's widget counts as part of the control, so focus
// inside the grid is focus inside the box. A null w gives false.
bool DBComboBox::contains(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this || (dgrid_ && w == dgrid_->widget())) return true;
    return false;
}

// Only crossing the border of the control counts. From the box into its own grid both tests are
// true and nothing happens, so the grid stays open.
void DBComboBox::onFocusChanged(QWidget* old, QWidget* now) {
    const bool wasIn = contains(old);
    const bool isIn = contains(now);
    if (!wasIn && isIn) focusEntered();
    if (wasIn && !isIn) focusLeft();
}

// Only the label is repainted. heldBack_ and heldFore_ keep the real colours for focusLeft, and
// hasFocus_ stops the colour setters from painting over the highlight.
void DBComboBox::focusEntered() {
    hasFocus_ = true;
    setWidgetBackColor(lblValue_, ole::Highlight);
    setWidgetForeColor(lblValue_, ole::HighlightText);
}

void DBComboBox::focusLeft() {
    hasFocus_ = false;
    setWidgetBackColor(lblValue_, heldBack_);
    setWidgetForeColor(lblValue_, heldFore_);
    hideSearch();
    if (IsDropDown()) RollUpDropDown();
    if (!gridMode() || !target_ || targetField_.isEmpty()) return;
    // Leaving the grid drop-down: the target takes the source's ID when they differ.
    try {
        const corvalt::Value targetValue = target_->Fields()->Item(targetField_)->Value();
        const corvalt::Value sourceValue = ID();
        // Null on either side writes nothing, so leaving the box cannot fill an empty target or
        // empty a filled one. With 5 in the target and the source on 7, 7 is written.
        if (targetValue.isNull() || sourceValue.isNull()) return;
        if (!(targetValue == sourceValue)) writeTarget(sourceValue);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::focusLeft"));
    }
}

void DBComboBox::mousePressEvent(QMouseEvent* e) {
    // A click on the control's own window closes an open grid.
    if (gridMode() && gridDropped_) RollUpDropDown();
    Control::mousePressEvent(e);
}

void DBComboBox::hideEvent(QHideEvent* e) {
    Control::hideEvent(e);
    // The popup is closed only after the hide event is done. With cmbList_ as the context, the
    // call is dropped if the list is destroyed first. It goes past RollUpDropDown and so past its
    // signal.
    if (!gridMode() && IsDropDown()) QTimer::singleShot(0, cmbList_, [list = cmbList_] { list->hidePopup(); });
}

// ---------------------------------------------------------------- look and layout

void DBComboBox::setLinesColor(OleColor c) {
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->setBorderColor(c);
}

// Only the painted colour turns grey; borderColor_ keeps its value for when the control is enabled
// again.
void DBComboBox::showEnabledLook() {
    const bool on = isEnabled();
    setLinesColor(on ? borderColor_ : OleColor(0x808080));
    imgBut_->setPixmap(cmdStorage_->icon().pixmap(15, 15, on ? QIcon::Normal : QIcon::Disabled));
}

void DBComboBox::setEnabled(bool v) {
    QWidget::setEnabled(v);
    showEnabledLook();
}

void DBComboBox::changeEvent(QEvent* e) {
    Control::changeEvent(e);
    // This event also comes when a parent is enabled or disabled, which setEnabled would not
    // notice.
    if (e->type() == QEvent::EnabledChange) showEnabledLook();
    if (e->type() == QEvent::FontChange) {
        layoutControl();
        listOrFontChanged();
    }
}

// The caption's width sets where the value begins, so all parts are placed again.
void DBComboBox::setCaption(const QString& v) {
    lblCaption_->setText(v);
    lblCaption_->setVisible(!v.isEmpty());
    layoutControl();
    updateGeometry();
}

int16_t DBComboBox::Alignment() const {
    const Qt::Alignment a = lblValue_->alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void DBComboBox::setAlignment(int16_t v) {
    lblValue_->setAlignment(qtAlignment(v));
}

void DBComboBox::setBorder(bool v) {
    border_ = v;
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->setVisible(v);
    // The border adds 15 twips to the height, so the layout has to follow.
    layoutControl();
}

void DBComboBox::setBorderColor(OleColor v) {
    borderColor_ = v;
    // A disabled control keeps its grey lines; the new colour appears with the next
    // showEnabledLook.
    if (isEnabled()) setLinesColor(v);
}

OleColor DBComboBox::BackColor() const {
    return widgetBackColor(this);
}

// With the focus, the label shows the highlight and is left out; focusLeft then paints it with
// heldBack_. Only in user mode do heldBack_, the grid and the search label take the new colour.
void DBComboBox::setBackColor(OleColor v) {
    setWidgetBackColor(this, v);
    if (!hasFocus_) setWidgetBackColor(lblValue_, v);
    setWidgetBackColor(txtValue_, v);
    if (AmbientUserMode()) {
        heldBack_ = v;
        if (dgrid_) dgrid_->setBackColor(v);
        setWidgetBackColor(lblSearch_, v);
    }
}

// Read from heldFore_, not from the label, which has the highlight colour while the control has
// the focus.
OleColor DBComboBox::ForeColor() const {
    return heldFore_;
}

void DBComboBox::setForeColor(OleColor v) {
    heldFore_ = v;
    if (!hasFocus_) setWidgetForeColor(lblValue_, v);
    setWidgetForeColor(txtValue_, v);
}

OleColor DBComboBox::ForeColorCaption() const {
    return widgetForeColor(lblCaption_);
}

void DBComboBox::setForeColorCaption(OleColor v) {
    setWidgetForeColor(lblCaption_, v);
}

bool DBComboBox::UpperCase() const {
    return upperCaseInput(txtValue_);
}

void DBComboBox::setUpperCase(bool v) {
    setUpperCaseInput(txtValue_, v);
}

// No value means the default font again. userFont_ remembers which of the two was chosen, and
// WriteProperties stores a font only if one was set.
void DBComboBox::setFont(const std::optional<QFont>& f) {
    userFont_ = f;
    QWidget::setFont(f ? *f : QFont());
    layoutControl();
    listOrFontChanged();
}

void DBComboBox::setComboStyle(DBComboStyleConstants v) {
    if (v == comboStyle_) return;
    comboStyle_ = v;
    lblValue_->setVisible(v == DBDropDownList);
    txtValue_->setVisible(v == DBDropDownCombo);
    // In the label style the control itself takes the focus. In the other style it takes none and
    // hands it to the edit box, whose keys come back through eventFilter.
    setFocusPolicy(v == DBDropDownList ? Qt::StrongFocus : Qt::NoFocus);
    setFocusProxy(v == DBDropDownCombo ? txtValue_ : nullptr);
}

void DBComboBox::setWidthEditor(float v) {
    widthEditor_ = v;
    layoutControl();
}

QSize DBComboBox::sizeHint() const {
    // The same room as layoutControl leaves: the caption and its gap, the value's
    // margins (15 before it, 60 after it) and the button (225).
    const QFontMetrics valueMetrics(font());
    // Measuring every item is costly in a long list, so the result is kept; -1 means it has to be
    // measured again.
    if (longestItem_ < 0) longestItem_ = longestItemWidth(cmbList_, valueMetrics);
    const int longest = longestItem_;
    const QString caption = lblCaption_->text();
    const double captionW =
        caption.isEmpty() ? 0 : twips(QFontMetrics(lblCaption_->font()).horizontalAdvance(caption)) + 45;
    // With a caption of 600 twips and a longest item of 1500, this is 645 + 15 + 1500 + 60 + 225 =
    // 2445. Numbers changed in layoutControl must change here too, or the longest item gets cut
    // off.
    const double W = std::max(380.0, captionW + 15 + twips(longest) + 60 + 225);
    // The height layoutControl gives itself.
    const double H = (border_ ? 15 : 0) + twips(valueMetrics.height());
    return QSize(pixels(W) + 1, pixels(H));
}

QSize DBComboBox::minimumSizeHint() const {
    return sizeHint();
}

void DBComboBox::listOrFontChanged() {
    longestItem_ = -1;
    updateGeometry();
}

// Works in twips and gives the control its own height from the font, so a height set from outside
// does not last; the width is kept but is at least 380. With W = 3000 and no caption, the button
// starts at 2775 and the value gets 2775 - 60 - 15 = 2700.
void DBComboBox::layoutControl() {
    double W = std::max(widthTwips(), 380);
    const double textH = twips(QFontMetrics(font()).height());
    const double H = (border_ ? 15 : 0) + textH;
    setSizeTwips(int(W), int(H));
    const double butLeft = W - 225;
    placeTwips(imgBut_, butLeft, H - 225, 225, 225);
    lblCaption_->adjustSize();
    const double capW = twips(QFontMetrics(lblCaption_->font()).horizontalAdvance(lblCaption_->text()));
    const double capH = twips(QFontMetrics(lblCaption_->font()).height());
    double L = lblCaption_->text().isEmpty() ? 0 : capW + 45;
    placeTwips(lblCaption_, 0, H - capH, capW, capH);
    // A set editor width is counted back from the button, whatever the caption's length. With the
    // button at 2775 and a width of 1500, L is 1185 and the value gets 1515.
    if (widthEditor_ != 0) L = butLeft - 90 - widthEditor_;
    if (border_) {
        // lTop_ is the short upright at the left end, lBottom_ the line below the value and
        // lRight_ the upright at its right end.
        lTop_->setLine(L, H - 45, L, H);
        lBottom_->setLine(L, H - 15, butLeft - 45, H - 15);
        lRight_->setLine(butLeft - 60, H - 45, butLeft - 60, H);
    }
    const double valueW = butLeft - 60 - (L + 15);
    if (comboStyle_ == DBDropDownCombo) {
        placeTwips(txtValue_, L + 15, 0, valueW, textH);
        return;
    }
    placeTwips(lblValue_, L + 15, 0, valueW, capH);
    // The search label lies at the same corner as the value, so the typed search text appears over
    // it.
    lblSearch_->move(lblValue_->pos());
    if (gridMode() && dgrid_) dgrid_->widget()->resize(width(), dgrid_->widget()->height());
}

// ---------------------------------------------------------------- stored properties

void DBComboBox::InitProperties(const QString& containerName) {
    setBorder(true);
    borderColor_ = ole::Blue;
    setCaption(containerName);
    // Needed because borderColor_ was set directly: this call paints the lines with it.
    showEnabledLook();
    setFont(std::nullopt);
    speedSearch_ = true;
    lblSearch_->clear();
}

// The fallbacks must stay the same as the defaults in WriteProperties; otherwise a value left out
// as default would come back as another one. The target and field names are set directly, since
// binding happens once the recordsets arrive.
void DBComboBox::ReadProperties(const PropertyBag& bag) {
    widthEditor_ = bag.ReadProperty("WidthEditor", corvalt::Value(0.0f)).toSingle();
    targetField_ = bag.ReadProperty("DBTargetField", corvalt::Value("")).toText();
    dbIDField_ = bag.ReadProperty("DBIDField", corvalt::Value("")).toText();
    dbField_ = bag.ReadProperty("DBField", corvalt::Value("")).toText();
    setBackColor(
        OleColor(bag.ReadProperty("BackColor", corvalt::Value(int32_t(ole::InfoBackground))).toInt32()));
    setForeColor(OleColor(bag.ReadProperty("ForeColor", corvalt::Value(int32_t(0))).toInt32()));
    setForeColorCaption(OleColor(bag.ReadProperty("ForeColorCaption", corvalt::Value(int32_t(0))).toInt32()));
    // Set before setEnabled, whose showEnabledLook paints the lines with it.
    borderColor_ = OleColor(bag.ReadProperty("BorderColor", corvalt::Value(int32_t(ole::Blue))).toInt32());
    setEnabled(bag.ReadProperty("Enabled", corvalt::Value(true)).toBool());
    setCaption(bag.ReadProperty("Caption", corvalt::Value("Caption")).toText());
    // Missing means false here, while InitProperties starts a new control with true.
    speedSearch_ = bag.ReadProperty("SpeedSearch", corvalt::Value(false)).toBool();
    setBorder(bag.ReadProperty("Border", corvalt::Value(true)).toBool());
    setUpperCase(bag.ReadProperty("UpperCase", corvalt::Value(false)).toBool());
    userMsg_ = bag.ReadProperty("UserMsg", corvalt::Value("")).toText();
    setComboStyle(
        DBComboStyleConstants(bag.ReadProperty("ComboStyle", corvalt::Value(int32_t(0))).toInt32()));
    lblSearch_->clear();
    // Two empty IDs stand here without items. ID() finds no index for them, and the next AddItem
    // cuts them to the list's length.
    mIDs_.assign(2, corvalt::Value());
    // Coming last, this also lays out the control once caption, border, style and editor width are
    // all known.
    setFont(fontOf(bag.ReadProperty("Font")));
}

void DBComboBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("DBTargetField", corvalt::Value(targetField_), corvalt::Value(""));
    bag.WriteProperty("DBIDField", corvalt::Value(dbIDField_), corvalt::Value(""));
    bag.WriteProperty("DBField", corvalt::Value(dbField_), corvalt::Value(""));
    // The third argument is the default for the property, the same one ReadProperties falls back
    // on.
    bag.WriteProperty("BackColor", corvalt::Value(int32_t(BackColor())),
                      corvalt::Value(int32_t(ole::InfoBackground)));
    bag.WriteProperty("ForeColor", corvalt::Value(int32_t(ForeColor())), corvalt::Value(int32_t(0)));
    bag.WriteProperty("ForeColorCaption", corvalt::Value(int32_t(ForeColorCaption())),
                      corvalt::Value(int32_t(0)));
    bag.WriteProperty("Enabled", corvalt::Value(isEnabled()), corvalt::Value(true));
    bag.WriteProperty("Caption", corvalt::Value(Caption()), corvalt::Value("Caption"));
    bag.WriteProperty("SpeedSearch", corvalt::Value(speedSearch_), corvalt::Value(false));
    bag.WriteProperty("Border", corvalt::Value(border_), corvalt::Value(true));
    bag.WriteProperty("UpperCase", corvalt::Value(UpperCase()));
    bag.WriteProperty("UserMsg", corvalt::Value(userMsg_), corvalt::Value(""));
    bag.WriteProperty("ComboStyle", corvalt::Value(int32_t(comboStyle_)), corvalt::Value(int32_t(0)));
    bag.WriteProperty("IsUserFont", corvalt::Value(userFont_.has_value()), corvalt::Value(false));
    // The caption label shares the control's font, so its font stands for the whole control.
    if (userFont_) bag.WriteProperty("Font", fontValue(lblCaption_->font()));
    bag.WriteProperty("BorderColor", corvalt::Value(int32_t(borderColor_)));
    bag.WriteProperty("WidthEditor", corvalt::Value(widthEditor_));
}

}  // namespace fernholt
