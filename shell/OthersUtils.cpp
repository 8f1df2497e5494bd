/*
 * Turns codes into the texts the payroll windows show, picks contribution rates by period, checks
 * typed dates and reads single facts about the open unit and its employees. The database reads
 * share DBConn and keep corvalt::Error inside: a failure is logged, often shown in a box, and
 * answered with a fallback such as 0, an empty text or a null recordset. The county functions all
 * rest on one table, searched by number, by two-character code or by a four-character key. Several
 * functions take their argument by reference and leave it normalised, so a caller that needs the
 * original text must keep a copy.
 */
#include "shell/OthersUtils.h"

#include <QDate>

#include <cmath>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/modGenerals.h"

namespace corvalt::shell {

namespace OthersUtils {

namespace {

QString numberText(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// The first row of a result, or 4003 when there is none.
void requireRow(const std::shared_ptr<stravon::DBRecordset>& rs, const char* source) {
    // A null recordset counts as no row. Callers run this inside their try and before the first
    // field(), which itself tests neither the pointer nor the position.
    if (!rs || rs->Eof()) stravon::RaiseDBError(4003, QString::fromLatin1(source));
}

corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(name)->Value();
}

// The text starts with a blank because it is put directly after a table name, and it ends open so
// that a caller can add further AND conditions.
QString monthFilter(int32_t unit, int16_t year, int16_t month) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);
}

// ---- County table ----

struct County {
    int number;  // -1 for the two health-insurance funds outside the numbering
    const char* name;
    // Must be exactly what countyKey makes of the name: upper case and four characters long, which
    // is why Olt is stored with a trailing blank.
    const char* key;
    const char* key2;  // an older spelling's key, or nullptr
    const char* code;
    const char* upper;
    const char* old;  // nullptr when the older declarations do not know it
};

// The position of a row carries no meaning, since lookups compare the number, key or code and take
// the first match; the numbers themselves jump from 41 to 47. The two rows numbered -1 have no
// display name and are reached only by key or code.
const County kCounties[] = {
    {0, "-nedefinit-", "-NED", nullptr, "XX", "-NEDEFINIT", "-NEDEFINIT"},
    {1, "Alba", "ALBA", nullptr, "AB", "ALBA", "ALBA"},
    {2, "Arad", "ARAD", nullptr, "AR", "ARAD", "ARAD"},
    {3, "Arges", "ARGE", nullptr, "AG", "ARGES", "ARGES"},
    {4, "Bacau", "BACA", nullptr, "BC", "BACAU", "BACAU"},
    {5, "Bihor", "BIHO", nullptr, "BH", "BIHOR", "BIHOR"},
    {6, "Bistrita-Nasaud", "BIST", nullptr, "BN", "BISTRITA-NASAUD", "BISTRITA-NASAUD"},
    {7, "Botosani", "BOTO", nullptr, "BT", "BOTOSANI", "BOTOSANI"},
    {8, "Brasov", "BRAS", nullptr, "BV", "BRASOV", "BRASOV"},
    {9, "Braila", "BRAI", nullptr, "BR", "BRAILA", "BRAILA"},
    {10, "Buzau", "BUZA", nullptr, "BZ", "BUZAU", "BUZAU"},
    {11, "Caras-Severin", "CARA", nullptr, "CS", "CARAS-SEVERIN", "CARAS-SEVERIN"},
    {12, "Cluj", "CLUJ", nullptr, "CJ", "CLUJ", "CLUJ"},
    {13, "Constanta", "CONS", nullptr, "CT", "CONSTANTA", "CONSTANTA"},
    {14, "Covasna", "COVA", nullptr, "CV", "COVASNA", "COVASNA"},
    {15, "Dambovita", "DAMB", "DIMB", "DB", "DAMBOVITA", "DIMBOVITA"},
    {16, "Dolj", "DOLJ", nullptr, "DJ", "DOLJ", "DOLJ"},
    {17, "Galati", "GALA", nullptr, "GL", "GALATI", "GALATI"},
    {18, "Gorj", "GORJ", nullptr, "GJ", "GORJ", "GORJ"},
    {19, "Harghita", "HARG", nullptr, "HR", "HARGHITA", "HARGHITA"},
    {20, "Hunedoara", "HUNE", nullptr, "HD", "HUNEDOARA", "HUNEDOARA"},
    {21, "Ialomita", "IALO", nullptr, "IL", "IALOMITA", "IALOMITA"},
    {22, "Iasi", "IASI", nullptr, "IS", "IASI", "IASI"},
    {23, "Giurgiu", "GIUR", nullptr, "GR", "GIURGIU", "GIURGIU"},
    {24, "Maramures", "MARA", nullptr, "MM", "MARAMURES", "MARAMURES"},
    {25, "Mehedinti", "MEHE", nullptr, "MH", "MEHEDINTI", "MEHEDINTI"},
    {26, "Mures", "MURE", nullptr, "MS", "MURES", "MURES"},
    {27, "Neamt", "NEAM", nullptr, "NT", "NEAMT", "NEAMT"},
    {28, "Olt", "OLT ", nullptr, "OT", "OLT", "OLT"},
    {29, "Prahova", "PRAH", nullptr, "PH", "PRAHOVA", "PRAHOVA"},
    {30, "Satu Mare", "SATU", nullptr, "SM", "SATU MARE", "SATU-MARE"},
    {31, "Salaj", "SALA", nullptr, "SJ", "SALAJ", "SALAJ"},
    {32, "Sibiu", "SIBI", nullptr, "SB", "SIBIU", "SIBIU"},
    {33, "Suceava", "SUCE", nullptr, "SV", "SUCEAVA", "SUCEAVA"},
    {34, "Teleorman", "TELE", nullptr, "TR", "TELEORMAN", "TELEORMAN"},
    {35, "Timis", "TIMI", nullptr, "TM", "TIMIS", "TIMIS"},
    {36, "Tulcea", "TULC", nullptr, "TL", "TULCEA", "TULCEA"},
    {37, "Vaslui", "VASL", nullptr, "VS", "VASLUI", "VASLUI"},
    {38, "Valcea", "VALC", "VILC", "VL", "VALCEA", "VILCEA"},
    {39, "Vrancea", "VRAN", nullptr, "VN", "VRANCEA", "VRANCEA"},
    {40, "Calarasi", "CALA", nullptr, "CL", "CALARASI", "CALARASI"},
    {41, "Bucuresti", "BUCU", nullptr, "_B", "BUCURESTI", "BUCURESTI"},
    {47, "Ilfov", "ILFO", nullptr, "IF", "ILFOV", "ILFOV"},
    {-1, nullptr, "OPSN", nullptr, "_A", "OPSNAJ", nullptr},
    {-1, nullptr, "CASM", nullptr, "_T", "CASMTCT", nullptr},
};

// The four-character key of a county name: trimmed, upper case, padded or cut to four.
QString countyKey(const QString& name) {
    QString key = name.trimmed().toUpper();
    // A blank name stays empty instead of becoming four blanks, so that callers can tell it from
    // an unknown county. Otherwise "Olt" gives "OLT " and "Caras-Severin" gives "CARA".
    if (key.isEmpty()) return key;
    return key.size() < 4 ? key.leftJustified(4, QLatin1Char(' ')) : key.left(4);
}

const County* countyByKey(const QString& key) {
    // Both spellings lead to the same row: "Dambovita" is found by DAMB and "Dimbovita" by DIMB.
    // The pointer returned is into the static table, so it stays valid and is not to be freed.
    for (const County& c : kCounties)
        if (key == QLatin1String(c.key) || (c.key2 != nullptr && key == QLatin1String(c.key2))) return &c;
    return nullptr;
}

const County* countyByNumber(int number) {
    // Without this test -1 would find the first health-insurance fund, whose display name is a
    // null pointer.
    if (number < 0) return nullptr;
    for (const County& c : kCounties)
        if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

// ---- Call-depth trace ----

void TraceIn(const QString& text, const QString& context) {
    // Counted up before the line is written, so the outermost call shows depth 1. Each TraceIn
    // needs its TraceOut, or the depth of all later lines is shifted.
    ++TraceDepth;
    Host().logDebug(QStringLiteral("o--> ") + QString::number(TraceDepth) + QLatin1Char(' ') + text,
                    QLatin1Char(' ') + context);
}

void TraceOut(QString& text, const QString& context, int16_t asError) {
    // The depth is written before it is counted down, so the leaving line carries the same number
    // as its entering line. The prefix also stays in the caller's string.
    text = QStringLiteral("<--o ") + QString::number(TraceDepth) + QLatin1Char(' ') + text;
    Host().log(asError == 0 ? HostServices::LogDebug : HostServices::LogError, QLatin1Char(' ') + text,
               QLatin1Char(' ') + context);
    --TraceDepth;
}

void TraceOut(const QString& text, const QString& context, int16_t asError) {
    // The copy keeps the caller's text unchanged. Being a non-const variable, it also selects the
    // other overload; passing `text` itself would call this function again without end.
    QString copy = text;
    TraceOut(copy, context, asError);
}

// ---- Small code lists ----

QString GetDenFromAry(const ValueMatrix& list, int32_t code) {
    // Each column is one entry, with the code in row 0 and its name in row 1. Entries whose code
    // is empty or Null are passed over, and of two equal codes the first one wins.
    for (int i = 0; i < list.cols(); ++i)
        if (!list(0, i).isEmpty() && !list(0, i).isNull() && list(0, i) == corvalt::Value(code))
            return list(1, i).toText();
    return QStringLiteral("?????");
}

QString GetGradRudenie_Den(int16_t code) {
    switch (code) {
        case 0:
            return QStringLiteral("-nedef.");
        case 1:
            return QStringLiteral("Sot/ie");
        case 2:
            return QStringLiteral("Parinte");
        case 3:
            return QStringLiteral("Copil");
        case 4:
            return QStringLiteral("Alta");
        default:
            return QStringLiteral("?????");
    }
}

int16_t MapCodFB(int16_t code) {
    // Codes up to 11 mean the same before and after the mapping and pass unchanged, negative ones
    // too.
    if (code <= 11) return code;
    // The finer codes fold into broader ones. For example 12 and 14, tuberculosis and cancer in
    // the detailed list of GetTipFB_Den, both become 4, whose older text names them together.
    switch (code) {
        case 12:
        case 14:
            return 4;
        case 13:
            return 0;
        case 15:
        case 16:
            return 11;
        case 17:
        case 18:
            return 12;
        case 19:
            return 2;
        case 20:
            return 9;
        case 21:
            return 13;
        case 22:
            return 14;
        case 23:
            return 15;
        // Codes from 24 up end here. The 0 returned is also the regular result for code 13, so
        // only the box tells the two cases apart.
        default:
            Host().messageBox(QStringLiteral("Caz netratat la transformarea codurilor FB ...") + kCr + kCr +
                                  QStringLiteral("Anuntati furnizorul programului..."),
                              kTitle, 48);
            return 0;
    }
}

QString GetTipFB_Den(int16_t code, int16_t detailed) {
    // The code is the index into this list, here 0 to 23 and in the older list 0 to 11. Entries
    // must keep their places, and a new one can only be added at the end.
    static const char* const detailedList[] = {"Boli obisnuite",
                                               "Crest. cop.<2ani",
                                               "Ingr. copil bolnav",
                                               "Maternitate",
                                               "Urg. med.-ch.",
                                               "Carantina",
                                               "Accident de munca",
                                               "Acc. la depl. LM",
                                               "Boli profesionale",
                                               "B. contag. gr. A",
                                               "Risc maternal",
                                               "Urg. MC dat. AccM",
                                               "Tuberculoza",
                                               "B. cardio-vasc.",
                                               "Cancer, HIV, SIDA",
                                               "Urg. MC dat. BPr",
                                               "Urg. MC dat. AccM",
                                               "Red. DNL cu 25%",
                                               "Trec. tmp. alt LM",
                                               "Copil grav bolnav",
                                               "Izolare",
                                               "Unele arsuri (cod 16)",
                                               "Ingrijire copil<18, carantina sau izolare (cod 92)",
                                               "Ingrijire pacient cu af. oncologice (cod 17)"};
    static const char* const olderList[] = {"Boli obisnuite",
                                            "Crest. si ing. cop.<2(7)ani",
                                            "Ingrijire copil bolnav",
                                            "Maternitate (sarc. + lauz.)",
                                            "Urg. M-C, TBC, cancer, SIDA",
                                            "Carantina",
                                            "Accident de munca",
                                            "Accid. la depl. la/de la LM",
                                            "Boli profesionale",
                                            "Boli contagioase grupa A",
                                            "Risc maternal",
                                            "Urg. M-C dator. AccM/BProf"};
    // Any other value of `detailed` gives an empty text without a message, unlike a code outside
    // the chosen list, which brings a box and question marks: code 12 has a text when `detailed`
    // is 1 but not when it is 0.
    if (detailed != 0 && detailed != 1) return QString();
    const int size = detailed == 1 ? int(std::size(detailedList)) : int(std::size(olderList));
    if (code >= 0 && code < size)
        return QString::fromLatin1(detailed == 1 ? detailedList[code] : olderList[code]);
    Host().messageBox(
        (detailed == 1 ? QStringLiteral("Situatie nedefinita, cod indemnizatie negasit ...")
                       : QStringLiteral("Situatie nedefinita inainte de detalierea suplimentara a FB ...")) +
            kCr + kCr + QStringLiteral("Ati schimbat configurarea la o situatie mai veche ???"),
        kTitle, 32);
    return QStringLiteral("??????????");
}

// ---- Contribution rates by period ----

namespace {

// a - b in the program's arithmetic of rates: Null when either is Null.
corvalt::Value minus(const corvalt::Value& a, const corvalt::Value& b) {
    if (a.isNull() || b.isNull()) return corvalt::Value::null();
    return corvalt::Value(a.toCurrency() - b.toCurrency());
}

// Months counted on one line, so that periods compare as plain integers across years. December
// 2006 is 2006*12+12 = 24084 and January 2007 is 24085; the limits used below are built the same
// way.
int period() {
    return GCf_A_s * 12 + GCf_L_s;
}

}  // namespace

corvalt::Value GetProcCASAngajator(int16_t group) {
    const corvalt::Value* rate = nullptr;
    switch (group) {
        case 1:
            rate = &GCf_C_CAS1;
            break;
        case 2:
            rate = &GCf_C_CAS2;
            break;
        case 3:
            rate = &GCf_C_CAS3;
            break;
        default:
            return corvalt::Value(int16_t(0));
    }
    // Up to December 2006 GCf_pFUSan is taken off as well; from January 2007 a zero stands in its
    // place and only the individual rate is deducted.
    return EmployerCASShare(*rate, GCf_C_CASin,
                            period() < 24085 ? GCf_pFUSan : corvalt::Value(int16_t(0)));
}

corvalt::Value EmployerCASShare(const corvalt::Value& rate, const corvalt::Value& individual,
                                const corvalt::Value& other) {
    corvalt::Value r = minus(rate, individual);
    // A missing `other` means nothing more to deduct. Passed on to minus, a Null here would make
    // the whole share Null, as a Null `rate` or `individual` does.
    if (!other.isNull() && !other.isEmpty()) r = minus(r, other);
    // The share never goes below zero: with a rate of 29, an individual part of 9.5 and another
    // 0.5 the result is 19, but a rate of 5 with the same parts gives 0 and not -5. Null is tested
    // first because it has to reach the caller as Null.
    if (!r.isNull() && r.toCurrency() < corvalt::Currency()) return corvalt::Value(corvalt::Currency());
    return r;
}

corvalt::Value GetProcSom(int16_t flag) {
    const int p = period();
    // From January 2008 (2008*12+1 = 24097) the two flags choose between two separately configured
    // rates.
    if (p >= 24097) {
        if (flag == 0) return GCf_Cu_SomN;
        if (flag == 1) return GCf_Cu_Som;
        return corvalt::Value(int16_t(0));
    }
    // Covers the months of 2007, periods 24085 to 24096. One rate is configured for them, and flag
    // 1 gets it less GCf_pFGarS, or Null when either is Null.
    if (p > 24084) {
        if (flag == 0) return GCf_Cu_Som;
        if (flag == 1) return minus(GCf_Cu_Som, GCf_pFGarS);
        return corvalt::Value(int16_t(0));
    }
    // Before 2007 the flag makes no difference: even a value other than 0 or 1, which gives 0 in
    // the later periods, gets the full rate.
    return GCf_Cu_Som;
}

// ---- Date check ----

bool ValData(corvalt::Value& value, bool showMsg) {
    // Null stands for no date and is accepted as it is. A blank text is not: it has no separator
    // and fails the format check.
    if (value.isNull()) return true;
    auto fail = [showMsg](const char* message) {
        if (showMsg) Host().messageBox(QString::fromLatin1(message), kTitle, 48);
        return false;
    };
    static const char* formatMessage = "Formatul datei invalid  (ZZ/LL/AAAA) ...";
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };

    QString s = value.toText().trimmed();
    s.replace(QLatin1Char('.'), QLatin1Char('/'));
    s.replace(QLatin1Char('-'), QLatin1Char('/'));

    const int p = int(s.indexOf(QLatin1Char('/'))) + 1;  // 1-based position, 0 when absent
    // The first separator may only stand second or third, which means a day of one or two digits.
    // For "5.3.2007", now "5/3/2007", p is 2 and the text becomes "05/3/2007".
    if (p != 2 && p != 3) return fail(formatMessage);
    const int day = int(modGenerals::Val(s.left(p - 1)));
    s = two(day) + s.mid(p - 1);

    // The search starts behind the first separator, which the padded day has fixed at index 2. In
    // "05/3/2007" q is 5, the month is the single character before it, and the text becomes
    // "05/03/2007".
    const int q = int(s.indexOf(QLatin1Char('/'), 3)) + 1;
    if (q != 5 && q != 6) return fail(formatMessage);
    const int month = int(modGenerals::Val(s.mid(3, q - 4)));
    s = s.left(3) + two(month) + s.mid(q - 1);

    // With day and month padded, a length of ten leaves exactly four characters for the year, so
    // "05/03/07" is refused. The length is tested first because the two index reads rely on it.
    if (s.size() != 10 || s[2] != QLatin1Char('/') || s[5] != QLatin1Char('/')) return fail(formatMessage);

    bool yearOk = false;
    const int year = s.right(4).toInt(&yearOk);
    const QDate date = yearOk ? QDate(year, month, day) : QDate();
    // Writing the date back and comparing it catches what the number conversions let through: the
    // text must be digit for digit the date it was read as. 31/02 already fails as invalid.
    if (!date.isValid() || date.toString(QStringLiteral("dd/MM/yyyy")) != s)
        return fail("Data introdusa nu este o data valida ...");
    if (year < 1850) return fail("Anul nu poate fi mai mic de 1850 ...");

    // Only an accepted date changes the caller's value, which then holds the text in the form
    // DD/MM/YYYY and not a date type. After a refusal it still holds what was typed.
    value = corvalt::Value(s);
    return true;
}

// ---- Reads of the month's data ----

std::vector<corvalt::Value> GetRC(int32_t unit, int16_t year, int16_t month) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Rj,Rn,Ra FROM ") + DBUtils::UnitTable() +
                                  QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
                                      .arg(unit)
                                      .arg(year)
                                      .arg(month));
        // The unit must have a row for this month; its absence is handled as an error and not as
        // empty data.
        requireRow(rs, "OthersUtils::GetRC");
        const corvalt::Value rj = field(rs, "Rj");
        const corvalt::Value rn = field(rs, "Rn");
        const corvalt::Value ra = field(rs, "Ra");
        // The order is fixed as Rj, Rn, Ra, with three blanks or 0 in place of a Null. After an
        // error the vector is empty, so callers must check its size before indexing.
        return {rj.isNull() ? corvalt::Value(QStringLiteral("   ")) : rj,
                rn.isNull() ? corvalt::Value(int16_t(0)) : rn, ra.isNull() ? corvalt::Value(int16_t(0)) : ra};
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea RC - OthersUtils::GetRC"), numberText(e));
        Host().messageBox(
            QStringLiteral("Eroare la obtinerea Nr. din Registrul Comertului") + kCr + kCr + numberText(e),
            kTitle, 16);
        return {};
    }
}

