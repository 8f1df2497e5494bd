// What the test plug-in's objects record of their use, reached through
// queryMembers("TestPluginProbe") so that the tests see the plug-in's side.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/value/Value.h"

namespace corvalt::plugins::rules {
class ParticContext;
}

namespace corvalt::plugins {

struct TestPluginProbe {
    static constexpr const char* InterfaceName = "TestPluginProbe";

    // The last Init, as received.
    int initCalls = 0;
    const void* wrkSpace = nullptr;
    const void* hostWorkSpace = nullptr;  // list controls
    corvalt::Value unit;
    bool inArh = false;
    int16_t year = 0;
    int16_t month = 0;
    const void* hostVars = nullptr;

    int selLsPartCalls = 0;
    // The "__" actions a list host handed on, by name.
    QStringList actions;
    // The save raises PluginError(1, "TestPlugin", ...) after its statement.
    bool failSave = false;
    // What the last RefreshValues(1) read, and the host's employee number it used.
    QString loadedValue;
    QString loadedMarca;

    // The library context, for the rule controls and ParticMain.
    corvalt::plugins::rules::ParticContext* context = nullptr;
};

}  // namespace corvalt::plugins
