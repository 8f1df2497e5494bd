// The printed annex a of the health declaration: the nominal list of the insured
// persons of the month (one fund or all), with its total row and the representative's
// signature, in the 2006-01 form (11 columns) or the 2007-10 form (9 columns), built
// cell by cell into the lists window's grid on the frame every declaration listing
// follows.
#include <QFont>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/modDecITM.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "platform/host/Logger.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace modDeclAsS {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace {

// Counted as year x 12 + month, the scale of Period(): 2006 x 12 + 1 = 24073 and 2007 x 12 + 10 =
// 24094.
constexpr int k2006L01 = 24073;
constexpr int k2007L10 = 24094;

// Holds 0 until a listing has measured its page. A listing that stops earlier, for want of rows,
// leaves the previous number in place.
int& lastRowsPerPage() {
    static int rows = 0;
    return rows;
}

// An empty function stands for the grid's own preview; LsAx3a() tests for that before it calls.
// Being static, a hook stays set for later listings until it is replaced.
std::function<void(TabulorGrid*)>& previewHook() {
    static std::function<void(TabulorGrid*)> hook;
    return hook;
}

bool nothing(const Value& v) {
    return v.isNull() || v.isEmpty();
}

// Rounds to a whole number, halves up, and prints it without decimals: 12.5 gives "13".
QString amount(double v) {
    return QString::number(qint64(modGenerals::RoundHalfUp(Value(v), 0)));
}

// Day and month take two digits, so 5 March 2007 reads 05/03/2007. A missing date, such as Pl of
// someone still employed, leaves the cell blank.
QString dateText(const Value& v) {
    if (nothing(v)) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

// One heading block from cell (r1, c1) to (r2, c2), both included and counted from 1. The text
// goes into the first cell; a block larger than one cell is merged.
struct Heading {
    int r1, c1, r2, c2;
    const char* text;
    double width;  // characters of "X"; 0 keeps the column's width
    int align;     // column alignment, -1 none
    int bottom;    // bottom border weight
};

// clang-format off
const std::vector<Heading> k2007L10Head = {
    {1, 1, 2, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 2, 2, "Cod numeric personal", 13.5, 2, 2},
    {1, 3, 2, 3, "Nume", 31, -1, 2},
    {1, 4, 2, 4, "Prenume", 31, -1, 2},
    {1, 5, 2, 5, "Ctg. asig.", 5, -1, 2},
    {1, 6, 2, 6, "Suma datorata", 12, 2, 2},
    {1, 7, 2, 7, "Suma virata", 12, 2, 2},
    {1, 8, 2, 8, "Data angajarii", 11, 1, 2},
    {1, 9, 2, 9, "Data plecarii", 11, 1, 2},
};
// Three heading rows, because the two sums each have a group title over a pair of columns. A group
// title has width 0, as the blocks below it set the widths of its columns, and bottom weight 1, as
// it is not the lower edge of the heading.
const std::vector<Heading> k2006L01Head = {
    {1, 1, 3, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 3, 2, "Cod numeric personal", 13.5, 2, 2},
    {1, 3, 3, 3, "Nume", 31, -1, 2},
    {1, 4, 3, 4, "Prenume", 31, -1, 2},
    {1, 5, 3, 5, "Ctg. asig.", 5, -1, 2},
    {1, 6, 1, 7, "Suma datorata", 0, -1, 1},
    {2, 6, 3, 6, "Total din care :", 12, 2, 2},
    {2, 7, 3, 7, "Luna curenta", 12, 2, 2},
    {1, 8, 1, 9, "Suma totala virata", 0, -1, 1},
    {2, 8, 3, 8, "Total din care :", 12, 2, 2},
    {2, 9, 3, 9, "Luna curenta", 12, 2, 2},
    {1, 10, 3, 10, "Data angajarii", 11, 1, 2},
    {1, 11, 3, 11, "Data plecarii", 11, 1, 2},
};
// clang-format on

}  // namespace

int AnnexARowsPerPage() {
    return lastRowsPerPage();
}

void SetAssPreview(std::function<void(TabulorGrid*)> preview) {
    previewHook() = std::move(preview);
}