int16_t GetVIP(int32_t marca) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT VIP FROM ") +
                                  DBUtils::MonthTable(QStringLiteral("Corvalt")) + DBUtils::MonthWhere() +
                                  QStringLiteral(" AND Marca=%1").arg(marca));
        // An employee without a row in this month simply counts as 0, with no message. A failed
        // read returns 0 too, but is logged and shown.
        if (!rs || rs->Eof()) return 0;
        corvalt::Value vip = field(rs, "VIP");
        return modGenerals::NzZero(vip).toInt16();
    } catch (const corvalt::Error& e) {
        const QString where = QStringLiteral("GetVIP(") + QString::number(marca) + QLatin1Char(')');
        Host().logError(QStringLiteral("Eroare la obtinerea VIP ..."),
                        QStringLiteral("OthersUtils::") + where);
        Host().messageBox(QStringLiteral("Eroare la obtinerea VIP ...") + kCr + kCr + where, kTitle, 16);
        return 0;
    }
}

bool GetAccLMMarca(int32_t marca) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca,Cod_LocM FROM ") +
                                  DBUtils::MonthTable(QStringLiteral("Corvalt")) + DBUtils::MonthWhere() +
                                  QStringLiteral(" AND Marca=%1").arg(marca));
        // Nothing can be restricted for an employee who has no row this month or, below, no
        // workplace, so both cases grant access.
        if (!rs || rs->Eof()) return true;
        const corvalt::Value place = field(rs, "Cod_LocM");
        if (place.isNull()) return true;
        auto access = DBConn->Execute(
            QStringLiteral("SELECT Cod_LocM FROM ") + DBUtils::MonthTable(QStringLiteral("LMAcces")) +
            DBUtils::MonthWhere() + QStringLiteral(" AND Cod_LocM=") + modGenerals::TrimStr(place).toText() +
            QStringLiteral(" AND CUser='") + DBUtils::QuoteSql(CurrentUser.Account) + QLatin1Char('\''));
        // Otherwise a row in LMAcces that pairs the workplace with the current account is what
        // grants access. An error denies it.
        return access && !access->Eof();
    } catch (const corvalt::Error& e) {
        const QString message =
            QStringLiteral("Eroare la obtinrerea accesulul LM-Marca - OtherUtils::GetAccLMMarca");
        Host().logError(message, numberText(e));
        Host().messageBox(message + kCr + kCr + numberText(e), kTitle, 16);
        return false;
    }
}

