// The seniority certificate: the unit block (or the header picture), the number and
// date, the employee's identity, the history table grown by two rows per entry after
// the first and shrunk back after the preview, the day counts and the signers.
#include "lists/certificates/LsAdevVechime.h"

#include <functional>

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <vector>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"
#include "lists/certificates/TemplateCertificate.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// The name is used both to register the routine and to call it. It is defined before `registered`
// at the end, so it is already initialised when the registration there runs.
const QString kProcedure = QStringLiteral("Corvalt_CumulareDateAdeverintaVechime");
const QString kPicture = QStringLiteral("antet_adevvechime.jpg");
// Entry i takes rows 17 + 2i and 18 + 2i. The template already has the pair 17 and 18 for the
// first entry; later pairs are inserted.
constexpr int kFirstEntryRow = 17;
constexpr int kLastCol = 28;

template <class F>
void step(F&& f) {
    TemplateStep(std::forward<F>(f));
}

bool blank(const Value& v) { return BlankValue(v); }

QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) { return TrimmedField(rs, name); }

QString two(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

// "dd.mm.yyyy" of any date, 01.01.1900 included; empty without one.
QString dotted(const Value& v) {
    // A blank value and one that cannot be turned into a date both give an empty string, so
    // callers can write the result into a cell or the history table without a check.
    if (blank(v)) return QString();
    try {
        int y = 0, m = 0, d = 0;
        v.toDate().ymd(y, m, d);
        return two(d) + QLatin1Char('.') + two(m) + QLatin1Char('.') + QString::number(y);
    } catch (const corvalt::Error&) {
        return QString();
    }
}

// An amount with its decimals only when it has any.
QString amountText(double v) {
    // Rounds to two decimals first, so that noise in the double does not bring out decimals:
    // 1200.001 becomes "1200", while 1234.5 becomes "1234.50".
    const double r = std::round(v * 100) / 100;
    return r == std::floor(r) ? QString::number(static_cast<long long>(r)) : QString::number(r, 'f', 2);
}

double number(const Value& v) { return blank(v) ? 0 : v.toDouble(); }

// One month of the employee. The codes func and locm serve to detect changes, the texts functia
// and locmunca to be shown; both pairs come from the same row.
struct Month {
    int an = 0, luna = 0;
    int func = 0, locm = 0;
    double salar = 0;
    QString functia, locmunca;
    double oreNemot = 0, oreZi = 0, zLipsa = 0, zFaraPlata = 0;
};

// Gathers the month rows of both tables in a map keyed by year and month, so the result comes out
// oldest first whatever order the queries return. cumulate relies on that order when it compares
// each month with the one before.
std::vector<Month> monthRows(stravon::DBConnection& conn, int32_t unit, int32_t marca) {
    std::map<std::pair<int, int>, Month> months;
    // The working table has to be read first: the duplicate check below keeps the row that arrived
    // first.
    for (const bool archive : {false, true}) {
        // The prefix applies to all three tables, so an archived month takes its names from the
        // archive twins, for example pArhCorvalt with pArhFunctii.
        const QString p = archive ? QStringLiteral("pArh") : QStringLiteral("p");
        // One arg() call replaces all three %1 marks with the alias. The joins match on unit, year
        // and month as well as code, so a month shows the name its code had in that month.
        const QString key = QStringLiteral(" ON %1.Cod_Unit = P.Cod_Unit AND %1.Anul = P.Anul AND %1.Luna = P.Luna");
        const auto rs = conn.Execute(
            QStringLiteral("SELECT P.Anul, P.Luna, P.Cod_Func, P.Cod_LocM, P.SalBaza, P.OreNemot, P.Ore_Zi, P.ZLipsa, "
                           "P.ZCFS_FV, F.Den_Func, L.Den_LocM FROM ") +
            p + QStringLiteral("Corvalt P LEFT JOIN ") + p + QStringLiteral("Functii F") + key.arg(QStringLiteral("F")) +
            QStringLiteral(" AND F.Cod_Func = P.Cod_Func LEFT JOIN ") + p + QStringLiteral("LocMunca L") +
            key.arg(QStringLiteral("L")) + QStringLiteral(" AND L.Cod_LocM = P.Cod_LocM WHERE P.Cod_Unit = ") +
            QString::number(unit) + QStringLiteral(" AND P.Marca = ") + QString::number(marca));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            Month m;
            m.an = rs->GetFldAsLong(QStringLiteral("Anul"));
            m.luna = rs->GetFldAsLong(QStringLiteral("Luna"));
            if (months.count({m.an, m.luna})) continue;  // the working table's row wins
            m.func = rs->GetFldAsLong(QStringLiteral("Cod_Func"));
            m.locm = rs->GetFldAsLong(QStringLiteral("Cod_LocM"));
            m.salar = number(rs->Fields()->Item(QStringLiteral("SalBaza"))->Value());
            m.functia = field(rs, "Den_Func");
            // The left joins keep a month whose code has no name row; the code itself then stands
            // in as text, here and for the work place.
            if (m.functia.isEmpty()) m.functia = QString::number(m.func);
            m.locmunca = field(rs, "Den_LocM");
            if (m.locmunca.isEmpty()) m.locmunca = QString::number(m.locm);
            m.oreNemot = number(rs->Fields()->Item(QStringLiteral("OreNemot"))->Value());
            m.oreZi = number(rs->Fields()->Item(QStringLiteral("Ore_Zi"))->Value());
            m.zLipsa = number(rs->Fields()->Item(QStringLiteral("ZLipsa"))->Value());
            m.zFaraPlata = number(rs->Fields()->Item(QStringLiteral("ZCFS_FV"))->Value());
            months.emplace(std::make_pair(m.an, m.luna), m);
        }
    }
    std::vector<Month> out;
    for (auto& [k, m] : months) out.push_back(m);
    return out;
}

