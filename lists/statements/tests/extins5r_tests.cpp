// The five-row extended statement printed from the list window over the list
// fixture: the header of the smallest statement against a dump written by hand, the
// header's cells that each configuration moves, adds or takes away, Popescu's person
// block and the general total, every value under its caption, the driver's
// differences from the four-row statement, and the expanded frame.
//
// Derivations: the column plan of the header (row 1 from column 1 to the last column
// of "Functia"; the identity cells of rows 2 to 4 in columns 5 to 7; the components
// in 8-9; the output group; the leave group; the slots four to a pair of columns
// from row 2), and for the values the list month of lists/testing/ListFixture.cpp:
// Popescu (employee 1) has SalBaza = Salar 4300, Ore_Zi 8, OreEfLuc 168,
// CastigBrut 6000, CiCAS 1500, CiAsS 600, Impozit 390, RestPlata 3510, function
// 10 "INGINER", network 0 "TESA", employment type 0, contract type 0, class II and
// grade 3, components 3000 (slot 0), 500 (2), 400 (3), 250 (7) and 150 (9). Dump
// lines as the list kit writes them: alignment code 1 shows as C, 2 as R, no call
// (and codes 0 and 4) as L.
#include <algorithm>
#include <map>

#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/ListWindow.h"
#include "platform/print/TabulorGrid.h"
#include "shell/modGenerals.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::extins5rtest {
namespace {

using corvalt::Value;

class Extins5RTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        reset();
    }
    void reset() {
        extinstest::MinimalConfiguration();
        GCf_ModKSpor = Value(int32_t(0));
        GCf_ModCReal = Value(int32_t(0));
        modLsStPl::SuntBrenlow = false;
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
        GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar;2-sec. cumul"));
        GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-[CIM]Contract ind. munca;1-[CD]Determinat"));
        GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-Productie"));
        for (const char* box : {"ck_OreNemotivate", "ck_OreRealizari", "ck_CuOreSpor", "ck_CuZileDelegatii",
                                "ck_CuRealizatNet", "ck_SemnInFooter", "ck_AjutDeces"})
            state().tick(QLatin1String(box), false);
    }
    // Exactly these detail levels on.
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    // The sub-type by its code, the combo holding that one item. Choosing it sets
    // the options as the window does (the production hours ticked, "Ascunde CNP"
    // clear), so a test sets its options after it.
    void select(const char* subType) {
        state().type(0, QString(QLatin1String(subType)).section(QLatin1Char('-'), 0, 0).toInt(), QLatin1String(subType));
    }
    liststesting::Printed print(const char* subType = "2-Extinse (5rd)") {
        select(subType);
        return liststesting::PrintList(window);
    }
};

// The dump's lines of the rows from..to.
QStringList rowsOf(const QString& dump, int from, int to) {
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('R'))) continue;
        const int r = line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt();
        if (r >= from && r <= to) out << line;
    }
    return out;
}

// The first row of the block whose row 1 holds `name` in column 5.
int blockOf(const QString& dump, const QString& name) {
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" C5 ")) && line.endsWith(QLatin1Char('|') + name + QLatin1Char('|')))
            return line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt();
    return -1;
}

// A line of a block: "R<first + row - 1> " and the rest, R# standing for the row.
QString at(int first, int row, const QString& rest) {
    const QString r = QString::number(first + row - 1);
    return QLatin1Char('R') + r + QLatin1Char(' ') + QString(rest).replace(QStringLiteral("R#"), QLatin1Char('R') + r);
}

