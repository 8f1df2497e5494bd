/*
 * Runs the window where one employee's annual leave for the working month is shown and edited:
 * days due, planned and taken, plus a panel with the bases of three months. LoadMarca reads the
 * rows, AfisConc puts them in the boxes, the focus watcher recalculates when a box is left, and
 * ValConc or PrelBzConc writes through beginSave and the watched rows. mode_ is -1 with no
 * employee shown or with the panel open, 0 while browsing and 2 while days are edited; panelMode_
 * is 2 while the panel is edited. browseSet and setColors derive buttons and colours from that
 * state, so they run after it changes. The leave arithmetic and the SQL of the saves sit in
 * mod_Conced, which gets the box texts.
 */
#include "time/annualleave/frmC_Conced.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/annualleave/LeaveControls.h"
#include "time/annualleave/mod_Conced.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timeleave {

namespace {

// Icon and button flags of the message box; they add up, so 292 is 4 + 32 + 256.
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kQuestionNoDefault = 292;  // yes/no, question, "no" preselected
constexpr int kIdYes = 6;

QString name(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// With no recordset, or one at its end, the result is a default Value instead of a read past the
// end, so callers need no test of their own for a missing row.
Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

// Null and empty count as 0, so a column not yet filled shows as 0. Text from the database goes
// through Val; what the clerk types in the day boxes is read with ValRegional instead.
double num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

// Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
QString whole(double v) {
    return QString::number(std::llround(v));
}

// In new lei 1234.5 becomes "1234.5000"; otherwise it is rounded to the whole number "1235".
QString amountText(double v, bool newLei) {
    return newLei ? QString::number(v, 'f', 4) : QString::number(std::llround(v));
}

// The save's transaction undone, where one is open.
void rollback() {
    // An error of the rollback itself is swallowed, because the callers are already reporting or
    // rethrowing the reason for it, and a second exception would hide that one.
    try {
        if (DBConn->InTransaction()) DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
}

}  // namespace

// Only the controls are built here. What depends on the unit and the month waits for Init, which
// can fail and say so with its return value.
frmC_Conced::frmC_Conced(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Conced"));
    setWindowTitle(QStringLiteral("Concedii"));
    buildControls();
}

frmC_Conced::~frmC_Conced() {
    // The focus watcher must not run on a window half taken apart.
    disconnect(qApp, nullptr, this, nullptr);
    Host().logDebug(QStringLiteral("Ofrm_Conced::Terminate"));
}

// browseSet uses this for the buttons, and ModConc asks it again before it opens anything for
// editing.
bool frmC_Conced::canWrite() const {
    // Without a menu context the window's own identifier is asked, never an empty one.
    return wfZorvexInterface::HasAccess(aId().isEmpty() ? QStringLiteral("idConced") : aId(), 4);
}

// isHidden() reads the panel's own flag, not whether the window is on screen, so the answer also
// holds in Init, before the window is shown. The null test covers calls made before Build has
// created the panel.
bool frmC_Conced::PanelOpen() const {
    return ui_.pict_BzConc && !ui_.pict_BzConc->isHidden();
}

// ---- building ----

void frmC_Conced::buildControls() {
    // Build comes first: the key rules and connections below take the pointers it fills in.
    ui_.Build(*this);

    // Keys: "." ignored everywhere but in the panel's amounts in new lei; "-" kept in
    // the day boxes only; Enter moves on.
    for (auto* b : ui_.DBtx_Zco) FieldKeys(this, b, true);
    for (auto* b : ui_.DBtx_zCompCO) FieldKeys(this, b, false);
    for (auto* b : ui_.DBtx_CoPl) FieldKeys(this, b, false);
    for (auto* b : ui_.DBtx_CoEf) FieldKeys(this, b, false);
    for (auto* b : ui_.DBtx_BzCo) FieldKeys(this, b, false, [] { return GCf_InRon != 0; });
    for (auto* b : ui_.DBtx_Ore) FieldKeys(this, b, false);
    EmployeeNumberKeys(this, ui_.DBtx_Marca, [this] { LoadMarca(); });
    EmployeeNumberLoads(ui_.DBtx_Marca, [this] { LoadMarca(); });
    // Typing over the number of a loaded employee empties the window at once, so his data do not
    // stay under another number. clearEmployee sets mode_ to -1, so the following keystrokes
    // return at the first test. A disabled number box means an edit or the panel is open, and then
    // nothing is cleared.
    connect(ui_.DBtx_Marca, &fernholt::DBTextBox::Change, this, [this] {
        if (mode_ == -1 || !ui_.DBtx_Marca->isEnabled()) return;
        wfZorvexInterface::SetTextLCD(QString());
        clearEmployee();
    });

    // Leaving a box runs its rule.
    // A box of the program taking the focus is no leaving: the rule that showed it
    // would run again behind it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Both widgets must lie in this window. A null new widget, as when the focus goes to
        // another application, is no leaving either.
        if (!old || !isAncestorOf(old) || !now || !isAncestorOf(now)) return;
        // The focus may sit on an inner widget of a box, so a box counts as left when it is the
        // old widget or contains it.
        auto left = [old](QWidget* b) { return b == old || b->isAncestorOf(old); };
        if (mode_ == 2) {
            // Boxes 4, 5 and 6 are missing from the list because CalcZileConc computes them: total
            // due, taken and remaining.
            for (int i : {0, 1, 2, 3, 7})
                if (left(ui_.DBtx_Zco[size_t(i)])) CalcZileConc();
            for (auto* b : ui_.DBtx_zCompCO)
                if (left(b)) CalcZileConc();
            for (int i = 0; i < 12; ++i) {
                if (left(ui_.DBtx_CoPl[size_t(i)])) plannedLeft();
                if (left(ui_.DBtx_CoEf[size_t(i)])) takenLeft();
            }
        }
        if (panelMode_ == 2)
            for (int i = 0; i < 3; ++i)
                if (left(ui_.DBtx_BzCo[size_t(i)]) || left(ui_.DBtx_Ore[size_t(i)])) CalcBzConc();
        // An employee is loaded here only from mode_ -1, so leaving the number of one already
        // shown reads nothing again. An empty box is let go, since LoadMarca would pull the focus
        // back into it and the clerk could not leave.
        if (left(ui_.DBtx_Marca) && ui_.DBtx_Marca->isEnabled() && mode_ == -1 && !ui_.DBtx_Marca->Text().trimmed().isEmpty())
            LoadMarca();
    });
}

