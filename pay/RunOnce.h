// What the payroll run computes once for the whole month: the statements it keeps
// prepared (stravon::Kept) and the values of the server functions whose arguments
// are only the run's month. The run opens a RunOnce scope for its length; outside
// one, and in the literal mode of the tests, every value is computed at each call.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "pay/ModSF.h"
#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class KeptStatements;
}  // namespace stravon

namespace corvalt::pay {

namespace myModSF {

class RunOnce {
public:
    explicit RunOnce(const std::shared_ptr<stravon::DBConnection>& conn);
    ~RunOnce();
    RunOnce(const RunOnce&) = delete;
    RunOnce& operator=(const RunOnce&) = delete;

private:
    std::unique_ptr<stravon::KeptStatements> kept_;
    bool outermost_ = false;
};

// The value named `key`, computed at its first use within the run.
corvalt::Value OncePerRun(const QString& key, const std::function<corvalt::Value()>& compute);

// What OncePerRunObject keeps: an object of any type, made at its first use within the run.
std::shared_ptr<const void> OncePerRunShared(const QString& key,
                                             const std::function<std::shared_ptr<const void>()>& make);

// The object named `key` (a name of its own, apart from OncePerRun's), made at its first
// use within the run as OncePerRun computes a value: what the run converts of the
// month's configuration for every employee, converted once.
template <class T>
std::shared_ptr<const T> OncePerRunObject(const QString& key, const std::function<T()>& make) {
    return std::static_pointer_cast<const T>(
        OncePerRunShared(key, [&make]() -> std::shared_ptr<const void> { return std::make_shared<const T>(make()); }));
}

}  // namespace myModSF

}  // namespace corvalt::pay
