/*
 * Runs the detailed timesheet window of a single employee, whose number and name are taken from
 * the window that opened it. Init checks that he is in the month's payroll, prepares his rows,
 * reads them through ReadEmployee and then builds the window. From there the window moves between
 * three action sets: mainSet for viewing, editSet for changing the day cells and ShowExcep for the
 * permits. Each set clears the previous one, and Actions_OnExecute dispatches by action name,
 * leaving to ExtTimesheet what it does not handle. GolPontZi and IniPontZil change only the text
 * of the day boxes and then recompute the total.
 */
#include "time/edition252/frmC_PonDetX.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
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
#include "time/daily/mod_PontZi.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/edition252/mod_Brevik.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

constexpr int kCritical = 16;
constexpr int kWarning = 48;
constexpr int kInformation = 64;
constexpr int kInfoQuestionNo = 4 + 64 + 256;  // Yes/No, information icon, No preselected
// 292 is 4 + 32 + 256: like the value above, but with 32 in place of 64.
constexpr int kQuestionNo = 292;
constexpr int kIdYes = 6;

// Reads from the row the recordset stands on, so rs must not be null and must have a current row;
// callers test IsEmpty() or Eof() first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

}  // namespace

frmC_PonDetX::frmC_PonDetX(QWidget* parent) : ExtTimesheet(parent) {
    setObjectName(QStringLiteral("frmC_PonDetX"));
}

frmC_PonDetX::~frmC_PonDetX() {
    Host().logDebug(QStringLiteral("frm_PonDetX::Form_Terminate"));
}

// The month runs from 06:00 on its first day to 06:00 on the first day of the next: for December
// 2024, from 2024-12-01 06:00 to 2025-01-01 06:00. A permit starting on 31 December at 22:00 and
// ending at 06:00 the next morning is therefore still included. PermitsSql has to return a
// statement that already has its WHERE, because the conditions are added with AND.
QString frmC_PonDetX::ExcPonSql(int16_t aAnul, int16_t aLuna, int32_t aMarca) const {
    const QDate first(aAnul, aLuna, 1);
    const QString from = first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 06:00");
    const QString to = first.addMonths(1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 06:00");
    return PermitsSql(aMarca, false) + QStringLiteral(" AND DT_In>='") + from + QStringLiteral("' AND DT_Sf<='") + to +
           QStringLiteral("' ORDER BY DT_In");
}

std::shared_ptr<stravon::DBRecordset> frmC_PonDetX::GetRcsExcPon(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    return ReadPermits(ExcPonSql(aAnul, aLuna, aMarca));
}

bool frmC_PonDetX::Init(QWidget* aForm, int aYear, int aMonth) {
    const auto aAnul = int16_t(aYear);
    const auto aLuna = int16_t(aMonth);
    try {
        owner_ = aForm;
        anul_ = aAnul;
        luna_ = aLuna;
        const WindowControls opener(aForm);
        // The opener's object name decides where the employee is read from: the current row of
        // xGrid, a name split over two boxes, or a single name box. Renaming one of those windows
        // or its boxes changes the branch taken here or breaks the lookup. A null aForm gives an
        // empty name and so takes the last branch.
        const QString openerName = aForm ? aForm->objectName() : QString();
        if (openerName == QLatin1String("frmContracteSusp")) {
            auto* grid = aForm->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xGrid"));
            if (!grid) opener.Control(QStringLiteral("xGrid"));  // raises the missing control
            const int row = grid->GetCurrentRow();
            // toLong() gives 0 for text that is not a number, so an empty cell leads to employee 0
            // and not to an error at this point.
            marca_ = int32_t(grid->xbGetCellValue(row, QStringLiteral("Marca")).trimmed().toLong());
            label_ = grid->xbGetCellValue(row, QStringLiteral("Nume")).trimmed();
        } else {
            marca_ = int32_t(opener.Text(QStringLiteral("DBtx_Marca")).trimmed().toLong());
            if (openerName == QLatin1String("frmC_DaPers"))
                label_ = opener.Text(QStringLiteral("DBtx_Nume(0)")).trimmed() + QLatin1Char(' ') +
                         opener.Text(QStringLiteral("DBtx_Nume(1)")).trimmed() + QLatin1Char(' ') +
                         opener.Text(QStringLiteral("DBtx_Ind")).trimmed();
            else
                label_ = opener.Text(QStringLiteral("DBtx_Nume")) + QLatin1Char(' ') +
                         opener.Text(QStringLiteral("DBtx_Ind")).trimmed();
        }
        // The payroll check comes before the two Put calls below, so an employee who is not in the
        // month's payroll is turned away before they are reached.
        rcsDateSal_ = mod_Brevik::GetRcsDateSal(aAnul, aLuna, marca_);
        if (!rcsDateSal_) return false;
        if (rcsDateSal_->IsEmpty()) {
            Host().messageBox(QStringLiteral("Marca %1 - ").arg(marca_) + label_ + QStringLiteral(" nu este in salarizare ..."),
                              kTitle, kInformation);
            return false;
        }
        rcsDateAng_ = OthersUtils::GetRcsDateAngPlec(marca_);
        const bool dates = rcsDateAng_ && !rcsDateAng_->IsEmpty();
        // Without a row of dates both values stay null, and PutPontZiMarca receives them that way.
        const Value hired = dates ? field(rcsDateAng_, QStringLiteral("DataUnit")) : Value::null();
        const Value left = dates ? field(rcsDateAng_, QStringLiteral("DataPlec")) : Value::null();
        // A month another program holds (its closing) takes no write: the employee is
        // shown as his rows stand, and his day row, when he has none yet, is made once
        // the month is let go of.
        const QString held = InArh ? QString() : shell::MonthDoorRefusal();
        if (held.isEmpty()) {
            mod_Brevik::PutInActLCrt(marca_);
            mod_PontZi::PutPontZiMarca(GCf_A_s, GCf_L_s, marca_, hired, left);
        }
        // The employee must be read before the window is built, since buildWindow shows his row
        // and sets the actions by hasRow().
        if (!ReadEmployee()) return false;
        buildWindow();
        // Without his day row there is nothing to change: the clerk is told why, in the
        // words of a refused save.
        if (!held.isEmpty() && !hasRow()) shell::TellDoorRefusal(held, kTitle);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PonDetX::Init"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea Ofrm_PonDetX::Init\r\r") + e.numberAndDescription(),
                          kTitle, kCritical);
        return false;
    }
}

