#include "lists/debts/DebtListFrame.h"

#include <QDate>
#include <QDateEdit>
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::debtlist {

namespace amounts = modLsStPl::amounts;

QPointer<QWidget> frmLsDato;

namespace {

const QString kGrandTotal = QStringLiteral("TOTAL RETNERI / DATORII");

}  // namespace

QWidget* window() {
    if (!frmLsDato) frmLsDato = modApp::WindowInstance(kWindowName);
    if (!frmLsDato)
        throw corvalt::Error(91, QStringLiteral("modLsDato"), QStringLiteral("Fereastra listei lipseste"));
    return frmLsDato.data();
}

WindowControls controls() {
    return WindowControls(window());
}

Grid* grid() {
    auto* g = window()->findChild<Grid*>(QStringLiteral("xSgr_Lst1"));
    if (!g) throw corvalt::Error(730, QStringLiteral("modLsDato"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// A check box counts as ticked when its value is above 0.
bool ticked(const QString& name) {
    const Value v = controls().Value(name);
    return !v.isNull() && !v.isEmpty() && v.toDouble() > 0;
}
bool level(int i) {
    return ticked(element("x_Niv", i));
}
bool pageBreakAfterGroups() {
    return ticked(element("x_SaltSemn", 0));
}

// The whole number at the start of a code text; 0 for an empty or non-numeric text.
long long leadingCode(const QString& text) {
    return static_cast<long long>(modGenerals::Val(text.trimmed()));
}

// A combo's chosen code, or nothing.
bool comboChoice(const QString& combo, QString& code) {
    const Value id = controls().ID(combo);
    if (id.isNull() || id.isEmpty()) return false;
    const QString t = id.toText().trimmed();
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    if (!ok || n == -1) return false;
    code = QString::number(n);
    return true;
}

void untick(const QString& check) {
    const WindowControls w = controls();
    if (w.Value(check).toDouble() != 0) w.SetValue(check, Value(int32_t(0)));
}

// The month index of one of the window's month pickers (the day plays no part).
int pickedMonth(const char* picker) {
    const auto* edit = window()->findChild<QDateEdit*>(QLatin1String(picker));
    if (!edit) throw corvalt::Error(730, QStringLiteral("modLsDato"), QLatin1String(picker) + QStringLiteral(" lipseste"));
    return edit->date().year() * 12 + edit->date().month();
}

QString pickedMonthText(const char* picker) {
    const int index = pickedMonth(picker) - 1;
    return modGenerals::LunAn(index % 12 + 1, index / 12, QStringLiteral("."));
}

std::shared_ptr<stravon::DBRecordset> fetch(const QString& getter, const QString& sql) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare obtinere recordset modLsDato::") + getter,
                        QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description());
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului de datorii/retineri"), QString(), 0,
                           QString(), 0);
        return nullptr;
    }
}

// The six amounts of a row: owed, paid, balance, planned, withheld, arrears.
std::array<Currency, 6> sixOf(const std::array<Currency, 4>& a) {
    return {a[0], a[1], a[0] - a[1], a[2], a[3], a[2] - a[3]};
}

