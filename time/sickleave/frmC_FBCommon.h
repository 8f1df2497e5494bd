// What the sick-leave window (frmC_FB.cpp) and its save's module (CertificateSave)
// share: the message box pieces, the month and number helpers, the dates of its
// boxes and the panel's controls. Internal to time/sickleave/.
#pragma once

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <memory>

#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Regional.h"
#include "platform/value/Value.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"

namespace corvalt::time::timesick::fbform {

using corvalt::Currency;
using corvalt::Value;

inline constexpr int kStop = 16;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kQuestionNoDefault = 292;  // yes/no, question, "no" preselected
inline constexpr int kIdYes = 6;

inline int32_t lunaLucru() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

inline QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// A number of a value; a text as the window writes its amounts (money) or as typed.
inline double num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::ValRegional(v.toText());
    return v.toDouble();
}

inline Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    if (!rs || rs->Eof() || rs->Bof()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

// A combo's code as a number; -1 for none.
inline int32_t codeOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return -1;
    if (v.isString()) {
        bool ok = false;
        const int32_t n = v.toText().trimmed().toInt(&ok);
        return ok ? n : -1;
    }
    return v.toInt32();
}

// An amount of the window's text boxes, written as the grid writes its amounts: the
// decimals of the currency after the regional decimal separator.
inline QString money(const Currency& c) {
    return QString::number(c.toDouble(), 'f', GCf_InRon > 0 ? 2 : 0)
        .replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

// A date written by the window, not typed: the focus stays where the clerk has put
// it (a full day or month would otherwise move it into the box written).
inline void putDate(zenthor::TextDate* d, const QString& ymd) {
    const bool moves = d->VisibleFlag();
    d->setVisibleFlag(false);
    d->setCDateYMD(ymd);
    d->setVisibleFlag(moves);
}

// The kinds of the panel's controls.
enum class K { Text, Number, Date, Check, Combo, Label };

// The panel's controls: name, kind, caption.
struct Ctl {
    const char* name;
    K kind;
    const char* caption;
};

inline constexpr Ctl kPanel[] = {
    {"DBcb_TipBoala", K::Combo, "Tip :"},
    {"DBtx_CodIAS", K::Text, "Cod :"},
    {"DBtx_CMser(0)", K::Text, "Seria :"},
    {"DBtx_CMnr(0)", K::Text, "Nr. :"},
    {"DBtx_CodDiag", K::Text, "Diag. :"},
    {"TxDt_FB(0)", K::Date, ""},
    {"TxDt_FB(1)", K::Date, ""},
    {"DBtx_zBCal", K::Text, "Zile cal. :"},
    {"TxDt_Acordarii", K::Date, ""},
    {"DBtx_zBCalTotale", K::Text, "Zile totale :"},
    {"DBck_InContin", K::Check, ""},
    {"DBtx_CMser(1)", K::Text, "Seria :"},
    {"DBtx_CMnr(1)", K::Text, "Nr. :"},
    {"TxDt_CMI(1)", K::Date, ""},
    {"TxDt_CMI(0)", K::Date, ""},
    {"txtCNPCopil", K::Text, ""},
    {"DBck_ProgramNational", K::Check, "Program national"},
    {"TxDt_AvizDSP", K::Date, ""},
    {"DBck_Aviz", K::Check, ""},
    {"DBck_Urg_mc", K::Check, ""},
    {"txFm_SLuniFB", K::Number, ""},
    {"DBtx_zClcFB", K::Text, "/ Zile :"},
    {"DBck_IntroMan", K::Check, ""},
    {"DBck_Neplatita", K::Check, "Neplatita"},
    {"DBtx_PrClcFB", K::Text, "% :"},
    {"DBck_RecalcProcFB", K::Check, "Procent automat"},
    {"txFm_SumaZilClc", K::Number, ""},
    {"txFm_BazaZil", K::Number, ""},
    {"DBck_CC_CFP", K::Check, ""},
    {"DBck_AcceptSZil", K::Check, ""},
    {"txFm_SumaZil", K::Number, ""},
    {"DBcb_LocPrescriere", K::Combo, ""},
    {"txFm_NrAvizMedic", K::Number, ""},
    {"DBtx_Cod_Urg", K::Text, "Cod urgenta :"},
    {"DBtx_Cod_Contag", K::Text, "Cod contagioasa :"},
    {"DBtx_zB(9)", K::Text, "Zile neplatite unitate"},
    {"DBtx_zB(10)", K::Text, "Zile neplatite asigurari"},
    {"DBtx_zB(1)", K::Text, "Zile lucratoare neplatite"},
    {"TxDt_PlAsig", K::Date, ""},
    {"DBck_Baza2", K::Check, ""},
    {"DBtx_zBU", K::Text, "Unitate :"},
    {"DBtx_CodPonU", K::Text, ""},
    {"DBtx_zBA", K::Text, "Asigurari :"},
    {"DBtx_CodPonA", K::Text, ""},
    {"DBtx_zB(3)", K::Text, ""},
    {"DBtx_zB(4)", K::Text, ""},
    {"DBtx_zB(6)", K::Text, ""},
    {"DBtx_zB(7)", K::Text, "Total zile platite :"},
    {"DBtx_zB(8)", K::Text, ""},
    {"DBtx_PrMaj", K::Text, ""},
    {"DBtx_LB(0)", K::Text, "Suma unitate :"},
    {"DBtx_LB(1)", K::Text, "Suma asigurari :"},
    {"DBtx_LB(2)", K::Text, "Total :"},
    {"DBtx_LB(3)", K::Text, "Dif. unitate :"},
    {"DBtx_LB(4)", K::Text, "Dif. asigurari :"},
    {"DBtx_LB(5)", K::Text, "Total dif. :"},
};

// A date box's day, month and year as a date; none when they form no date.
inline QDate dateBox(const QString& ymd) {
    QStringList parts = ymd.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() != 3) return QDate();
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

inline int32_t luna(const QDate& d) {
    return d.year() * 12 + d.month();
}

inline QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

inline bool inMonth(const QDate& d) {
    return d.isValid() && d.year() == GCf_A_s && d.month() == GCf_L_s;
}

}  // namespace corvalt::time::timesick::fbform
