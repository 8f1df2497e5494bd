// The hospital classification of the employee for the month, as a panel of the
// salary-data window: main activity, sub-section, professional step, salary
// class, professional degree, seniority step (each step with its date), funding
// source, the delegated flag and the hidden double-contract flag, all in the
// employee's month row of p[Arh]Extensii.
#pragma once

#include <memory>

#include "plugins/rules/common/RuleFrame.h"
#include "pluginsdk/IRuleControls.h"

class QGroupBox;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace zenthor {
class TextDate;
}

namespace corvalt::plugins::medrune {

class ParticDaSal : public corvalt::plugins::rules::RuleControl<corvalt::plugins::IParticDaSal> {
    Q_OBJECT
public:
    ParticDaSal(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context);
    ~ParticDaSal() override;

    void xReCalc() override;
    void PrepareControls() override {}
    void RefreshValues(int16_t& aHow) override;
    void RefreshRcs() override;
    void ValDaSal() override;
    // The double-contract flag is the panel's: the window's realisation box leaves it.
    QStringList OwnColumns() const override { return {QStringLiteral("CuReal")}; }

    QGroupBox* fr_ParticDaSal = nullptr;
    fernholt::DBComboBox* DBCb_Acti = nullptr;
    fernholt::DBComboBox* DBcb_SSec = nullptr;
    fernholt::DBTextBox* DBtx_TrProf = nullptr;
    zenthor::TextDate* TxDt_TrProfDin = nullptr;
    fernholt::DBCheckBox* DBck_Deleg = nullptr;
    fernholt::DBTextBox* DB_tx_Clasa = nullptr;
    fernholt::DBTextBox* DBtx_Comisia = nullptr;
    fernholt::DBTextBox* DBtx_GradProf = nullptr;
    zenthor::TextDate* TxDt_GradProfDin = nullptr;
    fernholt::DBTextBox* DBtx_Gradatia = nullptr;
    zenthor::TextDate* TxDt_GradatiaDin = nullptr;
    QLabel* Label1 = nullptr;
    fernholt::DBCheckBox* DBck_CuReal = nullptr;

protected:
    void enabledChanged(bool v) override;
    void showEvent(QShowEvent* e) override;

private:
    // One of the two code lists: the combo, its table and columns, the whole list
    // of the month (read once) and the employee's own row.
    struct CodeList {
        fernholt::DBComboBox* combo = nullptr;
        QString table, code, name;
        std::shared_ptr<stravon::DBRecordset> whole, current;
    };
    void loadCurrent(CodeList& list, const corvalt::Value& code);
    // Binds the whole list, positioned on the code of rcsAx (its first entry when
    // that is 0 or not in the list).
    void loadWhole(CodeList& list);
    void loadWholeReported(CodeList& list);
    void validateComisia();
    void focusMoved(QWidget* old, QWidget* now);

    CodeList acti_, ssec_;
};

}  // namespace corvalt::plugins::medrune
