#include "declarations/modDeclAsS3.h"

#include <QDate>
#include <QStringList>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "declarations/modDeclAsS.h"
#include "pay/myModSFTax.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace modDeclAsS3 {

namespace {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

constexpr int k2006L01 = 24073;
constexpr int k2007L08 = 24092;
constexpr int k2007L10 = 24094;

QString table(const char* name) {
    return QStringLiteral("p") + modDeclAsS::Infix() + QLatin1String(name);
}

QString month() {
    return modDeclAsS::MonthCondition();
}

Currency money(const Dec& d) {
    return Currency::parse(d.text());
}

Currency currencyOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    return money(Dec::fromValue(v, "modDeclAsS3"));
}

Dec dec(const Currency& c) {
    return Dec::fromCurrency(c);
}

Currency roundInt(const Dec& d) {
    return money(modGenerals::RoundInt(d, GCf_MajContLa1 > 0));
}

// The failure of a routine of the summary: logged with its detail, shown with it.
void report(const corvalt::Error& e, const QString& logged, const QString& shown, int32_t icon) {
    Host().logError(logged, e.numberAndDescription());
    wfCommon::MsgBoxEx(shown, e.numberAndDescription(), icon, kTitle, 0);
}

void updateSummary(const QString& assignments) {
    DBConn->Execute(QStringLiteral("UPDATE ") + table("XAsCMA1") + QStringLiteral(" SET ") + assignments + month());
}

const char* const kGroups[] = {
    " AND Cod_Indemn IN ('01','02','03','04','05','06','12','13','14')",
    " AND Cod_Indemn IN ('07','10','11')",
    " AND Cod_Indemn='08'",
    " AND Cod_Indemn='09'",
    " AND Cod_Indemn='15'",
};

}  // namespace

// ---- The settlement date

QString SettlementDay(const QString& typedYmd) {
    const QDate next = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1);
    const QDate typed = QDate::fromString(typedYmd.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    int day = 10;
    if (typed.isValid()) {
        const int d = typedYmd.trimmed().left(10).right(2).toInt();
        if (d >= 1 && d <= next.daysInMonth()) day = d;
    }
    return QDate(next.year(), next.month(), day).toString(QStringLiteral("yyyy-MM-dd"));
}

// ---- The fund rows of annex c

