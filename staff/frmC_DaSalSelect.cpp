// The salary data window: choosing the employee by number (access checks, the
// month's rows created when missing, the record sets opened), entering and
// leaving editing, and the field rules of the contract type and the leave table.
#include <QApplication>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/myModSF.h"
#include "pay/myModSFTax.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/MissingDays.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "staff/PersonValues.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

void dasal::setCombo(QWidget* window, const QString& combo, const QString& list, int id) {
    auto* c = window->findChild<fernholt::DBComboBox*>(combo);
    // A combo the window does not have is passed over silently. The list is set before the code,
    // since the code picks an item from that list.
    if (!c) return;
    c->setListItems(list);
    c->setID(Value(QString::number(id)));
}

namespace {

QString table(const char* name) {
    // Gives pCorvalt in the working month and pArhCorvalt while an archived month is consulted. It
    // serves the reads; the UPDATE statements name pCorvalt directly and therefore have to be kept
    // from running when InArh is set.
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) + QLatin1String(name);
}

bool hasRow(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return rs && !rs->Eof();
}

}  // namespace

// A change of the number: nothing of another employee stays shown.
void frmC_DaSal::marcaChanged() {
    // Once the window is empty, further typing in the number box changes nothing here, so it is
    // cleared only at the first change.
    if (mode_ == None) return;
    mode_ = None;
    wfZorvexInterface::SetTextLCD(QString());
    RefreshValues(0);
    PaintDaSal();
}

