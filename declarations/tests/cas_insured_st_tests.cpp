// The pension declaration of technical unemployment: the period and the right of its
// menu entry, its employer row copied from the ordinary one, the take-over of the
// insured rows from the technical-unemployment days, the rows edited and posted, and
// a new window at every call. The month is 2009-03, archived in the fixture's tables.
#include "cas_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_DecCas1ST.h"
#include "declarations/modDecCASST.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace corvalt::declarations {

namespace cas_insured_st_tests {

using castest::exec;
using corvalt::Value;
using declarations::frmC_DecCas1ST;
using decltest::Answers;

class CasSoTehTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        // Closing the insured window opens the employer window modally once the
        // program's windows are registered (an earlier test may have done so): these
        // tests set their own stand-in where they want one.
        frmC_DecCas1ST::ShowEmployerST = nullptr;
        // The working month as 2009-03: the unit's row follows it.
        castest::UseMonth(2009, 3);
        exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=2009, LunaDeLucru=3 WHERE CodNod=1"));
        GCf_SalMin = castest::money("600");
        GCf_ZiNorm = 21;
        exec(QStringLiteral(
            "INSERT INTO pXA12 (Cod_Unit,AN,LN,Den,CF,Rj,Rn,Ra,A_Jud,Telefon,DCZZ,DCLL,DCAA) VALUES "
            "(1,2009,3,'O''FIRMA',1234567,'J40',123,2005,'12',0,NULL,NULL,NULL)"));
        const struct {
            int marca;
            const char* zsoteh;
            const char* nume;
        } people[] = {{1, "5", "POPESCU ION"}, {2, "0", "IONESCU ANA"}, {3, "-2", "GEORGESCU DAN"}};
        for (const auto& p : people) {
            exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(p.marca));
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,CNP) VALUES "
                                "(1,%1,'N','P','18001014000%1')")
                     .arg(p.marca));
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,Nume_Pren) VALUES "
                                "(1,2009,3,%1,1,'%2')")
                     .arg(p.marca)
                     .arg(QLatin1String(p.nume)));
            exec(QStringLiteral(
                     "INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca,ZSoTeh) VALUES (1,2009,3,%1,%2)")
                     .arg(p.marca)
                     .arg(QLatin1String(p.zsoteh)));
        }
    }
    void TearDown() override {
        frmC_DecCas1ST::ShowEmployerST = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmC_DecCas1ST*>(w)) {
                if (f->mode() != 0) f->RenRow();
                f->close();
            }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmC_DecCas1ST::ShowEmployerST = nullptr;
        CasTest::TearDown();
    }
    static QList<frmC_DecCas1ST*> windows() {
        QList<frmC_DecCas1ST*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmC_DecCas1ST*>(w); f && f->isVisible()) out << f;
        return out;
    }
    static frmC_DecCas1ST* open() {
        const QList<frmC_DecCas1ST*> before = windows();
        modDecCAS::OpenCasSoTeh(Value(int32_t(9)), QStringLiteral("idCasSoTeh"), QString(), 6, 6);
        QApplication::processEvents();
        for (frmC_DecCas1ST* w : windows())
            if (!before.contains(w)) return w;
        return nullptr;
    }
    static void key(QWidget* w, Qt::Key k) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : w, k);
        corvalt::widgets::testing::settle();
    }
    static QString cell(int marca, const char* column) {
        const Value v =
            scalar(QStringLiteral("SELECT %1 FROM pXA11ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3 AND Marca=%2")
                       .arg(QLatin1String(column))
                       .arg(marca));
        return v.isNull() || v.isEmpty() ? QStringLiteral("none")
                                         : corvalt::Currency::parse(v.toText()).toString();
    }
    // The grid's column of a field, counted with the fixed columns.
    static int flexColumn(frmC_DecCas1ST* w, const char* field) {
        for (int16_t i = 0; i < w->grid()->Columns()->Count(); ++i)
            if (w->grid()->Columns()->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return i + w->grid()->hFlex()->FixedCols();
        return -1;
    }
    static int monthRows() { return count(QStringLiteral("pXA11ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3")); }
};

