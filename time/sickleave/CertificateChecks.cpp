/*
 * Decides whether a sick-leave certificate may be saved, and supplies the simple level with the
 * data its panel has no boxes for. beforeSave runs the checks in a fixed order: fields, day
 * counts, other certificates, daily timesheet, month totals, then the rules by indemnity code. A
 * check either refuses with a message, or asks the clerk and goes on if the answer is yes. The
 * settings of the month come from a CheckMonth snapshot, while the stored data is read through the
 * shared connection.
 */
#include "time/sickleave/CertificateChecks.h"

#include <QRegularExpression>

#include <initializer_list>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "time/edition252/mod_Brevik.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/ContinuareFB.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/ZileFBAnterioare.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

namespace {

// A date box's day, month and year as a date; none when they form no date.
QDate dateOf(const QString& ymd) {
    // Splits on every run of non-digits and expects year, month, day: "2026-07-05" gives 2026, 7,
    // 5. An empty box gives no parts and so an invalid date, and "2026-02-30" has three parts but
    // QDate finds it invalid too. Callers must therefore test isValid where a missing date
    // matters.
    const QStringList parts = ymd.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() != 3) return QDate();
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

// Turns a query's value into a number for comparison: null and empty count as 0, and text that is
// no number also gives 0.
double number(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return v.toText().trimmed().toDouble();
    return v.toDouble();
}

// The first of the certificate's data the sick-leave declaration needs that it lacks,
// named for the clerk; empty when it has them all. A certificate of code "00" (its own,
// or its type's when it has none) has no series and number.
QString lipsaPtDeclaratie(const FoaieBoala& fb) {
    const bool fara = CodIASEfectiv(fb.CodIAS.trimmed(), fb.CodBoala).trimmed() == QLatin1String("00");
    const struct {
        const char* caption;
        bool lacks;
    } boxes[] = {
        {"data de inceput", !dateOf(fb.D_InFB).isValid()},
        {"data de sfarsit", !dateOf(fb.D_SfFB).isValid()},
        {"data acordarii", !dateOf(fb.DataAcordCM).isValid()},
        {"seria certificatului", !fara && fb.Se_CCM.trimmed().isEmpty()},
        {"numarul certificatului", !fara && fb.Nr_CCM.trimmed().isEmpty()},
    };
    // The order of the table decides which lack is named: with both dates missing, the clerk hears
    // of the start date first.
    for (const auto& b : boxes)
        if (b.lacks) return QLatin1String(b.caption);
    return QString();
}

// Where the clerk types what the simple level has no box for.
const QString kLaNivelDetaliat = QStringLiteral(
    "Foile de boala nedetaliate nu au aceasta caseta: bifati \"Foile de boala se detaliaza :\" in \"Parametri "
    "generali\", grupul \"Baze de calcul foi de boala\", si introduceti foaia de boala detaliat.");

const QString kDateDinLuna = QStringLiteral("Atentie, datele trebuie sa fie din luna de calcul ...");
const QString kZilePe0 = QStringLiteral("Zile calendaristice se pun pe 0 ...");

}  // namespace

// Copies the shared month settings once, so that a check works with one set of values from start
// to end.
CheckMonth CheckMonth::Current() {
    CheckMonth m;
    m.an = GCf_A_s;
    m.luna = GCf_L_s;
    m.cuDetFB = int16_t(GCf_CuDetFB);
    m.zileLuna = GCf_ZileLuna;
    m.ziNorm = int32_t(GCf_ZiNorm);
    m.editie252 = Editie252();
    return m;
}

