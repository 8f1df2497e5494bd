// The declarations' openers, registered with the action dispatcher.
#pragma once

void RegisterDeclarationWindows();
