/*
 * Creates and recalculates the employer's own health insurance records of the month: the row with
 * fund code 255 in XAs3c and the summary row in XAsCMA1. PrepDecAsSator inserts the two rows when
 * they are missing, and UpdDecAsSator later recomputes their totals with UPDATE statements, so the
 * rows must exist by then. The last step, UpdSoldCMA1, reads the stored totals back and derives
 * the balance from them. Unit, month, rates and the archive switch come from global settings,
 * which the functions read at each call. Amounts are calculated as exact decimals and rounded to
 * whole units before they are stored.
 */
#include "declarations/modDeclAsS.h"

#include <QDate>

#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDeclAsSRoutines.h"
#include "pay/modBzClcUnit.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modBzClcUnit = pay::modBzClcUnit;

namespace modDeclAsS {

declarations::frmC_DeclAsS1* frm_DeclAsS1 = nullptr;

namespace {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

// Period numbers as Period() builds them, year x 12 + month: 2007 x 12 + 8 = 24092 is August 2007.
constexpr int k2006L01 = 24073;
constexpr int k2007L08 = 24092;
constexpr int k2007L10 = 24094;

// Kept outside UpdDecAsSator so that LastUpdStep can still tell after the call how far it came.
int lastStep = 0;

// With the infix "Arh" and the name "XAs3c" this gives "pArhXAs3c"; with an empty infix it gives
// "pXAs3c".
QString table(const QString& infix, const char* name) {
    return QStringLiteral("p") + infix + QLatin1String(name);
}

// rate % of base, exact.
Dec percent(const Currency& base, const Value& rate) {
    // The shift by two decimal places is the division by 100, which loses no digits: 1000 at 5.2
    // gives 5200 and then 52.
    return (Dec::fromCurrency(base) * Dec::fromValue(MonthRate(rate), "modDeclAsS")).shifted(2);
}

// Goes through the decimal text, so no binary floating point value comes between the exact result
// and the stored amount.
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}

// Used when the records are first inserted. UpdDecAsSator rounds through roundInt, so its
// recalculated amounts may differ from the inserted ones.
Currency roundHalfUp(const Dec& d) {
    return money(modGenerals::RoundHalfUp(d, 0));
}

// The setting GCf_MajContLa1 chooses how the whole amount is reached, so the contributions of
// UpdDecAsSator follow it.
Currency roundInt(const Dec& d) {
    return money(modGenerals::RoundInt(d, GCf_MajContLa1 > 0));
}

// The amount is put into the SQL statements as this bare text, without quotes.
QString literal(const Currency& c) {
    return Dec::fromCurrency(c).text();
}

// A missing value counts as zero, which lets the sums and balances below go on without their own
// checks.
Currency currencyOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    return money(Dec::fromValue(v, "modDeclAsS"));
}

// Reads the current row, so the caller has to have positioned the record set on one.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(Value(QString::fromLatin1(name)))->Value();
}

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = field(rs, name);
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

// A whole number of the employer's data, 0 when empty or not a number.
qint64 number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = field(rs, name);
    if (v.isNull() || v.isEmpty()) return 0;
    // The conversion cuts off decimals and does not round. A text, in contrast, has to be a whole
    // number throughout: "12a" gives 0 and not 12.
    if (v.isNumeric()) return qint64(v.toDouble());
    bool ok = false;
    const qint64 n = v.toText().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Takes the first column of the first row; no record set, no row and a null value all give zero.
Currency scalarMoney(const QString& sql) {
    const auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return Currency();
    return currencyOf(rs->Fields()->Item(0)->Value());
}

// The unit's base as the payroll computes it: the ceiling applies, the minimum-base
// rule is not skipped.
Currency unitBase(const QString& infix) {
    return modBzClcUnit::Get_FSBrutAsS(MonthParams::Current(), infix, QString(), -1, 0);
}

}  // namespace

// ---- The opener

