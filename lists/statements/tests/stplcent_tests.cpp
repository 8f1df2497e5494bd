// The payroll summary printed from the list window over the list fixture and the
// summary month of golden/stplcent/DERIVATION.md: whole cell dumps written by hand,
// and the rows of the edge cases by period, rule, switch and filter.
#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"
#include "lists/testing/ListFixture.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::stplcenttest {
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

std::vector<Row> rowsOf(const QString& dump) {
    std::map<int, Row> rows;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('R'))) continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        const int r = parts[0].mid(1).toInt();
        const int c = parts[1].mid(1).toInt();
        const int bar = line.indexOf(QLatin1Char('|'));
        const QString text = line.mid(bar + 1, line.size() - bar - 2);
        Row& row = rows[r];
        row.row = r;
        if (c == 1) row.number = text;
        if (c == 2) row.text = text;
        if (c == 4) row.secondary = text;
        if (c == 5) row.amount = text;
    }
    std::vector<Row> out;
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
        if (!std::any_of(parts.begin(), parts.end(), [&r](const QString& p) { return r.text.contains(p); })) continue;
        out << r.text + QStringLiteral(" = ") + (r.secondary.isEmpty() ? QString() : r.secondary + QStringLiteral(" / ")) +
                   r.amount;
    }
    return out;
}

// The dump without the closing blocks: the lines above the employer block's title.
QString beforeBlocks(const QString& dump) {
    int first = 1 << 30;
    for (const Row& r : rowsOf(dump))
        if (r.text.startsWith(QLatin1String("DATE PENTRU ANGAJATOR")) || r.text == QLatin1String("DATA FOR THE EMPLOYER"))
            first = std::min(first, r.row);
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1Char('R')) || line.section(QLatin1Char(' '), 0, 0).mid(1).toInt() < first) out << line;
    return out.join(QLatin1Char('\n'));
}

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/stplcent/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

class StPlCentTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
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
        // The rules of the employer block as DERIVATION.md takes them.
        GCf_OUG79 = 1;
        GCf_2023 = 0;
        GCf_pCAsM = Value(0.0);
        GCf_CASplaf = Value(0.0);
        GCf_MajContLa1 = 0;
        GCf_CuFdSolidaritate = 0;
        const char* names[] = {"Salar baza", "", "Sp.noapte", "Sp.toxic", "", "", "", "Ind.hrana", "", "Sp.munte"};
        for (int i = 0; i < 10; ++i) GCf_SBz(1, i) = Value(QString::fromLatin1(names[i]));
        bonus(0, true, "Spor vechime");
        bonus(3, false, "Spor noapte");
        bonus(29, false, "Spor weekend");
        summaryMonth();
        state().type(0, 7);
        typed_ = true;
    }
    static void bonus(int slot, bool permanent, const char* name) {
        GCf_Sp(0, slot) = Value(int32_t(1));
        GCf_Sp(1, slot) = Value(int32_t(permanent ? 1 : 0));
        GCf_Sp(2, slot) = Value(QString::fromLatin1(name));
    }
    static QString at(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(marca);
    }
    // The amounts the summary adds to the list month (DERIVATION.md).
    static void summaryMonth() {
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=CastigBrut, VenitNet=CastigBrut-CiCAS-CiAsS, "
                            "VenitBC=CastigBrut-CiCAS-CiAsS, ImpozitLC=Impozit"));
        exec(QStringLiteral("UPDATE pCorvalt SET LeiSpPerm=300") + at(liststesting::kPopescu));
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
        debts();
    }
    // The summary printed; the sub-type is chosen only when the language changes, since
    // choosing it sets the window's options back.
    liststesting::Printed print(bool english = false) {
        if (english != english_ || !typed_) state().type(0, english ? 314 : 7);
        english_ = english;
        typed_ = true;
        return liststesting::PrintList(window);
    }
    // A month of other rules, copied once.
    void monthOf(int year, int month) {
        GCf_A_s = liststesting::kYear;
        GCf_L_s = liststesting::kMonth;
        if (year * 12 + month != liststesting::kYear * 12 + liststesting::kMonth &&
            std::find(moved_.begin(), moved_.end(), year * 12 + month) == moved_.end()) {
            moveTo(year, month);
            moved_.push_back(year * 12 + month);
        }
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
    }
    bool english_ = false;
    bool typed_ = false;
    std::vector<int> moved_;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        monthOf(c.year, 5);
        GCf_ModCReal = Value(int32_t(c.edition99 ? 99 : 0));
        std::optional<liststesting::ClientFunction> zero;
        if (c.cuZero)
            zero.emplace(QStringLiteral("Corvalt_CentralizatorSiZero"), [](const std::vector<Value>&) { return Value(1); });
        const auto p = print(c.english);
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.file)));
    }
}

// ---- The driver: empty months, the declaration data, the header ----

