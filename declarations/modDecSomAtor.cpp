/*
 * Reads, recomputes and saves the month's employer row of the unemployment declaration. Box texts
 * become exact decimals through LeadingNumber; RkSomAtor works out from them what is owed, while
 * RkValues refreshes the stored totals from the insured rows in SQL. RecordStatement joins the
 * column pieces chosen by period to the computed gross fund, and GetRcsA2 runs it. SavePages
 * checks the page values first and only then writes them under one savepoint. Unit, year and month
 * come from shared globals, so these must stand on the wanted month before a call.
 */
#include "declarations/modDecSomAtor.h"

#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDecCASArgs.h"
#include "declarations/modDecSom.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace modDecSomAtor {

namespace {

// Turns a database value or a rate into an exact number: a value not given counts as 0, a text
// gives its leading number, and the rest is converted directly.
Dec valueNumber(const Value& v) {
    if (!modDecCASArgs::Given(v)) return Dec();
    if (v.isString()) return LeadingNumber(v.toText());
    return Dec::fromValue(v, "modDecSomAtor");
}

Dec field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return valueNumber(rs->Fields()->Item(Value(name))->Value());
}

// The insured rows of the unit and month in use. The extra condition is appended as it stands, so
// it must begin with " AND".
QString insuredWhere(const QString& extra = QString()) {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND AD=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND LD=") + QString::number(GCf_L_s) + extra;
}

// A row without a contract type counts as an ordinary contract.
const QString kOrdinary = QStringLiteral(" AND COALESCE(TC, '') NOT IN ('98', '99')");

}  // namespace

// ---- Amount boxes

Dec LeadingNumber(const QString& text) {
    // Takes leading blanks, one sign, then digits with an optional fraction or a bare fraction.
    // The point is the only separator, so "12.5 lei" gives 12.5 but "12,5" gives 12.
    static const QRegularExpression lead(QStringLiteral("^\\s*([-+]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const auto m = lead.match(text);
    if (!m.hasMatch()) return Dec();
    QString n = m.captured(1);
    // The pattern also accepts "12." and "+7"; the closing point and the plus are cut off so that
    // the parser gets "12" and "7".
    if (n.endsWith(QLatin1Char('.'))) n.chop(1);
    if (n.startsWith(QLatin1Char('+'))) n.remove(0, 1);
    Dec out;
    return Dec::parse(n, out) ? out : Dec();
}

QString PlainText(const Dec& value) {
    // RkValues puts this text straight into its UPDATE, so it has to stay a plain number with a
    // point, without grouping.
    return value.normalized().text();
}

// Letters pass here as well; LeftAmountText drops whatever follows the leading number once the box
// is left.
bool AmountKeyPasses(QChar c) {
    return c != QLatin1Char('.') && c != QLatin1Char('-');
}

QString LeftAmountText(const QString& text) {
    return PlainText(LeadingNumber(text));
}

// ---- Contributions and the check of the subsidies

Dec Contribution(const Dec& base, const Value& rate) {
    const Dec r = valueNumber(rate);
    // Dec(1, 2) is 0.01, so a base of 1000 at a rate of 0.5 gives 1000 x 0.5 x 0.01 = 5. A rate
    // not given counts as 0 and makes the contribution 0.
    return modGenerals::RoundInt(base * r * Dec(1, 2), GCf_MajContLa1 != 0);
}

Recomputed RkSomAtor(const PageAmounts& amounts) {
    Recomputed r;
    const Dec fs1 = LeadingNumber(amounts.fs1);
    const Dec fs2 = LeadingNumber(amounts.fs2);
    r.fs = fs1 + fs2;
    // Each part at the rate that goes with it in every period: FS1 the contributing
    // fund at GetProcSom(1), FS2 at GetProcSom(0).
    r.cad1 = Contribution(fs1, OthersUtils::GetProcSom(1));
    r.cad2 = Contribution(fs2, OthersUtils::GetProcSom(0));
    r.tcad = r.cad1 + r.cad2;
    // Summed beside the recouped amounts but used only when nothing is left to pay.
    Dec refunded;
    for (size_t i = 0; i < kPairs.size(); ++i) {
        r.ssrr = r.ssrr + LeadingNumber(amounts.recouped[i]);
        refunded = refunded + LeadingNumber(amounts.refunded[i]);
    }
    // Before July 2010 the exemption is left out even if its box holds a number.
    const Dec sca = modDecSom::Period() >= 24127 ? LeadingNumber(amounts.sca) : Dec();
    const Dec owed = r.tcad - sca;
    // With contributions of 100 and an exemption of 10, 90 is owed. Recouped 60 leaves RP 30 and
    // RI 0; recouped 90 gives RP 0 and RI the refunded sum; recouped 95 gives the same kind of
    // result but is refused below.
    if (owed > r.ssrr) {
        r.rp = owed - r.ssrr;
        r.ri = Dec();
    } else {
        r.rp = Dec();
        r.ri = refunded;
    }
    // Strictly less, so that an exact match can still be saved. The amounts are filled in either
    // way, and the caller has to look at this flag.
    r.refused = owed < r.ssrr;
    return r;
}

bool RkValues() {
    try {
        const QString t1 = modDecSom::SomTable("XA1");
        auto row = DBConn->Execute(QStringLiteral("SELECT * FROM ") + modDecSom::SomTable("XA2") +
                                   modDecSom::PeriodCondition());
        // A month without its employer row is raised as an error here and caught below, so it is
        // logged, shown and answered with false like a database failure. Without this test the
        // UPDATE would simply match nothing.
        if (!row || row->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("Ofrm_DecSom2::RkValues"),
                                 QStringLiteral("Nu exista inregistrarea angajatorului pentru luna"));
        row->MoveFirst();
        Dec ssrr;
        for (const char* pair : kPairs) {
            // Sub172 is taken from June 2007 (24090) on, the same limit as in GetCmdDedAtor; 24089
            // is May 2007.
            if (QLatin1String(pair) == QLatin1String("Sub172") && modDecSom::Period() <= 24089) continue;
            ssrr = ssrr + field(row, QLatin1String(pair) + QStringLiteral("Rec"));
        }
        const Dec cad1 = Contribution(field(row, QStringLiteral("FS1")), OthersUtils::GetProcSom(1));
        const Dec cad2 = Contribution(field(row, QStringLiteral("FS2")), OthersUtils::GetProcSom(0));
        // NI counts every insured row, while NA counts distinct CNP values among the ordinary
        // contracts: a person with two ordinary rows and one of type 98 adds 3 to NI and 1 to NA.
        // The inner COALESCE takes a null CID as 0, the outer one gives 0 when no row matches. FS,
        // TCAD, RP and RI are not touched here.
        DBConn->Execute(QStringLiteral("UPDATE ") + modDecSom::SomTable("XA2") +
                        QStringLiteral(" SET TCID=(SELECT COALESCE(SUM(COALESCE(CID, 0)),0) FROM ") + t1 +
                        insuredWhere(kOrdinary) + QStringLiteral("),NI=(SELECT COUNT(*) FROM ") + t1 + insuredWhere() +
                        QStringLiteral("),NA=(SELECT COUNT(*) FROM (SELECT DISTINCT CNP FROM ") + t1 +
                        insuredWhere(kOrdinary) + QStringLiteral(") AS t),SSRR=") + PlainText(ssrr) +
                        QStringLiteral(",CAD1=") + PlainText(cad1) + QStringLiteral(",CAD2=") + PlainText(cad2) +
                        QStringLiteral(",NTA=(SELECT COUNT(Marca) FROM ") + t1 + insuredWhere(QStringLiteral(" AND TA=2")) +
                        QLatin1Char(')') + modDecSom::PeriodCondition());
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare actualizare date calculate - Ofrm_DecSom2::RkValues"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare date calculate pt. declaratia somaj angajator..."),
                           e.numberAndDescription(), 16, kTitle, 0);
        return false;
    }
}