void RunDeclAss(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess) {
    // Without the access right the opener stops here, and the check itself tells the user.
    if (!wfZorvexInterface::HasAccessOrSay(aId, 6)) return;
    OpenDeclAss(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

// ---- Month helpers

QString Infix() {
    // Live tables have no infix. The result goes into table(), so a single switch moves a whole
    // calculation to the archive.
    return InArh ? QStringLiteral("Arh") : QString();
}

QString MonthCondition(const QString& alias) {
    // The alias is put before each of the three columns: "A" gives A.Cod_Unit, A.An and A.Ln. The
    // text starts with a blank and WHERE, so callers add further conditions with AND.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral(" WHERE %1Cod_Unit=%2 AND %1An=%3 AND %1Ln=%4").arg(a).arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

QString SettlementDate() {
    // The 10th of the month after the declared one, also across the year's end: December 2007 goes
    // to 2008-01-01 and nine days later gives 2008-01-10.
    return QDate(GCf_A_s, GCf_L_s, 1).addMonths(1).addDays(9).toString(QStringLiteral("yyyy-MM-dd"));
}

int Period() {
    return GCf_A_s * 12 + GCf_L_s;
}

// ---- The employer records

bool SolveRecXAs3c(const QString& infix) {
    // Inserts the employer row of annex c if the month has none. An existing row is left untouched
    // and counts as success, so the call can be repeated.
    const QString funds = table(infix, "XAs3c");
    // Declared outside the try so that the handler can reach it; it is still null when the failure
    // came before the first write.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        const auto exists =
            DBConn->Execute(QStringLiteral("SELECT Cod_CAsS FROM ") + funds + MonthCondition() + QStringLiteral(" AND Cod_CAsS=255"));
        if (exists && !exists->IsEmpty()) return true;
        const auto unit = modDeclaratii::GetRstDateUnit();
        // Without employer data the row cannot be filled, so this raises an error that the handler
        // below turns into a message and a false result.
        if (!unit || unit->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("modDeclAsS"),
                                 QStringLiteral("Datele angajatorului lipsesc pentru luna"));
        unit->MoveFirst();
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        const Currency base = unitBase(infix);
        const Currency due = roundHalfUp(percent(base, GCf_Cu_AsS));
        // A natural person is declared by CNPA and a company by CF, and the other code is written
        // as 0. Both go into the statement without quotes, so they have to be plain digits.
        const bool natural = number(unit, "PersFiz") > 0;
        const QString cf = natural ? QStringLiteral("0") : modDeclaratii::FiscalCodeDigits(text(unit, "CodFiscal"));
        const QString cnpa = natural ? modDeclaratii::FiscalCodeDigits(text(unit, "CNPA")) : QStringLiteral("0");
        // An empty Rj is stored as one blank and not as an empty text.
        QString rj = text(unit, "Rj");
        if (rj.isEmpty()) rj = QStringLiteral(" ");
        // The first signatory: the surname to and with the first blank, the rest.
        const Value signatory = GCf_Semn[1][0];
        const QString name = signatory.isNull() || signatory.isEmpty() ? QString() : signatory.toText();
        // The blank stays with the first part: "Ab Cd Ef" becomes "Ab " and "Cd Ef". A name
        // without a blank goes whole into NRep and leaves PRep empty.
        const int blank = name.indexOf(QLatin1Char(' '));
        const QString nRep = blank >= 0 ? name.left(blank + 1) : name;
        const QString pRep = blank >= 0 ? name.mid(blank + 1) : QString();
        const QString amount = literal(due);
        // The arg calls fill the lowest marker left, so their order must follow %1 to %10. %10
        // stands four times, which gives SDTA, SDLA, SVTA and SVLA the same amount at first.
        stravon::DBStatement insert(
            DBConn, QStringLiteral("INSERT INTO ") + funds +
                        QStringLiteral(" (Cod_Unit,An,Ln,CF,CNPA,Rj,Rn,Ra,Cod_CAsS,DLich,AccBzAsSU,BzAsSU,SDTA,SDLA,"
                                       "SVTA,SVLA,NRep,PRep) VALUES (%1,%2,%3,%4,%5,?,%6,%7,255,'%8',1,%9,%10,%10,%10,"
                                       "%10,?,?)")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(cf, cnpa)
                            .arg(number(unit, "Rn"))
                            .arg(number(unit, "Ra"))
                            .arg(SettlementDate(), literal(base), amount));
        // The values follow the order of the question marks, Rj, NRep and PRep, and are cut to 3,
        // 30 and 30 characters.
        insert.Execute({Value(rj.left(3)), Value(nRep.left(30)), Value(pRep.left(30))});
        transaction->Release();
        return true;
    } catch (const corvalt::Error& e) {
        // The insert is undone before the error is logged and shown, so no half-finished work
        // stays open while the message waits for the user.
        modDeclaratii::RollbackAfterFailure(transaction.get());
        Host().logError(QStringLiteral("Eroare la rezolvarea inreg. in As3c - modDeclAsS::SolveRecXAs3c"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la rezolvarea declaratiei AsS angajator"),
                           QString::number(e.number()) + e.description(), 16, kTitle, 0);
        return false;
    }
}

// Inserts the summary row with its key and then fills it by an update. Both lie in one savepoint,
// because a bare key row left by a failed update would be found by the next call and taken as
// finished.
bool SolveRecXCMA1(const QString& infix) {
    const QString summary = table(infix, "XAsCMA1");
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        const auto exists = DBConn->Execute(QStringLiteral("SELECT Cod_Unit FROM ") + summary + MonthCondition());
        if (exists && !exists->IsEmpty()) return true;
        const auto unit = modDeclaratii::GetRstDateUnit();
        if (!unit || unit->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("modDeclAsS"),
                                 QStringLiteral("Datele angajatorului lipsesc pentru luna"));
        unit->MoveFirst();
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        const Currency base = unitBase(infix);
        // Calculated on the full unit base; the ceiling on the sick-leave base is applied later,
        // in UpdDecAsSator.
        const Currency contribution = roundHalfUp(percent(base, GCf_pFUSan));
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,An,Ln) VALUES (%2,%3,%4)")
                            .arg(summary)
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s));
        const bool natural = number(unit, "PersFiz") > 0;
        // The county name is replaced by its short code before it is cut to two characters, so the
        // cut does not simply take the name's first letters.
        QString county = text(unit, "AdrJud");
        county = OthersUtils::GetJudetCod2(county);
        const Value rc = GCf_RC;
        // Texts as wide as their columns; an empty one is written as an empty text.
        const std::vector<std::pair<QString, int>> texts = {
            {text(unit, "DenUnit"), 50},
            {natural ? text(unit, "CNPA") : text(unit, "CodFiscal"), 20},
            {rc.isNull() || rc.isEmpty() ? QString() : rc.toText().trimmed(), 30},
            {text(unit, "AdrLoc"), 25},
            {text(unit, "AdrStr"), 25},
            {text(unit, "AdrNr"), 10},
            {text(unit, "AdrBl"), 10},
            {text(unit, "AdrSc"), 5},
            {text(unit, "AdrEt"), 2},
            {text(unit, "AdrAp"), 3},
            {text(unit, "Telefon"), 15},
            {county, 2},
            {text(unit, "Email"), 50},
            {text(unit, "Banca"), 30},
            {text(unit, "Filiala"), 30},
            {text(unit, "ContBancar"), 35},
        };
        // Cuts each text to its width and keeps the order of the list, which must match the
        // sixteen question marks of the update, from Den_Unit to C1.
        std::vector<Value> values;
        for (const auto& [t, width] : texts) values.emplace_back(t.left(width));
        stravon::DBStatement update(
            DBConn, QStringLiteral("UPDATE ") + summary +
                        QStringLiteral(" SET Den_Unit=?,CUI=?,Reg_Com=?,Adr_Loc=?,Adr_Str=?,Adr_Nr=?,Adr_Bl=?,"
                                       "Adr_Sc=?,Adr_Et=?,Adr_Ap=?,Adr_Tel=?,Adr_Jud=?,E_mail=?,B1=?,F1=?,C1=?,"
                                       "Adr_Sect=%1,Tot_Sal_Br=%2,AccContrib=1,Tot_Contrib=%3")
                            .arg(number(unit, "AdrSect"))
                            .arg(literal(base), literal(contribution)) +
                        MonthCondition());
        update.Execute(values);
        transaction->Release();
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::RollbackAfterFailure(transaction.get());
        Host().logError(
            QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia CMA1 - modDeclAsS::SolveRecXCMA1"),
            e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la rezolvarea inregistrarii CMA1 ..."), e.numberAndDescription(),
                           16, kTitle, 0);
        return false;
    }
}

