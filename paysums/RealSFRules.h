// The rules of the per-activity salary conditions while they are edited, over the
// boxes of the window's views by name: the components and the base salary from the
// salary, the increments from the base salary, the personal deductions from their
// switch and coefficient, and the rule of a box the focus leaves. Nothing here
// writes to the database: the view's save stores the boxes.
#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace corvalt::paysums {

class RealSFRules {
public:
    // The window whose controls the salary's rules read, and its boxes by name.
    RealSFRules(QWidget& window, const QHash<QString, QWidget*>& boxes) : window_(window), boxes_(boxes) {}

    void CalcSalBz();
    void CalcSpor();
    void CalcDeduceri();
    void BoxLeft(const QString& box);

private:
    QWidget* Box(const QString& name) const;

    QWidget& window_;
    const QHash<QString, QWidget*>& boxes_;
};

}  // namespace corvalt::paysums
