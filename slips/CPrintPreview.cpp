/*
 * Measures the page and the character cell on the printer and draws texts from those measures on
 * paper or in the preview picture. The order of calls matters: set the font and orientation, call
 * ResizeThePictureBox to apply the orientation, then RecalculateCharacters, and only then SetX,
 * SetY and PrintText. Positions are kept in twips and become device pixels only inside PrintText,
 * which is what lets one layout serve both targets.
 */
#include "slips/CPrintPreview.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace corvalt::slips {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// The preview picture is drawn at the screen's usual 96 pixels to the inch.
constexpr double kScreenDpi = 96.0;
// 1440 / 96 = 15 twips to a preview pixel.
constexpr double kScreenTpp = kTwipsPerInch / kScreenDpi;

}  // namespace

int32_t RoundHalfEven(double v) {
    return int32_t(std::nearbyint(v));
}

// Works nearly as rounding up: 210 twips in cells of 100 give 2.6, so 3 cells. Exact multiples
// fall on a half and go to even: 200 gives 2.5, so 2, while 300 gives 3.5, so 4. A width of zero
// or less gives 0 and avoids the division.
int16_t CellsOf(double extentTwips, int32_t charWidth) {
    if (charWidth <= 0) return 0;
    return int16_t(RoundHalfEven(extentTwips / double(charWidth) + 0.5));
}

PreviewBox::PreviewBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    ResizeTo(QSize(10, 10));
}

void PreviewBox::ResizeTo(const QSize& pixels) {
    const QSize s(std::max(1, pixels.width()), std::max(1, pixels.height()));
    // A new QImage holds undefined pixels, hence the fill. With an unchanged size the old drawing
    // stays, so call Clear before drawing again.
    if (image_.size() != s) {
        image_ = QImage(s, QImage::Format_RGB32);
        // Stored as 3780 dots per metre, so that font sizes in points come out at 96 pixels to the
        // inch in the picture.
        const int dpm = int(std::lround(kScreenDpi / 0.0254));
        image_.setDotsPerMeterX(dpm);
        image_.setDotsPerMeterY(dpm);
        image_.fill(Qt::white);
    }
    setFixedSize(s);
    Refresh();
}

void PreviewBox::Clear() {
    image_.fill(Qt::white);
    Refresh();
}

// The label shows a copy of the picture, so what is painted into Image() appears only after this
// call.
void PreviewBox::Refresh() {
    setPixmap(QPixmap::fromImage(image_));
}

CPrintPreview::CPrintPreview() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        realPrinter_ = true;
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        // A PDF page has no unprintable margin.
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    applyOrientation();
}

CPrintPreview::~CPrintPreview() = default;

// Only family and size are taken; bold, italic and the like are dropped. A font sized in pixels
// reports -1 points and gets 10. The cell is not measured again here.
void CPrintPreview::setLFont(const QFont& font) {
    font_ = QFont(font.family());
    font_.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() : 10.0);
}

// At 600 dots per inch one printer pixel is 1440 / 600 = 2.4 twips.
double CPrintPreview::printerTppX() const {
    return kTwipsPerInch / double(printer_->logicalDpiX());
}
double CPrintPreview::printerTppY() const {
    return kTwipsPerInch / double(printer_->logicalDpiY());
}

