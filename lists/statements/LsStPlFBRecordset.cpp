// The record sets of the sick-leave lists: one row per certificate of the month,
// with its employee's identification, pay row, work place, function and payment
// commission, filtered and ordered by the window.
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/modLsStPl.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using namespace amounts;

// What every list reads of a certificate and its employee.
const char* const kColumns =
    "SELECT Ps.Marca AS Marca,Pn.CNP,Ps.Nume_Pren,Ps.Ind,Ps.Cod_LocM,Ps.Cod_Func,Ps.TipAnga,Ps.TipContr,"
    "Ps.zB_Uni,Ps.LB_Uni,Ps.zB_CAS,Ps.LB_CAS,Ex.CoSF,Cp.Den_CoPl,Lm.Den_LocM,Fu.Den_Func,"
    "FB.CodBoala,FB.CodIAS,FB.zBu,FB.LBu,FB.zBa,FB.LBa,FB.Aviz,FB.BazaZil,FB.zBCal,FB.zBLNp,FB.ProcMaj,"
    "FB.zBu50,FB.zBuMaj,FB.zBaMaj,FB.SLuniFB,FB.zClcFB,FB.IntroMan,FB.PrClcFB,FB.AccBzZClc,FB.BzZClc,"
    "FB.Urg_MC,FB.InContin,FB.Se_CCM,FB.Nr_CCM,FB.D_InFB,FB.D_SfFB,FB.Se_CCMi,FB.Nr_CCMi";

// The tables and their joins, up to the vacant-post limit and the active pay rows.
QString fromWhere() {
    // Pay row, extension, work place, commission and certificate are joined to the person through
    // the WHERE clause, so a certificate with no match in one of them drops out. The function
    // alone comes by LEFT JOIN and is Null when missing. All are tied to the year and month of the
    // pay row.
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    return QStringLiteral(" FROM pPerson Pn,") + Table("Corvalt") + QStringLiteral(" Ps LEFT JOIN ") +
           Table("Functii") +
           QStringLiteral(" Fu ON Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND "
                          "Fu.Cod_Func=Ps.Cod_Func,") +
           Table("FoiBoala") + QStringLiteral(" FB,") + Table("Extensii") + QStringLiteral(" Ex,") +
           Table("LocMunca") + QStringLiteral(" Lm,") + CommissionsInUse() + QStringLiteral(" WHERE Pn.Cod_Unit=") +
           u + QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ps.Anul=") + y +
           QStringLiteral(" AND Ps.Luna=") + m +
           QStringLiteral(" AND Ex.Cod_Unit=Pn.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna"
                          " AND Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND "
                          "Lm.Luna=Ps.Luna AND Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF AND Cp.Anul=Ps.Anul "
                          "AND Cp.Luna=Ps.Luna AND FB.Cod_Unit=Pn.Cod_Unit AND FB.Marca=Pn.Marca AND FB.Anul=Ps.Anul "
                          "AND FB.Luna=Ps.Luna AND FB.Marca<=") +
           QString::number(GCf_Vacant.toInt32()) + QStringLiteral(" AND Ps.InAct=0 ");
}

// The statement goes to the log before it is executed, so a failing one has already been handed
// over. A database error is not caught here but passes to the caller.
FBRs execute(const QString& sql) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    // The destructor takes the busy sign off on a return and on a thrown error alike; a plain call
    // after Execute would be skipped by the error.
    struct Done {
        ~Done() { wfZorvexInterface::SetBusy(false); }
    } done;
    modApp::WriteExecLog(sql);
    auto rs = DBConn->Execute(sql);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    return rs;
}

}  // namespace

// When ComposeOrderBy gives nothing, the order is built from the levels: with commissions and work
// places both on it reads ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca. The lists open and close groups
// on a change of code between neighbouring rows, so the outer group has to come first.
QString GetOrderByFB() {
    const OrderInputs in = ReadOrderInputs();
    const QString s = ComposeOrderBy(in);
    if (!s.isEmpty()) return s;
    QString o = QStringLiteral(" ORDER BY ");
    if (in.levels[2]) o += QStringLiteral("Ex.CoSF,");
    if (in.levels[1]) o += QStringLiteral("Ps.Cod_LocM,");
    return o + QStringLiteral("Ps.Marca");
}

