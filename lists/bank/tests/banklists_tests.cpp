// The bank codes' display names, and the bank payment lists: their record sets,
// titles, export questions and the dispatcher's choice of list.

#include <gtest/gtest.h>

#include "lists/bank/tests/banklists_support.h"


namespace corvalt::lists::banklisttest {
namespace {

// From the table of bank codes: the routine's own names (16 "Millennium" and 10
// "Unicredit" differ from the person record's labels), 88 and every code the table
// does not list unnamed.
TEST(BankNamesTest, EachCodeGivesItsName) {
    const struct {
        int16_t code;
        const char* name;
    } cases[] = {{0, "Fara"},           {1, "Banc Post"},          {3, "Raiffeissen Bank"},
                 {10, "Unicredit"},     {11, "Banca Transilvania"}, {16, "Millennium"},
                 {21, "Patria bank"},   {23, "First Bank"},         {24, "COD BANCA NEGASIT"},
                 {88, "COD BANCA NEGASIT"}, {255, "ALTE BANCI"},    {-1, "Necunoscut"},
                 {-2, "COD BANCA NEGASIT"}, {256, "COD BANCA NEGASIT"}};
    for (const auto& c : cases) EXPECT_EQ(modExBanci::GetNumeBanca(c.code), QLatin1String(c.name)) << c.code;
}

// The payer of the BRD CSV file from the payer combo's item.
TEST(BankPayerTest, TheItemTextGivesBankAndAccount) {
    const struct {
        bool chosen;
        const char* item;
        const char* bank;
        const char* account;
    } cases[] = {
        {true, "BRD(RO12BRDE1234)", "BRD", "RO12BRDE1234"},
        {true, "BRD Sucursala(RO12)(x)", "BRD Sucursala", "RO12"},
        {false, "BRD(RO12BRDE1234)", "", ""},  // no item chosen
        {true, "(RO12)", "", ""},              // "(" is the first character
        {true, "BRD RO12", "", ""},            // no "("
        {true, "BRD(RO12", "", ""},            // no ")"
        {true, ")BRD(RO12", "", ""},           // ")" is the first character
        {true, "BRD()", "BRD", ""},
    };
    for (const auto& c : cases) {
        const modLsDive::Payer p = modLsDive::PayerOf(c.chosen, QLatin1String(c.item));
        EXPECT_EQ(p.bank, QLatin1String(c.bank)) << c.item;
        EXPECT_EQ(p.account, QLatin1String(c.account)) << c.item;
    }
}

// Each record set keeps only its bank codes, a positive amount, no vacant post and
// the employees active in the month. The month: 1 (3510) on the list's code, 2 (1632)
// on 88, 6 (2340) without a bank, 8 (11700) on BRD, 9 (nothing to pay), 11 (inactive)
// and the vacant post 9001 (given 500 to pay) on the list's code.
TEST_F(BankListsTest, EachRecordSetKeepsItsBanksAndThePaidActiveEmployees) {
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=500, Cod_Func=10 WHERE Marca=9001"));
    modLsDive::fLsDive = dive;
    using Rs = modLsDive::Rows (*)(const QString&, const QString&);
    const struct {
        const char* name;
        Rs rs;
        int code;
        const char* marcas;
    } cases[] = {
        {"BancPost", &modLsDive::RcsExpBancPost, 1, "1"},
        {"BCR", &modLsDive::RcsExpBCR, 2, "1"},
        {"Reiffesen", &modLsDive::RcsExpReiffesen, 3, "1"},
        {"Unicredit", &modLsDive::RcsExpUnicredit, 10, "1"},
        {"ING", &modLsDive::RcsExpING, 6, "1"},
        {"BancaRomaneasca", &modLsDive::RcsExpBancaRomaneasca, 19, "1"},
        {"BRD", &modLsDive::RcsExpBRD, 8, "1,8"},
        {"BRDVisa", &modLsDive::RcsExpBRDVisa, 8, "2"},
        {"BRDSiVisa", &modLsDive::RcsExpBRDSiVisa, 8, "1,2,8"},
        {"OrdineBRD", &modLsDive::RcsExpOrdineBRD, 3, "1,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        noBanks();
        for (int m : {1, 9, 11, 9001}) bank(m, c.code, "RO01");
        bank(2, 88, "RO02");
        bank(8, 8, "RO08");
        EXPECT_EQ(marcas(c.rs(QStringLiteral("Ps.RestPlata"), QString()) ), QLatin1String(c.marcas));
    }
    // Banca Transilvania, by its account column.
    noBanks();
    for (int m : {1, 9, 11, 9001}) bank(m, 11, "RO01");
    EXPECT_EQ(marcas(modLsDive::RcsExpBTransilvania(QStringLiteral("Ps.RestPlata"), QStringLiteral("Pn.ContPers"),
                                                    QString())),
              QStringLiteral("1"));
    // Every bank with an account for the BRD CSV list after a No: not 6 (no bank), not
    // 7 (a blank account), not 9001 (vacant); 8 and 88 among them.
    noBanks();
    bank(1, 11, "RO01");
    bank(2, 88, "RO02");
    bank(8, 8, "RO08");
    bank(7, 5, "  ");
    bank(9001, 5, "RO90");
    EXPECT_EQ(marcas(modLsDive::RcsDiveBanci(8, QStringLiteral("Ps.RestPlata"), QString())), QStringLiteral("1,2,8"));
}

// Banca Transilvania: with meal tickets the meal-ticket account is shown and those
// without a personal account stay; other kinds leave out missing and blank accounts.
TEST_F(BankListsTest, BancaTransilvaniaShowsTheAccountOfTheAmountKind) {
    modLsDive::fLsDive = dive;
    noBanks();
    exec(QStringLiteral("UPDATE pCorvalt SET ValTichMasa=300 WHERE Marca IN (1,2,7)"));
    bank(1, 11, nullptr);
    bank(2, 11, "   ");
    bank(7, 11, "RO07");
    exec(QStringLiteral("UPDATE pPerson SET ContTicheteMasa='TM'||CAST(Marca AS VARCHAR(5)) WHERE Marca IN (1,2,7)"));
    const auto tickets = modLsDive::RcsExpBTransilvania(QStringLiteral("ps.ValTichMasa"),
                                                        QStringLiteral("Pn.ContTicheteMasa"),
                                                        QStringLiteral(" and Ps.valTichMasa>0 "));
    QStringList accounts;
    for (tickets->MoveFirst(); !tickets->Eof(); tickets->MoveNext())
        accounts << tickets->GetFldAsString(QStringLiteral("Marca")) + QLatin1Char('=') +
                        tickets->GetFldAsString(QStringLiteral("ContPers"));
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("1=TM1"), QStringLiteral("2=TM2"), QStringLiteral("7=TM7")}));
    EXPECT_EQ(marcas(modLsDive::RcsExpBTransilvania(QStringLiteral("Ps.RestPlata"), QStringLiteral("Pn.ContPers"),
                                                    QString())),
              QStringLiteral("7"));
}