void frmC_DaSal::DBtx_Marca_Validate() {
    if (busy_) return;
    busy_ = true;
    // Releases busy_ on every way out, including the early returns and an exception. Entry is
    // refused while the flag is set, so one left standing would stop later numbers from being
    // accepted.
    struct Done {
        frmC_DaSal* w;
        ~Done() { w->busy_ = false; }
    } done{this};
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    const QString typed = text(QStringLiteral("DBtx_Marca")).trimmed();
    bool ok = false;
    const double n = typed.toDouble(&ok);
    // Only whole numbers from 1 to 2147483647 pass; "abc", "0" and "12.5" empty the box. The upper
    // limit must be checked before the conversion to int32_t below, which is undefined for a
    // larger value. The box is then rewritten from the number, so "0012" becomes "12".
    if (!ok || n <= 0 || n != std::trunc(n) || n > 2147483647.0) {
        setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    const int32_t m = int32_t(n);
    setText(QStringLiteral("DBtx_Marca"), QString::number(m));
    // InitStrictDaSal runs with the flag down, and the flag is raised again for the loading. A
    // refusal can return straight away, as the guard object clears the flag in any case.
    busy_ = false;
    if (!InitStrictDaSal(0)) return;
    busy_ = true;
    const QString refused = QStringLiteral("Nu aveti acces la marca %1...").arg(m) + kBreak;
    // The flag of the employee is looked up only when the restriction is configured and the user
    // lacks the right. A refusal empties the number box, so the refused number does not stay in
    // it; the next check follows the same pattern.
    if (GCf_AccLimVIP >= 1 && !AccesVIP && OthersUtils::GetVIP(m) >= 1) {
        Host().messageBox(refused + QStringLiteral("Marca %1 este VIP.").arg(m), kTitle, kInfoIcon);
        setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    if (GCf_AccLimLM >= 1 && !AccesLM && !OthersUtils::GetAccLMMarca(m)) {
        Host().messageBox(refused + QStringLiteral("Marca %1 este la un LM la care nu aveti drepturi.").arg(m), kTitle,
                          kInfoIcon);
        setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    if (openRecordsets(m)) {
        // A stored meal-ticket flag that no longer follows the rule is brought in line.
        try {
            UpdTichMasa();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DaSal::UpdTichMasa"), e.numberAndDescription());
        }
        // The rows are remembered after the window's own corrections, the dependants recount in
        // openRecordsets and the meal-ticket flag just above. Taken earlier, the copy would differ
        // from the database through these writes, and the save would take them for somebody
        // else's.
        rememberRows(m);
        mode_ = Shown;
        RefreshValues(1);
        PaintDaSal();
        browseSet();
    }
    // The number is left selected whether or not the employee could be shown, so the next one
    // typed replaces it.
    if (auto* t = findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))) {
        t->setSelStart(0);
        t->setSelLength(int32_t(t->Text().size()));
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
}

// The employee's month rows as the window shows them, for its save to tell whether
// someone (another clerk, the payroll run) stored them meanwhile. None read: the
// save finds nothing changed.
void frmC_DaSal::rememberRows(int32_t m) {
    watched_ = watchedRowsOf(m);
    try {
        ReadWatched(watched_);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal::DBtx_Marca_Validate"), e.numberAndDescription());
    }
}

// Steps 6 to 12 of the selection: the employee's record sets, the missing companion
// rows and the dependants recount. False when nothing is to be shown.
bool frmC_DaSal::openRecordsets(int32_t m) {
    const QString where = MonthRowWhere(m);
    // Runs a step whose failure is only logged, so that the selection goes on to the next one.
    // Steps that must end the selection have their own try blocks with a message.
    const auto passOver = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DaSal::DBtx_Marca_Validate"), e.numberAndDescription());
        }
    };
    passOver([&] {
        rcsPerson_ = DBConn->Execute(QStringLiteral("SELECT Marca, Cod_Mese FROM pPerson WHERE Cod_Unit = ") +
                                     QString::number(CCod_Unit) + QStringLiteral(" and Marca = ") + QString::number(m));
    });
    passOver([&] { rcsCorvalt_ = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table("Corvalt") + where); });
    // Everything that follows hangs on the pay row, so without it the selection ends here, with no
    // message.
    if (!hasRow(rcsCorvalt_)) return false;
    // The rows his month lacks beside his pay row are made through the month's door;
    // while another work holds the month they are shown as they would be made.
    passOver([&] { MakeMissingKeyRows(m, kCompanionRows); });
    try {
        // GetExtFields() is joined directly to Marca, so its text has to begin with its own comma
        // when it names columns. ReadRowOrDefaults stands in for a row that could not be made
        // above, for instance while the month is held by other work.
        rcsExtensii_ = ReadRowOrDefaults(QStringLiteral("SELECT Marca") + GetExtFields() + QStringLiteral(" FROM ") +
                                             table("Extensii") + where,
                                         m);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frmC::DaSal.DBtx Marca Validate"));
        Host().messageBox(QStringLiteral("Eroare la obtinere angajati.") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
        return false;
    }
    // The dependants recount is written only in the working month's table, never
    // while an archived month is consulted.
    passOver([&] { recountDependants(); });
    if (GCf_CuPontZi == 2 && person::asInt(GCf_ModCReal) == 252) {
        try {
            if (!corvalt::DailyTimesheet().PutInActLCrt(m)) return false;
            auto in = DBConn->Execute(QStringLiteral("SELECT InAct FROM ") + table("Corvalt") + where);
            // PutInActLCrt works on the stored row, so InAct is read again and copied into the
            // record set opened earlier. CalcTichMasa takes it from there later in the selection
            // and would otherwise decide on the old value.
            if (hasRow(in)) rcsCorvalt_->Fields()->Item(QStringLiteral("InAct"))->setValue(in->Fields()->Item(0)->Value());
            auto dates = OthersUtils::GetRcsDateAngPlec(m);
            // A missing row, or a missing second column, gives a Null date, which is passed on as
            // it is.
            const Value unit = hasRow(dates) ? dates->Fields()->Item(0)->Value() : Value();
            const Value plec = hasRow(dates) && dates->Fields()->Count() > 1 ? dates->Fields()->Item(1)->Value() : Value();
            corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, m, unit, plec);
        } catch (const corvalt::Error& e) {
            // Left open by the design: the employee is not shown and the failure is told.
            Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                            QStringLiteral("frm_DaSal::DBtx_Marca_Validate"));
            Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak +
                                  e.numberAndDescription(),
                              kTitle, kStopIcon);
            return false;
        }
    }
    try {
        // Read last, after the companion rows had their chance to be made. Unlike the logged-only
        // steps, a failure here gives two messages and the employee is not shown, even though his
        // other record sets are already open.
        rcsConcStat_ = ReadRowOrDefaults(QStringLiteral("SELECT * FROM ") + table("ConcStat") + where, m);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal:: DBtx_Marca_Validate [Eroare la preluarea Nr. de tabela din transele "
                                       "de concediu.]"));
        Host().logError(QStringLiteral("[%1] :: ").arg(e.number()) + e.description());
        Host().messageBox(QStringLiteral("Eroare la actualizarea angajatului ") + text(QStringLiteral("DBtx_NuPre")) +
                              QLatin1Char(' ') + text(QStringLiteral("DBtx_Ind")),
                          kTitle, kWarnIcon);
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm_DaSal::DBtx_Marca_Validate"));
        Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
        return false;
    }
    return true;
}

