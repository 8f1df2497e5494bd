// The output window of client edition 254: its lists, panel, add and modify faces,
// computed amounts, checks, saves and the closing recomputation, in the window
// opened by the dispatcher and driven with the clerk's keys.
#include "output/tests/quervana_support.h"

#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBProperties.h"
#include "output/RealLists.h"
#include "output/OutputBoxes.h"
#include "output/RealRecalc.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::output::outputtest {
namespace {

using output::frmC_RealQuervana;

// Tests edition 254's output code on two levels. The list tests call the query and recomputation
// functions directly and pick the edition by namespace or by the kQuervana argument, since their
// fixture leaves GCf_ModCReal at 255. The window tests open the real window and drive it with
// keys: F8 starts an add face, F6 a modify face, F9 goes forward or saves, F10 goes back. Results
// are read from the panel, the shown recordset and the tables. Message boxes end up in a list
// through MsgBoxHook, and the units of measure have to be in place before the window opens.
class QuervanaListsTest : public OutputTest {};

// Golden columns of edition 254's lists, written from their field settings:
// - employees: Marca, Anul, Luna hidden; cMarca "Marca" 650 wide aligned 7;
//   Nume_Pren 4000; Cod_LocM captioned "LocM" without a width; CuReal "RI" 350
//   aligned 2 and of the yes/no type 11; no SalBaza and no ProcReal.
// - products: the code captioned "Produs(Fisa)".
// - phases (every column of pProduse): Desc_Faza 1750, Deco_Faza "Lei", UM shown
//   500 wide.
// - rates: Cod 700, Denumire 2700, the rate keeping its name as caption, 1100 wide.
// - piece-work records: no Imp, no AlteMarci; Buc_Faza "Cant." ###0.00 800;
//   Real_Faza always, "Lei" ###0.000000 1150; LeiRz_Faza 1200 "####0.0000" (old lei
//   "########0.00"); EuroPeBuc hidden; UM shown under its own name. A foreman sees
//   Timp_Norm and neither the amounts nor the operator.
// - time-work records: Cod 650; Real_Faza "Euro" 1150; LeiRz_Faza 1100 "###0.0000";
//   a foreman without the amounts and the operator.
TEST_F(QuervanaListsTest, TheEditionsListsHaveTheirColumns) {
    namespace Q = RealLists::Quervana;
    // Piece-work and time-work records share these six columns. The four numeric hour and minute
    // fields are hidden, and the two text columns de_la and pana_la are shown in their place.
    const QStringList clocks = lines({"ora_start|Ora_Start||||0", "min_start|Min_Start||||0",
                                      "ora_stop|Ora_Stop||||0", "min_stop|Min_Stop||||0", "de_la|de la|550|||1",
                                      "pana_la|... la|550|||1"});
    // Builds the golden lines of a piece-work list for one viewer and one lei format. The parts
    // are joined in field order, because columns() walks the fields in that order and the
    // comparison covers positions too. The foreman flag works both ways: it hides Real_Faza,
    // LeiRz_Faza and Oper and shows Timp_Norm.
    const auto piece = [&](const char* leiFormat, bool foreman) {
        const char* amounts = foreman ? "0" : "1";
        return lines({"real_id|Real_Id||||0", "model|Model|2150|||1", "nr_faza|NrFz|500|||1",
                      "data|Data|1100|4|dd/MM/yyyy|1"}) +
               clocks + lines({"ore|Ore||||0", "buc_faza|Cant.|800||###0.00|1"}) +
               QStringList{QStringLiteral("real_faza|Lei|1150||###0.000000|%1").arg(QLatin1String(amounts)),
                           QStringLiteral("leirz_faza|Lei realizat|1200||%1|%2")
                               .arg(QLatin1String(leiFormat), QLatin1String(amounts)),
                           QStringLiteral("ore_ech|Ore_Ech||||0"),
                           QStringLiteral("oper|Oper||||%1").arg(QLatin1String(amounts)),
                           QStringLiteral("timp_norm|Timp_Norm||||%1").arg(foreman ? QLatin1String("1")
                                                                                   : QLatin1String("0"))} +
               lines({"europebuc|EuroPeBuc||||0", "um|UM||||1"});
    };
    // The time-work counterpart of the lines above. Here the date column carries no format string,
    // Tarif and Ore are hidden, and the foreman flag touches only the two amounts and the
    // operator.
    const auto time = [&](const char* leiFormat, bool foreman) {
        const char* amounts = foreman ? "0" : "1";
        return lines({"real_id|Real_Id||||0", "cod_tarif|Cod|650|||1", "den_tarif|Denumire|2500|||1",
                      "data|Data|1100|4||1"}) +
               clocks +
               QStringList{QStringLiteral("real_faza|Euro|1150||###0.000000|%1").arg(QLatin1String(amounts)),
                           QStringLiteral("leirz_faza|Lei realizat|1100||%1|%2")
                               .arg(QLatin1String(leiFormat), QLatin1String(amounts))} +
               lines({"tarif|Tarif||||0", "ore|Ore||||0"}) +
               QStringList{QStringLiteral("oper|Oper||||%1").arg(QLatin1String(amounts))};
    };
    // The list is created through a function, not stored ready-made, because its lei format
    // depends on GCf_InRon, which the loop sets for each case just before the call.
    struct Case {
        const char* what;
        int inRon;
        std::function<std::shared_ptr<stravon::DBRecordset>()> create;
        QStringList golden;
    };
    // The viewer is handed to the record lists as an argument, so the foreman cases need no change
    // to CurrentUser. The first four lists take no viewer.
    const RealLists::Viewer clerk{}, foreman{QStringLiteral("maistru")};
    const Case cases[] = {
        {"employees", 1, [] { return Q::CreateEmployees(); },
         lines({"marca|Marca||||0", "cmarca|Marca|650|7||1", "anul|Anul||||0", "luna|Luna||||0",
                "nume_pren|Nume si prenume|4000|||1", "cod_locm|LocM||||1", "cureal|RI|350|2||1"})},
        {"products", 1, [] { return Q::CreateProducts(); },
         lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0", "model|Produs(Fisa)|2150|||1",
                "den_model|Denumire|3900|||1", "oper|Oper||||0"})},
        {"phases", 1, [] { return Q::CreatePhases(QStringLiteral("P1")); },
         lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0", "model|Model||||0",
                "nr_faza|Faza|550|||1", "oper|Oper||||0", "desc_faza|Descriere|1750|||1",
                "deco_faza|Lei|1100||##0.000000|1", "um|UM|500|||1", "buc_norm|Buc|800||###0.00|1",
                "timp_norm|Timp|600|||1", "centcost|CCost|750|7||1", "sters|Sters||||0"})},
        {"rates", 1, [] { return Q::CreateRates(); },
         lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0", "cod_tarif|Cod|700|||1",
                "den_tarif|Denumire|2700|||1", "tarif|Tarif|1100||##0.000000|1", "centcost|CCost|700|7||1",
                "cont|Cont|1550|7||1"})},
        {"piece-work", 1, [&] { return Q::CreatePieceRecords(kPiece, clerk); }, piece("####0.0000", false)},
        {"piece-work, old lei", 0, [&] { return Q::CreatePieceRecords(kPiece, clerk); }, piece("########0.00", false)},
        {"piece-work, foreman", 1, [&] { return Q::CreatePieceRecords(kPiece, foreman); }, piece("####0.0000", true)},
        {"time-work", 1, [&] { return Q::CreateTimeRecords(kPiece, clerk); }, time("###0.0000", false)},
        {"time-work, old lei", 0, [&] { return Q::CreateTimeRecords(kPiece, clerk); }, time("########0.00", false)},
        {"time-work, foreman", 1, [&] { return Q::CreateTimeRecords(kPiece, foreman); }, time("###0.0000", true)},
    };
    // Each case sets GCf_InRon itself, so the order of the table does not matter. For LeiRz_Faza
    // of the piece-work list, 1 must give "####0.0000" and 0 "########0.00".
    for (const Case& c : cases) {
        GCf_InRon = int16_t(c.inRon);
        auto rs = c.create();
        // columns() dereferences the recordset, so a list that could not be created has to end the
        // test here.
        ASSERT_TRUE(rs) << c.what;
        EXPECT_EQ(columns(rs), c.golden) << c.what;
    }
    // The golden lines carry neither the data type nor the rows, so a fresh employee list is
    // opened to check these two.
    auto employees = Q::CreateEmployees();
    EXPECT_EQ(employees->Fields()->Item("CuReal")->DataType(), 11) << "RI stays a yes/no value";
    QStringList listed;
    for (; !employees->Eof(); employees->MoveNext()) listed << employees->Fields()->Item("Marca")->Value().toText();
    // Employee 9001 lies above the GCf_Vacant limit of 9000 and employee 5 has InAct 1. Both must
    // appear, so a filter on either condition added to this list would fail here.
    EXPECT_TRUE(listed.contains(QString::number(kVacant))) << "vacant posts are listed";
    EXPECT_TRUE(listed.contains(QString::number(kInactive))) << "inactive employees are listed";
}

