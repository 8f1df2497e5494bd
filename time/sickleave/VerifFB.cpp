/*
 * Judges a certificate's fields, day counts and payment start, and splits its working days between
 * employer and fund. The checks stop at the first failure, and the two numbered ones return its
 * number even when no answers object is given. VerifPlataFB and GetZileLucFB both take the payers
 * from the rate table through platitori, so they agree on who may pay. Dates arrive as text and
 * are compared with the working month held in the globals.
 */
#include "time/sickleave/VerifFB.h"

#include <QDate>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/sickleave/CheckAnswers.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

namespace {

// On the scale of lunaLucru: 2007 * 12 + 8 = 24092.
constexpr int32_t kAugust2007 = 24092;

int32_t lunaLucru() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

// Keeps the first ten characters, so a time after the date is ignored: "2026-03-05 00:00:00" reads
// as 5 March 2026. Text that does not parse gives an invalid date, which callers must test.
QDate data(const QString& d) {
    return QDate::fromString(d.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

int32_t lunaDatei(const QDate& d) {
    return d.year() * 12 + d.month();
}


// The payers of a certificate's payment row: employer, fund.
std::pair<int, int> platitori(int16_t aCodBoala, int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale) {
    const int16_t r = RandFB(aCodBoala, aAviz, aUrgMC, aZileTotale);
    // A type without a row counts as paid by nobody, which also keeps the index inside the table.
    if (r < 0 || r >= kNrRanduriFB) return {0, 0};
    return {GCf_PrFB[1][size_t(r)], GCf_PrFB[2][size_t(r)]};
}

}  // namespace

// The order of the tests sets which number is returned. Both dates are validated before
// DatesInOrder, since that function accepts invalid ones. Code "00" is excused from series and
// number, its own and the initial certificate's.
int16_t VerifCampuriFB(const CampuriFB& c, CheckAnswers* answers) {
    const QString cod = c.codIAS.trimmed();
    const bool fara = cod == QLatin1String("00");
    const QDate inc = data(c.dataInc), sf = data(c.dataSf);
    int16_t r = 0;
    QString m;
    if (cod.isEmpty()) {
        r = 1, m = QLatin1String(kCodIASInvalid);
    } else if (c.serie.trimmed().isEmpty() && !fara) {
        r = 2, m = QStringLiteral("Seria certificatului medical e obligatorie ...");
    } else if (c.numar.trimmed().isEmpty() && !fara) {
        r = 3, m = QStringLiteral("Numarul certificatului medical e obligatoriu ...");
    } else if (!inc.isValid() || lunaDatei(inc) < lunaLucru()) {
        // An unreadable date gets the same answer as one before the working month; a date in a
        // later month passes this test.
        r = 4, m = QStringLiteral("Data de inceput anterioara lunii curente ...");
    } else if (!sf.isValid() || lunaDatei(sf) < lunaLucru()) {
        r = 5, m = QStringLiteral("Data de sfarsit anterioara lunii curente ...");
    } else if (!DatesInOrder(inc, sf)) {
        r = 6, m = QLatin1String(kSfarsitInainteInceput);
    } else if (c.introMan > 0 && c.sumaLuni < 0) {
        r = 7, m = QStringLiteral("Suma de calcul trebuie sa fie pozitiva... Fara stagiu - concediu fara salar");
    } else if (c.introMan > 0 && c.zileCalcul < 1) {
        // Unlike the sum, which may be 0, the days must be at least 1 when the base is typed by
        // hand.
        r = 8, m = QStringLiteral("Zile de calcul trebuie sa fie pozitive... Fara stagiu - concediu fara salar");
    } else if (c.inContin > 0 && c.serieI.trimmed().isEmpty() && !fara) {
        r = 9, m = QStringLiteral("La continuare seria CM initial e obligatorie ...");
    } else if (c.inContin > 0 && c.numarI.trimmed().isEmpty() && !fara) {
        r = 10, m = QStringLiteral("La continuare numarul CM initial e obligatoriu ...");
    } else if (lunaLucru() >= kAugust2007 && (cod == QLatin1String("05") || cod == QLatin1String("51")) &&
               c.codContag.trimmed().isEmpty()) {
        r = 11, m = QStringLiteral("Ar trebui sa completati codul de boala contagioasa gr. A ...");
    } else if (lunaLucru() >= kAugust2007 && cod == QLatin1String("06") && c.codUrg.trimmed().isEmpty()) {
        r = 12, m = QStringLiteral("Ar trebui sa completati codul de urgenta ...");
    }
    if (r != 0 && answers) answers->tell(TextEroareCampuriFB(m), kBoxExclamation);
    return r;
}

// A one-day certificate, with equal dates, is in order. An unfinished date passes, so that leaving
// one box does not complain about the other still being empty.
bool DatesInOrder(const QDate& inc, const QDate& sf) {
    return !inc.isValid() || !sf.isValid() || !(sf < inc);
}

QString TextEroareCampuriFB(const QString& aMesaj) {
    return QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\r") + aMesaj;
}

// The first broken rule wins, and the second relies on the first having passed. With 10 calendar
// days and 3 unpaid, 7 are available, so 5 employer and 3 fund days return 2.
int16_t VerifInegalitatiFB(int32_t aZBCal, int32_t aZBLNp, int32_t aZBU, double aZBU50, int32_t aZBUMaj,
                           int32_t aZBA, int32_t aZBAMaj, CheckAnswers* answers) {
    int16_t r = 0;
    QString t;
    if (aZBCal < aZBLNp) {
        r = 1, t = QStringLiteral("Zile lucratoare neplatite > zile calendaristice");
    } else if (aZBCal - aZBLNp < aZBU + aZBA) {
        r = 2, t = QStringLiteral("Zile platite > zile disponibile");
    } else if (aZBU50 > aZBU) {
        r = 3, t = QStringLiteral("Zile platite pe jumatate de angajator > zile platite de angajator");
    } else if (aZBUMaj > aZBU) {
        r = 4, t = QStringLiteral("Zile platite majorat de angajator > zile platite de angajator");
    } else if (aZBAMaj > aZBA) {
        r = 5, t = QStringLiteral("Zile platite majorat de asigurari > zile platite de asigurari");
    } else if (aZBU50 > 0 && (aZBUMaj > 0 || aZBAMaj > 0)) {
        // Days at half pay from the employer exclude increased days from either payer.
        r = 6, t = QStringLiteral("Zile platite pe jumatate de angajator > 0 si zile platite majorat > 0");
    }
    if (r != 0 && answers)
        answers->tell(QStringLiteral("Eroare foi boala: inegalitati nerespectate..."), kBoxExclamation, t);
    return r;
}

bool VerifPlataFB(const QString& aDataInc, const QString& aDataSf, const QString& aDataPlAsig, int16_t aCodBoala,
                  int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale, CheckAnswers& answers) {
    const auto mesaj = [&answers](const QString& text) { answers.tell(text, kBoxExclamation); };
    const auto [e, a] = platitori(aCodBoala, aAviz, aUrgMC, aZileTotale);
    const QDate pl = data(aDataPlAsig);
    // The fund's start date can be missing in three forms: empty, unreadable or the zero date. A
    // missing date is accepted as long as the employer can pay, and refused when the fund alone or
    // nobody can.
    if (DataGoala(aDataPlAsig) || !pl.isValid() || pl == QDate(1899, 12, 30)) {
        if (e == 0 && a == 1) {
            mesaj(QStringLiteral("Foaia de boala nu poate fi platita decat de asigurari ..."));
            return false;
        }
        if (e == 0 && a == 0) {
            mesaj(QStringLiteral("Foaia de boala nu poate fi platita de nicaieri ..."));
            return false;
        }
        return true;
    }
    if (pl.year() != GCf_A_s || pl.month() != GCf_L_s) {
        mesaj(QStringLiteral("Data de inceput a platii de catre asigurari nu e in luna de lucru ..."));
        return false;
    }
    const QDate inc = data(aDataInc), sf = data(aDataSf);
    if (inc.isValid() && sf.isValid() && (pl < inc || pl > sf)) {
        mesaj(QStringLiteral("Data de inceput a platii de catre asigurari nu e in intervalul foii de boala ..."));
        return false;
    }
    // With a fund date given, a missing first or last day is refused without a message.
    if (!inc.isValid() || !sf.isValid()) return false;
    if (e == 1 && a == 0) {
        mesaj(QStringLiteral("Foaia de boala poate fi platita numai de unitate, dar data platii de asigurari nenula ..."));
        return false;
    }
    if (e == 0 && a == 0) {
        mesaj(QStringLiteral("Foaia de boala nu poate fi platita de nicaieri ..."));
        return false;
    }
    // When the fund alone pays, its payment has to start on the certificate's first day, as there
    // is no employer to cover the days before.
    if (e == 0 && a == 1) {
        if (pl == inc) return true;
        mesaj(QStringLiteral(
            "Foaia de boala poate fi platita numai de asigurari, data data de inceput difera de data platii ..."));
        return false;
    }
    // Where both pay, a fund date that passed the month and interval tests is accepted.
    return e == 1 && a == 1;
}

// Reads the current row and counts its working days by calendar day number. Besides a failed
// count, an invalid first or last day also gives none; a certificate with no payer gives 0.
std::optional<int32_t> GetZileLucFB(const std::shared_ptr<stravon::DBRecordset>& rcs) {
    const FoaieBoala fb = CitesteFB(rcs);
    const auto [e, a] = platitori(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale);
    const QDate inc = data(fb.D_InFB), sf = data(fb.D_SfFB);
    if (!inc.isValid() || !sf.isValid()) return std::nullopt;
    const int16_t w = mod_PontZi::GetNrZLucIntervFrCaLun(GCf_A_s, GCf_L_s, int16_t(inc.day()), int16_t(sf.day()));
    if (w < 0) return std::nullopt;
    int32_t unitate = 0, asigurari = 0;
    if (e > 0 && a > 0) {
        const QDate pl = data(fb.D_PlAsig);
        if (DataGoala(fb.D_PlAsig) || !pl.isValid()) {
            // Both could pay but no fund date is set, so the employer carries all the days.
            unitate = w;
        } else {
            int16_t f = 0;
            // The employer covers the days before the fund's start: for the 1st to the 10th with
            // the fund from the 6th, f counts the 1st to the 5th. If the fund starts on the first
            // day, f stays 0 and no backward interval is counted.
            if (pl.day() > inc.day()) {
                f = mod_PontZi::GetNrZLucIntervFrCaLun(GCf_A_s, GCf_L_s, int16_t(inc.day()), int16_t(pl.day() - 1));
                if (f < 0) return std::nullopt;
            }
            unitate = f;
            asigurari = w - f;
        }
    } else if (e > 0 && a == 0) {
        unitate = w;
    } else if (e == 0 && a > 0) {
        asigurari = w;
    }
    // With 8 working days and f = 5, the fund has 3 and the result is 3 * 65536 + 5 = 196613.
    return asigurari * 65536 + unitate;
}

}  // namespace corvalt::time::mod_FB
