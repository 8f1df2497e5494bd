// The lookup window: a grid over the rows of a recordset definition; the chosen
// row's ID- and Value-mapped fields are returned in LookUpID and LookUpValue.
#pragma once

#include <memory>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QFrame;
class QLineEdit;
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

// The choice of the lookup window opened last.
extern bool LookUpSelected;
extern corvalt::Value LookUpID;
extern corvalt::Value LookUpValue;

class frmLookUp : public wfForm {
    Q_OBJECT
public:
    explicit frmLookUp(QWidget* parent = nullptr);
    ~frmLookUp() override;

    // Keeps the definition (XML or "x07") and loads the window; the filter and the
    // caption are not used (the caption is always "Selectie").
    bool Init(const QString& Rst_07Resource, const QString& Filtru = QString(),
              const QString& aCaption = QString());

    lattora::DBGrid* dGrid = nullptr;
    QFrame* spGridBorder = nullptr;
    QLineEdit* txtEscapeSkinBug = nullptr;

    void ChooseRow();

protected:
    void OnAction(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

private:
    QString definition_;
    std::shared_ptr<stravon::DBRecordset> rs_;
};

}  // namespace corvalt::shell