// Takes the certificate as KeptAtSimpleLevel returns it, not as the panel holds it. A new
// certificate arrives with all seven of these fields blank and is refused at the start date. An
// empty result means the save may go on.
QString RefusalAtSimpleLevel(const FoaieBoala& kept) {
    if (const QString missing = lipsaPtDeclaratie(kept); !missing.isEmpty())
        return QStringLiteral("Foaia de boala nu se poate salva fara ") + missing +
               QStringLiteral(": declaratia de concedii medicale o cere.\r\r") + kLaNivelDetaliat;
    // The declaration check above accepts a code derived from the certificate's type; here the
    // certificate's own code must be filled in.
    if (kept.CodIAS.trimmed().isEmpty())
        return TextEroareCampuriFB(QLatin1String(kCodIASInvalid)) + QStringLiteral("\r\r") + kLaNivelDetaliat;
    // The diagnosis is asked of every type but maternal risk, and not of child care,
    // which has no medical certificate.
    if (kept.CodBoala != kTipICop && kept.CodBoala != kTipRiscMaternal && kept.Cod_Diag.trimmed().isEmpty())
        return QLatin1String(kCodDiagNeintrodus) + QStringLiteral("\r\r") + kLaNivelDetaliat;
    return QString();
}

// Builds the certificate the simple level would save: the panel's values, with the seven fields it
// cannot show taken from the stored row. Without this, saving a change at the simple level would
// lose the dates, series, number and codes typed at the detailed level.
FoaieBoala KeptAtSimpleLevel(const FoaieBoala& panel, bool modifying) {
    FoaieBoala fb = panel;
    // Blanked first, so that nothing left in the panel's copy passes for stored data. A new
    // certificate, or one whose row is not found, keeps the blanks and RefusalAtSimpleLevel then
    // stops it.
    fb.D_InFB = fb.D_SfFB = fb.DataAcordCM = fb.Se_CCM = fb.Nr_CCM = fb.CodIAS = fb.Cod_Diag = QString();
    if (!modifying || panel.Id_FB <= 0) return fb;
    const auto rs = DBConn->Execute(QStringLiteral("SELECT D_InFB,D_SfFB,DataAcordCM,Se_CCM,Nr_CCM,CodIAS,Cod_Diag FROM ") +
                                    DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
                                    QStringLiteral(" WHERE Cod_Unit=%1 AND Id_FB=%2").arg(CCod_Unit).arg(panel.Id_FB));
    if (!rs || rs->IsEmpty()) return fb;
    const auto ymd = [&rs](const char* c) { return TextData(rs->Fields()->Item(QLatin1String(c))->Value()); };
    fb.D_InFB = ymd("D_InFB");
    fb.D_SfFB = ymd("D_SfFB");
    fb.DataAcordCM = ymd("DataAcordCM");
    // Each pair joins a column name to the address of the field in fb that receives its text.
    for (auto [column, value] : {std::pair{"Se_CCM", &fb.Se_CCM}, std::pair{"Nr_CCM", &fb.Nr_CCM},
                                 std::pair{"CodIAS", &fb.CodIAS}, std::pair{"Cod_Diag", &fb.Cod_Diag}})
        *value = rs->GetFldAsString(QLatin1String(column));
    return fb;
}

// True only if there are paid days and no source of money for them. With 5 paid days and every
// amount 0 it is true; a typed daily amount of 120 with AccBzZClc 0, or a nonzero LBU or LBA,
// makes it false.
bool PaysNothingAtBaseZero(const FoaieBoala& fb) {
    if (fb.ZilePlatite() <= 0 || fb.CC_CFP != 0) return false;
    if (fb.BazaZil.raw() != 0) return false;
    // A daily amount typed instead of the computed one pays the days.
    if (fb.AccBzZClc == 0 && fb.BzZClc.raw() != 0) return false;
    return fb.LBU.raw() == 0 && fb.LBA.raw() == 0;
}

QString ZeroBaseQuestion(const FoaieBoala& fb) {
    return QStringLiteral("Atentie, baza de calcul zilnica este 0 ...\rCele %1 zile platite se platesc cu 0 lei.")
        .arg(fb.ZilePlatite());
}

// Shows the text and returns false in every case, so a check can tell its reason and end the save
// in one return statement.
bool CertificateChecks::refuse(const QString& text, int flags) const {
    answers_.tell(text, flags);
    return false;
}

