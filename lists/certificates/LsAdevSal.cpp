// The salary certificate (type 0 outside client edition 252), drawn from code on the
// window's Tabulor1: the page of 65 columns 10 wide, the unit's letterhead or the
// header picture, the employee's identity, address and employment, the optional
// lines, the purpose, and the signers of both sides (or the user's signature
// picture). Every drawing step is passed over when it fails; a missing person row
// draws nothing.
#include <QFile>
#include <QRegularExpression>
#include <QFont>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "data/Dialect.h"
#include "controls/bound/DBCheckBox.h"
#include "shell/modGenerals.h"
#include <QRadioButton>
#include <functional>
#include <optional>
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Regional.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

#include <QLineEdit>

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// The page width in grid columns. Both certificates add this many columns and place their cells by
// fixed numbers up to it, so another width means moving those cells too; rows merged across the
// page end here.
constexpr int kCols = 65;

// Runs one drawing step; a failing one is passed over.
template <class F>
void step(F&& f) {
    // Calls grouped in one step share its fate: when one throws, those before it stay done and
    // those after it are skipped. What may fail alone therefore gets a step of its own.
    try {
        f();
    } catch (const corvalt::Error&) {
    } catch (const std::exception&) {
    }
}

// The grid with the two fonts of the certificate, handed by reference to the drawing helpers. The
// grid belongs to the window, and the builder sets g before the first helper runs.
struct Page {
    corvalt::print::TabulorGrid* g;
    QFont regular{QStringLiteral("Courier New"), 10};
    QFont bold{QStringLiteral("Courier New"), 10, QFont::Bold};

    // Merges columns c1 to c2 first when there is more than one, then writes into the left cell,
    // which stands for the whole merge. An align of -1 leaves the cell's alignment alone; 1
    // centres and 2 aligns right.
    void label(int row, int c1, int c2, const QString& text, int align = -1) const {
        step([&] {
            if (c2 > c1) g->SetCoveredCellsRowCol(row, c1, row, c2);
            g->SetCellValue(row, c1, text);
            if (align >= 0) g->SetCellAlignment(0, 0, row, c1, align);
        });
    }
    // The font is set in a second step after the text, so a font that can't be set leaves the text
    // standing in the grid's own font.
    void boldLabel(int row, int c1, int c2, const QString& text, int align = -1) const {
        label(row, c1, c2, text, align);
        step([&] { g->SetTextFont(0, row, c1, bold); });
    }
    // A filled-in value: merged, centred (numbers right-aligned), bold, underlined.
    void value(int row, int c1, int c2, const QString& text, int align = 1) const {
        boldLabel(row, c1, c2, text, align);
        // The border is laid over c1 to c2 and not just the first cell, so the underline is as
        // long as the merged field even when the text is empty. Side 4 is the bottom edge.
        step([&] { g->SetBordersWidth(row, c1, row, c2, 4, 1); });
    }
};

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    return rs->GetFldAsString(QLatin1String(field)).trimmed();
}

// "dd/mm/yyyy" with the system's date separator; `empty` for no date.
QString slashed(const Value& v, const QString& empty) {
    // The emptiness tests come before FormatDate, so a null, an empty value and a text of blanks
    // all give the caller's replacement. Otherwise every dot of the formatted date is exchanged:
    // 05.03.2024 becomes 05/03/2024 where the system separator is a slash.
    if (v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty()) return empty;
    const QString dotted = FormatDate(v);
    if (dotted.isEmpty()) return empty;
    QString out = dotted;
    out.replace(QLatin1Char('.'), corvalt::Regional::current().dateSeparator);
    return out;
}

bool employmentContract(const Value& tipContr) {
    // An empty type must be caught before the conversion, because a 0 would pass the test t <= 3
    // and count as employment. Of the types above 3 just 6, 7 and 13 pass, so 5 gives false and 13
    // true.
    if (tipContr.isNull() || tipContr.isEmpty() || tipContr.toText().trimmed().isEmpty()) return false;
    const int t = tipContr.toInt32();
    return t <= 3 || t == 6 || t == 7 || t == 13;
}

// Half away from zero, no grouping.
QString wholeLei(double amount) {
    // Works on the magnitude and puts the sign back, so both signs round alike: 2.5 gives 3 and
    // -2.5 gives -3, where floor(amount + 0.5) alone would give -2.
    return QString::number(static_cast<long long>(amount < 0 ? -std::floor(-amount + 0.5) : std::floor(amount + 0.5)));
}

// A file that can't be opened and a file without content give the same empty array, which the
// callers test to leave the picture out.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The three calls share one step, so a failure to align the cell or to set its kind also leaves
// the picture out.
void picture(corvalt::print::TabulorGrid* g, int row, int col, const QByteArray& bytes) {
    step([&] {
        g->SetCellAlignment(0, 0, row, col, 1);
        g->SetCellKind(0, row, col, 52603);
        g->SetCellPicture(row, col, bytes, 2);
    });
}

// Puts six rows above the rows already there and fills them from the unit's record; the body's
// first row is 7. The page's columns must have been added before, since the merges run to the
// grid's last column.
void letterhead(Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    g->SetMargins(25, 50, 25, 50);
    const auto unit = DBConn->Execute(UnitBlockSql(0));
    // Thrown outside any step so that it reaches LsAdevSal, which then gives up the certificate.
    // The rows are inserted after this test, so the layout is still unshifted at that point.
    if (unit->IsEmpty()) throw corvalt::Error(5, QStringLiteral("LsAdevSal"), QStringLiteral("no unit row"));
    g->InsertRows(1, 6);
    const int last = g->GetColCount();
    // The merges are made here because the texts below are written with c1 equal to c2, for which
    // label does no merging of its own.
    for (int row : {1, 2, 4, 5}) step([&] { g->SetCoveredCellsRowCol(row, 2, row, last); });
    step([&] { g->SetCoveredCellsRowCol(3, 2, 3, 32); });
    const QString reg = unit->GetFldAsString(QStringLiteral("reg"));
    p.label(1, 2, 2, unit->GetFldAsString(QStringLiteral("denunit")));
    p.label(2, 2, 2,
            unit->GetFldAsString(QStringLiteral("adrloc")) + QStringLiteral(" ") +
                StreetText(unit->GetFldAsString(QStringLiteral("adrstr"))) + QStringLiteral(", NR. ") +
                unit->GetFldAsString(QStringLiteral("adrnr")));
    p.label(3, 2, 2, QStringLiteral("COD FISCAL ") + unit->GetFldAsString(QStringLiteral("codfiscal")) +
                         (reg.isEmpty() ? QString() : QStringLiteral(" R.C. ") + reg));
    p.label(4, 2, 2, QStringLiteral("TEL. ") + unit->GetFldAsString(QStringLiteral("telefon")) + QStringLiteral(" FAX. ") +
                         unit->GetFldAsString(QStringLiteral("fax")) + QStringLiteral(" Email: ") +
                         unit->GetFldAsString(QStringLiteral("email")));
    const QByteArray logo = bytesOf(AntetPath(QStringLiteral("sigla_adevsal.bmp")));
    if (!logo.isEmpty()) {
        step([&] { g->SetCoveredCellsRowCol(1, 34, 5, last); });
        picture(g, 1, 34, logo);
    }
}

