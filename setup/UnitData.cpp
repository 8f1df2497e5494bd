#include "setup/UnitData.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "platform/value/FiscalCode.h"
#include "schema/LegalValues.h"
#include "schema/Tables.h"
#include "setup/CfgPLData.h"
#include "setup/MonthCalendar.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/UnitCreation.h"
#include "staff/PersonalCode.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

namespace ModSQLs = staff::ModSQLs;

namespace {

QString text(const QString& v) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(v) + QLatin1Char('\'');
}

// The digits a number box holds as a number; 0 for an empty box.
QString number(const QString& v) {
    QString digits;
    for (const QChar c : v.trimmed()) {
        if (!c.isDigit()) break;
        digits += c;
    }
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString numberOrNull(const QString& v) {
    return v.trimmed().isEmpty() ? QStringLiteral("NULL") : number(v);
}

bool allDigits(const QString& v) {
    if (v.isEmpty()) return false;
    for (const QChar c : v)
        if (!c.isDigit()) return false;
    return true;
}

// (column, value) of every identification column, in the order of the save.
std::vector<std::pair<QString, QString>> identification(const UnitInput& in, const QString& oper,
                                                        const QString& when) {
    const QString cf = in.persFiz ? in.cf.trimmed() : corvalt::FiscalCodeCompact(in.cf);
    // A fiscal code keeps the "RO" of a VAT payer that the unit row may already hold. A
    // CNP is kept as typed, its 13 digits whole: one that begins with 0 is still 13.
    const QString cfValue = cf.isEmpty()  ? QStringLiteral("NULL")
                            : in.persFiz ? text(cf)
                                         : text(cf.startsWith(QLatin1String("RO"), Qt::CaseInsensitive)
                                                    ? QStringLiteral("RO") + number(cf.mid(2))
                                                    : number(cf));
    std::vector<std::pair<QString, QString>> cs = {
        {QStringLiteral("CodFiscal"), in.persFiz ? QStringLiteral("NULL") : cfValue},
        {QStringLiteral("RJ"), text(in.rc[0])},
        {QStringLiteral("RN"), numberOrNull(in.rc[1])},
        {QStringLiteral("RA"), numberOrNull(in.rc[2])},
        {QStringLiteral("DenUnit"), text(in.den)},
        {QStringLiteral("PersFiz"), in.persFiz ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("CNPA"), in.persFiz ? cfValue : QStringLiteral("NULL")},
    };
    static const char* const kAdr[12] = {"AdrLoc", "AdrStr",  "AdrNr",  "AdrBl",   "AdrSc", "AdrEt",
                                         "AdrAp",  "AdrSect", "AdrJud", "Telefon", "Fax",   "eMail"};
    for (int i = 0; i < 12; ++i) {
        const bool isNumber = i == 7;
        // The telephone and the fax are text: a leading zero is part of them.
        const bool phone = i == 9 || i == 10;
        const QString value = phone ? (in.adr[size_t(i)].trimmed().isEmpty() ? QStringLiteral("NULL")
                                                                             : text(in.adr[size_t(i)].trimmed()))
                              : isNumber ? number(in.adr[size_t(i)])
                                         : text(in.adr[size_t(i)]);
        cs.push_back({QLatin1String(kAdr[i]), value});
    }
    // The post code is text: Bucharest's begin with 0.
    const QString postCode = in.adrCP.trimmed();
    cs.push_back({QStringLiteral("AdrCP"), postCode.isEmpty() ? QStringLiteral("NULL") : text(postCode)});
    cs.push_back({QStringLiteral("Banca"), text(in.banca[0])});
    cs.push_back({QStringLiteral("Filiala"), text(in.banca[1])});
    cs.push_back({QStringLiteral("ContBancar"), text(in.banca[2])});
    cs.push_back({QStringLiteral("CapitalSocial"), number(in.capSoc)});
    for (int i = 0; i < 4; ++i)
        cs.push_back({QStringLiteral("AntetLinia%1").arg(i + 1), text(in.antet[size_t(i)])});
    for (int i = 0; i < 5; ++i) cs.push_back({QStringLiteral("Semn%1").arg(i + 1), text(in.cal[size_t(i)])});
    for (int i = 0; i < 5; ++i)
        cs.push_back({QStringLiteral("NumeSemn%1").arg(i + 1), text(in.semn[size_t(i)])});
    cs.push_back({QStringLiteral("Oper"), text(oper)});
    cs.push_back({QStringLiteral("DataOper"), text(when)});
    cs.push_back({QStringLiteral("BancaOP"), text(in.bancaOP.trimmed())});
    cs.push_back({QStringLiteral("FilialaOP"), text(in.filialaOP.trimmed())});
    cs.push_back({QStringLiteral("ContBancarOP"), text(in.contOP.trimmed())});
    cs.push_back({QStringLiteral("ContPlataING"), text(in.contING.trimmed())});
    cs.push_back({QStringLiteral("ContPlataBCR"), text(in.contBCR.trimmed())});
    cs.push_back({QStringLiteral("ContPlataRaiff"), text(in.contRaiff.trimmed())});
    cs.push_back({QStringLiteral("ContPlataPatria"), text(in.contPatria.trimmed())});
    cs.push_back({QStringLiteral("CodBancaOP"), text(in.codBancaOP.trimmed())});
    return cs;
}

}  // namespace

