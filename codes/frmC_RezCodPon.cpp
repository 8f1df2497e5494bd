/*
 * Shows a unit's time codes in a modal grid and hands the chosen one back to the window that
 * opened it. Init reads the codes first and builds the widgets only when there are rows, so the
 * window must not be shown after Init returns false. The recordset rs_ is shared by the column
 * set-up, the grid and the choice, which reads the current row. Derived pickers replace the query,
 * the columns and the code field, while the window, its actions and the hand-over stay common.
 */
#include "codes/frmC_RezCodPon.h"

#include "codes/frmC_RezAng.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QResizeEvent>
#include <algorithm>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

using corvalt::host::bxActivateWindow;
using corvalt::host::GlobalLogger;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

// Drops the fraction: at 15 twips per pixel, 10600 twips become 706 pixels.
int px(double twips) {
    return int(twips / API::TwipsPerPixelX());
}

int py(double twips) {
    return int(twips / API::TwipsPerPixelY());
}

}  // namespace

frmC_RezCodPon::frmC_RezCodPon(QWidget* parent) : frmC_RezCodPon(parent, false) {}

// The derived picker passes its kind as a flag, since virtual calls made here would not reach its
// overrides. For the same reason the query waits for Init.
frmC_RezCodPon::frmC_RezCodPon(QWidget* parent, bool external) : wfForm(parent), external_(external) {
    setObjectName(external ? QStringLiteral("frmC_RezCodPonBrevik") : QStringLiteral("frmC_RezCodPon"));
    setWindowTitle(external ? QStringLiteral(" Coduri pontaj ext.") : QStringLiteral(" Coduri pontaj"));
    // The opener releases the picker after the modal display.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_RezCodPon::~frmC_RezCodPon() {
    GlobalLogger().logDebug(QStringLiteral("frm_RezCodPont::Form_Terminate"), QString());
}

// Call it successfully only once per window: buildWindow creates the widgets and appends the unit
// name to the title each time it runs. The opener is borrowed, not owned, and must still exist
// when a code is chosen.
bool frmC_RezCodPon::Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna) {
    try {
        rs_ = GetRcsCodPon(aAnul, aLuna);
        if (!rs_ || rs_->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari in coduri pontaj ..."), QString(), 64,
                               kTitle);
            return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PonDet::Init"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea Ofrm_PonDet"), e.numberAndDescription(),
                           16, kTitle);
        return false;
    }
    opener_ = aFrmParent;
    buildWindow();
    return true;
}

std::shared_ptr<stravon::DBRecordset> frmC_RezCodPon::GetRcsCodPon(int16_t aAnul, int16_t aLuna) {
    const QString sql = QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("CodPontZi")) +
                        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY CodPon")
                            .arg(CCod_Unit)
                            .arg(aAnul)
                            .arg(aLuna);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(queryFailureText(), e.numberAndDescription());
        // Keeps the number and description and replaces only the source. Init catches this error,
        // logs it under its own text and shows the box.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezCodPon::GetRcsCodPon"), e.description());
    }
}

// Needs an open recordset in rs_, which Init has checked before buildWindow gets here.
void frmC_RezCodPon::setGridColumns() {
    using namespace PickerColumns;
    Hide(*rs_, {"Cod_Unit", "Anul", "Luna", "CodAlt", "DenAlt"});
    Set(*rs_, "CodPon", QStringLiteral("Cod"), 600);
    for (const char* flag : {"Activ", "InList", "ProgZ", "SePlat", "CuBon"}) Flag(*rs_, flag, 700);
    Set(*rs_, "Den", QStringLiteral("Denumire"), 5500);
    rs_->setCacheUpdate(true);
}

void frmC_RezCodPon::buildWindow() {
    if (external_)
        resize(px(10600), height());
    else
        resize(px(10600), py(5925));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // resizeEvent takes a non-null grid as the sign that the layout can run, and it then moves
    // lb_LunAn too, so the label has to be created before the grid.
    DBgr_CodPont = new lattora::DBGrid(this);
    DBgr_CodPont->setObjectName(QStringLiteral("DBgr_CodPont"));
    DBgr_CodPont->setDirectEdit(false);
    DBgr_CodPont->setHeaderHeight(240);
    DBgr_CodPont->setRecordSelector(true);
    DBgr_CodPont->setSpeedSearch(true);
    DBgr_CodPont->setHighLightCurrentRow(true);
    DBgr_CodPont->setMultiSelect(false);
    DBgr_CodPont->setConfirmDeleteMsg(QString());
    lb_LunAn->setGeometry(px(120), py(60), px(3000), py(240));
    ck_ForFocus->setGeometry(px(120), py(60), px(1200), py(240));
    DBgr_CodPont->setGeometry(px(120), py(360), px(10200), py(5000));

    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actSelCodPon"), 120, QStringLiteral("Select"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->DisableEvents = false;

    // The captions and widths are set on the recordset itself, before the grid receives it as its
    // source.
    setGridColumns();
    fitToGrid();
    DBgr_CodPont->setDBDataSource(rs_);
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(0));
    setPalette(p);
    setAutoFillBackground(true);
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    CommonObjPropHnd::CenterForm(this);
    FinishLoad();
}

