// The payroll run's read of the month: its record holds the columns the run computes
// with (the typed columns, which the stages and the store name), those the unit's rule
// plug-in names and the keys, each from the table that has it and as the read of every
// column gave it; the store writes no column the run did not read; a column read by
// any other name fails, and the run lists the failure.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "data/DBStatement.h"
#include "pay/Fields.h"
#include "payrun/run/RunColumns.h"
#include "payrun/tests/RunTestSupport.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

using corvalt::Value;

namespace {

class RunColumnsTest : public RunTest {
protected:
    PayRun run;

    // The month's records as the run reads them through `sql`: by employee, each field's
    // name (as the recordset names it) and value as text; the fields' names in order.
    struct Records {
        std::map<int32_t, std::map<QString, QString>> cells;
        QStringList order;
    };
    static Records records(const QString& sql) {
        stravon::DBStatement query(DBConn, sql);
        query.BindAll({Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s)});
        Records out;
        auto rs = query.Query();
        if (!rs) return out;
        for (int i = 0; i < rs->Fields()->Count(); ++i) out.order << rs->Fields()->Item(i)->Name().toLower();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto& cells = out.cells[rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32()];
            for (int i = 0; i < rs->Fields()->Count(); ++i)
                cells[out.order[i]] = rs->Fields()->Item(i)->Value().toInvariantString();
        }
        return out;
    }
    // The run's read before it was narrowed: every column of both month tables.
    static QString everyColumn(const QString& prefix) {
        return runcolumns::Query(prefix, {QStringLiteral("Ex.*"), QStringLiteral("Ps.*"),
                                          QStringLiteral("Pn.CodBanca"), QStringLiteral("Pc.CoNrTransa"),
                                          QStringLiteral("Pc.CoEf")});
    }
    static QSet<QString> selectedNames(const QStringList& selected) {
        QSet<QString> names;
        for (const QString& s : selected) names.insert(s.section(QLatin1Char('.'), 1).toLower());
        return names;
    }
    QString failuresText() const {
        QStringList l;
        for (const auto& f : run.Failures())
            l << QStringLiteral("%1/%2/%3/%4/%5")
                     .arg(f.marca)
                     .arg(f.stage)
                     .arg(f.step)
                     .arg(f.number)
                     .arg(f.text);
        return l.join(QLatin1Char('\n'));
    }
};

// In the working month and in the archive, the run's record is the record the read of
// every column gave, narrowed: each of its fields has the value the wide read gave it
// under the same name and in the same order (a name both tables have, the keys, from
// pExtensii, the first of the two there), it holds every typed column either table has,
// and none of those
// neither table has (the employee's bank and his leave brackets come from pPerson and
// pConcStat).
TEST_F(RunColumnsTest, TheRunsRecordIsTheWideRecordNarrowedToTheTypedColumns) {
    struct Case {
        const char* name;
        bool archive;
    };
    for (const Case& c : {Case{"working month", false}, Case{"archive", true}}) {
        SCOPED_TRACE(c.name);
        if (c.archive) enterArchive();
        const QString prefix = c.archive ? QStringLiteral("pArh") : QStringLiteral("p");
        // Values of their own in the columns of each table, so that a column read from
        // the other table, or from another employee's row, shows.
        for (int m : runEmployees())
            put(QStringLiteral("Norma=0.%1, Retea=%1, SalVal=%1, PrAva=%1, Cod_Func=%1").arg(10 + m), m,
                prefix);
        const QString text = PayRun::QueryText();
        EXPECT_TRUE(text.contains(QStringLiteral(" FROM ") + prefix + QStringLiteral("Extensii Ex, ") +
                                  prefix + QStringLiteral("Corvalt Ps, pPerson Pn, ") + prefix +
                                  QStringLiteral("ConcStat Pc ")))
            << text.toStdString();
        const Records narrow = records(text);
        const Records wide = records(everyColumn(prefix));
        ASSERT_FALSE(narrow.cells.empty());
        ASSERT_EQ(wide.cells.size(), narrow.cells.size());
        // The fields in the order the wide read had them.
        qsizetype at = 0;
        for (const QString& name : narrow.order) {
            at = wide.order.indexOf(name, at);
            ASSERT_GE(at, 0) << name.toStdString() << " out of the wide read's order";
        }
        auto catalogue = stravon::CatalogueSnapshot::Of(*DBConn);
        for (const auto& [marca, cells] : narrow.cells) {
            SCOPED_TRACE(marca);
            const auto& before = wide.cells.at(marca);
            EXPECT_LT(cells.size(), before.size()) << "the read is narrowed";
            for (const auto& [name, value] : cells) {
                ASSERT_TRUE(before.count(name)) << name.toStdString();
                EXPECT_EQ(value, before.at(name)) << name.toStdString();
            }
            for (const QString& typed : myModSF::TypedColumnNames()) {
                const bool inTables = catalogue->ColumnExists(prefix + QStringLiteral("Extensii"), typed) ||
                                      catalogue->ColumnExists(prefix + QStringLiteral("Corvalt"), typed);
                const bool elsewhere = typed == myModSF::fields::kCodBanca.name() ||
                                       typed == myModSF::fields::kCoNrTransa.name() ||
                                       typed == myModSF::fields::kCoEf.name();
                EXPECT_EQ(cells.count(typed.toLower()) == 1, inTables || elsewhere) << typed.toStdString();
            }
            // Each name once: a second field of a name is named "<name>_1".
            EXPECT_EQ(cells.count(QStringLiteral("marca_1")), 0u);
        }
        if (c.archive) leaveArchive();
    }
}