// The annex c row comes first, and when it fails the summary is not tried. The two use separate
// savepoints, so a failure of the second leaves the first row in place, and a repeated call finds
// it and goes on to the summary.
bool PrepDecAsSator() {
    try {
        const QString infix = Infix();
        if (!SolveRecXAs3c(infix)) return false;
        return SolveRecXCMA1(infix);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la crearea inreg. decl. unitatii Ofrm_DeclAsS1::PrepDecAsSator..."),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la crearea inregistrarii unitatii..."), e.numberAndDescription(),
                           16, kTitle, 0);
        return false;
    }
}

// ---- The bases and totals

Currency HealthBasePay(int32_t codCasa) {
    {
        // Sums the gross pay of the month, with the additions and deductions the settings ask for,
        // over the employees of one fund. Code 255 stands for the whole unit.
        const QString infix = Infix();
        QString stimulants;
        // With both Law 118 settings in effect, 75 % of the incentives count: Stimulente 200 and
        // AlteFond 50 add 150 + 50 = 200. Otherwise they count in full and add 250. With
        // GCf_FUSAltFond off, neither is added.
        if (GCf_FUSAltFond > 0) {
            if (GCf_DimBrutL118 > 0 && GCf_DimBrutL118FaraStim <= 0)
                stimulants = QStringLiteral("+COALESCE(Ex.Stimulente,0)*75/100+COALESCE(Ex.AlteFond,0)");
            else
                stimulants = QStringLiteral("+COALESCE(Ex.Stimulente,0)+COALESCE(Ex.AlteFond,0)");
        }
        // The technical unemployment pay is taken out of the base only while its setting is above
        // zero; an unset one counts as zero.
        const double technical = GCf_SoTehScAtor.isNull() || GCf_SoTehScAtor.isEmpty() ? 0 : GCf_SoTehScAtor.toDouble();
        const QString unemployment = technical > 0 ? QStringLiteral("-COALESCE(Ex.LeiSoTeh,0)") : QString();
        QString fund;
        // The payroll rows do not supply the fund here, so the employees are picked through annex
        // a of the same month. For 255 no filter is added, and employees without an annex row
        // count too.
        if (codCasa != 255)
            fund = QStringLiteral(" AND Ps.Marca IN (SELECT A.Marca FROM %1 A WHERE A.Cod_Unit=%2 AND A.An=%3 AND "
                                  "A.Ln=%4 AND A.Cod_CAsS=%5)")
                       .arg(table(infix, "XAs3a"))
                       .arg(CCod_Unit)
                       .arg(GCf_A_s)
                       .arg(GCf_L_s)
                       .arg(codCasa);
        // The number is written in invariant form because it becomes part of the SQL text, where a
        // decimal comma would be read as a separator.
        const QString vacant = GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? QStringLiteral("0") : GCf_Vacant.toInvariantString();
        // The month condition is spelled out because these tables name their columns Anul and
        // Luna, not An and Ln. The inner join leaves out employees without a row in Extensii.
        const Currency pay = scalarMoney(
            QStringLiteral("SELECT COALESCE(SUM(COALESCE(Ps.Brut,0)%1%2),0) AS Baza FROM %3 Ps JOIN %4 Ex ON "
                           "Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca "
                           "WHERE Ps.Cod_Unit=%5 AND Ps.Anul=%6 AND Ps.Luna=%7 AND Ps.ScutAsSU=0 AND Ps.InAct=0 AND "
                           "Ps.Marca<=%8%9")
                .arg(stimulants, unemployment, table(infix, "Corvalt"), table(infix, "Extensii"))
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(vacant, fund));
        return pay;
    }
}

