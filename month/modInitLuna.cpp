// The month initialisation and the emptying of the month calendar and the daily
// timesheet.
#include <QStringList>

#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "month/modArhivare.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "schema/LegalValues.h"
#include "schema/OtherSums.h"
#include "setup/CfgPLData.h"
#include "setup/MonthCalendar.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/MonthKeyRows.h"

namespace corvalt::month::modArhivare {

namespace {

using corvalt::Value;


QString num(int64_t n) {
    return QString::number(n);
}

// A value as plain decimal text (0 for Null).
QString num(const Value& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("0") : v.toInvariantString();
}

double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The leave base and its daily amount are the run's, worked out again by every run
// from the month's own bases: a month opens without the month before's, so that the
// timesheet says the leave amount is computed at the run ("la recalcul") until the
// run has computed it, where it showed the old daily amount and the run paid another.
// A daily amount the clerk types (the mode 255, the unit's or his own) is kept.
QString leaveAverageCleared() {
    const bool unitTyped = number(GCf_ParticConc) == 255;
    if (number(GCf_KConcIndiv) == 0)
        return unitTyped ? QStringLiteral(",BzConc=0") : QStringLiteral(",BzConc=0,MedZCo1=0");
    return QStringLiteral(",BzConc=0,MedZCo1=CASE WHEN COALESCE(ModKConc,-1)=255") +
           (unitTyped ? QStringLiteral(" OR COALESCE(ModKConc,-1)=-1") : QString()) +
           QStringLiteral(" THEN MedZCo1 ELSE 0 END");
}

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(name)->Value();
}

void debugRun(const QString& sql) {
    Host().logDebug(sql);
    DBConn->Execute(sql);
}

void logRun(const QString& entry, const QString& sql) {
    Host().logDebug(entry);
    DBConn->Execute(sql);
}

void progress(const QString& text) {
    wfZorvexInterface::Wrk().SetProgressText(text);
}

// The declaration deletes of the month, in their order.
struct DeclarationDelete {
    const char* name;
    const char* keys;  // "An/Ln" style: the year and month columns
    bool keepMonth;    // the statement keeps only the rows of the month
    bool spaced;       // "Cod_Unit = " with blanks
};
constexpr DeclarationDelete kDeclarations[] = {
    {"XA11ST", "An Ln", false, false},    {"XA12ST", "An Ln", true, false},  {"XA11", "An Ln", false, false},
    {"XA12", "An Ln", true, false},       {"XA1", "Ad Ld", false, true},     {"XA2", "Ad Ld", true, true},
    {"XAs3b", "An Ln", false, false},     {"XAs3a", "An Ln", false, false},  {"XAs3c", "An Ln", true, false},
    {"XAsCMStag", "Anul Luna", false, false}, {"XAsCMA2", "An Ln", false, false}, {"XAsCMA1", "An Ln", true, false},
};

QString declarationDelete(const DeclarationDelete& d, const QString& unit, const QString& an, const QString& ln) {
    const QStringList keys = QString::fromLatin1(d.keys).split(QLatin1Char(' '));
    QString sql = QStringLiteral("DELETE FROM p") + QLatin1String(d.name) +
                  (d.spaced ? QStringLiteral(" WHERE Cod_Unit = ") : QStringLiteral(" WHERE Cod_Unit=")) + unit;
    if (d.keepMonth)
        return sql + QStringLiteral(" AND (") + keys[0] + QStringLiteral("<>") + an + QStringLiteral(" OR ") + keys[1] +
               QStringLiteral("<>") + ln + QLatin1Char(')');
    return sql + QStringLiteral(" AND ") + keys[0] + QLatin1Char('=') + an + QStringLiteral(" AND ") + keys[1] +
           QLatin1Char('=') + ln;
}

// Runs a registered timesheet procedure when the database has it; true when it ran.
bool runProcedure(const QString& name, const QString& unit, bool logDone) {
    if (!stravon::Dialect::ObjectExists(*DBConn, name)) return false;
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.ShowProgress(0, 0, 0, 0);
    Host().logDebug(QStringLiteral("EXEC  ") + name + QLatin1Char(' ') + unit);
    stravon::RoutineArgs args{Value(int32_t(CCod_Unit))};
    stravon::CallProcedure(DBConn, name, args);
    if (logDone) Host().logDebug(QStringLiteral("Executie procedura ") + name + QStringLiteral(" incheiata"));
    wrk.HideProgress();
    return true;
}

// The unit's registration of a client-specific month initialisation in resParam.
QString particWhere(const QString& unit) {
    return QStringLiteral(" WHERE RTRIM(LTRIM(resID))='Corvalt.ParticInitLuna'") +
           QStringLiteral(" AND RTRIM(LTRIM(PValue))='") + unit + QLatin1Char('\'');
}

QString particFlag(const QString& unit) {
    auto rs = DBConn->Execute(
        QStringLiteral("SELECT rtrim(ltrim(coalesce(CAST(Flag AS VARCHAR(20)), ''))) AS Flag FROM resParam") +
        particWhere(unit));
    if (!rs || rs->Eof()) return QString();
    const Value v = field(rs, "Flag");
    return v.isNull() ? QString() : v.toText();
}

QString slotList(const char* stem, std::initializer_list<int> numbers, const QString& separator) {
    QStringList parts;
    for (int i : numbers) parts << QLatin1String(stem) + QString::number(i) + QStringLiteral("=0");
    return parts.join(separator);
}

// The elements of "Alte sume" the table holds, cleared for the new month:
// ",<column>=0" each (schema/OtherSums.h).
QString otherSumsCleared(schema::MonthTable table) {
    QString out;
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (e.table == table) out += QLatin1Char(',') + QLatin1String(e.column) + QStringLiteral("=0");
    return out;
}

// Whether bonus slot i keeps the previous month's amount.
// The rows of `table` ("pBazeCAS") the month's employees lack beside their pay rows,
// each made with its key alone, as a window showing the employee would make it.
QString keyRowsOf(const QString& table, const QString& unit, const QString& an, const QString& ln) {
    return QStringLiteral("INSERT INTO ") + table +
           QStringLiteral(" (Cod_Unit,Anul,Luna,Marca) SELECT CORV.Cod_Unit,CORV.Anul,CORV.Luna,CORV.Marca FROM "
                          "pCorvalt CORV WHERE CORV.Cod_Unit=") +
           unit + QStringLiteral(" AND CORV.Anul=") + an + QStringLiteral(" AND CORV.Luna=") + ln +
           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + table +
           QStringLiteral(" T WHERE T.Cod_Unit=CORV.Cod_Unit AND T.Anul=CORV.Anul AND T.Luna=CORV.Luna AND "
                          "T.Marca=CORV.Marca)");
}

bool keepsAmount(int slot) {
    const QString flag = GCf_Sp(19, slot).isNull() ? QString() : GCf_Sp(19, slot).toText().trimmed();
    return !flag.isEmpty() && flag != QLatin1String("0");
}

// What the last initialisation did to the month's values of the law: the values it
// changed (loaded again for the work once it is committed), and the lines that name the
// clerk's own values it kept.
struct LawOfTheMonth {
    std::vector<corvalt::schema::LegalValue> set;
    QStringList kept;
};

LawOfTheMonth& lawDone() {
    static LawOfTheMonth done;
    return done;
}

// A number as the windows show it: no trailing zeros.
QString shown(double v) {
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// dd.mm.yyyy of an ISO date.
QString dayText(const QString& iso) {
    const QStringList parts = iso.split(QLatin1Char('-'));
    return parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : iso;
}

// A value of the law under the window and caption the clerk types it in.
QString captionOf(const corvalt::schema::LegalValue& v) {
    if (v.table == QLatin1String("CfgLuna")) {
        // The caption without its colon; one that goes on the caption before it (" /
        // deosebite" after "C.A.S. pentru conditii (%) / speciale") with that one's head.
        const auto bare = [](const char* c) {
            QString t = QString::fromLatin1(c).trimmed();
            while (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
            return t;
        };
        const setup::cfgpl::Param* p = setup::cfgpl::FindParam(v.column);
        QString caption = p && p->caption && *p->caption ? bare(p->caption) : v.column;
        if (caption.startsWith(QLatin1Char('/')))
            for (const setup::cfgpl::Param& q : setup::cfgpl::Params()) {
                if (&q == p) break;
                const QString head = q.caption ? bare(q.caption) : QString();
                if (!head.isEmpty() && !head.startsWith(QLatin1Char('/')) && head.contains(QLatin1String(" / ")))
                    caption = head.section(QStringLiteral(" / "), 0, 0) + QLatin1Char(' ') + caption;
            }
        return QStringLiteral("Parametrii lunii: ") + caption;
    }
    if (v.table == QLatin1String("Deduceri"))
        return QStringLiteral("Transe: Impozit - Deduceri degresive: %1 persoane in intretinere").arg(v.row);
    if (v.table == QLatin1String("Impozite"))
        return QStringLiteral("Transe: Impozit - Lunar (1): transa %1, %2").arg(v.row).arg(v.column);
    return QStringLiteral("Parametri generali: ") + v.column;
}

// The month's values of the law as the law of the month gives them, the clerk's own
// kept (named in the box that ends the initialisation).
void lawOfTheMonth(int16_t year, int16_t month) {
    LawOfTheMonth done;
    for (const corvalt::schema::MonthLawValue& m : corvalt::schema::SetLawOfMonth(*DBConn, CCod_Unit, year, month)) {
        if (m.set && !(m.held && std::fabs(*m.held - m.law.value) < 0.00005)) done.set.push_back(m.law);
        if (!m.kept) continue;
        QString law = shown(m.law.value);
        const QString act = m.law.act.section(QStringLiteral(" (pana la"), 0, 0);
        if (m.law.lapsed)
            law += QStringLiteral(" (%1 a stabilit-o pana la %2)").arg(act, dayText(m.law.until));
        else if (!act.isEmpty())
            law += QStringLiteral(" (%1)").arg(act);
        done.kept << captionOf(m.law) + QStringLiteral(" : ") + shown(*m.held) + QStringLiteral(", legea lunii: ") + law;
    }
    lawDone() = done;
}

// The values the initialisation changed, loaded for the work as the month now holds
// them: a month parameter alone, the general and sick-leave parameters, the
// deduction table and the tax bands each as their loading reads them.
void loadChanged(const std::vector<corvalt::schema::LegalValue>& changed) {
    bool general = false, deductions = false, bands = false;
    for (const corvalt::schema::LegalValue& v : changed) {
        if (v.table == QLatin1String("CfgLuna")) {
            if (const setup::cfgpl::Param* p = setup::cfgpl::FindParam(v.column); p && p->set)
                p->set(Value(corvalt::Currency::fromDouble(v.value)));
        }
        general = general || v.table == QLatin1String("CfgExt") || v.table == QLatin1String("CfgFB");
        deductions = deductions || v.table == QLatin1String("Deduceri");
        bands = bands || v.table == QLatin1String("Impozite");
    }
    if (general) shell::modInit::InitExt();
    if (deductions) shell::modInit::InitDed();
    if (bands) shell::modInit::InitImpo(QStringLiteral("L"), 0);
}

}  // namespace

void TellInitialised() {
    LawOfTheMonth done;
    std::swap(done, lawDone());
    // The work goes on with the month's values as the initialisation left them.
    loadChanged(done.set);
    QString text = QStringLiteral("S-a incheiat initializarea lunii.\r\nSe recomanda recalcularea salariilor.");
    if (!done.kept.isEmpty())
        text += QStringLiteral("\r\n\r\nValori pastrate asa cum le-ati introdus, altfel decat legea lunii ") +
                modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QStringLiteral(":\r\n") +
                done.kept.join(QStringLiteral("\r\n"));
    Host().messageBox(text, kTitle, 48);
}

namespace {

// January's mean working days ("Numar mediu zile lucratoare"), the divisor of an
// hourly rate over an average month: the year's, from its calendar, by the rule of the
// law's values. What the closing carried from December is replaced where it is last
// year's mean (or none); a value the clerk typed is kept, and named where it is not the
// new year's.
void yearMeanOfJanuary(int16_t year, const QString& where) {
    const double proposed = setup::YearMeanWorkingDays(year);
    const double lastYear = setup::YearMeanWorkingDays(year - 1);
    std::optional<double> held;
    auto rs = DBConn->Execute(QStringLiteral("SELECT nmzl FROM pCfgLuna") + where);
    if (!rs || rs->Eof()) return;
    const Value v = rs->Fields()->Item(QStringLiteral("nmzl"))->Value();
    if (!v.isNull() && !v.isEmpty() && v.toDouble() != 0) held = v.toDouble();
    const auto same = [](double a, double b) { return std::fabs(a - b) < 0.005; };
    if (held && !same(*held, lastYear)) {
        if (!same(*held, proposed))
            lawDone().kept << QStringLiteral("Numar mediu zile lucratoare : ") + shown(*held) +
                                  QStringLiteral(", media anului %1: ").arg(year) + shown(proposed) +
                                  QStringLiteral(" (%1 zile lucratoare / 12)").arg(setup::YearWorkingDays(year));
        return;
    }
    logRun(QStringLiteral("InitLuna nmzl"), setup::MeanWorkingDaysSql(CCod_Unit, year, 1, proposed));
    GCf_NMZL = float(proposed);
}

}  // namespace

bool InitializareLuna(int16_t& An, int16_t& Ln) {
    auto& wrk = wfZorvexInterface::Wrk();
    const QString month = modGenerals::LunAn(Ln, An, QStringLiteral("."));
    const QString unit = num(CCod_Unit);
    const QString an = num(An);
    const QString ln = num(Ln);
    const QString S = QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND Anul=") + an +
                      QStringLiteral(" AND Luna=") + ln;
    Host().logWarn(QStringLiteral("===== Incepe initializarea lunii ") + month + QStringLiteral(" - Unitate : ") +
                   HostUnitName + QStringLiteral(" ====="));
    wrk.ShowProgress(1, 0, 0, 0);
    progress(QStringLiteral("Initializare luna ") + month);
    try {
        const auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        // Working days; the client edition keeps their mean the same.
        const bool mean = cat->ObjectExists(QStringLiteral("Corvalt_SuntBrenlow")) && number(GCf_ModCReal) != 99;
        const QStringList days = setup::WorkingDaysSql(CCod_Unit, An, Ln, GCf_ZiNorm, mean);
        logRun(QStringLiteral("InitLuna ZiNorm"), days.front());
        if (mean) {
            GCf_NMZL = float(GCf_ZiNorm);
            DBConn->Execute(days.back());
        }
        progress(QStringLiteral("Initializare zile lucratoare efectuata"));

        // The values of the law: the month's own, the clerk's kept.
        lawDone() = {};
        lawOfTheMonth(An, Ln);
        if (!mean && Ln == 1) yearMeanOfJanuary(An, S);
        progress(QStringLiteral("Initializare valori legale efectuata"));

        // Meal tickets: one a working day, and the ticket's price from the allowance.
        if (GCf_CuTicMasa > 0 && GCf_LimTicMasa < 2) {
            logRun(QStringLiteral("InitLuna NrTichMasa"),
                   QStringLiteral("UPDATE pCfgExt SET NrTicMasa=") + num(GCf_ZiNorm) + S);
            progress(QStringLiteral("Initializare numar maxim tichete efectuata"));
            if (GCf_IndemnLunaraHrana.toDouble() > 0) {
                if (GCf_ZiNorm == 0)
                    throw corvalt::Error(11, QStringLiteral("InitializareLuna"), QStringLiteral("Division by zero"));
                const double price =
                    modGenerals::Rot(Value(GCf_IndemnLunaraHrana.toDouble() / GCf_ZiNorm), 0, Value(0.01));
                GCf_PretTichMasa = Value(price);
                logRun(QStringLiteral("InitLuna PretTicMasa"),
                       QStringLiteral("UPDATE pCfgLuna SET PretTichMasa=") + num(GCf_PretTichMasa) + S);
                progress(QStringLiteral("Initializare pret tichet masa efectuata"));
            }
        }

        // The declarations of the month; a declaration not built yet has nothing to delete.
        for (const DeclarationDelete& d : kDeclarations) {
            const QString name = QLatin1String(d.name);
            if (!cat->ObjectExists(QStringLiteral("p") + name)) {
                Host().logDebug(QStringLiteral("Tabela p") + name + QStringLiteral(" nu exista"));
                continue;
            }
            logRun(QStringLiteral("InitLuna ") + name, declarationDelete(d, unit, an, ln));
            progress(QStringLiteral("Initializare ") + name + QStringLiteral(" efectuata"));
        }
        if (cat->UserTableExists(QStringLiteral("pXITM"))) {
            logRun(QStringLiteral("InitLuna XITM"),
                   QStringLiteral("UPDATE pXITM SET NrAng=0,FS=0,ComDat=0,ComAch=0,ComDatIni=0,ComAchIni=0") +
                       QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND An=") + an +
                       QStringLiteral(" AND Ln=") + ln);
            progress(QStringLiteral("Initializare XITM efectuata"));
        }

        // Certificates that began and ended before the month go.
        {
            using namespace stravon::Dialect;
            const QString before = num(int64_t(An) * 12 + Ln);
            const QString sql = QStringLiteral("DELETE FROM pFoiBoala") + S + QStringLiteral(" AND ") +
                                YearOf(*DBConn, QStringLiteral("d_infb")) + QStringLiteral("*12+") +
                                MonthOf(*DBConn, QStringLiteral("d_infb")) + QLatin1Char('<') + before +
                                QStringLiteral(" AND ") + YearOf(*DBConn, QStringLiteral("d_sffb")) +
                                QStringLiteral("*12+") + MonthOf(*DBConn, QStringLiteral("d_sffb")) +
                                QLatin1Char('<') + before;
            Host().execLog(sql);
            logRun(QStringLiteral("InitLuna FoiBoala"), sql);
            progress(QStringLiteral("Initializare FoiBoala efectuata"));
        }

        Reached(QStringLiteral("init"));
        // Bonus hours.
        const QString countSql = QStringLiteral("SELECT COUNT(*) AS RetVal FROM resParam") + particWhere(unit);
        Host().logDebug(countSql);
        auto rs = DBConn->Execute(countSql);
        const int32_t registered = rs && !rs->Eof() ? field(rs, "RetVal").toInt32() : 0;
        bool flag71 = false;
        if (registered < 1) {
            QStringList hours;
            for (int i = 0; i < 30; ++i) hours << QStringLiteral("ore_sp%1=0").arg(i);
            debugRun(QStringLiteral("UPDATE pExtensii SET ") + hours.join(QLatin1Char(',')) + S);
        } else {
            flag71 = particFlag(unit) == QLatin1String("71");
            if (!flag71) {
                debugRun(QStringLiteral("UPDATE pExtensii SET ") + slotList("ore_sp", {0, 2, 3, 4, 5, 6, 7, 8, 9}, QStringLiteral(", ")) + S);
                debugRun(
                    QStringLiteral("UPDATE pExtensii SET Ore_sp1=t.Ore_Sp1") +
                    QStringLiteral(" FROM (SELECT CORV.Cod_Unit,CORV.Anul,CORV.Luna,CORV.Marca,CORV.Ore_Zi * ") +
                    num(GCf_ZiNorm) + QStringLiteral(" AS Ore_Sp1 FROM pCorvalt CORV, pExtensii Ex") +
                    QStringLiteral(" WHERE CORV.Cod_Unit=") + unit + QStringLiteral(" AND CORV.Anul=") + an +
                    QStringLiteral(" AND CORV.Luna=") + ln +
                    QStringLiteral(" AND CORV.Cod_Unit=Ex.Cod_Unit AND CORV.Anul=Ex.Anul AND CORV.Luna=Ex.Luna") +
                    QStringLiteral(" AND CORV.Marca=Ex.Marca AND Ex.Ore_Sp1<>0) t") +
                    QStringLiteral(" WHERE pExtensii.Cod_Unit=t.Cod_Unit AND pExtensii.Anul=t.Anul AND "
                                   "pExtensii.Luna=t.Luna AND pExtensii.Marca=t.Marca"));
            } else {
                debugRun(QStringLiteral("UPDATE pCorvalt SET OreEfLuc = 0, ExcTichMasa = 0 WHERE Cod_Unit = ") + unit);
                debugRun(QStringLiteral("UPDATE pExtensii SET OreAcord = 0 WHERE Cod_Unit = ") + unit);
                debugRun(QStringLiteral("UPDATE pExtensii SET OreRegie = 0 WHERE Cod_Unit = ") + unit);
                debugRun(QStringLiteral("UPDATE pExtensii SET ") +
                         slotList("ore_sp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QStringLiteral(",")) + S);
            }
        }

        // The month's inputs of the pay rows.
        QString extensii = QStringLiteral(
            "UPDATE pExtensii SET "
            " ProcReal=100,OreAcord=0,LeiAcord=0,OreRegie=0,LeiRegie=0, OreRegieAcordate=0, OreRealizari=0 "
            ",RealAco=0,RealReg=0,OreNoapA=0,OreNoapR=0"
            ",OreZLib=0,LeiZLib=0,OreCuOra=0,LeiOra=0,LeiCuOra=0,OreNoapte=0,LeiNoapte=0"
            ",OreGarda=0,OreGarda2=0,OreGarda3=0,OreGarda4=0,LeiGarda=0,OreSup0=0,OreSup1=0,OreSup2=0,LeiSupli=0"
            ",zEvFam=0,LzEvFam=0,zOblig=0,LzOblig=0,zDeleg=0, LzDeleg=0, oDeleg=0, LoDeleg=0, zile75=0, lz75=0, "
            "lei_75=0, zile75plus=0, lz75plus=0, lei_75plus=0, ziletm=0, lztm=0, leitm=0"
            ",OreIntre=0,LeiIntre=0,ZSoTeh=0,LeiSoTeh=0,zConc=0,LeiConc=0,zCompConc=0,LeiCompConc=0"
            ",ProcAdaos=0,Adaos=0,ProcDimin=0,Dimin=0,ProcPenal=0,Penal=0"
            ",PremBrut1 = 0,PremBrut2 = 0,PremAva1=0,PremAva2=0,PremAva3=0,PremAva4=0,PremAva5=0,PremAva6=0"
            ",PremNet = 0,DifPrem = 0,BzPremProc=0,PrPremProc=0,PremProc=0,ComExam=0,Stimulente=0,StimAva=0"
            ",AlteFond=0,AlteImpo=0,SumeScutImp=0"
            ",LDCMFS=0,ZDCMFS=0,LDCMCAS=0,ZDCMCAS=0"
            ",DifBCCiSom=0,DifBCCiAsS=0,DifBCCiCAS=0,DifCiSom=0,DifCiCAS=0,DifCiAsS=0,DifImp=0"
            ",CotSind=0,CotAsPr=0,AlteDed=0"
            ",PremVac=0,PremVacAva=0,PremCon=0,PremConNet=0,PremAn=0,PremAnAva=0,Benef=0"
            ",AlteAvans=0,RestPlCard=0,AvaCon=0,PremSpec=0,PremSpecNI=0"
            ",Neimpo=0,B_TotalR=0,B_Sarb=0,B_SfAn=0,B_Comp=0,B_1=0,B_2=0,B_3=0"
            ",Productiv=0,ProcConsum=0, PremCadou = 0"
            ", ValTichCadou = 0, orereduse=0, "
            "bzorereduse=0, leiorereduse=0, oregreva=0") +
            leaveAverageCleared() + otherSumsCleared(schema::MonthTable::Extensii);
        for (int i = 0; i < 30; ++i)
            if (!keepsAmount(i)) extensii += QStringLiteral(", sum_sp") + QString::number(i) + QStringLiteral("=0");
        logRun(QStringLiteral("InitLuna Extensii"), extensii + S);
        progress(QStringLiteral("Initializare Extensii efectuata"));

        logRun(QStringLiteral("InitLuna Corvalt"),
               QStringLiteral(
                   "UPDATE pCorvalt SET ZileEfLuc=0,OreInvo=0,zStudii=0,LeiStudii=0,zCFS_CV=0,OreNemot=0"
                   ",zCFS_FV=0,zLipsa=0,zSuspClc=0,zSuspMan=0,zSuspTot=0,zB_Uni=0,LB_Uni=0,zB_CAS=0"
                   ",LB_CAS=0,zB_ICop=0,LB_ICop=0,zB_Cal=0,zB_LNp=0, ValTichMasa = 0"
                   ",Diferente=0,AltePlati=0, RegulImpo=0, DifRestPl=0, DifRestPl2=0 "
                   ",leimobilitate=0, leihrana=0, leichirie=0, leiturism=0, leipensielc=0, leisanatatelc=0, "
                   "leitelemunca=0, leisportlc=0, leisportangajatlc=0, leieduangajatlc=0,  Dobanda1=0, Dobanda2=0, "
                   "leitransport=0, LeiEduUnitateLC=0, LeiEduUnitateDED=0, LeiEduUnitateLC_nrcopii=0"
                   ",leimobilitatededlc=0, leihranadedlc=0, leichiriededlc=0, leiturismdedlc=0, leipensiededlc=0, "
                   "leisanatatededlc=0, leitelemuncadedlc=0, leisportdedlc=0, leisportangajatdedlc=0, "
                   "leieduangajatded=0") +
                   otherSumsCleared(schema::MonthTable::Corvalt) + S);
        progress(QStringLiteral("Initializare Corvalt efectuata"));

        // Each employee's expected hours and planned advance, over the month's pay rows
        // that have their extension row: one statement a table, each row's values from its
        // own columns (the child-care days are 0 by now, cleared above).
        {
            const bool regie = number(GCf_CuAcoReg) > 0;
            const bool avansPlan = number(GCf_CuAvansPlan) > 0;
            const bool cleared = number(GCf_ModCReal) == 255;
            // ZiNorm x Ore_Zi - Ore_Zi x ZB_ICop, Null counting 0, the hours as read back.
            const QString oreZi = QStringLiteral("COALESCE(") + AmountOf(QStringLiteral("CORV.Ore_Zi")) +
                                  QStringLiteral(",0)");
            const QString hours = num(int64_t(GCf_ZiNorm)) + QLatin1Char('*') + oreZi + QLatin1Char('-') + oreZi +
                                  QStringLiteral("*COALESCE(") + AmountOf(QStringLiteral("CORV.ZB_ICop")) +
                                  QStringLiteral(",0)");
            // The month's pExtensii rows, each with its pay row CORV.
            const QString fromPay = QStringLiteral(" FROM pCorvalt CORV WHERE pExtensii.Cod_Unit=") + unit +
                                    QStringLiteral(" AND pExtensii.Anul=") + an + QStringLiteral(" AND pExtensii.Luna=") +
                                    ln + QStringLiteral(" AND pExtensii.Cod_Unit=CORV.Cod_Unit AND pExtensii.Anul=CORV.Anul"
                                                        " AND pExtensii.Luna=CORV.Luna AND pExtensii.Marca=CORV.Marca");
            // The extension row's time-work hours, advance and, in edition 255, its time-work
            // cleared (the hours too) in one statement.
            QString extension = QStringLiteral("Avans=") +
                                (avansPlan ? QStringLiteral("COALESCE(") + AmountOf(QStringLiteral("pExtensii.AvaPlan")) +
                                                 QStringLiteral(",0)")
                                           : QStringLiteral("0"));
            if (cleared)
                extension += QStringLiteral(",OreAcord = 0, LeiAcord = 0, OreRegie = 0, LeiRegie = 0");
            else if (regie)
                extension += QStringLiteral(",OreRegie=") + hours;
            DBConn->Execute(QStringLiteral("UPDATE pExtensii SET ") + extension + fromPay);
            DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=") +
                            QString(hours).replace(QStringLiteral("CORV."), QStringLiteral("pCorvalt.")) + S +
                            QStringLiteral(" AND EXISTS (SELECT 1 FROM pExtensii Ex WHERE Ex.Cod_Unit=pCorvalt.Cod_Unit"
                                           " AND Ex.Anul=pCorvalt.Anul AND Ex.Luna=pCorvalt.Luna AND Ex.Marca=pCorvalt.Marca)"));
        }
        // With the flag 71 every employee of the unit ends without hours; the two
        // unit-wide statements run once, after the loop.
        if (registered > 0 && flag71) {
            debugRun(QStringLiteral("UPDATE pCorvalt SET OreEfLuc = 0 WHERE Cod_Unit = ") + unit);
            debugRun(
                QStringLiteral("UPDATE pExtensii SET OreAcord = 0, OreRegie = 0, RealBN = 0, Realiz = 0, LeiReal = 0 "
                               "WHERE Cod_Unit = ") +
                unit);
        }
        debugRun(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=0 ") + S + QStringLiteral(" and TipContr=13"));

        // At most one of the timesheet procedures.
        if (!runProcedure(QStringLiteral("SP_PontajDinCSTot"), unit, true))
            runProcedure(QStringLiteral("SP_PontajDinSuspendate"), unit, false);

        Host().logDebug(QStringLiteral("InitLuna Corvalt/Extensii-ore/avans"));
        progress(QStringLiteral("Initializare Corvalt/Extensii-ore/avans efectuata"));

        // Every employee of the month opened has the rows his windows read beside his
        // pay row: a window that found one missing would make it, which it cannot while
        // another clerk's closing holds the month.
        for (const QString& name : staff::kCompanionRows)
            logRun(QStringLiteral("InitLuna ") + name, keyRowsOf(QStringLiteral("p") + name, unit, an, ln));
        progress(QStringLiteral("Initializare Extensii/BazeCAS/ConcStat efectuata"));
        Host().logWarn(QStringLiteral("===== S-a incheiat initializarea lunii ") + month +
                       QStringLiteral(" - Unitate : ") + HostUnitName + QStringLiteral(" ====="));
        wrk.HideProgress();
        return true;
    } catch (const std::exception& e) {
        wrk.HideProgress();
        const auto* err = dynamic_cast<const corvalt::Error*>(&e);
        Host().logError(QStringLiteral("Eroare la initializarea lunii - "),
                        err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what()));
        Host().messageBox(QStringLiteral("Eroare la initializarea lunii - modArhivare::InitializareLuna"), kTitle, 16);
        return false;
    }
}

}  // namespace corvalt::month::modArhivare
