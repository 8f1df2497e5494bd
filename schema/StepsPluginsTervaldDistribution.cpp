// The manufacturing client's cost-centre distribution: its account rules per unit
// and month (with the archive's copy), the phase list of the older realisation
// rule, the columns its rules read, and the procedure that turns the plug-in's
// distribution table into postings.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/StepsTervaldDistribution.h"

namespace corvalt::schema {

using corvalt::Value;

}  // namespace corvalt::schema

namespace corvalt::schema {

namespace {

// The account rules of one month: the working table numbers its rows, the
// archive keeps the closed months' rows without their numbers.
Table accountRules(bool archive) {
    // Both tables get the same columns in the same order and differ only in their name and in
    // whether ID is generated. A column added here reaches the working table and the archive
    // together.
    Table t;
    t.name = archive ? QStringLiteral("pArhTervaldCont") : QStringLiteral("pTervaldCont");
    t.add(archive ? Int(QStringLiteral("ID")) : Identity(QStringLiteral("ID")));
    for (const char* key : {"Cod_Unit", "Anul", "Luna"}) t.add(Int(QLatin1String(key)).required());
    t.add(Int(QStringLiteral("IDCont")))
        .add(Text(QStringLiteral("Cont"), 50))
        .add(Text(QStringLiteral("Den_Cont"), 128))
        .add(Text(QStringLiteral("ContNou"), 50))
        .add(Text(QStringLiteral("Den_ContNou"), 128))
        .add(Text(QStringLiteral("GLdebit"), 10))
        .add(Text(QStringLiteral("GLcredit"), 10))
        .add(Int(QStringLiteral("apare")).byDefault(QStringLiteral("1")))
        .add(Int(QStringLiteral("ModCalc")).byDefault(QStringLiteral("0")))
        .add(Text(QStringLiteral("Tabela1"), 50))
        .add(LongText(QStringLiteral("RegCalc1")))
        .add(LongText(QStringLiteral("Conditia1")))
        .add(Text(QStringLiteral("Tabela2"), 50))
        .add(LongText(QStringLiteral("RegCalc2")))
        .add(LongText(QStringLiteral("Conditia2")));
    return t;
}

// Takes its argument by value because replace changes the string in place. Each apostrophe is
// doubled, so O'Neil becomes 'O''Neil' and cannot end the literal early.
QString quoted(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}
// The run's table names begin with the stamp's digits, which SQL accepts only in a quoted name.
// Quoting also keeps the case, so the name must be spelled exactly as the table was created.
QString ident(QString name) {
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Corvalt_DistributieCC(unit, year, month, stamp, archived): from the run's table
// "<stamp>DistributieCC" makes "<stamp>rezultat", one posting per account row and
// cost centre whose amount is not 0, the cost centres in their order, with the
// outside code of the cost centre.
std::shared_ptr<stravon::DBRecordset> distribute(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QStringLiteral("Corvalt_DistributieCC");
    if (args.size() < 5) throw corvalt::Error(5, source, QStringLiteral("Parametri lipsa"));
    // All arguments are checked before any conversion, the archived flag too: the working month
    // needs an explicit 0. Arguments past the fifth are not read, yet an empty one still stops the
    // call.
    for (const Value& v : args)
        if (v.isNull() || v.isEmpty()) throw corvalt::Error(5, source, QStringLiteral("Parametri lipsa"));
    const int32_t unit = args[0].toInt32();
    const int32_t year = args[1].toInt32();
    const int32_t month = args[2].toInt32();
    const QString stamp = args[3].toText().trimmed();
    // Goes into the cost-centre table's name: pTervaldCCost for 0, pArhTervaldCCost otherwise. The
    // two run tables carry only the stamp in both cases.
    const QString arh = args[4].toInt32() ? QStringLiteral("Arh") : QString();
    // The stamp becomes part of two table names, so a letter, space or sign inside it stops the
    // call before any statement runs.
    for (QChar c : stamp)
        if (!c.isDigit()) throw corvalt::Error(5, source, QStringLiteral("Marcaj de rulare gresit: ") + stamp);
    const QString work = ident(stamp + QStringLiteral("DistributieCC"));
    const QString result = ident(stamp + QStringLiteral("rezultat"));

    auto field = [](const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
        return rs->Fields()->Item(name)->Value();
    };
    struct Centre {
        QString code, sap;
    };
    // The position in this list ties a centre to its column in the SELECT below, so the list must
    // not be reordered or filtered between the two.
    std::vector<Centre> centres;
    auto cc = conn.Execute(QStringLiteral("SELECT CentCost, CentCostSAP FROM p%1TervaldCCost WHERE Cod_Unit=%2 AND "
                                          "Anul=%3 AND Luna=%4 ORDER BY CentCost,ModCalc")
                               .arg(arh)
                               .arg(unit)
                               .arg(year)
                               .arg(month));
    for (; cc && !cc->Eof(); cc->MoveNext()) {
        const Value sap = field(cc, QStringLiteral("CentCostSAP"));
        centres.push_back({field(cc, QStringLiteral("CentCost")).toText().trimmed(),
                           sap.isNull() ? QString() : sap.toText().trimmed()});
    }
    // Only the columns the run made for these cost centres are read.
    QStringList columns;
    // A centre with code 410 is read from column CC_410. The SELECT fails if the run's table lacks
    // the column of a listed centre.
    for (const Centre& c : centres) columns << ident(QStringLiteral("CC_") + c.code);

    // Created before the test for centres, so a month without any still leaves an empty result
    // table. A second call with the same stamp fails while the first result exists. The text
    // widths match those of the account rules and cost centres and should change with them.
    conn.Execute(QStringLiteral("CREATE TABLE ") + result +
                 QStringLiteral(" (\"IDCont\" SMALLINT NOT NULL, \"Cont\" VARCHAR(50) NOT NULL, \"GLdebit\" VARCHAR(10) "
                                "NULL, \"GLcredit\" VARCHAR(10) NULL, \"CentCost\" VARCHAR(20) NULL, \"CentCostSAP\" "
                                "VARCHAR(20) NULL, \"Suma\" NUMERIC(15,2) NULL)"));
    // Without centres the SELECT list below would end in a comma.
    if (centres.empty()) return nullptr;
    auto rows = conn.Execute(QStringLiteral("SELECT \"IDCont\", \"Cont\", \"GLdebit\", \"GLcredit\", ") +
                             columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + work);
    QStringList inserts;
    for (; rows && !rows->Eof(); rows->MoveNext()) {
        auto text = [&](const char* name) {
            const Value v = field(rows, QLatin1String(name));
            return v.isNull() ? QStringLiteral("NULL") : quoted(v.toText());
        };
        for (qsizetype i = 0; i < qsizetype(centres.size()); ++i) {
            // Amounts are read by position: the four fixed columns take 0 to 3, so the first
            // centre is at 4 and the third at 6. Another fixed column in the SELECT means changing
            // this 4.
            const Value v = rows->Fields()->Item(Value(int32_t(4 + i)))->Value();
            if (v.isNull() || v.isEmpty()) continue;
            const corvalt::Currency amount = v.toCurrency();
            if (amount == corvalt::Currency()) continue;
            // The row number is filled in first, then the six texts in a single call, so a percent
            // sign with a digit inside an account is not taken for a placeholder. The values
            // follow the column order of the CREATE TABLE, since the INSERT names no columns.
            inserts << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7)")
                           .arg(field(rows, QStringLiteral("IDCont")).toInt32())
                           .arg(text("Cont"), text("GLdebit"), text("GLcredit"), quoted(centres[size_t(i)].code),
                                centres[size_t(i)].sap.isEmpty() ? QStringLiteral("NULL") : quoted(centres[size_t(i)].sap),
                                amount.toString());
        }
    }
    // The inserts start only after the reading loop has ended, one statement per posting.
    for (const QString& values : inserts)
        conn.Execute(QStringLiteral("INSERT INTO ") + result + QStringLiteral(" VALUES ") + values);
    return nullptr;
}

void apply(StepContext& step) {
    for (bool archive : {false, true}) {
        const Table t = accountRules(archive);
        step.ensureTable(t);
        step.ensureIndex(t, t.name + QStringLiteral("_Luna"),
                         {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")});
    }
    // The phase list has a single text column: it belongs to no unit or month and has no archive
    // twin.
    Table phases;
    phases.name = QStringLiteral("parhpria");
    phases.add(Text(QStringLiteral("faza"), 20));
    step.ensureTable(phases);
    // The columns the distribution rules read beside those their owners keep.
    step.ensureColumn(MonthlyTable(QStringLiteral("pCorvalt")), Int(QStringLiteral("ScutSOMu")).byDefault(QStringLiteral("0")));
    step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), Money(QStringLiteral("DifBCCIAss")).byDefault(QStringLiteral("0")));
}

// A database that has run this step does not run it again, so a later column or table needs a step
// with the next number.
const StepRegistration distribution{"plugins-tervalddistributie", 1, "Conturile distributiei pe centre de cost", apply};

// The comma expression runs the registration while the program's static objects are initialised;
// the constant itself carries no information.
const bool registered = (RegisterDistributieCC(), true);

}  // namespace

void RegisterDistributieCC() {
    stravon::RoutineRegistry::instance().AddProcedure(QStringLiteral("Corvalt_DistributieCC"), distribute);
}

}  // namespace corvalt::schema
