// The import of the mutual-aid fund's file into the month's debts: the clerk's
// consent, every record of the file read and checked before anything is written,
// then the month's lines of the fund's code rewritten under the month's hold, all
// or nothing. The window hands its message box.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace corvalt::pay {

class CarImport {
public:
    using Box = std::function<int(const QString& text, int flags)>;

    explicit CarImport(Box box) : box_(std::move(box)) {}

    // The clerk's choice of the fund's file; none when the dialog is cancelled.
    static std::optional<QString> ChooseFile();

    // Replaces the month's lines of code 35 with the file's records; true when done.
    bool Run(const QString& path) const;

private:
    Box box_;
};

}  // namespace corvalt::pay
