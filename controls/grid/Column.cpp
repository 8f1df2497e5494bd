/*
 * Implements the columns of the grid and the editing of a cell. A Column keeps its caption, width
 * and alignment in the flex grid itself, addressed through FlexCol, and holds only its index,
 * field numbers, choice list and editor. ShowEditor prepares the editor from the field and lays it
 * over the current cell; CommitEditor reads it back, checks the value and writes it through the
 * recordset support. Keys from the editor arrive in editorKeyDown, which commits before it moves
 * on. Columns keeps the list and the flex grid in step, so indexes must stay consecutive from
 * zero.
 */
#include "controls/grid/Column.h"

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;

namespace {

// A field property read by name; nothing when the field has none of that name.
std::optional<Value> fieldProperty(DBField& f, const char* name) {
    if (!f.hasProperties()) return std::nullopt;
    auto p = f.Properties()->Find(QString::fromLatin1(name));
    if (!p) return std::nullopt;
    return p->Value();
}

}  // namespace

// ---------------------------------------------------------------------------
// Column

Column::Column() = default;

// The editor's signals are connected to lambdas that hold this column's address, and the editor
// may live longer than the column, so they have to be disconnected here.
Column::~Column() {
    disconnectEditor();
    parent_ = nullptr;
}

// Turns the column index into the flex grid's column number. With a record selector in front,
// column 2 is flex column 3; without one it is 2.
int32_t Column::FlexCol() const {
    return (parent_ && parent_->RecordSelector()) ? index_ + 1 : index_;
}

QString Column::Caption() const {
    if (!parent_) return QString();
    return parent_->hFlex()->TextMatrix(0, FlexCol());
}

void Column::setCaption(const QString& v) {
    if (parent_) parent_->hFlex()->setTextMatrix(0, FlexCol(), v);
}

int32_t Column::Width() const {
    if (!parent_) return 0;
    return parent_->hFlex()->ColWidth(FlexCol());
}

// Only a positive width is remembered, so a column hidden with width 0 comes back at its former
// width through setVisible(true).
void Column::setWidth(int32_t v) {
    if (v > 0) lastWidth_ = v;
    if (parent_) parent_->hFlex()->setColWidth(FlexCol(), v);
}

int16_t Column::Alignment() const {
    if (!parent_) return sgAlignGeneral;
    return parent_->hFlex()->ColAlignment(FlexCol());
}

// The cell alignment applies to the current cell, so the header cell is made current first. Row is
// put back afterwards, while Col stays on this column.
void Column::setAlignment(int16_t v) {
    if (!parent_) return;
    auto* fx = parent_->hFlex();
    const int32_t row = fx->Row();
    fx->setRow(0);
    fx->setCol(FlexCol());
    fx->setColAlignment(FlexCol(), v);
    fx->setCellAlignment(v);
    fx->setRow(row);
}

bool Column::Visible() const {
    if (!parent_) return false;
    return parent_->hFlex()->colWidthShown(FlexCol()) > 0;
}

void Column::setVisible(bool v) {
    if (parent_) parent_->hFlex()->setColWidth(FlexCol(), v ? lastWidth_ : 0);
}

QString Column::Text() const {
    if (!parent_) return QString();
    return parent_->hFlex()->TextMatrix(parent_->hFlex()->Row(), FlexCol());
}

// A control set here makes the column custom: ShowEditor then only shows it and CommitEditor only
// raises the event, without reading or writing a value. This also holds for a null control, in
// which case the column has no editor and the focus goes to the grid.
void Column::setEditControl(QWidget* control) {
    try {
        disconnectEditor();
        editControl_ = control ? cellEditorFor(control) : nullptr;
        customEditor_ = true;
        if (!editControl_) return;
        connectEditor(editControl_);
        // The tag names the column that the editor serves. editorKeyDown and editorButtonClick
        // ignore an editor whose tag is not their own index.
        editControl_->setTag(QString::number(index_));
        editControl_->setVisible(false);
        editControl_->setEnabled(true);
        editControl_->ZOrder();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::setEditControl"));
    }
}

void Column::RestoreDefaultEditor() {
    customEditor_ = false;
    disconnectEditor();
    editControl_ = defaultEditor_;
    if (editControl_) connectEditor(editControl_);
}

