// The pay sheet: opening, the arrangement and display (by its sheet and its
// identification grid), its actions and keys, the choice of the employee, the
// input windows opened from it, and the recalculation of the employee shown.
#include "staff/frmC_FisaSal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include <memory>

#include "codes/EmployeeAccess.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "pay/MonthGapsBox.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/frmLookUp.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/OleColor.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/MonthDoor.h"
#include "shell/MonthWork.h"
#include "shell/OthersUtils.h"
#include "shell/PluginLoader.h"
#include "shell/wfMainForm.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/SavedRows.h"
#include "staff/OpenWindow.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmC_DaSalCommon.h"
#include "staff/frmC_PersIn.h"

namespace corvalt::staff {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;
using namespace dasal;

namespace {

// Actions that need an employee on the sheet; showEmployeeActions shows or hides them as one
// group. actRezFisaSal and actCancel are left out because they must stay usable with no employee
// loaded. A name added here must also be appended in createActions, or showEmployeeActions skips
// it.
const char* const kEmployeeActions[] = {"actCalcul", "actPontaj", "actSporuri", "actAlteSume",
                                        "actDateSalarizare", "actFB", "actCoasig"};
// Log context shared by the steps of one selection: the sheet query, the identification row and
// the daily timesheet row.
const QString kContext = QStringLiteral("frmC::FisaSal.DBtx Marca Validate");

// Returns a reference to the static pointer so that SetPluginLoader can replace it. While it is
// null, loadPlugin falls back to the program's own loader.
PluginLoader*& loaderSlot() {
    static PluginLoader* loader = nullptr;
    return loader;
}

}  // namespace

// Empty until some module assigns the computation; Recalcul tests it before use and reports on the
// status text when it is not there. The computation gets the open recordset and the marca, writes
// its results into the recordset and returns false when it could not complete.
FisaSalCompute& FisaSalComputeHook() {
    static FisaSalCompute hook;
    return hook;
}

// Second condition for recalculation, asked anew at each Recalcul. An assigned computation is not
// enough: this predicate must be assigned too and return true.
std::function<bool()>& FisaSalComputeAvailable() {
    static std::function<bool()> available;
    return available;
}

// When assigned, it takes the place of all the windows openInput would open and receives the
// action's name and the marca. The re-reading of the sheet and the return of focus still follow
// it.
std::function<void(frmC_FisaSal*, const QString&, int32_t)>& frmC_FisaSal::OpenInput() {
    static std::function<void(frmC_FisaSal*, const QString&, int32_t)> open;
    return open;
}

// When assigned, it replaces PickEmployee in rezumat. A null or empty Value means that nobody was
// chosen, and the sheet then stays as it is.
std::function<Value(frmC_FisaSal*, const QString&)>& frmC_FisaSal::OpenPicker() {
    static std::function<Value(frmC_FisaSal*, const QString&)> open;
    return open;
}

// State 0, an employee loaded, gives grey; any other state, such as the -1 of no employee, gives
// pale yellow.
QColor frmC_FisaSal::StateColor(int state) {
    return state == 0 ? QColor(235, 235, 235) : QColor(255, 255, 204);
}

// Builds the controls but reads no data; Init does that. The window registers itself under its
// object name, and busy_ is held while the controls are created so that eventFilter does not take
// a focus change for a validation.
frmC_FisaSal::frmC_FisaSal(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_FisaSal"));
    modApp::RegisterInstance(objectName(), this);
    setWindowTitle(QStringLiteral("Fisa salariatului"));
    busy_ = true;
    sheet_.build();
    dbGrid_ = sheet_.nameList();
    xGridFisaSal_ = sheet_.identGrid();
    ident_.attach(xGridFisaSal_);
    busy_ = false;
}

// busy_ is raised first so that a focus loss during teardown does not start a validation on a
// half-destroyed window, and the boxes are disconnected for the same reason.
frmC_FisaSal::~frmC_FisaSal() {
    busy_ = true;
    for (QWidget* w : sheet_.boxes()) w->disconnect(this);
    // Cleared only when the entry still points here, since another instance may have registered
    // under the same name in the meantime.
    if (modApp::WindowInstance(objectName()) == this) modApp::RegisterInstance(objectName(), nullptr);
    Host().logDebug(QStringLiteral("Ofrm_FisaSal::Terminate"));
}

// The base class decides first whether the window may close. After a refused close the hot keys,
// the host's item state and the registration must stay as they were, so they are touched only once
// the event is accepted.
void frmC_FisaSal::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted()) {
        wfZorvexInterface::HideHotKeys();
        wfZorvexInterface::SetItemState(aCod(), 2);
        // The registration is dropped already at closing, because the object may live on until its
        // destructor runs; the destructor repeats the test for a window destroyed without being
        // closed.
        if (modApp::WindowInstance(objectName()) == this) modApp::RegisterInstance(objectName(), nullptr);
    }
}

// The name list has absolute coordinates and follows no layout, so it has to be placed again after
// each change of size.
void frmC_FisaSal::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    placeNameList();
}

// The name list stays under the name box, as wide as it.
void frmC_FisaSal::placeNameList() {
    QWidget* nume = sheet_.boxes().value(QStringLiteral("DBtx_Nume"));
    if (!dbGrid_ || !nume) return;
    // The box may sit inside nested containers, so its lower left corner is mapped to the window's
    // coordinates. The extra pixel leaves a gap: a box 20 high puts the list 21 below the box's
    // top.
    const QPoint at = nume->mapTo(this, QPoint(0, nume->height() + 1));
    dbGrid_->setGeometry(at.x(), at.y(), nume->width(), 160);
    dbGrid_->raise();
}

// Key events may arrive at a child of the grid and not at the grid itself, so descendants count as
// well. A null widget gives false.
bool frmC_FisaSal::inNameList(QWidget* w) const {
    return w && dbGrid_ && (w == dbGrid_ || dbGrid_->isAncestorOf(w));
}

