// The preview window on the stand-in list window and the test database, driven by
// its buttons and real keys.
//
// Page counts, from the line table and the surface's derivation (surface_tests):
// portrait A4 holds chY = 73 rows (16838 / 227 = 74.2, less one), landscape 51
// (11906 / 227 = 52.4). An employee added by addEmployees has 14 lines (unit, period,
// name, work place, function, base salary, hours, gross, two contributions, taxable
// base, tax, net, rest to pay), as have employees 2 and 3; employee 1 has 15 with his
// bonus. In the first order the slips run Angajat 100 to 119, Vasilescu (3), Popescu
// (1), Ionescu (2); two stand across, so 23 slips make 12 bands, a band as tall as
// its tallest slip plus 4 empty rows: 18 rows, the eleventh 19.
// Portrait: bands at rows 0, 18, 36 and 54 (14 < 73 - 54), a fifth at 72 moves: 4
// bands a page, 3 pages (the last band at 55, 14 < 18).
// Landscape: bands at 0, 18 and 36 (14 < 51 - 36), a fourth at 54 moves: pages of
// bands 1-3, 4-6, 7-9, then 10 at 0, 11 at 18, and 12 at 37 needs 14 of the 14 rows
// left (14 >= 51 - 37) and moves: 5 pages.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "platform/value/testing/TestFolders.h"
#include "slips/frmPPFlut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::frmPPFlut;

namespace {

class SlipWindow : public slipstest::SlipsTest {
protected:
    static QString label(frmPPFlut& w) { return w.findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
    static void click(frmPPFlut& w, const char* button) { slipstest::clickButton(&w, button); }
    static void key(frmPPFlut& w, Qt::Key k) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &w ? focus : static_cast<QWidget*>(&w), k);
    }
    // The employees of the slip lines, in their order, once per slip.
    static std::vector<int> slipEmployees() {
        std::vector<int> out;
        auto& rs = slips::RstFlutLines;
        if (!rs || rs->IsEmpty()) return out;
        rs->MoveFirst();
        while (!rs->Eof()) {
            const int m = rs->Fields()->Item(2)->Value().toInt32();
            if (out.empty() || out.back() != m) out.push_back(m);
            rs->MoveNext();
        }
        return out;
    }

    slipstest::StandInList list;
};

TEST_F(SlipWindow, OpensOnTheFirstPageAndPagesStopAtBothEnds) {
    addEmployees(20);
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 3"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print preview"));
    const std::pair<Qt::Key, const char*> presses[] = {
        {Qt::Key_PageUp, "Pagina 1 din 3"},   {Qt::Key_PageDown, "Pagina 2 din 3"},
        {Qt::Key_PageDown, "Pagina 3 din 3"}, {Qt::Key_PageDown, "Pagina 3 din 3"},
        {Qt::Key_PageUp, "Pagina 2 din 3"},   {Qt::Key_PageUp, "Pagina 1 din 3"},
        {Qt::Key_PageUp, "Pagina 1 din 3"},
    };
    for (const auto& [k, expected] : presses) {
        key(*w, k);
        EXPECT_EQ(label(*w), QLatin1String(expected));
    }
    click(*w, "cmdPageDown");
    EXPECT_EQ(w->CurrentPage(), 2);
}

