/*
 * Counts the employees in a query's result into columns and writes one grid row of counts for each
 * group that ends. One class serves all four lists: its type picks the column names, the SELECT,
 * the title and the rule that finds a person's column. Walk reads the records once, adds each to
 * three running levels (work place, commission, general) and, at a change of code, writes the row
 * of the level that ended and sets it back to zero. Groups are seen only as a change from the
 * record before, so the query must deliver the records ordered by them.
 */
#include "lists/statistics/modLsStatisHeadCount.h"

#include <array>
#include <cstdint>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statistics/modLsStatisColumns.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

const char* const kBands[13] = {"<18",   "18-20", "20-25", "25-30", "30-35", "35-40", "40-45",
                                "45-50", "50-55", "55-60", "60-65", ">=65",  "Nein."};
// The oldest age in months of bands 0 to 11.
const int kBandTop[12] = {215, 239, 299, 359, 419, 479, 539, 599, 659, 719, 779, 1199};

// The values are the list types of the registrations and, less Sexes, the index into selects,
// names and titles; they must stay consecutive and in the order of those arrays.
enum Kind { Sexes = 5, Ages = 6, Contracts = 7, Networks = 8 };

class HeadCount : public ColumnsList {
public:
    explicit HeadCount(int type) : ColumnsList(type) {
        if (type == Contracts || type == Networks) {
            const ValueMatrix& m = type == Contracts ? GCf_TipContrMat : GCf_ReteaMat;
            // One column per table entry, with the code in row 0 and the name in row 1. An entry
            // without a code gets -1, so that codes_ and names_ keep the same index.
            for (int i = 0; i < m.cols(); ++i) {
                const Value code = m.rows() > 0 ? m(0, i) : Value();
                codes_.push_back(code.isNull() || code.isEmpty() ? int64_t(-1) : int64_t(code.toDouble()));
                names_.push_back(m.rows() > 1 ? m(1, i).toText() : QString());
            }
        } else if (type == Ages) {
            for (const char* b : kBands) names_.push_back(QLatin1String(b));
        } else {
            names_ = {QStringLiteral("Total"), QStringLiteral("Barbati"), QStringLiteral("Femei")};
        }
        // names_ must be complete here: its size fixes the number of counters per level and, in
        // Captions and last, the number of grid columns.
        for (auto& level : counts_) level.assign(names_.size(), 0);
    }
    QString Sql() const override {
        static const char* const selects[] = {
            "SELECT Pn.Sex,Ps.Marca,Ps.Nume_Pren,Ps.TipAnga,Ps.Cod_LocM,Ps.Cod_Func,Ex.CoSF",
            "SELECT Pn.Sex,Pn.DataNast,Ps.Marca,Ps.Nume_Pren,Ps.TipAnga,Ps.TipContr,Ps.Cod_LocM,Ps.Cod_Func,Ex.CoSF",
            "SELECT Pn.Sex,Ps.Marca,Ps.Nume_Pren,Ps.TipAnga,Ps.TipContr,Ps.Cod_LocM,Ps.Cod_Func,Ex.CoSF",
            "SELECT Pn.Sex,Ps.Marca,Ps.Nume_Pren,Ps.TipAnga,Ps.Retea,Ps.Cod_LocM,Ps.Cod_Func,Ex.CoSF",
        };
        return QLatin1String(selects[type() - Sexes]) + QStringLiteral(",Lm.Den_LocM,Fu.Den_Func") +
               activeStaffOfMonth() + clauses();
    }
    QString FailMessage() const override {
        static const char* const names[] = {"GetRcsStatisSexe", "GetRcsStatisVarste", "GetRcsStatisTipContr",
                                            "GetRcsStatisRetea"};
        return QStringLiteral("Eroare la obtinerea recordsetului::") + QLatin1String(names[type() - Sexes]);
    }
    QString FailContext() const override { return QString(); }

protected:
    QString Title() const override {
        static const char* const titles[] = {
            "Lista statistica a distributiei pe sexe", "Lista statistica a distributiei pe varste",
            "Lista statistica a distributiei pe tip contract", "Lista statistica a distributiei pe retea plan"};
        return QLatin1String(titles[type() - Sexes]);
    }
    void Captions() override {
        const int last = 5 + int(names_.size());
        startCaptions(last);
        grid()->SetCellValue(1, 1, QStringLiteral("Nivel"));
        grid()->SetCoveredCellsRowCol(1, 1, 2, 5);
        width(1, 0.5);
        width(2, 0.5);
        width(3, 5.5);
        alignRight(0, 3);
        width(4, 25);
        width(5, 6);
        const double units = type() == Ages ? 6.5 : 7.5;
        for (size_t i = 0; i < names_.size(); ++i) caption(6 + int(i), names_[i], units, Align::Right);
        grid()->RecalcLayout();
    }
    void PersonCells(int, stravon::DBRecordset&) override {}

