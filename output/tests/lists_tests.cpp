// The output window's lists: the columns each definition gives (caption, width in
// twips, alignment, format, visibility) in its variants, against golden tables
// written from the field settings of each list; and the rows they hold.
//
// Each golden line is "name|caption|DisplayWidth|Alignment|FormatString|visible",
// the name in lower case (the engines spell computed names differently), a blank
// where the definition sets nothing. Variants: "Euro" lists add the column
// Real_Faza (caption Euro, ###0.000000, 1150) before LeiRz_Faza; old lei format
// LeiRz_Faza "########0.00"; a foreman's record lists hide Real_Faza, LeiRz_Faza,
// Oper and DecoPeBuc and show Timp_Norm in the piece-work and combined lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "output/RealLists.h"
#include "shell/modApp.h"
#include "output/tests/output_support.h"

namespace corvalt::output {

using namespace outputtest;

namespace {

// Builds each list through RealLists under chosen global settings and compares it, flattened to
// text, with the expected lines. Column definitions are compared through columns() and row
// contents through cells(). The settings are process-wide variables, so a test assigns them before
// it creates a list. Both comparisons depend on order, so a moved column or row fails just as a
// wrong value does.
class ListsTest : public OutputTest {};

TEST_F(ListsTest, CatalogueAndEmployeeListsHaveTheirColumns) {
    // The list is held as a function, not as a recordset, so that it is built inside the loop,
    // after the case's settings are in place.
    struct Case {
        const char* what;
        int cuSalVal;
        int edition;
        std::function<std::shared_ptr<stravon::DBRecordset>()> create;
        QStringList golden;
    };
    // Read "cmarca|Marca|800|7||1" as the field cMarca with caption Marca, width 800, alignment 7,
    // no format, visible. The hidden "marca" line has the same caption but sets no width.
    const QStringList employees = lines({
        "marca|Marca||||0", "cmarca|Marca|800|7||1", "anul|Anul||||0", "luna|Luna||||0",
        "nume_pren|Nume si prenume|4000|||1", "cod_locm|LocM|800|||1", "cureal|RI|500|2||1",
        "salbaza|SalBaza||||1", "procreal|ProcReal||||0"});
    const QStringList products = lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0",
                                        "model|Produs|2150|||1", "den_model|Denumire|3900|||1", "oper|Oper||||0"});
    // Two parts vary: the caption of Deco_Faza and whether UM is visible. The order of the pieces
    // joined here is the column order expected from the list.
    auto phases = [](const char* decoCaption, const char* umVisible) {
        return lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0", "model|Model||||0",
                      "nr_faza|Faza|550|||1", "oper|Oper||||0", "desc_faza|Descriere|2250|||1"}) +
               QStringList{QStringLiteral("deco_faza|%1|1100||##0.000000|1").arg(QLatin1String(decoCaption)),
                           QStringLiteral("um|UM||||%1").arg(QLatin1String(umVisible))} +
               lines({"buc_norm|Buc|800||###0.00|1", "timp_norm|Timp|600|||1", "centcost|CCost|750|7||1",
                      "sters|Sters||||0"});
    };
    // The currency changes the caption alone; width and format stay the same.
    auto rates = [](const char* caption) {
        return lines({"cod_unit|Cod_Unit||||0", "anul|Anul||||0", "luna|Luna||||0", "cod_tarif|Cod|1100|||1",
                      "den_tarif|Denumire|3000|||1"}) +
               QStringList{QStringLiteral("tarif|%1|1500||##0.000000|1").arg(QLatin1String(caption))} +
               lines({"centcost|CCost|800|7||1", "cont|Cont|1550|7||1"});
    };
    // Each variant changes one setting from the plain case, so a failure points to that setting.
    // With edition 254 the phases keep the caption Decontat and UM turns visible.
    const Case cases[] = {
        {"employees", 0, 255, [] { return RealLists::CreateEmployees(); }, employees},
        {"products", 0, 255, [] { return RealLists::CreateProducts(); }, products},
        {"phases", 0, 255, [] { return RealLists::CreatePhases(QStringLiteral("P1")); }, phases("Decontat", "0")},
        {"phases in euro", 1, 255, [] { return RealLists::CreatePhases(QStringLiteral("P1")); }, phases("Euro", "0")},
        {"phases of edition 254", 0, 254, [] { return RealLists::CreatePhases(QStringLiteral("P1")); },
         phases("Decontat", "1")},
        {"rates", 0, 255, [] { return RealLists::CreateRates(); }, rates("Tarif (lei)")},
        {"rates in euro", 1, 255, [] { return RealLists::CreateRates(); }, rates("Tarif (euro)")},
    };
    for (const Case& c : cases) {
        // Both settings are assigned for every case, so none inherits a value from the case before
        // it.
        GCf_CuSalVal = int16_t(c.cuSalVal);
        GCf_ModCReal = corvalt::Value(int32_t(c.edition));
        auto rs = c.create();
        // Stops the test on a null recordset, before columns() would use it.
        ASSERT_TRUE(rs) << c.what;
        EXPECT_EQ(columns(rs), c.golden) << c.what;
    }
}

