// The monthly timesheet window's employee: the number typed, the month row read
// and shown in the boxes, the boxes cleared, and the boxes copied back to the row.

#include <QGroupBox>
#include <QSet>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/MonthKeyRows.h"
#include "time/daily/frmC_PonDet.h"
#include "time/daily/mod_PontZi.h"
#include "time/edition252/mod_Brevik.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/monthly/frmC_PontajCommon.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;
namespace zi = wfZorvexInterface;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

using namespace pontaj;

namespace {

// Goes as the context argument with the log lines that LoadMarca writes when a read, a store or a
// later step throws.
const QString kLoadContext = QStringLiteral("frmC::Pontaj.DBtx Marca Validate");

}  // namespace

// ---- the employee ----

void frmC_Pontaj::MarcaChanged() {
    // Nothing is done when the window is already cleared (mode_ is -1), so only the first change
    // after a load pays for the clearing. The loading_ test covers LoadMarca, which rewrites the
    // number box itself: a call coming from that write must not wipe the employee being read.
    if (mode_ == -1 || loading_) return;
    zi::SetTextLCD(QStringLiteral("..."));
    // Set before the clearing below, so that a further call returns at the test above.
    mode_ = -1;
    if (modCReal() == 99) view_.controls_.at(QStringLiteral("DBtx_ZileEfLuc"))->hide();
    RefreshValues(0);
    if (PluginLoaded()) {
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    wfActions* a = Actions();
    // The same split is used by showActionsByOutcome: value 1, or value 2 with modCReal() 252,
    // works with actPonDet, and value 2 otherwise works with actVizPontZi. What is hidden here is
    // what that method shows again after a load, so the two must change together.
    if (GCf_CuPontZi == 1 || (GCf_CuPontZi == 2 && modCReal() == 252)) {
        if (a->Contains(QStringLiteral("actPonDet"))) a->Item(QStringLiteral("actPonDet"))->setVisible(false);
    } else if (GCf_CuPontZi == 2) {
        Host().logDebug(QStringLiteral("Spacer_TotPon 2"));
        // If the DropDown property is still set from the previous employee, it is put back to
        // false and the three actions are enabled again. With an archived month (InArh)
        // actModPontaj stays disabled even for a user who may modify.
        if (view_.Spacer_TotPon->property("DropDown").toBool()) {
            Host().logDebug(QStringLiteral("Spacer_TotPon 3"));
            view_.Spacer_TotPon->setProperty("DropDown", false);
            a->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
            a->Item(QStringLiteral("actModPontaj"))->setEnabled(canModify() && !InArh);
            a->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(canModify());
        }
        // Hidden until an employee is loaded, and its caption is put back, with that of actCancel,
        // whether or not DropDown was set.
        a->Item(QStringLiteral("actVizPontZi"))->setVisible(false);
        a->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
        a->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Iesire"));
    }
    // As at every other call in these methods, mode_ already has its new value when CulDPontaj
    // runs. Keep that order when adding a new exit.
    CulDPontaj();
    // These act on a loaded employee. Each is looked up with Contains first, so a name absent from
    // the action list is skipped. Of the five, showActionsByOutcome brings back actModPontaj
    // alone.
    for (const char* n : {"actConcedii", "actBoli", "actAlteSum", "actModPontaj", "actAvans"})
        if (a->Contains(QLatin1String(n))) a->Item(QLatin1String(n))->setVisible(false);
    a->show();
}

void frmC_Pontaj::invalidNumber() {
    // LoadMarca comes here for a number of zero or below. The window is put in the cleared state
    // before the message is shown, so no data of an earlier employee stands behind the box.
    mode_ = -1;
    CulDPontaj();
    // RefreshValues clears for 0 and for every negative argument alike; -1 and 0 have the same
    // effect.
    RefreshValues(-1);
    if (PluginLoaded()) {
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    zi::SetTextLCD(QStringLiteral("Marca invalida"));
    wfCommon::MsgBoxEx(QStringLiteral("Marca trebuie sa fie pozitiva ..."),
                       QStringLiteral("Marcile trebuie sa fie pozitive si unice, fiind criteriul principal de "
                                      "identificare."),
                       kInformation);
    // Runs while LoadMarca still holds loading_, so this write does not start MarcaChanged's work.
    // The focus goes back to the number, ready for another one.
    tx(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("0"));
    tx(QStringLiteral("DBtx_Marca"))->setFocus();
}

void frmC_Pontaj::notFound(const QString& t) {
    // Reached when the joined read gives no record set or an empty one. The argument t is the
    // number as LoadMarca rewrote it, not the text as typed.
    mode_ = -1;
    CulDPontaj();
    RefreshValues(-1);
    // The clearing above does not read the records, so they can be dropped after it. Emptying
    // watched_ as well leaves no rows of the previous employee being watched.
    view_.rcsPontaj_.reset();
    watched_.clear();
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    // A month closed meanwhile by another clerk is said as such.
    wfCommon::MsgBoxEx(shell::NotInMonthText(QStringLiteral("Marca : ") + t + QStringLiteral(" nu este in salarizare ...")));
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    RefreshValues(0);
}

void frmC_Pontaj::showActionsByOutcome(int32_t n) {
    // Called at the end of a successful load with the employee's number n. If the list has no
    // actModPontaj the method leaves all actions as they are, including the daily ones.
    wfActions* a = Actions();
    if (!a->Contains(QStringLiteral("actModPontaj"))) return;
    if (GCf_CuPontZi == 1 && a->Contains(QStringLiteral("actPonDet")))
        a->Item(QStringLiteral("actPonDet"))->setVisible(true);
    if (GCf_CuPontZi == 2) {
        // Counterpart of the hiding in MarcaChanged: with the setting at 2, edition 252 gets
        // actPonDet and the others get actVizPontZi.
        const QString act = modCReal() == 252 ? QStringLiteral("actPonDet") : QStringLiteral("actVizPontZi");
        if (a->Contains(act)) a->Item(act)->setVisible(true);
    }
    // The number itself decides here, together with the right to modify: with GCf_Vacant at 9000,
    // number 9000 shows the action and 9001 hides it.
    a->Item(QStringLiteral("actModPontaj"))->setVisible(n <= int32_t(Num(GCf_Vacant)) && canModify());
    a->show();
}

void frmC_Pontaj::LoadMarca() {
    // A second call during a load, or one made once the window is closing, does nothing.
    if (loading_ || closing_) return;
    loading_ = true;
    // The destructor lowers loading_ on every way out. The method has many early returns and can
    // also be left by an exception; a flag left true would make MarcaChanged and LoadMarca ignore
    // all later input.
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{loading_};
    zi::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    auto* marca = tx(QStringLiteral("DBtx_Marca"));
    const QString t = marca->Text();
    // Both forms are kept: n drives the tests and the queries, while t, the text as typed, goes
    // into the two refusal messages.
    const int32_t n = marcaNumber();
    // The rights come first: nothing of the employee is read before them.
    if (n > 0 && GCf_AccLimVIP > 0 && !AccesVIP && OthersUtils::GetVIP(n) > 0) {
        // Three things must hold together for the refusal: the VIP limit is on, the user has no
        // AccesVIP, and the employee is marked VIP. GetVIP is asked last, so it is not called when
        // the settings already decide.
        wfCommon::MsgBoxEx(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("..."),
                           QStringLiteral("Marca ") + t + QStringLiteral(" este VIP."), kExclamation, kTitle);
        // The refused number is taken out of the box so that it does not look like the loaded
        // employee.
        marca->setText(QString());
        return;
    }
    // Same pattern for the work place limit. Both tests ask for n > 0, which leaves zero and
    // negative numbers to invalidNumber below.
    if (n > 0 && GCf_AccLimLM > 0 && !AccesLM && !OthersUtils::GetAccLMMarca(n)) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("...\r\rMarca ") + t +
                              QStringLiteral(" este la un LM la care nu aveti drepturi."),
                          kTitle, kInformation);
        marca->setText(QString());
        return;
    }
    if (n <= 0) {
        invalidNumber();
        return;
    }
    // From here on the number in its plain decimal form is used, in the box as well as in the
    // messages and log lines.
    const QString nt = QString::number(n);
    marca->setText(nt);
    // An archived month is read from the tables whose names carry "Arh" after the leading p, with
    // otherwise the same queries.
    const QString x = InArh ? QStringLiteral("Arh") : QString();
    // The join needs all four keys (unit, employee, year, month); with fewer, rows of other months
    // or units would be paired. The .arg calls bind to the last literal alone and fill in numbers.
    // The text " inner join ", with its spaces, is searched for and replaced further down, so
    // rewording it here would silently leave that fallback an inner join.
    const QString joined = QStringLiteral("SELECT * FROM p") + x + QStringLiteral("Corvalt p inner join p") + x +
                           QStringLiteral("Extensii pe on p.cod_unit=pe.cod_unit and p.marca=pe.marca and "
                                          "p.anul=pe.anul and p.luna=pe.luna ") +
                           QStringLiteral(" where p.Cod_Unit=%1 AND p.Anul=%2 AND p.Luna=%3 AND p.Marca=%4")
                               .arg(CCod_Unit)
                               .arg(GCf_A_s)
                               .arg(GCf_L_s)
                               .arg(n);
    // The column list follows "SELECT Marca" directly, so it has to bring its own leading comma.
    const QString ext = QStringLiteral("SELECT Marca") + GetCmpExtPontaj() + QStringLiteral(" FROM p") + x +
                        QStringLiteral("Extensii") + monthWhere(n);
    bool extCreated = false;
    // Declared outside the try block because the second half of the method still needs the
    // tariffs, for the records and for StoreLoad.
    Tariffs tariffs;
    try {
        tariffs = CalcTarifeOrare(n);
        view_.rcsPontaj_ = DBConn->Execute(joined);
        view_.rcsExtPontaj_ = DBConn->Execute(ext);
        // A month row without its extension row would not join: the extension row
        // is created first, then both are read again. While another work holds the
        // month none is made: the month row is read with the extension row as it
        // would be made.
        if ((!view_.rcsExtPontaj_ || view_.rcsExtPontaj_->Eof()) &&
            DBConn->Execute(QStringLiteral("SELECT Marca FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n))->Eof() ==
                false) {
            // Reached when the extension row is missing but the month row exists, so a number
            // unknown to the month does not get an extension row of its own; it goes on to
            // notFound. A true result means the row can now be read, and both queries are repeated
            // because the first joined result was empty.
            if (staff::MakeMissingKeyRows(n, {QStringLiteral("Extensii")})) {
                extCreated = true;
                view_.rcsPontaj_ = DBConn->Execute(joined);
                view_.rcsExtPontaj_ = DBConn->Execute(ext);
            } else {
                // The query text is copied first because replace changes the string it is called
                // on, and joined is const. With a left join the month row comes back even without
                // its extension row, whose columns are then null until ShowMissingJoined deals
                // with them.
                view_.rcsPontaj_ = DBConn->Execute(QString(joined).replace(QStringLiteral(" inner join "),
                                                                     QStringLiteral(" left join ")));
                staff::ShowMissingJoined(view_.rcsPontaj_, QStringLiteral("p") + x + QStringLiteral("Extensii"));
                view_.rcsExtPontaj_ = staff::ReadRowOrDefaults(ext, n);
            }
        }
    } catch (const corvalt::Error& e) {
        // Failing to read tariffs or records ends the load: the window is cleared, the user gets
        // the error text, and the log receives it as an error. The failures caught further down
        // are logged at debug level.
        mode_ = -1;
        CulDPontaj();
        RefreshValues(-1);
        zi::SetTextLCD(QStringLiteral("Eroare la obtinere date personale"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date personale"), e.description());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
        marca->setFocus();
        return;
    }
    try {
        // A missing record set and an empty one are treated alike. Past this test there is a month
        // row to work on.
        if (!view_.rcsPontaj_ || view_.rcsPontaj_->Eof()) {
            notFound(nt);
        } else {
            const QString cu = QStringLiteral("CU=") + QString::number(CCod_Unit);
            if (extCreated)
                Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in Extensii si a fost adaugata ..."), cu);
            // His other rows of the month, and the daily timesheet's where the unit
            // keeps one: made through the month's door, none while another work holds it.
            QStringList rows = {QStringLiteral("BazeCAS"), QStringLiteral("ConcStat")}, made;
            // The daily row is requested for setting 1 only. With setting 2 in edition 252 the
            // daily rows come from PutPontZiMarca below.
            if (GCf_CuPontZi == 1) rows << QStringLiteral("PontZi");
            // The result is not tested: the load goes on even if no row could be made. The list
            // "made" is used for the log lines alone.
            staff::MakeMissingKeyRows(n, rows, &made);
            // Inside this loop t is a table name and hides the outer t, which holds the typed
            // number. PontZi is left out of the log.
            for (const QString& t : made)
                if (t != QLatin1String("PontZi"))
                    Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in ") + t +
                                        QStringLiteral(" si a fost adaugata ..."),
                                    cu);
            if (modCReal() == 252 && GCf_CuPontZi == 2) {
                if (!mod_Brevik::PutInActLCrt(n)) return;
                auto dates = OthersUtils::GetRcsDateAngPlec(n);
                // Both stay default Values when no dates row is found, and are passed on to
                // PutPontZiMarca in that state.
                Value hire, leave;
                if (dates && !dates->Eof()) {
                    hire = dates->Fields()->Item(QStringLiteral("DataUnit"))->Value();
                    leave = dates->Fields()->Item(QStringLiteral("DataPlec"))->Value();
                }
                // The month row in memory was read before PutInActLCrt ran, so InAct is read again
                // from the table and put into it. Without this the window would go on with the
                // value from before that call.
                auto act = DBConn->Execute(QStringLiteral("SELECT InAct FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n));
                if (act && !act->Eof()) setJ(QStringLiteral("InAct"), act->Fields()->Item(0)->Value());
                mod_PontZi::PutPontZiMarca(GCf_A_s, GCf_L_s, n, hire, leave);
            }
            // From now on the window counts as holding an employee: with mode_ no longer -1, the
            // next change of the number clears it again.
            mode_ = 0;
            CulDPontaj();
            // The recomputed tariffs reach the records before the items that use them.
            for (const auto& [field, value] : tariffs.values) setJ(field, value);
            // A try of its own, because a failed store has to turn the window back to the cleared
            // state and end the load. Errors from the steps after it go to the outer catch.
            try {
                StoreLoad(n, tariffs);
            } catch (const corvalt::Error& e) {
                // Nothing of the load was stored: the window shows nothing of it either.
                mode_ = -1;
                CulDPontaj();
                RefreshValues(-1);
                Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
                marca->setFocus();
                return;
            }
            // What the load stored is part of what the window read.
            watchRows(n);
            // Any argument above 0 fills the boxes from the records. It comes after the tariffs
            // were set and the store succeeded, so the boxes show the values that were stored.
            RefreshValues(1);
            if (PluginLoaded()) {
                // The plug-in part gets 1 after a load and 0 when the window is cleared.
                int16_t how = 1;
                xParticPont_->RefreshValues(how);
            }
            showActionsByOutcome(n);
        }
        // An action run during the load may have left the box disabled or hidden; the focus is set
        // only when it can take it.
        if (marca->isEnabled() && marca->isVisible()) marca->setFocus();
        zi::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
    }
}

// ---- filling and clearing ----

void frmC_Pontaj::RefreshValues(int a) {
    // The clearing branch returns before any record is touched, so it can run with no employee
    // loaded. Everything below it needs both record sets filled.
    if (a <= 0) {
        clearAll();
        return;
    }
    const bool newLei = GCf_InRon != 0;
    // 1. Header.
    setText(QStringLiteral("DBtx_Nume"), J(QStringLiteral("Nume_Pren")).toText());
    setText(QStringLiteral("DBtx_Ind"), J(QStringLiteral("Ind")).toText().trimmed());
    setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(Num(J(QStringLiteral("TipAnga"))))));
    setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(Num(J(QStringLiteral("TipContr"))))));
    // Two values joined by a slash: an Ore_Zi of 8 and an Ore_Normat of 8 show as 8/8, the text
    // clearAll also uses.
    setText(QStringLiteral("DBtx_ProgZil"), modGenerals::TrimStr(J(QStringLiteral("Ore_Zi"))).toText() + QLatin1Char('/') +
                                                modGenerals::TrimStr(J(QStringLiteral("Ore_Normat"))).toText());
    setNum(QStringLiteral("DBtx_SalBz"), J(QStringLiteral("SalBaza")));
    setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(Num(J(QStringLiteral("Retea"))))));
    setText(QStringLiteral("DBtx_TarOrar"), corvalt::Format(Value(Num(J(QStringLiteral("TarifOrar")))), RateFormat()));
    // For modCReal() 99 the box shows SalNeg in place of SalLuna.
    setNum(QStringLiteral("DBtx_SalLuna"), modCReal() == 99 ? J(QStringLiteral("SalNeg")) : J(QStringLiteral("SalLuna")));
    // 2. Worked time and the tickets: the check boxes before the ticket boxes.
    setNum(QStringLiteral("DBtx_OreEfLuc"), J(QStringLiteral("OreEfLuc")));
    setNum(QStringLiteral("DBtx_ZileEfLuc"), J(QStringLiteral("ZileEfLuc")));
    // Has to be filled before the output part below, which in two of its three branches takes the
    // pay from this box and not from the record.
    setNum(QStringLiteral("DBtx_SalEfLuc"), J(QStringLiteral("SalEfLuc")));
    // Any stored value above 0 counts as ticked; RefreshRcs writes back 1 or 0.
    view_.ck_CuTichMasa->setChecked(Num(J(QStringLiteral("CuTichMasa"))) > 0);
    view_.ck_ExcTichMasa->setChecked(Num(J(QStringLiteral("ExcTichMasa"))) > 0);
    setNum(QStringLiteral("DBtx_NrTichMasa"), J(QStringLiteral("NrTichMasa")));
    // The ticket price is a setting and not a value of the employee's row, and RefreshRcs does not
    // copy it back.
    setNum(QStringLiteral("DBtx_PretTichMasa"), GCf_PretTichMasa);
    setNum(QStringLiteral("DBtx_ValTichMasa"), J(QStringLiteral("ValTichMasa")));
    // 3. Output.
    if (on(GCf_CuAcoReg)) {
        // OreRegieAcordate is shown here but is not among the fields RefreshRcs writes back.
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRegieAc", "OreRegieAcordate"},
                                   {"DBtx_OreRealizate", "OreRealizari"}, {"DBtx_LeiRegie", "LeiRegie"}})
            setNum(QLatin1String(b), X(QLatin1String(f)));
        if (shown(QStringLiteral("DBtx_RealBN"))) setNum(QStringLiteral("DBtx_RealBN"), X(QStringLiteral("RealBN")));
        setNum(QStringLiteral("DBtx_Realiz"), X(QStringLiteral("Realiz")));
        if (on(GCf_CuPrReal))
            setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        setNum(QStringLiteral("DBtx_LeiReal"), X(QStringLiteral("LeiReal")));
    } else if (on(GCf_CuPrReal)) {
        setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        setNum(QStringLiteral("DBtx_LeiReal"), OutputOfPay(val(QStringLiteral("DBtx_SalEfLuc"))));
    } else {
        setText(QStringLiteral("DBtx_LeiReal"), text(QStringLiteral("DBtx_SalEfLuc")));
    }
    // 4. The totals, from the records.
    modApp::WriteExecLog(QStringLiteral("refreshvalues 1"));
    const double oreZi = Num(J(QStringLiteral("Ore_Zi")));
    {
        // The hours are counted from the two loaded records, with the month row given for two of
        // the arguments. CalcOrePont, near the end of this method, then counts from the boxes,
        // which are not all filled yet at this point.
        myModSF::PayRecord rec(view_.rcsPontaj_), recExt(view_.rcsExtPontaj_);
        const int16_t ore = myModSF::kOrePont(MonthParams::Current(), rec, rec, recExt, 0, 0);
        setText(QStringLiteral("DBtx_OrePont(0)"), QString::number(ore));
        setText(QStringLiteral("DBtx_ZiPont(0)"), numText(DaysOfHours(ore, oreZi)));
    }
    // The norm of the month in hours: 21 norm days at an Ore_Zi of 8 give 168. An employee with 6
    // hours a day gets 126.
    setText(QStringLiteral("DBtx_OrePont(1)"), numText(GCf_ZiNorm * oreZi));
    setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    modApp::WriteExecLog(QStringLiteral("refreshvalues 2"));
    // 5. Increments.
    for (size_t j = 0; j < view_.slotsOre_.size(); ++j) {
        // The index j picks the box and slotsOre_[j] gives the number inside the column name. If
        // slotsOre_[1] is 5, the boxes with index 1 show Ore_Sp5 and Lei_Sp5. RefreshRcs uses the
        // same mapping in reverse.
        setNum(el("DBtx_OreSp", int(j)), X(QStringLiteral("Ore_Sp%1").arg(view_.slotsOre_[j])));
        setNum(el("DBtx_LeiSp", int(j)), X(QStringLiteral("Lei_Sp%1").arg(view_.slotsOre_[j])));
    }
    for (size_t j = 0; j < view_.slotsPr_.size(); ++j) {
        // Percentage increments take their amounts from Lei_Sp columns too, so a number listed in
        // both slotsOre_ and slotsPr_ would share one amount column.
        setNum(el("DBtx_PrSp", int(j)), X(QStringLiteral("Pr_Sp%1").arg(view_.slotsPr_[j])));
        setNum(el("DBtx_LeiSpPr", int(j)), X(QStringLiteral("Lei_Sp%1").arg(view_.slotsPr_[j])));
    }
    for (size_t j = 0; j < view_.slotsNeac_.size(); ++j) {
        // The cast is not tested for null: each name built for slotsNeac_ must exist in controls_
        // and be a DBCheckBox.
        qobject_cast<fernholt::DBCheckBox*>(view_.controls_.at(el("DBck_NeacSp", int(j))))
            ->setValue(int16_t(Num(X(QStringLiteral("Neac_Sp%1").arg(view_.slotsNeac_[j])))));
        // The sum is for display; RefreshRcs writes back the check box value of these slots and
        // not Sum_Sp.
        setNum(el("DBtx_SumSp", int(j)), X(QStringLiteral("Sum_Sp%1").arg(view_.slotsNeac_[j])));
    }
    // 6. Sick leave.
    setNum(QStringLiteral("DBtx_zFBneplatite"), J(QStringLiteral("zB_LNp")));
    // Two stored parts share one box, so 5 and 3 appear as 8. The split cannot be found again from
    // the box, and RefreshRcs does not write the sick leave fields.
    setNum(QStringLiteral("DBtx_zFBplatite"), Value(Num(J(QStringLiteral("zB_Uni"))) + Num(J(QStringLiteral("zB_CAS")))));
    setNum(QStringLiteral("DBtx_LeiFB"), Value(Num(J(QStringLiteral("LB_Uni"))) + Num(J(QStringLiteral("LB_CAS")))));
    // 7. The items.
    fillItems();
    (void)newLei;
    // 8. Always.
    for (const auto& [b, f] : {std::pair{"DBtx_OreInvo", "OreInvo"}, {"DBtx_ZCFS_CV", "ZCFS_CV"}, {"DBtx_ZBICop", "ZB_ICop"},
                               {"DBtx_ZStudii", "ZStudii"}, {"DBtx_OreNemot", "OreNemot"}, {"DBtx_ZCFS_FV", "ZCFS_FV"},
                               {"DBtx_ZLipsa", "ZLipsa"}, {"DBtx_ZSuspTot", "ZSuspTot"}, {"DBtx_ZSuspClc", "ZSuspClc"},
                               {"DBtx_ZSuspMan", "ZSuspMan"}, {"DBtx_ZL1_072019", "ZL1_072019"},
                               {"DBtx_ZL2_072019", "ZL2_072019"}})
        setNum(QLatin1String(b), J(QLatin1String(f)));
    // 9. Recounts from the boxes.
    CalcOrePont();
    CalcZSuspClc();
    // 10. Work place: a work place without a row for the month shows the label alone.
    QString locM;
    try {
        // A null code is looked up as 0. The detour through qint64 matters for large codes:
        // QString::number on the double 1234567 would give 1.23457e+06, which is no usable key.
        const QString code = J(QStringLiteral("Cod_LocM")).isNull() ? QStringLiteral("0")
                                                                     : QString::number(qint64(Num(J(QStringLiteral("Cod_LocM")))));
        auto rs = DBConn->Execute(QStringLiteral("SELECT Den_LocM FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                                  QStringLiteral("LocMunca WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_LocM = %4")
                                      .arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(code));
        if (rs && !rs->Eof()) locM = rs->Fields()->Item(0)->Value().toText();
    } catch (const corvalt::Error&) {
        throw;
    }
    view_.lbLocMunca->setText(QStringLiteral("Loc Munca: ") + locM);
    // 11. Last update.
    const QString who = J(QStringLiteral("ImportFROMSAP")).isNull() ? QString() : J(QStringLiteral("ImportFROMSAP")).toText().trimmed();
    // The column holds the user stamp written by RefreshRcs. The prefix is left out when there is
    // no stamp.
    view_.lbImportat->setText(who.isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + who);
}

