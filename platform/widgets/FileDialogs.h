// The program's file dialogs, open and save alike: Qt's own dialog (never the
// desktop's), starting in the last folder the clerk chose for that kind of file
// in this workspace, else in the installation's export folder (the host's
// setting "exportFolder"), else in the user's home. Every file dialog of the
// program goes through here, so that none opens in the program's or the
// database's folder. An answerer installed where the program asks (Answering.h)
// answers them in the clerk's place.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

namespace corvalt::widgets {

// The kinds of file whose last folders are remembered apart.
namespace FileKind {
inline constexpr char Lists[] = "lists";                // lists, statements and previews exported
inline constexpr char Slips[] = "slips";                // the pay slips exported (PDF, e-mail files)
inline constexpr char Declarations[] = "declarations";  // the declarations' DBF and text files
inline constexpr char Bank[] = "bank";                  // the banks' payment files
inline constexpr char Month[] = "month";                // the work place's month export and import
inline constexpr char TimeCards[] = "timecards";        // the card readers' timekeeping files
inline constexpr char Imports[] = "imports";            // other files read in (CAR, realisations)
}  // namespace FileKind

// Qt's own dialogs keep what they remember (the file dialog's last folders and
// history, the colour dialog's custom colours: Qt's file "QtProject.conf") in
// `folder`, the workspace's own, instead of the user's ~/.config; QSettings of the
// user scope made after the call go there. The workspace calls it with its folder.
void KeepQtDialogSettingsIn(const QString& folder);

// Where the export folder is read from (the workspace installs it); a new source
// starts with no folder remembered. Without one, the dialogs start in the home.
void SetExportFolderSource(std::function<QString()> source);

// The export folder when it is set and exists, else the user's home.
QString BaseFolder();
// The last folder chosen for the kind while it still exists, else BaseFolder().
QString StartFolder(const QString& kind);
// Keeps the folder of a chosen file (or the chosen folder itself) for the kind.
void RememberFolder(const QString& kind, const QString& chosenPath);

// Shows a dialog the caller has set up (mode, filters, suffix) in the kind's start
// folder with `proposedName` selected; the files the clerk chose (the first one's
// folder is then remembered), none when the dialog was cancelled.
QStringList ExecFileDialog(QFileDialog& dialog, const QString& kind, const QString& proposedName = QString());
// The same in the folder given, remembering nothing.
QStringList ExecFileDialogIn(QFileDialog& dialog, const QString& folder, const QString& proposedName = QString());

// A save dialog that asks before it replaces a file (MayWriteFile, whatever the
// letter case of the name: on a Da the path of the file found); the chosen path,
// empty when cancelled or when the clerk would not replace the file. `startFolder`
// given: the dialog starts there instead of the kind's start folder (the folder
// chosen is remembered for the kind all the same). `filters` as Qt gives them ("PDF (*.pdf);;CSV (*.csv)"); the chosen one
// is put in `chosenFilter` when given.
QString ChooseSaveFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters = QString(), QString* chosenFilter = nullptr,
                       const QString& defaultSuffix = QString(), const QString& startFolder = QString());
// The same dialog for a file whose name the program fixes: the name typed picks only
// the folder, so the dialog asks nothing; the caller asks MayWriteFile for each file
// it writes there.
QString ChooseSaveFolder(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                         const QString& defaultSuffix, const QString& startFolder);
// The file of `folder` named `name` in any letter case (the first one found when
// there are several), empty when there is none. A folder on a disk that tells
// letter cases apart still holds, for the clerk and for the authority that reads
// it, one file "A11.DBF" whether it was written "A11.dbf" or "A11.DBF".
QString SameNameFile(const QString& folder, const QString& name);

// Whether the file about to be written at `path` may be written: yes when no file
// of its name (in any letter case) is in its folder, else the clerk's answer to
// "Fisierul ... exista deja. Il inlocuiti?" (Nu pressed by Enter and Esc). On a Da
// `path` becomes the file found, so that it is the one replaced and no second file
// of the name is left beside it. Every export that writes a file asks here for each
// file it writes, the first and the ones after it.
bool MayWriteFile(QWidget* owner, QString& path);
// Who asks MayWriteFile's question (true: Da): the host installs its own box, so
// that the question looks and answers as the program's other questions; without
// one, a box of Qt's with Da and Nu.
using ReplaceQuestion = std::function<bool(QWidget* owner, const QString& text)>;
void SetReplaceQuestion(ReplaceQuestion ask);

// The folder proposed for the files of a month whose names the authority's or the
// bank's layout fixes (A11.DBF, CAP1.DBF, CARD.DBF ...): a folder named for the
// month ("2027-01") in the kind's start folder, or in the folder above it when the
// start folder is itself a month's; made when it is missing. The next month's files
// then go beside, not over, this month's.
QString MonthFolder(const QString& kind, int year, int month);
// The month folder's name ("2027-01").
QString MonthFolderName(int year, int month);
// Removes `folder` when it is a month folder that MonthFolder made and the clerk left empty.
void DropEmptyMonthFolder(const QString& folder);

// An open dialog for an existing file; the chosen path, empty when cancelled.
QString ChooseOpenFile(QWidget* owner, const QString& kind, const QString& title, const QString& proposedName,
                       const QString& filters = QString());

}  // namespace corvalt::widgets