// The store writes the columns of the record the run read, and only those: with every
// gross element and the optional groups of the store switched on, each column of the
// store's statements (traced, as the store sends them) is one the run selected, and the
// run reads everything it computes with, with no failure.
TEST_F(RunColumnsTest, TheStoreWritesOnlyColumnsTheRunRead) {
    for (Value* v : switches()) *v = Value(int16_t(1));
    GCf_ModImp = Value(int16_t(1));
    GCf_DimBrutL118 = 1;
    const QSet<QString> selected =
        selectedNames(runcolumns::Selected(*stravon::CatalogueSnapshot::Of(*DBConn), QStringLiteral("p")));
    QTemporaryDir dir;
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    modApp::FlushExecLog();
    TraceFile.clear();
    EXPECT_TRUE(run.Failures().empty()) << failuresText().toStdString();
    QFile f(dir.filePath(QStringLiteral("trace.sql")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "UPDATE pCorvalt SET A=1, B=2 WHERE ...": the assigned columns.
    const QRegularExpression update(QStringLiteral("^UPDATE p(Corvalt|Extensii) SET (.*) WHERE "));
    const QRegularExpression assigned(QStringLiteral("(?:^|,)\\s*(\\w+)\\s*="));
    QSet<QString> written;
    for (const QString& line : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = update.match(line);
        if (!m.hasMatch()) continue;
        for (auto it = assigned.globalMatch(m.captured(2)); it.hasNext();)
            written.insert(it.next().captured(1).toLower());
    }
    // The four statements of each employee: the results, the deductions, the slots, the
    // extensions, with the switched groups (the deduction ceiling, the gross before its
    // reduction, the other deductions).
    for (const char* column :
         {"Norma", "SumaDedCAS", "Pr_SalBz0", "Lei_Sp29", "PrAva", "DedPersMax", "ValBrutDimL118", "AlteDed"})
        EXPECT_TRUE(written.contains(QString::fromLatin1(column).toLower())) << column;
    for (const QString& column : written) EXPECT_TRUE(selected.contains(column)) << column.toStdString();
}

// A rule plug-in reading the run's record by names of its own (columns no typed column
// names, one of each table): declared in its RecordColumns (as it may write them, in
// any case and with blanks), they are selected and read as stored; one of them
// undeclared, or a name neither table has though declared, the read fails, and each
// employee is listed with the plug-in's failure, twice (before and after CalcBrut),
// and stored, as a failing plug-in leaves him.
TEST_F(RunColumnsTest, APlugInsOwnColumnsAreReadOnlyWhereItNamesThem) {
    class OwnColumnsPlugin : public RecordingPlugin {
    public:
        QStringList declared;
        QStringList reading;
        QStringList reads;  // "<Marca>:<value>:<value>..."
        void xReCalc() override {
            auto rs = rows();
            QString read = rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
            for (const QString& name : reading)
                read += QLatin1Char(':') + rs->Fields()->Item(name)->Value().toText();
            reads << read;
        }
        QStringList RecordColumns() const override { return declared; }
    };
    for (const char* own : {"SalVal", "Cod_Func"})
        ASSERT_FALSE(myModSF::TypedColumnNames().contains(QLatin1String(own), Qt::CaseInsensitive)) << own;
    const QStringList both{QStringLiteral("SalVal"), QStringLiteral("Cod_Func")};
    struct Case {
        const char* name;
        QStringList declared;
        QStringList reading;
        bool read;
    };
    for (const Case& c :
         {Case{"declared", {QStringLiteral("salval"), QStringLiteral(" Cod_Func ")}, both, true},
          Case{"undeclared", {}, both, false},
          Case{"one of them undeclared", {QStringLiteral("SalVal")}, both, false},
          Case{"in neither table", {QStringLiteral("NuExista")}, {QStringLiteral("NuExista")}, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        keepOnly({1, 2});
        for (int m : {1, 2}) put(QStringLiteral("SalVal=%1, Cod_Func=%2").arg(100 * m).arg(10 + m), m);
        OwnColumnsPlugin plugin;
        plugin.rows = [this] { return run.rcsCalcSal; };
        plugin.declared = c.declared;
        plugin.reading = c.reading;
        run.setPlugin(&plugin);
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        run.setPlugin(nullptr);
        if (c.read) {
            // Called before and after CalcBrut, which leaves the two columns alone.
            EXPECT_EQ(plugin.reads, QStringList({QStringLiteral("1:100:11"), QStringLiteral("1:100:11"),
                                                 QStringLiteral("2:200:12"), QStringLiteral("2:200:12")}));
            EXPECT_TRUE(run.Failures().empty()) << failuresText().toStdString();
        } else {
            EXPECT_TRUE(plugin.reads.isEmpty());
            ASSERT_EQ(run.Failures().size(), 4u) << failuresText().toStdString();
            for (const RunFailure& f : run.Failures()) {
                EXPECT_EQ(f.step, QStringLiteral("xReCalc"));
                EXPECT_EQ(f.number, 5);
                EXPECT_TRUE(f.stored);
            }
        }
        EXPECT_EQ(run.timing().stored, 2);
    }
}

}  // namespace

}  // namespace corvalt::payrun