// The employee's identity and address, rows top to top + 5 of both salary certificates;
// the county or sector cell ends at column countyEnd.
void identity(Page& p, const std::shared_ptr<stravon::DBRecordset>& rs, int top, int countyEnd) {
    // Any nonzero Sex is worded as a woman, here and wherever the other drawing functions choose
    // an ending.
    const bool woman = rs->GetFldAsLong(QStringLiteral("Sex")) != 0;
    p.label(top, 4, 32, QStringLiteral("Prin prezenta se adevereste ca ") + (woman ? QStringLiteral("D-na") : QStringLiteral("D-nul")));
    // The cell spans 32 columns, 33 to 64, and takes at most 30 characters of the name; a longer
    // name is cut without a mark.
    p.value(top, 33, 64, rs->GetFldAsString(QStringLiteral("Nume")).left(30));
    p.label(top, 65, 65, QStringLiteral(","), 1);
    p.label(top + 1, 1, 4, QStringLiteral("CNP"));
    p.value(top + 1, 5, 17, text(rs, "CNP"));
    p.label(top + 1, 18, 34, QStringLiteral(", act de identitate"));
    p.value(top + 1, 35, 38, modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false));
    p.label(top + 1, 39, 44, QStringLiteral("seria"), 1);
    p.value(top + 1, 45, 48, text(rs, "AI_Ser"));
    p.label(top + 1, 49, 53, QStringLiteral("nr."), 1);
    p.value(top + 1, 54, 64, text(rs, "AI_Nr"));
    p.label(top + 1, 65, 65, QStringLiteral(","), 1);
    p.label(top + 2, 1, 10, QStringLiteral("eliberat de"));
    p.value(top + 2, 11, 41, text(rs, "AI_Elib").toUpper());
    p.label(top + 2, 42, 52, QStringLiteral("la data de"), 1);
    // A missing issue date leaves an empty underlined field, unlike the hire date, which falls
    // back to blanks between slashes.
    p.value(top + 2, 53, 64, slashed(rs->Fields()->Item(QStringLiteral("AI_DatEl"))->Value(), QString()));
    p.label(top + 2, 65, 65, QStringLiteral(","), 1);
    p.label(top + 3, 1, 25, QStringLiteral("cu domiciliul in localitatea"));
    p.value(top + 3, 26, 64, text(rs, "Adr_Loc"));
    p.label(top + 3, 65, 65, QStringLiteral(","), 1);
    p.label(top + 4, 1, 6, QStringLiteral("strada"));
    p.value(top + 4, 7, 37, text(rs, "Adr_Str"));
    p.label(top + 4, 38, 42, QStringLiteral(", nr."));
    p.value(top + 4, 43, 50, text(rs, "Adr_Nr"));
    p.label(top + 4, 51, 56, QStringLiteral(", bloc"));
    p.value(top + 4, 57, 64, text(rs, "Adr_Bloc"));
    p.label(top + 4, 65, 65, QStringLiteral(","), 1);
    p.label(top + 5, 1, 6, QStringLiteral("apart."));
    p.value(top + 5, 7, 11, text(rs, "Adr_Ap"));
    p.label(top + 5, 12, 27, QStringLiteral(", judetul/sectorul"));
    // The rest of this row is left to the caller, who continues the sentence one column after
    // countyEnd: LsAdevSal passes through body at column 49 of row 16, LsAdevSal_Brevik at column
    // 50 of row 10.
    p.value(top + 5, 28, countyEnd, CountyText(rs->GetFldAsLong(QStringLiteral("Adr_Sec")), text(rs, "Adr_Jud")));
}

// Fills the fixed rows 7 to 18: number and date, title, identity, employer and salary. salaryLine
// is a result: it tells optionalLines whether row 18 is taken.
void body(Page& p, AdevWindow& w, const std::shared_ptr<stravon::DBRecordset>& rs, bool noSalary,
          bool& salaryLine) {
    const bool woman = rs->GetFldAsLong(QStringLiteral("Sex")) != 0;
    const QString nr = WindowText(w, QStringLiteral("DBtx_NrAdev")).trimmed();
    p.boldLabel(7, 1, 3, QStringLiteral("Nr."));
    // A number of 0 is treated like no number and prints as an empty underlined field.
    p.value(7, 4, 13, nr == QLatin1String("0") ? QString() : nr, 2);
    p.boldLabel(7, 14, 14, QStringLiteral("/"), 1);
    const QString ymd = w.control<zenthor::TextDate>(QStringLiteral("TxDt_DataAdev"))->CDateYMD();
    // The date comes year first and is split at whatever is not a digit, then put back day first:
    // 2024-03-05 gives 05.03.2024. Anything that does not split into three parts leaves the field
    // empty.
    const QStringList parts = ymd.split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    p.value(7, 15, 24, parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : QString());
    p.boldLabel(9, 1, kCols, QStringLiteral("ADEVERINTA"), 1);
    // Has to follow boldLabel, which sets the 10 point bold font on the same cell; in the other
    // order the title would lose its 18 points. The row is raised to 35 to hold the larger
    // letters.
    step([&] {
        QFont title = p.bold;
        title.setPointSize(18);
        p.g->SetTextFont(0, 9, 1, title);
        p.g->SetRowHeight(9, 35);
    });
    identity(p, rs, 11, 48);
    // Decides the rest of the sentence. Without an employment contract the text says that income
    // was earned at the unit, and the hire date and salary are left out.
    const bool employed = employmentContract(rs->Fields()->Item(QStringLiteral("TipContr"))->Value());
    const bool left = rs->GetFldAsLong(QStringLiteral("Plecat")) != 0;
    p.label(16, 49, 65,
            employed ? (left ? QStringLiteral(", a fost angajat") : QStringLiteral(", este angajat")) +
                           (woman ? QStringLiteral("a") : QString()) + QStringLiteral(" la")
                     : QStringLiteral(", a realizat venit la"));
    p.value(17, 1, 41, GCf_DenUnit.toText().trimmed());
    // Cleared first, so both a person without an employment contract and a certificate without
    // salary report row 18 as free.
    salaryLine = false;
    if (employed) {
        p.label(17, 42, 54, QStringLiteral(", de la data de"));
        p.boldLabel(17, 55, 64, slashed(rs->Fields()->Item(QStringLiteral("DataUnit"))->Value(), QStringLiteral("  /  /    ")),
                    1);
        // Without the salary the sentence ends here with a full stop; with it a comma leads on to
        // row 18.
        p.label(17, 65, 65, noSalary ? QStringLiteral(".") : QStringLiteral(","), 1);
        if (!noSalary) {
            p.label(18, 1, 24, QStringLiteral("cu un salariu de baza de"));
            p.value(18, 25, 32, wholeLei(rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().isNull()
                                             ? 0
                                             : rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toDouble()),
                    2);
            p.label(18, 34, 42, QStringLiteral("lei brut."));
            salaryLine = true;
        }
    }
}

// A line of the optional block: inserted at r over the whole width.
void line(Page& p, int& r, const QString& text) {
    // Inserting pushes the rows below down, so what stands under the block is moved and not
    // overwritten. r comes back as the row after the new line, ready for the next call.
    step([&] { p.g->InsertRows(r, 1); });
    p.label(r, 1, kCols, text);
    ++r;
}

