// The sick-leave certificate against the database: the schema and the view of every
// month, the record set of the employee's certificates, the values of a new one, the
// working days and their split, the check of the paid days, the sickness episode,
// the overlap check and the month totals.
#include <gtest/gtest.h>

#include <QStringList>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/TotaluriFB.h"
#include "time/sickleave/mod_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

using corvalt::Currency;
using corvalt::Value;
using mod_FB::FoaieBoala;
using sicktest::Certificat;
using sicktest::Fields;

// Amounts are written as text and parsed, so a value such as 476.19 never passes through a binary
// floating-point number on its way into a comparison.
Currency cur(const char* text) {
    return Currency::parse(QLatin1String(text));
}

// Keeps the order of the recordset's fields, so comparing the result checks the column order as
// well as the names. Lower case makes the comparison blind to spelling differences such as se_CCM
// and Se_CCM.
QStringList fieldNames(const std::shared_ptr<stravon::DBRecordset>& rs) {
    QStringList out;
    for (const auto& f : *rs->Fields()) out << f->Name().toLower();
    return out;
}

// Empty parts are skipped, so the joined string literals below may end in a blank without
// producing an extra name.
QStringList lower(const char* list) {
    return QString::fromLatin1(list).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class SickRecordTest : public sicktest::SickTest {};

// ---- schema ----

TEST_F(SickRecordTest, ViewListsCurrentAndArchivedCertificatesOnceEach) {
    // Each row gets its own ZBCal (5, 7 and 3), so a value in the result shows which table it came
    // from. The archived rows have fixed keys, while the current row's key is whatever store()
    // returns.
    const int32_t current = store(2, {{QStringLiteral("ZBCal"), QStringLiteral("5")}});
    store(2, {{QStringLiteral("ZBCal"), QStringLiteral("7")}}, QStringLiteral("pArhFoiBoala"), 2024, 4, 9001);
    store(2, {{QStringLiteral("ZBCal"), QStringLiteral("3")}}, QStringLiteral("pArhFoiBoala"), 2023, 12, 9002);
    auto rs = DBConn->Execute(QStringLiteral(
        "SELECT Anul, Luna, Id_FB, ZBCal FROM V_CorvaltPrinting_AllpFoiBoala WHERE Marca=2 ORDER BY Anul, Luna"));
    // One text per row, built from period, key and days. A certificate delivered twice by the
    // view, or dropped by it, changes the length of the list and fails the comparison.
    QStringList rows;
    for (; !rs->Eof(); rs->MoveNext())
        rows << QStringLiteral("%1-%2 #%3 %4")
                    .arg(rs->Fields()->Item(0)->Value().toInt32())
                    .arg(rs->Fields()->Item(1)->Value().toInt32())
                    .arg(rs->Fields()->Item(2)->Value().toInt32())
                    .arg(rs->Fields()->Item(3)->Value().toInt32());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2023-12 #9002 3"), QStringLiteral("2024-4 #9001 7"),
                                 QStringLiteral("2024-5 #%1 5").arg(current)}));
    // Every column of the certificate is on both tables and in the view.
    for (const char* column : {"Corel", "CodIAS", "Se_CCMi", "Data_CCMI_acordare", "CodPonA", "Oper"}) {
        for (const char* table : {"pFoiBoala", "pArhFoiBoala", "V_CorvaltPrinting_AllpFoiBoala"})
            EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), QLatin1String(column)))
                << table << "." << column;
    }
}

// ---- the employee's certificates of the month ----

TEST_F(SickRecordTest, DetailedListColumnsByMonthAndEdition) {
    // The exact select order at the detailed level. Several stored flags are followed at once by a
    // short twin, such as ProgramNational by PN and Aviz by Avi. The twins are the ones read as
    // booleans.
    const char* head =
        "Cod_Unit Anul Luna Marca Id_FB CodBoala CodIAS Cod_Diag Corel D_InFB D_SfFB ZBU ZBA LBU LBA LBU_diferente "
        "LBA_diferente ZBLNp ZBLNp_unit ZBLNp_ass ProgramNational PN Aviz Avi Urg_MC Urg CC_CFP CFP ZBCal "
        "ZBCalTotale se_CCM Nr_CCM InContin Con se_CCMi nr_CCMi data_CCMI Data_CCMI_acordare IntroMan Man AccBzZClc "
        "Acc BazaZil PrClcFB BzZClc SLuniFB zClcFB RecalculProcFB";
    // These six columns are expected from August 2007 on: the case 2007-8 has them and the case
    // 2007-7 does not, while DataAvizDSP is there in both.
    const char* from2007 = "Cod_Urg Cod_Contag LocPrescriere NrAvizmedicExp CNPCopil DataAcordCM";
    // These four need two conditions together, mode 2 and edition 252. Mode 1 with 252 and mode 2
    // with 255 are both in the table to show that one condition alone adds nothing.
    const char* edition = "D_PlAsig EBaza2 CodPonU CodPonA";
    struct Case {
        int year, month;
        int mode, edition;
        QStringList columns;
    };
    const Case cases[] = {
        {2024, 5, 0, 255, lower(head) + lower(from2007) + lower("DataAvizDSP")},
        {2007, 8, 0, 255, lower(head) + lower(from2007) + lower("DataAvizDSP")},
        {2007, 7, 0, 255, lower(head) + lower("DataAvizDSP")},
        {2024, 5, 2, 252, lower(head) + lower(from2007) + lower("DataAvizDSP") + lower(edition)},
        {2024, 5, 1, 252, lower(head) + lower(from2007) + lower("DataAvizDSP")},
        {2024, 5, 2, 255, lower(head) + lower(from2007) + lower("DataAvizDSP")},
    };
    for (const Case& c : cases) {
        // GetRcsFB() receives only the employee's number and takes the month, the mode and the
        // edition from these globals. All four are therefore set anew before each call, so that no
        // case inherits a value from the one before.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        GCf_CuPontZi = int16_t(c.mode);
        GCf_ModCReal = Value(int32_t(c.edition));
        auto rs = mod_FB::GetRcsFB(1);
        ASSERT_TRUE(rs) << c.year << "-" << c.month;
        EXPECT_EQ(fieldNames(rs), c.columns) << c.year << "-" << c.month << " mode " << c.mode;
        EXPECT_EQ(rs->Name(), QStringLiteral("RcsFoiBoala"));
        // The set must be in cached mode, since the window changes its copy through RefreshRcsFB()
        // without those changes reaching the table.
        EXPECT_TRUE(rs->CacheUpdate());
        // The seven twins must report type 11 and are read with toBool() in other tests. The
        // stored ProgramNational beside its twin must keep a different type.
        for (const char* bit : {"PN", "Avi", "Urg", "CFP", "Con", "Man", "Acc"})
            EXPECT_EQ(rs->Fields()->Item(QLatin1String(bit))->DataType(), 11) << bit;
        EXPECT_NE(rs->Fields()->Item(QStringLiteral("ProgramNational"))->DataType(), 11);
    }
}

TEST_F(SickRecordTest, SimpleAndOtherLevelColumns) {
    // At level 0 the list gains ZBU50, ZBUMaj, ZBAMaj and ProcMaj and loses the certificate's
    // dates, numbers and codes.
    GCf_CuDetFB = 0;
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(fieldNames(rs), lower("Cod_Unit Anul Luna Marca Id_FB CodBoala ZBU ZBU50 ZBUMaj ZBA ZBAMaj ProcMaj "
                                    "BazaZil LBU LBA LBU_diferente LBA_diferente ZBCal ZBLNp ZBLNp_unit ZBLNp_ass "
                                    "ProgramNational PN"));
    // The detailed list is sorted by the first day, but D_InFB is not among the columns of this
    // level, so no sort clause is expected here.
    EXPECT_FALSE(mod_FB::SqlRcsFB(1).contains(QStringLiteral("ORDER BY")));
    GCf_CuDetFB = 2;  // neither level: the columns both keep
    rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(fieldNames(rs), lower("Cod_Unit Anul Luna Marca Id_FB CodBoala ZBU ZBA BazaZil LBU LBA LBU_diferente "
                                    "LBA_diferente ZBCal ZBLNp ZBLNp_unit ZBLNp_ass ProgramNational PN"));
}

