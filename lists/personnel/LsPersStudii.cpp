// The studies lists of the personnel-list window: the highest study of each person
// (one row a person) and every study of each person (one row a study, the person's
// number, name and Marca on his first row only). Both run on the person rows of the
// window's filters and order; the studies of every person are read by a second
// statement and handed out in the order Ord, then level from the highest.
#include <QFont>
#include <QHash>
#include <QWidget>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/personnel/modLsAdi.h"
#include "lists/personnel/modLsPers.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPers {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

constexpr int kStudyColumns = 13;

Grid* studiesGrid() {
    QWidget* w = frmLsPers.data();
    auto* g = w ? w->findChild<Grid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modLsPers"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// The persons of the window under the alias Pn with the month's pay row t; `select`
// names the columns, `joins` what stands between the person and the pay row.
QString personRows(const char* select, const char* joins, const char* orderTail) {
    return QLatin1String(select) +
           QStringLiteral(",t.Marca AS PsMarca FROM pPerson AS Pn ") + QLatin1String(joins) +
           QStringLiteral(" LEFT JOIN (SELECT Ps.Cod_Unit,Ps.Marca,Ps.InAct,TipAnga,TipContr,Cod_LocM,cod_func"
                          " FROM p$Arh$Corvalt AS Ps WHERE Ps.Cod_Unit=$cCod_Unit AND Ps.Anul=$Anul AND Ps.Luna=$Luna) t"
                          " ON Pn.Cod_Unit=t.Cod_Unit AND Pn.Marca=t.Marca"
                          " WHERE Pn.Cod_Unit=$cCod_Unit $GetExtraWhere $GetOrderPersBy") +
           QLatin1String(orderTail);
}

// The person's studies at his highest level (a person without any gets one row of
// nulls); among several at that level the lower Ord comes first.
const QString kHighestStudy = personRows(
    "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) AS Nu_Pre,St.Ord,St.Niv,St.SubGr,"
    "St.Scoala,St.NumeLung,St.DataAbs,St.Nota,St.Calif,St.NrDipl",
    "LEFT JOIN (SELECT S.* FROM pStudii AS S WHERE S.Niv=(SELECT MAX(S1.Niv) FROM pStudii AS S1"
    " WHERE S1.Cod_Unit=S.Cod_Unit AND S1.Marca=S.Marca)) St ON Pn.Cod_Unit=St.Cod_Unit AND Pn.Marca=St.Marca",
    ",St.Ord,St.StudId");

// The persons of the all-studies list, and the studies of the unit: Ord ascending
// with an empty Ord first, the level descending with an empty level last.
const QString kStudiedPersons =
    personRows("SELECT Pn.Cod_Unit,Pn.Marca,RTRIM(Pn.Nume) || ' ' || RTRIM(Pn.Prenume) AS Nu_Pre", "", "");
const QString kUnitStudies = QStringLiteral(
    "SELECT Marca,Ord,Niv,SubGr,Scoala,NumeLung,DataAbs,Nota,Calif,NrDipl FROM pStudii WHERE Cod_Unit=$cCod_Unit"
    " ORDER BY Marca,CASE WHEN Ord IS NULL THEN 0 ELSE 1 END,Ord,CASE WHEN Niv IS NULL THEN 1 ELSE 0 END,Niv DESC,"
    "StudId");

// ---- cells

bool isNull(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty();
}

QString text(stravon::DBRecordset& rs, const char* field) {
    return rs.GetFldAsString(QLatin1String(field));
}

// A grade without trailing zeros ("9.5", "10"), the same on both engines.
QString grade(stravon::DBRecordset& rs) {
    return QString::number(rs.Fields()->Item(QStringLiteral("Nota"))->Value().toDouble(), 'g', 15);
}

int level(stravon::DBRecordset& rs) {
    return isNull(rs, "Niv") ? -1 : rs.Fields()->Item(QStringLiteral("Niv"))->Value().toInt32();
}

// Columns 6 to 13 of one study; `emptyText` is what an empty sub-group, school or
// profile shows (the highest-study list "-", the all-studies list nothing).
void studyCells(Grid* g, stravon::DBRecordset& rs, int row, const QString& emptyText) {
    g->SetCellValue(row, 6, GetNivStudii_Den(level(rs)));
    g->SetCellAlignment(0, 0, row, 6, 0);
    const char* const described[] = {"SubGr", "Scoala", "NumeLung"};
    for (int i = 0; i < 3; ++i)
        g->SetCellValue(row, 7 + i, isNull(rs, described[i]) ? emptyText : text(rs, described[i]));
    g->SetCellAlignment(0, 0, row, 7, 1);
    const QString dash = QStringLiteral("-");
    g->SetCellValue(row, 10, isNull(rs, "DataAbs") ? dash : PersDate(rs, QStringLiteral("DataAbs")));
    g->SetCellValue(row, 11, isNull(rs, "Nota") ? dash : grade(rs));
    g->SetCellValue(row, 12, isNull(rs, "Calif") ? dash : text(rs, "Calif"));
    g->SetCellValue(row, 13, isNull(rs, "NrDipl") ? dash : text(rs, "NrDipl"));
}

void personCells(Grid* g, stravon::DBRecordset& rs, int row, int number) {
    g->SetCellValue(row, 3, QString::number(number));
    g->SetCellValue(row, 4, text(rs, "Nu_Pre").trimmed().left(40));
    g->SetCellValue(row, 5, text(rs, "Marca"));
    g->SetCellAlignment(0, 0, row, 5, 1);
}

// ---- the run shared by both lists

void beginStudies(const QString& title) {
    QWidget* w = frmLsPers.data();
    Grid* g = studiesGrid();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    wfZorvexInterface::SetBusy(true);
    modLsUtils::EnableGridCommands(g, false);
    CapLsPersStudii();
    const QFont font = modLsUtils::GetListFont(w);
    g->SetLandscape(modLsUtils::IsLandscape(w));
    modLsUtils::SetListHeader(g, font);
    const int size = modLsStPl::amounts::HeaderSize(font);
    g->SetHeaderText(3, 2, title, size, true);
    g->SetHeaderText(4, 2, modLsStPl::amounts::MonthLine(), size, true);
    g->SetPCenter(false, true);
}

void endStudies(int lastRow) {
    Grid* g = studiesGrid();
    g->SetBordersWidth(lastRow, 1, lastRow, kStudyColumns, 4, 2);
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    g->SetCellAlignment(3, 1, 0, 0, 4);
    g->RecalcLayout();
    g->PrintPreview(1, QString());
    rcsLsPers.reset();
    modLsUtils::ClearListGrid(g);
}

bool noRows() {
    if (!rcsLsPers) return true;
    if (!rcsLsPers->Eof()) return false;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    rcsLsPers.reset();
    return true;
}

}  // namespace

