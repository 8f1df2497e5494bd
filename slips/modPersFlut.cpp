#include "slips/modPersFlut.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QVariantList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace modPersFlut {

std::array<int, 6> LatimiBloc1{};
std::array<int, 3> LatimiBloc2{};
std::array<int, 7> LatimiBloc3{};

namespace {

QVariant call(Grid* grid, int id, QVariantList args = {}) {
    return grid->invoke(id, args);
}

corvalt::Value field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value();
}

// Logs an error of `routine` and raises it again with that routine as its source.
[[noreturn]] void logAndRaise(const corvalt::Error& e, const char* context, const char* source) {
    Host().logError(QStringLiteral("Error:%1 - %2 [source: %3]").arg(e.number()).arg(e.description(), e.source()),
                    QLatin1String(context));
    throw corvalt::Error(e.number(), QLatin1String(source), e.description());
}

// The month whose lines the work table holds during a run of TiparireFluturasi: its
// employees' cells read the lines filled once, at the first of them.
struct FilledMonth {
    int32_t unit = 0, year = 0, month = 0;
};
FilledMonth runMonth;
bool runUnderWay = false;

// A run of TiparireFluturasi, from its first employee to its end, however it ends.
struct RunScope {
    RunScope() {
        runUnderWay = true;
        runMonth = {};
    }
    ~RunScope() { runUnderWay = false; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

int32_t genCells(Grid* grid, int32_t rowOffset, int32_t colOffset, int32_t unitCode, int32_t marca, int32_t index,
                 bool beside) {
    stravon::RoutineArgs args{corvalt::Value(unitCode), corvalt::Value(marca), corvalt::Value(index)};
    auto rs = stravon::CallProcedure(DBConn, beside ? QStringLiteral("FN_CORVF_GetPersXFlut")
                                                    : QStringLiteral("FN_CORVF_GetPersFlut"),
                                     args);
    int32_t line = 0;
    if (!rs || rs->Eof()) return 0;
    rs->MoveFirst();
    while (!rs->Eof()) {
        line = field(*rs, "nLineNo").toInt32();
        const int32_t R = line + rowOffset;
        if (!beside || R > call(grid, 4).toInt()) call(grid, 1, {R, 1});
        while (!rs->Eof() && field(*rs, "nLineNo").toInt32() == line) {
            const int32_t first = field(*rs, "nFirstCell").toInt32(), last = field(*rs, "nLastCell").toInt32();
            const int32_t A = first + colOffset, B = last + colOffset;
            if (last != first) call(grid, 36, {R, A, R, B});
            call(grid, 14, {R, A, field(*rs, "cValue").toText()});
            call(grid, 20, {0, 0, R, A, field(*rs, "cAlignment").toInt32()});
            const int32_t border = field(*rs, "nBorder").toInt32();
            if (border > 0) call(grid, 80, {R, A, R, B, border, 1});
            rs->MoveNext();
        }
    }
    return line;
}

}  // namespace

void InitLatimi() {
    LatimiBloc1 = {0, 30, 3, 9, 3, 10};
    LatimiBloc2 = {0, 2, 2};
    LatimiBloc3 = {0, 16, 4, 7, 5, 7, 10};
}

void TiparesteFluturasi(Grid* grid) {
    TiparireFluturasi(grid);
}

void TiparireFluturasi(Grid* grid) {
    std::shared_ptr<stravon::DBRecordset> list;
    try {
        stravon::RoutineArgs args{corvalt::Value(CCod_Unit), corvalt::Value(int32_t(-1)), corvalt::Value(int32_t(-1)),
                                  corvalt::Value(int32_t(-1)), corvalt::Value(int32_t(0))};
        list = stravon::CallProcedure(DBConn, QStringLiteral("SP_CORVF_GetAllFluts"), args);
        if (list && !(list->Bof() && list->Eof())) {
            wfZorvexInterface::SetBusy(true);
            InitLatimi();
            // The character width: "X" of the run's font on the parent window's picture box, in pixels.
            QFont font(QStringLiteral("Lucida Console"));
            font.setPointSizeF(7);
            QWidget* img = grid->window() ? grid->window()->findChild<QLabel*>(QStringLiteral("img")) : nullptr;
            if (img) img->setFont(font);
            const int charWidth = QFontMetrics(img ? img->font() : font, img).horizontalAdvance(QLatin1Char('X'));
            call(grid, 17, {3});
            for (int command : {3, 4, 5}) call(grid, 75, {command, 0});
            call(grid, 116, {3, 1, 1, font});
            auto block = [&](const int* widths, int count) {
                const int n = call(grid, 5).toInt();
                call(grid, 2, {n + 1, count});
                for (int k = 1; k <= count; ++k) call(grid, 9, {n + k, charWidth * widths[k]});
            };
            block(LatimiBloc1.data(), 5);
            block(LatimiBloc2.data(), 2);
            block(LatimiBloc3.data(), 6);
            // The ordinal and the row counts are 32-bit: a long run does not overflow.
            int32_t ordinal = 0;
            // The month's lines are filled once for the whole run, and the grid is laid
            // out once, when every slip is in it.
            const RunScope run;
            call(grid, int(corvalt::print::Member::SetBatchDraw), {true});
            list->MoveFirst();
            while (!list->Eof()) {
                const int32_t marca = field(*list, "nMarca").toInt32();
                wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + QString::number(marca));
                ++ordinal;
                // The empty row before the slip goes in first: inserted once the slip is
                // written, at its first row, it would move each of its rows and merges.
                const int32_t r = call(grid, 4).toInt();
                call(grid, 1, {r + 1, 1});
                GenPersFlut(grid, r + 1, 0, CCod_Unit, marca, ordinal);
                list->MoveNext();
            }
            call(grid, int(corvalt::print::Member::SetBatchDraw), {false});
            call(grid, 62, {0, 0, -1});
            call(grid, 63, {0, 0, -1});
            int rows = call(grid, 4).toInt(), cols = call(grid, 5).toInt();
            call(grid, 78, {1, 1, rows, cols, 0});
            rows = call(grid, 4).toInt();
            cols = call(grid, 5).toInt();
            call(grid, 61, {1, 1, rows, cols});
            call(grid, 118, {0, 0});
            call(grid, 74, {80, 50, 50, 50});
            call(grid, 44, {0, 1, QString(), QString(), QStringLiteral(" ")});
        }
        list.reset();
        wfZorvexInterface::SetBusy(false);
    } catch (const corvalt::Error& e) {
        list.reset();
        grid->SetBatchDraw(false);
        wfZorvexInterface::SetBusy(false);
        logAndRaise(e, "o-----> Fluturas::TiparireFluturasi() [level: 1]", "Fluturas::TiparireFluturasi()");
    }
}