// Pictures of the window as it opens and of the first page at the largest zoom, in a
// font that lets two slips stand apart: artefacts to look at.
TEST_F(SlipWindow, APreviewedPageIsSavedAsAPicture) {
    list.setFontSize(6);
    auto w = openPreview();
    ASSERT_TRUE(w);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS"));
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS", "/preview-window.png")));
    for (int i = 0; i < 3; ++i) click(*w, "cmdZoomIn");
    EXPECT_TRUE(w->findChild<slips::PreviewBox*>(QStringLiteral("pctBox"))
                    ->Image()
                    .save(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS", "/preview-page1.png")));
}

// The page opens three steps above the smallest size (about 0.9: A4 at 96 pixels to
// the inch is 794 x 1123, so 714 x 1011 pixels) in a window as large as the
// offscreen screen of 800 x 600 allows; the steps run up to about 1.5 and down to
// about 0.3, and the page and its drawing change with them, the window never.
TEST_F(SlipWindow, OpensReadableAndZoomsThePageNotTheWindow) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    auto* box = w->findChild<slips::PreviewBox*>(QStringLiteral("pctBox"));
    auto* area = w->findChild<QScrollArea*>(QStringLiteral("pctArea"));
    ASSERT_TRUE(area);
    EXPECT_NEAR(w->flut()->mPP().Ratio(), 0.9, 1e-9);
    EXPECT_NEAR(box->width(), 714, 1);
    EXPECT_NEAR(box->height(), 1011, 1);
    const QSize window = w->size();
    EXPECT_GT(window.width(), 600);
    EXPECT_GT(window.height(), 450);
    EXPECT_GE(area->viewport()->width(), 450);
    EXPECT_GE(area->viewport()->height(), 450);

    const int opening = box->width();
    const int openingInk = slipstest::inked(box->Image()).width();
    ASSERT_GT(openingInk, 0);
    struct Step {
        const char* button;
        int presses;
        double ratio;
    };
    // Past either end a press changes nothing.
    const Step steps[] = {{"cmdZoomIn", 3, 1.5}, {"cmdZoomIn", 1, 1.5}, {"cmdZoomOut", 6, 0.3}, {"cmdZoomOut", 1, 0.3},
                          {"cmdZoomIn", 3, 0.9}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) click(*w, s.button);
        const double ratio = w->flut()->mPP().Ratio();
        EXPECT_NEAR(ratio, s.ratio, 1e-9) << s.button;
        EXPECT_NEAR(box->width(), opening * ratio / 0.9, 2) << s.button << " " << ratio;
        EXPECT_NEAR(slipstest::inked(box->Image()).width(), openingInk * ratio / 0.9, 3 + openingInk * ratio / 30) << ratio;
        EXPECT_EQ(w->size(), window) << s.button << " " << ratio;
    }
}

// Shown modally as the list window shows it, the window is fitted to the screen at
// the size it took for the page: the page area scrolls, the window as a whole does not.
TEST_F(SlipWindow, ShownModallyTheWindowKeepsThePagesSize) {
    namespace wt = corvalt::widgets::testing;
    // As the list window holds it: released by its owner, not by its closing.
    auto w = std::make_unique<frmPPFlut>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(w->Init());
    const QSize prepared = w->size();
    QSize shown;
    bool wrapped = true;
    const bool opened = wt::driveModal([&] { w->ShowModal(nullptr); },
                                       [&](QWidget* d) {
                                           shown = d->size();
                                           wrapped = d->findChild<QWidget*>(QStringLiteral("wfFormScroll")) != nullptr;
                                       },
                                       [] { return wt::activeModal<frmPPFlut>(); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(shown, prepared);
    EXPECT_FALSE(wrapped);
}

// Esc closes the preview shown modally, whichever of its controls has the focus.
TEST_F(SlipWindow, EscClosesThePreviewFromAnyOfItsControls) {
    namespace wt = corvalt::widgets::testing;
    for (const char* focus : {"cmdPageDown", "cmdExportPdf", "optPortrait", ""}) {
        SCOPED_TRACE(focus);
        auto w = std::make_unique<frmPPFlut>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(w->Init());
        bool closedByEsc = false;
        const bool opened = wt::driveModal([&] { w->ShowModal(nullptr); },
                                           [&](QWidget* d) {
                                               QWidget* target = *focus ? d->findChild<QWidget*>(QLatin1String(focus)) : d;
                                               ASSERT_TRUE(target);
                                               target->setFocus(Qt::OtherFocusReason);
                                               QTest::keyClick(target, Qt::Key_Escape);
                                               closedByEsc = !d->isVisible();
                                           },
                                           [] { return wt::activeModal<frmPPFlut>(); });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(closedByEsc);
    }
}

TEST_F(SlipWindow, OrientationReturnsToPageOneAndPaginatesAgain) {
    addEmployees(20);
    auto w = openPreview();
    ASSERT_TRUE(w);
    click(*w, "cmdPageDown");
    click(*w, "optLandscape");
    EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 5"));
    EXPECT_FALSE(w->Portrait());
    click(*w, "cmdPageDown");
    click(*w, "optPortrait");
    EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 3"));
}

TEST_F(SlipWindow, NoSlipsPerPageChosenStandsTwoAcross) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->flut()->NrColPerPage, 2);
    list.choose(QStringLiteral("x_Disp"), 3);
    auto five = openPreview();
    ASSERT_TRUE(five);
    EXPECT_EQ(five->flut()->NrColPerPage, 5);
}

