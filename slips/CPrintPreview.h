// The drawing surface of the pay slip layouts: the character grid in which they
// think (columns of character cells, rows of text of the list font) turned into
// positions on the printer page, and texts drawn there, either on the printer or,
// scaled by Ratio, into the picture of the preview box. The page and the cell are
// always measured on the printer, so the preview is the printed page at another
// scale. Positions on paper are twips (1440 to the inch); roundings to whole
// numbers go to the nearest, halves to even.
//
// The printer is the system's default printer; without one the surface measures on
// a PDF printer of A4 paper, on which starting a page fails as a missing printer
// does. Pages go to other printers and to PDF files as documents drawn in the
// surface's page (DocumentLayout), at the same places on paper.
//
// The cell is the average character width of the font on the printer. Fonts whose
// metrics mark them specially are not given a doubled cell: Qt's fonts carry no such
// mark, so every font is measured the same way.
#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

namespace corvalt::slips {

// Rounds to the nearest whole number, halves to even.
int32_t RoundHalfEven(double v);
// The cells a text of `extentTwips` needs with cells `charWidth` twips wide:
// (extent / cell + 0.5) rounded, halves to even.
int16_t CellsOf(double extentTwips, int32_t charWidth);

// The preview box (pctBox): a label showing the picture the layouts draw into.
class PreviewBox : public QLabel {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // Sizes the box and its picture (white) to `pixels`.
    void ResizeTo(const QSize& pixels);
    // Makes the picture white.
    void Clear();
    // Shows the picture as drawn so far.
    void Refresh();
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

class CPrintPreview {
public:
    CPrintPreview();
    ~CPrintPreview();
    CPrintPreview(const CPrintPreview&) = delete;
    CPrintPreview& operator=(const CPrintPreview&) = delete;

    double Ratio() const { return ratio_; }
    void setRatio(double v) { ratio_ = v; }
    bool PrinterOrientationPortrait() const { return portrait_; }
    void setPrinterOrientationPortrait(bool v) { portrait_ = v; }
    // Copies the name and size of the font.
    void setLFont(const QFont& font);
    const QFont& LFont() const { return font_; }

    // Sets the printer's orientation and sizes the box to the page times Ratio.
    void ResizeThePictureBox(PreviewBox* box);
    // Measures the cell, the row, chX and chY on the printer in its orientation.
    void RecalculateCharacters();

    void SetX(int16_t column);
    void SetY(int16_t row);
    int16_t GetX() const;
    int16_t GetY() const;

    // Draws one text at the current position: on paper (`onPrinter`: the printer or
    // the page of a document the painter is open on) or into the preview picture,
    // distances and font scaled by lRatio. Alignment 2 right, 3 centred, anything
    // else left (the position is the alignment point).
    void PrintText(const QString& szText, QPainter& painter, bool onPrinter, double lRatio, int Alignment);
    // The cells the text needs on the printer.
    int16_t GetTextSize(const QString& szText);

    // Starts a printed document (one page) with the painter; false when the printer
    // is missing or refuses. EndPrinterPage sends it; false when that fails.
    bool BeginPrinterPage(QPainter& painter);
    bool EndPrinterPage(QPainter& painter);
    // True when there is a printer to print on (else the surface measures on A4).
    bool HasPrinter() const;
    // The page of the printer in the current orientation, the whole paper drawn on:
    // the layout of a document that other devices print.
    QPageLayout DocumentLayout() const;

    QPrinter* Printer() const { return printer_.get(); }
    int32_t CharWidth() const { return charWidth_; }
    int32_t LineHeight() const { return lineHeight_; }
    int32_t OffsetX() const { return offsetX_; }
    int32_t OffsetY() const { return offsetY_; }
    // The page in twips in the current orientation.
    QSize PageTwips() const;

    // chX: the cells across the printable width less one; chY: the rows down it less one.
    int16_t chX = 0;
    int16_t chY = 0;

private:
    void applyOrientation();
    double printerTppX() const;
    double printerTppY() const;

    std::unique_ptr<QPrinter> printer_;
    bool realPrinter_ = false;
    QFont font_;
    double ratio_ = 1.0;
    bool portrait_ = true;
    int32_t offsetX_ = 0;
    int32_t offsetY_ = 0;
    int32_t charWidth_ = 1;
    int32_t lineHeight_ = 1;
    int32_t curX_ = 0;
    int32_t curY_ = 0;
};

}  // namespace corvalt::slips
