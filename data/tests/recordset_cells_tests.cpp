// The row matrix's cell storage: every kind of value comes back as it went in, and
// inserting, dropping and copying cells across the storage's blocks keeps each cell's
// value (texts and objects included) at its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/DBRecordsetCells.h"
#include "data/provider/Engine.h"

namespace stravon {

using corvalt::Value;
using stravon::DBRecordsetCells;

namespace {

// The value stored at position i of the fixtures below.
Value valueFor(size_t i) {
    switch (i % 5) {
        case 0: return Value(int32_t(i));
        case 1: return Value(QStringLiteral("text %1").arg(i));
        case 2: return Value(corvalt::Currency::fromRaw(int64_t(i) * 12345));
        case 3: return Value::null();
        default: return Value(corvalt::Date(45000.0 + double(i)));
    }
}

void fill(DBRecordsetCells& cells, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (i % 5 == 1)
            cells.pushText(QStringLiteral("text %1").arg(i));
        else
            cells.push_back(valueFor(i));
    }
}

// The values `of` gives for each of `cases` pushed after `at` cells of fill, and
// copied out from there.
template <class Cases, class Of>
DBRecordsetCells::Stretch placedAndCopied(DBRecordsetCells& cells, size_t at, const Cases& cases, const Of& of) {
    fill(cells, at);
    for (const auto& c : cases) cells.push_back(of(c));
    DBRecordsetCells::Stretch copied;
    cells.copyOut(at, std::size(cases), copied);
    return copied;
}

}  // namespace

TEST(RecordsetCells, KeepsEveryKindOfValue) {
    auto blob = std::make_shared<stravon::engine::Blob>(QByteArray("\x01\x02", 2));
    const std::vector<Value> values = {
        Value(),           Value::null(),     Value(true),       Value(int16_t(-7)),
        Value(int32_t(-70000)), Value(1.5f),  Value(-2.25),      Value(corvalt::Currency::fromRaw(-123456789)),
        Value(corvalt::Date(45123.5)), Value(QStringLiteral("șir")), Value(QString()), Value(blob)};
    DBRecordsetCells cells;
    for (const Value& v : values) cells.push_back(v);
    ASSERT_EQ(cells.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(cells[i].type(), values[i].type()) << i;
        if (!values[i].isObject() && !values[i].isEmpty() && !values[i].isNull()) {
            EXPECT_EQ(cells[i], values[i]) << i;
        }
    }
    EXPECT_EQ(cells[11].toObject(), blob);
    EXPECT_TRUE(cells.isNull(1));
    EXPECT_EQ(cells.stateAt(4), -70000);
    EXPECT_EQ(cells.stateAt(9), 0);  // a text reads as no state
}

TEST(RecordsetCells, SetReplacesAcrossKinds) {
    DBRecordsetCells cells;
    cells.push_back(Value(QStringLiteral("a")));
    cells.set(0, Value(int32_t(5)));
    EXPECT_EQ(cells[0], Value(int32_t(5)));
    cells.set(0, Value(QStringLiteral("b")));
    cells.push_back(Value(QStringLiteral("c")));
    EXPECT_EQ(cells[0].toString(), QStringLiteral("b"));
    EXPECT_EQ(cells[1].toString(), QStringLiteral("c"));
    cells.set(1, Value(QStringLiteral("d")));
    EXPECT_EQ(cells[0].toString(), QStringLiteral("b"));
    EXPECT_EQ(cells[1].toString(), QStringLiteral("d"));
}