Currency HealthBaseByHand(int32_t codCasa) {
    {
        // Annex a rows with Marca 0 belong to no employee and hold a contribution without its
        // base. The base is worked back from the rate: a contribution of 65 at 6.5 % stands for 65
        // x 100 / 6.5 = 1000.
        const QString infix = Infix();
        Dec byHand;
        const Dec r = Dec::fromValue(MonthRate(GCf_Ca_AsS), "modDeclAsS");
        // With a rate of zero no base can be worked back, and the division below would fail; the
        // result is then zero.
        if (!r.isZero()) {
            QString sql = QStringLiteral("SELECT SDL FROM ") + table(infix, "XAs3a") + MonthCondition() +
                          QStringLiteral(" AND Marca=0");
            if (codCasa != 255) sql += QStringLiteral(" AND Cod_CAsS=") + QString::number(codCasa);
            for (auto rs = DBConn->Execute(sql); rs && !rs->Eof(); rs->MoveNext()) {
                const Value sdl = rs->Fields()->Item(0)->Value();
                if (sdl.isNull() || sdl.isEmpty()) continue;
                // The division is done in floating point, and each row is rounded to a whole
                // amount before it is added, so small binary remainders do not build up in the
                // sum.
                const double standsFor = Dec::fromValue(sdl, "modDeclAsS").toDouble() * 100.0 / r.toDouble();
                byHand = byHand + modGenerals::RoundHalfUp(Dec::fromDouble(standsFor), 0);
            }
        }
        return money(byHand);
    }
}