void optionalLines(Page& p, AdevWindow& w, const std::shared_ptr<stravon::DBRecordset>& rs,
                   const BuilderCall& call, bool salaryLine) {
    // Options are numbered from 1, so flag(2) reads call.flags[1]. A number past the end of the
    // list counts as not ticked, so a short list does no harm.
    auto flag = [&](int n) { return size_t(n - 1) < call.flags.size() && call.flags[size_t(n - 1)]; };
    const bool woman = rs->GetFldAsLong(QStringLiteral("Sex")) != 0;
    // The block starts under the salary when row 18 holds it, else on row 18 itself. With salary,
    // options 2, 3 and 6 and a departed employee: workplace 19, function 20, contract 21, bank 23,
    // departure 25, the purpose's lead-in 27 and its text from 28.
    int r = salaryLine ? 19 : 18;
    if (flag(2)) line(p, r, QStringLiteral("Locul de munca: ") + rs->GetFldAsString(QStringLiteral("den_locm")));
    if (flag(3)) line(p, r, QStringLiteral("Functia: ") + rs->GetFldAsString(QStringLiteral("den_func")));
    // Keeps the row of the contract line, since line moves r on; the row height and the position
    // of the bank line are reckoned from it.
    const int c = r;
    // A TipPerAnga of 0 is an indefinite contract; any other value prints the end date, or blanks
    // between slashes when there is none.
    line(p, r,
         rs->GetFldAsLong(QStringLiteral("TipPerAnga")) == 0
             ? QStringLiteral("Angajat cu contract pe perioada nedeterminata")
             : QStringLiteral("Angajat cu contract pe perioada determinata pana la data: ") +
                   slashed(rs->Fields()->Item(QStringLiteral("DataDurDet"))->Value(), QStringLiteral("  /  /    ")));
    step([&] { p.g->SetRowHeight(c, 30); });
    r = c + 1;
    if (flag(6)) {
        // Leaves row c + 1 free between the contract line and the bank line.
        r = c + 2;
        const QString bank = BankName(rs->GetFldAsString(QStringLiteral("codbanca")));
        line(p, r, QStringLiteral("Banca: ") + bank + QStringLiteral(" IBAN: ") +
                       rs->GetFldAsString(QStringLiteral("contpers")));
    }
    if (rs->GetFldAsLong(QStringLiteral("Plecat")) == 1) {
        ++r;
        line(p, r, QStringLiteral("Plecat din unitate cu data: ") +
                       slashed(rs->Fields()->Item(QStringLiteral("dataplec"))->Value(), QString()));
    }
    ++r;
    p.label(r, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                          QStringLiteral(" la:"));
    ++r;
    const QString serv = WindowText(w, QStringLiteral("Tx_Serv"));
    step([&] {
        // The purpose is free text of unknown length, so it gets two merged rows and their heights
        // are fitted to it.
        p.g->SetCoveredCellsRowCol(r, 1, r + 1, kCols);
        p.g->SetCellValue(r, 1, serv);
        p.g->SetCellAlignment(0, 1, r, 1, 0);
        p.g->AutoFitRows(r, 1, r + 1, kCols);
        // Fitting can make the first row lower than its neighbour when the text is short or empty;
        // it is then brought back to the height of the row above.
        if (p.g->GetRowHeight(r) < p.g->GetRowHeight(r - 1)) p.g->SetRowHeight(r, p.g->GetRowHeight(r - 1));
    });
}

// Appends a spacer and room for five signers a side, fills it from the top on both sides, then
// cuts off what was not used. It must run after everything else that adds rows, because it works
// from the grid's last row.
void signatures(Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    step([&] {
        const int gap = g->GetRowCount() + 1;
        g->InsertRows(gap, 1);
        g->SetRowHeight(gap, 40);
        g->InsertRows(gap + 1, 20);
    });
    // The first of the 20 new rows. With 30 rows before, the spacer is row 31, the room is 32 to
    // 51, and 51 - 19 gives 32.
    const int first = g->GetRowCount() - 19;
    // Fills AdevSemnaturi, so it has to run before the loop reads that table.
    LoadAdevSemnaturi();
    // Each side has its own next row, so a signer skipped on the left leaves no gap there and does
    // not move the right side.
    int counter[2] = {first, first};
    bool any = false;
    for (int k = 0; k < 5; ++k)
        for (int side = 0; side < 2; ++side) {
            // Index 1 holds the capacity and index 0 the text printed under it. An entry without a
            // capacity is passed over even when the other text is filled in.
            const QString capacity = AdevSemnaturi[size_t(side)][1][size_t(k)].trimmed();
            if (capacity.isEmpty()) continue;
            any = true;
            // A block is 26 columns wide, so the sides take columns 1 to 26 and 40 to 65, the
            // latter ending at the page's edge.
            const int c = side == 0 ? 1 : 40;
            const int s = counter[side];
            p.boldLabel(s, c, c + 25, capacity);
            p.boldLabel(s + 1, c, c + 17, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            step([&] {
                g->SetCellAlignment(0, 1, s + 1, c, 0);
                // The picture gets the 8 columns right of the text and three rows, s + 1 to s + 3.
                // With the capacity on row s this makes the four rows by which the counter moves
                // on.
                g->SetCoveredCellsRowCol(s + 1, c + 18, s + 3, c + 25);
                g->AutoFitRows(s, 1, s + 1, g->GetColCount());
            });
            // The picture is looked up by the capacity with underscores for blanks: Director
            // General gives semnatura_Director_General.bmp. Changing a capacity's wording
            // therefore also changes the file it needs.
            QString file = capacity;
            file.replace(QLatin1Char(' '), QLatin1Char('_'));
            const QByteArray bytes = bytesOf(AntetPath(QStringLiteral("semnatura_") + file + QStringLiteral(".bmp")));
            if (!bytes.isEmpty()) picture(g, s + 1, c + 18, bytes);
            counter[side] += 4;
        }
    // The first row below the longer side. With the room at 32 to 51, two signers left and one
    // right give 40 and 36, so rows 40 to 51 go.
    const int from = std::max(counter[0], counter[1]);
    step([&] {
        // Five signers on one side bring the counter to one past the last row, where there is
        // nothing to delete. With no signers at all the whole room goes and the spacer is left.
        if (from <= g->GetRowCount()) g->DeleteRows(from, g->GetRowCount());
    });
    // The user's own signature picture stands in when neither side has a capacity filled in. A
    // signer without a picture file still counts as a signer.
    if (!any) {
        QString account;
        step([&] { account = wfZorvexInterface::GetUserName().Account; });
        const QByteArray bytes =
            bytesOf(AntetPath(QStringLiteral("SemnaturaAdevSal_") + account + QStringLiteral(".bmp")));
        if (!bytes.isEmpty()) {
            step([&] {
                // Ten new rows are appended for the picture, since the unused room has just been
                // deleted.
                const int at = g->GetRowCount() + 1;
                g->InsertRows(at, 10);
                g->SetCoveredCellsRowCol(at, 3, at + 9, 24);
                g->SetCellKind(0, at, 3, 52603);
                g->SetCellPicture(at, 3, bytes, 2);
            });
        }
    }
}


// ---- the income table

// A number as the system writes it: its decimal separator, no grouping, no fixed decimals.
QString plain(double v) {
    // Rounds to four decimals, then strips zeros from the right while a dot is still there, so the
    // zeros of the whole part stay: 1500.0000 gives 1500 and 12.5000 gives 12.5. The separator is
    // exchanged last, because the loop looks for a dot.
    QString t = QString::number(v, 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) {
        const bool dot = t.endsWith(QLatin1Char('.'));
        t.chop(1);
        if (dot) break;
    }
    // A tiny negative amount such as -0.00001 is cut down to a zero with a minus sign, which is
    // dropped here.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    t.replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
    return t;
}

// Reads an empty field as 0, for the computed columns where one missing part must not spoil the
// sum. Use field where empty and 0 have to stay apart.
double number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toDouble();
}