// Edition 254's lookups and recomputation say their failures in the program's box:
// a message and a description.
TEST_F(QuervanaListsTest, FailuresAreShownInTheProgramsBox) {
    // This fixture installs no hook of its own. The lambda always joins message and description
    // with a bar, so a message without a description is expected with a bar at its end.
    // QuervanaTest's hook leaves the bar out in that case.
    QStringList boxes;
    output::MsgBoxHook = [&boxes](const QString& m, const QString& d, int32_t, const QString&) -> int16_t {
        boxes << m + QLatin1Char('|') + d;
        return 1;
    };
    // The employees are written for month 5, so moving the working month to 7 leaves the
    // recomputation with nobody to work on. It must then return false and say so once, not succeed
    // silently.
    GCf_L_s = 7;  // a month without employees
    EXPECT_FALSE(RealRecalc::RecalcLuna({}, RealRecalc::kQuervana));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nu exista angajati ...|")});
    // The phase lookup needs May again, the month into which catalogues() writes the phases of P1.
    GCf_L_s = 5;
    auto phase = RealRecalc::GetRcsModelFaza(QStringLiteral("P1"), QStringLiteral("1"), RealRecalc::kQuervana);
    ASSERT_TRUE(phase);
    // Only the presence of the UM field is checked, not its value: catalogues() writes no unit,
    // and the units of P1's phases are set by the window fixture alone.
    EXPECT_EQ(phase->Fields()->Item("UM")->Name().toLower(), QStringLiteral("um")) << "the phase's unit";
    // Without the table the query itself fails. That leads to the error message, which a code that
    // is merely not found would not reach.
    exec(QStringLiteral("DROP TABLE pTarife"));
    boxes.clear();
    EXPECT_FALSE(RealRecalc::GetRcsTarife(QStringLiteral("T1"), RealRecalc::kQuervana));
    ASSERT_EQ(boxes.size(), 1);
    // The comparison stops at the opening bracket of the description, so the test does not depend
    // on how the database engine words its error.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Eroare la obtinerea recordset-ului Tarife|["))) << boxes[0].toStdString();
    EXPECT_TRUE(host.boxes.empty()) << "not the product's box";
    output::MsgBoxHook = nullptr;
}

// ---- the window ----

TEST_F(QuervanaTest, TheOutputActionOpensTheEditionsWindowOnce) {
    // The units have to exist before the window opens, because it looks for them while opening.
    // Otherwise the message about the missing list would be in `boxes` and the check for an empty
    // list below would fail.
    withUnits();
    frmC_Real* first = openQuervana();
    ASSERT_TRUE(first);
    // openQuervana() returns a pointer to the base class, which says nothing about the edition.
    // The cast proves that the dispatcher created the derived window.
    EXPECT_TRUE(qobject_cast<frmC_RealQuervana*>(first));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Intretinere realizari - SC Exemplu Productie SRL"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    QStringList kindsShown;
    for (int i = 0; i < kinds()->count(); ++i) kindsShown << kinds()->item(i)->text();
    // The order matters beyond this test: list(0) to list(3) in the tests below mean piece-work
    // records, products, time-work records and rates, in the order of these entries.
    EXPECT_EQ(kindsShown, (QStringList{QStringLiteral("Acord la angajati"), QStringLiteral("Fise Tehnologice"),
                                       QStringLiteral("Regie la angajati"), QStringLiteral("Tarife")}));
    EXPECT_EQ(openQuervana(), first) << "a second request shows the same window";
    // The window must be registered under its own name only. An instance found under the base name
    // would mean that a standard window had been opened as well.
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_Real")), nullptr);
    auto* combo = panel().DBComboBox_UM;
    // The combo has a source only when the units table was found. The loop below dereferences it,
    // so a missing source stops the test here.
    ASSERT_TRUE(combo->DBSource());
    QStringList units;
    for (combo->DBSource()->MoveFirst(); !combo->DBSource()->Eof(); combo->DBSource()->MoveNext())
        units << combo->DBSource()->Fields()->Item("Denumire")->Value().toText();
    // The names are inserted in this order, which is also the alphabetical one, so the check holds
    // whether or not the list is sorted.
    EXPECT_EQ(units, (QStringList{QStringLiteral("buc"), QStringLiteral("kg"), QStringLiteral("necunoscut")}));
}

// Covers two ways of lacking the units: no "erp" setting at all, and a setting that leads to an
// existing database or schema without the table UM. Both must give the same single message, and
// the window must still open.
TEST_F(QuervanaTest, WithoutTheUnitsTableTheWindowOpensAndSaysSo) {
    // The case without a setting has to come first, because withUnits(false) writes the setting
    // into the ini file and nothing removes it between the rounds.
    for (bool setting : {false, true}) {
        SCOPED_TRACE(setting ? "the ERP without its table" : "no setting");
        if (setting) withUnits(false);
        // Closing the window in the previous round asked about the recomputation, and that
        // question was recorded too. It must go before the boxes of this round are compared.
        boxes.clear();
        ASSERT_TRUE(openQuervana());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Lista unitatilor de masura nu este disponibila ...|Baza de date "
                                                    "ERP sau tabela UM a ei lipseste (setarea \"erp\" a "
                                                    "instalarii)")});
        EXPECT_FALSE(panel().DBComboBox_UM->DBSource());
        window->close();
        // The closed window is deleted through a deferred event, which a running event loop would
        // normally deliver. Sending it here destroys the window now, so that the next round opens
        // a new one and does not get the old instance back.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The headings and grid widths of each list, and the panel's rows and column, by
