// The lists window of the health declarations: the printouts offered by fund and
// period, the dispatcher, the page header of a declaration printout and the employer
// and representative it names, in the working and in an archived month.
#include "ass_support.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace {

using corvalt::Value;
using declarations::frmC_LsDeclAsS;

class AssPrintTest : public asstest::AssTest {
protected:
    void TearDown() override {
        if (window) {
            window->close();
            delete window.data();
        }
        AssTest::TearDown();
    }
    frmC_LsDeclAsS* open(int16_t fund) {
        window = new frmC_LsDeclAsS(fund);
        EXPECT_TRUE(window->Init());
        window->show();
        corvalt::widgets::testing::settle();
        return window;
    }
    static QStringList entries(frmC_LsDeclAsS* w) {
        QStringList out;
        for (int i = 0; i < w->list()->count(); ++i) out << w->list()->item(i)->text();
        return out;
    }
    QPointer<frmC_LsDeclAsS> window;
};

TEST_F(AssPrintTest, TheEntriesFollowTheFundAndThePeriod) {
    const QStringList common{QStringLiteral("Anexa a - asigurati"), QStringLiteral("Anexa b - coasigurati"),
                             QStringLiteral("Anexa c - angajator (detaliat)")};
    const QStringList moves{QStringLiteral("Anexa d/i - intrari"), QStringLiteral("Anexa d/e - iesiri")};
    const QStringList sick{QStringLiteral("Anexa CMA1 - angajator"), QStringLiteral("Anexa CMA2 - angajati"),
                           QStringLiteral("Cerere restituire ")};
    const QStringList contract{QStringLiteral("Anexa 1 la contract"), QStringLiteral("Anexa 2 la contract")};
    struct Case {
        int month;
        int16_t fund;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {9, 255, common + QStringList{QStringLiteral("Anexa c - angajator (total)")} + moves + sick},
        {10, 255, common + QStringList{QStringLiteral("Anexa c - angajator (total)")} + moves + sick + contract},
        {9, 1, common + QStringList{QStringLiteral("Anexa c - angajator (detaliu)")} + moves},
        {10, 1, common + QStringList{QStringLiteral("Anexa c - angajator (detaliu)")} + moves + contract},
    };
    for (const Case& c : cases) {
        asstest::UseMonth(2007, c.month);
        auto* w = open(c.fund);
        EXPECT_EQ(entries(w), c.expected) << c.month << " " << c.fund;
        EXPECT_EQ(w->list()->currentRow(), 0);
        EXPECT_NE(w->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst2")), nullptr);
        window->close();
        delete window.data();
    }
}

TEST_F(AssPrintTest, AnEntryWithoutItsPrintoutIsToldSoAndTheWindowStays) {
    asstest::UseMonth(2007, 10);
    decltest::Boxes boxes;
    auto* w = open(255);
    w->list()->setCurrentRow(6);
    w->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
    corvalt::widgets::testing::settle();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Neimplementat ...")});
    EXPECT_EQ(modDeclAsS::LsDeclForm, nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(AssPrintTest, ThePageHeaderNamesTheEmployerAndTheMoment) {
    for (const bool archived : {false, true}) {
        SCOPED_TRACE(archived);
        asstest::UseMonth(2007, 10, archived);
        const QString p = asstest::pfx(archived);
        exec(QStringLiteral("INSERT INTO %1XAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (1,2007,10,' SC D''ALE SRL ')").arg(p));
        exec(QStringLiteral("INSERT INTO %1XAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep,PRep) VALUES (1,2007,10,255,NULL,NULL)")
                 .arg(p));
        // Both parts of the representative missing: one blank.
        EXPECT_EQ(modDeclAsS::GetNumeRepLegal(), QStringLiteral(" "));
        exec(QStringLiteral("UPDATE %1XAs3c SET NRep=' POPESCU ', PRep='ION'").arg(p));
        EXPECT_EQ(modDeclAsS::GetNumeRepLegal(), QStringLiteral("POPESCU ION"));
        GCf_RC = Value(QStringLiteral("J12/345/2001"));
        corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2026, 12, 19, 9, 5, 7));
        corvalt::print::TabulorGrid grid;
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPointSizeF(8.25);
        font.setBold(true);
        modDeclAsS::SetDeclPageHeader(&grid, font);
        const auto& h = grid.pageSetup().header;
        const auto at = [&](int line, int part) { return h[line - 1][part - 1]; };
        EXPECT_EQ(at(1, 1).text, QStringLiteral("DENUMIRE ANGAJATOR : SC D'ALE SRL"));
        EXPECT_EQ(at(2, 1).text, QStringLiteral("Cod fiscal (CUI) / CNP angajator (persoana fizica) : RO1234567"));
        EXPECT_EQ(at(2, 3).text, QStringLiteral("la normele metodologice"));
        EXPECT_EQ(at(3, 1).text, QStringLiteral("Nr. de inregistrare in Registrul Comertului : J12/345/2001"));
        EXPECT_EQ(at(3, 3).text, QStringLiteral("Data : 19/12/2026 Ora : 09:05:07"));
        EXPECT_EQ(at(4, 3).text, QStringLiteral("Pagina: $P/$N"));
        for (int line = 1; line <= 7; ++line)
            for (int part = 1; part <= 3; ++part) {
                EXPECT_FALSE(at(line, part).bold) << line << "." << part;
                // The texts take the whole size, then the font its own, except the centre of lines 1 to 4.
                EXPECT_EQ(at(line, part).size, line <= 4 && part == 2 ? 8.0 : 8.25) << line << "." << part;
            }
        for (int line = 5; line <= 7; ++line) EXPECT_TRUE(at(line, 2).text.isEmpty());
        GCf_RC = Value();
    }
}

}  // namespace
