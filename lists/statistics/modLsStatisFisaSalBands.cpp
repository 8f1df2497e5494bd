// The pay-history sheet's caption sequence, its five header rows and the four-row
// bands of one month or of one person's period, written by the same placement so
// that every value stands under its caption.
#include <QHash>
#include <QSet>

#include <cmath>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisFisaSal.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

// The kind decides how a band cell gets its value: Amount adds up the entry's fields, Day rounds
// one field to a whole number, WorkedDays derives days from hours, and Bonus stands for up to
// thirty cells, one for each bonus field of the record set.
enum class Kind { Amount, Day, WorkedDays, Bonus };

// One entry of the caption sequence: its caption, the marker that makes it present
// (none: always; "+": present with the entry before it) and the fields its band
// value adds up.
struct Entry {
    // The entry's position counted from 1. It must match its place in kEntries, because entry()
    // finds it by index.
    int n;
    const char* caption;
    const char* marker;
    Kind kind;
    // Unused places are null and are skipped when the amounts are added.
    const char* fields[3];
};

// The order here is the order in which the cells flow through the sheet, so moving an entry moves
// its caption and its value together. Inserting one means renumbering those after it. An entry
// with "+" must directly follow the one it depends on, as Dif.CM-CAS follows Dif.CM-FS.
const Entry kEntries[] = {
    {1, "LeiConced", nullptr, Kind::Amount, {"LeiConc"}},
    {2, "LeiBoalaAn", nullptr, Kind::Amount, {"Lb_Uni"}},
    {3, "LeiBoalaAs", nullptr, Kind::Amount, {"Lb_CAS"}},
    {4, nullptr, nullptr, Kind::Bonus, {}},
    {5, "InZileLib", ".LeiZLib", Kind::Amount, {"LeiZLib"}},
    {6, "PlataCuOra", ".LeiCuOra", Kind::Amount, {"LeiCuOra"}},
    {7, "SporNoapte", ".LeiNoapte", Kind::Amount, {"LeiNoapte"}},
    {8, "LeiGarda", ".LeiGarda", Kind::Amount, {"LeiGarda"}},
    {9, "LeiSupli", ".LeiSupli", Kind::Amount, {"LeiSupli"}},
    {10, "LeiIntrer", ".LeiIntre", Kind::Amount, {"LeiIntre"}},
    {11, "LeiSoTeh", ".LeiSoTeh", Kind::Amount, {"LeiSoTeh"}},
    {12, "CompConced", ".LeiCompConc", Kind::Amount, {"LeiCompConc"}},
    {13, "StudiiPlat", ".LeiStudii", Kind::Amount, {"LeiStudii"}},
    {14, "EvenFamil", ".LeiEvFam", Kind::Amount, {"LeiEvFam"}},
    {15, "InvoiPlat", ".LeiOblig", Kind::Amount, {"LeiOblig"}},
    {16, "LeiDeleg", ".LeiDeleg", Kind::Amount, {"LeiDeleg"}},
    {17, "Adaosuri", ".Adaos", Kind::Amount, {"Adaos"}},
    {18, "Diminuari", ".Dimin", Kind::Amount, {"Dimin"}},
    {19, "Penalizari", ".Penal", Kind::Amount, {"Penal"}},
    {20, "Diferente", nullptr, Kind::Amount, {"Diferente"}},
    {21, "Premii", nullptr, Kind::Amount, {"PremBrut1", "PremBrut2"}},
    {22, "AlteDrept", nullptr, Kind::Amount, {"AlteDrept"}},
    {23, "PrimaConc", ".PremCon", Kind::Amount, {"PremCon"}},
    {24, "PrimaVacan", ".PremVac", Kind::Amount, {"PremVac"}},
    {25, "ComExamin", ".ComExam", Kind::Amount, {"ComExam"}},
    {26, "Stimulente", ".Stimulente", Kind::Amount, {"Stimulente"}},
    {27, "AlteFond", ".AlteFond", Kind::Amount, {"AlteFond"}},
    {28, "PremAnual", ".PremAn", Kind::Amount, {"PremAn"}},
    {29, "PremiuProc", ".PremProc", Kind::Amount, {"PremProc"}},
    {30, "Beneficii", ".Benef", Kind::Amount, {"Benef"}},
    {31, "Dif.CM-FS", ".LDCMFS", Kind::Amount, {"LDCMFS"}},
    {32, "Dif.CM-CAS", "+", Kind::Amount, {"LDCMCAS"}},
    {33, "ZiLuc", nullptr, Kind::WorkedDays, {}},
    {34, "zCO", nullptr, Kind::Day, {"zConc"}},
    {35, "zBUni", nullptr, Kind::Day, {"ZB_Uni"}},
    {36, "zBAsig", nullptr, Kind::Day, {"ZB_CAS"}},
    {37, "Stimulent", ".Stimulent", Kind::Amount, {"Stimulent"}},
    {38, "Brut", nullptr, Kind::Amount, {"Brut"}},
    {39, "CastigBrut", nullptr, Kind::Amount, {"CastigBrut"}},
    {40, "CiSomaj", nullptr, Kind::Amount, {"CiSom"}},
    {41, "DifCoInSom", ".DifCiSom", Kind::Amount, {"DifCiSom"}},
    {42, "DifBCCiCAS", ".DifBCCiCAS", Kind::Amount, {"DifBCCiCAS"}},
    {43, "CiCAS", nullptr, Kind::Amount, {"CiCAS"}},
    {44, "DifCoInCAS", ".DifCiCAS", Kind::Amount, {"DifCiCAS"}},
    {45, "CiAsS", nullptr, Kind::Amount, {"CiAsS"}},
    {46, "DifCoInAsS", ".DifCiAsS", Kind::Amount, {"DifCiAsS"}},
    {47, "AlteSImpo", ".AlteImpo", Kind::Amount, {"AlteImpo", "Dobanda1", "Dobanda2"}},
    {48, "CheltProf", nullptr, Kind::Amount, {"CheltProfEf"}},
    {49, "VenitNet", nullptr, Kind::Amount, {"VenitNet"}},
    {50, "DedPerson", nullptr, Kind::Amount, {"DedPersBzEf", "DedPersSupliEf"}},
    {51, "DedSuplim", nullptr, Kind::Amount, {"DedSupliEf"}},
    {52, "AlteDeduc", ".AlteDed", Kind::Amount, {"AlteDeduceriEf", "AlteDedEf", "PrimaSanDedLCEf"}},
    {53, "VenitBzClc", nullptr, Kind::Amount, {"VenitBC"}},
    {54, "ImpozitLC", ".DifImp", Kind::Amount, {"ImpozitLC"}},
    {55, "DifImpozit", "+", Kind::Amount, {"DifImp"}},
    {56, "ImpozitCR", nullptr, Kind::Amount, {"Impozit"}},
    {57, "AvansChenz", ".Avans", Kind::Amount, {"Avans"}},
    {58, "PrimCoNet", ".PremConNet", Kind::Amount, {"PremConNet"}},
    {59, "PrimVacAva", ".PremVacAva", Kind::Amount, {"PremVacAva"}},
    {60, "PremAnAva", ".PremAnAva", Kind::Amount, {"PremAnAva"}},
    {61, "AvansConc", ".AvaCon", Kind::Amount, {"AvaCon"}},
    {62, "AltePlati", nullptr, Kind::Amount, {"AltePlati"}},
    {63, "AlteRetin", nullptr, Kind::Amount, {"Retineri"}},
    {64, "AjutorDeces", nullptr, Kind::Amount, {"AjutDeces"}},
    {65, "PremiiSpec", ".PremSpec", Kind::Amount, {"PremSpec"}},
    {66, "RegImpozit", ".RegulImpo", Kind::Amount, {"RegulImpo"}},
    {67, "DifRestPl", ".DifRestPl", Kind::Amount, {"DifRestPl", "DifRestPl2"}},
    {68, "CheltProf", ".CheltuieliProf", Kind::Amount, {"CheltuieliProf"}},
    {69, "RestPlCard", ".RestPlCard", Kind::Amount, {"RestPlCard"}},
    {70, "RestPlata", nullptr, Kind::Amount, {"RestPlata"}},
};