void frmC_Pontaj::fillItems() {
    // The rates shared by the two helpers below are gathered once. Most items are then filled only
    // if their setting is on; the box of an item that is off keeps what the clearing left in it.
    Rates r;
    r.tarifOrar = J(QStringLiteral("TarifOrar"));
    r.toMed = J(QStringLiteral("TOMed"));
    r.toLun = J(QStringLiteral("TOLun"));
    r.toMedRef = J(QStringLiteral("TOMedRef"));
    r.oreZi = Num(J(QStringLiteral("Ore_Zi")));
    // Puts the daily base of an item into its box. DayBaseText may return nothing, and then the
    // box is left as it is.
    auto dayBase = [&](const char* box, const Value& mode, const Value& stored, double factor = 1.0, bool obligations = false) {
        int m = int(Num(mode));
        // Only items with a factor other than 1 fold the modes 10 to 14 onto 0 to 4. For the 0.75
        // items, mode 12 becomes 2 while 15 stays 15; for an item with factor 1.0, mode 12 is
        // passed on unchanged.
        if (factor != 1.0 && m >= 10 && m <= 14) m -= 10;
        if (auto t = DayBaseText(m, stored, r, factor, obligations)) setText(QLatin1String(box), *t);
    };
    // The same for items paid by the hour, which have no factor and no folding of modes.
    auto hourBase = [&](const char* box, const Value& mode, const Value& stored) {
        if (auto t = HourBaseText(int(Num(mode)), stored, r)) setText(QLatin1String(box), *t);
    };
    if (on(GCf_CuOreZLib)) {
        setNum(QStringLiteral("DBtx_OreZLib"), X(QStringLiteral("OreZLib")));
        setNum(QStringLiteral("DBtx_LeiZLib"), X(QStringLiteral("LeiZLib")));
    }
    if (Num(GCf_CuPlCuOra) != 0) {
        setNum(QStringLiteral("DBtx_OreCuOra"), X(QStringLiteral("OreCuOra")));
        // The rate; a division by a zero Ore_Zi, GCf_NMZL or GCf_ZiNorm gives 0.
        std::optional<double> rate;
        const double oz = Num(J(QStringLiteral("ore_zi")));
        switch (int(Num(GCf_BzPlCuOra))) {
            case 0: rate = Num(X(QStringLiteral("LeiOra"))); break;
            case 1: rate = Num(r.tarifOrar); break;
            case 2: rate = Num(r.toMed); break;
            case 3: rate = Num(r.toLun); break;
            case 4: rate = Num(r.toMedRef); break;
            // Monthly salary over hours a day over GCf_NMZL: 3360 / 8 / 21 gives 20 an hour.
            case 5: rate = oz == 0 || GCf_NMZL == 0 ? 0 : Num(J(QStringLiteral("Salar"))) / oz / GCf_NMZL; break;
            case 6:
                // The divisor here is the month's own norm, GCf_ZiNorm, and the permanent
                // increments join the base: (3000 + 360) / 8 / 21 gives 20.
                rate = oz == 0 || GCf_ZiNorm == 0
                           ? 0
                           : (Num(J(QStringLiteral("SalBaza"))) + Num(J(QStringLiteral("SumSpPerm")))) / oz / GCf_ZiNorm;
                break;
            default: break;
        }
        if (rate) setText(QStringLiteral("DBtx_LeiOra"), corvalt::Format(Value(*rate), DayBaseFormat()));
        setNum(QStringLiteral("DBtx_LeiCuOra"), X(QStringLiteral("LeiCuOra")));
    }
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        // The setting is also the count of boxes in use, capped at the four columns: 2 fills the
        // first two, and 6 still fills four. The amount is a single one for all of them.
        for (int k = 0; k < 4 && k < nGarda; ++k) setNum(el("DBtx_OreGarda", k), X(QLatin1String(cols[k])));
        setNum(QStringLiteral("DBtx_LeiGarda"), X(QStringLiteral("LeiGarda")));
    }
    if (on(GCf_CuOreNoapte)) {
        setNum(QStringLiteral("DBtx_OreNoapte"), X(QStringLiteral("OreNoapte")));
        setNum(QStringLiteral("DBtx_LeiNoapte"), X(QStringLiteral("LeiNoapte")));
    }
    if (on(GCf_CuOreSupli)) {
        // The setting is the highest index in use. With 1, boxes 0 and 1 show their columns and
        // box 2 shows 0; with a negative number all three show 0.
        const int nSup = int(Num(GCf_NrOreSup));
        setNum(QStringLiteral("DBtx_OreSup(0)"), nSup < 0 ? Value(0) : X(QStringLiteral("OreSup0")));
        setNum(QStringLiteral("DBtx_OreSup(1)"), nSup > 0 ? X(QStringLiteral("OreSup1")) : Value(0));
        setNum(QStringLiteral("DBtx_OreSup(2)"), nSup > 1 ? X(QStringLiteral("OreSup2")) : Value(0));
        setNum(QStringLiteral("DBtx_LeiSupli"), X(QStringLiteral("LeiSupli")));
    }
    setNum(QStringLiteral("DBtx_ZCon"), X(QStringLiteral("ZConc")));
    const Value daily = X(QStringLiteral("MedZCo1"));
    // Decides three things below: whether the daily amount is shown or left empty, whether the
    // placeholder appears, and whether the leave amount is read from the record or left to
    // CalcLeiCon.
    const bool dailyKnown = leaveDailyKnown(daily);
    setText(QStringLiteral("DBtx_MedZCo1"),
            dailyKnown ? corvalt::Format(Value(Num(daily)), DayBaseFormat()) : QString());
    if (on(GCf_CuMedZCo2)) {
        const Value m2 = X(QStringLiteral("MedZCo2"));
        // Unlike the first daily amount, a null here is shown as 0.00 and not as an empty box.
        setText(QStringLiteral("DBtx_MedZCo2"), m2.isNull() ? QStringLiteral("0.00") : corvalt::Format(Value(Num(m2)), DayBaseFormat()));
    }
    // The placeholder belongs to the line edit inside the control, found by its object name. Qt
    // displays it only while the edit is empty, so an unknown amount reads as the run's and not as
    // zero; it is emptied again for an employee whose amount is known.
    for (const char* n : {"DBtx_MedZCo1", "DBtx_LeiCon"})
        if (auto* e = tx(QLatin1String(n))->findChild<QLineEdit*>(QStringLiteral("txtValueS")))
            e->setPlaceholderText(dailyKnown ? QString() : kLeaveAtRun);
    // Without the run's daily amount the leave amount is the run's as well.
    if (dailyKnown)
        setNum(QStringLiteral("DBtx_LeiCon"), X(QStringLiteral("LeiConc")));
    else
        CalcLeiCon();
    if (on(GCf_CuCompConc)) {
        setNum(QStringLiteral("DBtx_ZCompConc"), X(QStringLiteral("ZCompConc")));
        setNum(QStringLiteral("DBtx_LeiCompConc"), X(QStringLiteral("LeiCompConc")));
    }
    // These three fields are read with J, not X as most items around them are, and RefreshRcs
    // writes them with setJ to match.
    if (on(GCf_CuStudPl)) {
        setNum(QStringLiteral("DBtx_ZStud"), J(QStringLiteral("zStudii")));
        dayBase("DBtx_LZStudii", GCf_BzStudPl, J(QStringLiteral("LZStudii")));
        setNum(QStringLiteral("DBtx_LeiStudii"), J(QStringLiteral("LeiStudii")));
    }
    CalcZConTot();
    if (on(GCf_CuEvFam)) {
        setNum(QStringLiteral("DBtx_ZEvFam"), X(QStringLiteral("ZEvFam")));
        dayBase("DBtx_LZEvFam", GCf_BzEvFam, X(QStringLiteral("LZEvFam")));
        setNum(QStringLiteral("DBtx_LeiEvFam"), X(QStringLiteral("LeiEvFam")));
    }
    if (on(GCf_CuOblig)) {
        setNum(QStringLiteral("DBtx_ZOblig"), X(QStringLiteral("ZOblig")));
        // The factor is given as 1.0 just to reach the last argument, which marks the item as
        // obligations for DayBaseText.
        dayBase("DBtx_LZOblig", GCf_BzOblig, X(QStringLiteral("LZOblig")), 1.0, true);
        setNum(QStringLiteral("DBtx_LeiOblig"), X(QStringLiteral("LeiOblig")));
    }
    if (on(GCf_CuIntre)) {
        setNum(QStringLiteral("DBtx_OreIntre"), X(QStringLiteral("OreIntre")));
        setNum(QStringLiteral("DBtx_PrIntre"), X(QStringLiteral("PrIntre")));
        setNum(QStringLiteral("DBtx_LeiIntre"), X(QStringLiteral("LeiIntre")));
    }
    // Leave by days and by hours exclude each other here, so one pair of boxes at most is filled.
    // The amount below is common to both.
    if (delegByDays()) {
        setNum(QStringLiteral("DBtx_ZDeleg"), X(QStringLiteral("ZDeleg")));
        dayBase("DBtx_LZDeleg", GCf_BzDeleg, X(QStringLiteral("LZDeleg")));
    } else if (delegByHours()) {
        setNum(QStringLiteral("DBtx_ODeleg"), X(QStringLiteral("ODeleg")));
        hourBase("DBtx_LODeleg", GCf_BzDeleg, X(QStringLiteral("LODeleg")));
    }
    if (on(GCf_CuDeleg)) setNum(QStringLiteral("DBtx_LeiDeleg"), X(QStringLiteral("LeiDeleg")));
    if (on(GCf_CuSoTeh)) {
        setNum(QStringLiteral("DBtx_ZSoTeh"), X(QStringLiteral("ZSoTeh")));
        setNum(QStringLiteral("DBtx_LeiSoTeh"), X(QStringLiteral("LeiSoTeh")));
    }
    if (GCf_CuOreReduse > 0) {
        setNum(QStringLiteral("DBtx_OreReduse"), X(QStringLiteral("OreReduse")));
        hourBase("DBtx_BzOreReduse", GCf_BzOreReduse, X(QStringLiteral("bzorereduse")));
        setNum(QStringLiteral("DBtx_LeiOreReduse"), X(QStringLiteral("leiorereduse")));
    }
    if (on(GCf_CuOreGreva)) setNum(QStringLiteral("DBtx_OreGreva"), X(QStringLiteral("OreGreva")));
    if (GCf_CuZile75 > 0) {
        setNum(QStringLiteral("DBtx_Zile75"), J(QStringLiteral("Zile75")));
        // The factor 0.75 goes to DayBaseText and also switches on the folding of modes 10 to 14.
        // The Plus item uses the same mode, GCf_Bz75.
        dayBase("DBtx_LZ75", GCf_Bz75, J(QStringLiteral("LZ75")), 0.75);
        setNum(QStringLiteral("DBtx_Lei75"), J(QStringLiteral("Lei_75")));
        setNum(QStringLiteral("DBtx_Zile75Plus"), J(QStringLiteral("Zile75Plus")));
        dayBase("DBtx_LZ75Plus", GCf_Bz75, J(QStringLiteral("LZ75Plus")), 0.75);
        setNum(QStringLiteral("DBtx_Lei75Plus"), J(QStringLiteral("Lei_75Plus")));
    }
    if (GCf_CuTM > 0) {
        setNum(QStringLiteral("DBtx_ZileTM"), J(QStringLiteral("ZileTM")));
        dayBase("DBtx_LZTM", GCf_BzTM, J(QStringLiteral("LZTM")));
        setNum(QStringLiteral("DBtx_LeiTM"), J(QStringLiteral("LeiTM")));
    }
    if (GCf_CuIB > 0) {
        setNum(QStringLiteral("DBtx_ZileIB"), J(QStringLiteral("ZileIB")));
        dayBase("DBtx_LZIB", GCf_BzIB, J(QStringLiteral("LZIB")));
        setNum(QStringLiteral("DBtx_LeiIB"), J(QStringLiteral("LeiIB")));
    }
}

