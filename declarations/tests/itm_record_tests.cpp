// The month's row of the labour-inspectorate declaration: its creation from the
// employer's data when the window opens (once, in one transaction guarded by the
// working month), and the take-over of the head count, the fund and the commission
// from a small set of pay rows around the vacant-post limit.
#include "itm_support.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using itmtest::Answers;
using itmtest::ItmTest;

class ItmRowTest : public ItmTest {
protected:
    void SetUp() override {
        ItmTest::SetUp();
        exec(QStringLiteral(
            "UPDATE CFGCorvalt SET DenUnit='Exemplu O''Neill SRL', AdrJud='Cluj', AdrLoc='Cluj-Napoca', "
            "AdrStr='Fabricii', AdrNr='1', AdrSect=NULL, Telefon=264000000, eMail='office@exemplu.ro', "
            "Banca='BT', ContBancar='RO49AAAA1B31007593840000123456'"));
    }
};

TEST_F(ItmRowTest, OpeningCreatesOneRowFromTheEmployersDataOnce) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(), 1);
    const std::pair<const char*, const char*> expected[] = {
        {"Den", "Exemplu O'Neill SRL"}, {"CF", "1234567"},   {"CNPA", "0"},  {"CodJud", "12"},
        {"Loc", "Cluj-Napoca"},         {"Sect", "0"},        {"Str", "Fabricii"}, {"Nr", "1"},
        {"Bl", ""},                     {"Tel", "264000000"}, {"Banca", "BT"},
        {"IBAN", "RO49AAAA1B31007593840000"},  // the first 24 of 30 characters
        {"eMail", "office@exemplu.ro"}, {"CodProc", "0"}, {"Falim", "0"}};
    for (const auto& [c, v] : expected) EXPECT_EQ(cell(c).toInvariantString(), QLatin1String(v)) << c;
    EXPECT_EQ(qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_JudUnit")))->ID().toText(),
              QStringLiteral("12"));
    closeWindow();

    // Opening again changes nothing.
    exec(QStringLiteral("UPDATE CFGCorvalt SET DenUnit='Alt nume'"));
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("Exemplu O'Neill SRL"));
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(ItmRowTest, CountyAndPersonOfTheEmployerData) {
    const struct {
        const char* county;
        int persFiz;
        const char* cf;
        const char* cnpa;
        const char* codJud;
        const char* shown;
    } cases[] = {
        {"'Necunoscut'", 0, "1234567", "0", "0", "00"},
        {"NULL", 0, "1234567", "0", "0", "00"},
        {"'  bucuresti '", 1, "0", "1800101400011", "41", "41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county);
        exec(QStringLiteral("DELETE FROM pXITM"));
        exec(QStringLiteral("UPDATE CFGCorvalt SET AdrJud=%1, PersFiz=%2, CNPA='1800101400011'")
                 .arg(QLatin1String(c.county))
                 .arg(c.persFiz));
        GCf_PersFiz = Value(int32_t(c.persFiz));
        auto* w = openWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(cell("CodJud").toInvariantString(), QLatin1String(c.codJud));
        EXPECT_EQ(cell("CF").toInvariantString(), QLatin1String(c.cf));
        EXPECT_EQ(cell("CNPA").toInvariantString(), QLatin1String(c.cnpa));
        EXPECT_EQ(qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_JudUnit")))->ID().toText(),
                  QLatin1String(c.shown));
        // The box shows the code of the kind of employer.
        EXPECT_EQ(qobject_cast<fernholt::DBTextBox*>(w->control(QStringLiteral("DBtx_CF")))->Text(),
                  QLatin1String(c.persFiz ? c.cnpa : c.cf));
        closeWindow();
    }
}

TEST_F(ItmRowTest, ChangedWorkingMonthCreatesNoRow) {
    // Changed before the row is made, and while it is being made.
    {
        Answers answers;
        exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=6"));
        EXPECT_TRUE(modDecITM::SolveRecXITM(QString()));
        EXPECT_EQ(rows(), 0);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], QStringLiteral("S-a schimbat anul / luna de lucru ..."));
        exec(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=5"));
    }
    Answers answers;
    modDecITM::BeforeWorkingMonthRecheck = [] { DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=6")); };
    EXPECT_TRUE(modDecITM::SolveRecXITM(QString()));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("S-a schimbat anul / luna de lucru ...")});
    // The update of the working month ran inside the rolled-back transaction.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LunaDeLucru FROM CFGCorvalt WHERE Curent=1")).toInt32(), 5);
}

