// The pay sheet's identification grid.
#include "staff/FisaSalIdent.h"

#include <QFont>

#include <algorithm>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "staff/frmC_DaSalCommon.h"
#include "staff/PersonValues.h"

namespace corvalt::staff {

using corvalt::Value;

namespace {

// The widest an identification column grows for its captions.
constexpr int kIdentCaptionWidth = 135;

// The form: labels in rows 1 to 47 and columns 1 to 30, the tick-box cells styled.
const char* const kIdentLayout = R"ogl(
{"format": "corvalt-grid-layout", "version": 1, "grid": {"rows": 47, "cols": 30, "defaultRowHeight": 18, "defaultColWidth": 56, "frozenRows": 0, "frozenCols": 0, "defaultStyle": 0}, "styles": [{"family": "MS Sans Serif", "size": 9, "bold": false, "italic": false, "underline": false, "h": "left", "v": "centre", "wrap": false, "fore": "#000000", "locked": true, "kind": 52513}, {"family": "MS Sans Serif", "size": 9, "bold": false, "italic": false, "underline": false, "h": "centre", "v": "centre", "wrap": false, "fore": "#000000", "locked": true, "kind": 52516}], "cells": [
  {"r": 1, "c": 1, "text": "Date personale", "style": 0},
  {"r": 3, "c": 1, "text": "Adresa", "style": 0},
  {"r": 8, "c": 1, "text": "Act identitate", "style": 0},
  {"r": 11, "c": 1, "text": "Suplimentare", "style": 0},
  {"r": 15, "c": 1, "text": "Date incadrare", "style": 0},
  {"r": 28, "c": 1, "text": "Conditii incadrare", "style": 0},
  {"r": 35, "c": 1, "text": "Reduceri si scutiri", "style": 0},
  {"r": 37, "c": 9, "text": "Angajat", "style": 0},
  {"r": 37, "c": 11, "text": "Angajator", "style": 0},
  {"r": 4, "c": 3, "text": "Tara", "style": 0},
  {"r": 4, "c": 9, "text": "Judet", "style": 0},
  {"r": 4, "c": 15, "text": "Localitate", "style": 0},
  {"r": 4, "c": 27, "text": "Sector", "style": 0},
  {"r": 6, "c": 3, "text": "Strada", "style": 0},
  {"r": 6, "c": 10, "text": "Nr.", "style": 0},
  {"r": 6, "c": 12, "text": "Bl.", "style": 0},
  {"r": 6, "c": 16, "text": "Sc. ", "style": 0},
  {"r": 6, "c": 18, "text": "Et.", "style": 0},
  {"r": 6, "c": 19, "text": "Et.", "style": 0},
  {"r": 6, "c": 21, "text": "Ap.", "style": 0},
  {"r": 9, "c": 3, "text": "Tipul actului", "style": 0},
  {"r": 9, "c": 9, "text": "Seria", "style": 0},
  {"r": 9, "c": 11, "text": "Numar", "style": 0},
  {"r": 9, "c": 16, "text": "Eliberat de", "style": 0},
  {"r": 9, "c": 24, "text": "la data", "style": 0},
  {"r": 9, "c": 27, "text": "expira la", "style": 0},
  {"r": 12, "c": 3, "text": "Casa de sanatate", "style": 0},
  {"r": 12, "c": 11, "text": "Banca", "style": 0},
  {"r": 12, "c": 19, "text": "Cont de card", "style": 0},
  {"r": 17, "c": 1, "text": "Data primei angajari", "style": 0},
  {"r": 17, "c": 10, "text": "In unitate din", "style": 0},
  {"r": 17, "c": 18, "text": "Numar contract", "style": 0},
  {"r": 17, "c": 26, "text": "Data contract", "style": 0},
  {"r": 19, "c": 1, "text": "Pe durata", "style": 0},
  {"r": 19, "c": 10, "text": "Pana la", "style": 0},
  {"r": 19, "c": 18, "text": "Data confirmarii", "style": 0},
  {"r": 21, "c": 1, "text": "Tip contract", "style": 0},
  {"r": 21, "c": 10, "text": "Tip angajat", "style": 0},
  {"r": 21, "c": 18, "text": "Retea", "style": 0},
  {"r": 21, "c": 26, "text": "Cu realizari brute", "style": 0},
  {"r": 23, "c": 1, "text": "Loc de munca", "style": 0},
  {"r": 23, "c": 10, "text": "Functia", "style": 0},
  {"r": 23, "c": 26, "text": "Meseria", "style": 0},
  {"r": 25, "c": 1, "text": "Plecat din unitate cu data", "style": 0},
  {"r": 25, "c": 10, "text": "Cf. art. lit. alin.", "style": 0},
  {"r": 30, "c": 1, "text": "Ore/zi", "style": 0},
  {"r": 30, "c": 3, "text": "Program normal", "style": 0},
  {"r": 30, "c": 8, "text": "Norma", "style": 0},
  {"r": 30, "c": 10, "text": "Grupa", "style": 0},
  {"r": 30, "c": 14, "text": "Cu deduceri:", "style": 0},
  {"r": 30, "c": 18, "text": "nr. pers in intretinere:", "style": 0},
  {"r": 32, "c": 1, "text": "Vechime pentru spor", "style": 0},
  {"r": 32, "c": 6, "text": "ani,", "style": 0},
  {"r": 32, "c": 8, "text": "luni, ", "style": 0},
  {"r": 32, "c": 10, "text": "zile", "style": 0},
  {"r": 32, "c": 14, "text": "Zile concediu:", "style": 0},
  {"r": 32, "c": 18, "text": "norm.:", "style": 0},
  {"r": 32, "c": 21, "text": "+corec:", "style": 0},
  {"r": 32, "c": 24, "text": "+suplim:", "style": 0},
  {"r": 32, "c": 26, "text": "+restant:", "style": 0},
  {"r": 32, "c": 28, "text": "=", "style": 0},
  {"r": 32, "c": 29, "text": "=", "style": 0},
  {"r": 39, "c": 1, "text": "Somaj", "style": 0},
  {"r": 41, "c": 1, "text": "Scutire contr. angajator (cf. OUG 13/2010)", "style": 0},
  {"r": 43, "c": 1, "text": "Asig. de sanatate", "style": 0},
  {"r": 43, "c": 4, "text": "La 1 SalMin", "style": 0},
  {"r": 45, "c": 1, "text": "Impozit", "style": 0},
  {"r": 47, "c": 1, "text": "Se plateste fond garantare (pt. pers. contractual)", "style": 0},
  {"r": 30, "c": 17, "style": 1},
  {"r": 39, "c": 9, "style": 1},
  {"r": 39, "c": 11, "style": 1},
  {"r": 41, "c": 11, "style": 1},
  {"r": 43, "c": 7, "style": 1},
  {"r": 43, "c": 9, "style": 1},
  {"r": 43, "c": 11, "style": 1},
  {"r": 45, "c": 9, "style": 1},
  {"r": 47, "c": 11, "style": 1}
]}
)ogl";

// A value cell: row, column, the view's column, a date shown as "dd.MM.yyyy",
// a flag shown as a tick box.
struct IdentValue {
    // The cell's place counted from 1, as in the layout; it has to agree with the caption beside
    // it, since spreadTexts measures the room of both from these places.
    int row;
    int col;
    // Looked up by this name in the employee's row; if the read raises an error, refresh goes on
    // with an empty value for this cell alone.
    const char* column;
    // Marks a value that refresh reads as a date and rewrites; an entry without the mark, such as
    // AI_DatEl, keeps the text the row gives.
    bool date;
    // Such a cell receives "1" or "0" as its text, is given its own cell kind in setup and is left
    // out of the spreading over its neighbours.
    bool check;
};

// clang-format off
const IdentValue kIdentValues[] = {
    {4, 4, "Adr_Tara", false, false},
    {4, 10, "Adr_Jud", false, false},
    {4, 17, "Adr_Loc", false, false},
    {4, 28, "Adr_Sec", false, false},
    {6, 4, "Adr_Str", false, false},
    {6, 11, "Adr_Nr", false, false},
    {6, 14, "Adr_Bloc", false, false},
    {6, 17, "Adr_Sc", false, false},
    {6, 20, "Adr_Et", false, false},
    {6, 22, "Adr_Ap", false, false},
    {9, 6, "AI_Tip", false, false},
    {9, 10, "AI_Ser", false, false},
    {9, 13, "AI_Nr", false, false},
    {9, 18, "AI_Elib", false, false},
    {9, 25, "AI_DatEl", false, false},
    {9, 29, "AI_DatEx", false, false},
    {12, 7, "Den_Cass", false, false},
    {12, 13, "CodBanca", false, false},
    {12, 22, "ContPers", false, false},
    {17, 6, "DataPrAnga", false, false},
    {17, 13, "DataUnit", true, false},
    {17, 22, "NrContrM", false, false},
    {17, 29, "ContrMDin", true, false},
    {19, 6, "tipPerAnga", false, false},
    {19, 13, "DataDurDet", false, false},
    {19, 22, "DataConfirmare", true, false},
    {21, 6, "TipContr", false, false},
    {21, 13, "TipAnga", false, false},
    {21, 22, "Retea", false, false},
    {21, 28, "CuReal", false, false},
    {23, 6, "Den_LocM", false, false},
    {23, 11, "Den_Func", false, false},
    {23, 22, "Den_Mese", false, false},
    {25, 6, "DataPlec", false, false},
    {25, 13, "Art", false, false},
    {30, 2, "Ore_Zi", false, false},
    {30, 7, "Ore_normat", false, false},
    {30, 9, "Norma", false, false},
    {30, 11, "Grupa", false, false},
    {30, 17, "CuDeduceri", false, true},
    {30, 23, "NrPrsIntr", false, false},
    {32, 4, "A_Vec", false, false},
    {32, 7, "L_Vec", false, false},
    {32, 9, "Z_Vec", false, false},
    {32, 20, "ZCon_NTot", false, false},
    {32, 23, "ZCon_CTot", false, false},
    {32, 25, "ZCon_STot", false, false},
    {32, 27, "ZCon_RTot", false, false},
    {32, 30, "Total_Concediu", false, false},
    {39, 9, "ScutSomA", false, true},
    {39, 11, "ScutSomU", false, true},
    {41, 11, "ScutSomU_OUG13", false, true},
    {43, 7, "MC_CiAss", false, true},
    {43, 9, "ScutAssA", false, true},
    {43, 11, "ScutAssU", false, true},
    {45, 9, "ScutImpA", false, true},
    {47, 11, "CuFGarS", false, true},
};
// clang-format on

// The code list of a coded cell of the view, null for a cell shown as it stands.
const QString* codeList(const QString& column) {
    // The comparison is by exact letters, so a name here must be spelled as in kIdentValues
    // ("tipPerAnga" with a small t). The pointer leads to the list itself, so the GCf_ lists are
    // read as they stand when refresh runs.
    if (column == QLatin1String("AI_Tip")) return &person::kIdentityDocuments;
    if (column == QLatin1String("tipPerAnga")) return &person::kContractTerms;
    if (column == QLatin1String("TipContr")) return &GCf_TipContr;
    if (column == QLatin1String("TipAnga")) return &GCf_TipAnga;
    if (column == QLatin1String("Retea")) return &GCf_Retea;
    return nullptr;
}

}  // namespace

