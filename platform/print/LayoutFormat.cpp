/*
 * Writes a sheet and its page setup as an indented JSON document and reads it back. Styles are
 * listed once, and the grid, its columns and its cells refer to them by position. Content equal to
 * the defaults is mostly left out, so the reader has to rebuild those defaults in the right order:
 * styles, columns, rows, then cells. Reading fills a fresh sheet and setup and moves them to the
 * caller at the very end, so a document that throws LayoutFormatError halfway leaves the caller's
 * objects as they were.
 */
#include "platform/print/LayoutFormat.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace corvalt::print {

namespace {

// readLayout compares this tag exactly, so changing it would shut out the documents already saved.
const char* kFormatTag = "corvalt-grid-layout";

QString colourText(QRgb c) {
    // The form is "#rrggbb" without alpha, so a colour comes back fully opaque.
    return QColor::fromRgb(c).name(QColor::HexRgb);
}

// A missing value, or one that is not a string, gives the fallback. A string that names no colour
// is an error.
QRgb colourFrom(const QJsonValue& v, QRgb fallback) {
    if (!v.isString()) return fallback;
    const QColor c(v.toString());
    if (!c.isValid()) throw LayoutFormatError("invalid colour " + v.toString().toStdString());
    return c.rgba();
}

// A value other than centre or right is written as "left". The names have to match those in hFrom,
// which refuses others.
const char* hName(HAlign h) {
    return h == HAlign::Centre ? "centre" : h == HAlign::Right ? "right" : "left";
}
const char* vName(VAlign v) {
    return v == VAlign::Centre ? "centre" : v == VAlign::Top ? "top" : "bottom";
}

HAlign hFrom(const QJsonValue& v) {
    // The default applies to a missing value and to one that is not a string. An unknown name
    // throws instead of turning into "left".
    const QString s = v.toString(QStringLiteral("left"));
    if (s == u"centre") return HAlign::Centre;
    if (s == u"right") return HAlign::Right;
    if (s == u"left") return HAlign::Left;
    throw LayoutFormatError("invalid horizontal alignment " + s.toStdString());
}

VAlign vFrom(const QJsonValue& v) {
    // Works as in hFrom, with "bottom" as the alignment of a style that names none.
    const QString s = v.toString(QStringLiteral("bottom"));
    if (s == u"centre") return VAlign::Centre;
    if (s == u"top") return VAlign::Top;
    if (s == u"bottom") return VAlign::Bottom;
    throw LayoutFormatError("invalid vertical alignment " + s.toStdString());
}

QJsonObject styleToJson(const CellStyle& s) {
    QJsonObject o;
    o["family"] = s.family;
    o["size"] = s.size;
    o["bold"] = s.bold;
    o["italic"] = s.italic;
    o["underline"] = s.underline;
    o["h"] = hName(s.h);
    o["v"] = vName(s.v);
    o["wrap"] = s.wrap;
    // The presence of "back" is itself the flag: styleFromJson sets hasBack from it.
    if (s.hasBack) o["back"] = colourText(s.back);
    o["fore"] = colourText(s.fore);
    QJsonArray borders;
    // A border is a pair of width and colour, and its place in the array tells which side it
    // belongs to.
    for (const auto& b : s.border) borders.append(QJsonArray{b.width, colourText(b.colour)});
    o["borders"] = borders;
    o["locked"] = s.locked;
    o["kind"] = s.kind;
    return o;
}

// Starts from a default style, whose family, size and colours stay where the document gives none.
// Missing switches are read as false.
CellStyle styleFromJson(const QJsonObject& o) {
    CellStyle s;
    s.family = o["family"].toString(s.family);
    s.size = o["size"].toDouble(s.size);
    s.bold = o["bold"].toBool();
    s.italic = o["italic"].toBool();
    s.underline = o["underline"].toBool();
    s.h = hFrom(o["h"]);
    s.v = vFrom(o["v"]);
    s.wrap = o["wrap"].toBool();
    s.hasBack = o.contains("back");
    s.back = colourFrom(o["back"], s.back);
    s.fore = colourFrom(o["fore"], s.fore);
    const QJsonArray borders = o["borders"].toArray();
    // A short array leaves the remaining borders at their defaults, and entries after the fourth
    // are ignored.
    for (int i = 0; i < 4 && i < borders.size(); ++i) {
        const QJsonArray b = borders[i].toArray();
        // Limited before the cast, because a width of 300 would wrap to 44 in eight bits; here it
        // becomes 2. A missing width is read as -1.
        s.border[i].width = static_cast<std::int8_t>(std::clamp(b[0].toInt(-1), -1, 2));
        s.border[i].colour = colourFrom(b[1], s.border[i].colour);
    }
    s.locked = o["locked"].toBool();
    s.kind = o["kind"].toInt(KindText);
    return s;
}

// Lines and sections are numbered from 1 in the document, so writeLayout passes its indices plus
// one.
QJsonObject hfToJson(const HeaderFooterCell& c, int line, int section) {
    QJsonObject o;
    o["line"] = line;
    o["section"] = section;
    o["text"] = c.text;
    o["family"] = c.family;
    o["size"] = c.size;
    o["bold"] = c.bold;
    o["italic"] = c.italic;
    o["underline"] = c.underline;
    return o;
}

// N is taken from the array handed in, so the header and the footer are checked against their own
// number of lines.
template <std::size_t N>
void hfFromJson(const QJsonArray& a, std::array<std::array<HeaderFooterCell, kSections>, N>& lines) {
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        const int line = o["line"].toInt(), section = o["section"].toInt();
        // Missing numbers are read as 0 and so are refused here, before they are used as indices.
        if (line < 1 || line > static_cast<int>(N) || section < 1 || section > kSections)
            throw LayoutFormatError("header or footer cell out of range");
        HeaderFooterCell& c = lines[line - 1][section - 1];
        c.text = o["text"].toString();
        c.family = o["family"].toString(c.family);
        c.size = o["size"].toDouble(c.size);
        c.bold = o["bold"].toBool();
        c.italic = o["italic"].toBool();
        c.underline = o["underline"].toBool();
    }
}

