// The employee's debts in the payroll run: the planned instalments, the dues and
// pension amounts the net pay reads from them, the planned deductions, the
// distribution of the available amount and the rest to pay.
#include <map>
#include <memory>
#include <optional>

#include <QStringList>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/RunOnce.h"
#include "pay/myModSF.h"
#include "pay/myModSFNet.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}
QString amount(const Currency& c) {
    return Num(c.toDouble());
}
Currency whole(const Currency& c) {
    return money(Rot(c.toDouble(), 0, 1));
}

QString p() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}
std::vector<Value> monthKeys() {
    return {Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s)};
}

// The archive's rows of a debt are told apart by their month too: the month closing
// copies the keys of every month into it as they are.
QString rowCondition() {
    return InArh ? QStringLiteral(" WHERE IdDato=? AND Cod_Unit=? AND Anul=? AND Luna=?") : QStringLiteral(" WHERE IdDato=?");
}
std::vector<Value> rowKeys(const Value& id, const Value& value) {
    std::vector<Value> v{value, id};
    if (InArh)
        for (const Value& k : monthKeys()) v.push_back(k);
    return v;
}

#define F(id, name) const FieldName id(name)
F(fMarca, "Marca");
F(fSalar, "Salar");
F(fSalBaza, "SalBaza");
F(fBrut, "Brut");
F(fCastigBrut, "CastigBrut");
F(fSumeScutImp, "SumeScutImp");
F(fTarifOrar, "TarifOrar");
F(fOreEfLuc, "OreEfLuc");
F(fOreZi, "Ore_Zi");
F(fZConc, "ZConc");
F(fZEvFam, "ZEvFam");
F(fZOblig, "ZOblig");
F(fZDeleg, "Zdeleg");
F(fZile75, "Zile75");
F(fZStudii, "ZStudii");
F(fCiSom, "CiSom");
F(fDifCiSom, "DifCiSom");
F(fCiCAS, "CiCAS");
F(fDifCiCAS, "DifCiCAS");
F(fCiAsS, "CiAsS");
F(fDifCiAsS, "DifCiAsS");
F(fImpozitLC, "ImpozitLC");
F(fDifImp, "DifImp");
F(fValBrutDim, "ValBrutDimL118");
F(fValCastigBrutDim, "ValCastigBrutDimL118");
F(fComExam, "comexam");
F(fDisponibil, "Disponibil");
F(fRetineri, "Retineri");
F(fPremSpec, "PremSpec");
F(fRegulImpo, "RegulImpo");
F(fDifRestPl, "DifRestPl");
F(fDifRestPl2, "DifRestPl2");
F(fNeimpo, "Neimpo");
F(fCheltuieliProf, "CheltuieliProf");
F(fDobanda1, "dobanda1");
F(fDobanda2, "dobanda2");
F(fAlteImpo, "alteimpo");
F(fValTichCadou, "ValTichCadou");
F(fBenef, "Benef");
F(fValTichMasa, "ValTichMasa");
F(fCodBanca, "CodBanca");
F(fRestPlata, "RestPlata");
F(fRestPlCard, "RestPlCard");
#undef F

// A field named by the database, made once for the program.
const FieldName& named(const QString& name) {
    static std::map<QString, std::unique_ptr<FieldName>> made;
    std::unique_ptr<FieldName>& f = made[name.toLower()];
    if (!f) f = std::make_unique<FieldName>(name);
    return *f;
}