    void Walk(stravon::DBRecordset& rs) override {
        const bool p = person(), l = workPlace(), c = commission();
        // The first record is read before the loop, so rs must stand on one. It sets the group to
        // compare with and names the opening headers.
        cosf_ = int32_t(number(rs, "CoSF"));
        locm_ = int32_t(number(rs, "Cod_LocM"));
        locmName_ = text(rs, "Den_LocM");
        if (c && (l || p)) commissionHeader_();
        if (l && p) workPlaceHeader_();
        while (!rs.Eof()) {
            const int32_t cosf = int32_t(number(rs, "CoSF"));
            const int32_t locm = int32_t(number(rs, "Cod_LocM"));
            if ((cosf != cosf_ || locm != locm_) && (c || l)) {
                // Totals are written while cosf_, locm_ and locmName_ still hold the group that
                // ended; take comes between the totals and the new headers. For commission/place
                // 1/10, 1/20, 2/20 the first change writes a place total only, the second a place
                // total and a commission total, though the place is the same.
                if (c && l) {
                    workPlaceTotal_();
                    if (cosf != cosf_) {
                        commissionTotal_(true);
                        take(rs, cosf, locm);
                        commissionHeader_();
                    } else {
                        take(rs, cosf, locm);
                    }
                    if (p) workPlaceHeader_();
                } else if (l && locm != locm_) {
                    workPlaceTotal_();
                    take(rs, cosf, locm);
                    if (p) workPlaceHeader_();
                } else if (c && cosf != cosf_) {
                    commissionTotal_(false);
                    take(rs, cosf, locm);
                    if (p) commissionHeader_();
                }
                // Also covers a change that has no row of its own, such as a new commission in a
                // list grouped by work place only, so that it is not met again at the next record.
                take(rs, cosf, locm);
            }
            count(rs);
            rs.MoveNext();
        }
        // No record follows the last groups, so their totals are written here, the inner one
        // first.
        if (l) workPlaceTotal_();
        if (c) commissionTotal_(true);
        if (total()) {
            lineUnder(row(), 1);
            groupText(1, 4, QStringLiteral("TOTAL GENERAL :"), false);
            counts(2);
        }
    }

private:
    int last() const { return 5 + int(names_.size()); }
    void take(stravon::DBRecordset& rs, int32_t cosf, int32_t locm) {
        cosf_ = cosf;
        locm_ = locm;
        locmName_ = text(rs, "Den_LocM");
    }
    void lineUnder(int r, int from) {
        // Rows 1 and 2 are the captions and get no line from here.
        if (r > 2) grid()->SetBordersWidth(r, from, r, last(), 4, 1);
    }
    // A group or total row: the text in `col`, joined to `to`, a thin line under it.
    void groupText(int col, int to, const QString& text, bool left) {
        const int r = NewRow();
        grid()->SetCellValue(r, col, text);
        grid()->SetCoveredCellsRowCol(r, col, r, to);
        if (left) grid()->SetCellAlignment(0, 0, r, col, 0);
        grid()->SetBordersWidth(r, col, r, last(), 4, 1);
    }
    void commissionHeader_() { groupText(2, 5, QStringLiteral("COMISIA DE PLATA : ") + GroupCode(cosf_), false); }
    void workPlaceHeader_() {
        groupText(3, 5, QStringLiteral("LOC DE MUNCA : ") + GroupCode(locm_) + QStringLiteral(" - ") + locmName_,
                  true);
    }
    void workPlaceTotal_() {
        lineUnder(row(), 3);
        groupText(3, 5,
                  QStringLiteral("TOTAL LOC DE MUNCA : ") + GroupCode(locm_) + QStringLiteral(" - ") + locmName_,
                  true);
        counts(0);
    }
    void commissionTotal_(bool lineAbove) {
        if (lineAbove) lineUnder(row(), 2);
        groupText(2, 5, QStringLiteral("TOTAL COMISIA DE PLATA : ") + GroupCode(cosf_), false);
        counts(1);
    }
    // The counts of a level into the total row just written; the level starts again.
    void counts(int level) {
        std::vector<int32_t>& n = counts_[level];
        if (type() == Sexes) {
            // Women are the rest of the total, so a person whose Sex is empty or not "0" lands in
            // column 8.
            const int32_t all = n[0], men = n[1];
            grid()->SetCellValue(row(), 6, CountText(all));
            grid()->SetCellValue(row(), 7, CountText(men));
            grid()->SetCellValue(row(), 8, CountText(all - men));
        } else {
            for (size_t i = 0; i < n.size(); ++i) grid()->SetCellValue(row(), 6 + int(i), CountText(n[i]));
        }
        n.assign(n.size(), 0);
    }
    // Adds the record to all three levels at once, so a higher total does not depend on lower rows
    // having been written.
    void count(stravon::DBRecordset& rs) {
        std::vector<size_t> hit;
        if (type() == Sexes) {
            const Value sex = rs.Fields()->Item(QStringLiteral("Sex"))->Value();
            const bool man = !sex.isNull() && !sex.isEmpty() && sex.toText().trimmed() == QLatin1String("0");
            for (auto& level : counts_) {
                ++level[0];
                if (man) ++level[1];
            }
            return;
        }
        if (type() == Ages) {
            const Value born = rs.Fields()->Item(QStringLiteral("DataNast"))->Value();
            // Band 12 takes people without a readable birth date. Otherwise the age is the
            // difference of two month numbers, the day being ignored: born in May 1990, with
            // working month May 2024, 24293 - 23885 = 408 months, which is band 4, "30-35".
            int band = 12;
            corvalt::Date d;
            if (!born.isNull() && !born.isEmpty() &&
                (born.isDate() ? (d = born.toDate(), true) : corvalt::Date::fromIso(born.toText().trimmed(), d)))
                band = AgeBand((GCf_A_s * 12 + GCf_L_s) - (d.year() * 12 + d.month()));
            hit.push_back(size_t(band));
        } else {
            const Value v = rs.Fields()->Item(type() == Contracts ? QStringLiteral("TipContr") : QStringLiteral("Retea"))
                                ->Value();
            if (!v.isNull() && !v.isEmpty()) {
                const int64_t code = int64_t(v.toDouble());
                // A code the table lacks is counted in no column, and a code listed twice is
                // counted in both, so the columns need not add up to the number of people.
                for (size_t i = 0; i < codes_.size(); ++i)
                    if (codes_[i] == code) hit.push_back(i);
            }
        }
        for (auto& level : counts_)
            for (size_t i : hit) ++level[i];
    }

