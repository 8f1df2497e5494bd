/*
 * Keeps one table of scalar SQL functions and offers each to the routine registry, to SQLite
 * sessions and to PostgreSQL databases. A definition passes validate, is stored under its
 * lower-case name as a shared constant object, and the registry gets a closure on it. SQLite calls
 * arrive in callFromSqlite, which converts the values, runs the body through Definitions::call and
 * converts the result back; registry calls go straight to Definitions::call. PostgreSQL runs the
 * definition's own body text instead, created or renewed after a comparison with the server's
 * catalogue. Two built-in functions enter the table while it is being constructed.
 */
#include "data/SqlFunctions.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "platform/value/Decimal.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

using corvalt::Value;
using FunctionPtr = std::shared_ptr<const SqlFunction>;

constexpr int kInvalidCall = 5;  // "invalid procedure call or argument"
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kWrongArgumentCount = 450;

// ---- the definitions --------------------------------------------------------------

class Definitions {
public:
    static Definitions& instance() {
        static Definitions definitions;
        return definitions;
    }

    // Stores or replaces the definition and gives the registry a closure that shares its
    // ownership, so a replaced definition lives on while an SQLite session still holds it. The
    // lock covers the map alone and is released before the registry, which has a mutex of its own,
    // is called.
    void add(FunctionPtr function) {
        const QString key = function->name.toLower();
        {
            std::lock_guard lock(mutex_);
            functions_[key] = function;
        }
        RoutineRegistry::instance().AddFunction(
            function->name,
            [function](DBConnection&, const RoutineArgs& args) { return call(*function, args); });
    }

    // Copies the pointers, so that callers can run SQL over the list without holding the mutex.
    // The map's order sorts it by lower-case name.
    std::vector<FunctionPtr> all() const {
        std::lock_guard lock(mutex_);
        std::vector<FunctionPtr> out;
        for (const auto& [key, function] : functions_) out.push_back(function);
        return out;
    }

    // The way into a C++ body for both the registry and SQLite. The arity is checked first, so
    // that bodies such as roundToStep can index their arguments without a check of their own; then
    // a Null ends the call early where the definition asks for it.
    static Value call(const SqlFunction& function, const std::vector<Value>& args) {
        if (int(args.size()) != function.arity)
            throw corvalt::Error(kWrongArgumentCount, function.name,
                                 QStringLiteral("Wrong number of arguments or invalid property assignment"));
        if (function.nullOnNullInput)
            for (const Value& arg : args)
                if (arg.isNull()) return Value::null();
        return function.body(args);
    }

private:
    Definitions();

    mutable std::mutex mutex_;
    std::map<QString, FunctionPtr> functions_;
};

// ---- exact decimal arithmetic for the built-in functions ---------------------------

// A number as a whole count of 10^-18; the built-in functions compute on it exactly.
__extension__ typedef __int128 Wide;
// Eighteen places and 19 digits before the point make 10^37, while a signed 128-bit number holds
// about 1.7 * 10^38.
constexpr int kPlaces = 18;

