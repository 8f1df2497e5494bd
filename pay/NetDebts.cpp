// The employee's debts in the payroll run: the planned instalments, the dues and
// pension amounts the net pay reads from them, the planned deductions, the
// distribution of the available amount and the rest to pay.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include <QStringList>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordCopy.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "pay/DebtBase.h"
#include "pay/DebtsKept.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/HeldWrites.h"
#include "pay/RunOnce.h"
#include "pay/myModSF.h"
#include "pay/myModSFNet.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace debts;
using corvalt::Currency;
using corvalt::Value;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}
QString amount(const Currency& c) {
    return Num(c.toDouble());
}

// A statement's text over the month's tables or over the archive's, composed once for
// each: `compose` (a lambda of its own at each use) makes it from the tables' prefix.
template <class Compose>
const QString& composedOnce(Compose compose) {
    static const QString month = compose(QStringLiteral("p")), archive = compose(QStringLiteral("pArh"));
    return InArh ? archive : month;
}

// The archive's rows of a debt are told apart by their month too: the month closing
// copies the keys of every month into it as they are.
QString rowCondition(bool archive) {
    return archive ? QStringLiteral(" WHERE IdDato=? AND Cod_Unit=? AND Anul=? AND Luna=?")
                   : QStringLiteral(" WHERE IdDato=?");
}
std::vector<Value> rowKeys(const MonthParams& p, const Value& id, const Value& value) {
    std::vector<Value> v{value, id};
    if (InArh)
        for (const Value& k : monthKeys(p)) v.push_back(k);
    return v;
}

// The column of the food allowance the database names, empty without its function.
QString foodAllowanceField() {
    const QString name = QStringLiteral("GetField_IndHrana");
    return OncePerRun(name,
                      [&name]() -> Value {
                          if (!stravon::CatalogueSnapshot::Of(*DBConn)->ObjectExists(name))
                              return Value(QString());
                          return Value(stravon::CallFunction(DBConn, name).toText().trimmed());
                      })
        .toText();
}

// The planned instalment of one debt row, by the rule the debts window shows.
std::optional<Currency> plan(const MonthParams& p, const PayRecord& rec, int mode, const Dec& P,
                             const Currency& rataPlan, const QString& food) {
    return DebtInstalment(p, mode, P, rataPlan, [&rec](const FieldName& f) { return rec.get(f); }, food);
}

// The updates of a routine go to the server without waiting each for its answer;
// the routine waits once, at its end (bare and untraced, not at all: finish). The
// trace holds what it held when each update waited: the routine's lines up to an
// update are written when that update runs, so that a failing update is the last
// traced and nothing after it is. Where the trace is held for the payroll run's group
// they are written as the update is sent: a failure there has the employee traced
// again.
class SentUpdates {
public:
    // A line for the trace, written with the next update or at the end.
    void line(const std::function<QString()>& compose) {
        if (modApp::IsTraceOn()) pending_.push_back({compose(), std::nullopt});
    }
    // Sends the statement with its values as bound now; `traced`: its text, after
    // `prefix`, is traced as well.
    void send(stravon::DBStatement& st, bool traced, const QString& prefix = QString()) {
        std::vector<Line> lines;
        if (modApp::IsTraceOn()) {
            lines.swap(pending_);
            if (traced) lines.push_back({prefix, st.TextLater()});
        }
        sent_ = true;
        if (lines.empty()) {
            st.Send();
            return;
        }
        if (heldBare()) {
            write(lines);
            st.Send();
            return;
        }
        st.Send([lines = std::move(lines)] { write(lines); });
    }
    // An update that would store what the row already holds, not sent: traced, after
    // `prefix`, where it would have been had it run.
    void unsent(const stravon::DBStatement& st, const QString& prefix) {
        if (modApp::IsTraceOn()) pending_.push_back({prefix, st.TextLater()});
    }
    // Waits for the answers of what was sent (the first failure raises) and traces the
    // lines after the last update. Bare and untraced (the payroll run's computation on
    // PostgreSQL), the answers are read with the employee's others, at the latest with
    // his group's: a failure then has him computed again guarded, where it is met here,
    // his debts read again from the server. Traced, the lines after the last update
    // wait for its answer, so that they follow its lines; but not where the trace is
    // held for the run's group (heldBare), whose lines were written as they were sent.
    void finish() {
        if (sent_) {
            sent_ = false;
            if (!DBConn->StatementsBare() || (modApp::IsTraceOn() && !heldBare())) {
                try {
                    DBConn->WaitForSent();
                } catch (...) {
                    pending_.clear();
                    throw;
                }
            }
        }
        const std::vector<Line> lines = std::move(pending_);
        pending_.clear();
        write(lines);
    }
    // At a failure of the routine: an update that failed before it is the failure
    // raised, as it was raised first; else the lines traced before it are written.
    corvalt::Error failure(const corvalt::Error& own) {
        try {
            finish();
        } catch (...) {
            return CurrentError();
        }
        return own;
    }

private:
    // Bare with the trace held (the payroll run's grouped computation on PostgreSQL):
    // the lines go to the held records as each update is sent, and nobody waits for
    // its answer here. A failure has the employee computed again guarded, his held
    // records dropped and traced again.
    static bool heldBare() { return DBConn->StatementsBare() && modApp::ExecLogHold::Current(); }
    // A line of the trace: a text, or a statement's text after it (written out on
    // the trace's thread).
    struct Line {
        QString text;
        std::optional<stravon::StatementText> statement;
    };
    static void write(const std::vector<Line>& lines) {
        for (const Line& l : lines)
            if (l.statement)
                modApp::WriteExecLogLater([prefix = l.text, st = *l.statement] { return prefix + st(); });
            else
                modApp::WriteExecLog(l.text);
    }