// Reads argument i as a positive number that fits in 32 bits. A missing or blank argument becomes
// empty text, fails the conversion and raises error 5 like zero, a negative number or 2147483648.
int32_t wholeArgument(const stravon::RoutineArgs& args, size_t i, const char* what) {
    const QString text = args.size() > i && !blank(args[i]) ? args[i].toText().trimmed() : QString();
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n <= 0 || n > 2147483647LL)
        throw corvalt::Error(5, kProcedure, QStringLiteral("Argument invalid: ") + QLatin1String(what));
    return int32_t(n);
}

// The routine behind kProcedure. Its result is the temporary table it leaves on conn, not a
// recordset: it returns null on success too, and GetRcsAdeverintaVechime reads the table
// afterwards on the same connection.
std::shared_ptr<stravon::DBRecordset> cumulate(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const int32_t unit = wholeArgument(args, 0, "unitatea");
    const int32_t marca = wholeArgument(args, 1, "marca");
    const QString table = HistoryTableName(QString::number(marca));
    const bool pg = stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL;
    // The temporary schema is named explicitly, so the drop can only hit this connection's own
    // table and not a permanent one with the same name. Without the drop, a table left by an
    // earlier call would make the CREATE below fail.
    conn.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) +
                 table);
    conn.Execute(QStringLiteral("CREATE TEMP TABLE ") + table +
                 QStringLiteral(" (modificare VARCHAR(100), an INTEGER, luna INTEGER, zi INTEGER, functia VARCHAR(100), "
                                "locmunca VARCHAR(100), salar NUMERIC(15, 2), spor NUMERIC(15, 2), dataven VARCHAR(10), "
                                "dataplec VARCHAR(10), artplec VARCHAR(50), zilenemotivate INTEGER, "
                                "zilefaraplata INTEGER)"));
    const std::vector<Month> months = monthRows(conn, unit, marca);
    // The table is created before this exit because the caller selects from it in any case; an
    // employee without months gives zero rows, not an error.
    if (months.empty()) return nullptr;

    const auto person = conn.Execute(QStringLiteral("SELECT DataUnit, DataPlec, Plecat, ArtPlec FROM pPerson WHERE "
                                                    "Cod_Unit = ") +
                                     QString::number(unit) + QStringLiteral(" AND Marca = ") + QString::number(marca));
    Value hired, left;
    QString article;
    if (person && !person->Eof()) {
        hired = person->Fields()->Item(QStringLiteral("DataUnit"))->Value();
        // The leaving date and article are read only when Plecat is not 0. For a current employee
        // left stays blank and dotted turns it into an empty string, even if DataPlec holds
        // something.
        if (person->GetFldAsLong(QStringLiteral("Plecat")) != 0) {
            left = person->Fields()->Item(QStringLiteral("DataPlec"))->Value();
            article = field(person, "ArtPlec");
        }
    }
    double unexcused = 0, unpaid = 0;
    for (const Month& m : months) {
        // Hours are turned into days and rounded month by month, before the sum. With 8 hours a
        // day, 12 hours give 1.5 and count as 2 days, and two months of 4 hours give 1 + 1 = 2
        // days, not 1. A month without a positive Ore_Zi is taken at 8 hours a day.
        unexcused += m.zLipsa + std::round(m.oreNemot / (m.oreZi > 0 ? m.oreZi : 8));
        unpaid += m.zFaraPlata;
    }

    stravon::DBStatement insert(conn.shared_from_this(),
                                QStringLiteral("INSERT INTO ") + table +
                                    QStringLiteral(" (modificare, an, luna, zi, functia, locmunca, salar, spor, dataven, "
                                                   "dataplec, artplec, zilenemotivate, zilefaraplata) VALUES (?, ?, ?, ?, "
                                                   "?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Writes one history row; the values must stay in the order of the column list above. The hire
    // date, leaving data and day totals concern the whole employment, so they go on the first
    // entry alone and are null on the others.
    auto add = [&](const QString& change, int an, int luna, int zi, const Month& m, bool first) {
        insert.Execute({Value(change), Value(int32_t(an)), Value(int32_t(luna)), Value(int32_t(zi)), Value(m.functia),
                        Value(m.locmunca), Value(m.salar), Value(0.0), first ? Value(dotted(hired)) : Value(),
                        first ? Value(dotted(left)) : Value(), first ? Value(article) : Value(),
                        first ? Value(int32_t(std::lround(unexcused))) : Value(),
                        first ? Value(int32_t(std::lround(unpaid))) : Value()});
    };
    // Without a hire date the first entry is dated the first day of the oldest month held. With
    // one, its date may lie well before that month: hired on 15.03.1998 with months held from
    // January 2001, the entry is dated 15.03.1998 but carries the function, work place and salary
    // of January 2001.
    int y = months.front().an, mo = months.front().luna, d = 1;
    if (!blank(hired)) step([&] { hired.toDate().ymd(y, mo, d); });
    add(QStringLiteral("Angajare"), y, mo, d, months.front(), true);
    for (size_t i = 1; i < months.size(); ++i) {
        // The comparison is with the previous month held, which need not be the previous calendar
        // month; a change across a gap is dated to the month after the gap.
        const Month& was = months[i - 1];
        const Month& now = months[i];
        QStringList changes;
        // Codes are compared, not names, so a function or work place that is merely renamed makes
        // no entry.
        if (now.func != was.func) changes << QStringLiteral("functie");
        if (now.locm != was.locm) changes << QStringLiteral("loc de munca");
        // The tolerance lies below one hundredth: 2500.00 to 2500.01 is a change, a difference
        // that comes only from storing decimals in a double is not.
        if (std::abs(now.salar - was.salar) > 0.004) changes << QStringLiteral("salar");
        if (!changes.isEmpty())
            add(QStringLiteral("Modificare ") + changes.join(QStringLiteral(", ")), now.an, now.luna, 1, now, false);
    }
    return nullptr;
}

// Drops the temporary table on DBConn, the connection the routine was called on; a temporary table
// cannot be reached from another one.
void dropHistory(const QString& table) {
    const bool pg = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    step([&] {
        DBConn->Execute(QStringLiteral("DROP TABLE IF EXISTS ") +
                        (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) + table);
    });
}

// Writes the unit's name, address, tax and contact data into rows 1 to 3. If the query gives
// several rows, each overwrites the one before and the last stays.
void unitBlock(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& unit) {
    for (; !unit->Eof(); unit->MoveNext()) {
        auto put = [&](int r, int c, const QString& text) { step([&] { g->SetCellValue(r, c, text); }); };
        put(1, 2, unit->GetFldAsString(QStringLiteral("denunit")));
        put(2, 2, unit->GetFldAsString(QStringLiteral("adrloc")));
        put(3, 2,
            StreetText(unit->GetFldAsString(QStringLiteral("adrstr"))) + QStringLiteral(", NR. ") +
                unit->GetFldAsString(QStringLiteral("adrnr")));
        put(2, 15, QStringLiteral("COD FISCAL ") + unit->GetFldAsString(QStringLiteral("codfiscal")));
        put(3, 15, QStringLiteral("R.C. ") + unit->GetFldAsString(QStringLiteral("reg")));
        put(2, 23, QStringLiteral("TEL. ") + unit->GetFldAsString(QStringLiteral("telefon")));
        put(3, 23, QStringLiteral("FAX. ") + unit->GetFldAsString(QStringLiteral("fax")));
    }
}

// Fills the identity cells in rows 6 to 9 from the employee's current row. The texts are passed as
// functions so that reading a field happens inside step together with writing its cell, one step
// for each cell.
void person(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& rs) {
    auto put = [&](int r, int c, const std::function<QString()>& text) { step([&] { g->SetCellValue(r, c, text()); }); };
    put(6, 10, [&] { return BySex(rs->GetFldAsLong(QStringLiteral("Sex")), QStringLiteral("dl"), QStringLiteral("dna")); });
    put(6, 11, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    put(7, 4, [&] { return rs->GetFldAsString(QStringLiteral("CNP")); });
    put(7, 13, [&] { return modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false); });
    put(7, 17, [&] { return field(rs, "AI_Ser"); });
    put(7, 20, [&] { return field(rs, "AI_Nr"); });
    put(8, 2, [&] { return IssuerText(rs->GetFldAsString(QStringLiteral("AI_Elib"))); });
    put(8, 13, [&] { return dotted(rs->Fields()->Item(QStringLiteral("AI_DatEl"))->Value()); });
    put(8, 21, [&] { return field(rs, "Adr_Loc"); });
    put(9, 3, [&] { return field(rs, "Adr_Str"); });
    put(9, 14, [&] { return field(rs, "Adr_Nr"); });
    put(9, 17, [&] { return field(rs, "Adr_Bloc"); });
    put(9, 20, [&] { return field(rs, "Adr_Ap"); });
    put(9, 24, [&] { return CountyText(rs->GetFldAsLong(QStringLiteral("Adr_Sec")), field(rs, "Adr_Jud")); });
}

// Each side's entries that have a capacity, in the order of the signature grid, in
// consecutive pairs of rows from row 24: the capacity, then the name. On the left all
// four rows, on the right the entry of row 1 first and the others after it.
void signers(corvalt::print::TabulorGrid* g) {
    LoadAdevSemnaturi();
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? 3 : 16;
        int n = 0;
        // n counts the entries written and k the grid rows looked at, so a skipped entry leaves no
        // gap. With capacities only at k = 0 and k = 2, they go to rows 24 and 26 and the names to
        // rows 25 and 27. A name without a capacity is not printed.
        for (int k = 0; k < 4; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][size_t(k)];
            if (role.trimmed().isEmpty()) continue;
            const QString name = AdevSemnaturi[size_t(side)][0][size_t(k)];
            step([&] {
                g->SetCellValue(24 + 2 * n, col, role);
                g->SetCellValue(25 + 2 * n, col, name);
            });
            ++n;
        }
    }
}

