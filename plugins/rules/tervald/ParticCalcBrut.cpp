#include "plugins/rules/tervald/ParticCalcBrut.h"

#include <QLabel>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "plugins/rules/tervald/TervaldModule.h"
#include "plugins/sdk/IHostWindows.h"
#include "shell/Globals.h"

namespace tervald {

using corvalt::Value;
using corvalt::plugins::IDaSalHost;
using corvalt::plugins::IProgBarHost;
using corvalt::plugins::PluginError;

ParticCalcBrut::ParticCalcBrut(QWidget* parent, std::shared_ptr<corvalt::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    setFixedSize(PixelsX(1305), PixelsY(285));
    auto* label = new QLabel(QStringLiteral("Tervald (929)"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->adjustSize();
    label->move(PixelsX(180), PixelsY(45));
    setFrameBackColor(0xFFFF80);
}

void ParticCalcBrut::initControl() {
    auto& ctx = context();
    ctx.GCf_ZiNorm = int16_t(ctx.hostNumber(QStringLiteral("GCf_ZiNorm")));
    ctx.GCf_NMZL = ctx.hostCurrency(QStringLiteral("GCf_NMZL"));
    ctx.GCf_CursRef = ctx.hostCurrency(QStringLiteral("GCf_CursRef"));
    ctx.GCf_CursSch = ctx.hostCurrency(QStringLiteral("GCf_CursSch"));
    ctx.InRON = GetRON(ctx);
    ctx.CuSalVal = GetCuSalVal(ctx);
}

void ParticCalcBrut::xReCalc() {
    try {
        recompute();
    } catch (const corvalt::Error& e) {
        const QString line = QStringLiteral("Eroare xParticCalcBrut:") + QString::number(e.number()) +
                             QStringLiteral(" - ") + e.description();
        if (auto* ws = context().pWrkSpace) ws->logError(line, QString());
        else Host().logError(line, QString());
        throw PluginError(e.number(), kSource, e.description());
    }
}

void ParticCalcBrut::recompute() {
    auto& ctx = context();
    auto rcs = hostWindow<IProgBarHost>().rcsCalcSal();
    if (!rcs || rcs->Eof()) throw PluginError(91, kSource, QStringLiteral("Nu exista inregistrarea curenta a calculului"));
    auto fields = rcs->Fields();
    auto get = [&fields](const char* name) { return fields->Item(QLatin1String(name))->Value(); };
    auto num = [&get](const char* name) { return get(name).toDouble(); };
    auto set = [&fields](const char* name, double v) { fields->Item(QLatin1String(name))->setValue(Value(v)); };
    const bool ron = ctx.InRON != 0;
    // Whole, half up in a month in RON; whole by format in old lei.
    auto whole = [ron](double v) { return ron ? RoundHalfUp(v) : RoundByFormat(v); };
    const bool fromTimesheet = num("CuReal") == 0;
    if (ctx.CuSalVal < 1) {
        set("SalVal", 0);
        set("SalNeg", 0);
        set("CursSal", 0);
        if (fromTimesheet) {
            const double rate = num("TarifOrar");
            set("RealAco", whole(rate * num("OreAcord")));
            set("RealReg", whole(rate * num("OreRegie")));
        }
    } else {
        const double salVal = num("SalVal");
        const double salNeg = RoundHalfUp(ctx.GCf_CursRef.toDouble() * salVal);
        set("SalNeg", salNeg);
        const double cursSal = RoundHalfUp(num("CursSal"));
        set("CursSal", cursSal);
        set("Salar", salNeg + cursSal);
        const corvalt::Currency rate = CurrencyHourlyRate(ctx, salVal, num("Ore_Zi"), num("Retea"));
        if (auto* ws = ctx.pWrkSpace) ws->logDebug(QStringLiteral("TarifOrarValuta=") + NumText(rate.toDouble()), QString());
        if (fromTimesheet) {
            set("RealAco", whole(rate.toDouble() * num("OreAcord")));
            set("RealReg", whole(rate.toDouble() * num("OreRegie")));
        }
    }
    const double realBN = num("RealAco");
    set("RealBN", realBN);
    set("OreNoapte", num("OreNoapA") + num("OreNoapR"));
    const double procReal = num("ProcReal");
    double realiz = 0;
    if (fromTimesheet)
        realiz = RoundHalfUp(realBN * procReal / 100);
    else if (procReal <= 105)
        realiz = realBN;
    else
        realiz = RoundHalfUp(realBN * 105 / procReal);
    set("Realiz", realiz);
    set("LeiReal", num("RealReg") + realiz);
    if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
    const QString sql = QStringLiteral("UPDATE ") + ctx.tableName(QStringLiteral("Extensii")) +
                        QStringLiteral(" SET CursSal=") + NumText(num("CursSal")) + QStringLiteral(", RealAco=") +
                        NumText(num("RealAco")) + QStringLiteral(", RealReg=") + NumText(num("RealReg")) +
                        QStringLiteral(", OreNoapte=") + NumText(num("OreNoapte")) + MonthWhere(ctx) +
                        QStringLiteral(" AND Marca=") + QString::number(get("Marca").toInt32());
    // A refused update is undone alone: the run's own statements of the employee go on.
    stravon::DBSavepoint unit(*ctx.dbConn);
    ctx.dbConn->Execute(sql);
    unit.Release();
}

void ParticCalcBrut::RefreshValues(int16_t& aHow) {
    if (aHow <= 0) return;
    auto& ctx = context();
    const QString marca = hostWindow<IDaSalHost>().DBtx_Marca().Text();
    const QString prefix = QStringLiteral("xParticCalcBrut::RefreshValues");
    try {
        const QString sql = QStringLiteral("SELECT CoSF, Sch, Ech, Deleg, CentCost, AsocCont, SalVal, CursSal FROM ") +
                            ctx.tableName(QStringLiteral("Extensii")) + MonthWhere(ctx) + QStringLiteral(" AND Marca=") +
                            QString::number(Marca(marca));
        traceSql(prefix, sql);
        if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
        setRcsAx(ctx.dbConn->Execute(sql));
    } catch (const corvalt::Error& e) {
        reportLoadFailure(prefix, e, QStringLiteral("Eroare la obtinerea recordsetului in ParticCalcBrut..."));
    }
}

void ParticCalcBrut::ValDaSal() {
    if (auto* ws = context().pWrkSpace) ws->logDebug(QStringLiteral("xParticCalcBrut::ValDaSal > "), QString());
}

}  // namespace tervald
