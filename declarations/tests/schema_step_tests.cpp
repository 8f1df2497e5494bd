// The declarations' schema steps: run again on a database that has it, and on one where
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
#include "schema/ChargedBase.h"
#include "schema/DeclarationDays.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::declarations {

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

void runStep(stravon::DBConnection& conn, const char* name) {
    for (const auto& s : corvalt::schema::Steps())
        if (s.name() == QLatin1String(name)) {
            corvalt::schema::StepContext step(conn);
            s.apply(step);
            step.flush();
            return;
        }
    FAIL() << "no step " << name;
}

// Every step of the declarations' area again, in their order: a step added to the area
// is run with the ones before it.
void runAreaSteps(stravon::DBConnection& conn) {
    int run = 0;
    for (const auto& s : corvalt::schema::Steps())
        if (s.area == QLatin1String("declarations")) {
            corvalt::schema::StepContext step(conn);
            s.apply(step);
            step.flush();
            ++run;
        }
    ASSERT_GT(run, 0) << "no step of the declarations";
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

    runAreaSteps(*fresh);
    runAreaSteps(*fresh);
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
    runAreaSteps(*earlier);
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

// A database made before the take-overs counted the hours holds their first texts,
// which read the day box alone (and the unemployment base in every month, and the
// pension total with the sick-leave contribution added whatever the option): the steps
// that follow give it the texts of a new database; a template the unit changed stays.
// (The pension take-over's first texts also declared Baza_CiCAS whatever the pay took
// off it, and the budget's amounts as BASS under the sick-leave option.)
TEST(DeclarationsStep, TheFirstTakeOverTextsGiveWayAndAChangedOneStays) {
    auto conn = corvalt::fixture::CreateEmptyDatabase();
    const auto texts = [&](const char* key) {
        QStringList out;
        auto rs = conn->Execute(QStringLiteral("SELECT CData FROM resParam WHERE ResID='%1' ORDER BY ID")
                                    .arg(QLatin1String(key)));
        for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(0)->Value().toText();
        return out;
    };
    using corvalt::schema::DeclaredDaysSql;
    const QString dayBox = QStringLiteral("CAST(ROUND(COALESCE(Ps.ZileEfLuc, 0)) AS INTEGER)");
    const QString sickLeaveContribution = QStringLiteral("ROUND(COALESCE(Ps.Bc_CiCASFB, 0) * @CASin / 100)");
    const struct {
        const char* key;
        std::vector<const char*> steps;
        std::vector<std::pair<QString, QString>> first;  // what the first text held instead
    } templates[] = {
        {"Corvalt.DeclCASAsigPrelGen",
         {"declarations-pension.2", "declarations-pension.3", "declarations-pension.4", "declarations-pension.5"},
         {{DeclaredDaysSql(QStringLiteral("Ps"), corvalt::schema::ExtensionsOfTemplateMonth()), dayBox},
          {QStringLiteral("CASE WHEN @FBdAsS > 0 THEN 0 ELSE ") + sickLeaveContribution + QStringLiteral(" END"),
           sickLeaveContribution},
          // The bases as the pay charged them: the income less what it took off, and the
          // indemnities' CAS base under the sick-leave option.
          {corvalt::schema::ChargedBaseSql(QStringLiteral("Ps"), "Baza_CiCAS", "SumaDedCAS"),
           QStringLiteral("COALESCE(Ps.Baza_CiCAS, 0)")},
          {QStringLiteral("CASE WHEN @FBdAsS > 0 THEN COALESCE(Ps.Bc_CiCASFB, 0) ELSE COALESCE(F.LBASS, 0) END"),
           QStringLiteral("COALESCE(F.LBASS, 0)")},
          // The certificates' unpaid days among the benefit days.
          {QStringLiteral("COALESCE(FB.zBu, 0) + COALESCE(FB.zBa, 0) + COALESCE(FB.zBLNp, 0)"),
           QStringLiteral("COALESCE(FB.zBu, 0) + COALESCE(FB.zBa, 0)")},
          {QStringLiteral("zBu, zBa, zBLNp, LBa"), QStringLiteral("zBu, zBa, LBa")}}},
        {"Corvalt.DeclSomAsigPrelGen", {"declarations-somaj.4"},
         {{DeclaredDaysSql(QStringLiteral("Ps"), QStringLiteral("@pExtensii")), dayBox},
          {QStringLiteral("CAST(ROUND(") + corvalt::schema::HoursWorkedSql(QStringLiteral("Ps")) +
               QStringLiteral(") AS INTEGER)"),
           QStringLiteral("CAST(ROUND(COALESCE(Ps.OreEfLuc, 0)) AS INTEGER)")},
          {QStringLiteral("CASE WHEN @AN * 12 + @LN >= 24217 THEN COALESCE(Ps.Baza_CAsM, 0) ELSE "
                          "COALESCE(Ps.Baza_CiSom, 0) END"),
           QStringLiteral("COALESCE(Ps.Baza_CiSom, 0)")}}},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.key);
        const QStringList current = texts(t.key);
        ASSERT_GE(current.size(), 2);
        // Every row back to its first text, the last one changed by the unit.
        auto rs = conn->Execute(QStringLiteral("SELECT ID, CData FROM resParam WHERE ResID='%1' ORDER BY ID")
                                    .arg(QLatin1String(t.key)));
        std::vector<std::pair<QString, QString>> rows;
        for (; rs && !rs->Eof(); rs->MoveNext())
            rows.emplace_back(rs->Fields()->Item(0)->Value().toText(), rs->Fields()->Item(1)->Value().toText());
        QStringList first;
        for (size_t i = 0; i < rows.size(); ++i) {
            QString text = rows[i].second;
            for (const auto& [now, before] : t.first) {
                EXPECT_TRUE(text.contains(now)) << "row " << i;
                text.replace(now, before);
            }
            if (i + 1 == rows.size()) text += QStringLiteral(" AND 2 = 2");
            first << text;
            conn->Execute(QStringLiteral("UPDATE resParam SET CData='%1' WHERE ID=%2")
                              .arg(QString(text).replace(QLatin1Char('\''), QStringLiteral("''")), rows[i].first));
        }
        for (const char* step : t.steps) runStep(*conn, step);
        QStringList expected = current;
        expected.last() = first.last();
        EXPECT_EQ(texts(t.key), expected);
    }
}

}  // namespace

}  // namespace corvalt::declarations
