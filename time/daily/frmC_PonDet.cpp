/*
 * Loads one employee's day cells for a month into 31 boxes, lets the clerk edit them and saves
 * them. Init takes the employee from the opener's boxes, reads the row, builds the controls and
 * leaves the window browsing, with modEdit_ at 0 and the boxes disabled. ModPontZi reads the row
 * again, keeps its image in watched_ and sets modEdit_ to 2; ValidPonDet or RenuntPonDet ends the
 * editing. Typed text lives in the boxes alone, and rcsPontZi_ takes it over after a save, so
 * abandoning means showing the recordset again. Each mode has its own action set, and
 * Actions_OnExecute dispatches by action name.
 */
#include "time/daily/frmC_PonDet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"
#include "time/daily/frmC_CodPont.h"
#include "time/daily/DayBoxes.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timedaily {

namespace {

const QString kCaption = QStringLiteral(" Pontaj detaliat");
// The characters a day box refuses (the grave accent first, then the double quote).
const QString kRefused = QStringLiteral("`\"~!@#$%^&*()_=+[]{};:'\\|,<.>/?");
const char* const kWeekdays[7] = {"Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata", "Duminica"};
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
// The sum 256 + 32 + 4 of the Windows message box flags: second button as default, question icon,
// Yes and No buttons. Enter alone therefore answers No.
constexpr int kQuestionNoDefault = 292;
constexpr int kIdYes = 6;

// Reads from the recordset's current row, so the callers test for null and Eof first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

QString textOf(const Value& v) {
    return (v.isNull() || v.isEmpty()) ? QString() : v.toText();
}

// Pads day and month to two digits: 5 March 2024 gives "05.03.2024". A string of blanks is caught
// before toDate, so it shows as an empty box and is not converted.
QString dateText(const Value& v) {
    if (v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty())) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1.%2.%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

}  // namespace

frmC_PonDet::frmC_PonDet(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_PonDet"));
    setWindowTitle(kCaption);
    // Closing leaves the object alive; whoever created the window must destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_PonDet::~frmC_PonDet() {
    Host().logDebug(QStringLiteral("frm_PonDet::Form_Terminate"));
}

bool frmC_PonDet::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontZil"), 4);
}

// Leap years are covered: February 2024 gives 29. An invalid month gives 0, and GolPontZi would
// then empty no box.
int frmC_PonDet::daysOfMonth() const {
    return QDate(anul_, luna_, 1).daysInMonth();
}

// The tail of the two confirmation questions: the number and the question mark end the sentence,
// and the name stands two lines below.
QString frmC_PonDet::employeeText() const {
    return QString::number(marca_) + QStringLiteral(" ?\r\r") + nume_;
}

// The row is read before anything is built, so an employee without one costs no controls.
// buildControls must come before PrepPonDet, which colours and fills the boxes. An object that has
// been built must not go through here again: the layout and the focus handler would be set up a
// second time.
bool frmC_PonDet::Init(QWidget* aForm, int aYear, int aMonth) {
    const auto aAnul = int16_t(aYear);
    const auto aLuna = int16_t(aMonth);
    try {
        caller_ = aForm;
        anul_ = aAnul;
        luna_ = aLuna;
        const WindowControls opener(aForm);
        // Text that is not a number converts to 0, so the look-up then runs for employee 0. The
        // name box may be absent from the opener; the name then stays empty.
        marca_ = int32_t(opener.Text(QStringLiteral("DBtx_Marca")).trimmed().toLong());
        nume_ = opener.Has(QStringLiteral("DBtx_Nume")) ? opener.Text(QStringLiteral("DBtx_Nume")) : QString();
        rcsPontZi_ = mod_PontZi::GetRcsPontZiOm(aAnul, aLuna, marca_);
        // Null means the read failed and takes the error path below; a recordset already at its
        // end means the employee has no row, which is only reported.
        if (!rcsPontZi_)
            throw corvalt::Error(5, QStringLiteral("mod_PontZi::GetRcsPontZiOm"),
                                 QStringLiteral("Eroare la obtinerea recordset-ului"));
        if (rcsPontZi_->Eof()) {
            wfCommon::MsgBoxEx(QStringLiteral("Marca %1 - ").arg(marca_) + nume_,
                               QStringLiteral(" nu are inregistrare in pontaj ..."), kInformation, kTitle);
            return false;
        }
        rcsDateAng_ = OthersUtils::GetRcsDateAngPlec(marca_);
        buildControls();
        browseSet();
        PrepPonDet();
        // Set once the controls exist and are filled; until then the focus handler returns at
        // once.
        built_ = true;
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PonDet::Init"), e.numberAndDescription());
        return false;
    }
}

