/*
 * Builds the fonts the engine measures and draws with, and converts colours to and from packed
 * integers. makeFont installs the substitution table before it creates a font, so its callers need
 * no setup call. measureDevice gives one shared surface for measuring, and fontForDevice corrects
 * a font for a painter that is itself scaled to another resolution.
 */
#include "platform/print/Fonts.h"

#include <QImage>
#include <QPaintDevice>

#include <mutex>

namespace corvalt::print {

void installFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Metric-compatible families first, then what every Debian machine has.
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial Narrow",
                                   {"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"});
        QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
        QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
        QFont::insertSubstitutions("Lucida Console", {"DejaVu Sans Mono", "Liberation Mono"});
        QFont::insertSubstitutions("Haettenschweiler", {"DejaVu Sans Condensed", "Liberation Sans Narrow"});
    });
}

QFont makeFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    installFontSubstitutions();
    QFont f(family);
    // A size of zero or less becomes 8.25 points, which is 11 pixels at 96 dpi.
    f.setPointSizeF(points > 0 ? points : 8.25);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QPaintDevice* measureDevice() {
    static QImage* image = [] {
        auto* img = new QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
        // QImage keeps its resolution in dots per metre: 96 / 0.0254 rounds to 3780, which reads
        // back as 96 dpi.
        const int dpm = qRound(kUnitDpi / 0.0254);
        img->setDotsPerMeterX(dpm);
        img->setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

QFont fontForDevice(const QFont& font, const QPaintDevice* device) {
    if (!device) return font;
    const double dpi = device->logicalDpiY();
    if (dpi <= 0 || qAbs(dpi - kUnitDpi) < 0.5) return font;
    QFont f(font);
    // The painter's own scale enlarges the text again: at 192 dpi a 10 point font becomes 5 points
    // here.
    f.setPointSizeF(font.pointSizeF() * kUnitDpi / dpi);
    return f;
}

QColor colorFromBgr(qint64 bgr) {
    const quint32 v = static_cast<quint32>(bgr) & 0xFFFFFFu;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

qint64 bgrFromColor(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

}  // namespace corvalt::print
