// One holder of a unit's month at a time. The payroll run, the month's closing, its
// opening and the import of a work place's month rewrite the month's rows as a whole
// (the import, those of its work place), and its export reads them as of one moment:
// each holds the month's lock from its start to its end, so that a second one, from
// this program or another on the same database, is refused with a message naming what
// holds the month, instead of mixing its rows with the first's. The lock is the
// database session's (Engine::tryHoldLock): the server, or on SQLite the system, lets
// go of it when the program ends however it ends. Who holds it (the work, the
// workstation, the account, since when) is written to BlocareLuna for the message when
// the month is taken, and cleared when it is let go; both, and a refused one's reading
// of it, under a second lock of the month, so that a refusal names the live holder, or
// no one ("o alta lucrare") when the row cannot be read in time, never a program gone
// before the holder named itself.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "shell/MonthDoor.h"

namespace stravon {
class DBStatement;
}

namespace corvalt::payrun {

// The works that hold a month, as the messages name them.
inline const QString kWorkRun = shell::kDoorOpenTo;
inline const QString kWorkClose = QStringLiteral("Inchidere perioada");
inline const QString kWorkOpen = QStringLiteral("Initializare luna");
inline const QString kWorkImport = QStringLiteral("Import");
inline const QString kWorkExport = shell::kDoorOpenToReader;

// Who holds a month, as BlocareLuna names it (the door's row: shell/MonthDoor.h).
using MonthHolder = shell::MonthHolderRow;

class MonthHold {
public:
    // The lock of the open unit's month `year`/`month` on DBConn, for `work`; empty when
    // another session holds it, `refusal` then the message that names it (Refusal).
    // Taken again by the session that holds it, it is held once more (the month still
    // named for the work that took it first).
    static std::unique_ptr<MonthHold> Take(const QString& work, int16_t year, int16_t month,
                                           QString* refusal);
    ~MonthHold();
    MonthHold(const MonthHold&) = delete;
    MonthHold& operator=(const MonthHold&) = delete;

    // "Luna 05.2024 a unitatii 1 este ocupata: Recalcul salarii, statia PC-2, utilizatorul
    // maria, din 31.12.2026 22:51:03. Reluati operatia dupa ce aceasta se incheie."
    static QString Refusal(int32_t unit, int16_t year, int16_t month, const MonthHolder& holder);
    // The month was closed meanwhile, or the unit's working month moved on.
    static QString MonthMoved(int16_t year, int16_t month);
    // This program's workstation and account, as a holder names them.
    static MonthHolder Me(const QString& work);

private:
    MonthHold(int32_t unit, int16_t year, int16_t month);
    int32_t unit_;
    int16_t year_, month_;
};

// The open unit's working month in CFGCorvalt as year * 12 + month, 0 when it has none;
// read as often as asked by one statement, prepared at the first reading.
class WorkingMonth {
public:
    WorkingMonth();
    ~WorkingMonth();
    WorkingMonth(const WorkingMonth&) = delete;
    WorkingMonth& operator=(const WorkingMonth&) = delete;
    int32_t Key();

private:
    std::unique_ptr<stravon::DBStatement> statement_;
};
// The clerks' saves under way that the other programs mark beside the SQLite database
// `file` (stravon::door::SavesInFlight), the oldest first, each named as the server
// names a session: the station stands for the address, the program's process for the
// session ("utilizatorul maria (adresa PC-2, sesiunea 4711, din 31.12.2026 22:51:03)").
// Empty for none, or for a database of no file.
QStringList MarkedSaves(const QString& file);

// Whether the open unit's month `year`/`month` was closed: its unit row is archived.
bool MonthClosed(int16_t year, int16_t month);

}  // namespace corvalt::payrun
