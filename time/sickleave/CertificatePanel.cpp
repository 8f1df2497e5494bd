/*
 * Builds the boxes of one sick-leave certificate and of the employee's month totals, and carries a
 * FoaieBoala to and from them. The controls are kept by name in controls_, and setText, text,
 * enable and showCtl look a name up there and act by the control's kind. prepare() comes first: it
 * lists the types, sets the type to 0 and lays the boxes out. Then showType() and show() fill
 * them, applyType() opens, closes and clears what the chosen type decides on, read() gathers the
 * certificate back, and putZile() or putSume() write new days and amounts. Outside prepare() the
 * level is taken from the global GCf_CuDetFB, so the level passed there has to agree with it.
 */
#include "time/sickleave/CertificatePanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "time/edition252/mod_Brevik.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/PanelGrid.h"
#include "time/sickleave/PanelRules.h"
#include "time/sickleave/ZileEditFB.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::timesick {

using namespace fbform;
using corvalt::Currency;
using corvalt::Value;

namespace {

// The characters of the panel's amounts, their decimals and point among them: the
// months' income, the daily base (at most 99999.9999) and the daily amounts taken
// from it.
constexpr std::pair<const char*, int16_t> kAmountLengths[] = {
    {"txFm_SLuniFB", 12}, {"txFm_BazaZil", 10}, {"txFm_SumaZilClc", 10}, {"txFm_SumaZil", 10}};

// In the order of TotaluriFB's zBT, which writeTotals() walks by the same index. prepare() also
// picks boxes by index: 3, 5 and 7 are the "majorat" ones, so moving a caption means changing both
// methods.
const char* const kTotaluriZile[9] = {"Zile calendaristice :", "Zile lucr. neplatite :", "Unitate :",
                                      "Unit. majorat :",       "Asigurari :",            "Asig. majorat :",
                                      "Total zile :",          "Total majorat :",        "Zile ingrijire copil :"};
// In the order of LBT, paired by index in writeTotals().
const char* const kTotaluriSume[7] = {"Suma unitate :",   "Suma asigurari :", "Total suma :",   "Suma ingr. copil :",
                                      "Dif. unitate :",   "Dif. asigurari :", "Total dif. :"};

// A date box's "yyyy-mm-dd", or "" when it holds no valid date.
QString ymdOf(QWidget* w) {
    // qobject_cast accepts a null pointer, so read() may ask for a date box the panel does not
    // have and gets "" for it.
    auto* d = qobject_cast<zenthor::TextDate*>(w);
    if (!d) return QString();
    const QDate q = dateBox(d->CDateYMD());
    return q.isValid() ? q.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

// Creates one control per entry of kPanel, then the totals group. The widgets are children of the
// two groups, which are children of `window`, so Qt deletes them with their parents; controls_ is
// the lookup by name.
CertificatePanel::CertificatePanel(QWidget* window) {
    auto box = [this](QWidget* parent, const QString& n, const QString& caption) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        controls_[n] = b;
        return b;
    };
    frame_ = new QGroupBox(QStringLiteral("Operare foi de boala"), window);
    frame_->setObjectName(QStringLiteral("fr_Boli"));
    // The entry's name serves both as the object name and as the key in controls_. A new kind in
    // the table needs its own case here: without one `w` stays null and is dereferenced right
    // after the switch.
    for (const Ctl& p : kPanel) {
        const QString n = QLatin1String(p.name);
        QWidget* w = nullptr;
        switch (p.kind) {
        case K::Text:
            w = box(frame_, n, QLatin1String(p.caption));
            break;
        case K::Number: {
            auto* b = new zenthor::TextNrFormat(frame_);
            // The medical approval number is a whole number; the other number boxes start with two
            // decimals, which prepare() and show() may change later.
            b->setDecimalPlaces(n == QLatin1String("txFm_NrAvizMedic") ? 0 : 2);
            // The amounts hold their whole part: a box's length is what it shows, and
            // the number box's own length keeps a single digit before the decimals.
            for (const auto& [amount, length] : kAmountLengths)
                if (n == QLatin1String(amount)) b->setMaxLength(length);
            w = b;
            break;
        }
        case K::Date:
            w = new zenthor::TextDate(frame_);
            break;
        case K::Check: {
            auto* b = new fernholt::DBCheckBox(frame_);
            if (*p.caption) b->setCaption(QLatin1String(p.caption));
            w = b;
            break;
        }
        case K::Combo: {
            auto* b = new fernholt::DBComboBox(frame_);
            if (*p.caption) b->setCaption(QLatin1String(p.caption));
            w = b;
            break;
        }
        case K::Label:
            w = new QLabel(QLatin1String(p.caption), frame_);
            break;
        }
        w->setObjectName(n);
        controls_[n] = w;
        w->hide();
    }
    // This label is not in kPanel, so it is made and registered by hand. Its text changes with the
    // type: applyType() and show() set it to name the patient or the child.
    cnpLabel_ = new QLabel(QStringLiteral("CNP Copil:"), frame_);
    cnpLabel_->setObjectName(QStringLiteral("lblCNPCopil"));
    controls_[QStringLiteral("lblCNPCopil")] = cnpLabel_;
    cnpLabel_->hide();
    // Both names have to be combo entries of kPanel: tipBoala(), prepare(), showType() and read()
    // use the pointers without a null test.
    type_ = qobject_cast<fernholt::DBComboBox*>(ctl(QStringLiteral("DBcb_TipBoala")));
    place_ = qobject_cast<fernholt::DBComboBox*>(ctl(QStringLiteral("DBcb_LocPrescriere")));
    frame_->hide();

    // The employee's month totals, shown when no certificate is.
    totals_ = new QGroupBox(QStringLiteral("Total"), window);
    totals_->setObjectName(QStringLiteral("fr_BoliT"));
    auto* g = new QGridLayout(totals_);
    for (int i = 0; i < 9; ++i) {
        auto* b = new fernholt::DBTextBox(totals_);
        b->setObjectName(el("DBtx_zBT", i));
        b->setCaption(QLatin1String(kTotaluriZile[i]));
        // The totals are written by writeTotals() and not typed, so the boxes stay closed.
        b->setEnabled(false);
        controls_[b->objectName()] = b;
        // Three to a row in rows 0 to 2: box 5, for example, lands in row 1, column 2.
        g->addWidget(b, i / 3, i % 3);
    }
    for (int i = 0; i < 7; ++i) {
        auto* b = new fernholt::DBTextBox(totals_);
        b->setObjectName(el("DBtx_LBT", i));
        b->setCaption(QLatin1String(kTotaluriSume[i]));
        b->setEnabled(false);
        controls_[b->objectName()] = b;
        // Four to a row below the day counts, from row 3 on: sum 3 ends row 3 and sum 4 opens row
        // 4.
        g->addWidget(b, 3 + i / 4, i % 4);
    }
    grid_ = std::make_unique<PanelGrid>(frame_);
}

// Defined here, where PanelGrid.h is included, because destroying grid_ needs PanelGrid as a
// complete type.
CertificatePanel::~CertificatePanel() = default;

// Brings a control made elsewhere under the same lookup, so that the panel's methods reach it by
// name. A name already present is pointed at the new widget; the old one is not deleted.
void CertificatePanel::add(const QString& name, QWidget* w) {
    controls_[name] = w;
}

// Null for an unknown name. The setters and text() tolerate that, so a name without a control is
// skipped silently and a misspelt one shows no error.
QWidget* CertificatePanel::ctl(const QString& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// Null also when the control exists but is of another kind. Callers that dereference the result at
// once, as prepare() does, depend on the name being a text box.
fernholt::DBTextBox* CertificatePanel::tx(const QString& name) const {
    return qobject_cast<fernholt::DBTextBox*>(ctl(name));
}

fernholt::DBCheckBox* CertificatePanel::ck(const QString& name) const {
    return qobject_cast<fernholt::DBCheckBox*>(ctl(name));
}

// Tries the three kinds that hold text; check boxes, combos, labels and unknown names are left
// untouched. A date goes through putDate, so it is given as a date text such as "0000-00-00" for
// none.
void CertificatePanel::setText(const QString& name, const QString& t) const {
    QWidget* w = ctl(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    else if (auto* d = qobject_cast<zenthor::TextDate*>(w)) putDate(d, t);
}

// The text as the control holds it. A date comes back unchecked from here, which is why read()
// takes its dates through ymdOf instead.
QString CertificatePanel::text(const QString& name) const {
    QWidget* w = ctl(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) return b->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) return d->CDateYMD();
    return QString();
}

// QWidget::setEnabled is not virtual, so the call is made through the control's own type. Through
// a plain QWidget pointer, a setEnabled declared by the control class would be passed over.
void CertificatePanel::enable(const QString& name, bool on) const {
    QWidget* w = ctl(name);
    if (!w) return;
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(on);
    else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setEnabled(on);
    else if (auto* cb = qobject_cast<fernholt::DBComboBox*>(w)) cb->setEnabled(on);
    else if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) f->setEnabled(on);
    else w->setEnabled(on);
}

// No casts are needed as in enable(): QWidget::setVisible is virtual.
void CertificatePanel::showCtl(const QString& name, bool on) const {
    if (QWidget* w = ctl(name)) w->setVisible(on);
}

// The clerk sent to a control to mend it: into a date's day or an amount's whole
// part, its text selected to be typed over, not onto the control's frame, where typed
// digits would go nowhere.
void CertificatePanel::focusInto(const QString& name) const {
    QWidget* w = ctl(name);
    if (!w) return;
    if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) {
        QLineEdit* day = f->box(0);
        day->setFocus(Qt::OtherFocusReason);
        day->selectAll();
        return;
    }
    w->setFocus(Qt::OtherFocusReason);
}

