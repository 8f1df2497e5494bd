#include "platform/widgets/Answering.h"

namespace corvalt::widgets {

namespace {

Answerer& installed() {
    static Answerer a;
    return a;
}

}  // namespace

Answerer SetAnswerer(Answerer answerer) {
    Answerer before = std::move(installed());
    installed() = std::move(answerer);
    return before;
}

bool HasAnswerer() {
    return bool(installed());
}

std::optional<Answer> AnswerOf(const Question& question) {
    if (!installed()) return std::nullopt;
    // A copy: the answerer may install another while it answers.
    const Answerer ask = installed();
    std::optional<Answer> answer = ask(question);
    if (answer && (question.kind == Question::Box || question.kind == Question::Preview) &&
        (answer->button < 0 || answer->button >= question.buttons.size()))
        answer->button = question.escapeButton;
    return answer;
}

QString PlainCaption(QString caption) {
    // "&&" stands for an ampersand shown as it is.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

}  // namespace corvalt::widgets