    std::vector<QString> names_;
    std::vector<int64_t> codes_;
    std::array<std::vector<int32_t>, 3> counts_;
    int32_t cosf_ = 0;
    int32_t locm_ = 0;
    QString locmName_;
};

const Registration sexes(5, -1, [](int) { LsStatisSexe(); });
const Registration ages(6, -1, [](int) { LsStatisVarste(); });
const Registration contracts(7, -1, [](int) { LsStatisTipContr(); });
const Registration networks(8, -1, [](int) { LsStatisRetea(); });

// The list object serves only for the query; the shared recordset lives on after it is gone.
std::shared_ptr<stravon::DBRecordset> records(int type) {
    HeadCount list(type);
    return list.Query(list.Sql());
}

}  // namespace

int AgeBand(int months) {
    // The first top not below the age wins, so the tops must rise. 215 months (17 years 11 months)
    // give band 0 and 216 give band 1; 1199 still give 11. A negative age falls into band 0.
    for (int i = 0; i < 12; ++i)
        if (months <= kBandTop[i]) return i;
    return 12;
}

void LsStatisSexe() {
    HeadCount(Sexes).Run();
}
void LsStatisVarste() {
    HeadCount(Ages).Run();
}
void LsStatisTipContr() {
    HeadCount(Contracts).Run();
}
void LsStatisRetea() {
    HeadCount(Networks).Run();
}
std::shared_ptr<stravon::DBRecordset> GetRcsStatisSexe() {
    return records(Sexes);
}
std::shared_ptr<stravon::DBRecordset> GetRcsStatisVarste() {
    return records(Ages);
}
std::shared_ptr<stravon::DBRecordset> GetRcsStatisTipContr() {
    return records(Contracts);
}
std::shared_ptr<stravon::DBRecordset> GetRcsStatisRetea() {
    return records(Networks);
}

}  // namespace corvalt::lists::modLsStatis