// A negative code counts as type 0: -1 gives 0. applyType() and read() both take the type from
// here, so the fields opened and the certificate read agree on it.
int16_t CertificatePanel::tipBoala() const {
    return int16_t(std::max(0, codeOf(type_->ID())));
}

// Writes the date back in one form and returns it. What is no valid date is replaced by the zero
// date, and the caller gets an invalid QDate to test with isValid().
QDate CertificatePanel::renormalize(const QString& name) const {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(name));
    if (!d) return QDate();
    const QDate own = dateBox(d->CDateYMD());
    putDate(d, own.isValid() ? own.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    return own;
}

// Sets the panel up for a level. It puts the type back to 0, so it has to run before showType(),
// or the certificate's type is lost.
void CertificatePanel::prepare(int level) {
    type_->setListItems(level < 1 ? mod_FB::ListaTipuriSimpla() : mod_FB::ListaTipuriDetaliata());
    type_->setID(Value(int32_t(0)));
    if (level == 0) {
        tx(QStringLiteral("DBtx_zBCal"))->setCaption(QStringLiteral("Zile calendaristice :"));
        tx(QStringLiteral("DBtx_zBCalTotale"))->setCaption(QStringLiteral("Zile totale:"));
        // The level 1 branch hides three of these boxes, so a return to level 0 has to show them
        // again. Box 1, the unpaid working days, is not hidden by either branch.
        for (int i : {1, 3, 5, 7}) tx(el("DBtx_zBT", i))->setVisible(true);
    } else if (level == 1) {
        for (int i : {3, 5, 7}) tx(el("DBtx_zBT", i))->setVisible(false);
    }
    // The grid gets the lookup rather than the widgets, so controls registered through add()
    // before this call can be placed too.
    if (grid_->layOut(level, [this](const QString& n) { return ctl(n); })) {
        // The emergency and contagion codes wait for a type that shows them.
        showCtl(QStringLiteral("DBtx_Cod_Urg"), false);
        showCtl(QStringLiteral("DBtx_Cod_Contag"), false);
        // The type was set to 0 above, and type 0 is the one that shows this box at the simple
        // level, as in applyType().
        if (level == 0) showCtl(QStringLiteral("DBtx_zB(3)"), true);
    }
    listTypes(type_->ListItems());
    // The income then has no decimals and the daily base has four. The lengths repeat those of
    // kAmountLengths, so a change to one belongs in the other too.
    if (GCf_InRon > 0) {
        if (auto* s = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_SLuniFB")))) {
            s->setDecimalPlaces(0);
            s->setMaxLength(12);
        }
        if (auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_BazaZil")))) {
            b->setDecimalPlaces(4);
            b->setMaxLength(10);
        }
    }
    // Whole units in old lei only: the boxes' text is what the totals statement
    // stores, and a format of whole units would drop the cents of new lei.
    if (GCf_InRon == 0) {
        for (int i = 0; i < 6; ++i) tx(el("DBtx_LB", i))->setFormatString(QStringLiteral("########0"));
        for (int i = 0; i < 7; ++i) tx(el("DBtx_LBT", i))->setFormatString(QStringLiteral("########0"));
    }
}

