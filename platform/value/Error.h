// A raised numbered error: what the original's run-time errors carried (number,
// source, description). Every layer throws this or a subclass; the routine that
// owns the handler catches it, logs it and shows it.
#pragma once

#include <QString>

#include <stdexcept>

namespace corvalt {

class Error : public std::runtime_error {
public:
    Error(int number, QString source, QString description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          source_(std::move(source)),
          description_(std::move(description)) {}

    int number() const noexcept { return number_; }
    const QString& source() const noexcept { return source_; }
    const QString& description() const noexcept { return description_; }
    // "<number> - <description>", the context of every error log line and box.
    QString numberAndDescription() const {
        return QString::number(number_) + QStringLiteral(" - ") + description_;
    }

private:
    int number_;
    QString source_;
    QString description_;
};

}  // namespace corvalt
