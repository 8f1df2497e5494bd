/*
 * Draws annex 1 of the unemployment declaration into the list window's grid and opens its preview.
 * SelLsDecSom stores the window in DecSomListForm, which the later steps read for the grid, the
 * fonts and the page choices. The declaration period picks one of three formats; annex1 then
 * fetches the insured rows, has the head drawn, appends the body and closing rows below it, and
 * clears the grid once the preview returns. Head and body share column numbers through kGroups,
 * kBody and columnsOf, so a column change has to be made in all three. Failures are logged and
 * shown where they are caught and do not reach the caller.
 */
#include "declarations/modDecSomPrint.h"

#include <QListWidget>
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/PrintoutPreview.h"
#include "declarations/modDecSom.h"
#include "declarations/modDecSomExport.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace modDecSom {

// Set by SelLsDecSom and not owned here, so the window has to outlive the printout. While it is
// null, SomListGrid raises 730.
QWidget* DecSomListForm = nullptr;

namespace {

// The value is 205 in each of its three bytes, so it gives the same grey whichever order red and
// blue are read in.
constexpr qint64 kGrey = 13487565;

// The function-local static is built at first use, and the returned reference lets SetSomPreview
// replace what OpenSomPreview reads.
SomPreview& previewHook() {
    static SomPreview h;
    return h;
}

TabulorGrid* listGrid() {
    return SomListGrid();
}

// Null, empty and zero-length text count as nothing. A numeric zero does not, and neither does a
// text made of blanks.
bool nothing(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().isEmpty());
}

// A number rounded to a whole one, "0" when empty; a text as it is.
QString whole(const Value& v) {
    if (nothing(v)) return QStringLiteral("0");
    // A text is not parsed or rounded, so codes stored as text keep their leading zeros.
    if (v.isString()) return v.toText();
    return QString::number(qint64(modGenerals::RoundHalfUp(v, 0)));
}

// The three formats of annex 1: their columns and the width figures that differ.
enum class Annex1 { F2007L01, F2009L03, F2010L07 };

// The count is where the loops over kGroups and kBody stop, which lets one table serve the three
// formats: 2009-03 ends at SB in column 19, and 2007-01 ends at Rec. in column 16.
int columnsOf(Annex1 f) {
    return f == Annex1::F2010L07 ? 20 : f == Annex1::F2009L03 ? 19 : 16;
}

// Caption groups of the table head: first and last column, caption, column number.
struct Group {
    int first, last;
    const char* caption;
};
// The groups must stay in ascending column order without gaps, because the head loop breaks at the
// first group beyond the format's last column. Their position also gives the printed column
// number.
const Group kGroups[] = {
    {1, 1, "Nr. Crt."},          {2, 4, "Nume si prenume asigurat"}, {5, 6, "Cod numeric personal asigurat"},
    {7, 8, "CNP anterior asigurat"}, {9, 9, "Tip contr."},           {10, 10, "NOL"},
    {11, 11, "NOEL"},            {12, 12, "NOS"},                    {13, 13, "Baza de calcul (BC)"},
    {14, 14, "Contr. ind. dator. (CID)"}, {15, 15, "Tip ang."},      {16, 16, "Rec."},
    {17, 17, "NO SST"},          {18, 18, "NZ SST"},                 {19, 19, "SB"},
    {20, 20, "TASCA"},
};

// The width figure of a column (0: the control's default).
double widthFigure(Annex1 f, int col) {
    // Indexed by the grid column, which starts at 1, so entry 0 is a filler. The 2009-03 format
    // uses these figures unchanged.
    static const double k2010[21] = {0,   5.5, 8.5, 15.5, 0,   7.5, 6,   7.5, 6,   6.5, 4.5,
                                     4.5, 4.5, 12,  11,   4.5, 4.5, 4.5, 4.5, 6.5, 4.5};
    // The 2007-01 format replaces the figures listed here and takes the rest from the table below:
    // column 5 is 8.5 here and 7.5 in the later formats, while column 9 is 6.5 in all three.
    if (f == Annex1::F2007L01) {
        switch (col) {
            case 3: return 13.5;
            case 5: return 8.5;
            case 7: return 8.5;
            case 14: return 12;
            case 6:
            case 8: return 0;
            default: break;
        }
    }
    return k2010[col];
}

