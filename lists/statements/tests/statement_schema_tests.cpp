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
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/tests/listcore_support.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::listcoretest {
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
    GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-M.DIR;2-M.IND"));
    exec(QStringLiteral("UPDATE pCorvalt SET Retea=2 WHERE Marca=3"));
    exec(QStringLiteral("UPDATE pExtensii SET AsocCont=7 WHERE Marca=3"));
    const liststesting::ClientObjects client(*DBConn);
    modLsStPl::SuntBrenlow = true;
    state().level(0, true).level(1, false).level(2, false).order(2);
    auto rs = modLsStPl::GetRcsLsStPlExtins(4, 0, 0, -1, 0);
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->Eof());
    // The statement's first row, Vasilescu, now of network 2 with association account 7.
    EXPECT_EQ(rs->Fields()->Item("Marca")->Value().toInt32(), 3);
    EXPECT_EQ(rs->Fields()->Item("retea_text")->Value().toText(), QStringLiteral("M.IND / 7"));
    modApp::FlushExecLog();
    QFile trace(TraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("FROM pCorvalt cn WHERE cn.Cod_Unit=ps.cod_unit"))) << "the net test";
    EXPECT_FALSE(text.contains(QStringLiteral("Corvalt_CastigNet")));
    modApp::SetSynchronousExecLog(false);
    TraceFile.clear();
}

// The client's network text as the database computes it: the program's body on
// SQLite, the body with the unit's list written in on PostgreSQL.
TEST_F(StatementSchemaTest, TheClientsNetworkTextByNetworkAndAccount) {
    const char* const standard = "0-TESA;1-M.DIR;2-M.IND";
    const char* const extended = "0-TESA;1-M.DIR;2-M.IND;3-X";
    struct Case {
        const char* list;
        const char* retea;
        const char* asoccont;
        const char* text;
    };
    const Case cases[] = {
        {standard, "1", "0", "M.DIR"},
        {standard, "0", "4", "TESA / 4"},
        {standard, "7", "0", ""},
        {standard, "7", "12", " / 12"},
        {standard, "3", "5", " / 5"},
        // The unit's list extends the standard one: code 3 has a name, the others keep theirs.
        {extended, "3", "5", "X / 5"},
        {extended, "2", "0", "M.IND"},
        // A Null network has no name, a Null account counts as 0.
        {standard, "NULL", "4", " / 4"},
        {standard, "1", "NULL", "M.DIR"},
        // A quote in a name, a negative account; a code named twice takes its first name.
        {"0-TESA;4-D'Arc", "4", "-2", "D'Arc / -2"},
        {"1-Atelier;1-Birou", "1", "0", "Atelier"},
        // A unit without a list: no code has a name.
        {"", "0", "3", " / 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " (" + c.retea + ", " + c.asoccont + ")");
        GCf_ReteaMat = modGenerals::CodeListToMat(QLatin1String(c.list));
        const liststesting::ClientObjects client(*DBConn);
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Corvalt_ReteaText(CAST(%1 AS INTEGER), CAST(%2 AS INTEGER)) AS t").arg(c.retea, c.asoccont));
        const Value text = rs->Fields()->Item("t")->Value();
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text.toText(), QString::fromUtf8(c.text));
    }
}

// The client's objects are installed, never prepared with the schema: after an
// installation and its removal neither that database nor a new one has them.
TEST_F(StatementSchemaTest, ANewDatabaseHasNeitherClientObject) {
    const bool postgres = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    auto functions = [](stravon::DBConnection& conn) {
        return conn.Execute(QStringLiteral("SELECT COUNT(*) AS n FROM pg_proc WHERE proname = 'corvalt_reteatext'"))
            ->Fields()
            ->Item("n")
            ->Value()
            .toInt32();
    };
    {
        const liststesting::ClientObjects client(*DBConn);
        EXPECT_TRUE(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_SuntBrenlow")));
        if (postgres) {
            EXPECT_EQ(functions(*DBConn), 1);
        }
    }
    const auto fresh = liststesting::CreateListDatabase();
    for (stravon::DBConnection* conn : {DBConn.get(), fresh.get()}) {
        EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("Corvalt_SuntBrenlow")));
        if (postgres) {
            EXPECT_EQ(functions(*conn), 0);
        }
    }
}

}  // namespace
}  // namespace corvalt::lists::listcoretest