TEST_F(SlipWindow, FiltersOfTheListWindow) {
    struct Case {
        const char* marca;
        const char* maistru;
        const char* expected;
    };
    const Case cases[] = {
        {"12,15,20", "", " AND Marca in (12,15,20) AND Marca <= 9000"},
        {"7", "", " AND Marca=7 AND Marca <= 9000"},
        {"", "", " AND Marca <= 9000"},
        {"0", " O'Neil ", " AND IDMaistru = 'O''Neil' AND Marca <= 9000"},
    };
    for (const Case& c : cases) {
        list.controls().SetValue(QStringLiteral("ck_FiltMarca"), corvalt::Value(int32_t(1)));
        list.setText(QStringLiteral("DBtx_Marca"), QLatin1String(c.marca));
        list.setText(QStringLiteral("DBtx_Maistru"), QLatin1String(c.maistru));
        EXPECT_EQ(frmPPFlut::GetExtraWhere(&list), QLatin1String(c.expected)) << c.marca;
        EXPECT_EQ(list.ticked(QStringLiteral("ck_FiltMarca")), QByteArray(c.marca) != "" && QByteArray(c.marca) != "0")
            << c.marca;
    }
    // The unused filters are unticked.
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltActi")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_Filt(2)")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltFunctia")));
}

TEST_F(SlipWindow, OrdersSevenToTenAreTheFirstOrder) {
    const QString first = QStringLiteral(" ORDER BY Cod_LocM, Cod_Func, Nume_Pren, Marca, nrOrdine ");
    const std::pair<int, QString> cases[] = {
        {0, first},
        {1, QStringLiteral(" ORDER BY Nume_Pren,Cod_LocM, Cod_Func, Marca, nrOrdine ")},
        {3, QStringLiteral(" ORDER BY Cod_LocM, CNP, Cod_Func, Nume_Pren, nrOrdine ")},
        {6, QStringLiteral(" ORDER BY IDMaistru, Marca, Cod_Func, Nume_Pren, nrOrdine ")},
        {7, first},
        {8, first},
        {9, first},
        {10, first},
    };
    for (const auto& [i, expected] : cases) {
        list.choose(QStringLiteral("x_Ord"), i);
        EXPECT_EQ(frmPPFlut::GetOrderBy(&list), expected) << i;
    }
}

TEST_F(SlipWindow, ARestrictedUserSeesOnlyHisWorkPlacesInTheWorkingAndTheArchivedMonth) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    CurrentUser = UserRecord{corvalt::fixture::kQuotedUser, QString(), QString(), QString()};
    list.choose(QStringLiteral("x_Ord"), 2);
    {
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_EQ(slipEmployees(), std::vector<int>{corvalt::fixture::kMarcaIonescu});
        EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 1"));
    }
    enterArchive();
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_EQ(slipEmployees(), std::vector<int>{corvalt::fixture::kMarcaIonescu});
    slips::RstFlutLines->MoveFirst();
    slips::RstFlutLines->MoveNext();
    EXPECT_EQ(slips::RstFlutLines->Fields()->Item(12)->Value().toText(),
              QStringLiteral("Fluturas de salariu, luna 04.2024"));
    leaveArchive();
}

TEST_F(SlipWindow, AUserWithoutTheVipRightDoesNotSeeVipSlips) {
    list.choose(QStringLiteral("x_Ord"), 2);
    {
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_EQ(slipEmployees(), (std::vector<int>{1, 3, 2}));
    }
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_EQ(slipEmployees(), (std::vector<int>{1, 2}));
}

TEST_F(SlipWindow, EmployeesEqualInEveryOrderColumnKeepTheirLinesTogether) {
    addEmployees(2);
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Acelasi Nume' WHERE Marca >= 100"));
    for (int order = 0; order <= 6; ++order) {
        list.choose(QStringLiteral("x_Ord"), order);
        auto w = openPreview();
        ASSERT_TRUE(w);
        std::vector<int> slipsOf = slipEmployees();
        std::sort(slipsOf.begin(), slipsOf.end());
        EXPECT_EQ(slipsOf, (std::vector<int>{1, 2, 3, 100, 101})) << "order " << order;
    }
}

TEST_F(SlipWindow, AModelWithoutALayoutDoesNotOpen) {
    list.setModel(255);
    EXPECT_FALSE(openPreview());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("\"Test\""))) << boxes.texts[0].toStdString();
}

TEST_F(SlipWindow, InstanceNumberZeroShowsOneEmptyPage) {
    slips::InstanceNumberSource = [] { return int32_t(0); };
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 1"));
    EXPECT_FALSE(trace().contains(QStringLiteral("sp_GetFlutLines")));
    // The widths were still measured on the views.
    EXPECT_GT(w->flut()->SlipWidth(), 0);
}

}  // namespace

}  // namespace corvalt::slips
