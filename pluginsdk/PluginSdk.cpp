#include "pluginsdk/PluginSdk.h"

#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IListPart.h"
#include "pluginsdk/IRuleControls.h"

namespace corvalt::plugins {

QString kindName(PluginKind kind) {
    switch (kind) {
    case PluginKind::List: return QStringLiteral("list");
    case PluginKind::SalaryData: return QStringLiteral("salarydata");
    case PluginKind::Timesheet: return QStringLiteral("timesheet");
    case PluginKind::PayrollRun: return QStringLiteral("payrollrun");
    case PluginKind::MonthClosing: return QStringLiteral("monthclosing");
    }
    return QString();
}

PluginError::PluginError(int number, QString source, QString description)
    : corvalt::Error(number, std::move(source), std::move(description)) {}
PluginError::~PluginError() = default;

IPluginObject::~IPluginObject() = default;
IPluginFactory::~IPluginFactory() = default;
IListPart::~IListPart() = default;
IRuleControl::~IRuleControl() = default;
IParticDaSal::~IParticDaSal() = default;
IParticPont::~IParticPont() = default;
IParticCalcBrut::~IParticCalcBrut() = default;
IParticMain::~IParticMain() = default;
IHostBox::~IHostBox() = default;
IDaSalHost::~IDaSalHost() = default;
IPontajHost::~IPontajHost() = default;
IProgBarHost::~IProgBarHost() = default;

PluginError noSuchElement(const QString& arrayName, int index) {
    return PluginError(340, arrayName,
                       QStringLiteral("Elementul ") + arrayName + QLatin1Char('(') + QString::number(index) +
                           QStringLiteral(") nu exista"));
}

}  // namespace corvalt::plugins
