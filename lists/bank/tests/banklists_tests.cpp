// The bank codes' display names, and the bank payment lists: their record sets,
// titles, layout and export questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <deque>

#include "data/DBConnection.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBRecordset.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/cExcelFile.h"
#include "lists/bank/frmPreview.h"
#include "lists/bank/frmRezBanci.h"
#include "platform/print/GridView.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "lists/bank/tests/dive_support.h"
#include "lists/testing/ListKit.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"


namespace {

// The start of the message of a bank list without rows.
const QString kNoRowsTold =
    QStringLiteral("Nu exista inregistrari pentru aceste conditii...\n\nIn lista intra angajatii cu rest de plata");
}  // namespace

namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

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

// What one list showed and asked.
struct Shown {
    int previews = 0;
    QString cells;
    std::vector<int> rowStarts;
    QStringList footers;
    std::optional<std::vector<int32_t>> pageRows;
    QStringList questions;  // the Yes/No boxes, "<flags>|<text>"
    QString pdfText;
    bool outputGone = false;
};

class BankListsTest : public divetest::DiveMonthTest {
protected:
    void SetUp() override {
        DiveMonthTest::SetUp();
        modLsDive::RegisterBankListBuilders();
        modLsDive::RowsPerPageOverride = 0;
        auto& w = modLsDive::Writers();
        const auto plain = [this](const char* name) {
            return [this, name](const QString& a, const QString& c) {
                calls << QStringLiteral("%1(%2|%3)").arg(QLatin1String(name), a, c);
                return int16_t(0);
            };
        };
        w.BancPost = plain("BancPost");
        w.BancING = plain("BancING");
        w.BancaRomaneasca = plain("BancaRomaneasca");
        w.Unicredit = plain("Unicredit");
        w.Reif = plain("Reif");
        w.BRD = plain("BRD");
        w.BRD_2014 = plain("BRD_2014");
        w.BRD_2019_txt = plain("BRD_2019_txt");
        w.BRDVISA_2019_txt = plain("BRDVISA_2019_txt");
        w.BRDSiVISA_2019_txt = plain("BRDSiVISA_2019_txt");
        w.BRDOrdine = plain("BRDOrdine");
        w.Patria_CSV = plain("Patria_CSV");
        w.RaifNou = plain("RaifNou");
        w.BCR_TXT_N = [this](const QString& a, const QString& c, const QString& kind) {
            calls << QStringLiteral("BCR_TXT_N(%1|%2|%3)").arg(a, c, kind);
            return int16_t(0);
        };
        const auto account = [this](const char* name) {
            return [this, name](const QString& a, const QString& acc, const QString& c) {
                calls << QStringLiteral("%1(%2|%3|%4)").arg(QLatin1String(name), a, acc, c);
                return int16_t(0);
            };
        };
        w.BTra = account("BTra");
        w.BT_Excel = account("BT_Excel");
        w.BRD_CSV = [this](const QString& a, const QString& c, int16_t all, const QString& bank, const QString& acc) {
            calls << QStringLiteral("BRD_CSV(%1|%2|%3|%4|%5)").arg(a, c).arg(all).arg(bank, acc);
            return int16_t(0);
        };
    }
    void TearDown() override {
        modLsDive::Writers() = modLsDive::BankWriters::Standard();
        modLsDive::RowsPerPageOverride = 0;
        modLsDive::fLsDive = nullptr;
        modLsDive::CodBanciSel.clear();
        modLsDive::BanciSelOk = false;
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = false;
        AccesVIP = false;
        if (frm_Tabulor) delete frm_Tabulor.data();
        DiveMonthTest::TearDown();
    }

    void exec(const QString& sql) {
        int32_t n = 0;
        DBConn->Execute(sql, n, 0);
    }
    // The person's bank and account in the current person table (and the archived one).
    void bank(int marca, int code, const char* account, const char* table = "pPerson") {
        exec(QStringLiteral("UPDATE %1 SET CodBanca=%2, ContPers=%3 WHERE Cod_Unit=1 AND Marca=%4")
                 .arg(QLatin1String(table))
                 .arg(code)
                 .arg(account ? QStringLiteral("'%1'").arg(QLatin1String(account)) : QStringLiteral("NULL"))
                 .arg(marca));
    }
    void noBanks() { exec(QStringLiteral("UPDATE pPerson SET CodBanca=0, ContPers=NULL")); }

