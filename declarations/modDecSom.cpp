/*
 * Keeps the unemployment declaration's employer row (XA2) and insured rows (XA1) in step with the
 * pay data of the month in use, through SQL built here and run on the shared DBConn. SolveRecXA2
 * creates the employer row, TakeOver replaces the insured rows through a stored template,
 * RefreshEmployerFS renews the gross fund, and WriteEmployerTotals derives the employer totals.
 * The globals CCod_Unit, GCf_A_s and GCf_L_s pick the unit and month, so they must be set before a
 * call; Period() turns the last two into the number that selects the rules. Those four operations
 * catch corvalt::Error, report it and return a result, while the helpers that fill blank columns
 * let it pass to them.
 */
#include "declarations/modDecSom.h"

#include <memory>
#include <optional>
#include <mutex>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDecCASArgs.h"
#include "platform/value/Decimal.h"
#include "shell/BoxTexts.h"
#include "shell/Decimal.h"
#include "platform/value/Error.h"
#include "platform/value/Iban.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/Session.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Currency;
using corvalt::Value;

namespace modDecSom {

declarations::frmC_DeclSom1* frm_DeclSom1 = nullptr;
std::function<void()> BeforeWorkingMonthRecheck;
std::function<void(QWidget* owner)> ShowEmployerWindow;

namespace {

const QString kWindow = QStringLiteral("frmC_DeclSom1");
// The key under which PrelGenStatement looks up the take-over template; a template stored under
// another key is not found.
const QString kPrelGen = QStringLiteral("Corvalt.DeclSomAsigPrelGen");

bool given(const Value& v) {
    return modDecCASArgs::Given(v);
}

// An aggregate can arrive as null, as a floating value or as another numeric type, so null and
// empty become zero and floating values go through Currency::fromDouble. Callers can therefore add
// or write the result without testing it.
Currency currencyOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    if (v.type() == Value::Type::Double || v.type() == Value::Type::Single) return Currency::fromDouble(v.toDouble());
    return v.toCurrency();
}

// The gross fund of a month: Brut of the pay rows not exempt and not vacant.
Currency grossFund(stravon::DBConnection& conn, int unit, int year, int month, const QString& vacant, bool archived) {
    // `vacant` is spliced in as finished SQL text, so it must already be a literal, and the limit
    // itself is included. `archived` only changes the table name, pCorvalt or pArhCorvalt. The
    // outer COALESCE turns the null sum of a month without matching rows into 0.
    auto rs = conn.Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Brut,0)),0) AS FSBrut FROM p") +
                           (archived ? QStringLiteral("Arh") : QString()) + QStringLiteral("Corvalt WHERE Cod_unit=") +
                           QString::number(unit) + QStringLiteral(" AND Anul=") + QString::number(year) +
                           QStringLiteral(" AND Luna=") + QString::number(month) +
                           QStringLiteral(" AND ScutSomU=0 AND Marca<=") + vacant);
    if (!rs || rs->IsEmpty()) return Currency();
    rs->MoveFirst();
    return currencyOf(rs->Fields()->Item(Value(QStringLiteral("FSBrut")))->Value());
}

// The limit is turned into a number before it becomes SQL text, and a limit that is not given
// becomes 0, so the comparison built from it stays valid SQL.
QString vacantLiteral(const Value& v) {
    return given(v) ? stravon::SqlLiteral(Value(v.toDouble())) : QStringLiteral("0");
}

// The routine behind FN_Get_FSBrut. It takes unit, year and month from its arguments and not from
// the globals, so it can be asked about a month other than the one in use. Any non-zero fifth
// argument selects the archive table.
Value getFSBrut(stravon::DBConnection& conn, const stravon::RoutineArgs& a) {
    modDecCASArgs::Count(a, 5, kGetFSBrut);
    const int unit = modDecCASArgs::Whole(a[0], kGetFSBrut);
    const int year = modDecCASArgs::Whole(a[1], kGetFSBrut);
    const int month = modDecCASArgs::Whole(a[2], kGetFSBrut);
    const int vacant = modDecCASArgs::Whole(a[3], kGetFSBrut);
    const bool archived = modDecCASArgs::Whole(a[4], kGetFSBrut) != 0;
    return Value(grossFund(conn, unit, year, month, QString::number(vacant), archived));
}

