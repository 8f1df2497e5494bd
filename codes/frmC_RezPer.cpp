/*
 * Lists persons from one SQL statement that is built anew from the status filter, the search texts
 * and the order in force. GetRcs gathers that state, hands it to the static QuerySql and executes
 * the result; SetGridColumns then titles or hides the selected columns by name, so the aliases in
 * both must stay the same. The filter and search handlers store the new value first and then call
 * RebuildRows. The month, the unit and the edition are globals read while the statement is built,
 * so they are not part of the view.
 */
#include "codes/frmC_RezPer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

// The clauses rely on the aliases Pn (person) and Ps (latest month row) of QuerySql. InAct is
// tested as InAct-1: 0 gives -1 and 1 gives 0, while a person without a month row has NULL, which
// COALESCE also turns into 0. Such a person therefore appears under filter 1 and not under filter
// 0.
QString filterClause(int16_t filterIdx) {
    switch (filterIdx) {
        case 1:
            return QStringLiteral(" AND COALESCE((Ps.InAct-1), 0)=0 AND Pn.Sters=0");
        case 2:
            return QStringLiteral(" AND Pn.Sters=0");
        case 3:
            return QStringLiteral(" AND Pn.Sters=1");
        case 4:
            return QString();
        case 0:
            // Filter 0 also ties the latest month row to the month in context: a person whose last
            // row is of an earlier month is left out, even with InAct 0.
            return QStringLiteral(
                       " AND COALESCE((Ps.InAct-1), 0) = -1 AND Pn.Sters = 0  AND (Ps.Anul=%1 OR Ps.Anul "
                       "IS NULL) AND (Ps.Luna=%2 OR Ps.Luna IS NULL)")
                .arg(GCf_A_s)
                .arg(GCf_L_s);
        default:
            return QStringLiteral(" AND COALESCE((Ps.InAct-1), 0) = -1 AND Pn.Sters = 0");
    }
}

// Nume_Pren and DenLM are aliases of the select list in QuerySql, so renaming them there breaks
// the sort here. Index 0 and unknown values sort by name.
QString orderClause(int16_t orderIdx) {
    switch (orderIdx) {
        case 1:
            return QStringLiteral("Pn.Marca");
        case 2:
            return QStringLiteral("DenLM,Nume_Pren");
        case 3:
            return QStringLiteral("DenLM,Pn.Marca");
        default:
            return QStringLiteral("Nume_Pren");
    }
}

}  // namespace

frmC_RezPer::frmC_RezPer(QWidget* parent)
    : RezBase(QStringLiteral("frmC_RezPer"), QStringLiteral(" Rezumat persoane"), parent) {
    orderCombo()->setCaption(QStringLiteral("Ordonare :"));
    // The combo and both search boxes have this window as parent, which deletes them; the members
    // only point to them.
    DBcb_Filt = new fernholt::DBComboBox(this);
    DBcb_Filt->setObjectName(QStringLiteral("DBcb_Filt"));
    DBcb_Filt->setCaption(QStringLiteral("Filtru :"));
    auto* nameLabel = new QLabel(QStringLiteral("/ Nume"), this);
    DBtx_FiltNume = new QLineEdit(this);
    DBtx_FiltNume->setObjectName(QStringLiteral("DBtx_FiltNume"));
    DBtx_FiltNume->setMaxLength(20);
    auto* placeLabel = new QLabel(QStringLiteral("/ LocMunca"), this);
    DBtx_FiltLocMunca = new QLineEdit(this);
    DBtx_FiltLocMunca->setObjectName(QStringLiteral("DBtx_FiltLocMunca"));
    DBtx_FiltLocMunca->setMaxLength(20);
    bottomBar()->addWidget(DBcb_Filt);
    bottomBar()->addWidget(nameLabel);
    bottomBar()->addWidget(DBtx_FiltNume);
    bottomBar()->addWidget(placeLabel);
    bottomBar()->addWidget(DBtx_FiltLocMunca);
    // The status list is there before RezInit, so that the opener can choose item 0.
    DBcb_Filt->setListItems(QStringLiteral("0-In salarizare;1-Inactivi;2-Nestersi;3-Stersi;4-Toti"));
    // The signals are connected after the list is filled, so filling it cannot reach
    // filterChanged.
    connect(DBcb_Filt, &fernholt::DBComboBox::Change, this, [this] { filterChanged(); });
    connect(grid(), &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t idx, int16_t) { SortByColumn(idx); });
    connect(DBtx_FiltNume, &QLineEdit::textChanged, this, [this] { searchChanged(); });
    connect(DBtx_FiltLocMunca, &QLineEdit::textChanged, this, [this] { searchChanged(); });
}

