// Step lists-certificates-health2016.1: the 2016 health-insurance form is offered in the
// certificates window while its marker object AdeverintaSanatate2016 exists; a unit that
// does not issue it drops the object. The 2020 form needs no marker of its own: it
// follows the rule marker L19Din2020 that the core steps create.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void health2016Marker(StepContext& step) { step.createMarker(QStringLiteral("AdeverintaSanatate2016")); }

const StepRegistration health2016{"lists-certificates-health2016", 1, "Adeverinta de sanatate, formularul din 2016",
                                  health2016Marker};

}  // namespace

}  // namespace corvalt::schema
