// The co-insured and the sick-leave certificates windows of one insured person, driven
// by keys, and the person's contribution record below the certificates: a new row's
// defaults and its key read back, the refused deletion, the cell and row rules, the
// status-line descriptions, the certificate and its record written together, the
// record made from the calculation bases or empty, its months and daily average, its
// removal with the last certificate, and the archived month.
#include "ass_support.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DeclAsS1.h"
#include "declarations/frmC_DeclAsS2.h"
#include "declarations/modDeclAsS.h"
#include "declarations/frmC_DeclCM2.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/host/ZorvexHost.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace {

using asstest::rows;
using asstest::text;
using corvalt::Value;
using declarations::frmC_DeclAsS2;
using declarations::frmC_DeclCM2;

// The program's boxes while it lives: their texts and details; Yes while `yes` holds
// and the box has it, else closed (No).
using Answers = decltest::Answers;

// 101 POPA ANA with two co-insured persons and two certificates; 102 IONESCU DAN with
// neither; both have calculation bases (ass_support.h: days Z_Con i, Z_PSan 10 + i,
// amounts Bz_PSan marca x 10 + i + 0.5 for the i-th month).
class AssCoInsTest : public asstest::AssTest {
protected:
    void useMonth(int year, int month, bool archived = false) {
        asstest::UseMonth(year, month, archived);
        asstest::StoreMonth(year, month, archived);
        const QString p = asstest::pfx(archived);
        const QString ym = QStringLiteral("1,%1,%2").arg(year).arg(month);
        for (const auto& [m, cnp, nume, prenume, fund] :
             {std::tuple{101, "2800101400018", "POPA", "ANA", 1}, std::tuple{102, "1790202400027", "IONESCU", "DAN", 2}})
            exec(QStringLiteral("INSERT INTO %1XAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS) VALUES "
                                "(%2,%3,'%4','%5','%6',%7)")
                     .arg(p, ym)
                     .arg(m)
                     .arg(QLatin1String(cnp), QLatin1String(nume), QLatin1String(prenume))
                     .arg(fund));
        for (const auto& [cnp, nume, tip] : {std::tuple{"1810303400011", "POP", 1}, std::tuple{"1500505400033", "POPA", 2}})
            exec(QStringLiteral("INSERT INTO %1XAs3b (Cod_Unit,An,Ln,Marca,CNPC,NumeC,PrenumeC,TipCoAs) VALUES "
                                "(%2,101,'%3','%4','ION',%5)")
                     .arg(p, ym, QLatin1String(cnp), QLatin1String(nume))
                     .arg(tip));
        for (const auto& [serie, numar, cod] : {std::tuple{"AB", "1001", "07"}, std::tuple{"AB", "1002", "01"}})
            exec(QStringLiteral("INSERT INTO %1XAsCMA2 (Cod_Unit,An,Ln,Marca,TipD,Tip_Rectif,Zi_Lucrat,Serie_CCM,"
                                "Numar_CCM,Zi_Pre,Zi_FN,Cod_Indemn) VALUES (%2,101,0,' ',21,'%3','%4',5,2,'%5')")
                     .arg(p, ym, QLatin1String(serie), QLatin1String(numar), QLatin1String(cod)));
    }
    void SetUp() override {
        AssTest::SetUp();
        GCf_DenUnit = Value(QStringLiteral("SC Exemplu SRL"));
    }
    void TearDown() override {
        for (QPointer<wfForm>* w : {&coins, &certs})
            if (*w) {
                (*w)->close();
                delete w->data();
            }
        frmC_DeclCM2::BeforeCertificatePost = nullptr;
        GCf_DenUnit = Value();
        AssTest::TearDown();
    }
    // The insured-persons list on the employee's row, as the insured window holds it.
    std::shared_ptr<stravon::DBRecordset> insuredRow(int marca) {
        insured = DBConn->Execute(QStringLiteral("SELECT Marca,Nume,Prenume,CNP,Cod_CAsS FROM %1XAs3a WHERE Cod_Unit=1 AND "
                                                 "An=%2 AND Ln=%3 ORDER BY Marca")
                                      .arg(asstest::pfx(InArh))
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        const int32_t at = insured->Search(Value(QStringLiteral("Marca")), Value(int32_t(marca)), 0);
        EXPECT_GE(at, 0);
        insured->Move(at);
        return insured;
    }
    template <typename W>
    W* open(QPointer<wfForm>& slot, int marca) {
        auto* w = new W(insuredRow(marca));
        slot = w;
        EXPECT_TRUE(w->Init());
        EXPECT_TRUE(w->Form_Load());
        w->show();
        w->activateWindow();
        corvalt::widgets::testing::settle();
        return w;
    }
    frmC_DeclAsS2* openCoIns(int marca) { return open<frmC_DeclAsS2>(coins, marca); }
    frmC_DeclCM2* openCerts(int marca) { return open<frmC_DeclCM2>(certs, marca); }
    static void key(QWidget* w, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : w, k);
        corvalt::widgets::testing::settle();
    }
    static QStringList shownActions(wfForm* w) {
        QStringList out;
        for (const auto& a : w->Actions()->NewEnum())
            if (a->Visible()) out << a->Name();
        return out;
    }
    static int16_t column(lattora::DBGrid* g, const char* field) {
        for (int16_t i = 0; i < g->Columns()->Count(); ++i)
            if (g->Columns()->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0) return i;
        ADD_FAILURE() << field;
        return -1;
    }
    // The value typed into a cell: the grid's after-edit event, then the field when kept.
    static bool type(frmC_DeclCM2* w, const char* field, Value v, Value* stored = nullptr) {
        bool cancel = false;
        w->grid()->RaiseAfterColEdit(column(w->grid(), field), v, cancel);
        if (!cancel) w->certificates()->Fields()->Item(QLatin1String(field))->setValue(v);
        if (stored) *stored = v;
        return !cancel;
    }
    static QString stag(const char* columns, int marca = 101, const char* table = "pXAsCMStag") {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=%3").arg(QLatin1String(columns), QLatin1String(table))
                        .arg(marca))
            .join(QLatin1Char(';'));
    }

    std::shared_ptr<stravon::DBRecordset> insured;
    QPointer<wfForm> coins;
    QPointer<wfForm> certs;
};

