// The entry panel of the output window: its faces by kind, the values it derives
// while the clerk types, and the checks before a save.
#include "output/tests/entry_support.h"

namespace corvalt::output {

using namespace outputtest;

namespace {

const QString kLock = QStringLiteral("Blocare data realizarii LC :");
// The rows for co-workers, which close the panel on the kinds that record work. The entry in
// brackets is the name of a box, not a caption. The lists are compared in order, so a row that
// moves fails as well as one that is missing.
const QStringList kCoworkerRows = {QStringLiteral("Alte marci:"), QStringLiteral("[DBtx_AlteMarci2]"),
                                   QStringLiteral("Marca1"),      QStringLiteral("Marca2"),
                                   QStringLiteral("Marca3"),      QStringLiteral("Marca4"),
                                   QStringLiteral("Marca5")};

QStringList withCoworkers(QStringList rows) {
    return rows + kCoworkerRows;
}

// Goes through the kinds of record with lei or euro salaries and as clerk or foreman. F8 must show
// exactly the expected rows and focus the expected box, and Esc must restore the list as it was.
TEST_F(EntryTest, AddingShowsTheRowsOfTheKindInOrderAndEscAbandons) {
    struct Case {
        const char* name;
        // The item of the first level: 0 piece work, 1 products, 2 time work, 3 rates, 4 both
        // kinds of work combined.
        int item;
        // Goes one level deeper, to the phases of product P1, instead of the item's own list.
        bool phases;
        // 1 when salaries are kept in euro: the amount is then entered in euro and its equivalent
        // in lei gets a row of its own.
        int cuSalVal;
        bool foreman;
        QStringList rows;
        const char* focus;
    };
    // The rows the piece-work faces share; the cases append the money and norm time rows that
    // differ.
    const QStringList piece = {kLock, "In data :", "Intre orele :", "Produs :", "Numar faza :", "Bucati realizate :"};
    // The foreman's cases have euro salaries switched on and still expect no money row, neither
    // euro nor lei. The combined kind starts without product or rate rows, because its type has
    // not been chosen yet.
    const Case cases[] = {
        {"product", 1, false, 0, false, {"Produs :", "Denumire /", "[DBtx_DenMod]"}, "DBtx_Model"},
        {"phase", 1, true, 0, false,
         {"Numar faza :", "Descriere :", "Bucati normate :", "Timp normat (ore:minute) :", "Decontat (lei) :",
          "Centrul de cost asociat :"},
         "DBtx_NrFaza"},
        {"phase_euro", 1, true, 1, false,
         {"Numar faza :", "Descriere :", "Bucati normate :", "Timp normat (ore:minute) :", "Decontat (euro) :",
          "Echivalent in lei :", "Centrul de cost asociat :"},
         "DBtx_NrFaza"},
        {"rate_lei", 3, false, 0, false,
         {"Cod tarif :", "Denumire :", "Tarif (lei) :", "Centrul de cost asociat :", "Cont asociat :"},
         "DBtx_CodTar"},
        {"rate_euro", 3, false, 1, false,
         {"Cod tarif :", "Denumire :", "Tarif (euro) :", "Echivalent in lei :", "Centrul de cost asociat :",
          "Cont asociat :"},
         "DBtx_CodTar"},
        {"piece", 0, false, 0, false,
         withCoworkers(piece + QStringList{"Echivalent in lei :", "Timp normat (ore:minute) :"}), "ck_LockLC"},
        {"piece_euro", 0, false, 1, false,
         withCoworkers(piece + QStringList{"Decontat (euro) :", "Echivalent in lei :", "Timp normat (ore:minute) :"}),
         "ck_LockLC"},
        {"piece_foreman", 0, false, 1, true, withCoworkers(piece + QStringList{"Timp normat (ore:minute) :"}),
         "ck_LockLC"},
        {"time", 2, false, 0, false,
         withCoworkers({kLock, "In data :", "Intre orele :", "Cod tarif :", "Echivalent in lei :"}), "ck_LockLC"},
        {"time_foreman", 2, false, 1, true, withCoworkers({kLock, "In data :", "Intre orele :", "Cod tarif :"}),
         "ck_LockLC"},
        {"combined", 4, false, 0, false, withCoworkers({kLock, "Tip Realizare", "In data :", "Intre orele :"}),
         "ck_LockLC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting and the role are in place before the window opens, so the list and the panel
        // are both built under them.
        GCf_CuSalVal = int16_t(c.cuSalVal);
        CurrentUser.Role = c.foreman ? QStringLiteral("idMaistru") : QString();
        if (c.phases)
            phases();
        else
            list(c.item);
        // Depending on the case the list is at level 1 or 2, so the level is noted here and
        // compared after Esc.
        const int level = window->NivelLista();
        press(Qt::Key_F8);
        ASSERT_EQ(window->ModEditare(), 1);
        EXPECT_EQ(panel().ShownRows(), c.rows);
        EXPECT_EQ(focused(), QLatin1String(c.focus));
        // The grid is locked while the panel is open, so the current row cannot change under the
        // entry.
        EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("DBgr_Datas(0)"))->isEnabled());
        EXPECT_TRUE(offered("actValid"));
        picture(QStringLiteral("panel_") + QLatin1String(c.name));
        // The panel sits to the right of the grid.
        const QWidget* grid = window->findChild<QWidget*>(QStringLiteral("DBgr_Datas(0)"));
        // Both positions are mapped to the window, since the two widgets need not share a parent.
        EXPECT_GT(panel().mapTo(window, QPoint()).x(), grid->mapTo(window, QPoint()).x() + grid->width() - 1);
        press(Qt::Key_Escape);
        EXPECT_EQ(window->ModEditare(), 0);
        EXPECT_TRUE(panel().ShownRows().isEmpty());
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_EQ(window->NivelLista(), level) << "Esc leaves the panel, not the list";
        EXPECT_TRUE(offered("actAdd"));
        host.answer = 7;
        // The window is closed after each case; the next one sets another role and currency and
        // starts again from the first level.
        window->close();
        QApplication::processEvents();
    }
}

TEST_F(EntryTest, ANewRecordStartsFromTodayWithZeroValues) {
    GCf_CuSalVal = 1;
    list(0);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    // SetUp fixes the server's date at 20 May 2024, so the expectation does not depend on the day
    // of the run.
    EXPECT_EQ(p.dateText(), QStringLiteral("2024-05-20")) << "the server's date";
    EXPECT_EQ(p.Start(), QStringLiteral("00:00"));
    EXPECT_EQ(p.End(), QStringLiteral("00:00"));
    EXPECT_EQ(p.DBtx_BucReal->text(), QStringLiteral("0"));
    EXPECT_EQ(p.DBtx_NrFaza->text(), QStringLiteral("0"));
    // The starting text has a single hour digit, unlike a calculated norm time, which is padded to
    // 02:00.
    EXPECT_EQ(p.txTm_TimpNorm->text(), QStringLiteral("0:00"));
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("0.000000"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(p.DBtx_Model->text().isEmpty());
    EXPECT_TRUE(p.DBtx_AlteMarci2->text().isEmpty());
    // The product box offers its picker while it has the focus.
    p.DBtx_Model->setFocus();
    // The offered actions follow the focus, so the focus events have to be delivered before they
    // are checked.
    QApplication::processEvents();
    ASSERT_TRUE(offered("actRezSel"));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actRezSel"))->Caption(), QStringLiteral("Modele"));
    p.DBtx_BucReal->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(offered("actRezSel"));
}

TEST_F(EntryTest, ARateAddedWithEuroSalariesShowsItsLeiRow) {
    GCf_CuSalVal = 1;
    list(3);
    press(Qt::Key_F8);
    // Both amounts must start as zeros in their own formats, two decimals for lei and six for
    // euro, rather than as empty boxes.
    EXPECT_EQ(panel().DBtx_LeiNorm->text(), QStringLiteral("0.00"));
    EXPECT_EQ(panel().txFm_DecoTar->text(), QStringLiteral("0.000000"));
}

TEST_F(EntryTest, AnUnknownLayoutCodeChangesNothing) {
    list(3);
    press(Qt::Key_F8);
    const QStringList before = panel().ShownRows();
    EXPECT_EQ(window->LeiFormat(), QStringLiteral("###0.0000"));
    // Another known code first: it changes the format, which shows that the calls with 3 further
    // down really lay out the panel again.
    window->LayoutPanel(2);
    EXPECT_EQ(window->LeiFormat(), QStringLiteral("####0.0000"));
    GCf_InRon = 0;
    window->LayoutPanel(3);
    EXPECT_EQ(window->LeiFormat(), QStringLiteral("######0.00"));
    const QStringList rate = panel().ShownRows();
    // Neither 6 nor -1 is a known layout. They must leave both the rows and the number format of
    // the last valid call.
    window->LayoutPanel(6);
    window->LayoutPanel(-1);
    EXPECT_EQ(panel().ShownRows(), rate);
    EXPECT_EQ(window->LeiFormat(), QStringLiteral("######0.00"));
    window->LayoutPanel(3);
    window->LayoutPanel(6);
    window->LayoutPanel(-1);
    // Code 3 is the layout F8 chose for a rate, so the rows are back to those noted at the start.
    EXPECT_EQ(panel().ShownRows(), before);
}

TEST_F(EntryTest, TheCombinedTypeLaysOutItsRows) {
    list(4);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    const QStringList head = {kLock, "Tip Realizare", "In data :", "Intre orele :"};
    // The box takes the focus first, so that Tab leaves it and the panel settles on the chosen
    // type.
    p.cb_TipReal->setFocus();
    p.cb_TipReal->setCurrentIndex(0);
    press(Qt::Key_Tab);
    // Unlike plain piece work, the combined kind also has a row for the percentage achieved.
    EXPECT_EQ(p.ShownRows(), withCoworkers(head + QStringList{"Produs :", "Numar faza :", "Bucati realizate :",
                                                               "Echivalent in lei :", "Timp normat (ore:minute) :",
                                                               "Proc. realizare:"}));
    p.cb_TipReal->setFocus();
    p.cb_TipReal->setCurrentIndex(1);
    press(Qt::Key_Tab);
    // The product rows of the first choice must be gone; choosing another type replaces the rows
    // and does not add to them.
    EXPECT_EQ(p.ShownRows(), withCoworkers(head + QStringList{"Cod tarif :", "Echivalent in lei :"}));
}

TEST_F(EntryTest, DerivedValues) {
    struct Case {
        const char* name;
        // The arguments of CalcEchivalente and the settings it works with: 1 piece work, 2 time
        // work, 3 a rate being edited.
        int mode;
        int cuSalVal, inRon;
        const char* curs;
        const char* model;
        const char* faza;
        const char* pieces;
        const char* tarif;
        const char* start;
        const char* end;
        const char* deco;  // expected, null: untouched
        const char* lei;
    };
    // Phase 3 is worth 0.5, so 12 pieces make 6 euro and at 4.9751 they make 29.8506 lei. Phase 4
    // is worth 1.25, so 20 pieces make 25 lei. Rate T2 pays 10 an hour: 08:00 to 16:30 is 8.5
    // hours or 85.00, and equal ends count as 24 hours or 240.00. An unknown phase or rate sets
    // both amounts to zero.
    const Case cases[] = {
        {"euro pieces", 1, 1, 1, "4.9751", "P1", "3", "12", "", "08:00", "09:00", "6.000000", "29.8506"},
        {"lei pieces", 1, 0, 1, "4.9751", "P1", "4", "20", "", "08:00", "09:00", nullptr, "25.0000"},
        {"no such phase", 1, 1, 1, "4.9751", "P1", "9", "20", "", "08:00", "09:00", "0.000000", "0.00"},
        {"old lei beyond the limit", 1, 0, 0, "1", "P1", "4", "30000", "", "08:00", "09:00", nullptr, "37500.00"},
        {"time day", 2, 0, 0, "1", "", "", "", "T2", "08:00", "16:30", nullptr, "85.00"},
        {"time over midnight", 2, 0, 0, "1", "", "", "", "T2", "22:00", "06:00", nullptr, "80.00"},
        {"time equal ends", 2, 0, 0, "1", "", "", "", "T2", "07:00", "07:00", nullptr, "240.00"},
        {"rate missing", 2, 0, 0, "1", "", "", "", "ZZ", "08:00", "16:30", "0.000000", "0.00"},
        {"rate in euro", 3, 1, 1, "4.9751", "", "", "", "", "08:00", "09:00", nullptr, "14.9253"},
        {"rate beyond the limit", 3, 1, 0, "4.9751", "", "", "", "", "08:00", "09:00", nullptr, "0.00"},
    };
    // One open panel serves all the cases; the settings change between the calls, and each
    // calculation must use the current ones.
    list(0);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_CuSalVal = int16_t(c.cuSalVal);
        GCf_InRon = int16_t(c.inRon);
        GCf_CursSch = corvalt::Currency::parse(QLatin1String(c.curs));
        // A marker no calculation would produce, so an untouched box can be told from one that was
        // set to zero.
        p.txFm_DecoNorm->setText(QStringLiteral("untouched"));
        p.DBtx_Model->setText(QLatin1String(c.model));
        p.DBtx_NrFaza->setText(QLatin1String(c.faza));
        p.DBtx_BucReal->setText(QLatin1String(c.pieces));
        p.DBtx_CodTar->setText(QLatin1String(c.tarif));
        // The rate is typed for mode 3 alone. 3 at 4.9751 gives 14.9253, while 9999999 at the same
        // rate passes the limit and shows 0.00.
        p.txFm_DecoTar->setText(c.mode == 3 ? (c.inRon ? QStringLiteral("3") : QStringLiteral("9999999"))
                                            : QString());
        RealPanel::setTimeText(p.DFtx_Interval[0], QLatin1String(c.start));
        RealPanel::setTimeText(p.DFtx_Interval[1], QLatin1String(c.end));
        window->CalcEchivalente(c.mode);
        EXPECT_EQ(p.txFm_DecoNorm->text(), c.deco ? QLatin1String(c.deco) : QLatin1String("untouched"));
        EXPECT_EQ(p.DBtx_LeiNorm->text(), QLatin1String(c.lei));
    }
    // Above 9999999.99 old lei the box shows zero and the save refuses it.
    GCf_CuSalVal = 0;
    GCf_InRon = 0;
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("1"));
    // Starts from an entry that passes, so that the amount is what the save refuses.
    validPiece();
    p.DBtx_NrFaza->setText(QStringLiteral("4"));
    // 9000000 pieces at 1.25 make 11250000, above the limit.
    p.DBtx_BucReal->setText(QStringLiteral("9000000"));
    window->CalcEchivalente(1);
    press(Qt::Key_F9);
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("0.00"));
    // This text has a space before and after the dots, which the other refusals do not have.
    EXPECT_EQ(lastBox(),
              QStringLiteral("Date invalide. Va rugam sa corectati ... \r\rDepasire la DECONTAREA IN LEI "
                             "(0.01-9999999.99) ?"));
    EXPECT_EQ(window->ModEditare(), 1);
}

