/*
 * Draws the code-table lists from one static description per table, so that the SELECT, the ORDER
 * BY, the column header and the cells come from the same column array and stay in step. SelLsStruc
 * takes the window and checks its list type; drawList then fetches through GetRcsStruc, draws the
 * header, appends a numbered row per record, previews and clears the grid. The window pointer and
 * the record set are shared by the whole module, so the window has to be set before a list or
 * header routine runs. Failures end here as log entries, and a failed fetch also shows a box.
 */
#include "lists/personnel/modLsStruc.h"

#include <QFont>
#include <QWidget>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStruc {

// A QPointer turns null by itself when the window is destroyed, which is why window() tests it at
// each use instead of keeping a raw pointer.
QPointer<QWidget> frmLsStruc;
std::shared_ptr<stravon::DBRecordset> rcsLsStruc;

namespace {

const QString kWindowName = QStringLiteral("frmC_CfgLstStru");

// How a column after the name takes its field.
enum class Cell { Text, Deductibila };

// The strings are literals held as plain pointers, so a column must not be filled from temporary
// text. The width is counted in characters and is multiplied by the width of an "X" when the
// header is drawn.
struct StrucColumn {
    const char* caption;
    int characters;
    const char* field;
    Cell cell;
};

// One list of the family: its table (and alias), title and the columns from the
// code on; the first two are always the code and the name.
struct StrucList {
    // Equal to the ID of the window's DBcb_TipLista(0) entry; listOf finds the list by this
    // number, not by its place in the array.
    int type;
    const char* builder;
    // The name without its prefix: StrucSql puts "p" or "pArh" before it, so "Functii" is read
    // from pFunctii or from pArhFunctii.
    const char* table;
    const char* alias;
    const char* title;
    // The order matters twice: columns are selected and drawn in it, and the x_Ord index picks the
    // sort column from the first two. A column put before the name would change what the second
    // order option sorts by.
    std::vector<StrucColumn> columns;
};

const std::vector<StrucList>& strucLists() {
    // Built once, at the first call, and kept for the life of the program, so the pointers that
    // listOf gives out stay valid and must not be deleted.
    static const std::vector<StrucList> all = {
        {0,
         "LsStrucDato",
         "CodDat",
         "CD",
         "Lista tipurilor de datorii",
         {{"Cod", 7, "Cod_Dato", Cell::Text},
          {"Denumire", 30, "Den_Dato", Cell::Text},
          {"Den. scurta", 15, "Den_Scurt", Cell::Text},
          {"Deductibila", 12, "Se_Ded", Cell::Deductibila}}},
        {1,
         "LsStrucBene",
         "BenDat",
         "BD",
         "Lista beneficiarilor de datorii",
         {{"Cod", 7, "Cod_Bene", Cell::Text},
          {"Denumire", 30, "Den_Bene", Cell::Text},
          {"Den. la benef.", 30, "Den_DatB", Cell::Text},
          {"Banca", 25, "Banca", Cell::Text},
          {"Filiala", 25, "Filiala", Cell::Text},
          {"Cont", 25, "Cont", Cell::Text}}},
        {2, "LsStrucLocM", "LocMunca", "Lm", "Lista locurilor de munca",
         {{"Cod", 7, "Cod_LocM", Cell::Text}, {"Denumire", 30, "Den_LocM", Cell::Text}}},
        {3, "LsStrucFunc", "Functii", "Fu", "Lista functiilor",
         {{"Cod", 7, "Cod_Func", Cell::Text}, {"Denumire", 30, "Den_Func", Cell::Text}}},
        {4, "LsStrucMese", "Meserii", "Me", "Lista meseriilor",
         {{"Cod", 7, "Cod_Mese", Cell::Text}, {"Denumire", 30, "Den_Mese", Cell::Text}}},
        {5, "LsStrucSpec", "Specializari", "Sp", "Lista specializarilor",
         {{"Cod", 7, "Cod_Spec", Cell::Text}, {"Denumire", 30, "Den_Spec", Cell::Text}}},
    };
    return all;
}

const StrucList* listOf(int type) {
    // A type without a list, such as the -1 of an empty choice, runs through the loop and gives
    // null; callers test for it before use.
    for (const StrucList& l : strucLists())
        if (l.type == type) return &l;
    return nullptr;
}

// Two margin columns and the running number stand before the list's own columns.
int columnCount(const StrucList& l) {
    // The debt types have 4 columns of their own and so take 7 in the grid, while the two-column
    // lists take 5.
    return 3 + int(l.columns.size());
}

QWidget* window() {
    if (!frmLsStruc)
        throw corvalt::Error(91, QStringLiteral("modLsStruc"), QStringLiteral("Fereastra listei lipseste"));
    return frmLsStruc.data();
}

Grid* grid() {
    // The grid is looked up by object name at each call, so renaming it in the window breaks the
    // lists at run time with error 730, not at compile time.
    auto* g = window()->findChild<Grid*>(QStringLiteral("xSgr_Lst1"));
    if (!g) throw corvalt::Error(730, QStringLiteral("modLsStruc"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// The list type the window shows; -1 when none is chosen.
int chosenType() {
    const Value id = WindowControls(window()).ID(WindowControls::ElementName(QStringLiteral("DBcb_TipLista"), 0));
    // Tested before the conversion because an empty text converts to 0, which is the type of a
    // real list, the debt types.
    if (id.isNull() || id.isEmpty()) return -1;
    return id.toText().trimmed().toInt();
}

const StrucList* chosenList() {
    return listOf(chosenType());
}

// The field's value as text ("" for Null), trimmed unless it is the code.
QString fieldText(stravon::DBRecordset& rs, const char* field, bool trimmed) {
    const QString t = rs.GetFldAsString(QLatin1String(field));
    return trimmed ? t.trimmed() : t;
}

void header(const StrucList& l) {
    QWidget* f = window();
    Grid* g = grid();
    const QFont font = modLsUtils::GetListFont(f);
    // The column widths are multiples of this one width, measured with the window's list font, so
    // a larger font widens the columns with it.
    const double cw = modLsUtils::GetTextWidth(f, 0, 0, QStringLiteral("X"));
    g->SetTextFont(3, 0, 0, font);
    // The cell addresses below are absolute, so they are right only if no columns or rows are left
    // from an earlier list when the new ones are appended.
    g->Clear(3);
    const int last = columnCount(l);
    g->InsertCols(g->GetColCount() + 1, last);
    g->InsertRows(g->GetRowCount() + 1, 2);
    // The two header rows are the list's heading, repeated on every page.
    g->SetRangeTextStyle(1, 1, 2, last, 0, true);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, last, 2, 2);
    g->SetBordersWidth(1, 1, 1, last, 4, 2);
    g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
    // The caption covers columns 1 to 3 over both header rows, although the running number itself
    // is written in column 3.
    modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(2)), Value(int32_t(3)));
    modXSgrFunc::SetColWidth(g, Value(int32_t(1)), cw, 1);
    modXSgrFunc::SetColWidth(g, Value(int32_t(2)), cw, 1);
    modXSgrFunc::SetColWidth(g, Value(int32_t(3)), cw, 6);
    g->SetCellAlignment(1, 0, 0, 3, 2);
    for (size_t i = 0; i < l.columns.size(); ++i) {
        // The list's own columns start at 4, after the two margins and the number; drawList uses
        // the same offset, and the two must change together.
        const int c = 4 + int(i);
        g->SetCellValue(1, c, QLatin1String(l.columns[i].caption));
        modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(c)), Value(int32_t(2)), Value(int32_t(c)));
        modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, l.columns[i].characters);
        if (c == 4) g->SetCellAlignment(1, 0, 0, c, 2);
    }
    g->SetTextFont(2, 1, 0, font);
    g->SetTextFont(2, 2, 0, font);
}

