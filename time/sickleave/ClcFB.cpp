/*
 * Computes a certificate's days, percentage, daily base and amounts, writing the results into the
 * FoaieBoala it is given. The values depend on each other in order: the episode's total days
 * choose a row of the percentage table, the row gives the percentage, and base and percentage give
 * the daily sum and then the amounts. Working days are counted from the month's calendar record
 * set and shared between the unit and the insurance. The working month, the detail level and the
 * percentage table are program-wide settings, so the same certificate can give other results under
 * other settings.
 */
#include "time/sickleave/ClcFB.h"

#include <QDate>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Decimal.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

using corvalt::Currency;

namespace {

constexpr int kStop = 16;
constexpr int kExclamare = 48;
constexpr int kInformare = 64;
constexpr int64_t kBazaMaxRaw = 999999999;  // 99999.9999

using int128 = corvalt::Dec::int128;

// C++ division cuts toward zero, so a negative quotient with a remainder is lowered by one: -7 / 2
// gives -3, and becomes -4 here.
int128 floorDiv(int128 n, int128 d) {
    int128 q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}
// n / d rounded half up to a multiple of `step` (all in the same raw units, d > 0).
int64_t roundDiv(int128 n, int128 d, int128 step) {
    // Half a step is added before the floor, all over the doubled divisor so that no fraction is
    // lost. With n = 250, d = 1 and step = 100 this is floor(600 / 200) * 100 = 300. For n = -250
    // it is -200, since halves go upward.
    return int64_t(floorDiv(2 * n + d * step, 2 * d * step) * step);
}

void box(const QString& first, const QString& second, int icon) {
    Host().messageBox(first + QStringLiteral("\r\r") + second, kTitle, icon);
}

// Working days are counted only in this mode. In the others the paid days of a certificate with
// calendar days stay as entered.
bool calendarMode() {
    return GCf_CuPontZi == 2;
}

// Reads the last two characters, so the text must end with the day.
int16_t dayOf(const QString& date) {
    return int16_t(date.trimmed().right(2).toInt());
}

// Cuts off a time after the date. Blank or malformed text gives an invalid date, which callers
// test for.
QDate parse(const QString& text) {
    return QDate::fromString(text.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// Numbers the months in one row, so that they compare across years: year 2020, month 12 gives
// 24252 and year 2021, month 1 gives 24253. Blank text gives 0.
int32_t anXLuna(const QString& date) {
    const QString t = date.trimmed();
    return t.left(4).toInt() * 12 + t.mid(5, 2).toInt();
}

bool inWorkingMonth(const QDate& d) {
    return d.isValid() && d.year() == GCf_A_s && d.month() == GCf_L_s;
}

QString quoted(const QString& text, const QString& field) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text, field) + QLatin1Char('\'');
}

QString ddmmyyyy(const corvalt::Value& v) {
    const QDate d = parse(TextData(v));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : TextData(v);
}

}  // namespace

// At the simple level the type's code is itself the table row, with row 0 for a code outside the
// table. At the detailed level the approval, the emergency and the episode's total days also
// decide, so ZBCalTotale must be up to date before the call.
int16_t RandPlataFB(const FoaieBoala& fb) {
    if (GCf_CuDetFB < 1)
        return (fb.CodBoala >= 0 && fb.CodBoala < kNrRanduriFB) ? fb.CodBoala : int16_t(0);
    return RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale);
}

// Row 0 stands in for a row outside the table, and for the two rows chosen by length when they
// hold 0. If row 0 holds 75 and kRandOb1_7 holds 0, the result is 75. A 0 in another row is a real
// 0 and is returned.
int16_t ProcentFB(int16_t aRand) {
    if (aRand < 0 || aRand >= kNrRanduriFB) return GCf_PrFB[0][0];
    const int16_t p = GCf_PrFB[0][size_t(aRand)];
    const bool byLength = aRand == kRandOb8_14 || aRand == kRandOb1_7;
    return byLength && p == 0 ? GCf_PrFB[0][0] : p;
}

