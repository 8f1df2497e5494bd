#include "platform/print/Export.h"

#include "platform/print/PageSetup.h"
#include "platform/print/PrintLog.h"
#include "platform/print/Sheet.h"

#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <map>
#include <tuple>

namespace corvalt::print {

std::optional<CellNumber> numberInText(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(^-?(0|[1-9][0-9]*)(\.([0-9]+))?$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const qsizetype digits = m.captured(1).size() + m.captured(3).size();
    if (digits > 15) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return CellNumber{v, static_cast<int>(m.captured(3).size())};
}

namespace {

bool headingHasText(const Sheet& s, bool row) {
    const int n = row ? s.colCount() : s.rowCount();
    for (int i = 1; i <= n; ++i)
        if (!(row ? s.cell(0, i) : s.cell(i, 0)).text.isEmpty()) return true;
    return false;
}

}  // namespace

std::vector<int> exportRows(const Sheet& sheet) {
    std::vector<int> rows;
    if (sheet.rowShown(0) && headingHasText(sheet, true)) rows.push_back(0);
    for (int r = 1; r <= sheet.rowCount(); ++r)
        if (sheet.rowShown(r)) rows.push_back(r);
    return rows;
}

std::vector<int> exportCols(const Sheet& sheet) {
    std::vector<int> cols;
    if (sheet.colShown(0) && headingHasText(sheet, false)) cols.push_back(0);
    for (int c = 1; c <= sheet.colCount(); ++c)
        if (sheet.colShown(c)) cols.push_back(c);
    return cols;
}

bool writeCsv(const Sheet& sheet, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray out("\xEF\xBB\xBF");
    const auto rows = exportRows(sheet);
    const auto cols = exportCols(sheet);
    for (int r : rows) {
        QStringList fields;
        for (int c : cols) {
            const Span* span = sheet.spanAt(r, c);
            QString t = (!span || (span->r1 == r && span->c1 == c)) ? sheet.displayText(r, c) : QString();
            if (t.contains(u',') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r') ||
                t.startsWith(u' ') || t.endsWith(u' '))
                t = u'"' + QString(t).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            fields << t;
        }
        out += fields.join(u',').toUtf8();
        out += "\r\n";
    }
    return f.write(out) == out.size() && f.flush();
}

namespace {

lxw_color_t rgb(QRgb c) {
    return static_cast<lxw_color_t>(c & 0xFFFFFFu);
}

uint8_t borderKind(int width) {
    switch (width) {
        case 0:
            return LXW_BORDER_HAIR;
        case 1:
            return LXW_BORDER_THIN;
        case 2:
            return LXW_BORDER_MEDIUM;
        default:
            return LXW_BORDER_NONE;
    }
}

QString hfSection(const QString& text) {
    QString t = text;
    t.replace(u'&', QStringLiteral("&&"));
    t.replace(QStringLiteral("$P"), QStringLiteral("&P"));
    t.replace(QStringLiteral("$N"), QStringLiteral("&N"));
    t.replace(QStringLiteral("$D"), QStringLiteral("&D"));
    return t;
}

template <class Lines>
QByteArray hfText(const Lines& lines) {
    QString out;
    const char* codes[] = {"&L", "&C", "&R"};
    for (int s = 0; s < kSections; ++s) {
        QStringList parts;
        int last = -1;
        for (int l = 0; l < static_cast<int>(lines.size()); ++l)
            if (!lines[l][s].text.isEmpty()) last = l;
        for (int l = 0; l <= last; ++l) parts << hfSection(lines[l][s].text);
        if (!parts.isEmpty()) out += QLatin1String(codes[s]) + parts.join(u'\n');
    }
    return out.left(250).toUtf8();
}

}  // namespace

bool writeXlsx(const Sheet& sheet, const PageSetup& setup, const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);

    std::map<std::pair<std::uint32_t, int>, lxw_format*> formats;
    std::vector<QByteArray> keep;  // strings the formats point into
    auto format = [&](std::uint32_t si, int decimals) {
        auto key = std::make_pair(si, decimals);
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        const CellStyle& s = sheet.pool().at(si);
        lxw_format* f = workbook_add_format(wb);
        keep.push_back(s.family.toUtf8());
        format_set_font_name(f, keep.back().constData());
        format_set_font_size(f, s.size);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (s.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if ((s.fore & 0xFFFFFFu) != 0) format_set_font_color(f, rgb(s.fore));
        if (s.hasBack) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgb(s.back));
        }
        format_set_align(f, s.h == HAlign::Centre  ? LXW_ALIGN_CENTER
                            : s.h == HAlign::Right ? LXW_ALIGN_RIGHT
                                                   : LXW_ALIGN_LEFT);
        format_set_align(f, s.v == VAlign::Top      ? LXW_ALIGN_VERTICAL_TOP
                            : s.v == VAlign::Centre ? LXW_ALIGN_VERTICAL_CENTER
                                                    : LXW_ALIGN_VERTICAL_BOTTOM);
        if (s.wrap) format_set_text_wrap(f);
        format_set_left(f, borderKind(s.border[SideLeft].width));
        format_set_top(f, borderKind(s.border[SideTop].width));
        format_set_right(f, borderKind(s.border[SideRight].width));
        format_set_bottom(f, borderKind(s.border[SideBottom].width));
        if (s.border[SideLeft].width >= 0) format_set_left_color(f, rgb(s.border[SideLeft].colour));
        if (s.border[SideTop].width >= 0) format_set_top_color(f, rgb(s.border[SideTop].colour));
        if (s.border[SideRight].width >= 0) format_set_right_color(f, rgb(s.border[SideRight].colour));
        if (s.border[SideBottom].width >= 0) format_set_bottom_color(f, rgb(s.border[SideBottom].colour));
        if (decimals >= 0) {
            keep.push_back(decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0'));
            format_set_num_format(f, keep.back().constData());
        }
        formats.emplace(key, f);
        return f;
    };

    const auto rows = exportRows(sheet);
    const auto cols = exportCols(sheet);
    std::map<int, int> rowAt, colAt;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rowAt[rows[i]] = i;
    for (int j = 0; j < static_cast<int>(cols.size()); ++j) colAt[cols[j]] = j;

    for (int j = 0; j < static_cast<int>(cols.size()); ++j)
        worksheet_set_column(ws, j, j, std::max(0.0, (sheet.colWidth(cols[j]) - 5) / 7.0), nullptr);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (sheet.row(rows[i]).height > 0) worksheet_set_row(ws, i, sheet.rowHeight(rows[i]) * 0.75, nullptr);

    auto writeCell = [&](int i, int j, int r, int c) {
        const QString text = sheet.displayText(r, c);
        const std::uint32_t si = sheet.cell(r, c).style;
        if (auto num = numberInText(text)) {
            worksheet_write_number(ws, i, j, num->value, format(si, num->decimals));
        } else if (text.isEmpty()) {
            worksheet_write_blank(ws, i, j, format(si, -1));
        } else {
            const QByteArray utf8 = text.toUtf8();
            worksheet_write_string(ws, i, j, utf8.constData(), format(si, -1));
        }
    };

    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        for (int j = 0; j < static_cast<int>(cols.size()); ++j) {
            const int r = rows[i], c = cols[j];
            const Span* span = sheet.spanAt(r, c);
            if (span && !(span->r1 == r && span->c1 == c)) continue;
            writeCell(i, j, r, c);
        }
    for (const Span& s : sheet.spans()) {
        int i1 = -1, i2 = -1, j1 = -1, j2 = -1;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[i] >= s.r1 && rows[i] <= s.r2) {
                if (i1 < 0) i1 = i;
                i2 = i;
            }
        for (int j = 0; j < static_cast<int>(cols.size()); ++j)
            if (cols[j] >= s.c1 && cols[j] <= s.c2) {
                if (j1 < 0) j1 = j;
                j2 = j;
            }
        if (i1 < 0 || j1 < 0 || (i1 == i2 && j1 == j2)) continue;
        const QString text = sheet.displayText(s.r1, s.c1);
        const std::uint32_t si = sheet.cell(s.r1, s.c1).style;
        const auto num = numberInText(text);
        lxw_format* f = format(si, num ? num->decimals : -1);
        worksheet_merge_range(ws, i1, j1, i2, j2, "", f);
        if (num)
            worksheet_write_number(ws, i1, j1, num->value, f);
        else
            worksheet_write_string(ws, i1, j1, text.toUtf8().constData(), f);
    }

    if (setup.landscape) worksheet_set_landscape(ws);
    worksheet_set_paper(ws, setup.paper.compare(u"A3", Qt::CaseInsensitive) == 0 ? 8 : 9);
    worksheet_set_margins(ws, setup.marginLeft / 96.0, setup.marginRight / 96.0, setup.marginTop / 96.0,
                          setup.marginBottom / 96.0);
    const QByteArray header = hfText(setup.header), footer = hfText(setup.footer);
    if (!header.isEmpty()) worksheet_set_header(ws, header.constData());
    if (!footer.isEmpty()) worksheet_set_footer(ws, footer.constData());
    int lastFrozen = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i] <= sheet.frozenRows()) lastFrozen = i;
    if (lastFrozen >= 0) worksheet_repeat_rows(ws, 0, lastFrozen);
    std::vector<lxw_row_t> breaks;
    for (int i = 1; i < static_cast<int>(rows.size()); ++i)
        if (sheet.row(rows[i]).pageBreak) breaks.push_back(i);
    if (!breaks.empty() && breaks.size() < 1023) {
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        qCWarning(lcPrint) << "spreadsheet export failed:" << lxw_strerror(err);
        return false;
    }
    return true;
}

}  // namespace corvalt::print
