#include "controls/grid/GridMessages.h"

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
