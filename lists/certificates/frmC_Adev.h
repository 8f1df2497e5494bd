// " Adeverinte": the window from which the clerk issues employee certificates. The
// month's employees in a grid where rows are marked, one employee number, the
// certificate type, date and first number, the period and the options of the chosen
// type, the decision of the technical-unemployment annex, the purpose text (typed or
// picked from the unit's texts with F7), the signers chosen in the signature grid,
// and the print grids Tabulor1 (the certificates drawn from code) and Tabulor2 to
// Tabulor10 (the template certificates). F9 issues one certificate per employee
// through the certificate module (mod_LsAdev), numbered from the first number.
// The builders read the controls by their names.
#pragma once

#include <QHash>
#include <QString>

#include <memory>

#include "lists/certificates/AdevWindow.h"
#include "lists/ListFormBase.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace stravon {
class DBConnection;
class DBRecordset;
}  // namespace stravon
namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace lattora {
class DBGrid;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

inline constexpr const char* kAdevWindowName = "frmC_Adev";

class frmC_Adev : public ListFormBase, public mod_LsAdev::AdevWindow {
    Q_OBJECT
public:
    explicit frmC_Adev(QWidget* parent = nullptr);
    ~frmC_Adev() override;

    // The employee query of the month in context, then the window's load; false after
    // reporting a failing query.
    bool Init() override;

    QWidget* form() override { return this; }
    // The chosen type (DBcb_AdevTip.ID; -1 when none).
    int SelectedType() const override;
    // The recordset the employee grid shows now.
    std::shared_ptr<stravon::DBRecordset> Employees() const override;
    lattora::DBGrid* persGrid() const { return DBgr_Pers; }
    corvalt::print::TabulorGrid* signatures() const { return xGridSemnaturi; }
    corvalt::print::TabulorGrid* printGrid(int index) const override;
    bool departedHidden() const { return hideDeparted_; }
    bool healthOnly() const { return healthOnly_; }
    // The templates that could not be loaded: type -> file.
    const QHash<int, QString>& missingTemplates() const { return missing_; }

    // The type logic and the period logic.
    void DBcb_AdevTip_Change();
    void OptBut_Venituri_Click(int index);
    // The printing run (F9), the purpose-text picker (F7), the reload (F6, F3, F4).
    void PrintAdev();
    // The salary certificate's income period as typed: empty when it can be printed,
    // else the refusal (a month or a year missing, or the period running backwards).
    // `box` is then the box to correct.
    QString PeriodRefusal(QString* box = nullptr) const;
    void LoadText();
    void RefreshPers(bool toggleDeparted, bool markAll);
    // Event 21 of the signature grid.
    void xGridSemnaturi_CellChanged(int row, int col);
    // Event 22 of Tabulor1: the header and footer lines of the edition.
    void Tabulor1_PagePrinting();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitWindow();
    void InitControls();
    void SetPersFields(bool withContractTag);
    void bindPers();
    void FillSignatures();
    void buildTypeList();
    void loadTemplates();
    void resetOptions(bool forDefault);
    void showPeriod(int index, bool sick, bool incomeOneMonth);
    void chooseDefaultType();
    void persMoved();
    void persDoubleClick();
    // The row's mark turned, the purpose emptied when it is cleared.
    void invertMark();
    // The last click was on a data row's tick.
    bool onMarkCell() const;
    void persHeaderDoubleClick(int16_t column);
    void setF6Caption();
    bool templateMissing(int type, bool tell);
    QString employeeSql(bool initial, bool markAll) const;

    template <class T>
    T* child(const QString& name) const;
    QWidget* w(const QString& name) const { return child<QWidget>(name); }

    bool loaded_ = false;
    bool hideDeparted_ = true;
    bool healthOnly_ = false;
    int32_t savedRecNo_ = 0;
    std::shared_ptr<stravon::DBRecordset> rcsPers_;
    std::shared_ptr<stravon::DBConnection> ownConnection_;
    QHash<int, QString> missing_;
    fernholt::DBComboBox* DBcb_AdevTip = nullptr;
    lattora::DBGrid* DBgr_Pers = nullptr;
    QLineEdit* Tx_Serv = nullptr;
    QLabel* lb_LunAn = nullptr;
    QButtonGroup* periodGroup_ = nullptr;
    corvalt::print::TabulorGrid* xGridSemnaturi = nullptr;
    corvalt::print::TabulorGrid* Tabulor[11] = {};
};

// The template certificates: type, template name, print grid.
struct AdevTemplate {
    int type;
    const char* name;
    const char* grid;
};
extern const AdevTemplate kAdevTemplates[9];
// "<host folder>Aplicatii/Corvalt/Corvalt/"; empty without a host folder.
QString AdevTemplateFolder();
// The folder of the templates built into the program (resources).
inline constexpr const char* kBuiltInAdevTemplates = ":/certificates/templates/";
// Copies each template of `source` into `folder` where that file is missing; a file
// there is never replaced (a unit's own edited template stays). The number written.
int InstallAdevTemplates(const QString& folder = AdevTemplateFolder(),
                         const QString& source = QLatin1String(kBuiltInAdevTemplates));

}  // namespace corvalt::lists