    liststesting::ListState state() { return liststesting::ListState(dive); }

    // The employees of a record set, in its order.
    static QString marcas(const modLsDive::Rows& rs) {
        if (!rs) return QStringLiteral("<none>");
        QStringList out;
        std::vector<int> numbers;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) numbers.push_back(rs->GetFldAsLong(QStringLiteral("Marca")));
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers) out << QString::number(n);
        return out.join(QLatin1Char(','));
    }

    // Prints the chosen list type from the window; the Yes/No boxes answered in turn
    // ('Y' Yes, anything else No; No once the answers run out).
    Shown print(const QString& answers = QString(), bool withPdf = false, const std::function<void()>& run = {}) {
        Shown out;
        // The builder draws into this output window; what the preview shows is read as
        // it opens, before any page is drawn.
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        QPointer<frmC_Tabulor> output = frm_Tabulor;
        corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
        const auto opened = QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g,
                                             [&](corvalt::print::PreviewDialog* p) {
            ++out.previews;
            out.pageRows = LsPageRows;
            out.cells = liststesting::CellDump(*g);
            const corvalt::print::PageLayout layout = g->layout();
            out.rowStarts = layout.rowStarts();
            for (int page = 0; page < layout.pageCount(); ++page) {
                g->firePageEvent(layout, page);
                QStringList texts;
                for (const auto& line : g->pageSetup().footer)
                    for (const auto& part : line)
                        if (!part.text.isEmpty()) texts << part.text;
                out.footers << texts.join(QStringLiteral("; "));
            }
            if (withPdf) out.pdfText = pdfText(*g);
            QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
        });
        std::deque<QChar> keys(answers.begin(), answers.end());
        const wt::AnswerScope boxes([&](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
            if (q.kind != corvalt::widgets::Question::Box ||
                q.boxName != QLatin1String(corvalt::host::kHalmereMessageBoxName))
                return std::nullopt;
            out.questions << q.text;
            if (q.buttons.size() == 1) return corvalt::widgets::Answer{0, {}};  // a message: OK
            const bool yes = !keys.empty() && keys.front() == QLatin1Char('Y');
            if (!keys.empty()) keys.pop_front();
            return corvalt::widgets::Answer{int(q.buttons.indexOf(yes ? QStringLiteral("Da") : QStringLiteral("Nu"))), {}};
        });
        if (run) {
            modLsDive::fLsDive = dive;
            run();
            modLsDive::fLsDive = nullptr;
        } else {
            modLsDive::SelLsDive(dive);
        }
        QObject::disconnect(opened);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        out.outputGone = !frm_Tabulor && !output;
        return out;
    }
    static QString pdfText(corvalt::print::TabulorGrid& g);

    QStringList calls;
};

QString BankListsTest::pdfText(corvalt::print::TabulorGrid& g) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    if (!g.WritePdf(pdf) || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return QString();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    tool.waitForFinished(20000);
    return QString::fromUtf8(tool.readAllStandardOutput());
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

}  // namespace

namespace {

QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/banklists/") + QLatin1String(name) +
            QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll());
}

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

}  // namespace

namespace {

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

}  // namespace

namespace {

QString titleOf(const QString& cells) {
    for (const QString& line : cells.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("H6.2 |"))) return line.mid(6).chopped(1);
    return QString();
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
        if (c.title) EXPECT_EQ(titleOf(s.cells), QLatin1String(c.title));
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

}  // namespace

