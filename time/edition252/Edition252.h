// What the windows of the client edition 252 share: the program-wide values of
// the external timesheet and the sick follow-up queue of an external timesheet
// window.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QWidget;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::time252 {

// The head row of the edition's small windows over an employee of their opener: the
// number box "Marca :", the opener's employee line and the month on the right.
struct HeadRow {
    fernholt::DBTextBox* marca = nullptr;
    QLabel* info = nullptr;
    QLabel* lunAn = nullptr;
};
HeadRow BuildHeadRow(QWidget* window, QBoxLayout* body);
// The opener's DBtx_Marca and lb_info, and " MM.YYYY " with "(A) " while a month of
// the archive is consulted.
void FillHeadRow(const HeadRow& row, QWidget* opener, int16_t month, int16_t year);

// "001" for a user limited to work places that carry the timesheet restriction
// "001" (a sick follow-up user), else empty; set by the external browser.
extern QString RestrictiePontajUser;
// Title and second header text of the timesheet list viewer, set by its callers.
extern QString TitluListaPontaje;
extern QString SubtitluListaPontaje;

inline bool IsFollowUpUser() {
    return RestrictiePontajUser == QLatin1String("001");
}

// One follow-up entry: the status letter of a sick employee on a day, with the
// code chosen for it.
struct SickFollowUpEntry {
    int32_t unit = 0;
    int16_t year = 0;
    int16_t month = 0;
    int16_t day = 0;
    int32_t marca = 0;
    QString letter;
    QString code;
};

// The entries chosen in an external timesheet window and not yet saved. A day
// chosen again replaces its entry; the window's save writes them (replacing the
// register's row of each day) inside its transaction, then clears the queue.
class SickFollowUpQueue {
public:
    void Append(const SickFollowUpEntry& entry);
    const std::vector<SickFollowUpEntry>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<SickFollowUpEntry> entries_;
};

// An external timesheet window that keeps a follow-up queue (the code picker's opener).
class SickFollowUpOwner {
public:
    virtual ~SickFollowUpOwner() = default;
    virtual SickFollowUpQueue& FollowUpQueue() = 0;
};

// An external timesheet window whose row a new permit saves together with the permit
// (the permit window's opener).
class PermitRowOwner {
public:
    virtual ~PermitRowOwner() = default;
    // The window's row saved from its boxes over the row as shown, `inside` in the
    // save's transaction ahead of the row; false after the error box (`failure`
    // names it), or declined.
    virtual bool SaveRowWith(const QString& failure, const std::function<void()>& inside) = 0;
};

}  // namespace corvalt::time::time252
