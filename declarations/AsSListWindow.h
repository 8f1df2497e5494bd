// What the printouts of the health declarations see of their lists window: the window
// itself (its font and option controls are read by name), the list of entries, the
// grid the printouts draw into cell by cell and the second grid that the printouts on
// layout templates fill. The lists window implements it; the printouts and their
// dispatcher hold it while a printout runs, so that they do not include the window
// that runs them.
#pragma once

class QListWidget;
class QWidget;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

namespace modDeclAsS {

class AsSListWindow {
public:
    virtual ~AsSListWindow() = default;
    virtual QWidget* form() = 0;
    virtual QListWidget* entries() const = 0;
    virtual corvalt::print::TabulorGrid* listGrid() const = 0;
    virtual corvalt::print::TabulorGrid* templateGrid() const = 0;
};

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