bool isNull(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty();
}

// One group of grid columns in the income table, with its heading and the way to get a month's
// cell from the recordset. amount says which of the two functions is set: value when true, text
// when false; calling the other, empty one would throw.
struct Block {
    QStringList head;      // rows 1 to 3 (one text: merged over the three rows)
    int cols = 6;
    // The width of the group's first column; the others get 10. The benefits group has 24, which
    // makes its six columns 24 + 50 = 74 wide.
    int firstWidth = 10;
    int widenTo = 6;       // the grid is widened to start + widenTo columns
    bool amount = true;    // amounts have a total, days none
    // Used for a days heading of a single text; the other headings are centred whatever stands
    // here.
    int headAlign = 1;
    std::function<QString(const std::shared_ptr<stravon::DBRecordset>&)> text;  // days blocks
    std::function<std::optional<double>(const std::shared_ptr<stravon::DBRecordset>&)> value;  // amount blocks
    // The first grid column, set by blocksFor once the list is complete, because it depends on the
    // groups before it.
    int start = 0;
    // Summed up by IncomeTable month by month. It lives in the block, so each table needs a fresh
    // list from blocksFor.
    double total = 0;
};

// Keeps an empty field apart from 0, so the month's cell stays blank where the database has no
// value and shows 0 where it has one.
std::optional<double> field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    if (isNull(rs, name)) return std::nullopt;
    return number(rs, name);
}

// Builds the groups in the order they stand on the page: the order of the calls below is the order
// of the columns. The options, the client edition and the probed database object decide which are
// there.
std::vector<Block> blocksFor(const BuilderCall& call, int probe) {
    auto flag = [&](int n) { return size_t(n - 1) < call.flags.size() && call.flags[size_t(n - 1)]; };
    const bool ed255 = ClientEdition() == 255;
    std::vector<Block> b;
    auto amount = [&](const char* head, std::function<std::optional<double>(const std::shared_ptr<stravon::DBRecordset>&)> v,
                      int firstWidth = 10) {
        Block k;
        k.head = {QLatin1String(head)};
        k.firstWidth = firstWidth;
        k.value = std::move(v);
        b.push_back(k);
    };
    // Makes a reader for one field. It keeps just the pointer to the name, which holds because the
    // names given are string literals that live as long as the program.
    auto of = [](const char* f) { return [f](const std::shared_ptr<stravon::DBRecordset>& rs) { return field(rs, f); }; };
    // The four blocks that always stand: month and year are drawn apart.
    amount("Venit brut", of("CastigBrut"));
    // In edition 255 the net income is shown less the withheld amount, unless option 9 is ticked:
    // that option gives the withheld amount and the remainder columns of their own, so the net
    // stays whole.
    if (ed255 && !flag(9))
        amount("Venit net", [](const std::shared_ptr<stravon::DBRecordset>& rs) -> std::optional<double> {
            return number(rs, "CastigNet") - number(rs, "Retineri");
        });
    else
        amount("Venit net", of("CastigNet"));
    if (flag(1)) amount("Tichete de masa", of("valtichmasa"));
    if (flag(10)) amount("Tichete cadou/ vacanta", of("ValTichCadou"));
    if (flag(17)) amount("Beneficii*", of("Beneficii"), 24);
    if (flag(16)) amount("Diferenta rest plata", of("Difrestplata"));
    if (flag(9)) {
        amount("Retinut", of("Retineri"));
        amount("Rest plata", [](const std::shared_ptr<stravon::DBRecordset>& rs) -> std::optional<double> {
            return number(rs, "CastigNet") - number(rs, "Retineri");
        });
    }
    // The total income appears with any option that adds to or takes from the net, or when the
    // database has the probed object. Ticket values and the payment difference count even without
    // columns of their own; benefits count when option 17 is ticked. A net of 3000, meal tickets
    // of 400 and benefits of 100 give 3400, or 3500 with option 17.
    if (flag(1) || flag(10) || flag(17) || flag(16) || flag(9) || probe == 1) {
        const bool benefits = flag(17);
        amount("Venit total", [benefits](const std::shared_ptr<stravon::DBRecordset>& rs) -> std::optional<double> {
            return number(rs, "CastigNet") + number(rs, "valtichmasa") + number(rs, "ValTichCadou") +
                   number(rs, "Difrestplata") + (benefits ? number(rs, "Beneficii") : 0);
        });
    }
    if (flag(14)) {
        amount("Baza CAS", of("baza_cicas"));
        amount("CAS", of("cicas"));
        // The contribution base can come under one of two field names; the first is tried on the
        // row at hand and the second is read when there is no such field.
        amount("Baza CASS", [](const std::shared_ptr<stravon::DBRecordset>& rs) {
            return rs->Fields()->Item(QStringLiteral("baza_ciass")) ? field(rs, "baza_ciass") : field(rs, "Baza_CiAsS");
        });
        amount("CASS", of("ciass"));
        amount("Venit BC", of("venitbc"));
        amount("Impozit", of("impozit"));
    }
    if (flag(11)) {
        amount("Baza somaj", of("Baza_CiSom"));
        amount("Baza CAM", of("Baza_CAsM"));
    }
    auto days = [&](QStringList head, int cols, int firstWidth, int widenTo,
                    std::function<QString(const std::shared_ptr<stravon::DBRecordset>&)> t, int headAlign = 1) {
        Block k;
        k.head = std::move(head);
        k.cols = cols;
        k.firstWidth = firstWidth;
        k.widenTo = widenTo;
        k.amount = false;
        k.text = std::move(t);
        k.headAlign = headAlign;
        b.push_back(k);
    };
    auto whole = [](const char* f) {
        return [f](const std::shared_ptr<stravon::DBRecordset>& rs) {
            return isNull(rs, f) ? QString() : QString::number(rs->GetFldAsLong(QLatin1String(f)));
        };
    };
    // The combined days column gives way to option 13, which shows the same counts in three
    // separate columns.
    if (flag(7) && !flag(13))
        days({QStringLiteral("Zile lucrate"), QStringLiteral(" /stagiu/ "), QStringLiteral("lucratoare")}, 9, 18, 8,
             [ed255](const std::shared_ptr<stravon::DBRecordset>& rs) {
                 // Edition 255 takes the worked days from another field; the rest of the cell is
                 // the same for both.
                 const long long worked = rs->GetFldAsLong(ed255 ? QStringLiteral("ZileReal") : QStringLiteral("Zile"));
                 const QString norm = rs->GetFldAsString(QStringLiteral("zinorm"));
                 // Worked, contribution and norm days are written together, as 18/20/21. With
                 // neither worked nor sick days the first two are put as 0 whatever the
                 // contribution field holds, giving 0/0/21, or 0/0/ when the norm is empty.
                 if (worked + rs->GetFldAsLong(QStringLiteral("ZileBoala")) > 0)
                     return QString::number(worked) + QLatin1Char('/') +
                            QString::number(rs->GetFldAsLong(QStringLiteral("ZileContrib"))) + QLatin1Char('/') +
                            QString::number(rs->GetFldAsLong(QStringLiteral("zinorm")));
                 return QStringLiteral("0/0/") + (norm.isEmpty() ? QString() : QString::number(rs->GetFldAsLong(QStringLiteral("zinorm"))));
             });
    if (flag(13)) {
        days({QStringLiteral("Zile"), QStringLiteral("lucrate")}, 5, 18, 4, whole("Zile"));
        days({QStringLiteral("Zile"), QStringLiteral("stagiu")}, 5, 18, 4, whole("ZileContrib"));
        days({QStringLiteral("Zile"), QStringLiteral("in luna")}, 5, 18, 5, whole("zinorm"));
    }
    if (flag(8)) {
        days({QStringLiteral("ZileCM"), QStringLiteral("Pl/Cal")}, 5, 15, 5,
             [](const std::shared_ptr<stravon::DBRecordset>& rs) {
                 return QString::number(rs->GetFldAsLong(QStringLiteral("zboala"))) + QLatin1Char('/') +
                        QString::number(rs->GetFldAsLong(QStringLiteral("zboala_cal")));
             });
        days({QStringLiteral("Zile CO")}, 4, 10, 4, whole("zconc"), 2);
        days({QStringLiteral("Zile"), QStringLiteral("Lipsa")}, 4, 14, 4, whole("zlipsa"));
    }
    // The blocks start after the month (columns 1-8) and the year (9-12).
    int start = 13;
    // Lays the groups side by side: the gross income takes columns 13 to 18, the net 19 to 24, and
    // the next group starts at 25.
    for (Block& k : b) {
        k.start = start;
        start += k.cols;
    }
    return b;
}

