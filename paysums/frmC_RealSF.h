// The per-activity salary window: for a unit whose employees are paid by activity,
// the clerk picks an activity of the month, sees the employees that have detail rows
// for it (pDCorvalt and pDExtensii, one pair per activity), adds an employee (his
// main activity's pair first) and removes one. The window reads and writes the
// detail tables keyed by the open month; the month tables it joins take their
// archive twins while an archived month is open, and then the window only shows.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "paysums/RealSFPanels.h"
#include "paysums/frmC_RealSFViews.h"
#include "shell/wfForm.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::paysums {

class frmC_RealSF : public wfForm {
    Q_OBJECT
public:
    explicit frmC_RealSF(QWidget* parent = nullptr);
    ~frmC_RealSF() override;

    bool Init() override;

    // 0 the activity picker, 1 the employees of an activity, 2 the candidates.
    int Level() const { return level_; }
    // -1 the picker, 0 browsing, 1 adding, 2 editing: the colour painted.
    int Mode() const { return mode_; }

    // The record sets of the three lists.
    std::shared_ptr<stravon::DBRecordset> GetRcsActi();
    std::shared_ptr<stravon::DBRecordset> GetRcsPersActi();
    std::shared_ptr<stravon::DBRecordset> GetRcsPers();
    const std::shared_ptr<stravon::DBRecordset>& RcsActi() const { return rcsActi_; }
    const std::shared_ptr<stravon::DBRecordset>& RcsPersActi() const { return rcsPersActi_; }
    const std::shared_ptr<stravon::DBRecordset>& RcsPers() const { return rcsPers_; }

    // The chosen activity (the current row of the activity list), or -1.
    int CurrentActivity() const;

    void SelActi();
    void RevinActi();
    void ShowPers();
    void RenuntSelPers();
    // Adds the current candidate to the chosen activity; true when his rows were made.
    bool RezSelPers();
    // Removes the current employee's pair of the chosen activity; true when removed.
    bool DelPersActi();
    void ShowPersActi();
    void RefreshRcs(int flag);
    void RecalcLaIesire();
    void CalcDetaAll();

    // Whether the month may be written: not an archived month, and the right to.
    bool Writable() const;

    // The details of the current employee for the chosen activity, in one of the
    // views "Pont", "Dive", "Avans", "DaSal" (the one shown last, "Pont" at first).
    void ModPers();
    void ShowView(const QString& view);
    const QString& View() const { return view_; }
    bool DetailsShown() const;
    void ModDetalii();
    // Saves the view shown; true when it was stored.
    bool ValidDetalii();
    void Renunt();
    void Revin();
    // The rules of the salary conditions while they are edited: the components and
    // the base salary from the salary, the increments from the base salary, the
    // personal deductions from their switch and coefficient.
    void CalcSalBz();
    void CalcSpor();
    void CalcDeduceri();
    // The rule of a box the focus leaves.
    void BoxLeft(const QString& box);

    // The box, check box or combo of a view by its name ("DBtx_Adaos(1)").
    QWidget* Box(const QString& name) const { return frames_.boxes.value(name); }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void SetPersonActions();
    void SetCandidateActions();
    void PaintMode(int mode);
    void FitForm(bool toPersons);
    void updatePersonActions();
    void bindPersons(const std::shared_ptr<stravon::DBRecordset>& rs);
    void SetDetailActions();
    void SetEditActions();
    // The frames and boxes of the views (RealSFPanels), built once at load.
    void buildFrames();
    QGroupBox* frameOf(const QString& view) const;
    void fillView(const QString& view, const std::shared_ptr<stravon::DBRecordset>& rs);
    void AccDDetaliu(bool enable);
    int currentMarca() const;

    QWidget* Pict_SelRez = nullptr;
    QLabel* lb_SelRez = nullptr;
    lattora::DBGrid* DBgr_Acti = nullptr;
    lattora::DBGrid* DBgr_Datas[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    QLabel* lb_Level[2] = {nullptr, nullptr};
    QLineEdit* DBtx_Grupa = nullptr;
    QLineEdit* DBtx_OreZi = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    RealSFFrames frames_;

    std::shared_ptr<stravon::DBRecordset> rcsActi_;
    std::shared_ptr<stravon::DBRecordset> rcsPersActi_;
    std::shared_ptr<stravon::DBRecordset> rcsPers_;
    std::shared_ptr<class RealSFMoveListener> listener_;
    int level_ = 0;
    int mode_ = -1;
    int chosenActivity_ = -1;
    QString chosenName_;
    QString view_;  // the last detail view shown
};

}  // namespace corvalt::paysums