// the edition's tables; the rows of a kind are those of its layout code, a clerk's
// records with the amount in lei and its equivalent.
TEST_F(QuervanaTest, HeadingsGridWidthsAndPanelsOfEachLevel) {
    withUnits();
    // One row describes a level as one kind of user sees it: the entry of the kinds list to open,
    // the two headings, the grid's width, and the captions and width of the panel in its add face.
    struct Level {
        const char* what;
        int item;
        bool foreman;
        const char* heading0;
        const char* heading1;  // null: hidden
        int gridTwips;
        QStringList rows;  // of the add face
        int columnTwips;
    };
    const QStringList pieceRows{QStringLiteral("In data :"),          QStringLiteral("Intre orele :"),
                                QStringLiteral("Produs :"),           QStringLiteral("Numar faza :"),
                                QStringLiteral("Cant. realizata :"),  QStringLiteral("Decontat (Lei) :"),
                                QStringLiteral("Echivalent in EUR :"), QStringLiteral("Ore ehival. (ore:minute) :")};
    // A time-work record is entered by rate code and interval, so the rows for product, phase,
    // quantity and equivalent hours are absent.
    const QStringList timeRows{QStringLiteral("In data :"), QStringLiteral("Intre orele :"),
                               QStringLiteral("Cod tarif :"), QStringLiteral("Decontat (Lei) :"),
                               QStringLiteral("Echivalent in EUR :")};
    // In both kinds the foreman's grid is 2500 twips narrower than the clerk's, 8250 against 5750
    // and 8580 against 6080, as the amounts and the operator are hidden from him. The width of the
    // panel stays the same although it shows fewer rows.
    const Level levels[] = {
        {"piece-work", 0, false, "Acord la angajati (din faze si bucati)", "Marca : 1 - Popescu Ion", 8250, pieceRows,
         3000},
        {"piece-work, foreman", 0, true, "Acord la angajati (din faze si bucati)", "Marca : 1 - Popescu Ion", 5750,
         {QStringLiteral("In data :"), QStringLiteral("Intre orele :"), QStringLiteral("Produs :"),
          QStringLiteral("Numar faza :"), QStringLiteral("Cant. realizata :"),
          QStringLiteral("Ore ehival. (ore:minute) :")},
         3000},
        {"time-work", 2, false, "Regie la angajati (din tarife orare)", "Marca : 1 - Popescu Ion", 8580, timeRows,
         2650},
        {"time-work, foreman", 2, true, "Regie la angajati (din tarife orare)", "Marca : 1 - Popescu Ion", 6080,
         {QStringLiteral("In data :"), QStringLiteral("Intre orele :"), QStringLiteral("Cod tarif :")}, 2650},
        {"rates", 3, false, "Tarife orare de regie (euro)", nullptr, 7310,
         {QStringLiteral("Cod tarif :"), QStringLiteral("Denumire :"), QStringLiteral("Tarif( Lei) :"),
          QStringLiteral("Echivalent in EUR :"), QStringLiteral("Centrul de cost asociat :"),
          QStringLiteral("Cont asociat :")},
         3865},
        {"products", 1, false, "Produse (Fise tehnologice) in urmarire", nullptr, 6600,
         {QStringLiteral("Produs :"), QStringLiteral("Denumire /"), QStringLiteral("[DBtx_DenMod]")}, 3700},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.what);
        // Role and account are set before list() opens the window, so that it never works with the
        // user of the previous round.
        CurrentUser.Role = l.foreman ? QStringLiteral("idMaistru") : QString();
        CurrentUser.Account = l.foreman ? QStringLiteral("maistru") : corvalt::fixture::kUser;
        if (l.item == 1) grant("idEProd", 0);  // the edition's spelling of the right is enough
        // An ASSERT inside a helper leaves only the helper. The macro passes the failure on, so
        // the test does not go on with a window or list that was never reached.
        ASSERT_NO_FATAL_FAILURE(list(l.item));
        // These two kinds lie one level below an employee. The second heading must name employee
        // 1, and the way back to the employee list can be tested too.
        if (l.item == 0 || l.item == 2) {
            EXPECT_EQ(level(1)->text(), QLatin1String(l.heading1));
            EXPECT_NEAR(twips(grid()), l.gridTwips, 20);
            press(Qt::Key_F10);  // Termin: back to the employees
            // The tolerance absorbs the rounding to whole pixels. At 96 dpi a pixel is 15 twips,
            // so 6200 twips become 413 pixels, which read back as 6195.
            EXPECT_NEAR(twips(grid()), 6200, 20);
            // Goes down to the records again. Without this step F8 would be pressed in the
            // employee list, and the heading checked next would not be that of the records.
            press(Qt::Key_F9);
        } else {
            EXPECT_NEAR(twips(grid()), l.gridTwips, 20);
        }
        EXPECT_EQ(level(0)->text(), QLatin1String(l.heading0));
        press(Qt::Key_F8);
        // ShownRows() is compared as a whole list, so a row too many, a missing one or a changed
        // order fails as well as a wrong caption.
        EXPECT_EQ(panel().ShownRows(), l.rows);
        EXPECT_NEAR(twips(&panel()), l.columnTwips, 20);
        EXPECT_TRUE(panel().lockRow()->isHidden());
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CurrentUser.Role.clear();
}

TEST_F(QuervanaTest, ThePhasesAndBackToTheProducts) {
    withUnits();
    // phases() ends in the phases of P1, which the second heading below confirms. This level has
    // its own test because it is reached through a product, not from the list of kinds.
    ASSERT_NO_FATAL_FAILURE(phases());
    EXPECT_EQ(level(0)->text(), QStringLiteral("Faze de productie"));
    EXPECT_EQ(level(1)->text(), QStringLiteral("Produs(Fisa)  : P1 - Produs unu"));
    EXPECT_NEAR(twips(grid()), 6600, 20) << "the phases keep the products' width";
    press(Qt::Key_F8);
    EXPECT_EQ(panel().ShownRows(),
              (QStringList{QStringLiteral("Numar faza :"), QStringLiteral("Descriere :"), QStringLiteral("UM"),
                           QStringLiteral("Timp normat (ore:minute) :"), QStringLiteral("Decontat (Lei) :"),
                           QStringLiteral("Echivalent in EUR :"), QStringLiteral("Centrul de cost asociat :")}));
    EXPECT_NEAR(twips(&panel()), 3250, 20);
    // Escape gives up the add face, and only then does F10 step back from the phases (level 2) to
    // the products (level 1).
    press(Qt::Key_Escape);
    press(Qt::Key_F10);
    EXPECT_EQ(window->NivelLista(), 1);
    // The heading after coming back is shorter than the one shown when the products are opened
    // from the list of kinds, which reads "Produse (Fise tehnologice) in urmarire". The two texts
    // must not be merged by mistake.
    EXPECT_EQ(level(0)->text(), QStringLiteral("Produse (Fise) in urmarire"));
}

