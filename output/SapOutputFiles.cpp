/*
 * Turns the lines of a day's production file into rows of pRealizat. ReadLines gives the lines;
 * CheckFmLine or CheckTmLine takes one, fills a record field by field and returns the message of
 * the first check that fails; InsertFm or InsertTm then writes a record whose check came back
 * empty. Each line check ends in a settlement step that prices the work from a catalogue row.
 * Those rows are cached per object under keys that leave out the month, so one object serves one
 * context. No transaction is opened here: a caller that wants all or nothing opens its own.
 */
#include "output/SapOutputFiles.h"

#include <QDir>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "output/mod_TimeClc.h"
#include "platform/value/CodePage.h"
#include "platform/value/InputFile.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::output {

using corvalt::Currency;
using corvalt::Value;

namespace {

const QString kOper = QStringLiteral("SAP");

QString num(int64_t v) {
    return QString::number(v);
}

// Half up to two or six decimals, as the display formats of the old-lei amounts round.
// The line's date (already equal to the import date) as a date value.
Value dateValue(const QString& ymd) {
    // Reads fixed places, so "2024-05-10" gives 2024, 5 and 10. The text is not tested here; the
    // line checks compare it with the import date before a record is ready to be written.
    return Value(corvalt::Date::fromYmd(ymd.left(4).toInt(), ymd.mid(5, 2).toInt(), ymd.mid(8, 2).toInt()));
}

// The calls here ask for 6 decimals for amounts in foreign currency, and for 4 or 2 decimals for
// lei, depending on inRon.
double roundTo(double v, int decimals) {
    return modGenerals::RoundHalfUp(Value(v), int16_t(decimals));
}

// One two-digit time field: numeric, whole, range; `what` starts its messages.
struct TimeField {
    const char* numeric;
    const char* format;
    const char* range;
    int max;
};
// The order is start hour, start minute, end hour, end minute. checkTimes pairs entry i with
// position i and target i, so all three lists must keep it. The limits are inclusive; an end hour
// of 24 passes here, and CheckInterval then holds its minute to 0.
const TimeField kTimes[4] = {
    {"Ora de inceput nu este numerica", "Ora de inceput nu are format valid",
     "Ora de inceput nu este in intervalul 0 - 23", 23},
    {"Minutul de inceput nu este numeric", "Minutul de inceput nu are format valid",
     "Minutul de inceput nu este in intervalul 0 - 59", 59},
    {"Ora de sfarsit nu este numerica", "Ora de sfarsit nu are format valid",
     "Ora de sfarsit nu este in intervalul 0 - 24", 24},
    {"Minutul de sfarsit nu este numeric", "Minutul de sfarsit nu are format valid",
     "Minutul de sfarsit nu este in intervalul 0 - 59", 59},
};

// The four time fields at their 1-based positions; the values go to `out`.
QString checkTimes(const QString& line, const int (&pos)[4], int16_t* out[4]) {
    // Stops at the first bad field, so the targets before it are already filled when a message
    // comes back. A field ".5" is numeric but not whole and gets the format message; "-1" is whole
    // and gets the range message.
    for (int i = 0; i < 4; ++i) {
        const SapOutputFiles::Number n = SapOutputFiles::ReadNumber(line.mid(pos[i] - 1, 2));
        const TimeField& f = kTimes[i];
        if (!n.numeric) return QLatin1String(f.numeric);
        if (!n.whole) return QLatin1String(f.format);
        if (n.rounded < 0 || n.rounded > f.max) return QLatin1String(f.range);
        *out[i] = int16_t(n.rounded);
    }
    return QString();
}

// The employee number at positions 1-5; the piece-work file tests the sign before
// the whole number, the time-work file after it.
QString checkMarcaField(const QString& line, bool signFirst, int32_t& marca) {
    const SapOutputFiles::Number n = SapOutputFiles::ReadNumber(line.left(5));
    if (!n.numeric) return QStringLiteral("Marca nu este numerica");
    const QString sign = QStringLiteral("Marca trebuie sa fie pozitiva");
    const QString format = QStringLiteral("Marca are format invalid");
    // The order decides the message of a field that fails both tests: "-1.5" reports the sign when
    // signFirst is set and the format otherwise. "0.4" behaves the same way, because it rounds to
    // 0.
    if (signFirst) {
        if (n.rounded <= 0) return sign;
        if (!n.whole) return format;
    } else {
        if (!n.whole) return format;
        if (n.rounded <= 0) return sign;
    }
    // Five characters without an exponent hold at most 99999, so the cast cannot overflow.
    marca = int32_t(n.rounded);
    return QString();
}

// Positions are 1-based and read with at(), which needs them to lie inside the text, so callers
// must test the line length first.
bool separatorsOk(const QString& line, std::initializer_list<int> commas, std::initializer_list<int> dashes) {
    for (int p : commas)
        if (line.at(p - 1) != QLatin1Char(',')) return false;
    for (int p : dashes)
        if (line.at(p - 1) != QLatin1Char('-')) return false;
    return true;
}

}  // namespace