// The outer join keeps an insured person whose fund has no row for the month; Codif is then null,
// which the title code allows for. The period goes into FN_CORV_GetTipAsig as well, so the insured
// type is worked out for the declared month.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3a(int16_t aCod_CAsS) {
    Host().logDebug(QStringLiteral("modDeclAsS::GetRcsAx3a()"));
    const QString a = Infix();
    QString sql = QStringLiteral("SELECT X3A.Id,X3A.Cod_Unit,X3A.An,X3A.Ln,X3A.Marca AS xMarca,X3A.Marca,X3A.CNP,X3A.Nume,"
                                 "X3A.Prenume,X3A.Cod_CAsS,CAsS.Codif,FN_CORV_GetTipAsig(%1,X3A.CtgAs) AS TipAsig,X3A.Ang,"
                                 "X3A.Pl,X3A.SDT,X3A.SDL,X3A.SVT,X3A.SVL FROM p%2XAs3a X3A LEFT OUTER JOIN p%2CaseAsS CAsS "
                                 "ON X3A.Cod_Unit=CAsS.Cod_Unit AND X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND "
                                 "X3A.Cod_CAsS=CAsS.Cod_CAsS")
                      .arg(Period())
                      .arg(a) +
                  MonthCondition(QStringLiteral("X3A"));
    // 255 adds no condition and so takes every fund.
    if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
    sql += QStringLiteral(" ORDER BY X3A.Nume,X3A.Prenume,X3A.CNP");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDeclAsS::GetRcsAx3a"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea asiguratilor ..."), e.numberAndDescription(), 16,
                           QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