// ---- Co-insured persons

TEST_F(AssCoInsTest, APersonWithoutCoInsuredIsOfferedOnlyHelpAddAndExit) {
    useMonth(2024, 5);
    Answers answers;
    auto* w = openCoIns(102);
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actAdd"), QStringLiteral("actCancel")}));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_CoAsLa"))->text(),
              QStringLiteral("Coasigurati la marca: 102 - IONESCU DAN"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Declaratii AsS - SC Exemplu SRL"));
    auto type = w->coInsured()->Fields()->Item(QStringLiteral("TipCoAs"));
    EXPECT_EQ(type->StyleData(), QStringLiteral("0-?;1-Sot/Sotie;2-Parinte"));
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.all().toStdString();
}

TEST_F(AssCoInsTest, ANewCoInsuredIsAddedWithItsKeyThenChangedAndDeleted) {
    useMonth(2024, 5);
    Answers answers;
    auto* w = openCoIns(102);
    key(w, Qt::Key_F8);
    ASSERT_EQ(w->mode(), frmC_DeclAsS2::Adding);
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actValid"), QStringLiteral("actRenunt")}));
    const auto f = [&](const char* n) { return w->coInsured()->Fields()->Item(QLatin1String(n)); };
    EXPECT_EQ(f("Marca")->Value().toInt32(), 102);
    EXPECT_EQ(f("NumeC")->Value().toText(), QStringLiteral("IONESCU"));
    EXPECT_EQ(f("PrenumeC")->Value().toText(), QStringLiteral("PRENUME"));
    EXPECT_EQ(f("TipCoAs")->Value().toInt32(), 0);
    f("CNPC")->setValue(Value(QStringLiteral("1810303400099")));
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->mode(), frmC_DeclAsS2::Browsing) << answers.all().toStdString();
    const QString id = text(QStringLiteral("SELECT IdCoAs FROM pXAs3b WHERE Marca=102"));
    EXPECT_EQ(f("IdCoAs")->Value().toInvariantString(), id);
    EXPECT_TRUE(shownActions(w).contains(QStringLiteral("actMod")));

    // The key read back lets the change and the deletion find the row.
    key(w, Qt::Key_F6);
    ASSERT_EQ(w->mode(), frmC_DeclAsS2::Editing);
    f("PrenumeC")->setValue(Value(QStringLiteral("MARIA")));
    f("TipCoAs")->setValue(Value(int32_t(1)));
    key(w, Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("SELECT IdCoAs,Cod_Unit,An,Ln,CNPC,NumeC,PrenumeC,TipCoAs FROM pXAs3b WHERE Marca=102")),
              QStringList{id + QStringLiteral("|1|2024|5|1810303400099|IONESCU|MARIA|1")});
    answers.yes = true;
    key(w, Qt::Key_F5);
    EXPECT_EQ(answers.texts.value(0), QStringLiteral("Stergeti coasiguratul : IONESCU MARIA ?"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3b WHERE Marca=102")), QStringLiteral("0"));
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actAdd"), QStringLiteral("actCancel")}));
}

TEST_F(AssCoInsTest, RefusingTheDeletionLeavesTheCoInsuredAndSaysSo) {
    useMonth(2024, 5);
    Answers answers;
    answers.yes = false;
    auto* w = openCoIns(101);
    const QStringList before = rows(QStringLiteral("SELECT * FROM pXAs3b ORDER BY IdCoAs"));
    ASSERT_EQ(before.size(), 2);
    key(w, Qt::Key_F5);
    EXPECT_EQ(answers.texts, (QStringList{QStringLiteral("Stergeti coasiguratul : POP ION ?"),
                                          QStringLiteral("Ati renuntat la stergerea asiguratului ...")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM pXAs3b ORDER BY IdCoAs")), before);
    EXPECT_TRUE(shownActions(w).contains(QStringLiteral("actDel")));
}

TEST_F(AssCoInsTest, AnArchivedMonthReadsAndWritesOnlyItsOwnCoInsured) {
    useMonth(2023, 12, true);
    Answers answers;
    auto* w = openCoIns(101);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 12.2023 (A) "));
    EXPECT_EQ(w->coInsured()->RecCount(), 2);
    key(w, Qt::Key_F8);
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->mode(), frmC_DeclAsS2::Browsing) << answers.all().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pArhXAs3b WHERE Marca=101")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3b")), QStringLiteral("0"));
    EXPECT_EQ(w->coInsured()->Fields()->Item(QStringLiteral("IdCoAs"))->Value().toInvariantString(),
              text(QStringLiteral("SELECT MAX(IdCoAs) FROM pArhXAs3b")));
}

