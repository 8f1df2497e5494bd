// The context of one list library: the month a list plug-in was initialised for,
// the host's services it keeps, the host values it read and the unit's texts and
// rates of the month. One per loaded library (the core is compiled into each
// library with hidden symbols), shared by the library's control and its lists.
#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class DBRecordset;
}
namespace corvalt::host {
class ZorvexWorkSpace;
}

namespace corvalt::plugins::listcore {

// The two component tables the host hands as (property, slot).
enum class ComponentTable { BaseSalary, Increment };

struct ListContext {
    corvalt::Value CCod_Unit;
    bool InArh = false;
    int16_t GCf_A_s = 0;
    int16_t GCf_L_s = 0;

    corvalt::host::IWrkSpace* pWrkSpace = nullptr;
    corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace = nullptr;
    std::shared_ptr<stravon::DBConnection> DBConn;
    corvalt::host::IHostVars* pHostVar = nullptr;

    // Host values kept by Init.
    corvalt::Value GCf_ReteaMat, GCf_TipAngaMat, GCf_TipContrMat, GCfgSBzMat, GCfgSpMat;

    // The unit's page header lines and signatures (row 0 roles, row 1 names).
    std::array<QString, 4> AntetLinia;
    std::array<std::array<QString, 5>, 2> Semn;

    // The month's rates and the new-lei flag.
    corvalt::Currency C_CAS1, C_CAS2, C_CAS3, C_CASin, Cu_Som, Cu_AsS, Ca_Som, Ca_AsS;
    int16_t InRON = 0;

    // The list being built: its font, and the first rows of the pages that carry
    // the signatures (none while no list is previewed).
    QFont ListFont;
    std::optional<std::vector<int32_t>> SignaturePages;

    // "Arh" for an archived month, else empty.
    QString Arh() const { return InArh ? QStringLiteral("Arh") : QString(); }
    // "p" + Arh + table.
    QString Table(const QString& table) const { return QStringLiteral("p") + Arh() + table; }
    // The unit code in plain decimal form, as the statements write it.
    QString Unit() const;

    // Property `property` of slot `slot` of a component table; Empty outside it or
    // when the host handed none.
    corvalt::Value Component(ComponentTable table, int property, int slot) const;
    // A slot in use (property 0 above 0); given as a percentage (property 3 of a
    // base-salary component, 6 of an increment, above 0); its printed name
    // (property 2, resp. 3), trimmed.
    bool ComponentInUse(ComponentTable table, int slot) const;
    bool ComponentIsPercent(ComponentTable table, int slot) const;
    QString ComponentName(ComponentTable table, int slot) const;

    // A rate of the current row of a configuration query (0 for Null).
    static corvalt::Currency RateOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field);
    // C_CAS1, C_CAS2, C_CAS3, C_CASin, Cu_Som, Cu_AsS, Ca_Som and Ca_AsS of the
    // current row of the month's [Arh]CfgLuna.
    void KeepRates(const std::shared_ptr<stravon::DBRecordset>& rs);

    // The amount format of the month: "########0.00" in new lei, else "############0".
    QString AmountFormat() const;

    // The host's log and status line; nothing without a workspace.
    void logDebug(const QString& msg) const;
    void logInfo(const QString& msg) const;
    void logError(const QString& msg, const QString& context) const;
    void setStatus(const QString& text) const;
    // The host workspace object's busy flag.
    void SetBusy(bool busy) const;

    // Drops the host's objects and the connection (the control ends).
    void ReleaseHostRefs();
    // Back to a fresh library's state.
    void clear() { *this = ListContext(); }
};

// The library's context.
ListContext& Library();

}  // namespace corvalt::plugins::listcore