// The declaration data: only without any of the five filter boxes ticked and with
// every work place open to the user. Before 2011 the driver writes the health
// insurance heading itself (rate 5.2 %, base of the unit totals), from 2011 the D112
// block takes its place.
TEST_F(StPlCentTest, DeclarationDataByFilterAccessAndPeriod) {
    struct Case {
        const char* name;
        int year;
        int month;
        const char* filter;  // a filter box ticked, or none
        int16_t accLimLM;
        bool accesLM;
        bool declarations;
        bool olderHeading;
    };
    const Case cases[] = {
        {"2010-12, no filter", 2010, 12, nullptr, 0, false, true, true},
        {"2011-01, no filter: D112", 2011, 1, nullptr, 0, false, true, false},
        {"work-place filter", 2010, 12, "ck_Filt(1)", 0, false, false, false},
        {"activity filter", 2010, 12, "ck_FiltActi", 0, false, false, false},
        {"contract-type filter", 2010, 12, "ck_Filt(3)", 0, false, false, false},
        {"limited to some work places", 2010, 12, nullptr, 1, false, false, false},
        {"limited unit, right to every work place", 2010, 12, nullptr, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) state().tick(QStringLiteral("ck_Filt(%1)").arg(i), false);
        state().tick(QStringLiteral("ck_FiltActi"), false);
        if (c.filter) state().tick(QLatin1String(c.filter));
        GCf_AccLimLM = c.accLimLM;
        AccesLM = c.accesLM;
        EXPECT_EQ(modLsStPl::CentWithDeclarations(), c.declarations);
    }
    // The summary itself, 2010-12 against 2011-01, without filters; the rate is written
    // with a decimal point, as in the other rows' texts.
    for (const Case& c : {cases[0], cases[1]}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) state().tick(QStringLiteral("ck_Filt(%1)").arg(i), false);
        state().tick(QStringLiteral("ck_FiltActi"), false);
        GCf_AccLimLM = 0;
        monthOf(c.year, c.month);
        const auto p = print();
        EXPECT_EQ(p.cells.contains(QStringLiteral("|DATE PENTRU CASA DE ASIGURARI DE SANATATE|")), c.olderHeading);
        // The base of the employer's health contribution is the unit total of the
        // month (the fixture's gross: 78500 less nothing); 5.2 % of it is 4082.
        // The employer block writes the same two rows in both months, above the
        // declaration data.
        const QStringList rows = shown(p.cells, {QStringLiteral("angajatorului la AsS")});
        QStringList want{QStringLiteral("Baza de calcul a contr. angajatorului la AsS = 78500"),
                         QStringLiteral("Contributia angajatorului la AsS 5.20% = 4082")};
        if (c.olderHeading) want << want;
        EXPECT_EQ(rows, want);
    }
}

TEST_F(StPlCentTest, HeaderMonthLineWithAndWithoutFilterText) {
    monthOf(2024, 3);
    struct Case {
        bool english;
        bool filter;
        const char* line;
    };
    for (const Case& c : {Case{false, false, "luna : 03.2024"}, Case{true, false, "month : 03.2024"},
                          Case{false, true, "luna : 03.2024 - Loc munca : Depozit"}}) {
        SCOPED_TRACE(c.line);
        state().tick(QStringLiteral("ck_Filt(1)"), c.filter);
        if (c.filter) state().text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
        const auto p = print(c.english);
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H5.2 |") + QLatin1String(c.line) + QStringLiteral("|\n")))
            << p.cells.section(QStringLiteral("H4.2"), 1).toStdString();
    }
}

