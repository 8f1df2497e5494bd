#include "pay/Notices.h"

#include "shell/Globals.h"
#include "shell/wfActions.h"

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

NoticeLog::NoticeLog() : outer_(current()) {
    current() = this;
}

NoticeLog::~NoticeLog() {
    current() = outer_;
}

void NoticeLog::show() {
    std::vector<Notice> kept;
    kept.swap(kept_);
    for (const Notice& n : kept) box(n);
}

int Tell(const QString& text, const QString& title, int flags, int kept) {
    return TellEx(text, QString(), flags, title, kept);
}

int TellEx(const QString& text, const QString& detail, int flags, const QString& title, int kept) {
    Notice n{text, detail, title, flags};
    if (NoticeLog* log = current()) {
        log->kept_.push_back(std::move(n));
        return kept;
    }
    return box(n);
}

}  // namespace myModSF
