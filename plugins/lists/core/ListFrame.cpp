/*
 * Prepares the print grid for a list: margins, header, footer, sizes and the preview, with small
 * helpers for periods, codes and leading numbers. Header and footer texts come from the library's
 * context, which must be filled beforehand. GetRowsPerPage measures a page by filling the grid
 * itself with trial rows and clearing it afterwards, so it belongs before the list is built.
 * PreviewAndClear comes last, since it empties the grid.
 */
#include "plugins/lists/core/ListFrame.h"

#include <QDateTime>

#include <cmath>
#include <vector>

#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "plugins/lists/core/ListContext.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::listcore {

namespace {

// Must be more than fit on one page: if all trial rows fit, no second page starts and
// GetRowsPerPage falls back to 50.
constexpr int kProbeRows = 200;
constexpr int16_t kUnknownRowsPerPage = 50;

double roundEven(double v) {
    // With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

template <class F>
void quiet(F&& f) {
    // An exception ends only the step passed in, and the caller goes on with its next step.
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

void SetBaseMargins(Grid* grid) {
    grid->SetMargins(75, 82, 40, 170);
}

void SetPageMargins(Grid* grid, const PageMargins& m) {
    grid->SetHeaderFooterMargins(30, 90);
    grid->SetMargins(m[0], m[1], m[2], m[3]);
}

int FontSize(const QFont& font) {
    return int(roundEven(font.pointSizeF()));
}

void SetListHeader(Grid* grid, const QFont& font) {
    const ListContext& ctx = Library();
    const int size = FontSize(font);
    for (int row = 1; row <= 4; ++row) {
        grid->SetHeaderText(row, 1, ctx.AntetLinia[size_t(row - 1)], size, false);
        grid->SetHeaderFooterFont(0, row, 1, font);
        // The middle column is blanked, so a list has to set its titles after this call, as
        // GetRowsPerPage does.
        grid->SetHeaderText(row, 2, QString(), size, false);
    }
    const QDateTime now = QDateTime::currentDateTime();
    // In the format MM is the month and mm the minutes.
    grid->SetHeaderText(1, 3, QStringLiteral("Data: ") + now.toString(QStringLiteral("dd/MM/yyyy hh:mm")), size, false);
    grid->SetHeaderText(2, 3, QStringLiteral("Pagina: $P/$N"), size, false);
    grid->SetHeaderText(3, 3, QString(), size, false);
    grid->SetHeaderText(4, 3, QString(), size, false);
    for (int row = 1; row <= 4; ++row) grid->SetHeaderFooterFont(0, row, 3, font);
    for (int col = 1; col <= 3; ++col) {
        grid->SetHeaderText(5, col, QString(), size, false);
        grid->SetHeaderFooterFont(0, 5, col, font);
    }
}

void SetListFooter(Grid* grid, const QFont& font) {
    const ListContext& ctx = Library();
    const int size = FontSize(font);
    auto cell = [&](int row, int col, const QString& text) {
        grid->SetFooterText(row, col, text, size, false);
        grid->SetHeaderFooterFont(1, row, col, font);
    };
    // Signatures 1 to 3 fill rows 1 and 2, role above name; signatures 4 and 5 follow in rows 4
    // and 5, leaving the third column there for the stamp mark and its dotted line.
    for (int col = 1; col <= 3; ++col) {
        cell(1, col, ctx.Semn[0][size_t(col - 1)]);
        cell(2, col, ctx.Semn[1][size_t(col - 1)]);
        cell(3, col, QString());
    }
    cell(4, 1, ctx.Semn[0][3]);
    cell(4, 2, ctx.Semn[0][4]);
    cell(4, 3, QStringLiteral("LS"));
    cell(5, 1, ctx.Semn[1][3]);
    cell(5, 2, ctx.Semn[1][4]);
    cell(5, 3, QStringLiteral("...................."));
}

int16_t GetRowsPerPage(Grid* grid, const QFont& font, int rowHeight, const PageMargins& margins) {
    quiet([&] { grid->HideRows(0, 0, true); });
    quiet([&] { grid->SetTextFont(3, 0, 0, font); });
    quiet([&] { grid->InsertCols(grid->GetColCount() + 1, 1); });
    // Rows are appended at the end but written and sized by i, so the two agree only if the grid
    // starts without data rows.
    for (int i = 1; i <= kProbeRows; ++i) {
        quiet([&] {
            grid->InsertRows(grid->GetRowCount() + 1, 1);
            grid->SetCellValue(i, 1, QString::number(i) + QStringLiteral("dq"));
            grid->SetRowHeight(i, rowHeight);
        });
    }
    quiet([&] {
        grid->SetAutoPageBreaks(false);
        SetBaseMargins(grid);
        grid->SetAutoPageBreaks(true);
        SetPageMargins(grid, margins);
    });
    quiet([&] {
        // Header and footer are filled as for a real list before the page breaks are read.
        SetListHeader(grid, font);
        const int size = FontSize(font);
        grid->SetHeaderText(2, 2, QStringLiteral("Determinare numar randuri / pagina"), size, true);
        grid->SetHeaderText(3, 2, QStringLiteral("XX Determinare numar randuri / pagina XX"), size, true);
        SetListFooter(grid, font);
    });
    int16_t rows = kUnknownRowsPerPage;
    try {
        std::vector<int> rowStarts, colStarts;
        if (grid->GetPageBreaks(rowStarts, colStarts) && rowStarts.size() >= 2)
            rows = int16_t(rowStarts[1] - 1);
    } catch (...) {
    }
    quiet([&] { modLsUtils::ClearListGrid(grid); });
    return rows;
}

void PreviewAndClear(Grid* grid, std::optional<std::vector<int32_t>> signaturePages) {
    ListContext& ctx = Library();
    grid->SetPCenter(false, true);
    // Set before the preview, so that code running during it can find the signature pages, and
    // dropped once the call returns.
    ctx.SignaturePages = std::move(signaturePages);
    grid->PrintPreview(0, QString());
    ctx.SignaturePages.reset();
    modLsUtils::ClearListGrid(grid);
}

void SetRowHeights(Grid* grid, int32_t first, int count, int height) {
    // With first = 5 and count = 3 this sets rows 5, 6 and 7; a count of 0 sets none.
    for (int32_t r = first; r < first + count; ++r) grid->SetRowHeight(r, height);
}

void SetColWidth(Grid* grid, int col, double charWidth, double chars) {
    // One character's width is added as room: 4 characters of 6.5 give 6.5 * 5 = 32.5, rounded to
    // 32.
    grid->SetColWidth(col, int16_t(roundEven(charWidth * (chars + 1))));
}

QString LunAn(int month, int year, const QString& separator, bool withName) {
    if (withName) {
        wfCommon::MsgBoxEx(QStringLiteral("de tratat LunAn cu nume luna"));
        return QString();
    }
    // Month 3 of 2024 with the separator "/" gives "03/2024".
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + separator +
           QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString GetCodeName(const corvalt::Value& table, const corvalt::Value& code) {
    const auto m = AsMatrix(table);
    if (!m || m->rows() < 2 || code.isNull() || code.isEmpty()) return QStringLiteral("?????");
    // Row 0 holds the codes and row 1 the names; the first match wins, and blank codes are passed
    // over. The numeric test lets equal numbers match even when their texts differ.
    for (int i = 0; i < m->cols(); ++i) {
        const corvalt::Value& c = (*m)(0, i);
        if (c.isNull() || c.isEmpty()) continue;
        if (c.toText().trimmed() == code.toText().trimmed() ||
            (c.isNumeric() && code.isNumeric() && c.toDouble() == code.toDouble()))
            return (*m)(1, i).toText();
    }
    return QStringLiteral("?????");
}

QString GetTypeName(const corvalt::Value& table, const corvalt::Value& code) {
    const auto m = AsMatrix(table);
    if (!m) throw corvalt::Error(9, QStringLiteral("ListPart"), QStringLiteral("Subscript out of range"));
    // Unlike GetCodeName, the code itself is the column here and no search takes place.
    return (*m)(1, code.toInt32()).toText();
}

qint64 LeadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qint64 n = 0;
    for (QChar ch : t) {
        if (!ch.isDigit()) break;
        n = n * 10 + ch.digitValue();
        // Stopping just past twelve digits keeps n within 13 digits, far below the limit of
        // qint64; digits beyond that are ignored. "12 - Name" gives 12, while "A12" and "-5" give
        // 0.
        if (n > 999999999999LL) break;
    }
    return n;
}

}  // namespace corvalt::plugins::listcore
