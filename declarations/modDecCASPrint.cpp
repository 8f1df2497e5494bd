/*
 * Lays out the two printed annexes, the insured persons and the employer, as cells of the list
 * window's grid, previews them and empties the grid. SelLsDecCAS stores the window in
 * DecCASListForm, which the rest reads, and the chosen list entry leads to LsDecCAS_1 or
 * LsDecCAS_2; these pass periods from 2007-01 on to the layout functions. A layout runs its query
 * first, then sets up the page, has its Cap function add the columns, appends its rows and ends in
 * showAndEmpty. The kind selects the data: 1 the ST tables, 2 the contracts 6 and 7.
 */
#include "declarations/modDecCASPrint.h"

#include <QDate>
#include <QStringList>
#include <QListWidget>
#include <QTime>
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclListWindow.h"
#include "declarations/PrintoutPreview.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecITM.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace modDecCAS {

// Not owned. SelLsDecCAS sets it and nothing here clears it, so the window has to live as long as
// printing may be called; a direct call of a list function needs it set beforehand.
QWidget* DecCASListForm = nullptr;

namespace {

// Months as year x 12 + month: 2007 x 12 + 1 = 24085 is 2007-01, 24093 is 2007-09 and 24096 is
// 2007-12. The last is tested with "greater than", so the wording tied to it changes from 2008-01.
constexpr int32_t k2007L01 = 24085;
constexpr int32_t k2007L09 = 24093;
constexpr int32_t k2007L12 = 24096;
// The columns of Anexa 1.1. kWidths holds one entry more, as its entry 0 is a filler that lets the
// grid's column numbers from 1 index it directly.
constexpr int kColumns = 16;
constexpr int kThin = 1;
constexpr int kThick = 2;
// These numbers go straight to SetBordersWidth as the side, so the order and the values are not
// free to change.
enum Side { Left = 1, Top = 2, Right = 3, Bottom = 4 };
// Passed to SetCellAlignment as plain numbers, so the values are fixed in the same way.
enum Align { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

// A static inside the function is built at its first use, so SetCasPreview works even when it is
// called while other statics are still being set up.
CasPreview& previewHook() {
    static CasPreview h;
    return h;
}

// Raises 730 both when no window is set and when the window has no such grid, so callers can use
// the result without a null test. They do so inside their try blocks, which turn the error into a
// message.
TabulorGrid* listGrid() {
    auto* g = DecCASListForm ? DecCASListForm->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modDecCAS"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// Null, empty and a text of blanks all count as missing; the number 0 does not, so stored prints
// it as 0.
bool nothing(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

// A number read from a field; a number's text carries the decimal comma, so only a text
// is parsed.
double num(const Value& v) {
    if (nothing(v)) return 0.0;
    if (!v.isString()) return v.toDouble();
    // A text that is not a number reads as 0 and raises nothing. QString reads it with a decimal
    // point whatever the user's locale, so "12.5" gives 12.5.
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

// A value as stored: a whole number without decimals, a text as it is.
QString stored(const Value& v) {
    if (nothing(v)) return QString();
    if (v.isString()) return v.toText();
    const double d = v.toDouble();
    // The way through qint64 prints 1500.0 as 1500 and a thirteen-digit personal code with all its
    // digits, which a double holds exactly. A value with decimals, such as 12.5, fails the
    // comparison and keeps its own text.
    return d == double(qint64(d)) ? QString::number(qint64(d)) : v.toText();
}

// Kind 1 reads the table ending in ST, any other kind the plain one; with the archive flag kind 1
// gives pArhXA11ST.
QString insuredTable(int16_t kind) {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) +
           (kind == 1 ? QStringLiteral("XA11ST") : QStringLiteral("XA11"));
}
QString employerTable(int16_t kind) {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) +
           (kind == 1 ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
}
// Begins with AND, so it has to follow a WHERE condition. Kinds 0 and 1 share the second form, so
// an insured row printed for kind 2 is not printed for kind 0 as well.
QString contracts(int16_t kind) {
    return kind == 2 ? QStringLiteral(" AND CM in (6, 7)") : QStringLiteral(" AND CM not in (6, 7)");
}

// The sheet's column widths, in widths of "X" (SetColWidth adds one).
const double kWidths[kColumns + 1] = {0,   7.5, 3.5, 1.5, 2.5,  1.5,  6.5,  6.5, 5.5,
                                      6.5, 6.5, 1.5, 5.5, 14.5, 14.5, 14.5, 14.5};

// A short-lived helper over a grid it does not own. It keeps the row height, so that the rows
// appended through one Sheet come out equally high.
struct Sheet {
    TabulorGrid* g;
    int h;
    // Joins the cells when the range spans several columns or rows, then sets text and alignment
    // on its top left cell, which stands for the whole range.
    void cell(int r, int c1, int c2, const QString& text, int align = AlignLeft, int r2 = 0) const {
        // A last row of 0 means a single row; the sheet's own rows are numbered from 1, so 0 is
        // free for this.
        if (!r2) r2 = r;
        if (c2 > c1 || r2 > r) g->SetCoveredCellsRowCol(r, c1, r2, c2);
        g->SetCellValue(r, c1, text);
        g->SetCellAlignment(0, 0, r, c1, align);
    }
    void line(int r1, int c1, int r2, int c2, std::initializer_list<int> sides, int width = kThin) const {
        // One call for each side over the same range, so a bottom line from column 1 to the last
        // underlines a full row.
        for (int side : sides) g->SetBordersWidth(r1, c1, r2, c2, side, width);
    }
    // Adds rows after the last one and returns the number of the first. On an empty grid append(9)
    // returns 1 and the next append(6) returns 10; the fixed row numbers of the headings depend on
    // the grid being empty at the start.
    int append(int count) const {
        const int first = g->GetRowCount() + 1;
        g->InsertRows(first, count);
        for (int r = first; r < first + count; ++r) g->SetRowHeight(r, h);
        return first;
    }
};

int rowHeight() {
    double spacing =
        WindowControls(DecCASListForm).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
    // A blank or unreadable spacing parses to 0 and falls back to 1, single spacing, so that rows
    // cannot come out with no height.
    if (spacing <= 0) spacing = 1;
    return modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(DecCASListForm, 0, 0, QStringLiteral("X")),
                                     spacing);
}

// The closing of a printout: the sheet centred vertically, the preview, the sheet emptied.
// Annex 1.1 (`ownPage`) prints its 16 columns on the width of the page and keeps its
// own footer, the page numbers, which the list window would empty on every page.
void showAndEmpty(TabulorGrid* g, bool ownPage = false) {
    // Null when the form is another kind of window; the footer steps are then skipped and the
    // printout is shown all the same.
    auto* window = qobject_cast<declarations::DeclListWindow*>(DecCASListForm);
    declarations::ReadyPrintout(g);
    // Page fit and footer are set for this one printout and put back after the preview, since the
    // grid and the window also serve other lists.
    g->SetFitToPageWidth(ownPage);
    if (window) window->KeepPageFooter(ownPage);
    declarations::ShowPrintout(g, previewHook());
    if (window) window->KeepPageFooter(false);
    g->SetFitToPageWidth(false);
    // The grid is emptied as soon as ShowPrintout returns, so a preview set through SetCasPreview
    // has to be done with the grid by then.
    modLsUtils::ClearListGrid(g);
    shell::LsPageRows.reset();
}

// "[number]description", logged under `context`.
QString logged(const corvalt::Error& e, const QString& context) {
    const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
    Host().logError(detail, context);
    return detail;
}

// The answer for periods before 2007-01: a box that names the function, with the grid left alone.
void notImplemented(const char* routine) {
    wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in modDecCAS::") + QLatin1String(routine), QString(), 0,
                       QString(), 0);
}

}  // namespace

// The hook starts out empty, so passing an empty preview brings back the starting state.
void SetCasPreview(CasPreview preview) {
    previewHook() = std::move(preview);
}

void ClearFooterLines(TabulorGrid* grid, const QFont& font) {
    modDecITM::ClearFooterLines(grid, font);
}

void SelLsDecCAS(QWidget* form, int16_t kind) {
    // Stored before the entry is looked up, so the window is remembered even when no annex is
    // printed.
    DecCASListForm = form;
    auto* lst = form ? form->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    // Without a form, a list or a current entry this stays an empty text, which should match none
    // of the captions below.
    const QString chosen = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
    // The entry is recognised by its exact caption, so a caption changed in the list has to change
    // here too. The text picks the annex alone; the kind comes from the caller and is not derived
    // from it.
    if (chosen == QLatin1String("Anexa A11 - asigurati") || chosen == QLatin1String(kA11Professional))
        LsDecCAS_1(period, kind);
    else if (chosen == QLatin1String("Anexa A12 - angajator") || chosen == QLatin1String(kA12Professional))
        LsDecCAS_2(period, kind);
}

void LsDecCAS_1(int32_t period, int16_t kind) {
    if (period >= k2007L01)
        LsDecCAS_1_2007L01(period, kind);
    else
        notImplemented("LsDecCAS_1");
}

// LsDecCAS_1_2007L01 comes through here with the period it was itself chosen by, so from there the
// second branch is not reached.
void CapLsDecCAS_1(int32_t period, int16_t kind) {
    if (period >= k2007L01)
        CapLsDecCAS_1_2007L01(kind);
    else
        notImplemented("CapLsDecCAS_1");
}

void LsDecCAS_2(int32_t period, int16_t kind) {
    if (period >= k2007L01)
        LsDecCAS_2_2007L01(period, kind);
    else
        notImplemented("LsDecCAS_2");
}

// Takes no kind, because this step adds nothing but columns, and they are the same for all kinds.
void CapLsDecCAS_2(int32_t period) {
    if (period >= k2007L01)
        CapLsDecCAS_2_2007L01();
    else
        notImplemented("CapLsDecCAS_2");
}

// Adds the columns and the nine heading rows. It has to run on the empty grid before a person is
// appended, because it writes to rows 1 to 9 and columns 1 to 16 by number.
void CapLsDecCAS_1_2007L01(int16_t kind) {
    try {
        TabulorGrid* g = listGrid();
        const Sheet s{g, rowHeight()};
        auto employer =
            DBConn->Execute(QStringLiteral("SELECT Den,CF,Rj,Rn,Ra,CNPA FROM ") + employerTable(kind) +
                            QStringLiteral(" WHERE cod_unit=%1 AND AN=%2 AND LN=%3")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s));
        // The heading needs the month's employer row, of the ST table for kind 1. The error raised
        // without one is caught at the end of this function and shown there.
        if (!employer || employer->IsEmpty())
            throw corvalt::Error(
                3021, QStringLiteral("CapLsDecCAS_1"),
                QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        employer->MoveFirst();
        auto f = [&employer](const char* n) {
            return employer->Fields()->Item(Value(QLatin1String(n)))->Value();
        };
        const QString name = nothing(f("Den")) ? QStringLiteral(" ") : f("Den").toText().trimmed();
        // An employer without a fiscal code, blank or 0, is identified by the personal code in
        // CNPA instead.
        const QString code = num(f("CF")) == 0 ? stored(f("CNPA")) : stored(f("CF"));
        // Register letter, number and year joined by slashes: J, 12 and 1999 give "J/12/1999", and
        // a missing number prints as 0. The professional incomes carry "$" in its place, as in
        // Anexa 1.2.
        const QString registration =
            kind == 2 ? QStringLiteral("$")
                      : (nothing(f("Rj")) ? QStringLiteral(" ") : f("Rj").toText().trimmed()) +
                            QLatin1Char('/') + QString::number(qint64(num(f("Rn")))) + QLatin1Char('/') +
                            QString::number(qint64(num(f("Ra"))));

        const double w = modLsUtils::GetTextWidth(DecCASListForm, 0, 0, QStringLiteral("X"));
        // The new columns go behind the existing ones but are then addressed as 1 to 16, which
        // holds on a grid without columns.
        g->InsertCols(g->GetColCount() + 1, kColumns);
        for (int c = 1; c <= kColumns; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, kWidths[c]);
        s.append(9);
        // The nine rows just added are the heading, so the persons begin at row 10, the number the
        // caller has put in LsPageRows.
        g->SetFrozenRows(9, 9);

        // Rows 1 and 2 form a box with a thick top and bottom line. Row 3 stays empty as the gap
        // to the table heading below.
        s.line(1, 1, 1, kColumns, {Top}, kThick);
        s.cell(1, 1, 12, QStringLiteral("DENUMIRE ANGAJATOR"));
        s.line(1, 1, 2, 1, {Left});
        s.cell(1, 13, 14, QStringLiteral("CUI (COD FISCAL)"), AlignCentre);
        s.cell(1, 15, 16, QStringLiteral("NR. INREG. REG. COMERTULUI"), AlignRight);
        s.line(1, 16, 2, 16, {Right});
        s.cell(2, 1, 12, name);
        s.cell(2, 13, 14, code, AlignCentre);
        s.cell(2, 15, 16, registration, AlignRight);
        s.line(2, 1, 2, kColumns, {Bottom}, kThick);

        // Heading rows 4 to 9 mirror the six rows written for a person: row 4 stands over the
        // first, row 7 over the day counts and incomes, row 9 over the benefit figures. Moving a
        // column in one place means moving it in the other.
        s.line(4, 1, 4, kColumns, {Top}, kThick);
        s.cell(4, 1, 1, QStringLiteral("Nr. crt."), AlignRight);
        s.cell(4, 2, 5, QStringLiteral("Norma zilnica"), AlignCentre);
        s.cell(4, 8, 15, QStringLiteral("NUME SI PRENUME ASIGURAT"));
        s.cell(4, 16, 16, QStringLiteral("COD ASIGURAT"), AlignRight);
        s.cell(5, 1, 5, QStringLiteral("Tip rectificare"));
        s.cell(5, 6, 6, QStringLiteral("ZCFP"), AlignRight);
        s.cell(5, 8, 12, QStringLiteral("NUME SI PRENUME ASIGURAT"));
        s.cell(5, 13, 15, QStringLiteral("<-- inainte de rectificare -->"), AlignCentre);
        s.cell(5, 16, 16, QStringLiteral("COD ASIGURAT"), AlignRight);
        s.cell(6, 1, 5, QStringLiteral("Contract de munca"));
        s.cell(6, 6, 6, QStringLiteral("TOTAL"), AlignRight);
        s.cell(6, 7, 9, QStringLiteral("<-- in conditii -->"), AlignCentre);
        s.cell(6, 10, 11, QStringLiteral("Indic."), AlignRight);
        s.cell(6, 13, 13, QStringLiteral("TOTAL VENIT"), AlignRight);
        s.cell(6, 14, 16, QStringLiteral("<-- in conditii -->"), AlignCentre);
        s.cell(7, 1, 5, QStringLiteral("C. M. timp partial"));
        const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
        const std::pair<int, const char*> row7[] = {{6, "ZILE"},       {7, "Norm."},    {8, "Deos."},
                                                    {9, "Spec."},      {10, "C. Sp."},  {14, "Normale"},
                                                    {15, "Deosebite"}, {16, "Speciale"}};
        // Column 10 is joined with the narrow column 11, here, in row 9 and in the persons' rows,
        // so the figures stand under their captions.
        for (const auto& [c, t] : row7) s.cell(7, c, c == 10 ? 11 : c, QLatin1String(t), AlignRight);
        // 2007-12 is 24096 and still prints the short caption; 2008-01, 24097, is the first month
        // with the longer one.
        s.cell(7, 13, 13, period > k2007L12 ? QStringLiteral("BRUT, din care") : QStringLiteral("DIN CARE"),
               AlignRight);
        s.cell(8, 1, 5, QStringLiteral("Pensionar"));
        s.cell(8, 6, 11, QStringLiteral("Z. prest. In cond. / din care"), AlignCentre);
        s.cell(8, 13, 13, QStringLiteral("CAS datorat"), AlignRight);
        s.cell(8, 14, 14, QStringLiteral("Total venit"), AlignRight);
        s.cell(8, 15, 16, QStringLiteral("din care"), AlignCentre);
        s.cell(9, 1, 5, QStringLiteral("Somer"));
        const std::pair<int, const char*> row9[] = {
            {6, "Norm."},        {7, "Deos."},          {8, "Spec."},   {9, "BCCAS"},  {10, "FAAMBP"},
            {13, "de asigurat"}, {14, "Asig. din I&P"}, {15, "BC CAS"}, {16, "FAAMBP"}};
        for (const auto& [c, t] : row9) s.cell(9, c, c == 10 ? 11 : c, QLatin1String(t), AlignRight);
        for (int r = 4; r <= 9; ++r) {
            s.line(r, 1, r, 1, {Left});
            // No line after columns 2, 3, 4 and 10: they lie inside the joined label area and the
            // joined pair 10 and 11.
            for (int c : {1, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}) s.line(r, c, r, c, {Right});
            // Row 9 is left out because it gets the thick line that closes the heading.
            if (r < 9) s.line(r, 1, r, kColumns, {Bottom});
        }
        s.line(9, 1, 9, kColumns, {Bottom}, kThick);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("modDecCAS::CapLsDecCAS_1_2007L01");
        logged(e, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context,
                           e.numberAndDescription(), 16, kTitle, 0);
    }
}

void LsDecCAS_1_2007L01(int32_t period, int16_t kind) {
    const QString table = insuredTable(kind);
    const QString where =
        QStringLiteral(" WHERE cod_unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    // Stays null until the grid is found, which tells the handler whether there is anything to
    // empty.
    TabulorGrid* g = nullptr;
    try {
        // One row with TipD '1' makes the whole printout a rectifying one. The count is read back
        // under the alias TipD.
        auto test = DBConn->Execute(QStringLiteral("SELECT count(*) AS TipD FROM ") + table + where +
                                    QStringLiteral(" AND TipD = '1'") + contracts(kind));
        const bool rectifying = test && !test->IsEmpty() && test->GetFldAsLong(QStringLiteral("TipD")) != 0;
        // A rectifying printout lists the rectified rows alone: with 40 rows of which 2 have TipD
        // '1', two persons are printed. Otherwise the rows with '0', a blank or no TipD are taken.
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where + contracts(kind) +
                            (rectifying ? QStringLiteral(" AND TipD = '1'")
                                        : QStringLiteral(" AND COALESCE(TipD, '0') IN ('0', ' ', '')")) +
                            QStringLiteral(" ORDER BY Nume"));
        if (!rs) return;
        // Leaves before the busy state is set and before the grid is touched, so there is nothing
        // to undo.
        if (rs->IsEmpty()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        g = listGrid();
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(DecCASListForm);
        g->SetLandscape(modLsUtils::IsLandscape(DecCASListForm));
        // Kept for the end of the sheet, where it decides whether the signature goes on a page of
        // its own.
        const int perPage = modLsUtils::GetRowsPerPage(DecCASListForm, g, 2);
        const Sheet s{g, rowHeight()};
        modLsUtils::SetPageMargins(g);
        ClearFooterLines(g, font);
        shell::LsPageRows = std::vector<int32_t>{10};
        // Has to come before the first person, as it brings the columns and rows 1 to 9.
        CapLsDecCAS_1(period, kind);

        // The headers take a whole point size, so a font of 10.5 points prints them at 11.
        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        // Taken once, so that the date and the time in the header belong to the same moment even
        // around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        g->SetHeaderText(1, 1, QStringLiteral("Nr. _____________ din ziua ____, luna ____, anul ________"),
                         size, false);
        g->SetHeaderText(1, 3, QStringLiteral("Anexa 1.1"), size, false);
        g->SetHeaderText(2, 3, QStringLiteral("la normele metodologice"), size, false);
        g->SetHeaderText(3, 3,
                         QStringLiteral("Data : ") + now.date().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" Ora : ") + now.time().toString(QStringLiteral("hh:mm:ss")),
                         size, false);
        g->SetHeaderText(4, 3, QStringLiteral("Nr. pagini : $N"), size, false);
        // Exactly one of the two boxes gets the X, by the same flag that chose the rows.
        g->SetHeaderText(5, 2,
                         QStringLiteral("D E C L A R A T I E    initiala: [") +
                             (rectifying ? QStringLiteral(" ") : QStringLiteral("X")) +
                             QStringLiteral("]    rectificativa: [") +
                             (rectifying ? QStringLiteral("X") : QStringLiteral(" ")) + QStringLiteral("]"),
                         size, true);
        g->SetHeaderText(
            6, 2, QStringLiteral("privind evidenta nominala a asiguratilor si a obligatiilor de plata"), size,
            true);
        g->SetHeaderText(7, 2, QStringLiteral("catre bugetul asigurarilor sociale de stat"), size, true);
        g->SetHeaderText(
            8, 2, QStringLiteral("pentru luna %1 anul %2").arg(GCf_L_s, 2, 10, QLatin1Char('0')).arg(GCf_A_s),
            size, true);
        g->SetFooterText(1, 1, QStringLiteral("Pagina: $P/$N"), size, false);
        // The sheet is numbered from 1, so row 0 and column 0 hold nothing to print and are
        // hidden.
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);