TEST_F(EntryTest, LeavingTheBoxesRecomputes) {
    GCf_CuSalVal = 1;
    GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9751"));
    list(0);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    p.DBtx_Model->setText(QStringLiteral("P1"));
    p.DBtx_NrFaza->setText(QStringLiteral("3"));
    // Only the pieces are typed; product and phase were set directly. Leaving this one box must
    // therefore bring the euro amount, the lei amount and the norm time up to date.
    type(p.DBtx_BucReal, QStringLiteral("1-2.")) ;
    EXPECT_EQ(p.DBtx_BucReal->text(), QStringLiteral("12")) << "no sign, no decimal point";
    EXPECT_EQ(p.txFm_DecoNorm->text(), QStringLiteral("6.000000"));
    EXPECT_EQ(p.DBtx_LeiNorm->text(), QStringLiteral("29.8506"));
    // 12 pieces at 00:10 each.
    EXPECT_EQ(p.txTm_TimpNorm->text(), QStringLiteral("02:00"));
}

// Follows the boxes in the order of entry: which characters each of them drops or turns into
// capitals, and where Enter leads.
TEST_F(EntryTest, KeyRulesOfTheRateBoxes) {
    list(3);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    EXPECT_EQ(focused(), QStringLiteral("DBtx_CodTar"));
    QTest::keyClicks(p.DBtx_CodTar, QStringLiteral("t9"));
    EXPECT_EQ(p.DBtx_CodTar->text(), QStringLiteral("T9")) << "capitals while adding";
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_DenTar"));
    // Both kinds of quotation mark are dropped and the rest becomes capitals.
    QTest::keyClicks(p.DBtx_DenTar, QStringLiteral("a'b\"c"));
    EXPECT_EQ(p.DBtx_DenTar->text(), QStringLiteral("ABC"));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txFm_DecoTar"));
    p.DBtx_CCost->setFocus();
    // The dash and the blank are dropped from a cost centre.
    QTest::keyClicks(p.DBtx_CCost, QStringLiteral("c-1 "));
    EXPECT_EQ(p.DBtx_CCost->text(), QStringLiteral("C1"));
    press(Qt::Key_Return);
    EXPECT_EQ(p.DBtx_CCost->text(), QStringLiteral("C1")) << "Enter moves on without a character";
    p.DBtx_Cont->setFocus();
    press(Qt::Key_Return);
    // The account is the last box, so Enter closes the circle.
    EXPECT_EQ(focused(), QStringLiteral("DBtx_CodTar")) << "back to the code while adding";
}

