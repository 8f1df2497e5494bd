/*
 * Builds the month's certificate query for one employee, keeps the rows in memory and moves them
 * to and from a plain struct. The detail level and the working month decide which columns the
 * SELECT names; the field helpers look a column up before touching it, so one reader and one
 * writer serve record sets of different shapes. GetRcsFB fetches the rows, CitesteFB turns the
 * current one into a struct, and RefreshRcsFB puts an edited struct back into the record set.
 * Level, unit and month are globals read at each call, so they have to stay the same from the
 * query to the write-back.
 */
#include "time/sickleave/FoaieBoala.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

using corvalt::Currency;
using corvalt::Value;

namespace {

constexpr int kStop = 16;

// The flag columns the grid shows as check marks, with the alias of each.
struct Bifa {
    // The stored column, which setFlag writes as a number.
    const char* coloana;
    // The name the SELECT gives to the same flag cast to a truth value.
    const char* alias;
};
constexpr Bifa kPN{"ProgramNational", "PN"};
// The positions matter: SqlRcsFB and RefreshRcsFB pick entries by index (3 is InContin, 4
// IntroMan, 5 AccBzZClc), so a new flag goes at the end or those indexes have to move with it.
constexpr Bifa kBifeDetaliate[] = {
    {"Aviz", "Avi"}, {"Urg_MC", "Urg"}, {"CC_CFP", "CFP"}, {"InContin", "Con"}, {"IntroMan", "Man"}, {"AccBzZClc", "Acc"}};

// For kPN this gives "CAST(ProgramNational AS BOOLEAN) AS PN".
QString bifa(const Bifa& b) {
    return QStringLiteral("CAST(%1 AS BOOLEAN) AS %2").arg(QLatin1String(b.coloana), QLatin1String(b.alias));
}

// Year and month as one running number, so that months compare across years: July 2007 is 2007 *
// 12 + 7 = 24091 and January 2008 is 24097.
int32_t lunaLucru() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

// Ignores case, and has to: the SELECT names "NrAvizmedicExp" and "se_CCM" where the reader asks
// for "NrAvizMedicExp" and "Se_CCM".
bool has(const std::shared_ptr<stravon::DBRecordset>& rcs, const QString& name) {
    for (const auto& f : *rcs->Fields())
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A column that this level or month did not select reads as Null, which the typed readers below
// turn into 0 or an empty text.
Value get(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name) {
    const QString n = QLatin1String(name);
    return has(rcs, n) ? rcs->Fields()->Item(n)->Value() : Value::null();
}
int16_t getInt(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name) {
    const Value v = get(rcs, name);
    return (v.isNull() || v.isEmpty()) ? int16_t(0) : v.toInt16();
}
Currency getCur(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name) {
    const Value v = get(rcs, name);
    return (v.isNull() || v.isEmpty()) ? Currency() : v.toCurrency();
}
QString getText(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name) {
    const Value v = get(rcs, name);
    return (v.isNull() || v.isEmpty()) ? QString() : v.toText();
}

// A column missing from the record set is passed over silently; RefreshRcsFB relies on this when
// it writes ZBCalTotale at level 0, whose SELECT does not name it.
void set(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name, const Value& v) {
    const QString n = QLatin1String(name);
    if (has(rcs, n)) rcs->Fields()->Item(n)->setValue(v);
}
// Writes the number and its check-mark alias together, since the alias is a separate field of the
// row in memory and would otherwise go on showing the old state.
void setFlag(const std::shared_ptr<stravon::DBRecordset>& rcs, const Bifa& b, int16_t v) {
    set(rcs, b.coloana, Value(v));
    set(rcs, b.alias, Value(v != 0));
}
// A text of the row: trimmed, an empty one kept as one blank.
Value blank(const QString& s) {
    const QString t = s.trimmed();
    return Value(t.isEmpty() ? QStringLiteral(" ") : t);
}
// Turns the "0000-00-00" that stands for an empty optional date into Null, so that it does not
// reach the date column as a value.
Value dateOrNull(const QString& d) {
    return DataGoala(d) ? Value::null() : Value(d.trimmed());
}

// Reduces the setting to the three shapes the SELECT knows: 1 stays 1, zero and negative values
// become 0, and 2 or more becomes -1, which selects the common columns.
int nivel() {
    return GCf_CuDetFB == 1 ? 1 : (GCf_CuDetFB <= 0 ? 0 : -1);
}

}  // namespace

// The numeric test comes first, so toInt32 is not tried on a setting that holds other text.
bool Editie252() {
    return GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252 && GCf_CuPontZi == 2;
}

// A date value goes through its ISO form, while a text is cut to ten characters, so "2024-05-06
// 00:00:00" becomes "2024-05-06".
QString TextData(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.type() == Value::Type::Date) return v.toDate().datePart().toIso();
    return v.toText().trimmed().left(10);
}

