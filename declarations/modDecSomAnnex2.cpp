/*
 * Prints annex 2 of the unemployment declaration: an employer heading of sixteen rows, then the
 * numbered subsidy lines, the sworn statement and the signature block, all drawn into the shared
 * list grid and shown in a preview. LsDecSom_2 picks the list layout from Period(), and annex2
 * draws it, calling CapLsDecSom_2, which picks the heading layout from the period on its own. The
 * headings are data: tables of Block entries, joined into a Page and drawn by drawEmployerPage.
 * Row and column numbers tie the parts together, so the heading must be drawn before the subsidy
 * lines, and a changed column has to change in the tables, the widths and annex2 alike.
 */
#include "declarations/modDecSomAnnex2.h"

#include <QFont>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/PrintoutPreview.h"
#include "declarations/modDecSom.h"
#include "declarations/modDecSomPrint.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace modDecSom {

namespace {

constexpr qint64 kWhite = 16777215;
// 13487565 is 0xCDCDCD, with the same value in all three colour bytes, so it is this grey
// whichever order the grid reads them in.
constexpr qint64 kGrey = 13487565;
// The heading tables use rows 1 to 16. This many rows are inserted and frozen, and the subsidy
// lines follow from row 17, so a table reaching further down needs a larger value here.
constexpr int kHeadRows = 16;

// ---------------------------------------------------------------- the employer page

// Sides of a cell line, as the grid numbers them, and as bits of a block's plain lines.
enum Side { Left = 1, Top = 2, Right = 3, Bottom = 4 };
// Each side becomes the bit of its own grid number: L is 2, T is 4, R is 8 and B is 16, so L | R |
// B is 26. drawBlock tests the same shift to get back the number the grid wants.
constexpr int L = 1 << Left, T = 1 << Top, R = 1 << Right, B = 1 << Bottom;
// Horizontal alignment of a block; None leaves the grid's default.
constexpr int None = -1, Lf = 0, Ce = 1, Rt = 2;

// What a block holds: nothing but lines, a fixed label, a label of the period, a field
// as a number (a missing value fails), a field as text (a missing value prints empty).
enum class Kind { Lines, Label, Caption, Number, Text };

// One line along a range of the block's first row ('c': columns from-to) or first
// column ('r': rows from-to).
struct Over {
    // Side 0 marks an unused entry, which is why the grid's numbering from 1 matters here: a block
    // written with {} leaves both of its entries at 0 and drawBlock skips them.
    int side = 0;
    char axis = 0;
    int from = 0, to = 0;
};

// A block of cells: rows r1-r2, columns c1-c2; text, alignment, shading and font on its
// first cell; `sides` drawn on the first cell, `over` along their ranges.
struct Block {
    // The meaning of `what` depends on `kind`: the text itself for Label, a key of caption() for
    // Caption, a field name for Number and Text, and null for Lines. A Lines block writes no text
    // and merges nothing, so its alignment and shading have no effect and only its borders are
    // drawn.
    int r1, r2, c1, c2;
    Kind kind;
    const char* what;
    int align;
    bool vcentre;
    bool grey;
    int sides;
    // Room for two long lines per block. They are needed where a border runs past the block's own
    // first cell, as on the TCID label, whose top line covers columns 1 to 5 although the label
    // ends at column 4.
    Over over[2];
};

// The labels that changed in January 2008.
QString caption(const char* which, bool from2008) {
    // The last return serves as the FS2 case and also catches an unknown key, so a new caption
    // needs its own test above it.
    const QString w = QLatin1String(which);
    if (w == QLatin1String("CAD1"))
        return QStringLiteral("Contr. angajator ") + (from2008 ? QStringLiteral("1") : QStringLiteral("diminuata")) +
               QStringLiteral(" (CAD1)");
    if (w == QLatin1String("CAD2"))
        return QStringLiteral("Contr. angajator ") + (from2008 ? QStringLiteral("2") : QStringLiteral("nediminuata")) +
               QStringLiteral(" (CAD2)");
    if (w == QLatin1String("BASE"))
        return from2008 ? QStringLiteral("Bz. calc. contr. angajator (lei)") : QStringLiteral("F.S. brute realiz. (LEI)");
    if (w == QLatin1String("FS1")) return from2008 ? QStringLiteral("1 (FS1)") : QStringLiteral("F.S. contr.");
    return from2008 ? QStringLiteral("2 (FS2)") : QStringLiteral("F.S. necontr.");
}

// Raises a corvalt::Error for a missing recordset, so the handler in drawEmployerPage can report
// it; dereferencing a null pointer would not reach that handler.
void needRecordSet(const RecordSet& rs) {
    if (!rs)
        throw corvalt::Error(91, QStringLiteral("modDecSom"),
                             QStringLiteral("Object variable or With block variable not set"));
}

// A number with "." before its decimals, no thousands separator and no zero before the
// point (1234.5, .5, -.5); a missing value fails.
QString numberText(const Value& v) {
    // A null stops the drawing of the page through the exception, so a missing amount is not
    // printed as a blank or a zero.
    if (v.isNull())
        throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return modGenerals::TrimStr(v).toText();
}

// Returns the raw value with its null intact, which numberText needs to tell a missing amount from
// a real one.
Value fieldValue(const RecordSet& rs, const char* name) {
    needRecordSet(rs);
    return rs->Fields()->Item(Value(QLatin1String(name)))->Value();
}

// Fields read this way may be missing without stopping the page. FS1 and FS2 are read as text,
// whereas TCID, TCAD and the other amounts at the top go through numberText.
QString textOf(const RecordSet& rs, const char* name) {
    needRecordSet(rs);
    return rs->GetFldAsString(QLatin1String(name));
}

// clang-format off

// Rows 1 to 4, columns 1 to 5 of the 2010-09 page: TCID and TCIDACC beside their labels.
const Block kInsured2010L09[] = {
    {1, 2, 1, 4, Kind::Label, "Total contributie datorata de asigurati (TCID)", Lf, false, false, L, {{Top, 'c', 1, 5}}},
    {1, 1, 5, 5, Kind::Number, "TCID", Rt, false, false, 0, {{Right, 'r', 1, 2}}},
    {2, 2, 1, 1, Kind::Lines, nullptr, None, false, false, L | R | B, {}},
    {3, 4, 1, 4, Kind::Label, "Total contributie datorata de PF (TCIDACC)", Lf, false, false, L, {{Top, 'c', 1, 5}}},
    {3, 3, 5, 5, Kind::Number, "TCIDACC", Rt, false, false, 0, {{Right, 'r', 3, 4}}},
};

// The same of the 2010-07 page: TCID's label above its value, no TCIDACC.
const Block kInsured2010L07[] = {
    {1, 2, 1, 5, Kind::Label, "Total contributie datorata de asigurati (TCID)", Lf, false, false, L | T | R, {}},
    {3, 4, 1, 5, Kind::Number, "TCID", Rt, false, false, L | R | B, {}},
};

// Rows 1 to 4 from column 6 of the 2010 pages: the employer's contributions and the rests.
const Block kEmployer2010[] = {
    {1, 1, 6, 12, Kind::Caption, "CAD1", Lf, false, false, T | R, {}},
    {1, 1, 13, 16, Kind::Label, "Tot. contrib. datorate de angajator (TCAD)", Lf, false, false, 0, {{Top, 'c', 13, 16}}},
    {1, 1, 17, 17, Kind::Number, "TCAD", Rt, false, false, T | R, {}},
    {1, 1, 18, 19, Kind::Label, "Rest de plata (RP)", Lf, false, false, T | R, {}},
    {2, 2, 6, 12, Kind::Number, "CAD1", Rt, false, false, R | B, {}},
    {2, 2, 13, 16, Kind::Label, "Scutire contributie angajator (SCA):", Lf, false, false, 0, {}},
    {2, 2, 17, 17, Kind::Number, "SCA", Rt, false, false, R, {}},
    {2, 2, 18, 19, Kind::Number, "RP", Rt, false, false, R | B, {}},
    {3, 3, 6, 12, Kind::Caption, "CAD2", Lf, false, false, R, {}},
    {3, 3, 13, 16, Kind::Label, "Subv. scut. si red. rec. (SSRR)", Lf, false, false, 0, {}},
    {3, 3, 17, 17, Kind::Number, "SSRR", Rt, false, false, R, {}},
    {3, 3, 18, 19, Kind::Label, "Rest de incasat (RI)", Lf, false, false, R, {}},
    {4, 4, 6, 12, Kind::Number, "CAD2", Rt, false, false, R | B, {}},
    {4, 4, 13, 13, Kind::Lines, nullptr, None, false, false, 0, {{Bottom, 'c', 13, 17}}},
    {4, 4, 17, 17, Kind::Lines, nullptr, None, false, false, R, {}},
    {4, 4, 18, 19, Kind::Number, "RI", Rt, false, false, R | B, {}},
};

// The rectification mark with its label: a top line over columns 1 to 5 in 2010-09 only.
const Block kMark2010L09[] = {
    {5, 7, 1, 3, Kind::Label, "Rectificativa", Lf, true, true, L | R | B, {{Top, 'c', 1, 5}}},
    {5, 7, 4, 5, Kind::Text, "xRec", Ce, true, false, R | B, {}},
};
// Shared by the 2010-07, 2009-03 and 2007-01 pages; a change here shows on all three.
const Block kMark[] = {
    {5, 7, 1, 3, Kind::Label, "Rectificativa", Lf, true, true, L | R | B, {}},
    {5, 7, 4, 5, Kind::Text, "xRec", Ce, true, false, R | B, {}},
};

// Rows 5 to 7 after the rectification mark, on the 2010 pages.
const Block kCounts2010[] = {
    {5, 5, 6, 10, Kind::Label, "Numar de asigurati (CNP-uri unice) din CAP1 :", None, false, false, 0, {}},
    {5, 5, 11, 12, Kind::Number, "NA", Rt, false, false, 0, {}},
    {5, 5, 17, 17, Kind::Lines, nullptr, None, false, false, R, {}},
    {5, 6, 18, 18, Kind::Label, "CUI(Cod Fiscal) sau CNP", None, false, true, R | B, {}},
    {5, 5, 19, 19, Kind::Text, "CF", Rt, false, false, R | B, {}},
    {6, 6, 6, 10, Kind::Label, "Numar de inreg. cu TA=2 din CAP1 :", None, false, false, 0, {}},
    {6, 6, 11, 12, Kind::Number, "NTA", Rt, false, false, 0, {}},
    {6, 6, 13, 16, Kind::Label, "Numar asig. cu TASCA = 2 din CAP1 :", None, false, false, 0, {}},
    {6, 6, 17, 17, Kind::Number, "NTASCA", Rt, false, false, R, {}},
    {6, 6, 19, 19, Kind::Text, "CNPA", Rt, false, false, R | B, {}},
    {7, 7, 6, 10, Kind::Label, "Nr. inreg. (total contr. m-ca) din CAP1 :", None, false, false, B, {}},
    {7, 7, 11, 12, Kind::Number, "NI", Rt, false, false, 0, {{Bottom, 'c', 11, 18}}},
    {7, 7, 17, 17, Kind::Lines, nullptr, None, false, false, R, {}},
    {7, 7, 18, 18, Kind::Label, "Cod CAEN", None, false, true, R | B, {}},
    {7, 7, 19, 19, Kind::Text, "CAEN", Rt, false, false, R | B, {}},
};

// Rows 1 to 7 of the 2009-03 page: no SCA, TCIDACC or NTASCA, the TCAD label on two rows.
const Block kTop2009L03[] = {
    {1, 2, 1, 5, Kind::Label, "Total contributie datorata de asigurati (TCID)", Lf, false, false, L | T | R, {}},
    {1, 1, 6, 12, Kind::Caption, "CAD1", Lf, false, false, T | R, {}},
    {1, 1, 13, 17, Kind::Label, "Tot. contrib. datorate de ", Lf, false, false, T | R, {}},
    {1, 1, 18, 19, Kind::Label, "Rest de plata (RP)", Lf, false, false, T | R, {}},
    {2, 2, 6, 12, Kind::Number, "CAD1", Rt, false, false, R | B, {}},
    {2, 2, 13, 15, Kind::Label, "angajator (TCAD)", Lf, false, false, B, {}},
    {2, 2, 16, 17, Kind::Number, "TCAD", Rt, false, false, 0, {{Right, 'c', 16, 17}, {Bottom, 'c', 16, 17}}},
    {2, 2, 18, 19, Kind::Number, "RP", Rt, false, false, R | B, {}},
    {3, 4, 1, 5, Kind::Number, "TCID", Rt, false, false, L | R | B, {}},
    {3, 3, 6, 12, Kind::Caption, "CAD2", Lf, false, false, R, {}},
    {3, 3, 13, 17, Kind::Label, "Subv. scut. si red. rec. (SSRR)", Lf, false, false, R, {}},
    {3, 3, 18, 19, Kind::Label, "Rest de incasat (RI)", Lf, false, false, R, {}},
    {4, 4, 6, 12, Kind::Number, "CAD2", Rt, false, false, R | B, {}},
    {4, 4, 13, 17, Kind::Number, "SSRR", Rt, false, false, R | B, {}},
    {4, 4, 18, 19, Kind::Number, "RI", Rt, false, false, R | B, {}},
};

// Rows 5 to 7 after the rectification mark, 2009-03.
const Block kCounts2009L03[] = {
    {5, 5, 6, 15, Kind::Label, "Numar de asigurati (CNP-uri unice) din CAP1 :", Rt, false, false, R | B, {}},
    {5, 5, 16, 17, Kind::Number, "NA", Rt, false, false, R | B, {}},
    {5, 6, 18, 18, Kind::Label, "CUI(Cod Fiscal) sau CNP", None, false, true, R | B, {}},
    {5, 5, 19, 19, Kind::Text, "CF", Rt, false, false, R | B, {}},
    {6, 6, 6, 15, Kind::Label, "Numar de inreg. cu TA=2 din CAP1 :", Rt, false, false, R | B, {}},
    {6, 6, 16, 17, Kind::Number, "NTA", Rt, false, false, R | B, {}},
    {6, 6, 19, 19, Kind::Text, "CNPA", Rt, false, false, R | B, {}},
    {7, 7, 6, 15, Kind::Label, "Numar de inreg. (total contr. m-ca) din CAP1 :", Rt, false, false, R | B, {}},
    {7, 7, 16, 17, Kind::Number, "NI", Rt, false, false, R | B, {}},
    {7, 7, 18, 18, Kind::Label, "Cod CAEN", None, false, true, R | B, {}},
    {7, 7, 19, 19, Kind::Text, "CAEN", Rt, false, false, R | B, {}},
};

// Rows 8 to 10 of the 19-column pages (2009-03 on).
const Block kTail19[] = {
    {8, 9, 1, 3, Kind::Label, "Denumire angajator", Lf, true, true, L | R | B, {}},
    {8, 9, 4, 17, Kind::Text, "Den", Ce, true, false, R | B, {}},
    {8, 9, 18, 18, Kind::Label, "CUI/CF/CNP ant. *daca REC=`C`", Ce, false, true, R | B, {}},
    {8, 8, 19, 19, Kind::Text, "CFAnt", Rt, false, false, R | B, {}},
    {9, 9, 19, 19, Kind::Text, "CNPAnt", Rt, false, false, R | B, {}},
    {10, 11, 1, 1, Kind::Label, "Adresa", Lf, true, true, L | R | B, {}},
    {10, 10, 2, 2, Kind::Label, "Loc.", None, false, true, R | B, {}},
    {10, 10, 3, 10, Kind::Text, "Loc", None, false, false, R | B, {}},
    {10, 10, 11, 11, Kind::Label, "Str.", None, false, true, R | B, {}},
    {10, 10, 12, 17, Kind::Text, "Str", None, false, false, R | B, {}},
    {10, 10, 18, 19, Kind::Caption, "BASE", Lf, false, true, R | B, {}},
};

// Rows 11 (from the country on) to 16 of the 19-column pages.
const Block kTail19Below[] = {
    {11, 11, 16, 16, Kind::Label, "Tara", None, false, false, R | B, {}},
    {11, 11, 17, 17, Kind::Text, "Tara", None, false, false, R | B, {}},
    {11, 11, 18, 18, Kind::Caption, "FS1", Lf, false, true, R | B, {}},
    {11, 11, 19, 19, Kind::Text, "FS1", Rt, false, false, R | B, {}},
    {12, 12, 1, 1, Kind::Label, "Telefon", None, false, true, L | R | B, {}},
    {12, 12, 2, 4, Kind::Text, "Tel", Rt, false, false, R | B, {}},
    {12, 12, 5, 5, Kind::Label, "Fax.", None, false, true, R | B, {}},
    {12, 12, 6, 9, Kind::Text, "Fax", Rt, false, false, R | B, {}},
    {12, 12, 10, 11, Kind::Label, "e-mail", None, false, false, R | B, {}},
    {12, 12, 12, 17, Kind::Text, "Mail", None, false, false, R | B, {}},
    {12, 12, 18, 18, Kind::Caption, "FS2", Lf, false, true, R | B, {}},
    {12, 12, 19, 19, Kind::Text, "FS2", Rt, false, false, R | B, {}},
    {13, 13, 1, 2, Kind::Label, "Cod postal", Lf, false, true, L | R | B, {}},
    {13, 13, 3, 4, Kind::Text, "CPost", Lf, false, false, R | B, {}},
    {13, 13, 5, 6, Kind::Label, "Banca", Lf, false, true, R | B, {}},
    {13, 13, 7, 15, Kind::Text, "Banca", Lf, false, false, R | B, {}},
    {13, 13, 16, 17, Kind::Label, "Cont IBAN", Lf, false, true, R | B, {}},
    {13, 13, 18, 19, Kind::Text, "IBAN", None, false, false, R | B, {}},
    {14, 15, 1, 1, Kind::Label, "Nr. crt.", Rt, false, false, L | R | B, {}},
    {14, 15, 2, 17, Kind::Label, "Subventii, scutiri si reduceri (dupa caz)", Ce, false, false, R | B, {}},
    {14, 15, 18, 18, Kind::Label, "Rec. prin deduc. din contr. dat.", Ce, false, false, R | B, {}},
    {14, 15, 19, 19, Kind::Label, "De restit. de la B.A.Som.", Ce, false, false, R | B, {}},
    {16, 16, 1, 1, Kind::Label, "0", Ce, false, false, L | R | B, {}},
    {16, 16, 2, 17, Kind::Label, "1", Ce, false, false, R | B, {}},
    {16, 16, 18, 18, Kind::Label, "2", Ce, false, false, R | B, {}},
    {16, 16, 19, 19, Kind::Label, "3", Ce, false, false, R | B, {}},
};

// The 2007-01 page: the 2009-03 blocks on 17 columns, without the country; rows 1 to 4.
const Block k2007L01[] = {
    {1, 2, 1, 5, Kind::Label, "Total contributie datorata de asigurati (TCID)", Lf, false, false, L | T | R, {}},
    {1, 1, 6, 11, Kind::Caption, "CAD1", Lf, false, false, T | R, {}},
    {1, 1, 12, 15, Kind::Label, "Tot. contrib. datorate de ", Lf, false, false, T | R, {}},
    {1, 1, 16, 17, Kind::Label, "Rest de plata (RP)", Lf, false, false, T | R, {}},
    {2, 2, 6, 11, Kind::Number, "CAD1", Rt, false, false, R | B, {}},
    {2, 2, 12, 14, Kind::Label, "angajator (TCAD)", Lf, false, false, B, {}},
    {2, 2, 15, 15, Kind::Number, "TCAD", Rt, false, false, R | B, {}},
    {2, 2, 16, 17, Kind::Number, "RP", Rt, false, false, R | B, {}},
    {3, 4, 1, 5, Kind::Number, "TCID", Rt, false, false, L | R | B, {}},
    {3, 3, 6, 11, Kind::Caption, "CAD2", Lf, false, false, R, {}},
    {3, 3, 12, 15, Kind::Label, "Subv. scut. si red. rec. (SSRR)", Lf, false, false, R, {}},
    {3, 3, 16, 17, Kind::Label, "Rest de incasat (RI)", Lf, false, false, R, {}},
    {4, 4, 6, 11, Kind::Number, "CAD2", Rt, false, false, R | B, {}},
    {4, 4, 12, 15, Kind::Number, "SSRR", Rt, false, false, R | B, {}},
    {4, 4, 16, 17, Kind::Number, "RI", Rt, false, false, R | B, {}},
};

// Rows 5 to 10 of the 2007-01 page after the rectification mark.
const Block k2007L01Below[] = {
    {5, 5, 6, 14, Kind::Label, "Numar de asigurati (CNP-uri unice) din CAP1 :", Rt, false, false, R | B, {}},
    {5, 5, 15, 15, Kind::Number, "NA", Rt, false, false, R | B, {}},
    {5, 6, 16, 16, Kind::Label, "CUI(Cod Fiscal) sau CNP", None, false, true, R | B, {}},
    {5, 5, 17, 17, Kind::Text, "CF", Rt, false, false, R | B, {}},
    {6, 6, 6, 14, Kind::Label, "Numar de inreg. cu TA=2 din CAP1 :", Rt, false, false, R | B, {}},
    {6, 6, 15, 15, Kind::Number, "NTA", Rt, false, false, R | B, {}},
    {6, 6, 17, 17, Kind::Text, "CNPA", Rt, false, false, R | B, {}},
    {7, 7, 6, 14, Kind::Label, "Numar de inreg. (total contr. m-ca) din CAP1 :", Rt, false, false, R | B, {}},
    {7, 7, 15, 15, Kind::Number, "NI", Rt, false, false, R | B, {}},
    {7, 7, 16, 16, Kind::Label, "Cod CAEN", None, false, true, R | B, {}},
    {7, 7, 17, 17, Kind::Text, "CAEN", Rt, false, false, R | B, {}},
    {8, 9, 1, 3, Kind::Label, "Denumire angajator", Lf, true, true, L | R | B, {}},
    {8, 9, 4, 15, Kind::Text, "Den", Ce, true, false, R | B, {}},
    {8, 9, 16, 16, Kind::Label, "CUI/CF/CNP ant. *daca REC=`C`", Ce, false, true, R | B, {}},
    {8, 8, 17, 17, Kind::Text, "CFAnt", Rt, false, false, R | B, {}},
    {9, 9, 17, 17, Kind::Text, "CNPAnt", Rt, false, false, R | B, {}},
    {10, 11, 1, 1, Kind::Label, "Adresa", Lf, true, true, L | R | B, {}},
    {10, 10, 2, 2, Kind::Label, "Loc.", None, false, true, R | B, {}},
    {10, 10, 3, 8, Kind::Text, "Loc", None, false, false, R | B, {}},
    {10, 10, 9, 9, Kind::Label, "Str.", None, false, true, R | B, {}},
    {10, 10, 10, 15, Kind::Text, "Str", None, false, false, R | B, {}},
    {10, 10, 16, 17, Kind::Caption, "BASE", Lf, false, true, R | B, {}},
};

// Rows 11 (from the first base on) to 16 of the 2007-01 page.
const Block k2007L01Bottom[] = {
    {11, 11, 16, 16, Kind::Caption, "FS1", Lf, false, true, R | B, {}},
    {11, 11, 17, 17, Kind::Text, "FS1", Rt, false, false, R | B, {}},
    {12, 12, 1, 1, Kind::Label, "Telefon", None, false, true, L | R | B, {}},
    {12, 12, 2, 4, Kind::Text, "Tel", Rt, false, false, R | B, {}},
    {12, 12, 5, 5, Kind::Label, "Fax.", None, false, true, R | B, {}},
    {12, 12, 6, 8, Kind::Text, "Fax", Rt, false, false, R | B, {}},
    {12, 12, 9, 9, Kind::Label, "e-mail", None, false, false, R | B, {}},
    {12, 12, 10, 15, Kind::Text, "Mail", None, false, false, R | B, {}},
    {12, 12, 16, 16, Kind::Caption, "FS2", Lf, false, true, R | B, {}},
    {12, 12, 17, 17, Kind::Text, "FS2", Rt, false, false, R | B, {}},
    {13, 13, 1, 2, Kind::Label, "Cod postal", Lf, false, true, L | R | B, {}},
    {13, 13, 3, 3, Kind::Text, "CPost", Lf, false, false, R | B, {}},
    {13, 13, 4, 5, Kind::Label, "Banca", Lf, false, true, R | B, {}},
    {13, 13, 6, 14, Kind::Text, "Banca", Lf, false, false, R | B, {}},
    {13, 13, 15, 15, Kind::Label, "Cont IBAN", Lf, false, true, R | B, {}},
    {13, 13, 16, 17, Kind::Text, "IBAN", None, false, false, R | B, {}},
    {14, 15, 1, 1, Kind::Label, "Nr. crt.", Rt, false, false, L | R | B, {}},
    {14, 15, 2, 15, Kind::Label, "Subventii, scutiri si reduceri (dupa caz)", Ce, false, false, R | B, {}},
    {14, 15, 16, 16, Kind::Label, "Rec. prin deduc. din contr. dat.", Ce, false, false, R | B, {}},
    {14, 15, 17, 17, Kind::Label, "De restit. de la B.A.Som.", Ce, false, false, R | B, {}},
    {16, 16, 1, 1, Kind::Label, "0", Ce, false, false, L | R | B, {}},
    {16, 16, 2, 15, Kind::Label, "1", Ce, false, false, R | B, {}},
    {16, 16, 16, 16, Kind::Label, "2", Ce, false, false, R | B, {}},
    {16, 16, 17, 17, Kind::Label, "3", Ce, false, false, R | B, {}},
};

// Row 11 from the street number to the county, the same on every page.
const Block kAddressNumbers[] = {
    {11, 11, 2, 2, Kind::Label, "Nr.", None, false, true, R | B, {}},
    {11, 11, 3, 3, Kind::Text, "NrA", None, false, true, R | B, {}},
    {11, 11, 4, 4, Kind::Label, "Bl.", None, false, true, R | B, {}},
    {11, 11, 5, 5, Kind::Text, "Bl", None, false, false, R | B, {}},
    {11, 11, 6, 6, Kind::Label, "Sc.", None, false, true, R | B, {}},
    {11, 11, 7, 7, Kind::Text, "Sc", None, false, false, R | B, {}},
    {11, 11, 8, 8, Kind::Label, "Et.", None, false, true, R | B, {}},
    {11, 11, 9, 9, Kind::Text, "Et", None, false, true, R | B, {}},
    {11, 11, 10, 10, Kind::Label, "Ap.", None, false, true, R | B, {}},
    {11, 11, 11, 11, Kind::Text, "Ap", None, false, false, R | B, {}},
    {11, 11, 12, 12, Kind::Label, "Sector", None, false, true, R | B, {}},
    {11, 11, 13, 13, Kind::Text, "Sect", None, false, false, R | B, {}},
    {11, 11, 14, 14, Kind::Label, "Jud.", None, false, true, R | B, {}},
    {11, 11, 15, 15, Kind::Text, "Jud", None, false, false, R | B, {}},
};

// Widths by column, first entry for column 1. drawEmployerPage reads as many entries as the page
// has columns, so a list shorter than that count would be read past its end.
const int kWidths19[] = {55, 25, 60, 25, 60, 30, 30, 30, 30, 30, 30, 55, 25, 30, 100, 45, 45, 100, 100};
const int kWidths17[] = {55, 25, 60, 25, 60, 20, 55, 25, 50, 25, 55, 55, 25, 30, 100, 110, 110};

// clang-format on

struct Page {
    // Describes one heading layout. `routine` appears only in error texts. `blocks` and `widths`
    // point into the constant tables above, which live as long as the program, so a Page can be
    // copied or kept freely. The blocks of rows 1 to 4 come first in the list.
    const char* routine;
    int columns;
    std::vector<const Block*> blocks;
    const int* widths;
};

Page pageOf(const char* routine, std::initializer_list<std::pair<const Block*, size_t>> tables, int columns) {
    // The widths follow from the column count: 17 takes the narrow list and any other value the
    // 19-column one, so a page with a new count needs its own list and its own case here.
    Page p{routine, columns, {}, columns == 17 ? kWidths17 : kWidths19};
    for (const auto& [first, n] : tables)
        for (size_t i = 0; i < n; ++i) p.blocks.push_back(first + i);
    // Stores addresses and not copies, in the order the tables are given. That order is also the
    // drawing order, so where two blocks touch the same cell the later one is applied last.
    return p;
}

// Takes the length of a table from its type, so adding or removing a Block needs no count to be
// changed elsewhere.
template <size_t N>
std::pair<const Block*, size_t> all(const Block (&table)[N]) {
    return {table, N};
}

// Draws one block: text first, then merging, alignment, shading and font, and its borders last.
// Apart from the merge and the long lines, settings go to the first cell at (r1, c1).
void drawBlock(TabulorGrid* g, const Block& b, const RecordSet& rs, const QFont& font, bool from2008) {
    if (b.kind != Kind::Lines) {
        QString text;
        // The text is worked out before the grid is touched, so a null amount raises while this
        // block's cells are still as they were. The Lines case only completes the switch, as the
        // test above has already excluded it.
        switch (b.kind) {
            case Kind::Label: text = QLatin1String(b.what); break;
            case Kind::Caption: text = caption(b.what, from2008); break;
            case Kind::Number: text = numberText(fieldValue(rs, b.what)); break;
            case Kind::Text: text = textOf(rs, b.what); break;
            case Kind::Lines: break;
        }
        g->SetCellValue(b.r1, b.c1, text);
        // A block of a single cell is not merged; only one that spans more rows or columns is.
        if (b.r2 > b.r1 || b.c2 > b.c1) g->SetCoveredCellsRowCol(b.r1, b.c1, b.r2, b.c2);
        // None is -1 and means the grid's default is kept. Lf is 0 and a real choice, so the test
        // has to compare with None and not merely ask for a non-zero value.
        if (b.align != None) g->SetCellAlignment(0, 0, b.r1, b.c1, b.align);
        if (b.vcentre) g->SetCellAlignment(0, 1, b.r1, b.c1, 4);
        if (b.grey) g->SetBackColor(0, b.r1, b.c1, kGrey);
        g->SetTextFont(0, b.r1, b.c1, font);
    }
    // These lines surround the first cell only. For rows 1-2 and columns 1-4 that is cell (1, 1),
    // which is why some merged blocks carry extra lines through `over` or a separate Lines block.
    for (int side : {Left, Top, Right, Bottom})
        if (b.sides & (1 << side)) g->SetBordersWidth(b.r1, b.c1, b.r1, b.c1, side, 1);
    for (const Over& o : b.over) {
        if (!o.side) continue;
        // The axis decides which pair of coordinates varies: 'c' keeps the block's first row and
        // runs over columns, anything else keeps its first column and runs over rows. {Right, 'r',
        // 3, 4} on a block in column 5 draws the right edge of cells (3, 5) to (4, 5).
        if (o.axis == 'c')
            g->SetBordersWidth(b.r1, o.from, b.r1, o.to, o.side, 1);
        else
            g->SetBordersWidth(o.from, b.c1, o.to, b.c1, o.side, 1);
    }
}

void drawEmployerPage(const Page& page, const RecordSet& rs) {
    try {
        // Font and grid come from the list window's helpers, not from the Page, so all layouts
        // share them.
        const QFont font = modLsUtils::GetListFont(DecSomListForm);
        TabulorGrid* g = SomListGrid();
        // 24096 is December 2007: that month still prints the older captions and January 2008 the
        // newer ones. The 2007-01 page serves months on both sides of this limit, so the captions
        // cannot be fixed in its table.
        const bool from2008 = Period() > 24096;
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        g->SetBackColor(3, 1, 1, kWhite);
        // Columns and rows must exist before a block can be written into them; the blocks address
        // them by absolute number.
        g->InsertCols(1, page.columns);
        g->InsertRows(1, kHeadRows);
        g->SetFrozenRows(kHeadRows, kHeadRows);
        g->SetBackColor(3, 1, 1, kWhite);
        g->SetWordWrap(2, 1, 2, 1, true);
        size_t i = 0;
        // Stops at the first block that starts below row 4. The index is kept and the second loop
        // goes on from there, so each block is drawn once, with the column widths set in between.
        for (; i < page.blocks.size() && page.blocks[i]->r1 <= 4; ++i) drawBlock(g, *page.blocks[i], rs, font, from2008);
        for (int c = 1; c <= page.columns; ++c) g->SetColWidth(c, page.widths[c - 1]);
        for (; i < page.blocks.size(); ++i) drawBlock(g, *page.blocks[i], rs, font, from2008);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("modDecSom::") + QLatin1String(page.routine);
        // The failure is logged and shown here and not passed on, so CapLsDecSom_2 returns
        // normally and annex2 carries on with the lines below the heading.
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context,
                           e.numberAndDescription(), 16, kTitle, 0);
    }
}

