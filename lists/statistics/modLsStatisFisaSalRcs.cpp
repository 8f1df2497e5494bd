// The pay-history sheet's record set: the pay rows, extension rows and personal
// code of every employee and month of the period, with the column groups that
// some month of the configuration period switches on.
#include <QDateEdit>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisFisaSal.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "codes/EmployeeAccess.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

WindowControls window() {
    return WindowControls(Window());
}

// The leading number of a text box, as the text-to-number conversion reads it.
double textValue(const QString& text) {
    return modGenerals::Val(text.trimmed());
}

bool ticked(const WindowControls& w, const QString& name) {
    return w.Value(name).toDouble() != 0;
}


int workingMonth() {
    return GCf_A_s * 12 + GCf_L_s;
}

// The number of months of DBtx_LuniCum, rounded (0 when it is no number).
int monthCount(const WindowControls& w) {
    return int(std::nearbyint(textValue(w.Text(QStringLiteral("DBtx_LuniCum")))));
}

QString num(int64_t v) {
    return QString::number(v);
}

// ",x" becomes ",<alias>.x"; the first list of a SELECT loses its leading comma.
QString aliased(const QString& list, const QString& alias, bool first) {
    QString s = list;
    s.replace(QLatin1Char(','), QLatin1Char(',') + alias + QLatin1Char('.'));
    if (first && s.startsWith(QLatin1Char(','))) s.remove(0, 1);
    return s;
}

bool greaterThanZero(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    if (v.isNumeric() || v.isBoolean()) return v.toDouble() > 0;
    return textValue(v.toText()) > 0;
}

int64_t wholeOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    return int64_t(v.isNumeric() ? v.toDouble() : textValue(v.toText()));
}

// The chosen item's code of a combo, or an empty text.
QString comboCode(const WindowControls& w, const QString& name) {
    const Value id = w.ID(name);
    if (id.isNull() || id.isEmpty()) return QString();
    const QString code = id.toText().trimmed();
    // Codes reach the statement as numbers only.
    bool ok = false;
    const qlonglong n = code.toLongLong(&ok);
    if (!ok) return QString();
    if (n == -1) return QString();
    return QString::number(n);
}

}  // namespace

int PickedMonthFisaSal(const char* picker) {
    const auto* edit = window().Control(QLatin1String(picker))->findChild<QDateEdit*>(QString(), Qt::FindDirectChildrenOnly);
    const auto* self = qobject_cast<const QDateEdit*>(window().Control(QLatin1String(picker)));
    if (self) edit = self;
    if (!edit)
        throw corvalt::Error(WindowControls::kNoProperty, QStringLiteral("modLsStatis"),
                             QLatin1String(picker) + QStringLiteral(" nu este un selector de luna"));
    return edit->date().year() * 12 + edit->date().month();
}

FisaSalPeriod GetPeriodFisaSal() {
    const WindowControls w = window();
    const int n = monthCount(w);
    const bool inclusive = ticked(w, QStringLiteral("DBck_InclusLC"));
    const int cur = workingMonth();
    FisaSalPeriod p;
    p.formA = inclusive && !InArh;
    if (ticked(w, QStringLiteral("DBCheckPePerioada"))) {
        p.first = PickedMonthFisaSal("m_DeLa");
        p.last = PickedMonthFisaSal("m_PanaLa");
    } else if (p.formA) {
        p.first = cur - n + 1;
        p.last = cur - 1;
    } else {
        p.last = inclusive ? cur : cur - 1;
        p.first = inclusive ? cur - n + 1 : cur - n;
    }
    return p;
}

QString GetFldsCfgSBzSp(const QString& alias) {
    QStringList out;
    const QString a = alias + QLatin1Char('.');
    for (int i = 0; i <= 9; ++i)
        for (const char* stem : {"Activ_Sbz", "DenRep_Sbz", "Pr_Sbz", "Activ_Sp", "DenRep_Sp", "Pr_Sp"})
            out << a + QLatin1String(stem) + QString::number(i);
    for (int i = 10; i <= 29; ++i)
        for (const char* stem : {"Activ_Sp", "DenRep_Sp", "Pr_Sp"}) out << a + QLatin1String(stem) + QString::number(i);
    return out.join(QLatin1Char(','));
}