// The record lists' columns before the variable part and after it.
struct RecordGolden {
    QStringList head;    // up to the amounts
    QStringList amount;  // Real_Faza (euro) and LeiRz_Faza
    QStringList tail;
};

// Since the lists are joined by position, an empty euro part simply puts LeiRz_Faza straight after
// the head.
QStringList recordColumns(const RecordGolden& g) {
    return g.head + g.amount + g.tail;
}

TEST_F(ListsTest, RecordListsHaveTheirColumnsInEveryVariant) {
    // The two lines differ in the last mark alone: a foreman's euro list still contains Real_Faza,
    // but hidden.
    const char* euroLine = "real_faza|Euro|1150||###0.000000|1";
    const char* euroHidden = "real_faza|Euro|1150||###0.000000|0";
    struct Variant {
        const char* what;
        int cuSalVal, inRon;
        bool foreman;
    };
    // The last variant combines both conditions, checking that the euro column is added and hidden
    // at once.
    const Variant variants[] = {{"new lei", 0, 1, false},   {"old lei", 0, 0, false}, {"euro", 1, 1, false},
                                {"foreman", 0, 1, true},    {"foreman, euro", 1, 1, true}};
    for (const Variant& v : variants) {
        GCf_CuSalVal = int16_t(v.cuSalVal);
        GCf_InRon = int16_t(v.inRon);
        // An account name in the viewer makes it a foreman's view; an empty one leaves the view
        // unrestricted.
        const RealLists::Viewer viewer{v.foreman ? QStringLiteral("maistru") : QString()};
        const QString leiFormat = v.inRon ? QStringLiteral("####0.0000") : QStringLiteral("########0.00");
        const QString shown = v.foreman ? QStringLiteral("0") : QStringLiteral("1");
        // The opposite of the amounts' visibility: Timp_Norm appears exactly where Lei realizat is
        // hidden.
        const QString normShown = v.foreman ? QStringLiteral("1") : QStringLiteral("0");
        QStringList euro;
        if (v.cuSalVal) euro << QLatin1String(v.foreman ? euroHidden : euroLine);
        // Shared by all three lists: the stored hours and minutes stay hidden, and the two columns
        // made from them are displayed.
        const QStringList clocks = lines({"ora_start|Ora_Start||||0", "min_start|Min_Start||||0",
                                          "ora_stop|Ora_Stop||||0", "min_stop|Min_Stop||||0",
                                          "de_la|de la|800|||1", "pana_la|... la|800|||1"});

        // For "new lei" the amount line becomes "leirz_faza|Lei realizat|1500||####0.0000|1"; for
        // "foreman" the same line ends in 0.
        const RecordGolden piece{
            lines({"real_id|Real_Id||||0", "model|Model|2150|||1", "nr_faza|NrFz|1000|||1",
                   "data|Data|1500|4|dd/MM/yyyy|1"}) +
                clocks + lines({"ore|Ore||||0", "buc_faza|Buc.|600|||1"}),
            euro + QStringList{QStringLiteral("leirz_faza|Lei realizat|1500||%1|%2").arg(leiFormat, shown)},
            lines({"ore_ech|Ore_Ech||||0", "imp|Imp|500|||1"}) +
                QStringList{QStringLiteral("oper|Oper||||%1").arg(shown),
                            QStringLiteral("timp_norm|Timp_Norm||||%1").arg(normShown)} +
                lines({"decopebuc|DecoPeBuc||||0", "altemarci|AlteMarci||||1"})};
        // Unlike the other two lists, Data has no date format here and there is no Timp_Norm, so
        // the foreman variant only hides columns.
        const RecordGolden time{
            lines({"real_id|Real_Id||||0", "cod_tarif|Cod|1110|||1", "den_tarif|Denumire|2500|||1",
                   "data|Data|1500|4||1"}) +
                clocks,
            euro + QStringList{QStringLiteral("leirz_faza|Lei realizat|1200||%1|%2").arg(leiFormat, shown)},
            lines({"tarif|Tarif||||0", "ore|Ore||||0", "imp|Imp||||1"}) +
                QStringList{QStringLiteral("oper|Oper||||%1").arg(shown)} + lines({"altemarci|AlteMarci||||1"})};
        // Cod_Tarif and Den_Tarif are hidden because, for time records, the Model and Nr_Faza
        // columns show the rate's code and name instead.
        const RecordGolden combined{
            lines({"real_id|Real_Id||||0", "tipreal|TipReal||||0", "model|Model|1500|||1",
                   "cod_tarif|Cod_Tarif||||0", "den_tarif|Den_Tarif||||0", "nr_faza|NrFz|2500|||1",
                   "data|Data|1500|4|dd/MM/yyyy|1"}) +
                clocks + lines({"ore|Ore||||0", "buc_faza|Buc.|800|||1"}),
            euro + QStringList{QStringLiteral("leirz_faza|Lei realizat|1200||%1|%2").arg(leiFormat, shown)},
            lines({"ore_ech|Ore_Ech||||0", "imp|Imp|450|||1"}) +
                QStringList{QStringLiteral("oper|Oper||||%1").arg(shown),
                            QStringLiteral("timp_norm|Timp_Norm||||%1").arg(normShown)} +
                lines({"decopebuc|DecoPeBuc||||0", "tarif|Tarif||||0", "procreal_faza|ProcReal_Faza||||0",
                       "altemarci|AlteMarci||||1"})};

        auto pieceRs = RealLists::CreatePieceRecords(kPiece, viewer);
        auto timeRs = RealLists::CreateTimeRecords(kPiece, viewer);
        auto combinedRs = RealLists::CreateCombinedRecords(kPiece, viewer);
        EXPECT_EQ(columns(pieceRs), recordColumns(piece)) << v.what;
        EXPECT_EQ(columns(timeRs), recordColumns(time)) << v.what;
        EXPECT_EQ(columns(combinedRs), recordColumns(combined)) << v.what;
        for (const auto& rs : {pieceRs, timeRs, combinedRs}) {
            EXPECT_EQ(rs->Fields()->Item("Imp")->DataType(), 11) << v.what;
            EXPECT_TRUE(rs->CacheUpdate()) << v.what;
        }
    }
}

