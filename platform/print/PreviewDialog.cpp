/*
 * Builds the preview window and drives its outputs: screen, printer, PDF, XLSX and CSV. The page
 * layout is copied when the window is built, while the sheet and the page set-up are read from the
 * grid at each drawing. Navigation and zoom end in refresh(), which draws the current page through
 * renderPage(); printing and PDF go through renderDocument(), and both paths raise the grid's page
 * event before a page is drawn. XLSX and CSV are handed to the grid without the layout.
 */
#include "platform/print/PreviewDialog.h"

#include "platform/print/Fonts.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/Answering.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/UiServices.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvalt::print {

PreviewDialog::PreviewDialog(TabulorGrid* grid, QWidget* parent)
    : QDialog(parent), grid_(grid), layout_(grid->layout()) {
    setWindowTitle(QStringLiteral("Previzualizare"));
    setModal(true);
    resize(900, 750);

    auto* bar = new QHBoxLayout;
    bar_ = bar;
    auto button = [this, bar](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("|<"), [this] { showPage(0); });
    button(QStringLiteral("<"), [this] { showPage(page_ - 1); });
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    button(QStringLiteral(">"), [this] { showPage(page_ + 1); });
    button(QStringLiteral(">|"), [this] { showPage(pageCount() - 1); });
    zoomBox_ = new QComboBox(this);
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(2);
    // Connected only after the items are in and 100% is chosen: both steps change the current
    // index, and the slot's refresh() would then draw into pageView_, which is created further
    // down.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    bar->addWidget(zoomBox_);
    bar->addStretch();
    button(QStringLiteral("Tiparire..."), &PreviewDialog::print);
    button(QStringLiteral("Export..."), &PreviewDialog::exportToFile);
    close_ = button(QStringLiteral("Inchide"), &QDialog::accept);

    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    pageView_ = new QLabel;
    area_->setWidget(pageView_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addWidget(area_, 1);
    refresh();
}

void PreviewDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (announced_) return;
    announced_ = true;
    // The zero timer lets the dialog finish showing before the host hears of it, and the call is
    // dropped if the dialog is gone by then.
    QTimer::singleShot(0, this, [this] { emit grid_->previewOpened(this); });
}

// Accept and reject both end here, so closed_ tells run() and answered() that the preview is over
// even when it was closed without being shown.
void PreviewDialog::done(int r) {
    closed_ = true;
    QDialog::done(r);
}

void PreviewDialog::run() {
    const QPointer<PreviewDialog> self(this);
    if (widgets::HasAnswerer() && answered()) return;
    // The host may have closed it while it was announced.
    if (self && !closed_) exec();
}

bool PreviewDialog::answered() {
    const QPointer<PreviewDialog> self(this);
    announced_ = true;
    emit grid_->previewOpened(this);
    while (self && !closed_) {
        std::vector<QPushButton*> buttons;
        widgets::Question q;
        q.kind = widgets::Question::Preview;
        q.title = windowTitle();
        q.text = pageLabel_->text();
        q.pages = pageCount();
        for (int i = 0; i < bar_->count(); ++i) {
            auto* b = qobject_cast<QPushButton*>(bar_->itemAt(i)->widget());
            if (!b || !b->isEnabled()) continue;
            // The position is taken before push_back, so it equals the close button's index in
            // both lists: with the seven built-in buttons it is 6, and 7 once the host has added
            // one command.
            if (b == close_) q.defaultButton = q.escapeButton = int(buttons.size());
            q.buttons << widgets::PlainCaption(b->text());
            buttons.push_back(b);
        }
        const std::optional<widgets::Answer> answer = widgets::AnswerOf(q);
        if (!self) return true;
        if (!answer) return false;
        buttons[size_t(answer->button)]->click();
    }
    return true;
}

