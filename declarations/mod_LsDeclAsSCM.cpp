// The sick-leave annexes drawn cell by cell into the lists window's first grid: annex
// A2 in the forms of 2006-01 (15 columns) and 2007-08 (17 columns), one person line and
// one line per certificate, and annex A1 in the forms of 2006-01 and 2007-08 on 29
// columns; the choice of the form by the period, and the queries of both annexes that
// the 2010-05 forms read too. A missing value prints an empty cell.
#include "declarations/mod_LsDeclAsSCM.h"

#include <QFont>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/PageTexts.h"
#include "declarations/AsSListWindow.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_ExpDecAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsSCMShared.h"
#include "platform/host/Logger.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modDeclAsS {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using Records = std::shared_ptr<stravon::DBRecordset>;
using mod_ExpDecAsS::CMFormat;
using mod_ExpDecAsS::CMFormatOfMonth;

namespace cm {

// Reads from the record the set stands on, so a caller must check Eof before asking. Null and
// empty values both become an empty string, which lets the printing code write the result into a
// cell without a test of its own.
QString FieldText(const Records& rs, const char* field) {
    const Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Fills seven header lines at positions 1 to 3. Both annexes share it; what differs comes in
// through the last three lines, which sit at position 2 and pass true as the last argument where
// the other texts pass false.
void SickPageHeader(TabulorGrid* g, int size, const QString& line5, const QString& line6, const QString& line7) {
    // The clock is read once, so the date and the hour printed in the header belong to the same
    // moment even when the listing starts around midnight.
    const corvalt::Date now = corvalt::Date::now();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    now.ymd(y, mo, d);
    now.hms(h, mi, se);
    // Pads to two digits with zeros: 7 gives "07", 12 stays "12". The year goes through
    // QString::number instead.
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    g->SetHeaderText(1, 1, QStringLiteral("Casa de Asigurari de Sanatate ____________________"), size, false);
    g->SetHeaderText(1, 2, QString(), size, false);
    g->SetHeaderText(2, 1, QStringLiteral("Nr. __________ din ziua ___ luna ___ anul _____"), size, false);
    g->SetHeaderText(3, 1, QString(), size, false);
    g->SetHeaderText(4, 1, QString(), size, false);
    g->SetHeaderText(1, 3, QStringLiteral("Anexa nr. 2)"), size, false);
    g->SetHeaderText(2, 3, QStringLiteral("la normele metodologice"), size, false);
    g->SetHeaderText(3, 3,
                     QStringLiteral("Data : ") + two(d) + QLatin1Char('/') + two(mo) + QLatin1Char('/') +
                         QString::number(y) + QStringLiteral(" Ora : ") + two(h) + QLatin1Char(':') + two(mi) +
                         QLatin1Char(':') + two(se),
                     size, false);
    // $P and $N go to the grid as they are; nothing in this function replaces them with numbers.
    g->SetHeaderText(4, 3, QStringLiteral("Pagina: $P/$N"), size, false);
    g->SetHeaderText(5, 2, line5, size, true);
    g->SetHeaderText(6, 2, line6, size, true);
    g->SetHeaderText(7, 2, line7, size, true);
}

// One of the two boxes is marked, never both: 0 puts the X at "initiala", and every other value of
// tipD puts it at "rectificativa".
QString DeclarationLine(int tipD) {
    return QStringLiteral("DECLARATIE  initiala  [") + (tipD == 0 ? QStringLiteral("X") : QStringLiteral(" ")) +
           QStringLiteral("]    rectificativa  [") + (tipD != 0 ? QStringLiteral("X") : QStringLiteral(" ")) +
           QStringLiteral("]");
}

// Common end of a failed listing. The busy state is cleared before the message box opens, and
// clearing it is also done for errors raised before printing had set it, as when the choice of the
// form fails. The log gets the same detail text as the box.
void ReportBuildError(const corvalt::Error& e, const QString& context) {
    wfZorvexInterface::SetBusy(false);
    const QString detail = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
    Host().logError(detail, context);
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
}

// The gate in front of both printouts. A null set gives false without a word, because query has
// already logged and shown the error by then; an empty set is a normal outcome and is told on the
// display line instead of in a message box.
bool HasRows(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!rs) return false;
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return false;
    }
    return true;
}

// The page header takes a whole number, so a fractional point size is rounded first. The font must
// be sized in points: Qt reports -1 from pointSizeF for a font sized in pixels.
int FontSize(const QFont& font) {
    return int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
}

}  // namespace cm

namespace {

using cm::FieldText;

// Runs one annex query and turns a corvalt::Error into a null result after logging it and telling
// the user. Callers therefore test for null and do not catch. The message is the text for the
// user; routine names the query in the log.
Records query(const QString& routine, const QString& message, const std::function<QString()>& build) {
    Host().logDebug(QStringLiteral("modDeclAsS::%1()").arg(routine));
    try {
        // The statement is built inside the try, so an error raised while the table prefix or the
        // month condition is put together is reported in the same way as one from the database.
        return DBConn->Execute(build());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDeclAsS::") + routine,
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(message, e.numberAndDescription(), 16, QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

// The rows of the list the lists window sets up: the rows a page holds, the row height.
struct ListPage {
    // Used again for the column headings of annex A2, so that they match the font chosen for the
    // list.
    QFont font;
    int size = 8;
    int rowsPerPage = 0;
    int rowHeight = 0;
};

// Reads what the lists window has set for font, orientation and spacing and applies it to the grid
// before any row exists. Both printouts write their page header after this call, since it ends
// with ClearPageTexts.
ListPage setUpList(QWidget* form, TabulorGrid* g) {
    ListPage p;
    p.font = modLsUtils::GetListFont(form);
    p.size = cm::FontSize(p.font);
    g->SetLandscape(modLsUtils::IsLandscape(form));
    p.rowsPerPage = modLsUtils::GetRowsPerPage(form, g, 2);
    double spacing = WindowControls(form).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
    if (spacing <= 0) spacing = 1;
    p.rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(form, 0, 0, QStringLiteral("X")), spacing);
    modLsUtils::SetPageMargins(g);
    ClearPageTexts(g, p.font);
    return p;
}

// A failed column set-up: logged and told; the printout goes on.
void reportHeadError(const corvalt::Error& e, const QString& context) {
    Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), context);
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context, e.numberAndDescription(), 16,
                       QStringLiteral("Corvalt"), 0);
}