// ---- Certificates

TEST_F(AssCoInsTest, EachCellRuleKeepsOrRefusesItsValue) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(101);
    key(w, Qt::Key_F8);
    ASSERT_EQ(w->mode(), frmC_DeclCM2::Adding);
    struct Case {
        const char* field;
        Value typed;
        bool accepted;
        const char* stored;   // as kept, when accepted
        const char* message;  // the box, when refused (or ValData's own)
    };
    const Value none;
    // clang-format off
    const std::vector<Case> cases = {
        {"TipD",       none,              true,  "0",          nullptr},
        {"TipD",       Value(2),          false, nullptr,      "Tipul declaratiei poate fi numai Ini sau Rec ..."},
        {"Tip_Rectif", Value(" a "),      true,  "A",          nullptr},
        {"Tip_Rectif", Value(""),         true,  " ",          nullptr},
        {"Tip_Rectif", Value("x"),        false, nullptr,      "Tipul rectificarii poate fi numai A, M, S ..."},
        {"Zi_Lucrat",  Value(21),         true,  "21",         nullptr},
        {"Zi_Lucrat",  Value(20),         false, nullptr,      "Zile lucratoare in luna incorect (21) ..."},
        {"Tot_Zi_Luc", Value(21),         true,  "21",         nullptr},
        {"Tot_Zi_Luc", Value(22),         false, nullptr,      "Zile lucrate in luna incorect (0 - 21) ..."},
        {"Serie_CCM",  Value(" ab "),     true,  "AB",         nullptr},
        {"Serie_CCM",  Value("  "),       false, nullptr,      "Seria certificatului de concediu medical nu poate fi goala ..."},
        {"Numar_CCM",  none,              false, nullptr,      "Numarul certificatului de concediu medical nu poate fi gol ..."},
        {"DataI",      Value("5/3/2008"), true,  "2008-03-05", nullptr},
        {"DataI",      none,              true,  "",           nullptr},
        {"DataI",      Value("01/04/2008"), false, nullptr,    "Ziua de inceput a concediului medical nu e in luna curenta ..."},
        {"DataS",      Value("31/03/2007"), false, nullptr,    "Ziua de sfarsit a concediului medical nu e in luna curenta ..."},
        {"DataS",      Value("31/02/2008"), false, nullptr,    "Data introdusa nu este o data valida ..."},
        {"DataS",      Value("3-2008"),   false, nullptr,      "Formatul datei invalid  (ZZ/LL/AAAA) ..."},
        {"Zi_Pre",     Value(0),          true,  "0",          nullptr},
        {"Zi_Pre",     Value(21),         true,  "21",         nullptr},
        {"Zi_Pre",     Value(22),         false, nullptr,      "Numarul de zile de prestatii de sanatate invalid (0 - 21) ..."},
        {"Zi_FN",      Value(-1),         false, nullptr,      "Numarul de zile de suportate din FNUASS invalid (0 - 21) ..."},
        {"Cod_Indemn", Value("01"),       true,  "01",         nullptr},
        {"Cod_Indemn", Value("05"),       true,  "05",         nullptr},
        {"Cod_Indemn", Value("15"),       true,  "15",         nullptr},
        {"Cod_Indemn", Value("02"),       false, nullptr,      "Codul indemnizatiei poate fi 01, 05 - 15 (02 - 04 la CPAS) ..."},
        {"Cod_Indemn", Value("1"),        false, nullptr,      "Codul indemnizatiei poate fi 01, 05 - 15 (02 - 04 la CPAS) ..."},
        {"Cod_Indemn", none,              false, nullptr,      "Codul indemnizatiei poate fi 01, 05 - 15 (02 - 04 la CPAS) ..."},
        {"FN",         none,              true,  "0",          nullptr},
        {"FN",         Value(-1),         false, nullptr,      "Suma pt. CM suportate din FNUASS nu poate fi negativa ..."},
        {"MedZi",      Value("-0.5"),     false, nullptr,      "Media zilnica pt. CM nu poate fi negativa ..."},
        {"MedZi",      Value("12.3456"),  true,  "12.3456",    nullptr},
        {"Sum_Ang",    Value(-5),         true,  "-5",         nullptr},
        {"Numar_CCM_", none,              true,  "",           nullptr},   // no initial series yet
        {"Serie_CCM_", Value(" cd "),     true,  "CD",         nullptr},
        {"Numar_CCM_", Value(""),         false, nullptr,      "Numarul certif. de CM initial nu poate fi gol (are serie) ..."},
        {"Numar_CCM_", Value("77"),       true,  "77",         nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        answers.texts.clear();
        host.boxes.clear();
        Value stored;
        const bool kept = type(w, c.field, c.typed, &stored);
        EXPECT_EQ(kept, c.accepted) << c.field << " " << c.typed.toText().toStdString();
        if (c.accepted) {
            const QString s = stored.isDate() ? stored.toDate().toIso() : stored.toInvariantString();
            EXPECT_EQ(s, QLatin1String(c.stored)) << c.field;
            EXPECT_TRUE(answers.texts.isEmpty()) << c.field << answers.all().toStdString();
        } else {
            QStringList shown = answers.texts;
            for (const auto& b : host.boxes) shown << b.text;  // the date check's own boxes
            EXPECT_EQ(shown, QStringList{QLatin1String(c.message)}) << c.field;
        }
    }
}