QString GetNivStudii_Den(int code) {
    switch (code) {
        case -1: return QStringLiteral("Necunoscut");
        case 0: return QStringLiteral("Fara");
        case 5: return QStringLiteral("Primare");
        case 10: return QStringLiteral("Gimnaziale");
        case 15: return QStringLiteral("Meserii");
        case 20: return QStringLiteral("Liceale");
        case 25: return QStringLiteral("Postliceale");
        case 30: return QStringLiteral("Superioare");
        case 35: return QStringLiteral("Postuniversitare");
        case 40: return QStringLiteral("Perfectionare");
        default: return QString();
    }
}

void CapLsPersStudii() {
    QWidget* w = frmLsPers.data();
    Grid* g = studiesGrid();
    const QFont font = modLsUtils::GetListFont(w);
    const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
    g->SetTextFont(3, 0, 0, font);
    g->Clear(3);
    g->InsertCols(g->GetColCount() + 1, kStudyColumns);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, kStudyColumns, 2, 2);
    g->SetBordersWidth(1, 1, 1, kStudyColumns, 4, 2);
    struct Column {
        const char* caption;
        double n;
        int alignment;  // -1 none
    };
    const Column columns[kStudyColumns] = {
        {"Nr. Crt.", 1, -1},       {"", 1, -1},           {"Nr. Crt.", 6, 1},
        {"Nume si prenume", 20, -1}, {"Marca", 6, 1},        {"Nivel", 16, 0},
        {"SGr", 4, 0},            {"Unitatea de invatamant", 25, 0}, {"Profil / Detalii", 100, 0},
        {"Data abs.", 9.5, 0},    {"Nota", 3.5, 0},      {"Calificativ", 11, 0},
        {"Nr. diploma", 10.5, 0},
    };
    for (int c = 1; c <= kStudyColumns; ++c) {
        const Column& col = columns[c - 1];
        g->SetCellValue(1, c, QLatin1String(col.caption));
        if (c > 3)
            modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(c)), Value(int32_t(2)), Value(int32_t(c)));
        modXSgrFunc::SetColWidth(g, Value(int32_t(c)), unit, col.n + 1);
        if (col.alignment >= 0) g->SetCellAlignment(1, 0, 0, c, col.alignment);
    }
    modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(2)), Value(int32_t(3)));
    for (int r = 1; r <= 3 && r <= g->GetRowCount(); ++r) g->SetTextFont(2, r, 0, font);
}

