/*
 * Picks the list that matches the clerk's choice in the window, builds the query clauses from the
 * window's controls, and writes the records into the output grid as numbered rows with group
 * headers and totals. SelLsStatis holds the window in gWindow, looks up the builder by type and
 * sub-type and calls it. GetExtraWhere, GetOrderBy and ListFrame::Run read the window through
 * Window(), so they need that call to be under way. Run fetches the records first, then sets up
 * the grid, walks the records and opens the preview. The walk finds groups by comparing
 * neighbouring records, so the query must deliver them in group order.
 */
#include "lists/statistics/modLsStatis.h"

#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <utility>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

// A QPointer turns null by itself when the widget is destroyed, so Window() cannot return a
// dangling pointer.
QPointer<QWidget> gWindow;

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");
const QString kDrawing = QStringLiteral("Asteptati... Se genereaza lista.");

// The lists the dispatcher knows, in the order of its table. Builders join from
// the static objects of their own files: the table is made on first use.
const std::vector<ListKey>& known() {
    static const std::vector<ListKey> k = {
        {0, -1},  {1, -1},  {2, 0},   {2, 1},   {5, -1},  {6, -1},   {7, -1},   {8, -1},   {9, -1},   {10, -1},
        {11, -1}, {12, -1}, {13, -1}, {14, -1}, {15, -1}, {253, 0},  {253, 1},  {253, 2},  {254, -1}, {255, -1},
        {256, -1},
    };
    return k;
}

// Made on first use for the same reason as the table above: a static Registration in another file
// may run before the statics of this file exist. The key is the type and sub-type pair, so a list
// has at most one builder.
std::map<std::pair<int, int>, Builder>& builders() {
    static std::map<std::pair<int, int>, Builder> b;
    return b;
}

bool known(int type, int subType) {
    for (const ListKey& k : known())
        if (k.type == type && k.subType == subType) return true;
    return false;
}

// Must agree with the table in known(): a type whose rows there carry sub-types 0 and up has to be
// named here. Otherwise its sub-type stays -1 and the lookup ends in the message.
bool hasSubTypes(int type) {
    return type == 2 || type == 253;
}

