// The pay of the employee's sick-leave certificates of the month and what it adds to
// the contribution and tax bases.
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "payrun/CertificateRows.h"
#include "payrun/GrossStages.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "time/edition252/mod_Brevik.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/mod_FB.h"
#include "pay/Notices.h"

namespace corvalt::payrun {

namespace mod_Brevik = corvalt::time::mod_Brevik;
namespace mod_FB = corvalt::time::mod_FB;

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

namespace {

// Month keys (year x 12 + month) and periods (year x 100 + month) of the rules.
constexpr int kKeyJanuary2011 = 2011 * 12 + 1;
constexpr int kKeyJanuary2018 = 2018 * 12 + 1;
constexpr int kKeyJanuary2024 = 2024 * 12 + 1;
constexpr int kKeyMarch2024 = 2024 * 12 + 3;
constexpr int kKeyApril2024 = 2024 * 12 + 4;
constexpr int kPeriodJanuary2011 = 201101;
constexpr int kPeriodJanuary2018 = 201801;

// The conventional average gross wage of the certificates that keep the rules before
// 2018, the share of it that is the base, and the pension rate on that base.
constexpr double kConvWage = 3131, kConvShare = 0.35, kConvRate = 0.105;

// Contract types without pension contribution days: services, and before 2011 the military.
constexpr int kServicii = 4, kMilitar = 7;


double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
Currency cur(const Value& v) {
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}
int16_t i16(const Value& v) {
    return int16_t(num(v));
}
Currency whole(double v) {
    return Currency::fromDouble(modGenerals::RoundHalfUp(Value(v), 0));
}

struct CombinedSums;

// A certificate as the reads after the amounts' writing find it: its row as the run read
// it with those of his stretch, and over it what the run wrote on it. `initial`: for a
// continuation (InContin 1), whether the certificate it continues is dated before July
// 2018, and before October 2018, as the stretch's read found them.
struct HeldCertificate {
    Value codBoala, aviz, inContin, anul, luna, codIAS, dSfFB;
    Value zbCal, zbLNp, zbu, zba, lbu, lba, lbuDif, lbaDif;
    bool initial[2] = {false, false};
    // The columns held, by their names.
    static const std::vector<std::pair<QString, Value HeldCertificate::*>>& columns();
    // The value of a column named in any case; null for a column not held.
    const Value* column(const QString& name) const;
    Value* column(const QString& name) { return const_cast<Value*>(std::as_const(*this).column(name)); }
};

const std::vector<std::pair<QString, Value HeldCertificate::*>>& HeldCertificate::columns() {
    using H = HeldCertificate;
    static const std::vector<std::pair<QString, Value H::*>> all{
        {QStringLiteral("CodBoala"), &H::codBoala}, {QStringLiteral("Aviz"), &H::aviz},
        {QStringLiteral("InContin"), &H::inContin}, {QStringLiteral("Anul"), &H::anul},
        {QStringLiteral("Luna"), &H::luna},         {QStringLiteral("CodIAS"), &H::codIAS},
        {QStringLiteral("D_SfFB"), &H::dSfFB},      {QStringLiteral("ZBCal"), &H::zbCal},
        {QStringLiteral("ZBLNp"), &H::zbLNp},       {QStringLiteral("ZBU"), &H::zbu},
        {QStringLiteral("ZBA"), &H::zba},           {QStringLiteral("LBU"), &H::lbu},
        {QStringLiteral("LBA"), &H::lba},           {QStringLiteral("LBU_diferente"), &H::lbuDif},
        {QStringLiteral("LBA_diferente"), &H::lbaDif}};
    return all;
}

const Value* HeldCertificate::column(const QString& name) const {
    for (const auto& [columnName, member] : columns())
        if (name.compare(columnName, Qt::CaseInsensitive) == 0) return &(this->*member);
    return nullptr;
}

using HeldCertificates = std::vector<HeldCertificate>;

// The employee's certificates of the month: the filter and its four values.
struct Scope {
    const MonthParams& p;
    QString table;  // p[Arh]FoiBoala
    std::vector<Value> keys;
    // The run knows the employee has no certificate of the month: every read of them
    // would find no row.
    bool none = false;
    // In the payroll run, the sums the computation reads once the certificates' amounts
    // are written, read together in one statement (CombinedSums); null: each is read alone.
    std::shared_ptr<const CombinedSums> combined;
    // In the payroll run, his certificates as read with his stretch and written since:
    // the sums after the amounts' writing are made from them (CombinedSums). Null where
    // his own statement read them.
    std::shared_ptr<const HeldCertificates> held;
    static constexpr const char* kWhere = " WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?";
};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(name)->Value();
}

// One row of sums, the statement's or the values read for a stretch of employees
// (`kept`, by `names`); a null sum reads as 0, and so does every sum of no row.
struct Sums {
    std::shared_ptr<stravon::DBRecordset> rs;
    std::vector<Value> kept;
    const QStringList* names = nullptr;
    Value get(const char* name) const {
        Value v;
        if (names) {
            const qsizetype at = names->indexOf(QLatin1String(name));
            if (at < 0 || size_t(at) >= kept.size()) return Value(Currency());
            v = kept[size_t(at)];
        } else {
            if (!rs || rs->Eof()) return Value(Currency());
            v = field(rs, name);
        }
        return v.isNull() || v.isEmpty() ? Value(Currency()) : v;
    }
    Currency money(const char* name) const { return cur(get(name)); }
    double days(const char* name) const { return num(get(name)); }
};

// The reads of the employee's certificates that follow their amounts' writing, in
// the payroll run read as one statement: each read's sums, as SUM(CASE WHEN <its
// filter> THEN <expression> END), the same value SUM(<expression>) gives over the rows
// its own statement chooses (Null over none), and in the same type.
enum class Part { All, Child, Exempt3, Exempt2, Exempt23, Exempt10, PensionNew, PensionOld, Health };

struct CombinedSums {
    struct Read {
        Part part;
        QStringList names;
        std::vector<Value> kept;
    };
    std::vector<Read> reads;
    // The sums of `part`, nullopt when it was not read with the others.
    std::optional<Sums> of(Part part) const {
        for (const Read& r : reads)
            if (r.part == part) return Sums{nullptr, r.kept, &r.names};
        return std::nullopt;
    }
};

// Sums over no certificate are Null, and read as 0. `stretch`: the same sums as the
// run read them for a stretch of employees at once, when it did; `part`: the same sums
// as the run read them with the employee's others (CombinedSums), when it did. The
// trace holds the statement either way.
Sums sums(const Scope& s, const QString& sql, const std::vector<Value>& values,
          const std::function<std::optional<Sums>()>& stretch = {}, std::optional<Part> part = std::nullopt) {
    const auto st = stravon::Kept(DBConn, sql);
    st->BindAll(values);
    modApp::WriteExecLog(*st);
    if (s.none) return Sums{};
    if (stretch)
        if (std::optional<Sums> kept = stretch()) return std::move(*kept);
    if (part && s.combined)
        if (std::optional<Sums> kept = s.combined->of(*part)) return std::move(*kept);
    Sums read;
    read.rs = st->Query();
    return read;
}

// The month's sums of an employee's certificates: the names they are read by, and
// their expressions.
const QStringList& certificateSumNames() {
    static const QStringList names{QStringLiteral("sZBCal"), QStringLiteral("sZBLNp"), QStringLiteral("sZBU"),
                                   QStringLiteral("sLBU"),   QStringLiteral("sZBA"),   QStringLiteral("sLBA")};
    return names;
}
const QString kCertificateSums = QStringLiteral(
    "SUM(ZBCal) AS sZBCal, SUM(ZBLNp) as sZBLNp, SUM(ZBU) AS sZBU, SUM(LBU+lbu_diferente) AS sLBU, SUM(ZBA) AS sZBA, "
    "SUM(LBA+lba_diferente) AS sLBA");

const QString kAmounts = QStringLiteral("SUM(LBU+lbu_diferente) AS sLBU, SUM(LBA+lba_diferente) AS sLBA");

// The texts of the sums over the month's certificates or the archive's, composed once:
// the table, the employee's sums (of all his certificates, of those of child care) and
// the tables of the same sums for a stretch of employees.
struct CertificateTexts {
    QString table, sums, childSums, stretch, childStretch;
    explicit CertificateTexts(bool archive)
        : table((archive ? QStringLiteral("pArh") : QStringLiteral("p")) + QStringLiteral("FoiBoala")),
          sums(QStringLiteral("SELECT ") + kCertificateSums + QStringLiteral(" FROM ") + table +
               QLatin1String(Scope::kWhere)),
          childSums(sums + QStringLiteral(" AND CodBoala = 1")),
          stretch(stretchTable(false)),
          childStretch(stretchTable(true)) {}

private:
    QString stretchTable(bool childCare) const {
        return QStringLiteral("(SELECT Cod_Unit,Anul,Luna,Marca,") + kCertificateSums + QStringLiteral(" FROM ") +
               table + (childCare ? QStringLiteral(" WHERE CodBoala = 1") : QString()) +
               QStringLiteral(" GROUP BY Cod_Unit,Anul,Luna,Marca) S");
    }
};

const CertificateTexts& certificateTexts() {
    static const CertificateTexts month(false), archive(true);
    return InArh ? archive : month;
}

// The month's sums of the employee's certificates (of those of child care alone:
// `childCare`) as the run reads them for a stretch of employees in one statement
// (EmployeeValues); nullopt where it does not: in the detailed mode, whose run writes
// the certificates' amounts before it sums them, and wherever nothing is known.
std::optional<Sums> stretchSums(const Scope& s, bool childCare) {
    if (s.p.CuDetFB > 0 || s.keys.size() != 4) return std::nullopt;
    const CertificateTexts& texts = certificateTexts();
    const QString& table = childCare ? texts.childStretch : texts.stretch;
    const std::optional<std::vector<Value>> v =
        EmployeeValues(certificateSumNames(), table, QStringLiteral("Cod_Unit=? AND Anul=? AND Luna=?"),
                       {s.keys[0], s.keys[1], s.keys[2]}, s.keys[3].toInt32());
    if (!v) return std::nullopt;
    return Sums{nullptr, *v, &certificateSumNames()};
}


QString stretchColumns(const MonthParams& p);

// A certificate of the rows a stretch read, as they stand.
HeldCertificate heldOf(const std::shared_ptr<stravon::DBRecordset>& rs, bool initials) {
    HeldCertificate c;
    for (const auto& [name, member] : HeldCertificate::columns()) c.*member = rs->Fields()->Item(name)->Value();
    if (initials)
        for (int k = 0; k < 2; ++k)
            c.initial[k] = num(rs->Fields()->Item(QStringLiteral("Initial%1").arg(k))->Value()) != 0;
    return c;
}

// The employee's certificates of his stretch, as they stand; null where the stretch
// does not hold them.
std::shared_ptr<const HeldCertificates> heldCertificates(const Scope& s) {
    const QString columns = stretchColumns(s.p);
    const std::optional<CertificateRows> kept = StretchCertificates(s.p, s.table, s.keys, columns);
    if (!kept) return nullptr;
    auto held = std::make_shared<HeldCertificates>();
    for (const int32_t row : kept->rows) {
        kept->rs->setRecNo(row);
        held->push_back(heldOf(kept->rs, !columns.isEmpty()));
    }
    return held;
}

// ---- Step 1: each certificate, detailed mode ----

// Writes each certificate's amounts; gives the certificates as written where his
// stretch held them (null where his own statement read them).
std::shared_ptr<const HeldCertificates> certificateAmounts(const Scope& s) {
    const auto read =
        stravon::Kept(DBConn, QStringLiteral("SELECT * FROM ") + s.table + QLatin1String(Scope::kWhere) +
                                  QStringLiteral(" ORDER BY Id_FB"));
    read->BindAll(s.keys);
    modApp::WriteExecLog(*read);
    if (s.none) return nullptr;
    // In the payroll run his rows come with those of the employees after him.
    const QString columns = stretchColumns(s.p);
    const std::optional<CertificateRows> kept = StretchCertificates(s.p, s.table, s.keys, columns);
    const std::shared_ptr<stravon::DBRecordset> rs = kept ? kept->rs : read->Query();
    const auto held = kept ? std::make_shared<HeldCertificates>() : nullptr;
    const bool external = s.p.CuPontZi > 0 && num(s.p.ModCReal) == 252;
    size_t next = 0;  // of his kept rows
    auto at = [&] {
        if (!kept) return rs && !rs->Eof();
        if (next >= kept->rows.size()) return false;
        rs->setRecNo(kept->rows[next]);
        return true;
    };
    auto move = [&] {
        if (kept)
            ++next;
        else
            rs->MoveNext();
    };
    for (; at(); move()) {
        const int16_t type = i16(field(rs, "CodBoala"));
        const Value id = field(rs, "Id_FB");
        const QString stored = field(rs, "CodIAS").toText().trimmed();
        QStringList set;
        std::vector<Value> values;
        HeldCertificate* written = held ? &held->emplace_back(heldOf(rs, !columns.isEmpty())) : nullptr;
        auto add = [&](const char* assignment, const Value& v) {
            set << QLatin1String(assignment);
            values.push_back(v);
            if (written)
                if (Value* c = written->column(QString::fromLatin1(assignment).chopped(2))) *c = v;
        };
        if (stored.isEmpty()) {
            // Only completed: its amounts follow on the next run.
            add("CodIAS=?", Value(mod_FB::GetCodIAS(type)));
            if (type == 11) set << QStringLiteral("Urg_MC=1");
            set << QStringLiteral("IntroMan=1") << QStringLiteral("AccBzZClc=1");
        } else {
            const int16_t percent = i16(field(rs, "PrClcFB"));
            const int16_t acc = i16(field(rs, "AccBzZClc"));
            const Currency bazaZil = cur(field(rs, "BazaZil"));
            Currency bzZClc = cur(field(rs, "BzZClc"));
            int16_t zbu = i16(field(rs, "ZBU")), zba = i16(field(rs, "ZBA"));
            QString codPonU, codPonA;
            if (external) {
                const std::optional<int32_t> split = mod_FB::GetZileLucFB(rs);
                if (!split)
                    throw corvalt::Error(5, QStringLiteral("GetZileLucFB"),
                                         QStringLiteral("Zilele lucratoare ale certificatului nu s-au putut numara"));
                zbu = int16_t(*split & 0xFFFF);
                zba = int16_t((*split >> 16) & 0xFFFF);
                const auto codes = mod_Brevik::GetCodPonFB(type, i16(field(rs, "Aviz")), i16(field(rs, "EBaza2")));
                codPonU = (codes.first + QLatin1Char(' ')).left(2).trimmed();
                codPonA = (codes.second + QLatin1Char(' ')).left(2).trimmed();
            }
            if (acc > 0)
                bzZClc = Currency::parse(
                    modGenerals::Rot(Dec::fromCurrency(bazaZil) * Dec::integer(percent) * Dec(1, 2), 0, Dec(1, 4))
                        .text());
            const SumeFB a = kSumeFB(s.p, type, percent, acc, bazaZil, bzZClc, zbu, i16(field(rs, "ZBUMaj")),
                                     zba, i16(field(rs, "ZBAMaj")), i16(field(rs, "ProcMaj")),
                                     cur(field(rs, "LBU_diferente")), cur(field(rs, "LBA_diferente")));
            // A code typed on the certificate stays; only an empty one comes from the type.
            add("CodIAS=?", Value(stored));
            add("PrClcFB=?", Value(percent));
            if (acc > 0) add("BzZClc=?", Value(bzZClc));
            if (external) {
                add("ZBU=?", Value(zbu));
                add("ZBA=?", Value(zba));
                add("CodPonU=?", Value(codPonU));
                add("CodPonA=?", Value(codPonA));
            }
            add("LBU=?", Value(a.LBU));
            add("LBA=?", Value(a.LBA));
            add("LBU_diferente=?", Value(a.LBU_diferente));
            add("LBA_diferente=?", Value(a.LBA_diferente));
        }
        values.push_back(id);
        const auto upd =
            stravon::Kept(DBConn, QStringLiteral("UPDATE ") + s.table + QStringLiteral(" SET ") +
                                      set.join(QLatin1Char(',')) + QStringLiteral(" WHERE Id_FB=?"));
        upd->BindAll(values);
        modApp::WriteExecLog(*upd);
        if (DBConn->StatementsBare()) {
            // Bare (the payroll run's computation on PostgreSQL), the server runs it while
            // the computation goes on, and the sums read after it see it; a failure undoes
            // the employee whole and he is computed again guarded, where it is told here.
            upd->Send();
        } else {
            upd->Execute();
        }
    }
    return held;
}

// ---- Step 5: the pension contribution on sick-leave days ----

// The certificates a pension-contribution sum counts, by type.
QString typeFilter(const MonthParams& p) {
    if (p.CuDetFB > 0)
        return p.iCop2DTM > 0 ? QStringLiteral(
                                    " AND pfb.CodBoala IN (0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
                                    "19,20,21,22,23) AND pfb.Aviz=0")
                              : QStringLiteral(
                                    " AND pfb.CodBoala IN (0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"
                                    "18,19,20,21,22,23) AND pfb.Aviz=0");
    return p.iCop2DTM > 0 ? QStringLiteral(" AND pfb.CodBoala NOT IN (1,6,8,11)")
                          : QStringLiteral(" AND pfb.CodBoala NOT IN (6,8,11)");
}

// The months the rules of 2018 begin in: July for most codes, October for the codes 08,
// 09, 15, 91.
constexpr int kRulesFrom[2] = {201807, 201810};
const QStringList kLaterCodes{QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("15"), QStringLiteral("91")};

// A certificate (pfb) continues one dated before `before` (a period).
QString initialBefore(int before) {
    return QStringLiteral("EXISTS (SELECT 1 FROM V_CorvaltPrinting_AllpFoiBoala v WHERE v.Cod_Unit=pfb.Cod_Unit "
                          "AND v.Marca=pfb.Marca AND v.Se_CCM=pfb.Se_CCMi AND v.Nr_CCM=pfb.Nr_CCMi AND "
                          "(v.Anul*100+v.Luna)<%1)")
        .arg(before);
}

// Which rules a certificate keeps: those from July 2018 (October 2018 for the codes
// 08, 09, 15, 91), unless it continues a certificate dated before that.
QString ruleFilter(bool newRules) {
    const QString period = QStringLiteral("(pfb.Anul*100+pfb.Luna)");
    const QString codes = QStringLiteral("COALESCE(pfb.CodIAS,'') IN ('08','09','15','91')");
    auto kind = [&](bool listed, int from) {
        const QString which = listed ? codes : QStringLiteral("NOT ") + codes;
        if (newRules)
            return QStringLiteral("(%1 AND %2>=%3 AND (COALESCE(pfb.InContin,0)=0 OR (pfb.InContin=1 AND NOT %4)))")
                .arg(which, period)
                .arg(from)
                .arg(initialBefore(from));
        return QStringLiteral("(%1 AND (%2<%3 OR (%2>=%3 AND pfb.InContin=1 AND %4)))")
            .arg(which, period)
            .arg(from)
            .arg(initialBefore(from));
    };
    return QStringLiteral(" AND (") + kind(false, kRulesFrom[0]) + QStringLiteral(" OR ") +
           kind(true, kRulesFrom[1]) + QStringLiteral(")");
}

// Whether the pension sums split the certificates by the rules of 2018.
bool pensionSplit(const MonthParams& p) {
    return p.monthKey() >= kKeyJanuary2018 && p.OUG8 == 1;
}

// The columns the run reads with a stretch's certificates for the filters of the sums
// it makes from them: for a continuation, whether the certificate it continues is
// older than each of the rules' months (HeldCertificate::initial).
QString stretchColumns(const MonthParams& p) {
    if (p.FBdAsS < 1 || !pensionSplit(p)) return QString();
    QString columns;
    for (int k = 0; k < 2; ++k)
        columns += QStringLiteral(", CASE WHEN pfb.InContin=1 AND %1 THEN 1 ELSE 0 END AS \"Initial%2\"")
                       .arg(initialBefore(kRulesFrom[k]))
                       .arg(k);
    return columns;
}

// The filters above on a held certificate. A comparison with a null is not true, as in
// the statement (whose filters negate no comparison that may be null).
bool isIn(const Value& v, std::initializer_list<int> set) {
    return !v.isNull() && !v.isEmpty() && std::find(set.begin(), set.end(), int(num(v))) != set.end();
}
bool isNotIn(const Value& v, std::initializer_list<int> set) {
    return !v.isNull() && !v.isEmpty() && !isIn(v, set);
}

bool typeHolds(const MonthParams& p, const HeldCertificate& c) {
    if (p.CuDetFB > 0)
        return (p.iCop2DTM > 0 ? isIn(c.codBoala, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                   20, 21, 22, 23})
                               : isIn(c.codBoala, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 22, 23})) &&
               isIn(c.aviz, {0});
    return p.iCop2DTM > 0 ? isNotIn(c.codBoala, {1, 6, 8, 11}) : isNotIn(c.codBoala, {6, 8, 11});
}