// Fills the sheet and then the identification grid with the same aHow. The callers here pass 1 for
// an employee just read or computed, 0 for a cleared sheet and -1 after a failed query.
void frmC_FisaSal::RefreshValues(int16_t aHow) {
    sheet_.fill(aHow);
    RefreshIdentGrid(aHow);
}

// Needs arhPrefix_ and nrBeneficii_, so Init calls it after both have been set.
void frmC_FisaSal::LayoutControls() {
    sheet_.layOut(arhPrefix_, nrBeneficii_);
    adjustSize();
    // The identification grid beside the sheet shows as many of its columns as the
    // screen has room for, up to all of them: at its least it cuts its captions.
    int columns = 0;
    for (int c = 0; c <= xGridFisaSal_->GetColCount(); ++c) columns += xGridFisaSal_->GetColWidth(c);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, xGridFisaSal_);
    // The grid's present width is exchanged for what its columns need. With a window of 1000, a
    // grid of 300, columns totalling 420 and a scroll bar of 16, the width asked for is 1000 - 300
    // + 420 + 16 + 4 = 1140.
    KeepWidth(width() - xGridFisaSal_->width() + columns + bar + 4);
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
}

// Colours the month label, the boxes and the identification grid from sheetState_, so the state
// must be set before the call. The window's own background is not handled here; the callers set
// that palette themselves.
void frmC_FisaSal::SetStateColors() {
    const QColor colour = StateColor(sheetState_);
    QPalette p = sheet_.lunAn()->palette();
    p.setColor(QPalette::Window, colour);
    sheet_.lunAn()->setPalette(p);
    for (QWidget* w : sheet_.boxes()) {
        const QString n = w->objectName();
        // These two boxes keep their own colour while GCf_DimBrutL118 is zero or negative.
        if ((n == QLatin1String("DBtx_BrutL118") || n == QLatin1String("DBtx_CasBrutL118")) && GCf_DimBrutL118 <= 0)
            continue;
        // The static cast holds as long as sheet_.boxes() contains nothing but DBTextBox controls;
        // a box of another type must be excluded before this line.
        static_cast<fernholt::DBTextBox*>(w)->setBackColor(corvalt::widgets::fromQColor(colour));
    }
    // The grid takes the colour as one number with red in the lowest byte, then green, then blue.
    // The pale yellow 255, 255, 204 becomes 255 + 255*256 + 204*65536 = 13434879.
    if (xGridFisaSal_) ident_.call(7, {3, 0, 0, qint64(colour.red()) | (qint64(colour.green()) << 8) |
                                               (qint64(colour.blue()) << 16)});
}

QString frmC_FisaSal::Caption(const QString& name) const {
    return sheet_.Caption(name);
}

QByteArray frmC_FisaSal::IdentLayout() {
    return FisaSalIdent::layout();
}

corvalt::print::TabulorGrid* frmC_FisaSal::identGrid() const {
    return xGridFisaSal_;
}

void frmC_FisaSal::RefreshIdentGrid(int16_t aHow) {
    ident_.refresh(aHow);
}

QString frmC_FisaSal::IdentCell(int row, int col) const {
    return ident_.cell(row, col);
}

// The slot is shared by all windows of this class and holds a plain pointer that nothing here
// deletes, so the loader must outlive its use. It has to be set before Init, which is where the
// plug-in is loaded; null brings back the program's loader.
void frmC_FisaSal::SetPluginLoader(PluginLoader* loader) {
    loaderSlot() = loader;
}

// The unit's client rule plug-in is added to the window and placed at its top left,
// never initialised nor called: the payroll run window's control of the same
// identifier keeps its own context. False when it cannot be added.
bool frmC_FisaSal::loadPlugin() {
    // Two stages: the identifier is read from resParam, then the control is created. A failure in
    // the first stage is only logged and counts as no plug-in, while a failure in the second makes
    // Init fail and closes the program's main window.
    particProgID_.clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticCalcBrut'"));
        if (rs && !rs->Eof()) particProgID_ = trimmedValue(rs->Fields()->Item(0)->Value());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::Form_Load"), e.numberAndDescription());
        particProgID_.clear();
    }
    // A unit without a configured plug-in is a normal case, and the window opens without one.
    if (particProgID_.isEmpty()) return true;
    try {
        PluginLoader& loader = loaderSlot() ? *loaderSlot() : PluginLoader::program();
        xParticCalcBrut_ = loader.createParticCalcBrut(particProgID_, this, QStringLiteral("xParticCalcBrut"));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frmC_FisaSal::Form_Load");
        Host().logError(text, e.numberAndDescription());
        Host().messageBox(text + kBreak + e.numberAndDescription(), kTitle, kStopIcon);
        xParticCalcBrut_ = nullptr;
        particProgID_.clear();
        // The main window is closed on the next pass of the event loop, after Init has returned to
        // its caller, and not from inside this call. fMain is tested again in the lambda because
        // it may be gone by then.
        if (fMain) QTimer::singleShot(0, fMain.data(), [] {
            if (fMain) fMain->close();
        });
        return false;
    }
    // A control may come without a widget, in which case there is nothing to place.
    if (QWidget* w = xParticCalcBrut_->widget()) {
        w->move(0, 0);
        w->show();
        w->raise();
    }
    return true;
}

