// The realisation lists per employee: every piece-work output record of a period
// by day and model or by model and phase, and the two lists with phase, model,
// employee and general totals (every record, or one line per phase). The three
// queries share their tables and conditions; the totals are the level totals.
#pragma once

#include "plugins/lists/production/ProductionFrame.h"

namespace corvalt::plugins::quillar929 {

enum class RealisationKind { DetZilMod, DetModFz, TotModFz, CentModFz };

// Builds, previews and releases one of the four lists.
void RunRealisationList(ListPanel& part, RealisationKind kind);

// The period condition on Rt.Data from the two date boxes' year-month-day texts,
// as date literals of the connection ("1=0" when a box holds no date).
QString PeriodCondition(const QString& firstYmd, const QString& lastYmd);
// "perioada : dd/mm/yyyy - dd/mm/yyyy (luna : mm.yyyy)".
QString PeriodCaption(const QString& firstYmd, const QString& lastYmd);

}  // namespace corvalt::plugins::quillar929
