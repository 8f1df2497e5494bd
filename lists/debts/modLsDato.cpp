/*
 * Draws the list picked in the window: SelLsDato maps the list type to a builder, the builder
 * describes its list in a ListRun, and runList fetches the records and has header, titles and body
 * drawn in that order. The bodies go through the record set once and close a group when its code
 * changes, so the records must arrive sorted by the groups they total. Header and body share no
 * column table: they agree only through the grid's column count and fixed column numbers, so a
 * change to one needs the matching change to the other. frmLsDato and reducedType are shared state
 * that serves one list at a time.
 */
#include "lists/debts/modLsDato.h"

#include <array>

#include "codes/EmployeeAccess.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
namespace amounts = modLsStPl::amounts;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsDato {

using namespace debtlist;

namespace {

const char* const kTotalSubs[3] = {"Datorat", "Platit", "Sold"};
// The order is fixed by the bodies: the arrears list also uses these captions, and its rows write
// planned, withheld and planned minus withheld into the three columns from left to right.
const char* const kRateSubs[3] = {"Planificat", "Platit", "Restant"};

// The column count has to equal the captions written. With debt rows, 19 is name and number in 4
// and 5, eight details in 6 to 13 and two groups of three in 14 to 19. Without them the groups
// move up to 6 to 11, which gives 11. persBody finds its first amount column as the last column
// minus 5, so 14 or 6.
void writeHeaderDetal(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    beginHeader(f, detail ? 19 : 11, rowHeight);
    numberCaption(f);
    single(f, 4, QStringLiteral("Nume si prenume"), 22, 0);
    single(f, 5, QStringLiteral("Marca"), 6, 2);
    int c = 6;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        // These land in columns 6 to 13, in the order in which persBody fills them by fixed
        // numbers. Inserting a caption here moves the amount groups along with c, but not the
        // cells the body writes.
        static const Col cols[] = {{"Tip", 6, 1},
                                   {"Secv", 6, 2},
                                   {"CodD", 6, 2},
                                   {"Denumirea retinerii/datoriei", 30, 0},
                                   {"CodB", 6, 2},
                                   {"Denumirea beneficiarului", 30, 0},
                                   {"Conform document", 20, 0},
                                   {"din data", 10, 1}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    }
    group(f, c, QStringLiteral("Total"), kTotalSubs);
    group(f, c + 3, QStringLiteral("Rata lunara"), kRateSubs);
}

// The header of the lists per beneficiary and per debt type; `tipD` gives the
// captions of the list per debt type.
void writeHeaderBene(Frame& f, int32_t rowHeight, bool tipD) {
    const bool detail = level(0);
    // Seventeen columns are the name in 4, seven details in 5 to 11 and the amounts in 12 to 17;
    // ten are one caption in 4 and the amounts in 5 to 10.
    beginHeader(f, detail ? 17 : 10, rowHeight);
    numberCaption(f);
    // With debt rows column 4 holds the person, because the group is named in a heading row of its
    // own. Without them each line is a group total, so the caption names the group.
    if (detail)
        single(f, 4, QStringLiteral("Nume si prenume"), 22, -1);
    else if (tipD)
        single(f, 4, QStringLiteral("Denumire retinere"), 30, -1);
    else
        single(f, 4, QStringLiteral("Beneficiar"), 66, -1);
    int c = 5;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        // Must not be made static like the table in writeHeaderDetal: the captions depend on tipD,
        // and a static array would keep those of the first call for both lists.
        const Col cols[] = {{"Marca", 6, 2},
                            {"Tip", 6, tipD ? 2 : 1},
                            {"Secv", 6, 2},
                            {tipD ? "CodB" : "CodD", 6, 2},
                            {tipD ? "Beneficiar" : "Denumirea retinerii/datoriei", 30, -1},
                            {"Conform document", 20, -1},
                            {"din data", 10, 1}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    }
    group(f, c, QStringLiteral("Total"), kTotalSubs);
    f.g->SetBordersWidth(2, c + 2, 2, c + 2, 3, 1);
    group(f, c + 3, QStringLiteral("Rata lunara"), kRateSubs);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

// Needs the records sorted by work place, then employee; an employee whose records are not
// adjacent gets several totals. With all levels on, the records (work place 1, Marca 5), (1, 5),
// (1, 7), (2, 7) give two debts and the total of 5, one debt and the total of 7, the total of work
// place 1, then one debt, a second total of 7 and the total of work place 2.
void persBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), person = level(1), total = level(2), workPlace = level(3);
    const int lastCol = f.g->GetColCount();
    // A record is added to all three sums whatever levels are chosen. A total empties only its own
    // sum, so the sum of a level that is switched off just runs on and is not printed.
    std::array<Currency, 4> sums[3] = {};  // person, work place, whole list
    // The current group is held in variables because the cursor already stands on the next group's
    // first record when a total is written. These reads come before the Eof test, so there must be
    // a current record on entry.
    int marca = rs.GetFldAsLong(QStringLiteral("Marca"));
    QString name = text(rs, "Nume_Pren");
    int locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
    QString locmName = text(rs, "den_locm");
    // Counts the debts when they have rows of their own, otherwise the persons. It is not set back
    // at a new person or work place, so the numbers run through the whole list.
    int running = 0;

