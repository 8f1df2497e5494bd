#include "platform/widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>

namespace corvalt::widgets {

namespace {

struct Folders {
    std::function<QString()> exportFolder;
    QHash<QString, QString> last;
};

Folders& folders() {
    static Folders f;
    return f;
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

void SetExportFolderSource(std::function<QString()> source) {
    folders().exportFolder = std::move(source);
    folders().last.clear();
}

QString BaseFolder() {
    const QString set = folders().exportFolder ? folders().exportFolder().trimmed() : QString();
    return isFolder(set) ? QDir(set).absolutePath() : QDir::homePath();
}

QString StartFolder(const QString& kind) {
    const QString last = folders().last.value(kind);
    return isFolder(last) ? last : BaseFolder();
}

void RememberFolder(const QString& kind, const QString& chosenPath) {
    if (chosenPath.isEmpty()) return;
    const QFileInfo info(QDir::fromNativeSeparators(chosenPath));
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (isFolder(folder)) folders().last.insert(kind, folder);
}

bool ExecFileDialog(QFileDialog& dialog, const QString& kind, const QString& proposedName) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(StartFolder(kind));
    // A bare name is proposed in the start folder; a path goes where it says.
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    RememberFolder(kind, dialog.selectedFiles().constFirst());
    return true;
}

namespace {

QString choose(QFileDialog& dialog, const QString& kind, const QString& proposedName, const QString& filters,
               QString* chosenFilter) {
    if (!filters.isEmpty()) dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!ExecFileDialog(dialog, kind, proposedName)) return QString();
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString ChooseSaveFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters, QString* chosenFilter, const QString& defaultSuffix) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    return choose(dialog, kind, proposedName, filters, chosenFilter);
}

QString ChooseOpenFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog, kind, proposedName, filters, nullptr);
}

}  // namespace corvalt::widgets
