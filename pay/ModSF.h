// The pay elements' module, myModSF, by its short name. Its routines and fields are
// called from every area as myModSF::X (the pay record, the element functions k*,
// the month checks); the module sits in corvalt::pay, and this alias lets code in
// any corvalt::<area> name it as before. The parts of the module that the staff and
// the payroll run keep (corvalt::staff::myModSF, corvalt::payrun::myModSF) take the
// pay elements' names in with a using-directive of their own.
#pragma once

namespace corvalt::pay::myModSF {}

namespace corvalt {
namespace myModSF = pay::myModSF;
}  // namespace corvalt
