// The grid's own connection on the data access library: a read-only query
// source over a DBConnection that the window opened for the grid.
#pragma once

#include "platform/print/SqlFill.h"

#include <memory>

namespace stravon {
class DBConnection;
}

namespace corvalt::print {

// Runs the grid's SELECTs on `connection`; errors of the data library reach
// the grid, which leaves itself empty and keeps the message.
std::shared_ptr<GridQuerySource> gridSourceFor(std::shared_ptr<stravon::DBConnection> connection);

}  // namespace corvalt::print