TEST_F(SickRecordTest, ListOfTheMonthContextOrderedByFirstDay) {
    // Stored with the later first day first. In insertion order the days would read 1, 2, so the
    // expected 2, 1 can come only from sorting. The rows of employee 2 and of April must stay out.
    store(1, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-20"))}, {QStringLiteral("ZBCal"), QStringLiteral("1")}});
    store(1, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-02"))}, {QStringLiteral("ZBCal"), QStringLiteral("2")}});
    store(2, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-01"))}, {QStringLiteral("ZBCal"), QStringLiteral("9")}});
    store(1, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-04-03"))}, {QStringLiteral("ZBCal"), QStringLiteral("4")}},
          QStringLiteral("pArhFoiBoala"), 2024, 4, 7001);
    // CitesteFB() reads the row under the cursor, so the helper walks the set and leaves it at the
    // end. That is why the set is moved back to its first row before PN is read.
    auto days = [](const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << QString::number(mod_FB::CitesteFB(rs).ZBCal);
        return out;
    };
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(days(rs), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    rs->MoveFirst();
    // A certificate stored without ProgramNational must give false.
    EXPECT_FALSE(rs->Fields()->Item(QStringLiteral("PN"))->Value().toBool());
    // The archive context changes both the table and the month behind the same call: the statement
    // then names pArhFoiBoala with Anul=2024 and Luna=4, and only the row with 4 days is found.
    enterArchive();
    rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(days(rs), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(mod_FB::SqlRcsFB(1).contains(QStringLiteral(" FROM pArhFoiBoala WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1")));
    leaveArchive();
}

TEST_F(SickRecordTest, FailingListIsReportedAndGivesNothing) {
    // Closing the connection makes the query itself fail, so the real error path runs.
    DBConn->CloseConnection();
    // The number 12 needs no employee behind it; it is there to be recognised in the text of the
    // box.
    EXPECT_FALSE(mod_FB::GetRcsFB(12));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Eroare la obtinerea recordset-ului FoiBoala - Marca:12\r\r")));
    EXPECT_EQ(host.boxes[0].flags, 16);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].context, QStringLiteral("Eroare la obtinerea RcsFB - Ofrm_FB::GetRcsFB"));
    // The box and the log must carry the same error message. The box puts a heading with the
    // employee's number in front of it, the log keeps the place of failure as its context.
    EXPECT_TRUE(host.boxes[0].text.endsWith(host.logs[0].message));
}

// A detailed certificate with every field set, as the database returns it.
FoaieBoala fullCertificate() {
    FoaieBoala fb;
    fb.Marca = 1;
    fb.CodBoala = 4;
    fb.CodIAS = QStringLiteral("06");
    fb.Cod_Diag = QStringLiteral("A15");
    // The apostrophe is there on purpose: the series has to survive quoting on its way into SQL
    // and come back unchanged.
    fb.Se_CCM = QStringLiteral("O'B");
    fb.Nr_CCM = QStringLiteral("1234567");
    fb.D_InFB = QStringLiteral("2024-05-06");
    fb.D_SfFB = QStringLiteral("2024-05-10");
    fb.ZBCal = 5;
    fb.ZBCalTotale = 12;
    fb.ZBU = 3;
    fb.ZBA = 2;
    fb.ZBLNp = 1;
    fb.ZBLNp_unit = 1;
    fb.LBU = cur("300");
    fb.LBA = cur("200");
    // A fraction and, on the next line, a negative amount, so that neither decimals nor the sign
    // can be lost in reading or refreshing without a failure.
    fb.LBU_diferente = cur("12.5");
    fb.LBA_diferente = cur("-3");
    fb.BazaZil = cur("100");
    fb.SLuniFB = cur("3000");
    fb.zClcFB = 30;
    fb.PrClcFB = 100;
    fb.RecalculProcFB = 1;
    fb.BzZClc = cur("100");
    fb.AccBzZClc = 1;
    fb.Aviz = 1;
    fb.InContin = 1;
    fb.Se_CCMi = QStringLiteral("O'B");
    fb.Nr_CCMi = QStringLiteral("1234500");
    fb.Data_CCMi = QStringLiteral("2024-04-25");
    fb.Data_CCMi_acordare = QStringLiteral("2024-04-25");
    fb.Cod_Urg = QStringLiteral("U12");
    fb.LocPrescriere = 2;
    fb.NrAvizMedicExp = QStringLiteral("77");
    fb.DataAcordCM = QStringLiteral("2024-05-06");
    fb.DataAvizDSP = QStringLiteral("2024-05-07");
    fb.ProgramNational = 1;
    return fb;
}

// Compares the contents of two certificates and leaves out Id_FB and Marca, because a saved copy
// has its own key. Texts are trimmed, so a single blank and an empty text count as equal, while
// dates must match exactly. The columns of the edition and of the simple level are not compared
// here.
void expectSame(const FoaieBoala& a, const FoaieBoala& b) {
    EXPECT_EQ(a.CodBoala, b.CodBoala);
    EXPECT_EQ(a.CodIAS.trimmed(), b.CodIAS.trimmed());
    EXPECT_EQ(a.Cod_Diag.trimmed(), b.Cod_Diag.trimmed());
    EXPECT_EQ(a.Se_CCM.trimmed(), b.Se_CCM.trimmed());
    EXPECT_EQ(a.Nr_CCM.trimmed(), b.Nr_CCM.trimmed());
    EXPECT_EQ(a.D_InFB, b.D_InFB);
    EXPECT_EQ(a.D_SfFB, b.D_SfFB);
    // The element type is deduced from the entry written as std::pair, as the bare braces after it
    // have no type of their own. One entry must therefore keep it.
    for (auto [x, y] : {std::pair{a.ZBCal, b.ZBCal}, {a.ZBCalTotale, b.ZBCalTotale}, {a.ZBU, b.ZBU}, {a.ZBA, b.ZBA},
                        {a.ZBLNp, b.ZBLNp}, {a.ZBLNp_unit, b.ZBLNp_unit}, {a.ZBLNp_ass, b.ZBLNp_ass},
                        {a.zClcFB, b.zClcFB}, {a.PrClcFB, b.PrClcFB}, {a.RecalculProcFB, b.RecalculProcFB},
                        {a.AccBzZClc, b.AccBzZClc}, {a.IntroMan, b.IntroMan}, {a.Aviz, b.Aviz},
                        {a.Urg_MC, b.Urg_MC}, {a.CC_CFP, b.CC_CFP}, {a.InContin, b.InContin},
                        {a.LocPrescriere, b.LocPrescriere}, {a.ProgramNational, b.ProgramNational}})
        EXPECT_EQ(x, y);
    // The amounts need a list of their own, since one such list holds a single element type.
    for (auto [x, y] : {std::pair{a.LBU, b.LBU}, {a.LBA, b.LBA}, {a.LBU_diferente, b.LBU_diferente},
                        {a.LBA_diferente, b.LBA_diferente}, {a.BazaZil, b.BazaZil}, {a.SLuniFB, b.SLuniFB},
                        {a.BzZClc, b.BzZClc}})
        EXPECT_EQ(x, y);
    EXPECT_EQ(a.Se_CCMi.trimmed(), b.Se_CCMi.trimmed());
    EXPECT_EQ(a.Nr_CCMi.trimmed(), b.Nr_CCMi.trimmed());
    EXPECT_EQ(a.Data_CCMi, b.Data_CCMi);
    EXPECT_EQ(a.Data_CCMi_acordare, b.Data_CCMi_acordare);
    EXPECT_EQ(a.Cod_Urg.trimmed(), b.Cod_Urg.trimmed());
    EXPECT_EQ(a.NrAvizMedicExp, b.NrAvizMedicExp);
    EXPECT_EQ(a.DataAcordCM, b.DataAcordCM);
    EXPECT_EQ(a.DataAvizDSP, b.DataAvizDSP);
}

TEST_F(SickRecordTest, StoredCertificateReadsBackAndItsCopyRefreshes) {
    const FoaieBoala fb = fullCertificate();
    // The same certificate as fullCertificate(), written column by column as SQL text. A value
    // changed there has to be changed here too, or the comparison below fails. Texts and dates go
    // through q(), numbers are passed bare.
    const int32_t id = store(
        1, {{QStringLiteral("CodBoala"), QStringLiteral("4")}, {QStringLiteral("CodIAS"), q(fb.CodIAS)},
            {QStringLiteral("Cod_Diag"), q(fb.Cod_Diag)}, {QStringLiteral("Se_CCM"), q(fb.Se_CCM)},
            {QStringLiteral("Nr_CCM"), q(fb.Nr_CCM)}, {QStringLiteral("D_InFB"), q(fb.D_InFB)},
            {QStringLiteral("D_SfFB"), q(fb.D_SfFB)}, {QStringLiteral("ZBCal"), QStringLiteral("5")},
            {QStringLiteral("ZBCalTotale"), QStringLiteral("12")}, {QStringLiteral("ZBU"), QStringLiteral("3")},
            {QStringLiteral("ZBA"), QStringLiteral("2")}, {QStringLiteral("ZBLNp"), QStringLiteral("1")},
            {QStringLiteral("ZBLNp_unit"), QStringLiteral("1")}, {QStringLiteral("LBU"), QStringLiteral("300")},
            {QStringLiteral("LBA"), QStringLiteral("200")}, {QStringLiteral("LBU_diferente"), QStringLiteral("12.5")},
            {QStringLiteral("LBA_diferente"), QStringLiteral("-3")}, {QStringLiteral("BazaZil"), QStringLiteral("100")},
            {QStringLiteral("SLuniFB"), QStringLiteral("3000")}, {QStringLiteral("zClcFB"), QStringLiteral("30")},
            {QStringLiteral("PrClcFB"), QStringLiteral("100")}, {QStringLiteral("RecalculProcFB"), QStringLiteral("1")},
            {QStringLiteral("BzZClc"), QStringLiteral("100")}, {QStringLiteral("AccBzZClc"), QStringLiteral("1")},
            {QStringLiteral("Aviz"), QStringLiteral("1")}, {QStringLiteral("InContin"), QStringLiteral("1")},
            {QStringLiteral("Se_CCMi"), q(fb.Se_CCMi)}, {QStringLiteral("Nr_CCMi"), q(fb.Nr_CCMi)},
            {QStringLiteral("Data_CCMI"), q(fb.Data_CCMi)}, {QStringLiteral("Data_CCMI_acordare"), q(fb.Data_CCMi_acordare)},
            {QStringLiteral("Cod_Urg"), q(fb.Cod_Urg)}, {QStringLiteral("LocPrescriere"), QStringLiteral("2")},
            {QStringLiteral("NrAvizMedicExp"), q(fb.NrAvizMedicExp)}, {QStringLiteral("DataAcordCM"), q(fb.DataAcordCM)},
            {QStringLiteral("DataAvizDSP"), q(fb.DataAvizDSP)}, {QStringLiteral("ProgramNational"), QStringLiteral("1")}});
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->Eof());
    const FoaieBoala read = mod_FB::CitesteFB(rs);
    EXPECT_EQ(read.Id_FB, id);
    expectSame(read, fb);
    // The twins follow the stored flags: ProgramNational and Aviz are 1, and Urg_MC was not
    // stored, so Urg must read false.
    EXPECT_TRUE(rs->Fields()->Item(QStringLiteral("PN"))->Value().toBool());
    EXPECT_TRUE(rs->Fields()->Item(QStringLiteral("Avi"))->Value().toBool());
    EXPECT_FALSE(rs->Fields()->Item(QStringLiteral("Urg"))->Value().toBool());

    // A new certificate saved: appended to the copy with its key, read back the same.
    FoaieBoala added = fb;
    // The caller supplies the key, because refreshing the copy does not ask the database for one.
    // No stored row has the number 4242.
    added.Id_FB = 4242;
    added.Se_CCM = QString();
    added.Cod_Diag = QStringLiteral("  ");
    added.Data_CCMi = QString();
    added.Urg_MC = 1;
    added.CodBoala = 5;  // the emergency code stays only on type 4
    // With true the certificate is appended and the cursor stays on the new row, which is why
    // CitesteFB() right after it returns 4242. With false, as further down, the current row is
    // overwritten.
    mod_FB::RefreshRcsFB(rs, added, true);
    EXPECT_EQ(rs->RecCount(), 2);
    const FoaieBoala back = mod_FB::CitesteFB(rs);
    EXPECT_EQ(back.Id_FB, 4242);
    EXPECT_EQ(back.Marca, 1);
    // An absent text and one of blanks are both kept as a single blank, while an absent date
    // becomes null. The code U12 is also replaced by a blank, because type 5 may not keep it.
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Se_CCM"))->Value().toText(), QStringLiteral(" "));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Cod_Diag"))->Value().toText(), QStringLiteral(" "));
    EXPECT_TRUE(rs->Fields()->Item(QStringLiteral("Data_CCMI"))->Value().isNull());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Cod_Urg"))->Value().toText(), QStringLiteral(" "));
    EXPECT_TRUE(rs->Fields()->Item(QStringLiteral("Urg"))->Value().toBool());
    // The expected certificate is brought in line with the dropped code before the comparison. The
    // blank in the copy and the empty text here are equal once trimmed.
    added.Cod_Urg = QString();
    expectSame(back, added);

    // The copy is never posted: the table still holds the one row, unchanged.
    rs->MoveFirst();
    FoaieBoala changed = mod_FB::CitesteFB(rs);
    changed.ZBU = 4;
    changed.LBU = cur("400");
    // After this the copy shows 4 days and the table must still show 3. The count of 1 also proves
    // that the appended certificate 4242 was not written.
    mod_FB::RefreshRcsFB(rs, changed, false);
    EXPECT_EQ(mod_FB::CitesteFB(rs).ZBU, 4);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZBU FROM pFoiBoala WHERE Id_FB=%1").arg(id)).toInt32(), 3);
}

