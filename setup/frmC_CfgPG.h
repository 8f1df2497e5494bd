// The general calculation parameters window "Configurare parametri generali":
// the unit's calculation switches and sick-leave parameters of the working month
// in twenty frames chosen from a list. It opens in view mode; "Modific" (F6,
// with the write right, not in an archived month) enters edit mode, "Validez"
// (F9) stores every value in one transaction and clears the employees' data of
// switched-off features, "Renunt" (F10 or Esc) puts the stored values back.
#pragma once

#include <QHash>
#include <QString>

#include <array>

#include "platform/value/Value.h"
#include "setup/CfgPGRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QScrollBar;

namespace fernholt {
class DBCheckBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::setup {

namespace cfgpg {
struct Switch;
}

class frmC_CfgPG : public wfForm {
    Q_OBJECT
public:
    enum Mode { ModeView = 0, ModeEdit = 2 };

    explicit frmC_CfgPG(QWidget* parent = nullptr);
    ~frmC_CfgPG() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == ModeEdit || wfForm::HasUnsavedChanges();
    }

    Mode mode() const { return mode_; }
    bool loaded() const { return loaded_; }
    // The control of a switch by its name ("DBck_RotSBz", "DBtx_PrOreSup(1)"), or null.
    QWidget* control(const QString& name) const;
    // The frame shown for list entry i.
    QGroupBox* frame(int i) const { return frames_[size_t(i)]; }

    // Asks for confirmation and enters edit mode.
    void StartEdit();
    // Drops the edits and returns to view mode.
    void CancelEdit();
    // The save: true when the values were stored and the window is back in view mode.
    bool ValCfgPG();

    // Configuration values into the controls, and back; false when a box holds a
    // text that does not read as its number (nothing is changed then; the clerk is
    // told unless `quiet`).
    void GetValues();
    bool SetValues(bool quiet = false);
    void EnableControls(bool edit);
    void RefreshColors();

    void ShowGuardBaseChoice(int index);
    void ShowGuardBaseRow();
    void BuildGuardBase();

protected:
    // The write right (mask 4) on the menu item.
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls from the rows as stored now, the program-wide values left as they
    // are; what they show kept for the save's watch.
    void fill();
    void buildFrames();
    void buildGuardEditor(QGroupBox* frame, int row);
    void FillLists();
    void viewSet();
    void editSet();
    void resetGuardViewer();
    void selectFrame(int index);
    void onClick(const QString& name);
    void onChange(const QString& name);
    void onGuardTick(bool amount);
    // The focus-leave correction of a text box; false when it refused the value.
    bool validateBox(QWidget* box);
    bool vacantCheck(QWidget* box);
    bool on(const QString& name) const;
    int comboCode(const QString& name) const;
    void enable(const QString& name, bool enabled);
    void setEnabledOf(const cfgpg::Switch& s, bool edit);
    void loadSwitch(const cfgpg::Switch& s);

    Mode mode_ = ModeView;
    cfgpg::StoredRows read_;  // the rows the controls were filled from
    cfgpg::Texts shown_;      // what a save of the controls as filled would write
    // The values the controls were filled with, by column ("CfgExt.Vacant"): what a
    // box puts back when it refuses a value, or shows when its switch is ticked again.
    QHash<QString, corvalt::Value> stored_;
    corvalt::Value stored(const char* key) const;
    bool loaded_ = false;
    bool guardBusy_ = false;
    QListWidget* ls_SelPG = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QListWidget* ListViewComExam = nullptr;
    std::array<QGroupBox*, 20> frames_{};
    QHash<QString, QWidget*> controls_;
    QHash<QString, QLabel*> labels_;
    // The guard-base row editor.
    QGroupBox* fr_BzGarda = nullptr;
    QScrollBar* VScroll_BzGarda = nullptr;
    QLabel* lb_NrSbz = nullptr;
    QLabel* lb_SalPlus = nullptr;
    std::array<QLabel*, 2> lb_SuPr{};
    fernholt::DBCheckBox* DBck_SBzAct = nullptr;
    fernholt::DBTextBox* DBtx_Sbz = nullptr;
    fernholt::DBCheckBox* DBck_Su = nullptr;
    fernholt::DBCheckBox* DBck_Pr = nullptr;
};

}  // namespace corvalt::setup