int MinStartYear() {
    return 1990;
}

int MaxStartYear() {
    return QDate::currentDate().year() + 1;
}

QString CheckUnitInput(const UnitInput& in, bool newUnit) {
    if (newUnit) {
        const QString year = in.startYear.trimmed();
        const QString month = in.startMonth.trimmed();
        if (!allDigits(year) || year.toInt() < MinStartYear() || year.toInt() > MaxStartYear())
            return QStringLiteral("Anul de start trebuie sa fie intre %1 si %2 !")
                .arg(MinStartYear())
                .arg(MaxStartYear());
        if (!allDigits(month) || month.toInt() < 1 || month.toInt() > 12)
            return QStringLiteral("Luna de start trebuie sa fie intre 1 si 12 !");
    }
    if (in.den.trimmed().isEmpty()) return QStringLiteral("Completati denumirea unitatii !");
    const int rjWidth = corvalt::schema::TextWidth(QStringLiteral("CFGCorvalt"), QStringLiteral("Rj"));
    if (rjWidth > 0 && in.rc[0].trimmed().size() > rjWidth)
        return QStringLiteral("Nr. Reg. Com.: prima parte (de forma J40) are cel mult %1 caractere; numarul si "
                              "anul se scriu in casetele de dupa ea (J40 / 1234 / 2020) !")
            .arg(rjWidth);
    // A code of zeros would be declared as no code; letters or signs among the digits,
    // or a CNP the employees' check refuses, cannot be declared at all. A wrong control
    // digit is asked about at the save.
    return staff::myModSF::CheckEmployerCode(in.cf, in.persFiz).refused;
}

