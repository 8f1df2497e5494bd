/*
 * Shows pay slips page by page in a preview window and sends them to a printer, a PDF file or one
 * export folder for email. Init has to succeed first: it takes the model, filters, order and font
 * from the open list window, loads the slip lines over a connection of its own and splits them
 * into pages. After that the layout in flut_ draws each page by its number, whatever the target.
 * The buttons change only the page, zoom or orientation and then redraw. Printing and exporting
 * share the layout's measures with the preview, so these are set back afterwards.
 */
#include "slips/frmPPFlut.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/print/PrintDialogs.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "slips/FlutHtml.h"
#include "slips/SlipGlobals.h"

namespace corvalt::slips {

namespace {

// The name under which Init looks for the open list window; every filter, order and display choice
// is read from that window's controls.
const QString kListWindow = QStringLiteral("frmC_CfgLst1");

// The leading number of a text, as a plain number ("12,15" gives 12).
double leadingNumber(const QString& text) {
    // Only the start of the text counts: " 12.5x" gives 12.5, "-3" gives -3, and a text that
    // starts with a letter gives 0, which the filters take as no number.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// Queued events of every kind run inside this call, painting and clicks alike, so another handler
// of the window can run before it returns.
void pump() {
    QApplication::processEvents();
}

// The zoom of the smallest page, and its step.
constexpr double kSmallestRatio = 0.3;
// Added or taken away once for each press of a zoom button.
constexpr double kRatioStep = 0.2;
// The page opens three steps above the smallest, about 0.9: the list font nearly at
// its size. It is reached as Zoom In reaches it, so that the steps run through the
// same seven sizes from there.
double openingRatio() {
    double r = kSmallestRatio;
    for (int i = 0; i < 3; ++i) r += kRatioStep;
    return r;
}

// Asks where the PDF of the slips goes, from the proposed file (in the slips' last
// folder, else the export folder, else the home); empty when cancelled.
QString askPdfPath(QWidget* owner, const QString& proposed) {
    QString path = corvalt::widgets::ChooseSaveFile(owner, corvalt::widgets::FileKind::Slips,
                                                    QStringLiteral("Exporta PDF"), QFileInfo(proposed).fileName(),
                                                    QStringLiteral("PDF (*.pdf)"), nullptr, QStringLiteral("pdf"));
    // The ending is added only to a chosen name, so that a cancelled dialog still gives an empty
    // text. "slips" becomes "slips.pdf", while "slips.PDF" stays as it is.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path;
}

// The month in context as six digits: year 2016 and month 3 give "201603". The zero padding makes
// folder and file names sort by date.
QString period() {
    return QStringLiteral("%1").arg(GCf_A_s, 4, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(GCf_L_s, 2, 10, QLatin1Char('0'));
}

// Gives every layout class a creator of one and the same signature, so that the model table can
// hold plain function pointers.
template <class Layout>
std::unique_ptr<FlutLayout> make() {
    return std::make_unique<Layout>();
}

}  // namespace

// The scrolled room of the preview page: it asks for the whole page, up to a limit.
class PageArea : public QScrollArea {
public:
    explicit PageArea(QWidget* parent) : QScrollArea(parent) {}
    // updateGeometry drops the size the parent layout has remembered; without it the window would
    // still be fitted to the old limit.
    void setLimit(const QSize& limit) {
        limit_ = limit;
        updateGeometry();
    }
    // Without a valid limit the hint is the whole page plus its frame. The limit arrives from
    // FitFormToBox, which knows the screen.
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        const QSize page = widget()->size() + QSize(frame, frame);
        if (!limit_.isValid()) return page;
        // A page cut on one side brings the scroll bar of that side.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // For example, a page of 800 x 1200 with a limit of 1000 x 900 and a bar of 16: the height
        // is cut, so the width grows to 816 for the vertical bar, and the bound then gives 816 x
        // 900. Without the bar's width a horizontal bar would appear as well.
        const QSize cut(page.width() + (page.height() > limit_.height() ? bar : 0),
                        page.height() + (page.width() > limit_.width() ? bar : 0));
        return cut.boundedTo(limit_);
    }

private:
    QSize limit_;
};

frmPPFlut::frmPPFlut(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmPPFlut"));
    setWindowTitle(QStringLiteral("Print preview"));
    buildControls();
}

frmPPFlut::~frmPPFlut() = default;

// Builds the page area on the left, which takes all the spare width, and the column of buttons on
// the right. The column's layout is kept in side_ because FitFormToBox subtracts its width from
// the room for the page.
void frmPPFlut::buildControls() {
    auto* main = new QHBoxLayout(this);
    pctArea_ = new PageArea(this);
    pctArea_->setObjectName(QStringLiteral("pctArea"));
    pctArea_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pctArea_->setBackgroundRole(QPalette::Dark);
    // The keys go to the buttons and the pages, never to the scrolled area.
    pctArea_->setFocusPolicy(Qt::NoFocus);
    pctBox_ = new PreviewBox(pctArea_);
    pctBox_->setObjectName(QStringLiteral("pctBox"));
    pctArea_->setWidget(pctBox_);
    main->addWidget(pctArea_, 1);
    auto* side = new QVBoxLayout();
    side_ = side;
    main->addLayout(side);
    // Makes one button of the column, in the order of the calls, and ties its click to a method of
    // this window. It returns the button for the callers that need it again.
    auto button = [&](const char* name, const char* caption, void (frmPPFlut::*slot)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    cmdExportEmail_ = button("cmdExportEmail", "Exporta pt. Email", &frmPPFlut::ExportEmail);
    button("cmdExportPdf", "Exporta PDF...", &frmPPFlut::ExportPdf);
    button("cmdPrintAll", "Tipareste toate paginile", &frmPPFlut::PrintAll);
    button("cmdPageDown", "Page Down", &frmPPFlut::PageDown);
    button("cmdPageUp", "Page Up", &frmPPFlut::PageUp);
    button("cmdZoomOut", "Zoom Out", &frmPPFlut::ZoomOut);
    button("cmdZoomIn", "Zoom In", &frmPPFlut::ZoomIn);
    button("cmdPrintPrinter", "Tipareste Pagina Curenta", &frmPPFlut::PrintCurrentPage);
    auto* refresh = button("cmdPrintPctBox", "Refresh", &frmPPFlut::ShowCurrentPage);
    // A second action on the same click, run after the redraw since Qt calls slots in the order
    // they were connected. It replaces the last status text with the page number.
    connect(refresh, &QPushButton::clicked, this, [this] { showLabel(); });
    optLandscape_ = new QRadioButton(QStringLiteral("Landscape"), this);
    optLandscape_->setObjectName(QStringLiteral("optLandscape"));
    optPortrait_ = new QRadioButton(QStringLiteral("Portrait"), this);
    optPortrait_->setObjectName(QStringLiteral("optPortrait"));
    side->addWidget(optLandscape_);
    side->addWidget(optPortrait_);
    // The clicked signal comes from the user alone; setChecked does not send it. SetOrientation
    // and Init can therefore tick these buttons without starting another layout.
    connect(optLandscape_, &QRadioButton::clicked, this, [this] { SetOrientation(false); });
    connect(optPortrait_, &QRadioButton::clicked, this, [this] { SetOrientation(true); });
    label1_ = new QLabel(QStringLiteral("Pagina "), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    // What the last button did ("S-au exportat paginile pentru Email.") is read on as many
    // lines as it takes under the buttons: the column stays as wide as its buttons and
    // the page beside it keeps its room.
    label1_->setWordWrap(true);
    label1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    side->addWidget(label1_);
    side->addStretch(1);
    // Off until Init finds a folder for the email export.
    cmdExportEmail_->setEnabled(false);
}

// Finds the layout by the exact text of the model, case included. An unknown model gives a null
// pointer, which Init turns into a message, with typeWord left at its default. The type word ends
// up in the export folder and in the proposed PDF name, so changing one moves the files.
std::unique_ptr<FlutLayout> frmPPFlut::LayoutFor(const QString& model, QString& typeWord) {
    struct Model {
        const char* text;
        const char* typeWord;
        std::unique_ptr<FlutLayout> (*make)();
        int16_t detaliat;
    };
    // One row for each model: its text in the list window, its type word, its creator and the
    // Detaliat value. The first two rows share one layout class and differ only in Detaliat and in
    // their type word, which keeps their files apart.
    static const Model models[] = {
        {"Lichidare", "Fluturasi", &make<Fluturasi>, 0},
        {"Lichidare model detaliat", "FluturasiD", &make<Fluturasi>, 1},
        {"Avans", "FlutAvans", &make<FlutAvans>, 0},
        {"Particulari", "FluturasiX", &make<FluturasiX>, 0},
        {"Premiu 1", "FlutPrem1", &make<FlutPrem1>, 0},
        {"Premiu 2", "FlutPrem2", &make<FlutPrem2>, 0},
        {"Stimulente", "FlutStim", &make<FlutStim>, 0},
        {"Pr. vacanta", "FlutPremVac", &make<FlutPremVac>, 0},
        {"Pr. concediu", "FlutPrCon", &make<FlutPrCon>, 0},
        {"Pr. anual", "FlutPremAn", &make<FlutPremAn>, 0},
        {"Tervald", "FlutTervald", &make<FlutTervald>, 0},
    };
    typeWord = QStringLiteral("Fluturasi");
    for (const Model& m : models)
        if (model == QLatin1String(m.text)) {
            typeWord = QLatin1String(m.typeWord);
            auto f = m.make();
            f->Detaliat = m.detaliat;
            return f;
        }
    return nullptr;
}

QString frmPPFlut::GetHtmlString(int care) {
    // The namespace in front picks the free function; without it the method would call itself.
    return slips::GetHtmlString(care);
}

// Finds the root of the email export, from two sources in turn. A folder configured for the unit
// wins and sets configured. Otherwise the base folder serves, provided that at least one person of
// the unit has an address. An empty result leaves the email button off.
QString frmPPFlut::MailRoot(bool& configured) {
    configured = false;
    // The table is looked for first, because selecting from one that does not exist would fail and
    // stop Init.
    if (stravon::Dialect::ObjectExists(*DBConnFlut, QStringLiteral("CFGHalmereMail"))) {
        auto rs = DBConnFlut->Execute(QStringLiteral("SELECT CaleGenCorvalt FROM CFGHalmereMail WHERE CodNod=") +
                                      QString::number(CCod_Unit));
        const QString root = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toText() : QString();
        // A row without a root folder is no configuration: nothing is written at the
        // top of the file system.
        if (!root.trimmed().isEmpty()) {
            configured = true;
            return root;
        }
    }
    // Null and blank addresses both become an empty text here and are not counted.
    auto rs = DBConnFlut->Execute(QStringLiteral("SELECT COUNT(*) FROM pPerson WHERE Cod_Unit=") +
                                  QString::number(CCod_Unit) +
                                  QStringLiteral(" AND TRIM(COALESCE(Adr_eMail, '')) <> ''"));
    const bool addresses = rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
    return addresses ? corvalt::widgets::BaseFolder() : QString();
}

// Makes the missing parent folders too. A failure is thrown, and both callers, Init and
// ExportEmail, show it in their error message.
void frmPPFlut::CreateFolderTree(const QString& path) {
    if (QDir(path).exists()) return;
    if (!QDir().mkpath(path))
        throw corvalt::Error(76, QStringLiteral("frmPPFlut::CreateFolderTree"),
                             QStringLiteral("Nu se poate crea folderul ") + path);
}

// Reads the filters from the list window's fields by control name. What a field holds decides, not
// its tick: a field without a usable value leaves its filter unset and has its tick cleared, so
// that the list window shows what was really applied.
SlipFilter frmPPFlut::GetFilter(QWidget* list) {
    const WindowControls w(list);
    SlipFilter f;
    // Accepts numbers above zero only: "12,15" filters on 12, while an empty text, "0" or "-4"
    // sets no filter and clears the tick.
    auto number = [&](const char* box, std::optional<double>& into, const QString& tick) {
        const double v = leadingNumber(w.Text(QLatin1String(box)));
        if (v > 0) into = v;
        else w.SetValue(tick, corvalt::Value(int32_t(0)));
    };
    // Takes the ID chosen in a combo box. With minusOneIsNone an ID of -1 also means that nothing
    // is chosen; the two combos read without it pass -1 on as a value.
    auto code = [&](const char* combo, std::optional<double>& into, const QString& tick, bool minusOneIsNone) {
        const corvalt::Value id = w.ID(QLatin1String(combo));
        const bool none = id.isNull() || id.isEmpty() || (minusOneIsNone && id.toDouble() == -1);
        if (!none) into = id.toDouble();
        else w.SetValue(tick, corvalt::Value(int32_t(0)));
    };
    number("DBtx_Acti", f.acti, QStringLiteral("ck_FiltActi"));
    number("DBtx_CoSF", f.cosf, WindowControls::ElementName(QStringLiteral("ck_Filt"), 0));
    number("DBtx_LocM", f.locm, WindowControls::ElementName(QStringLiteral("ck_Filt"), 1));
    code("DBcb_TipAnga", f.tipAnga, WindowControls::ElementName(QStringLiteral("ck_Filt"), 2), false);
    code("DBcb_TipContr", f.tipContr, WindowControls::ElementName(QStringLiteral("ck_Filt"), 3), false);
    const QString marca = w.Text(QStringLiteral("DBtx_Marca"));
    // The first number decides whether there is a filter at all. "12,15,20" gives the three
    // numbers 12, 15 and 20, and "12" gives a list of one.
    if (leadingNumber(marca) > 0) {
        if (marca.contains(QLatin1Char(',')))
            for (const QString& item : marca.split(QLatin1Char(','))) f.marca.push_back(leadingNumber(item));
        else
            f.marca.push_back(leadingNumber(marca));
    } else {
        w.SetValue(QStringLiteral("ck_FiltMarca"), corvalt::Value(int32_t(0)));
    }
    const QString maistru = w.Text(QStringLiteral("DBtx_Maistru"));
    if (!maistru.isEmpty())
        f.maistru = maistru.trimmed();
    else
        w.SetValue(QStringLiteral("ck_FiltMaistru"), corvalt::Value(int32_t(0)));
    code("DBcb_SubSectia", f.ssec, QStringLiteral("ck_FiltSubSectia"), true);
    code("DBcb_Functia", f.func, QStringLiteral("ck_FiltFunctia"), true);
    // Holds the user to their own work places when the limit is switched on and the user has no
    // general access. The account, unit, month and archive flag are set together, since the rights
    // are looked up for the month in context.
    if (GCf_AccLimLM > 0 && !AccesLM) {
        f.workPlaceUser = wfZorvexInterface::GetUserName().Account;
        f.unit = CCod_Unit;
        f.year = GCf_A_s;
        f.month = GCf_L_s;
        f.archive = InArh;
    }
    // Numbers above the threshold are vacant posts; a unit without one (0) has none.
    const double vacant = GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? 0.0 : GCf_Vacant.toDouble();
    if (vacant > 0) f.vacant = vacant;
    return f;
}

// Gives the filter as text. It goes through GetFilter, so calling it also clears the ticks of the
// empty filters.
QString frmPPFlut::GetExtraWhere(QWidget* list) {
    return GetFilter(list).Text();
}

QString frmPPFlut::GetOrderBy(QWidget* list) {
    // The position in this list is the index of the x_Ord option that selects it. A new order
    // needs its option in the list window and a higher bound in the loop below.
    static const char* const orders[] = {
        " ORDER BY Cod_LocM, Cod_Func, Nume_Pren, Marca, nrOrdine ",
        " ORDER BY Nume_Pren,Cod_LocM, Cod_Func, Marca, nrOrdine ",
        " ORDER BY Cod_LocM, Marca, Cod_Func, Nume_Pren, nrOrdine ",
        " ORDER BY Cod_LocM, CNP, Cod_Func, Nume_Pren, nrOrdine ",
        " ORDER BY Cod_LocM, Nume_Pren, Marca, Cod_Func, nrOrdine ",
        " ORDER BY Cod_LocM, Cod_Func, Marca, nrOrdine ",
        " ORDER BY IDMaistru, Marca, Cod_Func, Nume_Pren, nrOrdine ",
    };
    const WindowControls w(list);
    // With nothing ticked the first order holds; if several options were ticked, the last one
    // would win, as the loop does not stop at the first.
    int chosen = 0;
    for (int i = 0; i <= 6; ++i)
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) chosen = i;
    return QLatin1String(orders[chosen]);
}

// Prepares everything the window shows and returns true when it can be opened. It returns false,
// after a message, when the list window is not open, when no layout fits the model or when a step
// throws. The order matters: the connection before any query, filter and order before the lines
// are read, font, zoom and orientation before the page is measured, and the measures before the
// split into pages.
bool frmPPFlut::Init() {
    QWidget* list = modApp::WindowInstance(kListWindow);
    if (!list) {
        wfCommon::MsgBoxEx(QStringLiteral("Fereastra listelor de salarizare nu este deschisa."), QString(), 48,
                           QStringLiteral("Corvalt"), 0);
        return false;
    }
    const WindowControls w(list);
    try {
        currentPage_ = 1;
        DBConnFlut = stravon::DBConnection::create();
        RstFlutLines = stravon::DBRecordset::create();
        // A model set beforehand in model_ goes before the one chosen in the list window.
        const QString model = !model_.isEmpty()
                                  ? model_
                                  : w.Value(WindowControls::ElementName(QStringLiteral("DBcb_TipLista"), 1)).toText();
        flut_ = LayoutFor(model, typeWord_);
        if (!flut_) {
            wfCommon::MsgBoxEx(QStringLiteral("Modelul de fluturas \"") + model +
                                   QStringLiteral("\" nu poate fi afisat in aceasta macheta."),
                               QString(), 48, QStringLiteral("Corvalt"), 0);
            return false;
        }
        // The slip connection, opened as the program's was; it is never logged.
        DBConnFlut->OpenLike(*DBConn);
        DBConnFlut->setCommandTimeout(0);
        cmdExportEmail_->setEnabled(false);
        // Stays false except while ExportEmail runs, so that drawing a page for the preview is not
        // taken for an export.
        FlutExportEmail = false;

        bool configured = false;
        const QString root = MailRoot(configured);
        if (!root.isEmpty()) {
            // For unit 7, type word FlutAvans and March 2016 the folder is the root followed by
            // /7/FlutAvans/201603, so units, models and months never share one.
            FlutExportPath = root + QLatin1Char('/') + QString::number(CCod_Unit) + QLatin1Char('/') + typeWord_ +
                             QLatin1Char('/') + period();
            // The configured folder is made as the window opens; the installation's
            // own only when the export writes into it.
            if (configured) CreateFolderTree(FlutExportPath);
            FlutHtmlHead = GetHtmlString(0);
            FlutHtmlFoot = GetHtmlString(1);
            cmdExportEmail_->setEnabled(true);
        }
        fFont = modLsUtils::GetListFont(list);
        // Two slips across a page unless the list window asks for more.
        flut_->NrColPerPage = 2;
        // Option i means i + 2 slips across: x_Disp 0 gives 2 and x_Disp 3 gives 5.
        for (int i = 0; i <= 3; ++i)
            if (w.Value(WindowControls::ElementName(QStringLiteral("x_Disp"), i)).toBool())
                flut_->NrColPerPage = int16_t(i + 2);
        flut_->Filter = GetFilter(list);
        flut_->ExtraWhere = flut_->Filter.Text();
        flut_->orderBy = GetOrderBy(list);
        flut_->LiniiGoale = model == QLatin1String("Tervald") ? 8 : 4;
        flut_->GetFlutLines();
        flut_->mPP().setLFont(fFont);
        flut_->mPP().setRatio(openingRatio());
        flut_->mPP().setPrinterOrientationPortrait(true);
        modApp::WriteExecLog(QStringLiteral("flut.GetCoordonates"));
        flut_->GetCoordonates(pctBox_);
        modApp::WriteExecLog(QStringLiteral("flut.DoPaginationCol"));
        flut_->DoPaginationCol();
        modApp::WriteExecLog(QStringLiteral("flut.DoPaginationCol dupa"));
        optPortrait_->setChecked(true);
        portrait_ = true;
        // Measures and splits the pages once more, now with the window fitted around the page, and
        // draws page 1.
        RefreshPreview();
        showLabel();
    } catch (const corvalt::Error& e) {
        // The busy mark and the status text are cleared here too, as on success, or the main
        // window would go on looking busy behind the message.
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        Host().logError(QStringLiteral("frmPPFlut::Init"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la pregatirea fluturasilor"), e.numberAndDescription(), 16,
                           QStringLiteral("Corvalt"), 0);
        return false;
    }
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    FinishLoad();
    // Set last: from here on each activation of the window lays the slips out again, which must
    // not happen while Init is still preparing them.
    loaded_ = true;
    return true;
}

// Writes for example "Pagina 2 din 5"; without a layout the total is 0.
void frmPPFlut::showLabel() {
    label1_->setText(QStringLiteral("Pagina ") + QString::number(currentPage_) + QStringLiteral(" din ") +
                     QString::number(flut_ ? flut_->GetPageNumbers() : 0));
}

// Does the full layout again, as needed when the orientation changes: orientation, measures of the
// box, split into pages, window size, drawing. Each step uses the result of the one before. The
// current page number is kept, so a caller that may change the number of pages has to set it
// first.
void frmPPFlut::RefreshPreview() {
    if (!flut_) return;
    flut_->mPP().setPrinterOrientationPortrait(portrait_);
    flut_->GetCoordonates(pctBox_);
    pump();
    flut_->DoPaginationCol();
    pump();
    FitFormToBox();
    pump();
    ShowCurrentPage();
}

void frmPPFlut::FitFormToBox() {
    // The window takes the page's size as it opens, as far as the screen allows (the
    // showing fits it there); once shown it keeps its size and the page scrolls in it.
    if (isVisible()) return;
    // The page may use nine tenths of the free screen less the button column and the margins: a
    // free area of 1920 x 1080 leaves 1728 x 972 before these are taken off. A negative spacing
    // counts as 0, so that it cannot add room.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.9;
        const QMargins m = layout()->contentsMargins();
        const int side = side_->sizeHint().width() + std::max(0, layout()->spacing());
        pctArea_->setLimit(QSize(room.width() - side - m.left() - m.right(), room.height() - m.top() - m.bottom()));
    }
    // Makes the layout take in the new limit at once; otherwise the size hint on the next line
    // could still be the old one.
    layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

// Draws the current page into an emptied box. The events are run between the steps so that hiding,
// showing and clearing are finished before the drawing starts and cannot wipe it out.
void frmPPFlut::ShowCurrentPage() {
    if (!flut_) return;
    pctBox_->hide();
    pump();
    pctBox_->show();
    pump();
    pctBox_->Clear();
    pump();
    flut_->TiparesteOPaginaCol(currentPage_, SlipTarget::Box(pctBox_));
}

// Does nothing on page 1; pages count from 1.
void frmPPFlut::PageUp() {
    if (currentPage_ < 2) return;
    --currentPage_;
    showLabel();
    ShowCurrentPage();
}

// Stops at the last page, and does nothing when there are no pages.
void frmPPFlut::PageDown() {
    if (!flut_ || currentPage_ >= flut_->GetPageNumbers()) return;
    ++currentPage_;
    showLabel();
    ShowCurrentPage();
}

// Only the box and the drawing change with the zoom; the slips are not split again, so the current
// page keeps its number and its content.
void frmPPFlut::ZoomIn() {
    if (!flut_) return;
    CPrintPreview& pp = flut_->mPP();
    // The limit is tested before the step: a ratio just under 1.3 still goes up once, to about
    // 1.5. At the limit the page is only redrawn.
    if (pp.Ratio() < 1.3) pp.setRatio(pp.Ratio() + kRatioStep);
    pp.ResizeThePictureBox(pctBox_);
    pump();
    FitFormToBox();
    pump();
    ShowCurrentPage();
}

void frmPPFlut::ZoomOut() {
    if (!flut_) return;
    CPrintPreview& pp = flut_->mPP();
    // From 0.5 one step reaches the smallest zoom, about 0.3, where the test stops further ones.
    if (pp.Ratio() > kSmallestRatio) pp.setRatio(pp.Ratio() - kRatioStep);
    pp.ResizeThePictureBox(pctBox_);
    pump();
    FitFormToBox();
    pump();
    ShowCurrentPage();
}

// Goes back to page 1, because a page of another shape holds a different number of slips and the
// old number may lie past the new end.
void frmPPFlut::SetOrientation(bool portrait) {
    portrait_ = portrait;
    (portrait ? optPortrait_ : optLandscape_)->setChecked(true);
    currentPage_ = 1;
    RefreshPreview();
    pump();
    showLabel();
}

// Gives the layout the preview's measures again after pages went to a printer or a file. The box
// is sized before the characters are recalculated, as these depend on the surface. The callers
// have already checked flut_.
void frmPPFlut::restoreSurface() {
    CPrintPreview& pp = flut_->mPP();
    pp.setPrinterOrientationPortrait(portrait_);
    pp.ResizeThePictureBox(pctBox_);
    pp.RecalculateCharacters();
}

// Joins the type word and the month, as in FlutAvans_201603.pdf, in the folder where the slips'
// files start.
QString frmPPFlut::proposedPdf() const {
    return QDir(corvalt::widgets::StartFolder(corvalt::widgets::FileKind::Slips))
        .filePath(typeWord_ + QLatin1Char('_') + period() + QStringLiteral(".pdf"));
}

// Prints the pages from the first to the last given, both included, as one document; used when the
// layout has no printer of its own. It returns false when the dialog is cancelled and true when
// the pages are out; a failure is thrown.
bool frmPPFlut::printThroughDialog(int16_t from, int16_t to, const std::function<void(int16_t)>& afterPage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(proposedPdf());
    // Set before the dialog opens, so that it starts from the paper and orientation of the
    // preview.
    printer.setPageLayout(flut_->mPP().DocumentLayout());
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (!corvalt::print::ExecPrintDialog(dialog, printer)) return false;
    // Puts the origin at the corner of the paper instead of at the printer's margins.
    printer.setFullPage(true);
    // The user may have picked a real printer in the dialog, so the folder is remembered only when
    // a file is really the target.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        corvalt::widgets::RememberFolder(corvalt::widgets::FileKind::Slips, printer.outputFileName());
    if (flut_->PrintPages(printer, from, to, afterPage)) return true;
    if (printer.outputFormat() != QPrinter::PdfFormat) flut_->PrinterFailure();
    const QString file = printer.outputFileName();
    // The user is told here, since the callers only log the error thrown next.
    wfCommon::MsgBoxEx(QStringLiteral("Fisierul nu a putut fi scris"), file, 48, QStringLiteral("Corvalt"), 0);
    throw corvalt::Error(75, QStringLiteral("frmPPFlut::PrintPages"),
                         QStringLiteral("Fisierul nu a putut fi scris: ") + file);
}

// Uses the layout's printer when there is one; otherwise the dialog, with the current page as both
// ends of the range.
void frmPPFlut::PrintCurrentPage() {
    if (!flut_) return;
    try {
        if (flut_->mPP().HasPrinter())
            flut_->TiparesteOPaginaCol(currentPage_, SlipTarget::Printer());
        else
            printThroughDialog(currentPage_, currentPage_, {});
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare tiparire fluturasi"), e.description());
    }
}

void frmPPFlut::PrintAll() {
    if (!flut_) return;
    try {
        const int32_t pages = flut_->GetPageNumbers();
        // Shows the progress after each page; the events have to run for the label to be repainted
        // while the loop holds the window.
        const auto printed = [&](int32_t page) {
            label1_->setText(QStringLiteral("Se tipareste pagina ") + QString::number(page) + QStringLiteral(" din ") +
                             QString::number(pages));
            pump();
        };
        if (flut_->mPP().HasPrinter()) {
            for (int32_t page = 1; page <= pages; ++page) {
                flut_->TiparesteOPaginaCol(int16_t(page), SlipTarget::Printer());
                printed(page);
                restoreSurface();
            }
        } else {
            // Every page in one document, so that a PDF file holds them all.
            if (!printThroughDialog(1, int16_t(pages), printed)) return;
            restoreSurface();
        }
        label1_->setText(QStringLiteral("S-au trimis toate paginile la imprimanta."));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare tiparire fluturasi"), e.description());
    }
}

void frmPPFlut::ExportPdf() {
    if (!flut_) return;
    const QString path = askPdfPath(this, proposedPdf());
    if (path.isEmpty()) return;
    try {
        const bool written = flut_->WritePdf(path);
        // Done before the result is looked at, so that the preview is right again after a file
        // that could not be written as well.
        restoreSurface();
        if (!written) {
            Host().logError(QStringLiteral("Eroare exportul PDF"), QStringLiteral("Fisierul nu a putut fi scris: ") + path);
            wfCommon::MsgBoxEx(QStringLiteral("Fisierul nu a putut fi scris"), path, 48, QStringLiteral("Corvalt"), 0);
            return;
        }
        label1_->setText(QStringLiteral("S-au exportat paginile in fisierul PDF."));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare exportul PDF"), e.description());
    }
}

// Fills two tables by employee number for the email export. The names come from the month in
// context, and InArh switches to the table with Arh in its name when that month is read from the
// archive.
void frmPPFlut::readExportNames(QHash<int32_t, QString>& names, QHash<int32_t, QString>& addresses) const {
    names.clear();
    addresses.clear();
    const QString unit = QString::number(CCod_Unit);
    auto rows = DBConnFlut->Execute(QStringLiteral("SELECT Marca, Nume_Pren FROM p") +
                                    (InArh ? QStringLiteral("Arh") : QString()) +
                                    QStringLiteral("Corvalt WHERE Cod_Unit=") + unit + QStringLiteral(" AND Anul=") +
                                    QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s));
    for (; rows && !rows->Eof(); rows->MoveNext()) {
        const corvalt::Value v = rows->Fields()->Item(1)->Value();
        // A missing name is stored as an empty text, and runs of spaces inside a name shrink to
        // one. If a number comes twice, the later row replaces the earlier.
        names.insert(rows->Fields()->Item(0)->Value().toInt32(),
                     v.isNull() || v.isEmpty() ? QString() : v.toText().simplified());
    }
    // The addresses the slips are sent to are today's, in the personal data.
    auto mail = DBConnFlut->Execute(QStringLiteral("SELECT Marca, Adr_eMail FROM pPerson WHERE Cod_Unit=") + unit);
    for (; mail && !mail->Eof(); mail->MoveNext()) {
        const corvalt::Value v = mail->Fields()->Item(1)->Value();
        addresses.insert(mail->Fields()->Item(0)->Value().toInt32(),
                         v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed());
    }
}

// The name for the heading of the exported slips, from the unit's current row; empty when there is
// no such row or no name in it.
QString frmPPFlut::unitName() const {
    auto row = DBConnFlut->Execute(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=") +
                                   QString::number(CCod_Unit) + QStringLiteral(" AND Curent=1"));
    if (!row || row->Eof()) return QString();
    const corvalt::Value v = row->Fields()->Item(0)->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText().simplified();
}

// Builds the closing message: how many files were written and where, then the employees without an
// address. The count is of files, not people: three files for employees 12, 12 and 7 report 3
// slips, and the addresses of 7 and 12 are checked once each.
QString frmPPFlut::ExportReport(const QMap<QString, int32_t>& files, const QString& folder,
                                const QHash<int32_t, QString>& names, const QHash<int32_t, QString>& addresses) {
    QList<int32_t> employees;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!employees.contains(it.value())) employees << it.value();
    std::sort(employees.begin(), employees.end());
    QString text = QStringLiteral("S-au exportat %1 fluturasi pentru Email in folderul\r\n").arg(files.size()) +
                   QDir::toNativeSeparators(folder) + QLatin1Char('.');
    QStringList without;
    for (int32_t m : employees)
        if (addresses.value(m).isEmpty())
            without << QString::number(m) +
                           (names.value(m).isEmpty() ? QString() : QStringLiteral(" - ") + names.value(m));
    if (!without.isEmpty())
        text += QStringLiteral("\r\n\r\nAngajati fara adresa de email (%1):\r\n").arg(without.size()) +
                without.join(QStringLiteral("\r\n"));
    return text;
}

// Exports by drawing every page into the preview box with FlutExportEmail set. The names, heading,
// addresses and folder are prepared before the first page. On success and on failure alike the
// flag goes off and the user gets the report of the files written.
void frmPPFlut::ExportEmail() {
    if (!flut_) return;
    FlutExportEmail = true;
    QHash<int32_t, QString> names;
    QHash<int32_t, QString> addresses;
    try {
        readExportNames(names, addresses);
        FlutHtmlHeading = unitName();
        FlutExportAddresses = addresses;
        // Emptied so that the report covers this run alone.
        FlutExportedFiles.clear();
        CreateFolderTree(FlutExportPath);
        const int32_t pages = flut_->GetPageNumbers();
        for (int32_t page = 1; page <= pages; ++page) {
            flut_->TiparesteOPaginaCol(int16_t(page), SlipTarget::Box(pctBox_));
            label1_->setText(QStringLiteral("Se exporta pagina ") + QString::number(page) + QStringLiteral(" din ") +
                             QString::number(pages));
            pump();
            restoreSurface();
        }
        // Off before the page is shown again, because ShowCurrentPage draws through the same
        // method as the export.
        FlutExportEmail = false;
        label1_->setText(QStringLiteral("S-au exportat paginile pentru Email."));
        ShowCurrentPage();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare exportul pentru Email"), e.description());
        FlutExportEmail = false;
        // What was written stays: the clerk hears where it stopped and why.
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la exportul pentru Email"),
                           e.description() + QStringLiteral("\r\n\r\n") +
                               ExportReport(FlutExportedFiles, FlutExportPath, names, addresses),
                           16, QStringLiteral("Corvalt"), 0);
        return;
    }
    wfCommon::MsgBoxEx(ExportReport(FlutExportedFiles, FlutExportPath, names, addresses), QString(), 64,
                       QStringLiteral("Corvalt"), 0);
}

// Catches the paging keys and Esc before the focused button gets them. Only widgets of this window
// count, so a dialog open above it keeps its keys. Returning true ends the event, and
// keyPressEvent does not turn the page a second time.
bool frmPPFlut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (w && w->window() == this && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
            key == Qt::Key_PageUp ? PageUp() : PageDown();
            return true;
        }
        // Esc closes the preview from whatever button has the focus.
        if (w && w->window() == this && key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

// Handles the same keys when they reach the window itself without having been caught by the
// filter.
void frmPPFlut::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp) return PageUp();
    if (event->key() == Qt::Key_PageDown) return PageDown();
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    wfForm::keyPressEvent(event);
}

bool frmPPFlut::event(QEvent* e) {
    // Coming back to the window lays out and draws the page afresh, for instance after a message
    // box closes. Activations before the end of Init are left alone.
    if (e->type() == QEvent::WindowActivate && loaded_) RefreshPreview();
    return wfForm::event(e);
}

}  // namespace corvalt::slips
