// The previous certificates of an employee in the sick-leave window (F3): none to
// show, the list of the twenty-five months, the view mode, and the take-over of the
// groups ticked.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

#include "data/DBRecordset.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "time/sickleave/frmC_RezFB.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace {

// F3 for an employee with nothing to list has to end in the message box alone and leave the window
// as it was. MyActions() still being 0 shows that, and F8 then taking it to 1 shows the window
// still accepts an edit.
TEST_F(SickWindowTest, PreviousCertificatesOfAnEmployeeWithoutAny) {
    certificates();  // employee 1's; employee 2 has none
    open();
    load(QStringLiteral("2"));
    press(Qt::Key_F3);
    // The box is polled for up to wt::kWaitMs because it need not be there when press() returns.
    // On a timeout the texts gathered so far are printed.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return boxed(QStringLiteral("Nu exista inregistrari in luna anterioara pt. marca : 2 ..."));
        },
        wt::kWaitMs))
        << boxes.texts.join('/').toStdString();
    EXPECT_EQ(window->MyActions(), 0);
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
}

// ---- previous certificates ----

class SickPreviousTest : public SickEditTest {
protected:
    // Employee 1: one certificate 25 months back (left out), one 24 months back, one
    // archived in April and one of the working month.
    void previous() {
        // The edge of the window in months, as year * 12 + month: May 2024 is 24293, April 2022 is
        // 24268 and so 25 back, May 2022 is 24269 and so 24 back. Moving either date by a month
        // would stop testing the limit.
        store(kMarcaPopescu, {{"Se_CCM", "'OLD'"}, {"Nr_CCM", "'1'"}, {"D_InFB", "'2022-04-04'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 4, 801);
        store(kMarcaPopescu, {{"Se_CCM", "'MAI'"}, {"Nr_CCM", "'2'"}, {"D_InFB", "'2022-05-09'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 5, 802);
        // This row feeds the take-over test, so its values are repeated there as expected texts:
        // K29, 3600 and 90, 41.5 and 30.25. It deliberately carries no DataAcordCM, unlike the
        // working month's row below.
        store(kMarcaPopescu,
              {{"Se_CCM", "'APR'"}, {"Nr_CCM", "'3'"}, {"D_InFB", "'2024-04-15'"}, {"D_SfFB", "'2024-04-19'"},
               {"Cod_Diag", "'K29'"}, {"SLuniFB", "3600"}, {"zClcFB", "90"}, {"IntroMan", "1"}, {"BazaZil", "41.5"},
               {"AccBzZClc", "0"}, {"BzZClc", "30.25"}},
              QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 803);
        store(kMarcaPopescu, {{"Se_CCM", "'CUR'"}, {"Nr_CCM", "'4'"}, {"D_InFB", "'2024-05-02'"},
                              {"D_SfFB", "'2024-05-03'"}, {"DataAcordCM", "'2024-05-02'"}});
        // The second employee does have a row, but one outside the window. An empty list for that
        // employee therefore proves the date limit and not merely an empty table.
        store(kMarcaIonescu, {{"Se_CCM", "'OLD'"}, {"Nr_CCM", "'9'"}, {"D_InFB", "'2022-04-04'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 4, 805);
    }
    // Reads the row the cursor is on, so the caller positions the recordset first. Trimming keeps
    // blanks around a stored text out of the comparison.
    static QString col(const std::shared_ptr<stravon::DBRecordset>& rs, const char* n) {
        return rs->Fields()->Item(QLatin1String(n))->Value().toText().trimmed();
    }
};

TEST_F(SickPreviousTest, ListOfTheTwentyFiveMonths) {
    previous();
    start();
    timesick::frmC_RezFB list;
    ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
    auto rs = list.rcsFBant();
    ASSERT_EQ(rs->RecCount(), 3);
    // Opened on the latest first day: the working month's certificate.
    EXPECT_EQ(col(rs, "Se_CCM"), QStringLiteral("CUR"));
    QStringList order;
    // This walk moves the cursor, so the check of the row the list opens on has to come before it.
    // The expected order is by rising first day, and OLD must not appear.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) order << col(rs, "Se_CCM");
    EXPECT_EQ(order, (QStringList{QStringLiteral("MAI"), QStringLiteral("APR"), QStringLiteral("CUR")}));
    EXPECT_EQ(rs->Fields()->Count(), 34);
    EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("lb_info"))->text(), QStringLiteral("1 - POPESCU ION"));
    EXPECT_TRUE(list.Actions()->Item(QStringLiteral("actSelCePrelFB"))->Visible());

    // Only certificates 25 months back: the information, no list.
    boxes.yes = {true};
    // The Yes is queued in boxes.yes before this call, so that a confirmation raised here finds
    // its answer waiting.
    window->RenuntFB();
    timesick::frmC_RezFB none;
    load(QStringLiteral("2"));
    // With nothing to list Init() returns false, which tells the caller not to show the form.
    EXPECT_FALSE(none.Init(window, kYear, kMonth, 0));
    EXPECT_TRUE(boxed(QStringLiteral("Nu exista inregistrari in luna anterioara pt. marca : 2 ..."))) << boxes.texts.join('/').toStdString();
}

TEST_F(SickPreviousTest, ViewModeOffersNoTakeOver) {
    previous();
    open();
    load(QStringLiteral("1"));
    // Starts as true, the opposite of the expected result, so the final check can pass only if the
    // callback ran and found the action hidden.
    bool offered = true;
    // The watch has to exist before F3 is pressed: the list is modal, and press() does not return
    // until it closes. The callback reads the action's visibility first and then sends Escape,
    // which ends the list.
    const wt::WindowWatch list([] { return wt::activeModal<timesick::frmC_RezFB>(); },
                               [&offered](QWidget* w) {
                                   auto* l = static_cast<timesick::frmC_RezFB*>(w);
                                   offered = l->Actions()->Item(QStringLiteral("actSelCePrelFB"))->Visible();
                                   QTest::keyClick(l->Grid(), Qt::Key_Escape);
                               });
    press(Qt::Key_F3);
    EXPECT_EQ(list.acted(), 1);
    EXPECT_FALSE(offered);
    EXPECT_EQ(window->MyActions(), 0);
}

TEST_F(SickPreviousTest, TakeOverCopiesTheTickedGroups) {
    previous();
    struct Case {
        std::vector<const char*> ticked;
        std::map<QString, QString> changed;  // control -> text after
    } cases[] = {
        {{"ck_CodDiagn"}, {{"DBtx_CodDiag", "K29"}}},
        {{"ck_SumSiZilClc"}, {{"txFm_SLuniFB", "3600"}, {"DBtx_zClcFB", "90"}}},
        {{"ck_IntroMan"}, {{"txFm_BazaZil", "41.50"}}},
        {{"ck_AccSumaZClc"}, {{"txFm_SumaZil", "30.25"}}},
        // No grant date on the chosen certificate: the initial grant date stays empty.
        {{"ck_SeNrCaIni"},
         {{"DBtx_CMser(1)", "APR"}, {"DBtx_CMnr(1)", "3"}, {"TxDt_CMI(0)", "2024/04/15"}, {"TxDt_CMI(1)", "0000/00/00"}}},
    };
    // The union of the controls that the cases change. Each case compares all of them, so a group
    // that copies too much fails as well as one that copies too little.
    const char* const watched[] = {"DBtx_CodDiag", "txFm_SLuniFB", "DBtx_zClcFB", "txFm_BazaZil", "txFm_SumaZil",
                                   "DBtx_CMser(1)", "DBtx_CMnr(1)", "TxDt_CMI(0)", "TxDt_CMI(1)"};
    for (const Case& c : cases) {
        start();
        // The texts are taken after start() and before the take-over, which makes them the
        // expected values of the controls a case does not name.
        std::map<QString, QString> before;
        for (const char* n : watched) before[QLatin1String(n)] = text(QLatin1String(n));
        timesick::frmC_RezFB list;
        ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
        list.rcsFBant()->MoveFirst();
        // The list runs MAI, APR, CUR, so one step from the first row reaches APR. The choice form
        // works from the list it is given, hence the cursor is set before PrelValFB() copies.
        list.rcsFBant()->MoveNext();  // the April certificate
        timesick::frmC_SelCePrelFB choice;
        ASSERT_TRUE(choice.Init(&list));
        for (const char* t : c.ticked) choice.findChild<fernholt::DBCheckBox*>(QLatin1String(t))->setValue(1);
        ASSERT_TRUE(choice.PrelValFB()) << c.ticked[0];
        for (const char* n : watched) {
            const QString name = QLatin1String(n);
            const auto it = c.changed.find(name);
            // For ck_IntroMan, txFm_BazaZil must read 41.50, the stored 41.5 with two decimals,
            // while the other eight controls must still show their earlier text.
            EXPECT_EQ(text(name), it == c.changed.end() ? before[name] : it->second) << c.ticked[0] << " " << n;
        }
        // The tick is not a text, so the table of watched controls cannot hold it and it is
        // checked apart.
        if (QLatin1String(c.ticked[0]) == QLatin1String("ck_IntroMan")) {
            EXPECT_EQ(checked(QStringLiteral("DBck_IntroMan")), 1);
        }
        if (QLatin1String(c.ticked[0]) == QLatin1String("ck_SeNrCaIni")) {
            EXPECT_EQ(checked(QStringLiteral("DBck_InContin")), 1);
        }
    }
    // Nothing ticked: the box, nothing copied.
    start();
    timesick::frmC_RezFB list;
    ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
    timesick::frmC_SelCePrelFB choice;
    ASSERT_TRUE(choice.Init(&list));
    // Emptied so that the wait below can be satisfied only by a box raised from this attempt.
    boxes.texts.clear();
    EXPECT_FALSE(choice.PrelValFB());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return boxed(
                QStringLiteral("Nu ati bifat nimic de preluat ...|Va rugam selectati ceva sau renuntati."));
        },
        wt::kWaitMs))
        << boxes.texts.join('/').toStdString();
}

}  // namespace

}  // namespace corvalt::time