std::shared_ptr<stravon::DBRecordset> GetRcsCfgFisaSal() {
    const WindowControls w = window();
    const int n = monthCount(w);
    const bool inclusive = ticked(w, QStringLiteral("DBck_InclusLC"));
    const int cur = workingMonth();
    const auto archive = [&](int first, int last) {
        return GetFldsCfgSBzSp(QStringLiteral("ACFs")) + QStringLiteral(",ACFe.*") +
               QStringLiteral(" FROM pArhCfgSBzSp ACFs, pArhCfgExt ACFe") + QStringLiteral(" WHERE ACFs.Cod_Unit=") +
               num(CCod_Unit) + QStringLiteral(" AND (ACFs.Anul*12+ACFs.Luna)>=") + num(first) +
               QStringLiteral(" AND (ACFs.Anul*12+ACFs.Luna)<=") + num(last) +
               QStringLiteral(" AND ACFs.Cod_Unit=ACFe.Cod_Unit AND ACFs.Anul=ACFe.Anul AND ACFs.Luna=ACFe.Luna");
    };
    QString sql;
    if (inclusive && !InArh) {
        // The order of a union names its output columns.
        sql = QStringLiteral("SELECT ") + GetFldsCfgSBzSp(QStringLiteral("CFs")) + QStringLiteral(",CFe.*") +
              QStringLiteral(" FROM pCfgSBzSp CFs, pCfgExt CFe") + QStringLiteral(" WHERE CFs.Cod_Unit=") +
              num(CCod_Unit) + QStringLiteral(" AND CFs.Anul=") + num(GCf_A_s) + QStringLiteral(" AND CFs.Luna=") +
              num(GCf_L_s) +
              QStringLiteral(" AND CFs.Cod_Unit=CFe.Cod_Unit AND CFs.Anul=CFe.Anul AND CFs.Luna=CFe.Luna") +
              QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT ") + archive(cur - n + 1, cur - 1) +
              QStringLiteral(" ORDER BY Anul DESC,Luna DESC");
    } else {
        sql = QStringLiteral("SELECT ") +
              (inclusive ? archive(cur - n + 1, cur) : archive(cur - n, cur - 1)) +
              QStringLiteral(" ORDER BY ACFe.Anul DESC,ACFe.Luna DESC");
    }
    modApp::WriteExecLog(sql);
    int32_t affected = 0;
    return DBConn->Execute(sql, affected, 0);
}

bool IsCfgFisaSal(stravon::DBRecordset& cfg, const QString& column) {
    if (cfg.Bof() && cfg.Eof()) return false;
    cfg.MoveFirst();
    while (!cfg.Eof()) {
        if (greaterThanZero(cfg.Fields()->Item(column)->Value())) return true;
        cfg.MoveNext();
    }
    return false;
}

bool IsCfgBitFisaSal(stravon::DBRecordset& cfg, const QString& column, int16_t mask) {
    if (cfg.Bof() && cfg.Eof()) return false;
    cfg.MoveFirst();
    while (!cfg.Eof()) {
        if ((wholeOf(cfg.Fields()->Item(column)->Value()) & mask) == mask) return true;
        cfg.MoveNext();
    }
    return false;
}

QString GetFldsSBzSpFisaSal(stravon::DBRecordset& cfg) {
    QString s;
    // A component's percentage column only where a row that has it active gives it one.
    const auto cells = [&](const char* active, const char* percent, const char* value, const char* valuePercent,
                           int count) {
        for (int i = 0; i < count; ++i) {
            const QString a = QLatin1String(active) + QString::number(i);
            const QString p = QLatin1String(percent) + QString::number(i);
            bool on = false;
            bool withPercent = false;
            if (!(cfg.Bof() && cfg.Eof())) {
                cfg.MoveFirst();
                while (!cfg.Eof()) {
                    if (greaterThanZero(cfg.Fields()->Item(a)->Value())) {
                        on = true;
                        if (greaterThanZero(cfg.Fields()->Item(p)->Value())) withPercent = true;
                    }
                    cfg.MoveNext();
                }
            }
            if (on) s += QLatin1Char(',') + QLatin1String(value) + QString::number(i);
            if (withPercent) s += QLatin1Char(',') + QLatin1String(valuePercent) + QString::number(i);
        }
    };
    cells("Activ_Sbz", "Pr_SBz", "SalBz", "Pr_SalBz", 10);
    cells("Activ_Sp", "Pr_Sp", "Lei_Sp", "Pr_Sp", 30);
    return s;
}

