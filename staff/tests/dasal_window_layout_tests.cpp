// The salary data window's arrangement by configuration: the component and
// increment rows of the active slots, the frames that close up, the leave-table
// combo, the plug-in above the salary frame; and a picture of the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "platform/value/testing/TestFolders.h"
#include "shell/WindowControls.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class DaSalLayout : public DaSalWindowTest {};

TEST_F(DaSalLayout, NoActiveIncrementHidesTheFrameAndTheExemptionsFollowTheConditions) {
    components({{2, 10, 0, 0, "Ind. conducere"}});
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Date de salarizare - SC Test SRL"));
    EXPECT_EQ(window->Frames(), (QStringList{QStringLiteral("fr_DaSalAng"), QStringLiteral("fr_Alte"),
                                             QStringLiteral("fr_Scut"), QStringLiteral("fr_SalBaza")}));
    EXPECT_TRUE(control(QStringLiteral("fr_Spor"))->isHidden());
    // The exemptions frame stands right under the conditions in the left column.
    QWidget* alte = control(QStringLiteral("fr_Alte"));
    QWidget* scut = control(QStringLiteral("fr_Scut"));
    EXPECT_EQ(alte->x(), scut->x());
    EXPECT_LT(scut->y() - (alte->y() + alte->height()), 20);
    // One component row for slot 2, in row 0.
    EXPECT_EQ(text(QStringLiteral("Lb_SBz(0)")), QStringLiteral("Ind. conducere"));
    EXPECT_TRUE(shown(QStringLiteral("DBtx_PrSbz(0)")));
    EXPECT_EQ(control(QStringLiteral("DBtx_SBz(1)")), nullptr);
}

TEST_F(DaSalLayout, RowsFollowTheActiveSlotsInSlotOrderWithTheirKinds) {
    components({{1, 10, 1, 0, "Conducere"}, {4, 0, 0, 0, "Fix"}});
    increments({{3, 15, 0, 0, 0, "Vechime"}, {5, 0, 200, 0, 0, "Suma fixa"}, {7, 0, 0, 12, 0, "Pe zi"},
                {9, 10, 1000, 0, 0, "Din suma"}});
    open();
    EXPECT_EQ(text(QStringLiteral("Lb_SBz(0)")), QStringLiteral("Conducere"));
    EXPECT_EQ(text(QStringLiteral("Lb_SBz(1)")), QStringLiteral("Fix"));
    EXPECT_FALSE(shown(QStringLiteral("DBtx_PrSbz(1)"))) << "a fixed component has no percent";
    struct Row {
        const char* label;
        bool percent, sf, sum;
        const char* sign;
    };
    const Row rows[] = {{"Vechime", true, false, true, "% ="},
                        {"Suma fixa", false, false, true, ""},
                        {"Pe zi", false, true, false, "/zi"},
                        {"Din suma", true, true, false, "% x"}};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const Row& r = rows[j];
        EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("Lb_Sp"), j)), QLatin1String(r.label));
        EXPECT_EQ(shown(WindowControls::ElementName(QStringLiteral("DBtx_PrSp"), j)), r.percent);
        EXPECT_EQ(shown(WindowControls::ElementName(QStringLiteral("DBtx_SfSp"), j)), r.sf);
        EXPECT_EQ(shown(WindowControls::ElementName(QStringLiteral("DBtx_SumSp"), j)), r.sum);
        EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("Lb_PrSp"), j)), QLatin1String(r.sign));
    }
    const QStringList spor = window->FrameControls(QStringLiteral("fr_Spor"));
    EXPECT_EQ(spor.mid(0, 5), (QStringList{QStringLiteral("lb_NeacSp"), QStringLiteral("Lb_Sp(0)"),
                                           QStringLiteral("DBck_NeacSp(0)"), QStringLiteral("DBtx_PrSp(0)"),
                                           QStringLiteral("Lb_PrSp(0)")}));
    // The tab order walks the created rows in order.
    EXPECT_EQ(control(QStringLiteral("DBtx_SBz(0)"))->nextInFocusChain()->window(), window.data());
    EXPECT_TRUE(window->Frames().contains(QStringLiteral("fr_Spor")));

    QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
    load(QStringLiteral("1"));
    window->resize(window->sizeHint().expandedTo(QSize(1400, 760)));
    QApplication::processEvents();
    window->grab().save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS") + QStringLiteral("/dasal_window.png"));
}