// The smallest statement, May 2024: no output group, the leave group in 8 to 10,
// the slots from S = 11, fifteen of them; row 1 with "Salar" at 15, "Norma" at 18
// and "Functia" over 20 to 30. Class and grade both in the month: "Clasa/Grad".
const QStringList kSmallestHeader = {
    "R1 C1 R1C1:R2C4 C - |Nivel|",
    "R1 C5 R1C5:R1C9 L - |Nume si prenume|",
    "R1 C10 - L - |Marca|",
    "R1 C11 R1C11:R1C12 L - |CNP|",
    "R1 C13 - L - |Retea|",
    "R1 C14 - L - |Ore/zi|",
    "R1 C15 - L - |Salar|",
    "R1 C16 R1C16:R1C17 L - |SalarBaza|",
    "R1 C18 - L - |Norma|",
    "R1 C20 R1C20:R1C30 L - |Functia|",
    "R2 C5 R2C5:R2C6 C - |TipAngaj.|",
    "R2 C7 - C - |TC|",
    "R2 C8 - L - |Zile|",
    "R2 C9 R2C9:R2C10 L - |LeiConced|",
    "R2 C11 R2C11:R2C12 L - |Diferente|",
    "R2 C13 R2C13:R2C14 L - |CastigBrut|",
    "R2 C15 R2C15:R2C16 L - |DedPerson|",
    "R2 C17 R2C17:R2C18 L - |AltePlati|",
    "R3 C1 R3C1:R3C4 R - |Nr. crt|",
    "R3 C5 - C - |CDT|",
    "R3 C6 R3C6:R3C7 R - |OreEfL.|",
    "R3 C8 - L - |Zile|",
    "R3 C9 R3C9:R3C10 L - |LeiBoalaAn|",
    "R3 C11 R3C11:R3C12 L - |Premii|",
    "R3 C13 R3C13:R3C14 L - |CAS 25,00%|",
    "R3 C15 R3C15:R3C16 L - |DedSindic|",
    "R3 C17 R3C17:R3C18 L - |AlteRetin|",
    "R4 C5 - R - |Clasa/Grad|",
    "R4 C6 R4C6:R4C7 R - |SalEfLuc|",
    "R4 C8 - L - |Zile|",
    "R4 C9 R4C9:R4C10 L - |LeiBoalaAs|",
    "R4 C11 R4C11:R4C12 L - |AlteDrept|",
    "R4 C13 R4C13:R4C14 L - |AsS 10,00%|",
    "R4 C15 R4C15:R4C16 L - |VenitBzClc|",
    "R4 C17 R4C17:R4C18 L - |RestPlata|",
    "R5 C8 - L - |ZBLNp|",
    "R5 C9 R5C9:R5C10 L - |ZInCo|",
    "R5 C11 R5C11:R5C12 L - |Brut|",
    "R5 C13 R5C13:R5C14 L - |VenitNet|",
    "R5 C15 R5C15:R5C16 L - |ImpozitCR|",
};

TEST_F(Extins5RTest, HeaderOfTheSmallestStatement) {
    levels({0});
    const auto p = print();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rowsOf(p.cells, 1, 5).join(QLatin1Char('\n')), kSmallestHeader.join(QLatin1Char('\n')));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |State de plata extinse (5 randuri)|"))) << p.cells.toStdString();
}

