/*
 * Builds and runs the statements behind the presence lists, the list of unrecorded employees and
 * the summaries by work place and shift. A summary groups either by the place where rows were
 * recorded or by the employee's home work place, and its counts can be asked for one pair at a
 * time or for all pairs at once through the CountsBy functions. The dates come from the list
 * window, so it must be set first. The GetRcs and GetPrez functions and GetNePonDPontZi report an
 * error and return null or 0, while the CountsBy functions let it pass to the caller.
 */
#include "time/presence/PresenceListStatements.h"

#include "codes/EmployeeAccess.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "time/presence/PresenceListSources.h"

namespace corvalt::time::mod_DPontZi {

using corvalt::Value;
using namespace sources;

// The order matters: readCodes stores the counts by position in this list, so a new code needs
// room in PairCounts::codes. Each code also becomes a column name, alone and behind "Nr", so it
// must be fit for one.
const QStringList& SummaryCodes() {
    static const QStringList codes{QStringLiteral("CO"), QStringLiteral("CM"), QStringLiteral("EF"),
                                   QStringLiteral("FS"), QStringLiteral("Gr"), QStringLiteral("Iv"),
                                   QStringLiteral("N"),  QStringLiteral("OC"), QStringLiteral("St"),
                                   QStringLiteral("CC")};
    return codes;
}

// ---- statements

QString PersOnBooksSql(const QString& date, bool withOreZi) {
    // The access tests are split over two tables. The vacant-post test goes on Pn, which every
    // person has, while the VIP and work-place tests go on Ps, which may be all null.
    codes::EmployeeAccess::Options vacantOnly;
    vacantOnly.vip = false;
    vacantOnly.workPlaces = false;
    codes::EmployeeAccess::Options rights;
    rights.vacant = false;
    // A person without a month row gets the year and month in context, so the later joins on these
    // columns still find his presence rows; his work place and shift become 0 and his daily hours
    // 8. The text is one bracketed query without an alias: callers add the alias, and placesSql
    // relies on the closing bracket being the last character.
    rights.monthRowOptional = true;
    // The month rows are outer-joined as tables, each by its key: outer-joined as
    // one derived table of the two, a statement over 5,000 persons took 2 s on
    // SQLite instead of some 40 ms.
    return QStringLiteral("(SELECT Pn.Cod_Unit,COALESCE(Ps.Anul,") + year() + QStringLiteral(") AS Anul") +
           QStringLiteral(",COALESCE(Ps.Luna,") + month() + QStringLiteral(") AS Luna,Pn.Marca") +
           QStringLiteral(",COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM,COALESCE(Ex.Sch, 0) AS Sch") +
           (withOreZi ? QStringLiteral(",COALESCE(Ps.Ore_Zi, 8) AS OreZi") : QString()) + kCrLf +
           QStringLiteral("\tFROM pPerson AS Pn LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
           QStringLiteral(" AS Ps ON (Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND ") + monthKey(QStringLiteral("Ps")) +
           QStringLiteral(")") + kCrLf + QStringLiteral("\tLEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
           QStringLiteral(" AS Ex ON (Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca)") +
           kCrLf + QStringLiteral("\tWHERE Pn.Cod_Unit=") + unit() + booksConditions(date) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Pn"), vacantOnly) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), rights) + QStringLiteral(")");
}

// Counts persons by their home work place and shift, whether they have presence rows or not. Pair
// 0 and 0 takes those without a month row.
QString NrScrSql(int32_t locM, int32_t sch) {
    return QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + PersOnBooksSql(theDate(), false) +
           QStringLiteral(" t WHERE t.Cod_LocM=") + QString::number(locM) + QStringLiteral(" AND t.Sch=") +
           QString::number(sch);
}

// Counts rows, not persons, at the place where they were recorded: an employee with the same code
// on two rows of that place and shift counts twice.
QString NrCodPLPSql(int32_t locM, int32_t sch, const QString& code) {
    return QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + presenceTable() + QStringLiteral(" DP WHERE ") +
           monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("'") +
           QStringLiteral(" AND DP.Cod_LocM=") + QString::number(locM) + QStringLiteral(" AND DP.Sch=") +
           QString::number(sch) + QStringLiteral(" AND DP.Pontat='") + DBUtils::QuoteSql(code) + QStringLiteral("'") +
           rowAccess(QStringLiteral("DP"));
}

namespace {

// The comma joins are inner joins, so a presence row whose person or work place of the month is
// missing does not appear. The text ends inside the WHERE, so callers go on with " AND".
QString threeTables() {
    return QStringLiteral(" FROM ") + presenceTable() + QStringLiteral(" DP, pPerson Pn, ") +
           DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM") + kCrLf + QStringLiteral("\tWHERE ") +
           monthKey(QStringLiteral("DP")) +
           QStringLiteral(" AND LM.Cod_Unit=DP.Cod_Unit AND LM.Anul=DP.Anul AND LM.Luna=DP.Luna") +
           QStringLiteral(" AND LM.Cod_LocM=DP.Cod_LocM") +
           QStringLiteral(" AND Pn.Cod_Unit=DP.Cod_Unit AND Pn.Marca=DP.Marca");
}

// The derived table of a summary's pairs: the persons on the books and, by
// place of recording, the presence rows of the date. By home work place the
// pairs are made distinct before the work places are joined to them (joined as
// they stand, 5,000 persons and 250 work places took 1 s on SQLite instead of
// some 20 ms).
QString placesSql(bool withRecorded) {
    // Without the hours column the query has six columns, which the UNION below must match one by
    // one.
    QString t = PersOnBooksSql(theDate(), false);
    if (!withRecorded)
        return QStringLiteral("(SELECT DISTINCT p.Cod_Unit,p.Anul,p.Luna,p.Cod_LocM,p.Sch FROM ") + t + QStringLiteral(" p)");
    // Takes off the closing bracket so that the UNION falls inside the derived table; the bracket
    // is put back at the end. The UNION adds the places where people were recorded away from home:
    // someone of work place 10 recorded at 20 brings in both pairs.
    t.chop(1);
    t += kCrLf + QStringLiteral(" UNION ") + QStringLiteral("SELECT DP.Cod_Unit,DP.Anul,DP.Luna,DP.Marca,DP.Cod_LocM,DP.Sch FROM ") +
         presenceTable() + QStringLiteral(" DP WHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") +
         theDate() + QStringLiteral("'") + rowAccess(QStringLiteral("DP")) + QStringLiteral(")");
    return t;
}

std::shared_ptr<stravon::DBRecordset> summaryPairs(bool recorded) {
    auto p = probe();
    // Hands back the empty probe when the date has no presence rows, so an empty list differs from
    // a failure, which gives null.
    if (!p || p->Eof()) return p;
    // The count columns are selected as 0 only to give them a place in the rows; the counts come
    // from separate statements. Total exists only in the summary by place of recording.
    const QString zeros = recorded ? QStringLiteral(",0 AS NrScr,0 AS Total") : QStringLiteral(",0 AS NrScr");
    QString sql = QStringLiteral("SELECT DISTINCT t.Cod_Unit,t.Anul,t.Luna,t.Cod_LocM,LM.Den_LocM,t.Sch") + zeros;
    for (const QString& c : SummaryCodes()) sql += QStringLiteral(",0 AS ") + c;
    // DISTINCT is needed by place of recording, where the derived table still has a row for each
    // person. The join with the work places is an inner one, so a pair whose work place is not in
    // the month's table gives no row.
    sql += QStringLiteral(",0 AS Prez,0 AS NePon") + kCrLf + QStringLiteral("\tFROM ") +
           DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM, ") + placesSql(recorded) +
           QStringLiteral(" t") + kCrLf +
           QStringLiteral(" WHERE LM.Cod_Unit=t.Cod_Unit AND LM.Anul=t.Anul AND LM.Luna=t.Luna AND LM.Cod_LocM=t.Cod_LocM") +
           // Consecutive rows of one work place make one work place: the order is fixed.
           QStringLiteral(" ORDER BY t.Cod_LocM,t.Sch");
    return run(sql);
}

}  // namespace

// Covers the whole period between the two date boxes, both ends included, and does not probe
// first, since the probe looks only at the last day.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiDet() {
    try {
        QString sql = QStringLiteral("SELECT DP.*,") + fullName(QStringLiteral("Pn")) +
                      QStringLiteral(" AS Nume_Pren,LM.Den_LocM") + threeTables() + QStringLiteral(" AND DP.Data>='") +
                      firstDate() + QStringLiteral("'") + QStringLiteral(" AND DP.Data<='") + theDate() +
                      QStringLiteral("'");
        int64_t v = 0;
        // The number comes back from the filter as an integer and is written out again, so the
        // typed text itself does not enter the statement.
        if (filter("ck_FiltMarca", "DBtx_FiltMarca", v)) sql += QStringLiteral(" AND DP.Marca=") + QString::number(v);
        if (filter("ck_FiltLocM", "DBtx_FiltLocM", v)) sql += QStringLiteral(" AND DP.Cod_LocM=") + QString::number(v);
        // Rows of one employee, day and work place keep the order they were entered in.
        sql += rowAccess(QStringLiteral("DP")) + QStringLiteral(" ORDER BY DP.Marca,DP.Data,LM.Cod_LocM,DP.IdDPZ");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic detaliat mod_DPontZi::GetRcsPontZiDet()"),
                      QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic detaliat"), e);
        return nullptr;
    }
}

// The list of the single date in box 1, filtered only by work place.
std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilDet() {
    try {
        auto p = probe();
        if (!p || p->Eof()) return p;
        QString sql = QStringLiteral("SELECT DP.Marca,") + fullName(QStringLiteral("Pn")) + QStringLiteral(" AS Nume_Pren") +
                      QStringLiteral(",LM.Cod_LocM,LM.Den_LocM,DP.Sch,DP.Ech,DP.Pontat,DP.Oper") + threeTables() +
                      QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("'");
        int64_t v = 0;
        if (filter("ck_FiltLocM", "DBtx_FiltLocM", v)) sql += QStringLiteral(" AND DP.Cod_LocM=") + QString::number(v);
        sql += rowAccess(QStringLiteral("DP")) + QStringLiteral(" ORDER BY DP.Marca,LM.Cod_LocM,DP.IdDPZ");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica (d)..."),
                      QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica (d)"), e);
        return nullptr;
    }
}

namespace {

// Puts the error report around summaryPairs, so both summaries fail in the same way, with null.
std::shared_ptr<stravon::DBRecordset> summaryRcs(bool recorded) {
    try {
        return summaryPairs(recorded);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica ..."),
                      QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica"), e);
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLP() {
    return summaryRcs(true);
}

std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLA() {
    return summaryRcs(false);
}

// Lists the employees on the books who have no presence row on the date. There is no probe, so a
// date not yet recorded lists all who pass the other conditions.
std::shared_ptr<stravon::DBRecordset> GetRcsNePonPonZi() {
    try {
        const QString date = theDate();
        codes::EmployeeAccess::Options access;
        // The WHERE compares Ps.Cod_Unit, which is null without a month row, so only employees
        // with a month row remain despite the LEFT JOIN. The name is cut to 30 characters.
        const QString t =
            QStringLiteral("(SELECT Pn.Cod_Unit,COALESCE(Ps.Anul,") + year() + QStringLiteral(") AS Anul,COALESCE(Ps.Luna,") +
            month() + QStringLiteral(") AS Luna") + QStringLiteral(",Pn.Marca,SUBSTR(") + fullName(QStringLiteral("Pn")) +
            QStringLiteral(",1,30) AS NuPre") +
            QStringLiteral(",COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM,Pn.Sters,Pn.DataUnit,Pn.Plecat,Pn.DataPlec") + kCrLf +
            QStringLiteral("\tFROM pPerson AS Pn LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
            QStringLiteral(" AS Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca") +
            QStringLiteral(" WHERE Pn.Cod_Unit=Ps.Cod_Unit") + booksConditions(date) +
            codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + QStringLiteral(")");
        // The month is tested on t out here because the inner join matches only unit and number.
        // NOT IN relies on the presence rows having a Marca, since a single null there would leave
        // the list empty.
        const QString sql =
            QStringLiteral("SELECT t.Cod_Unit,t.Anul,t.Luna,t.Marca,t.NuPre,t.Cod_LocM,COALESCE(LM.Den_LocM,'- nedefinit') AS Den_LocM") +
            QStringLiteral(",COALESCE(Ex.Sch, 0) AS Sch,COALESCE(Ex.Ech, 0) AS Ech") + kCrLf + QStringLiteral("\tFROM ") + t +
            QStringLiteral(" t, ") + DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex, ") +
            DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM") + kCrLf + QStringLiteral("\tWHERE ") +
            monthKey(QStringLiteral("t")) + QStringLiteral(" AND Ex.Cod_Unit=t.Cod_Unit AND Ex.Anul=t.Anul AND Ex.Luna=t.Luna") +
            QStringLiteral(" AND Ex.Marca=t.Marca") +
            QStringLiteral(" AND LM.Cod_Unit=t.Cod_Unit AND LM.Anul=t.Anul AND LM.Luna=t.Luna") +
            QStringLiteral(" AND LM.Cod_LocM=t.Cod_LocM") + QStringLiteral(" AND t.Marca NOT IN") +
            QStringLiteral(" (SELECT DISTINCT Marca FROM ") + presenceTable() + QStringLiteral(" WHERE ") +
            monthKey(QString()) + QStringLiteral(" AND Data='") + date + QStringLiteral("')") +
            QStringLiteral(" ORDER BY t.Cod_LocM,t.Marca");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordset-ului nepontatilor - mod_DPontZi::GetRcsNePonPonZi"),
                      QStringLiteral("Eroare la obtinerea recordset-ului nepontatilor"), e);
        return nullptr;
    }
}

namespace {

QString pairText(const std::shared_ptr<stravon::DBRecordset>& row) {
    return QStringLiteral("Data=") + theDate() + QStringLiteral(", LocM=") + field(row, "Cod_LocM") +
           QStringLiteral(", Sch.=") + field(row, "Sch");
}

// The presence rows of the date at the row's work place and shift with their
// hours (digits-only texts) and the employee's daily hours (8 without a month row).
QString recordedHours(const std::shared_ptr<stravon::DBRecordset>& row, const QString& extra) {
    // Gives one row, under the alias x, for each presence row, with its hours in H; the hours of
    // one employee are not added up here. The extra condition must be empty or begin with " AND".
    return QStringLiteral("(SELECT t.Marca,t.H,COALESCE(Ps.Ore_Zi, 8) AS Ore_Zi FROM (SELECT DP.Cod_Unit,DP.Anul,DP.Luna,"
                          "DP.Marca,") +
           hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(" AS H FROM ") + presenceTable() +
           QStringLiteral(" DP, pPerson Pn WHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") +
           theDate() + QStringLiteral("' AND DP.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) +
           QStringLiteral(" AND DP.Sch=") + QString::number(number(row, "Sch")) + QStringLiteral(" AND ") +
           digitsOnly(QStringLiteral("DP.Pontat")) + extra +
           QStringLiteral(" AND DP.Cod_Unit=Pn.Cod_Unit AND DP.Marca=Pn.Marca") + rowAccess(QStringLiteral("DP")) +
           QStringLiteral(") t LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps") + kCrLf +
           QStringLiteral("    ON (t.Cod_Unit=Ps.Cod_Unit AND t.Anul=Ps.Anul AND t.Luna=Ps.Luna AND t.Marca=Ps.Marca)) x");
}

}  // namespace

// Each row is judged alone: with 8 daily hours, a row of 4 counts (8 >= 8), but two rows of 3
// count for nothing (6 < 8). Doubling avoids halving an odd number: for a 7-hour day 3 hours fail,
// as 6 < 7, where a whole-number half of 3 would let them pass.
int32_t GetPrezDPontZi(const std::shared_ptr<stravon::DBRecordset>& row) {
    try {
        // Present: the hours reach half the daily hours (compared doubled, exact on both engines).
        return runCount(QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + recordedHours(row, QString()) +
                        QStringLiteral(" WHERE 2 * x.H >= x.Ore_Zi"));
    } catch (const corvalt::Error& e) {
        const QString t = QStringLiteral("Eroare la obtinerea prezentei ") + pairText(row);
        reportFailure(t, t, e);
        return 0;
    }
}

// Counts the rows whose text is exactly '0'; a row with '00' has zero hours as well but is not
// counted. Employees without a row on the date are not in this count.
int32_t GetNePonDPontZi(const std::shared_ptr<stravon::DBRecordset>& row) {
    try {
        return runCount(QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") +
                        recordedHours(row, QStringLiteral(" AND DP.Pontat='0'")) + QStringLiteral(" WHERE x.H=0"));
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea nepontatilor - mod_DPontZi::GetNePonDPontZi() - ") + pairText(row),
                      QStringLiteral("Eroare la obtinerea nepontatilor ") + pairText(row), e);
        return 0;
    }
}

// Counts by the employee's home work place and shift: the place on the presence row is not looked
// at, so a code recorded elsewhere counts at home. The prefix is put as it is before DPontZi, so
// it must be the start of a table name. This only builds the text; the count is named Rezult for
// runCount.
QString GetSqlNrCodPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix, const QString& code) {
    return QStringLiteral("SELECT COALESCE(COUNT(*), 0) AS Rezult FROM ") + PersOnBooksSql(theDate(), false) +
           QStringLiteral(" t JOIN ") + prefix + QStringLiteral("DPontZi AS DP") +
           QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
           QStringLiteral(" WHERE t.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) + QStringLiteral(" AND t.Sch=") +
           QString::number(number(row, "Sch")) + QStringLiteral(" AND DP.Data='") + theDate() +
           QStringLiteral("' AND DP.Pontat='") + DBUtils::QuoteSql(code) + QStringLiteral("'");
}

int32_t GetPrezPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix) {
    try {
        // Only digits-only rows enter, so an employee with nothing but codes has no row here and
        // cannot count as present, even if his daily hours are 0.
        const QString x = QStringLiteral("(SELECT t.Cod_Unit,t.Anul,t.Luna,t.Marca,t.OreZi,t.Cod_LocM,t.Sch,") +
                          hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(" AS tPontat FROM ") +
                          PersOnBooksSql(theDate(), true) + QStringLiteral(" t JOIN ") + prefix +
                          QStringLiteral("DPontZi AS DP") +
                          QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
                          QStringLiteral(" WHERE t.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) +
                          QStringLiteral(" AND t.Sch=") + QString::number(number(row, "Sch")) +
                          QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("' AND ") +
                          digitsOnly(QStringLiteral("DP.Pontat")) + QStringLiteral(") x");
        // Adds up the hours of each employee before the test, unlike GetPrezDPontZi: two rows of 3
        // hours make 6, and 12 >= 8 makes him present. He counts once however many rows he has.
        return runCount(QStringLiteral("SELECT COALESCE(COUNT(*), 0) AS Rezult FROM (SELECT x.Marca,x.OreZi,"
                                       "COALESCE(SUM(COALESCE(x.tPontat, 0)), 0) AS xPontat FROM ") +
                        x + QStringLiteral(" GROUP BY x.Marca,x.OreZi) y WHERE 2 * y.xPontat >= y.OreZi"));
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea prezentei ") + pairText(row),
                      QStringLiteral("Eroare la obtinerea prezentei Data = ") + theDate() + QStringLiteral(", LocM=") +
                          field(row, "Cod_LocM") + QStringLiteral(", Sch.=") + field(row, "Sch"),
                      e);
        return 0;
    }
}

namespace {

// One place for the column name, "NrCO" for CO, because codeSums writes it and readCodes reads it;
// the two must agree.
QString codeAlias(const QString& code) {
    return QStringLiteral("Nr") + code;
}

// The rows of each summary code among the rows of a group, one column a code.
QString codeSums(const QString& pontat) {
    // Begins with a comma, so it follows a first column, and needs a GROUP BY in the statement.
    // One pass over the rows counts all codes, where NrCodPLPSql takes a statement for each code
    // and pair.
    QString s;
    for (const QString& c : SummaryCodes())
        s += QStringLiteral(",SUM(CASE WHEN ") + pontat + QStringLiteral("='") + DBUtils::QuoteSql(c) +
             QStringLiteral("' THEN 1 ELSE 0 END) AS ") + codeAlias(c);
    return s;
}

// A null work place or shift reads as 0, the same key that PersOnBooksSql gives to persons without
// one.
std::pair<int32_t, int32_t> pairOf(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return {number(rs, "Cod_LocM"), number(rs, "Sch")};
}

void readCodes(const std::shared_ptr<stravon::DBRecordset>& rs, PairCounts& c) {
    const QStringList& codes = SummaryCodes();
    // Sets the counts and does not add to them, so each pair must come in a single row, as the
    // GROUP BY of the callers gives it.
    for (qsizetype i = 0; i < codes.size(); ++i)
        c.codes[size_t(i)] = number(rs, codeAlias(codes[i]).toLatin1().constData());
}

// NrScr: the persons on the books of every work place and shift.
SummaryCounts booksByPair() {
    SummaryCounts out;
    for (auto rs = run(QStringLiteral("SELECT t.Cod_LocM,t.Sch,COUNT(*) AS NrScr FROM ") + PersOnBooksSql(theDate(), false) +
                       QStringLiteral(" t GROUP BY t.Cod_LocM,t.Sch"));
         rs && !rs->Eof(); rs->MoveNext())
        out[pairOf(rs)].nrScr = number(rs, "NrScr");
    return out;
}

}  // namespace

// Starts from the persons on the books, then fills in the counts of the rows. These follow the
// same rules as NrCodPLPSql, GetPrezDPontZi and GetNePonDPontZi, which ask for a single pair, so a
// change to a rule belongs in both places.
SummaryCounts CountsByPlaceOfRecording() {
    SummaryCounts out = booksByPair();
    // The rows of the date where they were recorded. The codes count every row the
    // user may see; Prez and NePon only those of a known person, whose daily hours
    // are 8 without a month row. Present: the hours reach half the daily hours
    // (compared doubled, exact on both engines).
    const QString hours = QStringLiteral("(") + hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(")");
    // For a coded row such as 'CO' the hours are Null, the comparison is then not true and the
    // CASE falls to 0. The person and month row are outer-joined because an inner join would also
    // take rows out of the code counts.
    const QString sql =
        QStringLiteral("SELECT DP.Cod_LocM,DP.Sch") + codeSums(QStringLiteral("DP.Pontat")) +
        QStringLiteral(",SUM(CASE WHEN Pn.Marca IS NOT NULL AND 2 * ") + hours +
        QStringLiteral(" >= COALESCE(Ps.Ore_Zi, 8) THEN 1 ELSE 0 END) AS Prez") +
        QStringLiteral(",SUM(CASE WHEN Pn.Marca IS NOT NULL AND DP.Pontat='0' AND ") + hours +
        QStringLiteral("=0 THEN 1 ELSE 0 END) AS NePon") + kCrLf + QStringLiteral("\tFROM ") + presenceTable() +
        QStringLiteral(" DP LEFT JOIN pPerson Pn ON (DP.Cod_Unit=Pn.Cod_Unit AND DP.Marca=Pn.Marca)") + kCrLf +
        QStringLiteral("\tLEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
        QStringLiteral(" Ps ON (DP.Cod_Unit=Ps.Cod_Unit AND DP.Anul=Ps.Anul AND DP.Luna=Ps.Luna AND DP.Marca=Ps.Marca)") +
        kCrLf + QStringLiteral("\tWHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") + theDate() +
        QStringLiteral("'") + rowAccess(QStringLiteral("DP")) + QStringLiteral(" GROUP BY DP.Cod_LocM,DP.Sch");
    for (auto rs = run(sql); rs && !rs->Eof(); rs->MoveNext()) {
        // Finds the pair filled by booksByPair or makes a new one, for a place where people were
        // recorded though none has it as home.
        PairCounts& c = out[pairOf(rs)];
        readCodes(rs, c);
        c.prez = number(rs, "Prez");
        c.nePon = number(rs, "NePon");
    }
    return out;
}

// Needs no access test on the presence rows, since they are joined to persons already tested in
// PersOnBooksSql.
SummaryCounts CountsByHomeWorkPlace() {
    SummaryCounts out = booksByPair();
    // The rows of the date of each person on the books, wherever recorded: per
    // person the rows of each code, the digits-only rows and their hours; per pair
    // the codes' sums and the persons whose hours together reach half their daily
    // hours.
    const QString hours = hoursOf(QStringLiteral("DP.Pontat"));
    // The inner grouping by person must come first, so that hours from several rows are added
    // before the half-day test. A row of '5' and one of 'CO' give NrOre = 1, xPontat = 5 and NrCO
    // = 1.
    const QString person =
        QStringLiteral("(SELECT t.Cod_LocM,t.Sch,t.Marca,t.OreZi") + codeSums(QStringLiteral("DP.Pontat")) +
        QStringLiteral(",SUM(CASE WHEN ") + hours + QStringLiteral(" IS NULL THEN 0 ELSE 1 END) AS NrOre") +
        QStringLiteral(",COALESCE(SUM(") + hours + QStringLiteral("), 0) AS xPontat FROM ") + PersOnBooksSql(theDate(), true) +
        QStringLiteral(" t JOIN ") + presenceTable() + QStringLiteral(" DP") +
        QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
        QStringLiteral(" WHERE DP.Data='") + theDate() + QStringLiteral("' GROUP BY t.Cod_LocM,t.Sch,t.Marca,t.OreZi) y");
    QString sql = QStringLiteral("SELECT y.Cod_LocM,y.Sch");
    for (const QString& c : SummaryCodes())
        sql += QStringLiteral(",SUM(y.") + codeAlias(c) + QStringLiteral(") AS ") + codeAlias(c);
    // NrOre > 0 keeps out a person who has only codes: his hours sum to 0, which would pass the
    // test if his daily hours were 0. GetPrezPLA gets the same effect from its digits-only
    // condition.
    sql += QStringLiteral(",SUM(CASE WHEN y.NrOre>0 AND 2 * y.xPontat >= y.OreZi THEN 1 ELSE 0 END) AS Prez") + kCrLf +
           QStringLiteral("\tFROM ") + person + QStringLiteral(" GROUP BY y.Cod_LocM,y.Sch");
    for (auto rs = run(sql); rs && !rs->Eof(); rs->MoveNext()) {
        PairCounts& c = out[pairOf(rs)];
        readCodes(rs, c);
        c.prez = number(rs, "Prez");
    }
    // Not present: the rest of the persons on the books, below 0 when more rows
    // are coded than persons are on the books.
    for (PairCounts& c : out) {
        int32_t coded = 0;
        for (int32_t n : c.codes) coded += n;
        // With 10 persons, 3 coded rows and 6 present, 1 is left. With 2 persons, 3 coded rows and
        // 1 present the result is -2, because codes count by row and a person with both a code and
        // enough hours is taken off twice. Pairs without any presence row pass through here too.
        c.nePon = c.nrScr - coded - c.prez;
    }
    return out;
}

}  // namespace corvalt::time::mod_DPontZi
