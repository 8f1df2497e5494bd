// The pay slip preview window: the month's slips page by page as they print, the
// current page or all pages printed, and one XHTML file per employee for e-mail.
// It reads the payroll list window (frmC_CfgLst1) by control name: the model, the
// slips per page, the order, the filters and the font; it picks the layout by the
// model and drives it. The slips run on a connection of their own (DBConnFlut).
//
// The window opens as large as the page at a readable zoom, as far as the screen
// allows; the page scrolls in it, and zooming changes the page, never the window.
// Without a printer, printing goes through the print dialog, to a PDF file unless a
// printer is chosen there; every page can also be exported into one PDF file.
#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "shell/wfForm.h"
#include "slips/FlutLayout.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace corvalt::slips {

class PageArea;

class frmPPFlut : public wfForm {
    Q_OBJECT
public:
    explicit frmPPFlut(QWidget* parent = nullptr);
    ~frmPPFlut() override;

    // Opening: false (after its message) when there is no list window or its model
    // has no layout, or the slips cannot be prepared.
    bool Init() override;
    // The model whose slips the window shows, set before it opens; without one, the
    // model chosen in the list window.
    void setModel(const QString& model) { model_ = model; }

    static QString GetHtmlString(int care);
    // The filters of the list window, each " AND ..."; the work-place restriction and
    // the vacant-post threshold last.
    static QString GetExtraWhere(QWidget* list);
    // The same filters as values; clears the ticks of the empty ones as GetExtraWhere.
    static SlipFilter GetFilter(QWidget* list);
    static QString GetOrderBy(QWidget* list);
    static void CreateFolderTree(const QString& path);
    // The root folder of the e-mail files, empty when there is none: the unit's row
    // of the mail configuration (`configured`); without one, once an employee of the
    // unit has an e-mail address, the installation's export folder (the home folder
    // unless set). Read on the slip connection.
    static QString MailRoot(bool& configured);
    // The model table: the layout of a model text (null when none), its Detaliat and the
    // type word of its export folder.
    static std::unique_ptr<FlutLayout> LayoutFor(const QString& model, QString& typeWord);

    // The message that ends an e-mail export: how many files went into which folder,
    // then the exported employees who have no e-mail address, by number and name.
    static QString ExportReport(const QMap<QString, int32_t>& files, const QString& folder,
                                const QHash<int32_t, QString>& names, const QHash<int32_t, QString>& addresses);

    void RefreshPreview();
    void FitFormToBox();
    void ShowCurrentPage();

    FlutLayout* flut() const { return flut_.get(); }
    int16_t CurrentPage() const { return currentPage_; }
    bool Portrait() const { return portrait_; }
    QFont fFont;

    void PageUp();
    void PageDown();
    void ZoomIn();
    void ZoomOut();
    void SetOrientation(bool portrait);
    void PrintCurrentPage();
    void PrintAll();
    void ExportEmail();
    void ExportPdf();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    // The month's names by employee number into `names`, and every employee's e-mail
    // address (trimmed, empty when none) into `addresses`, for the export's message.
    void readExportNames(QHash<int32_t, QString>& names, QHash<int32_t, QString>& addresses) const;
    // The unit's name as its row holds it: the heading of the e-mail slips.
    QString unitName() const;
    void showLabel();
    void restoreSurface();
    // Pages `from` to `to` through the print dialog as one document; false when the
    // dialog was cancelled. A file that cannot be written is shown and raised.
    bool printThroughDialog(int16_t from, int16_t to, const std::function<void(int16_t)>& afterPage);
    // The PDF file offered for the slips: the type word and the period, in the folder
    // the preview offers its files in.
    QString proposedPdf() const;

    std::unique_ptr<FlutLayout> flut_;
    QString model_;
    bool portrait_ = true;
    int16_t currentPage_ = 1;
    bool loaded_ = false;

    QString typeWord_;

    QPushButton* cmdExportEmail_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    PageArea* pctArea_ = nullptr;
    QRadioButton* optPortrait_ = nullptr;
    QRadioButton* optLandscape_ = nullptr;
    PreviewBox* pctBox_ = nullptr;
    QLabel* label1_ = nullptr;
};

}  // namespace corvalt::slips