TEST_F(AssCoInsTest, ARowItsRowRulesRefuseIsNotPosted) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(102);
    key(w, Qt::Key_F8);
    w->certificates()->Fields()->Item(QStringLiteral("Tip_Rectif"))->setValue(Value(QStringLiteral("Q")));
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.value(0), QStringLiteral("Tipul rectificarii poate fi numai A, M, S ..."));
    EXPECT_EQ(w->mode(), frmC_DeclCM2::Adding);
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA2 WHERE Marca=102")), QStringLiteral("0"));
    // Leaving the grid runs the same rules.
    answers.texts.clear();
    w->grid()->setFocus();
    corvalt::widgets::testing::settle();
    w->daysBox(0)->setFocus();
    corvalt::widgets::testing::settle();
    EXPECT_EQ(answers.texts.value(0), QStringLiteral("Tipul rectificarii poate fi numai A, M, S ..."));
}

TEST_F(AssCoInsTest, TheStatusLineDescribesTheColumnAboutToBeEdited) {
    useMonth(2008, 3);
    Answers answers;
    corvalt::host::ZorvexHost statusLine;  // the host whose status line the window writes
    auto* w = openCerts(101);
    bool cancel = false;
    w->grid()->RaiseBeforeColEdit(column(w->grid(), "Zi_FN"), cancel);
    EXPECT_EQ(statusLine.statusText(), QStringLiteral("Zile prestatii suportate din FNUASS"));
    w->grid()->RaiseBeforeColEdit(column(w->grid(), "Cod_Contag"), cancel);
    EXPECT_EQ(statusLine.statusText(), QStringLiteral("Cod boala infecto-contag. gr. A (numai pt. cod indemn. 05)"));
    w->grid()->RaiseBeforeColEdit(column(w->grid(), "CNPCopil"), cancel);
    EXPECT_EQ(statusLine.statusText(), QString());
}

