#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/value/Error.h"
#include "platform/widgets/ComboLists.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/UiServices.h"
#include "platform/widgets/testing/Answers.h"

using corvalt::Value;
using namespace corvalt::widgets;

TEST(PropertyBag, MissingKeyReadsItsDefault) {
    MemoryPropertyBag bag;
    EXPECT_EQ(bag.ReadProperty("Caption", Value("Caption")).toString(), "Caption");
    EXPECT_TRUE(bag.ReadProperty("Caption").isEmpty());
}

TEST(PropertyBag, ValueEqualToItsDefaultIsLeftOut) {
    MemoryPropertyBag bag;
    bag.WriteProperty("BackColor", Value(int32_t(0x80000018)), Value(int32_t(0x80000018)));
    bag.WriteProperty("Border", Value(true), Value(true));
    bag.WriteProperty("Caption", Value("Nume"), Value("Caption"));
    bag.WriteProperty("Text", Value(""));  // no default: always written
    EXPECT_EQ(bag.keys(), QStringList({"Caption", "Text"}));
    // Writing a default value again drops what an earlier write stored.
    bag.WriteProperty("Caption", Value("Caption"), Value("Caption"));
    EXPECT_EQ(bag.keys(), QStringList({"Text"}));
}

TEST(PropertyBag, KeysKeepWritingOrderAndCompareWithoutCase) {
    MemoryPropertyBag bag;
    bag.WriteProperty("B", Value(int16_t(1)));
    bag.WriteProperty("A", Value(int16_t(2)));
    bag.WriteProperty("b", Value(int16_t(3)));
    EXPECT_EQ(bag.keys(), QStringList({"B", "A"}));
    EXPECT_EQ(bag.ReadProperty("b").toInt16(), 3);
}

TEST(PropertyBag, FontsRoundTrip) {
    MemoryPropertyBag bag;
    QFont f("Sans Serif", 11);
    f.setBold(true);
    bag.WriteProperty("Font", fontValue(f));
    const auto back = fontOf(bag.ReadProperty("Font"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pointSize(), 11);
    EXPECT_TRUE(back->bold());
    EXPECT_FALSE(fontOf(Value("x")).has_value());
}

TEST(ControlFactory, CreatesByIdentifierWithoutRegardToCase) {
    auto& factory = ControlFactory::instance();
    factory.registerControl("Test.Label", [](QWidget* parent) { return new QLabel(parent); });
    EXPECT_TRUE(factory.isRegistered("test.label"));
    std::unique_ptr<QWidget> w(factory.create("TEST.LABEL", nullptr, "lb_Nume"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "lb_Nume");
    EXPECT_NE(dynamic_cast<QLabel*>(w.get()), nullptr);
}

TEST(ControlFactory, UnknownIdentifierRaises429) {
    try {
        ControlFactory::instance().create("Nobody.Control");
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 429);
    }
}

TEST(Keys, VirtualKeyCodesAndCharacters) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        int16_t code, shift, ascii;
    };
    const Case cases[] = {
        {Qt::Key_Down, Qt::AltModifier, "", 40, 4, 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, 0},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 0, 8},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, 0, 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 0, 27},
        {Qt::Key_5, Qt::NoModifier, "5", 53, 0, '5'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 'A'},
        {Qt::Key_Minus, Qt::NoModifier, "-", 189, 0, '-'},
        {Qt::Key_End, Qt::ControlModifier, "", 35, 2, 0},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(keyCodeOf(&e), c.code) << c.key;
        EXPECT_EQ(shiftOf(e.modifiers()), c.shift) << c.key;
        EXPECT_EQ(keyAsciiOf(&e), c.ascii) << c.key;
    }
}

