// What the loops of the reduced statements share: the page counters of a statement
// (rows per page, the header rows every page repeats, the rows left, the first row of
// the page and the recorded pages) and the closing steps before the preview.
#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStPl {

struct RedPages {
    corvalt::print::TabulorGrid* grid = nullptr;
    int16_t perPage = 0;
    int16_t reserved = 0;  // the header rows
    int16_t left = 0;
    int32_t start = 0;
    std::vector<int32_t> list;

    // The first page starts under the header.
    void begin(corvalt::print::TabulorGrid* g, int16_t rowsPerPage, int16_t headerRows);
    // A page break before `row` + 1 when `n` rows no longer fit, or when the page is full.
    void needed(int16_t n, int32_t row);
    void ifFull(int32_t row);
    // The page recorded for the footer's signatures and a new page after `row`.
    void record(int32_t row);
};

// The grid drawn again, the clerk told of the writers that failed (`failures`, the
// first one named after `prefix`), the recorded pages published and the preview shown.
void RedPreview(corvalt::print::TabulorGrid* g, const QStringList& failures, const QString& prefix,
                const std::vector<int32_t>& pages);

}  // namespace corvalt::lists::modLsStPl