// Takes 1 to 70 and does not check it; the numbers come from slots that computeLayout filled from
// the same table.
const Entry& entry(int n) {
    return kEntries[n - 1];
}

// Holds the last layout together with everything it was computed from, so that a change in any of
// these can be noticed.
struct Cache {
    // Only compared, never followed, so it may outlive the record set.
    const stravon::DBRecordset* rs = nullptr;
    QString statement;
    int fieldCount = -1;
    // The bonus captions come from the configuration and not from the record set, so they have to
    // be part of the key: a renamed bonus would otherwise keep its old caption.
    QStringList captions;
    FisaSalLayout layout;
};

// The report names of the bonus slots, the captions of their cells.
QStringList bonusCaptions() {
    QStringList out;
    for (int i = 0; i < 30; ++i) out << GCf_Sp(3, i).toText().trimmed();
    return out;
}

// Decides which cells exist and lets them flow down the caption rows, then on to the next pair of
// columns. Both the header and the bands read the result, which is what keeps each value under its
// caption.
FisaSalLayout computeLayout(stravon::DBRecordset& rs) {
    const QString& text = rs.SQLStatement();
    const auto has = [&](const char* marker) { return text.contains(QLatin1String(marker), Qt::CaseInsensitive); };
    // Bonus cells are looked up by whole field name, since a text search for Lei_Sp1 would also
    // hit Lei_Sp10. Names are lowered because the lookup distinguishes case.
    QSet<QString> fields;
    for (int i = 0; i < rs.Fields()->Count(); ++i) fields.insert(rs.Fields()->Item(i)->Name().toLower());
    FisaSalLayout out;
    out.pieceWork = has(".LeiAcord");
    // The realisation block takes the top of column 8: one row normally, three with piece work.
    // The flow starts right below it, at row 3 or row 5.
    int row = out.pieceWork ? 5 : 3;
    int col = 8;
    const auto place = [&](FisaSalSlot slot) {
        slot.row = row;
        slot.col = col;
        out.cells.push_back(std::move(slot));
        // Runs 2, 3, 4, 5 and back to 2: from row 5, 4 % 4 + 2 = 2. Coming back to 2 means the
        // pair is full, so the next cell goes two columns to the right.
        row = (row - 1) % 4 + 2;
        if (row == 2) col += 2;
    };
    bool previous = false;
    for (const Entry& e : kEntries) {
        if (e.kind == Kind::Bonus) {
            for (int i = 0; i < 30; ++i)
                if (fields.contains(QStringLiteral("lei_sp%1").arg(i)))
                    place({e.n, i, GCf_Sp(3, i).toText().trimmed(), 0, 0});
            continue;
        }
        bool present = e.marker == nullptr;
        // Presence is carried over from the entry just handled, so ImpozitLC and DifImpozit appear
        // together or not at all.
        if (e.marker && e.marker[0] == '+')
            present = previous;
        else if (e.marker)
            present = has(e.marker);
        previous = present;
        if (present) place({e.n, -1, QLatin1String(e.caption), 0, 0});
    }
    // A cell covers a pair, hence the + 1. With only the unmarked entries and no bonus field there
    // are 25 cells; starting at row 3 of column 8, the last lands in row 3 of column 20, which
    // gives 21 columns.
    out.columns = std::max(14, out.cells.empty() ? 0 : out.cells.back().col + 1);
    return out;
}

