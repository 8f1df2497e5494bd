// The unit's transport routes "Rute de transport": one route a row in the editing
// grid, added and renamed by typing in the grid, deleted when no employee still
// working here has it. A rename carries the new name to the employees that had the
// old one. Opened modally by the dispatcher for "idRute".
#pragma once

#include <QString>

#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QLabel;

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBConnection;
}

namespace corvalt::staff {

class frmRuteTransport : public wfForm {
    Q_OBJECT
public:
    enum Mode : int { View = 0, Modify = 1, Add = 2 };

    explicit frmRuteTransport(QWidget* parent = nullptr);
    ~frmRuteTransport() override;

    // Composes the window's query and tries it on the program's connection; false
    // (logged, no box) when it fails. Then loads the list.
    bool Init(bool jobList);
    bool Init() override { return Init(false); }

    // The dispatcher's opener of "idRute".
    static void Open(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                     int32_t aDefaAccess);

    // True when the route was written.
    bool LoadSave();
    void LoadCancelSave();
    void DoDelRute();

    Mode mode() const { return mode_; }
    corvalt::print::TabulorGrid* grid() const { return xGrid; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mainActions();
    void editActions();
    void fill();
    void viewLook();
    void startAdd();
    void startEdit();
    int routeColumn() const;
    int editRow() const;
    QString sameRoute(const QString& column, const QString& name) const;

    QString query_;
    bool jobList_ = false;
    Mode mode_ = View;
    int editRow_ = -1;
    QString oldName_;
    std::shared_ptr<stravon::DBConnection> conn_;
    QLabel* lbHeader_ = nullptr;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

}  // namespace corvalt::staff
