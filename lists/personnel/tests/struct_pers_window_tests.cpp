// The personnel-list window, opened through the dispatcher with idLsPers and
// driven with keys: the state it opens in, what each list type offers, the filter
// switches, the archived month.
#include <QPushButton>
#include <QTest>

#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"

namespace corvalt::lists::structperswindow {
namespace {

using corvalt::Value;

// Drives the window as a user would and reads the controls back by name. The filter tests use
// toggle, so the switch reacts to a real key press and not to a value set from code.
class PersWindowTest : public structpers::PersTest {
protected:
    // The switch toggled with the space key, as the clerk does.
    void toggle(QWidget* w, const QString& name) {
        // A key press needs an active window and a focused control, so both are arranged before
        // the space is sent.
        QApplication::setActiveWindow(w);
        // The named control is a wrapper; the widget that takes the keyboard is its focus proxy.
        QWidget* inner = tick(w, name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner, Qt::Key_Space);
        // Lets pending events run, so that the inputs tied to the switch have changed before the
        // caller checks them.
        QApplication::processEvents();
    }
    // Gives the indexes of the order options on offer. It asks for isHidden because that tells
    // whether the option itself was hidden, whatever the state of its parents.
    static QStringList shownOrders(QWidget* w) {
        QStringList out;
        for (int i = 0; i <= 6; ++i)
            if (!order(w, i)->isHidden()) out << QString::number(i);
        return out;
    }
};

TEST_F(PersWindowTest, OpensOnTheNamesWithEveryFilterEmpty) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(0)")), 0);
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_TipLista(0)")).toText(), QStringLiteral("Nume-CNP"));
    EXPECT_TRUE(combo(w, QStringLiteral("DBcb_TipLista(1)"))->isHidden());
    // A type without sub-types still keeps one entry with code 0, so the hidden combo has a valid
    // code to read.
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Neimplementat"));
    EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(1)")), 0);
    EXPECT_TRUE(order(w, 0)->isChecked());
    EXPECT_EQ(shownOrders(w), (QStringList{"0", "1", "2"}));
    EXPECT_TRUE(tick(w, QStringLiteral("x_SaltSemn(0)"))->isHidden());
    EXPECT_TRUE(tick(w, QStringLiteral("x_SaltSemn(1)"))->isHidden());
    EXPECT_FALSE(tick(w, QStringLiteral("ck_FiltTipPers"))->isHidden());
    // These combos start with no choice, code -1, and stay closed until their switch is ticked.
    for (const char* none : {"DBcb_FiltTipPers", "DBcb_TipAnga", "DBcb_TipContr", "DBcb_Functia"}) {
        EXPECT_EQ(id(w, QLatin1String(none)), -1) << none;
        EXPECT_FALSE(combo(w, QLatin1String(none))->isEnabled()) << none;
    }
    EXPECT_EQ(id(w, QStringLiteral("cb_OpLM")), 0);
    EXPECT_EQ(c.Value(QStringLiteral("cb_OpLM")).toText(), QStringLiteral("="));
    // The blanks around the month are part of the caption.
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste de personal - SC Test SRL"));
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    // The caption of host key 21, the key the list tests press to print.
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Incarcarea machetei finalizata..."));
    // The functions of the working month.
    combo(w, QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(10)));
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_Functia")).toText(), QStringLiteral("INGINER"));
    // Function 30 is not among the functions of the working month, so the combo ends with a null
    // code instead of keeping 10. The archived month does have it.
    combo(w, QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(30)));
    EXPECT_TRUE(combo(w, QStringLiteral("DBcb_Functia"))->ID().isNull());
    // "&Afisare" does nothing.
    const liststesting::Printed shown = liststesting::PrintGrid(
        w->grid(), false, [&] { control<QPushButton>(w, QStringLiteral("bt_ShowGrid"))->click(); });
    // No preview and no box: the button is there but starts nothing.
    EXPECT_EQ(shown.previews, 0);
    EXPECT_TRUE(shown.boxes.isEmpty());
    // The opened window can be found again under its registered name.
    EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPersWindowName)), w);
}

TEST_F(PersWindowTest, EachTypeOffersItsSubTypesOrdersAndPageOption) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    struct Case {
        int from;       // the type chosen first, with its last order option
        int type;
        const char* subTypes;
        bool subTypeShown;
        bool statusShown;
        QStringList orders;
        bool pageOption;
    };
    // Each case starts from another type, mostly one with more to offer, so that anything left
    // over from it would show.
    const Case cases[] = {
        {8, 6, "0-Ultimele;1-Efectuate", true, true, {"0", "1", "2"}, false},
        {4, 8, "0-Banci-conturi;1-Fara banca;2-Fara cont", true, true, {"0", "1", "2", "3", "4", "5", "6"}, false},
        {8, 4, "0-Fara col. vechimi;1-Cu col.vechimi;2-Cu vechime>0", true, true, {"0", "1", "2", "3", "4", "5"}, false},
        {8, 10, "0-In intretinere;1-Coasigurate;2-Toate", true, false, {"0", "1", "2", "3"}, true},
        {10, 11, "0-Neimplementat", false, false, {"0", "1", "2", "3"}, true},
        {11, 3, "0-Neimplementat", false, true, {"0", "1", "2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(w, c.from);
        const QStringList offered = shownOrders(w);
        // The last option offered is the one most likely to vanish. From type 8 it is option 6,
        // which type 6 does not have, so the choice must fall back to 0.
        order(w, offered.last().toInt())->setChecked(true);
        chooseType(w, c.type);
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QLatin1String(c.subTypes));
        // The sub-type returns to its first entry with every change of type in these cases.
        EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(1)")), 0);
        EXPECT_EQ(!combo(w, QStringLiteral("DBcb_TipLista(1)"))->isHidden(), c.subTypeShown);
        for (const char* n : {"lb_FiltTipPers", "ck_FiltTipPers", "DBcb_FiltTipPers"})
            EXPECT_EQ(!w->findChild<QWidget*>(QLatin1String(n))->isHidden(), c.statusShown) << n;
        EXPECT_EQ(shownOrders(w), c.orders);
        // A hidden option must not stay chosen, or the list would be ordered by something the user
        // cannot see.
        EXPECT_TRUE(order(w, 0)->isChecked());
        // Of these six types, 10 and 11 offer the page option; the second option stays hidden for
        // all of them.
        EXPECT_EQ(!tick(w, QStringLiteral("x_SaltSemn(0)"))->isHidden(), c.pageOption);
        EXPECT_TRUE(tick(w, QStringLiteral("x_SaltSemn(1)"))->isHidden());
    }
}

