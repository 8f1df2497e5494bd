/*
 * Measures sheet text and paints a sheet's cells, ticks, pictures, text and borders. paint() walks
 * the visible row and column slots, sends each cell or merged span through paintCell() to the
 * text, tick or picture path, and gathers borders, which paintSegments() draws last so that they
 * lie over fills and grid lines. Text is measured against measureDevice() and drawn with fonts
 * fitted to the painter's device, so the layout does not follow the screen's resolution. The
 * painter's last font and pen are remembered between cells to skip needless changes, so code that
 * changes either must restore it or update lastFont_ and lastPen_. WrappedHeights answers wrapped
 * row heights and takes a short cut for texts that surely fit on one line.
 */
#include "platform/print/CellPainter.h"

#include "platform/print/Fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace corvalt::print {

QFont styleFont(const CellStyle& s) {
    return makeFont(s.family, s.size, s.bold, s.italic, s.underline);
}

// The widest of the text's lines, split at line feeds; an empty text gives 0.
double textWidth(const QFont& font, const QString& text) {
    QFontMetricsF fm(font, measureDevice());
    double w = 0;
    for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Unwrapped, the height is a count of lines: "a\nb" has one line feed and so two line heights.
// Wrapped, the text is set in a box of practically unlimited height, its width kept to at least 1,
// and an empty text still gets one line.
double textHeight(const QFont& font, const QString& text, double width, bool wrap) {
    QFontMetricsF fm(font, measureDevice());
    if (!wrap) return fm.height() * (text.count(u'\n') + 1);
    const QRectF r =
        fm.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    return std::max(r.height(), fm.height());
}

// overhang is how far a glyph may reach past its advance, 0 if none does. pitch is above 0 for a
// fixed-pitch font alone and serves oneLine() as its switch for the counting test. inFont starts
// at -1, not yet asked, and is filled with 0 or 1 as characters turn up.
WrappedHeights::Measure::Measure(const QFont& f)
    : font(f),
      metrics(f, measureDevice()),
      raw(QRawFont::fromFont(QFont(f, measureDevice()))),
      overhang(std::max(0.0, -metrics.minRightBearing())),
      pitch(QFontInfo(f).fixedPitch() ? std::max(metrics.maxWidth(), metrics.horizontalAdvance(QLatin1Char('W'))) : 0),
      inFont(kKnown, -1) {}

// True means the text surely fits on one line; false means only that this test cannot tell, and
// height() then measures in full. Any doubt must therefore end in false.
bool WrappedHeights::oneLine(Measure& m, const QString& text, double width) {
    // Characters that break a line, draw from another font or are shaped with their
    // neighbours (marks, other scripts) leave the text to the full measure.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The test against kKnown also keeps the index into inFont below in range, so it has to
        // come first.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= kKnown) return false;
        signed char& known = m.inFont[u];
        if (known < 0) known = m.raw.isValid() && m.raw.supportsCharacter(ch) ? 1 : 0;
        if (!known) return false;
    }
    // Narrower than the width by a margin and by what a glyph may stand out past its
    // advance, which the line breaking counts. In a font of one pitch the count of
    // characters tells it without setting the text.
    const double room = width - 1.0 - m.overhang;
    // With width 100 and overhang 1 the room is 98. At a pitch of 7, 13 characters need 91 and
    // pass here; 14 need exactly 98, fail the strict comparison and go on to the measured advance.
    if (m.pitch > 0 && m.pitch * double(text.size()) < room) return true;
    return m.metrics.horizontalAdvance(text) < room;
}

// Keeps one Measure per style index, so the font and its character table are built once for each
// style. The index must stay tied to the same style for as long as this object lives.
double WrappedHeights::height(std::uint32_t styleIndex, const QString& text, double width) {
    auto it = measures_.find(styleIndex);
    if (it == measures_.end()) it = measures_.try_emplace(styleIndex, styleFont(sheet_.pool().at(styleIndex))).first;
    Measure& m = it->second;
    if (text.isEmpty() || !oneLine(m, text, std::max(1.0, width))) return textHeight(m.font, text, width, true);
    // One line of the font's own characters is as high whatever they are.
    if (m.lineHeight < 0) m.lineHeight = textHeight(m.font, text, 1e6, true);
    return m.lineHeight;
}