TEST_F(QuervanaTest, ARecordsQuantityIsShownWithTwoDecimalsAndItsUnit) {
    withUnits();
    ASSERT_NO_FATAL_FAILURE(list(0));
    // Moves to the record that SetUp added, 2.5 units of phase 2 of P1. A quantity with a fraction
    // is needed to see the decimals.
    rowOf("Real_Id", QString::number(quantityId));
    // The record is inserted without a unit. The "kg" comes from phase 2 of P1, where SetUp wrote
    // it.
    EXPECT_EQ(window->Shown()->Fields()->Item("UM")->Value().toText(), QStringLiteral("kg"));
    press(Qt::Key_F6);
    // ModEditare() is 0 when no face is open, 1 while adding and 2 while modifying. The other
    // tests rely on the same values.
    ASSERT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(panel().DBtx_BucReal->text(), QStringLiteral("2.50"));
    EXPECT_EQ(panel().lb_UM->text(), QStringLiteral("kg"));
    EXPECT_TRUE(panel().lb_UM->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("DFtx_Data"));
    // The member and the control have different names in this edition. Checks that compare the
    // focus by name, such as those before saving, must therefore expect "txFm_EurNorm" for
    // txFm_DecoNorm.
    EXPECT_EQ(panel().txFm_DecoNorm->objectName(), QStringLiteral("txFm_EurNorm"));
    EXPECT_FALSE(panel().DBtx_NrFaza->isEnabled());
}

TEST_F(QuervanaTest, ModifyingAProductChangesOnlyItsName) {
    withUnits();
    ASSERT_NO_FATAL_FAILURE(list(1));
    rowOf("Model", QStringLiteral("P1"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    EXPECT_FALSE(panel().DBtx_Model->isEnabled()) << "the code is shown greyed";
    EXPECT_EQ(panel().DBtx_Model->text(), QStringLiteral("P1"));
    EXPECT_EQ(focused(), QStringLiteral("DBtx_DenMod"));
    type(panel().DBtx_DenMod, QStringLiteral("Fisa noua"));
    press(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->ModEditare(), 0);
    // P2 is read along with P1 to show that the update touched the chosen product alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT Model, Den_Model FROM pEProduse WHERE Cod_Unit=1 AND Model IN ('P1', 'P2') "
                                  "ORDER BY Model")),
              (QStringList{QStringLiteral("P1|Fisa noua"), QStringLiteral("P2|Fara faze")}));
    // Two of the four phases come from catalogues(), the others from the entry fixture. They are
    // tied to the product by its code, so they would be lost to it if modifying could change that
    // code.
    EXPECT_EQ(count(QStringLiteral("pProduse WHERE Cod_Unit=1 AND Model='P1'")), 4) << "its phases keep their code";
    // The list on the screen must show the new name at once, without being opened again.
    EXPECT_EQ(window->Shown()->Fields()->Item("Den_Model")->Value().toText(), QStringLiteral("Fisa noua"));
}

TEST_F(QuervanaTest, ANewPhaseProposesTheUnknownUnitAndKeepsTheUnitChosen) {
    withUnits();
    ASSERT_NO_FATAL_FAILURE(phases());
    press(Qt::Key_F8);
    RealPanel& p = panel();
    // The proposed unit is one of the three names in the ERP table, so the combo can show it like
    // any other choice.
    EXPECT_EQ(p.unit(), QStringLiteral("necunoscut"));
    EXPECT_TRUE(p.DBComboBox_UM->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("DBtx_NrFaza"));
    type(p.DBtx_NrFaza, QStringLiteral("7"));
    type(p.DBtx_DescFaza, QStringLiteral("Ambalare"));
    // Chooses a unit other than the proposed one, so that the stored "kg" can only come from this
    // choice.
    p.setUnit(QStringLiteral("kg"));
    type(p.txFm_BucNorm, QStringLiteral("4"));
    type(p.txTm_TimpNorm, QStringLiteral("00:30"));
    type(p.txFm_DecoNorm, QStringLiteral("2"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("9.8")) << "2 x 4.9 on leaving the amount";
    type(p.DBtx_CCost, QStringLiteral("c1"));
    press(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    // The cost centre typed as "c1" is stored in capitals and padded on the left to four places,
    // the form catalogues() uses too. Deco_Faza holds the amount in the currency, 2, and not the
    // 9.8 lei shown beside it.
    EXPECT_EQ(rows(QStringLiteral("SELECT Desc_Faza, Deco_Faza, UM, Buc_Norm, Timp_Norm, CentCost FROM pProduse "
                                  "WHERE Cod_Unit=1 AND Model='P1' AND Nr_Faza=7")),
              QStringList{QStringLiteral("Ambalare|2|kg|4|00:30|  C1")});
    EXPECT_EQ(window->Shown()->Fields()->Item("UM")->Value().toText(), QStringLiteral("kg")) << "shown at once";
    EXPECT_FALSE(p.DBComboBox_UM->isVisible()) << "hidden with the panel";
    // Modifying shows the stored unit.
    rowOf("Nr_Faza", QStringLiteral("2"));
    // Phase 2 was stored with an amount and no equivalent in lei, so the box must be worked out
    // when the modify face opens.
    press(Qt::Key_F6);
    EXPECT_EQ(p.unit(), QStringLiteral("kg"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("0.6049")) << "0.123457 x 4.9 to 0.0001";
}

TEST_F(QuervanaTest, ADoubleClickDoesNothing) {
    withUnits();
    ASSERT_NO_FATAL_FAILURE(list(1));
    // The signal is emitted directly, without mouse events. Handling the pending events afterwards
    // gives a queued reaction the chance to run before the level is checked.
    emit grid()->DblClick();
    QApplication::processEvents();
    EXPECT_EQ(window->NivelLista(), 1) << "no step into the phases";
    // The key does take the step that the double click must not take. It also brings the test to
    // the phases, where a double click must not open a modify face either.
    press(Qt::Key_F9);
    ASSERT_EQ(window->NivelLista(), 2);
    emit grid()->DblClick();
    QApplication::processEvents();
    EXPECT_EQ(window->ModEditare(), 0) << "no modify face";
}

// CalcEchivalente by its table, the amounts always in the currency whatever
// GCf_CuSalVal says (here 0), at the exchange rate 4.9:
// kind 0: 1.005 x 4.9 = 4.9245, to 0.0001 in new lei, half to even to 0.01 in old lei (4.92);
// kind 1: P1 phase 1 is worth 2.5 for 2 pieces in 01:00; 2.6 units: 6.5 -> "6.500000",
//         31.85 -> "31.8500" / "31.85", the norm of 3 units (2.6 rounded) 01:30;
//         an unknown phase zeroes the three boxes, "00:00";
// kind 2: T2 at 10 for 08:00-15:30 (7.5 hours): 75 -> "75.000000", 367.5 -> "367.5000" / "367.50";
// kind 3: a rate of 10: 49 in new lei (half up to 4 places, unformatted), "49.00" in old lei.
TEST_F(QuervanaTest, CalcEchivalenteByItsTable) {
    withUnits();
    // The expected texts are exact, since the number of decimals is part of the result. A null
    // pointer means that this kind of calculation must leave the box alone.
    struct Case {
        const char* name;
        int kind;
        int inRon;
        const char* model;
        const char* faza;
        const char* quantity;
        const char* tarif;
        const char* deco;  // expected in the amount box; null: untouched
        const char* lei;
        const char* norm;  // expected norm time; null: untouched
    };
    // A code that is not found gives "0.00" in lei even in new lei, where a found one has four
    // decimals. With kind 1 the norm time is reset as well, while kind 2 never touches it.
    const Case cases[] = {
        {"amount, new lei", 0, 1, "", "", "", "", nullptr, "4.9245", nullptr},
        {"amount, old lei", 0, 0, "", "", "", "", nullptr, "4.92", nullptr},
        {"quantity, new lei", 1, 1, "P1", "1", "2.6", "", "6.500000", "31.8500", "01:30"},
        {"quantity, old lei", 1, 0, "P1", "1", "2.6", "", "6.500000", "31.85", "01:30"},
        {"unknown phase", 1, 1, "P1", "9", "2.6", "", "0.000000", "0.00", "00:00"},
        {"rate, new lei", 2, 1, "", "", "", "T2", "75.000000", "367.5000", nullptr},
        {"rate, old lei", 2, 0, "", "", "", "T2", "75.000000", "367.50", nullptr},
        {"unknown rate", 2, 1, "", "", "", "ZZ", "0.000000", "0.00", nullptr},
        {"rate's amount, new lei", 3, 1, "", "", "", "", nullptr, "49", nullptr},
        {"rate's amount, old lei", 3, 0, "", "", "", "", nullptr, "49.00", nullptr},
    };
    GCf_CuSalVal = 0;
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    // One add face serves the whole table. CalcEchivalente() is called directly with each kind, so
    // the boxes for a rate can be filled although the panel stands on piece-work.
    ASSERT_NO_FATAL_FAILURE(list(0));
    press(Qt::Key_F8);
    RealPanel& p = panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_InRon = int16_t(c.inRon);
        // For kind 0 this box is the input and needs a number. For the other kinds it starts with
        // a text that no calculation produces, so a box left alone can be told from one that was
        // written.
        p.txFm_DecoNorm->setText(c.kind == 0 ? QStringLiteral("1.005") : QStringLiteral("untouched"));
        p.txTm_TimpNorm->setText(QStringLiteral("untouched"));
        p.DBtx_Model->setText(QLatin1String(c.model));
        p.DBtx_NrFaza->setText(QLatin1String(c.faza));
        p.DBtx_BucReal->setText(QLatin1String(c.quantity));
        p.DBtx_CodTar->setText(QLatin1String(c.tarif));
        // The rate box is the input of kind 3: 10 x 4.9 gives 49. It is filled in each case, as
        // are the other inputs, so that no case depends on what the one before it left behind.
        p.txFm_DecoTar->setText(QStringLiteral("10"));
        // The interval of 7.5 hours counts for kind 2 only, where T2 at 10 an hour gives 75.
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
        RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("15:30"));
        window->CalcEchivalente(c.kind);
        const QString untouchedDeco = c.kind == 0 ? QStringLiteral("1.005") : QStringLiteral("untouched");
        EXPECT_EQ(p.txFm_DecoNorm->text(), c.deco ? QLatin1String(c.deco) : untouchedDeco);
        EXPECT_EQ(p.DBtx_LeiNorm->text(), QLatin1String(c.lei));
        EXPECT_EQ(p.txTm_TimpNorm->text(), c.norm ? QLatin1String(c.norm) : QLatin1String("untouched"));
    }
}

// Picking a rate of 10 for 7:30 hours puts 75 into the amount and 75 x 4.9 with two
// decimals into the equivalent, whatever the currency of the month.
TEST_F(QuervanaTest, APickedRateIsValuedForTheInterval) {
    withUnits();
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    ASSERT_NO_FATAL_FAILURE(list(2));
    press(Qt::Key_F8);
    RealPanel& p = panel();
    // The interval is filled in before the rate is picked, because the pick is valued at once for
    // the hours found in these two boxes.
    RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
    RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("15:30"));
    p.DBtx_CodTar->setFocus();
    QApplication::processEvents();
    // The code is typed with real key events into the focused box, since F7 offers the rates that
    // begin with what stands there.
    QTest::keyClicks(p.DBtx_CodTar, QStringLiteral("T2"));
    press(Qt::Key_F7);  // RezSel
    ASSERT_TRUE(window->PickerOpen());
    EXPECT_NEAR(twips(window->PickerGrid()), 3750, 20);
    press(Qt::Key_F9);
    EXPECT_FALSE(window->PickerOpen());
    EXPECT_EQ(p.DBtx_CodTar->text(), QStringLiteral("T2"));
    // The pick writes its own formats: "75" and "367.50", where CalcEchivalente() writes
    // "75.000000" and, in new lei as here, "367.5000" for the same rate and interval.
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("75"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("367.50"));
}

