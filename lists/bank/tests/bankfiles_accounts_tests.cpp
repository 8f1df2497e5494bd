// The bank files and the employees' accounts: a file that would pay an account that
// is not an IBAN with right check digits names every such employee and is written
// only when the clerk says so; on No the folder keeps what it held, byte for byte.
// An account stored as typed in groups goes out as its 24 characters; one longer
// than the file's field is never cut: the file is not written and the message names
// the employee.
#include "lists/bank/tests/bankfiles_support.h"

#include "shell/modDBF.h"

namespace corvalt::lists::bankfilestest {
namespace {

// The two accounts of the issue. Their check by hand (the account from its fifth
// character, then its first four, letters as numbers: I 18, N 23, G 16, B 11, R 27,
// O 24), reduced by 97 nine digits first, then the remainder and seven more:
// 182316110000999911111111272410: 182316110 % 97 = 51; 510009999 % 97 = 4;
// 041111111 % 97 = 86; 861272410 % 97 = 1: right. With 49 the last piece is
// 861272449 % 97 = 40: wrong.
const char* const kRight = "RO10INGB0000999911111111";
const char* const kWrong = "RO49INGB0000999911111111";
// What the question says of such an account after its number.
const char* const kWrongDigits = " (nu trece proba cifrelor de control)";

// The question as the box shows it, a line an employee.
QString question(const QStringList& named) {
    QString t = QStringLiteral("Contul nu este un IBAN corect la ") +
                (named.size() == 1 ? QStringLiteral("angajatul:") : QString::number(named.size()) + QStringLiteral(" angajati:"));
    for (const QString& n : named) t += QStringLiteral("\n   ") + n;
    return t + QStringLiteral("\nBanca refuza plata sau banii ajung in alt cont: corectati contul in \"Date "
                              "suplimentare\".\nScrieti totusi fisierul cu aceste conturi?");
}

class BankAccountsTest : public BankFilesTest {
protected:
    void SetUp() override {
        BankFilesTest::SetUp();
        modDBF::SetMessageBox([this](const QString& text, const QString&, int) {
            dbfBoxes << text;
            return 1;
        });
        exec("UPDATE CFGCorvalt SET DenUnit='SC Test SRL', Banca='BRD', ContBancar='RO01BRDE0000000000000001', ContPlataING='RO10INGB0000999911111111', "
             "ContPlataPatria='RO99PATR0000000000000099', ContPlataRaiff='RO99RZBR0000000000000099', "
             "ContBancarOP='RO01BRDE0000000000000001', CodBancaOP='BRDEROBU' WHERE CodNod=1");
    }
    void TearDown() override {
        modDBF::SetMessageBox({});
        BankFilesTest::TearDown();
    }
    // Ionescu Maria (3) on the right account, Popescu Ion (5) on `account`, both of
    // `bank`, 1500 and 2699 lei.
    static void twoEmployees(int bank, const char* account) {
        exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
        pay(3, bank, "Ionescu Maria", "2850202400022", kRight, "1500");
        pay(5, bank, "Popescu Ion", "1800101400011", account, "2699");
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET Nume='Ionescu', Prenume='Maria' WHERE Cod_Unit=1 AND Marca=3"));
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion' WHERE Cod_Unit=1 AND Marca=5"));
    }
    void earlier(const QString& name) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the earlier file");
    }
    QStringList dbfBoxes;
};

TEST_F(BankAccountsTest, EachFileAsksBeforePayingAnAccountWithWrongCheckDigits) {
    const QString a = QStringLiteral("Ps.RestPlata");
    struct Case {
        const char* what;
        int bank;
        std::function<int16_t()> write;
        const char* file;        // typed in the dialog and written
        const char* named;       // the employee as the question names him
        const char* cancelled;   // the message of the file not written
    };
    const Case cases[] = {
        {"ING, a text file of the common rows", 6, [a] { return modExBanci::Exp_BancING(a, QString()); },
         "ING52024.txt", "5 Popescu Ion", "Ati renuntat la exportul pt. ING ..."},
        {"Banca Transilvania's text file", 11,
         [a] { return modExBanci::Exp_BT_Excel(a, QStringLiteral("Pn.ContPers"), QString()); }, "BT52024.txt",
         "5 Popescu Ion", "Ati renuntat la exportul pt. BT ..."},
        {"the BRD CSV file", 8, [a] { return modExBanci::Exp_BRD_CSV(a, QString(), 0, QString(), QString()); },
         "brd.csv", "5 Popescu Ion", "Ati renuntat la exportul pt. BRD in CSV ..."},
        {"Patria Bank, by person", 21, [a] { return modExBanci::Exp_Patria_CSV(a, QString()); }, "patria.csv",
         "Popescu Ion", "Ati renuntat la exportul pt. Patria Bank: CSV ..."},
        {"BCR's payments, by person", 2,
         [a] { return modExBanci::Exp_BCR_TXT_N(a, QString(), QStringLiteral("Pl.TXT")); }, "bcr.txt",
         "Popescu Ion", "Ati renuntat la exportul pt. BCR:TXT ..."},
        {"Raiffeisen's payment orders", 3, [a] { return modExBanci::Exp_RaifNou(a, QString()); }, "raif.txt",
         "Popescu Ion", "Ati renuntat la exportul pt. Raiffeissen ..."},
        {"BRD's table", 8, [a] { return modExBanci::Exp_BRD(a, QString()); }, "Agent.dbf", "5 Popescu Ion",
         "Ati renuntat la exportul pt. B.R.D. ..."},
        {"Banca Transilvania's table", 11,
         [a] { return modExBanci::Exp_BTra(a, QStringLiteral("Pn.ContPers"), QString()); }, "Borderou.dbf",
         "5 Popescu Ion", "Ati renuntat la exportul pt. B. Transilvania ..."},
        {"BRD's payment orders to other banks", 6, [a] { return modExBanci::Exp_BRDOrdine(a, QString()); },
         "ROIMT101.roi", "5 Popescu Ion", "Ati renuntat la exportul pt. ordinele de plata catre BRD."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QLatin1String(c.file);
        for (const QString& f : files()) QFile::remove(path(f));
        twoEmployees(c.bank, kWrong);
        earlier(file);
        {
            // No: the question names Popescu alone, the folder keeps its file.
            Clerk clerk;
            clerk.paths.push_back(path(file));
            clerk.accounts.push_back(false);
            boxes.texts.clear();
            EXPECT_EQ(c.write(), modExBanci::kCancelled);
            EXPECT_EQ(clerk.accountQuestions,
                      QStringList{question({QLatin1String(c.named) + QStringLiteral(": ") + QLatin1String(kWrong) +
                                                   QLatin1String(kWrongDigits)})});
            EXPECT_EQ(read(file), QByteArray("the earlier file"));
            EXPECT_EQ(files(), QStringList{file}) << "no file of another name, no temporary one";
            EXPECT_TRUE(boxed(QLatin1String(c.cancelled)) || clerk.questions.contains(QLatin1String(c.cancelled)))
                << boxes.texts.join(QLatin1Char('|')).toStdString() << clerk.questions.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(dbfBoxes.isEmpty()) << dbfBoxes.join(QLatin1Char('|')).toStdString();
        }
        {
            // Yes: the file pays the account as it is stored.
            Clerk clerk;
            clerk.paths.push_back(path(file));
            clerk.accounts.push_back(true);
            EXPECT_EQ(c.write(), modExBanci::kWritten);
            EXPECT_EQ(clerk.accountQuestions.size(), 1);
            EXPECT_TRUE(read(file).contains(kWrong));
            EXPECT_TRUE(read(file).contains(kRight));
        }
        {
            // Both accounts right: nothing is asked.
            twoEmployees(c.bank, "RO10 INGB 0000 9999 1111 1111");
            Clerk clerk;
            clerk.paths.push_back(path(file));
            EXPECT_EQ(c.write(), modExBanci::kWritten);
            EXPECT_TRUE(clerk.accountQuestions.isEmpty()) << clerk.accountQuestions.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Every file, from an account stored as a clerk types it (in groups of four, small
// letters, a dot): "ro10 ingb.0000 9999 1111 1111" is paid as its 24 characters
// "RO10INGB0000999911111111" (blanks and dot out, capitals), the right account whose
// check is worked above; the text as stored reaches no file. One a group longer, 28
// characters compacted ("RO10INGB00009999111111111234"), in the files whose account
// field has 24: not written, the employee named with his account and its length,
// the folder as it was.
TEST_F(BankAccountsTest, AnAccountTypedInGroupsIsPaidWholeAndALongerOneIsRefused) {
    const QString a = QStringLiteral("Ps.RestPlata");
    const QByteArray whole(kRight);
    struct Case {
        const char* what;
        int bank;
        std::function<int16_t()> write;
        const char* file;  // typed in the dialog and written
        bool field24;      // the account has a field of 24 characters
    };
    const Case cases[] = {
        {"ING", 6, [a] { return modExBanci::Exp_BancING(a, QString()); }, "ING52024.txt", true},
        {"UniCredit", 10, [a] { return modExBanci::Exp_Unicredit(a, QString()); }, "Unicredit52024.txt", true},
        {"Banca Romaneasca", 19, [a] { return modExBanci::Exp_BancaRomaneasca(a, QString()); },
         "BancaRomaneasca52024.txt", true},
        {"BRD text", 8, [a] { return modExBanci::Exp_BRD_2019_txt(a, QString()); }, "salarii.txt", true},
        {"BT text", 11, [a] { return modExBanci::Exp_BT_Excel(a, QStringLiteral("Pn.ContPers"), QString()); },
         "BT52024.txt", true},
        {"BancPost", 1, [a] { return modExBanci::Exp_BancPost(a, QString()); }, "Bancpost.txt", false},
        {"BRD CSV", 8, [a] { return modExBanci::Exp_BRD_CSV(a, QString(), 0, QString(), QString()); }, "brd.csv",
         false},
        {"Patria Bank", 21, [a] { return modExBanci::Exp_Patria_CSV(a, QString()); }, "patria.csv", false},
        {"BCR payments", 2, [a] { return modExBanci::Exp_BCR_TXT_N(a, QString(), QStringLiteral("Pl.TXT")); },
         "bcr.txt", false},
        {"Raiffeisen orders", 3, [a] { return modExBanci::Exp_RaifNou(a, QString()); }, "raif.txt", false},
        {"BRD orders", 6, [a] { return modExBanci::Exp_BRDOrdine(a, QString()); }, "ROIMT101.roi", true},
        {"CARD.dbf", 3, [a] { return modExBanci::Exp_Reif(a, QString()); }, "CARD.dbf", true},
        {"FCARD.dbf", 2, [a] { return modExBanci::Exp_BCR(a, QString()); }, "FCARD.dbf", true},
        {"Agent.dbf", 8, [a] { return modExBanci::Exp_BRD(a, QString()); }, "Agent.dbf", true},
        {"Salarii.dbf", 8, [a] { return modExBanci::Exp_BRD_2014(a, QString()); }, "Salarii.dbf", true},
        {"Borderou.dbf", 11, [a] { return modExBanci::Exp_BTra(a, QStringLiteral("Pn.ContPers"), QString()); },
         "Borderou.dbf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QLatin1String(c.file);
        for (const QString& f : files()) QFile::remove(path(f));
        // The file of both accounts stored whole, then of Popescu's typed in groups:
        // the same bytes.
        QByteArray stored;
        for (const char* account : {kRight, "ro10 ingb.0000 9999 1111 1111"}) {
            twoEmployees(c.bank, account);
            Clerk clerk;
            clerk.paths.push_back(path(file));
            EXPECT_EQ(c.write(), modExBanci::kWritten);
            EXPECT_TRUE(clerk.accountQuestions.isEmpty()) << clerk.accountQuestions.join(QLatin1Char('|')).toStdString();
            const QByteArray bytes = read(file);
            EXPECT_GE(bytes.count(whole), 2) << bytes.toStdString();
            EXPECT_FALSE(bytes.contains("ro10") || bytes.contains("RO10 ") || bytes.contains("INGB.")) << bytes.toStdString();
            if (stored.isEmpty())
                stored = bytes;
            else
                EXPECT_EQ(bytes, stored);
            QFile::remove(path(file));
        }
        if (!c.field24) continue;
        twoEmployees(c.bank, "RO10 INGB 0000 9999 1111 1111 1234");
        earlier(file);
        Clerk clerk;
        clerk.paths.push_back(path(file));
        boxes.texts.clear();
        EXPECT_EQ(c.write(), modExBanci::kFailed);
        const QString said = boxes.texts.join(QLatin1Char('|')) + clerk.questions.join(QLatin1Char('|'));
        EXPECT_TRUE(said.contains(QStringLiteral(
            "Contul are mai mult de 24 de caractere, cat are campul contului in fisierul bancii, la angajatul:")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("5 Popescu Ion: RO10INGB00009999111111111234 (28 caractere)")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("Fisierul nu a fost scris"))) << said.toStdString();
        EXPECT_TRUE(clerk.accountQuestions.isEmpty()) << "refused before any question";
        EXPECT_EQ(read(file), QByteArray("the earlier file"));
        EXPECT_EQ(files(), QStringList{file});
    }
}

// Every employee is named, in the file's order (by name); an empty account is no IBAN
// either.
TEST_F(BankAccountsTest, TheQuestionNamesEveryEmployeeOfAWrongAccount) {
    twoEmployees(6, kWrong);
    pay(1, 6, "Albu Dan", "1800101400011", "", "100");
    pay(2, 6, "Zaharia Ana", "2850202400022", "RO10INGB0000999911111112", "100");
    Clerk clerk;
    clerk.paths.push_back(path(QStringLiteral("ING52024.txt")));
    clerk.accounts.push_back(false);
    EXPECT_EQ(modExBanci::Exp_BancING(QStringLiteral("Ps.RestPlata"), QString()), modExBanci::kCancelled);
    EXPECT_EQ(clerk.accountQuestions,
              QStringList{question({QStringLiteral("1 Albu Dan: (nu are forma unui IBAN (doua litere ale tarii, doua "
                                                   "cifre de control, apoi litere si cifre))"),
                                    QStringLiteral("5 Popescu Ion: ") + QLatin1String(kWrong) + QLatin1String(kWrongDigits),
                                    QStringLiteral("2 Zaharia Ana: RO10INGB0000999911111112") +
                                        QLatin1String(kWrongDigits)})});
    EXPECT_TRUE(files().isEmpty());
}

// An account the bank refuses for its length or its shape is named before the file,
// with what is wrong with it, whatever its check digits: RO30INGB744707085270273 is
// one character short of a Romanian IBAN's 24; RO391NGB0000999911111111 has right
// check digits (worked in platform/value/tests/iban_tests.cpp) but a digit among the
// bank's four letters. (One longer than the file's field is refused outright, above.)
TEST_F(BankAccountsTest, AnAccountOfAnotherLengthOrShapeIsNamedBeforeTheFile) {
    struct Case {
        const char* account;
        const char* told;
    };
    const Case cases[] = {
        {"RO30INGB744707085270273", " (are 23 de caractere, un IBAN din RO are 24)"},
        {"RO391NGB0000999911111111",
         " (nu are forma unui IBAN din RO: dupa tara si cifrele de control urmeaza 4 litere, 16 litere sau cifre)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        twoEmployees(6, c.account);
        Clerk clerk;
        clerk.paths.push_back(path(QStringLiteral("ING52024.txt")));
        clerk.accounts.push_back(false);
        EXPECT_EQ(modExBanci::Exp_BancING(QStringLiteral("Ps.RestPlata"), QString()), modExBanci::kCancelled);
        EXPECT_EQ(clerk.accountQuestions, QStringList{question({QStringLiteral("5 Popescu Ion: ") +
                                                                QLatin1String(c.account) + QLatin1String(c.told)})});
        EXPECT_TRUE(files().isEmpty());
    }
}

// A long list: the box names the first twenty and says how many more there are; the
// log (a warning) names them all.
TEST_F(BankAccountsTest, ALongListShowsTwentyAndLogsEveryOne) {
    QStringList wrong;
    for (int i = 1; i <= 23; ++i) wrong << QStringLiteral("%1 Angajat %1: RO00").arg(i);
    Clerk clerk;
    clerk.accounts.push_back(true);
    host.clear();
    EXPECT_TRUE(modExBanci::ConfirmAccounts(wrong));
    ASSERT_EQ(clerk.accountQuestions.size(), 1);
    const QString& q = clerk.accountQuestions.front();
    EXPECT_TRUE(q.startsWith(QStringLiteral("Contul nu este un IBAN corect la 23 angajati:\n   1 Angajat 1")));
    EXPECT_TRUE(q.contains(QStringLiteral("   20 Angajat 20: RO00\n   ... si inca 3 (toti sunt scrisi in jurnal)\n")))
        << q.toStdString();
    EXPECT_FALSE(q.contains(QStringLiteral("21 Angajat 21")));
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("23 Angajat 23: RO00")));
    EXPECT_TRUE(modExBanci::ConfirmAccounts({})) << "no account to name: nothing asked";
    EXPECT_EQ(clerk.accountQuestions.size(), 1);
}

}  // namespace
}  // namespace corvalt::lists::bankfilestest
