// The library context of a rule plug-in: one per loaded library, shared by every
// control of the library on any window and by its ParticMain. Every Init
// overwrites it, the last control initialised wins; it ends, and with it the
// references to the program's services, when the library's last control ends.
//
// A control that ends takes its Init with it: when the context held what that
// control's Init gave it (its host's variables among them), it goes back to the
// Init of the latest control still alive, so that no control is left reading
// the variables of a window that has closed.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::plugins::rules {

// What one Init hands over.
struct InitArgs {
    corvalt::host::IWrkSpace* pWrkSpace = nullptr;
    corvalt::Value CCod_Unit;
    bool InArh = false;
    int16_t GCf_A_s = 0;
    int16_t GCf_L_s = 0;
    corvalt::host::IHostVars* pHostVar = nullptr;
};

class ParticContext {
public:
    corvalt::host::IWrkSpace* pWrkSpace = nullptr;
    std::shared_ptr<stravon::DBConnection> dbConn;
    corvalt::Value CCod_Unit;
    bool InArh = false;
    int16_t GCf_A_s = 0;
    int16_t GCf_L_s = 0;
    corvalt::host::IHostVars* pHostVar = nullptr;
    // The month switches and values read by the Init of the controls that need them.
    int16_t InRON = 0;
    int16_t CuSalVal = 0;
    int16_t MkTEch = 0;
    corvalt::Currency GCf_CursRef;
    corvalt::Currency GCf_CursSch;
    int16_t GCf_ZiNorm = 0;
    corvalt::Currency GCf_NMZL;
    // The host's table of increments, read by the Init of the controls that need it.
    corvalt::Value GCfgSpMat;

    // Stores an Init of `owner` (a control or ParticMain): the services, the month
    // context and the connection taken from the services.
    void apply(const void* owner, const InitArgs& args);
    // `owner` ends (see above).
    void release(const void* owner);

    // "p" + "Arh" for an archived month + table.
    QString tableName(const QString& table) const;
    // The named value of the host window; Empty when the host offers none or no
    // Init has given a host.
    corvalt::Value hostValue(const QString& name) const;
    // The same converted as a number; what the host does not offer reads as 0.
    double hostNumber(const QString& name) const;
    corvalt::Currency hostCurrency(const QString& name) const;

private:
    void take(const InitArgs& args);
    std::vector<std::pair<const void*, InitArgs>> inits_;  // in Init order, one per owner
};

// The library's holder of its context. Each rule library keeps one (its factory
// owns it); every control and ParticMain it creates shares the context.
class ParticLibrary {
public:
    std::shared_ptr<ParticContext> context();
    // The context while some control of the library is alive, else null.
    std::shared_ptr<ParticContext> current() const { return context_.lock(); }

private:
    std::weak_ptr<ParticContext> context_;
};

}  // namespace corvalt::plugins::rules