// Exact up to n = 38; 10^39 no longer fits, which is why parseFixed tests its shift against 38
// before calling this.
constexpr Wide pow10Wide(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// |value| stays below 10^19, so that a sum or a product by a small factor never overflows.
constexpr Wide kLimit = pow10Wide(kPlaces + 19);

[[noreturn]] void raiseOverflow(const QString& source) {
    throw corvalt::Error(kOverflow, source, QStringLiteral("Overflow"));
}

// A decimal text ("[-+]digits[.digits][e[-+]digits]") to places; false when the text
// is not such a number. Digits beyond the places round half away from zero.
bool parseFixed(const QString& text, Wide& out, const QString& source) {
    corvalt::Dec d;
    try {
        if (!corvalt::Dec::parse(text, d)) return false;
    } catch (const corvalt::Error&) {
        raiseOverflow(source);
    }
    Wide mantissa = d.mantissa();
    const bool negative = mantissa < 0;
    if (negative) mantissa = -mantissa;
    // Places to add, or to cut off when negative. For 12.5 held as 125 with scale 1 the shift is
    // 17, and 125 * 10^17 is 12.5 in units of 10^-18.
    const int shift = kPlaces - d.scale();
    if (mantissa == 0) {
        out = 0;
        return true;
    }
    if (shift >= 0) {
        if (shift > 38) raiseOverflow(source);
        if (__builtin_mul_overflow(mantissa, pow10Wide(shift), &mantissa)) raiseOverflow(source);
    } else if (-shift > 38) {
        mantissa = 0;
    } else {
        // With a scale of 20 the divisor is 100: a mantissa of 250 leaves the rest 50, and 50 * 2
        // >= 100 lifts the quotient from 2 to 3.
        const Wide divisor = pow10Wide(-shift);
        const Wide rest = mantissa % divisor;
        mantissa /= divisor;
        if (rest * 2 >= divisor) ++mantissa;  // half away from zero (the sign comes after)
    }
    if (mantissa >= kLimit) raiseOverflow(source);
    out = negative ? -mantissa : mantissa;
    return true;
}

// An argument as an exact number: Currency and whole numbers as they are, doubles with
// their 15 significant digits (as the program writes them), numeric texts as written.
Wide fixedOf(const Value& v, const QString& source) {
    using T = Value::Type;
    Wide out = 0;
    switch (v.type()) {
        case T::Empty:
            return 0;
        case T::Boolean:
            // True counts as -1 here, whereas resultToSqlite writes it as 1.
            return v.toBool() ? -pow10Wide(kPlaces) : 0;
        case T::Integer:
        case T::Long:
            return Wide(v.toInt32()) * pow10Wide(kPlaces);
        case T::Currency:
            return Wide(v.toCurrency().raw()) * pow10Wide(kPlaces - 4);
        case T::Single:
            parseFixed(QString::number(double(v.toSingle()), 'g', 7), out, source);
            return out;
        case T::String:
            if (parseFixed(v.toText(), out, source)) return out;
            break;
        default:
            break;
    }
    const double d = v.toDouble();  // raises 13 when the value is not a number
    if (!std::isfinite(d)) raiseOverflow(source);
    // Fifteen digits drop the binary noise: 0.1 + 0.2 is held as 0.30000000000000004 and comes out
    // as 0.3, so that it leaves no remainder against a step of 0.1.
    if (!parseFixed(QString::number(d, 'g', 15), out, source))
        throw corvalt::Error(kTypeMismatch, source, QStringLiteral("Type mismatch"));
    return out;
}

// The largest whole number not above a / b.
Wide floorDiv(Wide a, Wide b) {
    // C++ division cuts towards zero, so a quotient of unlike signs with a remainder is one too
    // high: -7 / 2 gives -3 and becomes -4, while -8 / 2 stays -4.
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// The exact result back as a value: Currency when it has at most four decimals, else Double.
Value valueOfFixed(Wide v) {
    const Wide unit = pow10Wide(kPlaces - 4);
    if (v % unit == 0) {
        const Wide raw = v / unit;
        if (raw >= Wide(INT64_MIN) && raw <= Wide(INT64_MAX))
            return Value(corvalt::Currency::fromRaw(int64_t(raw)));
    }
    const bool negative = v < 0;
    Wide a = negative ? -v : v;
    QString digits;
    // Written out as decimal text and read back, which rounds to a double only once. 0.00001 is
    // 10^13 here: its 14 digits are padded to 19 and the point goes in after the first, giving
    // 0.000010000000000000.
    do {
        digits.prepend(QChar(char('0' + int(a % 10))));
        a /= 10;
    } while (a != 0);
    while (digits.size() <= kPlaces) digits.prepend(QLatin1Char('0'));
    digits.insert(digits.size() - kPlaces, QLatin1Char('.'));
    return Value((negative ? -1.0 : 1.0) * digits.toDouble());
}

// ---- the built-in functions ---------------------------------------------------------

Value roundToStep(const std::vector<Value>& args) {
    const QString source = QStringLiteral("F_Rot");
    const Wide value = fixedOf(args[0], source);
    const double modeNumber = args[1].toDouble();
    const Wide step = fixedOf(args[2], source);
    if (step == 0) throw corvalt::Error(kDivisionByZero, source, QStringLiteral("Division by zero"));
    // Starts from the floor, so that only a step up remains to be decided. For 12.37 by 0.05, n is
    // 247 and the rest 0.02: mode 0 keeps 12.35, since 0.04 < 0.05, mode 1 goes to 12.40 and mode
    // 2 stays at 12.35.
    Wide n = floorDiv(value, step);
    const Wide rest = value - n * step;  // 0, or of the sign of the step
    const Wide restSize = rest < 0 ? -rest : rest;
    const Wide stepSize = step < 0 ? -step : step;
    // A mode with a fraction, out of range or NaN becomes -1 and ends in the default branch; the
    // bound also keeps the cast to int defined.
    const int mode =
        modeNumber == std::floor(modeNumber) && std::abs(modeNumber) < 1e9 ? int(modeNumber) : -1;
    switch (mode) {
        case 0:
            // A half goes up, not away from zero: -2.5 by 1 has n = -3 and the rest 0.5, and
            // becomes -2.
            if (restSize * 2 >= stepSize) ++n;
            break;
        case 1:
        case 3:
            if (rest != 0) ++n;
            break;
        case 2:
            break;
        default:
            throw corvalt::Error(kInvalidCall, source, QStringLiteral("Mod de rotunjire eronat (<>0,1,2,3)"));
    }
    // The product fits 128 bits, because it lies at most one step from the value and both are
    // below 10^37 in size.
    return valueOfFixed(n * step);
}

// The PostgreSQL body has to give the same results and the same message as roundToStep. Its text
// is compared character by character with the one in the database, so even a changed space makes
// CreateSqlFunctions create the function anew.
SqlFunction fRot() {
    SqlFunction f;
    f.name = QStringLiteral("F_Rot");
    f.arity = 3;
    f.body = &roundToStep;
    f.postgresArguments = {{QStringLiteral("p_value"), QStringLiteral("NUMERIC")},
                           {QStringLiteral("p_mode"), QStringLiteral("INTEGER")},
                           {QStringLiteral("p_step"), QStringLiteral("NUMERIC")}};
    f.postgresReturns = QStringLiteral("NUMERIC");
    f.postgresBody = QStringLiteral(
        "\nBEGIN\n"
        "  IF p_mode = 0 THEN\n"
        "    RETURN floor(p_value / p_step + 0.5) * p_step;\n"
        "  ELSIF p_mode IN (1, 3) THEN\n"
        "    RETURN ceil(p_value / p_step) * p_step;\n"
        "  ELSIF p_mode = 2 THEN\n"
        "    RETURN floor(p_value / p_step) * p_step;\n"
        "  END IF;\n"
        "  RAISE EXCEPTION 'Mod de rotunjire eronat (<>0,1,2,3)' USING ERRCODE = '22023';\n"
        "END\n");
    return f;
}

// The Romanian letters with diacritics, both forms of s and t with their comma below
// (the correct ones) and with a cedilla (what older keyboards and code pages write),
// and the letters a search finds them by.
const char16_t kDiacritics[] = u"ĂÂÎȘŞȚŢăâîșşțţ";
// Paired with the array above by position: the fourth letter there, Ș, becomes the fourth here, S.
// Both must keep the same length, because WithoutDiacritics uses one index for both and
// PostgreSQL's translate deletes a letter that has no partner.
const char16_t kPlainLetters[] = u"AAISSTTaaisstt";

Value searchFolded(const std::vector<Value>& args) {
    return Value(Dialect::WithoutDiacritics(args[0].toText()).toLower());
}

SqlFunction fFaraDiacritice() {
    SqlFunction f;
    f.name = QStringLiteral("F_FaraDiacritice");
    f.arity = 1;
    f.body = &searchFolded;
    f.postgresArguments = {{QStringLiteral("p_text"), QStringLiteral("TEXT")}};
    f.postgresReturns = QStringLiteral("TEXT");
    f.postgresLanguage = QStringLiteral("sql");
    // ICU's lower case knows every letter whatever the database's own locale.
    f.postgresBody = QStringLiteral("SELECT lower(translate(p_text, '") + QString::fromUtf16(kDiacritics) +
                     QStringLiteral("', '") + QString::fromUtf16(kPlainLetters) +
                     QStringLiteral("') COLLATE \"und-x-icu\")");
    return f;
}

// ---- SQLite -------------------------------------------------------------------------

Value fromSqlite(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return Value(int64_t(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                           sqlite3_value_bytes(v)));
        case SQLITE_BLOB: {
            // The bytes are copied into the Blob, because SQLite's pointer is good only during the
            // call. An empty blob comes as a null pointer with length 0 and gives an empty array.
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            return Value(std::static_pointer_cast<corvalt::ValueObject>(
                std::make_shared<engine::Blob>(QByteArray(p, sqlite3_value_bytes(v)))));
        }
        default:
            return Value::null();
    }
}

void resultToSqlite(sqlite3_context* ctx, const Value& v) {
    using T = Value::Type;
    switch (v.type()) {
        case T::Empty:
        case T::Null:
            sqlite3_result_null(ctx);
            return;
        case T::Boolean:
            sqlite3_result_int(ctx, v.toBool() ? 1 : 0);
            return;
        case T::Integer:
        case T::Long:
            sqlite3_result_int64(ctx, v.toInt32());
            return;
        case T::Single:
        case T::Double:
            sqlite3_result_double(ctx, v.toDouble());
            return;
        case T::Currency:
            sqlite3_result_double(ctx, double(v.toCurrency().raw()) / double(corvalt::Currency::Scale));
            return;
        case T::Date: {
            const corvalt::Date d = v.toDate();
            const QByteArray text = (d.hasTime() ? d.toIsoDateTime() : d.toIso()).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local array is gone when
            // this function returns.
            sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case T::String: {
            const QByteArray text = v.toText().toUtf8();
            sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case T::Object:
            if (auto blob = std::dynamic_pointer_cast<engine::Blob>(v.toObject())) {
                sqlite3_result_blob(ctx, blob->bytes().constData(), int(blob->bytes().size()),
                                    SQLITE_TRANSIENT);
                return;
            }
            break;
    }
    sqlite3_result_error(ctx, "the function gave a value SQL cannot hold", -1);
}

// SQLite is C code, through which a C++ exception must not pass, so the errors caught below become
// errors of the statement. The user data is the heap-allocated shared pointer from
// RegisterSqlFunctions, valid as long as the session knows the function.
void callFromSqlite(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto& function = **static_cast<const FunctionPtr*>(sqlite3_user_data(ctx));
    try {
        std::vector<Value> args;
        args.reserve(size_t(argc));
        for (int i = 0; i < argc; ++i) args.push_back(fromSqlite(argv[i]));
        resultToSqlite(ctx, Definitions::call(function, args));
    } catch (const corvalt::Error& e) {
        const QByteArray message = (function.name + QStringLiteral(": ") + e.description()).toUtf8();
        sqlite3_result_error(ctx, message.constData(), int(message.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// SQLite calls this when the session closes or the name is registered again. It drops one share;
// the definition goes with its last holder.
void releaseFunction(void* p) {
    delete static_cast<FunctionPtr*>(p);
}

// ---- PostgreSQL ---------------------------------------------------------------------

QString quoted(const QString& text) {
    return SqlLiteral(corvalt::Value(text));
}

// Encloses the body in CREATE FUNCTION, so that quotes inside need no doubling. A body containing
// the tag would end early, hence the refusal in validate.
const char* kDollarTag = "$corvalt$";

QString signatureOf(const SqlFunction& f) {
    QStringList types;
    for (const SqlFunction::Argument& a : f.postgresArguments) types << a.type;
    return f.name.toLower() + QLatin1Char('(') + types.join(QLatin1Char(',')) + QLatin1Char(')');
}

// All parts go into one arg call, which fills the places in a single pass, so that a percent sign
// followed by a digit inside a body is not taken for a place.
QString createSql(const SqlFunction& f) {
    QStringList arguments;
    for (const SqlFunction::Argument& a : f.postgresArguments)
        arguments << a.name + QLatin1Char(' ') + a.type;
    return QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS %3 LANGUAGE %4 %5%6 AS %7%8%7")
        .arg(f.name.toLower(), arguments.join(QStringLiteral(", ")), f.postgresReturns, f.postgresLanguage,
             f.deterministic ? QStringLiteral("IMMUTABLE") : QStringLiteral("VOLATILE"),
             f.nullOnNullInput ? QStringLiteral(" STRICT") : QString(), QLatin1String(kDollarTag),
             f.postgresBody);
}

enum class PgState { Missing, UpToDate, Changed, Incompatible };

// Compares the definition with the server's catalogue. to_regprocedure gives NULL for an unknown
// signature, so no row comes back and the function counts as Missing; so does one found in a
// schema other than the current one, or one with other argument types, which are part of the
// signature.
PgState postgresState(engine::Engine& eng, const SqlFunction& f) {
    QStringList names;
    for (const SqlFunction::Argument& a : f.postgresArguments) names << a.name.toLower();
    const QString sql =
        QStringLiteral(
            "SELECT p.prosrc, p.provolatile, p.proisstrict, l.lanname,"
            " p.prorettype = CAST(%2 AS regtype) AS same_result,"
            " COALESCE(array_to_string(p.proargnames, ','), '') AS argument_names"
            " FROM pg_proc p JOIN pg_language l ON l.oid = p.prolang"
            " WHERE p.oid = to_regprocedure(%1)"
            " AND p.pronamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema())")
            .arg(quoted(signatureOf(f)), quoted(f.postgresReturns));
    auto cursor = eng.execute(sql);
    std::vector<Value> row;
    const bool found = cursor->fetch(1, row) == 1;
    cursor->close();
    if (!found) return PgState::Missing;
    if (!row[4].toBool() || row[5].toText().toLower() != names.join(QLatin1Char(',')))
        return PgState::Incompatible;
    // prosrc holds the body as it was sent, so the texts compare directly; i and v are the
    // catalogue's letters for IMMUTABLE and VOLATILE.
    const bool same = row[0].toText() == f.postgresBody &&
                      row[1].toText() == (f.deterministic ? QLatin1String("i") : QLatin1String("v")) &&
                      row[2].toBool() == f.nullOnNullInput &&
                      row[3].toText().compare(f.postgresLanguage, Qt::CaseInsensitive) == 0;
    return same ? PgState::UpToDate : PgState::Changed;
}

// Raises 5 unless the definition is complete.
void validate(const SqlFunction& function) {
    // Function name, argument names and language go into the CREATE statement unquoted, so they
    // need the form of plain identifiers.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString source = QStringLiteral("RegisterSqlFunction");
    auto refuse = [&](const QString& why) {
        throw corvalt::Error(kInvalidCall, source,
                             QStringLiteral("Functia SQL ") + function.name + QStringLiteral(": ") + why);
    };
    if (!identifier.match(function.name).hasMatch()) refuse(QStringLiteral("nume nepermis"));
    if (function.arity < 0 || function.arity > 32) refuse(QStringLiteral("numar de argumente nepermis"));
    if (!function.body) refuse(QStringLiteral("lipseste corpul C++"));
    // SQLite registers by the arity while signatureOf and createSql work from this list, so the
    // two have to agree.
    if (int(function.postgresArguments.size()) != function.arity)
        refuse(QStringLiteral("argumentele PostgreSQL nu corespund numarului de argumente"));
    for (const SqlFunction::Argument& a : function.postgresArguments)
        if (!identifier.match(a.name).hasMatch() || a.type.trimmed().isEmpty())
            refuse(QStringLiteral("argument PostgreSQL nepermis: ") + a.name);
    if (function.postgresReturns.trimmed().isEmpty() || function.postgresBody.trimmed().isEmpty() ||
        !identifier.match(function.postgresLanguage).hasMatch())
        refuse(QStringLiteral("lipseste definitia PostgreSQL"));
    if (function.postgresBody.contains(QLatin1String(kDollarTag)))
        refuse(QStringLiteral("corpul PostgreSQL contine ") + QLatin1String(kDollarTag));
}

// Runs inside the first call of instance(), so it uses add directly: RegisterSqlFunction would ask
// for instance() again while the static is still being initialised. The loop takes copies, because
// the elements of an initialiser list are const and cannot be moved from.
Definitions::Definitions() {
    for (SqlFunction f : {fRot(), fFaraDiacritice()}) {
        validate(f);
        add(std::make_shared<const SqlFunction>(std::move(f)));
    }
}

// The built-in functions are in the routine registry from the library's load on.
[[maybe_unused]] const bool kBuiltInsLoaded = (Definitions::instance(), true);

}  // namespace

// Replaces unit for unit in a copy, so the text keeps its length and other letters stay as they
// are: Țară gives Tara.
QString Dialect::WithoutDiacritics(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        for (size_t i = 0; kDiacritics[i] != 0; ++i)
            if (c.unicode() == kDiacritics[i]) {
                c = QChar(kPlainLetters[i]);
                break;
            }
    }
    return out;
}

void RegisterSqlFunction(SqlFunction function) {
    validate(function);
    Definitions::instance().add(std::make_shared<const SqlFunction>(std::move(function)));
}

QStringList SqlFunctionNames() {
    QStringList names;
    for (const FunctionPtr& f : Definitions::instance().all()) names << f->name;
    return names;
}

void RegisterSqlFunctions(sqlite3* db) {
    for (const FunctionPtr& f : Definitions::instance().all()) {
        int flags = SQLITE_UTF8;
        // DETERMINISTIC lets SQLite use the function in indexes and compute it once for constant
        // arguments; INNOCUOUS allows it in views and triggers even where the schema is not
        // trusted.
        if (f->deterministic) flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        const QByteArray name = f->name.toUtf8();
        // SQLite owns the new shared pointer from here on and frees it through releaseFunction,
        // also when the registration fails. The session keeps this definition even if the name is
        // redefined later.
        sqlite3_create_function_v2(db, name.constData(), f->arity, flags, new FunctionPtr(f), &callFromSqlite,
                                   nullptr, nullptr, &releaseFunction);
    }
}

void CreateSqlFunctions(DBConnection& conn) {
    engine::Engine* eng = conn.engine();
    if (eng == nullptr) RaiseDBError(4002, QStringLiteral("CreateSqlFunctions"));
    if (Dialect::Kind(conn) != Dialect::EngineKind::PostgreSQL) return;
    try {
        for (const FunctionPtr& f : Definitions::instance().all()) {
            const PgState state = postgresState(*eng, *f);
            if (state == PgState::UpToDate) continue;
            QString sql = createSql(*f);
            // A function whose result type or argument names changed cannot be replaced in place.
            if (state == PgState::Incompatible)
                sql = QStringLiteral("DROP FUNCTION ") + signatureOf(*f) + QStringLiteral("; ") + sql;
            // An error here, for instance a drop refused while a view depends on the function,
            // ends the loop, and the functions after it are not looked at.
            eng->execute(sql)->close();
        }
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

}  // namespace stravon
