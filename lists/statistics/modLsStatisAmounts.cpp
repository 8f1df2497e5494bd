/*
 * Prints five kinds of monthly leave and absence lists from one table of field names and captions,
 * so the kinds differ mostly in data. An entry function builds the list for its type number on the
 * stack and runs it at once; the query, captions, row cells and summed values come from the
 * overrides. One table entry drives the selected fields, the captions and the cells, which keeps
 * the three in step. Static registrations tie the type numbers to the entry functions.
 */
#include "lists/statistics/modLsStatisAmounts.h"

#include <vector>

#include "data/DBRecordset.h"
#include "lists/statistics/modLsStatisColumns.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"

namespace corvalt::lists::modLsStatis {

namespace {

struct Amount {
    const char* field;
    const char* caption;
};

struct AmountList {
    int type;
    const char* title;
    std::vector<Amount> amounts;
};

// The table is a function static, so the returned reference stays valid for the rest of the
// program and a list may keep it. A type without an entry gets the first one, the leave base.
const AmountList& listOf(int type) {
    static const AmountList lists[] = {
        {11,
         "Baza pt. concedii si media zilnica pt. concedii",
         {{"BzConc", "Baza pt. concedii"}, {"MedZCo1", "Media zilnica pt. concedii"}}},
        {12, "Indemnizatii concedii", {{"zconc", "Zile concedii"}, {"leiconc", "Lei concedii"}}},
        {13, "Evenimente familiale", {{"zevfam", "Zile EvFam"}, {"leievfam", "Lei EvFam"}}},
        {14, "Obligatii platite", {{"zoblig", "Zile Obligatii"}, {"leioblig", "Lei Obligatii"}}},
        {15,
         "Concedii, Ev Familiale, Obligatii platite",
         {{"zconc", "Zile Concedii"},
          {"leiconc", "Lei Concedii"},
          {"zevfam", "Zile EvFam"},
          {"leievfam", "Lei EvFam"},
          {"zoblig", "Zile Obligatii"},
          {"leioblig", "Lei Obligatii"}}},
    };
    for (const AmountList& l : lists)
        if (l.type == type) return l;
    return lists[0];
}

class AmountsOfMonth : public ColumnsList {
public:
    explicit AmountsOfMonth(int type) : ColumnsList(type), list_(listOf(type)) {}
    QString Sql() const override {
        // The archive tables differ by the infix "Arh": with it, p%1Corvalt becomes pArhCorvalt,
        // and without it pCorvalt. One arg() call fills the three equal markers. pPerson has no
        // marker, and its inner join drops an employee who has no row there.
        const QString a = InArh ? QStringLiteral("Arh") : QString();
        QString s = QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren");
        for (const Amount& m : list_.amounts) s += QStringLiteral(", Ex.") + QLatin1String(m.field);
        // The order by CNP reads the personal data, which are the current ones.
        return s + QStringLiteral(", Ps.Cod_LocM, Ex.CoSf, LM.Den_LocM ") +
               QStringLiteral("FROM p%1Corvalt Ps, p%1Extensii Ex, p%1LocMunca LM, pPerson Pn ").arg(a) +
               QStringLiteral("WHERE Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND "
                              "Ps.Marca = Ex.Marca AND Ps.Cod_Unit = LM.Cod_Unit AND Ps.Anul = LM.Anul AND "
                              "Ps.Luna = LM.Luna AND Ps.Cod_LocM = LM.Cod_LocM AND Pn.Cod_Unit = Ps.Cod_Unit AND "
                              "Pn.Marca = Ps.Marca AND Ps.Cod_Unit = ") +
               QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul = ") + QString::number(GCf_A_s) +
               QStringLiteral(" AND Ps.Luna = ") + QString::number(GCf_L_s) + AccessWhere() + QLatin1Char(' ') +
               GetExtraWhere() + QLatin1Char(' ') + GetOrderBy();
    }

protected:
    // Type 11 shows a base and a daily average, which are not added up; the other types have sums,
    // a "Total" row and no landscape page.
    bool summed() const { return type() >= 12; }
    QString Title() const override { return QLatin1String(list_.title); }
    bool Landscape() const override { return summed() ? false : ColumnsList::Landscape(); }
    void Captions() override {
        const int columns = 3 + int(list_.amounts.size());
        startCaptions(columns);
        caption(1, QStringLiteral("Nr. Crt."), 5);
        caption(2, QStringLiteral("Marca"), 5);
        caption(3, QStringLiteral("Nume si prenume"), 25, Align::Left);
        // Amounts start at column 4, after number, code and name; type 15 has six of them and so 3
        // + 6 = 9 columns. PersonCells and Closing use the same offset.
        for (size_t i = 0; i < list_.amounts.size(); ++i)
            caption(4 + int(i), QLatin1String(list_.amounts[i].caption), 10, Align::Right);
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        grid()->SetCellValue(row, 2, text(rs, "Marca"));
        grid()->SetCellValue(row, 3, text(rs, "Nume_Pren"));
        for (size_t i = 0; i < list_.amounts.size(); ++i) {
            grid()->SetCellValue(row, 4 + int(i), numberText(number(rs, list_.amounts[i].field)));
            alignRight(row, 4 + int(i));
        }
    }
    std::vector<double> Values(stravon::DBRecordset& rs) override {
        std::vector<double> v;
        // The values go out in table order, since Closing matches the sums to the columns by
        // index. For type 11 the vector stays empty.
        if (summed())
            for (const Amount& m : list_.amounts) v.push_back(number(rs, m.field));
        return v;
    }
    // The sums of the whole list, under the closing line.
    void Closing() override {
        if (!summed()) return;
        const int r = NewRow();
        grid()->SetCellValue(r, 1, QStringLiteral("Total"));
        const std::vector<double>& all = sums(2);
        // A column without a sum shows 0 instead of reading past the end of the vector.
        for (size_t i = 0; i < list_.amounts.size(); ++i)
            grid()->SetCellValue(r, 4 + int(i), numberText(i < all.size() ? all[i] : 0.0));
    }

private:
    // Refers to the static table in listOf, so nothing is copied or freed here.
    const AmountList& list_;
};

const Registration base(11, -1, [](int) { LsStatisBzConc(); });
const Registration indemnity(12, -1, [](int) { LsStatisIndConc(); });
const Registration family(13, -1, [](int) { LsStatisEvFam(); });
const Registration obligations(14, -1, [](int) { LsStatisOblig(); });
const Registration together(15, -1, [](int) { LsStatisConcEvFamOblig(); });

}  // namespace

void LsStatisBzConc() {
    AmountsOfMonth(11).Run();
}
void LsStatisIndConc() {
    AmountsOfMonth(12).Run();
}
void LsStatisEvFam() {
    AmountsOfMonth(13).Run();
}
void LsStatisOblig() {
    AmountsOfMonth(14).Run();
}
void LsStatisConcEvFamOblig() {
    AmountsOfMonth(15).Run();
}

}  // namespace corvalt::lists::modLsStatis
