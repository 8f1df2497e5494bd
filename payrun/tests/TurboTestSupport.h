// What the suites of the set-based pre-pass share: a generated month of a few
// hundred employees (every column the pass reads drawn from a fixed seed), the
// configurations it is computed with, and the per-employee computation of the same
// elements, by the element functions, for comparison.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <map>

#include "data/DBStatement.h"
#include "pay/mod_CalcTurbo.h"
#include "payrun/tests/RunTestSupport.h"
#include "shell/modGenerals.h"

namespace corvalt::payrun {

// A configuration of the components, increments and meal tickets.
struct TurboConfig {
    const char* name;
    int dauTicMasa = 0;
    int limTicMasa = 0;
    int rotTicMasa = 0;
    int sbzRot = 0;  // base-salary rounding switch, mode 0, step 10
    int modRotSbz = 0;
    float nmzl = 21.0f;
    bool negotiated = false;  // GCf_ModCReal = 252
};

// configure and generateMonth prepare the month; perEmployee and storedMonth then return it in the
// same shape, a map by Marca whose rows hold the passColumns, so the two results can be compared
// column by column. perEmployee reads columns that the pass overwrites, OreEfLuc among them, so it
// has to run before the pass on the same rows.
class TurboTest : public RunTest {
public:
    using Row = QMap<QString, corvalt::Value>;

protected:
    // Employees are numbered upwards from here and must stay at or below kVacant: 8001 of them end
    // at 9000, one more would take the number of the first vacant post.
    static constexpr int kFirst = 1000;
    // The limit itself is not a vacant post. generateMonth starts them at 9001 and perEmployee
    // tests for a Marca greater than this.
    static constexpr int kVacant = 9000;  // RunTest's GCf_Vacant

    // The base fixture goes first, so that these three settings stand over whatever it leaves in
    // the globals.
    void SetUp() override {
        RunTest::SetUp();
        GCf_CuTicMasa = 1;
        GCf_NrTicMasa = 20;
        GCf_VRSp = corvalt::Value(2400.0);
    }

    // One statement with its values bound.
    static void run(const QString& sql, const std::vector<corvalt::Value>& values) {
        stravon::DBStatement st(DBConn, sql);
        st.Execute(values);
    }