bool ruleHolds(bool newRules, const HeldCertificate& c) {
    const int period = int(num(c.anul)) * 100 + int(num(c.luna));
    const bool listed = kLaterCodes.contains(c.codIAS.isNull() || c.codIAS.isEmpty() ? QString() : c.codIAS.toText());
    const bool continued = isIn(c.inContin, {1});
    auto kind = [&](bool later, int k) {
        if (listed != later) return false;
        const int from = kRulesFrom[k];
        const bool fresh = c.inContin.isNull() || c.inContin.isEmpty() || int(num(c.inContin)) == 0;
        if (newRules) return period >= from && (fresh || (continued && !c.initial[k]));
        return period < from || (continued && c.initial[k]);
    };
    return kind(false, 0) || kind(true, 1);
}

struct PensionSums {
    double days = 0;
    Currency amount;
};

PensionSums pensionSums(const Scope& s, const QString& rules, Part part) {
    const Sums r =
        sums(s,
             QStringLiteral("SELECT SUM(zBU) AS sZBU, SUM(zBA) AS sZBA, ") + kAmounts +
                 QStringLiteral(" FROM ") + s.table +
                 QStringLiteral(" pfb WHERE pfb.Cod_Unit=? AND pfb.Anul=? AND pfb.Luna=? AND pfb.Marca=?") +
                 typeFilter(s.p) + rules,
             s.keys, {}, part);
    return PensionSums{r.days("sZBU") + r.days("sZBA"), r.money("sLBU") + r.money("sLBA")};
}

