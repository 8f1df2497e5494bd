// The register lists of the personnel-list window: names and personal codes,
// birth data, identity documents, addresses, work books, and work place with
// function. Each fills its template, writes its column header, one grid row per
// person (two in the address list), a closing line over its own columns, and
// previews the list. The work-place list starts every work place on a new page
// with the signatures under it when the window asks for it (x_SaltSemn(0)).
#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/personnel/modLsAdi.h"
#include "lists/bank/modExBanci.h"
#include "lists/personnel/modLsPers.h"
#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPers {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// Status text for a query without a single row. When rows exist but the list's own test rejects
// them, this text does not appear: the header is previewed with the closing line directly under
// it.
const QString kPersNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");

// The sub-type of the list being drawn (the lists of types 4, 8 and 9 read it).
int16_t listSub = 0;

// Finds the grid by its object name among the children of the open list window, so the window must
// exist and the name must stay as it is. Without a window or a grid it throws error 730 instead of
// returning null, which lets the callers use the result unchecked.
Grid* persGrid() {
    QWidget* w = frmLsPers.data();
    auto* g = w ? w->findChild<Grid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modLsPers"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// ---- cells

QString fieldText(stravon::DBRecordset& rs, const char* field) {
    return rs.GetFldAsString(QLatin1String(field));
}

// Trims before cutting, so blanks in front do not use up the limit: "  abcd" with n = 3 gives
// "abc", where cutting first would leave only "a".
QString trimmedLeft(const QString& text, int n) {
    return text.trimmed().left(n);
}

// "Nume Prenume", each trimmed, cut to 40.
QString fullName(stravon::DBRecordset& rs) {
    // The cut falls on the joined text, blank included: a Nume of 25 letters and a Prenume of 20
    // make 46 characters, and the last six of Prenume are lost. With an empty Nume the joining
    // blank stays in front.
    return (fieldText(rs, "Nume").trimmed() + QLatin1Char(' ') + fieldText(rs, "Prenume").trimmed()).left(40);
}

QString dateText(stravon::DBRecordset& rs, const char* field) {
    return PersDate(rs, QLatin1String(field));
}

// ---- the header conventions

struct PersHeader {
    // A header under construction. beginHeader fills it, and the helpers below read the column and
    // row counts from it, so a header routine must state its true size there: borders, merges and
    // font calls reach exactly as far as these numbers.
    Grid* g = nullptr;
    QFont font;
    // Width of one "X" in the window, as measured by GetTextWidth. Column widths are given in
    // characters and handed on together with this unit, so fractions such as 5.5 are allowed.
    double unit = 0;
    int columns = 0;
    int rows = 0;

    void width(int col, double characters) const {
        modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, characters);
    }
    void code(int col, int code) const { g->SetCellAlignment(1, 0, 0, col, code); }
    // A caption in row r1, column c1, over the rectangle to (r2, c2).
    void caption(int r1, int c1, int r2, int c2, const QString& text) const {
        // The text goes into the top left cell of the rectangle. The merge is left out when the
        // rectangle is a single cell, which happens for the captions of the one-row header in
        // capLocMFunc.
        g->SetCellValue(r1, c1, text);
        if (r1 != r2 || c1 != c2)
            modXSgrFunc::MergeCells(g, Value(int32_t(r1)), Value(int32_t(c1)), Value(int32_t(r2)), Value(int32_t(c2)));
    }
    // A caption of one column down all header rows.
    void single(int col, const char* text, double characters, int alignment = -1) const {
        // Spans row 1 to the last header row, so the same call fits headers of one, two or three
        // rows. Alignment 0 is a code in its own right (the bank list passes it), which is why -1
        // means that the column's alignment is left alone.
        caption(1, col, rows, col, QLatin1String(text));
        width(col, characters);
        if (alignment >= 0) code(col, alignment);
    }
    // "Nr. Crt." over columns 1 to 3; the running number in column 3.
    void runningNumber() const {
        // Three columns share this caption, but the row writers put the number into column 3 only;
        // columns 1 and 2 are narrow, one character each against six. Lists that use this helper
        // therefore start their own data in column 4.
        g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
        g->SetCellValue(1, 2, QString());
        g->SetCellValue(1, 3, QStringLiteral("Nr. Crt."));
        modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(rows)), Value(int32_t(3)));
        width(1, 1);
        width(2, 1);
        width(3, 6);
        code(3, 2);
    }
    // The lines of a header without a group caption.
    void plainLines() const {
        g->SetBordersWidth(1, 1, 1, columns, 2, 2);
        g->SetBordersWidth(1, 1, 1, columns, 4, 2);
    }
    // The lines of a header whose group caption stands over columns from..columns.
    void groupLines(int from) const {
        g->SetBordersWidth(1, 1, 1, columns, 2, 2);
        // With from = 8, columns = 11 and rows = 2, columns 1 to 7 get the heavy line on row 1,
        // where their downward merged captions begin. Columns 8 to 11 get a thin line on row 1,
        // between the group caption and its sub-captions, and the heavy one on row 2.
        g->SetBordersWidth(1, 1, 1, from - 1, 4, 2);
        g->SetBordersWidth(1, from, 1, columns, 4, 1);
        g->SetBordersWidth(rows, from, rows, columns, 4, 2);
    }
    // The list font again on the header rows up to `last`.
    void fontOnRows(int last) const {
        // Stops at the real number of header rows, so callers may pass 3 for a header of one or
        // two rows without touching rows that are not there.
        for (int r = 1; r <= std::min(last, rows); ++r) g->SetTextFont(2, r, 0, font);
    }
};