void frmC_Pontaj::clearAll() {
    // The names of the daily timesheet boxes, built once at the first call and kept. They may sit
    // in the same controls_ map, but the clearing below must leave them alone.
    static const QSet<QString> dpBoxes = [] {
        QSet<QString> s;
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) s.insert(QLatin1String(n));
        return s;
    }();
    // MarcaChanged clears the window while a new number is being typed, so the number box has to
    // keep its text.
    const QString marca = QStringLiteral("DBtx_Marca");
    for (const auto& [n, w] : view_.controls_) {
        if (n == marca || dpBoxes.contains(n)) continue;
        // Each control is tried as one of three types, and anything else is left untouched. The
        // zero written here is the general case; the lines after the loop correct the boxes whose
        // empty state is different, so they have to stay after it.
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(QStringLiteral("0"));
        else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setValue(0);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setText(QStringLiteral("0"));
    }
    setText(QStringLiteral("DBtx_Nume"), QString());
    setText(QStringLiteral("DBtx_Ind"), QString());
    // Code 0 is used for the three descriptions, as no employee gives one.
    setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, 0));
    setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, 0));
    setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, 0));
    setText(QStringLiteral("DBtx_ProgZil"), QStringLiteral("8/8"));
    // Two decimals when GCf_InRon is 0, four otherwise.
    setText(QStringLiteral("DBtx_TarOrar"), GCf_InRon == 0 ? QStringLiteral("0.00") : QStringLiteral("0.0000"));
    view_.ck_CuTichMasa->setChecked(false);
    view_.ck_ExcTichMasa->setChecked(false);
    // With no employee there is no Ore_Zi, so 8 hours a day are taken: 21 norm days show 168.
    setText(QStringLiteral("DBtx_OrePont(1)"), QString::number(GCf_ZiNorm * 8));
    setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    // The neutral percentage is 100 and not the 0 that the loop would leave.
    if (on(GCf_CuPrReal)) setText(QStringLiteral("TxFm_ProcReal"), QStringLiteral("100.00"));
    for (const char* n : {"DBtx_LZEvFam", "DBtx_LZOblig", "DBtx_LZDeleg", "DBtx_LZ75", "DBtx_LZ75Plus", "DBtx_LZTM",
                          "DBtx_LZIB", "DBtx_LeiOra", "DBtx_MedZCo1", "DBtx_MedZCo2"})
        setText(QLatin1String(n), QStringLiteral("0.00"));
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) setText(QLatin1String(n), QStringLiteral("0.0000"));
    view_.lbLocMunca->setText(QStringLiteral("Loc Munca: "));
    view_.lbImportat->setText(QString());
}