// Splits "code-text;code-text" into types_, which typeText() and validateType() search. The cut is
// at the first dash, so "5-a-b" gives code 5 and text "a-b". A part without a dash is skipped, an
// empty code becomes a null ID, and a code that is no number becomes 0. Parts from the 101st on
// are not read.
void CertificatePanel::listTypes(const QString& aLista) {
    types_.clear();
    const QStringList parts = aLista.split(QLatin1Char(';'));
    for (int i = 0; i < parts.size() && i < 100; ++i) {
        const QString& p = parts[i];
        const int dash = p.indexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        const QString id = p.left(dash);
        types_.emplace_back(id.isEmpty() ? Value::null() : Value(int32_t(id.toInt())), p.mid(dash + 1));
    }
}

// Depends on the list loaded by prepare(). A code that is not in it is shown as its number, so a
// stored certificate of an unlisted type can still be named.
QString CertificatePanel::typeText(int32_t code) const {
    for (const auto& [id, t] : types_)
        if (codeOf(id) == code) return t;
    return QString::number(code);
}

// Brings the combo's ID in line with the text it shows, for a text that was typed and not picked.
// `current` is the listed text of the present ID, empty if the ID is not listed. When the shown
// text differs, the first entry with exactly that text gives the new ID; when there is none, the
// ID stays as it was.
void CertificatePanel::validateType() {
    const QString shown = type_->Value();
    const int32_t id = codeOf(type_->ID());
    QString current;
    for (const auto& [i, t] : types_)
        if (codeOf(i) == id) current = t;
    if (shown != current)
        for (const auto& [i, t] : types_)
            if (t == shown) {
                type_->setID(i);
                break;
            }
    Host().logDebug(QStringLiteral("DBcb_TipBoala_LostFocus : Id = ") + type_->ID().toText());
}