QString GetFldsPsFisaSal() {
    auto cfg = GetRcsCfgFisaSal();
    QString s = QStringLiteral(",Cod_Unit,Anul,Luna,Marca,Nume_Pren,TipAnga,TipContr,Retea,Ore_Zi,Ore_Normat");
    s += QStringLiteral(",CuDeduceri,CfDedC,NrPrsIntr");
    s += QStringLiteral(",Salar,SalBaza,SalLuna,SalEfLuc,LeiSpPerm,LeiSpNepe");
    s += QStringLiteral(",AlteDrept");
    s += QStringLiteral(
        ",Lb_Uni,Lb_CAS,Diferente,Brut,CastigBrut,CiSom,CiAsS,CiCAS,CheltProfEf,DedPersBzEf,DedPersSupliEf,DedSupliEf");
    s += QStringLiteral(
        ",LeiMobilitateDedLC+LeiHranaDedLC+LeiChirieDedLC+LeiTurismDedLC+LeiPensieDedLC+LeiSanatateDedLC+"
        "LeiTeleMuncaDedLC+LeiSportDedLC+SumaDedIMP+LeiSportAngajatDedLC+LeiEDUAngajatDed+DiurnaTotal_ded AS "
        "AlteDeduceriEf");
    s += QStringLiteral(",VenitNet,VenitBC,ImpozitLC,Impozit,AltePlati");
    s += QStringLiteral(",Retineri,AjutDeces,RestPlata,OreEfLuc,OreInvo, ZB_CAS,ZB_Uni, leitransport ");
    if (IsCfgFisaSal(*cfg, QStringLiteral("CuStudPl"))) s += QStringLiteral(",LeiStudii");
    if (IsCfgFisaSal(*cfg, QStringLiteral("CuAlteImpo"))) s += QStringLiteral(",Dobanda1, Dobanda2");
    return s;
}

QString GetFldsExFisaSal() {
    auto cfg = GetRcsCfgFisaSal();
    stravon::DBRecordset& c = *cfg;
    QString s = GetFldsSBzSpFisaSal(c);
    s += QStringLiteral(",LeiConc,CheltuieliProf,Stimulent");
    s += QStringLiteral(",LeiReal, ProcReal,ZConc,ZEvFam,Cod_SSec");
    const auto group = [&](const char* sw, const char* cols) {
        if (IsCfgFisaSal(c, QLatin1String(sw))) s += QLatin1String(cols);
    };
    group("CuAvans", ",Avans");
    group("CuAcoReg", ",LeiAcord,LeiRegie");
    group("CuAdaos", ",Adaos");
    group("CuDimin", ",Dimin");
    group("CuPenal", ",Penal");
    group("CuOreSupli", ",LeiSupli");
    group("CuOreNoapte", ",LeiNoapte");
    group("CuOreZLib", ",LeiZLib");
    group("CuPlCuOra", ",LeiCuOra");
    group("CuOreGarda", ",LeiGarda");
    group("CuCompConc", ",LeiCompConc");
    group("CuEvFam", ",LeiEvFam");
    group("CuOblig", ",LeiOblig");
    group("CuIntre", ",LeiIntre");
    group("CuSoTeh", ",LeiSoTeh");
    group("CuDeleg", ",LeiDeleg");
    s += QStringLiteral(",PremBrut1,PremBrut2");
    group("CuComExam", ",ComExam");
    group("CuStimul", ",Stimulente");
    group("CuAlteFond", ",AlteFond");
    group("CuAlteImpo", ",AlteImpo");
    group("CuDifCM", ",LDCMFS,LDCMCAS");
    group("CuPremVac", ",PremVac,PremVacAva");
    group("CuPremCon", ",PremCon,PremConNet");
    group("CuPremAn", ",PremAn,PremAnAva");
    group("CuBenef", ",Benef");
    group("CuAvaCon", ",AvaCon");
    group("CuPremSpec", ",PremSpec");
    const auto bits = [&](int16_t mask, const char* cols) {
        if (IsCfgBitFisaSal(c, QStringLiteral("CuDifConImp"), mask)) s += QLatin1String(cols);
    };
    bits(1, ",DifCiSom");
    group("CuDifBCCiCAS", ",DifBCCiCAS");
    bits(2, ",DifCiCAS");
    bits(4, ",DifCiAsS");
    bits(8, ",DifImp");
    group("CuRestPlCard", ",RestPlCard");
    s += QStringLiteral(",AlteDedEf,PrimaSanDedLCEf");
    return s;
}

