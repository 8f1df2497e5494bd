// What a list library's control tells its host about the context it keeps (the
// month, the services and the connection of its library), reached through
// IPluginObject::queryMembers under ListContextView::InterfaceName. A snapshot,
// filled on each query.
#pragma once

#include <cstdint>

namespace corvalt::plugins::listcore {

struct ListContextView {
    static constexpr const char* InterfaceName = "corvalt.ListContextView/1";
    int16_t year = 0;
    int16_t month = 0;
    bool archived = false;
    const void* workspace = nullptr;
    const void* connection = nullptr;
    const void* hostVars = nullptr;
    const void* outputWindow = nullptr;
};

}  // namespace corvalt::plugins::listcore
