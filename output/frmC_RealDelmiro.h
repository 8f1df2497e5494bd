// "Intretinere decontari Delmiro": the settlements of the working month in client
// edition 253, per work place (the amount of the work done, the settled amount and
// a percentage) and per employee of one work place. The only change it makes is
// the settled amount of one work place. The skeleton of the output window: a level
// list, one grid, three sets of function-key actions, the depth and the face.
#pragma once

#include <QString>

#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::output {

class frmC_RealDelmiro : public wfForm {
    Q_OBJECT
public:
    explicit frmC_RealDelmiro(QWidget* parent = nullptr);
    ~frmC_RealDelmiro() override;

    bool Init() override;

    // The two levels of the list, in its order.
    static constexpr const char* kAngajati = "Deconturi la angajati";
    static constexpr const char* kLocuri = "Deconturi pe locuri de munca";

    int16_t NivelLista() const { return nivelLista_; }
    int16_t ModEditare() const { return modEditare_; }
    wfActions* ActionsInForce() const { return inForce_; }
    std::shared_ptr<stravon::DBRecordset> Shown() const { return shown_; }

    // The work places of the month ("x07" definition), the archive twin while an
    // archived month is consulted; null after its message when it cannot be built.
    std::shared_ptr<stravon::DBRecordset> GetRcsDecoLm();
    // The definitions of the two lists.
    static QString DecoLmDefinition();
    static QString EmployeesDefinition(int32_t codLocM);

    void ExecSel();
    void ExecMod();
    void RealValid();
    void RealRenunt();
    void ExecTerm();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void publish();
    void setVisible(wfActions* set, const char* name, bool visible);
    bool visibleIn(wfActions* set, const char* name) const;
    void applyColors();
    void fit();
    QString levelText() const;
    void visibilityRule(bool change, bool select);
    void bind(const std::shared_ptr<stravon::DBRecordset>& rs);
    void toLevelList();
    void toWorkPlaces();

    QLabel* lb_LunAn = nullptr;
    QListWidget* ls_SeleReal = nullptr;
    QLabel* lb_Level[2] = {nullptr, nullptr};
    lattora::DBGrid* DBgr_Datas0 = nullptr;
    fernholt::DBTextBox* DBtx_DecoLM = nullptr;
    QCheckBox* ck_ForFocus = nullptr;

    wfActions* actListe_ = nullptr;
    wfActions* actGrila_ = nullptr;
    wfActions* actEditare_ = nullptr;
    wfActions* inForce_ = nullptr;

    int16_t nivelLista_ = 0;
    int16_t modEditare_ = -1;
    bool foreman_ = false;
    std::shared_ptr<stravon::DBRecordset> shown_;
    std::shared_ptr<stravon::DBRecordset> rcsLocuri_;
};

}  // namespace corvalt::output
