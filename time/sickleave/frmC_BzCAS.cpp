/*
 * Shows and edits the twelve months of days and sums from which the calculation base of a sick
 * leave certificate is derived, and hands the result back to the window that opened it. FormInit
 * picks the columns, reads the employee's row and fills the boxes; CalcBzCAS then derives the
 * totals and the daily base from the boxes, not from the row. mode_ is 0 for viewing and 2 for
 * editing, and it steers the event filter, the colours and what Escape does. A save compares the
 * row with its image from the last readRow, so editing begins with a fresh read. A context below
 * zero shows the months without the calculation.
 */
#include "time/sickleave/frmC_BzCAS.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/DBStatement.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timesick {

namespace {

constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
// 4 + 32 + 256: Yes and No buttons, the question icon and the second button, No, as default.
constexpr int kQuestionNoDefault = 292;
constexpr int kIdYes = 6;
// Months are counted as year * 12 + month, so November 2006 is 2006 * 12 + 11 = 24083. Values
// compared with these limits must be built in the same way, as lunaLucru does.
constexpr int32_t kNoiembrie2006 = 24083;
constexpr int32_t kAugust2007 = 24092;
constexpr int32_t kFebruarie2011 = 24134;
constexpr int32_t kDecembrie2005 = 24072;

int32_t lunaLucru() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

// Gives the two-digit suffix of the month columns: 1 becomes "01", so Z_Con and month 1 make
// Z_Con01.
QString idx(int k) {
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Only a null or empty setting takes the default; a stored 0 stays 0 and means that no month is
// counted.
int16_t nrLuni(const Value& v, int16_t dflt) {
    return v.isNull() || v.isEmpty() ? dflt : int16_t(v.toInt32());
}

// Null and empty count as 0, so a missing row or column ends up as a zero in its box.
double num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

// A month's value as its box shows it: days whole, amounts with `dec` decimals.
QString shownDays(const Value& v) {
    return QString::number(qint64(std::llround(num(v))));
}
QString shownAmount(const Value& v, int dec) {
    return QString::number(num(v), 'f', dec);
}

// The condition groups as (month or old lei) ? 2 : 4. Four decimals therefore apply only to new
// lei up to January 2011.
int bazaZecimale() {
    return lunaLucru() >= kFebruarie2011 || GCf_InRon == 0 ? 2 : 4;
}

QString lunAn(int16_t luna, int16_t anul) {
    return modGenerals::LunAn(luna, anul, QStringLiteral("."));
}

}  // namespace

// Chooses the column prefixes by working month and, after November 2006, by kind of illness; the
// caller appends the month suffix. Indexes 17 and 18 count as accident only when aAviz is not 0.
ColoaneBzCAS ColoaneBazeFB(int32_t aLunaLucru, int16_t aCodBoala, int16_t aAviz) {
    const bool accident = aCodBoala == 6 || aCodBoala == 7 || aCodBoala == 8 || aCodBoala == 11 || aCodBoala == 15 ||
                          aCodBoala == 16 || ((aCodBoala == 17 || aCodBoala == 18) && aAviz != 0);
    ColoaneBzCAS c;
    // Up to this month one pair of columns serves every illness, and the false flag keeps
    // ValidBzCAS from writing the days column.
    if (aLunaLucru <= kNoiembrie2006) {
        c = {QStringLiteral("Z_CAS"), QStringLiteral("Bz_CAS"), false};
    } else if (aLunaLucru <= kAugust2007) {
        // In this period only the sums are split by kind; the days still come from the shared
        // Z_CAS columns.
        c = {QStringLiteral("Z_CAS"), accident ? QStringLiteral("Bz_CAS") : QStringLiteral("Bz_PSan"), true};
    } else {
        // From September 2007 on both days and sums are split, so an illness that is no accident
        // reads Z_PSan and Bz_PSan.
        c = {accident ? QStringLiteral("Z_CAS") : QStringLiteral("Z_PSan"),
             accident ? QStringLiteral("Bz_CAS") : QStringLiteral("Bz_PSan"), true};
    }
    return c;
}

// Turns the position t of the certificate's kind into the number of months to average, using the
// unit's settings or 6, 6, 10 and 10 when they are empty. Some positions depend on GCf_CuDetFB: t
// = 7 gives sp at level 1 and ob at level 0, and t = 12 gives 0 at level 0. Another level or
// position gives 0, which leaves the base at 0.
int16_t NrLuniFB(int16_t t) {
    const int16_t ob = nrLuni(GCf_NrLuniBoOb, 6), sp = nrLuni(GCf_NrLuniBoSp, 6), ic = nrLuni(GCf_NrLuniBoIc, 10),
                  rm = nrLuni(GCf_NrLuniBoRm, 10);
    const int16_t level = GCf_CuDetFB;
    if (level != 0 && level != 1) return 0;
    switch (t) {
        case 0: case 2: case 3: case 5:
            return ob;
        case 1:
            return ic;
        case 4: case 6: case 8: case 9: case 11:
            return sp;
        case 7:
            return level == 1 ? sp : ob;
        case 10:
            return rm;
        case 12: case 14: case 15: case 16:
            return level == 1 ? sp : int16_t(0);
        case 13: case 17: case 18: case 19: case 20: case 21: case 22: case 23:
            return level == 1 ? ob : int16_t(0);
        default:
            return 0;
    }
}

frmC_BzCAS::frmC_BzCAS(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_BzCAS"));
    // close() only hides the window, so its controls stay valid until the owner deletes it, and
    // FormInit must reset whatever an earlier opening left behind.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
}

frmC_BzCAS::~frmC_BzCAS() = default;

bool frmC_BzCAS::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idFoiBoala"), 4);
}

