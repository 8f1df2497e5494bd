// Step core-law.1: the date from which the rule of OUG 34/2024 applies, as the marker
// FN_OUG34Din2024 gives it to the run (from then on only the indemnities of ordinary
// illness, quarantine and reduced working time are in the health base). The act took
// effect on 12 April 2024; the marker first said 1 April, which left the certificates
// ending from 1 to 11 April out of the base. The marker is made again with the
// act's date, on a new database as on an old one.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void apply(StepContext& step) {
    step.execute(QStringLiteral("DROP VIEW IF EXISTS FN_OUG34Din2024"));
    step.createMarker(QStringLiteral("FN_OUG34Din2024"), QStringLiteral("data"),
                      QStringLiteral("CAST(") + SqlText(QLatin1String(kOug34Din2024Date)) +
                          QStringLiteral(" AS VARCHAR(20))"));
}

const StepRegistration law{"core-law", 1, "Data de la care se aplica OUG 34/2024: 12.04.2024", apply};

}  // namespace

}  // namespace corvalt::schema
