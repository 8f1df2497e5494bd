// Draws one laid-out page: header picture, header and footer lines with "$P"
// (page number), "$N" (page count) and "$D" (print date) replaced, the repeated
// heading rows, the page's rows and columns, spans and borders. The preview, the
// printer and the PDF all draw their pages here.
#pragma once

#include "platform/print/CellPainter.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PageSetup.h"

#include <QDate>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace corvalt::print {

class Sheet;

class PageRenderer {
public:
    PageRenderer(const Sheet& sheet, const PageSetup& setup, const PageLayout& layout);

    // Draws page `page` (from 0) in engine units on a white page.
    void paint(QPainter& p, int page);

    // Replaces the page tokens of a header or footer text.
    static QString expand(const QString& text, int page, int count, const QDate& date);

    // The vertical extents of the header and footer blocks (for tests and the
    // preview): top of the header, top of the footer.
    double headerTop() const { return setup_.headerDistance; }
    double footerTop() const;

    void setPrintDate(const QDate& d) { date_ = d; }

private:
    void paintHeaderFooter(QPainter& p, int page);
    void paintHeaderPicture(QPainter& p);
    double blockHeight(const HeaderFooterCell* lines, int lineCount, int inUse,
                       std::vector<double>& heights) const;

    const Sheet& sheet_;
    const PageSetup& setup_;
    const PageLayout& layout_;
    CellPainter cells_;
    QDate date_ = QDate::currentDate();
};

// Writes every page of the layout onto a printer or PDF writer, calling
// `beforePage(page)` before each one is drawn. Pages from `from` to `to`
// (from 0, inclusive; -1: the last).
void renderDocument(QPagedPaintDevice& device, const Sheet& sheet, const PageSetup& setup,
                    const PageLayout& layout, const std::function<void(int)>& beforePage, int from = 0,
                    int to = -1);

}  // namespace corvalt::print