// The object names given here are part of the logic: t and set find boxes by them, and the event
// filter recognises the kinds of box by their prefixes.
void frmC_BzCAS::buildControls() {
    auto* body = new QVBoxLayout(this);
    fr_ContrCAS = new QGroupBox(QStringLiteral(" Date de calcul "), this);
    fr_ContrCAS->setObjectName(QStringLiteral("fr_ContrCAS"));
    auto* g = new QGridLayout(fr_ContrCAS);
    lb_LunAn = new QLabel(fr_ContrCAS);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(lb_LunAn, 0, 4, 1, 2);
    const char* heads[] = {"Nr.", "Luna", "", "Zile pentru C.A.S.", "Zile lucratoare", "Suma de calcul"};
    for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(QLatin1String(heads[c]), fr_ContrCAS), 1, c);
    auto box = [this](QWidget* parent, const QString& name) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(name);
        b->installEventFilter(this);
        // Focus and key events reach the editor inside the bound box, not the box itself, so the
        // filter is put on its child widgets too.
        for (QWidget* w : b->findChildren<QWidget*>()) w->installEventFilter(this);
        return b;
    };
    for (int i = 0; i < 12; ++i) {
        auto* nr = new QLabel(QString::number(i + 1), fr_ContrCAS);
        nr->setObjectName(el("lb_NrLuAnt", i));
        lbLu[size_t(i)] = new QLabel(fr_ContrCAS);
        lbLu[size_t(i)]->setObjectName(el("LB_Lu", i));
        ck_Lu[size_t(i)] = new fernholt::DBCheckBox(fr_ContrCAS);
        ck_Lu[size_t(i)]->setObjectName(el("ck_Lu", i));
        // Never edited by the clerk; CalcBzCAS ticks the months that enter the calculation.
        ck_Lu[size_t(i)]->setEnabled(false);
        zcCAS[size_t(i)] = box(fr_ContrCAS, el("DBtx_zcCAS", i));
        zLu[size_t(i)] = box(fr_ContrCAS, el("DBtx_zLu", i));
        bzCAS[size_t(i)] = box(fr_ContrCAS, el("DBtx_BzCASi", i));
        bzCAS[size_t(i)]->setMaxLength(11);
        g->addWidget(nr, 2 + i, 0);
        g->addWidget(lbLu[size_t(i)], 2 + i, 1);
        g->addWidget(ck_Lu[size_t(i)], 2 + i, 2);
        g->addWidget(zcCAS[size_t(i)], 2 + i, 3);
        g->addWidget(zLu[size_t(i)], 2 + i, 4);
        g->addWidget(bzCAS[size_t(i)], 2 + i, 5);
    }
    auto* msg = new QLabel(fr_ContrCAS);
    msg->setObjectName(QStringLiteral("lb_Msg"));
    g->addWidget(msg, 14, 0);
    // The totals and the calculation, under lb_Msg.
    calcul_ = new QWidget(fr_ContrCAS);
    calcul_->setObjectName(QStringLiteral("calcul"));
    auto* c = new QGridLayout(calcul_);
    const std::pair<const char*, const char*> totals[] = {
        {"DBtx_TzC(0)", "Total zile :"},    {"DBtx_TZCon", "Zile luate in calcul :"},
        {"DBtx_TzC(1)", "Zile lucratoare :"}, {"DBtx_TLCon", "Suma luata in calcul :"},
        {"DBtx_LuCalc", "Nr. luni :"},      {"DBtx_ZLuc", "Zile lucratoare luna :"},
        {"DBtx_BzZi", "Baza zilnica :"},    {"DBtx_BzLun", "Baza lunara :"}};
    int n = 0;
    for (const auto& [name, cap] : totals) {
        auto* b = box(calcul_, QLatin1String(name));
        b->setCaption(QLatin1String(cap));
        // The results start disabled; DBtx_LuCalc is the one AccdBzCAS may enable later.
        b->setEnabled(false);
        c->addWidget(b, n / 4, n % 4);
        ++n;
    }
    g->addWidget(calcul_, 15, 0, 1, 6);
    body->addWidget(fr_ContrCAS);
    body->addWidget(new QLabel(
        QStringLiteral("Numai pt. boli initiale sau in continuare la o foaie de boala din aceeasi luna"), this));
    // Somewhere to put the focus while the boxes are disabled. It lies outside the window and is
    // itself disabled during editing, so that Tab does not land on it.
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setGeometry(-100, -100, 1, 1);  // outside the visible area
}

