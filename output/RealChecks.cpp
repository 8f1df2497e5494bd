// The checks before the output window saves an entry.
#include "output/RealChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "output/OutputBoxes.h"
#include "output/RealPanel.h"
#include "output/RealRecalc.h"
#include "output/RealWindow.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::output {

namespace {

// With quervana() this is the whole message and the reason goes into the description.
const QString kInvalidMsg = QStringLiteral("Date invalide. Va rugam sa corectati...");
// Built from kInvalidMsg, so it must stay below it. refuse() cuts off exactly this prefix, line
// ends included, so a retyped copy that differs in one character would stay in the description.
const QString kInvalid = kInvalidMsg + QStringLiteral("\r\r");

// Reads the current row, so callers first test for a null recordset and for Eof().
corvalt::Value fieldValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}
// A clock or norm time that counts no time ("00:00", " 0:00", "0:00:00").
bool zeroTime(const QString& t) {
    // "0:00:00" splits into 0, 0 and 0 and counts as no time, while "0:05" stops at the 5. A part
    // that is empty or not a number reads as 0, so an empty text counts as no time too.
    const QStringList parts = t.trimmed().split(QLatin1Char(':'));
    for (const QString& p : parts)
        if (p.trimmed().toInt() != 0) return false;
    return true;
}

}  // namespace

// Takes the day from the database, so the date rules do not hang on the clock of the clerk's
// machine. Only a corvalt::Error is logged and replaced by the local day; another exception goes
// on to the caller.
corvalt::Date RealChecks::ServerToday() {
    try {
        return stravon::Dialect::ServerNow(*DBConn).datePart();
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::ServerDate"));
        return corvalt::Date::today();
    }
}

// Shows the text, moves the focus and returns false, so that a check can end with "return
// refuse(...)".
bool RealChecks::refuse(const QString& text, QWidget* focus) {
    // Edition 254 shows the check's text as the description of one message.
    if (w_.quervana())
        MsgBox(kInvalidMsg, text.startsWith(kInvalid) ? text.mid(kInvalid.size()) : text, 0, QString());
    else
        Host().messageBox(text, kTitle, 48);
    w_.ck_ForFocus->setEnabled(false);
    // With a null focus the clerk stays in the box where he was.
    if (focus) focus->setFocus();
    return false;
}

// Tests in a fixed order and stops at the first failure: readable, not before the working month
// GCf_A_s/GCf_L_s, not too late, not locked. The later tests need the date that the first one
// parses. It does not move the focus; ValRealiz does that.
bool RealChecks::ValDataReal() {
    const auto refused = [this](const QString& why) {
        if (w_.quervana())
            MsgBox(kInvalidMsg, why, 0, QString());
        else
            Host().messageBox(kInvalid + why, kTitle, 48);
        return false;
    };
    const QString d = w_.pnl_->dateText();
    corvalt::Date date;
    // The first two texts are the empty mask and a zero date. Other text that fromIso cannot read
    // gets the same message about an empty date.
    if (d == QLatin1String("    -  -  ") || d == QLatin1String("00-00-0000") || !corvalt::Date::fromIso(d, date)) {
        return refused(QStringLiteral("Data realizarii nu poate fi goala"));
    }
    const int y = date.year(), m = date.month();
    // Year first, then month: with working month 3 of 2024, 29 February 2024 is refused and 1
    // March passes.
    if (y < GCf_A_s || (y == GCf_A_s && m < GCf_L_s)) {
        return refused(QStringLiteral("Data realizarii nu poate fi anterioara lunii de salarizare"));
    }
    // Two upper limits: no day after the server's, and within the working year no month beyond the
    // next. With working month 5, a day in June passes once it has come. With working month 12 the
    // second limit cannot apply, and January passes once it has come.
    if (date > ServerToday() || (y == GCf_A_s && m > GCf_L_s + 1)) {
        return refused(QStringLiteral("Data realizarii nu poate fi ulterioara lunii de salarizare decat "
                                      "pana la data curenta"));
    }
    // The clerk can untick the lock and try again, as the message says. LayoutPanel shows no lock
    // row with quervana(), so the test is left out there.
    if (w_.pnl_->ck_LockLC->isChecked() && m == GCf_L_s && !w_.quervana()) {
        Host().messageBox(QStringLiteral("Realizarile pentru luna curenta : ") +
                              modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                              QStringLiteral(" sunt blocate ...\r\rDaca data este corecta, debifati blocarea ..."),
                          kTitle, 48);
        return false;
    }
    return true;
}