// Initialising this constant runs the registration while the library loads, before any caller can
// ask for the function by name.
const bool registered = (RegisterDecSomFunctions(), true);

void report(const corvalt::Error& e, const QString& message, const QString& routine, int32_t style = 16) {
    modDeclaratii::ShowErr(e, message, kWindow, routine, -1, style);
}

// Half away from zero to whole units, on the decimal digits.
corvalt::Dec roundAway(const corvalt::Dec& d) {
    // The sign is taken off before rounding and put back after it, so both directions round alike:
    // 2.5 gives 3 and -2.5 gives -3. Rounding the negative value directly could take a half
    // towards zero.
    if (d < corvalt::Dec()) return -modGenerals::RoundHalfUp(-d, 0);
    return modGenerals::RoundHalfUp(d, 0);
}

}  // namespace

void RegisterDecSomFunctions() {
    (void)registered;
    // The load-time initialiser and an explicit call can both arrive here; the once_flag lets the
    // function be added a single time, even from several threads.
    static std::once_flag once;
    std::call_once(once, [] { stravon::RoutineRegistry::instance().AddFunction(QLatin1String(kGetFSBrut), getFSBrut); });
}

int32_t Period() {
    // The fields are widened to 32 bits before the arithmetic. Example: June 2010 gives 2010 * 12
    // + 6 = 24126 and July gives 24127, so consecutive months differ by one, across a year's end
    // too, and thresholds compare as plain integers.
    return int32_t(GCf_A_s) * 12 + int32_t(GCf_L_s);
}

QString SomTable(const char* name) {
    return DBUtils::MonthTable(QLatin1String(name));
}

QString PeriodCondition() {
    // Starts with a blank and WHERE, so callers append it straight after a table name or a SET
    // list and may add further AND conditions behind it.
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND AD=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND LD=") + QString::number(GCf_L_s);
}

// ---- Employer row

Currency GetFSBrutSom(const QString& infix) {
    // Only whether `infix` is empty matters here: any text selects the archived pay table. The sum
    // is the one FN_Get_FSBrut computes, with the globals in place of arguments.
    return grossFund(*DBConn, CCod_Unit, GCf_A_s, GCf_L_s, vacantLiteral(GCf_Vacant), !infix.isEmpty());
}

void CaenFromPensionRow(const QString& infix) {
    const QString pension = QStringLiteral("p") + infix + QStringLiteral("XA12");
    // MAX folds several pension rows of the period into one value, since a subquery used in SET
    // may yield a single row. The pension table names its period columns AN and LN, where the
    // unemployment table has AD and LD, so PeriodCondition cannot be used for it.
    const QString typed = QStringLiteral("SELECT MAX(TRIM(CodCaen)) FROM ") + pension + QStringLiteral(" WHERE Cod_Unit=") +
                          QString::number(CCod_Unit) + QStringLiteral(" AND AN=") + QString::number(GCf_A_s) +
                          QStringLiteral(" AND LN=") + QString::number(GCf_L_s) +
                          QStringLiteral(" AND COALESCE(TRIM(CodCaen),'')<>''");
    // The test on a blank CAEN protects a code already present in the employer row, which makes
    // the call repeatable: both SolveRecXA2 and WriteEmployerTotals run it.
    DBConn->Execute(QStringLiteral("UPDATE p") + infix + QStringLiteral("XA2 SET CAEN=(") + typed + QLatin1Char(')') +
                    PeriodCondition() + QStringLiteral(" AND COALESCE(TRIM(CAEN),'')='' AND EXISTS (") + typed +
                    QLatin1Char(')'));
}

void FillWhereEmpty(const QString& table, const QString& where, const std::vector<ColumnValues>& groups) {
    for (const ColumnValues& group : groups) {
        QStringList sets, empties;
        bool given = false;
        for (const auto& [column, value] : group) {
            // One non-blank value is enough to have the group written, and then its blank values
            // are written along with it. With a surname and a title but no given name, all three
            // columns are set, the given name to an empty text.
            given = given || !(value.isNull() || value.toText().trimmed().isEmpty());
            sets << column + QLatin1Char('=') + stravon::SqlLiteral(value);
            empties << QStringLiteral("COALESCE(TRIM(") + column + QStringLiteral("),'')=''");
        }
        // A group without any usable value is skipped, so no statement is sent that would replace
        // blanks with blanks.
        if (!given || sets.isEmpty()) continue;
        // The emptiness tests are joined with AND, so one filled column protects its whole group.
        // A bank typed by the clerk is thus never paired with the unit's IBAN.
        DBConn->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                        sets.join(QLatin1Char(',')) + where + QStringLiteral(" AND ") +
                        empties.join(QStringLiteral(" AND ")));
    }
}

