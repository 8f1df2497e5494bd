#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/host/tests/Printing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/host/HalmereMessageBox.h"
#include "platform/widgets/testing/Answers.h"

using namespace corvalt::host;

namespace {

struct Seen {
    QStringList captions;
    QString defaultCaption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    bool found = false;
};

// Shows the box and, once it is up, records what it shows and lets `act` answer it.
int32_t driveBox(const QString& text, const QString& title, int32_t flags, Seen& seen,
                 const std::function<void(QMessageBox*)>& act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String(kHalmereMessageBoxName)) {
            if (++ticks > 300) timer->stop();
            return;
        }
        timer->stop();
        seen.found = true;
        for (QAbstractButton* b : box->buttons()) seen.captions.append(b->text());
        seen.defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        act(box);
    });
    timer->start();
    const int32_t answer = HalmereMessageBox(text, title, flags);
    delete timer;
    return answer;
}

int32_t pressKey(int32_t flags, Qt::Key key, Seen& seen) {
    return driveBox(QStringLiteral("Intrebare"), QStringLiteral("Corvalt"), flags, seen,
                    [key](QMessageBox* box) { QTest::keyClick(box, key); });
}

TEST(HalmereMessageBox, AnswersByItsKeys) {
    struct Case {
        int32_t flags;
        Qt::Key key;
        int32_t answer;
        const char* captions;
        const char* defaultCaption;
    };
    const Case cases[] = {
        {0, Qt::Key_Return, IDOK, "OK", "OK"},
        {16, Qt::Key_Escape, IDOK, "OK", "OK"},
        {1, Qt::Key_Return, IDOK, "OK|&Renunt", "OK"},
        {1, Qt::Key_Escape, IDCANCEL, "OK|&Renunt", "OK"},
        {1, Qt::Key_R, IDCANCEL, "OK|&Renunt", "OK"},
        {2, Qt::Key_Escape, IDABORT, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {2, Qt::Key_C, IDRETRY, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {2, Qt::Key_I, IDIGNORE, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {3, Qt::Key_D, IDYES, "&Da|&Nu|&Renunt", "&Da"},
        {3, Qt::Key_N, IDNO, "&Da|&Nu|&Renunt", "&Da"},
        {3, Qt::Key_Escape, IDCANCEL, "&Da|&Nu|&Renunt", "&Da"},
        {3 | 0x200, Qt::Key_Return, IDCANCEL, "&Da|&Nu|&Renunt", "&Renunt"},
        {36, Qt::Key_Return, IDYES, "&Da|&Nu", "&Da"},
        {36, Qt::Key_Escape, IDNO, "&Da|&Nu", "&Da"},
        {292, Qt::Key_Return, IDNO, "&Da|&Nu", "&Nu"},
        {292, Qt::Key_D, IDYES, "&Da|&Nu", "&Nu"},
        {4 | 0x200, Qt::Key_Return, IDYES, "&Da|&Nu", "&Da"},  // no third button: the first is default
        {5, Qt::Key_Return, IDRETRY, "Rein&cerc|&Renunt", "Rein&cerc"},
        {5, Qt::Key_Escape, IDCANCEL, "Rein&cerc|&Renunt", "Rein&cerc"},
        {7, Qt::Key_Return, IDOK, "OK", "OK"},
        // The function keys of the program's own box.
        {0, Qt::Key_F10, IDOK, "OK", "OK"},
        {1, Qt::Key_F9, IDOK, "OK|&Renunt", "OK"},
        {1, Qt::Key_F10, IDCANCEL, "OK|&Renunt", "OK"},
        {2, Qt::Key_F10, IDABORT, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {2, Qt::Key_F9, IDRETRY, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {2, Qt::Key_F8, IDIGNORE, "&Abandonez|Rein&cerc|&Ignora", "&Abandonez"},
        {3, Qt::Key_F9, IDYES, "&Da|&Nu|&Renunt", "&Da"},
        {3, Qt::Key_F8, IDNO, "&Da|&Nu|&Renunt", "&Da"},
        {3, Qt::Key_F10, IDCANCEL, "&Da|&Nu|&Renunt", "&Da"},
        {292, Qt::Key_F9, IDYES, "&Da|&Nu", "&Nu"},  // "... Adaugati in SALARIZARE ?"
        {292, Qt::Key_F10, IDNO, "&Da|&Nu", "&Nu"},
        {36, Qt::Key_F10, IDNO, "&Da|&Nu", "&Da"},
        {5, Qt::Key_F9, IDRETRY, "Rein&cerc|&Renunt", "Rein&cerc"},
        {5, Qt::Key_F10, IDCANCEL, "Rein&cerc|&Renunt", "Rein&cerc"},
    };
    for (const Case& c : cases) {
        Seen seen;
        EXPECT_EQ(pressKey(c.flags, c.key, seen), c.answer) << "flags " << c.flags << " key " << c.key;
        EXPECT_TRUE(seen.found);
        EXPECT_EQ(seen.captions.join(QLatin1Char('|')), QString::fromLatin1(c.captions))
            << "flags " << c.flags;
        EXPECT_EQ(seen.defaultCaption, QString::fromLatin1(c.defaultCaption)) << "flags " << c.flags;
    }
}

TEST(HalmereMessageBox, IconByFlags) {
    struct Case {
        int32_t flags;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {{16, QMessageBox::Critical}, {32, QMessageBox::Question},
                          {48, QMessageBox::Warning},  {64, QMessageBox::Information},
                          {0, QMessageBox::NoIcon},    {292, QMessageBox::Question},
                          {80, QMessageBox::NoIcon}};
    for (const Case& c : cases) {
        Seen seen;
        pressKey(c.flags, Qt::Key_Return, seen);
        EXPECT_EQ(seen.icon, c.icon) << "flags " << c.flags;
    }
}

TEST(HalmereMessageBox, ClosingWithoutAButtonAnswersTheCancelLikeButton) {
    struct Case {
        int32_t flags;
        int32_t answer;
    };
    const Case cases[] = {{0, IDOK}, {1, IDCANCEL}, {2, IDABORT}, {3, IDCANCEL}, {4, IDNO}, {5, IDCANCEL}};
    for (const Case& c : cases) {
        Seen seen;
        const int32_t answer =
            driveBox(QStringLiteral("x"), QString(), c.flags, seen, [](QMessageBox* box) { box->close(); });
        EXPECT_EQ(answer, c.answer) << "flags " << c.flags;
    }
}

// The title bar puts the program's name (the display name, "Corvalt") after a title
// that does not end with it: the box's own title leaves out a name it begins with, so
// that the bar names the program once; the title the answerers read stays as given.
TEST(HalmereMessageBox, TheTitleBarNamesTheProgramOnce) {
    const struct {
        const char* given;
        const char* own;  // the box's window title; the bar shows it + " — Corvalt" unless it ends so
    } cases[] = {
        // "Corvalt - " left out: the bar reads "Atentionari — Corvalt".
        {"Corvalt - Atentionari", "Atentionari"},
        // The rest of the title whole, its own dashes kept: "Coduri pontaj - SC A SRL — Corvalt".
        {"Corvalt - Coduri pontaj - SC A SRL", "Coduri pontaj - SC A SRL"},
        // Ends with the name: the bar adds nothing, "Eroare initializare Corvalt".
        {"Eroare initializare Corvalt", "Eroare initializare Corvalt"},
        // The name alone is the title, once.
        {"Corvalt", "Corvalt"},
        // The name inside a word is no lead: "Arhivare CFGCorvalt - SC A SRL — Corvalt".
        {"Arhivare CFGCorvalt - SC A SRL", "Arhivare CFGCorvalt - SC A SRL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        Seen seen;
        driveBox(QStringLiteral("t"), QLatin1String(c.given), 16, seen,
                 [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_EQ(seen.title, QLatin1String(c.own));
    }
}

TEST(HalmereMessageBox, ShowsLinesPlainAndTheProgramTitleWhenNoneIsGiven) {
    Seen seen;
    driveBox(QStringLiteral("Eroare initializare modul !\r\rInit 4 <b>x</b>\r\ny"), QString(), 16, seen,
             [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(seen.text, QStringLiteral("Eroare initializare modul !\n\nInit 4 <b>x</b>\ny"));
    EXPECT_EQ(seen.title, QStringLiteral("Corvalt"));

    Seen titled;
    driveBox(QStringLiteral("t"), QStringLiteral("Eroare initializare Corvalt"), 16, titled,
             [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(titled.title, QStringLiteral("Eroare initializare Corvalt"));
}

}  // namespace

// A window that deletes itself while its box is up takes the box with it: the box
// gives its Escape answer, and nothing is deleted twice.
TEST(HalmereMessageBox, ItsWindowDeletedUnderItGivesTheEscapeAnswer) {
    auto* owner = new QWidget;
    owner->setAttribute(Qt::WA_DeleteOnClose);
    owner->show();
    QApplication::setActiveWindow(owner);
    const QPointer<QWidget> guard(owner);
    Seen seen;
    const int32_t answer = driveBox(QStringLiteral("Intrebare"), QStringLiteral("Corvalt"), 3, seen,
                                    [owner](QMessageBox* box) {
                                        ASSERT_EQ(box->parentWidget(), owner);
                                        owner->close();
                                    });
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(answer, IDCANCEL);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

namespace {

namespace wt = corvalt::widgets::testing;

// An installed answer answers in the call that asks: no window comes up, the box's
// buttons as it would show them, the answer the button gives.
TEST(HalmereMessageBox, AnInstalledAnswerAnswersWithoutAWindow) {
    struct Case {
        int32_t flags;
        const char* button;
        int32_t answer;
        const char* buttons;
        int defaultButton, agree, escape;
    };
    const Case cases[] = {
        {0, "OK", IDOK, "OK", 0, -1, 0},
        {1, "Renunt", IDCANCEL, "OK|Renunt", 0, 0, 1},
        {2, "Ignora", IDIGNORE, "Abandonez|Reincerc|Ignora", 0, 1, 0},
        {3 | 0x200, "Nu", IDNO, "Da|Nu|Renunt", 2, 0, 2},
        {292, "Da", IDYES, "Da|Nu", 1, 0, 1},
        {4 | 0x200, "Nu", IDNO, "Da|Nu", 0, 0, 1},
        {5, "Reincerc", IDRETRY, "Reincerc|Renunt", 0, 0, 1},
    };
    for (const Case& c : cases) {
        wt::Answers answers;
        answers.everyBoxTakesAnswer().button(QString::fromLatin1(c.button)).expectAllTaken();
        bool windowUp = false;
        answers.onAsked = [&](const corvalt::widgets::Question&) { windowUp = QApplication::activeModalWidget(); };
        EXPECT_EQ(HalmereMessageBox(QStringLiteral("Stergeti\r\nangajatul?"), QString(), c.flags), c.answer)
            << "flags " << c.flags;
        ASSERT_EQ(answers.asked.size(), 1u);
        const corvalt::widgets::Question& q = answers.asked.front();
        EXPECT_FALSE(windowUp);
        EXPECT_EQ(q.text, QStringLiteral("Stergeti\nangajatul?"));
        EXPECT_EQ(q.title, QStringLiteral("Corvalt"));
        EXPECT_EQ(q.buttons.join(QLatin1Char('|')), QString::fromLatin1(c.buttons)) << "flags " << c.flags;
        EXPECT_EQ(q.defaultButton, c.defaultButton) << "flags " << c.flags;
        EXPECT_EQ(q.agreeButton, c.agree) << "flags " << c.flags;
        EXPECT_EQ(q.escapeButton, c.escape) << "flags " << c.flags;
    }
}

// The answers go to the boxes in the order given; a box that only tells takes none.
TEST(HalmereMessageBox, AnswersAreTakenInOrderAndTellingBoxesTakeNone) {
    wt::Answers answers;
    answers.decline().agree().expectAllTaken();
    EXPECT_EQ(HalmereMessageBox(QStringLiteral("Inlocuiti?"), QString(), 292), IDNO);
    EXPECT_EQ(HalmereMessageBox(QStringLiteral("Fisierul a fost scris."), QString(), 64), IDOK);
    EXPECT_EQ(HalmereMessageBox(QStringLiteral("Inlocuiti acum?"), QString(), 3), IDYES);
    EXPECT_EQ(answers.boxes, (QStringList{QStringLiteral("Inlocuiti?"), QStringLiteral("Fisierul a fost scris."),
                                          QStringLiteral("Inlocuiti acum?")}));
}

void askWithNoAnswerLeft() {
    wt::Answers answers;
    EXPECT_EQ(HalmereMessageBox(QStringLiteral("Stergeti luna de lucru?"), QString(), 4), IDNO);
}
void answerTheWrongButton() {
    wt::Answers answers;
    answers.button(QStringLiteral("Ignora"));
    EXPECT_EQ(HalmereMessageBox(QStringLiteral("Renuntati?"), QString(), 3), IDCANCEL);
}
void leaveAnAnswer() {
    wt::Answers answers;
    answers.agree().expectAllTaken();
}

// A question the test did not answer fails it with the question's text, and is
// answered as Esc answers it, so that the program goes on; so does an answer no
// question took, when the test expects every answer taken.
TEST(HalmereMessageBox, AQuestionWithoutItsAnswerFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(askWithNoAnswerLeft(), "Stergeti luna de lucru?");
    EXPECT_NONFATAL_FAILURE(answerTheWrongButton(), "it has no button Ignora");
    EXPECT_NONFATAL_FAILURE(leaveAnAnswer(), "1 answer(s) left");
}

}  // namespace
