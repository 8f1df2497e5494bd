// The occupation tree: the rows of pITMCOR under their groups; a click on a leaf, or
// Enter or F9 ("Select") on the leaf the arrows went to, returns its code, name and
// key in SelCorCod, SelCorDenumire and SelCorID.
#pragma once

#include <cstdint>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvalt::shell {

// The occupation chosen last in this run; the next tree selects it.
extern corvalt::Value SelCorCod;
extern corvalt::Value SelCorDenumire;
extern int32_t SelCorID;

class frmNCOR : public wfForm {
    Q_OBJECT
public:
    explicit frmNCOR(QWidget* parent = nullptr);
    ~frmNCOR() override;

    bool WasSelect = false;

    QLabel* lbAntetCOR = nullptr;
    QFrame* shAntetCOR = nullptr;
    QFrame* shCOR = nullptr;
    QFrame* pctTrv = nullptr;
    QTreeWidget* trvCOR = nullptr;
    QLineEdit* txtEscapeSkinBug = nullptr;

    // The node of that key ("R" for the root, "R" + CorID), or null.
    QTreeWidgetItem* Node(const QString& key) const;

    int32_t MsgResponse() override;
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

protected:
    void OnAction(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadTree();
    void NodeClick(QTreeWidgetItem* node);
};

}  // namespace corvalt::shell
