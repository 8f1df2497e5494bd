// The contribution bases certificate on Tabulor1: the page of 65 columns, the header
// picture or the unit's text letterhead with the logo, the employee's identity and
// employment, the optional lines, the purpose, the table of the twelve months before
// the working month from the bases row of the month (Bz_PSan, Z_PSan, Z_Con) with its
// totals, and the signers with their signature pictures, or the stamp of the user's
// account when nobody signs.
#include "lists/certificates/LsAdevBazeCAS.h"

#include <algorithm>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/AdevDrawn.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using namespace mod_LsAdev::drawn;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// Width of the page in narrow columns. The fixed column numbers below are laid out for it, such as
// the right-hand signer's block, which runs from 40 to 65.
constexpr int kCols = 65;

// Follows InArh at each call, so the tables of one certificate come from the same set only as long
// as the switch does not change while it is built.
QString month(const char* name) { return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(name); }

// The unit's text letterhead: rows 1 to 5 merged over columns 2 to 32, the logo beside.
// False when the unit row cannot be read (the status text tells which).
bool letterhead(const Page& p) {
    // Must run after SetUpPage, since it replaces the margins set there and pushes the prepared
    // rows down.
    corvalt::print::TabulorGrid* g = p.g;
    Step([&] { g->SetMargins(70, 50, 25, 50); });
    const auto unit = Query(UnitRowSql());
    if (StopsOn(unit)) return false;
    // Half the columns and half plus one, made whole with ties to the even number.
    const int mid = int(std::nearbyint(kCols / 2.0)), beside = int(std::nearbyint(kCols / 2.0 + 1));
    // Five rows for the text and one left empty under it, which is why the certificate's own rows
    // then start at 7.
    Step([&] { g->InsertRows(1, 6); });
    // For 65 columns the halves 32.5 and 33.5 round to 32 and 34, so the text covers columns 2 to
    // 32, the logo 34 to 65, and column 33 stays between them. The labels below name just column 2
    // because the merge is already made.
    for (int r = 1; r <= 5; ++r) Step([&] { g->SetCoveredCellsRowCol(r, 2, r, mid); });
    // Every row of the unit writes the same cells: the last one stands.
    for (; !unit->Eof(); unit->MoveNext()) {
        auto f = [&](const char* name) { return unit->GetFldAsString(QLatin1String(name)); };
        p.label(1, 2, 2, f("denunit"));
        p.label(2, 2, 2,
                QStringLiteral("Adresa: ") + f("adrloc") + QStringLiteral(" ") + StreetText(f("adrstr")) +
                    QStringLiteral(", NR. ") + f("adrnr"));
        p.label(3, 2, 2, QStringLiteral("COD FISCAL ") + f("codfiscal") + QStringLiteral(" R.C. ") + f("reg"));
        p.label(4, 2, 2, QStringLiteral("TEL. ") + f("telefon") + QStringLiteral(" FAX. ") + f("fax"));
        const QString logo = AntetPath(QStringLiteral("sigla_adevsal.bmp"));
        modApp::WriteExecLog(logo);
        const QByteArray bytes = BytesOf(logo);
        // An unreadable logo costs only a trace line: its cells are left unmerged and the
        // letterhead still counts as written.
        if (bytes.isEmpty()) {
            TraceMissingPicture();
        } else {
            Step([&] { g->SetCoveredCellsRowCol(1, beside, 5, kCols); });
            PictureCell(g, 1, beside, bytes);
        }
    }
    return true;
}

// A line written into a row inserted at the current row, over the whole width.
void insertedLine(const Page& p, int& r, const QString& text) {
    // Inserting pushes the prepared rows down instead of overwriting them. The reference r then
    // moves to the row below, so successive calls stack their lines in calling order.
    Step([&] { p.g->InsertRows(r, 1); });
    p.label(r, 1, kCols, text);
    ++r;
}

