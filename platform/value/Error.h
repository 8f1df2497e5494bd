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

// Run-time error of a conversion, numbered as the original language numbered
// them (13 type mismatch, 6 overflow, 94 invalid use of Null), so that callers can put the number in
// their messages.
class ValueError : public Error {
public:
    enum Code { Overflow = 6, TypeMismatch = 13, InvalidUseOfNull = 94 };
    ValueError(int number, const QString& description) : Error(number, QString(), description) {}

    // Throws the error of `code` with its usual description.
    [[noreturn]] static void raise(Code code) {
        switch (code) {
            case Overflow:
                throw ValueError(Overflow, QStringLiteral("Overflow"));
            case TypeMismatch:
                throw ValueError(TypeMismatch, QStringLiteral("Type mismatch"));
            case InvalidUseOfNull:
                break;
        }
        throw ValueError(InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    }
};

}  // namespace corvalt