// The builder's steps for every list of the family.
void drawList(const StrucList& l) {
    const QString context = QStringLiteral("modLsStruc::") + QLatin1String(l.builder);
    try {
        Grid* g = grid();
        modLsUtils::EnableGridCommands(g, false);
        // Kept in the module variable so the rows outlive the call. A null result needs no message
        // here, because GetRcsStruc has already logged and shown the failure.
        rcsLsStruc = GetRcsStruc();
        if (!rcsLsStruc) return;
        // An empty table leaves before header() is reached, so the grid is not touched and no
        // preview opens; the status line alone tells the clerk.
        if (rcsLsStruc->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
            return;
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
        {
            // The inner braces end this scope before the preview opens, and it also ends when one
            // of the drawing steps throws.
            const modLsStPl::amounts::BusyScope busy;
            header(l);
            const QFont font = modLsUtils::GetListFont(window());
            modLsUtils::SetPageMargins(g);
            modLsUtils::SetListHeader(g, font);
            const int size = modLsStPl::amounts::HeaderSize(font);
            g->SetHeaderText(6, 2, QLatin1String(l.title), size, true);
            g->SetHeaderText(7, 2, modLsStPl::amounts::MonthLine(), size, true);
            g->SetPCenter(false, true);

            // Starts on the second header row, so the first record lands on row 3 with number 1;
            // the number is always the row less 2.
            int row = 2;
            int number = 0;
            stravon::DBRecordset& rs = *rcsLsStruc;
            while (!rs.Eof()) {
                g->InsertRows(g->GetRowCount() + 1, 1);
                ++row;
                ++number;
                g->SetCellValue(row, 3, QString::number(number));
                for (size_t i = 0; i < l.columns.size(); ++i) {
                    const StrucColumn& c = l.columns[i];
                    // The coded column passes its raw value, so that Null can be told from 0; the
                    // others are read as text, and the code alone (i = 0) keeps its spaces.
                    const QString text = c.cell == Cell::Deductibila
                                             ? DeductibilaDen(rs.Fields()->Item(QLatin1String(c.field))->Value())
                                             : fieldText(rs, c.field, i > 0);
                    g->SetCellValue(row, 4 + int(i), text);
                }
                rs.MoveNext();
            }
            // The closing line goes under the last record. The row is at least 3 here, since an
            // empty record set was turned away above.
            g->SetBordersWidth(row, 1, row, columnCount(l), 4, 2);
        }
        wfZorvexInterface::SetTextLCD(QString());
        g->SetCellAlignment(3, 1, 0, 0, 4);
        g->RecalcLayout();
        g->PrintPreview(1, QString());
        // The rows stay in the grid only until PrintPreview returns, so whoever needs the drawn
        // cells has to read them before that.
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        // A failure can leave any of the steps above half done, so the busy flag is cleared here
        // explicitly before the error is logged.
        wfZorvexInterface::SetBusy(false);
        Host().logError(e.numberAndDescription(), context);
    }
}

void drawType(int type) {
    if (const StrucList* l = listOf(type)) drawList(*l);
}

void headerOf(int type) {
    const QString context = QStringLiteral("modLsStruc::CapLsStruc");
    try {
        // The header routines can be called on their own, outside drawList, so errors are caught
        // here and logged under one shared context.
        if (const StrucList* l = listOf(type)) header(*l);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), context);
    }
}

}  // namespace

