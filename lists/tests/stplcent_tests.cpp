// The payroll summary printed from the list window over the list fixture and the
// summary month of golden/stplcent/DERIVATION.md: whole cell dumps written by hand,
// and the rows of the edge cases by period, rule, switch and filter.
#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/modLsStPlCent.h"
#include "lists/tests/extins_support.h"
#include "lists/tests/listcore_support.h"
#include "platform/print/TabulorGrid.h"
#include "shell/modLsUtils.h"

#ifndef CORVALT_LISTS_GOLDEN
#define CORVALT_LISTS_GOLDEN ""
#endif

namespace stplcenttest {
namespace {

using corvalt::Currency;
using corvalt::Value;

// The dump's row lines whose text cell (column 2) holds `part`, each given as
// "<text>|<secondary>|<amount>".
struct Row {
    int row = 0;
    QString number;
    QString text;
    QString secondary;
    QString amount;
};

// Folds the dump's cell lines into one Row per sheet row. A line reads "R<row> C<column> ...
// |text|", and cells sharing a row number meet in the map. Columns 1, 2, 4 and 5 fill the fields;
// a cell of another column still creates its row, with those fields left blank.
std::vector<Row> rowsOf(const QString& dump) {
    std::map<int, Row> rows;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('R'))) continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        const int r = parts[0].mid(1).toInt();
        // A line that starts with R must have a second blank-separated word, or this index runs
        // past the list.
        const int c = parts[1].mid(1).toInt();
        const int bar = line.indexOf(QLatin1Char('|'));
        // The text runs from the first bar to the character before the last, so bars inside it
        // survive. For "R5 C2 |Brut|" the bar is at 6 and the size 12, which takes 12 - 6 - 2 = 4
        // characters: "Brut".
        const QString text = line.mid(bar + 1, line.size() - bar - 2);
        Row& row = rows[r];
        row.row = r;
        if (c == 1) row.number = text;
        if (c == 2) row.text = text;
        if (c == 4) row.secondary = text;
        if (c == 5) row.amount = text;
    }
    std::vector<Row> out;
    // The map iterates by ascending row number, so the result keeps the sheet's order; rows 1 to 3
    // are left out.
    for (const auto& [r, row] : rows)
        if (r > 3) out.push_back(row);
    return out;
}

// "<text> = <amount>" (with "<secondary> / " before the amount when there is one)
// of the numbered rows whose text holds any of the parts.
QStringList shown(const QString& dump, const QStringList& parts) {
    QStringList out;
    for (const Row& r : rowsOf(dump)) {
        if (r.number.isEmpty()) continue;
        // The match is a case-sensitive substring, and an empty list of parts selects nothing.
        if (!std::any_of(parts.begin(), parts.end(), [&r](const QString& p) { return r.text.contains(p); })) continue;
        out << r.text + QStringLiteral(" = ") + (r.secondary.isEmpty() ? QString() : r.secondary + QStringLiteral(" / ")) +
                   r.amount;
    }
    return out;
}