    const auto totalRules = [&](int r) {
        f.rule(r - 1, 2, lastCol, 4, 1);
        f.rule(r, 2, lastCol, 4, 1);
    };
    // Takes two shapes: under debt rows it is a TOTAL line between two rules, without them it is
    // the person's own numbered line in the list.
    const auto personTotal = [&] {
        const int r = f.row();
        if (debt) {
            f.g->SetCellValue(r, 2, QStringLiteral("TOTAL"));
            f.g->SetCoveredCellsRowCol(r, 2, r, 3);
            totalRules(r);
        } else {
            f.number(r, ++running);
        }
        f.g->SetCellValue(r, 4, name);
        f.g->SetCellValue(r, 5, QString::number(marca));
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        sums[0] = {};
        f.groupEnd();
    };
    const auto workPlaceTotal = [&] {
        const int r = f.row();
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL"));
        f.g->SetCoveredCellsRowCol(r, 2, r, 3);
        totalRules(r);
        f.g->SetCellValue(r, 4, locmName);
        f.amountsAt(r, lastCol - 5, sixOf(sums[1]));
        sums[1] = {};
        f.groupEnd();
    };

    while (!rs.Eof()) {
        const int recLocm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        const int recMarca = rs.GetFldAsLong(QStringLiteral("Marca"));
        if (recLocm != locm) {
            // A new work place also ends the person, even when the same employee goes on there,
            // because the person's total belongs above that of the work place. Taking marca here
            // keeps the next test from closing an empty person for the same record.
            if (person) {
                personTotal();
                marca = recMarca;
                name = text(rs, "Nume_Pren");
            }
            if (workPlace) workPlaceTotal();
            locm = recLocm;
            locmName = text(rs, "den_locm");
        }
        if (recMarca != marca) {
            if (person) personTotal();
            marca = recMarca;
            name = text(rs, "Nume_Pren");
        }
        // The record is added only after the totals above have been written and emptied; earlier,
        // it would be counted in the group before it.
        const std::array<Currency, 4> a = recordAmounts(rs);
        if (debt) {
            const int r = f.row();
            f.number(r, ++running);
            f.g->SetCellValue(r, 4, text(rs, "Nume_Pren"));
            f.g->SetCellValue(r, 5, QString::number(recMarca));
            f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
            f.g->SetCellValue(r, 7, text(rs, "Secv"));
            f.g->SetCellValue(r, 8, text(rs, "Cod_Dato"));
            f.g->SetCellValue(r, 9, text(rs, "Den_Dato"));
            f.g->SetCellValue(r, 10, text(rs, "Cod_Bene"));
            f.g->SetCellValue(r, 11, text(rs, "Den_Bene"));
            f.g->SetCellValue(r, 12, text(rs, "Doc_Dato"));
            f.g->SetCellValue(r, 13, dateText(rs, "Data_Doc"));
            f.amountsAt(r, lastCol - 5, sixOf(a));
        }
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += a[size_t(i)];
        rs.MoveNext();
    }
    // Groups are closed by the arrival of a different record, so the last person and work place
    // are still open when the loop ends.
    if (person) personTotal();
    if (workPlace) workPlaceTotal();
    if (total) grandTotalRow(f, lastCol, sums[2]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// A group's heading over columns 2 to the last, ruled under it and, after a total,
// above it; `counted` when it takes the page-break test (the first headings do not).
void groupHeading(Frame& f, const QString& caption, bool counted, bool& afterTotal) {
    const int lastCol = f.g->GetColCount();
    const int r = counted ? f.row() : f.row(-32768);
    f.g->SetCellValue(r, 2, caption);
    f.g->SetCoveredCellsRowCol(r, 2, r, lastCol);
    f.rule(r, 2, lastCol, 4, 1);
    if (afterTotal) f.rule(r - 1, 2, lastCol, 4, 1);
    // The flag belongs to the caller. Once cleared, a second heading directly below this one draws
    // no rule above itself, as the rule under this heading already parts them.
    afterTotal = false;
}

// The detail row of the lists per beneficiary and per debt type: columns 8 and 9
// name the debt type or the beneficiary, the one the list is not grouped by.
void debtRow(Frame& f, stravon::DBRecordset& rs, int number, const char* code, const char* name,
             const std::array<Currency, 4>& a) {
    const int r = f.row();
    f.number(r, number);
    f.g->SetCellValue(r, 4, text(rs, "Nume_Pren"));
    f.g->SetCellValue(r, 5, text(rs, "Marca"));
    f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
    f.g->SetCellValue(r, 7, text(rs, "Secv"));
    f.g->SetCellValue(r, 8, text(rs, code));
    f.g->SetCellValue(r, 9, text(rs, name));
    f.g->SetCellValue(r, 10, text(rs, "Doc_Dato"));
    f.g->SetCellValue(r, 11, dateText(rs, "Data_Doc"));
    // Column 12 is the first amount column of the 17-column header. The fixed number holds because
    // this row is drawn only when debt rows are chosen; the totals reach the same column as the
    // last column minus 5.
    f.amountsAt(r, 12, sixOf(a));
}

// The group walk of the lists per beneficiary.
void beneBody(Frame& f, stravon::DBRecordset& rs) {
    // The records must be sorted by beneficiary, then by work place, since both groups are closed
    // on a change of code.
    const bool debt = level(0), bene = level(1), total = level(2), workPlace = level(3);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    const int labelTo = detailValue ? 9 : 4;
    // The order differs from persBody: here index 1 is the whole list and index 2 the work place.
    std::array<Currency, 4> sums[3] = {};  // beneficiary, whole list, work place
    // What the closing block prints about the beneficiary, bank details included. It is copied
    // from the group's first record, because the cursor has moved past the group by the time the
    // block is written.
    struct Held {
        int code = 0;
        QString name, what, bank, branch, account;
    } held;
    int locm = 0;
    QString locmName;
    const auto takeBene = [&] {
        held.code = rs.GetFldAsLong(QStringLiteral("Cod_Bene"));
        held.name = text(rs, "Den_Bene");
        held.what = text(rs, "Den_DatB");
        held.bank = text(rs, "Banca");
        held.branch = text(rs, "Filiala");
        held.account = text(rs, "Cont");
    };
    const auto takeLocm = [&] {
        locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        locmName = text(rs, "Den_LocM");
    };
    // Set by the totals and cleared by a heading or a debt row; it tells the next heading whether
    // it follows a total directly and must draw the rule above itself.
    bool afterTotal = false;
    // Rows 1 and 2 hold the header. A total that lands on row 3 draws no rule above itself,
    // because that rule would fall on the header.
    const int firstBody = 3;
    const auto heading = [&](const QString& caption, bool counted) {
        groupHeading(f, caption, counted, afterTotal);
    };
    const auto beneHeading = [&](bool counted) {
        heading(QStringLiteral("BENEFICIAR - Cod :") + QString::number(held.code) + QStringLiteral(" - ") + held.name,
                counted);
    };
    const auto locmHeading = [&](bool counted) {
        heading(QStringLiteral("LOC MUNCA - Cod :") + QString::number(locm) + QStringLiteral(" - ") + locmName,
                counted);
    };
    const auto labelled = [&](int r, const QString& label) {
        f.g->SetCellValue(r, 2, label);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        if (r != firstBody) f.rule(r - 1, 2, lastCol, 4, 1);
    };
    const auto locmTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 1 : 4);
        labelled(r, (atEnd ? QStringLiteral("Total datorii Loc munca : ") : QStringLiteral("Total datorii Loc Munca : ")) +
                        locmName);
        f.amountsAt(r, lastCol - 5, sixOf(sums[2]));
        sums[2] = {};
        afterTotal = true;
        f.groupEnd();
    };
    // Writes four rows: the total and three lines of payment details. It has to run before
    // takeBene(), which replaces the held name and bank details with those of the next
    // beneficiary.
    const auto beneBlock = [&] {
        const int r = f.row(4, 4);
        labelled(r, QStringLiteral("Total datorii catre : ") + held.name);
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        const QString lines[3] = {QStringLiteral("Reprezentand : ") + held.what,
                                  QStringLiteral("la : ") + held.bank + QStringLiteral(" filiala : ") + held.branch,
                                  QStringLiteral("contul : ") + held.account};
        // These lines are added without the page-break test, so only the total row in front of
        // them takes it.
        for (const QString& l : lines) {
            const int k = f.row(-32768, 0);
            f.g->SetCellValue(k, 4, l);
            f.g->SetCoveredCellsRowCol(k, 4, k, 9);
        }
        sums[0] = {};
        afterTotal = true;
        f.groupEnd();
    };