// Fonts are cached per style for one device at a time. A painter on another device empties both
// caches, so a reference got from metrics() must not be used after a call to this method.
QFont CellPainter::font(QPainter& p, std::uint32_t si) {
    if (p.device() != device_) {
        device_ = p.device();
        fonts_.clear();
        metrics_.clear();
    }
    auto it = fonts_.find(si);
    if (it == fonts_.end())
        it = fonts_.emplace(si, fontForDevice(styleFont(sheet_.pool().at(si)), device_)).first;
    return it->second;
}

// Measured on measureDevice(), not on the painter's device, so that fitting and alignment agree
// with the measuring functions above.
const QFontMetricsF& CellPainter::metrics(std::uint32_t si) {
    auto it = metrics_.find(si);
    if (it == metrics_.end())
        it = metrics_.emplace(si, QFontMetricsF(styleFont(sheet_.pool().at(si)), measureDevice())).first;
    return it->second;
}

namespace {

// Characters a list's texts are made of, for which a font's character map and
// kerning can set a text as shaping does: printable Latin, Romanian letters
// included, and the common dashes, quotes and signs. Marks, tabs, other scripts
// and anything a fallback font would draw are left to the shaper.
bool plainCharacter(char16_t u) {
    if (u >= 0x20 && u < 0x7F) return true;
    if (u >= 0xA0 && u < 0x250) return true;
    return (u >= 0x2013 && u <= 0x201E) || u == 0x2022 || u == 0x2026 || u == 0x20AC;
}

}  // namespace

// Looks up or builds the raw font with which setPlain() places glyphs without shaping. It is tied
// to measureDevice(), so unlike fonts_ it can outlast a change of painter device. A font that
// fails the checks is cached too, with usable false, and its texts take the ordinary route.
CellPainter::PlainFont& CellPainter::plainFont(std::uint32_t si) {
    auto it = plainFonts_.find(si);
    if (it != plainFonts_.end()) return it->second;
    PlainFont pf;
    // The font as the sheet is measured, whatever the screen's resolution.
    const QFont f(styleFont(sheet_.pool().at(si)), measureDevice());
    pf.raw = QRawFont::fromFont(f);
    // Decorations and synthesised styles are the shaper's.
    pf.usable = pf.raw.isValid() && !f.underline() && !f.strikeOut() && !f.overline() &&
                pf.raw.style() == f.style() && pf.raw.weight() == f.weight();
    pf.font = f;
    return plainFonts_.emplace(si, std::move(pf)).first->second;
}