// Remembers the editor as well as using it, so that RestoreDefaultEditor can return to it after a
// custom control. A null editor detaches the column from both.
void Column::SetDefaultEditor(CellEditor* editor) {
    customEditor_ = false;
    disconnectEditor();
    editControl_ = editor;
    defaultEditor_ = editor;
    if (editor) connectEditor(editor);
}

// The editor is the context object, so the connections end with it. The lambda passes KeyCode and
// Shift on by reference, which is how a zero set in editorKeyDown gets back to the event filter.
void Column::connectEditor(CellEditor* editor) {
    editorConnections_.push_back(
        QObject::connect(editor, &CellEditor::KeyDown, editor,
                         [this](int16_t& KeyCode, int16_t& Shift) { editorKeyDown(KeyCode, Shift); }));
    editorConnections_.push_back(
        QObject::connect(editor, &CellEditor::ButtonClick, editor, [this] { editorButtonClick(); }));
}

void Column::disconnectEditor() {
    for (const auto& c : editorConnections_) QObject::disconnect(c);
    editorConnections_.clear();
}

void Column::Create(DBGrid* parent, int16_t index, const QString& caption, const QString& fieldName,
                    int32_t fieldNumber) {
    // The parent and index must be set before setCaption, which writes to the flex grid through
    // FlexCol.
    parent_ = parent;
    index_ = index;
    idxField_ = fieldNumber;
    setCaption(caption);
    dataField_ = fieldName;
    // -1 means that the column has no separate ID or value field. ShowEditor and CommitEditor test
    // for it before they use either one.
    idxIDField_ = -1;
    idxValueField_ = -1;
    try {
        const auto& rs = parent ? parent->DBDataSource() : nullptr;
        DBField* f = parent ? parent->fieldByIndex(fieldNumber) : nullptr;
        if (!f) return;
        isSearchable_ = f->IsNumericType() || stravon::IsTextDataType(f->DataType());
        if (!rs || dataField_.isEmpty()) return;
        DBField* named = parent->fieldByName(dataField_);
        if (!named) return;
        // Only choice and set fields that carry style data get a choice list. The codes are
        // converted to the field's type so that ChoiceText can compare them with stored values.
        if ((named->Style() == stravon::DBFieldStyleChoice || named->Style() == stravon::DBFieldStyleSet) &&
            !named->StyleData().isEmpty())
            LoadChoiceList(named->StyleData(), named->DataType());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::Create"));
    }
}

void Column::SetAlignments(int16_t alignment, int16_t headerAlignment) {
    if (!parent_) return;
    auto* fx = parent_->hFlex();
    fx->setRow(0);
    fx->setCol(FlexCol());
    fx->setColAlignment(FlexCol(), alignment);
    fx->setCellAlignment(headerAlignment);
}

// Splits text such as "10-Economist;20-Inginer" into the pairs 10, "Economist" and 20, "Inginer".
// Only the first dash separates, so "1-A-B" gives the text "A-B", and an item without a dash is
// skipped. An item that begins with the dash has a null code and supplies the text for null
// values.
void Column::LoadChoiceList(const QString& styleData, int32_t dataType) {
    choiceList_.clear();
    // At most 100 items; the last keeps the rest of the text.
    QStringList items;
    qsizetype start = 0;
    while (true) {
        if (items.size() == 99) {
            items << styleData.mid(start);
            break;
        }
        const qsizetype semi = styleData.indexOf(QLatin1Char(';'), start);
        if (semi < 0) {
            items << styleData.mid(start);
            break;
        }
        items << styleData.mid(start, semi - start);
        start = semi + 1;
    }
    for (const QString& item : items) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        choiceList_.emplace_back(ValueOfType(dataType, item.left(dash)), item.mid(dash + 1));
    }
}

