// The frame shared by the formatted text boxes of Zenthor: a row of
// borderless boxes with separator labels between them and an underline
// bracket of three lines, its colours, font, enabling, locking, separator
// character, the second look Quorvface, the Enter key and the click on the
// frame. TextDate, TextTime and TextNrFormat build on it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Shapes.h"

namespace zenthor {

using corvalt::widgets::OleColor;

enum class BoxAppearanceConst : int32_t { Flat = 0, Embossed = 1 };
enum class BoxBorderStyleConst : int32_t { None = 0, FixedSingle = 1 };
enum class BoxStyleConst : int32_t { Normal = 0, Quorvface = 1 };
enum class BirdConstants : int32_t { Cuc = 0, Vrabie = 1 };

// Conversions the three boxes share.
// The numeric value of a text: blanks skipped (also between digits), an optional
// sign, digits with at most one "." (whatever the locale), an optional exponent;
// reading stops at the first character that cannot continue the number; 0 when
// the text has none.
double numericValue(const QString& text);
// A number's shortest decimal text (15 significant digits, the locale's decimal separator).
QString writtenOut(double v);
// "0" put in front until the text has n characters.
QString padded(const QString& text, int n);
// The whole text as a 16-bit integer by the locale's rules; a text that is not a
// number (the empty text too) raises type mismatch (13).
int16_t integerOf(const QString& text);

// The caret position and selection length of a box as the keys see them: the
// start of the selection when there is one, else the caret.
int selStart(const QLineEdit* b);
int selLength(const QLineEdit* b);

class TextFrame : public corvalt::widgets::Control {
    Q_OBJECT
public:
    ~TextFrame() override;

    BoxAppearanceConst Appearance() const { return frameLook_; }
    virtual void setAppearance(BoxAppearanceConst v) = 0;
    virtual BoxBorderStyleConst BorderStyle() const { return borderStyle_; }
    virtual void setBorderStyle(BoxBorderStyleConst v) = 0;
    BoxStyleConst Style() const { return style_; }
    virtual void setStyle(BoxStyleConst v) = 0;

    OleColor BackColor() const { return backColor_; }
    virtual void setBackColor(OleColor c);
    OleColor ForeColor() const { return foreColor_; }
    virtual void setForeColor(OleColor c);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool v);
    QFont Font() const { return font(); }
    void setFont(const QFont& f);
    bool Locked() const { return locked_; }
    void setLocked(bool v);
    QString Mark() const { return mark_; }
    virtual void setMark(const QString& v);
    BirdConstants Pasare() const { return pasare_; }
    void setPasare(BirdConstants v) { pasare_ = v; }

    // The frame's own border (the number box's BorderStyle).
    BoxBorderStyleConst FrameBorder() const { return frameBorder_; }

    // Constituents by index, as the boxes are named (tx_date(0), lb_mark(0), Line1(0) ...).
    QLineEdit* box(int i) const { return boxes_.at(size_t(i)); }
    QLabel* markLabel(int i) const { return marks_.at(size_t(i)); }
    corvalt::widgets::LineShape* line(int i) const { return lines_.at(size_t(i)); }
    int boxCount() const { return int(boxes_.size()); }

signals:
    // Never raised; kept as the controls' one event.
    void Cucu();

protected:
    TextFrame(const QString& boxName, int boxCount, int markCount, const QString& defaultMark,
              QWidget* parent);

    // The frame look and border as they are drawn.
    void setFrameLook(BoxAppearanceConst v);
    void setFrameBorder(BoxBorderStyleConst v);
    // Pixels taken by the frame border on each side.
    int borderPixels() const;
    QPoint childOffset() const { return QPoint(borderPixels(), borderPixels()); }
    void placeChild(QWidget* w, double left, double top, double width, double height);

    // The underline bracket with the bottom of the row b and the right end R.
    void placeBracket(double b, double r, bool numberBracket);
    void colourLines();
    void setLinesVisible(bool v);

    // Twips measures in the frame's font.
    double textWidth(const QString& s) const;
    double textHeight(const QString& s) const;

    virtual void doLayout() = 0;
    void layoutControl() override { doLayout(); }

    // Box events. Returning true from boxKeyPress eats the key event.
    virtual bool boxKeyPress(int i, QKeyEvent* e) { return false; }
    virtual bool boxKeyRelease(int i, QKeyEvent* e) { return false; }
    virtual void boxFocusIn(int i, Qt::FocusReason reason) {}
    virtual void boxFocusOut(int i) {}
    virtual void boxTextChanged(int i) {}
    // A click in box i, once its button is up, after the box has placed its caret;
    // `entered` when the click gave it the focus. The parts of fixed length (date,
    // time) are typed over whole: a click selects the part's text, as entering it
    // does. The number keeps the caret where the click put it.
    virtual void boxClicked(int i, bool entered);
    // The focus entering the control from outside, and leaving it.
    virtual void controlEntered() {}
    virtual void controlLeft() {}
    virtual void frameClicked() {}

    // Puts the focus into a box (when the window can give it).
    void focusBox(int i);
    // Box i takes the focus with its whole text selected, ready to be typed over.
    void selectBox(int i);
    // Whether a key is the select-all key (Ctrl+A).
    static bool isSelectAll(const QKeyEvent* e);
    // Home, End and Ctrl+A in a row of fixed-length parts (date, time): the focus
    // goes to the first part (Home, Ctrl+A) or to the part `last` (End) with its
    // text selected, so that what is typed next replaces it. True when the key was
    // one of these; it is then consumed.
    bool partJumpKey(QKeyEvent* e, int last);
    // True while a box the focus is leaving is tidied (boxFocusOut): a text changed
    // then is no typing, and moves no focus.
    bool leavingBox_ = false;
    // Sets a box's text; the change runs boxTextChanged.
    void setBoxText(int i, const QString& text) { box(i)->setText(text); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

    // Stored-property helpers.
    OleColor backColor_ = corvalt::widgets::ole::White;
    OleColor foreColor_ = corvalt::widgets::ole::Blue;
    bool locked_ = false;
    QString mark_;
    QString defaultMark_;
    BoxStyleConst style_ = BoxStyleConst::Normal;
    BirdConstants pasare_ = BirdConstants::Vrabie;
    BoxBorderStyleConst borderStyle_ = BoxBorderStyleConst::None;
    BoxAppearanceConst frameLook_ = BoxAppearanceConst::Flat;
    BoxBorderStyleConst frameBorder_ = BoxBorderStyleConst::None;
    OleColor frameBackColor_ = corvalt::widgets::ole::White;
    OleColor frameForeColor_ = corvalt::widgets::ole::Blue;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    bool contains(const QWidget* w) const;

    // The box that a click is giving the focus, until the press reaches it.
    int clickEntered_ = -1;
    // The box the left button went down in (-1: none), and whether that press entered
    // the control; the click is the box's once the button comes up in it.
    int pressedBox_ = -1;
    bool pressEntered_ = false;
    std::vector<QLineEdit*> boxes_;
    std::vector<QLabel*> marks_;
    std::vector<corvalt::widgets::LineShape*> lines_;
};

}  // namespace zenthor
