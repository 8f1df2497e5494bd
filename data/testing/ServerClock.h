// Test support: the server's date and time that Dialect::ServerNow answers, set by a
// test for as long as a FixedServerNow lives (the earlier setting comes back after).
#pragma once

#include <optional>

#include "platform/value/Value.h"

namespace stravon::testing {

class FixedServerNow {
public:
    explicit FixedServerNow(corvalt::Date now);
    ~FixedServerNow();
    FixedServerNow(const FixedServerNow&) = delete;
    FixedServerNow& operator=(const FixedServerNow&) = delete;

    // Moves the fixed clock (to another day of a test, say).
    void set(corvalt::Date now);

private:
    std::optional<corvalt::Date> previous_;
};

}  // namespace stravon::testing