// In an archived month six banks read the current person data, Banca Transilvania and
// the BRD card lists the archived one, the payment orders the current one.
TEST_F(BankListsTest, AnArchivedMonthReadsThePersonTableOfEachList) {
    liststesting::UseListConfiguration(true);
    InArh = true;
    modLsDive::fLsDive = dive;
    noBanks();
    exec(QStringLiteral("UPDATE pArhPerson SET CodBanca=0, ContPers=NULL"));
    // 1: BancPost now, nothing then; 2: Transilvania then with its account of then.
    bank(1, 1, "NOW1");
    bank(2, 11, "NOW2");
    bank(2, 11, "THEN2", "pArhPerson");
    // 3: BRD then, another bank now (a payment order).
    bank(3, 5, "NOW3");
    bank(3, 8, "THEN3", "pArhPerson");
    const QString a = QStringLiteral("Ps.RestPlata");
    EXPECT_EQ(marcas(modLsDive::RcsExpBancPost(a, QString())), QStringLiteral("1"));
    const auto bt = modLsDive::RcsExpBTransilvania(a, QStringLiteral("Pn.ContPers"), QString());
    ASSERT_EQ(marcas(bt), QStringLiteral("2"));
    bt->MoveFirst();
    EXPECT_EQ(bt->GetFldAsString(QStringLiteral("ContPers")), QStringLiteral("THEN2"));
    EXPECT_EQ(marcas(modLsDive::RcsExpBRD(a, QString())), QStringLiteral("3"));
    EXPECT_EQ(marcas(modLsDive::RcsExpOrdineBRD(a, QString())), QStringLiteral("1,2,3"));
}