// A piece-work entry changed in one place, saved with F9: the refusal and the box focused.
TEST_F(EntryTest, EveryRefusalOfAPieceWorkRecord) {
    struct Case {
        const char* name;
        // Applied to a valid entry just before the save. Null leaves the entry valid, for the case
        // where the chosen employee is the reason for the refusal.
        std::function<void(RealPanel&)> change;
        const char* message;  // after the "Date invalide" line
        const char* focus;
        int marca = kPiece;
    };
    // Makes a change that sets just the date; the captured pointer refers to a string literal and
    // so stays valid.
    const auto date = [](const char* d) { return [d](RealPanel& p) { p.setDateText(QLatin1String(d)); }; };
    // The server's date is 20 May, so 15 June is refused as not yet reached and 1 July lies two
    // months on. Equal times are refused here although the calculation counts them as 24 hours. A
    // wrong phase number sends the focus to the product, because the two are checked as a pair.
    const Case cases[] = {
        {"empty date", [](RealPanel& p) { p.DFtx_Data->setCDateYMD(QString()); }, "Data realizarii nu poate fi goala",
         "DFtx_Data"},
        {"before the month", date("2024-04-30"), "Data realizarii nu poate fi anterioara lunii de salarizare",
         "DFtx_Data"},
        {"next month after today", date("2024-06-15"),
         "Data realizarii nu poate fi ulterioara lunii de salarizare decat pana la data curenta", "DFtx_Data"},
        {"two months on", date("2024-07-01"),
         "Data realizarii nu poate fi ulterioara lunii de salarizare decat pana la data curenta", "DFtx_Data"},
        {"next month only", nullptr, "Cu realizari numai de luna viitoare", "DFtx_Data", kMixed},
        {"equal times",
         [](RealPanel& p) { RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("08:00")); },
         "INTERVALUL ORAR nu poate fi zero", "DFtx_Interval(0)"},
        {"no product", [](RealPanel& p) { p.DBtx_Model->setText(QStringLiteral("  ")); }, "MODEL/NUMAR FAZA incorecte",
         "DBtx_Model"},
        {"phase 0", [](RealPanel& p) { p.DBtx_NrFaza->setText(QStringLiteral("0")); }, "MODEL/NUMAR FAZA incorecte",
         "DBtx_Model"},
        {"no such phase", [](RealPanel& p) { p.DBtx_NrFaza->setText(QStringLiteral("9")); },
         "MODEL/NUMAR FAZA incorecte", "DBtx_Model"},
        {"no pieces", [](RealPanel& p) { p.DBtx_BucReal->setText(QStringLiteral("0")); },
         "Numarul de BUCATI REALIZATE trebuie sa fie pozitiv", "DBtx_BucReal"},
        {"beyond 24 hours",
         [](RealPanel& p) {
             p.DBtx_BucReal->setText(QStringLiteral("49"));
             // Setting the text does not leave the box as a clerk would, so the norm time for 49
             // pieces is brought up to date explicitly.
             p.refreshPhase();
         },
         "Timpul echivalent 0:00h sau depaseste 24:00h ?", "DBtx_BucReal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list(0, c.marca);
        press(Qt::Key_F8);
        validPiece();
        if (c.change) c.change(panel());
        // Removes earlier messages, so the last box can only come from this save.
        host.clear();
        press(Qt::Key_F9);
        EXPECT_EQ(lastBox(), QStringLiteral("Date invalide. Va rugam sa corectati...\r\r") + QLatin1String(c.message));
        EXPECT_EQ(focused(), QLatin1String(c.focus));
        EXPECT_EQ(window->ModEditare(), 1) << "the panel stays open";
        EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"))->isEnabled());
        host.answer = 7;
        window->close();
        QApplication::processEvents();
    }
    // The records SetUp adds on that day start at 10, so a row starting at 8 could only come from
    // one of these entries.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pRealizat WHERE Data='2024-05-10' AND Ora_Start=8")).toInt32(),
              0)
        << "nothing written";
}

