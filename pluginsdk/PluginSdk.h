// What the program and its plug-ins agree on: the version of this contract, the
// kinds of host that create plug-in objects, the plug-in library's factory and
// the exception a plug-in raises to its host.
//
// A plug-in is a shared library "<Library>.so" that carries its declarations as
// metadata, which the program reads from the file without running any of the
// library's code, and exports one factory: a QObject implementing IPluginFactory,
// declared with
//     Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "<Library>.json")
//     Q_INTERFACES(corvalt::plugins::IPluginFactory)
// where the JSON file holds the contract version and the classes offered, each
// for one kind of host (kindName):
//     { "abi": 2, "classes": [ { "name": "ParticDaSal", "kind": "salarydata" } ] }
// The program accepts only libraries installed in its plug-in folder
// (shell/PluginLoader.h). A plug-in library builds with hidden symbols, so that
// what two libraries compile alike (the rule frame, its context) stays apart.
#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <cstdint>

#include "platform/value/Error.h"

#define CORVALT_PLUGIN_API __attribute__((visibility("default")))

class QWidget;

namespace corvalt::plugins {

// Raised when the interfaces below change in a way that breaks a built plug-in.
inline constexpr int32_t kPluginAbiVersion = 2;
// The interface identifier of the factory; it carries the contract version.
#define CORVALT_PLUGIN_FACTORY_IID "org.corvalt.PluginFactory/2"

// The host kinds, and the text naming each in a plug-in's metadata.
enum class PluginKind : int32_t {
    List = 1,          // the client-list window: ListPart
    SalaryData = 2,    // the salary-data window: ParticDaSal
    Timesheet = 3,     // the monthly timesheet: ParticPont
    PayrollRun = 4,    // the payroll-run window (and the pay sheet): ParticCalcBrut
    MonthClosing = 5,  // the month-closing hooks: ParticMain
};
CORVALT_PLUGIN_API QString kindName(PluginKind kind);

// A numbered error raised by a plug-in to its host (number, source, description).
class CORVALT_PLUGIN_API PluginError : public corvalt::Error {
public:
    PluginError(int number, QString source, QString description);
    ~PluginError() override;
};

// Every object a plug-in library creates.
class CORVALT_PLUGIN_API IPluginObject {
public:
    virtual ~IPluginObject();
    // The object's widget when it is a control placed on a host window (the host
    // owns it then, through its parent), else null.
    virtual QWidget* widget() = 0;
    // Members that only some editions of a plug-in carry, by the name of the
    // interface that groups them; null when this object has none of that name.
    virtual void* queryMembers(const char* interfaceName) { return nullptr; }
};

// The members of one edition reached through queryMembers: `I` declares a static
// `const char* const InterfaceName`.
template <class I>
I* queryMembers(IPluginObject* object) {
    return object ? static_cast<I*>(object->queryMembers(I::InterfaceName)) : nullptr;
}

// The library's factory: the root object the library exports. `create` makes a
// new object of a class the library declares for `kind` (parent: the host window,
// for a control), or raises PluginError.
class CORVALT_PLUGIN_API IPluginFactory {
public:
    virtual ~IPluginFactory();
    virtual int32_t abiVersion() const = 0;
    virtual IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) = 0;
};

}  // namespace corvalt::plugins

Q_DECLARE_INTERFACE(corvalt::plugins::IPluginFactory, CORVALT_PLUGIN_FACTORY_IID)
