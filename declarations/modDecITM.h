// The labour-inspectorate declaration, one row of p[Arh]XITM per unit and month: its
// opener, the creation of the month's row from the employer's data, the codes and
// texts of the rate, the prefix and the suffix, the one-line export file, and the
// printed form drawn into a list window's grid.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {
class frmC_DecITM;
}

namespace corvalt::declarations {

namespace modDecITM {

// The one open declaration window, or null.
extern declarations::frmC_DecITM* frm_DecITM;

// The opener of "idDeclITM": the read right (mask 6), then the one window.
void RunDeclITM(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
// The window after the right: created and shown once, or brought to the front.
// Defined with the window (frmC_DecITM.cpp), which stands on this module.
void OpenDeclITM(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);

// "pXITM", or "pArhXITM" while an archived month is consulted.
QString ItmTable();
// The WHERE of the month's row: unit, year and month in use.
QString MonthCondition(const QString& alias = QString());
// Every column of the month's row ("SELECT *"), possibly without a row; raises.
std::shared_ptr<stravon::DBRecordset> OpenRecord();

// Makes sure the month's row of "p" + infix + "XITM" exists, created from the
// employer's data in one transaction committed only while the unit's working month
// is still the month in use. True also when the working month changed (no row);
// false after a failure, which is logged and shown.
bool SolveRecXITM(const QString& infix);
// The representative of the month's row ("p" + infix + "XITM", NRep, PRep, FRep), when
// it has none, the unit's first signatory. Raises.
void RepresentativeFromUnit(const QString& infix);
// For the tests: runs between the filling of the new row and the second test of the
// working month.
extern std::function<void()> BeforeWorkingMonthRecheck;

// 1 for a rate of exactly 0.25, 0 for exactly 0.75, -1 for any other.
int16_t GetCodProcITM(const corvalt::Value& rate);
// The printed texts of the name's prefix and suffix codes, with their blanks.
QString GetPrefText(int32_t code);
QString GetSufText(int32_t code);
// Footer lines 1 and 2, positions 1 to 3, emptied at the font's size.
void ClearFooterLines(corvalt::print::TabulorGrid* grid, const QFont& font);

// ---- Export file

// "IM" + yyyy + mm + ".TXT" of the month in use.
QString ExportFileName();
// The one line of the file (without its line end) from a record positioned on the
// month's row. Raises a numbered error naming the field when a quoted text holds a
// double quote, or a comma where the window refuses commas: the format has no
// escaping.
QString GetExpLineITM(const std::shared_ptr<stravon::DBRecordset>& record);
// The line and its CR LF in the installation's code page. Raises naming the field and
// the character that the code page lacks.
QByteArray EncodeExpLine(const std::shared_ptr<stravon::DBRecordset>& record);

// The save dialog of the declarations' files, in the folder of the last one saved (else
// the export folder): the chosen path, empty when cancelled. Tests put their own, which
// is given that folder; an empty function puts the dialog back.
using FileChooser = std::function<QString(const QString& title, const QString& folder, const QString& proposed)>;
void SetFileChooser(FileChooser chooser);
// `suffix` is the extension added to a name typed without one.
QString ChooseSavePath(const QString& title, const QString& proposed, const QString& suffix = QStringLiteral("TXT"));
// The same dialog for the files whose names the declaration fixes: it starts in the
// month's folder (widgets::MonthFolder) and asks nothing, as only the folder of the
// path chosen is taken; the caller asks widgets::MayWriteFile for each file it
// writes. A month folder left empty by a cancel goes again.
QString ChooseSaveFolderPath(const QString& title, const QString& proposed, const QString& suffix);
// The file `name` in the folder of `chosenPath` once the clerk may write it there
// (widgets::MayWriteFile: asked when a file of the name, in any letter case, is
// there already); empty when he would not replace it.
QString FileToWrite(const QString& chosenFolder, const QString& name);
// "Fisierul <path> a fost creat." for the file written.
QString CreatedText(const QString& path);

// ---- Printed form

// The print dispatcher of the list window: "Declaratie fiscala lunara" draws the form.
void SelLsDecITM(QWidget* window);
// The month's row, or null after a failure (logged and shown).
std::shared_ptr<stravon::DBRecordset> GetRcsITM(const QString& extraWhere);
// The 19 columns of the form, each w x 4.5 wide.
void CapLsITM();
// Draws the form, shows the preview, then empties the sheet.
void LsDecITM(const QString& extraWhere);

// The preview of the form; tests put their own (to write the PDF while the sheet is
// drawn). An empty function puts the grid's own preview back.
using PreviewHook = std::function<void(corvalt::print::TabulorGrid* grid)>;
void SetPreview(PreviewHook preview);

}  // namespace modDecITM

}  // namespace corvalt::declarations
