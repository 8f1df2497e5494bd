/*
 * Carries the typed figures between the timesheet window's boxes and the pay elements' entry
 * structs. Reading goes through one table that ties a struct member to a box name, so a loop fills
 * the whole timesheet entry, and no state is kept between calls. The meal tickets travel both
 * ways: their entry is read from the window, a pay element changes it, and the result is then
 * written back to the window.
 */
#include "time/monthly/PontajEntry.h"

namespace corvalt::time::timemonthly {

using corvalt::shell::WindowControls;
using pay::myModSF::Figure;
using pay::myModSF::MealTicketEntry;
using pay::myModSF::TimesheetEntry;

namespace {

// The box that shows each typed figure.
struct TypedBox {
    // A pointer to member, so one loop can fill whichever figure the row names.
    Figure TimesheetEntry::*figure;
    const char* box;
};
// A figure with no row here keeps what TimesheetEntry gives it by default, so a new typed figure
// needs its row. An element of a box array is named with its index, as in DBtx_OreSup(2).
constexpr TypedBox kTypedBoxes[] = {
    {&TimesheetEntry::oreEfLuc, "DBtx_OreEfLuc"},
    {&TimesheetEntry::oreCuOra, "DBtx_OreCuOra"},
    {&TimesheetEntry::oreGarda0, "DBtx_OreGarda(0)"},
    {&TimesheetEntry::oreGarda1, "DBtx_OreGarda(1)"},
    {&TimesheetEntry::oreSup0, "DBtx_OreSup(0)"},
    {&TimesheetEntry::oreSup1, "DBtx_OreSup(1)"},
    {&TimesheetEntry::oreSup2, "DBtx_OreSup(2)"},
    {&TimesheetEntry::oreIntre, "DBtx_OreIntre"},
    {&TimesheetEntry::oDeleg, "DBtx_ODeleg"},
    {&TimesheetEntry::oreReduse, "DBtx_OreReduse"},
    {&TimesheetEntry::oreGreva, "DBtx_OreGreva"},
    {&TimesheetEntry::oreInvo, "DBtx_OreInvo"},
    {&TimesheetEntry::oreNemot, "DBtx_OreNemot"},
    {&TimesheetEntry::oreNoapte, "DBtx_OreNoapte"},
    {&TimesheetEntry::oreZLib, "DBtx_OreZLib"},
    {&TimesheetEntry::zCon, "DBtx_ZCon"},
    {&TimesheetEntry::zCfsCv, "DBtx_ZCFS_CV"},
    {&TimesheetEntry::zCfsFv, "DBtx_ZCFS_FV"},
    {&TimesheetEntry::zStud, "DBtx_ZStud"},
    {&TimesheetEntry::zStudii, "DBtx_ZStudii"},
    {&TimesheetEntry::zBICop, "DBtx_ZBICop"},
    {&TimesheetEntry::zEvFam, "DBtx_ZEvFam"},
    {&TimesheetEntry::zOblig, "DBtx_ZOblig"},
    {&TimesheetEntry::zSoTeh, "DBtx_ZSoTeh"},
    {&TimesheetEntry::zDeleg, "DBtx_ZDeleg"},
    {&TimesheetEntry::zile75, "DBtx_Zile75"},
    {&TimesheetEntry::zile75Plus, "DBtx_Zile75Plus"},
    {&TimesheetEntry::zileTM, "DBtx_ZileTM"},
    {&TimesheetEntry::zileIB, "DBtx_ZileIB"},
    {&TimesheetEntry::lzStudii, "DBtx_LZStudii"},
    {&TimesheetEntry::lzEvFam, "DBtx_LZEvFam"},
    {&TimesheetEntry::lzOblig, "DBtx_LZOblig"},
    {&TimesheetEntry::lz75, "DBtx_LZ75"},
    {&TimesheetEntry::lz75Plus, "DBtx_LZ75Plus"},
    {&TimesheetEntry::lzDeleg, "DBtx_LZDeleg"},
    {&TimesheetEntry::loDeleg, "DBtx_LODeleg"},
    {&TimesheetEntry::lzTM, "DBtx_LZTM"},
    {&TimesheetEntry::lzIB, "DBtx_LZIB"},
    {&TimesheetEntry::leiOra, "DBtx_LeiOra"},
    {&TimesheetEntry::bzOreReduse, "DBtx_BzOreReduse"},
    {&TimesheetEntry::prIntre, "DBtx_PrIntre"},
    {&TimesheetEntry::medZCo1, "DBtx_MedZCo1"},
    {&TimesheetEntry::medZCo2, "DBtx_MedZCo2"},
};

Figure typed(const WindowControls& w, const char* box) {
    return Figure(w.Text(QLatin1String(box)));
}

}  // namespace

TimesheetEntry TimesheetEntryOf(const WindowControls& w) {
    TimesheetEntry e;
    for (const TypedBox& b : kTypedBoxes) e.*b.figure = typed(w, b.box);
    return e;
}

// Finds the window by its form name, for callers such as PontajFill::CalcOrePont that pass no
// WindowControls.
TimesheetEntry OpenTimesheetEntry() {
    return TimesheetEntryOf(WindowControls::Of(QStringLiteral("frmC_Pontaj")));
}

MealTicketEntry MealTicketEntryOf(const WindowControls& w) {
    MealTicketEntry e;
    // The ticks are taken as control values, the figures as box texts. valTichMasa is not read, so
    // that changed() can later tell whether the element set it.
    e.cuTichMasa = w.Value(QStringLiteral("ck_CuTichMasa"));
    e.excTichMasa = w.Value(QStringLiteral("ck_ExcTichMasa"));
    e.oreEfLuc = typed(w, "DBtx_OreEfLuc");
    e.zDeleg = typed(w, "DBtx_ZDeleg");
    e.nrTichMasa = typed(w, "DBtx_NrTichMasa");
    return e;
}

void ShowMealTickets(const WindowControls& w, const MealTicketEntry& e) {
    w.SetValue(QStringLiteral("ck_CuTichMasa"), e.cuTichMasa);
    w.SetValue(QStringLiteral("ck_ExcTichMasa"), e.excTichMasa);
    w.SetText(QStringLiteral("DBtx_NrTichMasa"), e.nrTichMasa.text());
    if (e.valTichMasa.changed()) w.SetText(QStringLiteral("DBtx_ValTichMasa"), e.valTichMasa.text());
}

}  // namespace corvalt::time::timemonthly
