// The clerk's answers in the first-month tests, given where the program asks
// (platform/widgets/Answering.h): the message boxes answered by what they say, and
// the save and open dialogs answered with a file of the month's folder. Each answer
// is taken inside the call that asks, so that none reaches another box or comes late.
#pragma once

#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/Answering.h"
#include "platform/widgets/testing/Answers.h"

namespace corvalt::app::firstmonth {

// The answer code of a box's button by its caption, as the program's boxes and the
// host's number them (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No); 0
// for a caption it does not know.
inline int answerCode(const QString& caption) {
    static const QHash<QString, int> codes{
        {QStringLiteral("OK"), 1},        {QStringLiteral("Renunt"), 2},   {QStringLiteral("Cancel"), 2},
        {QStringLiteral("Abandonez"), 3}, {QStringLiteral("Reincerc"), 4}, {QStringLiteral("Ignora"), 5},
        {QStringLiteral("Da"), 6},        {QStringLiteral("Yes"), 6},      {QStringLiteral("Nu"), 7},
        {QStringLiteral("No"), 7}};
    return codes.value(caption, 0);
}

// What the clerk reads in a box: its text, and its second text below it.
inline QString boxText(const corvalt::widgets::Question& q) {
    return q.detail.isEmpty() ? q.text : q.text + QLatin1Char('\n') + q.detail;
}

// The button the clerk presses: the one of the answer code `wanted`; for 0, Yes, else
// OK; else the box's default button.
inline int buttonFor(const corvalt::widgets::Question& q, int wanted) {
    int pick = -1;
    for (int i = 0; i < q.buttons.size(); ++i) {
        const int code = answerCode(q.buttons[i]);
        if (wanted == 0 ? (code == 6 || (code == 1 && pick < 0)) : code == wanted) pick = i;
    }
    return pick >= 0 ? pick : (q.defaultButton >= 0 ? q.defaultButton : 0);
}

// The message boxes of the whole run, from `start` on: each is recorded and answered
// with the button that `choose` names by its answer code from the box's text (0, or
// no `choose`: Yes, else OK).
struct BoxClerk {
    QStringList seen;
    std::function<int(const QString&)> choose;
    std::unique_ptr<corvalt::widgets::testing::EveryBox> answers;

    void start() {
        answers = std::make_unique<corvalt::widgets::testing::EveryBox>(
            [this](const corvalt::widgets::Question& q) { return answer(q); });
    }
    void stop() { answers.reset(); }
    bool shown(const QString& part) const {
        for (const QString& t : seen)
            if (t.contains(part)) return true;
        return false;
    }
    QString all() const { return seen.join(QLatin1Char('|')); }

private:
    int answer(const corvalt::widgets::Question& q) {
        const QString text = boxText(q);
        seen << text;
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) qInfo().noquote() << "box:" << text;
        return buttonFor(q, choose ? choose(text) : 0);
    }
};

// The save and open dialogs while it lives, the newest one alive answering: each with
// the next of `names` (else the file name the dialog proposes) in `folder`; a name
// that is a whole path goes where it says. With `proposedAfter` off, a dialog once
// the names have run out fails the test and is cancelled. Their titles are kept.
class FileClerk {
public:
    explicit FileClerk(QString folder, QStringList names = {}, bool proposedAfter = true)
        : names(std::move(names)),
          folder_(std::move(folder)),
          proposedAfter_(proposedAfter),
          scope_([this](const corvalt::widgets::Question& q) { return answer(q); }) {}
    FileClerk(const FileClerk&) = delete;
    FileClerk& operator=(const FileClerk&) = delete;

    QStringList titles;
    QStringList names;

private:
    std::optional<corvalt::widgets::Answer> answer(const corvalt::widgets::Question& q) {
        using corvalt::widgets::Question;
        if (q.kind != Question::SaveFile && q.kind != Question::OpenFile) return std::nullopt;
        titles << q.title;
        if (names.isEmpty() && !proposedAfter_) {
            ADD_FAILURE() << "a file dialog asked \"" << q.title.toStdString() << "\" (proposing \""
                          << q.proposed.toStdString() << "\"), no file left to give it";
            return corvalt::widgets::Answer{-1, QString()};
        }
        const QString file = names.isEmpty() ? QFileInfo(q.proposed).fileName() : names.takeFirst();
        const QString path = QDir(folder_).filePath(file);
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG"))
            qInfo() << "file dialog" << q.title << "proposes" << q.proposed << "->" << path;
        return corvalt::widgets::Answer{-1, path};
    }

    QString folder_;
    bool proposedAfter_;
    corvalt::widgets::testing::AnswerScope scope_;  // last: installed once the rest is set up
};

}  // namespace corvalt::app::firstmonth
