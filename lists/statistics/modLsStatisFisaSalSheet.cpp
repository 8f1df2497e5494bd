// The pay-history sheet, per month (type 254) or centralised (type 255): the frame,
// the person lines, the page accounting with the pages that carry the signature
// footer, the titles and the running sums of the centralised band.
#include <algorithm>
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
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

using Grid = corvalt::print::TabulorGrid;

bool ticked(const WindowControls& w, const QString& name) {
    return w.Value(name).toDouble() != 0;
}

bool comboChosen(const WindowControls& w, const QString& name) {
    const Value id = w.ID(name);
    return !(id.isNull() || id.isEmpty()) && id.toText().trimmed() != QLatin1String("-1");
}

Value fieldValue(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(name)->Value();
}

// A null or empty Marca reads as 0. The loops find the end of a person only by comparing this
// number with marca_, so the rows of one person must come one after the other.
int64_t marcaOf(stravon::DBRecordset& rs) {
    const Value v = fieldValue(rs, "Marca");
    return v.isNull() || v.isEmpty() ? 0 : int64_t(v.toDouble());
}

// Judged on the value in the current row, so the recordset must stand on a row. Dates and the unit
// code COD_UNIT are left out because their sum would mean nothing; upper-casing the name makes
// that test independent of its case.
bool summed(const stravon::DBField& f) {
    const Value v = f.Value();
    return v.isNumeric() && !v.isDate() && f.Name().toUpper() != QLatin1String("COD_UNIT");
}

// The page counters of one sheet.
struct Pages {
    Grid* grid;
    int32_t rowsPerPage;
    // The last row written; the next line or band starts at current + 1. It begins at 6 because
    // draw puts the first person line there before either loop runs.
    int32_t current = 6;
    int32_t pageStart = 6;
    int32_t rowsLeft = 0;
    std::vector<int32_t> starts = {};
    // The grid holds the rows up to `last`. It grows by doubling, so that a long
    // sheet adds its rows in a few steps; what is left over goes at the end.
    void reserve(int32_t last) {
        // With 6 rows and last = 11 this adds max(5, 6) = 6 rows, giving 12; with 5000 rows and
        // last = 5004 it adds 4096. The cap keeps a long sheet from doubling without limit, and
        // max makes sure that last is reached.
        const int have = grid->GetRowCount();
        if (have < last) grid->InsertRows(have + 1, std::max(last - have, std::min(have, 4096)));
    }
    void trim() {
        if (grid->GetRowCount() > current) grid->DeleteRows(current + 1, grid->GetRowCount());
    }
    // A new page before the row after the current one.
    void breakAfterCurrent(int32_t left) {
        grid->SetPageBreak(2, current + 1, true);
        pageStart = current + 1;
        rowsLeft = left;
    }
};

class Sheet {
public:
    explicit Sheet(bool centralised) : centralised_(centralised) {}
    void Run();

private:
    void draw(stravon::DBRecordset& rs);
    void titles();
    void loopMonths(stravon::DBRecordset& rs, Pages& p);
    void loopPersons(stravon::DBRecordset& rs, Pages& p);

    bool centralised_;
    Grid* grid_ = nullptr;
    QFont font_;
    int16_t rowHeight_ = 0;
    bool eachPerson_ = false;
    int16_t months_ = 0;
    int32_t number_ = 1;
    int64_t marca_ = 0;
    BandFailures failures_;
};

void Sheet::titles() {
    const int size = int(std::lround(font_.pointSizeF() > 0 ? font_.pointSizeF() : 8.25));
    const QString filter = FilterTextFisaSal();
    grid_->SetHeaderText(3, 2, TitleFisaSal(), size, true);
    grid_->SetHeaderText(4, 2, PeriodFisaSal() + filter, size, true);
}