bool SincroCaseAsS() {
    Host().logDebug(QStringLiteral("frm_Ax3c::SincroCaseAsS()"));
    const QString funds = table("XAs3c");
    const QString insured = table("XAs3a");
    QString settlement;
    try {
        // 1. The funds without insured persons.
        DBConn->Execute(QStringLiteral("DELETE FROM ") + funds + month() +
                        QStringLiteral(" AND Cod_CAsS<>255 AND Cod_CAsS NOT IN (SELECT DISTINCT Cod_CAsS FROM ") +
                        insured + month() + QStringLiteral(")"));
        // 2. The 255 row.
        const QString total = QStringLiteral("SELECT DLich FROM ") + funds + month() + QStringLiteral(" AND Cod_CAsS=255");
        auto rs = DBConn->Execute(total);
        if (!rs || rs->IsEmpty())
            DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,An,Ln,Cod_CAsS,AccBzAsSU,DLich) VALUES "
                                           "(%2,%3,%4,255,1,'%5')")
                                .arg(funds)
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(modDeclAsS::SettlementDate()));
        // 3. Its date settled.
        rs = DBConn->Execute(total);
        QString stored;
        if (rs && !rs->Eof()) {
            const Value d = rs->Fields()->Item(0)->Value();
            stored = d.isNull() || d.isEmpty() ? QString() : d.toInvariantString().left(10);
        }
        settlement = SettlementDay(stored);
        DBConn->Execute(QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET DLich='") + settlement +
                        QStringLiteral("'") + month() + QStringLiteral(" AND Cod_CAsS=255"));
        // 4. The funds of annex a without a row.
        const QDate s = QDate::fromString(settlement, QStringLiteral("yyyy-MM-dd"));
        const QString dateLiteral =
            stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(s.year(), s.month(), s.day()));
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,An,Ln,Cod_CAsS,AccBzAsSU,DLich) SELECT "
                                       "Cod_Unit,An,Ln,Cod_CAsS,1,%2 FROM %3%4 AND Cod_CAsS<>255 AND Cod_CAsS NOT IN "
                                       "(SELECT Cod_CAsS FROM %1%4) GROUP BY Cod_Unit,An,Ln,Cod_CAsS")
                            .arg(funds, dateLiteral, insured, month()));
        // 5. The 255 row's identification on every fund row.
        QStringList copies;
        for (const char* c : {"CF", "CNPA", "Rj", "Rn", "Ra", "NRep", "PRep", "DLich"})
            copies << QStringLiteral("%1=(SELECT k.%1 FROM %2 k WHERE k.Cod_Unit=%2.Cod_Unit AND k.An=%2.An AND "
                                     "k.Ln=%2.Ln AND k.Cod_CAsS=255)")
                          .arg(QLatin1String(c), funds);
        DBConn->Execute(QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET ") + copies.join(QLatin1Char(',')) +
                        month() + QStringLiteral(" AND Cod_CAsS<>255"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la sincronizarea caselor de sanatate - frm_Ax3c::SincroCaseAsS"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la sincronizarea caselor de sanatate ..."), e.numberAndDescription(), 0,
                           QString(), 0);
        return false;
    }
    // 6 and 7. Each fund's base as the unit's base counts it for that fund: its pay rows
    // and its hand-entered persons.
    std::vector<int32_t> codes;
    try {
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_CAsS FROM ") + funds + month() +
                                       QStringLiteral(" AND Cod_CAsS<>255 ORDER BY Cod_CAsS"));
             rs && !rs->Eof(); rs->MoveNext())
            codes.push_back(rs->GetFldAsLong(QStringLiteral("Cod_CAsS")));
    } catch (const corvalt::Error& e) {
        Host().logError(e.description());
        Host().logError(QStringLiteral("sqlStmt[SELECT Cod_CAsS FROM ") + funds + QStringLiteral("]"));
    }
    const QString setBase = QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET BzAsSU=?") + month() +
                            QStringLiteral(" AND Cod_CAsS=?");
    for (int32_t code : codes) {
        try {
            const Currency base = money(dec(modDeclAsS::HealthBasePay(code)) + dec(modDeclAsS::HealthBaseByHand(code)));
            stravon::DBStatement(DBConn, setBase).Execute({Value(base), Value(code)});
        } catch (const corvalt::Error& e) {
            Host().logError(e.description());
            Host().logError(QStringLiteral("sqlStmt[") + setBase + QStringLiteral("] ") + QString::number(code));
        }
    }
    // 8. The employer's amounts of every row, rounded as the contribution is.
    const QString setAmounts = QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET SDLA=?,SVTA=?") + month() +
                               QStringLiteral(" AND Cod_CAsS=?");
    try {
        struct Row {
            int32_t code;
            Currency base;
        };
        std::vector<Row> rows;
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_CAsS,BzAsSU FROM ") + funds + month());
             rs && !rs->Eof(); rs->MoveNext())
            rows.push_back({rs->GetFldAsLong(QStringLiteral("Cod_CAsS")),
                            currencyOf(rs->Fields()->Item(QStringLiteral("BzAsSU"))->Value())});
        stravon::DBStatement st(DBConn, setAmounts);
        for (const Row& r : rows) {
            const Currency amount = myModSF::kCuAsS(MonthParams::Current().RatesAsRead(), r.base);
            st.Execute({Value(amount), Value(amount), Value(r.code)});
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.description());
        Host().logError(QStringLiteral("sqlStmt[") + setAmounts + QStringLiteral("]"));
    }
    return true;
}