// Common start of the header routines. It clears the grid and then adds the requested columns and
// rows behind whatever count the grid reports, so captions can be written only after this call.
// The `frozen` switch decides whether the header rows are also set as frozen rows; capLocMFunc is
// the one caller that passes false.
PersHeader beginHeader(int columns, int rows, bool frozen) {
    PersHeader h;
    QWidget* w = frmLsPers.data();
    h.g = persGrid();
    h.font = modLsUtils::GetListFont(w);
    h.unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
    h.columns = columns;
    h.rows = rows;
    h.g->SetTextFont(3, 0, 0, h.font);
    h.g->Clear(3);
    h.g->InsertCols(h.g->GetColCount() + 1, columns);
    h.g->InsertRows(h.g->GetRowCount() + 1, rows);
    if (frozen) h.g->SetFrozenRows(rows, rows);
    return h;
}

void capNumeCNP() {
    const PersHeader h = beginHeader(6, 2, true);
    h.plainLines();
    h.runningNumber();
    h.single(4, "Nume si prenume", 35);
    h.single(5, "Marca", 5.5, 2);
    h.single(6, "CNP", 13, 2);
}

void capDataNast() {
    const PersHeader h = beginHeader(11, 2, true);
    h.groupLines(8);
    h.runningNumber();
    h.caption(1, 4, 2, 5, QStringLiteral("Nume si prenume"));
    h.width(4, 21);
    h.width(5, 21);
    h.single(6, "Marca", 5.5, 2);
    h.single(7, "Data nasterii", 11, 1);
    h.caption(1, 8, 1, 11, QStringLiteral("Locul nasterii"));
    const char* const sub[] = {"Tara", "Judetul nasterii", "Localitatea nasterii", "Satul nasterii"};
    // Each width is one character more than the cut the row writer applies to the same column: 20,
    // 20, 30 and 25 characters for country, county, town and village. Change a width and its cut
    // together.
    const double widths[] = {21, 21, 31, 26};
    for (int i = 0; i < 4; ++i) {
        h.g->SetCellValue(2, 8 + i, QLatin1String(sub[i]));
        h.width(8 + i, widths[i]);
    }
}

void capActeId() {
    const PersHeader h = beginHeader(13, 2, true);
    h.groupLines(8);
    h.runningNumber();
    h.caption(1, 4, 2, 5, QStringLiteral("Nume si prenume"));
    h.width(4, 15);
    h.width(5, 15);
    h.single(6, "Marca", 6, 2);
    h.single(7, "Cod numeric personal", 14, 2);
    h.caption(1, 8, 1, 13, QStringLiteral("Act de identitate"));
    // Captions and widths run in parallel: index i belongs to column 8 + i, so the six entries
    // fill columns 8 to 13, the same span as the group caption above them. The row writer for type
    // 2 relies on this order.
    const char* const sub[] = {"Tip", "Serie", "Numar", "Data elib.", "Data valab.", "De catre"};
    const double widths[] = {16, 9, 9, 11, 11, 31};
    for (int i = 0; i < 6; ++i) {
        h.g->SetCellValue(2, 8 + i, QLatin1String(sub[i]));
        h.width(8 + i, widths[i]);
    }
    h.fontOnRows(2);
}