void frmC_PonDetX::buildWindow() {
    auto* body = new QVBoxLayout(this);
    buildCommon(body, QStringLiteral("pct_Excep"));
    mainSet();
    PlaceDays(ShownYear(), ShownMonth());
    SetCuloriMod();
    setShownMonthLabel();
    lb_info->setText(QStringLiteral("Marca: %1 - ").arg(marca_) + label_);
    DBtx_Marca->setText(QString::number(marca_));
    setWindowTitle(QStringLiteral(" Pontaj detaliat ext. - ") + GCf_DenUnit.toText());
    ShowRow();
    PrepGridExcept();
    EnableEditZile(false);
    AccActPontZi();
    // Set only after the row, the permits grid and the actions have been prepared, so built_ marks
    // a window that has been filled.
    built_ = true;
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Pontaj zilnic detaliat incarcat."));
}

// Decides whether actLunaUrm is enabled in mainSet. It answers false at once when the next month
// has no calendar days; otherwise the employee counts as employed when CalcInAct gives 0 for that
// month.
bool frmC_PonDetX::employedNextMonth() const {
    const int16_t ny = luna_ == 12 ? int16_t(anul_ + 1) : anul_;
    const int16_t nm = luna_ == 12 ? int16_t(1) : int16_t(luna_ + 1);
    if (mod_PontZi::GetCountCaLun(ny, nm) <= 0) return false;
    const bool dates = rcsDateAng_ && !rcsDateAng_->IsEmpty();
    return mod_Brevik::CalcInAct(ny, nm, marca_, dates ? field(rcsDateAng_, QStringLiteral("DataUnit")) : Value::null(),
                                 dates ? field(rcsDateAng_, QStringLiteral("DataPlec")) : Value::null()) == 0;
}

bool frmC_PonDetX::nextMonthAllowed() const {
    const int ny = luna_ == 12 ? anul_ + 1 : anul_;
    const int nm = luna_ == 12 ? 1 : luna_ + 1;
    // Months are compared as one number, 12 * year + month. With December 2024 in anul_ and luna_,
    // the next month is 12 * 2025 + 1 = 24301, so the configured value must be 24300, which is 12
    // * 2024 + 12. In effect the window's own month has to be the configured one, and an archive
    // month is always refused.
    return !InArh && modGenerals::GetAnXLnCFG(CCod_Unit) + 1 == 12 * ny + nm;
}