// Tells whether two neighbouring characters come out of the shaper just as the font's character
// map and kerned advances would set them. A ligature or a substituted glyph makes it false. The
// answer is cached in the font, so the costly layout runs once per pair.
bool CellPainter::pairIsPlain(PlainFont& pf, char16_t a, char16_t b) {
    // Both characters share one key: A (0x41) before V (0x56) gives 0x00410056. A second character
    // of 0 stands for the end of the text, and the first is then tried alone.
    const std::uint32_t key = (std::uint32_t(a) << 16) | b;
    auto it = pf.pairs.find(key);
    if (it != pf.pairs.end()) return it->second;
    // Set once by the shaper, compared glyph for glyph and position for position.
    const char16_t chars[2] = {a, b};
    const QString pair = QString::fromUtf16(chars, b ? 2 : 1);
    QTextLayout layout(pair, pf.font, measureDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    const QList<quint32> glyphs = pf.raw.glyphIndexesForString(pair);
    const QList<QPointF> advances = pf.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    // The count of runs is tested first, since shaped[0] exists only if there is one. Glyph 0 is
    // the font's missing glyph, so a pair containing it is refused.
    bool same = shaped.size() == 1 && shaped[0].rawFont() == pf.raw && shaped[0].glyphIndexes() == glyphs &&
                !glyphs.contains(0u);
    if (same) {
        const QList<QPointF> at = shaped[0].positions();
        // The shaper's first position is taken as the origin, and each later glyph must stand at
        // the sum of the advances before it, on the same baseline.
        double x = at.isEmpty() ? 0 : at[0].x();
        for (qsizetype i = 0; i < glyphs.size() && same; ++i) {
            same = at[i].y() == at[0].y() && std::abs(at[i].x() - x) < 1e-9;
            x += advances[i].x();
        }
        // Positions say nothing of the last glyph's own advance, so the line's total is compared
        // as well.
        same = same && std::abs(line.horizontalAdvance() - (x - (at.isEmpty() ? 0 : at[0].x()))) < 1e-9;
    }
    pf.pairs.emplace(key, same);
    return same;
}

// On true, plainRun_ and plainWidth_ hold this text until the next success; on false they still
// hold an earlier text and must not be read.
bool CellPainter::setPlain(std::uint32_t si, const QString& text) {
    PlainFont& pf = plainFont(si);
    if (!pf.usable || text.isEmpty()) return false;
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    // Each character is tested with its follower and the last with 0, so "AV" asks for the pair A,
    // V and then for V alone. One refusal sends the whole text to the shaper.
    for (qsizetype i = 0; i < n; ++i)
        if (!plainCharacter(u[i]) || !pairIsPlain(pf, u[i], i + 1 < n ? u[i + 1] : 0)) return false;
    const QList<quint32> glyphs = pf.raw.glyphIndexesForString(text);
    const QList<QPointF> advances = pf.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    // Each glyph starts where the advances before it end: advances of 6, 5 and 7 give positions 0,
    // 6 and 11 and a width of 18.
    double x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    plainRun_.setRawFont(pf.raw);
    plainRun_.setGlyphIndexes(glyphs);
    plainRun_.setPositions(positions);
    plainWidth_ = x;
    return true;
}

namespace {

// Any alignment other than centre or right is set to the left.
int hFlag(HAlign h) {
    switch (h) {
        case HAlign::Centre:
            return Qt::AlignHCenter;
        case HAlign::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// Any alignment other than top or centre goes to the bottom, which matches the baseline
// paintText() picks for a single line.
int vFlag(VAlign v) {
    switch (v) {
        case VAlign::Top:
            return Qt::AlignTop;
        case VAlign::Centre:
            return Qt::AlignVCenter;
        default:
            return Qt::AlignBottom;
    }
}

// Takes the cell's full rectangle, not the padded one. The save and restore bring back the pen, so
// paintText()'s record of it in lastPen_ stays true.
void paintTick(QPainter& p, const QRectF& rect, const CellStyle& st, bool ticked) {
    // The box is at most 10 a side and leaves 1 free at each edge: a cell 40 wide and 9 high gets
    // a side of 7. At 2 or less nothing is drawn.
    const double side = std::min({10.0, rect.width() - 2, rect.height() - 2});
    if (side <= 2) return;
    double x = rect.center().x() - side / 2;
    if (st.h == HAlign::Left) x = rect.left() + CellPainter::kPadX;
    if (st.h == HAlign::Right) x = rect.right() - CellPainter::kPadX - side;
    const QRectF box(x, rect.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor::fromRgba(st.fore), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (ticked) {
        QPen pen(QColor::fromRgba(st.fore), side / 6);
        p.setPen(pen);
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        p.drawLine(a, b);
        p.drawLine(b, c);
    }
    p.restore();
}

}  // namespace

// Sets a text of differently formatted runs as one layout, so that lines wrap across the runs. The
// pieces are joined into one string and each format covers its own stretch of it. A run without a
// family takes the cell style's, and the colour comes from the style for all of them.
void CellPainter::paintRuns(QPainter& p, const QRectF& rect, const TextRuns& runs, const CellStyle& st,
                            bool wrap) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const auto& run : runs) {
        QTextLayout::FormatRange fr;
        fr.start = static_cast<int>(text.size());
        fr.length = static_cast<int>(run.text.size());
        const QFont f = fontForDevice(makeFont(run.family.isEmpty() ? st.family : run.family, run.size,
                                               run.bold, run.italic, run.underline),
                                      p.device());
        fr.format.setFont(f);
        fr.format.setForeground(QColor::fromRgba(st.fore));
        formats << fr;
        text += run.text;
    }
    const QFont base = fontForDevice(styleFont(st), p.device());
    QTextLayout layout(text, base, p.device());
    layout.setFormats(formats);
    QTextOption opt;
    opt.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    double height = 0;
    std::vector<QTextLine> lines;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // Without wrapping the line is given a width it cannot fill; alignment below therefore
        // uses naturalTextWidth() and not the line's set width.
        line.setLineWidth(wrap ? rect.width() : 1e6);
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.push_back(line);
    }
    layout.endLayout();
    // A text taller than the cell starts above it when centred or set to the bottom: 30 high in a
    // cell of 20 it starts 5 or 10 above the top, and the clip cuts what stands out.
    double y = rect.top();
    if (st.v == VAlign::Centre) y = rect.top() + (rect.height() - height) / 2;
    if (st.v == VAlign::Bottom) y = rect.bottom() - height;
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    for (auto& line : lines) {
        double x = rect.left();
        const double w = line.naturalTextWidth();
        if (st.h == HAlign::Centre) x = rect.left() + (rect.width() - w) / 2;
        if (st.h == HAlign::Right) x = rect.right() - w;
        // The line already carries its offset within the block from setPosition(), so the same y
        // serves all lines.
        line.draw(&p, QPointF(x, y));
    }
    p.restore();
}

// Rich runs take precedence over the plain text. A single line that fits is placed by hand; the
// rest goes through drawText() with a rectangle, or through paintFitted() if wrapping overflows
// the cell. The 0.5 allowances keep rounding from rejecting a text that just fits.
void CellPainter::paintText(QPainter& p, const QRectF& rect, const Cell& cell, const CellStyle& st,
                            std::uint32_t si, const QString& text, bool wrap) {
    if (cell.runs) {
        paintRuns(p, rect, *cell.runs, st, wrap);
        return;
    }
    if (text.isEmpty()) return;
    const QFontMetricsF& fm = metrics(si);
    if (!wrap && !text.contains(u'\n') && fm.height() <= rect.height() + 0.5) {
        // One line that fits: placed by hand, cheaper than a layout per cell. Where the
        // font's own advances set the text as shaping would, the glyphs that give its
        // width are the ones drawn; otherwise the text is measured and drawn.
        const bool set = setPlain(si, text);
        const double w = set ? plainWidth_ : fm.horizontalAdvance(text);
        if (w <= rect.width() + 0.5) {
            double x = rect.left();
            if (st.h == HAlign::Centre) x = rect.left() + (rect.width() - w) / 2;
            if (st.h == HAlign::Right) x = rect.right() - w;
            // The baseline is what is computed. In a cell with top 100 and height 20, a font of
            // ascent 11 and descent 3 gets 117 at the bottom, 111 at the top and 114 centred.
            double y = rect.bottom() - fm.descent();
            if (st.v == VAlign::Top) y = rect.top() + fm.ascent();
            if (st.v == VAlign::Centre) y = rect.top() + (rect.height() - fm.height()) / 2 + fm.ascent();
            if (st.fore != lastPen_) {
                p.setPen(QColor::fromRgba(st.fore));
                lastPen_ = st.fore;
            }
            if (set) {
                p.drawGlyphRun(QPointF(x, y), plainRun_);
                return;
            }
            // A glyph run brings its own font, so the painter's font is set for the drawText()
            // route alone. font() may empty metrics_, and fm must not be read from here on.
            if (si != lastFont_ || p.device() != device_) {
                p.setFont(font(p, si));
                lastFont_ = si;
            }
            p.drawText(QPointF(x, y), text);
            return;
        }
    }
    // Reached by texts that wrap, hold line breaks, or are too high or too wide for the
    // single-line route.
    int flags = hFlag(st.h) | vFlag(st.v);
    if (wrap) {
        flags |= Qt::TextWordWrap;
        // Lines that wrap beyond the cell's height would be cut through at its edges
        // (a long job name in a one-row merged cell): the text is made smaller until
        // its lines stand whole inside the cell.
        const QRectF need = fm.boundingRect(rect, flags, text);
        if (need.height() > rect.height() + 0.5 || need.width() > rect.width() + 0.5) {
            paintFitted(p, rect, st, text);
            return;
        }
    }
    // Font and pen are set here without a test, and both are then recorded so that the next cell's
    // comparisons hold.
    p.setFont(font(p, si));
    p.setPen(QColor::fromRgba(st.fore));
    lastFont_ = si;
    lastPen_ = st.fore;
    p.drawText(rect, flags, text);
}

// Goes down in steps of a quarter point and stops at the first size that fits: from 10 it tries
// 10, 9.75 and so on to 3.25. If none fits, the text is drawn at 3 points even though it may
// overflow. A style without a positive size starts at 8.25.
void CellPainter::paintFitted(QPainter& p, const QRectF& rect, const CellStyle& st, const QString& text) {
    // Wrapped at words, and smaller where it must be, until the whole text is inside.
    const int flags = hFlag(st.h) | vFlag(st.v) | Qt::TextWordWrap;
    double size = st.size > 0 ? st.size : 8.25;
    QFont f = styleFont(st);
    for (; size > 3.0; size -= 0.25) {
        f.setPointSizeF(size);
        const QRectF need = QFontMetricsF(f, measureDevice()).boundingRect(rect, flags, text);
        if (need.width() <= rect.width() + 0.5 && need.height() <= rect.height() + 0.5) break;
    }
    f.setPointSizeF(std::max(size, 3.0));
    p.setFont(fontForDevice(f, p.device()));
    p.setPen(QColor::fromRgba(st.fore));
    // The painter now holds a shrunken font that belongs to no style index. Without this reset the
    // next text of the same style could be drawn in it.
    lastFont_ = kNone;
    lastPen_ = st.fore;
    p.drawText(rect, flags, text);
}

// Fills the background, then paints one kind of content: a tick, a picture or text. For a span, r
// and c are its first cell and rect the part of it that is visible. A cell too small for its
// padding gets the background alone.
void CellPainter::paintCell(QPainter& p, const QRectF& rect, int r, int c, bool inSpan, bool partOfSpan) {
    const Cell& cell = sheet_.cell(r, c);
    const CellStyle& st = sheet_.pool().at(cell.style);
    if (st.hasBack) p.fillRect(rect, QColor::fromRgba(st.back));
    const QRectF inner = rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    if (inner.width() <= 0 || inner.height() <= 0) return;
    // Row 0 is never drawn as a tick box, whatever isTickBox() says of it.
    if (r > 0 && sheet_.isTickBox(r, c)) {
        paintTick(p, rect, st, sheet_.valueText(r, c) == u"1");
        return;
    }
    // Picture bytes that cannot be decoded leave the cell with its background alone; a picture
    // cell with no bytes falls through to its text.
    if (st.kind == KindPicture && cell.picture && !cell.picture->isEmpty()) {
        QImage img = QImage::fromData(*cell.picture);
        if (!img.isNull()) {
            // The picture is scaled up or down to fit and then centred: 200 by 100 in a space of
            // 50 by 50 becomes 50 by 25.
            QSizeF s = img.size().toSizeF().scaled(inner.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(inner.center().x() - s.width() / 2, inner.center().y() - s.height() / 2),
                          s);
            p.drawImage(target, img);
        }
        return;
    }
    // A span cut by the page has its text shrunk into the visible part. Runs have formats of their
    // own and go on to paintText() instead.
    if (partOfSpan && !cell.runs) {
        const QString text = sheet_.displayText(r, c);
        if (!text.isEmpty()) paintFitted(p, inner, st, text);
        return;
    }
    paintText(p, inner, cell, st, cell.style, sheet_.displayText(r, c), st.wrap || inSpan);
}

// Adds the border lines of one cell, with rect being that cell's own slot even inside a span. In a
// span of rows 2 to 3 and columns 4 to 6, cell 2, 5 gives just a top line and cell 3, 6 a right
// and a bottom one. The outline is pieced together this way, and a side of the span that is not
// among the slots gets no line.
void CellPainter::collectBorders(int r, int c, const Span* span, const QRectF& rect,
                                 std::vector<Segment>& out) const {
    const CellStyle& own = sheet_.style(r, c);
    const CellStyle* first = span ? &sheet_.style(span->r1, span->c1) : nullptr;
    auto add = [&](int side, double x1, double y1, double x2, double y2) {
        BorderLine b = own.border[side];
        // The span's first cell lends its border where it is wider than the cell's own; at equal
        // width the cell keeps its own. A negative width means no line, while 0 is still a line,
        // the thinnest.
        if (first && first->border[side].width > b.width) b = first->border[side];
        if (b.width < 0) return;
        out.push_back({x1, y1, x2, y2, b.width, b.colour});
    };
    const bool left = !span || c == span->c1, right = !span || c == span->c2;
    const bool top = !span || r == span->r1, bottom = !span || r == span->r2;
    if (left) add(SideLeft, rect.left(), rect.top(), rect.left(), rect.bottom());
    if (top) add(SideTop, rect.left(), rect.top(), rect.right(), rect.top());
    if (right) add(SideRight, rect.right(), rect.top(), rect.right(), rect.bottom());
    if (bottom) add(SideBottom, rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

// Reorders and changes the caller's segments. The ends are put in ascending order first, because
// both the sort and the joining rely on it.
void CellPainter::paintSegments(QPainter& p, std::vector<Segment>& segments) {
    // Shared edges and runs of equal lines become one line each; lighter lines
    // first, so where two meet the heavier shows.
    for (auto& s : segments) {
        if (s.x1 > s.x2) std::swap(s.x1, s.x2);
        if (s.y1 > s.y2) std::swap(s.y1, s.y2);
    }
    // Width leads the key, which puts lighter lines first. Colour, direction and the position
    // across then bring the pieces of one line together, ordered by their start, so joining needs
    // to look only at the next segment.
    auto key = [](const Segment& s) {
        const bool vertical = s.x1 == s.x2;
        return std::make_tuple(s.width, s.colour, vertical, vertical ? s.x1 : s.y1, vertical ? s.y1 : s.x1);
    };
    std::sort(segments.begin(), segments.end(),
              [&](const Segment& a, const Segment& b) { return key(a) < key(b); });
    std::vector<QLineF> lines;
    std::size_t i = 0;
    while (i < segments.size()) {
        const int width = segments[i].width;
        const QRgb colour = segments[i].colour;
        lines.clear();
        for (; i < segments.size() && segments[i].width == width && segments[i].colour == colour; ++i) {
            Segment s = segments[i];
            const bool vertical = s.x1 == s.x2;
            // At the same height, pieces 0 to 50, 50 to 90 and a second 50 to 90 become one line
            // from 0 to 90. Along the line a gap of up to 0.01 is bridged; across it the
            // coordinates must be exactly equal.
            while (i + 1 < segments.size()) {
                const Segment& n = segments[i + 1];
                const bool sameLine = n.width == width && n.colour == colour && (n.x1 == n.x2) == vertical &&
                                      (vertical ? n.x1 == s.x1 : n.y1 == s.y1);
                if (!sameLine || (vertical ? n.y1 > s.y2 + 0.01 : n.x1 > s.x2 + 0.01)) break;
                if (vertical)
                    s.y2 = std::max(s.y2, n.y2);
                else
                    s.x2 = std::max(s.x2, n.x2);
                ++i;
            }
            lines.emplace_back(s.x1, s.y1, s.x2, s.y2);
        }
        QPen pen(QColor::fromRgba(colour));
        // A pen of width 0 is cosmetic in Qt: one device pixel wide at any scale. The square cap
        // carries wider lines half their width past the ends, which fills the corners where they
        // meet.
        pen.setWidthF(width == 0 ? 0.0 : static_cast<double>(width));
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

// Both slot lists must ascend by index, since spans are located in them by binary search; indexes
// may be missing. Cells come first, then the grid on screen, then borders.
void CellPainter::paint(QPainter& p, const std::vector<Slot>& rows, const std::vector<Slot>& cols,
                        bool screen) {
    if (rows.empty() || cols.empty()) return;
    // The painter may arrive with any font and pen, so what was remembered from an earlier call is
    // dropped.
    lastFont_ = kNone;
    lastPen_ = 0;
    auto rowRange = [&rows](int r1, int r2) {
        auto a =
            std::lower_bound(rows.begin(), rows.end(), r1, [](const Slot& s, int v) { return s.index < v; });
        auto b =
            std::upper_bound(rows.begin(), rows.end(), r2, [](int v, const Slot& s) { return v < s.index; });
        return std::make_pair(a, b);
    };
    auto colRange = [&cols](int c1, int c2) {
        auto a =
            std::lower_bound(cols.begin(), cols.end(), c1, [](const Slot& s, int v) { return s.index < v; });
        auto b =
            std::upper_bound(cols.begin(), cols.end(), c2, [](int v, const Slot& s) { return v < s.index; });
        return std::make_pair(a, b);
    };

    std::vector<Segment> segments;
    std::vector<const Span*> drawnSpans;
    std::vector<QLineF> gridLines;
    for (const Slot& rs : rows) {
        for (const Slot& cs : cols) {
            const int r = rs.index, c = cs.index;
            const QRectF rect(cs.pos, rs.pos, cs.size, rs.size);
            const Span* span = sheet_.spanAt(r, c);
            if (span) {
                // A span is painted once, at the first of its cells met, while its borders are
                // still collected cell by cell.
                if (std::find(drawnSpans.begin(), drawnSpans.end(), span) == drawnSpans.end()) {
                    drawnSpans.push_back(span);
                    auto [ra, rb] = rowRange(span->r1, span->r2);
                    auto [ca, cb] = colRange(span->c1, span->c2);
                    // The slot being visited lies within the span, so both ranges hold at least
                    // one slot and stepping back from their end is valid.
                    const Slot& lastR = *(rb - 1);
                    const Slot& lastC = *(cb - 1);
                    const QRectF whole(ca->pos, ra->pos, lastC.pos + lastC.size - ca->pos,
                                       lastR.pos + lastR.size - ra->pos);
                    if (screen) {
                        gridLines.emplace_back(whole.topRight(), whole.bottomRight());
                        gridLines.emplace_back(whole.bottomLeft(), whole.bottomRight());
                    }
                    // On paper a span the page cuts (a heading over two column
                    // bands) shows its whole text over the part on this page.
                    bool cut = false;
                    if (!screen) {
                        // Hidden rows and columns are left out of the full size, or a span over
                        // one would count as cut. With four shown columns of 50 and two of them on
                        // this page, 100 against 200 means cut. Slot sizes on paper must be in the
                        // units of colWidth() and rowHeight().
                        double fullW = 0, fullH = 0;
                        for (int k = span->c1; k <= span->c2; ++k)
                            if (sheet_.colShown(k)) fullW += sheet_.colWidth(k);
                        for (int k = span->r1; k <= span->r2; ++k)
                            if (sheet_.rowShown(k)) fullH += sheet_.rowHeight(k);
                        cut = whole.width() < fullW - 0.5 || whole.height() < fullH - 0.5;
                    }
                    paintCell(p, whole, span->r1, span->c1, true, cut);
                }
            } else {
                if (screen) {
                    gridLines.emplace_back(rect.topRight(), rect.bottomRight());
                    gridLines.emplace_back(rect.bottomLeft(), rect.bottomRight());
                }
                paintCell(p, rect, r, c, false);
            }
            collectBorders(r, c, span, rect, segments);
        }
    }
    if (screen && !gridLines.empty()) {
        // This pen is not recorded in lastPen_, so the grid has to come after the last cell's
        // text.
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0));
        p.drawLines(gridLines.data(), static_cast<int>(gridLines.size()));
    }
    paintSegments(p, segments);
}

}  // namespace corvalt::print
