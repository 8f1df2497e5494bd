#include "controls/bound/ZorvexButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"

namespace fernholt {

using namespace corvalt::widgets;

namespace {

constexpr OleColor NormalBorder = 0xC0C0C0;
constexpr OleColor HoverFace = 0xE0E0E0;
constexpr int HoverTimeMs = 400;

int16_t buttonMask(Qt::MouseButtons b) {
    int16_t m = 0;
    if (b & Qt::LeftButton) m |= 1;
    if (b & Qt::RightButton) m |= 2;
    if (b & Qt::MiddleButton) m |= 4;
    return m;
}

// The caption as shown: "&" marks the access key (underlined), "&&" is an "&".
QString captionHtml(const QString& caption) {
    QString out;
    bool marked = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            const QChar next = caption[++i];
            if (next == QLatin1Char('&')) {
                out += QStringLiteral("&amp;");
            } else if (!marked) {
                out += QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
                marked = true;
            } else {
                out += QString(next).toHtmlEscaped();
            }
            continue;
        }
        if (c == QLatin1Char('&')) continue;  // a trailing "&" marks nothing
        out += QString(c).toHtmlEscaped();
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- cMouseTrack

cMouseTrack::cMouseTrack(QObject* parent) : QObject(parent) {
    hoverTimer_.setSingleShot(true);
    hoverTimer_.setInterval(HoverTimeMs);
    connect(&hoverTimer_, &QTimer::timeout, this, [this] {
        if (!tracking_) return;
        tracking_ = false;
        const Qt::MouseButtons b = QApplication::mouseButtons();
        int32_t shift = 0;
        if (QApplication::keyboardModifiers() & Qt::ControlModifier) shift |= 2;
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier) shift |= 1;
        emit MouseHover(buttonMask(b), shift, float(lastPos_.x()), float(lastPos_.y()));
    });
}

cMouseTrack::~cMouseTrack() {
    DetachMouseTracking();
}

void cMouseTrack::AttachMouseTracking(QWidget* objTo, int32_t eForceMethod) {
    method_ = eForceMethod == -1 ? 0 : eForceMethod;
    DetachMouseTracking();
    if (!objTo) return;
    tracked_ = objTo;
    tracked_->setMouseTracking(true);
    tracked_->installEventFilter(this);
}

void cMouseTrack::StartMouseTracking() {
    if (tracking_ || !tracked_) return;
    tracking_ = true;
    hoverTimer_.start();
}

void cMouseTrack::DetachMouseTracking() {
    if (!tracked_) return;
    tracked_->removeEventFilter(this);
    tracked_.clear();
    tracking_ = false;
    hoverTimer_.stop();
}

bool cMouseTrack::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tracked_) return false;
    switch (event->type()) {
        case QEvent::Leave:
            if (tracking_) {
                tracking_ = false;
                hoverTimer_.stop();
                emit MouseLeave();
            }
            break;
        case QEvent::MouseMove:
            lastPos_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (tracking_) hoverTimer_.start();
            break;
        case QEvent::WindowDeactivate:
            if (tracking_ && method_ == 2) {
                tracking_ = false;
                emit MouseLeave();
            }
            break;
        default:
            break;
    }
    return false;
}

// ---------------------------------------------------------------- ZorvexButton

ZorvexButton::ZorvexButton(QWidget* parent) : Control(parent) {
    spBorder_ = new RectShape(this);
    spBorder_->setObjectName(QStringLiteral("spBorder"));
    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setTextFormat(Qt::RichText);
    lblCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCaption_->installEventFilter(this);
    lblCaption_->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setLook(Look::Normal);
    ensureTracker();
}

ZorvexButton::~ZorvexButton() {
    delete shortcut_.data();
}

void ZorvexButton::ensureTracker() {
    if (mTrack_ || !AmbientUserMode()) return;
    mTrack_ = std::make_unique<cMouseTrack>();
    mTrack_->AttachMouseTracking(this, mTrack_->Method());
    connect(mTrack_.get(), &cMouseTrack::MouseLeave, this, [this] { setLook(Look::Normal); });
}

int32_t ZorvexButton::Alignment() const {
    const Qt::Alignment a = lblCaption_->alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void ZorvexButton::setAlignment(int32_t v) {
    const Qt::Alignment h = v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    lblCaption_->setAlignment(h | Qt::AlignVCenter);
}

void ZorvexButton::setCaption(const QString& v) {
    caption_ = v;
    lblCaption_->setText(captionHtml(v));
    accessKey_ = QChar();
    const qsizetype amp = v.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 1 < v.size()) accessKey_ = v[amp + 1].toUpper();
    updateShortcut();
    layoutControl();
}