corvalt::Value GetLastIdent(const QString& table) {
    try {
        // The key expression is not given the table; the table only supplies the row that the
        // SELECT needs. An empty table therefore ends as an error, and the call belongs directly
        // after the insert it asks about, on the same connection.
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") + stravon::Dialect::LastInsertKeyExpr(*DBConn) +
                                  QStringLiteral(" AS identity FROM ") + table + QStringLiteral(" LIMIT 1"));
        requireRow(rs, "OthersUtils::GetLastIdent");
        return field(rs, "identity");
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare determinare ultimul IDENTITY, OthersUtils::GetLastIdent(") +
                            table + QLatin1Char(')'),
                        numberText(e));
        Host().messageBox(QStringLiteral("Eroare determinare ultimul IDENTITY in tabela ") + table +
                              QStringLiteral(" ...") + kCr + kCr + numberText(e),
                          kTitle, 16);
        return corvalt::Value();
    }
}

std::shared_ptr<stravon::DBRecordset> GetRcsDateAngPlec(int32_t marca) {
    try {
        QString sql =
            QStringLiteral("SELECT Marca,DataUnit,DataPlec,Plecat,Sters FROM pPerson WHERE Cod_Unit=") +
            QString::number(CCod_Unit);
        // A `marca` of 0 or less leaves this condition out and returns all employees of the unit.
        // Plecat and Sters are only selected, not filtered on, so the caller has to sort out those
        // rows. A failure is logged without a box and gives a null recordset.
        if (marca > 0) sql += QStringLiteral(" AND Marca=") + QString::number(marca);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare obtinere recordset RcsDateAngPlec - OthersUtils::GetRcsDateAngPlec"),
            numberText(e));
        return nullptr;
    }
}