namespace {

// GetBzAsSU without its handler: a failed statement raises.
Currency unitHealthBase(int32_t codCasa) {
    // Adds the base from the payroll and the base behind the rows entered by hand. UpdDecAsSator
    // uses this form so that a failure stops it at its step and does not pass as a base of zero.
    return money(Dec::fromCurrency(HealthBasePay(codCasa)) + Dec::fromCurrency(HealthBaseByHand(codCasa)));
}

}  // namespace

// After a failure the user has seen the message and the caller gets zero, which it cannot tell
// from a month without pay.
Currency GetBzAsSU(int32_t codCasa) {
    try {
        return unitHealthBase(codCasa);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare modDecAsS::GetBzAsSU"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare calcul Baza AsS Unitate ..."), e.numberAndDescription(), 16, kTitle, 0);
        return Currency();
    }
}

Currency Get_DecAsS_TotFBdinFAAMBP() {
    // The total exists from August 2007 on; earlier months get zero without a call to the
    // database.
    if (Period() < k2007L08) return Currency();
    try {
        // The arguments go by position: unit, year, month, the setting GCf_CuDetFB, and 1 for the
        // archive or 0 for the live tables.
        const Value v = stravon::CallFunction(DBConn, QLatin1String(modDeclAsSRoutines::kGetTotLeiFBdinFAAMBP),
                                              {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)),
                                               Value(int32_t(GCf_L_s)), Value(int32_t(GCf_CuDetFB)),
                                               Value(int32_t(InArh ? 1 : 0))});
        return currencyOf(v);
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinere Total ind. din FAAMBP modDeclAsS::Get_DecAsS_TotFBdinFAAMBP"),
            e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere Total ind. din FAAMBP..."), e.numberAndDescription(), 16,
                           kTitle, 0);
        // Passed on after the message, so UpdDecAsSator does not store totals built on a missing
        // amount. It reports the failure again with its step number.
        throw;
    }
}

// Adds two amounts that are each already rounded. Before August 2007 the fund total is zero,
// whatever the contributions are.
Currency GetFondContr(const Currency& totContrib, const Currency& cFaambp) {
    if (Period() < k2007L08) return Currency();
    return money(Dec::fromCurrency(totContrib) + Dec::fromCurrency(cFaambp));
}