int32_t GenPersFlut(Grid* grid, int32_t rowOffset, int32_t colOffset, int32_t unitCode, int32_t marca, int32_t index) {
    try {
        return genCells(grid, rowOffset, colOffset, unitCode, marca, index, false);
    } catch (const corvalt::Error& e) {
        logAndRaise(e, "o-----> Fluturasi::GenPersFlut() [level: 1]", "Fluturasi::GenPersFlut()");
    }
}

int32_t GenPersXFlut(Grid* grid, int32_t rowOffset, int32_t colOffset, int32_t unitCode, int32_t marca, int32_t index) {
    try {
        return genCells(grid, rowOffset, colOffset, unitCode, marca, index, true);
    } catch (const corvalt::Error& e) {
        logAndRaise(e, "o-----> Fluturasi::GenPersXFlut() [level: 1]", "Fluturasi::GenPersXFlut()");
    }
}

// ---- The database routines ----

namespace {

// The unit's working month (year, month); 0, 0 when it has none.
std::pair<int32_t, int32_t> workingMonth(stravon::DBConnection& conn, int32_t unit) {
    auto rs = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    if (!rs || rs->Eof()) return {0, 0};
    return {rs->Fields()->Item(0)->Value().toInt32(), rs->Fields()->Item(1)->Value().toInt32()};
}

int32_t argument(const stravon::RoutineArgs& args, size_t i, const char* routine) {
    if (i >= args.size() || args[i].isNull() || args[i].isEmpty())
        throw corvalt::Error(5, QLatin1String(routine), QStringLiteral("Parametrul %1 lipseste").arg(i + 1));
    return args[i].toInt32();
}

std::shared_ptr<stravon::DBRecordset> allFluts(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const int32_t unit = argument(args, 0, "SP_CORVF_GetAllFluts");
    const auto [year, month] = workingMonth(conn, unit);
    return conn.Execute(QStringLiteral("SELECT Marca AS nMarca FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 "
                                       "AND InAct=0 ORDER BY Marca")
                            .arg(unit)
                            .arg(year)
                            .arg(month));
}

// The cells of a line type within the five columns of a slip: first and last
// column and the grid's alignment (0 left, 1 centred, 2 right) of each text.
struct CellPlace {
    int first, last, alignment;
};
std::vector<CellPlace> placesOf(int tipLinie) {
    switch (tipLinie) {
        case 11: return {{1, 5, 0}};
        case 12: return {{1, 5, 1}};
        case 13: return {{1, 5, 2}};
        case 21: return {{1, 4, 0}, {5, 5, 2}};
        case 31: return {{1, 1, 0}, {2, 4, 1}, {5, 5, 2}};
        case 32: return {{1, 1, 1}, {2, 4, 1}, {5, 5, 2}};
        case 41: return {{1, 1, 0}, {2, 3, 2}, {4, 4, 1}, {5, 5, 2}};
        case 51: return {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 1}, {5, 5, 2}};
        default: return {};
    }
}

