// The gross-to-net bonus lists on the list fixture (lists/testing/ListFixture.cpp):
// the nets of one person per case in a month of 2017 and one of 2024 with their
// rates and tax brackets, the write-back of the nets answered through the boxes,
// and the employer's contributions under the incentives. Every expected amount is
// worked out beside its case (golden/GROSSNET.md gives the month's rates).
#include <QApplication>

#include <map>

#include "lists/statements/BonusNetLists.h"
#include "lists/statements/tests/grossnet_support.h"
#include "lists/tests/listcore_support.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/MonthParams.h"
#include "data/testing/TestDatabase.h"

namespace corvalt::lists::bonusnettest {
namespace {

using corvalt::Value;
using grossnettest::RowCells;

Value num(double v) { return Value(v); }

// The program's box answers Yes on F9 and No on F10; the system's box on its
// mnemonics D and N.
constexpr int kYes = Qt::Key_F9;
constexpr int kNo = Qt::Key_F10;

class BonusNetTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        modLsStPl::RegisterBonusNetLists();
        month2024();
        exec(QStringLiteral("UPDATE pExtensii SET PremAnAva=77, PremVacAva=55, StimAva=33"));
    }
    // May 2024: no employee unemployment contribution, pension 25 %, health 10 %,
    // tax 10 %.
    void month2024() {
        GCf_A_s = 2024;
        GCf_L_s = 5;
        grossnettest::PlainRules();
    }
    // May 2017, the working month copied there: unemployment 0.5 %, pension 10.5 %,
    // health 5.5 %, tax 16 %.
    void month2017() {
        liststesting::CopyWorkingMonth(*DBConn, 2017, 5);
        GCf_A_s = 2017;
        GCf_L_s = 5;
        GCf_ModKSom = 2;
        GCf_Ca_Som = num(0.5);
        GCf_C_CASin = num(10.5);
        GCf_Ca_AsS = num(5.5);
        GCf_Impo0 = grossnettest::FlatTax(16);
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    // The bonus of the list chosen on the window: 13 incentives, 15/16 bonus n,
    // 17 holiday, 18 leave, 19 annual.
    void choose(int code) {
        static const std::map<int, const char*> items = {
            {13, "13-Stimulente net"}, {15, "15-Premiu net (1)"}, {16, "16-Premiu net (2)"},
            {17, "17-Vacanta net"},    {18, "18-Concediu net"},   {19, "19-Anuale net"}};
        state().type(4, code, QLatin1String(items.at(code)));
    }
    QString where() const {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(GCf_A_s).arg(GCf_L_s);
    }
    void grant(const char* column, int marca, double amount) {
        exec(QStringLiteral("UPDATE pExtensii SET %1=%2").arg(QLatin1String(column)).arg(amount, 0, 'f', 4) + where() +
             QStringLiteral(" AND Marca=%1").arg(marca));
    }
    double stored(const char* column, int marca) const {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM pExtensii").arg(QLatin1String(column)) + where() +
                                        QStringLiteral(" AND Marca=%1").arg(marca));
        return rs->Fields()->Item(0)->Value().toDouble();
    }
    // The incentives' system boxes shown for real, so that keys answer them too.
    void keyedSystemBoxes() {
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            return int(corvalt::host::HalmereMessageBox(t, title, flags));
        };
    }
};

