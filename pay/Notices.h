// What a computation says to the clerk, and the answers it waits for. The computing
// files of the pay record and of the payroll run open no box of their own: they
// speak through Tell, and what the clerk sees is decided here, in one place. By
// default a notice is the program's message box (with a detail, its own box); a
// caller that wants a computation's notices back instead of boxes (the run's report,
// a test) holds a NoticeLog while it computes: the notices are kept in order, and a
// question is answered with the answer the asker gave for that case.
#pragma once

#include <QString>

#include <vector>

namespace myModSF {

struct Notice {
    QString text;
    QString detail;  // the box's second text; empty for a plain box
    QString title;
    int flags = 0;   // the box's buttons and icon
};

// Says `text` and gives the clerk's answer (the box's button code); `kept` is the
// answer while a NoticeLog keeps the notice instead (a plain notice: any).
int Tell(const QString& text, const QString& title, int flags, int kept = 1);
int TellEx(const QString& text, const QString& detail, int flags, const QString& title, int kept = 1);

// Keeps the notices said while it lives (the innermost of nested logs), instead of
// showing them.
class NoticeLog {
public:
    NoticeLog();
    ~NoticeLog();
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    const std::vector<Notice>& notices() const { return kept_; }
    // Shows what was kept, in order, as the boxes it would have been, and forgets it.
    void show();

private:
    friend int TellEx(const QString&, const QString&, int, const QString&, int);
    NoticeLog* outer_;
    std::vector<Notice> kept_;
};

}  // namespace myModSF