// Rebuilds the whole action bar from mode_, the panel, the archive flag, the access right and the
// employee's mode. Call it after changing one of these, once the new state is set. Events are off
// while the bar is cleared and filled.
void frmC_Conced::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool working = !InArh;
    const bool panel = PanelOpen();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actPrelGenBzConc"), 113, QStringLiteral("PrelGen"), true, working, panel);
    // The panel can be opened from the browsing state alone, and only where the effective mode
    // works with three months. Numbers above GCf_Vacant get neither the panel nor the editing of
    // days.
    acts->Append(QStringLiteral("actBzConc"), 114, QStringLiteral("BzConc"), false, true,
                 !panel && mode_ == 0 && canWrite() && marca() <= GCf_Vacant.toInt32() &&
                     mod_Conced::IsThreeMonthMode(effectiveMode()));
    // Tied to a mode that names amount columns; without them fillPanel has nothing to show and the
    // take-over no column to bring in.
    acts->Append(QStringLiteral("actPrelBzConc"), 115, QStringLiteral("PrelBzCo"), false, working,
                 panel && !mod_Conced::ColumnsOf(effectiveMode(), GCf_KConcIndiv.toInt32() == 0).amount.isEmpty());
    acts->Append(QStringLiteral("actModConc"), 117, QStringLiteral("Modific"), false, working,
                 (mode_ >= 0 && canWrite() && marca() <= GCf_Vacant.toInt32()) || (panel && canWrite()));
    acts->Append(QStringLiteral("actRezConc"), 118, QStringLiteral("Rezumat"), false, true, !panel);
    // One action with two meanings: with the panel open it closes just the panel, otherwise the
    // window, and the caption follows.
    acts->Append(QStringLiteral("actCancel"), 121, panel ? QStringLiteral("Revin") : QStringLiteral("Iesire"), false,
                 true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_Conced::setColors() {
    ui_.Paint(*this, mode_, panelMode_, PanelOpen());
}

// Puts the unit's settings on the controls and leaves the window empty, ready for a number. An
// Error is logged, shown and turned into false, on which ShowConcediiModal discards the window.
bool frmC_Conced::Init() {
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de concedii..."));
        setWindowTitle(QStringLiteral("Concedii - ") + GCf_DenUnit.toText());
        ui_.lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
        // Box n - 1 is headed by the month MonthBack gives for n, and the same n ends the column
        // names in fillPanel. Heading and figure therefore have to keep the same order.
        for (int n = 1; n <= 3; ++n)
            ui_.DBtx_BzCo[size_t(n - 1)]->setCaption(
                modGenerals::GetMonthName(int16_t(mod_Conced::MonthBack(GCf_A_s, GCf_L_s, n).month()), false, 0, 10));
        if (GCf_ModCReal.toInt32() == 99) ui_.DBtx_Zco[7]->setCaption(QStringLiteral("Suplimentar 2"));
        unitHeadings();
        // The marker over the current month's column.
        if (auto* grid = qobject_cast<QGridLayout*>(ui_.DBtx_CoPl[0]->parentWidget()->layout()->itemAt(2)->layout())) {
            // Month n stands in grid column n, while the labels count from 0: in May the marker
            // goes to column 5 and the label changed is element 4.
            grid->addWidget(ui_.lb_Marker, 0, GCf_L_s, Qt::AlignHCenter | Qt::AlignBottom);
            if (auto* l = findChild<QLabel*>(name("lb_Luna", GCf_L_s - 1))) l->setText(l->text() + QStringLiteral(" v"));
        }
        ui_.DBcb_ModKCO->setListItems(mod_Conced::ModeList());
        // Two or more tables give one entry each: 3 gives "1-Tabela (1);2-Tabela (2);3-Tabela
        // (3)", as arg() replaces both places of %1. With one table or none the list has a single
        // entry numbered 0, the ID that AfisConc then sets.
        const int nrT = GCf_NrTConc.toInt32();
        QString tables;
        if (nrT >= 2) {
            QStringList items;
            for (int i = 1; i <= nrT; ++i) items << QStringLiteral("%1-Tabela (%1)").arg(i);
            tables = items.join(QLatin1Char(';'));
        } else {
            tables = nrT == 1 ? QStringLiteral("0--din transe-") : QStringLiteral("0--neconfigurat-");
        }
        ui_.DBcb_NrTbCon->setListItems(tables);
        // The same setting is passed to Remaining in CalcZileConc. The hidden box is still filled
        // by AfisConc and still handed to SaveDays with the others.
        const bool comp = GCf_CuCompConc.toInt32() > 0;
        ui_.DBtx_zCompCO[1]->setVisible(comp);
        if (!comp) {
            // The remaining days close up into the hidden box's place.
            auto* grid = qobject_cast<QGridLayout*>(ui_.DBtx_Zco[6]->parentWidget()->layout()->itemAt(1)->layout());
            if (grid) {
                grid->removeWidget(ui_.DBtx_Zco[6]);
                grid->addWidget(ui_.DBtx_Zco[6], 3, 1);
            }
        }
        // The state is reset before browseSet and setColors, which read it.
        mode_ = -1;
        AfisConc(0);
        browseSet();
        setColors();
        FinishLoad();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei pt. concedii odihna terminata..."));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei de concedii - Ofrm_Conced::Init"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei de concedii"), e.numberAndDescription(),
                           kStop, kTitle);
        return false;
    }
}

void frmC_Conced::OnAfterLoad() {
    TellHostActive();
    ui_.DBtx_Marca->setFocus();
}

// The number is taken from the box at each call, so whatever is being saved belongs to the number
// shown. That is why enableDays and ShowBzConc disable the box while an employee's data can be
// edited.
int32_t frmC_Conced::marca() const {
    return int32_t(modGenerals::Val(ui_.DBtx_Marca->Text()));
}

// Takes the employee's own mode from the extension row as last read, or passes -1 when no row is
// loaded. A choice made in the combo but not yet saved does not count here; chosenMode sees that
// one.
int frmC_Conced::effectiveMode() const {
    return mod_Conced::EffectiveMode(GCf_KConcIndiv.toInt32(), GCf_ParticConc.toInt32(),
                                     rcsExt_ && !rcsExt_->Eof() ? int(num(fieldOf(rcsExt_, "ModKConc"))) : -1);
}

// The mode as the combo shows it, saved or not; the saves and CalcBzConc use it. Where the unit
// has no individual modes, or nothing is chosen, the unit's mode stands.
int frmC_Conced::chosenMode() const {
    if (GCf_KConcIndiv.toInt32() == 0) return GCf_ParticConc.toInt32();
    const Value id = ui_.DBcb_ModKCO->ID();
    return id.isNull() || id.isEmpty() ? GCf_ParticConc.toInt32() : id.toInt32();
}

// ---- the employee ----

void frmC_Conced::clearEmployee() {
    // The rows are dropped before browseSet runs, since effectiveMode would otherwise still answer
    // from the old employee's extension row.
    AfisConc(0);
    mode_ = -1;
    setColors();
    browseSet();
}

