// The creation of a unit with its first month, held from its first statement to its
// commit: against a second creation of the same unit (by the unit's creation lock) and
// against any work on that month (by the month's own lock, the holder named in
// BlocareLuna as "Creare unitate"), so that neither mixes its rows with the creation's;
// a refused one is told at once who creates the unit. A unit whose row another program
// wrote meanwhile is not created again.
#pragma once

#include <QString>

#include <cstdint>

namespace stravon {
class DBConnection;
}

namespace corvalt::shell {

// The creation as the month's holder names it.
inline const QString kUnitCreationWork = QStringLiteral("Creare unitate");

class UnitCreationHold {
public:
    // Both locks on `conn` for unit `unit` and its first month `year`/`month`; held()
    // false when another session holds either, refusal() then the message.
    UnitCreationHold(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month);
    ~UnitCreationHold();
    UnitCreationHold(const UnitCreationHold&) = delete;
    UnitCreationHold& operator=(const UnitCreationHold&) = delete;
    bool held() const { return month_; }
    const QString& refusal() const { return refusal_; }

private:
    stravon::DBConnection& conn_;
    int32_t unit_;
    int16_t year_, month_number_;
    bool unitLock_ = false, month_ = false;
    QString refusal_;
};

// "Unitatea 7 este creata acum de alt program. Reluati operatia dupa ce aceasta se incheie."
QString UnitBeingCreatedText(int32_t unit);
// "Unitatea 7 a fost creata intre timp de alt program: nu s-a scris nimic."
QString UnitCreatedMeanwhileText(int32_t unit);
// Whether the unit has a row of CFGCorvalt, read on `conn`.
bool UnitExists(stravon::DBConnection& conn, int32_t unit);

}  // namespace corvalt::shell
