// The typed readers of the list window: what each reading counts as set, and the
// errors for a control that is missing or of another kind.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "lists/ListWindow.h"

namespace corvalt::lists::contracttest {

using lists::ListWindow;
namespace ctl = lists::ctl;

// A window with a few of the contract's controls, of the kinds the list window uses.
class SmallWindow : public QWidget {
public:
    SmallWindow() {
        setObjectName(QStringLiteral("frmSmall"));
        for (int i = 0; i < 2; ++i) {
            auto* c = new fernholt::DBCheckBox(this);
            c->setObjectName(lists::ElementOf(ctl::x_Niv, i));
            auto* o = new QRadioButton(this);
            o->setObjectName(lists::ElementOf(ctl::x_Ord, i));
        }
        auto* t = new fernholt::DBCheckBox(this);
        t->setObjectName(QLatin1String(ctl::ck_SemnInFooter.name));
        auto* b = new fernholt::DBComboBox(this);
        b->setObjectName(QLatin1String(ctl::DBcb_Banca.name));
        b->setListItems(QStringLiteral("0-Fara;2-B.C.R."));
        auto* m = new fernholt::DBTextBox(this);
        m->setObjectName(QLatin1String(ctl::dbtx_margS.name));
        auto* img = new QLabel(this);
        img->setObjectName(QLatin1String(ctl::img.name));
    }
};

TEST(ListContract, CheckValuesCountAsTheirReadingSays) {
    SmallWindow w;
    ListWindow lw(&w);
    // value: a level counts above 0, an option tick only at 1
    struct Case {
        int value;
        bool levelOn;
        bool ticked;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.value);
        lw.controls().SetValue(lists::ElementOf(ctl::x_Niv, 1), corvalt::Value(int32_t(c.value)));
        lw.controls().SetValue(QLatin1String(ctl::ck_SemnInFooter.name), corvalt::Value(int32_t(c.value)));
        EXPECT_EQ(lw.On(ctl::x_Niv, 1), c.levelOn);
        EXPECT_EQ(lw.Ticked(ctl::ck_SemnInFooter), c.ticked);
    }
    lw.SetTicked(ctl::ck_SemnInFooter, true);
    EXPECT_TRUE(lw.Ticked(ctl::ck_SemnInFooter));
}

TEST(ListContract, ChoicesAndCodes) {
    SmallWindow w;
    ListWindow lw(&w);
    EXPECT_EQ(lw.Chosen(ctl::x_Ord, 0), false);
    lw.controls().SetValue(lists::ElementOf(ctl::x_Ord, 1), corvalt::Value(true));
    EXPECT_TRUE(lw.Chosen(ctl::x_Ord, 1));

    EXPECT_TRUE(lw.ID(ctl::DBcb_Banca).isNull());
    EXPECT_EQ(lw.Code(ctl::DBcb_Banca), -1);
    lw.controls().SetID(QLatin1String(ctl::DBcb_Banca.name), corvalt::Value(int32_t(2)));
    EXPECT_EQ(lw.Code(ctl::DBcb_Banca), 2);
    EXPECT_EQ(lw.Value(ctl::DBcb_Banca), QStringLiteral("B.C.R."));

    lw.SetText(ctl::dbtx_margS, QStringLiteral("75"));
    EXPECT_EQ(lw.Text(ctl::dbtx_margS), QStringLiteral("75"));
    EXPECT_EQ(lw.Picture(ctl::img), w.findChild<QLabel*>(QStringLiteral("img")));
}

TEST(ListContract, MissingOrOtherKindOfControlRaises) {
    SmallWindow w;
    ListWindow lw(&w);
    auto number = [](auto&& read) {
        try {
            read();
        } catch (const corvalt::Error& e) {
            return e.number();
        }
        return 0;
    };
    // x_Ord has two elements here, the window no order beyond them, no grid at all
    EXPECT_EQ(number([&] { lw.Chosen(ctl::x_Ord); }), WindowControls::kNoControl);
    EXPECT_EQ(number([&] { lw.On(ctl::x_SaltSemn, 0); }), WindowControls::kNoControl);
    EXPECT_EQ(number([&] { lw.Grid(ctl::xSgr_Lst1); }), WindowControls::kNoControl);
    EXPECT_EQ(number([&] { lw.Text(ctl::DBtx_Acti); }), WindowControls::kNoControl);
    // the margin box has no value, the picture is no grid
    EXPECT_EQ(number([&] { lw.controls().Value(QLatin1String(ctl::dbtx_margS.name)); }), WindowControls::kNoProperty);
    auto* label = w.findChild<QLabel*>(QStringLiteral("img"));
    label->setObjectName(QLatin1String(ctl::xSgr_Lst1.name));
    EXPECT_EQ(number([&] { lw.Grid(ctl::xSgr_Lst1); }), 13);
    EXPECT_EQ(number([] { ListWindow(nullptr); }), WindowControls::kNoWindow);
}

}  // namespace corvalt::lists::contracttest