// Loads the employee in a fixed order: the watched images, his month row with the names of
// workplace and function, the extension and leave rows (made if missing), then the boxes. mode_
// becomes 0 only at the end, so the buttons for editing and for the panel do not come on for data
// read halfway.
void frmC_Conced::LoadMarca() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Astepati... Se aduc datele"));
    const int32_t m = marca();
    // An empty box or one without a number reads as 0: it is emptied and keeps the focus.
    if (m <= 0) {
        ui_.DBtx_Marca->setText(QString());
        ui_.DBtx_Marca->setFocus();
        return;
    }
    if (!EmployeeAllowed(m)) {
        ui_.DBtx_Marca->setText(QString());
        return;
    }
    // The box gets the number as it was understood: "0012" becomes "12".
    ui_.DBtx_Marca->setText(QString::number(m));
    const QString key = QStringLiteral(" AND Ps.Anul=%1 AND Ps.Luna=%2 AND Ps.Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
    // LEFT JOIN keeps an employee whose workplace or function has no row; the name just stays
    // empty. A null code is looked up as 0. Year and month are part of each join because these
    // tables carry rows per month.
    const QString sql =
        QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Ore_Zi,Ps.zCon_NTot,"
                       "Ps.zCon_CTot,Ps.zCon_STot,Ps.zCon_S2Tot,Ps.zCon_RTot,Ps.zCon_ETot,Lm.Den_LocM,Fu.Den_Func FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("LocMunca")) +
        QStringLiteral(" Lm ON Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna"
                       " AND COALESCE(Ps.Cod_LocM,0)=Lm.Cod_LocM LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("Functii")) +
        QStringLiteral(" Fu ON Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna"
                       " AND COALESCE(Ps.Cod_Func,0)=Fu.Cod_Func WHERE Ps.Cod_Unit=%1")
            .arg(CCod_Unit) +
        key;
    try {
        // The rows as the window shows them, read before it reads what it shows: a row
        // changed in between is asked about at the save, never written over.
        watched_ = mod_Conced::WatchedRows(m);
        staff::ReadWatched(watched_);
        rcsAng_ = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        // This also empties watched_, so images read before the failure cannot serve as the basis
        // of a later save.
        AfisConc(0);
        wfZorvexInterface::SetTextLCD(QString());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date de salarizare ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
        ui_.DBtx_Marca->setFocus();
        return;
    }
    if (!rcsAng_ || rcsAng_->Eof()) {
        AfisConc(0);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(m), QString(), kInformation,
                           kTitle);
        AfisConc(0);
        return;
    }
    try {
        const QString where =
            QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(m);
        const QString ext = QStringLiteral("SELECT zConc,ModKConc,BzConc,MedZCo1,zCompConc,zCompCoAnt FROM ") +
                            DBUtils::MonthTable(QStringLiteral("Extensii")) + where;
        // The two rows must exist before they are selected below. If they cannot be made, the
        // employee is not shown at all; the message has already been given where there was an
        // error.
        if (!makeMissingRows()) {
            AfisConc(0);
            wfZorvexInterface::SetTextLCD(QString());
            return;
        }
        rcsExt_ = DBConn->Execute(ext);
        // All columns are read because fillPanel picks them by names put together from the
        // employee's mode.
        const QString stat = QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("ConcStat")) + where;
        // The inner catch only logs which read failed and throws on; the outer one tells the
        // clerk.
        try {
            rcsStat_ = DBConn->Execute(stat);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - frm_Conced::GetRcsConcStat"),
                            e.numberAndDescription());
            throw;
        }
        // mode_ changes once the rows are read and shown, and before browseSet, which needs both
        // mode_ and rcsExt_ to decide on the panel and the editing of days.
        AfisConc(1);
        mode_ = 0;
        browseSet();
        setColors();
        if (ui_.DBtx_Marca->isEnabled()) ui_.DBtx_Marca->setFocus();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC::Concedii.DBtx Marca Validate"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la aducerea datelor pentru concedii ...\r\r") +
                               e.numberAndDescription(),
                           QString(), kStop, kTitle);
    }
}

// Relies on the order of watched_: [0] the employee's month row, [1] his extension row, [2] his
// leave row. True when both rows were there or have been made; on false LoadMarca empties the
// window.
bool frmC_Conced::makeMissingRows() {
    // The employee's extension and leave rows, where his month lacks them: the payroll
    // run computes only an employee with his extension row and writes his leave profile
    // into his leave row, and the salary window makes them too when it shows him. Made
    // through his watched rows, both in one transaction: a month closed or held
    // meanwhile refuses them as it refuses a save, and a failure leaves neither.
    std::vector<staff::WatchedRow> missing;
    // Starts at 1 because the month row itself is not made here. The entries are copies, so the
    // images read after the insert are carried back into watched_ at the end.
    for (size_t i = 1; i < watched_.size(); ++i)
        if (watched_[i].read.empty()) missing.push_back(watched_[i]);
    if (missing.empty()) return true;
    const int32_t m = marca();
    QStringList made;
    try {
        // No row of the employee is written over: nothing to ask.
        const staff::SaveStart start =
            staff::BeginWatchedSave(missing, [] { return true; }, [](const staff::WatchedRow&) { return false; });
        if (start == staff::SaveStart::Declined) return false;
        try {
            for (const staff::WatchedRow& r : missing) {
                // before is the row as found when the save began. If another program made it since
                // the window read, it is not empty and no second insert is tried.
                if (!r.before.empty()) continue;
                if (r.table == watched_[1].table) {
                    ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, m);
                    made << QStringLiteral("extensii");
                } else {
                    ModSQLs::InsConcStatGol(GCf_A_s, GCf_L_s, m);
                    made << QStringLiteral("ConcStat");
                }
            }
            staff::EndWatchedSave(missing, start);
            staff::CommitWatchedSave(missing);
        } catch (...) {
            // Whatever is thrown, the transaction is undone before the error goes on, so an
            // extension row is not left without its leave row. The outer catch reports it.
            rollback();
            throw;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC::Concedii.DBtx Marca Validate"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la aducerea datelor pentru concedii ...\r\r") +
                               e.numberAndDescription(),
                           QString(), kStop, kTitle);
        return false;
    }
    // A row made just now is read as made.
    for (const staff::WatchedRow& r : missing)
        for (staff::WatchedRow& w : watched_)
            if (w.table == r.table) w.read = r.read;
    for (const QString& t : made)
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca:%1 nu exista in %2 si a fost adaugata ...").arg(m).arg(t));
    return true;
}

