// Test support: the workstation's date and time that Date::today and Date::now answer,
// set by a test for as long as a FixedLocalNow lives (the earlier setting comes back
// after). The local counterpart of data/testing/ServerClock.h.
#pragma once

#include <optional>

#include "platform/value/Value.h"

namespace corvalt::detail {
// Defined beside Date::now; reached only from here.
void overrideLocalNow(const std::optional<Date>& now);
std::optional<Date> overriddenLocalNow();
}  // namespace corvalt::detail

namespace corvalt::testing {

class FixedLocalNow {
public:
    explicit FixedLocalNow(Date now) : previous_(detail::overriddenLocalNow()) { detail::overrideLocalNow(now); }
    ~FixedLocalNow() { detail::overrideLocalNow(previous_); }
    FixedLocalNow(const FixedLocalNow&) = delete;
    FixedLocalNow& operator=(const FixedLocalNow&) = delete;

    // Moves the fixed clock (to another day of a test, say).
    void set(Date now) { detail::overrideLocalNow(now); }

private:
    std::optional<Date> previous_;
};

}  // namespace corvalt::testing