namespace {

// The rows of a list's column pairs (c1 and c2 of each row from 3 on), sorted.
QStringList pairs(const QString& cells, int c1, int c2) {
    std::map<int, QStringList> rows;
    static const QRegularExpression cell(QStringLiteral("^R(\\d+) C(\\d+) \\S+ \\S \\S \\|(.*)\\|$"));
    for (const QString& line : cells.split(QLatin1Char('\n'))) {
        const auto m = cell.match(line);
        if (!m.hasMatch() || m.captured(1).toInt() < 3) continue;
        const int c = m.captured(2).toInt();
        if (c == c1 || c == c2) rows[m.captured(1).toInt()] << m.captured(3);
    }
    QStringList out;
    for (const auto& [r, texts] : rows) out << texts.join(QLatin1Char('='));
    out.sort();
    return out;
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

}  // namespace

namespace {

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

}  // namespace

namespace {

// The bank picker, answered with real keys: the banks the unit's employees use (code
// 10 under both its names; 22 and 88 have no row; a bank used only in another unit is
// not offered), F9 with every row ticked or none, F10 after an earlier pick.
TEST_F(BankListsTest, TheBankPickerKeepsTheTickedBanks) {
    noBanks();
    bank(1, 10, "RO10");
    bank(2, 8, "RO08");
    bank(6, 88, "RO88");
    bank(7, 22, "RO22");
    exec(QStringLiteral("UPDATE pPerson SET Cod_Unit=2, CodBanca=19 WHERE Marca=12"));  // another unit's
    struct Step {
        const char* name;
        bool untickAll;
        Qt::Key key;
        QString codes;  // CodBanciSel after
        bool ok;
    };
    const Step steps[] = {
        {"every row ticked", false, Qt::Key_F9, QStringLiteral("8,10,10"), true},
        {"F10 keeps the pick", false, Qt::Key_F10, QStringLiteral("8,10,10"), false},
        {"every row unticked", true, Qt::Key_F9, QString(), false},
    };
    QStringList shown;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        wt::WindowWatch picker(
            [] { return wt::activeModal<lists::frmRezBanci>(); },
            [&](QWidget* w) {
                auto* p = static_cast<lists::frmRezBanci*>(w);
                corvalt::print::TabulorGrid* g = p->grid();
                shown.clear();
                for (int r = 1; r <= g->GetRowCount(); ++r) shown << g->GetCellValue(r, 2);
                shown.sort();
                auto* view = g->findChild<corvalt::print::GridView*>();
                for (int r = 1; st.untickAll && r <= g->GetRowCount(); ++r) {
                    g->SetCurrentCell(r, 1);
                    QTest::keyClick(view, Qt::Key_Space);
                }
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, st.key);
            });
        lists::frmRezBanci::Pick(dive);
        ASSERT_EQ(picker.acted(), 1);
        EXPECT_EQ(shown, (QStringList{QStringLiteral("BRD"), QStringLiteral("HVB"), QStringLiteral("Unicredit")}));
        QStringList codes = modLsDive::CodBanciSel.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(codes.join(QLatin1Char(',')), st.codes);
        EXPECT_EQ(modLsDive::BanciSelOk, st.ok);
    }
}

}  // namespace

