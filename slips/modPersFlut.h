// The pay slips of all the unit's employees, one below the other, in a grid of the
// grid-and-print engine: the database gives each slip already cut into cells (line,
// first and last column, text, alignment, border) and the module copies them into
// the grid, then opens its preview. Nothing in the program calls it yet.
//
// The employee list is the procedure SP_CORVF_GetAllFluts (one row per employee of
// the working month, nMarca); the cells of one employee are the procedures
// FN_CORVF_GetPersFlut and FN_CORVF_GetPersXFlut (unit, employee, ordinal), ordered
// by line: the lines of the monthly slip, each line's texts placed in the thirteen
// columns by its line type.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::slips::modPersFlut {

using Grid = corvalt::print::TabulorGrid;

// Column widths in characters of the three blocks (element 0 unused).
extern std::array<int, 6> LatimiBloc1;
extern std::array<int, 3> LatimiBloc2;
extern std::array<int, 7> LatimiBloc3;

void TiparesteFluturasi(Grid* grid);
void TiparireFluturasi(Grid* grid);
void InitLatimi();
// One employee's slip from grid row rowOffset + 1 on; the last line written (0 for none).
int32_t GenPersFlut(Grid* grid, int32_t rowOffset, int32_t colOffset, int32_t unitCode, int32_t marca, int32_t index);
// The same beside a slip already in the grid: rows are added only past its end.
int32_t GenPersXFlut(Grid* grid, int32_t rowOffset, int32_t colOffset, int32_t unitCode, int32_t marca, int32_t index);

// Registers the three database routines (done when the library loads; a test that
// replaced them puts them back with it).
void RegisterRoutines();

}  // namespace corvalt::slips::modPersFlut
