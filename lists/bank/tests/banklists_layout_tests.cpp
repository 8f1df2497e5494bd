// The layouts of the bank payment lists: the levels, page breaks and signatures, the
// lists by bank and across banks against their golden dumps, the PDF read back.

#include <gtest/gtest.h>

#include "lists/bank/BankCodes.h"
#include "lists/bank/tests/banklists_support.h"


namespace corvalt::lists::banklisttest {
namespace {

// The Banca Romaneasca list of seven persons for the level and page-break choices:
// the cell dumps (golden/BANKLISTS.md derives them), LsPageRows, the first row of each
// page and which pages carry the signatures, through the page event of the list
// output window.
TEST_F(BankListsTest, TheLevelsAndBreaksLayOutTheList) {
    noBanks();
    for (int m : {1, 2, 3, 6, 7, 8, 10}) bank(m, 19, QStringLiteral("RO19%1").arg(m, 4, 10, QLatin1Char('0')).toLatin1());
    GCf_Semn[0][0] = Value(QStringLiteral("Director"));
    GCf_Semn[1][0] = Value(QStringLiteral("Ion Director"));
    const QString S = QStringLiteral("Director; Ion Director");
    struct Case {
        const char* golden;
        const char* levels;  // P person, W work place, C commission, G general total
        bool breakWorkPlace, breakCommission;
        int16_t rowsPerPage;
        std::vector<int32_t> pageRows;
        std::vector<int> rowStarts;
        QStringList footers;
    };
    const Case cases[] = {
        {"persons_only", "P", false, false, 5, {3, 9}, {3, 6, 9}, {"", "", S}},
        {"workplaces_break", "PW", true, false, 20, {3, 3, 9, 13, 16}, {3, 9, 13}, {S, S, S}},
        {"workplace_totals", "W", false, false, 20, {3, 3}, {3}, {S}},
        {"commissions_persons", "PC", false, false, 20, {3, 3}, {3}, {S}},
        {"both_levels_breaks", "PWC", true, true, 20, {3, 3, 9, 13, 16, 17, 21, 22}, {3, 9, 13, 16, 17, 21},
         {S, S, S, S, S, S}},
        {"general_total", "CG", false, false, 20, {3, 3}, {3}, {S}},
        {"no_level", "", false, false, 20, {3, 3}, {3}, {S}},
        {"header_last_place", "PW", false, false, 9, {3, 10}, {3, 10}, {"", S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        state().type(34, 1);
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);  // by name
        const QString levels = QLatin1String(c.levels);
        int i = 0;
        for (QChar l : {u'P', u'W', u'C', u'G'}) state().level(i++, levels.contains(l));
        state().tick(QStringLiteral("x_SaltSemn(0)"), c.breakWorkPlace).tick(QStringLiteral("x_SaltSemn(1)"),
                                                                               c.breakCommission);
        modLsDive::RowsPerPageOverride = c.rowsPerPage;
        const Shown s = print(QStringLiteral("N"));
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.cells, golden(c.golden));
        EXPECT_EQ(s.pageRows, std::optional<std::vector<int32_t>>(c.pageRows));
        EXPECT_EQ(s.rowStarts, c.rowStarts);
        EXPECT_EQ(s.footers, c.footers);
        EXPECT_TRUE(s.outputGone);
    }
}

// A list of three pages written to PDF and read back: the first page's text, each
// line with its runs of blanks made one and the date masked.
TEST_F(BankListsTest, AListOfThreePagesReadsBackFromItsPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    noBanks();
    for (int m : {1, 2, 3, 6, 7, 8, 10}) bank(m, 19, QStringLiteral("RO19%1").arg(m, 4, 10, QLatin1Char('0')).toLatin1());
    state().type(34, 1);
    for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);
    for (int i = 0; i < 4; ++i) state().level(i, i == 0);
    modLsDive::RowsPerPageOverride = 5;
    const Shown s = print(QStringLiteral("N"), true);
    ASSERT_EQ(s.previews, 1);
    const QStringList pages = s.pdfText.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3) << s.pdfText.toStdString();
    QStringList first;
    static const QRegularExpression date(QStringLiteral("\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}"));
    for (QString line : pages.front().split(QLatin1Char('\n'))) {
        line = line.simplified().replace(date, QStringLiteral("<data>"));
        if (!line.isEmpty()) first << line;
    }
    // The header lines, the column header, the page's three persons.
    const QStringList expected = {
        QStringLiteral("Data: <data>"),
        QStringLiteral("Pagina: 1/3"),
        QStringLiteral("Lista de export rest de plata pt. Banca Romaneasca"),
        QStringLiteral("luna : 05.2024"),
        QStringLiteral("Nr. Crt. Nume si prenume Marca CNP Cont card Rest plata"),
        QStringLiteral("1 Dobre Elena 7 2880707400077 RO190007 1755"),
        QStringLiteral("2 Enache Vlad 10 1951010400010 RO190010 2164"),
        QStringLiteral("3 Ionescu Maria 2 2850202400022 RO190002 1632"),
    };
    EXPECT_EQ(first, expected) << pages.front().toStdString();
}