// ---- the band's values

[[noreturn]] void raise(int number, const QString& description) {
    // Value errors all leave as corvalt::Error, the one type that writeBand catches and turns into
    // a counted failure.
    throw corvalt::Error(number, QStringLiteral("modLsStatis::PersLeiFisaSal"), description);
}

// A shown value: an empty one fails as the original's conversions did.
const Value& shown(const Value& v, const char* field) {
    // The reference handed back is the argument itself, so it is valid only as long as the
    // caller's value.
    if (v.isNull() || v.isEmpty()) raise(94, QStringLiteral("Invalid use of Null (%1)").arg(QLatin1String(field)));
    return v;
}

double number(const Value& v, const char* field) {
    const Value& s = shown(v, field);
    if (s.isNumeric() || s.isBoolean()) return s.toDouble();
    bool ok = false;
    const double d = s.toText().trimmed().toDouble(&ok);
    if (!ok) raise(13, QStringLiteral("Type mismatch (%1)").arg(QLatin1String(field)));
    return d;
}

// Whole numbers print without decimals, others with up to 15 significant digits: 2006 gives "2006"
// and 7.5 gives "7.5". The limit of 1e15 keeps the conversion to a 64-bit integer in range.
QString plain(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(int64_t(v));
    return QString::number(v, 'g', 15);
}

