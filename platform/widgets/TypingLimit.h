// A length limit on what the user types or pastes into an edit, which text set
// by the program does not meet (an edit's own maximum length would cut it).
#pragma once

#include <QLineEdit>

namespace corvalt::widgets {

// 0 removes the limit.
void setTypingLimit(QLineEdit* edit, int limit);
int typingLimit(const QLineEdit* edit);

// Letters typed or pasted become capitals (text set by the program is left as it is).
void setUpperCaseInput(QLineEdit* edit, bool on);
bool upperCaseInput(const QLineEdit* edit);

}  // namespace corvalt::widgets