void capAdrese() {
    const PersHeader h = beginHeader(12, 3, true);
    h.groupLines(7);
    h.runningNumber();
    h.caption(1, 4, 3, 5, QStringLiteral("Nume si prenume"));
    h.width(4, 21);
    h.width(5, 21);
    h.single(6, "Marca", 6, 2);
    h.caption(1, 7, 1, 12, QStringLiteral("Adresa"));
    // Two captions stand over each other in one column, as the two rows of a person do: column 7
    // has Judet above Localitate, column 12 Apartament above Telefon. The field names in the row
    // writer for type 3 follow the same order, so a change here must be made there too.
    const char* const upper[] = {"Judet", "Sat", "Sect.", "Numar", "Scara", "Apartament"};
    const char* const lower[] = {"Localitate", "Strada", "Cod postal", "Bloc", "Etaj", "Telefon"};
    const double widths[] = {23, 26, 8, 11, 4, 11};
    for (int i = 0; i < 6; ++i) {
        h.g->SetCellValue(2, 7 + i, QLatin1String(upper[i]));
        h.g->SetCellValue(3, 7 + i, QLatin1String(lower[i]));
        h.width(7 + i, widths[i]);
    }
    h.code(9, 2);
    h.fontOnRows(3);
}

void capCartiMunca() {
    const PersHeader h = beginHeader(8, 2, true);
    h.plainLines();
    h.runningNumber();
    h.single(4, "Nume si prenume", 20);
    h.single(5, "Marca", 6, 2);
    h.single(6, "CNP", 13, 2);
    h.single(7, "CM Nr.", 13, 2);
    h.single(8, "CM Seria", 13, 2);
    h.fontOnRows(3);
}

void capLocMFunc() {
    Grid* g = persGrid();
    g->SetMargins(50, 60, 0, 20);
    g->SetHeaderFooterMargins(5, 5);
    const PersHeader h = beginHeader(6, 1, false);
    h.plainLines();
    h.single(1, "NrCrt", 4);
    h.single(2, "Nume", 20);
    h.single(3, "Prenume", 20);
    h.single(4, "Marca", 4, 2);
    h.single(5, "Loc munca", 25);
    h.single(6, "Functia", 25);
    h.fontOnRows(3);
}

void capInUnitate() {
    Grid* g = persGrid();
    g->SetMargins(50, 60, 0, 20);
    g->SetHeaderFooterMargins(5, 5);
    // The column count depends on listSub, which runList sets before it calls the header. Sub-type
    // 0 has eight columns; the others add years and months of service in 9 and 10, and the row
    // writer tests the same condition before it fills them.
    const PersHeader h = beginHeader(listSub == 0 ? 8 : 10, 2, true);
    h.plainLines();
    h.runningNumber();
    h.caption(1, 4, 2, 5, QStringLiteral("Nume si prenume"));
    h.width(4, 21);
    h.width(5, 21);
    h.single(6, "Marca", 6, 2);
    h.single(7, "In unitate din", 11, 1);
    h.single(8, "Plecat in", 11, 1);
    if (listSub != 0) {
        h.single(9, "An vechime", 11, 1);
        h.single(10, "Luni vechime ", 11, 1);
    }
    h.fontOnRows(3);
}

void capBanca() {
    Grid* g = persGrid();
    const PersHeader h = beginHeader(6, 2, true);
    g->SetMargins(40, 60, 0, 20);
    g->SetHeaderFooterMargins(5, 5);
    h.plainLines();
    h.single(1, "Nr.Crt.", 4);
    h.single(2, "CNP", 12);
    h.single(3, "Nume si prenume", 30, 0);
    h.single(4, "Marca", 5, 2);
    h.single(5, "Banca", 28, 0);
    h.single(6, "Cont Personal", 28, 0);
    h.fontOnRows(3);
}