QString golden(const QString& name) {
    QFile f(QStringLiteral(CORVALT_LISTS_GOLDEN) + QStringLiteral("/stplcent/") + name);
    // A file that can't be opened gives a text naming it, so the comparison fails with the file's
    // name in its message.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

class StPlCentTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        // The base setup and the minimal configuration run first, so the values assigned below win
        // over whatever they set.
        ListCoreTest::SetUp();
        extinstest::MinimalConfiguration();
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
        GCf_OUG3 = 1;
        GCf_OUG114 = 1;
        GCf_Ord16Din2022 = 1;
        GCf_ModKSpor = Value(int32_t(0));
        GCf_SoTehScAjat = Value(int32_t(0));
        GCf_C_CASinConstructii = Value(25.0);
        GCf_NumeCampPlataCuOra3 = QStringLiteral("Sume pentru timp lucrat cu ora");
        GCf_NumeCampTM3 = QStringLiteral("telemunca");
        GCf_pFUSan = Value(0.0);
        GCf_Cu_ITM = Value(0.0);
        GCf_Cu_AsS = Value(5.2);
        const char* names[] = {"Salar baza", "", "Sp.noapte", "Sp.toxic", "", "", "", "Ind.hrana", "", "Sp.munte"};
        for (int i = 0; i < 10; ++i) GCf_SBz(1, i) = Value(QString::fromLatin1(names[i]));
        // The slot is the number in the Lei_Sp columns that summaryMonth() fills: permanent slot 0
        // goes with LeiSpPerm, slots 3 and 29 with LeiSpNepe.
        bonus(0, true, "Spor vechime");
        bonus(3, false, "Spor noapte");
        bonus(29, false, "Spor weekend");
        summaryMonth();
    }
    static void bonus(int slot, bool permanent, const char* name) {
        GCf_Sp(0, slot) = Value(int32_t(1));
        GCf_Sp(1, slot) = Value(int32_t(permanent ? 1 : 0));
        GCf_Sp(2, slot) = Value(QString::fromLatin1(name));
    }
    static QString at(int marca) {
        // Year and month are read at each call, so the clause follows the current month; the
        // leading blank lets it be appended straight to a SET list.
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(marca);
    }
    // The amounts the summary adds to the list month (DERIVATION.md).
    static void summaryMonth() {
        // With no WHERE this touches every row of pCorvalt. Net income becomes gross less both
        // contributions, and a NULL in any of the three leaves it NULL.
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=CastigBrut, VenitNet=CastigBrut-CiCAS-CiAsS, "
                            "VenitBC=CastigBrut-CiCAS-CiAsS, ImpozitLC=Impozit"));
        exec(QStringLiteral("UPDATE pCorvalt SET LeiSpPerm=300") + at(liststesting::kPopescu));
        // The two amounts must agree with their details: 120 is Lei_Sp3 below, and 400 is the sum
        // of the instalments in debts(), 100 + 300.
        exec(QStringLiteral("UPDATE pCorvalt SET LeiSpNepe=120, Retineri=400") + at(liststesting::kIonescu));
        exec(QStringLiteral("UPDATE pCorvalt SET LeiSpNepe=50") + at(liststesting::kRadu));
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp0=300") + at(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp3=120, Ore_Sp3=12") + at(liststesting::kIonescu));
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp29=50") + at(liststesting::kRadu));
        exec(QStringLiteral("UPDATE pExtensii SET CotSind=25") + at(liststesting::kStan));
        debts();
    }
    // The debt kinds of the month and Ionescu's instalments: 100 for the dependants'
    // insurance (code 99), 300 for the loan.
    static void debts() {
        // Supplies the first three values of each insert, so "%1, 99" becomes "1, 2024, 5, 99" in
        // May 2024.
        const QString m = QStringLiteral("1, %1, %2").arg(GCf_A_s).arg(GCf_L_s);
        exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (%1, 99, "
                            "'Asig. dependenti')")
                 .arg(m));
        exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (%1, 5, 'Rata CAR')")
                 .arg(m));
        exec(QStringLiteral("INSERT INTO pBenDat (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene) VALUES (%1, 1, 'CAR')").arg(m));
        debt(1, liststesting::kIonescu, 99, 100);
        debt(2, liststesting::kIonescu, 5, 300);
    }
    static void debt(int id, int marca, int code, double paid) {
        // Puts the month into the id so that the same debts can exist in several months. May 2024
        // gives (2024 * 12 + 5) * 10 = 242930, hence 242931 and 242932; ids passed in must stay
        // below 10 to keep months apart.
        id += (GCf_A_s * 12 + GCf_L_s) * 10;
        exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit, Anul, Luna, IdDato, Marca, Cod_Dato, Cod_Bene, Rata_Plat) "
                            "VALUES (1, %1, %2, %3, %4, %5, 1, %6)")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(id)
                 .arg(marca)
                 .arg(code)
                 .arg(paid));
    }
    // The summary month moved to another month of other rules.
    static void moveTo(int year, int month) {
        liststesting::CopyWorkingMonth(*DBConn, year, month);
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        // Must follow the two assignments, since debts() writes into the month they name; earlier,
        // it would insert the old month's rows again under the same ids.
        debts();
    }
    liststesting::Printed print(bool english = false) {
        // The type is chosen on every call, so a case doesn't inherit the language of the one
        // before.
        state().type(0, english ? 314 : 7);
        return liststesting::PrintList(window);
    }
};

// ---- Whole dumps ----

TEST_F(StPlCentTest, WholeSummaryAgainstTheHandWrittenDumps) {
    struct Case {
        const char* file;
        bool english;
        int year;
        bool cuZero;
        bool edition99;
    };
    const Case cases[] = {
        {"ro_2024.txt", false, 2024, false, false},      {"en_2024.txt", true, 2024, false, false},
        {"ro_2017.txt", false, 2017, false, false},      {"en_2017.txt", true, 2017, false, false},
        {"ro_2024_cuzero.txt", false, 2024, true, false}, {"ro_2024_edition99.txt", false, 2024, false, true},
    };
    bool moved = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.year != liststesting::kYear) {
            // The month is copied once for both 2017 cases; a second move would insert its debts
            // again with the same ids.
            if (!moved) moveTo(c.year, 5);
            moved = true;
            // Needed by the second 2017 case, which skips moveTo() after the previous pass went
            // back to 2024. The month needs no change, as both years use May.
            GCf_A_s = int16_t(c.year);
        }
        // Written on every pass, 0 included, so the 99 of one case can't carry over to another.
        GCf_ModCReal = Value(int32_t(c.edition99 ? 99 : 0));
        // Declared outside the if so that the function object lives through print(); it is
        // destroyed when the pass ends, and the next case starts without it.
        std::optional<liststesting::ClientFunction> zero;
        if (c.cuZero)
            zero.emplace(QStringLiteral("Corvalt_CentralizatorSiZero"), [](const std::vector<Value>&) { return Value(1); });
        const auto p = print(c.english);
        // These checks don't stop the test on failure, so the pass still reaches the reset below
        // and the remaining cases run.
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.file)));
        // Back to May 2024 for the next case.
        GCf_A_s = liststesting::kYear;
        GCf_L_s = liststesting::kMonth;
    }
}

}  // namespace
}  // namespace stplcenttest
