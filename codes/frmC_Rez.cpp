/*
 * Reads one code table for the month in context, shows it in a grid and hands the chosen key back
 * in RetCod. RezInit has to run first: it picks the statement by structure type, executes it,
 * moves to the opener's key and builds the actions, after which PrepareRcs shapes the columns and
 * binds the grid. Both steps look up the same kLayouts row, so order, captions and widths follow
 * from the structure type. Actions_OnExecute later takes the key from the current row of the
 * recordset that the grid shares.
 */
#include "codes/frmC_Rez.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMsgBox.h"

namespace corvalt::codes {

using corvalt::Value;
using corvalt::host::bxActivateWindow;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

// One picker design. key is also the ORDER BY column of the statement, so it must exist in the
// table that is read.
struct Layout {
    int16_t type;
    const char* key;
    const char* name;
    int keyWidth;
    int nameWidth;  // 0: as designed
};

// A row's position is not its type (100 follows 11), so rows are found by searching. QuerySql and
// PrepareRcs both draw on this table; types 2 and 100 have further special cases there.
const Layout kLayouts[] = {
    {0, "Cod_Dato", "Den_Dato", 500, 0},    {1, "Cod_Bene", "Den_Bene", 500, 0},
    {2, "Cod_LocM", "Den_LocM", 600, 4500}, {3, "Cod_Func", "Den_Func", 500, 0},
    {4, "Cod_Mese", "Den_Mese", 750, 0},    {5, "Cod_Spec", "Den_Spec", 500, 0},
    {6, "Cod_LocF", "Den_LocF", 500, 0},    {7, "Cod_FCon", "Den_FCon", 500, 0},
    {8, "Cod_SSec", "Den_SSec", 500, 0},    {9, "Cod_Acti", "Den_Acti", 600, 4500},
    {10, "Cod_CAsS", "Den_CAsS", 500, 0},   {11, "Cod_CoPl", "Den_CoPl", 600, 4500},
    {100, "Marca", "Nume_Pren", 700, 4500},
};

// Null for a type without a design; QuerySql turns that into an empty statement. The pointer leads
// into the static table, so it stays valid.
const Layout* layoutOf(int16_t type) {
    for (const Layout& l : kLayouts)
        if (l.type == type) return &l;
    return nullptr;
}

// Lets PrepareRcs pass over columns that a table may lack. Case is ignored: COD_UNIT matches
// Cod_Unit.
bool hasField(stravon::DBRecordset& rs, const char* name) {
    for (const auto& f : *rs.Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

frmC_Rez::frmC_Rez(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Rez"));
    setWindowTitle(QStringLiteral("Rezumat"));
    // The opener reads RetCod after the modal display and releases the window.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* main = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grid_Sel = new lattora::DBGrid(this);
    Grid_Sel->setObjectName(QStringLiteral("Grid_Sel"));
    Grid_Sel->setHeaderHeight(240);
    Grid_Sel->setRecordSelector(true);
    Grid_Sel->setSpeedSearch(true);
    Grid_Sel->setHighLightCurrentRow(true);
    Grid_Sel->setMultiSelect(false);
    Grid_Sel->setShowRowNumber(false);
    Grid_Sel->setDirectEdit(false);
    // Twips turned into whole pixels: at 15 twips per pixel this gives 391 by 316.
    Grid_Sel->setFixedSize(int(5865 / API::TwipsPerPixelX()), int(4740 / API::TwipsPerPixelY()));
    main->addWidget(lb_LunAn);
    main->addWidget(Grid_Sel);
}

frmC_Rez::~frmC_Rez() {
    Host().logDebug(QStringLiteral("Ofrm_Rez::Terminate"), QStringLiteral("Structype=%1").arg(strucType_));
}

// mid(1) drops just the leading p, so pFunctii becomes pArhFunctii. A name that does not begin
// with a lower-case p passes through unchanged.
QString frmC_Rez::TableInContext(const QString& aTableName) {
    if (InArh && aTableName.startsWith(QLatin1Char('p')) &&
        !aTableName.startsWith(QLatin1String("pArh"), Qt::CaseInsensitive))
        return QStringLiteral("pArh") + aTableName.mid(1);
    return aTableName;
}

// The table name is joined into the text as it stands, so the caller must have checked it, as
// RezInit does. For type 3 over pFunctii in unit 7, May 2024, the text ends in WHERE Cod_Unit=7
// AND Anul=2024 AND Luna=5 ORDER BY Cod_Func.
QString frmC_Rez::QuerySql(int16_t aStrucType, const QString& table) {
    const Layout* l = layoutOf(aStrucType);
    if (!l) return QString();
    const QString select = aStrucType == 100
                               ? QStringLiteral("SELECT Cod_Unit,Anul,Luna,Marca,Nume_Pren FROM ")
                               : QStringLiteral("SELECT * FROM ");
    return select + table +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY ")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           QLatin1String(l->key);
}

// Runs in two stages with separate handlers. An error in the first gives false; an error in the
// second shows the same box but still gives true, because rows, position and actions are ready by
// then.
bool frmC_Rez::RezInit(const QString& aCaption, const QString& aTableName, int16_t aStrucType,
                       const QString& aPKFieldName, const QString& aPKValue, bool) {
    strucType_ = aStrucType;
    keyField_ = aPKFieldName;
    // Cleared first, so that closing without a choice reads as Null.
    RetCod = Value::null();
    setWindowTitle(aCaption);
    Host().logDebug(QStringLiteral("frmC_Rez::Form_Load ->"));
    // Events stay off while the action list is rebuilt; the normal path and the handler below both
    // switch them on again.
    Actions()->DisableEvents = true;
    Actions()->Clear();
    Host().logDebug(QStringLiteral("frmC_Rez::Form_Load <-"));
    try {
        // The name reaches the statement as it is: only a plain table name is taken.
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(aTableName).hasMatch())
            throw corvalt::Error(3265, QStringLiteral("frmC_Rez::RezInit"),
                                 QStringLiteral("Tabela necunoscuta: ") + aTableName);
        const QString sql = QuerySql(aStrucType, TableInContext(aTableName));
        // Empty only when the type has no layout. The throw leads to the handler below, which
        // makes RezInit return false.
        if (sql.isEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in [frm_Rez::RezInit]"), QString(), 0,
                               QString());
            throw corvalt::Error(5, QStringLiteral("frmC_Rez::RezInit"),
                                 QStringLiteral("Invalid procedure call"));
        }
        rs_ = DBConn->Execute(sql);
        if (!aPKValue.isEmpty() && !rs_->IsEmpty()) {
            Value key(aPKValue);
            // A numeric key column is searched by number: " 12 " is looked up as 12, while "12a"
            // raises the mismatch and ends the load.
            if (rs_->Fields()->Item(keyField_)->IsNumericType()) {
                bool ok = false;
                const double d = aPKValue.trimmed().toDouble(&ok);
                if (!ok)
                    throw corvalt::Error(13, QStringLiteral("frmC_Rez::RezInit"),
                                         QStringLiteral("Type mismatch"));
                key = Value(d);
            }
            const int32_t found = rs_->Search(Value(keyField_), key, 0, stravon::dbStrCompareExactMatch);
            // A key missing from the list is no error; the move is simply left out.
            if (found >= 0) rs_->Move(found);
        }
        Actions()->Append(QStringLiteral("actSelect"), 120, QStringLiteral("Selectez"), false, true, false);
        // An empty list leaves nothing to choose, so just the cancel action is offered.
        Actions()->Item(QStringLiteral("actSelect"))->setVisible(!rs_->IsEmpty());
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    } catch (const corvalt::Error& e) {
        Actions()->DisableEvents = false;
        modGenerals::ErrBox(QStringLiteral("frmC_Rez::Init [") + aTableName + QLatin1Char(']'), QString(),
                            false, e);
        return false;
    }
    Actions()->DisableEvents = false;
    // From here on the window can be shown as far as it was prepared.
    try {
        Host().logDebug(QStringLiteral("frmC_Rez::FormLoad ->"));
        lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          (InArh ? QStringLiteral(" (A)") : QString()));
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
        Host().logDebug(QStringLiteral("frmC_Rez::Form_Load <-"));
        PrepareRcs();
        FinishLoad();
        TellHostActive();
        Actions()->show();
        CommonObjPropHnd::CenterForm(this);
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_Rez::Init [") + aTableName + QLatin1Char(']'), QString(),
                            false, e);
    }
    return true;
}

