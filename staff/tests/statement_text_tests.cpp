// A bound statement's text against the text builders' own composition: texts through
// DBUtils::QuoteSql between apostrophes, amounts as Currency writes them, dates as
// 'yyyy-mm-dd', NULL for no value.
#include <gtest/gtest.h>

#include "data/DBStatement.h"
#include "shell/DBUtils.h"

namespace corvalt::staff {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;

namespace {

QString text(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

TEST(StatementText, EqualsTheTextBuildersComposition) {
    const struct {
        const char* name;
        Value value;
        QString built;
    } cases[] = {
        {"apostrophes", Value("D'Artagnan l''ancien"), text(QStringLiteral("D'Artagnan l''ancien"))},
        {"empty text", Value(QString()), text(QString())},
        {"negative amount", Value(Currency::parse(QStringLiteral("-1250.75"))),
         Currency::parse(QStringLiteral("-1250.75")).toString()},
        {"amount below one", Value(Currency::parse(QStringLiteral("-0.01"))),
         Currency::parse(QStringLiteral("-0.01")).toString()},
        {"date", Value(Date::fromYmd(2024, 5, 31)), QLatin1Char('\'') + Date::fromYmd(2024, 5, 31).toIso() + QLatin1Char('\'')},
        {"null", Value::null(), QStringLiteral("NULL")},
        {"integer", Value(int16_t(-3)), QString::number(-3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stravon::SqlLiteral(c.value).toStdString(), c.built.toStdString()) << c.name;
    }
}

}  // namespace

}  // namespace corvalt::staff