// The slip lines of the month, in a work table of their own.
constexpr int32_t kLinesInstance = 32001;


void fillLines(stravon::DBConnection& conn, const FilledMonth& m) {
    stravon::RoutineArgs lineArgs{corvalt::Value(m.unit), corvalt::Value(m.year), corvalt::Value(m.month),
                                  corvalt::Value(kLinesInstance), corvalt::Value(int32_t(0))};
    stravon::CallProcedure(conn.shared_from_this(), QStringLiteral("sp_GetFlutLines"), lineArgs);
    conn.Execute(QStringLiteral("CREATE INDEX TGetFlutLines%1_Marca ON TGetFlutLines%1 (Marca, nrOrdine)")
                     .arg(kLinesInstance));
}

// The cells of the line types: the line type, the text (1 to 5), its first and last
// column and its alignment, as a table of the statement.
QString placesTable() {
    QStringList rows;
    for (int tip : {11, 12, 13, 21, 31, 32, 41, 51}) {
        const auto places = placesOf(tip);
        for (size_t i = 0; i < places.size(); ++i)
            rows << QStringLiteral("SELECT %1 AS TipLinie, %2 AS nText, %3 AS nFirst, %4 AS nLast, %5 AS nAlign")
                        .arg(tip)
                        .arg(i + 1)
                        .arg(places[i].first)
                        .arg(places[i].last)
                        .arg(places[i].alignment);
    }
    return rows.join(QStringLiteral(" UNION ALL "));
}

// The employee's monthly slip lines, each line's texts as cells; `firstColumn` is
// where the slip's five columns start (1 for the slip, 8 for one beside it). A line
// of a type without cells still counts in the line numbers.
std::shared_ptr<stravon::DBRecordset> persCells(stravon::DBConnection& conn, stravon::RoutineArgs& args,
                                                const char* routine, int firstColumn) {
    const int32_t unit = argument(args, 0, routine);
    const int32_t marca = argument(args, 1, routine);
    argument(args, 2, routine);
    if (!runUnderWay || runMonth.unit != unit) {
        const auto [year, month] = workingMonth(conn, unit);
        const FilledMonth m{unit, year, month};
        fillLines(conn, m);
        if (runUnderWay) runMonth = m;
    }
    static const QString places = placesTable();
    const int offset = firstColumn - 1;
    return conn.Execute(
        QStringLiteral("SELECT L.nLineNo AS nLineNo, C.nFirst + %1 AS nFirstCell, C.nLast + %1 AS nLastCell, "
                       "CAST(CASE C.nText WHEN 1 THEN COALESCE(L.C1, '') WHEN 2 THEN COALESCE(L.C2, '') "
                       "WHEN 3 THEN COALESCE(L.C3, '') WHEN 4 THEN COALESCE(L.C4, '') ELSE COALESCE(L.C5, '') END "
                       "AS VARCHAR(200)) AS cValue, C.nAlign AS cAlignment, 0 AS nBorder "
                       "FROM (SELECT ROW_NUMBER() OVER (ORDER BY nrOrdine) AS nLineNo, TipLinie, C1, C2, C3, C4, C5 "
                       "FROM TGetFlutLines%2 WHERE Marca=%3) L JOIN (%4) C ON C.TipLinie = L.TipLinie "
                       "ORDER BY nLineNo, nFirstCell")
            .arg(offset)
            .arg(kLinesInstance)
            .arg(marca)
            .arg(places));
}

const bool registered = (RegisterRoutines(), true);

}  // namespace

void RegisterRoutines() {
    auto& r = stravon::RoutineRegistry::instance();
    r.AddProcedure(QStringLiteral("SP_CORVF_GetAllFluts"), allFluts);
    r.AddProcedure(QStringLiteral("FN_CORVF_GetPersFlut"), [](stravon::DBConnection& c, stravon::RoutineArgs& a) {
        return persCells(c, a, "FN_CORVF_GetPersFlut", 1);
    });
    r.AddProcedure(QStringLiteral("FN_CORVF_GetPersXFlut"), [](stravon::DBConnection& c, stravon::RoutineArgs& a) {
        return persCells(c, a, "FN_CORVF_GetPersXFlut", 8);
    });
}

}  // namespace modPersFlut