// ---- building ----

void frmC_PonDet::buildControls() {
    auto* body = new QVBoxLayout(this);
    body->addLayout(timedaily::parts::InfoRow(this, lb_info, lb_LunAn, &ck_ForFocus));

    auto* person = new QHBoxLayout();
    timedaily::parts::PersonBoxes(this, person, DBtx_Marca, TxDt_DataUnit, txDt_DataPlec, "Data plecarii :");
    body->addLayout(person);

    fr_zSapt = new QWidget(this);
    fr_zSapt->setObjectName(QStringLiteral("fr_zSapt"));
    days_ = BuildDayBoxes(fr_zSapt, QStringLiteral("DBtx_Zo"), DBtx_Zo, kWeekdays, lb_Zs);
    for (fernholt::DBTextBox* b : DBtx_Zo)
        connect(
            b, &fernholt::DBTextBox::KeyPress, this,
            [](int16_t& ascii) {
                // Zeroing the code through the reference drops the key, which works only because
                // the connection is direct. Dot and comma are both refused, so 7.5 cannot be
                // typed, while the hyphen passes and lets the clerk type the "--" that IniPontZil
                // writes.
                if (ascii > 0 && kRefused.contains(QChar(ascii))) ascii = 0;
            },
            Qt::DirectConnection);
    // Takes the year and month, so Init must have set both before the controls are built.
    PlaceDayBoxes(days_, DBtx_Zo, anul_, luna_);
    DBtx_Total = new fernholt::DBTextBox(fr_zSapt);
    DBtx_Total->setObjectName(QStringLiteral("DBtx_Total(0)"));
    DBtx_Total->setCaption(QStringLiteral("Total ore :"));
    // Disabled because the total is computed by ShowTotal and not typed.
    DBtx_Total->setEnabled(false);
    days_->addWidget(DBtx_Total, 7, 5, 1, 2);
    body->addWidget(fr_zSapt);

    // The signal covers the whole application, so focus moves in other windows arrive here too.
    // Passing this window as context ends the connection when it is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!built_ || modEdit_ != 2) return;
        // Both are array indexes, and -1 stands for "not a day box". Going from day 3 to day 4
        // gives left 2 and entered 3; going from day 3 to the total or a button gives 2 and -1.
        // The ancestor test counts focus on a widget inside a box as focus on the box.
        int left = -1;
        int entered = -1;
        for (int i = 0; i < 31; ++i) {
            if (old && (DBtx_Zo[i] == old || DBtx_Zo[i]->isAncestorOf(old))) left = i;
            if (now && (DBtx_Zo[i] == now || DBtx_Zo[i]->isAncestorOf(now))) entered = i;
        }
        // Equal indexes mean a move within one box, or one between widgets that are not day boxes.
        if (left == entered) return;
        setCodifPonVisible(entered >= 0);
        // A box left for one of the program's boxes is checked when the focus goes
        // elsewhere in the window.
        if (left >= 0 && now && now->window() == this)
            QMetaObject::invokeMethod(
                this,
                [this, left] {
                    // Queued so that the check, which may open a message box or the picker, runs
                    // after Qt has finished the focus change. The index is turned into a day
                    // number: left 2 checks day 3.
                    if (!DBtx_Zo_Validate(left + 1)) DBtx_Zo[left]->setFocus();
                },
                Qt::QueuedConnection);
    });
}

