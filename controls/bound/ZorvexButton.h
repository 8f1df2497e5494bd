// ZorvexButton ("Fernholt.ZorvexButton"): a flat push button drawn from its
// face (the control's background), the border spBorder and the caption
// lblCaption. It takes a hover look when the pointer comes over it, a pressed
// look while a mouse button is down and its normal look again when the
// tracker cMouseTrack reports that the pointer has left.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <memory>

#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Shapes.h"

namespace fernholt {

using corvalt::widgets::OleColor;

// Reports when the pointer leaves (and rests over) one widget. Method keeps the
// mechanism the caller chose (0, 1 or 2); all three are served by the widget's
// own enter, leave and move events here.
class cMouseTrack : public QObject {
    Q_OBJECT
public:
    explicit cMouseTrack(QObject* parent = nullptr);
    ~cMouseTrack() override;

    int32_t Method() const { return method_; }
    bool Tracking() const { return tracking_; }
    // Tracks `objTo`; eForceMethod -1 chooses the method (0), else the given one.
    void AttachMouseTracking(QWidget* objTo, int32_t eForceMethod = -1);
    void StartMouseTracking();
    void DetachMouseTracking();

signals:
    // Button and shift masks, client coordinates in pixels.
    void MouseHover(int32_t Button, int32_t Shift, float x, float y);
    void MouseLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> tracked_;
    int32_t method_ = 0;
    bool tracking_ = false;
    QTimer hoverTimer_;
    QPoint lastPos_;
};

class ZorvexButton : public corvalt::widgets::Control {
    Q_OBJECT
public:
    explicit ZorvexButton(QWidget* parent = nullptr);
    ~ZorvexButton() override;

    static constexpr const char* Identifier = "Fernholt.ZorvexButton";

    enum class Look { Normal, Hover, Pressed };

    // Hold nothing: they read 0 and setting them is ignored.
    OleColor BorderColor() const { return 0; }
    void setBorderColor(OleColor) {}
    OleColor BackColor() const { return 0; }
    void setBackColor(OleColor) {}
    OleColor ForeColor() const { return 0; }
    void setForeColor(OleColor) {}

    int32_t Alignment() const;
    void setAlignment(int32_t v);
    QString Caption() const { return caption_; }
    // Also sets the access key: the character after the first "&".
    void setCaption(const QString& v);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool v);
    QFont Font() const { return lblCaption_->font(); }
    void setFont(const QFont& f);
    void Refresh() { setLook(Look::Normal); }

    // The character of the access key, or none.
    QChar AccessKey() const { return accessKey_; }
    Look CurrentLook() const { return look_; }
    OleColor FaceColor() const { return face_; }
    OleColor BorderLineColor() const { return spBorder_->BorderColor(); }
    cMouseTrack* tracker() const { return mTrack_.get(); }

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    void Click();
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);

protected:
    void layoutControl() override;
    void ambientDisplayAsDefaultChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void setLook(Look look);
    void pointerMoved();
    void pressed(QMouseEvent* e, QWidget* part);
    void released(QMouseEvent* e, QWidget* part);
    void ensureTracker();
    void updateShortcut();
    void changeEvent(QEvent* e) override;

    corvalt::widgets::RectShape* spBorder_;
    QLabel* lblCaption_;
    QString caption_;
    QChar accessKey_;
    QPointer<QShortcut> shortcut_;
    bool defaultFlag_ = false;
    Look look_ = Look::Normal;
    OleColor face_ = corvalt::widgets::ole::ButtonFace;
    std::unique_ptr<cMouseTrack> mTrack_;
};

}  // namespace fernholt
