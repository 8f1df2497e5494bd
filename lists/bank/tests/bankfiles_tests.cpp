// The text and CSV bank files, written through the miscellaneous-lists window's save
// dialog answered by its file-name box, compared byte for byte with files written
// by hand from the formats (the derivation beside each), and the frame's ways out:
// Cancel, the name the clerk types or keeps (the bank's name already in the folder
// in another letter case), a NULL or a character outside the code page on a row, an
// archived month.
#include "lists/bank/tests/bankfiles_support.h"

namespace corvalt::lists::bankfilestest {
namespace {

using corvalt::Value;

// ---- the files, byte for byte ----
//
// Each expected file is written from the format of its writer:
// - BancPost: per row "trim(name)" TAB "trim(CNP)" TAB "trim(account)" TAB the plain
//   amount, then "NR.INREGISTRARI" "<count>" "TOTAL" whole(total) separated by blanks;
//   rows by name: Ionescu (2000) before Popescu (1500); total 3500.
// - ING: the header, then payer TAB account24 TAB amount.00 TAB name32 TAB
//   whole(salary) TAB "52024"; "Şerban Ţicu" (cedilla, 11 characters) takes 21 blanks,
//   "Ştefănescu Ana-Maria Ioana Alexandra" (comma below, 36) is cut to 32; the account
//   of 20 characters takes 4 blanks, the one typed in groups in small letters, with a
//   dot, is written as its 24 characters; Ș and Ş are both
//   0xAA, ă 0xE3, Ţ 0xDE; 1234.5 gives "1234.50", the salary 4300.6 "4301".
// - UniCredit: the header with the empty field after IBAN, then account24 TAB
//   amount.00 TAB name32 TAB "abs(DifRestPl)" TAB cnp16 (13 digits and 3 blanks);
//   the amount abs(-1500).
// - Banca Romaneasca: CNP TAB amount.00 TAB name32 TAB account24 TAB "1" TAB the day
//   of writing (4 March 2026, "04.03.2026" with the Romanian separator) twice.
// - BRD: account24 "|" amount.00; the BRD file has Radu (code 8), the VISA file Toma
//   (88), the file of both the two, by name.
// - BCR: CNP right-aligned in 13 (13 digits: no blank) and "######0.00" right-aligned
//   in 10: "   1500,00" with the Romanian separator.
// - Banca Transilvania: the header, then row number TAB name (30 characters at most)
//   TAB CNP TAB whole(amount) TAB account (typed in groups: its 24 characters) TAB
//   "RestPlata"; the negative
//   -250.4 gives "-250"; "Popescu Ion Alexandru Constantin Mihai" is cut to
//   "Popescu Ion Alexandru Constant".
// - BRD CSV: the 18-name header, then 18 fields each followed by ";": the payer bank,
//   account, name and fiscal code, characters 5 to 8 of the trimmed account, the
//   account, the name, the CNP, "1", "", "RON", "1234,50" and six empty fields.
// - Patria: "DATADOC,CONTD,CONTC,SUMA,EXPLICATII", a line per person (the server's
//   5 March 2026 as 05.03.2026, the payer account, the account, 10.50 rounded to 11,
//   the name), ",,,," and ",,,21," (the total 21.00 before rounding).
TEST_F(BankFilesTest, EachWriterWritesItsFormatByteForByte) {
    exec("UPDATE CFGCorvalt SET ContPlataING='RO99INGB0000999999999999', ContPlataPatria='RO99PATR0000000000000099', "
         "Banca='BRD Sucursala', ContBancar='RO01BRDE0001', DenUnit='SC Test SRL', CodFiscal='RO123' WHERE CodNod=1");
    pay(1, 1, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "1500");
    pay(2, 1, "Ionescu Maria", "2850202400022", "RO66BBBB1B31007593840001", "2000");
    pay(3, 6, "Ștefănescu Ana-Maria Ioana Alexandra", "1750303400033", "RO12INGB000012345678", "1234.5", "4300.6");
    pay(5, 6, "Şerban Ţicu", "2900505400055", "ro12 ingb 0000.0000 0000 0000", "1500", "3000");
    pay(6, 10, "Stan Gheorghe", "1700606400066", "RO12BACX0000001234567890", "0");
    exec("UPDATE pCorvalt SET DifRestPl=-1500 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=6");
    pay(7, 19, "Dobre Elena", "2880707400077", "RO12BRMA0000000000000007", "1234.5");
    pay(8, 8, "Radu Mihai", "1650808400088", "RO12BRDE000000000008", "1500");
    pay(9, 88, "Toma Ilie", "1770909400099", "RO12BRDE0000000000000009", "1234.5");
    pay(12, 2, "Georgescu Dan", "1831212400012", "RO12RNCB0000000000000012", "1500");
    pay(10, 11, "Enache Vlad", "1951010400010", "RO12 BTRL 0000 0000 0000 0010", "-250.4");

    struct Case {
        const char* name;
        std::function<int16_t()> write;
        const char* typed;  // the name typed in the dialog
        const char* file;   // the file written
        QByteArray bytes;
    };
    const Case cases[] = {
        {"BancPost", [] { return modExBanci::Exp_BancPost(QStringLiteral("Ps.RestPlata"), QString()); }, "BancPost.txt",
         "Bancpost.txt",
         cp("\"Ionescu Maria\"\t\"2850202400022\"\t\"RO66BBBB1B31007593840001\"\t2000\r\n"
            "\"Popescu Ion\"\t\"1800101400011\"\t\"RO49AAAA1B31007593840000\"\t1500\r\n"
            "\"NR.INREGISTRARI\" \"2\" \"TOTAL\" 3500\r\n")},
        {"ING", [] { return modExBanci::Exp_BancING(QStringLiteral("Ps.RestPlata"), QString()); }, "ING52024.txt",
         "ING52024.txt",
         cp("Cont sursa\tCont Destinatie\tSuma\tbeneficiar\tDetalii 1\tDetalii 2\r\n"
            "RO99INGB0000999999999999\tRO12INGB0000000000000000\t1500.00\t\xAA"
            "erban \xDE"
            "icu                     \t3000\t52024\r\n"
            "RO99INGB0000999999999999\tRO12INGB000012345678    \t1234.50\t\xAA"
            "tef\xE3"
            "nescu Ana-Maria Ioana Alexa\t4301\t52024\r\n")},
        {"UniCredit", [] { return modExBanci::Exp_Unicredit(QStringLiteral("abs(Ps.DifRestPl)"), QString()); },
         "Unicredit52024.txt", "Unicredit52024.txt",
         cp("IBAN\t\tSuma\tNume angajat\tTip plata\tCNP\r\n"
            "RO12BACX0000001234567890\t1500.00\tStan Gheorghe                   \tabs(DifRestPl)\t1700606400066   \r\n")},
        {"Banca Romaneasca", [] { return modExBanci::Exp_BancaRomaneasca(QStringLiteral("Ps.RestPlata"), QString()); },
         "BancaRomaneasca52024.txt", "BancaRomaneasca52024.txt",
         cp("2880707400077\t1234.50\tDobre Elena                     \tRO12BRMA0000000000000007\t1\t04.03.2026\t"
            "04.03.2026\r\n")},
        {"BRD", [] { return modExBanci::Exp_BRD_2019_txt(QStringLiteral("Ps.RestPlata"), QString()); }, "Salarii.txt",
         "salarii.txt", cp("RO12BRDE000000000008    |1500.00\r\n")},
        {"BRD VISA", [] { return modExBanci::Exp_BRDVISA_2019_txt(QStringLiteral("Ps.RestPlata"), QString()); },
         "Salarii.txt", "salarii.txt", cp("RO12BRDE0000000000000009|1234.50\r\n")},
        {"BRD + BRD VISA", [] { return modExBanci::Exp_BRDSiVISA_2019_txt(QStringLiteral("Ps.RestPlata"), QString()); },
         "Salarii.txt", "salarii.txt",
         cp("RO12BRDE000000000008    |1500.00\r\nRO12BRDE0000000000000009|1234.50\r\n")},
        {"BCR", [] { return modExBanci::Exp_BCR_TXT(QStringLiteral("Ps.RestPlata"), QString()); }, "FCARD.txt",
         "FCARD.txt", cp("1831212400012   1500,00\r\n")},
        {"BT",
         [] {
             pay(1, 11, "Popescu Ion Alexandru Constantin Mihai", "1800101400011", "RO49AAAA1B31007593840000", "1500");
             return modExBanci::Exp_BT_Excel(QStringLiteral("Ps.RestPlata"), QStringLiteral("Pn.ContPers"), QString());
         },
         "BT52024.txt", "BT52024.txt",
         cp("NRCRT\tNUME\tCNP\tSUMA\tIBAN\tEXPL\r\n"
            "1\tEnache Vlad\t1951010400010\t-250\tRO12BTRL0000000000000010\tRestPlata\r\n"
            "2\tPopescu Ion Alexandru Constant\t1800101400011\t1500\tRO49AAAA1B31007593840000\tRestPlata\r\n")},
        {"BRD CSV",
         [] {
             pay(2, 8, "Ionescu Maria", "2850202400022", " RO66BRDE1B31007593840001 ", "1234.5");
             return modExBanci::Exp_BRD_CSV(QStringLiteral("Ps.RestPlata"), QString(), 0, QString(), QString());
         },
         "brd.csv", "brd.csv",
         cp("Banca platitor;IBAN platitor;Nume platitor;Cod fiscal platitor;Banca beneficiar;IBAN beneficiar;"
            "Nume beneficiar;Cod fiscal beneficiar;Numar OP;Data;Valuta (RON);Suma;Detalii 1;Detalii 2;Detalii 3;"
            "Detalii 4;Urgent;Plata buget;\r\n"
            "BRD Sucursala;RO01BRDE0001;SC Test SRL;RO123;BRDE;RO66BRDE1B31007593840001;Ionescu Maria;2850202400022;"
            "1;;RON;1234,50;;;;;;;\r\n"
            "BRD Sucursala;RO01BRDE0001;SC Test SRL;RO123;BRDE;RO12BRDE000000000008;Radu Mihai;1650808400088;"
            "1;;RON;1500,00;;;;;;;\r\n")},
        {"Patria",
         [] {
             exec("UPDATE pPerson SET CodBanca=21, ContPers='RO12PATR0000000000000012', Nume='Georgescu', Prenume='Dan' "
                  "WHERE Cod_Unit=1 AND Marca=12");
             exec("UPDATE pPerson SET CodBanca=21, ContPers='RO12PATR0000000000000006 ', Nume='Stan', "
                  "Prenume='Gheorghe' WHERE Cod_Unit=1 AND Marca=6");
             exec("UPDATE pCorvalt SET RestPlata=10.5 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca IN (6, 12)");
             return modExBanci::Exp_Patria_CSV(QStringLiteral("Ps.RestPlata"), QString());
         },
         "patria.csv", "patria.csv",
         cp("DATADOC,CONTD,CONTC,SUMA,EXPLICATII\r\n"
            "05.03.2026,RO99PATR0000000000000099,RO12PATR0000000000000012,11,Georgescu Dan\r\n"
            "05.03.2026,RO99PATR0000000000000099,RO12PATR0000000000000006,11,Stan Gheorghe\r\n"
            ",,,,\r\n"
            ",,,21,\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clerk clerk;
        clerk.paths.push_back(path(QLatin1String(c.typed)));
        boxes.texts.clear();
        EXPECT_EQ(c.write(), modExBanci::kWritten);
        EXPECT_EQ(read(QLatin1String(c.file)), c.bytes);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral(" a fost creat ..."))) << boxes.texts.front().toStdString();
        EXPECT_EQ(files(), QStringList{QLatin1String(c.file)});
        QFile::remove(path(QLatin1String(c.file)));
    }
}

TEST_F(BankFilesTest, TheDialogAndTheMessagesOfEachWriter) {
    // The files paid from an account of the unit's have one.
    exec("UPDATE CFGCorvalt SET DenUnit='SC Test SRL', Banca='BRD', ContBancar='RO01', "
         "ContPlataING='RO99INGB0000999999999999', ContPlataPatria='RO99PATR0000000000000099' WHERE CodNod=1");
    struct Case {
        std::function<int16_t()> write;
        const char* title;
        const char* proposed;
        const char* success;
        const char* cancel;
    };
    const QString a = QStringLiteral("Ps.RestPlata");
    const Case cases[] = {
        {[a] { return modExBanci::Exp_BancPost(a, QString()); }, "Salvare fisier export BancPost", "BancPost.txt",
         "Fisierul de export pt. BancPost a fost creat ...", "Ati renuntat la exportul pt. BancPost ..."},
        {[a] { return modExBanci::Exp_BancING(a, QString()); }, "Salvare fisier export ING", "ING52024.txt",
         "Fisierul de export pt. ING a fost creat ...", "Ati renuntat la exportul pt. ING ..."},
        {[a] { return modExBanci::Exp_Unicredit(a, QString()); }, "Salvare fisier export UniCredit",
         "Unicredit52024.txt", "Fisierul de export pt. UniCredit a fost creat ...",
         "Ati renuntat la exportul pt. UniCredit ..."},
        {[a] { return modExBanci::Exp_BT_Excel(a, QStringLiteral("Pn.ContPers"), QString()); },
         "Salvare fisier export BT", "BT52024.txt", "Fisierul de export pt. BT a fost creat ...",
         "Ati renuntat la exportul pt. BT ..."},
        {[a] { return modExBanci::Exp_BRDSiVISA_2019_txt(a, QString()); }, "Salvare fisier export BRD", "Salarii.txt",
         "Fisierul de export txt pt. BRD + BRD VISA a fost creat ...",
         "Ati renuntat la exportul pt. BRD + BRD VISA in txt ..."},
        {[a] { return modExBanci::Exp_BancaRomaneasca(a, QString()); }, "Salvare fisier export Banca romaneasca",
         "BancaRomaneasca52024.txt", "Fisierul de export pt. Banca Romaneasca a fost creat ...",
         "Ati renuntat la exportul pt. Banca Romaneasca ..."},
        {[a] { return modExBanci::Exp_BRDVISA_2019_txt(a, QString()); }, "Salvare fisier export BRD", "Salarii.txt",
         "Fisierul de export txt pt. BRD VISA a fost creat ...", "Ati renuntat la exportul pt. BRD VISA in txt ..."},
        {[a] { return modExBanci::Exp_BCR_TXT(a, QString()); }, "Salvare fisier export BCR", "FCARD.txt",
         "Fisierul de export pt. BCR a fost creat ...", "Ati renuntat la exportul pt. BCR:TXT ..."},
        {[a] { return modExBanci::Exp_BRD_CSV(a, QString(), 1, QString(), QString()); }, "Salvare fisier export BRD",
         "Salarii BRD 202405.csv", "Fisierul de export csv pt. BRD a fost creat ...",
         "Ati renuntat la exportul pt. BRD in CSV ..."},
        {[a] { return modExBanci::Exp_Patria_CSV(a, QString()); }, "Salvare fisier export patria bank",
         "PB Salarii SC T 05032026.CSV", "Fisierul de export pt. Patria Bank a fost creat ...",
         "Ati renuntat la exportul pt. Patria Bank: CSV ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        {
            Clerk clerk;
            clerk.paths.push_back(QString());
            boxes.texts.clear();
            const QStringList before = files();
            EXPECT_EQ(c.write(), modExBanci::kCancelled);
            EXPECT_EQ(clerk.titles, QStringList{QLatin1String(c.title)});
            EXPECT_EQ(clerk.proposed, QStringList{QLatin1String(c.proposed)});
            EXPECT_EQ(boxes.texts.size(), 1);
            EXPECT_TRUE(boxed(QLatin1String(c.cancel)));
            EXPECT_EQ(files(), before) << "nothing is written";
        }
        {
            // An empty selection is written all the same.
            Clerk clerk;
            clerk.paths.push_back(path(QLatin1String(c.proposed)));
            boxes.texts.clear();
            host.logs.clear();
            EXPECT_EQ(c.write(), modExBanci::kWritten);
            EXPECT_TRUE(boxed(QLatin1String(c.success)));
            // The clerk's event log shows an error in red: a file written is none.
            EXPECT_FALSE(host.logged(HostServices::LogError, QString())) << "a file written logs no error";
        }
    }
    // The empty files: BancPost its last line; ING, UniCredit and BT their header;
    // Banca Romaneasca, BRD and BCR nothing; the BRD CSV its header, Patria its header,
    // ",,,," and a total of 0.
    EXPECT_EQ(read(QStringLiteral("Bancpost.txt")), cp("\"NR.INREGISTRARI\" \"0\" \"TOTAL\" 0\r\n"));
    EXPECT_EQ(read(QStringLiteral("ING52024.txt")), cp("Cont sursa\tCont Destinatie\tSuma\tbeneficiar\tDetalii 1\tDetalii 2\r\n"));
    EXPECT_EQ(read(QStringLiteral("Unicredit52024.txt")), cp("IBAN\t\tSuma\tNume angajat\tTip plata\tCNP\r\n"));
    EXPECT_EQ(read(QStringLiteral("BT52024.txt")), cp("NRCRT\tNUME\tCNP\tSUMA\tIBAN\tEXPL\r\n"));
    EXPECT_EQ(read(QStringLiteral("BancaRomaneasca52024.txt")), QByteArray());
    EXPECT_EQ(read(QStringLiteral("salarii.txt")), QByteArray());
    EXPECT_EQ(read(QStringLiteral("FCARD.txt")), QByteArray());
    EXPECT_TRUE(read(QStringLiteral("Salarii BRD 202405.csv")).endsWith("Urgent;Plata buget;\r\n"));
    EXPECT_EQ(read(QStringLiteral("PB Salarii SC T 05032026.CSV")),
              cp("DATADOC,CONTD,CONTC,SUMA,EXPLICATII\r\n,,,,\r\n,,,0,\r\n"));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("PB Salarii SC T 05032026.CSV")))
        << "Patria traces its proposed name";
}

