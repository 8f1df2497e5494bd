// The grid's late-bound members: the member numbers and every name the program uses
// for them, mapped onto TabulorGrid's typed methods. Arguments arrive in call order
// as variants; Booleans are any non-zero value; ByRef arguments are written back.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace corvalt::print {

class TabulorGrid;

class TabulorMembers {
public:
    // The number a member name stands for (0 when unknown), and the names of a number.
    static int number(const QString& name);
    static QStringList names(int dispId);
    // Calls the member on `grid`, by name or by number (nothing for an unknown one).
    static QVariant invoke(TabulorGrid& grid, const QString& name, QVariantList& args);
    static QVariant invoke(TabulorGrid& grid, int dispId, QVariantList& args);

private:
    static QVariant call(TabulorGrid& grid, int id, QVariantList& args);
};

}  // namespace corvalt::print
