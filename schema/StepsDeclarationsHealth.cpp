// Step declarations-health.1: the six tables of the health-insurance and sick-leave
// declarations, keyed by the declared month, each with its archive twin:
//   p[Arh]XAs3a      the insured persons (identity Id), keyed by Cod_Unit, An, Ln;
//   p[Arh]XAs3b      their co-insured dependants (identity IdCoAs);
//   p[Arh]XAs3c      the employer's obligations per health fund, and the unit's total
//                    row with Cod_CAsS 255 (one row per fund and month);
//   p[Arh]XAsCMA1    the employer's summary of the sick-leave declaration (one row per
//                    month);
//   p[Arh]XAsCMA2    one row per sick-leave certificate (identity Id_CM);
//   p[Arh]XAsCMStag  the contribution periods of the persons on sick leave, keyed by
//                    Cod_Unit, Anul, Luna.
// Amounts NUMERIC(18,4) (the daily averages and the period bases keep their four
// decimals); codes, days and flags integers; every amount and count defaults to 0.
// Personal codes are texts of 13, as the personal record holds them. The certificate
// columns are as wide as the certificate row they are copied from, so that the take-over
// never cuts a series or a number; the export files cut to their own widths.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Table monthTable(const char* name, const char* identity, const char* year = "An", const char* month = "Ln") {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    if (identity) t.add(Identity(QLatin1String(identity)));
    for (const char* k : {"Cod_Unit", year, month}) t.add(Int(QLatin1String(k)).required());
    return t;
}

void ints(Table& t, const char* list) {
    for (const QString& n : names(list)) t.add(Int(n).byDefault(kZero));
}

void moneys(Table& t, const char* list) {
    for (const QString& n : names(list)) t.add(Money(n).byDefault(kZero));
}

void texts(Table& t, const char* list, int size) {
    for (const QString& n : names(list)) t.add(Text(n, size));
}

Table insured() {
    Table t = monthTable("pXAs3a", "Id");
    ints(t, "Marca");
    t.add(Text(QStringLiteral("CNP"), 13));
    texts(t, "Nume Prenume", 30);
    ints(t, "Cod_CAsS CtgAs");
    for (const char* n : {"Ang", "Pl"}) t.add(DateCol(QLatin1String(n)));
    moneys(t, "SDT SDL SVT SVL Baza");
    t.add(Text(QStringLiteral("CAS_Asig"), 2));
    return t;
}

Table coInsured() {
    Table t = monthTable("pXAs3b", "IdCoAs");
    ints(t, "Marca");
    t.add(Text(QStringLiteral("CNPC"), 13));
    texts(t, "NumeC PrenumeC", 30);
    ints(t, "TipCoAs");
    return t;
}

Table employerFunds() {
    Table t = monthTable("pXAs3c", nullptr);
    t.add(Int(QStringLiteral("Cod_CAsS")).required());
    t.primaryKey = names("Cod_Unit An Ln Cod_CAsS");
    t.add(BigInt(QStringLiteral("CF")).byDefault(kZero)).add(BigInt(QStringLiteral("CNPA")).byDefault(kZero));
    t.add(Text(QStringLiteral("Rj"), 3));
    ints(t, "Rn Ra");
    t.add(DateCol(QStringLiteral("DLich")));
    ints(t, "AccBzAsSU");
    moneys(t, "BzAsSU SDTA SDLA SVTA SVLA");
    texts(t, "NRep PRep FRep", 30);
    return t;
}

