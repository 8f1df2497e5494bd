#include "lists/TemplateFiles.h"

#include <QFile>

#include "platform/host/ZorvexWorkSpace.h"
#include "shell/wfZorvexInterface.h"

namespace lists {

QString HostTemplateFolder() {
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("Aplicatii/Corvalt/Corvalt/");
}

TemplateCopy CopyMissingTemplate(const QString& source, const QString& folder, const QString& file) {
    const QString target = folder + file;
    if (QFile::exists(target)) return TemplateCopy::Kept;
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source + file, part)) return TemplateCopy::Failed;
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    if (QFile::rename(part, target)) return TemplateCopy::Written;
    QFile::remove(part);
    return TemplateCopy::Failed;
}

}  // namespace lists
