/*
 * Draws laid-out pages with a QPainter and sends page ranges to a paged device or a PDF file. Each
 * page is painted from the back: white paper, header picture, header and footer lines, then the
 * grid cells. Drawing uses the engine units of the page layout; renderDocument sets the scale to
 * device dots, and paintDocument owns the painter and the page feeds. Page indexes count from 0
 * throughout, and only the header and footer texts show them from 1.
 */
#include "platform/print/PageRenderer.h"

#include "platform/print/Fonts.h"
#include "platform/print/Sheet.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace corvalt::print {

namespace {

QFont cellFont(const HeaderFooterCell& c) {
    return makeFont(c.family, c.size, c.bold, c.italic, c.underline);
}

double lineHeightOf(const HeaderFooterCell& c) {
    return QFontMetricsF(cellFont(c), measureDevice()).height();
}

}  // namespace

PageRenderer::PageRenderer(const Sheet& sheet, const PageSetup& setup, const PageLayout& layout)
    : sheet_(sheet), setup_(setup), layout_(layout), cells_(sheet) {}

// Takes the page number as printed, so the caller has already added 1: "Pagina $P/$N" on page
// index 0 of 3 becomes "Pagina 1/3".
QString PageRenderer::expand(const QString& text, int page, int count, const QDate& date) {
    if (!text.contains(u'$')) return text;
    QString out = text;
    out.replace(QStringLiteral("$P"), QString::number(page));
    out.replace(QStringLiteral("$N"), QString::number(count));
    out.replace(QStringLiteral("$D"), date.toString(QStringLiteral("dd.MM.yyyy")));
    return out;
}

// Fills `heights` with one entry per line up to the larger of `inUse` and the last line that has
// text. With `inUse` 1 and a text only on the third line, three lines count. Empty cells are
// measured too, so a blank line keeps the height of its fonts.
double PageRenderer::blockHeight(const HeaderFooterCell* lines, int lineCount, int inUse,
                                 std::vector<double>& heights) const {
    int used = std::clamp(inUse, 0, lineCount);
    for (int i = 0; i < lineCount; ++i)
        for (int s = 0; s < kSections; ++s)
            if (!lines[i * kSections + s].text.isEmpty()) used = std::max(used, i + 1);
    heights.assign(static_cast<std::size_t>(used), 0.0);
    double total = 0;
    for (int i = 0; i < used; ++i) {
        for (int s = 0; s < kSections; ++s)
            heights[i] = std::max(heights[i], lineHeightOf(lines[i * kSections + s]));
        total += heights[i];
    }
    return total;
}

// The block ends footerDistance above the paper's edge, unless that would push it up into the
// body. With paper 1123 high, distance 40 and body bottom 1047, a block of 30 starts at 1053; one
// of 60 would start at 1023, so it is held at 1047 and reaches lower instead.
double PageRenderer::footerTop() const {
    std::vector<double> h;
    const double total = blockHeight(&setup_.footer[0][0], kFooterLines, setup_.footerLinesInUse, h);
    double top = layout_.paper.height() - setup_.footerDistance - total;
    return std::max(top, layout_.body.bottom());
}

void PageRenderer::paintHeaderPicture(QPainter& p) {
    if (setup_.headerPicture.isEmpty()) return;
    const QImage img = QImage::fromData(setup_.headerPicture);
    if (img.isNull()) return;
    const double left = setup_.marginLeft;
    const double width = layout_.paper.width() - setup_.marginLeft - setup_.marginRight;
    double top = setup_.headerDistance;
    double height = setup_.marginTop - top;
    // With no band left between the header distance and the body, the picture takes the whole top
    // margin.
    if (height <= 1) {
        top = 0;
        height = setup_.marginTop;
    }
    if (width <= 0 || height <= 0) return;
    // Mode 1 draws one engine unit per image pixel and does not confine the picture to the band.
    // Other modes fit it, enlarging or shrinking: 400 x 100 in a band of 600 x 50 becomes 200 x
    // 50, placed 200 from the left margin.
    if (setup_.headerPictureMode == 1) {
        p.drawImage(QRectF(QPointF(left, top), img.size().toSizeF()), img);
        return;
    }
    const QSizeF s = img.size().toSizeF().scaled(QSizeF(width, height), Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF(left + (width - s.width()) / 2, top + (height - s.height()) / 2), s), img);
}