QString GetStrFromRcsLocM() {
    QString list;
    try {
        auto rs = DBConn->Execute(
            QStringLiteral(
                "SELECT TRIM(CAST(Cod_LocM AS VARCHAR(10))) || '-' || TRIM(Den_LocM) AS Value FROM ") +
            DBUtils::MonthTable(QStringLiteral("LocMunca")) + DBUtils::MonthWhere());
        while (rs && !rs->Eof()) {
            // Entries have the form code-name, as in "3-Birou;7-Atelier", in whatever order the
            // database delivers them, since the query sets none.
            list += field(rs, "Value").toText() + QLatin1Char(';');
            rs->MoveNext();
        }
        // Takes off the separator behind the last entry; a month without workplaces leaves the
        // list empty.
        if (!list.isEmpty()) list.chop(1);
        return list;
    } catch (const corvalt::Error& e) {
        const QString detail = QString::number(e.number()) + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea stringului LocM - OtherUtils::GetStrFromRcsLocM"),
                        detail);
        Host().messageBox(QStringLiteral("Eroare la obtinerea stringului LocM ...") + kCr + kCr + detail,
                          kTitle, 16);
        return list;
    }
}

namespace {

QString codeName(corvalt::Value& code, int32_t unit, int16_t year, int16_t month, const char* table,
                 const char* suffix, const char* routine) {
    // The caller's variable is changed as well: a Null code becomes 0 there, and the name stored
    // for code 0 is looked up.
    if (code.isNull()) code = corvalt::Value(int16_t(0));
    // One suffix names both columns: "LocM" reads Den_LocM where Cod_LocM equals the code. Table
    // and suffix go into the SQL as they are, so they must stay literals from the wrappers below.
    const QString codeColumn = QStringLiteral("Cod_") + QLatin1String(suffix);
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Den_") + QLatin1String(suffix) + QStringLiteral(" AS Den FROM ") +
            DBUtils::MonthTable(QLatin1String(table)) + monthFilter(unit, year, month) +
            QStringLiteral(" AND ") + codeColumn + QLatin1Char('=') + modGenerals::TrimStr(code).toText());
        if (!rs || rs->Eof()) return QString();
        return field(rs, "Den").toText();
    } catch (const corvalt::Error& e) {
        // Logged without a box. The caller gets the same empty text as for a code that has no row.
        Host().logError(QStringLiteral("OthersUtils::") + QLatin1String(routine) + QStringLiteral(" - ") +
                            codeColumn + QLatin1Char('=') + code.toText(),
                        numberText(e));
        return QString();
    }
}

}  // namespace