// Does its work once; a later call returns true at once and reads nothing again. The order
// matters: the archive prefix comes before the queries, the count before the layout, and the
// signals are connected after the first filling.
bool frmC_FisaSal::Init() {
    if (opened_) return true;
    opened_ = true;
    if (!loadPlugin()) return false;
    // Held until the end of the setup so that filling the boxes is not taken for typing by the
    // handlers connected below, nor a focus change for a validation.
    busy_ = true;
    // The prefix goes into the names of the monthly tables: the open month reads pCorvalt and
    // pExtensii, the archive pArhCorvalt and pArhExtensii.
    arhPrefix_ = InArh ? QStringLiteral("Arh") : QString();
    createActions();
    sheet_.lunAn()->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    setWindowTitle(QStringLiteral("Fisa salariatului - ") + trimmedValue(GCf_DenUnit));
    try {
        // Counts the month's Extensii rows of the unit, which the sheet's layout takes as a
        // parameter. On an error nrBeneficii_ keeps its earlier value and the window still opens.
        auto rs = DBConn->Execute(QStringLiteral("SELECT count(*) NrBeneficii FROM p") + arhPrefix_ +
                                  QStringLiteral("Extensii WHERE Cod_Unit = %1 AND Anul = %2 AND Luna = %3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        nrBeneficii_ = rs && !rs->Eof() ? int16_t(num0(rs->Fields()->Item(0)->Value())) : 0;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::Form_Load"), e.numberAndDescription());
    }
    try {
        // A failed setup of the identification grid is logged and does not keep the sheet from
        // opening.
        ident_.setup();
    } catch (const std::exception& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::Form_Load"), QString::fromUtf8(e.what()));
    }
    Actions()->show();
    LayoutControls();
    // The window starts without an employee. The state must be set before the palette and
    // SetStateColors, which both derive their colour from it.
    sheetState_ = -1;
    RefreshValues(0);
    QPalette p = palette();
    p.setColor(QPalette::Window, StateColor(sheetState_));
    setPalette(p);
    setAutoFillBackground(true);
    SetStateColors();
    auto* marca = static_cast<fernholt::DBTextBox*>(sheet_.boxes().value(QStringLiteral("DBtx_Marca")));
    // Drops the minus sign and the point as they are typed. The connection must be direct because
    // the handler changes the character through a reference, which has to happen before the sender
    // carries on.
    connect(
        marca, &fernholt::DBTextBox::KeyPress, marca,
        [](int16_t& ascii) {
            if (ascii == '-' || ascii == '.') ascii = 0;
        },
        Qt::DirectConnection);
    // A change made by the code itself runs under busy_ and is ignored; one made by the user
    // clears the sheet of the employee shown.
    connect(marca, &fernholt::DBTextBox::Change, this, [this] {
        if (!busy_) marcaChanged();
    });
    auto* nume = static_cast<fernholt::DBTextBox*>(sheet_.boxes().value(QStringLiteral("DBtx_Nume")));
    // Records that the name is being typed. NameSearch does nothing without this flag, so the name
    // filled in when an employee is loaded opens no list.
    connect(
        nume, &fernholt::DBTextBox::KeyPress, nume, [this](int16_t&) { numeTyping_ = true; }, Qt::DirectConnection);
    connect(nume, &fernholt::DBTextBox::Change, this, [this] {
        if (!busy_) NameSearch();
    });
    connect(dbGrid_, &lattora::DBGrid::DblClick, this, [this] { takeName(); });
    busy_ = false;
    FinishLoad();
    return true;
}

// Rebuilds the list with its events disabled, so that no handler runs on a half-built set. In the
// archive "open" is false for the employee's actions, while Rezumat and Iesire get true in both
// cases.
void frmC_FisaSal::createActions() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool open = !InArh;
    acts->Append(QStringLiteral("actPontaj"), 113, QStringLiteral("Pontaj"), false, open, false);
    acts->Append(QStringLiteral("actSporuri"), 112, QStringLiteral("SporReal"), false, open, false);
    acts->Append(QStringLiteral("actCalcul"), 114, QStringLiteral("Calcul"), false, open, false);
    acts->Append(QStringLiteral("actFB"), 115, QStringLiteral("FoiBoala"), false, open, false);
    acts->Append(QStringLiteral("actCoasig"), 116, QStringLiteral("Coasig."), false, open, false);
    acts->Append(QStringLiteral("actAlteSume"), 117, QStringLiteral("Alte Sume"), false, open, false);
    acts->Append(QStringLiteral("actRezFisaSal"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actDateSalarizare"), 119, QStringLiteral("Date Salarizare"), false, open, false);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
}

// Names that are not in the list are skipped, so the call is harmless even if an action has been
// left out of createActions.
void frmC_FisaSal::showEmployeeActions(bool on) {
    for (const char* a : kEmployeeActions)
        if (Actions()->Contains(QLatin1String(a))) Actions()->Item(QLatin1String(a))->setVisible(on);
    Actions()->show();
}

void frmC_FisaSal::OnAfterLoad() {
    TellHostActive();
    focusMarca();
}

// The focus goes to the editor inside the control, not to the control around it. If the box or its
// editor does not exist, nothing happens.
void frmC_FisaSal::focusMarca() {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(sheet_.boxes().value(QStringLiteral("DBtx_Marca"))))
        if (QWidget* e = t->getTextBox()) e->setFocus(Qt::OtherFocusReason);
}

// Reads whatever the box holds, without the range and access checks of DBtx_Marca_Validate.
// Callers should rely on it only after that method has accepted the number and written it back.
int32_t frmC_FisaSal::marcaNumber() const {
    return int32_t(leadingNumber(sheet_.text(QStringLiteral("DBtx_Marca"))));
}

// progressOn_ remembers whether the bar was shown, so progress(false) can be called repeatedly and
// hides it once. That lets a method hide the bar before a message while its cleanup object hides
// it again on leaving. An empty text leaves the present one in place.
void frmC_FisaSal::progress(bool on, const QString& text) {
    if (on) {
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        if (!text.isEmpty()) wfZorvexInterface::Wrk().SetProgressText(text);
    } else if (progressOn_) {
        wfZorvexInterface::Wrk().HideProgress();
    }
    progressOn_ = on;
}

// The sheet of no employee: its state, colours and cleared boxes.
void frmC_FisaSal::noEmployee(int16_t how) {
    // The state comes first because both the palette and SetStateColors read it. "how" is passed
    // on to RefreshValues: 0 from the usual clearing, -1 after a failed query.
    sheetState_ = -1;
    QPalette p = palette();
    p.setColor(QPalette::Window, StateColor(sheetState_));
    setPalette(p);
    RefreshValues(how);
    SetStateColors();
}

// The first change of the number after an employee was loaded clears his data, so the sheet does
// not show one person's values under another's number. Further keystrokes find the state at -1 and
// return at once.
void frmC_FisaSal::marcaChanged() {
    if (sheetState_ == -1) return;
    showEmployeeActions(false);
    noEmployee(0);
}