// A further key for the end of GetOrderByFB's clause, hence the leading comma. It applies when
// persons are listed, to keep one employee's certificates together.
QString GetOrderByMarca() {
    const OrderInputs in = ReadOrderInputs();
    if (!in.levels[0] || in.option == 2) return QString();
    // The order that stands in for "Maistru, Marca" already ends on the employee.
    if (ComposeOrderBy(in).isEmpty()) return QString();
    return QStringLiteral(",Ps.Marca");
}

// The same key for a statement that reaches the employee through the alias t; unlike
// GetOrderByMarca it does not look at what ComposeOrderBy returns.
QString GetOrderByMarcaT() {
    const OrderInputs in = ReadOrderInputs();
    return in.levels[0] && in.option != 2 ? QStringLiteral(",t.Marca") : QString();
}

// Part 0 keeps the rows with employer days or amounts, part 1 those of the insurance, another
// value both. The pay row's own figures count too, so a certificate with zeros stays when its
// employee's pay row has a figure.
QString ComposeRcsLsStPlFB(int16_t part) {
    QString s = QLatin1String(kColumns) + fromWhere();
    switch (part) {
    case 0:
        s += QStringLiteral(" AND (Ps.zB_Uni<>0 OR Ps.LB_Uni<>0 OR FB.zBu<>0 OR FB.LBu<>0)");
        break;
    case 1:
        s += QStringLiteral(" AND (Ps.zB_CAS<>0 OR Ps.LB_CAS<>0 OR FB.zBa<>0 OR FB.LBa<>0)");
        break;
    default:
        s += QStringLiteral(" AND (Ps.zB_Uni<>0 OR Ps.LB_Uni<>0 OR Ps.zB_CAS<>0 OR Ps.LB_CAS<>0 OR FB.zBu<>0 OR "
                            "FB.zBa<>0 OR FB.LBu<>0 OR FB.LBa<>0)");
        break;
    }
    return s + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderByFB() + GetOrderByMarca();
}

FBRs GetRcsLsStPlFB(int16_t part) { return execute(ComposeRcsLsStPlFB(part)); }

// Here the certificate's own figures decide, not the pay row's; calendar days alone are enough to
// keep it.
QString ComposeRcsLsStPlFBdet() {
    QString s = QLatin1String(kColumns) + fromWhere() +
                QStringLiteral(" AND (FB.zBCal<>0 OR FB.zBu<>0 OR FB.zBa<>0 OR FB.LBu<>0 OR FB.LBa<>0)");
    if (GCf_iCop2DTM > 0) s += QStringLiteral(" AND FB.CodBoala<>1");
    // The last key orders the certificates of one employee: by first day when GCf_CuDetFB is above
    // 0, otherwise by sickness code.
    return s + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderByFB() +
           (GCf_CuDetFB > 0 ? QStringLiteral(",FB.D_InFB") : QStringLiteral(",FB.CodBoala"));
}

FBRs GetRcsLsStPlFBdet() { return execute(ComposeRcsLsStPlFBdet()); }

// No condition on amounts here, so a person whose certificates are all zero still gets a row in
// the reduced list.
QString ComposeRcsFBRed() {
    return QLatin1String(kColumns) + fromWhere() + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') +
           GetOrderByFB();
}

// A failure is logged and shown here, then becomes a null record set, which RunList takes as
// nothing to draw; the user therefore sees one message, not two.
FBRs GetRcsFBRed() {
    try {
        return execute(ComposeRcsFBRed());
    } catch (const corvalt::Error& e) {
        const QString detail =
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsFBRed"), QStringLiteral(" ") + detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), detail, 0, QString(), 0);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
        return nullptr;
    }
}

}  // namespace corvalt::lists::modLsStPl