// Settles the contributions against the benefits paid and the balance brought forward. It works on
// the stored row, so the totals have to be written before the call; without a row it does nothing.
void UpdSoldCMA1() {
    const QString summary = table(Infix(), "XAsCMA1");
    const auto rs = DBConn->Execute(QStringLiteral("SELECT Tot_Contrib,Fond_Contr,Tot_Cuant_FN,Tot_Anter FROM ") +
                                    summary + MonthCondition());
    if (!rs || rs->Eof()) return;
    const Dec contrib = Dec::fromCurrency(currencyOf(field(rs, "Tot_Contrib")));
    const Dec fund = Dec::fromCurrency(currencyOf(field(rs, "Fond_Contr")));
    const Dec benefits = Dec::fromCurrency(currencyOf(field(rs, "Tot_Cuant_FN")));
    Dec before = Dec::fromCurrency(currencyOf(field(rs, "Tot_Anter")));
    Dec virat, recup, compensat;
    const int p = Period();
    if (p < k2006L01) {
        // Before January 2006 no balance is kept, so all four result columns are written as zero.
        before = Dec();
    } else if (p < k2007L08) {
        // From January 2006 to July 2007 the month stands alone and the earlier balance is set to
        // zero. With a contribution of 1000, benefits of 400 leave 600 to pay, and benefits of
        // 1300 leave 300 to recover.
        before = Dec();
        if (benefits < contrib)
            virat = contrib - benefits;
        else
            recup = benefits - contrib;
    } else if (fund > benefits) {
        // The earlier balance is used up against what is left to pay. Fund 1000 and benefits 400
        // leave 600: a balance of 250 gives 350 to pay and nothing to recover, while a balance of
        // 800 gives nothing to pay and 200 to recover.
        const Dec left = fund - benefits;
        compensat = before < left ? before : left;
        virat = left - compensat;
        recup = before - compensat;
    } else {
        // Nothing is left to pay, so the shortfall joins the earlier balance: fund 400, benefits
        // 500 and balance 50 give 150 to recover. An equal fund and benefits carry the balance
        // over unchanged.
        recup = benefits + before - fund;
    }
    // From August 2007 on, Tot_Anter is written back as it was read, so a repeated run on the same
    // totals gives the same balance.
    DBConn->Execute(QStringLiteral("UPDATE %1 SET Tot_Virat=%2,Tot_Recup=%3,Tot_Anter=%4,Compensat=%5")
                        .arg(summary, virat.text(), recup.text(), before.text(), compensat.text()) +
                    MonthCondition());
}

int LastUpdStep() {
    // Gives 9 after a complete run and the failed step after an error. A run refused at the reload
    // of the settings leaves the earlier value.
    return lastStep;
}

