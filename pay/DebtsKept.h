// The employee's debts as the payroll run reads them: one debt row with the columns
// the deduction routines read, the run's copy of the current employee's rows (read
// with those of the next employees who have debts, in one statement for a stretch of
// them) kept in step with the routines' own updates, and the rows a routine walks,
// its own statement's or the copy's.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "pay/myModSF.h"
#include "platform/value/Value.h"

namespace stravon {
class DBFields;
class DBRecordset;
}  // namespace stravon

namespace corvalt::pay::myModSF::debts {

using corvalt::Value;

// The tables' prefix of the month the run computes: "p", or "pArh" in an archived month.
QString prefix();
// The unit, year and month keys of the run's month.
std::vector<Value> monthKeys(const MonthParams& p);

// The columns of a debt row the deduction routines read, by the names the statements'
// rows give them.
enum DebtColumn { kIdDato, kModCalc, kProcDato, kRataPlan, kRataPlat, kRataMax, kSecv, kTipDato, kTotDato, kTotPlat };
const QString& debtColumnName(DebtColumn c);

// One debt row with what the deduction routines read of it.
struct DebtRow {
    Value idDato, modCalc, procDato, rataPlan, rataPlat, rataMax, secv, tipDato, totDato, totPlat, seDed;
    bool coded = false;        // a debt code of the month names it
    bool planWritten = false;  // rataPlan is what the employee's own update stored
    const Value& at(DebtColumn c) const {
        const Value* values[] = {&idDato, &modCalc, &procDato, &rataPlan, &rataPlat,
                                 &rataMax, &secv,    &tipDato,  &totDato,  &totPlat};
        return *values[c];
    }
    Value get(const QString& name) const;
};

// A value that is neither Null nor Empty.
bool present(const Value& v);

// The columns a debt statement reads, and its FROM clause up to the employee's condition.
const QString& debtColumns();
QString debtsFrom();
// One row of the statement's fields from `first` on; false when its IdDato is no number.
bool readDebtRow(stravon::DBFields& f, int first, DebtRow& r);

// The copy of the employee's debt rows, or null where the routines' own statements
// must read them.
std::vector<DebtRow>* keptDebts(const MonthParams& p, const Value& marcaValue);
// After a failure among the routines' updates the copy no longer tells what is
// stored: the employee's rows are read by the statements again.
void forgetDebts();

// The rows a deduction routine walks: those its own statement read, or the copy's.
class DebtRows {
public:
    explicit DebtRows(std::shared_ptr<stravon::DBRecordset> rs);
    explicit DebtRows(std::vector<DebtRow*> rows);
    bool eof() const;
    void next();
    Value get(DebtColumn c) const;
    // The copy's row, to be kept in step with an update; null on the statement's rows.
    DebtRow* kept() const;

private:
    std::shared_ptr<stravon::DBRecordset> rs_;
    std::vector<DebtRow*> rows_;
    size_t at_ = 0;
    bool kept_ = false;
};

}  // namespace corvalt::pay::myModSF::debts