TEST_F(AssCoInsTest, ValidezWritesTheEmployeeAndTheEmployersDaysWithTheCertificate) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(102);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_CMLa"))->text(),
              QStringLiteral("CM la marca: 102 - CNP: 1790202400027 - IONESCU DAN"));
    key(w, Qt::Key_F8);
    const auto f = [&](const char* n) { return w->certificates()->Fields()->Item(QLatin1String(n))->Value(); };
    // The new certificate's defaults.
    EXPECT_EQ(f("TipD").toInt32(), 0);
    EXPECT_EQ(f("Tip_Rectif").toText(), QStringLiteral(" "));
    EXPECT_EQ(f("Zi_Lucrat").toInt32(), 21);
    EXPECT_EQ(f("DataI").toDate().toIso(), QStringLiteral("2008-03-01"));
    EXPECT_EQ(f("DataS").toDate().toIso(), QStringLiteral("2008-03-01"));
    EXPECT_EQ(f("Zi_Pre").toInt32(), 1);
    EXPECT_EQ(f("Cod_Indemn").toText(), QStringLiteral("01"));
    ASSERT_TRUE(type(w, "Serie_CCM", Value(QStringLiteral("xy"))));
    ASSERT_TRUE(type(w, "Numar_CCM", Value(QStringLiteral("55"))));
    ASSERT_TRUE(type(w, "Zi_Pre", Value(14)));
    ASSERT_TRUE(type(w, "Zi_FN", Value(4)));
    ASSERT_TRUE(type(w, "MedZi", Value(QStringLiteral("45.5"))));
    answers.texts.clear();
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->mode(), frmC_DeclCM2::Browsing) << answers.all().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Id_CM,Serie_CCM,Numar_CCM,Serie_CCM_,Numar_CCM_,Nume_Asig,CNP,Cod_CAsS,MZBCI,"
                                  "Zi_Pre_Ang FROM pXAsCMA2 WHERE Marca=102")),
              QStringList{f("Id_CM").toInvariantString() +
                          QStringLiteral("|XY|55| | |IONESCU DAN|1790202400027|2|45.5|10")});
    EXPECT_FALSE(f("Id_CM").toText().isEmpty());
    EXPECT_EQ(shownActions(w).size(), 5);
}

TEST_F(AssCoInsTest, AFailureBetweenThePeriodsAndTheCertificateWritesNeither) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(102);
    key(w, Qt::Key_F8);  // the periods row comes from the bases here
    const QString record = stag("zCon_01,Suma_01", 102);
    ASSERT_EQ(record, QStringLiteral("11|1021.5"));
    w->daysBox(0)->setText(QStringLiteral("3"));
    w->amountBox(0)->setText(QStringLiteral("300"));
    ASSERT_TRUE(type(w, "Serie_CCM", Value(QStringLiteral("XY"))));
    ASSERT_TRUE(type(w, "Numar_CCM", Value(QStringLiteral("55"))));
    frmC_DeclCM2::BeforeCertificatePost = [] { throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("esuat")); };
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.value(0), QStringLiteral("Eroare actualizare CM frm_DeclCM2::ValCoMed"));
    EXPECT_EQ(w->mode(), frmC_DeclCM2::Adding);
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA2 WHERE Marca=102")), QStringLiteral("0"));
    EXPECT_EQ(stag("zCon_01,Suma_01", 102), record);
    // Once the cause is gone the same edit is written whole.
    frmC_DeclCM2::BeforeCertificatePost = nullptr;
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), frmC_DeclCM2::Browsing) << answers.all().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA2 WHERE Marca=102")), QStringLiteral("1"));
    EXPECT_EQ(stag("zCon_01,Suma_01", 102), QStringLiteral("3|300"));
}