// Mode 1 shows the recordsets already in memory and reads nothing from the database. Another value
// empties the boxes and drops the recordsets and the watched images, after which there is no
// employee to save.
void frmC_Conced::AfisConc(int mode) {
    const bool newLei = GCf_InRon != 0;
    if (mode != 1) {
        for (auto* b : {ui_.DBtx_Nume, ui_.DBtx_Ind, ui_.DBtx_TipAnga, ui_.DBtx_Retea, ui_.DBtx_TipCon, ui_.DBtx_LocM, ui_.DBtx_Func})
            b->setText(QString());
        ui_.DBtx_BzConc->setText(QStringLiteral("0"));
        ui_.DBtx_MedZCo->setText(QStringLiteral("0"));
        ui_.DBcb_ModKCO->setID(GCf_ParticConc);
        ui_.DBcb_NrTbCon->setID(Value(int32_t(0)));
        for (auto* b : ui_.DBtx_Zco) b->setText(QStringLiteral("0"));
        for (auto* b : ui_.DBtx_zCompCO) b->setText(QStringLiteral("0"));
        for (auto* b : ui_.DBtx_CoPl) b->setText(QStringLiteral("0"));
        for (auto* b : ui_.DBtx_CoEf) b->setText(QStringLiteral("0"));
        rcsAng_.reset();
        rcsExt_.reset();
        rcsStat_.reset();
        // With an empty list beginSave sees that the size differs and takes fresh rows that count
        // as never read.
        watched_.clear();
        return;
    }
    ui_.DBtx_Nume->setText(fieldOf(rcsAng_, "Nume_Pren").toText());
    ui_.DBtx_Ind->setText(fieldOf(rcsAng_, "Ind").toText().trimmed());
    ui_.DBtx_TipAnga->setText(OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(num(fieldOf(rcsAng_, "TipAnga")))));
    ui_.DBtx_TipCon->setText(OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(num(fieldOf(rcsAng_, "TipContr")))));
    ui_.DBtx_Retea->setText(OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(num(fieldOf(rcsAng_, "Retea")))));
    ui_.DBtx_LocM->setText(fieldOf(rcsAng_, "Den_LocM").toText());
    ui_.DBtx_Func->setText(fieldOf(rcsAng_, "Den_Func").toText());
    ui_.DBtx_zCompCO[0]->setText(whole(num(fieldOf(rcsExt_, "zCompCoAnt"))));
    ui_.DBtx_zCompCO[1]->setText(whole(num(fieldOf(rcsExt_, "zCompConc"))));
    // -1 stands for no mode of his own, and the combo then shows the unit's.
    const int own = int(num(fieldOf(rcsExt_, "ModKConc")));
    ui_.DBcb_ModKCO->setID(own == -1 ? GCf_ParticConc : Value(int32_t(own)));
    ui_.DBtx_BzConc->setText(amountText(num(fieldOf(rcsExt_, "BzConc")), newLei));
    ui_.DBtx_MedZCo->setText(QString::number(num(fieldOf(rcsExt_, "MedZCo1")), 'f', newLei ? 4 : 2));
    // Pairs each box with its column. The second supplementary kind has box 7 because 4 to 6 hold
    // the calculated figures.
    const std::pair<int, const char*> due[] = {
        {0, "zCon_NTot"}, {1, "zCon_CTot"}, {2, "zCon_STot"}, {7, "zCon_S2Tot"}, {3, "zCon_RTot"}};
    for (const auto& [i, column] : due) ui_.DBtx_Zco[size_t(i)]->setText(whole(num(fieldOf(rcsAng_, column))));
    const QString coPl = fieldOf(rcsStat_, "CoPl").toText();
    const QString coEf = fieldOf(rcsStat_, "CoEf").toText();
    const double zConc = num(fieldOf(rcsExt_, "zConc"));
    // CoPl and CoEf each keep the twelve months in one text. Months count from 1 and boxes from 0,
    // so March is cell 3 and box 2.
    for (int i = 1; i <= 12; ++i) {
        ui_.DBtx_CoPl[size_t(i - 1)]->setText(QString::number(mod_Conced::DayCell(coPl, i)));
        ui_.DBtx_CoEf[size_t(i - 1)]->setText(whole(mod_Conced::TakenShown(coEf, zConc, i, GCf_L_s)));
    }
    ui_.DBcb_NrTbCon->setID(GCf_NrTConc.toInt32() >= 2 ? Value(int32_t(num(fieldOf(rcsStat_, "CoNrTransa"))))
                                                   : Value(int32_t(0)));
    // These two come after the due and compensated boxes are filled: takenLeft ends in
    // CalcZileConc, which computes the total and the remaining days from those boxes.
    plannedLeft();
    takenLeft();
    // Matters after a save made in the panel, which stays open and must show the stored figures.
    if (PanelOpen()) fillPanel();
}

// ---- days ----

void frmC_Conced::plannedLeft() {
    // Rewrites the twelve planned months as whole numbers and puts their total in box 12. No due
    // or remaining figure depends on it, so unlike takenLeft no further calculation follows.
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        const double v = modGenerals::ValRegional(ui_.DBtx_CoPl[size_t(i)]->Text());
        ui_.DBtx_CoPl[size_t(i)]->setText(whole(v));
        sum += v;
    }
    ui_.DBtx_CoPl[12]->setText(whole(sum));
}

// The total is written to box 12 before CalcZileConc is called, because that method takes the days
// taken from there. TakenTotal also gets the working month.
void frmC_Conced::takenLeft() {
    std::array<double, 12> taken{};
    for (int i = 0; i < 12; ++i) {
        taken[size_t(i)] = modGenerals::ValRegional(ui_.DBtx_CoEf[size_t(i)]->Text());
        ui_.DBtx_CoEf[size_t(i)]->setText(whole(taken[size_t(i)]));
    }
    ui_.DBtx_CoEf[12]->setText(QString::number(mod_Conced::TakenTotal(taken, GCf_L_s)));
    CalcZileConc();
}

// Recomputes total due, taken and remaining from the texts in the boxes, so unsaved entries count
// too. It writes only to the screen; ValConc reads the boxes when saving.
void frmC_Conced::CalcZileConc() {
    // Reads a box and writes the rounded figure back into it, so the clerk sees a whole number
    // after leaving it.
    auto value = [](fernholt::DBTextBox* b) {
        const double v = modGenerals::ValRegional(b->Text().trimmed());
        b->setText(whole(v));
        return v;
    };
    mod_Conced::LeaveDays d;
    d.normal = value(ui_.DBtx_Zco[0]);
    d.correction = value(ui_.DBtx_Zco[1]);
    d.supplementary = value(ui_.DBtx_Zco[2]);
    d.carried = value(ui_.DBtx_Zco[3]);
    d.supplementary2 = value(ui_.DBtx_Zco[7]);
    d.compensatedPrev = value(ui_.DBtx_zCompCO[0]);
    d.compensated = value(ui_.DBtx_zCompCO[1]);
    d.taken = modGenerals::ValRegional(ui_.DBtx_CoEf[12]->Text());
    ui_.DBtx_Zco[4]->setText(whole(mod_Conced::TotalDue(d)));
    ui_.DBtx_Zco[5]->setText(whole(d.taken));
    ui_.DBtx_Zco[6]->setText(whole(mod_Conced::Remaining(d, GCf_CuCompConc.toInt32() > 0)));
}

