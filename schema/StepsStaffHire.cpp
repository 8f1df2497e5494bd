// The switch a new hire's month row starts with (schema/StepsStaffHire.h). Not an
// upgrade step: the file only registers the routine, and is named as the schema's
// routine files are so that the library's glob takes it.
#include "schema/StepsStaffHire.h"

#include "data/RoutineRegistry.h"

namespace corvalt::schema::staff {

namespace {

const bool registered = (RegisterHireSwitches(), true);

}  // namespace

void RegisterHireSwitches() {
    (void)registered;
    stravon::RoutineRegistry::instance().AddFunction(
        QLatin1String(kBifeazaCuDed),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return corvalt::Value(int32_t(1)); });
}

}  // namespace corvalt::schema::staff