QString UnitText(const std::shared_ptr<stravon::DBRecordset>& unit, const char* column) {
    // Reads the row the recordset stands on and does not move it, so the caller must have
    // positioned it first. No recordset, a position past the end and a null column all give an
    // empty text.
    if (!unit || unit->Eof()) return QString();
    const Value v = unit->Fields()->Item(Value(QString::fromLatin1(column)))->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

QString UnitCountyNumber(const std::shared_ptr<stravon::DBRecordset>& unit) {
    const QString code = UnitText(unit, "CodJud");
    if (!code.isEmpty()) return code;
    QString name = UnitText(unit, "adrJud");
    const int16_t number = OthersUtils::GetJudetNr(name);
    // Padded to two digits: county number 7 becomes "07". A result of zero or less counts as not
    // found and gives an empty text.
    return number > 0 ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QString();
}

void BankFromUnit(const QString& infix) {
    std::shared_ptr<stravon::DBRecordset> unit = modDeclaratii::RstDateUnit;
    // The unit's recordset is shared through modDeclaratii and is loaded here when absent or
    // empty. If there is still no unit row, the employer row stays as it is. MoveFirst is needed
    // because another user of the shared recordset may have left it elsewhere.
    if (!unit || unit->IsEmpty()) unit = modDeclaratii::GetRstDateUnit();
    if (!unit || unit->IsEmpty()) return;
    unit->MoveFirst();
    // The columns' widths: a longer text is cut, as the file takes no more.
    FillWhereEmpty(
        QStringLiteral("p") + infix + QStringLiteral("XA2"), PeriodCondition(),
        {{{QStringLiteral("Banca"), Value(UnitText(unit, "Banca").left(30))},
          {QStringLiteral("IBAN"), Value(corvalt::IbanCompact(UnitText(unit, "ContBancar")).left(24))}}});
}

Signatory UnitSignatory(int width) {
    const auto text = [](const Value& v) {
        return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
    };
    // GCf_Semn holds the title in row 0 and the name in row 1. The name stays uncut until it has
    // been compared, because a name shortened to `width` would no longer match a long one in
    // pPerson.
    const QString name = text(GCf_Semn[1][0]);
    const QString title = text(GCf_Semn[0][0]).left(width);
    // The signatory is most often one of the unit's people: his surname and given name
    // as they were typed in his personal data, whichever order the signature names
    // them in ("Ion Popa" is Popa Ion).
    const QString wanted = name.simplified();
    if (!wanted.isEmpty() && DBConn) {
        try {
            auto rs = DBConn->Execute(QStringLiteral("SELECT Nume, Prenume FROM pPerson WHERE Cod_Unit=") +
                                      QString::number(CCod_Unit) + QStringLiteral(" ORDER BY Marca"));
            // A surname-first match wins at once, while a given-name-first match is only
            // remembered. For "Ion Popa", a person with surname Ion and given name Popa is
            // therefore preferred over Popa Ion, wherever they stand in the list. Among equal
            // matches the lowest Marca wins.
            std::optional<std::pair<QString, QString>> reversed;
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                const QString surname = rs->GetFldAsString(QStringLiteral("Nume")).simplified();
                const QString given = rs->GetFldAsString(QStringLiteral("Prenume")).simplified();
                // A person lacking either name is passed over, as the joined text would hold a
                // stray blank and could not be split into two columns.
                if (surname.isEmpty() || given.isEmpty()) continue;
                if (wanted.compare(surname + QLatin1Char(' ') + given, Qt::CaseInsensitive) == 0)
                    return {surname.left(width), given.left(width), title};
                if (!reversed && wanted.compare(given + QLatin1Char(' ') + surname, Qt::CaseInsensitive) == 0)
                    reversed.emplace(surname, given);
            }
            if (reversed) return {reversed->first.left(width), reversed->second.left(width), title};
        } catch (const corvalt::Error& e) {
            // A failed lookup is logged and not raised, since the name can still be divided by the
            // rule below.
            Host().logError(QStringLiteral("modDecSom::UnitSignatory"), e.numberAndDescription());
        }
    }
    // Nobody of that name: the surname to the first blank, the given names after it.
    const int blank = name.indexOf(QLatin1Char(' '));
    // "Popa Ion Dan" gives surname "Popa" and given names "Ion Dan"; a name without a blank
    // becomes the surname alone, with an empty given name.
    return {(blank >= 0 ? name.left(blank) : name).left(width),
            blank >= 0 ? name.mid(blank + 1).trimmed().left(width) : QString(), title};
}

