// Step lists-certificates-health2019.1: the health-insurance certificate of the 2019
// form is offered in the certificates window while its marker object
// AdeverintaSanatate2019 exists; a unit that does not issue it drops the object.
#include "data/Dialect.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// A unit that made the object itself keeps it.
void health2019Marker(StepContext& step) {
    const QString name = QStringLiteral("AdeverintaSanatate2019");
    if (!stravon::Dialect::ObjectExists(step.connection(), name)) step.createMarker(name);
}

const StepRegistration health2019{"lists-certificates-health2019", 1, "Adeverinta de sanatate din 2019",
                                  health2019Marker};

}  // namespace

}  // namespace corvalt::schema