// The body columns after the running number: the field, the first and last column.
struct BodyCell {
    int first, last;
    const char* field;
};
// The spans must equal those of kGroups from its second entry on, or the body cells would not
// stand under their captions. The names are looked up in the record set of the format being
// printed.
const BodyCell kBody[] = {
    {2, 4, "Nume"}, {5, 6, "CNP"}, {7, 8, "CNPAnt"}, {9, 9, "TC"},     {10, 10, "NOL"},   {11, 11, "NOEL"},
    {12, 12, "NOS"}, {13, 13, "BC"}, {14, 14, "CID"}, {15, 15, "TA"},  {16, 16, "xRec"},  {17, 17, "NOSST"},
    {18, 18, "NZSST"}, {19, 19, "SB"}, {20, 20, "TASCA"},
};

// Neighbouring cells share a border. Cells right of the first column therefore leave out side 1,
// and rows under an already ruled row leave out side 2.
void lines(TabulorGrid* g, int r1, int c1, int r2, int c2, std::initializer_list<int> sides) {
    for (int side : sides) g->SetBordersWidth(r1, c1, r2, c2, side, 1);
}

// Cells are merged only when the span is larger than one cell, and the text goes into its top left
// cell. A negative align leaves the alignment as the grid has it.
void cell(TabulorGrid* g, int r1, int c1, int r2, int c2, const QString& text, int align) {
    if (r2 > r1 || c2 > c1) g->SetCoveredCellsRowCol(r1, c1, r2, c2);
    g->SetCellValue(r1, c1, text);
    if (align >= 0) g->SetCellAlignment(0, 0, r1, c1, align);
}

const char* headContext(Annex1 f) {
    return f == Annex1::F2010L07   ? "modDecSom::CapLsDecSom_1_2010L07"
           : f == Annex1::F2009L03 ? "modDecSom::CapLsDecSom_1_2009L03"
                                   : "modDecSom::CapLsDecSom_1_2007L01";
}
const char* listContext(Annex1 f) {
    return f == Annex1::F2010L07   ? "modLsDecSom::LsDecSom_1_2010L07"
           : f == Annex1::F2009L03 ? "modLsDecSom::LsDecSom_1_2009L03"
                                   : "modLsDecSom::LsDecSom_1_2007L01";
}

