/*
 * Dresses the fields of the certificates record set for display, without touching the rows'
 * values. Small helpers look a field up by name and do nothing when it is missing, so FormatGridFB
 * can name columns that the current query left out. It first sets the key fields, then the columns
 * of the detail level, then those the levels share. The number formats follow the currency and,
 * for the daily base, the working month as well.
 */
#include "time/sickleave/GridFB.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

using corvalt::Value;

namespace {

// Year * 12 + month: 2007 * 12 + 8 = 24092.
constexpr int32_t kAugust2007 = 24092;
// 2011 * 12 + 2 = 24134.
constexpr int32_t kFebruarie2011 = 24134;
// Same number as the data type GetRcsFB gives to the flag aliases.
constexpr int16_t kBoolean = 11;

struct Coloana {
    const char* field;
    const char* caption;
    int width;  // 0: none set
};

// Null when no field has that name, so callers test the result before use.
std::shared_ptr<stravon::DBField> field(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name) {
    const QString n = QLatin1String(name);
    for (const auto& f : *rcs->Fields())
        if (f->Name().compare(n, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

// Sets the caption, and the width and format where they are given: width 0 and an empty format
// leave the field's own settings alone.
void column(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name, const char* caption, int width,
            const QString& format = QString()) {
    auto f = field(rcs, name);
    if (!f) return;
    f->setCaption(QLatin1String(caption));
    if (width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(width)));
    if (!format.isEmpty()) f->setFormatString(format);
}

// The data type is set after the caption because it is what makes the grid draw a check mark in
// place of the value.
void check(const std::shared_ptr<stravon::DBRecordset>& rcs, const char* name, const char* caption, int width) {
    column(rcs, name, caption, width);
    if (auto f = field(rcs, name)) f->setDataType(kBoolean);
}

// Hidden fields stay in the record set, so their values can still be read and written by name.
void hide(const std::shared_ptr<stravon::DBRecordset>& rcs, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto f = field(rcs, n)) f->setVisible(false);
}

// Shows the type as a choice from the given list; the field keeps the stored code.
void tip(const std::shared_ptr<stravon::DBRecordset>& rcs, const QString& lista) {
    column(rcs, "CodBoala", "Tip boala", 1600);
    if (auto f = field(rcs, "CodBoala")) {
        f->setStyle(stravon::DBFieldStyleChoice);
        f->setStyleData(lista);
        f->AddProperty(QStringLiteral("Alignment"), Value(int32_t(1)));
    }
}

}  // namespace

void FormatGridFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const QString& aListaTipuri) {
    // GetRcsFB returns null after a failed query, and that case ends here.
    if (!rcs) return;
    const int32_t luna = int32_t(GCf_A_s) * 12 + GCf_L_s;
    const bool lei = GCf_InRon > 0;  // new lei
    // The defaults give a row added through the grid the current unit and month, whose columns are
    // hidden from the clerk.
    if (auto f = field(rcs, "Cod_Unit")) f->setDefaultValue(Value(int32_t(CCod_Unit)));
    if (auto f = field(rcs, "Anul")) f->setDefaultValue(Value(int32_t(GCf_A_s)));
    if (auto f = field(rcs, "Luna")) f->setDefaultValue(Value(int32_t(GCf_L_s)));
    hide(rcs, {"Cod_Unit", "Marca", "Anul", "Luna", "Id_FB"});
    if (auto f = field(rcs, "Id_FB")) f->setGenerated(1);
    if (GCf_CuDetFB == 1) {
        tip(rcs, aListaTipuri);
        column(rcs, "CodIAS", "Cod", 500);
        column(rcs, "Cod_Diag", "Diag", 750);
        column(rcs, "D_InFB", "Din data", 1100, QStringLiteral("dd/MM/YYYY"));
        column(rcs, "D_SfFB", "Pana la", 1100, QStringLiteral("dd/MM/YYYY"));
        column(rcs, "BzZClc", "Suma zilnica", 1200, lei ? QStringLiteral("###0.0000") : QStringLiteral("#######0.00"));
        check(rcs, "Avi", "Aviz", 500);
        check(rcs, "Urg", "Urg.", 500);
        // The raw numbers are hidden because their aliases Avi and Urg stand in the grid as check
        // marks.
        hide(rcs, {"Aviz", "Urg_MC"});
        column(rcs, "se_CCM", "Ser.", 1000);
        column(rcs, "nr_CCM", "/ Nr. CCM", 1200);
        column(rcs, "se_CCMi", "Ser.", 1000);
        column(rcs, "nr_CCMi", "/ Nr. CCM ini.", 1200);
        column(rcs, "SLuniFB", "Suma calcul", 1350, lei ? QStringLiteral("####0.0000") : QStringLiteral("#########0"));
        // Width 0 means that no DisplayWidth property is added.
        column(rcs, "zClcFB", "/Zile", 0);
        column(rcs, "PrClcFB", "%", 400);
        check(rcs, "Corel", "Stare", 600);
        check(rcs, "CFP", "CCFP", 600);
        hide(rcs, {"CC_CFP", "AccBzZClc"});
        check(rcs, "Acc", "Acc.", 550);
        check(rcs, "Man", "Man.", 550);
        hide(rcs, {"IntroMan"});
        check(rcs, "Con", "Con.", 550);
        hide(rcs, {"InContin"});
        // From 24092 on, that is August 2007, the months for which the two code columns are laid
        // out.
        if (luna >= kAugust2007) {
            column(rcs, "Cod_Urg", "CodUrg", 850);
            column(rcs, "Cod_Contag", "CodCtgA", 950);
        }
    } else if (GCf_CuDetFB == 0) {
        tip(rcs, aListaTipuri);
        column(rcs, "ZBU50", "1/2", 350);
        column(rcs, "ZBUMaj", "zMj", 400);
        column(rcs, "ZBAMaj", "zMj", 400);
        column(rcs, "ProcMaj", "%Mj", 500);
    }
    // These columns are in the SELECT of each level, so they are laid out outside the branches.
    column(rcs, "ZBLNp", "zLNp", 600);
    column(rcs, "ZBLNp_unit", "zLNp unit", 600);
    column(rcs, "ZBLNp_ass", "zLNp ass", 600);
    column(rcs, "ZBU", "zU", 350);
    column(rcs, "ZBA", "zA", 350);
    // Two decimals from February 2011 on, or in any month when the currency is not new lei; new
    // lei in earlier months show four. January 2011 (24133) in new lei thus uses "###0.0000".
    column(rcs, "BazaZil", "Baza zilnica", 1200,
           luna >= kFebruarie2011 || !lei ? QStringLiteral("#####0.00") : QStringLiteral("###0.0000"));
    const QString suma = lei ? QStringLiteral("####0.00") : QStringLiteral("########0");
    column(rcs, "LBU", "PlatitUnit", 1100, suma);
    column(rcs, "LBA", "PlatitAsig", 1100, suma);
    column(rcs, "LBU_diferente", "LBU dif", 1100, suma);
    column(rcs, "LBA_diferente", "LBA dif", 1100, suma);
    check(rcs, "PN", "PN", 550);
    hide(rcs, {"ProgramNational"});
    column(rcs, "ZBCal", "zCal", 500);
    if (Editie252()) hide(rcs, {"D_PlAsig", "EBaza2", "CodPonU", "CodPonA"});
    rcs->setCacheUpdate(true);
}

}  // namespace corvalt::time::mod_FB