// Writes history row i (from 0) as a pair of grid rows b and c, for example 21 and 22 for i = 2.
// The entries must be written in rising order, since each insertion goes right after the pair
// before it.
void historyEntry(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& rs, int i) {
    const int b = kFirstEntryRow + 2 * i;
    const int c = b + 1;
    // The first entry uses the template's own pair. Later pairs are inserted bare, so heights,
    // merged cells and borders have to be set here, and everything below moves down by two rows.
    if (i > 0) {
        step([&] {
            g->InsertRows(b, 2);
            g->SetRowHeight(b, 20);
            g->SetRowHeight(c, 20);
            // These column groups are merged over both rows of the pair. Columns 18 to 22 are
            // merged in each row separately, because the salary shows two amounts, one above the
            // other.
            for (auto [c1, c2] : {std::pair{2, 2}, {3, 9}, {10, 12}, {13, 17}, {23, 28}})
                g->SetCoveredCellsRowCol(b, c1, c, c2);
            g->SetCoveredCellsRowCol(b, 18, b, 22);
            g->SetCoveredCellsRowCol(c, 18, c, 22);
            for (int c1 : {2, 3, 10, 13, 18, 23}) {
                g->SetBordersWidth(b, c1, c, c1, 1, 1);
                g->SetBordersWidth(b, c1, b, c1, 2, 1);
            }
            g->SetBordersWidth(c, 18, c, 18, 2, 1);
            g->SetBordersWidth(b, 28, c, 28, 3, 1);
        });
    }
    auto put = [&](int r, int col, const std::function<QString()>& text, int align) {
        // A negative align leaves the cell's alignment as it is.
        step([&] {
            g->SetCellValue(r, col, text());
            if (align >= 0) g->SetCellAlignment(0, 0, r, col, align);
        });
    };
    put(b, 2, [&] { return QString::number(i + 1); }, 1);
    put(b, 3, [&] { return field(rs, "modificare"); }, -1);
    put(b, 10, [&] {
        return two(rs->GetFldAsLong(QStringLiteral("zi"))) + QLatin1Char('.') + two(rs->GetFldAsLong(QStringLiteral("luna"))) +
               QLatin1Char('.') + QString::number(rs->GetFldAsLong(QStringLiteral("an")));
    }, 1);
    put(b, 13, [&] { return field(rs, "functia"); }, -1);
    // The upper amount is the salary with the bonus, the lower one the salary alone. The routine
    // writes spor as 0, so both show the same figure at present.
    put(b, 18, [&] {
        return amountText(number(rs->Fields()->Item(QStringLiteral("salar"))->Value()) +
                          number(rs->Fields()->Item(QStringLiteral("spor"))->Value()));
    }, 2);
    put(c, 18, [&] { return amountText(number(rs->Fields()->Item(QStringLiteral("salar"))->Value())); }, 2);
    put(b, 23, [] { return QString(); }, -1);
}

}  // namespace