// Switches the window between browsing and editing days. The number box goes the other way, so the
// employee cannot change under an open edit. The calculated boxes 4 to 6 are not touched here.
void frmC_Conced::enableDays(bool on) {
    ui_.DBtx_Marca->setEnabled(!on);
    for (int i : {1, 2, 7, 3}) ui_.DBtx_Zco[size_t(i)]->setEnabled(on);
    // The normal days can be typed when the database has SP_CalculConcediuAnual or when no leave
    // table is configured. In the remaining case the box stays closed and ModConc starts in the
    // correction box.
    const bool normal = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("SP_CalculConcediuAnual")) ||
                        GCf_NrTConc.toInt32() == 0;
    ui_.DBtx_Zco[0]->setEnabled(on && normal);
    ui_.DBtx_zCompCO[0]->setEnabled(on);
    for (int i = 0; i < 12; ++i) {
        ui_.DBtx_CoPl[size_t(i)]->setEnabled(on);
        // Days taken can be edited only for months before the working one: in May, month 5, boxes
        // 0 to 3 open, January to April.
        ui_.DBtx_CoEf[size_t(i)]->setEnabled(on && i + 1 < GCf_L_s);
    }
    ui_.DBcb_ModKCO->setEnabled(on && GCf_KConcIndiv.toInt32() != 0);
}

// Opens one of two edits: the bases if the panel is open, otherwise the days. The archive flag and
// the right are tested here as well as in the buttons.
void frmC_Conced::ModConc() {
    if (InArh || !canWrite()) return;
    // The panel is tested first because mode_ is -1 while it is open, and the test of mode_
    // further down would end the method.
    if (PanelOpen()) {
        panelMode_ = 2;
        Actions()->SetEditActions(QStringLiteral("actValid"));
        Actions()->show();
        enablePanel(true);
        ui_.DBtx_BzCo[0]->setFocus();
        setColors();
        return;
    }
    if (mode_ != 0) return;
    mode_ = 2;
    Actions()->SetEditActions(QStringLiteral("actValid"));
    if (GCf_CuCompConc.toInt32() > 0)
        Actions()->Append(QStringLiteral("actRecCor"), 124, QStringLiteral("Recalcul corectie"), false, true, true);
    Actions()->show();
    // The boxes are enabled before the focus is set, since a disabled box cannot take it.
    enableDays(true);
    (ui_.DBtx_Zco[0]->isEnabled() ? ui_.DBtx_Zco[0] : ui_.DBtx_Zco[1])->setFocus();
    setColors();
}

// Starts a save through the employee's watched rows and reports the refusals itself. On true the
// save is under way: the caller has to finish it with EndWatchedSave and CommitWatchedSave or undo
// it with rollback(), and must pass on the start it got.
bool frmC_Conced::beginSave(staff::SaveStart& start) {
    const int32_t m = marca();
    // Rows read for another employee (or none read) count as never read.
    std::vector<staff::WatchedRow> rows = mod_Conced::WatchedRows(m);
    // The size is compared first, so front() is not called on an empty list. The where text
    // carries the key, so a difference there means rows of another employee.
    if (watched_.size() != rows.size() || watched_.front().where != rows.front().where) watched_ = std::move(rows);
    // A month row gone is said before any change: a row of its is no change.
    const auto changed = [this](const staff::WatchedRow& r) {
        return !watched_.front().before.empty() && !staff::ChangedColumns(r.read, r.before).isEmpty();
    };
    try {
        start = staff::BeginWatchedSave(
            watched_,
            [&] {
                return wfCommon::MsgBoxEx(mod_Conced::ChangedSinceRead(m, ui_.DBtx_Nume->Text().trimmed()), QString(),
                                          staff::kSaveAnywayButtons, kTitle) == kIdYes;
            },
            changed);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la validarea concediilor frm_Conced::ValConc"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea concediilor ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
        return false;
    }
    if (start == staff::SaveStart::Declined) return false;
    // The employee's month row has gone since it was shown. There is nothing to save to, so the
    // transaction just begun is undone before the message waits for the clerk.
    if (watched_.front().before.empty()) {
        rollback();
        wfCommon::MsgBoxEx(mod_Conced::NotInTheMonth(m), QString(), kStop, kTitle);
        return false;
    }
    return true;
}

// Renews just the named columns in the read image of the leave row after a take-over, so the next
// save does not ask about changes this window made itself. The other columns keep their old image,
// and a change made there by someone else is still noticed. Does nothing with no employee loaded.
void frmC_Conced::readAgain(const QStringList& columns) {
    if (watched_.size() < 3 || watched_[2].where != mod_Conced::WatchedRows(marca())[2].where) return;
    staff::WatchedRow& leave = watched_[2];
    const staff::RowImage now = staff::ReadRow(leave.table, leave.where);
    for (const QString& column : columns) {
        // The image's keys are in lower case: "SbSP1" is looked up as "sbsp1".
        const auto it = now.find(column.toLower());
        if (it != now.end()) leave.read[it->first] = it->second;
    }
}

// Saves the edit in progress, bases or days. When the save is declined or fails the method returns
// false and leaves mode_ and panelMode_ as they were, so the entries stay on screen and can be
// corrected or given up.
bool frmC_Conced::ValConc() {
    // The box being left first runs its rule.
    ui_.ck_ForFocus->setEnabled(true);
    // Moving the focus here fires the focus watcher, which rounds and recalculates before the
    // texts are collected below. Without it the last box typed in could be saved with totals that
    // do not include it. The control must be enabled to take the focus and is disabled again
    // before the method returns.
    ui_.ck_ForFocus->setFocus();
    const bool bases = PanelOpen() && panelMode_ == 2;
    if (!bases && mode_ != 2) {
        ui_.ck_ForFocus->setEnabled(false);
        return false;
    }
    staff::SaveStart start = staff::SaveStart::AsRead;
    if (!beginSave(start)) {
        ui_.ck_ForFocus->setEnabled(false);
        return false;
    }
    std::optional<mod_Conced::SaveError> err;
    if (bases) {
        // Texts are handed over as they stand in the boxes. The mode is the one chosen in the
        // combo, not the one last stored.
        mod_Conced::BasesFace f;
        f.marca = marca();
        f.chosenMode = chosenMode();
        for (size_t i = 0; i < 3; ++i) {
            f.amounts[i] = ui_.DBtx_BzCo[i]->Text();
            f.days[i] = ui_.DBtx_Ore[i]->Text();
        }
        f.base = ui_.DBtx_BzConc->Text();
        f.average = ui_.DBtx_MedZCo->Text();
        err = mod_Conced::SaveBases(f);
    } else {
        mod_Conced::DaysFace f;
        f.marca = marca();
        f.chosenMode = chosenMode();
        f.normal = ui_.DBtx_Zco[0]->Text();
        f.correction = ui_.DBtx_Zco[1]->Text();
        f.supplementary = ui_.DBtx_Zco[2]->Text();
        f.carried = ui_.DBtx_Zco[3]->Text();
        // Box 5 holds the total that CalcZileConc copied from the thirteenth box of the days
        // taken.
        f.taken = ui_.DBtx_Zco[5]->Text();
        f.supplementary2 = ui_.DBtx_Zco[7]->Text();
        f.compensatedPrev = ui_.DBtx_zCompCO[0]->Text();
        f.compensated = ui_.DBtx_zCompCO[1]->Text();
        for (int i = 0; i < 12; ++i) {
            f.planned << ui_.DBtx_CoPl[size_t(i)]->Text();
            f.takenMonths << ui_.DBtx_CoEf[size_t(i)]->Text();
        }
        f.oper = wfZorvexInterface::GetUserName().Account;
        // The cells another program wrote since the window read the row stay as written.
        const auto cell = [](const staff::RowImage& row, const char* column) {
            // A missing column and a null both give an empty text.
            const auto it = row.find(QLatin1String(column));
            return it == row.end() || it->second.isNull() ? QString() : it->second.toInvariantString();
        };
        // read is the row as shown to the clerk, before the row as found when the save began.
        // SaveDays gets both and can tell which cells changed in between.
        f.takenRead = cell(watched_[2].read, "coef");
        f.takenNow = cell(watched_[2].before, "coef");
        f.zConcNow = cell(watched_[1].before, "zconc");
        err = mod_Conced::SaveDays(f);
    }
    // The commit follows only when the write went well. An error here becomes the same SaveError,
    // so rollback and message are in one place below.
    if (!err) {
        try {
            staff::EndWatchedSave(watched_, start);
            staff::CommitWatchedSave(watched_);
        } catch (const corvalt::Error& e) {
            err = mod_Conced::SaveError{e.numberAndDescription()};
        }
    }
    ui_.ck_ForFocus->setEnabled(false);
    if (err) {
        rollback();
        Host().logError(QStringLiteral("Eroare la validarea concediilor frm_Conced::ValConc"), err->text);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea concediilor ...\r\r") + err->text, QString(), kStop,
                           kTitle);
        return false;
    }
    // The records in memory read the stored values again.
    const int16_t keep = mode_;
    // The panel stays open after its save and mode_ stays -1; only panelMode_ goes back to 0. It
    // does so before the boxes are disabled, because disabling the one with the focus moves the
    // focus and would run the watcher's rule again.
    if (PanelOpen() && panelMode_ == 2) {
        panelMode_ = 0;
        enablePanel(false);
        reloadKeepingPanel();
    } else {
        mode_ = 0;
        enableDays(false);
        reloadKeepingPanel();
        ui_.DBtx_Marca->setFocus();
    }
    Q_UNUSED(keep);
    browseSet();
    setColors();
    return true;
}

