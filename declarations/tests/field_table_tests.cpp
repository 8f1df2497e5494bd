// The declarations' tables of fields (schema/DeclarationFields.h) and what is derived
// from them: the places of the file, of the take-over and of the grid are each a run
// 1, 2, ... N; the released schema step makes from the rows exactly the columns it
// made before; and a field added by one row reaches the step's columns, the take-over,
// the duplicate sums, the empty rows, the file and the grid, while the released texts
// stay as they were.
#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationFieldLists.h"
#include "released_files.h"
#include "schema/DeclarationFields.h"
#include "schema/Schema.h"
#include "platform/value/Error.h"
#include "schema/testing/Fixture.h"

namespace corvalt::declarations {

namespace field_table_tests {

using corvalt::schema::DeclField;
using corvalt::schema::DeclSql;
using corvalt::schema::TakeOverWhen;
using corvalt::schema::UnemploymentField;

struct NamedTable {
    const char* name;
    std::span<const DeclField> fields;
};

const NamedTable kTables[] = {
    {"insured pension", corvalt::schema::kInsuredPension},
    {"employer pension", corvalt::schema::kEmployerPension},
};

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> run(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[size_t(i)] = i + 1;
    return v;
}

// The steps of the area that owns the pension declarations' tables.
bool registeredStep(int number) {
    for (const auto& s : corvalt::schema::Steps())
        if (s.area == QLatin1String("declarations") && s.number == number) return true;
    return false;
}
// The step a field added now would come with: the one after the area's last.
int nextStep() {
    int last = 0;
    for (const auto& s : corvalt::schema::Steps())
        if (s.area == QLatin1String("declarations")) last = std::max(last, s.number);
    return last + 1;
}
int filePlaces(std::span<const DeclField> fields) {
    return int(std::count_if(fields.begin(), fields.end(), [](const DeclField& f) { return f.file.pos > 0; }));
}
int gridPlaces(std::span<const DeclField> fields) {
    return int(std::count_if(fields.begin(), fields.end(), [](const DeclField& f) { return f.grid.pos > 0; }));
}
// The column the grid shows last.
QString lastGridColumn(std::span<const DeclField> fields) {
    const DeclField* last = nullptr;
    for (const DeclField& f : fields)
        if (f.grid.pos > 0 && (!last || f.grid.pos > last->grid.pos)) last = &f;
    return last ? QLatin1String(last->column) : QString();
}

// A place given twice or skipped would put two fields in one place of the file (or
// leave a hole the reader takes for a field): the places are 1 to N, each once. A field
// without a column is computed from the table's columns, by the grid or by the file:
// nothing takes it over or adds it up.
void expectWellFormed(std::span<const DeclField> fields) {
    std::vector<int> file, grid;
    QSet<QString> columns;
    for (const DeclField& f : fields) {
        SCOPED_TRACE(f.column);
        EXPECT_FALSE(columns.contains(QString::fromLatin1(f.column).toLower()));
        columns.insert(QString::fromLatin1(f.column).toLower());
        if (f.file.pos > 0) {
            file.push_back(f.file.pos);
            EXPECT_TRUE(f.file.type == 'N' || f.file.type == 'C');
            EXPECT_GT(f.file.width, 0);
            EXPECT_TRUE(f.file.source && *f.file.source);
        }
        if (f.grid.pos > 0) grid.push_back(f.grid.pos);
        if (f.sql.kind == DeclSql::None) {
            EXPECT_TRUE(f.grid.pos > 0 || f.file.pos > 0) << "a field of neither the grid nor the file";
            if (f.grid.pos > 0) {
                EXPECT_TRUE(*f.grid.expr);
            }
            EXPECT_EQ(f.takeOver, TakeOverWhen::Never);
            EXPECT_FALSE(f.figure);
            EXPECT_FALSE(*f.techTakeOver);
        }
        if (f.takeOver != TakeOverWhen::Never) {
            EXPECT_TRUE(*f.takeOverSource);
        }
        // A figure is summed and compared with 0: a number that defaults to 0.
        if (f.figure) {
            EXPECT_TRUE(f.sql.kind == DeclSql::Int0 || f.sql.kind == DeclSql::Money0);
        }
    }
    EXPECT_EQ(sorted(file), run(int(file.size())));
    EXPECT_EQ(sorted(grid), run(int(grid.size())));
}

TEST(DeclarationFieldTable, FileAndGridPlacesRunFromOneWithoutGaps) {
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        expectWellFormed(t.fields);
    }
}

QStringList columnsOf(const corvalt::schema::Table& t) {
    QStringList out;
    for (const auto& c : t.columns) out << c.name;
    return out;
}

template <typename Rows>
QStringList firstStepColumns(const Rows& fields) {
    corvalt::schema::Table t;
    corvalt::schema::AddDeclColumns(t, fields, 1);
    return columnsOf(t);
}

// The released steps made these columns, in this order. A row given to a first step
// later would change what a new database gets against one that ran the step before.
TEST(DeclarationFieldTable, TheFirstStepsMakeTheColumnsTheyWereReleasedWith) {
    const struct {
        const char* table;
        QStringList columns;
        const char* released;
    } cases[] = {
        // The identity, the month's key, the person, the contract marks, the days, the
        // amounts, the employer's CNPA and the rectification's columns.
        {"pXA11", firstStepColumns(corvalt::schema::kInsuredPension),
         "ID Cod_Unit AN LN Marca CF RJ RN RA Nume CNP CM CV PE SOM Norma NN DD SS PP PPD PPS PPT TT PPBASS PPCAS "
         "PPFAAMBP NrZ_CFP Ind_CS TV TVN TVD TVS CASAT CASTOT BASS FAAMBP AjutDeces CNPA TIPD TIPR NumeAnt CNPAnt"},
        // The month's key, the identification, the figures, the signatory, the address
        // and the banks.
        {"pXA12", firstStepColumns(corvalt::schema::kEmployerPension),
         "Cod_Unit AN LN Den CF CNPA Rj Rn Ra AngPersFiz Accept_NrM Accept145 NrM FS FSN FSD FSS TBASS TBASS_N "
         "TBASS_D TBASS_S CASS CASAn CASAn_CM CASTotAsig BASSAsig AjutDeces BASS CASS145 CASVir CAAMBP NrCazBoala "
         "NrZPBoala NrCazAMBP NrZPAMBP NrCazPI NrZPPI NrCazSL NrZPSL NrCazIC NrZPIC NrCazCC NrZPCC NrCazAD NrCazRM "
         "NrZPRM SumaBoala SumaAMBP SumaPI SumaSL SumaIC SumaCC SumaAD SumaRM TipD SNume SPrenume SFunc TPP TPPA "
         "PCAMBP CASS145A PFAAMBP NrCazIT NrPPIT NrCazTT NrPPTT NrCazRT NrPPRT NrCazCurs NrPPCC TSumaIT SumaIT "
         "TSumaTT SumaTT TSumaRT SumaRT TSumaCC SumaCurs FAMBPV Datorat Contr_CM A_Loca A_Str A_Nr A_Bl A_Sc A_Et "
         "A_Ap Telefon A_Sect E_mail NrF A_Jud CodCaen DCZZ DCLL DCAA B1 F1 C1 B2 F2 C2 B3 F3 C3 B4 F4 C4"},
        // The month's key, the identification, the funds and the contributions, the
        // deductions and the subsidies (recovered, returned), the signatory, the
        // rectification, the address.
        {"pXA2", firstStepColumns(corvalt::schema::kEmployerUnemployment),
         "Cod_Unit AD LD CF CNPA Den CAEN Rj Rn Ra FS FS1 FS2 CAD1 CAD2 TCAD TCID SSRR RP RI RPI NI NA NTA NTASCA "
         "SCA TCIDACC Sub80Rec Sub80Res Sc80144Rec Sc80144Res Sub85Rec Sub85Res Sc85144Rec Sc85144Res Sub58Rec "
         "Sub58Res Sub116Rec Sub116Res Red9394Rec Red9394Res Sub17ARec Sub17ARes Sub17BRec Sub17BRes Sub172Rec "
         "Sub172Res Ded80Rec Ded80Res Ded85Rec Ded85Res Ded58Rec Ded58Res Ded116Rec Ded116Res NumeA PrenA FuncA Sup "
         "NrD DataD Banca IBAN Rec CFAnt CNPAnt Loc Str NrA Bl Sc Et Ap Sect Jud Tel Fax Mail CPost Tara"},
        {"pXA1", firstStepColumns(corvalt::schema::kInsuredUnemployment),
         "Id Cod_Unit AD LD Marca CF CNPA Nume CNP CNPAnt CID CIV BC NOL NOEL NOS TC TA REC NON NZN NZL NZS NOSST "
         "NZSST SB TASCA"},
        {"pXITM", firstStepColumns(corvalt::schema::kInspectorate),
         "Cod_Unit An Ln CF CNPA Pref Den Suf CodJud Loc Sect Str Nr Bl Sc Ap CP Tel Banca IBAN eMail CodProc Rectif "
         "NrAng FS ComDat ComAch ComDatIni ComAchIni NRep PRep FRep Falim DataIncL CFL DenL CodJudL LocL SectL StrL "
         "NrL BlL ScL ApL CPL TelL eMailL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.columns, QString::fromLatin1(c.released).split(QLatin1Char(' '))) << c.table;
    // The employer row's totals of the declarations before 2007, the area's third step.
    corvalt::schema::Table third;
    corvalt::schema::AddDeclColumns(third, corvalt::schema::kEmployerUnemployment, 3);
    EXPECT_EQ(columnsOf(third), QStringLiteral("TCAV TCAN TCIV TCIN Ded").split(QLatin1Char(' ')));
    // No row belongs to a step that has not been written: each is of a registered step of
    // the declarations' area.
    for (const NamedTable& t : kTables)
        for (const DeclField& f : t.fields) EXPECT_TRUE(registeredStep(f.since)) << t.name << " " << f.column;
}

// The insured rows with one field more, as a new field of the declaration is added:
// "Ind_Nou", a day count of the month, added by the area's next step, the file's field
// after its last, taken over from the template's column of the same name, summed over a
// person's rows, the grid's column after its last. The places come from the table as it
// is, so that a field added to it later leaves these tests as they are.
std::vector<DeclField> withNewField() {
    std::vector<DeclField> v(std::begin(corvalt::schema::kInsuredPension), std::end(corvalt::schema::kInsuredPension));
    v.push_back({"Ind_Nou", {DeclSql::Int0}, nextStep(), {filePlaces(v) + 1, "", 'N', 2, 0, "COALESCE(Ind_Nou,0)"},
                 TakeOverWhen::Always, "COALESCE(Ind_Nou,0)", true,
                 {gridPlaces(v) + 1, "", "", "Zile noi", "", true, 600, 2}});
    return v;
}

TEST(DeclarationFieldTable, ANewFieldIsOneRow) {
    const std::vector<DeclField> fields = withNewField();
    expectWellFormed(fields);

    // The schema: the released step's columns are those it had; the second step adds
    // the new one alone.
    corvalt::schema::Table first, next;
    corvalt::schema::AddDeclColumns(first, fields, 1);
    corvalt::schema::AddDeclColumns(next, fields, nextStep());
    corvalt::schema::Table released;
    corvalt::schema::AddDeclColumns(released, corvalt::schema::kInsuredPension, 1);
    EXPECT_EQ(columnsOf(first), columnsOf(released));
    EXPECT_EQ(columnsOf(next), QStringList{QStringLiteral("Ind_Nou")});

    // The take-over writes it in every month, beside the columns it wrote before: the 34
    // of a month before 2007 with the budget's benefit days (the 36 columns with a
    // take-over source less PPCAS and NrZ_CFP), and the new one.
    const declarations::TakeOverMonth month2006{false, false};
    const QString insert = declarations::TakeOverInsert(fields, QStringLiteral("pXA11"), QStringLiteral("T"), month2006);
    // The released statement with the column after the table's last and its source after
    // the last source: written from the released one, not from its last column's name.
    QString expected =
        declarations::TakeOverInsert(corvalt::schema::kInsuredPension, QStringLiteral("pXA11"), QStringLiteral("T"),
                                     month2006);
    ASSERT_EQ(expected.count(QLatin1String(") SELECT ")), 1) << expected.toStdString();
    ASSERT_TRUE(expected.endsWith(QLatin1String(" FROM (T) t"))) << expected.toStdString();
    expected.replace(QLatin1String(") SELECT "), QLatin1String(", Ind_Nou) SELECT "));
    expected.insert(expected.size() - int(std::strlen(" FROM (T) t")), QLatin1String(", COALESCE(Ind_Nou,0)"));
    EXPECT_EQ(insert, expected);
    EXPECT_EQ(declarations::TakeOverFields(fields, month2006).size(),
              declarations::TakeOverFields(corvalt::schema::kInsuredPension, month2006).size() + 1);

    // The rows of one personal code add it up, and it counts in the empty row's test.
    EXPECT_EQ(declarations::Figures(fields).last(), QStringLiteral("Ind_Nou"));
    EXPECT_EQ(declarations::AllFiguresZero(fields),
              declarations::AllFiguresZero(corvalt::schema::kInsuredPension) + QLatin1String(" AND Ind_Nou=0"));

    // The file: the field after the last the table had.
    const modDBF::DBFLayout releasedLayout = declarations::FileLayout(corvalt::schema::kInsuredPension);
    const modDBF::DBFLayout layout = declarations::FileLayout(fields);
    ASSERT_EQ(layout.size(), releasedLayout.size() + 1);
    EXPECT_EQ(layout[layout.size() - 2].Name, releasedLayout.back().Name);
    EXPECT_EQ(layout.back().Name, QStringLiteral("Ind_Nou"));
    EXPECT_EQ(layout.back().Type, QStringLiteral("N"));
    EXPECT_EQ(layout.back().Length, 2);
    const auto same = [](const QString& s) { return s; };
    EXPECT_EQ(declarations::FileSelectList(fields, declarations::FileEdition::Ordinary, same),
              declarations::FileSelectList(corvalt::schema::kInsuredPension, declarations::FileEdition::Ordinary,
                                           same) +
                  QStringLiteral(",COALESCE(Ind_Nou,0) AS Ind_Nou"));

    // The grid: the text of the fields up to the next step shows it last, after the
    // grid's last column; the text of the steps written is the one they wrote.
    const QString grid = corvalt::schema::DeclGridDefinition(fields, nextStep(), QStringLiteral("@pXA11"));
    const QString lastColumn = lastGridColumn(corvalt::schema::kInsuredPension);
    EXPECT_TRUE(grid.contains(QStringLiteral("@pXA11.") + lastColumn + QStringLiteral(", @pXA11.Ind_Nou FROM @pXA11 WHERE")))
        << grid.toStdString();
    EXPECT_TRUE(grid.contains(QLatin1String("\t<Field Name='Ind_Nou'>\r\n\t\t<Caption><![CDATA[Zile noi]]></Caption>")));
    EXPECT_EQ(corvalt::schema::DeclGridDefinition(fields, nextStep() - 1, QStringLiteral("@pXA11")),
              corvalt::schema::DeclGridDefinition(corvalt::schema::kInsuredPension, nextStep() - 1,
                                                  QStringLiteral("@pXA11")));
}

// The new field's step on a database that has the released table: the column is there
// after it, beside the released ones, on both editions' tables of the month.
TEST(DeclarationFieldTable, ANewFieldsStepAddsItsColumnToADatabaseInUse) {
    auto db = corvalt::fixture::CreateEmptyDatabase();
    const std::vector<DeclField> fields = withNewField();
    const auto columnsIn = [&db](const char* name) {
        auto rs = db->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(name)));
        QStringList cols;
        for (const auto& f : *rs->Fields()) cols << f->Name().toLower();
        return cols;
    };
    std::map<std::string, QStringList> before;
    for (const char* name : {"pXA11", "pArhXA11", "pXA11ST", "pArhXA11ST"}) before[name] = columnsIn(name);
    {
        corvalt::schema::StepContext step(*db);
        for (const char* name : {"pXA11", "pXA11ST"}) {
            corvalt::schema::Table t;
            t.name = QLatin1String(name);
            t.archiveName = corvalt::schema::ArchiveNameOf(t.name);
            corvalt::schema::AddDeclColumns(t, fields, nextStep());
            for (const auto& c : t.columns) step.ensureColumn(t, c);
        }
        step.flush();
    }
    stravon::CatalogueSnapshot::Of(*db)->Refresh();
    for (const char* name : {"pXA11", "pArhXA11", "pXA11ST", "pArhXA11ST"}) {
        SCOPED_TRACE(name);
        const QStringList cols = columnsIn(name);
        // The columns it had and the new one, last.
        ASSERT_EQ(cols.size(), before[name].size() + 1);
        EXPECT_EQ(cols.mid(0, cols.size() - 1), before[name]);
        EXPECT_EQ(cols.last(), QStringLiteral("ind_nou"));
    }
}

// The insured rows with a field the file computes, as a computed field of the
// declaration is added: "TVDif", the income outside normal conditions (TV less TVN), the
// file's field after its last, ten digits; no column, no take-over, no grid.
std::vector<DeclField> withComputedField() {
    std::vector<DeclField> v(std::begin(corvalt::schema::kInsuredPension), std::end(corvalt::schema::kInsuredPension));
    v.push_back({"TVDif", {DeclSql::None}, nextStep(), {filePlaces(v) + 1, "", 'N', 10, 0, "COALESCE(TV,0)-COALESCE(TVN,0)"},
                 TakeOverWhen::Never, "", false, {0}});
    return v;
}

// A computed file field is one row: the file carries it last, selected by its source;
// the schema, the take-overs, the figures and the grid stay as they were released.
TEST(DeclarationFieldTable, AFieldTheFileComputesIsOneRow) {
    const std::vector<DeclField> fields = withComputedField();
    expectWellFormed(fields);

    corvalt::schema::Table next;
    corvalt::schema::AddDeclColumns(next, fields, nextStep());
    EXPECT_TRUE(next.columns.empty());

    const modDBF::DBFLayout layout = declarations::FileLayout(fields);
    ASSERT_EQ(layout.size(), declarations::FileLayout(corvalt::schema::kInsuredPension).size() + 1);
    EXPECT_EQ(layout.back().Name, QStringLiteral("TVDif"));
    EXPECT_EQ(layout.back().Type, QStringLiteral("N"));
    EXPECT_EQ(layout.back().Length, 10);
    const auto same = [](const QString& s) { return s; };
    for (const auto edition : {declarations::FileEdition::Ordinary, declarations::FileEdition::TechUnemployment,
                               declarations::FileEdition::Professional}) {
        const QString released = declarations::FileSelectList(corvalt::schema::kInsuredPension, edition, same);
        EXPECT_EQ(declarations::FileSelectList(fields, edition, same),
                  released + QStringLiteral(",COALESCE(TV,0)-COALESCE(TVN,0) AS TVDif"));
    }

    for (const bool casDays : {false, true}) {
        const declarations::TakeOverMonth month{true, casDays};
        EXPECT_EQ(declarations::TakeOverInsert(fields, QStringLiteral("pXA11"), QStringLiteral("T"), month),
                  declarations::TakeOverInsert(corvalt::schema::kInsuredPension, QStringLiteral("pXA11"),
                                               QStringLiteral("T"), month));
    }
    EXPECT_EQ(declarations::TechUnemploymentInsert(fields, QStringLiteral("pXA11ST"), QStringLiteral("F"), same),
              declarations::TechUnemploymentInsert(corvalt::schema::kInsuredPension, QStringLiteral("pXA11ST"),
                                                   QStringLiteral("F"), same));
    EXPECT_EQ(declarations::Figures(fields), declarations::Figures(corvalt::schema::kInsuredPension));
    EXPECT_EQ(corvalt::schema::DeclGridDefinition(fields, nextStep(), QStringLiteral("@pXA11")),
              corvalt::schema::DeclGridDefinition(corvalt::schema::kInsuredPension, nextStep(),
                                                  QStringLiteral("@pXA11")));
}

// The technical-unemployment take-over writes the columns whose rows say what from, in
// the rows' order: the month's key and the person from the month row and the person,
// the contract code 5, the norm 8, the days of technical unemployment as the normal
// and the total days, and the minimum wage's share of them as both incomes. A new
// field's row that gives an expression reaches it; one that gives none keeps the
// table's default there.
TEST(DeclarationFieldTable, TheTechnicalUnemploymentTakeOverIsDerivedFromTheRows) {
    const auto filled = [](const QString& s) {
        const std::pair<const char*, QString> constants[] = {{"SALMIN", QStringLiteral("600")},
                                                             {"ZINORM", QStringLiteral("21")}};
        return declarations::FillConstants(s, constants);
    };
    EXPECT_EQ(declarations::TechUnemploymentInsert(corvalt::schema::kInsuredPension, QStringLiteral("pXA11ST"),
                                                   QStringLiteral("F"), filled),
              QStringLiteral("INSERT INTO pXA11ST (Cod_Unit,AN,LN,Marca,Nume,CNP,CM,Norma,NN,TT,TV,TVN) SELECT "
                             "Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Marca,SUBSTR(Ps.Nume_Pren,1,29),"
                             "CAST(NULLIF(TRIM(Pn.CNP),'') AS BIGINT),5,8,Ex.ZSoTeh,Ex.ZSoTeh,"
                             "ROUND(600.0*Ex.ZSoTeh/21,0),ROUND(600.0*Ex.ZSoTeh/21,0) FROM F"));

    // Ind_Nou gives none: the statement is the released one.
    const std::vector<DeclField> silent = withNewField();
    EXPECT_EQ(declarations::TechUnemploymentInsert(silent, QStringLiteral("pXA11ST"), QStringLiteral("F"), filled),
              declarations::TechUnemploymentInsert(corvalt::schema::kInsuredPension, QStringLiteral("pXA11ST"),
                                                   QStringLiteral("F"), filled));
    // Given the days again, it is the last column.
    std::vector<DeclField> told = silent;
    told.back().techTakeOver = "Ex.ZSoTeh";
    const QString insert =
        declarations::TechUnemploymentInsert(told, QStringLiteral("pXA11ST"), QStringLiteral("F"), filled);
    EXPECT_TRUE(insert.contains(QLatin1String(",TV,TVN,Ind_Nou) SELECT "))) << insert.toStdString();
    EXPECT_TRUE(insert.endsWith(QLatin1String(",ROUND(600.0*Ex.ZSoTeh/21,0),Ex.ZSoTeh FROM F"))) << insert.toStdString();
}

// The files as they were first handed in (released/, their headers alone, kept apart
// from the expected files so that a new field leaves them as they are) begin the
// layouts the rows make: the same fields in the same order with the same types, widths
// and decimals, and the record as long; a field added at the end leaves them so.
TEST(DeclarationFieldTable, TheFilesBeginWithTheFieldsTheyWereHandedInWith) {
    const std::vector<DeclField> insured = withNewField();
    const std::vector<DeclField> computed = withComputedField();
    const struct {
        const char* golden;
        std::span<const DeclField> fields;
    } cases[] = {
        {"A11.dbf", corvalt::schema::kInsuredPension},
        {"A12.dbf", corvalt::schema::kEmployerPension},
        {"A11.dbf", insured},
        {"A11.dbf", computed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QByteArray file = released::ReleasedFile(c.golden);
        ASSERT_GT(file.size(), 32);
        const QStringList released = released::Described(released::HeaderFields(file));
        const QStringList made = released::Described(declarations::FileLayout(c.fields));
        ASSERT_GE(made.size(), released.size());
        EXPECT_EQ(made.mid(0, released.size()), released);
        const modDBF::DBFLayout layout = declarations::FileLayout(c.fields);
        int length = 1;
        for (qsizetype i = 0; i < released.size(); ++i) length += layout[size_t(i)].Length;
        EXPECT_EQ(length, released::RecordLength(file));
    }
    // The released files are the first layouts, whatever the table holds since: A11's
    // 38 fields in a record of 232 bytes (the deletion mark, AN 4, LN 2, CF 10, RJ 3,
    // RN 5, RA 4, NUME 29, CNP 13, CM CV PE SOM 1 each, TT NN DD SS PP 2 each, TV TVN
    // TVD TVS 10 each, CASAT CASTOT BASS 9 each, CNPA 13, NORMA 1, TipD TipR 1 each,
    // NumeAnt 29, CNPAnt 13, PPS PPD PPBASS PPFAAMBP 2 each, FAAMBP 9, PPCAS 2, Ind_CS 1,
    // NrZ_CFP 2: 1 + 231), A12's 100 fields in 1070 bytes (golden/CAS_DBF.md's listing).
    const QByteArray a11 = released::ReleasedFile("A11.dbf");
    const QByteArray a12 = released::ReleasedFile("A12.dbf");
    EXPECT_EQ(released::HeaderFields(a11).size(), 38u);
    EXPECT_EQ(released::RecordLength(a11), 232);
    EXPECT_EQ(released::HeaderFields(a12).size(), 100u);
    EXPECT_EQ(released::RecordLength(a12), 1070);
    // The table's rows make the expected files of the export, no field more: a new
    // field is in them too (golden/cas_dbf.py writes them again).
    EXPECT_EQ(declarations::FileLayout(corvalt::schema::kInsuredPension).size(),
              released::HeaderFields(released::GoldenFile("A11_ordinary.dbf")).size());
    EXPECT_EQ(declarations::FileLayout(corvalt::schema::kEmployerPension).size(),
              released::HeaderFields(released::GoldenFile("A12_ordinary.dbf")).size());
}

// ---- The unemployment declaration's insured rows: the file, the take-over and the grid
// change with the format.

// The file's fields of each format, as the formats list them: 2004-01 LD AD CF CNPA NUME
// CNP TC NON NZN BC CID CIV (12); 2004-08 drops NZN and CIV for CNPAnt, NZL, NZS and Rec
// (14); 2007-01 drops NON, NZL, NZS for NOL, NOEL, NOS and TA (15); 2009-03 adds NOSST,
// NZSST, SB (18); 2010-07 adds TASCA (19). The take-over's INSERT: 16 columns before
// 2007 (the key, the person, CID CIV BC, NZN NZL NON NZS, TC) and from 2007 (NOL NOEL NOS
// TC TA for the five), 19 from 2009-03, 20 from 2010-07.
TEST(DeclarationFieldTable, UnemploymentPlacesRunFromOneInEveryFormat) {
    const std::span<const UnemploymentField> fields = corvalt::schema::kInsuredUnemployment;
    const int fileFields[] = {12, 14, 15, 18, 19};
    for (int format = 0; format < 5; ++format) {
        SCOPED_TRACE(format);
        std::vector<int> places;
        for (const UnemploymentField& f : fields)
            if (f.filePlace[format] > 0) places.push_back(f.filePlace[format]);
        EXPECT_EQ(sorted(places), run(fileFields[format]));
    }
    const int takenOver[] = {16, 16, 19, 20};
    for (int era = 0; era < 4; ++era) {
        SCOPED_TRACE(era);
        std::vector<int> places;
        for (const UnemploymentField& f : fields)
            if (f.takeOverPlace[era] > 0) places.push_back(f.takeOverPlace[era]);
        EXPECT_EQ(sorted(places), run(takenOver[era]));
    }
    std::vector<int> grid;
    for (const UnemploymentField& f : fields) {
        if (f.gridPos > 0) grid.push_back(f.gridPos);
        if (f.sql.kind == DeclSql::None) {
            EXPECT_TRUE(*f.gridExpr) << f.column;
        }
        EXPECT_EQ(f.since, 1) << f.column;
    }
    EXPECT_EQ(sorted(grid), run(int(grid.size())));
}

// One field more: "NZC", a day count added by the area's second step, the 20th field of
// the 2010-07 file, the 21st column of that period's take-over, shown by the grid of
// the 2009-03 format as its 31st column.
TEST(DeclarationFieldTable, ANewUnemploymentFieldIsOneRow) {
    std::vector<UnemploymentField> fields(std::begin(corvalt::schema::kInsuredUnemployment),
                                          std::end(corvalt::schema::kInsuredUnemployment));
    fields.push_back({"NZC", {DeclSql::Int0}, 2, {0, 0, 0, 0, 20}, "", 'N', 2, {0, 0, 0, 21}, 31, "", "NZC", "",
                      {0, 0, 1}, 0, "", ""});

    corvalt::schema::Table second;
    corvalt::schema::AddDeclColumns(second, fields, 2);
    EXPECT_EQ(columnsOf(second), QStringList{QStringLiteral("NZC")});

    const QStringList from2010 = declarations::UnemploymentTakeOverColumns(fields, 3);
    ASSERT_EQ(from2010.size(), 21);
    EXPECT_EQ(from2010.mid(17), (QStringList{QStringLiteral("NZSST"), QStringLiteral("SB"), QStringLiteral("TASCA"),
                                             QStringLiteral("NZC")}));
    // The earlier periods' templates give no such column.
    EXPECT_FALSE(declarations::UnemploymentTakeOverColumns(fields, 2).contains(QStringLiteral("NZC")));

    const auto file = declarations::UnemploymentFileFields(fields, 4);
    ASSERT_EQ(file.size(), 20u);
    EXPECT_STREQ(file[18]->column, "TASCA");
    EXPECT_STREQ(file[19]->column, "NZC");
    EXPECT_EQ(declarations::UnemploymentFileFields(fields, 3).size(), 18u);

    const QString grid = corvalt::schema::UnemploymentGridDefinition(fields, 2, 2);
    EXPECT_TRUE(grid.contains(QLatin1String(", SB, TASCA, NZC FROM @pXA1 WHERE")));
    EXPECT_TRUE(grid.contains(QLatin1String("\t<Field Name='NZC'>\r\n\t\t<Caption><![CDATA[NZC]]></Caption>\r\n"
                                            "\t\t<Properties>\r\n\t\t\t<Property>\r\n\t\t\t\t<Name>InGrid</Name>\r\n"
                                            "\t\t\t\t<Value>1</Value>")));
    for (int format = 0; format < 3; ++format)
        EXPECT_EQ(corvalt::schema::UnemploymentGridDefinition(fields, format, 1),
                  corvalt::schema::UnemploymentGridDefinition(corvalt::schema::kInsuredUnemployment, format, 1));
}

// The employer's file of each format: 2004-01 has 32 fields, 2004-08 34, 2006-01 48,
// 2007-01 57, 2007-06 59, 2009-03 60, 2010-07 62 and 2010-09 63, the rectification mark
// the last field up to the format of 2009-03. A field of the file alone (an earlier width or name of
// a column) stands after its column and is in no format its column is in.
TEST(DeclarationFieldTable, UnemploymentEmployerFilePlacesRunFromOneInEveryFormat) {
    const std::span<const corvalt::schema::UnemploymentEmployerField> fields = corvalt::schema::kEmployerUnemployment;
    const int fileFields[] = {32, 34, 48, 57, 59, 60, 62, 63};
    for (int format = 0; format < 8; ++format) {
        SCOPED_TRACE(format);
        std::vector<int> places;
        QSet<QString> names;
        for (const auto& f : fields)
            if (f.filePlace[format] > 0) {
                places.push_back(f.filePlace[format]);
                const QString name = QString::fromLatin1(*f.fileName ? f.fileName : f.column).toLower();
                EXPECT_FALSE(names.contains(name)) << f.column;
                names.insert(name);
                EXPECT_GT(f.fileWidth, 0) << f.column;
            }
        EXPECT_EQ(sorted(places), run(fileFields[format]));
    }
    const corvalt::schema::UnemploymentEmployerField* column = nullptr;
    for (const auto& f : fields) {
        if (f.sql.kind != DeclSql::None) {
            column = &f;
            continue;
        }
        ASSERT_TRUE(column) << f.column;
        for (int format = 0; format < 8; ++format)
            EXPECT_FALSE(f.filePlace[format] > 0 && column->filePlace[format] > 0) << f.column << " " << format;
    }
}

// ---- The labour-inspectorate row: one line of 47 values

// The line's places run 1 to 45, the date of the liquidation last, giving the values 45
// to 47 (day, month, year): 44 fields and the date's three. The CNPA is no place of its
// own (the third value is it for an employer who is a person), nor the unit.
TEST(DeclarationFieldTable, InspectorateLinePlacesRunFromOne) {
    std::vector<int> places;
    int dates = 0;
    for (const corvalt::schema::InspectorateField& f : corvalt::schema::kInspectorate) {
        if (f.linePlace > 0) places.push_back(f.linePlace);
        if (f.form == corvalt::schema::LineValue::Date) {
            ++dates;
            EXPECT_EQ(f.linePlace, 45) << f.column;
        }
        // The unit's texts go into text columns.
        if (*f.unitSource) {
            EXPECT_EQ(f.sql.kind, DeclSql::Text) << f.column;
        }
        EXPECT_EQ(f.since, 1) << f.column;
    }
    EXPECT_EQ(sorted(places), run(45));
    EXPECT_EQ(dates, 1);
}

// One field more: "NrAngNoi", a count added by the area's fourth step, the line's value
// after the date's year (place 46, value 48).
TEST(DeclarationFieldTable, ANewInspectorateFieldIsOneRow) {
    std::vector<corvalt::schema::InspectorateField> fields(std::begin(corvalt::schema::kInspectorate),
                                                           std::end(corvalt::schema::kInspectorate));
    fields.push_back({"NrAngNoi", {DeclSql::Int0}, 4, 46, corvalt::schema::LineValue::Number, false, ""});

    corvalt::schema::Table fourth;
    corvalt::schema::AddDeclColumns(fourth, fields, 4);
    EXPECT_EQ(columnsOf(fourth), QStringList{QStringLiteral("NrAngNoi")});

    // 47 values before, the new one the 48th.
    EXPECT_EQ(declarations::InspectorateLine(corvalt::schema::kInspectorate).size(), 47u);
    const auto line = declarations::InspectorateLine(fields);
    ASSERT_EQ(line.size(), 48u);
    EXPECT_STREQ(line[46].field->column, "DataIncL");
    EXPECT_EQ(line[46].part, declarations::LineItem::Part::Year);
    EXPECT_STREQ(line[47].field->column, "NrAngNoi");
    EXPECT_EQ(line[47].part, declarations::LineItem::Part::Whole);
}


// ---- The health-insurance and sick-leave declarations' tables

namespace health {

using corvalt::schema::HealthField;

struct HealthTable {
    const char* name;
    std::span<const HealthField> fields;
    int forms;  // the file's forms
    std::vector<int> fileFields;
};

// The files as the forms list them: the insured 19 fields in 2006-01 (the month, the
// employer's identification, the person, the category, the dates and the four
// contributions, the representative), 16 in 2007-10 (the identifier as one text, the
// two totals gone) and 18 extended (the base and the fund); the dependants 14 and 13;
// the fund rows 14 and 13 (the fund's code and the persons' totals for the settlement
// date and two of the fund's totals); the sick-leave summary 51 in 2006-01, 56 in
// 2007-08 (the work-accident fund, the amounts before and compensated, the settlement
// date gone) and 58 in 2010-05 (the employer's days and sums); the periods none of
// their own (written month by month); the certificates 20 in 2006-01, 22 in 2007-08 (the urgency and contagion codes), 33
// in 2010-05 (the child, the agreement, the employer's days and sums, the place of
// prescription, the dates, the base and the expert's notice) and 25 in the extended
// annex of 2007-08 (the dates and the daily rate).
const HealthTable kHealthTables[] = {
    {"pXAs3a", corvalt::schema::kHealthInsured, 3, {19, 16, 18}},
    {"pXAs3b", corvalt::schema::kHealthCoInsured, 2, {14, 13}},
    {"pXAs3c", corvalt::schema::kHealthFunds, 2, {14, 13}},
    {"pXAsCMA1", corvalt::schema::kHealthSickLeaveSummary, 3, {51, 56, 58}},
    {"pXAsCMStag", corvalt::schema::kHealthPeriods, 0, {}},
    {"pXAsCMA2", corvalt::schema::kHealthCertificates, 4, {20, 22, 33, 25}},
};

TEST(HealthFieldTable, FileAndGridPlacesRunFromOneInEveryForm) {
    for (const HealthTable& t : kHealthTables) {
        SCOPED_TRACE(t.name);
        QSet<QString> columns;
        std::vector<int> grid;
        for (const HealthField& f : t.fields) {
            const QString column = QString::fromLatin1(f.column).toLower();
            EXPECT_FALSE(columns.contains(column)) << f.column;
            columns.insert(column);
            if (f.grid.pos > 0) grid.push_back(f.grid.pos);
            // A field of the file or of the grid alone is nothing the take-over writes
            // or adds up.
            if (f.sql.kind == DeclSql::None) {
                EXPECT_FALSE(*f.takeOverSource) << f.column;
                EXPECT_FALSE(f.summed) << f.column;
                if (f.grid.pos > 0) {
                    EXPECT_TRUE(*f.grid.expr) << f.column;
                }
            }
            if (f.summed) {
                EXPECT_TRUE(f.sql.kind == DeclSql::Int0 || f.sql.kind == DeclSql::Money0) << f.column;
            }
            EXPECT_EQ(f.since, 1) << f.column;
        }
        EXPECT_EQ(sorted(grid), run(int(grid.size())));
        for (int form = 0; form < t.forms; ++form) {
            SCOPED_TRACE(form);
            std::vector<int> places;
            QSet<QString> names;
            for (const HealthField& f : t.fields) {
                if (f.file.place[form] <= 0) continue;
                places.push_back(f.file.place[form]);
                const QString name = QString::fromLatin1(*f.file.name ? f.file.name : f.column).toLower();
                EXPECT_FALSE(names.contains(name)) << f.column;
                names.insert(name);
                EXPECT_TRUE(f.file.type == 'N' || f.file.type == 'C' || f.file.type == 'D') << f.column;
                EXPECT_GT(f.file.width, 0) << f.column;
                EXPECT_TRUE(*f.file.source) << f.column;
            }
            EXPECT_EQ(sorted(places), run(t.fileFields[size_t(form)]));
            EXPECT_EQ(int(declarations::HealthFileLayout(t.fields, form).size()), t.fileFields[size_t(form)]);
        }
    }
}

template <typename Rows>
QStringList releasedColumns(const Rows& fields) {
    return firstStepColumns(fields);
}

// The health area's first step made these columns, in this order, with these types
// (the identity, the month's key, the person, the dates and the contributions; the
// dependant; the fund's identification, settlement, bases and representative; the
// summary's identification, totals, the five groups, the address and the banks; the
// certificate with the columns of 2007-08 last; the person's twelve months).
TEST(HealthFieldTable, TheFirstStepMakesTheColumnsItWasReleasedWith) {
    QString periods = QStringLiteral("Cod_Unit:K Anul:K Luna:K Marca:K");
    for (int i = 1; i <= 12; ++i) periods += QStringLiteral(" zCon_%1:I0 Suma_%1:M0").arg(i, 2, 10, QLatin1Char('0'));
    const QByteArray periodsText = periods.toLatin1();
    const struct {
        const char* table;
        std::span<const HealthField> fields;
        const char* released;
    } cases[] = {
        {"pXAs3a", corvalt::schema::kHealthInsured,
         "Id:I Cod_Unit:K An:K Ln:K Marca:I0 CNP:T13 Nume:T30 Prenume:T30 Cod_CAsS:I0 CtgAs:I0 Ang:D Pl:D SDT:M0 "
         "SDL:M0 SVT:M0 SVL:M0 Baza:M0 CAS_Asig:T2"},
        {"pXAs3b", corvalt::schema::kHealthCoInsured,
         "IdCoAs:I Cod_Unit:K An:K Ln:K Marca:I0 CNPC:T13 NumeC:T30 PrenumeC:T30 TipCoAs:I0"},
        {"pXAs3c", corvalt::schema::kHealthFunds,
         "Cod_Unit:K An:K Ln:K Cod_CAsS:K CF:B0 CNPA:B0 Rj:T3 Rn:I0 Ra:I0 DLich:D AccBzAsSU:I0 BzAsSU:M0 SDTA:M0 "
         "SDLA:M0 SVTA:M0 SVLA:M0 NRep:T30 PRep:T30 FRep:T30"},
        {"pXAsCMA1", corvalt::schema::kHealthSickLeaveSummary,
         "Cod_Unit:K An:K Ln:K TipD:I0 Den_Unit:T50 CUI:T20 Reg_Com:T30 Nr_Angaj:I0 Tot_Sal_Br:M0 AccContrib:I0 "
         "Tot_Contrib:M0 FAAMBP:M0 C_FAAMBP:M0 Fond_Contr:M0 Tot_Cuant_FN:M0 Tot_Anter:M0 Compensat:M0 Tot_Virat:M0 "
         "Tot_Recup:M0 Blocat:I0 NrF:I0 Caz_G1:I0 Caz_G2:I0 Caz_G3:I0 Caz_G4:I0 Caz_G5:I0 Zi_Pre_G1:I0 Zi_Pre_G2:I0 "
         "Zi_Pre_G3:I0 Zi_Pre_G4:I0 Zi_Pre_G5:I0 Zi_FN_G1:I0 Zi_FN_G2:I0 Zi_FN_G3:I0 Zi_FN_G4:I0 Zi_FN_G5:I0 "
         "FN_G1:M0 FN_G2:M0 FN_G3:M0 FN_G4:M0 FN_G5:M0 SumAng_G1:M0 SumAng_G2:M0 SumAng_G3:M0 SumAng_G4:M0 "
         "SumAng_G5:M0 Tot_Sum:M0 Tot_Zi_Pre:I0 Adr_Loc:T25 Adr_Str:T25 Adr_Nr:T10 Adr_Bl:T10 Adr_Sc:T5 Adr_Et:T2 "
         "Adr_Ap:T3 Adr_Tel:T15 Adr_Jud:T2 Adr_Sect:I0 E_mail:T50 B1:T30 F1:T30 C1:T35 B2:T30 F2:T30 C2:T35"},
        {"pXAsCMStag", corvalt::schema::kHealthPeriods, periodsText.constData()},
        {"pXAsCMA2", corvalt::schema::kHealthCertificates,
         "Id_CM:I Cod_Unit:K An:K Ln:K Marca:I0 Nr_Crt:I0 TipD:I0 Tip_Rectif:T1 Nume_Asig:T50 CNP:T13 Cod_CAsS:I0 "
         "Zi_Lucrat:I0 Tot_Zi_Luc:I0 DataI:D DataS:D Serie_CCM:T10 Numar_CCM:T20 Zi_Pre:I0 Zi_FN:I0 Cod_Indemn:T5 "
         "Serie_CCM_:T10 Numar_CCM_:T20 FN:M0 MedZi:M0 Cod_Urg:T20 Cod_Contag:T20 CNPCopil:T13 DataAcordCM:D "
         "Zi_Pre_Ang:I0 LocPrescriere:I0 Sum_Ang:M0 Baza_Calc:M0 Zi_Baza_Calc:I0 MZBCI:M0 Me_Nr:T30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QStringList made;
        for (const HealthField& f : c.fields) {
            if (f.sql.kind == DeclSql::None || f.since != 1) continue;
            QString kind;
            switch (f.sql.kind) {
            case DeclSql::Identity: kind = QStringLiteral("I"); break;
            case DeclSql::Key: kind = QStringLiteral("K"); break;
            case DeclSql::Int0: kind = QStringLiteral("I0"); break;
            case DeclSql::Money0: kind = QStringLiteral("M0"); break;
            case DeclSql::BigInt0: kind = QStringLiteral("B0"); break;
            case DeclSql::Text: kind = QStringLiteral("T%1").arg(f.sql.size); break;
            case DeclSql::Date: kind = QStringLiteral("D"); break;
            default: kind = QStringLiteral("?"); break;
            }
            made << QLatin1String(f.column) + QLatin1Char(':') + kind;
        }
        EXPECT_EQ(made, QString::fromLatin1(c.released).split(QLatin1Char(' ')));
        EXPECT_EQ(releasedColumns(c.fields).size(), made.size());
    }
}

// The insured rows with one field more: "BazaCM", the base of the sick-leave
// contribution, added by the health area's second step, the 19th field of the extended
// file of 2007-10 (in no other form), taken over from the pay row, added up over a
// person's rows, the 19th field of the window's rows.
std::vector<HealthField> insuredWithNewField() {
    std::vector<HealthField> v(std::begin(corvalt::schema::kHealthInsured), std::end(corvalt::schema::kHealthInsured));
    v.push_back({"BazaCM", {DeclSql::Money0}, 2, {{0, 0, 19}, "BAZACM", 'N', 12, 0, "A.BazaCM"},
                 "COALESCE(Ps.Baza_CiAsSCM,0)", true, {19, "", "Baza CM", "###########0", 0, true, 0, "", ""}});
    return v;
}

TEST(HealthFieldTable, ANewFieldIsOneRow) {
    const std::vector<HealthField> fields = insuredWithNewField();
    const auto same = [](const QString& s) { return s; };

    // The schema: the released step's columns as they were; the second step adds the
    // new one alone.
    EXPECT_EQ(firstStepColumns(fields), firstStepColumns(corvalt::schema::kHealthInsured));
    corvalt::schema::Table second;
    corvalt::schema::AddDeclColumns(second, fields, 2);
    EXPECT_EQ(columnsOf(second), QStringList{QStringLiteral("BazaCM")});

    // The take-over writes it after the fund's code: 17 columns of the released rows
    // (the 18 columns less the identity) and the new one.
    const declarations::HealthTakeOverLists lists = declarations::HealthTakeOver(fields, 2024 * 12 + 5, same);
    EXPECT_EQ(lists.columns.split(QLatin1Char(',')).size(), 18);
    EXPECT_TRUE(lists.columns.endsWith(QLatin1String(",Baza,CAS_Asig,BazaCM"))) << lists.columns.toStdString();
    EXPECT_TRUE(lists.values.endsWith(QLatin1String(",COALESCE(Ps.Baza_CiAsS,0),C.Codif,COALESCE(Ps.Baza_CiAsSCM,0)")))
        << lists.values.toStdString();

    // The rows of one personal code add it up after the released five.
    EXPECT_EQ(declarations::HealthSummed(fields),
              QStringLiteral("SDT SDL SVT SVL Baza BazaCM").split(QLatin1Char(' ')));

    // The file: the 19th field of the extended form, the other forms as they were.
    const modDBF::DBFLayout extended = declarations::HealthFileLayout(fields, 2);
    ASSERT_EQ(extended.size(), 19u);
    EXPECT_EQ(extended[17].Name, QStringLiteral("CAS_ASIG"));
    EXPECT_EQ(extended[18].Name, QStringLiteral("BAZACM"));
    EXPECT_EQ(extended[18].Length, 12);
    EXPECT_EQ(declarations::HealthFileLayout(fields, 0).size(), 19u);
    EXPECT_EQ(declarations::HealthFileLayout(fields, 1).size(), 16u);
    EXPECT_TRUE(declarations::HealthFileSelectList(fields, 2, same).endsWith(QLatin1String(",A.CAS_Asig,A.BazaCM")));
    EXPECT_EQ(declarations::HealthFileSelectList(fields, 1, same),
              declarations::HealthFileSelectList(corvalt::schema::kHealthInsured, 1, same));

    // The window's rows: read last, with its caption.
    EXPECT_TRUE(declarations::HealthGridSelectList(fields, QStringLiteral("X3A"))
                    .endsWith(QLatin1String("X3A.SVT,X3A.SVL,X3A.BazaCM")));
    EXPECT_STREQ(declarations::HealthGridFields(fields).back()->grid.caption, "Baza CM");
}

QStringList tableColumns(stravon::DBConnection& db, const char* table) {
    auto rs = db.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(table)));
    QStringList cols;
    for (const auto& f : *rs->Fields()) cols << f->Name().toLower();
    return cols;
}

// The new field's step on a database in use (the released tables, the step adding
// the column to them) and on a new one (the tables made from the rows of the first step
// and the second step's column after them): the same columns, the new one last, on the
// month's table and its archive.
TEST(HealthFieldTable, ANewFieldsStepGivesANewAndAnUpgradedDatabaseTheSameColumn) {
    const std::vector<HealthField> fields = insuredWithNewField();
    const auto table = [](const std::span<const HealthField> rows, int step) {
        corvalt::schema::Table t;
        t.name = QStringLiteral("pXAs3a");
        t.archiveName = corvalt::schema::ArchiveNameOf(t.name);
        corvalt::schema::AddDeclColumns(t, rows, step);
        return t;
    };
    auto inUse = corvalt::fixture::CreateEmptyDatabase();
    {
        corvalt::schema::StepContext step(*inUse);
        const corvalt::schema::Table t = table(fields, 2);
        for (const auto& c : t.columns) step.ensureColumn(t, c);
        step.flush();
    }
    stravon::CatalogueSnapshot::Of(*inUse)->Refresh();

    auto fresh = corvalt::fixture::CreateEmptyDatabase();
    for (const char* t : {"pXAs3a", "pArhXAs3a"}) fresh->Execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    stravon::CatalogueSnapshot::Of(*fresh)->Refresh();
    {
        corvalt::schema::StepContext step(*fresh);
        step.ensureTable(table(fields, 1));
        const corvalt::schema::Table t = table(fields, 2);
        for (const auto& c : t.columns) step.ensureColumn(t, c);
        step.flush();
    }
    stravon::CatalogueSnapshot::Of(*fresh)->Refresh();

    for (const char* name : {"pXAs3a", "pArhXAs3a"}) {
        SCOPED_TRACE(name);
        const QStringList upgraded = tableColumns(*inUse, name);
        // 18 released columns and the new one, last.
        ASSERT_EQ(upgraded.size(), 19);
        EXPECT_EQ(upgraded.last(), QStringLiteral("bazacm"));
        EXPECT_EQ(upgraded.at(17), QStringLiteral("cas_asig"));
        EXPECT_EQ(tableColumns(*fresh, name), upgraded);
    }
}

}  // namespace health


// ---- The employer's rows written from the unit's data

namespace unit_data {

using corvalt::schema::UnitValue;

// A unit row of the given columns (the others null), of the month `month` of 2009.
declarations::UnitData unitRow(const std::map<std::string, corvalt::Value>& columns, int month = 5) {
    declarations::UnitData d;
    d.value = [columns](const char* name) {
        const auto it = columns.find(name);
        return it == columns.end() ? corvalt::Value() : it->second;
    };
    d.unit = 7;
    d.year = 2009;
    d.month = month;
    return d;
}

std::map<QString, QString> assignments(const std::vector<std::pair<QString, QString>>& list) {
    std::map<QString, QString> out;
    for (const auto& [c, v] : list) out[c] = v;
    return out;
}

corvalt::Value text(const char* t) {
    return corvalt::Value(QString::fromLatin1(t));
}

// The pension declaration's employer row of a month with none: the month's key, the
// identification and the address from the unit, the acceptance 1 and the figures 0.
// By hand, for a company (PersFiz 0) and a person (PersFiz 1):
//   CF      RO0001234567 -> its digits without the leading zeros, 1234567; a person 0
//   CNPA    0; a person the digits of his CNPA
//   Den     trimmed and cut to the column's 30: "O'BRIEN ..." keeps its first 30
//   Rj      trimmed; Rn " 12" -> 12; Ra "x" -> 0 (not a number)
//   Telefon " 0212 " -> '0212' (a leading 0 stays); none -> NULL
TEST(EmployerUnitData, ThePensionEmployerRowTakesEachColumnFromItsRow) {
    const std::map<std::string, corvalt::Value> company = {
        {"PersFiz", corvalt::Value(int32_t(0))},
        {"CodFiscal", text("RO0001234567")},
        {"CNPA", text("1800101400011")},
        {"DenUnit", text("  O'BRIEN PRODUCTIE SI COMERT SRL BUCURESTI  ")},
        {"Rj", text(" J40 ")},
        {"Rn", text(" 12")},
        {"Ra", text("x")},
        {"Telefon", text(" 0212 ")},
        {"AdrLoc", text(" Bucuresti ")},
        {"CodJud", text("B")},
    };
    const auto row = assignments(declarations::UnitAssignments(corvalt::schema::kEmployerPension,
                                                               unitRow(company), "test"));
    const std::pair<const char*, const char*> expected[] = {
        {"Cod_Unit", "7"}, {"AN", "2009"}, {"LN", "5"}, {"CF", "1234567"}, {"CNPA", "0"},
        {"Den", "'O''BRIEN PRODUCTIE SI COMERT SR'"}, {"Rj", "'J40'"}, {"Rn", "12"}, {"Ra", "0"},
        {"Accept_NrM", "1"}, {"Accept145", "0"}, {"NrM", "0"}, {"FS", "0"}, {"FSN", "0"}, {"FSD", "0"},
        {"FSS", "0"}, {"CASS145", "0"}, {"CASVir", "0"}, {"A_Loca", "'Bucuresti'"}, {"A_Str", "''"},
        {"A_Nr", "''"}, {"A_Bl", "''"}, {"A_Sc", "''"}, {"A_Et", "''"}, {"A_Ap", "''"}, {"Telefon", "'0212'"},
        {"A_Sect", "0"}, {"E_mail", "''"}, {"A_Jud", "'B'"},
    };
    EXPECT_EQ(row.size(), std::size(expected));
    for (const auto& [column, value] : expected) EXPECT_EQ(row.at(QLatin1String(column)), QLatin1String(value)) << column;

    std::map<std::string, corvalt::Value> person = company;
    person["PersFiz"] = corvalt::Value(int32_t(1));
    person.erase("Telefon");
    const auto natural = assignments(declarations::UnitAssignments(corvalt::schema::kEmployerPension,
                                                                   unitRow(person), "test"));
    EXPECT_EQ(natural.at(QStringLiteral("CF")), QStringLiteral("0"));
    EXPECT_EQ(natural.at(QStringLiteral("CNPA")), QStringLiteral("1800101400011"));
    EXPECT_EQ(natural.at(QStringLiteral("Telefon")), QStringLiteral("NULL"));
}

// The unemployment declaration's employer row: the texts as the unit keeps them, the
// trade register one blank when empty, numbers that must be numbers, the county as the
// declarations write it (none: XX), the address cut at 30 characters up to 2009-02 and
// at 45 from 2009-03.
TEST(EmployerUnitData, TheUnemploymentEmployerRowTakesEachColumnFromItsRow) {
    const std::map<std::string, corvalt::Value> unit = {
        {"PersFiz", corvalt::Value(int32_t(0))},
        {"CodFiscal", text("RO1234567")},
        {"DenUnit", text(" O'BRIEN SRL ")},
        {"Rj", text("")},
        {"Rn", text(" 77")},
        {"Ra", corvalt::Value(int32_t(2001))},
        {"AdrBL", text("B1")},
        {"Fax", text("  ")},
        {"Email", text("salarii.declaratii@exemplu-productie-nordv.ro")},  // 45 characters
    };
    const auto may = assignments(declarations::UnitAssignments(corvalt::schema::kEmployerUnemployment,
                                                               unitRow(unit), "test"));
    const std::pair<const char*, const char*> expected[] = {
        {"CF", "1234567"}, {"CNPA", "0"}, {"Den", "' O''BRIEN SRL '"}, {"Rj", "' '"}, {"Rn", "77"}, {"Ra", "2001"},
        {"Loc", "''"}, {"Str", "''"}, {"NrA", "''"}, {"Bl", "'B1'"}, {"Sc", "''"}, {"Et", "''"}, {"Ap", "''"},
        {"Sect", "0"}, {"Jud", "'XX'"}, {"Tel", "NULL"}, {"Fax", "NULL"}, {"CPost", "NULL"},
        {"Mail", "'salarii.declaratii@exemplu-productie-nordv.ro'"},
    };
    EXPECT_EQ(may.size(), std::size(expected));
    for (const auto& [column, value] : expected) EXPECT_EQ(may.at(QLatin1String(column)), QLatin1String(value)) << column;
    // 2009-02: the first 30 characters of the address; 2009-03 all 45.
    const auto february = assignments(declarations::UnitAssignments(corvalt::schema::kEmployerUnemployment,
                                                                    unitRow(unit, 2), "test"));
    EXPECT_EQ(february.at(QStringLiteral("Mail")), QStringLiteral("'salarii.declaratii@exemplu-pro'"));
    const auto march = assignments(declarations::UnitAssignments(corvalt::schema::kEmployerUnemployment,
                                                                 unitRow(unit, 3), "test"));
    EXPECT_EQ(march.at(QStringLiteral("Mail")), QStringLiteral("'salarii.declaratii@exemplu-productie-nordv.ro'"));
    // A register number that is not one stops the row, naming the unit's column.
    std::map<std::string, corvalt::Value> wrong = unit;
    wrong["Rn"] = text("12x");
    try {
        declarations::UnitAssignments(corvalt::schema::kEmployerUnemployment, unitRow(wrong), "modDecSom::SolveRecXA2");
        ADD_FAILURE() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), QStringLiteral("Valoare nenumerica in campul Rn"));
    }
}