// Wraps the window around the grid, using the grid's left margin on the right and at the bottom as
// well. This replaces the size set at the start of buildWindow. At 15 twips per pixel the grid is
// 680 by 333 pixels at 8,24, so the window becomes 696 by 365.
void frmC_RezCodPon::fitToGrid() {
    // With the host present the focus box is out of sight above the window.
    if (ZorvexObjects) ck_ForFocus->move(ck_ForFocus->x(), -ck_ForFocus->height() - py(100));
    const QRect g = DBgr_CodPont->geometry();
    resize(g.left() + g.width() + g.left(), g.top() + g.height() + g.left());
}

void frmC_RezCodPon::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // Resizes can arrive before buildWindow has made the grid, and there is nothing to lay out
    // then.
    if (!DBgr_CodPont) return;
    const int minW = px(6000);
    const int minH = py(external_ ? 6000 : 4000);
    // Growing the window brings a new resize event, and that one does the layout, hence the
    // return. At 15 twips per pixel the external picker's minimum height is 400 pixels, so the 365
    // from fitToGrid is raised to 400, while the ordinary picker's minimum of 266 leaves it alone.
    if (width() < minW || height() < minH) {
        resize(std::max(width(), minW), std::max(height(), minH));
        return;
    }
    const int left = DBgr_CodPont->x();
    DBgr_CodPont->resize(width() - 2 * left, height() - DBgr_CodPont->y() - left);
    lb_LunAn->move(DBgr_CodPont->x() + DBgr_CodPont->width() - lb_LunAn->width(), lb_LunAn->y());
}

bool frmC_RezCodPon::eventFilter(QObject* watched, QEvent* event) {
    // Disabling the box makes this condition fail from then on, which limits the activation to one
    // time. The event still goes to the base class and is not swallowed.
    if (ck_ForFocus && watched == ck_ForFocus && event->type() == QEvent::FocusIn &&
        ck_ForFocus->isEnabled()) {
        bxActivateWindow(this);
        TellHostActive();
        ck_ForFocus->setEnabled(false);
    }
    return wfForm::eventFilter(watched, event);
}

// Uses the grid without a null check, so Init must have succeeded before this runs.
void frmC_RezCodPon::OnAfterLoad() {
    TellHostActive();
    bxActivateWindow(this);
    Actions()->show();
    DBgr_CodPont->setFocus();
}

void frmC_RezCodPon::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    // Returns without activating the window, because a successful choice has closed it and a
    // failed one has already shown its box. Help and unknown actions fall through to the
    // activation below.
    if (name == QLatin1String("actSelCodPon")) {
        SelCodPon();
        return;
    }
    if (name == QLatin1String("actHelp")) wfZorvexInterface::ShowHelp(HelpTopic());
    bxActivateWindow(this);
}

bool frmC_RezCodPon::SelCodPon() {
    try {
        // An empty list or a position before the first or after the last row has no code to hand
        // over. The error raised here is caught below like any other and ends in the warning box.
        if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof())
            throw corvalt::Error(3021, QStringLiteral("Ofrm_RezCodPon::SelCodPon"),
                                 QStringLiteral("Nu exista inregistrarea curenta"));
        const QString code = rs_->GetFldAsString(codeField());
        // Without an opener, or without a DBtx_Cod among its children, box is null, both casts
        // fail and error 438 is raised. The code below can therefore rely on opener_ being set.
        QWidget* box = opener_ ? opener_->findChild<QWidget*>(QStringLiteral("DBtx_Cod")) : nullptr;
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(box))
            t->setText(code);
        else if (auto* e = qobject_cast<QLineEdit*>(box))
            e->setText(code);
        else
            throw corvalt::Error(438, QStringLiteral("Ofrm_RezCodPon::SelCodPon"),
                                 QStringLiteral("Object doesn't support this property or method"));
        // The code must already be in the box, since GetSelItem looks up what is written there.
        // The direct connection runs a method called by name before invokeMethod returns, so in
        // both cases the look-up comes before the window closes.
        if (auto* known = dynamic_cast<TimeCodeOpener*>(opener_))
            known->GetSelItem();
        else if (!QMetaObject::invokeMethod(opener_, "GetSelItem", Qt::DirectConnection))
            throw corvalt::Error(438, QStringLiteral("Ofrm_RezCodPon::SelCodPon"),
                                 QStringLiteral("Object doesn't support this property or method"));
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea codului de pontaj ..."),
                           e.numberAndDescription(), 48, kTitle);
        Host().logError(QStringLiteral("Eroare la preluarea codului de pontaj ..."),
                        e.numberAndDescription());
        return false;
    }
    // Reached only after a successful hand-over; on failure the events stay enabled and the user
    // can choose again or cancel.
    Actions()->DisableEvents = true;
    close();
    return true;
}

}  // namespace corvalt::codes