TEST_F(SickRecordTest, EditionAndSimpleLevelColumnsReadBackAndRefresh) {
    // The detailed level of the edition 252: the fund's first day, the second base and
    // the two codes; the other columns no certificate above set.
    GCf_CuPontZi = 2;
    // Together with mode 2, set just above, this brings the four columns of the edition into the
    // list. CitesteFB() and RefreshRcsFB() have to cope with a set that has them and with one that
    // lacks them.
    GCf_ModCReal = Value(int32_t(252));
    store(1, {{QStringLiteral("CodBoala"), QStringLiteral("9")}, {QStringLiteral("Corel"), q(QStringLiteral("OK"))},
              {QStringLiteral("Cod_Contag"), q(QStringLiteral("C7"))}, {QStringLiteral("CNPCopil"), q(QStringLiteral("5010101123456"))},
              {QStringLiteral("CC_CFP"), QStringLiteral("1")}, {QStringLiteral("Urg_MC"), QStringLiteral("1")},
              {QStringLiteral("IntroMan"), QStringLiteral("1")}, {QStringLiteral("ZBLNp_ass"), QStringLiteral("2")},
              {QStringLiteral("D_PlAsig"), q(QStringLiteral("2024-05-08"))}, {QStringLiteral("EBaza2"), QStringLiteral("1")},
              {QStringLiteral("CodPonU"), q(QStringLiteral("BU"))}, {QStringLiteral("CodPonA"), q(QStringLiteral("BA"))}});
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    FoaieBoala fb = mod_FB::CitesteFB(rs);
    EXPECT_EQ(fb.Corel, QStringLiteral("OK"));
    EXPECT_EQ(fb.Cod_Contag, QStringLiteral("C7"));
    EXPECT_EQ(fb.CNPCopil, QStringLiteral("5010101123456"));
    EXPECT_EQ(fb.CC_CFP, 1);
    EXPECT_EQ(fb.Urg_MC, 1);
    EXPECT_EQ(fb.IntroMan, 1);
    EXPECT_EQ(fb.ZBLNp_ass, 2);
    EXPECT_EQ(fb.D_PlAsig, QStringLiteral("2024-05-08"));
    EXPECT_EQ(fb.EBaza2, 1);
    EXPECT_EQ(fb.CodPonU, QStringLiteral("BU"));
    EXPECT_EQ(fb.CodPonA, QStringLiteral("BA"));
    // The emptied and padded values below show how each kind of column is written: a missing date
    // as null, a missing code as one blank.
    fb.D_PlAsig = QString();
    fb.CodPonU = QStringLiteral(" U ");
    fb.CodPonA = QString();
    fb.EBaza2 = 0;
    fb.Cod_Contag = QStringLiteral(" C8 ");
    mod_FB::RefreshRcsFB(rs, fb, false);
    EXPECT_TRUE(rs->Fields()->Item(QStringLiteral("D_PlAsig"))->Value().isNull());
    // The two kinds of code are treated differently: CodPonU keeps its surrounding blanks, so " U
    // " stays as it is, whereas Cod_Contag is trimmed from " C8 " to "C8".
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("CodPonU"))->Value().toText(), QStringLiteral(" U "));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("CodPonA"))->Value().toText(), QStringLiteral(" "));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Cod_Contag"))->Value().toText(), QStringLiteral("C8"));
    EXPECT_EQ(mod_FB::CitesteFB(rs).EBaza2, 0);

    // The simple level keeps the half-paid and increased days.
    exec(QStringLiteral("DELETE FROM pFoiBoala"));
    // The detailed certificate was deleted first, so the simple list holds just the row stored
    // next and its first row is the one read.
    GCf_CuDetFB = 0;
    store(1, {{QStringLiteral("ZBU"), QStringLiteral("4")}, {QStringLiteral("ZBU50"), QStringLiteral("1")},
              {QStringLiteral("ZBUMaj"), QStringLiteral("2")}, {QStringLiteral("ZBAMaj"), QStringLiteral("3")},
              {QStringLiteral("ProcMaj"), QStringLiteral("25")}});
    rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    fb = mod_FB::CitesteFB(rs);
    EXPECT_EQ(fb.ZBU, 4);
    EXPECT_EQ(fb.ZBU50, 1);
    EXPECT_EQ(fb.ZBUMaj, 2);
    EXPECT_EQ(fb.ZBAMaj, 3);
    EXPECT_EQ(fb.ProcMaj, 25);
    // ZBAMaj is left alone on purpose. The appended row must carry it over as 3 beside the three
    // changed values.
    fb.ZBU50 = 0;
    fb.ZBUMaj = 4;
    fb.ProcMaj = 50;
    fb.Id_FB = 77;
    mod_FB::RefreshRcsFB(rs, fb, true);
    const FoaieBoala back = mod_FB::CitesteFB(rs);
    EXPECT_EQ(back.Id_FB, 77);
    EXPECT_EQ(back.ZBU50, 0);
    EXPECT_EQ(back.ZBUMaj, 4);
    EXPECT_EQ(back.ZBAMaj, 3);
    EXPECT_EQ(back.ProcMaj, 50);
}

