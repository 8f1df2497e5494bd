// A card-reader file brought into the month's electronic timesheet: its name checked
// for its date, every line checked against the two months the window shows, the
// clerk asked with the span of its movements, and the file read again and stored
// (what is stored is what the file holds when the clerk says yes).
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace corvalt::time::timecards {

class CardFileImport {
public:
    // The program's message box, as the window shows it (tests answer it).
    using Box = std::function<int16_t(const QString& msg, const QString& detail, int32_t flags, const QString& title)>;
    explicit CardFileImport(Box box) : box_(std::move(box)) {}

    // The file at `path`, `title` its name as the file dialog gave it; true when it
    // was stored. Every refusal and failure is told in a box.
    bool Run(const QString& path, const QString& title);
    // The first and last movement of the file checked (invalid before a check).
    const QDateTime& First() const { return first_; }
    const QDateTime& Last() const { return last_; }

private:
    bool failed(const QString& path, const QString& detail);

    Box box_;
    QDateTime first_, last_;
};

}  // namespace corvalt::time::timecards
