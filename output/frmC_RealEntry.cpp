// The output window's entry panel: its layout by kind, the add and modify faces,
// the events of its boxes with the derived values and the checks before a save;
// the co-worker boxes are RealCoworkers'.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "output/OutputBoxes.h"
#include "output/RealCoworkers.h"
#include "output/RealPanel.h"
#include "output/RealRecalc.h"
#include "output/frmC_Real.h"
#include "output/mod_TimeClc.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::output {

namespace {

// Must stay above kInvalid, which is built from it when the file's constants are initialised.
// refuse cuts the longer text off again where edition 254 shows the two parts separately.
const QString kInvalidMsg = QStringLiteral("Date invalide. Va rugam sa corectati...");
const QString kInvalid = kInvalidMsg + QStringLiteral("\r\r");

using R = RealPanel::Row;

// Gives the value as text that does not depend on regional settings; fieldValue below keeps the
// type for arithmetic, dates and formatting. Both need a recordset standing on a record.
QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value().toInvariantString();
}
corvalt::Value fieldValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}
QString fmt(double v, const char* pattern) {
    return numberText(corvalt::Value(v), QLatin1String(pattern));
}
double rot(double v, double step) {
    return modGenerals::Rot(corvalt::Value(v), 0, corvalt::Value(step));
}
// A clock or norm time that counts no time ("00:00", " 0:00", "0:00:00").
bool zeroTime(const QString& t) {
    // Every part must come to zero: "0:05" fails at its second part. Text without a number
    // converts to 0, so an empty time counts as zero too.
    const QStringList parts = t.trimmed().split(QLatin1Char(':'));
    for (const QString& p : parts)
        if (p.trimmed().toInt() != 0) return false;
    return true;
}
// Works by position and needs two-digit hours: "08:30" gives 8 and 30, while "8:30" would give 0
// for the minutes, since only its last character lies at position 3.
int16_t part(const QString& t, bool hour) {
    return int16_t(modGenerals::Val(hour ? t.left(2) : t.mid(3, 2)));
}

}  // namespace

// The date limits follow the database server's clock. The computer's own date is used just when
// the server cannot be asked.
corvalt::Date frmC_Real::serverToday() {
    try {
        return stravon::Dialect::ServerNow(*DBConn).datePart();
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::ServerDate"));
        return corvalt::Date::today();
    }
}

// ---- layout ----

void frmC_Real::LayoutPanel(int code, int depth) {
    // The codes are 0 piece work, 1 products (their phases at depth 2), 2 time work, 3 rates, 4 a
    // combined record with its type chosen and 5 one without. Edition 254 stops at 3. Any other
    // code leaves the panel as it is.
    if (code < 0 || code > (quervana() ? 3 : 5)) return;
    RealPanel& p = *pnl_;
    std::vector<R> rows;
    bool lock = false;
    const bool clerk = !foreman_;
    if (quervana()) {
        // Edition 254's narrower columns: no lock, type, percentage or co-workers;
        // the amount in lei and its equivalent always shown to a clerk.
        int width = 0;
        // Adds the two amount rows at the point where it is called, so the place of the call sets
        // their place in the panel. A foreman gets neither row.
        const auto amounts = [&] {
            if (clerk) rows.insert(rows.end(), {R::RDecoNorm, R::RLeiNorm});
        };
        switch (code) {
            case 0:
                rows = {R::RData, R::RInterval, R::RModel, R::RNrFaza, R::RBucReal};
                amounts();
                rows.push_back(R::RTimpNorm);
                width = 3000;
                break;
            case 1:
                if (depth == 2) {
                    rows = {R::RNrFaza, R::RDescFaza, R::RBucNorm, R::RTimpNorm, R::RDecoNorm, R::RLeiNorm, R::RCCost};
                    width = 3250;
                } else {
                    rows = {R::RModel, R::RDenModLabel, R::RDenMod};
                    width = 3700;
                }
                break;
            case 2:
                rows = {R::RData, R::RInterval, R::RCodTar};
                amounts();
                width = 2650;
                break;
            case 3:
                rows = {R::RCodTar, R::RDenTar, R::RDecoTar, R::RLeiNorm, R::RCCost, R::RCont};
                width = 3865;
                break;
        }
        // The unit of measure belongs to a phase, so it is switched on there and off again for the
        // other layouts.
        p.showUnits(code == 1 && depth == 2);
        leiFormat_ = GCf_InRon == 0 ? QStringLiteral("######0.00") : QStringLiteral("###0.0000");
        p.setColumnWidth(width);
        p.arrange(rows, false);
        sizeToReference();
        return;
    }
    const auto coworkers = [&rows] {
        for (R r : {R::RAlteLabel, R::RAlte, R::RMarca1, R::RMarca2, R::RMarca3, R::RMarca4, R::RMarca5})
            rows.push_back(r);
    };
    // The lei row is there for every clerk, the euro row above it only when GCf_CuSalVal is at
    // least 1. A foreman sees no amounts.
    const auto pieceAmounts = [&] {
        if (!clerk) return;
        if (GCf_CuSalVal >= 1) {
            p.lb_DecoNorm->setText(QStringLiteral("Decontat (euro) :"));
            rows.push_back(R::RDecoNorm);
        }
        rows.push_back(R::RLeiNorm);
    };
    // Read from the combo box, so the type has to be chosen there before LayoutPanel(4) is called;
    // ExecMod sets the index first for this reason.
    const bool acord = code == 4 && p.cb_TipReal->currentText() == QLatin1String("Acord");
    switch (code) {
        case 0:
            lock = true;
            rows = {R::RData, R::RInterval, R::RModel, R::RNrFaza, R::RBucReal};
            pieceAmounts();
            rows.push_back(R::RTimpNorm);
            coworkers();
            break;
        case 1:
            if (depth == 2) {
                // Here the settled amount is typed in and thus shown in any currency; its caption
                // names the currency, and the lei row is added only as the equivalent of a euro
                // amount.
                rows = {R::RNrFaza, R::RDescFaza, R::RBucNorm, R::RTimpNorm, R::RDecoNorm};
                p.lb_DecoNorm->setText(GCf_CuSalVal > 0 ? QStringLiteral("Decontat (euro) :")
                                                        : QStringLiteral("Decontat (lei) :"));
                if (GCf_CuSalVal >= 1) rows.push_back(R::RLeiNorm);
                rows.push_back(R::RCCost);
            } else {
                rows = {R::RModel, R::RDenModLabel, R::RDenMod};
            }
            break;
        case 2:
            lock = true;
            rows = {R::RData, R::RInterval, R::RCodTar};
            pieceAmounts();
            coworkers();
            break;
        case 3:
            rows = {R::RCodTar, R::RDenTar, R::RDecoTar};
            p.lb_DecoTar->setText(QStringLiteral("Tarif ") +
                                  (GCf_CuSalVal > 0 ? QStringLiteral("(euro)") : QStringLiteral("(lei)")) +
                                  QStringLiteral(" :"));
            if (GCf_CuSalVal >= 1) rows.push_back(R::RLeiNorm);
            rows.push_back(R::RCCost);
            rows.push_back(R::RCont);
            break;
        case 4:
            lock = true;
            rows = {R::RTip, R::RData, R::RInterval};
            if (acord) {
                for (R r : {R::RModel, R::RNrFaza, R::RBucReal}) rows.push_back(r);
                pieceAmounts();
                rows.push_back(R::RTimpNorm);
                rows.push_back(R::RProcReal);
            } else {
                rows.push_back(R::RCodTar);
                pieceAmounts();
            }
            coworkers();
            break;
        case 5:
            // Until a type is chosen just the rows common to both types are shown; typeLayout
            // replaces them later.
            lock = true;
            rows = {R::RTip, R::RData, R::RInterval};
            coworkers();
            break;
    }
    // The lei amount's format by the currency of the month and the kind of row.
    if (GCf_InRon == 0)
        leiFormat_ = QStringLiteral("######0.00");
    else if (code == 2 || (code == 4 && !acord))
        leiFormat_ = QStringLiteral("####0.0000");
    else
        leiFormat_ = QStringLiteral("###0.0000");
    // lock is true exactly for the layouts that have a date row; products and rates have none.
    p.arrange(rows, lock);
    sizeToReference();
}