bool ClcBazaZil(FoaieBoala& fb) {
    // A base marked by IntroMan is left as it stands, with no limit check.
    if (fb.IntroMan != 0) return true;
    // Without days to divide by the base is 0, which also keeps the division below from a zero
    // divisor.
    if (fb.zClcFB <= 0) {
        fb.BazaZil = Currency();
        return true;
    }
    const int128 s = fb.SLuniFB.raw();
    // The limit is compared by multiplying, before any rounding. For 10 days the sum may reach
    // 999999.9990.
    if (s > int128(kBazaMaxRaw) * fb.zClcFB) {
        box(QStringLiteral("Depasire limite ...  Suma pe luni si baza zilnica se pun pe 0"),
            QStringLiteral("Baza zilnica de calcul prea mare (max. 99999.9999)"), kExclamare);
        fb.SLuniFB = Currency();
        fb.BazaZil = Currency();
        return false;
    }
    // Raw amounts have four decimals, so a step of 100 rounds to two. A sum of 1000 over 3 days
    // gives 333.33 in months after kIanuarie2011, and 333.3333 up to and including it.
    const int128 step = int32_t(GCf_A_s) * 12 + GCf_L_s > kIanuarie2011 ? 100 : 1;
    fb.BazaZil = Currency::fromRaw(roundDiv(s, fb.zClcFB, step));
    return true;
}