// The plain lists by bank: the title with the bank's name, the Patria Bank CSV file,
// the hand-overs of 10 and 259, and the vacant posts never listed.
TEST_F(BankListsTest, TheListsByBankNameTheirBankAndHandOver) {
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=500, Cod_Func=10 WHERE Marca=9001"));
    const QString items = QStringLiteral("1-Rest plata;20-RestPlata - Dif rest plata 2");
    const QString csv = QStringLiteral("Doriti sa salvati lista in fisier CSV ?");
    struct Case {
        const char* name;
        int type;
        int kind;
        QString sel;  // CodBanciSel, "-" the picker cancelled
        std::vector<std::pair<int, int>> banks;
        const char* answers;
        const char* title;  // null: no list
        QString persons;    // the names listed
        QStringList questions;
        QStringList calls;
    };
    const Case cases[] = {
        {"Patria", 21, 1, {}, {{1, 21}, {9001, 21}}, "Y", "Lista rest de plata pt. Patria bank", "Popescu Ion", {csv},
         {"Patria_CSV(Ps.RestPlata|)"}},
        {"no title word", 21, 20, {}, {{1, 21}}, "N", "Lista  pt. Patria bank", "Popescu Ion", {csv}, {}},
        {"no amount", 20, 1, {}, {{9, 20}, {11, 20}}, "Y", nullptr, "", {}, {}},
        {"other banks", 255, 1, {}, {{1, 255}, {2, 88}}, "Y", "Lista rest de plata pt. ALTE BANCI", "Popescu Ion", {},
         {}},
        {"UniCredit", 10, 1, {}, {{1, 10}}, "N", "Lista de export rest de plata pt. UniCredit", "Popescu Ion",
         {QStringLiteral("Doriti sa salvati lista in fisier txt ?")}, {}},
        {"UniCredit none", 10, 1, {}, {{1, 11}}, "N", nullptr, "", {}, {}},
        {"orders", 259, 1, QStringLiteral("19"), {{1, 19}, {2, 5}, {7, 8}}, "Y", "Lista de export rest de plata pt. Ordine BRD",
         "Ionescu Maria,Popescu Ion", {QStringLiteral("Doriti salvarea in format ordine de plata?")},
         {"BRDOrdine(Ps.RestPlata|)"}},
        {"orders, banks without rows", 259, 1, QStringLiteral("5"), {{1, 19}, {9, 5}}, "Y", nullptr, "", {}, {}},
        {"orders, nothing chosen", 259, 1, QString(), {{1, 19}}, "Y", nullptr, "", {}, {}},
        {"orders, picker cancelled", 259, 1, QStringLiteral("-"), {{1, 19}}, "Y", nullptr, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        noBanks();
        for (const auto& [marca, code] : c.banks) bank(marca, code, "RO");
        modLsDive::CodBanciSel = c.sel == QLatin1String("-") ? QStringLiteral("19") : c.sel;
        modLsDive::BanciSelOk = c.sel != QLatin1String("-") && !c.sel.isEmpty();
        state().type(c.type, c.kind, items);
        calls.clear();
        host.clear();
        codes::testing::ProgramBoxes boxes;
        const int16_t code = int16_t(c.type);
        const Shown s = print(QLatin1String(c.answers), false, [code] { modLsDive::LsDiveBanci(code); });
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(s.previews, c.title ? 1 : 0);
        if (c.title) {
            EXPECT_EQ(titleOf(s.cells), QLatin1String(c.title));
        }
        QStringList names;
        for (const QString& line : s.cells.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String(" C4 - "))) names << line.section(QLatin1Char('|'), 1, 1);
        names.sort();
        EXPECT_EQ(names.join(QLatin1Char(',')), c.persons);
        // A list without rows says so, and what its employees need.
        QStringList asked = s.questions;
        const bool told = asked.removeIf([](const QString& q) { return q.startsWith(kNoRowsTold); }) > 0;
        EXPECT_FALSE(told && c.title) << "a list with rows said it had none";
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(s.outputGone);
    }
}

