// One work place's working month carried between databases of the system as a script
// file (month/WorkPlaceScript): the export writes the current unit's rows of the work
// place as of one moment, the import replaces the receiving unit's rows of the same
// work place and month by the file's, in one transaction; each holds the month
// meanwhile (payrun/MonthHold).
//
// The import runs only what the format carries: each line must be one of the
// script's statement forms, on one of its seven tables and their columns, keyed by
// the receiving unit and the working month; its values are bound, and the line's
// text itself is never run.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace corvalt::month::modImpEx {

inline constexpr int32_t kExportWritten = -1;
inline constexpr int32_t kExportFailed = 0;    // declined, or the writing failed
inline constexpr int32_t kExportCancelled = 1;  // no file chosen, or no file name for the code

// Asks, lets the clerk choose the folder and writes the work place's month there.
int32_t ExpLocM(int32_t Cod_LocM);
// Asks twice, lets the clerk choose the file and loads it; true when it was committed.
bool ImpLocM(int32_t Cod_LocM);

// The writing alone: the file of the fixed name in `folder`, made under a temporary
// name and put in place only once complete, every section read in one transaction
// while the month is held. kExportWritten, or kExportFailed after its box (another
// work holds the month, or it was closed elsewhere, and nothing is written; a failing
// section, a value the file cannot carry naming the employee and the column, a file
// that cannot be written).
int32_t WriteScript(const QString& folder, int32_t Cod_LocM);
// The loading alone, from the header check to the commit, or the failure path with
// the number of the line that failed; true when committed. Refused, with its box and
// nothing changed, while another work holds the month (a payroll run, a closing, an
// opening, another import) or once the month was closed elsewhere.
bool ReadScript(const QString& path, int32_t Cod_LocM);

// The folder the file dialogs start in: the last one chosen for a month file in this
// workspace, else the installation's working folder (the host's setting
// "exportFolder"), the user's home unless set.
QString WorkingFolder();
// Puts a folder in place of the setting for this run (empty: the setting again).
void SetWorkingFolder(const QString& folder);

// The file dialogs: `save` for the export. They give the chosen path, empty when
// cancelled. Tests put their own; an empty function puts the dialogs back.
using FileChooser =
    std::function<QString(bool save, const QString& title, const QString& folder, const QString& proposed)>;
void SetFileChooser(FileChooser chooser);

}  // namespace corvalt::month::modImpEx