// A name that matches no box gives an empty text, which the calculations then read as a number.
QString frmC_BzCAS::t(const QString& name) const {
    auto* b = findChild<fernholt::DBTextBox*>(name);
    return b ? b->Text() : QString();
}

void frmC_BzCAS::set(const QString& name, const QString& text) {
    if (auto* b = findChild<fernholt::DBTextBox*>(name)) b->setText(text);
}

// The order matters: the columns must be chosen before the row is shown, and the month count is
// set after that, so the calculation runs once more at the end to use it. The employee number is
// taken from the opener's DBtx_Marca box.
bool frmC_BzCAS::FormInit(QWidget* aOpener, int16_t aContext, int16_t aCodBoala, int16_t aAviz) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se incarca macheta bazelor CAS"));
    opener_ = aOpener;
    context_ = aContext;
    const WindowControls o(aOpener);
    marca_ = int32_t(modGenerals::Val(o.Text(QStringLiteral("DBtx_Marca"))));
    cols_ = ColoaneBazeFB(lunaLucru(), aCodBoala, aAviz);
    // Row 0 is the month before the working one. For March, i = 0 gives (3 + 10 + 24) % 12 + 1 =
    // 2, February, and i = 2 gives 12, December.
    const int16_t L = GCf_L_s;
    for (int i = 0; i < 12; ++i)
        lbLu[size_t(i)]->setText(
            modGenerals::GetMonthName(int16_t((L - i + 10 + 24) % 12 + 1), false, 0, 10).leftJustified(10));
    lb_LunAn->setText(QLatin1Char(' ') + lunAn(GCf_L_s, GCf_A_s) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    setWindowTitle(QStringLiteral(" Baze de calcul pentru FB - ") + GCf_DenUnit.toText());
    readRow();
    AfisBzCAS();
    mode_ = 0;
    AccdBzCAS(false);
    viewSet();
    // Without a certificate context there is no number of months to average, so the whole block of
    // totals is hidden.
    calcul_->setVisible(aContext >= 0);
    if (aContext >= 0) {
        set(QStringLiteral("DBtx_LuCalc"), QString::number(NrLuniFB(aContext)));
        CalcBzCAS();
    }
    colors();
    FinishLoad(QStringLiteral("Incarcarea machetei bazelor CAS terminata"));
    return true;
}

