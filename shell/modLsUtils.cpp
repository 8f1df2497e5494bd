/*
 * Works out how many rows of a printed list fit on a page, and gives list grids their fonts,
 * margins, header, footer and page breaks. The count is measured, not calculated: the grid is
 * filled with test rows, its second page start is read, and the grid is then cleared, so a list
 * must ask for its count before it writes its rows. Font and spacing come from combos found by
 * name on the window. While a list is written, the page-break functions update the caller's page
 * start and remaining-row counters.
 */
#include "shell/modLsUtils.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <functional>

#include "controls/bound/DBComboBox.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"

namespace corvalt::shell {

std::optional<std::vector<int32_t>> LsPageRows;

namespace modLsUtils {

namespace {

using corvalt::print::Member;

// Must exceed what one page can hold: if the test rows all fit on the first page there is no
// second page start to read, and the count falls back to kUnknownRowsPerPage.
constexpr int kProbeRows = 200;
constexpr int16_t kUnknownRowsPerPage = 50;
const QString kDefaultFontName = QStringLiteral("Arial Narrow");
constexpr double kDefaultFontSize = 8.25;

// Rounds half to even, as the 16-bit conversions of the list routines do.
double roundEven(double v) {
    // std::round takes halves away from zero, so exact halves go through the next line: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

QVariant call(Grid* grid, Member m, QVariantList args = {}) {
    return grid->invoke(static_cast<int>(m), args);
}

// A grid step whose failure leaves the probe going.
void quiet(Grid* grid, Member m, QVariantList args = {}) {
    try {
        call(grid, m, std::move(args));
    } catch (...) {
    }
}

QString text(const corvalt::Value& v) {
    return v.toText();
}

fernholt::DBComboBox* combo(QWidget* form, const char* name) {
    return form ? form->findChild<fernholt::DBComboBox*>(QLatin1String(name)) : nullptr;
}

// The Value of a combo that must be there.
QString comboValue(QWidget* form, const char* name) {
    return WindowControls(form).Value(QLatin1String(name)).toText();
}

double sizeValue(const QString& v) {
    bool ok = false;
    const double size = v.trimmed().toDouble(&ok);
    if (!ok || size <= 0)
        throw corvalt::Error(13, QStringLiteral("modLsUtils"), QStringLiteral("Type mismatch"));
    return size;
}

QFont makeFont(const QString& name, double size) {
    QFont f(name);
    f.setPointSizeF(size);
    return f;
}

// The list font, or the standard one when the window's combos cannot be read.
QFont fontOrDefault(QWidget* form) {
    // Name and size fall back separately: an unreadable size still keeps the chosen font name, at
    // 8.25 points.
    QString name = kDefaultFontName;
    double size = kDefaultFontSize;
    try {
        name = comboValue(form, "DBcb_Font");
    } catch (const corvalt::Error&) {
    }
    try {
        size = sizeValue(comboValue(form, "DBcb_DimFont"));
    } catch (const corvalt::Error&) {
    }
    return makeFont(name, size);
}

// The whole-number size that goes with header and footer texts: 8.25 gives 8 and 9.75 gives 10.
// The exact size reaches the grid only through the font object.
int16_t sizeOf(const QFont& font) {
    return static_cast<int16_t>(roundEven(font.pointSizeF()));
}

// Whole pixels, as the text extent of the device reports them.
QFontMetrics measure(QWidget* form) {
    // Dereferences the form and measures on its "img" widget, so callers check that both exist
    // first.
    return QFontMetrics(fontOrDefault(form), form->findChild<QWidget*>(QStringLiteral("img")));
}

// Returns the number of rows on the first page, or 50 when there is no grid or the breaks cannot
// be read. Whatever the grid held is lost, since it is cleared at the end.
int16_t probe(Grid* grid, const QFont& font, int32_t rowHeight, bool withHeaderFooter) {
    if (!grid) return kUnknownRowsPerPage;
    quiet(grid, Member::HideRows, {0, 0, -1});
    quiet(grid, Member::SetTextFont, {3, 0, 0, font});
    quiet(grid, Member::InsertCols, {grid->GetColCount() + 1, 1});
    quiet(grid, Member::InsertRows, {grid->GetRowCount() + 1, kProbeRows});
    for (int r = 1; r <= kProbeRows; ++r) {
        quiet(grid, Member::SetCellValue, {r, 1, QStringLiteral(" %1dq").arg(r)});
        quiet(grid, Member::SetRowHeight, {r, rowHeight});
    }
    quiet(grid, Member::SetAutoPageBreaks, {0});
    if (withHeaderFooter) {
        // These margins remain in force only if SetPageMargins below fails before it sets its own.
        quiet(grid, Member::SetMargins, {75, 82, 40, 170});
        quiet(grid, Member::SetAutoPageBreaks, {-1});
        // Each step has its own handler, so a failed header still lets the footer take its space
        // on the page before the breaks are read.
        for (const auto& step : {std::function<void()>([&] { SetPageMargins(grid); }),
                                 std::function<void()>([&] { SetListHeader(grid, font); }),
                                 std::function<void()>([&] { SetListFooter(grid, font); })}) {
            try {
                step();
            } catch (...) {
            }
        }
    } else {
        quiet(grid, Member::SetAutoPageBreaks, {-1});
    }

    int16_t rows = kUnknownRowsPerPage;
    try {
        QVariantList args{QVariant(), QVariant()};
        // Invoked directly because the page starts come back in args; call() works on its own copy
        // and would lose them.
        const bool ok = grid->invoke(static_cast<int>(Member::GetPageBreaks), args).toBool();
        const QVariantList starts = args.value(0).toList();
        // starts[1] is the first row of the second page, so a second page starting at row 47 means
        // 46 rows on the first.
        if (ok && starts.size() >= 2) rows = static_cast<int16_t>(starts[1].toInt() - 1);
    } catch (...) {
    }
    try {
        ClearListGrid(grid);
    } catch (...) {
    }
    return rows;
}

// The break is set on the row that opens the new page, hence row + 1.
void breakAfter(Grid* grid, int32_t row) {
    call(grid, Member::SetPageBreak, {2, row + 1, 1});
}

}  // namespace

void InitFontCombos(QWidget* form) {
    if (auto* c = combo(form, "DBcb_Font")) {
        c->setListItems(QStringLiteral("0-Arial Narrow;1-Courier New;2-Lucida Console;3-Haettenschweiler"));
        c->setID(corvalt::Value(int32_t(0)));
    }
    if (auto* c = combo(form, "DBcb_DimFont")) {
        c->setListItems(QStringLiteral("0-5.25;1-6.75;2-8.25;3-9.00;4-9.75"));
        // Id 2 is 8.25, the same as kDefaultFontSize; together with Arial Narrow as id 0, a window
        // left at its initial choices measures like one whose combos cannot be read.
        c->setID(corvalt::Value(int32_t(2)));
    }
}

void InitSpacingCombo(QWidget* form) {
    if (auto* c = combo(form, "DBcb_Spat")) {
        c->setListItems(QStringLiteral("0-1.0;1-1.2;2-1.4;3-1.6"));
        c->setID(corvalt::Value(int32_t(0)));
    }
}

// Unlike fontOrDefault, raises when a combo cannot be read or the size is not a positive number.
QFont GetListFont(QWidget* form) {
    const QString name = comboValue(form, "DBcb_Font");
    return makeFont(name, sizeValue(comboValue(form, "DBcb_DimFont")));
}

// Element 0 of opt_Pag stands for portrait; without a window the list counts as landscape.
bool IsLandscape(QWidget* form) {
    if (!form) return true;
    return !WindowControls(form).Value(WindowControls::ElementName(QStringLiteral("opt_Pag"), 0)).toBool();
}

// The probe with header and footer measures with these margins, so changing them changes the rows
// per page too.
void SetPageMargins(Grid* grid) {
    call(grid, Member::SetHeaderFooterMargins, {30, 90});
    call(grid, Member::SetMargins, {10, 143, 10, 107});
}

int16_t GetRowsPerPageNoHF(QWidget* form, Grid* grid, int32_t rowHeight) {
    return probe(grid, fontOrDefault(form), rowHeight, false);
}

// Raises when the font combos cannot be read, whereas the two variants that are given a row height
// use the standard font. A window without a spacing combo counts as spacing 1.
int16_t GetRowsPerPage(QWidget* form, Grid* grid, int32_t /*n*/) {
    const QFont font = GetListFont(form);
    double spacing = 1;
    if (combo(form, "DBcb_Spat")) spacing = sizeValue(comboValue(form, "DBcb_Spat"));
    const auto textHeight = static_cast<int16_t>(roundEven(GetTextHeight(form, 0, 0, QStringLiteral("X"))));
    return probe(grid, font, CalcRowHeight(textHeight, spacing), true);
}

int16_t GetRowsPerPageRH(QWidget* form, Grid* grid, int32_t rowHeight) {
    return probe(grid, fontOrDefault(form), rowHeight, true);
}

double GetTextWidth(QWidget* form, double, double, const QString& text) {
    if (!form || !form->findChild<QWidget*>(QStringLiteral("img"))) return 0;
    return measure(form).horizontalAdvance(text.left(1));
}

double GetTextHeight(QWidget* form, double, double, const QString&) {
    if (!form || !form->findChild<QWidget*>(QStringLiteral("img"))) return 0;
    return measure(form).height();
}

// Adds a third of the text height as leading before the spacing is applied: height 14 with spacing
// 1.2 gives 14 + 5 = 19, then 22.8, rounded to 23.
int16_t CalcRowHeight(double textHeight, double spacing) {
    return static_cast<int16_t>(roundEven(spacing * (textHeight + roundEven(textHeight / 3.0))));
}

// Column 1 carries the four GCf_AntetLinia lines and column 3 the date and page number. The other
// cells are written empty so that no earlier text remains in them. The time is that of this call,
// not of printing.
void SetListHeader(Grid* grid, const QFont& font) {
    const int size = sizeOf(font);
    for (int row = 1; row <= 4; ++row) {
        call(grid, Member::SetHeaderText, {row, 1, text(GCf_AntetLinia[size_t(row - 1)]), size, 0});
        call(grid, Member::SetHeaderFooterFont, {0, row, 1, font});
        call(grid, Member::SetHeaderText, {row, 2, QString(), size, 0});
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = QStringLiteral("Data: ") + now.toString(QStringLiteral("dd/MM/yyyy")) +
                         QLatin1Char(' ') + now.toString(QStringLiteral("hh:mm"));
    call(grid, Member::SetHeaderText, {1, 3, date, size, 0});
    call(grid, Member::SetHeaderText, {2, 3, QStringLiteral("Pagina: $P/$N"), size, 0});
    for (int row = 1; row <= 4; ++row) call(grid, Member::SetHeaderFooterFont, {0, row, 3, font});
    for (int col = 1; col <= 3; ++col) {
        call(grid, Member::SetHeaderText, {5, col, QString(), size, 0});
        call(grid, Member::SetHeaderFooterFont, {0, 5, col, font});
    }
}

// GCf_Semn's first index picks the upper or lower line of a signature, its second the signature: 0
// to 2 go to rows 1 and 2, 3 and 4 to rows 4 and 5, with row 3 blank between them.
void SetListFooter(Grid* grid, const QFont& font) {
    const int size = sizeOf(font);
    auto cell = [&](int row, int col, const QString& t) {
        call(grid, Member::SetFooterText, {row, col, t, size, 0});
        call(grid, Member::SetHeaderFooterFont, {1, row, col, font});
    };
    for (int col = 1; col <= 3; ++col) cell(1, col, text(GCf_Semn[0][size_t(col - 1)]));
    for (int col = 1; col <= 3; ++col) cell(2, col, text(GCf_Semn[1][size_t(col - 1)]));
    for (int col = 1; col <= 3; ++col) cell(3, col, QString());
    bool lower = false;
    for (int i = 3; i <= 4; ++i)
        for (int k = 0; k <= 1; ++k)
            if (!text(GCf_Semn[size_t(k)][size_t(i)]).trimmed().isEmpty()) lower = true;
    // With no text for signatures 3 and 4, rows 4 and 5 are left as they were.
    if (!lower) return;
    for (int col = 1; col <= 2; ++col) cell(4, col, text(GCf_Semn[0][size_t(col + 2)]));
    for (int col = 1; col <= 2; ++col) cell(5, col, text(GCf_Semn[1][size_t(col + 2)]));
}

void ClearListFooter(Grid* grid, const QFont& font) {
    const int size = sizeOf(font);
    call(grid, Member::SetHeaderFooterLines, {6, 5});
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 3; ++col) call(grid, Member::SetFooterText, {row, col, QString(), size, 0});
}

void ClearListGrid(Grid* grid) {
    call(grid, Member::HideCols, {0, 0, 0});
    call(grid, Member::HideRows, {0, 0, 0});
    call(grid, Member::SetFrozenRows, {0, 0});
    // Read before Clear, because the manual breaks are removed row by row over the rows the grid
    // still has.
    const int rows = grid->GetRowCount();
    for (int row = 0; row <= rows; ++row) call(grid, Member::SetPageBreak, {2, row, 0});
    call(grid, Member::Clear, {3});
    call(grid, Member::RecalcLayout);
}

void EnableGridCommands(Grid* grid, bool flag) {
    for (int item : {3, 4, 5}) call(grid, Member::EnableCommand, {item, flag ? -1 : 0});
}

// Keeps a block of needed rows together. With 46 rows per page, 4 reserved, 2 left and 3 needed at
// row 80, it breaks after row 80, sets pageStart to 81 and rowsLeft to 42, then takes off the
// block, leaving 39.
void PageBreakIfNeeded(Grid* grid, int16_t rowsPerPage, int16_t reserved, int16_t needed, int32_t& pageStart,
                       int16_t& rowsLeft, int32_t row) {
    if (rowsLeft < needed) {
        breakAfter(grid, row);
        pageStart = row + 1;
        rowsLeft = static_cast<int16_t>(rowsPerPage - reserved);
    }
    rowsLeft = static_cast<int16_t>(rowsLeft - needed);
}

void PageBreakIfFull(Grid* grid, int16_t rowsPerPage, int16_t reserved, int32_t& pageStart, int16_t& rowsLeft,
                     int32_t row) {
    // Only an exact 0 breaks the page; a counter that has gone below 0 passes through unchanged.
    if (rowsLeft != 0) return;
    breakAfter(grid, row);
    pageStart = row + 1;
    rowsLeft = static_cast<int16_t>(rowsPerPage - reserved);
}

// Records the first row of the page being closed, so pageStart must still hold it on entry. With
// rowsLeft below 0 no break is set, but the page is recorded and the counters restart all the
// same.
void PageBreakAndRecord(Grid* grid, std::vector<int32_t>& pages, int16_t rowsPerPage, int16_t reserved,
                        int32_t& pageStart, int16_t& rowsLeft, int32_t row) {
    pages.push_back(pageStart);
    if (rowsLeft >= 0) breakAfter(grid, row);
    pageStart = row + 1;
    rowsLeft = static_cast<int16_t>(rowsPerPage - reserved);
}

QString GetTipDato_Den(int32_t kind, bool longName) {
    static const char* const names[][2] = {{"Cotiz. simpla", "CS"},
                                           {"Cotiz. fond", "CF"},
                                           {"Imprumut", "Imp"},
                                           {"Dobanda", "Dob"},
                                           {"Nedefinit", "???"}};
    // Any kind outside 0 to 4 shares the last entry, "Nedefinit".
    const int k = kind >= 0 && kind <= 4 ? kind : 4;
    return QString::fromLatin1(names[k][longName ? 0 : 1]);
}

QString GetAITip_Den(int32_t kind, bool longName) {
    static const char* const names[][2] = {{"Carte de id.", "CI"},
                                           {"Buletin de id.", "BI"},
                                           {"Pasaport", "Ps"},
                                           {"Foaie de id.", "FI"},
                                           {"Alt document", "AD"}};
    // Entry 4 is a real document kind here, so unknown kinds need their own answer instead of the
    // last entry.
    if (kind < 0 || kind > 4) return longName ? QStringLiteral("Nedefinit") : QStringLiteral("??");
    return QString::fromLatin1(names[kind][longName ? 0 : 1]);
}

}  // namespace modLsUtils

}  // namespace corvalt::shell
