// Step lists-certificates-night.1: the night-work certificate is offered in the
// certificates window while its marker object AdeverintaSporNoapte exists; a unit that
// does not issue it drops the object.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void nightWorkMarker(StepContext& step) { step.createMarker(QStringLiteral("AdeverintaSporNoapte")); }

const StepRegistration nightWork{"lists-certificates-night", 1, "Adeverinta de spor de noapte", nightWorkMarker};

}  // namespace

}  // namespace corvalt::schema
