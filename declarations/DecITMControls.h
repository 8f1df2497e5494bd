/*
 * Holds the declaration's fields in one constant table that other code walks instead of naming
 * boxes one by one: the builder makes the widgets from it, and the load uses each row's column,
 * kind and number flag to decide how a value is shown. A row's name is the key under which its
 * widget is found, and its column the key into the record, so both must match what the checks and
 * the load spell out as text. The page number ties a row to its panel and also separates the
 * liquidator's fields from the others.
 */
#pragma once

// The labour-inspectorate declaration window's fields as data: each box with its
// caption, kind, panel, record column, length and the characters it refuses; the
// combo lists; and the build of the panels' boxes from the table.

#include <QMap>
#include <QString>

#include "shell/ControlRows.h"

// Declared only, since nothing but pointers to these types appears here; code that uses the
// widgets includes their headers itself.
class QGridLayout;
class QObject;
class QWidget;

namespace corvalt::declarations::DecITMControls {

using Kind = shell::ControlKind;
using Control = shell::ControlRow;

// The panels, the rows' pages.
enum class Panel { Unit, Decl, Lich };
// Plain int copies of the panels, because a table row keeps its page as an int. The values 0, 1
// and 2 also index the arrays of three panels, three grids and three row counters in
// BuildPanelControls, so the order of the enum must match the order in which the caller fills
// those arrays, and a fourth panel would mean enlarging all of them.
inline constexpr int kUnit = int(Panel::Unit), kDecl = int(Panel::Decl), kLich = int(Panel::Lich);
// The way back from a row's int to the enum. The cast checks nothing, so a row's page must be one
// of the three constants above.
inline Panel panelOf(const Control& c) {
    return Panel(c.page);
}

// The characters the boxes refuse as they are typed: a text's quotes and commas,
// a name's quotes, a whole number's sign and point, an amount's point.
inline constexpr const char* kTxt = "\"',";
// Unlike `kTxt` this leaves the comma out of the list; the representative's surname, first name
// and function use it.
inline constexpr const char* kQuotes = "\"'";
// For whole numbers that cannot be negative, such as the sector, the number of employees or the
// liquidator's code. With both characters refused, "-3" and "2.5" cannot be typed.
inline constexpr const char* kMinusDot = "-.";
// The minus is not in this list, unlike in `kMinusDot`: the salary fund and the commission due may
// be typed as -150 but not as 150.5. The commission paid uses the stricter list, while the paid
// amount of the December 2005 pair uses this one.
inline constexpr const char* kDot = ".";

// The window's fields in screen order, panel by panel.
// clang-format off
inline constexpr Control kControls[] = {
    // The employer's code takes what the unit's window takes: the "RO" of a VAT payer,
    // blanks and dashes (the save keeps the digits).
    {.name = "DBtx_CF", .caption = "C.U.I. / C.N.P.A. platitor :", .kind = Kind::Text, .column = "CF", .page = kUnit, .length = 13, .upper = true},
    {.name = "DBcb_TipUnit", .caption = "Prefix :", .kind = Kind::Combo, .column = "Pref", .page = kUnit},
    {.name = "DBtx_DenUnit", .caption = "Denumire unitate (fara prefix si sufix) :", .kind = Kind::Text, .column = "Den", .page = kUnit, .length = 50, .upper = true, .refused = kTxt},
    {.name = "DBcb_SufUnit", .caption = "Sufix :", .kind = Kind::Combo, .column = "Suf", .page = kUnit},
    {.name = "DBcb_JudUnit", .caption = "Judet :", .kind = Kind::Combo, .column = "CodJud", .page = kUnit},
    {.name = "DBtx_LocUnit", .caption = "Localitate :", .kind = Kind::Text, .column = "Loc", .page = kUnit, .length = 30, .upper = true, .refused = kTxt},
    {.name = "DBtx_SectUnit", .caption = "Sector :", .kind = Kind::Text, .column = "Sect", .page = kUnit, .length = 2, .number = true, .refused = kMinusDot},
    {.name = "DBtx_StrUnit", .caption = "Strada :", .kind = Kind::Text, .column = "Str", .page = kUnit, .length = 30, .upper = true, .refused = kTxt},
    {.name = "DBtx_NrUnit", .caption = "Numar :", .kind = Kind::Text, .column = "Nr", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_BlUnit", .caption = "Bloc :", .kind = Kind::Text, .column = "Bl", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_ScUnit", .caption = "Scara :", .kind = Kind::Text, .column = "Sc", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_ApUnit", .caption = "Apartament :", .kind = Kind::Text, .column = "Ap", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_CPUnit", .caption = "Cod postal :", .kind = Kind::Text, .column = "CP", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_TelUnit", .caption = "Telefon :", .kind = Kind::Text, .column = "Tel", .page = kUnit, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_BancaUnit", .caption = "Banca :", .kind = Kind::Text, .column = "Banca", .page = kUnit, .length = 30, .upper = true, .refused = kTxt},
    {.name = "DBtx_IBANUnit", .caption = "Cont IBAN :", .kind = Kind::Text, .column = "IBAN", .page = kUnit, .length = 24, .upper = true, .refused = kTxt},
    {.name = "DBtx_eMailUnit", .caption = "e-mail :", .kind = Kind::Text, .column = "eMail", .page = kUnit, .length = 50, .refused = kTxt},
    {.name = "DBcb_PrITM", .caption = "Procent comision ITM (%) :", .kind = Kind::Combo, .column = "CodProc", .page = kDecl},
    {.name = "DBtx_NrAng", .caption = "Numar de salariati :", .kind = Kind::Text, .column = "NrAng", .page = kDecl, .length = 5, .number = true, .refused = kMinusDot},
    {.name = "DBtx_FLS", .caption = "Fond lunar de salarii :", .kind = Kind::Text, .column = "FS", .page = kDecl, .length = 13, .number = true, .refused = kDot},
    {.name = "DBtx_ComDat", .caption = "Comision datorat :", .kind = Kind::Text, .column = "ComDat", .page = kDecl, .length = 13, .number = true, .refused = kDot},
    {.name = "DBtx_ComAch", .caption = "Din care achitat :", .kind = Kind::Text, .column = "ComAch", .page = kDecl, .length = 13, .number = true, .refused = kMinusDot},
    {.name = "Lb_Dec2005", .caption = "<---- numai pt. decembrie 2005 ---->", .kind = Kind::Label, .page = kDecl},
    {.name = "DBtx_ComDatIni", .caption = "Comision datorat :", .kind = Kind::Text, .column = "ComDatIni", .page = kDecl, .length = 13, .number = true, .refused = kDot},
    {.name = "DBtx_ComAchIni", .caption = "din care achitat in Decembrie :", .kind = Kind::Text, .column = "ComAchIni", .page = kDecl, .length = 13, .number = true, .refused = kDot},
    {.name = "DBck_Rectif", .caption = "Declaratie rectificativa :", .kind = Kind::Check, .column = "Rectif", .page = kDecl},
    {.name = "Lb_Rep", .caption = "- Reprezentant societate -", .kind = Kind::Label, .page = kDecl},
    {.name = "DBtx_NRep", .caption = "Nume :", .kind = Kind::Text, .column = "NRep", .page = kDecl, .length = 20, .upper = true, .refused = kQuotes},
    {.name = "DBtx_PRep", .caption = "Prenume :", .kind = Kind::Text, .column = "PRep", .page = kDecl, .length = 20, .upper = true, .refused = kQuotes},
    {.name = "DBtx_FRep", .caption = "Functia :", .kind = Kind::Text, .column = "FRep", .page = kDecl, .length = 20, .upper = true, .refused = kQuotes},
    {.name = "DBck_Falim", .caption = "Unitatea este in faliment :", .kind = Kind::Check, .column = "Falim", .page = kLich},
    {.name = "TxFm_DataInLich", .caption = "Data intrarii in procedura de lichidare (ZZ/LL/AAAA) :", .kind = Kind::Date, .column = "DataIncL", .page = kLich},
    {.name = "DBtx_CFLich", .caption = "C.N.P. / C.U.I. :", .kind = Kind::Text, .column = "CFL", .page = kLich, .length = 13, .number = true, .refused = kMinusDot},
    {.name = "DBtx_DenLich", .caption = "Denumire :", .kind = Kind::Text, .column = "DenL", .page = kLich, .length = 50, .upper = true, .refused = kTxt},
    {.name = "DBcb_JudLich", .caption = "Judet :", .kind = Kind::Combo, .column = "CodJudL", .page = kLich},
    {.name = "DBtx_LocLich", .caption = "Localitate :", .kind = Kind::Text, .column = "LocL", .page = kLich, .length = 30, .upper = true, .refused = kTxt},
    {.name = "DBtx_SectLich", .caption = "Sector :", .kind = Kind::Text, .column = "SectL", .page = kLich, .length = 2, .number = true, .refused = kMinusDot},
    {.name = "DBtx_StrLich", .caption = "Strada :", .kind = Kind::Text, .column = "StrL", .page = kLich, .length = 30, .upper = true, .refused = kTxt},
    {.name = "DBtx_NrLich", .caption = "Numar :", .kind = Kind::Text, .column = "NrL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_BlLich", .caption = "Bloc :", .kind = Kind::Text, .column = "BlL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_ScLich", .caption = "Scara :", .kind = Kind::Text, .column = "ScL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_ApLich", .caption = "Apartament :", .kind = Kind::Text, .column = "ApL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_CPLich", .caption = "Cod postal :", .kind = Kind::Text, .column = "CPL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_TelLich", .caption = "Telefon :", .kind = Kind::Text, .column = "TelL", .page = kLich, .length = 10, .upper = true, .refused = kTxt},
    {.name = "DBtx_eMailLich", .caption = "e-mail :", .kind = Kind::Text, .column = "eMailL", .page = kLich, .length = 50, .refused = kTxt},
};
// clang-format on

inline const QString kPrefixes = QStringLiteral(
    "1-S.C.;2-P.F.;3-P.F.A.;4-A.F.;5-O.N.G./Asociatie;6-O.N.G./Fundatie;7-Asociatie Locatari;8-Asociatie "
    "Proprietari;9-Cabinet individual;10-S.C.A.;11-Asociatie agricola;12-Asociatie cooperatista;13-Banca;0-Altele");
// Entries are parted by semicolons, and in each the code stands before the first dash. Only that
// first dash separates: "3-S.N.C.-Soc. in nume colectiv" has code 3 and a text with a dash of its
// own. No label may contain a semicolon. The codes are what the record's Suf column is matched
// against on load, so rewording a label is harmless, while renumbering would make saved rows show
// another suffix. The catch-all "Altele" has code 0 although it stands last, so position and code
// are not interchangeable.
inline const QString kSuffixes = QStringLiteral(
    "1-S.R.L.;2-S.A.;3-S.N.C.-Soc. in nume colectiv;4-S.C.S.-Soc. in comandita;5-S.C.A.-Soc. in coman. pe "
    "actiuni;0-Altele");
// The record's CodProc holds the code before the dash, not the rate: 0 is 0.75 percent and 1 is
// 0.25 percent. Code 0 is therefore a real choice and cannot mean "nothing chosen"; the load
// treats -1 as that and leaves the combo without a selection.
inline const QString kRates = QStringLiteral("0-0.75;1-0.25");

// The liquidator's fields that the bankruptcy switch clears and locks.
inline bool isLiquidatorField(const Control& c) {
    // The tick shares the panel with the fields it governs, so it has to be left out by name;
    // otherwise emptying the liquidator's fields would reach the switch itself. DBtx_CFLich gives
    // true, DBck_Falim false, and DBtx_CF false because it lies on another panel. A row added to
    // the table on the liquidator's page falls under the switch with no change here. The names are
    // wrapped in QLatin1String so that their characters are compared; a bare == on two char
    // pointers would compare addresses.
    return panelOf(c) == Panel::Lich && QLatin1String(c.name) != QLatin1String("DBck_Falim");
}

// Makes the boxes and their captions on the three panels (unit, declaration,
// liquidator), one row each, and files them by name in `controls`; `window` filters
// the boxes' keys.
void BuildPanelControls(QWidget* window, QWidget* const panels[3], QGridLayout* const grids[3],
                        QMap<QString, QWidget*>& controls);

}  // namespace corvalt::declarations::DecITMControls
