// The contribution record of the certificates window: the employee's row of
// p[Arh]XAsCMStag, its 24 boxes and the daily average of the six most recent months.
#include <QRegularExpression>

#include <algorithm>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "declarations/CertificatePeriods.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsSPrel.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

#include <QLabel>

namespace corvalt::declarations {

using corvalt::Currency;
using corvalt::Value;

namespace {

const Currency kAverageLimit = Currency::fromRaw(99999999999LL);  // 9999999.9999

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The number a box's text starts with ("12abc" 12, "" 0).
QString leadingNumber(const QString& text) {
    // No sign is accepted, so "-5" reads as 0, and the match ends at a second separator:
    // "1.234,56" gives 1.234.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return QStringLiteral("0");
    QString n = m.captured(1);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    // The pattern lets ",5" and "12," through; these two steps turn them into "0.5" and "12".
    if (n.startsWith(QLatin1Char('.'))) n.prepend(QLatin1Char('0'));
    if (n.endsWith(QLatin1Char('.'))) n.chop(1);
    return n;
}

Currency amountOf(const QString& text) {
    try {
        return Currency::parse(leadingNumber(text));
    } catch (const corvalt::Error&) {
        // A number that Currency refuses counts as zero, so typed text does not stop the average
        // or the save.
        return Currency();
    }
}

// Cuts the fraction without rounding, "12,7" giving 12; a run of digits too long for 64 bits gives
// 0.
int64_t daysOf(const QString& text) {
    return leadingNumber(text).section(QLatin1Char('.'), 0, 0).toLongLong();
}

// The sign is written apart from the digits because the whole part alone can lose it: raw -5000
// divides to 0, yet must show as "-0.5000". The fraction is padded to four digits, so raw 120500
// shows as "12.0500".
QString amountText(const Currency& c) {
    const int64_t raw = c.raw();
    const int64_t a = raw < 0 ? -raw : raw;
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(a / Currency::Scale)
        .arg(a % Currency::Scale, 4, 10, QLatin1Char('0'));
}

Currency valueAmount(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    try {
        return v.toCurrency();
    } catch (const corvalt::Error&) {
        return Currency();
    }
}

}  // namespace

// The employee's number is kept as a function and asked for whenever a statement is built, so the
// key follows whatever it answers at that moment.
CertificatePeriods::CertificatePeriods(const std::shared_ptr<stravon::DBRecordset>& certificates,
                                       std::function<QString()> marca)
    : certificates_(certificates), marca_(std::move(marca)) {}

// The one key of a record: unit, year, month and employee. The read, the update and the delete all
// append it, hence the leading blank, and so reach the same row.
QString CertificatePeriods::stagKey() const {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca_());
}

// Answers null after a failure, once it is logged and shown; ShowStag treats that like a record
// set without rows.
std::shared_ptr<stravon::DBRecordset> CertificatePeriods::GetRcsStag() {
    Host().logDebug(QStringLiteral("frm_DeclCM2::GetRcsStag()"));
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM p%1XAsCMStag").arg(modDeclAsS::Infix()) + stagKey());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - frm_DeclCM2::GetRcsStag"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea stagiului ..."), e.numberAndDescription(), 16, kTitle, 0);
        return nullptr;
    }
}

// Catches nothing itself: SolveStag shows the error, while SaveStag lets it through to its own
// caller.
bool CertificatePeriods::ExistStag() {
    const auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM p%1XAsCMStag").arg(modDeclAsS::Infix()) + stagKey());
    return rs && !rs->Eof();
}

bool CertificatePeriods::SolveStag() {
    try {
        // A certificate being added counts as a row.
        if (!certificates_ || !rcsStag_ || certificates_->IsEmpty() || !rcsStag_->IsEmpty()) return true;
        // The order matters: salaries are tried first, and the empty record is only the fallback.
        // The second ExistStag is needed because the insert from salaries can select no row
        // without an error, or fail after showing its message.
        if (!ExistStag()) InsStagDinSalarii();
        if (!ExistStag()) InsStagGol();
        // Read again so that the boxes are filled from the row now in the table.
        rcsStag_ = GetRcsStag();
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la rezolvarea stagiului ..."), e.numberAndDescription(), 16, kTitle, 0);
    }
    return true;
}

void CertificatePeriods::InsStagDinSalarii() {
    // The same columns as the month's take-over uses for the period, so that a person's
    // record does not depend on which of the two made it.
    try {
        // Narrows the shared statement to one employee; the condition depends on the alias BZ used
        // in that statement's text.
        DBConn->Execute(modDeclAsS::StagInsertSql(modDeclAsS::Infix(), QStringLiteral(" AND BZ.Marca=") + marca_()));
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la inserarea stagiului din salarii ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
    }
}

// Writes the key columns alone. The month columns take the table's defaults, and ShowStag displays
// 0 for those that are Null.
bool CertificatePeriods::InsStagGol() {
    try {
        DBConn->Execute(QStringLiteral("INSERT INTO p%1XAsCMStag (Cod_Unit,Marca,Luna,Anul) VALUES (%2,%3,%4,%5)")
                            .arg(modDeclAsS::Infix())
                            .arg(CCod_Unit)
                            .arg(marca_())
                            .arg(GCf_L_s)
                            .arg(GCf_A_s));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la inserarea stagiului gol ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la inserarea stagiului gol ..."), e.numberAndDescription(), 16, kTitle,
                           0);
        return false;
    }
    wfCommon::MsgBoxEx(QStringLiteral("Marca ") + marca_() + QStringLiteral(" nu se gaseste in salarizare..."),
                       QStringLiteral("S-a inserat stagiu gol"), 64, kTitle, 0);
    return true;
}