// Reads the employee again after a save without LoadMarca, which would set mode_ to 0 even with
// the panel open. AfisConc(1) at the end shows the new values and refills an open panel.
void frmC_Conced::reloadKeepingPanel() {
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(marca());
    ui_.DBtx_Marca->blockSignals(true);
    rcsExt_ = DBConn->Execute(QStringLiteral("SELECT zConc,ModKConc,BzConc,MedZCo1,zCompConc,zCompCoAnt FROM ") +
                              DBUtils::MonthTable(QStringLiteral("Extensii")) + where);
    rcsStat_ = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("ConcStat")) + where);
    const QString cols = QStringLiteral(
        "Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Ore_Zi,Ps.zCon_NTot,Ps.zCon_CTot,Ps.zCon_STot,"
        "Ps.zCon_S2Tot,Ps.zCon_RTot,Ps.zCon_ETot");
    // Both names are carried over from the old recordset as constants, which spares the two joins.
    // Apostrophes are doubled to keep a name with one inside its SQL literal, and arg() with both
    // names at once does not replace a %2 that occurs in the first.
    const QString den_LocM = fieldOf(rcsAng_, "Den_LocM").toText();
    const QString den_Func = fieldOf(rcsAng_, "Den_Func").toText();
    rcsAng_ = DBConn->Execute(QStringLiteral("SELECT ") + cols +
                              QStringLiteral(",'%1' AS Den_LocM,'%2' AS Den_Func FROM ")
                                  .arg(QString(den_LocM).replace(QLatin1Char('\''), QStringLiteral("''")),
                                       QString(den_Func).replace(QLatin1Char('\''), QStringLiteral("''"))) +
                              DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps") +
                              QString(where).replace(QStringLiteral(" WHERE "), QStringLiteral(" WHERE Ps.")));
    ui_.DBtx_Marca->blockSignals(false);
    AfisConc(1);
}

// Gives up the edit by showing the recordsets in memory again; the database is not read.
void frmC_Conced::RenuntConc() {
    if (PanelOpen() && panelMode_ == 2) {
        // Set before the boxes are disabled: the focus then moves, and with panelMode_ still 2 the
        // watcher would run CalcBzConc and perhaps show its message.
        panelMode_ = 0;
        enablePanel(false);
        fillPanel();
    } else {
        ui_.ck_ForFocus->setEnabled(true);
        // The edited box is left first. Its rule still runs here, and AfisConc(1) then overwrites
        // the result with the values last read.
        ui_.ck_ForFocus->setFocus();
        enableDays(false);
        AfisConc(1);
        mode_ = 0;
        ui_.DBtx_Marca->setFocus();
        ui_.ck_ForFocus->setEnabled(false);
    }
    browseSet();
    setColors();
}

// Puts a new correction in its box and stores nothing; ValConc saves it with the other days. On an
// error the box keeps its text.
void frmC_Conced::RecCorConc() {
    // Normal days and both supplementary kinds are added, without the old correction or the days
    // carried over: 21, 3 and 2 give 26.
    const int days = int(std::llround(modGenerals::ValRegional(ui_.DBtx_Zco[0]->Text()) + modGenerals::ValRegional(ui_.DBtx_Zco[2]->Text()) +
                                      modGenerals::ValRegional(ui_.DBtx_Zco[7]->Text())));
    try {
        ui_.DBtx_Zco[1]->setText(QString::number(mod_Conced::RecalcCorrection(CCod_Unit, GCf_A_s, GCf_L_s, marca(), days)));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la recalculul corectiei frm_Conced::RecCorConc"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la recalculul corectiei ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
    }
}

// ---- the bases panel ----

void frmC_Conced::enablePanel(bool on) {
    for (auto* b : ui_.DBtx_BzCo) b->setEnabled(on);
    for (auto* b : ui_.DBtx_Ore) b->setEnabled(on);
    ui_.DBtx_BzConc->setEnabled(on);
    ui_.DBtx_MedZCo->setEnabled(on);
}

// Fills the panel from columns named by the mode plus the month's number: a prefix SbSP means
// SbSP1, SbSP2 and SbSP3. rcsStat_ must be loaded and on a row, which holds because the panel
// opens only from a shown employee. A mode without amount columns leaves the panel as it is.
void frmC_Conced::fillPanel() {
    const int mode = effectiveMode();
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    const mod_Conced::ModeColumns cols = mod_Conced::ColumnsOf(mode, unit);
    const bool newLei = GCf_InRon != 0;
    if (cols.amount.isEmpty()) return;
    for (int n = 1; n <= 3; ++n) {
        const double a = num(rcsStat_->Fields()->Item(cols.amount + QString::number(n))->Value());
        ui_.DBtx_BzCo[size_t(n - 1)]->setText(mode == 99 ? QString::number(a, 'f', 3) : amountText(a, newLei));
        // A mode without day columns leaves the day boxes untouched.
        if (!cols.days.isEmpty())
            ui_.DBtx_Ore[size_t(n - 1)]->setText(whole(num(rcsStat_->Fields()->Item(cols.days + QString::number(n))->Value())));
    }
    ui_.DBtx_BzConc->setText(amountText(num(fieldOf(rcsExt_, "BzConc")), newLei));
    ui_.DBtx_MedZCo->setText(QString::number(num(fieldOf(rcsExt_, "MedZCo1")), 'f', newLei ? 4 : 2));
}