TEST_F(ListsTest, SettingsMadeAfterCreation) {
    auto employees = RealLists::CreateEmployees();
    const auto& cuReal = employees->Fields()->Item("CuReal");
    EXPECT_EQ(cuReal->DataType(), 16);
    EXPECT_EQ(cuReal->Style(), 2);
    // Pairs a stored number with the text displayed for it, so 0 appears as Nu. The field's value
    // remains the number, which is what cells() returns.
    EXPECT_EQ(cuReal->StyleData(), QStringLiteral("0-Nu;1-Lc;2-Lu"));
    // The employees list is the exception here: the other lists tested have CacheUpdate on.
    EXPECT_FALSE(employees->CacheUpdate());
    EXPECT_TRUE(RealLists::CreateRates()->CacheUpdate());
    EXPECT_TRUE(RealLists::CreateProducts()->CacheUpdate());
    EXPECT_TRUE(RealLists::CreatePhases(QStringLiteral("P1"))->CacheUpdate());
    // The record lists' definitions go to the execution trace before the recordset is made.
    QTemporaryDir dir;
    // The trace path is global and must be set before the list is created, or its definition would
    // not reach this file.
    TraceFile = dir.filePath(QStringLiteral("exec_corv.log"));
    RealLists::CreatePieceRecords(kPiece, {});
    modApp::FlushExecLog();
    QFile f(TraceFile);
    // Cleared before the assertion, because a failing ASSERT leaves the test at once and the
    // global would keep pointing into a directory that is about to be removed.
    TraceFile.clear();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Once the C++ escapes are resolved, the text searched for is x07, two backslashes, a
    // semicolon and the start of the query.
    EXPECT_TRUE(f.readAll().contains("x07\\\\;SELECT pR.Real_Id,"));
}

