/*
 * Builds the employee picker on top of RezBase: the statement over the month's employees, its
 * order and its columns. The order comes from the order box unless a header sort is set, which
 * then takes its place. A double click on a header changes the sort state and asks for a rebuild,
 * and GetRcs puts the new clause into the statement. The column helpers skip fields the recordset
 * lacks, so one set of calls serves queries with and without the optional columns.
 */
#include "codes/frmC_RezAng.h"

#include <QApplication>
#include <QRegularExpression>

#include "codes/EmployeeAccess.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace PickerColumns {

// Set, Hide, Flag, Choice and Money ask this before they touch a field, so a query can leave a
// column out without a change to the column setup.
bool Has(stravon::DBRecordset& rs, const char* name) {
    for (const auto& f : *rs.Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// An empty caption or a width of 0 leaves that property alone: Ind gets a width of 350 and keeps
// its own caption. The width is stored in 16 bits, so it must not exceed 32767.
void Set(stravon::DBRecordset& rs, const char* name, const QString& caption, int width) {
    if (!Has(rs, name)) return;
    const auto& f = rs.Fields()->Item(name);
    if (!caption.isEmpty()) f->setCaption(caption);
    if (width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(width)));
}

void Hide(stravon::DBRecordset& rs, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (Has(rs, n)) rs.Fields()->Item(n)->setVisible(false);
}

// Makes the field boolean whatever type the query gave it, which InS needs because it arrives as a
// calculated number.
void Flag(stravon::DBRecordset& rs, const char* name, int width, bool visible) {
    if (!Has(rs, name)) return;
    const auto& f = rs.Fields()->Item(name);
    f->setDataType(stravon::adBoolean);
    f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(width)));
    f->setVisible(visible);
}

void Choice(stravon::DBRecordset& rs, const char* name, const QString& list) {
    if (!Has(rs, name)) return;
    const auto& f = rs.Fields()->Item(name);
    f->setStyle(2);
    f->setStyleData(list);
}

// With GCf_InRon at 1 an amount of 1234 appears as 1234.00; otherwise it appears as 1234, in a
// wider column.
void Money(stravon::DBRecordset& rs, const char* name, const QString& caption) {
    const bool ron = GCf_InRon == 1;
    Set(rs, name, caption, ron ? 1100 : 1300);
    if (Has(rs, name))
        rs.Fields()->Item(name)->setFormatString(ron ? QStringLiteral("#######0.00")
                                                     : QStringLiteral("###########0"));
}

// Puts five zeros in front and cuts off as many characters as the number has: 42 becomes 0000042,
// read from position 3 as 00042. As text, 00042 sorts before 00100, while plain 100 would sort
// before 42. Meant for numbers of up to five digits; the column expression is joined in unchanged.
QString PaddedMarca(const QString& column) {
    const QString text = QStringLiteral("CAST(") + column + QStringLiteral(" AS VARCHAR(10))");
    return QStringLiteral("SUBSTR('00000' || ") + text + QStringLiteral(", LENGTH(") + text +
           QStringLiteral(") + 1)");
}

// The same field again turns the direction and another one starts ascending: Marca, Marca, DenLM
// gives Marca ASC, Marca DESC, DenLM ASC.
QString HeaderSort::Toggle(const QString& field) {
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The name goes into ORDER BY as text, so anything but a plain identifier is refused, and the
    // current sort stays as it was.
    if (!plainName.match(field).hasMatch()) return QString();
    if (field.compare(field_, Qt::CaseInsensitive) == 0) {
        descending_ = !descending_;
    } else {
        field_ = field;
        descending_ = false;
    }
    return Clause();
}

// Empty while no field is set, which QuerySql takes as the sign to use the order box.
QString HeaderSort::Clause() const {
    if (field_.isEmpty()) return QString();
    return field_ + (descending_ ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

}  // namespace PickerColumns

void SortPickerByColumn(RezBase& picker, PickerColumns::HeaderSort& sort, int16_t idxColumn,
                        const std::function<void()>& rebuild) {
    const auto& rs = picker.recordset();
    const auto& columns = picker.grid()->Columns();
    // Column indexes start at 0, so an index equal to Count is already out of range. A recordset
    // that is not ready gets the same beep.
    if (!rs || rs->State() != stravon::dbRecStateReady || !columns || idxColumn < 0 ||
        idxColumn >= columns->Count()) {
        QApplication::beep();
        return;
    }
    // The sort must change before the rebuild, because the query reads it. A refused field ends
    // here without a query.
    if (sort.Toggle(columns->Item(idxColumn)->DataField()).isEmpty()) return;
    try {
        rebuild();
        modGenerals::FormatGridHeader(*picker.grid(), 2);
    } catch (const corvalt::Error&) {
        // Logged by the query; the grid keeps the list it showed.
    }
}

void EmployeeOrderError(const corvalt::Error& e) {
    Host().messageBox(
        QStringLiteral("Eroare la schimbarea ordonarii ...\r\r%1 - %2").arg(e.number()).arg(e.description()),
        QStringLiteral("Corvalt"), 16);
}

frmC_RezAng::frmC_RezAng(QWidget* parent)
    : RezBase(QStringLiteral("frmC_RezAng"), QStringLiteral(" Rezumat angajati"), parent) {
    // Naming this as the context object ends the connection with the picker, so the lambda cannot
    // run on a destroyed one.
    connect(grid(), &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t idx, int16_t) { SortByColumn(idx); });
}

