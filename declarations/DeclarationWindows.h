// The declarations' openers, registered with the action dispatcher.
#pragma once

namespace corvalt::declarations {

void RegisterDeclarationWindows();

}  // namespace corvalt::declarations
