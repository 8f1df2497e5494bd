// The employer row of the pension declaration: its creation from the employer's data
// of the month (one row, one transaction, the working month guarded), the six updates
// of a save each writing its own columns, and the authorised person.
#include "decl_support.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDecCAS.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using decltest::Boxes;
using decltest::DeclTest;

// The helpers read the month from GCf_A_s and GCf_L_s at each call, so a test that changes those
// globals also changes the row that rows and cell look at.
class EmployerRowTest : public DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        // The hook is shared by the whole program and outlives a test. It is cleared before and
        // after each one, because a leftover hook would run inside another test's row creation.
        modDecCAS::BeforeWorkingMonthRecheck = nullptr;
        // DenUnit is longer than 30 characters so that the cut shows in the stored name. The
        // doubled apostrophe is SQL escaping: the column holds O'Neill, which the row's creation
        // must carry through its own statement.
        exec(QStringLiteral(
            "UPDATE CFGCorvalt SET DenUnit='Societatea Comerciala Exemplu Productie Nord SRL', AdrLoc='Bucuresti', "
            "AdrStr='Str. O''Neill', AdrNr='12A', AdrSect=3, Telefon=212345678, eMail='office@exemplu.ro'"));
    }
    void TearDown() override {
        modDecCAS::BeforeWorkingMonthRecheck = nullptr;
        DeclTest::TearDown();
    }
    static int rows(const char* table = "pXA12") {
        return count(QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=1 AND AN=%1 AND LN=%2").arg(GCf_A_s).arg(GCf_L_s));
    }
    // Gives one column of the month's row. Column and table names are put into the statement as
    // text, so they must be plain identifiers.
    static Value cell(const char* column, const char* table = "pXA12") {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND AN=%3 AND LN=%4")
                          .arg(QLatin1String(column), QLatin1String(table))
                          .arg(GCf_A_s)
                          .arg(GCf_L_s));
    }
    // The base SetUp empties RstDateUnit, and SolveRecXA12 returns false without employer data, so
    // the data are loaded here first. Loading at each call also lets a test change CFGCorvalt and
    // have the next call see it. The prefix selects the table: "Arh" leads to pArhXA12, an empty
    // one to pXA12.
    bool solve(const QString& prefix = QString()) {
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        return modDecCAS::SolveRecXA12(prefix);
    }
};

TEST_F(EmployerRowTest, CreatesOneRowFromTheEmployersDataOnce) {
    Boxes boxes;
    ASSERT_TRUE(solve());
    EXPECT_EQ(rows(), 1);
    // Values are compared in their invariant text form, so numeric and text columns fit one table.
    // The 30 characters of Den end in a space, since "Societatea Comerciala Exemplu" has 29; a
    // trimmed name would fail here.
    const std::pair<const char*, const char*> expected[] = {
        {"Den", "Societatea Comerciala Exemplu "},  // the first 30 characters
        {"CF", "1234567"},  {"CNPA", "0"},     {"Rj", "J40"},         {"Rn", "123"},
        {"Ra", "2005"},     {"A_Loca", "Bucuresti"}, {"A_Str", "Str. O'Neill"}, {"A_Nr", "12A"},
        {"A_Bl", " "},      {"A_Sect", "3"},   {"Telefon", "212345678"}, {"E_mail", "office@exemplu.ro"},
        {"Accept_NrM", "1"}, {"Accept145", "1"}, {"A_Jud", ""},      {"NrM", "0"},
    };
    for (const auto& [c, v] : expected) EXPECT_EQ(cell(c).toInvariantString(), QLatin1String(v)) << c;
    EXPECT_TRUE(cell("SNume").isNull());

    // The row exists: new unit data change nothing.
    exec(QStringLiteral("UPDATE CFGCorvalt SET DenUnit='Alt nume'"));
    // solve loads the employer data again, so the new name is really at hand. The old Den
    // therefore shows that an existing row is kept, not that stale data were used.
    ASSERT_TRUE(solve());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("Societatea Comerciala Exemplu "));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EmployerRowTest, NaturalPersonGetsThePersonalCodeAndNoFiscalCode) {
    // persFiz is pasted as an SQL literal, so "NULL" stores a real null, which must behave like 0.
    // CNPA is filled in all three cases, so a stored 0 comes from the choice made on PersFiz and
    // not from a missing code.
    const struct {
        const char* persFiz;
        const char* cf;
        const char* cnpa;
    } cases[] = {{"1", "0", "1800101400011"}, {"0", "1234567", "0"}, {"NULL", "1234567", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persFiz);
        // An existing row is never rewritten by solve, so without this delete the second and third
        // cases would read the first case's values.
        exec(QStringLiteral("DELETE FROM pXA12"));
        exec(QStringLiteral("UPDATE CFGCorvalt SET PersFiz=%1, CNPA='1800101400011'").arg(QLatin1String(c.persFiz)));
        ASSERT_TRUE(solve());
        EXPECT_EQ(cell("CF").toInvariantString(), QLatin1String(c.cf));
        EXPECT_EQ(cell("CNPA").toInvariantString(), QLatin1String(c.cnpa));
    }
}

