/*
 * Edits the guard formula as loose text and rebuilds it in a fixed order. The Apply and Tick
 * functions add and take out words and terms; BuildGuardBase then asks only which of them are
 * present and writes a new formula, so order, repeats and stray brackets in the working text do
 * not reach the result. All functions work from their arguments alone and return a new text.
 */
#include "setup/CfgPGGuard.h"

#include <QRegularExpression>

namespace corvalt::setup::cfgpg {

namespace {

// The term is escaped because its "+" would otherwise act as an operator of the pattern. The
// look-ahead keeps "+Spor1" from matching inside "+Spor10"; a term ending in a letter gets none.
QRegularExpression termExpression(const QString& term) {
    QString pattern = QRegularExpression::escape(term);
    if (!term.isEmpty() && term.back().isDigit()) pattern += QStringLiteral("(?!\\d)");
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

bool holds(const QString& text, const char* word) {
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

QString removeWord(QString text, const char* word) {
    return text.remove(QLatin1String(word), Qt::CaseInsensitive);
}

}  // namespace

bool HasTerm(const QString& text, const QString& term) {
    return termExpression(term).match(text).hasMatch();
}

QString RemoveTerm(const QString& text, const QString& term) {
    return QString(text).remove(termExpression(term));
}

// With component slots 2 (as a percentage) and 5 and bonus slot 3 usable,
// "Salar+Spor3+Indemn5+ProcInd2]/OMed" becomes "[Salar*(1+ProcInd2/100)+Indemn5+Spor3]/OMed".
// Terms of slots that are not usable are left out.
QString BuildGuardBase(const QString& text, bool guardOn, const GuardSlots& usable) {
    if (!guardOn) return QString();
    QString t = text;
    QString result;
    auto bonuses = [&] {
        for (int i = 0; i < 30; ++i)
            if (usable.bonusActive[size_t(i)] && HasTerm(t, QStringLiteral("Spor%1").arg(i + 1)))
                result += QStringLiteral("+Spor%1").arg(i + 1);
    };
    if (holds(t, "SalBaza")) {
        result = QStringLiteral("[SalBaza]");
        bonuses();
    } else if (holds(t, "Salar")) {
        result = QStringLiteral("[Salar*(1");
        for (int i = 0; i < 30; ++i) {
            const QString n = QString::number(i + 1);
            if (usable.componentActive[size_t(i)] && usable.componentPercent[size_t(i)] &&
                HasTerm(t, QStringLiteral("ProcInd") + n)) {
                result += QStringLiteral("+ProcInd") + n + QStringLiteral("/100");
                // A component enters either as a percentage or as an amount. Taking its amount
                // term out of the copy here keeps the next loop from adding it a second time.
                t = RemoveTerm(t, QStringLiteral("Indemn") + n);
            }
        }
        result += QLatin1Char(')');
        for (int i = 0; i < 30; ++i)
            if (usable.componentActive[size_t(i)] && HasTerm(t, QStringLiteral("Indemn%1").arg(i + 1)))
                result += QStringLiteral("+Indemn%1").arg(i + 1);
        bonuses();
        result += QLatin1Char(']');
    }
    if (holds(t, "OLun"))
        result += QStringLiteral("/OLun");
    else if (holds(t, "OMed"))
        result += QStringLiteral("/OMed");
    return result;
}

int GuardBaseChoice(const QString& formula, int index) {
    if (index == 0) return holds(formula, "[SalBaza") ? 1 : holds(formula, "[Salar*(1") ? 2 : 0;
    return holds(formula, "]/OLun") ? 1 : holds(formula, "]/OMed") ? 2 : 0;
}

// BuildGuardBase looks for SalBaza before Salar, so the word not chosen has to go: if SalBaza
// stayed in the text, it would win over a choice of Salar.
QString ApplyBaseChoice(const QString& text, int choice) {
    switch (choice) {
        case 0:
            return removeWord(removeWord(text, "SalBaza"), "Salar");
        case 1: {
            QString t = removeWord(text, "Salar");
            return holds(t, "SalBaza") ? t : t + QStringLiteral("[SalBaza");
        }
        case 2: {
            QString t = removeWord(text, "SalBaza");
            return holds(t, "Salar") ? t : t + QStringLiteral("Salar");
        }
        default:
            return text;
    }
}

QString ApplyDivisorChoice(const QString& text, int choice) {
    switch (choice) {
        case 0:
            return removeWord(removeWord(text, "OLun"), "OMed");
        case 1:
            return removeWord(text, "OMed") + QStringLiteral("]/OLun");
        case 2:
            // OLun must be removed here, since BuildGuardBase tests it first and would ignore the
            // OMed added after it.
            return removeWord(text, "OLun") + QStringLiteral("]/OMed");
        default:
            return text;
    }
}

bool RowIsBonus(int row) {
    return row >= 10;
}

int RowSlot(int row) {
    return RowIsBonus(row) ? row - 10 : row;
}

QString AmountTerm(int row) {
    // Row 12 is a bonus with slot 2 and the term "+Spor3"; row 4 is a component with slot 4 and
    // the term "+Indemn5". Slots count from 0, the numbers in the terms from 1.
    return RowIsBonus(row) ? QStringLiteral("+Spor%1").arg(row - 9)
                           : QStringLiteral("+Indemn%1").arg(row + 1);
}

QString PercentTerm(int row) {
    return QStringLiteral("+ProcInd%1").arg(row + 1);
}

QString TickAmount(const QString& text, int row, bool ticked) {
    const QString term = AmountTerm(row);
    if (!ticked) return RemoveTerm(text, term);
    // The amount and the percentage of a component exclude each other, so ticking one takes the
    // other out; TickPercent does the same in reverse. Bonus rows have no percentage term to
    // remove.
    QString t = RowIsBonus(row) ? text : TickPercent(text, row, false);
    return HasTerm(t, term) ? t : t.trimmed() + term;
}

QString TickPercent(const QString& text, int row, bool ticked) {
    const QString term = PercentTerm(row);
    if (!ticked) return RemoveTerm(text, term);
    QString t = RemoveTerm(text, AmountTerm(row));
    return HasTerm(t, term + QStringLiteral("/100")) ? t : t + term;
}

}  // namespace corvalt::setup::cfgpg