// The questions after the preview as a table of answers and window states, and what
// each writer receives. The window's filter is the work places 1 to 3 (all of them);
// a VIP limit adds " AND Ps.VIP=0", which reaches the file whatever the filter answer.
TEST_F(BankListsTest, TheExportQuestionsHandTheWritersTheirCondition) {
    noBanks();
    bank(1, 19, "RO19");  // Banca Romaneasca
    bank(7, 1, "RO01");   // BancPost
    bank(6, 3, "RO03");   // Raiffeisen
    bank(2, 2, "RO02");   // BCR
    bank(3, 11, "RO11");  // Banca Transilvania: the VIP
    bank(8, 8, "RO08");   // BRD
    bank(10, 88, "RO88"); // BRD VISA
    const QString txt = QStringLiteral("Doriti sa salvati lista in fisier txt ?");
    const QString filt = QStringLiteral("Doriti filtrarea si in fisierul exportat?");
    const QString opm = QStringLiteral("Doriti sa salvati lista in fisier OPM (click24)?");
    const QString plati = QStringLiteral("Doriti sa salvati lista pt import plati PlatiSimple?");
    const QString ben = QStringLiteral("Doriti sa salvati lista pt import beneficiari in PlatiSimple?");
    const QString dbf = QStringLiteral("Doriti sa salvati lista in fisier DBF ?");
    const QString xls = QStringLiteral("Doriti sa salvati lista in fisier Excel ?");
    const QString TXT = QStringLiteral("Doriti sa salvati lista in fisier TXT ?");
    const QString vip = QStringLiteral(" AND Ps.VIP=0");
    struct Case {
        int type;
        bool filter;
        bool vipLimit;
        const char* answers;
        QStringList questions;
        QStringList calls;  // "<writer>(<condition>)" with "W" for the WHERE text
    };
    const Case cases[] = {
        {34, false, false, "Y", {txt}, {"BancaRomaneasca(Ps.RestPlata|)"}},
        {34, false, false, "N", {txt}, {}},
        {34, true, false, "YY", {txt, filt}, {"BancaRomaneasca(Ps.RestPlata|W)"}},
        {34, true, false, "YN", {txt, filt}, {"BancaRomaneasca(Ps.RestPlata|)"}},
        {34, true, true, "YN", {txt, filt}, {"BancaRomaneasca(Ps.RestPlata| AND Ps.VIP=0)"}},
        {34, false, true, "YN", {txt, filt}, {"BancaRomaneasca(Ps.RestPlata| AND Ps.VIP=0)"}},
        {34, true, true, "YY", {txt, filt}, {"BancaRomaneasca(Ps.RestPlata|W)"}},
        {1, false, false, "Y", {txt}, {"BancPost(Ps.RestPlata|)"}},
        {3, false, false, "Y", {dbf}, {"Reif(Ps.RestPlata|)"}},
        {2, true, false, "YY", {opm, filt}, {"BCR_TXT_N(Ps.RestPlata|W|.OPM)"}},
        {2, false, false, "NN", {opm, plati}, {}},
        {2, false, false, "NYN", {opm, plati, ben}, {"BCR_TXT_N(Ps.RestPlata||Pl.TXT)"}},
        {2, true, true, "NYNY", {opm, plati, filt, ben},
         {"BCR_TXT_N(Ps.RestPlata| AND Ps.VIP=0|Pl.TXT)", "BCR_TXT_N(Ps.RestPlata| AND Ps.VIP=0|Ben.TXT)"}},
        {11, true, false, "NYY", {dbf, xls, filt}, {"BT_Excel(Ps.RestPlata|Pn.ContPers|W)"}},
        {11, true, false, "YNYY", {dbf, filt, xls, filt},
         {"BTra(Ps.RestPlata|Pn.ContPers|)", "BT_Excel(Ps.RestPlata|Pn.ContPers|W)"}},
        {11, false, false, "NN", {dbf, xls}, {}},
        {8, false, false, "Y", {dbf}, {"BRD(Ps.RestPlata|)"}},
        {32, false, false, "Y", {dbf}, {"BRD_2014(Ps.RestPlata|)"}},
        {33, false, false, "Y", {TXT}, {"BRD_2019_txt(Ps.RestPlata|)"}},
        {37, false, false, "Y", {TXT}, {"BRDVISA_2019_txt(Ps.RestPlata|)"}},
        {38, true, true, "YN", {TXT, filt}, {"BRDSiVISA_2019_txt(Ps.RestPlata| AND Ps.VIP=0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.type).arg(QLatin1String(c.answers)).toStdString());
        GCf_AccLimVIP = c.vipLimit ? 1 : 0;
        state().type(c.type, 1);
        state().tick(QStringLiteral("ck_Filt(1)"), c.filter).text(QStringLiteral("DBtx_LocM"),
                                                                   c.filter ? QStringLiteral("1,2,3") : QString());
        modLsDive::fLsDive = dive;
        const QString where = modLsDive::GetExtraWhereDive();
        modLsDive::fLsDive = nullptr;
        calls.clear();
        const Shown s = print(QLatin1String(c.answers));
        EXPECT_EQ(s.previews, 1);
        EXPECT_EQ(s.questions, c.questions);
        QStringList expected;
        for (const QString& call : c.calls) expected << QString(call).replace(QStringLiteral("|W"), QLatin1Char('|') + where);
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(s.outputGone);
    }
}

// A unit that limits employees by work place, with a user without the right to all of
// them: the card lists are previewed, no file is offered; the payment orders still offer
// theirs, with the access limits and never the window's filters.
TEST_F(BankListsTest, AUserLimitedToSomeWorkPlacesGetsOnlyThePaymentOrders) {
    noBanks();
    bank(1, 19, "RO19");
    bank(2, 5, "RO05");
    GCf_AccLimLM = 1;
    AccesLM = false;
    const QString account = wfZorvexInterface::GetUserName().Account;
    exec(QStringLiteral("DELETE FROM pLMAcces WHERE CUser='%1'").arg(account));
    exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 5, 1, '%1'), "
                        "(1, 2024, 5, 2, '%1')")
             .arg(account));
    state().type(34, 1);
    Shown s = print(QStringLiteral("YY"));
    EXPECT_EQ(s.previews, 1);
    EXPECT_TRUE(s.questions.isEmpty());
    modLsDive::fLsDive = dive;
    const QString limits = modLsDive::AccessLimits();
    modLsDive::fLsDive = nullptr;
    ASSERT_FALSE(limits.isEmpty());
    state().tick(QStringLiteral("ck_Filt(1)"), true).text(QStringLiteral("DBtx_LocM"), QStringLiteral("2"));
    s = print(QStringLiteral("Y"), false, [] { modLsDive::LsExpOrdineBRD(); });
    EXPECT_EQ(s.previews, 1);
    EXPECT_EQ(s.questions, QStringList{QStringLiteral("Doriti salvarea in format ordine de plata?")});
    EXPECT_EQ(calls, QStringList{QStringLiteral("BRDOrdine(Ps.RestPlata|") + limits + QLatin1Char(')')});
}