// ---- Record of the window

QString GetCmdTotAtor(int32_t period) {
    // The pieces add up: from September 2010 the list has the July 2010 columns and TCIDACC too.
    // RecordStatement places this right after TCID, hence the leading comma.
    QString piece = QStringLiteral(",CAEN,FS1,FS2,CAD1,CAD2,SSRR,RP,RI,NA,NI,NTA");
    if (period >= 24127) piece += QStringLiteral(", NTASCA, SCA");
    if (period >= 24129) piece += QStringLiteral(", TCIDACC ");
    return piece;
}

QString GetCmdDedAtor(int32_t period) {
    return QStringLiteral(",Sub80Rec,Sub80Res,Sc80144Rec,Sc80144Res,Sub85Rec,Sub85Res,Sc85144Rec,Sc85144Res") +
           QStringLiteral(",Sub58Rec,Sub58Res,Sub116Rec,Sub116Res,Red9394Rec,Red9394Res,Sub17ARec,Sub17ARes") +
           (period < 24090 ? QStringLiteral(",Sub17BRec,Sub17BRes")
                           : QStringLiteral(",Sub17BRec,Sub17BRes,Sub172Rec,Sub172Res"));
}

// The same columns in every period; the parameter only keeps the signature in line with the other
// pieces. A null Nrd reads as 0.
QString GetCmdTranAtor(int32_t) {
    return QStringLiteral(",NumeA,PrenA,FuncA,Sup,COALESCE(Nrd,0) AS NrD,Banca,IBAN,CFAnt,CNPAnt,Rec");
}

QString GetCmdAdrAtor(int32_t period) {
    return period < 24111 ? QStringLiteral(",Loc,Str,NrA,Bl,Sc,Et,Ap,Sect,Jud,Tel,Fax,Mail,CPost")
                          : QStringLiteral(",Loc,Str,NrA,Bl,Sc,Et,Ap,Sect,Jud,Tel,Fax,Mail,CPost,Tara");
}

