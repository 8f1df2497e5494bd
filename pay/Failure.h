// The module's own bookkeeping of failures and the texts its handlers share.
#pragma once

#include <QString>

#include "pay/myModSF.h"
#include "platform/value/Error.h"

namespace myModSF::detail {

inline const QString kTitle = QStringLiteral("Corvalt");
inline const QString kCr2 = QStringLiteral("\r\r");
inline constexpr int kStopIcon = 16;
inline constexpr int kWarningIcon = 48;
// The number a data error or an unlisted mode leaves in the failure record.
inline constexpr int kDataErrorNumber = 5;

// Marks one element function call: the outermost one clears the failure record, so
// that a failure of a nested call stays visible after the outer call.
class CallScope {
public:
    explicit CallScope(const char* function);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    // Records a failure of this function (the first one of the outermost call stays).
    void fail(int number, const QString& description) const;
    void fail(const corvalt::Error& e) const { fail(e.number(), e.description()); }

private:
    const char* function_;
};

// The error being handled (call from a catch block) as a corvalt::Error.
corvalt::Error CurrentError();

// A number as the program prints it in logs and boxes.
QString Num(double d);

}  // namespace myModSF::detail
