// The base of the controls that windows place by identifier: stored
// design-time properties, the container's ambient state and the
// property-changed notice.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/widgets/PropertyBag.h"

namespace corvalt::widgets {

// A control whose design-time properties a window stores and reads back.
class PersistentControl {
public:
    virtual ~PersistentControl();
    // A new instance placed on a form: `containerName` is the name the container gives it.
    virtual void InitProperties(const QString& containerName) {}
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) const = 0;
};

class Control : public QWidget, public PersistentControl {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // True while the container runs the window, False in a form designer.
    bool AmbientUserMode() const { return userMode_; }
    void setAmbientUserMode(bool v) { userMode_ = v; }
    // Whether the container shows this control as its default button.
    bool AmbientDisplayAsDefault() const { return displayAsDefault_; }
    void setAmbientDisplayAsDefault(bool v);

    // Twips size of the control. The exact twips set by the control itself are kept,
    // so that layout arithmetic does not drift through pixel rounding.
    int widthTwips() const;
    int heightTwips() const;
    void setSizeTwips(int widthTwips, int heightTwips);
    void setWidthTwips(int w) { setSizeTwips(w, heightTwips()); }
    void setHeightTwips(int h) { setSizeTwips(widthTwips(), h); }

signals:
    // The notice by which a form designer learns that the form must be saved again.
    void PropertyChanged(const QString& name);

protected:
    void notifyChanged(const QString& name) { emit PropertyChanged(name); }
    virtual void ambientDisplayAsDefaultChanged() {}
    void resizeEvent(QResizeEvent* event) override;
    // Run after every resize (by the container or by the control itself).
    virtual void layoutControl() {}
    // True while the control is setting its own size (no layout is wanted then).
    bool resizingSelf() const { return resizingSelf_; }

private:
    bool userMode_ = true;
    bool displayAsDefault_ = false;
    int widthTwips_ = -1;
    int heightTwips_ = -1;
    bool resizingSelf_ = false;
    bool inLayout_ = false;
};

}  // namespace corvalt::widgets
