// What a certificate's checks say to the clerk, and his answers. The checks are
// rules: they judge a certificate and name what is wrong, and never open a box
// themselves. The window answers through the program's message boxes
// (BoxAnswers); a test answers from a script of its own.
#pragma once

#include <QString>

namespace corvalt::time::mod_FB {

class CheckAnswers {
public:
    virtual ~CheckAnswers() = default;
    // A doubt about the certificate: true to go on (the box's Yes).
    virtual bool goOn(const QString& text, int flags) = 0;
    // A refusal or a notice the clerk reads; `detail` is the box's second text.
    virtual void tell(const QString& text, int flags, const QString& detail = QString()) = 0;
};

// The program's message boxes (the host's box; with a detail, the program's own).
CheckAnswers& BoxAnswers();

// The box kinds the checks ask with.
inline constexpr int kBoxStop = 16;
inline constexpr int kBoxExclamation = 48;
inline constexpr int kBoxQuestion = 292;  // Yes and No, a question mark, No preselected
inline constexpr int kBoxYesNo = 260;     // Yes and No, No preselected, no icon

}  // namespace corvalt::time::mod_FB
