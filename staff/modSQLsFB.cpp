// The sick-leave window's statements: a new certificate, the certificate shown in
// the grid, and the employee's sick-leave totals of the month. The detailed model
// (GCf_CuDetFB = 1) carries the certificate's codes, dates and flags; the simple
// model its half-paid and increased days.
#include <QRegularExpression>

#include <optional>
#include <utility>
#include <vector>

#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// Builds the SQL text for the sick-leave window: an INSERT and an UPDATE for the month's FoiBoala
// table, and an UPDATE of the sick-leave totals in the month's Corvalt table. The builders read
// the open window through Form and return the statement without running it. The two for FoiBoala
// first gather column and value pairs in Values, through small helpers that both of them call, and
// turn the pairs into text at the end. The working unit, year, month and GCf_CuDetFB are globals
// that decide the key and the columns, so they must be set before a builder is called. An error on
// the way goes to failText with the text built so far.
const QString kWindow = QStringLiteral("frmC_FB");

// A date box's year/month/day text as 'yyyy-mm-dd'; an empty box ("0000/00/00")
// gives NULL, or raises 13 where a date is required.
QString dateBox(const Form& f, const QString& control, bool required) {
    // The text is cut at each run of non-digits, so 2024/03/05 and 2024-3-5 both give 2024, 3 and
    // 5.
    const QString typed = f.raw(control);
    static const QRegularExpression sep(QStringLiteral("[^0-9]+"));
    const QStringList parts = typed.trimmed().split(sep, Qt::SkipEmptyParts);
    // A box is empty when no part differs from zero. That covers 0000/00/00 and a text without
    // digits, while 2024/00/00 counts as filled and goes on to the date check.
    bool empty = true;
    for (const QString& p : parts)
        if (p.toInt() != 0) empty = false;
    if (empty) {
        if (required) raiseMismatch(QStringLiteral("Data lipsa in ") + kWindow + QLatin1Char('.') + control);
        return QStringLiteral("NULL");
    }
    // Exactly three parts are needed, because parts[0] to parts[2] are read below; 2024/05 stops
    // here with two.
    if (parts.size() != 3)
        raiseMismatch(QStringLiteral("Data invalida in ") + kWindow + QLatin1Char('.') + control +
                      QStringLiteral(": ") + typed);
    // An error from fromYmd is replaced by the mismatch, so that the message names the box and
    // shows what was typed.
    try {
        return dateLiteral(corvalt::Date::fromYmd(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    } catch (const corvalt::Error&) {
        raiseMismatch(QStringLiteral("Data invalida in ") + kWindow + QLatin1Char('.') + control +
                      QStringLiteral(": ") + typed);
    }
}

// The indemnity codes whose certificate carries a contagious disease's code; "12"
// (tuberculosis) shows that field on the window as well.
bool contagion(const QString& codIAS) {
    // The comparison is exact, so the code must come in without surrounding blanks; urgencyCodes
    // trims it first.
    return codIAS == QLatin1String("05") || codIAS == QLatin1String("07") || codIAS == QLatin1String("51") ||
           codIAS == QLatin1String("12");
}

// From August 2007 the certificate carries the contagion and emergency codes.
bool withUrgencyCodes() {
    // Year and month become one month count, which compares correctly across years: July 2007 is
    // 2007 * 12 + 7 = 24091 and fails, August 2007 is 24092 and passes.
    return int(GCf_A_s) * 12 + int(GCf_L_s) > 24091;
}

// Both conditions must hold for the daily timesheet columns to enter a statement. Otherwise they
// are not named at all, so an update leaves their stored values alone.
bool withDailyTimesheetCodes() {
    return edition() == 252 && GCf_CuPontZi == 2;
}

// Columns and values in step, for the insert and the update alike.
struct Values {
    // The pairs keep the order in which they were added, and that is the column order of the
    // finished statement. Values are SQL text already, quoted or NULL where needed, and are joined
    // in unchanged. Nothing here rejects a column added twice, so each helper's columns must not
    // be added again by its caller.
    std::vector<std::pair<QString, QString>> items;
    void add(const char* column, const QString& value) { items.emplace_back(QLatin1String(column), value); }
};

QString account() {
    return text(wfZorvexInterface::GetUserName().Account);
}

// With no entry chosen in the combo the column gets 0, not NULL.
QString locPrescriere(const Form& f) {
    const corvalt::Value id = f.controls().ID(QStringLiteral("DBcb_LocPrescriere"));
    return id.isNull() || id.isEmpty() ? QStringLiteral("0") : QString::number(id.toInt32());
}

// Only a lone 0, with or without blanks around it, is written as an empty text; 00 or 0123 is kept
// as typed, without the outer blanks.
QString zeroAsEmpty(const QString& typed) {
    const QString t = typed.trimmed();
    return text(t == QLatin1String("0") ? QString() : t);
}

// The columns the insert writes after zBCalTotale (both models) and that the
// detailed update writes in its own place.
void prescription(Values& v, const Form& f) {
    v.add("LocPrescriere", locPrescriere(f));
    v.add("NrAvizMedicExp", zeroAsEmpty(f.raw(QStringLiteral("txFm_NrAvizMedic"))));
    v.add("CNPCopil", zeroAsEmpty(f.raw(QStringLiteral("txtCNPCopil"))));
    v.add("DataAcordCM", dateBox(f, QStringLiteral("TxDt_Acordarii"), false));
    v.add("DataAvizDSP", dateBox(f, QStringLiteral("TxDt_AvizDSP"), false));
    // The two dates share one control array: element 0 goes to Data_CCMI, element 1 to
    // Data_CCMI_acordare. All four dates of this helper may be empty and then become NULL.
    v.add("Data_CCMI", dateBox(f, el("TxDt_CMI", 0), false));
    v.add("Data_CCMI_acordare", dateBox(f, el("TxDt_CMI", 1), false));
}

// The box indexes 1, 9 and 10 are positions in the window's DBtx_zB array and do not follow the
// column order.
void unpaidDays(Values& v, const Form& f) {
    v.add("zBLNp", f.num(el("DBtx_zB", 1)));
    v.add("zBLNp_unit", f.num(el("DBtx_zB", 9)));
    v.add("zBLNp_ass", f.num(el("DBtx_zB", 10)));
}

// Used by the simple model only; the detailed insert writes 0 into the same four columns instead,
// and the detailed update does not name them.
void simpleDays(Values& v, const Form& f) {
    v.add("zBu50", f.num(el("DBtx_zB", 3)));
    v.add("zBuMaj", f.num(el("DBtx_zB", 4)));
    v.add("zBaMaj", f.num(el("DBtx_zB", 6)));
    v.add("ProcMaj", f.num(QStringLiteral("DBtx_PrMaj")));
}

// The contagion and emergency codes; the update clears the one not due.
void urgencyCodes(Values& v, const Form& f, bool update) {
    // Before August 2007 neither column is named, so an update for such a month does not clear
    // them either.
    if (!withUrgencyCodes()) return;
    const QString cod = f.trimmed(QStringLiteral("DBtx_CodIAS"));
    // At most one of the two codes is filled. With CodIAS 05 the update writes Cod_Contag and
    // empties Cod_Urg, with 06 the reverse, and with 01 it empties both. The insert names just the
    // column that is due, since a new row has no older code to clear.
    if (contagion(cod)) {
        v.add("Cod_Contag", f.str(QStringLiteral("DBtx_Cod_Contag")));
        if (update) v.add("Cod_Urg", text(QString()));
    } else if (cod == QLatin1String("06")) {
        v.add("Cod_Urg", f.str(QStringLiteral("DBtx_Cod_Urg")));
        if (update) v.add("Cod_Contag", text(QString()));
    } else if (update) {
        v.add("Cod_Contag", text(QString()));
        v.add("Cod_Urg", text(QString()));
    }
}

void dailyTimesheetCodes(Values& v, const Form& f) {
    if (!withDailyTimesheetCodes()) return;
    v.add("D_PlAsig", dateBox(f, QStringLiteral("TxDt_PlAsig"), false));
    v.add("EBaza2", f.flag(QStringLiteral("DBck_Baza2")));
    v.add("CodPonU", text(f.trimmed(QStringLiteral("DBtx_CodPonU"))));
    v.add("CodPonA", text(f.trimmed(QStringLiteral("DBtx_CodPonA"))));
}

// The index picks both the boxes and the column pair: 0 gives Se_CCM and Nr_CCM, any other value
// Se_CCMi and Nr_CCMi. The callers pass 0 and 1.
void certificateIds(Values& v, const Form& f, int i) {
    v.add(i == 0 ? "Se_CCM" : "Se_CCMi", f.str(el("DBtx_CMser", i)));
    v.add(i == 0 ? "Nr_CCM" : "Nr_CCMi", f.str(el("DBtx_CMnr", i)));
}

// Both dates are required, so an empty box raises 13 and ends the building of the whole statement.
void certificateDates(Values& v, const Form& f) {
    v.add("D_InFB", dateBox(f, el("TxDt_FB", 0), true));
    v.add("D_SfFB", dateBox(f, el("TxDt_FB", 1), true));
}

void calculation(Values& v, const Form& f, bool update) {
    v.add("SLuniFB", f.num(QStringLiteral("txFm_SLuniFB")));
    v.add("zClcFB", f.num(QStringLiteral("DBtx_zClcFB")));
    v.add("PrClcFB", f.num(QStringLiteral("DBtx_PrClcFB")));
    // The insert adds RecalculProcFB itself, after Cod_Diag, and passes false here; with true its
    // column list would name that column twice.
    if (update) v.add("RecalculProcFB", f.flag(QStringLiteral("DBck_RecalcProcFB")));
    v.add("AccBzZClc", f.flag(QStringLiteral("DBck_AcceptSZil")));
    v.add("BzZClc", f.num(QStringLiteral("txFm_SumaZil")));
}

// Element 2 of DBtx_LB is skipped: the four columns take elements 0, 1, 3 and 4.
void amountsPaid(Values& v, const Form& f) {
    v.add("LBu", f.num(el("DBtx_LB", 0)));
    v.add("LBa", f.num(el("DBtx_LB", 1)));
    v.add("LBu_diferente", f.num(el("DBtx_LB", 3)));
    v.add("LBa_diferente", f.num(el("DBtx_LB", 4)));
}

// The form is still unset when opening the window was itself what failed; employeeLine then gets a
// null pointer instead of a form.
QString failureLine(const std::optional<Form>& f, const char* head) {
    return employeeLine(f ? &*f : nullptr, QLatin1String(head), "DBtx_Nume");
}

}  // namespace

// Returns the INSERT for one new certificate. The key comes from the working unit and month and
// from the window's employee, followed by the columns of the model in use and then those common to
// both models.
QString InsFoiBoala() {
    Dump dump("InsFoiBoala.txt", "InsFoiBoala");
    QString soFar = QStringLiteral("INSERT INTO ") + DBUtils::MonthTable(QStringLiteral("FoiBoala"));
    // Declared outside the try block, so that the handler can still name the employee once the
    // window has been read.
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        Values v;
        v.add("Cod_Unit", QString::number(CCod_Unit));
        v.add("Anul", QString::number(GCf_A_s));
        v.add("Luna", QString::number(GCf_L_s));
        v.add("Marca", QString::number(f.marca()));
        v.add("CodBoala", f.code(QStringLiteral("DBcb_TipBoala")));
        v.add("zBu", f.num(QStringLiteral("DBtx_zBU")));
        v.add("zBa", f.num(QStringLiteral("DBtx_zBA")));
        if (GCf_CuDetFB == 1) {
            // The detailed model does not take these from the window, yet the new row gets a
            // definite 0 in each.
            for (const char* c : {"zBu50", "zBuMaj", "zBaMaj", "ProcMaj"}) v.add(c, QStringLiteral("0"));
            unpaidDays(v, f);
            v.add("CodIAS", f.str(QStringLiteral("DBtx_CodIAS")));
            certificateIds(v, f, 0);
            certificateDates(v, f);
            v.add("Aviz", f.flag(QStringLiteral("DBck_Aviz")));
            v.add("Urg_MC", f.flag(QStringLiteral("DBck_Urg_mc")));
            v.add("CC_CFP", f.flag(QStringLiteral("DBck_CC_CFP")));
            v.add("InContin", f.flag(QStringLiteral("DBck_InContin")));
            certificateIds(v, f, 1);
            calculation(v, f, false);
            v.add("IntroMan", f.flag(QStringLiteral("DBck_IntroMan")));
            v.add("Cod_Diag", f.str(QStringLiteral("DBtx_CodDiag")));
            v.add("RecalculProcFB", f.flag(QStringLiteral("DBck_RecalcProcFB")));
            urgencyCodes(v, f, false);
            dailyTimesheetCodes(v, f);
        } else {
            simpleDays(v, f);
            // IntroMan stands between these columns in the simple model, so calling unpaidDays
            // here would change the column order of the text.
            v.add("zBLNp", f.num(el("DBtx_zB", 1)));
            v.add("IntroMan", QStringLiteral("0"));
            v.add("zBLNp_unit", f.num(el("DBtx_zB", 9)));
            v.add("zBLNp_ass", f.num(el("DBtx_zB", 10)));
        }
        v.add("BazaZil", f.num(QStringLiteral("txFm_BazaZil")));
        amountsPaid(v, f);
        v.add("zBCal", f.num(QStringLiteral("DBtx_zBCal")));
        v.add("zBCalTotale", f.num(QStringLiteral("DBtx_zBCalTotale")));
        v.add("Oper", account());
        prescription(v, f);
        v.add("ProgramNational", f.flag(QStringLiteral("DBck_ProgramNational")));

        // The key and the certificate's columns are joined without blanks, the
        // columns from Oper on with them.
        QString columns, values;
        // Once Oper is reached the flag stays set, so the list reads "zBCal,zBCalTotale, Oper,
        // LocPrescriere". Values are joined by a bare comma throughout. The first column gets no
        // separator in either list.
        bool tail = false;
        for (const auto& [c, value] : v.items) {
            if (!columns.isEmpty()) {
                tail = tail || c == QLatin1String("Oper");
                columns += tail ? QStringLiteral(", ") : QStringLiteral(",");
                values += QLatin1Char(',');
            }
            columns += c;
            values += value;
        }
        soFar += QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + values + QLatin1Char(')');
        dump.write(QStringLiteral("InsFoiBoala="), soFar);
        return soFar;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("InsFoiBoala"), soFar, e,
                        failureLine(form, "Eroare la generarea sirului de insert InsFoiBoala Marca:"));
    }
}

