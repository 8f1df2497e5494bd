// Every value column of the employee's month stands in one table: the queries that
// read whole rows of several tables ("SELECT Ex.*, Ps.* ...") find a field by its
// name, and a second column of that name would hide behind the first. The joins are
// listed once here; a new one that reads whole rows belongs in the list.
#include <gtest/gtest.h>

#include <QSet>

#include <map>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using namespace corvalt::schema;
namespace fixture = corvalt::fixture;

namespace {

// A column a join names beside the whole rows: the table it comes from ("" for a
// computed one) and the name the row carries it under.
struct Named {
    const char* table;
    const char* name;
};

// A query of the program that reads whole rows of `whole` (in the order it gives
// them) and the columns `named`; `archive` when it also reads the archive twins.
struct StarJoin {
    const char* reader;
    std::vector<const char*> whole;
    std::vector<Named> named;
    bool archive;
};

const std::vector<StarJoin>& starJoins() {
    static const std::vector<StarJoin> joins = {
        {"payrun/PayRun.cpp (the payroll run)",
         {"pExtensii", "pCorvalt"},
         {{"pPerson", "CodBanca"}, {"pConcStat", "CoNrTransa"}},
         true},
        {"staff/frmC_FisaSal.cpp (the pay sheet)",
         {"pExtensii", "pCorvalt"},
         {{"pPerson", "CodBanca"}, {"pPerson", "CNP"}, {"pConcStat", "CoNrTransa"}},
         true},
        {"slips/frmC_Flut.cpp (the grid pay slip)",
         {"pCorvalt", "pExtensii"},
         {{"pLocMunca", "Den_LocM"},
          {"pTranse", "NivelSalQ"},
          {"", "nrcopiiminori"},
          {"", "RestPl"},
          {"", "coramas"}},
         true},
        {"pay/frmC_DatoAnga.cpp (the pay row of the debts window)",
         {"pExtensii"},
         {{"pCorvalt", "Marca"},      {"pCorvalt", "Nume_Pren"}, {"pCorvalt", "Ind"},
          {"pCorvalt", "Salar"},      {"pCorvalt", "SalBaza"},   {"pCorvalt", "Brut"},
          {"pCorvalt", "CastigBrut"}, {"pCorvalt", "Ore_Zi"},    {"pCorvalt", "TarifOrar"},
          {"pCorvalt", "OreEfLuc"},   {"pCorvalt", "ZStudii"},   {"", "SalarNet"},
          {"pCorvalt", "ValBrutDimL118"}, {"pCorvalt", "ValCastigBrutDimL118"}},
         true},
        {"pay/frmC_DatoAnga.cpp (the debts list)",
         {"pDatorii"},
         {{"pCodDat", "TipDatorie"}, {"pCorvalt", "Nume_Pren"}, {"pCorvalt", "Ind"}, {"", "cMarca"},
          {"pBenDat", "Den_Bene"}},
         true},
        {"paysums/SumsCommon.cpp (the sums lists)",
         {"pCorvalt"},
         {{"pLocMunca", "Den_LocM"}, {"pFunctii", "Den_Func"}},
         true},
        {"month/modArhivareRoll.cpp (the pay rows with extensions)",
         {"pCorvalt"},
         {{"pExtensii", "Stimulente"},
          {"pExtensii", "AlteFond"},
          {"pExtensii", "ZSoTeh"},
          {"pExtensii", "LeiSoTeh"},
          {"pExtensii", "DifBCCiCAS"}},
         false},
        {"month/modArhivareRoll.cpp (the contribution bases)", {"pBazeCAS"}, {{"pCorvalt", "InAct"}}, false},
        {"month/modArhivareRoll.cpp (the leave statistics)",
         {"pConcStat"},
         {{"pCorvalt", "zB_Uni"}, {"pCorvalt", "zB_CAS"}, {"pCorvalt", "zB_Cal"}, {"pExtensii", "zConc"}},
         false},
        {"month/modArhivareRoll.cpp (the leave carried over)",
         {"pCorvalt"},
         {{"pExtensii", "ZCompCoAnt"}, {"pExtensii", "ZCompConc"}},
         false},
        {"staff/frmC_DaPers.cpp (the personal data)",
         {"pPerson"},
         {{"pMeserii", "Den_Mese"}, {"pLocMunca", "Den_LocM"}},
         true},
        {"time/presence/mod_DPontZiLists.cpp (the daily presence)",
         {"pDPontZi"},
         {{"pPerson", "Nume_Pren"}, {"pLocMunca", "Den_LocM"}},
         true},
        {"time/cards/frmC_PontEl.cpp (the electronic timesheet)",
         {"pPontElCent"},
         {{"pCorvalt", "PsMarca"},
          {"", "cMarca"},
          {"pCorvalt", "Nume_Pren"},
          {"pCorvalt", "Ore_Normat"},
          {"pCorvalt", "Ore_Zi"}},
         true},
        {"time/daily/mod_PontZi.cpp (the daily timesheet)",
         {"pPontZi"},
         {{"pCorvalt", "Nume_Pren"}, {"pCorvalt", "Ore_Zi"}},
         true},
    };
    return joins;
}

// The keys every month table shares, read on purpose under either table's name.
bool isKey(const QString& column) {
    static const QSet<QString> keys = {QStringLiteral("cod_unit"), QStringLiteral("anul"), QStringLiteral("luna"),
                                       QStringLiteral("marca")};
    return keys.contains(column.toLower());
}

QString archived(const char* table) {
    return ArchiveNameOf(QLatin1String(table));
}

int rows(stravon::DBConnection& conn, const QString& sql) {
    int n = 0;
    auto rs = conn.Execute(sql);
    for (; !rs->Eof(); rs->MoveNext()) ++n;
    rs->CloseRecordset();
    return n;
}

QStringList columnsOf(stravon::DBConnection& conn, const QString& table) {
    QStringList out;
    auto rs = conn.Execute(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=0"));
    for (int i = 0; i < rs->Fields()->Count(); ++i) out << rs->Fields()->Item(i)->Name();
    rs->CloseRecordset();
    return out;
}

}  // namespace

// Each value column stands once among what one join reads; the month keys may repeat.
TEST(OwnerTest, NoValueColumnStandsTwiceInARowOfAJoin) {
    auto conn = fixture::CreateEmptyDatabase();
    QStringList found;
    for (const StarJoin& join : starJoins()) {
        for (const bool archive : {false, true}) {
            if (archive && !join.archive) continue;
            // name (folded) -> the tables it comes from
            std::map<QString, QStringList> sources;
            for (const char* t : join.whole) {
                const QString table = archive ? archived(t) : QLatin1String(t);
                ASSERT_TRUE(stravon::CatalogueSnapshot::Of(*conn)->UserTableExists(table))
                    << join.reader << ": " << table.toStdString();
                for (const QString& c : columnsOf(*conn, table)) sources[c.toLower()] << table;
            }
            for (const Named& n : join.named) {
                const QString table = QLatin1String(n.table);
                const QString from = table.isEmpty() ? QStringLiteral("(calculat)")
                                                     : archive ? archived(n.table) : table;
                QStringList& s = sources[QString::fromLatin1(n.name).toLower()];
                // A column named beside the whole rows of its own table is the same value.
                if (!s.contains(from)) s << from;
            }
            for (const auto& [column, tables] : sources)
                if (tables.size() > 1 && !isKey(column))
                    found << QStringLiteral("%1: %2 in %3")
                                 .arg(QLatin1String(join.reader), column, tables.join(QStringLiteral(", ")));
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A database made before the columns had one table: what the second copies hold is
// carried to the owner where it holds nothing, a value that differs or has no owner
// row is reported, and the copies are gone from the tables and their twins.
TEST(OwnerTest, SecondCopiesAreCarriedToTheirOwnerAndDropped) {
    auto conn = fixture::CreateEmptyDatabase();
    const QString zero = QStringLiteral("0");
    {
        StepContext old(*conn);
        const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
        const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
        for (const char* c : {"Penal", "SalBz3", "Pr_SalBz3", "SalBaza_S"})
            old.ensureColumn(corvalt, Money(QLatin1String(c)).byDefault(zero));
        old.ensureColumn(extensii, Money(QStringLiteral("OreInvo")).byDefault(zero));
        old.ensureColumn(extensii, Int(QStringLiteral("CoNrTransa")).byDefault(zero));
    }
    auto insert = [&](const QString& table, const QString& columns, const QString& values) {
        fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca%2) VALUES (%3)")
                                 .arg(table, columns, values));
    };
    // 1: every value in the second copy only; 2: both copies hold a penalty; 3: no pay
    // row beside the extension row; 4 (archived April): the twins.
    insert(QStringLiteral("pCorvalt"), QStringLiteral(",Penal,SalBz3,Pr_SalBz3,SalBaza_S,OreInvo"),
           QStringLiteral("1,2024,5,1,120.5,300,10,4000,0"));
    insert(QStringLiteral("pExtensii"), QStringLiteral(",OreInvo,CoNrTransa"), QStringLiteral("1,2024,5,1,16,2"));
    insert(QStringLiteral("pConcStat"), QString(), QStringLiteral("1,2024,5,1"));
    insert(QStringLiteral("pCorvalt"), QStringLiteral(",Penal"), QStringLiteral("1,2024,5,2,10"));
    insert(QStringLiteral("pExtensii"), QStringLiteral(",Penal"), QStringLiteral("1,2024,5,2,20"));
    insert(QStringLiteral("pExtensii"), QStringLiteral(",OreInvo"), QStringLiteral("1,2024,5,3,8"));
    insert(QStringLiteral("pArhCorvalt"), QStringLiteral(",Penal"), QStringLiteral("1,2024,4,4,50"));
    insert(QStringLiteral("pArhExtensii"), QStringLiteral(",OreInvo"), QStringLiteral("1,2024,4,4,4.5"));
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'pay-owners.1'"));

    const UpgradeResult result = Upgrade(*conn);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("pay-owners.1")});
    ASSERT_EQ(result.notices.size(), 2) << result.notices.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(result.notices[0].contains(QStringLiteral("Penal"))) << result.notices[0].toStdString();
    EXPECT_TRUE(result.notices[1].contains(QStringLiteral("OreInvo"))) << result.notices[1].toStdString();