TEST_F(DaSalLayout, TheLeaveTableComboFollowsTheNumberOfTables) {
    struct Case {
        int tables;
        bool shown;
        QStringList items;
    };
    const Case cases[] = {{0, false, {}},
                          {1, false, {}},
                          {3, true, {QStringLiteral("Tab1"), QStringLiteral("Tab2"), QStringLiteral("Tab3")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables);
        GCf_NrTConc = corvalt::Value(int32_t(c.tables));
        open();
        EXPECT_EQ(shown(QStringLiteral("DBcb_NrTbCon")), c.shown);
        auto* combo = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_NrTbCon")));
        QStringList items;
        for (int i = 1; i <= c.tables && c.shown; ++i) {
            combo->setID(corvalt::Value(QString::number(i)));
            items << combo->Value();
        }
        EXPECT_EQ(items, c.items);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// The bound combo asks for no size of its own: the window gives each one room for its
// longest caption, and a height, so that an exemption row holding only a combo (the tax
// base mode, with the tax table hidden) does not close to nothing.
TEST_F(DaSalLayout, EveryComboShowsItsTextWholeAndARowHoldingOnlyAComboStaysOpen) {
    open();
    load(QStringLiteral("1"));
    window->resize(window->sizeHint());
    QApplication::processEvents();
    for (const char* name : {"DBcb_TipAng", "DBcb_TipContr", "DBcb_Retea", "cb_ImpozitMod", "cb_MotivScutCASU"}) {
        SCOPED_TRACE(name);
        QWidget* combo = control(QLatin1String(name));
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible());
        EXPECT_GE(combo->height(), combo->fontMetrics().height());
        auto* value = combo->findChild<QLabel*>(QStringLiteral("lblValue"));
        ASSERT_NE(value, nullptr);
        // "0-Brut minus contributii" shows as "Brut minus contributii": the code is cut, the text is not.
        if (QLatin1String(name) == QLatin1String("cb_ImpozitMod")) {
            EXPECT_EQ(value->text(), QStringLiteral("Brut minus contributii"));
        }
        EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text())) << value->text().toStdString();
    }
    EXPECT_FALSE(shown(QStringLiteral("cb_ImpozitT")));
    QWidget* taxRow = control(QStringLiteral("cb_ImpozitMod"))->parentWidget();
    EXPECT_GE(taxRow->height(), taxRow->fontMetrics().height());
}

// The name box beside the number shows the employee's name whole at the size the
// window opens with: "Ștefănescu Țâru" showed as "tefănescu Țâru", its first letter
// scrolled out of a box the row had squeezed to a hundred pixels.
TEST_F(DaSalLayout, TheNameBoxShowsANameWithDiacriticsWhole) {
    open();
    for (const QString& name : {QStringLiteral("Ștefănescu Țâru"), QStringLiteral("Popescu-Ionescu Ana-Maria"),
                                QStringLiteral("ȘTEFĂNESCU ȚÂRĂLUNGĂ MARIA")}) {
        SCOPED_TRACE(name.toStdString());
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='%1' WHERE Marca=1").arg(name));
        load(QStringLiteral("1"));
        window->resize(window->sizeHint());
        QApplication::processEvents();
        ASSERT_EQ(text(QStringLiteral("DBtx_NuPre")), name);
        QLineEdit* e = editor(QStringLiteral("DBtx_NuPre"));
        // The text's own width within the edit's room for text (its frame and margins off).
        const QMargins m = e->textMargins();
        const int room = e->contentsRect().width() - m.left() - m.right() - 4;
        EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(name), room);
    }
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