namespace {

// Brings the panel to a known state before ExecAdd or ExecMod fills it, so that no text or
// disabled box is left from the entry before.
void clearBoxes(RealPanel& p) {
    for (QLineEdit* e : p.findChildren<QLineEdit*>()) {
        // The date and time boxes are passed over, since their text is set through setDateText and
        // setTimeText. boxOf is needed because the search also finds the line edits inside
        // composite boxes.
        if (p.boxOf(e) == p.DFtx_Data || p.boxOf(e) == p.DFtx_Interval[0] || p.boxOf(e) == p.DFtx_Interval[1])
            continue;
        e->clear();
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    // Has to follow the loop, which has just made every line edit writable. These boxes hold
    // calculated or looked-up values.
    p.DBtx_LeiNorm->setReadOnly(true);
    p.DBtx_ProcReal->setReadOnly(true);
    for (QLineEdit* e : p.DBtx_Pers) e->setReadOnly(true);
    p.ck_LockLC->setChecked(false);
    p.ck_LockLC->setEnabled(true);
    p.DFtx_Data->setEnabled(true);
    for (auto* t : p.DFtx_Interval) t->setEnabled(true);
    p.cb_TipReal->setEnabled(true);
}

}  // namespace

void frmC_Real::ExecAdd() {
    RealPanel& p = *pnl_;
    const int k = kind();
    // While this is true boxLeft does nothing, so filling the boxes and moving the focus start no
    // calculation and no picker. The destructor of Done sets it back on every return, the early
    // ones included.
    opening_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{opening_};
    modEditare_ = 1;
    applyColors();
    clearBoxes(p);
    // No type is chosen at the start, so a new combined record begins with layout 5.
    p.cb_TipReal->setCurrentIndex(-1);
    const QString today = serverToday().toIso();
    // The start of every dated record: its layout, today's date from the server and an interval of
    // 00:00 to 00:00.
    const auto record = [&](int code) {
        LayoutPanel(code);
        p.setDateText(today);
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("00:00"));
        RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("00:00"));
    };
    // Edition 254 has no lock box in its layouts, so its entry starts at the date.
    QWidget* focus = quervana() ? static_cast<QWidget*>(p.DFtx_Data) : p.ck_LockLC;
    switch (k) {
        case Acord:
            record(0);
            // The zeros are start values that ValRealiz refuses, so phase and pieces must be
            // filled in. The amount and the norm time are disabled because CalcEchivalente works
            // them out.
            p.DBtx_NrFaza->setText(QStringLiteral("0"));
            p.DBtx_BucReal->setText(QStringLiteral("0"));
            p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
            p.txFm_DecoNorm->setEnabled(false);
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            p.txTm_TimpNorm->setText(QStringLiteral("0:00"));
            p.txTm_TimpNorm->setEnabled(false);
            break;
        case Produse:
            LayoutPanel(1, nivelLista_);
            if (nivelLista_ == 2) {
                p.DBtx_NrFaza->setText(QStringLiteral("0"));
                if (quervana()) p.setUnit(QStringLiteral("necunoscut"));
                p.txFm_BucNorm->setText(QStringLiteral("0.00"));
                p.txTm_TimpNorm->setText(QStringLiteral("0:00"));
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0"));
                focus = p.DBtx_NrFaza;
            } else {
                focus = p.DBtx_Model;
            }
            break;
        case Regie:
            record(2);
            p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
            p.txFm_DecoNorm->setEnabled(false);
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            break;
        case Tarife:
            LayoutPanel(3);
            p.txFm_DecoTar->setText(QStringLiteral("0.000000"));
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            focus = p.DBtx_CodTar;
            break;
        case AcordRegie:
            if (quervana()) return;
            record(5);
            break;
        default:
            return;
    }
    // The grid stays disabled while the entry is open, so the user cannot move to another row
    // beneath it.
    DBgr_Datas0->setEnabled(false);
    inForce_ = actEditare_;
    // Hidden at first; panelKey shows it when the model or the rate code gets the focus.
    setVisible(actEditare_, "actRezSel", false);
    setValidCaption(QStringLiteral("Validez"));
    publish();
    focus->setFocus();
}

// ---- modifying ----

