#include "shell/frmLookUp.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/fxSelect.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

bool LookUpSelected = false;
corvalt::Value LookUpID;
corvalt::Value LookUpValue;

namespace {
int px(double twips) {
    return int(twips / API::TwipsPerPixelX());
}
int py(double twips) {
    return int(twips / API::TwipsPerPixelY());
}
}  // namespace

frmLookUp::frmLookUp(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QStringLiteral("Selectie"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    spGridBorder = new QFrame(this);
    spGridBorder->setObjectName(QStringLiteral("spGridBorder"));
    spGridBorder->setFrameShape(QFrame::Box);
    dGrid = new lattora::DBGrid(this);
    dGrid->setObjectName(QStringLiteral("dGrid"));
    txtEscapeSkinBug = new QLineEdit(this);
    txtEscapeSkinBug->setObjectName(QStringLiteral("txtEscapeSkinBug"));
    connect(dGrid, &lattora::DBGrid::DblClick, this, [this] {
        Host().logDebug(QStringLiteral("frmLookUp::dGrid_DblClick"));
        ChooseRow();
    });
    resize(px(6000), py(5000));
}

frmLookUp::~frmLookUp() {
    Host().logDebug(QStringLiteral("frmLookUp::Terminate"));
}

bool frmLookUp::Init(const QString& Rst_07Resource, const QString&, const QString&) {
    definition_ = Rst_07Resource;
    LookUpSelected = false;
    Host().logDebug(QStringLiteral("frmLookUp::Form_Load"));
    setWindowTitle(QStringLiteral("Selectie"));
    try {
        rs_ = DBPersistEx::DBRstCreate(definition_, DBConn);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmLookUp::FormLoad::Err.Description[") + e.description() +
                        QLatin1Char(']'));
        rs_.reset();
    } catch (const std::exception& e) {
        Host().logError(QStringLiteral("frmLookUp::FormLoad::Err.Description[") +
                        QString::fromUtf8(e.what()) + QLatin1Char(']'));
        rs_.reset();
    }
    dGrid->setDBDataSource(rs_);
    modGenerals::FormatGridHeader(*dGrid, 1);
    Actions()->AddStandardAction(QStringLiteral("Select"));
    Actions()->Item(QStringLiteral("actSave"))->setEnabled(rs_ && !rs_->IsEmpty());
    TellHostActive();
    FinishLoad();
    modGenerals::RefocusDBControl(this, dGrid);
    return true;
}

void frmLookUp::OnAfterLoad() {
    Host().logDebug(QStringLiteral("frmLookUp::WM_AFTER_LOAD"));
    try {
        TellHostActive();
        Actions()->show();
    } catch (...) {
    }
    dGrid->setFocus();
}

int32_t frmLookUp::WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                              std::intptr_t lParam) {
    const int32_t result = wfForm::WindowProc(hWnd, iMsg, wParam, lParam);
    if (iMsg == corvalt::host::WM_ACTIVATE && wParam > 0) modGenerals::RefocusDBControl(this, dGrid);
    return result;
}

void frmLookUp::ChooseRow() {
    if (!rs_ || !moveToGridRow(dGrid)) return;
    auto id = rs_->GetMappedField(1);
    auto value = rs_->GetMappedField(2);
    const auto& first = rs_->Fields()->Item(0);
    LookUpID = (id ? id : first)->Value();
    LookUpValue = (value ? value : first)->Value();
    LookUpSelected = true;
    Actions()->DisableEvents = true;
    close();
}

void frmLookUp::OnAction(wfAction* action) {
    Host().logDebug(QStringLiteral("frmLookUp::actLookUp_OnExecute"));
    if (action->Name() == QLatin1String("actSave")) ChooseRow();
}

void frmLookUp::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    spGridBorder->setGeometry(px(30), py(30), std::max(10, width() - px(120)),
                              std::max(10, height() - py(480)));
    const QRect b = spGridBorder->geometry();
    dGrid->setGeometry(px(45), b.top() + py(15), std::max(10, b.width() - px(30)),
                       std::max(10, b.height() - py(30)));
    txtEscapeSkinBug->move(-px(1000), -py(1000));
}

void frmLookUp::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted()) {
        Host().logDebug(QStringLiteral("frmLookUp::Form_Unload"));
        dGrid->setDBDataSource(nullptr);
        rs_.reset();
    }
}

bool frmLookUp::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterInGrid(dGrid, watched, event)) {
        // Ctrl+Enter stays with the grid: it finds the next match of the type-ahead search.
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) return false;
        ChooseRow();
        return true;
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::shell