QString frmC_RezPer::QuerySql(const PickerViewState& view, const QString& nameText, const QString& locMText,
                              bool loaded, const QString& sortClause) {
    // A GCf_ModCReal that is not numeric counts as edition 0. Both editions deliver a column named
    // Marca_alternativa, filled from Pn.Marca outside edition 252, so the result has the same
    // columns either way.
    const int32_t edition = GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
    // Year * 100 + month makes months comparable as plain numbers: December 2023 is 202312 and
    // January 2024 is 202401. With 202403 in context, a person with rows for 202401 and 202405 is
    // joined to the row of 202401.
    const QString month = QString::number(GCf_A_s * 100 + GCf_L_s);
    // The latest month row of each person up to the month in context, from the
    // current and the archived months.
    QString sql =
        QStringLiteral(
            "SELECT Pn.Cod_Unit,TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS Nume_Pren,Pn.Ind,Pn.Marca,") +
        PickerColumns::PaddedMarca(QStringLiteral("Pn.Marca")) + QStringLiteral(" AS CMarca") +
        (edition == 252 ? QStringLiteral(",Pn.Marca_Alternativa") : QStringLiteral(",Pn.Marca")) +
        QStringLiteral(
            " AS Marca_alternativa,Pn.CNP,COALESCE(Ps.Cod_LocM, 0) AS CodLM,"
            "COALESCE(Ps.Den_LocM,'- nedefinit') AS DenLM,COALESCE(Me.Den_Mese, '- nedefinit') AS Meseria,"
            "COALESCE((Ps.InAct-1), 0) AS InS,Pn.Sters FROM ") +
        DBUtils::MonthTable(QStringLiteral("Person")) +
        QStringLiteral(
            " AS Pn LEFT OUTER JOIN ("
            "SELECT PS.Cod_Unit, PS.Anul, PS.Luna, PS.Marca, PS.Cod_LocM, LM.Den_LocM, PS.InAct, PS.VIP "
            "FROM V_CorvaltPrinting_AllpCorvalt PS LEFT OUTER JOIN V_CorvaltPrinting_AllpLocMunca LM ON "
            "PS.Cod_Unit = LM.Cod_Unit AND PS.Anul = LM.Anul AND PS.Luna = LM.Luna AND PS.Cod_LocM = "
            "LM.Cod_LocM WHERE (PS.Anul * 100 + PS.Luna) = (SELECT MAX(H.Anul * 100 + H.Luna) FROM "
            "V_CorvaltPrinting_AllpCorvalt H WHERE H.Cod_Unit = PS.Cod_Unit AND H.Marca = PS.Marca AND "
            "H.Anul * 100 + H.Luna <= ") +
        month +
        QStringLiteral(
            ")) Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca LEFT JOIN (SELECT * FROM "
            "V_CorvaltPrinting_AllpMeserii WHERE Anul = %1 AND Luna = %2) Me ON Me.Cod_Unit = "
            "Pn.Cod_Unit AND Me.Cod_Mese = Pn.Cod_Mese WHERE Pn.Cod_Unit=%3")
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(CCod_Unit);
    // An archived month lists the persons as that month kept them.
    if (InArh) sql += QStringLiteral(" AND Pn.Anul=%1 AND Pn.Luna=%2").arg(GCf_A_s).arg(GCf_L_s);
    // The restriction is built twice because its columns sit in two places: on Pn with work places
    // and VIP switched off, and on Ps for those two. The left join leaves Ps empty for a person
    // without a month row, hence monthRowOptional.
    EmployeeAccess::Options number;
    number.workPlaces = false;
    number.vip = false;
    EmployeeAccess::Options access;
    access.vacant = false;
    access.monthRowOptional = true;
    sql += EmployeeAccess::Restriction(QStringLiteral("Pn"), number) +
           EmployeeAccess::Restriction(QStringLiteral("Ps"), access);
    sql += filterClause(view.FilterIdx);
    if (loaded) {
        // The typed texts are matched literally, without regard to case or diacritics.
        sql += QStringLiteral(" AND ") +
               DBUtils::SearchCondition(*DBConn, QStringLiteral("TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume)"), nameText,
                                        DBUtils::SearchAt::Anywhere);
        // An empty box adds no condition, since Den_LocM is NULL for persons without a work place
        // and a test on it could drop them.
        if (!locMText.isEmpty())
            sql += QStringLiteral(" AND ") + DBUtils::SearchCondition(*DBConn, QStringLiteral("TRIM(Ps.Den_LocM)"),
                                                                      locMText, DBUtils::SearchAt::Start);
    }
    // A header sort replaces the order of the box entirely. The clause must come without the words
    // ORDER BY, which are added here.
    return sql + QStringLiteral(" ORDER BY ") +
           (sortClause.isEmpty() ? orderClause(view.OrderIdx) : sortClause);
}