void SignatoryFromUnit(const QString& infix) {
    // The columns' width: the file takes no more.
    const Signatory s = UnitSignatory(15);
    // Name and title form one group, so a signatory the clerk has typed even partly is not mixed
    // with the unit's own.
    FillWhereEmpty(QStringLiteral("p") + infix + QStringLiteral("XA2"), PeriodCondition(),
                   {{{QStringLiteral("NumeA"), Value(s.surname)},
                     {QStringLiteral("PrenA"), Value(s.firstName)},
                     {QStringLiteral("FuncA"), Value(s.title)}}});
}

bool SolveRecXA2(const QString& infix) {
    const QString table = QStringLiteral("p") + infix + QStringLiteral("XA2");
    const bool archived = !infix.isEmpty();
    // Declared outside the try block so that the handler can still reach it; it stays null when
    // the failure comes before the savepoint is opened.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        auto exists = DBConn->Execute(QStringLiteral("SELECT Cod_Unit,AD,LD FROM ") + table + PeriodCondition());
        // An existing row is left untouched, so opening the declaration again does not overwrite
        // what was typed into it.
        if (exists && !exists->IsEmpty()) return true;
        std::shared_ptr<stravon::DBRecordset> unit = modDeclaratii::RstDateUnit;
        if (!unit || unit->IsEmpty()) unit = modDeclaratii::GetRstDateUnit();
        if (!unit || unit->IsEmpty()) return false;
        unit->MoveFirst();
        // Tested before anything is written. An archived month does not depend on the working
        // month, so the test is skipped for it.
        if (!archived && modDeclaratii::WorkingMonthChanged()) return true;
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);

        const Currency fs = GetFSBrutSom(infix);
        const double rate = MonthRate(GCf_Cu_Som).toDouble();
        // The contribution is the fund times the percentage, rounded to a whole amount: a fund of
        // 12345 at 0.5 percent gives 61.725, stored as 62.
        const double tcad = modGenerals::RoundHalfUp(Value(fs.toDouble() * rate / 100.0), 0);

        // Only the key and a few placeholder values go in first; the UPDATE below then fills the
        // row by column name. Both stand in the same savepoint, so a failure in between leaves no
        // half-filled row.
        DBConn->Execute(QStringLiteral("INSERT INTO ") + table +
                        QStringLiteral(" (Cod_Unit,AD,LD,FS,Den,FuncA,NumeA) VALUES (") + QString::number(CCod_Unit) +
                        QLatin1Char(',') + QString::number(GCf_A_s) + QLatin1Char(',') + QString::number(GCf_L_s) +
                        QStringLiteral(",0,'','','')"));

        declarations::UnitData data;
        // The callback holds `unit` by reference and reads its current row, so the recordset must
        // stay alive and in place until UnitAssignments has returned.
        data.value = [&unit](const char* name) { return unit->Fields()->Item(Value(QString::fromLatin1(name)))->Value(); };
        data.unit = CCod_Unit;
        data.year = GCf_A_s;
        data.month = GCf_L_s;
        QStringList sets;
        for (const auto& [column, value] :
             declarations::UnitAssignments(corvalt::schema::kEmployerUnemployment, data, "modDecSom::SolveRecXA2"))
            sets << column + QLatin1Char('=') + value;
        QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                      QStringLiteral(",FS=") + stravon::SqlLiteral(Value(fs)) + QStringLiteral(",TCAD=") +
                      stravon::SqlLiteral(Value(tcad)) + PeriodCondition();
        DBConn->Execute(sql);
        // These three run after the UPDATE because they fill only columns that are still blank,
        // and the UPDATE decides which ones are.
        CaenFromPensionRow(infix);
        BankFromUnit(infix);
        SignatoryFromUnit(infix);

        // The working month is tested again at the moment of release, since it can change while
        // the row is being filled.
        modDeclaratii::ReleaseInWorkingMonth(*transaction, archived, BeforeWorkingMonthRecheck);
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::RollbackAfterFailure(transaction.get());
        Host().logError(QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia somaj A2 - modDecSom::SolveRecXA2"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la rezolvarea inregistrarii somaj A2 ..."), e.numberAndDescription(),
                           16, kTitle, 0);
        return false;
    }
}