// The checks before saving, by their table: each case breaks one thing of a valid
// entry; the message, its description and the control that gets the focus.
TEST_F(QuervanaTest, TheChecksBeforeSaving) {
    withUnits();
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    // `item` and `phase` say at which level a case belongs, and `breakIt` fills the whole panel,
    // fault included. The expected focus is given by the control's object name.
    struct Case {
        const char* name;
        int item;  // the kind
        bool phase;
        std::function<void(RealPanel&)> breakIt;
        const char* description;
        const char* focus;
    };
    // A valid piece-work entry whose figures agree with each other: 2 units of P1 phase 1 at 2.5
    // make 5, at the rate 4.9 they make 24.5 lei, and at 2 units an hour they take 01:00. The
    // calculated boxes are filled by hand, so each can be broken separately.
    const auto piece = [](RealPanel& p) {
        p.setDateText(QStringLiteral("2024-05-10"));
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
        RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("09:00"));
        p.DBtx_Model->setText(QStringLiteral("P1"));
        p.DBtx_NrFaza->setText(QStringLiteral("1"));
        p.DBtx_BucReal->setText(QStringLiteral("2"));
        p.txFm_DecoNorm->setText(QStringLiteral("5.000000"));
        p.DBtx_LeiNorm->setText(QStringLiteral("24.5000"));
        p.txTm_TimpNorm->setText(QStringLiteral("01:00"));
    };
    const auto phase = [](RealPanel& p) {
        p.DBtx_NrFaza->setText(QStringLiteral("8"));
        p.DBtx_DescFaza->setText(QStringLiteral("Noua"));
        p.txFm_BucNorm->setText(QStringLiteral("1"));
        p.txTm_TimpNorm->setText(QStringLiteral("00:10"));
        p.txFm_DecoNorm->setText(QStringLiteral("1"));
        p.DBtx_LeiNorm->setText(QStringLiteral("4.9"));
        p.DBtx_CCost->setText(QStringLiteral("C1"));
    };
    // A valid new rate: code T9, which must not clash with T1 or T2, and 3 in the currency, which
    // makes 14.7 lei at 4.9.
    const auto rate = [](RealPanel& p) {
        p.DBtx_CodTar->setText(QStringLiteral("T9"));
        p.DBtx_DenTar->setText(QStringLiteral("Nou"));
        p.txFm_DecoTar->setText(QStringLiteral("3"));
        p.DBtx_LeiNorm->setText(QStringLiteral("14.7"));
        p.DBtx_CCost->setText(QStringLiteral("C1"));
        p.DBtx_Cont->setText(QStringLiteral("601"));
    };
    // Puts a valid entry and one change together into a single step. Both functions are captured
    // by value, so the result can be stored in the table after the arguments are gone.
    const auto with = [](std::function<void(RealPanel&)> base, std::function<void(RealPanel&)> change) {
        return [base, change](RealPanel& p) {
            base(p);
            change(p);
        };
    };
    // The cases refused for lying after today use 21 and 25 May, so they need the fixture's clock
    // to stand before 21 May. In piece-work, a wrong amount, equivalent or norm time sends the
    // focus to the quantity, from which these are calculated. In phases and rates it goes to the
    // amount itself.
    const Case cases[] = {
        {"empty date", 0, false, with(piece, [](RealPanel& p) { p.DFtx_Data->setCDateYMD(QString()); }),
         "Data realizarii nu poate fi goala", "DFtx_Data"},
        {"before the month", 0, false, with(piece, [](RealPanel& p) { p.setDateText(QStringLiteral("2024-04-30")); }),
         "Data realizarii nu poate fi anterioara lunii de salarizare", "DFtx_Data"},
        {"after today", 0, false, with(piece, [](RealPanel& p) { p.setDateText(QStringLiteral("2024-05-21")); }),
         "Data realizarii nu poate fi ulterioara lunii de salarizare decat pana la data curenta", "DFtx_Data"},
        {"equal times", 0, false,
         with(piece, [](RealPanel& p) { RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("08:00")); }),
         "INTERVALUL ORAR nu poate fi zero", "DFtx_Interval(0)"},
        {"phase 0", 0, false, with(piece, [](RealPanel& p) { p.DBtx_NrFaza->setText(QStringLiteral("0")); }),
         "MODEL/NUMAR FAZA incorecte", "DBtx_Model"},
        {"no such phase", 0, false, with(piece, [](RealPanel& p) { p.DBtx_NrFaza->setText(QStringLiteral("9")); }),
         "MODEL/NUMAR FAZA incorecte", "DBtx_Model"},
        {"quantity 0", 0, false, with(piece, [](RealPanel& p) { p.DBtx_BucReal->setText(QStringLiteral("0")); }),
         "Numarul de BUCATI REALIZATE trebuie sa fie pozitiv", "DBtx_BucReal"},
        {"amount 0", 0, false, with(piece, [](RealPanel& p) { p.txFm_DecoNorm->setText(QStringLiteral("0")); }),
         "DECONTAREA IN EURO trebuie sa fie pozitiva", "DBtx_BucReal"},
        {"equivalent 0", 0, false, with(piece, [](RealPanel& p) { p.DBtx_LeiNorm->setText(QStringLiteral("0.0000")); }),
         "Depasire la DECONTAREA IN LEI (0.0001-9999.9999) ?", "DBtx_BucReal"},
        {"norm time 00:00", 0, false,
         with(piece, [](RealPanel& p) { p.txTm_TimpNorm->setText(QStringLiteral("00:00")); }),
         "Timpul echivalent 0:00h sa depaseste 24:00h ?", "DBtx_BucReal"},
        {"product without code", 1, false,
         [](RealPanel& p) {
             p.DBtx_Model->setText(QStringLiteral(" "));
             p.DBtx_DenMod->setText(QStringLiteral("X"));
         },
         "Cod PRODUS nu poate fi gol", "DBtx_Model"},
        {"product without name", 1, false,
         [](RealPanel& p) {
             p.DBtx_Model->setText(QStringLiteral("P9"));
             p.DBtx_DenMod->setText(QStringLiteral(" "));
         },
         "Denumire PRODUS nu poate fi goala", "DBtx_DenMod"},
        {"phase number 0", 1, true, with(phase, [](RealPanel& p) { p.DBtx_NrFaza->setText(QStringLiteral("0")); }),
         "NUMAR FAZA trebuie sa fie pozitiv", "DBtx_NrFaza"},
        {"phase without description", 1, true,
         with(phase, [](RealPanel& p) { p.DBtx_DescFaza->setText(QString()); }), "Descriere FAZA nu poate fi goala",
         "DBtx_DescFaza"},
        {"normed quantity 0", 1, true, with(phase, [](RealPanel& p) { p.txFm_BucNorm->setText(QStringLiteral("0")); }),
         "NUMARUL DE BUCATI NORMATE trebuie sa fie pozitiv", "txFm_BucNorm"},
        {"norm time 24:10", 1, true,
         with(phase, [](RealPanel& p) { p.txTm_TimpNorm->setText(QStringLiteral("24:10")); }),
         "TIMPUL NORMAT incorect", "txTm_TimpNorm"},
        {"phase amount 0", 1, true, with(phase, [](RealPanel& p) { p.txFm_DecoNorm->setText(QStringLiteral("0")); }),
         "Decontarea FAZEI se face cu suma pozitiva", "txFm_EurNorm"},
        {"phase equivalent 0", 1, true, with(phase, [](RealPanel& p) { p.DBtx_LeiNorm->setText(QStringLiteral("0")); }),
         "Depasire la DECONTAREA IN LEI (0.01-9999999.99) ?", "txFm_EurNorm"},
        {"phase without cost centre", 1, true, with(phase, [](RealPanel& p) { p.DBtx_CCost->setText(QString()); }),
         "Centru de cost nedefinit", "DBtx_CCost"},
        {"time-work after today", 2, false,
         [](RealPanel& p) { p.setDateText(QStringLiteral("2024-05-25")); },
         "Data realizarii nu poate fi ulterioara lunii de salarizare decat pana la data curenta", "DFtx_Data"},
        {"rate without code", 3, false, with(rate, [](RealPanel& p) { p.DBtx_CodTar->setText(QString()); }),
         "Cod TARIF nu poate fi gol", "DBtx_CodTar"},
        {"rate without name", 3, false, with(rate, [](RealPanel& p) { p.DBtx_DenTar->setText(QString()); }),
         "Denumire TARIF nu poate fi goala", "DBtx_DenTar"},
        {"rate 0", 3, false, with(rate, [](RealPanel& p) { p.txFm_DecoTar->setText(QStringLiteral("0")); }),
         "TARIFUL trebuie sa fie pozitiv", "txFm_EurTar"},
        {"rate equivalent 0", 3, false, with(rate, [](RealPanel& p) { p.DBtx_LeiNorm->setText(QStringLiteral("0")); }),
         "TARIFUL este prea mare", "txFm_EurTar"},
        {"rate without cost centre", 3, false, with(rate, [](RealPanel& p) { p.DBtx_CCost->setText(QString()); }),
         "CENTRU DE COST nedefinit", "DBtx_CCost"},
        {"rate without account", 3, false, with(rate, [](RealPanel& p) { p.DBtx_Cont->setText(QString()); }),
         "CONT nedefinit", "DBtx_Cont"},
    };
    const int kinds[] = {0, 1, 2, 3};
    for (int item : kinds) {
        if (item == 1) {
            ASSERT_NO_FATAL_FAILURE(list(1));
        } else {
            ASSERT_NO_FATAL_FAILURE(list(item));
        }
        // Only the products have a second level. Their own cases run first, then F9 steps down in
        // the same window for the cases of the phases.
        for (bool phaseLevel : {false, true}) {
            if (phaseLevel && item != 1) continue;
            if (phaseLevel) press(Qt::Key_F9);
            for (const Case& c : cases) {
                // The whole table is passed over at each level and only the matching cases run, so
                // a new case may be added anywhere in it.
                if (c.item != item || c.phase != phaseLevel) continue;
                SCOPED_TRACE(c.name);
                press(Qt::Key_F8);
                ASSERT_EQ(window->ModEditare(), 1);
                c.breakIt(panel());
                // Cleared after the entry is filled in, so that only what the save itself says is
                // compared.
                boxes.clear();
                // The sum covers the four tables to which the kinds save. It is taken just before
                // the save, and an unchanged sum afterwards shows that the refused entry added no
                // row.
                const int before = count(QStringLiteral("pRealizat")) + count(QStringLiteral("pProduse")) +
                                   count(QStringLiteral("pEProduse")) + count(QStringLiteral("pTarife"));
                window->RealValid();
                EXPECT_EQ(boxes, QStringList{QStringLiteral("Date invalide. Va rugam sa corectati...|") +
                                             QLatin1String(c.description)});
                EXPECT_EQ(focused(), QLatin1String(c.focus));
                EXPECT_EQ(window->ModEditare(), 1) << "the panel stays open";
                EXPECT_EQ(count(QStringLiteral("pRealizat")) + count(QStringLiteral("pProduse")) +
                              count(QStringLiteral("pEProduse")) + count(QStringLiteral("pTarife")),
                          before);
                // Gives up the refused entry, so that the next case can start a new add face from
                // the list.
                press(Qt::Key_Escape);
            }
        }
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A time-work record goes through the date check alone: equal start and end times
// pass and are worth 24 hours; both amounts are stored whatever GCf_CuSalVal says,
// and nothing is recomputed on saving.
TEST_F(QuervanaTest, ATimeWorkRecordWithEqualTimesCountsADay) {
    withUnits();
    GCf_CuSalVal = 0;
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    // The employee's pay figures are kept as they stand before the save and compared at the end.
    // Their actual values do not matter here.
    const QStringList pay = rows(QStringLiteral("SELECT OreRegie, RealReg FROM pExtensii WHERE Cod_Unit=1 AND "
                                                "Marca=1"));
    ASSERT_NO_FATAL_FAILURE(list(2));
    press(Qt::Key_F8);
    RealPanel& p = panel();
    p.setDateText(QStringLiteral("2024-05-11"));
    RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("07:00"));
    RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("07:00"));
    // The interval is already filled in when the code is typed, so leaving the box values the rate
    // for it. Equal times count as 24 hours, and T2 at 10 an hour gives 240.
    type(p.DBtx_CodTar, QStringLiteral("T2"));
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("240.000000"));
    press(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    // The equivalent is 240 x 4.9 = 1176 lei. It is stored beside the amount in the currency even
    // though GCf_CuSalVal is 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_Tarif, Ora_Start, Ora_Stop, Real_Faza, LeiRz_Faza FROM "
                                  "pRealizat WHERE Cod_Unit=1 AND Data='2024-05-11'")),
              QStringList{QStringLiteral("T2|7|7|240|1176")});
    // The list row must carry the calculated hours and the new key right after the save, because a
    // later change or deletion needs the key to find the record.
    const auto row = window->Shown();
    EXPECT_EQ(row->Fields()->Item("Ore")->Value().toDouble(), 24.0);
    EXPECT_EQ(row->Fields()->Item("Real_Faza")->Value().toDouble(), 240.0);
    EXPECT_GT(row->Fields()->Item("Real_Id")->Value().toInt32(), 0) << "the key read back";
    EXPECT_EQ(rows(QStringLiteral("SELECT OreRegie, RealReg FROM pExtensii WHERE Cod_Unit=1 AND Marca=1")), pay)
        << "saving recomputes nothing";
}

