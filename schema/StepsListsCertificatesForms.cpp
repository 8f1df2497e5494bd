// Step lists-certificates-forms.1: the seniority certificate and the two COVID-19
// certificates are offered in the certificates window while their marker objects
// AdeverintaVechime and AdeverintaXXX exist; a unit that does not issue them drops
// the objects.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void formMarkers(StepContext& step) {
    for (const char* name : {"AdeverintaVechime", "AdeverintaXXX"}) step.createMarker(QLatin1String(name));
}

const StepRegistration forms{"lists-certificates-forms", 1, "Adeverintele pe macheta: vechime, COVID-19",
                             formMarkers};

}  // namespace

}  // namespace corvalt::schema