// Mode 99 keeps coefficients without days: the second heading reads "Coef.", the
// day column goes, and each amount box moves right to end where its day box ended.
void frmC_Conced::arrangePanel(int mode) {
    // Both forms are set in full at each call, so a panel left with coefficients by one employee
    // goes back to amounts and days for the next.
    const bool coefficients = mode == 99;
    ui_.lb_BzConc[1]->setText(coefficients ? QStringLiteral("Coef.") : QStringLiteral("Suma"));
    ui_.lb_BzConc[2]->setVisible(!coefficients);
    auto* grid = qobject_cast<QGridLayout*>(ui_.fr_BzConc->layout());
    for (int i = 0; i < 3; ++i) {
        ui_.DBtx_Ore[size_t(i)]->setVisible(!coefficients);
        if (!grid) continue;
        grid->removeWidget(ui_.DBtx_BzCo[size_t(i)]);
        grid->addWidget(ui_.DBtx_BzCo[size_t(i)], 1 + i, coefficients ? 1 : 0, 1, 2);
    }
}

// The headings as the unit's mode gives them, when every employee follows it.
void frmC_Conced::unitHeadings() {
    // With individual modes there is no single form for the unit; ShowBzConc then arranges the
    // panel for the employee when it opens.
    if (GCf_KConcIndiv.toInt32() != 0) return;
    const int mode = GCf_ParticConc.toInt32();
    static const int dayModes[] = {5, 6, 7, 71, 72, 80};
    if (std::find(std::begin(dayModes), std::end(dayModes), mode) != std::end(dayModes))
        ui_.lb_BzConc[2]->setText(QStringLiteral("Zile"));
    if (mode == 10) ui_.lb_BzConc[2]->setText(QStringLiteral("Ore"));
    if (mode == 99) arrangePanel(mode);
}

// Opens the panel for the employee shown. mode_ goes to -1 while it is open, which keeps out a
// second opening and the editing of days; CloseBzConc sets it back to 0.
void frmC_Conced::ShowBzConc() {
    if (mode_ != 0) return;
    mode_ = -1;
    panelMode_ = 0;
    // With mode_ at -1, leaving an enabled number box would load the employee again, so it is
    // disabled until the panel closes.
    ui_.DBtx_Marca->setEnabled(false);
    const int mode = effectiveMode();
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    // Mode 10 is left out because it has its own heading, "Ore".
    const bool dayBased = !mod_Conced::ColumnsOf(mode, unit).days.isEmpty() && mode != 10;
    if (unit && dayBased) ui_.lb_BzConc[2]->setText(QStringLiteral("Zile"));
    if (unit && mode == 10) ui_.lb_BzConc[2]->setText(QStringLiteral("Ore"));
    arrangePanel(mode);
    // Shown before browseSet and setColors, which ask PanelOpen().
    ui_.pict_BzConc->show();
    fillPanel();
    browseSet();
    setColors();
    ui_.pict_BzConc->setFocus();
}

// The employee is still in memory, so mode_ returns to 0 without another read. The panel is hidden
// before browseSet, which would otherwise offer the panel's buttons again.
void frmC_Conced::CloseBzConc() {
    ui_.pict_BzConc->hide();
    ui_.DBtx_Marca->setEnabled(true);
    ui_.DBtx_Marca->setFocus();
    mode_ = 0;
    browseSet();
    setColors();
}

// Runs when an amount or day box is left during editing, and after a take-over. The boxes get back
// the texts as the calculation returns them; base and average change only on screen.
void frmC_Conced::CalcBzConc() {
    std::array<QString, 3> amounts, days;
    for (size_t i = 0; i < 3; ++i) {
        amounts[i] = ui_.DBtx_BzCo[i]->Text();
        days[i] = ui_.DBtx_Ore[i]->Text();
    }
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    const auto r = mod_Conced::CalcBzConc(amounts, days, chosenMode(), unit, GCf_InRon, GCf_ZiNorm,
                                         num(fieldOf(rcsAng_, "Ore_Zi")));
    for (size_t i = 0; i < 3; ++i) {
        ui_.DBtx_BzCo[i]->setText(r.amounts[i]);
        ui_.DBtx_Ore[i]->setText(r.days[i]);
    }
    // An empty result means there is nothing new, and the figure on screen stays.
    if (!r.base.isEmpty()) ui_.DBtx_BzConc->setText(r.base);
    if (!r.average.isEmpty()) ui_.DBtx_MedZCo->setText(r.average);
    // The message comes after the boxes are written, so the clerk sees the figures it speaks of.
    const QString msg = mod_Conced::BaseMessage(r.kind);
    if (!msg.isEmpty()) wfCommon::MsgBoxEx(msg, QString(), kExclamation, kTitle);
}

// Brings the three months' bases of the employee from the archives and commits them at once;
// giving up an edit later does not undo them. The row is then read again, the panel refilled and
// the base recalculated. That new base and average are only put in their boxes, not stored here.
void frmC_Conced::PrelBzConc() {
    if (InArh) return;
    const QString question =
        QStringLiteral("Doriti sa preluati bazele de calcul pentru concediu din arhive ?\r\r"
                       "Atentie, aceasta operatie este ireversibila !\r"
                       "Daca nu sunt date in arhiva, se pastreaza datele curente...");
    if (wfCommon::MsgBoxEx(question, QString(), kQuestionNoDefault, kTitle) != kIdYes) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive..."), QString(),
                           kInformation, kTitle);
        return;
    }
    const int mode = effectiveMode();
    // A text here means that this mode has no take-over; it is shown before any transaction is
    // begun.
    const QString stop = mod_Conced::TakeOverStop(mode);
    if (!stop.isEmpty()) {
        wfCommon::MsgBoxEx(stop, QString(), kExclamation, kTitle);
        return;
    }
    // Through the employee's watched rows, as the window's save: rows changed since they
    // were shown are asked about, a month closed meanwhile is said, and the take-over
    // commits with nothing else of the window's.
    staff::SaveStart start = staff::SaveStart::AsRead;
    if (!beginSave(start)) return;
    auto r = mod_Conced::PrelBzConc(marca(), mode);
    // What the window shows stays as it was read; only the columns taken over are read
    // again below.
    std::vector<staff::RowImage> shown;
    for (const staff::WatchedRow& row : watched_) shown.push_back(row.read);
    // If the take-over itself failed, nothing is committed and the method goes on to the rollback
    // below, which also serves a failed commit.
    if (!r.failed) {
        try {
            staff::EndWatchedSave(watched_, start);
            staff::CommitWatchedSave(watched_);
        } catch (const corvalt::Error& e) {
            r.failed = true;
            r.missingMonths.clear();
            r.failure = e.numberAndDescription();
            r.message = QStringLiteral("Eroare la crearea recordset-ului ConcStat\r\r") + r.failure;
        }
    }
    // The images are put back after success and failure alike, ahead of the return for a failure.
    // readAgain then renews the columns taken over, once the commit has gone through.
    for (size_t i = 0; i < watched_.size() && i < shown.size(); ++i) watched_[i].read = shown[i];
    if (r.failed) {
        rollback();
        Host().logError(QStringLiteral("Eroare la crearea recordset-ului ConcStat - frm_Conced::PrelBzConc"), r.failure);
        wfCommon::MsgBoxEx(r.message, QString(), kStop, kTitle);
        return;
    }
    // A month missing from the archive does not stop the others: it keeps its current data and
    // gets its own message.
    for (const QString& month : r.missingMonths)
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista date in arhiva - Luna : ") + month + QStringLiteral(" - Marca : ") +
                               QString::number(marca()) + QStringLiteral("\r\rSe pastreaza datele curente..."),
                           QString(), kInformation, kTitle);
    const QString again = QStringLiteral("SELECT * FROM pConcStat WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(marca());
    Host().logDebug(again);
    rcsStat_ = DBConn->Execute(again);
    const mod_Conced::ModeColumns cols = mod_Conced::ColumnsOf(effectiveMode(), true);
    QStringList taken;
    // Lists the columns readAgain has to renew: with a prefix SbSP these are SbSP1, ZL1, SbSP2,
    // ZL2, SbSP3 and ZL3.
    for (int n = 1; n <= 3; ++n) taken << cols.amount + QString::number(n) << QStringLiteral("ZL%1").arg(n);
    readAgain(taken);
    fillPanel();
    CalcBzConc();
}