void incomeHead(const Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    // Appends below the last row of the grid, so it has to follow everything placed by row number.
    // With 17 rows the sentence takes 18 and 19 and the table's head 20 to 22.
    int r = g->GetRowCount() + 1;
    Step([&] { g->InsertRows(r, 2); });
    Step([&] { g->SetCoveredCellsRowCol(r, 1, r + 1, kCols); });
    Step([&] { g->SetCellValue(r, 1, QStringLiteral("In perioada mai jos mentionata a realizat urmatoarele venituri:")); });
    Step([&] { g->SetCellAlignment(0, 0, r, 1, kCentre); });
    Step([&] { g->SetCellAlignment(0, 1, r, 1, 4); });
    Step([&] { g->SetTextFont(0, r, 1, p.bold); });
    // Counted anew because the two rows above have just been added.
    const int h = g->GetRowCount() + 1;
    Step([&] { g->InsertRows(h, 3); });
    // A heading cell three rows high. Only the first one draws its left line; the next ones share
    // the right line of the neighbour before them.
    auto tall = [&](int c1, int c2, const char* text, std::initializer_list<int> sides) {
        Step([&] { g->SetCoveredCellsRowCol(h, c1, h + 2, c2); });
        p.boldLabel(h, c1, c1, QLatin1String(text), kCentre);
        p.lines(h, c1, h + 2, c2, sides);
    };
    tall(1, 10, "Luna", {1, 2, 3, 4});
    tall(11, 15, "Anul", {2, 3, 4});
    tall(16, 26, "Venit brut", {2, 3, 4});
    const char* const days[] = {"", "  Zile stagiu /", "Zile lucratoare"};
    // The last heading is written as three separate rows, not merged, so its frame is drawn in
    // pieces: the top on the first row, the right side along the three, the bottom on the last.
    for (int i = 0; i < 3; ++i) p.boldLabel(h + i, 27, 41, QLatin1String(days[i]), kRight);
    p.lines(h, 27, h, 41, {2});
    p.lines(h, 27, h + 2, 41, {3});
    p.lines(h + 2, 27, h + 2, 41, {4});
}

// The table row's cell: right-aligned in the grid font, with lines on the sides given.
void tableCell(const Page& p, int r, int c1, int c2, const QString& text, std::initializer_list<int> sides) {
    p.label(r, c1, c2, text, kRight);
    p.lines(r, c1, r, c2, sides);
}