// A month computed before a law step changed its values (its mark as the step leaves
// it, with the values it changed): the summary shows that computation's figures, and
// says so in a box before its preview, which opens all the same. Without the mark, or
// with the mark of another month, no box.
TEST_F(StPlCentTest, AMonthComputedBeforeALawStepIsToldBeforeThePreview) {
    monthOf(2024, 5);
    const QString line = QStringLiteral(
        "Informare: Luna 05.2024 a fost calculata inainte de actualizarea legii (CfgLuna.SalMin: 3300 -> 3500); "
        "centralizatorul arata sumele acelui calcul; recalculati salariile lunii pentru sumele dupa legea noua.");
    const struct {
        int month;  // the month marked, 0 for none
        bool told;
    } cases[] = {{0, false}, {4, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        exec(QStringLiteral("DELETE FROM LuniDeRecalculat"));
        if (c.month)
            exec(QStringLiteral("INSERT INTO LuniDeRecalculat (Cod_Unit, Anul, Luna, Valori) VALUES (1, 2024, %1, "
                                "'CfgLuna.SalMin: 3300 -> 3500')")
                     .arg(c.month));
        const auto p = print();
        EXPECT_EQ(p.previews, 1);
        ASSERT_EQ(p.boxes.size(), c.told ? 1 : 0) << p.boxes.join(QStringLiteral(" // ")).toStdString();
        if (c.told) {
            EXPECT_TRUE(p.boxes[0].contains(line)) << p.boxes[0].toStdString();
        }
    }
}

// ---- The rows by period, rule and switch ----

// Health cases C1 to C3 and pension cases F1 to F3, the rates in the texts.
TEST_F(StPlCentTest, ContributionRowsByPeriodAndRule) {
    struct Case {
        const char* name;
        int year;
        int16_t oug3, oug114, ord16;
        double healthRate;
        QStringList rows;
    };
    const QStringList parts = {QStringLiteral("fondul AsS"), QStringLiteral("fondul CAS"),
                               QStringLiteral("numele angajat")};
    const std::vector<Case> cases = {
        {"2017: C3, F3", 2017, 1, 1, 1, 10.0,
         {"Contributia individuala a angajatilor la fondul AsS = 7850",
          "Contributia individuala a angajatilor la fondul CAS = 19625"}},
        {"2018 with OUG 3: C2, F2", 2018, 1, 0, 0, 10.0,
         {"Contributia datorata de angajati la fondul AsS = 7850",
          "Contributia individuala a angajatilor la fondul AsS = 7850",
          "Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (10.00%) = 0",
          "Contributia datorata de angajati la fondul CAS = 19625",
          "Contributia individuala a angajatilor la fondul CAS = 19625",
          "Contributie CAS angajator platita in numele angajatului OUG 3/2018 (25.00%) = 0"}},
        {"2018 without OUG 3: C3, F3", 2018, 0, 0, 0, 10.0,
         {"Contributia individuala a angajatilor la fondul AsS = 7850",
          "Contributia individuala a angajatilor la fondul CAS = 19625"}},
        {"2023 with OUG 3 and Ord. 16, no OUG 114: C2, F2 with the Ord. 16 rows", 2023, 1, 0, 1, 5.5,
         {"Contributia datorata de angajati la fondul AsS = 7850",
          "Contributia individuala a angajatilor la fondul AsS = 7850",
          "Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (5.50%) = 0",
          "Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (5.50%) = 0",
          "Contributia datorata de angajati la fondul CAS = 19625",
          "Contributia individuala a angajatilor la fondul CAS = 19625",
          "Contributie CAS angajator platita in numele angajatului OUG 3/2018 (25.00%) = 0",
          "Contributie CAS angajator platita in numele angajatului ORD 16/2022 (25.00%) = 0"}},
        {"2019 with OUG 114, no Ord. 16: C1, F1 without the Ord. 16 rows", 2019, 1, 1, 0, 10.0,
         {"Contributia datorata de angajati la fondul AsS (10.00%) = 7850",
          "Contributia individuala a angajatilor la fondul AsS (10.00%) = 7850",
          "Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (10.00%) = 0",
          "Contributia datorata de angajati la fondul CAS (25.00%) = 19625",
          "Contributia individuala a angajatilor la fondul CAS (25.00%) = 19625",
          "Contributie CAS angajator platita in numele angajatului OUG 3/2018 (25.00%) = 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        monthOf(c.year, 5);
        GCf_OUG3 = c.oug3;
        GCf_OUG114 = c.oug114;
        GCf_Ord16Din2022 = c.ord16;
        GCf_Ca_AsS = Value(c.healthRate);
        EXPECT_EQ(shown(beforeBlocks(print().cells), parts), c.rows);
    }
}

// From 2019 with OUG 114 and every health amount 0, zero rows off: no health rows,
// but the pension rows of case F1 all the same.
TEST_F(StPlCentTest, CaseF1IsWrittenWhenEverythingIsZero) {
    exec(QStringLiteral("UPDATE pCorvalt SET CiAsS=0, CiCAS=0"));
    const QStringList rows = shown(print().cells, {QStringLiteral("fondul AsS"), QStringLiteral("fondul CAS")});
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Contributia datorata de angajati la fondul CAS (25.00%) = 0"),
                                 QStringLiteral("Contributia individuala a angajatilor la fondul CAS (25.00%) = 0")}));
}

// Technical unemployment of this month and of the previous one (December of the year
// before in January), read from the archive; a work-place filter narrows both.
// The month's monthly band of `percent` while it lives (the tax of the technical
// unemployment is the month's band), the bands before it back afterwards.
struct MonthBand {
    explicit MonthBand(double percent) : kept(GCf_Impo0) {
        ValueMatrix b(5, 1);
        for (int r = 0; r < 5; ++r) b(r, 0) = Value(0.0);
        b(1, 0) = Value(99999999.0);
        b(3, 0) = Value(percent);
        GCf_Impo0 = b;
    }
    ~MonthBand() { GCf_Impo0 = kept; }
    ValueMatrix kept;
};

