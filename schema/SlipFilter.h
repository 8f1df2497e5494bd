// The filter of the pay slips as the clerk chose it in the payroll list window: the
// activity, commission, work place, employee and contract types, employee numbers,
// foreman, sub-section and function, the work places of a restricted user and the
// vacant-post threshold.
//
// The filter is kept as values. Text() writes it as the condition text the slips
// have always traced (" AND Cod_Acti=3 AND IDMaistru = 'O''Brien' ..."); Condition()
// writes the same condition with a "?" for every value, for a bound statement, so a
// typed text never becomes part of a statement. ToArgs() and FromArgs() carry it to
// a server procedure as plain values.
//
// Header only, beside the slip procedures that read it (StepsSlips.cpp); the slips
// build it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::schema {

struct SlipFilter {
    std::optional<double> acti, cosf, locm, tipAnga, tipContr;
    std::vector<double> marca;  // one number gives "Marca=", more "Marca in (...)"
    std::optional<QString> maistru;  // trimmed
    std::optional<double> ssec, func;
    // The account of a user restricted to his work places, with the month whose
    // rights apply.
    std::optional<QString> workPlaceUser;
    int32_t unit = 0, year = 0, month = 0;
    bool archive = false;  // the rights of an archived month are in pArhLMAcces
    std::optional<double> vacant;

    static QString Number(double v) { return QString::number(v, 'g', 15); }
    static QString Quoted(const QString& s) {
        QString q = s;
        return QLatin1Char('\'') + q.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }

    // The condition, each part beginning " AND ": with the values written in (bound
    // false), or with markers and the values appended to `values` in their order.
    QString Compose(bool bound, std::vector<corvalt::Value>* values) const {
        QString s;
        auto value = [&](const corvalt::Value& v, const QString& literal) {
            if (!bound) return literal;
            values->push_back(v);
            return QStringLiteral("?");
        };
        auto number = [&](const char* prefix, const std::optional<double>& v) {
            if (v) s += QLatin1String(prefix) + value(corvalt::Value(*v), Number(*v));
        };
        number(" AND Cod_Acti=", acti);
        number(" AND CoSF=", cosf);
        number(" AND Cod_LocM=", locm);
        number(" AND TipAnga=", tipAnga);
        number(" AND TipContr=", tipContr);
        if (marca.size() == 1) {
            s += QStringLiteral(" AND Marca=") + value(corvalt::Value(marca[0]), Number(marca[0]));
        } else if (marca.size() > 1) {
            QStringList items;
            for (double m : marca) items << value(corvalt::Value(m), Number(m));
            s += QStringLiteral(" AND Marca in (") + items.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        if (maistru) s += QStringLiteral(" AND IDMaistru = ") + value(corvalt::Value(*maistru), Quoted(*maistru));
        number(" AND Cod_SSEc = ", ssec);
        number(" AND Cod_Func = ", func);
        if (workPlaceUser) {
            // One value at a time: the operands of one expression are taken in no set
            // order, and the values must follow their markers.
            s += QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM p") +
                 (archive ? QStringLiteral("Arh") : QString()) + QStringLiteral("LMAcces     WHERE Cod_Unit=");
            s += value(corvalt::Value(unit), QString::number(unit));
            s += QStringLiteral(" AND Anul=");
            s += value(corvalt::Value(year), QString::number(year));
            s += QStringLiteral(" AND Luna=");
            s += value(corvalt::Value(month), QString::number(month));
            s += QStringLiteral("             AND CUser=");
            s += value(corvalt::Value(*workPlaceUser), Quoted(*workPlaceUser));
            s += QLatin1Char(')');
        }
        number(" AND Marca <= ", vacant);
        return s;
    }
    QString Text() const { return Compose(false, nullptr); }
    QString Condition(std::vector<corvalt::Value>& values) const { return Compose(true, &values); }

    // As procedure arguments: a fixed list, Null for a filter not in force; the
    // employee numbers as one text of numbers joined by commas.
    std::vector<corvalt::Value> ToArgs() const {
        auto opt = [](const std::optional<double>& v) { return v ? corvalt::Value(*v) : corvalt::Value::null(); };
        auto text = [](const std::optional<QString>& v) { return v ? corvalt::Value(*v) : corvalt::Value::null(); };
        QStringList m;
        for (double v : marca) m << Number(v);
        return {opt(acti),     opt(cosf),    opt(locm),       opt(tipAnga),         opt(tipContr),
                m.isEmpty() ? corvalt::Value::null() : corvalt::Value(m.join(QLatin1Char(','))),
                text(maistru), opt(ssec),    opt(func),       text(workPlaceUser),  corvalt::Value(unit),
                corvalt::Value(year), corvalt::Value(month), opt(vacant), corvalt::Value(int32_t(archive ? 1 : 0))};
    }
    static constexpr size_t kArgCount = 15;
    // The filter of arguments `first` on; raises nothing: a value that is no number
    // leaves its filter out of force, an employee list item that is none is left out.
    static SlipFilter FromArgs(const std::vector<corvalt::Value>& args, size_t first) {
        SlipFilter f;
        auto at = [&](size_t i) { return first + i < args.size() ? args[first + i] : corvalt::Value::null(); };
        auto opt = [&](size_t i) -> std::optional<double> {
            const corvalt::Value v = at(i);
            if (v.isNull() || v.isEmpty()) return std::nullopt;
            return v.toDouble();
        };
        auto text = [&](size_t i) -> std::optional<QString> {
            const corvalt::Value v = at(i);
            if (v.isNull() || v.isEmpty()) return std::nullopt;
            return v.toText();
        };
        f.acti = opt(0);
        f.cosf = opt(1);
        f.locm = opt(2);
        f.tipAnga = opt(3);
        f.tipContr = opt(4);
        if (const auto m = text(5))
            for (const QString& item : m->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const double v = item.trimmed().toDouble(&ok);
                if (ok) f.marca.push_back(v);
            }
        f.maistru = text(6);
        f.ssec = opt(7);
        f.func = opt(8);
        f.workPlaceUser = text(9);
        f.unit = opt(10).value_or(0);
        f.year = opt(11).value_or(0);
        f.month = opt(12).value_or(0);
        f.vacant = opt(13);
        f.archive = opt(14).value_or(0) != 0;
        return f;
    }
};

}  // namespace corvalt::schema
