// The "&" of a window's captions: a label beside a box gives that box its Alt key
// and shows the letter, not the "&"; a label beside no box shows its text without
// the mark; a doubled "&&" stays one "&".
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

namespace {

class CaptionMarkTest : public HostTest {};

// A mark begins a word.
const QRegularExpression kMark(QStringLiteral("(?:^|(?<=\\s))&(?=[^&\\s])"));

// What a label draws: with a buddy its mark becomes an underline and "&&" one "&";
// without one every "&" is drawn as it stands.
QString shown(const QLabel* l) {
    QString t = l->text();
    if (l->buddy()) t.remove(kMark).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return t;
}

TEST_F(CaptionMarkTest, ACaptionNamesTheBoxBesideItAndShowsNoAmpersand) {
    wfForm window;
    auto* grid = new QGridLayout(&window);
    const struct {
        const char* caption;
        int row, column;   // the label's place; its box, if any, is the next column
        bool box;
        const char* shown;  // what the clerk reads
    } cases[] = {
        {"&Zile lucrate + Zile prestatii =", 0, 0, true, "Zile lucrate + Zile prestatii ="},
        {"&Venit :", 0, 2, true, "Venit :"},
        {"&Zile somaj tehnic =", 1, 0, false, "Zile somaj tehnic ="},
        {"Salar && sporuri :", 2, 0, true, "Salar & sporuri :"},
        {"Cond. normale :", 3, 0, true, "Cond. normale :"},
        {"Client H&M :", 4, 0, true, "Client H&M :"},  // an "&" inside a word is text
    };
    std::vector<QLabel*> labels;
    std::vector<fernholt::DBTextBox*> boxes;
    for (const auto& c : cases) {
        auto* l = new QLabel(QLatin1String(c.caption), &window);
        grid->addWidget(l, c.row, c.column);
        labels.push_back(l);
        fernholt::DBTextBox* b = nullptr;
        if (c.box) {
            b = new fernholt::DBTextBox(&window);
            grid->addWidget(b, c.row, c.column + 1);
        }
        boxes.push_back(b);
    }
    window.resize(700, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, corvalt::widgets::testing::kWaitMs));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].caption);
        EXPECT_EQ(shown(labels[i]), QLatin1String(cases[i].shown));
        if (boxes[i] && QString::fromLatin1(cases[i].caption).contains(kMark)) {
            ASSERT_NE(labels[i]->buddy(), nullptr);
            EXPECT_TRUE(labels[i]->buddy() == boxes[i] || boxes[i]->isAncestorOf(labels[i]->buddy()));
        }
    }
    // Alt and the letter move to the box, as the clerk uses it.
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(boxes[1]->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == boxes[1]);
}

}  // namespace

}  // namespace corvalt::shell