TEST_F(EmployerRowTest, ArchivedMonthIsCreatedInItsTwin) {
    enterArchive();
    ASSERT_TRUE(solve(QStringLiteral("Arh")));
    EXPECT_EQ(rows("pArhXA12"), 1);
    EXPECT_EQ(rows("pXA12"), 0);
}

TEST_F(EmployerRowTest, NothingIsCreatedOutsideTheWorkingMonth) {
    // Another month than the unit's working month, with employer data at hand.
    auto data = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(data);
    // The unit's working month stays 5 in the database while the program's month becomes 6. The
    // data were fetched before this, and are passed directly, so the refusal can only come from
    // the month.
    GCf_L_s = 6;
    {
        Boxes boxes;
        // True here does not mean that a row exists: a month mismatch shows its box, creates
        // nothing and still lets the opening go on. Only the case without employer data, below,
        // returns false.
        EXPECT_TRUE(modDecCAS::SolveRecXA12(QString(), data));
        EXPECT_EQ(rows(), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("S-a schimbat anul / luna de lucru ..."));
        EXPECT_EQ(boxes.shown[0].detail, QStringLiteral("Iesiti din program si reintrati pt. actualizarea parametrilor."));
    }
    // Without the employer's data nothing is created and the opening stops.
    GCf_L_s = 5;
    modDeclaratii::RstDateUnit.reset();
    EXPECT_FALSE(modDecCAS::SolveRecXA12(QString()));
    EXPECT_EQ(rows(), 0);
}

TEST_F(EmployerRowTest, WorkingMonthChangedBeforeTheCommitRollsTheRowBack) {
    // The hook runs after the first check of the month has passed, which is the only way to reach
    // the second check with a different month.
    modDecCAS::BeforeWorkingMonthRecheck = [] {
        // Another session closes the month meanwhile.
        exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=6 WHERE CodNod=1"));
    };
    Boxes boxes;
    EXPECT_TRUE(solve());
    EXPECT_EQ(rows(), 0);
    // The hook's own update is undone as well, because it ran inside the transaction that was
    // rolled back; the month reads 5 again, not 6.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LunaDeLucru FROM CFGCorvalt WHERE CodNod=1")).toInt32(), 5);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("S-a schimbat anul / luna de lucru ...")});
    EXPECT_FALSE(DBConn->InTransaction());
}

TEST_F(EmployerRowTest, AFailureLeavesNoHalfRow) {
    // Rn must be a number, as the 123 of the ordinary case is; "12/b" makes the insertion fail.
    // Unlike a changed month, this failure returns false, and it must leave no transaction open.
    exec(QStringLiteral("UPDATE CFGCorvalt SET Rn='12/b'"));
    EXPECT_FALSE(solve());
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(DBConn->InTransaction());
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith(QStringLiteral("modDeclCAS::SolveXA12()")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia CAS A12 - modDecCAS::SolveRecXA12")));
}

// ---- the updates of a save

using Routine = bool (*)(const std::shared_ptr<stravon::DBRecordset>&);

// Empty parts are skipped, so a trailing space adds no name. In a list built from several adjacent
// literals, each piece but the last must end in a space, or two names would fuse into one.
QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class EmployerUpdateTest : public EmployerRowTest {
protected:
    void SetUp() override {
        EmployerRowTest::SetUp();
        // The employer row must exist before a routine can update it, and the insured row below
        // gives DecCAS1_From_2 something to write. Its CF of 5 differs from the 7 of changedCopy,
        // so a write is visible.
        ASSERT_TRUE(solve());
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, Nume, CF) VALUES (1, 2024, 5, 1, 'A', 5)"));
    }
    // Every column of the month's row as text, by folded name.
    static QMap<QString, QString> rowOf(const char* table = "pXA12") {
        QMap<QString, QString> out;
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")
                                      .arg(QLatin1String(table)));
        // The "<null>" mark keeps a null apart from an empty text, so a routine that turned one
        // into the other would be noticed.
        for (const auto& f : *rs->Fields())
            out[f->Name().toLower()] = f->Value().isNull() ? QStringLiteral("<null>") : f->Value().toInvariantString();
        return out;
    }
    // The record copy with every column but the month's key changed.
    static std::shared_ptr<stravon::DBRecordset> changedCopy() {
        // The key columns keep their values, so the copy still belongs to the same month. Text
        // columns get "T", a single character that fits any width, and the others get 7.
        auto rs = modDecCAS::GetRcsCAS2();
        const QStringList keys = names("cod_unit an ln");
        for (const auto& f : *rs->Fields()) {
            if (keys.contains(f->Name().toLower())) continue;
            if (f->DataType() == stravon::adVarChar || f->DataType() == stravon::adVarWChar ||
                f->DataType() == stravon::adChar || f->DataType() == stravon::adWChar)
                f->setValue(Value(QStringLiteral("T")));
            else
                f->setValue(Value(int32_t(7)));
        }
        return rs;
    }
};

