// The cost-centre distribution of the production month: for every account of the
// client's account rules the amounts of the unit's cost centres, computed by a
// named rule or by the account's own statement; the matrix goes to a work table
// named by the run's stamp, the server procedure turns it into postings, and both
// are written as comma-separated files into the export folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class DBRecordset;
}

namespace corvalt::plugins::quillar929 {

class ListPanel;

// One cost centre: its code (trimmed) and its outside accounting code.
struct CostCentre {
    QString code;
    corvalt::Value sap;
};

// One account row of the distribution matrix.
struct AccountRow {
    int32_t idCont = 0;
    // Cont, Den_Cont, ContNou, Den_ContNou, GLdebit, GLcredit.
    std::vector<corvalt::Value> texts;
    std::vector<corvalt::Currency> amounts;  // one per cost centre, in order
    corvalt::Currency total;
};

// What a rule handler works with: the month, the statements it sends, the status
// line and the message box.
class DistributionRun {
public:
    virtual ~DistributionRun() = default;
    virtual QString Arh() const = 0;
    virtual int32_t Unit() const = 0;
    virtual int Year() const = 0;
    virtual int Month() const = 0;
    // Runs a statement; the value of the first column of its first row, Null when none.
    virtual corvalt::Value Scalar(const QString& sql, bool trace = false) = 0;
    // Runs a statement; its rows, each its columns' values in order.
    virtual std::vector<std::vector<corvalt::Value>> Rows(const QString& sql, bool trace = false) = 0;
    // The sum of one column over the rows of a statement.
    virtual corvalt::Currency SumOf(const QString& sql, const QString& column) = 0;
    virtual void Status(const QString& text) = 0;
    virtual void Box(const QString& text) = 0;
    virtual const stravon::DBConnection& Connection() const = 0;
};

// The rule named `code` applied to `row`; false when no rule has that name. A
// guarded step that failed is shown ("<code>::" and the error) and gives `guardFailed`.
bool ApplyRule(DistributionRun& run, const QString& code, const std::vector<CostCentre>& centres, AccountRow& row,
               const QString& condition, bool& guardFailed);
// The nineteen rule codes.
QStringList RuleCodes();

// " AND Ex.CentCost='<code>'" with the apostrophes of the code doubled.
QString CentreClause(const QString& code);
// A delimited identifier, the delimiter doubled inside.
QString Delimited(const QString& name);
// "{Arh}", "{Cod_Unit}", "{Anul}" and "{Luna}" replaced wherever they stand, case ignored.
QString ReplacePlaceholders(QString text, const QString& arh, int32_t unit, int year, int month);
// One field of a comma-separated line: between double quotes, inner ones doubled,
// only when it holds a comma, a double quote or a line break.
QString CsvField(const QString& text);

// Every row of a recordset, each its columns' values in order (none for a null one).
std::vector<std::vector<corvalt::Value>> AllRows(const std::shared_ptr<stravon::DBRecordset>& rs);

// The run, started by the list dispatcher for "distributie pe centre de cost".
void RunCostDistribution(ListPanel& part);

// The folder of the two files: the one set here (tests), else the export folder of
// the host's settings, else the home folder.
QString DistributionFolder();
void SetDistributionFolder(const QString& folder);

}  // namespace corvalt::plugins::quillar929
