// The parts the daily timesheet windows and their client-edition copies build alike:
// the header row with the information line and the month, the person's boxes, the
// range of days with its two exclusive switches, the grid of codes to choose from,
// and, for the time-code windows, the browse bar, the leaving of the code box, the
// characters the code and name boxes refuse and the window's title and place.
#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
namespace corvalt::shell {
class wfAction;
class wfActions;
class wfForm;
}

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::time::timedaily::parts {

// The header row: with `focusHolder`, first a 1x1 focus holder `ck_ForFocus`; then
// `lb_info`, taking the room, and `lb_LunAn` at the right.
QHBoxLayout* InfoRow(QWidget* window, QLabel*& info, QLabel*& month, QCheckBox** focusHolder = nullptr);
// The person's boxes `DBtx_Marca`, `TxDt_DataUnit` and `txDt_DataPlec`, shut, in `row`.
void PersonBoxes(QWidget* window, QHBoxLayout* row, fernholt::DBTextBox*& marca, fernholt::DBTextBox*& hired,
                 fernholt::DBTextBox*& left, const char* leftCaption);
// The two day boxes `DBtx_DataPon(0)` "De la ziua :" and `DBtx_DataPon(1)` "Pana la ziua :"
// (two digits, digits only, starting at `firstText`) in row 0 of `days`.
void DayRange(QWidget* window, QGridLayout* days, fernholt::DBTextBox* (&boxes)[2], const QString& firstText);
// A switch with its box at the right, across both columns of `days`.
QCheckBox* DaySwitch(QWidget* window, QGridLayout* days, const char* name, const char* caption, int row);
// Ticking one of the two switches clears the other.
void Exclusive(QWidget* window, QCheckBox* a, QCheckBox* b);
// The read-only, one-row-selected grid `DBgr_CodPont`; a double click runs `actSelCodPon`.
lattora::DBGrid* CodeGrid(shell::wfForm* window, QVBoxLayout* body);

// The action of a code picker's bar: "actSelCodPon" runs `select`; "actCancel" closes
// the window; "actHelp" opens the help; the window is brought forward after any other.
void RunPickerAction(shell::wfForm* window, shell::wfAction* action, const std::function<void()>& select);

// The time-code windows.
// The top row: the shut focus holder `ck_ForFocus`, then the month `lb_LunAn` at the right.
void CodeWindowTop(QWidget* window, QVBoxLayout* body, QCheckBox*& focusHolder, QLabel*& month);
// A captioned text box of the window, with at most `length` characters (0: no limit).
fernholt::DBTextBox* CodeWindowBox(QWidget* window, QVBoxLayout* body, const char* name, const QString& caption,
                                   int length);
// A code as it is stored: trimmed, padded with blanks to two characters.
QString PaddedCode(const QString& code);
// Turns `code` into "{<padded code>}" and answers whether `list` holds it (without
// regard to case).
bool InCodeList(QString& code, const QString& list);
// The code box refuses quotes, brackets, braces, slashes and the bar; the name box the
// apostrophe.
void RefuseCodeCharacters(fernholt::DBTextBox* code, fernholt::DBTextBox* name);
// The browse bar: help, delete and change (only with a code shown), summary, add, exit.
void BrowseActions(shell::wfActions* actions, bool shown);
// An action of the bar shown or hidden, when the bar has it.
void SetActionVisible(shell::wfActions* actions, const char* action, bool visible);
// The browse bar brought back after an edit.
void ShowBrowseActions(shell::wfActions* actions, bool shown);
// True when the event leaves the code box: Enter, Tab, or the focus moving elsewhere
// in the program.
bool LeavesCodeBox(const QEvent* event);
// The title with the unit, the month (with " (A) " in an archived month), the focus
// holder out of sight above the window when the host is there, the window centred.
void PlaceCodeWindow(QWidget* window, const QString& caption, QCheckBox* focusHolder, QLabel* month);

// The actions of a time-code window's bars: each runs its handler, then the window is
// brought forward; "actCancel" closes it; any other goes to `other`.
struct CodeActions {
    std::function<void()> add, modify, remove, summary, save, giveUp;
};
void RunCodeAction(shell::wfForm* window, shell::wfAction* action, const CodeActions& handlers,
                   const std::function<void(shell::wfAction*)>& other);

}  // namespace corvalt::time::timedaily::parts