void pensionOnSickDays(const PayRecord& rcs, const Scope& s) {
    if (s.p.FBdAsS < 1) {
        // The amounts get the same whole 0 as the days.
        rcs[fields::kZBcCASFB].set(int16_t(0));
        rcs[fields::kBcCiCASFB].put(Value(int16_t(0)));
        rcs[fields::kZCASOUG82018].set(int16_t(0));
        rcs[fields::kBzCASOUG82018].put(Value(int16_t(0)));
        return;
    }
    rcs[fields::kZCASOUG82018].set(int16_t(0));
    rcs[fields::kBzCASOUG82018].set(Currency());
    modApp::WriteExecLog(QStringLiteral("Calcul baza CAS FB"));
    const bool split = pensionSplit(s.p);
    const PensionSums c1 = pensionSums(s, split ? ruleFilter(true) : QString(), Part::PensionNew);
    if (modApp::IsTraceOn())
        modApp::WriteExecLog(s.p.CuDetFB > 0 ? QStringLiteral("2.1") : QStringLiteral("1.1"));
    PensionSums c2;
    if (split) {
        c2 = pensionSums(s, ruleFilter(false), Part::PensionOld);
        if (s.p.CuDetFB > 0) modApp::WriteExecLog(QStringLiteral("2.2"));
    }
    modApp::WriteExecLog(QStringLiteral("2.6"));

    const int contract = int(num(rcs[fields::kTipContr].value()));
    double days = 0, daysOld = 0;
    if (s.p.monthKey() < kKeyJanuary2011) {
        if (contract != kServicii && contract != kMilitar) days = c1.days;
    } else if (contract != kServicii) {
        days = c1.days;
        daysOld = split ? c2.days : 0;
    }

    const int period = int(num(rcs[fields::kAnul].value())) * 100 + int(num(rcs[fields::kLuna].value()));
    const double zi = double(s.p.ZiNorm);
    Currency base, baseOld;
    if (period < kPeriodJanuary2011) {
        base = whole(num(s.p.SalMin) * days / zi);
    } else if (!(s.p.OUG3 == 1 && period >= kPeriodJanuary2018)) {
        base = whole(num(s.p.SalMed) * 0.01 * num(s.p.PCastigMed) * days / zi);
    } else {
        base = days > 0 ? whole(c1.amount.toDouble()) : Currency();
        if (s.p.OUG8 == 1 && daysOld > 0) {
            // The certificates under the earlier rules take the cheaper of two bases.
            const Currency actual = whole(c2.amount.toDouble() * 0.01 * num(s.p.C_CASin));
            const Currency conv = whole(kConvWage * kConvShare * daysOld / zi);
            const Currency convCas = whole(conv.toDouble() * kConvRate);
            if (actual < convCas) {
                days += daysOld;
                daysOld = 0;
                base += c2.amount;
            } else {
                baseOld = conv;
            }
        }
    }
    rcs[fields::kZBcCASFB].set(int16_t(days));
    rcs[fields::kZCASOUG82018].set(int16_t(daysOld));
    rcs[fields::kBcCiCASFB].set(base);
    rcs[fields::kBzCASOUG82018].set(baseOld);
}

