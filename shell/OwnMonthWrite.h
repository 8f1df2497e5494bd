// A write the program makes of its own accord as it starts or shows an employee (a
// month's missing code-0 row, its health funds, a missing parameters' row, an
// employee's activity flag of edition 252), not a clerk's save: made through the
// month's door in a transaction of its own, or inside the caller's when one is open
// (the caller has passed the door). While the door is shut (a closing, an opening or an
// import holds the month) it is left undone and logged with the holder named, nothing
// told in a box: the next start or showing makes it, or the closing carries the month's
// rows as they are.
#pragma once

#include <QString>

#include <functional>

namespace corvalt::shell {

// True when `write` ran (committed), false when it was left undone (the refusal logged
// as an information naming `what`). A failure of `write` raises, nothing of it kept.
bool WriteOwnOrLeave(const QString& what, const std::function<void()>& write);

}  // namespace corvalt::shell