QString GetLocM_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month) {
    return codeName(code, unit, year, month, "LocMunca", "LocM", "GetLocM_Den");
}

QString GetCoPl_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month) {
    return codeName(code, unit, year, month, "CoPlata", "CoPl", "GetCoPl_Den");
}

QString GetActi_Den(corvalt::Value& code, int32_t unit, int16_t year, int16_t month) {
    return codeName(code, unit, year, month, "Activitati", "Acti", "GetActi_Den");
}

namespace {

// The hours of one column of the employee's month row, as a whole number.
int16_t readHours(const QString& table, const QString& column, int32_t marca, bool showMsg,
                  const QString& logText, const QString& boxText) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") + column + QStringLiteral(" AS Rezult FROM ") +
                                  DBUtils::MonthTable(table) + DBUtils::MonthWhere() +
                                  QStringLiteral(" AND Marca=%1").arg(marca));
        // A missing month row is an error here, unlike in GetVIP. The result is 0 either way, so
        // with `showMsg` off only the log tells a failed read from zero hours.
        requireRow(rs, "OthersUtils::readHours");
        return field(rs, "Rezult").toInt16();
    } catch (const corvalt::Error& e) {
        Host().logError(logText, numberText(e));
        if (showMsg) Host().messageBox(boxText + kCr + kCr + numberText(e), kTitle, 16);
        return 0;
    }
}

}  // namespace

