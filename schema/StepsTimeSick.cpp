// Step time-sick.1: every column the certificate window reads and writes of the
// sick-leave certificates p[Arh]FoiBoala (the pay sheet's table, staff-record.1, which
// runs first: what is missing is added), the view of the certificates of every month,
// and the columns of the month calendar (time-daily's) that the working-day count reads.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");
const QString kView = QStringLiteral("V_CorvaltPrinting_AllpFoiBoala");

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A certificate row, identified by the Id_FB the database gives; the twin keeps the
// number as a plain column.
Table certificates() {
    Table t;
    t.name = QStringLiteral("pFoiBoala");
    t.archiveName = ArchiveNameOf(t.name);
    t.add(Identity(QStringLiteral("Id_FB")));
    for (const QString& k : names("Cod_Unit Anul Luna Marca")) t.add(Int(k).required());
    for (const QString& n : names("CodBoala Aviz Urg_MC CC_CFP InContin IntroMan AccBzZClc RecalculProcFB "
                                  "ProgramNational EBaza2 LocPrescriere"))
        t.add(Int(n).byDefault(kZero));
    for (const QString& n : names("zBu zBa zBCal zBCalTotale BazaZil LBu LBa LBu_diferente LBa_diferente zBLNp "
                                  "zBLNp_unit zBLNp_ass zBu50 zBuMaj zBaMaj ProcMaj SLuniFB zClcFB PrClcFB BzZClc"))
        t.add(Money(n).byDefault(kZero));
    for (const QString& n : names("CodIAS CodPonU CodPonA")) t.add(Text(n, 5));
    for (const QString& n : names("Se_CCM Se_CCMi")) t.add(Text(n, 10));
    for (const QString& n : names("Nr_CCM Nr_CCMi Cod_Diag Cod_Contag Cod_Urg Corel")) t.add(Text(n, 20));
    t.add(Text(QStringLiteral("Oper"), 50))
        .add(Text(QStringLiteral("NrAvizMedicExp"), 30))
        .add(Text(QStringLiteral("CNPCopil"), 13));
    for (const QString& n : names("D_InFB D_SfFB D_PlAsig DataAcordCM DataAvizDSP Data_CCMI Data_CCMI_acordare"))
        t.add(DateCol(n));
    return t;
}

Table calendar() {
    Table t = MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))});
    t.add(Int(QStringLiteral("TipZ")).requiredDefault(QStringLiteral("1")));
    return t;
}

QString viewSql(const Table& t) {
    QStringList cols;
    for (const Column& c : t.columns) cols << c.name;
    const QString list = cols.join(QLatin1Char(','));
    return QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 UNION ALL SELECT %2 FROM %4")
        .arg(kView, list, t.name, t.archiveName);
}

void spellings() {
    using stravon::engine::registerSpelling;
    const Table t = certificates();
    for (const QString& n : {t.name, t.archiveName, kView}) registerSpelling(n);
    for (const Column& c : t.columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
}

void apply(StepContext& step) {
    const Table t = certificates();
    for (const Column& c : t.columns) step.ensureColumn(t, c);
    const Table cal = calendar();
    for (const Column& c : cal.columns) step.ensureColumn(cal, c);
    step.setObject(kView);
    step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + kView);
    step.execute(viewSql(t));
}

const StepRegistration timeSick{"time-sick", 1, "Certificatele medicale si vederea lor pe toate lunile", apply,
                                spellings};

// Step time-sick.2: the twelve months of sick-leave bases of p[Arh]BazeCAS (the table
// exists with its key) and the account of the last save in the bases window.
Table bases() {
    Table t;
    t.name = QStringLiteral("pBazeCAS");
    t.archiveName = ArchiveNameOf(t.name);
    for (const char* stem : {"Z_Con", "Z_CAS", "Bz_CAS", "Z_PSan", "Bz_PSan"})
        for (int i = 1; i <= 12; ++i)
            t.add(Money(QLatin1String(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')))
                      .requiredDefault(kZero));
    t.add(Text(QStringLiteral("Oper"), 50));
    return t;
}

void applyBases(StepContext& step) {
    const Table t = bases();
    for (const Column& c : t.columns) step.ensureColumn(t, c);
}

void basesSpellings() {
    using stravon::engine::registerSpelling;
    for (const Column& c : bases().columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
}

// Step time-sick.3: the personal number the sick-leave employee lookup lists.
void applyLookup(StepContext& step) {
    Table person;
    person.name = QStringLiteral("pPerson");  // no month, no archive twin
    step.ensureColumn(person, Text(QStringLiteral("CNP"), 13));
}

const StepRegistration timeSickLookup{"time-sick", 3, "CNP-ul listat la alegerea angajatului pentru FB", applyLookup};

const StepRegistration timeSickBases{"time-sick", 2, "Bazele de calcul ale certificatelor medicale pe 12 luni",
                                     applyBases, basesSpellings};

}  // namespace

}  // namespace corvalt::schema