std::shared_ptr<stravon::DBRecordset> GetRcsCbCAsS() {
    const auto rs = DBConn->Execute(
        QStringLiteral("SELECT X3C.Cod_Unit,X3C.An,X3C.Ln,X3C.Cod_CAsS,CAsS.Den_CAsS,CAsS.Codif FROM %1 X3C JOIN %2 CAsS "
                       "ON CAsS.Cod_Unit=X3C.Cod_Unit AND CAsS.Anul=X3C.An AND CAsS.Luna=X3C.Ln AND "
                       "CAsS.Cod_CAsS=X3C.Cod_CAsS")
            .arg(table("XAs3c"), table("CaseAsS")) +
        modDeclAsS::MonthCondition(QStringLiteral("X3C")) +
        QStringLiteral(" AND X3C.Cod_CAsS<>255 ORDER BY CAsS.Den_CAsS"));
    if (rs) {
        for (const char* n : {"Cod_Unit", "An", "Ln"}) rs->Fields()->Item(QLatin1String(n))->setVisible(false);
        rs->Fields()->Item(QStringLiteral("Cod_CAsS"))->setCaption(QStringLiteral("Cod"));
        rs->Fields()->Item(QStringLiteral("Den_CAsS"))->setCaption(QStringLiteral("Denumire"));
        rs->Fields()->Item(QStringLiteral("Codif"))->setCaption(QStringLiteral("CC"));
    }
    return rs;
}

// ---- The sick-leave summary