    std::vector<Line> pending_;
    bool sent_ = false;
};

// A total of the employee's debts of one deduction kind: of a column, or (no column)
// of the instalments the month deducts for them.
struct DuesKind {
    int seDed;
    const char* column;  // null: the month's instalments
    const char* function;  // for the failure record
    const char* logText;
    const char* boxText;
    bool traced;
};

// True when the run knows the employee has no debt of the month: his statements over
// them would find no row.
bool noDebts(const MonthParams& p, const Value& marca) {
    return marca.isNumeric() && HasNoRows(p, EmployeeTable::Debts, marca.toInt32());
}
// No debts, and nothing of the routine's statement to trace (`traced`: it traces its
// text): the statement need not even be composed.
bool nothingToAsk(const MonthParams& p, const Value& marca, bool traced) {
    return !(traced && modApp::IsTraceOn()) && noDebts(p, marca);
}

// What the distribution deducts of a debt row at most this month: its instalment, or
// its ceiling when it has one above 0 that the instalment passes. Null: no instalment.
const QString& instalmentSql() {
    static const QString s =
        QStringLiteral("case when Da.Rata_Max>0 and Da.Rata_Plan>Da.Rata_Max then Da.Rata_Max else Da.Rata_Plan end");
    return s;
}
std::optional<Currency> instalment(const DebtRow& r) {
    if (!present(r.rataPlan)) return std::nullopt;
    const Currency plan = r.rataPlan.toCurrency();
    const bool capped = present(r.rataMax) && r.rataMax.toCurrency() > Currency() && plan > r.rataMax.toCurrency();
    return capped ? r.rataMax.toCurrency() : plan;
}

