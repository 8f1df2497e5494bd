// The card-reader files: their names, their lines and line ends, the check of every
// field, the confirmation of the span they cover, the store in one transaction,
// and the removal of the movements a file imported twice leaves repeated.
#include <gtest/gtest.h>

#include "time/cards/PontElCore.h"
#include "time/tests/cards_support.h"

namespace corvalt::time {

using namespace cardtest;
using timecards::LineFault;

namespace {

// Fourteen digits, the full width of the card field in a 40-character line. A shorter or longer
// value would shift every field after it.
const QString kCard = QStringLiteral("00000012345678");

// There are two refusals. 20241301 and 20240300 fail on form, because month 13 and day 00 are out
// of range. 20240231 has a month and a day within range and fails only as a date, since February
// 2024 has 29 days. 19881231 is a real date and is still refused on form.
TEST(CardFileName, FormAndDate) {
    struct Case {
        const char* base;
        const char* detail;  // empty: accepted
    } cases[] = {
        {"20240305", ""},
        {"20240229", ""},
        {"20240231", "Numele fisierului nu constituie o data valida"},
        {"19881231", "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"2024131", "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"20241301", "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"20240300", "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"2024 305", "Numele fisierului nu constituie o data valida"},
    };
    // The name is passed without its extension. The check returns the refusal text itself, so an
    // empty result means the name is accepted.
    for (const Case& c : cases)
        EXPECT_EQ(timecards::CheckFileName(QLatin1String(c.base)), QLatin1String(c.detail)) << c.base;
}

// A line feed right after a carriage return belongs to the same line end, while a lone line feed
// stays in the text, so "a\nb\r" is one line. Text after the last carriage return still counts as
// a line. Two returns in a row leave an empty line between them, but nothing is added after the
// final one.
TEST(CardFileLines, OnlyCarriageReturnEndsALine) {
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"a\rb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\r", {"a\nb"}},
        {"a\r\r", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(timecards::SplitCardLines(QLatin1String(c.text)), c.lines) << c.text;
}

TEST(CardFileLines, EveryFieldIsChecked) {
    // Both limits are inside the window: 30 April passes, while 29 February and 1 May are refused.
    // 31 April, which does not exist, gets the same message as a date outside the window.
    const QDate first(2024, 3, 1), last(2024, 4, 30);
    const QString good = record(12, kCard, 1, QStringLiteral("2024/03/05"), QStringLiteral("07:58:12"));
    // The cases below cut, extend or overwrite this line by position, so they mean what they say
    // only if it has exactly 40 characters: gate at 0-2, card at 4-17, movement at 19, date at
    // 21-30, time at 32-39, with a separator in each gap.
    ASSERT_EQ(good.size(), 40);
    const QString structure = QStringLiteral("Structura fisier incorecta ... Linia 7");
    const QString edited = QStringLiteral("Structura fisier incorecta ... A fost editat ? Linia 7");
    // Each case departs from the good line in one respect, which ties the expected message to that
    // one check. A bad value reports a wrong structure, while a separator that is missing from its
    // place asks whether the file was edited. For the time, 24:00:00, 23:60:00 and 23:59:60 each
    // go one past the limit of one part, and 23:59:59 is the last that passes.
    struct Case {
        QString line;
        QString message;  // empty: valid
        QString detail;
    } cases[] = {
        {good, {}, {}},
        {good.left(39), QStringLiteral("Lungime inregistrari incorecta..."),
         QStringLiteral("Verificati corectitudinea structurii fisierului de pontaj")},
        {good + QLatin1Char('0'), QStringLiteral("Lungime inregistrari incorecta..."),
         QStringLiteral("Verificati corectitudinea structurii fisierului de pontaj")},
        {record(0, kCard, 1, "2024/03/05", "07:58:12"), structure, QStringLiteral("Numarul portii incorect ... (000-999)")},
        {record(999, kCard, 1, "2024/03/05", "07:58:12"), {}, {}},
        {QStringLiteral("1 2") + good.mid(3), {}, {}},
        {QStringLiteral("1'2") + good.mid(3), structure, QStringLiteral("Numarul portii incorect ... (000-999)")},
        {record(12, QStringLiteral("00000000000000"), 1, "2024/03/05", "07:58:12"), structure,
         QStringLiteral("Cod acces incorect ...")},
        {record(12, QStringLiteral("0000001234567'"), 1, "2024/03/05", "07:58:12"), structure,
         QStringLiteral("Cod acces incorect ...")},
        {record(12, kCard, 2, "2024/03/05", "07:58:12"), structure, QStringLiteral("Miscare invalida (0/1) ...")},
        {QString(good).replace(QStringLiteral("2024/03/05"), QStringLiteral("2024-03-05")), edited,
         QStringLiteral("Separatorii nu se gasesc in pozitiile corecte")},
        {QString(good).replace(3, 1, QLatin1Char(';')), edited, QStringLiteral("Separatorii nu se gasesc in pozitiile corecte")},
        {QString(good).replace(QStringLiteral("07:58:12"), QStringLiteral("07.58:12")), edited,
         QStringLiteral("Separatorii nu se gasesc in pozitiile corecte")},
        {record(12, kCard, 1, "2024/04/30", "07:58:12"), {}, {}},
        {record(12, kCard, 1, "2024/05/01", "07:58:12"), structure,
         QStringLiteral("Data nu se incadreaza in limitele admise ...")},
        {record(12, kCard, 1, "2024/02/29", "07:58:12"), structure,
         QStringLiteral("Data nu se incadreaza in limitele admise ...")},
        {record(12, kCard, 1, "2024/04/31", "07:58:12"), structure,
         QStringLiteral("Data nu se incadreaza in limitele admise ...")},
        {record(12, kCard, 1, "2024/03/05", "24:00:00"), structure, QStringLiteral("Intervale orare invalide ...")},
        {record(12, kCard, 1, "2024/03/05", "23:60:00"), structure, QStringLiteral("Intervale orare invalide ...")},
        {record(12, kCard, 1, "2024/03/05", "23:59:60"), structure, QStringLiteral("Intervale orare invalide ...")},
        {record(12, kCard, 1, "2024/03/05", "2x:00:00"), structure, QStringLiteral("Intervale orare invalide ...")},
        {record(12, kCard, 1, "2024/03/05", "23:59:59"), {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh record for each line, so that no field read from an earlier case can carry over.
        timecards::CardRecord r;
        // The 7 is the line number the caller passes in; the check only puts it into its message,
        // hence "Linia 7" in the expected texts.
        const LineFault f = timecards::VerifLiniePontEl(7, c.line, first, last, r);
        EXPECT_EQ(f.message, c.message) << c.line.toStdString();
        EXPECT_EQ(f.detail, c.detail) << c.line.toStdString();
    }
}

TEST(CardFileLines, NonNumericMovementOrDateIsAConversionError) {
    const QString good = record(12, kCard, 1, QStringLiteral("2024/03/05"), QStringLiteral("07:58:12"));
    // The three replacements hit the movement at 19, the year at 21-24 and the day at 29-30. Each
    // keeps the length and the separators intact, so neither of those checks can refuse the line
    // first. A letter in the time is different: it gives the ordinary message for a wrong time, as
    // the test above shows.
    for (const QString& bad : {QString(good).replace(19, 1, QLatin1Char('x')), QString(good).replace(21, 4, QStringLiteral("20a4")),
                               QString(good).replace(29, 2, QStringLiteral("'5"))}) {
        timecards::CardRecord r;
        const LineFault f = timecards::VerifLiniePontEl(1, bad, QDate(2024, 3, 1), QDate(2024, 4, 30), r);
        EXPECT_EQ(f.kind, LineFault::Conversion) << bad.toStdString();
    }
}

class CardImportTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Set after the base set-up, so that the March value is the one in force when a test opens
        // its window. The records dated March and April below depend on it.
        GCf_L_s = 3;  // March 2024
    }
    void TearDown() override {
        // Puts the usual working month back before the base tear-down runs, so the March setting
        // does not reach past this fixture.
        GCf_L_s = corvalt::fixture::kMonth;
        CardsTest::TearDown();
    }
};

TEST_F(CardImportTest, EveryLineEndIsReadAndStoredWithItsFields) {
    open();
    const QStringList lines{record(12, kCard, 1, "2024/03/05", "07:58:12"), record(12, kCard, 0, "2024/04/30", "16:01:00")};
    // With only line feeds the file has no line end at all for the reader. Both records then form
    // one line longer than 40 characters, which is why that file is refused for its length.
    struct Case {
        const char* name;
        QByteArray end;
        bool stored;
    } cases[] = {{"20240305.txt", "\r\n", true}, {"20240306.txt", "\r", true}, {"20240307.txt", "\n", false}};
    int expected = 0;
    for (const Case& c : cases) {
        const bool ok = import(file(QLatin1String(c.name), lines, c.end));
        EXPECT_EQ(ok, c.stored) << c.name;
        // The table is not emptied between the files, so the expected count goes 2, 4 and stays at
        // 4 after the refused one.
        if (c.stored) expected += 2;
        if (!c.stored) {
            EXPECT_TRUE(window->shown(QStringLiteral("Lungime inregistrari incorecta..."))) << c.name;
            EXPECT_TRUE(window->shown(QStringLiteral("Eroare la importul fisierului :"))) << c.name;
        }
        EXPECT_EQ(count(QStringLiteral("pPontEl")), expected) << c.name;
    }
    auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_Unit,Anul,Luna,Marca,Poarta,CardAcces,CardActual,Miscare,Data,Ora,"
                                             "Stare FROM pPontEl ORDER BY IdAcces"));
    QStringList row;
    // The bound has to match the eleven columns selected above, and their order is the order of
    // the joined text.
    for (int i = 0; i < 11; ++i) row << rs->Fields()->Item(i)->Value().toText();
    // The gate keeps its leading zero as text, and both card columns hold the card from the file.
    // The date is built through the same value type, so the comparison does not depend on how that
    // type writes a date.
    EXPECT_EQ(row.join(QLatin1Char('|')), QStringLiteral("1|2024|3|0|012|00000012345678|00000012345678|1|") +
                                              corvalt::Value(corvalt::Date::fromYmd(2024, 3, 5)).toText() +
                                              QStringLiteral("|07:58:12|0"));
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Stare"))->Value().toInt32(), 0);  // 30 April is inside the window
}