// Positions chosen around the blocks' edges (64, 128, 256 ...) and inside one block.
TEST(RecordsetCells, InsertResizeAndCopyAcrossBlocks) {
    struct Case {
        size_t initial, at, count;
    };
    const Case cases[] = {{10, 0, 3}, {70, 63, 9}, {300, 64, 200}, {1000, 999, 1}, {1000, 0, 1000}, {5, 5, 70},
                          {11000, 10500, 3}};  // texts beyond their first 2048 slots
    for (const Case& c : cases) {
        DBRecordsetCells cells;
        fill(cells, c.initial);
        cells.insertEmpty(c.at, c.count);
        ASSERT_EQ(cells.size(), c.initial + c.count);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i >= c.at && i < c.at + c.count)
                EXPECT_TRUE(cells[i].isEmpty()) << c.initial << "/" << c.at << " at " << i;
            else
                EXPECT_EQ(cells[i], valueFor(i < c.at ? i : i - c.count)) << c.initial << "/" << c.at << " at " << i;
        }
        DBRecordsetCells copy;
        copy = cells;
        cells.resize(c.at);  // the original drops its tail; the copy keeps it
        for (size_t i = c.at + c.count; i < copy.size(); ++i) EXPECT_EQ(copy[i], valueFor(i - c.count)) << i;
        cells.resize(c.at + 2);
        EXPECT_TRUE(cells[c.at].isEmpty());
        EXPECT_TRUE(cells[c.at + 1].isEmpty());
    }
}

// A storage's blocks are taken again by the storages after it once it is gone or cleared:
// the cells they are grown to are Empty and the cells written hold what was written,
// nothing of the storage before, in rows of one cell, a few and a result's width.
TEST(RecordsetCells, CellsGrownAfterAnotherStorageHoldNothingOfIt) {
    for (const size_t width : {size_t(1), size_t(3), size_t(22)}) {
        const size_t n = width * 5000;  // blocks past the ones that double
        {
            DBRecordsetCells before;
            before.layOut(width);
            for (size_t i = 0; i < n; ++i) before.pushLong(7);
        }
        DBRecordsetCells grown;
        grown.layOut(width);
        grown.resize(n);
        size_t empty = 0;
        for (size_t i = 0; i < n; ++i) empty += grown[i].isEmpty() ? 1 : 0;
        EXPECT_EQ(empty, n) << width;

        grown.clear();
        for (size_t i = 0; i < n; ++i) i % 2 ? grown.pushNull() : grown.pushCurrencyRaw(int64_t(i));
        ASSERT_EQ(grown.size(), n);
        size_t held = 0;
        for (size_t i = 0; i < n; ++i)
            held += (i % 2 ? grown.isNull(i) : grown[i] == Value(corvalt::Currency::fromRaw(int64_t(i)))) ? 1 : 0;
        EXPECT_EQ(held, n) << width;
    }
}

// Two cells are the same when they hold one kind and one value: texts letter for letter
// (whatever slots they sit in), never a text and a number, nor two kinds of number.
TEST(RecordsetCells, SameCellComparesKindAndValue) {
    using corvalt::Currency;
    const struct {
        Value a, b;
        bool same;
    } cases[] = {
        {Value("Ion"), Value("Ion"), true},
        {Value("Ion"), Value("ion"), false},
        {Value("Ion"), Value("Ion "), false},
        {Value(""), Value(""), true},
        {Value(""), Value::null(), false},
        {Value("12"), Value(int32_t(12)), false},
        {Value(QStringLiteral("Ștefan")), Value(QStringLiteral("Ștefan")), true},
        {Value::null(), Value::null(), true},
        {Value(Currency::fromRaw(5)), Value(Currency::fromRaw(5)), true},
        {Value(Currency::fromRaw(5)), Value(Currency::fromRaw(6)), false},
        {Value(int32_t(1)), Value(Currency::fromInt(1)), false},  // the caller compares these as values
        {Value(true), Value(true), true},
        {Value(corvalt::Date(45000.0)), Value(corvalt::Date(45001.0)), false},
    };
    for (const auto& c : cases) {
        DBRecordsetCells left, right;
        right.pushText(QStringLiteral("another slot first"));
        left.push_back(c.a);
        right.push_back(c.b);
        EXPECT_EQ(left.sameCell(0, right, 1), c.same) << c.a.toText().toStdString() << " / " << c.b.toText().toStdString();
    }
}