// Judges by the stored date and not by the typed one, so retyping the date does not reopen a
// closed record. Without a current row or a stored date there is nothing to hold back and the
// answer is true.
bool RealChecks::TermenMaistru() {
    if (!w_.rcsRealizari_ || w_.rcsRealizari_->Eof()) return true;
    const corvalt::Value stored = fieldValue(w_.rcsRealizari_, "Data");
    if (stored.isNull()) return true;
    return ForemanMayChange(stored.toDate(), GCf_A_s, GCf_L_s, ServerToday());
}

bool RealChecks::ForemanMayChange(const corvalt::Date& recordDate, int year, int month, const corvalt::Date& today) {
    if (recordDate.month() != month) return true;
    // Month 12 of 2024 gives 3 January 2025 and month 4 gives 3 May 2024. The year has to be
    // raised by hand, as there is no month 13.
    const corvalt::Date deadline = month == 12 ? corvalt::Date::fromYmd(year + 1, 1, 3)
                                               : corvalt::Date::fromYmd(year, month + 1, 3);
    return !(today.datePart() > deadline);
}

// Without a current row there is nothing to differ from, so the answer is false; a typed date that
// cannot be read counts as another month. March 2024 against March 2023 gives true.
bool RealChecks::DataAltaLuna() {
    if (!w_.rcsRealizari_ || w_.rcsRealizari_->Eof()) return false;
    corvalt::Date typed;
    if (!corvalt::Date::fromIso(w_.pnl_->dateText(), typed)) return true;
    const corvalt::Date stored = fieldValue(w_.rcsRealizari_, "Data").toDate();
    return typed.year() != stored.year() || typed.month() != stored.month();
}