int16_t GetOreEfLuc(int32_t marca, bool flag, bool showMsg) {
    const QString text =
        QStringLiteral("Eroare la obtinerea orelor ef. lucrate, marca ") + QString::number(marca);
    return readHours(QStringLiteral("Corvalt"), QStringLiteral("OreEfLuc"), marca, showMsg,
                     QStringLiteral("OtherUtils::GetOreEfLuc - ") + text, text);
}

int16_t GetOreSp(int32_t marca, int16_t i, bool flag, bool showMsg) {
    const QString text = QStringLiteral("Eroare la obtinerea orelor spor, marca ") + QString::number(marca);
    // The number becomes part of the column name, so 3 reads Ore_Sp3. A number without such a
    // column fails in the query and comes back as 0.
    return readHours(QStringLiteral("Extensii"), QStringLiteral("Ore_Sp") + QString::number(i), marca,
                     showMsg, QStringLiteral("OtherUtils::GetOreSp - ") + text, text);
}

int16_t GetAniStab(int32_t marca, bool flag, bool showMsg) {
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT DataUnit,CuPrZiLuc,LuniIntrer FROM pPerson WHERE Cod_unit=%1"
                           " AND Marca = %2")
                .arg(CCod_Unit)
                .arg(marca));
        requireRow(rs, "OthersUtils::GetAniStab");
        const corvalt::Value hired = field(rs, "DataUnit");
        if (hired.isNull()) {
            if (showMsg)
                Host().messageBox(QStringLiteral("Data angajarii nula la marca: ") + QString::number(marca) +
                                      kCr + kCr + QStringLiteral("GetAniStab - Ani intregi se pun pe 0 ..."),
                                  kTitle, 48);
            return 0;
        }
        const corvalt::Date date = hired.toDate();
        // Whole calendar months from hiring to the working month, the day being ignored: hired in
        // March 2005 and working in March 2007 gives 24.
        const int months = (GCf_A_s - date.year()) * 12 + GCf_L_s - date.month();
        // The month of hiring counts only when CuPrZiLuc is above zero. In the example of 24
        // months without interruptions that gives 2 years; otherwise 23 months remain and the
        // result is 1.
        const int firstDay = field(rs, "CuPrZiLuc").toDouble() > 0 ? 0 : 1;
        const double years = double(months - field(rs, "LuniIntrer").toInt32() - firstDay) / 12.0;
        // Someone hired in the working month itself, with CuPrZiLuc at 0, comes to -1 months and
        // lands here, as does a mistyped hiring year. Both give 0, with a warning if `showMsg` is
        // set.
        if (years < 0 || years > 99) {
            if (showMsg)
                Host().messageBox(QStringLiteral("Atentie, rezulta : ") + QString::number(marca) + kCr + kCr +
                                      QStringLiteral("GetAniStab - Ani intregi returnati 0 ..."),
                                  kTitle, 48);
            return 0;
        }
        return int16_t(std::floor(years));
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("OtherUtils::GetAniStab - Eroare la calculul anilor pentru SPT2 marca ") +
                QString::number(marca),
            numberText(e));
        if (showMsg)
            Host().messageBox(QStringLiteral("Eroare la calculul anilor pentru SPT2, marca ") +
                                  QString::number(marca) + kCr + kCr + numberText(e),
                              kTitle, 16);
        return 0;
    }
}