// Gives one string per row, with the named fields joined by "|" in the order asked. An empty
// recordset gives an empty list. The cursor is left at the end, and the invariant form keeps
// regional settings out of the numbers.
QStringList cells(const std::shared_ptr<stravon::DBRecordset>& rs, std::initializer_list<const char*> names) {
    QStringList out;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList row;
        for (const char* n : names) row << rs->Fields()->Item(n)->Value().toInvariantString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

TEST_F(ListsTest, TheEmployeesListFollowsTheVacantPostsAndTheUsersAccess) {
    // The vacant threshold is inclusive: 2 keeps employees 1 and 2, while 0 leaves nobody.
    struct Case {
        const char* what;
        int vacant, limitPlaces, limitVip;
        QStringList marci;
    };
    // Employee 2 works at place 2, which the test user may not see; 3 is VIP; 5 is
    // inactive; 9001 is above the vacant posts.
    const Case cases[] = {
        {"no limits", 9000, 0, 0, {"1", "2", "3", "6"}},
        {"work places", 9000, 1, 0, {"1", "3", "6"}},
        {"VIP hidden", 9000, 0, 1, {"1", "2", "6"}},
        {"both", 9000, 1, 1, {"1", "6"}},
        {"no vacant threshold", 0, 0, 0, {}},
        {"a low threshold", 2, 0, 0, {"1", "2"}},
    };
    // Puts these three at a permitted place, so the place limit removes employee 2 alone.
    // Employees 5 and 9001 must then be missing for their own reasons, being inactive and above
    // the threshold.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1 WHERE Marca IN (5, 6, 9001)"));
    for (const Case& c : cases) {
        GCf_Vacant = corvalt::Value(int32_t(c.vacant));
        GCf_AccLimLM = int16_t(c.limitPlaces);
        GCf_AccLimVIP = int16_t(c.limitVip);
        // With the user's own access flags off, a limit set to 1 takes effect.
        AccesLM = false;
        AccesVIP = false;
        EXPECT_EQ(cells(RealLists::CreateEmployees(), {"Marca"}), c.marci) << c.what;
    }
    // The last case left the threshold at 2, which would drop employee 3 from the check below;
    // mid(1, 2) takes the rows of employees 2 and 3.
    GCf_AccLimLM = 0;
    GCf_AccLimVIP = 0;
    GCf_Vacant = corvalt::Value(int32_t(9000));
    // Without individual output: "Nu" in RI and no salary shown.
    EXPECT_EQ(cells(RealLists::CreateEmployees(), {"cMarca", "CuReal", "SalBaza", "Nume_Pren"}).mid(1, 2),
              (QStringList{"2|2|2000|Ionescu Ana", "3|0|0|Vasile Dan"}));
}

TEST_F(ListsTest, RecordListsHoldEachRecordOnceWithItsClockTimes) {
    // Another month's rate of the same code, and an archived month's record of the employee.
    exec(QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif) VALUES (1, 2024, "
                        "6, 'T1', 'Montaj iunie', 21)"));
    // Hour 6 and minute 5 are stored as plain numbers, so this record also tests the zero padding:
    // it must read 06:05.
    exec(QStringLiteral("INSERT INTO pArhRealizat (Real_Id, Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Data, "
                        "Ora_Start, Min_Start, Ora_Stop, Min_Stop, Buc_Faza, Oper) VALUES (50, 1, 2024, 4, 1, 'P1', "
                        "1, '2024-04-10', 6, 5, 7, 0, 2, 'operator')"));
    const RealLists::Viewer clerk;
    // Record 2 runs past midnight, from 22:30 to 01:15, and its times are shown as stored.
    EXPECT_EQ(cells(RealLists::CreatePieceRecords(kPiece, clerk), {"Real_Id", "Model", "Nr_Faza", "de_la", "pana_la"}),
              (QStringList{"1|P1|1|07:05|09:35", "2|P1|2|22:30|01:15", "3|P1|1|08:00|09:00"}));
    // Joining the rate by code alone would return record 4 twice, once as Montaj and once as
    // Montaj iunie.
    EXPECT_EQ(cells(RealLists::CreateTimeRecords(kPiece, clerk), {"Real_Id", "Cod_Tarif", "Den_Tarif", "de_la"}),
              (QStringList{"4|T1|Montaj|08:00"}));
    // TipReal is 1 for the time record and 0 for piece work. Record 4 comes before record 3, so
    // the rows do not follow Real_Id.
    EXPECT_EQ(cells(RealLists::CreateCombinedRecords(kPiece, clerk), {"Real_Id", "TipReal", "Model", "Nr_Faza"}),
              (QStringList{"1|0|P1|1", "2|0|P1|2", "4|1|T1|Montaj", "3|0|P1|1"}));
    // The June rate of 21 must not appear beside the current month's 20.
    EXPECT_EQ(cells(RealLists::CreateRates(), {"Cod_Tarif", "Tarif"}), (QStringList{"T1|20"}));
    EXPECT_EQ(cells(RealLists::CreateProducts(), {"Model"}), (QStringList{"O'K", "P1"}));
    // The apostrophe in the product code must be escaped in the query for its phase to be found.
    EXPECT_EQ(cells(RealLists::CreatePhases(QStringLiteral("O'K")), {"Nr_Faza", "Desc_Faza"}),
              (QStringList{"1|Unica"}));
    EXPECT_EQ(cells(RealLists::CreatePhases(QStringLiteral("P1")), {"Nr_Faza"}), (QStringList{"2", "1"}))
        << "ordered by description";

    // The archived month reads the archive twins.
    enterArchive();
    EXPECT_EQ(cells(RealLists::CreatePieceRecords(kPiece, clerk), {"Real_Id", "de_la", "pana_la"}),
              (QStringList{"50|06:05|07:00"}));
    // Only a piece record was archived, so an empty list shows that record 4 of the live table is
    // not read.
    EXPECT_TRUE(cells(RealLists::CreateTimeRecords(kPiece, clerk), {"Real_Id"}).isEmpty());
    leaveArchive();
}