// Writes one band of four rows for each record, that is for each month, and a person line whenever
// Marca changes. The first person line is already in row 6 and marca_ holds that person, so the
// first record does not count as a change.
void Sheet::loopMonths(stravon::DBRecordset& rs, Pages& p) {
    // Five rows of a page are not available to lines and bands, just as rows 1 to 5 lie above the
    // first person line. With 40 rows a page, full is 35.
    const int32_t full = p.rowsPerPage - 5;
    while (!rs.Eof()) {
        const int64_t marca = marcaOf(rs);
        if (marca != marca_) {
            if (eachPerson_) {
                p.starts.push_back(p.pageStart);
                if (p.rowsLeft > 0) p.grid->SetPageBreak(2, p.current + 1, true);
                p.pageStart = p.current + 1;
                p.rowsLeft = full;
            }
            if (p.rowsLeft < 1) p.breakAfterCurrent(full);
            ++number_;
            p.reserve(p.current + 5);
            CapPersFisaSal(rs, grid_, p.current + 1, rowHeight_, number_);
            if (p.rowsLeft == 1) {
                p.pageStart = p.current + 1;
                p.rowsLeft = full;
            } else {
                --p.rowsLeft;
            }
            marca_ = marca;
            ++p.current;
        }
        // With 40 rows a page, 34 are free after the first person line. Eight bands leave 2, so
        // the ninth month opens a new page; its repeated person line takes one row, which is why
        // 40 - 6 = 34 are left and not 35. number_ stays the same, as the person has not changed.
        if (p.rowsLeft < 4) {
            // The band does not fit: a new page, the person line again.
            p.breakAfterCurrent(p.rowsPerPage - 6);
            p.reserve(p.current + 5);
            CapPersFisaSal(rs, grid_, p.current + 1, rowHeight_, number_);
            ++p.current;
        }
        modApp::WriteExecLog(QStringLiteral("PersLeiFisaSal"));
        p.reserve(p.current + 4);
        PersLeiFisaSal(rs, grid_, p.current + 1, rowHeight_, &failures_);
        modApp::WriteExecLog(QStringLiteral("SumFisaSalCen"));
        p.current += 4;
        rs.MoveNext();
        p.rowsLeft -= 4;
    }
}

// A centralised band is written only when its person has ended, since the sums are complete only
// then. Each month row is just added up; a change of Marca writes the band of the previous person,
// then the line of the new one. The last person has no following row, so his band is written after
// the loop.
void Sheet::loopPersons(stravon::DBRecordset& rs, Pages& p) {
    const int32_t full = p.rowsPerPage - 5;
    int32_t t = p.rowsLeft;
    while (!rs.Eof()) {
        t = p.rowsLeft;
        const int64_t marca = marcaOf(rs);
        if (marca != marca_) {
            // The band of the person who ended, from his last month row.
            rs.MovePrevious();
            p.reserve(p.current + 5);
            PersLeiFisaSalCen(rs, grid_, p.current + 1, rowHeight_, months_, &failures_);
            // The sums live on the fields, not on the rows, so they must be cleared after the band
            // is written and before the new person's first row is added.
            ResetSumFisaSalCen(rs, 1);
            p.current += 4;
            rs.MoveNext();
            SumFisaSalCen(rs, 1);
            // t is the room before the band and v the room after it. With 40 rows a page and no
            // page per person, each person takes five rows, so the room goes 34, 29, 24 and so on
            // down to 4; then v is 0, a new page starts with 35 and the person line leaves 34.
            int32_t v = t - 4;
            if (eachPerson_) {
                p.starts.push_back(p.pageStart);
                if (t - 4 > 0) p.grid->SetPageBreak(2, p.current + 1, true);
                p.pageStart = p.current + 1;
                v = full;
            }
            if (v < 1) {
                p.grid->SetPageBreak(2, p.current + 1, true);
                p.pageStart = p.current + 1;
                v = full;
            }
            ++number_;
            CapPersFisaSal(rs, grid_, p.current + 1, rowHeight_, number_);
            if (v == 1) {
                p.pageStart = p.current + 1;
                p.rowsLeft = full;
            } else {
                p.rowsLeft = v - 1;
            }
            marca_ = marca;
            ++p.current;
        } else {
            SumFisaSalCen(rs, 1);
        }
        // Keeps a band of four rows from being split: the break falls after the person line, and
        // his band opens the next page. With rowsLeft back at full, his further month rows do not
        // break once more.
        if (p.rowsLeft < 4) p.breakAfterCurrent(full);
        rs.MoveNext();
    }
    // The loop ended past the last record; the band takes its person from the current row, so the
    // recordset goes back to a real one.
    rs.MoveLast();
    if (t < 1) {
        p.grid->SetPageBreak(2, p.current + 1, true);
        p.pageStart = p.current + 1;
    }
    p.reserve(p.current + 4);
    PersLeiFisaSalCen(rs, grid_, p.current + 1, rowHeight_, months_, &failures_);
    if (eachPerson_) p.starts.push_back(p.pageStart);
    p.current += 4;
}