TEST_F(EntryTest, TheLockAndTheNextMonthAgainstTheServersDate) {
    list(0);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    validPiece();
    // The entry is valid apart from the lock, which closes the working month, May.
    p.ck_LockLC->setChecked(true);
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), QStringLiteral("Realizarile pentru luna curenta : 05.2024 sunt blocate ...\r\rDaca data "
                                        "este corecta, debifati blocarea ..."));
    EXPECT_EQ(focused(), QStringLiteral("DFtx_Data"));
    // A date of the next month passes the lock once the server's date has reached it.
    p.setDateText(QStringLiteral("2024-06-15"));
    // Tried on the day before and on the day itself: the record's own date is the first on which
    // it is accepted. The lock stays checked throughout.
    clock->set(corvalt::Date::fromYmd(2024, 6, 14));
    EXPECT_FALSE(window->ValDataReal());
    clock->set(corvalt::Date::fromYmd(2024, 6, 15));
    EXPECT_TRUE(window->ValDataReal());
    // December's following month is January of the next year.
    GCf_A_s = 2024;
    GCf_L_s = 12;
    p.ck_LockLC->setChecked(false);
    p.setDateText(QStringLiteral("2025-01-10"));
    clock->set(corvalt::Date::fromYmd(2025, 1, 9));
    EXPECT_FALSE(window->ValDataReal());
    clock->set(corvalt::Date::fromYmd(2025, 1, 10));
    EXPECT_TRUE(window->ValDataReal());
    // Back to May; the year was 2024 already.
    GCf_L_s = 5;
}