// The one way an employee gets onto the sheet: the number is checked, then the user's rights, then
// the month row and the identification row are read, and the state becomes 0 only when both
// readings succeeded. Typing, the pickers, the input windows and the recalculation all end up
// here.
void frmC_FisaSal::DBtx_Marca_Validate() {
    // Guards against re-entry. A message box below takes the focus from the number box, and that
    // focus loss would otherwise start a second validation through eventFilter.
    if (busy_) return;
    busy_ = true;
    // Hides the progress bar and releases busy_ on every way out, the early returns included.
    // Without the release, no later number would be validated.
    struct Done {
        frmC_FisaSal* w;
        ~Done() {
            w->progress(false);
            w->busy_ = false;
        }
    } done{this};
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    const QString typed = sheet_.text(QStringLiteral("DBtx_Marca")).trimmed();
    if (!mod_FrmCommon::IsPositive(typed)) {
        sheet_.setText(QStringLiteral("DBtx_Marca"), QString());
        focusMarca();
        return;
    }
    const double n = leadingNumber(typed);
    // The limit is tested on the double, before the cast, because converting a value outside the
    // int32 range is undefined. 2147483647 passes; 2147483648 empties the box.
    if (n > 2147483647.0) {
        sheet_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    const int32_t m = int32_t(n);
    progress(true);
    const QString refused = QStringLiteral("Nu aveti acces la marca %1...").arg(typed) + kBreak;
    // The check applies when the limit is switched on and the user lacks the VIP right; the
    // employee's own level is looked up only then. The bar is hidden before the message so that it
    // does not stay up behind it.
    if (GCf_AccLimVIP >= 1 && !AccesVIP && OthersUtils::GetVIP(m) >= 1) {
        progress(false);
        Host().messageBox(refused + QStringLiteral("Marca %1 este VIP.").arg(typed), kTitle, kWarnIcon);
        sheet_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    // Same pattern for the employee's LM: limit on, no general right, and no access to this marca.
    // Both refusals come before the sheet query, so no pay data is read for a refused employee.
    if (GCf_AccLimLM >= 1 && !AccesLM && !OthersUtils::GetAccLMMarca(m)) {
        progress(false);
        Host().messageBox(refused + QStringLiteral("Marca %1 este la un LM la care nu aveti drepturi.").arg(typed),
                          kTitle, kInfoIcon);
        sheet_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    wfZorvexInterface::SetBusy(true);
    // The box gets the number in the form used by the query, which marcaNumber later reads back.
    // busy_ keeps this change from clearing the sheet.
    sheet_.setText(QStringLiteral("DBtx_Marca"), QString::number(m));
    const QString sql = sheetSql(m);
    modApp::WriteExecLog(sql);
    try {
        // Kept as a member because Recalcul later works on this recordset, not just on the
        // displayed text.
        rcsFisaSal_ = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        rcsFisaSal_.reset();
        noEmployee(-1);
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(), kContext);
        progress(false);
        Host().messageBox(QStringLiteral("Eroare la obtinere date de salarizare ...") + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
        focusMarca();
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Erori la obtinere date..."));
        return;
    }
    // The query joins several tables, so an employee lacking a row in one of them also arrives
    // here and is reported as not in the month.
    if (!rcsFisaSal_ || rcsFisaSal_->Eof()) {
        rcsFisaSal_.reset();
        sheetState_ = -1;
        progress(false);
        Host().messageBox(shell::NotInMonthText(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(m)), kTitle,
                          kInfoIcon);
        noEmployee(0);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Negasit..."));
        return;
    }
    // readIdentRow has already told the user and set the status text, so only the busy state
    // remains to be ended.
    if (!readIdentRow(m)) {
        wfZorvexInterface::SetBusy(false);
        return;
    }
    // From here on the sheet counts as loaded: Recalcul accepts it, and a change in the number box
    // will clear it.
    sheetState_ = 0;
    QPalette p = palette();
    p.setColor(QPalette::Window, StateColor(sheetState_));
    setPalette(p);
    showEmployeeActions(true);
    SetStateColors();
    Host().logDebug(QStringLiteral(" RefreshValues (1) inainte"));
    RefreshValues(1);
    Host().logDebug(QStringLiteral(" RefreshValues (1) dupa"));
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse ... "));
    // Comes last because it is an extra: its failure is only logged and leaves the sheet
    // displayed.
    dailyTimesheet(m);
}

// Builds the read of one employee's month row, used both for display and, under lock, by Recalcul.
// The joins are inner, so a row missing in pPerson or in one of the monthly tables gives an empty
// result. pPerson has neither prefix nor month condition and is joined on unit and marca alone.
// QString::arg replaces all occurrences of %1, so one prefix serves all the monthly tables.
QString frmC_FisaSal::sheetSql(int32_t m) const {
    return QStringLiteral(
               "SELECT Ex.*,Ps.*, Pn.CodBanca, Pn.CNP, Pc.CoNrTransa FROM p%1Extensii Ex, p%1Corvalt Ps, pPerson "
               "Pn, p%1ConcStat Pc WHERE Ps.Cod_Unit = %2 AND Ps.Anul = %3 AND Ps.Luna = %4 AND Ex.Cod_Unit = "
               "Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = Ps.Marca AND Pn.Cod_Unit "
               "= Ps.Cod_Unit AND Pn.Marca = Ps.Marca AND Ex.Cod_Unit = Pc.Cod_Unit AND Ex.Anul = Pc.Anul AND "
               "Ex.Luna = Pc.Luna AND Ex.Marca = Pc.Marca AND Ps.marca = %5")
        .arg(arhPrefix_)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(m);
}

// The employee's identification and employment data; a failed reading stops the
// selection.
bool frmC_FisaSal::readIdentRow(int32_t m) {
    // Dropped before the query so that a failed reading cannot leave the previous employee's
    // identification data behind. An empty result is not an error here: the method still returns
    // true.
    rcsFisaSalId_.reset();
    try {
        rcsFisaSalId_ = DBConn->Execute(
            QStringLiteral("SELECT * FROM V_FisaSalarizare WHERE Cod_Unit = %1 AND Anul = %2 AND Luna = %3 AND Marca = %4")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(m));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(), kContext);
        progress(false);
        Host().messageBox(QStringLiteral("Eroare la obtinerea datelor suplimentare (de identificare, incadrare, ....)"),
                          kTitle, kStopIcon);
        focusMarca();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la obtinerea datelor..."));
        return false;
    }
}

// The employee's daily timesheet row, when the unit keeps daily timesheets.
void frmC_FisaSal::dailyTimesheet(int32_t m) {
    // Any value other than 1 means that there is nothing to prepare.
    if (GCf_CuPontZi != 1) return;
    try {
        const QString table = QStringLiteral("p") + arhPrefix_ + QStringLiteral("PontZi");
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM ") + table + MonthRowWhere(m));
        // An existing row is left untouched. Otherwise one is inserted with its key columns alone,
        // the others being left to the table's defaults.
        if (rs && !rs->Eof()) return;
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca) VALUES (%2,%3,%4,%5)")
                            .arg(table)
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(m));
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("[%1]").arg(e.number()) + e.description(), kContext);
    }
}