void capMeseSpec() {
    Grid* g = persGrid();
    g->SetMargins(50, 60, 0, 20);
    g->SetHeaderFooterMargins(5, 5);
    // Ten columns with competences (sub-type 1), otherwise six. The widths given below are
    // starting values, because runList calls AutoFitColumns for this list once the rows are in.
    const PersHeader h = beginHeader(listSub == 1 ? 10 : 6, 2, true);
    h.plainLines();
    h.single(1, "Nr. Crt.", 1, 2);
    h.single(2, "Nume si prenume", 21);
    h.single(3, "Marca", 6, 2);
    h.single(4, "Meseria", 20, 0);
    // One caption over two columns, since a person can have two specialisations: the row writer
    // puts Den_Spec in column 5 and Den_Spec2 in column 6 without merging them.
    h.caption(1, 5, 2, 6, QStringLiteral("Specializarea"));
    h.width(5, 20);
    h.code(5, 0);
    if (listSub == 1) {
        const char* const competences[] = {"Competente1 ", "Competente2 ", "Competente3 ", "Competente4 "};
        for (int i = 0; i < 4; ++i) h.single(7 + i, competences[i], 20, 0);
    }
    h.fontOnRows(3);
}

void capTipPerio() {
    const PersHeader h = beginHeader(5, 2, true);
    h.plainLines();
    h.runningNumber();
    h.single(4, "Nume si prenume", 15);
    h.single(5, "Marca", 6, 2);
    h.fontOnRows(3);
}

// ---- the common run

struct RegisterList {
    // Describes one list to runList. The routine name appears only in the context text given to
    // PersListFailed, for example "modLsPers::LsPersBanca".
    const char* routine;
    // Key for registerList and for the template; runList also tests it for the special treatment
    // of types 5, 9 and 11.
    int type;
    const char* listName;
    const char* title;
    void (*header)();
    // Columns under which the closing line is drawn. 0 stands for a count that varies with the
    // sub-type (types 4 and 5); runList then asks the grid for its column count.
    int columns;
    // Must equal the row count the header routine passes to beginHeader, because runList starts
    // numbering its data rows from it. A smaller value would write the first person over the
    // header.
    int headerRows;
    // Rows inserted before the cells are written. A writer may fill rows from `row` to row +
    // rowsPerPerson - 1 and no further.
    int rowsPerPerson;
    // Writes the person's cells from `row` (its first row) with its running number.
    std::function<void(Grid*, stravon::DBRecordset&, int row, int number)> cells;
    // Whether the record is printed (takes a row and a number); all when empty.
    std::function<bool(stravon::DBRecordset&)> shown = {};
};

