// The month's debts and deductions of the employees: a code combo (or all codes),
// the month's lines of that code, the entry of one line below the list with the
// instalment computed from the employee's pay of the month, the removal of one
// line, the group removal window and the import of the mutual-aid fund's file.
// In an archived month the window only shows. The list of the code's lines is
// DebtLines, the picker of employees and beneficiaries DebtPicker; the instalment of
// the percentage modes is the run's own rule (DebtBase).
#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

#include "pay/DebtLines.h"
#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace lattora {
class DBGrid;
}

namespace stravon {
class DBRecordset;
}

namespace corvalt::pay {

class DebtPicker;

class frmC_DatoAnga : public wfForm {
    Q_OBJECT
public:
    using Row = DebtLines::Row;

    explicit frmC_DatoAnga(QWidget* parent = nullptr);
    ~frmC_DatoAnga() override;

    bool Init() override;

    // -1 opened or code changed, 0 browsing, 1 adding, 2 changing.
    int State() const { return state_; }

    // The list of a code (0: every code but 0), in the working or the archived month.
    static QString ListSql(int code);
    // Chooses the code in the combo and builds its list (the combo's validation).
    void ChooseCode(int code);
    int ChosenCode() const;
    QString ChosenCodeName() const;
    bool HasChosenCode() const;
    const std::vector<Row>& Lines() const { return lines_.rows(); }
    int CurrentLine() const;
    void SetCurrentLine(int index);
    // The line whose IdDato is `id`, made current; false when it is not listed.
    bool ShowLine(int id);
    // Whether the column is shown in the list.
    bool ColumnShown(const QString& field) const;
    // The double click on the list's column header: the list again by that column.
    void SortByColumn(int16_t idxColumn);
    lattora::DBGrid* Grid() const { return DBgr_Dato; }

    void DelDato();
    void RezDato();
    void ShowDatoDel();
    // Replaces the month's lines of code 35 with the file's records; true when done.
    bool ImportCAR(const QString& path);

    void AddDato();
    void ModDato();
    bool ValDato();
    void RenDato();
    // The instalment of the percentage modes, from the employee's pay record.
    void CalcLinDato();
    // The employee number typed: its checks and name.
    void CheckMarca();
    void GetDenBene();

    // The embedded picker of employees (target 1) or beneficiaries (2), and its choice.
    void ShowSelDato();
    void PickSelDato();
    bool PickerShown() const;

    // What the grid offers now (the F5, F6, F8 rules of its focus).
    void UpdateGridActions();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void SetActionsByState();
    void setEntryActions();
    void SetColorsDato();
    void FitHeightDato();
    // Reads the list with `sql` and shows it; the line `keepId` (or the line at
    // `keepIndex`) is made current.
    bool bindList(const QString& sql, int keepId = -1, int keepIndex = 0);
    void reloadList(int keepId, int keepIndex);
    void LoadLinDato(int mode);
    void typeRule();
    void modeRule();
    bool ValidLinDato();
    void RefreshLinDato(const corvalt::Value& newId);
    void closeEntry();
    void closePicker();
    void setF7(bool shown);
    bool readPayRecord(int marca);
    bool writable() const;
    QLineEdit* amount(int i) const { return DBtx_Dato[i]; }

    QComboBox* DBcb_CodDato = nullptr;
    lattora::DBGrid* DBgr_Dato = nullptr;
    DebtLines lines_;
    QLabel* lb_LunAn = nullptr;
    QGroupBox* fr_Dato = nullptr;
    QLineEdit* DBtx_Marca = nullptr;
    QLineEdit* DBtx_Nume = nullptr;
    QLineEdit* DBtx_CodBene = nullptr;
    QLineEdit* DBtx_DenBene = nullptr;
    QComboBox* DBcb_TipRet = nullptr;
    QComboBox* DBcb_ModCalc = nullptr;
    QLineEdit* txFm_ProcDato = nullptr;
    QLineEdit* DBtx_Secv = nullptr;
    QLineEdit* DBtx_Dato[4] = {nullptr, nullptr, nullptr, nullptr};
    QLineEdit* DBtx_CfDoc = nullptr;
    QLineEdit* txdt_DinData = nullptr;
    std::unique_ptr<DebtPicker> picker_;
    // The picker's list: 1 the employees, 2 the beneficiaries (the box with the focus).
    int pickTarget_ = 0;

    struct Code {
        int code = 0;
        QString name;
        int seDed = 0;
    };
    std::vector<Code> codes_;
    int state_ = -1;
    std::shared_ptr<stravon::DBRecordset> pers_;
    int persMarca_ = -1;
};

}  // namespace corvalt::pay