TEST_F(PersWindowTest, UntickingAFilterEmptiesAndClosesItsInputs) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    // A date range: unticked both boxes empty and closed; ticked again, empty and open.
    for (int i = 0; i < 3; ++i) {
        // The position in this array matches the index of the switch: ck_Filt(0) opens the DN
        // boxes, 1 the DA boxes and 2 the DP boxes.
        const char* const ranges[] = {"txDt_interv_DN", "txDt_interv_DA", "txDt_interv_DP"};
        SCOPED_TRACE(ranges[i]);
        const QString check = QStringLiteral("ck_Filt(%1)").arg(i);
        toggle(w, check);
        // Stops here if the key did not reach the switch; the checks after it would mean nothing.
        ASSERT_EQ(tick(w, check)->Value(), 1);
        for (int k = 0; k < 2; ++k) {
            auto* box = date(w, QStringLiteral("%1(%2)").arg(QLatin1String(ranges[i])).arg(k));
            EXPECT_TRUE(box->isEnabled());
            // A real date is put in first, so that the emptying below can be told from a box that
            // was never filled.
            box->setCDateYMD(QStringLiteral("2024-02-29"));
        }
        toggle(w, check);
        for (int k = 0; k < 2; ++k) {
            auto* box = date(w, QStringLiteral("%1(%2)").arg(QLatin1String(ranges[i])).arg(k));
            // An empty date box reads as "0000/00/00", not as an empty text.
            EXPECT_EQ(box->CDateYMD(), QStringLiteral("0000/00/00"));
            EXPECT_FALSE(box->isEnabled());
        }
        toggle(w, check);
        for (int k = 0; k < 2; ++k) {
            auto* box = date(w, QStringLiteral("%1(%2)").arg(QLatin1String(ranges[i])).arg(k));
            // Ticking again must not bring the old dates back.
            EXPECT_EQ(box->CDateYMD(), QStringLiteral("0000/00/00"));
            EXPECT_TRUE(box->isEnabled());
        }
    }
    // The work places: the codes emptied and "=" again.
    toggle(w, QStringLiteral("ck_Filt(6)"));
    control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("12,15"));
    combo(w, QStringLiteral("cb_OpLM"))->setID(Value(int32_t(1)));
    toggle(w, QStringLiteral("ck_Filt(6)"));
    EXPECT_TRUE(control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->Text().isEmpty());
    // The operator returns to 0, its opening value, so an earlier "not in" cannot turn round the
    // next filter.
    EXPECT_EQ(id(w, QStringLiteral("cb_OpLM")), 0);
    EXPECT_FALSE(control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->isEnabled());
    EXPECT_FALSE(combo(w, QStringLiteral("cb_OpLM"))->isEnabled());
    // A type combo: ticked open, unticked cleared.
    toggle(w, QStringLiteral("ck_Filt(3)"));
    EXPECT_TRUE(combo(w, QStringLiteral("DBcb_TipAnga"))->isEnabled());
    combo(w, QStringLiteral("DBcb_TipAnga"))->setID(Value(int32_t(1)));
    toggle(w, QStringLiteral("ck_Filt(3)"));
    // Unlike the operator, this combo goes back to no choice at all.
    EXPECT_EQ(id(w, QStringLiteral("DBcb_TipAnga")), -1);
    // The status: ticked "In plata", unticked nothing.
    toggle(w, QStringLiteral("ck_FiltTipPers"));
    // The status combo differs from the type combos: ticking its switch also chooses the first
    // status.
    EXPECT_EQ(id(w, QStringLiteral("DBcb_FiltTipPers")), 0);
    toggle(w, QStringLiteral("ck_FiltTipPers"));
    EXPECT_EQ(id(w, QStringLiteral("DBcb_FiltTipPers")), -1);
}

TEST_F(PersWindowTest, AnArchivedMonthShowsItsMarkAndItsFunctions) {
    // The archive switch, year and month are set before opening, because the window takes its
    // caption and its functions from them as it loads.
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    // The code that gave null in the working month now has a name, so the functions come from the
    // archived month.
    combo(w, QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(30)));
    EXPECT_EQ(WindowControls(w).Value(QStringLiteral("DBcb_Functia")).toText(), QStringLiteral("CONTABIL ARHIVA"));
}

}  // namespace
}  // namespace corvalt::lists::structperswindow