TEST_F(StPlCentTest, TechnicalUnemploymentOfThisAndThePreviousMonth) {
    const MonthBand band(10);
    monthOf(2024, 1);
    exec(QStringLiteral("UPDATE pExtensii SET LeiSoTeh=1000") + at(liststesting::kPopescu));
    // December 2023, archived: Popescu (work place 1) 500, Ionescu (work place 2) 300.
    for (const auto& [marca, lm, lei] : {std::tuple{liststesting::kPopescu, 1, 500}, std::tuple{liststesting::kIonescu, 2, 300}}) {
        exec(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, InAct, ScutImpA) VALUES "
                            "(1, 2023, 12, %1, %2, 0, 0)")
                 .arg(marca)
                 .arg(lm));
        exec(QStringLiteral("INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, LeiSoTeh) VALUES (1, 2023, 12, %1, %2)")
                 .arg(marca)
                 .arg(lei));
    }
    const QStringList parts = {QStringLiteral("somaj tehnic"), QStringLiteral("AsS de plata"),
                               QStringLiteral("CAS de plata"), QStringLiteral("Impozit de plata")};
    // This month, Popescu's 1000: health 100, pension 250, tax 10 % of 650 = 65.
    // December: health 50 + 30 = 80, pension 125 + 75 = 200, tax 33 (32.5) + 20
    // (20.5 rounds half up to 21? no: 300 - 30 - 75 = 195, 19.5 -> 20) = 53.
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{
                  "Contributia individuala la fondul AsS calculata pe somaj tehnic pentru 1/2024 = 100",
                  "Contributia individuala la fondul AsS calculata pe somaj tehnic pentru 12/2023 = 80",
                  "Contributia individuala a angajatilor la fondul AsS de plata = 7830",
                  "Contributia individuala la fondul CAS calculata pe somaj tehnic pentru 1/2024 = 250",
                  "Contributia individuala la fondul CAS calculata pe somaj tehnic pentru 12/2023 = 200",
                  "Contributia individuala a angajatilor la fondul CAS de plata = 19575",
                  "Impozit calculat pe somaj tehnic pentru 1/2024 = 65",
                  "Impozit calculat pe somaj tehnic pentru 12/2023 = 53",
                  "Impozit de plata = 5093",
              }));
    // Work place 1 only: Popescu alone, this month and December. The person sums
    // of work place 1: CiAsS 600 + 1500 + 300 + 370 = 2770 (Popescu, VIP, Dobre,
    // Enache), CiCAS 1500 + 3750 + 750 + 925 = 6925, tax 390 + 975 + 195 + 241 = 1801.
    state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("1"));
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{
                  "Contributia individuala la fondul AsS calculata pe somaj tehnic pentru 1/2024 = 100",
                  "Contributia individuala la fondul AsS calculata pe somaj tehnic pentru 12/2023 = 50",
                  "Contributia individuala a angajatilor la fondul AsS de plata = 2720",
                  "Contributia individuala la fondul CAS calculata pe somaj tehnic pentru 1/2024 = 250",
                  "Contributia individuala la fondul CAS calculata pe somaj tehnic pentru 12/2023 = 125",
                  "Contributia individuala a angajatilor la fondul CAS de plata = 6800",
                  "Impozit calculat pe somaj tehnic pentru 1/2024 = 65",
                  "Impozit calculat pe somaj tehnic pentru 12/2023 = 33",
                  "Impozit de plata = 1769",
              }));
    // The employer's top-up of Ord. 16/2022 on Popescu (pension 30, health 12) is paid
    // over with the rest, as the OUG 3/2018 transfer is: 2720 + 12 = 2732 and
    // 6800 + 30 = 6830.
    exec(QStringLiteral("UPDATE pCorvalt SET CAS_ORD162022=30, CASS_ORD162022=12") + at(liststesting::kPopescu));
    EXPECT_EQ(shown(print().cells, {QStringLiteral("AsS de plata"), QStringLiteral("CAS de plata")}),
              (QStringList{"Contributia individuala a angajatilor la fondul AsS de plata = 2732",
                           "Contributia individuala a angajatilor la fondul CAS de plata = 6830"}));
    // The database's switch turns the rows off.
    const liststesting::ClientFunction off(QStringLiteral("Corvalt_CuSomajTehnic_Covid"),
                                           [](const std::vector<Value>&) { return Value(0); });
    EXPECT_TRUE(shown(print().cells, parts).isEmpty());
}

// The tax on technical unemployment is the month's band, as the configuration holds it,
// not a constant 10 %: Popescu's 1000 less health 100 and pension 250 leaves 650; a band
// of 10 % gives 65, one of 16 % (the flat tax of 2005 to 2017) 104.
TEST_F(StPlCentTest, TechnicalUnemploymentIsTaxedAtTheMonthsBand) {
    monthOf(2024, 1);
    exec(QStringLiteral("UPDATE pExtensii SET LeiSoTeh=1000") + at(liststesting::kPopescu));
    for (const auto& [percent, tax] : {std::pair{10.0, "65"}, std::pair{16.0, "104"}}) {
        SCOPED_TRACE(percent);
        const MonthBand band(percent);
        EXPECT_EQ(shown(print().cells, {QStringLiteral("Impozit calculat pe somaj tehnic pentru 1/2024")}),
                  QStringList{QStringLiteral("Impozit calculat pe somaj tehnic pentru 1/2024 = ") + QLatin1String(tax)});
    }
}