namespace {

// The month in the transfer preview's header: two digits, a point, four digits.
TEST_F(BankListsTest, TheTransferPreviewHeaderNamesTheMonth) {
    GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
    const int year = GCf_A_s, month = GCf_L_s;
    for (const auto& [m, text] : {std::pair{3, "SC Test SRL :: [03.2024]"}, std::pair{11, "SC Test SRL :: [11.2024]"}}) {
        GCf_L_s = int16_t(m);
        lists::frmPreview w;
        EXPECT_EQ(w.header()->text(), QLatin1String(text));
    }
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
}

// List type 258: the chosen banks' transfers in one grid, by bank and name; F9 only
// logs, F10 and the close box both close it.
TEST_F(BankListsTest, TheTransferPreviewShowsTheChosenBanksByBankAndName) {
    noBanks();
    bank(1, 8, "RO08a");
    bank(7, 8, "RO08b");
    bank(2, 2, "RO02");
    bank(6, 6, "RO06");
    bank(8, 19, "RO19");  // not chosen
    modLsDive::CodBanciSel = QStringLiteral("2, 8, 6");
    modLsDive::BanciSelOk = true;
    state().type(258, 1);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        host.clear();
        QStringList rows;
        wt::WindowWatch preview(
            [] { return wt::activeModal<lists::frmPreview>(); },
            [&](QWidget* w) {
                corvalt::print::TabulorGrid* g = static_cast<lists::frmPreview*>(w)->grid();
                for (int r = 1; r <= g->GetRowCount(); ++r)
                    rows << g->GetCellValue(r, 6) + QLatin1Char('/') + g->GetCellValue(r, 2);
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F9);
                if (closeBox)
                    w->close();
                else
                    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F10);
            });
        const Shown s = print(QString(), false, [] { modLsDive::LsDiveBanci(258); });
        ASSERT_EQ(preview.acted(), 1);
        EXPECT_EQ(s.previews, 0);
        EXPECT_EQ(rows, (QStringList{QStringLiteral("BCR/Ionescu Maria"), QStringLiteral("BRD/Dobre Elena"),
                                     QStringLiteral("BRD/Popescu Ion"), QStringLiteral("ING/Stan Gheorghe")}));
        EXPECT_TRUE(host.logged(stravon::LogInfo, QStringLiteral("frmPreview::SaveContextReport")));
        EXPECT_TRUE(s.outputGone);
        EXPECT_FALSE(wt::activeModal<lists::frmPreview>());
    }
}

}  // namespace

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The worksheet writer's bytes, by hand from the record layouts: the opening records,
// the file of no cell (8 + 6 + 24 format records of 5 bytes and 256 characters + the
// code page record of 6 + the closing 4 = 400 bytes), the page breaks sorted, a label,
// a column width.
TEST(ExcelFileTest, TheRecordsAreWrittenAsTheFormatLaysThemOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file, longer than nothing");
    }
    lists::cExcelFile x;
    ASSERT_EQ(x.CreateFile(path), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const QByteArray empty = fileBytes(path);
    EXPECT_EQ(empty.size(), 400);
    EXPECT_TRUE(empty.startsWith(hex("09 00 04 00 02 00 0A 00 1F 00 02 00 17 00 1E 00 08 00 07") + "General"));
    // After the formats, the code page the texts are written in: 1250 = 0x04E2.
    EXPECT_TRUE(empty.endsWith(hex("1E 00 02 00 01") + "@" + hex("42 00 02 00 E2 04 0A 00 00 00")));
    EXPECT_FALSE(empty.contains(hex("1B 00")));

    const QByteArray formats = empty.left(empty.size() - 4);
    const struct {
        const char* name;
        std::function<void(lists::cExcelFile&)> calls;
        const char* added;  // the bytes after the formats, before the closing record
    } cases[] = {
        {"page breaks above 30, 10, 20",
         [](lists::cExcelFile& f) {
             for (int r : {30, 10, 20}) f.InsertHorizPageBreak(r);
         },
         "1B 00 08 00 03 00 09 00 13 00 1D 00"},
        {"the label abc at A1", [](lists::cExcelFile& f) { f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("abc"))); },
         "04 00 0B 00 00 00 00 00 00 00 00 03 61 62 63"},
        {"columns 1 to 3 of 20", [](lists::cExcelFile& f) { f.SetColumnWidth(1, 3, 20); }, "24 00 04 00 00 02 00 14"},
        {"the integer 300 at B3, font 64 and format 2, right",
         [](lists::cExcelFile& f) { f.WriteValue(0, 64, 3, 0, 3, 2, Value(int32_t(300)), 2); },
         "02 00 09 00 02 00 01 00 00 42 03 2C 01"},
        // The format's integer cell is unsigned: -7 goes as the number -7.0.
        {"the integer -7 at A1", [](lists::cExcelFile& f) { f.WriteValue(0, 0, 0, 0, 1, 1, Value(int32_t(-7))); },
         "03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1C C0"},
        // Romanian letters in the installation's code page (CP1250: 0xAA, 0xE3).
        {"a label with Romanian letters",
         [](lists::cExcelFile& f) { f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("\u015E\u0103"))); },
         "04 00 0A 00 00 00 00 00 00 00 00 02 AA E3"},
        {"the number 1.5 at A1", [](lists::cExcelFile& f) { f.WriteValue(1, 0, 0, 0, 1, 1, Value(1.5)); },
         "03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F"},
        {"a font, a header and a footer",
         [](lists::cExcelFile& f) {
             f.SetFont(QStringLiteral("Arial"), 10, 1);
             f.SetHeader(QStringLiteral("H"));
             f.SetFooter(QStringLiteral("F"));
         },
         "31 00 0A 00 C8 00 01 00 05 41 72 69 61 6C 14 00 02 00 01 48 15 00 02 00 01 46"},
        {"grid lines, protection and the left margin",
         [](lists::cExcelFile& f) {
             f.PrintGridLines(true);
             f.ProtectSpreadsheet(false);
             f.SetMargin(lists::cExcelFile::Left, 0.5);
         },
         "2B 00 02 00 01 00 12 00 02 00 00 00 26 00 08 00 00 00 00 00 00 00 E0 3F"},
        // Values that do not fit their fields: status 6, nothing written.
        {"what does not fit",
         [](lists::cExcelFile& f) {
             EXPECT_EQ(f.WriteValue(0, 0, 0, 0, 1, 1, Value(int32_t(40000))), 6);
             EXPECT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QString(256, QLatin1Char('x')))), 6);
             EXPECT_EQ(f.SetColumnWidth(1, 1, 128), 6);
             EXPECT_EQ(f.SetColumnWidth(0, 1, 10), 6);
             EXPECT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("\u65E5"))), 6);
             EXPECT_EQ(f.WriteValue(0, 0, 256, 0, 1, 1, Value(int32_t(1))), 6);
             EXPECT_EQ(f.SetFilePassword(QString()), 5);
             EXPECT_EQ(f.SetFilePassword(QString(16, QLatin1Char('p'))), 6);
             EXPECT_EQ(f.SetFilePassword(QStringLiteral("\u65E5")), 6);
             // Letters beyond ASCII are refused: readers turn them into bytes each their own way.
             EXPECT_EQ(f.SetFilePassword(QStringLiteral("Sal\u0103riu")), 6);
             EXPECT_EQ(f.WriteValue(9, 0, 0, 0, 1, 1, Value(int32_t(1))), 0);  // no such kind: nothing
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lists::cExcelFile f;
        ASSERT_EQ(f.CreateFile(path), 0);
        c.calls(f);
        ASSERT_EQ(f.CloseFile(), 0);
        EXPECT_EQ(fileBytes(path).toHex(' '), (formats + hex(c.added) + hex("0A 00 00 00")).toHex(' '));
    }
    // The password record holds the key and the verifier, never the password; the
    // data of the records after it is obfuscated, their headers stay plain.
    {
        lists::cExcelFile f;
        ASSERT_EQ(f.CreateFile(path), 0);
        ASSERT_EQ(f.SetFilePassword(QStringLiteral("parola")), 0);
        EXPECT_EQ(f.SetFilePassword(QStringLiteral("alta")), 5);
        ASSERT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("abc"))), 0);
        ASSERT_EQ(f.CloseFile(), 0);
        const QByteArray bytes = fileBytes(path);
        ASSERT_EQ(bytes.size(), formats.size() + 8 + 15 + 4);
        const QByteArray pass = bytes.mid(formats.size(), 8);
        EXPECT_TRUE(pass.startsWith(hex("2F 00 04 00")));
        EXPECT_FALSE(bytes.contains("parola"));
        const QByteArray label = bytes.mid(formats.size() + 8, 15);
        EXPECT_TRUE(label.startsWith(hex("04 00 0B 00")));
        EXPECT_NE(label, hex("04 00 0B 00 00 00 00 00 00 00 00 03 61 62 63"));
        EXPECT_TRUE(bytes.endsWith(hex("0A 00 00 00")));
    }
    // The code page record's number for the names the installation may be set to.
    for (const auto& [name, number] : std::vector<std::pair<const char*, int>>{
             {"CP1250", 1250}, {"WINDOWS-1252", 1252}, {"cp852", 852}, {"ISO-8859-2", 28592}, {"UTF-8", 65001}, {"KOI8-R", 0}})
        EXPECT_EQ(lists::cExcelFile::codePageNumber(QLatin1String(name)), number) << name;
    // Closing what was never created does nothing.
    lists::cExcelFile never;
    EXPECT_EQ(never.CloseFile(), 0);
}

