// " Pontaj detaliat ext.": the browser of the working month's employees with the
// external daily timesheet of the one under the cursor, opened by "idPontZil" in
// the client edition 252 (daily mode 2). It also opens the sick follow-up register,
// the entry/exit viewer and the three punch lists; its permits grid is read-only.
#pragma once

#include "time/edition252/ExtTimesheet.h"

namespace stravon {
class IRecordsetListener;
}

namespace corvalt::time::time252 {

class frmC_PonDetXR : public ExtTimesheet {
    Q_OBJECT
public:
    explicit frmC_PonDetXR(QWidget* parent = nullptr);
    ~frmC_PonDetXR() override;

    // The dispatcher's Init: no form, the working month.
    bool Init() override;
    // The employee list; false (after the information box) when it is empty.
    bool Init(QWidget* aForm, int16_t aAnul, int16_t aLuna);

    // The user's timesheet restriction ("001" or empty) for the unit and working month.
    static QString ReadRestriction();
    std::shared_ptr<stravon::DBRecordset> GetRcsAngajati();
    std::shared_ptr<stravon::DBRecordset> GetRcsExcPon(int16_t aAnul, int16_t aLuna, int32_t aMarca) override;
    // The move handler of the employee list.
    void rcsAngajati_Move();
    void ModPontZi() override;

    int16_t FilterHoursKey(int day, int16_t ascii) const override;
    int16_t FilterMinutesKey(int day, int16_t ascii) const override;

    // The three punch lists: the statement each hands the viewer.
    static QString ErrorListSql();
    static QString MissingListSql();
    static QString MonthlyListSql();
    // The persons without a timesheet between @DataStart and @DataEnd, and the monthly
    // timesheet of the month of @DataStart, each with Cod_LocM.
    static QString PontajLipsaSql();
    static QString PontajLunarSql();

    const std::shared_ptr<stravon::DBRecordset>& rcsAngajati() const { return rcsAngajati_; }
    int16_t CurrentDay() const { return ziCrt_; }
    bool NextMonthAvailable() const { return nextAvailable_; }

protected:
    cells::Window kind() const override { return cells::Window::Browser; }
    void mainSet() override;
    void editSet() override;
    void AccActPontZi() override;
    bool followUpBoxes() const override;
    int16_t codifPonDay() const override;
    void enableGrids(bool enabled) override;
    void hoursBoxEntered(int day) override;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;

private:
    void buildWindow();
    void FormatGridAngajati();
    void monthCaption();
    void showList(const QString& title, const QString& sql, const QString& type);
    static bool restrictedUser();
    bool mayEdit() const;

    std::shared_ptr<stravon::DBRecordset> rcsAngajati_;
    std::shared_ptr<stravon::IRecordsetListener> listener_;
    bool nextAvailable_ = false;
    int16_t ziCrt_ = 0;
    int16_t colSort_ = -1;
    lattora::DBGrid* DBgr_Ang = nullptr;
    QFrame* pct_GrAng = nullptr;
};

}  // namespace corvalt::time::time252