TEST_F(CasSoTehTest, BeforeMarch2009TheEntryIsRefusedWhateverTheRight) {
    Answers answers;
    castest::UseMonth(2009, 2);
    modDecCAS::RunCasSoTeh(Value(int32_t(9)), QStringLiteral("idCasSoTeh"), QString(), 0, 0);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts.first().startsWith(
        QStringLiteral("Declaratia CAS pentru somaj tehnic s-a introdus numai din 03.2009 ...")));
    EXPECT_TRUE(windows().isEmpty());
    castest::UseMonth(2009, 3);
    GCf_SalMin = castest::money("600");
    ASSERT_NE(open(), nullptr) << answers.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(CasSoTehTest, TheEmployerRowIsTheOrdinaryOnesCopyAndEachCallOpensAWindow) {
    Answers answers;
    auto* first = open();
    ASSERT_NE(first, nullptr) << answers.texts.join(QLatin1Char('|')).toStdString();
    const QString row = QStringLiteral(" FROM pXA12ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rj") + row).toText(), QStringLiteral("*40"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den") + row).toText(), QStringLiteral("O'FIRMA"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT A_Jud") + row).toText(), QStringLiteral("12"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DCAA") + row).toInt32(), 1900);
    auto* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(count(QStringLiteral("pXA12ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3")), 1);

    // Without the ordinary row there is no window.
    exec(QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2009 AND LN=3"));
    answers.texts.clear();
    EXPECT_EQ(open(), nullptr);
    ASSERT_FALSE(answers.texts.isEmpty());
    EXPECT_TRUE(
        answers.texts.first().startsWith(QStringLiteral("Nu exista inregistrare pentru angajator...")));
}

TEST_F(CasSoTehTest, TakeOverFromTheTechnicalUnemploymentDays) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    // 600 x 5 / 21 = 142.86, 143; no row for 0 days, one for a negative number.
    EXPECT_EQ(monthRows(), 2);
    const std::pair<const char*, const char*> expected[] = {{"TT", "5"},    {"NN", "5"}, {"TV", "143"},
                                                            {"TVN", "143"}, {"CM", "5"}, {"Norma", "8"}};
    for (const auto& [c, v] : expected) EXPECT_EQ(cell(1, c), QLatin1String(v)) << c;
    EXPECT_EQ(cell(3, "TT"), QStringLiteral("-2"));
    EXPECT_EQ(cell(2, "TT"), QStringLiteral("none"));
    EXPECT_EQ(w->rows()->GetFldAsString(QStringLiteral("CMarca")), QStringLiteral("00003"));

    // With rows two questions; a No keeps them.
    exec(QStringLiteral("UPDATE pXA11ST SET NN=9 WHERE Cod_Unit=1 AND AN=2009 AND LN=3 AND Marca=1"));
    answers.yes = false;
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Ati renuntat la repreluarea asiguratilor."));
    EXPECT_EQ(cell(1, "NN"), QStringLiteral("9"));

    // A norm of 0 fails the take-over: the earlier rows stay.
    answers.yes = true;
    answers.texts.clear();
    GCf_ZiNorm = 0;
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.last().startsWith(QStringLiteral("Eroare la preluarea asiguratilor ...")));
    EXPECT_EQ(cell(1, "NN"), QStringLiteral("9"));
    EXPECT_EQ(monthRows(), 2);
}