QImage PreviewDialog::renderPage(int page, double zoom) {
    const QSize size = (layout_.sheet() * zoom).toSize();
    QImage img(size, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 units to the inch give 3780 dots per metre. Qt sizes point fonts
    // from this value, so it must be set before the painter opens on the image.
    const int dpm = qRound(kUnitDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    grid_->firePageEvent(layout_, page);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The image size takes the zoom alone, the drawing takes zoom times the layout's scale: a
    // layout scaled to 0.8 and viewed at 150% is drawn at 1.2.
    p.scale(zoom * layout_.scale, zoom * layout_.scale);
    PageRenderer(grid_->sheet(), grid_->pageSetup(), layout_).paint(p, page);
    return img;
}

void PreviewDialog::refresh() {
    pageLabel_->setText(QStringLiteral("Pagina %1 din %2").arg(page_ + 1).arg(pageCount()));
    pageView_->setPixmap(QPixmap::fromImage(renderPage(page_, zoom_)));
    // The scroll area leaves its widget's size alone, so the label must take the new pixmap's size
    // for the scroll range to follow a zoom.
    pageView_->adjustSize();
}

void PreviewDialog::showPage(int page) {
    // The inner max keeps the upper bound from falling below 0 when there are no pages, which
    // std::clamp does not allow. On the first page "<" asks for -1, gets 0 and returns without
    // redrawing.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (page == page_ && pageView_->pixmap().isNull() == false) return;
    page_ = page;
    refresh();
}

void PreviewDialog::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    refresh();
}

bool PreviewDialog::exportPdf(const QString& path) {
    return writePdf(path, [this](QPagedPaintDevice& pdf) {
        return renderDocument(pdf, grid_->sheet(), grid_->pageSetup(), layout_,
                              [this](int page) { grid_->firePageEvent(layout_, page); });
    });
}

bool PreviewDialog::exportXlsx(const QString& path) {
    return grid_->WriteXlsx(path);
}

bool PreviewDialog::exportCsv(const QString& path) {
    return grid_->WriteCsv(path);
}

void PreviewDialog::printTo(QPrinter& printer, int from, int to) {
    printer.setFullPage(true);
    renderDocument(
        printer, grid_->sheet(), grid_->pageSetup(), layout_,
        [this](int page) { grid_->firePageEvent(layout_, page); }, from, to);
}

QPushButton* PreviewDialog::addCommand(const QString& caption, const QString& name, std::function<void()> run) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [run = std::move(run)] {
        if (run) run();
    });
    bar_->insertWidget(bar_->indexOf(close_), b);
    return b;
}

void PreviewDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(grid_->pageSetup().pageSize());
    printer.setPageOrientation(grid_->pageSetup().landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPrintDialog dlg(&printer, this);
    dlg.setMinMax(1, std::max(1, pageCount()));
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (!ExecPrintDialog(dlg, printer, pageCount())) return;
    int from = 0, to = pageCount() - 1;
    // The dialog counts pages from 1 and printTo() from 0, so 2 to 3 becomes 1 to 2. A first page
    // of 0 means that no range was set, and the whole document is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = printer.toPage() > 0 ? printer.toPage() - 1 : to;
    }
    printTo(printer, from, to);
    // Printing raised the page event for the printed pages; drawing again raises it for the page
    // on screen.
    refresh();
}

void PreviewDialog::exportToFile() {
    QString filter;
    const QString path =
        widgets::ChooseSaveFile(this, widgets::FileKind::Lists, QStringLiteral("Export"), QString(),
                                QStringLiteral("PDF (*.pdf);;Excel (*.xlsx);;CSV (*.csv)"), &filter);
    if (path.isEmpty()) return;
    bool ok = false;
    const QString lower = path.toLower();
    // Either the typed extension or the chosen filter selects a format: "lista" with the Excel
    // filter becomes "lista.xlsx", and "lista.csv" with the PDF filter is still written as CSV.
    // What matches neither test becomes a PDF.
    if (lower.endsWith(u".xlsx") || filter.startsWith(u"Excel"))
        ok = exportXlsx(lower.endsWith(u".xlsx") ? path : path + QStringLiteral(".xlsx"));
    else if (lower.endsWith(u".csv") || filter.startsWith(u"CSV"))
        ok = exportCsv(lower.endsWith(u".csv") ? path : path + QStringLiteral(".csv"));
    else
        ok = exportPdf(lower.endsWith(u".pdf") ? path : path + QStringLiteral(".pdf"));
    if (!ok)
        widgets::showMessage(this, QStringLiteral("Fisierul nu a putut fi scris:\r\r%1").arg(path), QStringLiteral("Corvalt"),
                             widgets::MessageIcon::Exclamation);
    refresh();
}

}  // namespace corvalt::print