bool ClcSumaZil(FoaieBoala& fb) {
    // Codes 07 and 01 keep the percentage they already have, as does a certificate in the archive
    // or one whose RecalculProcFB is 0.
    const QString cod = fb.CodIAS.trimmed();
    if (cod != QLatin1String("07") && cod != QLatin1String("01") && fb.RecalculProcFB != 0 && !InArh)
        fb.PrClcFB = ProcentFB(RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
    // Rounded to the fourth decimal, whatever the month: 75 percent of 333.33 is 249.9975.
    fb.SumaZilClc = Currency::fromRaw(roundDiv(int128(fb.PrClcFB) * fb.BazaZil.raw(), 100, 1));
    // With AccBzZClc at 0 the BzZClc already in the certificate is kept.
    if (fb.AccBzZClc != 0) fb.BzZClc = fb.SumaZilClc;
    return true;
}

// Counts the calendar's rows with a positive TipZ from the first to the last day, both included.
// Only day numbers are compared, so the certificate must lie in the calendar's month. The record
// set is left past its last row, and a caller that needs its position must restore it.
int16_t ClcZileLucrFB(const FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& rcsCaLun) {
    if (!calendarMode() || fb.ZBCal <= 0 || !rcsCaLun || rcsCaLun->IsEmpty()) return 0;
    const int16_t first = dayOf(fb.D_InFB);
    const int16_t last = dayOf(fb.D_SfFB);
    int16_t n = 0;
    for (rcsCaLun->MoveFirst(); !rcsCaLun->Eof(); rcsCaLun->MoveNext()) {
        const corvalt::Value tip = rcsCaLun->Fields()->Item(QStringLiteral("TipZ"))->Value();
        const int32_t ziua = rcsCaLun->Fields()->Item(QStringLiteral("Ziua"))->Value().toInt32();
        if (!tip.isNull() && tip.toInt32() > 0 && ziua >= first && ziua <= last) ++n;
    }
    return n;
}

bool ImparteZilePlatite(FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& rcsCaLun) {
    if (fb.ZBCal <= 0) {
        fb.ZBU = 0;
        fb.ZBA = 0;
        return true;
    }
    if (!calendarMode()) return true;
    const size_t row = size_t(RandPlataFB(fb));
    // Only whether these two are above 0 matters here: the first tells if the unit pays for this
    // row, the second if the insurance does.
    const int16_t e = GCf_PrFB[1][row];
    const int16_t f = GCf_PrFB[2][row];
    const int16_t n = ClcZileLucrFB(fb, rcsCaLun);
    if (e > 0 && f > 0) {
        const QDate plAsig = parse(fb.D_PlAsig);
        const QDate first = parse(fb.D_InFB);
        const QDate last = parse(fb.D_SfFB);
        // The date the insurance starts paying splits the days only when it falls within the
        // certificate and the working month. For days 10 to 20 with the insurance from day 15, the
        // unit takes the working days of 10 to 14. If those are 5 out of 8, ZBU is 5 and ZBA is 3.
        if (inWorkingMonth(plAsig) && first.isValid() && last.isValid() && plAsig >= first && plAsig <= last) {
            const int16_t u = mod_PontZi::GetNrZLucIntervFrCaLun(GCf_A_s, GCf_L_s, dayOf(fb.D_InFB),
                                                                 int16_t(plAsig.day() - 1));
            // A negative count is a failure, and the certificate's paid days are still unchanged
            // at this point.
            if (u < 0) return false;
            fb.ZBU = u;
            fb.ZBA = int16_t(n - u);
        } else {
            // With no usable split date the unit takes all the working days.
            fb.ZBU = n;
            fb.ZBA = 0;
        }
    } else if (e > 0 && f == 0) {
        fb.ZBU = n;
        fb.ZBA = 0;
    } else if (e == 0 && f > 0) {
        fb.ZBU = 0;
        fb.ZBA = n;
    } else {
        fb.ZBU = 0;
        fb.ZBA = 0;
    }
    return true;
}

void VerifZilePlatite(FoaieBoala& fb, bool aUnitate, bool aAsigurari,
                      const std::shared_ptr<stravon::DBRecordset>& rcsCaLun) {
    if (!calendarMode()) return;
    const int16_t n = ClcZileLucrFB(fb, rcsCaLun);
    // These are references, so each correction below goes straight into the certificate.
    int16_t& u = fb.ZBU;
    int16_t& a = fb.ZBA;
    // A count that adds up stands only when each side may pay.
    if (u + a == n && (aUnitate || u == 0) && (aAsigurari || a == 0)) return;
    const QString peste = QStringLiteral("Atentie ! Zile platite > nr. zile lucratoare...");
    const QString pusePe0 = QStringLiteral("Au fost puse pe 0.");
    const QString faraUnitate = QStringLiteral("Nu pot fi zile platite de unitate !");
    const QString faraAsigurari = QStringLiteral("Nu pot fi zile platite de asigurari !");
    const QString pesteUnitate = QStringLiteral("Atentie ! Zile platite de unitate > nr. zile lucratoare...");
    const QString pesteAsigurari = QStringLiteral("Atentie ! Zile platite de asigurari > nr. zile lucratoare...");
    const QString diminuatUnitate = QStringLiteral("Zile platite de unitate au fost diminuate.");
    const QString diminuatAsigurari = QStringLiteral("Zile platite de asigurari au fost diminuate.");
    if (aUnitate && aAsigurari) {
        // With nothing entered the unit gets all the days. With one side entered the other gets
        // the rest: of 8 working days, 5 for the unit leave 3 for the insurance. An entry above
        // the working days is lowered to them, and the clerk is told.
        if (u == 0 && a == 0) {
            u = n;
        } else if (u > 0 && a == 0) {
            if (n >= u) {
                a = int16_t(n - u);
            } else {
                u = n;
                box(QStringLiteral("Atentie ! Zile platite de angajator > nr. zile lucratoare..."),
                    QStringLiteral("Zile platite de angajator au fost diminuate."), kInformare);
            }
        } else if (u == 0 && a > 0) {
            if (n >= a) {
                u = int16_t(n - a);
            } else {
                a = n;
                box(pesteAsigurari, diminuatAsigurari, kExclamare);
            }
        } else if (n >= u + a) {
            // Days missing from the sum go to the insurance without a message, and the unit's
            // count stands: n = 10, u = 5, a = 3 turns a into 5.
            a = int16_t(n - u);
        } else if (n >= u) {
            // When the sum is too large the insurance's days are cut first: n = 8, u = 5, a = 6
            // leaves a = 3. The unit's are cut only when they alone exceed n.
            a = int16_t(n - u);
            box(peste, diminuatAsigurari, kExclamare);
        } else {
            u = n;
            a = 0;
            box(peste, QStringLiteral("Zile platite de unitate au fost diminuate, de asigurari = 0."), kExclamare);
        }
    } else if (aUnitate) {
        if (a != 0) {
            a = 0;
            box(faraAsigurari, pusePe0, kExclamare);
        }
        // The single payer ends with exactly the working days. A smaller entry is raised silently;
        // the box appears only when days are taken away.
        if (u > n) box(pesteUnitate, diminuatUnitate, kExclamare);
        u = n;
    } else if (aAsigurari) {
        if (u != 0) {
            u = 0;
            box(faraUnitate, pusePe0, kExclamare);
        }
        if (a > n) box(pesteAsigurari, diminuatAsigurari, kExclamare);
        a = n;
    } else {
        if (u != 0) {
            u = 0;
            box(faraUnitate, pusePe0, kExclamare);
        }
        if (a != 0) {
            a = 0;
            box(faraAsigurari, pusePe0, kExclamare);
        }
    }
}

myModSF::SumeFB ClcSumeFB(FoaieBoala& fb) {
    myModSF::SumeFB s;
    if (GCf_CuDetFB <= 0) {
        // At the simple level the percentage is taken from the table each time and PrClcFB is not
        // used. BazaZil is used as it stands, and the separate daily figure is passed as 0.
        const int16_t pr = ProcentFB(RandPlataFB(fb));
        s = myModSF::kSumeFB(MonthParams::Current(), fb.CodBoala, pr, 0, fb.BazaZil, Currency(), fb.ZBU,
                             fb.ZBUMaj, fb.ZBA, fb.ZBAMaj, fb.ProcMaj, fb.LBU_diferente, fb.LBA_diferente);
    } else {
        // The daily sum needs the new base, so the base comes first. A sum over the limit has set
        // the base to 0, and the amounts are then computed from that.
        ClcBazaZil(fb);
        ClcSumaZil(fb);
        s = myModSF::kSumeFB(MonthParams::Current(), fb.CodBoala, fb.PrClcFB, fb.AccBzZClc, fb.BazaZil,
                             fb.BzZClc, fb.ZBU, fb.ZBUMaj, fb.ZBA, fb.ZBAMaj, fb.ProcMaj, fb.LBU_diferente,
                             fb.LBA_diferente);
    }
    // The two difference amounts are both input and output: the values passed in above are
    // replaced by the ones given back.
    fb.LBU = s.LBU;
    fb.LBA = s.LBA;
    fb.LBU_diferente = s.LBU_diferente;
    fb.LBA_diferente = s.LBA_diferente;
    return s;
}

int16_t ClcZCalFB(const QString& aDataInc, const QString& aDataSf) {
    const QDate d0 = parse(aDataInc);
    const QDate d1 = parse(aDataSf);
    if (!d0.isValid() || !d1.isValid()) return 0;
    // Dates in different months give 0, not a count across the month's edge.
    if (d0.year() != d1.year() || d0.month() != d1.month()) return 0;
    // A last day before the first counts no day, in the working month or another.
    return d1 < d0 ? int16_t(0) : int16_t(d0.daysTo(d1) + 1);
}

int16_t ClcZCalTotaleFB(const FoaieBoala& fb) {
    if (Host().traceOn())
        Host().execLog(QStringLiteral("TxDt_CMI(0) = ") + QString::number(anXLuna(fb.Data_CCMi)));
    if (Host().traceOn())
        Host().execLog(QStringLiteral("TxDt_CMI(1) = ") + QString::number(anXLuna(fb.Data_CCMi_acordare)));
    // For an initial certificate granted up to and including kIulie2025 the total is fixed at 99,
    // without reading the stored certificates. This is decided before InContin is looked at.
    if (!DataGoala(fb.Data_CCMi_acordare) && anXLuna(fb.Data_CCMi_acordare) <= kIulie2025) return 99;
    const int16_t own = ClcZCalFB(fb.D_InFB, fb.D_SfFB);
    if (Host().traceOn()) Host().execLog(QStringLiteral("1. zCalFB_Curenta ") + QString::number(own));
    QString s, n;
    // An episode is known by the series and number of its initial certificate: a continuation
    // names them in its CCMi fields, an initial one uses its own. If either part is blank no
    // search is made and only the certificate's own days count.
    if (fb.InContin != 0 && !fb.Se_CCMi.trimmed().isEmpty() && !fb.Nr_CCMi.trimmed().isEmpty()) {
        s = fb.Se_CCMi.trimmed();
        n = fb.Nr_CCMi.trimmed();
    } else if (fb.InContin == 0 && !fb.Se_CCM.trimmed().isEmpty() && !fb.Nr_CCM.trimmed().isEmpty()) {
        s = fb.Se_CCM.trimmed();
        n = fb.Nr_CCM.trimmed();
    }
    int32_t earlier = 0;
    if (!s.isEmpty()) {
        try {
            const QString qs = quoted(s, QStringLiteral("Seria"));
            const QString qn = quoted(n, QStringLiteral("Numarul"));
            QString sql = QStringLiteral("SELECT COALESCE(SUM(CAST(zbcal AS INTEGER)), 0) AS zile"
                                         " FROM V_CorvaltPrinting_AllpFoiBoala"
                                         " WHERE Cod_Unit=%1 AND Marca=%2")
                              .arg(CCod_Unit)
                              .arg(fb.Marca);
            // A stored code left blank counts as the code of its type: "01" is type 0's.
            if (GCf_InsumeazaZileToateCM == 0)
                sql += QStringLiteral(" AND (CodIAS='01' OR (TRIM(COALESCE(CodIAS,''))='' AND CodBoala=0))");
            // Finds both the initial certificate itself and the continuations that refer to it.
            sql += QStringLiteral(" AND ((Se_CCM=%1 AND Nr_CCM=%2) OR (Se_CCMi=%1 AND Nr_CCMi=%2))").arg(qs, qn);
            // A certificate already stored is left out of the sum, because its days, perhaps just
            // changed, are in `own`. With 5 own days and 7 stored in the others the total is 12.
            if (fb.Id_FB > 0)
                sql += QStringLiteral(" AND NOT (Anul=%1 AND Luna=%2 AND Id_FB=%3)")
                           .arg(GCf_A_s)
                           .arg(GCf_L_s)
                           .arg(fb.Id_FB);
            Host().execLog(sql);
            auto rs = DBConn->Execute(sql);
            if (rs && !rs->Eof()) {
                const corvalt::Value v = rs->Fields()->Item(QStringLiteral("zile"))->Value();
                earlier = (v.isNull() || v.isEmpty()) ? 0 : v.toInt32();
            }
        } catch (const corvalt::Error& e) {
            Host().logError(e.numberAndDescription(),
                            QStringLiteral("Eroare la calculul zilelor totale ale episodului - Ofrm_FB::ClcZCalTotaleFB"));
            Host().messageBox(QStringLiteral("Eroare la calculul zilelor totale ale episodului de boala ...\r\r") +
                                  QStringLiteral("Se iau in calcul doar zilele certificatului curent.\r\r") +
                                  e.numberAndDescription(),
                              kTitle, kStop);
            earlier = 0;
        }
    }
    if (Host().traceOn()) Host().execLog(QStringLiteral("2. ClcZCalTotaleFB ") + QString::number(earlier));
    if (Host().traceOn())
        Host().execLog(QStringLiteral("3. ClcZCalTotaleFB + zCalFB_Curenta ") +
                       QString::number(own + earlier));
    return int16_t(own + earlier);
}

// The total days come first because the row depends on them. aProcentOricum sets the percentage
// even where RecalculProcFB or the archive would keep it. ClcSumeFB repeats the base and the daily
// sum at the detailed level; a sum over the limit is already 0 by then, so its warning is not
// shown twice.
void RecalculeazaFB(FoaieBoala& fb, bool aProcentOricum) {
    fb.ZBCalTotale = ClcZCalTotaleFB(fb);
    const int16_t row = RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale);
    if (aProcentOricum || (fb.RecalculProcFB != 0 && !InArh)) fb.PrClcFB = ProcentFB(row);
    ClcBazaZil(fb);
    ClcSumaZil(fb);
    ClcSumeFB(fb);
}

