#include "pay/DebtsKept.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "pay/HeldWrites.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::pay::myModSF::debts {

QString prefix() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}
std::vector<Value> monthKeys(const MonthParams& p) {
    return {Value(CCod_Unit), Value(p.A_s), Value(p.L_s)};
}

const QString& debtColumnName(DebtColumn c) {
    static const QString names[] = {QStringLiteral("IdDato"),    QStringLiteral("Mod_Calc"),
                                    QStringLiteral("Proc_Dato"), QStringLiteral("Rata_Plan"),
                                    QStringLiteral("Rata_Plat"), QStringLiteral("Rata_Max"),
                                    QStringLiteral("Secv"),      QStringLiteral("tip_dato"),
                                    QStringLiteral("tot_dato"),  QStringLiteral("tot_plat")};
    return names[c];
}

Value DebtRow::get(const QString& name) const {
    for (int i = kIdDato; i <= kTotPlat; ++i)
        if (name.compare(debtColumnName(DebtColumn(i)), Qt::CaseInsensitive) == 0) return at(DebtColumn(i));
    throw corvalt::Error(3265, QStringLiteral("kDatorii"), QStringLiteral("Item cannot be found: ") + name);
}

bool present(const Value& v) {
    return !v.isNull() && !v.isEmpty();
}

const QString& debtColumns() {
    static const QString c = QStringLiteral(
        "Da.IdDato,Da.Mod_Calc,Da.Proc_Dato,Da.Rata_Plan,Da.Rata_Plat,Da.Rata_Max,Da.Secv,"
        "Da.tip_dato,Da.tot_dato,Da.tot_plat,CD.Cod_Dato,CD.Se_Ded");
    return c;
}

QString debtsFrom() {
    return prefix() + QStringLiteral("Datorii Da LEFT JOIN ") + prefix() +
           QStringLiteral(
               "CodDat CD ON CD.Cod_Unit=Da.Cod_Unit AND CD.Anul=Da.Anul AND CD.Luna=Da.Luna AND "
               "CD.Cod_Dato=Da.Cod_Dato WHERE Da.Cod_Unit=? AND Da.Anul=? AND Da.Luna=? AND ");
}

// One row of the statement's fields from `first` on; false when its IdDato is no number.
bool readDebtRow(stravon::DBFields& f, int first, DebtRow& r) {
    Value* into[] = {&r.idDato,  &r.modCalc, &r.procDato, &r.rataPlan, &r.rataPlat, &r.rataMax,
                     &r.secv,    &r.tipDato, &r.totDato,  &r.totPlat};
    for (int i = 0; i < int(std::size(into)); ++i) *into[i] = f.Item(first + i)->Value();
    r.coded = present(f.Item(first + 10)->Value());
    r.seDed = f.Item(first + 11)->Value();
    return r.idDato.isNumeric();
}

namespace {

// The month's tables and connection a copy of debts was read from; `scope`: the run's
// scope of employees' rows it was read in (the stretch's).
struct DebtsContext {
    bool archive = false;
    int32_t unit = 0;
    int32_t year = 0;
    int32_t month = 0;
    const void* connection = nullptr;
    uint64_t scope = 0;
    bool operator==(const DebtsContext&) const = default;
};

// The run's copy of the current employee's debts, read once with their codes for
// all the routines of his net pay instead of each routine's statements, and kept in
// step with the routines' own updates. Only within the run's scope
// (EmployeeRowsKept); an employee whose rows cannot be told apart (a code of the
// month twice) or read is served by the routines' own statements.
struct DebtsCopy {
    bool held = false;
    bool refused = false;  // for this employee: no copy
    int32_t marca = 0;
    uint64_t employee = 0;
    DebtsContext context;
    std::vector<DebtRow> rows;  // by Secv, Cod_Dato, Cod_Bene, IdDato
};

DebtsCopy& debtsCopy() {
    static DebtsCopy c;
    return c;
}

// The debts of the employees after the current one, read with his in one statement
// for a stretch of the employees who have debts.
using DebtsStretch = EmployeeStretch<DebtsContext, std::vector<DebtRow>>;

DebtsStretch& debtsStretch() {
    static DebtsStretch s;
    return s;
}

constexpr int kDebtsStretch = 64;

DebtsContext copyContext(const MonthParams& p) {
    return {InArh, CCod_Unit, p.A_s, p.L_s, DBConn.get(), 0};
}

// The employee's rows from the stretch read with those of the employees after him, in
// his own statement's order; false where the stretch does not hold them (not read, a
// row whose IdDato is no number, handed out before), and his own statement reads them.
bool stretchRows(const MonthParams& p, int32_t marca, const DebtsContext& context, std::vector<DebtRow>& rows) {
    DebtsContext within = context;
    within.scope = CurrentScope();
    std::optional<std::vector<DebtRow>> held = debtsStretch().take(
        p, EmployeeTable::Debts, kDebtsStretch, within, marca,
        [&](int32_t from, int32_t to, std::map<int32_t, std::vector<DebtRow>>& byEmployee) {
            const auto st = stravon::Kept(
                DBConn, QStringLiteral("SELECT Da.Marca,") + debtColumns() + QStringLiteral(" FROM ") + debtsFrom() +
                            QStringLiteral("Da.Marca>=? AND Da.Marca<=? ORDER BY Da.Marca,Da.Secv,Da.Cod_Dato,"
                                           "Da.Cod_Bene,Da.IdDato"));
            std::vector<Value> values = monthKeys(p);
            values.emplace_back(from);
            values.emplace_back(to);
            std::vector<int32_t> refused;
            for (auto rs = st->Query(values); rs && !rs->Eof(); rs->MoveNext()) {
                stravon::DBFields& f = *rs->Fields();
                const int32_t who = f.Item(0)->Value().toInt32();
                DebtRow r;
                if (!readDebtRow(f, 1, r)) refused.push_back(who);
                byEmployee[who].push_back(std::move(r));
            }
            for (const int32_t who : refused) byEmployee.erase(who);
        });
    if (!held) return false;
    rows = std::move(*held);
    return true;
}

}  // namespace