void PageRenderer::paintHeaderFooter(QPainter& p, int page) {
    const int count = layout_.pageCount();
    const double left = setup_.marginLeft;
    const double width = layout_.paper.width() - setup_.marginLeft - setup_.marginRight;
    if (width <= 0) return;
    auto drawBlock = [&](const HeaderFooterCell* lines, int lineCount, int inUse, double top) {
        std::vector<double> heights;
        blockHeight(lines, lineCount, inUse, heights);
        double y = top;
        for (std::size_t i = 0; i < heights.size(); ++i) {
            for (int s = 0; s < kSections; ++s) {
                const HeaderFooterCell& c = lines[i * kSections + s];
                if (c.text.isEmpty()) continue;
                // The three sections share one rectangle of the full width and differ only in
                // alignment, so long texts can run into each other.
                const int align = (s == 0   ? Qt::AlignLeft
                                   : s == 1 ? Qt::AlignHCenter
                                            : Qt::AlignRight) |
                                  Qt::AlignVCenter | Qt::TextDontClip;
                p.setFont(fontForDevice(cellFont(c), p.device()));
                p.setPen(Qt::black);
                p.drawText(QRectF(left, y, width, heights[i]), align, expand(c.text, page + 1, count, date_));
            }
            y += heights[i];
        }
    };
    drawBlock(&setup_.header[0][0], kHeaderLines, setup_.headerLinesInUse, setup_.headerDistance);
    drawBlock(&setup_.footer[0][0], kFooterLines, setup_.footerLinesInUse, footerTop());
}

void PageRenderer::paint(QPainter& p, int page) {
    p.fillRect(QRectF(QPointF(0, 0), layout_.paper), Qt::white);
    paintHeaderPicture(p);
    paintHeaderFooter(p, page);
    // Must come before the row and column page lookups: they divide by the number of row pages,
    // which may be 0. An index out of range still gets its paper, header and footer.
    if (page < 0 || page >= layout_.pageCount()) return;

    std::vector<Slot> rows;
    double y = layout_.body.top();
    for (int r : layout_.headRows) {
        rows.push_back({r, y, static_cast<double>(sheet_.rowHeight(r))});
        y += sheet_.rowHeight(r);
    }
    for (int r : layout_.rowPages[layout_.rowPageOf(page)]) {
        rows.push_back({r, y, static_cast<double>(sheet_.rowHeight(r))});
        y += sheet_.rowHeight(r);
    }
    const auto& band = layout_.colPages[layout_.colPageOf(page)];
    double bandWidth = layout_.headColsWidth;
    for (int c : band) bandWidth += sheet_.colWidth(c);
    double x = layout_.body.left();
    // Heading columns count in the width: a band of 500 in a body of 700 moves right by 100.
    if (setup_.centreHorizontally && bandWidth < layout_.body.width())
        x += (layout_.body.width() - bandWidth) / 2;
    std::vector<Slot> cols;
    for (int c : layout_.headCols) {
        cols.push_back({c, x, static_cast<double>(sheet_.colWidth(c))});
        x += sheet_.colWidth(c);
    }
    for (int c : band) {
        cols.push_back({c, x, static_cast<double>(sheet_.colWidth(c))});
        x += sheet_.colWidth(c);
    }
    cells_.paint(p, rows, cols, false);
}

// Prints pages `from` to `to` inclusive; a negative or too large `to` means the last page. The
// device margins are zero because the layout's coordinates already include the margins.
bool renderDocument(QPagedPaintDevice& device, const Sheet& sheet, const PageSetup& setup,
                    const PageLayout& layout, const std::function<void(int)>& beforePage, int from, int to) {
    const int last = layout.pageCount() - 1;
    if (to < 0 || to > last) to = last;
    PageRenderer renderer(sheet, setup, layout);
    // Device dots per engine unit, reduced when the page was fitted to its width. At 1200 dpi and
    // 96 units per inch that is 12.5, or 10 with a layout scale of 0.8.
    const double sx = device.logicalDpiX() / kUnitDpi * layout.scale;
    const double sy = device.logicalDpiY() / kUnitDpi * layout.scale;
    return paintDocument(device,
                         QPageLayout(setup.pageSize(), setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)),
                         std::max(from, 0), to, [&](QPainter& p, int k) {
                             p.scale(sx, sy);
                             if (beforePage) beforePage(k);
                             renderer.paint(p, k);
                         });
}

bool paintDocument(QPagedPaintDevice& device, const QPageLayout& pageLayout, int from, int to,
                   const std::function<void(QPainter&, int)>& paintPage) {
    // Set before the painter begins, so that the first page already has this size.
    device.setPageLayout(pageLayout);
    QPainter p;
    if (!p.begin(&device)) return false;
    for (int k = from; k <= to; ++k) {
        // Beginning the painter opens the first page, so a feed is needed only between pages.
        if (k > from) device.newPage();
        // paintPage applies its own scale; without the reset it would multiply from page to page.
        p.resetTransform();
        paintPage(p, k);
    }
    return p.end();
}

bool writePdf(const QString& path, const std::function<bool(QPagedPaintDevice&)>& render) {
    bool drawn = false;
    {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Corvalt"));
        drawn = render(pdf);
    }
    return drawn && QFileInfo(path).size() > 0;
}

}  // namespace corvalt::print
