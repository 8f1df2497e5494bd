// The salary data window's hand-over to the unit's client rule plug-in.
#include "staff/DaSalPluginHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"
#include "shell/wfForm.h"
#include "shell/wfMainForm.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

// One box of the window as the plug-in sees it: text, enabled state, visibility,
// caption (the text of the box's caption label: the window's label beside it, or
// a combo's own caption when the window gives it none), left and width in twips.
class DaSalHostBox : public corvalt::plugins::IHostBox {
public:
    // The widget is held as a plain pointer and not owned. The caption label may be null, and
    // Caption and setCaption then use the control's own caption.
    DaSalHostBox(QWidget* w, QLabel* caption) : w_(w), caption_(caption) {}
    QString Text() const override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Text();
        if (auto* c = qobject_cast<fernholt::DBComboBox*>(w_)) return c->Value();
        return QString();
    }
    // New text reaches a DBTextBox; for a combo, whose Value Text does read, and for other widgets
    // the call does nothing.
    void setText(const QString& v) override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) b->setText(v);
    }
    bool Enabled() const override { return w_->isEnabled(); }
    void setEnabled(bool v) override {
        // The cast picks the bound control's own setEnabled. QWidget's is not virtual, so a call
        // through w_ would pass by one that the control class declares.
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_))
            b->setEnabled(v);
        else if (auto* c = qobject_cast<fernholt::DBComboBox*>(w_))
            c->setEnabled(v);
    }
    // Tests the widget's own hidden flag. isVisible would also answer false while the window
    // around the box is not yet shown.
    bool Visible() const override { return !w_->isHidden(); }
    void setVisible(bool v) override { w_->setHidden(!v); }
    QString Caption() const override {
        if (caption_) return caption_->text();
        if (auto* c = qobject_cast<fernholt::DBComboBox*>(w_)) return c->Caption();
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Caption();
        return QString();
    }
    void setCaption(const QString& v) override {
        // Same order of choice as in Caption, so what the plug-in writes is what it reads back.
        if (caption_)
            caption_->setText(v);
        else if (auto* c = qobject_cast<fernholt::DBComboBox*>(w_))
            c->setCaption(v);
        else if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_))
            b->setCaption(v);
    }
    // Pixels to twips and back, counted from the parent's left edge. Writing drops the fraction:
    // at 15 twips per pixel setLeft(1510) moves the box to pixel 100, and Left then answers 1500.
    int Left() const override { return int(std::lround(w_->x() * API::TwipsPerPixelX())); }
    void setLeft(int twips) override { w_->move(int(twips / API::TwipsPerPixelX()), w_->y()); }
    int Width() const override { return int(std::lround(w_->width() * API::TwipsPerPixelX())); }
    void setWidth(int twips) override {
        const int px = int(twips / API::TwipsPerPixelX());
        // A width the plug-in gives wins over the least one the window gave the box.
        if (w_->minimumWidth() > px) w_->setMinimumWidth(px);
        // Qt holds a resize to the minimum width, so the minimum has to come down first: at 15
        // twips per pixel 1000 twips give 66 pixels, which a minimum of 80 would otherwise block.
        w_->resize(px, w_->height());
    }

private:
    QWidget* w_;
    // Goes null by itself when the label is destroyed, which the tests of caption_ rely on.
    QPointer<QLabel> caption_;
};

DaSalPluginHost::DaSalPluginHost() = default;
DaSalPluginHost::~DaSalPluginHost() = default;

// One box object per name, made at the first request and kept as long as this host, so the
// reference stays good between calls. A later call with the same name gets the first object back,
// and its w and caption are ignored.
corvalt::plugins::IHostBox& DaSalPluginHost::hostBox(const QString& name, QWidget* w, QLabel* caption) {
    auto& slot = hostBoxes_[name];
    if (!slot) slot = std::make_shared<DaSalHostBox>(w, caption);
    return *slot;
}

bool DaSalPluginHost::load(QWidget* window, corvalt::host::IHostVars* vars, QVBoxLayout* right, QWidget* tabBefore) {
    particProgID_.clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticDaSal'"));
        if (rs && !rs->Eof()) particProgID_ = trimmedValue(rs->Fields()->Item(0)->Value());
    } catch (const corvalt::Error& e) {
        // A failed read is logged and then counts as no identifier, so the window opens without a
        // plug-in.
        Host().logError(QStringLiteral("Eroare la citirea resParam - frm_DaSal::FormInit"), e.numberAndDescription());
        particProgID_.clear();
    }
    // No plug-in configured is a normal case and counts as success; xParticDaSal_ stays null and
    // refresh does nothing.
    if (particProgID_.isEmpty()) return true;
    try {
        PluginLoader& loader = pluginLoader() ? *pluginLoader() : PluginLoader::program();
        xParticDaSal_ = loader.createParticDaSal(particProgID_, window, QStringLiteral("xParticDaSal"));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la incarcarea ParticDasSal.OCX - frm_DaSal::FormInit");
        Host().logError(text, e.numberAndDescription());
        Host().messageBox(text + kBreak + e.numberAndDescription(), kTitle, kStopIcon);
        xParticDaSal_ = nullptr;
        particProgID_.clear();
        // The close waits for the event loop, so load and its callers return before the main
        // window goes. With fMain as context the call is dropped if that window is destroyed
        // first.
        if (fMain) QTimer::singleShot(0, fMain.data(), [] {
            if (fMain) fMain->close();
        });
        return false;
    }
    corvalt::host::IWrkSpace* ws = fMain ? static_cast<corvalt::host::IWrkSpace*>(fMain.data()) : nullptr;
    Value unit(CCod_Unit);
    bool inArh = InArh;
    int16_t year = GCf_A_s, month = GCf_L_s;
    try {
        // PrepareControls runs only after Init has answered true. An error from either is logged,
        // and the panel is still placed and load still succeeds.
        if (xParticDaSal_->Init(ws, unit, inArh, year, month, vars)) xParticDaSal_->PrepareControls();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_DaSal::FormInit - xParticDaSal.Init"), e.numberAndDescription());
    }
    // At the top of the right-hand column, the salary frame below it; in the tab
    // order after the total deduction.
    if (QWidget* w = xParticDaSal_->widget()) {
        right->insertWidget(0, w);
        QWidget::setTabOrder(tabBefore, w);
        w->show();
    }
    return true;
}

void DaSalPluginHost::refresh(int16_t aHow) {
    if (!xParticDaSal_) return;
    try {
        xParticDaSal_->RefreshValues(aHow);
    } catch (const corvalt::Error& e) {
        // An error in the plug-in's refresh goes to the log and stops here, so the caller carries
        // on with its own refresh.
        Host().logError(QStringLiteral("frm_DaSal::RefreshValues - xParticDaSal"), e.numberAndDescription());
    }
}

}  // namespace corvalt::staff
