#include "shell/frmNCOR.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <map>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Subclasser.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

corvalt::Value SelCorCod;
corvalt::Value SelCorDenumire;
int32_t SelCorID = 0;

namespace {
int px(double twips) {
    return int(twips / API::TwipsPerPixelX());
}
int py(double twips) {
    return int(twips / API::TwipsPerPixelY());
}
constexpr int kKeyRole = Qt::UserRole + 1;
const QString kCodeEnd = QStringLiteral("] :: ");
}  // namespace

frmNCOR::frmNCOR(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmNCOR"));
    setWindowTitle(QStringLiteral("Selectie"));
    txtEscapeSkinBug = new QLineEdit(this);
    txtEscapeSkinBug->setObjectName(QStringLiteral("txtEscapeSkinBug"));
    shAntetCOR = new QFrame(this);
    shAntetCOR->setObjectName(QStringLiteral("shAntetCOR"));
    shAntetCOR->setFrameShape(QFrame::Box);
    lbAntetCOR = new QLabel(QStringLiteral("Selectati COR-ul corespunzator functiei"), this);
    lbAntetCOR->setObjectName(QStringLiteral("lbAntetCOR"));
    shCOR = new QFrame(this);
    shCOR->setObjectName(QStringLiteral("shCOR"));
    shCOR->setFrameShape(QFrame::Box);
    pctTrv = new QFrame(shCOR);
    pctTrv->setObjectName(QStringLiteral("pctTrv"));
    trvCOR = new QTreeWidget(pctTrv);
    trvCOR->setObjectName(QStringLiteral("trvCOR"));
    trvCOR->setHeaderHidden(true);
    trvCOR->setRootIsDecorated(true);
    connect(trvCOR, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { NodeClick(node); });
    // Enter on the occupation the arrows went to picks it as a click does.
    connect(trvCOR, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* node, int) { NodeClick(node); });
    resize(px(8000), py(7000));
    LoadTree();
    TellHostActive();
    FinishLoad();
}

frmNCOR::~frmNCOR() {
    Host().logDebug(QStringLiteral("frmNCOR::Form_Terminate"));
}

QTreeWidgetItem* frmNCOR::Node(const QString& key) const {
    for (QTreeWidgetItemIterator it(trvCOR); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

int32_t frmNCOR::MsgResponse() {
    const int message = corvalt::host::GlobalSubclasser().CurrentMessage();
    Host().logDebug(QStringLiteral("frmNCOR::ISubclass_MsgResponse::CurrentMessage[") + QString::number(message) +
                   QLatin1Char(']'));
    TellHostActive();
    const int32_t answer = message == corvalt::host::WM_ACTIVATE ? 1 : 0;
    setMsgResponse(answer);
    return answer;
}

int32_t frmNCOR::WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                            std::intptr_t lParam) {
    Host().logDebug(QStringLiteral("frmNCOR::ISubclass_WindowProc(Hwnd[") + QString::number(hWnd) +
                   QStringLiteral("], iMsg[") + QString::number(iMsg) + QStringLiteral("], wParam[") +
                   QString::number(wParam) + QStringLiteral("])"));
    try {
        switch (iMsg) {
            case corvalt::host::WM_ACTIVATE:
                if (wParam > 0) {
                    corvalt::host::bxActivateWindow(this);
                    TellHostActive();
                    Actions()->show();
                    modGenerals::RefocusDBControl(this, txtEscapeSkinBug);
                }
                return 1;
            case WM_WRKSPACE_KEY:
                try {
                    corvalt::host::bxActivateWindow(this);
                    wfCommon::On_WM_WRKSPACE_KEY(Actions(), wParam);
                } catch (...) {
                }
                return 1;
            default:
                return wfForm::WindowProc(hWnd, iMsg, wParam, lParam);
        }
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("frmNCOR::Err.Description[") + e.description() + QLatin1Char(']'));
    } catch (const std::exception& e) {
        Host().logDebug(QStringLiteral("frmNCOR::Err.Description[") + QString::fromUtf8(e.what()) +
                       QLatin1Char(']'));
    }
    return 0;
}

