// The shell's control rows placed on a grid: the kind each row makes (the option
// and push buttons with their captions, the plain text box, the month box), where a
// made control stands on its frame's grid, and the table's order as the order the
// controls are made in, which is their tab order.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <iterator>
#include <memory>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "shell/ControlRows.h"

namespace corvalt::shell {

namespace {

using Kind = ControlKind;

// A small window of two frames, as a list window lays its choices out: the order
// frame with two options, the font frame with its page label, a combo over two
// columns, a plain box and a month; a push button on the window's own grid.
// clang-format off
const GridRow kRows[] = {
    {{.name = "x_Ord(0)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0},
    {{.name = "x_Ord(1)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0},
    {{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 0, 0},
    {{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0},
    {{.name = "Tx_Serv", .kind = Kind::Line, .group = "fr_Font"}, 2, 1},
    {{.name = "m_DeLa", .kind = Kind::Month, .group = "fr_Font"}, 3, 2},
    {{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 3},
};
// clang-format on

struct GridWindow {
    GridWindow() : window(new QWidget) {
        auto* body = new QGridLayout(window.get());
        grids.insert(QString(), body);
        for (const char* name : {"fr_Ord", "fr_Font"}) {
            auto* frame = new QGroupBox(window.get());
            frame->setObjectName(QLatin1String(name));
            frames.insert(QLatin1String(name), frame);
            grids.insert(QLatin1String(name), new QGridLayout(frame));
            body->addWidget(frame);
        }
        builder.build(
            kRows,
            [this](const GridRow& r) -> QWidget* {
                QWidget* frame = frames.value(QLatin1String(r.group));
                return frame ? frame : window.get();
            },
            [this](const GridRow& r, QWidget* w) {
                made << w;
                // The combo spans two columns, as a window's wide list does.
                PlaceOnGrid(grids.value(QLatin1String(r.group)), r, w, r.kind == Kind::Combo ? 2 : 1);
            });
    }

    // Where a control stands on the grid of its frame: row, column, columns spanned.
    struct Place {
        int row = -1, column = -1, columns = 0;
    };
    Place placeOf(const QString& group, QWidget* w) const {
        QGridLayout* g = grids.value(group);
        const int i = g->indexOf(w);
        Place p;
        int rows = 0;
        if (i >= 0) g->getItemPosition(i, &p.row, &p.column, &rows, &p.columns);
        return p;
    }

    std::unique_ptr<QWidget> window;
    QMap<QString, QWidget*> frames;
    QMap<QString, QGridLayout*> grids;
    ControlRowBuilder builder{window.get()};
    QList<QWidget*> made;
};

}  // namespace

// Each kind its widget, named as the row names it; the buttons and the label show the
// row's caption, the month box shows month and year only.
TEST(GridControlRows, EachKindMakesItsWidget) {
    GridWindow w;
    const auto& c = w.builder.controls();
    ASSERT_EQ(c.size(), 7);

    auto* option = qobject_cast<QRadioButton*>(c.value(QStringLiteral("x_Ord(1)")));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), QStringLiteral("Marci"));
    EXPECT_EQ(option->objectName(), QStringLiteral("x_Ord(1)"));

    auto* button = qobject_cast<QPushButton*>(c.value(QStringLiteral("Bt_Print")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("&Tiparire"));

    auto* label = qobject_cast<QLabel*>(c.value(QStringLiteral("lb_Pag")));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Pozitionare in pagina :"));

    EXPECT_NE(qobject_cast<QLineEdit*>(c.value(QStringLiteral("Tx_Serv"))), nullptr);
    EXPECT_NE(qobject_cast<fernholt::DBComboBox*>(c.value(QStringLiteral("DBcb_Font"))), nullptr);

    auto* month = qobject_cast<QDateEdit*>(c.value(QStringLiteral("m_DeLa")));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->displayFormat(), QStringLiteral("MM.yyyy"));
    // March 2027 shown as the lists read it back: "03.2027".
    month->setDate(QDate(2027, 3, 15));
    EXPECT_EQ(month->text(), QStringLiteral("03.2027"));
}

// A row stands at its row and column of its own frame's grid (the window's grid for
// a row of no frame), over the columns the window gives it.
TEST(GridControlRows, PlacedOnTheGridOfTheirFrame) {
    GridWindow w;
    const auto& c = w.builder.controls();
    struct Case {
        const char* name;
        const char* group;
        int row, column, columns;
    };
    const Case cases[] = {
        {"x_Ord(0)", "fr_Ord", 0, 0, 1},
        {"x_Ord(1)", "fr_Ord", 1, 0, 1},
        {"lb_Pag", "fr_Font", 0, 0, 1},
        {"DBcb_Font", "fr_Font", 1, 0, 2},
        {"Tx_Serv", "fr_Font", 2, 1, 1},
        {"m_DeLa", "fr_Font", 3, 2, 1},
        {"Bt_Print", "", 0, 3, 1},
    };
    for (const Case& k : cases) {
        QWidget* control = c.value(QLatin1String(k.name));
        ASSERT_NE(control, nullptr) << k.name;
        const auto p = w.placeOf(QLatin1String(k.group), control);
        EXPECT_EQ(p.row, k.row) << k.name;
        EXPECT_EQ(p.column, k.column) << k.name;
        EXPECT_EQ(p.columns, k.columns) << k.name;
        // Made under its frame, so that it shows inside it.
        QWidget* frame = w.frames.value(QLatin1String(k.group), w.window.get());
        EXPECT_TRUE(frame->isAncestorOf(control)) << k.name;
    }
}

// The controls are made in the table's order, which is their tab order; each group
// lists its controls in that order too.
TEST(GridControlRows, MadeInTheTablesOrder) {
    GridWindow w;
    ASSERT_EQ(w.made.size(), int(std::size(kRows)));
    for (int i = 0; i < w.made.size(); ++i) EXPECT_EQ(w.made[i]->objectName(), QLatin1String(kRows[i].name)) << i;
    EXPECT_EQ(w.builder.groups().value(QStringLiteral("fr_Ord")),
              QStringList({QStringLiteral("x_Ord(0)"), QStringLiteral("x_Ord(1)")}));
    EXPECT_EQ(w.builder.groups().value(QStringLiteral("fr_Font")),
              QStringList({QStringLiteral("lb_Pag"), QStringLiteral("DBcb_Font"), QStringLiteral("Tx_Serv"),
                           QStringLiteral("m_DeLa")}));
}

}  // namespace corvalt::shell
