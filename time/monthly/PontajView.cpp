/*
 * Gives the timesheet's other classes access by name to the window's controls and to the fields of
 * its two recordsets. Control names are looked up in controls_, and the control's actual class
 * decides how its text or state is handled. Field access works on the current record, and without
 * one reads give Null and writes do nothing.
 */
#include "time/monthly/PontajView.h"

#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/frmC_PontajCommon.h"

namespace corvalt::time::timemonthly {

using namespace pontaj;

// An unknown name throws corvalt::Error, while a control that is not a DBTextBox comes back as a
// null pointer. The other accessors use at(), which throws std::out_of_range instead.
fernholt::DBTextBox* PontajView::tx(const QString& name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw corvalt::Error(WindowControls::kNoControl, QStringLiteral("frmC_Pontaj"),
                                                    QStringLiteral("frmC_Pontaj has no control ") + name);
    return qobject_cast<fernholt::DBTextBox*>(it->second);
}

// A control of another class, such as a check box, is left unchanged, and text() returns an empty
// string for it.
void PontajView::setText(const QString& box, const QString& t) {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
}

void PontajView::setNum(const QString& box, const Value& v) {
    setText(box, v.isNull() || v.isEmpty() ? QStringLiteral("0") : numText(Num(v)));
}

QString PontajView::text(const QString& box) const {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) return b->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QString();
}

// Box text is read with ValRegional, whereas Num reads text values with Val; the two are not
// interchangeable.
double PontajView::val(const QString& box) const {
    return modGenerals::ValRegional(text(box));
}

// QWidget::setEnabled is not virtual, so the casts are what lets a control's own version run where
// it has one.
void PontajView::enable(const QString& box, bool e) {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(e);
    else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setEnabled(e);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setEnabled(e);
    else w->setEnabled(e);
}

// isHidden looks at the control's own state, so a box still counts as shown while a parent is
// hidden, which isVisible would deny.
bool PontajView::shown(const QString& box) const {
    return !controls_.at(box)->isHidden();
}

Value PontajView::J(const QString& field) const {
    if (!rcsPontaj_ || rcsPontaj_->Eof()) return Value::null();
    return rcsPontaj_->Fields()->Item(field)->Value();
}
Value PontajView::X(const QString& field) const {
    if (!rcsExtPontaj_ || rcsExtPontaj_->Eof()) return Value::null();
    return rcsExtPontaj_->Fields()->Item(field)->Value();
}
// Only the field of the current record is set; no update of the recordset is made here.
void PontajView::setJ(const QString& field, const Value& v) {
    if (rcsPontaj_ && !rcsPontaj_->Eof()) rcsPontaj_->Fields()->Item(field)->setValue(v);
}
void PontajView::setX(const QString& field, const Value& v) {
    if (rcsExtPontaj_ && !rcsExtPontaj_->Eof()) rcsExtPontaj_->Fields()->Item(field)->setValue(v);
}

int32_t PontajView::marcaNumber() const {
    // The number the text begins with, read as a decimal number.
    const double v = modGenerals::Val(tx(QStringLiteral("DBtx_Marca"))->Text().trimmed());
    // The range is checked before the cast, because converting a double beyond int32_t is
    // undefined. 0 stands for no employee number.
    return v >= 1 && v < 2147483647.0 ? int32_t(v) : 0;
}

// The prefix goes before every column and must bring its own dot, as in "p.". The leading space
// lets the clause follow a statement directly.
QString PontajView::monthWhere(int32_t n, const QString& prefix) {
    return QStringLiteral(" WHERE %1Cod_Unit=%2 AND %1Anul=%3 AND %1Luna=%4 AND %1Marca=%5")
        .arg(prefix)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(n);
}

// Lets a caller test for boxes that may not exist before using the accessors that throw.
bool PontajView::hasBox(const QString& box) const {
    return controls_.count(box) > 0;
}

}  // namespace corvalt::time::timemonthly
