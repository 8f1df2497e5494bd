// The layout templates the program ships and copies into the host's folder, where a
// unit may edit them.
#pragma once

#include <QString>

namespace corvalt::lists {

// The host's folder of the program's templates ("<host>/Aplicatii/Corvalt/Corvalt/").
// Without a host folder it is empty and `error` says why (the caller shows it): the
// templates are never read from or written to the working folder.
QString HostTemplateFolder(QString* error = nullptr);

// A folder templates may be written to: an absolute path (an empty or relative one
// would land in whatever the working folder is).
bool TemplateFolderUsable(const QString& folder);

enum class TemplateCopy { Written, Kept, Failed };

// Copies `source` + `file` into `folder` when `folder` has no such file; a file there
// is never replaced (a unit's own edited template stays). The copy is written beside
// the target first, so that a failed copy leaves no half file.
TemplateCopy CopyMissingTemplate(const QString& source, const QString& folder, const QString& file);

}  // namespace corvalt::lists
