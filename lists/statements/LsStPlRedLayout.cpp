// The one-row layouts: the header, a person's row and a level's two total rows, from
// one table of amount columns per layout.
#include <QFont>

#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// An amount column: its caption, the person's field and the field of its total.
struct Amount {
    // All three are string literals read as Latin-1, so captions and names must stay within that
    // character set.
    const char* caption;
    const char* field;
    // Differs from `field` in one entry, Brevik's Impozit, whose totals come from ImpozitLC.
    const char* total;
};

// The order of `amounts` is the order of the columns: entry i goes to column 11 + i in the header,
// in a person's row and in the totals, so inserting an entry shifts all three together. Field
// names must match the aliases of the recordset handed to the writers, because values are looked
// up by name.
struct Layout {
    const char* name;  // the writers' names end with it
    double markWidth;  // column 5
    double nameWidth;  // columns 6 to 10
    double amountWidth;
    const char* nameCaption;
    bool wideTotals;  // a total covers the column left of its own too
    bool traceColumns;  // each amount column filled goes to the debug log (but 25)
    std::vector<Amount> amounts;  // from column 11
};

// Built on the first call and shared afterwards, so the returned reference stays valid between
// calls. Its twenty amounts take columns 11 to 30.
const Layout& brevik() {
    static const Layout l{"Brevik", 4.5, 4.5, 5.5, "Nume si prenume", false, true,
                          {{"Salar negociat", "SalBaza", "SalBaza"},
                           {"Salar realizat", "SalReal", "SalReal"},
                           {"Sporuri", "Sporuri", "Sporuri"},
                           {"OB / EV / ZS", "LeiObEvZs", "LeiObEvZs"},
                           {"Lei conc", "Concedii", "Concedii"},
                           {"Total NET", "TotalNET", "TotalNET"},
                           {"Echiv BRUT", "TotalBRUT", "TotalBRUT"},
                           {"Somaj tehnic", "SomajTehnic", "SomajTehnic"},
                           {"Alte drep", "AlteDrepturi", "AlteDrepturi"},
                           {"Foi de boala", "LeiFoiBoala", "LeiFoiBoala"},
                           {"Castig brut", "CastigBrut", "CastigBrut"},
                           {"Somaj ind", "Somaj", "Somaj"},
                           {"CAsS ind", "CASSind", "CASSind"},
                           {"CAS ind", "CASind", "CASind"},
                           {"Tichete masa", "TicheteMasa", "TicheteMasa"},
                           {"Beneficii", "Beneficii", "Beneficii"},
                           {"Venit baza calcul", "VenitBazaCalcul", "VenitBazaCalcul"},
                           {"Impozit", "Impozit", "ImpozitLC"},
                           {"Avansuri / Retineri", "avansretineri", "avansretineri"},
                           {"Rest de plata", "RestPlata", "RestPlata"}}};
    return l;
}

// Fourteen amounts, columns 11 to 24. Several aliases differ from Brevik's for the same amount
// (LeiFB against LeiFoiBoala), so each table works only with the recordset of its own kind.
const Layout& redus() {
    static const Layout l{"Redus", 5.5, 6.5, 6.5, "Nume si prenume, indice", true, false,
                          {{"Salar negociat", "SalBaza", "SalBaza"},
                           {"Salar realiz.", "SalReal", "SalReal"},
                           {"Somaj tehnic", "LeiSoTeh", "LeiSoTeh"},
                           {"Sporuri + Conc. + Altele", "SpCoAlte", "SpCoAlte"},
                           {"Foi de boala", "LeiFB", "LeiFB"},
                           {"Castig brut", "CastigBrut", "CastigBrut"},
                           {"Contrib. somaj", "Somaj", "Somaj"},
                           {"Contrib. asig. sanat.", "Sanat", "Sanat"},
                           {"Contrib. CAS indiv.", "CASind", "CASind"},
                           {"Val. Tich Masa", "ValTichMasa", "ValTichMasa"},
                           {"Venit baza calcul", "VenitBC", "VenitBC"},
                           {"Impozit", "Impozit", "Impozit"},
                           {"Retineri si avansuri", "RetSiAva", "RetSiAva"},
                           {"Rest de plata", "RestDePlat", "RestDePlat"}}};
    return l;
}