// ---- Contribution periods

TEST_F(AssCoInsTest, TheMonthsRunBackFromTheOneBeforeTheDeclaredMonth) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(101);
    QStringList labels;
    for (int i = 0; i < 12; ++i) labels << w->monthLabel(i)->text();
    EXPECT_EQ(labels, QStringLiteral("02.2008 01.2008 12.2007 11.2007 10.2007 09.2007 08.2007 07.2007 06.2007 05.2007 "
                                     "04.2007 03.2007")
                          .split(QLatin1Char(' ')));
}

TEST_F(AssCoInsTest, OpeningMakesThePeriodsRowFromTheBasesOrEmptyWithTheMessage) {
    useMonth(2008, 3);
    {
        Answers answers;
        auto* w = openCerts(101);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.all().toStdString();
        // From 2007-09 the days are the health days, the amounts the health bases.
        EXPECT_EQ(stag("zCon_01,Suma_01,zCon_12,Suma_12"), QStringLiteral("11|1011.5|22|1022.5"));
        EXPECT_EQ(w->daysBox(11)->Text(), QStringLiteral("22"));
        EXPECT_EQ(w->amountBox(0)->Text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("1011.5000"));
        w->close();
    }
    exec(QStringLiteral("DELETE FROM pXAsCMStag"));
    exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=101"));
    Answers answers;
    openCerts(101);
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Marca 101 nu se gaseste in salarizare...")});
    EXPECT_EQ(answers.details, QStringList{QStringLiteral("S-a inserat stagiu gol")});
    EXPECT_EQ(stag("zCon_01,Suma_01,zCon_12"), QStringLiteral("0|0|0"));
}

TEST_F(AssCoInsTest, WithoutCertificatesThePeriodsShowZerosUntilTheFirstIsAdded) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(102);
    EXPECT_EQ(stag("Marca", 102), QString());
    EXPECT_EQ(w->daysBox(0)->Text(), QStringLiteral("0"));
    EXPECT_FALSE(w->daysBox(0)->isEnabled());
    key(w, Qt::Key_F8);
    EXPECT_EQ(stag("zCon_02", 102), QStringLiteral("12"));
    EXPECT_TRUE(w->daysBox(0)->isEnabled());
    // Given up, the row stays until the window closes without certificates.
    key(w, Qt::Key_F10);
    EXPECT_FALSE(w->daysBox(0)->isEnabled());
    EXPECT_EQ(stag("zCon_02", 102), QStringLiteral("12"));
    w->close();
    EXPECT_EQ(stag("Marca", 102), QString());
}

TEST_F(AssCoInsTest, TheDailyAverageCountsTheSixMostRecentMonths) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(101);
    struct Case {
        const char* days;     // the twelve boxes
        const char* amounts;
        bool show;
        const char* average;
        bool message;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"20 21 22 20 21 22 9 9 9 9 9 9", "2000 2100 2200 2000 2100 2200 9e5 9e5 9e5 9e5 9e5 9e5", true, "100", false},
        {"0 0 0 0 0 0 20 20 20 20 20 20", "100 100 100 100 100 100 1 1 1 1 1 1",                 true, "0",   false},
        {"1 0 0 0 0 0 0 0 0 0 0 0",       "99999999.9999 1 0 0 0 0 0 0 0 0 0 0",                    true, "0",   true},
        {"1 0 0 0 0 0 0 0 0 0 0 0",       "99999999.9999 1 0 0 0 0 0 0 0 0 0 0",                    false, "0",  false},
        {"1 0 0 0 0 0 0 0 0 0 0 0",       "9999999.9999 0 0 0 0 0 0 0 0 0 0 0",                     true, "9999999.9999", false},
        {"3 0 0 0 0 0 0 0 0 0 0 0",       "100 0 0 0 0 0 0 0 0 0 0 0",                              true, "33.3333", false},
        {"x 2 0 0 0 0 0 0 0 0 0 0",       "7abc 0 0 0 0 0 0 0 0 0 0 0",                             true, "3.5", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QStringList d = QString::fromLatin1(c.days).split(QLatin1Char(' '));
        const QStringList a = QString::fromLatin1(c.amounts).split(QLatin1Char(' '));
        for (int i = 0; i < 12; ++i) {
            w->daysBox(i)->setText(d[i]);
            w->amountBox(i)->setText(a[i] == QLatin1String("9e5") ? QStringLiteral("900000") : a[i]);
        }
        answers.texts.clear();
        EXPECT_EQ(Value(w->CalcMedZi(c.show)).toInvariantString(), QLatin1String(c.average)) << c.days << " " << c.amounts;
        EXPECT_EQ(answers.texts.contains(QStringLiteral("Media zilnica depaseste 9999999.9999 RON. Se pune pe zero ...")),
                  c.message)
            << c.amounts;
    }
}