void Sheet::draw(stravon::DBRecordset& rs) {
    QWidget* window = Window();
    const WindowControls w(window);
    grid_ = ListGrid();
    modLsUtils::EnableGridCommands(grid_, false);
    // The sums of the centralised bands are kept as field properties, which must exist before the
    // first SumFisaSalCen in loopPersons.
    if (centralised_) AddLevelProps(rs, 1);
    font_ = modLsUtils::GetListFont(window);
    grid_->SetLandscape(modLsUtils::IsLandscape(window));
    rowHeight_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(window, 0, 0, QStringLiteral("X")),
                                           modGenerals::Val(w.Value(QStringLiteral("DBcb_Spat")).toText()));
    grid_->SetMargins(0, std::floor(modGenerals::Val(w.Text(QStringLiteral("dbtx_margS")))), 0,
                      std::floor(modGenerals::Val(w.Text(QStringLiteral("dbtx_margJ")))));
    grid_->SetHeaderFooterMargins(0, 0);
    Pages p{grid_, modLsUtils::GetRowsPerPageNoHF(window, grid_, rowHeight_)};
    CapLsStatisFisaSal(rs, rowHeight_);
    modLsUtils::SetListHeader(grid_, font_);
    modLsUtils::ClearListFooter(grid_, font_);

    eachPerson_ = ticked(w, WindowControls::ElementName(QStringLiteral("x_SaltSemn"), 0));
    months_ = int16_t(std::nearbyint(modGenerals::Val(w.Text(QStringLiteral("DBtx_LuniCum")))));
    p.starts = {6};
    marca_ = marcaOf(rs);
    number_ = 1;
    CapPersFisaSal(rs, grid_, 6, rowHeight_, 1);
    p.rowsLeft = p.rowsPerPage - 6;

    grid_->SetAutoRefresh(false);
    if (!centralised_) grid_->SetRepaint(false);
    grid_->SetBatchDraw(true);
    titles();
    if (centralised_)
        loopPersons(rs, p);
    else
        loopMonths(rs, p);
    p.trim();
    grid_->SetBordersWidth(p.current, 2, p.current, grid_->GetColCount(), 4, 1);
    // The last page is recorded even without a page per person. The same row can occur twice: on a
    // sheet of one page without a page per person the list is 6, 6.
    p.starts.push_back(p.pageStart);
    LsPageRows = p.starts;
    grid_->SetBatchDraw(false);
    if (!centralised_) grid_->SetRepaint(true);
}

