// The external time-code window offscreen over the fixture: the default rows,
// the look-up, the save's checks, the kind item 255, the delete's in-use test
// and giving up.
#include <QApplication>
#include <QFile>
#include <QTest>

#include <algorithm>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBRecordset.h"
#include "codes/mod_StruCodPon.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "time/TimeWindows.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using time252::frmC_StruCodPonBrevik;
using namespace corvalt::fixture;

namespace {

class Writable : public frmC_StruCodPonBrevik {
protected:
    bool canWrite() const override { return true; }
};

class StruCodPonTest : public codes::testing::CodesTest {
protected:
    frmC_StruCodPonBrevik* open() {
        auto* w = own(new Writable());
        window = w;
        EXPECT_TRUE(w->Init());
        w->show();
        QApplication::processEvents();
        return w;
    }
    fernholt::DBTextBox* box(const char* name) const {
        return window->findChild<fernholt::DBTextBox*>(QLatin1String(name));
    }
    fernholt::DBComboBox* kind() const { return window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipPont")); }
    void lookUp(const QString& code) {
        box("DBtx_Cod")->setText(code);
        window->GetSelItem();
    }
    // An addition with every box filled; `skip` is left empty.
    void fill(const QString& code, const char* skip = "") {
        window->AddStru();
        box("DBtx_Cod")->setText(code);
        for (auto [name, value] : {std::pair{"DBtx_Den", "Denumire"}, std::pair{"DBtx_CodAlt", "XX"},
                                   std::pair{"DBtx_DenAlt", "Denominazione"}})
            box(name)->setText(QLatin1String(name) == QLatin1String(skip) ? QString() : QLatin1String(value));
    }
    static int rows(const QString& where = QString()) {
        return count(QStringLiteral("p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=1") + where);
    }
    static QString stored(const char* column, const QString& code) {
        return scalar(QStringLiteral("SELECT %1 FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=1 AND "
                                     "CodCorvalt='%2'")
                          .arg(QLatin1String(column), code))
            .toText();
    }

    QPointer<frmC_StruCodPonBrevik> window;
};

TEST_F(StruCodPonTest, DefaultRowsAreWrittenOncePerUnitAsTheGoldenListHasThem) {
    exec(QStringLiteral("DELETE FROM p_ExportAS400CoduriPrezAbs"));
    open();
    QFile golden(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN", "/default_external_codes.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QString& line : QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) expected << line;
    auto rs = DBConn->Execute(QStringLiteral("SELECT CodCorvalt, CodPrezentaAbsenta, ROSemnificatie, ITSemnificatie, "
                                             "TipCod, CodTara FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=1"));
    QStringList actual;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList f;
        for (int i = 0; i < 6; ++i) f << rs->Fields()->Item(i)->Value().toText();
        actual << f.join(QLatin1Char('|'));
    }
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);

    open();
    EXPECT_EQ(rows(), 46);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Coduri pontaj ext. - SC Test SRL"));
}

TEST_F(StruCodPonTest, NothingIsWrittenInAnArchivedMonth) {
    exec(QStringLiteral("DELETE FROM p_ExportAS400CoduriPrezAbs"));
    enterArchive();
    open();
    EXPECT_EQ(rows(), 0);
    leaveArchive();
}

TEST_F(StruCodPonTest, LookUpShowsTheCodeAndItsKind) {
    open();
    lookUp(QStringLiteral("ba"));
    ASSERT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown) << hostBoxes();
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("Boala platita din AS"));
    EXPECT_EQ(kind()->ID().toInt32(), 255);
    EXPECT_EQ(kind()->Value(), QStringLiteral("-1"));
    EXPECT_EQ(box("DBtx_Semnif")->Text(), QStringLiteral("?? | -nedefinit | ?")) << "the default text compares exactly";
    EXPECT_TRUE(window->Actions()->Item(QStringLiteral("actDelStru"))->Visible());

    // Changing the text of a shown code empties the boxes and hides Sterg and Modific.
    box("DBtx_Cod")->setText(QStringLiteral("IC"));
    EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Waiting);
    EXPECT_TRUE(box("DBtx_Den")->Text().isEmpty());
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actDelStru"))->Visible());
    EXPECT_EQ(box("DBtx_Semnif")->Text(), QStringLiteral("C1 | Ingrijire copil <2/3 ani | -1"));

    lookUp(QStringLiteral("Q"));
    EXPECT_EQ(box("DBtx_Cod")->Text(), QStringLiteral("Q "));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Codul Q  negasit ..."));
}

