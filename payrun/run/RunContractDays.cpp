/*
 * One static slot holds the stretch, filled when a scope is constructed and emptied when it is
 * destroyed; lookups read that slot.
 */
#include "payrun/run/RunContractDays.h"

#include "data/ExecutionSeam.h"
#include "schema/ContractDaysStretch.h"
#include "shell/Globals.h"

namespace corvalt::payrun {

namespace {

namespace contract = corvalt::schema::contract;

std::optional<contract::ContractDaysStretch>& state() {
    static std::optional<contract::ContractDaysStretch> s;
    return s;
}

}  // namespace

// Scopes must not nest: a second replaces the first's stretch, and whichever closes first empties
// the slot for both.
RunContractDaysScope::RunContractDaysScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch) {
    state().emplace(conn, stretch);
}

RunContractDaysScope::~RunContractDaysScope() {
    state().reset();
}

std::optional<int32_t> RunContractDays(const MonthParams& p, int32_t marca) {
    std::optional<contract::ContractDaysStretch>& s = state();
    if (!s || !s->connection() || s->connection() != DBConn || stravon::seam::Literal()) return std::nullopt;
    if (p.L_s < 1 || p.L_s > 12) return std::nullopt;
    // The archive flag and unit are the globals' values at this call; only year and month come
    // from p.
    return s->days({InArh, CCod_Unit, p.A_s, p.L_s}, marca);
}

}  // namespace corvalt::payrun