// The name at position `code` of a parsed code list.
QString byPosition(const ValueMatrix& list, double code, const char* field) {
    // The code is a column index from 0 and the name stands in row 1 of the list. The range is
    // checked before reading, so an unknown code ends the band with error 9.
    const int64_t i = int64_t(std::nearbyint(code));
    if (i < 0 || i >= list.cols() || list.rows() < 2)
        raise(9, QStringLiteral("Subscript out of range (%1 %2)").arg(QLatin1String(field)).arg(i));
    return list(1, int(i)).toText();
}

// Where a band's values come from: the month row, or the person's running sums.
class Source {
public:
    // Keeps a reference, so the record set must outlive the source and stay on its row while the
    // band is written.
    Source(stravon::DBRecordset& rs, bool sums) : rs_(rs), sums_(sums) {}
    Value row(const char* field) const { return rs_.Fields()->Item(field)->Value(); }
    // Reads the current row in both kinds of band; only amount switches to the running sums.
    double rowNumber(const char* field) const { return number(row(field), field); }
    // An amount: the field's value, or its running sum (its first property).
    double amount(const char* field) const {
        const auto& f = rs_.Fields()->Item(field);
        if (!sums_) return number(f->Value(), field);
        // The index is passed as an integer to pick the property by position. It must have been
        // added and summed before the band is written, since an empty sum fails just like an empty
        // field.
        return number(f->Properties()->Item(Value(int32_t(0)))->Value(), field);
    }
    bool sums() const { return sums_; }

private:
    stravon::DBRecordset& rs_;
    bool sums_;
};

// The amounts as every statistical list writes them: whole lei while the month's
// amounts are old lei (GCf_InRon 0), two decimals otherwise, with a point.
QString amountText(double v) {
    return AmountText(v);
}

QString twoDecimals(double v) {
    return QString::number(v, 'f', 2);
}

// A half goes to the even neighbour in the default rounding mode: 2.5 gives "2" and 3.5 gives "4".
QString dayText(double v) {
    return QString::number(int64_t(std::nearbyint(v)));
}

// Spans the same two columns as the caption above, so a change of width here has to be made in the
// header as well.
void valueCell(corvalt::print::TabulorGrid* grid, int row, int col, const QString& text) {
    grid->SetCellValue(row, col, text);
    grid->SetCoveredCellsRowCol(row, col, row, col + 1);
}

// Rows first..last exist in the grid.
void ensureRows(corvalt::print::TabulorGrid* grid, int last) {
    // Adds just the missing rows: with 5 rows present and 9 needed, 4 are inserted from row 6.
    // Rows that exist are left alone, so a band can be written into prepared rows.
    const int have = grid->GetRowCount();
    if (have < last) grid->InsertRows(have + 1, last - have);
}