std::vector<DebtRow>* keptDebts(const MonthParams& p, const Value& marcaValue) {
    if (!marcaValue.isNumeric() || !EmployeeRowsKept()) return nullptr;
    const int32_t marca = marcaValue.toInt32();
    DebtsCopy& c = debtsCopy();
    const DebtsContext context = copyContext(p);
    if (c.marca == marca && c.employee == CurrentEmployee() && c.context == context)
        return c.held ? &c.rows : nullptr;
    c = DebtsCopy();
    c.marca = marca;
    c.employee = CurrentEmployee();
    c.context = context;
    c.refused = true;
    try {
        std::vector<DebtRow> rows;
        if (!stretchRows(p, marca, context, rows)) {
            const auto st = stravon::Kept(
                DBConn, QStringLiteral("SELECT ") + debtColumns() + QStringLiteral(" FROM ") + debtsFrom() +
                            QStringLiteral("Da.Marca=? ORDER BY Da.Secv,Da.Cod_Dato,Da.Cod_Bene,Da.IdDato"));
            std::vector<Value> values = monthKeys(p);
            values.emplace_back(marca);
            for (auto rs = st->Query(values); rs && !rs->Eof(); rs->MoveNext()) {
                DebtRow r;
                if (!readDebtRow(*rs->Fields(), 0, r)) return nullptr;
                rows.push_back(std::move(r));
            }
        }
        std::vector<double> ids;
        for (const DebtRow& r : rows) ids.push_back(r.idDato.toDouble());
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return nullptr;
        c.rows = std::move(rows);
    } catch (const corvalt::Error&) {
        // The routines' own statements meet the same failure and report it.
        return nullptr;
    }
    c.refused = false;
    c.held = true;
    return &c.rows;
}

// After a failure among the routines' updates the copy no longer tells what is
// stored: the employee's rows are read by the statements again.
void forgetDebts() {
    // What the copy answered for and his group would write goes now, so that the
    // statements read it.
    try {
        WriteHeldNow();
    } catch (const corvalt::Error&) {
        // Held still: his group's statement writes it, or tells its failure.
    }
    DebtsCopy& c = debtsCopy();
    c.held = false;
    c.refused = true;
    c.rows.clear();
}

DebtRows::DebtRows(std::shared_ptr<stravon::DBRecordset> rs) : rs_(std::move(rs)) {}

DebtRows::DebtRows(std::vector<DebtRow*> rows) : rows_(std::move(rows)), kept_(true) {}

bool DebtRows::eof() const {
    return kept_ ? at_ >= rows_.size() : !rs_ || rs_->Eof();
}

void DebtRows::next() {
    if (kept_)
        ++at_;
    else
        rs_->MoveNext();
}

Value DebtRows::get(DebtColumn c) const {
    return kept_ ? rows_[at_]->at(c) : rs_->Fields()->Item(debtColumnName(c))->Value();
}

DebtRow* DebtRows::kept() const {
    return kept_ ? rows_[at_] : nullptr;
}

}  // namespace corvalt::pay::myModSF::debts
