// The tariff lists of the production plug-in: the month's rates, and the time
// work by rate per employee (per day, with rate and employee totals, and one line
// per employee and rate with the level totals).
#pragma once

namespace corvalt::plugins::quillar929 {

class ListPanel;

enum class TariffListKind { Tarife, DetZile, Tot, Cent };

// Builds, previews and releases one of the four lists.
void RunTariffList(ListPanel& part, TariffListKind kind);

}  // namespace corvalt::plugins::quillar929
