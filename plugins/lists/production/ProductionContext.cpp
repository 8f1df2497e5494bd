#include "plugins/lists/production/ProductionContext.h"

namespace quillar929 {

ProductionContext& Month() {
    static ProductionContext context;
    return context;
}

}  // namespace quillar929