TEST_F(CardImportTest, RefusalsStoreNothing) {
    open();
    QStringList thousand;
    // The times follow from the index, an hour for every 60 records: record 999 gets 16:39:00. All
    // of them are valid, so the one damaged below is the only reason to refuse the file.
    for (int i = 0; i < 1000; ++i)
        thousand << record(1, kCard, i % 2, "2024/03/05", QStringLiteral("%1:%2:00").arg(i / 60 % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
    thousand[499] = record(1, kCard, 1, "2024/03/05", "24:00:00");
    struct Case {
        const char* name;
        QStringList lines;
        const char* message;
        const char* detail;
    } cases[] = {
        {"20240231.txt", {record(1, kCard, 1, "2024/03/05", "08:00:00")}, "Nume fisier de pontaj invalid ...",
         "Numele fisierului nu constituie o data valida"},
        {"19881231.txt", {record(1, kCard, 1, "2024/03/05", "08:00:00")}, "Nume fisier de pontaj invalid ...",
         "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"2024131.txt", {record(1, kCard, 1, "2024/03/05", "08:00:00")}, "Nume fisier de pontaj invalid ...",
         "Numele fisierului trebuie sa fie de forma : AAAALLZZ.txt"},
        {"20240308.txt", {}, "Fisierul nu contine date corecte. Nu se preia ...", ""},
        {"20240309.txt", thousand, "Structura fisier incorecta ... Linia 500", "Intervale orare invalide ..."},
    };
    // The cases share one table, so a row left behind by one refusal would also fail the count of
    // the cases after it.
    for (const Case& c : cases) {
        EXPECT_FALSE(import(file(QLatin1String(c.name), c.lines))) << c.name;
        EXPECT_EQ(window->detailOf(QLatin1String(c.message)), QLatin1String(c.detail)) << c.name;
        EXPECT_EQ(count(QStringLiteral("pPontEl")), 0) << c.name;
    }
    // A rejection is followed by the failure report with the path.
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Eroare la importul fisierului :\n") +
                                            QDir(dir.path()).filePath(QStringLiteral("20240309.txt")));
    EXPECT_EQ(window->boxes.back().detail, QStringLiteral(" - 0"));
}

TEST_F(CardImportTest, TheConfirmationShowsTheSpanWhateverTheOrder) {
    open();
    // The earliest movement is on the third line and the latest on the second, so the span cannot
    // come from the first and last lines. The latest also has the smallest time of day, 06:05,
    // which shows that date and time are compared together.
    const QString path = file(QStringLiteral("20240310.txt"),
                              {record(1, kCard, 1, "2024/03/10", "12:00:59"), record(1, kCard, 1, "2024/04/02", "06:05:00"),
                               record(1, kCard, 0, "2024/03/01", "07:30:30"), record(1, kCard, 0, "2024/03/20", "23:59:59")});
    window->path = path;
    // Prepared answers to the window's questions; this one declines the span.
    window->yes = {false};
    window->PrelPontEl();
    ASSERT_GE(window->boxes.size(), 1u);
    // The seconds are dropped, not rounded: 07:30:30 is shown as 07:30.
    EXPECT_EQ(window->boxes[0].msg, QStringLiteral("Fisierul selectat contine date din intervalul : \n01/03/2024,07:30 - "
                                                   "02/04/2024,06:05. Doriti preluarea ?"));
    EXPECT_EQ(window->boxes[0].detail, path);
    EXPECT_EQ(window->boxes[1].msg, QStringLiteral("Ati renuntat la importarea fisierului de pontaj..."));
    EXPECT_EQ(count(QStringLiteral("pPontEl")), 0);
    // Cancelling the dialog says so too.
    window->path.clear();
    // Emptied so that the messages compared below come from the second run alone.
    window->boxes.clear();
    window->PrelPontEl();
    EXPECT_EQ(window->messages(), QStringList{QStringLiteral("Ati renuntat la importarea fisierului de pontaj...")});
}

TEST_F(CardImportTest, AcceptingTheProcessingProcessesAndNoReminds) {
    // The movements of this test are dated May, so the fixture's March setting would put them
    // outside the window.
    GCf_L_s = corvalt::fixture::kMonth;
    summaryRow(corvalt::fixture::kMarcaPopescu, kCard);
    open();
    const QString path = file(QStringLiteral("20240506.txt"), {record(1, kCard, 1, "2024/05/06", "08:00:00"),
                                                               record(1, kCard, 0, "2024/05/06", "16:30:00")});
    EXPECT_TRUE(import(path));
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Nu uitati sa faceti procesarea la finalizarea preluarii ..."));
    // Both movements are stored but still unprocessed, which is what the reminder just above is
    // about.
    EXPECT_EQ(states(kCard), (QStringList{QStringLiteral("0/0"), QStringLiteral("0/0")}));
    // This calls the import step directly, without the processing that PrelPontEl goes on to
    // offer. The same file is taken again, so the count goes from 2 to 4.
    window->yes = {true, true};
    window->PrelFisPontEl();  // the import alone leaves them as they are
    EXPECT_EQ(count(QStringLiteral("pPontEl")), 4);
    window->boxes.clear();
    window->path = path;
    // The first answer accepts the span, as that is the first question PrelPontEl asks. A change
    // in the number or order of its questions would make these answers fall on the wrong ones.
    window->yes = {true, false, true};
    window->PrelPontEl();
    // From 08:00 to 16:30 is 8:30, entered for the 6th. The file has been imported three times by
    // now, and the repeated movements do not add to the hours.
    EXPECT_EQ(summaryText(1, QStringLiteral("o6")), QStringLiteral(" 8:30"));
}

TEST_F(CardImportTest, AFileImportedTwiceKeepsTheLaterCopiesAfterTheDuplicatesGo) {
    GCf_L_s = corvalt::fixture::kMonth;
    summaryRow(corvalt::fixture::kMarcaPopescu, kCard);
    open();
    // The third movement is on 1 June, the day after the working month ends, to show that the
    // removal treats it differently from the two in May.
    const QString path = file(QStringLiteral("20240507.txt"), {record(1, kCard, 1, "2024/05/07", "08:00:00"),
                                                               record(1, kCard, 0, "2024/05/07", "16:00:00"),
                                                               record(1, kCard, 1, "2024/06/01", "07:00:00")});
    ASSERT_TRUE(import(path));
    ASSERT_TRUE(import(path));
    // The import does not look for movements already stored: three lines taken twice give six
    // rows. Removing the repeats is left to DelDupli.
    EXPECT_EQ(count(QStringLiteral("pPontEl")), 6);
    window->DelDupli();
    // Of each pair of copies the later (the second import's) stays; the next month's
    // 1st is read once, by its earliest movement, so both of its copies stay.
    auto rs = DBConn->Execute(QStringLiteral("SELECT IdAcces FROM pPontEl ORDER BY IdAcces"));
    QStringList ids;
    while (!rs->Eof()) {
        ids << rs->Fields()->Item(0)->Value().toText();
        rs->MoveNext();
    }
    // The first import has ids 1 to 3 and the second 4 to 6. Of the pairs 1/4 and 2/5 the first
    // copy goes, while 3 and 6, the June pair, both stay.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
}

}  // namespace

}  // namespace corvalt::time
