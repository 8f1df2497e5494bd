// What the extended statements need of the schema: the columns of the extended pay
// row that the statements step adds, on the table and its twin, and the other
// deductions that the record set names without an alias, each in exactly one of
// its tables; and the client's network text when the database has the client's
// objects.
#include <QFile>
#include <QTemporaryDir>

#include "data/Catalogue.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/SqlFunctions.h"
#include "lists/StatementRecordset.h"
#include "lists/tests/listcore_support.h"
#include "shell/modApp.h"

namespace listcoretest {
namespace {

using corvalt::Value;

class StatementSchemaTest : public ListCoreTest {};

TEST_F(StatementSchemaTest, TheStatementsColumnsAreOnTheExtendedRowAndItsTwin) {
    stravon::CatalogueSnapshot catalogue(*DBConn);
    for (const char* table : {"pExtensii", "pArhExtensii"})
        for (const char* column : {"Clasa", "Gradatia", "ledger", "ValStimDim"})
            EXPECT_TRUE(catalogue.ColumnExists(QLatin1String(table), QLatin1String(column))) << table << "." << column;
    // A text class and step (as wide as the hospital plug-in writes them), an amount of reduced incentives.
    exec(QStringLiteral("UPDATE pExtensii SET Clasa='IV', Gradatia='2', ledger='L-01', ValStimDim=12.5 WHERE Marca=1"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT Clasa, Gradatia, ledger, ValStimDim FROM pExtensii WHERE Marca=1 "
                                             "AND Anul=2024 AND Luna=5"));
    EXPECT_EQ(rs->Fields()->Item("Clasa")->Value().toText(), QStringLiteral("IV"));
    EXPECT_EQ(rs->Fields()->Item("ValStimDim")->Value().toDouble(), 12.5);
}

TEST_F(StatementSchemaTest, EachOtherDeductionIsInExactlyOneTableOfTheStatement) {
    stravon::CatalogueSnapshot catalogue(*DBConn);
    const char* const deductions[] = {"LeiMobilitateDedLC", "LeiHranaDedLC",     "LeiChirieDedLC",
                                      "LeiTurismDedLC",     "LeiPensieDedLC",    "LeiSanatateDedLC",
                                      "LeiTeleMuncaDedLC",  "LeiSportDedLC",     "SumaDedIMP",
                                      "LeiSportAngajatDedLC", "DiurnaTotal_ded", "LeiEduUnitateDed",
                                      "LeiEduAngajatDed"};
    for (const char* prefix : {"p", "pArh"})
        for (const char* column : deductions) {
            int tables = 0;
            for (const char* stem : {"Person", "Corvalt", "Functii", "LocMunca", "Meserii", "Extensii", "CoPlata"})
                if (catalogue.ColumnExists(QLatin1String(prefix) + QLatin1String(stem), QLatin1String(column))) ++tables;
            EXPECT_EQ(tables, 1) << prefix << " " << column;
        }
}

TEST_F(StatementSchemaTest, TheClientsNetworkTextAndTheTraceOfTheStatement) {
    QTemporaryDir dir;
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    modApp::SetSynchronousExecLog(true);
    modLsStPl::SuntBrenlow = true;
    state().level(0, true).level(1, false).level(2, false).order(2);
    auto rs = modLsStPl::GetRcsLsStPlExtins(4, 0, 0, -1, 0);
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item("retea_text")->Value().toText(), QStringLiteral("R0/0"));
    modApp::FlushExecLog();
    QFile trace(TraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("FROM pCorvalt cn WHERE cn.Cod_Unit=ps.cod_unit"))) << "the net test";
    EXPECT_FALSE(text.contains(QStringLiteral("Corvalt_CastigNet")));
    modApp::SetSynchronousExecLog(false);
    TraceFile.clear();
}

// The client's function, known to every connection opened after it.
const bool reteaText = [] {
    stravon::SqlFunction f;
    f.name = QStringLiteral("Corvalt_ReteaText");
    f.arity = 2;
    f.body = [](const std::vector<Value>& a) {
        return Value(QStringLiteral("R") + a[0].toInvariantString() + QLatin1Char('/') + a[1].toInvariantString());
    };
    f.postgresArguments = {{QStringLiteral("retea"), QStringLiteral("INTEGER")},
                           {QStringLiteral("asoccont"), QStringLiteral("INTEGER")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    f.postgresLanguage = QStringLiteral("sql");
    f.postgresBody = QStringLiteral("SELECT 'R' || CAST(retea AS VARCHAR) || '/' || CAST(asoccont AS VARCHAR)");
    stravon::RegisterSqlFunction(f);
    return true;
}();

}  // namespace
}  // namespace listcoretest