// One person per case, gross 1000 unless said: the captions from column 7 and the
// person's amounts. The working of each case is beside it.
TEST_F(BonusNetTest, GrossToNetOfOnePersonPerCase) {
    struct Case {
        const char* name;
        int year;
        int16_t modKSom;
        int16_t casAltFond;
        int16_t diminished;
        int list;  // 13 incentives, 19 annual bonus
        double gross;
        int tipContr, scutSomA, mcCiAsS, scutAsSA, scutImpA;
        const char* captions;
        const char* cells;
        const char* title;
    };
    const Case cases[] = {
        // 2017. Mode 2: unemployment 5, pension 105, health 55, taxable 835, tax
        // 133.6 -> 134, net 701.
        {"2017 mode 2", 2017, 2, 1, 0, 19, 1000, 0, 0, 0, 0, 0, "PremAnual|Somaj|CAS. ind.|Asig. san.|Impozit|Net",
         "1000,00|5,00|105,00|55,00|134,00|701,00", "Lista premiilor anuale (brut la net)"},
        // Mode 3: no unemployment column; taxable 840, tax 134.4 -> 134, net 706.
        {"2017 mode 3", 2017, 3, 1, 0, 19, 1000, 0, 0, 0, 0, 0, "PremAnual|CAS. ind.|Asig. san.|Impozit|Net",
         "1000,00|105,00|55,00|134,00|706,00", nullptr},
        {"2017 mode 4", 2017, 4, 1, 0, 19, 1000, 0, 0, 0, 0, 0, "PremAnual|Somaj|CAS. ind.|Asig. san.|Impozit|Net",
         "1000,00|5,00|105,00|55,00|134,00|701,00", nullptr},
        // Exempt from unemployment: the column stays, the contribution is 0.
        {"2017 ScutSomA", 2017, 2, 1, 0, 19, 1000, 0, 1, 0, 0, 0, nullptr, "1000,00|0,00|105,00|55,00|134,00|706,00",
         nullptr},
        // Service contract and military staff: no pension; taxable 945, tax 151.2 -> 151.
        {"2017 TipContr 4", 2017, 3, 1, 0, 19, 1000, 4, 0, 0, 0, 0, nullptr, "1000,00|0,00|55,00|151,00|794,00", nullptr},
        {"2017 TipContr 7", 2017, 3, 1, 0, 19, 1000, 7, 0, 0, 0, 0, nullptr, "1000,00|0,00|55,00|151,00|794,00", nullptr},
        // No health: taxable 895, tax 143.2 -> 143, net 752.
        {"2017 MC_CiAsS", 2017, 3, 1, 0, 19, 1000, 0, 0, 1, 0, 0, nullptr, "1000,00|105,00|0,00|143,00|752,00", nullptr},
        {"2017 ScutAsSA", 2017, 3, 1, 0, 19, 1000, 0, 0, 0, 1, 0, nullptr, "1000,00|105,00|0,00|143,00|752,00", nullptr},
        // No tax: the gross less the two contributions.
        {"2017 ScutImpA", 2017, 3, 1, 0, 19, 1000, 0, 0, 0, 0, 1, nullptr, "1000,00|105,00|55,00|0,00|840,00", nullptr},
        // Incentives without pension: no "C.A.S." column; taxable 945, tax 151.
        {"2017 incentives CASAltFond 0", 2017, 3, 0, 0, 13, 1000, 0, 0, 0, 0, 0, "Stimulente|Asig. san.|Impozit|Net",
         "1000,00|55,00|151,00|794,00", "Lista stimulentelor (scutite de CAS)"},
        // 2024: pension 250, health 100, taxable 650, tax 65, net 585.
        {"2024 mode 3", 2024, 3, 1, 0, 19, 1000, 0, 0, 0, 0, 0, "PremAnual|CAS. ind.|Asig. san.|Impozit|Net",
         "1000,00|250,00|100,00|65,00|585,00", nullptr},
        // Mode 2 in 2024: the column shows, at the month's rate of 0.
        {"2024 mode 2", 2024, 2, 1, 0, 19, 1000, 0, 0, 0, 0, 0, "PremAnual|Somaj|CAS. ind.|Asig. san.|Impozit|Net",
         "1000,00|0,00|250,00|100,00|65,00|585,00", nullptr},
        // Taxable 900, tax 90, net 810.
        {"2024 TipContr 4", 2024, 3, 1, 0, 19, 1000, 4, 0, 0, 0, 0, nullptr, "1000,00|0,00|100,00|90,00|810,00", nullptr},
        // Taxable 750, tax 75, net 675.
        {"2024 MC_CiAsS", 2024, 3, 1, 0, 19, 1000, 0, 0, 1, 0, 0, nullptr, "1000,00|250,00|0,00|75,00|675,00", nullptr},
        {"2024 ScutImpA", 2024, 3, 1, 0, 19, 1000, 0, 0, 0, 0, 1, nullptr, "1000,00|250,00|100,00|0,00|650,00", nullptr},
        // Decimals in new lei: pension 308.64 -> 309, health 123.456 -> 123, taxable
        // 802.56 rounded to 803, tax 80.3 -> 80, net 1234.56 - 512 = 722.56.
        {"2024 decimals", 2024, 3, 1, 0, 19, 1234.56, 0, 0, 0, 0, 0, nullptr, "1234,56|309,00|123,00|80,00|722,56",
         nullptr},
        // Incentives with pension: the same as the annual bonus of 1000.
        {"2024 incentives CASAltFond 1", 2024, 3, 1, 0, 13, 1000, 0, 0, 0, 0, 0,
         "Stimulente|C.A.S.|Asig. san.|Impozit|Net", "1000,00|250,00|100,00|65,00|585,00", "Lista stimulentelor"},
        // Diminished 606: 75 % is 454.5, half to even 454 (not 455); pension 113.5 ->
        // 114, health 45.4 -> 45, taxable 295, tax 29.5 -> 30, net 265.
        {"2024 incentives diminished", 2024, 3, 1, 1, 13, 606, 0, 0, 0, 0, 0,
         "Stimulente|Stim. diminuate cf. L118/2010 (25%)|C.A.S.|Asig. san.|Impozit|Net",
         "606,00|454,00|114,00|45,00|30,00|265,00", nullptr},
        // 75 % of 1004.6666 is exactly 753.49995: below the half, 753 (rounding to
        // four decimals first would give 753.5 and then 754); pension 188.25 ->
        // 188, health 75.3 -> 75, taxable 490, tax 49, net 441.
        {"2024 incentives diminished, six decimals", 2024, 3, 1, 1, 13, 1004.6666, 0, 0, 0, 0, 0, nullptr,
         "1004,67|753,00|188,00|75,00|49,00|441,00", nullptr},
        // A gross of 1000.5 that is not diminished still rests on its whole amount
        // half to even: 1000; as the incentives of 1000 but the gross shown.
        {"2024 incentives rounded base", 2024, 3, 1, 0, 13, 1000.5, 0, 0, 0, 0, 0, nullptr,
         "1000,50|250,00|100,00|65,00|585,00", nullptr},
    };
    levels({0});
    state().order(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.year == 2017) {
            if (GCf_A_s != 2017) month2017();
        } else {
            month2024();
        }
        GCf_ModKSom = c.modKSom;
        GCf_CASAltFond = c.casAltFond;
        GCf_DimBrutL118 = c.diminished;
        exec(QStringLiteral("UPDATE pExtensii SET PremAn=0, Stimulente=0") + where());
        grant(c.list == 13 ? "Stimulente" : "PremAn", liststesting::kPopescu, c.gross);
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=%1, ScutSomA=%2, MC_CiAsS=%3, ScutAsSA=%4, ScutImpA=%5")
                 .arg(c.tipContr)
                 .arg(c.scutSomA)
                 .arg(c.mcCiAsS)
                 .arg(c.scutAsSA)
                 .arg(c.scutImpA) +
             where() + QStringLiteral(" AND Marca=1"));
        choose(c.list);
        const auto p = liststesting::PrintList(window);
        ASSERT_EQ(p.previews, 1) << p.boxes.join('|').toStdString();
        if (c.captions) {
            EXPECT_EQ(RowCells(p.cells, 1, 7), QLatin1String(c.captions));
        }
        EXPECT_EQ(RowCells(p.cells, 3, 1), QStringLiteral("1|Popescu Ion|1|INGINER|") + QLatin1String(c.cells))
            << p.cells.toStdString();
        if (c.title) {
            EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |%1|").arg(QLatin1String(c.title))));
        }
        // The computed net is the one routine the list and its tests share.
        modLsStPl::BonusPerson person{c.tipContr, c.scutSomA, c.mcCiAsS, c.scutAsSA, c.scutImpA, 0};
        const auto net = modLsStPl::ComputeBonusNet(
            c.list == 13 ? modLsStPl::BonusKind::Stimulente : modLsStPl::BonusKind::PremAn,
            corvalt::Currency::fromDouble(c.gross), person);
        EXPECT_EQ(QString::number(net.net.toDouble(), 'f', 2).replace('.', ','),
                  QString(QLatin1String(c.cells)).section('|', -1));
    }
}