// Calls the check directly instead of saving with F9, so a passing value leaves the panel open for
// the next one.
TEST_F(EntryTest, PhaseChecksAndItsNormTime) {
    struct Case {
        const char* timp;
        bool passes;
    };
    phases();
    press(Qt::Key_F8);
    RealPanel& p = panel();
    // A number that SetUp does not use, with the other boxes filled acceptably, so that the norm
    // time decides the outcome.
    p.DBtx_NrFaza->setText(QStringLiteral("7"));
    p.DBtx_DescFaza->setText(QStringLiteral("Noua"));
    p.txFm_BucNorm->setText(QStringLiteral("2"));
    p.txFm_DecoNorm->setText(QStringLiteral("1.5"));
    p.DBtx_CCost->setText(QStringLiteral("C1"));
    // Both ends of the range, 00:01 and 24:00, pass; one minute outside either end fails, and so
    // does a minute part of 60.
    for (const Case& c : {Case{"24:00", true}, Case{"00:01", true}, Case{"24:01", false}, Case{"00:00", false},
                          Case{"08:60", false}}) {
        SCOPED_TRACE(c.timp);
        p.txTm_TimpNorm->setText(QLatin1String(c.timp));
        host.clear();
        EXPECT_EQ(window->ValRealiz(2), c.passes);
        if (!c.passes) {
            EXPECT_EQ(lastBox(), QStringLiteral("Date invalide. Va rugam sa corectati...\r\rTIMPUL NORMAT incorect"));
            EXPECT_EQ(focused(), QStringLiteral("txTm_TimpNorm"));
        }
    }
}