    // The components 0 to 9 and 12, the 30 increment slots and their brackets (in
    // pTranse and in the tranche tables of the per-employee computation).
    static void configure(const TurboConfig& c) {
        // The settings are process-wide globals, so the configuration holds for both computations
        // of a test until the next call or the next SetUp.
        GCf_DauTicMasa = int16_t(c.dauTicMasa);
        GCf_LimTicMasa = int16_t(c.limTicMasa);
        GCf_RotTicMasa = int16_t(c.rotTicMasa);
        GCf_SBzRot = corvalt::Value(int16_t(c.sbzRot));
        GCf_ModRotSBz = corvalt::Value(int16_t(c.modRotSbz));
        // The step follows the switch: 10 with base-salary rounding on, 0 with it off, whatever
        // modRotSbz says.
        GCf_SumRotSBz = corvalt::Value(int16_t(c.sbzRot ? 10 : 0));
        GCf_NMZL = c.nmzl;
        GCf_ModCReal = corvalt::Value(int16_t(c.negotiated ? 252 : 0));
        // Components: 0, 3, 5 percents (0 and 3 join the base of the later ones), 1, 2, 6, 9
        // fixed, 4, 7, 8 not in use; 12 a fixed amount beyond the computed ten.
        for (int j : {0, 1, 2, 3, 5, 6, 9, 12}) cfg(GCf_SBz, 0, j, 1);
        // Row 3 marks a component as a percentage; those in use but not listed here (1, 2, 6, 9,
        // 12) are fixed amounts.
        for (int j : {0, 3, 5}) cfg(GCf_SBz, 3, j, 1);
        // Row 4 lets a percentage component join the base of the later ones. Component 5 is a
        // percentage too but is left out, so both kinds occur.
        for (int j : {0, 3}) cfg(GCf_SBz, 4, j, 1);
        // The names of the components sit in row 2, those of the increments in row 3. The blanks
        // around them are part of the text.
        for (int j = 0; j < 30; ++j) GCf_SBz(2, j) = corvalt::Value(QStringLiteral(" Comp%1 ").arg(j));
        // Increments by slot: percent of the base salary (0, 10, 20), brackets by
        // seniority (1), by own hours (3, kind 1 by hours), by hours worked (4, kinds 3
        // and 4 in 5 and 6), by years of stability (7), base sums typed (8) and derived
        // (9), per working day (11); the rest switched off.
        struct Slot {
            int i, pr, tran, peOre, sfl, sfz;
        };
        // Slots missing from this table are not written at all, so they keep the values they had
        // before the call. Slots 1, 3, 5, 6 and 7 carry a bracket kind and are the same five that
        // get bands below; a slot given a bracket kind here needs its bands there as well.
        for (const Slot& s : {Slot{0, 1, 0, 0, 0, 0}, Slot{10, 1, 0, 0, 0, 0}, Slot{20, 1, 0, 0, 0, 0},
                              Slot{1, 1, 1, 0, 0, 0}, Slot{3, 1, 1, 1, 0, 0}, Slot{5, 1, 3, 0, 0, 0},
                              Slot{6, 1, 4, 0, 0, 0}, Slot{7, 1, 2, 0, 0, 0}, Slot{8, 1, 0, 0, 1, 0},
                              Slot{9, 1, 0, 0, 2, 0}, Slot{11, 0, 0, 0, 0, 1}}) {
            cfg(GCf_Sp, 0, s.i, 1);
            cfg(GCf_Sp, 4, s.i, s.peOre);
            cfg(GCf_Sp, 6, s.i, s.pr);
            cfg(GCf_Sp, 7, s.i, s.tran);
            cfg(GCf_Sp, 8, s.i, s.sfl);
            cfg(GCf_Sp, 9, s.i, s.sfz);
        }
        for (int i = 0; i < 30; ++i) GCf_Sp(3, i) = corvalt::Value(QStringLiteral(" Spor%1 ").arg(i));
        // brackets only inserts, so the table is emptied first; without this a second configure in
        // one test would leave the bands of slot 1 there twice.
        exec(QStringLiteral("DELETE FROM pTranse"));
        // Whole numbers from 0 to 99 fall in exactly one band: 12 years of seniority lie in 10 to
        // 14 and give 10.
        brackets(1, {{0, 4, 0}, {5, 9, 5}, {10, 14, 10}, {15, 99, 15}});
        brackets(3, {{0, 20, 2}, {21, 200, 4}});
        brackets(5, {{0, 100, 1}, {101, 500, 3}});
        brackets(6, {{0, 150, 6}, {151, 500, 8}});
        // The lowest band starts below zero, so a negative number of years still finds a band,
        // with the value 0.
        brackets(7, {{-99, 2, 0}, {3, 9, 7}, {10, 99, 12}});
    }

    // Non-overlapping bands (lower, upper, value) of slot i, in both places.
    static void brackets(int i, std::initializer_list<std::array<double, 3>> bands) {
        // The tranche table of the slot is replaced as a whole, while the rows below are added to
        // pTranse. Both come from the same list, which keeps the two computations on equal bands.
        GCf_TranseS[size_t(i)] = tranches(bands);
        int ord = 0;
        // Ord counts from 1 in the order of the list, so the bands are to be given in ascending
        // order.
        for (const auto& b : bands)
            run(QStringLiteral(
                    "INSERT INTO pTranse (Cod_Unit,Anul,Luna,Tip,Cod,Ord,LimInf,LimSup,Valoare) VALUES "
                    "(1,2024,5,'S',?,?,?,?,?)"),
                {corvalt::Value(int32_t(i)), corvalt::Value(int32_t(++ord)), corvalt::Value(b[0]),
                 corvalt::Value(b[1]), corvalt::Value(b[2])});
    }