// The margins can be read only in standard mode, so full page is switched off to measure the
// offsets and on again for drawing. A left margin of 100 pixels at 600 dpi gives an offset of 240
// twips.
void CPrintPreview::applyOrientation() {
    printer_->setFullPage(false);
    printer_->setPageOrientation(portrait_ ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPageLayout layout = printer_->pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    const QRect paint = layout.paintRectPixels(printer_->resolution());
    offsetX_ = RoundHalfEven(paint.left() * printerTppX());
    offsetY_ = RoundHalfEven(paint.top() * printerTppY());
    // The painter's origin is the paper's corner; texts are placed from the offsets.
    printer_->setFullPage(true);
}

QSize CPrintPreview::PageTwips() const {
    QPageLayout layout = printer_->pageLayout();
    const QRect full = layout.fullRectPixels(printer_->resolution());
    // The sides pass through 16 bits, so they hold up to 32767 twips, about 22.7 inches; the long
    // side of A4 is about 16838.
    return QSize(int16_t(RoundHalfEven(full.width() * printerTppX())),
                 int16_t(RoundHalfEven(full.height() * printerTppY())));
}

void CPrintPreview::ResizeThePictureBox(PreviewBox* box) {
    applyOrientation();
    // A null box is allowed: the orientation and the offsets are still brought up to date. With a
    // box, 11906 twips at ratio 0.5 make 397 pixels.
    if (!box) return;
    const QSize page = PageTwips();
    box->ResizeTo(QSize(RoundHalfEven(ratio_ * page.width() / kScreenTpp),
                        RoundHalfEven(ratio_ * page.height() / kScreenTpp)));
}

void CPrintPreview::RecalculateCharacters() {
    const QFontMetrics m(font_, printer_.get());
    // The lower limit of 1 protects the divisions by the cell in this method and in GetX and GetY.
    charWidth_ = std::max(1, RoundHalfEven(m.averageCharWidth() * printerTppX()));
    lineHeight_ = std::max(1, RoundHalfEven((m.height() + m.leading()) * printerTppY()));
    QPageLayout layout = printer_->pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    const QRect paint = layout.paintRectPixels(printer_->resolution());
    // A printable width of 11000 twips with cells of 120 gives 91.67, floored to 91, less one: 90
    // columns.
    chX = int16_t(std::floor(paint.width() * printerTppX() / charWidth_) - 1);
    chY = int16_t(std::floor(paint.height() * printerTppY() / lineHeight_) - 1);
}

void CPrintPreview::SetX(int16_t column) {
    curX_ = int32_t(column) * charWidth_;
}
// Rows down the page are stored as negative twips: row 3 of 240 gives -720. PrintText and GetY
// turn the sign back, so keep the three in step. The position is fixed with the cell of this
// moment and does not follow a later RecalculateCharacters.
void CPrintPreview::SetY(int16_t row) {
    curY_ = -(int32_t(row) * lineHeight_);
}
int16_t CPrintPreview::GetX() const {
    return int16_t(RoundHalfEven(double(curX_) / charWidth_));
}
int16_t CPrintPreview::GetY() const {
    return int16_t(RoundHalfEven(double(-curY_) / lineHeight_));
}

void CPrintPreview::PrintText(const QString& szText, QPainter& painter, bool onPrinter, double lRatio,
                              int Alignment) {
    QFont f(font_.family());
    f.setPointSizeF(font_.pointSizeF() * lRatio);
    painter.setFont(f);
    // On paper, the device's own pixels: the printer's, or those of the document.
    const double tppX = onPrinter ? kTwipsPerInch / painter.device()->logicalDpiX() : kScreenTpp;
    const double tppY = onPrinter ? kTwipsPerInch / painter.device()->logicalDpiY() : kScreenTpp;
    // The offset is added before scaling, so the preview shows the margin too: 1200 + 240 twips at
    // ratio 0.5 make 720, which is 48 preview pixels.
    const double x = RoundHalfEven((curX_ + offsetX_) * lRatio) / tppX;
    const double y = RoundHalfEven((-curY_ + offsetY_) * lRatio) / tppY;
    // The width is measured on the device drawn on, so right and centred texts end where that
    // device really ends them.
    const QFontMetricsF m(f, painter.device());
    const double w = m.horizontalAdvance(szText);
    double left = x;
    if (Alignment == 2) left = x - w;
    else if (Alignment == 3) left = x - w / 2.0;
    // drawText places the baseline, so the ascent is added to make y the top of the row.
    painter.drawText(QPointF(left, y + m.ascent()), szText);
}

int16_t CPrintPreview::GetTextSize(const QString& szText) {
    if (szText.isEmpty()) return 0;
    // Measured on the printer even for the preview, so column widths agree in both. Until
    // RecalculateCharacters has run the cell is 1 twip.
    const QFontMetrics m(font_, printer_.get());
    return CellsOf(m.horizontalAdvance(szText) * printerTppX(), charWidth_);
}

bool CPrintPreview::HasPrinter() const {
    return realPrinter_;
}

QPageLayout CPrintPreview::DocumentLayout() const {
    // The orientation the page was last measured in.
    const QPageLayout measured = printer_->pageLayout();
    // Zero margins put the origin at the paper's corner, as full page does on the printer, so the
    // offsets that PrintText adds lead to the same places.
    return QPageLayout(measured.pageSize(), measured.orientation(), QMarginsF(0, 0, 0, 0));
}

bool CPrintPreview::BeginPrinterPage(QPainter& painter) {
    if (!realPrinter_) return false;
    return painter.begin(printer_.get());
}

bool CPrintPreview::EndPrinterPage(QPainter& painter) {
    return painter.end();
}

}  // namespace corvalt::slips
