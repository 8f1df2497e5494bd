#include "lists/debts/modLsDato.h"

#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QWidget>

#include <array>
#include <cmath>
#include <vector>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
namespace amounts = modLsStPl::amounts;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsDato {

QPointer<QWidget> frmLsDato;

namespace {

const QString kWindowName = QStringLiteral("frmC_CfgLstDato");
const QString kGrandTotal = QStringLiteral("TOTAL RETNERI / DATORII");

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

// The person order chosen: 0 by function, 1 by name, 2 by number (0 when none is).
int personOrder() {
    const WindowControls w = controls();
    for (int i = 0; i <= 2; ++i)
        if (w.Value(element("x_Ord", i)).toBool()) return i;
    return 0;
}

QString orderOf(const char* const byPerson[3], const char* const byWorkPlace[3], const char* totalOnly) {
    QString clause;
    if (level(0) || level(1)) {
        const int k = personOrder();
        clause = QLatin1String(byWorkPlace && level(3) ? byWorkPlace[k] : byPerson[k]);
    } else if (level(2)) {
        clause = QLatin1String(totalOnly);
    }
    Host().logDebug(QStringLiteral("strOrd=") + clause);
    return clause;
}

// " AND Ps.Marca<=" the vacant-post threshold; nothing when the unit has none (a
// threshold of 0 would leave every employee out).
QString vacantPosts() {
    EmployeeAccess::Options only;
    only.workPlaces = false;
    only.vip = false;
    return EmployeeAccess::Restriction(QStringLiteral("Ps"), only);
}

// The tables of the lists joined on unit, month and key; `where` the conditions
// on the employees of the month.
QString fromWhere() {
    const auto t = [](const char* name) { return DBUtils::MonthTable(QLatin1String(name)); };
    const QString on = QStringLiteral(".Cod_Unit=Ps.Cod_Unit AND %1.Anul=Ps.Anul AND %1.Luna=Ps.Luna");
    const auto joined = [&](const char* alias) { return QLatin1String(alias) + on.arg(QLatin1String(alias)); };
    return QStringLiteral(" FROM ") + t("Corvalt") + QStringLiteral(" Ps INNER JOIN ") + t("Extensii") +
           QStringLiteral(" Ex ON ") + joined("Ex") + QStringLiteral(" AND Ex.Marca=Ps.Marca INNER JOIN ") +
           t("Datorii") + QStringLiteral(" Da ON ") + joined("Da") + QStringLiteral(" AND Da.Marca=Ps.Marca LEFT JOIN ") +
           t("LocMunca") + QStringLiteral(" Lm ON ") + joined("Lm") +
           QStringLiteral(" AND Lm.Cod_LocM=Ps.Cod_LocM LEFT JOIN ") + t("CodDat") +
           QStringLiteral(" Cd ON Cd.Cod_Unit=Da.Cod_Unit AND Cd.Anul=Da.Anul AND Cd.Luna=Da.Luna AND "
                          "Cd.Cod_Dato=Da.Cod_Dato LEFT JOIN ") +
           t("BenDat") +
           QStringLiteral(" Bd ON Bd.Cod_Unit=Da.Cod_Unit AND Bd.Anul=Da.Anul AND Bd.Luna=Da.Luna AND "
                          "Bd.Cod_Bene=Da.Cod_Bene WHERE Ps.Cod_Unit=") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) +
           QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) + vacantPosts() + QStringLiteral(" AND Ps.InAct=0 ");
}

const QString kDebtAmounts = QStringLiteral(",Da.Doc_Dato,Da.Data_Doc,Da.Tot_Dato,Da.Tot_Plat,Da.Rata_Plan,Da.Rata_Plat");
const QString kPersonPart = QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Marca");
const QString kDebtPart = QStringLiteral(",Da.Cod_Dato,Cd.Den_Dato,Da.Tip_Dato,Da.Secv,Da.Cod_Bene");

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

// ---- the list frame ----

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

// The page and row accounting of a list: the body starts on row 3, a page holds
// `perPage` rows of which the first 3 are the page's heading.
class Frame {
public:
    Grid* g = nullptr;
    QWidget* w = nullptr;
    QFont font;
    QString format;
    double charWidth = 0;
    int16_t rowHeight = 0;
    int16_t perPage = 0;
    int16_t rowsLeft = 0;
    int32_t pageStart = 3;
    std::vector<int32_t> pages{3};
    bool breakAfterGroups = false;