// Two-digit suffix of the bases columns: 1 gives "01", so Bz_PSan01, and 12 gives Bz_PSan12.
QString nn(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// The twelve month rows and the total row; false when the bases row cannot be read.
bool monthRows(const Page& p, int32_t marca) {
    corvalt::print::TabulorGrid* g = p.g;
    modApp::WriteExecLog(QStringLiteral("LsAdev_BazeCAsS 2"));
    // A single row, that of the working month, carries the twelve months side by side in numbered
    // columns, so no earlier month's row is read.
    const QString sql = QStringLiteral("SELECT * FROM ") + month("BazeCAS") + QStringLiteral(" WHERE Cod_Unit = ") +
                        QString::number(CCod_Unit) + QStringLiteral(" AND Anul = ") + QString::number(GCf_A_s) +
                        QStringLiteral(" AND Luna = ") + QString::number(GCf_L_s) + QStringLiteral(" AND Marca = ") +
                        QString::number(marca);
    const auto rs = Query(sql);
    if (StopsOn(rs)) return false;
    corvalt::Currency bases, insured, working;
    // With no bases row the loop is skipped, and the table consists of its head and a total row of
    // zero sums. True is still returned; only a failed query gives false.
    for (; !rs->Eof(); rs->MoveNext()) {
        modApp::WriteExecLog(QStringLiteral("LsAdev_BazeCAsS 3"));
        // k counts backwards from the month before the working one, so the newest month is the top
        // row. Each row is appended at the grid's current end.
        for (int k = 1; k <= 12; ++k) {
            const int r = g->GetRowCount() + 1;
            Step([&] { g->InsertRows(r, 1); });
            int y = 0, m = 0;
            BasesMonth(GCf_A_s, GCf_L_s, k, y, m);
            const Value base = FieldValue(rs, ("Bz_PSan" + nn(k).toStdString()).c_str());
            const Value days = FieldValue(rs, ("Z_PSan" + nn(k).toStdString()).c_str());
            const Value norm = FieldValue(rs, ("Z_Con" + nn(k).toStdString()).c_str());
            tableCell(p, r, 1, 10, modGenerals::GetMonthName(int16_t(m), false, 0, 10), {1, 3, 4});
            tableCell(p, r, 11, 15, QString::number(y), {3, 4});
            tableCell(p, r, 16, 26, Plain(base), {3, 4});
            tableCell(p, r, 27, 41, Plain(days) + QStringLiteral(" / ") + Plain(norm), {3, 4});
            // Each sum is a step of its own: a value that cannot be turned into an amount is left
            // out of its total without stopping the other sums or the rows that follow. A missing
            // value adds 0.
            Step([&] { bases += AmountOf(base); });
            Step([&] { insured += AmountOf(days); });
            Step([&] { working += AmountOf(norm); });
        }
    }
    // The label spans columns 1 to 15, the month and year columns together, and the totals stand
    // under their own columns.
    const int t = g->GetRowCount() + 1;
    Step([&] { g->InsertRows(t, 1); });
    tableCell(p, t, 1, 15, QStringLiteral("T O T A L "), {1, 3, 4});
    tableCell(p, t, 16, 26, Plain(bases), {3, 4});
    tableCell(p, t, 27, 41, Plain(insured) + QStringLiteral(" / ") + Plain(working), {3, 4});
    return true;
}

void signatures(const Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    // The total row must already be the last row, as the signers are placed from here. With a
    // total on row 35, rows 36 to 56 are added, 36 stays empty and signing starts at 37; five
    // signers of 4 rows each fill 37 to 56 exactly.
    const int total = g->GetRowCount();
    const int s = total + 2;
    // The row after the total row stays empty.
    Step([&] { g->InsertRows(total + 1, 21); });
    // Fills AdevSemnaturi, which the loop reads by side, then by name (0) or capacity (1), then by
    // position, so it has to come first.
    LoadAdevSemnaturi();
    // Next free row of the left and of the right side. The sides advance separately, and a signer
    // without a capacity takes no rows, so those after him move up.
    int counter[2] = {s, s};
    bool any = false;
    for (int k = 0; k < 5; ++k)
        for (int side = 0; side < 2; ++side) {
            const QString capacity = AdevSemnaturi[size_t(side)][1][size_t(k)].trimmed();
            if (capacity.isEmpty()) continue;
            any = true;
            // Each block is 26 columns wide: the capacity over its whole width, and under it the
            // name in the first 18 columns with the picture in the last 8.
            const int c = side == 0 ? 1 : 40;
            const int a = counter[side];
            p.boldLabel(a, c, c + 25, capacity);
            p.boldLabel(a + 1, c, c + 17, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            Step([&] { g->SetCellAlignment(0, 1, a + 1, c, 0); });
            Step([&] { g->SetCoveredCellsRowCol(a + 1, c + 18, a + 1, c + 25); });
            Step([&] { g->AutoFitRows(a, 1, a + 1, kCols); });
            // The picture is found by the signer's capacity, not by his name: "Director General"
            // looks for semnatura_Director_General.bmp. Rewording a capacity therefore needs a
            // file of the new name.
            QString file = capacity;
            file.replace(QLatin1Char(' '), QLatin1Char('_'));
            const QString path = AntetPath(QStringLiteral("semnatura_") + file + QStringLiteral(".bmp"));
            modApp::WriteExecLog(path);
            const QByteArray bytes = BytesOf(path);
            if (bytes.isEmpty()) {
                TraceMissingPicture();
            } else {
                PictureCell(g, a + 1, c + 18, bytes);
                Step([&] { g->SetRowHeight(a + 1, 60); });
            }
            // Two rows for the capacity and the name and two left free below. The 21 rows inserted
            // above depend on this figure.
            counter[side] += 4;
        }
    // First row below the longer side. With signing from row 37, two signers on the left and one
    // on the right give 45 and 41, so rows 45 to 56 are deleted. When a side has five, from lies
    // past the last row and nothing is deleted.
    const int from = std::max(counter[0], counter[1]);
    Step([&] {
        if (from <= g->GetRowCount()) g->DeleteRows(from, g->GetRowCount());
    });
    // The account's stamp is for the case of no signer at all. One capacity is enough to leave it
    // out, even when that signer's picture could not be read.
    if (any) return;
    QString account;
    Step([&] { account = wfZorvexInterface::GetUserName().Account; });
    const QString path = AntetPath(QStringLiteral("SemnaturaAdevBazeCASS_") + account + QStringLiteral(".bmp"));
    modApp::WriteExecLog(path);
    const QByteArray bytes = BytesOf(path);
    if (bytes.isEmpty()) {
        TraceMissingPicture();
        return;
    }
    // Rows are added only once the picture has been read, so a missing stamp leaves no blank
    // space. Here from still equals s, just under the empty row that follows the total.
    Step([&] { g->InsertRows(from, 10); });
    Step([&] { g->SetCoveredCellsRowCol(from, 3, from + 9, 24); });
    Step([&] {
        g->SetCellKind(0, from, 3, 52603);
        g->SetCellPicture(from, 3, bytes, 2);
    });
}

}  // namespace

// Month k before the given one, counted in whole months with January as 0. For 2024/3, k = 1 gives
// 24289, which is 2024/2, and k = 3 gives 24287, which is 2023/12. The count must not be negative,
// since % would then give a month below 1.
void BasesMonth(int year, int month, int k, int& rowYear, int& rowMonth) {
    const int m = 12 * year + month - k - 1;
    rowMonth = m % 12 + 1;
    rowYear = m / 12;
}

QString GetRcsLsAdev_BazeCASSql(bool sumAllNumbers, int32_t marca) {
    // The added salaries refer to the aliases Ps and Pn, so both names must stay in the statement
    // below.
    const QString salBaza = sumAllNumbers ? OtherNumbersBaseSql(InArh) : QStringLiteral("Ps.SalBaza");
    // The month is part of the join, so that an employee without a pay row of the
    // month still has his row.
    return QStringLiteral(
               "SELECT TRIM(COALESCE(Pn.Nume, '')) || ' ' || TRIM(COALESCE(Pn.Prenume, '')) AS Nume, Pn.CNP, Pn.Sex, "
               "Pn.AI_Tip, Pn.AI_Ser, Pn.AI_Nr, Pn.AI_Elib, Pn.AI_DatEl, Pn.Adr_Loc, Pn.Adr_Str, Pn.Adr_Nr, "
               "Pn.Adr_Bloc, Pn.Adr_Ap, Pn.Adr_Jud, Pn.Adr_Sec, Pn.DataUnit, ") +
           salBaza +
           QStringLiteral(" AS SalBaza, LM.den_locm, F.den_func, Pn.contpers, Pn.codbanca, Pn.dataplec, CASE WHEN "
                          "Pn.dataplec IS NULL THEN 0 ELSE 1 END AS Plecat FROM pPerson Pn LEFT JOIN ") +
           month("Corvalt") +
           QStringLiteral(" Ps ON Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca AND Ps.Anul = %1 AND Ps.Luna = %2 "
                          "LEFT JOIN ")
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           month("LocMunca") +
           QStringLiteral(" LM ON LM.Cod_Unit = Ps.Cod_Unit AND LM.Anul = Ps.Anul AND LM.Luna = Ps.Luna AND LM.Cod_LocM = "
                          "Ps.Cod_LocM LEFT JOIN ") +
           month("Functii") +
           QStringLiteral(" F ON F.Cod_Unit = Ps.Cod_Unit AND F.Anul = Ps.Anul AND F.Luna = Ps.Luna AND F.Cod_Func = "
                          "Ps.Cod_Func WHERE Pn.Marca = %1 AND Pn.Cod_Unit = %2")
               .arg(marca)
               .arg(CCod_Unit);
}

// Null after a reported failure. An employee who is not found is no failure: the recordset comes
// back without a row.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdev_BazeCAS(bool sumAllNumbers) {
    const QString sql = GetRcsLsAdev_BazeCASSql(sumAllNumbers, CurrentMarca());
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdev_BazeCAS"), err);
        return nullptr;
    }
}