// Makes the fields follow the type and the check boxes. The order counts: the approval and
// emergency boxes are corrected first, because the payment row, and from it the percentage and the
// open day fields, is worked out from their values.
void CertificatePanel::applyType() {
    const int16_t t = tipBoala();
    if (GCf_CuDetFB < 1) {
        showCtl(QStringLiteral("DBtx_zB(3)"), t == 0);
        // At this level the type index is its own payment row.
        const bool u = t >= 0 && t < mod_FB::kNrRanduriFB && GCf_PrFB[1][size_t(t)] > 0;
        const bool a = t >= 0 && t < mod_FB::kNrRanduriFB && GCf_PrFB[2][size_t(t)] > 0;
        for (const char* n : {"DBtx_zBU", "DBtx_zB(4)"}) {
            enable(QLatin1String(n), u);
            // A closed field is also set to 0, since read() takes its text whether or not it is
            // enabled.
            if (!u) setText(QLatin1String(n), QStringLiteral("0"));
        }
        for (const char* n : {"DBtx_zBA", "DBtx_zB(6)"}) {
            enable(QLatin1String(n), a);
            if (!a) setText(QLatin1String(n), QStringLiteral("0"));
        }
        return;
    }
    // From here on the detailed level: the indemnity code decides on the personal number, the
    // series and the number.
    const QString cod = mod_FB::GetCodIAS(t);
    setText(QStringLiteral("DBtx_CodIAS"), cod);
    cnpLabel_->setText(QStringLiteral("CNP pacient"));
    // Closed first and opened again below for the codes that carry a personal number: 09, 91 and
    // 92 for a child, 17 for a patient. Other codes also have the number cleared, so that none is
    // left from the type chosen before.
    enable(QStringLiteral("txtCNPCopil"), false);
    const bool cnp = cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92") ||
                     cod == QLatin1String("17");
    if (!cnp) setText(QStringLiteral("txtCNPCopil"), QString());
    if (cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92"))
        cnpLabel_->setText(QStringLiteral("CNP copil"));
    const QString F = QStringLiteral("- F -"), FARA = QStringLiteral("- FARA -");
    // Code 00 has no series or number, so fixed marks fill the boxes. When the type changes to
    // another code the marks are taken out again, but only if they are the box's whole text; a
    // typed series stays.
    if (cod == QLatin1String("00")) {
        setText(QStringLiteral("DBtx_CMser(0)"), F);
        setText(QStringLiteral("DBtx_CMnr(0)"), FARA);
    } else {
        if (cnp) enable(QStringLiteral("txtCNPCopil"), true);
        if (text(QStringLiteral("DBtx_CMser(0)")) == F) setText(QStringLiteral("DBtx_CMser(0)"), QString());
        if (text(QStringLiteral("DBtx_CMnr(0)")) == FARA) setText(QStringLiteral("DBtx_CMnr(0)"), QString());
    }
    auto* aviz = ck(QStringLiteral("DBck_Aviz"));
    enable(QStringLiteral("DBck_Aviz"), mod_FB::AvizPermis(t));
    if (!mod_FB::AvizPermis(t)) {
        // With the signals blocked, slots connected to the box do not run for a value set by the
        // program.
        aviz->blockSignals(true);
        aviz->setValue(0);
        aviz->blockSignals(false);
    }
    auto* urg = ck(QStringLiteral("DBck_Urg_mc"));
    // UrgPermisa gives both the value the box must take and whether the clerk may change it, so a
    // type can fix the emergency mark and close the box.
    const mod_FB::StareUrg su = mod_FB::UrgPermisa(t);
    urg->blockSignals(true);
    urg->setValue(su.valoare);
    urg->blockSignals(false);
    enable(QStringLiteral("DBck_Urg_mc"), su.permisa);
    enable(QStringLiteral("DBck_CC_CFP"), mod_FB::CFPPermis(t));
    if (!mod_FB::CFPPermis(t)) ck(QStringLiteral("DBck_CC_CFP"))->setValue(0);
    showCtl(QStringLiteral("DBtx_Cod_Urg"), mod_FB::AfisCodUrg(t));
    showCtl(QStringLiteral("DBtx_Cod_Contag"), mod_FB::AfisCodContag(t));
    // The continuation's initial certificate.
    if (ck(QStringLiteral("DBck_InContin"))->Value() == 0) {
        setText(QStringLiteral("DBtx_CMser(1)"), QString());
        setText(QStringLiteral("DBtx_CMnr(1)"), QString());
        setText(QStringLiteral("TxDt_CMI(0)"), QStringLiteral("0000-00-00"));
        setText(QStringLiteral("TxDt_CMI(1)"), QStringLiteral("0000-00-00"));
    } else if (cod == QLatin1String("00")) {
        setText(QStringLiteral("DBtx_CMser(1)"), F);
        setText(QStringLiteral("DBtx_CMnr(1)"), FARA);
    } else {
        // The marks are removed wherever they occur in the text, unlike above, where the whole
        // text has to match.
        setText(QStringLiteral("DBtx_CMser(1)"), text(QStringLiteral("DBtx_CMser(1)")).remove(F));
        setText(QStringLiteral("DBtx_CMnr(1)"), text(QStringLiteral("DBtx_CMnr(1)")).remove(FARA));
    }
    // The payers of the type's payment row decide which day fields stay open.
    const int16_t rand = mod_FB::RandFB(t, aviz->Value(), urg->Value(),
                                        int32_t(modGenerals::ValRegional(text(QStringLiteral("DBtx_zBCalTotale")))));
    // With recalculation ticked the percentage follows the row. While InArh is set it is left as
    // it stands.
    if (!InArh && ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 1)
        setText(QStringLiteral("DBtx_PrClcFB"), QString::number(mod_FB::ProcentFB(rand)));
    // With the external daily timesheet neither payer's days are typed; the two timesheet codes,
    // employer's first, are set instead. The day fields are closed but, unlike below, keep their
    // numbers.
    if (mod_FB::Editie252()) {
        enable(QStringLiteral("DBtx_zBU"), false);
        enable(QStringLiteral("DBtx_zBA"), false);
        const auto codes = mod_Brevik::GetCodPonFB(t, aviz->Value(), ck(QStringLiteral("DBck_Baza2"))->Value());
        setText(QStringLiteral("DBtx_CodPonU"), codes.first);
        setText(QStringLiteral("DBtx_CodPonA"), codes.second);
    } else {
        // The row indexes the table without the range test of the simple level, so RandFB has to
        // answer with a row of GCf_PrFB.
        const bool u = GCf_PrFB[1][size_t(rand)] > 0, a = GCf_PrFB[2][size_t(rand)] > 0;
        enable(QStringLiteral("DBtx_zBU"), u);
        enable(QStringLiteral("DBtx_zBA"), a);
        if (!u) setText(QStringLiteral("DBtx_zBU"), QStringLiteral("0"));
        if (!a) setText(QStringLiteral("DBtx_zBA"), QStringLiteral("0"));
    }
}

void CertificatePanel::writeTotals(const mod_FB::TotaluriFB& t) {
    for (int i = 0; i < 9; ++i) setText(el("DBtx_zBT", i), QString::number(t.zBT[size_t(i)]));
    for (int i = 0; i < 7; ++i) setText(el("DBtx_LBT", i), money(t.LBT[size_t(i)]));
}

// Closes the controls of kPanel and greys its text boxes and the frame. show() and applyType()
// enable some of them again, so the lock holds only when it comes after them. Controls registered
// through add() under names outside kPanel are not touched.
void CertificatePanel::lock() const {
    const auto grey = corvalt::widgets::OleColor(modGenerals::RowColor(0));
    for (const Ctl& p : kPanel) {
        enable(QLatin1String(p.name), false);
        if (auto* b = tx(QLatin1String(p.name))) b->setBackColor(grey);
    }
    QPalette pal = frame_->palette();
    pal.setColor(QPalette::Window, modGenerals::RowQColor(0));
    frame_->setPalette(pal);
}

// Boxes 2 and 5 are sums the certificate works out from its own amounts. read() skips them, so
// they cannot drift away from the amounts they add up.
void CertificatePanel::putLB(const mod_FB::FoaieBoala& fb) {
    setText(QStringLiteral("DBtx_LB(0)"), money(fb.LBU));
    setText(QStringLiteral("DBtx_LB(1)"), money(fb.LBA));
    setText(QStringLiteral("DBtx_LB(2)"), money(fb.SumaPlatita()));
    setText(QStringLiteral("DBtx_LB(3)"), money(fb.LBU_diferente));
    setText(QStringLiteral("DBtx_LB(4)"), money(fb.LBA_diferente));
    setText(QStringLiteral("DBtx_LB(5)"), money(fb.SumaDiferente()));
}

// show() does not touch these two combos, while read() takes the type and the place from them, so
// a certificate is shown whole only when both methods are called.
void CertificatePanel::showType(const mod_FB::FoaieBoala& fb) {
    type_->setID(Value(int32_t(fb.CodBoala)));
    // A certificate without a place of issue (0 or less) shows place 1, and read() will then
    // return 1 for it.
    place_->setID(Value(int32_t(fb.LocPrescriere > 0 ? fb.LocPrescriere : 1)));
}

// Fills the boxes from a certificate. What depends on rules rather than on a stored field comes
// from PanelRules as `look`, judged for the current month.
void CertificatePanel::show(const mod_FB::FoaieBoala& fb) {
    const mod_FB::PanelLook look = mod_FB::PanelRules(mod_FB::CheckMonth::Current()).look(fb);
    // The box's decimals are set before its text, and the text is made with the same number, so
    // the two agree.
    if (auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_BazaZil"))))
        b->setDecimalPlaces(int16_t(look.bazaDecimals));
    setText(QStringLiteral("txFm_BazaZil"), QString::number(fb.BazaZil.toDouble(), 'f', look.bazaDecimals));
    setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    putLB(fb);
    ck(QStringLiteral("DBck_ProgramNational"))->setValue(fb.ProgramNational);
    // An empty stored date becomes the zero date, so the box is reset and does not keep the
    // previous certificate's date.
    const auto date = [](const QString& d) { return mod_FB::DataGoala(d) ? QStringLiteral("0000/00/00") : d; };
    setText(QStringLiteral("DBtx_zB(1)"), QString::number(fb.ZBLNp));
    setText(QStringLiteral("DBtx_zB(9)"), QString::number(fb.ZBLNp_unit));
    setText(QStringLiteral("DBtx_zB(10)"), QString::number(fb.ZBLNp_ass));
    if (GCf_CuDetFB == 1) {
        setText(QStringLiteral("DBtx_CodIAS"), look.codIAS);
        setText(QStringLiteral("DBtx_CMser(0)"), fb.Se_CCM.trimmed());
        setText(QStringLiteral("DBtx_CMnr(0)"), fb.Nr_CCM.trimmed());
        setText(QStringLiteral("TxDt_FB(0)"), fb.D_InFB);
        setText(QStringLiteral("TxDt_FB(1)"), fb.D_SfFB);
        ck(QStringLiteral("DBck_Aviz"))->setValue(look.aviz);
        enable(QStringLiteral("DBck_Aviz"), look.avizPermis);
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(true);
        ck(QStringLiteral("DBck_Urg_mc"))->setValue(look.urgenta.valoare);
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(false);
        enable(QStringLiteral("DBck_Urg_mc"), look.urgenta.permisa);
        ck(QStringLiteral("DBck_CC_CFP"))->setValue(look.cfp);
        enable(QStringLiteral("DBck_CC_CFP"), look.cfpPermis);
        ck(QStringLiteral("DBck_IntroMan"))->setValue(fb.IntroMan);
        // The daily base is open only when it is entered by hand; putSume() follows the same flag
        // and leaves a base typed by hand alone.
        enable(QStringLiteral("txFm_BazaZil"), fb.IntroMan > 0);
        // The income takes the box's own decimals: none if prepare() found GCf_InRon above 0, else
        // the two set in the constructor.
        if (auto* sume = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_SLuniFB"))))
            setText(QStringLiteral("txFm_SLuniFB"),
                    QString::number(fb.SLuniFB.toDouble(), 'f', int(sume->DecimalPlaces())));
        setText(QStringLiteral("DBtx_zClcFB"), QString::number(fb.zClcFB));
        setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
        ck(QStringLiteral("DBck_RecalcProcFB"))->setValue(fb.RecalculProcFB);
        // The percentage can be typed when it is not recalculated; with recalculation on,
        // applyType() would write over it.
        enable(QStringLiteral("DBtx_PrClcFB"), fb.RecalculProcFB == 0 && !InArh);
        setText(QStringLiteral("txFm_SumaZilClc"), QString::number(look.sumaZilnica, 'f', 2));
        ck(QStringLiteral("DBck_AcceptSZil"))->setValue(fb.AccBzZClc);
        setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
        enable(QStringLiteral("txFm_SumaZil"), false);
        setText(QStringLiteral("DBtx_CodDiag"), fb.Cod_Diag.trimmed());
        ck(QStringLiteral("DBck_InContin"))->setValue(fb.InContin);
        setText(QStringLiteral("DBtx_CMser(1)"), fb.Se_CCMi.trimmed());
        setText(QStringLiteral("DBtx_CMnr(1)"), fb.Nr_CCMi.trimmed());
        setText(QStringLiteral("TxDt_CMI(0)"), date(fb.Data_CCMi));
        setText(QStringLiteral("TxDt_CMI(1)"), date(fb.Data_CCMi_acordare));
        // These three are optional: when `look` gives no value, the box keeps the text it had.
        if (look.codUrg) setText(QStringLiteral("DBtx_Cod_Urg"), *look.codUrg);
        if (look.codContag) setText(QStringLiteral("DBtx_Cod_Contag"), *look.codContag);
        if (look.cnp) setText(QStringLiteral("txtCNPCopil"), *look.cnp);
        if (mod_FB::Editie252()) {
            setText(QStringLiteral("TxDt_PlAsig"), mod_FB::DataGoala(fb.D_PlAsig) ? QStringLiteral("0000-00-00")
                                                                                   : fb.D_PlAsig);
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(true);
            ck(QStringLiteral("DBck_Baza2"))->setValue(fb.EBaza2);
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(false);
            setText(QStringLiteral("DBtx_CodPonU"), fb.CodPonU);
            setText(QStringLiteral("DBtx_CodPonA"), fb.CodPonA);
        }
        setText(QStringLiteral("TxDt_Acordarii"), date(fb.DataAcordCM));
        setText(QStringLiteral("TxDt_AvizDSP"), date(fb.DataAvizDSP));
        setText(QStringLiteral("txFm_NrAvizMedic"), fb.NrAvizMedicExp.trimmed());
        // The fields the type decides on.
        showCtl(QStringLiteral("DBtx_Cod_Urg"), look.codUrgShown);
        showCtl(QStringLiteral("DBtx_Cod_Contag"), look.codContagShown);
        cnpLabel_->setText(look.cnpLabel);
        enable(QStringLiteral("txtCNPCopil"), look.cnpCerut);
    } else {
        // Boxes the simple level has in place of the details above: the increased days and their
        // percentage. Box 8 is the total the certificate works out.
        setText(QStringLiteral("DBtx_zB(3)"), QString::number(fb.ZBU50));
        setText(QStringLiteral("DBtx_zB(4)"), QString::number(fb.ZBUMaj));
        setText(QStringLiteral("DBtx_zB(6)"), QString::number(fb.ZBAMaj));
        setText(QStringLiteral("DBtx_PrMaj"), QString::number(fb.ProcMaj));
        setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
        showCtl(QStringLiteral("DBtx_zB(3)"), fb.CodBoala == 0);
    }
    if (!InArh) {
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)"}) enable(QLatin1String(n), true);
        // The total of the differences is calculated by the certificate, so it stays closed while
        // its two parts, boxes 3 and 4, can be typed.
        enable(QStringLiteral("DBtx_LB(5)"), false);
    }
}

// Gathers a new certificate from the boxes, checking nothing beyond the form of the dates. Fields
// that have no box here keep FoaieBoala's defaults.
mod_FB::FoaieBoala CertificatePanel::read() const {
    mod_FB::FoaieBoala fb;
    const auto z = [this](const char* n) { return int16_t(mod_FB::NumarZile(text(QLatin1String(n)))); };
    const auto m = [this](const char* n) { return Currency::fromDouble(modGenerals::ValRegional(text(QLatin1String(n)))); };
    // A check box the panel does not have counts as unticked; the one for unpaid certificates, for
    // example, may be absent.
    const auto c = [this](const char* n) {
        auto* b = ck(QLatin1String(n));
        return b ? b->Value() : int16_t(0);
    };
    const auto t = [this](const char* n) { return text(QLatin1String(n)); };
    const auto d = [this](const char* n) { return ymdOf(ctl(QLatin1String(n))); };
    fb.CodBoala = tipBoala();
    fb.CodIAS = t("DBtx_CodIAS").trimmed();
    // At the simple level, or when the box is empty, the code is derived from the type, as
    // applyType() derives it.
    if (GCf_CuDetFB < 1 || fb.CodIAS.isEmpty()) fb.CodIAS = mod_FB::GetCodIAS(fb.CodBoala);
    fb.Cod_Diag = t("DBtx_CodDiag");
    fb.Se_CCM = t("DBtx_CMser(0)");
    fb.Nr_CCM = t("DBtx_CMnr(0)");
    fb.D_InFB = d("TxDt_FB(0)");
    fb.D_SfFB = d("TxDt_FB(1)");
    fb.ZBCal = z("DBtx_zBCal");
    fb.ZBCalTotale = z("DBtx_zBCalTotale");
    fb.ZBU = z("DBtx_zBU");
    fb.ZBA = z("DBtx_zBA");
    // In the DBtx_zB boxes the index decides the field. Boxes 7 and 8 are left out because they
    // show totals the certificate works out again from its days.
    fb.ZBU50 = z("DBtx_zB(3)");
    fb.ZBUMaj = z("DBtx_zB(4)");
    fb.ZBAMaj = z("DBtx_zB(6)");
    fb.ProcMaj = z("DBtx_PrMaj");
    fb.ZBLNp_unit = z("DBtx_zB(9)");
    fb.ZBLNp_ass = z("DBtx_zB(10)");
    fb.ZBLNp = z("DBtx_zB(1)");
    fb.LBU = m("DBtx_LB(0)");
    fb.LBA = m("DBtx_LB(1)");
    fb.LBU_diferente = m("DBtx_LB(3)");
    fb.LBA_diferente = m("DBtx_LB(4)");
    fb.BazaZil = m("txFm_BazaZil");
    fb.SLuniFB = m("txFm_SLuniFB");
    fb.zClcFB = z("DBtx_zClcFB");
    fb.PrClcFB = z("DBtx_PrClcFB");
    fb.RecalculProcFB = c("DBck_RecalcProcFB");
    // The two names are close: BzZClc is the daily amount in txFm_SumaZil, the one AccBzZClc
    // accepts, and SumaZilClc is the calculated one in txFm_SumaZilClc. show() and putSume() pair
    // BzZClc with the same box.
    fb.BzZClc = m("txFm_SumaZil");
    fb.SumaZilClc = m("txFm_SumaZilClc");
    fb.AccBzZClc = c("DBck_AcceptSZil");
    fb.IntroMan = c("DBck_IntroMan");
    fb.Aviz = c("DBck_Aviz");
    fb.Urg_MC = c("DBck_Urg_mc");
    fb.CC_CFP = c("DBck_CC_CFP");
    fb.InContin = c("DBck_InContin");
    fb.Se_CCMi = t("DBtx_CMser(1)");
    fb.Nr_CCMi = t("DBtx_CMnr(1)");
    fb.Data_CCMi = d("TxDt_CMI(0)");
    fb.Data_CCMi_acordare = d("TxDt_CMI(1)");
    fb.Cod_Urg = t("DBtx_Cod_Urg");
    fb.Cod_Contag = t("DBtx_Cod_Contag");
    // As in tipBoala(), a negative code is read as 0.
    fb.LocPrescriere = int16_t(std::max(0, codeOf(place_->ID())));
    fb.NrAvizMedicExp = t("txFm_NrAvizMedic");
    fb.CNPCopil = t("txtCNPCopil").trimmed();
    fb.DataAcordCM = d("TxDt_Acordarii");
    fb.DataAvizDSP = d("TxDt_AvizDSP");
    fb.ProgramNational = c("DBck_ProgramNational");
    fb.D_PlAsig = d("TxDt_PlAsig");
    fb.EBaza2 = c("DBck_Baza2");
    fb.CodPonU = t("DBtx_CodPonU");
    fb.CodPonA = t("DBtx_CodPonA");
    fb.Neplatita = c("DBck_Neplatita");
    return fb;
}

// Writes a certificate's amounts back without disturbing what the clerk typed. The simple level
// stops after the sums, since the boxes below belong to the detailed one.
void CertificatePanel::putSume(const mod_FB::FoaieBoala& fb) {
    putLB(fb);
    if (GCf_CuDetFB < 1) return;
    const auto decimals = [this](const char* n) {
        auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QLatin1String(n)));
        return b ? int(b->DecimalPlaces()) : 2;
    };
    // A base entered by hand is the clerk's own and is not written over.
    if (fb.IntroMan == 0)
        setText(QStringLiteral("txFm_BazaZil"), QString::number(fb.BazaZil.toDouble(), 'f', decimals("txFm_BazaZil")));
    setText(QStringLiteral("txFm_SLuniFB"), QString::number(fb.SLuniFB.toDouble(), 'f', decimals("txFm_SLuniFB")));
    setText(QStringLiteral("txFm_SumaZilClc"), QString::number(fb.SumaZilClc.toDouble(), 'f', 2));
    // Without acceptance the box keeps its text, so an amount not yet accepted is not replaced.
    if (fb.AccBzZClc != 0) setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
    setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
}

