/*
 * Gives a rule panel its common behaviour: registered fields are watched through an event filter
 * for keys and through the application's focusChanged signal for entry and exit. The list that
 * addField fills is what colouring, enabling, focus handling and the destructor walk; its entries
 * may belong to the host window and turn null when their widget is deleted. focusField_ and
 * validatedSinceEntry_ carry the state between a focus change and a save, so that a field is
 * validated at most once per visit. Log entries go to the context's services when an Init has
 * given them, otherwise to the program's host object.
 */
#include "plugins/rules/common/RuleFrame.h"

#include <QApplication>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/widgets/Keys.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"

namespace corvalt::plugins::rules {

namespace {

// The filter goes on the children too, because the editor inside a compound field may be what
// receives the keys. Only children that exist at this moment are covered.
void installOnTree(QWidget* root, QObject* filter) {
    root->installEventFilter(filter);
    for (QWidget* child : root->findChildren<QWidget*>()) child->installEventFilter(filter);
}

void removeFromTree(QWidget* root, QObject* filter) {
    root->removeEventFilter(filter);
    for (QWidget* child : root->findChildren<QWidget*>()) child->removeEventFilter(filter);
}

}  // namespace

RuleFrame::RuleFrame(QWidget* parent, std::shared_ptr<ParticContext> context)
    : corvalt::widgets::Control(parent), context_(std::move(context)) {
    // Inside a constructor this call reaches this class's version, not a derived override; it sets
    // the default colours before any field is registered.
    InitProperties(QString());
    connect(qApp, &QApplication::focusChanged, this, &RuleFrame::focusChanged);
}

RuleFrame::~RuleFrame() {
    // The application outlives the frame: no focus change may reach it half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &RuleFrame::focusChanged);
    // Fields of the host window outlive the frame: their keys no longer come here.
    for (const Field& f : fields_)
        if (f.widget) removeFromTree(f.widget, this);
    // The frame's address is the key under which storeInit registered it; a frame that never had
    // an Init is not found and changes nothing.
    context_->release(this);
}

void RuleFrame::addField(QWidget* field, bool editable, std::function<void()> validate) {
    fields_.push_back(Field{field, editable, std::move(validate)});
    installOnTree(field, this);
    // A new field is painted with the present colour, so addField and setFrameBackColor may come
    // in either order.
    applyFieldBackColor(field, backColor_);
}

// The focus may sit on a child editor, so a field also answers for its descendants; null or a
// widget outside the fields gives null.
RuleFrame::Field* RuleFrame::fieldOf(QWidget* w) {
    if (!w) return nullptr;
    for (Field& f : fields_)
        if (f.widget && (f.widget == w || f.widget->isAncestorOf(w))) return &f;
    return nullptr;
}

void RuleFrame::focusChanged(QWidget* old, QWidget* now) {
    Field* left = fieldOf(old);
    Field* entered = fieldOf(now);
    // A move between two parts of one field is no exit, and a move between two foreign widgets
    // gives null on both sides; neither touches the state.
    if (left == entered) return;
    if (left) {
        if (auto* check = qobject_cast<fernholt::DBCheckBox*>(left->widget.data())) check->setBackColor(backColor_);
        // The flag still describes the field being left, so it is read before the reset below:
        // once a save has validated this field, leaving it does not do so again.
        if (left->validate && !validatedSinceEntry_) left->validate();
    }
    focusField_ = entered ? entered->widget.data() : nullptr;
    validatedSinceEntry_ = false;
    if (!entered) return;
    if (auto* text = qobject_cast<fernholt::DBTextBox*>(entered->widget.data())) {
        text->setSelStart(0);
        text->setSelLength(text->MaxLength());
    } else if (auto* check = qobject_cast<fernholt::DBCheckBox*>(entered->widget.data())) {
        check->setBackColor(kFocusBackColor);
    }
}

void RuleFrame::FinishPendingValidation() {
    Field* f = fieldOf(QApplication::focusWidget());
    if (!f || f->widget != focusField_ || validatedSinceEntry_) return;
    // Set before the call, so that a focus change caused by the validation itself does not start
    // it a second time.
    validatedSinceEntry_ = true;
    if (f->validate) f->validate();
}

bool RuleFrame::eventFilter(QObject* watched, QEvent* event) {
    // Enter moves on as Tab does, before the handler returns.
    if (corvalt::widgets::enterMovesOn(watched, event)) return true;
    return corvalt::widgets::Control::eventFilter(watched, event);
}

void RuleFrame::applyFieldBackColor(QWidget* w, OleColor c) {
    if (auto* text = qobject_cast<fernholt::DBTextBox*>(w)) {
        text->setBackColor(c);
    } else if (auto* check = qobject_cast<fernholt::DBCheckBox*>(w)) {
        // A check box that has the focus keeps its highlight until it loses it.
        if (w != focusField_) check->setBackColor(c);
    } else {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, corvalt::widgets::toQColor(c));
        p.setColor(QPalette::Window, corvalt::widgets::toQColor(c));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void RuleFrame::setFrameBackColor(OleColor v) {
    backColor_ = v;
    QPalette p = palette();
    p.setColor(QPalette::Window, corvalt::widgets::toQColor(v));
    setPalette(p);
    setAutoFillBackground(true);
    for (Field& f : fields_)
        if (f.widget) applyFieldBackColor(f.widget, v);
}

void RuleFrame::setFrameEnabled(bool v) {
    QWidget::setEnabled(v);
    // Fields living in the host window are not children of this panel, so disabling the panel does
    // not reach them and they are switched one by one. Those added with editable false keep their
    // own state.
    for (Field& f : fields_)
        if (f.widget && f.editable) f.widget->setEnabled(v);
    // Comes last, so that an override finds the panel and its fields already switched.
    enabledChanged(v);
}

void RuleFrame::setFrameForeColor(OleColor v) {
    // The colour is only stored and written back with the properties; nothing is repainted.
    foreColor_ = v;
}

void RuleFrame::InitProperties(const QString&) {
    // The library context is shared: a control being created leaves its connection alone.
    QWidget::setEnabled(true);
    if (parentWidget()) setFont(parentWidget()->font());
    foreColor_ = 0;
    setFrameBackColor(0xFFFFFF);
    visibleProp_ = true;
}

void RuleFrame::ReadProperties(const corvalt::widgets::PropertyBag& bag) {
    // The current values serve as defaults, so an entry missing from the bag keeps what is set.
    // setFrameEnabled also calls enabledChanged, so a derived control's override runs during the
    // read.
    setFrameEnabled(bag.ReadProperty(QStringLiteral("Enabled"), frameEnabled()).toBool());
    setFrameForeColor(OleColor(bag.ReadProperty(QStringLiteral("ForeColor"), int64_t(foreColor_)).toDouble()));
    visibleProp_ = bag.ReadProperty(QStringLiteral("Visible"), visibleProp_).toBool();
    setFrameBackColor(OleColor(bag.ReadProperty(QStringLiteral("BackColor"), int64_t(backColor_)).toDouble()));
}

void RuleFrame::WriteProperties(corvalt::widgets::PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Enabled"), frameEnabled());
    bag.WriteProperty(QStringLiteral("ForeColor"), int64_t(foreColor_));
    bag.WriteProperty(QStringLiteral("Visible"), visibleProp_);
    bag.WriteProperty(QStringLiteral("Font"), corvalt::widgets::fontValue(font()));
    bag.WriteProperty(QStringLiteral("BackColor"), int64_t(backColor_));
}

void RuleFrame::storeInit(corvalt::host::IWrkSpace* pWrkSpace, const corvalt::Value& aCCod_Unit, bool aInArh,
                          int16_t aGCf_A_s, int16_t aGCf_L_s, corvalt::host::IHostVars* pHostVar) {
    context_->apply(this, InitArgs{pWrkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar});
}

void RuleFrame::throwNoHost() const {
    throw corvalt::plugins::PluginError(
        438, objectName(), QStringLiteral("Fereastra gazda nu ofera membrii ceruti de ") + objectName());
}

namespace {

// Before the first Init, and after the last owner is released, the context has no services and the
// host object takes the entry. With services, any level other than LogDebug is written as an
// error.
void logTo(const ParticContext& ctx, int level, const QString& msg, const QString& context) {
    if (ctx.pWrkSpace) {
        if (level == HostServices::LogDebug) ctx.pWrkSpace->logDebug(msg, context);
        else ctx.pWrkSpace->logError(msg, context);
    } else {
        Host().log(level, msg, context);
    }
}

QString numbered(const QString& prefix, const corvalt::Error& e) {
    // With the prefix "A::B", number 13 and description "Bad date" this gives "A::B [13] Bad
    // date".
    return prefix + QStringLiteral(" [") + QString::number(e.number()) + QStringLiteral("] ") + e.description();
}

}  // namespace

void RuleFrame::traceSql(const QString& prefix, const QString& sql) const {
    logTo(*context_, HostServices::LogDebug, prefix + QStringLiteral(" > ") + sql, QString());
}

void RuleFrame::reportLoadFailure(const QString& prefix, const corvalt::Error& e, const QString& text) const {
    // Logged before the box opens, so the entry does not wait for the user's answer.
    logTo(*context_, HostServices::LogError, numbered(prefix, e), QString());
    Host().messageBox(text, QString(), 0);
}

void RuleFrame::reportSaveFailure(const QString& prefix, const corvalt::Error& e, const QString& text) const {
    logTo(*context_, HostServices::LogError, numbered(prefix, e), QString());
    Host().messageBox(text + e.description(), QString(), 0);
}

int16_t reportSwitchFailure(const ParticContext& ctx, const QString& text, const QString& routine,
                            const corvalt::Error& e) {
    logTo(ctx, HostServices::LogError, text + QStringLiteral("::") + routine + QStringLiteral(" - "),
          e.numberAndDescription());
    Host().messageBox(text, kTitle, 16);
    return -1;
}

ParticMain::ParticMain(std::shared_ptr<ParticContext> context) : context_(std::move(context)) {}

ParticMain::~ParticMain() {
    // Withdraws the hooks' Init as a control does its own, so the context falls back to the newest
    // Init left.
    context_->release(this);
}

bool ParticMain::Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::Value& aCCod_Unit, bool& aInArh,
                      int16_t& aGCf_A_s, int16_t& aGCf_L_s, corvalt::host::IHostVars*& pHostVar) {
    context_->apply(this, InitArgs{pWrkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar});
    return false;
}

bool ParticMain::BeforeArhivate() {
    Host().messageBox(QStringLiteral("Before activate"), QString(), 0);
    return false;
}

}  // namespace corvalt::plugins::rules