// Any index outside 1 to 3 gives the order by name. Choices 2 and 3 group by work place and order
// within it.
QString frmC_RezAng::OrderBy(int16_t orderIdx) {
    switch (orderIdx) {
        case 1:
            return QStringLiteral("Ps.Marca");
        case 2:
            return QStringLiteral("LM.Den_LocM,Ps.Nume_Pren");
        case 3:
            return QStringLiteral("LM.Den_LocM,Ps.Marca");
        default:
            return QStringLiteral("Ps.Nume_Pren");
    }
}

// The left joins keep employees whose work place or function has no row in that month and show "-
// nedefinit" for them. Unit, year and month are part of each join, since the same code can occur
// in several months. The text from Restriction follows the last condition directly, so it must be
// empty or bring its own AND.
QString frmC_RezAng::QuerySql(int16_t orderIdx, const QString& sortClause) {
    const QString order = OrderBy(orderIdx);
    return QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Nume_Pren,Ps.Ind,Ps.Marca,") +
           PickerColumns::PaddedMarca(QStringLiteral("Ps.Marca")) +
           QStringLiteral(
               " AS CMarca,(Ps.InAct-1) AS InS,Ps.Cod_LocM,Ps.Cod_Func"
               ",COALESCE(LM.Den_LocM,'- nedefinit') AS DenLM,Ps.SalNeg,Ps.SalBaza"
               ",Ps.Ore_Zi,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Norma,Ps.Grupa"
               ",COALESCE(Fu.Den_Func,'- nedefinit') AS DenFu") +
           (EmployeeAccess::ShowsVipColumn() ? QStringLiteral(",Ps.VIP") : QString()) +
           QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
           QStringLiteral(" AS Ps LEFT JOIN ") + DBUtils::MonthTable(QStringLiteral("LocMunca")) +
           QStringLiteral(
               " AS LM ON (Ps.Cod_Unit=LM.Cod_Unit AND Ps.Anul=LM.Anul AND Ps.Luna=LM.Luna AND "
               "Ps.Cod_LocM=LM.Cod_LocM) LEFT JOIN ") +
           DBUtils::MonthTable(QStringLiteral("Functii")) +
           QStringLiteral(
               " AS Fu ON (Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna AND "
               "Ps.Cod_Func=Fu.Cod_Func) WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           EmployeeAccess::Restriction(QStringLiteral("Ps")) + QStringLiteral(" ORDER BY ") +
           (sortClause.isEmpty() ? order : sortClause);
}

void frmC_RezAng::SortByColumn(int16_t idxColumn) {
    SortPickerByColumn(*this, sort_, idxColumn, [this] { RebuildRows(); });
}

std::shared_ptr<stravon::DBRecordset> frmC_RezAng::GetRcs(const PickerViewState& view) {
    // A change of the order box replaces the header sort.
    if (view.OrderIdx != sortedOrder_) sort_.Reset();
    // Kept for the next call: a rebuild with the same box choice retains the header sort.
    sortedOrder_ = view.OrderIdx;
    try {
        return DBConn->Execute(QuerySql(view.OrderIdx, sort_.Clause()));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Angajati ..."),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezAng::GetRcsAng()"), e.description());
    }
}

void frmC_RezAng::SetGridColumns(stravon::DBRecordset& rs) {
    using namespace PickerColumns;
    // An edition that is not a number counts as 0, which hides both InS and SalNeg.
    const int32_t edition = GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
    // Marca is hidden because CMarca shows the same number padded, under the caption Marca.
    Hide(rs, {"Cod_Unit", "Anul", "Luna", "Marca", "Cod_LocM", "Cod_Func"});
    Set(rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 3000);
    Set(rs, "Ind", QString(), 350);
    Set(rs, "CMarca", QStringLiteral("Marca"), 700);
    // InS is InAct-1, so InAct 1 gives 0 (false) and InAct 0 gives -1 (true).
    Flag(rs, "InS", 450, edition == 252);
    Set(rs, "DenLM", QStringLiteral("Loc de munca"), 3000);
    Money(rs, "SalNeg", QStringLiteral("Sal. net"));
    if (Has(rs, "SalNeg")) rs.Fields()->Item("SalNeg")->setVisible(edition == 99);
    Money(rs, "SalBaza", QStringLiteral("Sal. baza"));
    Set(rs, "Ore_Zi", QStringLiteral("h/z"), 350);
    Set(rs, "TipAnga", QStringLiteral("Angajat"), 1000);
    Choice(rs, "TipAnga", GCf_TipAnga);
    Set(rs, "TipContr", QStringLiteral("Tip Contract"), 2500);
    Choice(rs, "TipContr", GCf_TipContr);
    if (Has(rs, "TipContr"))
        rs.Fields()->Item("TipContr")->AddProperty(QStringLiteral("Alignment"), Value(int16_t(0)));
    Set(rs, "Retea", QString(), 800);
    Choice(rs, "Retea", GCf_Retea);
    Set(rs, "Norma", QStringLiteral("Nm."), 500);
    if (Has(rs, "Norma")) rs.Fields()->Item("Norma")->setFormatString(QStringLiteral("0.00"));
    Set(rs, "Grupa", QStringLiteral("Gr."), 350);
    Set(rs, "DenFu", QStringLiteral("Functia"), 3000);
    // Has an effect only when ShowsVipColumn let the column into the query.
    Flag(rs, "VIP", 450);
}

void frmC_RezAng::OnOrderError(const corvalt::Error& e) {
    EmployeeOrderError(e);
}

}  // namespace corvalt::codes
