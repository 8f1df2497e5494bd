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
class QPageLayout;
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
// (from 0, inclusive; -1: the last). False when the device cannot be drawn on.
bool renderDocument(QPagedPaintDevice& device, const Sheet& sheet, const PageSetup& setup,
                    const PageLayout& layout, const std::function<void(int)>& beforePage, int from = 0,
                    int to = -1);

// One document of pages `from` to `to` (inclusive) on a printer or PDF writer: the
// device takes `pageLayout`, then `paintPage(painter, page)` draws each page, the
// painter's transform reset before each. False when the device cannot be drawn on
// or fails at the end.
bool paintDocument(QPagedPaintDevice& device, const QPageLayout& pageLayout, int from, int to,
                   const std::function<void(QPainter&, int)>& paintPage);

// A PDF file as every export of the program writes it (1200 dots to the inch, the
// program as its creator) with what `render` draws on it; true when `render`
// succeeded and the file is there and not empty.
bool writePdf(const QString& path, const std::function<bool(QPagedPaintDevice&)>& render);

}  // namespace corvalt::print