TEST_F(SickRecordTest, DeleteStatementRemovesOneCertificate) {
    const int32_t a = store(1, {});
    const int32_t b = store(1, {});
    // The statement finds the certificate by unit and key and does not mention the employee or the
    // month. Two otherwise equal certificates are stored, so removing too much would show in the
    // second count.
    EXPECT_EQ(mod_FB::SqlStergeFB(a), QStringLiteral("DELETE FROM pFoiBoala WHERE Cod_Unit=1 AND Id_FB=%1").arg(a));
    exec(mod_FB::SqlStergeFB(a));
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Id_FB=%1").arg(a)), 0);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Id_FB=%1").arg(b)), 1);
}

TEST_F(SickRecordTest, NewCertificateByLevel) {
    const FoaieBoala d = mod_FB::InitFBNoua(2);
    EXPECT_EQ(d.Marca, 2);
    EXPECT_EQ(d.CodBoala, 0);
    EXPECT_EQ(d.CodIAS, QStringLiteral("01"));
    // The month is filled in and the day left at 00 for the user to type. Such a value is no
    // calendar date, so it has to stay a text.
    EXPECT_EQ(d.D_InFB, QStringLiteral("2024-05-00"));
    EXPECT_EQ(d.D_SfFB, QStringLiteral("2024-05-00"));
    for (const QString& date : {d.DataAvizDSP, d.Data_CCMi, d.Data_CCMi_acordare})
        EXPECT_EQ(date, QStringLiteral("0000-00-00"));
    EXPECT_EQ(d.PrClcFB, 75);  // row 0 of the matrix
    EXPECT_EQ(d.RecalculProcFB, 1);
    EXPECT_EQ(d.AccBzZClc, 1);
    EXPECT_EQ(d.LocPrescriere, 1);
    // Not every unset text starts alike: Cod_Contag begins as one blank, Cod_Urg and the numbers
    // of the certificate as empty.
    EXPECT_EQ(d.Cod_Contag, QStringLiteral(" "));
    EXPECT_TRUE(d.Cod_Urg.isEmpty());
    EXPECT_TRUE(d.Se_CCM.isEmpty() && d.Nr_CCM.isEmpty() && d.Se_CCMi.isEmpty() && d.CNPCopil.isEmpty());
    for (int16_t v : {d.Aviz, d.Urg_MC, d.CC_CFP, d.IntroMan, d.Neplatita, d.ProgramNational, d.InContin, d.ZBU,
                      d.ZBA, d.ZBCal, d.ZBCalTotale, d.zClcFB, d.EBaza2})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.BazaZil, Currency());
    EXPECT_EQ(d.SumaZilClc, Currency());

    // May needs a leading zero and November does not, so the two months together check the
    // padding. The global goes back to 5 before the simple level is tried.
    GCf_L_s = 11;
    EXPECT_EQ(mod_FB::InitFBNoua(2).D_InFB, QStringLiteral("2024-11-00"));
    GCf_L_s = 5;

    // At the simple level the fields of the detailed one stay at their defaults: no code, no
    // dates, and a percentage of 0 where the detailed level began with 75.
    GCf_CuDetFB = 0;
    const FoaieBoala s = mod_FB::InitFBNoua(2);
    EXPECT_TRUE(s.CodIAS.isEmpty());
    EXPECT_TRUE(s.D_InFB.isEmpty());
    EXPECT_EQ(s.PrClcFB, 0);
    EXPECT_EQ(s.LocPrescriere, 0);
    EXPECT_EQ(s.ZBU50 + s.ZBUMaj + s.ZBAMaj + s.ProcMaj, 0);
    EXPECT_EQ(s.LBU + s.LBA + s.LBU_diferente + s.LBA_diferente, Currency());
}

// ---- working days and their split ----

class SickCalendarTest : public sicktest::SickTest {
protected:
    // The calendar rows must be written before GetRcsCaLun() reads them, since the tests count
    // days on the recordset it returns. Mode 2 is the mode in which the days are counted and
    // split; tests of other modes set it again themselves.
    void SetUp() override {
        SickTest::SetUp();
        workingCalendar();  // May 2024, weekends free
        GCf_CuPontZi = 2;
        cal = mod_PontZi::GetRcsCaLun(2024, 5);
        ASSERT_TRUE(cal);
    }
    std::shared_ptr<stravon::DBRecordset> cal;
};

TEST_F(SickCalendarTest, WorkingDaysOfTheCertificate) {
    // 6 May 2024 is a Monday, so 6 to 12 May has five working days and a free weekend. The 4th and
    // 5th are a weekend and give 0.
    EXPECT_EQ(mod_FB::ClcZileLucrFB(Certificat(6, 12), cal), 5);
    EXPECT_EQ(mod_FB::ClcZileLucrFB(Certificat(4, 5), cal), 0);
    // 31 days less the eight days of four weekends. 1 May counts as a working day here, because
    // the test calendar frees nothing but weekends.
    EXPECT_EQ(mod_FB::ClcZileLucrFB(Certificat(1, 31), cal), 23);
    FoaieBoala none = Certificat(6, 12);
    // A certificate without calendar days has no working days either, even though its dates still
    // span a week.
    none.ZBCal = 0;
    EXPECT_EQ(mod_FB::ClcZileLucrFB(none, cal), 0);
    GCf_CuPontZi = 1;
    EXPECT_EQ(mod_FB::ClcZileLucrFB(Certificat(6, 12), cal), 0);
}

TEST_F(SickCalendarTest, SplitOfThePaidDays) {
    // One row for each way the working days can be shared. With the fund paying from 9 May the
    // employer has the 6th, 7th and 8th and the fund the 9th and 10th, so 3 and 2. A fund date
    // outside the certificate is treated like none, and a type with a single payer ignores the
    // date.
    struct Case {
        const char* what;
        int16_t tip;
        const char* plAsig;
        int16_t mode, zbCal;
        int16_t zbu, zba;
    };
    // 6 to 12 May: five working days, 6 to 10.
    const Case cases[] = {
        {"both pay, no fund date: all with the employer", 0, "", 2, 7, 5, 0},
        {"the fund from the first day", 0, "2024-05-06", 2, 7, 0, 5},
        {"the fund from the fourth", 0, "2024-05-09", 2, 7, 3, 2},
        {"the fund from the last day, a Sunday", 0, "2024-05-12", 2, 7, 5, 0},
        {"a fund date after the certificate", 0, "2024-05-13", 2, 7, 5, 0},
        {"a fund date before the certificate", 0, "2024-05-03", 2, 7, 5, 0},
        {"a fund date in another month", 0, "2024-06-07", 2, 7, 5, 0},
        {"the fund alone", 1, "2024-05-09", 2, 7, 0, 5},
        {"the employer alone", 6, "2024-05-09", 2, 7, 5, 0},
        {"neither pays", 17, "2024-05-09", 2, 7, 0, 0},
        {"no calendar days clear both", 0, "", 0, 0, 0, 0},
        {"outside mode 2 nothing changes", 0, "2024-05-09", 1, 7, 9, 9},
    };
    for (const Case& c : cases) {
        GCf_CuPontZi = c.mode;
        FoaieBoala fb = Certificat(6, 12, c.tip);
        fb.ZBCal = c.zbCal;
        fb.D_PlAsig = QLatin1String(c.plAsig);
        // Nine is more than the five working days, so it cannot be the result of a split. Days
        // that were cleared, computed or left alone can then be told apart, and the last case
        // expects both nines back.
        fb.ZBU = 9;
        fb.ZBA = 9;
        EXPECT_TRUE(mod_FB::ImparteZilePlatite(fb, cal)) << c.what;
        EXPECT_EQ(fb.ZBU, c.zbu) << c.what;
        EXPECT_EQ(fb.ZBA, c.zba) << c.what;
    }
}

// When the employer's days cannot be counted the function returns false and keeps the
// certificate's days. The stored 4 and 1 differ from the 3 and 2 a working split would give, so an
// unwanted change would show.
TEST_F(SickCalendarTest, FailingCountOfTheEmployersDaysLeavesTheDays) {
    FoaieBoala fb = Certificat(6, 12);
    fb.D_PlAsig = QStringLiteral("2024-05-09");
    fb.ZBU = 4;
    fb.ZBA = 1;
    DBConn->CloseConnection();
    EXPECT_FALSE(mod_FB::ImparteZilePlatite(fb, cal));
    EXPECT_EQ(fb.ZBU, 4);
    EXPECT_EQ(fb.ZBA, 1);
    EXPECT_EQ(host.boxes.size(), 1u);  // the count's own box
}