// An empty text, or one that cannot be converted, gives null instead of an error; the failure is
// logged.
Value Column::ValueOfType(int32_t dataType, const QString& text) {
    if (text.isEmpty()) return Value::null();
    try {
        const Value t(text);
        switch (dataType) {
            case 3:
            case 19:
            case 20:
            case 21:
            case 131:
                return Value(t.toInt32());
            case 2:
            case 16:
            case 17:
            case 18:
                return Value(t.toInt16());
            case 6:
                return Value(t.toCurrency());
            case 14:
            case 139:
                return Value(t.toDouble());
            case 4:
                return Value(t.toSingle());
            // Codes of a double field are numbers too, so that they meet the stored values.
            case 5:
                return Value(t.toDouble());
            case 7:
            case 133:
            case 134:
            case 135:
                return Value(t.toDate());
            case 11:
                return Value(t.toBool());
            default:
                return t;
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::ValueOfType"));
        return Value::null();
    }
}

// The first matching entry wins. A null or empty value matches only an entry with a null code, and
// a value without an entry gives an empty string.
QString Column::ChoiceText(const Value& value) const {
    const bool isNull = value.isNull() || value.isEmpty();
    for (const auto& [code, text] : choiceList_) {
        if (isNull ? code.isNull() : (!code.isNull() && code == value)) return text;
    }
    return QString();
}

// The field is looked up by number at each call and may be null, so callers have to check it.
DBField* Column::field() const {
    return parent_ ? parent_->fieldByIndex(idxField_) : nullptr;
}

// ---------------------------------------------------------------------------
// Cell editing

void Column::ShowEditor() {
    DBGrid* grid = parent_;
    if (!grid) return;
    auto* fx = grid->hFlex();
    try {
        if (DBField* f = field()) grid->SetStatusText(f->UsrMsg());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
    }
    if (!editControl_) {
        fx->SetFocus();
        return;
    }
    try {
        // A shown width under 245 is raised to 250, because up to 45 of it is lost to the insets:
        // 240 - 45 is 195 and widens the column, 245 - 45 is 200 and does not. It has to happen
        // before PlaceEditor, which measures the column.
        if (fx->colWidthShown(fx->Col()) - 45 < 200) fx->setColWidth(fx->Col(), 250);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
    }
    const double inset = (fx->BorderStyle() == 1 && fx->Appearance() == 1) ? 30 : 15;
    try {
        PlaceEditor(inset);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
    }
    CellEditor* ed = editControl_;
    // A custom editor gets no value from here; filling it is left to whoever supplied it.
    if (customEditor_) {
        ed->setVisible(true);
        try {
            ed->SetFocus();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
        }
        return;
    }
    DBField* f = field();
    const QString cls = ed->className();
    if (cls == QLatin1String("DBTextBox")) {
        // The editor may still carry the settings of an earlier cell, so they are cleared before
        // those of this field are applied.
        ed->setFormatString(QString());
        ed->setMaxLength(0);
        // The grid's alignments come in threes that differ only vertically, while the text box
        // knows just the horizontal part: 0 to 2 become 0, 3 to 5 become 2, and 6 to 8 become 1.
        // Any other value leaves the editor's alignment as it was.
        const int16_t a = fx->ColAlignment(fx->Col());
        if (a >= 0 && a <= 2)
            ed->setAlignment(0);
        else if (a >= 3 && a <= 5)
            ed->setAlignment(2);
        else if (a >= 6 && a <= 8)
            ed->setAlignment(1);
        if (f && f->ReadOnly()) {
            ed->setBackColor(corvalt::widgets::ole::ButtonFace);
            fx->setCellBackColor(corvalt::widgets::ole::ButtonFace);
            ed->setLocked(true);
            ed->setSelStart(0);
            ed->setSelLength(0);
        } else if (f) {
            ed->setSelStart(0);
            ed->setSelLength(int32_t(ed->Text().size()));
            try {
                ed->setUpperCase(false);
                if (auto v = fieldProperty(*f, "EditUpperCase")) ed->setUpperCase(v->toBool());
            } catch (const corvalt::Error& e) {
                fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
            }
            // The field's EditFormatString property comes first, even when it is empty, and its
            // FormatString is read only if there is no such property. If the chosen format is
            // empty, one is built from the size and precision.
            if (f->IsNumericType()) {
                QString format;
                if (auto v = fieldProperty(*f, "EditFormatString"))
                    format = v->toText();
                else
                    format = f->FormatString();
                if (format.isEmpty()) {
                    const int size = f->Size();
                    const int precision = f->Precision();
                    // Size 10 with precision 3 gives 6 whole places and 2 decimals, hence
                    // "######0.##0". With precision 0, size 5 gives "####0". If the size is too
                    // small for the precision, the format stays empty.
                    if (precision >= 1) {
                        const int whole = size - precision - 1;
                        const int decimals = precision - 1;
                        if (whole >= 0 && decimals >= 0)
                            format = QString(whole, QLatin1Char('#')) + QStringLiteral("0.") +
                                     QString(decimals, QLatin1Char('#')) + QStringLiteral("0");
                    } else if (size - 1 >= 0) {
                        format = QString(size - 1, QLatin1Char('#')) + QStringLiteral("0");
                    }
                }
                ed->setFormatString(format);
            }
            try {
                // The error mark, the limit and its message are reset first, since a field without
                // these properties would otherwise keep those of the field edited before.
                ed->ForceUsrError(false, QString());
                ed->setUsrMaxValue(Value(int32_t(0)));
                if (auto v = fieldProperty(*f, "UsrMaxValue")) ed->setUsrMaxValue(*v);
                ed->setUsrErrMsg(QString());
                if (auto v = fieldProperty(*f, "UsrErrMsg")) ed->setUsrErrMsg(v->toText());
            } catch (const corvalt::Error& e) {
                fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
            }
            ed->setBackColor(grid->BackColor());
            ed->setLocked(false);
            if (f->IsNumericType()) {
                ed->setNumberOnly(true);
                ed->setMaxLength(25);
            } else {
                ed->setNumberOnly(false);
                const int32_t type = f->DataType();
                ed->setMaxLength(type == 201 || type == 203 ? 0 : f->Size());
            }
            ed->setShowButton(button_);
            ed->setSelStart(0);
            ed->setSelLength(int32_t(ed->Text().size()));
        }
        // The text comes from the grid cell and not from the field, so the editor opens with what
        // the user sees.
        ed->setText(fx->TextMatrix(fx->Row(), fx->Col()));
        // From here on the key and button handlers of this column accept signals from this editor.
        ed->setTag(QString::number(index_));
    } else if (cls == QLatin1String("DBComboBox")) {
        if (f) ed->setID(f->Value());
        try {
            if (f) {
                if (auto v = fieldProperty(*f, "DropDownWidth")) {
                    // The list is given the field's width only when the editor itself is narrower.
                    if (ed->Width() < v->toDouble()) ed->setDropDownWidth(v->toInt32());
                }
            }
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("Column::ShowEditor"));
        }
    } else if (cls == QLatin1String("ZorvexSearch")) {
        // A search column shows a name but edits a key, so the ID comes from the separate ID field
        // when the column has one.
        if (idxIDField_ != -1) {
            if (DBField* idField = grid->fieldByIndex(idxIDField_)) ed->setID(idField->Value());
        }
        // As in a text box cell: what is typed replaces the name shown.
        ed->setSelStart(0);
        ed->setSelLength(int32_t(ed->Value().size()));
    }
    ed->setVisible(true);
    ed->SetFocus();
}