// The dependants counted for tax, written when they differ from the stored number.
void frmC_DaSal::recountDependants() {
    // Only an employee whose deduction is taken from the dependants is recounted; for others the
    // number typed by the clerk stands.
    if (!hasRow(rcsCorvalt_) || num0(field(rcsCorvalt_, QStringLiteral("DedDinPIn"))) <= 0) return;
    const int32_t m = int32_t(num0(field(rcsCorvalt_, QStringLiteral("Marca"))));
    int n = 0;
    // The dependants are counted only for employment type 0. Any other type has a count of 0, so a
    // stored 2 is brought down to 0 when the type is no longer 0.
    if (num0(field(rcsCorvalt_, QStringLiteral("TipAnga"))) == 0) {
        try {
            n = myModSF::GetPersIn(MonthParams::Current(), m);
        } catch (const corvalt::Error&) {
            n = 0;
        }
    }
    // Compared first, so that showing an employee whose number is already right writes nothing and
    // does not ask about the month's door.
    if (num0(field(rcsCorvalt_, QStringLiteral("NrPrsIntr"))) == n) return;
    // An archived month is only consulted: its stored count stays as it was.
    // Nor while the month's door is shut: the next showing counts them again.
    if (InArh || !shell::MonthDoorRefusal().isEmpty()) return;
    // The database is written before the row in hand. If the UPDATE fails, the exception leaves
    // the row with the number that is still stored, and ShowFormPersIn, which compares the row
    // before and after, does not show a count that was not saved.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET NrPrsIntr=%1").arg(n) + MonthRowWhere(m));
    rcsCorvalt_->Fields()->Item(QStringLiteral("NrPrsIntr"))->setValue(Value(int32_t(n)));
}

bool frmC_DaSal::InitStrictDaSal(int32_t aMarca) {
    if (aMarca != 0) {
        // A number passed in comes from a caller that has already decided on the employee.
        // Remembering it in strictMarca_ also switches off the question further down about adding
        // him to the payroll.
        strictMarca_ = aMarca;
        setText(QStringLiteral("DBtx_Marca"), QString::number(aMarca));
        // The first use of a window not opened yet runs its opening, which selects
        // the employee and enters editing.
        if (!opened_) {
            SetIDMeniu(Value(), QStringLiteral("idDaSal"), QString(), 0, 0);
            if (!Init()) return false;
            return mode_ == Editing;
        }
    }
    const int32_t m = marcaNumber();
    // An employee who already has his row in the month needs nothing more. All that follows deals
    // with adding him.
    if (hasRow(modGenerals::GetRcsMarcaCorvalt(GCf_A_s, GCf_L_s, m))) return true;
    // A month is compared as year * 12 + month, which gives each month its own number: March 2024
    // is 24291 and December 2023 is 24288. Rows are added only if the configured month is still
    // the one this program works in and no archived month is open.
    if (modGenerals::GetAnXLnCFG(CCod_Unit) != int32_t(GCf_A_s) * 12 + GCf_L_s || InArh) {
        Host().messageBox(QStringLiteral("S-a schimbat luna de lucru ...") + kBreak +
                              QStringLiteral("Trebuie sa iesiti din program si sa reintrati."),
                          kTitle, kInfoIcon);
        return false;
    }
    std::shared_ptr<stravon::DBRecordset> person;
    try {
        person = DBConn->Execute(QStringLiteral("SELECT Marca,Nume,Prenume,CNP,Sters,DataUnit,DataPlec FROM pPerson WHERE Cod_Unit=") +
                                 QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") + QString::number(m));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frmC::DaSal.InitStrictDaSal"));
        Host().messageBox(QStringLiteral("Eroare la obtinere angajati.") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
        return false;
    }
    if (!hasRow(person)) {
        // The records of the employee shown before are dropped before the boxes are refreshed, so
        // that none of his data stays on screen. The change and delete actions are hidden too,
        // where the window has them.
        rcsCorvalt_.reset();
        rcsExtensii_.reset();
        RefreshValues(0);
        wfZorvexInterface::SetTextLCD(QString());
        Host().messageBox(QStringLiteral("Marca : %1 nu este in date personale ...").arg(m), kTitle, kInfoIcon);
        for (const char* a : {"actModDaSal", "actDelDaSal"})
            if (Actions()->Contains(QLatin1String(a))) Actions()->Item(QLatin1String(a))->setVisible(false);
        return false;
    }
    const auto P = [&](const char* c) { return person::trimmedText(person->Fields()->Item(QLatin1String(c))->Value()); };
    const QString names = QStringLiteral("Nume : ") + P("Nume") + QLatin1Char(' ') + P("Prenume");
    if (num0(person->Fields()->Item(QStringLiteral("Sters"))->Value()) != 0) {
        Host().messageBox(QStringLiteral("Marca : %1 - CNP : %2 are DATE PERSONALE dar este STERS.").arg(m).arg(P("CNP")) +
                              kBreak + names + kBreak + QStringLiteral("poate fi recuperat de la DATE PERSONALE."),
                          kTitle, kInfoIcon);
        return false;
    }
    // The question defaults to No, so adding someone to the payroll needs a deliberate Yes. It is
    // asked only when the number was typed in the window.
    if (strictMarca_ == 0) {
        const int answer =
            Host().messageBox(QStringLiteral("Marca : %1 - CNP : %2 are DATE PERSONALE.").arg(m).arg(P("CNP")) + kBreak +
                                  QStringLiteral("Adaugati in SALARIZARE ?") + kBreak + names,
                              kTitle, kYesNoDefaultNo);
        if (answer != corvalt::host::IDYES) {
            Host().messageBox(QStringLiteral("Ati renuntat la introducerea in salarizare a marcii %1 ...").arg(m), kTitle,
                              kInfoIcon);
            return false;
        }
    }
    // Only the surname is cut, to 30 characters; the given name is added whole after the space.
    const QString numePren = P("Nume").left(30) + QLatin1Char(' ') + P("Prenume");
    // From here to CommitTrans the four rows and the starting hours belong together: if one step
    // fails, the rollback removes them all, and the month is not left with an employee who has a
    // pay row but lacks the others. When BeginMonthSave refuses, nothing has been written.
    if (!shell::BeginMonthSave(kTitle)) return false;
    try {
        ModSQLs::InsCorvaltGol(GCf_A_s, GCf_L_s, m, numePren);
        ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, m);
        ModSQLs::InsBazeCASGol(GCf_A_s, GCf_L_s, m);
        ModSQLs::InsConcStatGol(GCf_A_s, GCf_L_s, m);
        // He starts with the hours of his days in the unit, as the month's opening
        // gives everyone already in it.
        StartMonthHours(m, DateOf(person->Fields()->Item(QStringLiteral("DataUnit"))->Value()),
                        DateOf(person->Fields()->Item(QStringLiteral("DataPlec"))->Value()));
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        // A failing rollback is swallowed so that the error logged and shown below is the one that
        // stopped the insertion.
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm_DaSal::InitStrictDaSal"));
        Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
        return false;
    }
    return true;
}