// The column count and the first slot column by configuration. The count is the
// larger of the last slot's second column, the minimum (21, 23 with the client's
// ledger, 2 more with the production hours) and the last column of "Functia" in
// row 1 (F + 10: 30, 31 with the ledger, 34 or 35 with the two base sums).
TEST_F(Extins5RTest, ColumnCountCoversRowOneAndTheLastSlot) {
    struct Case {
        const char* name;
        std::function<void()> configure;
        int16_t isBz;
        int firstSlotCol, lastSlotCol, count;
    };
    const std::vector<Case> cases = {
        {"smallest", [] {}, 0, 11, 18, 30},
        {"client ledger", [] { modLsStPl::SuntBrenlow = true; }, 0, 11, 18, 31},
        {"client ledger and hours", [this] {
             modLsStPl::SuntBrenlow = true;
             state().tick(QStringLiteral("ck_OreRealizari"));
         }, 0, 11, 18, 31},
        {"two base sums", [] { GCf_ModKSpor = Value(int32_t(4)); }, 0, 11, 18, 34},
        {"two base sums and ledger", [] {
             GCf_ModKSpor = Value(int32_t(4));
             modLsStPl::SuntBrenlow = true;
         }, 0, 11, 18, 35},
        // Components move S two columns on; piece rate with its hours, three more.
        {"components and piece rate with hours", [this] {
             GCf_CuAcoReg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_OreRealizari"));
         }, -1, 16, 23, 30},
        {"piece rate without hours", [] { GCf_CuAcoReg = Value(int32_t(1)); }, 0, 13, 20, 30},
        {"realisation only", [] { GCf_CuPrReal = Value(int32_t(1)); }, 0, 13, 20, 30},
        // 15 + 4 (75%) + 2 (TM) + 2 (IB) + 2 (reduced hours) + 1 (strike) + 3 (penalties,
        // additions, reductions) + 2 (night) = 31 slots: the last in the eighth pair,
        // 11 + 2 * 7 + 1 = 26; with 41 (ten more) the eleventh pair, 31 + 1 = 32.
        {"thirty-one slots", [] {
             GCf_CuZile75 = 1;
             GCf_CuTM = 1;
             GCf_CuIB = 1;
             GCf_CuOreReduse = 1;
             GCf_CuOreGreva = 1;
             GCf_CuPenal = 1;
             GCf_CuAdaos = 1;
             GCf_CuDimin = 1;
             GCf_CuOreNoapte = 1;
         }, 0, 11, 26, 30},
        {"forty-one slots", [] {
             GCf_CuZile75 = 1;
             GCf_CuTM = 1;
             GCf_CuIB = 1;
             GCf_CuOreReduse = 1;
             GCf_CuOreGreva = 1;
             GCf_CuPenal = 1;
             GCf_CuAdaos = 1;
             GCf_CuDimin = 1;
             GCf_CuOreNoapte = 1;
             GCf_CuPremCadou = 1;
             GCf_CuPremCon = 1;
             GCf_CuPremVac = 1;
             GCf_CuComExam = 1;
             GCf_CuStimul = 1;
             GCf_CuAlteFond = 1;
             GCf_CuPremAn = 1;
         }, 0, 11, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.configure();
        const bool hours = lists::ListWindow(window).Ticked(lists::ctl::ck_OreRealizari);
        const auto plan = modLsStPl::extins::BuildPlan5R(c.isBz != 0, false, hours, 0, 0);
        EXPECT_EQ(plan.firstSlotCol, c.firstSlotCol);
        EXPECT_EQ(plan.lastSlotCol, c.lastSlotCol);
        EXPECT_EQ(modLsStPl::GetColsLsStPlExtins5R(c.isBz), c.count);
    }
}

// The header's cells that a configuration moves, adds or takes away; the rest of
// the smallest statement stands as in HeaderOfTheSmallestStatement.
TEST_F(Extins5RTest, HeaderByConfiguration) {
    struct Case {
        const char* name;
        int year, month;
        const char* subType;
        std::function<void()> configure;
        QStringList present;
        QStringList absent;  // line beginnings that must not be there
    };
    const auto components = [](std::vector<int> inUse) {
        ValueMatrix sbz(7, 30);
        for (int i = 0; i < 30; ++i)
            for (int r = 0; r < 7; ++r) sbz(r, i) = Value(0.0);
        for (int i : inUse) {
            sbz(0, i) = Value(1.0);
            sbz(2, i) = Value(QStringLiteral(" A%1 ").arg(i));
        }
        GCf_SBz = sbz;
    };
    const std::vector<Case> cases = {
        {"client ledger", 2024, 5, "2-Extinse (5rd)", [] {},
         {"R1 C18 - L - |Norma|", "R1 C19 R1C19:R1C20 L - |Ledger SAP|", "R1 C21 R1C21:R1C31 L - |Functia|"},
         {"R1 C20 "}},
        // Sixteen slots: "RestPlata" fills row 5 of the fourth pair; seventeen: it
        // opens the fifth pair alone.
        {"sixteen slots", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuOreGarda = 1; },
         {"R2 C11 R2C11:R2C12 L - |LeiGarda|", "R3 C11 R3C11:R3C12 L - |Diferente|",
          "R5 C17 R5C17:R5C18 L - |RestPlata|"},
         {"R2 C19 "}},
        {"seventeen slots", 2024, 5, "2-Extinse (5rd)",
         [] {
             GCf_CuOreGarda = 1;
             GCf_CuIntre = 1;
         },
         {"R3 C11 R3C11:R3C12 L - |LeiLibP|", "R5 C17 R5C17:R5C18 L - |AlteRetin|",
          "R2 C19 R2C19:R2C20 L - |RestPlata|"},
         {}},
        {"three components", 2024, 5, "10-Ext. cu ISBz (5rd)", [&] { components({0, 2, 3}); },
         {"R2 C8 R2C8:R2C9 C - |A0|", "R3 C8 R3C8:R3C9 C - |A2|", "R4 C8 R4C8:R4C9 C - |A3|",
          "R2 C10 - L - |Zile|", "R2 C13 R2C13:R2C14 L - |Diferente|"},
         {"R5 C8 "}},
        {"four components effective", 2024, 5, "12-Ext. ISBzEf (5rd)", [&] { components({0, 2, 3, 7}); },
         {"R2 C8 R2C8:R2C9 C - |A0 Ef.|", "R5 C8 R5C8:R5C9 C - |A7 Ef.|"}, {}},
        {"five components", 2024, 5, "10-Ext. cu ISBz (5rd)", [&] { components({0, 2, 3, 7, 9}); },
         {"R4 C8 R4C8:R4C9 C - |A3|", "R5 C8 R5C8:R5C9 C - |AlteIndSB|"}, {}},
        {"five components effective", 2024, 5, "12-Ext. ISBzEf (5rd)", [&] { components({0, 2, 3, 7, 9}); },
         {"R2 C8 R2C8:R2C9 C - |A0 Ef.|", "R3 C8 R3C8:R3C9 C - |A2 Ef.|", "R4 C8 R4C8:R4C9 C - |A3 Ef.|",
          "R5 C8 R5C8:R5C9 C - |AlteIndSB Ef.|"},
         {}},
        {"no component active", 2024, 5, "10-Ext. cu ISBz (5rd)", [&] { components(std::vector<int>{}); },
         {"R2 C10 - L - |Zile|"}, {"R2 C8 ", "R3 C8 ", "R4 C8 ", "R5 C8 "}},
        // Piece rate with its hours: E = 8, the group three wide, L = 11.
        {"piece rate with hours", 2024, 5, "2-Extinse (5rd)",
         [this] {
             GCf_CuAcoReg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_OreRealizari"));
         },
         {"R2 C8 - L - |Ore|", "R2 C9 R2C9:R2C10 L - |Acord|", "R3 C8 - L - |Ore|", "R3 C9 R3C9:R3C10 L - |Regie|",
          "R4 C8 - L - |Real%|", "R4 C9 R4C9:R4C10 L - |RealizatEf.|", "R5 C9 R5C9:R5C10 L - |Realizat|",
          "R2 C11 - L - |Zile|", "R2 C14 R2C14:R2C15 L - |Diferente|"},
         {"R5 C8 "}},
        {"piece rate with hours, mechanical", 2024, 5, "2-Extinse (5rd)",
         [this] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_ModCReal = Value(int32_t(200));
             state().tick(QStringLiteral("ck_OreRealizari"));
         },
         {"R5 C8 - L - |Ore|"}, {}},
        {"piece rate without hours", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuAcoReg = Value(int32_t(1)); },
         {"R2 C8 R2C8:R2C9 L - |Acord|", "R3 C8 R3C8:R3C9 L - |Regie|", "R4 C8 R4C8:R4C9 L - |RealizatEf.|",
          "R5 C8 R5C8:R5C9 L - |Realizat|", "R2 C10 - L - |Zile|"},
         {}},
        {"realisation alone", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuPrReal = Value(int32_t(1)); },
         {"R3 C8 R3C8:R3C9 R - |Real%|", "R4 C8 R4C8:R4C9 R - |Realizat|", "R2 C10 - L - |Zile|"}, {"R2 C8 ", "R5 C8 "}},
        {"two base sums", 2024, 5, "2-Extinse (5rd)", [] { GCf_ModKSpor = Value(int32_t(4)); },
         {"R1 C16 R1C16:R1C17 L - |SalarBaza|", "R1 C18 R1C18:R1C19 L - |Salar Baza1|",
          "R1 C20 R1C20:R1C21 L - |Salar Baza2|", "R1 C22 - L - |Norma|", "R1 C24 R1C24:R1C34 L - |Functia|"},
         {"R1 C15 "}},
        {"delegation days", 2024, 5, "2-Extinse (5rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         },
         {"R2 C11 R2C11:R2C12 L - |ZileDeleg|", "R3 C11 R3C11:R3C12 L - |LeiDeleg|"}, {}},
        {"delegation hours", 2024, 5, "2-Extinse (5rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(2));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         },
         {"R2 C11 R2C11:R2C12 L - |Ore Deleg|", "R3 C11 R3C11:R3C12 L - |LeiDeleg|"}, {}},
        {"delegations, box clear", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuDeleg = Value(int32_t(2)); },
         {"R2 C11 R2C11:R2C12 L - |LeiDeleg|"}, {}},
        // A month of 2017 always has the unemployment slot, before the pension's.
        {"unemployment in 2017", 2017, 6, "2-Extinse (5rd)", [] {},
         {"R2 C13 R2C13:R2C14 L - |CastigBrut|", "R3 C13 R3C13:R3C14 L - |Somaj 0,00%|",
          "R4 C13 R4C13:R4C14 L - |CAS 25,00%|"},
         {}},
        {"no unemployment in 2018", 2018, 1, "2-Extinse (5rd)", [] {}, {"R3 C13 R3C13:R3C14 L - |CAS 25,00%|"}, {}},
        {"unemployment with a rate", 2024, 5, "2-Extinse (5rd)", [] { GCf_Ca_Som = Value(0.5); },
         {"R3 C13 R3C13:R3C14 L - |Somaj 0,50%|"}, {}},
        // Tickets after VenitNet (5, 13-14).
        {"tickets without food allowance", 2024, 5, "2-Extinse (5rd)", [] { GCf_TichMasaImpoz = 1; },
         {"R2 C15 R2C15:R2C16 L - |Val Tichete|", "R3 C15 R3C15:R3C16 L - |DedPerson|"}, {}},
        {"tickets with food allowance", 2024, 5, "2-Extinse (5rd)",
         [] {
             GCf_TichMasaImpoz = 1;
             GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(3000000);
             GCf_denlistetichetcadou = Value(QStringLiteral("Tichete"));
         },
         {"R2 C15 R2C15:R2C16 L - |IndHrana|", "R3 C15 R3C15:R3C16 L - |Tichete|"}, {}},
        {"grade only", 2024, 5, "2-Extinse (5rd)", [] { DBConn->Execute(QStringLiteral("UPDATE pExtensii SET Clasa='  '")); },
         {"R4 C5 - R - |Gradatia|"}, {}},
        {"neither class nor grade", 2024, 5, "2-Extinse (5rd)",
         [] { DBConn->Execute(QStringLiteral("UPDATE pExtensii SET Clasa=NULL, Gradatia=''")); }, {}, {"R4 C5 "}},
        {"caption functions", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuStudPl = 1; },
         {"R3 C6 R3C6:R3C7 R - |Ore lucrate|", "R4 C6 R4C6:R4C7 R - |Salar efectiv|",
          "R2 C11 R2C11:R2C12 L - |Studii platite|"},
         {}},
        {"caption functions absent", 2024, 5, "2-Extinse (5rd)", [] { GCf_CuStudPl = 1; },
         {"R3 C6 R3C6:R3C7 R - |OreEfL.|", "R2 C11 R2C11:R2C12 L - |StudiiPl|"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBConn = liststesting::CreateListDatabase();
        liststesting::UseListConfiguration();
        reset();
        if (c.year != liststesting::kYear || c.month != liststesting::kMonth) {
            liststesting::CopyWorkingMonth(*DBConn, c.year, c.month);
            GCf_A_s = int16_t(c.year);
            GCf_L_s = int16_t(c.month);
        }
        std::unique_ptr<liststesting::ClientObjects> clientObjects;
        if (QLatin1String(c.name) == QLatin1String("client ledger"))
            clientObjects = std::make_unique<liststesting::ClientObjects>(*DBConn);
        std::unique_ptr<liststesting::ClientFunction> client;
        if (QLatin1String(c.name) == QLatin1String("caption functions"))
            client = std::make_unique<liststesting::ClientFunction>(
                QStringLiteral("Corvalt_NumeCampStatPlata"), [](const std::vector<Value>& a) {
                    const QString f = a.empty() ? QString() : a[0].toText();
                    if (f == QLatin1String("OreEfL")) return Value(QStringLiteral("Ore lucrate"));
                    if (f == QLatin1String("SalEfLuc")) return Value(QStringLiteral("Salar efectiv"));
                    return Value(QStringLiteral("Studii platite"));
                });
        levels({0});
        select(c.subType);
        state().tick(QStringLiteral("ck_OreRealizari"), false);
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        const QStringList header = rowsOf(p.cells, 1, 5);
        for (const QString& line : c.present)
            EXPECT_TRUE(header.contains(line)) << line.toStdString() << "\n" << header.join('\n').toStdString();
        for (const QString& start : c.absent)
            for (const QString& line : header) EXPECT_FALSE(line.startsWith(start)) << line.toStdString();
    }
}

