#include "pay/Failure.h"

#include <exception>

namespace myModSF {

namespace {

std::optional<Failure>& record() {
    static std::optional<Failure> last;
    return last;
}

int& depth() {
    static int d = 0;
    return d;
}

}  // namespace

std::optional<Failure> LastFailure() {
    return record();
}

namespace detail {

CallScope::CallScope(const char* function) : function_(function) {
    if (depth()++ == 0) record().reset();
}

CallScope::~CallScope() {
    --depth();
}

void CallScope::fail(int number, const QString& description) const {
    if (!record()) record() = Failure{QString::fromLatin1(function_), number, description};
}

corvalt::Error CurrentError() {
    try {
        throw;
    } catch (const corvalt::Error& e) {
        return e;
    } catch (const std::exception& e) {
        return corvalt::Error(-1, QString(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return corvalt::Error(-1, QString(), QString());
    }
}

QString Num(double d) {
    return QString::number(d, 'g', 15);
}

}  // namespace detail

}  // namespace myModSF