Currency money0(const Value& v) {
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

// What the distribution deducts of one debt row, the rows taken in its order (Secv,
// Cod_Dato, Cod_Bene) with `rem` the amount still to be distributed before it, which
// the share lowers; `first`: the row is the first of the order.
struct Share {
    Currency paid;
    bool traced = true;  // not a row after Secv 0 once nothing is left
    std::optional<std::pair<Currency, Currency>> cut;  // the loan's plan and its open balance
    std::optional<Currency> restBefore;  // a row of Secv 0: what was left before it
};
Share shareOf(const DebtRows& f, bool first, Currency& rem) {
    Share s;
    Currency planned = money0(f.get(kRataPlan));
    if (first && f.get(kTipDato).toInt16() == 2) {
        // A loan's last instalment is what is still open.
        const Currency open = money0(f.get(kTotDato)) - money0(f.get(kTotPlat));
        if (planned > open) {
            const Currency was = planned;
            planned = money(Rot(open.toDouble(), 3, 1));
            s.cut.emplace(was, planned);
        }
    }
    const Currency max = money0(f.get(kRataMax));
    const Currency r = max > Currency() && max <= planned ? max : planned;
    if (f.get(kSecv).toInt16() == 0) {
        s.restBefore = rem;
        s.paid = rem >= r ? r : rem;
    } else if (rem > Currency()) {
        s.paid = r < rem ? r : rem;
    } else {
        s.traced = false;
    }
    rem -= s.paid;
    return s;
}

// The deduction kinds whose amount withheld lowers the taxable base, by their Se_Ded:
// union dues, association dues, health premiums. The private pension (3) is deducted
// at its plans.
constexpr int kWithheldKinds[] = {1, 2, 4};

// During the net pay done again (WithDuesWithheld): for the employee, the amount each
// withheld kind is deducted at, and the amount each kind's function gave the pass.
struct DuesOfThePass {
    bool active = false;
    int32_t marca = 0;
    std::array<std::optional<Currency>, 5> at;
    std::array<std::optional<Currency>, 5> given;
};
DuesOfThePass& duesOfThePass() {
    static DuesOfThePass d;
    return d;
}

// The amount of kind `seDed` the pass deducts instead of its instalments; none
// outside a pass again.
std::optional<Currency> passAmount(const Value& marca, int seDed) {
    const DuesOfThePass& d = duesOfThePass();
    if (!d.active || !marca.isNumeric() || marca.toInt32() != d.marca || seDed < 0 || seDed > 4) return std::nullopt;
    return d.at[size_t(seDed)];
}
void noteGiven(const Value& marca, int seDed, const Currency& amount) {
    DuesOfThePass& d = duesOfThePass();
    if (d.active && marca.isNumeric() && marca.toInt32() == d.marca && seDed >= 0 && seDed <= 4)
        d.given[size_t(seDed)] = amount;
}

Currency duesOfKind(const MonthParams& p, const PayRecord& rec, const DuesKind& k) {
    CallScope scope(k.function);
    Value marca;
    try {
        marca = rec[fields::kMarca].value();
        if (nothingToAsk(p, marca, k.traced)) return Currency();
        // The text of each kind over the month's tables or the archive's, composed once.
        static QString texts[2][5];
        QString composed;
        QString& sql = k.seDed >= 0 && k.seDed < 5 ? texts[InArh ? 1 : 0][k.seDed] : composed;
        if (sql.isEmpty())
            sql = QStringLiteral("SELECT SUM(") +
                  (k.column ? QStringLiteral("Da.") + QLatin1String(k.column) : instalmentSql()) +
                  QStringLiteral(") as SRataPlan FROM ") + prefix() + QStringLiteral("Datorii Da,") + prefix() +
                  QStringLiteral(
                      "CodDat CD WHERE Da.Cod_Unit=? AND Da.Anul=? AND Da.Luna=? AND "
                      "Da.Cod_Unit=CD.Cod_Unit AND Da.Anul=CD.Anul AND Da.Luna=CD.Luna AND "
                      "Da.Cod_Dato=CD.Cod_Dato AND CD.Se_Ded=? AND Marca=?");
        const auto st = stravon::Kept(DBConn, sql);
        std::vector<Value> values = monthKeys(p);
        values.emplace_back(int16_t(k.seDed));
        values.push_back(marca);
        st->BindAll(values);
        if (k.traced) modApp::WriteExecLog(*st);
        if (noDebts(p, marca)) return Currency();
        if (const std::vector<DebtRow>* kept = keptDebts(p, marca)) {
            // SUM over the coded rows of the kind; Null (0) when none has a value.
            Currency sum;
            for (const DebtRow& r : *kept) {
                if (!r.coded || !r.seDed.isNumeric() || r.seDed.toDouble() != k.seDed) continue;
                if (!k.column) {
                    if (const std::optional<Currency> i = instalment(r)) sum += *i;
                    continue;
                }
                const Value v = r.get(QLatin1String(k.column));
                if (present(v)) sum += v.toCurrency();
            }
            return sum;
        }
        auto rs = st->Query();
        if (!rs || rs->Eof()) return Currency();
        const Value v = rs->Fields()->Item(QStringLiteral("SRataPlan"))->Value();
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        scope.fail(e);
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QLatin1String(k.logText) + who, e.numberAndDescription());
        Tell(QLatin1String(k.boxText) + who + kLf2 + e.numberAndDescription(), kTitle, kStopIcon);
        return Currency();
    }
}