// Popescu's block in the smallest statement, rows 6 to 10, whole: row 1 with the
// identity (number 1, the name over 5-9, the employee number, the personal code
// over 11-12 centred, the network, " 8/ 0" as Str writes the daily and normal hours,
// Salar and SalBaza 4300, Norma 1 in "#0.00", the function over 20-30); below, under
// the captions of kSmallestHeader: the employment and contract types in capitals
// (the contract's first five characters), "X" for no deductions, the hours 168, the
// class and grade "II/3", the leave group, and the cycle with CastigBrut 6000, CiCAS
// 1500, CiAsS 600, RestPlata 3510 and Impozit 390. Every amount the fixture does not
// write is 0 (the columns' default), and the cycle writes its zeros.
TEST_F(Extins5RTest, PersonBlockOfTheSmallestStatement) {
    levels({0});
    select("2-Extinse (5rd)");
    state().order(2);  // by employee number: Popescu first, in rows 6 to 10
    const auto p = liststesting::PrintList(window);
    ASSERT_EQ(blockOf(p.cells, QStringLiteral("Popescu Ion")), 6) << p.cells.toStdString();
    const QStringList expected = {
        "R6 C3 R6C3:R6C4 R - |1|",
        "R6 C5 R6C5:R6C9 L - |Popescu Ion|",
        "R6 C10 - R - |1|",
        "R6 C11 R6C11:R6C12 C - |1800101400011|",
        "R6 C13 - L - |TESA|",
        "R6 C14 - C - | 8/ 0|",
        "R6 C15 - R - |4300|",
        "R6 C16 R6C16:R6C17 R - |4300|",
        "R6 C18 - R - |1,00|",
        "R6 C20 R6C20:R6C30 L - |INGINER|",
        "R7 C5 R7C5:R7C6 C - |DE BAZA|",
        "R7 C7 - C - |[CIM]|",
        "R7 C8 - R - |0|",
        "R7 C9 R7C9:R7C10 R - |0|",
        "R7 C11 R7C11:R7C12 R - |0|",
        "R7 C13 R7C13:R7C14 R - |6000|",
        "R7 C15 R7C15:R7C16 R - |0|",
        "R7 C17 R7C17:R7C18 R - |0|",
        "R8 C5 - C - |X|",
        "R8 C6 R8C6:R8C7 R - |168|",
        "R8 C8 - R - |0|",
        "R8 C9 R8C9:R8C10 R - |0|",
        "R8 C11 R8C11:R8C12 R - |0|",
        "R8 C13 R8C13:R8C14 R - |1500|",
        "R8 C15 R8C15:R8C16 R - |0|",
        "R8 C17 R8C17:R8C18 R - |0|",
        "R9 C5 - R - |II/3|",
        "R9 C6 R9C6:R9C7 R - |0|",
        "R9 C8 - R - |0|",
        "R9 C9 R9C9:R9C10 R - |0|",
        "R9 C11 R9C11:R9C12 R - |0|",
        "R9 C13 R9C13:R9C14 R - |600|",
        "R9 C15 R9C15:R9C16 R - |0|",
        "R9 C17 R9C17:R9C18 R - |3510|",
        "R10 C8 - R - |0|",
        "R10 C9 R10C9:R10C10 R - |0|",
        "R10 C11 R10C11:R10C12 R - |0|",
        "R10 C13 R10C13:R10C14 R - |0|",
        "R10 C15 R10C15:R10C16 R - |390|",
    };
    EXPECT_EQ(rowsOf(p.cells, 6, 10).join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
}

// Popescu's cells under the switches that move or limit them.
TEST_F(Extins5RTest, PersonCellsByConfiguration) {
    struct Case {
        const char* name;
        const char* subType;
        std::function<void()> configure;
        QStringList expected;  // "block row|rest of the dump line"
        QStringList absent;    // "block row|line beginning"
    };
    const std::vector<Case> cases = {
        {"hide the personal code", "2-Extinse (5rd)", [this] { state().tick(QStringLiteral("ck_OreNemotivate")); },
         {}, {"1|C11 "}},
        // Five components: the first three, then AlteIndSB (250 + 150) in row 5.
        {"five components", "10-Ext. cu ISBz (5rd)", [] { liststesting::UseComponents({0, 2, 3, 7, 9}); },
         {"2|C8 R#C8:R#C9 R - |3000|", "3|C8 R#C8:R#C9 R - |500|", "4|C8 R#C8:R#C9 R - |400|",
          "5|C8 R#C8:R#C9 R - |400|"},
         {}},
        {"four components", "10-Ext. cu ISBz (5rd)", [] { liststesting::UseComponents({0, 2, 3, 7}); },
         {"5|C8 R#C8:R#C9 R - |250|"}, {}},
        // The realisation percentage as read, no limit; the hours column only with
        // the box ticked.
        {"piece rate and realisation with hours", "2-Extinse (5rd)",
         [this] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
             state().tick(QStringLiteral("ck_OreRealizari"));
             exec(QStringLiteral("UPDATE pExtensii SET ProcReal=112.5, LeiReal=700, OreAcord=10 WHERE Marca=1"));
         },
         {"2|C8 - R - |10|", "4|C8 - R - |112,50|", "4|C9 R#C9:R#C10 R - |700|"}, {"5|C8 "}},
        {"piece rate, no acord", "2-Extinse (5rd)",
         [this] {
             GCf_CuAcoReg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_OreRealizari"));
         },
         {"4|C8 - R - |0,00|"}, {}},
        {"realisation alone", "2-Extinse (5rd)",
         [] {
             GCf_CuPrReal = Value(int32_t(1));
             exec(QStringLiteral("UPDATE pExtensii SET ProcReal=112.5, LeiReal=700 WHERE Marca=1"));
         },
         {"3|C8 R#C8:R#C9 R - |112,50|", "4|C8 R#C8:R#C9 R - |700|"}, {}},
        // Overtime: each field made whole, halves to even: 2.5 gives 2, 3.5 gives 4.
        {"overtime 2.5", "2-Extinse (5rd)",
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=2.5, OreSup1=0, OreSup2=0, LeiSupli=55 WHERE Marca=1"));
         },
         {"2|C11 R#C11:R#C12 R - |2|", "3|C11 R#C11:R#C12 R - |55|"}, {}},
        {"overtime 3.5", "2-Extinse (5rd)",
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=3.5, OreSup1=0, OreSup2=0 WHERE Marca=1"));
         },
         {"2|C11 R#C11:R#C12 R - |4|"}, {}},
        {"delegation hours", "2-Extinse (5rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(2));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
             exec(QStringLiteral("UPDATE pExtensii SET ZDeleg=2, ODeleg=16, LeiDeleg=300 WHERE Marca=1"));
         },
         {"2|C11 R#C11:R#C12 R - |16|", "3|C11 R#C11:R#C12 R - |300|"}, {}},
        // Two base sums: Salar 4300 with the components that enter the bonus base
        // (slots 0 and 3: 3000 + 400), the others (500 + 250 + 150) apart.
        {"two base sums", "2-Extinse (5rd)",
         [] {
             GCf_ModKSpor = Value(int32_t(4));
             GCf_SBz(5, 0) = Value(1.0);
             GCf_SBz(5, 3) = Value(1.0);
         },
         {"1|C18 R#C18:R#C19 R - |7700|", "1|C20 R#C20:R#C21 R - |900|", "1|C22 - R - |1,00|",
          "1|C24 R#C24:R#C34 L - |INGINER|"},
         {"1|C15 "}},
        {"tickets in one value", "2-Extinse (5rd)",
         [] {
             GCf_TichMasaImpoz = 1;
             exec(QStringLiteral("UPDATE pCorvalt SET ValTichMasa=200 WHERE Marca=1"));
             exec(QStringLiteral("UPDATE pExtensii SET ValTichCadou=50 WHERE Marca=1"));
         },
         {"2|C15 R#C15:R#C16 R - |250|"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBConn = liststesting::CreateListDatabase();
        liststesting::UseListConfiguration();
        reset();
        levels({0});
        select(c.subType);
        state().tick(QStringLiteral("ck_OreRealizari"), false);
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        const int first = blockOf(p.cells, QStringLiteral("Popescu Ion"));
        ASSERT_GT(first, 5);
        const QStringList lines = rowsOf(p.cells, first, first + 4);
        for (const QString& e : c.expected) {
            const QString line = at(first, e.section(QLatin1Char('|'), 0, 0).toInt(), e.section(QLatin1Char('|'), 1));
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        }
        for (const QString& e : c.absent) {
            const QString start = at(first, e.section(QLatin1Char('|'), 0, 0).toInt(), e.section(QLatin1Char('|'), 1));
            for (const QString& line : lines) EXPECT_FALSE(line.startsWith(start)) << line.toStdString();
        }
    }
}