// Refreshes both the row that is shown and the image that a later save compares with. They must
// come from the same read, or a change made by someone else would be judged against the wrong
// values.
bool frmC_BzCAS::readRow() {
    watched_ = shell::MonthRow(QStringLiteral("BazeCAS"), marca_);
    try {
        row_ = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("BazeCAS")) +
                               QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                                   .arg(CCod_Unit)
                                   .arg(GCf_A_s)
                                   .arg(GCf_L_s)
                                   .arg(marca_));
        if (row_ && !row_->IsEmpty()) {
            row_->MoveFirst();
            // The image is taken only when a row was found; without one ValidBzCAS has no stored
            // values to keep.
            watched_.read = shell::ImageOf(*row_);
        }
        return true;
    } catch (const corvalt::Error& e) {
        // Drops the previous row, so a failed read shows zeros rather than the figures of an
        // earlier employee.
        row_.reset();
        Host().logError(QStringLiteral("Eroare la obtinerea bazelor de calcul pentru CAS [frm_BzCAS::FormInit] ["),
                        QStringLiteral("%1] %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea bazelor de calcul pentru CAS\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, kStop);
        return false;
    }
}

// Fills the boxes from the row read last, without going to the database, and so also serves to
// undo edits. The working days come from Z_Con for every period, while the other two columns
// follow cols_.
void frmC_BzCAS::AfisBzCAS() {
    const auto val = [this](const QString& col) {
        if (!row_ || row_->IsEmpty() || row_->Eof()) return Value();
        // Names are compared without regard to case, and a column the table does not have gives an
        // empty value instead of an error.
        for (const auto& f : *row_->Fields())
            if (f->Name().compare(col, Qt::CaseInsensitive) == 0) return f->Value();
        return Value();
    };
    // Old lei are shown whole and new lei with four decimals. ValidBzCAS and validated use the
    // same rule, and the three must agree for an untouched box to be recognised.
    const int dec = GCf_InRon == 0 ? 0 : 4;
    for (int i = 0; i < 12; ++i) {
        const QString k = idx(i + 1);
        zLu[size_t(i)]->setText(shownDays(val(QStringLiteral("Z_Con") + k)));
        zcCAS[size_t(i)]->setText(shownDays(val(cols_.zile + k)));
        bzCAS[size_t(i)]->setText(shownAmount(val(cols_.sume + k), dec));
    }
    CalcBzCAS();
}

// Recomputes all totals from the texts in the boxes, so it can follow a single edit as well as a
// full load. The first n months, counted back from the working month, enter the calculation; only
// DBtx_TzC(0) sums all twelve.
void frmC_BzCAS::CalcBzCAS() {
    for (const char* n : {"DBtx_TzC(0)", "DBtx_TZCon", "DBtx_TzC(1)", "DBtx_TLCon"}) set(QLatin1String(n), QStringLiteral("0"));
    set(QStringLiteral("DBtx_ZLuc"), QString::number(GCf_ZiNorm));
    // The totals have been reset by now, so a window without calculation keeps zeros instead of
    // old results.
    if (context_ < 0) return;
    int n = int(modGenerals::ValRegional(t(QStringLiteral("DBtx_LuCalc"))));
    if (n > 12) {
        // The row holds twelve months.
        n = 12;
        set(QStringLiteral("DBtx_LuCalc"), QStringLiteral("12"));
    }
    int64_t zTot = 0, zUsed = 0, zLuc = 0;
    // The sums are added as Currency rather than double, so that decimal amounts do not gather
    // binary rounding errors over the months.
    corvalt::Currency sume;
    for (int i = 0; i < 12; ++i) {
        const int64_t z = std::llround(modGenerals::ValRegional(zcCAS[size_t(i)]->Text()));
        zTot += z;
        if (i < n) {
            zUsed += z;
            zLuc += std::llround(modGenerals::ValRegional(zLu[size_t(i)]->Text()));
            sume += corvalt::Currency::fromDouble(modGenerals::ValRegional(bzCAS[size_t(i)]->Text()));
        }
        ck_Lu[size_t(i)]->setValue(i < n ? 1 : 0);
    }
    set(QStringLiteral("DBtx_TzC(0)"), QString::number(zTot));
    set(QStringLiteral("DBtx_TZCon"), QString::number(zUsed));
    set(QStringLiteral("DBtx_TzC(1)"), QString::number(zLuc));
    set(QStringLiteral("DBtx_TLCon"), QString::number(sume.toDouble(), 'f', GCf_InRon == 0 ? 0 : 4));
    const int dec = bazaZecimale();
    double baza = 0;
    // Sums of 30000 over 126 days give 238.0952, shown as 238.10 with two decimals. With no months
    // or no days the base stays 0, which also avoids a division by zero.
    if (n > 0 && zUsed > 0) baza = modGenerals::RoundHalfUp(Value(sume.toDouble() / double(zUsed)), int16_t(dec));
    set(QStringLiteral("DBtx_BzZi"), QString::number(baza, 'f', dec));
    // Multiplies the rounded daily base, not the raw quotient, so the monthly figure agrees with
    // the daily one on screen: 238.10 with 21 working days is 5000.1 before rounding.
    const double lunar = n > 0 ? modGenerals::Rot(Value(baza * GCf_ZiNorm), 0, Value(1.0)) : 0.0;
    set(QStringLiteral("DBtx_BzLun"), QString::number(qint64(std::llround(lunar))));
}

// The month count is opened only for a context above 0; for context 0 the number from NrLuniFB
// cannot be edited.
void frmC_BzCAS::AccdBzCAS(bool on) {
    for (int i = 0; i < 12; ++i) {
        zcCAS[size_t(i)]->setEnabled(on);
        zLu[size_t(i)]->setEnabled(on);
        bzCAS[size_t(i)]->setEnabled(on);
    }
    if (context_ > 0) if (auto* b = findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_LuCalc"))) b->setEnabled(on);
}

void frmC_BzCAS::colors() {
    const QColor c = mode_ == 2 ? QColor(255, 225, 205) : QColor(235, 235, 235);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

// Rebuilds the action bar for viewing, with its events off until the set is complete. The names
// must match those tested in Actions_OnExecute. An archived month or a user without write access
// cannot modify or reload, and handing over the base needs a context of at least 0.
void frmC_BzCAS::viewSet() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    const bool write = !InArh && canWrite();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    a->Append(QStringLiteral("actModBzCAS"), 117, QStringLiteral("Modific"), false, write, true);
    a->Append(QStringLiteral("actPreiaBzCAS"), 114, QStringLiteral("Preia"), true, write, true);
    a->Append(QStringLiteral("actDepunBzCAS"), 118, QStringLiteral("Depune"), false, !InArh, context_ >= 0);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    a->DisableEvents = false;
    a->show();
}

void frmC_BzCAS::editSet() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Present but hidden: validated shows it once a box holds a finished value, and the event
    // filter hides it again at the next keystroke.
    a->Append(QStringLiteral("actDepunBzCAS"), 118, QStringLiteral("Depune"), false, true, false);
    a->Append(QStringLiteral("actValidBzCAS"), 120, QStringLiteral("Validez"), false, true, true);
    a->Append(QStringLiteral("actRenuntBzCAS"), 121, QStringLiteral("Renunt"), false, true, true);
    a->DisableEvents = false;
    a->show();
}

void frmC_BzCAS::OnAfterLoad() {
    TellHostActive();
    ck_ForFocus->setFocus();
}

// Archived months and users without the right are turned away here too, so the check does not rest
// on the state of the action bar.
void frmC_BzCAS::ModBzCAS() {
    if (InArh || !canWrite()) return;
    // The clerk edits the row as stored now; the save asks when it changes meanwhile.
    readRow();
    AfisBzCAS();
    mode_ = 2;
    colors();
    // Must come before the focus is set below, since a disabled box cannot take it.
    AccdBzCAS(true);
    ck_ForFocus->setEnabled(false);
    editSet();
    zcCAS[0]->setFocus();
}

// Throws the edits away by showing the row from memory again. Moving the focus while mode_ is
// still 2 makes the left box validate and rewrite itself, so AfisBzCAS has to come after it.
void frmC_BzCAS::RenuntBzCAS() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    AccdBzCAS(false);
    mode_ = 0;
    colors();
    AfisBzCAS();
    viewSet();
}

