// The engine's log category ("corvalt.print").
#pragma once

#include <QLoggingCategory>

namespace corvalt::print {
Q_DECLARE_LOGGING_CATEGORY(lcPrint)
}