// Every member of the family: its bonus column, captions and title, and the
// column its nets go to after two Yes answers; the persons without that bonus and
// the other columns keep what they held.
TEST_F(BonusNetTest, TwoYesAnswersWriteExactlyTheNetsShown) {
    struct Case {
        int code;
        const char* gross;
        const char* target;
        const char* caption;
        const char* pension;
        const char* title;
        const char* ask;
    };
    const Case cases[] = {
        {19, "PremAn", "PremAnAva", "PremAnual", "CAS. ind.", "Lista premiilor anuale (brut la net)",
         "Doriti sa actualizati Premiul anual acordat in avans"},
        {17, "PremVac", "PremVacAva", "PrVacanta", "CAS ind.", "Lista premiilor de vacanta (brut la net)",
         "Doriti sa actualizati Premiu de vacanta acordat in avans"},
        {18, "PremCon", "PremConNet", "PrimaConc", "CAS ind.", "Lista primelor de concediu (brut la net)",
         "Doriti sa actualizati Prima concediu acordata in avans"},
        {15, "PremBrut1", "PremAva1", "PremBrut1", "CASind", "Lista premiilor 1 (brut la net)",
         "Doriti sa actualizati Premiu (1) acordat in avans"},
        {16, "PremBrut2", "PremAva2", "PremBrut2", "CASind", "Lista premiilor 2 (brut la net)",
         "Doriti sa actualizati Premiu (2) acordat in avans"},
    };
    levels({0, 3});
    state().order(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        exec(QStringLiteral("UPDATE pExtensii SET PremAnAva=77, PremVacAva=55, PremConNet=44, PremAva1=11, PremAva2=22"));
        grant(c.gross, 1, 1000);     // net 585
        grant(c.gross, 2, 1234.56);  // net 722.56
        grant(c.gross, 6, 500);      // pension 125, health 50, taxable 325, tax 32.5 -> 33, net 292
        choose(c.code);
        const auto p = liststesting::PrintListAnswering(window, {kYes, kYes, Qt::Key_Return});
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(RowCells(p.cells, 1, 7), QStringLiteral("%1|%2|Asig. san.|Impozit|Net")
                                               .arg(QLatin1String(c.caption), QLatin1String(c.pension)));
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |%1|").arg(QLatin1String(c.title))));
        EXPECT_EQ(RowCells(p.cells, 4, 11), QStringLiteral("722,56"));
        // The grand total: 585 + 722.56 + 292.
        EXPECT_EQ(RowCells(p.cells, 6, 11), QStringLiteral("1599,56"));
        ASSERT_EQ(p.boxes.size(), 3) << p.boxes.join('#').toStdString();
        EXPECT_TRUE(p.boxes[0].contains(QLatin1String(c.ask))) << p.boxes[0].toStdString();
        EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("cu valorile nete calculate ?")));
        EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("vor fi suprascrise ...")));
        EXPECT_TRUE(p.boxes[1].contains(QStringLiteral("Sigur doriti sa actualizati")));
        EXPECT_TRUE(p.boxes[2].contains(QStringLiteral("Preluare date finalizata ...")));
        EXPECT_TRUE(p.boxes[2].contains(QStringLiteral("Va rugam sa verificati.")));
        EXPECT_DOUBLE_EQ(stored(c.target, 1), 585);
        EXPECT_DOUBLE_EQ(stored(c.target, 2), 722.56);
        EXPECT_DOUBLE_EQ(stored(c.target, 6), 292);
        const std::map<QString, double> before = {{"PremAnAva", 77}, {"PremVacAva", 55}, {"PremConNet", 44},
                                                  {"PremAva1", 11}, {"PremAva2", 22}};
        for (const auto& [column, value] : before) {
            EXPECT_DOUBLE_EQ(stored(column.toLatin1().constData(), 3), value) << column.toStdString();
            if (column != QLatin1String(c.target)) {
                EXPECT_DOUBLE_EQ(stored(column.toLatin1().constData(), 1), value) << column.toStdString();
            }
        }
        exec(QStringLiteral("UPDATE pExtensii SET %1=0").arg(QLatin1String(c.gross)));
    }
}