std::shared_ptr<stravon::DBRecordset> GetRcsAsCMA1() {
    Host().logDebug(QStringLiteral("frm_Ax3c::GetRcsAsCMA1()"));
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + table("XAsCMA1") + month());
    } catch (const corvalt::Error& e) {
        report(e, QStringLiteral("Eroare la obtinerea recordsetului - frm_Ax3c::GetRcsAsCMA1"),
               QStringLiteral("Eroare la obtinerea datelor declaratiei unitatii AsCMA1 ..."), 0);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> Get_G(int n) {
    try {
        if (n < 1 || n > 5) throw corvalt::Error(5, QStringLiteral("modDeclAsS3::Get_G"), QStringLiteral("Grupa %1").arg(n));
        return DBConn->Execute(QStringLiteral("SELECT COUNT(Marca) AS NrCaz, COALESCE(SUM(Zi_Pre),0) AS sZiPre, "
                                              "COALESCE(SUM(Zi_FN),0) AS sZiFN, COALESCE(SUM(FN),0) AS sFN, "
                                              "COALESCE(SUM(Sum_Ang),0) AS sSumAng FROM ") +
                               table("XAsCMA2") + month() + QLatin1String(kGroups[n - 1]));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare obtinere date G%1::Get_G%1").arg(n);
        report(e, text, text, 48);
        return nullptr;
    }
}

bool Upd_Gx(const std::shared_ptr<stravon::DBRecordset>& figures, int n) {
    try {
        if (!figures || figures->Eof())
            throw corvalt::Error(3021, QStringLiteral("modDeclAsS3::Upd_Gx"), QStringLiteral("Lipsesc datele grupei"));
        const auto v = [&](const char* c) { return figures->Fields()->Item(QLatin1String(c))->Value(); };
        stravon::DBStatement(DBConn, QStringLiteral("UPDATE %1 SET Caz_G%2=?,Zi_Pre_G%2=?,Zi_FN_G%2=?,FN_G%2=?,"
                                                    "SumAng_G%2=?")
                                             .arg(table("XAsCMA1"))
                                             .arg(n) +
                                         month())
            .Execute({Value(int32_t(currencyOf(v("NrCaz")).toDouble())), Value(int32_t(currencyOf(v("sZiPre")).toDouble())),
                      Value(int32_t(currencyOf(v("sZiFN")).toDouble())), Value(currencyOf(v("sFN"))),
                      Value(currencyOf(v("sSumAng")))});
        return true;
    } catch (const corvalt::Error& e) {
        report(e, QStringLiteral("Eroare actualizare Gx::Upd_Gx(%1)").arg(n), QStringLiteral("Eroare actualizare Gx ..."),
               48);
        return false;
    }
}

bool Upd_TotFN(const Currency& total) {
    try {
        stravon::DBStatement(DBConn, QStringLiteral("UPDATE ") + table("XAsCMA1") + QStringLiteral(" SET Tot_Cuant_FN=?") +
                                         month())
            .Execute({Value(total)});
        return true;
    } catch (const corvalt::Error& e) {
        report(e, QStringLiteral("Eroare actualizare Gx::Upd_TotFN()"), QStringLiteral("Eroare actualizare TotFN ..."), 48);
        return false;
    }
}

bool UpdGrupeCMA1() {
    Dec total;
    for (int n = 1; n <= 5; ++n) {
        const auto figures = Get_G(n);
        if (!figures) return false;
        total = total + dec(currencyOf(figures->Fields()->Item(QStringLiteral("sFN"))->Value()));
        if (!Upd_Gx(figures, n)) return false;
    }
    return Upd_TotFN(money(total));
}

bool UpdFSBrAxCMA1() {
    try {
        updateSummary(QStringLiteral("Tot_Sal_Br=(SELECT BzAsSU FROM ") + table("XAs3c") + month() +
                      QStringLiteral(" AND Cod_CAsS=255)"));
        return true;
    } catch (const corvalt::Error& e) {
        report(e, QStringLiteral("Eroare la actualizarea fondului de salarii brute UpdFSBrAxCMA1"),
               QStringLiteral("Eroare la actualizarea fondului de salarii brute Anexa CMA1"), 16);
        return false;
    }
}

bool UpdNrAsig() {
    const QString text = QStringLiteral("Eroare la actualizarea numarului de asigurati UpdNrAsig");
    try {
        const int p = modDeclAsS::Period();
        if (p >= k2007L10)
            updateSummary(QStringLiteral("Nr_Angaj=(SELECT COUNT(*) FROM (SELECT DISTINCT CNP FROM ") + table("XAs3a") +
                          month() + QStringLiteral(") t)"));
        else if (p >= k2006L01)
            updateSummary(QStringLiteral("Nr_Angaj=(SELECT COUNT(*) FROM ") + table("XAs3a") + month() +
                          QStringLiteral(")"));
        else
            throw corvalt::Error(5, QStringLiteral("modDeclAsS3::UpdNrAsig"),
                                 QStringLiteral("Caz netratat pentru luna %1.%2").arg(GCf_L_s).arg(GCf_A_s));
        return true;
    } catch (const corvalt::Error& e) {
        report(e, text, text, 16);
        return false;
    }
}

bool UpdTotCMA1() {
    const QString text = QStringLiteral("Eroare la actualizarea campurilor Tot_Sum si Tot_Zi_Pre ");
    try {
        const QString certificates = table("XAsCMA2");
        const QString exists = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + certificates + month() + QStringLiteral(")");
        DBConn->Execute(QStringLiteral("UPDATE ") + table("XAsCMA1") + QStringLiteral(" SET Tot_Zi_Pre=(SELECT SUM(Zi_Pre_Ang) FROM ") +
                        certificates + month() + QStringLiteral(")") + month() + exists);
        DBConn->Execute(QStringLiteral("UPDATE ") + table("XAsCMA1") + QStringLiteral(" SET Tot_Sum=(SELECT SUM(Sum_Ang) FROM ") +
                        certificates + month() + QStringLiteral(")") + month() + exists);
        return true;
    } catch (const corvalt::Error& e) {
        report(e, text, text, 16);
        return false;
    }
}

bool PrepareEmployerRecords() {
    try {
        bool ok = SincroCaseAsS();
        const auto record = GetRcsAsCMA1();
        if (record && record->IsEmpty()) {
            const Value name = GCf_DenUnit;
            stravon::DBStatement(DBConn, QStringLiteral("INSERT INTO %1 (Cod_Unit,An,Ln,Den_Unit) VALUES (%2,%3,%4,?)")
                                             .arg(table("XAsCMA1"))
                                             .arg(CCod_Unit)
                                             .arg(GCf_A_s)
                                             .arg(GCf_L_s))
                .Execute({Value((name.isNull() || name.isEmpty() ? QString() : name.toText()).left(50))});
        }
        ok = UpdFSBrAxCMA1() && ok;
        ok = UpdGrupeCMA1() && ok;
        ok = UpdNrAsig() && ok;
        ok = UpdTotCMA1() && ok;
        return ok;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei angajatorului"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei angajatorului"), e.numberAndDescription(), 16,
                           kTitle, 0);
        return false;
    }
}