TEST_F(ItmRowTest, ArchivedMonthGetsItsRowInTheTwin) {
    enterArchive();
    Answers answers;
    EXPECT_TRUE(modDecITM::SolveRecXITM(QStringLiteral("Arh")));
    EXPECT_EQ(rows("pArhXITM"), 1);
    EXPECT_EQ(rows("pXITM"), 0);
    leaveArchive();
}

// ---- Take-over

class ItmTakeOverTest : public ItmTest {
protected:
    void SetUp() override {
        ItmTest::SetUp();
        // The fixture's own pay rows stay out (another kind of employee).
        exec(QStringLiteral("UPDATE pCorvalt SET TipAnga=1"));
        for (int marca : {10, 11, 100, 101})
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Plecat) VALUES (1, %1, %2)")
                     .arg(marca)
                     .arg(marca == 11 ? 1 : 0));
        insertRow({{"CodProc", "-1"}, {"Rectif", "1"}, {"ComDatIni", "7"}});
    }
    static void pay(int marca, const char* brut, int tipContr = 0, int inAct = 0, int tipAnga = 0) {
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Brut, TipAnga, TipContr, InAct) "
                            "VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(marca)
                 .arg(QLatin1String(brut))
                 .arg(tipAnga)
                 .arg(tipContr)
                 .arg(inAct));
    }
};

