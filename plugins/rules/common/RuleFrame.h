// The frame every rule plug-in control stands on: the panel with its property
// procedures and stored properties, the focus and keyboard conventions of its
// data fields, the library context it shares, its host window, and the report
// shapes of its failures.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"
#include "plugins/rules/common/ParticContext.h"
#include "pluginsdk/IRuleControls.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins::rules {

using corvalt::widgets::OleColor;

// The highlight of a check box that has the focus.
inline constexpr OleColor kFocusBackColor = 0x800000;

class RuleFrame : public corvalt::widgets::Control {
    Q_OBJECT
public:
    RuleFrame(QWidget* parent, std::shared_ptr<ParticContext> context);
    ~RuleFrame() override;

    ParticContext& context() const { return *context_; }
    const std::shared_ptr<ParticContext>& sharedContext() const { return context_; }

    // Data fields, in tab order. An editable field follows Enabled; every field takes
    // BackColor; Enter moves on from it as Tab does; a text box (fernholt DBTextBox)
    // selects its text when it gets the focus and a check box (fernholt DBCheckBox)
    // shows kFocusBackColor while it has it. `validate` runs when the focus leaves
    // the field; it never keeps the focus there.
    void addField(QWidget* field, bool editable, std::function<void()> validate = {});
    // Runs the validation of the field that holds the focus, if it has not run since
    // the field got the focus (the first step of a save).
    void FinishPendingValidation();

    // The property procedures.
    OleColor frameBackColor() const { return backColor_; }
    void setFrameBackColor(OleColor v);
    bool frameEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setFrameEnabled(bool v);
    OleColor frameForeColor() const { return foreColor_; }
    void setFrameForeColor(OleColor v);

    // Stored properties.
    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

    // Stores an Init in the library context.
    void storeInit(corvalt::host::IWrkSpace* pWrkSpace, const corvalt::Value& aCCod_Unit, bool aInArh,
                   int16_t aGCf_A_s, int16_t aGCf_L_s, corvalt::host::IHostVars* pHostVar);

    // The host window: the first parent that offers the members of H; raises
    // PluginError 438 when there is none.
    template <class H>
    H& hostWindow() const {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* host = dynamic_cast<H*>(w)) return *host;
        throwNoHost();
    }

    // Report shapes, written through the context's services.
    // The trace of a statement before it runs: "<prefix> > <sql>", no context.
    void traceSql(const QString& prefix, const QString& sql) const;
    // A failed load of the employee's row: "<prefix> [<n>] <description>", then a
    // plain box with `text`.
    void reportLoadFailure(const QString& prefix, const corvalt::Error& e, const QString& text) const;
    // A failed save: the same entry, then a plain box with `text` and the description.
    void reportSaveFailure(const QString& prefix, const corvalt::Error& e, const QString& text) const;

protected:
    // Called after the frame has set Enabled on the panel and its fields, for
    // controls that also switch fields of their host window.
    virtual void enabledChanged(bool v) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QPointer<QWidget> widget;
        bool editable = false;
        std::function<void()> validate;
    };
    [[noreturn]] void throwNoHost() const;
    Field* fieldOf(QWidget* w);
    void focusChanged(QWidget* old, QWidget* now);
    void applyFieldBackColor(QWidget* w, OleColor c);

    std::shared_ptr<ParticContext> context_;
    std::vector<Field> fields_;
    QPointer<QWidget> focusField_;
    bool validatedSinceEntry_ = false;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    bool visibleProp_ = true;
};

// A failed read of a month switch in the library's module: the entry
// "<text>::<routine> - " with the context "<n> - <description>", then a critical
// box with `text` titled "Corvalt". Answers the switch's value then, -1.
int16_t reportSwitchFailure(const ParticContext& ctx, const QString& text, const QString& routine,
                            const corvalt::Error& e);

// The members every control shares, for the interface I it offers (IParticDaSal,
// IParticPont, IParticCalcBrut).
template <class I>
class RuleControl : public RuleFrame, public I {
public:
    RuleControl(QWidget* parent, std::shared_ptr<ParticContext> context)
        : RuleFrame(parent, std::move(context)) {}

    QWidget* widget() override { return this; }

    std::shared_ptr<stravon::DBRecordset> rcsAx() const override { return rcsAx_; }
    void setRcsAx(const std::shared_ptr<stravon::DBRecordset>& rcs) override { rcsAx_ = rcs; }

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::Value& aCCod_Unit, bool& aInArh,
              int16_t& aGCf_A_s, int16_t& aGCf_L_s, corvalt::host::IHostVars*& pHostVar) override {
        storeInit(pWrkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);
        initControl();
        return true;
    }

    void setBackColor(OleColor v) override { setFrameBackColor(v); }
    OleColor BackColor() const override { return frameBackColor(); }
    void setEnabled(bool v) override { setFrameEnabled(v); }
    bool Enabled() const override { return frameEnabled(); }
    void setForeColor(OleColor v) override { setFrameForeColor(v); }
    OleColor ForeColor() const override { return frameForeColor(); }

protected:
    // What the control reads at Init, once the context holds the new Init.
    virtual void initControl() {}

private:
    std::shared_ptr<stravon::DBRecordset> rcsAx_;
};

// The month-closing hooks: Init stores the context and answers False,
// BeforeArhivate shows "Before activate"; every hook answers False.
class ParticMain : public corvalt::plugins::IParticMain {
public:
    explicit ParticMain(std::shared_ptr<ParticContext> context);
    ~ParticMain() override;

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::Value& aCCod_Unit, bool& aInArh,
              int16_t& aGCf_A_s, int16_t& aGCf_L_s, corvalt::host::IHostVars*& pHostVar) override;
    bool BeforeArhivate() override;
    bool AfterArhivate() override { return false; }
    bool BeforeInitLuna() override { return false; }
    bool AfterInitLuna() override { return false; }

    ParticContext& context() const { return *context_; }

private:
    std::shared_ptr<ParticContext> context_;
};

}  // namespace corvalt::plugins::rules
