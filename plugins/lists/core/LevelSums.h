// The level sums of a list: per-group totals kept as the properties "Level1",
// "Level2", ... of every field of the list's record set. Numbers (or texts that
// read as numbers) are added; Nulls, dates and other texts are not, nor the unit
// code.
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins::listcore {

void InitLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int levels);
void AddLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level);
void ResetLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level);
// The sum of `level` of the named field.
double LevelSum(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& field, int level);

}  // namespace corvalt::plugins::listcore