void Sheet::Run() {
    const QString routine = centralised_ ? QStringLiteral("LsStatisFisaSalCen") : QStringLiteral("LsStatisFisaSal");
    OthersUtils::TraceIn(routine, QStringLiteral("modLsStatis"));
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se aduc datele..."));
    std::shared_ptr<stravon::DBRecordset> rs = GetRcsFisaSal();
    if (!rs) {
        wfZorvexInterface::SetTextLCD(QString());
        OthersUtils::TraceOut(routine, QStringLiteral("modLsStatis"));
        return;
    }
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        OthersUtils::TraceOut(routine, QStringLiteral("modLsStatis"));
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se genereaza lista..."));
    wfZorvexInterface::SetBusy(true);
    try {
        draw(*rs);
    } catch (const corvalt::Error& e) {
        // A sheet that could not be drawn is not shown half-made.
        if (grid_) {
            // grid_ is null when the error came before draw had fetched the grid. Otherwise the
            // switches that draw may have turned off are put back, whichever of them it had
            // reached.
            grid_->SetBatchDraw(false);
            grid_->SetRepaint(true);
            grid_->SetAutoRefresh(true);
        }
        LsPageRows.reset();
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        const QString text = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(text, QStringLiteral("modLsStatis::") + routine);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - modLsStatis::") + routine, text, 16,
                           QStringLiteral("Corvalt"), 0);
        if (grid_) modLsUtils::ClearListGrid(grid_);
        OthersUtils::TraceOut(routine, QStringLiteral("modLsStatis"), 1);
        return;
    }
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    if (failures_.count > 0) {
        // Partial figures are not to be read as complete.
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - modLsStatis::PersLeiFisaSal"),
                           failures_.first + QStringLiteral(" (benzi incomplete: %1)").arg(failures_.count), 16,
                           QStringLiteral("Corvalt"), 0);
    }
    grid_->SetAutoRefresh(true);
    grid_->PrintPreview(1, QString());
    LsPageRows.reset();
    modLsUtils::ClearListGrid(grid_);
    OthersUtils::TraceOut(routine, QStringLiteral("modLsStatis"));
}

const Registration perMonth(254, -1, [](int) { LsStatisFisaSal(); });
const Registration perPeriod(255, -1, [](int) { LsStatisFisaSalCen(); });

}  // namespace

void CapPersFisaSal(stravon::DBRecordset& rs, Grid* grid, int32_t row, int16_t rowHeight, int32_t number) {
    // draw calls this for row 6 without a reserve, so missing rows are added here; for the calls
    // from the loops the rows are already there.
    if (grid->GetRowCount() < row) grid->InsertRows(grid->GetRowCount() + 1, row - grid->GetRowCount());
    grid->SetRowHeight(row, rowHeight);
    grid->SetCellValue(row, 3, QString::number(number));
    grid->SetCoveredCellsRowCol(row, 3, row, 4);
    grid->SetCellAlignment(0, 0, row, 3, 2);
    grid->SetCellValue(row, 5, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    grid->SetCoveredCellsRowCol(row, 5, row, 10);
    const QString marca = QString::number(marcaOf(rs));
    grid->SetCellValue(row, 11, marca);
    grid->SetCellAlignment(0, 0, row, 11, 2);
    grid->SetCellValue(row, 12, rs.GetFldAsString(QStringLiteral("CNP")));
    grid->SetCoveredCellsRowCol(row, 12, row, 14);
    grid->SetCellAlignment(0, 0, row, 12, 1);
    grid->SetBordersWidth(row - 1, 2, row - 1, grid->GetColCount(), 4, 1);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + marca);
}

// Gives every field the properties Level1, Level2 and so on, starting at 0. SumFisaSalCen and
// ResetSumFisaSalCen reach them by position, level 1 at index 0, so they must be added once, in
// this order and before the first sum.
void AddLevelProps(stravon::DBRecordset& rs, int16_t levels) {
    for (int16_t i = 1; i <= levels; ++i)
        for (int k = 0; k < rs.Fields()->Count(); ++k)
            rs.Fields()->Item(k)->AddProperty(QStringLiteral("Level") + QString::number(i), Value(int16_t(0)));
}