// The general total of the month, ten persons (1, 2, 3, 5, 6, 7, 8, 9, 10 and 12:
// all but 11, inactive, and 9001, vacant): SalBaza 4300 + 2301 + 12000 + 3000 +
// 3200 + 2400 + 16000 + 8400 + 3000 + 6500 = 61101 at (1, 22-23) with Salar the same
// at (1, 21); CastigBrut 6000 + 4500 + 15000 + 3700 + 4000 + 3000 + 20000 + 10500 +
// 3700 + 8100 = 78500 at (2, 13-14); RestPlata 3510 + 1632 + 8775 + 0 + 2340 + 1755
// + 11700 + 0 + 2164 + 0 = 31876 at (4, 17-18); OreEfLuc 168 x 8 + 84 + 160 = 1588
// at (3, 6-7).
TEST_F(Extins5RTest, GeneralTotalOfTheMonth) {
    levels({3});
    const auto p = print();
    const QStringList total = rowsOf(p.cells, 6, 10);
    for (const char* line : {"R6 C1 R6C1:R6C17 L - |T O T A L    G E N E R A L : |", "R7 C2 R7C2:R7C4 R - |10|",
                             "R7 C5 - L - |pers.|", "R6 C21 - R - |61101|", "R6 C22 R6C22:R6C23 R - |61101|",
                             "R7 C13 R7C13:R7C14 R - |78500|", "R9 C17 R9C17:R9C18 R - |31876|",
                             "R8 C6 R8C6:R8C7 R - |1588|"})
        EXPECT_TRUE(total.contains(QLatin1String(line))) << line << "\n" << total.join('\n').toStdString();
}