// A take-over that finds nobody with technical-unemployment days says so, on a first
// take-over and on a repeated one that empties the month.
TEST_F(CasSoTehTest, ATakeOverThatFindsNobodySaysSo) {
    exec(QStringLiteral("UPDATE pExtensii SET ZSoTeh=0 WHERE Cod_Unit=1 AND Anul=2009 AND Luna=3"));
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    const QString nobody = QStringLiteral("Nu s-a gasit niciun asigurat in somaj tehnic in luna 03.2009.");
    key(w, Qt::Key_F9);
    EXPECT_EQ(monthRows(), 0);
    EXPECT_EQ(answers.texts, QStringList{nobody});
    // Rows typed by hand, then a repeated take-over answered Yes twice: emptied, told.
    exec(QStringLiteral("INSERT INTO pXA11ST (Cod_Unit,AN,LN,Marca,Nume,CNP) VALUES (1,2009,3,1,'POPESCU ION',1800101400001)"));
    answers.texts.clear();
    answers.yes = true;
    key(w, Qt::Key_F9);
    EXPECT_EQ(monthRows(), 0);
    ASSERT_FALSE(answers.texts.isEmpty());
    EXPECT_EQ(answers.texts.last(), nobody);
    // With somebody found, nothing more is said.
    exec(QStringLiteral("UPDATE pExtensii SET ZSoTeh=5 WHERE Cod_Unit=1 AND Anul=2009 AND Luna=3 AND Marca=1"));
    answers.texts.clear();
    key(w, Qt::Key_F9);
    EXPECT_EQ(monthRows(), 1);
    EXPECT_FALSE(answers.texts.contains(nobody));
}

TEST_F(CasSoTehTest, RowsAddedAndDeletedAreStoredAndTheEmployerWindowOpensOnItsKey) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    ASSERT_EQ(monthRows(), 2);
    key(w, Qt::Key_F8);
    ASSERT_EQ(w->mode(), 1);
    // The new row's cells, from its first: the name, Enter past the number, the code.
    auto typeIn = [&](const char* text) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto* e = decltest::cellEditor(w->grid());
                return e && !e->isReadOnly();
            },
            corvalt::widgets::testing::kWaitMs));
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text));
    };
    typeIn("NOU ANGAJAT");
    key(w, Qt::Key_Return);
    key(w, Qt::Key_Return);
    typeIn("1800101400099");
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), 0) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral(
                  "pXA11ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3 AND Nume='NOU ANGAJAT' AND Marca=0")),
              1);
    EXPECT_EQ(w->rows()->Fields()->Item(QStringLiteral("Id"))->Value().toInt32(),
              scalar(QStringLiteral("SELECT Id FROM pXA11ST WHERE Nume='NOU ANGAJAT'")).toInt32());
    // "Sterg" asks; No keeps the row, Yes deletes it.
    answers.yes = false;
    key(w, Qt::Key_F5);
    EXPECT_EQ(monthRows(), 3);
    answers.yes = true;
    key(w, Qt::Key_F5);
    EXPECT_EQ(monthRows(), 2);

    // The employer window on its key (fx 22, F14 on the keyboard), the insured window
    // staying; F10 "Iesire" then closes and opens nothing.
    int employer = 0;
    frmC_DecCas1ST::ShowEmployerST = [&employer](QWidget*) { ++employer; };
    key(w, Qt::Key_F14);
    EXPECT_EQ(employer, 1);
    EXPECT_FALSE(windows().isEmpty());
    key(w, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_EQ(employer, 1);
    EXPECT_TRUE(windows().isEmpty());
}