// Recomputes the totals in nine steps that build on one another. The steps share no savepoint, so
// rows written before a failure stay written; a new run computes everything again from the start.
bool UpdDecAsSator() {
    // The employer's totals are of the month's parameters as stored now.
    if (!ReloadStoredConfigurationOrSay(kTitle)) return false;
    const QString infix = Infix();
    const QString funds = table(infix, "XAs3c");
    const QString summary = table(infix, "XAsCMA1");
    const QString certificates = table(infix, "XAsCMA2");
    // Indexed by lastStep, with an empty entry for 0, so a new step needs its name at the same
    // position here.
    static const char* const kSteps[] = {
        "",
        "baza AsS a unitatii",
        "inregistrarea 255 a anexei c",
        "baza fondului de concedii medicale",
        "contributia pentru concedii si indemnizatii",
        "indemnizatiile din FAAMBP",
        "totalul suportat din FNUASS",
        "inregistrarea anexei A1",
        "tipul declaratiei A1",
        "soldul declaratiei A1",
    };
    lastStep = 0;
    try {
        // The number is set before the work of its step begins, so in the handler it names the
        // step that failed.
        lastStep = 1;
        const Currency base = unitHealthBase(255);
        const Currency due = roundInt(percent(base, GCf_Cu_AsS));
        lastStep = 2;
        const QString c = literal(due);
        // From October 2007 the amount goes into SDLA and SVTA, and SDTA and SVLA are zero.
        // Earlier months carry the same amount in all four columns.
        if (Period() >= k2007L10)
            DBConn->Execute(QStringLiteral("UPDATE %1 SET AccBzAsSU=1,BzAsSU=%2,SDTA=0,SDLA=%3,SVTA=%3,SVLA=0")
                                .arg(funds, literal(base), c) +
                            MonthCondition() + QStringLiteral(" AND Cod_CAsS=255"));
        else
            DBConn->Execute(QStringLiteral("UPDATE %1 SET AccBzAsSU=1,BzAsSU=%2,SDTA=%3,SDLA=%3,SVTA=%3,SVLA=%3")
                                .arg(funds, literal(base), c) +
                            MonthCondition() + QStringLiteral(" AND Cod_CAsS=255"));
        lastStep = 3;
        // Only the sick-leave contribution is calculated on this capped copy; the full base is
        // what goes into BzAsSU and Tot_Sal_Br.
        Currency sickBase = base;
        const double capped = GCf_BzPSPlaf.isNull() || GCf_BzPSPlaf.isEmpty() ? 0 : GCf_BzPSPlaf.toDouble();
        if (capped > 0) {
            const int32_t insured = GetNrAsigAsS(infix, QString());
            // The ceiling is the minimum wage times the number of minimum wages times the insured
            // persons: 500 x 12 x 10 = 60000, so a base of 75000 is cut to 60000 and one of 50000
            // stays.
            const Dec ceiling = Dec::fromValue(MonthRate(GCf_SalMin), "modDeclAsS") *
                                Dec::fromValue(MonthRate(GCf_NrSMin), "modDeclAsS") * Dec::integer(insured);
            if (Dec::fromCurrency(base) > ceiling) sickBase = money(ceiling);
        }
        lastStep = 4;
        const Currency totContrib = roundInt(percent(sickBase, GCf_pFUSan));
        lastStep = 5;
        // Before August 2007 this is zero, so its contribution and the fund total below come out
        // as zero too.
        const Currency faambp = Get_DecAsS_TotFBdinFAAMBP();
        const Currency cFaambp = roundInt(percent(faambp, GCf_pFUSan));
        const Currency fondContr = GetFondContr(totContrib, cFaambp);
        lastStep = 6;
        // Adds up the FN amounts of the month's certificates; a month without certificates gives 0
        // and not null.
        const Currency benefits = scalarMoney(QStringLiteral("SELECT COALESCE(SUM(FN),0) AS FN FROM ") + certificates +
                                              MonthCondition());
        lastStep = 7;
        // Has to run before step 9, which reads Tot_Contrib, Fond_Contr and Tot_Cuant_FN from this
        // row.
        DBConn->Execute(QStringLiteral("UPDATE %1 SET Tot_Sal_Br=%2,AccContrib=1,Tot_Contrib=%3,Blocat=1,FAAMBP=%4,"
                                       "C_FAAMBP=%5,Fond_Contr=%6,Tot_Cuant_FN=%7")
                            .arg(summary, literal(base), literal(totContrib), literal(faambp), literal(cFaambp),
                                 literal(fondContr), literal(benefits)) +
                        MonthCondition());
        lastStep = 8;
        // A single certificate with TipD 1 is enough to make Rect 1, and the summary then takes
        // that kind; with none of them it takes 0.
        const auto kinds = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(MAX(CASE WHEN TipD=1 THEN 1 "
                                                          "ELSE 0 END),0) AS Rect FROM ") +
                                           certificates + MonthCondition());
        // Without certificates the count is 0 and the TipD already stored in the summary is kept.
        if (kinds && !kinds->Eof() && kinds->GetFldAsLong(QStringLiteral("N")) > 0)
            DBConn->Execute(QStringLiteral("UPDATE %1 SET TipD=%2").arg(summary).arg(kinds->GetFldAsLong(QStringLiteral("Rect"))) +
                            MonthCondition());
        lastStep = 9;
        UpdSoldCMA1();
        return true;
    } catch (const corvalt::Error& e) {
        // lastStep still holds the step under way, so the log and the message both give its number
        // and name.
        const QString step = QStringLiteral("pasul %1 (%2)").arg(lastStep).arg(QLatin1String(kSteps[lastStep]));
        Host().logError(QStringLiteral("Eroare la recalcularea totalurilor angajatorului, ") + step +
                            QStringLiteral(" - modDeclAsS::UpdDecAsSator"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la recalcularea totalurilor angajatorului, ") + step +
                               QStringLiteral(" ..."),
                           e.numberAndDescription(), 16, kTitle, 0);
        return false;
    }
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
