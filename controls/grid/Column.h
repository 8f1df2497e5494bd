// Column and Columns: one column of a DBGrid and the grid's ordered collection
// of them. A column binds its grid column to one field of the recordset (by
// name, DataField, and by number, idxField), keeps the display settings the
// grid uses when it fills cells, the decoded code list of a Choice or Set
// field, and its in-cell editor. Its caption, width and alignment live in the
// flex grid and are read and written there.
//
// The column's grid column (FlexCol) is Index + 1 when the grid shows its
// record selector, else Index. A column holds its grid weakly.
#pragma once

#include <algorithm>

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "controls/grid/CellEditor.h"
#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBField;
}

namespace lattora {

class DBGrid;

// Alignment numbers of the flex grid (0 to 9); these four have names.
enum DBGridAlignmentConstant : int16_t {
    sgAlignLeft = 1,
    sgAlignCenter = 4,
    sgAlignRight = 7,
    sgAlignGeneral = 9,
};

class Column {
public:
    Column();
    ~Column();
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    int16_t Index() const { return index_; }
    QString Caption() const;
    void setCaption(const QString& v);
    const QString& FormatString() const { return formatString_; }
    void setFormatString(const QString& v) { formatString_ = v; }
    const QString& InputMask() const { return inputMask_; }
    void setInputMask(const QString& v) { inputMask_ = v; }
    // Twips: the flex grid's width of the column (-1 the default width). A positive
    // width set is also remembered for Visible.
    int32_t Width() const;
    void setWidth(int32_t v);
    // Twips: the width below which the grid's stretch on resize does not narrow the
    // column, 0 none; set by the fit to its texts and by the user's drag of its border.
    int32_t StretchFloor() const { return stretchFloor_; }
    void setStretchFloor(int32_t v) { stretchFloor_ = std::max(0, v); }
    int16_t Alignment() const;
    // The data cells and the header cell take the alignment; the active row is kept.
    void setAlignment(int16_t v);
    const QString& DataField() const { return dataField_; }
    int32_t idxField() const { return idxField_; }
    // True while the column is drawn wider than 0; showing it again gives back the last
    // positive width.
    bool Visible() const;
    void setVisible(bool v);
    // The column's text in the grid's active row.
    QString Text() const;
    bool Button() const { return button_; }
    void setButton(bool v) { button_ = v; }
    // The column's editor, or none.
    CellEditor* EditControl() const { return editControl_; }
    // A window's own editor for the column (none: the column opens no editor).
    void setEditControl(QWidget* control);
    bool IsSearchable() const { return isSearchable_; }
    void setIsSearchable(bool v) { isSearchable_ = v; }
    // The editor's validation: nothing to do, the flag is left as passed.
    void mEditControl_Validate(bool& Cancel) {}
    void RestoreDefaultEditor();

    // Library-internal members.
    int16_t idxIDField() const { return idxIDField_; }
    void setIdxIDField(int16_t v) { idxIDField_ = v; }
    int16_t idxValueField() const { return idxValueField_; }
    void setIdxValueField(int16_t v) { idxValueField_ = v; }
    void Create(DBGrid* parent, int16_t index, const QString& caption, const QString& fieldName,
                int32_t fieldNumber);
    void setIndex(int16_t v) { index_ = v; }
    // The column's data alignment, and the alignment of its header cell; the active cell
    // is left on the header cell.
    void SetAlignments(int16_t alignment, int16_t headerAlignment);
    void SetDefaultEditor(CellEditor* editor);
    bool HasCustomEditor() const { return customEditor_; }
    // The text of a code in the column's list; "" when the code is not listed.
    QString ChoiceText(const corvalt::Value& value) const;
    bool hasChoiceList() const { return !choiceList_.empty(); }
    DBGrid* Parent() const { return parent_; }
    int32_t FlexCol() const;

    // Cell editing: loads and shows the editor over the active cell; moves it there;
    // takes its value into the record (True when the grid may leave the cell).
    void ShowEditor();
    void OpenEditor() { ShowEditor(); }
    void PlaceEditor(double aInset);
    bool CommitEditor(bool aRaiseEvent);

private:
    void LoadChoiceList(const QString& styleData, int32_t dataType);
    static corvalt::Value ValueOfType(int32_t dataType, const QString& text);
    void connectEditor(CellEditor* editor);
    void disconnectEditor();
    void editorKeyDown(int16_t& KeyCode, int16_t& Shift);
    void editorButtonClick();
    stravon::DBField* field() const;
    void showEditMessage(const QString& text) const;

    QPointer<CellEditor> editControl_;
    int16_t index_ = 0;
    QString dataField_;
    int32_t lastWidth_ = 0;
    int32_t stretchFloor_ = 0;
    int32_t idxField_ = 0;
    bool button_ = false;
    QPointer<CellEditor> defaultEditor_;
    QString formatString_;
    QString inputMask_;
    bool isSearchable_ = false;
    bool customEditor_ = false;
    std::vector<std::pair<corvalt::Value, QString>> choiceList_;
    int16_t idxIDField_ = -1;
    int16_t idxValueField_ = -1;
    QPointer<DBGrid> parent_;
    std::vector<QMetaObject::Connection> editorConnections_;
};

class Columns {
public:
    explicit Columns(DBGrid* grid);
    ~Columns();

    // 0-based; error 9 outside the collection.
    std::shared_ptr<Column> Item(int16_t Index) const;
    std::shared_ptr<Column> operator[](int16_t Index) const { return Item(Index); }
    int32_t Count() const { return int32_t(items_.size()); }
    const std::vector<std::shared_ptr<Column>>& NewEnum() const { return items_; }
    std::vector<std::shared_ptr<Column>>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::shared_ptr<Column>>::const_iterator end() const { return items_.end(); }

    // Library-internal.
    std::shared_ptr<Column> Add(const QString& caption, const QString& dataField, int32_t idxField);
    std::shared_ptr<Column> AddField(const stravon::DBField& field);
    void Remove(int16_t index);
    void Clear();
    DBGrid* Grid() const { return grid_; }
    void releaseGrid() { grid_ = nullptr; }

private:
    QPointer<DBGrid> grid_;
    std::vector<std::shared_ptr<Column>> items_;
    int16_t count_ = 0;
};

}  // namespace lattora