// Compares whole texts only: a date with a real year and month but day 00 does not count as empty.
bool DataGoala(const QString& aData) {
    const QString t = aData.trimmed();
    return t.isEmpty() || t == QLatin1String("0000-00-00") || t == QLatin1String("0000/00/00");
}

// Assembles the column list by level, then the month's table and the key conditions. The column
// names have to match those CitesteFB and RefreshRcsFB use, because a name that differs reads as
// Null and is not written.
QString SqlRcsFB(int32_t aMarca) {
    QStringList c;
    auto add = [&c](std::initializer_list<const char*> names) {
        for (const char* n : names) c << QLatin1String(n);
    };
    const int level = nivel();
    if (level == 1) {
        add({"Cod_Unit", "Anul", "Luna", "Marca", "Id_FB", "CodBoala", "CodIAS", "Cod_Diag", "Corel", "D_InFB",
             "D_SfFB", "ZBU", "ZBA", "LBU", "LBA", "LBU_diferente", "LBA_diferente", "ZBLNp", "ZBLNp_unit",
             "ZBLNp_ass", "ProgramNational"});
        c << bifa(kPN);
        // The first three flags go out as the raw column followed by its alias: Aviz and Avi,
        // Urg_MC and Urg, CC_CFP and CFP.
        for (int i = 0; i < 3; ++i) c << QLatin1String(kBifeDetaliate[i].coloana) << bifa(kBifeDetaliate[i]);
        add({"ZBCal", "ZBCalTotale", "se_CCM", "Nr_CCM", "InContin"});
        c << bifa(kBifeDetaliate[3]);
        add({"se_CCMi", "nr_CCMi", "data_CCMI", "Data_CCMI_acordare", "IntroMan"});
        c << bifa(kBifeDetaliate[4]) << QStringLiteral("AccBzZClc") << bifa(kBifeDetaliate[5]);
        add({"BazaZil", "PrClcFB", "BzZClc", "SLuniFB", "zClcFB", "RecalculProcFB"});
        // These columns are asked for from August 2007 on; in earlier months CitesteFB leaves
        // their members at 0 or empty.
        if (lunaLucru() > kIulie2007)
            add({"Cod_Urg", "Cod_Contag", "LocPrescriere", "NrAvizmedicExp", "CNPCopil", "DataAcordCM"});
        add({"DataAvizDSP"});
        // FormatGridFB hides these four under the same condition.
        if (Editie252()) add({"D_PlAsig", "EBaza2", "CodPonU", "CodPonA"});
    } else if (level == 0) {
        add({"Cod_Unit", "Anul", "Luna", "Marca", "Id_FB", "CodBoala", "ZBU", "ZBU50", "ZBUMaj", "ZBA", "ZBAMaj",
             "ProcMaj", "BazaZil", "LBU", "LBA", "LBU_diferente", "LBA_diferente", "ZBCal", "ZBLNp", "ZBLNp_unit",
             "ZBLNp_ass", "ProgramNational"});
        c << bifa(kPN);
    } else {
        // Another level keeps the columns both levels have.
        add({"Cod_Unit", "Anul", "Luna", "Marca", "Id_FB", "CodBoala", "ZBU", "ZBA", "BazaZil", "LBU", "LBA",
             "LBU_diferente", "LBA_diferente", "ZBCal", "ZBLNp", "ZBLNp_unit", "ZBLNp_ass", "ProgramNational"});
        c << bifa(kPN);
    }
    // The arg calls bind to the WHERE literal alone, so the column list and the table name are not
    // searched for place markers.
    QString sql = QStringLiteral("SELECT ") + c.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                  DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
                  QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                      .arg(CCod_Unit)
                      .arg(GCf_A_s)
                      .arg(GCf_L_s)
                      .arg(aMarca);
    // D_InFB is selected at level 1 alone, so the other levels have no start date to sort by.
    if (level == 1) sql += QStringLiteral(" ORDER BY D_InFB");
    return sql;
}

