/*
 * Shows one employee's earlier certificates in a grid and copies chosen values of one of them into
 * the window that opened the list. The list's Init reads the personal number from the opener,
 * fetches the rows with GetRcsFBant and builds the window when there are some. Its action then
 * opens the second window, whose PrelValFB writes into the opener's controls, found by object
 * name. The two windows share the list's recordset, so its current record is the one copied. After
 * a successful copy the choice closes itself and the list and gives the focus back to the opener's
 * control.
 */
#include "time/sickleave/frmC_RezFB.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/sickleave/FoaieBoala.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timesick {

namespace {

constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int16_t kBoolean = 11;

// The 34 columns of the list, in their order, with the grid's caption, width
// (twips, 0: the grid's own) and format; a null caption hides the column, an empty
// one keeps the column's name.
struct Coloana {
    const char* name;
    const char* caption;
    int width;
    const char* format;
    // Makes formatGrid give a shown column the data type kBoolean.
    bool boolean;
};

// The order matters beyond the display: GetRcsFBant sorts by position 7, which is D_InFB here, so
// a column added or moved in front of it changes the sort.
const Coloana kColoane[] = {
    {"Cod_Unit", nullptr, 0, "", false},      {"Anul", nullptr, 0, "", false},
    {"Luna", nullptr, 0, "", false},          {"Marca", nullptr, 0, "", false},
    {"Id_FB", nullptr, 0, "", false},         {"CodBoala", nullptr, 0, "", false},
    {"D_InFB", "Din data", 1100, "dd/mm/yyyy", false},
    {"D_SfFB", "Pana la", 1100, "dd/mm/yyyy", false},
    {"CodIAS", "Cod", 450, "", false},        {"Cod_Diag", "Diagn", 750, "", false},
    {"Se_CCM", "Serie /", 850, "", false},    {"Nr_CCM", "Nr. CM", 1200, "", false},
    {"InContin", "Con", 500, "", true},       {"Se_CCMi", "Serie /", 850, "", false},
    {"Nr_CCMi", "Nr. CM init.", 1200, "", false},
    {"Data_CCMI", "", 0, "", false},          {"SLuniFB", "SumeCalcul/", 1350, "######0", false},
    {"zClcFB", "Zile", 450, "", false},       {"IntroMan", "Man", 500, "", true},
    {"BazaZil", "BazaZilnica", 1250, "#####0.0000", false},
    {"PrClcFB", "%", 400, "", false},         {"AccBzZClc", nullptr, 550, "", true},
    {"BzZClc", "Suma zilnica", 1250, "#####0.0000", false},
    {"ZBCal", "zCal", 500, "", false},        {"ZBU", "zU", 350, "", false},
    {"LBU", "PlatitUnit", 950, "", false},    {"ZBA", "zA", 350, "", false},
    {"LBA", "PlatitAsig", 950, "", false},    {"Aviz", "Aviz", 500, "", true},
    {"Urg_MC", "UrgMC", 700, "", true},       {"CC_CFP", "CCFP", 600, "", true},
    {"Cod_Urg", "CodUrg", 800, "", false},    {"Cod_Contag", "CodCtg", 800, "", false},
    {"DataAcordCM", "", 0, "", false},
};

// The same text goes into both halves of the UNION ALL, which pairs columns by position and needs
// equal counts.
QString coloane() {
    QStringList c;
    for (const Coloana& k : kColoane) c << QLatin1String(k.name);
    return c.join(QLatin1Char(','));
}

// Writes the layout onto the recordset's fields, not onto the grid, so FormLoad can run it before
// the grid is bound.
void formatGrid(const std::shared_ptr<stravon::DBRecordset>& rs) {
    for (const Coloana& k : kColoane) {
        std::shared_ptr<stravon::DBField> f;
        // Names are matched without regard to case; a column the recordset lacks is passed over
        // instead of failing.
        for (const auto& x : *rs->Fields())
            if (x->Name().compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) f = x;
        if (!f) continue;
        // A hidden column stays in the recordset and can still be read by name, as PrelValFB does
        // with AccBzZClc.
        if (!k.caption) {
            f->setVisible(false);
            continue;
        }
        // The null caption was dealt with above, so the pointer can be read here; with an empty
        // text Data_CCMI is simply headed Data_CCMI.
        f->setCaption(*k.caption ? QLatin1String(k.caption) : QLatin1String(k.name));
        if (k.width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(k.width)));
        if (*k.format) f->setFormatString(QLatin1String(k.format));
        if (k.boolean) f->setDataType(kBoolean);
    }
}