// A stretch copied out tells which cells changed since: a cell is unchanged when it holds
// a value of the same kind, equal as two values of one kind compare, which is what a
// store tells a changed column by. The property is checked against Value itself, so that
// a kind whose cell and value comparisons part is caught: a figure of another kind is a
// change, a Double Not-a-Number is never equal, an object is equal to itself alone. The
// cells sit across the storage's blocks, and copied back they are what was copied.
TEST(RecordsetCells, AStretchCopiedOutTellsWhichCellsChangedSince) {
    using corvalt::Currency;
    struct Thing : corvalt::ValueObject {};
    const std::shared_ptr<corvalt::ValueObject> one = std::make_shared<Thing>();
    const std::shared_ptr<corvalt::ValueObject> other = std::make_shared<Thing>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // `via`, when given, is written before `now`: an equal value written over a cell of
    // another kind finds bits of that kind beside it, and is still left as it was.
    const struct {
        Value before, now;
        bool changed;
        Value via = Value();
    } cases[] = {
        {Value(1.5), Value(1.5), false},
        {Value(1.5), Value(1.25), true},
        {Value(1.5), Value(Currency::fromRaw(15000)), true},  // one figure, two kinds
        {Value(0.0), Value(-0.0), false},
        {Value(nan), Value(nan), true},
        {Value(1.5f), Value(1.5f), false},
        {Value(1.5f), Value(1.5), true},
        {Value(int16_t(3)), Value(int16_t(3)), false},
        {Value(int16_t(3)), Value(int32_t(3)), true},
        {Value(int32_t(7)), Value(int32_t(8)), true},
        {Value(Currency::fromRaw(5)), Value(Currency::fromRaw(5)), false},
        {Value(Currency::fromRaw(5)), Value(Currency::fromRaw(-5)), true},
        {Value(), Value(), false},
        {Value(), Value::null(), true},
        {Value::null(), Value::null(), false},
        {Value::null(), Value(0.0), true},
        {Value("Ion"), Value("Ion"), false},
        {Value("Ion"), Value("ion"), true},
        {Value("12"), Value(int32_t(12)), true},
        {Value(true), Value(false), true},
        {Value(corvalt::Date(45000.5)), Value(corvalt::Date(45000.5)), false},
        {Value(corvalt::Date(45000.0)), Value(corvalt::Date(45001.0)), true},
        {Value(one), Value(one), false},
        {Value(one), Value(other), true},
        {Value(int32_t(7)), Value(int32_t(7)), false, Value(Currency::fromRaw(-1))},
        {Value(int16_t(-2)), Value(int16_t(-2)), false, Value(Currency::fromRaw(INT64_MAX))},
        {Value(true), Value(true), false, Value(Currency::fromRaw(-1))},
        {Value::null(), Value::null(), false, Value(Currency::fromRaw(-1))},
        {Value(Currency::fromRaw(-1)), Value(int32_t(-1)), true},  // the same bits, another kind
    };
    const size_t n = std::size(cases);
    const auto text = [](const Value& v) {
        return v.type() == Value::Type::Object ? std::string("object") : v.toInvariantString().toStdString();
    };
    // Placed from 60 on, the stretch spans the first blocks' ends.
    for (const size_t at : {size_t(0), size_t(60), size_t(2040)}) {
        SCOPED_TRACE(at);
        DBRecordsetCells cells;
        DBRecordsetCells::Stretch asRead = placedAndCopied(cells, at, cases, [](const auto& c) { return c.before; });
        ASSERT_EQ(asRead.size(), n);
        for (size_t k = 0; k < n; ++k) {
            if (!cases[k].via.isEmpty()) cells.set(at + k, cases[k].via);
            cells.set(at + k, cases[k].now);
        }
        std::vector<uint8_t> changed;
        cells.changedSince(at, n, asRead, 0, changed);
        ASSERT_EQ(changed.size(), n);
        for (size_t k = 0; k < n; ++k) {
            const auto& c = cases[k];
            const std::string what = text(c.before) + " / " + text(c.now);
            EXPECT_EQ(changed[k] != 0, c.changed) << what;
            EXPECT_EQ(!(c.before.type() == c.now.type() && c.before == c.now), c.changed) << what << " (as values)";
        }
        // Asked to, a Null left as read is told apart (2 here); a Null written over a
        // value, or a value over a Null, is a change like any other.
        cells.changedSince(at, n, asRead, 0, changed, 2);
        for (size_t k = 0; k < n; ++k) {
            const auto& c = cases[k];
            EXPECT_EQ(changed[k], c.changed ? 1 : c.now.isNull() ? 2 : 0) << text(c.before) << " / " << text(c.now);
        }
        // Told for chosen columns, as the marks given: every one backwards, one of them
        // again, and one past the stretch (changed). From 60 and 2040 the stretch lies
        // in two blocks.
        std::vector<uint32_t> columns;
        for (size_t k = n; k-- > 0;) columns.push_back(uint32_t(k));
        columns.push_back(4);
        columns.push_back(uint32_t(n));
        std::vector<uint8_t> some(columns.size());
        cells.changedSince(at, n, columns.data(), columns.size(), asRead, 0, some.data(), {'s', 'c', 'N'});
        for (size_t j = 0; j < columns.size(); ++j) {
            const uint8_t expected = columns[j] >= n                ? 'c'
                                     : changed[columns[j]] == 1 ? 'c'
                                     : changed[columns[j]] == 2 ? 'N'
                                                                : 's';
            EXPECT_EQ(some[j], expected) << "column " << columns[j];
        }
        // Copied back, the cells are what was copied: none changed but Not-a-Number.
        cells.copyIn(at, asRead);
        cells.changedSince(at, n, asRead, 0, changed);
        for (size_t k = 0; k < n; ++k) EXPECT_EQ(changed[k] != 0, k == 4) << k;
        EXPECT_EQ(cells[at + 16].toText(), QStringLiteral("Ion"));
        // Moved from, the copy is empty and takes a copy again; the one moved to tells
        // as it did.
        using Stretch = DBRecordsetCells::Stretch;
        const Stretch moved = std::move(asRead);
        EXPECT_EQ(asRead.size(), 0u);
        cells.copyOut(at, n, asRead);
        for (const Stretch* s : {static_cast<const Stretch*>(&asRead), &moved}) {
            cells.changedSince(at, n, *s, 0, changed);
            for (size_t k = 0; k < n; ++k) EXPECT_EQ(changed[k] != 0, k == 4) << k;
        }
        // The cells before the stretch kept theirs.
        for (size_t i = 0; i < at; ++i) ASSERT_TRUE(cells[i].type() == valueFor(i).type()) << i;
    }
}

