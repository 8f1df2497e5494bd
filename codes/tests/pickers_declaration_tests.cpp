// The declaration employee picker against the shared test database, its pension
// declaration table and the unemployment table the test makes: the list of the
// template, the replacement after a confirmation, the addition of a new row, the
// template valid for the month, the employer's data of the declaration services,
// and the sort of the pop-up menu.
#include "codes/frmC_RezPerson.h"

#include <QApplication>
#include <QLabel>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/modDeclaratii.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using corvalt::Value;

namespace {

class DeclarationPickerTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        // Reads `answer` when the box is shown, so a test can switch between yes and no from one
        // call to the next.
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            return answer;
        };
        // The doubled quote in D''ANA is SQL escaping, since the text goes straight into the
        // statement; the stored name is D'ANA.
        const struct {
            int marca;
            const char* last;
            const char* first;
            const char* cnp;
        } people[] = {{fixture::kMarcaPopescu, "POPESCU", "ION", "1800101400011"},
                      {fixture::kMarcaIonescu, "IONESCU", "ANA", "2850202400022"},
                      {fixture::kMarcaVip, "D''ANA", "DAN", "1900303400033"}};
        for (const auto& p : people)
            exec(QStringLiteral("UPDATE pPerson SET Nume='%1', Prenume='%2', CNP='%3' WHERE Marca=%4")
                     .arg(QLatin1String(p.last), QLatin1String(p.first), QLatin1String(p.cnp))
                     .arg(p.marca));
        // The unemployment declaration's tables p[Arh]XA1 are the schema's own.
        // Popescu is declared as he is; Ionescu under an old name; the third is missing.
        for (const auto& [marca, name, cnp] : {std::tuple<int, const char*, const char*>{
                                                   fixture::kMarcaPopescu, "POPESCU ION", "1800101400011"},
                                               {fixture::kMarcaIonescu, "IONESCU MARIA", "2850202400022"}}) {
            // The declaration keeps last and first name in one field. "POPESCU ION" equals the
            // employee's data and is not listed, "IONESCU MARIA" differs from IONESCU ANA and is.
            // CM is 21 so that a replacement can be shown to leave it alone.
            exec(QStringLiteral(
                     "INSERT INTO pXA11 (cod_unit, cnp, marca, nume, AN, LN, CM, TV) VALUES (%1, %2, %3, "
                     "'%4', %5, %6, 21, 3500)")
                     .arg(fixture::kUnit)
                     .arg(QLatin1String(cnp))
                     .arg(marca)
                     .arg(QLatin1String(name))
                     .arg(fixture::kYear)
                     .arg(fixture::kMonth));
            // The same two people for the unemployment declaration, whose table names year and
            // month ad and ld instead of AN and LN. Both templates thus start with the same
            // differences.
            exec(QStringLiteral(
                     "INSERT INTO pXA1 (cod_unit, marca, ad, ld, nume, cnp, non, nzs) VALUES (%1, %2, %3, "
                     "%4, '%5', %6, 3, 20)")
                     .arg(fixture::kUnit)
                     .arg(marca)
                     .arg(fixture::kYear)
                     .arg(fixture::kMonth)
                     .arg(QLatin1String(name))
                     .arg(QLatin1String(cnp)));
        }
        // A global that a take-over sets to true, so it is cleared here to keep one test's result
        // out of the next.
        codes::DeclTakeOverDone = false;
        // The employer's data of the month, as the declaration window that opens the
        // picker has read them.
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    }
    void TearDown() override {
        // The employer's data is a global recordset; it is let go before the base class tears down
        // what it was read from.
        modDeclaratii::RstDateUnit.reset();
        FixtureTest::TearDown();
    }
    // Returns the employee numbers sorted, so the expectations do not depend on the picker's own
    // order. A null or empty recordset gives an empty list; otherwise the cursor ends on the first
    // row.
    static std::vector<int> listed(const std::shared_ptr<stravon::DBRecordset>& rs) {
        std::vector<int> out;
        if (!rs || rs->IsEmpty()) return out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.push_back(rs->GetFldAsLong(QStringLiteral("marca")));
        rs->MoveFirst();
        std::sort(out.begin(), out.end());
        return out;
    }
    // The result of Search is used as the distance for Move. The tests call this after listed(),
    // which has left the cursor on the first row.
    static void moveTo(const std::shared_ptr<stravon::DBRecordset>& rs, int marca) {
        rs->Move(rs->Search(Value(QStringLiteral("marca")), Value(marca), 0));
    }

    int answer = corvalt::host::IDYES;
};