// LibreOffice converting a worksheet file to CSV (UTF-8) with a profile of its own.
// Without a password the plain command line converts it; with one, a macro of that
// profile loads the file with the password and stores it. What it wrote, or "<none>"
// when it could not open the file.
QString officeCsv(const QString& office, const QTemporaryDir& dir, const QString& path,
                  const QString& password = QString()) {
    const QString profile = dir.filePath(QStringLiteral("profile"));
    const QString csvPath = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    QFile::remove(csvPath);
    QStringList args{QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString()};
    if (password.isNull()) {
        args << QStringLiteral("--convert-to") << QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76")
             << QStringLiteral("--outdir") << QFileInfo(path).absolutePath() << path;
    } else {
        const QString basic = profile + QStringLiteral("/user/basic/Standard");
        QDir().mkpath(basic);
        const auto write = [](const QString& file, const QByteArray& text) {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
        };
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        write(profile + QStringLiteral("/user/basic/script.xlc"),
              head + "<!DOCTYPE library:libraries PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"libraries.dtd\">\n"
                     "<library:libraries xmlns:library=\"http://openoffice.org/2000/library\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
                     " <library:library library:name=\"Standard\" xlink:href=\"$(USER)/basic/Standard/script.xlb/\" xlink:type=\"simple\" library:link=\"false\"/>\n"
                     "</library:libraries>\n");
        write(basic + QStringLiteral("/script.xlb"),
              head + "<!DOCTYPE library:library PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"library.dtd\">\n"
                     "<library:library xmlns:library=\"http://openoffice.org/2000/library\" library:name=\"Standard\" library:readonly=\"false\" library:passwordprotected=\"false\">\n"
                     " <library:element library:name=\"Csv\"/>\n</library:library>\n");
        write(basic + QStringLiteral("/Csv.xba"),
              head + "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"module.dtd\">\n"
                     "<script:module xmlns:script=\"http://openoffice.org/2000/script\" script:name=\"Csv\" script:language=\"StarBasic\">\n"
                     "Sub Convert(src As String, pw As String, dst As String)\n"
                     "  On Error GoTo done\n"
                     "  Dim a(1) As New com.sun.star.beans.PropertyValue\n"
                     "  a(0).Name = \"Hidden\" : a(0).Value = True\n"
                     "  a(1).Name = \"Password\" : a(1).Value = pw\n"
                     "  Dim doc As Object\n"
                     "  doc = StarDesktop.loadComponentFromURL(ConvertToURL(src), \"_blank\", 0, a())\n"
                     "  If IsNull(doc) Then GoTo done\n"
                     "  Dim b(1) As New com.sun.star.beans.PropertyValue\n"
                     "  b(0).Name = \"FilterName\" : b(0).Value = \"Text - txt - csv (StarCalc)\"\n"
                     "  b(1).Name = \"FilterOptions\" : b(1).Value = \"44,34,76\"\n"
                     "  doc.storeToURL(ConvertToURL(dst), b())\n"
                     "  doc.close(True)\n"
                     "done:\n"
                     "  StarDesktop.terminate()\n"
                     "End Sub\n</script:module>\n");
        const auto quoted = [](QString t) { return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
        args << QStringLiteral("macro:///Standard.Csv.Convert(%1,%2,%3)")
                    .arg(quoted(path), quoted(password), quoted(csvPath));
    }
    QProcess tool;
    tool.start(office, args);
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        tool.waitForFinished();
        return QStringLiteral("<timed out>");
    }
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
    return QString::fromUtf8(csv.readAll()).trimmed().replace(QStringLiteral("\r"), QString());
}

