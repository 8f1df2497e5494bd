// Readable QString values in test failure messages.
#pragma once

#include "platform/value/testing/StringPrinting.h"