// Gives the value at the recordset's current record, so the wanted row must be the current one
// before the call.
Value column(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

QString lunAn(int16_t luna, int16_t anul) {
    return modGenerals::LunAn(luna, anul, QStringLiteral("."));
}

// Enter (with Shift too) moves on, except in a grid.
bool enterMovesOn(QWidget* form, QObject* watched, QEvent* event) {
    // Called from the event filters of both windows; true means the key was used up here and goes
    // no further.
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Climbs from the widget towards the form because the watched widget may be an inner part of
    // the grid; anywhere inside a DBGrid Enter is left to the normal handling.
    for (QWidget* p = w; p && p != form; p = p->parentWidget())
        if (qobject_cast<lattora::DBGrid*>(p)) return false;
    if (w) {
        // The Tab is sent, not posted, so the event on the stack is still alive while it is
        // handled. It passes through the same filter again, but its key is not Enter, so there is
        // no recursion.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
    }
    return true;
}

}  // namespace

// Months are compared as one running number, so the range crosses year ends without a special
// case: August 2025 gives p = 24308 and the lower bound 24284, which is August 2023; December 2024
// is 24300 and January 2025 is 24301.
std::shared_ptr<stravon::DBRecordset> GetRcsFBant(int32_t aMarca, int16_t aAnul, int16_t aLuna) {
    const int32_t p = int32_t(aAnul) * 12 + aLuna;
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul*12+Luna>=%2 AND Anul*12+Luna<=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(p - 24)
                              .arg(p)
                              .arg(aMarca);
    // UNION ALL keeps the rows of both tables without removing duplicates. The ORDER BY closes the
    // whole union, so archived and current rows are sorted together.
    const QString sql = QStringLiteral("SELECT ") + coloane() + QStringLiteral(" FROM pArhFoiBoala") + where +
                        QStringLiteral(" UNION ALL SELECT ") + coloane() + QStringLiteral(" FROM pFoiBoala") + where +
                        QStringLiteral(" ORDER BY 7");
    try {
        Host().execLog(sql);
        auto rs = DBConn->Execute(sql);
        if (rs) rs->setCacheUpdate(true);
        return rs;
    } catch (const corvalt::Error& e) {
        // The failure is logged and turned into null, which lets Init tell a failed read from an
        // empty list.
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_RezFB::GetRcsFBant"),
                        QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        return nullptr;
    }
}

// ---- the list ----

frmC_RezFB::frmC_RezFB(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_RezFB"));
    // Closing must not delete the object: after a copy the choice closes this list while the
    // list's own SelCePrelFB is still running further up the call stack.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_RezFB::~frmC_RezFB() = default;

// Run it once for each object, before the window is shown: FormLoad creates the actions and the
// layout, and Qt refuses a second layout on the same widget. Nothing is built unless there are
// rows to show.
bool frmC_RezFB::Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext) {
    try {
        anul_ = aAnul;
        luna_ = aLuna;
        context_ = aContext;
        const WindowControls opener(aFrmParent);
        const QString marca = opener.Text(QStringLiteral("DBtx_Marca")).trimmed();
        rcsFBant_ = GetRcsFBant(int32_t(modGenerals::Val(marca)), aAnul, aLuna);
        // A null recordset is raised as an error so that it is logged below and gives false
        // without a box. This test has to come before IsEmpty, which uses the pointer.
        if (!rcsFBant_)
            throw corvalt::Error(3021, QStringLiteral("frmC_RezFB"), QStringLiteral("Lista nu a putut fi citita"));
        if (rcsFBant_->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari in luna anterioara pt. marca : ") + marca +
                                   QStringLiteral(" ..."),
                               QString(), kInformation, kTitle);
            return false;
        }
        // Stored before FormLoad, which reads the employee's number and name from the opener for
        // the heading.
        opener_ = aFrmParent;
        QWidget* f = QApplication::focusWidget();
        // The focus is noted now, before this window takes it. A focus outside the opener is not
        // kept, so OpenerFocus() can be null.
        if (f && aFrmParent && aFrmParent->isAncestorOf(f)) openerFocus_ = f;
        FormLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_RezFB::Init"),
                        QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        return false;
    }
}