// ---- Step 6: the sick pay in the employee's health base ----

// The date of the rule of 2024 as the marker view gives it ('yyyy-mm-dd', quoted or
// not); anything else is refused rather than put into a statement.
Value ruleDate(const MonthParams& p) {
    QString t = p.DataOUG34.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) t = t.mid(1, t.size() - 2);
    corvalt::Date d;
    if (!corvalt::Date::fromIso(t.trimmed(), d))
        throw corvalt::Error(13, QStringLiteral("FN_OUG34Din2024"),
                             QStringLiteral("Data nu este valida: ") + p.DataOUG34);
    return Value(d.datePart());
}

// The certificates whose sick pay joins the health base, and the values of the
// filter's markers.
QString healthFilter(const MonthParams& p, std::vector<Value>& values) {
    if (p.monthKey() >= kKeyApril2024 && p.OUG34din2024 != 0) {
        const Value d = ruleDate(p);
        values.push_back(d);
        values.push_back(d);
        return QStringLiteral(" AND (   ( d_sfFB< ? and (CodBoala not in (7,15,6,11,8,16) or Aviz = 0) ) "
                              "      or ( d_sfFB>= ? and CodBoala in (0,5,17) ) )");
    }
    return QStringLiteral(" AND ( CodBoala not in (7,15,6,11,8,16) or Aviz = 0 ) ");
}