// Runs the query and prepares the result for editing in memory. A corvalt::Error is logged and
// shown here and turned into a null pointer, so a caller has to test the result before using it;
// FormatGridFB does so itself.
std::shared_ptr<stravon::DBRecordset> GetRcsFB(int32_t aMarca) {
    try {
        const QString sql = SqlRcsFB(aMarca);
        // Passed on before the query runs, so the text of a statement that fails has been handed
        // over too.
        Host().execLog(sql);
        auto rs = DBConn->Execute(sql);
        rs->setCacheUpdate(true);
        rs->setName(QStringLiteral("RcsFoiBoala"));
        // The engines give a cast to a truth value as they like; the grid reads the
        // field's type to draw a check mark.
        for (const auto& f : *rs->Fields()) {
            // 11 is the data type that the grid code names kBoolean.
            if (f->Name().compare(QLatin1String(kPN.alias), Qt::CaseInsensitive) == 0) f->setDataType(11);
            for (const Bifa& b : kBifeDetaliate)
                if (f->Name().compare(QLatin1String(b.alias), Qt::CaseInsensitive) == 0) f->setDataType(11);
        }
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("Eroare la obtinerea RcsFB - Ofrm_FB::GetRcsFB"));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordset-ului FoiBoala - Marca:") +
                              QString::number(aMarca).trimmed() + QStringLiteral("\r\r") + e.numberAndDescription(),
                          kTitle, kStop);
        return nullptr;
    }
}

// Copies the current row, so the record set has to stand on one. Columns the level left out give 0
// or an empty text, and Neplatita, SumaZilClc and Oper keep their defaults because they are not
// read from the row.
FoaieBoala CitesteFB(const std::shared_ptr<stravon::DBRecordset>& rcs) {
    FoaieBoala fb;
    fb.Marca = get(rcs, "Marca").toInt32();
    fb.Id_FB = get(rcs, "Id_FB").toInt32();
    fb.CodBoala = getInt(rcs, "CodBoala");
    fb.CodIAS = getText(rcs, "CodIAS");
    fb.Cod_Diag = getText(rcs, "Cod_Diag");
    fb.Corel = getText(rcs, "Corel");
    fb.Se_CCM = getText(rcs, "Se_CCM");
    fb.Nr_CCM = getText(rcs, "Nr_CCM");
    // Dates go through TextData so that the struct holds ten-character texts whichever type the
    // column delivers.
    fb.D_InFB = TextData(get(rcs, "D_InFB"));
    fb.D_SfFB = TextData(get(rcs, "D_SfFB"));
    fb.ZBCal = getInt(rcs, "ZBCal");
    fb.ZBCalTotale = getInt(rcs, "ZBCalTotale");
    fb.ZBU = getInt(rcs, "ZBU");
    fb.ZBA = getInt(rcs, "ZBA");
    fb.ZBU50 = getInt(rcs, "ZBU50");
    fb.ZBUMaj = getInt(rcs, "ZBUMaj");
    fb.ZBAMaj = getInt(rcs, "ZBAMaj");
    fb.ProcMaj = getInt(rcs, "ProcMaj");
    fb.ZBLNp = getInt(rcs, "ZBLNp");
    fb.ZBLNp_unit = getInt(rcs, "ZBLNp_unit");
    fb.ZBLNp_ass = getInt(rcs, "ZBLNp_ass");
    fb.LBU = getCur(rcs, "LBU");
    fb.LBA = getCur(rcs, "LBA");
    fb.LBU_diferente = getCur(rcs, "LBU_diferente");
    fb.LBA_diferente = getCur(rcs, "LBA_diferente");
    fb.BazaZil = getCur(rcs, "BazaZil");
    fb.SLuniFB = getCur(rcs, "SLuniFB");
    fb.zClcFB = getInt(rcs, "zClcFB");
    fb.PrClcFB = getInt(rcs, "PrClcFB");
    fb.RecalculProcFB = getInt(rcs, "RecalculProcFB");
    fb.BzZClc = getCur(rcs, "BzZClc");
    fb.AccBzZClc = getInt(rcs, "AccBzZClc");
    fb.IntroMan = getInt(rcs, "IntroMan");
    fb.Aviz = getInt(rcs, "Aviz");
    fb.Urg_MC = getInt(rcs, "Urg_MC");
    fb.CC_CFP = getInt(rcs, "CC_CFP");
    fb.InContin = getInt(rcs, "InContin");
    fb.Se_CCMi = getText(rcs, "Se_CCMi");
    fb.Nr_CCMi = getText(rcs, "Nr_CCMi");
    fb.Data_CCMi = TextData(get(rcs, "Data_CCMi"));
    fb.Data_CCMi_acordare = TextData(get(rcs, "Data_CCMi_acordare"));
    fb.Cod_Urg = getText(rcs, "Cod_Urg");
    fb.Cod_Contag = getText(rcs, "Cod_Contag");
    fb.LocPrescriere = getInt(rcs, "LocPrescriere");
    fb.NrAvizMedicExp = getText(rcs, "NrAvizMedicExp");
    fb.CNPCopil = getText(rcs, "CNPCopil");
    fb.DataAcordCM = TextData(get(rcs, "DataAcordCM"));
    fb.DataAvizDSP = TextData(get(rcs, "DataAvizDSP"));
    fb.ProgramNational = getInt(rcs, "ProgramNational");
    fb.D_PlAsig = TextData(get(rcs, "D_PlAsig"));
    fb.EBaza2 = getInt(rcs, "EBaza2");
    fb.CodPonU = getText(rcs, "CodPonU");
    fb.CodPonA = getText(rcs, "CodPonA");
    return fb;
}