void frmC_PonDet::PrepPonDet() {
    SetModeColors();
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(luna_, anul_, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    lb_info->setText(QStringLiteral("Marca: %1 - ").arg(marca_) + nume_);
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    ShowPonDet();
    EnableZile(false);
    CommonObjPropHnd::CenterForm(this);
}

// Events stay disabled while the set is cleared and refilled. The numbers 117 and 121 carry other
// actions in editSet: here they start the editing and leave the window, there they fill the month
// and abandon the editing.
void frmC_PonDet::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actModPontZi"), 117, QStringLiteral("Modific"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PonDet::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // The one action appended with a final false; the focus handler shows it while a day box has
    // the focus. ModPontZi therefore installs this set before it moves the focus to the first box.
    acts->Append(QStringLiteral("actShowCodPon"), 114, QStringLiteral("CodifPon"), false, true, false);
    acts->Append(QStringLiteral("actGolire"), 116, QStringLiteral("Golire"), false, true, true);
    acts->Append(QStringLiteral("actInit"), 117, QStringLiteral("Initializ."), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PonDet::setCodifPonVisible(bool visible) {
    // The browse set has no such action, so it is looked for before Item is asked for it.
    if (!Actions()->Contains(QStringLiteral("actShowCodPon"))) return;
    Actions()->Item(QStringLiteral("actShowCodPon"))->setVisible(visible);
    Actions()->show();
}

// Reads modEdit_, so a mode change must set that field before calling this.
void frmC_PonDet::SetModeColors() {
    const int32_t c = modGenerals::RowColor(modEdit_);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fr_zSapt}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(modEdit_));
        w->setPalette(p);
        // Without this a child widget such as fr_zSapt would not paint its own Window colour.
        w->setAutoFillBackground(true);
    }
    for (fernholt::DBTextBox* b : DBtx_Zo) b->setBackColor(corvalt::widgets::OleColor(c));
    DBtx_Total->setBackColor(corvalt::widgets::OleColor(c));
}

void frmC_PonDet::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
}

// When the boxes are switched off, the focus goes to ck_ForFocus first; disabling a box that still
// had it would make Qt move it to another widget. The check box must be enabled before it can take
// the focus.
void frmC_PonDet::EnableZile(bool flag) {
    ck_ForFocus->setEnabled(!flag);
    if (!flag) ck_ForFocus->setFocus();
    for (fernholt::DBTextBox* b : DBtx_Zo) b->setEnabled(flag);
}

// ---- display ----

void frmC_PonDet::ShowPonDet() {
    // Overwrites whatever is typed in the boxes with the stored row; RenuntPonDet relies on this.
    DBtx_Marca->setText(textOf(field(rcsPontZi_, QStringLiteral("Marca"))));
    if (rcsDateAng_ && !rcsDateAng_->Eof()) {
        TxDt_DataUnit->setText(dateText(field(rcsDateAng_, QStringLiteral("DataUnit"))));
        txDt_DataPlec->setText(dateText(field(rcsDateAng_, QStringLiteral("DataPlec"))));
    }
    // Day d is column "p" plus d and box d - 1, so day 1 is p1 in DBtx_Zo[0]. All 31 columns are
    // shown, also in shorter months. The box may show less than the stored text, which
    // UpdPontZiDet allows for when it saves.
    for (int d = 1; d <= 31; ++d)
        DBtx_Zo[d - 1]->setText(mod_PontZi::GetOrePontZi(textOf(field(rcsPontZi_, QStringLiteral("p%1").arg(d)))));
    ShowTotal();
}

// Adds up the numeric boxes only; codes, "--" and empty boxes count nothing. Boxes of 8, 7.5 and
// "--" give 480 + 450 = 930 minutes, rounded to a whole minute after each addition.
int32_t frmC_PonDet::GetTotMinute() const {
    double minutes = 0;
    for (fernholt::DBTextBox* b : DBtx_Zo)
        if (mod_PontZi::IsNumeric(b->Text())) minutes = std::nearbyint(minutes + b->Text().trimmed().toDouble() * 60);
    return int32_t(minutes);
}

void frmC_PonDet::ShowTotal() {
    // Integer division drops the odd minutes: 930 shows as 15.
    DBtx_Total->setText(QString::number(GetTotMinute() / 60));
}

// ---- modes and actions ----