TEST_F(ItmTakeOverTest, FundCommissionAndHeadCount) {
    const struct {
        const char* name;
        int rate;  // in ten-thousandths of a percent
        std::function<void()> rows;
        const char* fund;
        const char* commission;
        int headCount;
        int codProc;
    } cases[] = {
        // 5000 + 345 (the vacant-post limit itself) + 7000 (departed) = 12345; 0.75 % is
        // 92.5875, rounded up to 93; only marca 10 is counted.
        {"limit and departed", 7500,
         [] {
             pay(10, "5000");
             pay(100, "345");
             pay(11, "7000");
             pay(101, "999");         // above the limit: neither
             pay(12, "50", 4);        // contract kind 4: neither
             pay(13, "60", 0, 1);     // inactive: neither
             pay(14, "70", 0, 0, 2);  // another kind of employee: neither
             pay(15, "NULL");         // no gross pay: counts 0 in the fund (no person row: not counted)
         },
         "12345", "93", 1, 0},
        // 0.25 % of 1000 is 2.5, rounded up to 3.
        {"half rounds up", 2500, [] { pay(10, "1000"); }, "1000", "3", 1, 1},
        // No eligible row: all zero; a rate of neither kind has code -1.
        {"no rows", 5000, [] { pay(101, "999"); }, "0", "0", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pCorvalt WHERE TipAnga<>1 OR Marca>=10"));
        c.rows();
        GCf_Cu_ITM = Value(corvalt::Currency::fromRaw(c.rate));
        Answers answers;
        auto* w = openWindow();
        ASSERT_NE(w, nullptr);
        key(w, Qt::Key_F9);
        EXPECT_EQ(answers.texts.value(0),
                  QStringLiteral("Atentie, datele actuale vor fi inlocuite ...\n\nSigur doriti preluarea ?"));
        EXPECT_EQ(answers.texts.value(1), QStringLiteral("Preluarea datelor pt. declaratia ITM finalizata ..."));
        EXPECT_EQ(cell("FS").toInvariantString(), QLatin1String(c.fund));
        EXPECT_EQ(cell("ComDat").toInvariantString(), QLatin1String(c.commission));
        EXPECT_EQ(cell("ComAch").toInvariantString(), QLatin1String(c.commission));
        EXPECT_EQ(cell("NrAng").toInt32(), c.headCount);
        EXPECT_EQ(cell("Rectif").toInt32(), 0);
        EXPECT_EQ(cell("ComDatIni").toInt32(), 0);
        // The rate code is shown, not yet stored.
        EXPECT_EQ(cell("CodProc").toInt32(), -1);
        const Value shown = qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_PrITM")))->ID();
        EXPECT_EQ(c.codProc == -1 ? shown.isNull() : shown.toText() == QString::number(c.codProc), true);
        EXPECT_EQ(qobject_cast<fernholt::DBTextBox*>(w->control(QStringLiteral("DBtx_ComDat")))->Text(),
                  QLatin1String(c.commission));
        EXPECT_EQ(w->mode(), 0);
        closeWindow();
    }
}

TEST_F(ItmTakeOverTest, AnswerNoChangesNothingAndTheNextSaveStoresTheRate) {
    pay(10, "1000");
    Answers answers;
    answers.yes = false;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.value(1), QStringLiteral("Ati renuntat la preluarea datelor pt. declaratia ITM ..."));
    EXPECT_EQ(cell("FS").toInvariantString(), QStringLiteral("0"));
    EXPECT_EQ(cell("Rectif").toInt32(), 1);

    answers.yes = true;
    key(w, Qt::Key_F9);
    EXPECT_EQ(cell("FS").toInvariantString(), QStringLiteral("1000"));
    EXPECT_EQ(cell("CodProc").toInt32(), -1);
    // A save of the first tab writes the code the list shows.
    key(w, Qt::Key_F6);
    ASSERT_EQ(w->mode(), 2);
    const std::pair<const char*, const char*> fields[] = {
        {"DBtx_CF", "1234567"}, {"DBtx_DenUnit", "EXEMPLU"}, {"DBtx_LocUnit", "CLUJ"}, {"DBtx_StrUnit", "FABRICII"}, {"DBtx_NrUnit", "1"},   {"DBtx_BancaUnit", "BT"},
        {"DBtx_IBANUnit", "RO49"}, {"DBtx_NRep", "POP"},        {"DBtx_PRep", "ION"},   {"DBtx_FRep", "ADM"}};
    for (const auto& [box, t] : fields)
        qobject_cast<fernholt::DBTextBox*>(w->control(QLatin1String(box)))->setText(QLatin1String(t));
    qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_JudUnit")))->setID(Value(QStringLiteral("12")));
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), 0) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell("CodProc").toInt32(), 0);
}

}  // namespace

namespace {

// An archived month takes over from its own pay table into the archive twin; the
// employees' personal data stay the current table.
TEST_F(ItmTakeOverTest, ArchivedMonthUsesTheTwins) {
    enterArchive();
    exec(QStringLiteral("UPDATE pArhCorvalt SET TipAnga=1"));
    exec(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Brut, TipAnga, TipContr, InAct) "
                        "VALUES (1, %1, %2, 10, 2000, 0, 0, 0)")
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    insertRow({{"CodProc", "0"}}, "pArhXITM");
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    EXPECT_EQ(cell("FS", "pArhXITM").toInvariantString(), QStringLiteral("2000"));
    EXPECT_EQ(cell("NrAng", "pArhXITM").toInt32(), 1);
    EXPECT_EQ(cell("ComDat", "pArhXITM").toInvariantString(), QStringLiteral("15"));
    EXPECT_EQ(count(QStringLiteral("pXITM")), 1);  // the working month's row of SetUp, untouched
    EXPECT_EQ(scalar(QStringLiteral("SELECT FS FROM pXITM")).toInvariantString(), QStringLiteral("0"));
    closeWindow();
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::declarations
