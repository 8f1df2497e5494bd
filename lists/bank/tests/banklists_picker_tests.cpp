// The bank picker and the transfer preview of the chosen banks.

#include <gtest/gtest.h>

#include "lists/bank/tests/banklists_support.h"


namespace corvalt::lists::banklisttest {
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
        EXPECT_TRUE(host.logged(stravon::LogDebug, QStringLiteral("frmPreview::SaveContextReport")));
        EXPECT_TRUE(s.outputGone);
        EXPECT_FALSE(wt::activeModal<lists::frmPreview>());
    }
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

}  // namespace
}  // namespace corvalt::lists::banklisttest
