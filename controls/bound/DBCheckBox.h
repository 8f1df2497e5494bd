// DBCheckBox ("Fernholt.DBCheckBox"): one check box (constituent Check1) that
// fills the control and shows one field of a DBRecordset as unchecked (0),
// checked (1) or grey (2). A change is written back into the field when the
// box loses the focus.
#pragma once

#include <QCheckBox>

#include <optional>

#include "controls/bound/BoundControl.h"
#include "platform/widgets/OleColor.h"

namespace fernholt {

using corvalt::widgets::OleColor;

enum DBChkAlignement : int16_t { DBChkLeftJustify = 0, DBChkRightJustify = 1 };

class DBCheckBox : public BoundControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    ~DBCheckBox() override;

    static constexpr const char* Identifier = "Fernholt.DBCheckBox";

    QString Caption() const;
    void setCaption(const QString& v);
    int16_t Alignment() const;
    void setAlignment(int16_t v);
    OleColor BackColor() const;
    void setBackColor(OleColor v);
    OleColor ForeColor() const;
    void setForeColor(OleColor v);
    bool Enabled() const { return Check1_->isEnabled(); }
    void setEnabled(bool v);
    QFont Font() const { return Check1_->font(); }
    void setFont(const std::optional<QFont>& f);
    bool HandleEvents() const { return handleEvents_; }
    void setHandleEvents(bool v) { handleEvents_ = v; }
    // 0 unchecked, 1 checked, 2 grey. Setting a new state raises Click and marks it edited.
    int16_t Value() const;
    void setValue(int16_t v);
    QString Tag() const { return tag_; }
    void setTag(const QString& v) { tag_ = v; }
    const QString& UserMsg() const { return userMsg_; }
    void setUserMsg(const QString& v);
    bool NeedSave() const { return edited_; }

    QCheckBox* innerBox() const { return Check1_; }

    // The width of the check box and its whole caption, which a layout then gives it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    void Click();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);

protected:
    void ShowFieldValue() override;
    void showNoSource() override;
    bool hasPendingEdit() const override { return edited_; }
    corvalt::Value pendingValue() const override { return corvalt::Value(Value()); }
    void pendingWritten() override { edited_ = false; }
    void layoutControl() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box keeps the system's light ground and dark tick whatever colours the
    // window gives the control, and the caption stays readable on a dark ground (the
    // focus colour of many windows).
    void keepTickReadable();
    void writeBack();

    QCheckBox* Check1_;
    bool handleEvents_ = false;
    QString userMsg_;
    QString tag_;
    std::optional<QFont> userFont_;
    bool loading_ = false;
    bool edited_ = false;
};

}  // namespace fernholt