        // Counts the persons in the order of the query, by name; it is not stored, so a person's
        // number can differ between two printouts.
        int number = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            auto f = [&rs](const char* n) { return rs->Fields()->Item(Value(QLatin1String(n)))->Value(); };
            // Leaves the cell blank for 0, a negative or a missing value, where stored alone would
            // print a 0.
            auto positive = [&f](const char* n) { return num(f(n)) > 0 ? stored(f(n)) : QString(); };
            // Six rows for a person: the first takes rows 10 to 15, the second 16 to 21. The
            // offsets 0 to 5 below count from r.
            const int r = s.append(6);
            s.cell(r, 1, 1, QString::number(++number), AlignRight);
            s.cell(r, 2, 5, stored(f("Norma")), AlignRight);
            s.cell(r, 8, 15, nothing(f("Nume")) ? QString() : f("Nume").toText());
            s.cell(r, 16, 16, stored(f("CNP")), AlignRight, r + 1);
            s.cell(r + 1, 1, 2, QStringLiteral("Tip rectificare"));
            s.cell(r + 1, 6, 6, stored(f("NrZ_CFP")), AlignRight);
            s.cell(r + 1, 8, 15, nothing(f("NumeAnt")) ? QString() : f("NumeAnt").toText());
            s.cell(r + 2, 1, 2, QStringLiteral("Contr. de munca"));
            s.cell(r + 3, 1, 2, QStringLiteral("C. M. timp partial"));
            s.cell(r + 4, 1, 2, QStringLiteral("Pensionar"));
            s.cell(r + 5, 1, 2, QStringLiteral("Somer"));
            // Before 2007-09 a contract code above 0 prints as X, from then on as the code itself.
            // A row with CM 1 thus shows X for 2007-08 and 1 for 2007-09; without a code the box
            // stays empty.
            const QString contract =
                num(f("CM")) > 0 ? (period < k2007L09 ? QStringLiteral("X") : stored(f("CM"))) : QString();
            // In the order of the captions in rows r + 1 to r + 5: rectification type, contract,
            // part-time contract, pensioner, unemployed. The entries pair with markRows by index,
            // so CV, the third, lands on r + 3.
            const QString marks[] = {nothing(f("TipR")) ? QString() : f("TipR").toText(), contract,
                                     positive("CV"), positive("PE"),
                                     num(f("SOM")) > 0 ? QStringLiteral("X") : QString()};
            const int markRows[] = {r + 1, r + 2, r + 3, r + 4, r + 5};
            // The brackets stand in columns 3 and 5 around the mark in column 4, so an empty mark
            // still prints as an empty box.
            for (int i = 0; i < 5; ++i) {
                s.cell(markRows[i], 3, 3, QStringLiteral("["), AlignRight);
                s.cell(markRows[i], 4, 4, marks[i], AlignCentre);
                s.cell(markRows[i], 5, 5, QStringLiteral("]"), AlignLeft);
            }
            s.cell(r + 1, 16, 16, num(f("CNPAnt")) != 0 ? stored(f("CNPAnt")) : QString(), AlignRight, r + 2);
            // Pairs of grid column and field for the fourth row, which falls under heading row 7:
            // days in columns 6 to 9, the Ind_CS mark in 10, incomes from 13 on.
            const std::pair<int, const char*> days[] = {{6, "TT"},   {7, "NN"},      {8, "DD"},
                                                        {9, "SS"},   {10, "Ind_CS"}, {13, "TV"},
                                                        {14, "TVN"}, {15, "TVD"},    {16, "TVS"}};
            for (const auto& [c, n] : days) s.cell(r + 3, c, c == 10 ? 11 : c, stored(f(n)), AlignRight);
            // The same for the sixth row, under heading row 9. A stored 0 is printed as 0 here,
            // unlike in the marks above.
            const std::pair<int, const char*> benefits[] = {{6, "PP"},      {7, "PPD"},       {8, "PPS"},
                                                            {9, "PPCAS"},   {10, "PPFAAMBP"}, {13, "CASAT"},
                                                            {14, "CASTOT"}, {15, "BASS"},     {16, "FAAMBP"}};
            for (const auto& [c, n] : benefits) s.cell(r + 5, c, c == 10 ? 11 : c, stored(f(n)), AlignRight);
            s.line(r + 5, 1, r + 5, kColumns, {Bottom});
        }
        // An empty row joined over the full width carries the thick line that closes the table,
        // whatever the number of persons.
        const int closing = s.append(1);
        s.cell(closing, 1, kColumns, QString());
        s.line(closing, 1, closing, kColumns, {Bottom}, kThick);
        QString nume = QStringLiteral("nume"), prenume = QStringLiteral("prenume");
        // The same function is asked twice, and the text passed to it chooses the part of the name
        // that comes back.
        const QString representative = GetRepLegCAS(nume) + QLatin1Char(' ') + GetRepLegCAS(prenume);
        const int signature = s.append(1);
        // When a page holds 11 rows or fewer, the signature row is forced onto a new page; with 12
        // or more it stays where it falls.
        if (perPage <= 11) g->SetPageBreak(2, signature, true);
        // Name and signature line share one joined cell, so 25 blanks keep them apart.
        s.cell(signature, 1, kColumns,
               QStringLiteral("Reprezentant legal : ") + representative + QString(25, QLatin1Char(' ')) +
                   QStringLiteral("Semnatura si stampila .................."),
               AlignRight);

        showAndEmpty(g, true);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString context = QStringLiteral("modDecCAS::LsDecCAS_1_2007L01");
        logged(e, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context,
                           e.numberAndDescription(), 0, QString(), 0);
        // What was already drawn is removed, because the next list counts its rows from an empty
        // grid.
        if (g) modLsUtils::ClearListGrid(g);
        shell::LsPageRows.reset();
    }
}

