#include "pay/Failure.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace corvalt::pay {

namespace myModSF {

namespace {

// Read at every element function call: held at namespace scope, so that no read checks
// whether it was made yet.
constinit std::optional<Failure> last;
constinit int calls = 0;

std::optional<Failure>& record() {
    return last;
}

int& depth() {
    return calls;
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
    // A whole number of at most 15 digits is its digits, as the general form of 15
    // significant digits writes it: written so without that conversion, which costs
    // thousands of instructions a number on the amounts the trace lists by the hundred
    // thousand. Minus zero, 1e15 and beyond, and the rest take the general form.
    if (std::fabs(d) < 1e15 && d == std::trunc(d) && !(d == 0 && std::signbit(d)))
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

}  // namespace detail

}  // namespace myModSF

}  // namespace corvalt::pay
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF::detail {

double Num0(const corvalt::Value& v) {
    if (v.isNull()) return 0;
    if (v.isString() && v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

double Cfg(const ValueMatrix& table, int column, int slot) {
    return Num0(table(column, slot));
}

CfgNumbers::CfgNumbers(const ValueMatrix& table) : rows(table.rows()), cols(table.cols()) {
    numbers.resize(size_t(rows) * size_t(cols));
    kept.resize(numbers.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const corvalt::Value& v = table(r, c);
            using T = corvalt::Value::Type;
            switch (v.type()) {
                case T::Null:
                case T::Integer:
                case T::Long:
                case T::Single:
                case T::Double:
                case T::Currency:
                case T::Date:
                    break;
                case T::String:
                    if (!v.toText().trimmed().isEmpty()) continue;
                    break;
                default:
                    continue;
            }
            const size_t at = size_t(r) * size_t(cols) + size_t(c);
            numbers[at] = Num0(v);
            kept[at] = 1;
        }
}

namespace {

// The table's cell from its numbers, made at their first use; a cell they do not keep
// from the table itself.
double cfgMade(const MonthParams& p, shell::MonthDerived::Slot slot, const ValueMatrix& table, int column,
               int at) {
    const CfgNumbers& n = p.derived.get<CfgNumbers>(slot, [&table] { return CfgNumbers(table); });
    if (const double* v = n.find(column, at)) return *v;
    return Cfg(table, column, at);
}

}  // namespace

double SpCfgMade(const MonthParams& p, int column, int slot) {
    return cfgMade(p, shell::MonthDerived::SpNumbers, p.Sp, column, slot);
}

double SBzCfgMade(const MonthParams& p, int column, int slot) {
    return cfgMade(p, shell::MonthDerived::SBzNumbers, p.SBz, column, slot);
}

double Rot(double value, int mode, double step) {
    // To a whole unit with the trace off, worked out on the double itself where its 15
    // digits cannot change the outcome: below 10^13 the whole n and n + 1/2 have
    // fewer digits than that, so the value's digits reach n + 1/2 only from a distance
    // of one unit of its 15th digit (at most |value| 10^-14); nearer, the decimal decides,
    // as it does for the tiniest values, whose digits it reads in its own way.
    const double magnitude = std::fabs(value);
    if (step == 1 && magnitude < 1e13 && (magnitude >= 1e-9 || value == 0) && !Host().traceOn()) {
        const double n = std::floor(value);  // + 0.0: never -0
        const double unit = std::max(std::fabs(value), 1.0) * 1e-14;
        switch (mode) {
            case 0:
                if (value >= n + 0.5) return n + 1;
                if (n + 0.5 - value > unit) return n + 0.0;
                break;
            case 1:
            case 3:
                if (value == n) return n + 0.0;
                if (value - n > unit) return n + 1;
                break;
            case 2:
                return n + 0.0;
            default:
                break;
        }
    }
    return modGenerals::Rot(corvalt::Value(value), int16_t(mode), corvalt::Value(step));
}

}  // namespace myModSF::detail

namespace myModSF {

double Figure::number() const {
    return modGenerals::ValRegional(text_);
}

void Figure::set(double value) {
    setText(detail::Num(value));
}

void Figure::setText(const QString& text) {
    text_ = text;
    changed_ = true;
}

TypedFrom::TypedFrom(int onScreen) {
    if (onScreen != 0)
        throw corvalt::Error(5, QStringLiteral("myModSF"),
                             QStringLiteral("Window mode takes the figures the window hands"));
}

Figure& FigureAt(std::vector<Figure>& list, int i) {
    if (i < 0 || size_t(i) >= list.size())
        throw corvalt::Error(9, QStringLiteral("myModSF"), QStringLiteral("Subscript out of range"));
    return list[size_t(i)];
}

bool TickAt(const std::vector<corvalt::Value>& list, int i) {
    if (i < 0 || size_t(i) >= list.size())
        throw corvalt::Error(9, QStringLiteral("myModSF"), QStringLiteral("Subscript out of range"));
    return Ticked(list[size_t(i)]);
}

bool Ticked(const corvalt::Value& tick) {
    return detail::Num0(tick) != 0;
}

}  // namespace myModSF

}  // namespace corvalt::pay