// The amount of a kind the net pay deducts: its instalments, or in the net pay done
// again the amount the distribution withholds (WithDuesWithheld).
Currency dues(const MonthParams& p, const PayRecord& rec, const DuesKind& k) {
    // Outside a pass again the routine reads the employee's number itself, and reports
    // a record without one.
    Value marca;
    if (duesOfThePass().active) marca = rec[fields::kMarca].value();
    const std::optional<Currency> at = passAmount(marca, k.seDed);
    const Currency c = at ? *at : duesOfKind(p, rec, k);
    noteGiven(marca, k.seDed, c);
    return c;
}

// Logs a failure of the deduction routines and raises it again for the caller.
[[noreturn]] void reraise(const corvalt::Error& e, const QString& text, const QString& detail) {
    Host().logError(text, detail);
    throw e;
}
[[noreturn]] void reraise(const QString& text, const QString& detail) {
    reraise(CurrentError(), text, detail);
}

}  // namespace

void kDatorii(const MonthParams& p, const PayRecord& rec, const PayRecord&) {
    CallScope scope("kDatorii");
    Value marca;
    SentUpdates sent;
    try {
        marca = rec[fields::kMarca].value();
        const QString food = foodAllowanceField();
        if (nothingToAsk(p, marca, true)) return;
        const auto debts = stravon::Kept(DBConn, composedOnce([](const QString& prefix) {
            return QStringLiteral("SELECT CD.Cod_Dato,Da.IdDato,Da.Mod_Calc,Da.Proc_Dato,Da.Rata_Plan FROM ") +
                   prefix + QStringLiteral("CodDat CD,") + prefix +
                   QStringLiteral(
                       "Datorii Da WHERE CD.Cod_Unit=? AND CD.Anul=? AND CD.Luna=? AND "
                       "CD.Cod_Unit=Da.Cod_Unit AND CD.Anul=Da.Anul AND CD.Luna=Da.Luna AND "
                       "CD.Cod_Dato=Da.Cod_Dato AND Da.Mod_Calc>=0 AND Da.Marca=? ORDER BY Da.IdDato");
        }));
        std::vector<Value> values = monthKeys(p);
        values.push_back(marca);
        debts->BindAll(values);
        modApp::WriteExecLog(*debts);
        if (noDebts(p, marca)) return;
        std::optional<DebtRows> rows;
        if (std::vector<DebtRow>* kept = keptDebts(p, marca)) {
            // The coded rows of a mode not below 0, by IdDato.
            std::vector<DebtRow*> chosen;
            for (DebtRow& r : *kept)
                if (r.coded && r.modCalc.isNumeric() && r.modCalc.toDouble() >= 0) chosen.push_back(&r);
            std::sort(chosen.begin(), chosen.end(),
                      [](const DebtRow* a, const DebtRow* b) { return a->idDato.toDouble() < b->idDato.toDouble(); });
            rows.emplace(std::move(chosen));
        } else {
            rows.emplace(debts->Query());
        }
        if (rows->eof()) return;
        std::shared_ptr<stravon::DBStatement> update;
        for (; !rows->eof(); rows->next()) {
            const Value id = rows->get(kIdDato);
            const int mode = rows->get(kModCalc).toInt16();
            const Value proc = rows->get(kProcDato);
            const Dec P = proc.isNull() || proc.isEmpty() ? Dec() : Dec::fromValue(proc, "kDatorii");
            const Value rataPlan = rows->get(kRataPlan);
            const std::optional<Currency> r =
                plan(p, rec, mode, P, rataPlan.isNull() ? Currency() : rataPlan.toCurrency(), food);
            if (!r) continue;
            DebtRow* k = rows->kept();
            // The instalment an earlier routine of the employee stored as it is now needs
            // no statement; with the trace on each one is traced all the same.
            const bool stored = k && k->planWritten && k->rataPlan.toCurrency() == *r;
            if (stored && !modApp::IsTraceOn()) continue;
            if (!update)
                update = stravon::Kept(DBConn, composedOnce([](const QString& prefix) {
                    return QStringLiteral("UPDATE ") + prefix + QStringLiteral("Datorii SET Rata_Plan=?") +
                           rowCondition(prefix == QStringLiteral("pArh"));
                }));
            update->BindAll(rowKeys(p, id, Value(*r)));
            // In the payroll run the copy's row answers for it, and his group's statement
            // writes it with the others'.
            if (stored || (k && HoldWrite(HeldColumn::DebtPlan, id, Value(*r)))) {
                sent.unsent(*update, QStringLiteral("kDatorii: "));
                if (stored) continue;
            } else {
                sent.send(*update, true, QStringLiteral("kDatorii: "));
            }
            if (k) {
                k->rataPlan = Value(*r);
                k->planWritten = true;
            }
        }
        sent.finish();
    } catch (...) {
        const corvalt::Error e = sent.failure(CurrentError());
        forgetDebts();
        scope.fail(e);
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QStringLiteral("Eroare la calculul retinerilor - kDatorii-Marca") + who, e.numberAndDescription());
        Tell(QStringLiteral("Eroare la calculul retinerilor - Marca:") + who + kLf2 + e.numberAndDescription(),
                          kTitle, kStopIcon);
    }
}

