#include "data/testing/ServerClock.h"

namespace stravon::Dialect::detail {
// Defined beside Dialect::ServerNow; reached only from here.
void overrideServerNow(const std::optional<corvalt::Date>& now);
std::optional<corvalt::Date> overriddenServerNow();
}  // namespace stravon::Dialect::detail

namespace stravon::testing {

FixedServerNow::FixedServerNow(corvalt::Date now) : previous_(Dialect::detail::overriddenServerNow()) {
    Dialect::detail::overrideServerNow(now);
}

FixedServerNow::~FixedServerNow() {
    Dialect::detail::overrideServerNow(previous_);
}

void FixedServerNow::set(corvalt::Date now) {
    Dialect::detail::overrideServerNow(now);
}

}  // namespace stravon::testing
