/*
 * Emits the host-window interfaces' vtables once, through their out-of-line destructors, and
 * builds the error for a bad array index.
 */
#include "pluginsdk/IHostWindows.h"

namespace corvalt::plugins {

IHostBox::~IHostBox() = default;
IDaSalHost::~IDaSalHost() = default;
IPontajHost::~IPontajHost() = default;
IProgBarHost::~IProgBarHost() = default;

PluginError noSuchElement(const QString& arrayName, int index) {
    // Returned, not thrown: the caller throws it. ("DBtx_OreSup", 3) gives "Elementul
    // DBtx_OreSup(3) nu exista".
    return PluginError(340, arrayName,
                       QStringLiteral("Elementul ") + arrayName + QLatin1Char('(') + QString::number(index) +
                           QStringLiteral(") nu exista"));
}

}  // namespace corvalt::plugins