void SumFisaSalCen(stravon::DBRecordset& rs, int16_t level) {
    for (int k = 0; k < rs.Fields()->Count(); ++k) {
        const auto& f = rs.Fields()->Item(k);
        if (!summed(*f)) continue;
        // The sum stays on the field while the recordset moves. With 100 in one month and 120 in
        // the next, the property goes from 0 to 100 to 220.
        auto prop = f->Properties()->Item(Value(int32_t(level - 1)));
        prop->setValue(Value(f->Value().toDouble() + prop->Value().toDouble()));
    }
}

void ResetSumFisaSalCen(stravon::DBRecordset& rs, int16_t level) {
    for (int k = 0; k < rs.Fields()->Count(); ++k) {
        const auto& f = rs.Fields()->Item(k);
        if (!summed(*f)) continue;
        f->Properties()->Item(Value(int32_t(level - 1)))->setValue(Value(int16_t(0)));
    }
}

QString TitleFisaSal() {
    const WindowControls w(Window());
    if (ticked(w, QStringLiteral("DBCheckPePerioada"))) return QStringLiteral("Fisa de salarizare pe perioada ");
    return QStringLiteral("Fisa de salarizare pe ") + w.Text(QStringLiteral("DBtx_LuniCum")) + QStringLiteral(" luni");
}

QString PeriodFisaSal() {
    const WindowControls w(Window());
    if (ticked(w, QStringLiteral("DBCheckPePerioada"))) {
        const auto monthYear = [](const char* picker) {
            // The picked month comes as year * 12 + month. Taking 1 off first keeps December in
            // its own year: 2023 * 12 + 12 = 24288 becomes 24287, which gives month 11 + 1 = 12
            // and year 24287 / 12 = 2023.
            const int index = PickedMonthFisaSal(picker) - 1;
            return QString::number(index % 12 + 1) + QLatin1Char('/') + QString::number(index / 12);
        };
        return monthYear("m_DeLa") + QStringLiteral(" --- ") + monthYear("m_PanaLa");
    }
    const int n = int(std::nearbyint(modGenerals::Val(w.Text(QStringLiteral("DBtx_LuniCum")))));
    // Goes n months back from the working month, which itself counts only when its box is ticked.
    // For March 2024 and n = 12, 24291 - 12 - 1 = 24278 gives 03.2023; with the box ticked, 24279
    // gives 04.2023. s is already the month index less 1, hence the + 1 on the month.
    const int s = GCf_A_s * 12 + GCf_L_s - n - (ticked(w, QStringLiteral("DBck_InclusLC")) ? 0 : 1);
    // A month index counts from 1: its whole twelfths give the year, the rest the month.
    const int year = s / 12;
    const int month = s % 12 + 1;
    return QStringLiteral("incepand cu luna : ") + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
           QLatin1Char('.') + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString FilterTextFisaSal() {
    const WindowControls w(Window());
    QString s;
    const auto shown = [&](const char* name) { return w.Value(QLatin1String(name)).toText().trimmed(); };
    if (comboChosen(w, QStringLiteral("DBcb_SSect"))) s += QStringLiteral("  Sectia: ") + shown("DBcb_SSect");
    if (comboChosen(w, QStringLiteral("DBcb_Functia"))) s += QStringLiteral("  Functia: ") + shown("DBcb_Functia");
    const auto filter = [&](int i) { return ticked(w, WindowControls::ElementName(QStringLiteral("ck_Filt"), i)); };
    if (filter(1)) s += QStringLiteral("  Loc munca: ") + w.Text(QStringLiteral("DBtx_LocM")).trimmed();
    if (filter(2)) s += QStringLiteral("  Tip anga: ") + shown("DBcb_TipAnga");
    if (filter(3)) s += QStringLiteral("  Tip contract: ") + shown("DBcb_TipContr");
    if (filter(0)) s += QStringLiteral("  Comisia: ") + w.Text(QStringLiteral("DBtx_CoSF")).trimmed();
    return s;
}

void LsStatisFisaSal() {
    Sheet(false).Run();
}

void LsStatisFisaSalCen() {
    Sheet(true).Run();
}

}  // namespace corvalt::lists::modLsStatis