// Fits the editor inside the cell's borders. An inset of 30 moves it 45 to the right and takes 45
// off the width. At a font size of 8.25 the editor keeps its own height and sits 15 higher; at
// other sizes its height follows the row, so a row of 300 gives 300 - 45 = 255.
void Column::PlaceEditor(double aInset) {
    if (!parent_ || !editControl_) return;
    auto* fx = parent_->hFlex();
    const double left = fx->Left() + fx->ColPos(fx->Col()) + aInset + 15;
    const double width = fx->colWidthShown(fx->Col()) - (aInset + 15);
    const QFont font = parent_->Font();
    if (font.pointSizeF() == 8.25) {
        editControl_->Move(left, fx->Top() + fx->RowPos(fx->Row()) + aInset - 15, width);
    } else {
        editControl_->Move(left, fx->Top() + fx->RowPos(fx->Row()) + aInset, width,
                           fx->rowHeightShown(fx->Row()) - (aInset + 15));
    }
}

void Column::showEditMessage(const QString& text) const {
    corvalt::widgets::showMessage(parent_, text, QStringLiteral("Edit error."),
                                  corvalt::widgets::MessageIcon::Critical);
}

// True means that the cell may be left, which includes the cases where there was nothing to write.
// False means that the value was refused, cancelled or failed to be written, and the caller should
// stay in the cell. The value is read and converted first, then offered to the event, and only
// then compared and written.
bool Column::CommitEditor(bool aRaiseEvent) {
    DBGrid* grid = parent_;
    if (!grid) return true;
    if (customEditor_) {
        if (!aRaiseEvent) return true;
        Value none = Value::null();
        bool cancel = false;
        grid->RaiseAfterColEdit(index_, none, cancel);
        return !cancel;
    }
    CellEditor* ed = editControl_;
    if (!ed) return true;
    // With direct editing, an editor tagged for another column does not hold this column's value,
    // so nothing is taken from it.
    if (ed->Tag() != QString::number(index_) && grid->DirectEdit()) return true;
    DBField* f = field();
    if (!f || f->ReadOnly()) return true;
    const bool english = grid->GetIDLocale() != 0;

    // Stays null when the text box is empty, so clearing the text of a cell asks for a null in the
    // field.
    Value v = Value::null();
    int32_t target = idxField_;
    const QString cls = ed->className();
    if (cls == QLatin1String("DBTextBox")) {
        const QString text = ed->Text();
        if (!text.isEmpty()) {
            DBField* t = grid->fieldByIndex(target);
            const int32_t type = t ? t->DataType() : 0;
            if (type == stravon::adDate || type == stravon::adDBDate) {
                v = ed->GetValueAsDate();
                if (v.isNull() || v.isEmpty()) {
                    // The rejected text is selected so that the next typing replaces it.
                    ed->setSelStart(0);
                    ed->setSelLength(int32_t(text.size()));
                    const QString caption = t ? t->Caption() : QString();
                    showEditMessage(
                        english ? QStringLiteral("The field value ") + caption +
                                      QStringLiteral(
                                          " must be a valid a date.\r\nThe corect format is : dd/mm/yyyy.")
                                : QStringLiteral("Valoarea din cimpul ") + caption +
                                      QStringLiteral(" trebuie sa fie o data calendaristica.\r\nFormat "
                                                     "corect: zz/ll/aaaa."));
                    return false;
                }
            } else {
                v = Value(text);
            }
        }
    } else if (cls == QLatin1String("ZorvexSearch")) {
        // Must come before ID() is read, otherwise text still being typed would not count.
        ed->FinishTyping();
        v = ed->ID();
        if (idxIDField_ != -1) target = idxIDField_;
    } else if (cls == QLatin1String("DBComboBox")) {
        v = ed->ID();
        // With no choice made in a field that does not allow null, the stored value is left alone
        // and no message appears.
        if ((v.isNull() || v.isEmpty()) && !f->AllowNull()) return true;
    }

    if (aRaiseEvent) {
        bool cancel = false;
        grid->RaiseAfterColEdit(index_, v, cancel);
        if (cancel) return false;
    }

    try {
        DBField* t = grid->fieldByIndex(target);
        if (!t) return true;
        // Empty is folded into null, so that the tests below need to handle only one form of "no
        // value".
        if (v.isEmpty()) v = Value::null();
        if (v.isNull()) {
            if (t->Value().isNull()) return true;
            if (!t->AllowNull()) {
                showEditMessage(english ? QStringLiteral("The field ") + t->Caption() +
                                              QStringLiteral(" not allow null value")
                                        : QStringLiteral("Cimpul ") + t->Caption() +
                                              QStringLiteral(" nu permite valori nule"));
                return false;
            }
        }
        // An unchanged value is not written, so merely passing through a cell does not touch the
        // record.
        if (!v.isNull() && t->Value() == v) return true;
        auto support = grid->iRstSupport();
        if (!support) return true;
        const int32_t recNo = support->RecNo();
        const int32_t cookie = grid->ListenerCookie();
        if (cls == QLatin1String("ZorvexSearch")) {
            support->SetMatrixValue(recNo, target, v, cookie);
            // The key and the name shown are stored in two fields; both are written so that the
            // cell text agrees with the new key.
            if (idxValueField_ != -1)
                support->SetMatrixValue(recNo, idxValueField_, Value(ed->Value()), cookie);
        } else {
            support->SetMatrixValue(recNo, idxField_, v, cookie);
        }
    } catch (const corvalt::Error& e) {
        bool showError = false;
        grid->RaiseOnError(e.number(), e.description(), e.source(), showError);
        if (!showError)
            showEditMessage(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") +
                            e.description());
        return false;
    }
    return true;
}