namespace {

// Anexa 1.2 is drawn on 29 equal narrow columns; its cells are spans of them, so a row can be
// divided without regard to its neighbours.
constexpr int kA12Columns = 29;

// The employer amounts, counts and rates that the professional incomes' annex prints as 0.
const char* const kA12Zeroed[] = {
    "TBASS",    "TBASS_N",  "TBASS_D",   "TBASS_S", "CASAN",   "CASAN_CM", "NrCazAD",  "SumaAD",
    "CASVir",   "PCAMBP",   "CAAMBP",    "PFAAMBP", "NrCazIT", "NrPPIT",   "TSumaIT",  "SumaIT",
    "NrCazTT",  "NrPPTT",   "TSumaTT",   "SumaTT",  "NrCazRT", "NrPPRT",   "TSumaRT",  "SumaRT",
    "NrCazCurs", "NrPPCC",  "TSumaCC",   "SumaCurs", "CASS145A", "Contr_CM", "FAMBPV"};
// The employer columns printed as stored in every kind.
const char* const kA12Kept[] = {"DCZZ",   "DCLL",   "DCAA",  "Den",  "CF",      "Rn",     "Ra",
                                "CNPA",   "CodCAEN", "A_Loca", "A_Str", "A_Nr", "A_Bl",    "A_Sc",
                                "A_Et",   "A_Ap",   "Telefon", "A_Jud", "A_Sect", "E_mail", "SNume",
                                "SPrenume", "SFunc", "NrF"};

// The employer row of the month joined with the sums of its insured rows; kind 1 reads
// the technical-unemployment tables, kind 2 the contracts 6 and 7 with no employer amounts.
QString a12Sql(int16_t kind) {
    QStringList columns{QStringLiteral("pXA12.AN"), QStringLiteral("pXA12.LN")};
    for (const char* c : kA12Kept) columns << QStringLiteral("pXA12.") + QLatin1String(c);
    columns << (kind == 2 ? QStringLiteral("'$' AS Rj") : QStringLiteral("pXA12.Rj"));
    // Kind 2 selects constants under the same names, so the layout reads the same fields for all
    // kinds and needs no tests of its own.
    for (const char* c : kA12Zeroed)
        columns << (kind == 2 ? QStringLiteral("0 AS ") + QLatin1String(c) : QStringLiteral("pXA12.") + QLatin1String(c));
    // The sums of the insured rows take the names the form uses, such as TV as FS. TIPD becomes a
    // blank for none, '0' or a blank, and 'R' for the rest; the layout trims it and takes an empty
    // text for an initial declaration.
    columns << QStringLiteral("pXA11.TV AS FS") << QStringLiteral("pXA11.TVN AS FSN") << QStringLiteral("pXA11.TVD AS FSD")
            << QStringLiteral("pXA11.TVS AS FSS") << QStringLiteral("pXA11.CASAT AS CASS")
            << QStringLiteral("pXA11.NRM AS NrM")
            << QStringLiteral("CASE WHEN COALESCE(pXA12.tipd,'0')='0' OR COALESCE(pXA12.tipd,' ')=' ' THEN ' ' "
                              "ELSE 'R' END AS TIPD");
    // The average number of insured: the days over the norm, in hundredths rounded half
    // up in whole-number arithmetic, the same figure on both engines; no norm gives 0.
    const QString n = QString::number(GCf_ZiNorm);
    // With a norm of 21 and 1000 days: 1000 x 200 + 21 = 200021, divided by 42 in whole numbers is
    // 4762, and over 100.0 it is 47.62. The 200 and the added norm do the rounding, so the first
    // division has to stay a whole-number one.
    const QString nrm = GCf_ZiNorm > 0
                            ? QStringLiteral("(SUM(COALESCE(NN,0)+COALESCE(DD,0)+COALESCE(SS,0))*200+") + n +
                                  QStringLiteral(")/(2*") + n + QStringLiteral(")/100.0")
                            : QStringLiteral("0");
    // The last argument fills all three places of %4: nothing inside the subquery, "pXA12." in the
    // outer condition, where the bare names would be ambiguous.
    auto month = [](const QString& alias) {
        return QStringLiteral("%4Cod_Unit = %1 AND %4AN = %2 AND %4LN = %3")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(alias);
    };
    const QString insured = DBUtils::MonthTable(kind == 1 ? QStringLiteral("XA11ST") : QStringLiteral("XA11"));
    const QString employer = DBUtils::MonthTable(kind == 1 ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
    // The subquery is grouped to one row for the month and joined to the employer row. If the
    // month has no insured row of this kind, or no employer row, the result is empty and no form
    // is printed.
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + employer +
           QStringLiteral(" pXA12, (SELECT Cod_Unit, An, Ln, sum(TV) TV, sum(TVN) TVN, sum(TVD) TVD, sum(TVS) TVS, "
                          "sum(CASAT) CASAT, ") +
           nrm + QStringLiteral(" NRM FROM ") + insured + QStringLiteral(" WHERE ") + month(QString()) + contracts(kind) +
           QStringLiteral(" GROUP BY Cod_Unit, An, Ln) pXA11 WHERE ") + month(QStringLiteral("pXA12.")) +
           QStringLiteral(" AND pXA11.Cod_Unit = pXA12.Cod_Unit and pXA11.An = pXA12.An and pXA11.Ln = pXA12.Ln");
}

}  // namespace

// Adds columns and no text, since the captions of this annex are part of its body.
void CapLsDecCAS_2_2007L01() {
    try {
        TabulorGrid* g = listGrid();
        const double w = modLsUtils::GetTextWidth(DecCASListForm, 0, 0, QStringLiteral("X"));
        const int first = g->GetColCount() + 1;
        g->InsertCols(first, kA12Columns);
        // The same width for all 29, so the width of a cell follows from the number of columns it
        // spans.
        for (int c = first; c < first + kA12Columns; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, 3.5);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("modDecCAS::CapLsDecCAS_2_2007L01");
        logged(e, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context,
                           e.numberAndDescription(), 16, kTitle, 0);
    }
}

void LsDecCAS_2_2007L01(int32_t period, int16_t kind) {
    TabulorGrid* g = nullptr;
    try {
        // Runs before the grid is looked up, so an error in the query leaves the grid as it was.
        auto rs = DBConn->Execute(a12Sql(kind));
        if (!rs) return;
        if (rs->IsEmpty()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        rs->MoveFirst();
        auto f = [&rs](const char* n) { return rs->Fields()->Item(Value(QLatin1String(n)))->Value(); };
        auto text = [&f](const char* n) { return nothing(f(n)) ? QString() : f(n).toText().trimmed(); };
        // Missing parts read as 0 and give an invalid date; the caption then prints with its day,
        // month and year left blank.
        const QDate paid(int(num(f("DCAA"))), int(num(f("DCLL"))), int(num(f("DCZZ"))));
        const QString rectifying = f("TIPD").toText().trimmed();

        g = listGrid();
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(DecCASListForm);
        g->SetLandscape(modLsUtils::IsLandscape(DecCASListForm));
        modLsUtils::GetRowsPerPage(DecCASListForm, g, 2);
        const Sheet s{g, rowHeight()};
        modLsUtils::SetPageMargins(g);
        ClearFooterLines(g, font);
        // This annex has no heading rows of its own, so its content begins at row 1.
        shell::LsPageRows = std::vector<int32_t>{1};
        // Adds the 29 columns that the cells below are placed in, so it comes before the rows.
        CapLsDecCAS_2(period);

        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        const QDateTime now = QDateTime::currentDateTime();
        g->SetHeaderText(1, 1, QStringLiteral("Nr. __________ din ziua ___ luna ___ anul _____"), size, false);
        g->SetHeaderText(1, 3, QStringLiteral("Anexa 1.2"), size, false);
        g->SetHeaderText(2, 3, QStringLiteral("la normele metodologice"), size, false);
        g->SetHeaderText(3, 3,
                         QStringLiteral("Data : ") + now.date().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" Ora : ") + now.time().toString(QStringLiteral("hh:mm:ss")),
                         size, false);
        g->SetHeaderText(4, 3, QStringLiteral("Pagina: $P/$N"), size, false);
        g->SetHeaderText(5, 2,
                         QStringLiteral("DECLARATIE  initiala  [") +
                             (rectifying.isEmpty() ? QStringLiteral("X") : QStringLiteral(" ")) +
                             QStringLiteral("]    rectificativa  [") +
                             (rectifying.isEmpty() ? QStringLiteral(" ") : QStringLiteral("X")) + QStringLiteral("]"),
                         size, true);
        g->SetHeaderText(6, 2,
                         QStringLiteral("Privind evidenta nominala a asiguratilor si a obligatiilor de plata catre bugetul"),
                         size, true);
        g->SetHeaderText(7, 2,
                         QStringLiteral("asigurarilor sociale de stat pentru luna : ") +
                             modGenerals::LunAn(GCf_L_s, GCf_A_s),
                         size, true);
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));