// Text that is not a whole number counts as 0, which the period below turns into an empty range or
// a bound of 0.
int numberOf(AdevWindow& w, const QString& box) {
    bool ok = false;
    const int n = WindowText(w, box).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Three choices are used: 0 for the last months by count, 1 for a single month, 2 for a range. A
// window without the button counts as not chosen.
bool selected(AdevWindow& w, int i) {
    auto* o = w.control<QRadioButton>(QStringLiteral("OptBut_Venituri(%1)").arg(i));
    return o && o->isChecked();
}

}  // namespace

// Draws a heading over three rows: the top border along the first row, the right and bottom ones
// around the whole. The left edge is left to the right border of the group before. It catches
// nothing, so a caller that must go on puts it in a step, and it sets all widths to 10, so a
// special width has to follow it.
void SetAdevColHeader(corvalt::print::TabulorGrid* g, const QFont& font, int row, int col, const QString& text,
                      int width) {
    for (int c = col; c < col + width; ++c) g->SetColWidth(c, 10);
    g->SetCellValue(row, col, text);
    g->SetCoveredCellsRowCol(row, col, row + 2, col + width - 1);
    g->SetTextFont(0, row, col, font);
    g->SetCellAlignment(0, 0, row, col, 1);
    g->SetBordersWidth(row, col, row, col + width - 1, 2, 1);
    g->SetBordersWidth(row, col, row + 2, col + width - 1, 3, 1);
    g->SetBordersWidth(row, col, row + 2, col + width - 1, 4, 1);
}

