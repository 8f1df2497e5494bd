// The catalogue of the payroll lists as the list window offers it: the list types
// and, for each type, its sub-types, joined as the window's combos take them
// ("code-text;code-text"), from the unit's configuration and, for a few items,
// from what the database holds.
#pragma once

#include <QString>

#include <optional>

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::catalogue {

// The list types: "Premii" and "Sporuri" are left out under edition 252.
QString TypeItems();

// The sub-types of a type; nullopt for a type without lists. `offer304` says
// whether the count of persons per day for the disabled-persons quota is offered
// (the unit has no function of its own for it); `conn` answers the name of the
// leave advances when the database has a function for it.
std::optional<QString> SubTypeItems(int type, bool offer304, stravon::DBConnection& conn);

// The allowance sub-types: one per active allowance slot, then the days-off amounts.
QString GetSporItems();

// Whether item 304 is offered: the solidarity fund is kept (1 or 2) and the
// database has no scalar function CalculNumarMediuHand_personal of the client's.
// nullopt when the fund is not kept and nothing is asked of the database.
std::optional<bool> Probe304(stravon::DBConnection& conn);

}  // namespace corvalt::lists::catalogue