        constexpr int n = kA12Columns;
        // The 36 rows of the form are added in one go, so a cell can be filled in whatever order
        // suits the code.
        const int first = s.append(36);
        // Turns a row number of the form, from 1, into a grid row; the numbers in the calls below
        // are those of the printed form.
        auto at = [first](int row) { return first + row - 1; };
        // A cell of row `row` (1 to 36) over columns c1 to c2.
        auto put = [&](int row, int c1, int c2, const QString& t, int align = AlignLeft, int rows = 1) {
            // A height above 1 becomes the last row of the range: two rows from row 27 end at 27 +
            // 2 - 1 = 28. Otherwise 0 is passed, which cell takes as a single row.
            s.cell(at(row), c1, c2, t, align, rows > 1 ? at(row) + rows - 1 : 0);
        };
        // Prints a field as stored and to the right; a 0 is printed, a missing value leaves the
        // cell blank.
        auto value = [&](int row, int c1, int c2, const char* name) { put(row, c1, c2, stored(f(name)), AlignRight); };
        auto under = [&](int row, int width = kThin) { s.line(at(row), 1, at(row), n, {Bottom}, width); };

        put(1, 1, 24,
            QStringLiteral("Data stabilita pentru lichidarea drepturilor salariale :") + QStringLiteral(" zi ") +
                (paid.isValid() ? paid.toString(QStringLiteral("dd")) : QString()) + QStringLiteral(" , luna ") +
                (paid.isValid() ? paid.toString(QStringLiteral("MM")) : QString()) + QStringLiteral(" , an ") +
                (paid.isValid() ? paid.toString(QStringLiteral("yyyy")) : QString()));
        put(1, 25, 27, QStringLiteral("COD CAEN :"));
        value(1, 28, 29, "CodCAEN");
        s.line(at(1), 1, at(1), n, {Top}, kThick);
        under(1);
        put(2, 1, 1, QStringLiteral("A."));
        put(2, 2, 6, QStringLiteral("Denumire angajator :"));
        put(2, 7, 23, text("Den"));
        put(2, 24, 25, QStringLiteral("CNP :"), AlignRight);
        value(2, 26, 29, "CNPA");
        put(3, 1, 1, QStringLiteral("B."));
        put(3, 2, 5, QStringLiteral("CUI (Cod fiscal) :"));
        put(3, 6, 8, stored(f("CF")));
        put(3, 10, 10, QStringLiteral("C."));
        put(3, 11, 16, QStringLiteral("Nr. inreg. Reg. Comertului :"));
        // For kind 2 Rj is the "$" that a12Sql selects and stands alone; the other kinds add
        // number and year behind slashes.
        put(3, 17, 20,
            kind == 2 ? text("Rj")
                      : text("Rj") + QLatin1Char('/') + stored(f("Rn")) + QLatin1Char('/') + stored(f("Ra")));
        put(3, 22, 22, QStringLiteral("D."));
        put(3, 23, 26, QStringLiteral("Nr. mediu asigurati :"));
        // Two decimals even for a whole number, so 5 prints as 5.00, with a decimal point.
        put(3, 27, 29, QString::number(num(f("NrM")), 'f', 2), AlignRight);
        under(3);