// The leading number of a text, as the usual text-to-number conversion reads it:
// blanks skipped, digits with an optional fraction; 0 without one.
double leadingValue(const QString& text) {
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A whole number as the conversion to a long rounds it (halves to even).
int64_t wholeOf(double v) {
    return int64_t(std::nearbyint(v));
}

// A combo's code, or an empty text when nothing is selected.
QString comboCode(const WindowControls& w, const QString& name) {
    const Value id = w.ID(name);
    if (id.isNull() || id.isEmpty()) return QString();
    return id.toText().trimmed();
}

// The check box cleared, and its control emptied and closed as its click does.
void clearFilter(const WindowControls& w, const QString& check, const QString& control, bool combo) {
    w.SetValue(check, Value(int32_t(0)));
    if (combo)
        w.SetID(control, Value(int32_t(-1)));
    else
        w.SetText(control, QString());
    w.SetEnabled(control, false);
}

bool levelOn(const WindowControls& w, int i) {
    return w.Value(WindowControls::ElementName(QStringLiteral("x_Niv"), i)).toDouble() > 0;
}

// A null or empty field counts as 0, so records without a group code fall into the same group as
// code 0.
int32_t fieldInt(stravon::DBRecordset& rs, const char* name) {
    const Value v = rs.Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

QString fieldText(stravon::DBRecordset& rs, const char* name) {
    return rs.GetFldAsString(QLatin1String(name));
}

}  // namespace

QWidget* Window() {
    return gWindow.data();
}

const std::vector<ListKey>& KnownLists() {
    return known();
}

// A static Registration with an unknown pair throws before main starts, which ends the program, so
// a new list needs its row in known() first. As empty builders are erased and not stored, an entry
// found in the map can be called.
void RegisterBuilder(int type, int subType, Builder builder) {
    if (!known(type, subType))
        throw corvalt::Error(5, QStringLiteral("modLsStatis::RegisterBuilder"),
                             QStringLiteral("Tip de lista necunoscut: %1/%2").arg(type).arg(subType));
    if (builder)
        builders()[{type, subType}] = std::move(builder);
    else
        builders().erase({type, subType});
}

bool HasBuilder(int type, int subType) {
    return builders().count({type, subType}) > 0;
}

// The Hold object clears the window on every way out, exceptions included. Calls must not nest:
// the end of an inner one would leave the outer builder without a window.
void SelLsStatis(QWidget* window) {
    struct Hold {
        explicit Hold(QWidget* w) { gWindow = w; }
        ~Hold() { gWindow = nullptr; }
    } hold(window);
    const WindowControls w(window);
    const Value typeId = w.ID(QStringLiteral("DBcb_TipLista(0)"));
    bool ok = false;
    const int type = typeId.isNull() || typeId.isEmpty() ? -1 : typeId.toText().trimmed().toInt(&ok);
    if (!ok) {
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStatis"), QString(), 0, QString(), 0);
        return;
    }
    // Types 3 and 4 are not offered: nothing.
    if (type == 3 || type == 4) return;
    int subType = -1;
    if (hasSubTypes(type)) {
        const Value subId = w.ID(QStringLiteral("DBcb_TipLista(1)"));
        bool subOk = false;
        subType = subId.isNull() || subId.isEmpty() ? -1 : subId.toText().trimmed().toInt(&subOk);
        // A sub-type not offered runs nothing and says nothing.
        if (!subOk || !known(type, subType)) return;
    }
    if (!known(type, subType)) {
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStatis"), QString(), 0, QString(), 0);
        return;
    }
    const auto found = builders().find({type, subType});
    if (found == builders().end()) {
        // The list's builder has not joined yet.
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStatis"), QString(), 0, QString(), 0);
        return;
    }
    // The call runs on a copy, so a builder that replaces or removes its own registration does not
    // destroy the function being executed.
    const Builder builder = found->second;
    builder(subType);
}

// The result begins with " AND", so the query must already have a WHERE condition and must use the
// aliases Ex and Ps. A filter counts by its value alone; its check box is not read, only cleared
// when the value is missing. Calling this therefore also changes the window.
QString GetExtraWhere() {
    const WindowControls w(Window());
    QString s;
    const auto textFilter = [&](const char* box, const char* check, const char* column) {
        const double v = leadingValue(w.Text(QLatin1String(box)));
        if (v > 0)
            s += QLatin1String(column) + QString::number(wholeOf(v));
        else
            clearFilter(w, QLatin1String(check), QLatin1String(box), false);
    };
    const auto comboFilter = [&](const char* combo, const char* check, const char* column) {
        const QString code = comboCode(w, QLatin1String(combo));
        if (!code.isEmpty())
            s += QLatin1String(column) + code;
        else
            clearFilter(w, QLatin1String(check), QLatin1String(combo), true);
    };
    // With 12 in DBtx_CoSF, 305 in DBtx_xMarca and the rest empty, the result is " AND Ex.CoSF=12
    // AND Ps.Marca=305", and the four other filters are cleared and closed.
    textFilter("DBtx_CoSF", "ck_Filt(0)", " AND Ex.CoSF=");
    textFilter("DBtx_LocM", "ck_Filt(1)", " AND Ps.Cod_LocM=");
    comboFilter("DBcb_TipAnga", "ck_Filt(2)", " AND Ps.TipAnga=");
    comboFilter("DBcb_TipContr", "ck_Filt(3)", " AND Ps.TipContr=");
    comboFilter("DBcb_SSect", "ck_Filt(4)", " AND Ex.Cod_SSEc=");
    textFilter("DBtx_xMarca", "ck_xMarca", " AND Ps.Marca=");
    return s;
}

// The commission comes before the work place, as ListFrame::walk nests them. With another order
// the walk would open the same group several times.
QString GetOrderBy() {
    const WindowControls w(Window());
    const bool workPlace = levelOn(w, 1);
    const bool commission = levelOn(w, 2);
    // Used as an index into the four-entry tables: 0 neither level, 1 work place, 2 commission, 3
    // both.
    const int group = (workPlace ? 1 : 0) + (commission ? 2 : 0);
    if (!levelOn(w, 0)) {
        static const char* const kGroups[4] = {"", " ORDER BY Ps.Cod_LocM", " ORDER BY Ex.CoSF",
                                               " ORDER BY Ex.CoSF,Ps.Cod_LocM"};
        return QLatin1String(kGroups[group]);
    }
    // Option 0 applies when no option is set, and the highest one wins if several are. With both
    // group levels, the person level and option 1 the clause is " ORDER BY
    // Ex.CoSF,Ps.Cod_LocM,Ps.Nume_Pren".
    int option = 0;
    for (int i = 0; i <= 3; ++i)
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) option = i;
    static const char* const kPersons[4] = {"Ps.Cod_Func,Ps.Nume_Pren", "Ps.Nume_Pren", "Ps.Marca", "Pn.CNP"};
    static const char* const kPrefix[4] = {"", "Ps.Cod_LocM,", "Ex.CoSF,", "Ex.CoSF,Ps.Cod_LocM,"};
    return QStringLiteral(" ORDER BY ") + QLatin1String(kPrefix[group]) + QLatin1String(kPersons[option]);
}