// A file dialog answered where it asks: the question as the dialog would show it,
// a bare name taken in the start folder with the dialog's suffix added, a path as
// it stands, a cancelled dialog an empty answer; the chosen folder is where the next
// one of the kind starts.
TEST(FileDialogs, AnsweredWhereTheyAsk) {
    namespace w = corvalt::widgets;
    QTemporaryDir exportDir, other;
    ASSERT_TRUE(exportDir.isValid() && other.isValid());
    w::SetExportFolderSource([&] { return exportDir.path(); });
    struct Case {
        QString answer;
        QString suffix;
        QString chosen;   // empty: cancelled
        QString startIn;  // where the dialog started
    };
    const Case cases[] = {
        {QStringLiteral("plata"), QStringLiteral("txt"), exportDir.filePath(QStringLiteral("plata.txt")), exportDir.path()},
        {QStringLiteral("plata.csv"), QStringLiteral("txt"), exportDir.filePath(QStringLiteral("plata.csv")), exportDir.path()},
        {other.filePath(QStringLiteral("x.dbf")), QString(), other.filePath(QStringLiteral("x.dbf")), exportDir.path()},
        // The folder of the last file chosen for the kind.
        {QString(), QString(), QString(), other.path()},
        {QStringLiteral("y"), QString(), other.filePath(QStringLiteral("y")), other.path()},
        // A name typed with blanks at its end, before its suffix or before the one the
        // dialog adds, names the file without them.
        {QStringLiteral("stat "), QStringLiteral("xlsx"), other.filePath(QStringLiteral("stat.xlsx")), other.path()},
        {QStringLiteral("stat  .xlsx "), QString(), other.filePath(QStringLiteral("stat.xlsx")), other.path()},
        {QStringLiteral("stat de plata "), QString(), other.filePath(QStringLiteral("stat de plata")), other.path()},
    };
    for (const Case& c : cases) {
        corvalt::widgets::testing::Answers answers;
        if (c.answer.isEmpty())
            answers.cancelFile();
        else
            answers.file(c.answer);
        answers.expectAllTaken();
        const QString chosen = w::ChooseSaveFile(nullptr, w::FileKind::Bank, QStringLiteral("Salvare fisier"),
                                                 QStringLiteral("ROIMT101.roi"), QStringLiteral("Text (*.txt);;Toate (*)"),
                                                 nullptr, c.suffix);
        EXPECT_EQ(chosen, c.chosen) << c.answer.toStdString();
        ASSERT_EQ(answers.asked.size(), 1u);
        const w::Question& q = answers.asked.front();
        EXPECT_EQ(q.kind, w::Question::SaveFile);
        EXPECT_EQ(q.title, QStringLiteral("Salvare fisier"));
        EXPECT_EQ(q.proposed, QStringLiteral("ROIMT101.roi"));
        EXPECT_EQ(q.folder, c.startIn) << c.answer.toStdString();
        EXPECT_EQ(q.filters, (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("Toate (*)")}));
    }
    w::SetExportFolderSource({});
}

// A box answered where it asks takes its answer in order with the file dialogs: an
// answer meant for a box reaching a file dialog fails the test.
void fileDialogGivenABoxAnswer() {
    corvalt::widgets::testing::Answers answers;
    answers.agree();
    EXPECT_TRUE(corvalt::widgets::ChooseOpenFile(nullptr, corvalt::widgets::FileKind::Imports,
                                                 QStringLiteral("Deschide CAR"), QString())
                    .isEmpty());
}
TEST(FileDialogs, AnAnswerOfTheWrongKindFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(fileDialogGivenABoxAnswer(), "Deschide CAR");
}

// The controls' message that only tells is answered with its OK, and recorded.
TEST(UiServices, AMessageIsAskedWhereTheProgramAsks) {
    corvalt::widgets::testing::Answers answers;
    corvalt::widgets::showMessage(nullptr, QStringLiteral("Valoare invalida"), QStringLiteral("Corvalt"),
                                  corvalt::widgets::MessageIcon::Exclamation);
    EXPECT_EQ(answers.boxes, QStringList{QStringLiteral("Valoare invalida")});
}