void frmC_FisaSal::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        close();
    } else if (name == QLatin1String("actRezFisaSal")) {
        rezumat();
    } else if (name == QLatin1String("actSporuri")) {
        sporuri();
    } else if (name == QLatin1String("actCalcul")) {
        Recalcul();
    } else {
        // Names not handled above go on as they are; openInput gives them to the OpenInput hook or
        // to the branch that matches.
        openInput(name);
    }
}

void frmC_FisaSal::rezumat() {
    const QString typed = sheet_.text(QStringLiteral("DBtx_Marca"));
    // The text typed so far is handed to the picker. The chosen number then passes through the
    // full validation, so the access checks hold for a picked employee as for a typed one.
    const Value chosen = OpenPicker() ? OpenPicker()(this, typed) : PickEmployee(this, typed);
    if (!chosen.isNull() && !chosen.isEmpty()) {
        sheet_.setText(QStringLiteral("DBtx_Marca"), plainValue(chosen));
        DBtx_Marca_Validate();
    }
    raise();
    activateWindow();
}

void frmC_FisaSal::sporuri() {
    QString lines;
    // Goes through the bonus slots and lists the active ones as name = amount. The amount is
    // rounded to a whole number, halves away from zero, so 12.5 is shown as 13.
    for (int i = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        lines += QStringLiteral("\r") + trimmedValue(GCf_Sp(kDenScrSp, i)) + QStringLiteral(" = ") +
                 QString::number(qint64(std::llround(sheet_.num(QStringLiteral("lei_Sp%1").arg(i)))));
    }
    Host().messageBox(lines, kTitle, kWarnIcon);
}

// Opens the window that belongs to the action on the employee shown, then brings the sheet back to
// front with the focus on the number.
void frmC_FisaSal::openInput(const QString& action) {
    const int32_t m = marcaNumber();
    // After these windows the sheet is read again from the database, as they may have changed what
    // it shows. After the others it keeps the values already read.
    const bool reload = action == QLatin1String("actAlteSume") || action == QLatin1String("actDateSalarizare") ||
                        action == QLatin1String("actPontaj");
    if (action == QLatin1String("actPontaj"))
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
    // Stays true unless one of the OpenOnEmployee branches reports that its window could not be
    // opened. An exception is logged and leaves it true, so the re-reading below still takes
    // place.
    bool opened = true;
    try {
        if (OpenInput()) {
            OpenInput()(this, action, m);
        } else if (action == QLatin1String("actCoasig")) {
            auto* w = new frmC_PersIn;
            // Shown only if Init accepts the employee. ShowModal returns after the window has
            // closed, so it can be deleted right after in either case.
            if (w->Init(this, m)) w->ShowModal(this);
            delete w;
        } else if (action == QLatin1String("actPontaj")) {
            // The timesheet, the certificates and the other sums live in libraries
            // that build on this one.
            opened = OpenOnEmployee(this, "frmC_Pontaj", "InitPontaj", false, m);
        } else if (action == QLatin1String("actFB")) {
            opened = OpenOnEmployee(this, "frmC_FB", "InitFrmFM", true, m);
        } else if (action == QLatin1String("actAlteSume")) {
            opened = OpenOnEmployee(this, "frmC_AlteSum", "InitAlteSume", false, m);
        } else if (action == QLatin1String("actDateSalarizare")) {
            ShowDaSalOnEmployee(this, m);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frmC_FisaSal::Actions_OnExecute"));
    }
    if (!opened) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Fereastra nu este disponibila ..."));
        focusMarca();
        return;
    }
    if (reload) {
        wfZorvexInterface::SetTextLCD(QString());
        // Validates the number still in the box, which repeats the access checks and reads the
        // rows afresh.
        DBtx_Marca_Validate();
    }
    focusMarca();
    raise();
    activateWindow();
    if (action != QLatin1String("actCoasig")) TellHostActive();
}

// ---- recalculation ----