// The deductions row by union fee and dependants' insurance; a dependants' sum above
// 32767 is held whole, and a filter narrows it.
TEST_F(StPlCentTest, DeductionsByUnionFeeAndDependants) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* filterLM;
        QStringList rows;
    };
    const QStringList parts = {QStringLiteral("RETINERI"), QStringLiteral("retineri"), QStringLiteral("dependenti")};
    const std::vector<Case> cases = {
        {"fee 25, deductions 400, dependants 100", [] {}, nullptr,
         {"Alte datorii si retineri / Cotizatie sindicat = 300 / 25", "Asigurare dependenti = 100"}},
        {"no fee, no dependants",
         [] {
             exec(QStringLiteral("UPDATE pExtensii SET CotSind=0"));
             exec(QStringLiteral("DELETE FROM pDatorii WHERE Cod_Dato=99"));
         },
         nullptr, {"RETINERI, din care = 400"}},
        {"dependants above 32767",
         [] {
             exec(QStringLiteral("UPDATE pExtensii SET CotSind=0"));
             debt(3, liststesting::kIonescu, 99, 40000);
             exec(QStringLiteral("UPDATE pCorvalt SET Retineri=50000") + at(liststesting::kIonescu));
         },
         nullptr, {"RETINERI, din care = 50000", "Asigurare dependenti = 40000"}},
        // Popescu (work place 1) pays 70 for dependants as well: work place 1 keeps his
        // 70 of the 40070.
        {"a work-place filter narrows the dependants",
         [] {
             exec(QStringLiteral("UPDATE pCorvalt SET Retineri=70") + at(liststesting::kPopescu));
             exec(QStringLiteral("UPDATE pExtensii SET CotSind=5") + at(liststesting::kPopescu));
             debt(4, liststesting::kPopescu, 99, 70);
         },
         "1", {"Alte datorii si retineri / Cotizatie sindicat = 0 / 5", "Asigurare dependenti = 70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        state().tick(QStringLiteral("ck_Filt(1)"), c.filterLM != nullptr);
        if (c.filterLM) state().text(QStringLiteral("DBtx_LocM"), QLatin1String(c.filterLM));
        EXPECT_EQ(shown(print().cells, parts), c.rows);
    }
}

// The rest to pay by card: from the extension rows, else from the persons with a bank.
// The total is the whole rest to pay, in cash and by card, whichever way the card part
// is kept.
TEST_F(StPlCentTest, CardRestFromTheExtensionOrFromTheBankedPersons) {
    const QStringList parts = {QStringLiteral("Rest de plata"), QStringLiteral("rest de plata")};
    // Card amounts kept apart (Marin 2164, Georgescu 4738): the pay rows' rests 31876
    // and the card rests 6902 make 38778.
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{"Rest de plata pe card LUNA CURENTA = 6902", "Total rest de plata LUNA CURENTA = 38778"}));
    // No card amount kept: the positive rests of Popescu, Ionescu and Radu, who have a
    // bank: 3510 + 1632 + 11700 = 16842 go by card, out of the pay rows' 31876, which
    // is the total (the card rests now 0).
    exec(QStringLiteral("UPDATE pExtensii SET RestPlCard=0"));
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{"Rest de plata pe card LUNA CURENTA = 16842", "Total rest de plata LUNA CURENTA = 31876"}));
}

// Salariu de baza 1 and 2 of bonus mode 4: components in the bonus base (slots 0 and
// 2: 59500 + 801) on top of sSalar (61101), the others (400 + 250 + 150) apart.
TEST_F(StPlCentTest, BaseSalaryRowsOfBonusMode4) {
    GCf_ModKSpor = Value(int32_t(4));
    GCf_SBz(5, 0) = Value(1.0);
    GCf_SBz(5, 2) = Value(1.0);
    const QStringList parts = {QStringLiteral("Salariu de baza")};
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{"Salariu de baza 1 = 121402", "Salariu de baza 2 (suma compens.) = 800"}));
    liststesting::UseComponents({});
    EXPECT_EQ(shown(print().cells, parts),
              (QStringList{"Salariu de baza 1 = 61101", "Salariu de baza 2 (suma compens.) = 0"}));
}

// Under the 2010 law the gross rows come in two, and in English with empty texts.
TEST_F(StPlCentTest, ReducedGrossRowsAndTheirEmptyEnglishTexts) {
    GCf_DimBrutL118 = 1;
    exec(QStringLiteral("UPDATE pCorvalt SET ValBrutDimL118=100, ValCastigBrutDimL118=200") +
         at(liststesting::kPopescu));
    auto grossRows = [](const QString& dump) {
        QStringList out;
        for (const Row& r : rowsOf(dump))
            if (r.amount == QLatin1String("78600") || r.amount == QLatin1String("78700") ||
                r.amount == QLatin1String("78500"))
                out << r.text + QStringLiteral(" = ") + r.amount;
        return out;
    };
    EXPECT_EQ(grossRows(beforeBlocks(print().cells)), (QStringList{"Brut = 78600", "Brut dim. cf. L118/2010 (25%) = 78500",
                                                     "Castig brut = 78700",
                                                     "Castig brut dim. cf. L118/2010 (25%) = 78500"}));
    EXPECT_EQ(grossRows(beforeBlocks(print(true).cells)), (QStringList{" = 78600", " = 78500", " = 78700", " = 78500"}));
}