// Writes the band for both the monthly and the period sheet; `sums` only changes where the amounts
// come from. Cells are written as they are computed, so after a failure those already written stay
// in the grid and the rest remain as they were.
bool writeBand(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t r, int16_t rowHeight, bool sums,
               int16_t months, BandFailures* failures) {
    try {
        const Source src(rs, sums);
                const FisaSalLayout& layout = LayoutFisaSal(rs);
        ensureRows(grid, r + 3);
        for (int k = 0; k < 4; ++k) grid->SetRowHeight(r + k, rowHeight);
        // Taken from the grid, so the header must have inserted its columns before the first band.
        const int last = grid->GetColCount();
        const auto align = [&](int row, int col, int code) { grid->SetCellAlignment(0, 0, row, col, code); };

        // Fixed cells: always from the row the record set stands on.
        const double year = src.rowNumber("Anul");
        const double month = src.rowNumber("Luna");
        const double tipAnga = src.rowNumber("TipAnga");
        // December 2004 gives 2004 * 12 + 12 = 24060 and January 2005 gives 24061. Up to the first
        // the band shows CfDedC in its second row, and from the second on NrPrsIntr in its third;
        // the other cell gets an X.
        const int monthIndex = int(year) * 12 + int(month);
        // CuDeduceri is read only when TipAnga is 0, so for other employees an empty value there
        // does not stop the band.
        const bool deductions = tipAnga == 0 && src.rowNumber("CuDeduceri") > 0;
        grid->SetCellValue(r, 4, plain(year));
        grid->SetCellValue(r, 5, byPosition(GCf_TipAngaMat, tipAnga, "TipAnga").toUpper());
        grid->SetCoveredCellsRowCol(r, 5, r, 6);
        align(r, 5, 1);
        grid->SetCellValue(r, 7, byPosition(GCf_TipContrMat, src.rowNumber("TipContr"), "TipContr"));
        align(r, 7, 1);
        grid->SetCellValue(r + 1, 4, plain(month));
        grid->SetCellValue(r + 1, 5,
                           deductions && monthIndex <= 24060 ? twoDecimals(src.rowNumber("CfDedC"))
                                                             : QStringLiteral("X  "));
        align(r + 1, 5, 2);
        grid->SetCellValue(r + 1, 6,
                           OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(std::nearbyint(src.rowNumber("Retea")))));
        grid->SetCoveredCellsRowCol(r + 1, 6, r + 1, 7);
        grid->SetCellValue(r + 2, 5,
                           deductions && monthIndex > 24060 ? plain(src.rowNumber("NrPrsIntr")) : QStringLiteral("X"));
        align(r + 2, 5, 2);
        // The working time alone shows an empty value as an empty text.
        const auto loose = [&](const char* field) {
            // Only emptiness is tolerated; text that is no number still ends the band. Two eights
            // print as "8/ 8".
            const Value v = src.row(field);
            return v.isNull() || v.isEmpty() ? QString() : plain(number(v, field));
        };
        grid->SetCellValue(r + 2, 6, loose("Ore_Zi") + QStringLiteral("/ ") + loose("Ore_Normat"));
        align(r + 2, 6, 1);
        grid->SetCellValue(r + 3, 5, amountText(src.amount("SalBaza")));
        align(r + 3, 5, 2);
        grid->SetCellValue(r + 3, 6, amountText(src.amount("SalEfLuc")));
        grid->SetCoveredCellsRowCol(r + 3, 6, r + 3, 7);
        align(r + 3, 6, 2);

        // The realisation block.
        const auto realised = [&](int row, const char* field) {
            valueCell(grid, row, 8, amountText(src.amount(field)));
            grid->SetCellAlignment(0, 1, row, 8, 4);
        };
        if (!layout.pieceWork) {
            realised(r, "LeiReal");
        } else {
            // Rows r to r + 2 lie under caption rows 2 to 4, which is why the flowing cells of a
            // piece-work sheet start in the band's fourth row.
            realised(r, "LeiAcord");
            realised(r + 1, "LeiRegie");
            // The running sum adds up monthly percentages, so the period band divides it to get an
            // average: 240 over 3 months gives 80.
            double percent = src.amount("ProcReal");
            if (sums) {
                // Tested first because a floating-point division by zero would not raise anything
                // and would print a meaningless text.
                if (months == 0) raise(11, QStringLiteral("Division by zero"));
                percent /= months;
            }
            // Column 7 is free in this row, as the working time beside it is not spread over two
            // columns here, unlike the cells above and below.
            grid->SetCellValue(r + 2, 7, amountText(percent));
            grid->SetCellAlignment(0, 1, r + 2, 7, 4);
            realised(r + 2, "LeiReal");
        }

        // The flowing cells, under their captions.
        for (const FisaSalSlot& slot : layout.cells) {
            const Entry& e = entry(slot.entry);
            // Caption rows 2 to 5 become band rows r to r + 3.
            const int row = r + slot.row - 2;
            QString text;
            switch (e.kind) {
                case Kind::Bonus: {
                    // The slot exists only because the record set has a field of this name, so
                    // bonus 7 reads Lei_Sp7.
                    const QByteArray name = QByteArrayLiteral("Lei_Sp") + QByteArray::number(slot.bonus);
                    text = amountText(src.amount(name.constData()));
                    break;
                }
                case Kind::Amount: {
                    // Every listed field must hold a value: Premii adds PremBrut1 and PremBrut2,
                    // and an empty one ends the band instead of counting as 0.
                    double sum = 0;
                    for (const char* f : e.fields)
                        if (f) sum += src.amount(f);
                    text = amountText(sum);
                    break;
                }
                case Kind::Day:
                    text = dayText(src.rowNumber(e.fields[0]));
                    break;
                case Kind::WorkedDays: {
                    const double perDay = src.rowNumber("Ore_Zi");
                    // Hours become days before ZEvFam is added, and only the quotient is rounded
                    // at that point: (160 + 4) / 8 = 20.5 goes to 20, and with 1 day in ZEvFam the
                    // cell shows 21.
                    const double hours = src.rowNumber("OreEfLuc") + src.rowNumber("OreInvo");
                    if (perDay == 0) raise(11, QStringLiteral("Division by zero"));
                    // A half goes to the even neighbour.
                    const double days = src.rowNumber("ZEvFam") + std::nearbyint(hours / perDay);
                    text = dayText(days);
                    break;
                }
            }
            valueCell(grid, row, slot.col, text);
        }

        // The line above the band.
        grid->SetBordersWidth(r - 1, 3, r - 1, last, 4, 1);
        // Reached only with all cells written, so a band that failed also lacks its separating
        // line.
        return true;
    } catch (const corvalt::Error& e) {
        // Logged for each failing band, for example as "[11]Division by zero", while `failures`
        // keeps just the first text and the count. Exceptions of other types pass through to the
        // caller.
        const QString text = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(text, QStringLiteral("modLsStatis::PersLeiFisaSal"));
        if (failures) {
            if (failures->count == 0) failures->first = text;
            ++failures->count;
        }
        return false;
    }
}

}  // namespace