QByteArray FisaSalIdent::layout() {
    return QByteArray(kIdentLayout);
}

// The member is a reference to the caller's pointer, not a copy of it. That pointer must therefore
// outlive this object, and a record set put into it later is what the next refresh reads.
FisaSalIdent::FisaSalIdent(const std::shared_ptr<stravon::DBRecordset>& rcsId) : rcsFisaSalId_(rcsId) {
    fontNormal_ = QFont(QStringLiteral("MS Sans Serif"), 9);
    fontBold_ = fontNormal_;
    fontBold_.setBold(true);
}

// The grid is used without a test, so attach must come before this call and before setup; refresh
// and cell test for it themselves.
QVariant FisaSalIdent::call(int dispId, QVariantList args) {
    return xGridFisaSal_->invoke(dispId, args);
}

// The order matters: the layout is loaded first, because the styling, the fitting of the columns
// and the spreading of the texts all work on the cells and captions it brings.
void FisaSalIdent::setup() {
    call(130, {13, 0, QString()});
    call(53, {layout()});
    call(63, {0, 0, 1});
    call(62, {0, 0, 1});
    call(66, {0});
    call(67, {0});
    call(7, {3, 0, 0, qint64(13434879)});
    call(12, {3, 0, 0, 1});
    call(116, {3, 0, 0, QVariant::fromValue(fontNormal_)});
    call(23, {3, 0, 0, 0});
    // The nine cells marked as checks get kind 52516, the kind carried by the layout's second
    // style, which the layout gives to the same nine cells. A new tick box belongs in both places.
    for (const IdentValue& v : kIdentValues)
        if (v.check) call(11, {0, v.row, v.col, 52516});
    // Each column as wide as its captions ("Date personale", "Casa de sanatate"), which
    // the layout's widths cut, up to a width that still leaves the next columns in
    // sight; the values come later and fit the boxes drawn for them.
    auto* g = xGridFisaSal_;
    // The widths are noted before AutoFitColumns overwrites them. Column 0 is noted too, so that
    // drawn[c] is the width of column c without shifting the index.
    std::vector<int> drawn;
    for (int c = 0; c <= g->GetColCount(); ++c) drawn.push_back(g->GetColWidth(c));
    g->AutoFitColumns(1, 1, g->GetRowCount(), g->GetColCount());
    // The fitted width is capped first and then held to at least the drawn one. For a column drawn
    // at 56, a fitted 90 gives 90, a fitted 200 gives 135 and a fitted 30 leaves 56; a column
    // drawn wider than 135 keeps its width.
    for (int c = 1; c <= g->GetColCount(); ++c)
        g->SetColWidth(c, std::max(drawn[size_t(c)], std::min(g->GetColWidth(c), kIdentCaptionWidth)));
    spreadTexts();
}

