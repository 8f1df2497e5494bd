// Test libraries that would leave a mark on disk as soon as they are loaded: a
// line in the file named by CORVALT_TEST_PLUGIN_MARK, written by a static
// initialiser. MarkPlugin is installed and declares ListPart and ListPartB for lists only;
// UnboundPlugin is installed but needs a symbol that no library defines;
// OldAbiPlugin is installed but built for another contract version; StrayPlugin
// lies beside the program, on the library search path, and is not installed.
#pragma once

#include <QFile>
#include <QObject>
#include <QWidget>

#include "pluginsdk/PluginSdk.h"

namespace corvalt::plugins {

struct LeavesMark {
    explicit LeavesMark(const char* name) {
        const QString path = qEnvironmentVariable("CORVALT_TEST_PLUGIN_MARK");
        if (path.isEmpty()) return;
        QFile mark(path);
        if (mark.open(QIODevice::WriteOnly | QIODevice::Append)) mark.write(QByteArray(name) + '\n');
    }
};

class MarkFactoryBase : public corvalt::plugins::IPluginFactory {
public:
    MarkFactoryBase(const char* name, int32_t abi) : name_(name), abi_(abi) {}
    int32_t abiVersion() const override { return abi_; }
    corvalt::plugins::IPluginObject* create(const QString& className, corvalt::plugins::PluginKind,
                                            QWidget*) override {
        throw corvalt::plugins::PluginError(429, QString::fromLatin1(name_),
                                            QStringLiteral("Nimic de creat: ") + className);
    }

private:
    const char* name_;
    int32_t abi_;
};

}  // namespace corvalt::plugins

#define CORVALT_MARK_PLUGIN(Class, Name, Abi)                                  \
    namespace {                                                                \
    const LeavesMark leavesMark(Name);                                         \
    }                                                                          \
    Class::Class() : MarkFactoryBase(Name, Abi) {}
