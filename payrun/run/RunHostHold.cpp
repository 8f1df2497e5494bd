/*
 * Stands in for the host's log and message box hooks for the length of a scope, so that what a
 * computation tells can be dropped, answered from a list, or kept for later. Each holder moves the
 * hooks it found into itself, installs lambdas that capture `this`, and puts the old ones back
 * when it ends. Holders therefore nest, and must end in the reverse order of their making. A box
 * that is kept is answered 1 at once, as is one with no handler.
 */
#include "payrun/run/RunHostHold.h"

#include "shell/Globals.h"

namespace corvalt::payrun::hold {

namespace myModSF = pay::myModSF;

HostFilter::HostFilter(std::function<bool()> pass, std::function<int()> answer,
                       std::function<void(int)> heard, const bool& through, Hold hold)
    : log_(Host().onLog), box_(Host().onMessageBox) {
    // `hold` is asked before `pass`: a line it takes is not counted by `pass`. `through` is held
    // by reference and read at each call, so the caller's flag must outlive the filter.
    Host().onLog = [this, pass, hold, &through](int level, const QString& message, const QString& context) {
        if (!through && hold && hold(level, message, context)) return;
        if ((through || pass()) && log_) log_(level, message, context);
    };
    Host().onMessageBox = [this, pass, answer, heard, &through](const QString& text, const QString& title,
                                                                int flags) {
        if (through) return box_ ? box_(text, title, flags) : 1;
        if (!pass()) return answer();
        const int button = box_ ? box_(text, title, flags) : 1;
        heard(button);
        return button;
    };
}

HostFilter::~HostFilter() {
    Host().onLog = std::move(log_);
    Host().onMessageBox = std::move(box_);
}

// Goes to the handler found beneath the filter, so neither `hold` nor `pass` sees the line;
// hearDirect uses whichever hook is installed now.
void HostFilter::hear(int level, const QString& message, const QString& context) const {
    if (log_) log_(level, message, context);
}

void hearDirect(const HeldLine& h) {
    if (Host().onLog) Host().onLog(h.level, h.message, h.context);
}

void replayFirst(std::optional<HostFilter>& filter, int& heard, const std::vector<int>& answers,
                 size_t& answered, const bool& through) {
    // Log lines and boxes draw on the one `heard` count, but only boxes advance `answered`. With
    // heard = 3 and the sequence line, box, line, box, the first three are silent, the first box
    // returns answers[0], and the second box is shown.
    filter.emplace(
        [&heard] {
            if (heard > 0) {
                --heard;
                return false;
            }
            return true;
        },
        [&answers, &answered] {
            const int button = answered < answers.size() ? answers[answered] : 1;
            ++answered;
            return button;
        },
        [](int) {}, through);
}

HeldHost::HeldHost() : log_(Host().onLog), box_(Host().onMessageBox) {
    Host().onLog = [this](int level, const QString& message, const QString& context) {
        if (!passing_) {
            said_.push_back(Said{false, level, message, context, 0});
        } else if (log_) {
            log_(level, message, context);
        }
    };
    Host().onMessageBox = [this](const QString& text, const QString& title, int flags) {
        if (passing_) return box_ ? box_(text, title, flags) : 1;
        if (!beforeQuestion_ || !myModSF::AsksAnswer(flags)) {
            said_.push_back(Said{true, 0, text, title, flags});
            return 1;
        }
        // From here the hooks pass straight on, so nothing is added to `said_` while it is walked;
        // `Back` ends this even if a call throws.
        passing_ = true;
        struct Back {
            bool& passing;
            ~Back() { passing = false; }
        } back{passing_};
        beforeQuestion_();
        for (const Said& s : said_) {
            if (s.box) {
                if (box_) box_(s.text, s.context, s.flags);
            } else if (log_) {
                log_(s.level, s.text, s.context);
            }
        }
        said_.clear();
        return box_ ? box_(text, title, flags) : 1;
    };
}

HeldHost::HeldHost(std::function<void()> beforeQuestion) : HeldHost() {
    beforeQuestion_ = std::move(beforeQuestion);
}

HeldHost::~HeldHost() {
    end();
}

std::vector<HeldHost::Said> HeldHost::end() {
    // The destructor calls this again after an explicit end; without the flag it would install the
    // moved-from handlers.
    if (!ended_) {
        ended_ = true;
        Host().onLog = std::move(log_);
        Host().onMessageBox = std::move(box_);
    }
    return std::move(said_);
}

void HeldHost::Tell(const std::vector<Said>& said) {
    for (const Said& s : said) {
        if (s.box) {
            if (Host().onMessageBox) Host().onMessageBox(s.text, s.context, s.flags);
        } else if (Host().onLog) {
            Host().onLog(s.level, s.text, s.context);
        }
    }
}

NoticeHold::NoticeHold(std::vector<myModSF::Notice>& into, const bool& through)
    : log_(myModSF::NoticeLog::Questions::Asked), into_(into), box_(Host().onMessageBox) {
    Host().onMessageBox = [this, &through](const QString& text, const QString& title, int flags) {
        if (through || myModSF::AsksAnswer(flags)) return box_ ? box_(text, title, flags) : 1;
        log_.keep(myModSF::Notice{text, QString(), title, flags});
        return 1;
    };
}

NoticeHold::~NoticeHold() {
    // The hook goes back before `log_` is emptied into the caller's list, which must still be
    // alive.
    Host().onMessageBox = std::move(box_);
    for (myModSF::Notice& n : log_.take()) into_.push_back(std::move(n));
}

}  // namespace corvalt::payrun::hold
