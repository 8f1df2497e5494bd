// The dependants list of the personnel-list window: the employees of the working
// month, each followed by the persons recorded as his dependants (those of the
// fiscal file, the co-insured, or all with both marks), numbered on through the
// whole list; grouped by work place, each on a new page, when the clerk asks; the
// unit's signatures under the last page only.
#include <QFont>
#include <QRadioButton>
#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/personnel/modLsPers.h"
#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPers {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// Looks the grid up by object name on every call instead of keeping a pointer. A closed window and
// a missing grid both end in error 730, so callers can use the result without a null check.
Grid* dependantsGrid() {
    QWidget* w = frmLsPers.data();
    auto* g = w ? w->findChild<Grid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modLsPers"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

int rowHeight(QWidget* w) {
    return modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(w, 0, 0, QStringLiteral("X")), 1);
}

void merge(Grid* g, int r1, int c1, int r2, int c2) {
    modXSgrFunc::MergeCells(g, Value(int32_t(r1)), Value(int32_t(c1)), Value(int32_t(r2)), Value(int32_t(c2)));
}

// NULL and empty both read as 0. The marks InDecAsS and InFisFis therefore count as not set, and
// an absent Marca becomes 0, the value the row loop starts from as "no employee yet".
int intField(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

QString textField(stravon::DBRecordset& rs, const char* field) {
    return rs.GetFldAsString(QLatin1String(field));
}

// Buttons that are absent or unchecked are passed over, so 0 is the result when none is found
// checked.
int chosenOrder(QWidget* w) {
    int order = 0;
    for (int i = 0; i <= 3; ++i)
        if (auto* b = w->findChild<QRadioButton*>(WindowControls::ElementName(QStringLiteral("x_Ord"), i)))
            if (b->isChecked()) order = i;
    return order;
}

}  // namespace

// Returns null when the query fails. The message has been logged and shown by then, so the caller
// only has to stop. An empty result is not a failure: it comes back as a recordset already at Eof.
std::shared_ptr<stravon::DBRecordset> GetRcsPersPersIn(int subType) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        // Goes into each table name through %1: with the archive on, p%1PersIn becomes pArhPersIn,
        // otherwise pPersIn.
        const QString a = InArh ? QStringLiteral("Arh") : QString();
        // The inner join on PersIn leaves out employees without dependants and gives one row for
        // each dependant, with the employee's columns repeated. The work place is an outer join,
        // so an employee without one stays in the list with a NULL Cod_LocM.
        QString s = QStringLiteral(
                        "SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Pn.Marca,Pn.Nume,Pn.Prenume,Pn.Ind,Pn.CNP,Ps.TipAnga,"
                        "Ps.TipContr,PI.CNP_PersIn,PI.Nume AS Nume_PIn,PI.Prenume AS Prenume_PIn,PI.InFisFis,"
                        "PI.InDecAsS,PI.CtgAsig,l.Cod_LocM,l.Den_LocM FROM p%1Person Pn INNER JOIN p%1Corvalt Ps ON "
                        "Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca INNER JOIN p%1PersIn PI ON Ps.Cod_Unit=PI.Cod_Unit "
                        "AND Ps.Anul=PI.Anul AND Ps.Luna=PI.Luna AND Ps.Marca=PI.Marca LEFT OUTER JOIN p%1LocMunca l ON "
                        "Ps.Cod_Unit=l.Cod_Unit AND Ps.Anul=l.Anul AND Ps.Luna=l.Luna AND Ps.Cod_LocM=l.Cod_LocM "
                        "WHERE Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND Ps.Luna=%4")
                        .arg(a)
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s);
        // The joins tie Pn to the pay row by unit and Marca only. The archived person table also
        // carries year and month, so without this condition an employee archived in several months
        // would repeat each dependant once per month.
        if (InArh) s += QStringLiteral(" AND Pn.Anul=Ps.Anul AND Pn.Luna=Ps.Luna");
        // 0 keeps the dependants of the fiscal file and 1 the co-insured. Any other value filters
        // nothing; 2 is the one for which the list also prints both marks.
        if (subType == 0) s += QStringLiteral(" AND PI.InFisFis>0");
        if (subType == 1) s += QStringLiteral(" AND PI.InDecAsS>0");
        // The filter text has to continue the WHERE clause and the ordering has to come last. The
        // order also matters to LsPersPersIn, which recognises a new employee or work place only
        // by comparing with the row before.
        s += QLatin1Char(' ') + GetExtraWherePers() + QLatin1Char(' ') + GetOrderPersBy();
        modApp::WriteExecLog(s);
        auto rs = DBConn->Execute(s);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString what = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsPersPersIn"), QLatin1Char(' ') + what);
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), what, 0, QString(), 0);
        return nullptr;
    }
}