Table sickLeaveSummary() {
    Table t = monthTable("pXAsCMA1", nullptr);
    t.primaryKey = names("Cod_Unit An Ln");
    ints(t, "TipD");
    t.add(Text(QStringLiteral("Den_Unit"), 50)).add(Text(QStringLiteral("CUI"), 20)).add(Text(QStringLiteral("Reg_Com"), 30));
    ints(t, "Nr_Angaj");
    moneys(t, "Tot_Sal_Br");
    ints(t, "AccContrib");
    moneys(t, "Tot_Contrib FAAMBP C_FAAMBP Fond_Contr Tot_Cuant_FN Tot_Anter Compensat Tot_Virat Tot_Recup");
    ints(t, "Blocat NrF");
    for (const char* stem : {"Caz_G", "Zi_Pre_G", "Zi_FN_G"})
        for (int g = 1; g <= 5; ++g) t.add(Int(QLatin1String(stem) + QString::number(g)).byDefault(kZero));
    for (const char* stem : {"FN_G", "SumAng_G"})
        for (int g = 1; g <= 5; ++g) t.add(Money(QLatin1String(stem) + QString::number(g)).byDefault(kZero));
    moneys(t, "Tot_Sum");
    ints(t, "Tot_Zi_Pre");
    texts(t, "Adr_Loc Adr_Str", 25);
    texts(t, "Adr_Nr Adr_Bl", 10);
    t.add(Text(QStringLiteral("Adr_Sc"), 5)).add(Text(QStringLiteral("Adr_Et"), 2)).add(Text(QStringLiteral("Adr_Ap"), 3));
    t.add(Text(QStringLiteral("Adr_Tel"), 15)).add(Text(QStringLiteral("Adr_Jud"), 2));
    ints(t, "Adr_Sect");
    t.add(Text(QStringLiteral("E_mail"), 50));
    for (int i = 1; i <= 2; ++i) {
        t.add(Text(QStringLiteral("B%1").arg(i), 30));
        t.add(Text(QStringLiteral("F%1").arg(i), 30));
        t.add(Text(QStringLiteral("C%1").arg(i), 35));
    }
    return t;
}

Table certificates() {
    Table t = monthTable("pXAsCMA2", "Id_CM");
    ints(t, "Marca Nr_Crt TipD");
    t.add(Text(QStringLiteral("Tip_Rectif"), 1)).add(Text(QStringLiteral("Nume_Asig"), 50)).add(Text(QStringLiteral("CNP"), 13));
    ints(t, "Cod_CAsS Zi_Lucrat Tot_Zi_Luc");
    for (const char* n : {"DataI", "DataS"}) t.add(DateCol(QLatin1String(n)));
    t.add(Text(QStringLiteral("Serie_CCM"), 10)).add(Text(QStringLiteral("Numar_CCM"), 20));
    ints(t, "Zi_Pre Zi_FN");
    t.add(Text(QStringLiteral("Cod_Indemn"), 5));
    t.add(Text(QStringLiteral("Serie_CCM_"), 10)).add(Text(QStringLiteral("Numar_CCM_"), 20));
    moneys(t, "FN MedZi");
    texts(t, "Cod_Urg Cod_Contag", 20);
    t.add(Text(QStringLiteral("CNPCopil"), 13)).add(DateCol(QStringLiteral("DataAcordCM")));
    ints(t, "Zi_Pre_Ang LocPrescriere");
    moneys(t, "Sum_Ang Baza_Calc");
    ints(t, "Zi_Baza_Calc");
    moneys(t, "MZBCI");
    t.add(Text(QStringLiteral("Me_Nr"), 30));
    return t;
}

Table periods() {
    Table t = monthTable("pXAsCMStag", nullptr, "Anul", "Luna");
    t.add(Int(QStringLiteral("Marca")).required());
    t.primaryKey = names("Cod_Unit Anul Luna Marca");
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        t.add(Int(QStringLiteral("zCon_") + n).byDefault(kZero));
        t.add(Money(QStringLiteral("Suma_") + n).byDefault(kZero));
    }
    return t;
}

std::vector<Table> tables() {
    return {insured(), coInsured(), employerFunds(), sickLeaveSummary(), certificates(), periods()};
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : tables()) {
        registerSpelling(t.name);
        registerSpelling(t.archiveName);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
    }
}

void apply(StepContext& step) {
    for (const Table& t : tables()) {
        step.ensureTable(t);
        // A row identity cannot be added to a table that has rows of its own.
        for (const Column& c : t.columns)
            if (c.type != ColumnType::Identity && !t.primaryKey.contains(c.name)) step.ensureColumn(t, c);
    }
}

const StepRegistration health{"declarations-health", 1,
                              "Tabelele declaratiilor de asigurari de sanatate si concedii medicale", apply, spellings};

}  // namespace

}  // namespace corvalt::schema