// No at either question writes nothing and says so; the incentives ask through the
// system's box, with the question and the warning in one text.
TEST_F(BonusNetTest, NoAtEitherQuestionWritesNothing) {
    keyedSystemBoxes();
    struct Case {
        const char* name;
        int code;
        const char* target;
        std::vector<int> keys;
        size_t boxes;
    };
    const Case cases[] = {
        {"annual, No first", 19, "PremAnAva", {kNo}, 2},
        {"annual, No second", 19, "PremAnAva", {kYes, kNo}, 3},
        {"incentives, No first", 13, "StimAva", {Qt::Key_N}, 2},
        {"incentives, No second", 13, "StimAva", {Qt::Key_D, Qt::Key_N}, 3},
    };
    grant("PremAn", 1, 1000);
    grant("Stimulente", 1, 1000);
    levels({0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        choose(c.code);
        const auto p = liststesting::PrintListAnswering(window, c.keys);
        ASSERT_EQ(p.boxes.size(), c.boxes) << p.boxes.join('#').toStdString();
        EXPECT_TRUE(p.boxes.back().contains(QStringLiteral("Ati renuntat la preluarea sumelor nete calculate ...")));
        EXPECT_DOUBLE_EQ(stored(c.target, 1), c.code == 13 ? 33 : 77);
    }
    // The incentives' boxes were the system's, titled with the product.
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Doriti sa actualizati Stimulente acordate in avans\rcu valorile nete calculate ?\r\n\r\n"
                             "ATENTIE !\r\rOperatia este ireversibila, daca exista valori deja in acest camp acestea\r"
                             "vor fi suprascrise ..."));
    EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
    EXPECT_EQ(host.boxes[0].flags, 4 + 32 + 256);
}