// Returns the UPDATE for the certificate on the grid's current row. The pairs are gathered as for
// the insert and then handed to Update in the same order. In the simple model the prescription
// columns are not named, although the insert writes them in both models.
QString UpdFoiBoala() {
    Dump dump("UpdFoiBoala.txt", "UpdFoiBoala");
    Update u(DBUtils::MonthTable(QStringLiteral("FoiBoala")));
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        Values v;
        v.add("zBu", f.num(QStringLiteral("DBtx_zBU")));
        v.add("zBa", f.num(QStringLiteral("DBtx_zBA")));
        v.add("zBCal", f.num(QStringLiteral("DBtx_zBCal")));
        v.add("zBCalTotale", f.num(QStringLiteral("DBtx_zBCalTotale")));
        v.add("BazaZil", f.num(QStringLiteral("txFm_BazaZil")));
        amountsPaid(v, f);
        v.add("ProgramNational", f.flag(QStringLiteral("DBck_ProgramNational")));
        // The type in both models, so that a type the clerk changed is kept.
        v.add("CodBoala", f.code(QStringLiteral("DBcb_TipBoala")));
        if (GCf_CuDetFB == 1) {
            v.add("CodIAS", f.str(QStringLiteral("DBtx_CodIAS")));
            certificateIds(v, f, 0);
            certificateDates(v, f);
            v.add("Aviz", f.flag(QStringLiteral("DBck_Aviz")));
            v.add("Urg_MC", f.flag(QStringLiteral("DBck_Urg_mc")));
            v.add("CC_CFP", f.flag(QStringLiteral("DBck_CC_CFP")));
            v.add("IntroMan", f.flag(QStringLiteral("DBck_IntroMan")));
            calculation(v, f, true);
            v.add("Cod_Diag", text(f.trimmed(QStringLiteral("DBtx_CodDiag"))));
            v.add("InContin", f.flag(QStringLiteral("DBck_InContin")));
            certificateIds(v, f, 1);
            prescription(v, f);
            unpaidDays(v, f);
            urgencyCodes(v, f, true);
            dailyTimesheetCodes(v, f);
        } else {
            simpleDays(v, f);
            unpaidDays(v, f);
        }
        v.add("Oper", account());
        for (const auto& [c, value] : v.items) u.set(c, value);

        // The row to change is taken from the grid's data source and not from the window's boxes.
        // Its position must therefore still be on the edited certificate when this runs.
        auto* grid = qobject_cast<lattora::DBGrid*>(f.controls().Control(QStringLiteral("DBgr_FB")));
        if (!grid || !grid->DBDataSource())
            throw corvalt::Error(91, QStringLiteral("UpdFoiBoala"),
                                 kWindow + QStringLiteral(".DBgr_FB nu are randuri de certificate"));
        const corvalt::Value id = grid->DBDataSource()->Fields()->Item(QStringLiteral("Id_FB"))->Value();
        // A Null key raises here, before the WHERE is built, so no statement is finished without a
        // certificate number.
        if (id.isNull())
            throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull,
                                      QStringLiteral("Id_FB este Null"));
        const QString sql = u.finish(QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                                     QStringLiteral(" AND Id_FB=") + QString::number(id.toInt32()));
        dump.write(QStringLiteral("UpdFoiBoala="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdFoiBoala"), u.text(), e,
                        failureLine(form, "Eroare la generarea sirului de update UpdFoiBoala - Marca:"));
    }
}