// Rows 1 to 5: the employer block, the captions and the column numbers.
void annex1Head(Annex1 f) {
    // A failure ends here with a log entry and a message. The caller is not told, so annex1 goes
    // on with the body.
    try {
        // The width of one "X" in the list window is the unit handed to SetColWidth together with
        // the width figure.
        const double w = modLsUtils::GetTextWidth(DecSomListForm, 0, 0, QStringLiteral("X"));
        // The employer block comes from the chapter 2 record set of the same period, which is why
        // its columns CF, CNPA and Den are read by their table names.
        auto employer = GetRcsDecSom_2();
        if (!employer) throw corvalt::Error(3021, QStringLiteral("CapLsDecSom_1"), QStringLiteral("Lipseste angajatorul"));
        TabulorGrid* g = listGrid();
        const int columns = columnsOf(f);
        // The block and the captions are written to fixed rows 1 to 5 and columns from 1 up, so
        // the grid must have no rows or columns of its own when the head starts.
        g->InsertCols(g->GetColCount() + 1, columns);
        g->InsertRows(g->GetRowCount() + 1, 5);
        // Taken before the body is appended, the row count covers just the head, so exactly those
        // rows are frozen.
        g->SetFrozenRows(g->GetRowCount(), 0);
        const int last = g->GetColCount();
        if (employer->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("CapLsDecSom_1"),
                                 QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        employer->MoveFirst();
        auto field = [&employer](const char* name) { return employer->Fields()->Item(Value(QLatin1String(name)))->Value(); };
        const Value cnpa = field("CNPA");
        // A filled, non-zero CNPA marks the employer as a person. The name then goes into row 2
        // beside the CNPA; with CNPA 0 it goes into row 1 beside the fiscal code, and the other
        // name cell stays blank.
        const bool personal = !nothing(cnpa) && !(cnpa.isNumeric() && cnpa.toDouble() == 0);
        const QString den = nothing(field("Den")) ? QStringLiteral(" ") : field("Den").toText();

        cell(g, 1, 1, 2, 2, QStringLiteral("CUI (Cod Fiscal) sau CNP"), 1);
        g->SetBackColor(0, 1, 1, kGrey);
        lines(g, 1, 1, 2, 2, {1, 2, 3, 4});
        cell(g, 1, 3, 1, 3, whole(field("CF")), 2);
        lines(g, 1, 3, 1, 3, {2, 3, 4});
        cell(g, 2, 3, 2, 3, whole(cnpa), 2);
        lines(g, 2, 3, 2, 3, {3, 4});
        cell(g, 1, 4, 2, 4, QStringLiteral("Denumire angajator"), 1);
        g->SetBackColor(0, 1, 4, kGrey);
        lines(g, 1, 4, 2, 4, {2, 3, 4});
        cell(g, 1, 5, 1, last, personal ? QString() : den, 2);
        lines(g, 1, 5, 1, last, {2, 3, 4});
        cell(g, 2, 5, 2, last, personal ? den : QString(), 2);
        lines(g, 2, 5, 2, last, {3, 4});

        // Numbers the caption groups and not the grid columns, beginning with 0: "Nr. Crt." is 0,
        // the name over columns 2 to 4 is 1, "Rec." is 11 and "TASCA" is 15.
        int number = 0;
        for (const Group& grp : kGroups) {
            if (grp.first > columns) break;
            // Widths are set per grid column, also inside a merged group. A figure of 0 makes no
            // call, so that column keeps the default width.
            for (int c = grp.first; c <= grp.last; ++c)
                if (const double n = widthFigure(f, c); n > 0) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, n);
            cell(g, 3, grp.first, 4, grp.last, QLatin1String(grp.caption), grp.first == 1 ? 2 : 1);
            lines(g, 3, grp.first, 4, grp.last, grp.first == 1 ? std::initializer_list<int>{1, 3, 4}
                                                                 : std::initializer_list<int>{3, 4});
            cell(g, 5, grp.first, 5, grp.last, QString::number(number++), 1);
            lines(g, 5, grp.first, 5, grp.last, grp.first == 1 ? std::initializer_list<int>{1, 3, 4}
                                                                 : std::initializer_list<int>{3, 4});
        }
    } catch (const corvalt::Error& e) {
        const QString context = QLatin1String(headContext(f));
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context,
                           e.numberAndDescription(), 16, kTitle);
    }
}

// Passes on a null result when the rows could not be read; the 2010-07 case leaves the switch and
// is served by the last return.
RecordSet annex1Rows(Annex1 f) {
    switch (f) {
        case Annex1::F2007L01: return GetRcsDecSom_1_2007L01();
        case Annex1::F2009L03: return GetRcsDecSom_1_2009L03();
        case Annex1::F2010L07: break;
    }
    return GetRcsDecSom_1_2010L07();
}