// Builds the window around rcsFBant_, which must already be fetched and not null.
void frmC_RezFB::FormLoad() {
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Depends on two conditions: the archive is not in use and the certificate window is editing.
    // Actions_OnExecute tests both again before it opens the choice.
    Actions()->Append(QStringLiteral("actSelCePrelFB"), 120, QStringLiteral("PrelDatFB"), false, !InArh,
                      context_ > 0);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->DisableEvents = false;

    auto* body = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    lb_info = new QLabel(this);
    lb_info->setObjectName(QStringLiteral("lb_info"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(lb_info, 1);
    top->addWidget(lb_LunAn);
    body->addLayout(top);
    DBgr_RezFB = new lattora::DBGrid(this);
    DBgr_RezFB->setObjectName(QStringLiteral("DBgr_RezFB"));
    DBgr_RezFB->setDirectEdit(false);
    body->addWidget(DBgr_RezFB, 1);
    // A catcher for the focus: when Tab leaves the grid and reaches this box, eventFilter sends
    // the focus straight back. It is in no layout, so the position set here stays.
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setGeometry(0, -40, 1, 1);  // above the window's top edge
    ck_ForFocus->installEventFilter(this);

    formatGrid(rcsFBant_);
    // The rows ascend by first day, so the last record is the latest certificate. The move is
    // repeated after the binding, so the opening row does not depend on where the binding leaves
    // the cursor.
    rcsFBant_->MoveLast();
    DBgr_RezFB->setDBDataSource(rcsFBant_);
    rcsFBant_->MoveLast();
    if (opener_) {
        const WindowControls o(opener_);
        lb_info->setText(o.Text(QStringLiteral("DBtx_Marca")).trimmed() + QStringLiteral(" - ") +
                         o.Text(QStringLiteral("DBtx_Nume")).trimmed());
    }
    lb_LunAn->setText(QLatin1Char(' ') + lunAn(luna_, anul_));
    setWindowTitle(QStringLiteral(" Foi boala 24 luni anterioare - ") + GCf_DenUnit.toText());
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(235, 235, 235));
    setPalette(p);
    setAutoFillBackground(true);
    setMinimumSize(667, 200);  // 10000 x 3000 twips
    resize(900, 360);
    CommonObjPropHnd::CenterForm(this);
    // Must follow the creation of the child widgets, since findChildren sees just those that exist
    // now. ck_ForFocus gets the filter a second time; Qt keeps one entry for it, so its events are
    // not filtered twice.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    FinishLoad();
}

void frmC_RezFB::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBgr_RezFB->setFocus();
}

// Watches the child widgets for three things: focus on the catcher, Escape, and Enter outside the
// grid. What is left goes to wfForm.
bool frmC_RezFB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ck_ForFocus && event->type() == QEvent::FocusIn) {
        DBgr_RezFB->setFocus();
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape takes the same route as the cancel action, so both close the window alike; the
        // key is used up even when the action is not found.
        if (auto a = Actions()->Item(QStringLiteral("actCancel"))) Actions_OnExecute(a.get());
        return true;
    }
    if (enterMovesOn(this, watched, event)) return true;
    return wfForm::eventFilter(watched, event);
}

void frmC_RezFB::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (n == QLatin1String("actSelCePrelFB")) {
        if (context_ > 0 && !InArh) SelCePrelFB();
        return;
    }
    if (n == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(QStringLiteral("xx.htm"));
        corvalt::host::bxActivateWindow(this);
    }
}

// The choice lives on the stack, so ShowModal has to hold the call until the window is done. When
// Init gives false the window is not shown; the cause is already in the log.
void frmC_RezFB::SelCePrelFB() {
    try {
        frmC_SelCePrelFB choice;
        if (choice.Init(this)) choice.ShowModal(this);
    } catch (const corvalt::Error& e) {
        const QString d = QStringLiteral("%1 - %2").arg(e.number()).arg(e.description());
        Host().logError(QStringLiteral("Eroare la preluarea datelor pt. FB ..."), d);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea datelor Ofrm_RezFB:SelCePrelFB ..."), d, kExclamation,
                           kTitle);
    }
}

// ---- the choice ----

