// What the list plug-ins' benchmarks hand to a plug-in's Init: the host's named
// values and the benchmark month (unit, year and month of the globals).
#pragma once

#include <QString>

#include <map>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::host {
class ZorvexWorkSpace;
}

namespace corvalt::plugins::plugintesting {

// The host's named values: those in `values`, every other name Empty.
class BenchHostVars : public corvalt::host::IHostVars {
public:
    std::map<QString, corvalt::Value> values;
    corvalt::Value GetValue(const QString& name) override {
        const auto it = values.find(name);
        return it == values.end() ? corvalt::Value() : it->second;
    }
    void Remove(const QString&) override {}
    void Reset() override {}
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }
};

// A code table of `n` rows: code i, name `prefix` + i.
inline ValueMatrix BenchCodes(int n, const char* prefix) {
    ValueMatrix m(2, n);
    for (int i = 0; i < n; ++i) {
        m(0, i) = corvalt::Value(int32_t(i));
        m(1, i) = corvalt::Value(QString::fromLatin1(prefix) + QString::number(i));
    }
    return m;
}

// The arrays the staff establishment statements read from the host: the base and
// bonus tables of the configuration, five networks, three employee and three
// contract kinds.
inline void OfferStaffStatementArrays(BenchHostVars& vars) {
    vars.values[QStringLiteral("GCfgSBzMat")] = MatrixValue(GCf_SBz);
    vars.values[QStringLiteral("GCfgSpMat")] = MatrixValue(GCf_Sp);
    vars.values[QStringLiteral("GCf_ReteaMat")] = MatrixValue(BenchCodes(5, "Retea "));
    vars.values[QStringLiteral("GCf_TipAngaMat")] = MatrixValue(BenchCodes(3, "tip "));
    vars.values[QStringLiteral("GCf_TipContrMat")] = MatrixValue(BenchCodes(3, "contract "));
}

// The plug-in's Init on the benchmark month of the globals, without the client's
// workspace.
template <class Part>
bool InitOnBenchMonth(Part& part, corvalt::host::IWrkSpace& ws, corvalt::host::IHostVars& vars) {
    corvalt::host::IWrkSpace* w = &ws;
    corvalt::host::ZorvexWorkSpace* z = nullptr;
    corvalt::Value unit(CCod_Unit);
    bool archived = false;
    int16_t year = GCf_A_s;
    int16_t month = GCf_L_s;
    corvalt::host::IHostVars* h = &vars;
    return part.Init(w, z, unit, archived, year, month, h);
}

}  // namespace corvalt::plugins::plugintesting
