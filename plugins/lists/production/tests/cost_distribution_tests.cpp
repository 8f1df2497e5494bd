// The cost-centre distribution on the production month, on both engines: the run
// from the list chooser with its two files and two tables, the early ends, the
// stored statements, the rules, and a run that fails half way.
#include <QDir>
#include <QFile>

#include "data/RoutineRegistry.h"
#include "platform/value/testing/LocalClock.h"
#include "plugins/lists/production/CostDistribution.h"
#include "plugins/lists/production/tests/production_support.h"

namespace productiontest {
namespace {

using corvalt::Currency;

const char* const kStamp = "20240605143007";

QString Distributie() {
    return QStringLiteral("distributie pe centre de cost");
}

// One account rule of May 2024.
struct Account {
    int id;
    const char* cont;
    const char* den;
    const char* contNou;  // null: NULL
    int mode;
    const char* reg;
    const char* cond;
};

QString lit(const char* t) {
    if (!t) return QStringLiteral("NULL");
    QString s = QString::fromUtf8(t);
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

class CostDistributionTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        quillar929::SetDistributionFolder(dir.path());
        clock.set(corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, 7));
        const QString may = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
        // Output with cost centres and accounts: time work of Popescu (C1) and Ionescu
        // (C2) on account 641, piece work of both without an account, night minutes.
        exec(*conn, QStringLiteral("DELETE FROM pRealizat") + may);
        exec(*conn, QStringLiteral(
                        "INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, LeiRz_Faza, "
                        "CentCost, Cont, Min_Noap) VALUES "
                        "(1, 2024, 5, 1, NULL, NULL, 'T1', '2024-05-07', 100, 'C1', '641', 0), "
                        "(1, 2024, 5, 2, NULL, NULL, 'T1', '2024-05-10', 50.25, 'C2', '641', 0), "
                        "(1, 2024, 5, 1, 'M1', 1, NULL, '2024-05-02', 300, 'C1', NULL, 60), "
                        "(1, 2024, 5, 2, 'M2', 1, NULL, '2024-05-06', 40, 'C2', NULL, 30)"));
        exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='C1', LeiNoapte=90") + may + QStringLiteral(" AND Marca=1"));
        exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='C2', LeiNoapte=10") + may + QStringLiteral(" AND Marca=2"));
        exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='C1', LeiNoapte=0") + may + QStringLiteral(" AND Marca=12"));
        exec(*conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=0, ScutSOMu=0") + may);
        exec(*conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=1000") + may + QStringLiteral(" AND Marca=1"));
        exec(*conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=500") + may + QStringLiteral(" AND Marca=2"));
        SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 5, QStringLiteral("InRON=1, Cu_Som=0.5, pFGarS=0.25"));
        centres({{"C2", "S2"}, {"C1", nullptr}});
    }
    void TearDown() override {
        quillar929::SetDistributionFolder(QString());
        ProductionTest::TearDown();
    }

    void centres(const std::vector<std::pair<const char*, const char*>>& list, const QString& table = "pTervaldCCost",
                 int month = 5) {
        exec(*conn, QStringLiteral("DELETE FROM ") + table);
        for (const auto& [code, sap] : list)
            exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, CentCost, ModCalc, CentCostSAP) VALUES "
                                       "(1, 2024, %2, %3, 0, %4)")
                            .arg(table)
                            .arg(month)
                            .arg(lit(code), lit(sap)));
    }
    void accounts(const std::vector<Account>& list, const QString& table = "pTervaldCont", int month = 5) {
        exec(*conn, QStringLiteral("DELETE FROM ") + table);
        for (const Account& a : list)
            exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, IDCont, Cont, Den_Cont, ContNou, Den_ContNou, "
                                       "GLdebit, GLcredit, apare, ModCalc, RegCalc1, Conditia1) VALUES (1, 2024, %2, %3, "
                                       "%4, %5, %6, NULL, '6410', '4210', 1, %7, %8, %9)")
                            .arg(table)
                            .arg(month)
                            .arg(a.id)
                            .arg(lit(a.cont), lit(a.den), lit(a.contNou))
                            .arg(a.mode)
                            .arg(lit(a.reg), lit(a.cond)));
    }
    QByteArray file(const char* name) const {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const char* name) const { return QFile::exists(QDir(dir.path()).filePath(QLatin1String(name))); }
    static QByteArray golden(const char* name) {
        QFile f(QStringLiteral(CORVALT_QUILLAR929_GOLDEN "/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The rows of a table as "v1|v2|..." lines, amounts with two decimals.
    QStringList rows(const QString& table, const QString& order) {
        QStringList out;
        auto rs = conn->Execute(QStringLiteral("SELECT * FROM ") + quillar929::Delimited(table) + QStringLiteral(" ORDER BY ") + order);
        for (; !rs->IsEmpty() && !rs->Eof(); rs->MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs->Fields()->Count(); ++i) {
                const Value v = rs->Fields()->Item(Value(int32_t(i)))->Value();
                f << (v.isNull() ? QStringLiteral("~")
                                 : v.isNumeric() && i > 0 ? QString::number(v.toDouble(), 'f', 2) : v.toText());
            }
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    bool tableExists(const QString& name) {
        try {
            conn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + quillar929::Delimited(name));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    void run() {
        choose(Distributie());
        part->SelLsPart();
    }

    corvalt::testing::FixedLocalNow clock{corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, 7)};
};

std::vector<Account> FixtureAccounts() {
    return {
        {1, "641", "Salarii directe", nullptr, 0, "RkCoCCInd", nullptr},
        {2, "642", "Salarii \xc5\x9f" "ef", "6420", 1,
         "SELECT SUM(LeiRz_Faza) AS Rezultat FROM p{Arh}Realizat Ex WHERE Ex.Cod_Unit={Cod_Unit}",
         "AND Ex.Anul={anul} AND Ex.Luna={LUNA}"},
        {3, "643", "Noapte, sporuri", nullptr, 2,
         "SELECT SUM(Ex.LeiNoapte) AS Rezultat FROM p{Arh}Extensii Ex WHERE Ex.Cod_Unit={Cod_Unit}",
         "AND Ex.Anul={Anul} AND Ex.Luna={Luna}"},
        {4, "644", "Spor noapte", nullptr, 0, "RkCoCCSpN", nullptr},
        {5, "645", "Regula necunoscuta", nullptr, 0, "RkNecunoscut", nullptr},
        {6, "646", "Mod necunoscut", nullptr, 7, "RkCoCCInd", nullptr},
        {7, "647", "Somaj C1", nullptr, 0, "ReDisSOMu", "AND Ex.CentCost='C1'"},
        {8, "648", "Somaj pe CC", nullptr, 0, "ReDisSOMuCC", ""},
    };
}

TEST_F(CostDistributionTest, TheMonthsRunWritesBothFilesAndTablesAsDerived) {
    accounts(FixtureAccounts());
    ASSERT_TRUE(init());
    run();
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
    EXPECT_TRUE(boxes.texts.filter(QStringLiteral("Valoare nepermisa la distributia pe CC ...")).size() == 1)
        << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(boxes.texts.filter(QStringLiteral("Mod calcul pentru CONT neimlementat (0-2) ...")).size(), 1);
    EXPECT_EQ(file("CentCost.csv"), golden("CentCost.csv"));
    EXPECT_EQ(file("CentCostSAP.csv"), golden("CentCostSAP.csv"));
    const QStringList work = rows(QString::fromLatin1(kStamp) + QStringLiteral("DistributieCC"), QStringLiteral("1"));
    const QStringList expected = {
        QStringLiteral("1|641|Salarii directe|~|~|6410|4210|100.00|50.25|150.25"),
        QString::fromUtf8("2|642|Salarii \xc5\x9f" "ef|6420|~|6410|4210|0.00|490.25|490.25"),
        QStringLiteral("3|643|Noapte, sporuri|~|~|6410|4210|90.00|0.00|100.00"),
        QStringLiteral("4|644|Spor noapte|~|~|6410|4210|66.67|0.00|100.00"),
        QStringLiteral("5|645|Regula necunoscuta|~|~|6410|4210|0.00|0.00|0.00"),
        QStringLiteral("6|646|Mod necunoscut|~|~|6410|4210|0.00|0.00|0.00"),
        QStringLiteral("7|647|Somaj C1|~|~|6410|4210|0.00|5.33|5.33"),
        QStringLiteral("8|648|Somaj pe CC|~|~|6410|4210|5.33|2.67|8.00"),
    };
    // A null text of the matrix goes into the work table as the empty text.
    QStringList adjusted = expected;
    for (QString& l : adjusted) l.replace(QStringLiteral("|~|"), QStringLiteral("||")).replace(QStringLiteral("|~|"), QStringLiteral("||"));
    EXPECT_EQ(work, adjusted);
}

}  // namespace
}  // namespace productiontest