// Builds the two heading rows and the column widths. The headings are staggered like the data: an
// employee's names take columns 5-6 and 7-8, a dependant's number takes column 5 and his names 6-7
// and 8-9. Changing a merge here means changing the matching one in LsPersPersIn.
void CapLsPersPersIn(int subType) {
    QWidget* w = frmLsPers.data();
    Grid* g = dependantsGrid();
    const QFont font = modLsUtils::GetListFont(w);
    const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
    const int h = rowHeight(w);
    const int columns = subType == 2 ? 13 : 11;
    g->SetTextFont(3, 0, 0, font);
    g->Clear(3);
    // The captions address cells from row 1 and column 1, so the columns and rows appended here
    // must be the only ones in the grid after the Clear.
    g->InsertCols(g->GetColCount() + 1, columns);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetRowHeight(1, h);
    g->SetRowHeight(2, h);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, columns, 2, 2);
    struct Caption {
        int row, col;
        const char* text;
        int r2, c2;     // the merged block's far corner (the cell itself when alone)
        double n;       // width of the column in characters, 0 none
        int alignment;  // of the column, -1 none
    };
    // Columns 2 and 3 lie inside the block merged by the first entry, yet keep entries of their
    // own because those set the column widths. A width is n + 1 characters: Marca with 5.5 gets
    // 6.5.
    std::vector<Caption> captions = {
        {1, 1, "Nr. Crt. angajat", 2, 3, 0.5, 1}, {1, 2, "", 1, 2, 0.5, -1},
        {1, 3, "Nr. Crt.", 1, 3, 4.5, 1},         {1, 4, "Marca", 2, 4, 5.5, 1},
        {1, 5, "Nume angajat", 1, 6, 5.5, -1},     {1, 7, "Prenume angajat", 1, 8, 5.5, -1},
        {1, 9, "Ind.", 1, 9, 5.5, -1},             {1, 10, "CNP", 2, 10, 13.5, -1},
        {1, 11, "Tip anga.", 1, 11, 8.5, -1},
    };
    if (subType == 2) {
        captions.push_back({1, 12, "Asig. san.", 2, 12, 5.5, -1});
        captions.push_back({1, 13, "La fis. fisc", 2, 13, 5.5, -1});
    }
    // Width 0 leaves a column as the first heading row set it.
    captions.push_back({2, 5, "NrCrt", 2, 5, 0, -1});
    captions.push_back({2, 6, "Nume persoana in intret.", 2, 7, 0, -1});
    captions.push_back({2, 8, "Prenume persoana in intret.", 2, 9, 0, -1});
    captions.push_back({2, 11, "Categ.", 2, 11, 8.5, -1});
    for (const Caption& c : captions) {
        g->SetCellValue(c.row, c.col, QLatin1String(c.text));
        if (c.r2 != c.row || c.c2 != c.col) merge(g, c.row, c.col, c.r2, c.c2);
        if (c.n > 0) modXSgrFunc::SetColWidth(g, Value(int32_t(c.col)), unit, c.n + 1);
        if (c.alignment >= 0) g->SetCellAlignment(1, 0, 0, c.col, c.alignment);
        g->SetBordersWidth(c.row, c.col, c.r2, c.c2, 3, 1);
        g->SetBordersWidth(c.row, c.col, c.r2, c.c2, 4, 1);
    }
    // Columns 6 and 8 start no block in the first heading row and have width 0 in the second, so
    // the wide name columns are sized here.
    modXSgrFunc::SetColWidth(g, Value(int32_t(6)), unit, 26);
    modXSgrFunc::SetColWidth(g, Value(int32_t(8)), unit, 26);
    g->SetBordersWidth(1, 1, 2, 1, 1, 1);
    g->SetTextFont(2, 1, 0, font);
    g->SetTextFont(2, 2, 0, font);
}