// Writes the payers' days with their two totals, then the amounts. The calendar days are not
// written here, so a figure typed there stays.
void CertificatePanel::putZile(const mod_FB::FoaieBoala& fb) {
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
    putSume(fb);
}

// True means the key is to be dropped. Day counts are whole and not negative, so their boxes
// refuse "." and "-"; series and numbers refuse the space. Amounts are not in either list and take
// both signs.
bool CertificatePanel::refusesKey(QWidget* w, const QKeyEvent& k) const {
    // The focus may be on an inner editor of a composite control, so a widget counts as the named
    // control when it is that control or lies inside it.
    auto within = [&](const char* n) {
        QWidget* c = ctl(QLatin1String(n));
        return c && (c == w || c->isAncestorOf(w));
    };
    const bool dayField = within("DBtx_zBCal") || within("DBtx_zBCalTotale") || within("DBtx_zBU") ||
                          within("DBtx_zBA") || within("DBtx_zClcFB") || within("DBtx_PrMaj") || within("DBtx_zB(1)") ||
                          within("DBtx_zB(3)") || within("DBtx_zB(4)") || within("DBtx_zB(6)") ||
                          within("DBtx_zB(9)") || within("DBtx_zB(10)");
    if (dayField && (k.text() == QLatin1String(".") || k.text() == QLatin1String("-"))) return true;
    const bool seriesField =
        within("DBtx_CMser(0)") || within("DBtx_CMnr(0)") || within("DBtx_CMser(1)") || within("DBtx_CMnr(1)");
    return seriesField && k.key() == Qt::Key_Space;
}