// Reads a number that has to be there: a missing key or another type throws, as does a value
// outside lo to hi, both ends allowed. readLayout uses it for the counts and for row and column
// indices.
int intIn(const QJsonObject& o, const char* key, int lo, int hi) {
    const QJsonValue v = o[key];
    if (!v.isDouble()) throw LayoutFormatError(std::string("missing or invalid \"") + key + "\"");
    const int i = v.toInt();
    if (i < lo || i > hi) throw LayoutFormatError(std::string("\"") + key + "\" out of range");
    return i;
}

}  // namespace

QByteArray writeLayout(const Sheet& sheet, const PageSetup& setup) {
    std::map<std::uint32_t, int> styleIds;
    QJsonArray styles;
    // Gives styles their document positions in the order of first use and adds a style to the list
    // when it is first met. Pool indices 7, 3, 7 come out as 0, 1, 0, and pool styles that nothing
    // refers to are not written.
    auto sid = [&](std::uint32_t s) {
        auto it = styleIds.find(s);
        if (it != styleIds.end()) return it->second;
        const int id = static_cast<int>(styles.size());
        styles.append(styleToJson(sheet.pool().at(s)));
        styleIds.emplace(s, id);
        return id;
    };

    QJsonObject grid;
    grid["rows"] = sheet.rowCount();
    grid["cols"] = sheet.colCount();
    grid["defaultRowHeight"] = sheet.defaultRowHeight();
    grid["defaultColWidth"] = sheet.defaultColWidth();
    grid["frozenRows"] = sheet.frozenRows();
    grid["frozenCols"] = sheet.frozenCols();
    // The first call of sid, so the default style is entry 0 of the list.
    grid["defaultStyle"] = sid(sheet.defaultStyleIndex());

    QJsonArray columns;
    // Runs up to and including colCount, because column 0 is the heading column and comes on top
    // of the count. The row loops do the same.
    for (int c = 0; c <= sheet.colCount(); ++c) {
        const ColInfo& ci = sheet.col(c);
        QJsonObject o;
        o["c"] = c;
        o["width"] = ci.width;
        o["hidden"] = ci.hidden;
        if (!ci.field.isEmpty()) o["field"] = ci.field;
        if (ci.type != TypeNone) o["type"] = ci.type;
        o["style"] = sid(ci.style);
        // Written for an empty list too, so the reader can tell a column with an empty list from
        // one without a list.
        if (ci.list) {
            QJsonArray items;
            for (const auto& [code, text] : *ci.list) items.append(QJsonArray{code, text});
            o["list"] = items;
        }
        columns.append(o);
    }

    QJsonArray rows;
    for (int r = 0; r <= sheet.rowCount(); ++r) {
        const RowInfo& ri = sheet.row(r);
        // A row without a height of its own, not hidden and without a page break, is skipped; the
        // reader leaves such a row as it was inserted.
        if (ri.height == 0 && !ri.hidden && !ri.pageBreak) continue;
        QJsonObject o;
        o["r"] = r;
        o["height"] = ri.height;
        o["hidden"] = ri.hidden;
        o["break"] = ri.pageBreak;
        rows.append(o);
    }

    QJsonArray cells;
    for (int r = 0; r <= sheet.rowCount(); ++r) {
        for (int c = 0; c <= sheet.colCount(); ++c) {
            const Cell& cell = sheet.cell(r, c);
            // Compared with the column's style and not the sheet's default, because that is what
            // the reader gives a cell before it reads the list of cells.
            const bool plainStyle = cell.style == sheet.col(c).style;
            // Leaves out cells that carry nothing of their own, so a large empty sheet stays a
            // small document.
            if (cell.text.isEmpty() && !cell.runs && !cell.picture && plainStyle) continue;
            QJsonObject o;
            o["r"] = r;
            o["c"] = c;
            o["style"] = sid(cell.style);
            // A cell is written with its runs or with its plain text, not both. The reader decides
            // by the presence of "runs".
            if (cell.runs) {
                QJsonArray runs;
                for (const auto& run : *cell.runs) {
                    QJsonObject ro;
                    ro["text"] = run.text;
                    ro["family"] = run.family;
                    ro["size"] = run.size;
                    ro["bold"] = run.bold;
                    ro["italic"] = run.italic;
                    ro["underline"] = run.underline;
                    runs.append(ro);
                }
                o["runs"] = runs;
            } else if (!cell.text.isEmpty()) {
                o["text"] = cell.text;
            }
            // JSON has no binary type, so the picture's bytes travel as Base64 text.
            if (cell.picture) o["picture"] = QString::fromLatin1(cell.picture->toBase64());
            cells.append(o);
        }
    }

    QJsonArray spans;
    // The order is first row, first column, last row, last column, and the reader relies on it.
    for (const Span& s : sheet.spans()) spans.append(QJsonArray{s.r1, s.c1, s.r2, s.c2});

    QJsonObject page;
    page["paper"] = setup.paper;
    page["landscape"] = setup.landscape;
    page["margins"] = QJsonArray{setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom};
    page["headerFooter"] = QJsonArray{setup.headerDistance, setup.footerDistance};
    // Vertical comes before horizontal, and readLayout takes the two by position.
    page["centre"] = QJsonArray{setup.centreVertically, setup.centreHorizontally};
    page["autoBreaks"] = setup.autoBreaks;
    // Written when set; the reader takes its absence as false.
    if (setup.fitToPageWidth) page["fitToPageWidth"] = true;
    page["headerLines"] = setup.headerLinesInUse;
    page["footerLines"] = setup.footerLinesInUse;

    QJsonArray header, footer;
    // Header and footer cells equal to a default one are left out, which is why the others carry
    // their line and section.
    const HeaderFooterCell blank;
    for (int l = 0; l < kHeaderLines; ++l)
        for (int s = 0; s < kSections; ++s)
            if (!(setup.header[l][s] == blank)) header.append(hfToJson(setup.header[l][s], l + 1, s + 1));
    for (int l = 0; l < kFooterLines; ++l)
        for (int s = 0; s < kSections; ++s)
            if (!(setup.footer[l][s] == blank)) footer.append(hfToJson(setup.footer[l][s], l + 1, s + 1));

    QJsonObject doc;
    doc["format"] = kFormatTag;
    doc["version"] = kLayoutVersion;
    doc["grid"] = grid;
    doc["styles"] = styles;
    doc["columns"] = columns;
    doc["rows"] = rows;
    doc["cells"] = cells;
    doc["spans"] = spans;
    doc["page"] = page;
    doc["header"] = header;
    doc["footer"] = footer;
    // The mode is stored together with the picture, so it is not kept for a setup without one.
    if (!setup.headerPicture.isEmpty()) {
        QJsonObject pic;
        pic["mode"] = setup.headerPictureMode;
        pic["data"] = QString::fromLatin1(setup.headerPicture.toBase64());
        doc["headerPicture"] = pic;
    }
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

void readLayout(const QByteArray& bytes, Sheet& sheetOut, PageSetup& setupOut) {
    QJsonParseError err;
    const QJsonDocument jd = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError)
        throw LayoutFormatError("not a layout document: " + err.errorString().toStdString());
    if (!jd.isObject()) throw LayoutFormatError("not a layout document");
    const QJsonObject doc = jd.object();
    if (doc["format"].toString() != QLatin1String(kFormatTag))
        throw LayoutFormatError("not a layout document");
    // A missing version is read as 0 and refused, and so is a version newer than this code writes.
    const int version = doc["version"].toInt(0);
    if (version < 1 || version > kLayoutVersion)
        throw LayoutFormatError("layout version " + std::to_string(version) + " is not supported");

    Sheet sheet;
    PageSetup setup;
    const QJsonObject grid = doc["grid"].toObject();
    constexpr int kMax = 1000000;
    // Both counts are limited before insertCols and insertRows act on them, and the row and column
    // indices of the entries below are checked against them.
    const int rowsN = intIn(grid, "rows", 0, kMax), colsN = intIn(grid, "cols", 0, 16384);

    std::vector<std::uint32_t> styleIdx;
    // A style's place in the document need not be its index in this sheet's pool, so the index
    // that intern returns is kept under the document's position.
    for (const QJsonValue& v : doc["styles"].toArray())
        styleIdx.push_back(sheet.intern(styleFromJson(v.toObject())));
    // Translates a style number of the document. A missing one means the sheet's default style; a
    // negative, unknown or non-numeric one throws.
    auto style = [&](const QJsonValue& v) -> std::uint32_t {
        if (v.isUndefined()) return sheet.defaultStyleIndex();
        const int i = v.toInt(-1);
        if (i < 0 || i >= static_cast<int>(styleIdx.size())) throw LayoutFormatError("unknown style index");
        return styleIdx[i];
    };
    // Has to come after the styles are interned and before anything falls back to the default
    // style.
    sheet.setDefaultStyle(sheet.pool().at(style(grid["defaultStyle"])));
    sheet.setDefaultRowHeight(grid["defaultRowHeight"].toInt(sheet.defaultRowHeight()));
    sheet.setDefaultColWidth(grid["defaultColWidth"].toInt(sheet.defaultColWidth()));

    // Columns first so that the rows take their column styles.
    sheet.col(0).style = sheet.defaultStyleIndex();
    // Column 0 is there already, so the new ones go in behind it and the valid indices run from 0
    // to colsN.
    sheet.insertCols(1, colsN);
    for (const QJsonValue& v : doc["columns"].toArray()) {
        const QJsonObject o = v.toObject();
        const int c = intIn(o, "c", 0, colsN);
        ColInfo& ci = sheet.col(c);
        ci.width = o["width"].toInt(-1);
        ci.hidden = o["hidden"].toBool();
        ci.field = o["field"].toString();
        ci.type = o["type"].toInt(TypeNone);
        ci.style = style(o["style"]);
        if (o.contains("list")) {
            ListItems items;
            for (const QJsonValue& it : o["list"].toArray()) {
                const QJsonArray pair = it.toArray();
                items.emplace_back(pair[0].toString(), pair[1].toString());
            }
            // An entry with an empty array still gives the column a list, matching what the writer
            // does.
            ci.list = std::make_shared<const ListItems>(std::move(items));
        }
    }
    // Row 0 exists before the columns have their styles, so its cells are given them here.
    // Otherwise a plain heading cell that the writer left out would come back in another style.
    for (int c = 0; c <= colsN; ++c) sheet.cellRef(0, c).style = sheet.col(c).style;
    sheet.insertRows(1, rowsN);
    for (const QJsonValue& v : doc["rows"].toArray()) {
        const QJsonObject o = v.toObject();
        const int r = intIn(o, "r", 0, rowsN);
        RowInfo& ri = sheet.row(r);
        // A negative height is read as 0, the value the writer treats as no height of its own.
        ri.height = std::max(0, o["height"].toInt(0));
        ri.hidden = o["hidden"].toBool();
        ri.pageBreak = o["break"].toBool();
    }
    for (const QJsonValue& v : doc["cells"].toArray()) {
        const QJsonObject o = v.toObject();
        const int r = intIn(o, "r", 0, rowsN), c = intIn(o, "c", 0, colsN);
        // Without "style" a listed cell gets the sheet's default and not its column's style, so
        // the writer states the style of each cell it lists.
        sheet.cellRef(r, c).style = style(o["style"]);
        if (o.contains("runs")) {
            TextRuns runs;
            for (const QJsonValue& rv : o["runs"].toArray()) {
                const QJsonObject ro = rv.toObject();
                TextRun run;
                run.text = ro["text"].toString();
                run.family = ro["family"].toString();
                run.size = ro["size"].toDouble(8.25);
                run.bold = ro["bold"].toBool();
                run.italic = ro["italic"].toBool();
                run.underline = ro["underline"].toBool();
                runs.push_back(run);
            }
            sheet.setRuns(r, c, std::move(runs));
        } else {
            // A cell listed for its style or picture alone gets an empty text.
            sheet.setPlainText(r, c, o["text"].toString());
        }
        if (o.contains("picture"))
            sheet.cellRef(r, c).picture = std::make_shared<const QByteArray>(
                QByteArray::fromBase64(o["picture"].toString().toLatin1()));
    }
    std::vector<Span> spans;
    for (const QJsonValue& v : doc["spans"].toArray()) {
        const QJsonArray a = v.toArray();
        if (a.size() != 4) throw LayoutFormatError("a span needs four numbers");
        spans.push_back({a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()});
    }
    // Spans and frozen counts refer to rows and columns, so they are set once those are in place.
    sheet.setSpans(std::move(spans));
    sheet.setFrozen(grid["frozenRows"].toInt(0), grid["frozenCols"].toInt(0));

    const QJsonObject page = doc["page"].toObject();
    setup.paper = page["paper"].toString(setup.paper);
    setup.landscape = page["landscape"].toBool();
    setup.fitToPageWidth = page["fitToPageWidth"].toBool();
    const QJsonArray m = page["margins"].toArray();
    // The four margins are taken together. An array of another length leaves the defaults of the
    // new setup, and the two pairs below follow the same rule.
    if (m.size() == 4) {
        setup.marginLeft = m[0].toDouble();
        setup.marginTop = m[1].toDouble();
        setup.marginRight = m[2].toDouble();
        setup.marginBottom = m[3].toDouble();
    }
    const QJsonArray hf = page["headerFooter"].toArray();
    if (hf.size() == 2) {
        setup.headerDistance = hf[0].toDouble();
        setup.footerDistance = hf[1].toDouble();
    }
    const QJsonArray centre = page["centre"].toArray();
    if (centre.size() == 2) {
        setup.centreVertically = centre[0].toBool();
        setup.centreHorizontally = centre[1].toBool();
    }
    // Unlike the other switches of the page, this one is on when the document does not mention it.
    setup.autoBreaks = page["autoBreaks"].toBool(true);
    // A line count outside the range is brought to the nearest limit here, whereas a header or
    // footer cell outside it makes the whole read fail.
    setup.headerLinesInUse = std::clamp(page["headerLines"].toInt(0), 0, kHeaderLines);
    setup.footerLinesInUse = std::clamp(page["footerLines"].toInt(0), 0, kFooterLines);
    hfFromJson(doc["header"].toArray(), setup.header);
    hfFromJson(doc["footer"].toArray(), setup.footer);
    if (doc.contains("headerPicture")) {
        const QJsonObject pic = doc["headerPicture"].toObject();
        setup.headerPictureMode = pic["mode"].toInt(2);
        setup.headerPicture = QByteArray::fromBase64(pic["data"].toString().toLatin1());
    }

    sheet.touch();
    sheetOut = std::move(sheet);
    setupOut = std::move(setup);
}

}  // namespace corvalt::print