// A rich configuration: every value cell of the first person block and of the
// general total stands where the header has a caption of the same span, every
// caption of rows 2 to 5 has its total, and no member lies beyond the grid.
TEST_F(Extins5RTest, EveryValueLiesUnderItsCaption) {
    GCf_CuAcoReg = Value(int32_t(1));
    GCf_CuPrReal = Value(int32_t(1));
    GCf_ModCReal = Value(int32_t(200));
    GCf_CuOreSupli = 1;
    GCf_CuOreNoapte = 1;
    GCf_CuDeleg = Value(int32_t(2));
    GCf_CuZile75 = 1;
    GCf_CuDifConImp = Value(int32_t(15));
    GCf_TichMasaImpoz = 1;
    GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(10000);
    GCf_DimBrutL118 = 1;
    GCf_CuAvans = Value(int32_t(1));
    GCf_Sp(0, 0) = Value(int32_t(1));
    GCf_Sp(4, 0) = Value(int32_t(1));
    GCf_Sp(5, 0) = Value(QStringLiteral("OreSp0"));
    GCf_Sp(3, 0) = Value(QStringLiteral("LeiSp0"));
    for (int i : {0, 2, 3, 7, 9}) GCf_SBz(2, i) = Value(QStringLiteral("C%1").arg(i));
    levels({0, 3});
    select("12-Ext. ISBzEf (5rd)");
    state()
        .tick(QStringLiteral("ck_SemnInFooter"))
        .tick(QStringLiteral("ck_CuOreSpor"))
        .tick(QStringLiteral("ck_CuZileDelegatii"))
        .tick(QStringLiteral("ck_CuRealizatNet"))
        .tick(QStringLiteral("ck_OreRealizari"));
    const auto p = liststesting::PrintList(window);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();

    std::map<std::pair<int, int>, int> cells;
    int lastRow = 0;
    for (const QString& line : rowsOf(p.cells, 1, 100000)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        const int r = parts[0].mid(1).toInt();
        const int c = parts[1].mid(1).toInt();
        int last = c;
        if (parts[2] != QLatin1String("-")) last = parts[2].section(QLatin1Char('C'), 2).toInt();
        cells[{r, c}] = last;
        lastRow = std::max(lastRow, r);
    }
    const int totalFirst = lastRow - 4;  // the general total closes the list
    for (int block : {6, totalFirst}) {
        SCOPED_TRACE(block);
        for (const auto& [pos, last] : cells) {
            const int rel = pos.first - block + 1;
            if (pos.first < block || rel < 2 || rel > 5) continue;
            if (block == totalFirst && rel == 2 && (pos.second == 2 || pos.second == 5)) continue;
            const auto caption = cells.find({rel, pos.second});
            ASSERT_NE(caption, cells.end()) << "value at " << pos.first << "," << pos.second << " without caption";
            EXPECT_EQ(caption->second, last) << "span at " << pos.first << "," << pos.second;
        }
    }
    const auto plan = modLsStPl::extins::BuildPlan5R(true, true, true, 1, 1);
    modLsStPl::frmLs = window;  // the count reads the production hours' box, as during the run
    const int count = modLsStPl::GetColsLsStPlExtins5R(-1);
    EXPECT_GT(plan.slotCount, 20);
    for (const auto& m : plan.members) {
        EXPECT_LE(m.last, count);
        const bool total = m.level && !m.levelBlank && !(m.levelExpr ? m.levelExpr->empty() : m.expr.empty());
        if (total) {
            EXPECT_TRUE(cells.count({totalFirst + m.row - 1, m.col})) << "no total under " << m.row << "," << m.col;
        }
    }
}