// Setting KeyCode to zero tells the editor's event filter to swallow the key. Return and Tab are
// swallowed even when the commit fails, so the focus stays on the refused value.
void Column::editorKeyDown(int16_t& KeyCode, int16_t& Shift) {
    DBGrid* grid = parent_;
    if (!grid || !editControl_) return;
    if (editControl_->Tag() != QString::number(index_) || !grid->DBDataSource()) return;
    const auto rs = grid->DBDataSource();
    if (KeyCode == corvalt::widgets::vk::Return) {
        // Passing false leaves out the AfterColEdit event on this path.
        if (CommitEditor(false)) {
            const bool shift = (Shift & corvalt::widgets::ShiftMask) != 0;
            // Return in the last column posts the row under direct editing: with 5 columns that is
            // index 4. With Shift held, or without direct editing, it steps to a neighbouring cell
            // instead.
            if (grid->Columns()->Count() == index_ + 1 && grid->DirectEdit() && !shift) {
                try {
                    rs->Update();
                } catch (const corvalt::Error& e) {
                    fernholt::LogIgnored(e, QStringLiteral("Column::editorKeyDown"));
                }
            } else {
                grid->StepColumn(shift ? -1 : 1);
            }
        }
        KeyCode = 0;
        Shift = 0;
    } else if (KeyCode == corvalt::widgets::vk::Tab &&
               (Shift & (corvalt::widgets::CtrlMask | corvalt::widgets::AltMask)) == 0) {
        // Tab and Shift+Tab step through the cells of the edited row as Enter does,
        // never posting the row: the focus stays in the grid until the row is done.
        if (CommitEditor(false)) grid->StepColumn((Shift & corvalt::widgets::ShiftMask) != 0 ? -1 : 1);
        KeyCode = 0;
        Shift = 0;
    } else if (KeyCode == corvalt::widgets::vk::Escape) {
        // Only a pending insert or edit is cancelled. KeyCode is left as it is, so the control
        // receives Escape too.
        if (grid->DirectEdit() &&
            (rs->State() == stravon::dbRecStateAddNew || rs->State() == stravon::dbRecStateEdit)) {
            try {
                rs->Cancel();
            } catch (const corvalt::Error& e) {
                fernholt::LogIgnored(e, QStringLiteral("Column::editorKeyDown"));
            }
        }
    }
}