double num(const PayRecord& r, const FieldName& f) {
    return r.number(f);
}
Dec dec(const PayRecord& r, const FieldName& f) {
    return Dec::fromValue(r.get(f), "kDatorii");
}
// P x base / 100, exactly, held as money.
Currency percentOf(const Dec& p, const Dec& base) {
    return money((p * base).shifted(2));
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

// The planned instalment of one debt row; none for a mode beyond the list.
std::optional<Currency> plan(const PayRecord& rec, int mode, const Dec& P, const Currency& rataPlan, const QString& food) {
    const bool newLei = GCf_InRon != 0;
    const bool reduced = newLei && GCf_DimBrutL118 != 0;
    Currency r;
    switch (mode) {
        case 0: r = whole(rataPlan); break;
        case 1: {
            const Dec s = dec(rec, fSalar);
            r = percentOf(P, reduced ? s - s * Dec(25, 2) : s);
            break;
        }
        case 2: {
            const Dec s = dec(rec, fSalBaza);
            r = percentOf(P, reduced ? s - s * Dec(25, 2) : s);
            break;
        }
        case 3: r = percentOf(P, dec(rec, fBrut)); break;
        case 4: r = percentOf(P, dec(rec, fCastigBrut)); break;
        case 5: r = percentOf(P, dec(rec, fCastigBrut) - dec(rec, fSumeScutImp)); break;
        case 6: {
            const double z = Num0(GCf_CuStudPl) > 0 ? num(rec, fZStudii) : 0;
            const double days = num(rec, fZConc) + num(rec, fZEvFam) + num(rec, fZOblig) + num(rec, fZDeleg) +
                                num(rec, fZile75) + z;
            r = money(P.toDouble() * num(rec, fTarifOrar) * (num(rec, fOreEfLuc) + num(rec, fOreZi) * days) / 100);
            break;
        }
        case 7: {
            const double net = num(rec, fCastigBrut) - num(rec, fCiSom) - num(rec, fDifCiSom) - num(rec, fCiCAS) -
                               num(rec, fDifCiCAS) - num(rec, fCiAsS) - num(rec, fDifCiAsS) - num(rec, fImpozitLC) -
                               num(rec, fDifImp);
            r = money(P.toDouble() * net / 100);
            break;
        }
        // Modes 8 and 9 have no formula of their own in old lei: the same bases serve.
        case 8: r = percentOf(P, dec(rec, fBrut) + dec(rec, fValBrutDim)); break;
        case 9: r = percentOf(P, dec(rec, fCastigBrut) + dec(rec, fValCastigBrutDim)); break;
        case 10:
            r = food.isEmpty() ? Currency() : whole(percentOf(P, dec(rec, fBrut) - dec(rec, named(food))));
            break;
        case 11:
            r = food.isEmpty() ? Currency() : whole(percentOf(P, dec(rec, fCastigBrut) - dec(rec, named(food))));
            break;
        case 12: r = whole(percentOf(P, dec(rec, fBrut) - dec(rec, fComExam))); break;
        case 13: r = whole(percentOf(P, dec(rec, fCastigBrut) - dec(rec, fComExam))); break;
        default: return std::nullopt;  // beyond the list: the row keeps its plan
    }
    if (newLei && r > Currency() && r < Currency::fromInt(1)) return Currency::fromInt(1);
    return whole(r);
}

// The updates of a routine go to the server without waiting each for its answer;
// the routine waits once, at its end. The trace holds what it held when each update
// waited: the routine's lines up to an update are written when that update runs, so
// that a failing update is the last traced and nothing after it is.
class SentUpdates {
public:
    // A line for the trace, written with the next update or at the end.
    void line(const std::function<QString()>& compose) {
        if (modApp::IsTraceOn()) pending_ << compose();
    }
    // Sends the statement with its values as bound now; `traced`: its text, after
    // `prefix`, is traced as well.
    void send(stravon::DBStatement& st, bool traced, const QString& prefix = QString()) {
        QStringList lines;
        if (modApp::IsTraceOn()) {
            lines.swap(pending_);
            if (traced) lines << prefix + st.Text();
        }
        sent_ = true;
        if (lines.isEmpty()) {
            st.Send();
            return;
        }
        st.Send([lines] {
            for (const QString& l : lines) modApp::WriteExecLog(l);
        });
    }
    // Waits for the answers of what was sent (the first failure raises) and traces the
    // lines after the last update.
    void finish() {
        if (sent_) {
            sent_ = false;
            try {
                DBConn->WaitForSent();
            } catch (...) {
                pending_.clear();
                throw;
            }
        }
        const QStringList lines = std::move(pending_);
        pending_.clear();
        for (const QString& l : lines) modApp::WriteExecLog(l);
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
    QStringList pending_;
    bool sent_ = false;
};

// A total of the employee's debts of one deduction kind.
struct DuesKind {
    int seDed;
    const char* column;
    const char* function;  // for the failure record
    const char* logText;
    const char* boxText;
    bool traced;
};

// True when the run knows the employee has no debt of the month: his statements over
// them would find no row.
bool noDebts(const Value& marca) {
    return marca.isNumeric() && HasNoRows(EmployeeTable::Debts, marca.toInt32());
}

Currency dues(const PayRecord& rec, const DuesKind& k) {
    CallScope scope(k.function);
    Value marca;
    try {
        marca = rec.get(fMarca);
        const QString sql = QStringLiteral("SELECT SUM(Da.") + QLatin1String(k.column) +
                            QStringLiteral(") as SRataPlan FROM ") + p() + QStringLiteral("Datorii Da,") + p() +
                            QStringLiteral("CodDat CD WHERE Da.Cod_Unit=? AND Da.Anul=? AND Da.Luna=? AND "
                                           "Da.Cod_Unit=CD.Cod_Unit AND Da.Anul=CD.Anul AND Da.Luna=CD.Luna AND "
                                           "Da.Cod_Dato=CD.Cod_Dato AND CD.Se_Ded=? AND Marca=?");
        const auto st = stravon::Kept(DBConn, sql);
        std::vector<Value> values = monthKeys();
        values.emplace_back(int16_t(k.seDed));
        values.push_back(marca);
        st->BindAll(values);
        if (k.traced) modApp::WriteExecLog([&st] { return st->Text(); });
        if (noDebts(marca)) return Currency();
        auto rs = st->Query();
        if (!rs || rs->Eof()) return Currency();
        const Value v = rs->Fields()->Item(QStringLiteral("SRataPlan"))->Value();
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        scope.fail(e);
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QLatin1String(k.logText) + who, e.numberAndDescription());
        Host().messageBox(QLatin1String(k.boxText) + who + kLf2 + e.numberAndDescription(), kTitle, kStopIcon);
        return Currency();
    }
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

void kDatorii(const PayRecord& rec, const PayRecord&) {
    CallScope scope("kDatorii");
    Value marca;
    SentUpdates sent;
    try {
        marca = rec.get(fMarca);
        const QString food = foodAllowanceField();
        const auto debts = stravon::Kept(
            DBConn,
            QStringLiteral("SELECT CD.Cod_Dato,Da.IdDato,Da.Mod_Calc,Da.Proc_Dato,Da.Rata_Plan FROM ") + p() +
                QStringLiteral("CodDat CD,") + p() +
                QStringLiteral(
                    "Datorii Da WHERE CD.Cod_Unit=? AND CD.Anul=? AND CD.Luna=? AND "
                    "CD.Cod_Unit=Da.Cod_Unit AND CD.Anul=Da.Anul AND CD.Luna=Da.Luna AND "
                    "CD.Cod_Dato=Da.Cod_Dato AND Da.Mod_Calc>=0 AND Da.Marca=? ORDER BY Da.IdDato"));
        std::vector<Value> values = monthKeys();
        values.push_back(marca);
        debts->BindAll(values);
        modApp::WriteExecLog([&debts] { return debts->Text(); });
        if (noDebts(marca)) return;
        auto rs = debts->Query();
        if (!rs || rs->Eof()) return;
        std::shared_ptr<stravon::DBStatement> update;
        for (; !rs->Eof(); rs->MoveNext()) {
            stravon::DBFields& f = *rs->Fields();
            const Value id = f.Item(QStringLiteral("IdDato"))->Value();
            const int mode = f.Item(QStringLiteral("Mod_Calc"))->Value().toInt16();
            const Value proc = f.Item(QStringLiteral("Proc_Dato"))->Value();
            const Dec P = proc.isNull() || proc.isEmpty() ? Dec() : Dec::fromValue(proc, "kDatorii");
            const Value rataPlan = f.Item(QStringLiteral("Rata_Plan"))->Value();
            const std::optional<Currency> r =
                plan(rec, mode, P, rataPlan.isNull() ? Currency() : rataPlan.toCurrency(), food);
            if (!r) continue;
            if (!update)
                update =
                    stravon::Kept(DBConn, QStringLiteral("UPDATE ") + p() +
                                              QStringLiteral("Datorii SET Rata_Plan=?") + rowCondition());
            update->BindAll(rowKeys(id, Value(*r)));
            sent.send(*update, true, QStringLiteral("kDatorii: "));
        }
        sent.finish();
    } catch (...) {
        const corvalt::Error e = sent.failure(CurrentError());
        scope.fail(e);
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QStringLiteral("Eroare la calculul retinerilor - kDatorii-Marca") + who, e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la calculul retinerilor - Marca:") + who + kLf2 + e.numberAndDescription(),
                          kTitle, kStopIcon);
    }
}

Currency CalcSind(const PayRecord& rec) {
    return dues(rec, {1, "Rata_Plat", "CalcSind", "Eroare de calcul - MyModSF::CalcSind - Marca - ",
                      "Eroare la calculul cotizatiei sindicale - Marca - ", false});
}

Currency CalcAsPr(const PayRecord& rec) {
    return dues(rec, {2, "Rata_Plat", "CalcAsPr", "Eroare de calcul - MyModSF::CalcAsPr - Marca - ",
                      "Eroare la calculul cotizatiei as. prof. - Marca - ", false});
}

Currency CalcPenP(const PayRecord& rec) {
    if (Num0(GCf_CuAlteDed) == 0) return Currency();
    return dues(rec, {3, "Rata_Plan", "CalcPenP", "Eroare de calcul <-- MyModSF::CalcPenP - Marca - ",
                      "Eroare la calculul deducerii PP - Marca - ", true});
}

Currency CalcPenS(const PayRecord& rec) {
    return dues(rec, {4, "Rata_Plat", "CalcPenS", "Eroare de calcul <-- MyModSF::CalcPenS - Marca - ",
                      "Eroare la calculul deducerii SP - Marca - ", false});
}

Currency CalcDeRetinut(int32_t marca) {
    try {
        const auto st = stravon::Kept(
            DBConn, QStringLiteral("SELECT SUM(case when Rata_Max>0 and Rata_Plan>Rata_Max then "
                                   "Rata_Max else Rata_Plan end) AS xRP FROM ") +
                        p() +
                        QStringLiteral("Datorii WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                       "Marca = ?"));
        std::vector<Value> values = monthKeys();
        values.emplace_back(marca);
        st->BindAll(values);
        if (noDebts(Value(marca))) return Currency();
        auto rs = st->Query();
        if (!rs || rs->Eof()) return Currency();
        const Value v = rs->Fields()->Item(QStringLiteral("xRP"))->Value();
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    } catch (...) {
        reraise(QStringLiteral("Nu s-au putut calcula datoriile - Marca:") + QString::number(marca), QString());
    }
}

Currency CalcRetineri(int32_t marca, Currency available) {
    SentUpdates sent;
    try {
        const auto st =
            stravon::Kept(DBConn, QStringLiteral("SELECT * FROM ") + p() +
                                      QStringLiteral("Datorii WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                                     "Marca=? ORDER BY Secv,Cod_Dato,Cod_Bene,IdDato"));
        std::vector<Value> values = monthKeys();
        values.emplace_back(marca);
        st->BindAll(values);
        if (noDebts(Value(marca))) return Currency();
        auto rs = st->Query();
        if (!rs || rs->Eof()) return Currency();
        const auto update =
            stravon::Kept(DBConn, QStringLiteral("UPDATE ") + p() +
                                      QStringLiteral("Datorii SET Rata_Plat=?") + rowCondition());
        const auto pay = [&](const Value& id, const Currency& paid, bool traced) {
            update->BindAll(rowKeys(id, Value(paid)));
            sent.send(*update, traced);
        };
        const auto money0 = [](const Value& v) { return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency(); };
        if (available < Currency()) {
            for (; !rs->Eof(); rs->MoveNext()) pay(rs->Fields()->Item(QStringLiteral("IdDato"))->Value(), Currency(), true);
            sent.finish();
            return Currency();
        }
        Currency rem = available, total;
        bool first = true;
        for (; !rs->Eof(); rs->MoveNext()) {
            stravon::DBFields& f = *rs->Fields();
            Currency planned = money0(f.Item(QStringLiteral("Rata_Plan"))->Value());
            if (first && f.Item(QStringLiteral("tip_dato"))->Value().toInt16() == 2) {
                // A loan's last instalment is what is still open.
                const Currency open = money0(f.Item(QStringLiteral("tot_dato"))->Value()) -
                                      money0(f.Item(QStringLiteral("tot_plat"))->Value());
                if (planned > open) {
                    sent.line([&] { return QStringLiteral("Rata_Plan = ") + amount(planned); });
                    planned = money(Rot(open.toDouble(), 3, 1));
                    sent.line([&] { return QStringLiteral("Rata_Plan = ") + amount(planned); });
                }
            }
            first = false;
            const Currency max = money0(f.Item(QStringLiteral("Rata_Max"))->Value());
            const Currency r = max > Currency() && max <= planned ? max : planned;
            const int secv = f.Item(QStringLiteral("Secv"))->Value().toInt16();
            Currency paid;
            bool traced = true;
            if (secv == 0) {
                sent.line([&] { return QStringLiteral("Rest = ") + amount(rem); });
                paid = rem >= r ? r : rem;
            } else if (rem > Currency()) {
                paid = r < rem ? r : rem;
            } else {
                traced = false;
            }
            rem -= paid;
            total += paid;
            pay(f.Item(QStringLiteral("IdDato"))->Value(), paid, traced);
        }
        sent.finish();
        return total;
    } catch (...) {
        const corvalt::Error e = sent.failure(CurrentError());
        reraise(e, QStringLiteral("Nu s-au putut calcula retinerile - Marca:") + QString::number(marca),
                QStringLiteral("[%1]-").arg(e.number()) + e.description());
    }
}

void CalcRestPl(const PayRecord& rec) {
    Value marca;
    try {
        marca = rec.get(fMarca);
        Currency rest = nz(rec, fDisponibil) - nz(rec, fRetineri) + nz(rec, fPremSpec) + nz(rec, fRegulImpo) +
                        nz(rec, fDifRestPl) + nz(rec, fDifRestPl2) + nz(rec, fNeimpo) + nz(rec, fCheltuieliProf) +
                        nz(rec, fDobanda1) + nz(rec, fDobanda2) + nz(rec, fAlteImpo);
        if (GCf_TichCadouContrib == 1) rest -= nz(rec, fValTichCadou);
        if (Num0(GCf_ModCReal) != 99) rest -= nz(rec, fBenef);
        if (GCf_TipAcoTichMasa == 1) rest += nz(rec, fValTichMasa);
        rec.set(fRestPlata, Value(rest));
        if (Num0(GCf_CuRestPlCard) > 0 && rest > Currency() && Num0(rec.get(fCodBanca)) > 0) {
            rec.set(fRestPlCard, Value(rest));
            rec.set(fRestPlata, Value(Currency()));
        } else {
            rec.set(fRestPlCard, Value(Currency()));
        }
    } catch (...) {
        const corvalt::Error e = CurrentError();
        const QString who = marca.isNull() || marca.isEmpty() ? QString() : marca.toInvariantString();
        Host().logError(QStringLiteral("Eroare de calcul <-- MyModSF::CalcRestPl - Marca - ") + who,
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la calculul restului de plata - Marca - ") + who + kLf2 +
                              e.numberAndDescription(),
                          kTitle, kStopIcon);
        throw e;
    }
}

}  // namespace myModSF
