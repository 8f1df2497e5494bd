/*
 * Puts the text of a bound field into Label1_ and turns the label's mouse events into signals. A
 * readable field, a Null and a failed read all end in setCaption, which refits the control when
 * autoSize_ is on and announces the change. showNoSource and ReadProperties write the label
 * directly and so skip that announcement. Colours, alignment, text and the enabled state are kept
 * in the label itself, and the getters read them back from there.
 */
#include "controls/bound/DBLabel.h"

#include <QMouseEvent>

#include "controls/bound/IgnoredError.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

using namespace corvalt::widgets;

namespace {

// The bits add up: left and right held together give 1 + 2 = 3.
int16_t buttonMask(Qt::MouseButtons b) {
    int16_t m = 0;
    if (b & Qt::LeftButton) m |= 1;
    if (b & Qt::RightButton) m |= 2;
    if (b & Qt::MiddleButton) m |= 4;
    return m;
}

// A number other than 1 or 2 falls back to left, so an odd stored value still gives a usable
// label.
Qt::Alignment qtAlignment(int16_t a) {
    switch (a) {
        case 1:
            return Qt::AlignRight | Qt::AlignTop;
        case 2:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

DBLabel::DBLabel(QWidget* parent) : BoundControl(parent) {
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(qtAlignment(0));
    // The label covers the whole control, so mouse events reach it first; this filter is how they
    // become signals of the control.
    Label1_->installEventFilter(this);
    setWidgetBackColor(Label1_, ole::InfoBackground);
    setWidgetForeColor(Label1_, ole::ButtonText);
}

DBLabel::~DBLabel() = default;

int16_t DBLabel::Alignment() const {
    const Qt::Alignment a = Label1_->alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void DBLabel::setAlignment(int16_t v) {
    Label1_->setAlignment(qtAlignment(v));
    Label1_->move(0, 0);
}

OleColor DBLabel::BackColor() const {
    return widgetBackColor(Label1_);
}

void DBLabel::setBackColor(OleColor v) {
    setWidgetBackColor(Label1_, v);
    notifyChanged(QStringLiteral("BackColor"));
}

OleColor DBLabel::ForeColor() const {
    return widgetForeColor(Label1_);
}

void DBLabel::setForeColor(OleColor v) {
    setWidgetForeColor(Label1_, v);
    notifyChanged(QStringLiteral("ForeColor"));
}

// The label gets its own flag as well, because Enabled() and WriteProperties ask the label and not
// the control.
void DBLabel::setEnabled(bool v) {
    QWidget::setEnabled(v);
    Label1_->setEnabled(v);
    notifyChanged(QStringLiteral("Enabled"));
}

// With no font given, the default QFont lets the label inherit the font of its parents again.
void DBLabel::setFont(const std::optional<QFont>& f) {
    userFont_ = f;
    Label1_->setFont(f ? *f : QFont());
    if (autoSize_) fitToLabel();
}

void DBLabel::fitToLabel() {
    Label1_->adjustSize();
    resize(Label1_->size());
}

void DBLabel::setAutoSize(bool v) {
    autoSize_ = v;
    notifyChanged(QStringLiteral("AutoSize"));
    // Pending events run before the label is measured, so the fit below sees their effect.
    processPendingEvents();
    if (v) {
        Label1_->move(0, 0);
        fitToLabel();
    }
}

void DBLabel::setCaption(const QString& v) {
    Label1_->setText(v);
    if (autoSize_) fitToLabel();
    notifyChanged(QStringLiteral("Caption"));
}

// The text starts empty and is set after the try block, so a Null or a failed read clears the
// label and the previous record's value does not stay on show.
void DBLabel::ShowFieldValue() {
    QString text;
    try {
        const corvalt::Value v = readField();
        if (!v.isNull()) text = v.toString();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBLabel::ShowFieldValue"));
    }
    setCaption(text);
}

void DBLabel::showNoSource() {
    Label1_->setText(QString());
}

void DBLabel::layoutControl() {
    Label1_->setGeometry(0, 0, width(), height());
}

void DBLabel::changeEvent(QEvent* e) {
    BoundControl::changeEvent(e);
    // Only an inherited font needs a refit here; setFont does its own for a font of the control.
    if (e->type() == QEvent::FontChange && !userFont_ && autoSize_) fitToLabel();
}

bool DBLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label1_) return false;
    auto mouse = [&](auto signal) {
        auto* me = static_cast<QMouseEvent*>(event);
        // For a move Qt reports no single button, so the mask comes from the buttons held down.
        int16_t button = buttonMask(event->type() == QEvent::MouseMove ? me->buttons() : me->button());
        int16_t shift = shiftOf(me->modifiers());
        float x = float(twips(int(me->position().x())));
        float y = float(twips(int(me->position().y())));
        (this->*signal)(button, shift, x, y);
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            mouse(&DBLabel::MouseDown);
            break;
        case QEvent::MouseMove:
            mouse(&DBLabel::MouseMove);
            break;
        case QEvent::MouseButtonRelease: {
            mouse(&DBLabel::MouseUp);
            auto* me = static_cast<QMouseEvent*>(event);
            // Click needs the release to land inside the label: pressing, dragging out and letting
            // go gives MouseUp alone.
            if (me->button() == Qt::LeftButton && Label1_->rect().contains(me->position().toPoint()))
                emit Click();
            break;
        }
        // Qt sends press, release, double click, release, so a double click raises MouseDown,
        // MouseUp, Click, DBLClick, MouseUp, Click.
        case QEvent::MouseButtonDblClick:
            emit DBLClick();
            break;
        default:
            break;
    }
    // The event is passed on in every case; the label still handles it itself.
    return false;
}

void DBLabel::InitProperties(const QString& containerName) {
    setFont(std::nullopt);
    if (parentWidget()) setWidgetBackColor(Label1_, widgetBackColor(parentWidget()));
    setCaption(containerName);
}

void DBLabel::ReadProperties(const PropertyBag& bag) {
    using corvalt::Value;
    setBackColor(OleColor(bag.ReadProperty("BackColor", Value(int32_t(ole::InfoBackground))).toInt32()));
    setWidgetForeColor(Label1_,
                       OleColor(bag.ReadProperty("ForeColor", Value(int32_t(ole::ButtonText))).toInt32()));
    Label1_->setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    // The font is read twice: first with the container's font as the default (for
    // the look), then with nothing, which leaves the stored font or none as UserFont.
    if (auto f = fontOf(bag.ReadProperty("Font", fontValue(font())))) Label1_->setFont(*f);
    Label1_->setText(bag.ReadProperty("Caption", Value("DBLabel")).toText());
    // Comes after the caption, so that the fit measures the stored text; setFont at the end fits
    // once more.
    setAutoSize(bag.ReadProperty("AutoSize", Value(true)).toBool());
    setAlignment(bag.ReadProperty("Alignment", Value(int16_t(0))).toInt16());
    setFont(fontOf(bag.ReadProperty("Font")));
}

// The third argument repeats the default that ReadProperties uses for the same name; change the
// two together.
void DBLabel::WriteProperties(PropertyBag& bag) const {
    using corvalt::Value;
    bag.WriteProperty("BackColor", Value(int32_t(BackColor())), Value(int32_t(ole::InfoBackground)));
    bag.WriteProperty("ForeColor", Value(int32_t(ForeColor())), Value(int32_t(ole::ButtonText)));
    bag.WriteProperty("Enabled", Value(Label1_->isEnabled()), Value(true));
    bag.WriteProperty("AutoSize", Value(autoSize_), Value(true));
    bag.WriteProperty("Caption", Value(Caption()), Value("DBLabel"));
    bag.WriteProperty("Alignment", Value(Alignment()), Value(int16_t(0)));
    bag.WriteProperty("IsUserFont", Value(userFont_.has_value()), Value(false));
    if (userFont_) bag.WriteProperty("Font", fontValue(Label1_->font()));
}

}  // namespace fernholt