// Adds one row at the end and returns its number, counted from 1. A height of 0 means that the
// grid's own height stays, which the person and certificate lines of annex A2 use; the other
// callers pass the height worked out by setUpList.
int appendRow(TabulorGrid* g, int height) {
    const int r = g->GetRowCount() + 1;
    g->InsertRows(r, 1);
    if (height > 0) g->SetRowHeight(r, height);
    return r;
}

// ---- annex A2, cell by cell

struct A2Heading {
    // First and last row and column of the block the heading covers. Columns are given in the
    // 2007-08 numbering and go through a2Column before use; rows are the same in both forms.
    int r1, c1, r2, c2;
    const char* text;
    // May name columns other than the heading's first, so that a wide heading can set the widths
    // of the columns beneath it. The column numbers here are also those of the 2007-08 form.
    std::vector<std::pair<int, double>> widths;  // column, characters of "X"
    int code;                                    // alignment, -1 none
};

// clang-format off
const std::vector<A2Heading> kA2Headings = {
    {2, 1, 3, 1, "Nr. crt.", {{1, 5.5}}, 2},
    {2, 2, 3, 3, "Tip rectif.", {{2, 3.5}, {3, 4.5}}, 1},
    {2, 4, 3, 10, "Nume si prenume asigurat", {{4, 7.5}}, -1},
    {2, 11, 3, 13, "Cod asigurat", {}, -1},
    {2, 14, 7, 14, "In evid. la CAS", {{14, 4.5}}, 1},
    {2, 15, 3, 16, "", {{15, 5}}, 2},
    {2, 17, 3, 17, "Zile lucratoare", {{17, 11}}, 2},
    {4, 1, 5, 4, "Serie si numar certif. CM", {}, 1},
    {4, 5, 7, 5, "R", {{5, 3}}, 1},
    {4, 6, 5, 6, "Zile prest.", {}, 2},
    {4, 7, 5, 7, "Z pr. sup. din FNUASS", {{7, 12}}, 2},
    {4, 8, 5, 8, "Cod indemn.", {{8, 8}}, 1},
    {4, 9, 5, 9, "Sume din FNUASS pt. conc. si ind.", {{9, 18}}, 2},
    {4, 10, 5, 13, "Serie si numar certif. CM ini.", {{10, 5.5}, {11, 3.5}, {12, 4.5}, {13, 7.5}}, 1},
    {4, 15, 5, 16, "Cod", {{15, 5}}, 1},
    {4, 17, 5, 17, "Total zile lucrate", {{17, 11}}, 2},
    {6, 1, 7, 4, "Serie si numar certif. CM", {}, 1},
    {6, 6, 7, 6, "Zile prest.", {}, 2},
    {6, 7, 7, 7, "Z pr. sup. din FNUASS", {}, 2},
    {6, 8, 7, 8, "Cod indemn.", {}, -1},
    {6, 9, 7, 9, "Sume din FNUASS pt. conc. si ind.", {}, 2},
    {6, 10, 7, 13, "Serie si numar certif. CM ini.", {}, 1},
    {6, 15, 7, 15, "Urg. M-C", {{15, 5}}, 2},
    {6, 16, 7, 16, "Ctg. gr. A", {{16, 5}}, 2},
    {6, 17, 7, 17, "", {}, -1},
};
// clang-format on

// The column of the 2006-01 form for a column of the 2007-08 form: 15 and 16 are not
// there (0), 17 becomes 15.
int a2Column(bool f2007, int c) {
    if (f2007) return c;
    if (c == 15 || c == 16) return 0;
    return c == 17 ? 15 : c;
}

// Draws the seven heading rows of annex A2: row 1 for the employer, rows 2 to 7 from kA2Headings.
// Rows and columns are addressed by fixed numbers from 1, so the grid must arrive without rows or
// columns of its own.
void capLsAxCMA2(bool f2007, QWidget* form, TabulorGrid* g, const QFont& font) {
    const QString context = f2007 ? QStringLiteral("modDeclAsS::CapLsAxCMA2_2007L08")
                                  : QStringLiteral("modDeclAsS::CapLsAxCMA2_2006L01");
    try {
        const double x = modLsUtils::GetTextWidth(form, 0, 0, QStringLiteral("X"));
        const int cols = f2007 ? 17 : 15;
        g->SetTextFont(3, 0, 0, font);
        g->InsertCols(g->GetColCount() + 1, cols);
        g->InsertRows(g->GetRowCount() + 1, 7);
        // The count of 7 is the number of heading rows inserted just above; a heading row added to
        // the table means changing both, and the 8 that printA2 uses as the first row of data.
        g->SetFrozenRows(7, 7);
        g->SetCellValue(1, 1, QStringLiteral("Denumire angajator : ") + GetDenUnitCMA1().trimmed() +
                                  QStringLiteral(" / CUI : ") + GCf_CodFiscal);
        g->SetCoveredCellsRowCol(1, 1, 1, cols);
        g->SetCellAlignment(0, 0, 1, 1, 0);
        // The argument before the last picks the side, in the coding that printA1 shows with its
        // line flags: 1 left, 2 top, 3 right, 4 bottom. The last argument is the thickness, so the
        // table opens here with a thicker top line.
        g->SetBordersWidth(1, 1, 1, cols, 2, 2);
        g->SetBordersWidth(1, 1, 1, cols, 1, 1);
        g->SetBordersWidth(1, 1, 1, cols, 3, 1);
        for (const A2Heading& h : kA2Headings) {
            const int c1 = a2Column(f2007, h.c1), c2 = a2Column(f2007, h.c2);
            // Leaves out the headings that exist only in the 2007-08 form. Their widths are
            // skipped with them, so the 5 characters meant for column 15 there do not touch column
            // 15 of the shorter form, which takes the 11 characters of column 17.
            if (!c1 || !c2) continue;
            g->SetCellValue(h.r1, c1, QLatin1String(h.text));
            g->SetTextFont(0, h.r1, c1, font);
            if (h.r2 > h.r1 || c2 > c1) g->SetCoveredCellsRowCol(h.r1, c1, h.r2, c2);
            // Widths are in characters of "X", with x as the measured width of one. Column 6
            // appears in no list and keeps the width the grid gives it.
            for (const auto& [col, chars] : h.widths)
                if (const int c = a2Column(f2007, col)) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), x, chars);
            if (h.code >= 0) g->SetCellAlignment(0, 0, h.r1, c1, h.code);
            g->SetBordersWidth(h.r1, c1, h.r2, c2, 2, 1);
            g->SetBordersWidth(h.r1, c1, h.r2, c2, 1, 1);
            // Each heading draws its own left and top lines, and the neighbour's left line closes
            // it on the right. The last column has no neighbour, so it needs a right line of its
            // own.
            if (c2 == cols) g->SetBordersWidth(h.r1, c1, h.r2, c2, 3, 1);
            // The headings that start at columns 5 and 14 run down to row 7 as one block, so they
            // carry the thick closing line themselves.
            if (h.c1 == 14 || h.c1 == 5) g->SetBordersWidth(h.r1, c1, h.r2, c2, 4, 2);
        }
        // The last heading rows close with a thick line (under the cells of rows 6 and 7).
        g->SetBordersWidth(7, 1, 7, cols, 4, 2);
    } catch (const corvalt::Error& e) {
        reportHeadError(e, context);
    }
}