TEST_F(EntryTest, TheForemansDeadlineIsTheThirdOfTheNextMonth) {
    struct Case {
        int ry, rm, rd;  // the record's date
        int wy, wm;      // working month
        int ty, tm, td;  // the server's date
        bool open;
    };
    // A May record is open on 3 June and closed on 4 June, and for December the limit falls on 3
    // January of the next year. A record dated in the month after the working month is not bound
    // by that limit, so 1 June is still open on 20 June. A record from a year earlier is closed.
    const Case cases[] = {
        {2024, 5, 10, 2024, 5, 2024, 6, 3, true},   {2024, 5, 10, 2024, 5, 2024, 6, 4, false},
        {2024, 6, 1, 2024, 5, 2024, 6, 20, true},   {2024, 12, 20, 2024, 12, 2025, 1, 3, true},
        {2024, 12, 20, 2024, 12, 2025, 1, 4, false}, {2023, 5, 10, 2024, 5, 2024, 6, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmC_Real::ForemanMayChange(corvalt::Date::fromYmd(c.ry, c.rm, c.rd), c.wy, c.wm,
                                              corvalt::Date::fromYmd(c.ty, c.tm, c.td)),
                  c.open)
            << c.ry << "-" << c.rm << "-" << c.rd << " on " << c.ty << "-" << c.tm << "-" << c.td;

    // Past the deadline the foreman's F6 is refused, whatever the workstation's clock.
    CurrentUser.Role = QStringLiteral("idMaistru");
    // Moves the server's date past the limit before the list is opened.
    clock->set(corvalt::Date::fromYmd(2024, 6, 4));
    list(0);
    rowOf("Data", QStringLiteral("2024-05-02"));
    press(Qt::Key_F6);
    EXPECT_EQ(lastBox(), QStringLiteral("Nu mai aveti acces la aceasta inregistrare...\r\rApelati la SERVICIUL "
                                        "SALARIZARE"));
    EXPECT_EQ(window->ModEditare(), 0);
    // The same row one day earlier: the refusal left the list where it was, and the date is read
    // again at each F6.
    clock->set(corvalt::Date::fromYmd(2024, 6, 3));
    press(Qt::Key_F6);
    EXPECT_EQ(window->ModEditare(), 2);
}

}  // namespace