    // The month of `employees` employees from kFirst on, of which `vacant` vacant posts
    // above kVacant; the fixture's own employees leave the month.
    static void generateMonth(int employees, int vacant, uint32_t seed) {
        // pConcStat is emptied with the other two but not filled again, so the generated month has
        // no rows there.
        for (const char* t : {"pCorvalt", "pExtensii", "pConcStat"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                     .arg(QLatin1String(t)));
        // Persons numbered below kFirst stay; the ones removed are those of an earlier call, whose
        // numbers would be inserted again.
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca>=%1").arg(kFirst));
        uint32_t state = seed;
        // A generator of its own instead of the library's, so the sequence depends on the seed
        // alone. The state wraps at 32 bits, and the low 8 bits are dropped because they repeat
        // with short periods. With seed 1 the first state is 1015568748, shifted 3967065, and
        // draw(5) gives 0. An added, removed or moved draw changes all the values after it.
        auto draw = [&state](int n) {
            state = state * 1664525u + 1013904223u;
            return int((state >> 8) % uint32_t(n));
        };
        // One transaction holds the three inserts per employee, so they are not committed one by
        // one.
        DBConn->BeginTrans();
        // Posts follow the employees in the same loop: with 300 employees and 10 vacant, k = 299
        // gives 1299 and k = 300 gives 9001.
        for (int k = 0; k < employees + vacant; ++k) {
            const int marca = k < employees ? kFirst + k : kVacant + 1 + (k - employees);
            // Three of the five entries are 8, so full days prevail. Against the Ore_Normat of 8
            // stored below, the norms come to 1, 0.75 and 0.5.
            const int oreZi = std::array<int, 5>{8, 8, 8, 6, 4}[size_t(draw(5))];
            // About one person in twelve has no DataUnit. Days stop at 28 so that the date exists
            // in any month, and since years run to 2024, a date can fall after the month being
            // computed.
            run(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,DataUnit,CuPrZiLuc,LuniIntrer) VALUES "
                               "(1,?,?,?,?)"),
                {corvalt::Value(int32_t(marca)),
                 draw(12) == 0 ? corvalt::Value::null()
                               : corvalt::Value(QStringLiteral("%1-%2-%3")
                                                    .arg(1995 + draw(30))
                                                    .arg(1 + draw(12), 2, 10, QLatin1Char('0'))
                                                    .arg(1 + draw(28), 2, 10, QLatin1Char('0'))),
                 corvalt::Value(int32_t(draw(2))), corvalt::Value(int32_t(draw(4) == 0 ? draw(7) : 0))});
            // Norma and SalBaza get the same 0.5 and 1 in all rows, whatever the working day, so
            // for an eight-hour employee a Norma left uncomputed shows as 0.5 instead of 1. One
            // row in eight or so has 180 to 219 hours, the others 0 to 199, which reaches both
            // bands of slots 5 and 6.
            run(QStringLiteral("INSERT INTO pCorvalt "
                               "(Cod_Unit,Anul,Luna,Marca,Salar,SalNeg,MkSal,Ore_Zi,Ore_Normat,OreEfLuc,"
                               "ZileEfLuc,Retea,A_Vec,InAct,TipAnga,CuTichMasa,ExcTichMasa,NrTichMasa,Norma,"
                               "SalBaza) VALUES "
                               "(1,2024,5,?,?,?,?,?,8,?,20,?,?,?,?,?,?,?,?,?)"),
                {corvalt::Value(int32_t(marca)), corvalt::Value(double(2000 + draw(7000))),
                 corvalt::Value(double(2500 + draw(5000))), corvalt::Value(int32_t(draw(3))),
                 corvalt::Value(double(oreZi)),
                 corvalt::Value(double(draw(8) == 0 ? 180 + draw(40) : draw(200))),
                 corvalt::Value(int32_t(draw(6))), corvalt::Value(int32_t(draw(40))),
                 corvalt::Value(int32_t(draw(10) == 0 ? 1 : 0)),
                 corvalt::Value(int32_t(draw(4) == 0 ? 1 : 0)), corvalt::Value(int32_t(draw(2))),
                 corvalt::Value(int32_t(draw(10) == 0 ? 1 : 0)), corvalt::Value(double(draw(25))),
                 corvalt::Value(0.5), corvalt::Value(1.0)});
            // The extension row has 205 columns (4 keys, 21 for the components, 180 for the
            // increments), so its statement is built from lists instead of being written out.
            QStringList columns{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                                QStringLiteral("Marca")};
            std::vector<corvalt::Value> values{corvalt::Value(int32_t(1)), corvalt::Value(int32_t(2024)),
                                               corvalt::Value(int32_t(5)), corvalt::Value(int32_t(marca))};
            // Name and value are appended together; the statement matches them by position alone.
            auto add = [&](const QString& c, double v) {
                columns << c;
                values.push_back(corvalt::Value(v));
            };
            for (int j = 0; j < 10; ++j) {
                // Halves in the percentages and quarters in the amounts give the roundings
                // something to decide.
                add(QStringLiteral("Pr_SalBz%1").arg(j), double(draw(21)) + (draw(2) ? 0.5 : 0));
                add(QStringLiteral("SalBz%1").arg(j), double(draw(400)) + (draw(3) == 0 ? 0.25 : 0));
            }
            add(QStringLiteral("SalBz12"), double(draw(300)));
            // All 30 slots get values, including those that configure leaves off, so an increment
            // computed in spite of its switch does not go unseen behind zeros.
            for (int i = 0; i < 30; ++i) {
                add(QStringLiteral("Pr_Sp%1").arg(i), double(draw(26)));
                add(QStringLiteral("Sum_Sp%1").arg(i), double(draw(500)));
                add(QStringLiteral("SFL_Sp%1").arg(i), double(1000 + draw(2000)));
                add(QStringLiteral("SFZ_Sp%1").arg(i), double(draw(40)) + (draw(2) ? 0.5 : 0));
                add(QStringLiteral("Ore_Sp%1").arg(i), double(draw(60)));
                add(QStringLiteral("NeAc_Sp%1").arg(i), draw(12) == 0 ? 1 : 0);
            }
            QStringList marks;
            for (qsizetype n = 0; n < columns.size(); ++n) marks << QStringLiteral("?");
            run(QStringLiteral("INSERT INTO pExtensii (%1) VALUES (%2)")
                    .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                values);
        }
        DBConn->CommitTrans();
    }