void LsPersStudii() {
    try {
        rcsLsPers = modLsAdi::GetRcsSimplu(kHighestStudy, QStringLiteral("Studii"));
        if (noRows()) return;
        beginStudies(QStringLiteral("Lista personal - studii"));
        Grid* g = studiesGrid();
        stravon::DBRecordset& rs = *rcsLsPers;
        int row = 2;
        int number = 0;
        QString previous;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString marca = text(rs, "Marca");
            if (number > 0 && marca == previous) continue;
            previous = marca;
            g->InsertRows(g->GetRowCount() + 1, 1);
            ++row;
            personCells(g, rs, row, ++number);
            studyCells(g, rs, row, QStringLiteral("-"));
        }
        endStudies(row);
    } catch (const corvalt::Error& e) {
        PersListFailed(e, QStringLiteral("modLsAdi_Pers::LsPersStudii"));
    }
}

void LsPersStudiiEfect() {
    try {
        rcsLsPers = modLsAdi::GetRcsSimplu(kStudiedPersons, QStringLiteral("Studii Efectuate"));
        if (noRows()) return;
        // The unit's studies, read once; each person's, by their record numbers.
        const auto studies = DBConn->Execute(modLsAdi::FillTemplate(kUnitStudies));
        stravon::DBRecordset& st = *studies;
        QHash<QString, std::vector<int32_t>> byPerson;
        for (int32_t n = 0; !st.Eof(); st.MoveNext(), ++n) byPerson[text(st, "Marca")].push_back(n);
        beginStudies(QStringLiteral("Lista personal - total Studii Efectuate"));
        Grid* g = studiesGrid();
        stravon::DBRecordset& rs = *rcsLsPers;
        int row = 2;
        int number = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            g->InsertRows(g->GetRowCount() + 1, 1);
            ++row;
            personCells(g, rs, row, ++number);
            const std::vector<int32_t> mine = byPerson.value(text(rs, "Marca"));
            for (size_t i = 0; i < mine.size(); ++i) {
                st.Move(mine[i]);
                studyCells(g, st, row, QString());
                if (i + 1 < mine.size()) {
                    g->InsertRows(g->GetRowCount() + 1, 1);
                    ++row;
                }
            }
        }
        endStudies(row);
    } catch (const corvalt::Error& e) {
        PersListFailed(e, QStringLiteral("modLsAdi_Pers::LsPersStudiiEfect"));
    }
}

}  // namespace corvalt::lists::modLsPers