// The BRD CSV list: its first question before the rows, the bank choice, and the payer
// from the payer combo's chosen item.
TEST_F(BankListsTest, TheBrdCsvListAsksForItsBanksAndHandsOverThePayer) {
    noBanks();
    bank(1, 8, "RO08");
    bank(2, 19, "RO19");
    state().type(36, 1);
    auto* payer = dive->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Banca"));
    ASSERT_TRUE(payer);
    payer->Clear();
    payer->AddItem(Value(int32_t(0)), QStringLiteral("BRD(RO12BRDE)"));
    payer->AddItem(Value(int32_t(1)), QStringLiteral("BCR(RO34RNCB)"));
    const QString only = QStringLiteral("Doriti sa exportati doar persoanele cu cont in BRD?");
    const QString csv = QStringLiteral("Doriti sa salvati lista in fisier CSV ?");
    const struct {
        int item;
        const char* answers;
        int persons;
        const char* call;
    } cases[] = {
        {1, "YY", 1, "BRD_CSV(Ps.RestPlata||0|BCR|RO34RNCB)"},
        {0, "NY", 2, "BRD_CSV(Ps.RestPlata||1|BRD|RO12BRDE)"},
        {1, "YN", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        payer->setID(Value(int32_t(c.item)));
        calls.clear();
        const Shown s = print(QLatin1String(c.answers));
        EXPECT_EQ(s.questions, (QStringList{only, csv}));
        EXPECT_EQ(s.cells.count(QStringLiteral("|RO")), c.persons);
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |Lista de export rest de plata pt. B.R.D|")));
        EXPECT_EQ(calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList());
    }
}

// The title names the amount kind and the bank; a kind without a title word leaves two
// blanks before "pt."; the amount column is "Rest plata" whatever the kind.
TEST_F(BankListsTest, TheTitleNamesTheAmountKindAndTheBank) {
    noBanks();
    bank(2, 2, "RO02");
    exec(QStringLiteral("UPDATE pExtensii SET AvansPC=1 WHERE Marca=2"));
    const QString items = QStringLiteral("1-Rest plata;4-Avans chenzinal;20-RestPlata - Dif rest plata 2");
    const struct {
        int kind;
        const char* title;
    } cases[] = {
        {1, "Lista de export rest de plata pt. B.C.R."},
        {4, "Lista de export avans chenzinal pt. B.C.R."},
        {20, "Lista de export  pt. B.C.R."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        state().type(2, c.kind, items);
        const Shown s = print(QStringLiteral("NN"));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |%1|").arg(QLatin1String(c.title)))) << s.cells.toStdString();
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 05.2024|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R1 C8 R1C8:R2C8 R - |Rest plata|"))) << s.cells.toStdString();
    }
}

// No rows: only the status text; no preview, no question, the output window gone.
// A failing statement: its log, status and box, no list.
TEST_F(BankListsTest, NoRowsOrAFailingStatementDrawNothing) {
    noBanks();
    state().type(34, 1);
    Shown s = print(QStringLiteral("Y"));
    EXPECT_EQ(s.previews, 0);
    // Nobody with an account at the bank: the clerk is told where the account goes.
    ASSERT_EQ(s.questions.size(), 1) << s.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(s.questions.front().contains(
        QStringLiteral("Nu exista inregistrari pentru aceste conditii...\n\nIn lista intra angajatii cu rest de plata "
                       "care au completate, in Date personale, F3 - Date suplimentare, banca Banca Romaneasca si "
                       "contul personal.")))
        << s.questions.front().toStdString();
    EXPECT_TRUE(s.outputGone);
    EXPECT_TRUE(calls.isEmpty());

    host.clear();
    // An amount kind outside the catalogue has no amount expression: the statement fails.
    bank(1, 19, "RO19");
    state().type(34, 99, QStringLiteral("99-Necunoscut"));
    codes::testing::ProgramBoxes boxes;
    s = print(QStringLiteral("Y"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("Eroare la obtinerea recordsetului RcsExpBancaRomaneasca !")))
        << boxes.texts.front().toStdString();
    EXPECT_EQ(s.previews, 0);
    EXPECT_TRUE(host.logged(stravon::LogError,
                            QStringLiteral("Eroare la obtinerea recordsetului RcsExpBancaRomaneasca  - [")));
}

// Every route of the bank lists reaches its builder through the dispatcher.
TEST_F(BankListsTest, TheDispatcherRunsEachBankList) {
    noBanks();
    const struct {
        int type;
        int code;
        const char* title;
    } cases[] = {
        {1, 1, " pt. BancPost"},   {2, 2, " pt. B.C.R."},  {3, 3, " pt. Raiffeissen"},
        {8, 8, " pt. B.R.D"},      {11, 11, " pt. Banca Transilvania"},
        {31, 6, " pt. ING"},       {32, 8, " pt. B.R.D"},  {33, 8, " pt. B.R.D"},
        {34, 19, " pt. Banca Romaneasca"},                 {36, 8, " pt. B.R.D"},
        {37, 88, " pt. B.R.D"},    {38, 88, " pt. B.R.D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        noBanks();
        bank(1, c.code, "RO01");
        state().type(c.type, 1);
        const Shown s = print();
        EXPECT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QStringLiteral("Lista de export rest de plata") + QLatin1String(c.title)));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|Popescu Ion|")));
    }
}

// A bank whose employees have nothing to pay (9) or are inactive (11): no list, the
// status text, and a message that says which employees the list takes.
TEST_F(BankListsTest, ABankWithNothingToPaySaysWhatTheListTakes) {
    const StatusLine status;
    noBanks();
    bank(9, 20, "RO200009");
    bank(11, 20, "RO200011");
    state().type(20, 1);
    const Shown s = print(QStringLiteral("Y"));
    EXPECT_EQ(s.previews, 0);
    ASSERT_EQ(s.questions.size(), 1) << s.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(s.questions.front().startsWith(kNoRowsTold)) << s.questions.front().toStdString();
    EXPECT_TRUE(s.questions.front().contains(QStringLiteral("F3 - Date suplimentare"))) << s.questions.front().toStdString();
    EXPECT_EQ(status.text(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    EXPECT_TRUE(s.outputGone);
}

// The no-card list in the archived April (1 3393, 2 2574, 3 8658, 5 nothing to pay):
// 1 had a card then and has none now, 2 had none then and has one now, 3 has none
// either time. The rest to pay reads the person data of then, an amount kind with a
// condition of its own the person data of now.
TEST_F(BankListsTest, AnArchivedMonthsNoCardListReadsThePersonDataOfItsKind) {
    liststesting::UseListConfiguration(true);
    noBanks();
    exec(QStringLiteral("UPDATE pArhPerson SET CodBanca=0, ContPers=NULL"));
    bank(1, 19, "THEN1", "pArhPerson");
    bank(2, 19, "NOW2");
    modLsDive::fLsDive = dive;
    const struct {
        const char* condition;
        const char* marcas;
    } cases[] = {{"", "2,3"}, {" AND Ex.AvansPC>0", "1,3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(marcas(modLsDive::RcsDiveFaraBsiNeg(QStringLiteral("Ps.RestPlata"), QLatin1String(c.condition), -1)),
                  QLatin1String(c.marcas));
    }
    modLsDive::fLsDive = nullptr;
}

// The bank's file saved from the list's preview, the preview still open: the export
// step runs there, with its question, and closing the preview does not offer it again.
TEST_F(BankListsTest, TheBankFileIsSavedFromThePreviewWithoutClosingIt) {
    noBanks();
    bank(1, 6, "RO06");
    state().type(31, 1);
    if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
    corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
    bool found = false;
    bool openAfterSaving = false;
    const auto opened = QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g,
                                         [&](corvalt::print::PreviewDialog* p) {
        QTimer::singleShot(0, p, [&, p] {
            auto* save = p->findChild<QPushButton*>(QStringLiteral("btBankFile"));
            found = save != nullptr;
            if (save) QTest::mouseClick(save, Qt::LeftButton);
            openAfterSaving = p->isVisible() && calls.size() == 1;
            p->reject();
        });
    });
    QStringList questions;
    const wt::AnswerScope boxes([&](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
        if (q.kind != corvalt::widgets::Question::Box ||
            q.boxName != QLatin1String(corvalt::host::kHalmereMessageBoxName))
            return std::nullopt;
        questions << q.text;
        return corvalt::widgets::Answer{int(q.buttons.indexOf(QStringLiteral("Da"))), {}};
    });
    modLsDive::SelLsDive(dive);
    QObject::disconnect(opened);
    ASSERT_TRUE(found) << "no button for the bank's file in the preview";
    EXPECT_TRUE(openAfterSaving);
    EXPECT_EQ(calls, QStringList{QStringLiteral("BancING(Ps.RestPlata|)")});
    EXPECT_EQ(questions, QStringList{QStringLiteral("Doriti sa salvati lista in fisier txt ?")});
}

}  // namespace
}  // namespace corvalt::lists::banklisttest