// Opens the row with AddNew or Edit, writes the columns the levels share, then those of the
// current level, and closes with Update. The conditions mirror those of SqlRcsFB.
void RefreshRcsFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const FoaieBoala& fb, bool aNou) {
    if (aNou) {
        // The key is written for a new row alone; an edited row keeps its own, so saving cannot
        // move it to another employee or month.
        rcs->AddNew();
        set(rcs, "Cod_Unit", Value(CCod_Unit));
        set(rcs, "Anul", Value(GCf_A_s));
        set(rcs, "Luna", Value(GCf_L_s));
        set(rcs, "Marca", Value(fb.Marca));
        set(rcs, "Id_FB", Value(fb.Id_FB));
    } else {
        rcs->Edit();
    }
    set(rcs, "CodBoala", Value(fb.CodBoala));
    set(rcs, "ZBU", Value(fb.ZBU));
    set(rcs, "ZBA", Value(fb.ZBA));
    set(rcs, "BazaZil", Value(fb.BazaZil));
    set(rcs, "LBU", Value(fb.LBU));
    set(rcs, "LBA", Value(fb.LBA));
    set(rcs, "LBU_diferente", Value(fb.LBU_diferente));
    set(rcs, "LBA_diferente", Value(fb.LBA_diferente));
    set(rcs, "ZBCal", Value(fb.ZBCal));
    set(rcs, "ZBCalTotale", Value(fb.ZBCalTotale));
    setFlag(rcs, kPN, fb.ProgramNational);
    const int level = nivel();
    if (level == 1) {
        set(rcs, "CodIAS", Value(fb.CodIAS.trimmed()));
        set(rcs, "Se_CCM", blank(fb.Se_CCM));
        set(rcs, "Nr_CCM", blank(fb.Nr_CCM));
        set(rcs, "D_InFB", dateOrNull(fb.D_InFB));
        set(rcs, "D_SfFB", dateOrNull(fb.D_SfFB));
        setFlag(rcs, kBifeDetaliate[4], fb.IntroMan);
        set(rcs, "SLuniFB", Value(fb.SLuniFB));
        setFlag(rcs, kBifeDetaliate[5], fb.AccBzZClc);
        set(rcs, "BzZClc", Value(fb.BzZClc));
        setFlag(rcs, kBifeDetaliate[0], fb.Aviz);
        setFlag(rcs, kBifeDetaliate[1], fb.Urg_MC);
        setFlag(rcs, kBifeDetaliate[2], fb.CC_CFP);
        set(rcs, "zClcFB", Value(fb.zClcFB));
        set(rcs, "PrClcFB", Value(fb.PrClcFB));
        set(rcs, "RecalculProcFB", Value(fb.RecalculProcFB));
        set(rcs, "Cod_Diag", blank(fb.Cod_Diag));
        setFlag(rcs, kBifeDetaliate[3], fb.InContin);
        set(rcs, "Se_CCMi", blank(fb.Se_CCMi));
        set(rcs, "Nr_CCMi", blank(fb.Nr_CCMi));
        set(rcs, "Data_CCMi", dateOrNull(fb.Data_CCMi));
        set(rcs, "Data_CCMi_acordare", dateOrNull(fb.Data_CCMi_acordare));
        // The emergency and contagion codes depend on the type, so a code left over from an
        // earlier type is replaced by one blank.
        if (lunaLucru() > kIulie2007) {
            set(rcs, "Cod_Urg", Value(fb.CodBoala == 4 ? fb.Cod_Urg.trimmed() : QStringLiteral(" ")));
            // Type 9 keeps its Cod_Contag, trimmed; type 1 stores " " whatever the struct holds.
            const bool contag = fb.CodBoala == 5 || fb.CodBoala == 9 || fb.CodBoala == 12 || fb.CodBoala == 20;
            set(rcs, "Cod_Contag", Value(contag ? fb.Cod_Contag.trimmed() : QStringLiteral(" ")));
        }
        // Same condition as in the SELECT, since these four columns are present for that edition
        // alone.
        if (Editie252()) {
            set(rcs, "D_PlAsig", dateOrNull(fb.D_PlAsig));
            set(rcs, "EBaza2", Value(fb.EBaza2));
            set(rcs, "CodPonU", fb.CodPonU.trimmed().isEmpty() ? Value(QStringLiteral(" ")) : Value(fb.CodPonU));
            set(rcs, "CodPonA", fb.CodPonA.trimmed().isEmpty() ? Value(QStringLiteral(" ")) : Value(fb.CodPonA));
        }
        set(rcs, "CNPCopil", blank(fb.CNPCopil));
        set(rcs, "LocPrescriere", Value(fb.LocPrescriere));
        set(rcs, "NrAvizMedicExp", Value(fb.NrAvizMedicExp.trimmed()));
        // The grant date keeps the field's text as it stands.
        set(rcs, "DataAcordCM", DataGoala(fb.DataAcordCM) ? Value::null() : Value(fb.DataAcordCM));
        set(rcs, "DataAvizDSP", dateOrNull(fb.DataAvizDSP));
    } else if (level == 0) {
        set(rcs, "ZBU50", Value(fb.ZBU50));
        set(rcs, "ZBUMaj", Value(fb.ZBUMaj));
        set(rcs, "ZBAMaj", Value(fb.ZBAMaj));
        set(rcs, "ProcMaj", Value(fb.ProcMaj));
    }
    set(rcs, "ZBLNp", Value(fb.ZBLNp));
    set(rcs, "ZBLNp_unit", Value(fb.ZBLNp_unit));
    set(rcs, "ZBLNp_ass", Value(fb.ZBLNp_ass));
    // Ends the AddNew or Edit begun above; the values set in between belong to that one pending
    // change.
    rcs->Update();
}