TEST_F(BonusNetTest, TheIncentivesWriteBackAfterTwoYesAnswers) {
    keyedSystemBoxes();
    grant("Stimulente", 1, 1000);
    grant("Stimulente", 2, 606);  // not diminished: 606 -> pension 151.5 -> 152, health 60.6 -> 61, tax 39.3 -> 39, net 354
    levels({0});
    choose(13);
    const auto p = liststesting::PrintListAnswering(window, {Qt::Key_D, Qt::Key_D, Qt::Key_Return});
    ASSERT_EQ(p.boxes.size(), 3) << p.boxes.join('#').toStdString();
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[1].flags, 4 + 48 + 256);
    EXPECT_TRUE(host.boxes[1].text.startsWith(QStringLiteral("Sigur doriti sa actualizati Stimulente acordate in avans")));
    EXPECT_EQ(host.boxes[2].text, QStringLiteral("Preluare date finalizata ...\r\n\r\nVa rugam sa verificati."));
    EXPECT_DOUBLE_EQ(stored("StimAva", 1), 585);
    EXPECT_DOUBLE_EQ(stored("StimAva", 2), 354);
    EXPECT_DOUBLE_EQ(stored("StimAva", 3), 33);
}

// Only the general total shown: the write-back still covers every person.
TEST_F(BonusNetTest, TheWriteBackCoversThePersonsOfHiddenRows) {
    grant("PremAn", 1, 1000);
    grant("PremAn", 8, 500);
    levels({3});
    choose(19);
    const auto p = liststesting::PrintListAnswering(window, {kYes, kYes, Qt::Key_Return});
    EXPECT_EQ(RowCells(p.cells, 3, 1), QStringLiteral("T O T A L    G E N E R A L : |1500,00|375,00|150,00|98,00|877,00"));
    EXPECT_DOUBLE_EQ(stored("PremAnAva", 1), 585);
    EXPECT_DOUBLE_EQ(stored("PremAnAva", 8), 292);
}

// "Fiecare loc de munca" with the work-place level: each work-place total ends its
// page and the next work place's first person is numbered 1 again.
TEST_F(BonusNetTest, EachWorkPlaceEndsItsPage) {
    grant("PremAn", 1, 1000);  // LM 1
    grant("PremAn", 7, 1000);  // LM 1
    grant("PremAn", 2, 1000);  // LM 2
    for (int i = 0; i < 4; ++i) state().level(i, i != 2);
    state().order(2);
    state().tick(QStringLiteral("x_SaltSemn(0)"));
    choose(19);
    const auto p = liststesting::PrintList(window);
    const QString person = QStringLiteral("|1000,00|250,00|100,00|65,00|585,00");
    EXPECT_EQ(RowCells(p.cells, 3), QStringLiteral("LOC DE MUNCA : 1 - Atelier"));
    EXPECT_EQ(RowCells(p.cells, 4), QStringLiteral("1|Popescu Ion|1|INGINER") + person);
    EXPECT_EQ(RowCells(p.cells, 5), QStringLiteral("2|Dobre Elena|7|ECONOMIST") + person);
    EXPECT_EQ(RowCells(p.cells, 6), QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier|2000,00|500,00|200,00|130,00|1170,00"));
    EXPECT_EQ(RowCells(p.cells, 7), QStringLiteral("LOC DE MUNCA : 2 - Birou"));
    EXPECT_EQ(RowCells(p.cells, 8), QStringLiteral("1|Ionescu Maria|2|ECONOMIST") + person);
    EXPECT_EQ(RowCells(p.cells, 10), QStringLiteral("T O T A L    G E N E R A L : |3000,00|750,00|300,00|195,00|1755,00"));
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 7, 10}));
    EXPECT_EQ(p.rowStarts, (std::vector<int>{3, 7, 10}));
}

