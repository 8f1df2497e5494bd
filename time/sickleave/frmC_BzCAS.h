// " Baze de calcul pentru FB": the twelve months of sick-leave bases of the
// certificate window's employee (index 01 the month before the working month), the
// totals and daily base of the months used by the certificate's type, their
// correction and save, and the hand-over of the daily base to the certificate.
#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
class DBCheckBox;
}

namespace corvalt::time::timesick {

// The columns of the bases a certificate shows and saves, by working month, type
// and opinion box (accident types 6, 7, 8, 11, 15, 16, and 17, 18 with the opinion).
struct ColoaneBzCAS {
    QString zile;   // "Z_CAS" or "Z_PSan"
    QString sume;   // "Bz_CAS" or "Bz_PSan"
    bool zileSalvate = true;  // up to November 2006 the days are shown, not saved
};
ColoaneBzCAS ColoaneBazeFB(int32_t aLunaLucru, int16_t aCodBoala, int16_t aAviz);

// The months of bases a type uses, by the unit's detail level.
int16_t NrLuniFB(int16_t aCodBoala);

class frmC_BzCAS : public wfForm {
    Q_OBJECT
public:
    explicit frmC_BzCAS(QWidget* parent = nullptr);
    ~frmC_BzCAS() override;

    // aContext: the certificate's type while the certificate window edits one, -1
    // in its view mode. The type and opinion box of the certificate edited (or the
    // one the opener's grid is on) decide the columns.
    bool FormInit(QWidget* aOpener, int16_t aContext, int16_t aCodBoala, int16_t aAviz);

    // The row read again as stored now and shown, and the boxes opened.
    void ModBzCAS();
    // The boxes saved over the row as the window showed it (a row changed since is
    // asked about; saving anyway writes only the months' values this clerk changed,
    // a box still showing what it showed keeping the stored value, and shows the row
    // as saved); a row no longer met is not told saved.
    void ValidBzCAS();
    void RenuntBzCAS();
    void PreiaBzCAS();
    void DepunBzCAS();
    void CalcBzCAS();
    int16_t Mode() const { return mode_; }

protected:
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void viewSet();
    void editSet();
    void AccdBzCAS(bool on);
    void AfisBzCAS();
    bool readRow();
    void colors();
    void validated(QWidget* box);
    QString t(const QString& name) const;
    void set(const QString& name, const QString& text);

    QPointer<QWidget> opener_;
    int16_t context_ = -1;
    int16_t mode_ = 0;
    int32_t marca_ = 0;
    ColoaneBzCAS cols_;
    std::shared_ptr<stravon::DBRecordset> row_;
    // The employee's row as read (row_), or as last saved.
    shell::WatchedRow watched_;
    QGroupBox* fr_ContrCAS = nullptr;
    QWidget* calcul_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    std::array<fernholt::DBCheckBox*, 12> ck_Lu{};
    std::array<fernholt::DBTextBox*, 12> zcCAS{}, zLu{}, bzCAS{};
    std::array<QLabel*, 12> lbLu{};
};

}  // namespace corvalt::time::timesick
