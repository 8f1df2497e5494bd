// The grid's questions and messages. Messages go through the controls' message
// box service; questions (Yes/No, OK/Cancel) go through a handler that tests
// replace, so that a test answers them without a modal box.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "platform/widgets/UiServices.h"

namespace lattora {

enum class QuestionButtons { YesNoDefaultNo, OkCancel };

// True for Yes or OK. The icon is the stop (critical) icon.
bool askQuestion(QWidget* parent, const QString& text, const QString& title, QuestionButtons buttons);

using QuestionHandler =
    std::function<bool(QWidget* parent, const QString& text, const QString& title, QuestionButtons buttons)>;
// Replaces the question box (tests); an empty handler restores it. Returns the previous one.
QuestionHandler setQuestionHandler(QuestionHandler handler);

}  // namespace lattora