// The summary per bank: 'Fara banca' for those without a bank, one 'Alta banca' row
// each for 88 and 255, the total only with "Total general"; no break of its own.
TEST_F(BankListsTest, TheBankSummarySumsEachBankCode) {
    noBanks();
    bank(2, 88, "RO");
    bank(7, 255, "RO");
    bank(8, 19, "RO");
    modLsDive::RowsPerPageOverride = 4;
    for (bool total : {true, false}) {
        SCOPED_TRACE(total);
        state().type(30, 1);
        for (int i = 0; i < 4; ++i) state().level(i, i == 3 && total);
        const Shown s = print();
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |Lista centralizatoare pe banci|")));
        // 3510 + 8775 + 2340 + 2164 without a bank; 1632 on 88; 1755 on 255; 11700 on 19.
        QStringList expected{QStringLiteral("Alta banca=1632"), QStringLiteral("Alta banca=1755"),
                             QStringLiteral("Banca Romaneasca=11700"), QStringLiteral("Fara banca=16789")};
        QStringList rows = pairs(s.cells, 3, 4);
        EXPECT_EQ(rows.size(), total ? 5 : 4);
        rows.removeAll(QStringLiteral("31876"));
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(s.cells.contains(QStringLiteral("R7 C1 R7C1:R7C3 L - |TOTAL General : |")), total);
        EXPECT_EQ(s.cells.contains(QStringLiteral("R7 C4 - R - |31876|")), total);
        // Two rows a page: breaks after rows 4 and 6; the total takes no page check and
        // stands alone on a third page.
        EXPECT_EQ(s.pageRows, (std::optional<std::vector<int32_t>>({3, 7})));
        EXPECT_EQ(s.rowStarts, (total ? std::vector<int>{3, 5, 7} : std::vector<int>{3, 5}));
    }
}

// Those paid without a card, by mode and amount kind. Card holders (code 19 with an
// account): 2, 3, 7, 8, 9 (nothing to pay), 10 (given a negative rest); 1 has code 3
// and a blank account; 5, 6 and 12 have no bank.
TEST_F(BankListsTest, TheNoCardListsKeepThoseNotPaidToACard) {
    noBanks();
    bank(1, 3, "  ");
    for (int m : {2, 3, 7, 8, 9, 10}) bank(m, 19, "RO");
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=-50 WHERE Marca=10"));
    exec(QStringLiteral("UPDATE pExtensii SET AvansPC=1 WHERE Marca=2"));
    modLsDive::fLsDive = dive;
    const struct {
        const char* field;
        const char* condition;
        int16_t mode;
        const char* marcas;
    } cases[] = {
        {"Ps.RestPlata", "", -1, "1,6"},
        {"Ex.RestPlCard", "", -1, "1,6"},  // the card form: the whole rest of those without a card
        {"Ps.RestPlata", "", 0, "1,5,6,10,12"},
        {"Ex.Avans", " AND Ex.AvansPC>0", 0, "1,3,5,6,7,8,9,10,12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + QString::number(c.mode).toStdString());
        const auto rs = modLsDive::RcsDiveFaraBsiNeg(QLatin1String(c.field), QLatin1String(c.condition), c.mode);
        EXPECT_EQ(marcas(rs), QLatin1String(c.marcas));
    }
    const auto card = modLsDive::RcsDiveFaraBsiNeg(QStringLiteral("Ex.RestPlCard"), QString(), -1);
    QStringList amounts;
    for (card->MoveFirst(); !card->Eof(); card->MoveNext())
        amounts << QString::number(card->GetFldAsLong(QStringLiteral("RestPlata")));
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("2340"), QStringLiteral("3510")}));
    modLsDive::fLsDive = nullptr;

    // The list: its title, the amount in column 6 and a place to sign in column 7.
    const struct {
        int type;
        const char* title;
    } lists[] = {
        {260, "Lista rest de plata pt. angajatii fara card si cu rest plata > 0"},
        {256, "Lista rest de plata pt. angajatii fara card sau cu rest plata <= 0"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.type);
        state().type(l.type, 1);
        for (int i = 0; i < 4; ++i) state().level(i, i == 0);
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 2);  // by number
        const Shown s = print();
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(titleOf(s.cells), QLatin1String(l.title));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R1 C6 R1C6:R2C6 R - |Rest plata|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R1 C7 R1C7:R2C7 L - |Semnatura|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R3 C4 - L - |Popescu Ion|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R3 C6 - R - |3510|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R3 C7 - C - | _____________|")));
    }
}