// Collects the columns, writes them with one UPDATE and returns to viewing. If the clerk declines
// or an error occurs, mode_ stays 2 and the boxes keep their contents, so the edit can go on.
void frmC_BzCAS::ValidBzCAS() {
    if (mode_ != 2 || InArh || !canWrite()) return;
    // The action may be started while a box still has the focus, so its text has not been through
    // validated yet.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) validated(f);
    CalcBzCAS();
    // A box that still shows what it showed of the row keeps the stored value.
    std::vector<std::pair<QString, Value>> columns;
    const int shownDec = GCf_InRon == 0 ? 0 : 4;
    // Decides for each column between the stored value and the box. A stored 1234.56789 shows as
    // 1234.5679; if the box still says so, 1234.56789 is written back and the display does not
    // round the data. Any other text is parsed and written with dec decimals.
    const auto put = [&](const QString& column, const QString& box, int dec, const QString& shown) {
        // The image is keyed by lower-case column names.
        const auto it = watched_.read.find(column.toLower());
        if (it != watched_.read.end() && box == shown)
            columns.emplace_back(column, it->second);
        else
            columns.emplace_back(column, Value(QString::number(modGenerals::ValRegional(box), 'f', dec).toDouble()));
    };
    const auto stored = [this](const QString& column) {
        const auto it = watched_.read.find(column.toLower());
        return it == watched_.read.end() ? Value() : it->second;
    };
    for (int k = 1; k <= 12; ++k) {
        const size_t i = size_t(k - 1);
        const QString con = QStringLiteral("Z_Con") + idx(k);
        const QString zile = cols_.zile + idx(k);
        const QString sume = cols_.sume + idx(k);
        put(con, zLu[i]->Text(), 0, shownDays(stored(con)));
        // For months up to November 2006 the days column is left out of the statement, so whatever
        // is typed in those boxes is not stored.
        if (cols_.zileSalvate) put(zile, zcCAS[i]->Text(), 0, shownDays(stored(zile)));
        put(sume, bzCAS[i]->Text(), 4, shownAmount(stored(sume), shownDec));
    }
    // The account of the user who saves is recorded with the figures.
    columns.emplace_back(QStringLiteral("Oper"), Value(wfZorvexInterface::GetUserName().Account));
    QString sql = QStringLiteral("UPDATE pBazeCAS SET ");
    std::vector<Value> values;
    for (size_t c = 0; c < columns.size(); ++c) {
        // The names are joined into the text and the values travel as parameters, so both must be
        // added in the same order. The names come from the prefixes in this code, not from input.
        sql += (c ? QStringLiteral(",") : QString()) + columns[c].first + QStringLiteral("=?");
        values.push_back(columns[c].second);
    }
    sql += shell::MonthRowWhere(marca_);
    // Takes the focus off the edited box before the boxes are disabled. The values were collected
    // above, so the validation this sets off no longer affects what is written.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    const QString name = opener_ ? WindowControls(opener_).Text(QStringLiteral("DBtx_Nume")).trimmed() : QString();
    std::vector<shell::WatchedRow> rows{watched_};
    // Declared outside the try block because the outcome is needed after the save, to decide
    // whether the boxes must be filled again.
    shell::SaveStart start = shell::SaveStart::AsRead;
    // Tells the error handler whether BeginWatchedSave had returned with the save under way; an
    // error raised inside it is not rolled back here.
    bool open = false;
    try {
        // Through the month's door, the row as shown watched, the statement in one
        // transaction.
        start = shell::BeginWatchedSave(rows, [&] {
            return Host().messageBox(shell::ChangedSinceRead(QStringLiteral("Bazele de calcul ale"), marca_, name),
                                     kTitle, shell::kSaveAnywayButtons) == corvalt::host::IDYES;
        });
        // The clerk chose not to save over the other change. Nothing is written, and the focus
        // holder is disabled again because editing continues.
        if (start == shell::SaveStart::Declined) {
            ck_ForFocus->setEnabled(false);
            return;
        }
        open = true;
        Host().execLog(sql);
        shell::ExpectWritten(stravon::DBStatement(DBConn, sql).Execute(values), watched_.what, QStringLiteral("pBazeCAS"));
        shell::EndWatchedSave(rows, start);
        shell::CommitWatchedSave(rows);
    } catch (const corvalt::Error& e) {
        if (open) {
            // An error from the rollback itself is swallowed, so the clerk sees the one that
            // stopped the save.
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        Host().logError(QStringLiteral("[frm_BzCAS::ValidBzCAS] %1 - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare la modificarea bazelor de calcul pentru foi de boala !\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, kStop);
        ck_ForFocus->setEnabled(false);
        return;
    }
    AccdBzCAS(false);
    mode_ = 0;
    colors();
    // The saved row becomes the new baseline, so a later display starts from what is now stored.
    readRow();
    // Over another's save the boxes show the row as saved: his months with this
    // clerk's.
    if (start == shell::SaveStart::Changed) AfisBzCAS();
    viewSet();
}

// Refills the twelve months from the archives after a confirmation. A month with no archive data
// is reported and skipped, keeping its present figures; an error stops the whole run before the
// commit.
void frmC_BzCAS::PreiaBzCAS() {
    if (InArh || !canWrite()) return;
    if (Host().messageBox(QStringLiteral("Doriti sa preluati bazele de calcul pentru FB din arhive ?\r\rAtentie, aceasta "
                                         "operatie este ireversibila !\r\rDaca nu sunt date in arhiva se pastreaza "
                                         "datele curente..."),
                          kTitle, kQuestionNoDefault) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la reluarea bazelor FB din arhive..."), kTitle, kInformation);
        return;
    }
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(marca_);
    // Steps back one month at a time, starting from the working month. For February 2007, k = 1 is
    // January 2007 and k = 2 is December 2006, where the year drops as well.
    int16_t y = GCf_A_s, m = GCf_L_s;
    QString failing;
    try {
        // The pension declaration's days, when the database keeps the declaration.
        const bool xa11 = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("pArhXA11"));
        // Every month written, or none: through the month's door, its test and the
        // statements in one transaction.
        shell::MonthSave save;
        if (!save.Begin(kTitle)) return;
        for (int k = 1; k <= 12; ++k) {
            if (--m < 1) {
                m = 12;
                --y;
            }
            // Set before the month's queries, so that the error text can name the month that was
            // being handled.
            failing = lunAn(m, y);
            const QString missing = QStringLiteral("\r\rLuna : ") + failing + QStringLiteral(" - Marca : ") +
                                    QString::number(marca_);
            double tt = 0, ziNorm = 0, suma = 0;
            // From January 2006 the sum is the archived gross pay, and the declaration supplies
            // only the days. The left join keeps the month when the declaration has no row for it;
            // the days are then 0, as they are when the table does not exist.
            if (int32_t(y) * 12 + m > kDecembrie2005) {
                const QString decl = xa11 ? QStringLiteral("COALESCE(AXA11.TT,0) AS TT,"
                                                           "COALESCE(AXA11.PP+AXA11.PPD+AXA11.PPS,0) AS PPT,")
                                          : QStringLiteral("0 AS TT,0 AS PPT,");
                const QString join = xa11 ? QStringLiteral(" LEFT JOIN pArhXA11 AS AXA11 ON AXA11.Cod_Unit=APs.Cod_Unit "
                                                           "AND AXA11.An=APs.Anul AND AXA11.Ln=APs.Luna AND "
                                                           "AXA11.Marca=APs.Marca")
                                          : QString();
                auto rs = DBConn->Execute(
                    QStringLiteral("SELECT APs.Marca,APs.Anul,APs.Luna,APs.CastigBrut,") + decl +
                    QStringLiteral("ACfgL.ZiNorm FROM pArhCorvalt AS APs INNER JOIN pArhCfgLuna AS ACfgL ON "
                                   "(ACfgL.Cod_Unit=APs.Cod_Unit AND ACfgL.Anul=APs.Anul AND ACfgL.Luna=APs.Luna AND "
                                   "APs.Cod_Unit=%1 AND APs.Marca=%2 AND APs.Anul=%3 AND APs.Luna=%4)")
                        .arg(CCod_Unit)
                        .arg(marca_)
                        .arg(y)
                        .arg(m) +
                    join);
                if (!rs || rs->IsEmpty()) {
                    Host().messageBox(QStringLiteral("Nu exista date in arhiva pentru ") + missing, kTitle, kInformation);
                    continue;
                }
                tt = num(rs->Fields()->Item(QStringLiteral("TT"))->Value());
                ziNorm = num(rs->Fields()->Item(QStringLiteral("ZiNorm"))->Value());
                suma = num(rs->Fields()->Item(QStringLiteral("CastigBrut"))->Value());
            } else {
                // For these older months the declaration is the only source of both days and sum,
                // so without its table the month can only be skipped.
                if (!xa11) {
                    Host().messageBox(QStringLiteral("Nu exista date in declaratia CAS pentru ") + missing, kTitle,
                                      kInformation);
                    continue;
                }
                auto rs = DBConn->Execute(
                    QStringLiteral("SELECT pArhXA11.Marca,pArhXA11.An,pArhXA11.Ln,pArhXA11.TV,pArhXA11.CASTOT,"
                                   "pArhXA11.TT,(pArhXA11.PP+pArhXA11.PPD+pArhXA11.PPS) AS PPT,pArhCfgLuna.ZiNorm,"
                                   "pArhCfgLuna.InRON,(pArhCfgLuna.SalMed*pArhCfgLuna.NrSMed) AS Plafon FROM "
                                   "pArhXA11,pArhCfgLuna WHERE pArhXA11.Cod_Unit=%1 AND pArhXA11.Marca=%2 AND "
                                   "pArhXA11.An=%3 AND pArhXA11.Ln=%4 AND pArhCfgLuna.Cod_Unit=pArhXA11.Cod_Unit AND "
                                   "pArhCfgLuna.Anul=pArhXA11.An AND pArhCfgLuna.Luna=pArhXA11.Ln")
                        .arg(CCod_Unit)
                        .arg(marca_)
                        .arg(y)
                        .arg(m));
                if (!rs || rs->IsEmpty()) {
                    Host().messageBox(QStringLiteral("Nu exista date in declaratia CAS pentru ") + missing, kTitle,
                                      kInformation);
                    continue;
                }
                tt = num(rs->Fields()->Item(QStringLiteral("TT"))->Value());
                ziNorm = num(rs->Fields()->Item(QStringLiteral("ZiNorm"))->Value());
                suma = num(rs->Fields()->Item(QStringLiteral("TV"))->Value()) +
                       num(rs->Fields()->Item(QStringLiteral("CASTOT"))->Value());
                // The ceiling is applied before the conversion below, while both amounts are in
                // that month's currency. A sum of 15000000 with a ceiling of 12000000 becomes
                // 12000000, and in old lei then 1200.
                suma = std::min(suma, num(rs->Fields()->Item(QStringLiteral("Plafon"))->Value()));
                if (num(rs->Fields()->Item(QStringLiteral("InRON"))->Value()) == 0)
                    suma = modGenerals::RoundHalfUp(Value(suma / 10000.0), 4);
            }
            const QString k2 = idx(k);
            const QString sql = QStringLiteral("UPDATE pBazeCAS SET Z_CAS%1=%2,Z_Con%1=%3,Bz_CAS%1=%4")
                                    .arg(k2, QString::number(tt, 'f', 0), QString::number(ziNorm, 'f', 0),
                                         QString::number(suma, 'f', 4)) +
                                where;
            Host().execLog(sql);
            int32_t written = 0;
            DBConn->Execute(sql, written, 1);
            // The count returned by the UPDATE is checked for each month, inside the transaction.
            shell::ExpectWritten(written, shell::MonthRow(QStringLiteral("BazeCAS"), marca_).what,
                                 QStringLiteral("pBazeCAS"));
        }
        // Reached only after all twelve months were written or skipped.
        save.Commit();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la crearea recordset-ului BazeCAS - frm_BzCAS::PreiaBzCAS"),
                        QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare la crearea recordset-ului BazeCAS\r\rLuna:") + failing +
                              QStringLiteral("\r\r") + e.numberAndDescription(),
                          kTitle, kStop);
        return;
    }
    // The boxes and the image for the next save must both reflect the reloaded months.
    readRow();
    AfisBzCAS();
}

// Hands the result to the opener's boxes and closes. Nothing is written to the database here.
void frmC_BzCAS::DepunBzCAS() {
    if (InArh || context_ < 0) return;
    const double baza = modGenerals::ValRegional(t(QStringLiteral("DBtx_BzZi")));
    const bool oldLei = GCf_InRon < 1;
    // The upper limit follows the currency: 99999999.99 for old lei and 99999.9999 for new lei. A
    // base outside it keeps the window open.
    if (baza < 0 || baza > (oldLei ? 99999999.99 : 99999.9999)) {
        Host().messageBox(oldLei ? QStringLiteral("Baza zilnica de calcul nu se incadreaza in limite 0 - 99999999.99")
                                 : QStringLiteral("Baza zilnica de calcul nu se incadreaza in limite 0 - 99999.9999"),
                          kTitle, kExclamation);
        return;
    }
    if (!opener_) return;
    // The target may be either of two kinds of box; a name the opener does not have is passed
    // over.
    const auto put = [this](const char* name, const QString& text) {
        QWidget* w = opener_->findChild<QWidget*>(QLatin1String(name));
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(text);
        else if (auto* f = qobject_cast<zenthor::TextNrFormat*>(w)) f->setText(text);
    };
    // At level 1 the opener also receives the sum and the days behind the base, and its own daily
    // base is left alone when DBck_IntroMan is ticked. At other levels it gets the daily base
    // alone.
    if (GCf_CuDetFB == 1) {
        put("txFm_SLuniFB", t(QStringLiteral("DBtx_TLCon")));
        // Counts the days over the same first n months as CalcBzCAS, with the same ceiling of
        // twelve.
        const int n = std::min(12, int(modGenerals::ValRegional(t(QStringLiteral("DBtx_LuCalc")))));
        int64_t zile = 0;
        for (int i = 0; i < n; ++i) zile += std::llround(modGenerals::ValRegional(zcCAS[size_t(i)]->Text()));
        put("DBtx_zClcFB", QString::number(zile));
        auto* man = opener_->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_IntroMan"));
        if (!man || man->Value() == 0) put("txFm_BazaZil", t(QStringLiteral("DBtx_BzZi")));
    } else {
        put("txFm_BazaZil", t(QStringLiteral("DBtx_BzZi")));
    }
    Actions()->DisableEvents = true;
    close();
}

// A box's value validated: its number written back, the totals, and "Depune" again.
void frmC_BzCAS::validated(QWidget* w) {
    // The event usually comes from the editor inside the box, so the parents are climbed until the
    // bound box is found.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(p)) {
            // Disabled boxes hold results or are closed to editing, and must not be reformatted.
            if (!b->isEnabled()) return;
            const bool sum = b->objectName().startsWith(QLatin1String("DBtx_BzCASi"));
            const double v = modGenerals::ValRegional(b->Text());
            // Uses the formats of AfisBzCAS. A box that was entered and left without a change
            // therefore shows its old text again, and ValidBzCAS keeps the stored value.
            b->setText(sum ? QString::number(v, 'f', GCf_InRon == 0 ? 0 : 4) : QString::number(qint64(std::llround(v))));
            CalcBzCAS();
            if (mode_ == 2 && Actions()->Contains(QStringLiteral("actDepunBzCAS")) && context_ >= 0) {
                Actions()->Item(QStringLiteral("actDepunBzCAS"))->setVisible(true);
                Actions()->show();
            }
            return;
        }
}

