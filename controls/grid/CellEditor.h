// The grid's view of an in-cell editor: the control laid over the active cell
// (a bound text box, a bound combo box, the host's search control, or any
// control a window puts in a column's place). The grid creates its editors by
// identifier through the control factory and reaches their members through a
// CellEditor, the way a container reaches a control through its extender: the
// extender members (Tag, Visible, Enabled, Width, Move, ZOrder, SetFocus) work
// for every control; the members by name do what the control's own class
// offers and nothing for a control that lacks them.
//
// The adapter of a control class is registered by the class's meta-object name
// ("fernholt::DBTextBox"); a control of an unregistered class gets the plain
// adapter, which reports its key presses as KeyDown and offers the extender only.
// The adapters of the Fernholt editors live in the library lattora_fernholt; the
// adapter of the host's search control is built into the grid.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"
#include "platform/widgets/OleColor.h"

namespace corvalt::host {
class ZorvexNomenFactory;
}

namespace lattora {

using corvalt::widgets::OleColor;

class CellEditor : public QObject {
    Q_OBJECT
public:
    // The adapter becomes a child of the control and ends with it.
    explicit CellEditor(QWidget* control);
    ~CellEditor() override;

    QWidget* control() const { return control_; }
    // "DBTextBox", "DBComboBox", "ZorvexSearch", or the control's own class name.
    virtual QString className() const;

    // Extender members.
    const QString& Tag() const { return tag_; }
    void setTag(const QString& v) { tag_ = v; }
    bool Visible() const;
    void setVisible(bool v);
    bool Enabled() const;
    void setEnabled(bool v);
    double Width() const;  // twips
    // Twips in the parent's space; a negative height keeps the control's height.
    void Move(double left, double top, double width, double height = -1);
    void ZOrder();
    void SetFocus();

    // Members by name (common).
    virtual void setCaption(const QString&) {}
    virtual void setBorder(bool) {}
    virtual void setFont(const QFont& f);
    virtual void setBackColor(OleColor) {}

    // Members of a text box.
    virtual QString Text() const { return QString(); }
    virtual void setText(const QString&) {}
    virtual void setFormatString(const QString&) {}
    virtual void setMaxLength(int16_t) {}
    virtual int16_t Alignment() const { return 0; }
    virtual void setAlignment(int16_t) {}
    virtual void setLocked(bool) {}
    virtual void setSelStart(int32_t) {}
    virtual void setSelLength(int32_t) {}
    virtual void setUpperCase(bool) {}
    virtual void ForceUsrError(bool, const QString&) {}
    virtual void setUsrMaxValue(const corvalt::Value&) {}
    virtual void setUsrErrMsg(const QString&) {}
    virtual void setNumberOnly(bool) {}
    virtual void setShowButton(bool) {}
    virtual corvalt::Value GetValueAsDate() const { return corvalt::Value::null(); }

    // Members of a combo box and of the search control.
    virtual corvalt::Value ID() const { return corvalt::Value::null(); }
    virtual void setID(const corvalt::Value&) {}
    virtual void setListItems(const QString&) {}
    virtual void setDropDownWidth(int32_t) {}
    virtual void setSpeedSearch(bool) {}
    // Before the grid reads the value: the control takes what is typed in it.
    virtual void FinishTyping() {}

    // Members of the search control.
    virtual QString Value() const { return QString(); }
    virtual void setStyle(int16_t) {}
    virtual void setNullEntry(const QString&) {}
    virtual void AttachFactory(std::shared_ptr<corvalt::host::ZorvexNomenFactory>&) {}
    virtual void setIDNomen(const QString&) {}

signals:
    // Raised before the control reacts to the key; setting KeyCode to 0 drops it.
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void ButtonClick();

public:
    // Reports the key presses of `w` (the control or one of its parts) as KeyDown.
    void watchKeys(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> control_;
    std::vector<QPointer<QWidget>> watched_;
    QString tag_;
};

using CellEditorMaker = std::function<CellEditor*(QWidget* control)>;

// Registers the adapter of a control class, by its meta-object class name.
void registerCellEditor(const QString& className, CellEditorMaker maker);
// The adapter of the control: the one it has, else a new one of its class (or of the
// nearest registered base class), else a plain one.
CellEditor* cellEditorFor(QWidget* control);

}  // namespace lattora