void annex1(Annex1 f) {
    auto rs = annex1Rows(f);
    // The record set function has already logged and shown its failure, so nothing more is said
    // here.
    if (!rs) return;
    // Checked before the grid is touched, so a month without rows leaves the list window as it
    // was.
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    TabulorGrid* g = nullptr;
    try {
        // Taken inside the try so that a missing grid, error 730, is reported by the handler
        // below.
        g = listGrid();
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(DecSomListForm);
        g->SetLandscape(modLsUtils::IsLandscape(DecSomListForm));
        const int perPage = modLsUtils::GetRowsPerPage(DecSomListForm, g, 2);
        // A text that does not parse as a number with a decimal point gives 0, as does an empty
        // one, and the spacing then falls back to 1.
        double spacing =
            WindowControls(DecSomListForm).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
        if (spacing <= 0) spacing = 1;
        const int h =
            modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(DecSomListForm, 0, 0, QStringLiteral("X")), spacing);
        modLsUtils::SetPageMargins(g);
        // The head picks its format from the period again and not from f, so f has to be the
        // period's own format for head and body to have the same columns.
        CapLsDecSom_1();

        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        g->SetHeaderText(1, 3, QStringLiteral("ANEXA Nr. 1"), size, false);
        g->SetHeaderText(5, 2, QStringLiteral("DECLARATIE"), size, true);
        g->SetHeaderText(6, 2,
                         QStringLiteral("privind evidenta nominala a asiguratilor si a obligatiilor de plata la bugetul "
                                        "asigurarilor pentru somaj"),
                         size, true);
        g->SetHeaderText(7, 2, QStringLiteral("pentru luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                         size, true);
        // Read after the head has inserted the columns; the total, signature and blank rows span
        // up to it.
        const int last = g->GetColCount();
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);

        const int columns = columnsOf(f);
        // Adds one row at the end and returns its number. The height is set row by row, since a
        // new row does not take over the calculated one by itself here.
        auto append = [&](bool sized) {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            if (sized) g->SetRowHeight(r, h);
            return r;
        };
        // The totals of the printed rows: in a rectification month the body lists the
        // rectified rows only, and the total row sums what it lists.
        double totalBC = 0, totalCID = 0;
        int number = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const int r = append(true);
            auto field = [&rs](const char* name) { return rs->Fields()->Item(Value(QLatin1String(name)))->Value(); };
            cell(g, r, 1, r, 1, QString::number(++number), 2);
            lines(g, r, 1, r, 1, {1, 3, 4});
            for (const BodyCell& b : kBody) {
                // Stops before fields the older formats do not print: 2007-01 asks for nothing
                // after xRec, so its record set need not have NOSST or TASCA.
                if (b.first > columns) break;
                const Value v = field(b.field);
                QString text;
                // An empty name stays empty and an empty xRec becomes one blank, while the other
                // columns print "0" for a missing value.
                if (b.first == 2)
                    text = nothing(v) ? QString() : v.toText();
                else if (b.first == 16)
                    text = nothing(v) ? QStringLiteral(" ") : v.toText();
                else
                    text = whole(v);
                cell(g, r, b.first, r, b.last, text, b.first == 2 ? -1 : 2);
                lines(g, r, b.first, r, b.last, {3, 4});
            }
            // The values are added unrounded and rounded once in the total row: 100.4 and 100.4
            // print as 100 each, and the total prints as 201.
            if (f == Annex1::F2010L07) {
                if (!nothing(field("BC"))) totalBC += field("BC").toDouble();
                if (!nothing(field("CID"))) totalCID += field("CID").toDouble();
            }
        }
        // The total row belongs to the 2010-07 format; the older ones get a plain empty row in its
        // place. TOTAL spans columns 1 to 12 so that the sums fall under BC in 13 and CID in 14.
        if (f == Annex1::F2010L07) {
            const int r = append(true);
            cell(g, r, 1, r, 12, QStringLiteral("TOTAL"), -1);
            cell(g, r, 13, r, 13, QString::number(qint64(modGenerals::RoundHalfUp(Value(totalBC), 0))), 2);
            cell(g, r, 14, r, 14, QString::number(qint64(modGenerals::RoundHalfUp(Value(totalCID), 0))), 2);
            cell(g, r, 15, r, last, QString(), -1);
            QFont bold = font;
            bold.setBold(true);
            bold.setPointSizeF(font.pointSizeF() + 2);
            g->SetTextFont(2, r, 1, bold);
            lines(g, r, 1, r, last, {1, 4});
            lines(g, r, last, r, last, {3});
        } else {
            append(true);
        }
        const int signature = append(true);
        cell(g, signature, 1, signature, last, QStringLiteral("Reprezentant legal,"), 2);
        // With seven rows or fewer to a page, the break is set at the row after the signature,
        // which is the blank row appended next.
        if (perPage <= 7) g->SetPageBreak(2, signature + 1, true);
        const int blank = append(f != Annex1::F2010L07);
        cell(g, blank, 1, blank, last, QString(), 2);

        declarations::ReadyPrintout(g);
        // Overrides the orientation taken from the list window above, so it has to come after that
        // call.
        if (f == Annex1::F2010L07) g->SetLandscape(true);
        // The 2007-01 and 2009-03 forms are wider than a portrait page: each page holds
        // all their columns, printed to the page's width.
        g->SetFitToPageWidth(f != Annex1::F2010L07);
        OpenSomPreview(g);
        // The grid belongs to the list window and serves its other lists, so the page-width
        // setting is undone and the rows are cleared. Both happen as soon as OpenSomPreview
        // returns, so a preview function must be done with the grid by then.
        g->SetFitToPageWidth(false);
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString context = QLatin1String(listContext(f));
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
    }
}

