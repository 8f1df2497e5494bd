// The sick-leave certificates window's two bars of actions: browsing (the
// certificates of the employee, with the add, the change and the delete where the
// user may write and the month is not archived) and editing one certificate (its
// bases, its paid days worked out where the certificates keep their dates, the save).
#pragma once

namespace corvalt::shell {
class wfActions;
}

namespace corvalt::time::timesick::CertificateBars {

using shell::wfActions;

// The bar of browsing, `write` the user's right to change the certificates.
void View(wfActions& a, bool write);
// The bar of the add and the change.
void Edit(wfActions& a);

}  // namespace corvalt::time::timesick::CertificateBars