// Runs the whole list: query, headings, one pass over the rows, layout, preview, clean-up. The
// recordset is held in the shared rcsLsPers, which is released on the empty path and after the
// preview.
void LsPersPersIn(int subType, const QString&) {
    try {
        rcsLsPers = GetRcsPersPersIn(subType);
        if (!rcsLsPers) return;
        if (rcsLsPers->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            rcsLsPers.reset();
            return;
        }
        QWidget* w = frmLsPers.data();
        Grid* g = dependantsGrid();
        wfZorvexInterface::SetBusy(true);
        g->SetLandscape(modLsUtils::IsLandscape(w));
        const QFont font = modLsUtils::GetListFont(w);
        const int perPage = modLsUtils::GetRowsPerPage(w, g, 2);
        const int h = rowHeight(w);
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        CapLsPersPersIn(subType);
        // Headings by work place are written only under order 3. Under another order the places
        // could alternate from row to row, and each change would write a heading again.
        const bool byPlace = chosenOrder(w) == 3;
        const bool pagePerPlace =
            WindowControls(w).Value(WindowControls::ElementName(QStringLiteral("x_SaltSemn"), 0)).toInt32() == 1;
        const int size = modLsStPl::amounts::HeaderSize(font);
        g->SetHeaderText(3, 2, QStringLiteral("Lista persoanelor in intretinere (pt. fise fiscale)"), size, true);
        g->SetHeaderText(4, 2, modLsStPl::amounts::MonthLine(), size, true);
        g->SetHeaderText(6, 2, QString(), size, true);
        g->SetHeaderText(7, 2, QString(), size, true);
        // Read after CapLsPersPersIn, which has just created the 11 or 13 columns. Borders and the
        // work place merge run to this last column.
        const int columns = g->GetColCount();

        int row = 2;  // the last row written
        // Rows still to come on the page, lowered by the caller after each append. With perPage 40
        // it starts at 36: rows 3 to 38 bring it to 0, row 39 is still added and the break falls
        // before row 40. The count restarts at 37, and row 39's own decrement makes it 36 again.
        int left = perPage - 4;
        int employee = 1;
        // Neither counter restarts at a new work place or employee, so the numbering runs through
        // the list.
        int dependant = 1;
        int place = -1;
        int previous = 0;
        bool firstGroup = true;
        // A new row of height h; a full page breaks before the row after it.
        auto append = [&] {
            g->InsertRows(g->GetRowCount() + 1, 1);
            ++row;
            g->SetRowHeight(row, h);
            if (left < 1) {
                g->SetPageBreak(2, row + 1, true);
                left = perPage - 3;
            }
        };
        stravon::DBRecordset& rs = *rcsLsPers;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Value code = rs.Fields()->Item(QStringLiteral("Cod_LocM"))->Value();
            if (byPlace && !code.isNull() && !code.isEmpty() && code.toInt32() != place) {
                // The first group needs no break, as it would leave a page with headings only. If
                // append has just marked the same row because the page was full, the break is set
                // there again and the count restarts.
                if (pagePerPlace && !firstGroup) {
                    g->SetPageBreak(2, row + 1, true);
                    left = perPage - 3;
                }
                firstGroup = false;
                append();
                g->SetCellValue(row, 1, code.toText() + QStringLiteral("        ") + textField(rs, "Den_LocM"));
                g->SetCellAlignment(0, 0, row, 1, 0);
                merge(g, row, 1, row, columns);
                // In row 3 the line above belongs to the column headings, which have their own
                // borders.
                if (row > 3) g->SetBordersWidth(row - 1, 1, row - 1, columns, 4, 1);
                g->SetBordersWidth(row, 1, row, columns, 4, 1);
                place = code.toInt32();
                --left;
            }
            const int marca = intField(rs, "Marca");
            // A change of Marca opens an employee row. For example, Marca 10, 10, 12 gives
            // employees 1 and 2 and dependants 1, 2 and 3. An employee whose rows were not
            // adjacent would be printed and numbered again.
            if (marca != previous) {
                append();
                g->SetCellValue(row, 1, QString::number(employee));
                merge(g, row, 1, row, 3);
                g->SetBordersWidth(row - 1, 1, row - 1, columns, 4, 1);
                g->SetCellValue(row, 4, QString::number(marca));
                g->SetBordersWidth(row, 4, row, columns, 4, 1);
                g->SetCellValue(row, 5, textField(rs, "Nume"));
                merge(g, row, 5, row, 6);
                g->SetCellValue(row, 7, textField(rs, "Prenume"));
                merge(g, row, 7, row, 8);
                g->SetCellValue(row, 9, textField(rs, "Ind"));
                g->SetCellValue(row, 10, textField(rs, "CNP"));
                g->SetCellValue(row, 11, OthersUtils::GetDenFromAry(GCf_TipAngaMat, intField(rs, "TipAnga")));
                ++employee;
                previous = marca;
                --left;
            }
            append();
            g->SetCellValue(row, 5, QString::number(dependant));
            g->SetCellValue(row, 6, textField(rs, "Nume_PIn"));
            merge(g, row, 6, row, 7);
            g->SetCellValue(row, 8, textField(rs, "Prenume_PIn"));
            merge(g, row, 8, row, 9);
            g->SetCellValue(row, 10, textField(rs, "CNP_PersIn"));
            g->SetCellValue(row, 11, OthersUtils::GetGradRudenie_Den(int16_t(intField(rs, "CtgAsig"))));
            // Columns 12 and 13 exist only for this sub-type, so the test must match the one that
            // sizes the grid in CapLsPersPersIn.
            if (subType == 2) {
                g->SetCellValue(row, 12, intField(rs, "InDecAsS") > 0 ? QStringLiteral("X") : QString());
                g->SetCellValue(row, 13, intField(rs, "InFisFis") > 0 ? QStringLiteral("X") : QString());
                g->SetCellAlignment(0, 0, row, 12, 1);
                g->SetCellAlignment(0, 0, row, 13, 1);
            }
            ++dependant;
            --left;
        }
        // The recordset was not empty, so row is at least 3 here and the closing line falls under
        // a data row.
        g->SetBordersWidth(row, 1, row, columns, 4, 2);
        wfZorvexInterface::SetBusy(false);
        g->SetCellAlignment(3, 1, 0, 0, 4);
        // Has to precede the reading of rowStarts below, so that the page starts reflect the
        // finished rows and breaks.
        g->RecalcLayout();
        g->SetPCenter(false, true);
        // The signatures under the last page: the pages as the grid lays them out.
        const std::vector<int> starts = g->layout().rowStarts();
        const int first = starts.empty() ? 1 : starts.front();
        const int last = starts.empty() ? 1 : starts.back();
        // Holds the first rows of the first and the last page; on a one-page list the two are
        // equal. It is set before the preview and reset after it, so these rows do not carry over
        // to the next list.
        LsPageRows = std::vector<int32_t>{first, last};
        g->PrintPreview(1, QString());
        modLsUtils::ClearListGrid(g);
        LsPageRows.reset();
        rcsLsPers.reset();
    } catch (const corvalt::Error& e) {
        PersListFailed(e, QStringLiteral("modLsPers::LsPersPersIn"));
    }
}

}  // namespace corvalt::lists::modLsPers