void frmNCOR::LoadTree() {
    Actions()->Append(QStringLiteral("actSave"), 120, QStringLiteral("Select"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    auto* root = new QTreeWidgetItem(trvCOR, QStringList(QStringLiteral("COR")));
    root->setData(0, kKeyRole, QStringLiteral("R"));
    root->setExpanded(true);
    std::map<QString, QTreeWidgetItem*> nodes{{QStringLiteral("R"), root}};
    auto rs = DBConn ? DBConn->Execute(QStringLiteral("SELECT * FROM pITMCOR ORDER BY ParentCorID, CorID"))
                     : nullptr;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        try {
            const int32_t id = rs->GetFldAsLong(QStringLiteral("CorID"));
            const int32_t parentId = rs->GetFldAsLong(QStringLiteral("ParentCorID"));
            const QString key = QStringLiteral("R") + QString::number(id);
            const auto parent = nodes.find(parentId == 0 ? QStringLiteral("R")
                                                         : QStringLiteral("R") + QString::number(parentId));
            if (parent == nodes.end() || nodes.count(key)) continue;  // no place for this row
            auto* node = new QTreeWidgetItem(
                parent->second, QStringList(QLatin1Char('[') + rs->GetFldAsString(QStringLiteral("CorCod")) +
                                            kCodeEnd + rs->GetFldAsString(QStringLiteral("CorDenumire"))));
            node->setData(0, kKeyRole, key);
            nodes[key] = node;
            if (parentId != 0 && id == SelCorID) {
                for (QTreeWidgetItem* up = node; up; up = up->parent()) up->setExpanded(true);
                trvCOR->setCurrentItem(node);
            }
        } catch (const std::exception&) {
        }
    }
    trvCOR->setToolTip(QString());
    Actions()->show();
}

void frmNCOR::NodeClick(QTreeWidgetItem* node) {
    Host().logDebug(QStringLiteral("frmNCOR::trvCOR_NodeClick()"));
    if (!node || node->childCount() > 0 || node == trvCOR->topLevelItem(0)) return;
    const QString text = node->text(0);
    const qsizetype end = text.indexOf(kCodeEnd);
    if (!text.startsWith(QLatin1Char('[')) || end < 0) return;
    SelCorCod = text.mid(1, end - 1);
    SelCorDenumire = text.mid(end + kCodeEnd.size());
    SelCorID = node->data(0, kKeyRole).toString().mid(1).toInt();
    WasSelect = true;
    Actions()->DisableEvents = true;
    close();
}

void frmNCOR::OnAction(wfAction* action) {
    // "Select" picks the occupation the tree stands on, as Enter does; on a group, or
    // on nothing, there is none to pick and the tree stays open.
    if (action->Name() == QLatin1String("actSave")) NodeClick(trvCOR->currentItem());
}

void frmNCOR::OnAfterLoad() {
    wfForm::OnAfterLoad();
    trvCOR->setFocus();
}

void frmNCOR::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    txtEscapeSkinBug->move(0, -py(1000));
    lbAntetCOR->setGeometry(px(120), py(120), std::max(10, width() - px(360)),
                            lbAntetCOR->sizeHint().height());
    shAntetCOR->setGeometry(lbAntetCOR->geometry().adjusted(-px(30), -py(30), px(30), py(30)));
    const int top = shAntetCOR->geometry().bottom() + py(30);
    shCOR->setGeometry(shAntetCOR->x(), top, shAntetCOR->width(), std::max(10, height() - top - py(420)));
    pctTrv->setGeometry(px(30), py(30), std::max(10, shCOR->width() - px(60)),
                        std::max(10, shCOR->height() - py(60)));
    trvCOR->setGeometry(px(10), py(10), std::max(10, pctTrv->width() - px(30)),
                        std::max(10, pctTrv->height() - py(30)));
}

void frmNCOR::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted()) Host().logDebug(QStringLiteral("frmNCOR::Form_Unload"));
}

}  // namespace corvalt::shell
