/*
 * Turns host kinds into their metadata text and anchors the vtables of the contract's error,
 * object and factory types.
 */
#include "pluginsdk/PluginSdk.h"

namespace corvalt::plugins {

QString kindName(PluginKind kind) {
    switch (kind) {
    case PluginKind::List: return QStringLiteral("list");
    case PluginKind::SalaryData: return QStringLiteral("salarydata");
    case PluginKind::Timesheet: return QStringLiteral("timesheet");
    case PluginKind::PayrollRun: return QStringLiteral("payrollrun");
    case PluginKind::MonthClosing: return QStringLiteral("monthclosing");
    }
    // Reached only by a number cast to PluginKind that matches no enumerator; without a default
    // label, compilers can warn of an unnamed new kind.
    return QString();
}

PluginError::PluginError(int number, QString source, QString description)
    : corvalt::Error(number, std::move(source), std::move(description)) {}
PluginError::~PluginError() = default;

IPluginObject::~IPluginObject() = default;
IPluginFactory::~IPluginFactory() = default;

}  // namespace corvalt::plugins