// The five-row driver's own page header texts, its signature block (the last five
// columns left out, the first cell two columns wider, nothing aligned) and the
// general total recorded for the footer without a page break after it.
TEST_F(Extins5RTest, DriverDifferences) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET Semn1='Director', NumeSemn1='Ion Pop', Semn2='Contabil', "
                         "NumeSemn2='Ana Vlad', Semn3='', NumeSemn3='', Semn4=NULL, NumeSemn4=NULL, Semn5=NULL, "
                         "NumeSemn5=NULL"));
    levels({3});
    auto p = print();
    // 30 columns: c = 25, k = 2, w = 12: 1-14, 15-26, 27-38, 39-50, and the fifth
    // from 51 to 25, which covers nothing.
    const QStringList lines = rowsOf(p.cells, 11, 13);
    for (const char* line : {"R12 C1 R12C1:R12C14 L - |Director|", "R12 C15 R12C15:R12C26 L - |Contabil|",
                             "R13 C1 R13C1:R13C14 L - |Ion Pop|", "R13 C15 R13C15:R13C26 L - |Ana Vlad|"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line << "\n" << lines.join('\n').toStdString();

    select("2-Extinse (5rd)");
    state().tick(QStringLiteral("ck_SemnInFooter"));
    p = liststesting::PrintList(window);
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(p.rowStarts.size(), 1u);
    EXPECT_TRUE(rowsOf(p.cells, 11, 100).isEmpty());
}

// The expanded frame: four empty rows per person, a line between blocks and none
// before the first; commission captions with the code alone; a break after each
// commission total when asked, the other breaks where the pages are full.
TEST_F(Extins5RTest, ExpandedFrame) {
    levels({0});
    auto p = print("13-Expandate (5rd)");
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_EQ(p.boxes[0].section(QLatin1Char('|'), 0, 0).trimmed(), QStringLiteral("Expandatu'"));
    EXPECT_EQ(p.previews, 1);
    // Ten persons of four rows, no caption: only the frame's closing line, no text.
    EXPECT_TRUE(rowsOf(p.cells, 1, 1000).isEmpty()) << p.cells.toStdString();

    levels({0, 2, 3});
    select("13-Expandate (5rd)");
    state().order(2);
    state().tick(QStringLiteral("x_SaltSemn(1)"));
    p = liststesting::PrintList(window);
    const QStringList lines = rowsOf(p.cells, 1, 1000);
    // Commission 1 (seven persons) first: its caption, 28 rows, its total; then
    // commission 2 (three persons) and the general total.
    ASSERT_GE(lines.size(), 5) << p.cells.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("R1 C1 R1C1:R1C30 L - |COMISIA DE PLATA : 1|"));
    EXPECT_EQ(lines[1], QStringLiteral("R30 C1 R30C1:R30C9 L - |TOTAL COMISIA DE PLATA : 1|"));
    EXPECT_EQ(lines[2], QStringLiteral("R34 C1 R34C1:R34C30 L - |COMISIA DE PLATA : 2|"));
    EXPECT_EQ(lines[3], QStringLiteral("R47 C1 R47C1:R47C8 L - |TOTAL COMISIA DE PLATA : 2|"));
    EXPECT_EQ(lines[4], QStringLiteral("R51 C1 R51C1:R51C8 L - |T O T A L    G E N E R A L : |"));
    // The page break after commission 1's total.
    EXPECT_NE(std::find(p.rowStarts.begin(), p.rowStarts.end(), 34), p.rowStarts.end());
}

}  // namespace
}  // namespace corvalt::lists::extins5rtest