QString GetWhereFisaSal(const QString& alias) {
    const WindowControls w = window();
    QString s;
    for (int i = 0; i < 2; ++i) {
        const int64_t bound = int64_t(textValue(w.Text(WindowControls::ElementName(QStringLiteral("DBtx_Marca"), i))));
        if (bound != 0)
            s += QStringLiteral(" AND ") + alias + (i == 0 ? QStringLiteral(".Marca>=") : QStringLiteral(".Marca<=")) +
                 num(bound);
    }
    const auto combo = [&](const char* name, const char* column) {
        const QString code = comboCode(w, QLatin1String(name));
        if (!code.isEmpty()) s += QLatin1String(column) + code;
    };
    combo("DBcb_SSect", " AND Cod_SSEc=");
    combo("DBcb_Functia", " AND Cod_Func=");
    combo("DBcb_TipContr", " AND TipContr=");
    combo("DBcb_TipAnga", " AND TipAnga=");
    const auto box = [&](const char* name, const char* column) {
        const double v = textValue(w.Text(QLatin1String(name)));
        if (v > 0) s += QLatin1String(column) + QString::number(v, 'g', 15);
    };
    box("DBtx_LocM", " AND Cod_LocM=");
    box("DBtx_CoSF", " AND CoSF=");
    return s;
}

QString GetAccessFisaSal(const QString& alias, bool spaced) {
    if (!EmployeeAccess::LimitsWorkPlaces()) return QString();
    // The grants of the working month, whatever month is listed; the account is a
    // literal with its apostrophes doubled.
    const QString eq = spaced ? QStringLiteral(" = ") : QStringLiteral("=");
    return QStringLiteral(" AND ") + alias + QStringLiteral(".Cod_LocM IN") +
           QStringLiteral(" (SELECT Cod_LocM FROM pLMAcces") + QStringLiteral(" WHERE Cod_Unit") + eq +
           num(CCod_Unit) + QStringLiteral(" AND Anul=") + num(GCf_A_s) + QStringLiteral(" AND Luna=") +
           num(GCf_L_s) + QStringLiteral(" AND CUser") + eq + QLatin1Char('\'') +
           DBUtils::QuoteSql(CurrentUser.Account) + QStringLiteral("')");
}