void ZorvexButton::updateShortcut() {
    delete shortcut_.data();
    if (accessKey_.isNull() || window() == this) return;
    // The container's access key: Alt and the character, anywhere in the window.
    shortcut_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(accessKey_.unicode())), window());
    shortcut_->setContext(Qt::WindowShortcut);
    connect(shortcut_, &QShortcut::activated, this, [this] {
        if (isEnabled()) emit Click();
    });
}

void ZorvexButton::changeEvent(QEvent* e) {
    Control::changeEvent(e);
    if (e->type() == QEvent::ParentChange) updateShortcut();
}

void ZorvexButton::setEnabled(bool v) {
    QWidget::setEnabled(v);
    lblCaption_->setEnabled(v);
}

void ZorvexButton::setFont(const QFont& f) {
    lblCaption_->setFont(f);
    layoutControl();
}

void ZorvexButton::setLook(Look look) {
    look_ = look;
    switch (look) {
        case Look::Normal:
            spBorder_->setBorderColor(defaultFlag_ ? ole::Black : NormalBorder);
            face_ = ole::ButtonFace;
            break;
        case Look::Hover:
            spBorder_->setBorderColor(ole::Black);
            face_ = HoverFace;
            break;
        case Look::Pressed:
            face_ = ole::White;
            break;
    }
    update();
}

void ZorvexButton::ambientDisplayAsDefaultChanged() {
    if (AmbientDisplayAsDefault() == defaultFlag_) return;
    defaultFlag_ = AmbientDisplayAsDefault();
    setLook(Look::Normal);
}

void ZorvexButton::pointerMoved() {
    if (mTrack_ && !mTrack_->Tracking()) {
        setLook(Look::Hover);
        mTrack_->StartMouseTracking();
    }
}

void ZorvexButton::pressed(QMouseEvent* e, QWidget* part) {
    setLook(Look::Pressed);
    int16_t button = buttonMask(e->button());
    int16_t shift = shiftOf(e->modifiers());
    float x = float(twips(int(e->position().x())));
    float y = float(twips(int(e->position().y())));
    emit MouseDown(button, shift, x, y);
}

void ZorvexButton::released(QMouseEvent* e, QWidget* part) {
    setLook(Look::Hover);
    int16_t button = buttonMask(e->button());
    int16_t shift = shiftOf(e->modifiers());
    float x = float(twips(int(e->position().x())));
    float y = float(twips(int(e->position().y())));
    emit MouseUp(button, shift, x, y);
    if (e->button() == Qt::LeftButton && part->rect().contains(e->position().toPoint())) emit Click();
}

void ZorvexButton::mouseMoveEvent(QMouseEvent* e) {
    Control::mouseMoveEvent(e);
    pointerMoved();
}

void ZorvexButton::mousePressEvent(QMouseEvent* e) {
    pressed(e, this);
}

void ZorvexButton::mouseReleaseEvent(QMouseEvent* e) {
    released(e, this);
}

bool ZorvexButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lblCaption_) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
            pointerMoved();
            return false;
        case QEvent::MouseButtonPress:
            pressed(static_cast<QMouseEvent*>(event), lblCaption_);
            return true;
        case QEvent::MouseButtonRelease:
            released(static_cast<QMouseEvent*>(event), lblCaption_);
            return true;
        default:
            return false;
    }
}

void ZorvexButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(face_));
}

void ZorvexButton::layoutControl() {
    const double W = widthTwips();
    const double H = heightTwips();
    spBorder_->setRectTwips(0, 0, W, H);
    const double textH = twips(QFontMetrics(lblCaption_->font()).height());
    placeTwips(lblCaption_, 30, (H - textH) / 2, W - 60, textH);
}

void ZorvexButton::InitProperties(const QString& containerName) {
    caption_ = containerName;
    lblCaption_->setText(captionHtml(containerName));
    accessKey_ = QChar();
}

void ZorvexButton::ReadProperties(const PropertyBag& bag) {
    using corvalt::Value;
    setCaption(bag.ReadProperty("Caption", Value("Caption")).toText());
    setAlignment(bag.ReadProperty("Alignment", Value(int32_t(0))).toInt32());
    setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    ensureTracker();
}

void ZorvexButton::WriteProperties(PropertyBag& bag) const {
    using corvalt::Value;
    bag.WriteProperty("Caption", Value(caption_));
    bag.WriteProperty("Alignment", Value(Alignment()));
    bag.WriteProperty("Enabled", Value(lblCaption_->isEnabled()));
}

}  // namespace fernholt