// A stretch copied out gives each cell's value back, its text and object included,
// after the cells it came from changed; and tells the cells that hold a finite number,
// what a statement binds as it is, from those that hold anything else.
TEST(RecordsetCells, AStretchGivesItsValuesBackAndTellsTheFiniteNumbers) {
    struct Thing : corvalt::ValueObject {};
    const std::shared_ptr<corvalt::ValueObject> thing = std::make_shared<Thing>();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Value value;
        bool finite;
    } cases[] = {
        {Value(int16_t(-3)), true},
        {Value(int32_t(70000)), true},
        {Value(2.5f), true},
        {Value(-0.125), true},
        {Value(corvalt::Currency::fromRaw(-123456)), true},
        {Value(std::numeric_limits<float>::infinity()), false},
        {Value(inf), false},
        {Value(-inf), false},
        {Value(nan), false},
        {Value(), false},
        {Value::null(), false},
        {Value(QStringLiteral("12")), false},  // a number's text is still a text
        {Value(corvalt::Date(45000.5)), false},
        {Value(true), false},
        {Value(thing), false},
    };
    const size_t n = std::size(cases);
    // From 60 on, the stretch spans the first blocks' ends.
    for (const size_t at : {size_t(0), size_t(60)}) {
        SCOPED_TRACE(at);
        DBRecordsetCells cells;
        const DBRecordsetCells::Stretch asRead =
            placedAndCopied(cells, at, cases, [](const auto& c) { return c.value; });
        for (size_t k = 0; k < n; ++k) cells.set(at + k, Value(QStringLiteral("changed")));
        for (uint32_t k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            const Value v = asRead.value(k);
            EXPECT_EQ(v.type(), cases[k].value.type());
            if (v.isObject()) {
                EXPECT_EQ(v.toObject(), thing);
            } else if (!v.isNull() && !v.isEmpty() && !(v.type() == Value::Type::Double && std::isnan(v.toDouble()))) {
                EXPECT_EQ(v, cases[k].value);
            }
            EXPECT_EQ(asRead.finiteNumbers(0, &k, 1), cases[k].finite);
            // Counted from a later cell, the same column is another cell.
            const uint32_t before = k == 0 ? 0 : k - 1;
            EXPECT_EQ(asRead.finiteNumbers(1, &before, 1), cases[k].finite);
        }
        // Several at once: finite only when each of them is; a cell past the stretch is none.
        const uint32_t numbers[] = {4, 0, 2, 1, 3};
        EXPECT_TRUE(asRead.finiteNumbers(0, numbers, std::size(numbers)));
        const uint32_t withNull[] = {0, 1, 10, 2};
        EXPECT_FALSE(asRead.finiteNumbers(0, withNull, std::size(withNull)));
        const uint32_t past[] = {0, uint32_t(n)};
        EXPECT_FALSE(asRead.finiteNumbers(0, past, std::size(past)));
        EXPECT_FALSE(asRead.finiteNumbers(n, numbers, 1));
    }
}

