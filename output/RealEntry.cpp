// The entry of an output row: the panel's layout by kind, the add and modify faces,
// the derived values and the events of the boxes.
#include "output/RealEntry.h"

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
#include "output/RealChecks.h"
#include "output/RealCoworkers.h"
#include "output/RealPanel.h"
#include "output/RealRecalc.h"
#include "output/RealWindow.h"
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

using R = RealPanel::Row;

QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value().toInvariantString();
}
corvalt::Value fieldValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}
QString fmt(double v, const char* pattern) {
    return numberText(corvalt::Value(v), QLatin1String(pattern));
}
// step is the unit the amount is kept in, such as 0.01 for two decimals or 0.0001 for four.
double rot(double v, double step) {
    return modGenerals::Rot(corvalt::Value(v), 0, corvalt::Value(step));
}
// Reads by position, so the hour needs two digits: "07:45" gives 7 and 45, while "7:45" would give
// 5 for the minutes.
int16_t part(const QString& t, bool hour) {
    return int16_t(modGenerals::Val(hour ? t.left(2) : t.mid(3, 2)));
}

}  // namespace

// Picks the rows for a code, in the order in which they are shown, and sets leiFormat_ to match. 0
// is piece-work, 1 a product or at depth 2 a phase, 2 time-work, 3 a rate, 4 a combined record and
// 5 one whose type is not chosen yet. These are not the codes of RealChecks::ValRealiz, where 2 is
// a phase and 3 time-work. A code out of range leaves the panel as it was.
void RealEntry::LayoutPanel(int code, int depth) {
    if (code < 0 || code > (w_.quervana() ? 3 : 5)) return;
    RealPanel& p = *w_.pnl_;
    std::vector<R> rows;
    bool lock = false;
    // A foreman sees no amounts on output rows; phases and rates show theirs to him too.
    const bool clerk = !w_.foreman_;
    if (w_.quervana()) {
        // Edition 254's narrower columns: no lock, type, percentage or co-workers;
        // the amount in lei and its equivalent always shown to a clerk.
        int width = 0;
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
        p.showUnits(code == 1 && depth == 2);
        leiFormat_ = GCf_InRon == 0 ? QStringLiteral("######0.00") : QStringLiteral("###0.0000");
        p.setColumnWidth(width);
        p.arrange(rows, false);
        w_.sizeToReference();
        return;
    }
    const auto coworkers = [&rows] {
        for (R r : {R::RAlteLabel, R::RAlte, R::RMarca1, R::RMarca2, R::RMarca3, R::RMarca4, R::RMarca5})
            rows.push_back(r);
    };
    // The lei row is shown to a clerk whatever the setting, the currency row only from
    // GCf_CuSalVal 1 up. The label is written again because the phase layout uses the same one and
    // may set it to lei.
    const auto pieceAmounts = [&] {
        if (!clerk) return;
        if (GCf_CuSalVal >= 1) {
            p.lb_DecoNorm->setText(QStringLiteral("Decontat (euro) :"));
            rows.push_back(R::RDecoNorm);
        }
        rows.push_back(R::RLeiNorm);
    };
    // Read from the combo's text, so the type must be set before LayoutPanel(4) is called, as
    // ExecMod does.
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
            // With GCf_CuSalVal at 0 the phase's amount is itself in lei: the label says so and no
            // second lei row is added.
            if (depth == 2) {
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
        // The rows that both types share. Once a type is chosen, typeLayout goes on to code 4.
        case 5:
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
    p.arrange(rows, lock);
    w_.sizeToReference();
}

namespace {

// Brings the panel back to empty, writable boxes, so that no text or greyed box of the last entry
// stays behind. Boxes to be greyed for the new entry must be greyed after this call, or it opens
// them again.
void clearBoxes(RealPanel& p) {
    for (QLineEdit* e : p.findChildren<QLineEdit*>()) {
        // boxOf gives the panel box that a line edit belongs to. The date and the two times keep
        // their text here, as they are written through setDateText and setTimeText.
        if (p.boxOf(e) == p.DFtx_Data || p.boxOf(e) == p.DFtx_Interval[0] || p.boxOf(e) == p.DFtx_Interval[1])
            continue;
        e->clear();
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    // The loop above has also opened the boxes that show computed or looked-up values, so they are
    // locked again.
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

// Starts a new row of the window's kind: empties the panel, lays out its rows, writes start values
// and switches the actions to editing. modEditare_ 1 marks the row as new, which typeLayout and
// DFtx_Data_Validate ask for before they do their work.
void RealEntry::ExecAdd() {
    RealPanel& p = *w_.pnl_;
    const int k = w_.kind();
    opening_ = true;
    // Resets opening_ on each way out, early returns included. While it is set, boxLeft does
    // nothing, so filling the panel and moving the focus start no calculation and no query.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{opening_};
    w_.modEditare_ = 1;
    w_.applyColors();
    clearBoxes(p);
    p.cb_TipReal->setCurrentIndex(-1);
    const QString today = RealChecks::ServerToday().toIso();
    // An output row starts with the server's day and both times at 00:00. Equal times stand for an
    // interval not yet typed, and ValRealiz refuses them for piece-work.
    const auto record = [&](int code) {
        LayoutPanel(code);
        p.setDateText(today);
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("00:00"));
        RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("00:00"));
    };
    // The entry starts at the lock box; with quervana() there is no lock row, so it starts at the
    // date.
    QWidget* focus = w_.quervana() ? static_cast<QWidget*>(p.DFtx_Data) : p.ck_LockLC;
    switch (k) {
        case RealWindow::Acord:
            record(0);
            p.DBtx_NrFaza->setText(QStringLiteral("0"));
            p.DBtx_BucReal->setText(QStringLiteral("0"));
            p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
            // Greyed because CalcEchivalente(1) works the amount out from the phase and the
            // pieces.
            p.txFm_DecoNorm->setEnabled(false);
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            p.txTm_TimpNorm->setText(QStringLiteral("0:00"));
            p.txTm_TimpNorm->setEnabled(false);
            break;
        case RealWindow::Produse:
            LayoutPanel(1, w_.nivelLista_);
            // At level 2 the list shows the phases of a product, so the new row is a phase;
            // otherwise it is a product.
            if (w_.nivelLista_ == 2) {
                p.DBtx_NrFaza->setText(QStringLiteral("0"));
                if (w_.quervana()) p.setUnit(QStringLiteral("necunoscut"));
                p.txFm_BucNorm->setText(QStringLiteral("0.00"));
                p.txTm_TimpNorm->setText(QStringLiteral("0:00"));
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0"));
                focus = p.DBtx_NrFaza;
            } else {
                focus = p.DBtx_Model;
            }
            break;
        case RealWindow::Regie:
            record(2);
            p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
            p.txFm_DecoNorm->setEnabled(false);
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            break;
        case RealWindow::Tarife:
            LayoutPanel(3);
            p.txFm_DecoTar->setText(QStringLiteral("0.000000"));
            p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
            focus = p.DBtx_CodTar;
            break;
        case RealWindow::AcordRegie:
            if (w_.quervana()) return;
            // The combo was set to no type above, hence the layout without model or rate.
            record(5);
            break;
        default:
            return;
    }
    // The clerk cannot move to another row of the list while the entry is open.
    w_.DBgr_Datas0->setEnabled(false);
    // The editing actions are put in force and adjusted first and published last, so the hidden
    // actRezSel and the new caption appear together.
    w_.inForce_ = w_.actEditare_;
    w_.setVisible(w_.actEditare_, "actRezSel", false);
    w_.setValidCaption(QStringLiteral("Validez"));
    w_.publish();
    focus->setFocus();
}

// Opens the current row for changes. It makes sure that an output row is there and that a foreman
// may still change it, keeps a copy of the stored record, and fills the panel from the list's
// recordset. Products, phases and rates are opened without such a copy. modEditare_ 2 marks the
// row as an existing one.
void RealEntry::ExecMod() {
    const int k = w_.kind();
    const bool record = k == RealWindow::Acord || k == RealWindow::Regie || k == RealWindow::AcordRegie;
    if (record && (!w_.rcsRealizari_ || w_.rcsRealizari_->Eof())) return;
    // Asked before the window's state is touched, so a refused foreman simply stays in the list.
    if (record && w_.foreman_ && !checks_.TermenMaistru()) {
        w_.notice(QStringLiteral("Nu mai aveti acces la aceasta inregistrare..."),
               QStringLiteral("Apelati la SERVICIUL SALARIZARE"), 64);
        return;
    }
    RealPanel& p = *w_.pnl_;
    opening_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{opening_};
    w_.modEditare_ = 2;
    // Emptied first, so the copy of an earlier record does not remain when the kind has none or
    // the read fails.
    shownRecord_.clear();
    if (record) try {
            // The record as stored now: a save that finds it changed since asks.
            shownRecord_ = corvalt::shell::ReadRow(
                QStringLiteral("pRealizat"),
                QStringLiteral(" WHERE Real_Id=%1 AND Cod_Unit=%2")
                    .arg(fieldValue(w_.rcsRealizari_, "Real_Id").toInt32())
                    .arg(CCod_Unit));
            // The panel is filled from the list: where the list shows a column of the
            // record otherwise than it is stored (changed since the list was read), the
            // list's value is what the clerk saw, and the save asks.
            if (!shownRecord_.empty())
                for (const char* c : {"Data", "Ora_Start", "Min_Start", "Ora_Stop", "Min_Stop", "Buc_Faza", "Model",
                                      "Nr_Faza", "Cod_Tarif", "AlteMarci"}) {
                    // The copy is searched by lower-case names; a column that it does not hold is
                    // passed over.
                    const auto it = shownRecord_.find(QString::fromLatin1(c).toLower());
                    if (it == shownRecord_.end()) continue;
                    // Goes through the list's fields by name, without regard to case, so a column
                    // that the list does not carry is skipped and raises no error.
                    for (const auto& f : *w_.rcsRealizari_->Fields())
                        if (f->Name().compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                            // If the list shows 10 pieces and the table now holds 12, the 10 goes
                            // into shownRecord_, which then differs from the table.
                            const corvalt::Value listed = f->Value();
                            const bool date = it->first == QLatin1String("data");
                            // Dates are compared as ISO text, so only another day counts as a
                            // change. A null on either side leaves the stored date in the copy.
                            if (date ? !listed.isNull() && !it->second.isNull() &&
                                           listed.toDate().toIso() != it->second.toDate().toIso()
                                     : !corvalt::shell::SameValue(listed, it->second))
                                it->second = listed;
                            break;
                        }
                }
        } catch (const corvalt::Error& e) {
            // A failed read does not stop the change: the panel is still filled from the list.
            Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::ExecMod"));
        }
    w_.applyColors();
    clearBoxes(p);
    // The type of an existing record stays as it is. This has to follow clearBoxes, which enables
    // the combo.
    p.cb_TipReal->setEnabled(false);
    const bool euro = GCf_CuSalVal >= 1 || w_.quervana();
    QWidget* focus = w_.quervana() ? static_cast<QWidget*>(p.DFtx_Data) : p.ck_LockLC;
    const auto recordCommon = [&] {
        p.setDateText(fieldValue(w_.rcsRealizari_, "Data").toDate().toIso());
        RealPanel::setTimeText(p.DFtx_Interval[0], field(w_.rcsRealizari_, "de_la"));
        RealPanel::setTimeText(p.DFtx_Interval[1], field(w_.rcsRealizari_, "pana_la"));
    };
    // E1 and L1: the amounts of a piece-work row (and of a combined row).
    const auto pieceAmounts = [&] {
        // LayoutPanel gives a foreman no amount rows, so nothing is written into them.
        if (w_.foreman_) return;
        if (!euro)
            p.txFm_DecoNorm->setText(QStringLiteral("0"));
        else
            p.txFm_DecoNorm->setText(numberText(fieldValue(w_.rcsRealizari_, "Real_Faza"), QStringLiteral("##0.000000")));
        p.txFm_DecoNorm->setEnabled(false);
        p.DBtx_LeiNorm->setText(numberText(fieldValue(w_.rcsRealizari_, "LeiRz_Faza"),
                                                GCf_InRon == 0 ? QStringLiteral("########0.00")
                                                               : QStringLiteral("####0.0000")));
    };
    // For a combined record TipReal decides: 0 is handled here as piece-work, another value goes
    // to the rate branch below. Both branches set the combo before LayoutPanel, which reads its
    // text.
    if (k == RealWindow::Acord || (k == RealWindow::AcordRegie && fieldValue(w_.rcsRealizari_, "TipReal").toInt32() == 0)) {
        if (k == RealWindow::AcordRegie) p.cb_TipReal->setCurrentIndex(0);
        LayoutPanel(k == RealWindow::Acord ? 0 : 4);
        recordCommon();
        p.DBtx_Model->setText(field(w_.rcsRealizari_, "Model").trimmed());
        p.DBtx_NrFaza->setText(field(w_.rcsRealizari_, "Nr_Faza").trimmed());
        p.DBtx_NrFaza->setEnabled(false);
        p.txTm_TimpNorm->setText(field(w_.rcsRealizari_, "Ore_Ech"));
        p.txTm_TimpNorm->setEnabled(false);
        if (w_.quervana()) {
            p.DBtx_BucReal->setText(numberText(fieldValue(w_.rcsRealizari_, "Buc_Faza"), QStringLiteral("#####0.00")));
            p.lb_UM->setText(field(w_.rcsRealizari_, "UM"));
        } else {
            p.DBtx_BucReal->setText(field(w_.rcsRealizari_, "Buc_Faza"));
        }
        if (k == RealWindow::AcordRegie)
            p.DBtx_ProcReal->setText(numberText(fieldValue(w_.rcsRealizari_, "ProcReal_Faza"), QStringLiteral("##0.#0")));
        pieceAmounts();
    } else if (k == RealWindow::Regie || k == RealWindow::AcordRegie) {
        if (k == RealWindow::AcordRegie) p.cb_TipReal->setCurrentIndex(1);
        LayoutPanel(k == RealWindow::Regie ? 2 : 4);
        recordCommon();
        if (k == RealWindow::AcordRegie) {
            // In the combined list the Model column carries the rate code of such a row; the
            // time-work list has it in Cod_Tarif.
            p.DBtx_CodTar->setText(field(w_.rcsRealizari_, "Model"));
            p.DBtx_NrFaza->setText(field(w_.rcsRealizari_, "Model").trimmed());
            // Time and pieces have no row in this layout and only get neutral values.
            p.txTm_TimpNorm->setText(QStringLiteral("00:00"));
            p.DBtx_BucReal->setText(QStringLiteral("0"));
            pieceAmounts();
        } else {
            p.DBtx_CodTar->setText(field(w_.rcsRealizari_, "Cod_Tarif"));
            if (!w_.foreman_) {
                if (euro)
                    p.txFm_DecoNorm->setText(
                        numberText(fieldValue(w_.rcsRealizari_, "Real_Faza"), QStringLiteral("##0.000000")));
                p.txFm_DecoNorm->setEnabled(false);
                p.DBtx_LeiNorm->setText(field(w_.rcsRealizari_, "LeiRz_Faza"));
            }
        }
    } else if (k == RealWindow::Produse && w_.nivelLista_ == 1) {
        if (!w_.rcsProduse_ || w_.rcsProduse_->Eof()) return;
        LayoutPanel(1, 1);
        // Edition 254 never changes a product's code: it is shown greyed.
        if (!w_.quervana()) modelVechi_ = field(w_.rcsProduse_, "Model").trimmed();
        // The clerk may type over the code here, which is why modelVechi_ has kept the one the row
        // had.
        p.DBtx_Model->setText(field(w_.rcsProduse_, "Model").trimmed());
        if (w_.quervana()) p.DBtx_Model->setEnabled(false);
        p.DBtx_DenMod->setText(field(w_.rcsProduse_, "Den_Model").trimmed());
        focus = p.DBtx_DenMod;
    } else if (k == RealWindow::Produse) {
        if (!w_.rcsFaze_ || w_.rcsFaze_->Eof()) return;
        LayoutPanel(1, 2);
        p.DBtx_NrFaza->setText(field(w_.rcsFaze_, "Nr_Faza"));
        p.DBtx_NrFaza->setEnabled(false);
        p.DBtx_DescFaza->setText(field(w_.rcsFaze_, "Desc_Faza").trimmed());
        if (w_.quervana()) p.setUnit(field(w_.rcsFaze_, "UM"));
        p.txFm_BucNorm->setText(numberText(fieldValue(w_.rcsFaze_, "Buc_Norm"), QStringLiteral("###0.00")));
        // Cuts the time to the hh:mm that ValRealiz(2) asks for: "01:30:00" becomes "01:30".
        p.txTm_TimpNorm->setText(field(w_.rcsFaze_, "Timp_Norm").trimmed().left(5));
        const corvalt::Value deco = fieldValue(w_.rcsFaze_, "Deco_Faza");
        p.txFm_DecoNorm->setText(numberText(deco, QStringLiteral("###0.000000")));
        // The lei amount is not read from the phase but worked out as Deco_Faza times GCf_CursSch,
        // in steps of 0.0001 with GCf_InRon set and in whole units without. An amount of 0.5 at 4
        // gives 2 either way.
        if (!euro)
            p.DBtx_LeiNorm->setText(QStringLiteral("0"));
        else
            p.DBtx_LeiNorm->setText(corvalt::Value(rot(deco.toDouble() * GCf_CursSch.toDouble(),
                                                       GCf_InRon != 0 ? 0.0001 : 1)).toInvariantString());
        p.DBtx_CCost->setText(field(w_.rcsFaze_, "CentCost").trimmed());
        focus = p.DBtx_DescFaza;
    } else if (k == RealWindow::Tarife) {
        if (!w_.rcsTarife_ || w_.rcsTarife_->Eof()) return;
        LayoutPanel(3);
        const QString code = field(w_.rcsTarife_, "Cod_Tarif").trimmed().toUpper();
        // Outside quervana() at most six characters of the code are shown: "abcdefgh" becomes
        // "ABCDEF".
        p.DBtx_CodTar->setText(w_.quervana() ? code : code.left(6));
        p.DBtx_CodTar->setEnabled(false);
        p.DBtx_DenTar->setText(field(w_.rcsTarife_, "Den_Tarif").trimmed());
        const double tarif = fieldValue(w_.rcsTarife_, "Tarif").toDouble();
        p.txFm_DecoTar->setText(w_.quervana() ? field(w_.rcsTarife_, "Tarif")
                                           : numberText(corvalt::Value(tarif), QStringLiteral("##0.000000")));
        // Worked out from the rate, to four decimals with GCf_InRon set and to two without:
        // 1.23456 at 4.5 is 5.55552 and shows as 5.5555 or 5.56.
        if (!euro)
            p.DBtx_LeiNorm->setText(QStringLiteral("0"));
        else if (GCf_InRon != 0)
            p.DBtx_LeiNorm->setText(
                corvalt::Value(modGenerals::RoundHalfUp(corvalt::Value(GCf_CursSch.toDouble() * tarif), 4)).toInvariantString());
        else
            p.DBtx_LeiNorm->setText(fmt(GCf_CursSch.toDouble() * tarif, "######0.00"));
        p.DBtx_CCost->setText(field(w_.rcsTarife_, "CentCost").trimmed());
        p.DBtx_Cont->setText(field(w_.rcsTarife_, "Cont").trimmed());
        focus = p.DBtx_DenTar;
    } else {
        return;
    }
    // Comes after clearBoxes, which would empty the boxes again. With quervana() the panel has no
    // co-worker rows to fill.
    if (record && !w_.quervana()) fillCoworkers(field(w_.rcsRealizari_, "AlteMarci"));
    w_.DBgr_Datas0->setEnabled(false);
    w_.inForce_ = w_.actEditare_;
    w_.setVisible(w_.actEditare_, "actRezSel", false);
    w_.setValidCaption(QStringLiteral("Validez"));
    w_.publish();
    focus->setFocus();
}

// Works out amounts from the boxes and writes them back into boxes. Mode 0 turns a phase's amount
// into lei, 1 values the pieces by their phase, 2 values the interval by its rate, and 3 turns a
// rate into lei. Where a limit is tested, a value beyond it is written as 0, because it would not
// fit the amount's format.
void RealEntry::CalcEchivalente(int mode) {
    RealPanel& p = *w_.pnl_;
    const double curs = GCf_CursSch.toDouble();
    const bool ron = GCf_InRon != 0;
    // Edition 254 always values in the currency and reads norm times to the minute.
    const bool euro = GCf_CuSalVal >= 1 || w_.quervana();
    const bool seconds = GCf_MkTEch != 0 && !w_.quervana();
    switch (mode) {
        case 0: {
            // 1.5 at a GCf_CursSch of 4.9 gives 7.35, kept to 0.0001 with GCf_InRon set and to
            // 0.01 without.
            const double e = modGenerals::Val(p.txFm_DecoNorm->text());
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
                                                  w_.recalcPolicy());
            // An unknown model or phase sets the results to zero, so the amounts of an earlier
            // phase do not stay in view.
            if (!rs || rs->Eof()) {
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
                p.txTm_TimpNorm->setText(seconds ? QStringLiteral("00:00:00") : QStringLiteral("00:00"));
                return;
            }
            const double pieces = modGenerals::Val(p.DBtx_BucReal->text());
            const double deco = fieldValue(rs, "Deco_Faza").toDouble();
            if (!euro) {
                // Without the currency the phase's amount is already in lei: 40 pieces at 0.25
                // give 10.00, or 10.0000 with GCf_InRon set.
                const double v = rot(pieces * deco, ron ? 0.0001 : 0.01);
                if (v > (ron ? 99999.9999 : 9999999.99))
                    p.DBtx_LeiNorm->setText(ron ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
                else
                    p.DBtx_LeiNorm->setText(fmt(v, ron ? "####0.0000" : "####0.00"));
            } else {
                p.txFm_DecoNorm->setText(fmt(pieces * deco, "##0.000000"));
                // Read back from the box, so the lei follow from the six decimals the clerk sees:
                // 3 pieces at 0.1234567 show 0.370370, and that is what is multiplied.
                const double e = modGenerals::Val(p.txFm_DecoNorm->text());
                if (ron) {
                    const double v = rot(e * curs, 0.0001);
                    // 2000 at 4.9 gives 9800.0000; 2100 would give 10290, which is over the limit
                    // and becomes 0.0000.
                    p.DBtx_LeiNorm->setText(v > 9999.9999 ? QStringLiteral("0.0000") : fmt(v, "####0.0000"));
                } else {
                    const double v = rot(e * curs, 0.01);
                    p.DBtx_LeiNorm->setText(v > 9999999.99 ? QStringLiteral("0.00") : fmt(e * curs, "#######0.00"));
                }
            }
            // The amounts are already set at this point. If the norm time cannot be worked out,
            // the error is shown and the time box keeps its earlier text.
            try {
                // quervana() takes decimals in the pieces box and rounds them here, so 2.6 counts
                // as 3. In the other case panelKey keeps the point out of the box and the number
                // is taken as whole.
                if (w_.quervana())
                    p.txTm_TimpNorm->setText(mod_TimeClc::TimpNorm(fieldValue(rs, "Timp_Norm").toText(),
                                                                   fieldValue(rs, "Buc_Norm"),
                                                                   int16_t(std::lround(pieces)), false));
                else
                    p.txTm_TimpNorm->setText(mod_TimeClc::GetTimpNorm(*rs, int16_t(pieces)));
            } catch (const corvalt::Error& e) {
                Host().messageBox(e.numberAndDescription(), kTitle, 16);
            }
            break;
        }
        case 2: {
            const QString a = RealPanel::timeText(p.DFtx_Interval[0]), b = RealPanel::timeText(p.DFtx_Interval[1]);
            // The rate is per hour, so the interval is needed as a decimal number: 2.5 hours at a
            // rate of 4 are worth 10.
            const double hours =
                mod_TimeClc::OreMinToOre(
                    mod_TimeClc::GetInterval(part(a, true), part(a, false), part(b, true), part(b, false)))
                    .toDouble();
            auto rs = RealRecalc::GetRcsTarife(p.DBtx_CodTar->text().trimmed(), w_.recalcPolicy());
            // As with an unknown phase, an unknown rate code must not leave old amounts standing.
            if (!rs || rs->Eof()) {
                p.txFm_DecoNorm->setText(QStringLiteral("0.000000"));
                p.DBtx_LeiNorm->setText(QStringLiteral("0.00"));
                return;
            }
            const double value = hours * fieldValue(rs, "Tarif").toDouble();
            if (ron) {
                if (!euro) {
                    p.DBtx_LeiNorm->setText(fmt(value, "###0.0000"));
                } else {
                    // Rounded to six decimals, shown and read back as in mode 1, so that both
                    // boxes agree with each other.
                    p.txFm_DecoNorm->setText(fmt(rot(value, 0.000001), "###0.000000"));
                    const double e = modGenerals::Val(p.txFm_DecoNorm->text());
                    // A value of 10 at 4.9 gives 49.0000; from 9999.9999 upwards the box gets
                    // 0.0000.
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
            // Without the currency the rate is itself in lei and this box has nothing to convert,
            // so it gets 0.00, as it does for a product that is too large.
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

// Does what follows from leaving a box: works out the values that depend on it, or tidies its
// text. It runs only while a row is added or modified, and not while ExecAdd or ExecMod is still
// filling the panel.
void RealEntry::boxLeft(QWidget* box) {
    if (opening_ || (w_.modEditare_ != 1 && w_.modEditare_ != 2)) return;
    RealPanel& p = *w_.pnl_;
    const int k = w_.kind();
    if (box == p.DBtx_Model || box == p.DBtx_CodTar) {
        // panelKey shows actRezSel when the model or rate box gets the focus, and here it goes
        // away again. This stands before the picker test, so the action is hidden even when the
        // focus went to the picker.
        w_.setVisible(w_.actEditare_, "actRezSel", false);
        if (w_.inForce_ == w_.actEditare_) w_.publish();
    }
    // Moving into the picker box is not leaving the entry.
    if (w_.PickerOpen()) return;
    if (box == p.txFm_DecoNorm) {
        CalcEchivalente(0);
    } else if (box == p.DBtx_BucReal) {
        CalcEchivalente(1);
        // The rest of this branch is about the percentage, which quervana() does not show.
        if (w_.quervana()) return;
        // The percentage of a combined record depends on the phase, the interval, the pieces and
        // the date. Without a current employee or a readable date the box keeps what it had.
        if (k == RealWindow::AcordRegie && w_.rcsAngajati_ && !w_.rcsAngajati_->Eof()) {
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
        if (k == RealWindow::Acord) {
            CalcEchivalente(1);
        } else if (k == RealWindow::AcordRegie && !saving_) {
            // An empty model leads to ExecRezSel, a typed one to SelFaze, and the focus returns to
            // the model when SelFaze answers false. During a save neither runs, as they would
            // break into it.
            if (p.DBtx_Model->text().isEmpty())
                w_.ExecRezSel();
            else if (!w_.SelFaze())
                p.DBtx_Model->setFocus();
        }
    } else if (box == p.DBtx_CodTar) {
        p.DBtx_CodTar->setText(p.DBtx_CodTar->text().trimmed());
        // Time-work is valued again with the new code. A combined record only asks for a code when
        // the box was left empty.
        if (k == RealWindow::Regie)
            CalcEchivalente(2);
        else if (k == RealWindow::AcordRegie && !saving_ && p.DBtx_CodTar->text().isEmpty())
            w_.ExecRezSel();
    } else if (box == p.DBtx_DenMod || box == p.DBtx_DenTar) {
        auto* e = static_cast<QLineEdit*>(box);
        e->setText(e->text().trimmed());
    } else if (box == p.DFtx_Interval[0] || box == p.DFtx_Interval[1]) {
        // Edition 254 values a new interval only when the rate code is left or on saving.
        if (k == RealWindow::Regie && w_.nivelLista_ == 2 && !w_.quervana()) CalcEchivalente(2);
    } else if (box == p.txFm_DecoTar) {
        CalcEchivalente(3);
    } else if (box == p.cb_TipReal) {
        typeLayout();
    } else if (box == p.DFtx_Data) {
        // Must not run during a save: it would write a proposed start time over the one in the
        // box.
        if (!saving_ && !w_.quervana()) DFtx_Data_Validate();
    } else if (box == p.DBtx_AlteMarci2) {
        AlteMarciLeft();
    } else {
        // The array counts from 0, MarcaLeft from 1.
        for (int i = 0; i < 5; ++i)
            if (box == p.DBtx_Marca[i]) MarcaLeft(i + 1);
    }
}

// Answers in the manner of a Qt event filter: true stops the event, false lets the box have it. A
// gained focus is only accompanied and goes on to the box; a key press may be used up here.
bool RealEntry::panelKey(QObject* watched, QEvent* event) {
    if (!w_.pnl_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // The watched object can be an editor within a box, so the tests below compare the box that
    // boxOf finds. A null means that the object is not the panel's concern.
    QWidget* box = w ? w_.pnl_->boxOf(w) : nullptr;
    if (!box) return false;
    RealPanel& p = *w_.pnl_;
    const int k = w_.kind();
    if (event->type() == QEvent::FocusIn) {
        if (box == p.DBtx_Model || box == p.DBtx_CodTar) {
            auto rez = w_.actEditare_->Item(QStringLiteral("actRezSel"));
            rez->setCaption(box == p.DBtx_Model ? QStringLiteral("Modele") : QStringLiteral("Tarife"));
            rez->setVisible(true);
            if (w_.inForce_ == w_.actEditare_) w_.publish();
        } else if (box == p.DBtx_LeiNorm) {
            Host().logDebug(QStringLiteral("DBTX_LeiNorm"), QString());
        }
        // Queued, so the text is selected after the box has dealt with the focus event; selected
        // at once, it could lose the selection again in that handling.
        if (auto* e = qobject_cast<QLineEdit*>(box)) QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        // Enter goes to the next box in the window's order; only the rates have their own steps.
        // From DBtx_Cont it returns to the start, which is the code for a new rate and the name
        // for an existing one, whose code is greyed.
        QWidget* next = nullptr;
        if (k == RealWindow::Tarife) {
            if (box == p.DBtx_CodTar) next = p.DBtx_DenTar;
            else if (box == p.DBtx_DenTar) next = p.txFm_DecoTar;
            else if (box == p.DBtx_Cont) next = w_.modEditare_ == 1 ? static_cast<QWidget*>(p.DBtx_CodTar) : p.DBtx_DenTar;
        }
        if (next)
            next->setFocus();
        else
            w_.focusNext();
        return true;
    }
    // Keys without text, such as the arrows, go on to the box; the tests below need a first
    // character.
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    // Quote characters are kept out of the names and descriptions, and with quervana() out of the
    // two codes as well.
    if ((box == p.DBtx_DenMod || box == p.DBtx_DescFaza || box == p.DBtx_DenTar || box == p.DBtx_Cont ||
         (w_.quervana() && (box == p.DBtx_Model || box == p.DBtx_CodTar))) &&
        (c == QLatin1Char('\'') || c == QLatin1Char('"')))
        return true;
    if (box == p.DBtx_CCost) {
        const int code = c.unicode();
        // Backspace (8), tab (9) and the characters from "0" (48) to "z" (122) pass; a space (32)
        // or a hyphen (45) is swallowed.
        if (!(code == 8 || code == 9 || (code >= 48 && code <= 122))) return true;
    }
    // These numbers are whole and not negative, so the sign and the point are swallowed. With
    // quervana() the pieces may have decimals and are left out of the test.
    if ((box == p.DBtx_NrFaza || (box == p.DBtx_BucReal && !w_.quervana())) &&
        (c == QLatin1Char('-') || c == QLatin1Char('.')))
        return true;
    // The rate's boxes take capitals while a rate is added.
    if (k == RealWindow::Tarife && w_.modEditare_ == 1 && c.isLower() &&
        (box == p.DBtx_CodTar || box == p.DBtx_DenTar || box == p.DBtx_CCost || box == p.DBtx_Cont)) {
        // insert() puts the capital at the cursor, over a selection if there is one. Returning
        // true then keeps the small letter from being typed after it.
        static_cast<QLineEdit*>(box)->insert(t.toUpper());
        return true;
    }
    return false;
}

// The rows of a new combined record follow the type chosen.
void RealEntry::typeLayout() {
    // An existing record keeps its type, so only a new one is laid out again.
    if (w_.modEditare_ != 1) return;
    RealPanel& p = *w_.pnl_;
    const QString tip = p.cb_TipReal->currentText();
    if (tip.isEmpty()) {
        LayoutPanel(5);
        return;
    }
    LayoutPanel(4);
    // A change of type starts the row's values anew: co-workers, code and amounts are reset, while
    // the date and the interval stay as typed.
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

// Proposes the start time of a new combined record: the latest stop time stored for the employee
// on that day, so that one row follows on from another. It stays at 00:00 without a current
// employee, without an earlier row or after a failed query.
void RealEntry::DFtx_Data_Validate() {
    if (w_.modEditare_ != 1 || w_.kind() != RealWindow::AcordRegie) return;
    RealPanel& p = *w_.pnl_;
    QString start = QStringLiteral("00:00");
    if (w_.rcsAngajati_ && !w_.rcsAngajati_->Eof()) {
        // For a foreman only the rows entered under his own account count. Sorting by hour and
        // then by minute, both downwards, puts the latest stop first: 14:30 comes before 14:05 and
        // 9:50.
        const QString sql =
            QStringLiteral("SELECT Ora_Stop, Min_Stop FROM pRealizat WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
            (w_.foreman_ ? QStringLiteral(" AND Oper = '") + DBUtils::QuoteSql(w_.account_) + QLatin1Char('\'') : QString()) +
            QStringLiteral(" AND Marca = ") + field(w_.rcsAngajati_, "Marca") + QStringLiteral(" and Data = '") +
            p.dateText() + QStringLiteral("' ORDER BY Ora_Stop DESC, Min_Stop DESC LIMIT 1");
        try {
            auto rs = DBConn->Execute(sql);
            // Hour and minute are filled up to two digits, so 7 and 5 become "07:05", the form
            // that part() reads by position.
            if (rs && !rs->Eof())
                start = QStringLiteral("%1:%2")
                            .arg(fieldValue(rs, "Ora_Stop").toInt32(), 2, 10, QLatin1Char('0'))
                            .arg(fieldValue(rs, "Min_Stop").toInt32(), 2, 10, QLatin1Char('0'));
        } catch (const corvalt::Error& e) {
            // Logged without a message box, since the time is only a proposal and the clerk can
            // type his own.
            Host().logError(QStringLiteral("sqlCmd [") + sql + QLatin1Char(']'), QString());
            Host().logError(QStringLiteral("Err.Description [") + e.description() + QLatin1Char(']'), QString());
        }
    }
    // Replaces the start time that stood there, also when the date was left unchanged, and leads
    // the clerk on to the type.
    RealPanel::setTimeText(p.DFtx_Interval[0], start);
    p.cb_TipReal->setFocus();
}

void RealEntry::MarcaLeft(int k) {
    // RealCoworkers holds nothing but a reference to the panel, so one can be made for each call
    // and dropped after it.
    RealCoworkers(*w_.pnl_).MarcaLeft(k);
}

void RealEntry::AlteMarciLeft() {
    RealCoworkers(*w_.pnl_).AlteMarciLeft();
}

void RealEntry::fillCoworkers(const QString& list) {
    RealCoworkers(*w_.pnl_).Fill(list);
}

void RealEntry::clearCoworkers() {
    RealCoworkers(*w_.pnl_).Clear();
}

}  // namespace corvalt::output