QString DeductibilaDen(const Value& seDed) {
    // Without these tests a missing value could pass for 0 and print "Nu", which would state
    // something the record does not say.
    if (seDed.isNull() || seDed.isEmpty() || !seDed.isNumeric()) return QString();
    switch (seDed.toInt32()) {
        case 0:
            return QStringLiteral("Nu");
        case 1:
            return QStringLiteral("Sindicat");
        case 2:
            return QStringLiteral("As. prof.");
        case 3:
            return QStringLiteral("Pens. pr.");
        default:
            return QString();
    }
}

QString GetOrderStrucBy() {
    const StrucList* l = chosenList();
    if (!l) return QString();
    const WindowControls w(window());
    // With neither option chosen the index stays 0, the code; if both were on, the later one, the
    // name, would win. The functions ordered by name give " ORDER BY Fu.Den_Func".
    int index = 0;
    for (int i = 0; i <= 1; ++i)
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) index = i;
    return QStringLiteral(" ORDER BY ") + QLatin1String(l->alias) + QLatin1Char('.') +
           QLatin1String(l->columns[size_t(index)].field);
}

QString StrucSql() {
    const StrucList* l = chosenList();
    if (!l) return QString();
    const QString a = QLatin1String(l->alias);
    QStringList fields;
    for (const StrucColumn& c : l->columns) fields << a + QLatin1Char('.') + QLatin1String(c.field);
    // For the work places of unit 1 in May 2024, by code: SELECT Lm.Cod_LocM,Lm.Den_LocM FROM
    // pLocMunca AS Lm WHERE Lm.Cod_Unit=1 AND Lm.Anul=2024 AND Lm.Luna=5 ORDER BY Lm.Cod_LocM.
    // Only names from the static table and whole numbers are joined into it.
    return QStringLiteral("SELECT ") + fields.join(QLatin1Char(',')) + QStringLiteral(" FROM p") +
           (InArh ? QStringLiteral("Arh") : QString()) + QLatin1String(l->table) + QStringLiteral(" AS ") + a +
           QStringLiteral(" WHERE ") + a + QStringLiteral(".Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND ") + a + QStringLiteral(".Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") +
           a + QStringLiteral(".Luna=") + QString::number(GCf_L_s) + GetOrderStrucBy();
}

std::shared_ptr<stravon::DBRecordset> GetRcsStruc() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele."));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString sql = StrucSql();
        // Logged before it runs, so a statement the database refuses can still be found in the
        // log.
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse."));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului de structuri  - ["),
                        QString::number(e.number()) + QStringLiteral("] - ") + e.description());
        // Cleared before the box opens, so the clerk does not answer it while the program still
        // shows as busy.
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la obtinerea datelor"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului de structuri !"),
                           e.numberAndDescription(), 0, QString(), 0);
        return nullptr;
    }
}

void SelLsStruc() {
    frmLsStruc = modApp::WindowInstance(kWindowName);
    try {
        // Besides disabling the commands, this call proves that the window and its grid exist: a
        // missing one throws here and is logged below, before a type is looked at.
        modLsUtils::EnableGridCommands(grid(), false);
        const int type = chosenType();
        if (!listOf(type)) {
            wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStruc"), QString(), 0, QString(), 0);
            return;
        }
        drawType(type);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsStruc::SelLsStruc"));
    }
}

// These fix the layout by number, while StrucSql follows the type chosen on the window. The two
// have to be the same type, or the fields drawn are not those selected.
void LsStrucDato() { drawType(0); }
void LsStrucBene() { drawType(1); }
void LsStrucLocM() { drawType(2); }
void LsStrucFunc() { drawType(3); }
void LsStrucMese() { drawType(4); }
void LsStrucSpec() { drawType(5); }

void CapLsStrucDato() { headerOf(0); }
void CapLsStrucBene() { headerOf(1); }
// The work places' header serves the functions, trades and specialisations too.
void CapLsStrucLocM() { headerOf(2); }

}  // namespace corvalt::lists::modLsStruc