// ---------------------------------------------------------------- the subsidies page

enum class Annex2 { F2007L01, F2009L03, F2010L07 };

// One printed line: its label in two wordings and the two fields holding its amounts. The position
// in kSubsidies gives the printed number, so an entry inserted in the middle renumbers those after
// it. The last entry is the one left out before June 2007, so it has to stay last.
struct Subsidy {
    const char* label;      // 2009-03 and 2010-07
    const char* label2007;  // 2007-01
    const char* recouped;
    const char* refunded;
};

// clang-format off
const Subsidy kSubsidies[] = {
    {"Subventii cf. art. 80 din Legea 76/2002, cu modif. si compl. ulterioare",
     "Subv. cf. art. 80 din Legea 76/2002, modif. si compl.", "Sub80Rec", "Sub80Res"},
    {"Scutire de la plata contr. datorate de angajator cf. art. 80, L76/2002, cu modif. si compl. ulterioare",
     "Scut. de la plata contr. datorate de angajator cf. art. 80, L76/2002, modif. si compl.", "Sc80144Rec", "Sc80144Res"},
    {"Subventii cf. art. 85, L76/2002, cu modif. si compl. ulterioare",
     "Subv. cf. art. 85, L76/2002, modif. si compl.", "Sub85Rec", "Sub85Res"},
    {"Scutire de la plata contrib. datorate de angajator, cf. art. 85(1), L 76/2002, modif. si compl. ulterioare",
     "Scut. de la plata contrib. datorate de angajator, cf. art. 85(1), L 76/2002, modif. si compl.", "Sc85144Rec",
     "Sc85144Res"},
    {"Subventii cf. art. 7 (3), OUG 58/2001, cu modif. si compl. ulterioare",
     "Subv. cf. art. 7 (3), OUG 58/2001, modif. si compl.", "Sub58Rec", "Sub58Res"},
    {"Subventii in baza L 116/2002 si a NM aprobate prin HG 1149/2002",
     "Subv. cf. L 116/2002 si a NM aprobate prin HG 1149/2002", "Sub116Rec", "Sub116Res"},
    {"Reduceri ale contrib. datorate de angajator, cf. art. 93 si 94, L 76/2002, cu modif. si compl. ulterioare",
     "Reduceri ale contrib. datorate de angajator, cf. art. 93 si 94, L 76/2002, modif. si compl.", "Red9394Rec",
     "Red9394Res"},
    {"Subventii cf. art. 17(1/a), L 279/2005, cu modif. si compl. ulterioare",
     "Subventii cf. art. 17(1/a), L 279/2005", "Sub17ARec", "Sub17ARes"},
    {"Subventii cf. art. 17(1/b), L 279/2005, cu modif. si compl. ulterioare",
     "Subventii cf. art. 17(1/b), L 279/2005", "Sub17BRec", "Sub17BRes"},
    {"Subventii cf. art. 1 din Legea 72/2007, cu modif. si compl. ulterioare",
     "Subventii cf. art. 1 din Legea 72/2007", "Sub172Rec", "Sub172Res"},
};
// clang-format on

