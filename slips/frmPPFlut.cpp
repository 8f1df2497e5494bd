#include "slips/frmPPFlut.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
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

namespace slips {

namespace {

const QString kListWindow = QStringLiteral("frmC_CfgLst1");

// The leading number of a text, as a plain number ("12,15" gives 12).
double leadingNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

void pump() {
    QApplication::processEvents();
}

template <class Layout>
std::unique_ptr<FlutLayout> make() {
    return std::make_unique<Layout>();
}

}  // namespace

frmPPFlut::frmPPFlut(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmPPFlut"));
    setWindowTitle(QStringLiteral("Print preview"));
    buildControls();
}

frmPPFlut::~frmPPFlut() = default;

void frmPPFlut::buildControls() {
    auto* main = new QHBoxLayout(this);
    pctBox_ = new PreviewBox(this);
    pctBox_->setObjectName(QStringLiteral("pctBox"));
    main->addWidget(pctBox_, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* side = new QVBoxLayout();
    main->addLayout(side);
    auto button = [&](const char* name, const char* caption, void (frmPPFlut::*slot)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    cmdExportEmail_ = button("cmdExportEmail", "Exporta pt. Email", &frmPPFlut::ExportEmail);
    button("cmdPrintAll", "Tipareste toate paginile", &frmPPFlut::PrintAll);
    button("cmdPageDown", "Page Down", &frmPPFlut::PageDown);
    button("cmdPageUp", "Page Up", &frmPPFlut::PageUp);
    button("cmdZoomOut", "Zoom Out", &frmPPFlut::ZoomOut);
    button("cmdZoomIn", "Zoom In", &frmPPFlut::ZoomIn);
    button("cmdPrintPrinter", "Tipareste Pagina Curenta", &frmPPFlut::PrintCurrentPage);
    auto* refresh = button("cmdPrintPctBox", "Refresh", &frmPPFlut::ShowCurrentPage);
    connect(refresh, &QPushButton::clicked, this, [this] { showLabel(); });
    optLandscape_ = new QRadioButton(QStringLiteral("Landscape"), this);
    optLandscape_->setObjectName(QStringLiteral("optLandscape"));
    optPortrait_ = new QRadioButton(QStringLiteral("Portrait"), this);
    optPortrait_->setObjectName(QStringLiteral("optPortrait"));
    side->addWidget(optLandscape_);
    side->addWidget(optPortrait_);
    connect(optLandscape_, &QRadioButton::clicked, this, [this] { SetOrientation(false); });
    connect(optPortrait_, &QRadioButton::clicked, this, [this] { SetOrientation(true); });
    label1_ = new QLabel(QStringLiteral("Pagina "), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    side->addWidget(label1_);
    side->addStretch(1);
    cmdExportEmail_->setEnabled(false);
}

std::unique_ptr<FlutLayout> frmPPFlut::LayoutFor(const QString& model, QString& typeWord) {
    struct Model {
        const char* text;
        const char* typeWord;
        std::unique_ptr<FlutLayout> (*make)();
        int16_t detaliat;
    };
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
    return slips::GetHtmlString(care);
}

void frmPPFlut::CreateFolderTree(const QString& path) {
    if (QDir(path).exists()) return;
    if (!QDir().mkpath(path))
        throw corvalt::Error(76, QStringLiteral("frmPPFlut::CreateFolderTree"),
                             QStringLiteral("Nu se poate crea folderul ") + path);
}

SlipFilter frmPPFlut::GetFilter(QWidget* list) {
    const WindowControls w(list);
    SlipFilter f;
    auto number = [&](const char* box, std::optional<double>& into, const QString& tick) {
        const double v = leadingNumber(w.Text(QLatin1String(box)));
        if (v > 0) into = v;
        else w.SetValue(tick, corvalt::Value(int32_t(0)));
    };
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

QString frmPPFlut::GetExtraWhere(QWidget* list) {
    return GetFilter(list).Text();
}

QString frmPPFlut::GetOrderBy(QWidget* list) {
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
    int chosen = 0;
    for (int i = 0; i <= 6; ++i)
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) chosen = i;
    return QLatin1String(orders[chosen]);
}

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
        const QString model = w.Value(WindowControls::ElementName(QStringLiteral("DBcb_TipLista"), 1)).toText();
        QString typeWord;
        flut_ = LayoutFor(model, typeWord);
        if (!flut_) {
            wfCommon::MsgBoxEx(QStringLiteral("Modelul de fluturas \"") + model +
                                   QStringLiteral("\" nu poate fi afisat in aceasta macheta."),
                               QString(), 48, QStringLiteral("Corvalt"), 0);
            return false;
        }
        // The slip connection: the program's connection string, which carries the
        // sign-in; it is never logged.
        DBConnFlut->setConnectionString(DBConn->ConnectionString());
        DBConnFlut->OpenConnection();
        DBConnFlut->setCommandTimeout(0);
        cmdExportEmail_->setEnabled(false);
        FlutExportEmail = false;

        if (stravon::Dialect::ObjectExists(*DBConnFlut, QStringLiteral("CFGHalmereMail"))) {
            auto rs = DBConnFlut->Execute(QStringLiteral("SELECT CaleGenCorvalt FROM CFGHalmereMail WHERE CodNod=") +
                                          QString::number(CCod_Unit));
            const QString root = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toText() : QString();
            // A row without a root folder is no configuration: nothing is written at
            // the top of the file system.
            if (!root.trimmed().isEmpty()) {
                FlutExportPath = root + QLatin1Char('/') + QString::number(CCod_Unit) + QLatin1Char('/') + typeWord +
                                 QLatin1Char('/') + QStringLiteral("%1").arg(GCf_A_s, 4, 10, QLatin1Char('0')) +
                                 QStringLiteral("%1").arg(GCf_L_s, 2, 10, QLatin1Char('0'));
                CreateFolderTree(FlutExportPath);
                FlutHtmlHead = GetHtmlString(0);
                FlutHtmlFoot = GetHtmlString(1);
                cmdExportEmail_->setEnabled(true);
            }
        }
        fFont = modLsUtils::GetListFont(list);
        // Two slips across a page unless the list window asks for more.
        flut_->NrColPerPage = 2;
        for (int i = 0; i <= 3; ++i)
            if (w.Value(WindowControls::ElementName(QStringLiteral("x_Disp"), i)).toBool())
                flut_->NrColPerPage = int16_t(i + 2);
        flut_->Filter = GetFilter(list);
        flut_->ExtraWhere = flut_->Filter.Text();
        flut_->orderBy = GetOrderBy(list);
        flut_->LiniiGoale = model == QLatin1String("Tervald") ? 8 : 4;
        flut_->GetFlutLines();
        flut_->mPP().setLFont(fFont);
        flut_->mPP().setRatio(0.3);
        flut_->mPP().setPrinterOrientationPortrait(true);
        modApp::WriteExecLog(QStringLiteral("flut.GetCoordonates"));
        flut_->GetCoordonates(pctBox_);
        modApp::WriteExecLog(QStringLiteral("flut.DoPaginationCol"));
        flut_->DoPaginationCol();
        modApp::WriteExecLog(QStringLiteral("flut.DoPaginationCol dupa"));
        optPortrait_->setChecked(true);
        portrait_ = true;
        RefreshPreview();
        showLabel();
    } catch (const corvalt::Error& e) {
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
    loaded_ = true;
    return true;
}

void frmPPFlut::showLabel() {
    label1_->setText(QStringLiteral("Pagina ") + QString::number(currentPage_) + QStringLiteral(" din ") +
                     QString::number(flut_ ? flut_->GetPageNumbers() : 0));
}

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
    if (layout()) layout()->activate();
    adjustSize();
    if (isVisible()) FitToScreen();
}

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

void frmPPFlut::PageUp() {
    if (currentPage_ < 2) return;
    --currentPage_;
    showLabel();
    ShowCurrentPage();
}

void frmPPFlut::PageDown() {
    if (!flut_ || currentPage_ >= flut_->GetPageNumbers()) return;
    ++currentPage_;
    showLabel();
    ShowCurrentPage();
}

void frmPPFlut::ZoomIn() {
    if (!flut_) return;
    CPrintPreview& pp = flut_->mPP();
    if (pp.Ratio() < 1.3) pp.setRatio(pp.Ratio() + 0.2);
    pp.ResizeThePictureBox(pctBox_);
    pump();
    FitFormToBox();
    pump();
    ShowCurrentPage();
}

void frmPPFlut::ZoomOut() {
    if (!flut_) return;
    CPrintPreview& pp = flut_->mPP();
    if (pp.Ratio() > 0.3) pp.setRatio(pp.Ratio() - 0.2);
    pp.ResizeThePictureBox(pctBox_);
    pump();
    FitFormToBox();
    pump();
    ShowCurrentPage();
}

void frmPPFlut::SetOrientation(bool portrait) {
    portrait_ = portrait;
    (portrait ? optPortrait_ : optLandscape_)->setChecked(true);
    currentPage_ = 1;
    RefreshPreview();
    pump();
    showLabel();
}

void frmPPFlut::restoreSurface() {
    CPrintPreview& pp = flut_->mPP();
    pp.setPrinterOrientationPortrait(portrait_);
    pp.ResizeThePictureBox(pctBox_);
    pp.RecalculateCharacters();
}

void frmPPFlut::PrintCurrentPage() {
    if (!flut_) return;
    try {
        flut_->TiparesteOPaginaCol(currentPage_, SlipTarget::Printer());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare tiparire fluturasi"), e.description());
    }
}

void frmPPFlut::PrintAll() {
    if (!flut_) return;
    try {
        const int32_t pages = flut_->GetPageNumbers();
        for (int32_t page = 1; page <= pages; ++page) {
            flut_->TiparesteOPaginaCol(int16_t(page), SlipTarget::Printer());
            label1_->setText(QStringLiteral("Se tipareste pagina ") + QString::number(page) + QStringLiteral(" din ") +
                             QString::number(pages));
            pump();
            restoreSurface();
        }
        label1_->setText(QStringLiteral("S-au trimis toate paginile la imprimanta."));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare tiparire fluturasi"), e.description());
    }
}

void frmPPFlut::ExportEmail() {
    if (!flut_) return;
    FlutExportEmail = true;
    try {
        const int32_t pages = flut_->GetPageNumbers();
        for (int32_t page = 1; page <= pages; ++page) {
            flut_->TiparesteOPaginaCol(int16_t(page), SlipTarget::Box(pctBox_));
            label1_->setText(QStringLiteral("Se exporta pagina ") + QString::number(page) + QStringLiteral(" din ") +
                             QString::number(pages));
            pump();
            restoreSurface();
        }
        FlutExportEmail = false;
        label1_->setText(QStringLiteral("S-au exportat paginile pentru Email."));
        ShowCurrentPage();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare exportul pentru Email"), e.description());
        FlutExportEmail = false;
    }
}

bool frmPPFlut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (w && w->window() == this && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
            key == Qt::Key_PageUp ? PageUp() : PageDown();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmPPFlut::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp) return PageUp();
    if (event->key() == Qt::Key_PageDown) return PageDown();
    wfForm::keyPressEvent(event);
}

bool frmPPFlut::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && loaded_) RefreshPreview();
    return wfForm::event(e);
}

}  // namespace slips