    // Component columns of the employee's extension row.
    static void components(const QString& assignments, int marca) {
        // The assignments are put in as SQL text, then the Marca by a second arg call. A percent
        // sign followed by a digit in the assignments would be taken for a place marker.
        exec(QStringLiteral("UPDATE pExtensii SET %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%2")
                 .arg(assignments)
                 .arg(marca));
    }

    // The columns the pass writes, per employee.
    static QStringList passColumns() {
        // Both result maps are filled from this one list, so a column added here is compared on
        // both sides. It must exist in the joined rows, under the same name.
        QStringList c{
            QStringLiteral("Norma"),      QStringLiteral("SalBaza"),    QStringLiteral("TOMed"),
            QStringLiteral("TOLun"),      QStringLiteral("TarifOrar"),  QStringLiteral("SalLuna"),
            QStringLiteral("OreEfLuc"),   QStringLiteral("SalEfLuc"),   QStringLiteral("CuTichMasa"),
            QStringLiteral("NrTichMasa"), QStringLiteral("ExcTichMasa")};
        // 10 and 11 are left out, while 12 is kept although it lies beyond the computed ten: its
        // columns must come out alike too.
        for (int j : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12})
            c << QStringLiteral("SalBz%1").arg(j) << QStringLiteral("Pr_SalBz%1").arg(j);
        for (int i = 0; i < 30; ++i)
            c << QStringLiteral("Pr_Sp%1").arg(i) << QStringLiteral("Sum_Sp%1").arg(i)
              << QStringLiteral("SFL_Sp%1").arg(i);
        return c;
    }
    static std::shared_ptr<stravon::DBRecordset> joinedMonth(const QString& where = QString()) {
        // The filter is appended directly after the last condition, so it must begin with a blank
        // and AND, as in " AND Ps.Marca=1000", and name the table for columns that both have.
        // pCorvalt is listed first here, pExtensii first in storedMonth, which matters for names
        // that occur in both.
        return DBConn->Execute(
            QStringLiteral(
                "SELECT Ps.*, Ex.* FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
                "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND "
                "Ps.Anul=2024 AND Ps.Luna=5") +
            where + QStringLiteral(" ORDER BY Ps.Marca"));
    }
    // What the pass stored (the components of the extension row).
    static std::map<int, Row> storedMonth(const QString& where = QString()) {
        std::map<int, Row> out;
        auto rs = DBConn->Execute(
            QStringLiteral(
                "SELECT Ex.*, Ps.* FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
                "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND "
                "Ps.Anul=2024 AND Ps.Luna=5") +
            where + QStringLiteral(" ORDER BY Ps.Marca"));
        for (; !rs->Eof(); rs->MoveNext()) {
            Row r;
            for (const QString& c : passColumns()) r[c] = rs->Fields()->Item(c)->Value();
            out[rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32()] = r;
        }
        return out;
    }

    // The same elements by the element functions, employee by employee, in the order
    // of the payroll run; the hours of vacant posts are stored as the run stores them
    // and put back afterwards, so that the pass starts from the same rows.
    static std::map<int, Row> perEmployee(const QString& where = QString()) {
        using namespace myModSF;
        static const FieldName kMarca("Marca"), kOreZi("Ore_Zi"), kOreNormat("Ore_Normat"), kNorma("Norma"),
            kSalBaza("SalBaza"), kOreEfLuc("OreEfLuc"), kTarifOrar("TarifOrar"), kSalEfLuc("SalEfLuc");
        std::map<int, Row> out;
        std::map<int, corvalt::Value> hoursBefore;
        auto rs = joinedMonth(where);
        PayRecord rec(rs);
        for (; !rs->Eof(); rs->MoveNext()) {
            const int marca = rec.get(kMarca).toInt32();
            // A failing element does not end the comparison: the row keeps what was set up to then
            // and the next element is computed, here as in the two other guarded calls.
            try {
                kIndemnSBz(MonthParams::Current(), rec, rec, 0, 0);
            } catch (...) {
            }
            // A zero Ore_Normat skips the division and leaves Norma as it was read.
            if (rec.number(kOreNormat) != 0)
                rec.set(kNorma, corvalt::Value(modGenerals::RoundHalfUp(
                                    corvalt::Value(rec.number(kOreZi) / rec.number(kOreNormat)), 2)));
            rec.set(kSalBaza, corvalt::Value(corvalt::Currency::fromDouble(
                                  kSalarBaza(MonthParams::Current(), rec, 0).toDouble())));
            kTarifeOrare(MonthParams::Current(), rec);
            // The old hours are kept before they are overwritten. The new ones go to the table and
            // to the record, since the record was read earlier and the pay below takes its hours
            // from there. With 21 norm days a six-hour post gets 126.
            if (marca > kVacant) {
                hoursBefore[marca] = rec.get(kOreEfLuc);
                const double norm = double(GCf_ZiNorm) * rec.number(kOreZi);
                run(QStringLiteral(
                        "UPDATE pCorvalt SET OreEfLuc=? WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                        "Marca=?"),
                    {corvalt::Value(norm), corvalt::Value(int32_t(marca))});
                rec.set(kOreEfLuc, corvalt::Value(norm));
            }
            // Rate and hours are multiplied as decimals, so that a product on a half stays a half
            // until it is rounded to whole units.
            const Dec pay =
                Dec::fromValue(rec.get(kTarifOrar), "test") * Dec::fromValue(rec.get(kOreEfLuc), "test");
            rec.set(kSalEfLuc, corvalt::Value(modGenerals::Rot(pay, 0, Dec::integer(1)).toDouble()));
            try {
                kTichMasa(MonthParams::Current(), rec, rec, 0, 0);
            } catch (...) {
            }
            try {
                kSumSpor(MonthParams::Current(), rec, 0, 0);
            } catch (...) {
            }
            Row r;
            // The columns are read only after the last element function, through the recordset on
            // which the record works, so they show the values set above.
            for (const QString& c : passColumns()) r[c] = rs->Fields()->Item(c)->Value();
            out[marca] = r;
        }
        rs.reset();
        // OreEfLuc of the vacant posts is the only thing this method itself writes to the table,
        // so it is the only thing put back.
        for (const auto& [marca, hours] : hoursBefore)
            run(QStringLiteral(
                    "UPDATE pCorvalt SET OreEfLuc=? WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=?"),
                {hours, corvalt::Value(int32_t(marca))});
        return out;
    }
};

}  // namespace corvalt::payrun
