// The grid's adapters of the Fernholt editors (the bound text box and combo
// box used as in-cell editors), and the grid the Fernholt combo box opens as
// its grid drop-down. Both are installed when the library is loaded.
#include <QKeyEvent>
#include <QPointer>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/bound/Fernholt.h"
#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"

namespace lattora {

namespace {

class TextBoxEditor : public CellEditor {
public:
    explicit TextBoxEditor(fernholt::DBTextBox* box) : CellEditor(box), box_(box) {
        connect(box, &fernholt::DBTextBox::KeyDown, this, &CellEditor::KeyDown, Qt::DirectConnection);
        connect(box, &fernholt::DBTextBox::ButtonClick, this, &CellEditor::ButtonClick, Qt::DirectConnection);
        // The box passes Tab on to the focus chain without reporting it: the grid takes
        // it from the box's edits, to step to the next cell.
        for (QWidget* part : box->findChildren<QWidget*>())
            if (part->focusPolicy() != Qt::NoFocus) watchKeys(part);
    }
    QString className() const override { return QStringLiteral("DBTextBox"); }
    void setCaption(const QString& v) override { box_->setCaption(v); }
    void setBorder(bool v) override { box_->setBorder(v); }
    void setFont(const QFont& f) override { box_->setFont(f); }
    void setBackColor(OleColor c) override { box_->setBackColor(c); }
    QString Text() const override { return box_->Text(); }
    void setText(const QString& v) override { box_->setText(v); }
    void setFormatString(const QString& v) override { box_->setFormatString(v); }
    void setMaxLength(int16_t v) override { box_->setMaxLength(v); }
    int16_t Alignment() const override { return box_->Alignment(); }
    void setAlignment(int16_t v) override { box_->setAlignment(v); }
    void setLocked(bool v) override { box_->setLocked(v); }
    void setSelStart(int32_t v) override { box_->setSelStart(v); }
    void setSelLength(int32_t v) override { box_->setSelLength(v); }
    void setUpperCase(bool v) override { box_->setUpperCase(v); }
    void ForceUsrError(bool on, const QString& msg) override { box_->ForceUsrError(on, msg); }
    void setUsrMaxValue(const corvalt::Value& v) override { box_->setUsrMaxValue(v); }
    void setUsrErrMsg(const QString& v) override { box_->setUsrErrMsg(v); }
    void setNumberOnly(bool v) override { box_->setNumberOnly(v); }
    void setShowButton(bool v) override { box_->setShowButton(v); }
    corvalt::Value GetValueAsDate() const override { return box_->GetValueAsDate(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Tab || key == Qt::Key_Backtab) && CellEditor::eventFilter(watched, event);
    }

private:
    fernholt::DBTextBox* box_;
};

class ComboEditor : public CellEditor {
public:
    explicit ComboEditor(fernholt::DBComboBox* combo) : CellEditor(combo), combo_(combo) {
        connect(combo, &fernholt::DBComboBox::KeyDown, this, &CellEditor::KeyDown, Qt::DirectConnection);
    }
    QString className() const override { return QStringLiteral("DBComboBox"); }
    void setCaption(const QString& v) override { combo_->setCaption(v); }
    void setBorder(bool v) override { combo_->setBorder(v); }
    void setFont(const QFont& f) override { combo_->setFont(f); }
    void setBackColor(OleColor c) override { combo_->setBackColor(c); }
    corvalt::Value ID() const override { return combo_->ID(); }
    void setID(const corvalt::Value& v) override { combo_->setID(v); }
    // A list without any item is an empty list.
    void setListItems(const QString& v) override {
        try {
            combo_->setListItems(v);
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("ComboEditor::setListItems"));
        }
    }
    void setDropDownWidth(int32_t v) override { combo_->setDropDownWidth(v); }
    void setSpeedSearch(bool v) override { combo_->setSpeedSearch(v); }

private:
    fernholt::DBComboBox* combo_;
};

// The combo box's drop-down: a display grid of the source recordset.
class DropDownGrid : public fernholt::ComboDropDownGrid {
public:
    explicit DropDownGrid(QWidget* parent) : grid_(new DBGrid(parent)) {
        grid_->setObjectName(QStringLiteral("dgrid"));
        dblClick_ = QObject::connect(grid_, &DBGrid::DblClick, grid_, [this] {
            if (onDblClick) onDblClick();
        });
    }
    // The grid widget belongs to the combo box and may outlive this adapter.
    ~DropDownGrid() override { QObject::disconnect(dblClick_); }
    QWidget* widget() override { return grid_; }
    void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& source) override {
        if (grid_) grid_->setDBDataSource(source);
    }
    int ColumnCount() const override { return grid_ ? grid_->Columns()->Count() : 0; }
    int ColumnWidth(int index) const override {
        return grid_ ? grid_->Columns()->Item(int16_t(index))->Width() : 0;
    }
    void setHeaderHeight(int twips) override {
        if (grid_) grid_->setHeaderHeight(int16_t(twips));
    }
    void setAutoSizeColumn(int index) override {
        if (grid_) grid_->setAutoSizeColumn(int16_t(index));
    }
    void setBackColor(OleColor c) override {
        if (grid_) grid_->setBackColor(c);
    }

private:
    QPointer<DBGrid> grid_;
    QMetaObject::Connection dblClick_;
};

const bool installed = [] {
    fernholt::registerControls();
    registerCellEditor(QString::fromLatin1(fernholt::DBTextBox::staticMetaObject.className()),
                       [](QWidget* w) -> CellEditor* {
                           auto* box = qobject_cast<fernholt::DBTextBox*>(w);
                           return box ? new TextBoxEditor(box) : nullptr;
                       });
    registerCellEditor(QString::fromLatin1(fernholt::DBComboBox::staticMetaObject.className()),
                       [](QWidget* w) -> CellEditor* {
                           auto* combo = qobject_cast<fernholt::DBComboBox*>(w);
                           return combo ? new ComboEditor(combo) : nullptr;
                       });
    fernholt::setDropDownGridFactory([](QWidget* parent) -> std::unique_ptr<fernholt::ComboDropDownGrid> {
        return std::make_unique<DropDownGrid>(parent);
    });
    return true;
}();

}  // namespace

}  // namespace lattora
