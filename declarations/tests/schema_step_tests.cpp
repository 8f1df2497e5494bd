// The declarations' schema step: run again on a database that has it, and on one where
// an earlier build left a smaller pXA11 without its twin, it ends with the same
// tables, twins and columns; the unit row gets the columns the employer data read.
#include <gtest/gtest.h>

#include <QSet>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "shell/tests/ShellTestSupport.h"

namespace {

const char* const kTables[] = {"pXA11",   "pArhXA11", "pXA12", "pArhXA12", "pXA11ST",   "pArhXA11ST",
                               "pXA12ST", "pArhXA12ST", "pXITM", "pArhXITM", "pZileLuna"};

// The folded column names of every declaration table.
QMap<QString, QSet<QString>> shapeOf(stravon::DBConnection& conn) {
    stravon::CatalogueSnapshot::Of(conn)->Refresh();
    QMap<QString, QSet<QString>> out;
    for (const char* t : kTables) {
        if (!stravon::Dialect::ObjectExists(conn, QLatin1String(t))) continue;
        auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(t)));
        QSet<QString> cols;
        for (const auto& f : *rs->Fields()) cols.insert(f->Name().toLower());
        out[QString::fromLatin1(t).toLower()] = cols;
    }
    return out;
}

void runStep(stravon::DBConnection& conn) {
    for (const auto& s : corvalt::schema::Steps())
        if (s.name() == QLatin1String("declarations.1")) {
            corvalt::schema::StepContext step(conn);
            s.apply(step);
            step.flush();
            return;
        }
    FAIL() << "no step declarations.1";
}

TEST(DeclarationsStep, AgainAndOverAnEarlierTableEndsWithTheSameShape) {
    auto fresh = corvalt::fixture::CreateEmptyDatabase();
    const auto shape = shapeOf(*fresh);
    ASSERT_EQ(shape.size(), int(std::size(kTables)));
    EXPECT_TRUE(shape.value(QStringLiteral("pxa11")).contains(QStringLiteral("nrz_cfp")));
    EXPECT_EQ(shape.value(QStringLiteral("pxa12st")), shape.value(QStringLiteral("pxa12")));
    EXPECT_EQ(shape.value(QStringLiteral("parhxitm")), shape.value(QStringLiteral("pxitm")));
    const int rules = fresh->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM resParam WHERE "
                                                    "ResID='Corvalt.DeclCASValid'"))
                          ->GetFldAsLong(QStringLiteral("N"));
    EXPECT_EQ(rules, 4);

    runStep(*fresh);
    runStep(*fresh);
    EXPECT_EQ(shapeOf(*fresh), shape);
    EXPECT_EQ(fresh->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM resParam WHERE ResID='Corvalt.DeclCASValid'"))
                  ->GetFldAsLong(QStringLiteral("N")),
              rules)
        << "the starter rules come once";

    auto earlier = corvalt::fixture::CreateEmptyDatabase();
    for (const char* t : {"pXA11", "pArhXA11"}) earlier->Execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    earlier->Execute(QStringLiteral("CREATE TABLE pXA11 (ID INTEGER, Cod_Unit INTEGER, AN INTEGER, LN INTEGER, "
                                    "Marca INTEGER, NN INTEGER)"));
    earlier->Execute(QStringLiteral("INSERT INTO pXA11 (ID, Cod_Unit, AN, LN, Marca, NN) VALUES (1, 1, 2024, 5, 1, 20)"));
    runStep(*earlier);
    EXPECT_EQ(shapeOf(*earlier), shape);
    // The row kept, the new columns at their defaults.
    auto rs = earlier->Execute(QStringLiteral("SELECT NN, TT, TV FROM pXA11 WHERE Marca=1"));
    ASSERT_FALSE(rs->IsEmpty());
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("NN")), 20);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("TT")), 0);
    EXPECT_EQ(rs->GetFldAsDouble(QStringLiteral("TV")), 0.0);

    for (const char* t : {"CFGCorvalt", "ArhCFGCorvalt"})
        for (const char* c : {"Sters", "CodJud", "AdrCP"})
            EXPECT_TRUE(stravon::Dialect::ColumnExists(*fresh, QLatin1String(t), QLatin1String(c))) << t << "." << c;
}

}  // namespace