const char* routineOf(Annex2 f) {
    // Gives the name used in error messages; the layout itself is chosen by the enum value.
    return f == Annex2::F2010L07 ? "LsDecSom_2_2010L07" : f == Annex2::F2009L03 ? "LsDecSom_2_2009L03" : "LsDecSom_2_2007L01";
}

RecordSet subsidyRows(Annex2 f) {
    switch (f) {
        case Annex2::F2010L07: return GetRcsDecSom_2_2010L07();
        case Annex2::F2009L03: return GetRcsDecSom_2_2009L03();
        case Annex2::F2007L01: break;
    }
    // 24090 is June 2007, so January to May 2007 read one recordset and later months of this
    // layout the other. annex2 tests the same limit when it counts the lines; the two must change
    // together.
    return Period() < 24090 ? GetRcsDecSom_2_2007L01() : GetRcsDecSom_2_2007L06();
}

// A field value, " " when it has none or is an empty text.
QString blankIfNone(Value v) {
    // For the signatory's texts, where a missing value may print as a blank; the amounts go
    // through numberText, which fails on it.
    return modGenerals::NzBlank(v).toText();
}

// Prints the whole list in one layout. It fetches the rows first and leaves early without them,
// then sets up the page, has the heading drawn, adds the subsidy lines and the closing texts, and
// opens the preview. The grid is shared with other lists, so it is cleared at the end.
void annex2(Annex2 f) {
    const RecordSet rs = subsidyRows(f);
    // No recordset ends the list without a message from here, while an empty one is announced on
    // the status display. Neither case touches the grid or the busy state.
    if (!rs) return;
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    const bool older = f == Annex2::F2007L01;
    try {
        wfZorvexInterface::SetBusy(true);
        TabulorGrid* g = SomListGrid();
        const QFont font = modLsUtils::GetListFont(DecSomListForm);
        g->SetLandscape(modLsUtils::IsLandscape(DecSomListForm));
        modLsUtils::GetRowsPerPage(DecSomListForm, g, 2);
        modLsUtils::SetPageMargins(g);
        std::vector<int32_t> pages{17};

        // Has to run before the lines are added: it inserts the columns and the sixteen heading
        // rows, and the loop below takes its row numbers from the grid's current row count. The
        // heading layout is chosen there from the period, independently of `f`.
        CapLsDecSom_2();

        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        g->SetHeaderText(1, 3, QStringLiteral("ANEXA Nr. 2"), size, false);
        // The header texts are set once for the whole printout. The month comes from the same
        // globals as Period(), so the title and the chosen layout speak of the same month.
        g->SetHeaderText(5, 2, QStringLiteral("DATE DESPRE ANGAJATOR - SUBVENTII, SCUTIRI SI REDUCERI"), size, true);
        g->SetHeaderText(6, 2, QStringLiteral("pentru luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                         size, true);
        g->SetHeaderText(7, 2, QString(), size, true);
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);

        // The heading's column numbers carry on here: 17 columns put the amounts in 16 and 17 and
        // the label over 2 to 15; 19 columns put them in 18 and 19 and the label over 2 to 17,
        // under the cells numbered 1, 2 and 3 in heading row 16.
        const int last = older ? 17 : 19;  // the refunded amount; the recouped one before it
        // Nine lines from January to May 2007, ten from June 2007 on, in the older layout as well
        // as the newer ones. The count must not exceed the number of entries in kSubsidies.
        const int lines = older && Period() < 24090 ? 9 : 10;
        int r = 0;
        for (int i = 0; i < lines; ++i) {
            const Subsidy& s = kSubsidies[i];
            // Both amounts are read before the row is inserted, so a null amount raises without
            // leaving an empty numbered row behind.
            const QString recouped = numberText(rs->Fields()->Item(Value(QLatin1String(s.recouped)))->Value());
            const QString refunded = numberText(rs->Fields()->Item(Value(QLatin1String(s.refunded)))->Value());
            r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            g->SetCellValue(r, 1, QString::number(i + 1));
            g->SetCellAlignment(0, 0, r, 1, Rt);
            // Only the first column draws a left line. The cells to its right draw right and
            // bottom lines, and each one's left edge is the right line of its neighbour.
            for (int side : {Left, Right, Bottom}) g->SetBordersWidth(r, 1, r, 1, side, 1);
            g->SetCellValue(r, 2, QLatin1String(older ? s.label2007 : s.label));
            g->SetCoveredCellsRowCol(r, 2, r, last - 2);
            g->SetCellAlignment(0, 0, r, 2, Lf);
            for (int side : {Bottom, Right}) g->SetBordersWidth(r, 2, r, 2, side, 1);
            g->SetCellValue(r, last - 1, recouped);
            g->SetCellAlignment(0, 0, r, last - 1, Rt);
            for (int side : {Bottom, Right}) g->SetBordersWidth(r, last - 1, r, last - 1, side, 1);
            g->SetCellValue(r, last, refunded);
            g->SetCellAlignment(0, 0, r, last, Rt);
            for (int side : {Bottom, Right}) g->SetBordersWidth(r, last, r, last, side, 1);
        }

        // Eight rows are enough for everything below: one blank row, then R0 to R0 + 6. If the
        // last subsidy line is row 26, the new rows are 27 to 34 and R0 is 28, so the final text
        // at R0 + 6 falls on row 34. Another closing line needs a larger count.
        g->InsertRows(g->GetRowCount() + 1, 8);
        // `r` is the row of the last subsidy line; the sixteen heading rows stand in for it if no
        // line was written. The 2 leaves one empty row before the statement.
        const int R0 = (r ? r : kHeadRows) + 2;
        g->SetCellValue(R0, 1,
                        older ? QStringLiteral("Sub sanctiunile aplicate falsului in acte publice, declar ca am examinat "
                                               "aceasta declaratie si in conformitate cu informatiile furnizate, o declar "
                                               "corecta si completa.")
                              : QStringLiteral("Sub sanctiunile aplicate falsului in declaratii, declar ca am examinat "
                                               "aceasta declaratie si in conformitate cu informatiile furnizate, o declar "
                                               "corecta si completa."));
        // The statement is merged over two rows and the full width, so the next text starts at R0
        // + 2.
        g->SetCoveredCellsRowCol(R0, 1, R0 + 1, last);

        const QString name = blankIfNone(rs->Fields()->Item(Value(QStringLiteral("NumeA")))->Value());
        const QString first = blankIfNone(rs->Fields()->Item(Value(QStringLiteral("PrenA")))->Value());
        const QString function = blankIfNone(Value(rs->GetFldAsString(QStringLiteral("FuncA"))));
        const QString gap = older ? QStringLiteral(" ") : QStringLiteral("   ");
        const QString colon = older ? QStringLiteral(": ") : QStringLiteral(":  ");
        // One merged cell holds the whole sentence, so the three values are joined with their
        // labels here. The older form differs only in its spacing around them.
        g->SetCellValue(R0 + 2, 2,
                        QStringLiteral("Persoana autorizata - Numele") + colon + name + gap + QStringLiteral("Prenumele") +
                            colon + first + gap + QStringLiteral("Functia") + colon + function);
        g->SetCoveredCellsRowCol(R0 + 2, 2, R0 + 2, last);

        // The signature block over rows R + 4 to R + 6 and its three last columns; named
        // top-left first, so that the merge is never an empty or upside-down range.
        if (older) {
            // The older page has 17 columns, so its signature takes 14 to 17 in a single row; the
            // newer one takes 17 to 19 over three rows. Both stay clear of columns 1 to 10, which
            // the office's lines use in the rows just below.
            g->SetCellValue(R0 + 4, 14, QStringLiteral("Semnatura si stampila___________________"));
            g->SetCoveredCellsRowCol(R0 + 4, 14, R0 + 4, 17);
        } else {
            g->SetCellValue(R0 + 4, 17, QStringLiteral("Semnatura si stampila ___________________"));
            g->SetCoveredCellsRowCol(R0 + 4, 17, R0 + 6, 19);
        }
        g->SetCellValue(R0 + 5, 1, older ? QStringLiteral("A.J.O.F.M./A.N.O.F.M") : QStringLiteral("A.J.O.F.M. / A.N.O.F.M"));
        g->SetCoveredCellsRowCol(R0 + 5, 1, R0 + 5, 10);
        g->SetCellAlignment(0, 0, R0 + 5, 1, Ce);
        g->SetCellValue(R0 + 6, 1,
                        older ? QStringLiteral("Nr.___________/_________________")
                              : QStringLiteral("Nr. ___________ / _________________"));
        g->SetCoveredCellsRowCol(R0 + 6, 1, R0 + 6, 10);
        g->SetCellAlignment(0, 0, R0 + 6, 1, Ce);

        for (int line = 1; line <= 6; ++line) g->SetFooterText(line, 1, QString(), 10, false);
        g->SetRepaint(true);
        pages.push_back(17);
        declarations::ReadyPrintout(g);
        // Comes after ReadyPrintout and replaces the orientation taken from the list's settings at
        // the start; the other two layouts keep that setting.
        if (f == Annex2::F2010L07) g->SetLandscape(true);

        // The row marks are handed over through a shared variable, so they must be in place before
        // the preview opens and are dropped afterwards, or the next list could be paged by them.
        shell::LsPageRows = pages;
        OpenSomPreview(g);
        modLsUtils::ClearListGrid(g);
        shell::LsPageRows.reset();
    } catch (const corvalt::Error& e) {
        // The busy state is lifted before the message box appears, so the user is not left with a
        // busy program while reading it.
        wfZorvexInterface::SetBusy(false);
        const QString context = QStringLiteral("modDecSom::") + QLatin1String(routineOf(f));
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
    }
}

}  // namespace

