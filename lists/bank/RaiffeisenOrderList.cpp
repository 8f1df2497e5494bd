/*
 * Prints the schedule of Raiffeisen salary payments and offers to save it as a text file.
 * LsExpRaifNou reads the window's amount and filters, fetches the rows into the shared rcsLsDive,
 * sets up page and columns, then adds a grid row per payment while counting and summing. Count and
 * total reach the page header after that walk. The preview comes next, then the export question,
 * and the output window is unloaded whichever way the function ends.
 */
#include <QFont>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// The page's signature footer is the builder's own while the schedule is shown.
struct OwnFooter {
    // The flag ends as false, not as its former value, so two of these scopes must not be nested.
    OwnFooter() {
        if (frm_Tabulor) frm_Tabulor->m_NuFaceNimic = true;
    }
    ~OwnFooter() {
        if (frm_Tabulor) frm_Tabulor->m_NuFaceNimic = false;
    }
};

}  // namespace

// Needs a grid without data columns: six are inserted after the existing ones, but captions and
// widths go to columns 1 to 6. The captions stand in row 0, so that row must stay visible.
void CapLsExpRaifNou() {
    Grid* g = ListOutputGrid();
    const QFont font = modLsUtils::GetListFont(fLsDive);
    const double charWidth = modLsUtils::GetTextWidth(fLsDive, 0, 0, QStringLiteral("X"));
    // By default nearbyint takes halves to the even number: 12.5 becomes 12, 13.5 becomes 14.
    const double textHeight = std::nearbyint(modLsUtils::GetTextHeight(fLsDive, 0, 0, QStringLiteral("X")));
    const int16_t height =
        modLsUtils::CalcRowHeight(textHeight, modLsStPl::amounts::Spacing(lists::ListWindow(fLsDive)));
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, 6);
    g->SetRowHeight(0, height);
    g->SetTextFont(2, 1, 1, font);
    const struct {
        const char* caption;
        double width;
    } columns[] = {{"Nr. Crt.", 4},           {"Nume beneficiar", 35},   {"Cont beneficiar", 22},
                   {"Suma", 6},               {"CNP/CUI beneficiar", 13.5},
                   {"Descriere tranzactie cont beneficiar", 15}};
    for (int c = 1; c <= 6; ++c) {
        g->SetCellValue(0, c, QLatin1String(columns[c - 1].caption));
        modXSgrFunc::SetColWidth(g, Value(int32_t(c)), charWidth, columns[c - 1].width);
    }
    g->SetCellAlignment(1, 0, 0, 2, 0);
    g->SetCellAlignment(1, 0, 0, 3, 0);
    g->SetCellAlignment(1, 0, 0, 4, 2);
}