std::shared_ptr<stravon::DBRecordset> GetRcsFisaSal() {
    wfZorvexInterface::SetBusy(true);
    try {
        const QString ps = GetFldsPsFisaSal();
        const QString ex = GetFldsExFisaSal();
        const FisaSalPeriod p = GetPeriodFisaSal();
        const QString unit = num(CCod_Unit);
        const QString vacant = num(GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? 0 : GCf_Vacant.toInt32());
        QString sql;
        if (p.formA) {
            sql = QStringLiteral("SELECT ") + aliased(ps, QStringLiteral("Ps"), true) +
                  aliased(ex, QStringLiteral("Ex"), false) + QStringLiteral(",Pp.CNP") +
                  QStringLiteral(" FROM pCorvalt Ps, pExtensii Ex, pPerson Pp") + QStringLiteral(" WHERE Ps.Cod_Unit=") +
                  unit + QStringLiteral(" AND Ps.Anul=") + num(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
                  num(GCf_L_s) +
                  QStringLiteral(" AND Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna") +
                  QStringLiteral(" AND Ps.Marca=Ex.Marca") +
                  QStringLiteral(" AND Ps.Cod_Unit=Pp.Cod_Unit AND Ps.Marca=Pp.Marca") +
                  QStringLiteral(" AND Ps.Marca<=") + vacant + QStringLiteral(" AND Ps.InAct=0 ") +
                  GetWhereFisaSal(QStringLiteral("Ps")) + GetAccessFisaSal(QStringLiteral("Ps"), false) +
                  QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT ") + aliased(ps, QStringLiteral("APs"), true) +
                  aliased(ex, QStringLiteral("AEx"), false) + QStringLiteral(",Pp.CNP") +
                  QStringLiteral(" FROM pArhCorvalt APs, pArhExtensii AEx, pPerson Pp") +
                  QStringLiteral(" WHERE APs.Cod_Unit=") + unit + QStringLiteral(" AND (APs.Anul*12+APs.Luna)>=") +
                  num(p.first) + QStringLiteral(" AND (APs.Anul*12+APs.Luna)<=") + num(p.last) +
                  QStringLiteral(" AND APs.Cod_Unit=AEx.Cod_Unit AND APs.Anul=AEx.Anul AND APs.Luna=AEx.Luna") +
                  QStringLiteral(" AND APs.Marca=AEx.Marca") +
                  QStringLiteral(" AND APs.Cod_Unit=Pp.Cod_Unit AND APs.Marca=Pp.Marca") +
                  QStringLiteral(" AND APs.Marca<=") + vacant + QStringLiteral(" AND APs.InAct=0 ") +
                  GetWhereFisaSal(QStringLiteral("APs")) + GetAccessFisaSal(QStringLiteral("APs"), false) +
                  // The order of the union by the positions of Marca, Anul and Luna: a
                  // name would be ambiguous to SQLite where both parts join tables
                  // that have the column.
                  QStringLiteral(" ORDER BY 4,2,3");
        } else {
            sql = QStringLiteral("SELECT ") + aliased(ps, QStringLiteral("APs"), true) +
                  aliased(ex, QStringLiteral("AEx"), false) + QStringLiteral(",Pp.CNP") +
                  QStringLiteral(" FROM pArhCorvalt APs, pArhExtensii AEx, pArhPerson Pp") +
                  QStringLiteral(" WHERE APs.Cod_Unit=") + unit + QStringLiteral(" AND (APs.Anul*12+APs.Luna) >= ") +
                  num(p.first) + QStringLiteral(" AND (APs.Anul*12+APs.Luna) <= ") + num(p.last) +
                  QStringLiteral(" AND APs.Cod_Unit = AEx.Cod_Unit AND APs.Anul = AEx.Anul AND APs.Luna = AEx.Luna") +
                  QStringLiteral(" AND APs.Marca = AEx.Marca") +
                  QStringLiteral(" AND APs.Cod_Unit = Pp.Cod_Unit AND APs.Marca = Pp.Marca") +
                  QStringLiteral(" AND APs.Anul = Pp.Anul AND APs.Luna = Pp.Luna") + QStringLiteral(" AND APs.Marca <= ") +
                  vacant + QStringLiteral(" AND APs.InAct = 0 ") + GetWhereFisaSal(QStringLiteral("APs")) +
                  GetAccessFisaSal(QStringLiteral("APs"), true) + QStringLiteral(" ORDER BY APs.Marca, APs.Anul, APs.Luna");
            modApp::WriteExecLog(sql);
        }
        int32_t affected = 0;
            auto rs = DBConn->Execute(sql, affected, 0);
        wfZorvexInterface::SetBusy(false);
        return rs;
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString description = e.numberAndDescription();
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului GetRcsFisaSal::modLsStatis"), description);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului FisaSal"), description, 16,
                           QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

}  // namespace corvalt::lists::modLsStatis