// An archived month previews its archive's bonuses and asks nothing.
TEST_F(BonusNetTest, AnArchivedMonthPreviewsAndAsksNothing) {
    liststesting::UseListConfiguration(true);
    exec(QStringLiteral("UPDATE pArhExtensii SET PremAn=1000 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=2"));
    grant("PremAn", 1, 500);  // the working month's: not listed
    levels({0});
    choose(19);
    const auto p = liststesting::PrintListAnswering(window, {kYes, kYes, Qt::Key_Return});
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('#').toStdString();
    EXPECT_EQ(RowCells(p.cells, 3, 1), QStringLiteral("1|Ionescu Maria|2|ECONOMIST|1000,00|250,00|100,00|65,00|585,00"));
    EXPECT_EQ(RowCells(p.cells, 4, 1), QString());
    InArh = false;
    GCf_A_s = 2024;
    GCf_L_s = 5;
    EXPECT_DOUBLE_EQ(stored("PremAnAva", 2), 77);
}

// A month where nobody has the bonus: the status text alone.
TEST_F(BonusNetTest, NobodyWithTheBonusGivesTheStatusTextOnly) {
    levels({0, 3});
    choose(18);
    const auto p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty());
}

// A refused statement: the record-set box, no preview, no question.
TEST_F(BonusNetTest, ARefusedStatementIsReportedByTheRecordsetRoutine) {
    exec(QStringLiteral("ALTER TABLE pFunctii RENAME TO pFunctiiAlte"));
    levels({0});
    choose(17);
    const auto p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].startsWith(QStringLiteral("Eroare la obtinerea recordsetului"))) << p.boxes[0].toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsPremVacNet")));
}

// The mend: a failure on the third person's UPDATE (a trigger the test adds)
// leaves no row changed, closes the host's wait window and shows the error.
class BonusNetHostedTest : public liststest::HostedListTest {
protected:
    void SetUp() override {
        HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::UseListConfiguration();
        modLsStPl::RegisterBonusNetLists();
        grossnettest::PlainRules();
        // The configuration is the test's own, set above over the program's start: a
        // list does not load it again from the rows the fixture wrote since.
        ForgetLoadedConfiguration();
    }
};