// The bounds are year x 12 + month: February 2009 is 24110 and still takes 2007-01, March is 24111
// and takes 2009-03. Before January 2007 the result is nullopt and the callers draw nothing,
// without a message.
std::optional<Annex1> annex1OfPeriod() {
    const int32_t p = Period();
    if (p >= 24127) return Annex1::F2010L07;
    if (p > 24110) return Annex1::F2009L03;
    if (p > 24084) return Annex1::F2007L01;
    return std::nullopt;
}

}  // namespace

void SetSomPreview(SomPreview preview) {
    previewHook() = std::move(preview);
}

// Looks the grid up by type and object name at each call, so renaming xSgr_Lst1 in the window ends
// in error 730 and not in a null pointer.
TabulorGrid* SomListGrid() {
    auto* g = DecSomListForm ? DecSomListForm->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modDecSom"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

void OpenSomPreview(TabulorGrid* grid) {
    declarations::ShowPrintout(grid, previewHook());
}

// The window is stored before the annex is chosen, because the drawing reads it from
// DecSomListForm. With no list, no selected entry or another text, nothing is printed; the two
// texts must match the list entries exactly.
void SelLsDecSom(QWidget* form) {
    DecSomListForm = form;
    auto* lst = form ? form->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    const QString chosen = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    if (chosen == QLatin1String("Anexa CAP1 - asigurati"))
        LsDecSom_1();
    else if (chosen == QLatin1String("Anexa CAP2 - angajator"))
        LsDecSom_2();
}

void LsDecSom_1() {
    if (const auto f = annex1OfPeriod()) annex1(*f);
}

void CapLsDecSom_1() {
    if (const auto f = annex1OfPeriod()) annex1Head(*f);
}

// These entries fix the format of the body, or of the head in the Cap variants, without looking at
// the period.
void LsDecSom_1_2007L01() { annex1(Annex1::F2007L01); }
void LsDecSom_1_2009L03() { annex1(Annex1::F2009L03); }
void LsDecSom_1_2010L07() { annex1(Annex1::F2010L07); }
void CapLsDecSom_1_2007L01() { annex1Head(Annex1::F2007L01); }
void CapLsDecSom_1_2009L03() { annex1Head(Annex1::F2009L03); }
void CapLsDecSom_1_2010L07() { annex1Head(Annex1::F2010L07); }

}  // namespace modDecSom

}  // namespace corvalt::declarations
