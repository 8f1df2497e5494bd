/*
 * Keeps the Inits handed to a rule library in a list and mirrors the newest one into the public
 * fields that the controls read. Both apply and release refresh those fields through take, so the
 * connection always follows the services pointer.
 */
#include "plugins/rules/common/ParticContext.h"

#include <algorithm>

#include "data/DBConnection.h"

namespace corvalt::plugins::rules {

void ParticContext::take(const InitArgs& args) {
    pWrkSpace = args.pWrkSpace;
    CCod_Unit = args.CCod_Unit;
    InArh = args.InArh;
    GCf_A_s = args.GCf_A_s;
    GCf_L_s = args.GCf_L_s;
    pHostVar = args.pHostVar;
    dbConn = pWrkSpace ? pWrkSpace->dbConn() : nullptr;
}

void ParticContext::apply(const void* owner, const InitArgs& args) {
    // A repeated Init moves its owner to the end: with A, B stored, a new Init of A gives B, A,
    // and releasing A then brings B back.
    std::erase_if(inits_, [owner](const auto& e) { return e.first == owner; });
    inits_.emplace_back(owner, args);
    take(args);
}

void ParticContext::release(const void* owner) {
    const auto it = std::find_if(inits_.begin(), inits_.end(), [owner](const auto& e) { return e.first == owner; });
    if (it == inits_.end()) return;
    // Decided before the erase, which invalidates the iterator; releasing an older owner leaves
    // the current values alone.
    const bool wasCurrent = std::next(it) == inits_.end();
    inits_.erase(it);
    if (!wasCurrent) return;
    if (!inits_.empty()) {
        take(inits_.back().second);
    } else {
        pWrkSpace = nullptr;
        pHostVar = nullptr;
        dbConn.reset();
    }
}

QString ParticContext::tableName(const QString& table) const {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) + table;
}

corvalt::Value ParticContext::hostValue(const QString& name) const {
    return pHostVar ? pHostVar->GetValue(name) : corvalt::Value();
}

double ParticContext::hostNumber(const QString& name) const {
    return hostValue(name).toDouble();
}

corvalt::Currency ParticContext::hostCurrency(const QString& name) const {
    return hostValue(name).toCurrency();
}

std::shared_ptr<ParticContext> ParticLibrary::context() {
    // Only a weak reference is kept, so the context goes with its last sharer and the next call
    // builds a fresh one.
    auto ctx = context_.lock();
    if (!ctx) {
        ctx = std::make_shared<ParticContext>();
        context_ = ctx;
    }
    return ctx;
}

}  // namespace corvalt::plugins::rules