bool healthHolds(const MonthParams& p, const HeldCertificate& c) {
    const bool counted = isNotIn(c.codBoala, {7, 15, 6, 11, 8, 16}) || isIn(c.aviz, {0});
    if (p.monthKey() >= kKeyApril2024 && p.OUG34din2024 != 0) {
        if (c.dSfFB.isNull() || c.dSfFB.isEmpty()) return false;
        const corvalt::Date end = c.dSfFB.toDate(), from = ruleDate(p).toDate();
        return (end < from && counted) || (!(end < from) && isIn(c.codBoala, {0, 5, 17}));
    }
    return counted;
}

const QString kHealthAmount = QStringLiteral("LBU+LBA+lbu_diferente+lba_diferente");

void healthBase(const PayRecord& rcs, const Scope& s) {
    rcs[fields::kLBBCCiAsS].set(Currency());
    if (s.p.CASS_CMOug158 != 1) return;
    std::vector<Value> values = s.keys;
    const QString filter = healthFilter(s.p, values);
    const Sums r = sums(s, QStringLiteral("SELECT coalesce(SUM(") + kHealthAmount + QStringLiteral("), 0)  AS baza FROM ") +
                            s.table + QLatin1String(Scope::kWhere) + filter,
                        values, {}, Part::Health);
    rcs[fields::kLBBCCiAsS].set(r.money("baza"));
}

