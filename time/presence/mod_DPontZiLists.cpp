#include "time/presence/mod_DPontZiLists.h"

#include <QCheckBox>
#include <QDate>
#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "codes/EmployeeAccess.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "schema/StepsTimeDiff.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;
using corvalt::print::TabulorGrid;

}  // namespace corvalt::time

namespace corvalt::time::mod_DPontZi {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kEmpty = QStringLiteral("Nu exista inregistrari pentru conditiile date...");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kStop = 16;
constexpr int kInformation = 64;

QPointer<QWidget> gForm;

// ---- the window's controls

QWidget* form() {
    if (!gForm) throw corvalt::Error(91, QStringLiteral("mod_DPontZi"), QStringLiteral("Fereastra listei lipseste"));
    return gForm.data();
}

TabulorGrid* grid() {
    auto* g = form()->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
    if (!g) throw corvalt::Error(730, QStringLiteral("mod_DPontZi"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// The year-month-day text of a date box ("    -  -  " when it holds no date).
QString dateBox(int index) {
    auto* d = form()->findChild<zenthor::TextDate*>(WindowControls::ElementName(QStringLiteral("TxDt_FiltPer"), index));
    if (!d) throw corvalt::Error(730, QStringLiteral("mod_DPontZi"), QStringLiteral("TxDt_FiltPer lipseste"));
    return d->GetCDateYMD();
}
QString theDate() {
    return dateBox(1);
}
QString firstDate() {
    return dateBox(0);
}
QString dmy(const QString& ymd) {
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : ymd;
}

// The number of a ticked filter, or nothing.
bool filter(const char* tick, const char* box, int64_t& value) {
    auto* k = form()->findChild<QCheckBox*>(QLatin1String(tick));
    if (!k || !k->isChecked()) return false;
    return FilterNumber(WindowControls(form()).Text(QLatin1String(box)), value);
}

// ---- the month context

QString unit() {
    return QString::number(CCod_Unit);
}
QString year() {
    return QString::number(GCf_A_s);
}
QString month() {
    return QString::number(GCf_L_s);
}
QString presenceTable() {
    return DBUtils::MonthTable(QStringLiteral("DPontZi"));
}
QString monthKey(const QString& alias) {
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return a + QStringLiteral("Cod_Unit=") + unit() + QStringLiteral(" AND ") + a + QStringLiteral("Anul=") + year() +
           QStringLiteral(" AND ") + a + QStringLiteral("Luna=") + month();
}

// The user's access to the employee of a presence row `alias`: a number above the
// vacant-post threshold is no employee; an employee whose month row fails the
// work-place or VIP test is not shown (one without a month row is).
QString rowAccess(const QString& alias) {
    codes::EmployeeAccess::Options vacantOnly;
    vacantOnly.vip = false;
    vacantOnly.workPlaces = false;
    QString sql = codes::EmployeeAccess::Restriction(alias, vacantOnly);
    codes::EmployeeAccess::Options rights;
    rights.vacant = false;
    const QString r = codes::EmployeeAccess::Restriction(QStringLiteral("Ax"), rights);
    if (!r.isEmpty())
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
               QStringLiteral(" Ax WHERE ") + monthKey(QStringLiteral("Ax")) + QStringLiteral(" AND Ax.Marca=") + alias +
               QStringLiteral(".Marca AND NOT (1=1") + r + QStringLiteral("))");
    return sql;
}

QString digitsOnly(const QString& expr) {
    return corvalt::schema::DigitsOnlySql(expr);
}
// The hours of a digits-only text, Null for any other. Ten digits fit a Pontat
// but not a 32-bit number of the server engine.
QString hoursOf(const QString& expr) {
    return QStringLiteral("CASE WHEN ") + digitsOnly(expr) + QStringLiteral(" THEN CAST(LTRIM(RTRIM(") + expr +
           QStringLiteral(")) AS BIGINT) END");
}

QString fullName(const QString& alias) {
    return QStringLiteral("LTRIM(RTRIM(") + alias + QStringLiteral(".Nume)) || ' ' || LTRIM(RTRIM(") + alias +
           QStringLiteral(".Prenume))");
}

QString booksConditions(const QString& date) {
    return QStringLiteral(" AND Pn.Sters=0") + QStringLiteral(" AND ((Pn.DataUnit IS NULL) OR (Pn.DataUnit<='") + date +
           QStringLiteral("'))") + QStringLiteral(" AND (Pn.Plecat=0 OR (Pn.Plecat=1 AND ((Pn.DataPlec IS NULL) OR (Pn.DataPlec>='") +
           date + QStringLiteral("'))))");
}

// The first row's Rezult of a count statement; a failure raises.
int32_t runCount(const QString& sql) {
    modApp::WriteExecLog(sql);
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return 0;
    return rs->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32();
}

std::shared_ptr<stravon::DBRecordset> run(const QString& sql) {
    modApp::WriteExecLog(sql);
    return DBConn->Execute(sql);
}

void reportFailure(const QString& logText, const QString& boxText, const corvalt::Error& e) {
    Host().logError(logText, QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    Host().messageBox(boxText + kCrLf + kCrLf + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                      kTitle, kStop);
}

// The probe: the presence table holds a row of the date.
std::shared_ptr<stravon::DBRecordset> probe() {
    return run(QStringLiteral("SELECT * FROM ") + presenceTable() + QStringLiteral(" WHERE ") + monthKey(QString()) +
               QStringLiteral(" AND Data='") + theDate() + QStringLiteral("' LIMIT 1"));
}

QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}
int32_t number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}
QString dateField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    corvalt::Date d;
    if (v.isDate())
        d = v.toDate();
    else if (!corvalt::Date::fromIso(v.toText().trimmed(), d))
        return v.toText();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// ---- drawing

struct Frame {
    TabulorGrid* g = nullptr;
    QFont font;
    double charWidth = 0;
    int rowHeight = 0;
    int rowsPerPage = 0;
    int budget = 0;
    int row = 2;  // the last written row
    int pageStart = 3;
    int cols = 0;
    std::vector<int32_t> pages;
};

Frame* gFrame = nullptr;

void status(const QString& t) {
    Host().statusText(t);
}

// Steps 2 to 6 of every list: orientation, rows per page, row height, margins,
// page header and footer, the page-start list.
void openFrame(Frame& f) {
    wfZorvexInterface::SetBusy(true);
    f.g = grid();
    f.g->SetLandscape(modLsUtils::IsLandscape(form()));
    f.rowsPerPage = modLsUtils::GetRowsPerPage(form(), f.g, 2);
    f.font = modLsUtils::GetListFont(form());
    f.charWidth = modLsUtils::GetTextWidth(form(), 0, 0, QStringLiteral("X"));
    double spacing = 1;
    if (form()->findChild<QWidget*>(QStringLiteral("DBcb_Spat")))
        spacing = WindowControls(form()).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
    f.rowHeight = modLsUtils::CalcRowHeight(
        double(Value(modLsUtils::GetTextHeight(form(), 0, 0, QStringLiteral("X"))).toInt16()), spacing);
    modLsUtils::SetPageMargins(f.g);
    modLsUtils::SetListHeader(f.g, f.font);
    modLsUtils::ClearListFooter(f.g, f.font);
    f.pages = {3};
    LsPageRows = f.pages;
}

// Step 7, the common part of the caption routines: the font, the columns, two
// caption rows, the fixed rows and columns, the top line.
void openCaptions(Frame& f, int columns) {
    f.g->SetTextFont(3, 0, 0, f.font);
    f.g->HideCols(0, 0, !NoHost);
    f.g->HideRows(0, 0, true);
    f.g->InsertCols(f.g->GetColCount() + 1, columns);
    f.g->InsertRows(f.g->GetRowCount() + 1, 2);
    f.g->SetFrozenRows(2, 2);
    f.g->SetBordersWidth(1, 1, 1, columns, 2, 2);
    for (int r = 1; r <= 2; ++r) f.g->SetRowHeight(r, f.rowHeight);
}

void width(Frame& f, int col, double characters) {
    modXSgrFunc::SetColWidth(f.g, Value(int32_t(col)), f.charWidth, characters);
}

// A caption over rows r1..r2 and columns c1..c2, with the lines under, to the
// right and, in the first column, to the left.
void caption(Frame& f, int r1, int c1, int r2, int c2, const QString& text) {
    if (r1 != r2 || c1 != c2) f.g->SetCoveredCellsRowCol(r1, c1, r2, c2);
    f.g->SetCellValue(r1, c1, text);
    f.g->SetTextFont(0, r1, c1, f.font);
    f.g->SetCellAlignment(0, 0, r1, c1, 1);
    f.g->SetBordersWidth(r1, c1, r2, c2, 4, 1);
    f.g->SetBordersWidth(r1, c1, r2, c2, 3, 1);
    if (c1 == 1) f.g->SetBordersWidth(r1, c1, r2, c2, 1, 1);
}

// Steps 8 and 9: the title lines and the start of the body.
void titles(Frame& f, const QString& title, const QString& subtitle) {
    const int size = Value(f.font.pointSizeF()).toInt16();
    f.g->SetHeaderText(6, 2, QString(), size, true);
    f.g->SetHeaderText(7, 2, title, size, true);
    f.g->SetHeaderText(8, 2, subtitle, size, true);
    for (int line = 6; line <= 8; ++line) f.g->SetHeaderFooterFont(0, line, 2, f.font);
    f.cols = f.g->GetColCount();
    f.g->HideCols(0, 0, true);
    f.budget = f.rowsPerPage - 3;
    f.row = 2;
    f.pageStart = 3;
}

QString dateSubtitle() {
    return QStringLiteral("in data : ") + dmy(theDate());
}

// A new row at the end of the grid; a row of the page budget breaks the page
// before it when the page is full.
int newRow(Frame& f, bool counts = true) {
    if (counts) {
        if (f.budget <= 0) {
            f.g->SetPageBreak(2, f.row + 1, true);
            f.pageStart = f.row + 1;
            f.budget = f.rowsPerPage - 3;
        }
        --f.budget;
    }
    f.g->InsertRows(f.g->GetRowCount() + 1, 1);
    ++f.row;
    f.g->SetRowHeight(f.row, f.rowHeight);
    return f.row;
}

void put(Frame& f, int row, int col, const QString& text, int align = -1) {
    f.g->SetCellValue(row, col, text);
    if (align >= 0) f.g->SetCellAlignment(0, 0, row, col, align);
}
void span(Frame& f, int row, int c1, int c2, const QString& text, int align = -1) {
    f.g->SetCoveredCellsRowCol(row, c1, row, c2);
    put(f, row, c1, text, align);
}

constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;

// Steps 11 and 12: the closing line, the preview, the grid emptied after it.
void closeFrame(Frame& f) {
    f.g->SetBordersWidth(f.row, 1, f.row, f.cols, 4, 2);
    f.pages.push_back(f.pageStart);
    wfZorvexInterface::SetBusy(false);
    f.g->SetCellAlignment(3, 1, 0, 0, 4);
    f.g->RecalcLayout();
    f.g->SetPCenter(false, true);
    LsPageRows = f.pages;
    f.g->PrintPreview(1);
    modLsUtils::ClearListGrid(f.g);
    LsPageRows.reset();
}

// The frame of a builder: the record set first (nothing drawn when there is
// none or it is empty), then the drawing, whose failures are the builder's.
template <class Body>
void build(const char* name, const std::shared_ptr<stravon::DBRecordset>& rs, Body body) {
    if (!rs) return;
    if (rs->Eof()) {
        status(kEmpty);
        return;
    }
    Frame f;
    gFrame = &f;
    try {
        openFrame(f);
        body(f, rs);
        closeFrame(f);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("mod_DPontZi::") + QLatin1String(name));
        Host().messageBox(QStringLiteral("Eroare la generarea listei"), kTitle, kStop);
        LsPageRows.reset();
    }
    gFrame = nullptr;
}

Frame& frame() {
    if (!gFrame) throw corvalt::Error(91, QStringLiteral("mod_DPontZi"), QStringLiteral("Nicio lista in lucru"));
    return *gFrame;
}

// The summaries' rows: the work place on its first shift row, the counts of
// the pair.
template <class Values>
void summaryRows(Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs, const SummaryCounts& counts, int firstCount,
                 Values values, std::vector<int64_t>& totals, int64_t& nrScrTotal) {
    int nr = 0;
    bool first = true;
    int32_t locM = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t l = number(rs, "Cod_LocM");
        const int row = newRow(f);
        if (first || l != locM) {
            first = false;
            locM = l;
            status(QStringLiteral("Loc Munca : ") + field(rs, "Den_LocM"));
            f.g->SetBordersWidth(row, 1, row, f.cols, 2, 1);
            put(f, row, 1, QString::number(++nr), kRight);
            put(f, row, 2, QString::number(l), kRight);
            put(f, row, 3, field(rs, "Den_LocM"));
        }
        const int32_t sch = number(rs, "Sch");
        put(f, row, 4, QString::number(sch), kRight);
        const PairCounts c = counts.value({l, sch});
        nrScrTotal += c.nrScr;
        put(f, row, 5, QString::number(c.nrScr), kRight);
        const std::vector<int64_t> v = values(c);
        for (size_t i = 0; i < v.size(); ++i) {
            totals[i] += v[i];
            put(f, row, firstCount + int(i), QString::number(v[i]), kRight);
        }
    }
}

// The count columns of a pair: the codes, Prez, NePon.
std::vector<int64_t> countColumns(const PairCounts& c) {
    std::vector<int64_t> v(c.codes.begin(), c.codes.end());
    v.push_back(c.prez);
    v.push_back(c.nePon);
    return v;
}

void summaryTotals(Frame& f, int firstCount, const std::vector<int64_t>& totals, int64_t nrScrTotal, bool grand) {
    f.g->SetBordersWidth(f.row, 1, f.row, f.cols, 4, 1);
    const int row = newRow(f, false);
    put(f, row, 3, QStringLiteral("TOTAL"));
    put(f, row, 5, QString::number(nrScrTotal), kRight);
    int64_t all = 0;
    for (size_t i = 0; i < totals.size(); ++i) {
        all += totals[i];
        put(f, row, firstCount + int(i), QString::number(totals[i]), kRight);
    }
    if (grand) put(f, row, 6, QString::number(all), kRight);
}

}  // namespace