// ---- Take-over

QString PrelGenColumns() {
    const int32_t p = Period();
    // The templates before 2007, from 2007-01, from 2009-03 and from 2010-07.
    const int era = p >= 24127 ? 3 : p >= 24111 ? 2 : p >= 24085 ? 1 : 0;
    return QStringLiteral(" (") +
           declarations::UnemploymentTakeOverColumns(corvalt::schema::kInsuredUnemployment, era).join(QLatin1Char(',')) +
           QStringLiteral(") ");
}

QString PrelGenCondition() {
    const int32_t p = Period();
    // The text is glued to the end of the template, so the template must end inside a WHERE clause
    // that can take another AND. 24067 is July 2005; for earlier months nothing is added.
    if (p >= 24085) return QStringLiteral(" AND ScutSomA = 0");
    if (p >= 24067) return QStringLiteral(" AND Baza_CiSom <> 0");
    return QString();
}

std::optional<QString> PrelGenStatement() {
    const auto text = modDeclaratii::TemplateForMonth(kPrelGen, modDeclaratii::TemplateBound::Unemployment);
    if (!text) return std::nullopt;
    const QString sql = modDeclaratii::Substitute(
        *text, modDeclaratii::MonthReplacements({QStringLiteral("@CodUnit"), QStringLiteral("@pCorvalt"),
                                                 QStringLiteral("@pExtensii"), QStringLiteral("@pCfgLuna"),
                                                 QStringLiteral("@AN"), QStringLiteral("@LN"),
                                                 QStringLiteral("@Vacant"), QStringLiteral("@GCf_SalMin"),
                                                 QStringLiteral("@GCf_ZiNorm")}));
    // The column list and the template's SELECT are matched by position. A template for a new
    // period therefore needs a matching era in PrelGenColumns, with the same columns in the same
    // order.
    return QStringLiteral("INSERT INTO ") + SomTable("XA1") + QLatin1Char(' ') + PrelGenColumns() + sql +
           PrelGenCondition();
}

TakeOverResult TakeOver() {
    std::optional<QString> insert;
    try {
        // The whole statement is prepared before anything is deleted, so a missing or unreadable
        // template leaves the current insured rows in place.
        insert = PrelGenStatement();
    } catch (const corvalt::Error& e) {
        report(e, QStringLiteral("Nu se poate citi sablonul de preluare a asiguratilor ..."),
               QStringLiteral("PrelGenSom()"));
        return TakeOverResult::NoTemplate;
    }
    if (!insert) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista sablonul de preluare a asiguratilor pentru perioada ") +
                               modDeclaratii::MonthDate() + QStringLiteral(" ..."),
                           QStringLiteral("Datele actuale nu au fost modificate."), 16, kTitle, 0);
        return TakeOverResult::NoTemplate;
    }
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        // The delete and the insert share one savepoint: the old rows must go first or the month
        // would hold both sets, and if the insert fails the rollback brings them back.
        DBConn->Execute(QStringLiteral("DELETE FROM ") + SomTable("XA1") + QStringLiteral(" WHERE AD=") +
                        QString::number(GCf_A_s) + QStringLiteral(" AND LD=") + QString::number(GCf_L_s) +
                        QStringLiteral(" AND Cod_Unit=") + QString::number(CCod_Unit));
        DBConn->Execute(*insert);
        transaction->Release();
        return TakeOverResult::Done;
    } catch (const corvalt::Error& e) {
        modDeclaratii::RollbackAfterFailure(transaction.get());
        report(e, QStringLiteral("Nu se pot insera datele angajatilor ..."), QStringLiteral("PrelGenSom()"));
        return TakeOverResult::InsertFailed;
    }
}

