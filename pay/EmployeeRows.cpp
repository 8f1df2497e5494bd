#include "pay/EmployeeRows.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace myModSF {

namespace {

using corvalt::Value;

// What is known of one table: the employees with rows among those from `from` to
// `to` (both included), in rising order.
struct Known {
    QString context;  // table and month the stretch was read for
    int64_t from = 1;
    int64_t to = 0;  // below `from`: nothing read
    std::vector<int32_t> marcas;
    bool unusable = false;  // the table could not be read: every statement is sent
};

struct State {
    std::shared_ptr<stravon::DBConnection> conn;
    int stretch = 0;
    Known known[2];
};

State& state() {
    static State s;
    return s;
}

QString tableOf(EmployeeTable t) {
    const QString prefix = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    return prefix + (t == EmployeeTable::Debts ? QStringLiteral("Datorii") : QStringLiteral("FoiBoala"));
}

void read(Known& k, const QString& table, const QString& context, int32_t marca) {
    State& s = state();
    k.context = context;
    k.marcas.clear();
    k.from = 1;
    k.to = 0;
    const auto st = stravon::Kept(
        s.conn, QStringLiteral("SELECT DISTINCT Marca FROM ") + table +
                    QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca>=? ORDER BY Marca LIMIT %1")
                        .arg(s.stretch));
    std::vector<int32_t> marcas;
    int rows = 0;
    for (auto rs = st->Query({Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s), Value(marca)}); rs && !rs->Eof();
         rs->MoveNext()) {
        ++rows;
        marcas.push_back(rs->Fields()->Item(0)->Value().toInt32());
    }
    std::sort(marcas.begin(), marcas.end());
    k.from = marca;
    // A full stretch tells nothing of the employees after its last one.
    k.to = rows < s.stretch ? std::numeric_limits<int64_t>::max() : int64_t(marcas.back());
    k.marcas = std::move(marcas);
}

}  // namespace

EmployeeRowsScope::EmployeeRowsScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch) {
    State& s = state();
    s = State();
    s.conn = conn;
    s.stretch = std::max(stretch, 1);
}

EmployeeRowsScope::~EmployeeRowsScope() {
    state() = State();
}

bool HasNoRows(EmployeeTable table, int32_t marca) {
    State& s = state();
    if (!s.conn || s.conn != DBConn || stravon::seam::Literal()) return false;
    Known& k = s.known[table == EmployeeTable::Debts ? 0 : 1];
    if (k.unusable) return false;
    const QString name = tableOf(table);
    const QString context = name + QStringLiteral("|%1|%2|%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    if (k.context != context || marca < k.from || marca > k.to) {
        try {
            read(k, name, context, marca);
        } catch (const corvalt::Error& e) {
            // The employees' own statements will meet the same failure and report it.
            k.unusable = true;
            Host().logWarn(QStringLiteral("Randurile angajatilor din ") + name + QStringLiteral(" nu s-au citit: ") +
                               e.description(),
                           QStringLiteral("myModSF::HasNoRows"));
            return false;
        }
    }
    return !std::binary_search(k.marcas.begin(), k.marcas.end(), marca);
}

}  // namespace myModSF