// Describes a stored certificate as a question, from its row and not from the boxes. A null column
// leaves its place empty. A level other than 0 or 1 gives an empty text.
QString CertificatePanel::describe(const std::shared_ptr<stravon::DBRecordset>& row, int32_t code) const {
    auto col = [&row](const char* n) {
        const Value v = fieldOf(row, n);
        return v.isNull() ? QString() : v.toText().trimmed();
    };
    // With no list loaded the type is left out; with one, typeText() gives the name or, failing
    // that, the code.
    const QString tip = type_->ListItems().isEmpty() ? QString() : typeText(code);
    if (GCf_CuDetFB == 1)
        return tip + QStringLiteral(", cod indemnizatie ") + col("CodIAS") + QStringLiteral(" zile: calendaristice=") +
               col("ZBCal") + QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") +
               QStringLiteral("\r platite de: angajator=") + col("ZBU") + QStringLiteral(" cu ") + col("LBU") +
               QStringLiteral(" / asigurari=") + col("ZBA") + QStringLiteral(" cu ") + col("LBA") + QStringLiteral(" ?");
    if (GCf_CuDetFB == 0)
        return tip + QStringLiteral(" zile: calendaristice=") + col("ZBCal") +
               QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") + QStringLiteral("\r platite de: angajator=") +
               col("ZBU") + QStringLiteral(" cu ") + col("LBU") + QStringLiteral(" / asigurari = ") + col("ZBA") +
               QStringLiteral(" cu ") + col("LBA") + QStringLiteral(" ?");
    return QString();
}

}  // namespace corvalt::time::timesick