// Called for every band, so the statement is searched again only when something in the key has
// changed. The returned reference points into the one shared cache: a call for another record set
// replaces its contents, so it should not be held across such a call.
const FisaSalLayout& LayoutFisaSal(stravon::DBRecordset& rs) {
    static Cache cache;
    const QStringList captions = bonusCaptions();
    // The address alone would not do, since a new record set can be created where an earlier one
    // was freed; statement and field count tell them apart.
    if (cache.rs != &rs || cache.fieldCount != rs.Fields()->Count() || cache.statement != rs.SQLStatement() ||
        cache.captions != captions) {
        cache.captions = captions;
        cache.layout = computeLayout(rs);
        cache.rs = &rs;
        cache.statement = rs.SQLStatement();
        cache.fieldCount = rs.Fields()->Count();
    }
    return cache.layout;
}

// Writes the statement to the execution log on each call, which LayoutFisaSal does not do.
int16_t GetColsForFisaSal(stravon::DBRecordset& rs) {
    modApp::WriteExecLog(rs.SQLStatement());
    return int16_t(LayoutFisaSal(rs).columns);
}

// Must run before the first band and on a grid without rows or columns: both are appended at the
// end, while everything afterwards is addressed from row 1 and column 1.
void CapLsStatisFisaSal(stravon::DBRecordset& rs, int16_t rowHeight) {
    QWidget* window = Window();
    corvalt::print::TabulorGrid* grid = ListGrid();
    const QFont font = modLsUtils::GetListFont(window);
    const double w = modLsUtils::GetTextWidth(window, 0, 0, QStringLiteral("X"));
    grid->SetTextFont(3, 0, 0, font);
    grid->HideCols(0, 0, true);
    grid->HideRows(0, 0, true);
    const int n = GetColsForFisaSal(rs);
    const FisaSalLayout& layout = LayoutFisaSal(rs);
    grid->InsertCols(grid->GetColCount() + 1, n);
    grid->InsertRows(grid->GetRowCount() + 1, 5);
    for (int r = 1; r <= 5; ++r) grid->SetRowHeight(r, rowHeight);
    grid->SetBordersWidth(1, 1, 1, n, 2, 2);
    grid->SetBordersWidth(5, 1, 5, n, 4, 1);
    for (int r = 1; r <= 5; ++r) grid->SetTextFont(2, r, 1, font);
    grid->SetFrozenRows(5, 5);

    // Fixed captions: text, span, then the format (code, alignment) where given.
    struct Fixed {
        // A code below 0 means that no alignment is set, and the alignment given beside it is then
        // ignored.
        int r1, r2, c1, c2;
        const char* text;
        int code, alignment;
    };
    static const Fixed kFixed[] = {
        {1, 2, 1, 4, "Nivel", 0, 1},       {3, 3, 1, 4, "Nr. crt", 0, 2},  {1, 1, 5, 10, "Nume si prenume", -1, 0},
        {1, 1, 11, 11, "Marca", -1, 0},    {1, 1, 12, 14, "Cod nr. personal", -1, 0},
        {1, 1, 15, 18, "", -1, 0},         {2, 2, 5, 6, "TipAngaj.", 0, 1}, {2, 2, 7, 7, "TC", 0, 1},
        {3, 3, 5, 5, "CDT", 0, 1},         {3, 3, 6, 7, "Retea", -1, 0},   {4, 4, 4, 4, "Anul", 1, 2},
        {4, 4, 5, 5, "P. intr.", -1, 0},   {4, 4, 6, 6, "Prog.", -1, 0},   {5, 5, 4, 4, "Luna", -1, 0},
        {5, 5, 5, 5, "SalBaza", 0, 2},     {5, 5, 6, 7, "SalEfLucrat", 0, 2},
    };
    for (const Fixed& f : kFixed) {
        grid->SetCellValue(f.r1, f.c1, QLatin1String(f.text));
        // Only captions larger than one cell are joined; "Nivel" covers rows 1 and 2 across
        // columns 1 to 4, while "Marca" stays a single cell.
        if (f.r2 > f.r1 || f.c2 > f.c1) grid->SetCoveredCellsRowCol(f.r1, f.c1, f.r2, f.c2);
        if (f.code >= 0) grid->SetCellAlignment(f.code, 0, f.r1, f.c1, f.alignment);
    }
    for (int c : {1, 2, 3}) modXSgrFunc::SetColWidth(grid, Value(int32_t(c)), w, 1);
    modXSgrFunc::SetColWidth(grid, Value(int32_t(4)), w, 4.5);
    modXSgrFunc::SetColWidth(grid, Value(int32_t(5)), w, 7);
    modXSgrFunc::SetColWidth(grid, Value(int32_t(6)), w, 4);
    // Every flowing cell is a pair of these columns, so all of them get the same width.
    for (int c = 7; c <= n; ++c) modXSgrFunc::SetColWidth(grid, Value(int32_t(c)), w, 6);

    const auto caption = [&](int row, int col, const QString& text, bool format) {
        grid->SetCellValue(row, col, text);
        grid->SetCoveredCellsRowCol(row, col, row, col + 1);
        if (format) grid->SetCellAlignment(1, 0, row, col, 2);
    };
    if (!layout.pieceWork) {
        caption(2, 8, QStringLiteral("Realizat"), false);
    } else {
        caption(2, 8, QStringLiteral("Acord"), true);
        caption(3, 8, QStringLiteral("Regie"), true);
        // Stands in column 7 beside the realised amount, in the cell that "Prog." leaves free in
        // caption row 4, and above the percentage in the band's third row.
        grid->SetCellValue(4, 7, QStringLiteral("% Real"));
        grid->SetCellAlignment(0, 0, 4, 7, 2);
        caption(4, 8, QStringLiteral("Realizat[Lei]"), true);
    }
    for (const FisaSalSlot& slot : layout.cells) caption(slot.row, slot.col, slot.caption, true);
}

bool PersLeiFisaSal(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t firstRow,
                    int16_t rowHeight, BandFailures* failures) {
    // The month count is 0 because it is used only for sums, so the zero test in writeBand is not
    // reached.
    return writeBand(rs, grid, firstRow, rowHeight, false, 0, failures);
}

bool PersLeiFisaSalCen(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t firstRow,
                       int16_t rowHeight, int16_t months, BandFailures* failures) {
    // `months` must not be 0 for a piece-work sheet, where it divides the percentage; without
    // piece work it plays no part.
    return writeBand(rs, grid, firstRow, rowHeight, true, months, failures);
}

}  // namespace corvalt::lists::modLsStatis
