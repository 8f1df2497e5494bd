// The code-table pickers offscreen against the shared fixture: the query of each
// of the twelve, positioning on the opener's code, the order and its memory, the
// choice and the cancel by keys, the archived month, the editions' columns, and
// the picker opened from its code-table window.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "codes/CodeTables.h"
#include "codes/frmC_NLocM.h"
#include "codes/frmC_RezBenD.h"
#include "codes/frmC_RezCodD.h"
#include "codes/frmC_RezLocM.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/testing/TestDatabase.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using codes::RezBase;
using corvalt::Value;

namespace {

// Adds to the shared fixture a way to open a picker without blocking, and two readers of its
// recordset: the current key and the keys in list order.
class CodePickerTest : public codes::testing::CodesTest {
protected:
    void SetUp() override {
        CodesTest::SetUp();
        // The remembered orders live for the run; each test starts from the program's start.
        for (const codes::CodeTable& t : codes::AllCodeTables()) RezBase::PickerChoice(t.pickerClass()) = {};
    }
    // Prepared and shown without modality, so that the test can drive it.
    template <class P>
    P* open(const QString& key, const QString& code) {
        // own() has TearDown delete the picker, so a test may leave it closed or still open.
        auto* p = own(new P());
        EXPECT_TRUE(p->RezInit(nullptr, key, Value(code))) << hostBoxes();
        p->show();
        p->activateWindow();
        // Keys go to the application's focus widget, so the picker has to be active before a test
        // presses any.
        EXPECT_TRUE(QTest::qWaitForWindowActive(p, corvalt::widgets::testing::kWaitMs));
        QApplication::processEvents();
        return p;
    }
    static Value key(RezBase* p) {
        auto rs = p->recordset();
        // Past the last row, as in an empty list, there is no field to read, so the key is null.
        return rs->Eof() ? Value::null() : rs->GetFldAsDecimal(p->keyField());
    }
    static QList<int> codes(RezBase* p) {
        QList<int> out;
        auto rs = p->recordset();
        // The walk moves the picker's own recordset, so the row number is kept and restored;
        // without that, a later F9 would return a different row.
        const int32_t keep = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->GetFldAsLong(p->keyField());
        rs->Move(keep);
        return out;
    }
};

TEST_F(CodePickerTest, EveryPickerListsItsTableWithThePaddedCode) {
    for (const codes::CodeTable& t : codes::AllCodeTables()) {
        // The generic picker is built straight from the table's description, so a table added to
        // AllCodeTables is covered without a class of its own here.
        codes::CodePicker p(t);
        ASSERT_TRUE(p.RezInit(nullptr, t.keyColumn, Value(QString())))
            << t.shortName.toStdString() << hostBoxes();
        auto rs = p.recordset();
        ASSERT_TRUE(rs);
        if (rs->IsEmpty()) continue;  // the debt tables have no start-up rows
        rs->MoveFirst();
        const QString ccod = rs->GetFldAsString(QStringLiteral("CCod"));
        EXPECT_EQ(ccod.size(), t.ccodDigits) << t.shortName.toStdString() << " " << ccod.toStdString();
        // Padding must not change the number: with three digits, code 2 would read "002", which
        // toInt turns back into 2.
        EXPECT_EQ(ccod.toInt(), rs->GetFldAsLong(t.keyColumn)) << t.shortName.toStdString();
    }
}

TEST_F(CodePickerTest, PositionsOnTheCodeChangesOrderAndReturnsTheChoice) {
    codes::testing::ProgramBoxes boxes;  // none expected; a failure box would otherwise wait
    auto* p = open<codes::frmC_RezLocM>(QStringLiteral("Cod_LocM"), QStringLiteral("2"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral(" Rezumat locuri de munca - SC Test SRL"));
    EXPECT_EQ(key(p).toInt32(), 2);
    EXPECT_EQ(codes(p), QList<int>({0, 1, 2})) << "by name: -nedefinit, Atelier, Birou";
    // The row is added after the picker has read its list. Code 9 can therefore appear below only
    // if changing the order runs the query again; sorting the rows already held would still give
    // 0, 1, 2.
    exec(QStringLiteral(
             "INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, %3, 9, "
             "'Alfa')")
             .arg(fixture::kUnit)
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    p->orderCombo()->setID(Value(int32_t(1)));
    QApplication::processEvents();
    EXPECT_EQ(p->orderCombo()->ID().toText(), QStringLiteral("1"));
    EXPECT_EQ(codes(p), QList<int>({0, 1, 2, 9})) << "read again, by code";
    EXPECT_EQ(key(p).toInt32(), 2) << "the row current before the change";
    EXPECT_EQ(p->grid()->DBDataSource(), p->recordset());
    // F9 both returns the current key and stores the order; the next picker of the class reads it
    // from PickerChoice.
    press(Qt::Key_F9, p);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->RetCod.toInt32(), 2);
    EXPECT_EQ(RezBase::PickerChoice(QStringLiteral("frmC_RezLocM")).OrderIdx, 1);

    // The next picker of the class opens ordered by code; a cancelled change is forgotten.
    auto* again = open<codes::frmC_RezLocM>(QStringLiteral("Cod_LocM"), QString());
    EXPECT_EQ(again->orderCombo()->ID().toInt32(), 1);
    EXPECT_EQ(codes(again), QList<int>({0, 1, 2, 9}));
    EXPECT_EQ(key(again).toInt32(), 0) << "no code: not positioned";
    again->orderCombo()->setID(Value(int32_t(0)));
    QApplication::processEvents();
    // By name, Alfa falls between -nedefinit and Atelier, which puts code 9 second.
    EXPECT_EQ(codes(again), QList<int>({0, 9, 1, 2}));
    press(Qt::Key_Escape, again);
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(again->RetCod.isNull());
    // Still 1 from the earlier F9: the switch to 0 was made in a picker that was then cancelled.
    EXPECT_EQ(RezBase::PickerChoice(QStringLiteral("frmC_RezLocM")).OrderIdx, 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QStringLiteral(" // ")).toStdString();
}

TEST_F(CodePickerTest, EnterInTheGridDoesNotChooseAndAnUnknownCodeIsNotPositioned) {
    // No row has code 55, so the list stays on its first row by name, code 0.
    auto* p = open<codes::frmC_RezLocM>(QStringLiteral("Cod_LocM"), QStringLiteral("55"));
    EXPECT_EQ(key(p).toInt32(), 0) << "the first row stays current";
    // Focus is put in the grid so that Enter arrives there and not at another control.
    p->grid()->setFocus();
    QApplication::processEvents();
    press(Qt::Key_Return, p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->RetCod.isNull());
    press(Qt::Key_F9, p);
    EXPECT_EQ(p->RetCod.toInt32(), 0) << "the key of whichever row is current";
}

TEST_F(CodePickerTest, AnEmptyListReturnsNothing) {
    auto* p = open<codes::frmC_RezCodD>(QStringLiteral("Cod_Dato"), QStringLiteral("1"));
    ASSERT_TRUE(p->recordset()->IsEmpty());
    press(Qt::Key_F9, p);
    EXPECT_FALSE(p->isVisible());
    // The opener asked for code 1, so a null here also shows that the requested code is not handed
    // back as a choice.
    EXPECT_TRUE(p->RetCod.isNull());
}

TEST_F(CodePickerTest, ArchivedMonthListsTheArchiveTable) {
    // The archive is entered first because the insert and the picker both take their year and
    // month from the current context.
    enterArchive();
    exec(QStringLiteral(
             "INSERT INTO pArhLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, %3, 7, "
             "'Vechi')")
             .arg(fixture::kUnit)
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    auto* p = open<codes::frmC_RezLocM>(QStringLiteral("Cod_LocM"), QStringLiteral("7"));
    EXPECT_EQ(key(p).toInt32(), 7);
    EXPECT_EQ(p->monthLabel()->text(), QStringLiteral(" 04.2024 (A) "));
    // Code 7 is absent from the live table, so the row found above can only have come from the
    // archive.
    EXPECT_EQ(count(QStringLiteral("pLocMunca WHERE Cod_LocM=7")), 0);
}

TEST_F(CodePickerTest, AFailedQueryIsLoggedAndTheWindowIsNotPrepared) {
    // The views over every month depend on the table there.
    exec(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pBenDat CASCADE")
                                        : QStringLiteral("DROP TABLE pBenDat"));
    codes::frmC_RezBenD p;
    // The picker is never shown: a failed RezInit reports through its return value and the log,
    // with no message box and no code returned.
    EXPECT_FALSE(p.RezInit(nullptr, QStringLiteral("Cod_Bene"), Value(QStringLiteral("1"))));
    EXPECT_TRUE(
        host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului BenD ...")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frmC_RezBenD::Init")));
    EXPECT_TRUE(p.RetCod.isNull());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CodePickerTest, WorkPlaceColumnsFollowTheEdition) {
    struct Case {
        int edition;
        bool beds, costCentres;
    };
    // The three editions cover neither group of columns, beds alone and cost centres alone, so
    // each group is seen both shown and hidden.
    for (const Case& c : {Case{0, false, false}, Case{21, true, false}, Case{252, false, true}}) {
        // The edition is set before the picker is built and prepared, so each pass gets a new
        // picker that reads the new value.
        GCf_ModCReal = Value(int32_t(c.edition));
        codes::frmC_RezLocM p;
        ASSERT_TRUE(p.RezInit(nullptr, QStringLiteral("Cod_LocM"), Value(QString()))) << c.edition;
        p.show();
        QApplication::processEvents();
        auto fields = p.recordset()->Fields();
        auto shown = [&](const char* name) {
            // Names are compared without case because PostgreSQL folds unquoted column names to
            // lower case.
            for (const auto& f : *fields)
                if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return f->Visible();
            // A column missing from the recordset counts as hidden, so a false result does not
            // tell the two apart.
            return false;
        };
        EXPECT_EQ(shown("Nr_Paturi"), c.beds) << c.edition;
        EXPECT_EQ(shown("CentruCost"), c.costCentres) << c.edition;
        EXPECT_EQ(shown("CentruCost1"), c.costCentres) << c.edition;
        EXPECT_TRUE(shown("Cod_fiscal"));
        // The raw key is hidden from the user, who has the CCod column captioned "Cod" instead.
        EXPECT_FALSE(shown("Cod_LocM"));
        EXPECT_EQ(fields->Item(QStringLiteral("CCod"))->Caption(), QStringLiteral("Cod"));
        p.close();
    }
}

// The opener's side: F7 in the work-places window, a row chosen in the picker, the row shown.
TEST_F(CodePickerTest, TheWindowTakesThePickersChoice) {
    auto* w = own(new codes::frmC_NLocM());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
    QApplication::processEvents();
    bool seen = false;
    // The picker once it is the active modal window.
    corvalt::widgets::testing::WindowWatch watch(
        [] { return corvalt::widgets::testing::activeModal<codes::CodePicker>(); }, [&](QWidget* top) {
            // The cast holds because the finder above yields only a CodePicker.
            auto* p = static_cast<codes::CodePicker*>(top);
            seen = true;
            auto rs = p->recordset();
            // The loop has no body: it stops with the recordset on code 2, the row F9 is to
            // return.
            for (rs->MoveFirst(); !rs->Eof() && rs->GetFldAsLong(QStringLiteral("Cod_LocM")) != 2;
                 rs->MoveNext()) {
            }
            QWidget* focus = QApplication::focusWidget();
            // The key goes to the focus widget only if that lies inside the picker; otherwise it
            // could land in the work-places window behind it.
            QTest::keyClick(focus && focus->window() == p ? focus : p, Qt::Key_F9);
            if (p->isVisible()) p->close();  // never leave the test waiting
        });
    // The picker is modal, so this call returns only once the picker has closed. The watch
    // therefore has to be in place before the key is pressed.
    press(Qt::Key_F7, w);
    EXPECT_TRUE(seen);
    // The choice has to do more than fill the code box: the window must also load the row, which
    // the mode and the name Birou confirm.
    EXPECT_EQ(w->codeBox()->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->mode(), codes::CodeTableForm::Shown) << hostBoxes();
    EXPECT_EQ(w->nameBox()->Text(), QStringLiteral("Birou"));
}

}  // namespace

}  // namespace corvalt::codes