void CertificatePeriods::ShowStag() {
    int year = GCf_A_s;
    int month = GCf_L_s;
    const bool empty = !rcsStag_ || rcsStag_->IsEmpty();
    for (int i = 0; i < 12; ++i) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        lb_Luna[i]->setText(two(month) + QLatin1Char('.') + QString::number(year));
        if (empty) {
            DBtx_Zclc[i]->setText(QStringLiteral("0"));
            DBtx_SClc[i]->setText(QStringLiteral("0"));
            continue;
        }
        // The column's suffix is the distance back from the current month, not a calendar month:
        // for 02.2024, zCon_01 holds January and zCon_02 December.
        const Value d = rcsStag_->Fields()->Item(QStringLiteral("zCon_") + two(i + 1))->Value();
        const Value s = rcsStag_->Fields()->Item(QStringLiteral("Suma_") + two(i + 1))->Value();
        DBtx_Zclc[i]->setText(d.isNull() || d.isEmpty() ? QStringLiteral("0") : QString::number(d.toInt64()));
        DBtx_SClc[i]->setText(amountText(valueAmount(s)));
    }
    // Must follow the loop, since the average is computed from the boxes' texts and not from the
    // record.
    DBtx_MedZi->setText(amountText(CalcMedZi(true)));
}

// Sums the first six lines, the most recent months, as the boxes stand now, including edits not
// yet saved. Zero days, a negative sum or an average over the limit gives zero; only the last of
// these has a message, and only when showMessage is set.
Currency CertificatePeriods::CalcMedZi(bool showMessage) {
    int64_t days = 0;
    Currency amount;
    for (int i = 0; i < 6; ++i) {
        days += daysOf(DBtx_Zclc[i]->Text());
        amount += amountOf(DBtx_SClc[i]->Text());
    }
    // Guards the division, and keeps the remainder from being negative, which the rounding below
    // relies on.
    if (days != 0 && amount.raw() >= 0) {
        // Currency rounding of the quotient: half to even at the fourth decimal.
        const int64_t q = amount.raw() / days;
        // In raw units, 5 over 2 days leaves q=2, r=1, an exact half with q even, so it stays 2; 7
        // over 2 days leaves q=3, r=1, and the odd q goes up to 4.
        const int64_t r = amount.raw() % days;
        int64_t avg = q;
        if (2 * r > days || (2 * r == days && (q % 2) != 0)) ++avg;
        if (avg <= kAverageLimit.raw()) return Currency::fromRaw(avg);
        if (showMessage)
            wfCommon::MsgBoxEx(QStringLiteral("Media zilnica depaseste 9999999.9999 RON. Se pune pe zero ..."),
                               QStringLiteral("Verificati datele introduse"), 48, kTitle, 0);
    }
    return Currency();
}

void CertificatePeriods::EnableStag(bool enabled) {
    for (int i = 0; i < 12; ++i) {
        DBtx_Zclc[i]->setEnabled(enabled);
        DBtx_SClc[i]->setEnabled(enabled);
    }
}

// Rewrites the box as the number it will be read as, then refreshes the average. A days box turns
// "12abc" into "12"; any other box is taken as an amount, "12,5" becoming "12.5000".
void CertificatePeriods::leaveStagBox(fernholt::DBTextBox* box) {
    const bool isDays = std::find(std::begin(DBtx_Zclc), std::end(DBtx_Zclc), box) != std::end(DBtx_Zclc);
    box->setText(isDays ? QString::number(daysOf(box->Text())) : amountText(amountOf(box->Text())));
    DBtx_MedZi->setText(amountText(CalcMedZi(true)));
}

// Saves what the boxes hold, read by the same helpers as the average, so stored and shown figures
// agree. Errors are left to the caller.
void CertificatePeriods::SaveStag() {
    const QString infix = modDeclAsS::Infix();
    QStringList sets, columns, values;
    for (int n = 1; n <= 12; ++n) {
        const QString days = stravon::SqlLiteral(Value(daysOf(DBtx_Zclc[n - 1]->Text())));
        const QString amount = stravon::SqlLiteral(Value(amountOf(DBtx_SClc[n - 1]->Text())));
        // Both forms are prepared in one pass; columns and values must grow in the same order, as
        // the INSERT pairs them by position.
        sets << QStringLiteral("zCon_%1=%2").arg(two(n), days) << QStringLiteral("Suma_%1=%2").arg(two(n), amount);
        columns << QStringLiteral("zCon_") + two(n) << QStringLiteral("Suma_") + two(n);
        values << days << amount;
    }
    if (ExistStag()) {
        DBConn->Execute(QStringLiteral("UPDATE p%1XAsCMStag SET %2").arg(infix, sets.join(QLatin1Char(','))) + stagKey());
    } else {
        // Each arg call fills the lowest placeholders left, so the chain has to keep the order of
        // the column list.
        DBConn->Execute(QStringLiteral("INSERT INTO p%1XAsCMStag (Cod_Unit,Anul,Luna,Marca,%2) VALUES (%3,%4,%5,%6,%7)")
                            .arg(infix, columns.join(QLatin1Char(',')))
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(marca_(), values.join(QLatin1Char(','))));
    }
}

void CertificatePeriods::deleteStagIfEmpty() {
    // The record goes only when the certificates are known to have no rows; without a record set
    // nothing is deleted.
    if (!certificates_ || !certificates_->IsEmpty()) return;
    try {
        DBConn->Execute(QStringLiteral("DELETE FROM p%1XAsCMStag").arg(modDeclAsS::Infix()) + stagKey());
    } catch (const corvalt::Error& e) {
        // A failure is only logged, with no message to the user and nothing passed to the caller.
        Host().logError(QStringLiteral("frm_AsSCMA2::Unload"), e.numberAndDescription());
    }
}

}  // namespace corvalt::declarations