void frmC_PonDet::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModPontZi")) {
        ModPontZi();
    } else if (name == QLatin1String("actShowCodPon")) {
        ShowCodPon(1, 0);
    } else if (name == QLatin1String("actGolire")) {
        GolPontZi();
    } else if (name == QLatin1String("actInit")) {
        IniPontZil();
    } else if (name == QLatin1String("actValid")) {
        ValidPonDet();
    } else if (name == QLatin1String("actRenunt")) {
        RenuntPonDet();
    } else if (name == QLatin1String("actCancel")) {
        // Events go off before closing, and the early return skips the activation below, which
        // would otherwise address a window just closed.
        Actions()->DisableEvents = true;
        close();
        return;
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else {
        // Names not handled here go to the base form.
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_PonDet::ModPontZi() {
    if (!canWrite()) return;
    // The clerk edits the row as stored now: the save asks when another clerk or
    // program changes it meanwhile.
    watched_ = mod_PontZi::DailyRow(anul_, luna_, marca_);
    // When this read gives no row, the one already loaded stays on screen and no image of it is
    // taken for the comparison at the save.
    if (auto row = mod_PontZi::GetRcsPontZiOm(anul_, luna_, marca_); row && !row->Eof()) {
        rcsPontZi_ = row;
        watched_.read = shell::ImageOf(*row);
        ShowPonDet();
    }
    // The boxes must be enabled before the first can take the focus. modEdit_ comes before the
    // colours, which depend on it, and the focus moves last, when the focus handler finds both
    // mode and action set ready.
    EnableZile(true);
    modEdit_ = 2;
    SetModeColors();
    editSet();
    DBtx_Zo[0]->setFocus();
}

void frmC_PonDet::RenuntPonDet() {
    modEdit_ = 0;  // no check of the box being left
    // No database read here: typing does not touch rcsPontZi_, so it still holds the row from
    // before the changes.
    ShowPonDet();
    EnableZile(false);
    SetModeColors();
    browseSet();
}

bool frmC_PonDet::ValidPonDet() {
    if (modEdit_ != 2 || !CheckPonDet(true)) return false;
    const int16_t mode = modEdit_;
    modEdit_ = 0;  // the save takes the focus away without a second check
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    shownSaved_ = false;
    if (!UpdPontZiDet(marca_)) {
        // The boxes, colours and actions are still those of editing, so restoring the mode is
        // enough for the clerk to go on.
        modEdit_ = mode;
        return false;
    }
    // When the save showed the row as stored, rcsPontZi_ is already current; otherwise the boxes
    // are copied into it.
    if (!shownSaved_) PutPonDetInRcs();
    EnableZile(false);
    SetModeColors();
    browseSet();
    return true;
}

bool frmC_PonDet::DBtx_Zo_Validate(int day) {
    // A day outside 1 to 31 has no box and passes.
    if (day < 1 || day > 31) return true;
    fernholt::DBTextBox* b = DBtx_Zo[day - 1];
    QString t = b->Text().trimmed();
    bool keep = false;
    if (mod_PontZi::IsNumeric(t)) {
        // The limit itself is allowed: 24 passes, 25 is refused. This return comes before
        // ShowTotal, so the total keeps its earlier value.
        if (t.toDouble() > 24) {
            Host().messageBox(QStringLiteral("Nr. de ore prea mare pt. aceasta zi (%1) ...\r\rVa rugam sa corectati.").arg(day),
                              kTitle, kExclamation);
            return false;
        }
    } else if (!t.isEmpty()) {
        const auto rs = GetLineCodPont(t);
        if (!rs) return true;  // the look-up failed: no verdict
        // The tests run from missing to not listed to inactive, and the first that applies gives
        // the message. InList and Activ can be read only once a row is known to exist.
        if (rs->Eof()) {
            wfCommon::MsgBoxEx(QStringLiteral("Cod pontaj negasit pt. aceasta zi (%1) ...").arg(day), QString(), kStop,
                               kTitle);
            keep = true;
        } else if (field(rs, QStringLiteral("InList")).toInt32() == 0) {
            wfCommon::MsgBoxEx(QStringLiteral("Cod gasit, pt. aceasta zi (%1) dar nedisponibil ...").arg(day), QString(),
                               kExclamation, kTitle);
            keep = true;
        } else if (field(rs, QStringLiteral("Activ")).toInt32() == 0) {
            wfCommon::MsgBoxEx(QStringLiteral("Cod gasit, pt. aceasta zi (%1), dar este inactiv ...").arg(day), QString(),
                               kExclamation, kTitle);
            keep = true;
        }
        // keep stays true whatever is chosen in the picker, so the caller puts the focus back on
        // this box, and its new content is checked when it is left again.
        if (keep) ShowCodPon(0, int16_t(day));
    }
    ShowTotal();
    return !keep;
}

bool frmC_PonDet::CheckPonDet(bool showMessages) {
    for (int d = 1; d <= 31; ++d) {
        fernholt::DBTextBox* b = DBtx_Zo[d - 1];
        QString t = b->Text().trimmed();
        bool ok = true;
        if (t.isEmpty()) {
            ok = true;
        } else if (!mod_PontZi::IsNumeric(t)) {
            const auto rs = GetLineCodPont(t);
            // A failed look-up counts as bad here, unlike in DBtx_Zo_Validate, so a code that
            // could not be looked up stops the save.
            ok = rs && !rs->Eof();
        } else if (t != QLatin1String("0")) {
            // Puts the trimmed number back into the box; codes and a plain "0" are left as they
            // are.
            b->setText(t);
        }
        if (!ok) {
            if (showMessages)
                wfCommon::MsgBoxEx(QStringLiteral("Date incorecte pentru ziua %1").arg(d),
                                   QStringLiteral("Va rugam sa corectati ..."), kExclamation, kTitle);
            return false;
        }
    }
    return true;
}

std::shared_ptr<stravon::DBRecordset> frmC_PonDet::GetLineCodPont(QString& code) {
    code = code.trimmed();
    // A one-character code is searched with a trailing blank, "X" as "X ". Both callers pass a
    // local copy, so the box keeps its own text.
    if (code.size() == 1) code += QLatin1Char(' ');
    try {
        // The numbers are filled in before the code is joined on, so a percent sign in the code is
        // not taken for a placeholder. QuoteSql must stay around the code, which is text from a
        // box.
        return DBConn->Execute(QStringLiteral("SELECT CodPon, Activ, InList, Den FROM ") +
                               DBUtils::MonthTable(QStringLiteral("CodPontZi")) +
                               QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND CodPon='")
                                   .arg(CCod_Unit)
                                   .arg(anul_)
                                   .arg(luna_) +
                               DBUtils::QuoteSql(code) + QLatin1Char('\''));
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea codului de pontaj Ofrm_PontDet::GetLineCodPont..."),
                           e.numberAndDescription(), kStop, kTitle);
        Host().logError(QStringLiteral("Eroare la obtinerea codului de pontaj Ofrm_PontDet::GetLineCodPont"),
                        e.numberAndDescription());
        return nullptr;
    }
}

bool frmC_PonDet::UpdPontZiDet(int32_t aMarca) {
    QString user;
    try {
        user = wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
        // The account of the current user stands in when the interface cannot give a name, so a
        // failure there does not stop the save.
        user = CurrentUser.Account;
    }
    // The detail writes the month it shows, and only while that is the month this
    // program works on: a detail of another month is refused, nothing written.
    if (anul_ != GCf_A_s || luna_ != GCf_L_s) {
        shell::TellDoorRefusal(shell::MonthMovedText(anul_, luna_), kTitle);
        return false;
    }
    // A row not read for this employee is written as the boxes hold it.
    if (watched_.where != mod_PontZi::DailyRow(anul_, luna_, aMarca).where)
        watched_ = mod_PontZi::DailyRow(anul_, luna_, aMarca);
    std::vector<std::pair<QString, Value>> columns{{QStringLiteral("Oper"), Value(user)}};
    // A day the clerk left goes back as stored (a "8:30" the box shows "8" stays).
    const auto shown = [](const QString& stored) { return mod_PontZi::GetOrePontZi(stored).trimmed(); };
    // All 31 days go into the list whatever the month's length, which with Oper makes 32 columns.
    for (int d = 1; d <= 31; ++d) {
        const QString box = DBtx_Zo[d - 1]->Text().trimmed();
        columns.emplace_back(QStringLiteral("p%1").arg(d),
                             Value(mod_PontZi::CellToWrite(watched_.read, d, box, box, shown)));
    }
    const mod_PontZi::DailySave outcome =
        mod_PontZi::SaveDailyRow(watched_, aMarca, nume_.trimmed(), columns, {}, [aMarca](const corvalt::Error& e) {
            const QString text = QStringLiteral("Eroare actualizare pontaj zilnic, marca : %1").arg(aMarca);
            Host().logError(text, e.numberAndDescription());
            wfCommon::MsgBoxEx(text, e.numberAndDescription(), kStop, kTitle);
        });
    if (outcome == mod_PontZi::DailySave::SavedOverOthers) {
        // Over another's save: the row as saved, his days with this clerk's.
        if (auto row = mod_PontZi::GetRcsPontZiOm(anul_, luna_, aMarca); row && !row->Eof()) rcsPontZi_ = row;
        ShowPonDet();
        // Tells ValidPonDet not to copy the boxes into the recordset. ValidPonDet clears the flag
        // before each save.
        shownSaved_ = true;
    }
    // Every outcome other than NotSaved counts as success, including a save over another's
    // changes.
    return outcome != mod_PontZi::DailySave::NotSaved;
}

// Runs after a successful save, so that a later ShowPonDet shows what was saved without another
// read.
void frmC_PonDet::PutPonDetInRcs() {
    rcsPontZi_->setCacheUpdate(true);
    DBtx_Marca->setText(textOf(field(rcsPontZi_, QStringLiteral("Marca"))));
    for (int d = 1; d <= 31; ++d) {
        const QString t = DBtx_Zo[d - 1]->Text();
        // An emptied day is kept as one blank, not as an empty string; other text goes in as the
        // box holds it.
        rcsPontZi_->Fields()->Item(QStringLiteral("p%1").arg(d))->setValue(Value(t.trimmed().isEmpty() ? QStringLiteral(" ") : t));
    }
}

void frmC_PonDet::GolPontZi() {
    // Any answer but Yes leaves the boxes alone. After Yes too only the boxes change: the row is
    // written by ValidPonDet, and RenuntPonDet brings the old days back.
    if (Host().messageBox(QStringLiteral("Sigur goliti pontajul pentru marca : ") + employeeText(), kTitle,
                          kQuestionNoDefault) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la golirea pontajului pentru marca : %1 ...\r\r").arg(marca_) + nume_,
                          kTitle, kInformation);
        return;
    }
    const int n = daysOfMonth();
    // Stops at the month's last day: in a 30-day month box 31 keeps its text.
    for (int d = 1; d <= n; ++d) DBtx_Zo[d - 1]->setText(QString());
    ShowTotal();
}

