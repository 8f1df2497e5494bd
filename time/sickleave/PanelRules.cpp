#include "time/sickleave/PanelRules.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"

namespace corvalt::time::mod_FB {

namespace {

// Where a daily base of 0 is mended on the detailed panel.
const QString kCasete = QStringLiteral(
    "\"Suma calcul :\" cu veniturile asigurate ale lunilor de calcul (6 luni din ultimele 12 luni "
    "anterioare) si \"/ Zile :\" cu zilele lor, sau bifati \"Baza de calcul se introduce manual :\" si "
    "completati \"Baza de calcul zilnica :\".");

}  // namespace

QString PanelRules::zeroBaseNotice(const FoaieBoala& fb, bool monthsInProgram) const {
    if (month_.cuDetFB < 1 || !PaysNothingAtBaseZero(fb)) return QString();
    const QString first =
        monthsInProgram
            ? QStringLiteral("Baza de calcul zilnica este 0: lunile de calcul nu au fost preluate in foaia de boala.")
            : QStringLiteral("Lunile anterioare ale angajatului nu sunt in program: baza de calcul zilnica este 0.");
    const QString second =
        monthsInProgram ? QStringLiteral("Preluati-le din \"BazeCAS\" (F4) sau completati ") + kCasete
                        : QStringLiteral("Completati ") + kCasete +
                              QStringLiteral(" Veniturile si zilele sunt cele din adeverinta angajatorului anterior sau "
                                             "din evidenta unitatii.");
    return first + QStringLiteral("\r\r") + second;
}

bool PanelRules::MonthsInProgram(int32_t marca) {
    QStringList any;
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* c : {"Z_PSan", "Bz_PSan", "Z_CAS", "Bz_CAS"})
            any << QStringLiteral("COALESCE(%1%2,0)<>0").arg(QLatin1String(c), n);
    }
    const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + DBUtils::MonthTable(QStringLiteral("BazeCAS")) +
                                    QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4 AND (")
                                        .arg(CCod_Unit)
                                        .arg(GCf_A_s)
                                        .arg(GCf_L_s)
                                        .arg(marca) +
                                    any.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    return rs && !rs->IsEmpty() && rs->Fields()->Item(0)->Value().toDouble() > 0;
}

}  // namespace corvalt::time::mod_FB
