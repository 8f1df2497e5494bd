// A test's answers to the program's questions, installed where the program asks
// (platform/widgets/Answering.h): the message boxes and the file dialogs are
// answered in the order the answers were given, each answer taken by the question
// that asks, inside the call that asks, so that no answer can reach another box or
// arrive late. A question with no answer left fails the test with its text and is
// answered with its escape button (a dialog: cancelled). A box that only tells (one
// button) is answered with that button without taking an answer, unless the test
// asks for every box to be answered. Every box asked is recorded ("text", or
// "text|detail" when it has a second text), every file dialog its title and the
// name it proposed. The print previews and the printer dialogs take answers too
// when the test asks for it (answerPrinting); else they are shown, for a test that
// works them on screen.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <vector>
#include <functional>
#include <optional>

#include "platform/widgets/Answering.h"

namespace corvalt::widgets::testing {

// Installs an answerer while it lives; a question it leaves (nothing returned) goes
// to the one that started before it, and so on down to the first. A scope may end
// before one that started after it: it then only leaves the chain.
class AnswerScope {
public:
    explicit AnswerScope(Answerer own) : own_(std::move(own)) {
        if (chain().empty()) outside() = SetAnswerer(&AnswerScope::ask);
        chain().push_back(this);
    }
    ~AnswerScope() {
        auto& c = chain();
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        if (c.empty()) SetAnswerer(std::move(outside()));
    }
    AnswerScope(const AnswerScope&) = delete;
    AnswerScope& operator=(const AnswerScope&) = delete;

private:
    static std::vector<AnswerScope*>& chain() {
        static std::vector<AnswerScope*> c;
        return c;
    }
    // What was installed before the first scope (nothing, or a test's own).
    static Answerer& outside() {
        static Answerer a;
        return a;
    }
    static std::optional<Answer> ask(const Question& q) {
        // Newest first; a copy, since an answerer may start or end a scope.
        const std::vector<AnswerScope*> c = chain();
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            if (std::optional<Answer> a = (*it)->own_(q)) return a;
        return outside() ? outside()(q) : std::nullopt;
    }
    Answerer own_;
};

// While it lives, no answer is installed: every box and file dialog comes up on
// screen, for a test whose point is what the clerk does in the real one (it then
// waits for it to be the active modal window, acts, and waits for it to close).
class RealDialogs {
public:
    RealDialogs() : previous_(SetAnswerer({})) {}
    ~RealDialogs() { SetAnswerer(std::move(previous_)); }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

private:
    Answerer previous_;
};

// While it lives, every box of the program that `takes` (by its question; every box
// when empty) is answered at once by `choose`: the index of the button pressed, -1
// for its escape button. The boxes it leaves, the file dialogs and the rest go on
// to the answerers started before it (or to the screen). For a test whose answers
// depend on what the box says rather than on its place in the run.
class EveryBox {
public:
    using Takes = std::function<bool(const Question&)>;
    using Choose = std::function<int(const Question&)>;

    explicit EveryBox(Choose choose, Takes takes = {})
        : choose_(std::move(choose)), takes_(std::move(takes)), scope_([this](const Question& q) {
              return answer(q);
          }) {}
    EveryBox(const EveryBox&) = delete;
    EveryBox& operator=(const EveryBox&) = delete;

    // The boxes answered, in order, as the program asked them.
    std::vector<Question> asked;

    // The boxes of one object name ("wfMsgBox", "HalmereMessageBox", "askQuestion").
    static Takes named(const QString& boxName) {
        return [boxName](const Question& q) { return q.boxName == boxName; };
    }
    // The index of the button of that caption, else -1 (the escape button).
    static int buttonOf(const Question& q, const QString& caption) { return int(q.buttons.indexOf(caption)); }

private:
    std::optional<Answer> answer(const Question& q) {
        if (q.kind != Question::Box || (takes_ && !takes_(q))) return std::nullopt;
        asked.push_back(q);
        const int i = choose_ ? choose_(q) : -1;
        return Answer{i < 0 ? q.escapeButton : i, {}};
    }