        put(4, 1, 1, QStringLiteral("E."));
        put(4, 2, 10,
            period > k2007L12 ? QStringLiteral("Total venituri brute realizate")
                              : QStringLiteral("Total fond salarii brute realizate"));
        value(4, 11, 14, "FS");
        put(4, 16, 16, QStringLiteral("I."));
        put(4, 17, 25, QStringLiteral("Total BC CAS af. C&I cf. OUG 158"));
        value(4, 26, 29, "TBASS");
        put(5, 2, 14, QStringLiteral("din care :"));
        put(5, 17, 29, QStringLiteral("din care :"));
        under(5);
        // One entry for each of rows 6 to 8, pairing the income under normal, particular or
        // special conditions on the left with the contribution base for the same conditions on the
        // right.
        const struct {
            const char *left, *right, *caption, *income, *base;
        } conditions[] = {{"F.", "J.", "In conditii normale de munca :", "FSN", "TBASS_N"},
                          {"G.", "K.", "In conditii deosebite de munca :", "FSD", "TBASS_D"},
                          {"H.", "L.", "In conditii speciale de munca :", "FSS", "TBASS_S"}};
        for (int i = 0; i < 3; ++i) {
            const auto& c = conditions[i];
            put(6 + i, 1, 1, QLatin1String(c.left));
            put(6 + i, 2, 10, QLatin1String(c.caption));
            value(6 + i, 11, 14, c.income);
            put(6 + i, 16, 16, QLatin1String(c.right));
            put(6 + i, 17, 25, QLatin1String(c.caption));
            value(6 + i, 26, 29, c.base);
        }
        under(8);
        put(9, 1, 1, QStringLiteral("M."));
        put(9, 2, 25, QStringLiteral("Total contributii individuale de asigurari sociale de virat :"));
        value(9, 26, 29, "CASS");
        // The amounts of rows 10 to 22 come from the employer row, so kind 2 prints them as 0. The
        // total in row 9 is a sum over the insured rows and keeps its value there.
        put(10, 1, 1, QStringLiteral("N."));
        put(10, 2, 10, QStringLiteral("Total CAS datorata de angajator cf. L 19/2000 :"));
        value(10, 11, 14, "CASAN");
        put(10, 16, 16, QStringLiteral("O."));
        put(10, 17, 25, QStringLiteral("Total CAS dat. de ang. cf. OUG 158/2005 m. & c. :"));
        value(10, 26, 29, "CASAN_CM");
        put(11, 1, 1, QStringLiteral("P."));
        put(11, 2, 17, QStringLiteral("Ajutoare de deces de suportat din Bugetul Asigurarilor Sociale de Stat :"));
        put(11, 18, 20, QStringLiteral("numar cazuri:"));
        value(11, 21, 22, "NrCazAD");
        put(11, 24, 25, QStringLiteral("suma :"));
        value(11, 26, 29, "SumaAD");
        put(12, 1, 1, QStringLiteral("Q."));
        put(12, 2, 25, QStringLiteral("Total CAS angajator de virat :"));
        value(12, 26, 29, "CASVir");
        put(13, 1, 1, QStringLiteral("R."));
        put(13, 2, 17,
            QStringLiteral("Contr. de asig. pt. acc. de munca si boli prof., dat. de angajator L 346/2002, m. & c. :"));
        put(13, 18, 20, QStringLiteral("procent :"));
        // The rate gets three decimals, so 0.4 prints as 0.400.
        put(13, 21, 22, QString::number(num(f("PCAMBP")), 'f', 3), AlignRight);
        put(13, 24, 25, QStringLiteral("suma :"));
        value(13, 26, 29, "CAAMBP");
        under(13);
        put(14, 1, 1, QStringLiteral("S."));
        put(14, 2, 25, QStringLiteral("Total cuantum prest. de asig. soc. suportate din FAAMBP L 346, m. & c. :"));
        value(14, 26, 29, "PFAAMBP");
        under(14);
        put(15, 3, 13, QStringLiteral("Descriere"));
        put(15, 14, 16, QStringLiteral("Nr. cazuri"), AlignRight);
        put(15, 17, 20, QStringLiteral("Nr. tot. z. prest."), AlignRight);
        put(15, 21, 24, QStringLiteral("Cuant. tot. ind. AM"), AlignRight);
        put(15, 25, 28, QStringLiteral("din care din FAAMBP"), AlignRight);
        s.line(at(15), 2, at(15), 28, {Bottom});
        // Label, caption and four fields for each of rows 16 to 19: cases, days, total amount and
        // the part borne by the fund. The last entry, S4, has i = 3 and goes to row 19.
        const struct {
            const char *label, *caption, *cases, *days, *total, *fund;
        } benefits[] = {
            {"S1", "Indem. pt. incap. temp. de munca dat. AM si BP :", "NrCazIT", "NrPPIT", "TSumaIT", "SumaIT"},
            {"S2", "Indem. pt. tr. temp. alt LM dat. AM si BP :", "NrCazTT", "NrPPTT", "TSumaTT", "SumaTT"},
            {"S3", "Indem. pt. red. DNL dat. AM si BP :", "NrCazRT", "NrPPRT", "TSumaRT", "SumaRT"},
            {"S4", "Indem. pe dur. curs calif./rec. prof. :", "NrCazCurs", "NrPPCC", "TSumaCC", "SumaCurs"}};
        for (int i = 0; i < 4; ++i) {
            const auto& b = benefits[i];
            put(16 + i, 2, 2, QLatin1String(b.label));
            put(16 + i, 3, 14, QLatin1String(b.caption));
            value(16 + i, 15, 16, b.cases);
            value(16 + i, 17, 20, b.days);
            value(16 + i, 21, 24, b.total);
            value(16 + i, 25, 28, b.fund);
        }
        under(19);
        put(20, 1, 1, QStringLiteral("T."));
        put(20, 2, 23, QStringLiteral("Contrib. la asigurarile de sanatate cf. L 95/2006, art. 260(3) :"));
        put(20, 24, 25, QStringLiteral("Total :"), AlignRight);
        value(20, 26, 29, "CASS145A");
        put(21, 1, 1, QStringLiteral("U."));
        put(21, 2, 25,
            QStringLiteral("Contrib. pt. concedii si indemn. cf. art. 6(7) din OUG 158/2005, m. & c., sup. din FAAMBP :"));
        value(21, 26, 29, "Contr_CM");
        put(22, 1, 1, QStringLiteral("V."));
        put(22, 2, 25,
            QStringLiteral("Contrib.de asigurari pt. acc. munca si boli prof., de virat cf. L 346/2002, m. & c. :"));
        value(22, 26, 29, "FAMBPV");
        under(22, kThick);

