// The receiver of the library's progress lines lives below the data layer, so
// that the host's logger takes the same consumers without standing on it.
#pragma once

#include "platform/value/ILogConsumer.h"
