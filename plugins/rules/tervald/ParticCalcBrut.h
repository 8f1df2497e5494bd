// The manufacturing client's rule of the payroll run: before and after the
// program's own gross computation of each employee it rewrites the run's current
// record (currency salary, negotiated salary, realised values, night hours,
// realised amount) and writes four of its values into the employee's extension row.
#pragma once

#include <array>

#include "plugins/rules/common/RuleFrame.h"

namespace stravon {
class DBConnection;
class DBField;
class DBFields;
class DBStatement;
}  // namespace stravon

namespace corvalt::plugins::tervald {

class ParticCalcBrut : public corvalt::plugins::rules::RuleControl<corvalt::plugins::IParticCalcBrut> {
    Q_OBJECT
public:
    ParticCalcBrut(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context);
    ~ParticCalcBrut() override;

    // A failure is logged ("Eroare xParticCalcBrut:") and raised to the run, which
    // lists it; what was rewritten before it stays in the record.
    void xReCalc() override;
    void RefreshValues(int16_t& aHow) override;
    void RefreshRcs() override {}
    void ValDaSal() override;
    QStringList RecordColumns() const override;

protected:
    void initControl() override;

private:
    void recompute();
    // The record's field of that name, found once for the run's record set.
    stravon::DBField& field(int which, const std::shared_ptr<stravon::DBFields>& fields);

    std::shared_ptr<stravon::DBFields> resolvedIn_;
    std::array<stravon::DBField*, 20> handles_{};
    // The update of the extension row, prepared once for the connection and table.
    std::unique_ptr<stravon::DBStatement> update_;
    std::shared_ptr<stravon::DBConnection> updateConn_;
    QString updateTable_;
};

}  // namespace corvalt::plugins::tervald