// Two type-01 certificates of one illness episode with different percentages:
// certificates of the open month among themselves, and certificates of any other
// month continued by or continuing one of the open month.
bool frmC_FisaSal::sickLeaveWarning(int32_t m) {
    try {
        // Without the view there is nothing to compare, so the answer is no warning rather than an
        // error.
        if (!stravon::CatalogueSnapshot::Of(*DBConn)->ObjectExists(QStringLiteral("V_CorvaltPrinting_AllpFoiBoala")))
            return false;
        const QString open = QStringLiteral("(%1.Anul*12+%1.Luna = %2)");
        const QString other = QStringLiteral("(%1.Anul*12+%1.Luna <> %2)");
        // Numbers the months consecutively so that they can be compared as one value across years:
        // December 2023 gives 2023*12+12 = 24288 and January 2024 gives 24289.
        const int key = int(GCf_A_s) * 12 + GCf_L_s;
        // The two directions of the link. Here fb2 names fb1 as its initial certificate, so fb1 is
        // the initial one; in the next condition fb1 names fb2, so fb1 is the continuation.
        const QString continues = QStringLiteral("fb2.Se_CCMi = fb1.Se_CCM AND fb2.Nr_CCMi = fb1.Nr_CCM");
        const QString continued = QStringLiteral("fb2.Se_CCM = fb1.Se_CCMi AND fb2.Nr_CCM = fb1.Nr_CCMi");
        // Builds one SELECT that returns fb1 when a matching fb2 with another percentage exists.
        // The month conditions are filled in before they are inserted; otherwise their own %1 and
        // %2 would be taken by the outer chain of arg calls.
        const auto part = [&](const char* tip, const QString& fb1Month, const QString& fb2Month, const QString& link) {
            return QStringLiteral("SELECT '%1' || CAST(fb1.Luna AS VARCHAR(2)) || '.' || CAST(fb1.Anul AS VARCHAR(4)) AS "
                                  "TipCM, fb1.marca, fb1.Se_CCM, fb1.Nr_CCM, fb1.Se_CCMi, fb1.Nr_CCMi, fb1.prclcfb AS "
                                  "Procent, fb1.ZBCalTotale FROM V_CorvaltPrinting_AllpFoiBoala fb1 WHERE fb1.Cod_Unit = "
                                  "%2 AND fb1.marca = %3 AND fb1.CodIAS = '01' AND %4 AND EXISTS (SELECT 1 FROM "
                                  "V_CorvaltPrinting_AllpFoiBoala fb2 WHERE fb2.Cod_Unit = fb1.Cod_Unit AND fb2.marca = "
                                  "fb1.marca AND fb2.CodIAS = '01' AND fb2.id_fb <> fb1.id_fb AND fb2.prclcfb <> "
                                  "fb1.prclcfb AND %5 AND %6)")
                .arg(QLatin1String(tip))
                .arg(CCod_Unit)
                .arg(m)
                .arg(fb1Month.arg(QStringLiteral("fb1")).arg(key))
                .arg(fb2Month.arg(QStringLiteral("fb2")).arg(key))
                .arg(link);
        };
        // The "%2 = %2" part becomes the month number compared with itself and is always true. It
        // is there because part fills a month number into each condition, and this one needs a
        // place to receive it.
        const QString sameMonth = QStringLiteral("(%1.Anul*12+%1.Luna = fb1.Anul*12+fb1.Luna AND %2 = %2)");
        // The first two parts compare certificates within the open month; the last two take fb1
        // from another month and require fb2 to be in the open one. Each pair covers both
        // directions of the link.
        const QString sql = part("CM initial ", open, sameMonth, continues) + QStringLiteral(" union all ") +
                            part("CM continuare ", open, sameMonth, continued) + QStringLiteral(" union all ") +
                            part("CM initial ", other, open, continues) + QStringLiteral(" union all ") +
                            part("CM continuare ", other, open, continued);
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        // One row is enough for the warning; the columns returned are not shown.
        if (rs && !rs->Eof()) {
            Host().messageBox(
                QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera procentul!"), kTitle,
                kWarnIcon);
            return true;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::Recalcul"), e.numberAndDescription());
    }
    return false;
}

// Recomputes the employee shown and stores the result. The sequence is: check, warn, read again,
// hold the month, lock and re-read the rows, compute, store, commit. Any step that fails leaves
// the database unchanged and the sheet with values that were actually read.
void frmC_FisaSal::Recalcul() {
    if (sheetState_ != 0) return;
    if (!FisaSalComputeHook() || !FisaSalComputeAvailable() || !FisaSalComputeAvailable()()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Recalculul nu este disponibil ..."));
        return;
    }
    const int32_t m = marcaNumber();
    // The warning only informs; its result is not used and the computation goes on.
    sickLeaveWarning(m);
    // Reads the employee again and repeats the access checks. It may end with an empty sheet,
    // which is why the state and the recordset are tested once more.
    DBtx_Marca_Validate();
    if (sheetState_ != 0 || !rcsFisaSal_) return;
    // Hides the progress bar on every return below; once it is hidden already, this does nothing.
    struct Off {
        frmC_FisaSal* w;
        ~Off() { w->progress(false); }
    } off{this};
    const int32_t marca = int32_t(sheet_.num(QStringLiteral("Marca")));
    // A month that lacks a value of the computation computes only when the clerk says so.
    if (!myModSF::ComputeDespiteGaps(myModSF::MonthGaps(MonthParams::Current(), marca))) return;
    progress(true, QStringLiteral("Recalcul pentru marca %1 ...").arg(marca));
    // What the computation writes and the month rows commit together or not at all;
    // an incomplete month leaves the sheet with the values read before.
    QList<Value> before;
    // A copy by position of all field values, taken because the computation writes directly into
    // the recordset that the sheet displays.
    for (int i = 0; i < rcsFisaSal_->Fields()->Count(); ++i) before << rcsFisaSal_->Fields()->Item(i)->Value();
    // Puts the copied values back by position, so "before" must always come from the recordset
    // that rcsFisaSal_ currently holds.
    const auto restore = [&] {
        for (int i = 0; i < before.size(); ++i) rcsFisaSal_->Fields()->Item(i)->setValue(before.at(i));
    };
    // The month held from before the sheet's unit of work to its end, the store and its
    // commit included, so that no closing takes the month between the computation and
    // the store; refused (another work holds the month, or it was closed meanwhile),
    // the clerk has been told and the sheet shows what it showed.
    std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(shell::SheetWork(marca));
    if (!held) return;
    bool stored = false;
    try {
        stravon::DBSavepoint unit(*DBConn);
        // The computation starts from the month rows as stored now, locked till the
        // store's commit, not from what the sheet read: what another program stored
        // since (or while the clerk read the month's warnings) is computed on, never
        // written back over. Nothing is asked: the sheet holds no edit of the clerk's.
        const QString where = shell::MonthRowWhere(marca);
        const QString what = QStringLiteral("Randul lunii %1 al marcii %2")
                                 .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")))
                                 .arg(marca);
        // Both month rows are locked before they are read again, so no other program can change
        // them between that reading and the commit. A row that is no longer there is passed to
        // ExpectWritten with a count of 0.
        for (const char* name : {"Corvalt", "Extensii"}) {
            const QString table = QStringLiteral("p") + arhPrefix_ + QLatin1String(name);
            if (LockRow(table, where).empty()) ExpectWritten(0, what, table);
        }
        auto rows = DBConn->Execute(sheetSql(marca));
        if (!rows || rows->Eof()) ExpectWritten(0, what, QStringLiteral("p") + arhPrefix_ + QStringLiteral("Corvalt"));
        // Replaced only after the new reading is known to have a row. Up to here a failure still
        // finds the old recordset together with its matching copy.
        rcsFisaSal_ = rows;
        // A computation that stores nothing leaves the sheet with the rows as stored.
        before.clear();
        for (int i = 0; i < rcsFisaSal_->Fields()->Count(); ++i) before << rcsFisaSal_->Fields()->Item(i)->Value();
        bool complete = false;
        try {
            // False means an incomplete month: it is logged, UpdCalcBrut is not called and the
            // savepoint is rolled back below.
            complete = FisaSalComputeHook()(rcsFisaSal_, marca);
            if (!complete)
                Host().logError(QStringLiteral("Recalculul marcii %1 este incomplet; nu s-a salvat").arg(marca),
                                QStringLiteral("frmC_FisaSal::Recalcul"));
            if (complete) {
                // UpdCalcBrut reports its failure through this object and its return value, so the
                // text can be logged before the rollback.
                corvalt::Error failure(0, QString(), QString());
                complete = ModSQLs::UpdCalcBrut(*rcsFisaSal_, &failure);
                if (!complete)
                    Host().logError(QStringLiteral("frmC_FisaSal::Recalcul"), failure.numberAndDescription());
            }
        } catch (const corvalt::Error& e) {
            complete = false;
            // Error 999 ends the computation as incomplete like any other error, but without an
            // entry in the log.
            if (e.number() != 999)
                Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                                QStringLiteral("frmC_FisaSal::Recalcul"));
        }
        if (complete) {
            unit.Release();
            // Set only after Release has returned, so an exception thrown by Release itself still
            // counts as not stored and the sheet gets its values back.
            stored = true;
        } else {
            unit.Rollback();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::Recalcul"), e.numberAndDescription());
        // A kNothingSaved error is also shown to the clerk with its own description; other errors
        // go to the log alone.
        if (e.number() == kNothingSaved) Host().messageBox(e.description(), kTitle, kStopIcon);
    }
    // The month is let go only after the savepoint's scope has ended, and before the display is
    // refreshed.
    held.reset();
    if (!stored) {
        // The fields may already hold partly computed values, so they are put back before the
        // sheet is filled from them.
        restore();
        RefreshValues(1);
        return;
    }
    RefreshValues(1);
    progress(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Calcul efectuat ..."));
}

// ---- names ----

QString frmC_FisaSal::nameText() const {
    // The SQL expression for the displayed name, used both in the select lists and in the search
    // condition so that the typed text is matched against what the list shows. COALESCE is needed
    // because joining a NULL Ind would make the whole name NULL.
    return QStringLiteral("TRIM(Ps.Nume_Pren) || ' ' || COALESCE(Ps.Ind, '')");
}

void frmC_FisaSal::NameSearch() {
    // Text set by the code is ignored; the search runs only after a key was pressed in the name
    // box.
    if (!numeTyping_) return;
    const QString typed = sheet_.text(QStringLiteral("DBtx_Nume")).trimmed();
    names_.clear();
    // An emptied box closes the list and releases its recordset; the grid is detached first so
    // that it does not keep showing old rows.
    if (typed.isEmpty()) {
        dbGrid_->hide();
        dbGrid_->setDBDataSource(nullptr);
        rcsNume_.reset();
        return;
    }
    try {
        // The typed text is matched literally, wildcards included, without regard
        // to case or diacritics; the employees the user may not see are left out.
        const QString sql = QStringLiteral("SELECT ") + nameText() + QStringLiteral(" AS Nume, Ps.Marca FROM p") +
                            arhPrefix_ +
                            QStringLiteral("Corvalt Ps WHERE Ps.Cod_Unit = %1 AND Ps.Anul = %2 AND Ps.Luna = %3 AND ")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s) +
                            DBUtils::SearchCondition(*DBConn, nameText(), typed, DBUtils::SearchAt::Anywhere) +
                            EmployeeAccess::Restriction(QStringLiteral("Ps")) +
                            QStringLiteral(" ORDER BY Nume");
        auto rs = DBConn->Execute(sql);
        while (rs && !rs->Eof()) {
            // Keeps each row as name|marca for NameList, for example NAME|12.
            names_ << trimmedValue(rs->Fields()->Item(0)->Value()) + QLatin1Char('|') +
                          rs->Fields()->Item(1)->Value().toText();
            rs->MoveNext();
        }
        // The loop above has left the recordset at its end, and the grid uses the same recordset,
        // so it goes back to the first row. MoveFirst is skipped on an empty result.
        if (rs && !rs->IsEmpty()) rs->MoveFirst();
        // The number is not displayed in the list, but it stays in the recordset because takeName
        // reads it from there.
        if (rs) rs->Fields()->Item(QStringLiteral("Marca"))->setVisible(false);
        rcsNume_ = rs;
        dbGrid_->setDBDataSource(rcsNume_);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_FisaSal::DBtx_Nume_Change"), e.numberAndDescription());
        rcsNume_.reset();
        dbGrid_->setDBDataSource(nullptr);
    }
    placeNameList();
    dbGrid_->show();
    dbGrid_->raise();
}

// Gives names only while the list is on screen; the entries of a hidden list are not reported.
QStringList frmC_FisaSal::NameList() const {
    return dbGrid_->isVisible() ? names_ : QStringList();
}

void frmC_FisaSal::takeName() {
    // Without a current row there is nothing to take, so the list is just closed.
    if (!rcsNume_ || rcsNume_->IsEmpty() || rcsNume_->Eof() || rcsNume_->Bof()) {
        dbGrid_->hide();
        return;
    }
    const QString nume = trimmedValue(rcsNume_->Fields()->Item(QStringLiteral("Nume"))->Value());
    const QString marca = rcsNume_->Fields()->Item(QStringLiteral("Marca"))->Value().toText().trimmed();
    // busy_ keeps the two changes from starting a new search or clearing the sheet. It must be
    // released before DBtx_Marca_Validate, which returns at once while it is set.
    busy_ = true;
    sheet_.setText(QStringLiteral("DBtx_Nume"), nume);
    sheet_.setText(QStringLiteral("DBtx_Marca"), marca);
    busy_ = false;
    DBtx_Marca_Validate();
    dbGrid_->hide();
    // Ends the typing, so later changes of the name made by the code do not open the list again.
    numeTyping_ = false;
}

// The open month's employees the user may see, by name.
QString frmC_FisaSal::NamePickerDefinition() const {
    const QString sql = QStringLiteral("SELECT Ps.Marca, ") + nameText() + QStringLiteral(" AS Nume FROM p") + arhPrefix_ +
                        QStringLiteral("Corvalt Ps WHERE Ps.Cod_Unit = %1 AND Ps.Anul = %2 AND Ps.Luna = %3")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s) +
                        EmployeeAccess::Restriction(QStringLiteral("Ps")) + QStringLiteral(" ORDER BY nume");
    // The statement is wrapped in CDATA so that characters such as < or & in the SQL need no
    // escaping in the XML.
    return QStringLiteral("<DBRecordset>\r\n<SQLStatement><![CDATA[") + sql +
           QStringLiteral("]]></SQLStatement>\r\n<Fields>\r\n"
                          "\t<Field Name='marca'>\r\n\t\t<DataType>200</DataType>\r\n\t\t<Size>10</Size>\r\n"
                          "\t\t<Precision>255</Precision>\r\n\t\t<AllowNull>False</AllowNull>\r\n"
                          "\t\t<Visible>0</Visible>\r\n\t\t<MapTo>1</MapTo>\r\n\t</Field>\r\n"
                          "\t<Field Name='Nume'>\r\n\t\t<DataType>200</DataType>\r\n\t\t<Size>61</Size>\r\n"
                          "\t\t<Precision>0</Precision>\r\n\t\t<AllowNull>True</AllowNull>\r\n"
                          "\t\t<MapTo>2</MapTo>\r\n\t</Field>\r\n</Fields>\r\n</DBRecordset>");
}

