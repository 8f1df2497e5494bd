/*
 * Each notice goes either to a box at once or into the innermost living log, reached through one
 * static pointer. Logs form a stack: the constructor saves the pointer and takes its place, and
 * the destructor puts the saved one back, so logs must end in the reverse order of their making.
 * TellEx makes the choice, and Tell passes through it with an empty detail.
 */
#include "pay/Notices.h"

#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::pay {

namespace myModSF {

namespace {

NoticeLog*& current() {
    static NoticeLog* log = nullptr;
    return log;
}

int box(const Notice& n) {
    if (n.detail.isEmpty()) return Host().messageBox(n.text, n.title, n.flags);
    return wfCommon::MsgBoxEx(n.text, n.detail, n.flags, n.title);
}

}  // namespace

bool AsksAnswer(int flags) {
    // A nonzero value in the low three bits marks a question: flags of 64 give 0, flags of 36 give
    // 4.
    return (flags & 7) != 0;
}

NoticeLog::NoticeLog(Questions questions) : outer_(current()), questions_(questions) {
    current() = this;
}

NoticeLog::~NoticeLog() {
    current() = outer_;
}

std::vector<Notice> NoticeLog::take() {
    std::vector<Notice> kept;
    kept.swap(kept_);
    return kept;
}

void NoticeLog::show() {
    Show(take());
}

void NoticeLog::Show(const std::vector<Notice>& notices) {
    for (const Notice& n : notices) box(n);
}

int Tell(const QString& text, const QString& title, int flags, int kept) {
    return TellEx(text, QString(), flags, title, kept);
}

int TellEx(const QString& text, const QString& detail, int flags, const QString& title, int kept) {
    Notice n{text, detail, title, flags};
    NoticeLog* log = current();
    if (log && (log->questions_ == NoticeLog::Questions::Answered || !AsksAnswer(flags))) {
        log->kept_.push_back(std::move(n));
        return kept;
    }
    return box(n);
}

}  // namespace myModSF

}  // namespace corvalt::pay
