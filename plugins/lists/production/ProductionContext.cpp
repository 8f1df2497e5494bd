/*
 * Holds the library's single production context, created on the first Month() call.
 */
#include "plugins/lists/production/ProductionContext.h"

namespace corvalt::plugins::quillar929 {

ProductionContext& Month() {
    static ProductionContext context;
    return context;
}

}  // namespace corvalt::plugins::quillar929
