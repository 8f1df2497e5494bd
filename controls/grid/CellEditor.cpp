/*
 * Gives the grid one interface to whatever control is laid over a cell. cellEditorFor returns the
 * adapter a control already has, or looks for a maker registered for its class or a base class,
 * and falls back to a plain adapter. The adapter is a child of its control and filters the key
 * events of the watched widgets, turning each recognised key press into a KeyDown signal whose
 * receiver may drop the key. The registry is filled during static initialisation, where the
 * adapter of the search control is also entered.
 */
#include "controls/grid/CellEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>

#include "platform/host/ZorvexNomen.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"

namespace lattora {

namespace {

// The map is a local static so that it exists on first use. Registrations made by static
// initialisers in other source files may run before those of this one.
QMap<QString, CellEditorMaker>& registry() {
    static QMap<QString, CellEditorMaker> makers;
    return makers;
}

// The host's search control, used as the editor of nomenclature columns.
class SearchEditor : public CellEditor {
public:
    // Keys are watched on the inner line edit, since that is the part that receives the typing.
    explicit SearchEditor(corvalt::host::ZorvexSearch* search) : CellEditor(search), search_(search) {
        watchKeys(search->editor());
    }
    QString className() const override { return QStringLiteral("ZorvexSearch"); }
    void setCaption(const QString& v) override { search_->setCaption(v); }
    void setBorder(bool v) override { search_->setBorder(v ? 1 : 0); }
    void setFont(const QFont& f) override { search_->setFont(f); }
    void setBackColor(OleColor c) override { search_->setBackColor(corvalt::widgets::toQColor(c)); }
    corvalt::Value ID() const override { return search_->ID(); }
    void setID(const corvalt::Value& v) override { search_->setID(v); }
    QString Value() const override { return search_->Value(); }
    void setStyle(int16_t v) override { search_->setStyle(v); }
    void setNullEntry(const QString& v) override { search_->setNullEntry(v); }
    void AttachFactory(std::shared_ptr<corvalt::host::ZorvexNomenFactory>& f) override {
        search_->AttachFactory(f);
    }
    void setIDNomen(const QString& v) override { search_->setIDNomen(v); }
    void setSelStart(int32_t v) override { search_->editor()->setCursorPosition(v); }
    // The selection starts at the cursor, so setSelStart must come first: setSelStart(0) then
    // setSelLength(5) selects the first five characters. The selection leaves the cursor at its
    // end, so a second setSelLength alone would start from there.
    void setSelLength(int32_t v) override {
        QLineEdit* e = search_->editor();
        e->setSelection(e->cursorPosition(), v);
    }

    // The text typed and not yet taken (the box still has the focus, or its list is
    // open) is taken as leaving the box takes it.
    void FinishTyping() override { emit search_->editor()->editingFinished(); }

private:
    corvalt::host::ZorvexSearch* search_;
};

// The initialiser exists for its side effect, the registration. The maker returns null for a
// widget that fails the cast, and cellEditorFor then goes on with the base classes.
const bool searchRegistered = [] {
    registerCellEditor(QString::fromLatin1(corvalt::host::ZorvexSearch::staticMetaObject.className()),
                       [](QWidget* w) -> CellEditor* {
                           auto* s = qobject_cast<corvalt::host::ZorvexSearch*>(w);
                           return s ? new SearchEditor(s) : nullptr;
                       });
    return true;
}();

}  // namespace

CellEditor::CellEditor(QWidget* control) : QObject(control), control_(control) {
    // cellEditorFor finds an existing adapter by this object name. If the two strings differ, a
    // second adapter is created and each key is reported twice.
    setObjectName(QStringLiteral("cellEditor"));
}

CellEditor::~CellEditor() {
    // The watched parts may outlive the adapter: none reports to it once it is gone.
    for (const QPointer<QWidget>& w : watched_)
        if (w) w->removeEventFilter(this);
}

// Drops the namespace, so "fernholt::DBTextBox" gives "DBTextBox". Column picks its handling by
// comparing these short names.
QString CellEditor::className() const {
    if (!control_) return QString();
    QString name = QString::fromLatin1(control_->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

// Asks whether the control would show once its parent does, so the answer does not turn false
// merely because the window itself is hidden.
bool CellEditor::Visible() const {
    return control_ && control_->isVisibleTo(control_->parentWidget());
}

void CellEditor::setVisible(bool v) {
    if (control_) control_->setVisible(v);
}

bool CellEditor::Enabled() const {
    return control_ && control_->isEnabled();
}

void CellEditor::setEnabled(bool v) {
    if (control_) control_->setEnabled(v);
}

double CellEditor::Width() const {
    return control_ ? corvalt::widgets::twipsRect(control_).width() : 0;
}

// Widths and heights are cut off at zero because callers subtract insets from the cell size, which
// can go below zero in a narrow column.
void CellEditor::Move(double left, double top, double width, double height) {
    if (!control_) return;
    if (height < 0) height = corvalt::widgets::twipsRect(control_).height();
    corvalt::widgets::placeTwips(control_, left, top, std::max(0.0, width), std::max(0.0, height));
}

void CellEditor::ZOrder() {
    if (control_) control_->raise();
}

void CellEditor::SetFocus() {
    if (control_) control_->setFocus(Qt::OtherFocusReason);
}

void CellEditor::setFont(const QFont& f) {
    if (control_) control_->setFont(f);
}

void CellEditor::watchKeys(QWidget* w) {
    if (!w) return;
    w->installEventFilter(this);
    watched_.emplace_back(w);
}

// The receiver gets KeyCode and Shift by reference, but only a KeyCode of zero has an effect here.
// With any other value the original event goes on to the control unchanged.
bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int16_t KeyCode = corvalt::widgets::keyCodeOf(key);
        int16_t Shift = corvalt::widgets::shiftOf(key->modifiers());
        if (KeyCode != 0) {
            // A receiver may delete the control, and this adapter with it. After the signal no
            // member may be touched until the guard has been checked.
            QPointer<CellEditor> self(this);
            emit KeyDown(KeyCode, Shift);
            if (!self) return true;
            if (KeyCode == 0) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// A second registration under the same name replaces the first.
void registerCellEditor(const QString& className, CellEditorMaker maker) {
    registry().insert(className, std::move(maker));
}

CellEditor* cellEditorFor(QWidget* control) {
    if (!control) return nullptr;
    if (auto* existing =
            control->findChild<CellEditor*>(QStringLiteral("cellEditor"), Qt::FindDirectChildrenOnly))
        return existing;
    (void)searchRegistered;
    // Walks from the control's own class up to its bases, so a subclass of a registered control
    // gets the adapter of the nearest base whose maker returns one.
    for (const QMetaObject* mo = control->metaObject(); mo; mo = mo->superClass()) {
        const auto it = registry().constFind(QString::fromLatin1(mo->className()));
        if (it != registry().constEnd() && it.value()) {
            if (CellEditor* e = it.value()(control)) return e;
        }
    }
    auto* plain = new CellEditor(control);
    plain->watchKeys(control);
    // A composite control types into its parts: watch those that take the focus.
    for (QWidget* child : control->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) plain->watchKeys(child);
    }
    return plain;
}

}  // namespace lattora
