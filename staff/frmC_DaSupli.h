// The supplementary data of one employee "Date suplimentare": work book and
// contract, civil state, nationality, competences, disability, sizes, health fund,
// blood group, bank account with its IBAN checks, meal-voucher account, the data
// kept for the labour inspectorate (in the client edition the transport route in
// its place), studies and specialities. A panel over the lower part lists the
// completed studies, edited in place. Opened modally by the personal-data window.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace corvalt::print {
class TabulorGrid;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBConnection;
class DBRecordset;
}

namespace corvalt::staff {

class frmC_DaSupli : public wfForm {
    Q_OBJECT
public:
    enum Mode : int { View = 0, Adding = 1, Modifying = 2 };

    explicit frmC_DaSupli(QWidget* parent = nullptr);
    ~frmC_DaSupli() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Adding || mode_ == Modifying || wfForm::HasUnsavedChanges();
    }

    // Loads the employee and shows his data.
    bool Init(int32_t aMarca);
    void RefreshValues(int mode);
    // The save of F9 outside the studies panel.
    bool ValDaSupli();

    // The supplementary data's edit mode, and the studies panel's.
    Mode mode() const { return mode_; }
    Mode studyMode() const { return studyMode_; }
    bool studiesShown() const;
    lattora::DBGrid* studiesGrid() const { return DBgr_Studii; }
    lattora::DBGrid* extraGrid() const { return DBgr_DaSupli; }
    const std::shared_ptr<stravon::DBRecordset>& studies() const { return studies_; }
    corvalt::print::TabulorGrid* routeGrid() const { return xGridRute; }
    // The frames in their order, and the controls of each in order (the arrangement).
    QStringList Frames() const { return frameOrder_; }
    QStringList FrameControls(const QString& frame) const { return frameControls_.value(frame); }
    // The carriers' list as the route grid takes it.
    static QString CarrierList();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void viewSet();
    void editSet();
    void setMode(Mode m);
    void colours();
    void enableControls(bool on);
    void applySwitches();
    bool readRow(const QString& marca);
    void fillLists();
    void fillExtra(int32_t marca);
    void fillRoutes();
    void routeLook();
    void startModify();
    void cancelModify();
    bool bankQuestions();
    void saveRoute();
    void marcaTyped();
    void marcaValidated();

    // The studies panel.
    void openStudies();
    bool readStudies();
    void setStudyProperties();
    void closeStudies();
    void addStudy();
    void modifyStudy();
    void deleteStudy();
    bool saveStudy();
    void cancelStudy();
    bool checkStudyRow();
    void studyCellEdited(int16_t column, corvalt::Value& value, bool& cancel);
    void activateStudyColumn(const QString& field);
    void panelColour(const QColor& c);
    void studyActions();

    QWidget* ctl(const QString& name) const;
    QWidget* editorOf(const QString& name) const;
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& value);
    int code(const QString& name) const;
    void setCode(const QString& name, const corvalt::Value& id);
    void setDate(const QString& name, const corvalt::Value& v);
    void showControl(const QString& name, bool on);
    corvalt::Value rowValue(const QString& column) const;

    Mode mode_ = View;
    Mode studyMode_ = View;
    QString marca_;
    std::shared_ptr<stravon::DBRecordset> row_;
    // The employee's pPerson row as the window shows it, for the save's watch.
    corvalt::shell::ShownRows shown_;
    std::shared_ptr<stravon::DBRecordset> extra_;
    std::shared_ptr<stravon::DBRecordset> studies_;
    std::shared_ptr<stravon::DBConnection> conn_;
    bool listsLoaded_ = false;
    bool loading_ = false;
    QMap<QString, QGroupBox*> frames_;
    QStringList frameOrder_;
    QMap<QString, QStringList> frameControls_;
    QMap<QString, QWidget*> controls_;
    QMap<QString, QLabel*> captions_;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    lattora::DBGrid* DBgr_DaSupli = nullptr;
    corvalt::print::TabulorGrid* xGridRute = nullptr;
    QFrame* pct_Studii = nullptr;
    lattora::DBGrid* DBgr_Studii = nullptr;
};

}  // namespace corvalt::staff