void frmC_DaSal::ModDaSal() {
    // Editing starts only from an employee already shown; with none loaded, or when already
    // editing, the call does nothing.
    if (mode_ != Shown) return;
    mode_ = Editing;
    busy_ = true;
    PaintDaSal();
    // A list that cannot be filled is logged and the lists after it are skipped, but editing still
    // opens. busy_ stays up until the boxes are enabled and is lowered before the focus moves.
    try {
        FillLocM();
        FillFunc();
        FillMese();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal::ModDaSal"), e.numberAndDescription());
    }
    EnableDaSal(true);
    editSet();
    busy_ = false;
    focusTo(vacant() ? QStringLiteral("DBcb_TipAng") : QStringLiteral("DBtx_NuPre"));
}

void frmC_DaSal::RenDaSal() {
    const int answer = Host().messageBox(QStringLiteral("Doriti sa renuntati la modificari ?"), kTitle, kYesNoDefaultNo);
    if (answer != corvalt::host::IDYES) return;
    // The mode goes back before the boxes are refilled, so validate() ignores the events of that
    // refill, apart from the contract type. The typed values are replaced without the records
    // being read again from the database.
    mode_ = Shown;
    RefreshValues(1);
    EnableDaSal(false);
    PaintDaSal();
    focusTo(QStringLiteral("DBtx_Marca"));
    browseSet();
}

// Contract type 10 takes the (C) list of insurance types; any other the (A,B) list.
void frmC_DaSal::tipContrChanged() {
    if (!isShown(QStringLiteral("DBcb_TipAsigD112"))) return;
    // The list and the caption are chosen by the same test, so they have to change together. This
    // also runs outside editing, which is why busy_ is saved and restored here and not left to the
    // caller.
    const bool c = code(QStringLiteral("DBcb_TipContr")) == 10;
    const bool was = busy_;
    busy_ = true;
    setCombo(this, QStringLiteral("DBcb_TipAsigD112"), c ? GCf_TipAsigD112_C : GCf_TipAsigD112_AB,
             firstDigit(GCf_TipContr));
    if (QLabel* l = captions_.value(QStringLiteral("DBcb_TipAsigD112")))
        l->setText(c ? QStringLiteral("Tip asig 112 (C)") : QStringLiteral("Tip asig 112 (A,B)"));
    busy_ = was;
}

void frmC_DaSal::nrTbConValidate() {
    if (leaveProcedureExists() && num0(GCf_NrTConc) > 1) {
        const int id = code(QStringLiteral("DBcb_NrTbCon"));
        // The same lookup as in vecValidate: code 1 reads the first table, and a code with no
        // table behind it gives 0 days.
        if (id <= 0 || size_t(id - 1) >= GCf_TranseC.size())
            setText(QStringLiteral("DBtx_ZConc(0)"), QStringLiteral("0"));
        else
            setText(QStringLiteral("DBtx_ZConc(0)"),
                    plainValue(myModSF::kTransa(GCf_TranseC[size_t(id - 1)], Value(num(QStringLiteral("DBtx_Vec"))))));
    }
    // The total is refreshed on every path, including the one where the first box was left alone.
    totalZConc();
}

}  // namespace corvalt::staff
