#include "controls/grid/GridMessages.h"

#include "platform/widgets/Answering.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace lattora {

namespace {
QuestionHandler& handler() {
    static QuestionHandler h;
    return h;
}
}  // namespace

bool askQuestion(QWidget* parent, const QString& text, const QString& title, QuestionButtons buttons) {
    if (handler()) return handler()(parent, text, title, buttons);
    corvalt::widgets::Question q;
    q.boxName = QStringLiteral("askQuestion");
    q.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    q.text = text;
    const bool yesNo = buttons == QuestionButtons::YesNoDefaultNo;
    q.buttons = yesNo ? QStringList{QStringLiteral("Yes"), QStringLiteral("No")}
                      : QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")};
    q.defaultButton = yesNo ? 1 : 0;
    q.agreeButton = 0;
    q.escapeButton = 1;
    if (const auto answer = corvalt::widgets::AnswerOf(q)) return answer->button == 0;
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setText(text);
    box.setIcon(QMessageBox::Critical);
    if (buttons == QuestionButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

QuestionHandler setQuestionHandler(QuestionHandler h) {
    QuestionHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

}  // namespace lattora