// The dues and the premiums are those the month's own deductions take: their rows'
// instalments as planned for the month (by kDatorii, before the net pay), and where the
// net pay leaves less for them, what the distribution withholds (WithDuesWithheld);
// never what an earlier computation of the month paid, so that computing the month
// again gives it again.
Currency CalcSind(const MonthParams& p, const PayRecord& rec) {
    return dues(p, rec,
                {1, nullptr, "CalcSind", "Eroare de calcul - MyModSF::CalcSind - Marca - ",
                 "Eroare la calculul cotizatiei sindicale - Marca - ", false});
}

Currency CalcAsPr(const MonthParams& p, const PayRecord& rec) {
    return dues(p, rec,
                {2, nullptr, "CalcAsPr", "Eroare de calcul - MyModSF::CalcAsPr - Marca - ",
                 "Eroare la calculul cotizatiei as. prof. - Marca - ", false});
}

Currency CalcPenP(const MonthParams& p, const PayRecord& rec) {
    if (Num0(p.CuAlteDed) == 0) return Currency();
    return dues(p, rec,
                {3, "Rata_Plan", "CalcPenP", "Eroare de calcul <-- MyModSF::CalcPenP - Marca - ",
                 "Eroare la calculul deducerii PP - Marca - ", true});
}

Currency CalcPenS(const MonthParams& p, const PayRecord& rec) {
    return dues(p, rec,
                {4, nullptr, "CalcPenS", "Eroare de calcul <-- MyModSF::CalcPenS - Marca - ",
                 "Eroare la calculul deducerii SP - Marca - ", false});
}

Currency CalcDeRetinut(const MonthParams& p, int32_t marca) {
    try {
        if (noDebts(p, Value(marca))) return Currency();
        const auto st = stravon::Kept(DBConn, composedOnce([](const QString& prefix) {
            return QStringLiteral("SELECT SUM(case when Rata_Max>0 and Rata_Plan>Rata_Max then "
                                  "Rata_Max else Rata_Plan end) AS xRP FROM ") +
                   prefix + QStringLiteral("Datorii WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca = ?");
        }));
        std::vector<Value> values = monthKeys(p);
        values.emplace_back(marca);
        st->BindAll(values);
        if (const std::vector<DebtRow>* kept = keptDebts(p, Value(marca))) {
            // The instalment, or its ceiling when it has one above 0 that the instalment passes.
            Currency sum;
            for (const DebtRow& r : *kept)
                if (const std::optional<Currency> i = instalment(r)) sum += *i;
            return sum;
        }
        auto rs = st->Query();
        if (!rs || rs->Eof()) return Currency();
        const Value v = rs->Fields()->Item(QStringLiteral("xRP"))->Value();
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    } catch (...) {
        reraise(QStringLiteral("Nu s-au putut calcula datoriile - Marca:") + QString::number(marca), QString());
    }
}