// The grid is bound last, when captions, widths and hidden columns are already set on the fields.
void frmC_Rez::PrepareRcs() {
    Host().logDebug(QStringLiteral("frmC_Rez::PrepareRcs ->"));
    const Layout* l = layoutOf(strucType_);
    if (!l) {
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in [frm_Rez::FormInit]"), QString(), 0, QString());
        return;
    }
    auto fields = rs_->Fields();
    for (const char* n : {"Cod_Unit", "Anul", "Luna"})
        if (hasField(*rs_, n)) fields->Item(n)->setVisible(false);
    const auto& key = fields->Item(QLatin1String(l->key));
    key->setCaption(strucType_ == 100 ? QStringLiteral("Marca") : QStringLiteral("Cod"));
    key->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(l->keyWidth)));
    const auto& name = fields->Item(QLatin1String(l->name));
    name->setCaption(strucType_ == 100 ? QStringLiteral("Nume si prenume") : QStringLiteral("Denumire"));
    // Zero leaves the width alone; types 2, 9, 11 and 100 set 4500.
    if (l->nameWidth > 0) name->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(l->nameWidth)));
    if (strucType_ == 2 && hasField(*rs_, "Nr_paturi")) fields->Item("Nr_paturi")->setVisible(false);
    Grid_Sel->setDBDataSource(rs_);
    Host().logDebug(QStringLiteral("frmC_Rez::PrepareRcs <-"));
}

void frmC_Rez::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actSelect")) {
        // Without a current row nothing is chosen and the window stays open.
        if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof()) return;
        RetCod = rs_->Fields()->Item(keyField_)->Value();
        // Events go off before the close and stay off, as the window's work is done; another
        // RezInit would turn them on again.
        Actions()->DisableEvents = true;
        close();
    } else if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
    }
}

}  // namespace corvalt::codes