// Each caption and value is spread over the empty cells to its right, up to the next
// caption or value of its row: a long caption ("Se plateste fond garantare (pt. pers.
// contractual)") and a long value ("[CIM]Contract ind. munca", a work place's name)
// are read whole in the room the form leaves them, the columns as wide as before.
void FisaSalIdent::spreadTexts() {
    // Runs once the captions are in the cells but before the values are, so the captions are found
    // by reading the grid and the places of the values are taken from kIdentValues.
    auto* g = xGridFisaSal_;
    const int rows = g->GetRowCount(), cols = g->GetColCount();
    // Both tables have one row and two columns more than the grid, so that cells can be addressed
    // by their numbers from 1.
    std::vector<std::vector<char>> taken(size_t(rows) + 1, std::vector<char>(size_t(cols) + 2, 0));
    std::vector<std::vector<char>> tick(size_t(rows) + 1, std::vector<char>(size_t(cols) + 2, 0));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            taken[size_t(r)][size_t(c)] = !g->GetCellValue(r, c).trimmed().isEmpty();
    // A value's cell is still empty here and has to be marked by hand; otherwise the caption to
    // its left would be spread over it and hide the value filled in later.
    for (const IdentValue& v : kIdentValues) {
        // An entry outside the loaded grid is passed over, as its place would lie outside the two
        // tables.
        if (v.row > rows || v.col > cols) continue;
        taken[size_t(v.row)][size_t(v.col)] = 1;
        tick[size_t(v.row)][size_t(v.col)] = v.check;
    }
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            // A spread starts at a caption or a value. A tick box stays in its single cell, though
            // it still stops the text to its left: in row 47 the caption covers columns 1 to 10,
            // before the box in 11.
            if (!taken[size_t(r)][size_t(c)] || tick[size_t(r)][size_t(c)]) continue;
            // In row 17, with captions at 1, 10, 18 and 26 and values at 6, 13, 22 and 29, the
            // caption at 1 covers 1 to 5, the value at 6 covers 6 to 9 and the value at 29 covers
            // 29 to 30. The test of last against cols comes first and ends the search at the
            // grid's edge.
            int last = c;
            while (last < cols && !taken[size_t(r)][size_t(last) + 1]) ++last;
            if (last > c) g->SetCoveredCellsRowCol(r, c, r, last);
        }
}

