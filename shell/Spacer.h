// Spacer: a collapsible section of a window. The header line carries a caption,
// an arrow or check-box glyph and, while the section is closed, an optional
// one-line summary; the body holds the section's controls. A click in the
// header, Enter, Space or the caption's access key opens or closes it. Several
// of them stacked make an accordion.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <cstdint>

#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class Spacer : public corvalt::widgets::Control {
    Q_OBJECT
public:
    using OleColor = corvalt::widgets::OleColor;
    static constexpr int32_t DefaultDropDownHeight = 1000;

    explicit Spacer(QWidget* parent = nullptr);
    ~Spacer() override;

    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor v);
    OleColor BackColorBox() const { return backColorBox_; }
    void setBackColorBox(OleColor v);
    QString Caption() const { return caption_; }
    void setCaption(const QString& v);
    QString Summary() const { return summary_; }
    void setSummary(const QString& v);
    QFont FontSummary() const { return fontSummary_; }
    void setFontSummary(const QFont& v);
    OleColor ForeColorSummary() const { return foreColorSummary_; }
    void setForeColorSummary(OleColor v);
    bool CheckBox() const { return checkBox_; }
    void setCheckBox(bool v);
    bool DropBox() const { return dropBox_; }
    void setDropBox(bool v);

    // True: the section is open, DropDownHeight high; False: only the header shows.
    bool DropDown() const { return dropDown_; }
    void setDropDown(bool v);
    // The open height in twips; it follows the resizing of the open section.
    int32_t DropDownHeight() const { return dropDownHeight_; }
    int32_t DropDownDelta() const { return dropDownHeight_ - headerHeight_; }
    // The header's height in twips, from the caption's and the summary's fonts.
    int32_t HeaderHeight() const { return headerHeight_; }
    // The controls placed inside the section.
    QList<QWidget*> Controls() const;

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    // Before the section opens (DropDown True) or closes; setting Cancel keeps it as it is.
    void OnDropDown(bool DropDown, bool& Cancel);
    void AfterDropDown(bool DropDown);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void layoutControl() override;

private:
    void computeHeaderHeight();
    void applyHeight();
    void grabAccessKey();
    OleColor containerBackColor() const;
    QFont containerFont() const;

    OleColor backColor_;
    OleColor backColorBox_;
    QString caption_;
    QString summary_;
    QFont fontSummary_;
    OleColor foreColorSummary_ = 0;
    bool checkBox_ = false;
    bool dropDown_ = false;
    int32_t dropDownHeight_ = DefaultDropDownHeight;
    bool dropBox_ = false;
    int32_t headerHeight_ = 0;
    int accessKeyId_ = 0;
};

}  // namespace corvalt::shell
