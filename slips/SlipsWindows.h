// The pay slip windows, registered with the dispatcher under their window names.
#pragma once

namespace corvalt::slips {

void RegisterSlipsWindows();

}  // namespace corvalt::slips
