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

#include <algorithm>
#include <iterator>
#include <memory>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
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

// ---- Rows sized for one line of the window's font

namespace {

// Widths narrower than the default ones, so that a control sized by the defaults is
// seen; the rows of one frame, each kind once, the check box and the combo with and
// without a caption, a text box of a short code.
constexpr LineWidths kWidths{.comboDigits = 10, .textDigits = 8, .codeDigits = 5};
// clang-format off
const LineRow kLineRows[] = {
    {{{.name = "ck_Bare", .kind = Kind::Check, .group = "fr"}, 0, 0}},
    {{{.name = "ck_Told", .caption = "Persoana", .kind = Kind::Check, .group = "fr"}, 0, 1}},
    {{{.name = "cb_Bare", .kind = Kind::Combo, .group = "fr"}, 1, 0}},
    {{{.name = "cb_Told", .caption = "Tip :", .kind = Kind::Combo, .group = "fr"}, 1, 1}},
    {{{.name = "tx_Name", .caption = "Luni :", .kind = Kind::Text, .group = "fr"}, 2, 0}},
    {{{.name = "tx_Code", .kind = Kind::Text, .group = "fr"}, 2, 1}, 0, TextWidth::Code},
    {{{.name = "nr_Share", .kind = Kind::Number, .group = "fr", .length = 6}, 3, 0}, 2},
    {{{.name = "nr_Whole", .kind = Kind::Number, .group = "fr", .length = 9}, 3, 1}},
    {{{.name = "dt_Day", .kind = Kind::Date, .group = "fr"}, 4, 0}},
    {{{.name = "x_Ord", .caption = "Nume", .kind = Kind::Option, .group = "fr"}, 4, 1}},
};
// clang-format on

struct LineWindow {
    LineWindow() : window(new QWidget), frame(new QGroupBox(window.get())) {
        auto* grid = new QGridLayout(frame);
        builder.build(
            kLineRows, [this](const LineRow&) -> QWidget* { return frame; },
            [&](const LineRow& r, QWidget* w) {
                FitToLine(r, w, kWidths);
                PlaceOnGrid(grid, r, w);
            });
    }
    QWidget* control(const char* name) const { return builder.controls().value(QLatin1String(name)); }

    std::unique_ptr<QWidget> window;
    QGroupBox* frame;
    ControlRowBuilder builder{window.get()};
};

}  // namespace

// Each kind as wide as the widths make it, in digits of the frame's font, and a line
// high: max(22, the font's height + 8). A bound check box, combo or text box shows
// the row's caption as its own: the caption's room (its advance + 8 beside a box,
// + 30 beside a check box's square) comes on top of the box's width. A check box
// without a caption takes its square only, 22 wide and no wider.
TEST(LineControlRows, EachKindTakesItsWidthAndOneLine) {
    LineWindow w;
    const QFontMetrics fm(w.frame->font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const int line = std::max(22, fm.height() + 8);
    const auto room = [&](const char* caption) { return fm.horizontalAdvance(QLatin1String(caption)); };
    struct Case {
        const char* name;
        int width;            // the least width
        int widest;           // the most, where the row fixes it; 0 for none
        const char* caption;  // what the control shows as its own
    };
    const Case cases[] = {
        {"ck_Bare", 22, 22, ""},
        {"ck_Told", room("Persoana") + 30, 0, "Persoana"},
        {"cb_Bare", 10 * digit, 0, ""},                             // comboDigits
        {"cb_Told", 10 * digit + room("Tip :") + 8, 0, "Tip :"},     // comboDigits and the caption
        {"tx_Name", 8 * digit + room("Luni :") + 8, 0, "Luni :"},   // textDigits and the caption
        {"tx_Code", 5 * digit, 0, ""},                              // codeDigits, a short code
        {"nr_Share", 5 * digit, 0, nullptr},                        // a number box as wide as a code
        {"dt_Day", 12 * digit, 0, nullptr},                         // a date: dd.mm.yyyy and room
    };
    for (const Case& k : cases) {
        QWidget* c = w.control(k.name);
        ASSERT_NE(c, nullptr) << k.name;
        EXPECT_EQ(c->minimumWidth(), k.width) << k.name;
        EXPECT_EQ(c->minimumHeight(), line) << k.name;
        if (k.widest) {
            EXPECT_EQ(c->maximumWidth(), k.widest) << k.name;
        } else {
            EXPECT_GT(c->maximumWidth(), k.width) << k.name;
        }
        if (!k.caption) continue;
        QString own;
        if (auto* check = qobject_cast<fernholt::DBCheckBox*>(c)) own = check->Caption();
        if (auto* combo = qobject_cast<fernholt::DBComboBox*>(c)) own = combo->Caption();
        if (auto* text = qobject_cast<fernholt::DBTextBox*>(c)) own = text->Caption();
        EXPECT_EQ(own, QLatin1String(k.caption)) << k.name;
    }
    // An option keeps the size its text asks for: it is none of the inputs.
    EXPECT_EQ(w.control("x_Ord")->minimumWidth(), 0);
}

// A number box keeps its row's decimals and length, takes no minus and selects its
// whole text on entry: the share 6 characters with 2 decimals, the whole amount 9
// with none.
TEST(LineControlRows, ANumberBoxTakesItsRowsDecimalsAndLength) {
    LineWindow w;
    struct Case {
        const char* name;
        int decimals, length;
    };
    for (const Case& k : {Case{"nr_Share", 2, 6}, Case{"nr_Whole", 0, 9}}) {
        auto* box = qobject_cast<zenthor::TextNrFormat*>(w.control(k.name));
        ASSERT_NE(box, nullptr) << k.name;
        EXPECT_EQ(box->DecimalPlaces(), k.decimals) << k.name;
        EXPECT_EQ(box->MaxLength(), k.length) << k.name;
        EXPECT_FALSE(box->AllowNegative()) << k.name;
        EXPECT_TRUE(box->SelectOnEntry()) << k.name;
        EXPECT_TRUE(box->NumberOnly()) << k.name;
    }
}

}  // namespace corvalt::shell
