// F_Rot(value, mode, step) as the statements of the pay computation call it: the
// value rounded to a multiple of the step exactly as the program's own Rot rounds
// it (0 half up, 1 and 3 up whenever a remainder is left, 2 down), on the value's
// decimal digits; any other mode gives -1, as Rot gives after its box, so that a
// set-based statement and the per-employee computation agree; a zero step fails as
// a division by zero.
#include <QString>

#include <cmath>
#include <vector>

#include "data/SqlFunctions.h"
#include "platform/value/Decimal.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace corvalt::schema {
namespace {

corvalt::Value roundLikeRot(const std::vector<corvalt::Value>& args) {
    static const char* source = "F_Rot";
    const Dec value = Dec::fromValue(args[0], source);
    const Dec step = Dec::fromValue(args[2], source);
    if (step.isZero()) throw corvalt::Error(11, QLatin1String(source), QStringLiteral("Division by zero"));
    const double modeNumber = args[1].toDouble();
    if (modeNumber != std::floor(modeNumber) || modeNumber < 0 || modeNumber > 3) return corvalt::Value(-1.0);
    const int mode = int(modeNumber);
    // value / step = a / b on a common scale; n = floor(a / b), r = a - n b in [0, b).
    const int scale = std::max(value.scale(), step.scale());
    Dec::int128 a = value.withScale(scale).mantissa();
    Dec::int128 b = step.withScale(scale).mantissa();
    if (b < 0) {
        a = -a;
        b = -b;
    }
    Dec::int128 n = a / b;
    if (a % b != 0 && a < 0) n -= 1;
    const Dec::int128 r = a - n * b;
    const bool up = mode == 0 ? r * 2 >= b : (mode == 2 ? false : r != 0);
    return corvalt::Value((step * Dec(up ? n + 1 : n, 0)).toDouble());
}

stravon::SqlFunction definition() {
    stravon::SqlFunction f;
    f.name = QStringLiteral("F_Rot");
    f.arity = 3;
    f.body = &roundLikeRot;
    f.postgresArguments = {{QStringLiteral("p_value"), QStringLiteral("NUMERIC")},
                           {QStringLiteral("p_mode"), QStringLiteral("INTEGER")},
                           {QStringLiteral("p_step"), QStringLiteral("NUMERIC")}};
    f.postgresReturns = QStringLiteral("NUMERIC");
    f.postgresBody = QStringLiteral(
        "\nBEGIN\n"
        "  IF p_step = 0 THEN\n"
        "    RAISE EXCEPTION 'Division by zero' USING ERRCODE = '22012';\n"
        "  ELSIF p_mode = 0 THEN\n"
        "    RETURN floor(p_value / p_step + 0.5) * p_step;\n"
        "  ELSIF p_mode IN (1, 3) THEN\n"
        "    RETURN ceil(p_value / p_step) * p_step;\n"
        "  ELSIF p_mode = 2 THEN\n"
        "    RETURN floor(p_value / p_step) * p_step;\n"
        "  END IF;\n"
        "  RETURN -1;\n"
        "END\n");
    return f;
}

const bool registered = (stravon::RegisterSqlFunction(definition()), true);

}  // namespace
}  // namespace corvalt::schema
