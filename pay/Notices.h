// What a computation says to the clerk, and the answers it waits for. The computing
// files of the pay record and of the payroll run open no box of their own: they
// speak through Tell, and what the clerk sees is decided here, in one place. By
// default a notice is the program's message box (with a detail, its own box); a
// caller that wants a computation's notices back instead of boxes (the run's report,
// a test) holds a NoticeLog while it computes: the notices are kept in order, and a
// question is answered with the answer the asker gave for that case, or, held so,
// asked at once (a question's answer changes what is computed next: it cannot wait).
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "pay/ModSF.h"

namespace corvalt::pay {

namespace myModSF {

struct Notice {
    QString text;
    QString detail;  // the box's second text; empty for a plain box
    QString title;
    int flags = 0;   // the box's buttons and icon
};

// Whether a box of these flags asks something of the clerk (more buttons than OK).
bool AsksAnswer(int flags);

// Says `text` and gives the clerk's answer (the box's button code); `kept` is the
// answer while a NoticeLog keeps the notice instead (a plain notice: any).
int Tell(const QString& text, const QString& title, int flags, int kept = 1);
int TellEx(const QString& text, const QString& detail, int flags, const QString& title, int kept = 1);

// Keeps the notices said while it lives (the innermost of nested logs), instead of
// showing them.
class NoticeLog {
public:
    // What becomes of a question said while the log lives.
    enum class Questions {
        Answered,  // kept too, and answered with the asker's `kept`
        Asked,     // shown at once, as without the log
    };
    explicit NoticeLog(Questions questions = Questions::Answered);
    ~NoticeLog();
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    const std::vector<Notice>& notices() const { return kept_; }
    // A notice that reached the clerk another way (a box of the host's), kept in its place.
    void keep(Notice n) { kept_.push_back(std::move(n)); }
    // What was kept, in order; the log is empty after.
    std::vector<Notice> take();
    // Shows what was kept, in order, as the boxes it would have been, and forgets it.
    void show();
    // Shows `notices`, in order, as the boxes they would have been.
    static void Show(const std::vector<Notice>& notices);

private:
    friend int TellEx(const QString&, const QString&, int, const QString&, int);
    NoticeLog* outer_;
    Questions questions_;
    std::vector<Notice> kept_;
};

}  // namespace myModSF

}  // namespace corvalt::pay