void frmC_PonDetX::mainSet() {
    // Every return to the main set also ends the permits mode that ShowExcep switched on.
    permits_ = false;
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actExcep"), 113, QStringLiteral("Permise"), false, true, true);
    acts->Append(QStringLiteral("actInOut"), 114, QStringLiteral("In-Ies"), false, true, true);
    // While the next month is shown the action stays enabled without asking employedNextMonth, so
    // there is always a way back to the current month.
    acts->Append(QStringLiteral("actLunaUrm"), 115, next_ ? QStringLiteral("Luna crt.") : QStringLiteral("Luna urm."),
                 false, true, next_ || employedNextMonth());
    acts->Append(QStringLiteral("actModPontZi"), 117, QStringLiteral("Modific"), false, canWrite(), true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    // The set is appended with actExcep, actInOut and actModPontZi enabled; this call then
    // corrects them for an employee without a day row. It has to follow the Append calls, because
    // it works on actions already in the set.
    AccActPontZi();
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PonDetX::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Starts disabled, unlike the other edit actions; hoursBoxLeft puts it back to that state when
    // the focus leaves an hours box.
    acts->Append(QStringLiteral("actShowCodPon"), 114, QStringLiteral("CodifPon"), false, true, false);
    acts->Append(QStringLiteral("actGolire"), 116, QStringLiteral("Golire"), false, true, true);
    acts->Append(QStringLiteral("actInit"), 117, QStringLiteral("Initializ."), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PonDetX::AccActPontZi() {
    setAction("actExcep", hasRow());
    setAction("actInOut", hasRow());
    // The right to write goes in the last argument here but in the fifth argument of Append; the
    // two argument orders differ and are easily swapped.
    setAction("actModPontZi", hasRow(), canWrite());
    lb_Except->setVisible(hasRow());
}

void frmC_PonDetX::hoursBoxLeft() {
    setAction("actShowCodPon", false);
    Actions()->show();
}

// Switches to the permits action set. The delete action is enabled only when permits were read and
// there is at least one, while adding needs no existing permit. RevExcep is the way back.
void frmC_PonDetX::ShowExcep() {
    permits_ = true;
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // No permit is added or deleted while a month of the archive is consulted.
    acts->Append(QStringLiteral("actDelExc"), 116, QStringLiteral("Sterg"), false, !InArh && canWrite(),
                 rcsExcPon_ && !rcsExcPon_->IsEmpty());
    acts->Append(QStringLiteral("actModExc"), 117, QStringLiteral("Modific"), false, false, false);
    acts->Append(QStringLiteral("actAddExc"), 119, QStringLiteral("Adaug"), false, !InArh && canWrite(), true);
    acts->Append(QStringLiteral("actRevExc"), 121, QStringLiteral("Revin"), false, true, true);
    acts->DisableEvents = false;
    QPalette p = pct_Except->palette();
    p.setColor(QPalette::Window, Qt::cyan);
    pct_Except->setPalette(p);
    DBgr_Except->setFocus();
    acts->show();
}

// Leaves the permits mode: mainSet clears permits_ and replaces the permits actions with the main
// ones.
void frmC_PonDetX::RevExcep() {
    SetCuloriMod();
    DBgr_Except->setFocus();
    mainSet();
}

void frmC_PonDetX::GolPontZi() {
    const QString lunAn = modGenerals::LunAn(ShownMonth(), ShownYear(), QStringLiteral("."));
    if (Host().messageBox(QStringLiteral("Sigur goliti pontajul pentru marca : %1 pentru luna ").arg(marca_) + lunAn +
                              QStringLiteral(" ?\r\r") + label_,
                          kTitle, kQuestionNo) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la golirea pontajului pentru marca : %1 ...\r\r").arg(marca_) +
                              label_,
                          kTitle, kInformation);
        return;
    }
    // All 31 pairs of boxes are emptied whatever the length of the month. Nothing is written to
    // the database here; the emptied cells still have to go through the save.
    for (int i = 0; i < 31; ++i) {
        DBtx_Zo[i]->setText(QString());
        DBtx_Zm[i]->setText(QString());
    }
    CalcTotal();
}

// Fills the day boxes from the month's calendar. A day with TipZ above 0 gets the employee's
// Ore_Zi and 00 minutes; another day gets OB when ZiLbP is above 0 and -- when it is not, with no
// minutes. As in GolPontZi only the boxes change, and the user can still give the edit up.
void frmC_PonDetX::IniPontZil() {
    if (Host().messageBox(QStringLiteral("Sigur initializati pontajul pentru marca : %1 ?\r\r").arg(marca_) + label_,
                          kTitle, kInfoQuestionNo) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la initializarea pontajului pentru marca : %1 ...\r\r").arg(marca_) +
                              label_,
                          kTitle, kInformation);
        return;
    }
    try {
        auto cal = mod_PontZi::GetRcsCaLun(ShownYear(), ShownMonth());
        if (!cal || cal->IsEmpty()) {
            Host().messageBox(QStringLiteral("Recordset-ul pentru initializare e vid ..."), kTitle, kWarning);
            return;
        }
        // QString::number drops trailing zeros, so 8.0 is written as 8. Without a payroll row the
        // norm is empty and working days get an empty hours box.
        const QString norm = rcsDateSal_ && !rcsDateSal_->IsEmpty()
                                 ? QString::number(field(rcsDateSal_, QStringLiteral("Ore_Zi")).toDouble())
                                 : QString();
        for (cal->MoveFirst(); !cal->Eof(); cal->MoveNext()) {
            const int d = field(cal, QStringLiteral("Ziua")).toInt32();
            // The boxes are indexed from 0 to 30, so a day outside 1 to 31 would reach past them
            // and is skipped.
            if (d < 1 || d > 31) continue;
            if (field(cal, QStringLiteral("TipZ")).toInt32() > 0) {
                DBtx_Zo[d - 1]->setText(norm);
                DBtx_Zm[d - 1]->setText(QStringLiteral("00"));
            } else {
                DBtx_Zo[d - 1]->setText(field(cal, QStringLiteral("ZiLbP")).toInt32() > 0 ? QStringLiteral("OB")
                                                                                          : QStringLiteral("--"));
                DBtx_Zm[d - 1]->setText(QString());
            }
        }
        // Clears the boxes after the end of the month: February 2023 has 28 days, so days 29 to
        // 31, at indexes 28 to 30, are emptied.
        for (int d = QDate(ShownYear(), ShownMonth(), 1).daysInMonth() + 1; d <= 31; ++d) {
            DBtx_Zo[d - 1]->setText(QString());
            DBtx_Zm[d - 1]->setText(QString());
        }
        CalcTotal();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea pontajului zilnic (Ofrm_PonDetX::IniPontZil) marca :%1").arg(marca_),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea pontajului zilnic marca :%1\r\r").arg(marca_) +
                              e.numberAndDescription(),
                          kTitle, kCritical);
    }
}