// At the simple level the type is used directly as the row of the matrix, without the choice by
// the episode's length that the detailed level makes from August 2025.
TEST_F(SickCalendarTest, SplitAtTheSimpleLevelFollowsTheTypeIndex) {
    GCf_CuDetFB = 0;
    GCf_A_s = 2025;  // from August 2025 type 0 would take row 17 at the detailed level
    GCf_L_s = 8;
    // The rows built for May 2024 are given a new year and month instead of being built again, so
    // the calendar has to be read once more afterwards.
    exec(QStringLiteral("UPDATE pCaLun SET Anul=2025, Luna=8"));
    cal = mod_PontZi::GetRcsCaLun(2025, 8);
    // Type 6 is paid by the employer alone. The fund date of 8 August set below must therefore
    // have no effect, and all five days stay on the employer's side.
    FoaieBoala fb = Certificat(6, 12, 6);
    fb.D_InFB = QStringLiteral("2025-08-06");
    fb.D_SfFB = QStringLiteral("2025-08-12");
    fb.D_PlAsig = QStringLiteral("2025-08-08");
    mod_FB::ImparteZilePlatite(fb, cal);
    EXPECT_EQ(fb.ZBU, 5);  // row 6: the employer alone
    EXPECT_EQ(fb.ZBA, 0);
}

TEST_F(SickCalendarTest, CheckOfThePaidDaysAgainstTheWorkingDays) {
    const QString peste = QStringLiteral("Atentie ! Zile platite > nr. zile lucratoare...\r\r");
    const QString zero = QStringLiteral("\r\rAu fost puse pe 0.");
    // The first two members say who may pay, u and a are the days typed, u2 and a2 those expected
    // afterwards. The boxes and their flags are listed in the order in which they must appear.
    struct Case {
        bool unitate, asigurari;
        int16_t u, a;
        int16_t u2, a2;
        QStringList boxes;
        std::vector<int> icons;
    };
    const QString pesteAsig = QStringLiteral(
        "Atentie ! Zile platite de asigurari > nr. zile lucratoare...\r\rZile platite de asigurari au fost diminuate.");
    const QString faraAsig = QStringLiteral("Nu pot fi zile platite de asigurari !") + zero;
    const QString faraUnit = QStringLiteral("Nu pot fi zile platite de unitate !") + zero;
    // With both payers a shortfall is filled up and an excess is cut from the fund first: 2 + 1
    // becomes 2 + 3, 3 + 4 becomes 3 + 2, and 6 + 1 becomes 5 + 0. With one payer that side gets
    // all five days and the other is cleared with a box. With none, both sides go to 0.
    const Case cases[] = {
        // N = 5
        {true, true, 2, 3, 2, 3, {}, {}},
        {true, true, 0, 0, 5, 0, {}, {}},
        {true, true, 3, 0, 3, 2, {}, {}},
        {true, true, 7, 0, 5, 0,
         {QStringLiteral("Atentie ! Zile platite de angajator > nr. zile lucratoare...\r\r"
                         "Zile platite de angajator au fost diminuate.")},
         {64}},
        {true, true, 0, 3, 2, 3, {}, {}},
        {true, true, 0, 7, 0, 5, {pesteAsig}, {48}},
        {true, true, 2, 1, 2, 3, {}, {}},
        {true, true, 3, 4, 3, 2, {peste + QStringLiteral("Zile platite de asigurari au fost diminuate.")}, {48}},
        {true, true, 6, 1, 5, 0,
         {peste + QStringLiteral("Zile platite de unitate au fost diminuate, de asigurari = 0.")},
         {48}},
        {true, true, 5, 0, 5, 0, {}, {}},
        {true, false, 5, 0, 5, 0, {}, {}},
        {true, false, 3, 0, 5, 0, {}, {}},
        {true, false, 0, 2, 5, 0, {faraAsig}, {48}},
        {true, false, 3, 2, 5, 0, {faraAsig}, {48}},  // the right count on the wrong side
        {true, false, 7, 0, 5, 0,
         {QStringLiteral("Atentie ! Zile platite de unitate > nr. zile lucratoare...\r\r"
                         "Zile platite de unitate au fost diminuate.")},
         {48}},
        {false, true, 0, 5, 0, 5, {}, {}},
        {false, true, 0, 3, 0, 5, {}, {}},
        {false, true, 2, 0, 0, 5, {faraUnit}, {48}},
        {false, true, 0, 7, 0, 5, {pesteAsig}, {48}},
        {false, true, 6, 7, 0, 5, {faraUnit, pesteAsig}, {48, 48}},
        {false, false, 2, 0, 0, 0, {faraUnit}, {48}},
        {false, false, 0, 2, 0, 0, {faraAsig}, {48}},
        {false, false, 2, 3, 0, 0, {faraUnit, faraAsig}, {48, 48}},
    };
    for (const Case& c : cases) {
        // Boxes are gathered on the host, so they are cleared for each case; otherwise a silent
        // case would see those of the case before.
        host.clear();
        FoaieBoala fb = Certificat(6, 12);
        fb.ZBU = c.u;
        fb.ZBA = c.a;
        mod_FB::VerifZilePlatite(fb, c.unitate, c.asigurari, cal);
        const QString what = QStringLiteral("payers %1%2, %3 + %4").arg(c.unitate).arg(c.asigurari).arg(c.u).arg(c.a);
        EXPECT_EQ(fb.ZBU, c.u2) << what.toStdString();
        EXPECT_EQ(fb.ZBA, c.a2) << what.toStdString();
        QStringList texts;
        std::vector<int> icons;
        // Texts and flags are collected separately and compared as whole lists, so a missing box,
        // an extra one and a wrong order all fail. In the case of 6 + 7 the employer's box must
        // come before the fund's.
        for (const auto& b : host.boxes) {
            texts << b.text;
            icons.push_back(b.flags);
            EXPECT_EQ(b.title, QStringLiteral("Corvalt"));
        }
        EXPECT_EQ(texts, c.boxes) << what.toStdString();
        EXPECT_EQ(icons, c.icons) << what.toStdString();
    }
    // Outside mode 2 the days stay.
    GCf_CuPontZi = 0;
    // Nine days would be cut to five in mode 2. Staying at nine shows the check does nothing in
    // another mode.
    FoaieBoala fb = Certificat(6, 12);
    fb.ZBU = 9;
    mod_FB::VerifZilePlatite(fb, true, true, cal);
    EXPECT_EQ(fb.ZBU, 9);
}

// ---- the sickness episode ----

class SickEpisodeTest : public sicktest::SickTest {
protected:
    void SetUp() override {
        SickTest::SetUp();
        // The episode of the initial certificate O'B 100 of employee 2: granted in
        // April, continued in May by a code "01" certificate, one of code "06" and
        // one whose code was left blank; beside it another episode.
        initial = store(2,
                        {{QStringLiteral("CodIAS"), q(QStringLiteral("01"))}, {QStringLiteral("Se_CCM"), q(kSerie)},
                         {QStringLiteral("Nr_CCM"), q(QStringLiteral("100"))}, {QStringLiteral("ZBCal"), QStringLiteral("10")}},
                        QStringLiteral("pArhFoiBoala"), 2024, 4, 8001);
        // The key is kept because one case edits this very certificate, and its stored 5 days must
        // then not be counted twice.
        continuation = store(2, continuing("01", "101", 5));
        store(2, continuing("06", "102", 3));
        Fields blank = continuing("", "103", 2);
        // Type 0 with an empty code is the row that the episode counts together with code "01",
        // adding its 2 days.
        blank[QStringLiteral("CodBoala")] = QStringLiteral("0");
        store(2, blank);
        // A separate episode of 7 days. A certificate carrying this series and number gives 12
        // with its own 5 days.
        store(2, {{QStringLiteral("CodIAS"), q(QStringLiteral("01"))}, {QStringLiteral("Se_CCM"), q(QStringLiteral("ZZ"))},
                  {QStringLiteral("Nr_CCM"), q(QStringLiteral("1"))}, {QStringLiteral("ZBCal"), QStringLiteral("7")}});
        // Another employee's certificate of the same series and number.
        store(1, continuing("01", "104", 11));
    }
    // Builds a certificate that belongs to the episode: InContin is 1 and Se_CCMi and Nr_CCMi name
    // the initial certificate 100. Its own number has to differ from case to case, as an initial
    // certificate is found by that number.
    Fields continuing(const char* code, const char* number, int days) const {
        return {{QStringLiteral("CodIAS"), q(QLatin1String(code))},       {QStringLiteral("Se_CCM"), q(kSerie)},
                {QStringLiteral("Nr_CCM"), q(QLatin1String(number))},     {QStringLiteral("InContin"), QStringLiteral("1")},
                {QStringLiteral("Se_CCMi"), q(kSerie)},                   {QStringLiteral("Nr_CCMi"), q(QStringLiteral("100"))},
                {QStringLiteral("ZBCal"), QString::number(days)}};
    }
    // A certificate of employee 2 from 20 to 24 May (5 days).
    static FoaieBoala certificate() {
        // The dates give five calendar days, the amount added on top of what the query finds in
        // most of the tests below. The employee is set to 2 afterwards, because the stored episode
        // is theirs.
        FoaieBoala fb = Certificat(20, 24);
        fb.Marca = 2;
        fb.CodIAS = QStringLiteral("01");
        return fb;
    }
    // The apostrophe forces the queries to quote the series properly; one of the cases uses it in
    // lower case as well.
    const QString kSerie = QStringLiteral("O'B");
    int32_t initial = 0, continuation = 0;
};