// ---- copying back ----

void frmC_Pontaj::RefreshRcs() {
    Host().logDebug(QStringLiteral("RefreshRcs 1"));
    // Hands over the box's text as it stands, with no conversion to a number. Where a number is
    // needed, the lines below use val instead.
    auto tv = [this](const char* box) { return Value(text(QLatin1String(box))); };
    setJ(QStringLiteral("OreEfLuc"), tv("DBtx_OreEfLuc"));
    setJ(QStringLiteral("ZileEfLuc"), tv("DBtx_ZileEfLuc"));
    setJ(QStringLiteral("SalEfLuc"), tv("DBtx_SalEfLuc"));
    // The first tick is copied only when GCf_DauTicMasa is 255; otherwise the row keeps its own
    // value. The second one is copied in every case.
    if (GCf_DauTicMasa == 255) setJ(QStringLiteral("CuTichMasa"), Value(int16_t(view_.ck_CuTichMasa->isChecked() ? 1 : 0)));
    setJ(QStringLiteral("ExcTichMasa"), Value(int16_t(view_.ck_ExcTichMasa->isChecked() ? 1 : 0)));
    setJ(QStringLiteral("NrTichMasa"), tv("DBtx_NrTichMasa"));
    setJ(QStringLiteral("ValTichMasa"), tv("DBtx_ValTichMasa"));
    setJ(QStringLiteral("zCon_ETot"), tv("DBtx_Zco(1)"));
    if (on(GCf_CuAcoReg)) {
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRealizate", "OreRealizari"},
                                   {"DBtx_LeiRegie", "LeiRegie"}})
            setX(QLatin1String(f), tv(b));
        // A box that is not shown is not copied, so its content cannot replace what the row holds.
        if (shown(QStringLiteral("DBtx_RealBN"))) setX(QStringLiteral("RealBN"), tv("DBtx_RealBN"));
        if (shown(QStringLiteral("DBtx_Realiz"))) setX(QStringLiteral("Realiz"), tv("DBtx_Realiz"));
    }
    // Taken as a number because the box holds text formatted with two decimals.
    if (on(GCf_CuPrReal)) setX(QStringLiteral("ProcReal"), Value(val(QStringLiteral("TxFm_ProcReal"))));
    if (shown(QStringLiteral("DBtx_LeiReal"))) setX(QStringLiteral("LeiReal"), tv("DBtx_LeiReal"));
    Host().logDebug(QStringLiteral("RefreshRcs 2"));
    for (size_t j = 0; j < view_.slotsOre_.size(); ++j) {
        setX(QStringLiteral("Ore_Sp%1").arg(view_.slotsOre_[j]), Value(val(el("DBtx_OreSp", int(j)))));
        // Amounts go in as Currency while the hours and percentages go in as plain numbers. The
        // column number comes from the slot list, as in RefreshValues.
        setX(QStringLiteral("Lei_Sp%1").arg(view_.slotsOre_[j]), Value(corvalt::Currency::fromDouble(val(el("DBtx_LeiSp", int(j))))));
    }
    for (size_t j = 0; j < view_.slotsPr_.size(); ++j) {
        setX(QStringLiteral("Pr_Sp%1").arg(view_.slotsPr_[j]), Value(val(el("DBtx_PrSp", int(j)))));
        setX(QStringLiteral("Lei_Sp%1").arg(view_.slotsPr_[j]), Value(corvalt::Currency::fromDouble(val(el("DBtx_LeiSpPr", int(j))))));
    }
    for (size_t j = 0; j < view_.slotsNeac_.size(); ++j)
        setX(QStringLiteral("neac_sp%1").arg(view_.slotsNeac_[j]),
             Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(view_.controls_.at(el("DBck_NeacSp", int(j))))->Value())));
    Host().logDebug(QStringLiteral("RefreshRcs 3 "));
    // The pairs are written field first and box second, the reverse of the loops over boxes above.
    // Both halves are plain strings, so the compiler does not notice a swapped pair.
    auto xs = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) setX(QLatin1String(f), tv(b));
    };
    // From here on an item's setting is tested as in fillItems, so that a box belonging to an item
    // that is off does not overwrite its column.
    if (on(GCf_CuOreZLib)) xs({{"OreZLib", "DBtx_OreZLib"}, {"LeiZLib", "DBtx_LeiZLib"}});
    // LeiOra receives the rate shown in the box, whichever source GCf_BzPlCuOra chose for it, so a
    // computed rate becomes a stored one.
    if (Num(GCf_CuPlCuOra) != 0) xs({{"OreCuOra", "DBtx_OreCuOra"}, {"LeiOra", "DBtx_LeiOra"}, {"LeiCuOra", "DBtx_LeiCuOra"}});
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        // Same cap as in fillItems: columns beyond the count in use keep their stored hours.
        for (int k = 0; k < 4 && k < nGarda; ++k) setX(QLatin1String(cols[k]), Value(text(el("DBtx_OreGarda", k))));
        xs({{"LeiGarda", "DBtx_LeiGarda"}});
    }
    if (on(GCf_CuOreNoapte)) xs({{"OreNoapte", "DBtx_OreNoapte"}, {"LeiNoapte", "DBtx_LeiNoapte"}});
    if (on(GCf_CuOreSupli)) {
        const int nSup = int(Num(GCf_NrOreSup));
        // Only the indexes in use are written. fillItems shows a 0 in the other boxes as a filler,
        // and copying it would erase the hours stored in those columns.
        if (nSup >= 0) xs({{"OreSup0", "DBtx_OreSup(0)"}});
        if (nSup > 0) xs({{"OreSup1", "DBtx_OreSup(1)"}});
        if (nSup > 1) xs({{"OreSup2", "DBtx_OreSup(2)"}});
        xs({{"LeiSupli", "DBtx_LeiSupli"}});
    }
    // The daily amount and an amount left empty stay as the row holds them, as the
    // save leaves them (the run's).
    xs({{"ZConc", "DBtx_ZCon"}});
    if (leaveDailyTyped()) xs({{"MedZCo1", "DBtx_MedZCo1"}});
    if (!text(QStringLiteral("DBtx_LeiCon")).isEmpty()) xs({{"LeiConc", "DBtx_LeiCon"}});
    // No test for an empty or untyped amount here: the box is copied whenever the setting is on.
    if (on(GCf_CuMedZCo2)) xs({{"MedZCo2", "DBtx_MedZCo2"}});
    if (on(GCf_CuCompConc)) xs({{"ZCompConc", "DBtx_ZCompConc"}, {"LeiCompConc", "DBtx_LeiCompConc"}});
    if (on(GCf_CuEvFam)) xs({{"ZEvFam", "DBtx_ZEvFam"}, {"LZEvFam", "DBtx_LZEvFam"}, {"LeiEvFam", "DBtx_LeiEvFam"}});
    if (on(GCf_CuOblig)) xs({{"ZOblig", "DBtx_ZOblig"}, {"LZOblig", "DBtx_LZOblig"}, {"LeiOblig", "DBtx_LeiOblig"}});
    if (on(GCf_CuIntre)) xs({{"OreIntre", "DBtx_OreIntre"}, {"PrIntre", "DBtx_PrIntre"}, {"LeiIntre", "DBtx_LeiIntre"}});
    // Both the day pair and the hour pair are copied, whichever of the two fillItems filled.
    if (on(GCf_CuDeleg))
        xs({{"ZDeleg", "DBtx_ZDeleg"}, {"LZDeleg", "DBtx_LZDeleg"}, {"ODeleg", "DBtx_ODeleg"}, {"LODeleg", "DBtx_LODeleg"},
            {"LeiDeleg", "DBtx_LeiDeleg"}});
    if (on(GCf_CuSoTeh)) xs({{"ZSoTeh", "DBtx_ZSoTeh"}, {"LeiSoTeh", "DBtx_LeiSoTeh"}});
    if (GCf_CuOreReduse > 0)
        xs({{"orereduse", "DBtx_OreReduse"}, {"bzorereduse", "DBtx_BzOreReduse"}, {"leiorereduse", "DBtx_LeiOreReduse"}});
    if (on(GCf_CuOreGreva)) xs({{"oregreva", "DBtx_OreGreva"}});
    // Twin of xs for the fields that fillItems and RefreshValues read with J. A field has to be
    // read and written on the same side, or the window would not show what it wrote.
    auto js = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) setJ(QLatin1String(f), tv(b));
    };
    if (GCf_CuZile75 > 0)
        js({{"Zile75", "DBtx_Zile75"}, {"LZ75", "DBtx_LZ75"}, {"Lei_75", "DBtx_Lei75"}, {"Zile75Plus", "DBtx_Zile75Plus"},
            {"LZ75Plus", "DBtx_LZ75Plus"}, {"Lei_75Plus", "DBtx_Lei75Plus"}});
    if (GCf_CuTM > 0) js({{"ZileTM", "DBtx_ZileTM"}, {"LZTM", "DBtx_LZTM"}, {"LeiTM", "DBtx_LeiTM"}});
    if (GCf_CuIB > 0) js({{"ZileIB", "DBtx_ZileIB"}, {"LZIB", "DBtx_LZIB"}, {"LeiIB", "DBtx_LeiIB"}});
    // Field and box names do not match throughout: ZB_ICop belongs to DBtx_ZBICop, without the
    // underscore.
    js({{"OreInvo", "DBtx_OreInvo"}, {"ZCFS_CV", "DBtx_ZCFS_CV"}, {"ZB_ICop", "DBtx_ZBICop"}, {"ZStudii", "DBtx_ZStudii"},
        {"LZStudii", "DBtx_LZStudii"}, {"LeiStudii", "DBtx_LeiStudii"}, {"OreNemot", "DBtx_OreNemot"},
        {"ZCFS_FV", "DBtx_ZCFS_FV"}, {"ZLipsa", "DBtx_ZLipsa"}, {"ZSuspTot", "DBtx_ZSuspTot"},
        {"ZSuspClc", "DBtx_ZSuspClc"}, {"ZL1_072019", "DBtx_ZL1_072019"}, {"ZL2_072019", "DBtx_ZL2_072019"}});
    // The user stamp.
    const UserRecord u = zi::GetUserName();
    // The stamp is cut to 50 characters: names of 30 and 25 letters make 56 with the space, and
    // the last 6 are dropped.
    const QString stamp = (u.FirstName + QLatin1Char(' ') + u.LastName).left(50);
    setJ(QStringLiteral("ImportFROMSAP"), Value(stamp));
    // Two empty names still leave the joining space in the stamp, so it is trimmed before the
    // test; the label then stays blank, as RefreshValues would show it.
    view_.lbImportat->setText(stamp.trimmed().isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + stamp);
}

QString frmC_Pontaj::GetCmpExtPontaj() const {
    // LoadMarca puts this list straight after "SELECT Marca" when it reads the extension row.
    return ExtColumnList();
}

}  // namespace corvalt::time::timemonthly