    void measure() {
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
    void start(int16_t rowsPerPage) {
        perPage = rowsPerPage;
        rowsLeft = int16_t(perPage - 3);
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        modLsUtils::SetListFooter(g, font);
    }
    void titles(const QString& title) {
        modLsUtils::EnableGridCommands(g, false);
        const int size = amounts::HeaderSize(font);
        g->SetHeaderText(4, 2, title, size, true);
        g->SetHeaderText(5, 2, amounts::MonthLine(), size, true);
    }
    int last() const { return g->GetRowCount(); }
    // A new row; a page break before it when fewer than `needed` rows are left. The
    // row takes `takes` rows off the page.
    int row(int needed = 1, int takes = 1) {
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
    // After a group total: with page breaks after groups, the page ends here.
    void groupEnd() {
        if (!breakAfterGroups) return;
        pages.push_back(pageStart);
        pageStart = g->GetRowCount() + 1;
        g->SetPageBreak(2, pageStart, true);
        rowsLeft = int16_t(perPage - 3);
    }
    void amountsAt(int r, int firstCol, const std::array<Currency, 6>& values) {
        for (int i = 0; i < 6; ++i) g->SetCellValue(r, firstCol + i, corvalt::Format(Value(values[size_t(i)]), format));
    }
    void number(int r, int n) {
        g->SetCellValue(r, 2, QString::number(n));
        g->SetCoveredCellsRowCol(r, 2, r, 3);
        g->SetCellAlignment(0, 0, r, 2, 2);
    }
    void rule(int r, int c1, int c2, int side, int width) { g->SetBordersWidth(r, c1, r, c2, side, width); }
    void width(int col, int characters) { g->SetColWidth(col, int(characters * charWidth + 0.5)); }
    void close() {
        g->SetBatchDraw(false);
        pages.push_back(pageStart);
        wfZorvexInterface::SetBusy(false);
        amounts::Preview(g, pages);
    }
};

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

const char* const kTotalSubs[3] = {"Datorat", "Platit", "Sold"};
const char* const kRateSubs[3] = {"Planificat", "Platit", "Restant"};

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

void writeHeaderDetal(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    beginHeader(f, detail ? 19 : 11, rowHeight);
    numberCaption(f);
    single(f, 4, QStringLiteral("Nume si prenume"), 22, 0);
    single(f, 5, QStringLiteral("Marca"), 6, 2);
    int c = 6;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        static const Col cols[] = {{"Tip", 6, 1},
                                   {"Secv", 6, 2},
                                   {"CodD", 6, 2},
                                   {"Denumirea retinerii/datoriei", 30, 0},
                                   {"CodB", 6, 2},
                                   {"Denumirea beneficiarului", 30, 0},
                                   {"Conform document", 20, 0},
                                   {"din data", 10, 1}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    }
    group(f, c, QStringLiteral("Total"), kTotalSubs);
    group(f, c + 3, QStringLiteral("Rata lunara"), kRateSubs);
}

// The header of the lists per beneficiary and per debt type; `tipD` gives the
// captions of the list per debt type.
void writeHeaderBene(Frame& f, int32_t rowHeight, bool tipD) {
    const bool detail = level(0);
    beginHeader(f, detail ? 17 : 10, rowHeight);
    numberCaption(f);
    if (detail)
        single(f, 4, QStringLiteral("Nume si prenume"), 22, -1);
    else if (tipD)
        single(f, 4, QStringLiteral("Denumire retinere"), 30, -1);
    else
        single(f, 4, QStringLiteral("Beneficiar"), 66, -1);
    int c = 5;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        const Col cols[] = {{"Marca", 6, 2},
                            {"Tip", 6, tipD ? 2 : 1},
                            {"Secv", 6, 2},
                            {tipD ? "CodB" : "CodD", 6, 2},
                            {tipD ? "Beneficiar" : "Denumirea retinerii/datoriei", 30, -1},
                            {"Conform document", 20, -1},
                            {"din data", 10, 1}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    }
    group(f, c, QStringLiteral("Total"), kTotalSubs);
    f.g->SetBordersWidth(2, c + 2, 2, c + 2, 3, 1);
    group(f, c + 3, QStringLiteral("Rata lunara"), kRateSubs);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

// The amounts of a row in its last columns, in the amount format.
template <size_t N>
void lastAmounts(Frame& f, int r, const std::array<Currency, N>& v) {
    const int first = f.g->GetColCount() - int(N) + 1;
    for (size_t i = 0; i < N; ++i) f.g->SetCellValue(r, first + int(i), corvalt::Format(Value(v[i]), f.format));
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
template <class Body>
void build(const char* builder, bool failureBox, Body body) {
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

void persBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), person = level(1), total = level(2), workPlace = level(3);
    const int lastCol = f.g->GetColCount();
    std::array<Currency, 4> sums[3] = {};  // person, work place, whole list
    int marca = rs.GetFldAsLong(QStringLiteral("Marca"));
    QString name = text(rs, "Nume_Pren");
    int locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
    QString locmName = text(rs, "den_locm");
    int running = 0;

    const auto totalRules = [&](int r) {
        f.rule(r - 1, 2, lastCol, 4, 1);
        f.rule(r, 2, lastCol, 4, 1);
    };
    const auto personTotal = [&] {
        const int r = f.row();
        if (debt) {
            f.g->SetCellValue(r, 2, QStringLiteral("TOTAL"));
            f.g->SetCoveredCellsRowCol(r, 2, r, 3);
            totalRules(r);
        } else {
            f.number(r, ++running);
        }
        f.g->SetCellValue(r, 4, name);
        f.g->SetCellValue(r, 5, QString::number(marca));
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        sums[0] = {};
        f.groupEnd();
    };
    const auto workPlaceTotal = [&] {
        const int r = f.row();
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL"));
        f.g->SetCoveredCellsRowCol(r, 2, r, 3);
        totalRules(r);
        f.g->SetCellValue(r, 4, locmName);
        f.amountsAt(r, lastCol - 5, sixOf(sums[1]));
        sums[1] = {};
        f.groupEnd();
    };

    while (!rs.Eof()) {
        const int recLocm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        const int recMarca = rs.GetFldAsLong(QStringLiteral("Marca"));
        if (recLocm != locm) {
            if (person) {
                personTotal();
                marca = recMarca;
                name = text(rs, "Nume_Pren");
            }
            if (workPlace) workPlaceTotal();
            locm = recLocm;
            locmName = text(rs, "den_locm");
        }
        if (recMarca != marca) {
            if (person) personTotal();
            marca = recMarca;
            name = text(rs, "Nume_Pren");
        }
        const std::array<Currency, 4> a = recordAmounts(rs);
        if (debt) {
            const int r = f.row();
            f.number(r, ++running);
            f.g->SetCellValue(r, 4, text(rs, "Nume_Pren"));
            f.g->SetCellValue(r, 5, QString::number(recMarca));
            f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
            f.g->SetCellValue(r, 7, text(rs, "Secv"));
            f.g->SetCellValue(r, 8, text(rs, "Cod_Dato"));
            f.g->SetCellValue(r, 9, text(rs, "Den_Dato"));
            f.g->SetCellValue(r, 10, text(rs, "Cod_Bene"));
            f.g->SetCellValue(r, 11, text(rs, "Den_Bene"));
            f.g->SetCellValue(r, 12, text(rs, "Doc_Dato"));
            f.g->SetCellValue(r, 13, dateText(rs, "Data_Doc"));
            f.amountsAt(r, lastCol - 5, sixOf(a));
        }
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += a[size_t(i)];
        rs.MoveNext();
    }
    if (person) personTotal();
    if (workPlace) workPlaceTotal();
    if (total) grandTotalRow(f, lastCol, sums[2]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// A group's heading over columns 2 to the last, ruled under it and, after a total,
// above it; `counted` when it takes the page-break test (the first headings do not).
void groupHeading(Frame& f, const QString& caption, bool counted, bool& afterTotal) {
    const int lastCol = f.g->GetColCount();
    const int r = counted ? f.row() : f.row(-32768);
    f.g->SetCellValue(r, 2, caption);
    f.g->SetCoveredCellsRowCol(r, 2, r, lastCol);
    f.rule(r, 2, lastCol, 4, 1);
    if (afterTotal) f.rule(r - 1, 2, lastCol, 4, 1);
    afterTotal = false;
}

// The detail row of the lists per beneficiary and per debt type: columns 8 and 9
// name the debt type or the beneficiary, the one the list is not grouped by.
void debtRow(Frame& f, stravon::DBRecordset& rs, int number, const char* code, const char* name,
             const std::array<Currency, 4>& a) {
    const int r = f.row();
    f.number(r, number);
    f.g->SetCellValue(r, 4, text(rs, "Nume_Pren"));
    f.g->SetCellValue(r, 5, text(rs, "Marca"));
    f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
    f.g->SetCellValue(r, 7, text(rs, "Secv"));
    f.g->SetCellValue(r, 8, text(rs, code));
    f.g->SetCellValue(r, 9, text(rs, name));
    f.g->SetCellValue(r, 10, text(rs, "Doc_Dato"));
    f.g->SetCellValue(r, 11, dateText(rs, "Data_Doc"));
    f.amountsAt(r, 12, sixOf(a));
}

// The group walk of the lists per beneficiary.
void beneBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), bene = level(1), total = level(2), workPlace = level(3);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    const int labelTo = detailValue ? 9 : 4;
    std::array<Currency, 4> sums[3] = {};  // beneficiary, whole list, work place
    struct Held {
        int code = 0;
        QString name, what, bank, branch, account;
    } held;
    int locm = 0;
    QString locmName;
    const auto takeBene = [&] {
        held.code = rs.GetFldAsLong(QStringLiteral("Cod_Bene"));
        held.name = text(rs, "Den_Bene");
        held.what = text(rs, "Den_DatB");
        held.bank = text(rs, "Banca");
        held.branch = text(rs, "Filiala");
        held.account = text(rs, "Cont");
    };
    const auto takeLocm = [&] {
        locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        locmName = text(rs, "Den_LocM");
    };
    bool afterTotal = false;
    const int firstBody = 3;
    const auto heading = [&](const QString& caption, bool counted) {
        groupHeading(f, caption, counted, afterTotal);
    };
    const auto beneHeading = [&](bool counted) {
        heading(QStringLiteral("BENEFICIAR - Cod :") + QString::number(held.code) + QStringLiteral(" - ") + held.name,
                counted);
    };
    const auto locmHeading = [&](bool counted) {
        heading(QStringLiteral("LOC MUNCA - Cod :") + QString::number(locm) + QStringLiteral(" - ") + locmName,
                counted);
    };
    const auto labelled = [&](int r, const QString& label) {
        f.g->SetCellValue(r, 2, label);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        if (r != firstBody) f.rule(r - 1, 2, lastCol, 4, 1);
    };
    const auto locmTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 1 : 4);
        labelled(r, (atEnd ? QStringLiteral("Total datorii Loc munca : ") : QStringLiteral("Total datorii Loc Munca : ")) +
                        locmName);
        f.amountsAt(r, lastCol - 5, sixOf(sums[2]));
        sums[2] = {};
        afterTotal = true;
        f.groupEnd();
    };
    const auto beneBlock = [&] {
        const int r = f.row(4, 4);
        labelled(r, QStringLiteral("Total datorii catre : ") + held.name);
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        const QString lines[3] = {QStringLiteral("Reprezentand : ") + held.what,
                                  QStringLiteral("la : ") + held.bank + QStringLiteral(" filiala : ") + held.branch,
                                  QStringLiteral("contul : ") + held.account};
        for (const QString& l : lines) {
            const int k = f.row(-32768, 0);
            f.g->SetCellValue(k, 4, l);
            f.g->SetCoveredCellsRowCol(k, 4, k, 9);
        }
        sums[0] = {};
        afterTotal = true;
        f.groupEnd();
    };

    takeBene();
    takeLocm();
    if (bene && debt) beneHeading(false);
    if (workPlace) locmHeading(false);
    int running = 0;
    while (!rs.Eof()) {
        if (rs.GetFldAsLong(QStringLiteral("Cod_Bene")) != held.code) {
            if (workPlace) locmTotal(false);
            if (bene) {
                beneBlock();
                takeBene();
                if (debt) beneHeading(true);
            } else {
                takeBene();
            }
            if (workPlace) {
                locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
                locmName = text(rs, "Den_LocM");
                locmHeading(true);
            }
            takeLocm();
        }
        if (workPlace && rs.GetFldAsLong(QStringLiteral("Cod_LocM")) != locm) {
            locmTotal(false);
            takeLocm();
            if (debt) locmHeading(true);
        }
        const std::array<Currency, 4> a = recordAmounts(rs);
        if (debt) {
            debtRow(f, rs, ++running, "Cod_Dato", "Den_Dato", a);
            afterTotal = false;
        }
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += a[size_t(i)];
        rs.MoveNext();
    }
    if (workPlace) locmTotal(true);
    if (bene) beneBlock();
    if (total) grandTotalRow(f, lastCol, sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The amount as the list prints it, read back: whole lei in old lei, two decimals
// in new lei.
Currency asPrinted(const Currency& c, const QString& format) {
    return Currency::parse(corvalt::Format(Value(c), format));
}

// The walk by group (debt type or beneficiary) of the lists per debt type, of the
// arrears and of the reduced list: a heading per group (with debt rows),
// `total(atEnd)` at each change of group and after the last record, `detail()` for each record with debt rows, `add()` for every record.
// The group of a walk: its code and name fields and the heading's opening text.
struct GroupBy {
    const char* code;
    const char* name;
    const char* heading;
};
const GroupBy kByDebtType{"Cod_Dato", "Den_Dato", "RETINERE - Cod :"};
const GroupBy kByBeneficiary{"Cod_Bene", "Den_Bene", "BENEFICIAR - Cod : "};

template <class Total, class Detail, class Add>
void byGroup(Frame& f, stravon::DBRecordset& rs, const GroupBy& by, int& code, QString& name, Total total,
             Detail detail, Add add) {
    const bool debt = level(0), group = level(1);
    code = rs.GetFldAsLong(QLatin1String(by.code));
    name = text(rs, by.name);
    const auto heading = [&](bool counted) {
        bool ruledAbove = counted;
        groupHeading(f, QLatin1String(by.heading) + QString::number(code) + QStringLiteral(" - ") + name, counted,
                     ruledAbove);
    };
    if (group && debt) heading(false);
    while (!rs.Eof()) {
        if (group && rs.GetFldAsLong(QLatin1String(by.code)) != code) {
            total(false);
            code = rs.GetFldAsLong(QLatin1String(by.code));
            name = text(rs, by.name);
            if (debt) heading(true);
        }
        if (debt) detail();
        add();
        rs.MoveNext();
    }
    if (group) total(true);
}

void tipDBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    const int labelTo = detailValue ? 9 : 4;
    std::array<Currency, 4> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        f.amountsAt(r, lastCol - 5, sixOf(sums[0]));
        sums[0] = {};
        f.groupEnd();
    };
    const auto detail = [&] { debtRow(f, rs, ++running, "Cod_Bene", "Den_Bene", recordAmounts(rs)); };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const std::array<Currency, 4> read = recordAmounts(rs);
        for (auto& s : sums)
            for (int i = 0; i < 4; ++i) s[size_t(i)] += asPrinted(read[size_t(i)], f.format);
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) grandTotalRow(f, lastCol, sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The header of the arrears list: 12 columns with one row per debt, else 7.
void writeHeaderRestant(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    beginHeader(f, detail ? 12 : 7, rowHeight);
    numberCaption(f);
    int c = 4;
    if (detail) {
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        static const Col cols[] = {{"Nume si prenume", 22, 0}, {"Marca", 6, 2}, {"Tip", 6, 2},
                                   {"Secv", 6, 2},             {"CodB", 6, 2},  {"Beneficiar", 30, 0}};
        for (const Col& col : cols) single(f, c++, QLatin1String(col.caption), col.width, col.align);
    } else {
        single(f, c++, QStringLiteral("Denumire retinere"), 30, 0);
    }
    group(f, c, QStringLiteral("Rata lunara"), kRateSubs);
}

// The arrears: the debts whose withheld instalment differs from the planned one,
// by debt type, with planned, withheld and their difference.
void restantBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const int lastCol = f.g->GetColCount();
    const int labelTo = debt ? 9 : 4;
    std::array<Currency, 2> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    const auto three = [&](int r, const std::array<Currency, 2>& a) {
        lastAmounts(f, r, std::array<Currency, 3>{a[0], a[1], a[0] - a[1]});
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, labelTo);
        if (debt && r >= 4) f.rule(r - 1, 2, lastCol, 4, 1);
        if (debt && atEnd) f.rule(r, 2, lastCol, 4, 1);
        three(r, sums[0]);
        sums[0] = {};
        f.groupEnd();
    };
    const auto instalments = [&] {
        return std::array<Currency, 2>{amountOf(rs, "Rata_Plan"), amountOf(rs, "Rata_Plat")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        textCells(f, r, rs, 4, {"Nume_Pren", "Marca"});
        f.g->SetCellValue(r, 6, modLsUtils::GetTipDato_Den(rs.GetFldAsLong(QStringLiteral("Tip_Dato")), false));
        textCells(f, r, rs, 7, {"Secv", "Cod_Bene", "Den_Bene"});
        three(r, instalments());
    };
    const auto add = [&] {
        const std::array<Currency, 2> a = instalments();
        for (auto& s : sums)
            for (int i = 0; i < 2; ++i) s[size_t(i)] += a[size_t(i)];
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) three(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The header of the reduced list per beneficiary: 10 columns in both layouts. In the
// client edition 99 the personal code (one row per debt only), base salary and gross
// earnings columns are hidden, though still filled.
void writeHeaderBeneRed(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    beginHeader(f, 10, rowHeight);
    numberCaption(f);
    if (detail) {
        single(f, 4, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 5, QStringLiteral("CID"), 10, -1);
        single(f, 6, QStringLiteral("Marca"), 6, 2);
        single(f, 7, QStringLiteral("CNP"), 13, 1);
    } else {
        f.g->SetCellValue(1, 4, QStringLiteral("Beneficiar"));
        f.g->SetCoveredCellsRowCol(1, 4, 2, 7);
        f.g->SetBordersWidth(1, 4, 1, 7, 2, 2);
        f.g->SetBordersWidth(2, 4, 2, 7, 4, 2);
        f.width(4, 10);
        f.width(5, 15);
    }
    single(f, 8, QStringLiteral("SalBaza"), 12, 2);
    single(f, 9, QStringLiteral("CastigBrut"), 12, 2);
    single(f, 10, QStringLiteral("Rata  plat."), 12, 2);
    if (amounts::IntOf(GCf_ModCReal) == 99) {
        if (detail) f.g->HideCols(7, 7, true);
        f.g->HideCols(8, 9, true);
    }
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

// The reduced list per beneficiary: the employee's identification and pay beside
// the instalment withheld.
void beneRedBody(Frame& f, stravon::DBRecordset& rs) {
    const bool total = level(2);
    const int lastCol = f.g->GetColCount();
    std::array<Currency, 3> sums[2] = {};  // beneficiary, whole list
    int code = 0;
    QString name;
    int running = 0;
    const auto three = [&](int r, const std::array<Currency, 3>& a) { lastAmounts(f, r, a); };
    const auto beneTotal = [&](bool atEnd) {
        const int r = f.row();
        f.g->SetCellValue(r, 2, (atEnd ? QStringLiteral("Total datorii catre : ") : QStringLiteral("Total ")) + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, 7);
        if (atEnd || r != 3) f.rule(r - 1, 2, lastCol, 4, 1);
        three(r, sums[0]);
        sums[0] = {};
        f.groupEnd();
    };
    const auto values = [&] {
        return std::array<Currency, 3>{amountOf(rs, "SalBaza"), amountOf(rs, "CastigBrut"), amountOf(rs, "Rata_Plat")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        textCells(f, r, rs, 4, {"Nume_Pren", "Ind", "Marca", "CNP"});
        three(r, values());
    };
    const auto add = [&] {
        const std::array<Currency, 3> a = values();
        for (auto& s : sums)
            for (int i = 0; i < 3; ++i) s[size_t(i)] += a[size_t(i)];
    };
    byGroup(f, rs, kByBeneficiary, code, name, beneTotal, detail, add);
    if (total) three(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

// The reduced lists per debt type (types 5, 6 and 8): the type of the list being
// drawn, for its header and body.
int reducedType = 5;

// Type 5 prints planned, withheld and arrears; 6 and 8 only the withheld.
int reducedAmounts() {
    return reducedType == 5 ? 3 : 1;
}

void writeHeaderTipDRed(Frame& f, int32_t rowHeight) {
    const bool detail = level(0);
    const bool cnp = reducedType == 8;
    beginHeader(f, NrColLsDatoTipDRed(f.w) - (reducedType == 5 ? 0 : 2), rowHeight);
    numberCaption(f);
    int c = 4;
    if (detail) {
        single(f, 4, cnp ? QStringLiteral("CNP") : QStringLiteral("Marca"), cnp ? 14 : 6, 2);
        single(f, 5, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 6, cnp ? QStringLiteral("Document") : QStringLiteral("CID"), cnp ? 20 : 10, -1);
        c = 7;
    } else {
        f.g->SetCellValue(1, 4, QStringLiteral("Denumire retinere"));
        f.g->SetCoveredCellsRowCol(1, 4, 2, 7);
        f.g->SetBordersWidth(1, 4, 1, 7, 2, 2);
        f.g->SetBordersWidth(2, 4, 2, 7, 4, 2);
        f.width(4, 10);
        c = 8;
    }
    if (reducedType == 5) single(f, c++, QStringLiteral("Rata plan."), 12, 2);
    single(f, c++, QStringLiteral("Rata plat."), 12, 2);
    if (reducedType == 5) single(f, c++, QStringLiteral("Restant"), 12, 2);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

void tipDRedBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const bool detailValue = controls().Value(element("x_Niv", 0)).toDouble() == 1;
    const int lastCol = f.g->GetColCount();
    std::array<Currency, 3> sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    const auto put = [&](int r, const std::array<Currency, 3>& a) {
        if (reducedAmounts() == 3)
            lastAmounts(f, r, a);
        else
            lastAmounts(f, r, std::array<Currency, 1>{a[1]});
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, detailValue ? 6 : 7);
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        put(r, sums[0]);
        sums[0] = {};
        running = 0;
        f.groupEnd();
    };
    const auto read = [&] {
        return std::array<Currency, 3>{amountOf(rs, "Rata_Plan"), amountOf(rs, "Rata_Plat"), amountOf(rs, "Restanta")};
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        if (reducedType == 8)
            textCells(f, r, rs, 4, {"cnp", "Nume_Pren", "Doc_Dato"});
        else
            textCells(f, r, rs, 4, {"Marca", "Nume_Pren", "Ind"});
        put(r, read());
    };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const std::array<Currency, 3> a = read();
        for (auto& s : sums)
            for (int i = 0; i < 3; ++i) s[size_t(i)] += asPrinted(a[size_t(i)], f.format);
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) put(grandTotalLabel(f, 3), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
}

void writeHeaderIstoric(Frame& f, int32_t rowHeight) {
    beginHeader(f, NrColLsDatoIstoric(f.w), rowHeight);
    numberCaption(f);
    if (level(0)) {
        single(f, 4, QStringLiteral("Marca"), 6, 2);
        single(f, 5, QStringLiteral("Nume si prenume"), 30, -1);
        single(f, 6, QStringLiteral("Luna"), 7, -1);
    } else {
        single(f, 4, QStringLiteral("Denumire retinere"), 25, -1);
    }
    single(f, f.g->GetColCount(), QStringLiteral("Ratinut"), 12, 2);
    f.g->SetRangeTextStyle(1, 1, 2, f.g->GetColCount(), 0, true);
}

void istoricBody(Frame& f, stravon::DBRecordset& rs) {
    const bool debt = level(0), total = level(2);
    const int lastCol = f.g->GetColCount();
    Currency sums[2] = {};  // debt type, whole list
    int code = 0;
    QString name;
    int running = 0;
    const auto put = [&](int r, const Currency& a) {
        f.g->SetCellValue(r, lastCol, corvalt::Format(Value(a), f.format));
    };
    const auto typeTotal = [&](bool atEnd) {
        const int r = f.row(atEnd ? 4 : 1);
        f.g->SetCellValue(r, 2, QStringLiteral("TOTAL ") + name);
        f.g->SetCoveredCellsRowCol(r, 2, r, lastCol - 1);
        if (debt && (atEnd || r != 3)) f.rule(r - 1, 2, lastCol, 4, 1);
        put(r, sums[0]);
        sums[0] = Currency();
        running = 0;
        f.groupEnd();
    };
    const auto detail = [&] {
        const int r = f.row();
        f.number(r, ++running);
        textCells(f, r, rs, 4, {"Marca", "Nume_Pren", "perioada"});
        put(r, amountOf(rs, "retinut"));
    };
    const auto add = [&] {
        // The sums are those of the amounts as printed.
        const Currency a = asPrinted(amountOf(rs, "retinut"), f.format);
        for (Currency& s : sums) s += a;
    };
    byGroup(f, rs, kByDebtType, code, name, typeTotal, detail, add);
    if (total) put(grandTotalLabel(f, 1), sums[1]);
    f.rule(f.last(), 1, lastCol, 4, 2);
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

}  // namespace

// ---- WHERE and ORDER BY ----

QString GetExtraWhereDato() {
    const WindowControls w = controls();
    QString s;
    struct CodeFilter {
        const char* box;
        const char* tick;
        const char* column;
    };
    static const CodeFilter first[] = {{"DBtx_Acti", "ck_FiltActi", " AND Ex.Cod_Acti="},
                                       {"DBtx_CoSF", "ck_Filt(0)", " AND Ex.CoSF="},
                                       {"DBtx_LocM", "ck_Filt(1)", " AND Ps.Cod_LocM="}};
    const auto codeFilter = [&](const CodeFilter& c) {
        const long long n = leadingCode(w.Text(QLatin1String(c.box)));
        if (n > 0)
            s += QLatin1String(c.column) + QString::number(n);
        else
            untick(QLatin1String(c.tick));
    };
    for (const CodeFilter& c : first) codeFilter(c);
    QString code;
    if (comboChoice(QStringLiteral("DBcb_TipContr"), code))
        s += QStringLiteral(" AND Ps.TipContr=") + code;
    else
        untick(QStringLiteral("ck_Filt(3)"));
    codeFilter({"DBtx_Marca", "ck_Filt(2)", " AND Ps.Marca="});
    struct ComboFilter {
        const char* combo;
        const char* tick;
        const char* column;
    };
    static const ComboFilter combos[] = {{"DBcb_SubSectia", "ck_FiltSubSectia", " AND Ex.Cod_SSEc = "},
                                         {"DBcb_TipDat", "ck_FiltTipDat", " AND Da.Cod_dato = "},
                                         {"DBcb_BenDat", "ck_FiltBenDat", " AND Da.Cod_bene = "}};
    for (const ComboFilter& c : combos) {
        if (comboChoice(QLatin1String(c.combo), code))
            s += QLatin1String(c.column) + code;
        else
            untick(QLatin1String(c.tick));
    }
    EmployeeAccess::Options access;
    access.vacant = false;
    s += EmployeeAccess::Restriction(QStringLiteral("Ps"), access);
    return s;
}

QString GetOrderDatoPers() {
    static const char* const byPerson[3] = {" ORDER BY Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Ps.Marca,Da.Cod_Dato"};
    static const char* const byWorkPlace[3] = {" ORDER BY ps.cod_locm, Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY ps.cod_locm, Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY ps.cod_locm, Ps.Marca,Da.Cod_Dato"};
    return orderOf(byPerson, byWorkPlace, " ORDER BY Ps.Marca");
}

QString GetOrderDatoBene() {
    static const char* const byPerson[3] = {" ORDER BY Da.Cod_Bene,Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Da.Cod_Bene,Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                            " ORDER BY Da.Cod_Bene,Ps.Marca,Da.Cod_Dato"};
    static const char* const byWorkPlace[3] = {" ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Cod_Func,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato",
                                               " ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Marca,Da.Cod_Dato"};
    return orderOf(byPerson, byWorkPlace, " ORDER BY Da.Cod_Bene,Ps.Marca");
}

QString GetOrderDatoTipD() {
    static const char* const byPerson[3] = {" ORDER BY Da.Cod_Dato,Ps.Cod_Func,Ps.Marca,Da.Cod_Bene",
                                            " ORDER BY Da.Cod_Dato,Ps.Nume_Pren,Ps.Marca,Da.Cod_Bene",
                                            " ORDER BY Da.Cod_Dato,Ps.Marca,Da.Cod_Bene"};
    return orderOf(byPerson, nullptr, " ORDER BY Da.Cod_Dato,Ps.Marca");
}

// ---- statements and record sets ----

QString SqlDatoPers() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene") + kDebtAmounts + QStringLiteral(",Lm.Den_LocM AS den_locm") +
           fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoPers();
}

QString SqlDatoBene() {
    return kPersonPart + kDebtPart +
           QStringLiteral(",Bd.Den_Bene,Bd.Den_DatB,Bd.Banca,Bd.Filiala,Bd.Cont, Lm.Den_LocM AS den_locm ") +
           kDebtAmounts + fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoBene();
}

QString SqlDatoTipD() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene,Bd.Den_DatB,Bd.Banca,Bd.Filiala,Bd.Cont") +
           kDebtAmounts + fromWhere() + QStringLiteral(" ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoTipD();
}

QString SqlDatoBeneRed() {
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Ind,Ps.Marca,Pn.CNP"
                          ",Ps.SalBaza,Ps.CastigBrut,Da.Cod_Dato,Cd.Den_Dato,Da.Tip_Dato,Da.Secv"
                          ",Da.Cod_Bene,Bd.Den_Bene,Da.Rata_Plat") +
           fromWhere().replace(QStringLiteral(" WHERE Ps.Cod_Unit="),
                               QStringLiteral(" INNER JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca "
                                              "WHERE Ps.Cod_Unit=")) +
           GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoBene();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoBeneRed() {
    return fetch(QStringLiteral("GetRcsDatoBeneRed"), SqlDatoBeneRed());
}

int NrColLsDatoBeneRed(QWidget*) {
    return 10;
}

QString SqlDatoTipDRed() {
    const QString persons = InArh ? QStringLiteral(" INNER JOIN pArhPerson Po ON Po.Cod_Unit=Ps.Cod_Unit AND "
                                                   "Po.Marca=Ps.Marca AND Po.Anul=Ps.Anul AND Po.Luna=Ps.Luna ")
                                  : QStringLiteral(" INNER JOIN pPerson Po ON Po.Cod_Unit=Ps.Cod_Unit AND "
                                                   "Po.Marca=Ps.Marca ");
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Ind,Ps.Marca"
                          ", Da.Cod_Dato, Cd.Den_Dato, Da.Tip_Dato, Da.Secv, Da.Cod_Bene"
                          ", Bd.Den_Bene, Bd.Den_DatB, Bd.Banca, Bd.Filiala, Bd.Cont, Da.Doc_Dato, Da.Data_Doc"
                          ", Da.Tot_Dato, Da.Tot_Plat, Da.Rata_Plan, Da.Rata_Plat, Da.Rata_Plan-Da.Rata_Plat AS Restanta"
                          ", Po.CNP AS cnp") +
           fromWhere().replace(QStringLiteral(" WHERE Ps.Cod_Unit="), persons + QStringLiteral("WHERE Ps.Cod_Unit=")) +
           GetExtraWhereDato() + QStringLiteral(" ") + GetOrderDatoTipD();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipDRed() {
    return fetch(QStringLiteral("GetRcsDatoTipDRed"), SqlDatoTipDRed());
}

int NrColLsDatoTipDRed(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 9 : 10;
}

QString SqlDatoIstoric() {
    const auto all = [](const char* table) { return QStringLiteral("V_CorvaltPrinting_All") + QLatin1String(table); };
    const QString month = QStringLiteral(" AND %1.Anul=Ps.Anul AND %1.Luna=Ps.Luna");
    const QString byDebt = QStringLiteral(" ON %1.Cod_Unit=Da.Cod_Unit AND %1.Anul=Da.Anul AND %1.Luna=Da.Luna AND ");
    // The month as "MM.YYYY", written by the database in a form both engines read.
    const QString period = QStringLiteral(
        "CAST(CASE WHEN Ps.Luna<10 THEN '0' ELSE '' END || CAST(Ps.Luna AS VARCHAR(2)) || '.' || "
        "CAST(Ps.Anul AS VARCHAR(4)) AS VARCHAR(10)) AS perioada");
    QString order = GetOrderDatoTipD();
    // With no level ticked there is no order of the levels: the months alone.
    order = order.isEmpty() ? QStringLiteral(" ORDER BY ps.anul, ps.luna") : order + QStringLiteral(", ps.anul, ps.luna ");
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_Func,Ps.Cod_LocM,Ps.Nume_Pren,Ps.Marca"
                          ", Da.Cod_Dato, Cd.Den_Dato, Da.Tip_Dato, Da.Secv, Da.Cod_Bene"
                          ", Bd.Den_Bene, Bd.Den_DatB , Da.Rata_Plat AS retinut, ") +
           period + QStringLiteral(", Ps.Anul AS anul, Ps.Luna AS luna FROM ") + all("pCorvalt") +
           QStringLiteral(" Ps INNER JOIN ") + all("pExtensii") + QStringLiteral(" Ex ON Ex.Cod_Unit=Ps.Cod_Unit") +
           month.arg(QStringLiteral("Ex")) + QStringLiteral(" AND Ex.Marca=Ps.Marca INNER JOIN ") + all("pDatorii") +
           QStringLiteral(" Da ON Da.Cod_Unit=Ps.Cod_Unit") + month.arg(QStringLiteral("Da")) +
           QStringLiteral(" AND Da.Marca=Ps.Marca LEFT JOIN ") + all("pCodDat") + QStringLiteral(" Cd") +
           byDebt.arg(QStringLiteral("Cd")) + QStringLiteral("Cd.Cod_Dato=Da.Cod_Dato LEFT JOIN ") + all("pBenDat") +
           QStringLiteral(" Bd") + byDebt.arg(QStringLiteral("Bd")) +
           QStringLiteral("Bd.Cod_Bene=Da.Cod_Bene WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Anul *12+ps.luna <= ") + QString::number(pickedMonth("m_PanaLa")) +
           QStringLiteral(" AND Ps.Anul *12+ps.luna >= ") + QString::number(pickedMonth("m_DeLa")) + vacantPosts() +
           QStringLiteral(" AND Ps.InAct=0 and Da.Rata_Plat<>0 ") + GetExtraWhereDato() + order;
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoIstoric() {
    return fetch(QStringLiteral("GetRcsDatoIstoric"), SqlDatoIstoric());
}

int NrColLsDatoIstoric(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 7 : 5;
}

QString SqlDatoRestant() {
    return kPersonPart + kDebtPart + QStringLiteral(",Bd.Den_Bene") + kDebtAmounts + fromWhere() +
           QStringLiteral(" AND Da.Rata_Plat<>Da.Rata_Plan ") + GetExtraWhereDato() + QStringLiteral(" ") +
           GetOrderDatoTipD();
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoRestant() {
    return fetch(QStringLiteral("GetRcsDatoRestant"), SqlDatoRestant());
}

std::shared_ptr<stravon::DBRecordset> GetRcsDatoPers() {
    return fetch(QStringLiteral("GetRcsDatoPers"), SqlDatoPers());
}
std::shared_ptr<stravon::DBRecordset> GetRcsDatoBene() {
    return fetch(QStringLiteral("GetRcsDatoBene"), SqlDatoBene());
}
std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipD() {
    return fetch(QStringLiteral("GetRcsDatoTipD"), SqlDatoTipD());
}

int NrColLsDatoBene(QWidget* w) {
    return WindowControls(w).Value(element("x_Niv", 0)).toDouble() > 0 ? 17 : 10;
}
int NrColLsDatoTipD(QWidget* w) {
    return NrColLsDatoBene(w);
}

// ---- headers ----

void CapLsDatoDetal(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderDetal(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoDetal", e);
    }
}

void CapLsDatoBene(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBene(f, rowHeight, false);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoBene", e);
    }
}

void CapLsDatoTipD(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBene(f, rowHeight, true);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoTipD", e);
    }
}

void CapLsDatoBeneRed(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderBeneRed(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoBeneRed", e);
    }
}

void CapLsDatoTipDRed(int32_t rowHeight, int listType) {
    try {
        reducedType = listType;
        Frame f = headerFrame();
        writeHeaderTipDRed(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoTipDRed", e);
    }
}

void CapLsDatoIstoric(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderIstoric(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoIstoric", e);
    }
}

void CapLsDatoRestant(int32_t rowHeight) {
    try {
        Frame f = headerFrame();
        writeHeaderRestant(f, rowHeight);
    } catch (const corvalt::Error& e) {
        headerFailed("CapLsDatoRestant", e);
    }
}

// ---- builders ----

namespace {

// One list through the frame: its record set, rows per page (by the window's
// spacing for the list per person, by the row height for the others), header,
// titles and body; `generated` the status text after the preview.
struct ListRun {
    const char* builder;
    std::shared_ptr<stravon::DBRecordset> (*getter)();
    bool byRowHeight;
    void (*header)(int32_t);
    const char* title;
    void (*body)(Frame&, stravon::DBRecordset&);
    bool generated;
    // The failure is also shown in the program's box.
    bool failureBox = false;
    // The text of title line 5 instead of the month's; none keeps the month.
    QString (*periodLine)() = nullptr;
};

void runList(const ListRun& l) {
    build(l.builder, l.failureBox, [&l] {
        auto rs = l.getter();
        if (!fetched(rs)) return;
        Frame f;
        f.measure();
        // The grid's view is laid out once, when the list is complete.
        f.g->SetBatchDraw(true);
        f.start(l.byRowHeight ? modLsUtils::GetRowsPerPageRH(f.w, f.g, f.rowHeight)
                              : modLsUtils::GetRowsPerPage(f.w, f.g, 0));
        l.header(f.rowHeight);
        f.titles(QLatin1String(l.title));
        if (l.periodLine) f.g->SetHeaderText(5, 2, l.periodLine(), amounts::HeaderSize(f.font), true);
        l.body(f, *rs);
        f.close();
        if (l.generated) wfZorvexInterface::SetTextLCD(QStringLiteral("Lista generata"));
    });
}

}  // namespace

void LsDatoPers() {
    runList({"LsDatoPers", GetRcsDatoPers, false, CapLsDatoDetal, "Lista detaliata a retinerilor / datoriilor",
             persBody, false});
}

void LsDatoBene() {
    runList({"LsDatoBene", GetRcsDatoBene, true, CapLsDatoBene, "Lista retinerilor (datoriilor) pe beneficiari",
             beneBody, true});
}

void LsDatoTipD() {
    runList({"LsDatoTipD", GetRcsDatoTipD, true, CapLsDatoTipD, "Lista detaliata a retinerilor / datoriilor",
             tipDBody, true});
}

void LsDatoRestant() {
    runList({"LsDatoRestant", GetRcsDatoRestant, true, CapLsDatoRestant, "Lista restantelor la retineri/datorii",
             restantBody, true});
}

void LsDatoBeneRed() {
    runList({"LsDatoBeneRed", GetRcsDatoBeneRed, true, CapLsDatoBeneRed,
             "Lista redusa a retinerilor (datoriilor) pe beneficiari", beneRedBody, true, true});
}

void LsDatoTipDRed(int listType) {
    reducedType = listType;
    runList({"LsDatoTipDRed", GetRcsDatoTipDRed, true, [](int32_t h) { CapLsDatoTipDRed(h, reducedType); },
             "Lista redusa a retinerilor / datoriilor", tipDRedBody, true});
}

void LsDatoIstoric() {
    runList({"LsDatoIstoric", GetRcsDatoIstoric, true, CapLsDatoIstoric,
             "Lista redusa a retinerilor/datoriilor - Istoric", istoricBody, true, false, [] {
                 return QStringLiteral("Perioada:  ") + pickedMonthText("m_DeLa") + QStringLiteral(" - ") +
                        pickedMonthText("m_PanaLa");
             }});
}

void SelLsDato() {
    frmLsDato = modApp::WindowInstance(kWindowName);
    try {
        const Value id = controls().ID(element("DBcb_TipLista", 0));
        const int type = id.isNull() || id.isEmpty() ? -1 : id.toText().trimmed().toInt();
        switch (type) {
            case 0:
                LsDatoPers();
                break;
            case 1:
                LsDatoBene();
                break;
            case 2:
                LsDatoTipD();
                break;
            case 3:
                LsDatoRestant();
                break;
            case 4:
                LsDatoBeneRed();
                break;
            case 5:
            case 6:
            case 8:
                LsDatoTipDRed(type);
                break;
            case 7:
                LsDatoIstoric();
                break;
            default:
                wfCommon::MsgBoxEx(QStringLiteral("in lucru"), QString(), 0, QString(), 0);
                break;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsDato::SelLsDato"));
    }
    frmLsDato.clear();
}

}  // namespace corvalt::lists::modLsDato