TEST_F(AssCoInsTest, LeavingABoxKeepsTheNumberItStartsWith) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(101);
    key(w, Qt::Key_F6);
    for (const auto& [typed, kept] : {std::pair{"", "0"}, std::pair{"7x", "7"}, std::pair{"12", "12"}}) {
        w->daysBox(2)->setFocus();
        w->daysBox(2)->setText(QLatin1String(typed));
        w->amountBox(2)->setFocus();
        corvalt::widgets::testing::settle();
        EXPECT_EQ(w->daysBox(2)->Text(), QLatin1String(kept)) << typed;
    }
}

TEST_F(AssCoInsTest, DeletingEveryCertificateAndClosingRemovesThePeriodsRow) {
    useMonth(2008, 3);
    Answers answers;
    auto* w = openCerts(101);
    ASSERT_NE(stag("Marca"), QString());
    key(w, Qt::Key_F5);
    key(w, Qt::Key_F5);
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA2 WHERE Marca=101")), QStringLiteral("0"));
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actAdd"), QStringLiteral("actCancel")}));
    EXPECT_NE(stag("Marca"), QString()) << "kept while the window is open";
    key(w, Qt::Key_F10);
    EXPECT_EQ(stag("Marca"), QString());
}

TEST_F(AssCoInsTest, InAnArchivedMonthOnlyTheArchiveTablesChange) {
    useMonth(2023, 12, true);
    Answers answers;
    const QStringList current = asstest::DeclarationRows(2023, 12);
    auto* w = openCerts(101);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 12.2023 (A) "));
    EXPECT_EQ(stag("zCon_01", 101, "pArhXAsCMStag"), QStringLiteral("11"));
    key(w, Qt::Key_F6);
    w->daysBox(0)->setText(QStringLiteral("4"));
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->mode(), frmC_DeclCM2::Browsing) << answers.all().toStdString();
    EXPECT_EQ(stag("zCon_01", 101, "pArhXAsCMStag"), QStringLiteral("4"));
    EXPECT_EQ(asstest::DeclarationRows(2023, 12), current);
}

TEST_F(AssCoInsTest, TheWindowsRowTakesTheDaysTheTakeOverUsesForThePeriod) {
    for (const auto& [month, days] : {std::pair{8, "1|1011.5"}, std::pair{9, "11|1011.5"}}) {
        useMonth(2007, month);
        Answers answers;
        openCerts(101);
        EXPECT_EQ(stag("zCon_01,Suma_01"), QLatin1String(days)) << month;
        certs->close();
        delete certs.data();
        exec(QStringLiteral("DELETE FROM pXAsCMStag"));
    }
}

// ---- Opening from the insured-persons window

