/*
 * Runs the open and save dialogs from one shared record of start folders, and guards existing
 * files against being overwritten. A choice passes from the public helpers through
 * ExecFileDialogIn, which takes a prepared answer if there is one and shows the dialog otherwise.
 * The chosen folder is then remembered for its kind and becomes the next start folder. Saving adds
 * two steps: blanks at the end of the name are cut, and ChooseSaveFile asks MayWriteFile, while
 * ChooseSaveFolder leaves that to its caller. The month folder functions build on the same start
 * folders and record which folders they made, so that only those can be removed later.
 */
#include "platform/widgets/FileDialogs.h"

#include "platform/widgets/Answering.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

namespace corvalt::widgets {

namespace {

struct Folders {
    std::function<QString()> exportFolder;
    QHash<QString, QString> last;
    QSet<QString> madeMonthFolders;
    ReplaceQuestion askReplace;
};

// Built on first use and shared by all the functions here, so the remembered folders last as long
// as the process and are not written to disk by this code.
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
    // The source is called on each request, so a changed setting counts from the next dialog on. A
    // blank setting or a folder that does not exist gives the home folder.
    const QString set = folders().exportFolder ? folders().exportFolder().trimmed() : QString();
    return isFolder(set) ? QDir(set).absolutePath() : QDir::homePath();
}

QString StartFolder(const QString& kind) {
    // A kind with nothing remembered gives an empty string, which isFolder refuses, so it takes
    // the same way out as a folder deleted since.
    const QString last = folders().last.value(kind);
    return isFolder(last) ? last : BaseFolder();
}

void RememberFolder(const QString& kind, const QString& chosenPath) {
    if (chosenPath.isEmpty()) return;
    const QFileInfo info(QDir::fromNativeSeparators(chosenPath));
    // A file about to be saved need not exist yet: for "/x/a.pdf" the folder kept is "/x", while
    // an existing folder is kept as it is.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (isFolder(folder)) folders().last.insert(kind, folder);
}

QStringList ExecFileDialogIn(QFileDialog& dialog, const QString& folder, const QString& proposedName) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(folder);
    // The question is read off the dialog, so the caller must have set its mode, title, name
    // filters and default suffix before this call.
    Question q;
    q.kind = dialog.acceptMode() == QFileDialog::AcceptSave ? Question::SaveFile : Question::OpenFile;
    q.title = dialog.windowTitle();
    q.proposed = proposedName;
    q.folder = folder;
    q.filters = dialog.nameFilters();
    if (const std::optional<Answer> answer = AnswerOf(q)) {
        // An answer with an empty path stands for a cancelled dialog, and the callers see the same
        // empty list.
        if (answer->path.isEmpty()) return {};
        // A bare name is taken in the start folder, as the dialog takes it; the
        // dialog's default suffix goes on a name that has none, as the dialog adds it.
        QString path = QDir(folder).absoluteFilePath(answer->path);
        // With the suffix "pdf", "report" becomes "report.pdf"; "stat.v2" already counts as having
        // a suffix and stays as it is.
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
    // Written only after a choice; on a cancelled dialog the caller's variable keeps what it held.
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return chosen.constFirst();
}

// A name typed with a blank at its end ("stat ", "stat .xlsx") names the file
// without it: a file whose name ends in blanks is hard to find and to type again.
QString withoutBlanksAtTheEnd(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo info(path);
    QString name = info.fileName();
    // The last dot parts the name, so "stat .xlsx" gives "stat " and ".xlsx", trimmed apart and
    // joined as "stat.xlsx". A dot in first place starts no suffix: ".profile" is all base.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    while (!base.isEmpty() && base.back().isSpace()) base.chop(1);
    QString end = suffix;
    while (!end.isEmpty() && end.back().isSpace()) end.chop(1);
    // A name of nothing but blanks before its suffix would vanish, so the path is returned
    // unchanged.
    if (base.isEmpty()) return path;
    // A suffix that is down to its dot is dropped too: "stat. " becomes "stat".
    name = base + (end == QLatin1String(".") ? QString() : end);
    return info.path() == QLatin1String(".") && !path.contains(QLatin1Char('/')) ? name : info.dir().filePath(name);
}

// The save dialog as both save helpers show it; the path chosen, nothing asked about it.
QString chooseSavePath(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters, QString* chosenFilter, const QString& defaultSuffix,
                       const QString& startFolder) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question comes from MayWriteFile, which knows a name in another letter case.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    // Without a start folder, choose() does the filters, the remembering and the chosen filter;
    // the lines below do the same around ExecFileDialogIn, which remembers nothing itself.
    if (startFolder.isEmpty()) return withoutBlanksAtTheEnd(choose(dialog, kind, proposedName, filters, chosenFilter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    const QStringList chosen = ExecFileDialogIn(dialog, startFolder, proposedName);
    if (chosen.isEmpty()) return QString();
    // Remembered before ChooseSaveFile asks about replacing, so the folder is kept for the kind
    // even when the clerk then answers Nu.
    RememberFolder(kind, chosen.constFirst());
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return withoutBlanksAtTheEnd(chosen.constFirst());
}

const QRegularExpression& monthFolderName() {
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}$"));
    return re;
}

}  // namespace