// ---- The reads after the amounts, as one statement ----

// The exempt sums' certificate types, with the switches of the month that read them.
struct ExemptType {
    int type;
    bool on;
    Part part;
};
std::vector<ExemptType> exemptTypes(const MonthParams& p) {
    return {{3, p.BoSLScImp > 0, Part::Exempt3},
            {2, p.BoCbScImp > 0, Part::Exempt2},
            {23, num(p.Bo17ScImp) > 0, Part::Exempt23},
            {10, p.BoRmScImp > 0, Part::Exempt10}};
}

// The value of `expression` (columns joined by '+') on a held certificate, nullopt
// where one of them is null, as the statement's sum leaves that row out.
std::optional<Currency> term(const QString& expression, const HeldCertificate& c) {
    Currency sum;
    for (const QStringView name : QStringView(expression).split(QLatin1Char('+'))) {
        const Value* v = c.column(name.trimmed().toString());
        if (!v) throw corvalt::Error(5, QStringLiteral("CalcFB"), QStringLiteral("Coloana necunoscuta: ") + expression);
        if (v->isNull() || v->isEmpty()) return std::nullopt;
        sum += v->toCurrency();
    }
    return sum;
}

// In the payroll run (EmployeeRowsKept), the employee with certificates: the sums the
// computation reads after it wrote their amounts, each read's filter and expressions
// as its own statement has them. Made from his certificates as his stretch read them
// and the run wrote them (s.held), or where the stretch does not hold them read in one
// statement instead of one each. Null outside the run or without certificates.
std::shared_ptr<const CombinedSums> combinedSums(const Scope& s) {
    if (s.none || !EmployeeRowsKept() || s.keys.size() != 4) return nullptr;
    struct Wanted {
        Part part;
        QStringList names, expressions;
        QString filter;  // " AND ..." or empty
        std::vector<Value> values;
        bool coalesced = false;
        // The filter on a held certificate; empty: every one.
        std::function<bool(const HeldCertificate&)> holds;
    };
    const MonthParams& p = s.p;
    const QStringList amounts{QStringLiteral("sLBU"), QStringLiteral("sLBA")};
    const QStringList amountExpressions{QStringLiteral("LBU+lbu_diferente"), QStringLiteral("LBA+lba_diferente")};
    const QStringList certificate{QStringLiteral("ZBCal"), QStringLiteral("ZBLNp"), QStringLiteral("ZBU"),
                                  amountExpressions[0], QStringLiteral("ZBA"), amountExpressions[1]};
    std::vector<Wanted> wanted;
    // Out of the detailed mode the run reads these for a stretch of employees.
    if (p.CuDetFB > 0) {
        wanted.push_back({Part::All, certificateSumNames(), certificate, QString(), {}, false, {}});
        wanted.push_back({Part::Child, certificateSumNames(), certificate, QStringLiteral(" AND CodBoala = 1"), {},
                          false, [](const HeldCertificate& c) { return isIn(c.codBoala, {1}); }});
    }
    for (const ExemptType& e : exemptTypes(p))
        if (e.on)
            wanted.push_back({e.part, amounts, amountExpressions, QStringLiteral(" AND CodBoala=%1").arg(e.type), {},
                              false, [type = e.type](const HeldCertificate& c) { return isIn(c.codBoala, {type}); }});
    if (p.FBdAsS >= 1) {
        const QStringList names = QStringList{QStringLiteral("sZBU"), QStringLiteral("sZBA")} + amounts;
        const QStringList expressions = QStringList{QStringLiteral("zBU"), QStringLiteral("zBA")} + amountExpressions;
        const bool split = pensionSplit(p);
        wanted.push_back({Part::PensionNew, names, expressions, typeFilter(p) + (split ? ruleFilter(true) : QString()),
                          {}, false, [&p, split](const HeldCertificate& c) {
                              return typeHolds(p, c) && (!split || ruleHolds(true, c));
                          }});
        if (split)
            wanted.push_back({Part::PensionOld, names, expressions, typeFilter(p) + ruleFilter(false), {}, false,
                              [&p](const HeldCertificate& c) { return typeHolds(p, c) && ruleHolds(false, c); }});
    }
    if (p.CASS_CMOug158 == 1) {
        Wanted health{Part::Health, {QStringLiteral("baza")}, {kHealthAmount}, QString(), {}, true,
                      [&p](const HeldCertificate& c) { return healthHolds(p, c); }};
        health.filter = healthFilter(p, health.values);
        wanted.push_back(std::move(health));
    }
    if (wanted.empty()) return nullptr;
    auto combined = std::make_shared<CombinedSums>();
    // Out of the detailed mode nothing was written over them: they are as they stand.
    const std::shared_ptr<const HeldCertificates> held = s.held || p.CuDetFB > 0 ? s.held : heldCertificates(s);
    if (held) {
        for (const Wanted& r : wanted) {
            CombinedSums::Read read{r.part, r.names, {}};
            for (const QString& expression : r.expressions) {
                std::optional<Currency> sum;
                for (const HeldCertificate& c : *held) {
                    if (r.holds && !r.holds(c)) continue;
                    if (const std::optional<Currency> t = term(expression, c)) sum = sum.value_or(Currency()) + *t;
                }
                read.kept.push_back(sum ? Value(*sum) : r.coalesced ? Value(Currency()) : Value::null());
            }
            combined->reads.push_back(std::move(read));
        }
        return combined;
    }
    QStringList columns;
    std::vector<Value> values;
    for (size_t w = 0; w < wanted.size(); ++w) {
        const Wanted& r = wanted[w];
        for (qsizetype k = 0; k < r.expressions.size(); ++k) {
            const QString e = r.filter.isEmpty()
                                  ? r.expressions[k]
                                  : QStringLiteral("CASE WHEN 1=1") + r.filter + QStringLiteral(" THEN ") +
                                        r.expressions[k] + QStringLiteral(" END");
            const QString sum = QStringLiteral("SUM(") + e + QLatin1Char(')');
            // The names are quoted, with a capital: the server gives them back as they are
            // written, and the reading (by position) is not held by matching a folded name
            // against the statement's words on each employee's execution.
            columns << (r.coalesced ? QStringLiteral("coalesce(") + sum + QStringLiteral(", 0)") : sum) +
                           QStringLiteral(" AS \"C%1_%2\"").arg(w).arg(k);
            // Each expression holds its filter's markers.
            if (!r.filter.isEmpty()) values.insert(values.end(), r.values.begin(), r.values.end());
        }
    }
    values.insert(values.end(), s.keys.begin(), s.keys.end());
    const auto st = stravon::Kept(DBConn, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                              QStringLiteral(" FROM ") + s.table +
                                              QStringLiteral(" pfb WHERE pfb.Cod_Unit=? AND pfb.Anul=? AND "
                                                             "pfb.Luna=? AND pfb.Marca=?"));
    const std::shared_ptr<stravon::DBRecordset> rs = st->Query(values);
    int at = 0;
    for (const Wanted& r : wanted) {
        CombinedSums::Read read{r.part, r.names, {}};
        for (qsizetype k = 0; k < r.expressions.size(); ++k, ++at)
            read.kept.push_back(rs && !rs->Eof() ? rs->Fields()->Item(at)->Value() : Value::null());
        combined->reads.push_back(std::move(read));
    }
    return combined;
}