// Appends the table below whatever the grid holds, so it must come after the text and before the
// signatures. The heading and the body share the column positions kept in the blocks.
void IncomeTable(AdevWindow& w, corvalt::print::TabulorGrid* g, const BuilderCall& call, int probe) {
    auto flag = [&](int n) { return size_t(n - 1) < call.flags.size() && call.flags[size_t(n - 1)]; };
    const QFont regular(QStringLiteral("Courier New"), 10);
    const QFont boldFont(QStringLiteral("Courier New"), 10, QFont::Bold);
    const QFont small(QStringLiteral("Courier New"), 8);
    std::vector<Block> blocks = blocksFor(call, probe);
    const int n = numberOf(w, QStringLiteral("DBtx_NrL"));
    // Gives the row at which the new rows begin, reckoned before the insertion.
    auto append = [&](int rows) {
        const int at = g->GetRowCount() + 1;
        step([&] { g->InsertRows(at, rows); });
        return at;
    };
    // 1. The introduction.
    bool intro = false;
    // A count of 0 months gives no introduction, and so no headings; a chosen range gets both
    // without regard to the count.
    if ((selected(w, 0) || selected(w, 2)) && (n > 0 || selected(w, 2))) {
        const int r = append(2);
        step([&] {
            g->SetCoveredCellsRowCol(r, 1, r + 1, kCols);
            g->SetCellValue(r, 1, QStringLiteral("In perioada mai jos mentionata a realizat urmatoarele venituri:"));
            g->SetCellAlignment(0, 0, r, 1, 0);
            g->SetCellAlignment(0, 1, r, 1, 4);
            g->SetTextFont(0, r, 1, boldFont);
        });
        intro = true;
    } else if (selected(w, 1)) {
        const int r = append(2);
        // Set before the month is read, so the headings are drawn even when the month box holds no
        // number and the sentence is left out.
        intro = true;
        bool ok = false;
        const int m = WindowText(w, QStringLiteral("dbTxLuna")).trimmed().toInt(&ok);
        if (ok)
            step([&] {
                g->SetCoveredCellsRowCol(r, 1, r + 1, kCols);
                g->SetCellValue(r, 1, QStringLiteral("Mentionam ca in luna ") +
                                          modGenerals::GetMonthName(int16_t(m), false, 0, 10).trimmed() +
                                          QStringLiteral(", anul ") + WindowText(w, QStringLiteral("dbTxAnul")) +
                                          QStringLiteral(" a realizat urmatoarele venituri:"));
                g->SetCellAlignment(0, 0, r, 1, 0);
                g->SetCellAlignment(0, 1, r, 1, 4);
                g->SetTextFont(0, r, 1, boldFont);
            });
    }
    // 2. The head.
    const int h = append(3);
    if (intro) {
        auto fixed = [&](int c1, int c2, const QString& text, bool leftBorder) {
            step([&] {
                g->SetCellValue(h, c1, text);
                g->SetCoveredCellsRowCol(h, c1, h + 2, c2);
                g->SetTextFont(0, h, c1, boldFont);
                g->SetCellAlignment(0, 0, h, c1, 1);
                g->SetBordersWidth(h, c1, h, c2, 2, 1);
                g->SetBordersWidth(h, c1, h + 2, c2, 3, 1);
                g->SetBordersWidth(h, c1, h + 2, c2, 4, 1);
                if (leftBorder) g->SetBordersWidth(h, c1, h + 2, c2, 1, 1);
            });
        };
        // The first column is wider than the rest, to give the month names room within columns 1
        // to 8.
        step([&] { g->SetColWidth(1, 18); });
        fixed(1, 8, QStringLiteral("Luna"), true);
        fixed(9, 12, QStringLiteral("Anul"), false);
        for (Block& k : blocks) {
            step([&] {
                // Later groups can pass the page's 65 columns, and their cells must exist before
                // anything is written. A ninth amount group starts at 13 + 8 * 6 = 61 and asks for
                // 67, so two columns are added.
                if (g->GetColCount() < k.start + k.widenTo) g->InsertCols(g->GetColCount() + 1, k.start + k.widenTo - g->GetColCount());
            });
            const int last = k.start + k.cols - 1;
            if (k.amount) {
                step([&] { SetAdevColHeader(g, boldFont, h, k.start, k.head.value(0), k.cols); });
            } else {
                step([&] {
                    for (int c = k.start; c <= last; ++c) g->SetColWidth(c, 10);
                    if (k.head.size() == 1) {
                        g->SetCellValue(h, k.start, k.head[0]);
                        g->SetCoveredCellsRowCol(h, k.start, h + 2, last);
                        g->SetCellAlignment(0, 0, h, k.start, k.headAlign);
                    } else {
                        // With several texts the first covers two merged rows and the second the
                        // row below. These are separate cells, so each gets its own alignment and
                        // font.
                        g->SetCellValue(h, k.start, k.head[0]);
                        g->SetCoveredCellsRowCol(h, k.start, h + 1, last);
                        g->SetCellValue(h + 2, k.start, k.head[1]);
                        g->SetCoveredCellsRowCol(h + 2, k.start, h + 2, last);
                        g->SetCellAlignment(0, 0, h, k.start, 1);
                        g->SetCellAlignment(0, 0, h + 2, k.start, 1);
                        g->SetTextFont(0, h + 2, k.start, boldFont);
                    }
                    g->SetTextFont(0, h, k.start, boldFont);
                    g->SetBordersWidth(h, k.start, h, last, 2, 1);
                    g->SetBordersWidth(h, k.start, h + 2, last, 3, 1);
                    g->SetBordersWidth(h + 2, k.start, h + 2, last, 4, 1);
                });
            }
            // Comes after the heading, since both ways of drawing it set every column of the group
            // to 10.
            step([&] { g->SetColWidth(k.start, k.firstWidth); });
        }
    } else {
        for (Block& k : blocks)
            step([&] {
                if (g->GetColCount() < k.start + k.widenTo) g->InsertCols(g->GetColCount() + 1, k.start + k.widenTo - g->GetColCount());
            });
    }
    // 3. The period.
    const int working = GCf_A_s * 12 + GCf_L_s;
    int first = 0, last = 0;
    if (selected(w, 0)) {
        const bool including = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC")) &&
                               w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"))->Value() != 0;
        // Three months from March 2024 run from 24289 to 24291, January to March, with the working
        // month, and from 24288 to 24290, December to February, without it. A count of 0 puts
        // first above last, so no month is drawn.
        first = including ? working - n + 1 : working - n;
        last = including ? working : working - 1;
    } else if (selected(w, 1)) {
        first = last = numberOf(w, QStringLiteral("dbTxAnul")) * 12 + numberOf(w, QStringLiteral("dbTxLuna"));
    } else if (selected(w, 2)) {
        first = numberOf(w, QStringLiteral("dbTxAnul_dela")) * 12 + numberOf(w, QStringLiteral("dbTxLuna_dela"));
        last = numberOf(w, QStringLiteral("dbTxAnul_panala")) * 12 + numberOf(w, QStringLiteral("dbTxLuna_panala"));
    }
    // 4. The months, latest first.
    bool failed = false;
    double grossTotal = 0;
    // Options are passed on to RcsVen as -1 for ticked and 0 for not.
    const int16_t perPerson = flag(4) ? -1 : 0;
    const int16_t withoutBonus = flag(15) ? -1 : 0;
    // The test m > 0 ends the walk when no choice was made, which leaves both bounds at 0, or when
    // the lower bound could not be read.
    for (int m = last; m >= first && m > 0; --m) {
        int year = m / 12, month = m % 12;
        // December leaves no remainder: 24288 / 12 gives 2024 and 0, which stands for month 12 of
        // 2023.
        if (month == 0) {
            --year;
            month = 12;
        }
        // A month that can't be read is skipped and the others are still drawn. failed stays true
        // from then on and goes into the later calls.
        const auto rs = RcsVen(perPerson, year, month, withoutBonus, -1, failed);
        if (!rs) {
            failed = true;
            continue;
        }
        // A month without income gets no row at all, so the table can have fewer rows than the
        // period has months.
        if (rs->IsEmpty()) continue;
        const int r = append(1);
        auto cell = [&](int c1, int c2, const QString& text, bool leftBorder) {
            step([&] {
                g->SetCellValue(r, c1, text);
                if (c2 > c1) g->SetCoveredCellsRowCol(r, c1, r, c2);
                g->SetCellAlignment(0, 0, r, c1, 2);
                g->SetTextFont(0, r, c1, regular);
                g->SetBordersWidth(r, c1, r, c2, 3, 1);
                g->SetBordersWidth(r, c1, r, c2, 4, 1);
                if (leftBorder) g->SetBordersWidth(r, c1, r, c2, 1, 1);
            });
        };
        cell(1, 8, modGenerals::GetMonthName(int16_t(month), false, 0, 10), true);
        // The cell helper aligns to the right, which suits the numbers; the month's name is set
        // back to the left and so this must follow it.
        step([&] { g->SetCellAlignment(0, 0, r, 1, 0); });
        cell(9, 12, QString::number(year), false);
        for (Block& k : blocks) {
            if (k.amount) {
                const std::optional<double> v = k.value(rs);
                // An empty month value counts as 0 in the total.
                k.total += v.value_or(0);
                cell(k.start, k.start + k.cols - 1, v ? plain(*v) : QString(), false);
            } else {
                cell(k.start, k.start + k.cols - 1, k.text(rs), false);
            }
        }
        grossTotal += number(rs, "CastigBrut");
    }
    (void)grossTotal;
    // 5. The total row.
    if (first < last) {
        const int r = append(1);
        step([&] {
            g->SetCellValue(r, 1, QStringLiteral("T O T A L "));
            g->SetCoveredCellsRowCol(r, 1, r, 12);
            g->SetCellAlignment(0, 0, r, 1, 2);
            g->SetBordersWidth(r, 1, r, 12, 1, 1);
            g->SetBordersWidth(r, 1, r, 12, 3, 1);
            g->SetBordersWidth(r, 1, r, 12, 4, 1);
        });
        for (Block& k : blocks) {
            // Days have no total; their cells in this row stay empty and without borders.
            if (!k.amount) continue;
            const int c2 = k.start + k.cols - 1;
            // The benefits total is the exact sum, rounded once to a whole number (halves to even).
            const double total = k.head.value(0) == QLatin1String("Beneficii*") ? std::nearbyint(k.total) : k.total;
            step([&] {
                g->SetCellValue(r, k.start, plain(total));
                g->SetCoveredCellsRowCol(r, k.start, r, c2);
                g->SetCellAlignment(0, 0, r, k.start, 2);
                g->SetBordersWidth(r, k.start, r, c2, 3, 1);
                g->SetBordersWidth(r, k.start, r, c2, 4, 1);
            });
        }
        // 6. The benefits footnote.
        if (flag(17)) {
            const int f = append(1);
            step([&] {
                g->SetRowHeight(f, 40);
                // Runs to the grid's present last column and not to kCols, because the groups may
                // have widened the table.
                g->SetCoveredCellsRowCol(f, 1, f, g->GetColCount());
                g->SetTextFont(0, f, 1, small);
                g->SetCellValue(f, 1, QStringLiteral("*Beneficii: sume acordate pentru mobilitate, hrana, chirie, turism, "
                                                     "pensie facultativa, asigurare sanatate privata, telemunca, sport, "
                                                     "diurna, educatie"));
                g->SetCellAlignment(0, 0, f, 1, 0);
                g->SetCellAlignment(0, 1, f, 1, 4);
                g->SetBordersWidth(f, 1, f, g->GetColCount(), 1, 1);
                g->SetBordersWidth(f, 1, f, g->GetColCount(), 3, 1);
                g->SetBordersWidth(f, 1, f, g->GetColCount(), 4, 1);
            });
        }
    }
}

namespace {
}  // namespace

// Looks for a plain edit box first, then for a bound one. A name that is neither gives an empty
// text, the same as an empty box.
QString WindowText(AdevWindow& w, const QString& name) {
    if (auto* line = w.control<QLineEdit>(name)) return line->text();
    if (auto* box = w.control<fernholt::DBTextBox>(name)) return box->Text();
    return QString();
}

