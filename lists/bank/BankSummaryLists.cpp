#include <QFont>

#include <vector>

#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");
const QString kBlankAccount = QStringLiteral("rtrim(ltrim(coalesce(Pn.ContPers,'')))");

}  // namespace

void CapLsCentralizatorBanci() {
    Grid* g = ListOutputGrid();
    const QFont font = modLsUtils::GetListFont(fLsDive);
    const double charWidth = modLsUtils::GetTextWidth(fLsDive, 0, 0, QStringLiteral("X"));
    const double textHeight = std::nearbyint(modLsUtils::GetTextHeight(fLsDive, 0, 0, QStringLiteral("X")));
    const int16_t height =
        modLsUtils::CalcRowHeight(textHeight, modLsStPl::amounts::Spacing(lists::ListWindow(fLsDive)));
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, 4);
    g->InsertRows(g->GetRowCount() + 1, 2);
    for (int r = 1; r <= 2; ++r) {
        g->SetRowHeight(r, height);
        g->SetTextFont(2, r, 0, font);
    }
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, 4, 2, 2);
    g->SetBordersWidth(1, 1, 1, 4, 4, 2);
    g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
    g->SetCellValue(1, 3, QStringLiteral("Banca"));
    g->SetCellValue(1, 4, QStringLiteral("Rest plata"));
    modXSgrFunc::SetColWidth(g, Value(int32_t(1)), charWidth, 1);
    modXSgrFunc::SetColWidth(g, Value(int32_t(3)), charWidth, 30);
    modXSgrFunc::SetColWidth(g, Value(int32_t(4)), charWidth, 14);
    g->SetCellAlignment(0, 0, 1, 3, 0);
    g->SetCellAlignment(1, 0, 0, 4, 2);
}

void LsCentralizatorBanci() {
    struct Unload {
        ~Unload() { UnloadListOutput(); }
    } unload;
    Grid* g = ListOutputGrid();
    modLsUtils::EnableGridCommands(g, false);
    const QString field = GetCampSuma();
    modApp::WriteExecLog(QStringLiteral("1"));
    const QString condition = GetCondSuma();
    modApp::WriteExecLog(QStringLiteral("2"));
    rcsLsDive = RcsDiveBanci(30, field, condition);
    modApp::WriteExecLog(QStringLiteral("3"));
    if (!rcsLsDive) return;
    stravon::DBRecordset& rs = *rcsLsDive;
    if (rs.Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    std::vector<int32_t> pages{3};
    ListPage page;
    {
        modLsStPl::amounts::BusyScope busy;
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        const QFont font = modLsUtils::GetListFont(fLsDive);
        page = MeasureListPage(g);
        CapLsCentralizatorBanci();
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        modLsUtils::ClearListFooter(g, font);
        int16_t rowsLeft = int16_t(page.rowsPerPage - 2);
        int32_t pageStart = 3, row = 3, number = 0;
        corvalt::Currency sum;
        const int size = modLsStPl::amounts::HeaderSize(font);
        g->SetHeaderText(6, 2, QStringLiteral("Lista centralizatoare pe banci"), size, true);
        g->SetHeaderText(7, 2, modLsStPl::amounts::MonthLine(), size, true);
        g->SetPCenter(false, true);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            g->SetCellValue(r, 1, QString::number(++number));
            g->SetCellValue(r, 3, rs.GetFldAsString(QStringLiteral("Banca")).trimmed());
            const Value v = rs.FieldValue(Value(QStringLiteral("RestPlata")));
            const corvalt::Currency amount = v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
            g->SetCellValue(r, 4, Value(amount).toString());
            --rowsLeft;
            modLsUtils::PageBreakIfFull(g, page.rowsPerPage, 2, pageStart, rowsLeft, row);
            ++row;
            sum += amount;
        }
        if (lists::ListWindow(fLsDive).On(ctl::x_Niv, 3)) {
            g->SetBordersWidth(row - 1, 1, row - 1, 4, 4, 1);
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            g->SetCellValue(r, 1, QStringLiteral("TOTAL General : "));
            g->SetCoveredCellsRowCol(r, 1, r, 3);
            g->SetCellValue(r, 4, corvalt::Format(Value(sum), QStringLiteral("#############0")));
            ++row;
        }
        g->SetBordersWidth(row - 1, 1, row - 1, 4, 4, 2);
        pages.push_back(pageStart);
    }
    wfZorvexInterface::SetTextLCD(QString());
    LsPageRows = pages;
    g->SetRowHeight(-1, page.rowHeight);
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

Rows RcsDiveFaraBsiNeg(const QString& field, const QString& condition, int16_t mode) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    // Those without a card are paid their whole rest, not its card part.
    const QString f = QString(field).replace(QStringLiteral("Ex.RestPlCard"), QStringLiteral("ps.restplata"));
    const bool own = !condition.isEmpty();
    QString sql = QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,Pn.ContPers,") + f +
                  QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF FROM ") +
                  (own ? QStringLiteral("pPerson") : QStringLiteral("p") + a + QStringLiteral("Person")) +
                  QStringLiteral(" Pn,p") + a + QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("Extensii Ex,p") + a +
                  QStringLiteral("LocMunca Lm,p") + a + QStringLiteral("Functii Fu WHERE Pn.Cod_Unit=") +
                  QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ps.Anul=") +
                  QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
                  QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna"
                                 " AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND "
                                 "Lm.Luna=Ps.Luna AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND "
                                 "Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna");
    if (!own && InArh) sql += QStringLiteral(" and pn.anul=ps.anul and pn.luna=ps.luna ");
    const QString noCard = QStringLiteral("(Pn.CodBanca=0 OR ") + kBlankAccount + QStringLiteral("='')");
    const QString card = QStringLiteral("(Pn.CodBanca>0 AND ") + kBlankAccount + QStringLiteral("<>'')");
    if (mode == -1)
        sql += QStringLiteral(" AND ") + noCard + QStringLiteral(" AND ") + f + QStringLiteral(">0 ");
    else if (own)
        sql += QStringLiteral(" AND (") + noCard + QStringLiteral(" OR (") + card + QStringLiteral(" AND ") + f +
               QStringLiteral("<=0) OR (") + card + QStringLiteral(" AND ") + f + QStringLiteral(">0 ") +
               QString(condition).replace(QLatin1Char('>'), QLatin1Char('=')) + QStringLiteral("))");
    else
        sql += QStringLiteral(" AND ((") + card + QStringLiteral(" AND ") + f + QStringLiteral("<0) OR ") + noCard +
               QStringLiteral(")");
    sql += QStringLiteral(" AND Ps.Marca<=") + GCf_Vacant.toInvariantString() + QStringLiteral(" AND Ps.InAct=0 ");
    modApp::WriteExecLog(sql);
    sql += GetExtraWhereDive() + GetOrderByDive();
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului RcsDiveFaraBsiNeg  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsDiveFaraBsiNeg !"));
}

void LsDiveFaraBsiNeg(int16_t mode) {
    BankListPlan plan;
    plan.columns = NoCardColumns();
    plan.title = QStringLiteral("Lista ") + GetTitluSuma().toText() +
                 (mode == -1 ? QStringLiteral(" pt. angajatii fara card si cu rest plata > 0")
                             : QStringLiteral(" pt. angajatii fara card sau cu rest plata <= 0"));
    plan.records = [mode](const BankListPieces& p) { return RcsDiveFaraBsiNeg(p.amount, p.condition, mode); };
    RunBankList(plan);
}

}  // namespace corvalt::lists::modLsDive