const QStringList& ListNames() {
    static const QStringList names{QStringLiteral("Pontaj zilnic detaliat"), QStringLiteral("Prezenta zilnica (detaliat)"),
                                   QStringLiteral("Prezenta zilnica (centralizat pe locul de pontare)"),
                                   QStringLiteral("Prezenta zilnica (centralizat pe locul de apartenenta)"),
                                   QStringLiteral("Nepontati in data (detaliat)")};
    return names;
}

const QStringList& SummaryCodes() {
    static const QStringList codes{QStringLiteral("CO"), QStringLiteral("CM"), QStringLiteral("EF"),
                                   QStringLiteral("FS"), QStringLiteral("Gr"), QStringLiteral("Iv"),
                                   QStringLiteral("N"),  QStringLiteral("OC"), QStringLiteral("St"),
                                   QStringLiteral("CC")};
    return codes;
}

QWidget* ListWindow() {
    return gForm.data();
}

void SetListWindow(QWidget* f) {
    gForm = f;
}

bool FilterNumber(const QString& text, int64_t& value) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    digits = digits.left(18);
    if (digits.isEmpty()) return false;
    value = digits.toLongLong();
    return true;
}

void SelLsPontZi(QWidget* f) {
    SetListWindow(f);
    auto* lst = f ? f->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    const QString name = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    const QStringList& n = ListNames();
    if (name == n[0])
        LsPontZiDet();
    else if (name == n[1])
        LsPrezZilDet();
    else if (name == n[2])
        LsPrezZilCentPLP();
    else if (name == n[3])
        LsPrezZilCentPLA();
    else if (name == n[4])
        LsNePonZi();
    else
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat ..."), QString(), kInformation, kTitle);
    SetListWindow(nullptr);
}