// The sort is kept in sort_, from which GetRcs takes the clause, so it also holds for later filter
// and search changes.
void frmC_RezPer::SortByColumn(int16_t idxColumn) {
    SortPickerByColumn(*this, sort_, idxColumn, [this] { RebuildRows(); });
}

std::shared_ptr<stravon::DBRecordset> frmC_RezPer::GetRcs(const PickerViewState& view) {
    // A change of the order box replaces the header sort.
    if (view.OrderIdx != sortedOrder_) sort_.Reset();
    // Remembering the index is what lets the next call tell a new order from a mere filter or
    // search change: going from order 0 to 2 drops the header sort, while typing a name keeps it.
    // The initial -1 matches no item of the order box.
    sortedOrder_ = view.OrderIdx;
    const QString sql = QuerySql(view, nameText_, locMText_, Loaded(), sort_.Clause());
    Host().logDebug(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Persoane ..."),
                        e.numberAndDescription());
        // The error is raised again under this method's name with its number and description kept,
        // so that the callers can report or swallow it.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezPer::GetRcsPer()"), e.description());
    }
}

void frmC_RezPer::SetGridColumns(stravon::DBRecordset& rs) {
    using namespace PickerColumns;
    const int32_t edition = GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
    // Marca stays in the recordset although hidden, because it is the key column; the grid shows
    // the padded CMarca under the title "Marca" instead.
    Hide(rs, {"Cod_Unit", "Marca", "CodLM"});
    Set(rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 4000);
    Set(rs, "Ind", QString(), 350);
    Set(rs, "CMarca", QStringLiteral("Marca"), 700);
    Set(rs, "Marca_alternativa", QStringLiteral("Codice"), 750);
    // Outside edition 252 this column only repeats Marca, so it is hidden.
    if (Has(rs, "Marca_alternativa")) rs.Fields()->Item("Marca_alternativa")->setVisible(edition == 252);
    Set(rs, "CNP", QString(), 1500);
    Set(rs, "DenLM", QStringLiteral("Loc de munca"), 3000);
    Flag(rs, "InS", 450);
    Flag(rs, "Sters", 450);
}

void frmC_RezPer::AfterLoad() {
    // Setting the combo can raise Change; the flag makes filterChanged return before it queries
    // the list a second time.
    settingUp_ = true;
    DBcb_Filt->setID(Value(int32_t(View().FilterIdx)));
    settingUp_ = false;
}

void frmC_RezPer::filterChanged() {
    const Value id = DBcb_Filt->ID();
    if (settingUp_) return;
    // A null choice counts as filter 0. The index is stored before the recordset check, so a
    // choice made before the first load is not lost.
    View().FilterIdx = int16_t(id.isNull() ? 0 : id.toInt32());
    // Before RezInit there are no rows to rebuild; the opener's choice after it
    // (item 0) is what the window opens on.
    if (!recordset()) return;
    try {
        RebuildRows();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la DBcb_Filt_Change ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la schimbarea filtrului ..."), e.numberAndDescription(), 16,
                           QStringLiteral("Corvalt"));
    }
}

// Either box brings both texts up to date, so the statement combines them. The list is queried
// again at each change of a text, and a failure shows no message box, unlike in filterChanged.
void frmC_RezPer::searchChanged() {
    if (!Loaded()) return;
    nameText_ = DBtx_FiltNume->text();
    locMText_ = DBtx_FiltLocMunca->text();
    try {
        RebuildRows();
    } catch (const corvalt::Error&) {
        // Logged by the query; the grid keeps the list it showed.
    }
}

}  // namespace corvalt::codes