TEST_F(BankFilesTest, TheEnglishSettingChangesOnlyTheRegionalFields) {
    corvalt::Regional::setCurrent(corvalt::Regional::english());
    pay(1, 1, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "1234.5");
    pay(12, 2, "Georgescu Dan", "1831212400012", "RO12RNCB0000000000000012", "1500");
    pay(7, 19, "Dobre Elena", "2880707400077", "RO12BRMA0000000000000007", "1234.5");
    pay(8, 8, "Radu Mihai", "1650808400088", "RO12BRDE000000000008", "1234.5");
    struct Case {
        std::function<int16_t()> write;
        const char* file;
        QByteArray bytes;
    };
    const QString a = QStringLiteral("Ps.RestPlata");
    const Case cases[] = {
        // The plain amount and whole(total) follow the setting.
        {[a] { return modExBanci::Exp_BancPost(a, QString()); }, "Bancpost.txt",
         cp("\"Popescu Ion\"\t\"1800101400011\"\t\"RO49AAAA1B31007593840000\"\t1234.5\r\n"
            "\"NR.INREGISTRARI\" \"1\" \"TOTAL\" 1235\r\n")},
        {[a] { return modExBanci::Exp_BCR_TXT(a, QString()); }, "FCARD.txt", cp("1831212400012   1500.00\r\n")},
        // The date separator follows it; amount.00 does not.
        {[a] { return modExBanci::Exp_BancaRomaneasca(a, QString()); }, "BancaRomaneasca52024.txt",
         cp("2880707400077\t1234.50\tDobre Elena                     \tRO12BRMA0000000000000007\t1\t04/03/2026\t"
            "04/03/2026\r\n")},
        // The CSV amount keeps its comma.
        {[a] {
             exec("UPDATE CFGCorvalt SET Banca='BRD', ContBancar='RO01', DenUnit='SC Test SRL', CodFiscal=NULL WHERE "
                  "CodNod=1");
             return modExBanci::Exp_BRD_CSV(a, QString(), 0, QStringLiteral("BCR"), QString());
         },
         "brd.csv",
         cp("Banca platitor;IBAN platitor;Nume platitor;Cod fiscal platitor;Banca beneficiar;IBAN beneficiar;"
            "Nume beneficiar;Cod fiscal beneficiar;Numar OP;Data;Valuta (RON);Suma;Detalii 1;Detalii 2;Detalii 3;"
            "Detalii 4;Urgent;Plata buget;\r\n"
            "BCR;;SC Test SRL;;BRDE;RO12BRDE000000000008;Radu Mihai;1650808400088;1;;RON;1234,50;;;;;;;\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Clerk clerk;
        clerk.paths.push_back(path(QLatin1String(c.file)));
        EXPECT_EQ(c.write(), modExBanci::kWritten);
        EXPECT_EQ(read(QLatin1String(c.file)), c.bytes);
    }
}

// The file goes under the name the clerk chose. A name he types is the file, the
// bank's file of the folder left as it was; the name proposed, or the bank's own name
// in any letter case, kept: the file takes the bank's name, and a file of that name in
// another letter case is that file (one file of that name is left). A file already
// there, whatever the letter case of its name, is replaced only on the clerk's Da (it
// may be another month's); on Nu nothing is written.
TEST_F(BankFilesTest, TheFileGoesUnderTheNameTheClerkChose) {
    pay(1, 1, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "1500");
    const QByteArray written = cp("\"Popescu Ion\"\t\"1800101400011\"\t\"RO49AAAA1B31007593840000\"\t1500\r\n"
                                  "\"NR.INREGISTRARI\" \"1\" \"TOTAL\" 1500\r\n");
    struct Case {
        const char* present;  // the file already in the folder
        const char* typed;    // the name typed in the dialog
        const char* asked;    // the file the question names; nullptr: none asked
        bool da;              // the clerk's answer
        const char* file;     // the file written; nullptr: none
        QStringList left;     // the folder afterwards
    };
    const Case cases[] = {
        {"Bancpost.txt", "plata mai.txt", nullptr, true, "plata mai.txt", {"Bancpost.txt", "plata mai.txt"}},
        {"plata mai.txt", "plata mai.txt", "plata mai.txt", true, "plata mai.txt", {"plata mai.txt"}},
        {"plata mai.txt", "PLATA MAI.txt", "plata mai.txt", true, "plata mai.txt", {"plata mai.txt"}},
        {"Bancpost.txt", "BancPost.txt", "Bancpost.txt", true, "Bancpost.txt", {"Bancpost.txt"}},
        {"BANCPOST.TXT", "BancPost.txt", "BANCPOST.TXT", true, "Bancpost.txt", {"Bancpost.txt"}},
        {"BANCPOST.TXT", "bancpost.TXT", "BANCPOST.TXT", true, "Bancpost.txt", {"Bancpost.txt"}},
        {"BANCPOST.TXT", "BancPost.txt", "BANCPOST.TXT", false, nullptr, {"BANCPOST.TXT"}},
        {"plata mai.txt", "plata mai.txt", "plata mai.txt", false, nullptr, {"plata mai.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.present) + ", typed " + c.typed + (c.da ? ", Da" : ", Nu"));
        for (const QString& f : files()) QFile::remove(path(f));
        {
            QFile old(path(QLatin1String(c.present)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        Clerk clerk;
        clerk.paths = {path(QLatin1String(c.typed))};
        if (c.asked) clerk.replaceFile = {c.da};
        EXPECT_EQ(modExBanci::Exp_BancPost(QStringLiteral("Ps.RestPlata"), QString()),
                  c.file ? modExBanci::kWritten : modExBanci::kCancelled);
        if (c.asked) {
            ASSERT_FALSE(clerk.fileQuestions.isEmpty());
            EXPECT_TRUE(clerk.fileQuestions.front().startsWith(QStringLiteral("Fisierul ") +
                                                               QDir::toNativeSeparators(path(QLatin1String(c.asked))) +
                                                               QStringLiteral(" exista deja")))
                << clerk.fileQuestions.front().toStdString();
        }
        EXPECT_EQ(clerk.fileQuestions.size(), c.asked ? 1 : 0) << clerk.fileQuestions.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(clerk.questions.isEmpty()) << clerk.questions.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(files(), c.left);
        if (c.file) {
            EXPECT_EQ(read(QLatin1String(c.file)), written);
        }
        if (!c.file || QString::fromLatin1(c.present).compare(QLatin1String(c.file), Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(read(QLatin1String(c.present)), QByteArray("earlier"));
        }
    }
}

TEST_F(BankFilesTest, ARowThatCannotBeWrittenLeavesNoFile) {
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* detail;  // in the error box
    };
    const Case cases[] = {
        {"a NULL account on the second row",
         [] {
             pay(1, 8, "Popescu Ion", "1800101400011", nullptr, "1500");
             pay(2, 8, "Ionescu Maria", "2850202400022", "RO66BRDE1B31007593840001", "1500");
         },
         "contpers (marca 1)"},
        {"a NULL name",
         [] {
             pay(1, 8, nullptr, "1800101400011", "RO49BRDE1B31007593840000", "1500");
             pay(2, 8, "Ionescu Maria", "2850202400022", "RO66BRDE1B31007593840001", "1500");
         },
         "Nume_Pren (marca 1)"},
        {"a NULL personal code",
         [] {
             pay(1, 8, "Popescu Ion", nullptr, "RO49BRDE1B31007593840000", "1500");
             pay(2, 8, "Ionescu Maria", "2850202400022", "RO66BRDE1B31007593840001", "1500");
         },
         "CNP (marca 1)"},
        {"a character outside the code page",
         [] {
             pay(1, 8, "Popescu Ion", "1800101400011", "RO49BRDE1B31007593840000", "1500");
             pay(2, 8, "Ionescu Maria", "2850202400022", "RO66BRDE1B31007593840001", "1500");
             exec("UPDATE pCorvalt SET Nume_Pren='Popescu Ωmega' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1");
         },
         "angajatul 1 Popescu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
        c.set();
        {
            QFile old(path(QStringLiteral("brd.csv")));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        Clerk clerk;
        clerk.paths = {path(QStringLiteral("brd.csv"))};
        boxes.texts.clear();
        host.clear();
        exec("UPDATE CFGCorvalt SET Banca='BRD', ContBancar='RO01', DenUnit='SC Test SRL' WHERE CodNod=1");
        EXPECT_EQ(modExBanci::Exp_BRD_CSV(QStringLiteral("Ps.RestPlata"), QString(), 0, QString(), QString()),
                  modExBanci::kFailed);
        EXPECT_EQ(read(QStringLiteral("brd.csv")), QByteArray("earlier"));
        EXPECT_EQ(files(), QStringList{QStringLiteral("brd.csv")}) << "no temporary file is left";
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Eroare la exportul pt. BRD ...")));
        EXPECT_TRUE(boxes.texts.front().contains(QLatin1String(c.detail))) << boxes.texts.front().toStdString();
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Nu a fost scris niciun fisier")));
        EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la exportul pt. BRD - modExpBanci::Exp_BRD_CSV")));
    }
}

TEST_F(BankFilesTest, AnArchivedMonth) {
    liststesting::UseListConfiguration(true);
    // The BRD CSV file needs the unit's row of the month: none for April.
    {
        Clerk clerk;
        clerk.paths = {path(QStringLiteral("brd.csv"))};
        EXPECT_EQ(modExBanci::Exp_BRD_CSV(QStringLiteral("Ps.RestPlata"), QString(), 1, QString(), QString()),
                  modExBanci::kFailed);
        EXPECT_TRUE(files().isEmpty());
    }
    // BancPost reads the archived persons: the bank code of April's person row counts.
    exec("UPDATE pArhPerson SET CodBanca=1, ContPers='RO49AAAA1B31007593840000' WHERE Cod_Unit=1 AND Anul=2024 AND "
         "Luna=4 AND Marca=1");
    exec("UPDATE pArhCorvalt SET RestPlata=900, Nume_Pren='Popescu Ion' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
         "Marca=1");
    Clerk clerk;
    clerk.paths = {path(QStringLiteral("Bancpost.txt"))};
    EXPECT_EQ(modExBanci::Exp_BancPost(QStringLiteral("Ps.RestPlata"), QString()), modExBanci::kWritten);
    EXPECT_EQ(read(QStringLiteral("Bancpost.txt")),
              cp("\"Popescu Ion\"\t\"1800101400011\"\t\"RO49AAAA1B31007593840000\"\t900\r\n"
                 "\"NR.INREGISTRARI\" \"1\" \"TOTAL\" 900\r\n"));
}

// The CSV files as a spreadsheet or a bank reads them: Python's csv module, the
// file's code page, the writer's separator.
TEST_F(BankFilesTest, TheCsvFilesReadBackFieldByField) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    const auto readBack = [&](const QString& file, const QString& separator) {
        QProcess p;
        p.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import csv,sys\n"
                                        "with open(sys.argv[1], newline='', encoding='cp1250') as f:\n"
                                        "    for row in csv.reader(f, delimiter=sys.argv[2]):\n"
                                        "        sys.stdout.buffer.write(('\\x1f'.join(row) + '\\n').encode('utf-8'))\n"),
                         file, separator});
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QList<QStringList> rows;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows << line.split(QChar(0x1f));
        return rows;
    };
    exec("UPDATE CFGCorvalt SET Banca='BRD', ContBancar='RO01BRDE0001', DenUnit='SC Test SRL', CodFiscal='RO123', "
         "ContPlataPatria='RO99PATR0000000000000099' WHERE CodNod=1");
    pay(2, 8, "Ionescu Maria", "2850202400022", "RO66BRDE1B31007593840001", "1234.5");
    pay(8, 8, "Ștefan Radu", "1650808400088", "RO12BRDE000000000008", "1500");
    {
        Clerk clerk;
        clerk.paths = {path(QStringLiteral("brd.csv"))};
        ASSERT_EQ(modExBanci::Exp_BRD_CSV(QStringLiteral("Ps.RestPlata"), QString(), 0, QString(), QString()),
                  modExBanci::kWritten);
    }
    const QList<QStringList> brd = readBack(path(QStringLiteral("brd.csv")), QStringLiteral(";"));
    ASSERT_EQ(brd.size(), 3);
    // Fields 13 to 18 empty, and the empty one after the last ";".
    const QStringList emptyTail = {"", "", "", "", "", "", ""};
    EXPECT_EQ(brd[0].size(), 19);
    EXPECT_EQ(brd[0].mid(0, 3), (QStringList{"Banca platitor", "IBAN platitor", "Nume platitor"}));
    EXPECT_EQ(brd[1], (QStringList{"BRD", "RO01BRDE0001", "SC Test SRL", "RO123", "BRDE", "RO66BRDE1B31007593840001",
                                   "Ionescu Maria", "2850202400022", "1", "", "RON", "1234,50"} +
                       emptyTail));
    // The comma-below letter comes back as the code page's cedilla form.
    EXPECT_EQ(brd[2], (QStringList{"BRD", "RO01BRDE0001", "SC Test SRL", "RO123", "BRDE", "RO12BRDE000000000008",
                                   QString::fromUtf8("Ştefan Radu"), "1650808400088", "1", "", "RON", "1500,00"} +
                       emptyTail));

    exec("UPDATE pPerson SET CodBanca=21, Nume='Ionescu', Prenume='Maria' WHERE Cod_Unit=1 AND Marca=2");
    exec("UPDATE pPerson SET CodBanca=21, Nume='Ştefan', Prenume='Radu' WHERE Cod_Unit=1 AND Marca=8");
    {
        Clerk clerk;
        clerk.paths = {path(QStringLiteral("patria.csv"))};
        ASSERT_EQ(modExBanci::Exp_Patria_CSV(QStringLiteral("Ps.RestPlata"), QString()), modExBanci::kWritten);
    }
    const QList<QStringList> patria = readBack(path(QStringLiteral("patria.csv")), QStringLiteral(","));
    ASSERT_EQ(patria.size(), 5);
    EXPECT_EQ(patria[0], (QStringList{"DATADOC", "CONTD", "CONTC", "SUMA", "EXPLICATII"}));
    EXPECT_EQ(patria[1], (QStringList{"05.03.2026", "RO99PATR0000000000000099", "RO66BRDE1B31007593840001", "1235",
                                      "Ionescu Maria"}));
    EXPECT_EQ(patria[2], (QStringList{"05.03.2026", "RO99PATR0000000000000099", "RO12BRDE000000000008", "1500",
                                      QString::fromUtf8("Ştefan Radu")}));
    EXPECT_EQ(patria[3], (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(patria[4], (QStringList{"", "", "", "2735", ""}));
}

TEST_F(BankFilesTest, TheFieldForms) {
    EXPECT_EQ(modExBanci::PaymentType(QStringLiteral("Ps.RestPlata")), QStringLiteral("RestPlata"));
    EXPECT_EQ(modExBanci::PaymentType(QStringLiteral("Ex.RestPlCard")), QStringLiteral("RestPlCard"));
    EXPECT_EQ(modExBanci::PaymentType(QStringLiteral("abs(Ps.DifRestPl)")), QStringLiteral("abs(DifRestPl)"));
    EXPECT_EQ(modExBanci::PaymentType(QStringLiteral("ps.ValTichMasa")), QStringLiteral("ps.ValTichMasa"));
    EXPECT_EQ(modExBanci::Amount00(Value(1500.0)), QStringLiteral("1500.00"));
    EXPECT_EQ(modExBanci::Amount00(Value(1234.5)), QStringLiteral("1234.50"));
    EXPECT_EQ(modExBanci::Whole(Value(2.5)), QStringLiteral("3"));
    EXPECT_EQ(modExBanci::Whole(Value(-2.5)), QStringLiteral("-3"));
    EXPECT_EQ(modExBanci::Cnp16(QStringLiteral("12345678901234567")), QStringLiteral("12345678901234567"));
    GCf_L_s = 12;
    EXPECT_EQ(modExBanci::MonthYear(), QStringLiteral("122024"));
}

}  // namespace
}  // namespace corvalt::lists::bankfilestest