// Checks the order of the dates before their month, so a reversed pair gets one message only. An
// ordinary illness (type 0) marked as a continuation passes with a date in another month; an
// initial one, or any other type, does not. The certificate is not changed here: the caller acts
// on the verdict.
CertificateChecks::DatesVerdict CertificateChecks::datesLeft(const FoaieBoala& fb, const QDate& date) const {
    if (!DatesInOrder(dateOf(fb.D_InFB), dateOf(fb.D_SfFB))) {
        answers_.tell(QLatin1String(kSfarsitInainteInceput), kBoxExclamation);
        return DatesVerdict::OutOfOrder;
    }
    // An ordinary-illness continuation may begin in an earlier month.
    if (month_.otherMonth(date) && (fb.CodBoala != 0 || fb.InContin == 0)) {
        answers_.tell(kDateDinLuna + QStringLiteral("\r\r") + kZilePe0, kBoxExclamation);
        return DatesVerdict::OtherMonth;
    }
    return DatesVerdict::Stand;
}

// Returns true when the certificate may be saved. It can change fb on the way, filling the
// timesheet codes and clearing the personal number, and these changes stay even if a later check
// refuses. focus is written only where a check has a box to send the clerk to, so it may come back
// as it was given.
bool CertificateChecks::beforeSave(FoaieBoala& fb, const FoaieBoala& kept, const OtherCertificates& others,
                                   const InitialDates& initial,
                                   const std::shared_ptr<stravon::DBRecordset>& caLun, QString& focus) const {
    const QString cod = fb.CodIAS.trimmed();
    const auto isCode = [&cod](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (cod == QLatin1String(c)) return true;
        return false;
    };
    // Returns true to go on. Callers write "condition && !ask(...)", so the question appears only
    // when the condition holds, and a no sets focus if a box was named.
    const auto ask = [this, &focus](const QString& t, int flags, const char* to = nullptr) {
        if (answers_.goOn(t, flags)) return true;
        if (to) focus = QLatin1String(to);
        return false;
    };
    const QString cont = QStringLiteral("\r\rContinuati salvarea ?");
    const QString contDate = QStringLiteral("\r\nContinuati salvarea datelor?");
    // The sick-leave declaration carries the certificate's dates, series, number and
    // indemnity code, and a certificate is typed with its diagnosis; the simple level
    // has no box for them: a new certificate cannot be saved there, one typed in full
    // at the detailed level can.
    if (month_.cuDetFB < 1)
        if (const QString refuz = RefusalAtSimpleLevel(kept); !refuz.isEmpty()) return refuse(refuz);
    // The fields, at the detailed level.
    if (month_.cuDetFB > 0) {
        CampuriFB c;
        c.codIAS = cod;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.dataInc = fb.D_InFB;
        c.dataSf = fb.D_SfFB;
        c.aviz = fb.Aviz;
        c.urg = fb.Urg_MC;
        c.sumaLuni = fb.SLuniFB.toDouble();
        c.zileCalcul = fb.zClcFB;
        c.introMan = fb.IntroMan;
        c.bazaZil = fb.BazaZil.toDouble();
        c.accept = fb.AccBzZClc;
        c.sumaZil = fb.BzZClc.toDouble();
        c.inContin = fb.InContin;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.codUrg = fb.Cod_Urg;
        c.codContag = fb.Cod_Contag;
        // A positive result is the number of the failed check. Number 4 leads to the start date
        // and 5 or 6 to the end date; the others leave focus alone.
        if (const int16_t failed = VerifCampuriFB(c, &answers_); failed > 0) {
            // The dates' checks send the clerk to the box to mend.
            if (failed == 4) focus = QStringLiteral("TxDt_FB(0)");
            if (failed == 5 || failed == 6) focus = QStringLiteral("TxDt_FB(1)");
            return false;
        }
        if (isCode({"02", "03", "04"}) && fb.Aviz == 0 &&
            !ask(QStringLiteral("Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli "
                                "obisnuite ...") + cont,
                 kBoxQuestion))
            return false;
    }
    // The day counts among themselves.
    if (VerifInegalitatiFB(fb.ZBCal, fb.ZBLNp_unit + fb.ZBLNp_ass, fb.ZBU, fb.ZBU50, fb.ZBUMaj, fb.ZBA, fb.ZBAMaj,
                           &answers_) > 0)
        return false;
    const QDate inc = dateOf(fb.D_InFB), sf = dateOf(fb.D_SfFB);
    // Both ends must lie in the month. A certificate from 28 June to 3 July is not in July by this
    // test, so the zero-days question is skipped and its days are not added to the month's totals
    // below.
    const bool inLuna = month_.inMonth(inc) && month_.inMonth(sf);
    if (fb.ZBU + fb.ZBA == 0 && inLuna &&
        !ask(QStringLiteral("Atentie, zile boala platite 0 ...\rDaca nu e in zile nelucratoare, e incorect.") + cont,
             kBoxQuestion))
        return false;
    // Days paid at a daily base of 0 pay nothing: kept only on the clerk's word. No sends
    // him to the base: the daily base where he may type it, else the months' income.
    if (PaysNothingAtBaseZero(fb) &&
        !ask(ZeroBaseQuestion(fb) + cont, kBoxQuestion,
             month_.cuDetFB < 1 || fb.IntroMan != 0 ? "txFm_BazaZil" : "txFm_SLuniFB"))
        return false;
    // The unit's other certificates: overlaps, series and number, the initial one.
    if (month_.cuDetFB > 0 && fb.CodBoala != kTipICop) {
        if (!VerifSuprapunere(fb, answers_)) return false;
        // Carries this certificate's data together with the initial certificate's dates, which fb
        // does not hold and the caller passes in. The check receives focus and can set the box
        // itself.
        ContinuareFB c;
        c.marca = fb.Marca;
        c.idFb = fb.Id_FB;
        c.codBoala = fb.CodBoala;
        c.inContin = fb.InContin;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.dataInc = fb.D_InFB;
        c.dataIncI = initial.dataInc;
        c.dataAcordI = initial.dataAcord;
        c.codDiag = fb.Cod_Diag;
        if (!CheckContinuareFB(c, &focus, answers_)) return false;
    }
    // The external daily timesheet: the payers, and the day cells' codes.
    if (month_.editie252) {
        if (!VerifPlataFB(fb.D_InFB, fb.D_SfFB, fb.D_PlAsig, fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale, answers_))
            return false;
        // The codes are worked out only when both are blank; if the clerk has typed even one, both
        // stay as they are. This must come before the comparison with the timesheet, which uses
        // the two codes.
        if (fb.CodPonU.trimmed().isEmpty() && fb.CodPonA.trimmed().isEmpty()) {
            const auto codes = mod_Brevik::GetCodPonFB(fb.CodBoala, fb.Aviz, fb.EBaza2);
            fb.CodPonU = codes.first;
            fb.CodPonA = codes.second;
        }
        // Takes the day from the last two characters of the date, so "2026-07-06" gives 6. An
        // empty date gives 0.
        const int16_t ziAsig = int16_t(fb.D_PlAsig.isEmpty() ? 0 : fb.D_PlAsig.right(2).toInt());
        const int16_t n = mod_Brevik::CheckCodPonInterv(int16_t(inc.day()), int16_t(sf.day()), ziAsig, fb.Marca,
                                                        fb.CodPonU, fb.CodPonA, caLun);
        if (n > 0 && !ask(QStringLiteral("Atentie ! Exista %1 necorelat%2 intre codurile exitente in pontajul zilnic si "
                                         "codurile necesare pentru foaia de boala...\r\rContinuati ?")
                              .arg(n)
                              .arg(n == 1 ? QStringLiteral("e") : QStringLiteral("i")),
                          kBoxQuestion))
            return false;
    }
    // The child's or patient's personal number.
    if (!isCode({"09", "91", "92", "17"})) {
        // Other codes carry no child or patient, so a number left from an earlier choice of code
        // is dropped rather than saved. For 09, 91, 92 and 17 the number must have exactly 13
        // characters; only the length is tested here.
        fb.CNPCopil.clear();
    } else if (fb.CNPCopil.size() != 13) {
        return refuse(cod == QLatin1String("17")
                          ? QStringLiteral("Certificatul medical cu codul de indemnizatie 17 nu se poate salva fara "
                                           "CNP pacient.")
                          : QStringLiteral("Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate "
                                           "salva fara CNP Copil."));
    }
    // A certificate given on leaving hospital.
    if (fb.LocPrescriere == 2) {
        const QDate acord = dateOf(fb.DataAcordCM);
        if (acord.isValid() && sf.isValid()) {
            // Counts from the day of granting to the end date, without the first day: 1 July to 22
            // July is 21 and passes, 23 July gives 22 and asks. If either date is missing there is
            // no question.
            const qint64 d = acord.daysTo(sf);
            if (d > 21 && !ask(QStringLiteral("Nr. de zile CM acordat la externarea din spital: %1 depaseste 21 zile. "
                                              "\r\nContinuati salvarea datelor?")
                                   .arg(d),
                               kBoxYesNo, "DBcb_LocPrescriere"))
                return false;
        }
    }
    // The month's days: the other certificates lying in the month, and this one when it does.
    int32_t zCal = others.zCal, zU = others.zU, zA = others.zA, zNp = others.zNp;
    // The totals in others must not include this certificate already, or its days would count
    // twice.
    if (inLuna) {
        zCal += fb.ZBCal;
        zNp += fb.ZBLNp;
        zU += fb.ZBU;
        zA += fb.ZBA;
    }
    // Holds the reason of a refusal that is given only at the very end, so the questions and
    // refusals in between come first.
    QString blocking;
    // The three comparisons form one chain. Too many calendar days, such as 34 in a month of 31,
    // is a question, and a yes skips the other two. Otherwise, 15 + 4 + 3 = 22 sick days against
    // 21 working days blocks the save. So do 9 paid days when 10 calendar days less 2 unpaid leave
    // 8.
    if (zCal > month_.zileLuna) {
        if (!ask(QStringLiteral("Numarul de zile calendaristice de foaie de boala:  %1\r> numarul de zile din luna:  %2")
                         .arg(zCal)
                         .arg(month_.zileLuna) +
                     contDate,
                 kBoxYesNo, "TxDt_FB(1)"))
            return false;
    } else if (month_.ziNorm < zU + zA + zNp) {
        blocking = QStringLiteral("Numarul de zile de boala platite si neplatite\r> numarul de zile lucratoare din "
                                  "luna...");
    } else if (zCal - zNp < zU + zA) {
        blocking = QStringLiteral("Numarul de zile platite de foaie de boala \r> numarul de zile disponibile...");
    }
    // The days of the last year by group.
    CertificatZile cz;
    cz.marca = fb.Marca;
    cz.serie = fb.Se_CCM;
    cz.numar = fb.Nr_CCM;
    cz.zbCal = fb.ZBCal;
    cz.codIAS = cod;
    cz.cnp = fb.CNPCopil;
    cz.nrAvizMedic = fb.NrAvizMedicExp;
    // Each warning is asked separately, and the first no ends the save at the box of the expert's
    // approval number.
    for (const QString& t : AvertizariZileFB(cz))
        if (!ask(t + contDate, kBoxYesNo, "txFm_NrAvizMedic")) return false;
    // Code "01" certificates of the same episode at another percentage: said, not refused.
    if (cod == QLatin1String("01")) {
        // Finds a pair of series and number both where it is a certificate's own and where it is
        // cited as the initial one, so the first certificate and its continuations match alike.
        // Both texts enter in one arg call, so a percent sign typed in a series is not read as a
        // placeholder.
        const auto same = [](const QString& se, const QString& nr) {
            return QStringLiteral("((LTRIM(RTRIM(Se_CCM))=%1 AND LTRIM(RTRIM(Nr_CCM))=%2) OR "
                                  "(LTRIM(RTRIM(Se_CCMi))=%1 AND LTRIM(RTRIM(Nr_CCMi))=%2))")
                .arg(lit(se.trimmed()), lit(nr.trimmed()));
        };
        const QString base = QStringLiteral(" FROM V_CorvaltPrinting_AllpFoiBoala WHERE Cod_Unit=%1 AND Marca=%2 AND "
                                            "CodIAS='01' AND PrClcFB<>%3 AND ")
                                 .arg(CCod_Unit)
                                 .arg(fb.Marca)
                                 .arg(fb.PrClcFB);
        QString sql;
        // A continuation searches by the initial certificate's series and number and counts rows;
        // an initial one searches by its own and sums calendar days. Either result above 0 brings
        // the message. If the pair needed is incomplete, sql stays empty and nothing is searched.
        if (fb.InContin > 0 && !fb.Se_CCMi.trimmed().isEmpty() && !fb.Nr_CCMi.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COUNT(*) AS zile") + base + same(fb.Se_CCMi, fb.Nr_CCMi);
        else if (fb.InContin == 0 && !fb.Se_CCM.trimmed().isEmpty() && !fb.Nr_CCM.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COALESCE(SUM(zbcal),0) AS zile") + base + same(fb.Se_CCM, fb.Nr_CCM);
        if (!sql.isEmpty()) {
            // When a stored certificate is changed, its own row may still hold the old percentage
            // and would be reported against itself. It is left out by year, month and id together.
            if (fb.Id_FB > 0)
                sql += QStringLiteral(" AND NOT (Anul=%1 AND Luna=%2 AND Id_FB=%3)").arg(month_.an).arg(month_.luna).arg(fb.Id_FB);
            Host().execLog(sql);
            auto rs = DBConn->Execute(sql);
            if (rs && !rs->Eof() && number(rs->Fields()->Item(0)->Value()) > 0)
                answers_.tell(QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera "
                                             "procentul!"),
                              kBoxStop);
        }
    }
    // From July 2026: differences only on a continued "01", unpaid days only on an initial certificate.
    constexpr int32_t kIunie2026 = 2026 * 12 + 6;
    // The limit is 24318, and July 2026 counts as 24319, so June is the last month without these
    // two rules.
    if (month_.lunaLucru() > kIunie2026) {
        const double difU = fb.LBU_diferente.toDouble(), difA = fb.LBA_diferente.toDouble();
        // Any nonzero difference, negative ones included, needs both code 01 and a continuation. A
        // continued 02 is refused, and so is an initial 01.
        if ((difU != 0 || difA != 0) && (cod != QLatin1String("01") || fb.InContin == 0)) {
            answers_.tell(QStringLiteral("Atentie: Doar pe CM de tip 01, in continuare pot exista diferente platite!"),
                          kBoxExclamation);
            focus = difU > 0 ? QStringLiteral("DBtx_LB(3)") : QStringLiteral("DBtx_LB(4)");
            return false;
        }
        // Unpaid days pass only if three conditions hold together: the certificate is initial, its
        // code is not in the list, and it was not given on leaving hospital.
        if ((fb.ZBLNp_unit != 0 || fb.ZBLNp_ass != 0) &&
            (fb.InContin != 0 || isCode({"51", "08", "15", "17", "03", "04"}) || fb.LocPrescriere == 2)) {
            answers_.tell(QStringLiteral("Atentie: Doar pe CM initiale, exceptand tip (51, 08, 15, 17, 03, 04) sau "
                                         "neeliberat de spital poate exista zi neplatita!"),
                          kBoxExclamation);
            focus = fb.ZBLNp_unit > 0 ? QStringLiteral("DBtx_zB(9)") : QStringLiteral("DBtx_zB(10)");
            return false;
        }
    }
    // The refusal held since the month's totals is given here, after every question has been
    // answered, and no yes given earlier overrides it.
    if (!blocking.isEmpty()) return refuse(QStringLiteral("Eroare foi de boala...\r\r") + blocking, kBoxStop);
    return true;
}

}  // namespace corvalt::time::mod_FB