TEST_F(ListsTest, AForemanSeesOnlyHisOwnRecords) {
    const RealLists::Viewer foreman{QStringLiteral("maistru")};
    // Of the employee's piece records 1, 2 and 3, only record 2 was entered by this account.
    EXPECT_EQ(cells(RealLists::CreatePieceRecords(kPiece, foreman), {"Real_Id"}), (QStringList{"2"}));
    EXPECT_EQ(cells(RealLists::CreateCombinedRecords(kPiece, foreman), {"Real_Id"}), (QStringList{"2"}));
    EXPECT_TRUE(cells(RealLists::CreateTimeRecords(kPiece, foreman), {"Real_Id"}).isEmpty());
    // An account with an apostrophe is a literal like any other.
    exec(QStringLiteral("UPDATE pRealizat SET Oper='o''brien' WHERE Real_Id=4"));
    // The doubled quote in the UPDATE stores o'brien, and the viewer is given that plain form; the
    // list has to do its own quoting.
    EXPECT_EQ(cells(RealLists::CreateTimeRecords(kPiece, RealLists::Viewer{QStringLiteral("o'brien")}), {"Real_Id"}),
              (QStringList{"4"}));
}

TEST_F(ListsTest, TheCombinedHeadingReadsTheMonthsPercentage) {
    exec(QStringLiteral("UPDATE pExtensii SET ProcReal=55.87 WHERE Marca=1"));
    // The percentage is read back as a floating-point number, hence the tolerant comparison. For
    // kLeft, which the update does not give a percentage, the result is zero.
    EXPECT_DOUBLE_EQ(RealLists::ReadProcReal(kPiece), 55.87);
    EXPECT_EQ(RealLists::ReadProcReal(kLeft), 0.0);
}

}  // namespace

}  // namespace corvalt::output