// ---- The sick-leave fund amounts

FnuassResult CalcFNUASS(const FnuassInput& in) {
    FnuassResult out;
    Currency t = in.contribution;
    if (in.acceptContribution) {
        t = roundInt(Dec::fromDouble(
            myModSF::kContrFNUASS(MonthParams::Current().RatesAsRead(), in.salaryFund, in.insured)));
        out.contribution = t;
    }
    if (in.period < k2006L01) return out;
    const Dec c = dec(in.benefits);
    if (in.period < k2007L08) {
        if (!in.blocked) return out;
        if (c < dec(t)) {
            out.toPay = money(dec(t) - c);
            out.toRecover = Currency();
        } else {
            out.toPay = Currency();
            out.toRecover = money(c - dec(t));
        }
        return out;
    }
    out.faambp = in.faambp;
    const Currency cf =
        roundInt((dec(in.faambp) * Dec::fromValue(MonthRate(GCf_pFUSan), "modDeclAsS3")).shifted(2));
    out.faambpContribution = cf;
    // The fund due, GetFondContr of the period (from 2007-08 the sum).
    const Currency due = money(dec(t) + dec(cf));
    out.fundDue = due;
    const Dec d = dec(due);
    const Dec a = dec(in.previous);
    if (c < d) {
        const Dec left = d - c;
        const Dec compensated = a < left ? a : left;
        out.compensated = money(compensated);
        out.toPay = money(left - compensated);
        out.toRecover = money(a - compensated);
    } else {
        out.compensated = Currency();
        out.toPay = Currency();
        out.toRecover = money(a + c - d);
    }
    return out;
}

}  // namespace modDeclAsS3

namespace modDeclAsS3 {

std::function<void(int)> BeforeSaveStep;

std::shared_ptr<stravon::DBRecordset> GetRcsAs3c(int32_t codCasa) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT Cod_Unit,An,Ln,Cod_CAsS,DLich,AccBzAsSU,BzAsSU,SDTA,SDLA,SVTA,SVLA,"
                                              "NRep,PRep,FRep FROM ") +
                               table("XAs3c") + month() + QStringLiteral(" AND Cod_CAsS=") + QString::number(codCasa));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDeclAsS::GetRcsAs3c"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea datelor declaratiei angajatorului ..."),
                           e.numberAndDescription(), 16, kTitle, 0);
        return nullptr;
    }
}

InsuredContributions GetConAsig(int32_t codCasa) {
    QString sql = QStringLiteral("SELECT COALESCE(SUM(SDT),0) AS SDT,COALESCE(SUM(SDL),0) AS SDL,COALESCE(SUM(SVT),0) AS "
                                 "SVT,COALESCE(SUM(SVL),0) AS SVL FROM ") +
                  table("XAs3a") + month();
    if (codCasa != 255) sql += QStringLiteral(" AND Cod_CAsS=") + QString::number(codCasa);
    InsuredContributions out;
    const auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return out;
    const auto v = [&](const char* c) { return currencyOf(rs->Fields()->Item(QLatin1String(c))->Value()); };
    out.sdt = v("SDT");
    out.sdl = v("SDL");
    out.svt = v("SVT");
    out.svl = v("SVL");
    return out;
}