// ---------------------------------------------------------------- dispatch

void LsDecSom_2() {
    const int32_t p = Period();
    // Before January 2007 there is no employer page to head the lines.
    if (p <= 24084) return;
    // 24127 is July 2010 and 24111 is March 2009, so the three layouts cover January 2007 to
    // February 2009, March 2009 to June 2010, and July 2010 onwards. September 2010 has no list
    // layout of its own; only its heading differs.
    if (p >= 24127)
        LsDecSom_2_2010L07();
    else if (p < 24111)
        LsDecSom_2_2007L01();
    else
        LsDecSom_2_2009L03();
}

void CapLsDecSom_2() {
    const int32_t p = Period();
    // 24128 is August 2010. The database is asked only for later months, because && stops at the
    // first false test. If the object named by kDeclSom092010 is absent, the month falls through
    // to the 2010-07 heading, which does not print TCIDACC.
    if (p > 24128 && stravon::Dialect::ObjectExists(*DBConn, QLatin1String(kDeclSom092010))) {
        CapLsDecSom_2_2010L09(GetRcsDecSom_2());
        return;
    }
    // The limits agree with those of LsDecSom_2, so heading and lines have the same number of
    // columns: above 24110 means from 24111, March 2009, and above 24084 means from January 2007.
    // For earlier months nothing is drawn.
    if (p >= 24127)
        CapLsDecSom_2_2010L07(GetRcsDecSom_2());
    else if (p > 24110)
        CapLsDecSom_2_2009L03(GetRcsDecSom_2());
    else if (p > 24084)
        CapLsDecSom_2_2007L01(GetRcsDecSom_2());
}

