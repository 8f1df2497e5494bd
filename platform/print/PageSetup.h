// Page set-up of the grid-and-print engine: paper, orientation, margins, the
// header and footer distances, horizontal centring, and the page header (10
// lines) and footer (5 lines) of three sections each, with their fonts and the
// header picture. All lengths in engine units (pixels at 96 dpi).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <array>

namespace corvalt::print {

struct HeaderFooterCell {
    QString text;
    QString family = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const HeaderFooterCell&) const = default;
};

inline constexpr int kHeaderLines = 10;
inline constexpr int kFooterLines = 5;
inline constexpr int kSections = 3;

using HeaderLines = std::array<std::array<HeaderFooterCell, kSections>, kHeaderLines>;
using FooterLines = std::array<std::array<HeaderFooterCell, kSections>, kFooterLines>;

struct PageSetup {
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    double marginLeft = 38, marginTop = 38, marginRight = 38, marginBottom = 38;
    double headerDistance = 19, footerDistance = 19;
    bool centreHorizontally = false;
    bool centreVertically = false;  // kept as given; pages are never centred vertically
    bool autoBreaks = true;
    // A page whose columns are wider than the paper is printed smaller as a whole
    // (margins, header, footer and rows alike), as a printer driver's "fit to page
    // width" scales the page it is given, so that one page holds every column.
    bool fitToPageWidth = false;
    int headerLinesInUse = 0;  // a minimum: lines written beyond it still print
    int footerLinesInUse = 0;
    HeaderLines header;
    FooterLines footer;
    QByteArray headerPicture;   // image bytes; empty: none
    int headerPictureMode = 2;  // 2 fit the header band, 1 natural size

    // The paper in engine units, orientation applied.
    QSizeF paperSize() const;
    QPageSize pageSize() const;
    bool operator==(const PageSetup&) const = default;
};

// The paper named by the callers ("A4", "A3", "Letter", ...); A4 when unknown.
QPageSize pageSizeByName(const QString& name);

}  // namespace corvalt::print
