// DBLabel ("Fernholt.DBLabel"): shows, read-only, the value of one field of a
// DBRecordset in the current record as the text of one label (constituent
// Label1). It follows the recordset as its listener and forwards the label's
// mouse events.
#pragma once

#include <QLabel>

#include <optional>

#include "controls/bound/BoundControl.h"
#include "platform/widgets/OleColor.h"

namespace fernholt {

using corvalt::widgets::OleColor;

class DBLabel : public BoundControl {
    Q_OBJECT
public:
    explicit DBLabel(QWidget* parent = nullptr);
    ~DBLabel() override;

    static constexpr const char* Identifier = "Fernholt.DBLabel";

    int16_t Alignment() const;
    void setAlignment(int16_t v);
    OleColor BackColor() const;
    void setBackColor(OleColor v);
    OleColor ForeColor() const;
    void setForeColor(OleColor v);
    bool Enabled() const { return Label1_->isEnabled(); }
    void setEnabled(bool v);
    QFont Font() const { return Label1_->font(); }
    void setFont(const std::optional<QFont>& f);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    QString Caption() const { return Label1_->text(); }
    void setCaption(const QString& v);
    QString Tag() const { return tag_; }
    void setTag(const QString& v) { tag_ = v; }

    QLabel* innerLabel() const { return Label1_; }

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    void Click();
    void DBLClick();
    // Button and Shift masks; x and y in twips of the inner label.
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);

protected:
    void ShowFieldValue() override;
    void showNoSource() override;
    bool showsOnlyInUserMode() const override { return false; }
    void layoutControl() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    void fitToLabel();

    QLabel* Label1_;
    bool autoSize_ = true;
    std::optional<QFont> userFont_;
    QString tag_;
};

}  // namespace fernholt
