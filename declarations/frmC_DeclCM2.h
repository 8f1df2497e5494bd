// "Declaratii AsS": the sick-leave certificates (annex A2) of one employee, the one on
// the current row of the insured-persons window at the moment each routine reads it:
// one grid row per certificate of p[Arh]XAsCMA2, each cell checked as it is left and
// the row as the grid is left. Below the grid, the employee's contribution record of
// the twelve months before the declared one (p[Arh]XAsCMStag, one row per employee),
// made from the month's calculation bases when first needed, edited with the
// certificate and written in the same unit of work as it, and removed when the
// window closes with no certificate left; and the daily average of its six most
// recent months (the window's part CertificatePeriods).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "declarations/AsSRowWindow.h"
#include "declarations/CertificatePeriods.h"
#include "platform/value/Value.h"

class QGroupBox;
class QLabel;

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclCM2 : public AsSRowWindow {
    Q_OBJECT
public:
    enum Mode : int16_t { Loading = -1, Browsing = 0, Adding = 1, Editing = 2 };

    // `insured` is the insured-persons grid's recordset; its current row is the employee.
    explicit frmC_DeclCM2(std::shared_ptr<stravon::DBRecordset> insured, QWidget* parent = nullptr);
    ~frmC_DeclCM2() override;

    bool Init() override;
    bool Form_Load();
    bool FormLoad();
    void LoadCoMed();
    std::shared_ptr<stravon::DBRecordset> GetRcsCoMed();
    void PrepareRcsCoMed();
    void AddCoMed();
    void ModCoMed();
    void ValCoMed();
    void RenCoMed();
    void DelCoMed();

    // The cell rules: the value made as the column wants it, false (after the message)
    // when it is refused. `field` is the column's field name.
    bool CellRule(const QString& field, corvalt::Value& value);
    // The row rules; false (after the message) when the row is refused.
    bool RowRules();
    // The status-line description of a column, empty for the others.
    static QString ColumnDescription(const QString& field);

    // The contribution periods (CertificatePeriods).
    CertificatePeriods& periods() { return stag_; }
    corvalt::Currency CalcMedZi(bool showMessage) { return stag_.CalcMedZi(showMessage); }

    Mode mode() const { return mode_; }
    lattora::DBGrid* grid() const { return DBgr_CoMed; }
    const std::shared_ptr<stravon::DBRecordset>& certificates() const { return rcsCM_; }
    fernholt::DBTextBox* daysBox(int i) const { return stag_.DBtx_Zclc[i]; }
    fernholt::DBTextBox* amountBox(int i) const { return stag_.DBtx_SClc[i]; }
    QLabel* monthLabel(int i) const { return stag_.lb_Luna[i]; }
    fernholt::DBTextBox* averageBox() const { return stag_.DBtx_MedZi; }

    // For the tests: runs inside the unit of work of Validez, after the periods were
    // written and before the certificate is posted.
    static std::function<void()> BeforeCertificatePost;

protected:
    void deleteRow() override { DelCoMed(); }
    void modifyRow() override { ModCoMed(); }
    void addRow() override { AddCoMed(); }
    void validateRow() override { ValCoMed(); }
    void abandonRow() override { RenCoMed(); }
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QString employeeText(const char* field) const;
    QString marca() const;
    void setMode(Mode m);
    bool hasRows() const;
    void showDescription(int16_t idxColumn);
    void afterColEdit(int16_t idxColumn, corvalt::Value& value, bool& cancel);

    std::shared_ptr<stravon::DBRecordset> insured_;
    std::shared_ptr<stravon::DBRecordset> rcsCM_;
    CertificatePeriods stag_{rcsCM_, [this] { return marca(); }};
    Mode mode_ = Loading;
    QLabel* lb_Decl = nullptr;
    QLabel* lb_CMLa = nullptr;
    QLabel* lb_LunAn = nullptr;
    lattora::DBGrid* DBgr_CoMed = nullptr;
    QGroupBox* fr_Stag = nullptr;
    QGroupBox* fr_MedZi = nullptr;
};

}  // namespace corvalt::declarations