frmC_SelCePrelFB::frmC_SelCePrelFB(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_SelCePrelFB"));
    // The object lives on the stack of SelCePrelFB, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_SelCePrelFB::~frmC_SelCePrelFB() = default;

// Keeps the list for PrelValFB and builds the five rows of boxes. Like the list's Init it is meant
// for one run per object, and false tells the caller not to show the window.
bool frmC_SelCePrelFB::Init(frmC_RezFB* aFrmParent) {
    try {
        list_ = aFrmParent;
        Actions()->DisableEvents = true;
        Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        Actions()->Append(QStringLiteral("actPrelFB"), 120, QStringLiteral("Preluare"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
        Actions()->DisableEvents = false;
        auto* body = new QVBoxLayout(this);
        auto* head = new QHBoxLayout();
        auto* info = new QLabel(QStringLiteral("Se preiau urmatoarele valori :"), this);
        info->setObjectName(QStringLiteral("lb_info"));
        lb_LunAn = new QLabel(this);
        lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
        lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        head->addWidget(info, 1);
        head->addWidget(lb_LunAn);
        body->addLayout(head);
        auto* grid = new QGridLayout();
        int row = 0;
        // Adds one labelled row and returns its box. The row counter is captured by reference and
        // moves on with each call, so the order of the calls below is the order on the screen.
        auto box = [&](const char* name, const char* label) {
            auto* l = new QLabel(QLatin1String(label), this);
            auto* b = new fernholt::DBCheckBox(this);
            b->setObjectName(QLatin1String(name));
            grid->addWidget(l, row, 0);
            grid->addWidget(b, row, 1);
            ++row;
            b->installEventFilter(this);
            return b;
        };
        ck_SumSiZilClc = box("ck_SumSiZilClc", "Sume si zile de calcul :");
        ck_IntroMan = box("ck_IntroMan", "Mod de introducere baza zilnica si baza zilnica :");
        ck_SeNrCaIni = box("ck_SeNrCaIni", "Daca FB e in continuare, serie si numar ca initiale :");
        ck_AccSumaZClc = box("ck_AccSumaZClc", "Acceptare suma zilnica de calcul :");
        ck_CodDiagn = box("ck_CodDiagn", "Cod diagnostic :");
        body->addLayout(grid);
        // The month before the working month.
        const int32_t p = int32_t(GCf_A_s) * 12 + GCf_L_s - 1;
        // Taking 1 off before the division and adding it back to the month keeps December in its
        // own year: for January 2025 p is 24300, so luna = 24299 % 12 + 1 = 12 and anul = 24299 /
        // 12 = 2024.
        const int16_t luna = int16_t((p - 1) % 12 + 1), anul = int16_t((p - 1) / 12);
        lb_LunAn->setText(QLatin1Char(' ') + lunAn(luna, anul) + QLatin1Char(' ') +
                          (InArh ? QStringLiteral("(A) ") : QString()));
        setWindowTitle(QStringLiteral(" Preluare - ") + GCf_DenUnit.toText());
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 204));
        setPalette(pal);
        setAutoFillBackground(true);
        CommonObjPropHnd::CenterForm(this);
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_SelCePrel::Init"),
                        QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        return false;
    }
}

void frmC_SelCePrelFB::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    ck_SumSiZilClc->setFocus();
}

bool frmC_SelCePrelFB::eventFilter(QObject* watched, QEvent* event) {
    // Marks the box that has the focus with the form's highlight colour and puts the form's own
    // background back when the focus leaves. There is no return here, so the box still gets its
    // event.
    if (auto* b = qobject_cast<fernholt::DBCheckBox*>(watched);
        b && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QPalette p = b->palette();
        p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                      : palette().color(QPalette::Window));
        b->setPalette(p);
        // Without this Qt would not fill the box's background with the palette's Window colour.
        b->setAutoFillBackground(true);
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto a = Actions()->Item(QStringLiteral("actCancel"))) Actions_OnExecute(a.get());
        return true;
    }
    if (enterMovesOn(this, watched, event)) return true;
    return wfForm::eventFilter(watched, event);
}

// Cancel closes the choice and goes back to the list; a successful copy closes both windows; a
// failed one leaves both open, so the user can change the ticks or give up.
void frmC_SelCePrelFB::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
        if (list_) corvalt::host::bxActivateWindow(list_);
        return;
    }
    if (n == QLatin1String("actPrelFB")) {
        if (PrelValFB()) {
            // The guarded copy turns null if the list is destroyed while this window closes, and
            // it does not depend on this object's members.
            QPointer<frmC_RezFB> list = list_;
            Actions()->DisableEvents = true;
            close();
            if (list) {
                // Read while the list is still there, but set after the list has closed, so that
                // the closing cannot take the focus away again. It is null when no control was
                // noted or the control has since gone.
                QWidget* focus = list->OpenerFocus();
                list->close();
                if (focus) focus->setFocus();
            }
        }
        return;
    }
    if (n == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(QStringLiteral("xx.htm"));
        corvalt::host::bxActivateWindow(this);
    }
}

