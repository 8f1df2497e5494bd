/*
 * Converts values between the declaration's boxes, its record and SQL text. Reading the record
 * falls back to empty or 0, while BoxNumber refuses malformed input, so that a typing mistake is
 * not saved as 0.
 */
#include "declarations/DecITMValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <limits>

#include "controls/bound/DBComboBox.h"
#include "platform/value/Error.h"

namespace corvalt::declarations::DecITMValues {

using corvalt::Value;

// Compares exact column names, case included, so they must match the names used by the save.
bool OptionalText(const QString& column) {
    static const QStringList names = {QStringLiteral("Bl"),  QStringLiteral("Sc"),   QStringLiteral("Ap"),
                                      QStringLiteral("CP"),  QStringLiteral("Tel"),  QStringLiteral("eMail"),
                                      QStringLiteral("BlL"), QStringLiteral("ScL"),  QStringLiteral("ApL"),
                                      QStringLiteral("CPL"), QStringLiteral("TelL"), QStringLiteral("eMailL")};
    return names.contains(column);
}

QString TextOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// A value that cannot be read as Currency also shows as 0 instead of raising.
QString NumberText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    try {
        return v.toCurrency().toString();
    } catch (const corvalt::Error&) {
        return QStringLiteral("0");
    }
}

QString BoxNumber(const QString& text, const QString& field) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    // Accepts -12,5 and 12.5; refuses 1.234,50, .5 and 1e3.
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,15}([.,]\\d{1,4})?$"));
    if (!number.match(t).hasMatch())
        throw corvalt::Error(13, QStringLiteral("Ofrm_DecITM"),
                             QStringLiteral("Valoare nenumerica in campul ") + field + QStringLiteral(": ") + t);
    return corvalt::Currency::parse(t).toString();
}

// Looser than BoxNumber: 1e3 reads as 1000. NaN makes every ordered comparison false, so a check
// has to test for it.
double NumberOf(const QString& text) {
    bool ok = false;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return 0;
    const double d = t.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

// A null widget, or one that is not a DBComboBox, reads like an empty choice.
int32_t ComboCode(QWidget* w) {
    auto* c = qobject_cast<fernholt::DBComboBox*>(w);
    const Value id = c ? c->ID() : Value();
    if (id.isNull() || id.isEmpty()) return -1;
    return int32_t(id.toText().toInt());
}

}  // namespace corvalt::declarations::DecITMValues
