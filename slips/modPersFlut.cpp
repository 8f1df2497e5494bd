#include "slips/modPersFlut.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QVariantList>

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::slips::modPersFlut {

std::array<int, 6> LatimiBloc1{};
std::array<int, 3> LatimiBloc2{};
std::array<int, 7> LatimiBloc3{};

namespace {

QVariant call(Grid* grid, int id, QVariantList args = {}) {
    return grid->invoke(id, args);
}

// Logs an error of `routine` and raises it again with that routine as its source.
[[noreturn]] void logAndRaise(const corvalt::Error& e, const char* context, const char* source) {
    Host().logError(QStringLiteral("Error:%1 - %2 [source: %3]").arg(e.number()).arg(e.description(), e.source()),
                    QLatin1String(context));
    throw corvalt::Error(e.number(), QLatin1String(source), e.description());
}

// One line of an employee's monthly slip: its line type and its five texts ("" for
// none).
struct SlipLine {
    int32_t type = 0;
    std::array<QString, 5> texts;
};

// Slip lines read from the work table, employee after employee, each employee's in
// slip order, and where each employee's lines lie among them.
struct ReadLines {
    std::vector<SlipLine> lines;
    std::unordered_map<int32_t, std::pair<size_t, size_t>> employees;  // first, end
};

// The month whose lines a run of TiparireFluturasi reads: they are filled and read
// once, at its first employee, and each employee's cells come from what was read.
struct FilledMonth {
    int32_t unit = 0, year = 0, month = 0;
};
FilledMonth runMonth;
ReadLines runLines;
bool runUnderWay = false;

// A run of TiparireFluturasi, from its first employee to its end, however it ends.
struct RunScope {
    RunScope() {
        runUnderWay = true;
        runMonth = {};
        runLines = {};
    }
    ~RunScope() {
        runUnderWay = false;
        runLines = {};
    }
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
    const auto& fields = *rs->Fields();
    const auto lineNo = fields.Item("nLineNo"), firstCell = fields.Item("nFirstCell"),
               lastCell = fields.Item("nLastCell"), value = fields.Item("cValue"),
               alignment = fields.Item("cAlignment"), border = fields.Item("nBorder");
    while (!rs->Eof()) {
        line = lineNo->Value().toInt32();
        const int32_t R = line + rowOffset;
        if (!beside || R > grid->GetRowCount()) grid->InsertRows(R, 1);
        while (!rs->Eof() && lineNo->Value().toInt32() == line) {
            const int32_t first = firstCell->Value().toInt32(), last = lastCell->Value().toInt32();
            const int32_t A = first + colOffset, B = last + colOffset;
            if (last != first) grid->SetCoveredCellsRowCol(R, A, R, B);
            grid->SetCellValue(R, A, value->Value().toText());
            grid->SetCellAlignment(0, 0, R, A, alignment->Value().toInt32());
            const int32_t side = border->Value().toInt32();
            if (side > 0) grid->SetBordersWidth(R, A, R, B, side, 1);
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
            {
                const RunScope run;
                // One unit of work for the run's calls: each employee's call joins it
                // instead of opening and committing a transaction of its own.
                stravon::DBSavepoint unit(*DBConn);
                call(grid, int(corvalt::print::Member::SetBatchDraw), {true});
                list->MoveFirst();
                const auto marcaField = list->Fields()->Item("nMarca");
                while (!list->Eof()) {
                    const int32_t marca = marcaField->Value().toInt32();
                    wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + QString::number(marca));
                    ++ordinal;
                    // The empty row before the slip goes in first: inserted once the slip
                    // is written, at its first row, it would move each of its rows and merges.
                    const int32_t r = grid->GetRowCount();
                    grid->InsertRows(r + 1, 1);
                    GenPersFlut(grid, r + 1, 0, CCod_Unit, marca, ordinal);
                    list->MoveNext();
                }
                unit.Release();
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
const std::vector<CellPlace>& placesOf(int tipLinie) {
    static const std::vector<CellPlace> none, t11{{1, 5, 0}}, t12{{1, 5, 1}}, t13{{1, 5, 2}},
        t21{{1, 4, 0}, {5, 5, 2}}, t31{{1, 1, 0}, {2, 4, 1}, {5, 5, 2}}, t32{{1, 1, 1}, {2, 4, 1}, {5, 5, 2}},
        t41{{1, 1, 0}, {2, 3, 2}, {4, 4, 1}, {5, 5, 2}},
        t51{{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 1}, {5, 5, 2}};
    switch (tipLinie) {
        case 11: return t11;
        case 12: return t12;
        case 13: return t13;
        case 21: return t21;
        case 31: return t31;
        case 32: return t32;
        case 41: return t41;
        case 51: return t51;
        default: return none;
    }
}

// The slip lines of the month, in a work table of their own.
constexpr int32_t kLinesInstance = 32001;

void fillLines(stravon::DBConnection& conn, const FilledMonth& m) {
    stravon::RoutineArgs lineArgs{corvalt::Value(m.unit), corvalt::Value(m.year), corvalt::Value(m.month),
                                  corvalt::Value(kLinesInstance), corvalt::Value(int32_t(0))};
    stravon::CallProcedure(conn.shared_from_this(), QStringLiteral("sp_GetFlutLines"), lineArgs);
}

// The lines of the work table, of one employee or of every one, in one statement
// read from the first row to the last.
ReadLines readLines(stravon::DBConnection& conn, std::optional<int32_t> marca) {
    QString sql = QStringLiteral("SELECT Marca, TipLinie, C1, C2, C3, C4, C5 FROM TGetFlutLines%1").arg(kLinesInstance);
    if (marca) sql += QStringLiteral(" WHERE Marca=%1").arg(*marca);
    sql += QStringLiteral(" ORDER BY Marca, nrOrdine");
    stravon::DBStatement statement(conn.shared_from_this(), sql);
    auto rs = statement.QueryForward(4096);
    ReadLines read;
    if (!rs) return read;
    std::vector<std::shared_ptr<stravon::DBField>> fields;
    for (int i = 0; i < 7; ++i) fields.push_back(rs->Fields()->Item(i));
    int32_t employee = 0;
    bool any = false;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t m = fields[0]->Value().toInt32();
        if (!any || m != employee) {
            if (any) read.employees[employee].second = read.lines.size();
            employee = m;
            any = true;
            read.employees[m] = {read.lines.size(), read.lines.size()};
        }
        SlipLine& l = read.lines.emplace_back();
        l.type = fields[1]->Value().toInt32();
        for (int k = 0; k < 5; ++k) {
            const corvalt::Value v = fields[2 + k]->Value();
            if (!v.isNull() && !v.isEmpty()) l.texts[k] = v.toText();
        }
    }
    if (any) read.employees[employee].second = read.lines.size();
    return read;
}

// The cells of an employee's lines: one row a text, the lines numbered from 1 in
// slip order (a line of a type without cells still counts), the texts placed by the
// line's type in the five columns from `firstColumn`.
std::shared_ptr<stravon::DBRecordset> cellsOf(const ReadLines& read, int32_t marca, int firstColumn) {
    auto rs = stravon::DBRecordset::create();
    auto& fields = *rs->Fields();
    fields.Append(QStringLiteral("nLineNo"), stravon::adInteger);
    fields.Append(QStringLiteral("nFirstCell"), stravon::adInteger);
    fields.Append(QStringLiteral("nLastCell"), stravon::adInteger);
    fields.Append(QStringLiteral("cValue"), stravon::dbsVarChar, 200);
    fields.Append(QStringLiteral("cAlignment"), stravon::adInteger);
    fields.Append(QStringLiteral("nBorder"), stravon::adInteger);
    rs->OpenRecordset();
    const auto it = read.employees.find(marca);
    if (it != read.employees.end()) {
        const int offset = firstColumn - 1;
        int32_t lineNo = 0;
        std::vector<corvalt::Value> row(6);
        for (size_t i = it->second.first; i < it->second.second; ++i) {
            const SlipLine& line = read.lines[i];
            ++lineNo;
            const auto& places = placesOf(line.type);
            for (size_t k = 0; k < places.size(); ++k) {
                row[0] = corvalt::Value(lineNo);
                row[1] = corvalt::Value(int32_t(places[k].first + offset));
                row[2] = corvalt::Value(int32_t(places[k].last + offset));
                row[3] = corvalt::Value(line.texts[k]);
                row[4] = corvalt::Value(int32_t(places[k].alignment));
                row[5] = corvalt::Value(int32_t(0));
                rs->AddNew2(row);
            }
        }
    }
    if (!rs->IsEmpty()) rs->MoveFirst();
    return rs;
}

// The employee's monthly slip lines, each line's texts as cells; `firstColumn` is
// where the slip's five columns start (1 for the slip, 8 for one beside it). During
// a run the month's lines are filled and read at its first employee; a call outside
// a run fills them and reads its employee's.
std::shared_ptr<stravon::DBRecordset> persCells(stravon::DBConnection& conn, stravon::RoutineArgs& args,
                                                const char* routine, int firstColumn) {
    const int32_t unit = argument(args, 0, routine);
    const int32_t marca = argument(args, 1, routine);
    argument(args, 2, routine);
    if (runUnderWay && runMonth.unit == unit) return cellsOf(runLines, marca, firstColumn);
    const auto [year, month] = workingMonth(conn, unit);
    const FilledMonth m{unit, year, month};
    fillLines(conn, m);
    if (!runUnderWay) return cellsOf(readLines(conn, marca), marca, firstColumn);
    runLines = readLines(conn, std::nullopt);
    runMonth = m;
    return cellsOf(runLines, marca, firstColumn);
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

}  // namespace corvalt::slips::modPersFlut