void frmC_PonDet::IniPontZil() {
    if (Host().messageBox(QStringLiteral("Sigur initializati pontajul pentru marca : ") + employeeText(), kTitle,
                          kQuestionNoDefault) != kIdYes) {
        Host().messageBox(
            QStringLiteral("Ati renuntat la initializarea pontajului pentru marca : %1 ...\r\r").arg(marca_) + nume_,
            kTitle, kInformation);
        return;
    }
    try {
        // The join gives one row per calendar day, each repeating the employee's Ore_Zi. A month
        // without calendar rows yields nothing, even when the employee exists.
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT C.Cod_Unit, C.Anul, C.Luna, C.Marca, C.Ore_Zi, L.Ziua, L.TipZ FROM ") +
            DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" C JOIN ") +
            DBUtils::MonthTable(QStringLiteral("CaLun")) +
            QStringLiteral(" L ON L.Cod_Unit=C.Cod_Unit AND L.Anul=C.Anul AND L.Luna=C.Luna WHERE C.Cod_Unit=%1 AND "
                           "C.Anul=%2 AND C.Luna=%3 AND C.Marca=%4 ORDER BY L.Ziua")
                .arg(CCod_Unit)
                .arg(anul_)
                .arg(luna_)
                .arg(marca_));
        if (!rs || rs->Eof()) {
            Host().messageBox(QStringLiteral("Recordset-ul pentru initializare e vid ..."), kTitle, kInformation + 4);
            return;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            const int d = field(rs, QStringLiteral("Ziua")).toInt32();
            // Keeps the index inside the array of 31 boxes.
            if (d < 1 || d > 31) continue;
            // With Ore_Zi 8, a day whose TipZ is above 0 gets "8" and one with 0 gets "--". Hours
            // or codes already typed are replaced, while a day without a calendar row keeps its
            // text.
            DBtx_Zo[d - 1]->setText(field(rs, QStringLiteral("TipZ")).toInt32() > 0
                                        ? QString::number(field(rs, QStringLiteral("Ore_Zi")).toDouble())
                                        : QStringLiteral("--"));
        }
        ShowTotal();
    } catch (const corvalt::Error& e) {
        // A failure partway leaves the days filled so far in their boxes; nothing has been written
        // to the database.
        Host().logError(QStringLiteral("Eroare la initializarea pontajului zilnic (Ofrm_PonDet::IniPontZil) marca :%1")
                            .arg(marca_),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea pontajului zilnic marca :%1\r\r").arg(marca_) +
                              e.numberAndDescription(),
                          kTitle, kStop);
    }
}

void frmC_PonDet::ShowCodPon(int16_t aContext, int16_t aZiua) {
    frmC_CodPont picker;
    // The picker receives this window and is shown only when its Init succeeds. The total is
    // recomputed in either case, since the boxes may have changed meanwhile.
    if (picker.Init(this, anul_, luna_, aContext, aZiua)) picker.ShowModal(this);
    ShowTotal();
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
}

}  // namespace corvalt::time::timedaily
