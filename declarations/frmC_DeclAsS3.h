// "Declaratii AsS" of the employer: annex c of the health-insurance declaration (the
// total row 255 or one health fund's row) and annex A1 of the sick-leave declaration, on
// three tabs, viewed or edited. Before it opens, the fund rows of annex c are brought in
// line with the insured persons and the sick-leave summary is refreshed
// (modDeclAsS3::PrepareEmployerRecords). The controls are laid out from one table
// (kControls in the source); the window copies values between them and its in-memory
// rows, to which they are not bound. Opened modally by the insured-persons window when
// the clerk leaves it.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "declarations/modDeclAsS3.h"
#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QLabel;
class QPushButton;
class QTabBar;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclAsS3 : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    enum State : int16_t { Loading = -1, Viewing = 0, Editing = 2 };

    // The lists and export windows of the declaration, given the fund code (255 for the
    // total); empty until they are part of the program, when the buttons answer that
    // the window is not available.
    static std::function<void(int32_t codCasa, QWidget* owner)> OpenLists;
    static std::function<void(int32_t codCasa, QWidget* owner)> OpenExport;
    // What the insured-persons window runs when it is left: Init, then shown modally.
    static void OpenFrom(QWidget* owner);

    explicit frmC_DeclAsS3(QWidget* parent = nullptr);
    ~frmC_DeclAsS3() override;

    // The data steps (fund rows, the A1 record and its refreshes), the loading, the
    // fund list. True only when the data steps all succeeded.
    bool Init() override;

    void ModPers();
    void RenuntMod();
    void ValAtor();
    void CalcContribAtor();
    void CalcFNUASS();
    void ShowValues(int level = 1);
    // The address and banks of the A1 record as read.
    void showAddress();
    void GetConAsig(int32_t codCasa);

    State state() const { return state_; }
    bool total() const;
    int32_t fundCode() const;
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QString text(const QString& box) const;
    void setText(const QString& box, const QString& t);
    QTabBar* tabs() const { return tst_Ator; }

    // IHostVars: none.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString&) override { return corvalt::Value(); }
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    bool FormLoad();
    void PrepMacheta();
    void PrepPct();
    void ShowControls();
    void EnableControls(bool e);
    void SetStateColor();
    void setActionSet(bool edit);
    void fundChanged();
    void accFSChanged();
    void accTConCIChanged();
    void blocatChanged();
    void validateBox(const QString& name);
    // The annex c row of `fund` and, with the total, the A1 record read as stored, the
    // save's watch taking them as shown.
    void readRows(int32_t fund, bool withSummary);
    void RefreshRcsXAs3c();
    void openNeighbour(bool lists);
    fernholt::DBCheckBox* check(const char* name) const;
    fernholt::DBTextBox* box(const char* name) const;
    corvalt::Value rowValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) const;
    void setRowValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column, const corvalt::Value& v);

    QMap<QString, QWidget*> controls_;
    std::shared_ptr<stravon::DBRecordset> row3c_;
    std::shared_ptr<stravon::DBRecordset> rowA1_;
    std::shared_ptr<stravon::DBRecordset> funds_;
    // The rows the boxes show, as read, for the save's question when another program
    // changed them since.
    modDeclAsS3::AnnexWatch watch_;
    QTabBar* tst_Ator = nullptr;
    QWidget* pct_Decl[3] = {nullptr, nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    fernholt::DBCheckBox* DBck_Total = nullptr;
    fernholt::DBComboBox* DBcb_CAsS = nullptr;
    QPushButton* bt_Liste = nullptr;
    QPushButton* bt_Export = nullptr;
    State state_ = Loading;
    bool loaded_ = false;
    int period_ = 0;
    // The code of the unit's county, its health fund's (empty: none typed).
    QString unitFund_;
};

}  // namespace corvalt::declarations