        // The address always begins the second page.
        g->SetPageBreak(2, at(23), true);
        put(23, 1, 1, QStringLiteral("W."));
        put(23, 2, 29, QStringLiteral("Adresa angajator :"));
        // The thick line that closed row 22 is left on the first page, so the second page opens
        // with one of its own.
        s.line(at(23), 1, at(23), n, {Top}, kThick);
        put(24, 4, 7, QStringLiteral("Localitatea :"));
        put(24, 8, 15, text("A_Loca"));
        put(24, 18, 19, QStringLiteral("Strada :"));
        put(24, 20, 27, text("A_Str"));
        // Column of the caption, first and last column of the value, caption and field. "Bl." thus
        // stands in column 9 and its value in columns 10 to 13.
        const struct {
            int label, c1, c2;
            const char *caption, *name;
        } address[] = {{4, 5, 8, "Nr.", "A_Nr"},  {9, 10, 13, "Bl.", "A_Bl"}, {14, 15, 16, "Sc.", "A_Sc"},
                       {17, 18, 18, "Et.", "A_Et"}, {19, 20, 21, "Ap.", "A_Ap"}};
        for (const auto& a : address) {
            put(25, a.label, a.label, QLatin1String(a.caption));
            put(25, a.c1, a.c2, text(a.name));
        }
        put(25, 22, 23, QStringLiteral("Tel."));
        put(25, 24, 27, text("Telefon"), AlignRight);
        put(26, 4, 5, QStringLiteral("Judet"));
        // A_Jud holds the county as a number, which is turned into its name; without one the cell
        // stays blank.
        put(26, 6, 11, nothing(f("A_Jud")) ? QString() : OthersUtils::GetJudet_Den(int16_t(num(f("A_Jud")))));
        put(26, 12, 13, QStringLiteral("Sector"));
        put(26, 14, 14, text("A_Sect"));
        put(26, 15, 16, QStringLiteral("E-mail :"));
        put(26, 17, 27, text("E_mail"));
        under(26);
        // Too long for one row, so it is joined over rows 27 and 28; row 29 stays empty before the
        // names.
        put(27, 2, 29,
            QStringLiteral("Sub sanctiunile aplicate asupra falsului in acte publice,") +
                QStringLiteral(" declar ca am examinat aceasta declaratie si in conformitate cu informatiile") +
                QStringLiteral(" furnizate o declar corecta si completa"),
            AlignLeft, 2);
        put(30, 3, 4, QStringLiteral("Numele"));
        put(30, 5, 13, text("SNume"));
        put(30, 14, 15, QStringLiteral("Prenumele"));
        put(30, 16, 24, text("SPrenume"));
        put(30, 25, 29, QStringLiteral("Data _______________"));
        put(31, 3, 5, QStringLiteral("Functia *)"));
        put(31, 6, 14, text("SFunc"));
        put(32, 3, 12, QStringLiteral("*) Dir. General sau alta persoana autorizata"));
        put(32, 13, 22, QStringLiteral("Semnatura si stampila ____________________"));
        put(32, 23, 27, QStringLiteral("Nr. total file Anexa 1.1 :"), AlignRight);
        // The number of sheets is read from the employer row and not counted from Anexa 1.1, so
        // printing that annex does not change it.
        value(32, 28, 29, "NrF");
        put(34, 1, 11, QStringLiteral("Declaratie nominala pe suport magnetic"));
        // Printed as an empty box to be marked by hand, like the dotted lines around it.
        put(34, 12, 13, QStringLiteral("[  ]"));
        put(34, 15, 19, QStringLiteral("Nr. dischete / CD-ROM"));
        put(34, 20, 21, QStringLiteral("........"));
        put(35, 1, 11, QStringLiteral("Declaratie nominala transmisa pe cale electronica"));
        put(35, 12, 13, QStringLiteral("[  ]"));
        put(36, 1, 8, QStringLiteral("Verificat corectitudinea fisierelor :"));
        put(36, 9, 21, QStringLiteral("Nume : _________________________"));
        put(36, 22, 29, QStringLiteral("Semnatura : ____________________"));
        // Together with the line under row 36 these close a frame around rows 34 to 36, the part
        // on electronic filing and its check.
        s.line(at(34), 1, at(34), n, {Top});
        s.line(at(34), 1, at(36), 1, {Left});
        s.line(at(34), n, at(36), n, {Right});
        under(36);

        showAndEmpty(g);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        // The text from the log is itself the message here, where the other annex shows a fixed
        // sentence with the error as detail.
        wfCommon::MsgBoxEx(logged(e, QStringLiteral("modDecCAS::LsDecCAS_2_2007L01")), QString(), 0, QString(), 0);
        if (g) modLsUtils::ClearListGrid(g);
        shell::LsPageRows.reset();
    }
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