    auto value = [&](const char* column, const char* table, int month, int marca) {
        auto rs = conn->Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%3 AND "
                                               "Marca=%4")
                                    .arg(QLatin1String(column), QLatin1String(table))
                                    .arg(month)
                                    .arg(marca));
        return rs->Eof() ? -1.0 : rs->Fields()->Item(0)->Value().toDouble();
    };
    EXPECT_EQ(value("Penal", "pExtensii", 5, 1), 120.5);
    EXPECT_EQ(value("SalBz3", "pExtensii", 5, 1), 300);
    EXPECT_EQ(value("Pr_SalBz3", "pExtensii", 5, 1), 10);
    EXPECT_EQ(value("SalBaza_S", "pExtensii", 5, 1), 4000);
    EXPECT_EQ(value("OreInvo", "pCorvalt", 5, 1), 16);
    EXPECT_EQ(value("CoNrTransa", "pConcStat", 5, 1), 2);
    EXPECT_EQ(value("Penal", "pExtensii", 5, 2), 20);
    EXPECT_EQ(value("Penal", "pArhExtensii", 4, 4), 50);
    EXPECT_EQ(value("OreInvo", "pArhCorvalt", 4, 4), 4.5);
    for (const char* table : {"pCorvalt", "pArhCorvalt"})
        for (const char* column : {"Penal", "SalBz3", "Pr_SalBz3", "SalBaza_S"})
            EXPECT_FALSE(stravon::Dialect::ColumnExists(*conn, QLatin1String(table), QLatin1String(column)))
                << table << "." << column;
    for (const char* table : {"pExtensii", "pArhExtensii"})
        for (const char* column : {"OreInvo", "CoNrTransa"})
            EXPECT_FALSE(stravon::Dialect::ColumnExists(*conn, QLatin1String(table), QLatin1String(column)))
                << table << "." << column;
    // The twins still take new rows.
    insert(QStringLiteral("pArhExtensii"), QStringLiteral(",Penal"), QStringLiteral("1,2024,4,5,1.25"));
    EXPECT_EQ(value("Penal", "pArhExtensii", 4, 5), 1.25);
}