// Takes a snapshot of the global settings. A later change of the open unit, month or configuration
// does not reach an object already built from it.
SapContext SapContext::Current(const QString& date) {
    SapContext c;
    c.unit = CCod_Unit;
    c.year = GCf_A_s;
    c.month = GCf_L_s;
    c.date = date;
    c.inRon = GCf_InRon;
    c.cuSalVal = GCf_CuSalVal;
    c.cursSch = GCf_CursSch.toDouble();
    c.mkTEch = GCf_MkTEch;
    return c;
}

SapOutputFiles::SapOutputFiles(std::shared_ptr<stravon::DBConnection> conn, SapContext context)
    : conn_(std::move(conn)), ctx_(std::move(context)) {
    // December rolls over: month 12 of 2024 gives "2025-01-01", month 5 gives "2024-06-01". The
    // zero padding matters, because CheckMarca compares this text with the import date as strings,
    // and only equal widths make text order the same as date order.
    const int y = ctx_.month == 12 ? ctx_.year + 1 : ctx_.year;
    const int m = ctx_.month == 12 ? 1 : ctx_.month + 1;
    nextMonthStart_ = QStringLiteral("%1-%2-01").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

// Defined here because the header only declares DBStatement, and destroying the unique_ptr members
// needs the complete type.
SapOutputFiles::~SapOutputFiles() = default;

SapOutputFiles::Number SapOutputFiles::ReadNumber(const QString& field) {
    Number n;
    const QString t = field.trimmed();
    // Digits with an optional sign and decimal point; nothing else reads as a number.
    int digits = 0, points = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (!(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return n;
    }
    // Covers a blank field, a lone sign or point, and texts like "1.2.3". The result then keeps
    // its defaults, with numeric false.
    if (digits == 0 || points > 1) return n;
    bool ok = false;
    n.value = t.toDouble(&ok);
    if (!ok) return n;
    n.numeric = true;
    n.rounded = std::nearbyint(n.value);  // the default rounding mode: ties to even
    // "7.0" is whole with value 7, while "2.5" has rounded 2 and is not whole. Callers therefore
    // have to test whole before they rely on rounded as the field's value.
    n.whole = n.rounded == n.value;
    return n;
}

// Cutting first and filling afterwards gives exactly `width` characters: "C1" at width 4 gets two
// blanks, and a longer text loses its end.
QString SapOutputFiles::Pad(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString SapOutputFiles::FileName(bool pieceWork, const QString& date) {
    QString ymd = date;
    ymd.remove(QLatin1Char('-'));
    return (pieceWork ? QStringLiteral("FM_") : QStringLiteral("TM_")) + ymd + QStringLiteral(".txt");
}

QString SapOutputFiles::FindFile(const QString& folder, const QString& name) {
    // An empty path would make QDir stand for the current directory, and a file found there would
    // be taken by mistake.
    if (folder.isEmpty()) return QString();
    const QDir dir(folder);
    if (!dir.exists()) return QString();
    // The comparison is made by hand because the file system may distinguish case. If several
    // names differ only in case, the first in the listing wins.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

QStringList SapOutputFiles::ReadLines(const QString& path) {
    QByteArray bytes;
    QString unread;
    if (!corvalt::ReadInputFile(path, bytes, &unread))
        throw corvalt::Error(53, QStringLiteral("SapOutputFiles::ReadLines"), path + QStringLiteral(": ") + unread);
    QStringList lines;
    // Splitting an empty text would give one empty line, so an empty file returns here with no
    // lines at all.
    if (bytes.isEmpty()) return lines;
    const QString text = corvalt::CodePage::decode(bytes);
    lines = text.split(QLatin1Char('\n'));
    // "a\r\nb\r\n" splits into three parts, the last one empty; dropping it leaves "a" and "b". A
    // blank line in the middle stays in the list and later fails the length check.
    if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

// The order matches the first three placeholders of the lookup and insert statements, so further
// values are appended behind these.
std::vector<Value> SapOutputFiles::key() const {
    return {Value(ctx_.unit), Value(ctx_.year), Value(ctx_.month)};
}

// The statement is created on first use and reused afterwards. The text counts only on that first
// call, so a slot must be used with one SQL text throughout.
stravon::DBStatement& SapOutputFiles::statement(std::unique_ptr<stravon::DBStatement>& slot, const QString& sql) {
    if (!slot) slot = std::make_unique<stravon::DBStatement>(conn_, sql);
    return *slot;
}

// Turns a database error into an ordinary check message: the details go to the log, and the line
// is rejected like any other that fails a check, without the exception reaching the caller.
QString SapOutputFiles::lookupFailed(const corvalt::Error& e, const char* message, const QString& logText) {
    Host().logError(logText, num(e.number()) + QStringLiteral(" - ") + e.description());
    return QLatin1String(message);
}

// The rows a lookup found, kept for the rest of the run: the month's catalogues do
// not change while a file is imported. A failed lookup keeps nothing.
const SapOutputFiles::Row& SapOutputFiles::lookup(std::unique_ptr<stravon::DBStatement>& slot, const QString& sql,
                                                  const std::vector<Value>& values) {
    // The separator after each value keeps different lists apart: "P1" with 11 and "P11" with 1
    // would otherwise give the same text.
    QString key;
    for (const Value& v : values) key += v.toInvariantString() + QChar(0x1F);
    // The slot's address names the catalogue. CheckFaza and CheckDecoFaza share faza_, and
    // CheckTarif and CheckDecoTarif share tarif_, so the settlement step finds the row its check
    // has just read and sends no second query.
    auto& cache = caches_[&slot];
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::vector<Value> all = this->key();
    all.insert(all.end(), values.begin(), values.end());
    auto rs = statement(slot, sql).Query(all);
    Row row;
    // A missing row is stored too, with found false and no values, so a code that is wrong on many
    // lines is queried once. Callers must look at found before they read values.
    row.found = !rs->Eof();
    if (row.found)
        for (int i = 0; i < rs->Fields()->Count(); ++i) row.values.push_back(rs->Fields()->Item(Value(int32_t(i)))->Value());
    // References into a std::map stay valid when other entries are added, so the returned row
    // outlives later lookups. If the query throws, this point is not reached and the next call
    // tries again.
    return cache.emplace(key, std::move(row)).first->second;
}

namespace {
const QString kMarcaSql =
    QStringLiteral("SELECT CuReal FROM pExtensii WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?");
const QString kModelSql =
    QStringLiteral("SELECT Model FROM pEProduse WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Model=?");
// CheckDecoFaza reads these columns by position, 0 to 3, so their order must change together with
// it.
const QString kPhaseSql = QStringLiteral(
    "SELECT Deco_Faza, Buc_Norm, Timp_Norm, CentCost FROM pProduse WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
    "Model=? AND Nr_Faza=?");
// Read by position in CheckDecoTarif: rate, cost centre, account.
const QString kRateSql = QStringLiteral(
    "SELECT Tarif, CentCost, Cont FROM pTarife WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Cod_Tarif=?");
}  // namespace

QString SapOutputFiles::CheckMarca(int32_t marca) {
    Value cuReal;
    bool found = false;
    try {
        const Row& row = lookup(marca_, kMarcaSql, {Value(marca)});
        found = row.found;
        if (found) cuReal = row.values.at(0);
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de validare a marcii",
                            QStringLiteral("Eroare la verificarea marcii Ofrm_ImpSAPTervald::CheckMarca"));
    }
    const QString who = QStringLiteral("Marca ") + num(marca);
    if (!found) return who + QStringLiteral(" negasita in salarizare");
    if (!cuReal.isNumeric()) return QString();  // empty or not a number: passes
    const double c = cuReal.toDouble();
    if (c == 0) return who + QStringLiteral(" nu este cu realizari individuale");
    // For May 2024, nextMonthStart_ is "2024-06-01": an import date of "2024-05-31" is refused for
    // type 2 and "2024-06-01" passes. Type 1 reaches the end and passes on any date.
    if (c == 2 && ctx_.date < nextMonthStart_) return who + QStringLiteral(" e cu realizari numai din luna urmatoare");
    if (c >= 3) return who + QStringLiteral(" are tip de realizari nedefinit (<> 0, 1, 2)");
    return QString();
}

QString SapOutputFiles::CheckModel(const QString& model) {
    try {
        // The line check passes the model padded to 15 characters. The blanks are trimmed for the
        // query, while the message below shows the text as it was given.
        if (lookup(model_, kModelSql, {Value(model.trimmed())}).found) return QString();
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de modele",
                            QStringLiteral("Eroare la verificarea modelului Ofrm_ImpSAPTervald::CheckModel"));
    }
    return QStringLiteral("Modelul ") + model + QStringLiteral(" negasit in produse");
}

QString SapOutputFiles::CheckFaza(const QString& model, int16_t faza) {
    try {
        if (lookup(faza_, kPhaseSql, {Value(model.trimmed()), Value(faza)}).found) return QString();
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de faze",
                            QStringLiteral("Eroare la verificarea fazei Ofrm_ImpSAPTervald::CheckFaza"));
    }
    return QStringLiteral("Faza ") + num(faza) + QStringLiteral(" negasita la modelul ") + model;
}

QString SapOutputFiles::CheckTarif(const QString& code) {
    try {
        if (lookup(tarif_, kRateSql, {Value(code.trimmed())}).found) return QString();
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de tarife",
                            QStringLiteral("Eroare la verificarea tarifului Ofrm_ImpSAPTervald::CheckTarif"));
    }
    return QStringLiteral("Tariful ") + code + QStringLiteral(" negasit in tarife");
}

QString SapOutputFiles::CheckInterval(int16_t h1, int16_t m1, int16_t h2, int16_t m2) {
    // Only equal ends are refused. An end earlier than the start, such as 22:00 to 06:00, passes,
    // and so does 00:00 to 24:00.
    if (h1 == h2 && m1 == m2)
        return QStringLiteral("Intervalul orar nu poate fi zero (OraStart=OraStop si MinStart=MinStop)");
    if (h2 == 24 && m2 > 0) return QStringLiteral("Daca ora de sfarsit e 24, minutul de sfarsit trebuie sa fie 0");
    return QString();
}

// Settles a piece-work record from its phase row. Model, Nr_Faza, the four times and Buc_Faza must
// already be set. The results are reset first, so a failure leaves no values of an earlier
// settlement behind.
QString SapOutputFiles::CheckDecoFaza(SapFmRecord& r) {
    r.Ore = Currency();
    r.Real_Faza = 0;
    r.LeiRz_Faza = 0;
    r.Ore_Ech = QStringLiteral("0");
    Value deco, bucNorm, timpNorm, centCost;
    const QString failed = QStringLiteral("Eroare la verificarea decontului Ofrm_ImpSAPTervald::CheckDecoFaza");
    try {
        const Row& row = lookup(faza_, kPhaseSql, {Value(r.Model.trimmed()), Value(r.Nr_Faza)});
        if (!row.found)
            return QStringLiteral("Faza ") + num(r.Nr_Faza) + QStringLiteral(" negasita la modelul ") + r.Model;
        deco = row.values.at(0);
        bucNorm = row.values.at(1);
        timpNorm = row.values.at(2);
        centCost = row.values.at(3);
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de faze", failed);
    }
    r.Ore = mod_TimeClc::GetInterval(r.Ora_Start, r.Min_Start, r.Ora_Stop, r.Min_Stop);
    const bool ron = ctx_.inRon != 0;
    // Smallest unit of the amount, handed to Rot below: four decimals for new lei, two for old.
    const double step = ron ? 0.0001 : 0.01;
    const double b = r.Buc_Faza;
    // An empty or non-numeric rate counts as 0, which makes the product 0 as well.
    const double d = deco.isNumeric() ? deco.toDouble() : 0;
    QString over, zero = ron ? QStringLiteral("Valoarea decontata in lei < 0.0001")
                             : QStringLiteral("Valoarea decontata in lei < 0.01");
    double limit;
    // With catalogue values in lei, Real_Faza stays 0 and the amount comes straight from pieces
    // times rate: 10 pieces at 1.25 give 12.5.
    if (ctx_.cuSalVal <= 0) {
        r.LeiRz_Faza = modGenerals::Rot(Value(b * d), 0, Value(step));
        limit = ron ? 99999.9999 : 9999999.99;
        over = ron ? QStringLiteral("Valoarea decontata in lei > 99999.9999")
                   : QStringLiteral("Valoarea decontata in lei > 9999999.99");
    } else {
        // The foreign amount is rounded to 6 decimals before the exchange rate is applied, so the
        // lei amount derives from the stored Real_Faza. 10 pieces at 1.25 give 12.5, and a rate of
        // 5 then passes 62.5 to Rot.
        r.Real_Faza = roundTo(b * d, 6);
        r.LeiRz_Faza = modGenerals::Rot(Value(ctx_.cursSch * r.Real_Faza), 0, Value(step));
        limit = ron ? 9999.9999 : 9999999.99;
        over = ron ? QStringLiteral("Valoarea decontata in lei > 9999.9999")
                   : QStringLiteral("Valoarea decontata in lei > 9999999.99");
    }
    // An amount exactly at the limit passes. In new lei the limit is ten times lower when the
    // catalogue is in foreign currency.
    if (r.LeiRz_Faza > limit) return over;
    if (r.LeiRz_Faza == 0) return zero;
    QString norm;
    try {
        norm = mod_TimeClc::TimpNorm(timpNorm.toText(), bucNorm, r.Buc_Faza, ctx_.mkTEch != 0);
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de faze", failed);
    }
    // The same flag was given to TimpNorm, so it also selects the texts to compare with. The
    // leading blank matters: " 0:00" reports a time over 24 hours, while "00:00" reports a zero
    // time.
    if (ctx_.mkTEch != 0) {
        if (norm == QLatin1String(" 0:00:00")) return QStringLiteral("Timpul echivalent nu poate depasi 24:00:00");
        if (norm == QLatin1String("00:00:00")) return QStringLiteral("Timpul echivalent nu poate fi 00:00:00");
    } else {
        if (norm == QLatin1String(" 0:00")) return QStringLiteral("Timpul echivalent nu poate depasi 24:00");
        if (norm == QLatin1String("00:00")) return QStringLiteral("Timpul echivalent nu poate fi 00:00");
    }
    // Set only once the checks have passed; until then Ore_Ech stays "0".
    r.Ore_Ech = Pad(norm, 8);
    r.CentCost = Pad(centCost.toText(), 4);
    return QString();
}

// Settles a time-work record from its rate row. It needs Cod_Tarif and the four times, and unlike
// the piece-work step it also fills Cont, the account.
QString SapOutputFiles::CheckDecoTarif(SapTmRecord& r) {
    r.Ore = Currency();
    r.Real_Faza = 0;
    r.LeiRz_Faza = 0;
    Value tarif, centCost, cont;
    try {
        const Row& row = lookup(tarif_, kRateSql, {Value(r.Cod_Tarif.trimmed())});
        if (!row.found) return QStringLiteral("Tariful ") + r.Cod_Tarif + QStringLiteral(" negasit in tarife");
        tarif = row.values.at(0);
        centCost = row.values.at(1);
        cont = row.values.at(2);
    } catch (const corvalt::Error& e) {
        return lookupFailed(e, "Eroare la obtinerea recordsetului de tarife",
                            QStringLiteral("Eroare la verificarea decontului Ofrm_ImpSAPTervald::CheckDecoTarif"));
    }
    r.Ore = mod_TimeClc::GetInterval(r.Ora_Start, r.Min_Start, r.Ora_Stop, r.Min_Stop);
    r.CentCost = Pad(centCost.toText(), 4);
    r.Cont = Pad(cont.toText(), 10);
    // The interval has to be converted before it can multiply an hourly rate: with h equal to 1.5,
    // a rate of 20 gives 30.
    const double h = mod_TimeClc::OreMinToOre(r.Ore).toDouble();
    const double t = tarif.isNumeric() ? tarif.toDouble() : 0;
    const bool ron = ctx_.inRon != 0;
    if (ctx_.cuSalVal <= 0) {
        r.LeiRz_Faza = roundTo(t * h, ron ? 4 : 2);
    } else {
        r.Real_Faza = roundTo(t * h, 6);
        r.LeiRz_Faza = roundTo(ctx_.cursSch * r.Real_Faza, ron ? 4 : 2);
    }
    return QString();
}

QString SapOutputFiles::CheckFmLine(const QString& line, SapFmRecord& r) {
    r = SapFmRecord();
    // Must come first, since the separator test and the field cuts rely on fixed positions. The
    // fields are at 1-5 employee, 7-21 model, 23-26 phase, 28-37 date, 39-49 times and 51-54
    // pieces.
    if (line.size() != FmLength) return QStringLiteral("Lungime linie incorecta (<>54)");
    if (!separatorsOk(line, {6, 22, 27, 38, 41, 44, 47, 50}, {32, 35}))
        return QStringLiteral("Structura linie incorecta (separatori , si -)");
    QString m = checkMarcaField(line, true, r.Marca);
    if (m.isEmpty()) m = CheckMarca(r.Marca);
    if (!m.isEmpty()) return m;

    const QString model = line.mid(6, 15).trimmed();
    if (model.isEmpty()) return QStringLiteral("Modelul nu poate fi gol");
    // Trimming before padding moves the model to the left edge, so a code written with leading
    // blanks gives the same record as one without.
    r.Model = Pad(model, 15);
    m = CheckModel(r.Model);
    if (!m.isEmpty()) return m;

    const Number faza = ReadNumber(line.mid(22, 4));
    if (!faza.numeric) return QStringLiteral("Numarul fazei nu este numeric");
    if (!faza.whole) return QStringLiteral("Numarul fazei are format invalid");
    if (faza.rounded <= 0) return QStringLiteral("Numarul fazei trebuie sa fie pozitiv");
    // Four characters hold at most 9999, which fits 16 bits; the same goes for the pieces below.
    r.Nr_Faza = int16_t(faza.rounded);
    m = CheckFaza(r.Model, r.Nr_Faza);
    if (!m.isEmpty()) return m;

    r.Data = line.mid(27, 10);
    // A plain text comparison is enough: a date written in another form, or one that is no date,
    // cannot equal the import date.
    if (r.Data != ctx_.date) return QStringLiteral("Data nu corespunde datei de import");

    int16_t* times[4] = {&r.Ora_Start, &r.Min_Start, &r.Ora_Stop, &r.Min_Stop};
    m = checkTimes(line, {39, 42, 45, 48}, times);
    if (m.isEmpty()) m = CheckInterval(r.Ora_Start, r.Min_Start, r.Ora_Stop, r.Min_Stop);
    if (!m.isEmpty()) return m;

    const Number buc = ReadNumber(line.right(4));
    if (!buc.numeric) return QStringLiteral("Numarul de bucati nu este numeric");
    if (!buc.whole) return QStringLiteral("Numar de bucati are format invalid");
    if (buc.rounded < 1) return QStringLiteral("Numarul de bucati trebuie sa fie pozitiv");
    r.Buc_Faza = int16_t(buc.rounded);
    // Comes last because it uses the model, phase, times and pieces stored above.
    return CheckDecoFaza(r);
}

QString SapOutputFiles::CheckTmLine(const QString& line, SapTmRecord& r) {
    r = SapTmRecord();
    if (line.size() != TmLength) return QStringLiteral("Lungime linie incorecta (<>35)");
    // The fields between these are at 1-5 employee, 7-12 rate code, 14-23 date and 25-35 times;
    // the dashes belong to the date.
    if (!separatorsOk(line, {6, 13, 24, 27, 30, 33}, {18, 21}))
        return QStringLiteral("Structura linie incorecta (separatori , si -)");
    QString m = checkMarcaField(line, false, r.Marca);
    if (m.isEmpty()) m = CheckMarca(r.Marca);
    if (!m.isEmpty()) return m;

    const QString code = line.mid(6, 6).trimmed();
    if (code.isEmpty()) return QStringLiteral("Tariful nu poate fi gol");
    r.Cod_Tarif = Pad(code, 6);
    m = CheckTarif(r.Cod_Tarif);
    if (!m.isEmpty()) return m;

    r.Data = line.mid(13, 10);
    if (r.Data != ctx_.date) return QStringLiteral("Data nu corespunde datei de import");

    int16_t* times[4] = {&r.Ora_Start, &r.Min_Start, &r.Ora_Stop, &r.Min_Stop};
    m = checkTimes(line, {25, 28, 31, 34}, times);
    if (m.isEmpty()) m = CheckInterval(r.Ora_Start, r.Min_Start, r.Ora_Stop, r.Min_Stop);
    if (!m.isEmpty()) return m;
    return CheckDecoTarif(r);
}

// The codes are written without their padding blanks: the catalogues hold them so,
// and the lists and the recomputation join the records to them by equal codes.
void SapOutputFiles::InsertFm(const SapFmRecord& r) {
    auto& st = statement(insFm_, QStringLiteral(
        "INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Data, Ora_Start, Min_Start, Ora_Stop, "
        "Min_Stop, Ore, Buc_Faza, Real_Faza, LeiRz_Faza, Ore_Ech, CentCost, Oper, Imp) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    // The values must follow the column list: three from key(), then fifteen from the record, for
    // eighteen placeholders. Imp is the constant 1 in the text. Ore_Ech and CentCost keep their
    // padding, unlike the model.
    std::vector<Value> v = key();
    v.insert(v.end(), {Value(r.Marca), Value(r.Model.trimmed()), Value(r.Nr_Faza), dateValue(r.Data),
                       Value(r.Ora_Start), Value(r.Min_Start), Value(r.Ora_Stop), Value(r.Min_Stop), Value(r.Ore),
                       Value(r.Buc_Faza), Value(r.Real_Faza), Value(r.LeiRz_Faza), Value(r.Ore_Ech),
                       Value(r.CentCost), Value(kOper)});
    st.Execute(v);
}

void SapOutputFiles::InsertTm(const SapTmRecord& r) {
    // Names no model, phase, pieces or norm time, so those columns take the table's defaults.
    // Sixteen placeholders are filled, three of them from key().
    auto& st = statement(insTm_, QStringLiteral(
        "INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Cod_Tarif, Data, Ora_Start, Min_Start, Ora_Stop, "
        "Min_Stop, Ore, Real_Faza, LeiRz_Faza, CentCost, Cont, Oper, Imp) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    std::vector<Value> v = key();
    v.insert(v.end(), {Value(r.Marca), Value(r.Cod_Tarif.trimmed()), dateValue(r.Data), Value(r.Ora_Start),
                       Value(r.Min_Start), Value(r.Ora_Stop), Value(r.Min_Stop), Value(r.Ore), Value(r.Real_Faza),
                       Value(r.LeiRz_Faza), Value(r.CentCost), Value(r.Cont), Value(kOper)});
    st.Execute(v);
}

}  // namespace corvalt::output