// ---- County codes ----

QString GetStrJudete() {
    // The order in which the list shows the counties: Bucuresti (41) follows Braila, and Calarasi
    // (40) follows Buzau. Each number must exist in kCounties, because the lookup below is used
    // without a null test.
    static const int order[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  41, 10, 40, 11, 12,
                                13, 14, 15, 16, 17, 23, 18, 19, 20, 21, 22, 47, 24, 25,
                                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    // Number 00, the separating hyphen, then the name "-nedefinit", hence the two hyphens. The
    // others follow as ";01-Alba", always with two digits.
    QString list = QStringLiteral("00--nedefinit");
    for (int number : order)
        list += QStringLiteral(";%1-").arg(number, 2, 10, QLatin1Char('0')) +
                QString::fromLatin1(countyByNumber(number)->name);
    return list;
}

std::vector<HealthFund> KnownHealthFunds() {
    std::vector<HealthFund> funds;
    for (const QString& item : GetStrJudete().split(QLatin1Char(';'))) {
        // Only the part before the first hyphen is read, so names with hyphens do no harm:
        // "06-Bistrita-Nasaud" gives 6. The funds thus keep the list's order and depend on its
        // format.
        const int number = item.section(QLatin1Char('-'), 0, 0).toInt();
        const County* c = countyByNumber(number);
        if (!c || number == 0) continue;
        funds.push_back({int16_t(number), QStringLiteral("CAS ") + QString::fromLatin1(c->name), QString::fromLatin1(c->code)});
    }
    // These two have no county number in the table, so they are added by hand as 50 and 51, with
    // the same codes as their rows there.
    funds.push_back({50, QStringLiteral("CASAOPSNAJ"), QStringLiteral("_A")});
    funds.push_back({51, QStringLiteral("CASMTCT"), QStringLiteral("_T")});
    return funds;
}

QString GetJudet_Den(int16_t number) {
    const County* c = countyByNumber(number);
    return c ? QString::fromLatin1(c->name) : QStringLiteral("- ??? -");
}

int16_t GetJudetNr(QString& name) {
    name = countyKey(name);
    const County* c = countyByKey(name);
    // 0 covers a blank or unknown name, the undefined row and the two funds numbered -1. The
    // caller's name is left as its key: "Bucuresti" returns 41 and becomes "BUCU".
    return c && c->number > 0 ? int16_t(c->number) : 0;
}

QString GetJudetCod2(QString& name) {
    name = countyKey(name);
    if (name.isEmpty()) return QStringLiteral("XX");
    const County* c = countyByKey(name);
    return c ? QString::fromLatin1(c->code) : QStringLiteral("??");
}

QString GetJudetByCod2(QString& code) {
    code = code.trimmed().toUpper().left(2);
    // A single O is accepted as a short form of this fund, whose code in the table is "_A".
    if (code == QLatin1String("O")) return QStringLiteral("OPSNAJ");
    for (const County& c : kCounties)
        if (!code.isEmpty() && code == QLatin1String(c.code)) return QString::fromLatin1(c.upper);
    return QStringLiteral("XXXXXXXXXX");
}

QString NormJudet(QString& name) {
    name = countyKey(name);
    if (name.isEmpty()) return QStringLiteral("XX");
    const County* c = countyByKey(name);
    // Gives the older spelling, so "Valcea" comes back as "VILCEA" and "Satu Mare" as "SATU-MARE".
    // The two funds have none and are answered like an unknown name.
    return c && c->old ? QString::fromLatin1(c->old) : QStringLiteral("-NECUNOSCUT");
}

}  // namespace OthersUtils

}  // namespace corvalt::shell