// A sheet with a password opens in LibreOffice with that password only, and its
// Romanian letters read back as the code page wrote them.
TEST(ExcelFileTest, APasswordedSheetOpensWithItsPasswordOnly) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parolat.xls"));
    lists::cExcelFile f;
    ASSERT_EQ(f.CreateFile(path), 0);
    ASSERT_EQ(f.SetFilePassword(QStringLiteral("Salariu7")), 0);
    f.SetColumnWidth(1, 2, 20);
    f.XWriteValue(1, 1, Value(QStringLiteral("\u015Etefan \u0162\u0103ran")), lists::cExcelFile::Text);
    f.XWriteValue(1, 2, Value(int32_t(3510)), lists::cExcelFile::Integer);
    f.XWriteValue(2, 1, Value(QStringLiteral("\u00CEnsur\u0103\u021Bel")), lists::cExcelFile::Text);
    f.XWriteValue(2, 2, Value(2340.5), lists::cExcelFile::Number);
    f.InsertHorizPageBreak(2);
    ASSERT_EQ(f.CloseFile(), 0);
    const QString expected = QStringLiteral("\u015Etefan \u0162\u0103ran,3510\n\u00CEnsur\u0103\u0163el,2340.5");
    const struct {
        const char* name;
        QString password;  // null: the plain command line
        QString csv;
    } cases[] = {
        {"no password given", QString(), QStringLiteral("<none>")},
        {"a wrong password", QStringLiteral("salariu7"), QStringLiteral("<none>")},
        {"an empty password", QString(""), QStringLiteral("<none>")},
        {"the password", QStringLiteral("Salariu7"), expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(officeCsv(office, dir, path, c.password), c.csv);
    }
}

