#include "staff/modUpdCfg.h"

#include <functional>
#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBSavepoint.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

using corvalt::Currency;
using corvalt::Value;

namespace ModSQLs {

namespace {

using internal::Dump;
using internal::number;
using internal::text;
using internal::Update;

struct Failure {
    const char* name;      // "UpdCfgParamCalcul"
    QString boxLine;       // first line of the box
    bool contextIsNumber;  // log context "<n> - <d>" or the description alone
    QString traceOut;      // test-mode trace-out text, empty for none
};

QString fail(const Failure& f, const QString& soFar, const corvalt::Error& e) {
    if (TestMode && !f.traceOut.isEmpty()) OthersUtils::TraceOut(f.traceOut, e.description(), 1);
    return internal::failText(QLatin1String(f.name), soFar, e, f.boxLine, f.contextIsNumber);
}

struct Assignment {
    const char* column;
    std::function<QString()> value;
};

#define NUM(col)                               \
    Assignment {                               \
#col, [] { return number(GCf_##col); } \
    }
#define NUM_AS(col, var)                       \
    Assignment {                               \
#col, [] { return number(GCf_##var); } \
    }

const std::vector<Assignment>& cfgExtAssignments() {
    static const std::vector<Assignment> list = {
        NUM(SBzRot),
        NUM(SumRotSBz),
        NUM_AS(ModRotSbz, ModRotSBz),
        NUM(OreZiCuZec),
        NUM(CuVechSpor),
        NUM(ModKSpor),
        NUM(CuVechZile),
        NUM(ModRotSpor),
        NUM(SporExprimat),
        NUM(CuOreSupli),
        NUM(BzOreSup),
        NUM(TipKOreSup),
        NUM(NrOreSup),
        Assignment{"PrOreSup0", [] { return number(GCf_PrOreSup[0]); }},
        Assignment{"PrOreSup1", [] { return number(GCf_PrOreSup[1]); }},
        Assignment{"PrOreSup2", [] { return number(GCf_PrOreSup[2]); }},
        NUM(NrTImpo),
        NUM(ModImp),
        NUM(LimInfDeg),
        NUM_AS(LimsupDeg, LimSupDeg),
        NUM(RotDed),
        NUM(ImpRot),
        NUM(SumImpRot),
        NUM(ModRotImp),
        NUM(ModDedFB),
        NUM(MajImpoLa1),
        NUM(CuOreNoapte),
        NUM(PrSpNoapte),
        NUM(BzSpNoapte),
        NUM(CuOreZLib),
        NUM(PrSpZLib),
        NUM(BzSpZLib),
        NUM(CuPlCuOra),
        NUM(BzPlCuOra),
        NUM(CuOreGarda),
        Assignment{"BzGarda", [] { return text(GCf_BzGarda); }},
        NUM(CuExcGarda),
        NUM(PrGarda),
        NUM(PrGarda2),
        NUM(CuEvFam),
        NUM(BzEvFam),
        NUM(CuOblig),
        NUM(BzOblig),
        NUM(CuIntre),
        NUM(CuPrGenIntre),
        NUM(PrGenIntre),
        NUM(BzIntre),
        NUM(CuSoTeh),
        NUM(PrSoTeh),
        NUM(BzSoTeh),
        NUM(SoTehScAjat),
        NUM(SoTehScAtor),
        NUM(SoTehPlafonat),
        NUM(SoTehCalcDedPers),
        NUM(SoTehAplicDedPers),
        NUM(SoTehCaStagiu),
        NUM(CuStimul),
        NUM(CuPremVac),
        NUM(PremVacImpSep),
        NUM(CuPremCon),
        NUM(CuPremAn),
        NUM(PremAnImpSep),
        NUM(CuBenef),
        NUM(BenefImpSep),
        NUM(CuPremSpec),
        NUM(CuPremCadou),
        NUM(LimPremSpec),
        NUM(NrTConc),
        NUM(CuMedZCo2),
        NUM(ParticConc),
        NUM(KConcIndiv),
        NUM(CuAvaCon),
        NUM(CuCompConc),
        NUM(CuAvans),
        NUM(CuAvansPlan),
        NUM(CuPrAvans),
        NUM(CuPrGenAvans),
        NUM(PrGenAvans),
        NUM(CuRotAvans),
        NUM(RotAvans),
        NUM(CuAdaos),
        NUM(CuPrAdaos),
        NUM(CuDimin),
        NUM(CuPrDimin),
        NUM(CuPenal),
        NUM(CuPrPenal),
        NUM(CuNeimpo),
        NUM(CuDeleg),
        NUM(CuStudPl),
        NUM(BzStudPl),
        NUM(PlafonarePensSanInEuro),
        NUM(BzDeleg),
        NUM(Bz75),
        NUM(BzTM),
        NUM(BzIB),
        NUM(BzOreReduse),
        NUM(CuOreGreva),
        NUM(CuRegImpo),
        NUM(CuDifRestPl),
        NUM(CuAlteDed),
        NUM(AlteDedLa),
        NUM(CuAlteFond),
        NUM(CuComExam),
        NUM(CASComExam),
        NUM(SomComExam),
        NUM(AssComExam),
        NUM(AccComExam),
        NUM(GarComExam),
        NUM(CAsMComExam),
        NUM(CuRestPlCard),
        NUM(ModKSom),
        NUM(CASAltFond),
        NUM(FUSAltFond),
        NUM(MkFGar),
        NUM(MajContLa1),
        NUM(CuPrReal),
        NUM(CuAcoReg),
        NUM(CuRealiz),
        NUM(CuDifConImp),
        NUM(CuDifCM),
        NUM(CuDifBCCiSom),
        NUM(CuDifBCCiAsS),
        NUM(CuDifBCCiCAS),
        NUM(CuDifBCImpozit),
        NUM(CuSalVal),
        NUM(CursRef),
        NUM(CursSch),
        NUM(CuVRSp),
        NUM(VRSp),
        NUM(Vacant),
        NUM(DimBrutL118),
        NUM(DimBrutL118FaraStim),
        NUM(DimBrutL118FaraPrimaVac),
        NUM(DimBrutL118CuDif),
        NUM(CuL285),
        NUM(CuL285_OUG19),
        NUM(CuL285_OUG19_74),
        NUM(CuTicMasa),
        NUM(DauTicMasa),
        NUM(LimTicMasa),
        NUM(NrTicMasa),
        NUM(RotTicMasa),
        NUM(CuFdSolidaritate),
        NUM(TichMasaImpoz),
        NUM(TichCadouImpoz),
        NUM(TichCadouContrib),
        NUM(TichMasaContrib),
        NUM(CASS_CMOug158),
        NUM(TichMasaImpozSiScut),
    };
    return list;
}

const std::vector<Assignment>& cfgFBHead() {
    static const std::vector<Assignment> list = {
        NUM(BzFBPlaf),
        NUM(BzPSPlaf),
        NUM(BzFBPrest),
        NUM(NrLuniBoOb),
        NUM(NrLuniBoSp),
        NUM(NrLuniBoIc),
        NUM_AS(NrLuniBoRM, NrLuniBoRm),
        NUM(RotFB),
        NUM(FBdAsS),
        NUM(iCop2DTM),
        NUM(CuDetFB),
    };
    return list;
}

const std::vector<Assignment>& cfgFBTail() {
    static const std::vector<Assignment> list = {
        NUM(BoIcScSom),
        NUM(BoIcScAsS),
        NUM(BoSLScImp),
        NUM(BoIcScImp),
        NUM(BoCbScImp),
        NUM(BoRmScImp),
        NUM(Bo17ScImp),
        NUM(ModC145A),
        NUM(TaiePrimaZiToateCM),
        NUM(InsumeazaZileToateCM),
        NUM(TaiePrimaZiLucratoare),
    };
    return list;
}

#undef NUM
#undef NUM_AS

// The sick-leave kinds in the order of the percentage row; the last two have a
// percentage of their own and share the payer flags of the first.
const char* const kSickKinds[18] = {"ob",   "iCop2",      "iCop3",    "SarLeh",   "Cron",  "Caran",
                                    "AccM", "Acc",        "Prof",     "CtgA",     "RiscM", "UCAcM",
                                    "RDNL", "AlteArsuri", "CodIAS92", "CodIAS17", "ob2",   "ob3"};

void apply(Update& u, const std::vector<Assignment>& list) {
    for (const Assignment& a : list) u.set(QLatin1String(a.column), a.value());
}

// The first character of a flag cell, "0" for an empty cell, so that every slot
// keeps its own position in the 30-character text.
QChar flagChar(const Value& v) {
    const QString t = v.isNull() || v.isEmpty() ? QString() : v.toText();
    return t.isEmpty() ? QLatin1Char('0') : t.at(0);
}

}  // namespace

QString UpdCfgParamCalcul() {
    const Failure failure{
        "UpdCfgParamCalcul",
        QStringLiteral("Eroare la generarea sirului de update configurare parametri calcul - "
                       "ModSQLs::UpdCfgParamCalcul"),
        true, QStringLiteral("Eroare in ModSQLs::UpdCfgParamCalcul")};
    if (TestMode) OthersUtils::TraceIn(QStringLiteral(" UpdCfgParamCalcul"));
    Dump dump("UpdCfgParamCalcul.txt", "UpdCfgParamCalcul");
    Update u(DBUtils::MonthTable(QStringLiteral("CfgExt")));
    try {
        apply(u, cfgExtAssignments());
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgParamCalcul="), sql);
        if (TestMode) OthersUtils::TraceOut(QStringLiteral(" UpdCfgParamCalcul"));
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

QString UpdCfgFB() {
    const Failure failure{
        "UpdCfgFB",
        QStringLiteral("Eroare la generarea sirului de update configurare parametri FB - ModSQLs::UpdCfgFB"),
        true, QStringLiteral("Eroare in UpdCfgFB::modInit")};
    if (TestMode) OthersUtils::TraceIn(QStringLiteral(" UpdCfgFB"));
    Dump dump("UpdCfgFB.txt", "UpdCfgFB");
    Update u(DBUtils::MonthTable(QStringLiteral("CfgFB")));
    try {
        apply(u, cfgFBHead());
        for (int k = 0; k < 18; ++k)
            u.set(QStringLiteral("PrFB_") + QLatin1String(kSickKinds[k]), number(GCf_PrFB[0][size_t(k)]));
        for (int r = 1; r <= 2; ++r)
            for (int k = 0; k < 16; ++k)
                u.set(
                    QStringLiteral("CuFB_") + QLatin1String(kSickKinds[k]) + QLatin1Char(r == 1 ? 'U' : 'A'),
                    number(GCf_PrFB[size_t(r)][size_t(k)]));
        apply(u, cfgFBTail());
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgFB="), sql);
        if (TestMode) OthersUtils::TraceOut(QStringLiteral(" UpdCfgFB"));
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

QString UpdCfgSp() {
    const Failure failure{
        "UpdCfgSp",
        QStringLiteral("Eroare la generarea sirului de update configurare sporuri - ModSQLs::UpdCfgSp ..."),
        false, QString()};
    Dump dump("UpdCfgSp.txt", "UpdCfgSp");
    Update u(DBUtils::MonthTable(QStringLiteral("CfgSBzSp")));
    static const char* const kCells[14] = {"Activ_Sp",  "Perm_Sp",  "DenScr_Sp", "DenRep_Sp", "PeOre_Sp",
                                           "DenOre_Sp", "Pr_Sp",    "Tran_Sp",   "SFL_Sp",    "SFZ_Sp",
                                           "NeacN_Sp",  "NeacP_Sp", "AcInt_Sp",  "InPon_Sp"};
    static const char* const kFlags[8] = {"AcordatTM", "RetineCAS", "RetineCASS", "RetineIMP",
                                          "RetineCAM", "Pastreaza", "Deducere",   "PragOUG168"};
    try {
        if (GCf_Sp.rows() < 22 || GCf_Sp.cols() < 30)
            throw corvalt::Error(9, QStringLiteral("UpdCfgSp"), QStringLiteral("Subscript out of range"));
        for (int n = 0; n < 30; ++n)
            for (int c = 0; c < 14; ++c) {
                const bool isText = c == 2 || c == 3 || c == 5;
                const Value& v = GCf_Sp(c, n);
                u.set(QLatin1String(kCells[c]) + QString::number(n), isText ? text(v) : number(v));
            }
        for (int f = 0; f < 8; ++f) {
            QString flags;
            for (int n = 0; n < 30; ++n) flags += flagChar(GCf_Sp(14 + f, n));
            u.set(QLatin1String(kFlags[f]), text(Value(flags)));
        }
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgSp="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

bool ExecuteInTransaction(stravon::DBConnection& conn, const QStringList& statements, QString* error) {
    try {
        // Inside the caller's transaction a savepoint of it, else a transaction of its own.
        stravon::DBSavepoint unit(conn);
        for (const QString& sql : statements) {
            if (sql.isEmpty())
                throw corvalt::Error(5, QStringLiteral("ModSQLs"), QStringLiteral("Empty statement"));
            conn.Execute(sql);
        }
        unit.Release();
        return true;
    } catch (const corvalt::Error& e) {
        if (error) *error = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        return false;
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
