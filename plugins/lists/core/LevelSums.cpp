#include "plugins/lists/core/LevelSums.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"

namespace corvalt::listcore {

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

}  // namespace

void InitLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int levels) {
    const auto& fields = rs->Fields();
    for (int n = 1; n <= levels; ++n)
        for (int i = 0; i < fields->Count(); ++i)
            fields->Item(Value(int32_t(i)))->AddProperty(levelName(n), Value(0.0));
}

void AddLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
        const auto field = fields->Item(Value(int32_t(i)));
        if (field->Name().toUpper() == QLatin1String("COD_UNIT")) continue;
        double v = 0;
        if (!summand(field->Value(), v)) continue;
        const auto p = field->Properties()->Item(Value(name));
        p->setValue(Value(p->Value().toDouble() + v));
    }
}

void ResetLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    for (int i = 0; i < fields->Count(); ++i)
        fields->Item(Value(int32_t(i)))->Properties()->Item(Value(name))->setValue(Value(0.0));
}

double LevelSum(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& field, int level) {
    return rs->Fields()->Item(Value(field))->Properties()->Item(Value(levelName(level)))->Value().toDouble();
}

}  // namespace corvalt::listcore