// Fetches the rows, measures the page, then writes heading, persons, total and signature into the
// window's grid, previews it and empties it. It returns without a message when the period is too
// early or no lists window is set, and also when the query failed, since GetRcsAx3a() has already
// told the user.
void LsAx3a(int16_t aCod_CAsS) {
    const int period = Period();
    if (period < k2006L01 || !LsDeclForm) return;
    const bool f2007 = period >= k2007L10;
    const auto rs = GetRcsAx3a(aCod_CAsS);
    if (!rs) return;
    // Ends before the busy flag is set or the grid is touched. The code below relies on at least
    // one row: the title reads Codif from the first, and the border above the total needs a last
    // data row.
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    QWidget* form = LsDeclForm;
    TabulorGrid* g = LsDeclForm->grid();
    // Everything after the busy flag goes up runs inside this try, so a raise on the way still
    // reaches the handler that takes the flag down.
    try {
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(form);
        double spacing = WindowControls(form).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
        if (spacing <= 0) spacing = 1;
        const int h = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(form, 0, 0, QStringLiteral("X")), spacing);
        // The page, its header and the titles.
        const auto pageTexts = [&] {
            g->SetLandscape(modLsUtils::IsLandscape(form));
            modLsUtils::SetPageMargins(g);
            SetDeclPageHeader(g, font);
            ClearPageTexts(g, font);
            const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
            g->SetHeaderText(1, 3, f2007 ? QStringLiteral("Anexa nr. 1a)") : QStringLiteral("Anexa nr. 3a)"), size, false);
            g->SetHeaderText(5, 2, QStringLiteral("LISTA NOMINALA"), size, true);
            g->SetHeaderText(6, 2,
                             QStringLiteral("cuprinzand persoanele asigurate pentru care se plateste contributia de "
                                            "asigurari de sanatate"),
                             size, true);
            // Codif is taken from the first row, which is enough because it is printed for a
            // single fund only. Moving the recordset does no harm, as the row loop starts with its
            // own MoveFirst().
            rs->MoveFirst();
            const Value codif = rs->Fields()->Item(QStringLiteral("Codif"))->Value();
            QString line7 = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
            // From 2007-10 the title names the county in capitals, or TOATE CASS for 255. The
            // earlier form prints the fund's code as stored and adds nothing for 255.
            if (f2007) {
                QString code = nothing(codif) ? QString() : codif.toText();
                line7 += QStringLiteral(" - ") +
                         (aCod_CAsS == 255 ? QStringLiteral("TOATE CASS") : OthersUtils::GetJudetByCod2(code).toUpper());
            } else if (aCod_CAsS != 255) {
                line7 += QStringLiteral(" - ") + (nothing(codif) ? QString() : codif.toText());
            }
            g->SetHeaderText(7, 2, line7, size, true);
        };
        pageTexts();
        // The rows a page holds, measured with the page header and the titles in place
        // (without them the page would be taken for seven lines taller than it is); the
        // measuring empties the grid, so the texts are set again.
        const int perPage = modLsUtils::GetRowsPerPage(form, g, 2);
        lastRowsPerPage() = perPage;
        pageTexts();

        // The column header.
        const int columns = f2007 ? 9 : 11;
        const int headRows = f2007 ? 2 : 3;
        const char* context = f2007 ? "modDeclAsS::CapLsAx3a_2007L10" : "modDeclAsS::CapLsAx3a_2006L01";
        // A raise while the heading is built is logged and shown here, and the listing then goes
        // on with the rows.
        try {
            g->SetTextFont(3, 0, 0, font);
            // The columns and heading rows must exist before the loop writes cells, merges them or
            // sets their borders.
            g->InsertCols(1, columns);
            g->InsertRows(1, headRows);
            g->SetFrozenRows(headRows, headRows);
            g->SetBordersWidth(1, 1, 1, columns, 2, 2);
            const double x = modLsUtils::GetTextWidth(form, 0, 0, QStringLiteral("X"));
            for (const Heading& hd : f2007 ? k2007L10Head : k2006L01Head) {
                g->SetCellValue(hd.r1, hd.c1, QLatin1String(hd.text));
                g->SetTextFont(0, hd.r1, hd.c1, font);
                // In the 2007-10 form every block is two rows high, so each is merged. In the
                // earlier form the group titles span two columns of a single row.
                if (hd.r2 > hd.r1 || hd.c2 > hd.c1) g->SetCoveredCellsRowCol(hd.r1, hd.c1, hd.r2, hd.c2);
                // The width is given in letters: 13.5 means 13.5 times the measured width of "X".
                // 0 leaves the column alone.
                if (hd.width > 0) modXSgrFunc::SetColWidth(g, Value(int32_t(hd.c1)), x, hd.width);
                if (hd.align >= 0) g->SetCellAlignment(1, 0, 0, hd.c1, hd.align);
                g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 4, hd.bottom);
                g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 3, 1);
                if (hd.c1 == 1) g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 1, 1);
            }
        } catch (const corvalt::Error& e) {
            const QString detail = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
            Host().logError(detail, QLatin1String(context));
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + QLatin1String(context),
                               e.numberAndDescription(), 16, QStringLiteral("Corvalt"), 0);
        }

        // The rows, the page counter D = P - K - 1 and the running totals.
        const int perData = perPage - headRows - 1;
        // Places left on the current page. With 40 rows to a page, the 2007-10 form has 40 - 2 - 1
        // = 37 and the 2006-01 form, with its extra heading row, 36.
        int left = perData;
        // Adds a row at the end, gives it the common height and returns its grid index. The
        // heading rows count too, so the first person is in row 3 or row 4, depending on the form.
        const auto append = [&] {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            g->SetRowHeight(r, h);
            return r;
        };
        // To be called once for a row after it is written. With 37 places the break falls after
        // the 37th row and the count starts anew; if a page had no place at all, every row would
        // get a break.
        const auto counted = [&](int row) {
            if (--left < 1) {
                g->SetPageBreak(2, row + 1, true);
                left = perData;
            }
        };
        // The order must match the headings from column 6 on: SDL and SVL in 6 and 7, or SDT, SDL,
        // SVT and SVL in 6 to 9. With five columns before them and two dates after, this makes the
        // 9 or 11 columns declared above.
        const std::vector<const char*> amounts = f2007 ? std::vector<const char*>{"SDL", "SVL"}
                                                       : std::vector<const char*>{"SDT", "SDL", "SVT", "SVL"};
        std::vector<double> totals(amounts.size(), 0);
        int number = 0;
        int lastData = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + f("Marca").toInvariantString());
            const int r = append();
            g->SetCellValue(r, 1, QString::number(++number));
            g->SetCellAlignment(0, 0, r, 1, 2);
            int c = 2;
            // `c` runs on through the row: columns 2 to 5 here, then the amounts, then the dates
            // in 8 and 9 or in 10 and 11.
            for (const char* n : {"CNP", "Nume", "Prenume", "TipAsig"}) g->SetCellValue(r, c++, f(n).toText());
            for (size_t i = 0; i < amounts.size(); ++i) {
                const Value v = f(amounts[i]);
                // A missing amount counts as 0 and is printed as "0", not left blank.
                const double d = nothing(v) ? 0 : v.toDouble();
                // The totals add the values before rounding, and amount() rounds the sum once: two
                // rows of 10.4 each print 10, while the total of 20.8 prints 21.
                totals[i] += d;
                g->SetCellValue(r, c++, amount(d));
            }
            g->SetCellValue(r, c++, dateText(f("Ang")));
            g->SetCellValue(r, c++, dateText(f("Pl")));
            g->SetBordersWidth(r, 1, r, columns, 3, 1);
            g->SetBordersWidth(r, 1, r, columns, 4, 1);
            g->SetBordersWidth(r, 1, r, 1, 1, 1);
            lastData = r;
            counted(r);
        }
        // The total row.
        const int t = append();
        g->SetCellValue(t, 1, QStringLiteral("T O T A L"));
        // The label covers columns 1 to 5, so the totals start in column 6, right under their
        // amounts.
        g->SetCoveredCellsRowCol(t, 1, t, 5);
        g->SetBordersWidth(t, 1, t, 5, 1, 1);
        g->SetBordersWidth(t, 1, t, 5, 3, 1);
        for (size_t i = 0; i < totals.size(); ++i) {
            g->SetCellValue(t, 6 + int(i), amount(totals[i]));
            g->SetBordersWidth(t, 6 + int(i), t, 6 + int(i), 3, 1);
        }
        g->SetBordersWidth(t, columns, t, columns, 3, 1);
        // Replaces the thin lower edge that the loop drew under the last person with a heavier
        // one, to set the total apart.
        g->SetBordersWidth(lastData, 1, lastData, columns, 4, 2);
        g->SetBordersWidth(t, 1, t, columns, 4, 2);
        counted(t);
        const int blank = append();
        counted(blank);
        // The signature.
        const int rep = append();
        g->SetCellValue(rep, 1, QStringLiteral("Reprezentant legal,"));
        g->SetCoveredCellsRowCol(rep, 1, rep, columns);
        g->SetCellAlignment(0, 0, rep, 1, 2);
        // The name follows in one more row, so the break goes in when this row takes the last
        // place on the page. With 1 place left the test is 0 < 1 and the name moves to the next
        // page; with 2 it stays.
        if (left - 1 < 1) g->SetPageBreak(2, rep + 1, true);
        const int name = append();
        // Raises when the month has no total row, which ends the listing in the handler below
        // without a preview.
        g->SetCellValue(name, 1, GetNumeRepLegal());
        g->SetCoveredCellsRowCol(name, 1, name, columns);
        g->SetCellAlignment(0, 0, name, 1, 2);

        // The flag goes down before the preview opens, so the program is not shown as busy while
        // the user looks at the pages.
        wfZorvexInterface::SetBusy(false);
        g->SetCellAlignment(3, 1, 0, 0, 4);
        // Comes after the last row, height and merge, so that the preview works from the finished
        // table.
        g->RecalcLayout();
        g->SetPCenter(false, true);
        if (previewHook())
            previewHook()(g);
        else
            g->PrintPreview(1);
        // The grid belongs to the window and serves the next listing too, so it is emptied, but
        // not before the preview has returned.
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        // Needed for a raise that comes before the normal reset above; after it, this merely sets
        // the same value again.
        wfZorvexInterface::SetBusy(false);
        const QString detail = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(detail, QStringLiteral("frm_LsDeclAsS::LsAx3a"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - frm_LsDeclAsS::LsAx3a"), detail, 0, QString(), 0);
    }
}

}  // namespace modDeclAsS