// Builds the name from the parsed number, so leading zeros do not matter: "007" and "7" both give
// AdevVechime_7. The name is joined into SQL text, so the pattern admits nothing but digits; the
// range check then turns away "0" and ten-digit numbers above 2147483647. Routine and reader both
// call this and so agree on the table.
QString HistoryTableName(const QString& marca) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(marca).hasMatch()) return QString();
    bool ok = false;
    const long long n = marca.toLongLong(&ok);
    if (!ok || n <= 0 || n > 2147483647LL) return QString();
    return QStringLiteral("AdevVechime_") + QString::number(n);
}

// Runs the routine, reads its table and drops it on success and on failure alike, so none stays
// behind on the connection. An employee without months gives an empty recordset; null means an
// error that has already been reported.
std::shared_ptr<stravon::DBRecordset> GetRcsAdeverintaVechime(int32_t marca) {
    const QString table = HistoryTableName(QString::number(marca));
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        if (table.isEmpty())
            throw corvalt::Error(5, QStringLiteral("GetRcsAdeverintaVechime"), QStringLiteral("Marca invalida"));
        const QString call = QStringLiteral("execute ") + kProcedure + QLatin1Char(' ') + QString::number(CCod_Unit) +
                             QStringLiteral(" , ") + QString::number(marca);
        modApp::WriteExecLog(call);
        stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(marca)};
        stravon::CallProcedure(DBConn, kProcedure, args);
        // The rows are numbered on the certificate in this order.
        const QString sql = QStringLiteral("select modificare, an, luna, zi, functia, locmunca, salar, spor, dataven, "
                                           "dataplec, artplec, zilenemotivate, zilefaraplata from ") +
                            table + QStringLiteral(" order by an, luna, zi");
        modApp::WriteExecLog(sql);
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        if (!table.isEmpty()) dropHistory(table);
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsAdeverintaVechime"),
                             err);
        return nullptr;
    }
    // The caller goes through rs after this drop, so the recordset must hold its rows
    // independently of the table.
    dropHistory(table);
    return rs;
}