TEST_F(StruCodPonTest, CodeBoxRefusesTheSignsOfTheList) {
    open();
    type(box("DBtx_Cod"), QStringLiteral("(C'"));
    EXPECT_EQ(box("DBtx_Cod")->Text(), QStringLiteral("C"));
    window->AddStru();
    type(box("DBtx_Den"), QStringLiteral("a'b"));
    EXPECT_TRUE(box("DBtx_Den")->Text().endsWith(QStringLiteral("ab"))) << box("DBtx_Den")->Text().toStdString();
    EXPECT_FALSE(box("DBtx_Den")->Text().contains(QLatin1Char('\'')));
}

TEST_F(StruCodPonTest, SmallLettersPassAndAreStoredAsTyped) {
    open();
    exec(QStringLiteral("DELETE FROM p_ExportAS400CoduriPrezAbs WHERE CodCorvalt='CO'"));
    codes::testing::ProgramBoxes boxes;
    window->AddStru();
    box("DBtx_Cod")->setText(QStringLiteral("co"));
    box("DBtx_CodAlt")->setText(QStringLiteral("fe"));
    box("DBtx_Den")->setText(QStringLiteral("Concediu de odihna"));
    box("DBtx_DenAlt")->setText(QStringLiteral("Ferie d'estate"));
    kind()->setID(corvalt::Value(int32_t(255)));
    box("DBtx_CodTara")->setText(QStringLiteral("94x"));
    ASSERT_TRUE(window->SaveStru()) << boxes.texts.join(QStringLiteral(" // ")).toStdString();
    EXPECT_EQ(stored("CodCorvalt", QStringLiteral("co")), QStringLiteral("co"));
    EXPECT_EQ(stored("ITSemnificatie", QStringLiteral("co")), QStringLiteral("Ferie d'estate"));
    EXPECT_EQ(stored("TipCod", QStringLiteral("co")), QStringLiteral("-1"));
    EXPECT_EQ(stored("CodTara", QStringLiteral("co")), QStringLiteral("94"));
    EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown);
    EXPECT_TRUE(window->Actions()->Item(QStringLiteral("actModStru"))->Visible());
}

TEST_F(StruCodPonTest, SaveChecksInOrder) {
    open();
    struct Case {
        const char* code;
        const char* skip;
        const char* message;
    } cases[] = {
        {"1", "", "Cod pontaj nepermis ... Verificati mai jos."},
        {"CO", "", "Codul CO exista deja ...|Nu se face adaugarea ..."},
        {"CO", "DBtx_Den", "Denumirea codului nu poate fi goala ...|Va rugam sa corectati."},
        {"CO", "DBtx_CodAlt", "Codul alternativ nu poate fi gol ...|Va rugam sa corectati."},
        {"CO", "DBtx_DenAlt", "Denumirea codului alternativ nu poate fi goala ...|Va rugam sa corectati."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        codes::testing::ProgramBoxes boxes;
        fill(QLatin1String(c.code), c.skip);
        EXPECT_FALSE(window->SaveStru());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.message))) << boxes.texts[0].toStdString();
        EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Adding);
        window->RenStru();
    }
    EXPECT_EQ(rows(), 46);
    QString one = QStringLiteral("1");
    EXPECT_FALSE(frmC_StruCodPonBrevik::ExistCodPonInLst(one));
    EXPECT_EQ(one, QStringLiteral("{1 }"));
    QString co = QStringLiteral(" co ");
    EXPECT_TRUE(frmC_StruCodPonBrevik::ExistCodPonInLst(co));
}

TEST_F(StruCodPonTest, KindsAreStoredAndShown) {
    open();
    for (int id : {255, 0, 1}) {
        lookUp(QStringLiteral("NM"));
        window->ModStru();
        ASSERT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Modifying);
        kind()->setID(corvalt::Value(int32_t(id)));
        codes::testing::ProgramBoxes boxes;
        ASSERT_TRUE(window->SaveStru());
        EXPECT_EQ(stored("TipCod", QStringLiteral("NM")).toInt(), id == 255 ? -1 : id);
        box("DBtx_Cod")->setText(QString());
        lookUp(QStringLiteral("NM"));
        EXPECT_EQ(kind()->ID().toInt32(), id);
    }
}