Currency amountOf(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

std::array<Currency, 4> recordAmounts(stravon::DBRecordset& rs) {
    return {amountOf(rs, "Tot_Dato"), amountOf(rs, "Tot_Plat"), amountOf(rs, "Rata_Plan"), amountOf(rs, "Rata_Plat")};
}

QString dateText(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.type() == Value::Type::String) {
        const QDate d = QDate::fromString(v.toText().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toText();
    }
    return corvalt::Format(v, QStringLiteral("dd/mm/yyyy"));
}

QString text(stravon::DBRecordset& rs, const char* field) {
    return rs.GetFldAsString(QLatin1String(field)).trimmed();
}

void Frame::measure() {
    w = window();
    g = grid();
    format = amounts::AmountFormat();
    font = modLsUtils::GetListFont(w);
    const double textHeight = modLsUtils::GetTextHeight(w, 0, 0, QStringLiteral("X"));
    rowHeight = modLsUtils::CalcRowHeight(textHeight, amounts::Spacing(lists::ListWindow(w)));
    charWidth = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
    g->SetLandscape(modLsUtils::IsLandscape(w));
    breakAfterGroups = pageBreakAfterGroups();
}

void Frame::start(int16_t rowsPerPage) {
    perPage = rowsPerPage;
    rowsLeft = int16_t(perPage - 3);
    modLsUtils::SetPageMargins(g);
    modLsUtils::SetListHeader(g, font);
    modLsUtils::SetListFooter(g, font);
}

void Frame::titles(const QString& title) {
    modLsUtils::EnableGridCommands(g, false);
    const int size = amounts::HeaderSize(font);
    g->SetHeaderText(4, 2, title, size, true);
    g->SetHeaderText(5, 2, amounts::MonthLine(), size, true);
}

int Frame::last() const {
    return g->GetRowCount();
}

int Frame::row(int needed, int takes) {
    const int r = g->GetRowCount() + 1;
    if (rowsLeft < needed) {
        g->SetPageBreak(2, r, true);
        pageStart = r;
        rowsLeft = int16_t(perPage - 3);
    }
    g->InsertRows(r, 1);
    g->SetRowHeight(r, rowHeight);
    rowsLeft = int16_t(rowsLeft - takes);
    return r;
}

void Frame::groupEnd() {
    if (!breakAfterGroups) return;
    pages.push_back(pageStart);
    pageStart = g->GetRowCount() + 1;
    g->SetPageBreak(2, pageStart, true);
    rowsLeft = int16_t(perPage - 3);
}

void Frame::amountsAt(int r, int firstCol, const std::array<Currency, 6>& values) {
    for (int i = 0; i < 6; ++i) g->SetCellValue(r, firstCol + i, corvalt::Format(Value(values[size_t(i)]), format));
}

void Frame::number(int r, int n) {
    g->SetCellValue(r, 2, QString::number(n));
    g->SetCoveredCellsRowCol(r, 2, r, 3);
    g->SetCellAlignment(0, 0, r, 2, 2);
}

void Frame::rule(int r, int c1, int c2, int side, int width) {
    g->SetBordersWidth(r, c1, r, c2, side, width);
}

void Frame::width(int col, int characters) {
    g->SetColWidth(col, int(characters * charWidth + 0.5));
}

void Frame::close() {
    g->SetBatchDraw(false);
    pages.push_back(pageStart);
    wfZorvexInterface::SetBusy(false);
    amounts::Preview(g, pages);
}

// The start of every header: the list font, the grid's own heading row and column
// hidden, the columns and the two header rows appended and repeated on each page.
void beginHeader(Frame& f, int columns, int32_t rowHeight) {
    f.g->SetTextFont(3, 0, 0, f.font);
    f.g->Clear(3);
    f.g->HideCols(0, 0, true);
    f.g->HideRows(0, 0, true);
    f.g->InsertCols(f.g->GetColCount() + 1, columns);
    f.g->InsertRows(f.g->GetRowCount() + 1, 2);
    f.g->SetRowHeight(1, int(rowHeight));
    f.g->SetRowHeight(2, int(rowHeight));
    f.g->SetFrozenRows(2, 2);
}

// A caption over both header rows, with a heavy line above and below.
void single(Frame& f, int col, const QString& caption, int characters, int align) {
    f.g->SetCellValue(1, col, caption);
    f.g->SetCoveredCellsRowCol(1, col, 2, col);
    f.g->SetBordersWidth(1, col, 1, col, 2, 2);
    f.g->SetBordersWidth(2, col, 2, col, 4, 2);
    f.width(col, characters);
    if (align >= 0) f.g->SetCellAlignment(1, 0, 0, col, align);
}

// A group caption over three sub-captions.
void group(Frame& f, int col, const QString& caption, const char* const subs[3]) {
    f.g->SetCellValue(1, col, caption);
    f.g->SetCoveredCellsRowCol(1, col, 1, col + 2);
    f.g->SetBordersWidth(1, col, 1, col + 2, 2, 2);
    f.g->SetBordersWidth(1, col, 1, col + 2, 4, 1);
    f.g->SetBordersWidth(1, col + 2, 1, col + 2, 3, 1);
    for (int i = 0; i < 3; ++i) {
        f.g->SetCellValue(2, col + i, QLatin1String(subs[i]));
        f.width(col + i, 12);
        f.g->SetCellAlignment(1, 0, 0, col + i, 2);
    }
    f.g->SetBordersWidth(2, col, 2, col + 2, 4, 2);
    f.g->SetBordersWidth(2, col + 2, 2, col + 2, 3, 1);
}

void numberCaption(Frame& f) {
    f.g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
    f.g->SetCoveredCellsRowCol(1, 1, 2, 3);
    f.g->SetBordersWidth(1, 1, 1, 3, 2, 2);
    f.g->SetBordersWidth(2, 1, 2, 3, 4, 2);
    f.width(1, 1);
    f.width(2, 1);
    f.width(3, 6);
    f.g->SetCellAlignment(1, 0, 0, 1, 2);
}

void headerFailed(const char* writer, const corvalt::Error& e) {
    Host().logError(amounts::Bracketed(e), QStringLiteral("frm_CfgLstDato::") + QLatin1String(writer));
}

// The frame a header writer draws on when called on its own.
Frame headerFrame() {
    Frame f;
    f.measure();
    return f;
}

// The grand total of a list whose last `amounts` columns hold amounts: the label
// over the columns before them, a heavy rule above; gives the row.
int grandTotalLabel(Frame& f, int amounts) {
    const int lastCol = f.g->GetColCount();
    const int r = f.row();
    f.g->SetCellValue(r, 1, kGrandTotal);
    f.g->SetCoveredCellsRowCol(r, 1, r, lastCol - amounts);
    f.g->SetCellAlignment(0, 0, r, 1, 0);
    f.rule(r - 1, 1, lastCol, 4, 2);
    return r;
}

// Text fields of the record in the columns from `first` on.
void textCells(Frame& f, int r, stravon::DBRecordset& rs, int first, std::initializer_list<const char*> fields) {
    for (const char* field : fields) f.g->SetCellValue(r, first++, text(rs, field));
}

// The grand total: the label over column 1 to last-6, the six amounts.
void grandTotalRow(Frame& f, int lastCol, const std::array<Currency, 4>& sums) {
    const int r = grandTotalLabel(f, 6);
    f.amountsAt(r, lastCol - 5, sixOf(sums));
}

// Runs a builder's body inside the frame's failure handling. After a failure the
// grid is emptied and LsPageRows cleared, so that no page event works from a list
// that was never finished.
void build(const char* builder, bool failureBox, const std::function<void()>& body) {
    Grid* g = nullptr;
    try {
        g = grid();
        body();
    } catch (const corvalt::Error& e) {
        Host().logError(amounts::Bracketed(e), QStringLiteral("frm_CfgLstDato::") + QLatin1String(builder));
        if (failureBox)
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei ..."), e.numberAndDescription(), 16,
                               QStringLiteral("Corvalt"), 0);
        wfZorvexInterface::SetBusy(false);
        LsPageRows.reset();
        if (g) {
            g->SetBatchDraw(false);
            modLsUtils::ClearListGrid(g);
        }
    }
}

// Frame steps 1 to 3: the record set, or false when there is nothing to draw.
bool fetched(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!rs) return false;
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(amounts::kNoRows);
        return false;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse, se genereaza lista..."));
    wfZorvexInterface::SetBusy(true);
    return true;
}

}  // namespace corvalt::lists::debtlist