// Draws the certificate from top to bottom. The upper part is placed by row numbers counted from
// R; the table and the signers are appended at the grid's end, so their calls must keep this
// order.
void LsAdev_BazeCAsS(AdevWindow& w, const BuilderCall& call) {
    // Counts from 1 like the window's option boxes; a number outside the list passed in reads as
    // not chosen.
    auto flag = [&](size_t n) { return n >= 1 && n <= call.flags.size() && call.flags[n - 1]; };
    const bool locMunca = flag(1), functia = flag(2), cuContBanca = flag(3), toateMarcile = flag(4),
               faraSalar = flag(5);
    modApp::WriteExecLog(QStringLiteral("LsAdev_BazeCAsS 1"));
    Page p;
    p.g = BeginCertificate(w);
    corvalt::print::TabulorGrid* g = p.g;
    if (!g) return;
    // Read before the drawing starts, so a failed query returns without the repaint and batch
    // settings having been touched.
    const auto rs = GetRcsLsAdev_BazeCAS(toateMarcile);
    if (StopsOn(rs)) return;
    const int32_t marca = CurrentMarca();
    StartDrawing(g);
    // A stop leaves what was drawn until the next certificate clears the grid.
    auto stop = [&] {
        Step([&] { g->SetBatchDraw(false); });
        Step([&] { g->SetRepaint(true); });
    };
    // Decides the layout: with a usable picture the page header carries the unit, without one the
    // letterhead goes into the grid's own rows.
    const bool picture = SetHeaderPictureIfUsable(g, QStringLiteral("antet.jpg"), 2);
    modApp::WriteExecLog(QStringLiteral("bCuAntet = ") + (picture ? QStringLiteral("True") : QStringLiteral("False")));
    Step([&] { g->SetAutoRefresh(false); });
    Step([&] { g->SetRepaint(false); });
    Step([&] { g->SetBatchDraw(true); });
    SetUpPage(p, kCols, 17, 70, 120, 25, 50);
    // First row of the certificate proper, 1 or, below the six letterhead rows, 7. The number is
    // on R, the title on R + 2, the person on R + 4 to R + 10 and the salary on R + 11.
    int R = 1;
    if (!picture) {
        if (!letterhead(p)) return stop();
        R = 7;
    }
    const bool woman = IsWoman(rs);
    int32_t left = 0;
    // Stays 0 when the field cannot be read, and the line about leaving the unit is then not
    // printed.
    Step([&] { left = rs->GetFldAsLong(QStringLiteral("Plecat")); });
    NumberRow(p, w, R);
    p.title(R + 2, kCols);
    PersonRows(p, rs, R + 4, Slashed(FieldValue(rs, "DataUnit"), QStringLiteral("  /  /    ")), QStringLiteral(","));
    if (!faraSalar) {
        p.label(R + 11, 1, 24, QStringLiteral("cu un salariu de baza de"));
        QString salary;
        // A missing salary prints as 0, while one that cannot be converted leaves the field empty,
        // because the step ends before the assignment.
        Step([&] {
            const Value v = FieldValue(rs, "SalBaza");
            salary = QString::number(qint64(modGenerals::RoundHalfUp(v.isNull() || v.isEmpty() ? Value(0) : v, 0)));
        });
        p.value(R + 11, 25, 32, salary, kRight);
        p.label(R + 11, 34, 42, QStringLiteral("lei brut."));
    }
    // Without the salary line its row is used by whatever comes next. From here r is the running
    // position, moved on by each optional line.
    int r = faraSalar ? R + 11 : R + 12;
    if (locMunca) insertedLine(p, r, QStringLiteral("Locul de munca: ") + rs->GetFldAsString(QStringLiteral("den_locm")));
    if (functia) insertedLine(p, r, QStringLiteral("Functia: ") + rs->GetFldAsString(QStringLiteral("den_func")));
    if (cuContBanca) {
        // Leaves an empty row above the bank line.
        ++r;
        insertedLine(p, r,
                     QStringLiteral("Banca: ") + BankName(Trimmed(rs, "codbanca")) + QStringLiteral(" IBAN: ") +
                         rs->GetFldAsString(QStringLiteral("contpers")));
    }
    modApp::WriteExecLog(QStringLiteral("Plecat = %1, rand %2").arg(left).arg(r));
    if (left == 1) {
        ++r;
        insertedLine(p, r, QStringLiteral("Plecat din unitate cu data: ") + Slashed(FieldValue(rs, "dataplec")));
    }
    // The purpose: one empty row, its label, and the text over two rows.
    ++r;
    // The ending completes "sus-numit": "sus-numitei" for a woman, "sus-numitului" for a man.
    p.label(r, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                          QStringLiteral(" la:"));
    ++r;
    PurposeText(p, r, kCols, WindowText(w, QStringLiteral("Tx_Serv")));
    // With a header picture, the salary line and no optional lines, the purpose label is on row 14
    // and its text on 15 and 16. Row 17 stays empty, and the table's part begins on 18.
    incomeHead(p);
    if (!monthRows(p, marca)) return stop();
    signatures(p);
    Finish(p, 2);
}

void RegisterLsAdevBazeCAS() { RegisterBuilder(QStringLiteral("LsAdevBazeCAS"), &LsAdev_BazeCAsS); }

namespace {
// Registers the builder while the program's static objects are initialised; the comma expression
// is there to give the constant a value. RegisterBuilder therefore has to work before main starts,
// without relying on globals of other source files being constructed.
const bool registered = (RegisterLsAdevBazeCAS(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
