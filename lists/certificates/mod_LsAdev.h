// The certificate module: the one entry from the certificates window into the
// certificate builders (SelLsAdev), what the window handed for one dispatch (its
// type, employees and controls, AdevWindow.h; the window itself, FormObj, is passed
// on to the builders and never called here),
// and the blocks every certificate shares: the chosen signers, the person record,
// the unit's identification, the text page header, the page-header pictures of the
// "Antet" folder, the build skeleton with its stops and the value formats. Also the
// last purpose text chosen in the picker, and the type-to-kind rule of the picker.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lists/certificates/AdevWindow.h"
#include "platform/value/Value.h"

class QFont;

namespace stravon {
class DBRecordset;
}
namespace corvalt {
class Error;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

// What one builder receives: the employee number, the certificate number and the
// flags its type takes, in the order of the dispatch table.
struct BuilderCall {
    int32_t marca = 0;
    int32_t nrAdev = 0;
    std::vector<bool> flags;
};
using Builder = std::function<void(AdevWindow& window, const BuilderCall& call)>;

// The client edition in force (GCf_ModCReal; 0 when none).
int ClientEdition();

// The builders of the certificates by name ("LsAdevSal", "LsAdevSanatate2016", ...):
// each certificate registers its own; a name without a builder prints nothing.
void RegisterBuilder(const QString& name, Builder builder);
bool HasBuilder(const QString& name);

// The window of the dispatch in progress, for the builders; null outside one and
// once the window is gone.
AdevWindow* FormObj();

// One certificate: the type the window handed (its DBcb_AdevTip.ID), the builder of
// the dispatch table's first matching row, called with the handed window. Nothing
// without a window. An error of the builder passes to the caller.
void SelLsAdev(const Dispatch& dispatch, int32_t marca, int32_t nrAdev, const AdevFlags& flags);
// The builder name the dispatch takes for the type in the present edition (empty
// when none), and the flags it passes, by number.
QString BuilderOf(int type, std::vector<int>* flags = nullptr, bool* traced = nullptr);

// The chosen signers: [side][field][entry]; side 0 left, 1 right; field 0 the name,
// 1 the capacity; entry k the signature grid's row k + 1.
using Signers = std::array<std::array<std::array<QString, 5>, 2>, 2>;
extern Signers AdevSemnaturi;
// Fills AdevSemnaturi from the signature grid among the handed controls.
void LoadAdevSemnaturi();

// The person record of the employee on the current row of the handed employees, one row per
// co-insured person declared in the month, or the person alone; null after a failure
// (reported).
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSan();

// The statement of the unit's identification for a certificate type: the unit row of
// the month in context (CFGCorvalt, or ArhCFGCorvalt in an archived month).
QString UnitBlockSql(int type);

// The unit's header lines in the left part of page-header lines 1 to 4 of the grid,
// the centre part empty unless `noCentre`, every cell in `font`.
void TextPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font, bool noCentre = false);

// A plain file-name component: path separators and ".." removed.
QString SafeFileName(const QString& name);
// "<host folder>Antet/<file>", the file name made safe.
QString AntetPath(const QString& fileName);
// The file can be opened for reading.
bool PictureUsable(const QString& path);
// The page-header picture of the grid when the file under "Antet" can be read; true when set.
bool SetHeaderPictureIfUsable(corvalt::print::TabulorGrid* grid, const QString& fileName, int mode = 0);

// The build skeleton of a template certificate: the grid by name among the handed controls, portrait,
// visible, the wait text and the busy flag, the grid prepared for filling.
corvalt::print::TabulorGrid* BeginBuild(const QString& gridName);
// The end of the filling, the busy flag and the status text cleared, the preview.
void EndBuild(corvalt::print::TabulorGrid* grid);
// The stops: a recordset that is none (status cleared), one without rows (the status text
// "Nu exista inregistrari pentru aceste conditii..."); the busy flag cleared either way.
// True when the builder must stop.
bool StopsOn(const std::shared_ptr<stravon::DBRecordset>& rs);

// A recordset routine's failure: logged at error level with "<number> - <description>"
// as context and shown with the stop icon under the title "Corvalt".
void ReportRecordsetError(const QString& message, const corvalt::Error& err);

// "dd.mm.yyyy"; a date that writes "01.01.1900" (and no date) gives an empty text.
QString FormatDate(const corvalt::Value& date);
// The issuer trimmed, in upper case, without "SPCLEP".
QString IssuerText(const QString& issuer);
// The sector when it is above 0, else the trimmed county.
QString CountyText(int32_t sector, const QString& county);
// The street as the certificates write it, "STR. " and its name; a street typed with
// that word already ("Str. Lunga", "Strada Lunga") is written as typed.
QString StreetText(const QString& street);
// The masculine (sex 0) or feminine form.
QString BySex(int32_t sex, const QString& masculine, const QString& feminine);

// The last purpose text chosen in the picker, for the rest of the run.
extern QString AdevServText;
// The kind of purpose texts of a certificate type: "SAL", "SAN" or empty.
QString KindOfType(int type);

}  // namespace corvalt::lists::mod_LsAdev

namespace corvalt::lists::mod_LsAdev {

// The client texts of editions 252 and 255 on the page footer of Tabulor1: settings of
// the installation, read from "<template folder>editie.ini" (section [Adeverinte],
// keys companyLine, contactLine, legalName, notification); empty without the file.
struct EditionTexts {
    QString companyLine;
    QString contactLine;
    QString legalName;
    QString notification;
};
EditionTexts ReadEditionTexts(const QString& folder);

}  // namespace corvalt::lists::mod_LsAdev
