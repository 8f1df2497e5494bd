// " Import realizari SAP": imports one day's production output from the two files
// of the outside ERP (SapOutputFiles) into the output records of the working
// month. The clerk chooses the folder of the files and the date; the window checks
// the date and the files, asks before it replaces an earlier import of the date,
// and then, in one transaction, deletes that day's imported records and writes one
// record per line of both files. Either every line passes and the records stay, or
// nothing changes and the list of rejected lines is previewed.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace fernholt {
class DBTextBox;
}
namespace zenthor {
class TextDate;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::output {

class SapOutputFiles;

class frmC_ImpSAPTervald : public wfForm {
    Q_OBJECT
public:
    explicit frmC_ImpSAPTervald(QWidget* parent = nullptr);
    ~frmC_ImpSAPTervald() override;

    // The dispatcher's preparation with the working year and month: always true.
    bool Init(int16_t aAnul, int16_t aLuna);
    bool Init() override;

    // The routines of the run.
    void ImportSAP();
    bool CheckDataImp();
    bool CheckFilesExist();
    bool ConfirmReimport();
    bool IsFileEmpty(const QString& path);
    bool DelRealImp();
    bool ImportFM();
    bool ImportTM();
    // The folder choice behind the folder box's button.
    void ChooseFolder();

    corvalt::print::TabulorGrid* ErrorList() const { return xSgr_Err; }
    // The import date in its "yyyy-mm-dd" form ("    -  -  " when empty).
    QString ImportDate() const;

    // Test seams: the file the dialog chose (false: cancelled), and today.
    static inline std::function<bool(QString& path)> ChooseFile;
    static inline std::function<QString()> Today;

protected:
    void OnAction(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int16_t box(const QString& msg, const QString& descr, int32_t buttons, const QString& title = QStringLiteral("Corvalt"));
    QVariant grid(int member, QVariantList args);
    QString folder() const;
    QString filePath(bool pieceWork) const;
    QString dateText() const;  // dd/mm/yyyy
    bool importFile(bool pieceWork);
    void prepareErrorList();
    void errorRow(int& r, bool& titled, bool pieceWork, int ordinal, int lineNo, const QString& message);
    void pageFooter();
    void dateLeft();

    QLabel* lb_Calea = nullptr;
    fernholt::DBTextBox* DBtx_PathImp = nullptr;
    QLabel* lb_DataImp = nullptr;
    zenthor::TextDate* TxDt_DataImp = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    corvalt::print::TabulorGrid* xSgr_Err = nullptr;
    SapOutputFiles* checker_ = nullptr;
    bool openFailed_ = false;
};

}  // namespace corvalt::output
