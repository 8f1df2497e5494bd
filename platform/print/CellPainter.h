// Drawing cells: the one routine behind the on-screen grid, the preview, the
// printer and the PDF. It draws in engine units; callers scale the painter by
// device dpi / 96.
#pragma once

#include "platform/print/Sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRectF>

#include <unordered_map>
#include <vector>

class QPainter;

namespace corvalt::print {

// One row or column placed on a surface: its index and its position and size.
struct Slot {
    int index = 0;
    double pos = 0;
    double size = 0;
};

class CellPainter {
public:
    explicit CellPainter(const Sheet& sheet) : sheet_(sheet) {}

    // Draws the cells at the crossings of `rows` and `cols` (both ascending by
    // index), spans once over the part of them that is placed, then the
    // borders. `screen` adds the grid's light cell lines and skips nothing else.
    void paint(QPainter& p, const std::vector<Slot>& rows, const std::vector<Slot>& cols, bool screen);

    // Background and content of one cell (or of a span's first cell) in `rect`.
    // `partOfSpan`: the rectangle holds only the part of a span that is on
    // this page, and the text is made to fit it whole.
    void paintCell(QPainter& p, const QRectF& rect, int r, int c, bool inSpan, bool partOfSpan = false);

    // The font of a style as drawn on the painter's device.
    QFont font(QPainter& p, std::uint32_t styleIndex);

    // Padding between a cell's edge and its text.
    static constexpr double kPadX = 2.0;
    static constexpr double kPadY = 1.0;

private:
    struct Segment {
        double x1, y1, x2, y2;
        int width;
        QRgb colour;
    };
    void paintSegments(QPainter& p, std::vector<Segment>& segments);
    void collectBorders(int r, int c, const Span* span, const QRectF& rect, std::vector<Segment>& out) const;
    void paintText(QPainter& p, const QRectF& rect, const Cell& cell, const CellStyle& st, std::uint32_t si,
                   const QString& text, bool wrap);
    void paintFitted(QPainter& p, const QRectF& rect, const CellStyle& st, const QString& text);
    void paintRuns(QPainter& p, const QRectF& rect, const TextRuns& runs, const CellStyle& st, bool wrap);
    const QFontMetricsF& metrics(std::uint32_t styleIndex);

    // A style's font as its character map and kerning set texts, with the pairs of
    // characters for which that was found to be what shaping gives.
    struct PlainFont {
        QFont font;
        QRawFont raw;
        bool usable = false;
        std::unordered_map<std::uint32_t, bool> pairs;
    };
    PlainFont& plainFont(std::uint32_t styleIndex);
    bool pairIsPlain(PlainFont& pf, char16_t a, char16_t b);
    // Sets a one-line text into plainRun_ and plainWidth_ when the font's own advances
    // give exactly what shaping would; false leaves it to the shaper.
    bool setPlain(std::uint32_t styleIndex, const QString& text);

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    const Sheet& sheet_;
    const QPaintDevice* device_ = nullptr;
    std::uint32_t lastFont_ = kNone;  // what the painter holds, to skip repeated state changes
    QRgb lastPen_ = 0;
    std::unordered_map<std::uint32_t, QFont> fonts_;
    std::unordered_map<std::uint32_t, QFontMetricsF> metrics_;
    std::unordered_map<std::uint32_t, PlainFont> plainFonts_;
    QGlyphRun plainRun_;
    double plainWidth_ = 0;
};

// Text measures in engine units (for fitting widths and heights).
double textWidth(const QFont& font, const QString& text);
double textHeight(const QFont& font, const QString& text, double width, bool wrap);
QFont styleFont(const CellStyle& s);

// The heights of wrapped texts in the styles of one sheet, as textHeight gives them,
// for fitting many rows: a text that plainly fits on one line of its width (no line
// break, no character the style's font lacks, narrower than the width) takes the
// height of one line of that font without being wrapped.
class WrappedHeights {
public:
    explicit WrappedHeights(const Sheet& sheet) : sheet_(sheet) {}
    double height(std::uint32_t styleIndex, const QString& text, double width);

private:
    struct Measure {
        explicit Measure(const QFont& f);
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;  // the font itself, without the families that stand in for it
        double overhang;  // the most a glyph stands out past its advance
        double pitch;     // a fixed-pitch font's widest advance; 0 for any other font
        double lineHeight = -1;  // measured on the first text found to fit
        // For the characters below kKnown: 1 drawn by the font itself, 0 not, -1 not yet asked.
        std::vector<signed char> inFont;
    };
    static constexpr char16_t kKnown = 0x250;
    bool oneLine(Measure& m, const QString& text, double width);
    const Sheet& sheet_;
    std::unordered_map<std::uint32_t, Measure> measures_;
};

}  // namespace corvalt::print