// Every cell at a fixed row below the history (the day counts in row 21, the signers from row 24)
// has to be written before the second entry, because the rows inserted for it push them down. That
// is why signers runs before the history is read.
void LsAdevVechime(AdevWindow& window, const BuilderCall& call) {
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor3"));
    if (!g || !ReloadTemplate(g, QStringLiteral("AdeverintaVechime"))) return;
    const bool picture = PictureUsable(AntetPath(kPicture));
    step([&] { g->SetCellValue(4, 3, call.nrAdev >= 1 ? QString::number(call.nrAdev) : QString()); });
    step([&] { g->SetCellValue(4, 9, WindowDate(window)); });
    if (picture) {
        // These are the seven cells that unitBlock fills. With the header picture they are emptied
        // and their rows hidden, so the unit's data does not appear twice.
        for (auto [r, c] : {std::pair{1, 2}, {2, 2}, {3, 2}, {3, 15}, {2, 15}, {2, 23}, {3, 23}})
            step([&, r = r, c = c] { g->SetCellValue(r, c, QString()); });
        step([&] { g->HideRows(1, 3, true); });
        step([&] { g->SetMargins(0, 120, 0, 0); });
    } else {
        const auto unit = UnitRows(5);
        if (!unit) return;
        unitBlock(g, unit);
    }
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    person(g, rs);
    signers(g);
    const auto history = GetRcsAdeverintaVechime(call.marca);
    // The error has been reported by now; what remains is to clear the status text and the busy
    // state before leaving without a preview.
    if (!history) {
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        return;
    }
    int n = 0;
    for (; !history->Eof(); history->MoveNext(), ++n) {
        // The first row alone carries the hire date and the day totals. Employee 125 hired on 3
        // February 2001 shows as "125/03.02.2001". With an empty history these cells keep what the
        // template has.
        if (n == 0) {
            step([&] {
                g->SetCellValue(12, 6, QString::number(call.marca) + QLatin1Char('/') + field(history, "dataven"));
            });
            step([&] { g->SetCellValue(21, 8, field(history, "zilenemotivate")); });
            step([&] { g->SetCellValue(21, 16, field(history, "zilefaraplata")); });
        }
        if (picture) step([&] { g->SetRowHeight(20 + n, 16); });
        historyEntry(g, history, n);
    }
    // The row right after the last entry, 17 + 2n: row 19 for one entry, row 23 for three. Its
    // border closes the table.
    const int closing = kFirstEntryRow + 2 * n;
    step([&] { g->SetBordersWidth(closing, 2, closing, kLastCol, 2, 1); });
    if (picture) SetHeaderPictureIfUsable(g, kPicture, 0);
    EndBuild(g);
    // Takes out the inserted pairs once EndBuild is done with the grid. They start at row 19 and
    // end at 2n + 16: rows 19 to 22 for three entries, two pairs. With one entry or none nothing
    // was inserted and nothing is deleted.
    if (n > 1) step([&] { g->DeleteRows(19, 2 * n + 16); });
}

void RegisterLsAdevVechime() { RegisterBuilder(QStringLiteral("LsAdevVechime"), LsAdevVechime); }

void RegisterHistoryRoutine() { stravon::RoutineRegistry::instance().AddProcedure(kProcedure, cumulate); }

namespace {
// Runs while the program's static objects are initialised, so the builder and the routine are
// registered without an explicit call. The comma expression exists for its two calls; the value
// true is just a result to store.
const bool registered = (RegisterLsAdevVechime(), RegisterHistoryRoutine(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