TEST_F(AssCoInsTest, F2AndF3OfTheInsuredWindowOpenTheWindowsOfItsCurrentRow) {
    useMonth(2024, 5);
    Answers answers;
    RegisterDeclarationWindows();
    modDeclAsS::frm_DeclAsS1 = nullptr;
    modDeclAsS::OpenDeclAss(Value(int32_t(7)), QStringLiteral("idDeclAss"), QString(), 6, 6);
    corvalt::widgets::testing::settle();
    auto* insuredWindow = modDeclAsS::frm_DeclAsS1;
    ASSERT_NE(insuredWindow, nullptr);
    ASSERT_FALSE(insuredWindow->persons()->IsEmpty());  // 101 first
    QStringList seen;
    corvalt::widgets::testing::WindowWatch watch{
        [] {
            namespace wt = corvalt::widgets::testing;
            QWidget* w = wt::activeModal(QStringLiteral("frmC_DeclAsS2"));
            return w ? w : wt::activeModal(QStringLiteral("frmC_DeclCM2"));
        },
        [&seen](QWidget* w) {
            for (const char* label : {"lb_CoAsLa", "lb_CMLa"})
                if (auto* l = w->findChild<QLabel*>(QLatin1String(label))) seen << l->text();
            w->close();
        },
        corvalt::widgets::testing::WindowWatch::Each};
    key(insuredWindow, Qt::Key_F3);
    key(insuredWindow, Qt::Key_F2);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Coasigurati la marca: 101 - POPA ANA"),
                                 QStringLiteral("CM la marca: 101 - CNP: 2800101400018 - POPA ANA")}))
        << answers.all().toStdString();
    // Leaving the insured window would open the employer annex over it: not here.
    const auto employer = declarations::frmC_DeclAsS1::OpenEmployer;
    declarations::frmC_DeclAsS1::OpenEmployer = [](declarations::frmC_DeclAsS1*) {};
    insuredWindow->close();
    corvalt::widgets::testing::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modDeclAsS::frm_DeclAsS1 = nullptr;
    declarations::frmC_DeclAsS1::OpenCertificates = nullptr;
    declarations::frmC_DeclAsS1::OpenCoInsured = nullptr;
    declarations::frmC_DeclAsS1::OpenEmployer = employer;
}


// The certificate AB 1002 of marca 101 was stored with its second series column empty
// (NULL), which the window shows empty and, saving, writes as a blank. Another program
// on the same database puts CD there after this window showed the certificate; this
// clerk changes the days before (Zi_Pre 5 -> 6) and saves. A save wrote the blank over
// CD without a word. Now he is asked; Da keeps CD and writes his 6 days; Nu writes
// nothing and leaves the edit open.
TEST_F(AssCoInsTest, ACertificateColumnShownEmptyKeepsAnotherProgramsValue) {
    useMonth(2008, 3);
    const QString asked =
        QStringLiteral("Datele concediului medical 1002 din declaratia CASS a lunii 03.2008 au fost modificate de la "
                       "afisare (de alt utilizator).\n\nSalvati numai ce ati modificat? Celelalte valori raman cum "
                       "sunt acum.");
    const struct {
        const char* answer;
        bool yes;
        const char* stored;  // Serie_CCM_|Zi_Pre
        frmC_DeclCM2::Mode mode;
    } cases[] = {{"Da", true, "CD|6", frmC_DeclCM2::Browsing}, {"Nu", false, "CD|5", frmC_DeclCM2::Editing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("UPDATE pXAsCMA2 SET Serie_CCM_=NULL, Zi_Pre=5 WHERE Marca=101"));
        Answers answers;
        auto* w = openCerts(101);
        ASSERT_EQ(w->certificates()->GetFldAsString(QStringLiteral("Numar_CCM")).trimmed(), QStringLiteral("1002"));
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->mode(), frmC_DeclCM2::Editing) << answers.all().toStdString();
        ASSERT_TRUE(type(w, "Zi_Pre", Value(6)));
        {
            auto otherProgram = stravon::DBConnection::create();
            otherProgram->OpenLike(*DBConn);
            otherProgram->Execute(QStringLiteral("UPDATE pXAsCMA2 SET Serie_CCM_='CD' WHERE Marca=101 AND Numar_CCM='1002'"));
            otherProgram->CloseConnection();
        }
        answers.texts.clear();
        answers.yes = c.yes;
        key(w, Qt::Key_F9);
        EXPECT_EQ(answers.texts, QStringList{asked});
        EXPECT_EQ(w->mode(), c.mode);
        EXPECT_EQ(rows(QStringLiteral("SELECT Serie_CCM_,Zi_Pre FROM pXAsCMA2 WHERE Marca=101 AND Numar_CCM='1002'")),
                  QStringList{QLatin1String(c.stored)});
        if (c.yes) {
            EXPECT_EQ(w->certificates()->GetFldAsString(QStringLiteral("Serie_CCM_")), QStringLiteral("CD"));
        }
        w->close();
        delete certs.data();
    }
}

}  // namespace

}  // namespace corvalt::declarations
