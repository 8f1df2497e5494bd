// The bank payment lists: the persons of the month paid through a bank, grouped by
// payment commission and work place with their totals, page breaks and signatures,
// previewed in the list output window and followed by the offer of the bank's
// transfer file. Every bank's list runs the one procedure here with its own record
// set, title and export step; the banks' own parts are in BankExportLists.h.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace stravon {
class DBRecordset;
}

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsDive {

// The query pieces a list is built on, read from the window once per list.
struct BankListPieces {
    QString amount;     // GetCampSuma
    QString condition;  // GetCondSuma: empty or " AND ..."
    QString where;      // GetExtraWhereDive: the window's filters and the access limits
    QString account;    // GetCampCont
};

// What a column of a payment list shows in a person's row.
enum class PaymentCell {
    Indent,     // nothing: room for the group rows' indent
    Number,     // the person's number in the group
    Name,       // Nume_Pren, trimmed
    Field,      // the record set's field `field` as it stands
    Amount,     // RestPlata; the group totals stand in this column too
    Signature,  // a line to sign on
};

// One column of a list: its caption over the two header rows (null: under the caption
// of the column before), its width in characters, what it shows, right-aligned or not.
struct PaymentColumn {
    const char* caption;
    double width;
    PaymentCell cell;
    const char* field = nullptr;
    bool right = false;
};

// The columns of the export lists: number, name, employee, CNP, card account, amount.
// The group rows write their texts over the first five columns (the indents, the
// number, the name and the employee), which every list keeps.
const std::vector<PaymentColumn>& CardColumns();
// The columns of the list of those paid without a card: the amount, then a place to sign.
const std::vector<PaymentColumn>& NoCardColumns();

// What one bank's list gives the procedure.
struct BankListPlan {
    // The list's columns; a bank whose list shows one more shows it by one row here.
    std::vector<PaymentColumn> columns = CardColumns();
    QString titleSuffix;  // " pt. Banca Romaneasca"
    QString title;        // the whole title of line 6 in place of the export list's, when given
    std::function<std::shared_ptr<stravon::DBRecordset>(const BankListPieces&)> records;
    // After the preview; empty: no export step.
    std::function<void(const BankListPieces&)> exportStep;
};

// The columns and the two header rows in the list output window's grid.
void PaymentListHeader(const std::vector<PaymentColumn>& columns);
// The list output window's grid, loaded on first use.
corvalt::print::TabulorGrid* ListOutputGrid();
// The list's row height and the rows of a printed page (the override when set).
struct ListPage {
    int16_t rowHeight = 0;
    int16_t rowsPerPage = 0;
};
ListPage MeasureListPage(corvalt::print::TabulorGrid* grid);
// The list: record set, layout, preview, export step, the grid cleared and the list
// output window unloaded.
void RunBankList(const BankListPlan& plan);

// Rows per page of the lists laid out from now on in place of those measured on the
// page (0: measured), for a list laid out for a page of known size.
extern int16_t RowsPerPageOverride;

// The list output window unloaded and the list's record set released.
void UnloadListOutput();

// The title of page-header line 6: "Lista de export " + the amount's title word + suffix.
QString BankListTitle(const QString& suffix);

// The frame of the lists' record-set routines: the statement run with the wait texts;
// a failure logged ("<logText>" with the number and description as context), the
// status "Eroare la obtinerea datelor" and a box with `boxText`; null then.
// `plainBox`: the box is a plain OK box "Corvalt" without the error's line.
std::shared_ptr<stravon::DBRecordset> FetchListRows(const QString& sql, const QString& logText,
                                                    const QString& boxText, bool plainBox = false);

// ---- the export step ----

// True when the unit does not limit employees by work place or the user may see
// every work place.
bool ExportOffered();
// A Yes/No question "Corvalt" (flags 36, or 292 with No as the default); true on Yes.
bool AskYes(const QString& text, int32_t flags = 36);
// The condition handed to a writer: the amount's extra condition, then the WHERE
// text when the clerk keeps the filters in the file ("Doriti filtrarea si in
// fisierul exportat?", asked only when the WHERE text is not blank), else the
// user's access limits alone, which always reach the file.
QString FileCondition(const BankListPieces& p);
// The user's access limits (the VIP employees and the work places) as conditions.
QString AccessLimits();

// The transfer-file writers the export steps call, replaceable (a test records the
// calls); by default those of modExBanci.
struct BankWriters {
    using Plain = std::function<int16_t(const QString& amount, const QString& condition)>;
    using WithAccount = std::function<int16_t(const QString& amount, const QString& account, const QString& condition)>;
    Plain BancPost, BancING, BancaRomaneasca, Unicredit, Reif;
    Plain BRD, BRD_2014, BRD_2019_txt, BRDVISA_2019_txt, BRDSiVISA_2019_txt, BRDOrdine;
    std::function<int16_t(const QString& amount, const QString& condition, const QString& kind)> BCR_TXT_N;
    WithAccount BTra, BT_Excel;
    std::function<int16_t(const QString& amount, const QString& condition, int16_t allBanks, const QString& payerBank,
                          const QString& payerAccount)>
        BRD_CSV;
    Plain Patria_CSV, RaifNou;
    static BankWriters Standard();
};
BankWriters& Writers();

}  // namespace corvalt::lists::modLsDive