// ---- The whole computation ----

void compute(const PayRecord& rcs, const Scope& scope) {
    Scope s = scope;
    if (scope.p.CuDetFB > 0) s.held = certificateAmounts(scope);
    s.combined = combinedSums(s);

    const CertificateTexts& texts = certificateTexts();
    const Sums all = sums(s, texts.sums, s.keys, [&s] { return stretchSums(s, false); }, Part::All);
    rcs[fields::kZBCal].set(int16_t(all.days("sZBCal")));
    rcs[fields::kZBLNp].set(int16_t(all.days("sZBLNp")));
    rcs[fields::kZBUni].set(int16_t(all.days("sZBU")));
    rcs[fields::kLBUni].set(all.money("sLBU"));
    rcs[fields::kZBCAS].set(int16_t(all.days("sZBA")));
    rcs[fields::kLBCAS].set(all.money("sLBA"));

    // Child care. Without such days this month the fields are cleared, so that a
    // certificate deleted since the last run leaves nothing behind.
    const Sums child = sums(s, texts.childSums, s.keys, [&s] { return stretchSums(s, true); }, Part::Child);
    const int childDays = int(child.days("sZBU") + child.days("sZBA"));
    if (childDays != 0) {
        rcs[fields::kZBICop].set(int16_t(childDays));
        rcs[fields::kLBICop].set(child.money("sLBU") + child.money("sLBA"));
        rcs[fields::kZBCAS].set(int16_t(num(rcs[fields::kZBCAS].value()) - childDays));
    } else {
        rcs[fields::kZBICop].set(int16_t(0));
        rcs[fields::kLBICop].set(Currency());
    }

    // The sick-leave sums exempt from income tax.
    Currency exempt = s.p.BoIcScImp > 0 ? cur(rcs[fields::kLBICop].value()) : Currency();
    for (const ExemptType& e : exemptTypes(s.p)) {
        if (!e.on) continue;
        const Sums r = sums(s, QStringLiteral("SELECT ") + kAmounts + QStringLiteral(" FROM ") + s.table +
                                QLatin1String(Scope::kWhere) + QStringLiteral(" AND CodBoala=%1").arg(e.type),
                            s.keys, {}, e.part);
        const Currency a = r.money("sLBU") + r.money("sLBA");
        if (num(s.p.ModDedFB) == 0) {
            exempt += a;
            continue;
        }
        Currency net = a - kCiCAS(s.p, a, i16(rcs[fields::kBenefFC].value()));
        if (s.p.monthKey() >= kKeyJanuary2024 && s.p.monthKey() <= kKeyMarch2024)
            net -= whole(0.01 * num(s.p.Ca_AsS) * a.toDouble());
        exempt += net;
    }
    rcs[fields::kSumeScutImp].set(exempt);

    pensionOnSickDays(rcs, s);
    healthBase(rcs, s);
}

}  // namespace