// The name and the personal code of a row are typed in its cells: "Modific" then a click
// on the cell, a click then F2, a click then "Modific"; the text typed over the cell's,
// F9 "Validez" stores it; the take-over's days stay.
TEST_F(CasSoTehTest, TheRowsNamesAndCodesAreTypedInTheirCells) {
    namespace wt = corvalt::widgets::testing;
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    ASSERT_EQ(monthRows(), 2);
    auto* fx = w->grid()->hFlex();
    auto flexCol = [&](const char* field) { return flexColumn(w, field); };
    // The rows by name: GEORGESCU DAN (3, -2 days) first, POPESCU ION (1) second.
    const int32_t row = fx->FixedRows() + 1;
    ASSERT_EQ(fx->TextMatrix(row, flexCol("CMarca")), QStringLiteral("00001"));
    auto click = [&](const char* field) { decltest::clickCell(w->grid(), row, flexCol(field)); };
    auto editor = [w] { return decltest::cellEditor(w->grid()); };
    // POPESCU's row made the current one while the grid browses: the row being edited
    // cannot be left.
    click("CMarca");
    const struct {
        const char* way;
        const char* field;
        std::vector<Qt::Key> before, after;  // keys before and after the click on the cell
        const char* typed;
    } ways[] = {
        {"F6, click", "Nume", {Qt::Key_F6}, {}, "POPESCU IOAN"},
        {"click, F2", "CNP", {}, {Qt::Key_F2}, "1800101400012"},
        {"click, F6", "Nume", {}, {Qt::Key_F6}, "POPESCU I."},
    };
    for (const auto& c : ways) {
        SCOPED_TRACE(c.way);
        for (Qt::Key k : c.before) key(w, k);
        click(c.field);
        for (Qt::Key k : c.after) key(w, k);
        ASSERT_EQ(w->mode(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, wt::kWaitMs));
        EXPECT_EQ(editor()->text().trimmed(), fx->TextMatrix(row, flexCol(c.field)).trimmed());
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), QLatin1String(c.typed));
        key(w, Qt::Key_F9);
        EXPECT_EQ(w->mode(), 0) << answers.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM pXA11ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3 AND Marca=1")
                             .arg(QLatin1String(c.field)))
                      .toInvariantString(),
                  QLatin1String(c.typed));
    }
    EXPECT_EQ(cell(1, "TT"), QStringLiteral("5"));
}

// The take-over's statement is made from the insured fields' rows; the rows it writes
// are those the statement written out column by column wrote, every column of every
// row (but the identity): the month's key, the person, CM 5, the days, the minimum
// wage's share (600 x 5 / 21 = 142.86, 143), Norma 8, and the table's default 0 in the
// columns it does not name. A name longer than 29 characters is cut to 29, a blank CNP
// gives none.
TEST_F(CasSoTehTest, TheTakeOverWritesWhatTheStatementWrittenOutWrote) {
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION VASILE CONSTANTIN DE LA MARGINE' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET CNP='  ' WHERE Marca=3"));
    const QString writtenOut = QStringLiteral(
        "INSERT INTO pXA11ST (Cod_Unit,Marca,AN,LN,Nume,CNP,CM,TT,NN,TV,TVN,Norma) SELECT Ps.Cod_Unit,"
        "Ps.Marca,Ps.Anul,Ps.Luna,SUBSTR(Ps.Nume_Pren,1,29),CAST(NULLIF(TRIM(Pn.CNP),'') AS BIGINT),5,"
        "Ex.ZSoTeh,Ex.ZSoTeh,ROUND(600.0*Ex.ZSoTeh/21,0),ROUND(600.0*Ex.ZSoTeh/21,0),8 FROM pPerson Pn "
        "JOIN pCorvalt Ps ON Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca JOIN pExtensii Ex ON "
        "Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca WHERE "
        "Ps.Cod_Unit=1 AND Ps.Anul=2009 AND Ps.Luna=3 AND Ex.ZSoTeh<>0");
    const auto rows = [] {
        QStringList out;
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT * FROM pXA11ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3 ORDER BY Marca"));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            QStringList row;
            for (const auto& f : *rs->Fields()) {
                if (f->Name().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
                const Value v = f->Value();
                row << f->Name().toLower() + QLatin1Char('=') +
                           (v.isNull() ? QStringLiteral("null")
                            : v.isNumeric() ? corvalt::Currency::parse(v.toText()).toString()
                                            : v.toText());
            }
            out << row.join(QLatin1Char(' '));
        }
        return out;
    };
    exec(writtenOut);
    const QStringList expected = rows();
    ASSERT_EQ(expected.size(), 2);
    EXPECT_TRUE(expected[0].contains(QLatin1String("nume=POPESCU ION VASILE CONSTANTIN ")));
    EXPECT_TRUE(expected[0].contains(QLatin1String(" tv=143 tvn=143 ")));
    EXPECT_TRUE(expected[0].contains(QLatin1String(" dd=0 ")));
    EXPECT_TRUE(expected[1].contains(QLatin1String(" cnp=null ")));
    exec(QStringLiteral("DELETE FROM pXA11ST"));

    exec(modDecCAS::PrelSoTehInsert());
    EXPECT_EQ(rows(), expected);
}