// Takes the list's current record and writes straight into the opener's controls, group by group.
// False comes back when nothing is ticked, when the list, its opener or its recordset is gone, or
// after an error.
bool frmC_SelCePrelFB::PrelValFB() {
    if (!ck_SumSiZilClc->Value() && !ck_IntroMan->Value() && !ck_SeNrCaIni->Value() && !ck_AccSumaZClc->Value() &&
        !ck_CodDiagn->Value()) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu ati bifat nimic de preluat ..."),
                           QStringLiteral("Va rugam selectati ceva sau renuntati."), kInformation, kTitle);
        return false;
    }
    if (!list_ || !list_->Opener() || !list_->rcsFBant()) return false;
    const auto& rs = list_->rcsFBant();
    QWidget* o = list_->Opener();
    // The strings are object names, so the certificate window must name its controls exactly like
    // this, brackets included, as in DBtx_CMser(1).
    const auto ctl = [o](const char* n) { return o->findChild<QWidget*>(QLatin1String(n)); };
    const auto setText = [&](const char* n, const Value& v) {
        // A null is refused before the control is looked up. The throw ends the copy at that
        // point, and controls filled earlier keep their new values.
        if (v.isNull()) throw corvalt::Error(94, QStringLiteral("PrelValFB"), QStringLiteral("Invalid use of Null"));
        QWidget* w = ctl(n);
        const QString t = v.toText().trimmed();
        // The control's type decides the text: a DBTextBox gets it trimmed, a TextNrFormat gets
        // the number with its own count of decimals, so 12.5 with four places becomes 12.5000. A
        // control of another type, or one not found, is passed over.
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
        else if (auto* f = qobject_cast<zenthor::TextNrFormat*>(w))
            f->setText(QString::number(v.toDouble(), 'f', f->DecimalPlaces()));
    };
    // Unlike setText this accepts null and empty, both as 0; a number other than zero becomes 1,
    // so a stored -1 gives 1.
    const auto setFlag = [&](const char* n, const Value& v) {
        if (auto* b = qobject_cast<fernholt::DBCheckBox*>(ctl(n)))
            b->setValue(int16_t(v.isNull() || v.isEmpty() ? 0 : (v.toInt32() != 0 ? 1 : 0)));
    };
    // An empty text from TextData is written as 0000/00/00, so a date already in the control is
    // replaced and not left standing.
    const auto setDate = [&](const char* n, const Value& v) {
        const QString d = mod_FB::TextData(v);
        if (auto* b = qobject_cast<zenthor::TextDate*>(ctl(n))) b->setCDateYMD(d.isEmpty() ? QStringLiteral("0000/00/00") : d);
    };
    try {
        if (ck_SumSiZilClc->Value()) {
            setText("txFm_SLuniFB", column(rs, "SLuniFB"));
            setText("DBtx_zClcFB", column(rs, "zClcFB"));
        }
        if (ck_IntroMan->Value()) {
            setFlag("DBck_IntroMan", column(rs, "IntroMan"));
            setText("txFm_BazaZil", column(rs, "BazaZil"));
        }
        if (ck_SeNrCaIni->Value()) {
            // The flag is set to 1 and not read from the record, because the edited certificate
            // continues the chosen one. For the same reason the chosen one's own Se_CCM and Nr_CCM
            // fill the initial series and number, not its Se_CCMi and Nr_CCMi.
            setFlag("DBck_InContin", Value(int32_t(1)));
            setText("DBtx_CMser(1)", column(rs, "Se_CCM"));
            setText("DBtx_CMnr(1)", column(rs, "Nr_CCM"));
            setDate("TxDt_CMI(0)", column(rs, "D_InFB"));
            setDate("TxDt_CMI(1)", column(rs, "DataAcordCM"));
        }
        if (ck_AccSumaZClc->Value()) {
            setFlag("DBck_AcceptSZil", column(rs, "AccBzZClc"));
            setText("txFm_SumaZil", column(rs, "BzZClc"));
        }
        if (ck_CodDiagn->Value()) setText("DBtx_CodDiag", column(rs, "Cod_Diag"));
        return true;
    } catch (const corvalt::Error& e) {
        // Also reached by the nulls that setText refuses; the user sees the number and
        // description, and false keeps the choice open.
        const QString d = QStringLiteral("%1 - %2").arg(e.number()).arg(e.description());
        Host().logError(QStringLiteral("Eroare la datelor din FB luni anterioare ..."), d);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la datelor din FB luni anterioare ..."), d, kExclamation, kTitle);
        return false;
    }
}

}  // namespace corvalt::time::timesick