TEST_F(DeclarationPickerTest, PensionDeclarationReplacesAfterYesAndAddsTheMissing) {
    codes::frmC_RezPerson picker;
    auto rs = picker.Requery_DBGrid(codes::frmC_RezPerson::Pension);
    // When no recordset comes back, the context of the last log entry is printed as the likely
    // reason.
    ASSERT_TRUE(rs) << (host.logs.empty() ? std::string() : host.logs.back().context.toStdString());
    // Ionescu is listed for the differing name and the third employee for having no row; Popescu
    // matches and is left out.
    EXPECT_EQ(listed(rs), (std::vector<int>{fixture::kMarcaIonescu, fixture::kMarcaVip}));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("sbMain_Panel1"))->text(),
              QStringLiteral("2 angajati la care le difera datele fata de cele inregistrate."));

    moveTo(rs, fixture::kMarcaIonescu);
    // With No the box must appear, but name and flag must stay as they were and MainF9 must return
    // false.
    answer = corvalt::host::IDNO;
    EXPECT_FALSE(picker.MainF9(codes::frmC_RezPerson::Pension));
    EXPECT_TRUE(host.boxed(
        QStringLiteral("Datele angajatului din Declaratia de CAS a asiguratilor vor fi inlocuite")));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT nume FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaIonescu)).toText(),
        QStringLiteral("IONESCU MARIA"));
    EXPECT_FALSE(codes::DeclTakeOverDone);

    // The same picker is used again without a new move, so the refused attempt must have left
    // Ionescu as the current row.
    answer = corvalt::host::IDYES;
    EXPECT_TRUE(picker.MainF9(codes::frmC_RezPerson::Pension));
    EXPECT_TRUE(codes::DeclTakeOverDone);
    // False because an existing row was replaced; the flag turns true below, where a row is added.
    EXPECT_FALSE(picker.isNewAsig);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT nume FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaIonescu)).toText(),
        QStringLiteral("IONESCU ANA"));
    // The declaration's other values are kept.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT CM FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaIonescu)).toInt32(),
        21);

    // A new picker compares afresh: Ionescu now agrees with the declaration, so one employee
    // remains and is the current row without a moveTo.
    codes::frmC_RezPerson next;
    rs = next.Requery_DBGrid(codes::frmC_RezPerson::Pension);
    ASSERT_TRUE(rs);
    EXPECT_EQ(listed(rs), (std::vector<int>{fixture::kMarcaVip}));
    EXPECT_TRUE(next.MainF9(codes::frmC_RezPerson::Pension));
    EXPECT_TRUE(next.isNewAsig);
    // The apostrophe has to survive both the reading and the insert, and the two names are joined
    // by one blank.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT nume FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaVip)).toText(),
        QStringLiteral("D'ANA DAN"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT TIPD FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaVip)).toInt32(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RJ FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaVip)).toText(),
              QStringLiteral("J40"));
    // The fiscal code "RO1234567" of the employer's data, as the number the declaration keeps.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CF FROM pXA11 WHERE marca=%1").arg(fixture::kMarcaVip)).toInvariantString(),
              QStringLiteral("1234567"));
}

TEST_F(DeclarationPickerTest, CaptionAndColoursComeFromTheDeclarationServices) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET DenUnit='Unitatea declaratiei'"));
    // SetUp read the employer's data before the name was changed, so it is read again; the caption
    // takes the name from this recordset.
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    codes::frmC_RezPerson picker;
    ASSERT_TRUE(picker.Requery_DBGrid(codes::frmC_RezPerson::Pension));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lbCaption"))->text(),
              QStringLiteral("Rezumatul angajatilor Unitatea declaratiei"));
    // Window and caption label must have the same grey, or the label would stand out as a patch.
    EXPECT_EQ(picker.palette().color(QPalette::Window), QColor(235, 235, 235));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lbCaption"))->palette().color(QPalette::Window),
              QColor(235, 235, 235));
}

