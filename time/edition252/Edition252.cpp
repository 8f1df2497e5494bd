#include "time/edition252/Edition252.h"

namespace time252 {

QString RestrictiePontajUser;
QString TitluListaPontaje;
QString SubtitluListaPontaje;

void SickFollowUpQueue::Append(const SickFollowUpEntry& entry) {
    for (SickFollowUpEntry& e : entries_)
        if (e.unit == entry.unit && e.year == entry.year && e.month == entry.month && e.day == entry.day &&
            e.marca == entry.marca) {
            e = entry;
            return;
        }
    entries_.push_back(entry);
}

}  // namespace time252