// Null and empty count as 0, so missing years or months of service print as "0" and do not count
// as service in the test of type 4.
int intOf(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

void put(Grid* g, int row, int col, const QString& text) {
    g->SetCellValue(row, col, text);
}

void mergeName(Grid* g, int row) {
    modXSgrFunc::MergeCells(g, Value(int32_t(row)), Value(int32_t(4)), Value(int32_t(row)), Value(int32_t(5)));
}

// Looks a list up by type. The table is built on the first call and kept for the life of the
// program, so the returned reference stays valid. The functions in it capture nothing; those that
// depend on the sub-type read listSub at the moment they run. A type without an entry throws error
// 5.
const RegisterList& registerList(int type) {
    static const std::vector<RegisterList> all = {
        {"LsPersNumeCNP", 0, "Nume-CNP", "Lista persoanelor in evidenta - CNP", capNumeCNP, 6, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, fieldText(rs, "Nu_Pre").trimmed());
             put(g, row, 5, fieldText(rs, "Marca"));
             put(g, row, 6, fieldText(rs, "CNP"));
         }},
        {"LsPersDataNast", 1, "Date de nastere", "Lista persoanelor in evidenta - date de nastere", capDataNast, 11, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, fullName(rs));
             mergeName(g, row);
             put(g, row, 6, fieldText(rs, "Marca"));
             put(g, row, 7, dateText(rs, "DataNast"));
             put(g, row, 8, fieldText(rs, "LN_Tara").left(20));
             put(g, row, 9, fieldText(rs, "LN_Judet").left(20));
             put(g, row, 10, fieldText(rs, "LN_Loc").left(30));
             put(g, row, 11, fieldText(rs, "LN_Sat").left(25));
         }},
        {"LsPersActeId", 2, "Acte de identitate", "Lista persoanelor in evidenta - acte de identitate", capActeId, 13, 2,
         1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, fullName(rs));
             mergeName(g, row);
             put(g, row, 6, fieldText(rs, "Marca"));
             put(g, row, 7, fieldText(rs, "CNP"));
             const Value kind = rs.Fields()->Item(QStringLiteral("AI_Tip"))->Value();
             // A type of document that is not numeric, null included, is passed on as -1, so
             // toInt32 is never called on it.
             put(g, row, 8, modLsUtils::GetAITip_Den(kind.isNumeric() ? kind.toInt32() : -1, true));
             put(g, row, 9, fieldText(rs, "AI_Ser"));
             put(g, row, 10, fieldText(rs, "AI_Nr"));
             put(g, row, 11, dateText(rs, "AI_DatEl"));
             put(g, row, 12, dateText(rs, "AI_DatEx"));
             put(g, row, 13, fieldText(rs, "AI_Elib"));
         }},
        {"LsPersAdrese", 3, "Adrese", "Lista persoanelor in evidenta - adrese", capAdrese, 12, 3, 2,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, fullName(rs));
             mergeName(g, row);
             put(g, row, 6, fieldText(rs, "Marca"));
             const char* const upper[] = {"Adr_Jud", "Adr_Sat", "Adr_Sec", "Adr_Nr", "Adr_Sc", "Adr_Ap"};
             const char* const lower[] = {"Adr_Loc", "Adr_Str", "Adr_CP", "Adr_Bloc", "Adr_Et", "Adr_Tel"};
             for (int i = 0; i < 6; ++i) {
                 put(g, row, 7 + i, fieldText(rs, upper[i]));
                 put(g, row + 1, 7 + i, fieldText(rs, lower[i]));
             }
             // A thin line under the second row separates this person from the next. It begins at
             // column 2 and runs to 12, the last column of the list.
             g->SetBordersWidth(row + 1, 2, row + 1, 12, 4, 1);
         }},
        {"LsPersCartiMunca", 7, "Carti munca", "Lista personal - Carti Munca", capCartiMunca, 8, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, trimmedLeft(fieldText(rs, "Nu_Pre"), 40));
             put(g, row, 5, fieldText(rs, "Marca"));
             put(g, row, 6, fieldText(rs, "CNP"));
             put(g, row, 7, fieldText(rs, "CMNr"));
             put(g, row, 8, fieldText(rs, "CMSer"));
         }},
        {"LsPersLocMFunc", 11, "LocMuncaFunctia", "Lista personal - cu loc munca si functia", capLocMFunc, 6, 1, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 1, QString::number(number));
             put(g, row, 2, fieldText(rs, "Nume").left(40));
             put(g, row, 3, fieldText(rs, "Prenume").left(40));
             put(g, row, 4, fieldText(rs, "Marca"));
             put(g, row, 5, fieldText(rs, "LocMunca"));
             put(g, row, 6, fieldText(rs, "Functia"));
         }},
        {"LsPersInUnitate", 4, "DataUnit", "Lista personal - data angajarii in unitate", capInUnitate, 0, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, fieldText(rs, "Nu_Pre").left(40));
             mergeName(g, row);
             put(g, row, 6, fieldText(rs, "Marca"));
             put(g, row, 7, dateText(rs, "DataUnit"));
             put(g, row, 8, dateText(rs, "DataPlec"));
             if (listSub != 0) {
                 put(g, row, 9, QString::number(intOf(rs, "a_vec")));
                 put(g, row, 10, QString::number(intOf(rs, "l_vec")));
             }
         },
         [](stravon::DBRecordset& rs) { return listSub != 2 || intOf(rs, "l_vec") > 0 || intOf(rs, "a_vec") > 0; }},
        {"LsPersBanca", 8, "Conturi bancare", "Lista personal - Banci-Conturi", capBanca, 6, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 1, QString::number(number));
             put(g, row, 2, fieldText(rs, "CNP"));
             put(g, row, 3, trimmedLeft(fieldText(rs, "Nu_Pre"), 40));
             put(g, row, 4, fieldText(rs, "Marca"));
             // The value the sub-type does not show stands as "-".
             put(g, row, 5, listSub == 1 ? QStringLiteral("-") : modExBanci::GetNumeBanca(int16_t(intOf(rs, "CodBanca"))));
             put(g, row, 6, listSub == 2 ? QStringLiteral("-") : fieldText(rs, "ContPers"));
         }},
        {"LsPersMeseSpec", 5, "meserii-specializari", "Lista personal - meserii-specializari", capMeseSpec, 0, 2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 1, QString::number(number));
             put(g, row, 2, trimmedLeft(fieldText(rs, "Nu_Pre"), 40));
             put(g, row, 3, fieldText(rs, "Marca"));
             put(g, row, 4, fieldText(rs, "Den_Mese"));
             put(g, row, 5, fieldText(rs, "Den_Spec"));
             put(g, row, 6, fieldText(rs, "Den_Spec2"));
             // Columns 7 to 10 exist only when capMeseSpec has built ten columns, hence the same
             // condition here. They take the fields Competente1 to Competente4. The byte array
             // made from the field name lives until the end of the whole call, so the pointer into
             // it stays valid while the field is read.
             if (listSub == 1)
                 for (int i = 0; i < 4; ++i)
                     put(g, row, 7 + i, fieldText(rs, QStringLiteral("Competente%1").arg(i + 1).toLatin1().constData()));
         }},
        {"LsPersTipPerio", 9, "Persoane angajate pe perioada ... ", "Lista personal - angajati pe perioada ", capTipPerio, 5,
         2, 1,
         [](Grid* g, stravon::DBRecordset& rs, int row, int number) {
             put(g, row, 3, QString::number(number));
             put(g, row, 4, trimmedLeft(fieldText(rs, "Nu_Pre"), 40));
             put(g, row, 5, fieldText(rs, "Marca"));
         }},
    };
    for (const RegisterList& l : all)
        if (l.type == type) return l;
    throw corvalt::Error(5, QStringLiteral("modLsPers"), QStringLiteral("Lista necunoscuta"));
}

