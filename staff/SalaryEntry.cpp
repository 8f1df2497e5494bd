/*
 * Copies salary figures between a window's boxes and a SalaryEntry, through two tables that pair
 * entry members with box names. Reading builds a fresh entry; writing back walks the same tables,
 * so a figure added to one travels both ways. The kNotGranted values are outside them and are only
 * read.
 */
#include "staff/SalaryEntry.h"

#include <vector>

namespace corvalt::staff {

using corvalt::shell::WindowControls;
using pay::myModSF::Figure;
using pay::myModSF::SalaryEntry;

namespace {

struct SingleBox {
    Figure SalaryEntry::*figure;
    const char* box;
};
constexpr SingleBox kSingles[] = {
    {&SalaryEntry::salar, "DBtx_Salar"},    {&SalaryEntry::salBaza, "DBtx_SalBaza"},
    {&SalaryEntry::salBazaS, "DBtx_SBz_S"}, {&SalaryEntry::norma, "DBtx_Norma"},
    {&SalaryEntry::marca, "DBtx_Marca"},    {&SalaryEntry::vec, "DBtx_Vec"},
    {&SalaryEntry::oreZi, "DBtx_OreZi"},    {&SalaryEntry::oreNormZi, "DBtx_OreNormZi"},
};

struct ListBoxes {
    std::vector<Figure> SalaryEntry::*list;
    const char* array;
};
constexpr ListBoxes kLists[] = {
    {&SalaryEntry::prSbz, "DBtx_PrSbz"}, {&SalaryEntry::sbz, "DBtx_SBz"},   {&SalaryEntry::prSp, "DBtx_PrSp"},
    {&SalaryEntry::sumSp, "DBtx_SumSp"}, {&SalaryEntry::sfSp, "DBtx_SfSp"},
};
constexpr const char* kNotGranted = "DBck_NeacSp";

QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

}  // namespace

SalaryEntry SalaryEntryOf(const WindowControls& w) {
    SalaryEntry e;
    for (const SingleBox& b : kSingles) {
        const QString box = QLatin1String(b.box);
        if (w.Has(box)) e.*b.figure = Figure(w.Text(box));
    }
    // An array ends at its first absent element: with boxes 0, 1 and 3, only 0 and 1 are read.
    // List index and box index thus stay equal, which ShowSalaryEntry relies on when it writes
    // back.
    for (const ListBoxes& l : kLists)
        for (int i = 0; w.Has(element(l.array, i)); ++i)
            (e.*l.list).emplace_back(w.Text(element(l.array, i)));
    for (int i = 0; w.Has(element(kNotGranted, i)); ++i) e.neacSp.push_back(w.Value(element(kNotGranted, i)));
    return e;
}

void ShowSalaryEntry(const WindowControls& w, const SalaryEntry& e) {
    // A figure left unchanged does not touch its box, whose text stays exactly as it stood.
    for (const SingleBox& b : kSingles)
        if ((e.*b.figure).changed()) w.SetText(QLatin1String(b.box), (e.*b.figure).text());
    for (const ListBoxes& l : kLists) {
        const std::vector<Figure>& list = e.*l.list;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].changed()) w.SetText(element(l.array, int(i)), list[i].text());
    }
}

}  // namespace corvalt::staff