// The order of the parts is fixed: body writes to set rows, optionalLines inserts under it, and
// the income table and the signatures append at the grid's end, each relying on the rows left by
// the part before.
void LsAdevSal(AdevWindow& w, const BuilderCall& call) {
    auto flag = [&](int n) { return size_t(n - 1) < call.flags.size() && call.flags[size_t(n - 1)]; };
    Page p;
    p.g = w.printGrid(1);
    corvalt::print::TabulorGrid* g = p.g;
    g->Clear(3);
    g->SetLandscape(false);
    const auto rs = GetRcsLsAdevSal(flag(5) ? -1 : 0);
    // Leaves with the grid already cleared, and before batch drawing is switched on, so there is
    // nothing to undo.
    if (!rs || rs->IsEmpty()) return;
    modLsUtils::EnableGridCommands(g, false);
    const bool headerPicture = SetHeaderPictureIfUsable(g, QStringLiteral("antet_adevsal.bmp"), 1);
    // A unit that wants the total income column has the object.
    int probe = 0;
    // A failing look-up leaves probe at 0, which costs no more than the total income column that
    // the object alone would have brought.
    step([&] { probe = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_AdevCuTotal")) ? 1 : 0; });
    // From here on each way out must switch batch drawing off again, as the early return below
    // does.
    g->SetBatchDraw(true);
    step([&] {
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        g->SetMargins(25, 120, 25, 50);
        g->SetTextFont(3, 0, 0, p.regular);
        g->SetCellAlignment(3, 1, 0, 0, 8);
        // Columns and rows are added before the widths and heights are set for the whole grid with
        // -1, so that the new ones get them too.
        g->InsertCols(g->GetColCount() + 1, kCols);
        g->SetColWidth(-1, 10);
        g->InsertRows(g->GetRowCount() + 1, 17);
        g->SetRowHeight(-1, 25);
    });
    if (!headerPicture) {
        // Not a step, which would swallow the error and let the certificate go on without a unit.
        try {
            letterhead(p);
        } catch (const corvalt::Error&) {
            // No unit row: the certificate is abandoned without a message.
            g->SetBatchDraw(false);
            return;
        }
    }
    bool salaryLine = false;
    // Option 12 takes out both the salary line and the income table.
    body(p, w, rs, flag(12), salaryLine);
    optionalLines(p, w, rs, call, salaryLine);
    if (!flag(12)) IncomeTable(w, g, call, probe);
    signatures(p);
    step([&] { g->SetHeaderText(1, 2, QString(), 8, false); });
    g->SetBatchDraw(false);
    // A table of many columns (the contributions and the days ticked) is wider than the
    // page: the page takes it whole, smaller, rather than its last columns on a page of
    // their own; a narrower certificate prints as it is.
    g->SetFitToPageWidth(true);
    g->PrintPreview(2);
    // Set back after the preview, because the grid belongs to the window and LsAdevSal_Brevik
    // draws on the same one.
    g->SetFitToPageWidth(false);
    modLsUtils::ClearListGrid(g);
}

// ---- the client edition's salary certificate

std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSal_Brevik(int32_t marca) {
    // Joins the person with the latest month's pay row. Year * 100 + month sorts by time, so
    // 202403 comes after 202312. The names are coalesced because joining text to a null gives
    // null, and a person without pay rows gives an empty result through the inner join.
    const QString sql = QStringLiteral(
        "SELECT TRIM(COALESCE(Pn.Nume, '')) || ' ' || TRIM(COALESCE(Pn.Prenume, '')) AS Nume, Pn.CNP, Pn.Sex, Pn.AI_Tip, "
        "Pn.AI_Ser, Pn.AI_Nr, Pn.AI_Elib, Pn.AI_DatEl, Pn.Adr_Loc, Pn.Adr_Str, Pn.Adr_Nr, Pn.Adr_Bloc, Pn.Adr_Ap, "
        "Pn.Adr_Jud, Pn.Adr_Sec, Pn.DataUnit, Ps.SalNeg, Ps.Salar FROM pPerson Pn INNER JOIN "
        "V_CorvaltPrinting_AllpCorvalt Ps ON Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca WHERE Pn.Cod_Unit = %1 "
        "AND Pn.Marca = %2 AND Ps.Anul * 100 + Ps.Luna = (SELECT MAX(V.Anul * 100 + V.Luna) FROM "
        "V_CorvaltPrinting_AllpCorvalt V WHERE V.Cod_Unit = Pn.Cod_Unit AND V.Marca = Pn.Marca)")
                            .arg(CCod_Unit)
                            .arg(marca);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevSal_Brevik"), err);
        // Null means a failure already reported, an empty recordset that nobody was found;
        // LsAdevSal_Brevik clears the status text for the first and shows a message for the
        // second.
        return nullptr;
    }
}

// Draws from row 1 with the shared helpers, for the employee number in the call and not the grid's
// current row. The unit's heading goes into the page header at the end, so it takes no rows of the
// grid.
void LsAdevSal_Brevik(AdevWindow& w, const BuilderCall& call) {
    Page p;
    p.g = w.printGrid(1);
    corvalt::print::TabulorGrid* g = p.g;
    g->Clear(3);
    g->SetLandscape(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se aduc datele..."));
    const auto rs = GetRcsLsAdevSal_Brevik(call.marca);
    if (!rs) {
        wfZorvexInterface::SetTextLCD(QString());
        return;
    }
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se genereaza lista..."));
    // Set after the early returns, so these need not clear it; it is switched off again just
    // before the preview.
    wfZorvexInterface::SetBusy(true);
    modLsUtils::EnableGridCommands(g, false);
    step([&] {
        g->SetAutoRefresh(false);
        g->SetRepaint(false);
        g->SetBatchDraw(true);
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        g->SetMargins(40, 200, 25, 100);
        g->SetTextFont(3, 0, 0, p.regular);
        g->SetCellAlignment(3, 1, 0, 0, 8);
        g->InsertCols(g->GetColCount() + 1, kCols);
        g->SetColWidth(-1, 10);
        // The text reaches row 19 and, without the income table, the signers stand on rows 23 and
        // 24.
        g->InsertRows(g->GetRowCount() + 1, 24);
        g->SetRowHeight(-1, 25);
    });
    const bool woman = rs->GetFldAsLong(QStringLiteral("Sex")) != 0;
    p.boldLabel(1, 4, 6, QStringLiteral("Nr."));
    p.value(1, 7, 11, QString::number(call.nrAdev), 2);
    p.boldLabel(1, 12, 12, QStringLiteral("/"), 1);
    const QString ymd = w.control<zenthor::TextDate>(QStringLiteral("TxDt_DataAdev"))->CDateYMD();
    const QStringList parts = ymd.split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    p.value(1, 13, 22, parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : QString());
    p.boldLabel(3, 1, kCols, QStringLiteral("ADEVERINTA"), 1);
    step([&] {
        QFont title = p.bold;
        title.setPointSize(18);
        g->SetTextFont(0, 3, 1, title);
        g->SetRowHeight(3, 35);
    });
    identity(p, rs, 5, 49);
    p.label(10, 50, 65, QStringLiteral(", este angajat") + (woman ? QStringLiteral("a") : QString()) + QStringLiteral(" la"));
    p.value(11, 1, 41, GCf_DenUnit.toText().trimmed());
    p.label(11, 42, 54, QStringLiteral(", de la data de"));
    p.boldLabel(11, 55, 64, slashed(rs->Fields()->Item(QStringLiteral("DataUnit"))->Value(), QStringLiteral("  /  /    ")), 1);
    p.label(11, 65, 65, QStringLiteral(","), 1);
    auto lei = [&](const char* f) { return wholeLei(isNull(rs, f) ? 0 : number(rs, f)); };
    p.label(12, 1, 24, QStringLiteral("cu un salariu de incadrare de"));
    p.value(12, 25, 32, lei("Salar"), 2);
    p.label(12, 34, 42, QStringLiteral("lei brut."));
    p.label(13, 1, 24, QStringLiteral("si un salariu de incadrare de"));
    p.value(13, 25, 32, lei("SalNeg"), 2);
    p.label(13, 34, 42, QStringLiteral("lei net."));
    p.label(15, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                           QStringLiteral(" la"));
    step([&] {
        g->SetCoveredCellsRowCol(16, 1, 19, kCols);
        g->SetCellValue(16, 1, WindowText(w, QStringLiteral("Tx_Serv")));
        g->SetCellAlignment(0, 1, 16, 1, 0);
    });
    // The months' gross and net income, the latest first; a month without a row shows 0 and 0.
    bool ok = false;
    // A number with decimals is rounded to the nearest whole. Text that is no number clears ok and
    // leaves the table out, as 0 and negative counts do.
    const int n = int(std::lround(WindowText(w, QStringLiteral("DBtx_NrL")).trimmed().toDouble(&ok)));
    int signRow = 23;
    if (ok && n > 0) {
        const int R = 20;
        // One recordset serves all the months, and the loop below goes through it once alongside
        // them. That works while its rows run from the latest month to the earliest.
        const auto income = RcsVen(0, 0, 0, 0, call.marca);
        step([&] { g->InsertRows(g->GetRowCount() + 1, 3); });
        step([&] {
            g->SetCoveredCellsRowCol(R, 1, R + 1, kCols);
            g->SetCellValue(R, 1, QStringLiteral("In perioada mai jos mentionata a realizat urmatoarele venituri:"));
            g->SetCellAlignment(0, 0, R, 1, 1);
            g->SetCellAlignment(0, 1, R, 1, 4);
            g->SetTextFont(0, R, 1, p.bold);
        });
        const int heads[][2] = {{1, 10}, {11, 15}, {16, 26}, {27, 37}};
        const char* const headTexts[] = {"Luna", "Anul", "Venit brut", "Venit net"};
        for (int i = 0; i < 4; ++i) {
            p.boldLabel(R + 2, heads[i][0], heads[i][1], QLatin1String(headTexts[i]), 1);
            step([&] {
                // Top, right and bottom for each heading; the first adds the left edge, and the
                // others share their neighbour's right border.
                for (int side : {2, 3, 4}) g->SetBordersWidth(R + 2, heads[i][0], R + 2, heads[i][1], side, 1);
                if (i == 0) g->SetBordersWidth(R + 2, heads[i][0], R + 2, heads[i][1], 1, 1);
            });
        }
        const auto* inc = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"));
        // The number of months to step back before counting: 0 when the working month is included,
        // 1 when it is not or the box is missing.
        const int c = inc && inc->Value() > 0 ? 0 : 1;
        if (income && !income->IsEmpty()) income->MoveFirst();
        for (int i = 1; i <= n; ++i) {
            const int row = R + 2 + i;
            step([&] { g->InsertRows(g->GetRowCount() + 1, 1); });
            // From March 2024 with c = 0, i = 1 gives 1 + 26 % 12 = 3 and i = 4 gives 1 + 23 % 12
            // = 12, December. The second remainder keeps long periods in range: i = 40 makes the
            // inner value -13, whose remainder -1 becomes 11, and the month 12.
            const int m = 1 + ((GCf_L_s - i + 24 - c) % 12 + 12) % 12;
            // Taking off i, which starts at 1, makes the month count from 0, so the division does
            // not push December into the next year: for i = 4 from March 2024, 24287 / 12 is 2023.
            const int y = (GCf_A_s * 12 + GCf_L_s - c - i) / 12;
            QString gross, net;
            if (income) {
                // Passes over rows later than the wanted month, such as the working month when it
                // is left out, and any second row of a month already printed.
                while (!income->Eof() && income->GetFldAsLong(QStringLiteral("Anul")) * 12 +
                                                 income->GetFldAsLong(QStringLiteral("Luna")) >
                                             y * 12 + m)
                    income->MoveNext();
                if (!income->Eof()) {
                    if (income->GetFldAsLong(QStringLiteral("Anul")) == y && income->GetFldAsLong(QStringLiteral("Luna")) == m) {
                        gross = plain(number(income, "CastigBrut"));
                        net = plain(number(income, "CastigNet"));
                        income->MoveNext();
                    } else {
                        // The row at hand belongs to an earlier month, so the recordset is not
                        // moved and the row waits for its turn.
                        gross = net = QStringLiteral("0");
                    }
                }
            }
            const QString texts[] = {modGenerals::GetMonthName(int16_t(m), false, 0, 10), QString::number(y), gross, net};
            for (int k = 0; k < 4; ++k) {
                p.label(row, heads[k][0], heads[k][1], texts[k], 2);
                step([&] {
                    g->SetBordersWidth(row, heads[k][0], row, heads[k][1], 3, 1);
                    g->SetBordersWidth(row, heads[k][0], row, heads[k][1], 4, 1);
                    if (k == 0) g->SetBordersWidth(row, heads[k][0], row, heads[k][1], 1, 1);
                });
            }
        }
        // The grid now has 24 + 3 + n rows, so the two signer lines take the last two: with n = 3
        // they stand on 29 and 30.
        signRow = 26 + n;
    }
    p.boldLabel(signRow, 1, 23, GCf_Semn[0][2].toText().trimmed());
    p.boldLabel(signRow + 1, 1, 23, GCf_Semn[1][2].toText().trimmed());
    step([&] { g->SetBatchDraw(false); });
    const QString antet = AntetPath(QStringLiteral("antet.jpg"));
    // The page header is either the picture or the unit's text. The header text is emptied first
    // so that it does not print along with the picture.
    if (PictureUsable(antet)) {
        step([&] {
            g->SetHeaderText(1, 2, QString(), 8, false);
            g->SetHeaderPicture(antet, 2);
        });
    } else {
        step([&] { TextPageHeader(g, p.bold, true); });
    }
    // Painting and the status line are put back before the preview opens, and the grid is cleared
    // after it, since the preview needs the contents.
    step([&] { g->SetRepaint(true); });
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    g->PrintPreview(0);
    modLsUtils::ClearListGrid(g);
}

void RegisterLsAdevSalClient() {
    RegisterBuilder(QStringLiteral("LsAdevSalClient"), &LsAdevSal_Brevik);
}

namespace {
// Registers the builder while the program starts; the constant exists just to have an initialiser
// that runs. The order of such initialisers across source files is not fixed, so registering must
// not count on another file's having run.
const bool clientRegistered = (RegisterLsAdevSalClient(), true);
}

void RegisterLsAdevSal() {
    RegisterBuilder(QStringLiteral("LsAdevSal"), &LsAdevSal);
}

namespace {
// Works like the constant above. In a static library it takes effect when something else makes the
// linker bring in this object file.
const bool registered = (RegisterLsAdevSal(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