// When assigned, it replaces the look-up window in namePicker. The pair it returns holds the marca
// first and the name second; a null or empty first value means no choice.
std::function<std::pair<Value, Value>(frmC_FisaSal*, const QString&)>& frmC_FisaSal::OpenNamePicker() {
    static std::function<std::pair<Value, Value>(frmC_FisaSal*, const QString&)> open;
    return open;
}

void frmC_FisaSal::namePicker() {
    std::pair<Value, Value> chosen;
    const QString definition = NamePickerDefinition();
    if (OpenNamePicker()) {
        chosen = OpenNamePicker()(this, definition);
    } else {
        // LookUpSelected is a global that may still be true from an earlier look-up, so it is
        // cleared first; otherwise a cancelled window would pass for a choice.
        LookUpSelected = false;
        auto* look = new frmLookUp();
        if (look->Init(definition, QString(), QStringLiteral("Select: Numele si prenumele"))) look->ShowModal(this);
        delete look;
        if (LookUpSelected) chosen = {LookUpID, LookUpValue};
    }
    if (chosen.first.isNull() || chosen.first.isEmpty()) return;
    // Both boxes are filled under busy_ so that the name starts no search and the number does not
    // clear the sheet.
    busy_ = true;
    sheet_.setText(QStringLiteral("DBtx_Nume"), trimmedValue(chosen.second));
    sheet_.setText(QStringLiteral("DBtx_Marca"), chosen.first.toText().trimmed());
    busy_ = false;
    // The employee is loaded when the number is next validated.
    focusMarca();
}