// Boxes answered by what they say: only the boxes of the name taken (the rest go on
// to the answerer started before), -1 is the escape button, and the newest answers
// first while it lives.
TEST(EveryBox, AnswersTheBoxesItTakesAndLeavesTheRest) {
    namespace w = corvalt::widgets;
    namespace wt = corvalt::widgets::testing;
    const auto box = [](const char* name, const char* text) {
        w::Question q;
        q.boxName = QLatin1String(name);
        q.text = QLatin1String(text);
        q.buttons = {QStringLiteral("Da"), QStringLiteral("Nu")};
        q.agreeButton = 0;
        q.escapeButton = 1;
        return q;
    };
    wt::EveryBox older([](const w::Question&) { return 0; });
    std::optional<wt::EveryBox> newer;
    newer.emplace([](const w::Question& q) { return q.text == QLatin1String("Stergeti?") ? -1 : wt::EveryBox::buttonOf(q, QStringLiteral("Da")); },
                  wt::EveryBox::named(QStringLiteral("wfMsgBox")));
    w::Question file;
    file.kind = w::Question::SaveFile;
    struct Case {
        w::Question q;
        std::optional<int> button;  // nothing: no answer (the dialog is shown)
        int olderAsked, newerAsked;
    };
    const Case cases[] = {
        // Taken by the newer: -1 gives the escape button Nu (1), else Da (0).
        {box("wfMsgBox", "Stergeti?"), 1, 0, 1},
        {box("wfMsgBox", "Continuati?"), 0, 0, 2},
        // Another name goes on to the older one, which takes every box.
        {box("HalmereMessageBox", "Preluati?"), 0, 1, 2},
        // A file dialog is no box: nobody answers it.
        {file, std::nullopt, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q.text.toStdString());
        const std::optional<w::Answer> a = w::AnswerOf(c.q);
        EXPECT_EQ(a ? std::optional<int>(a->button) : std::nullopt, c.button);
        EXPECT_EQ(int(older.asked.size()), c.olderAsked);
        EXPECT_EQ(int(newer->asked.size()), c.newerAsked);
    }
    // Once the newer has ended, the older takes its boxes too.
    newer.reset();
    const std::optional<w::Answer> a = w::AnswerOf(box("wfMsgBox", "Stergeti?"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->button, 0);
    EXPECT_EQ(older.asked.size(), 2u);
}

// A plain combo box of the program (the unit list of the workspace, a preview's
// zoom) under the program's style, and one given the style by itself: its list
// opens below it, every other answer of the style is the application's.
TEST(ComboLists, APlainComboBoxOpensItsListBelowIt) {
    const std::unique_ptr<QStyle> style(NewListsBelowStyle());
    QStyleOptionComboBox option;
    option.editable = false;
    EXPECT_EQ(style->styleHint(QStyle::SH_ComboBox_Popup, &option), 0);
    for (QStyle::StyleHint other : {QStyle::SH_ComboBox_ListMouseTracking, QStyle::SH_ItemView_ActivateItemOnSingleClick,
                                    QStyle::SH_Menu_SubMenuPopupDelay})
        EXPECT_EQ(style->styleHint(other, &option), QApplication::style()->styleHint(other, &option)) << other;

    for (bool byItself : {false, true}) {
        SCOPED_TRACE(byItself ? "given the style by itself" : "under the program's style");
        QWidget window;
        window.resize(300, 200);
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Unu"), QStringLiteral("Doi"), QStringLiteral("Trei")});
        combo->setGeometry(10, 10, 200, 24);
        combo->setCurrentIndex(2);
        if (byItself)
            OpenListBelow(combo);
        else
            combo->setStyle(style.get());
        EXPECT_TRUE(OpensListBelow(combo));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QWidget* list = combo->view()->window();
        ASSERT_TRUE(list->isVisible());
        EXPECT_GE(list->frameGeometry().top(), combo->mapToGlobal(combo->rect().bottomLeft()).y());
        combo->hidePopup();
        combo->setStyle(nullptr);
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