QString RecordStatement() {
    const int32_t p = modDecSom::Period();
    // Runs as a call of its own before the SELECT is composed, so its failure leaves no statement
    // behind. GCf_Vacant counts as 0 when it is not given, and the archive flag goes in as 1 or 0.
    const Value brut = stravon::CallFunction(
        DBConn, QLatin1String(modDecSom::kGetFSBrut),
        {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
         Value(int32_t(modDecCASArgs::Given(GCf_Vacant) ? GCf_Vacant.toDouble() : 0)), Value(int32_t(InArh ? 1 : 0))});
    return QStringLiteral("SELECT Cod_Unit,Ad,Ld,CF,Den,CNPA,") + stravon::SqlLiteral(Value(brut.toCurrency())) +
           QStringLiteral(" AS Brut,FS,TCAD,TCID") + GetCmdTotAtor(p) + GetCmdDedAtor(p) + GetCmdTranAtor(p) +
           GetCmdAdrAtor(p) + QStringLiteral(" FROM ") + modDecSom::SomTable("XA2") + QStringLiteral(" WHERE Cod_Unit=") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Ad=") + QString::number(GCf_A_s) +
           QStringLiteral(" AND Ld=") + QString::number(GCf_L_s);
}

std::shared_ptr<stravon::DBRecordset> GetRcsA2() {
    try {
        // The statement is composed inside the try, so a failure of the gross fund function is
        // reported here too and not only one of the SELECT.
        return DBConn->Execute(RecordStatement());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului A2 ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului A2 ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
        return nullptr;
    }
}

// ---- Saving

shell::WatchedRow EmployerRow() {
    // Table and condition are the ones SavePages uses for its XA2 statements, so the row watched
    // is the row written.
    shell::WatchedRow row;
    row.table = modDecSom::SomTable("XA2");
    row.where = modDecSom::PeriodCondition();
    row.what = QStringLiteral("Randul angajatorului din declaratia de somaj a lunii %1")
                   .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
    return row;
}

QString EmployerChangedText() {
    return shell::ChangedSinceShown(QStringLiteral("Datele angajatorului din declaratia de somaj a lunii ") +
                                    modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
}

bool SavePages(const std::vector<PageStatement>& statements, shell::ShownRows* shown) {
    // Without the window's watch the row is as the save finds it: nothing to ask.
    shell::ShownRows unwatched;
    if (!shown) {
        unwatched.rows = {EmployerRow()};
        shown = &unwatched;
    }
    try {
        // Every number is checked before anything is written.
        std::vector<std::vector<Value>> bound;
        for (const PageStatement& s : statements) {
            std::vector<Value> values;
            for (const PageValue& v : s.values) {
                // A Null takes no place in the bound list, just as it gets "=NULL" and no "?"
                // below. The two loops must skip the same values, or the numbers would land in the
                // wrong columns.
                if (v.kind == PageValue::Null) continue;
                if (v.kind == PageValue::Text) {
                    values.push_back(Value(v.text));
                    continue;
                }
                // A plain decimal number with "." as its separator, or nothing.
                static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
                const QString t = v.text.trimmed();
                Dec d;
                // Stricter than the amount boxes: "12abc" or "12,5" raises here instead of being
                // cut to 12. Blanks around the number are allowed, and an empty text goes on as 0.
                if (!t.isEmpty() && (!plain.match(t).hasMatch() || !Dec::parse(t, d)))
                    throw corvalt::Error(13, QStringLiteral("Ofrm_DecSom2::ValSomAtor"),
                                         QStringLiteral("Valoare nenumerica pentru ") + QLatin1String(v.column) +
                                             QStringLiteral(": ") + v.text);
                values.push_back(Value(corvalt::Currency::parse(t.isEmpty() ? QStringLiteral("0") : PlainText(d))));
            }
            bound.push_back(values);
        }
        return shell::SaveShownRows(*shown, [&] {
            // Covers all statements of the save. Release is reached only after the last one; an
            // error on the way leaves the block without it, and the earlier statements are undone.
            stravon::DBSavepoint unit(*DBConn);
            for (size_t i = 0; i < statements.size(); ++i) {
                const PageStatement& s = statements[i];
                QStringList sets;
                for (const PageValue& v : s.values)
                    sets << QLatin1String(v.column) +
                                (v.kind == PageValue::Null ? QStringLiteral("=NULL") : QStringLiteral("=?"));
                stravon::DBStatement st(DBConn, QStringLiteral("UPDATE ") + modDecSom::SomTable(s.table) +
                                                    QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                                                    modDecSom::PeriodCondition());
                // The values prepared under the same index in the checking pass, in the order of
                // the question marks.
                st.Execute(bound[i]);
            }
            unit.Release();
        });
    } catch (const corvalt::Error& e) {
        // A refusal by the month's door has already been told to the user at this point, so it is
        // neither logged nor shown a second time.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("Eroare la validare - Ofrm_DecSom2::ValSomAtor"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea declaratiei A2 ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
        return false;
    }
}

}  // namespace modDecSomAtor

}  // namespace corvalt::declarations