    takeBene();
    takeLocm();
    if (bene && debt) beneHeading(false);
    if (workPlace) locmHeading(false);
    int running = 0;
    // With all levels on, the records (beneficiary 10, work place 1), (10, 2), (20, 2) give the
    // headings of 10 and 1, a debt, the total of 1, the heading of 2, a debt, the total of 2, the
    // block of 10, the headings of 20 and 2, a debt, and after the loop the total of 2, the block
    // of 20 and the grand total.
    while (!rs.Eof()) {
        if (rs.GetFldAsLong(QStringLiteral("Cod_Bene")) != held.code) {
            // The inner group is closed first, so the last work place total stands above the block
            // of the beneficiary it belongs to.
            if (workPlace) locmTotal(false);
            if (bene) {
                beneBlock();
                takeBene();
                if (debt) beneHeading(true);
            } else {
                takeBene();
            }
            // The work place starts afresh under the new beneficiary even if its code is
            // unchanged, as its sum has just been printed and emptied. Holding the record's code
            // also keeps the next test from closing that empty group again.
            if (workPlace) {
                locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
                locmName = text(rs, "Den_LocM");
                locmHeading(true);
            }
            takeLocm();
        }
        if (workPlace && rs.GetFldAsLong(QStringLiteral("Cod_LocM")) != locm) {
            locmTotal(false);
            takeLocm();
            if (debt) locmHeading(true);
        }
        const std::array<Currency, 4> a = recordAmounts(rs);
        if (debt) {
            debtRow(f, rs, ++running, "Cod_Dato", "Den_Dato", a);
            afterTotal = false;
        }
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += a[size_t(i)];
        rs.MoveNext();
    }
    // The loop leaves the last work place and beneficiary open; they are closed from the inside
    // out, as at a change of beneficiary.
    if (workPlace) locmTotal(true);
    if (bene) beneBlock();
    if (total) grandTotalRow(f, lastCol, sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The amount as the list prints it, read back: whole lei in old lei, two decimals
// in new lei.
Currency asPrinted(const Currency& c, const QString& format) {
    // Rounds by formatting and parsing, so a total equals the sum of the figures on paper. In
    // whole lei two amounts of 10.4 print as 10 and 10 and add up to 20, where the unrounded sum
    // 20.8 would print as 21. The format must give text that Currency::parse can read back.
    return Currency::parse(corvalt::Format(Value(c), format));
}

// The walk by group (debt type or beneficiary) of the lists per debt type, of the
// arrears and of the reduced list: a heading per group (with debt rows),
// `total(atEnd)` at each change of group and after the last record, `detail()` for each record with debt rows, `add()` for every record.
// The group of a walk: its code and name fields and the heading's opening text.
struct GroupBy {
    const char* code;
    const char* name;
    const char* heading;
};
const GroupBy kByDebtType{"Cod_Dato", "Den_Dato", "RETINERE - Cod :"};
const GroupBy kByBeneficiary{"Cod_Bene", "Den_Bene", "BENEFICIAR - Cod : "};

// code and name are the caller's variables, because its total callback prints name. They must
// therefore change only after total(false) has run. For the codes 3, 3, 8 the calls are heading 3,
// two records, total(false), heading 8, one record, total(true). The first record is read before
// the Eof test, so the set may not be empty.
template <class Total, class Detail, class Add>
void byGroup(Frame& f, stravon::DBRecordset& rs, const GroupBy& by, int& code, QString& name, Total total,
             Detail detail, Add add) {
    const bool debt = level(0), group = level(1);
    code = rs.GetFldAsLong(QLatin1String(by.code));
    name = text(rs, by.name);
    const auto heading = [&](bool counted) {
        // A local copy, because groupHeading clears the flag it is given. A counted heading here
        // directly follows a total, so counted also answers whether a rule is needed above.
        bool ruledAbove = counted;
        groupHeading(f, QLatin1String(by.heading) + QString::number(code) + QStringLiteral(" - ") + name, counted,
                     ruledAbove);
    };
    if (group && debt) heading(false);
    while (!rs.Eof()) {
        if (group && rs.GetFldAsLong(QLatin1String(by.code)) != code) {
            total(false);
            code = rs.GetFldAsLong(QLatin1String(by.code));
            name = text(rs, by.name);
            if (debt) heading(true);
        }
        if (debt) detail();
        add();
        rs.MoveNext();
    }
    // With the group level off, total() is not called at all: the group sum keeps growing
    // unprinted and just the whole-list sum is of use.
    if (group) total(true);
}

void tipDBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    const int labelTo = detailValue ? 9 : 4;
    std::array<Currency, 4> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    // Prints the name of the group that has ended, since byGroup updates name after this call, and
    // then empties the group's sum for the next one.
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        // The rule parts the total from the debt rows above it. Without debt rows the totals
        // follow one another as plain lines.
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        sums[0] = {};
        f.groupEnd();
    };
    const auto detail = [&] { debtRow(f, rs, ++running, "Cod_Bene", "Den_Bene", recordAmounts(rs)); };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const std::array<Currency, 4> read = recordAmounts(rs);
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += asPrinted(read[size_t(i)], f.format);
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) grandTotalRow(f, lastCol, sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The header of the arrears list: 12 columns with one row per debt, else 7.
void writeHeaderRestant(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    beginHeader(f, detail ? 12 : 7, rowHeight);
    numberCaption(f);
    int c = 4;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        static const Col cols[] = {{"Nume si prenume", 22, 0}, {"Marca", 6, 2}, {"Tip", 6, 2},
                                   {"Secv", 6, 2},             {"CodB", 6, 2},  {"Beneficiar", 30, 0}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    } else {
        single(f, c++, QStringLiteral("Denumire retinere"), 30, 0);
    }
    group(f, c, QStringLiteral("Rata lunara"), kRateSubs);
}

// The arrears: the debts whose withheld instalment differs from the planned one,
// by debt type, with planned, withheld and their difference.
void restantBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const int lastCol = f.g->GetColCount();
    const int labelTo = debt ? 9 : 4;
    // Holds only planned and withheld; the third printed amount is worked out when a row is
    // written.
    std::array<Currency, 2> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    // Takes the difference from the pair it is given, so it serves debts and totals alike: planned
    // 300 and withheld 250 print 50, and withholding 350 against 300 prints -50. The total of the
    // differences thus always fits the two totals beside it.
    const auto three = [&](int r, const std::array<Currency, 2>& a) {
        lastAmounts(f, r, std::array<Currency, 3>{a[0], a[1], a[0] - a[1]});
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        if (debt && r >= 4) f.rule(r - 1, 2, lastCol, 4, 1);
        if (debt && atEnd) f.rule(r, 2, lastCol, 4, 1);
        three(r, sums[0]);
        sums[0] = {};
        f.groupEnd();
    };
    const auto instalments = [&] {
        return std::array<Currency, 2>{amountOf(rs, "Rata_Plan"), amountOf(rs, "Rata_Plat")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        // The cells are written in two runs because column 6 between them shows the name of the
        // debt type's kind, which has to be looked up and is not a plain field.
        textCells(f, r, rs, 4, {"Nume_Pren", "Marca"});
        f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
        textCells(f, r, rs, 7, {"Secv", "Cod_Bene", "Den_Bene"});
        three(r, instalments());
    };
    const auto add = [&] {
        const std::array<Currency, 2> a = instalments();
        for (auto& s : sums)
            for (int i = 0; i < 2; ++i) s[size_t(i)] += a[size_t(i)];
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) three(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The header of the reduced list per beneficiary: 10 columns in both layouts. In the
// client edition 99 the personal code (one row per debt only), base salary and gross
// earnings columns are hidden, though still filled.
void writeHeaderBeneRed(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    // Both layouts keep salary, gross earnings and instalment in columns 8 to 10 and the label
    // area in 4 to 7, so beneRedBody can write its totals without asking which layout is in use.
    beginHeader(f, 10, rowHeight);
    numberCaption(f);
    if (detail) {
        single(f, 4, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 5, QStringLiteral("CID"), 10, -1);
        single(f, 6, QStringLiteral("Marca"), 6, 2);
        single(f, 7, QStringLiteral("CNP"), 13, 1);
    } else {
        f.g->SetCellValue(1, 4, QStringLiteral("Beneficiar"));
        f.g->SetCoveredCellsRowCol(1, 4, 2, 7);
        f.g->SetBordersWidth(1, 4, 1, 7, 2, 2);
        f.g->SetBordersWidth(2, 4, 2, 7, 4, 2);
        f.width(4, 10);
        f.width(5, 15);
    }
    single(f, 8, QStringLiteral("SalBaza"), 12, 2);
    single(f, 9, QStringLiteral("CastigBrut"), 12, 2);
    single(f, 10, QStringLiteral("Rata  plat."), 12, 2);
    // Hiding leaves the column count at 10, so the body's column numbers stay valid. Column 7 is
    // hidden only with debt rows; without them it is part of the caption that covers 4 to 7.
    if (amounts::IntOf(GCf_ModCReal) == 99) {
        if (detail) f.g->HideCols(7, 7, true);
        f.g->HideCols(8, 9, true);
    }
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

// The reduced list per beneficiary: the employee's identification and pay beside
// the instalment withheld.
void beneRedBody(Frame& f, stravon::DBRecordset& rs) {
    const bool total = level(2);
    const int lastCol = f.g->GetColCount();
    std::array<Currency, 3> sums[2] = {};  // beneficiary, whole list
    int code = 0;
    QString name;
    // Not set back in beneTotal, so the numbering goes on from one beneficiary to the next, unlike
    // in the reduced list per debt type.
    int running = 0;
    const auto three = [&](int r, const std::array<Currency, 3>& a) { lastAmounts(f, r, a); };
    const auto beneTotal = [&](bool atEnd) {
        const int r = f.row();
        f.g->SetCellValue(r, 2, (atEnd ? QStringLiteral("Total datorii catre : ") : QStringLiteral("Total ")) + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, 7);
        if (atEnd || r != 3) f.rule(r - 1, 2, lastCol, 4, 1);
        three(r, sums[0]);
        sums[0] = {};
        f.groupEnd();
    };
    const auto values = [&] {
        return std::array<Currency, 3>{amountOf(rs, "SalBaza"), amountOf(rs, "CastigBrut"), amountOf(rs, "Rata_Plat")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        // Fills columns 4 to 7 and must keep the order of the captions: name, CID, Marca, CNP.
        textCells(f, r, rs, 4, {"Nume_Pren", "Ind", "Marca", "CNP"});
        three(r, values());
    };
    const auto add = [&] {
        const std::array<Currency, 3> a = values();
        for (auto& s : sums)
            for (int i = 0; i < 3; ++i) s[size_t(i)] += a[size_t(i)];
    };
    byGroup(f, rs, kByBeneficiary, code, name, beneTotal, detail, add);
    if (total) three(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The reduced lists per debt type (types 5, 6 and 8): the type of the list being
// drawn, for its header and body.
int reducedType = 5;

// Type 5 prints planned, withheld and arrears; 6 and 8 only the withheld.
int reducedAmounts() {
    return reducedType == 5 ? 3 : 1;
}

void writeHeaderTipDRed(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    const bool cnp = reducedType == 8;
    // Types 6 and 8 have two columns fewer because the planned and arrears captions are left out
    // below. For type 5 the captions end at column 9 with debt rows and at 10 without; for the
    // other two at 7 and 8.
    beginHeader(f, NrColLsDatoTipDRed(f.w) - (reducedType == 5 ? 0 : 2), rowHeight);
    numberCaption(f);
    int c = 4;
    if (detail) {
        single(f, 4, cnp ? QStringLiteral("CNP") : QStringLiteral("Marca"), cnp ? 14 : 6, 2);
        single(f, 5, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 6, cnp ? QStringLiteral("Document") : QStringLiteral("CID"), cnp ? 20 : 10, -1);
        c = 7;
    } else {
        f.g->SetCellValue(1, 4, QStringLiteral("Denumire retinere"));
        f.g->SetCoveredCellsRowCol(1, 4, 2, 7);
        f.g->SetBordersWidth(1, 4, 1, 7, 2, 2);
        f.g->SetBordersWidth(2, 4, 2, 7, 4, 2);
        f.width(4, 10);
        c = 8;
    }
    if (reducedType == 5) single(f, c++, QStringLiteral("Rata plan."), 12, 2);
    single(f, c++, QStringLiteral("Rata plat."), 12, 2);
    if (reducedType == 5) single(f, c++, QStringLiteral("Restant"), 12, 2);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

void tipDRedBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    // All three amounts are summed for each of the types; put() decides which of them are printed.
    std::array<Currency, 3> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    // Has to match the amount captions of the header. From planned 300, withheld 250 and arrears
    // 50, type 5 prints all three, while types 6 and 8 print just the 250 at index 1.
    const auto put = [&](int r, const std::array<Currency, 3>& a) {
        if (reducedAmounts() == 3)
            lastAmounts(f, r, a);
        else
            lastAmounts(f, r, std::array<Currency, 1>{a[1]});
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        // The label ends just before the first amount column, which is 7 with debt rows and 8
        // without.
        f.g->SetCoveredCellsRowCol(r, 2, r, detailValue ? 6 : 7);
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        put(r, sums[0]);
        sums[0] = {};
        // Each debt type numbers its rows from 1 again.
        running = 0;
        f.groupEnd();
    };
    // The arrears are read from the record here, not worked out as planned minus withheld as in
    // restantBody.
    const auto read = [&] {
        return std::array<Currency, 3>{amountOf(rs, "Rata_Plan"), amountOf(rs, "Rata_Plat"), amountOf(rs, "Restanta")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        // The cells follow the captions of the header: type 8 identifies the person by CNP and
        // shows the document, the others show Marca and CID.
        if (reducedType == 8)
            textCells(f, r, rs, 4, {"cnp", "Nume_Pren", "Doc_Dato"});
        else
            textCells(f, r, rs, 4, {"Marca", "Nume_Pren", "Ind"});
        put(r, read());
    };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const std::array<Currency, 3> a = read();
        for (auto& s : sums)
            for (int i = 0; i < 3; ++i) s[size_t(i)] += asPrinted(a[size_t(i)], f.format);
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) put(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

void writeHeaderIstoric(Frame& f, int32_t rowHeight) {
    beginHeader(f, NrColLsDatoIstoric(f.w), rowHeight);
    numberCaption(f);
    if (level(0)) {
        single(f, 4, QStringLiteral("Marca"), 6, 2);
        single(f, 5, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 6, QStringLiteral("Luna"), 7, -1);
    } else {
        single(f, 4, QStringLiteral("Denumire retinere"), 25, -1);
    }
    // Placed by the grid's column count, just as istoricBody places its amount, so caption and
    // amounts share the last column in both layouts.
    single(f, f.g->GetColCount(), QStringLiteral("Ratinut"), 12, 2);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

void istoricBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const int lastCol = f.g->GetColCount();
    Currency sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    // The list has a single amount, always in the last column; debts, totals and the grand total
    // all pass through here.
    const auto put = [&](int r, const Currency& a) {
        f.g->SetCellValue(r, lastCol, corvalt::Format(Value(a), f.format));
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, lastCol - 1);
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        put(r, sums[0]);
        sums[0] = Currency();
        // The numbering starts again with the next debt type, so the numbers count the rows within
        // one type.
        running = 0;
        f.groupEnd();
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        textCells(f, r, rs, 4, {"Marca", "Nume_Pren", "perioada"});
        put(r, amountOf(rs, "retinut"));
    };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const Currency a = asPrinted(amountOf(rs, "retinut"), f.format);
        for (Currency& s : sums) s += a;
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) put(grandTotalLabel(f, 1), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

}  // namespace

// ---- headers ----

void CapLsDatoDetal(int32_t rowHeight) {
    // The header works on a Frame of its own, not on the one runList holds. What the body needs
    // from it, such as the column count, reaches the body only through the grid.
    try {
        Frame f = headerFrame();
        writeHeaderDetal(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoDetal", e);
    }
}

void CapLsDatoBene(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBene(f, rowHeight, false);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoBene", e);
    }
}

// Shares its layout with the list per beneficiary; the flag swaps only captions and alignment, so
// both lists keep the same column numbers and both can use debtRow.
void CapLsDatoTipD(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBene(f, rowHeight, true);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoTipD", e);
    }
}

void CapLsDatoBeneRed(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBeneRed(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoBeneRed", e);
    }
}

void CapLsDatoTipDRed(int32_t rowHeight, int listType) {
    try {
        // Must come before the drawing, because writeHeaderTipDRed takes its column count and
        // captions from reducedType and not from a parameter.
        reducedType = listType;
        Frame f = headerFrame();
        writeHeaderTipDRed(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoTipDRed", e);
    }
}

void CapLsDatoIstoric(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderIstoric(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoIstoric", e);
    }
}

void CapLsDatoRestant(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderRestant(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoRestant", e);
    }
}

// ---- builders ----

namespace {

// One list through the frame: its record set, rows per page (by the window's
// spacing for the list per person, by the row height for the others), header,
// titles and body; `generated` the status text after the preview.
struct ListRun {
    // The builders below fill this struct by position, so a new field belongs at the end, with a
    // default; put in between, it would shift the values of each list.
    const char* builder;
    std::shared_ptr<stravon::DBRecordset> (*getter)();
    bool byRowHeight;
    // Plain function pointers, so a lambda given here or for the body or period line cannot
    // capture anything.
    void (*header)(int32_t);
    const char* title;
    void (*body)(Frame&, stravon::DBRecordset&);
    bool generated;
    // The failure is also shown in the program's box.
    bool failureBox = false;
    // The text of title line 5 instead of the month's; none keeps the month.
    QString (*periodLine)() = nullptr;
};

// The steps build on each other: the records are fetched before anything is drawn, the frame is
// measured before its row height is used, and the header sets the columns that the body counts.
// The lambda holds l by reference to a temporary of the builder's call, so build has to run it
// before it returns.
void runList(const ListRun& l) {
    build(l.builder, l.failureBox, [&l] {
        auto rs = l.getter();
        // The bodies read the first record before they test for the end, so an empty record set
        // must not get past this point.
        if (!fetched(rs)) return;
        Frame f;
        f.measure();
        // The grid's view is laid out once, when the list is complete.
        f.g->SetBatchDraw(true);
        f.start(l.byRowHeight ? modLsUtils::GetRowsPerPageRH(f.w, f.g, f.rowHeight)
                              : modLsUtils::GetRowsPerPage(f.w, f.g, 0));
        l.header(f.rowHeight);
        f.titles(QLatin1String(l.title));
        // Comes after titles(), which fills the same line with the month and would overwrite the
        // period.
        if (l.periodLine) f.g->SetHeaderText(5, 2, l.periodLine(), amounts::HeaderSize(f.font), true);
        l.body(f, *rs);
        f.close();
        if (l.generated) wfZorvexInterface::SetTextLCD(QStringLiteral("Lista generata"));
    });
}

}  // namespace

void LsDatoPers() {
    runList({"LsDatoPers", GetRcsDatoPers, false, CapLsDatoDetal, "Lista detaliata a retinerilor / datoriilor",
             persBody, false});
}

void LsDatoBene() {
    runList({"LsDatoBene", GetRcsDatoBene, true, CapLsDatoBene, "Lista retinerilor (datoriilor) pe beneficiari",
             beneBody, true});
}

void LsDatoTipD() {
    runList({"LsDatoTipD", GetRcsDatoTipD, true, CapLsDatoTipD, "Lista detaliata a retinerilor / datoriilor",
             tipDBody, true});
}

void LsDatoRestant() {
    runList({"LsDatoRestant", GetRcsDatoRestant, true, CapLsDatoRestant, "Lista restantelor la retineri/datorii",
             restantBody, true});
}

void LsDatoBeneRed() {
    runList({"LsDatoBeneRed", GetRcsDatoBeneRed, true, CapLsDatoBeneRed,
             "Lista redusa a retinerilor (datoriilor) pe beneficiari", beneRedBody, true, true});
}

void LsDatoTipDRed(int listType) {
    // Set before runList because the header lambda captures nothing and reads the type from here
    // when it is called, as the body does later.
    reducedType = listType;
    runList({"LsDatoTipDRed", GetRcsDatoTipDRed, true, [](int32_t h) { CapLsDatoTipDRed(h, reducedType); },
             "Lista redusa a retinerilor / datoriilor", tipDRedBody, true});
}

void LsDatoIstoric() {
    // The one list that covers a span of months, so it replaces the month in the title with the
    // first and last month picked in the window.
    runList({"LsDatoIstoric", GetRcsDatoIstoric, true, CapLsDatoIstoric,
             "Lista redusa a retinerilor/datoriilor - Istoric", istoricBody, true, false, [] {
                 return QStringLiteral("Perioada:  ") + pickedMonthText("m_DeLa") + QStringLiteral(" - ") +
                        pickedMonthText("m_PanaLa");
             }});
}

// The entry point for printing. frmLsDato names the window whose choices are read and is set only
// while a list is being built.
void SelLsDato() {
    frmLsDato = modApp::WindowInstance(kWindowName);
    try {
        const Value id = controls().ID(element("DBcb_TipLista", 0));
        // An empty choice becomes -1 and ends in the message below. Without this test toInt()
        // would turn the empty text into 0, which is the list per person.
        const int type = id.isNull() || id.isEmpty() ? -1 : id.toText().trimmed().toInt();
        switch (type) {
            case 0:
                LsDatoPers();
                break;
            case 1:
                LsDatoBene();
                break;
            case 2:
                LsDatoTipD();
                break;
            case 3:
                LsDatoRestant();
                break;
            case 4:
                LsDatoBeneRed();
                break;
            // These three share one builder, which gets the type because the columns and the
            // identification of the person depend on it.
            case 5:
            case 6:
            case 8:
                LsDatoTipDRed(type);
                break;
            case 7:
                LsDatoIstoric();
                break;
            default:
                wfCommon::MsgBoxEx(QStringLiteral("in lucru"), QString(), 0, QString(), 0);
                break;
        }
    } catch (const corvalt::Error& e) {
        // Errors end here in the log and do not reach the caller, so the window reference below is
        // cleared after a failed list as well.
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsDato::SelLsDato"));
    }
    frmLsDato.clear();
}

}  // namespace corvalt::lists::modLsDato