TEST_F(BonusNetHostedTest, AFailureOnTheThirdPersonLeavesNoRowChanged) {
    run();
    ASSERT_TRUE(window);
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET PremAnAva=77") + month);
    for (const auto& [marca, amount] : {std::pair{1, 1000}, std::pair{2, 700}, std::pair{6, 500}})
        DBConn->Execute(QStringLiteral("UPDATE pExtensii SET PremAn=%1").arg(amount) + month +
                        QStringLiteral(" AND Marca=%1").arg(marca));
    if (stravon::testing::onPostgres()) {
        DBConn->Execute(QStringLiteral("CREATE FUNCTION tstop_fn() RETURNS trigger AS $$ BEGIN IF NEW.Marca = 6 THEN "
                                       "RAISE EXCEPTION 'oprit'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        DBConn->Execute(QStringLiteral("CREATE TRIGGER tstop BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE FUNCTION "
                                       "tstop_fn()"));
    } else {
        DBConn->Execute(QStringLiteral("CREATE TRIGGER tStop BEFORE UPDATE ON pExtensii WHEN NEW.Marca=6 BEGIN "
                                       "SELECT RAISE(ABORT, 'oprit'); END"));
    }
    liststesting::ListState s(window);
    s.type(4, 19, QStringLiteral("19-Anuale net"));
    for (int i = 0; i < 4; ++i) s.level(i, i == 0);
    s.order(2);  // by employee number: 6 is the third
    // The window's own answerer takes the program's boxes here: Yes, Yes, then OK.
    boxes.yes = {true, true};
    const auto p = liststesting::PrintList(window);
    ASSERT_EQ(p.previews, 1);
    ASSERT_EQ(boxes.texts.size(), 3) << boxes.texts.join('#').toStdString();
    EXPECT_TRUE(boxes.texts[2].contains(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsPremAnNet")))
        << boxes.texts[2].toStdString();
    EXPECT_TRUE(boxes.texts[2].contains(QStringLiteral("oprit")));
    ASSERT_NE(workspace()->progress(), nullptr);
    EXPECT_EQ(workspace()->progress()->text(), QStringLiteral("Va rugam sa asteptati, se preiau datele ..."));
    EXPECT_FALSE(workspace()->progressShown());
    const auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, PremAnAva FROM pExtensii") + month +
                                    QStringLiteral(" ORDER BY Marca"));
    for (; !rs->Eof(); rs->MoveNext())
        EXPECT_DOUBLE_EQ(rs->GetFldAsDouble(QStringLiteral("PremAnAva")), 77) << rs->GetFldAsLong(QStringLiteral("Marca"));
}

// An UPDATE that changes no row (a trigger skips employee 2's) is a failure too:
// the error names the employee and nothing stays written.
TEST_F(BonusNetTest, AnUpdateThatChangesNoRowUndoesTheWriteBack) {
    grant("PremAn", 1, 1000);
    grant("PremAn", 2, 700);
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION tskip_fn() RETURNS trigger AS $$ BEGIN IF NEW.Marca = 2 THEN RETURN NULL; "
                            "END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER tskip BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE FUNCTION tskip_fn()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER tSkip BEFORE UPDATE ON pExtensii WHEN NEW.Marca=2 BEGIN "
                            "SELECT RAISE(IGNORE); END"));
    }
    levels({0});
    state().order(2);
    choose(19);
    const auto p = liststesting::PrintListAnswering(window, {kYes, kYes, Qt::Key_Return});
    ASSERT_EQ(p.boxes.size(), 3) << p.boxes.join('#').toStdString();
    EXPECT_TRUE(p.boxes[2].contains(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsPremAnNet")));
    EXPECT_TRUE(p.boxes[2].contains(QStringLiteral("Marca 2"))) << p.boxes[2].toStdString();
    EXPECT_DOUBLE_EQ(stored("PremAnAva", 1), 77);
    EXPECT_DOUBLE_EQ(stored("PremAnAva", 2), 77);
}

// ------------------------------------------------------------ employer block

class EmployerBlockTest : public BonusNetTest {
protected:
    void SetUp() override {
        BonusNetTest::SetUp();
        GCf_Cu_SomN = num(0.5);
        GCf_Cu_Som = num(0.25);
        GCf_C_CAS3 = num(29);  // 4 % over the employee's 25 %
        GCf_Cu_AsS = num(5.2);
        GCf_pCAsM = num(2.25);
        GCf_pFUSan = num(0.85);
        GCf_C_CASamBp = num(0.4);
        levels({3});
        choose(13);
    }
    // Persons 1 (guarantee fund), 2 and 6 (a service contract, no employer health).
    void incentives(double p1, double p2, double p6) {
        exec(QStringLiteral("UPDATE pCorvalt SET CuFGarS=1") + where() + QStringLiteral(" AND Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=4, ScutAsSU=1") + where() + QStringLiteral(" AND Marca=6"));
        grant("Stimulente", 1, p1);
        grant("Stimulente", 2, p2);
        grant("Stimulente", 6, p6);
    }
    // The block's rows after the general total (row 3), from its caption row.
    QStringList block(const QString& dump) const {
        QStringList rows;
        for (int r = 5; r < 14; ++r)
            if (const QString c = RowCells(dump, r); !c.isEmpty()) rows << c;
        return rows;
    }
};

// 2024: the seven funds; bases 800 (2 and 6 outside the guarantee fund), 1000
// (1), 1500 (1 and 2 have neither contract 4 nor 7 and bear employer health).
TEST_F(EmployerBlockTest, SevenFundsWithTheirBasesAndAmounts) {
    incentives(1000, 500, 300);
    const auto p = liststesting::PrintList(window);
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(RowCells(p.cells, 4), QString());  // the spacer
    EXPECT_EQ(block(p.cells), (QStringList{
                                  "CONTRIBUTII ANGAJATOR|Baza calcul|Suma",
                                  "Fond somaj necontractuali (0,5%)|800|4",        // 4
                                  "Fond somaj contractuali (0,25%)|1000|3",        // 2.5 half up
                                  "Fond C.A.S. (4%)|1500|60",                      // 1500 x 0.04
                                  "Fond asigurari sanatate (5,2%)|1500|78",        // 78
                                  "Fond contributie asiguratorie pentru munca (2,25%)|1500|34",  // 33.75
                                  "Fond concedii si indemnizatii medicale (0,85%)|1500|13",      // 12.75
                                  "Fond accidente de munca si boli profesionale (0,4%)|1500|6",  // 6
                              }))
        << p.cells.toStdString();
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 3}));
}

// Before 2018 there is no work-insurance fund: six rows.
TEST_F(EmployerBlockTest, BeforeJanuary2018SixFunds) {
    month2017();
    GCf_ModKSom = 3;
    incentives(1000, 500, 300);
    const auto p = liststesting::PrintList(window);
    const QStringList rows = block(p.cells);
    ASSERT_EQ(rows.size(), 7) << p.cells.toStdString();
    for (const QString& r : rows) EXPECT_FALSE(r.startsWith(QStringLiteral("Fond contributie asiguratorie")));
    EXPECT_TRUE(rows[6].startsWith(QStringLiteral("Fond accidente de munca")));
}

