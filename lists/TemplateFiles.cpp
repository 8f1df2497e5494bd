/*
 * Finds the host's template folder and puts a shipped template there if it is missing, through a
 * temporary ".part" file that is renamed once complete.
 */
#include "lists/TemplateFiles.h"

#include <QDir>
#include <QFile>

#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

QString HostTemplateFolder(QString* error) {
    return wfZorvexInterface::HostPath(QStringLiteral("Aplicatii/Corvalt/Corvalt/"), error);
}

bool TemplateFolderUsable(const QString& folder) {
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

TemplateCopy CopyMissingTemplate(const QString& source, const QString& folder, const QString& file) {
    if (!TemplateFolderUsable(folder)) return TemplateCopy::Failed;
    // Names are simply joined, so folder and source must both end in a separator.
    const QString target = folder + file;
    if (QFile::exists(target)) return TemplateCopy::Kept;
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover part file would block the copy.
    QFile::remove(part);
    if (!QFile::copy(source + file, part)) return TemplateCopy::Failed;
    // The copy takes over the source's permissions, which may be read-only.
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    if (QFile::rename(part, target)) return TemplateCopy::Written;
    QFile::remove(part);
    return TemplateCopy::Failed;
}

}  // namespace corvalt::lists