QString InsertUnitSql(int32_t unit, const UnitInput& in, const QString& oper, const QString& when) {
    const QString year = number(in.startYear);
    const QString month = number(in.startMonth);
    QStringList columns = {QStringLiteral("CodNod"),    QStringLiteral("AnStart"),
                           QStringLiteral("LunaStart"), QStringLiteral("LunaDeLucru"),
                           QStringLiteral("AnDeLucru"), QStringLiteral("Curent")};
    QStringList values = {QString::number(unit), year, month, month, year, QStringLiteral("1")};
    for (const auto& [c, v] : identification(in, oper, when)) {
        columns << c;
        values << v;
    }
    return QStringLiteral("INSERT INTO CFGCorvalt (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString UpdateUnitSql(int32_t unit, const UnitInput& in, const QString& oper, const QString& when) {
    QStringList sets;
    for (const auto& [c, v] : identification(in, oper, when)) sets << c + QLatin1Char('=') + v;
    return QStringLiteral("UPDATE CFGCorvalt SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE CodNod=") + QString::number(unit) + QStringLiteral(" AND Curent>0");
}

namespace {

// The program's own settings of a new unit's first month, beside the law's values:
// the tax is computed by the run, the certificates are kept at the detailed level
// (the boxes the sick-leave declaration needs), every employee number of five
// digits is an ordinary post, and annual leave is paid as the Labour Code pays it
// (art. 150): the daily average of the base salary and the permanent increments of
// the three months before the leave's month, never less than those of the leave's
// own month ("6-Max(Md3L,SalBz+SporPerm)/ZileLucr").
const struct {
    const char* table;
    const char* column;
    double value;
} kNewUnitSettings[] = {
    {"CfgLuna", "curecalculimpozit", 1},
    {"CfgExt", "Vacant", 99999},
    {"CfgExt", "ParticConc", 6},
    {"CfgFB", "CuDetFB", 1},
};

QString amount(double v) {
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

}  // namespace

QStringList FirstMonthSql(const std::vector<corvalt::schema::LegalValue>& inForce, int32_t unit, int year, int month) {
    const QString key = QStringLiteral("%1, %2, %3").arg(unit).arg(year).arg(month);
    // The month's values of the law by the rule every later month follows too: a first
    // month has no month before, so every value is set as the law of the month gives it.
    std::vector<corvalt::schema::LegalValue> law;
    for (const corvalt::schema::MonthLawValue& m : corvalt::schema::LawOfMonth(inForce, nullptr))
        if (m.set) law.push_back(m.law);
    QStringList statements;
    // One row of each parameters table, its key and the values it starts with.
    for (const char* table : {"CfgLuna", "CfgSBzSp", "CfgExt", "CfgFB"}) {
        QStringList columns = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")};
        QStringList values = {key};
        for (const corvalt::schema::LegalValue& v : law)
            if (v.table == QLatin1String(table) && v.row == 0) {
                columns << v.column;
                values << amount(v.value);
            }
        for (const auto& s : kNewUnitSettings)
            if (qstrcmp(s.table, table) == 0) {
                columns << QLatin1String(s.column);
                values << amount(s.value);
            }
        // Every other number of the month window starts at 0, as the window stores a
        // box left empty: a month the law's table gives rates for holds every rate the
        // program reads, even one the clerk never saw (the A12 file's accident rate, the
        // health fund's, the CAM of the facilities). A month before the table's first
        // contributions (2018) keeps its key alone, for the clerk to type them.
        if (qstrcmp(table, "CfgLuna") == 0 && std::any_of(law.begin(), law.end(), [](const auto& v) {
                return v.table == QLatin1String("CfgLuna");
            }))
            for (const QString& column : cfgpl::WriteOrder()) {
                const cfgpl::Param* p = cfgpl::FindParam(column);
                if (!p || p->kind == cfgpl::Kind::Text || columns.contains(column, Qt::CaseInsensitive))
                    continue;
                columns << column;
                values << QStringLiteral("0");
            }
        statements << QStringLiteral("INSERT INTO p%1 (%2) VALUES (%3)")
                          .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    // The deduction table, one row a number of dependants.
    for (const corvalt::schema::LegalValue& v : law)
        if (v.table == QLatin1String("Deduceri") && v.column.compare(QLatin1String("DedMax"), Qt::CaseInsensitive) == 0)
            statements << QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (%1, %2, %3)")
                              .arg(key)
                              .arg(v.row)
                              .arg(amount(v.value));
    // The monthly tax bands of the first table, one row a band.
    std::vector<int> bands;
    for (const corvalt::schema::LegalValue& v : law)
        if (v.table == QLatin1String("Impozite") && std::find(bands.begin(), bands.end(), v.row) == bands.end())
            bands.push_back(v.row);
    for (int band : bands) {
        QStringList columns = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                               QStringLiteral("Tip"), QStringLiteral("Cod"), QStringLiteral("Ord")};
        QStringList values = {key, QStringLiteral("'L'"), QStringLiteral("0"), QString::number(band)};
        for (const corvalt::schema::LegalValue& v : law)
            if (v.table == QLatin1String("Impozite") && v.row == band) {
                columns << v.column;
                values << amount(v.value);
            }
        statements << QStringLiteral("INSERT INTO pImpozite (%1) VALUES (%2)")
                          .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    return statements;
}

bool CreateUnit(stravon::DBConnection& conn, int32_t unit, const UnitInput& in, const QString& oper,
                const QString& when, QString* error, QString* refused) {
    const int year = number(in.startYear).toInt();
    const int month = number(in.startMonth).toInt();
    std::vector<corvalt::schema::LegalValue> law;
    try {
        if (month >= 1 && month <= 12) law = corvalt::schema::LegalValuesInForce(conn, year, month);
    } catch (const corvalt::Error& e) {
        if (error) *error = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        return false;
    }
    QStringList statements = {InsertUnitSql(unit, in, oper, when)};
    statements << FirstMonthSql(law, unit, year, month);
    statements << MonthCalendarSql(unit, year, month, oper);
    // The month's working days are its calendar's, as an opening of a later month keeps
    // them; their mean, the divisor of an hourly rate over an average month, is the
    // year's (its working days over 12), as each January's opening proposes it.
    if (month >= 1 && month <= 12) {
        statements << WorkingDaysSql(unit, year, month, CalendarWorkingDays(year, month), false);
        statements << MeanWorkingDaysSql(unit, year, month, YearMeanWorkingDays(year));
    }
    const auto refuse = [&](const QString& why) {
        if (refused)
            *refused = why;
        else if (error)
            *error = QStringLiteral("0 - ") + why;
        return false;
    };
    const shell::UnitCreationHold hold(conn, unit, int16_t(year), int16_t(month));
    if (!hold.held()) return refuse(hold.refusal());
    try {
        // Another program's creation of the unit came first.
        if (shell::UnitExists(conn, unit)) return refuse(shell::UnitCreatedMeanwhileText(unit));
    } catch (const corvalt::Error& e) {
        if (error) *error = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        return false;
    }
    return ModSQLs::ExecuteInTransaction(conn, statements, error);
}

QString GetLstCuPontZi(int year, int month) {
    (void)year;
    (void)month;
    QString list = QStringLiteral("0-Nu;2-Detaliat");
    if (GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252) list += QStringLiteral(";3-Detal. cu h,m");
    return list;
}

namespace {

const QString kCuPontZi = QStringLiteral("ResID='Corvalt.CuPontZi' AND PValue=");

QString unitText(int32_t unit) {
    return text(QString::number(unit));
}

}  // namespace

QString CuPontZiStart(stravon::DBConnection& conn, int32_t unit, int year, int month) {
    const QString first = QDate(year, month, 1).toString(QStringLiteral("yyyy-MM-dd"));
    auto rs =
        conn.Execute(QStringLiteral("SELECT StartDate FROM resParam WHERE ") + kCuPontZi + unitText(unit) +
                     QStringLiteral(" AND StartDate<='%1' AND COALESCE(EndDate,'9000-01-01')>'%1' "
                                    "ORDER BY StartDate DESC")
                         .arg(first));
    if (!rs || rs->Eof())
        throw corvalt::Error(
            3021, QStringLiteral("GetCuPontZiDin"),
            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    return rs->Fields()->Item(0)->Value().toDate().toIso();
}

void ChangeCuPontZi(stravon::DBConnection& conn, int32_t unit, const QString& currentStart,
                    const QString& fromDate, int mode) {
    const QString open = QStringLiteral(" WHERE ") + kCuPontZi + unitText(unit) +
                         QStringLiteral(" AND StartDate='%1' AND EndDate IS NULL");
    if (!currentStart.isEmpty() && fromDate == currentStart) {
        conn.Execute(QStringLiteral("UPDATE resParam SET Flag=%1").arg(mode) + open.arg(currentStart));
        return;
    }
    if (!currentStart.isEmpty())
        conn.Execute(QStringLiteral("UPDATE resParam SET EndDate='%1'").arg(fromDate) +
                     open.arg(currentStart));
    conn.Execute(
        QStringLiteral("INSERT INTO resParam (ResID, UName, StartDate, EndDate, Flag, PValue, CData) "
                       "VALUES ('Corvalt.CuPontZi', '', '%1', NULL, %2, %3, '')")
            .arg(fromDate)
            .arg(mode)
            .arg(unitText(unit)));
}

}  // namespace corvalt::setup