TEST_F(EmployerUpdateTest, EachRoutineWritesItsColumnsAndNothingElse) {
    // Each list is the exact set of columns its routine may touch. SNume, SPrenume and SFunc stand
    // under both Tran and Values, so both routines write them.
    const struct {
        const char* name;
        Routine routine;
        const char* table;
        const char* columns;
    } cases[] = {
        {"Main", modDecCAS::UpdDecCAS2_Main, "pXA12", "Den CF AngPersFiz CNPA Rj Rn Ra"},
        {"From_2", modDecCAS::DecCAS1_From_2, "pXA11", "CF CNPA Rj Rn Ra"},
        {"Adr", modDecCAS::UpdDecCAS2_Adr, "pXA12", "A_Loca A_Str A_Nr A_Bl A_Sc A_Et A_Ap Telefon A_Sect E_mail"},
        {"Banks", modDecCAS::UpdDecCAS2_Banks, "pXA12", "B1 F1 C1 B2 F2 C2 B3 F3 C3 B4 F4 C4"},
        {"Tran", modDecCAS::UpdDecCAS2_Tran, "pXA12", "NrF A_Jud CodCaen DCZZ DCLL DCAA SNume SPrenume SFunc"},
        {"Values", modDecCAS::UpdDecCAS2_Values, "pXA12",
         "NrM FS FSN FSD FSS CASS CASAn CASTotAsig BASSAsig AjutDeces BASS CASS145 CASVir CAAMBP NrCazBoala NrCazAMBP "
         "NrCazPI NrCazSL NrCazIC NrCazCC NrCazAD NrCazRM NrZPBoala NrZPAMBP NrZPPI NrZPSL NrZPIC NrZPCC NrZPRM "
         "SumaBoala SumaAMBP SumaPI SumaSL SumaIC SumaCC SumaAD SumaRM TipD SNume SPrenume SFunc TPP PCAMBP TPPA "
         "CASS145A PFAAMBP NrCazIT NrCazTT NrCazRT NrCazCurs NrPPIT NrPPTT NrPPRT NrPPCC SumaIT SumaTT SumaRT SumaCurs "
         "FAMBPV Datorat TSumaIT TSumaTT TSumaRT TSumaCC TBASS TBASS_N TBASS_D TBASS_S CASAn_CM Contr_CM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs in its own transaction, rolled back at the end, so every routine starts
        // from the same untouched rows.
        DBConn->BeginTrans();
        const auto employerBefore = rowOf("pXA12");
        const auto insuredBefore = rowOf("pXA11");
        ASSERT_TRUE(c.routine(changedCopy()));
        const QStringList written = names(c.columns);
        // The count guards the long list itself against a lost or fused name.
        if (QLatin1String(c.name) == QLatin1String("Values")) {
            EXPECT_EQ(written.size(), 70);
        }
        // Both tables are compared whichever one the routine writes. From_2, for example, must
        // change CF in pXA11 and leave the CF of pXA12 alone.
        for (const char* t : {"pXA12", "pXA11"}) {
            const auto before = QLatin1String(t) == QLatin1String("pXA12") ? employerBefore : insuredBefore;
            const auto after = rowOf(t);
            for (auto it = after.begin(); it != after.end(); ++it) {
                // rowOf folds the names to lower case while the lists keep mixed case, hence the
                // comparison without case.
                const bool mine = QLatin1String(t) == QLatin1String(c.table) &&
                                  written.contains(it.key(), Qt::CaseInsensitive);
                if (!mine) {
                    EXPECT_EQ(it.value(), before.value(it.key())) << t << "." << it.key().toStdString();
                } else if (it.key() == QLatin1String("datorat")) {
                    // Datorat is given 7 like the other numbers but reads back as 1.
                    EXPECT_EQ(it.value(), QStringLiteral("1"));
                } else {
                    EXPECT_TRUE(it.value() == QLatin1String("T") || it.value() == QLatin1String("7"))
                        << t << "." << it.key().toStdString() << " " << it.value().toStdString();
                }
            }
        }
        DBConn->RollbackTrans();
    }
}

TEST_F(EmployerUpdateTest, ApostropheStoredAsTypedNullsStayNullAndATextThatIsNoNumberIsRefused) {
    // The nulls are stored before the copy is read, so the copy carries them. AngPersFiz is
    // written by Main and the other two by Values, which is why both routines run.
    exec(QStringLiteral("UPDATE pXA12 SET AngPersFiz=NULL, SumaBoala=NULL, NrCazSL=NULL"));
    auto record = modDecCAS::GetRcsCAS2();
    record->Fields()->Item(Value(QStringLiteral("Den")))->setValue(Value(QStringLiteral("O'Brien & Fiii")));
    ASSERT_TRUE(modDecCAS::UpdDecCAS2_Main(record));
    ASSERT_TRUE(modDecCAS::UpdDecCAS2_Values(record));
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("O'Brien & Fiii"));
    for (const char* c : {"AngPersFiz", "SumaBoala", "NrCazSL"}) EXPECT_TRUE(cell(c).isNull()) << c;

    // A box's text: a comma for the decimals is a number, a letter is not.
    auto fs = record->Fields()->Item(Value(QStringLiteral("FS")));
    // The numeric field is retyped as text so that it can hold what a clerk typed, unconverted:
    // "1234,5" must arrive as 1234.5.
    fs->setDataType(stravon::adVarChar);
    fs->setValue(Value(QStringLiteral("1234,5")));
    ASSERT_TRUE(modDecCAS::UpdDecCAS2_Values(record));
    EXPECT_EQ(cell("FS").toDouble(), 1234.5);
    fs->setValue(Value(QStringLiteral("12a; DELETE FROM pXA12")));
    Boxes boxes;
    host.exec.clear();
    EXPECT_FALSE(modDecCAS::UpdDecCAS2_Values(record));
    // The refused text must change nothing: the row is still there and FS keeps the 1234.5 of the
    // previous save.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("FS").toDouble(), 1234.5);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare la actualizarea datelor financiare A12::UpdDecCAS2_Values"));
    EXPECT_TRUE(boxes.shown[0].detail.startsWith(QStringLiteral("13 - ")));
}