// Looked up from `frmLs` on every call, so no writer keeps a grid pointer from one row to the
// next.
Grid* grid() { return lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1); }

// The failure goes both to the log and to the list returned by RedFailures(), and the writer then
// returns normally. The loop that called it can carry on, with the cells written before the error
// left in place.
void failed(const Layout& l, const char* writer, const corvalt::Error& e) {
    const QString name = QLatin1String(writer) + QLatin1String(l.name);
    Host().logError(extins::run::detailOf(e), QStringLiteral("frm_CfgLst1::") + name);
    RedFailures() << name + QStringLiteral(": ") + extins::run::detailOf(e);
}

// A value in its picture; Null leaves the cell empty.
QString pictured(const Value& v, const char* picture) {
    if (v.isNull() || v.isEmpty()) return QString();
    return corvalt::Format(v, QLatin1String(picture));
}

// Fills header rows 1 to 3. PrepareHeader runs before any cell is written, with the column count
// taken from the table, and the widths come last.
void header(const Layout& l, int16_t rowHeight) {
    try {
        Grid* g = grid();
        QWidget* w = frmLs;
        const QFont font = modLsUtils::GetListFont(w);
        const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
        // Ten fixed columns plus the amounts: 30 for Brevik, 24 for Redus.
        const int count = 10 + int(l.amounts.size());
        extins::run::PrepareHeader(g, font, count, 3, rowHeight);
        g->SetCellValue(1, 1, QStringLiteral("Nivel"));
        g->SetCellAlignment(1, 0, 1, 1, 0);
        g->SetCellAlignment(0, 0, 1, 1, 1);
        // The fixed columns are merged into blocks: Nivel over rows 1 and 2 of columns 1 to 4, Nr.
        // crt below it in row 3, then Marca in column 5 and the name in 6 to 10, both three rows
        // high. A person's row merges the same name columns, so the two must change together.
        g->SetCoveredCellsRowCol(1, 1, 2, 4);
        g->SetCellAlignment(1, 0, 1, 2, 0);
        g->SetCellAlignment(1, 0, 1, 3, 2);
        g->SetCellValue(3, 1, QStringLiteral("Nr. crt"));
        g->SetCoveredCellsRowCol(3, 1, 3, 4);
        g->SetCellAlignment(1, 0, 3, 1, 2);
        g->SetCellValue(1, 5, QStringLiteral("Marca"));
        g->SetCoveredCellsRowCol(1, 5, 3, 5);
        g->SetCellAlignment(1, 0, 1, 5, 2);
        g->SetCellValue(1, 6, QLatin1String(l.nameCaption));
        g->SetCoveredCellsRowCol(1, 6, 3, 10);
        g->SetCellAlignment(1, 0, 1, 6, 0);
        for (int i = 0; i < int(l.amounts.size()); ++i) {
            const int c = 11 + i;
            g->SetCellValue(1, c, QLatin1String(l.amounts[size_t(i)].caption));
            g->SetCoveredCellsRowCol(1, c, 3, c);
            g->SetCellAlignment(1, 0, 1, c, 2);
        }
        // Widths are counts handed over with the measured width of one X. The five name columns
        // add up to 22.5 for Brevik and 32.5 for Redus, so `nameWidth` counts five times in the
        // width of the table.
        auto width = [g, unit](int col, double n) { modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, n); };
        for (int c = 1; c <= 3; ++c) width(c, 0.5);
        width(4, 4.5);
        width(5, l.markWidth);
        for (int c = 6; c <= 10; ++c) width(c, l.nameWidth);
        for (int c = 11; c <= count; ++c) width(c, l.amountWidth);
    } catch (const corvalt::Error& e) {
        failed(l, "CapLsStPl", e);
    }
}

