#include "payrun/CertificateRows.h"

#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "platform/value/Error.h"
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
    int32_t unit = 0;
    int year = 0;
    int month = 0;
    const stravon::DBConnection* conn = nullptr;
    uint64_t scope = 0;
    bool operator==(const Context&) const = default;
};

struct Stretch {
    Context context;
    int64_t from = 1;
    int64_t to = 0;  // below `from`: nothing read
    std::shared_ptr<stravon::DBRecordset> rs;
    std::map<int32_t, std::vector<int32_t>> rows;  // by employee, his rows' positions
    bool unusable = false;
};

Stretch& stretch() {
    static Stretch s;
    return s;
}

}  // namespace

std::optional<CertificateRows> StretchCertificates(const MonthParams& p, const QString& table,
                                                   const std::vector<Value>& keys) {
    if (keys.size() != 4 || !rows::EmployeeRowsKept() || !DBConn) return std::nullopt;
    const int32_t marca = keys[3].toInt32();
    const Context within{table, keys[0].toInt32(), keys[1].toInt32(), keys[2].toInt32(), DBConn.get(),
                         rows::CurrentScope()};
    Stretch& s = stretch();
    if (s.context == within && s.unusable) return std::nullopt;
    if (s.context != within || marca < s.from || marca > s.to) {
        s = Stretch();
        s.context = within;
        const std::optional<int32_t> last =
            rows::LastWithRows(p, rows::EmployeeTable::SickLeave, marca, kCertificatesStretch);
        if (!last) return std::nullopt;
        try {
            const auto st = stravon::Kept(DBConn, QStringLiteral("SELECT * FROM ") + table +
                                                      QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                                                     "Marca>=? AND Marca<=? ORDER BY Marca,Id_FB"));
            s.rs = st->Query({keys[0], keys[1], keys[2], Value(marca), Value(*last)});
            for (; s.rs && !s.rs->Eof(); s.rs->MoveNext())
                s.rows[s.rs->Fields()->Item("Marca")->Value().toInt32()].push_back(s.rs->RecNo());
        } catch (const corvalt::Error&) {
            // The employees' own statements are sent, and report a failure they meet.
            s.rows.clear();
            s.rs.reset();
            s.unusable = true;
            return std::nullopt;
        }
        s.from = marca;
        s.to = *last;
    }
    const auto it = s.rows.find(marca);
    if (it == s.rows.end() || !s.rs) return std::nullopt;
    CertificateRows handed{s.rs, std::move(it->second)};
    s.rows.erase(it);
    return handed;
}

}  // namespace corvalt::payrun::myModSF
