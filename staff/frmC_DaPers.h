// The personal-data window "Date personale": one employee at a time, his identity,
// personal code, birth place, identity document, address and the entry and exit
// dates of the employment. Hiring (with the number proposal and the vacant posts),
// modification, soft and definitive removal and the recovery of a removed number
// all happen here. The window reads one row and copies it into its controls; it
// writes through the statement builders, which read its controls by name.
#pragma once

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/wfForm.h"
#include "staff/DaPersBoxes.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

class DaPersSave;

class frmC_DaPers : public wfForm {
    Q_OBJECT
public:
    enum Mode : int16_t { None = -1, Shown = 0, Adding = 1, Modifying = 2, Removing = 3 };

    explicit frmC_DaPers(QWidget* parent = nullptr);
    ~frmC_DaPers() override;

    // Loads the employee whose number stands in the number box.
    void AduDate();
    // The save of F9; the number is used for the log and the boxes only.
    void ValDaPer(int32_t marca);
    bool ValidateFields();
    bool CheckPontZiDates();
    // The working days the employment leaves out of the working month, into pCorvalt.
    void UpdZLipsa(int32_t marca, const corvalt::Value& dataUnit, const corvalt::Value& dataPlec);
    // Removal, soft (DelDaPer) or for good (DelDaPerDef).
    void DelDaPer(int32_t marca);
    void DelDaPerDef(int32_t marca);
    // The number proposal of an addition; 0 when there is none.
    int32_t NextMarca();

    Mode mode() const { return mode_; }
    // An employee being added or modified is unsaved: the workspace's close asks first.
    bool HasUnsavedChanges() const override {
        return mode_ == Adding || mode_ == Modifying || wfForm::HasUnsavedChanges();
    }
    // The frames in their order, and the controls of each in order (the arrangement).
    QStringList Frames() const;
    QStringList FrameControls(const QString& frame) const;
    // The locality list under the address locality box.
    QListWidget* LocalityList() const { return dbGrid_; }
    // The picture of the employee (edition 252 only; null otherwise).
    QLabel* Photo() const { return photo_; }

    // Where the windows not built yet would open (tests record them).
    static std::function<void(frmC_DaPers*)>& OpenPersIn();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Control;
    void buildControls();
    void browseSet();
    void editSet();
    bool canWrite() const;
    void setMode(Mode m);
    void RefreshColors();
    void RefreshValues(int how);
    void EnableControls(bool flag);
    void startAdding();
    // An addition's number typed as a number above 0; else one box that says what to
    // type, the next free number proposed in the box, and false.
    bool numberTyped();
    void startModifying();
    void cancelEdit();
    void showVisibleActions(const QStringList& names, bool visible);
    void setActionVisible(const QString& name, bool visible);
    bool loadRow(int32_t marca);
    bool mayShow(int32_t marca);
    void showEmployee(int32_t marca);
    bool recover(int32_t marca);
    void fillVacant(int32_t marca);
    void clearWindow();
    void removeEmployee(int32_t marca, bool definitive);
    corvalt::Value rowValue(const QString& column) const;
    void warnDuplicateCode();
    void warnDuplicateName();
    void warnDuplicates(const QString& what, const QString& last, const QString& condition);
    void refreshLocalities();
    void pickLocality(const QString& name);
    void hideLocalities();
    void runRezPer();
    void afterSave(int32_t marca, Mode was, bool overOthers = false);
    // The save and removal, on the window's boxes.
    DaPersSave save();
    int32_t typedMarca() const;
    bool vacant(int32_t marca) const;

    Mode mode_ = None;
    std::shared_ptr<stravon::DBRecordset> row_;
    bool typingLocality_ = false;
    bool loading_ = false;
    bool busy_ = false;
    QString loadedMarca_;
    QString triedMarca_;  // the number box's text at the last loading
    QMap<QString, QGroupBox*> frames_;
    QStringList frameOrder_;
    QMap<QString, QStringList> frameControls_;
    QMap<QString, QWidget*> controls_;
    DaPersBoxes boxes_{this, controls_};
    std::vector<QLabel*> captions_;
    QLabel* lb_LunAn_ = nullptr;
    QCheckBox* ck_ForFocus_ = nullptr;
    QListWidget* dbGrid_ = nullptr;
    QLabel* photo_ = nullptr;
};

}  // namespace corvalt::staff