// A statement made to fail: its row shows 0, the rest goes on and the clerk is told
// before the preview that the summary is incomplete. In the itemised edition a
// failure from the debts breakdown on ends the summary without preview.
TEST_F(StPlCentTest, AFailingStatementShowsZeroAndTheClerkIsTold) {
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME COLUMN SalBz3 TO SalBz3_x"));
    auto p = print();
    EXPECT_EQ(p.previews, 1);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].startsWith(QStringLiteral("Centralizatorul este incomplet"))) << p.boxes[0].toStdString();
    // The component row of slot 3 shows 0 and the next component follows; the
    // prorated components stop at slot 3 (their own rule), the bonus rows go on.
    const QStringList rows = shown(p.cells, {QStringLiteral("Sp.toxic"), QStringLiteral("Ind.hrana"),
                                             QStringLiteral("Spor vechime")});
    EXPECT_EQ(rows, (QStringList{"   -   Sp.toxic = 0", "   -   Ind.hrana = 250", "   -   Spor vechime = 300"}));

    exec(QStringLiteral("ALTER TABLE pExtensii RENAME COLUMN SalBz3_x TO SalBz3"));
    exec(QStringLiteral("ALTER TABLE pCodDat RENAME COLUMN Den_Dato TO Den_Dato_x"));
    p = print();
    EXPECT_EQ(p.previews, 1) << "the standard edition does not read the debts by kind";
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    GCf_ModCReal = Value(int32_t(99));
    p = print();
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].startsWith(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsStPlCent")))
        << p.boxes[0].toStdString();
    EXPECT_TRUE(std::any_of(host.logs.begin(), host.logs.end(), [](const auto& l) {
        return l.level == HostServices::LogError && l.context == QLatin1String("frm_CfgLst1::LsStPlCent") &&
               l.message.contains(QLatin1String("den_dato"), Qt::CaseInsensitive);
    }));
}

// A month whose parameters were never typed (the rows as the unit's creation left
// them): the rates and choices the summary shows or tests read as 0, and the summary
// comes to its preview instead of ending on the first of them.
TEST_F(StPlCentTest, ParametersNeverTypedReadAsZero) {
    for (corvalt::Value* v : {&GCf_C_CASinConstructii, &GCf_ModKSpor, &GCf_ModCReal, &GCf_SoTehScAjat,
                              &GCf_CASComExam, &GCf_PremVacImpSep, &GCf_PremAnImpSep, &GCf_CuPremCadou})
        *v = corvalt::Value::null();
    const auto p = print();
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
}

// ---- Pages ----

// A summary of three pages: each page starts after a full one, and LsPageRows holds
// 3 and the first row of the last page.
TEST_F(StPlCentTest, ThreePagesAndTheirStartRows) {
    const liststesting::ClientFunction zero(QStringLiteral("Corvalt_CentralizatorSiZero"),
                                            [](const std::vector<Value>&) { return Value(1); });
    state().id(QStringLiteral("DBcb_Spat"), Value(int32_t(2))).id(QStringLiteral("DBcb_DimFont"), Value(int32_t(3)));
    const auto p = print();
    ASSERT_EQ(p.rowStarts.size(), 3u) << "pick a font and spacing that give three pages";
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, p.rowStarts[2]}));
    // Every page but the first starts with a numbered summary row.
    for (size_t i = 1; i < p.rowStarts.size(); ++i) {
        const auto rows = rowsOf(p.cells);
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.row == p.rowStarts[i]; });
        ASSERT_NE(it, rows.end());
        EXPECT_FALSE(it->number.isEmpty());
    }
}

// The page check before each row: the row that would fall on a full page starts the
// next one, and the page gives its header rows back.
TEST_F(StPlCentTest, ARowThatNoLongerFitsStartsTheNextPage) {
    modLsStPl::CentCursor c;
    c.grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
    c.grid->InsertCols(1, 5);
    c.grid->InsertRows(1, 3);
    c.rowsPerPage = 6;
    c.rowsLeft = 6 - 3;
    c.rowHeight = 200;
    for (int i = 0; i < 3; ++i) c.put(QStringLiteral("r"), Currency::fromInt(i));
    EXPECT_EQ(c.pageStart, 3);
    EXPECT_EQ(c.rowsLeft, 0);
    c.put(QStringLiteral("r"), Currency::fromInt(-150));
    EXPECT_EQ(c.row, 7);
    EXPECT_EQ(c.pageStart, 7);
    EXPECT_EQ(c.rowsLeft, 6 - 2 - 1);
    EXPECT_EQ(c.nr, 4);
    EXPECT_EQ(c.grid->GetCellValue(7, 1), QStringLiteral("4"));
    EXPECT_EQ(c.grid->GetCellValue(7, 5), QStringLiteral("-150"));
    // A heading leaves column 1 empty and does not count.
    c.heading(QStringLiteral("titlu"));
    c.put(QStringLiteral("r"), Currency::fromDouble(12.75));
    EXPECT_EQ(c.grid->GetCellValue(8, 1), QString());
    EXPECT_EQ(c.grid->GetCellValue(9, 1), QStringLiteral("5"));
    EXPECT_EQ(c.grid->GetCellValue(9, 5), QStringLiteral("13"));
}

// ---- Signatures and bonus rows ----