// The Raiffeisen payment-order schedule of twelve employees (4 given the pay rows of
// 1, 11 made active): numbered 1 to 12 in the window's order, whatever its levels and
// breaks; the count and the total in header line 7, the page count read back from the
// PDF, an empty payer account, the footer the list's own on every page.
TEST_F(BankListsTest, TheRaiffeisenScheduleNumbersItsPaymentsAndTotalsThem) {
    for (const char* table : {"pCorvalt", "pExtensii"}) {
        const QString t = QLatin1String(table);
        exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 WHERE Marca=1 AND Anul=2024 AND Luna=5").arg(t));
        exec(QStringLiteral("UPDATE copied SET Marca=4"));
        exec(QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(t));
        exec(QStringLiteral("DROP TABLE copied"));
    }
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Lungeanu Petre' WHERE Marca=4"));
    exec(QStringLiteral("UPDATE pCorvalt SET InAct=0 WHERE Marca=11"));
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=Marca+0.15 WHERE Marca<9000"));
    exec(QStringLiteral("UPDATE pPerson SET CodBanca=3, ContPers='RO03' WHERE Marca<9000"));
    exec(QStringLiteral("UPDATE CFGCorvalt SET ContPlataRaiff=NULL, DenUnit='SC Test SRL'"));
    state().type(35, 1);
    for (int i = 0; i < 4; ++i) state().level(i, true);
    state().tick(QStringLiteral("x_SaltSemn(0)"), true).tick(QStringLiteral("x_SaltSemn(1)"), true);
    for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);
    const Shown s = print(QStringLiteral("Y"), true);
    ASSERT_EQ(s.previews, 1);
    // The order of the levels and the names: commission, work place, name.
    const auto order = DBConn->Execute(QStringLiteral("SELECT Ps.Nume_Pren FROM pCorvalt Ps, pExtensii Ex WHERE "
                                                      "Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul "
                                                      "AND Ex.Luna=Ps.Luna AND Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca<9000 "
                                                      "ORDER BY Ex.CoSF, Ps.Cod_LocM, Ps.Nume_Pren"));
    QStringList expected;
    int n = 0;
    for (; !order->Eof(); order->MoveNext())
        expected << QStringLiteral("%1=%2").arg(++n).arg(order->GetFldAsString(QStringLiteral("Nume_Pren")));
    ASSERT_EQ(n, 12);
    QStringList rows;
    static const QRegularExpression cell(QStringLiteral("^R(\\d+) C([12]) \\S+ \\S \\S \\|(.*)\\|$"));
    std::map<int, QStringList> byRow;
    for (const QString& line : s.cells.split(QLatin1Char('\n')))
        if (const auto m = cell.match(line); m.hasMatch()) byRow[m.captured(1).toInt()] << m.captured(3);
    for (const auto& [r, texts] : byRow) rows << texts.join(QLatin1Char('='));
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(s.cells.contains(QStringLiteral("TOTAL")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.1 |Numar total de plati din fisier: 12|")));
    // 1 + 2 + ... + 12 = 78, and twelve times 0.15.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("H7\\.2 \\|Total suma Fisier: 79[.,]80\\|")).match(s.cells).hasMatch())
        << s.cells.toStdString();
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.3 |Numar pagini borderou: $N|")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H5.1 |Denumire platitor: SC Test SRL|")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.1 |Cont platitor: |")));
    for (const QString& f : s.footers) EXPECT_EQ(f, QStringLiteral("Pagina $P/$N"));
    if (!s.pdfText.isEmpty()) {
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("Numar pagini borderou: 1")));
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("Pagina 1/1")));
    }
    EXPECT_EQ(s.questions, QStringList{QStringLiteral("Doriti sa salvati lista in fisier TXT ?")});
    EXPECT_EQ(calls, QStringList{QStringLiteral("RaifNou(Ps.RestPlata|)")});
    EXPECT_TRUE(s.outputGone);
}