// Adds the keyboard rules of the boxes and validates a box when it loses the focus. Returning true
// swallows the key; everything else goes on to wfForm.
bool frmC_BzCAS::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut && w && mode_ == 2) validated(w);
    if (event->type() == QEvent::KeyPress && w) {
        auto* k = static_cast<QKeyEvent*>(event);
        QString name;
        for (QWidget* p = w; p && p != this; p = p->parentWidget())
            if (qobject_cast<fernholt::DBTextBox*>(p)) {
                name = p->objectName();
                break;
            }
        const bool days = name.startsWith(QLatin1String("DBtx_zcCAS")) || name.startsWith(QLatin1String("DBtx_zLu")) ||
                          name == QLatin1String("DBtx_LuCalc");
        // Day and month counts are whole and not negative, so the point and the minus sign are
        // refused as they are typed.
        if (days && (k->text() == QLatin1String(".") || k->text() == QLatin1String("-"))) return true;
        // Amounts in old lei have no decimals.
        if (name.startsWith(QLatin1String("DBtx_BzCASi")) && GCf_InRon == 0 && k->text() == QLatin1String("."))
            return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on like Tab. The substitute event passes through this filter again, but
            // it is neither Enter nor Escape and carries no text, so it falls through to the
            // normal handling.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w, &tab);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // While editing, Escape gives up the edit; otherwise it leaves the window. It goes
            // through the same dispatcher as the action bar.
            if (auto a = Actions()->Item(mode_ == 2 ? QStringLiteral("actRenuntBzCAS") : QStringLiteral("actCancel")))
                Actions_OnExecute(a.get());
            return true;
        }
        // A change hides "Depune" until the box is validated.
        if (!name.isEmpty() && mode_ == 2 && !k->text().isEmpty() && Actions()->Contains(QStringLiteral("actDepunBzCAS")))
            Actions()->Item(QStringLiteral("actDepunBzCAS"))->setVisible(false);
    }
    return wfForm::eventFilter(watched, event);
}

// Leaving and handing over return at once, because both can close the window. The other actions
// may have shown message boxes, so this window is brought to the front again after them.
void frmC_BzCAS::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actCancel")) {
        // Action events are switched off before closing, as DepunBzCAS does too; viewSet turns
        // them on again at the next opening.
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (n == QLatin1String("actDepunBzCAS")) {
        DepunBzCAS();
        return;
    }
    if (n == QLatin1String("actModBzCAS")) ModBzCAS();
    else if (n == QLatin1String("actValidBzCAS")) ValidBzCAS();
    else if (n == QLatin1String("actRenuntBzCAS")) RenuntBzCAS();
    else if (n == QLatin1String("actPreiaBzCAS")) PreiaBzCAS();
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::timesick