// Returns the UPDATE that copies the month's sick-leave totals from the window into the employee's
// Corvalt row. It reads the total boxes as they stand, so they must be up to date before the call.
QString UpdCorvaltFB() {
    Dump dump("UpdCorvaltFB.txt", "UpdCorvaltFB");
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        auto zBT = [&](int i) { return f.num(el("DBtx_zBT", i)); };
        auto lBT = [&](int i) { return f.num(el("DBtx_LBT", i)); };
        u.set(QStringLiteral("zB_Cal"), zBT(0));
        u.set(QStringLiteral("zB_LNp"), zBT(1));
        u.set(QStringLiteral("zB_Uni"), zBT(2));
        // The two sums are left to the database to add.
        u.set(QStringLiteral("LB_Uni"), lBT(0) + QStringLiteral(" + ") + lBT(4));
        u.set(QStringLiteral("zB_CAS"), zBT(4));
        u.set(QStringLiteral("LB_CAS"), lBT(1) + QStringLiteral(" + ") + lBT(5));
        u.set(QStringLiteral("zB_ICop"), zBT(8));
        u.set(QStringLiteral("LB_ICop"), lBT(3));
        const QString sql = u.finish(marcaWhere(f.marca()));
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCorvaltFB="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdCorvaltFB"), u.text(), e,
                        failureLine(form, "Eroare la generarea sirului de update UpdCorvaltFB - Marca:"));
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