// The Patria Bank list by bank, byte for byte (golden/BANKLISTS.md).
TEST_F(BankListsTest, ThePatriaBankListLaysOutItsPersons) {
    noBanks();
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=500, Cod_Func=10 WHERE Marca=9001"));
    for (int m : {1, 7, 9001}) bank(m, 21, QStringLiteral("RO21%1").arg(m, 4, 10, QLatin1Char('0')).toLatin1());
    state().type(21, 1);
    for (int i = 0; i < 4; ++i) state().level(i, i == 0);
    for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);
    const Shown s = print(QStringLiteral("N"));
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(s.cells, golden("patria_persons"));
    EXPECT_EQ(s.questions, QStringList{QStringLiteral("Doriti sa salvati lista in fisier CSV ?")});
}

// A column of one bank's list is one row of its plan: the export list's columns with
// the work place's name after the CNP. Patria Bank (21) for 1 Popescu Ion (3510) and
// 7 Dobre Elena (1755), both of work place 1 "Atelier" (golden/BANKLISTS.md), persons
// and the general total, by name. The new column stands at 7 with its caption over
// rows 1-2; the account moves to 8 and the amount to 9, right-aligned, where the total
// 1755 + 3510 = 5265 stands too; the total's text still covers columns 1 to 5.
TEST_F(BankListsTest, AColumnOfOneBanksListIsOneRowOfItsPlan) {
    noBanks();
    for (int m : {1, 7}) bank(m, 21, QStringLiteral("RO21%1").arg(m, 4, 10, QLatin1Char('0')).toLatin1());
    state().type(21, 1);
    for (int i = 0; i < 4; ++i) state().level(i, i == 0 || i == 3);
    for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);
    modLsDive::BankListPlan plan;
    plan.title = QStringLiteral("Lista de proba");
    plan.columns.insert(plan.columns.begin() + 6,
                        {"Loc de munca", 20, modLsDive::PaymentCell::Field, "Den_LocM"});
    plan.records = [](const modLsDive::BankListPieces& p) {
        return modLsDive::RcsDiveBanci(modLsDive::bank::Patria, p.amount, p.condition);
    };
    const Shown s = print(QString(), false, [&plan] { modLsDive::RunBankList(plan); });
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(s.cells, QStringLiteral("R1 C1 R1C1:R2C3 L - |Nr. Crt.|\n"
                                      "R1 C4 R1C4:R2C4 L - |Nume si prenume|\n"
                                      "R1 C5 R1C5:R2C5 R - |Marca|\n"
                                      "R1 C6 R1C6:R2C6 L - |CNP|\n"
                                      "R1 C7 R1C7:R2C7 L - |Loc de munca|\n"
                                      "R1 C8 R1C8:R2C8 L - |Cont card|\n"
                                      "R1 C9 R1C9:R2C9 R - |Rest plata|\n"
                                      "R3 C3 - R - |1|\n"
                                      "R3 C4 - L - |Dobre Elena|\n"
                                      "R3 C5 - R - |7|\n"
                                      "R3 C6 - L - |2880707400077|\n"
                                      "R3 C7 - L - |Atelier|\n"
                                      "R3 C8 - L - |RO210007|\n"
                                      "R3 C9 - R - |1755|\n"
                                      "R4 C3 - R - |2|\n"
                                      "R4 C4 - L - |Popescu Ion|\n"
                                      "R4 C5 - R - |1|\n"
                                      "R4 C6 - L - |1800101400011|\n"
                                      "R4 C7 - L - |Atelier|\n"
                                      "R4 C8 - L - |RO210001|\n"
                                      "R4 C9 - R - |3510|\n"
                                      "R5 C1 R5C1:R5C5 L - |TOTAL General : |\n"
                                      "R5 C9 - R - |5265|\n"
                                      "H1.3 |Data: <data>|\n"
                                      "H2.3 |Pagina: $P/$N|\n"
                                      "H6.2 |Lista de proba|\n"
                                      "H7.2 |luna : 05.2024|\n"));
    EXPECT_TRUE(s.outputGone);
}

