/*
 * Copies the month's parameters out of the GCf_ globals, and takes a text snapshot of the
 * configuration rows stored for the open unit and month. StoredConfiguration::Read puts the
 * database, the context and the rows of eight queries into one object; a single such object is
 * kept for the whole process until it is replaced or forgotten. Read needs DBConn open and the
 * unit, month and archive flag already set, since its queries are built from them.
 */
#include "shell/MonthParams.h"

#include <optional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"

namespace corvalt::shell {

// CORVALT_MONTH_PARAMS is the one list of parameters, expanded here into assignments: an entry X
// becomes p.X = GCf_X, while the _AS form serves members named differently from their global. A
// parameter added to the list is copied without a change here.
MonthParams MonthParams::Current() {
    MonthParams p;
#define CORVALT_MONTH_PARAM(name) p.name = GCf_##name;
#define CORVALT_MONTH_PARAM_AS(member, name) p.member = GCf_##name;
    CORVALT_MONTH_PARAMS(CORVALT_MONTH_PARAM, CORVALT_MONTH_PARAM_AS)
#undef CORVALT_MONTH_PARAM
#undef CORVALT_MONTH_PARAM_AS
    return p;
}

// Returns a changed copy and leaves this object as it was. Only members in the table go through
// MonthRate; a parameter not listed keeps its present value, so a new column of the month row has
// to be added here as well.
MonthParams MonthParams::RatesAsRead() const {
    // The month row's columns among the parameters (p[Arh]CfgLuna), kept as stored.
    static constexpr corvalt::Value MonthParams::*kMonthRow[] = {&MonthParams::SalMin,
                                                                 &MonthParams::SalMed,
                                                                 &MonthParams::SalMinConstructii,
                                                                 &MonthParams::SalMaxConstructii,
                                                                 &MonthParams::SalMinStudiiSuperioare,
                                                                 &MonthParams::NrSMed,
                                                                 &MonthParams::NrSMin,
                                                                 &MonthParams::CASplaf,
                                                                 &MonthParams::BenefConstructii,
                                                                 &MonthParams::BMIncluseInLimita,
                                                                 &MonthParams::OUG168ORD16_exclusive,
                                                                 &MonthParams::PCastigMed,
                                                                 &MonthParams::C_CASin,
                                                                 &MonthParams::C_CAS1,
                                                                 &MonthParams::C_CAS2,
                                                                 &MonthParams::C_CAS3,
                                                                 &MonthParams::C_CASamBp,
                                                                 &MonthParams::C_CASinConstructii,
                                                                 &MonthParams::Ca_Pen,
                                                                 &MonthParams::Ca_Som,
                                                                 &MonthParams::Ca_AsS,
                                                                 &MonthParams::Cu_AsS,
                                                                 &MonthParams::pCAsM,
                                                                 &MonthParams::pCAsMConstructii,
                                                                 &MonthParams::pFUSan,
                                                                 &MonthParams::DedPersBz,
                                                                 &MonthParams::LimDedPPriv,
                                                                 &MonthParams::LimDedPS,
                                                                 &MonthParams::PlfCDC,
                                                                 &MonthParams::Pr_ChProf,
                                                                 &MonthParams::Pr_DedAsPro,
                                                                 &MonthParams::Pr_DedSindi,
                                                                 &MonthParams::PretTichMasa,
                                                                 &MonthParams::curecalculimpozit,
                                                                 &MonthParams::tichetcadounumerar};
    MonthParams read = *this;
    for (corvalt::Value MonthParams::*member : kMonthRow) read.*member = MonthRate(read.*member);
    return read;
}

namespace {

// The rows of `sql`, every column, appended to `out`: a Null apart from any text.
void appendRows(const QString& sql, QString& out) {
    // Each value ends with 0x1f, each row with 0x1e and each query with 0x1d. A row holding "a"
    // and Null gives a, 0x1f, 0x01, 0x1f, 0x1e. An empty text leaves nothing before its 0x1f,
    // which tells it from Null.
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const auto fields = rs->Fields();
        for (int i = 0; i < fields->Count(); ++i) {
            const corvalt::Value v = fields->Item(i)->Value();
            out += v.isNull() ? QStringLiteral("\x01") : v.toInvariantString();
            out += QChar(0x1f);
        }
        out += QChar(0x1e);
    }
    // Written even when there are no rows, so an empty table keeps its place and rows of one query
    // cannot pass for those of the next.
    out += QChar(0x1d);
}

QString unitRowSql() {
    return QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=%1 AND Curent>0").arg(CCod_Unit);
}

// With SELECT * a column added to the table enters the snapshot by itself. `order` matters where a
// month has several rows: SQL promises no order without it, and the same rows in another order
// would give another text.
QString monthRowsSql(const char* table, const char* order = nullptr) {
    QString sql = QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QLatin1String(table)) + DBUtils::MonthWhere();
    if (order) sql += QStringLiteral(" ORDER BY ") + QLatin1String(order);
    return sql;
}

// Optional, so that nothing remembered differs from a remembered snapshot without rows.
std::optional<StoredConfiguration>& loaded() {
    static std::optional<StoredConfiguration> kept;
    return kept;
}

}  // namespace

StoredConfiguration StoredConfiguration::Read() {
    StoredConfiguration read;
    read.database_ = DBConn->ConnectionString();
    // Unit 1 in May 2024, outside the archive, gives "1/2024/5/0".
    read.context_ = QStringLiteral("%1/%2/%3/%4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(InArh ? 1 : 0);
    // The order of these calls is part of the text: snapshots can be compared only if taken in the
    // same order.
    appendRows(unitRowSql(), read.rows_);
    appendRows(monthRowsSql("CfgLuna"), read.rows_);
    appendRows(monthRowsSql("CfgExt"), read.rows_);
    appendRows(monthRowsSql("CfgSBzSp"), read.rows_);
    appendRows(monthRowsSql("CfgFB"), read.rows_);
    appendRows(monthRowsSql("Transe", "Tip, Cod, Ord, LimInf"), read.rows_);
    appendRows(monthRowsSql("Impozite", "Tip, Cod, LimInf, Ord"), read.rows_);
    appendRows(monthRowsSql("Deduceri", "NrPers"), read.rows_);
    return read;
}

void RememberLoadedConfiguration(StoredConfiguration read) {
    loaded() = std::move(read);
}

void ForgetLoadedConfiguration() {
    loaded().reset();
}

// Null when nothing is remembered. The pointer leads into the kept object:
// RememberLoadedConfiguration changes what it shows and ForgetLoadedConfiguration destroys it, so
// it must not be held across either.
const StoredConfiguration* LoadedConfiguration() {
    return loaded() ? &*loaded() : nullptr;
}

}  // namespace corvalt::shell
