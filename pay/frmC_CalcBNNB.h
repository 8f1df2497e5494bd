// The operative calculator: what one employee would pay and receive and what the
// employer would pay, from a gross amount to the net (direction 0) or from a net
// amount to the gross (any other direction), under conditions the clerk ticks and
// the month's rates. It stores nothing. Opened modally from the other-utilities
// window.
#pragma once

#include "platform/value/Value.h"
#include "shell/frmC_AlteUtil.h"
#include "shell/wfForm.h"

class QLabel;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::pay {

class frmC_CalcBNNB : public wfForm, public MonthRateHostVars {
    Q_OBJECT
public:
    explicit frmC_CalcBNNB(QWidget* parent = nullptr);
    ~frmC_CalcBNNB() override;

    // Stores the direction and loads the window; true.
    Q_INVOKABLE bool Init(int TipClc);
    bool Init() override { return Init(tipClc_); }

    int TipClc() const { return tipClc_; }
    bool Loaded() const { return loaded_; }

    // The recomputation the events run: gross to net, or net to gross and then gross
    // to net, then the employer's part.
    void Recalcul();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void FormLoad();
    void connectEvents();
    void CalcBrutNet();
    void CalcNetBrut();
    void CalcAngajator();
    void tipAngaChanged();
    void tipContrChanged();
    // The text replaced by the number it begins with, then the recomputation.
    void validateNumber(fernholt::DBTextBox* box);

    fernholt::DBTextBox* box(const char* name) const;
    fernholt::DBCheckBox* check(const char* name) const;
    fernholt::DBComboBox* combo(const char* name) const;
    double number(const char* name) const;
    void write(const char* name, double value) const;
    bool ticked(const char* name) const;
    int16_t code(const char* name) const;

    int tipClc_ = 0;
    bool loaded_ = false;
    bool recomputing_ = false;
    // The control the focus went into last, until it is left.
    QPointer<QWidget> entered_;
    QLabel* lb_TipClc = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::pay