// Does nothing before a grid is attached. A value below 1 empties the form, 1 fills it, and a
// value above 1 leaves it as it is.
void FisaSalIdent::refresh(int16_t aHow) {
    if (!xGridFisaSal_) return;
    if (aHow < 1) {
        // The value cells alone are emptied, the captions staying; a tick box gets an empty text
        // here, not "0".
        for (const IdentValue& v : kIdentValues) call(14, {v.row, v.col, QString()});
        return;
    }
    if (aHow != 1) return;
    const bool withReal = dasal::num0(GCf_CuRealiz) != 0;
    for (const IdentValue& v : kIdentValues) {
        // Where the unit works without these amounts the cell is not written at all; its caption
        // comes from the layout and stays.
        if (!withReal && QLatin1String(v.column) == QLatin1String("CuReal")) continue;
        Value x;
        // Without a current row the value stays empty, yet the cell is still written below, so
        // nothing of the employee shown before remains in it.
        if (rcsFisaSalId_ && !rcsFisaSalId_->Eof()) {
            // The error is caught for one cell at a time, so a column that cannot be read does not
            // stop the cells after it.
            try {
                x = rcsFisaSalId_->Fields()->Item(QLatin1String(v.column))->Value();
            } catch (const corvalt::Error&) {
                x = Value();
            }
        }
        QString text = x.isNull() || x.isEmpty() ? QString() : x.toText();
        if (v.date && !text.isEmpty()) {
            try {
                // The day and month are padded to two digits and the year to four: 5 March 2024 is
                // shown as 05.03.2024.
                const corvalt::Date d = x.toDate();
                text = QStringLiteral("%1.%2.%3")
                           .arg(d.day(), 2, 10, QLatin1Char('0'))
                           .arg(d.month(), 2, 10, QLatin1Char('0'))
                           .arg(d.year(), 4, 10, QLatin1Char('0'));
            } catch (const corvalt::Error&) {
                // A text that is no date is shown as it stands.
            }
        }
        // The flag replaces whatever text the value had, so a flag of 5 also shows as "1". This
        // stands before the code lists, none of which belongs to a tick box.
        if (v.check) text = dasal::num0(x) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        // A coded cell shows its code's text, or nothing where the row holds none.
        if (const QString* list = codeList(QLatin1String(v.column)); list && !text.isEmpty()) {
            // The text must be a whole number to be looked up, blanks around it being ignored; one
            // that is not a number leaves the cell empty rather than showing the raw code.
            bool isNumber = false;
            const int code = text.trimmed().toInt(&isNumber);
            text = isNumber ? person::codeText(*list, code) : QString();
        }
        call(14, {v.row, v.col, text});
        // The bold font is set on the value's own cell with each fill, which sets the values apart
        // from the captions, drawn in the normal font by setup.
        call(116, {0, v.row, v.col, QVariant::fromValue(fontBold_)});
    }
}

// Gives the text the grid holds, so a tick box reads "1" or "0" after a fill and a coded cell
// reads its code's text.
QString FisaSalIdent::cell(int row, int col) const {
    return xGridFisaSal_ ? xGridFisaSal_->GetCellValue(row, col) : QString();
}

}  // namespace corvalt::staff
