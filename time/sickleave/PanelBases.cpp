/*
 * Reacts to what the clerk does on the certificate panel and keeps its dependent boxes in step.
 * Nearly every handler follows one path: take a certificate from certificate_, let the mod_FB
 * routines recompute it, and put the results back with putSume, putZile or setText. That
 * certificate is a copy, so a change to it shows on the panel only once it is put back, and a
 * handler that has just changed a box asks for a new one. focusMoved sends focus changes to the
 * other handlers; the working month and archive state come from globals.
 */
#include "time/sickleave/PanelBases.h"

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "shell/OthersUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/CertificatePanel.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/PanelRules.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/ZileEditFB.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::timesick {

using namespace fbform;
using corvalt::Currency;
using corvalt::Value;

namespace {

// Looks at the digits alone: "", "0000-00-00" and "0000/00/00" are empty, while "2024-00-00" is
// not.
bool emptyDateText(const QString& t) {
    QString digits = t;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digits.isEmpty() || digits.count(QLatin1Char('0')) == digits.size();
}

// An invalid date, such as an empty box, does not count as another month.
bool otherMonth(const QDate& d) {
    return d.isValid() && (d.year() != GCf_A_s || d.month() != GCf_L_s);
}

void box2(const QString& first, const QString& second, int flags = kExclamation) {
    Host().messageBox(first + QStringLiteral("\r\r") + second, kTitle, flags);
}

}  // namespace

PanelBases::PanelBases(CertificatePanel& panel, std::function<mod_FB::FoaieBoala()> certificate,
                       const std::shared_ptr<stravon::DBRecordset>& calendar)
    : panel_(panel), certificate_(std::move(certificate)), calendar_(calendar) {}