// The diminished case: the bases and amounts also in their 75 % and 25 % parts,
// each rounded half up: a health base of 901 gives 675.75 -> 676 and 225.25 ->
// 225; its amounts 46.852 -> 47, 35.152 -> 35, 11.7 -> 12.
TEST_F(EmployerBlockTest, TheDiminishedCaseSplitsBasesAndAmounts) {
    GCf_DimBrutL118 = 1;
    incentives(601, 300, 300);
    const auto p = liststesting::PrintList(window);
    const QStringList rows = block(p.cells);
    ASSERT_EQ(rows.size(), 8) << p.cells.toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("CONTRIBUTII ANGAJATOR|Baza calcul|Baza calcul cf. L118/2010 (75%)|"
                                      "Baza calcul cf. L118/2010 (25%)|Suma|Suma cf. L118/2010 (75%)|"
                                      "Suma cf. L118/2010 (25%)"));
    EXPECT_EQ(rows[4], QStringLiteral("Fond asigurari sanatate (5,2%)|901|676|225|47|35|12"));
    // Unemployment outside the fund: 600 -> 450 and 150; 3, 2.25 -> 2, 0.75 -> 1.
    EXPECT_EQ(rows[1], QStringLiteral("Fond somaj necontractuali (0,5%)|600|450|150|3|2|1"));
}

// Positive amounts below 1: unemployment, work insurance and sick leave show 1; a
// health amount below 0.5 shows 0.
TEST_F(EmployerBlockTest, PositiveAmountsBelowOne) {
    incentives(0, 5, 0);
    const auto p = liststesting::PrintList(window);
    const QStringList rows = block(p.cells);
    ASSERT_EQ(rows.size(), 8) << p.cells.toStdString();
    EXPECT_EQ(rows[1], QStringLiteral("Fond somaj necontractuali (0,5%)|5|1"));  // 0.025
    EXPECT_EQ(rows[2], QStringLiteral("Fond somaj contractuali (0,25%)|0|0"));   // nobody
    EXPECT_EQ(rows[4], QStringLiteral("Fond asigurari sanatate (5,2%)|5|0"));    // 0.26
    EXPECT_EQ(rows[5], QStringLiteral("Fond contributie asiguratorie pentru munca (2,25%)|5|1"));  // 0.1125
    EXPECT_EQ(rows[6], QStringLiteral("Fond concedii si indemnizatii medicale (0,85%)|5|1"));      // 0.0425
    // The accidents fund follows GCf_MajContLa1: 0.02 -> 0 without it.
    EXPECT_EQ(rows[7], QStringLiteral("Fond accidente de munca si boli profesionale (0,4%)|5|0"));
}

// The list filtered by bank 10 (persons 1 and 8): the block sums only them.
TEST_F(EmployerBlockTest, TheBankFilterAppliesToTheBases) {
    incentives(1000, 500, 300);
    grant("Stimulente", 8, 200);
    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    const auto p = liststesting::PrintList(window);
    const QStringList rows = block(p.cells);
    ASSERT_EQ(rows.size(), 8) << p.cells.toStdString();
    EXPECT_EQ(rows[1], QStringLiteral("Fond somaj necontractuali (0,5%)|200|1"));
    EXPECT_EQ(rows[2], QStringLiteral("Fond somaj contractuali (0,25%)|1000|3"));
    EXPECT_EQ(rows[4], QStringLiteral("Fond asigurari sanatate (5,2%)|1200|62"));  // 62.4
}

// An archived month: the bases come from the archive's incentives.
TEST_F(EmployerBlockTest, AnArchivedMonthSumsTheArchive) {
    incentives(1000, 500, 300);
    liststesting::UseListConfiguration(true);
    exec(QStringLiteral("UPDATE pArhExtensii SET Stimulente=400 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=3"));
    const auto p = liststesting::PrintList(window);
    const QStringList rows = block(p.cells);
    ASSERT_EQ(rows.size(), 8) << p.cells.toStdString();
    EXPECT_EQ(rows[1], QStringLiteral("Fond somaj necontractuali (0,5%)|400|2"));
    EXPECT_EQ(rows[4], QStringLiteral("Fond asigurari sanatate (5,2%)|400|21"));  // 20.8
    EXPECT_TRUE(p.boxes.isEmpty());
}

}  // namespace
}  // namespace corvalt::lists::bonusnettest