// Another program on the same database changes POPESCU ION's row (marca 1) after this
// window showed it, while this clerk renames him POPESCU IOAN in the grid; then F9.
// Deleted: nothing saved, the row not made again, the edit left open and the clerk told.
// The former name written by the other: he is asked; Da writes his name and keeps the
// other's former name, shown as stored; Nu writes nothing and keeps the edit.
TEST_F(CasSoTehTest, ASaveOverAnotherProgramsChangeOfTheRow) {
    namespace wt = corvalt::widgets::testing;
    const QString whose = QStringLiteral("asiguratului POPESCU ION din declaratia CAS pentru somaj tehnic a lunii 03.2009");
    // The program's box shows the question's "\r\r" as an empty line.
    const QString asked = QStringLiteral("Datele ") + whose +
                          QStringLiteral(" au fost modificate de la afisare (de alt utilizator).\n\nSalvati numai ce "
                                         "ati modificat? Celelalte valori raman cum sunt acum.");
    const QString gone = QStringLiteral("Randul ") + whose + QStringLiteral(" lipseste din pXA11ST, nu s-a salvat nimic");
    const struct {
        const char* name;
        const char* others;
        bool yes;
        QStringList told;
        int mode;
        const char* stored;  // Nume|NumeAnt of marca 1, "" when no row
    } cases[] = {
        {"deleted", "DELETE FROM pXA11ST WHERE Marca=1", true, {gone}, 2, ""},
        {"former name, Da", "UPDATE pXA11ST SET NumeAnt='POPESCU I' WHERE Marca=1", true, {asked}, 0,
         "POPESCU IOAN|POPESCU I"},
        {"former name, Nu", "UPDATE pXA11ST SET NumeAnt='POPESCU I' WHERE Marca=1", false, {asked}, 2,
         "POPESCU ION|POPESCU I"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pXA11ST"));
        Answers answers;
        auto* w = open();
        ASSERT_NE(w, nullptr);
        key(w, Qt::Key_F9);
        ASSERT_EQ(monthRows(), 2);
        auto* fx = w->grid()->hFlex();
        auto flexCol = [&](const char* field) { return flexColumn(w, field); };
        // By name: GEORGESCU DAN first, POPESCU ION second.
        const int32_t row = fx->FixedRows() + 1;
        ASSERT_EQ(fx->TextMatrix(row, flexCol("CMarca")), QStringLiteral("00001"));
        decltest::clickCell(w->grid(), row, flexCol("CMarca"));
        key(w, Qt::Key_F6);
        decltest::clickCell(w->grid(), row, flexCol("Nume"));
        auto editor = [w] { return decltest::cellEditor(w->grid()); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, wt::kWaitMs));
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), QStringLiteral("POPESCU IOAN"));
        {
            auto otherProgram = stravon::DBConnection::create();
            otherProgram->OpenLike(*DBConn);
            otherProgram->Execute(QLatin1String(c.others));
            otherProgram->CloseConnection();
        }
        answers.texts.clear();
        answers.yes = c.yes;
        key(w, Qt::Key_F9);
        EXPECT_EQ(answers.texts, c.told);
        EXPECT_EQ(w->mode(), c.mode);
        const auto text = [](const char* column) {
            const Value v = scalar(QStringLiteral("SELECT %1 FROM pXA11ST WHERE Marca=1").arg(QLatin1String(column)));
            return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
        };
        const QString stored = count(QStringLiteral("pXA11ST WHERE Marca=1")) == 0
                                   ? QString()
                                   : text("Nume") + QLatin1Char('|') + text("NumeAnt");
        EXPECT_EQ(stored, QLatin1String(c.stored));
        EXPECT_EQ(monthRows(), QString::fromLatin1(c.stored).isEmpty() ? 1 : 2);
        if (c.mode == 0) {
            EXPECT_EQ(fx->TextMatrix(row, flexCol("NumeAnt")).trimmed(), QStringLiteral("POPESCU I")) << "as stored";
        } else {
            w->RenRow();
        }
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace cas_insured_st_tests

}  // namespace corvalt::declarations