// Prints annex A2 for both older forms. The records are fetched before the grid is touched, so a
// failed or empty query leaves the window as it was. Then come the page set-up, the headings, the
// lines of persons and certificates, the signature and the finishing call, in that order, since
// rows are only ever added at the end.
void printA2(bool f2007, const QString& extra) {
    const QString context =
        f2007 ? QStringLiteral("modDeclAsS::LsAxCMA2_2007L08") : QStringLiteral("modDeclAsS::LsAxCMA2_2006L01");
    if (!LsDeclForm) return;
    const Records rs = GetRcsAxCMA2(extra);
    if (!cm::HasRows(rs)) return;
    QWidget* form = LsDeclForm->form();
    TabulorGrid* g = LsDeclForm->listGrid();
    try {
        wfZorvexInterface::SetBusy(true);
        const ListPage page = setUpList(form, g);
        capLsAxCMA2(f2007, form, g, page.font);
        cm::SickPageHeader(g, page.size, cm::DeclarationLine(0),
                           QStringLiteral("Privind evidenta nominala a asiguratilor care au beneficiat de"),
                           QStringLiteral("concedii si indemnizatii pentru luna : ") +
                               modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
        // Taken after the headings have inserted the columns: 17 for the 2007-08 form and 15 for
        // the 2006-01 form. The closing lines and the signature stretch to it.
        const int last = g->GetColCount();
        // Row 0 and column 0 are the grid's own; the form's cells are numbered from 1.
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));

        const int daysCol = f2007 ? 17 : 15;
        // Writes a text into columns c1 to c2 of one row, merging them when there is more than
        // one. A negative code leaves the alignment alone, as -1 does in the heading table.
        const auto put = [&](int r, int c1, int c2, const QString& text, int code) {
            g->SetCellValue(r, c1, text);
            if (c2 > c1) g->SetCoveredCellsRowCol(r, c1, r, c2);
            if (code >= 0) g->SetCellAlignment(0, 0, r, c1, code);
        };
        int row = g->GetRowCount();
        // personRow remembers the line of the current person while row moves on through the
        // certificates, because the combined rectification code is written back there at the end.
        int persons = 0, personRow = 0;
        QString code;
        bool firstCertificate = false;
        // A person starts at the first row and at every change of Marca.
        QString previous;
        for (rs->MoveFirst(); !rs->Eof();) {
            const QString marca = FieldText(rs, "Marca");
            // The test on persons makes the first record open a person even when its Marca is
            // empty and so equals the initial previous. The records are sorted by name, CNP and
            // certificate, not by Marca, so a Marca that returned after another one would open a
            // new numbered line.
            if (persons == 0 || marca != previous) {
                // Must run before row changes: it still points at the last certificate of the
                // person before, which gets the thin dividing line.
                if (persons > 0) g->SetBordersWidth(row, 1, row, last, 4, 1);
                ++persons;
                // An empty code tells CombineTipRectif that no certificate of this person has been
                // counted yet.
                code.clear();
                personRow = row = appendRow(g, 0);
                put(row, 1, 1, QString::number(persons), 2);
                // Columns 2 and 3 are merged and aligned now but left without text; the code for
                // them is known only after the person's last certificate.
                g->SetCoveredCellsRowCol(row, 2, row, 3);
                g->SetCellAlignment(0, 0, row, 2, 1);
                put(row, 4, 10, FieldText(rs, "Nume_Asig"), -1);
                put(row, 11, 13, FieldText(rs, "CNP"), -1);
                const Value codif = rs->Fields()->Item(QStringLiteral("Codif"))->Value();
                // The CAS code comes from an outer join and is missing when the month's list of
                // houses has no match; the question mark makes that visible on paper where other
                // missing values print blank.
                put(row, 14, 14, codif.isNull() || codif.isEmpty() ? QStringLiteral("?") : codif.toText(), 1);
                put(row, daysCol, daysCol, FieldText(rs, "Zi_Lucrat"), 2);
                firstCertificate = true;
            }
            row = appendRow(g, 0);
            put(row, 1, 1, FieldText(rs, "Serie_CCM"), -1);
            put(row, 2, 4, FieldText(rs, "Numar_CCM"), -1);
            const QString tip = FieldText(rs, "Tip_Rectif");
            put(row, 5, 5, tip, 1);
            put(row, 6, 6, FieldText(rs, "Zi_Pre"), 2);
            put(row, 7, 7, FieldText(rs, "Zi_FN"), 2);
            put(row, 8, 8, FieldText(rs, "Cod_Indemn"), 1);
            put(row, 9, 9, FieldText(rs, "FN"), 2);
            put(row, 10, 10, FieldText(rs, "Serie_CCM_"), -1);
            put(row, 11, 13, FieldText(rs, "Numar_CCM_"), -1);
            if (f2007) {
                put(row, 15, 15, FieldText(rs, "Cod_Urg"), 2);
                put(row, 16, 16, FieldText(rs, "Cod_Contag"), 2);
            }
            // The total of days worked belongs to the person, so it stands once, on the first
            // certificate line, under the days from the person line. Repeating it on every
            // certificate would read as several totals.
            if (firstCertificate) put(row, daysCol, daysCol, FieldText(rs, "Tot_Zi_Luc"), 2);
            firstCertificate = false;
            // A certificate without a rectification type counts as not rectifying.
            code = CombineTipRectif(code, tip.isEmpty() ? QStringLiteral(" ") : tip);
            previous = marca;
            rs->MoveNext();
            // Looks ahead to see whether the person ends here. Eof is tested first because a field
            // cannot be read past the last record. For a person with certificates "A" and "A" the
            // cell gets "A"; with "A" and a blank one it gets "M".
            if (rs->Eof() || FieldText(rs, "Marca") != previous) g->SetCellValue(personRow, 2, code);
        }

        // Closing line and signature.
        g->SetBordersWidth(row, 1, row, last, 4, 2);
        appendRow(g, page.rowHeight);
        const int signature = appendRow(g, page.rowHeight);
        put(signature, 1, last,
            QStringLiteral("Reprezentant legal : ") + GetNumeRepLegal() + QString(25, QLatin1Char(' ')) +
                QStringLiteral("Semnatura si stampila .................."),
            1);
        int left = page.rowsPerPage - 9;
        int lastBreak = 8;
        if (left <= 0) {
            g->SetPageBreak(2, signature, true);
            lastBreak = signature;
            left = page.rowsPerPage - 8;
        }
        if (left - 1 < 1) {
            g->SetPageBreak(2, signature + 1, true);
            lastBreak = signature + 1;
        }
        // FinishAssListing is called with this shared value in place, starting with 8, the first
        // row below the seven heading rows. It is reset right after and again in the catch, so
        // that a failure does not leave these rows behind for the next listing.
        shell::LsPageRows = std::vector<int32_t>{8, lastBreak};
        FinishAssListing(g);
        shell::LsPageRows.reset();
    } catch (const corvalt::Error& e) {
        shell::LsPageRows.reset();
        cm::ReportBuildError(e, context);
    }
}

