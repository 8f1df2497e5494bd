/*
 * Takes pay slip lines from the database, measures their texts, spreads the slips over pages and
 * draws them on a preview, a printer, a PDF or into HTML files. GetFlutLines fills RstFlutLines,
 * GetCoordonates widens the columns to the longest texts, a pagination method turns the rows into
 * placements_, and the matching page method walks the same rows again to draw. These steps share
 * the recordset's cursor, the column widths and the placements, so they have to run in that order.
 * The derived layouts change the procedure call, the query, the measured views or the places of
 * the texts and leave the paging as it is.
 */
#include "slips/FlutLayout.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <functional>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/print/PageRenderer.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "slips/FlutHtml.h"
#include "slips/SlipGlobals.h"

namespace corvalt::slips {

namespace {

// Fields are read by position: the line type is the first column and C1 the thirteenth, so
// textOf(rs, 4) reads field 16. The lines come from a SELECT *, so a column added before these in
// the table shifts what is read.
constexpr int kTipField = 0;
constexpr int kFirstTextField = 12;

// A null type counts as 0, which has neither text places nor an HTML row. Such a line draws
// nothing but still takes one row on the page.
int tipOf(stravon::DBRecordset& rs) {
    const corvalt::Value v = rs.Fields()->Item(kTipField)->Value();
    return v.isNull() ? 0 : v.toInt32();
}
QString textOf(stravon::DBRecordset& rs, int i) {
    const corvalt::Value v = rs.Fields()->Item(kFirstTextField + i)->Value();
    return v.isNull() ? QString() : v.toText();
}

// The names are endings: "0090" with filter 41 gives the view V_Fluturari_L0090 limited to
// TipLinie 41. Filter 0 sets no limit on the line type.
std::vector<FlutLayout::MeasuredView> views(std::initializer_list<const char*> names, int filter = 0) {
    std::vector<FlutLayout::MeasuredView> out;
    for (const char* n : names) out.push_back({QStringLiteral("V_Fluturari_L") + QLatin1String(n), filter});
    return out;
}
void append(std::vector<FlutLayout::MeasuredView>& a, const std::vector<FlutLayout::MeasuredView>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

// The unit code is written into the condition here, once, while the line queries read it at each
// call. A layout should therefore be built after the unit is chosen.
FlutLayout::FlutLayout() : WhereClause(QStringLiteral(" Cod_Unit = ") + QString::number(CCod_Unit) + QLatin1Char(' ')) {}

FlutLayout::~FlutLayout() = default;

// The preview is made at the first call, so a layout that is never measured, paged or printed does
// not create one.
CPrintPreview& FlutLayout::mPP() {
    if (!pp_) pp_ = std::make_unique<CPrintPreview>();
    return *pp_;
}

std::vector<FlutLayout::MeasureGroup> FlutLayout::MeasureGroups() const {
    return StandardGroups();
}

// The groups run from five separate texts down to one text over the whole slip, because the later
// rules add just the width still missing after the earlier ones. Views 0090, 0110 and 0120 stand
// in two groups, once for their lines of type 41 and once for those of type 31. TenGroups picks
// the groups by position, so a group added or moved here must be followed there.
std::vector<FlutLayout::MeasureGroup> FlutLayout::StandardGroups() {
    std::vector<MeasureGroup> g;
    g.push_back({Rule::Five, views({"0380", "0400", "0410"})});
    MeasureGroup four{Rule::Four, {}};
    append(four.views, views({"0090", "0091", "0092", "0093", "0094", "0095", "0096", "0097", "0098", "0099", "0110",
                              "0111", "0112", "0113", "0114", "0115", "0116", "0117", "0118", "0120"},
                             41));
    // These five views must stay the last of their group: TenGroups cuts off exactly five to put
    // the client's own in their place.
    append(four.views, views({"0129", "0170", "0190", "0270", "0280"}));
    g.push_back(four);
    MeasureGroup three{Rule::Three, views({"0080"})};
    append(three.views, views({"0090", "0110", "0120"}, 31));
    append(three.views, views({"0130", "0140", "0150", "0160", "0180", "0200", "0210", "0220", "0230", "0240", "0250",
                               "0290", "0300", "0310", "0320", "0330", "0340", "0345", "0350", "0360", "0370", "0430",
                               "0440", "0450", "0460", "0470", "0480", "0490", "0500", "0510", "0285"}));
    g.push_back(three);
    g.push_back({Rule::Three, views({"0100", "0390", "0420", "0530"})});
    g.push_back({Rule::Two, views({"0040", "0050", "0060"})});
    g.push_back({Rule::One, views({"0070", "0010_0020", "0260"})});
    return g;
}

// One SELECT is made for each view, and the condition is repeated in each, so bound values in it
// must be repeated too. UNION ALL may bring the same text from two views; that does no harm, since
// measuring a text twice cannot change a width.
QString FlutLayout::MeasureStatement(const MeasureGroup& group, const QString& whereClause) {
    QStringList parts;
    for (const MeasuredView& v : group.views) {
        QString p = QStringLiteral("SELECT DISTINCT C1, C2, C3, C4, C5 FROM ") + v.view + QStringLiteral(" WHERE ") +
                    whereClause;
        if (v.filter) p += QStringLiteral(" AND TipLinie=") + QString::number(v.filter);
        parts << p;
    }
    return parts.join(QStringLiteral(" UNION ALL \r\n")) + QLatin1Char(' ');
}

void FlutLayout::GetFlutLines() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza fluturasii ..."));
    const int32_t instance = GetInstanceNumber();
    // Number 0 means that no instance could be had. RstFlutLines then keeps what it held before
    // the call.
    if (instance == 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu se poate crea tabela temporara ..."),
                           QStringLiteral("Va rugam sa mai incercati odata."), 48, QStringLiteral("Corvalt"), 0);
        return;
    }
    FetchLines(instance);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Fluturasii au fost generati. Prelucrare afisare ..."));
}

// The order unit, year, month, instance is what the slip procedures expect first; the callers
// append their further arguments after these. MonthCall writes the same four as text and has to be
// kept in step.
std::vector<corvalt::Value> FlutLayout::MonthArgs(int32_t instance) const {
    return {corvalt::Value(CCod_Unit), corvalt::Value(int32_t(GCf_A_s)), corvalt::Value(int32_t(GCf_L_s)),
            corvalt::Value(instance)};
}

// This text goes to the trace and is not executed; the procedure itself gets its arguments through
// CallProcedure.
QString FlutLayout::MonthCall(int32_t instance) const {
    return ProcedureName() + QLatin1Char(' ') +
           QStringList{QString::number(CCod_Unit), QString::number(GCf_A_s), QString::number(GCf_L_s),
                       QString::number(instance)}
               .join(QLatin1Char(','));
}

// The VIP rule goes last to every slip procedure: a user who may not see the VIP
// employees does not get their lines.
static corvalt::Value vipArg() {
    return corvalt::Value(int32_t(codes::EmployeeAccess::HidesVip() ? 1 : 0));
}

// The condition names the table by the alias CORV, so it works only in a query that gives the
// lines table that alias, as FlutLayout::LinesQuery does. It is empty unless the limit is switched
// on and the user lacks full access. For an archived month it reads pArhLMAcces instead of
// pLMAcces.
QString FlutLayout::WorkPlaceCondition() const {
    if (!(GCf_AccLimLM > 0 && !AccesLM)) return QString();
    return QStringLiteral(" and CORV.Cod_LOcM in (SELECT Cod_LocM FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
           QStringLiteral("LMAcces") + QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") +
           QString::number(GCf_L_s) + QStringLiteral(" AND CUser='") +
           DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
}

// The procedure has to run first, because it fills the table that the query then reads. Neither
// Detaliat nor the clerk's filter is passed here; the filter acts through ExtraWhere in the query.
// The traced call leaves out the VIP argument.
void FlutLayout::CallAndQuery(int32_t instance, bool traced) {
    if (traced) modApp::WriteExecLog(MonthCall(instance));
    stravon::RoutineArgs args = MonthArgs(instance);
    args.push_back(vipArg());
    stravon::CallProcedure(DBConnFlut, ProcedureName(), args);
    const QString sql = LinesQuery(instance);
    if (traced) modApp::WriteExecLog(sql);
    RstFlutLines = DBConnFlut->Execute(sql);
}

// The instance number ends the table's name, which keeps the lines of two instances apart. The
// order in orderBy must keep an employee's lines together, since walkSlips starts a new slip at
// each change of key.
QString FlutLayout::LinesQuery(int32_t instance) const {
    return QStringLiteral("SELECT * FROM ") + LinesTable() + QString::number(instance) +
           QStringLiteral(" CORV WHERE Cod_Unit=") + QString::number(CCod_Unit) + ExtraWhere + WorkPlaceCondition() +
           QLatin1Char(' ') + orderBy;
}

void FlutLayout::FetchLines(int32_t instance) {
    // The limit stays on the connection after this call, so later measuring statements on it run
    // under the same limit.
    DBConnFlut->setCommandTimeout(600);
    const QString call = MonthCall(instance) + QLatin1Char(',') + QString::number(Detaliat);
    modApp::WriteExecLog(call);
    stravon::RoutineArgs args = MonthArgs(instance);
    args.push_back(corvalt::Value(int32_t(Detaliat)));
    // The arguments are positional: the four of the month, Detaliat, the VIP rule, then the
    // filter. FlutTervald passes its filter before the VIP rule, so the two calls cannot share one
    // list.
    args.push_back(vipArg());
    // The filter after the VIP rule: the procedure fills the lines of the employees
    // the clerk chose alone, the ones the query below keeps.
    for (const corvalt::Value& v : Filter.ToArgs()) args.push_back(v);
    stravon::CallProcedure(DBConnFlut, ProcedureName(), args);
    modApp::WriteExecLog(QStringLiteral("dupa executarea comenzii ") + ProcedureName());
    const QString sql = LinesQuery(instance);
    modApp::WriteExecLog(sql);
    RstFlutLines = DBConnFlut->Execute(sql);
    modApp::WriteExecLog(QStringLiteral("dupa executarea select"));
}

// Makes the columns wide enough for one row of measured texts. The rule tells which columns a text
// may spread over: with Four the first text shares c1 and c2, with Three and Two it shares c1 to
// c3, with Two the last one shares c4 and c5, and with One a single text has all five. Called row
// after row, it ends with widths that hold the longest texts.
void FlutLayout::Widen(Rule rule, const std::vector<int16_t>& w, Family family) {
    // A width that was not given counts as 0 and so widens nothing.
    auto at = [&](size_t i) -> int16_t { return i < w.size() ? w[i] : int16_t(0); };
    const bool second = family == Family::Second;
    int16_t* c[5] = {&c1, &c2, &c3, &c4, &c5};
    if (second) {
        c[0] = &cr1;
        c[1] = &cr2;
        c[2] = &cr3;
        c[3] = &cr4;
        c[4] = &cr5;
    }
    // These references hide the members of the same names, so the rules below work unchanged on
    // either family of columns.
    int16_t& c1 = *c[0];
    int16_t& c2 = *c[1];
    int16_t& c3 = *c[2];
    int16_t& c4 = *c[3];
    int16_t& c5 = *c[4];
    auto width = [&] { return int16_t(c1 + c2 + c3 + c4 + c5); };
    switch (rule) {
        // A column that is too narrow gets the text's width plus one, which leaves a gap to its
        // neighbour: a text of 10 in a column of 8 makes it 11. A column already as wide as the
        // text is left alone.
        case Rule::Five:
            for (int k = 0; k < 5; ++k)
                if (*c[k] < at(k)) {
                    const int16_t grown = int16_t(at(k) + 1);
                    if (LogsWidening(family))
                        Host().logDebug(QStringLiteral(" C%1%2 din %3 devine %4")
                                            .arg(second ? QStringLiteral("r") : QString())
                                            .arg(k + 1)
                                            .arg(*c[k])
                                            .arg(grown),
                                        QString());
                    *c[k] = grown;
                }
            break;
        case Rule::Four:
            // A c1 of 0 means that nothing has been measured yet. A first text of 10 then gives c1
            // = 11 and c2 = 0; a later one of 14 finds 11 + 0 too narrow and sets c2 to 3.
            if (c1 == 0) {
                c1 = int16_t(at(0) + 1);
                c2 = 0;
            }
            if (c1 + c2 < at(0)) c2 = int16_t(at(0) - c1);
            if (c3 < at(1)) c3 = int16_t(at(1) + 1);
            if (c4 < at(2)) c4 = int16_t(at(2) + 1);
            if (c5 < at(3)) c5 = int16_t(at(3) + 1);
            break;
        case Rule::Three:
        case Rule::Two:
            if (c1 == 0) {
                c1 = int16_t(at(0) + 1);
                c2 = 0;
                c3 = 0;
            }
            // The third column takes the whole shortage: with 6, 4 and 5 a text of 20 finds 15,
            // and c3 becomes 10.
            if (c1 + c2 + c3 < at(0)) c3 = int16_t(at(0) - c2 - c1);
            if (rule == Rule::Three) {
                if (c4 < at(1)) c4 = int16_t(at(1) + 1);
                if (c5 < at(2)) c5 = int16_t(at(2) + 1);
            } else if (c4 + c5 < at(1)) {
                // The right-hand text may use c4 and c5 together, and c5 takes what is missing:
                // with 4 and 5 a text of 12 makes c5 8.
                c5 = int16_t(at(1) - c4);
            }
            break;
        case Rule::One:
            // The last column takes the shortage of the whole slip: a text of 34 over a width of
            // 30 turns a c5 of 6 into 10.
            if (width() < at(0)) c5 = int16_t(c5 + at(0) - width());
            break;
    }
}

std::shared_ptr<stravon::DBRecordset> FlutLayout::RunMeasure(size_t group, const MeasureGroup& g) {
    lastMeasure_ = MeasureStatement(g, WhereClause);
    if (TracesMeasure(group)) modApp::WriteExecLog(lastMeasure_);
    return DBConnFlut->Execute(lastMeasure_);
}

// Writes the groups as one text for sp_MeasureFlutLines: commas between views, semicolons between
// groups, and a colon before a filter, as in
// "V_Fluturari_L0090:41,V_Fluturari_L0129;V_Fluturari_L0080". A view's name must not hold any of
// these three marks.
QString FlutLayout::MeasuredViews(const std::vector<MeasureGroup>& groups) {
    QStringList out;
    for (const MeasureGroup& g : groups) {
        QStringList views;
        for (const MeasuredView& v : g.views)
            views << (v.filter ? v.view + QLatin1Char(':') + QString::number(v.filter) : v.view);
        out << views.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(';'));
}

// One view with another beginning is enough to send the whole layout to RunMeasure. The blocks of
// the extended slip begin with V_Fluturasi_, so a list that holds them never passes.
bool FlutLayout::MeasuresFromMonthRows(const std::vector<MeasureGroup>& groups) const {
    if (!MeasuresMonthRows()) return false;
    for (const MeasureGroup& g : groups)
        for (const MeasuredView& v : g.views)
            if (!v.view.startsWith(QLatin1String("V_Fluturari_L"), Qt::CaseInsensitive)) return false;
    return true;
}

// Over the monthly line views alone, each group's statement is traced as it stands
// and the database gives its rows from the month's rows joined once
// (sp_MeasureFlutLines): the views would join the month again for every line of
// every view, which over a large month was most of a preview's time. The rows are
// the views' rows.
std::shared_ptr<stravon::DBRecordset> FlutLayout::MeasureMonthRows(size_t group, const MeasureGroup& g) {
    lastMeasure_ = MeasureStatement(g, WhereClause);
    if (TracesMeasure(group)) modApp::WriteExecLog(lastMeasure_);
    return CallMeasure({g});
}

std::shared_ptr<stravon::DBRecordset> FlutLayout::CallMeasure(const std::vector<MeasureGroup>& groups) const {
    stravon::RoutineArgs args{corvalt::Value(WhereClause), corvalt::Value(MeasuredViews(groups))};
    return stravon::CallProcedure(DBConnFlut, QStringLiteral("sp_MeasureFlutLines"), args);
}

// PostgreSQL gives the rows of all the groups from one call, in the order of the
// groups: the month rows are joined once for all of them instead of once for each
// group (each group's statement is still traced). SQLite reads the wider rows of all
// the groups together slower than it joins the month again for each group.
std::shared_ptr<stravon::DBRecordset> FlutLayout::MeasureAllMonthRows(const std::vector<MeasureGroup>& groups) {
    // Null tells GetCoordonates to ask for each group on its own.
    if (stravon::Dialect::Kind(*DBConnFlut) != stravon::Dialect::EngineKind::PostgreSQL) return nullptr;
    for (size_t g = 0; g < groups.size(); ++g) {
        lastMeasure_ = MeasureStatement(groups[g], WhereClause);
        if (TracesMeasure(g)) modApp::WriteExecLog(lastMeasure_);
    }
    return CallMeasure(groups);
}

// Measures every text that can appear on the slips and widens the columns to fit. The rows come in
// one of three ways: one recordset for all groups, one procedure call per group, or one plain
// statement per group. The widths are not reset here, so a second call can only keep or enlarge
// them.
void FlutLayout::GetCoordonates(PreviewBox* pctBox) {
    CPrintPreview& pp = mPP();
    BeforeSizing();
    pp.ResizeThePictureBox(pctBox);
    pp.RecalculateCharacters();
    if (pctBox) pctBox->Clear();
    AfterSizing();
    // The preview is already sized and both hooks have run at this point; only the measuring is
    // left out, and the widths stay as they were.
    if (!Measures()) return;
    const std::vector<MeasureGroup> groups = MeasureGroups();
    const bool monthRows = MeasuresFromMonthRows(groups);
    const std::shared_ptr<stravon::DBRecordset> all = monthRows ? MeasureAllMonthRows(groups) : nullptr;
    for (size_t g = 0; g < groups.size(); ++g) {
        const MeasureGroup& group = groups[g];
        // Each rule reads as many texts as it places, always from C1 on; further columns of the
        // row are ignored.
        const int texts = group.rule == Rule::Five   ? 5
                          : group.rule == Rule::Four ? 4
                          : group.rule == Rule::Three ? 3
                          : group.rule == Rule::Two  ? 2
                                                     : 1;
        // The procedure's rows carry their group before the texts.
        auto rs = all ? all : monthRows ? MeasureMonthRows(g, group) : RunMeasure(g, group);
        const int first = monthRows ? 1 : 0;
        std::vector<int16_t> w(size_t(texts), 0);
        // With one recordset for all groups the loop stops at the first row of the next group and
        // leaves the cursor there for the next pass. This needs the rows in group order, numbered
        // from 1; a group without rows simply makes no pass. A recordset of one group is read to
        // its end.
        while (rs && !rs->Eof() && (!all || rs->Fields()->Item(0)->Value().toInt32() == int32_t(g + 1))) {
            for (int k = 0; k < texts; ++k) {
                const corvalt::Value v = rs->Fields()->Item(first + k)->Value();
                w[size_t(k)] = pp.GetTextSize(v.isNull() ? QString() : v.toText());
            }
            Widen(group.rule, w, group.family);
            rs->MoveNext();
        }
        if (g == 1 && WritesHtml())
            Host().logDebug(QStringLiteral("********** END Calcul Coordonate Linia 41 **********"), QString());
    }
}

// Columns count from 1: before column k lie k margins and k - 1 slips. With a margin of 4 and
// slips 40 wide, column 1 starts at 4 and column 2 at 48.
int16_t FlutLayout::ColumnOffset(int k) const {
    return int16_t(k * Margine + (k - 1) * SlipWidth());
}

// A null or empty number gives "0". Pagination and drawing both take their keys from here, which
// is what lets a placement find its rows again.
QString FlutLayout::keyOf(stravon::DBRecordset& rs) const {
    const corvalt::Value v = rs.Fields()->Item(MarcaPosition())->Value();
    return QString::number(v.isNull() || v.isEmpty() ? 0 : v.toInt32());
}

// Row and first line are not set here; DoPagination adds the first line itself. A key that is no
// number leaves Marca at 0, which does not disturb the drawing, as that compares Key.
void FlutLayout::AdaugaFluturas(const QString& key, int32_t n, int32_t page, int32_t col) {
    SlipPlacement e;
    e.Marca = key.toInt();
    e.Key = key;
    e.NrLinii = n;
    e.NrPagina = page;
    e.NrCol = col;
    placements_.push_back(e);
}

void FlutLayout::AdaugaFluturasCol(const QString& key, int32_t n, int32_t page, int32_t col, int32_t row,
                                   int32_t firstRow) {
    // The values fill the structure by position, so their order must follow its fields.
    placements_.push_back({key.toInt(), key, n, page, col, row, firstRow});
}

// Cuts the recordset into runs of equal keys and hands each run to `place` with its line count and
// the position of its first row. Keys 7, 7, 9 give a slip of two lines for 7 and one of a single
// line for 9. Lines of one employee that are not adjacent would become separate slips. The cursor
// is left at the end of the set.
void FlutLayout::walkSlips(const std::function<void(const QString& key, int32_t lines, int32_t firstRow)>& place) {
    QString key = QStringLiteral("0");
    int32_t count = 0, first = 0;
    auto& rs = RstFlutLines;
    if (rs && !rs->IsEmpty()) {
        // Drawing a page moves the same cursor, so a new pagination has to start again from the
        // first row.
        rs->MoveFirst();
        key = keyOf(*rs);
        while (!rs->Eof()) {
            const QString m = keyOf(*rs);
            if (m == key) {
                ++count;
            } else {
                // The change of key shows one row late: the cursor already stands on the next
                // slip, whose count therefore starts at 1 and whose position is taken now.
                place(key, count, first);
                key = m;
                count = 1;
                first = rs->RecNo();
            }
            rs->MoveNext();
        }
    }
    // The last slip; an empty set gives one slip of employee 0 without lines.
    place(key, count, first);
}

// Fills a column from top to bottom, then the next column, then the next page. With 60 rows, 2
// blank ones between slips and slips of 25 lines, the first two bring the row to 27 and 54; the
// third finds 6 rows left and opens the next column. TiparesteOPagina draws this arrangement.
void FlutLayout::DoPagination() {
    CPrintPreview& pp = mPP();
    pp.SetY(0);
    placements_.clear();
    // A column count of 0 or less is taken as one column.
    const int n = std::max<int>(1, NrColPerPage);
    // The gap leaves room for the wider of the two families; the slips still stand S apart.
    const int width = std::max(SlipWidth(), SecondWidth());
    // The free width is shared among n + 1 gaps, the outer edges included: 100 characters with two
    // slips of 45 leave 10 for three gaps, so the margin is 3. Slips wider than the page give a
    // negative margin.
    Margine = int16_t(RoundHalfEven(double(pp.chX - n * width) / double(n + 1)));
    int32_t col = 1, page = 1, row = 0;
    auto place = [&](const QString& key, int32_t lines, int32_t first) {
        // The test is strict: a slip with exactly as many lines as there are free rows goes on to
        // the next column.
        if (lines < pp.chY - row) {
            row += lines + LiniiGoale;
        } else if (col < n) {
            ++col;
            row = lines + LiniiGoale;
        } else {
            col = 1;
            ++page;
            row = lines + LiniiGoale;
        }
        AdaugaFluturas(key, lines, page, col);
        placements_.back().FirstRow = first;
    };
    walkSlips(place);
    // An empty entry closes the list. GetPageNumbers relies on it when it reads the last entry but
    // one, and the drawing loops look one entry ahead.
    placements_.push_back(SlipPlacement{});
}

// Places the slips side by side in bands across the page, each band as high as its longest slip.
// TiparesteOPaginaCol draws this arrangement, using the row stored with each slip.
void FlutLayout::DoPaginationCol() {
    CPrintPreview& pp = mPP();
    placements_.clear();
    const int n = std::max<int>(1, NrColPerPage);
    Margine = int16_t(RoundHalfEven(double(pp.chX - n * SlipWidth()) / double(n + 1)));
    int32_t col = 1, page = 1, row = 0, band = 0;
    pp.SetY(0);
    auto place = [&](const QString& key, int32_t lines, int32_t first) {
        // A band, or a slip, that already starts a page stays there: moving it would
        // only leave an empty page before it.
        if (col > n) {
            // A full band opens the next one below it. With 60 rows, 2 blank ones, two columns and
            // slips of 20 and 30 lines, the third slip starts at 0 + 30 + 2 = 32; with 25 lines it
            // fits the 28 rows left, with 28 it goes to a new page.
            col = 1;
            row = row + band + LiniiGoale;
            band = lines;
            if (lines >= pp.chY - row && row > 0) {
                ++page;
                row = 0;
            }
        } else {
            band = std::max(band, lines);
            if (lines >= pp.chY - row && row > 0) {
                ++page;
                row = 0;
                // A longer slip can make a band outgrow the page after some of its slips are
                // placed. The last col - 1 entries are those slips, and they move to the new page
                // as well, so that the band stays in one line.
                for (int i = 1; i < col; ++i) {
                    SlipPlacement& moved = placements_[placements_.size() - size_t(i)];
                    moved.NrPagina = page;
                    moved.Rand = 0;
                }
            }
        }
        pp.SetY(int16_t(row));
        AdaugaFluturasCol(key, lines, page, col, row, first);
        ++col;
    };
    walkSlips(place);
    placements_.push_back(SlipPlacement{});
}

// The last entry only closes the list, so the one before it holds the last slip's page. Before any
// pagination the result is 0. An empty set has the slip of employee 0 as that entry, so it still
// counts a page.
int32_t FlutLayout::GetPageNumbers() const {
    return placements_.size() >= 2 ? placements_[placements_.size() - 2].NrPagina : 0;
}

// Gives the point to which text i is aligned: 1 starts there, 2 ends there, 3 is centred on it.
// With c1 to c3 at 10 and c4 at 8, c123 is 30 and mid4 is 34, so type 41 places its texts at 0,
// 30, 34 and the slip's right edge.
bool FlutLayout::TextPlace(int tipLinie, int i, double& column, int& alignment) const {
    const double s = SlipWidth();
    const double c123 = c1 + c2 + c3;
    const double mid4 = c123 + c4 / 2.0;
    struct Place {
        double column;
        int alignment;
    };
    std::vector<Place> places;
    switch (tipLinie) {
        case 11: places = {{0, 1}}; break;
        case 12: places = {{s / 2.0, 3}}; break;
        case 13: places = {{s, 2}}; break;
        case 21: places = {{0, 1}, {s, 2}}; break;
        case 31: places = {{0, 1}, {mid4, 3}, {s, 2}}; break;
        case 32: places = {{c123 / 2.0, 3}, {mid4, 3}, {s, 2}}; break;
        case 41: places = {{0, 1}, {c123, 2}, {mid4, 3}, {s, 2}}; break;
        case 51: places = {{0, 1}, {c1 + c2 / 2.0, 3}, {c123, 2}, {mid4, 3}, {s, 2}}; break;
        default: return false;
    }
    // This false past the last text is what ends the loop in TiparesteLinie. No type may have more
    // than five places, because five texts are read.
    if (i < 0 || size_t(i) >= places.size()) return false;
    column = places[size_t(i)].column;
    alignment = places[size_t(i)].alignment;
    return true;
}

// Draws the row under the cursor at the preview's current height and moves neither; the page
// methods step both. `x` is the left edge of the slip's column.
void FlutLayout::TiparesteLinie(QPainter& painter, bool onPrinter, int16_t x) {
    CPrintPreview& pp = mPP();
    stravon::DBRecordset& rs = *RstFlutLines;
    const double scale = onPrinter ? 1.0 : pp.Ratio();
    const int tip = tipOf(rs);
    QStringList texts;
    for (int i = 0; i < 5; ++i) texts << textOf(rs, i);
    double column = 0;
    int alignment = 1;
    for (int i = 0; TextPlace(tip, i, column, alignment); ++i) {
        pp.SetX(int16_t(RoundHalfEven(x + column)));
        pp.PrintText(texts[i], painter, onPrinter, scale, alignment);
    }
    if (WritesHtml()) {
        const QString row = HtmlLineRow(tip, texts);
        // An unknown type gives no row, and the file then gets no blank line for it.
        if (!row.isEmpty()) ScrieHtml(row);
    }
}

// Without an open file nothing happens, so the drawing code need not know whether an export is
// running.
void FlutLayout::ScrieHtml(const QString& text) {
    if (!htmlFile_) return;
    if (htmlFile_->write((text + QStringLiteral("\r\n")).toUtf8()) < 0)
        throw corvalt::Error(75, ClassName() + QStringLiteral("::ScrieHtml"),
                             QStringLiteral("Eroare la scrierea fisierului ") + htmlFile_->fileName());
}

void FlutLayout::openHtml(int32_t marca) {
    Host().logDebug(QStringLiteral("Export email:-> Marca=") + QString::number(marca), QString());
    auto file = std::make_unique<QFile>(FlutExportPath + QLatin1Char('/') + HtmlFileName(marca));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw corvalt::Error(75, ClassName() + QStringLiteral("::TiparesteOPaginaCol"),
                             QStringLiteral("Nu se poate crea fisierul ") + file->fileName() + QStringLiteral(": ") +
                                 file->errorString());
    // The file becomes the current one only once it is open; a failed opening throws before this
    // and leaves no half-made state.
    htmlFile_ = std::move(file);
    FlutExportedFiles.insert(htmlFile_->fileName(), marca);
    ScrieHtml(FlutHtmlHead);
    // An employee without an address gets an empty string here, and HtmlHeadRow then leaves out
    // the address row.
    ScrieHtml(HtmlHeadRow(marca, FlutHtmlHeading, FlutExportAddresses.value(marca)));
    ScrieHtml(HtmlSeparatorRow());
}

// Called after each slip, exporting or not, so it must accept that no file is open.
void FlutLayout::closeHtml() {
    if (!htmlFile_) return;
    ScrieHtml(FlutHtmlFoot);
    htmlFile_->close();
    htmlFile_.reset();
}

// Never returns: after the log entry and the message it throws kPrinterError, and callers need no
// code of their own behind it.
void FlutLayout::PrinterFailure() {
    const QString source = ClassName() + QStringLiteral("::TiparesteOPaginaCol");
    Host().logError(QStringLiteral("Imprimanta inexistenta, inactiva sau neconectata"), source);
    wfCommon::MsgBoxEx(QStringLiteral("Imprimanta inexistenta, inactiva sau neconectata ?"),
                       QStringLiteral("Va rugam sa verificati."), 16, QStringLiteral("Corvalt"), 0);
    throw corvalt::Error(kPrinterError, source, QStringLiteral("Imprimanta inactiva"));
}

// Finds the page's first placement and moves the cursor to its first line, so that pages can be
// drawn in any order. The size of the list means "nothing to draw", and the page methods then
// return before they open a page. The placements must have been made from the present
// RstFlutLines.
size_t FlutLayout::startOfPage(int16_t nrPagina) {
    for (size_t i = 0; i < placements_.size(); ++i)
        if (placements_[i].NrPagina == nrPagina) {
            // Nothing to draw without lines; else the lines from the page's first slip on.
            auto& rs = RstFlutLines;
            if (!rs || rs->IsEmpty()) return placements_.size();
            rs->Move(placements_[i].FirstRow);
            return i;
        }
    return placements_.size();
}

// A document's page is open before it is drawn and goes on with the next page after.
void FlutLayout::beginPage(QPainter& painter, SlipTarget objPrint) {
    if (objPrint.box)
        painter.begin(&objPrint.box->Image());
    else if (!objPrint.page && !mPP().BeginPrinterPage(painter))
        PrinterFailure();
    painter.setPen(Qt::black);
}

void FlutLayout::endPage(QPainter& painter, SlipTarget objPrint) {
    // The painter has to finish on the box's image before the box is refreshed.
    if (objPrint.box) {
        painter.end();
        objPrint.box->Refresh();
    } else if (!objPrint.page && !mPP().EndPrinterPage(painter)) {
        PrinterFailure();
    }
}

// Draws one page as DoPaginationCol laid it out and, when exporting, writes one HTML file per slip
// in the same pass.
void FlutLayout::TiparesteOPaginaCol(int16_t nrPagina, SlipTarget objPrint) {
    CPrintPreview& pp = mPP();
    const size_t start = startOfPage(nrPagina);
    if (start == placements_.size()) return;
    auto& rs = RstFlutLines;

    const bool onPrinter = objPrint.onPrinter();
    pp.SetY(int16_t(placements_[start].Rand));
    QPainter own;
    QPainter& painter = objPrint.page ? *objPrint.page : own;
    beginPage(painter, objPrint);
    // A page always begins with column 1, since a band moves to a new page as a whole, and column
    // 1 starts right after one margin.
    int16_t x = Margine;
    const bool exporting = WritesHtml() && FlutExportEmail && !FlutExportPath.trimmed().isEmpty();
    try {
        for (size_t i = start; i < placements_.size() && placements_[i].NrPagina == nrPagina; ++i) {
            const SlipPlacement& e = placements_[i];
            if (exporting) openHtml(e.Marca);
            // The cursor runs on from slip to slip, so the rows must still be in the order in
            // which they were paged.
            while (!rs->Eof() && keyOf(*rs) == e.Key) {
                TiparesteLinie(painter, onPrinter, x);
                pp.SetY(int16_t(pp.GetY() + 1));
                rs->MoveNext();
            }
            closeHtml();
            if (i + 1 < placements_.size()) {
                const SlipPlacement& next = placements_[i + 1];
                pp.SetY(int16_t(next.Rand));
                // The column check keeps the closing entry from shifting `x`; it also leaves `x`
                // unchanged for a column above 5.
                if (next.NrCol != e.NrCol && next.NrCol >= 1 && next.NrCol <= 5) x = ColumnOffset(next.NrCol);
            }
        }
    } catch (...) {
        // Dropping the file closes it without its foot and keeps later rows out of it. Only the
        // painter made here is ended; one handed in belongs to the caller.
        htmlFile_.reset();
        if (own.isActive()) own.end();
        if (objPrint.box) objPrint.box->Refresh();
        // Where the layout guards its preview, any drawing error is reported as a printer failure.
        // That call throws, so the rethrow below serves the other cases.
        if (objPrint.box && GuardsPreviewDrawing()) PrinterFailure();
        throw;
    }
    endPage(painter, objPrint);
}

// The pages are drawn with TiparesteOPaginaCol, so the placements must come from DoPaginationCol,
// which stores each slip's row.
bool FlutLayout::PrintPages(QPagedPaintDevice& device, int16_t from, int16_t to,
                            const std::function<void(int16_t)>& afterPage) {
    return corvalt::print::paintDocument(device, mPP().DocumentLayout(), from, to, [&](QPainter& p, int page) {
        TiparesteOPaginaCol(int16_t(page), SlipTarget::Document(&p));
        if (afterPage) afterPage(int16_t(page));
    });
}

// Needs a finished pagination, as the number of pages is read from the placements.
bool FlutLayout::WritePdf(const QString& path) {
    const auto pages = int16_t(GetPageNumbers());
    return corvalt::print::writePdf(path, [&](QPagedPaintDevice& pdf) { return PrintPages(pdf, 1, pages); });
}

// Draws one page as DoPagination laid it out. The height is counted along while drawing and is not
// taken from the placements. No HTML file is opened here.
void FlutLayout::TiparesteOPagina(int16_t nrPagina, SlipTarget objPrint) {
    CPrintPreview& pp = mPP();
    const size_t start = startOfPage(nrPagina);
    if (start == placements_.size()) return;
    auto& rs = RstFlutLines;
    const bool onPrinter = objPrint.onPrinter();
    pp.SetY(0);
    QPainter own;
    QPainter& painter = objPrint.page ? *objPrint.page : own;
    beginPage(painter, objPrint);
    int16_t x = ColumnOffset(placements_[start].NrCol);
    for (size_t i = start; i < placements_.size() && placements_[i].NrPagina == nrPagina; ++i) {
        const SlipPlacement& e = placements_[i];
        while (!rs->Eof() && keyOf(*rs) == e.Key) {
            TiparesteLinie(painter, onPrinter, x);
            pp.SetY(int16_t(pp.GetY() + 1));
            rs->MoveNext();
        }
        // Adds the same blank rows that DoPagination counted, so the slips stand where the
        // pagination assumed.
        pp.SetY(int16_t(pp.GetY() + LiniiGoale));
        if (i + 1 < placements_.size() && placements_[i + 1].NrCol != e.NrCol && placements_[i + 1].NrCol >= 1) {
            // The next slip in another column starts at the top of the page again.
            pp.SetY(0);
            x = ColumnOffset(placements_[i + 1].NrCol);
        }
    }
    endPage(painter, objPrint);
}

// The extended slip.

namespace {

FlutLayout::MeasuredView block(const char* name) {
    return {QStringLiteral("V_Fluturasi_") + QLatin1String(name), 0};
}
// Places of a line type: the column from the slip's left edge and the alignment
// (1 left, 2 right, 3 centred) of each text.
struct Place {
    double column;
    int alignment;
};
bool placeOf(const std::vector<Place>& places, int i, double& column, int& alignment) {
    if (i < 0 || size_t(i) >= places.size()) return false;
    column = places[size_t(i)].column;
    alignment = places[size_t(i)].alignment;
    return true;
}

}  // namespace

FluturasiX::FluturasiX() {
    // The extended slips run without a time-out on their connection.
    if (DBConnFlut) DBConnFlut->setCommandTimeout(0);
}

// Joins the four groups of the second family with the six standard ones. The two families widen
// separate columns, so the order matters within a family alone, and there it again runs from more
// texts to fewer.
std::vector<FlutLayout::MeasureGroup> FluturasiX::TenGroups(bool client) const {
    std::vector<MeasureGroup> standard = StandardGroups();
    if (client) {
        standard[0].views = {{QStringLiteral("V_Fluturari_L0380"), 0},
                             {QStringLiteral("V_FlutTervald_L0400"), 0},
                             {QStringLiteral("V_FlutTervald_L0410"), 0}};
        std::vector<MeasuredView>& four = standard[1].views;
        // Takes off the five unfiltered views at the end and puts five others there: 0129, 0170
        // and 0280 return, while 0190 and 0270 give way to 0180 and the client's 0350.
        four.resize(four.size() - 5);
        for (const char* v : {"V_Fluturari_L0129", "V_Fluturari_L0170", "V_Fluturari_L0180", "V_FlutTervald_L0350",
                              "V_Fluturari_L0280"})
            four.push_back({QLatin1String(v), 0});
    }
    const MeasureGroup a{Rule::Five, {block("DF_L2"), block("CAPF_L1")}, Family::Second};
    const MeasureGroup b{Rule::Four, {block("DR_L2"), block("CAPR_L1")}, Family::Second};
    const MeasureGroup c{Rule::Two, {block("TF_L3"), block("TR_L3")}, Family::Second};
    const MeasureGroup d{Rule::One,
                         {block("FF_L1"), block("CF_L1"), block("FR_L1"), block("L0"), block("CR_L1")},
                         Family::Second};
    return {a, standard[0], b, standard[1], standard[2], standard[3], c, standard[4], d, standard[5]};
}

std::vector<FlutLayout::MeasureGroup> FluturasiX::MeasureGroups() const {
    return TenGroups(false);
}

// The table has no alias here, so ExtraWhere must not refer to CORV.
QString FluturasiX::LinesQuery(int32_t instance) const {
    return QStringLiteral("SELECT * FROM ") + LinesTable() + QString::number(instance) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + ExtraWhere + QLatin1Char(' ') + orderBy;
}

void FluturasiX::FetchLines(int32_t instance) {
    CallAndQuery(instance, false);
}

// The types listed here stand on the second family's columns; all others fall through to the first
// family's places. With cr1 = 10, cr2 = 6 and cr3 = 4, the first text of type 122 is centred on
// 10.
bool FluturasiX::TextPlace(int tipLinie, int i, double& column, int& alignment) const {
    const double r = SecondWidth();
    const double r12 = cr1 + cr2;
    switch (tipLinie) {
        case 111: return placeOf({{0, 1}}, i, column, alignment);
        case 112: return placeOf({{r / 2.0, 3}}, i, column, alignment);
        case 122: return placeOf({{(r12 + cr3) / 2.0, 3}, {r, 2}}, i, column, alignment);
        case 142: return placeOf({{0, 1}, {r12, 1}, {r12 + cr3 + cr4, 2}, {r, 2}}, i, column, alignment);
        case 152:
            // Two texts meet at the same point: one ends there and the next begins there.
            return placeOf({{0, 1}, {r12, 2}, {r12, 1}, {r12 + cr3 + cr4, 2}, {r, 2}}, i, column, alignment);
        default: return FlutLayout::TextPlace(tipLinie, i, column, alignment);
    }
}

// The client's slip.

QString FlutTervald::ProcedureCall(int32_t instance) const {
    // The replacement changes the string in place, so it works on a copy and ExtraWhere stays as
    // it is. Quotes are doubled because the filter is shown inside a quoted text.
    QString filter = ExtraWhere;
    return MonthCall(instance) + QStringLiteral(",'") + filter.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Turns doubled quotes in the filter back into single ones. FetchLines uses this text for the
// trace and builds the statement it runs separately.
QString FlutTervald::LinesQuery(int32_t instance) const {
    QString filter = ExtraWhere;
    return QStringLiteral("SELECT * FROM ") + LinesTable() + QString::number(instance) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
           filter.replace(QStringLiteral("''"), QStringLiteral("'")) + QLatin1Char(' ') + orderBy;
}

// The trace shows the call and the query with the filter written in, as the clerk
// chose it; the statements run carry the filter as bound values, so a typed text
// never becomes part of them.
void FlutTervald::FetchLines(int32_t instance) {
    modApp::WriteExecLog(ProcedureCall(instance));
    stravon::RoutineArgs args = MonthArgs(instance);
    for (const corvalt::Value& v : Filter.ToArgs()) args.push_back(v);
    args.push_back(vipArg());
    stravon::CallProcedure(DBConnFlut, ProcedureName(), args);
    modApp::WriteExecLog(LinesQuery(instance));
    // The unit must be the first value, as it belongs to the first mark of the statement; the
    // filter adds its values behind it in the order of its own marks.
    std::vector<corvalt::Value> values{corvalt::Value(CCod_Unit)};
    const QString sql = QStringLiteral("SELECT * FROM ") + LinesTable() + QString::number(instance) +
                        QStringLiteral(" WHERE Cod_Unit=?") + Filter.Condition(values) + QLatin1Char(' ') + orderBy;
    stravon::DBStatement statement(DBConnFlut, sql);
    RstFlutLines = statement.Query(values);
}

void FlutTervald::BeforeSizing() {
    Host().logDebug(QStringLiteral("get coordonates 100"), QString());
}

// Looks at the cursor, so the measuring has to come before a pagination, which leaves the cursor
// at the end.
bool FlutTervald::Measures() const {
    return RstFlutLines && !RstFlutLines->Eof();
}

std::shared_ptr<stravon::DBRecordset> FlutTervald::RunMeasure(size_t, const MeasureGroup& group) {
    lastMeasure_ = MeasureStatement(group, WhereClause + ExtraWhere);
    modApp::WriteExecLog(lastMeasure_);
    std::vector<corvalt::Value> once;
    const QString condition = Filter.Condition(once);
    std::vector<corvalt::Value> values;
    // MeasureStatement repeats the condition for each view, so its values are repeated as often:
    // three views and a filter of two values need six.
    for (size_t i = 0; i < group.views.size(); ++i) values.insert(values.end(), once.begin(), once.end());
    stravon::DBStatement statement(DBConnFlut, MeasureStatement(group, WhereClause + condition));
    return statement.Query(values);
}

bool FlutTervald::TextPlace(int tipLinie, int i, double& column, int& alignment) const {
    const double s = SlipWidth();
    const double c123 = c1 + c2 + c3;
    switch (tipLinie) {
        // The first text ends at the slip's left edge and so stands in the margin before it. With
        // c123 = 30 and c4 = 8 the second is centred on 17.
        case 41: return placeOf({{0, 2}, {(c123 + c4 / 2.0) / 2.0, 3}, {c123, 2}, {s, 2}}, i, column, alignment);
        case 42: return placeOf({{0, 2}, {0, 1}, {c123, 2}, {s, 2}}, i, column, alignment);
        case 51:
        // The fourth text ends three quarters into the fourth column: with c123 = 30 and c4 = 8,
        // at 36.
        case 52: return placeOf({{0, 2}, {0, 1}, {c123, 2}, {c123 + 3.0 * c4 / 4.0, 2}, {s, 2}}, i, column, alignment);
        default: return FluturasiX::TextPlace(tipLinie, i, column, alignment);
    }
}

// The payment slips.

void PaymentSlip::FetchLines(int32_t instance) {
    // These slips pass just the month and the VIP rule to their procedure, and no trace is
    // written.
    CallAndQuery(instance, false);
}

void FlutPrem2::BeforeSizing() {
    Host().logDebug(QStringLiteral("Fluturasi premiu 2: masurarea coloanelor"), QString());
}

QString FlutStim::LinesQuery(int32_t instance) const {
    return QStringLiteral("SELECT * FROM ") + LinesTable() + QString::number(instance) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + ExtraWhere + QLatin1Char(' ') + orderBy;
}

// Runs as the other payment slips do, but with the call and the query traced.
void FlutStim::FetchLines(int32_t instance) {
    CallAndQuery(instance, true);
}

void FlutStim::AfterSizing() {
    // Both lines only go to the trace; no statement is run here.
    modApp::WriteExecLog(QStringLiteral("SELECT DISTINCT C1, C2, C3, C4, C5 FROM "));
    modApp::WriteExecLog(QStringLiteral("GetCoordonates stimulente --- 2"));
}

}  // namespace corvalt::slips