TEST_F(StPlCentTest, SignatureRowsByRolesAndFooterChoice) {
    struct Case {
        const char* name;
        const char* set;
        bool footer;
        int inserted;
        QStringList cells;  // "<row offset> C<col> <text>"
    };
    const std::vector<Case> cases = {
        {"roles 1 and 2", "Semn1='Director', NumeSemn1='Ion', Semn2='Contabil', NumeSemn2='Ana', Semn3=NULL, Semn4=NULL, Semn5=NULL",
         false, 6, {"0 C2 Director", "0 C4 Contabil", "1 C2 Ion", "1 C4 Ana"}},
        {"role 5 only", "Semn1=NULL, Semn2='', Semn3=NULL, Semn4=NULL, Semn5='Casier', NumeSemn5='Dan'", false, 9,
         {"6 C2 Casier", "7 C2 Dan"}},
        {"in the footer", "Semn1='Director'", true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE CFGCorvalt SET ") + QLatin1String(c.set) + QStringLiteral(" WHERE CodNod=1"));
        state().tick(QStringLiteral("ck_SemnInFooter"), c.footer);
        modLsStPl::CentCursor cursor;
        cursor.grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsUtils::ClearListGrid(cursor.grid);
        cursor.grid->InsertCols(1, 5);
        cursor.grid->InsertRows(1, 4);
        modLsStPl::PutCent_Semnaturi(cursor);
        EXPECT_EQ(cursor.grid->GetRowCount(), 4 + c.inserted);
        QStringList cells;
        for (int r = 6; r <= cursor.grid->GetRowCount(); ++r)
            for (int col = 1; col <= 5; ++col)
                if (!cursor.grid->GetCellValue(r, col).isEmpty())
                    cells << QStringLiteral("%1 C%2 %3").arg(r - 6).arg(col).arg(cursor.grid->GetCellValue(r, col));
        EXPECT_EQ(cells, c.cells);
    }
}

// The bonus rows of their own routines: slot 29 merged into slot 3 or not, hours "H".
TEST_F(StPlCentTest, BonusRowsWithHoursAndTheMergedSlot) {
    modLsStPl::CentCursor c;
    c.grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
    c.grid->InsertCols(1, 5);
    c.grid->InsertRows(1, 3);
    c.rowsPerPage = 50;
    c.rowsLeft = 47;
    exec(QStringLiteral("UPDATE pExtensii SET Ore_Sp0=40") + at(liststesting::kPopescu));
    auto lines = [&c](int from) {
        QStringList out;
        for (int r = from; r <= c.grid->GetRowCount(); ++r)
            out << c.grid->GetCellValue(r, 2) + QLatin1Char('|') + c.grid->GetCellValue(r, 4) + QLatin1Char('|') +
                       c.grid->GetCellValue(r, 5);
        return out;
    };
    modLsStPl::PutCent_SporPerm(0, QString(), c.grid, c.rowsPerPage, c.headerRows, c.rowsNeeded, c.pageStart,
                                c.rowsLeft, c.row, c.textCol, c.nr, c.rowHeight);
    EXPECT_EQ(lines(4), QStringList{"   -   Spor vechime|40 H|300"});
    modLsStPl::PutCent_SporNepe(0, QString(), c.grid, c.rowsPerPage, c.headerRows, c.rowsNeeded, c.pageStart,
                                c.rowsLeft, c.row, c.textCol, c.nr, c.rowHeight, 1);
    EXPECT_EQ(lines(5), QStringList{"   -   Spor noapte|12 H|170"});
    modLsStPl::PutCent_SporNepe(0, QString(), c.grid, c.rowsPerPage, c.headerRows, c.rowsNeeded, c.pageStart,
                                c.rowsLeft, c.row, c.textCol, c.nr, c.rowHeight, 0);
    EXPECT_EQ(lines(6), (QStringList{"   -   Spor noapte|12 H|120", "   -   Spor weekend||50"}));
    EXPECT_EQ(c.nr, 4);
}

// ---- The statements ----

TEST_F(StPlCentTest, SumQueriesOfTheCurrentAndTheArchivedMonth) {
    QString ps = modLsStPl::GetSqlSumeCentPs();
    EXPECT_TRUE(ps.endsWith(QStringLiteral(" AND Ps.InAct = 0 "))) << ps.right(60).toStdString();
    EXPECT_TRUE(ps.contains(QStringLiteral(" FROM pCorvalt Ps ")));
    EXPECT_TRUE(ps.contains(QStringLiteral("from pArhExtensii ex inner join pArhCorvalt ps")));
    EXPECT_TRUE(ps.contains(QStringLiteral("and ex.Anul = 2024 and ex.Luna = 4")));
    EXPECT_TRUE(modLsStPl::GetSqlSumeCentEx().endsWith(modLsStPl::CentSumsGroupBy()));
    liststesting::UseListConfiguration(true);
    GCf_L_s = 1;
    ps = modLsStPl::GetSqlSumeCentPs();
    EXPECT_TRUE(ps.contains(QStringLiteral(" FROM pArhCorvalt Ps ")));
    EXPECT_TRUE(ps.contains(QStringLiteral("inner join pArhPerson PN on Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca "
                                           " AND Ps.Anul = Pn.Anul AND Ps.Luna = Pn.Luna ")));
    EXPECT_TRUE(ps.contains(QStringLiteral("and ex.Anul = 2023 and ex.Luna = 12"))) << "January reads December";
    const QString card = modLsStPl::GetRestPlCard();
    EXPECT_TRUE(card.contains(QStringLiteral("INNER JOIN pPerson Pn"))) << "the current person table";
    EXPECT_TRUE(card.contains(QStringLiteral("FROM pArhCorvalt Ps")));
}

// The person sums take the window's two check boxes; the component rows do not.
TEST_F(StPlCentTest, TheCheckBoxFiltersNarrowThePersonSumsOnly) {
    const QStringList parts = {QStringLiteral("Salarii de baza"), QStringLiteral("Salar baza")};
    state().tick(QStringLiteral("ck_FaraPersNoi"));
    // Enache (3000, joined in June) out of the person sums only.
    EXPECT_EQ(shown(print().cells, parts), (QStringList{"   -   Salar baza = 59500", "Salarii de baza (sume brute) = 58101",
                                                         "   -   Salar baza = 56100"}));
    state().tick(QStringLiteral("ck_FaraPersNoi"), false).tick(QStringLiteral("ck_CuRestPlata"));
    // Toma (8400, nothing to pay) out.
    EXPECT_EQ(shown(print().cells, parts), (QStringList{"   -   Salar baza = 59500", "Salarii de baza (sume brute) = 52701",
                                                         "   -   Salar baza = 56100"}));
}

// The insurance certificates' row goes to the sick-leave block when its box is ticked.
TEST_F(StPlCentTest, InsuranceCertificatesRowFollowsItsBox) {
    const liststesting::ClientFunction zero(QStringLiteral("Corvalt_CentralizatorSiZero"),
                                            [](const std::vector<Value>&) { return Value(1); });
    const QStringList parts = {QStringLiteral("platite de asigurari")};
    EXPECT_EQ(shown(print().cells, parts), QStringList{"Foi de boala platite de asigurari = 0"});
    state().tick(QStringLiteral("ck_OreNemotivate"));
    EXPECT_TRUE(shown(print().cells, parts).isEmpty());
}

// The bank filter reaches the unit totals too: bank 10 holds Popescu and Radu, whose
// pension contributions are 1500 + 5000, with no statement refused.
TEST_F(StPlCentTest, TheBankFilterNarrowsTheUnitTotals) {
    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    const auto p = print();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown(p.cells, {QStringLiteral("individuala a angajatilor la fondul CAS")}),
              QStringList{"Contributia individuala a angajatilor la fondul CAS (25.00%) = 6500"});
}