// ---- annex A1, cell by cell

// What a cell of the form holds: a text, a field of the record or one of the values
// below.
enum class Src { Text, Field, Employer, FiscalCode, TradeRegister, Surname, FirstName };

// One cell of annex A1, placed by its first and last column on the 29-column raster. The pointer
// is not copied, so text must be a string that lives as long as the layout; the literals used here
// do.
struct A1Cell {
    int c1, c2;
    Src src;
    const char* text;  // the text, or the field's name
    int align;         // -1 the grid's default
};

struct A1Line {
    // With 2, printA1 adds two rows and stretches every cell of the line over both.
    int rows;  // 1, or 2 for a line over two rows
    std::vector<A1Cell> cells;
    bool top = false, bottom = false;
    // The box of the last three lines: a left line on column 1 and right lines on the
    // cells that start at these columns.
    bool left = false;
    // Holds starting columns, compared with c1 of each cell; the line itself is drawn at the
    // cell's right edge.
    std::vector<int> rights = {};
};

A1Cell T(int c1, int c2, const char* text, int align = -1) {
    return {c1, c2, Src::Text, text, align};
}
// Fields default to alignment 2, which suits the many amounts and counts; the address and bank
// fields pass -1 to keep the grid's default.
A1Cell F(int c1, int c2, const char* field, int align = 2) {
    return {c1, c2, Src::Field, field, align};
}
A1Cell V(int c1, int c2, Src src, int align = -1) {
    return {c1, c2, src, "", align};
}

// This and the arrays below run in parallel: position n in each describes the same group of
// indemnities, and a1Lines walks all of them with one index up to 5. A change of order in one must
// be made in all.
const char* const kGroupCaptions[] = {"Indemnizatii pentru incapacitate temporara de munca", "Prevenire imbolnavire",
                                      "Sarcina si lauzie", "Ingrijire copil bolnav", "Risc maternal"};
const char* const kJ[] = {"J1.", "J2.", "J3.", "J4.", "J5."};
const char* const kG[] = {"G1.", "G2.", "G3.", "G4.", "G5."};
const char* const kCaz[] = {"Caz_G1", "Caz_G2", "Caz_G3", "Caz_G4", "Caz_G5"};
const char* const kZiPre[] = {"Zi_Pre_G1", "Zi_Pre_G2", "Zi_Pre_G3", "Zi_Pre_G4", "Zi_Pre_G5"};
const char* const kZiFN[] = {"Zi_FN_G1", "Zi_FN_G2", "Zi_FN_G3", "Zi_FN_G4", "Zi_FN_G5"};
const char* const kFN[] = {"FN_G1", "FN_G2", "FN_G3", "FN_G4", "FN_G5"};