    Choose choose_;
    Takes takes_;
    AnswerScope scope_;  // last: installed once the rest is set up
};

class Answers {
public:
    // What a box or dialog is answered with when the answers have run out.
    enum class WhenNone { Fail, Escape, Agree };

    Answers() : scope_([this](const Question& q) { return answer(q); }) {}
    ~Answers() {
        if (checkAllTaken_ && !queue_.empty())
            ADD_FAILURE() << queue_.size() << " answer(s) left: no box or dialog asked for them (the first: "
                          << describe(queue_.front()).toStdString() << ")";
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // The next box is answered with the button of that caption ("Da", "Nu", "OK").
    Answers& button(const QString& caption) { return push(Step{Step::Caption, caption}); }
    // The next box is answered with its agreeing button (F9: Da, OK, Reincerc), or
    // with its escape button (F10, Esc: Nu, Renunt, or the only OK).
    Answers& agree() { return push(Step{Step::AgreeButton, {}}); }
    Answers& decline() { return push(Step{Step::EscapeButton, {}}); }
    Answers& yes(bool y) { return y ? agree() : decline(); }
    // The next file dialog chooses the path (a bare name goes into its start folder).
    Answers& file(const QString& path) { return push(Step{Step::File, path}); }
    // The next file dialog is cancelled.
    Answers& cancelFile() { return push(Step{Step::File, QString()}); }
    // With answerPrinting: the next printer dialog prints every page into the PDF
    // file (a bare name goes beside the file it proposes), or is cancelled. A
    // preview takes `button` (the caption of the bar's button pressed: "Export...",
    // "Tiparire...") and is asked again after each, until `decline` closes it.
    Answers& print(const QString& pdf) { return push(Step{Step::Print, pdf}); }
    Answers& cancelPrint() { return push(Step{Step::Print, QString()}); }
    Answers& answerPrinting() {
        answerPrinting_ = true;
        return *this;
    }

    // Boxes that only tell take an answer as every other box does.
    Answers& everyBoxTakesAnswer() {
        tellsFreely_ = false;
        return *this;
    }
    Answers& whenNone(WhenNone w) {
        whenNone_ = w;
        return *this;
    }
    // The test fails when it ends with answers no question took.
    Answers& expectAllTaken() {
        checkAllTaken_ = true;
        return *this;
    }
    // Runs at each question before it is answered (a test that looks at the program's
    // state while a box is up).
    std::function<void(const Question&)> onAsked;

    size_t left() const { return queue_.size(); }
    // The texts of the boxes asked, in order.
    QStringList boxes;
    // The file and printer dialogs asked: their titles and the names they proposed.
    QStringList titles;
    QStringList proposed;
    // The titles of the previews asked (each once, however many buttons it took).
    QStringList previews;
    // Every question asked, as the program asked it.
    std::vector<Question> asked;

    bool said(const QString& part) const {
        for (const QString& b : boxes)
            if (b.contains(part)) return true;
        return false;
    }

private:
    struct Step {
        enum Kind { Caption, AgreeButton, EscapeButton, File, Print } kind;
        QString value;
    };
    Answers& push(Step s) {
        queue_.push_back(std::move(s));
        return *this;
    }
    static QString describe(const Step& s) {
        switch (s.kind) {
            case Step::Caption:
                return QStringLiteral("the button ") + s.value;
            case Step::AgreeButton:
                return QStringLiteral("agree");
            case Step::EscapeButton:
                return QStringLiteral("decline");
            case Step::File:
                return s.value.isEmpty() ? QStringLiteral("cancel the file dialog") : QStringLiteral("the file ") + s.value;
            case Step::Print:
                return s.value.isEmpty() ? QStringLiteral("cancel the printer dialog") : QStringLiteral("print into ") + s.value;
        }
        return {};
    }
    static QString textOf(const Question& q) {
        return q.detail.isEmpty() ? q.text : q.text + QLatin1Char('|') + q.detail;
    }

    std::optional<Answer> answer(const Question& q) {
        const bool printing = q.kind == Question::Print || q.kind == Question::Preview;
        if (printing && !answerPrinting_) return std::nullopt;
        // A preview is asked again after each button: it is one preview.
        const bool again = q.kind == Question::Preview && previewOpen_;
        asked.push_back(q);
        if (onAsked && !again) onAsked(q);
        const bool isBox = q.kind == Question::Box;
        const bool hasButtons = isBox || q.kind == Question::Preview;
        if (isBox) {
            boxes << textOf(q);
        } else if (q.kind == Question::Preview) {
            if (!again) previews << q.title;
        } else {
            titles << q.title;
            proposed << q.proposed;
        }
        if (isBox && tellsFreely_ && q.buttons.size() == 1) return Answer{0, {}};

        // Every question takes its answer from the one queue: an answer of the wrong
        // kind is a question the test did not expect.
        if (queue_.empty()) return closing(q, none(q, QStringLiteral("no answer left")));
        const Step step = queue_.front();
        queue_.pop_front();
        if (!hasButtons) {
            const Step::Kind wanted = q.kind == Question::Print ? Step::Print : Step::File;
            if (step.kind != wanted)
                return none(q, QStringLiteral("the next answer is for another question: ") + describe(step));
            return Answer{-1, step.value};
        }
        switch (step.kind) {
            case Step::Caption: {
                const int i = q.buttons.indexOf(step.value);
                if (i < 0) return closing(q, none(q, QStringLiteral("it has no button ") + step.value));
                return closing(q, Answer{i, {}});
            }
            case Step::AgreeButton:
                if (q.agreeButton < 0) return closing(q, none(q, QStringLiteral("it has no agreeing button")));
                return closing(q, Answer{q.agreeButton, {}});
            case Step::EscapeButton:
                return closing(q, Answer{q.escapeButton, {}});
            case Step::File:
            case Step::Print:
                break;
        }
        return closing(q, none(q, QStringLiteral("the next answer is for a dialog: ") + describe(step)));
    }

    // A preview stays open until its escape button (Inchide) is pressed.
    std::optional<Answer> closing(const Question& q, std::optional<Answer> a) {
        if (q.kind == Question::Preview) previewOpen_ = !(a && a->button == q.escapeButton);
        return a;
    }

    std::optional<Answer> none(const Question& q, const QString& why) {
        const bool isBox = q.kind == Question::Box || q.kind == Question::Preview;
        if (whenNone_ == WhenNone::Fail || why != QLatin1String("no answer left")) {
            const char* what = q.kind == Question::Box       ? "a box"
                               : q.kind == Question::Preview ? "a preview"
                               : q.kind == Question::Print   ? "a printer dialog"
                                                             : "a file dialog";
            ADD_FAILURE() << what
                          << (isBox ? " asked \"" + (q.kind == Question::Box ? textOf(q) : q.title).toStdString() +
                                          "\" (buttons: " + q.buttons.join(QLatin1Char('/')).toStdString() + ")"
                                    : " asked \"" + q.title.toStdString() + "\" (proposing \"" +
                                          q.proposed.toStdString() + "\")")
                          << ": " << why.toStdString();
        }
        if (!isBox) return Answer{-1, QString()};
        if (whenNone_ == WhenNone::Agree && q.agreeButton >= 0) return Answer{q.agreeButton, {}};
        return Answer{q.escapeButton, {}};
    }

    std::deque<Step> queue_;
    bool tellsFreely_ = true;
    bool checkAllTaken_ = false;
    bool answerPrinting_ = false;
    bool previewOpen_ = false;
    WhenNone whenNone_ = WhenNone::Fail;
    AnswerScope scope_;  // last: installed once the rest is set up
};

}  // namespace corvalt::widgets::testing