// A small sheet read back by an independent reader (LibreOffice converting it to CSV).
TEST(ExcelFileTest, ASmallSheetReadsBackCellByCell) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foaie.xls"));
    lists::cExcelFile f;
    ASSERT_EQ(f.CreateFile(path), 0);
    f.SetColumnWidth(1, 2, 20);
    f.XWriteValue(1, 1, Value(QStringLiteral("Nume")), lists::cExcelFile::Text);
    f.XWriteValue(1, 2, Value(QStringLiteral("Suma")), lists::cExcelFile::Text);
    f.XWriteValue(2, 1, Value(QStringLiteral("Popescu Ion")), lists::cExcelFile::Text);
    f.XWriteValue(2, 2, Value(int32_t(3510)), lists::cExcelFile::Integer);
    f.XWriteValue(3, 1, Value(QStringLiteral("Stan Gheorghe")), lists::cExcelFile::Text);
    f.XWriteValue(3, 2, Value(2340.5), lists::cExcelFile::Number);
    f.XWriteValue(4, 2, Value(int32_t(-7)), lists::cExcelFile::Integer);  // read as -7, not 65529
    f.InsertHorizPageBreak(3);
    ASSERT_EQ(f.CloseFile(), 0);
    EXPECT_EQ(officeCsv(office, dir, path).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Nume,Suma"), QStringLiteral("Popescu Ion,3510"),
                           QStringLiteral("Stan Gheorghe,2340.5"), QStringLiteral(",-7")}));
}

}  // namespace

namespace {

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

}  // namespace

namespace {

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

// A host of the test's own, so that the status line keeps its text.
struct StatusLine {
    QTemporaryDir folder;
    std::unique_ptr<corvalt::host::ZorvexHost> workspace;
    StatusLine() {
        corvalt::host::HostOptions options;
        options.hostFolder = folder.path();
        workspace = std::make_unique<corvalt::host::ZorvexHost>(options);
    }
    QString text() const { return wfZorvexInterface::GetTextLCD(); }
};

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

// The transfer preview after a pick that ticked nothing, and after a cancelled picker
// that follows a pick with rows: no window, no failing statement, the status text
// alone.
TEST_F(BankListsTest, TheTransferPreviewNeedsAConfirmedPick) {
    const StatusLine status;
    noBanks();
    bank(2, 2, "RO02");
    state().type(258, 1);
    const struct {
        const char* name;
        const char* picked;
        bool confirmed;
    } cases[] = {{"nothing ticked", "", true}, {"picker cancelled", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modLsDive::CodBanciSel = QLatin1String(c.picked);
        modLsDive::BanciSelOk = c.confirmed && *c.picked != 0;
        host.clear();
        wfZorvexInterface::SetTextLCD(QString());
        codes::testing::ProgramBoxes boxes;
        wt::WindowWatch preview([] { return wt::activeModal<lists::frmPreview>(); },
                                [](QWidget* w) { w->close(); });
        const Shown s = print(QString(), false, [] { modLsDive::LsDiveBanci(258); });
        EXPECT_EQ(preview.acted(), 0);
        EXPECT_EQ(s.previews, 0);
        EXPECT_EQ(status.text(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        // An empty list of codes never reaches the server as "in ()".
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(host.logged(stravon::LogError, QStringLiteral("RcsDiveBanci")));
        EXPECT_TRUE(s.outputGone);
    }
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