// Describes annex A1 as data, line by line from top to bottom, and printA1 draws it without
// knowing the content. The two forms differ in lines as well as in letters: 2007-08 runs from A to
// P and 2006-01 from A to K, so one section can carry different letters, such as J and G for the
// benefit total.
std::vector<A1Line> a1Lines(bool f2007) {
    std::vector<A1Line> out;
    // The first line has a top border only in the 2007-08 form. In the 2006-01 form printA1 puts
    // the settlement date above it, and that row draws a bottom line of its own.
    out.push_back({1,
                   {T(2, 2, "A."), T(3, 7, "Denumire angajator"), V(8, 20, Src::Employer), T(22, 22, "B."),
                    T(23, 25, "CUI (CF) / CNP"), V(26, 29, Src::FiscalCode, 2)},
                   f2007});
    out.push_back({1,
                   {T(2, 2, "C."), T(3, 8, "Nr. inreg. Reg. Comertului"), V(9, 13, Src::TradeRegister), T(22, 22, "D."),
                    T(23, 26, "Nr. angajati"), F(27, 29, "Nr_Angaj")}});
    // FAAMBP, C_FAAMBP and Fond_Contr are not selected by a1Columns for 2006-01, so the lines that
    // read them must stay in this branch.
    if (f2007) {
        out.push_back({1,
                       {T(2, 2, "E."), T(3, 10, "Total fond salarii brute realizate"), F(11, 14, "Tot_Sal_Br"),
                        T(16, 16, "F."), T(17, 25, "Total con. pt. conc. si indemn. calc. la FS"),
                        F(26, 29, "Tot_Contrib")}});
        out.push_back({1,
                       {T(2, 2, "G."), T(3, 10, "Total indemniz. suportate din FAAMBP"), F(11, 14, "FAAMBP"),
                        T(16, 16, "H."), T(17, 25, "Total contr. pt. conc. si ind. din FAAMBP"), F(26, 29, "C_FAAMBP")},
                       false,
                       true});
        out.push_back({1,
                       {T(2, 2, "I."), T(3, 21, "Total contributii datorate FNUASS pentru concedii si indemnizatii"),
                        F(26, 29, "Fond_Contr")},
                       false,
                       true});
    } else {
        out.push_back({1,
                       {T(2, 2, "E."), T(3, 10, "Total fond salarii brute realizate"), F(11, 14, "Tot_Sal_Br"),
                        T(16, 16, "F."), T(17, 25, "Total contrib. datorate pt. conc. si indemn."),
                        F(26, 29, "Tot_Contrib")},
                       false,
                       true});
    }
    out.push_back({1,
                   {T(2, 2, f2007 ? "J." : "G."),
                    T(3, 21, "Total cuantum prestatii de suportat din bugetul FNUASS pentru concedii si indemnizatii"),
                    F(26, 29, "Tot_Cuant_FN")},
                   false,
                   true});
    A1Line head{2,
                {T(5, 16, f2007 ? "Din care :" : ""), T(17, 18, "Nr. cazuri", 1), T(19, 21, "Total zile prestatii", 1),
                 T(22, 25, "Total zile prest. din FNUASS", 1), T(26, 29, "Suma din FNUASS pt. conc. si ind.", 1)},
                false,
                true};
    // The head starts with a cell over columns 5 to 16. The 2007-08 form puts a blank cell over 1
    // to 4 before it; the 2006-01 form replaces it with one blank cell over 1 to 16. Both ways the
    // first 16 columns are covered without overlap.
    if (f2007)
        head.cells.insert(head.cells.begin(), T(1, 4, ""));
    else
        head.cells.front() = T(1, 16, "");
    out.push_back(head);
    // One line per group; n = 2 gives "J3." or "G3.", "Sarcina si lauzie" and the fields Caz_G3,
    // Zi_Pre_G3, Zi_FN_G3 and FN_G3. The field names keep the G in both forms. Only the fifth line
    // closes the block with a bottom line.
    for (int n = 0; n < 5; ++n)
        out.push_back({1,
                       {T(4, 4, f2007 ? kJ[n] : kG[n]), T(5, 16, kGroupCaptions[n]), F(17, 18, kCaz[n]),
                        F(19, 21, kZiPre[n]), F(22, 25, kZiFN[n]), F(26, 29, kFN[n])},
                       false,
                       n == 4});
    // Tot_Anter and Compensat, like these two lines, belong to the later form; the 2006-01 query
    // does not return them.
    if (f2007) {
        out.push_back({1,
                       {T(2, 2, "K."),
                        T(3, 25, "Total suma de recuperat de la FNUASS pt. concedii si indemnizatii din luna/lunile "
                                 "anterioare"),
                        F(26, 29, "Tot_Anter")}});
        out.push_back({1,
                       {T(2, 2, "L."),
                        T(3, 25, "Total suma de recuperata de angajator din contributia lunii curente (nu se depune "
                                 "cerere de restituire la CAS)"),
                        F(26, 29, "Compensat")}});
    }
    // The 2006-01 captions stop at column 17, leaving 18 to 25 as separate empty cells before the
    // amount at 26.
    const int captionEnd = f2007 ? 25 : 17;
    out.push_back({1,
                   {T(2, 2, f2007 ? "M." : "H."),
                    T(3, captionEnd, "Total suma de virat la FNUASS pentru concedii si indemnizatii"),
                    F(26, 29, "Tot_Virat")}});
    out.push_back({1,
                   {T(2, 2, f2007 ? "N." : "I."),
                    T(3, captionEnd, "Total suma de recuperat de la FNUASS pentru concedii si indemnizatii"),
                    F(26, 29, "Tot_Recup")},
                   false,
                   true});
    out.push_back({1, {T(2, 2, f2007 ? "O." : "J."), T(3, 6, "Adresa angajator")}});
    out.push_back({1, {T(4, 7, "Localitatea"), F(8, 15, "Adr_Loc", -1), T(18, 19, "Strada"), F(20, 27, "Adr_Str", -1)}});
    out.push_back({1,
                   {T(4, 4, "Nr."), F(5, 8, "Adr_Nr", -1), T(9, 9, "Bl."), F(10, 13, "Adr_Bl", -1), T(14, 14, "Sc."),
                    F(15, 16, "Adr_Sc", -1), T(17, 17, "Et."), F(18, 18, "Adr_Et", -1), T(19, 19, "Ap."),
                    F(20, 20, "Adr_Ap", -1), T(21, 22, "Tel."), F(23, 27, "Adr_Tel", -1)}});
    out.push_back({1,
                   {T(4, 5, "Judet"), F(6, 11, "Adr_Jud", -1), T(12, 13, "Sector"), F(14, 14, "Adr_Sect", -1),
                    T(15, 16, "E-mail"), F(17, 27, "E_mail", -1)},
                   false,
                   true});
    out.push_back({1,
                   {T(2, 2, f2007 ? "P." : "K."), T(3, 6, "Conturi bancare"), T(7, 8, "Banca"), F(9, 16, "B1", -1),
                    T(19, 20, "Filiala"), F(21, 28, "F1", -1)}});
    out.push_back({1, {T(7, 8, "Contul"), F(9, 23, "C1", -1)}});
    out.push_back({1, {T(7, 8, "Banca"), F(9, 16, "B2", -1), T(19, 20, "Filiala"), F(21, 28, "F2", -1)}});
    out.push_back({1, {T(7, 8, "Contul"), F(9, 23, "C2", -1)}, false, true});
    // The statement is too long for one row, so it is a single merged cell two rows high.
    out.push_back({2,
                   {T(2, 29, "Sub sanctiunile aplicate asupra falsului in acte publice, declar ca am examinat aceasta "
                             "declaratie si in conformitate cu informatiile furnizate o declar corecta si completa")}});
    out.push_back({1,
                   {T(3, 4, "Numele"), V(5, 13, Src::Surname), T(14, 15, "Prenumele"), V(16, 24, Src::FirstName),
                    T(26, 29, "Data .............")}});
    out.push_back({1, {T(3, 5, "Functie *)"), T(6, 14, "............................")}});
    out.push_back({1,
                   {T(3, 12, "*) Dir. General sau alta persoana autorizata"),
                    T(13, 21, "Semnatura si stampila .................."), T(23, 27, "Nr. total file Anexa 2"),
                    F(28, 29, "NrF")}});
    // From here on the lines carry the box's side borders. The 28 matches the cell over columns 28
    // and 29, so its right line falls on the edge of the form.
    out.push_back({1,
                   {T(1, 11, "Declaratie nominala pe suport magnetic"), T(12, 13, "[  ]"),
                    T(23, 27, "Nr. dischete / CD-ROM"), T(28, 29, "........")},
                   true,
                   false,
                   true,
                   {28}});
    out.push_back({1,
                   {T(1, 11, "Declaratie nominala transmisa pe cale electronica"), T(12, 13, "[  ]")},
                   false,
                   false,
                   true,
                   {29}});
    out.push_back({1,
                   {T(1, 8, "Verificat corectitudinea fisierelor :"),
                    T(9, 21, "Nume : ..................................................."),
                    T(22, 29, "Semnatura : ........................")},
                   false,
                   true,
                   true,
                   {22, 29}});
    return out;
}

