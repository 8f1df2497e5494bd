// The modal print preview: exactly the printed pages (the page event applied
// to each page as it is drawn), page navigation and zoom, printing through the
// print dialog, and export to PDF, XLSX and CSV. It asks where the program asks
// (platform/widgets/Answering.h), so that a test can work it in the clerk's place.
#pragma once

#include "platform/print/PageLayout.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace corvalt::print {

class TabulorGrid;

class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    PreviewDialog(TabulorGrid* grid, QWidget* parent = nullptr);

    // Shows the preview modally and returns once it has closed. While an answerer is
    // installed, the preview is announced (the host adds its commands) and asked
    // what the clerk does: each answer presses one of the bar's buttons, and the
    // preview is asked again until one closed it; it is shown only when the answerer
    // leaves it to the clerk. The preview may be deleted once it returns.
    void run();

    int pageCount() const { return layout_.pageCount(); }
    int currentPage() const { return page_; }
    const PageLayout& pageLayout() const { return layout_; }
    void showPage(int page);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // Draws one page (from 0) at the zoom given; raises the page event first.
    QImage renderPage(int page, double zoom = 1.0);
    bool exportPdf(const QString& path);
    bool exportXlsx(const QString& path);
    bool exportCsv(const QString& path);
    // Prints pages from..to (from 0, inclusive) on a configured printer.
    void printTo(QPrinter& printer, int from, int to);
    // A button of the host's own on the bar, before "Inchide": `run` while the
    // preview stays open (a list's file saved from its preview).
    QPushButton* addCommand(const QString& caption, const QString& name, std::function<void()> run);

public slots:
    void print();
    void exportToFile();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void refresh();
    // Worked by the answerer: false when it leaves the preview to the clerk.
    bool answered();

    TabulorGrid* grid_;
    PageLayout layout_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool announced_ = false;
    bool closed_ = false;
    QScrollArea* area_ = nullptr;
    QLabel* pageView_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QHBoxLayout* bar_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace corvalt::print