namespace {

// On a new combined record, leaving the date looks up the records of that day and sets the start
// to the latest end among them.
TEST_F(EntryTest, ANewCombinedRecordStartsWhereTheDaysLastEnded) {
    record(kPiece, "2024-05-14", 8, 0, 12, 30, "P1", 1, nullptr, 1);
    // The later record carries the mark "maistru". The clerk's start takes it into account and
    // becomes 15:00; the foreman's does not and stays at 12:30.
    record(kPiece, "2024-05-14", 13, 0, 15, 0, "P1", 1, nullptr, 1, "maistru");
    struct Case {
        bool foreman;
        const char* date;
        const char* start;
    };
    for (const Case& c : {Case{false, "2024-05-14", "15:00"}, Case{true, "2024-05-14", "12:30"},
                          Case{false, "2024-05-15", "00:00"}}) {
        SCOPED_TRACE(c.date + std::string(c.foreman ? " foreman" : ""));
        CurrentUser.Role = c.foreman ? QStringLiteral("idMaistru") : QString();
        list(4);
        press(Qt::Key_F8);
        RealPanel& p = panel();
        // A start that none of the cases expects, so the day without records has to set it back to
        // 00:00 and not just leave it alone.
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("07:00"));
        // The date needs the focus before it is set, because the lookup runs when the box is left.
        p.DFtx_Data->setFocus();
        QApplication::processEvents();
        p.setDateText(QLatin1String(c.date));
        p.DFtx_Interval[1]->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(p.Start(), QLatin1String(c.start));
        // The test moves to the end time, but after the lookup the focus is on the type of work.
        EXPECT_EQ(focused(), QStringLiteral("cb_TipReal"));
        host.answer = 7;
        window->close();
        QApplication::processEvents();
    }
}