QString SameNameFile(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return QString();
    const QDir dir(folder);
    // The name as it stands first, so that a file of exactly that name is the one found.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    // Hidden and system files are listed as well, since a plain file listing leaves them out and
    // the name would seem free.
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return QString();
}

bool MayWriteFile(QWidget* owner, QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    const QString existing = SameNameFile(info.absolutePath(), info.fileName());
    if (existing.isEmpty()) return true;
    const QFileInfo old(existing);
    Question q;
    q.boxName = QStringLiteral("MayWriteFile");
    q.title = QStringLiteral("Corvalt");
    q.text = QStringLiteral("Fisierul ") + QDir::toNativeSeparators(old.absoluteFilePath()) +
             QStringLiteral(" exista deja (scris la ") +
             old.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(").\r\nIl inlocuiti?");
    q.buttons = QStringList{QStringLiteral("Da"), QStringLiteral("Nu")};
    q.defaultButton = 1;
    q.agreeButton = 0;
    q.escapeButton = 1;
    bool yes = false;
    // The host's function comes first, then a prepared answer, and Qt's box is shown only when
    // neither is there.
    if (folders().askReplace) {
        yes = folders().askReplace(owner, q.text);
    } else if (const std::optional<Answer> answer = AnswerOf(q)) {
        yes = answer->button == 0;
    } else {
        QMessageBox box(owner);
        box.setObjectName(q.boxName);
        box.setWindowTitle(q.title);
        box.setText(q.text);
        box.setIcon(QMessageBox::Question);
        QPushButton* da = box.addButton(QStringLiteral("&Da"), QMessageBox::YesRole);
        QPushButton* nu = box.addButton(QStringLiteral("&Nu"), QMessageBox::NoRole);
        box.setDefaultButton(nu);
        box.setEscapeButton(nu);
        box.exec();
        yes = box.clickedButton() == da;
    }
    // The caller must write to `path` as it stands after the call, not to a copy taken before; on
    // a Nu it is left unchanged.
    if (yes) path = old.absoluteFilePath();
    return yes;
}

void SetReplaceQuestion(ReplaceQuestion ask) {
    folders().askReplace = std::move(ask);
}

QString MonthFolderName(int year, int month) {
    // The zero padding is what lets monthFolderName() recognise the name again: month 3 must give
    // "03", not "3".
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

QString MonthFolder(const QString& kind, int year, int month) {
    QString start = StartFolder(kind);
    // The last folder chosen was a month's: the next month goes beside it.
    if (monthFolderName().match(QFileInfo(start).fileName()).hasMatch()) start = QFileInfo(start).absolutePath();
    const QString folder = QDir(start).filePath(MonthFolderName(year, month));
    // A folder that was already there is not recorded as made here, so DropEmptyMonthFolder leaves
    // it alone even when it is empty.
    if (isFolder(folder)) return folder;
    // When the folder cannot be made, the folder that would have held it is proposed instead.
    if (!QDir().mkpath(folder)) return start;
    folders().madeMonthFolders.insert(QDir::cleanPath(folder));
    return folder;
}

void DropEmptyMonthFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (!folders().madeMonthFolders.contains(clean)) return;
    // Hidden and system entries count as content, so a folder holding just one of those is kept.
    if (!QDir(clean).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) return;
    // A folder that could not be removed stays on record, and a later call can try again.
    if (QDir().rmdir(clean)) folders().madeMonthFolders.remove(clean);
}

QString ChooseSaveFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters, QString* chosenFilter, const QString& defaultSuffix,
                       const QString& startFolder) {
    QString path = chooseSavePath(owner, kind, title, proposedName, filters, chosenFilter, defaultSuffix, startFolder);
    if (path.isEmpty() || !MayWriteFile(owner, path)) return QString();
    return path;
}

QString ChooseSaveFolder(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                         const QString& defaultSuffix, const QString& startFolder) {
    return chooseSavePath(owner, kind, title, proposedName, QString(), nullptr, defaultSuffix, startFolder);
}


QString ChooseOpenFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog, kind, proposedName, filters, nullptr);
}

}  // namespace corvalt::widgets
