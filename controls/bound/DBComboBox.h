// DBComboBox ("Fernholt.DBComboBox"): the user chooses one item out of a set
// of items, each an ID and a text, and the control keeps the chosen ID in one
// field of a target recordset (DBTarget, DBTargetField).
//
// Two modes, chosen by whether DBSource is set:
// - list drop-down: the items live in the hidden list control cmbList (only
//   its drop-down part is shown), with the ID of item i in mIDs[i];
// - grid drop-down: the items are the records of the source recordset
//   (DBSource, text field DBField, ID field DBIDField), shown in the drop-down
//   grid dgrid; the chosen item is the source's current record.
//
// The drop-down grid is the data grid of its own library; it plugs in through
// setDropDownGridFactory. Until one is installed the grid drop-down works
// (ID, keys, search, source moves) but opening it shows no grid.
//
// Constituents: lblCaption, lblValue, txtValue, imgBut, lTop, lBottom, lRight,
// lblSearch, cmbList, dgrid (when a grid is installed), cmdStorage.
// Events are Qt signals with their arguments by reference, raised before the
// control acts on the key (connect them directly).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/bound/BoundControl.h"
#include "controls/bound/ComboGridDropDown.h"
#include "controls/bound/ComboSearch.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Shapes.h"

namespace fernholt {

using corvalt::widgets::OleColor;

enum DBComboStyleConstants : int32_t { DBDropDownList = 0, DBDropDownCombo = 1 };

class DBComboBox : public corvalt::widgets::Control {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    ~DBComboBox() override;

    // As wide as its caption, its longest item and the button, in the font the value is
    // drawn in, also at its smallest: a layout never cuts an item; as high as it makes
    // itself.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr const char* Identifier = "Fernholt.DBComboBox";

    // Items.
    // "0-Nu;1-Da": items separated by ";", each an ID, "-" and the text. A text that
    // gives no item empties the list and raises 9 (subscript out of range).
    void setListItems(const QString& v);
    QString ListItems() const;
    void AddItem(const corvalt::Value& aID, const QString& aValue);
    // A position outside the list raises 5.
    void RemoveItem(const corvalt::Value& aIndex);
    void Clear();
    void ListClear() { Clear(); }
    int16_t ListCount() const;
    int16_t ListIndex() const;
    // A position outside -1 .. count-1 raises 380.
    void setListIndex(int16_t v);

    // The chosen ID (Null when none); never raises.
    corvalt::Value ID() const;
    // Shows the item with that ID; never raises (a failure empties Value).
    void setID(const corvalt::Value& v);
    // The shown text.
    QString Value() const;
    void setValue(const QString& v);

    // Source and target.
    const std::shared_ptr<stravon::DBRecordset>& DBSource() const { return source_; }
    void setDBSource(const std::shared_ptr<stravon::DBRecordset>& rs);
    const QString& DBField() const { return dbField_; }
    void setDBField(const QString& v);
    const QString& DBIDField() const { return dbIDField_; }
    void setDBIDField(const QString& v) { dbIDField_ = v; }
    const std::shared_ptr<stravon::DBRecordset>& DBTarget() const { return target_; }
    void setDBTarget(const std::shared_ptr<stravon::DBRecordset>& rs);
    const QString& DBTargetField() const { return targetField_; }
    void setDBTargetField(const QString& v);

    QComboBox* GetComboBox() const { return cmbList_; }
    QWidget* GetDBGrid() const;
    QWidget* DBGrid() const { return GetDBGrid(); }

    // Drop-down, keys and search.
    bool SpeedSearch() const { return speedSearch_; }
    void setSpeedSearch(bool v) { speedSearch_ = v; }
    bool IsDropDown() const;
    int32_t DropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int32_t v) { dropDownWidth_ = v; }

