// A box of the monthly timesheet as the rule plug-in sees it: text, state and
// caption, positions in twips.
#pragma once

#include <QString>

#include "pluginsdk/IHostWindows.h"

class QWidget;

namespace corvalt::time::timemonthly {

class HostBox : public corvalt::plugins::IHostBox {
public:
    explicit HostBox(QWidget* w) : w_(w) {}
    QString Text() const override;
    void setText(const QString& v) override;
    bool Enabled() const override;
    void setEnabled(bool v) override;
    bool Visible() const override;
    void setVisible(bool v) override;
    QString Caption() const override;
    // A data box takes the room of its new caption.
    void setCaption(const QString& v) override;
    int Left() const override;
    void setLeft(int twips) override;
    int Width() const override;
    void setWidth(int twips) override;

private:
    QWidget* w_;
};

}  // namespace corvalt::time::timemonthly