// Works out which boxes the focus left or entered and runs their handlers in a fixed order. A
// control missing from the panel is neither left nor entered.
void PanelBases::focusMoved(QWidget* old, QWidget* now, const QPalette& colours,
                            const std::function<void(const char*, bool)>& showAction) {
    // A bound box holds an inner editor, so a move between the box and its own child counts as
    // staying inside; a null widget is inside nothing, so losing the focus altogether counts as
    // leaving.
    const auto inside = [](QWidget* w, QWidget* of) { return w && of && (w == of || of->isAncestorOf(w)); };
    const auto left = [&](const char* n) {
        QWidget* c = panel_.ctl(QLatin1String(n));
        return inside(old, c) && !inside(now, c);
    };
    const auto entered = [&](const char* n) {
        QWidget* c = panel_.ctl(QLatin1String(n));
        return inside(now, c) && !inside(old, c);
    };
    // Checked first because the other steps would compute with a day count that was just refused;
    // the return skips them all.
    if (left("DBtx_zBCal") && !calendarDaysWithinMonth()) return;
    for (const char* n : {"DBtx_zBCal", "DBtx_zB(1)", "DBtx_zB(3)", "DBtx_zB(4)", "DBtx_zB(6)", "DBtx_zB(9)",
                          "DBtx_zB(10)"})
        if (left(n)) editZile(QLatin1String(n));
    if (left("DBtx_zBU")) editZilePlatite(true);
    if (left("DBtx_zBA")) editZilePlatite(false);
    if (left("DBtx_PrMaj")) editProcMaj();
    // At a detail level above 0 the daily amount is derived from the new base and shown before
    // editZile recomputes the sums, which start from the panel's boxes.
    if (left("txFm_BazaZil")) {
        if (GCf_CuDetFB > 0) {
            mod_FB::FoaieBoala fb = certificate_();
            mod_FB::ClcSumaZil(fb);
            panel_.putSume(fb);
        }
        // An empty name means there is no day box to rewrite: the day checks and the sums alone
        // are run.
        editZile(QString());
    }
    if (left("DBtx_zClcFB") || left("txFm_SLuniFB") || left("txFm_SumaZil")) clcSume();
    if (left("TxDt_FB(0)")) leaveDataFB(0);
    if (left("TxDt_FB(1)")) leaveDataFB(1);
    for (const char* n : {"TxDt_Acordarii", "TxDt_CMI(0)", "TxDt_CMI(1)"})
        if (left(n)) leaveDataAcord(QLatin1String(n));
    if (left("TxDt_PlAsig")) leavePlAsig();
    for (const char* n : {"DBtx_CMser(0)", "DBtx_CMnr(0)", "DBtx_CMser(1)", "DBtx_CMnr(1)"}) {
        // Stored empty series and numbers are one blank, so the text is trimmed on entry to let
        // the clerk type from the first position.
        if (entered(n)) panel_.setText(QLatin1String(n), panel_.text(QLatin1String(n)).trimmed());
        if (left(n)) {
            // The episode follows the series and number.
            mod_FB::FoaieBoala fb = certificate_();
            mod_FB::RecalculeazaFB(fb);
            panel_.setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
            panel_.putSume(fb);
        }
    }
    // The check box with the focus takes the highlight colour.
    for (auto* b : panel_.frame()->findChildren<fernholt::DBCheckBox*>()) {
        const bool in = inside(now, b), out = inside(old, b);
        // Equal values mean that the box was not involved or that the focus moved within it, so
        // its colour stays.
        if (in == out) continue;
        QPalette p = b->palette();
        p.setColor(QPalette::Window, in ? colours.color(QPalette::Highlight) : colours.color(QPalette::Window));
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
    if (entered("DBtx_PrMaj"))
        if (auto* e = panel_.tx(QStringLiteral("DBtx_PrMaj"))->findChild<QLineEdit*>()) e->selectAll();
    if (entered("DBtx_zClcFB") || entered("txFm_SLuniFB")) {
        showAction("actFBant", true);
        showAction("actBazeCAS", true);
    }
    if (entered("txFm_BazaZil")) {
        showAction("actBazeCAS", true);
        showAction("actFBant", GCf_CuDetFB > 0);
    }
}

// The episode's days, the percentage and the amounts after a change of its dates.
void PanelBases::recalcEpisod() {
    // The order counts: the episode's total days choose the percentage row in setProcent, and the
    // amounts are computed last, with both already in the certificate.
    mod_FB::FoaieBoala fb = certificate_();
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    panel_.setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    panel_.putSume(fb);
}

// Starts from the panel's current boxes, so callers write their changes there first.
void PanelBases::clcSume() {
    mod_FB::FoaieBoala fb = certificate_();
    mod_FB::ClcSumeFB(fb);
    panel_.putSume(fb);
}

// Changes the certificate passed in, not the panel. With the box cleared, or in the archive,
// PrClcFB keeps the value it came with.
void PanelBases::setProcent(mod_FB::FoaieBoala& fb) const {
    if (panel_.ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 1 && !InArh)
        fb.PrClcFB = mod_FB::ProcentFB(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
}

// Compares the day counts, refreshes the three total boxes and reports on the status line. It
// informs and does not block: a failed check changes the message alone.
void PanelBases::statusInegalitati() {
    const auto z = [this](const char* n) { return mod_FB::NumarZile(panel_.text(QLatin1String(n))); };
    const int16_t r = mod_FB::VerifInegalitatiFB(z("DBtx_zBCal"), z("DBtx_zB(9)") + z("DBtx_zB(10)"), z("DBtx_zBU"),
                                                 z("DBtx_zB(3)"), z("DBtx_zB(4)"), z("DBtx_zBA"), z("DBtx_zB(6)"), nullptr);
    // The totals are derived from their parts: 5 unit days and 9 insurance days show 14 in
    // DBtx_zB(7).
    panel_.setText(QStringLiteral("DBtx_zB(7)"), QString::number(z("DBtx_zBU") + z("DBtx_zBA")));
    panel_.setText(QStringLiteral("DBtx_zB(8)"), QString::number(z("DBtx_zB(4)") + z("DBtx_zB(6)")));
    panel_.setText(QStringLiteral("DBtx_zB(1)"), QString::number(z("DBtx_zB(9)") + z("DBtx_zB(10)")));
    wfZorvexInterface::SetTextLCD(r > 0 ? QStringLiteral("ATENTIE - incorectitudine in date, inegalitati nerespectate...")
                                        : QStringLiteral("inegalitati respectate..."));
}

// Returns false after telling the clerk, and sends the focus back to the box. In April the limit
// is 30, so 30 passes and 31 is refused.
bool PanelBases::calendarDaysWithinMonth() {
    // The certificate's calendar days are those it covers in the working month: no more
    // than the month has.
    const QString name = QStringLiteral("DBtx_zBCal");
    const int32_t typed = mod_FB::NumarZile(panel_.text(name));
    const int month = QDate(GCf_A_s, GCf_L_s, 1).daysInMonth();
    if (typed <= month) return true;
    box2(QStringLiteral("Zile cal. : cel mult %1 (zilele lunii %2.%3), nu %4 !").arg(month).arg(GCf_L_s).arg(GCf_A_s).arg(typed),
         QStringLiteral("Zilele calendaristice ale certificatului in luna sunt intre 0 si %1 ...").arg(month));
    fernholt::DBTextBox* box = panel_.tx(name);
    // Delayed until the current focus change has finished, since setting the focus in the middle
    // of it could be undone. The box is the timer's context, so nothing runs if it is destroyed
    // first.
    QTimer::singleShot(0, box, [box] {
        if (QLineEdit* e = box->findChild<QLineEdit*>()) {
            e->setFocus(Qt::OtherFocusReason);
            e->selectAll();
        }
    });
    return false;
}

// Rewrites the named box as a clean number, then checks the days and recomputes the amounts, in
// that order so that both see the rewritten value.
void PanelBases::editZile(const QString& name) {
    if (!name.isEmpty()) panel_.setText(name, QString::number(mod_FB::NumarZile(panel_.text(name))));
    statusInegalitati();
    clcSume();
}

// Runs when the unit's (true) or the insurance's (false) paid days are left. Besides tidying the
// number it fits both counts to the working days when daily timekeeping mode 2 is on.
void PanelBases::editZilePlatite(bool unitate) {
    const QString left = unitate ? QStringLiteral("DBtx_zBU") : QStringLiteral("DBtx_zBA");
    const QDate inc = dateBox(panel_.text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(panel_.text(QStringLiteral("TxDt_FB(1)")));
    // With a start or end outside the working month, paid days are not accepted: a value other
    // than 0 clears both day boxes, their total and the six amounts. A 0 goes on to the normal
    // path.
    if ((otherMonth(inc) || otherMonth(sf)) && mod_FB::NumarZile(panel_.text(left)) != 0) {
        for (const char* n : {"DBtx_zBA", "DBtx_zBU", "DBtx_zB(7)"}) panel_.setText(QLatin1String(n), QStringLiteral("0"));
        for (int i = 0; i < 6; ++i) panel_.setText(el("DBtx_LB", i), money(Currency()));
        return;
    }
    panel_.setText(QStringLiteral("DBtx_zBCal"), QString::number(mod_FB::NumarZile(panel_.text(QStringLiteral("DBtx_zBCal")))));
    panel_.setText(left, QString::number(mod_FB::NumarZile(panel_.text(left))));
    // The enabled state of the two boxes tells the fitting routine which counts it has to work
    // with, and unitate says which one the clerk just typed. The fitted numbers are written before
    // its messages are shown.
    if (GCf_CuPontZi == 2) {
        const mod_FB::FoaieBoala fb = certificate_();
        const int16_t w = mod_FB::ClcZileLucrFB(fb, calendar_);
        const mod_FB::ZilePotrivite r =
            mod_FB::PotrivesteZilePlatite(fb.ZBU, fb.ZBA, w, panel_.tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                          panel_.tx(QStringLiteral("DBtx_zBA"))->isEnabled(), unitate);
        panel_.setText(QStringLiteral("DBtx_zBU"), QString::number(r.zbu));
        panel_.setText(QStringLiteral("DBtx_zBA"), QString::number(r.zba));
        for (const mod_FB::CasetaFB& b : r.casete) Host().messageBox(b.text, kTitle, b.flags);
    }
    statusInegalitati();
    clcSume();
}

void PanelBases::editProcMaj() {
    panel_.setText(QStringLiteral("DBtx_PrMaj"), QString::number(mod_FB::NumarZile(panel_.text(QStringLiteral("DBtx_PrMaj")))));
    clcSume();
}

// Ticked, the daily base is open for typing and nothing is recomputed yet; cleared, the box closes
// and the amounts are worked out again.
void PanelBases::introMan() {
    const bool on = panel_.ck(QStringLiteral("DBck_IntroMan"))->Value() != 0;
    panel_.enable(QStringLiteral("txFm_BazaZil"), on);
    if (!on) clcSume();
}

// Accepting the computed daily amount closes the box of the used amount and copies the computed
// one into it. Withdrawing the acceptance opens the box and leaves the amount as a starting point.
void PanelBases::accept() {
    const bool on = panel_.ck(QStringLiteral("DBck_AcceptSZil"))->Value() != 0;
    panel_.enable(QStringLiteral("txFm_SumaZil"), !on);
    if (on) {
        panel_.setText(QStringLiteral("txFm_SumaZil"), panel_.text(QStringLiteral("txFm_SumaZilClc")));
        clcSume();
    }
}

// Ticking sets both paid day counts to 0. Clearing brings nothing back, since the earlier counts
// are not kept.
void PanelBases::neplatita() {
    if (panel_.ck(QStringLiteral("DBck_Neplatita"))->Value() == 0) return;
    panel_.setText(QStringLiteral("DBtx_zBU"), QStringLiteral("0"));
    panel_.setText(QStringLiteral("DBtx_zBA"), QStringLiteral("0"));
    clcSume();
}

// The paid days after a change of the dates, in daily timekeeping mode 2.
void PanelBases::zilePlatiteDupaDate(mod_FB::FoaieBoala& fb) {
    // Without calendar days there is nothing to share out.
    if (GCf_CuPontZi != 2 || fb.ZBCal <= 0) return;
    // Edition 252 splits the days anew on each call. Elsewhere they are checked only when they
    // disagree with the working days: with 10 working days, 3 + 7 is left alone while 3 + 5 goes
    // to VerifZilePlatite.
    if (mod_FB::Editie252()) {
        mod_FB::ImparteZilePlatite(fb, calendar_);
    } else if (mod_FB::ClcZileLucrFB(fb, calendar_) != fb.ZBU + fb.ZBA) {
        mod_FB::VerifZilePlatite(fb, panel_.tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                 panel_.tx(QStringLiteral("DBtx_zBA"))->isEnabled(), calendar_);
    }
}

// Goes from the dates to the calendar days, the episode's total, the percentage, the paid days and
// the amounts, each step using the one before. The panel is written at the end, so the early
// return for dates out of order leaves the day and amount boxes untouched.
void PanelBases::leaveDataFB(int i) {
    const QString box = el("TxDt_FB", i);
    // Done before the certificate is taken, so that the certificate is built after the box has
    // been rewritten.
    const QDate own = panel_.renormalize(box);
    mod_FB::FoaieBoala fb = certificate_();
    // Dates that cannot stand are named to the clerk. An end before the start is mended
    // where it was typed: the box keeps the focus and the days stay as they were; a date
    // of another month has its days counted below as ever.
    using Verdict = mod_FB::CertificateChecks::DatesVerdict;
    if (mod_FB::CertificateChecks(mod_FB::CheckMonth::Current(), mod_FB::BoxAnswers()).datesLeft(fb, own) ==
        Verdict::OutOfOrder) {
        // After the box has closed and given the window its focus back.
        if (QWidget* w = panel_.ctl(box)) QTimer::singleShot(0, w, [this, box] { panel_.focusInto(box); });
        return;
    }
    fb.ZBCal = mod_FB::ClcZCalFB(fb.D_InFB, fb.D_SfFB);
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    zilePlatiteDupaDate(fb);
    // Repeated because zilePlatiteDupaDate may have changed ZBU and ZBA since the first
    // computation.
    mod_FB::ClcSumeFB(fb);
    panel_.setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    panel_.setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    panel_.putZile(fb);
    // The grant date is proposed from the start date only while it is empty, so a date the clerk
    // entered is not overwritten.
    if (fb.DataAcordCM.isEmpty() && emptyDateText(panel_.text(QStringLiteral("TxDt_Acordarii"))))
        panel_.setText(QStringLiteral("TxDt_Acordarii"), fb.D_InFB.isEmpty() ? QStringLiteral("0000-00-00") : fb.D_InFB);
}

// The initial certificate's dates are rewritten in normal form first; the grant date is used as it
// stands. Both kinds then recompute the episode.
void PanelBases::leaveDataAcord(const QString& name) {
    if (name != QLatin1String("TxDt_Acordarii")) {
        panel_.renormalize(name);
    }
    recalcEpisod();
}

// Checks the first day paid by the insurance fund against the shares of the certificate's type. A
// date that does not fit is cleared, or replaced by the start date when the fund pays alone.
void PanelBases::leavePlAsig() {
    auto* d = qobject_cast<zenthor::TextDate*>(panel_.ctl(QStringLiteral("TxDt_PlAsig")));
    if (!d || !d->isEnabled()) return;
    mod_FB::FoaieBoala fb = certificate_();
    const size_t rand = size_t(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
    // Rows 1 and 2 of the table hold the unit's and the fund's shares; a value above 0 means that
    // this side pays for the type.
    const bool e = GCf_PrFB[1][rand] > 0, a = GCf_PrFB[2][rand] > 0;
    const QString typed = d->CDateYMD();
    const QDate plAsig = dateBox(typed);
    const bool empty = emptyDateText(typed);
    // The box is rewritten before the checks, with an unreadable date shown as zeros; the typed
    // text is kept to tell an empty box from a wrong date.
    putDate(d, plAsig.isValid() ? plAsig.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    const QDate inc = dateBox(panel_.text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(panel_.text(QStringLiteral("TxDt_FB(1)")));
    const QString anulez = QStringLiteral("Se anuleaza data de inceput a platii de catre asigurari.");
    // Here the unit has a share or the fund has none. The tests run from general to particular and
    // the first that fits gives the message, so a date in another month is reported as such and
    // not as outside the certificate. An empty box passes them without a message.
    if (!(!e && a)) {
        QString first, second = anulez;
        if (!plAsig.isValid() && !empty) {
            first = QStringLiteral("Data de inceput a platii de catre asigurari invalida ...");
        } else if (otherMonth(plAsig)) {
            first = QStringLiteral("Atentie, data de inceput a platii de catre asigurari nu e in luna de lucru ...");
        } else if (inc.isValid() && sf.isValid() && plAsig.isValid() && (plAsig < inc || plAsig > sf)) {
            first = QStringLiteral(
                "Atentie, data de inceput a platii de catre asigurari nu e in intervalul foii de boala ...");
        } else if (e && !a && inMonth(plAsig)) {
            first = QStringLiteral("Aceasta foaie de boala nu poate fi platita de asigurari ...");
            second = QStringLiteral("Se anuleaza data de inceput a platii de asigurari.");
        }
        if (!first.isEmpty()) {
            box2(first, second);
            putDate(d, QStringLiteral("0000-00-00"));
        }
    } else {
        const QString autocompl = QStringLiteral("Daca e completata data de inceput, se autocompleteaza.");
        const bool same = typed == panel_.text(QStringLiteral("TxDt_FB(0)")) && plAsig.isValid();
        // When the fund pays alone its first day has to be the start: with a start of 2024-05-06,
        // a typed 2024-05-08 brings the message and becomes 2024-05-06. Without a valid start the
        // box goes back to zeros.
        if (!same) {
            box2(empty ? QStringLiteral("Aceasta foaie de boala poate fi platita numai de asigurari ...")
                       : QStringLiteral("Data platii de asigurari difera de cea de inceput ..."),
                 autocompl);
            putDate(d, inc.isValid() ? inc.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
        }
    }
    // Taken again because the date box may have been rewritten above.
    fb = certificate_();
    zilePlatiteDupaDate(fb);
    mod_FB::ClcSumeFB(fb);
    panel_.putZile(fb);
}

// Opens or closes the four boxes of the initial certificate. Ticking restores their values from
// the stored row's current position, or leaves them as they are when there is no row set; clearing
// empties them and recomputes the episode, which no longer has an initial certificate.
void PanelBases::contin(const std::shared_ptr<stravon::DBRecordset>& stored) {
    const bool on = panel_.ck(QStringLiteral("DBck_InContin"))->Value() != 0;
    const char* const initial[] = {"DBtx_CMser(1)", "DBtx_CMnr(1)", "TxDt_CMI(0)", "TxDt_CMI(1)"};
    for (const char* n : initial) panel_.enable(QLatin1String(n), on);
    if (on) {
        if (stored) {
            const auto t = [&stored](const char* c) {
                const Value v = fieldOf(stored, c);
                return v.isNull() ? QString() : v.toText().trimmed();
            };
            const auto dt = [&stored](const char* c) {
                const QString v = mod_FB::TextData(fieldOf(stored, c));
                return v.isEmpty() ? QStringLiteral("0000/00/00") : v;
            };
            panel_.setText(QStringLiteral("DBtx_CMser(1)"), t("Se_CCMi"));
            panel_.setText(QStringLiteral("DBtx_CMnr(1)"), t("Nr_CCMi"));
            panel_.setText(QStringLiteral("TxDt_CMI(0)"), dt("Data_CCMi"));
            panel_.setText(QStringLiteral("TxDt_CMI(1)"), dt("Data_CCMi_acordare"));
        }
        return;
    }
    panel_.setText(QStringLiteral("DBtx_CMser(1)"), QString());
    panel_.setText(QStringLiteral("DBtx_CMnr(1)"), QString());
    panel_.setText(QStringLiteral("TxDt_CMI(0)"), QStringLiteral("0000-00-00"));
    panel_.setText(QStringLiteral("TxDt_CMI(1)"), QStringLiteral("0000-00-00"));
    recalcEpisod();
}

// The percentage follows the type while its box is ticked: ticking it closes the box
// and, in the working month, brings back the episode's percentage and the amounts;
// clearing it opens the box for the clerk's own percentage, which then stays.
void PanelBases::recalcProc() {
    if (panel_.ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 0) {
        // In the archive the percentage stays closed even with the box cleared.
        if (!InArh) panel_.enable(QStringLiteral("DBtx_PrClcFB"), true);
        return;
    }
    panel_.enable(QStringLiteral("DBtx_PrClcFB"), false);
    // An archived month gets no recalculation, so its stored percentage and amounts stay on the
    // panel.
    if (InArh) return;
    mod_FB::FoaieBoala fb = certificate_();
    mod_FB::RecalculeazaFB(fb, true);
    panel_.setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    panel_.putSume(fb);
}

// Computes the paid and unpaid days from the panel's fields by the rules object and writes them
// back, then the amounts. Errors inside the try block are logged and shown, and boxes already
// written keep their new values.
void PanelBases::paidDays() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Calcule zile platite"));
    mod_FB::PaidDaysInput in;
    in.acordare = dateBox(panel_.text(QStringLiteral("TxDt_Acordarii")));
    in.inceput = dateBox(panel_.text(QStringLiteral("TxDt_FB(0)")));
    in.sfarsit = dateBox(panel_.text(QStringLiteral("TxDt_FB(1)")));
    in.inContinuare = panel_.ck(QStringLiteral("DBck_InContin"))->Value() == 1;
    in.acordareInitial = dateBox(panel_.text(QStringLiteral("TxDt_CMI(1)")));
    const mod_FB::PanelRules rules(mod_FB::CheckMonth::Current());
    // The dates are tested before the rest is gathered: a refusal text stops the calculation with
    // the panel unchanged.
    if (const QString refuz = rules.datesRefusal(in); !refuz.isEmpty()) {
        Host().messageBox(refuz, kTitle, kStop);
        return;
    }
    try {
        in.tip = panel_.tipBoala();
        in.aviz = panel_.ck(QStringLiteral("DBck_Aviz"))->Value();
        in.urgenta = panel_.ck(QStringLiteral("DBck_Urg_mc"))->Value();
        in.zileTotale = int16_t(modGenerals::ValRegional(panel_.text(QStringLiteral("DBtx_zBCalTotale"))));
        in.codIAS = panel_.text(QStringLiteral("DBtx_CodIAS")).trimmed();
        in.serie = panel_.text(QStringLiteral("DBtx_CMser(0)"));
        in.numar = panel_.text(QStringLiteral("DBtx_CMnr(0)"));
        in.serieInitial = panel_.text(QStringLiteral("DBtx_CMser(1)"));
        in.numarInitial = panel_.text(QStringLiteral("DBtx_CMnr(1)"));
        in.locPrescriere = panel_.placeBox()->ID();
        in.programNational = panel_.ck(QStringLiteral("DBck_ProgramNational"))->Value();
        const mod_FB::PaidDays d = rules.paidDays(in);
        panel_.setText(QStringLiteral("DBtx_zBU"), QString::number(d.unitate));
        panel_.setText(QStringLiteral("DBtx_zBA"), QString::number(d.asigurari));
        panel_.setText(QStringLiteral("DBtx_zB(1)"), QString::number(d.neplatita));
        panel_.setText(QStringLiteral("DBtx_zB(9)"), QString::number(d.neplUnit));
        panel_.setText(QStringLiteral("DBtx_zB(10)"), QString::number(d.neplAsig));
        panel_.setText(QStringLiteral("DBtx_zB(7)"), QString::number(d.platite()));
        // The amounts follow the new days.
        clcSume();
        // Days paid at a daily base of 0: the clerk is told where the base comes from.
        const mod_FB::FoaieBoala fb = certificate_();
        // The certificate was taken after the amounts were recomputed, so this test sees the new
        // days. An empty notice means that there is nothing to tell.
        if (mod_FB::PaysNothingAtBaseZero(fb)) {
            const QString notice = rules.zeroBaseNotice(fb, mod_FB::PanelRules::MonthsInProgram(fb.Marca));
            if (!notice.isEmpty()) {
                wfZorvexInterface::SetTextLCD(QStringLiteral("Baza de calcul zilnica 0"));
                Host().messageBox(notice, kTitle, kInformation);
            }
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_FB::CalcZilePlatite"));
        Host().messageBox(QStringLiteral("Eroare la calcularea zilelor platite ...\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, kStop);
    }
}

// Informs only: the type and the box stay as they are.
void PanelBases::aviz() const {
    const QString cod = mod_FB::GetCodIAS(panel_.tipBoala());
    if (panel_.ck(QStringLiteral("DBck_Aviz"))->Value() == 0 &&
        (cod == QLatin1String("02") || cod == QLatin1String("03") || cod == QLatin1String("04")))
        wfCommon::MsgBoxEx(QStringLiteral("Pentru codurile 02, 03, 04 fara aviz ITM/DSP devin boala obisnuita ..."),
                           QString(), kExclamation, kTitle);
}

void PanelBases::urgency() const {
    const int16_t t = panel_.tipBoala();
    const int16_t n = mod_FB::TipDupaUrg(t, panel_.ck(QStringLiteral("DBck_Urg_mc"))->Value() != 0);
    // The type box is set only when the type really changes, so an unchanged choice is not written
    // again.
    if (n != t) panel_.typeBox()->setID(Value(int32_t(n)));
}

// Refreshes the bases through a stored procedure where the database has it, then opens the window
// of bases for the employee's certificate.
void PanelBases::showBases(QWidget* window, int32_t marca, bool editing,
                           const std::shared_ptr<stravon::DBRecordset>& rows) const {
    const QString proc = QStringLiteral("Corvalt_RecalculBazeCAS");
    try {
        if (stravon::Dialect::ObjectExists(*DBConn, proc)) {
            stravon::RoutineArgs a = {Value(int32_t(CCod_Unit)), Value(marca)};
            stravon::CallProcedure(DBConn, proc, a);
        }
    } catch (const corvalt::Error& e) {
        // A failed recalculation is logged without a message and the window still opens, with the
        // bases as they are.
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::ShowFormBazaCAS"));
    }
    int16_t tip = 0, aviz = 0;
    // While editing, the type and opinion come from the panel, since the row may still hold older
    // values; otherwise they come from the current row. With no current row both stay 0.
    if (editing) {
        tip = panel_.tipBoala();
        aviz = panel_.ck(QStringLiteral("DBck_Aviz"))->Value();
    } else if (rows && !rows->IsEmpty() && !rows->Eof() && !rows->Bof()) {
        tip = int16_t(num(fieldOf(rows, "CodBoala")));
        aviz = int16_t(num(fieldOf(rows, "Aviz")));
    }
    frmC_BzCAS w;
    // Outside editing the first type argument is -1, while the second still carries the row's
    // type. The window is shown only if FormInit succeeds.
    if (w.FormInit(window, editing ? tip : int16_t(-1), tip, aviz)) w.ShowModal(window);
}

}  // namespace corvalt::time::timesick