void LsExpRaifNou() {
    // Declared first so that it is destroyed last: the early returns unload the window too, and
    // the record set is released after the last use of `rs`.
    struct Unload {
        ~Unload() { UnloadListOutput(); }
    } unload;
    Grid* g = ListOutputGrid();
    modLsUtils::EnableGridCommands(g, false);
    BankListPieces p;
    // Read once and kept in `p`, so the export gets the amount and conditions that were in force
    // when the list was built.
    p.where = GetExtraWhereDive();
    p.amount = GetCampSuma();
    p.condition = GetCondSuma();
    rcsLsDive = RcsExpReiffesen(p.amount, p.condition);
    if (!rcsLsDive) return;
    stravon::DBRecordset& rs = *rcsLsDive;
    if (rs.Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    {
        // The nesting matters: the busy state ends before the preview opens, while the footer flag
        // must hold until PrintPreview returns.
        OwnFooter footer;
        {
            modLsStPl::amounts::BusyScope busy;
            g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
            g->SetOption(22, 0, QString());
            g->SetMargins(0, 132, 0, 15);
            g->SetHeaderFooterMargins(5, 0);
            for (int item : {4, 5, 3}) g->EnableCommand(item, true);
            g->SetFooterText(1, 1, QString(), 10, false);
            g->SetFooterText(1, 2, QString(), 10, false);
            g->SetFooterText(1, 3, QStringLiteral("Pagina $P/$N"), 10, false);
            CapLsExpRaifNou();
            QString account, unit;
            int32_t n = 0;
            const auto payer = DBConn->Execute(
                QStringLiteral("SELECT ContPlataRaiff,denunit FROM cfgCorvalt WHERE CodNod = ") + QString::number(CCod_Unit),
                n, 0);
            // When the query gives null or no row, both texts stay empty and the schedule is
            // printed with a blank payer.
            if (payer && !payer->Eof()) {
                account = payer->GetFldAsString(QStringLiteral("ContPlataRaiff"));
                unit = payer->GetFldAsString(QStringLiteral("denunit"));
            }
            const QString blank = QStringLiteral(" ");
            const auto line = [g](int l, const QString& left, const QString& centre, const QString& right,
                                  bool rightBold = true) {
                g->SetHeaderText(l, 1, left, 10, true);
                g->SetHeaderText(l, 2, centre, 10, true);
                g->SetHeaderText(l, 3, right, 10, rightBold);
            };
            line(1, QStringLiteral("Semnatura autorizata platitor:"), blank, QStringLiteral("Data receptiei:___/___/______"));
            line(2, blank, blank, QStringLiteral("(A se completa de catre Banca)"), false);
            line(3, blank, blank, QStringLiteral("Semnatura unitatii Raiffeinsen bank:"));
            line(4, blank, blank, blank);
            line(5, QStringLiteral("Denumire platitor: ") + unit, blank, blank);
            line(6, QStringLiteral("Cont platitor: ") + account, blank, blank);
            // The left and centre parts are provisional and are replaced after the walk; the right
            // part stays as written here.
            line(7, QStringLiteral("Numar total de plati din fisier: "), QStringLiteral("Total suma Fisier:"),
                 QStringLiteral("Numar pagini borderou: $N"));
            g->SetHeaderText(8, 1, QStringLiteral("Descriere tranzactie cont platitor: salarii"), 10, true);
            g->SetPCenter(false, true);
            int32_t number = 0;
            corvalt::Currency total;
            for (; !rs.Eof(); rs.MoveNext()) {
                const int r = g->GetRowCount() + 1;
                g->InsertRows(r, 1);
                g->SetCellValue(r, 1, QString::number(++number));
                g->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
                g->SetCellValue(r, 3, rs.GetFldAsString(QStringLiteral("ContPers")));
                const Value v = rs.FieldValue(Value(QStringLiteral("RestPlata")));
                // A missing amount counts as 0; its row is still numbered and included in the
                // payment count.
                const corvalt::Currency amount = v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
                g->SetCellValue(r, 4, Value(amount).toString());
                g->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("CNP")));
                g->SetCellValue(r, 6, QStringLiteral("Salarii"));
                total += amount;
            }
            // Known only now that the rows have been walked. The picture keeps two decimals:
            // 1000.5 and 250 add up to 1250.50.
            g->SetHeaderText(7, 2,
                             QStringLiteral("Total suma Fisier: ") +
                                 corvalt::Format(Value(total), QStringLiteral("#############0.00")),
                             10, true);
            g->SetHeaderText(7, 1, QStringLiteral("Numar total de plati din fisier: ") + QString::number(number), 10,
                             true);
        }
        wfZorvexInterface::SetTextLCD(QString());
        g->PrintPreview(1, QString());
    }
    // ExportOffered is tested first, so a user who is not offered the export never sees the
    // question.
    if (ExportOffered() && AskYes(QStringLiteral("Doriti sa salvati lista in fisier TXT ?"))) {
        // This may ask a question of its own about the filters, so it waits until the clerk has
        // agreed to the file.
        const QString condition = FileCondition(p);
        Writers().RaifNou(p.amount, condition);
    }
    // Comes after the preview and the export, and runs whether or not a file was written.
    modLsUtils::ClearListGrid(g);
}

}  // namespace corvalt::lists::modLsDive
