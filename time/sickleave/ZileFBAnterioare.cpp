/*
 * Sums the calendar days already on record for an employee, by group of indemnity codes, and turns
 * the sums that pass their limit into warning texts. Each ClcZile function describes its group as
 * a Grupa and hands it to suma, which builds and runs one query over the archive and the working
 * month's table. The query leaves out the certificate being saved, so the functions that need the
 * full total add its own days from the struct. AvertizariZileFB compares these totals with the
 * limits.
 */
#include "time/sickleave/ZileFBAnterioare.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::time::mod_FB {

namespace {

struct Grupa {
    QStringList coduri;
    bool persoana = false;   // CNPCopil equal to the person's number
    int ani = 1;             // the window of months
    bool faraAviz = false;   // the working month's rows without an expert opinion
};

QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

// The two tables are read with UNION ALL, so equal day counts from different certificates are all
// added. A failed or empty result counts as 0 days.
int32_t suma(const Grupa& g, const CertificatZile& c) {
    QStringList coduri;
    for (const QString& k : g.coduri) coduri << lit(k);
    QString conditii = QStringLiteral(" WHERE Cod_Unit=%1 AND Marca=%2 AND TRIM(CodIAS) IN (%3)")
                           .arg(CCod_Unit)
                           .arg(c.marca)
                           .arg(coduri.join(QLatin1Char(',')));
    // The personal number is appended after the placeholders above are filled, so a percent sign
    // in it cannot be taken for one.
    if (g.persoana) conditii += QStringLiteral(" AND TRIM(CNPCopil)=") + lit(c.cnp.trimmed());
    // Year and month become one comparable number. For March 2025 it is 202503: a one-year window
    // takes archive rows above 202403, so from April 2024, and a two-year window those above
    // 202303.
    const int32_t luna = int32_t(GCf_A_s) * 100 + GCf_L_s;
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(zBCal),0) AS Zile FROM (SELECT zBCal FROM pArhFoiBoala") + conditii +
        QStringLiteral(" AND Anul*100+Luna>%1").arg(luna - 100 * g.ani) +
        QStringLiteral(" UNION ALL SELECT zBCal FROM pFoiBoala") + conditii +
        QStringLiteral(" AND Anul*100+Luna>=%1").arg(luna - 100) +
        (g.faraAviz ? QStringLiteral(" AND COALESCE(TRIM(NrAvizMedicExp),'')=''") : QString()) +
        QStringLiteral(" AND (COALESCE(TRIM(Se_CCM),'')<>%1 OR COALESCE(TRIM(Nr_CCM),'')<>%2)) Z")
            .arg(lit(c.serie.trimmed()), lit(c.numar.trimmed()));
    Host().execLog(sql);
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return 0;
    const corvalt::Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() || v.isEmpty() ? 0 : int32_t(v.toDouble());
}

// Code 91 is here and in the child's group, so its days count towards both sums.
const QStringList kObisnuite = {QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("04"), QStringLiteral("05"),
                                QStringLiteral("06"), QStringLiteral("11"), QStringLiteral("91")};

bool cod(const CertificatZile& c, std::initializer_list<const char*> coduri) {
    for (const char* k : coduri)
        if (c.codIAS.trimmed() == QLatin1String(k)) return true;
    return false;
}

// Gives the certificate's own days only when its code belongs to the group being summed; suma has
// left them out.
int32_t proprii(const CertificatZile& c, std::initializer_list<const char*> coduri) {
    return cod(c, coduri) ? c.zbCal : 0;
}

}  // namespace

int32_t ClcZileFB12Luni(const CertificatZile& c) {
    return suma({kObisnuite, false, 1, true}, c);
}

int32_t ClcZileFB12LuniTot(const CertificatZile& c) {
    return suma({kObisnuite, false, 1, true}, c) + c.zbCal;
}

int32_t ClcZileFBCopil(const CertificatZile& c) {
    return suma({{QStringLiteral("09"), QStringLiteral("91")}, true}, c) + proprii(c, {"09", "91"});
}

int32_t ClcZileFBPacient(const CertificatZile& c) {
    return suma({{QStringLiteral("17")}, true}, c) + proprii(c, {"17"});
}

int32_t ClcZileFBRiscMaternal(const CertificatZile& c) {
    return suma({{QStringLiteral("15")}}, c) + proprii(c, {"15"});
}

int32_t ClcZileFBSarcina(const CertificatZile& c) {
    return suma({{QStringLiteral("08")}}, c) + proprii(c, {"08"});
}

int32_t ClcZileFB2Ani(const CertificatZile& c) {
    return suma({{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}, false, 2}, c) +
           proprii(c, {"12", "13", "14"});
}

// Limits are passed only when exceeded: 40 earlier days and 6 of this certificate give 46 and a
// warning, while a total of 45 gives none.
QStringList AvertizariZileFB(const CertificatZile& c) {
    QStringList out;
    const int32_t copil = ClcZileFBCopil(c), pacient = ClcZileFBPacient(c), risc = ClcZileFBRiscMaternal(c),
                  sarcina = ClcZileFBSarcina(c);
    if (cod(c, {"09", "91"}) && copil > 45)
        out << QStringLiteral("Nr. de zile CM depaseste 45 zile pentru acelasi copil din ultimul an. ");
    if (cod(c, {"17"}) && pacient > 45)
        out << QStringLiteral(
            "Nr. de zile CM (cod 17) depaseste 45 zile pentru acelasi pacient cu afectiuni oncologice din ultimul an. ");
    if (cod(c, {"15"}) && risc > 120)
        out << QStringLiteral("Nr. de zile CM depaseste 120 zile pentru risc maternal din ultimul an. ");
    if (cod(c, {"08"}) && sarcina > 126)
        out << QStringLiteral("Nr. de zile CM depaseste 126 zile pentru sarcina si lauzie din ultimul an. ");
    const QString aviz = c.nrAvizMedic.trimmed();
    const bool faraAviz = aviz.isEmpty() || aviz == QLatin1String("0");
    if (faraAviz && !cod(c, {"12", "13", "14", "09", "15", "08"})) {
        // At most one of the two texts is given: the first when the other certificates alone pass
        // 90, the second when this one's days tip the total, as 85 + 6 = 91.
        if (ClcZileFB12Luni(c) > 90)
            out << QStringLiteral(
                "Nr. de zile CM depaseste 90 zile cu cele din luna curenta. Trebuie completat nr. aviz medic expert.");
        else if (ClcZileFB12LuniTot(c) > 90)
            out << QStringLiteral("Nr. de zile CM depaseste 90 zile. Trebuie completat nr. aviz medic expert.");
    }
    if (faraAviz && cod(c, {"12", "13", "14"}) && ClcZileFB2Ani(c) > 365)
        out << QStringLiteral("Nr. de zile CM depaseste 1 an din ultimii 2 ani. ");
    return out;
}

}  // namespace corvalt::time::mod_FB