// ---- the frame

QString AccessWhere() {
    EmployeeAccess::Options only;
    only.vacant = false;
    only.vip = false;
    return EmployeeAccess::Restriction(QStringLiteral("Ps"), only);
}

corvalt::print::TabulorGrid* ListGrid() {
    if (!frm_Tabulor)
        throw corvalt::Error(WindowControls::kNoWindow, QStringLiteral("modLsStatis"),
                             QStringLiteral("frmC_Tabulor nu este incarcata"));
    return frm_Tabulor->xSgr_Lst1();
}

// Code 12 gives " 12" and -12 gives "-12", so the digits start at the same place after a caption.
QString GroupCode(int64_t code) {
    return (code < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(code < 0 ? -code : code);
}

// Halves go away from zero here, so 2.5 shows as 3, unlike wholeOf, which gives 2.
QString CountText(double value) {
    return QString::number(std::llround(value));
}

// 1234.5 shows as "1235" when GCf_InRon is 0 and as "1234.50" otherwise.
QString AmountText(double value) {
    if (GCf_InRon == 0) return QString::number(std::llround(value));
    return QString::number(value, 'f', 2);
}

ListFrame::ListFrame(int type) : type_(type) {}

ListFrame::~ListFrame() = default;

int ListFrame::lastCol() const {
    return grid_->GetColCount();
}

// The row number is read back from the grid after the insertion, so row_ is the row just added,
// whatever number of caption rows stands above it.
int ListFrame::NewRow() {
    grid_->InsertRows(grid_->GetRowCount() + 1, 1);
    row_ = grid_->GetRowCount();
    return row_;
}

// Null means that the failure has already been reported, so a caller just stops. Only
// corvalt::Error is handled here; other exceptions pass through.
std::shared_ptr<stravon::DBRecordset> ListFrame::Query(const QString& sql) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    try {
        int32_t affected = 0;
        auto rs = DBConn->Execute(sql, affected, 0);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString description = e.numberAndDescription();
        Host().logError(FailMessage() + QStringLiteral(" - ") + FailContext() + QStringLiteral(" ") + description,
                        FailContext());
        // A failed query leaves no "fetching" text behind.
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(FailMessage(), description, 0, QString(), 0);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> ListFrame::Records() {
    return Query(Sql());
}

void ListFrame::Titles() {
    const int line = type_ <= 2 ? 2 : 6;
    // pointSizeF is -1 for a font sized in pixels; 8.25 then stands in and rounds to 8.
    const int size = int(std::lround(font_.pointSizeF() > 0 ? font_.pointSizeF() : 8.25));
    grid_->SetHeaderText(line, 2, Title(), size, true);
    grid_->SetHeaderText(line + 1, 2,
                         QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), size,
                         true);
}

bool ListFrame::Landscape() const {
    return modLsUtils::IsLandscape(Window());
}

void ListFrame::prepareGrid() {
    QWidget* window = Window();
    modLsUtils::EnableGridCommands(grid_, false);
    if (type_ <= 2) {
        WindowMargins();
        if (type_ <= 1) {
            grid_->EnableCommand(4, true);
            grid_->EnableCommand(5, true);
        }
    }
    // The list font is the captions' too.
    font_ = modLsUtils::GetListFont(window);
    // Must follow the choice of font_, so that an overriding Captions() can read it through
    // font().
    Captions();
    grid_->SetLandscape(Landscape());
    modLsUtils::SetPageMargins(grid_);
    modLsUtils::SetListHeader(grid_, font_);
}

void ListFrame::Run() {
    struct Busy {
        Busy() { wfZorvexInterface::SetBusy(true); }
        ~Busy() { wfZorvexInterface::SetBusy(false); }
    } busy;
    const WindowControls w(Window());
    for (int i = 0; i < 4; ++i) levels_[i] = levelOn(w, i);
    // The levels are read before this, so an overriding Records() can rely on them, but grid_ is
    // not set yet on a first run. A failed or empty query returns before the output grid is
    // touched.
    std::shared_ptr<stravon::DBRecordset> rs = Records();
    if (!rs) return;
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    wfZorvexInterface::SetTextLCD(kDrawing);
    grid_ = ListGrid();
    prepareGrid();
    Titles();
    grid_->SetPCenter(false, true);
    // The window's margins replace the standard ones after the set-up.
    if (type_ <= 2) WindowMargins();
    // Rows 1 and 2 hold the captions. totalRow relies on this start value to tell that no list row
    // has been written yet.
    row_ = 2;
    running_ = 0;
    Walk(*rs);
    if (HasClosingLine()) grid_->SetBordersWidth(row_, 1, row_, lastCol(), 4, 2);
    Closing();
    // Ends the busy state before the preview opens. The guard calls SetBusy(false) again on
    // leaving; it is there for the early returns and for exceptions.
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    grid_->PrintPreview(1, QString());
}

// The joined cell may end before the line does: column 1, spanTo 4 and lineFrom 5 put the text
// over columns 1 to 4 and the line from 5 to the last column. Nothing is joined when the span ends
// at or before the text's column.
void ListFrame::groupRow(const GroupRow& layout, const QString& text) {
    const int r = NewRow();
    const int to = layout.spanTo > 0 ? layout.spanTo : lastCol();
    grid_->SetCellValue(r, layout.column, text);
    if (to > layout.column) grid_->SetCoveredCellsRowCol(r, layout.column, r, to);
    if (layout.alignLeft) grid_->SetCellAlignment(0, 0, r, layout.column, 0);
    grid_->SetBordersWidth(r, layout.lineFrom > 0 ? layout.lineFrom : layout.column, r, lastCol(), 4, 1);
}

void ListFrame::commissionHeaderRow(bool opening) {
    (void)opening;
    QString caption = QStringLiteral("COMISIA DE PLATA : ");
    if (type_ >= 11 && !workPlace()) caption = QStringLiteral("COMISIA DE PLATA: ");
    groupRow(commissionHeader, caption + GroupCode(cosf_));
}

// Types up to 10 print code and name. Higher types print the name only, with a slightly different
// caption for the first header, for later ones under a commission, and for later ones without it.
void ListFrame::workPlaceHeaderRow(bool opening) {
    QString text;
    if (type_ <= 10)
        text = QStringLiteral("LOC DE MUNCA : ") + GroupCode(locm_) + QStringLiteral(" - ") + locmName_;
    else if (opening)
        text = QStringLiteral("LOC DE MUNCA :  - ") + locmName_;
    else if (commission())
        text = QStringLiteral("LOC DE MUNCA : - ") + locmName_;
    else
        text = QStringLiteral("LOC DE MUNCA - ") + locmName_;
    groupRow(workPlaceHeader, text);
}

// The walk calls this for lists without totals too, so the test for them sits here. The line above
// is drawn under the current last row and must come before groupRow, which moves row_ on.
void ListFrame::totalRow(const GroupRow& layout, const QString& text, int level, bool lineAbove) {
    if (!HasTotals()) return;
    if (lineAbove && row_ > 2)
        grid_->SetBordersWidth(row_, lineAboveFrom > 0 ? lineAboveFrom : layout.column, row_, lastCol(), 4, 1);
    groupRow(layout, text);
    // row_ is now the total row that groupRow added.
    TotalCells(row_, sums_[level]);
}

// Sets the values to zero but keeps their number, so the columns stay in place for the next group.
void ListFrame::reset(int level) {
    for (double& v : sums_[level]) v = 0;
}

// Expects at least one record, with the cursor on the first; Run has checked this. The members
// cosf_, locm_ and locmName_ describe the open group, while the locals of the same meaning
// describe the record just read.
void ListFrame::walk(stravon::DBRecordset& rs) {
    cosf_ = fieldInt(rs, "CoSF");
    locm_ = fieldInt(rs, "Cod_LocM");
    locmName_ = fieldText(rs, "Den_LocM");
    const auto wpTotal = [this] {
        totalRow(workPlaceTotal,
                 QStringLiteral("TOTAL LOC DE MUNCA : ") + GroupCode(locm_) + QStringLiteral(" - ") + locmName_, 0,
                 true);
        reset(0);
    };
    // Without work-place totals, the line above is drawn only for the closing total of the list.
    const auto coTotal = [this](bool closing) {
        totalRow(commissionTotal, QStringLiteral("TOTAL COMISIA DE PLATA : ") + GroupCode(cosf_), 1,
                 closing || workPlace());
        reset(1);
    };
    if (commission()) commissionHeaderRow(true);
    if (workPlace()) workPlaceHeaderRow(true);
    while (!rs.Eof()) {
        const int64_t cosf = fieldInt(rs, "CoSF");
        const int64_t locm = fieldInt(rs, "Cod_LocM");
        const QString name = fieldText(rs, "Den_LocM");
        // Only the codes decide a change, not the name. With both levels on, the pairs 1/10, 1/20,
        // 2/20 write at the second record the total of 10 and a header for 20, and at the third
        // the totals of 20 and of commission 1, then headers for 2 and 20. A work place thus ends
        // with its commission even if its code stays the same.
        if ((cosf != cosf_ || locm != locm_) && (workPlace() || commission())) {
            const bool newCommission = cosf != cosf_;
            const bool newWorkPlace = locm != locm_;
            const auto take = [&] {
                cosf_ = cosf;
                locm_ = locm;
                locmName_ = name;
            };
            if (workPlace() && commission()) {
                // Totals print the members, so they must come before take(), and the new headers
                // after it. The inner group closes first and the outer one opens first.
                wpTotal();
                if (newCommission) coTotal(false);
                take();
                if (newCommission) commissionHeaderRow(false);
                workPlaceHeaderRow(false);
            } else if (workPlace() && newWorkPlace) {
                wpTotal();
                take();
                workPlaceHeaderRow(false);
            } else if (commission() && newCommission) {
                coTotal(false);
                take();
                commissionHeaderRow(false);
            }
            // Also covers a change in a level that is not shown: with the commission alone, going
            // from work place 10 to 20 writes no row but is still remembered.
            take();
        }
        const int r = NewRow();
        ++running_;
        grid_->SetCellValue(r, numberColumn, QString::number(running_));
        PersonCells(r, rs);
        // Each value goes into all three levels, whichever are shown. Level 2 is not reset in the
        // walk, so it grows into the general total.
        const std::vector<double> values = Values(rs);
        for (auto& level : sums_) {
            if (level.size() < values.size()) level.resize(values.size(), 0.0);
            for (size_t i = 0; i < values.size(); ++i) level[i] += values[i];
        }
        rs.MoveNext();
    }
    // The record set is at its end here; the last group's totals come from the members and sums
    // alone.
    if (workPlace()) wpTotal();
    if (commission()) coTotal(true);
    if (total())
        totalRow(grandTotal, QStringLiteral("TOTAL GENERAL :"), 2, true);
}

}  // namespace corvalt::lists::modLsStatis