// Writes the recordset's current record without moving it, so the caller positions `rs` first.
// Columns 1 to 4 get no text here; 3 and 4 are only merged.
void person(const Layout& l, int32_t row, int16_t rowHeight, const RedRs& rs) {
    try {
        Grid* g = grid();
        auto value = [&rs](const char* name) { return rs->Fields()->Item(Value(QLatin1String(name)))->Value(); };
        g->SetRowHeight(row, rowHeight);
        g->SetCoveredCellsRowCol(row, 3, row, 4);
        g->SetCellValue(row, 5, extins::run::text(value("Marca")));
        g->SetCellValue(row, 6, extins::run::text(value("Nume")));
        g->SetCoveredCellsRowCol(row, 6, row, 10);
        for (int i = 0; i < int(l.amounts.size()); ++i) {
            g->SetCellValue(row, 11 + i, pictured(value(l.amounts[size_t(i)].field), "######0"));
            // In Brevik's table column 25 is entry 14, Tichete masa. Its cell is filled like the
            // others; only the log line is skipped.
            if (l.traceColumns && 11 + i != 25) Host().logDebug(QString::number(11 + i));
        }
    } catch (const corvalt::Error& e) {
        failed(l, "PersLsStPl", e);
    }
}

// Takes two grid rows, `row` and `row` + 1, so the caller must have both free. The totals are not
// summed here: each is read from a property of the total's field.
void level(const Layout& l, int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) {
    try {
        Grid* g = grid();
        // The level number is part of the property's name: `n` = 2 reads Level2 from every total
        // field.
        const Value property(QStringLiteral("Level") + QString::number(n));
        g->SetRowHeight(row, rowHeight);
        g->SetRowHeight(row + 1, rowHeight);
        for (int i = 0; i < int(l.amounts.size()); ++i) {
            const int c = 11 + i;
            const Value v =
                rs->Fields()->Item(Value(QLatin1String(l.amounts[size_t(i)].total)))->Properties()->Item(property)->Value();
            // Neighbouring totals alternate between the two rows, which leaves room for longer
            // numbers: column 12 goes to `row`, columns 11 and 13 to `row` + 1.
            const int r = c % 2 == 0 ? row : row + 1;
            // With wide totals column 12 covers 11 and 12, and column 14 covers 13 and 14. Merges
            // in one row never overlap, since its totals are two columns apart. Column 11 reaches
            // back into column 10, the last name column, on the second row.
            const int first = l.wideTotals ? c - 1 : c;
            g->SetCellValue(r, first, pictured(v, "#########0"));
            g->SetCoveredCellsRowCol(r, first, r, c);
            g->SetCellAlignment(0, 0, r, first, 2);
        }
    } catch (const corvalt::Error& e) {
        failed(l, "NivLsStPl", e);
    }
}

}  // namespace

// The exported names equal the writer's prefix plus the layout's `name`, which is how failed()
// reports them; renaming one side alone makes the log point to a function that does not exist.
void CapLsStPlBrevik(int16_t rowHeight) { header(brevik(), rowHeight); }
void PersLsStPlBrevik(int32_t row, int16_t rowHeight, const RedRs& rs) { person(brevik(), row, rowHeight, rs); }
void NivLsStPlBrevik(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) {
    level(brevik(), row, rowHeight, rs, n);
}
void CapLsStPlRedus(int16_t rowHeight) { header(redus(), rowHeight); }
void PersLsStPlRedus(int32_t row, int16_t rowHeight, const RedRs& rs) { person(redus(), row, rowHeight, rs); }
void NivLsStPlRedus(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) { level(redus(), row, rowHeight, rs, n); }

}  // namespace corvalt::lists::modLsStPl
