// The filter text of the list headers.
#include "lists/FilterText.h"
#include "shell/modGenerals.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;

// Drives one open list window through a table of filter states and compares what GetFiltTxt
// returns for each. A single ticked filter gives its label and the name looked up for its code,
// two ticked filters give nothing, and the bank is added to either result. The cases share the
// window, so each one must first undo the ticks of the case before it.
class FilterTextTest : public ListCoreTest {};

TEST_F(FilterTextTest, OneFilterIsNamedAndTheBankFollows) {
    // The type combos hold only a number; their names come from these lists. Id 1 reads as
    // Colaborator, while id 2 is absent from the contract list and gives the question marks.
    GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-Permanent;1-Colaborator"));
    GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-Nedeterminat;1-Determinat"));
    struct Case {
        const char* name;
        std::vector<const char*> ticks;
        const char* box;  // the box of the ticked filter
        const char* text;
        int op;
        int id;  // the combo of the type filters
        bool bank;
        int bankId;
        const char* expected;
    };
    // The bank part starts with its own space, and the semicolon appears only when a filter text
    // stands before it. Several commissions, or a code not found, keep the label with an empty
    // name.
    const Case cases[] = {
        {"nothing", {}, nullptr, "", 0, 0, false, -1, ""},
        {"one work place", {"ck_Filt(1)"}, "DBtx_LocM", "3", 0, 0, false, -1, "Loc munca : Depozit"},
        {"the activity", {"ck_FiltActi"}, "DBtx_Acti", "1", 0, 0, false, -1, "Activitatea : Productie"},
        {"one commission", {"ck_Filt(0)"}, "DBtx_CoSF", "1", 0, 0, false, -1, "CP/SF : Comisia 1"},
        {"commissions not in", {"ck_Filt(0)"}, "DBtx_CoSF", "1", 1, 0, false, -1, ""},
        {"several commissions", {"ck_Filt(0)"}, "DBtx_CoSF", "1,2", 0, 0, false, -1, "CP/SF : "},
        {"a code not found", {"ck_Filt(1)"}, "DBtx_LocM", "77", 0, 0, false, -1, "Loc munca : "},
        {"employee type", {"ck_Filt(2)"}, nullptr, "", 0, 1, false, -1, "Angajati : Colaborator"},
        {"contract type missing from its list", {"ck_Filt(3)"}, nullptr, "", 0, 2, false, -1, "Tip contract : ?????"},
        {"employee numbers", {"ck_FiltMarca"}, "DBtx_Marca", " 1,2 ", 0, 0, false, -1, "Marca : 1,2"},
        {"two filters", {"ck_Filt(1)", "ck_FiltMarca"}, "DBtx_LocM", "3", 0, 0, false, -1, ""},
        {"two filters and the bank", {"ck_Filt(1)", "ck_FiltMarca"}, "DBtx_LocM", "3", 0, 0, true, 10,
         " Banca: Unicredit Bank"},
        {"a filter and the bank", {"ck_Filt(1)"}, "DBtx_LocM", "3", 0, 0, true, 10, "Loc munca : Depozit; Banca: Unicredit Bank"},
        {"bank ticked, none chosen", {}, nullptr, "", 0, 0, true, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = state();
        for (const char* t : {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_FiltActi", "ck_FiltMarca"})
            s.tick(QLatin1String(t), false);
        for (const char* t : c.ticks) s.tick(QLatin1String(t), true);
        // A box not named here keeps its earlier text: in the two-filter cases DBtx_Marca still
        // holds the numbers typed by the employee numbers case.
        if (c.box) s.text(QLatin1String(c.box), QLatin1String(c.text));
        s.id(QStringLiteral("cb_Op(0)"), Value(int32_t(c.op)));
        s.id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(c.id)));
        s.id(QStringLiteral("DBcb_TipContr"), Value(int32_t(c.id)));
        s.tick(QStringLiteral("ck_FiltBanca"), c.bank).id(QStringLiteral("DBcb_Banca"), Value(int32_t(c.bankId)));
        // Emptied just before the call, so that the log check below sees this case's lookups
        // alone.
        host.clear();
        EXPECT_EQ(modLsStPl::GetFiltTxt(), QLatin1String(c.expected));
        EXPECT_FALSE(host.logged(HostServices::LogError, QString())) << "no failing lookup in the log";
    }
}

}  // namespace
}  // namespace corvalt::lists::listcoretest