// Id_FB stays 0, the mark of a certificate not stored yet. With GCf_CuDetFB at 0 or below, the
// employee number is the one member that differs from the struct's defaults.
FoaieBoala InitFBNoua(int32_t aMarca) {
    FoaieBoala fb;
    fb.Marca = aMarca;
    fb.CodBoala = 0;
    // Wider than the level 1 test elsewhere: a setting of 2 gets these start values too.
    if (GCf_CuDetFB > 0) {
        fb.CodIAS = QStringLiteral("01");
        // Year and month are filled in and the day is left at 00 for the clerk to type; the month
        // is padded to two digits, so May 2024 gives "2024-05-00".
        const QString zi00 = QStringLiteral("%1-%2-00").arg(GCf_A_s).arg(GCf_L_s, 2, 10, QLatin1Char('0'));
        fb.D_InFB = zi00;
        fb.D_SfFB = zi00;
        fb.DataAvizDSP = QStringLiteral("0000-00-00");
        fb.Data_CCMi = QStringLiteral("0000-00-00");
        fb.Data_CCMi_acordare = QStringLiteral("0000-00-00");
        // Type 0 allows neither the opinion, the emergency nor the no-indemnity box.
        fb.Aviz = fb.Urg_MC = fb.CC_CFP = 0;
        fb.IntroMan = fb.Neplatita = fb.ProgramNational = fb.InContin = 0;
        // Row 0 of the table at column 0, matching the type 0 that a new certificate has.
        fb.PrClcFB = GCf_PrFB[0][0];
        // With this flag set the percentage follows the type; PanelBases::setProcent checks the
        // matching box before it replaces PrClcFB.
        fb.RecalculProcFB = 1;
        fb.AccBzZClc = 1;
        fb.Cod_Contag = QStringLiteral(" ");
        fb.LocPrescriere = 1;
        fb.EBaza2 = 0;
    }
    return fb;
}

// Builds the text and leaves running it to the caller. Id_FB is looked up within the unit in the
// table MonthTable names for FoiBoala; neither the month nor the employee is part of the
// condition.
QString SqlStergeFB(int32_t aId_FB) {
    return QStringLiteral("DELETE FROM ") + DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Id_FB=%2").arg(CCod_Unit).arg(aId_FB);
}

}  // namespace corvalt::time::mod_FB