void CapLsDecSom_2_2010L09(const RecordSet& rs) {
    // The page is put together on the first call and reused, which works because it holds only
    // constant tables; the recordset and the caption period are passed or read anew on each
    // drawing. The tables for rows 1 to 4 must come first, as drawEmployerPage sets the column
    // widths where they end.
    static const Page page = pageOf("CapLsDecSom_2_2010L09",
                                    {all(kInsured2010L09), all(kEmployer2010), all(kMark2010L09), all(kCounts2010),
                                     all(kTail19), all(kAddressNumbers), all(kTail19Below)},
                                    19);
    drawEmployerPage(page, rs);
}

void CapLsDecSom_2_2010L07(const RecordSet& rs) {
    // Differs from the 2010-09 page only in the insured persons' block and the rectification mark;
    // the employer block, the counts and the lower rows are the same tables, so a change to them
    // alters both pages.
    static const Page page = pageOf("CapLsDecSom_2_2010L07",
                                    {all(kInsured2010L07), all(kEmployer2010), all(kMark), all(kCounts2010),
                                     all(kTail19), all(kAddressNumbers), all(kTail19Below)},
                                    19);
    drawEmployerPage(page, rs);
}

void CapLsDecSom_2_2009L03(const RecordSet& rs) {
    // Takes its lower rows from the same 19-column tables as the 2010 pages, while rows 1 to 7,
    // apart from the rectification mark, have tables of their own.
    static const Page page = pageOf("CapLsDecSom_2_2009L03",
                                    {all(kTop2009L03), all(kMark), all(kCounts2009L03), all(kTail19),
                                     all(kAddressNumbers), all(kTail19Below)},
                                    19);
    drawEmployerPage(page, rs);
}

void CapLsDecSom_2_2007L01(const RecordSet& rs) {
    // The only heading with 17 columns. It shares the rectification mark and the address numbers
    // with the others, which is possible because those use columns 1 to 15 alone.
    static const Page page = pageOf("CapLsDecSom_2_2007L01",
                                    {all(k2007L01), all(kMark), all(k2007L01Below), all(kAddressNumbers),
                                     all(k2007L01Bottom)},
                                    17);
    drawEmployerPage(page, rs);
}

// These three fix the layout of the subsidy lines, but the heading is still picked from the period
// in use. A caller that goes past LsDecSom_2 must choose the one that fits that period, or the two
// parts would have different columns.
void LsDecSom_2_2007L01() { annex2(Annex2::F2007L01); }
void LsDecSom_2_2009L03() { annex2(Annex2::F2009L03); }
void LsDecSom_2_2010L07() { annex2(Annex2::F2010L07); }

}  // namespace modDecSom

}  // namespace corvalt::declarations