// Laid out in rows of a width, each cell is found alike by its flat position and by its
// row and column, wherever the rows fall among the storage's blocks: widths of one row a
// block (2049, 3000), of a block's exact width (2048, 1024), of two or more rows a block
// (690, the month's record; 7; 3), with rows enough to pass the doubling blocks into
// the full ones. Writes by row and column land where the flat position reads them; a
// copy keeps the layout; dropping the matrix to part of a row and growing it back
// leaves the new cells Empty; a row inserted before another moves the rest one row on;
// and a whole row copied out and compared is told cell by cell.
TEST(RecordsetCells, ALaidOutMatrixFindsEachCellByRowAndColumn) {
    const struct {
        size_t width, rows;
    } cases[] = {{2, 300}, {3, 1500}, {7, 700}, {690, 40}, {1024, 9}, {2048, 7}, {2049, 5}, {3000, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        DBRecordsetCells cells;
        cells.layOut(c.width);
        ASSERT_EQ(cells.width(), c.width);
        const size_t n = c.width * c.rows;
        fill(cells, n);
        ASSERT_EQ(cells.size(), n);
        for (size_t r = 0; r < c.rows; ++r)
            for (size_t col = 0; col < c.width; ++col) {
                const size_t i = r * c.width + col;
                ASSERT_EQ(cells.at(r, col), valueFor(i)) << r << "," << col;
                ASSERT_EQ(cells[i], valueFor(i)) << i;
                ASSERT_EQ(cells.isNull(r, col), i % 5 == 3) << i;
            }
        // The last cell of each row and the first of the next, written by row and column.
        for (size_t r = 0; r + 1 < c.rows; ++r) {
            cells.setCurrencyRaw(r, c.width - 1, int64_t(r) * 10000 + 1);
            cells.setDouble(r + 1, 0, double(r) + 0.5);
        }
        for (size_t r = 0; r + 1 < c.rows; ++r) {
            int64_t raw = 0;
            double d = 0;
            ASSERT_TRUE(cells.currencyAt((r + 1) * c.width - 1, raw)) << r;
            EXPECT_EQ(raw, int64_t(r) * 10000 + 1);
            ASSERT_TRUE(cells.doubleAt((r + 1) * c.width, d)) << r;
            EXPECT_EQ(d, double(r) + 0.5);
        }
        DBRecordsetCells copy;
        copy = cells;
        EXPECT_EQ(copy.width(), c.width);
        const size_t last = c.rows - 1;
        cells.set(last, 1 % c.width, Value(QStringLiteral("changed")));
        EXPECT_EQ(copy.at(last, 1 % c.width), valueFor(last * c.width + 1 % c.width));
        EXPECT_EQ(cells.at(last, 1 % c.width).toText(), QStringLiteral("changed"));

        // Cut inside the second row, grown back to three rows.
        const size_t cut = c.width + c.width / 2;
        cells.resize(cut);
        cells.resize(3 * c.width);
        for (size_t i = cut; i < 3 * c.width; ++i) ASSERT_TRUE(cells[i].isEmpty()) << i;
        EXPECT_EQ(cells.at(1, 0), copy.at(1, 0));

        // A row inserted before row 1.
        copy.insertEmpty(c.width, c.width);
        ASSERT_EQ(copy.size(), n + c.width);
        for (size_t col = 0; col < c.width; ++col) ASSERT_TRUE(copy.at(1, col).isEmpty()) << col;
        EXPECT_EQ(copy.at(2, c.width - 1), Value(corvalt::Currency::fromRaw(10001)));
        EXPECT_EQ(copy.at(c.rows, c.width - 1), valueFor(last * c.width + c.width - 1));

        // The last row copied out, two of its cells changed, told and put back.
        DBRecordsetCells::Stretch asRead;
        copy.copyOut(c.rows * c.width, c.width, asRead);
        ASSERT_EQ(asRead.size(), c.width);
        copy.set(c.rows, 0, Value(QStringLiteral("other")));
        copy.setCurrencyRaw(c.rows, c.width - 1, 7);
        std::vector<uint8_t> changed;
        copy.changedSince(c.rows * c.width, c.width, asRead, 0, changed);
        ASSERT_EQ(changed.size(), c.width);
        for (size_t col = 0; col < c.width; ++col)
            EXPECT_EQ(changed[col] != 0, col == 0 || col == c.width - 1) << col;
        copy.copyIn(c.rows * c.width, asRead);
        copy.changedSince(c.rows * c.width, c.width, asRead, 0, changed);
        for (size_t col = 0; col < c.width; ++col) EXPECT_EQ(changed[col], 0) << col;
    }
}

namespace {

// A row as a cursor hands it over whole, built from values: the fixed-size kinds in
// the cells, texts and every other kind beside them, as the forward reading builds rows.
struct HandedRow {
    std::vector<engine::RowCell> cells;
    std::vector<uint32_t> named;
    std::vector<QString> texts;
    std::vector<Value> others;

    explicit HandedRow(const std::vector<Value>& values) {
        using Type = Value::Type;
        for (const Value& v : values) {
            engine::RowCell c{};
            c.type = uint8_t(v.type());
            switch (v.type()) {
                case Type::Null: break;
                case Type::Long: c.u.i32 = v.toInt32(); break;
                case Type::Double: c.u.d = v.toDouble(); break;
                case Type::Currency: c.u.raw = v.toCurrency().raw(); break;
                case Type::Date: c.u.d = v.toDate().serial(); break;
                case Type::String:
                    named.push_back(uint32_t(cells.size()));
                    c.u.slot = uint32_t(texts.size());
                    texts.push_back(v.toString());
                    break;
                default:
                    named.push_back(uint32_t(cells.size()));
                    c.type = engine::RowCell::OtherValue;
                    c.u.slot = uint32_t(others.size());
                    others.push_back(v);
                    break;
            }
            cells.push_back(c);
        }
    }
    engine::RowCells row() {
        return {cells.data(), cells.size(), named.data(), named.size(), texts.data(), others.data()};
    }
};

// Row r of the fixtures below: every kind a cursor hands over, its figures moving with r
// so that a cell landing in another row or column shows. The Double's sign bit and the
// Long's lowest figure are kept, the texts differ by row.
std::vector<Value> handedValues(size_t r, const std::shared_ptr<corvalt::ValueObject>& blob) {
    const int32_t i = int32_t(r);
    return {Value::null(),
            Value(int32_t(INT32_MIN + i)),
            Value(-0.5 - double(i)),
            Value(corvalt::Currency::fromRaw(-1 - int64_t(i))),
            Value(corvalt::Currency::fromRaw(0)),
            Value(corvalt::Date(45657.5 + double(i))),
            Value(QStringLiteral("rândul %1").arg(i)),
            Value(int16_t(-7 - i)),
            Value(QString()),
            Value(i % 2 == 0),
            Value(blob),
            Value(QStringLiteral("ultima %1").arg(i))};
}

// Cell by cell the same kind and figure: Doubles by their bits, objects by identity.
void expectHeld(const Value& got, const Value& want, const std::string& where) {
    ASSERT_EQ(got.type(), want.type()) << where;
    if (want.isObject()) {
        EXPECT_EQ(got.toObject(), want.toObject()) << where;
        return;
    }
    if (want.type() == Value::Type::Double) {
        EXPECT_EQ(std::signbit(got.toDouble()), std::signbit(want.toDouble())) << where;
    }
    if (!want.isNull()) {
        EXPECT_EQ(got, want) << where;
    }
}

}  // namespace

// A row written in place, in the room the storage gives for it, as a forward reading
// writes one (its record state first, then the cursor's cells, then the texts and other
// values they name taken), holds the values one by one would: rows laid out through the
// doubling blocks into the full ones (a row of 13 cells: 4 rows a first block, 128 a
// full one); and after rows dropped, whose texts' slots the new rows take again without
// touching the texts of the rows kept. A plain list of cells has no room for a row
// across its first block's edge (64 cells), and then nothing is appended.
TEST(RecordsetCells, ARowWrittenInPlaceHoldsItsValues) {
    const auto blob = std::make_shared<stravon::engine::Blob>(QByteArray("\x00\xff", 2));
    const size_t width = handedValues(0, blob).size() + 1;
    auto pushRows = [&](DBRecordsetCells& cells, size_t from, size_t to) {
        for (size_t r = from; r < to; ++r) {
            engine::RowCell* room = cells.pushRoom(width);
            ASSERT_NE(room, nullptr) << r;
            room[0] = engine::RowCell{};
            room[0].u.i32 = int32_t(r);
            room[0].type = uint8_t(Value::Type::Long);
            HandedRow handed(handedValues(r, blob));
            std::copy(handed.cells.begin(), handed.cells.end(), room + 1);
            engine::RowCells row = handed.row();
            row.cells = room + 1;
            cells.takeNamed(row);
        }
    };
    auto expectRows = [&](const DBRecordsetCells& cells, size_t rows) {
        ASSERT_EQ(cells.size(), rows * width);
        for (size_t r = 0; r < rows; ++r) {
            const std::vector<Value> want = handedValues(r, blob);
            EXPECT_EQ(cells.stateAt(r, 0), int32_t(r));
            for (size_t c = 0; c < want.size(); ++c) {
                const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
                expectHeld(cells[r * width + 1 + c], want[c], where);
                expectHeld(cells.at(r, 1 + c), want[c], where);
            }
        }
    };

    DBRecordsetCells matrix;
    matrix.layOut(width);
    pushRows(matrix, 0, 300);
    expectRows(matrix, 300);
    // Rows 200 .. 299 dropped: their slots come free, and rows 200 .. 249 take them again.
    matrix.resize(200 * width);
    pushRows(matrix, 200, 250);
    expectRows(matrix, 250);

    DBRecordsetCells edge;
    for (int i = 0; i < 60; ++i) edge.pushLong(i);
    EXPECT_EQ(edge.pushRoom(width), nullptr);
    EXPECT_EQ(edge.size(), 60u);
    EXPECT_NE(edge.pushRoom(4), nullptr);
    EXPECT_EQ(edge.size(), 64u);
}

// A sink that takes values one at a time takes a whole row as those calls, in order.
TEST(RecordsetCells, ASinkOfSingleValuesTakesAWholeRowValueByValue) {
    const auto blob = std::make_shared<stravon::engine::Blob>(QByteArray("\x01", 1));
    const std::vector<Value> want = handedValues(3, blob);
    HandedRow handed(want);
    std::vector<Value> got;
    engine::VectorSink sink(got);
    sink.addRow(handed.row());
    ASSERT_EQ(got.size(), want.size());
    for (size_t c = 0; c < want.size(); ++c) expectHeld(got[c], want[c], "column " + std::to_string(c));
}

}  // namespace stravon
