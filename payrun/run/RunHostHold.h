// What the run holds back from the host while an employee is computed: the log lines
// and message boxes of a computation whose statements are not answered yet, of one
// done again, and his notices, each told later in order or dropped.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "pay/Notices.h"

namespace corvalt::payrun::hold {

// What a computation tells the host (its log and its message boxes) goes through
// `pass`, which says whether the host hears it; a message box the host does not hear
// answers with `answer`. `through`: the call goes on as it came (a store heard meanwhile).
// `hold` (may be empty) may keep a log line back, to be heard later or never: true
// when it did.
class HostFilter {
public:
    using Hold = std::function<bool(int, const QString&, const QString&)>;
    HostFilter(std::function<bool()> pass, std::function<int()> answer, std::function<void(int)> heard,
               const bool& through, Hold hold = {});
    ~HostFilter();
    HostFilter(const HostFilter&) = delete;
    HostFilter& operator=(const HostFilter&) = delete;
    // A log line as the host hears it past this filter.
    void hear(int level, const QString& message, const QString& context) const;

private:
    std::function<void(int, const QString&, const QString&)> log_;
    std::function<int(const QString&, const QString&, int)> box_;
};

// A log line of a computation sent bare, held until what it sent is answered.
struct HeldLine {
    int level;
    QString message, context;
};

// A held line heard by the host, no filter on.
void hearDirect(const HeldLine& h);

// A computation done again, the first one's host calls in mind: the first `heard` calls
// of it the host heard already are not told again, and a message box the first one
// showed is answered as the host answered it then (`answers`, in order).
void replayFirst(std::optional<HostFilter>& filter, int& heard, const std::vector<int>& answers,
                 size_t& answered, const bool& through);

// What the host is told while it lives, kept instead (a message box answers 1): told
// later in order (Tell), or dropped.
class HeldHost {
public:
    struct Said {
        bool box;
        int level;              // a log line's
        QString text, context;  // a box's title in `context`
        int flags;
    };
    HeldHost();
    // A question (myModSF::AsksAnswer) is asked at once: first `beforeQuestion` runs and
    // what was kept so far is told, the host heard directly meanwhile.
    explicit HeldHost(std::function<void()> beforeQuestion);
    ~HeldHost();
    HeldHost(const HeldHost&) = delete;
    HeldHost& operator=(const HeldHost&) = delete;
    // The host as it was; what it was told meanwhile.
    std::vector<Said> end();
    static void Tell(const std::vector<Said>& said);

private:
    std::function<void(int, const QString&, const QString&)> log_;
    std::function<int(const QString&, const QString&, int)> box_;
    std::vector<Said> said_;
    std::function<void()> beforeQuestion_;
    bool passing_ = false;  // the host heard directly (beforeQuestion_)
    bool ended_ = false;
};

// The notices of an employee's computation, kept in order instead of shown: those said
// through myModSF::Tell and the host's own boxes alike. A question is asked at once (its
// answer changes what is computed next), and what a store's failure tells while it is
// heard (`through`) goes on as it came. The notices kept go to `into` when it ends.
class NoticeHold {
public:
    NoticeHold(std::vector<pay::myModSF::Notice>& into, const bool& through);
    ~NoticeHold();
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;

private:
    pay::myModSF::NoticeLog log_;
    std::vector<pay::myModSF::Notice>& into_;
    std::function<int(const QString&, const QString&, int)> box_;
};

}  // namespace corvalt::payrun::hold
