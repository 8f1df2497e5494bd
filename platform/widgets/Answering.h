// Where the program asks the clerk: every message box, file dialog, printer dialog
// and print preview of the program first offers its question here. Nothing is installed in the program, so
// the box or the dialog is shown; a test installs an answerer that answers in
// place of the clerk, at once and inside the call that asks, so that an answer
// reaches the question it was meant for and no other, whatever the machine's speed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvalt::widgets {

struct Question {
    // Print: the printer dialog. Preview: the print preview, asked again after each
    // of its commands that the answer pressed, until one closes it.
    enum Kind { Box, SaveFile, OpenFile, Print, Preview };
    Kind kind = Box;
    // A box: the object name it carries on screen ("HalmereMessageBox" for the
    // host's, "wfMsgBox" for the program's own).
    QString boxName;
    QString title;
    // A box: its text and its second text (empty when it has none).
    QString text;
    QString detail;
    // A box, a preview: the captions of its buttons, left to right, without their
    // letter marks;
    // the one Enter presses, the one that agrees (F9: Da, OK, Reincerc; -1 when
    // none does) and the one Esc and closing the box answer.
    QStringList buttons;
    int defaultButton = 0;
    int agreeButton = -1;
    int escapeButton = 0;
    // A file dialog: the name it proposes, the folder it starts in, its filters. The
    // printer dialog: the file it proposes to print into, when it proposes one.
    QString proposed;
    QString folder;
    QStringList filters;
    // The printer dialog, a preview: the pages there are to print.
    int pages = 0;
};

// A box, a preview: the index of the button pressed. A file dialog: the path chosen,
// empty when the dialog is cancelled. The printer dialog: the PDF file printed into,
// empty when the dialog is cancelled.
struct Answer {
    int button = -1;
    QString path;
};

// Returns the answer, or nothing to let the box or dialog be shown to the clerk.
using Answerer = std::function<std::optional<Answer>(const Question&)>;

// Installs the answerer (an empty one removes it) and returns the one it replaces.
Answerer SetAnswerer(Answerer answerer);

// Whether an answerer is installed (a preview then gets ready for its question
// before it is shown).
bool HasAnswerer();

// What the installed answerer says to the question; nothing when none is installed
// or it lets the clerk answer. A box's or a preview's answer outside its buttons is
// taken as its escape button.
std::optional<Answer> AnswerOf(const Question& question);

// The caption without its letter mark ("&Da" -> "Da").
QString PlainCaption(QString caption);

}  // namespace corvalt::widgets