    // Layout and look.
    QString Caption() const { return lblCaption_->text(); }
    void setCaption(const QString& v);
    int16_t Alignment() const;
    void setAlignment(int16_t v);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool v);
    bool Border() const { return border_; }
    void setBorder(bool v);
    OleColor BackColor() const;
    void setBackColor(OleColor v);
    OleColor ForeColor() const;
    void setForeColor(OleColor v);
    OleColor ForeColorCaption() const;
    void setForeColorCaption(OleColor v);
    bool UpperCase() const;
    void setUpperCase(bool v);
    QString Tag() const { return tag_; }
    void setTag(const QString& v) { tag_ = v; }
    QString UserMsg() const { return userMsg_; }
    void setUserMsg(const QString& v) { userMsg_ = v; }
    QFont Font() const { return lblCaption_->font(); }
    void setFont(const std::optional<QFont>& f);
    DBComboStyleConstants ComboStyle() const { return comboStyle_; }
    void setComboStyle(DBComboStyleConstants v);
    float WidthEditor() const { return widthEditor_; }
    void setWidthEditor(float v);
    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor v);

    // The listener cookie the target gave this control.
    int32_t Cookie() const { return targetListener_->Cookie(); }
    // The drop-down grid's size as last prepared, in twips.
    QSize gridSizeTwips() const { return gridSize_; }
    QLabel* searchLabel() const { return lblSearch_; }

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    void Change();
    void DropDown();
    void RollUp();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);

protected:
    void layoutControl() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool gridMode() const { return source_ != nullptr; }
    void SelectListIndex(int position);
    void listClicked();
    void ShowSourceRecord();
    void SyncFromTarget();
    void BindTargetField();
    void writeTarget(const corvalt::Value& v);
    void RollDown();
    void RollUpDropDown();
    void PrepareGridDropDown();
    void hideSearch();
    void ensureGrid();
    // The whole key handling; returns true when the key was used up.
    bool handleKeyDown(QKeyEvent* e);
    bool handleKeyPress(QKeyEvent* e);
    // A press on the button or on the value: opens the drop-down, or closes it.
    void toggleOnPress();
    void focusEntered();
    void focusLeft();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool contains(const QWidget* w) const;
    void setListSilently(const std::function<void()>& f);
    void showEnabledLook();
    void setLinesColor(OleColor c);
    bool sourceEmpty() const;
    bool sourceOff() const;

    QLabel* lblCaption_;
    QLabel* lblValue_;
    QLineEdit* txtValue_;
    QLabel* imgBut_;
    corvalt::widgets::LineShape* lTop_;
    corvalt::widgets::LineShape* lBottom_;
    corvalt::widgets::LineShape* lRight_;
    QLabel* lblSearch_;
    QComboBox* cmbList_;
    QPushButton* cmdStorage_;
    std::unique_ptr<ComboDropDownGrid> dgrid_;
    std::unique_ptr<ComboSearch> search_;

    std::vector<corvalt::Value> mIDs_;
    std::shared_ptr<stravon::DBRecordset> source_;
    std::shared_ptr<stravon::IRecordsetSupport> sourceSupport_;
    std::shared_ptr<RecordsetListener> sourceListener_;
    QString dbField_;
    QString dbIDField_;
    std::shared_ptr<stravon::DBRecordset> target_;
    std::shared_ptr<stravon::IRecordsetSupport> targetSupport_;
    std::shared_ptr<RecordsetListener> targetListener_;
    QString targetField_;
    bool syncingFromTarget_ = false;
    QString cmbListTag_;
    QString txtValueTag_;
    DBComboStyleConstants comboStyle_ = DBDropDownList;
    bool gridPrepared_ = false;
    bool gridDropped_ = false;
    // On for a control made in code, as for a new control in the designer; a stored
    // control without the property has it off (ReadProperties).
    bool speedSearch_ = true;
    int32_t dropDownWidth_ = 0;
    bool border_ = false;
    OleColor borderColor_ = corvalt::widgets::ole::Blue;
    OleColor heldBack_ = corvalt::widgets::ole::InfoBackground;
    OleColor heldFore_ = corvalt::widgets::ole::WindowText;
    std::optional<QFont> userFont_;
    // The width of the longest item in the value's font, -1 until measured again (the
    // list or the font changed).
    mutable int longestItem_ = -1;
    void listOrFontChanged();
    float widthEditor_ = 0;
    QString tag_;
    QString userMsg_;
    QSize gridSize_;
    bool hasFocus_ = false;
    bool writingTarget_ = false;
};

}  // namespace fernholt
