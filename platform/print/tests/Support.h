// Helpers shared by the engine's tests: late-bound calls as the program makes them.
#pragma once

#include "platform/print/TabulorGrid.h"

#include <QVariantList>

#include <initializer_list>
#include <ostream>

// Readable test failures for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace corvalt::print::test {

// One late-bound call by number.
inline QVariant call(TabulorGrid& g, int id, QVariantList args = {}) {
    return g.invoke(id, args);
}

// A call sequence: (number, arguments) in order, as a caller's Part lists them.
struct Step {
    int id;
    QVariantList args;
};
inline void run(TabulorGrid& g, std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        QVariantList a = s.args;
        g.invoke(s.id, a);
    }
}

inline QFont font(const QString& family, double size, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

}  // namespace corvalt::print::test