// Goes through the boxes of one kind in order and stops at the first failure, so the clerk gets
// one message at a time. The lambdas hold the tests that several kinds share.
bool RealChecks::ValRealiz(int code) {
    RealPanel& p = *w_.pnl_;
    // True when the date is refused. ValDataReal has then shown its own message, so the callers
    // return false without a second one.
    const auto dateFails = [&] {
        if (ValDataReal()) return false;
        w_.ck_ForFocus->setEnabled(false);
        p.DFtx_Data->setFocus();
        return true;
    };
    // Holds only for an employee whose CuReal is 2: the date must reach the first day of the month
    // after the working one. Working month 12 of 2024 gives 1 January 2025. Callers run dateFails
    // first, so the date can be read here.
    const auto nextMonthOnly = [&] {
        if (w_.quervana()) return false;  // edition 254 has no such rule
        if (!w_.rcsAngajati_ || w_.rcsAngajati_->Eof() || fieldValue(w_.rcsAngajati_, "CuReal").toInt32() != 2) return false;
        corvalt::Date d;
        corvalt::Date::fromIso(p.dateText(), d);
        const int y = GCf_L_s == 12 ? GCf_A_s + 1 : GCf_A_s;
        const int m = GCf_L_s == 12 ? 1 : GCf_L_s + 1;
        return d < corvalt::Date::fromYmd(y, m, 1);
    };
    const auto sameTimes = [&] { return p.Start() == p.End(); };
    const bool q = w_.quervana();
    const bool euro = GCf_CuSalVal >= 1 || q;
    // An empty model or a phase number of 0 is caught before the query; a pair that the query does
    // not find is wrong as well.
    const auto badPhase = [&] {
        if (modGenerals::Val(p.DBtx_NrFaza->text()) == 0 || p.DBtx_Model->text().trimmed().isEmpty()) return true;
        auto rs = RealRecalc::GetRcsModelFaza(p.DBtx_Model->text().trimmed(), p.DBtx_NrFaza->text().trimmed(),
                                              w_.recalcPolicy());
        return !rs || rs->Eof();
    };
    // The range only words the message. CalcEchivalente writes 0 for a piece-work amount beyond
    // its limit, which is why a zero amount is reported as out of range.
    const QString leiRange = GCf_InRon == 0 ? QStringLiteral("(0.01-9999999.99)") : QStringLiteral("(0.0001-9999.9999)");
    const QString leiText = (q ? kInvalid : QStringLiteral("Date invalide. Va rugam sa corectati ... \r\r")) +
                            QStringLiteral("Depasire la DECONTAREA IN LEI ") + leiRange + QStringLiteral(" ?");
    const double deco = modGenerals::Val(p.txFm_DecoNorm->text());
    const double lei = modGenerals::Val(p.DBtx_LeiNorm->text());
    switch (code) {
        case 0: {
            if (dateFails()) return false;
            if (nextMonthOnly()) return refuse(kInvalid + QStringLiteral("Cu realizari numai de luna viitoare"), p.DFtx_Data);
            if (sameTimes()) return refuse(kInvalid + QStringLiteral("INTERVALUL ORAR nu poate fi zero"), p.DFtx_Interval[0]);
            if (badPhase()) return refuse(kInvalid + QStringLiteral("MODEL/NUMAR FAZA incorecte"), p.DBtx_Model);
            // Zero pieces also make the amounts zero, so the pieces are tested first and the clerk
            // hears of the cause.
            if (modGenerals::Val(p.DBtx_BucReal->text()) == 0)
                return refuse(kInvalid + QStringLiteral("Numarul de BUCATI REALIZATE trebuie sa fie pozitiv"), p.DBtx_BucReal);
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
            const QString hh = t.left(2), mm = t.right(2);
            // Needs exactly five characters as hh:mm: "01:30" and "24:00" pass, while "00:00",
            // "24:01", "10:75" and "1:30" are refused.
            if (mm.toInt() > 59 || (hh == QLatin1String("24") && mm.toInt() > 0) ||
                (hh == QLatin1String("00") && mm == QLatin1String("00")) || t.size() != 5 || hh.toInt() > 24)
                return refuse(kInvalid + QStringLiteral("TIMPUL NORMAT incorect"), p.txTm_TimpNorm);
            if (deco <= 0)
                return refuse(kInvalid + QStringLiteral("Decontarea FAZEI se face cu suma pozitiva"), p.txFm_DecoNorm);
            // Looked at only where the currency counts, since CalcEchivalente(0) writes 0 into
            // this box otherwise.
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
            // CalcEchivalente(3) writes 0.00 once the value in lei reaches 9999999.99, so a zero
            // beside a positive rate means that it is too large.
            if (lei == 0 && euro)
                return refuse(kInvalid + QStringLiteral("TARIFUL este prea mare"), p.txFm_DecoTar);
            if (p.DBtx_CCost->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("CENTRU DE COST nedefinit"), p.DBtx_CCost);
            if (p.DBtx_Cont->text().trimmed().isEmpty())
                return refuse(kInvalid + QStringLiteral("CONT nedefinit"), p.DBtx_Cont);
            return true;
        case 5:
            if (q) return false;
            if (dateFails()) return false;
            if (p.cb_TipReal->currentText().isEmpty())
                return refuse(QStringLiteral("Tipul realizarii este obligatoriu..."), p.cb_TipReal);
            if (nextMonthOnly()) return refuse(kInvalid + QStringLiteral("Cu realizari numai de luna viitoare"), p.DFtx_Data);
            if (sameTimes()) return refuse(kInvalid + QStringLiteral("INTERVALUL ORAR nu poate fi zero"), p.DFtx_Interval[0]);
            // Piece-work ends with the model and phase. The amounts below are tested for a rate
            // row only, so their messages lead to the rate code.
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

}  // namespace corvalt::output
