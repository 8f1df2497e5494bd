/*
 * Reads the summary's amounts from two recordsets, p_ and e_, and decides row by row what is
 * written through the cursor c_. A row definition passes from eval() by way of read() to shows()
 * and then to the cursor, with the read and the write caught separately. Errors meet in fail(),
 * which records them so that the next row can go on or, with strict_ set, throws Strict. The
 * recordsets and the cursor must be set before rows are asked for.
 */
#include "lists/statements/CentRows.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"

namespace corvalt::lists::modLsStPl::cent {

const QString kCentContext = QStringLiteral("frm_CfgLst1::LsStPlCent");

// One list shared by the whole process. fail() only appends, so the code that starts a new summary
// has to empty it.
QStringList& CentFailureList() {
    static QStringList list;
    return list;
}

QString ErrorDetail(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
}

Value CentRows::field(const Rs& rs, const QString& name) const {
    return rs->Fields()->Item(Value(name))->Value();
}

Currency CentRows::money(const Value& v) {
    // An SQL SUM over no values is null, which counts as 0 here.
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

// Works from left to right: "P.sA+P.sB-E.sC" with 100, 20 and 5 gives 115. Blanks are not allowed,
// since a term that does not start with P is looked up in e_ and its first two characters are cut
// off unread. An empty text gives 0.
Currency CentRows::eval(const QString& expr) const {
    Currency total;
    int i = 0;
    while (i < expr.size()) {
        bool minus = false;
        if (expr[i] == QLatin1Char('+') || expr[i] == QLatin1Char('-')) minus = expr[i++] == QLatin1Char('-');
        int j = i;
        while (j < expr.size() && expr[j] != QLatin1Char('+') && expr[j] != QLatin1Char('-')) ++j;
        const QString term = expr.mid(i, j - i);
        const Currency v = money(field(term.startsWith(QLatin1Char('P')) ? p_ : e_, term.mid(2)));
        total = minus ? total - v : total + v;
        i = j;
    }
    return total;
}

Currency CentRows::P(const char* name) const {
    return money(field(p_, QLatin1String(name)));
}

Currency CentRows::E(const char* name) const {
    return money(field(e_, QLatin1String(name)));
}

void CentRows::fail(const QString& what, const corvalt::Error& e) {
    // Strict is not a corvalt::Error, so the catch clauses of read() and guarded() let it through.
    if (strict_) throw Strict{e};
    Host().logError(ErrorDetail(e), kCentContext);
    CentFailureList() << what + QStringLiteral(": ") + ErrorDetail(e);
}

std::optional<Currency> CentRows::read(const QString& what, const std::function<Currency()>& f) {
    try {
        return f();
    } catch (const corvalt::Error& e) {
        fail(what, e);
        return std::nullopt;
    }
}

Currency CentRows::value(const QString& what, const std::function<Currency()>& f) {
    return read(what, f).value_or(Currency());
}

void CentRows::guarded(const QString& what, const std::function<void()>& f) {
    try {
        f();
    } catch (const corvalt::Error& e) {
        fail(what, e);
    }
}

bool CentRows::shows(Show s, const Currency& a) const {
    if (s == Show::Always) return true;
    if (a != Currency()) return true;
    return s == Show::OrZero && cuZero_ == 1;
}

QString CentRows::text(const RowDef& d) const {
    return en_ && d.en ? *d.en : d.ro;
}

void CentRows::row(const QString& t, const std::function<Currency()>& amount, Show show, bool bold) {
    const auto a = read(t, amount);
    if (a && !shows(show, *a)) return;
    guarded(t, [&] {
        c_.put(t, a.value_or(Currency()));
        if (bold) c_.boldCells();
    });
}

void CentRows::row(const RowDef& d) {
    row(text(d), [this, &d] { return eval(d.amount); }, d.show, d.bold);
}

void CentRows::rows(const std::vector<RowDef>& defs) {
    for (const RowDef& d : defs) row(d);
}

void CentRows::two(const QString& t, const std::function<Currency()>& first, const std::function<Currency()>& second,
                   const std::function<bool(const Currency&, const Currency&)>& shown) {
    const auto a = read(t, first);
    const auto b = read(t, second);
    if (a && b && !shown(*a, *b)) return;
    guarded(t, [&] { c_.putTwo(t, a.value_or(Currency()), b.value_or(Currency())); });
}

QString CentRows::ro_en(const QString& ro, const QString& en) const {
    return en_ ? en : ro;
}

}  // namespace corvalt::lists::modLsStPl::cent
