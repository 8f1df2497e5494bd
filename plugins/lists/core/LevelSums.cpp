/*
 * Keeps running totals on the record set itself, as number properties hung on its fields.
 * InitLevelSums has to run first, because adding, resetting and reading all look the properties up
 * by name. AddLevelSums then adds the current row's values to one level, LevelSum reads a total
 * back, and ResetLevelSums zeroes one level for the next group while the other levels keep theirs.
 * Moving through the rows is left to the caller.
 */
#include "plugins/lists/core/LevelSums.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"

namespace corvalt::plugins::listcore {

namespace {

using corvalt::Value;

QString levelName(int level) {
    return QStringLiteral("Level") + QString::number(level);
}

// The number a value adds, or false when it adds nothing.
bool summand(const Value& v, double& out) {
    if (v.isNumeric()) {
        out = v.toDouble();
        return true;
    }
    if (!v.isString()) return false;
    bool ok = false;
    out = v.toText().trimmed().toDouble(&ok);
    return ok;
}

// The property of `level` of a field: by the position it has on the fields that
// InitLevelSums made (every field the same), else by its name.
std::shared_ptr<stravon::DBProperty> levelProperty(stravon::DBField& field, const QString& name, int& position) {
    const auto properties = field.Properties();
    // The remembered position is only a hint and is checked by name; -1, or another property found
    // there, leads to the lookup by name, which refreshes it.
    if (position >= 0 && position < properties->Count()) {
        auto p = properties->Item(Value(int32_t(position)));
        if (p->Name() == name) return p;
    }
    auto p = properties->Item(Value(name));
    for (int i = 0; i < properties->Count(); ++i)
        if (properties->Item(Value(int32_t(i))) == p) position = i;
    return p;
}

}  // namespace

void InitLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int levels) {
    const auto& fields = rs->Fields();
    // Going level by level gives every field the new properties in the same order, which the
    // shared position in levelProperty relies on.
    for (int n = 1; n <= levels; ++n)
        for (int i = 0; i < fields->Count(); ++i)
            fields->Item(Value(int32_t(i)))->AddProperty(levelName(n), Value(0.0));
}

void AddLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    int position = -1;
    for (int i = 0; i < fields->Count(); ++i) {
        const auto field = fields->Item(Value(int32_t(i)));
        if (field->Name().compare(QLatin1String("COD_UNIT"), Qt::CaseInsensitive) == 0) continue;
        double v = 0;
        if (!summand(field->Value(), v)) continue;
        const auto p = levelProperty(*field, name, position);
        p->setValue(Value(p->Value().toDouble() + v));
    }
}

void ResetLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    int position = -1;
    for (int i = 0; i < fields->Count(); ++i)
        levelProperty(*fields->Item(Value(int32_t(i))), name, position)->setValue(Value(0.0));
}

double LevelSum(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& field, int level) {
    return rs->Fields()->Item(Value(field))->Properties()->Item(Value(levelName(level)))->Value().toDouble();
}

}  // namespace corvalt::plugins::listcore