TEST_F(QuervanaTest, APieceWorkRecordIsSavedWithoutCoworkersAndDeletedAlone) {
    withUnits();
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    ASSERT_NO_FATAL_FAILURE(list(0));
    press(Qt::Key_F8);
    RealPanel& p = panel();
    EXPECT_EQ(focused(), QStringLiteral("DFtx_Data"));
    p.setDateText(QStringLiteral("2024-05-12"));
    RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
    RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("09:00"));
    type(p.DBtx_Model, QStringLiteral("P1"));
    p.DBtx_NrFaza->setText(QStringLiteral("1"));
    // The quantity goes in last, because leaving its box values the record from the product and
    // phase that are already there: 2 x 2.5 = 5, then 5 x 4.9 = 24.5.
    type(p.DBtx_BucReal, QStringLiteral("2"));
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("5.000000"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("24.5000"));
    EXPECT_EQ(p.txTm_TimpNorm->text(), QStringLiteral("01:00"));
    press(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    // The key is taken from the shown row, so the query below also proves that the list stands on
    // the record just saved.
    const int32_t id = window->Shown()->Fields()->Item("Real_Id")->Value().toInt32();
    EXPECT_EQ(rows(QStringLiteral("SELECT Model, Nr_Faza, Buc_Faza, Real_Faza, LeiRz_Faza, Ore_Ech FROM "
                                  "pRealizat WHERE Real_Id=%1")
                       .arg(id)),
              QStringList{QStringLiteral("P1|1|2|5|24.5|01:00")});
    // The value of one unit is worked out by the list: 5 for 2 units gives 2.5.
    EXPECT_EQ(window->Shown()->Fields()->Item("EuroPeBuc")->Value().toDouble(), 2.5);
    // The record, then a shared record: only the row itself goes, its copy stays.
    rowOf("Real_Id", QString::number(sharedId));
    // From here on the recorded questions are answered with Yes. Until now the answer was 7, a No.
    answer = 6;
    press(Qt::Key_F5);
    // Deleting asks twice, and both questions must be there before they are read by index.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], QStringLiteral("Stergeti inregistrarea ?|Produs : P1 - Faza : 1 - Buc : 2\nData : 2024-05-10 - "
                                       "Interval : 10:00 - 11:00"));
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("SIGUR stergeti inregistrarea ?|")));
    EXPECT_EQ(lastButtons, 292);
    EXPECT_EQ(lastTitle, QStringLiteral("Atentie"));
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Real_Id=%1").arg(sharedId)), 0);
    // The coworker's copy refers to its source through Real_IdSursa. It must remain after the
    // source is gone, so this edition does not delete the group together.
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Real_IdSursa=%1").arg(sharedId)), 1);
}