TEST_F(EmployerUpdateTest, AuthorisedPersonItems) {
    exec(QStringLiteral("UPDATE pXA12 SET SNume='  Ionescu ', SPrenume='Maria', SFunc=NULL"));
    const struct {
        // SFunc is null and gives an empty answer without a box, while an unknown item gives the
        // same empty answer with one; only the box tells them apart. The stored "  Ionescu " comes
        // back trimmed.
        const char* what;
        const char* upper;
        const char* answer;
        const char* box;
    } cases[] = {
        {"Nume", "NUME", "Ionescu", nullptr},
        {"prenume", "PRENUME", "Maria", nullptr},
        {"FUNCTIE", "FUNCTIE", "", nullptr},
        {"Adresa", "ADRESA", "", "Parametru incorect modDecCAS::GetRepLegCAS ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes boxes;
        // GetRepLegCAS changes its argument to upper case, even for an item it does not know, so
        // the test passes a variable and checks it afterwards.
        QString what = QLatin1String(c.what);
        EXPECT_EQ(modDecCAS::GetRepLegCAS(what), QLatin1String(c.answer));
        EXPECT_EQ(what, QLatin1String(c.upper));
        EXPECT_EQ(boxes.texts(), c.box ? QStringList{QLatin1String(c.box)} : QStringList());
    }
    // A month without its row.
    GCf_L_s = 6;
    Boxes boxes;
    QString what = QStringLiteral("Nume");
    EXPECT_EQ(modDecCAS::GetRepLegCAS(what), QString());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la obtinerea datelor reprezentantului legal ...")});
}

}  // namespace

}  // namespace corvalt::declarations