void frmC_Real::ExecMod() {
    const int k = kind();
    // These three kinds share rcsRealizari_, a date and an interval; products, phases and rates
    // each have their own recordset and no deadline.
    const bool record = k == Acord || k == Regie || k == AcordRegie;
    if (record && (!rcsRealizari_ || rcsRealizari_->Eof())) return;
    // A foreman's deadline is checked before anything in the panel changes, so a refusal leaves
    // the window as it was.
    if (record && foreman_ && !TermenMaistru()) {
        notice(QStringLiteral("Nu mai aveti acces la aceasta inregistrare..."),
               QStringLiteral("Apelati la SERVICIUL SALARIZARE"), 64);
        return;
    }
    RealPanel& p = *pnl_;
    opening_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{opening_};
    modEditare_ = 2;
    applyColors();
    clearBoxes(p);
    // Comes after clearBoxes, which enables it: the type of a stored record stays as it is.
    p.cb_TipReal->setEnabled(false);
    // Edition 254 counts as valued in euro whatever GCf_CuSalVal says; CalcEchivalente and
    // ValRealiz follow the same rule.
    const bool euro = GCf_CuSalVal >= 1 || quervana();
    QWidget* focus = quervana() ? static_cast<QWidget*>(p.DFtx_Data) : p.ck_LockLC;
    const auto recordCommon = [&] {
        p.setDateText(fieldValue(rcsRealizari_, "Data").toDate().toIso());
        RealPanel::setTimeText(p.DFtx_Interval[0], field(rcsRealizari_, "de_la"));
        RealPanel::setTimeText(p.DFtx_Interval[1], field(rcsRealizari_, "pana_la"));
    };
    // E1 and L1: the amounts of a piece-work row (and of a combined row).
    const auto pieceAmounts = [&] {
        // For a foreman the amounts stay empty, as clearBoxes left them.
        if (foreman_) return;
        if (!euro)
            p.txFm_DecoNorm->setText(QStringLiteral("0"));
        else
            p.txFm_DecoNorm->setText(numberText(fieldValue(rcsRealizari_, "Real_Faza"), QStringLiteral("##0.000000")));
        p.txFm_DecoNorm->setEnabled(false);
        p.DBtx_LeiNorm->setText(numberText(fieldValue(rcsRealizari_, "LeiRz_Faza"),
                                                GCf_InRon == 0 ? QStringLiteral("########0.00")
                                                               : QStringLiteral("####0.0000")));
    };
    // A combined record has the piece-work form when TipReal is 0 and the time-work form
    // otherwise, so this branch and the next each serve two kinds.
    if (k == Acord || (k == AcordRegie && fieldValue(rcsRealizari_, "TipReal").toInt32() == 0)) {
        if (k == AcordRegie) p.cb_TipReal->setCurrentIndex(0);
        LayoutPanel(k == Acord ? 0 : 4);
        recordCommon();
        p.DBtx_Model->setText(field(rcsRealizari_, "Model").trimmed());
        p.DBtx_NrFaza->setText(field(rcsRealizari_, "Nr_Faza").trimmed());
        p.DBtx_NrFaza->setEnabled(false);
        p.txTm_TimpNorm->setText(field(rcsRealizari_, "Ore_Ech"));
        p.txTm_TimpNorm->setEnabled(false);
        if (quervana()) {
            p.DBtx_BucReal->setText(numberText(fieldValue(rcsRealizari_, "Buc_Faza"), QStringLiteral("#####0.00")));
            p.lb_UM->setText(field(rcsRealizari_, "UM"));
        } else {
            p.DBtx_BucReal->setText(field(rcsRealizari_, "Buc_Faza"));
        }
        if (k == AcordRegie)
            p.DBtx_ProcReal->setText(numberText(fieldValue(rcsRealizari_, "ProcReal_Faza"), QStringLiteral("##0.#0")));
        pieceAmounts();
    } else if (k == Regie || k == AcordRegie) {
        if (k == AcordRegie) p.cb_TipReal->setCurrentIndex(1);
        LayoutPanel(k == Regie ? 2 : 4);
        recordCommon();
        if (k == AcordRegie) {
            // A combined time-work record keeps its rate code in the column Model, whereas a plain
            // one has Cod_Tarif.
            p.DBtx_CodTar->setText(field(rcsRealizari_, "Model"));
            p.DBtx_NrFaza->setText(field(rcsRealizari_, "Model").trimmed());
            p.txTm_TimpNorm->setText(QStringLiteral("00:00"));
            p.DBtx_BucReal->setText(QStringLiteral("0"));
            pieceAmounts();
        } else {
            p.DBtx_CodTar->setText(field(rcsRealizari_, "Cod_Tarif"));
            if (!foreman_) {
                if (euro)
                    p.txFm_DecoNorm->setText(
                        numberText(fieldValue(rcsRealizari_, "Real_Faza"), QStringLiteral("##0.000000")));
                p.txFm_DecoNorm->setEnabled(false);
                p.DBtx_LeiNorm->setText(field(rcsRealizari_, "LeiRz_Faza"));
            }
        }
    } else if (k == Produse && nivelLista_ == 1) {
        if (!rcsProduse_ || rcsProduse_->Eof()) return;
        LayoutPanel(1, 1);
        // Edition 254 never changes a product's code: it is shown greyed.
        if (!quervana()) modelVechi_ = field(rcsProduse_, "Model").trimmed();
        // Outside edition 254 the code can be overwritten here, which is why the stored one was
        // put into modelVechi_ first.
        p.DBtx_Model->setText(field(rcsProduse_, "Model").trimmed());
        if (quervana()) p.DBtx_Model->setEnabled(false);
        p.DBtx_DenMod->setText(field(rcsProduse_, "Den_Model").trimmed());
        focus = p.DBtx_DenMod;
    } else if (k == Produse) {
        if (!rcsFaze_ || rcsFaze_->Eof()) return;
        LayoutPanel(1, 2);
        p.DBtx_NrFaza->setText(field(rcsFaze_, "Nr_Faza"));
        p.DBtx_NrFaza->setEnabled(false);
        p.DBtx_DescFaza->setText(field(rcsFaze_, "Desc_Faza").trimmed());
        if (quervana()) p.setUnit(field(rcsFaze_, "UM"));
        p.txFm_BucNorm->setText(numberText(fieldValue(rcsFaze_, "Buc_Norm"), QStringLiteral("###0.00")));
        // Keeps hours and minutes only: "08:30:00" becomes "08:30". ValRealiz insists on exactly
        // five characters.
        p.txTm_TimpNorm->setText(field(rcsFaze_, "Timp_Norm").trimmed().left(5));
        const corvalt::Value deco = fieldValue(rcsFaze_, "Deco_Faza");
        p.txFm_DecoNorm->setText(numberText(deco, QStringLiteral("###0.000000")));
        if (!euro)
            p.DBtx_LeiNorm->setText(QStringLiteral("0"));
        else
            p.DBtx_LeiNorm->setText(corvalt::Value(rot(deco.toDouble() * GCf_CursSch.toDouble(),
                                                       GCf_InRon != 0 ? 0.0001 : 1)).toInvariantString());
        p.DBtx_CCost->setText(field(rcsFaze_, "CentCost").trimmed());
        focus = p.DBtx_DescFaza;
    } else if (k == Tarife) {
        if (!rcsTarife_ || rcsTarife_->Eof()) return;
        LayoutPanel(3);
        const QString code = field(rcsTarife_, "Cod_Tarif").trimmed().toUpper();
        // Codes are shown in capitals and, outside edition 254, cut to six characters. The box is
        // then disabled, so the code of a stored rate does not change.
        p.DBtx_CodTar->setText(quervana() ? code : code.left(6));
        p.DBtx_CodTar->setEnabled(false);
        p.DBtx_DenTar->setText(field(rcsTarife_, "Den_Tarif").trimmed());
        const double tarif = fieldValue(rcsTarife_, "Tarif").toDouble();
        p.txFm_DecoTar->setText(quervana() ? field(rcsTarife_, "Tarif")
                                           : numberText(corvalt::Value(tarif), QStringLiteral("##0.000000")));
        // With GCf_InRon set the lei value keeps four decimals: a rate of 1.5 at a course of
        // 4.12345 is 6.185175 and shows as 6.1852. Without valuing in euro the box holds 0.
        if (!euro)
            p.DBtx_LeiNorm->setText(QStringLiteral("0"));
        else if (GCf_InRon != 0)
            p.DBtx_LeiNorm->setText(
                corvalt::Value(modGenerals::RoundHalfUp(corvalt::Value(GCf_CursSch.toDouble() * tarif), 4)).toInvariantString());
        else
            p.DBtx_LeiNorm->setText(fmt(GCf_CursSch.toDouble() * tarif, "######0.00"));
        p.DBtx_CCost->setText(field(rcsTarife_, "CentCost").trimmed());
        p.DBtx_Cont->setText(field(rcsTarife_, "Cont").trimmed());
        focus = p.DBtx_DenTar;
    } else {
        return;
    }
    // Only the records have co-workers, and edition 254 has no rows for them. The branches above
    // have already laid out the panel and loaded the other values.
    if (record && !quervana()) fillCoworkers(field(rcsRealizari_, "AlteMarci"));
    DBgr_Datas0->setEnabled(false);
    inForce_ = actEditare_;
    setVisible(actEditare_, "actRezSel", false);
    setValidCaption(QStringLiteral("Validez"));
    publish();
    focus->setFocus();
}

