// The salary data window's controls read and written by name: the texts, numbers,
// codes of the combos and ticks of the boxes, as the live rules and the save see
// them. Internal to staff/.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::staff {

class DaSalBoxes {
public:
    // The window the controls stand in and its controls by name (filled as it builds).
    DaSalBoxes(QWidget* window, const QMap<QString, QWidget*>& controls) : window_(window), controls_(controls) {}

    QWidget* ctl(const QString& name) const;
    QWidget* widget(const QString& name) const { return controls_.value(name); }
    bool has(const QString& name) const { return controls_.contains(name); }
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& value);
    double num(const QString& name) const;
    void setNum(const QString& name, double value);
    int32_t code(const QString& name) const;
    bool codeChosen(const QString& name) const;
    void setCode(const QString& name, const corvalt::Value& id);
    bool ticked(const QString& name) const;
    void tick(const QString& name, bool on);
    // A box the window works out: never typed in, shown without a frame.
    void workedOut(const QString& name);
    void enable(const QString& name, bool on);
    bool isShown(const QString& name) const;
    void focusTo(const QString& name);
    int32_t marcaNumber() const;
    bool vacant() const;

private:
    QWidget* window_;
    const QMap<QString, QWidget*>& controls_;
};

}  // namespace corvalt::staff
