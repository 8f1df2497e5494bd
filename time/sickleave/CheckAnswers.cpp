/*
 * Puts the questions and notices of the certificate checks to the clerk in message boxes, where
 * only Yes lets a doubtful certificate go on.
 */
#include "time/sickleave/CheckAnswers.h"

#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"

namespace corvalt::time::mod_FB {

namespace {

constexpr int kIdYes = 6;

class Boxes final : public CheckAnswers {
public:
    bool goOn(const QString& text, int flags) override { return Host().messageBox(text, kTitle, flags) == kIdYes; }
    void tell(const QString& text, int flags, const QString& detail) override {
        if (detail.isEmpty())
            Host().messageBox(text, kTitle, flags);
        else
            wfCommon::MsgBoxEx(text, detail, flags, kTitle, 0);
    }
};

}  // namespace

// The one object is made at the first call and kept until the program ends, so the reference may
// be held.
CheckAnswers& BoxAnswers() {
    static Boxes boxes;
    return boxes;
}

}  // namespace corvalt::time::mod_FB