namespace {

// One statement of the save: its message names it when it fails.
struct SaveStep {
    int number;
    const char* logged;
    const char* shown;
};

const SaveStep kSaveSteps[] = {
    {1, "Eroare actualizare Ofrm_As3c::UpdDeclAsSU", "Eroare actualizare declaratia As3c"},
    {2, "Eroare actualizare Ofrm_As3c::UpdDeclAsSU", "Eroare actualizare declaratia As3c"},
    {3, "Eroare la actualizarea Anexa CMA1::UpdMainXAsCMA1", "Eroare la actualizarea Anexa CMA1::UpdMainXAsCMA1"},
    {4, "Eroare la actualizarea Anexa CMA1::UpdAdrXAsCMA1", "Eroare la actualizarea Anexa CMA1::UpdAdrXAsCMA1"},
    {5, "Eroare la actualizarea Anexa CMA1::UpdBanciXAsCMA1", "Eroare la actualizarea Anexa CMA1::UpdBanciXAsCMA1"},
};

Value textValue(const QString& t) {
    return Value(t);
}

}  // namespace

std::vector<shell::WatchedRow> EmployerAnnexRows(int32_t fund) {
    const QString period = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    shell::WatchedRow fundRow;
    fundRow.table = table("XAs3c");
    fundRow.where = month() + QStringLiteral(" AND Cod_CAsS=") + QString::number(fund);
    fundRow.what = QStringLiteral("Randul casei %1 al lunii %2").arg(fund).arg(period);
    shell::WatchedRow summaryRow;
    summaryRow.table = table("XAsCMA1");
    summaryRow.where = month();
    summaryRow.what = QStringLiteral("Randul angajatorului al lunii %1").arg(period);
    return {fundRow, summaryRow};
}

