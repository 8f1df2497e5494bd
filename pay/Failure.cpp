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

#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace myModSF::detail {

double Num0(const corvalt::Value& v) {
    if (v.isNull()) return 0;
    if (v.isString() && v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

double Cfg(const ValueMatrix& table, int column, int slot) {
    return Num0(table(column, slot));
}

double Rot(double value, int mode, double step) {
    return modGenerals::Rot(corvalt::Value(value), int16_t(mode), corvalt::Value(step));
}

double Boxes::number(const QString& box) const {
    return modGenerals::ValRegional(controls_.Text(box));
}

void Boxes::set(const QString& box, double value) const {
    controls_.SetText(box, Num(value));
}

bool Boxes::checked(const QString& box) const {
    return Num0(controls_.Value(box)) != 0;
}

}  // namespace myModSF::detail