bool frmC_PonDetX::eventFilter(QObject* watched, QEvent* event) {
    // Esc closes the window at once, in every mode; what was not saved is dropped.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only keys pressed inside this window count; Esc in another window, or on an object that
        // is not a widget, goes on to the base filter.
        if (w && w->window() == this) {
            // The edit state and the queue are dropped before close(), so the closing finds no
            // edit in progress.
            modEdit_ = 0;
            queue_.Clear();
            Actions()->DisableEvents = true;
            close();
            return true;
        }
    }
    return ExtTimesheet::eventFilter(watched, event);
}

void frmC_PonDetX::Actions_OnExecute(wfAction* action) {
    // The name is copied before the dispatch because branches such as actExcep clear the action
    // set. Later lookups go through Contains and Item by name and not through the action pointer.
    const QString name = action->Name();
    if (name == QLatin1String("actLunaUrm")) {
        // Going back from the next month is always allowed, while going forward needs
        // nextMonthAllowed(). The action can be enabled through employedNextMonth() and still do
        // nothing here except bring the window forward.
        if (next_ || nextMonthAllowed()) {
            ToggleMonth();
            if (Actions()->Contains(name)) {
                Actions()->Item(name)->setCaption(next_ ? QStringLiteral("Luna crt.") : QStringLiteral("Luna urm."));
                Actions()->Item(name)->setVisible(true);
            }
            Actions()->show();
        }
    } else if (name == QLatin1String("actGolire")) {
        GolPontZi();
    } else if (name == QLatin1String("actInit")) {
        IniPontZil();
    } else if (name == QLatin1String("actExcep")) {
        ShowExcep();
    } else if (name == QLatin1String("actRevExc")) {
        RevExcep();
    } else if (name == QLatin1String("actDelExc")) {
        // The rights are tested again at execution and not only when the action set is built.
        if (!InArh && canWrite()) DelExc();
    } else if (name == QLatin1String("actAddExc")) {
        if (!InArh && canWrite()) AddExcep();
    } else if (name == QLatin1String("actModExc")) {
        return;  // registered hidden: permits are not changed from this window
    } else {
        ExtTimesheet::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::time252