// ---- keys ----

bool frmC_FisaSal::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Events of widgets in other windows, and of objects that are no widgets, go straight to the
    // base class.
    if (!w || w->window() != this) return wfForm::eventFilter(watched, event);
    // The control's name is carried in this property, so the inner editor that receives the events
    // can be matched to its box.
    const QString name = w->property("corvaltControl").toString();
    if (event->type() == QEvent::FocusOut && !busy_ && name == QLatin1String("DBtx_Marca")) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the number box validates it, but not when the user merely switches windows or
        // opens a popup, and only while no employee is loaded and something has been typed. The
        // event itself still goes on to the base class.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && sheetState_ == -1 &&
            !sheet_.text(name).trimmed().isEmpty())
            DBtx_Marca_Validate();
    }
    if (event->type() == QEvent::FocusIn && name == QLatin1String("DBtx_Marca"))
        if (auto* edit = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape closes the name list but is not consumed, so the base class still receives it.
        if (key->key() == Qt::Key_Escape) dbGrid_->hide();
        if (name == QLatin1String("DBtx_Nume")) {
            // Enter in an empty name box opens the picker of all the employees the user may see;
            // with text in the box the key goes on to the base class.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                sheet_.text(name).trimmed().isEmpty()) {
                namePicker();
                return true;
            }
            if (key->key() == Qt::Key_Down && dbGrid_->isVisible()) {
                dbGrid_->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        // Enter in the list takes the current row, like a double click, and is consumed so that
        // nothing else reacts to it.
        if (inNameList(w) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            takeName();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && name == QLatin1String("DBtx_Marca")) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter validates in any state, unlike the loss of focus, so pressing it on a loaded
            // employee reads him again from the database.
            DBtx_Marca_Validate();
            focusMarca();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::staff