// Takes over the bases for the whole unit, not just the employee shown. Two questions must both be
// answered yes, and "no" is the preselected button in each.
void frmC_Conced::PrelGenBzConc() {
    if (InArh) return;
    // A month another work holds (or closed meanwhile) is said before the questions: the
    // clerk answers none for a take-over that would be refused.
    QString refusal;
    try {
        // An error of this check is only logged and the questions follow. The take-over has a
        // refusal of its own, handled further down.
        refusal = shell::MonthWorkRefusal();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_Conced::PrelGenBzConc"), e.numberAndDescription());
    }
    if (!refusal.isEmpty()) {
        Host().logWarn(QStringLiteral("Preluare refuzata - ") + refusal, QStringLiteral("frm_Conced::PrelGenBzConc"));
        wfCommon::MsgBoxEx(refusal, QString(), kExclamation, kTitle);
        return;
    }
    const QString tail = QStringLiteral("\r\rAtentie, aceasta operatie este ireversibila !\r"
                                        "Daca nu sunt date in arhiva, se pastreaza datele curente...");
    for (const QString& first : {QStringLiteral("Doriti preluarea  generala a bazelor pentru concediu din arhive ?"),
                                 QStringLiteral("Sigur doriti preluarea  generala a bazelor pentru concediu din arhive ?")})
        if (wfCommon::MsgBoxEx(first + tail, QString(), kQuestionNoDefault, kTitle) != kIdYes) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive..."), QString(),
                               kInformation, kTitle);
            return;
        }
    int employees = 0;
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Se preiau bazele de concediu..."));
    const auto r = mod_Conced::PrelGenBzConc(&employees);
    // The progress display is removed before the result is looked at, so it does not stand behind
    // a message waiting for an answer.
    wfZorvexInterface::Wrk().HideProgress();
    if (r.refused) {
        Host().logWarn(QStringLiteral("Preluare refuzata - ") + r.message, QStringLiteral("frm_Conced::PrelGenBzConc"));
        wfCommon::MsgBoxEx(r.message, QString(), kExclamation, kTitle);
    } else if (r.failed) {
        Host().logError(QStringLiteral("Eroare la crearea recordset-ului ConcStat - frm_Conced::PrelGenBzConc"),
                        r.failure);
        wfCommon::MsgBoxEx(r.message, QString(), kStop, kTitle);
    } else if (employees == 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu sunt persoane in salarizare..."), QString(), kInformation, kTitle);
    } else {
        // If the employee shown was among those changed, his leave row now differs from what the
        // window read. Renewing these six columns keeps his next save from asking about them.
        readAgain({QStringLiteral("SbSP1"), QStringLiteral("ZL1"), QStringLiteral("SbSP2"), QStringLiteral("ZL2"),
                   QStringLiteral("SbSP3"), QStringLiteral("ZL3")});
    }
}

// ---- actions ----

void frmC_Conced::Actions_OnExecute(wfAction* action) {
    // Actions are told apart by name; an unknown one goes to the base class. After the window's
    // own actions it is brought to the front again, as a message or picker may have taken its
    // place.
    const QString n = action->Name();
    if (n == QLatin1String("actModConc")) {
        ModConc();
    } else if (n == QLatin1String("actValid")) {
        ValConc();
    } else if (n == QLatin1String("actRenunt")) {
        RenuntConc();
    } else if (n == QLatin1String("actRecCor")) {
        RecCorConc();
    } else if (n == QLatin1String("actBzConc")) {
        ShowBzConc();
    } else if (n == QLatin1String("actPrelBzConc")) {
        PrelBzConc();
    } else if (n == QLatin1String("actPrelGenBzConc")) {
        PrelGenBzConc();
    } else if (n == QLatin1String("actRezConc")) {
        codes::frmC_RezAng picker;
        if (picker.RezInit(this, QStringLiteral("Marca"), Value(ui_.DBtx_Marca->Text()))) picker.ShowModal(this);
        // RetCod stays null or empty when nothing was chosen, and then the employee shown is kept.
        if (!picker.RetCod.isNull() && !picker.RetCod.isEmpty()) {
            ui_.DBtx_Marca->setText(picker.RetCod.toText());
            LoadMarca();
        }
    } else if (n == QLatin1String("actCancel")) {
        if (PanelOpen()) {
            CloseBzConc();
        } else {
            // Events are switched off before closing, and the return skips the activation at the
            // end, which would be asked of a window being closed.
            Actions()->DisableEvents = true;
            close();
            return;
        }
    } else if (n == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

// Keeps one instance of the window: a registered one is shown again as it was left, without a
// second Init. A new one is registered only after Init succeeds, so a failed window is not found
// on the next call; Init has already told the user why.
void ShowConcediiModal(QWidget* owner) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca macheta datelor referitoare la concedii"));
    QPointer<wfForm> w = modApp::WindowInstance(QStringLiteral("frmC_Conced"));
    if (!w) {
        auto* created = new frmC_Conced();
        if (!created->Init()) {
            created->deleteLater();
            return;
        }
        w = created;
        modApp::RegisterInstance(QStringLiteral("frmC_Conced"), created);
    }
    w->ShowModal(owner);
}

}  // namespace corvalt::time::timeleave