QString EmployerAnnexChangedText() {
    return shell::ChangedSinceShown(QStringLiteral("Datele angajatorului din declaratia AsS a lunii ") +
                                    modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
}

bool SaveEmployerAnnex(const FundRowValues& row, const SummaryValues* summary, const AddressValues& address,
                       const BankValues& banks, QString* settled, AnnexWatch* watch) {
    const QString funds = table("XAs3c");
    const QString record = table("XAsCMA1");
    const QString date = SettlementDay(row.settlementTyped);
    if (settled) *settled = date;
    // Without the window's watch the rows are as the save finds them: nothing to ask.
    AnnexWatch unwatched;
    if (!watch) {
        unwatched.rows = EmployerAnnexRows(row.fund);
        watch = &unwatched;
    }
    int step = 0;
    const bool total = row.fund == 255;
    // A statement that meets no row saved nothing: the save fails, never told done.
    const QString period = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    const auto run = [&](int n, const QString& sql, const std::vector<Value>& values) {
        step = n;
        if (BeforeSaveStep) BeforeSaveStep(n);
        const int32_t affected = stravon::DBStatement(DBConn, sql).Execute(values);
        if (n == 2)
            shell::ExpectWritten(affected, QStringLiteral("Randul casei %1 al lunii %2").arg(row.fund).arg(period),
                                 funds);
        else if (n >= 3)
            shell::ExpectWritten(affected, QStringLiteral("Randul angajatorului al lunii %1").arg(period), record);
    };
    // The statements as one unit, undone whole by a failure before it reaches the save.
    const auto write = [&] {
        stravon::DBSavepoint unit(*DBConn);
        if (total)
            run(1, QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET DLich=?,NRep=?,PRep=?,FRep=?") + month(),
                {Value(date), textValue(row.nRep.trimmed()), textValue(row.pRep.trimmed()), textValue(row.fRep.trimmed())});
        run(2,
            QStringLiteral("UPDATE ") + funds +
                QStringLiteral(" SET DLich=?,AccBzAsSU=?,BzAsSU=?,SDTA=?,SDLA=?,SVTA=?,SVLA=?,NRep=?,PRep=?,FRep=?") +
                month() + QStringLiteral(" AND Cod_CAsS=?"),
            {Value(date), Value(int32_t(row.accept ? 1 : 0)), Value(row.base), Value(row.sdta), Value(row.sdla),
             Value(row.svta), Value(row.svla), textValue(row.nRep), textValue(row.pRep), textValue(row.fRep),
             Value(row.fund)});
        if (total && summary)
            run(3,
                QStringLiteral("UPDATE ") + record +
                    QStringLiteral(" SET Den_Unit=?,Nr_Angaj=?,Tot_Sal_Br=?,Tot_Contrib=?,FAAMBP=?,C_FAAMBP=?,"
                                   "Fond_Contr=?,Tot_Cuant_FN=?,Tot_Anter=?,Compensat=?,Tot_Virat=?,Tot_Recup=?,NrF=?,"
                                   "AccContrib=?,Blocat=?") +
                    month(),
                {textValue(summary->denUnit), Value(summary->nrAngaj), Value(summary->totSalBr),
                 Value(summary->totContrib), Value(summary->faambp), Value(summary->cFaambp), Value(summary->fondContr),
                 Value(summary->totCuantFN), Value(summary->totAnter), Value(summary->compensat),
                 Value(summary->totVirat), Value(summary->totRecup), Value(summary->nrF),
                 Value(int32_t(summary->accContrib ? 1 : 0)), Value(int32_t(summary->blocat ? 1 : 0))});
        run(4,
            QStringLiteral("UPDATE ") + record +
                QStringLiteral(" SET Adr_Loc=?,Adr_Str=?,Adr_Nr=?,Adr_Bl=?,Adr_Sc=?,Adr_Et=?,Adr_Ap=?,Adr_Tel=?,"
                               "Adr_Jud=?,Adr_Sect=?,E_mail=?") +
                month(),
            {textValue(address.loc.trimmed()), textValue(address.str.trimmed()), textValue(address.nr.trimmed()),
             textValue(address.bl.trimmed()), textValue(address.sc.trimmed()), textValue(address.et.trimmed()),
             textValue(address.ap.trimmed()), textValue(address.tel.trimmed()), textValue(address.jud.trimmed()),
             Value(address.sect), textValue(address.email.trimmed())});
        run(5, QStringLiteral("UPDATE ") + record + QStringLiteral(" SET B1=?,F1=?,C1=?,B2=?,F2=?,C2=?") + month(),
            {textValue(banks.b1.trimmed()), textValue(banks.f1.trimmed()), textValue(banks.c1.trimmed()),
             textValue(banks.b2.trimmed()), textValue(banks.f2.trimmed()), textValue(banks.c2.trimmed())});
        unit.Release();
    };
    // Over another program's change the total's row keeps the representative and the
    // date that program saved where the clerk left them: the month's other fund rows
    // take them as that row now holds them.
    const auto kept = [&] {
        if (!total || watch->start != shell::SaveStart::Changed) return;
        const shell::RowImage& now = watch->rows.front().saved;
        const auto column = [&](const char* name, bool trim) {
            const auto it = now.find(QLatin1String(name));
            if (it == now.end() || it->second.isNull()) return Value();
            return trim ? Value(it->second.toText().trimmed()) : it->second;
        };
        stravon::DBStatement(DBConn, QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET DLich=?,NRep=?,PRep=?,FRep=?") +
                                         month() + QStringLiteral(" AND Cod_CAsS<>255"))
            .Execute({column("dlich", false), column("nrep", true), column("prep", true), column("frep", true)});
    };
    try {
        return shell::SaveShownRows(*watch, write, kept);
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const SaveStep& s = kSaveSteps[step > 0 ? step - 1 : 0];
        Host().logError(QLatin1String(s.logged), e.numberAndDescription());
        wfCommon::MsgBoxEx(QLatin1String(s.shown), e.numberAndDescription(), 16, kTitle, 0);
        return false;
    }
}

}  // namespace modDeclAsS3

}  // namespace corvalt::declarations