TEST_F(SickEpisodeTest, DaysOfTheEpisode) {
    // For a grant date before 1 August 2025 the answer is a fixed 99 and not a count: 31 July
    // gives 99, 1 August gives 22. Without a grant date the days are counted. A continuation that
    // lacks the initial series or number cannot be matched, so its own 5 days are all it gets.
    struct Case {
        const char* what;
        int16_t inContin;
        const char *se, *nr, *seI, *nrI, *granted;
        int16_t toate;
        bool modified;
        int16_t days;
    };
    // Own days 5; of code "01" the episode has 10 (April) + 5 + 2 (blank code) in May, 3 more of code "06".
    const Case cases[] = {
        {"granted in April 2024", 1, "O'B", "105", "O'B", "100", "2024-04-01", 0, false, 99},
        {"granted in July 2025", 1, "O'B", "105", "O'B", "100", "2025-07-31", 0, false, 99},
        {"granted in August 2025", 1, "O'B", "105", "O'B", "100", "2025-08-01", 0, false, 22},
        {"no grant date", 1, "O'B", "105", "O'B", "100", "", 0, false, 22},
        {"a new certificate's empty grant date", 1, "O'B", "105", "O'B", "100", "0000-00-00", 0, false, 22},
        {"every code counted", 1, "O'B", "105", "O'B", "100", "", 1, false, 25},
        {"the series compares without case", 1, "o'b", "105", "o'b", "100", "", 0, false, 22},
        {"the stored row being modified is left out", 1, "O'B", "101", "O'B", "100", "", 0, true, 17},
        {"a continuation without the initial number", 1, "O'B", "105", "O'B", "", "", 0, false, 5},
        {"a continuation without the initial series", 1, "O'B", "105", "", "100", "", 0, false, 5},
        {"the initial certificate counts its continuations", 0, "O'B", "100", "", "", "", 0, false, 22},
        {"an initial certificate without a number", 0, "O'B", "", "", "", "", 0, false, 5},
        {"another episode", 0, "ZZ", "1", "", "", "", 0, false, 12},
    };
    for (const Case& c : cases) {
        // With 1 the days of every code are added, which brings in the 3 days of code "06" and
        // turns 22 into 25.
        GCf_InsumeazaZileToateCM = c.toate;
        FoaieBoala fb = certificate();
        fb.InContin = c.inContin;
        fb.Se_CCM = QLatin1String(c.se);
        fb.Nr_CCM = QLatin1String(c.nr);
        fb.Se_CCMi = QString::fromUtf8(c.seI);
        fb.Nr_CCMi = QLatin1String(c.nrI);
        fb.Data_CCMi_acordare = QLatin1String(c.granted);
        // Taking over the stored key makes this an edit of certificate 101. Its stored 5 days are
        // left out and the 5 on the form counted instead: 10 + 2 + 5 = 17.
        if (c.modified) fb.Id_FB = continuation;
        EXPECT_EQ(mod_FB::ClcZCalTotaleFB(fb), c.days) << c.what;
        EXPECT_TRUE(host.boxes.empty()) << c.what;
    }
}

// The code filter applies to the stored certificates and not to the one being edited. Its 5 days
// are added to the 17 found, and the stored 3 days of code "06" stay out.
TEST_F(SickEpisodeTest, OwnDaysCountWhateverTheirCode) {
    FoaieBoala fb = certificate();
    fb.CodIAS = QStringLiteral("06");
    fb.InContin = 1;
    fb.Se_CCMi = kSerie;
    fb.Nr_CCMi = QStringLiteral("100");
    EXPECT_EQ(mod_FB::ClcZCalTotaleFB(fb), 22);
}

TEST_F(SickEpisodeTest, TraceOfTheEpisode) {
    // Emptied so that the six entries checked below come from this calculation and not from the
    // set-up.
    host.exec.clear();
    FoaieBoala fb = certificate();
    fb.InContin = 1;
    fb.Se_CCMi = kSerie;
    fb.Nr_CCMi = QStringLiteral("100");
    fb.Data_CCMi = QStringLiteral("2024-04-01");
    mod_FB::ClcZCalTotaleFB(fb);
    ASSERT_EQ(host.exec.size(), 6);
    // The initial date is traced as year * 12 + month: 2024 * 12 + 4 = 24292. The grant date was
    // not set, so its entry is 0.
    EXPECT_EQ(host.exec[0], QStringLiteral("TxDt_CMI(0) = 24292"));
    EXPECT_EQ(host.exec[1], QStringLiteral("TxDt_CMI(1) = 0"));
    EXPECT_EQ(host.exec[2], QStringLiteral("1. zCalFB_Curenta 5"));
    // The query is traced as sent, with the apostrophe of the series doubled.
    EXPECT_TRUE(host.exec[3].contains(QStringLiteral("Se_CCMi='O''B' AND Nr_CCMi='100'")));
    EXPECT_EQ(host.exec[4], QStringLiteral("2. ClcZCalTotaleFB 17"));
    EXPECT_EQ(host.exec[5], QStringLiteral("3. ClcZCalTotaleFB + zCalFB_Curenta 22"));
}

// A failed query is reported in one box and one log entry, and the result falls back to the
// certificate's own 5 days. The caller therefore still receives a usable number.
TEST_F(SickEpisodeTest, FailingEpisodeQueryCountsTheOwnDays) {
    DBConn->CloseConnection();
    FoaieBoala fb = certificate();
    fb.InContin = 1;
    fb.Se_CCMi = kSerie;
    fb.Nr_CCMi = QStringLiteral("100");
    EXPECT_EQ(mod_FB::ClcZCalTotaleFB(fb), 5);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Eroare la calculul zilelor totale")));
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_TRUE(host.logs[0].context.endsWith(QStringLiteral("Ofrm_FB::ClcZCalTotaleFB")));
}

TEST_F(SickEpisodeTest, RecomputeChainFollowsTheEpisode) {
    GCf_A_s = 2025;  // from August 2025 the episode picks the ordinary row
    GCf_L_s = 8;
    // The daily base is 3000 / 30 = 100 and the employer pays 2 days, so 55 % gives 110, 75 %
    // gives 150 and the typed 50 % gives 100. The length of the episode decides the row, the row
    // the percentage, and the percentage the amount, so the steps have to run in this order.
    struct Case {
        const char* what;
        const char* nr;
        int16_t recalc;
        bool always;
        int16_t episode, pr;
        const char* lbu;
    };
    const Case cases[] = {
        {"a 5-day episode: row 17", "NEW", 1, false, 5, 55, "110"},
        {"a 22-day episode: row 0", "100", 1, false, 22, 75, "150"},
        {"a percentage typed by hand stays", "NEW", 0, false, 5, 50, "100"},
        {"switched back to follow the type", "NEW", 0, true, 5, 55, "110"},
    };
    for (const Case& c : cases) {
        FoaieBoala fb = certificate();
        fb.D_InFB = QStringLiteral("2025-08-20");
        fb.D_SfFB = QStringLiteral("2025-08-24");
        fb.Se_CCM = kSerie;
        // "NEW" matches no stored certificate and leaves an episode of 5 days. "100" is the number
        // of the stored initial certificate, so its 17 days join in and make 22.
        fb.Nr_CCM = QLatin1String(c.nr);
        fb.RecalculProcFB = c.recalc;
        // Starts at a value that neither row holds, which shows whether the percentage was
        // replaced or kept.
        fb.PrClcFB = 50;
        fb.SLuniFB = cur("3000");
        fb.zClcFB = 30;
        fb.AccBzZClc = 1;
        fb.ZBU = 2;
        // With always set, the percentage follows the type again even though RecalculProcFB is 0,
        // which otherwise protects a typed percentage.
        mod_FB::RecalculeazaFB(fb, c.always);
        EXPECT_EQ(fb.ZBCalTotale, c.episode) << c.what;
        EXPECT_EQ(fb.PrClcFB, c.pr) << c.what;
        EXPECT_EQ(fb.BazaZil, cur("100")) << c.what;
        EXPECT_EQ(fb.LBU, cur(c.lbu)) << c.what;
    }
}