// Closing asks the program's question; a Yes recomputes the month by the edition's
// rules: the record of 1 June (next month) keeps its stored values and adds nothing,
// while the May records get both amounts although GCf_CuSalVal is 0.
// Employee 1's May piece-work: 3 units of P1/1 (2.5 each, 2 per hour) from 07:05 to
// 09:35, 10 units of P1/2 (0.123457) from 22:30 to 01:15, 2 units of P1/1 on 10 May
// 10:00-11:00 and 2.5 units of P1/2 on 14 May 08:00-09:00.
// Real_Faza of the first: Rot(3 x 2.5, 0.000001) = 7.5; LeiRz_Faza Rot(4.9 x 7.5, 0.0001) = 36.75.
TEST_F(QuervanaTest, ClosingRecomputesOnlyTheWorkingMonthsRecords) {
    withUnits();
    GCf_CuSalVal = 0;
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
    // Gives the June record values that no calculation would produce, 99:00 among them, so that
    // finding them unchanged proves the record was left out.
    exec(QStringLiteral("UPDATE pRealizat SET Real_Faza=1, LeiRz_Faza=2, Ore_Ech='99:00' WHERE Data='2024-06-01'"));
    ASSERT_TRUE(openQuervana());
    // The answer has to be Yes before the window closes, because the question is asked and the
    // recomputation runs during close().
    answer = 6;
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(), QStringLiteral("Doriti sa recalculati realizarile ?"));
    EXPECT_EQ(lastTitle, QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT Real_Faza, LeiRz_Faza, Ore_Ech FROM pRealizat WHERE Data='2024-06-01'")),
              QStringList{QStringLiteral("1|2|99:00")});
    // The unit is part of the condition because unit 2 has a record with the same employee number
    // and the same date.
    EXPECT_EQ(rows(QStringLiteral("SELECT Real_Faza, LeiRz_Faza FROM pRealizat WHERE Cod_Unit=1 AND Marca=1 AND "
                                  "Data='2024-05-02'")),
              QStringList{QStringLiteral("7.5|36.75")});
    // The totals count the May records only: 7.5 + 0.12346 x ... summed by the rows
    // written, against the sum of the stored May rows.
    const double mayLei = scalar(QStringLiteral("SELECT SUM(LeiRz_Faza) FROM pRealizat WHERE Cod_Unit=1 AND Marca=1 "
                                                "AND Cod_Tarif IS NULL AND Data<'2024-06-01'"))
                              .toDouble();
    // The total is kept in whole lei. The May rows listed above come to about 68.81, so 69 is
    // expected. Had the June row's 2 lei been counted as well, the total would be 71.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RealAco FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Marca=1"))
                  .toDouble(),
              double(std::llround(mayLei)));
    // The standard recomputation values the June record too.
    RealRecalc::RecalcAcord(kPiece);
    // This is the counterpart to the check above: the June record can be valued, and it kept its
    // figures on closing only because the edition's rules leave it out.
    EXPECT_NE(rows(QStringLiteral("SELECT Real_Faza, LeiRz_Faza, Ore_Ech FROM pRealizat WHERE Data='2024-06-01'")),
              QStringList{QStringLiteral("1|2|99:00")});
}