// ---- derived values ----

void frmC_Real::CalcEchivalente(int mode) {
    // Fills the derived boxes from the typed ones. Mode 0 starts from a euro amount, 1 from pieces
    // of a phase, 2 from an interval and a rate code, 3 from a rate. An amount too large for modes
    // 1 to 3 is written as zero, which ValRealiz then treats as out of range.
    RealPanel& p = *pnl_;
    const double curs = GCf_CursSch.toDouble();
    const bool ron = GCf_InRon != 0;
    // Edition 254 always values in the currency and reads norm times to the minute.
    const bool euro = GCf_CuSalVal >= 1 || quervana();
    const bool seconds = GCf_MkTEch != 0 && !quervana();
    switch (mode) {
        case 0: {
            const double e = modGenerals::Val(p.txFm_DecoNorm->text());
            // Without euro the equivalent is 0. With GCf_InRon at 0 the result is rounded to
            // hundredths by nearbyint, which by default takes ties to the even side: 0.125 becomes
            // 12.5, then 12, then 0.12.
            if (!euro)
                p.DBtx_LeiNorm->setText(QStringLiteral("0"));
            else if (ron)
                p.DBtx_LeiNorm->setText(corvalt::Value(rot(e * curs, 0.0001)).toInvariantString());
            else
                p.DBtx_LeiNorm->setText(corvalt::Value(std::nearbyint(e * curs * 100) / 100).toInvariantString());
            break;
        }
        case 1: {
            auto rs = RealRecalc::GetRcsModelFaza(p.DBtx_Model->text().trimmed(), p.DBtx_NrFaza->text().trimmed(),
                                                  recalcPolicy());
            // An unknown phase clears amount, equivalent and time, so that no result of an earlier
            // phase stays on screen.
            if (!rs || rs->Eof()) {
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
                p.txTm_TimpNorm->setText(seconds ? QStringLiteral("00:00:00") : QStringLiteral("00:00"));
                return;
            }
            const double pieces = modGenerals::Val(p.DBtx_BucReal->text());
            const double deco = fieldValue(rs, "Deco_Faza").toDouble();
            if (!euro) {
                const double v = rot(pieces * deco, ron ? 0.0001 : 0.01);
                // With GCf_InRon set, 200 pieces at 600 make 120000, above 99999.9999, so the box
                // shows 0.0000 and ValRealiz reports the range.
                if (v > (ron ? 99999.9999 : 9999999.99))
                    p.DBtx_LeiNorm->setText(ron ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
                else
                    p.DBtx_LeiNorm->setText(fmt(v, ron ? "####0.0000" : "####0.00"));
            } else {
                p.txFm_DecoNorm->setText(fmt(pieces * deco, "##0.000000"));
                // The euro amount is read back from its box, so the lei amount is worked out from
                // the six decimals on screen and not from the longer product.
                const double e = modGenerals::Val(p.txFm_DecoNorm->text());
                if (ron) {
                    const double v = rot(e * curs, 0.0001);
                    p.DBtx_LeiNorm->setText(v > 9999.9999 ? QStringLiteral("0.0000") : fmt(v, "####0.0000"));
                } else {
                    const double v = rot(e * curs, 0.01);
                    p.DBtx_LeiNorm->setText(v > 9999999.99 ? QStringLiteral("0.00") : fmt(e * curs, "#######0.00"));
                }
            }
            try {
                // The count is turned into a whole number in two ways: 2.5 pieces become 3 with
                // lround in edition 254, and 2 by cutting off otherwise.
                if (quervana())
                    p.txTm_TimpNorm->setText(mod_TimeClc::TimpNorm(fieldValue(rs, "Timp_Norm").toText(),
                                                                   fieldValue(rs, "Buc_Norm"),
                                                                   int16_t(std::lround(pieces)), false));
                else
                    p.txTm_TimpNorm->setText(mod_TimeClc::GetTimpNorm(*rs, int16_t(pieces)));
            } catch (const corvalt::Error& e) {
                // The amounts were written before this point and stay; only the norm time is
                // missing its new value.
                Host().messageBox(e.numberAndDescription(), kTitle, 16);
            }
            break;
        }
        case 2: {
            // The interval is turned into hours and multiplied by the rate: 8 hours at 12.5 make
            // 100. Both times must have two-digit hours for part to read them.
            const QString a = RealPanel::timeText(p.DFtx_Interval[0]), b = RealPanel::timeText(p.DFtx_Interval[1]);
            const double hours =
                mod_TimeClc::OreMinToOre(
                    mod_TimeClc::GetInterval(part(a, true), part(a, false), part(b, true), part(b, false)))
                    .toDouble();
            auto rs = RealRecalc::GetRcsTarife(p.DBtx_CodTar->text().trimmed(), recalcPolicy());
            // Also reached with an empty or mistyped code: the amounts go to zero instead of
            // keeping those of the code before.
            if (!rs || rs->Eof()) {
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
                return;
            }
            const double value = hours * fieldValue(rs, "Tarif").toDouble();
            // Without euro the product is itself the lei amount. With euro it goes into the euro
            // box first, and lei are worked out from what that box shows.
            if (ron) {
                if (!euro) {
                    p.DBtx_LeiNorm->setText(fmt(value, "###0.0000"));
                } else {
                    p.txFm_DecoNorm->setText(fmt(rot(value, 0.000001), "###0.000000"));
                    const double e = modGenerals::Val(p.txFm_DecoNorm->text());
                    // The limit itself is already too much here: a product of 9999.9999 or more is
                    // shown as zero.
                    p.DBtx_LeiNorm->setText(e * curs < 9999.9999 ? fmt(rot(e * curs, 0.0001), "###0.0000")
                                                                 : QStringLiteral("0.0000"));
                }
            } else if (!euro) {
                p.DBtx_LeiNorm->setText(fmt(value, "######0.00"));
            } else {
                p.txFm_DecoNorm->setText(fmt(value, "###0.000000"));
                const double e = modGenerals::Val(p.txFm_DecoNorm->text());
                p.DBtx_LeiNorm->setText(e * curs < 9999999.99 ? fmt(e * curs, "######0.00") : QStringLiteral("0.00"));
            }
            break;
        }
        case 3: {
            const double rate = modGenerals::Val(p.txFm_DecoTar->text());
            // A rate whose equivalent is too large gets 0.00, the same as when nothing is valued
            // in euro. ValRealiz tells the two apart, as it refuses a zero here only when euro
            // applies.
            if (euro && rate * curs < 9999999.99)
                p.DBtx_LeiNorm->setText(ron ? corvalt::Value(modGenerals::RoundHalfUp(corvalt::Value(rate * curs), 4)).toInvariantString()
                                            : fmt(rate * curs, "######0.00"));
            else
                p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            break;
        }
        default:
            break;
    }
}

// ---- events ----

void frmC_Real::boxLeft(QWidget* box) {
    // Runs only during an entry, and not while ExecAdd or ExecMod is still filling the boxes.
    if (opening_ || (modEditare_ != 1 && modEditare_ != 2)) return;
    RealPanel& p = *pnl_;
    const int k = kind();
    // The picker action belongs to these two boxes and disappears with the focus. This comes
    // before the picker test below, so it is done even when the focus moves into the picker.
    if (box == p.DBtx_Model || box == p.DBtx_CodTar) {
        setVisible(actEditare_, "actRezSel", false);
        if (inForce_ == actEditare_) publish();
    }
    // Moving into the picker box is not leaving the entry.
    if (PickerOpen()) return;
    if (box == p.txFm_DecoNorm) {
        CalcEchivalente(0);
    } else if (box == p.DBtx_BucReal) {
        CalcEchivalente(1);
        if (quervana()) return;
        // The percentage needs an employee and a readable date. If either is missing, the box
        // keeps what it had.
        if (k == AcordRegie && rcsAngajati_ && !rcsAngajati_->Eof()) {
            corvalt::Date d;
            if (corvalt::Date::fromIso(p.dateText(), d)) {
                const double proc = RealRecalc::CalcProcReal(p.DBtx_Model->text().trimmed(),
                                                             p.DBtx_NrFaza->text().trimmed(), p.Start(), p.End(),
                                                             int16_t(modGenerals::Val(p.DBtx_BucReal->text())), d);
                p.DBtx_ProcReal->setText(numberText(corvalt::Value(proc), QStringLiteral("##0.#0")));
            }
        }
    } else if (box == p.DBtx_Model) {
        p.DBtx_Model->setText(p.DBtx_Model->text().trimmed());
        if (k == Acord) {
            CalcEchivalente(1);
        } else if (k == AcordRegie && !saving_) {
            // An empty model opens the picker, and a typed one must be accepted by SelFaze or the
            // focus comes back. Neither happens while saving_ is set, so a save is not interrupted
            // by a picker.
            if (p.DBtx_Model->text().isEmpty())
                ExecRezSel();
            else if (!SelFaze())
                p.DBtx_Model->setFocus();
        }
    } else if (box == p.DBtx_CodTar) {
        p.DBtx_CodTar->setText(p.DBtx_CodTar->text().trimmed());
        if (k == Regie)
            CalcEchivalente(2);
        else if (k == AcordRegie && !saving_ && p.DBtx_CodTar->text().isEmpty())
            ExecRezSel();
    } else if (box == p.DBtx_DenMod || box == p.DBtx_DenTar) {
        auto* e = static_cast<QLineEdit*>(box);
        e->setText(e->text().trimmed());
    } else if (box == p.DFtx_Interval[0] || box == p.DFtx_Interval[1]) {
        // Edition 254 values a new interval only when the rate code is left or on saving.
        if (k == Regie && nivelLista_ == 2 && !quervana()) CalcEchivalente(2);
    } else if (box == p.txFm_DecoTar) {
        CalcEchivalente(3);
    } else if (box == p.cb_TipReal) {
        typeLayout();
    } else if (box == p.DFtx_Data) {
        if (!saving_ && !quervana()) DFtx_Data_Validate();
    } else if (box == p.DBtx_AlteMarci2) {
        AlteMarciLeft();
    } else {
        // The array counts from 0 and MarcaLeft from 1: DBtx_Marca[0] is passed on as 1, the last
        // one as 5.
        for (int i = 0; i < 5; ++i)
            if (box == p.DBtx_Marca[i]) MarcaLeft(i + 1);
    }
}

// Sees the focus and key events of the panel's boxes. Returning true swallows the event, so the
// box never gets the key; false lets it through.
bool frmC_Real::panelKey(QObject* watched, QEvent* event) {
    if (!pnl_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // The event may come from a line edit inside a composite box; boxOf gives the box the
    // comparisons below work with.
    QWidget* box = w ? pnl_->boxOf(w) : nullptr;
    if (!box) return false;
    RealPanel& p = *pnl_;
    const int k = kind();
    if (event->type() == QEvent::FocusIn) {
        if (box == p.DBtx_Model || box == p.DBtx_CodTar) {
            // One action serves both boxes, so its caption is changed to what the picker will
            // list. boxLeft hides it again.
            auto rez = actEditare_->Item(QStringLiteral("actRezSel"));
            rez->setCaption(box == p.DBtx_Model ? QStringLiteral("Modele") : QStringLiteral("Tarife"));
            rez->setVisible(true);
            if (inForce_ == actEditare_) publish();
        } else if (box == p.DBtx_LeiNorm) {
            Host().logDebug(QStringLiteral("DBTX_LeiNorm"), QString());
        }
        // Queued so that it runs after the current event is dealt with; a mouse click that brings
        // the focus would otherwise place the cursor and drop the selection.
        if (auto* e = qobject_cast<QLineEdit*>(box)) QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        QWidget* next = nullptr;
        // Rates have their own Enter order, from the code to the name to the rate. From the
        // account it starts again: at the code while adding, but at the name while modifying, as
        // the code is disabled then.
        if (k == Tarife) {
            if (box == p.DBtx_CodTar) next = p.DBtx_DenTar;
            else if (box == p.DBtx_DenTar) next = p.txFm_DecoTar;
            else if (box == p.DBtx_Cont) next = modEditare_ == 1 ? static_cast<QWidget*>(p.DBtx_CodTar) : p.DBtx_DenTar;
        }
        if (next)
            next->setFocus();
        else
            focusNextPrevChild(true);
        return true;
    }
    // Keys that produce no text, such as the arrows, are never filtered.
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    // Both quote marks are refused in the free texts, and in edition 254 in the two code boxes as
    // well.
    if ((box == p.DBtx_DenMod || box == p.DBtx_DescFaza || box == p.DBtx_DenTar || box == p.DBtx_Cont ||
         (quervana() && (box == p.DBtx_Model || box == p.DBtx_CodTar))) &&
        (c == QLatin1Char('\'') || c == QLatin1Char('"')))
        return true;
    if (box == p.DBtx_CCost) {
        const int code = c.unicode();
        // Lets through backspace (8), tab (9) and the characters from "0" (48) to "z" (122). That
        // range holds digits and letters but also the signs between them; a space (32) or a hyphen
        // (45) is refused.
        if (!(code == 8 || code == 9 || (code >= 48 && code <= 122))) return true;
    }
    // Phase numbers, and pieces outside edition 254, are whole and without a sign. Edition 254
    // allows fractions of a piece.
    if ((box == p.DBtx_NrFaza || (box == p.DBtx_BucReal && !quervana())) &&
        (c == QLatin1Char('-') || c == QLatin1Char('.')))
        return true;
    // The rate's boxes take capitals while a rate is added.
    if (k == Tarife && modEditare_ == 1 && c.isLower() &&
        (box == p.DBtx_CodTar || box == p.DBtx_DenTar || box == p.DBtx_CCost || box == p.DBtx_Cont)) {
        // The capital is inserted by hand at the cursor, and the event is swallowed so that the
        // small letter does not follow it.
        static_cast<QLineEdit*>(box)->insert(t.toUpper());
        return true;
    }
    return false;
}

// The rows of a new combined record follow the type chosen.
void frmC_Real::typeLayout() {
    // A stored record keeps its type, so this acts while adding only.
    if (modEditare_ != 1) return;
    RealPanel& p = *pnl_;
    const QString tip = p.cb_TipReal->currentText();
    if (tip.isEmpty()) {
        LayoutPanel(5);
        return;
    }
    LayoutPanel(4);
    // The co-workers and the values below are reset at each change of type, so nothing entered for
    // one type is carried over to the other.
    clearCoworkers();
    if (tip == QLatin1String("Acord")) {
        p.DBtx_Model->clear();
        p.DBtx_NrFaza->setText(QStringLiteral("0"));
        p.DBtx_NrFaza->setEnabled(false);
        p.DBtx_BucReal->setText(QStringLiteral("0"));
        p.DBtx_ProcReal->clear();
        p.txFm_DecoNorm->setText(GCf_CuSalVal < 1 ? QStringLiteral("0") : QStringLiteral("0.000000"));
        p.txFm_DecoNorm->setEnabled(false);
        p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
        p.txTm_TimpNorm->setText(QStringLiteral("0:00"));
        p.txTm_TimpNorm->setEnabled(false);
    } else {
        p.DBtx_CodTar->clear();
        p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
        p.txFm_DecoNorm->setEnabled(false);
        p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
    }
}

// ---- checks ----

int16_t frmC_Real::notice(const QString& msg, const QString& descr, int32_t buttons, const QString& joiner,
                          const QString& title) {
    // Edition 254 passes message and description on separately. Otherwise they are joined into one
    // text with the joiner, and an empty title is replaced by kTitle.
    if (quervana()) return MsgBox(msg, descr, buttons, title);
    return Host().messageBox(descr.isEmpty() ? msg : msg + joiner + descr, title.isEmpty() ? kTitle : title, buttons);
}

// Shows why a check failed, puts the focus on the box to correct and gives false every time, so a
// check can end with "return refuse(...)". A null focus leaves the focus where it is.
bool frmC_Real::refuse(const QString& text, QWidget* focus) {
    // Edition 254 shows the check's text as the description of one message.
    if (quervana())
        MsgBox(kInvalidMsg, text.startsWith(kInvalid) ? text.mid(kInvalid.size()) : text, 0, QString());
    else
        Host().messageBox(text, kTitle, 48);
    ck_ForFocus->setEnabled(false);
    if (focus) focus->setFocus();
    return false;
}

// Shows its own message but does not move the focus; its caller in ValRealiz does that.
bool frmC_Real::ValDataReal() {
    const auto refused = [this](const QString& why) {
        if (quervana())
            MsgBox(kInvalidMsg, why, 0, QString());
        else
            Host().messageBox(kInvalid + why, kTitle, 48);
        return false;
    };
    const QString d = pnl_->dateText();
    corvalt::Date date;
    // The two blank forms of the date box and any text that is no date get the same message.
    if (d == QLatin1String("    -  -  ") || d == QLatin1String("00-00-0000") || !corvalt::Date::fromIso(d, date)) {
        return refused(QStringLiteral("Data realizarii nu poate fi goala"));
    }
    const int y = date.year(), m = date.month();
    // With May 2024 as the working month, 30 April 2024 is refused and 1 May 2024 is accepted.
    if (y < GCf_A_s || (y == GCf_A_s && m < GCf_L_s)) {
        return refused(QStringLiteral("Data realizarii nu poate fi anterioara lunii de salarizare"));
    }
    // No date may lie after today, and within the same year none beyond the next month: for
    // working month 5, June passes up to today and July does not. For working month 12 the month
    // test cannot apply, so today's date is the limit in January.
    if (date > serverToday() || (y == GCf_A_s && m > GCf_L_s + 1)) {
        return refused(QStringLiteral("Data realizarii nu poate fi ulterioara lunii de salarizare decat "
                                      "pana la data curenta"));
    }
    // While the lock box is checked, a date in the working month is refused until the user
    // unchecks it.
    if (pnl_->ck_LockLC->isChecked() && m == GCf_L_s && !quervana()) {
        Host().messageBox(QStringLiteral("Realizarile pentru luna curenta : ") +
                              modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                              QStringLiteral(" sunt blocate ...\r\rDaca data este corecta, debifati blocarea ..."),
                          kTitle, 48);
        return false;
    }
    return true;
}

bool frmC_Real::TermenMaistru() {
    // Without a record or a stored date there is no deadline to miss, so the answer is yes.
    if (!rcsRealizari_ || rcsRealizari_->Eof()) return true;
    const corvalt::Value stored = fieldValue(rcsRealizari_, "Data");
    if (stored.isNull()) return true;
    return ForemanMayChange(stored.toDate(), GCf_A_s, GCf_L_s, serverToday());
}

bool frmC_Real::ForemanMayChange(const corvalt::Date& recordDate, int year, int month, const corvalt::Date& today) {
    // The deadline binds only records of the working month; one of another month may be changed at
    // any time.
    if (recordDate.month() != month) return true;
    // The last day is the 3rd of the following month, with December running into the next year:
    // for December 2023 it is 3 January 2024. On that day changes are still allowed, on 4 January
    // no longer; datePart removes the time of day so that the whole 3rd counts.
    const corvalt::Date deadline = month == 12 ? corvalt::Date::fromYmd(year + 1, 1, 3)
                                               : corvalt::Date::fromYmd(year, month + 1, 3);
    return !(today.datePart() > deadline);
}

bool frmC_Real::DataAltaLuna() {
    if (!rcsRealizari_ || rcsRealizari_->Eof()) return false;
    corvalt::Date typed;
    // Unreadable text counts as another month. Otherwise year and month are compared and the day
    // is ignored: 31 May against 1 June of the same year is true.
    if (!corvalt::Date::fromIso(pnl_->dateText(), typed)) return true;
    const corvalt::Date stored = fieldValue(rcsRealizari_, "Data").toDate();
    return typed.year() != stored.year() || typed.month() != stored.month();
}

bool frmC_Real::ValRealiz(int code) {
    // These codes are not those of LayoutPanel: 0 is piece work, 1 a product, 2 a phase, 3 time
    // work, 4 a rate and 5 a combined record. The checks run in order and stop at the first
    // failure, which has by then shown its message and set the focus.
    RealPanel& p = *pnl_;
    const auto dateFails = [&] {
        if (ValDataReal()) return false;
        ck_ForFocus->setEnabled(false);
        p.DFtx_Data->setFocus();
        return true;
    };
    const auto nextMonthOnly = [&] {
        if (quervana()) return false;  // edition 254 has no such rule
        // The rule holds only for an employee whose CuReal is 2; without a current employee it
        // does not apply.
        if (!rcsAngajati_ || rcsAngajati_->Eof() || fieldValue(rcsAngajati_, "CuReal").toInt32() != 2) return false;
        corvalt::Date d;
        // The result is not tested, because each case that uses this rule has already passed
        // dateFails, which refuses an unreadable date.
        corvalt::Date::fromIso(p.dateText(), d);
        const int y = GCf_L_s == 12 ? GCf_A_s + 1 : GCf_A_s;
        const int m = GCf_L_s == 12 ? 1 : GCf_L_s + 1;
        // Such an employee may record from the first day of the following month on: for working
        // month 12 of 2023, any date before 1 January 2024 is refused.
        return d < corvalt::Date::fromYmd(y, m, 1);
    };
    const auto sameTimes = [&] { return p.Start() == p.End(); };
    const bool q = quervana();
    const bool euro = GCf_CuSalVal >= 1 || q;
    const auto badPhase = [&] {
        // A missing number or model is settled here without a query; only a complete pair is
        // looked up.
        if (modGenerals::Val(p.DBtx_NrFaza->text()) == 0 || p.DBtx_Model->text().trimmed().isEmpty()) return true;
        auto rs = RealRecalc::GetRcsModelFaza(p.DBtx_Model->text().trimmed(), p.DBtx_NrFaza->text().trimmed(),
                                              recalcPolicy());
        return !rs || rs->Eof();
    };
    const QString leiRange = GCf_InRon == 0 ? QStringLiteral("(0.01-9999999.99)") : QStringLiteral("(0.0001-9999.9999)");
    const QString leiText = (q ? kInvalid : QStringLiteral("Date invalide. Va rugam sa corectati ... \r\r")) +
                            QStringLiteral("Depasire la DECONTAREA IN LEI ") + leiRange + QStringLiteral(" ?");
    // Both amounts are read once, as CalcEchivalente or the user left them in the boxes. A zero
    // can therefore also stand for an amount that was too large, which is why leiText speaks of
    // the range.
    const double deco = modGenerals::Val(p.txFm_DecoNorm->text());
    const double lei = modGenerals::Val(p.DBtx_LeiNorm->text());
    switch (code) {
        case 0: {
            if (dateFails()) return false;
            if (nextMonthOnly()) return refuse(kInvalid + QStringLiteral("Cu realizari numai de luna viitoare"), p.DFtx_Data);
            if (sameTimes()) return refuse(kInvalid + QStringLiteral("INTERVALUL ORAR nu poate fi zero"), p.DFtx_Interval[0]);
            if (badPhase()) return refuse(kInvalid + QStringLiteral("MODEL/NUMAR FAZA incorecte"), p.DBtx_Model);
            if (modGenerals::Val(p.DBtx_BucReal->text()) == 0)
                return refuse(kInvalid + QStringLiteral("Numarul de BUCATI REALIZATE trebuie sa fie pozitiv"), p.DBtx_BucReal);
            // A euro amount is demanded only where it is used. The focus goes to the pieces,
            // because the amount box is disabled and follows from them.
            if (deco == 0 && euro)
                return refuse(kInvalid + QStringLiteral("DECONTAREA IN EURO trebuie sa fie pozitiva"), p.DBtx_BucReal);
            if (lei == 0) return refuse(leiText, p.DBtx_BucReal);
            const QString t = p.txTm_TimpNorm->text();
            if (q) {
                // " 0:00" too: the norm of more than 24 hours
                if (zeroTime(t))
                    return refuse(kInvalid + QStringLiteral("Timpul echivalent 0:00h sa depaseste 24:00h ?"), p.DBtx_BucReal);
                return true;
            }
            // The norm time must not be zero; the two settings differ only in how the message
            // writes the time, with or without seconds.
            if (GCf_MkTEch == 0 && zeroTime(t))
                return refuse(kInvalid + QStringLiteral("Timpul echivalent 0:00h sau depaseste 24:00h ?"), p.DBtx_BucReal);
            if (GCf_MkTEch == 1 && zeroTime(t))
                return refuse(kInvalid + QStringLiteral("Timpul echivalent 0:00:00h sau depaseste 24:00:00h ?"),
                              p.DBtx_BucReal);
            return true;
        }
        case 1:
            if (p.DBtx_Model->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Cod PRODUS nu poate fi gol"), p.DBtx_Model);
            if (p.DBtx_DenMod->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Denumire PRODUS nu poate fi goala"), p.DBtx_DenMod);
            return true;
        case 2: {
            if (modGenerals::Val(p.DBtx_NrFaza->text()) == 0)
                return refuse(kInvalid + QStringLiteral("NUMAR FAZA trebuie sa fie pozitiv"), p.DBtx_NrFaza);
            if (p.DBtx_DescFaza->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Descriere FAZA nu poate fi goala"), p.DBtx_DescFaza);
            if (modGenerals::Val(p.txFm_BucNorm->text()) <= 0)
                return refuse(kInvalid + QStringLiteral("NUMARUL DE BUCATI NORMATE trebuie sa fie pozitiv"), p.txFm_BucNorm);
            const QString t = p.txTm_TimpNorm->text().trimmed();
            // Hours and minutes are cut from the two ends, so the length is tested as well: "8:30"
            // fails with four characters. "24:00" is the longest time accepted; "24:01" and
            // "00:00" are refused.
            const QString hh = t.left(2), mm = t.right(2);
            if (mm.toInt() > 59 || (hh == QLatin1String("24") && mm.toInt() > 0) ||
                (hh == QLatin1String("00") && mm == QLatin1String("00")) || t.size() != 5 || hh.toInt() > 24)
                return refuse(kInvalid + QStringLiteral("TIMPUL NORMAT incorect"), p.txTm_TimpNorm);
            if (deco <= 0)
                return refuse(kInvalid + QStringLiteral("Decontarea FAZEI se face cu suma pozitiva"), p.txFm_DecoNorm);
            // Only with euro does a zero mean that the lei equivalent is too large; otherwise the
            // box holds 0 by rule.
            if (lei == 0 && euro)
                return refuse(kInvalid + QStringLiteral("Depasire la DECONTAREA IN LEI (0.01-9999999.99) ?"), p.txFm_DecoNorm);
            if (p.DBtx_CCost->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Centru de cost nedefinit"), p.DBtx_CCost);
            return true;
        }
        case 3:
            if (dateFails()) return false;
            if (q) return true;  // equal times count 24 hours in edition 254
            if (sameTimes()) return refuse(kInvalid + QStringLiteral("INTERVALUL ORAR nu poate fi zero"), p.DFtx_Interval[0]);
            if (nextMonthOnly()) return refuse(kInvalid + QStringLiteral("Cu realizari numai de luna viitoare"), p.DFtx_Data);
            return true;
        case 4:
            if (p.DBtx_CodTar->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Cod TARIF nu poate fi gol"), p.DBtx_CodTar);
            if (p.DBtx_DenTar->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("Denumire TARIF nu poate fi goala"), p.DBtx_DenTar);
            if (modGenerals::Val(p.txFm_DecoTar->text()) <= 0)
                return refuse(kInvalid + QStringLiteral("TARIFUL trebuie sa fie pozitiv"), p.txFm_DecoTar);
            if (lei == 0 && euro)
                return refuse(kInvalid + QStringLiteral("TARIFUL este prea mare"), p.txFm_DecoTar);
            if (p.DBtx_CCost->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("CENTRU DE COST nedefinit"), p.DBtx_CCost);
            if (p.DBtx_Cont->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("CONT nedefinit"), p.DBtx_Cont);
            return true;
        case 5:
            // Edition 254 has no combined records, so this code is refused there without a
            // message.
            if (q) return false;
            if (dateFails()) return false;
            if (p.cb_TipReal->currentText().isEmpty())
                return refuse(QStringLiteral("Tipul realizarii este obligatoriu..."), p.cb_TipReal);
            if (nextMonthOnly()) return refuse(kInvalid + QStringLiteral("Cu realizari numai de luna viitoare"), p.DFtx_Data);
            if (sameTimes()) return refuse(kInvalid + QStringLiteral("INTERVALUL ORAR nu poate fi zero"), p.DFtx_Interval[0]);
            // A piece-work record must name an existing phase; a time-work record is judged by its
            // amounts, with the rate code as the box to correct.
            if (p.cb_TipReal->currentText() == QLatin1String("Acord")) {
                if (badPhase()) return refuse(kInvalid + QStringLiteral("MODEL/NUMAR FAZA incorecte"), p.DBtx_Model);
                return true;
            }
            if (deco == 0 && GCf_CuSalVal >= 1)
                return refuse(kInvalid + QStringLiteral("DECONTAREA IN EURO trebuie sa fie pozitiva"), p.DBtx_CodTar);
            if (lei == 0) return refuse(leiText, p.DBtx_CodTar);
            return true;
        default:
            return false;
    }
}

void frmC_Real::DFtx_Data_Validate() {
    // Proposes the start time of a new combined record; for any other entry the date box has no
    // further effect here.
    if (modEditare_ != 1 || kind() != AcordRegie) return;
    RealPanel& p = *pnl_;
    // This value stays if there is no employee, no earlier record that day or a failed query.
    QString start = QStringLiteral("00:00");
    if (rcsAngajati_ && !rcsAngajati_->Eof()) {
        // Finds the latest stop time of the employee on that date, so that the new record begins
        // where the last one ended: after stops at 10:00 and 14:30 it starts at 14:30. For a
        // foreman only the records under his own account count.
        const QString sql =
            QStringLiteral("SELECT Ora_Stop, Min_Stop FROM pRealizat WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
            (foreman_ ? QStringLiteral(" AND Oper = '") + DBUtils::QuoteSql(account_) + QLatin1Char('\'') : QString()) +
            QStringLiteral(" AND Marca = ") + field(rcsAngajati_, "Marca") + QStringLiteral(" and Data = '") +
            p.dateText() + QStringLiteral("' ORDER BY Ora_Stop DESC, Min_Stop DESC LIMIT 1");
        try {
            auto rs = DBConn->Execute(sql);
            if (rs && !rs->Eof())
                start = QStringLiteral("%1:%2")
                            .arg(fieldValue(rs, "Ora_Stop").toInt32(), 2, 10, QLatin1Char('0'))
                            .arg(fieldValue(rs, "Min_Stop").toInt32(), 2, 10, QLatin1Char('0'));
        } catch (const corvalt::Error& e) {
            // The proposal is a convenience, so a failed query is only logged and the entry goes
            // on.
            Host().logError(QStringLiteral("sqlCmd [") + sql + QLatin1Char(']'), QString());
            Host().logError(QStringLiteral("Err.Description [") + e.description() + QLatin1Char(']'), QString());
        }
    }
    // Hours and minutes were padded to two digits, 7 and 5 giving "07:05", which is the fixed form
    // that part reads by position.
    RealPanel::setTimeText(p.DFtx_Interval[0], start);
    p.cb_TipReal->setFocus();
}

// ---- co-workers ----

std::vector<QString> frmC_Real::SplitAlteMarci(const QString& list) {
    return RealCoworkers::Split(list);
}

QString frmC_Real::CoworkerName(const QString& number) {
    return RealCoworkers::Name(number);
}

void frmC_Real::MarcaLeft(int k) {
    // The helper is created around the panel for this one call, here and in the methods below, so
    // whatever must last between calls has to be in the panel's boxes. k runs from 1 to 5, as
    // boxLeft passes it.
    RealCoworkers(*pnl_).MarcaLeft(k);
}

void frmC_Real::AlteMarciLeft() {
    RealCoworkers(*pnl_).AlteMarciLeft();
}

void frmC_Real::fillCoworkers(const QString& list) {
    RealCoworkers(*pnl_).Fill(list);
}

void frmC_Real::clearCoworkers() {
    RealCoworkers(*pnl_).Clear();
}

}  // namespace corvalt::output
