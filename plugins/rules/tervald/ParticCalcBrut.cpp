/*
 * Recomputes the current record of a payroll run and copies four of the results into the
 * employee's extension row. initControl must fill the shared context first, because recompute
 * chooses its currency branch and its rounding from there. xReCalc is the entry for the run: it
 * calls recompute, which works through field() on the run's record, writes the record first and
 * the database last, and it logs and raises what fails. RefreshValues and ValDaSal serve the
 * salary-data side; the first only loads the row and the second only leaves a trace line.
 */
#include "plugins/rules/tervald/ParticCalcBrut.h"

#include <QLabel>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "plugins/rules/tervald/TervaldModule.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/Globals.h"

namespace corvalt::plugins::tervald {

using corvalt::Value;
using corvalt::plugins::IDaSalHost;
using corvalt::plugins::IProgBarHost;
using corvalt::plugins::PluginError;

ParticCalcBrut::ParticCalcBrut(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    setFixedSize(PixelsX(1305), PixelsY(285));
    auto* label = new QLabel(QStringLiteral("Tervald (929)"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->adjustSize();
    label->move(PixelsX(180), PixelsY(45));
    setFrameBackColor(0xFFFF80);
}

// recompute takes these from the context and does not ask the host again. ParticDaSal::initControl
// writes four of them too, so where both controls hold the same context, the last one initialised
// decides.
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
        // The workspace log is preferred and the host's is used without one. The error then goes
        // on with its own number and description, so the run can tell the cause.
        if (auto* ws = context().pWrkSpace) ws->logError(line, QString());
        else Host().logError(line, QString());
        throw PluginError(e.number(), kSource, e.description());
    }
}

namespace calcbrutrecord {

// The fields of the run's record that the rule reads or writes.
enum Field {
    // Each value is the index into both kNames and handles_, so the order here and in kNames must
    // stay the same. A new field needs an entry at the same place in both, and a larger handles_
    // array.
    fMarca, fSalVal, fSalNeg, fCursSal, fSalar, fCuReal, fTarifOrar, fOreAcord, fOreRegie, fRealAco,
    fRealReg, fOre_Zi, fRetea, fRealBN, fOreNoapA, fOreNoapR, fOreNoapte, fProcReal, fRealiz, fLeiReal,
};
const char* const kNames[] = {"Marca",   "SalVal",  "SalNeg", "CursSal", "Salar",    "CuReal",    "TarifOrar",
                              "OreAcord", "OreRegie", "RealAco", "RealReg", "Ore_Zi", "Retea",     "RealBN",
                              "OreNoapA", "OreNoapR", "OreNoapte", "ProcReal", "Realiz", "LeiReal"};
// Checks the count only; two names in the wrong order would still compile.
static_assert(std::size(kNames) == 20);

}  // namespace calcbrutrecord

// Defined here and not in the header, because the header only declares DBStatement and the
// unique_ptr needs the full type to delete it.
ParticCalcBrut::~ParticCalcBrut() = default;

// Built from the table that field() looks names up in, so the two lists cannot drift apart.
QStringList ParticCalcBrut::RecordColumns() const {
    QStringList names;
    for (const char* name : calcbrutrecord::kNames) names << QLatin1String(name);
    return names;
}

stravon::DBField& ParticCalcBrut::field(int which, const std::shared_ptr<stravon::DBFields>& fields) {
    // A different fields object drops all handles. Keeping the old object in resolvedIn_ until
    // then also means a new one cannot turn up at the same address and be taken for it.
    if (fields != resolvedIn_) {
        resolvedIn_ = fields;
        handles_.fill(nullptr);
    }
    stravon::DBField*& h = handles_[size_t(which)];
    if (!h) h = fields->Item(QLatin1String(calcbrutrecord::kNames[which])).get();
    return *h;
}

// Later steps read back through num() what earlier ones stored through set(), so the order of the
// blocks matters.
void ParticCalcBrut::recompute() {
    using namespace calcbrutrecord;
    auto& ctx = context();
    auto rcs = hostWindow<IProgBarHost>().rcsCalcSal();
    if (!rcs || rcs->Eof()) throw PluginError(91, kSource, QStringLiteral("Nu exista inregistrarea curenta a calculului"));
    const auto fields = rcs->Fields();
    auto num = [&](int f) { return field(f, fields).Value().toDouble(); };
    auto set = [&](int f, double v) { field(f, fields).setValue(Value(v)); };
    const bool ron = ctx.InRON != 0;
    // Whole, half up in a month in RON; whole by format in old lei.
    auto whole = [ron](double v) { return ron ? RoundHalfUp(v) : RoundByFormat(v); };
    // With CuReal at 0 the realised values are worked out from the hours; otherwise the RealAco
    // and RealReg already in the record are kept.
    const bool fromTimesheet = num(fCuReal) == 0;
    if (ctx.CuSalVal < 1) {
        set(fSalVal, 0);
        set(fSalNeg, 0);
        set(fCursSal, 0);
        if (fromTimesheet) {
            const double rate = num(fTarifOrar);
            set(fRealAco, whole(rate * num(fOreAcord)));
            set(fRealReg, whole(rate * num(fOreRegie)));
        }
    } else {
        const double salVal = num(fSalVal);
        // With SalVal 850.50 and a rate of 4, SalNeg is 3402. A CursSal of 12.5 becomes 13, and
        // Salar is 3402 + 13 = 3415, the sum of two values already rounded.
        const double salNeg = RoundHalfUp(ctx.GCf_CursRef.toDouble() * salVal);
        set(fSalNeg, salNeg);
        const double cursSal = RoundHalfUp(num(fCursSal));
        set(fCursSal, cursSal);
        set(fSalar, salNeg + cursSal);
        const corvalt::Currency rate = CurrencyHourlyRate(ctx, salVal, num(fOre_Zi), num(fRetea));
        if (auto* ws = ctx.pWrkSpace) ws->logDebug(QStringLiteral("TarifOrarValuta=") + NumText(rate.toDouble()), QString());
        if (fromTimesheet) {
            set(fRealAco, whole(rate.toDouble() * num(fOreAcord)));
            set(fRealReg, whole(rate.toDouble() * num(fOreRegie)));
        }
    }
    // Read after the branches above, so it is either the value just computed or the one the record
    // came with.
    const double realBN = num(fRealAco);
    set(fRealBN, realBN);
    set(fOreNoapte, num(fOreNoapA) + num(fOreNoapR));
    const double procReal = num(fProcReal);
    // With RealBN 2000 and ProcReal 110, the timesheet case gives 2200. Otherwise anything up to
    // 105 percent leaves 2000, and 110 scales it down to 2000 * 105 / 110 = 1909. The divisor is
    // above 105 there, so it cannot be zero.
    double realiz = 0;
    if (fromTimesheet)
        realiz = RoundHalfUp(realBN * procReal / 100);
    else if (procReal <= 105)
        realiz = realBN;
    else
        realiz = RoundHalfUp(realBN * 105 / procReal);
    set(fRealiz, realiz);
    set(fLeiReal, num(fRealReg) + realiz);
    if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
    const QString table = ctx.tableName(QStringLiteral("Extensii"));
    // The prepared statement is used again until the connection or the table changes. The two keys
    // are stored after the construction: if that throws, update_ is empty and the next employee
    // prepares it afresh.
    if (!update_ || updateConn_ != ctx.dbConn || updateTable_ != table) {
        update_.reset();
        update_ = std::make_unique<stravon::DBStatement>(
            ctx.dbConn, QStringLiteral("UPDATE ") + table +
                            QStringLiteral(" SET CursSal=?, RealAco=?, RealReg=?, OreNoapte=? WHERE Cod_Unit=? AND "
                                           "Anul=? AND Luna=? AND Marca=?"));
        updateConn_ = ctx.dbConn;
        updateTable_ = table;
    }
    // The order follows the question marks: four values to set, then unit, year, month and
    // employee. The values are read back from the record, so row and record agree.
    const std::vector<Value> values{Value(num(fCursSal)),         Value(num(fRealAco)),
                                    Value(num(fRealReg)),         Value(num(fOreNoapte)),
                                    Value(ctx.CCod_Unit.toInt32()), Value(ctx.GCf_A_s),
                                    Value(ctx.GCf_L_s),           Value(field(fMarca, fields).Value().toInt32())};
    // A refused update is undone alone: the run's own statements of the employee go on.
    stravon::DBSavepoint unit(*ctx.dbConn);
    update_->Execute(values);
    // Reached only when Execute did not throw; otherwise the savepoint ends without its release
    // and the error goes up to xReCalc.
    unit.Release();
}

// Zero or below has nothing to clear, as this control has no boxes. The host is the salary-data
// window here, whereas recompute needs the window of the run.
void ParticCalcBrut::RefreshValues(int16_t& aHow) {
    if (aHow <= 0) return;
    auto& ctx = context();
    const QString marca = hostWindow<IDaSalHost>().DBtx_Marca().Text();
    const QString prefix = QStringLiteral("xParticCalcBrut::RefreshValues");
    try {
        const QString sql = QStringLiteral("SELECT CoSF, Sch, Ech, Deleg, CentCost, AsocCont, SalVal, CursSal FROM ") +
                            ctx.tableName(QStringLiteral("Extensii")) + MonthWhere(ctx) + QStringLiteral(" AND Marca=") +
                            QString::number(Marca(marca));
        // Traced before the connection is tested, so the log shows the statement even when it
        // could not be sent.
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

}  // namespace corvalt::plugins::tervald