// A foreman may move his record to another day of its month but not to another
// month; from the 4th of the next month on (by the server's date) he deletes
// nothing, without a question.
TEST_F(QuervanaTest, AForemanKeepsHisRecordsInTheirMonth) {
    withUnits();
    CurrentUser.Role = QStringLiteral("idMaistru");
    CurrentUser.Account = QStringLiteral("maistru");
    clock.reset();
    // On 2 June the date 1 June is no longer in the future. The refusal below therefore comes from
    // the rule about the month and not from the check against today's date.
    clock.emplace(corvalt::Date::fromYmd(2024, 6, 2));
    ASSERT_NO_FATAL_FAILURE(list(0));
    // Of employee 1's records, the one of 3 May was entered by the operator "maistru". A foreman
    // sees only what he entered himself.
    ASSERT_EQ(window->Shown()->HeldRecCount(), 1) << "his own record only";
    const QString id = window->Shown()->Fields()->Item("Real_Id")->Value().toText();
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    RealPanel& p = panel();
    // The quantity is changed along with the date. After the refusal both old values must still be
    // stored, and after the permitted change both new ones.
    type(p.DBtx_BucReal, QStringLiteral("4"));
    p.setDateText(QStringLiteral("2024-06-01"));
    press(Qt::Key_F9);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nu puteti schimba luna/anul de realizare...|Apelati la SERVICIUL "
                                                "SALARIZARE")});
    EXPECT_EQ(lastButtons, 64);
    EXPECT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT Data, Buc_Faza FROM pRealizat WHERE Real_Id=") + id),
              QStringList{QStringLiteral("2024-05-03|10")});
    boxes.clear();
    // Another day of May is accepted. The quantity of 4 typed before the refusal is still in the
    // panel and is saved now.
    p.setDateText(QStringLiteral("2024-05-04"));
    press(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Data, Buc_Faza FROM pRealizat WHERE Real_Id=") + id),
              QStringList{QStringLiteral("2024-05-04|4")});
    clock.reset();
    clock.emplace(corvalt::Date::fromYmd(2024, 6, 4));
    // With Yes as the answer, a question that was asked after all would delete the record. That it
    // survives therefore shows the refusal and not a No.
    answer = 6;
    press(Qt::Key_F5);
    EXPECT_TRUE(boxes.isEmpty()) << "no question";
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Real_Id=") + id), 1);
    CurrentUser.Role.clear();
}

// A record deleted by someone else while it is modified: the update matches no
// row, which is a failure; the panel stays as it was.
TEST_F(QuervanaTest, ARecordDeletedMeanwhileIsNotSaved) {
    withUnits();
    ASSERT_NO_FATAL_FAILURE(list(0));
    rowOf("Real_Id", QString::number(quantityId));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    // The fixture's record is inserted without amounts. Typing a quantity has them calculated, so
    // the save passes the checks and gets as far as the update.
    type(panel().DBtx_BucReal, QStringLiteral("3"));  // values the record
    // Plays the other user: the row disappears from the table while the panel still holds its key
    // and values.
    exec(QStringLiteral("DELETE FROM pRealizat WHERE Real_Id=%1").arg(quantityId));
    press(Qt::Key_F9);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Eroare la actualizare... RealValid|[3021] - Inregistrarea nu mai "
                                                "exista (a fost stearsa intre timp)")});
    EXPECT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Real_Id=%1").arg(quantityId)), 0) << "nothing inserted instead";
}

// Abandoning a rate pick while a record is modified puts back its code, its amount
// and its equivalent with two decimals, whatever the currency; a prefix that
// matches nothing, or no rates at all, is said in the program's box.
TEST_F(QuervanaTest, TheRatePickerAbandonedOrEmpty) {
    withUnits();
    // The stored equivalent is deliberately not the calculated one, since 170 x 4.9 is 833.
    // Finding "833.12" later proves that the stored value was put back and not worked out again.
    exec(QStringLiteral("UPDATE pRealizat SET Real_Faza=170, LeiRz_Faza=833.123 WHERE Cod_Unit=1 AND Marca=1 AND "
                        "Cod_Tarif='T1'"));
    ASSERT_NO_FATAL_FAILURE(list(2));
    rowOf("Cod_Tarif", QStringLiteral("T1"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    RealPanel& p = panel();
    p.DBtx_CodTar->setFocus();
    QApplication::processEvents();
    press(Qt::Key_F7);
    ASSERT_TRUE(window->PickerOpen());
    // Code and amount are overwritten while the picker is open, so that there is something to put
    // back when the pick is abandoned.
    p.setCodTar(QStringLiteral("T2"));
    p.setDecoNorm(QStringLiteral("1"));
    // The first F10 closes the picker only, and the record stays in its modify face. The second
    // one, further down, leaves that face.
    press(Qt::Key_F10);
    EXPECT_FALSE(window->PickerOpen());
    EXPECT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(p.DBtx_CodTar->text(), QStringLiteral("T1"));
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("170"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("833.12"));
    press(Qt::Key_F10);
    ASSERT_EQ(window->ModEditare(), 0);
    press(Qt::Key_F8);
    struct Case {
        const char* typed;
        bool noRates;
        const char* message;
    };
    // The case that deletes the rates has to come last, because the first needs rates to exist and
    // only fail to match the prefix "Q".
    const Case cases[] = {{"Q", false, "Nu exista tarife cu acest prefix ..."},
                          {"", true, "Nu exista tarife definite ..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.noRates) exec(QStringLiteral("DELETE FROM pTarife"));
        p.DBtx_CodTar->setFocus();
        QApplication::processEvents();
        p.setCodTar(QLatin1String(c.typed));
        boxes.clear();
        press(Qt::Key_F7);
        // The message stands alone, without a bar, because this fixture's hook adds the bar only
        // when there is a description.
        EXPECT_EQ(boxes, QStringList{QLatin1String(c.message)});
        EXPECT_FALSE(window->PickerOpen());
    }
}

}  // namespace
}  // namespace corvalt::output::outputtest