// The certificate of December 2026: 3 days of ordinary illness, a daily base
// of 476.19 (six months of 21 days and 10000 lei), all days the employer's. A unit
// that typed only the ordinary illness's 75 % and left the rows by the episode's
// length at 0 pays its 75 %; a row typed pays its own; another type's 0 stays 0.
TEST_F(SickEpisodeTest, EpisodeRowsLeftAtZeroPayTheOrdinaryPercentage) {
    GCf_A_s = 2026;
    GCf_L_s = 12;
    // The amounts follow from 60000 / 126 = 476.19 a day and are rounded to whole units: 3 days at
    // 75 % give 1071.43, so 1071; 3 days at 55 % give 785.71, so 786.
    struct Case {
        const char* what;
        int16_t row16, row17;  // the percentages of the rows by the episode's length
        int16_t type;
        int16_t rowOfType;     // the type's own row, set to 0 for the case
        int16_t dayTo;         // the last day, the first being the 1st
        int16_t pr;
        const char* lbu;
    };
    // An episode of 3 days looks at row 17, one of 10 days at row 16 and one of 22 days at row 0.
    // Only rows 16 and 17 fall back to row 0 when they hold 0; the 0 of row 6 is taken as it
    // stands.
    const Case cases[] = {
        {"3 days, row 17 never typed", 0, 0, 0, -1, 3, 75, "1071"},
        {"10 days, row 16 never typed", 0, 0, 0, -1, 10, 75, "3571"},
        {"3 days, row 17 typed 55", 70, 55, 0, -1, 3, 55, "786"},
        {"a 22-day episode takes row 0", 0, 0, 0, -1, 22, 75, "7857"},
        {"an accident's row left at 0 pays nothing", 0, 0, 6, 6, 3, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The percentages are global and each case changes some of them, so they are all set up
        // again first and the case's own values written over them.
        sicktest::SetupSickLeave();
        GCf_PrFB[0][16] = c.row16;
        GCf_PrFB[0][17] = c.row17;
        // A rowOfType of -1 means that no further row is cleared.
        if (c.rowOfType >= 0) GCf_PrFB[0][size_t(c.rowOfType)] = 0;
        FoaieBoala fb = certificate();
        fb.CodBoala = c.type;
        fb.CodIAS = mod_FB::GetCodIAS(c.type);
        fb.D_InFB = QStringLiteral("2026-12-01");
        fb.D_SfFB = QStringLiteral("2026-12-%1").arg(c.dayTo, 2, 10, QLatin1Char('0'));
        // The certificate came with the five days of its May dates. After the dates are replaced
        // the calendar days have to be set by hand, since the episode's length is taken from them.
        fb.ZBCal = c.dayTo;
        fb.Se_CCM = kSerie;
        fb.Nr_CCM = QStringLiteral("NEW");
        fb.RecalculProcFB = 1;
        fb.PrClcFB = 75;  // as the new certificate starts: row 0's
        fb.SLuniFB = cur("60000");
        fb.zClcFB = 126;
        fb.AccBzZClc = 1;
        fb.ZBU = c.dayTo;
        mod_FB::RecalculeazaFB(fb);
        EXPECT_EQ(fb.BazaZil, cur("476.19"));
        EXPECT_EQ(fb.PrClcFB, c.pr);
        EXPECT_EQ(fb.LBU, cur(c.lbu));
    }
}

// ---- overlap ----

class SickOverlapTest : public sicktest::SickTest {
protected:
    void SetUp() override {
        SickTest::SetUp();
        // The series is stored with blanks around it and an apostrophe inside, while the question
        // must show it trimmed, as S'1.
        stored = store(1, {{QStringLiteral("Se_CCM"), q(QStringLiteral(" S'1 "))}, {QStringLiteral("Nr_CCM"), q(QStringLiteral("7"))},
                           {QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-10"))},
                           {QStringLiteral("D_SfFB"), q(QStringLiteral("2024-05-15"))}});
        // Neither another employee's certificate nor an archived one counts.
        store(2, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-16"))}, {QStringLiteral("D_SfFB"), q(QStringLiteral("2024-05-20"))}});
        // Its dates lie in May, so it is the archive table alone that keeps it out. It starts on
        // the 16th, like the row of employee 2, so the case "the day after" would raise a question
        // if either were counted.
        store(1, {{QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-16"))}, {QStringLiteral("D_SfFB"), q(QStringLiteral("2024-05-20"))}},
              QStringLiteral("pArhFoiBoala"), 2024, 4, 6001);
    }
    int32_t stored = 0;
};

TEST_F(SickOverlapTest, OverlapAsksOnceAndOnlyYesGoesOn) {
    const QString question = QStringLiteral(
        "Acest certificat se suprapune cu certificatul Seria : S'1, numarul : 7, perioada : 10/05/2024 - "
        "15/05/2024\r\rContinuati salvarea ?");
    // Both ends belong to the certificate: sharing the 10th or the 15th is an overlap, ending on
    // the 9th or starting on the 16th is not. An answer of 6 continues the save and 7 stops it;
    // without an overlap the save goes on whatever the answer.
    struct Case {
        const char* what;
        int from, to;
        bool modified;
        int answer;
        bool goOn, asked;
    };
    const Case cases[] = {
        {"sharing the last day, Yes", 15, 20, false, 6, true, true},
        {"sharing the last day, No", 15, 20, false, 7, false, true},
        {"sharing the first day", 5, 10, false, 7, false, true},
        {"lying inside", 11, 12, false, 7, false, true},
        {"holding it", 1, 31, false, 7, false, true},
        {"the day after", 16, 20, false, 7, true, false},
        {"the day before", 1, 9, false, 7, true, false},
        {"the certificate itself being modified", 10, 15, true, 7, true, false},
    };
    for (const Case& c : cases) {
        host.clear();
        host.answer = c.answer;
        FoaieBoala fb = Certificat(c.from, c.to);
        // With the key of the stored row the certificate would overlap only itself, and that row
        // has to be left out of the search.
        if (c.modified) fb.Id_FB = stored;
        EXPECT_EQ(mod_FB::VerifSuprapunere(fb), c.goOn) << c.what;
        if (c.asked) {
            ASSERT_EQ(host.boxes.size(), 1u) << c.what;
            EXPECT_EQ(host.boxes[0].text, question) << c.what;
            EXPECT_EQ(host.boxes[0].flags, 292) << c.what;
        } else {
            EXPECT_TRUE(host.boxes.empty()) << c.what;
        }
    }
}

// The period from the 12th to the 17th meets both stored certificates, yet one question must cover
// them. Yes to it lets the save continue without a second box.
TEST_F(SickOverlapTest, FirstOfSeveralOverlapsIsNamedOnce) {
    store(1, {{QStringLiteral("Se_CCM"), q(QStringLiteral("T"))}, {QStringLiteral("Nr_CCM"), q(QStringLiteral("8"))},
              {QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-16"))}, {QStringLiteral("D_SfFB"), q(QStringLiteral("2024-05-18"))}});
    host.answer = 6;
    EXPECT_TRUE(mod_FB::VerifSuprapunere(Certificat(12, 17)));
    EXPECT_EQ(host.boxes.size(), 1u);
}

// The answer is set to Yes beforehand, so the false result can come only from the failed query and
// not from a refusal. When overlaps cannot be checked, the certificate is not saved.
TEST_F(SickOverlapTest, FailingOverlapQueryStopsTheSave) {
    host.answer = 6;
    DBConn->CloseConnection();
    EXPECT_FALSE(mod_FB::VerifSuprapunere(Certificat(1, 2)));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags, 16);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_TRUE(host.logs[0].context.endsWith(QStringLiteral("Ofrm_FB::VerifSuprapunere")));
}

// ---- the month totals ----

class SickTotalsTest : public sicktest::SickTest {
protected:
    // What the payroll run stores for employee 1 from the same rows.
    struct Stored {
        // The days come first and the amounts second, because payrollRun() fills the structure by
        // position.
        int32_t zCal, zLNp, zUni, zCAS, zICop;
        Currency lUni, lCAS, lICop;
    };
    // Works out the expected totals in SQL, straight from the table, so that ClcTotaluriFB() is
    // checked against a second calculation. The pair passed in is what was stored for child care
    // before and is kept unless the rows bring their own.
    static Stored payrollRun(const mod_FB::PerecheICop& pair) {
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1");
        // The columns are read by position below: 0 calendar days, 1 ZBLNp, 2 and 3 the employer's
        // days and amount, 4 and 5 the fund's. The amounts already include the differences.
        const QString sums = QStringLiteral(
            "SELECT SUM(ZBCal) AS sZBCal, SUM(ZBLNp) as sZBLNp, SUM(ZBU) AS sZBU, SUM(LBU+lbu_diferente) AS sLBU, "
            "SUM(ZBA) AS sZBA, SUM(LBA+lba_diferente) AS sLBA");
        // SUM over no rows gives null and not 0, which happens both without certificates and
        // without child-care ones.
        auto num = [](const std::shared_ptr<stravon::DBRecordset>& rs, int i) {
            const Value v = rs->Fields()->Item(i)->Value();
            return v.isNull() ? Value(int32_t(0)) : v;
        };
        auto all = DBConn->Execute(sums + where);
        Stored s{num(all, 0).toInt32(), num(all, 1).toInt32(), num(all, 2).toInt32(), num(all, 4).toInt32(),
                 pair.zB_ICop, num(all, 3).toCurrency(), num(all, 5).toCurrency(), pair.LB_ICop};
        auto child = DBConn->Execute(sums + where + QStringLiteral(" AND CodBoala = 1"));
        const int32_t days = num(child, 2).toInt32() + num(child, 4).toInt32();
        // The days decide, not the presence of a row: a child-care certificate without paid days
        // leaves the stored pair in place.
        if (days != 0) {
            s.zICop = days;
            s.lICop = num(child, 3).toCurrency() + num(child, 5).toCurrency();
            // The child-care days of both payers are taken from the fund's days, while the amounts
            // stay whole. In the case "with child care" the fund has 2 + 10 + 2 = 14 days and
            // child care 10 + 1 + 2 = 13, so 1 day remains.
            s.zCAS -= s.zICop;
        }
        return s;
    }
public:
    // Stores one certificate of employee 1 in the working month. It is public because the lambdas
    // of the cases call it through a SickTotalsTest reference, which a test class derived from the
    // fixture could not do with a protected member. ZBUMaj and ZBAMaj are fixed at 1 and 2, so
    // their totals can be foretold from the number of rows.
    void row(int tip, int zbu, int zba, const char* lbu, const char* lba, const char* du = "0", const char* da = "0",
             int zbCal = 5, int zbLNp = 0, const char* last = "2024-05-20") {
        store(1, {{QStringLiteral("CodBoala"), QString::number(tip)},
                  {QStringLiteral("ZBU"), QString::number(zbu)},
                  {QStringLiteral("ZBA"), QString::number(zba)},
                  {QStringLiteral("LBU"), QLatin1String(lbu)},
                  {QStringLiteral("LBA"), QLatin1String(lba)},
                  {QStringLiteral("LBU_diferente"), QLatin1String(du)},
                  {QStringLiteral("LBA_diferente"), QLatin1String(da)},
                  {QStringLiteral("ZBCal"), QString::number(zbCal)},
                  {QStringLiteral("ZBLNp"), QString::number(zbLNp)},
                  {QStringLiteral("ZBUMaj"), QStringLiteral("1")},
                  {QStringLiteral("ZBAMaj"), QStringLiteral("2")},
                  {QStringLiteral("D_InFB"), q(QStringLiteral("2024-05-16"))},
                  {QStringLiteral("D_SfFB"), q(QLatin1String(last))}});
    }
};

TEST_F(SickTotalsTest, TotalsAreWhatThePayrollRunStores) {
    // No case below yields 4 days and 400 for child care by itself, so finding them in the result
    // means that the stored pair was kept.
    const mod_FB::PerecheICop pair{4, cur("400")};
    struct Case {
        const char* what;
        std::function<void(SickTotalsTest&)> rows;
        bool areICop;
    };
    const std::vector<Case> cases = {
        {"no certificate", [](SickTotalsTest&) {}, false},
        {"ordinary and pregnancy with differences",
         [](SickTotalsTest& t) {
             t.row(0, 3, 2, "225", "150", "10.5", "-2", 7, 1);
             t.row(3, 0, 4, "0", "340", "0", "12");
         },
         false},
        {"with child care",
         [](SickTotalsTest& t) {
             t.row(0, 3, 2, "225", "150", "10", "0");
             t.row(1, 0, 10, "0", "850", "0", "15", 14);
             t.row(1, 1, 2, "85", "170", "1", "0", 3);
         },
         true},
        {"child care of no paid day keeps the stored pair",
         [](SickTotalsTest& t) {
             t.row(0, 3, 2, "225", "150");
             t.row(1, 0, 0, "0", "0", "0", "0", 2);
         },
         false},
        {"a certificate reaching into the next month",
         [](SickTotalsTest& t) {
             t.row(0, 2, 3, "150", "225", "0", "0", 16, 0, "2024-06-05");
             t.row(1, 0, 6, "0", "510", "0", "0", 6, 0, "2024-06-05");
         },
         true},
    };
    // Both levels run over the same rows. Their recordsets have different columns, but the totals
    // the payroll run stores must not depend on that.
    for (int level : {1, 0}) {
        for (const Case& c : cases) {
            // Each case starts from an empty table; rows left by the one before would be added to
            // both calculations and blur what is tested.
            exec(QStringLiteral("DELETE FROM pFoiBoala"));
            c.rows(*this);
            GCf_CuDetFB = int16_t(level);
            auto rs = mod_FB::GetRcsFB(1);
            ASSERT_TRUE(rs);
            const mod_FB::TotaluriFB t = mod_FB::ClcTotaluriFB(rs, pair);
            const Stored s = payrollRun(pair);
            const std::string what = std::string(c.what) + (level ? " (detailed)" : " (simple)");
            EXPECT_EQ(t.zB_Cal(), s.zCal) << what;
            EXPECT_EQ(t.zB_LNp(), s.zLNp) << what;
            EXPECT_EQ(t.zB_Uni(), s.zUni) << what;
            EXPECT_EQ(t.LB_Uni(), s.lUni) << what;
            EXPECT_EQ(t.zB_CAS(), s.zCAS) << what;
            EXPECT_EQ(t.LB_CAS(), s.lCAS) << what;
            EXPECT_EQ(t.zB_ICop(), s.zICop) << what;
            EXPECT_EQ(t.LB_ICop(), s.lICop) << what;
            EXPECT_EQ(t.areICop, c.areICop) << what;
            // The frame: the amounts and the differences apart, the paid days whole.
            EXPECT_EQ(t.LBT[2], t.LBT[0] + t.LBT[1]) << what;
            // In both groups the employer's value comes first, then the fund's, then their sum: 0
            // to 2 are the amounts and 4 to 6 the differences.
            EXPECT_EQ(t.LBT[6], t.LBT[4] + t.LBT[5]) << what;
            EXPECT_EQ(t.LBT[0] + t.LBT[4], s.lUni) << what;
            const int rows = rs->RecCount();
            // The detailed recordset has no column for the increased days, so their totals must be
            // 0 there although the table holds them.
            EXPECT_EQ(t.zBT[3], level == 0 ? rows : 0) << what;      // ZBUMaj 1 a row
            EXPECT_EQ(t.zBT[5], level == 0 ? 2 * rows : 0) << what;  // ZBAMaj 2 a row
            EXPECT_EQ(t.zBT[7], t.zBT[3] + t.zBT[5]) << what;
        }
    }
}

TEST_F(SickTotalsTest, FrameOfChildCareAndThePaidDays) {
    row(0, 3, 2, "225", "150", "10", "0");
    row(1, 0, 10, "0", "850", "0", "15", 14);
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    // The cursor is moved off the first row before the totals are computed, because summing walks
    // the whole set and must return it to where it stood.
    rs->Move(1);
    const mod_FB::TotaluriFB t = mod_FB::ClcTotaluriFB(rs, {});
    EXPECT_EQ(rs->RecNo(), 1);  // the grid's row stays
    EXPECT_EQ(t.zBT[2], 3);
    // The fund has 2 + 10 = 12 days in all; less the 10 of child care, 2 are left. The total of
    // paid days remains 3 + 12 = 15.
    EXPECT_EQ(t.zBT[4], 2);  // the fund's days less the child-care days
    EXPECT_EQ(t.zBT[6], 15);
    EXPECT_EQ(t.zBT[8], 10);
    EXPECT_EQ(t.LBT[1], cur("1000"));  // the fund's amount is not reduced
    // The child-care amount includes its difference, 850 + 15, whereas the fund's 1000 above is
    // 150 + 850 without it. LB_CAS() adds the difference and gives 1015.
    EXPECT_EQ(t.LBT[3], cur("865"));
    EXPECT_EQ(t.LB_CAS(), cur("1015"));
}

TEST_F(SickTotalsTest, DeletingTheLastChildCareCertificateReducesTheStoredPair) {
    row(0, 3, 2, "225", "150");
    auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    FoaieBoala deleted;
    deleted.CodBoala = 1;
    deleted.ZBA = 4;
    deleted.LBA = cur("340");
    deleted.LBA_diferente = cur("10");
    struct Case {
        const char* what;
        int16_t tip;
        mod_FB::PerecheICop stored;
        int32_t zICop;
        const char* lICop;
    };
    // The deleted certificate had 4 days and 340 + 10 = 350. From 10 and 900 that leaves 6 and
    // 550. From 3 and 100 both would turn negative and are held at 0.
    const Case cases[] = {
        {"reduced by its days and amount", 1, {10, cur("900")}, 6, "550"},
        {"never below 0", 1, {3, cur("100")}, 0, "0"},
        {"another type leaves the pair", 0, {10, cur("900")}, 10, "900"},
    };
    for (const Case& c : cases) {
        deleted.CodBoala = c.tip;
        const mod_FB::TotaluriFB t = mod_FB::ClcTotaluriFB(rs, c.stored, deleted);
        EXPECT_EQ(t.zB_ICop(), c.zICop) << c.what;
        EXPECT_EQ(t.LB_ICop(), cur(c.lICop)) << c.what;
        // The remaining ordinary certificate has 2 fund days. A pair that comes from storage and
        // not from the rows must not be subtracted from them.
        EXPECT_EQ(t.zB_CAS(), 2) << c.what;
    }
    // With another child-care certificate left, the pair is its own.
    row(1, 0, 5, "0", "425");
    // The recordset is a copy taken before the new row was stored, so it has to be read again to
    // contain it.
    rs = mod_FB::GetRcsFB(1);
    deleted.CodBoala = 1;
    // Once the rows hold paid child-care days, these replace the stored pair entirely: neither the
    // 10 and 900 nor the deleted certificate may influence the result of 5 and 425.
    const mod_FB::TotaluriFB t = mod_FB::ClcTotaluriFB(rs, {10, cur("900")}, deleted);
    EXPECT_EQ(t.zB_ICop(), 5);
    EXPECT_EQ(t.LB_ICop(), cur("425"));
}

}  // namespace

}  // namespace corvalt::time