// Annex A1 has no heading rows, just 29 narrow columns of equal width; cells get their real width
// by merging. An amount over columns 26 to 29 therefore has four times 3.5, or 14 characters.
void capLsAxCMA1(bool f2007, QWidget* form, TabulorGrid* g) {
    const QString context = f2007 ? QStringLiteral("modDeclAsS::CapLsAxCMA1_2007L08")
                                  : QStringLiteral("modDeclAsS::CapLsAxCMA1_2006L01");
    try {
        g->InsertCols(g->GetColCount() + 1, 29);
        const double x = modLsUtils::GetTextWidth(form, 0, 0, QStringLiteral("X"));
        for (int c = 1; c <= g->GetColCount(); ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), x, 3.5);
    } catch (const corvalt::Error& e) {
        reportHeadError(e, context);
    }
}

// Prints annex A1 for one month from a single record: there is no loop over rows, and the record
// the query opens on supplies every field. The lines come from a1Lines and are drawn in the order
// given there.
void printA1(bool f2007) {
    const QString context =
        f2007 ? QStringLiteral("modDeclAsS::LsAxCMA1_2007L08") : QStringLiteral("modDeclAsS::LsAxCMA1_2006L01");
    if (!LsDeclForm) return;
    QWidget* form = LsDeclForm->form();
    TabulorGrid* g = LsDeclForm->listGrid();
    try {
        QString settlement;
        // The settlement date is needed only by the 2006-01 form. It is fetched before the annex
        // itself and before the grid changes, so a missing date ends in the catch with nothing
        // drawn.
        if (!f2007) {
            const Value d = GetDLichAs3c();
            // Without a date the top line could not be filled, so this is an error for this form,
            // unlike missing fields of the annex, which print as empty cells.
            if (d.isNull() || d.isEmpty())
                throw corvalt::Error(94, QStringLiteral("modDeclAsS"), QStringLiteral("Utilizare incorecta a Null"));
            // The fixed layout matters, since the day, month and year are cut out by position
            // further down.
            settlement = corvalt::Format(d, QStringLiteral("dd/mm/yyyy"));
        }
        const Records rs = f2007 ? GetRcsAxCMA1_2007L08() : GetRcsAxCMA1_2006L01();
        if (!cm::HasRows(rs)) return;
        wfZorvexInterface::SetBusy(true);
        const ListPage page = setUpList(form, g);
        capLsAxCMA1(f2007, form, g);
        const int tipD = rs->GetFldAsLong(QStringLiteral("TipD"));
        cm::SickPageHeader(g, page.size, cm::DeclarationLine(tipD),
                           QStringLiteral("Privind evidenta obligatiilor de plata catre bugetul Fondului National "
                                          "Unic de"),
                           QStringLiteral("Asigurari Sociale de Sanatate pentru luna : ") +
                               modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));
        const int last = 29;
        if (!f2007) {
            const int r = appendRow(g, page.rowHeight);
            // With "31/01/2006" the pieces are "31" from position 0, "01" from position 3 and
            // "2006" from the right end.
            g->SetCellValue(r, 1,
                            QStringLiteral("Data stabilita pentru lichidarea drepturilor salariale -") +
                                QStringLiteral(" zi ") + settlement.mid(0, 2) + QStringLiteral(" luna ") +
                                settlement.mid(3, 2) + QStringLiteral(" an ") + settlement.right(4));
            g->SetCoveredCellsRowCol(r, 1, r, last);
            g->SetCellAlignment(0, 0, r, 1, 1);
            g->SetBordersWidth(r, 1, r, last, 4, 1);
        }
        for (const A1Line& line : a1Lines(f2007)) {
            const int r1 = appendRow(g, page.rowHeight);
            // For a line of one row r2 equals r1, so the merging and border calls below work for
            // both heights without a special case.
            const int r2 = line.rows == 2 ? appendRow(g, page.rowHeight) : r1;
            for (const A1Cell& c : line.cells) {
                QString text;
                switch (c.src) {
                    case Src::Text:
                        text = QString::fromUtf8(c.text);
                        break;
                    case Src::Field:
                        // For this source the text member is the name of the field, not something
                        // to print.
                        text = FieldText(rs, c.text);
                        break;
                    case Src::Employer:
                        text = GetDenUnitCMA1().trimmed();
                        break;
                    case Src::FiscalCode:
                        text = GCf_CodFiscal;
                        break;
                    case Src::TradeRegister:
                        text = GCf_RC.toText();
                        break;
                    case Src::Surname:
                        // Each of the two name parts runs its own query on the total row of annex
                        // c. If that row is missing, the error thrown arrives here with part of
                        // the form already drawn, and the catch below reports it.
                        text = GetRepLegal(0);
                        break;
                    case Src::FirstName:
                        text = GetRepLegal(1);
                        break;
                }
                g->SetCellValue(r1, c.c1, text);
                // A cell is merged when it spans several columns or when its line has two rows;
                // the value and the alignment stay on its top left cell.
                if (c.c2 > c.c1 || r2 > r1) g->SetCoveredCellsRowCol(r1, c.c1, r2, c.c2);
                if (c.align >= 0) g->SetCellAlignment(0, 0, r1, c.c1, c.align);
                for (int right : line.rights)
                    if (right == c.c1) g->SetBordersWidth(r1, c.c1, r2, c.c2, 3, 1);
            }
            if (line.top) g->SetBordersWidth(r1, 1, r1, last, 2, 1);
            // The bottom line goes on r2 and the top line on r1, so a line of two rows is framed
            // as one.
            if (line.bottom) g->SetBordersWidth(r2, 1, r2, last, 4, 1);
            if (line.left) g->SetBordersWidth(r1, 1, r2, 1, 1, 1);
        }
        // Unlike annex A2, this printout does not set LsPageRows before the finishing call.
        FinishAssListing(g);
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, context);
    }
}