// ---- statements

QString PersOnBooksSql(const QString& date, bool withOreZi) {
    codes::EmployeeAccess::Options vacantOnly;
    vacantOnly.vip = false;
    vacantOnly.workPlaces = false;
    codes::EmployeeAccess::Options rights;
    rights.vacant = false;
    rights.monthRowOptional = true;
    // The month rows are outer-joined as tables, each by its key: outer-joined as
    // one derived table of the two, a statement over 5,000 persons took 2 s on
    // SQLite instead of some 40 ms.
    return QStringLiteral("(SELECT Pn.Cod_Unit,COALESCE(Ps.Anul,") + year() + QStringLiteral(") AS Anul") +
           QStringLiteral(",COALESCE(Ps.Luna,") + month() + QStringLiteral(") AS Luna,Pn.Marca") +
           QStringLiteral(",COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM,COALESCE(Ex.Sch, 0) AS Sch") +
           (withOreZi ? QStringLiteral(",COALESCE(Ps.Ore_Zi, 8) AS OreZi") : QString()) + kCrLf +
           QStringLiteral("\tFROM pPerson AS Pn LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
           QStringLiteral(" AS Ps ON (Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND ") + monthKey(QStringLiteral("Ps")) +
           QStringLiteral(")") + kCrLf + QStringLiteral("\tLEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
           QStringLiteral(" AS Ex ON (Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca)") +
           kCrLf + QStringLiteral("\tWHERE Pn.Cod_Unit=") + unit() + booksConditions(date) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Pn"), vacantOnly) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), rights) + QStringLiteral(")");
}

QString NrScrSql(int32_t locM, int32_t sch) {
    return QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + PersOnBooksSql(theDate(), false) +
           QStringLiteral(" t WHERE t.Cod_LocM=") + QString::number(locM) + QStringLiteral(" AND t.Sch=") +
           QString::number(sch);
}

QString NrCodPLPSql(int32_t locM, int32_t sch, const QString& code) {
    return QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + presenceTable() + QStringLiteral(" DP WHERE ") +
           monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("'") +
           QStringLiteral(" AND DP.Cod_LocM=") + QString::number(locM) + QStringLiteral(" AND DP.Sch=") +
           QString::number(sch) + QStringLiteral(" AND DP.Pontat='") + DBUtils::QuoteSql(code) + QStringLiteral("'") +
           rowAccess(QStringLiteral("DP"));
}

namespace {

QString threeTables() {
    return QStringLiteral(" FROM ") + presenceTable() + QStringLiteral(" DP, pPerson Pn, ") +
           DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM") + kCrLf + QStringLiteral("\tWHERE ") +
           monthKey(QStringLiteral("DP")) +
           QStringLiteral(" AND LM.Cod_Unit=DP.Cod_Unit AND LM.Anul=DP.Anul AND LM.Luna=DP.Luna") +
           QStringLiteral(" AND LM.Cod_LocM=DP.Cod_LocM") +
           QStringLiteral(" AND Pn.Cod_Unit=DP.Cod_Unit AND Pn.Marca=DP.Marca");
}

// The derived table of a summary's pairs: the persons on the books and, by
// place of recording, the presence rows of the date. By home work place the
// pairs are made distinct before the work places are joined to them (joined as
// they stand, 5,000 persons and 250 work places took 1 s on SQLite instead of
// some 20 ms).
QString placesSql(bool withRecorded) {
    QString t = PersOnBooksSql(theDate(), false);
    if (!withRecorded)
        return QStringLiteral("(SELECT DISTINCT p.Cod_Unit,p.Anul,p.Luna,p.Cod_LocM,p.Sch FROM ") + t + QStringLiteral(" p)");
    t.chop(1);
    t += kCrLf + QStringLiteral(" UNION ") + QStringLiteral("SELECT DP.Cod_Unit,DP.Anul,DP.Luna,DP.Marca,DP.Cod_LocM,DP.Sch FROM ") +
         presenceTable() + QStringLiteral(" DP WHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") +
         theDate() + QStringLiteral("'") + rowAccess(QStringLiteral("DP")) + QStringLiteral(")");
    return t;
}

std::shared_ptr<stravon::DBRecordset> summaryPairs(bool recorded) {
    auto p = probe();
    if (!p || p->Eof()) return p;
    const QString zeros = recorded ? QStringLiteral(",0 AS NrScr,0 AS Total") : QStringLiteral(",0 AS NrScr");
    QString sql = QStringLiteral("SELECT DISTINCT t.Cod_Unit,t.Anul,t.Luna,t.Cod_LocM,LM.Den_LocM,t.Sch") + zeros;
    for (const QString& c : SummaryCodes()) sql += QStringLiteral(",0 AS ") + c;
    sql += QStringLiteral(",0 AS Prez,0 AS NePon") + kCrLf + QStringLiteral("\tFROM ") +
           DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM, ") + placesSql(recorded) +
           QStringLiteral(" t") + kCrLf +
           QStringLiteral(" WHERE LM.Cod_Unit=t.Cod_Unit AND LM.Anul=t.Anul AND LM.Luna=t.Luna AND LM.Cod_LocM=t.Cod_LocM") +
           // Consecutive rows of one work place make one work place: the order is fixed.
           QStringLiteral(" ORDER BY t.Cod_LocM,t.Sch");
    return run(sql);
}

}  // namespace

std::shared_ptr<stravon::DBRecordset> GetRcsPontZiDet() {
    try {
        QString sql = QStringLiteral("SELECT DP.*,") + fullName(QStringLiteral("Pn")) +
                      QStringLiteral(" AS Nume_Pren,LM.Den_LocM") + threeTables() + QStringLiteral(" AND DP.Data>='") +
                      firstDate() + QStringLiteral("'") + QStringLiteral(" AND DP.Data<='") + theDate() +
                      QStringLiteral("'");
        int64_t v = 0;
        if (filter("ck_FiltMarca", "DBtx_FiltMarca", v)) sql += QStringLiteral(" AND DP.Marca=") + QString::number(v);
        if (filter("ck_FiltLocM", "DBtx_FiltLocM", v)) sql += QStringLiteral(" AND DP.Cod_LocM=") + QString::number(v);
        // Rows of one employee, day and work place keep the order they were entered in.
        sql += rowAccess(QStringLiteral("DP")) + QStringLiteral(" ORDER BY DP.Marca,DP.Data,LM.Cod_LocM,DP.IdDPZ");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic detaliat mod_DPontZi::GetRcsPontZiDet()"),
                      QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic detaliat"), e);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilDet() {
    try {
        auto p = probe();
        if (!p || p->Eof()) return p;
        QString sql = QStringLiteral("SELECT DP.Marca,") + fullName(QStringLiteral("Pn")) + QStringLiteral(" AS Nume_Pren") +
                      QStringLiteral(",LM.Cod_LocM,LM.Den_LocM,DP.Sch,DP.Ech,DP.Pontat,DP.Oper") + threeTables() +
                      QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("'");
        int64_t v = 0;
        if (filter("ck_FiltLocM", "DBtx_FiltLocM", v)) sql += QStringLiteral(" AND DP.Cod_LocM=") + QString::number(v);
        sql += rowAccess(QStringLiteral("DP")) + QStringLiteral(" ORDER BY DP.Marca,LM.Cod_LocM,DP.IdDPZ");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica (d)..."),
                      QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica (d)"), e);
        return nullptr;
    }
}

namespace {

std::shared_ptr<stravon::DBRecordset> summaryRcs(bool recorded) {
    try {
        return summaryPairs(recorded);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica ..."),
                      QStringLiteral("Eroare la obtinerea recordsetului de prezenta zilnica"), e);
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLP() {
    return summaryRcs(true);
}

std::shared_ptr<stravon::DBRecordset> GetRcsPrezZilPLA() {
    return summaryRcs(false);
}

std::shared_ptr<stravon::DBRecordset> GetRcsNePonPonZi() {
    try {
        const QString date = theDate();
        codes::EmployeeAccess::Options access;
        const QString t =
            QStringLiteral("(SELECT Pn.Cod_Unit,COALESCE(Ps.Anul,") + year() + QStringLiteral(") AS Anul,COALESCE(Ps.Luna,") +
            month() + QStringLiteral(") AS Luna") + QStringLiteral(",Pn.Marca,SUBSTR(") + fullName(QStringLiteral("Pn")) +
            QStringLiteral(",1,30) AS NuPre") +
            QStringLiteral(",COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM,Pn.Sters,Pn.DataUnit,Pn.Plecat,Pn.DataPlec") + kCrLf +
            QStringLiteral("\tFROM pPerson AS Pn LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
            QStringLiteral(" AS Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca") +
            QStringLiteral(" WHERE Pn.Cod_Unit=Ps.Cod_Unit") + booksConditions(date) +
            codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + QStringLiteral(")");
        const QString sql =
            QStringLiteral("SELECT t.Cod_Unit,t.Anul,t.Luna,t.Marca,t.NuPre,t.Cod_LocM,COALESCE(LM.Den_LocM,'- nedefinit') AS Den_LocM") +
            QStringLiteral(",COALESCE(Ex.Sch, 0) AS Sch,COALESCE(Ex.Ech, 0) AS Ech") + kCrLf + QStringLiteral("\tFROM ") + t +
            QStringLiteral(" t, ") + DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex, ") +
            DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" LM") + kCrLf + QStringLiteral("\tWHERE ") +
            monthKey(QStringLiteral("t")) + QStringLiteral(" AND Ex.Cod_Unit=t.Cod_Unit AND Ex.Anul=t.Anul AND Ex.Luna=t.Luna") +
            QStringLiteral(" AND Ex.Marca=t.Marca") +
            QStringLiteral(" AND LM.Cod_Unit=t.Cod_Unit AND LM.Anul=t.Anul AND LM.Luna=t.Luna") +
            QStringLiteral(" AND LM.Cod_LocM=t.Cod_LocM") + QStringLiteral(" AND t.Marca NOT IN") +
            QStringLiteral(" (SELECT DISTINCT Marca FROM ") + presenceTable() + QStringLiteral(" WHERE ") +
            monthKey(QString()) + QStringLiteral(" AND Data='") + date + QStringLiteral("')") +
            QStringLiteral(" ORDER BY t.Cod_LocM,t.Marca");
        return run(sql);
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea recordset-ului nepontatilor - mod_DPontZi::GetRcsNePonPonZi"),
                      QStringLiteral("Eroare la obtinerea recordset-ului nepontatilor"), e);
        return nullptr;
    }
}

namespace {

QString pairText(const std::shared_ptr<stravon::DBRecordset>& row) {
    return QStringLiteral("Data=") + theDate() + QStringLiteral(", LocM=") + field(row, "Cod_LocM") +
           QStringLiteral(", Sch.=") + field(row, "Sch");
}

// The presence rows of the date at the row's work place and shift with their
// hours (digits-only texts) and the employee's daily hours (8 without a month row).
QString recordedHours(const std::shared_ptr<stravon::DBRecordset>& row, const QString& extra) {
    return QStringLiteral("(SELECT t.Marca,t.H,COALESCE(Ps.Ore_Zi, 8) AS Ore_Zi FROM (SELECT DP.Cod_Unit,DP.Anul,DP.Luna,"
                          "DP.Marca,") +
           hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(" AS H FROM ") + presenceTable() +
           QStringLiteral(" DP, pPerson Pn WHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") +
           theDate() + QStringLiteral("' AND DP.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) +
           QStringLiteral(" AND DP.Sch=") + QString::number(number(row, "Sch")) + QStringLiteral(" AND ") +
           digitsOnly(QStringLiteral("DP.Pontat")) + extra +
           QStringLiteral(" AND DP.Cod_Unit=Pn.Cod_Unit AND DP.Marca=Pn.Marca") + rowAccess(QStringLiteral("DP")) +
           QStringLiteral(") t LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps") + kCrLf +
           QStringLiteral("    ON (t.Cod_Unit=Ps.Cod_Unit AND t.Anul=Ps.Anul AND t.Luna=Ps.Luna AND t.Marca=Ps.Marca)) x");
}

}  // namespace

int32_t GetPrezDPontZi(const std::shared_ptr<stravon::DBRecordset>& row) {
    try {
        // Present: the hours reach half the daily hours (compared doubled, exact on both engines).
        return runCount(QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") + recordedHours(row, QString()) +
                        QStringLiteral(" WHERE 2 * x.H >= x.Ore_Zi"));
    } catch (const corvalt::Error& e) {
        const QString t = QStringLiteral("Eroare la obtinerea prezentei ") + pairText(row);
        reportFailure(t, t, e);
        return 0;
    }
}

int32_t GetNePonDPontZi(const std::shared_ptr<stravon::DBRecordset>& row) {
    try {
        return runCount(QStringLiteral("SELECT COUNT(*) AS Rezult FROM ") +
                        recordedHours(row, QStringLiteral(" AND DP.Pontat='0'")) + QStringLiteral(" WHERE x.H=0"));
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea nepontatilor - mod_DPontZi::GetNePonDPontZi() - ") + pairText(row),
                      QStringLiteral("Eroare la obtinerea nepontatilor ") + pairText(row), e);
        return 0;
    }
}

QString GetSqlNrCodPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix, const QString& code) {
    return QStringLiteral("SELECT COALESCE(COUNT(*), 0) AS Rezult FROM ") + PersOnBooksSql(theDate(), false) +
           QStringLiteral(" t JOIN ") + prefix + QStringLiteral("DPontZi AS DP") +
           QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
           QStringLiteral(" WHERE t.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) + QStringLiteral(" AND t.Sch=") +
           QString::number(number(row, "Sch")) + QStringLiteral(" AND DP.Data='") + theDate() +
           QStringLiteral("' AND DP.Pontat='") + DBUtils::QuoteSql(code) + QStringLiteral("'");
}

int32_t GetPrezPLA(const std::shared_ptr<stravon::DBRecordset>& row, const QString& prefix) {
    try {
        const QString x = QStringLiteral("(SELECT t.Cod_Unit,t.Anul,t.Luna,t.Marca,t.OreZi,t.Cod_LocM,t.Sch,") +
                          hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(" AS tPontat FROM ") +
                          PersOnBooksSql(theDate(), true) + QStringLiteral(" t JOIN ") + prefix +
                          QStringLiteral("DPontZi AS DP") +
                          QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
                          QStringLiteral(" WHERE t.Cod_LocM=") + QString::number(number(row, "Cod_LocM")) +
                          QStringLiteral(" AND t.Sch=") + QString::number(number(row, "Sch")) +
                          QStringLiteral(" AND DP.Data='") + theDate() + QStringLiteral("' AND ") +
                          digitsOnly(QStringLiteral("DP.Pontat")) + QStringLiteral(") x");
        return runCount(QStringLiteral("SELECT COALESCE(COUNT(*), 0) AS Rezult FROM (SELECT x.Marca,x.OreZi,"
                                       "COALESCE(SUM(COALESCE(x.tPontat, 0)), 0) AS xPontat FROM ") +
                        x + QStringLiteral(" GROUP BY x.Marca,x.OreZi) y WHERE 2 * y.xPontat >= y.OreZi"));
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("Eroare la obtinerea prezentei ") + pairText(row),
                      QStringLiteral("Eroare la obtinerea prezentei Data = ") + theDate() + QStringLiteral(", LocM=") +
                          field(row, "Cod_LocM") + QStringLiteral(", Sch.=") + field(row, "Sch"),
                      e);
        return 0;
    }
}

namespace {

QString codeAlias(const QString& code) {
    return QStringLiteral("Nr") + code;
}

// The rows of each summary code among the rows of a group, one column a code.
QString codeSums(const QString& pontat) {
    QString s;
    for (const QString& c : SummaryCodes())
        s += QStringLiteral(",SUM(CASE WHEN ") + pontat + QStringLiteral("='") + DBUtils::QuoteSql(c) +
             QStringLiteral("' THEN 1 ELSE 0 END) AS ") + codeAlias(c);
    return s;
}

std::pair<int32_t, int32_t> pairOf(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return {number(rs, "Cod_LocM"), number(rs, "Sch")};
}

void readCodes(const std::shared_ptr<stravon::DBRecordset>& rs, PairCounts& c) {
    const QStringList& codes = SummaryCodes();
    for (qsizetype i = 0; i < codes.size(); ++i)
        c.codes[size_t(i)] = number(rs, codeAlias(codes[i]).toLatin1().constData());
}

// NrScr: the persons on the books of every work place and shift.
SummaryCounts booksByPair() {
    SummaryCounts out;
    for (auto rs = run(QStringLiteral("SELECT t.Cod_LocM,t.Sch,COUNT(*) AS NrScr FROM ") + PersOnBooksSql(theDate(), false) +
                       QStringLiteral(" t GROUP BY t.Cod_LocM,t.Sch"));
         rs && !rs->Eof(); rs->MoveNext())
        out[pairOf(rs)].nrScr = number(rs, "NrScr");
    return out;
}

}  // namespace

SummaryCounts CountsByPlaceOfRecording() {
    SummaryCounts out = booksByPair();
    // The rows of the date where they were recorded. The codes count every row the
    // user may see; Prez and NePon only those of a known person, whose daily hours
    // are 8 without a month row. Present: the hours reach half the daily hours
    // (compared doubled, exact on both engines).
    const QString hours = QStringLiteral("(") + hoursOf(QStringLiteral("DP.Pontat")) + QStringLiteral(")");
    const QString sql =
        QStringLiteral("SELECT DP.Cod_LocM,DP.Sch") + codeSums(QStringLiteral("DP.Pontat")) +
        QStringLiteral(",SUM(CASE WHEN Pn.Marca IS NOT NULL AND 2 * ") + hours +
        QStringLiteral(" >= COALESCE(Ps.Ore_Zi, 8) THEN 1 ELSE 0 END) AS Prez") +
        QStringLiteral(",SUM(CASE WHEN Pn.Marca IS NOT NULL AND DP.Pontat='0' AND ") + hours +
        QStringLiteral("=0 THEN 1 ELSE 0 END) AS NePon") + kCrLf + QStringLiteral("\tFROM ") + presenceTable() +
        QStringLiteral(" DP LEFT JOIN pPerson Pn ON (DP.Cod_Unit=Pn.Cod_Unit AND DP.Marca=Pn.Marca)") + kCrLf +
        QStringLiteral("\tLEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
        QStringLiteral(" Ps ON (DP.Cod_Unit=Ps.Cod_Unit AND DP.Anul=Ps.Anul AND DP.Luna=Ps.Luna AND DP.Marca=Ps.Marca)") +
        kCrLf + QStringLiteral("\tWHERE ") + monthKey(QStringLiteral("DP")) + QStringLiteral(" AND DP.Data='") + theDate() +
        QStringLiteral("'") + rowAccess(QStringLiteral("DP")) + QStringLiteral(" GROUP BY DP.Cod_LocM,DP.Sch");
    for (auto rs = run(sql); rs && !rs->Eof(); rs->MoveNext()) {
        PairCounts& c = out[pairOf(rs)];
        readCodes(rs, c);
        c.prez = number(rs, "Prez");
        c.nePon = number(rs, "NePon");
    }
    return out;
}

SummaryCounts CountsByHomeWorkPlace() {
    SummaryCounts out = booksByPair();
    // The rows of the date of each person on the books, wherever recorded: per
    // person the rows of each code, the digits-only rows and their hours; per pair
    // the codes' sums and the persons whose hours together reach half their daily
    // hours.
    const QString hours = hoursOf(QStringLiteral("DP.Pontat"));
    const QString person =
        QStringLiteral("(SELECT t.Cod_LocM,t.Sch,t.Marca,t.OreZi") + codeSums(QStringLiteral("DP.Pontat")) +
        QStringLiteral(",SUM(CASE WHEN ") + hours + QStringLiteral(" IS NULL THEN 0 ELSE 1 END) AS NrOre") +
        QStringLiteral(",COALESCE(SUM(") + hours + QStringLiteral("), 0) AS xPontat FROM ") + PersOnBooksSql(theDate(), true) +
        QStringLiteral(" t JOIN ") + presenceTable() + QStringLiteral(" DP") +
        QStringLiteral(" ON (t.Cod_Unit=DP.Cod_Unit AND t.Anul=DP.Anul AND t.Luna=DP.Luna AND t.Marca=DP.Marca)") +
        QStringLiteral(" WHERE DP.Data='") + theDate() + QStringLiteral("' GROUP BY t.Cod_LocM,t.Sch,t.Marca,t.OreZi) y");
    QString sql = QStringLiteral("SELECT y.Cod_LocM,y.Sch");
    for (const QString& c : SummaryCodes())
        sql += QStringLiteral(",SUM(y.") + codeAlias(c) + QStringLiteral(") AS ") + codeAlias(c);
    sql += QStringLiteral(",SUM(CASE WHEN y.NrOre>0 AND 2 * y.xPontat >= y.OreZi THEN 1 ELSE 0 END) AS Prez") + kCrLf +
           QStringLiteral("\tFROM ") + person + QStringLiteral(" GROUP BY y.Cod_LocM,y.Sch");
    for (auto rs = run(sql); rs && !rs->Eof(); rs->MoveNext()) {
        PairCounts& c = out[pairOf(rs)];
        readCodes(rs, c);
        c.prez = number(rs, "Prez");
    }
    // Not present: the rest of the persons on the books, below 0 when more rows
    // are coded than persons are on the books.
    for (PairCounts& c : out) {
        int32_t coded = 0;
        for (int32_t n : c.codes) coded += n;
        c.nePon = c.nrScr - coded - c.prez;
    }
    return out;
}

// ---- captions

void CapLsPontZiDet() {
    Frame& f = frame();
    openCaptions(f, 10);
    caption(f, 1, 1, 2, 2, QStringLiteral("Nr. Crt."));
    caption(f, 1, 3, 1, 4, QStringLiteral("Nume si prenume"));
    caption(f, 1, 5, 1, 5, QStringLiteral("Marca"));
    const char* right[] = {"Sch.", "Ech.", "Data", "Pontat", "Operator"};
    for (int i = 0; i < 5; ++i) caption(f, 1, 6 + i, 2, 6 + i, QLatin1String(right[i]));
    caption(f, 2, 3, 2, 3, QStringLiteral("Ord."));
    caption(f, 2, 4, 2, 5, QStringLiteral("Loc de munca"));
    const double widths[] = {3, 3, 4.5, 30, 6, 5, 5, 11, 7, 15};
    for (int c = 0; c < 10; ++c) width(f, c + 1, widths[c]);
    f.g->SetCellAlignment(1, 0, 0, 8, kCentre);
    f.g->SetCellAlignment(1, 0, 0, 9, kLeft);
}

void CapLsPrezZilDet() {
    Frame& f = frame();
    openCaptions(f, 9);
    const std::pair<const char*, double> cols[] = {{"Nr. Crt.", 5}, {"Marca", 6.5},
                                                   {"Nume si prenume", 31}, {"Cod LM", 5.5},
                                                   {"Denumire Loc de Munca", 35}, {"Sch.", 5},
                                                   {"Ech.", 5}, {"Pontat", 6},
                                                   {"Operator", 25}};
    for (int c = 0; c < 9; ++c) {
        caption(f, 1, c + 1, 2, c + 1, QLatin1String(cols[c].first));
        width(f, c + 1, cols[c].second);
    }
}

namespace {

void summaryCaptions(bool withTotal) {
    Frame& f = frame();
    QStringList names{QStringLiteral("Nr. Crt."), QStringLiteral("Cod LM"), QStringLiteral("Denumire Loc de Munca"),
                      QStringLiteral("Sch."), QStringLiteral("NrScr")};
    if (withTotal) names << QStringLiteral("Total");
    names << SummaryCodes() << QStringLiteral("Prez.") << QStringLiteral("Nepon.");
    openCaptions(f, int(names.size()));
    const double lead[] = {4, 6.5, 30, 5};
    for (int c = 0; c < names.size(); ++c) {
        caption(f, 1, c + 1, 2, c + 1, names[c]);
        width(f, c + 1, c < 4 ? lead[c] : 5.5);
    }
    const int ef = int(names.indexOf(QStringLiteral("EF"))) + 1;
    f.g->SetCellAlignment(1, 0, 0, ef, kCentre);
    f.g->SetCellAlignment(1, 0, 0, ef + 1, kLeft);
}

}  // namespace

void CapLsPrezZilDetPLP() {
    summaryCaptions(true);
}

void CapLsPrezZilDetPLA() {
    summaryCaptions(false);
}

void CapLsNePonZi() {
    Frame& f = frame();
    openCaptions(f, 7);
    caption(f, 1, 1, 1, 1, QStringLiteral("Cod LM"));
    caption(f, 1, 2, 1, 7, QStringLiteral("Loc de munca"));
    caption(f, 2, 1, 2, 2, QStringLiteral("Nr. crt."));
    caption(f, 2, 3, 2, 4, QStringLiteral("Nume si prenume"));
    caption(f, 2, 5, 2, 5, QStringLiteral("Marca"));
    caption(f, 2, 6, 2, 6, QStringLiteral("Sch."));
    caption(f, 2, 7, 2, 7, QStringLiteral("Ech."));
    width(f, 1, 7);
    width(f, 2, 3.5);
    width(f, 3, 40);
    width(f, 5, 6.5);
    width(f, 6, 5);
    width(f, 7, 5);
}

// ---- the lists

void LsPontZiDet() {
    build("LsPontZiDet", GetRcsPontZiDet(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsPontZiDet();
        titles(f, QStringLiteral("LISTA DE PONTAJ ZILNIC DETALIAT"),
               QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                   QStringLiteral(", intre :") + dmy(firstDate()) + QStringLiteral(" si ") + dmy(theDate()));
        int nr = 0, ord = 0;
        bool first = true;
        int32_t marca = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t m = number(rs, "Marca");
            if (first || m != marca) {
                first = false;
                marca = m;
                ord = 0;
                status(QStringLiteral("Marca : ") + QString::number(m));
                const int row = newRow(f);
                span(f, row, 1, 2, QString::number(++nr), kRight);
                span(f, row, 3, 4, field(rs, "Nume_Pren"));
                put(f, row, 5, QString::number(m), kRight);
                f.g->SetCoveredCellsRowCol(row, 6, row, 10);
                f.g->SetBordersWidth(row, 1, row, 10, 2, 1);
                f.g->SetBordersWidth(row, 1, row, 10, 4, 1);
            }
            const int row = newRow(f);
            put(f, row, 3, QString::number(++ord), kRight);
            span(f, row, 4, 5, field(rs, "Den_LocM"));
            put(f, row, 6, field(rs, "Sch"), kRight);
            put(f, row, 7, field(rs, "Ech"), kRight);
            put(f, row, 8, dateField(rs, "Data"), kCentre);
            put(f, row, 9, field(rs, "Pontat"), kLeft);
            put(f, row, 10, field(rs, "Oper"), kLeft);
        }
    });
}

void LsPrezZilDet() {
    build("LsPrezZilDet", GetRcsPrezZilDet(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsPrezZilDet();
        titles(f, QStringLiteral("LISTA DETALIATA DE PREZENTA ZILNICA"), dateSubtitle());
        int nr = 0;
        bool first = true;
        int32_t marca = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t m = number(rs, "Marca");
            const int row = newRow(f);
            if (first || m != marca) {
                first = false;
                marca = m;
                status(QStringLiteral("Marca : ") + QString::number(m));
                f.g->SetBordersWidth(row, 1, row, f.cols, 2, 1);
                put(f, row, 1, QString::number(++nr), kRight);
                put(f, row, 2, QString::number(m), kRight);
                put(f, row, 3, field(rs, "Nume_Pren"));
            }
            put(f, row, 4, field(rs, "Cod_LocM"), kRight);
            int c = 5;
            for (const char* n : {"Den_LocM", "Sch", "Ech", "Pontat", "Oper"}) put(f, row, c++, field(rs, n), kLeft);
        }
    });
}

void LsPrezZilCentPLP() {
    build("LsPrezZilCentPLP", GetRcsPrezZilPLP(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const SummaryCounts counts = CountsByPlaceOfRecording();
        CapLsPrezZilDetPLP();
        titles(f, QStringLiteral("LISTA CENTRALIZATA DE PREZENTA ZILNICA PE LOCUL DE PONTARE"), dateSubtitle());
        std::vector<int64_t> totals(12, 0);
        int64_t nrScr = 0;
        summaryRows(
            f, rs, counts, 7,
            [&f](const PairCounts& c) {
                const std::vector<int64_t> v = countColumns(c);
                int64_t sum = 0;
                for (int64_t x : v) sum += x;
                put(f, f.row, 6, QString::number(sum), kRight);
                return v;
            },
            totals, nrScr);
        summaryTotals(f, 7, totals, nrScr, true);
    });
}

void LsPrezZilCentPLA() {
    build("LsPrezZilCentPLA", GetRcsPrezZilPLA(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const SummaryCounts counts = CountsByHomeWorkPlace();
        CapLsPrezZilDetPLA();
        titles(f, QStringLiteral("LISTA CENTRALIZATA DE PREZENTA ZILNICA PE LOCUL DE APARTENENTA"), dateSubtitle());
        std::vector<int64_t> totals(12, 0);
        int64_t nrScr = 0;
        summaryRows(f, rs, counts, 6, countColumns, totals, nrScr);
        summaryTotals(f, 6, totals, nrScr, false);
    });
}

void LsNePonZi() {
    build("LsNePonZi", GetRcsNePonPonZi(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsNePonZi();
        titles(f, QStringLiteral("LISTA NEPONTATILOR PE LOC DE APARTENENTA"), dateSubtitle());
        int nr = 0;
        bool first = true;
        int32_t locM = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t l = number(rs, "Cod_LocM");
            if (first || l != locM) {
                first = false;
                locM = l;
                status(QStringLiteral("LocM : ") + field(rs, "Den_LocM"));
                const int row = newRow(f);
                put(f, row, 1, QString::number(l), kRight);
                span(f, row, 2, 7, field(rs, "Den_LocM"));
                f.g->SetBordersWidth(row, 1, row, 7, 2, 1);
                f.g->SetBordersWidth(row, 1, row, 7, 4, 1);
            }
            const int row = newRow(f);
            span(f, row, 1, 2, QString::number(++nr), kRight);
            span(f, row, 3, 4, field(rs, "NuPre"));
            put(f, row, 5, field(rs, "Marca"), kRight);
            put(f, row, 6, field(rs, "Sch"), kRight);
            put(f, row, 7, field(rs, "Ech"), kRight);
        }
    });
}

}  // namespace corvalt::time::mod_DPontZi
