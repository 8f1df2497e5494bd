#include "platform/widgets/FileDialogs.h"

#include "platform/widgets/Answering.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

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

void KeepQtDialogSettingsIn(const QString& folder) {
    if (folder.isEmpty()) return;
    // Both formats: Qt's dialogs open the native one, which is an INI file here.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QDir::cleanPath(folder));
}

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

QStringList ExecFileDialogIn(QFileDialog& dialog, const QString& folder, const QString& proposedName) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(folder);
    Question q;
    q.kind = dialog.acceptMode() == QFileDialog::AcceptSave ? Question::SaveFile : Question::OpenFile;
    q.title = dialog.windowTitle();
    q.proposed = proposedName;
    q.folder = folder;
    q.filters = dialog.nameFilters();
    if (const std::optional<Answer> answer = AnswerOf(q)) {
        if (answer->path.isEmpty()) return {};
        // A bare name is taken in the start folder, as the dialog takes it; the
        // dialog's default suffix goes on a name that has none, as the dialog adds it.
        QString path = QDir(folder).absoluteFilePath(answer->path);
        if (q.kind == Question::SaveFile && !dialog.defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + dialog.defaultSuffix();
        return {QDir::cleanPath(path)};
    }
    // A bare name is proposed in the start folder; a path goes where it says.
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QStringList ExecFileDialog(QFileDialog& dialog, const QString& kind, const QString& proposedName) {
    const QStringList chosen = ExecFileDialogIn(dialog, StartFolder(kind), proposedName);
    if (!chosen.isEmpty()) RememberFolder(kind, chosen.constFirst());
    return chosen;
}

namespace {

QString choose(QFileDialog& dialog, const QString& kind, const QString& proposedName, const QString& filters,
               QString* chosenFilter) {
    if (!filters.isEmpty()) dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    const QStringList chosen = ExecFileDialog(dialog, kind, proposedName);
    if (chosen.isEmpty()) return QString();
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return chosen.constFirst();
}

// A name typed with a blank at its end ("stat ", "stat .xlsx") names the file
// without it: a file whose name ends in blanks is hard to find and to type again.
QString withoutBlanksAtTheEnd(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo info(path);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    while (!base.isEmpty() && base.back().isSpace()) base.chop(1);
    QString end = suffix;
    while (!end.isEmpty() && end.back().isSpace()) end.chop(1);
    if (base.isEmpty()) return path;
    name = base + (end == QLatin1String(".") ? QString() : end);
    return info.path() == QLatin1String(".") && !path.contains(QLatin1Char('/')) ? name : info.dir().filePath(name);
}

}  // namespace

QString ChooseSaveFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters, QString* chosenFilter, const QString& defaultSuffix) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    return withoutBlanksAtTheEnd(choose(dialog, kind, proposedName, filters, chosenFilter));
}

QString ChooseOpenFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog, kind, proposedName, filters, nullptr);
}

}  // namespace corvalt::widgets