// Builds the SELECT for one form. The forms share most columns; 2010-05 takes the 2007-08 set and
// adds the totals and the SumAng columns at the end. A field printed by a1Lines must be listed
// here for the same form.
QString a1Columns(CMFormat f) {
    QString s = QStringLiteral("SELECT XCM1.Cod_Unit,XCM1.An,XCM1.Ln,XCM1.TipD,XCM1.Nr_Angaj,XCM1.Tot_Sal_Br");
    s += f == CMFormat::F2006L01
             ? QStringLiteral(",XCM1.Tot_Contrib,XCM1.Tot_Cuant_FN")
             : QStringLiteral(",XCM1.Tot_Contrib,XCM1.FAAMBP,XCM1.C_FAAMBP,XCM1.Fond_Contr,XCM1.Tot_Cuant_FN");
    s += QStringLiteral(",XCM1.Caz_G1,XCM1.Caz_G2,XCM1.Caz_G3,XCM1.Caz_G4,XCM1.Caz_G5"
                        ",XCM1.Zi_Pre_G1,XCM1.Zi_Pre_G2,XCM1.Zi_Pre_G3,XCM1.Zi_Pre_G4,XCM1.Zi_Pre_G5"
                        ",XCM1.Zi_FN_G1,XCM1.Zi_FN_G2,XCM1.Zi_FN_G3,XCM1.Zi_FN_G4,XCM1.Zi_FN_G5"
                        ",XCM1.FN_G1,XCM1.FN_G2,XCM1.FN_G3,XCM1.FN_G4,XCM1.FN_G5");
    s += f == CMFormat::F2006L01 ? QStringLiteral(",XCM1.Tot_Virat,XCM1.Tot_Recup")
                                 : QStringLiteral(",XCM1.Tot_Anter,XCM1.Compensat,XCM1.Tot_Virat,XCM1.Tot_Recup");
    s += QStringLiteral(",XCM1.Adr_Loc,XCM1.Adr_Str,XCM1.Adr_Nr,XCM1.Adr_Bl,XCM1.Adr_Sc,XCM1.Adr_Et"
                        ",XCM1.Adr_Ap,XCM1.Adr_Tel,XCM1.Adr_Jud,XCM1.Adr_Sect,XCM1.E_mail");
    s += f == CMFormat::F2010L05
             ? QStringLiteral(",XCM1.B1,XCM1.F1,XCM1.C1,XCM1.B2,XCM1.F2,XCM1.C2,XCM1.NrF, XCM1.Tot_Sum, XCM1.Tot_Zi_Pre "
                              ", XCM1.SumAng_G1, XCM1.SumAng_G2, XCM1.SumAng_G3, XCM1.SumAng_G4, XCM1.SumAng_G5")
             : QStringLiteral(",XCM1.B1,XCM1.F1,XCM1.C1,XCM1.B2,XCM1.F2,XCM1.C2,XCM1.NrF");
    return s + QStringLiteral(" FROM p%1XAsCMA1 AS XCM1").arg(Infix()) + MonthCondition(QStringLiteral("XCM1"));
}

// A format that is neither 2006-01 nor 2007-08 is named 2010L05 here, so CMFormat::None has to be
// turned away before the call, as GetRcsAxCMA1 does.
Records getA1(CMFormat f) {
    const QString version = f == CMFormat::F2006L01   ? QStringLiteral("2006L01")
                            : f == CMFormat::F2007L08 ? QStringLiteral("2007L08")
                                                      : QStringLiteral("2010L05");
    return query(QStringLiteral("GetRcsAxCMA1_") + version,
                 QStringLiteral("Eroare la obtinerea anexei CMA1-%1 ...").arg(version), [f] { return a1Columns(f); });
}

// Fetches the month's total row of annex c, the one with house code 255. The argument is the
// opening of the statement, from SELECT to the last column. It does not go through query: errors
// reach the caller, and a missing row is thrown as an error, so the result can be read without an
// Eof test.
Records totalRow(const QString& columns) {
    const auto rs = DBConn->Execute(columns + QStringLiteral(" FROM p%1XAs3c").arg(Infix()) + MonthCondition() +
                                    QStringLiteral(" AND Cod_CAsS=255"));
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("modDeclAsS"),
                             QStringLiteral("Lipseste randul total (255) al anexei c pentru luna"));
    return rs;
}

}  // namespace

// ---- annex A2