TEST_F(StruCodPonTest, DeleteIsRefusedWhileADayCellOfTheMonthHoldsTheCode) {
    open();
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p7) VALUES (1, 2024, 5, 1, 'CO')"));
    exec(QStringLiteral("INSERT INTO pArhPontZi (Cod_Unit, Anul, Luna, Marca, p30) VALUES (1, 2024, 5, 1, 'EF')"));
    exec(QStringLiteral("INSERT INTO pArhPontZi (Cod_Unit, Anul, Luna, Marca, p3) VALUES (1, 2024, 4, 1, 'OB')"));
    struct Case {
        const char* code;
        bool deleted;
    } cases[] = {{"CO", false}, {"EF", false}, {"OB", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        host.boxes.clear();
        lookUp(QLatin1String(c.code));
        ASSERT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown);
        codes::testing::ProgramBoxes boxes;
        boxes.yes = {true, false};  // Yes to the question, OK to the notice
        window->DelStru();
        EXPECT_EQ(rows(QStringLiteral(" AND CodCorvalt='%1'").arg(QLatin1String(c.code))), c.deleted ? 0 : 1);
        if (c.deleted) {
            EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Waiting);
            EXPECT_TRUE(box("DBtx_Cod")->Text().isEmpty());
        } else {
            EXPECT_EQ(hostBoxes(), "Codul nu poate fi sters deoarece are legaturi...");
            EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown);
        }
    }
    // No keeps the code.
    lookUp(QStringLiteral("ST"));
    codes::testing::ProgramBoxes boxes;
    boxes.yes = {false};
    window->DelStru();
    EXPECT_EQ(rows(QStringLiteral(" AND CodCorvalt='ST'")), 1);
    EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown);
}

TEST_F(StruCodPonTest, RenuntRestoresTheShownCodeOrEmptiesTheAddition) {
    open();
    lookUp(QStringLiteral("PR"));
    window->ModStru();
    box("DBtx_Den")->setText(QStringLiteral("Altceva"));
    window->RenStru();
    EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Shown);
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("Permis de recuperare"));
    EXPECT_EQ(box("DBtx_Cod")->Text(), QStringLiteral("PR"));
    EXPECT_FALSE(box("DBtx_Den")->isEnabled());

    fill(QStringLiteral("AF"));
    window->RenStru();
    EXPECT_EQ(window->StareStru(), frmC_StruCodPonBrevik::Waiting);
    for (const char* b : {"DBtx_Cod", "DBtx_Den", "DBtx_CodAlt", "DBtx_DenAlt"}) EXPECT_TRUE(box(b)->Text().isEmpty()) << b;
    EXPECT_FALSE(window->rcsCod());
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actAddStru")));
}

TEST_F(StruCodPonTest, LeavingTheCodeWhileAddingProposesTheDefaultMeaning) {
    open();
    exec(QStringLiteral("DELETE FROM p_ExportAS400CoduriPrezAbs WHERE CodCorvalt='DS'"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    window->AddStru();
    type(box("DBtx_Cod"), QStringLiteral("DS"));
    press(Qt::Key_Return, window);
    QApplication::processEvents();
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("Donare sange"));
}

}  // namespace

namespace {

TEST_F(StruCodPonTest, TheTimeCodeActionOpensTheExternalWindowInEdition252DailyMode2) {
    RegisterTimeWindows();
    GCf_CuPontZi = 2;
    GCf_ModCReal = corvalt::Value(int32_t(252));
    codes::mod_StruCodPon::OpenCodPont(corvalt::Value(int32_t(1)), QStringLiteral("idCodPont"), QString(), 6, 6);
    QPointer<wfForm> w = codes::mod_StruCodPon::Instance(QStringLiteral("frmC_StruCodPonBrevik"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(qobject_cast<frmC_StruCodPonBrevik*>(w.data()));
    EXPECT_EQ(rows(), 46);
    own(w.data());
    GCf_CuPontZi = 0;
    GCf_ModCReal = corvalt::Value(int32_t(0));
}

}  // namespace

}  // namespace corvalt::time