void Column::editorButtonClick() {
    DBGrid* grid = parent_;
    if (!grid || !editControl_) return;
    if (editControl_->Tag() != QString::number(index_) || !grid->DBDataSource()) return;
    grid->RaiseButtonClick(index_);
}

// ---------------------------------------------------------------------------
// Columns

Columns::Columns(DBGrid* grid) : grid_(grid) {}

Columns::~Columns() = default;

// An index outside the list raises error 9 and never returns null.
std::shared_ptr<Column> Columns::Item(int16_t Index) const {
    if (Index < 0 || size_t(Index) >= items_.size())
        throw corvalt::Error(9, QStringLiteral("Columns"), QStringLiteral("Subscript out of range"));
    return items_[size_t(Index)];
}

std::shared_ptr<Column> Columns::Add(const QString& caption, const QString& dataField, int32_t idxField) {
    auto* fx = grid_->hFlex();
    // A free grid column is taken; otherwise the grid grows by one.
    if (count_ >= fx->Cols() - fx->FixedCols()) fx->setCols(fx->Cols() + 1);
    auto column = std::make_shared<Column>();
    column->Create(grid_, count_, caption, dataField, idxField);
    ++count_;
    items_.push_back(column);
    return column;
}

std::shared_ptr<Column> Columns::AddField(const stravon::DBField& field) {
    return Add(field.Caption(), field.Name(), field.index32());
}

// Closes the gap by moving each later column one place to the left: removing 1 from 0, 1, 2, 3
// turns 2 into 1 and 3 into 2. Going in ascending order ensures that a place is overwritten only
// after its old contents have been read.
void Columns::Remove(int16_t index) {
    std::vector<std::shared_ptr<Column>> kept;
    count_ = 0;
    for (const auto& column : items_) {
        if (column->Index() == index) continue;
        // These values live in the flex grid under the old index, so they are read before setIndex
        // and written back after it. A hidden column stays hidden, as writing width 0 does not
        // change the remembered width.
        const int32_t width = column->Width();
        const QString caption = column->Caption();
        const int16_t alignment = column->Alignment();
        column->setIndex(count_);
        kept.push_back(column);
        column->setWidth(width);
        column->setCaption(caption);
        column->setAlignment(alignment);
        ++count_;
    }
    auto* fx = grid_->hFlex();
    // The last flex column is dropped only after the loop, which still reads from it.
    fx->setCols(fx->Cols() - 1);
    items_ = std::move(kept);
}

void Columns::Clear() {
    // Columns are shared pointers and may be held elsewhere after the list is emptied, so each is
    // cut off from its editor first. The flex grid keeps its columns, and Add takes them again
    // before it adds more.
    for (const auto& column : items_) column->SetDefaultEditor(nullptr);
    count_ = 0;
    items_.clear();
}

}  // namespace lattora