bool RefreshEmployerFS() {
    try {
        auto n = DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + SomTable("XA2") + PeriodCondition());
        // Without an employer row there is nothing to refresh, which counts as success;
        // SolveRecXA2 computes the fund itself when it creates the row.
        if (!n || n->IsEmpty() || n->GetFldAsLong(QStringLiteral("N")) == 0) return true;
        const Value fs = stravon::CallFunction(
            DBConn, QLatin1String(kGetFSBrut),
            {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
             Value(int32_t(given(GCf_Vacant) ? GCf_Vacant.toDouble() : 0)), Value(int32_t(InArh ? 1 : 0))});
        DBConn->Execute(QStringLiteral("UPDATE ") + SomTable("XA2") + QStringLiteral(" SET FS=") +
                        stravon::SqlLiteral(Value(currencyOf(fs))) + PeriodCondition());
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::HideWaitMsg();
        report(e, QStringLiteral("Nu se poate actualiza Declaratia de Somaj a Angajatorului cu noile valori ..."),
               QStringLiteral("PrelGenSom()"));
        return false;
    }
}

// ---- Employer totals

bool WriteEmployerTotals() {
    const int32_t p = Period();
    // Months before January 2007 are refused before any SQL is built, so nothing is changed for
    // them.
    if (p < 24085) {
        modDeclaratii::HideWaitMsg();
        report(corvalt::Error(0, kWindow, QString()), QStringLiteral("Nu se poate accesa definitia declaratiei ..."),
               QStringLiteral("ShowDecSomAtor()"));
        return false;
    }
    const QString unit = QString::number(CCod_Unit);
    const QString year = QString::number(GCf_A_s);
    const QString month = QString::number(GCf_L_s);
    const QString t2 = SomTable("XA2");
    const QString t1 = SomTable("XA1");
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    // Ties a subquery on the insured table to the employer row being updated by naming the outer
    // table; rowWhere, by contrast, picks that employer row with literal values.
    const QString rowCondition = QStringLiteral("Cod_Unit = ") + t2 + QStringLiteral(".Cod_Unit and ") +
                                 QStringLiteral(" AD = ") + t2 + QStringLiteral(".AD and LD = ") + t2 +
                                 QStringLiteral(".LD");
    const QString rowWhere = QStringLiteral(" WHERE Cod_Unit = ") + unit + QStringLiteral(" AND AD = ") + year +
                             QStringLiteral(" AND LD = ") + month;
    // Appended to an UPDATE, this leaves the row unchanged when the period has no insured rows, so
    // stored totals are not replaced by zeros.
    const QString hasRows =
        QStringLiteral(" and exists (SELECT * FROM ") + t1 + QStringLiteral(" WHERE ") + rowCondition + QLatin1Char(')');
    try {
        QString sql = QStringLiteral("UPDATE ") + t2 + QStringLiteral(" SET");
        // 24096 is December 2007. Up to then both bases are sums of gross pay, split by CuFGarS;
        // from January 2008 they are sums of BC over the insured rows, split by TA.
        if (p <= 24096) {
            const QString pay = QStringLiteral(" FROM p") + infix + QStringLiteral("Corvalt WHERE Cod_Unit=") + unit +
                                QStringLiteral(" AND Anul=") + year + QStringLiteral(" AND Luna=") + month;
            const QString vacant = vacantLiteral(GCf_Vacant);
            sql += QStringLiteral(" FS1=(SELECT COALESCE(SUM(COALESCE(Brut,0)),0)") + pay +
                   QStringLiteral(" AND CuFGarS>0 AND ScutSomU=0 AND Marca<") + vacant + QStringLiteral(" AND InAct=0)") +
                   QStringLiteral(",FS2=(SELECT COALESCE(SUM(COALESCE(Brut,0)),0)") + pay +
                   QStringLiteral(" AND CuFGarS = 0 AND ScutSomU = 0 AND Marca < ") + vacant +
                   QStringLiteral(" AND InAct = 0)");
        } else {
            const QString insured = QStringLiteral(" FROM p") + infix + QStringLiteral("XA1 WHERE Cod_Unit=") + unit +
                                    QStringLiteral(" AND AD=") + year + QStringLiteral(" AND LD=") + month;
            // TC holds the code as text: the codes are compared as texts on both engines,
            // and a row without a contract type counts as an ordinary contract.
            const QString without =
                p >= 24129 ? QStringLiteral(" and COALESCE(TC, '') not in ('98', '99'))") : QStringLiteral(")");
            // `without` also carries the parenthesis that closes each subquery, so both of its
            // forms must end with one. The COALESCE inside it matters because NULL NOT IN (...) is
            // not true in SQL, and a row without a contract type would drop out of the sum.
            sql += QStringLiteral(" FS1=(SELECT COALESCE(SUM(COALESCE(BC,0)),0)") + insured +
                   QStringLiteral(" AND TA=1") + without + QStringLiteral(",FS2=(SELECT COALESCE(SUM(COALESCE(BC,0)),0)") +
                   insured + QStringLiteral(" AND TA=2") + without;
        }
        sql += QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND AD=") + year + QStringLiteral(" AND LD=") +
               month;
        DBConn->Execute(sql);

        if (p > 24126) {
            DBConn->Execute(QStringLiteral("UPDATE ") + t2 + QStringLiteral(" SET NTASCA = (SELECT count(*) FROM ") + t1 +
                            QStringLiteral(" WHERE TASCA = 2 and ") + rowCondition + QLatin1Char(')') + rowWhere +
                            hasRows);
            // Cleared first and without the test for insured rows, so a period that has none ends
            // with 0 and not with an earlier exemption.
            DBConn->Execute(QStringLiteral("UPDATE ") + t2 + QStringLiteral(" SET SCA = 0") + rowWhere);
            // Each insured type's part of the exemption rounded to whole lei on its
            // decimal digits, halves away from zero, then added.
            const corvalt::Dec rate = corvalt::Dec::fromValue(MonthRate(GCf_Cu_Som), "GCf_Cu_Som");
            corvalt::Dec sca;
            auto chapter = DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + t1 +
                                           QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND AD=") +
                                           year + QStringLiteral(" AND LD=") + month);
            const bool rows = chapter && !chapter->IsEmpty() && chapter->GetFldAsLong(QStringLiteral("N")) > 0;
            if (rows) {
                for (const char* ta : {"1", "2"}) {
                    auto s = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(BC),0) AS S FROM ") + t1 +
                                             QStringLiteral(" WHERE TASCA = 2 and TA = ") + QLatin1String(ta) +
                                             QStringLiteral(" and Cod_Unit=") + unit + QStringLiteral(" AND AD=") +
                                             year + QStringLiteral(" AND LD=") + month);
                    const Value base = s && !s->IsEmpty() ? s->Fields()->Item(Value(QStringLiteral("S")))->Value() : Value();
                    const corvalt::Dec b = corvalt::Dec::fromCurrency(currencyOf(base));
                    // Rounding each part before adding can differ from rounding the total. At 0.5
                    // percent, bases of 1300 and 500 give 6.5 and 2.5, rounded to 7 and 3,
                    // together 10, whereas 1800 at once would give 9.
                    sca = sca + roundAway(b * rate * corvalt::Dec(1, 2));
                }
                DBConn->Execute(QStringLiteral("UPDATE ") + t2 + QStringLiteral(" SET SCA = ") + sca.text() + rowWhere +
                                hasRows);
            }
        }
        DBConn->Execute(QStringLiteral("UPDATE ") + t2 +
                        QStringLiteral(" SET TCIDACC = (SELECT coalesce(sum(coalesce(CID, 0)), 0) FROM ") + t1 +
                        QStringLiteral(" WHERE TC in ('98', '99') and ") + rowCondition + QLatin1Char(')') + rowWhere +
                        hasRows);
        // A CAEN typed in the pension declaration after this row was made reaches it here,
        // and the unit's bank given since.
        CaenFromPensionRow(infix);
        BankFromUnit(infix);
        SignatoryFromUnit(infix);
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::HideWaitMsg();
        report(e, QStringLiteral("Nu se pot calcula totalurile Declaratiei de Somaj a Angajatorului ..."),
               QStringLiteral("ShowDecSomAtor()"));
        return false;
    }
}

}  // namespace modDecSom

}  // namespace corvalt::declarations