// The first row of the page holding each row of `ends`, after the list's first row:
// the pages that close a work place carry the signatures.
std::vector<int32_t> signaturePages(const Grid& g, const std::vector<int>& ends) {
    // The leading 1 is the entry for the list's first row and is there whatever `ends` holds; the
    // pages of the work places follow it.
    std::vector<int32_t> pages{1};
    const std::vector<int> starts = g.layout().rowStarts();
    // Takes the last page start that is not beyond the end row, which relies on the starts being
    // in ascending order. With starts 1, 41 and 81, the ends 30 and 95 give 1 and 81, so the
    // result is 1, 1, 81. Two work places that end on the same page would give the same entry
    // twice.
    for (int end : ends) {
        int start = 1;
        for (int s : starts)
            if (s <= end) start = s;
        pages.push_back(start);
    }
    return pages;
}

void runList(int type, int16_t sub = 0) {
    // Must come first: the header routines and row writers called below take the sub-type from
    // this variable, not from a parameter. It keeps its value after the run until the next list
    // sets it.
    listSub = sub;
    // Stands before the try block, so an unknown type reaches the caller as an exception and is
    // not reported through PersListFailed.
    const RegisterList& l = registerList(type);
    const QString context = QStringLiteral("modLsPers::") + QLatin1String(l.routine);
    try {
        rcsLsPers = modLsAdi::GetRcsSimplu(PersTemplate(type), QLatin1String(l.listName));
        if (!rcsLsPers) return;
        // An empty result is settled before the grid is touched: the message is shown, the
        // recordset released, and no busy state has been set that would need undoing.
        if (rcsLsPers->Eof()) {
            wfZorvexInterface::SetTextLCD(kPersNoRows);
            rcsLsPers.reset();
            return;
        }
        QWidget* w = frmLsPers.data();
        Grid* g = persGrid();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
        wfZorvexInterface::SetBusy(true);
        modLsUtils::EnableGridCommands(g, false);
        // Clears the grid and gives it its columns and header rows. The row loop below depends on
        // it, since it appends rows after those already present.
        l.header();
        const QFont font = modLsUtils::GetListFont(w);
        // With competences the trades list is wide: landscape whatever the window says.
        g->SetLandscape(modLsUtils::IsLandscape(w) || (type == 5 && sub == 1));
        modLsUtils::SetListHeader(g, font);
        const int size = modLsStPl::amounts::HeaderSize(font);
        QString title = QLatin1String(l.title);
        // The title in the table ends with a blank so that the kind of contract can follow:
        // sub-type 0 gives "... pe perioada nedeterminata", any other value "... pe perioada
        // determinata".
        if (type == 9) title += sub == 0 ? QStringLiteral("nedeterminata") : QStringLiteral("determinata");
        g->SetHeaderText(3, 2, title, size, true);
        g->SetHeaderText(4, 2, modLsStPl::amounts::MonthLine(), size, true);
        g->SetPCenter(false, true);

        // The work-place list: each work place on a page of its own when asked.
        const bool pagePerPlace =
            type == 11 && WindowControls(w).Value(WindowControls::ElementName(QStringLiteral("x_SaltSemn"), 0)).toInt32() == 1;
        // Last grid row of each work place, gathered only when pages are split. Persons in places
        // A, A, B stand in rows 2, 3 and 4: the change at row 4 records 3, and the end of the list
        // records 4.
        std::vector<int> groupEnds;
        QString place;
        // Between two passes `row` is the last row in use. In the address list it starts at 3; the
        // first person takes rows 4 and 5, the loop leaves it at 5, and the next person begins at
        // 6.
        int row = l.headerRows;
        int number = 0;
        stravon::DBRecordset& rs = *rcsLsPers;
        while (!rs.Eof()) {
            // Only type 4 has such a test, and it rejects only for sub-type 2: a person with 0
            // years and 3 months is printed, one with 0 and 0 is not. Skipped records get neither
            // a row nor a number, so the numbering has no gaps. MoveNext is needed before
            // continue, or the loop would stay on the same record.
            if (l.shown && !l.shown(rs)) {
                rs.MoveNext();
                continue;
            }
            g->InsertRows(g->GetRowCount() + 1, l.rowsPerPerson);
            ++number;
            ++row;
            if (pagePerPlace) {
                const QString p = fieldText(rs, "LocMunca");
                // Only a change between neighbouring records counts, so a work place that turns up
                // again later in the recordset starts a further page. The first person is excluded
                // because `place` is still empty then, and a break there would part the header
                // from the first row.
                if (number > 1 && p != place) {
                    groupEnds.push_back(row - 1);
                    g->SetPageBreak(2, row, true);
                }
                place = p;
            }
            l.cells(g, rs, row, number);
            row += l.rowsPerPerson - 1;
            rs.MoveNext();
        }
        // `row` is now the last row written, so the line closes the list even when a person takes
        // two rows.
        g->SetBordersWidth(row, 1, row, l.columns > 0 ? l.columns : g->GetColCount(), 4, 2);
        if (type == 5) g->AutoFitColumns(0, 1, g->GetRowCount(), g->GetColCount());
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        g->SetCellAlignment(3, 1, 0, 0, 4);
        // Has to follow the last change to rows, page breaks and column widths, because
        // signaturePages reads the page starts from the layout computed here.
        g->RecalcLayout();
        if (pagePerPlace) {
            // The loop records a work place only when the next one begins, so the last one is
            // added here.
            groupEnds.push_back(row);
            LsPageRows = signaturePages(*g, groupEnds);
        }
        // LsPageRows is filled for this call only and reset straight after it, so that a following
        // list does not inherit these pages. The grid and the recordset are released once the
        // preview call has returned.
        g->PrintPreview(1, QString());
        if (pagePerPlace) LsPageRows.reset();
        modLsUtils::ClearListGrid(g);
        rcsLsPers.reset();
    } catch (const corvalt::Error& e) {
        PersListFailed(e, context);
    }
}

}  // namespace

void LsPersNumeCNP() { runList(0); }
void LsPersDataNast() { runList(1); }
void LsPersActeId() { runList(2); }
void LsPersAdrese() { runList(3); }
void LsPersCartiMunca() { runList(7); }
void LsPersLocMFunc() { runList(11); }
void LsPersInUnitate(int16_t subType) { runList(4, subType); }
void LsPersTipPerio(int16_t subType) { runList(9, subType); }
namespace {
// The window's sub-type, read once before the rows.
int16_t windowSub() {
    auto* c = frmLsPers ? frmLsPers->findChild<fernholt::DBComboBox*>(
                              WindowControls::ElementName(QStringLiteral("DBcb_TipLista"), 1))
                        : nullptr;
    const Value id = c ? c->ID() : Value();
    return int16_t(id.isNull() || id.isEmpty() ? 0 : id.toInt32());
}
}  // namespace

void LsPersBanca() { runList(8, windowSub()); }
void LsPersMeseSpec() { runList(5, windowSub()); }

}  // namespace corvalt::lists::modLsPers