Currency CalcRetineri(const MonthParams& p, int32_t marca, Currency available) {
    SentUpdates sent;
    try {
        if (noDebts(p, Value(marca))) return Currency();
        const auto st = stravon::Kept(DBConn, composedOnce([](const QString& prefix) {
            return QStringLiteral("SELECT * FROM ") + prefix +
                   QStringLiteral("Datorii WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                  "Marca=? ORDER BY Secv,Cod_Dato,Cod_Bene,IdDato");
        }));
        std::vector<Value> values = monthKeys(p);
        values.emplace_back(marca);
        st->BindAll(values);
        std::optional<DebtRows> rows;
        if (std::vector<DebtRow>* kept = keptDebts(p, Value(marca))) {
            std::vector<DebtRow*> all;
            for (DebtRow& r : *kept) all.push_back(&r);
            rows.emplace(std::move(all));
        } else {
            rows.emplace(st->Query());
        }
        if (rows->eof()) return Currency();
        const auto update = stravon::Kept(DBConn, composedOnce([](const QString& prefix) {
            return QStringLiteral("UPDATE ") + prefix + QStringLiteral("Datorii SET Rata_Plat=?") +
                   rowCondition(prefix == QStringLiteral("pArh"));
        }));
        const auto pay = [&](const Value& id, const Currency& paid, bool traced) {
            update->BindAll(rowKeys(p, id, Value(paid)));
            DebtRow* k = rows->kept();
            if (k && HoldWrite(HeldColumn::DebtPaid, id, Value(paid))) {
                if (traced) sent.unsent(*update, QString());
            } else {
                sent.send(*update, traced);
            }
            if (k) k->rataPlat = Value(paid);
        };
        if (available < Currency()) {
            for (; !rows->eof(); rows->next()) pay(rows->get(kIdDato), Currency(), true);
            sent.finish();
            return Currency();
        }
        Currency rem = available, total;
        bool first = true;
        for (; !rows->eof(); rows->next()) {
            const Share s = shareOf(*rows, first, rem);
            first = false;
            if (s.cut) {
                sent.line([&] { return QStringLiteral("Rata_Plan = ") + amount(s.cut->first); });
                sent.line([&] { return QStringLiteral("Rata_Plan = ") + amount(s.cut->second); });
            }
            if (s.restBefore) sent.line([&] { return QStringLiteral("Rest = ") + amount(*s.restBefore); });
            total += s.paid;
            pay(rows->get(kIdDato), s.paid, s.traced);
        }
        sent.finish();
        return total;
    } catch (...) {
        const corvalt::Error e = sent.failure(CurrentError());
        forgetDebts();
        reraise(e, QStringLiteral("Nu s-au putut calcula retinerile - Marca:") + QString::number(marca),
                QStringLiteral("[%1]-").arg(e.number()) + e.description());
    }
}

namespace {

// What the distribution of `available` over the employee's debts withholds of each
// deduction kind (by Se_Ded; the rows without a code of the month count for none), as
// CalcRetineri distributes it, without writing a row.
std::array<Currency, 5> withheldByKind(const MonthParams& p, int32_t marca, const Currency& available) {
    std::array<Currency, 5> by{};
    std::vector<DebtRow> read;
    std::vector<DebtRow>* rows = keptDebts(p, Value(marca));
    if (!rows) {
        const auto st = stravon::Kept(DBConn, QStringLiteral("SELECT ") + debtColumns() + QStringLiteral(" FROM ") +
                                                  debtsFrom() +
                                                  QStringLiteral("Da.Marca=? ORDER BY Da.Secv,Da.Cod_Dato,"
                                                                 "Da.Cod_Bene,Da.IdDato"));
        std::vector<Value> values = monthKeys(p);
        values.emplace_back(marca);
        for (auto rs = st->Query(values); rs && !rs->Eof(); rs->MoveNext()) {
            DebtRow r;
            readDebtRow(*rs->Fields(), 0, r);
            read.push_back(std::move(r));
        }
        rows = &read;
    }
    if (available < Currency()) return by;
    std::vector<DebtRow*> all;
    for (DebtRow& r : *rows) all.push_back(&r);
    DebtRows order(std::move(all));
    Currency rem = available;
    bool first = true;
    for (; !order.eof(); order.next()) {
        const Share s = shareOf(order, first, rem);
        first = false;
        const DebtRow& r = *order.kept();
        if (!r.coded || !r.seDed.isNumeric()) continue;
        const double kind = r.seDed.toDouble();
        if (kind >= 0 && kind <= 4) by[size_t(kind)] += s.paid;
    }
    return by;
}

}  // namespace

bool WithDuesWithheld(const MonthParams& p, const PayRecord& rec, const std::function<bool()>& pass) {
    const Value marca = rec[fields::kMarca].value();
    if (!marca.isNumeric() || noDebts(p, marca)) return pass();
    const stravon::DBRecordCopy before(*rec.recordset());
    struct Reset {
        ~Reset() { duesOfThePass() = DuesOfThePass(); }
    } reset;
    DuesOfThePass& d = duesOfThePass();
    d = DuesOfThePass();
    d.active = true;
    d.marca = marca.toInt32();
    // From the instalments down: each pass deducts at most what the one before did, so
    // that the passes end, at the largest amounts the distribution withholds in full.
    for (;;) {
        d.given = {};
        if (!pass()) return false;
        std::array<Currency, 5> withheld;
        try {
            withheld = withheldByKind(p, d.marca, nz(rec, fields::kDisponibil) + nz(rec, fields::kPremSpec));
        } catch (const corvalt::Error&) {
            // The distribution reads the same rows and reports what fails there.
            return true;
        }
        bool again = false;
        for (const int k : kWithheldKinds) {
            const std::optional<Currency>& given = d.given[size_t(k)];
            if (!given || withheld[size_t(k)] >= *given) continue;
            d.at[size_t(k)] = withheld[size_t(k)];
            again = true;
            modApp::WriteExecLog([&] {
                return QStringLiteral("kcalcdisp din nou: Se_Ded ") + QString::number(k) + QStringLiteral(" retinut = ") +
                       amount(withheld[size_t(k)]) + QStringLiteral(" in loc de ") + amount(*given);
            });
        }
        if (!again) return true;
        before.restore(*rec.recordset());
    }
}

void CalcRestPl(const MonthParams& p, const PayRecord& rec) {
    Value marca;
    try {
        marca = rec[fields::kMarca].value();
        Currency rest = nz(rec, fields::kDisponibil) - nz(rec, fields::kRetineri) +
                        nz(rec, fields::kPremSpec) + nz(rec, fields::kRegulImpo) +
                        nz(rec, fields::kDifRestPl) + nz(rec, fields::kDifRestPl2) +
                        nz(rec, fields::kNeimpo) + nz(rec, fields::kDobanda1) + nz(rec, fields::kDobanda2) +
                        nz(rec, fields::kAlteimpo);
        // The elements of "Alte sume" added to the rest to pay (the professional expenses).
        for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
            if (schema::kOtherSums[i].gross == schema::GrossMove::WithRest) rest += nz(rec, fields::kOtherSumColumns[i]);
        if (p.TichCadouContrib == 1) rest -= nz(rec, fields::kValTichCadou);
        if (Num0(p.ModCReal) != 99) rest -= nz(rec, fields::kBenef);
        if (p.TipAcoTichMasa == 1) rest += nz(rec, fields::kValTichMasa);
        rec[fields::kRestPlata].set(rest);
        if (Num0(p.CuRestPlCard) > 0 && rest > Currency() && Num0(rec[fields::kCodBanca].value()) > 0) {
            rec[fields::kRestPlCard].set(rest);
            rec[fields::kRestPlata].set(Currency());
        } else {
            rec[fields::kRestPlCard].set(Currency());
        }
    } catch (...) {
        const corvalt::Error e = CurrentError();
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QStringLiteral("Eroare de calcul <-- MyModSF::CalcRestPl - Marca - ") + who,
                        e.numberAndDescription());
        Tell(QStringLiteral("Eroare la calculul restului de plata - Marca - ") + who + kLf2 +
                              e.numberAndDescription(),
                          kTitle, kStopIcon);
        throw e;
    }
}

}  // namespace myModSF

}  // namespace corvalt::pay
