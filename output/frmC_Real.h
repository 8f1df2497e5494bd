// "Intretinere realizari": the production output window of the standard edition.
// One form that changes its face: the kinds of work on a list box, then a first
// list (employees, products or rates) and a second list (an employee's records,
// a product's phases) in one grid, with three sets of function-key actions (the
// kinds list, the grid, the entry panel), the rights per kind, the foreman's
// limits and the archived month. Closing offers the whole month's recomputation.
// Its parts are classes it owns, each seeing the window through RealWindow: the
// entry of a row (RealEntry), its checks (RealChecks), its save and delete
// (RealSave) and the picker box (RealPickerBox).
#pragma once

#include <QString>

#include "platform/value/Error.h"
#include "platform/value/Value.h"

#include <functional>
#include <memory>
#include <vector>

#include "output/RealPicker.h"
#include "output/RealRecalc.h"
#include "output/RealSave.h"
#include "output/RealWindow.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::output {

class RealChecks;
class RealEntry;
class RealPanel;
class RealPickerBox;

class frmC_Real : public wfForm, public RealWindow {
    Q_OBJECT
public:
    explicit frmC_Real(QWidget* parent = nullptr);
    ~frmC_Real() override;

    bool Init() override;
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

    int16_t NivelLista() const { return nivelLista_; }
    int16_t ModEditare() const { return modEditare_; }
    // The action set in force and the three sets.
    wfActions* ActionsInForce() const { return inForce_; }
    wfActions* ActListe() const { return actListe_; }
    wfActions* ActGrila() const { return actGrila_; }
    wfActions* ActEditare() const { return actEditare_; }
    // The recordset the grid shows, and the lists kept while the window lives.
    std::shared_ptr<stravon::DBRecordset> Shown() const { return shown_; }
    std::shared_ptr<stravon::DBRecordset> RcsAngajati() const { return rcsAngajati_; }
    std::shared_ptr<stravon::DBRecordset> RcsProduse() const { return rcsProduse_; }
    bool IsForeman() const { return foreman_; }

    // The routines of the actions.
    void ExecSel();
    void ExecTerm();
    // The picker box of product codes, phases and rates (the entry panel's F7, F9
    // and F10 while it is open, RealPickerBox); its state is the caption of
    // lb_SelRez: "Modele", "Faze", "Tarife", empty when closed.
    void setPickerPanel(PickerPanel* panel);
    void ExecRezSel() override;
    bool SelFaze() override;
    void ExecRenunt();
    QString PickerState() const;
    bool PickerOpen() const override;
    lattora::DBGrid* PickerGrid() const;
    std::shared_ptr<stravon::DBRecordset> RcsSel() const;
    std::shared_ptr<stravon::DBRecordset> RcsSelFaze() const;
    // For the entry panel: the face (1 adding, 2 modifying) and the record modified.
    void setEditing(int16_t modEditare, const std::shared_ptr<stravon::DBRecordset>& records);

    // The entry panel. Its parts are classes the window owns: the entry of a row
    // (RealEntry: adding F8, modifying F6, the panel's layout and derived values),
    // its checks (RealChecks) and its save and delete (RealSave: saving F9 "Validez",
    // deleting F5); abandoning (F10, Esc) is the window's.
    RealPanel* Panel() const { return pnl_; }
    void RealValid();
    // Lays the panel out for a code (0 piece-work, 1 product or phase by depth,
    // 2 time-work, 3 rate, 4 combined record of a known type, 5 combined record
    // before its type); any other code changes nothing.
    void LayoutPanel(int code, int depth = 1);
    // The display format of the lei amount that the last layout chose.
    QString LeiFormat() const;
    void CalcEchivalente(int mode);
    bool ValRealiz(int code);
    bool ValDataReal();
    // A record dated in the working month stays open to a foreman up to and
    // including the 3rd of the next month (the year of the record is not compared).
    static bool ForemanMayChange(const corvalt::Date& recordDate, int year, int month, const corvalt::Date& today);
    // After a save that recomputed: a percentage above 105 of the employee is shown
    // in the host's status display.
    void CheckProcReal(int32_t marca);
    // The name of an employee with individual output in the unit's working month;
    // empty when there is none or the text is not a whole number.
    static QString CoworkerName(const QString& number);
    QString ModelVechi() const;
    // Runs before every statement of a save or a delete (a test seam).
    static inline std::function<void(const QString& sql)>& BeforeStatement = RealSave::BeforeStatement;

    // The closing recomputation: asks, unless an archived month is consulted or the
    // user is a foreman (both ask without the host), and recomputes the month.
    void RecalcLaInchidere();

protected:
    // The client edition whose face the window wears: the standard one, or edition
    // 254's (frmC_RealQuervana), the same window made over: four kinds with the
    // "Fise Tehnologice" catalogue, no lock, type, percentage or co-workers,
    // amounts in lei with their EUR equivalent always, quantities with a unit of
    // measure, its own captions and fixed grid widths, the program's message box,
    // no recomputation on saving.
    enum class Edition { Standard, Quervana };
    frmC_Real(Edition edition, QWidget* parent);
    bool quervana() const override { return edition_ == Edition::Quervana; }
    // The units of measure of the outside ERP, for the phases' combo box: edition
    // 254's (frmC_RealQuervana); the standard edition has none.
    virtual void loadUnits() {}

    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void publish() override;
    void setVisible(wfActions* set, const char* name, bool visible) override;
    bool visibleIn(wfActions* set, const char* name) const;
    void applyColors() override;
    void sizeToReference() override;
    int kind() const override;
    QString kindText() const;
    bool refused(const char* id, int mask, bool notForForeman);
    void visibilityRule(const std::shared_ptr<stravon::DBRecordset>& rs, bool change, bool select) override;
    void bind(const std::shared_ptr<stravon::DBRecordset>& rs);
    void showFirstList();
    void showSecondList();
    void backToKinds();
    void kindsClicked();
    void gridDoubleClicked();
    bool employeeHasOutput();
    void setValidCaption(const QString& caption) override;
    int16_t notice(const QString& msg, const QString& descr, int32_t buttons,
                   const QString& joiner = QStringLiteral("\r\r"), const QString& title = QString()) override;
    void focusNext() override;
    void setGridWidth(int twips);
    void backToBrowse() override;

    Edition edition_ = Edition::Standard;
    QLabel* lb_LunAn = nullptr;
    QListWidget* ls_SeleReal = nullptr;
    QLabel* lb_Level[2] = {nullptr, nullptr};

    wfActions* actListe_ = nullptr;
    wfActions* actGrila_ = nullptr;

    std::unique_ptr<RealChecks> checks_;
    std::unique_ptr<RealEntry> entry_;
    std::unique_ptr<RealSave> save_;
    std::unique_ptr<RealPickerBox> picker_;
};

}  // namespace corvalt::output