TEST_F(EntryTest, ModifyingACombinedTimeWorkRowShowsItsRate) {
    list(4);
    rowOf("Data", QStringLiteral("2024-05-06"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    RealPanel& p = panel();
    // The rate rows are there at once: the type comes from the record, with no need to choose it
    // and press Tab.
    EXPECT_EQ(p.ShownRows(), withCoworkers({kLock, "Tip Realizare", "In data :", "Intre orele :", "Cod tarif :",
                                            "Echivalent in lei :"}));
    EXPECT_EQ(p.cb_TipReal->currentText(), QStringLiteral("Regie"));
    // The type of an existing record cannot be changed.
    EXPECT_FALSE(p.cb_TipReal->isEnabled());
    EXPECT_EQ(p.DBtx_CodTar->text(), QStringLiteral("T1"));
    EXPECT_EQ(p.Start(), QStringLiteral("08:00"));
    EXPECT_EQ(p.End(), QStringLiteral("16:30"));
    picture(QStringLiteral("panel_combined_time_modify"));
}

TEST_F(EntryTest, ModifyingAPieceWorkRecordFillsItsCoworkers) {
    list(0);
    // The record that SetUp gave employee 6 as co-worker; it is found by its id because its copy
    // has the same date and times.
    rowOf("Real_Id", QString::number(sharedId));
    press(Qt::Key_F6);
    RealPanel& p = panel();
    EXPECT_EQ(p.DBtx_AlteMarci2->text(), QStringLiteral("6"));
    // The stored list of co-workers is also spread over the single boxes, with the name looked up
    // beside the number.
    EXPECT_EQ(p.DBtx_Marca[0]->text(), QStringLiteral("6"));
    EXPECT_EQ(p.DBtx_Pers[0]->text(), QStringLiteral("Marin Elena"));
    EXPECT_EQ(p.DBtx_Model->text(), QStringLiteral("P1"));
    // When modifying, the phase number is locked, so the focus starts on the lock box as it does
    // when adding.
    EXPECT_FALSE(p.DBtx_NrFaza->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("ck_LockLC"));
    picture(QStringLiteral("panel_piece_modify"));
}

}  // namespace

}  // namespace corvalt::output