Records GetRcsAxCMA2(const QString& extra) {
    // extra is appended directly after the month condition, so it has to be empty or start with a
    // space and AND, with columns named through X or C. The outer join keeps certificates whose
    // house is not in the month's list; their Codif comes back null.
    return query(QStringLiteral("GetRcsAxCMA2"), QStringLiteral("Eroare la obtinerea anexei CMA2 ..."), [&] {
        return QStringLiteral("SELECT X.Id_CM,X.Cod_Unit,X.An,X.Ln,X.Marca,X.Nr_Crt,X.TipD,X.Tip_Rectif,X.Nume_Asig,"
                              "X.CNP,X.Cod_CAsS,C.Codif,X.Zi_Lucrat,X.Tot_Zi_Luc,X.Serie_CCM,X.Numar_CCM,X.Zi_Pre,"
                              "X.Zi_FN,X.Cod_Indemn,X.Serie_CCM_,X.Numar_CCM_,X.FN,X.Cod_Urg,X.Cod_Contag,X.CNPCopil,"
                              "X.DataAcordCM,X.Zi_Pre_Ang,X.LocPrescriere,X.Sum_Ang,X.Baza_Calc,X.Zi_Baza_Calc,"
                              "X.MZBCI,X.Me_Nr,X.DataI,X.DataS,C.Den_CasS FROM p%1XAsCMA2 X LEFT OUTER JOIN "
                              "p%1CaseAsS C ON X.Cod_Unit=C.Cod_Unit AND X.An=C.Anul AND X.Ln=C.Luna AND "
                              "X.Cod_CAsS=C.Cod_CAsS")
                   .arg(Infix()) +
               MonthCondition(QStringLiteral("X")) + extra +
               // The certificate's key keeps the order of one person's certificates the same on every engine.
               QStringLiteral(" ORDER BY X.Nume_Asig,X.CNP,X.Id_CM");
    });
}

// Chooses the form for the current period. The argument is not used: the chosen printout gets an
// empty extra condition. A period without a form prints nothing and shows no message.
void LsAxCMA2(const QString&) {
    CMFormat f = CMFormat::None;
    // Only the choice is guarded here. The two older printouts report their own corvalt errors, so
    // wrapping them as well would serve no purpose.
    try {
        f = CMFormatOfMonth();
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, QStringLiteral("modDeclAsS::LsAxCMA2"));
        return;
    }
    switch (f) {
        case CMFormat::F2010L05:
            LsAxCMA2_2010L05(QString());
            break;
        case CMFormat::F2007L08:
            LsAxCMA2_2007L08(QString());
            break;
        case CMFormat::F2006L01:
            LsAxCMA2_2006L01(QString());
            break;
        case CMFormat::None:
            break;
    }
}

void LsAxCMA2_2006L01(const QString& extra) {
    printA2(false, extra);
}

void LsAxCMA2_2007L08(const QString& extra) {
    printA2(true, extra);
}

// Folds the rectification types of one person's certificates into one code, called once per
// certificate. Letter case does not matter. Equal codes stay, two different known ones give "M",
// and "M" then stays whatever follows: "A", "S", "A" goes "A", "M", "M".
QString CombineTipRectif(QString soFar, QString certificate) {
    soFar = soFar.toUpper();
    certificate = certificate.toUpper();
    const auto known = [](const QString& c) {
        return c == QLatin1String(" ") || c == QLatin1String("A") || c == QLatin1String("M") || c == QLatin1String("S");
    };
    // Empty means that nothing has been counted yet and differs from a single space, which stands
    // for a certificate without a type. The first certificate is therefore taken as it is.
    if (soFar.isEmpty()) return certificate;
    if (!known(soFar)) return QString();
    // A certificate with a code outside the known four marks the person with "X", unless the
    // person is already mixed.
    if (!known(certificate)) return soFar == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("X");
    if (soFar == certificate) return soFar == QLatin1String(" ") ? QStringLiteral(" ") : soFar;
    // Two different known codes: a mixed person.
    return QStringLiteral("M");
}

// ---- annex A1

Records GetRcsAxCMA1() {
    Host().logDebug(QStringLiteral("modDeclAsS::GetRcsAxCMA1()"));
    const CMFormat f = CMFormatOfMonth();
    if (f == CMFormat::None) return nullptr;
    return getA1(f);
}

Records GetRcsAxCMA1_2006L01() {
    return getA1(CMFormat::F2006L01);
}

Records GetRcsAxCMA1_2007L08() {
    return getA1(CMFormat::F2007L08);
}

Records GetRcsAxCMA1_2010L05() {
    return getA1(CMFormat::F2010L05);
}

// Same choice as for annex A2, with the argument likewise unused; the check of the period is the
// only thing guarded here.
void LsAxCMA1(const QString&) {
    CMFormat f = CMFormat::None;
    try {
        f = CMFormatOfMonth();
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, QStringLiteral("modDeclAsS::LsAxCMA1"));
        return;
    }
    switch (f) {
        case CMFormat::F2010L05:
            LsAxCMA1_2010L05();
            break;
        case CMFormat::F2007L08:
            LsAxCMA1_2007L08();
            break;
        case CMFormat::F2006L01:
            LsAxCMA1_2006L01();
            break;
        case CMFormat::None:
            break;
    }
}

void LsAxCMA1_2006L01() {
    printA1(false);
}

void LsAxCMA1_2007L08() {
    printA1(true);
}

// Throws when the total row is missing but returns a null date as it is; printA1 makes that an
// error.
Value GetDLichAs3c() {
    return totalRow(QStringLiteral("SELECT DLich"))->Fields()->Item(QStringLiteral("DLich"))->Value();
}

// Index 0 gives NRep, printed after "Numele", 1 gives PRep, printed after "Prenumele", and 2 gives
// FRep. An index outside this range returns an empty string before any query is run; a valid one
// costs one query per call and throws when the total row is missing.
QString GetRepLegal(int16_t aIdx) {
    const char* const columns[] = {"NRep", "PRep", "FRep"};
    if (aIdx < 0 || aIdx > 2) return QString();
    return FieldText(totalRow(QStringLiteral("SELECT NRep, PRep, FRep ")), columns[aIdx]).trimmed();
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
