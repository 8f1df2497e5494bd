// The leaving checks of the monthly timesheet's boxes, and what they need of the
// window that holds the boxes: reading and writing a box, the employee's month
// row, and the amounts and recounts shown on the screen.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::timemonthly {

// The window's side of the checks.
class PontajCheckHost {
public:
    virtual ~PontajCheckHost() = default;

    // The employee's month row and its extension.
    virtual std::shared_ptr<stravon::DBRecordset> rcsPontaj() = 0;
    virtual std::shared_ptr<stravon::DBRecordset> rcsExtPontaj() = 0;
    virtual corvalt::Value J(const QString& field) const = 0;
    virtual void setJ(const QString& field, const corvalt::Value& v) = 0;

    // The boxes, by name ("Name(i)" for an array element).
    virtual bool hasBox(const QString& box) const = 0;
    virtual QString text(const QString& box) const = 0;
    virtual double val(const QString& box) const = 0;
    virtual void setText(const QString& box, const QString& text) = 0;
    virtual void setNum(const QString& box, const corvalt::Value& v) = 0;
    virtual double CleanBox(const QString& box) = 0;
    // The increments shown in the hours (or the percentage) rows, by row.
    virtual const std::vector<int>& incrementSlots(bool hours) const = 0;

    // The amounts and the recounts on the screen.
    virtual void CalcSalEfLuc() = 0;
    virtual void CalcLeiReal() = 0;
    virtual void CalcLeiCon() = 0;
    virtual void CalcLeiEvFam() = 0;
    virtual void CalcLeiOblig() = 0;
    virtual void CalcLeiIntre() = 0;
    virtual void CalcLeiStudii() = 0;
    virtual void CalcOreNoapte() = 0;
    virtual void CalcOrePont() = 0;
    virtual void CalcZConTot() = 0;
    virtual void CalcZSuspClc() = 0;
    virtual void CalcTichMasa() = 0;
    virtual void CalcSpPon() = 0;
};

class PontajChecks {
public:
    explicit PontajChecks(PontajCheckHost& host) : host_(host) {}

    // The leaving check of a box (an array element by "Name(i)"): cleaning or
    // formatting, the amounts and recounts that depend on it, and its warning. It
    // never keeps the focus. Boxes without a check are ignored.
    void LeaveBox(const QString& box);
    // The change of DBtx_ZBICop: cleaned, totals and suspension days.
    void ZBICopChanged();
    // A check is running: the boxes it writes raise no check of their own.
    bool Running() const { return running_; }

private:
    void showAmount(int amount);
    void warn(const QString& warning, char advice);
    void checkIncrement(bool hours, int j);

    PontajCheckHost& host_;
    bool running_ = false;
};

}  // namespace corvalt::time::timemonthly