// Dropping columns keeps the rows, the other columns' checks and the indexes; on SQLite
// also where a table constraint names a dropped column and where a kept row holds a
// value that an older check would not have let in.
TEST(OwnerTest, DroppedColumnsLeaveTheRestOfTheTable) {
    auto conn = fixture::CreateEmptyDatabase();
    const bool pg = stravon::testing::onPostgres();
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE pVechi (Cod_Unit INTEGER NOT NULL, Marca INTEGER NOT NULL, "
                                        "Suma NUMERIC(18,4), Rest NUMERIC(18,4), Nume VARCHAR(5), "
                                        "PRIMARY KEY (Cod_Unit, Marca), "
                                        "CONSTRAINT corvalt_num_Suma CHECK (Suma < 1000), "
                                        "CONSTRAINT corvalt_num_Rest CHECK (Rest < 1000))"));
    fixture::Exec(*conn, QStringLiteral("CREATE INDEX pVechi_Rest ON pVechi (Rest)"));
    if (!pg) fixture::Exec(*conn, QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 1, 5, 7.25, 'Ana'), (1, 2, 6, %1, 'Ion')")
                             .arg(pg ? QStringLiteral("8") : QStringLiteral("5000")));
    if (!pg) fixture::Exec(*conn, QStringLiteral("PRAGMA ignore_check_constraints = OFF"));

    StepContext step(*conn);
    step.dropColumns(QStringLiteral("pVechi"), {QStringLiteral("Suma"), QStringLiteral("Lipsa")});

    EXPECT_FALSE(stravon::Dialect::ColumnExists(*conn, QStringLiteral("pVechi"), QStringLiteral("Suma")));
    auto rs = conn->Execute(QStringLiteral("SELECT Marca, Rest, Nume FROM pVechi ORDER BY Marca"));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toDouble(), 7.25);
    EXPECT_EQ(rs->Fields()->Item(2)->Value().toText(), QStringLiteral("Ana"));
    rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toDouble(), pg ? 8 : 5000);
    rs->CloseRecordset();
    EXPECT_THROW(fixture::Exec(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 3, 2000, 'x')")),
                 corvalt::Error);
    EXPECT_THROW(fixture::Exec(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 1, 1, 'x')")), corvalt::Error);
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 3, 20, 'x')"));
    if (!pg) {
        EXPECT_EQ(rows(*conn, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'pVechi_Rest'")), 1);
    }
}

}  // namespace corvalt::schema
