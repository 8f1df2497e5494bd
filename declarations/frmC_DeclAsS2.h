// "Declaratii AsS": the co-insured dependants (annex b) of one insured person, the one
// on the current row of the insured-persons window at the moment each routine reads
// it. One grid row per dependant of p[Arh]XAs3b, edited in place and posted through
// the grid's recordset; nothing is checked, the names are kept in capitals.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "declarations/AsSRowWindow.h"

class QLabel;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclAsS2 : public AsSRowWindow {
    Q_OBJECT
public:
    enum Mode : int16_t { Loading = -1, Browsing = 0, Adding = 1, Editing = 2 };

    // `insured` is the insured-persons grid's recordset; its current row is the person.
    explicit frmC_DeclAsS2(std::shared_ptr<stravon::DBRecordset> insured, QWidget* parent = nullptr);
    ~frmC_DeclAsS2() override;

    bool Init() override;
    // The window's set-up and the list; false when the set-up failed (the window goes).
    bool Form_Load();
    bool FormLoad();
    void LoadCoAsig();
    std::shared_ptr<stravon::DBRecordset> GetRcsCoAsig();
    void PrepareRcsCoAsig();
    void AddPers();
    void ModPers();
    void ValPers();
    void RenPers();
    void DelPers();

    Mode mode() const { return mode_; }
    lattora::DBGrid* grid() const { return DBgr_CoAsig; }
    const std::shared_ptr<stravon::DBRecordset>& coInsured() const { return rcs_; }

protected:
    void deleteRow() override { DelPers(); }
    void modifyRow() override { ModPers(); }
    void addRow() override { AddPers(); }
    void validateRow() override { ValPers(); }
    void abandonRow() override { RenPers(); }
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString insuredText(const char* field) const;
    void setMode(Mode m);
    bool hasRows() const;

    std::shared_ptr<stravon::DBRecordset> insured_;
    std::shared_ptr<stravon::DBRecordset> rcs_;
    Mode mode_ = Loading;
    QLabel* lb_CoAsLa = nullptr;
    QLabel* lb_LunAn = nullptr;
    lattora::DBGrid* DBgr_CoAsig = nullptr;
};

}  // namespace corvalt::declarations