bool VerifSuprapunere(const FoaieBoala& fb, CheckAnswers& answers) {
    // Only two real dates can overlap another certificate; a date box that holds no
    // date (or a day 00) would make the engine refuse the comparison.
    if (!parse(fb.D_InFB).isValid() || !parse(fb.D_SfFB).isValid()) return true;
    try {
        const QString start = quoted(fb.D_InFB.trimmed(), QStringLiteral("Data de inceput"));
        const QString end = quoted(fb.D_SfFB.trimmed(), QStringLiteral("Data de sfarsit"));
        // The three conditions find a stored certificate that contains the new first day, contains
        // the new last day, or lies inside the new period. Ends are included, so days 10 to 15
        // overlap 15 to 20. A stored 12 to 13 is caught only by the third condition.
        QString sql = QStringLiteral("SELECT Cod_Unit,Anul,Luna,Marca,Se_CCM,Nr_CCM,D_InFB,D_SfFB") +
                      QStringLiteral(" FROM pFoiBoala") +
                      QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                          .arg(CCod_Unit)
                          .arg(GCf_A_s)
                          .arg(GCf_L_s)
                          .arg(fb.Marca) +
                      QStringLiteral(" AND (") + QStringLiteral(" (D_InFB <=%1 AND D_SfFB >=%1)").arg(start) +
                      QStringLiteral(" OR") + QStringLiteral(" (D_InFB <=%1 AND D_SfFB >=%1)").arg(end) +
                      QStringLiteral(" OR") + QStringLiteral(" (D_InFB >=%1 AND D_SfFB <=%2)").arg(start, end) +
                      QStringLiteral(" )");
        // Without this a stored certificate being changed would overlap itself.
        if (fb.Id_FB > 0) sql += QStringLiteral(" AND Id_FB<>%1").arg(fb.Id_FB);
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return true;
        auto text = [&rs](const char* name) {
            const corvalt::Value v = rs->Fields()->Item(QLatin1String(name))->Value();
            return (v.isNull() || v.isEmpty()) ? QString() : v.toText().trimmed();
        };
        // Only the first certificate found is named, even if several overlap.
        const QString msg = QStringLiteral("Acest certificat se suprapune cu certificatul Seria : ") + text("Se_CCM") +
                            QStringLiteral(",") + QStringLiteral(" numarul : ") + text("Nr_CCM") +
                            QStringLiteral(", perioada : ") +
                            ddmmyyyy(rs->Fields()->Item(QStringLiteral("D_InFB"))->Value()) + QStringLiteral(" - ") +
                            ddmmyyyy(rs->Fields()->Item(QStringLiteral("D_SfFB"))->Value()) +
                            QStringLiteral("\r\r") + QStringLiteral("Continuati salvarea ?");
        return answers.goOn(msg, kBoxQuestion);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(),
                        QStringLiteral("Eroare la verificarea suprapunerii certificatelor - Ofrm_FB::VerifSuprapunere"));
        answers.tell(QStringLiteral("Eroare la verificarea suprapunerii certificatelor medicale ...\r\r") +
                         e.numberAndDescription(),
                     kBoxStop);
        // When the search fails an overlap can't be ruled out, so the save is refused and not left
        // to the clerk's answer.
        return false;
    }
}

}  // namespace corvalt::time::mod_FB
