/*
 * Binds a check box to a field: the value read becomes unchecked, checked or grey, and a changed
 * state is written back when the inner box loses focus. The inner Check1_ does the drawing and
 * takes the focus, while this class filters its events to raise the key signals and start the
 * write. Two flags steer the cycle: loading_ marks changes that come from the field, and edited_
 * marks a state still to be written. Colour changes must be followed by keepTickReadable, which
 * rebuilds the palette around them.
 */
#include "controls/bound/DBCheckBox.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/bound/IgnoredError.h"
#include "platform/widgets/Keys.h"

namespace fernholt {

using namespace corvalt::widgets;

namespace {

// A check box whose clicks go between unchecked and checked; grey comes only from
// the program.
class TwoWayCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Overridden because the box is tristate, and the base class would make grey one of the steps
    // of a click.
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

// Anything other than 1 and 2 is unchecked, -1 included, so a stored True has to become 1 before
// it gets here, as ShowFieldValue sees to.
Qt::CheckState qtState(int16_t v) {
    return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// Lightness runs from 0 to 255, so this splits the colours at the middle.
bool dark(const QColor& c) {
    return c.lightness() < 128;
}

}  // namespace

DBCheckBox::DBCheckBox(QWidget* parent) : BoundControl(parent) {
    Check1_ = new TwoWayCheckBox(this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setTristate(true);
    Check1_->installEventFilter(this);
    // Focus given to the control lands on the inner box, whose FocusOut is what triggers
    // writeBack.
    setFocusProxy(Check1_);
    setWidgetBackColor(Check1_, ole::InfoBackground);
    setWidgetForeColor(Check1_, ole::ButtonText);
    keepTickReadable();
    // Runs only when the state really changes. Click is emitted for changes from the field and the
    // program too, but edited_ is set only outside loading, so a state changed through setValue
    // counts as an edit.
    connect(Check1_, &QCheckBox::stateChanged, this, [this] {
        emit Click();
        if (!loading_) edited_ = true;
    });
}

DBCheckBox::~DBCheckBox() = default;

QString DBCheckBox::Caption() const {
    return Check1_->text();
}

void DBCheckBox::setCaption(const QString& v) {
    Check1_->setText(v);
    // The caption's width is part of sizeHint, so the layout has to ask for it again.
    updateGeometry();
    notifyChanged(QStringLiteral("Caption"));
}

// As wide as the box and its whole caption; the height stays the layout's to give, as
// it was before the caption's width was known to it.
QSize DBCheckBox::sizeHint() const {
    return QSize(Check1_->sizeHint().width(), BoundControl::sizeHint().height());
}

QSize DBCheckBox::minimumSizeHint() const {
    return QSize(Check1_->minimumSizeHint().width(), BoundControl::minimumSizeHint().height());
}

int16_t DBCheckBox::Alignment() const {
    return Check1_->layoutDirection() == Qt::RightToLeft ? 1 : 0;
}

void DBCheckBox::setAlignment(int16_t v) {
    Check1_->setLayoutDirection(v == DBChkRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

OleColor DBCheckBox::BackColor() const {
    return widgetBackColor(Check1_);
}

void DBCheckBox::setBackColor(OleColor v) {
    setWidgetBackColor(Check1_, v);
    keepTickReadable();
    notifyChanged(QStringLiteral("BackColor"));
}

OleColor DBCheckBox::ForeColor() const {
    return widgetForeColor(Check1_);
}

void DBCheckBox::setForeColor(OleColor v) {
    setWidgetForeColor(Check1_, v);
    keepTickReadable();
    notifyChanged(QStringLiteral("ForeColor"));
}

void DBCheckBox::setEnabled(bool v) {
    QWidget::setEnabled(v);
    Check1_->setEnabled(v);
    notifyChanged(QStringLiteral("Enabled"));
}

// Without a font the box goes back to the default one, and WriteProperties then stores no Font.
void DBCheckBox::setFont(const std::optional<QFont>& f) {
    userFont_ = f;
    Check1_->setFont(f ? *f : QFont());
    updateGeometry();
}

int16_t DBCheckBox::Value() const {
    switch (Check1_->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void DBCheckBox::setValue(int16_t v) {
    Check1_->setCheckState(qtState(v));
}

void DBCheckBox::setUserMsg(const QString& v) {
    userMsg_ = v;
    notifyChanged(QStringLiteral("UserMsg"));
}

// Grey is the fallback: it stays when the field cannot be read or holds a number outside 0 to 2. A
// field holding -1 or 1 shows checked, 0 unchecked, and 5 grey. After a failed read no record is
// remembered as the shown one.
void DBCheckBox::ShowFieldValue() {
    loading_ = true;
    int16_t state = 2;
    try {
        const corvalt::Value v = readField();
        int16_t n = v.isBoolean() ? (v.toBool() ? 1 : 0) : v.toInt16();
        // True is -1, in Boolean fields and in the integer flag columns alike.
        if (n == -1) n = 1;
        if (n >= 0 && n <= 2) state = n;
        rememberShownRecord();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBCheckBox::ShowFieldValue"));
        forgetShownRecord();
    }
    Check1_->setCheckState(qtState(state));
    // Cleared only after the state is set, so showing a record also drops the mark of an earlier
    // edit.
    edited_ = false;
    loading_ = false;
}

// Empties the caption but leaves the check state as it is.
void DBCheckBox::showNoSource() {
    Check1_->setText(QString());
    updateGeometry();
}

// Does nothing without an edit, a source or a field name. When the write is refused, edited_ stays
// set, so the next loss of focus tries again; the focus returns to the box before the message
// appears, provided handleEvents_ is set.
void DBCheckBox::writeBack() {
    if (!edited_ || !DBDataSource() || DBDataField().isEmpty()) return;
    const bool ok = tryWrite([&] { writeField(corvalt::Value(Value())); },
                             [&](int number, const QString& description) {
                                 if (handleEvents_) Check1_->setFocus(Qt::OtherFocusReason);
                                 reportSaveError(this, number, description);
                             });
    if (ok) edited_ = false;
}

bool DBCheckBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Check1_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Tab and Backtab pass straight through without key signals, so they go on moving the
            // focus.
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
            int16_t code = keyCodeOf(ke);
            int16_t shift = shiftOf(ke->modifiers());
            const int16_t origCode = code;
            emit KeyDown(code, shift);
            int16_t ascii = keyAsciiOf(ke);
            const int16_t origAscii = ascii;
            if (ascii) emit KeyPress(ascii);
            // A handler swallows a key by setting its argument to 0. For a key with a character,
            // only clearing it in KeyPress counts; for one without, such as an arrow, clearing the
            // code in KeyDown does.
            if (origAscii && ascii == 0) return true;
            return origCode && code == 0 && !origAscii;
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
            int16_t code = keyCodeOf(ke);
            int16_t shift = shiftOf(ke->modifiers());
            emit KeyUp(code, shift);
            return code == 0;
        }
        case QEvent::FocusOut:
            // The box handles the event first and the write follows, so a refused write can take
            // the focus back after the loss is complete. Returning true keeps Qt from delivering
            // the event a second time. The cast is needed because event is protected in QCheckBox
            // but public in QObject.
            static_cast<QObject*>(Check1_)->event(event);
            writeBack();
            return true;
        default:
            return false;
    }
}

void DBCheckBox::keepTickReadable() {
    // The colours the window sets colour the ground around the box; the box itself is
    // drawn on the Base role with the tick in the Text role, which stay the system's.
    const QPalette system = QApplication::palette(Check1_);
    QPalette pal = Check1_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, system.color(group, QPalette::Base));
        pal.setColor(group, QPalette::Text, system.color(group, QPalette::Text));
    }
    const QColor ground = toQColor(widgetBackColor(Check1_));
    const QColor caption = toQColor(widgetForeColor(Check1_));
    // A caption on the same side of the middle as its ground would be hard to read, so a system
    // colour replaces it. With a ground of lightness 40 and a caption of 0 both are dark, and the
    // caption takes HighlightedText; two light colours give WindowText.
    if (dark(ground) == dark(caption))
        pal.setColor(QPalette::WindowText, dark(ground) ? system.color(QPalette::HighlightedText)
                                                          : system.color(QPalette::WindowText));
    else
        pal.setColor(QPalette::WindowText, caption);
    Check1_->setPalette(pal);
}

void DBCheckBox::layoutControl() {
    Check1_->setGeometry(0, 0, width(), height());
}

// Starts a new control with the container's name as its caption, the default font and its parent's
// background. The palette is rebuilt last because it depends on that background.
void DBCheckBox::InitProperties(const QString& containerName) {
    Check1_->setText(containerName);
    updateGeometry();
    setFont(std::nullopt);
    if (parentWidget()) setWidgetBackColor(Check1_, widgetBackColor(parentWidget()));
    keepTickReadable();
}

void DBCheckBox::ReadProperties(const PropertyBag& bag) {
    setDBDataField(bag.ReadProperty("DBDataField", corvalt::Value("")).toText());
    // Calls keepTickReadable while the old caption colour is still in place, so it is called again
    // once ForeColor has been read.
    setBackColor(
        OleColor(bag.ReadProperty("BackColor", corvalt::Value(int32_t(ole::InfoBackground))).toInt32()));
    setWidgetForeColor(
        Check1_, OleColor(bag.ReadProperty("ForeColor", corvalt::Value(int32_t(ole::ButtonText))).toInt32()));
    keepTickReadable();
    setEnabled(bag.ReadProperty("Enabled", corvalt::Value(true)).toBool());
    Check1_->setText(bag.ReadProperty("Caption", corvalt::Value("DBCheckBox")).toText());
    updateGeometry();
    // The fallback is the current alignment, not a fixed value, so a bag without the property
    // changes nothing here.
    setAlignment(bag.ReadProperty("Alignment", corvalt::Value(Alignment())).toInt16());
    Check1_->setCheckState(qtState(bag.ReadProperty("Value", corvalt::Value(int16_t(0))).toInt16()));
    setFont(fontOf(bag.ReadProperty("Font")));
    setUserMsg(bag.ReadProperty("UserMsg", corvalt::Value("")).toText());
}

void DBCheckBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("DBDataField", corvalt::Value(DBDataField()), corvalt::Value(""));
    bag.WriteProperty("BackColor", corvalt::Value(int32_t(BackColor())),
                      corvalt::Value(int32_t(ole::InfoBackground)));
    bag.WriteProperty("ForeColor", corvalt::Value(int32_t(ForeColor())),
                      corvalt::Value(int32_t(ole::ButtonText)));
    bag.WriteProperty("Enabled", corvalt::Value(Check1_->isEnabled()), corvalt::Value(true));
    bag.WriteProperty("Caption", corvalt::Value(Caption()), corvalt::Value("DBCheckBox"));
    bag.WriteProperty("Alignment", corvalt::Value(Alignment()), corvalt::Value(int16_t(0)));
    bag.WriteProperty("Value", corvalt::Value(Value()), corvalt::Value(int16_t(0)));
    // Font is stored only when setFont was given one, so a box on the default font does not pin
    // that font in the bag.
    if (userFont_) bag.WriteProperty("Font", fontValue(Check1_->font()));
    bag.WriteProperty("UserMsg", corvalt::Value(userMsg_), corvalt::Value(""));
}

}  // namespace fernholt
