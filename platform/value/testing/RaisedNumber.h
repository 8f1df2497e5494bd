// Test support: the number of the error a call raises, 0 when it raises none.
#pragma once

#include <functional>

#include "platform/value/Error.h"

namespace corvalt::testing {

inline int RaisedNumber(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace corvalt::testing
