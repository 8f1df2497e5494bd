/*
 * Answers a request for one employee's certificates from a statement that reads a whole range of
 * employees. StretchCertificates returns nullopt unless it gets four keys, an employee rows scope
 * and a connection, then passes the kept stretch a context and a reader. The reader sorts the rows
 * it gets by employee, as positions in one shared recordset. Calls share a single static stretch,
 * so the context is what tells one reading from another.
 */
#include "payrun/CertificateRows.h"

#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "shell/Globals.h"

namespace corvalt::payrun::myModSF {

using corvalt::Value;
namespace rows = corvalt::pay::myModSF;

namespace {

// The employees with certificates read at a time.
constexpr int kCertificatesStretch = 64;

// What a stretch was read for: its table, month and connection, within one scope of
// employee rows.
struct Context {
    QString table;
    QString columns;
    int32_t unit = 0;
    int year = 0;
    int month = 0;
    // Serves the comparison of contexts; the reading itself goes through DBConn.
    const stravon::DBConnection* conn = nullptr;
    uint64_t scope = 0;
    bool operator==(const Context&) const = default;
};

using Stretch = rows::EmployeeStretch<Context, CertificateRows>;

Stretch& stretch() {
    static Stretch s;
    return s;
}

}  // namespace

std::optional<CertificateRows> StretchCertificates(const MonthParams& p, const QString& table,
                                                   const std::vector<Value>& keys, const QString& columns) {
    // The order of the keys matters: the first three are bound to the statement as they come, the
    // fourth is the employee.
    if (keys.size() != 4 || !rows::EmployeeRowsKept() || !DBConn) return std::nullopt;
    const int32_t marca = keys[3].toInt32();
    const Context within{table, columns, keys[0].toInt32(), keys[1].toInt32(), keys[2].toInt32(), DBConn.get(),
                         rows::CurrentScope()};
    return stretch().take(
        p, rows::EmployeeTable::SickLeave, kCertificatesStretch, within, marca,
        [&](int32_t from, int32_t to, std::map<int32_t, CertificateRows>& byEmployee) {
            // Both ends of the range are included. Ordering by Marca, then Id_FB, lets the loop
            // below append rows and still leave each employee's in Id_FB order.
            const auto st =
                stravon::Kept(DBConn, QStringLiteral("SELECT pfb.*") + columns + QStringLiteral(" FROM ") + table +
                                          QStringLiteral(" pfb WHERE pfb.Cod_Unit=? AND pfb.Anul=? AND pfb.Luna=? AND "
                                                         "pfb.Marca>=? AND pfb.Marca<=? ORDER BY pfb.Marca,pfb.Id_FB"));
            const std::shared_ptr<stravon::DBRecordset> rs =
                st->Query({keys[0], keys[1], keys[2], Value(from), Value(to)});
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                // The entry is made at an employee's first row, so one without rows gets none.
                CertificateRows& his = byEmployee[rs->Fields()->Item("Marca")->Value().toInt32()];
                // The employees of a reading share its recordset, which lives as long as one of
                // them holds it.
                his.rs = rs;
                his.rows.push_back(rs->RecNo());
            }
        });
}

}  // namespace corvalt::payrun::myModSF