// The lists by bank and their hand-overs, byte for byte (golden/BANKLISTS.md derives
// each dump): persons only, by name, each account "RO", the code and the employee
// number on four digits; the Patria Bank list of a user limited to some work places
// asks no CSV question.
TEST_F(BankListsTest, TheListsByBankDrawTheirDumps) {
    const QString items = QStringLiteral("1-Rest plata;20-RestPlata - Dif rest plata 2");
    struct Case {
        const char* golden;
        int type, kind;
        const char* picked;  // CodBanciSel of a confirmed pick
        std::vector<std::pair<int, int>> banks;
        QStringList questions;
        bool limited = false;  // the user sees work places 1 and 2 only
    };
    const Case cases[] = {
        {"patria_persons", 21, 1, "", {{1, 21}, {7, 21}}, {}, true},
        {"bank_no_title_word", 21, 20, "", {{1, 21}}, {QStringLiteral("Doriti sa salvati lista in fisier CSV ?")}},
        {"bank_other_banks", 255, 1, "", {{1, 255}, {7, 255}, {2, 88}}, {}},
        {"bank_unicredit", 10, 1, "", {{1, 10}, {10, 10}, {7, 11}},
         {QStringLiteral("Doriti sa salvati lista in fisier txt ?")}},
        {"bank_brd_orders", 259, 1, "19", {{1, 19}, {2, 5}, {6, 88}, {7, 8}},
         {QStringLiteral("Doriti salvarea in format ordine de plata?")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        noBanks();
        for (const auto& [marca, code] : c.banks)
            bank(marca, code, QStringLiteral("RO%1%2").arg(code).arg(marca, 4, 10, QLatin1Char('0')).toLatin1());
        modLsDive::CodBanciSel = QLatin1String(c.picked);
        modLsDive::BanciSelOk = *c.picked != 0;
        GCf_AccLimLM = c.limited ? 1 : 0;
        const QString user = wfZorvexInterface::GetUserName().Account;
        exec(QStringLiteral("DELETE FROM pLMAcces WHERE CUser='%1'").arg(user));
        if (c.limited)
            exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES "
                                "(1, 2024, 5, 1, '%1'), (1, 2024, 5, 2, '%1')")
                     .arg(user));
        state().type(c.type, c.kind, items);
        for (int i = 0; i < 4; ++i) state().level(i, i == 0);
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 1);
        const Shown s = print(QStringLiteral("N"));
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.cells, golden(c.golden));
        EXPECT_EQ(s.questions, c.questions);
        EXPECT_TRUE(s.outputGone);
    }
}

// The summary per bank (2 on 88, 7 on 255, 8 on 19, the rest without a bank) with
// and without "Total general", two rows a page; the no-card lists of both modes for
// the rest to pay (1 on code 3 with a blank account, 2, 3, 7, 8, 9 and 10 card
// holders, 10 owing 50), persons only, by number; and with the card form of the rest
// (Dobre left without a bank), work-place totals only.
TEST_F(BankListsTest, TheListsAcrossBanksDrawTheirDumps) {
    struct Case {
        const char* golden;
        int type;
        bool total;
        std::vector<int32_t> pageRows;
        std::vector<int> rowStarts;
    };
    const Case cases[] = {
        {"bank_summary_total", 30, true, {3, 7}, {3, 5, 7}},
        {"bank_summary_no_total", 30, false, {3, 7}, {3, 5}},
        {"nocard_positive", 260, false, {3, 3}, {3}},
        {"nocard_rest", 256, false, {3, 3}, {3}},
        {"nocard_card_workplaces", 260, false, {3, 3}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        noBanks();
        if (c.type == 30) {
            bank(2, 88, "RO880002");
            bank(7, 255, "RO2550007");
            bank(8, 19, "RO190008");
            modLsDive::RowsPerPageOverride = 4;
        } else {
            const bool card = c.golden == std::string("nocard_card_workplaces");
            bank(1, 3, "  ");
            for (int m : {2, 3, 7, 8, 9, 10})
                if (!card || m != 7) bank(m, 19, "RO19");
            GCf_CuRestPlCard = Value(int32_t(card ? 1 : 0));
            exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=-50 WHERE Marca=10"));
            modLsDive::RowsPerPageOverride = 20;
        }
        state().type(c.type, 1);
        const bool workPlaces = c.golden == std::string("nocard_card_workplaces");
        for (int i = 0; i < 4; ++i) state().level(i, c.type == 30 ? i == 3 && c.total : i == (workPlaces ? 1 : 0));
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 2);
        const Shown s = print();
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.cells, golden(c.golden));
        EXPECT_EQ(s.pageRows, std::optional<std::vector<int32_t>>(c.pageRows));
        EXPECT_EQ(s.rowStarts, c.rowStarts);
        EXPECT_TRUE(s.outputGone);
    }
    GCf_CuRestPlCard = Value(int32_t(0));
}

}  // namespace
}  // namespace corvalt::lists::banklisttest
