/*
 * Builds a bank payment list in the output grid, previews it and runs the export step the plan
 * carries. RunBankList collects the query pieces, has plan.records fetch the rows into the shared
 * rcsLsDive, writes the header rows and hands the set to BankListLayout, which fills the grid,
 * sums the groups and tracks the pages in one forward pass. The window and the records are shared
 * state: ListOutputGrid creates frm_Tabulor on demand, and UnloadListOutput drops both at the end.
 * The header has to be in place before the walk, because the body starts at grid row 3.
 */
#include "lists/bank/PaymentListLayout.h"

#include <QPointer>

#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/DialogKeys.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");
const QString kTotalPicture = QStringLiteral("#############0");

Grid* outputGrid() {
    return ListOutputGrid();
}

double spacing() {
    return modLsStPl::amounts::Spacing(lists::ListWindow(fLsDive));
}

// A null or empty RestPlata counts as zero, so such a record still gets its row and number but
// adds nothing to the sums.
Currency amountOf(stravon::DBRecordset& rs) {
    const Value v = rs.FieldValue(Value(QStringLiteral("RestPlata")));
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

QString total(Currency sum) {
    return corvalt::Format(Value(sum), kTotalPicture);
}

// The rows of one list under the two header rows, with the page bookkeeping.
class BankListLayout {
public:
    // Keeps a reference to the column vector, not a copy, so the vector has to outlive the layout.
    BankListLayout(Grid* g, int16_t rowsPerPage, const std::vector<PaymentColumn>& columns)
        : g_(g), rowsPerPage_(rowsPerPage), columns_(columns), cols_(int(columns.size())), amountCol_(cols_) {
        // The totals go to this 1-based column: 8 for CardColumns (five shared columns plus
        // three), 6 for NoCardColumns, where the signature follows the amount. With no Amount
        // column it stays the last one.
        for (int c = 1; c <= cols_; ++c)
            if (columns_[size_t(c - 1)].cell == PaymentCell::Amount) amountCol_ = c;
        // The two repeated header rows take their share of the page: with 40 rows per page, 38 are
        // left for the body.
        rowsLeft_ = int16_t(rowsPerPage - 2);
        const lists::ListWindow w(fLsDive);
        person_ = w.On(ctl::x_Niv, 0);
        workPlace_ = w.On(ctl::x_Niv, 1);
        commission_ = w.On(ctl::x_Niv, 2);
        grand_ = w.On(ctl::x_Niv, 3);
        breakWorkPlace_ = w.On(ctl::x_SaltSemn, 0);
        breakCommission_ = w.On(ctl::x_SaltSemn, 1);
    }

    // The set must stand on a record, because the first group keys are read before the loop;
    // RunBankList returns on an empty set before it gets here. A group ends when a neighbouring
    // record has other keys, so the records of one group have to come together, or the group is
    // split into several headers and totals.
    void walk(stravon::DBRecordset& rs) {
        cosf_ = rs.GetFldAsLong(QStringLiteral("CoSF"));
        locm_ = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
        // The opening rows take no page check.
        if (commission_ && (person_ || workPlace_)) {
            commissionHeader();
            opened();
        }
        // Without person rows no work place header is written, as the total row names the work
        // place itself.
        if (person_ && workPlace_) {
            workPlaceHeader();
            opened();
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t cosf = rs.GetFldAsLong(QStringLiteral("CoSF"));
            const int32_t locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
            // Tested before the record's amount is added, so the totals that close the old group
            // do not include the first record of the new one.
            if ((cosf != cosf_ || locm != locm_) && (workPlace_ || commission_)) {
                groupChange(cosf != cosf_, locm != locm_, cosf, locm, rs.GetFldAsString(QStringLiteral("Den_LocM")));
            }
            if (person_) {
                ++number_;
                personRow(rs);
                rowStep();
            }
            // Summed whether or not persons are printed, so a list of totals alone shows the same
            // amounts.
            const Currency amount = amountOf(rs);
            workPlaceSum_ += amount;
            commissionSum_ += amount;
            grandSum_ += amount;
        }
        // The loop closes a group only when another one begins, so the last group is closed here,
        // the inner level before the outer.
        if (workPlace_) workPlaceTotal();
        if (commission_) commissionTotal();
        if (grand_) {
            line(row_ - 1, 1, 1);
            const int r = append();
            text(r, 1, QStringLiteral("TOTAL General : "));
            g_->SetCoveredCellsRowCol(r, 1, r, 5);
            text(r, amountCol_, total(grandSum_));
            // Keeps row_ - 1 on the last row written, so the closing border below lands on the
            // grand total when there is one.
            ++row_;
        }
        g_->SetBordersWidth(row_ - 1, 1, row_ - 1, cols_, 4, 2);
        // The vector starts with 3, the first body row, and the start of the last page is added
        // here. If pageStart_ never moves, the result is 3, 3.
        pages_.push_back(pageStart_);
    }

    const std::vector<int32_t>& pages() const { return pages_; }

private:
    // What changed for a record of other keys, by the levels on.
    void groupChange(bool otherCommission, bool otherWorkPlace, int32_t cosf, int32_t locm, const QString& name) {
        // The totals close the previous groups; the headers open the record's.
        const auto next = [&] {
            // The totals print the old keys and the headers the new ones, so this has to run
            // between the two.
            cosf_ = cosf;
            locm_ = locm;
            locmName_ = name;
        };
        // A new commission closes its work place too, even if the work place code is the same.
        // Going from CoSF 1, Cod_LocM 7 to CoSF 2, Cod_LocM 7 writes the total of 7, the total of
        // 1, the header of 2 and, with persons on, a new header of 7.
        if (workPlace_ && commission_ && otherCommission) {
            workPlaceTotal();
            commissionTotal();
            next();
            commissionHeader();
            rowStep();
            if (person_) {
                workPlaceHeader();
                rowStep();
            }
        } else if (workPlace_ && otherWorkPlace) {
            // Reached for a new work place within the same commission, or for any new work place
            // when the commission level is off.
            workPlaceTotal();
            next();
            if (person_) {
                workPlaceHeader();
                rowStep();
            }
        } else if (commission_ && !workPlace_ && otherCommission) {
            commissionTotal();
            next();
            if (person_) {
                commissionHeader();
                rowStep();
            }
        }
        // Matters when no branch ran, for example when only the work place changed and just the
        // commission level is on: the sums run on, and the next record is compared with this one.
        // After a branch it assigns the same values again.
        next();
    }

    // Does not touch row_, so each appended row needs one step after it (opened, rowStep,
    // totalStep or a plain increment) to keep row_ on the next free row.
    int append() {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        return r;
    }
    void text(int r, int c, const QString& t) { g_->SetCellValue(r, c, t); }
    void line(int r, int fromCol, int width) { g_->SetBordersWidth(r, fromCol, r, cols_, 4, width); }

    void opened() {
        ++row_;
        --rowsLeft_;
    }
    void rowStep() {
        --rowsLeft_;
        // The page check gets row_ while it still names the row just written; only then does it
        // move on.
        modLsUtils::PageBreakIfFull(g_, rowsPerPage_, 2, pageStart_, rowsLeft_, row_);
        ++row_;
    }
    void totalStep(bool forced, Currency& sum) {
        // A forced break restarts the person numbers, so the next person is 1, while a page that
        // merely fills up lets them run on. The sum comes by reference and is cleared here, after
        // the caller has printed it.
        if (forced) {
            modLsUtils::PageBreakAndRecord(g_, pages_, rowsPerPage_, 2, pageStart_, rowsLeft_, row_);
            number_ = 0;
        } else {
            --rowsLeft_;
            modLsUtils::PageBreakIfFull(g_, rowsPerPage_, 2, pageStart_, rowsLeft_, row_);
        }
        ++row_;
        sum = Currency();
    }

    void commissionHeader() {
        const int r = append();
        text(r, 2, QStringLiteral("COMISIA DE PLATA : ") + QString::number(cosf_));
        // The merge stops at column 5, which leaves the amount column free for the totals.
        // Commission rows start at column 2 and work place rows at 3, so the indent shows the
        // nesting.
        g_->SetCoveredCellsRowCol(r, 2, r, 5);
        line(r, 2, 1);
    }
    void workPlaceHeader() {
        const int r = append();
        text(r, 3, QStringLiteral("LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
        // Column 3 is the number column, marked right in the column list, so the group text needs
        // an alignment of its own to not take the column's.
        g_->SetCellAlignment(0, 0, r, 3, 0);
        g_->SetCoveredCellsRowCol(r, 3, r, 5);
        line(r, 3, 1);
    }
    void personRow(stravon::DBRecordset& rs) {
        const int r = append();
        for (int c = 1; c <= cols_; ++c) {
            // Grid columns count from 1, the vector from 0.
            const PaymentColumn& column = columns_[size_t(c - 1)];
            switch (column.cell) {
                case PaymentCell::Indent:
                    break;
                case PaymentCell::Number:
                    text(r, c, QString::number(number_));
                    break;
                case PaymentCell::Name:
                    text(r, c, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
                    break;
                case PaymentCell::Field:
                    text(r, c, rs.GetFldAsString(QLatin1String(column.field)));
                    break;
                case PaymentCell::Amount:
                    text(r, c, Value(amountOf(rs)).toString());
                    break;
                case PaymentCell::Signature:
                    text(r, c, QStringLiteral(" _____________"));
                    g_->SetCellAlignment(0, 0, r, c, 1);
                    break;
            }
        }
    }
    void workPlaceTotal() {
        // Here row_ - 1 is the row above the total, so the line sets the total off from what it
        // sums.
        line(row_ - 1, 3, 1);
        const int r = append();
        text(r, 3, QStringLiteral("TOTAL LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
        g_->SetCellAlignment(0, 0, r, 3, 0);
        g_->SetCoveredCellsRowCol(r, 3, r, 5);
        text(r, amountCol_, total(workPlaceSum_));
        line(r, 3, 1);
        // Stays last: it clears the sum this row has just shown, and a page break has to fall
        // after the total, not before it.
        totalStep(breakWorkPlace_, workPlaceSum_);
    }
    void commissionTotal() {
        line(row_ - 1, 2, 1);
        const int r = append();
        text(r, 2, QStringLiteral("TOTAL COMISIA DE PLATA : ") + QString::number(cosf_));
        g_->SetCoveredCellsRowCol(r, 2, r, 5);
        text(r, amountCol_, total(commissionSum_));
        line(r, 2, 1);
        totalStep(breakCommission_, commissionSum_);
    }

    Grid* g_;
    int16_t rowsPerPage_;
    const std::vector<PaymentColumn>& columns_;
    int cols_;
    int amountCol_;
    int16_t rowsLeft_ = 0;
    int32_t row_ = 3;
    int32_t pageStart_ = 3;
    std::vector<int32_t> pages_{3};
    int32_t number_ = 0;
    Currency workPlaceSum_, commissionSum_, grandSum_;
    int32_t cosf_ = 0, locm_ = 0;
    QString locmName_;
    bool person_ = false, workPlace_ = false, commission_ = false, grand_ = false;
    bool breakWorkPlace_ = false, breakCommission_ = false;
};

// The list output window goes with the list, whichever way the builder ends.
struct OutputUnload {
    ~OutputUnload() { UnloadListOutput(); }
};

}  // namespace

// May run twice for one list, since RunBankList unloads on its way out and LsDiveBanci does so
// again; the second call finds no window and returns.
void UnloadListOutput() {
    QPointer<frmC_Tabulor> t = frm_Tabulor;
    rcsLsDive.reset();
    if (!t) return;
    t->close();
    // Cleared so that ListOutputGrid makes a new window for the next list instead of handing out
    // the closed one.
    frm_Tabulor = nullptr;
    // Closing can already delete a Qt window that has WA_DeleteOnClose set; the QPointer is then
    // null and there is nothing left to delete.
    if (t) t->deleteLater();
}

// A value above 0 replaces the measured rows per page, header rows included; 0 keeps the
// measurement.
int16_t RowsPerPageOverride = 0;

// The header of the payment lists: the font, the hidden grid headings, the columns
// and the two header rows repeated on every page, the captions merged over both rows.
void PaymentListHeader(const std::vector<PaymentColumn>& columns) {
    Grid* g = outputGrid();
    const int n = int(columns.size());
    const QFont font = modLsUtils::GetListFont(fLsDive);
    const double charWidth = modLsUtils::GetTextWidth(fLsDive, 0, 0, QStringLiteral("X"));
    const double textHeight = std::nearbyint(modLsUtils::GetTextHeight(fLsDive, 0, 0, QStringLiteral("X")));
    const int16_t headerHeight = modLsUtils::CalcRowHeight(textHeight, spacing());
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    // New columns and rows go after the existing ones, yet the code below addresses columns from 1
    // and rows 1 and 2, so the grid has to arrive without any of its own.
    g->InsertCols(g->GetColCount() + 1, n);
    g->InsertRows(g->GetRowCount() + 1, 2);
    for (int r = 1; r <= 2; ++r) {
        g->SetRowHeight(r, headerHeight);
        g->SetTextFont(2, r, 0, font);
    }
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, n, 2, 2);
    g->SetBordersWidth(1, 1, 1, n, 4, 2);
    for (int c = 1; c <= n; ++c) {
        if (!columns[size_t(c - 1)].caption) continue;
        // A column without a caption joins the one before it. For "Nr. Crt." at column 1, last
        // moves over the two null captions to 3 and stops at "Nume si prenume", so the caption
        // covers columns 1 to 3 in both header rows.
        int last = c;
        while (last < n && !columns[size_t(last)].caption) ++last;
        g->SetCellValue(1, c, QLatin1String(columns[size_t(c - 1)].caption));
        g->SetCoveredCellsRowCol(1, c, 2, last);
    }
    for (int c = 1; c <= n; ++c)
        modXSgrFunc::SetColWidth(g, Value(int32_t(c)), charWidth, columns[size_t(c - 1)].width);
    for (int c = 1; c <= n; ++c)
        if (columns[size_t(c - 1)].right) g->SetCellAlignment(1, 0, 0, c, 2);
}

namespace {

// The first five columns every payment list keeps: the group rows write over them.
std::vector<PaymentColumn> withPersonColumns(std::initializer_list<PaymentColumn> more) {
    std::vector<PaymentColumn> columns = {
        {"Nr. Crt.", 1, PaymentCell::Indent},
        {nullptr, 1, PaymentCell::Indent},
        {nullptr, 6, PaymentCell::Number, nullptr, true},
        {"Nume si prenume", 30, PaymentCell::Name},
        {"Marca", 5.5, PaymentCell::Field, "Marca", true},
    };
    // The additions start at column 6, clear of the merged group texts, which reach up to column
    // 5.
    columns.insert(columns.end(), more);
    return columns;
}

}  // namespace

const std::vector<PaymentColumn>& CardColumns() {
    // Built on the first call and kept until the program ends, so a reference to it stays valid
    // for as long as a layout needs it.
    static const std::vector<PaymentColumn> columns = withPersonColumns({
        {"CNP", 13.5, PaymentCell::Field, "CNP"},
        {"Cont card", 30, PaymentCell::Field, "ContPers"},
        {"Rest plata", 14, PaymentCell::Amount, nullptr, true},
    });
    return columns;
}

const std::vector<PaymentColumn>& NoCardColumns() {
    static const std::vector<PaymentColumn> columns = withPersonColumns({
        {"Rest plata", 14, PaymentCell::Amount, nullptr, true},
        {"Semnatura", 15, PaymentCell::Signature},
    });
    return columns;
}

Grid* ListOutputGrid() {
    if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
    return frm_Tabulor->xSgr_Lst1();
}

ListPage MeasureListPage(Grid* g) {
    ListPage p;
    p.rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(fLsDive, 0, 0, QStringLiteral("X")), spacing());
    p.rowsPerPage = int16_t(modLsUtils::GetRowsPerPageRH(fLsDive, g, p.rowHeight) - 1);
    // The override comes after the measurement and is taken as it is, without the one row held
    // back above.
    if (RowsPerPageOverride > 0) p.rowsPerPage = RowsPerPageOverride;
    return p;
}

QString BankListTitle(const QString& suffix) {
    return QStringLiteral("Lista de export ") + GetTitluSuma().toText() + suffix;
}

void RunBankList(const BankListPlan& plan) {
    // Declared first so that it is destroyed last, after the locals that work on the grid and the
    // records, and also on an early return or an exception.
    OutputUnload unload;
    Grid* g = outputGrid();
    modLsUtils::EnableGridCommands(g, false);
    BankListPieces pieces;
    pieces.where = GetExtraWhereDive();
    pieces.amount = GetCampSuma();
    pieces.condition = GetCondSuma();
    pieces.account = GetCampCont();
    rcsLsDive = plan.records(pieces);
    // A null set ends the list without a word here; FetchListRows, for one, has already shown its
    // own message when it returns null.
    if (!rcsLsDive) return;
    stravon::DBRecordset& rs = *rcsLsDive;
    if (rs.Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        // Said, not only shown on the status line: the list takes the employees whose
        // bank and account the clerk fills in among the supplementary personal data.
        QString bank = plan.titleSuffix.trimmed();
        // Turns a suffix such as " pt. X" into "X" for the message. An empty suffix, as when the
        // plan brings a full title, leaves the bank name out of the sentence.
        if (bank.startsWith(QLatin1String("pt."))) bank = bank.mid(3).trimmed();
        corvalt::host::HalmereMessageBox(
            kNoRows + QStringLiteral("\r\r") +
                QStringLiteral("In lista intra angajatii cu rest de plata care au completate, in Date personale, "
                               "F3 - Date suplimentare, banca%1 si contul personal.")
                    .arg(bank.isEmpty() ? QString() : QLatin1Char(' ') + bank),
            QStringLiteral("Corvalt"), 64);
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    std::vector<int32_t> pages;
    int16_t rowHeight = 0;
    {
        // Lives only in this block, so the busy state is over before the preview opens and waits
        // for the clerk.
        modLsStPl::amounts::BusyScope busy;
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        g->SetOption(6, 1, QString());
        const QFont font = modLsUtils::GetListFont(fLsDive);
        const ListPage page = MeasureListPage(g);
        rowHeight = page.rowHeight;
        PaymentListHeader(plan.columns);
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        modLsUtils::ClearListFooter(g, font);
        const int size = modLsStPl::amounts::HeaderSize(font);
        g->SetHeaderText(6, 2, plan.title.isEmpty() ? BankListTitle(plan.titleSuffix) : plan.title, size, true);
        g->SetHeaderText(7, 2, modLsStPl::amounts::MonthLine(), size, true);
        g->SetPCenter(false, true);
        BankListLayout layout(g, page.rowsPerPage, plan.columns);
        layout.walk(rs);
        // Copied out because the layout ends with this block.
        pages = layout.pages();
    }
    wfZorvexInterface::SetTextLCD(QString());
    LsPageRows = pages;
    g->SetRowHeight(-1, rowHeight);
    // The bank's file can be saved while the list is still shown; once saved there,
    // closing the preview does not offer it again. While the preview is up the key bar
    // is its own (F10 closes it), again once the file's questions and messages are
    // answered.
    bool saved = false;
    QMetaObject::Connection offer;
    // Connected before PrintPreview, which is what opens the preview. The handler holds plan,
    // pieces and saved by reference, so it must not outlive this call; the disconnect after the
    // preview sees to that.
    if (plan.exportStep && ExportOffered())
        offer = QObject::connect(g, &Grid::previewOpened, g, [&](corvalt::print::PreviewDialog* preview) {
            // The key bar's F10 action can be called after the preview is gone, so it holds a
            // guarded pointer and checks it first.
            const QPointer<corvalt::print::PreviewDialog> shown(preview);
            auto* keys = new corvalt::shell::DialogKeys(
                preview, {{10, QStringLiteral("Inchide"), [shown] {
                               if (shown) shown->reject();
                           }}},
                true);
            const QPointer<corvalt::shell::DialogKeys> bar(keys);
            keys->show();
            QObject::connect(preview, &QDialog::finished, keys, [keys] { keys->giveBack(); });
            preview->addCommand(QStringLiteral("Salvare fisier banca..."), QStringLiteral("btBankFile"), [&, bar] {
                plan.exportStep(pieces);
                saved = true;
                // The export step can outlast the key bar, so the bar is shown again only if it
                // still exists.
                if (bar) bar->show();
            });
        });
    g->PrintPreview(1, QString());
    QObject::disconnect(offer);
    // Runs after the preview when the command in it was not used. ExportOffered is not asked at
    // this point, so a step has to ask it itself, as the one set in LsDiveBanci does.
    if (plan.exportStep && !saved) plan.exportStep(pieces);
    modLsUtils::ClearListGrid(g);
}

// Returns null when the query throws corvalt::Error, after logging it and telling the user, so
// callers only have to test the pointer.
std::shared_ptr<stravon::DBRecordset> FetchListRows(const QString& sql, const QString& logText,
                                                    const QString& boxText, bool plainBox) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele."));
    wfZorvexInterface::SetBusy(true);
    try {
        int32_t affected = 0;
        auto rs = DBConn->Execute(sql, affected, 0);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse."));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(logText, QString::number(e.number()) + QStringLiteral("] - ") + e.description());
        // Busy is switched off before the message box opens, so the box does not wait for an
        // answer under a busy display.
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la obtinerea datelor"));
        if (plainBox)
            corvalt::host::HalmereMessageBox(boxText, QStringLiteral("Corvalt"), 0);
        else
            wfCommon::MsgBoxEx(boxText, QString::number(e.number()) + QStringLiteral(" - ") + e.description(), 0,
                               QString(), 0);
        return nullptr;
    }
}

bool ExportOffered() {
    // With GCf_AccLimLM below 1 the export is open to everyone; from 1 up, AccesLM has to hold.
    return GCf_AccLimLM < 1 || AccesLM;
}

bool AskYes(const QString& text, int32_t flags) {
    // Any answer other than Yes counts as no.
    return corvalt::host::HalmereMessageBox(text, QStringLiteral("Corvalt"), flags) == corvalt::host::IDYES;
}

QString AccessLimits() {
    return modLsStPl::AccessWhere(modLsStPl::SessionAccess());
}

// Builds the condition for the exported file, which may differ from that of the list on screen.
// With no extra filter nothing is asked. Yes adds the window's filter; any other answer leaves it
// out but still adds the session's access limits. The pieces are joined as plain text, so each one
// has to fit directly behind the one before.
QString FileCondition(const BankListPieces& p) {
    if (p.where.trimmed().isEmpty()) return p.condition;
    if (AskYes(QStringLiteral("Doriti filtrarea si in fisierul exportat?"), 292)) return p.condition + p.where;
    return p.condition + AccessLimits();
}

// Gives a fresh table that points to the modExBanci export functions. A writer added to
// BankWriters has to be assigned here too, or it keeps what its declaration gives it.
BankWriters BankWriters::Standard() {
    BankWriters w;
    w.BancPost = &modExBanci::Exp_BancPost;
    w.BancING = &modExBanci::Exp_BancING;
    w.BancaRomaneasca = &modExBanci::Exp_BancaRomaneasca;
    w.Unicredit = &modExBanci::Exp_Unicredit;
    w.Reif = &modExBanci::Exp_Reif;
    w.BRD = &modExBanci::Exp_BRD;
    w.BRD_2014 = &modExBanci::Exp_BRD_2014;
    w.BRD_2019_txt = &modExBanci::Exp_BRD_2019_txt;
    w.BRDVISA_2019_txt = &modExBanci::Exp_BRDVISA_2019_txt;
    w.BRDSiVISA_2019_txt = &modExBanci::Exp_BRDSiVISA_2019_txt;
    w.BRDOrdine = &modExBanci::Exp_BRDOrdine;
    w.BCR_TXT_N = &modExBanci::Exp_BCR_TXT_N;
    w.BTra = &modExBanci::Exp_BTra;
    w.BT_Excel = &modExBanci::Exp_BT_Excel;
    w.BRD_CSV = &modExBanci::Exp_BRD_CSV;
    w.Patria_CSV = &modExBanci::Exp_Patria_CSV;
    w.RaifNou = &modExBanci::Exp_RaifNou;
    return w;
}

BankWriters& Writers() {
    // One table for the whole program, filled on the first call. It is handed out by a reference
    // that can be written to, so an entry replaced by one caller stays replaced for the later
    // ones.
    static BankWriters writers = BankWriters::Standard();
    return writers;
}

}  // namespace corvalt::lists::modLsDive