// A column more that the unit's data fill is one row: the post code of the pension
// declaration's employer, added by the area's fourth step, from the unit's AdrCP.
TEST(EmployerUnitData, ANewColumnFromTheUnitIsOneRow) {
    std::vector<DeclField> fields(std::begin(corvalt::schema::kEmployerPension), std::end(corvalt::schema::kEmployerPension));
    fields.push_back({"A_CP", {DeclSql::Text, 6}, 4, {0}, TakeOverWhen::Never, "", false, {0},
                      {UnitValue::TextOrNull, "AdrCP"}});
    const auto list = declarations::UnitAssignments(std::span<const DeclField>(fields),
                                                    unitRow({{"AdrCP", text("010011")}}), "test");
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), (std::pair<QString, QString>{QStringLiteral("A_CP"), QStringLiteral("'010011'")}));
    EXPECT_EQ(list.size(), declarations::UnitAssignments(corvalt::schema::kEmployerPension, unitRow({}), "test").size() + 1);
    corvalt::schema::Table fourth;
    corvalt::schema::AddDeclColumns(fourth, fields, 4);
    EXPECT_EQ(columnsOf(fourth), QStringList{QStringLiteral("A_CP")});
}

}  // namespace unit_data

}  // namespace field_table_tests

}  // namespace corvalt::declarations