std::optional<CalcFBFailure> CalcFB(const PayRecord& rcs, const PayRecord&, const MonthParams& p) {
    Value marca;
    try {
        marca = rcs[fields::kMarca].value();
        const Scope s{p,
                      certificateTexts().table,
                      {Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(marca.toInt32())},
                      HasNoRows(p, EmployeeTable::SickLeave, marca.toInt32()),
                      nullptr,
                      nullptr};
        compute(rcs, s);
        return std::nullopt;
    } catch (...) {
        const corvalt::Error e = detail::CurrentError();
        try {
            for (const CodeColumn* f : {&fields::kZBCal, &fields::kZBLNp, &fields::kZBUni, &fields::kZBCAS,
                                        &fields::kZBICop, &fields::kZBcCASFB, &fields::kZCASOUG82018})
                rcs[*f].set(int16_t(0));
            for (const MoneyColumn* f : {&fields::kLBUni, &fields::kLBCAS, &fields::kLBICop,
                                         &fields::kBcCiCASFB, &fields::kBzCASOUG82018})
                rcs[*f].set(Currency());
        } catch (...) {
            // The record itself is unusable: the caller does not store it.
        }
        Host().logError(QStringLiteral("Eroare de calcul - MyModSF::CalcFB - Marca - ") + marca.toText().trimmed(),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        Tell(QStringLiteral("Nu s-au putut calcula foile de boala !") + detail::kLf2 +
                              QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                          kTitle, detail::kStopIcon);
        return CalcFBFailure{e.number(), e.description()};
    }
}

}  // namespace myModSF

}  // namespace corvalt::payrun