// The whole summary of May 2024 with every closing block the month has
// (golden/stplcent/DERIVATION.md, "ro_2024_blocks.txt"): the sick-leave block of a
// certificate of Popescu, the employer block, the solidarity fund (mode 2) from the
// program's own head count, the Law 346/2004 average of the client's function and a
// D112 obligation of the month, in Romanian and in English.
TEST_F(StPlCentTest, WholeSummaryWithEveryClosingBlock) {
    const QString date34 = GCf_DataOUG34;
    const int16_t solidarity = GCf_CuFdSolidaritate;
    GCf_DataOUG34 = QStringLiteral("'2024-01-01'");
    GCf_CuFdSolidaritate = 2;
    exec(QStringLiteral("UPDATE pCorvalt SET LB_CAS=800") + at(liststesting::kPopescu));
    exec(QStringLiteral("UPDATE pPerson SET Handic=1 WHERE Cod_Unit=1 AND Marca=%1").arg(liststesting::kPopescu));
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, codias, Aviz, incontin, se_ccm, "
                        "nr_ccm, d_sffb, zba, lba, lba_diferente, zbu, lbu, lbu_diferente) VALUES (1, 2024, 5, %1, 0, "
                        "'01', 0, 0, 'A', '1', '2024-05-10', 5, 800, 0, 0, 0, 0)")
             .arg(liststesting::kPopescu));
    exec(QStringLiteral("INSERT INTO pXD2011_NomCreanteFiscale (cod, denumire, denumireeng, valabil_dela) VALUES "
                        "(602, 'CAS datorat', 'CAS due', '2016-01-01')"));
    exec(QStringLiteral("INSERT INTO pXD2011_A1_Creante (Cod_Unit, An, luna, codoblig, datorat, deductibil, a_scutit, "
                        "plata) VALUES (1, 2024, 5, 602, 100, 30, 0, 70)"));
    liststesting::ClientFunction law346(QStringLiteral("CalculNumarMediuSalariati_Legea346Din2004"),
                                        [](const std::vector<Value>&) { return Value(12.5); });
    for (const auto& [english, file] : std::vector<std::pair<bool, const char*>>{{false, "ro_2024_blocks.txt"},
                                                                                 {true, "en_2024_blocks.txt"}}) {
        SCOPED_TRACE(file);
        // The sub-type first: choosing it sets the options back.
        state().type(0, english ? 314 : 7);
        english_ = english;
        state().tick(QStringLiteral("ck_OreNemotivate"), true);
        const auto p = print(english);
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(file)));
    }
    GCf_DataOUG34 = date34;
    GCf_CuFdSolidaritate = solidarity;
}

// In the host: a month without any employee that matches shows only the status text.
class StPlCentHostedTest : public liststest::HostedListTest {};

TEST_F(StPlCentHostedTest, NoMatchingEmployeeGivesOnlyTheStatusText) {
    run();
    ASSERT_TRUE(window);
    liststesting::ListState(window).type(0, 7).tick(QStringLiteral("ck_FiltMarca")).text(QStringLiteral("DBtx_Marca"),
                                                                                         QStringLiteral("555"));
    const auto p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    EXPECT_FALSE(zhost->busy());
}

}  // namespace
}  // namespace corvalt::lists::stplcenttest