TEST_F(DeclarationPickerTest, UnemploymentTemplateMustBeValidForTheMonth) {
    {
        codes::frmC_RezPerson picker;
        auto rs = picker.Requery_DBGrid(codes::frmC_RezPerson::Unemployment);
        ASSERT_TRUE(rs);
        EXPECT_EQ(listed(rs), (std::vector<int>{fixture::kMarcaIonescu, fixture::kMarcaVip}));
        // The list holds two people, so the missing one has to be made current before the
        // take-over.
        moveTo(rs, fixture::kMarcaVip);
        EXPECT_TRUE(picker.MainF9(codes::frmC_RezPerson::Unemployment));
        EXPECT_TRUE(picker.isNewAsig);
        // The condition travels in the table name given to count. Exactly one row for the employee
        // and month shows that the addition was neither lost nor doubled.
        EXPECT_EQ(count(QStringLiteral("pXA1 WHERE marca=%1 AND ad=%2 AND ld=%3")
                            .arg(fixture::kMarcaVip)
                            .arg(fixture::kYear)
                            .arg(fixture::kMonth)),
                  1);
    }
    // Ends the template's validity before the month in context. The picker must then give back no
    // recordset and log an error, so callers have to test the result.
    exec(QStringLiteral("UPDATE resParam SET EndDate='2024-05-01' WHERE ResID='Corvalt.DeclSomAsigPreia'"));
    codes::frmC_RezPerson expired;
    EXPECT_FALSE(expired.Requery_DBGrid(codes::frmC_RezPerson::Unemployment));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Requery_DBGrid(0)")));
}

TEST_F(DeclarationPickerTest, SortMenuOrdersByTheNumberColumn) {
    codes::frmC_RezPerson picker;
    ASSERT_TRUE(picker.Requery_DBGrid(codes::frmC_RezPerson::Pension));
    auto* grid = picker.findChild<lattora::DBGrid*>(QStringLiteral("DBGrid"));
    // Stays at -1 when no column shows MarcaStr; the ASSERT below then stops the test before the
    // value is used as an index.
    int16_t column = -1;
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Item(i)->DataField().compare(QLatin1String("MarcaStr"), Qt::CaseInsensitive) ==
            0)
            column = i;
    ASSERT_GE(column, 0);
    // The click is on the MarcaStr column, but the order must go by Marca. The argument 1 asks for
    // the descending order.
    picker.mnuGridSort_Click(1, column);
    EXPECT_EQ(picker.orderText(), QStringLiteral("ORDER BY Marca DESC"));
    // Fetched again after the sort and not kept from before, since sorting may put another
    // recordset in place.
    auto rs = picker.recordset();
    ASSERT_TRUE(rs);
    // The third employee has the higher number of the two listed, so he comes first in descending
    // order.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("marca")), fixture::kMarcaVip);
}

TEST_F(DeclarationPickerTest, ClosingLogsAndShowsTheBusyText) {
    codes::frmC_RezPerson picker;
    ASSERT_TRUE(picker.Requery_DBGrid(codes::frmC_RezPerson::Pension));
    // Drops what the loading logged, so the entries checked below can only come from the closing.
    host.clear();
    // The window was not shown; Qt delivers the close event to a hidden widget too, so the closing
    // code still runs.
    picker.close();
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("frmC_RezPerson::Form_Unload()")));
    EXPECT_TRUE(host.status.contains(QStringLiteral("Asteptati...Se inchide macheta cu rezumatul angajatilor!")))
        << host.status.join(QLatin1Char('|')).toStdString();
    // The busy state outlives the picker, so it is switched off here and not carried into the next
    // test.
    wfZorvexInterface::SetBusy(false);
}

}  // namespace

}  // namespace corvalt::codes
