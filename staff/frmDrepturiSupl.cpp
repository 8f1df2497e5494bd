/*
 * Shows the benefits of one employee as grid rows and writes them back to that employee's row of
 * pPerson. An entry of kBenefits stands for three columns; Init turns the table into a UNION of
 * SELECTs and ValidDrepturi turns the grid back into one UPDATE, both by position. fill takes an
 * image of the stored row next to the grid, and the save compares against it to notice changes
 * made elsewhere. mode_ moves between View and Modifying, with the action set, the locks and the
 * colours changed to match.
 */
#include "staff/frmDrepturiSupl.h"

#include <QCheckBox>
#include <QFont>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/GridView.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/wfActions.h"
#include "staff/PersonValues.h"
#include "staff/SatelliteGrid.h"

namespace corvalt::staff {

using corvalt::print::TabulorGrid;
using namespace person;
using satellite::Rgb;

namespace {

// The benefits in their order: the grid's text and the column suffix of pPerson.
struct Benefit {
    // The text goes unescaped into a quoted SQL literal, so it must hold no apostrophe. The suffix
    // completes three column names: Car gives HaveCar, CostCar and DescriereCar.
    const char* text;
    const char* column;
};
// The order is also the grid's row order: Telefon is second, gets Ord 2 and is read back from row
// 2. Init and ValidDrepturi both count through this table, so neither may skip or reorder entries
// by itself.
const Benefit kBenefits[] = {
    {"Masina", "Car"},         {"Telefon", "Phone"},  {"Laptop", "Laptop"},
    {"Fond Pensie", "PPrivata"}, {"Carte Credit", "CCredit"}, {"Asigurare sanatate", "Ass"},
    {"Locuinta servici", "House"},
};

// The row as the grid shows it and writes it back untouched: a benefit or a cost never
// set (NULL) is shown, and saved, as 0.
shell::RowImage asShown(shell::RowImage row) {
    // The prefixes are compared with regard to case, so the image's column names are expected in
    // lower case. A NULL description is left as it is.
    for (auto& [column, value] : row)
        if (value.isNull() &&
            (column.startsWith(QLatin1String("have")) || column.startsWith(QLatin1String("cost"))))
            value = corvalt::Value(int32_t(0));
    return row;
}

const QString kSel = QStringLiteral("Sel");
const QString kCost = QStringLiteral("Costuri");
const QString kText = QStringLiteral("Descriere");
const QString kName = QStringLiteral("Drepturi");

}  // namespace

frmDrepturiSupl::frmDrepturiSupl(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmDrepturiSupl"));
    // The opener owns the window and drops it after the modal showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(8, 16, 24, 24);
    xGrid = new TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    xGrid->setMinimumSize(680, 240);
    body->addWidget(xGrid, 1);
    auto* focus = new QCheckBox(this);
    focus->setObjectName(QStringLiteral("ck_ForFocus"));
    focus->setFixedSize(1, 1);
    focus->setEnabled(false);
    body->addWidget(focus);
}

frmDrepturiSupl::~frmDrepturiSupl() {
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    Host().logDebug(QStringLiteral("frmDrepturiSupl::Terminate"));
}

bool frmDrepturiSupl::Init(int32_t aMarca) {
    marca_ = QString::number(aMarca);
    mode_ = View;
    setWindowTitle(QStringLiteral("Drepturi suplimentare - ") + trimmedText(GCf_DenUnit));
    // One row per benefit, read from the working month's record even in an archived month.
    QStringList parts;
    int ord = 0;
    // UNION promises no order of rows, hence the running number in Ord, which fill sorts by and
    // then hides. An employee number without a pPerson row yields no rows at all.
    for (const Benefit& b : kBenefits) {
        const QString c = QLatin1String(b.column);
        parts << QStringLiteral("SELECT '") + QLatin1String(b.text) + QStringLiteral("' AS Drepturi, COALESCE(Have") +
                     c + QStringLiteral(", 0) AS Sel, Cost") + c + QStringLiteral(" AS Costuri, Descriere") + c +
                     QStringLiteral(" AS Descriere, ") + QString::number(++ord) +
                     QStringLiteral(" AS Ord FROM pPerson WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                     QStringLiteral(" AND Marca = ") + marca_;
    }
    query_ = parts.join(QStringLiteral(" UNION "));
    viewSet();
    conn_ = satellite::OpenOwnConnection(QStringLiteral("frmDrepturiSupl::Form_Load"));
    satellite::PrepareGrid(xGrid, conn_);
    xGrid->SetTextFont(3, 0, 0, QFont(QStringLiteral("MS Sans Serif"), 10));
    fill();
    FinishLoad();
    return true;
}

void frmDrepturiSupl::OnAfterLoad() {
    Actions()->show();
    xGrid->SetFocus();
}

void frmDrepturiSupl::viewSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    // In an archived month the action is listed but disabled; Actions_OnExecute tests InArh once
    // more.
    acts->Append(QStringLiteral("actModDaSupli"), 117, QStringLiteral("Modific"), false, !InArh, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmDrepturiSupl::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValid"));
    acts->DisableEvents = false;
    acts->show();
}

void frmDrepturiSupl::fill() {
    // The image is read before the grid: a change stored between the two reads then differs from
    // the image and is noticed at the save. In the other order it would be in the image but not on
    // screen.
    shown_.rows = {shell::EmployeeRow(QStringLiteral("pPerson"), marca_.toInt())};
    shell::ReadWatched(shown_.rows);
    shown_.rows.front().read = asShown(shown_.rows.front().read);
    xGrid->SetRepaint(false);
    xGrid->Clear(3);
    xGrid->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"),
                       QStringLiteral(" ( ") + query_ + QStringLiteral(") t ORDER BY ORD"), QString());
    xGrid->SetLocked(3, 1, xGrid->GetColCount(), true);
    xGrid->SetLocked(3, 0, 0, true);
    xGrid->HideCols(0, 0, true);
    const int ordCol = xGrid->GetColIndex(QStringLiteral("Ord"));
    if (ordCol > 0) xGrid->HideCols(ordCol, ordCol, true);
    xGrid->SetColumnTypeByName(kSel, corvalt::print::TypeBoolean);
    xGrid->SetCellValueByName(0, kName, QStringLiteral("Drepturi suplimentare"));
    if (const int c = xGrid->GetColIndex(kName); c > 0) xGrid->SetColWidth(c, 200);
    if (const int c = xGrid->GetColIndex(kText); c > 0) xGrid->SetColWidth(c, 300);
    xGrid->SetRowHeight(0, 40);
    viewLook();
    xGrid->SetRepaint(true);
}

void frmDrepturiSupl::viewLook() {
    xGrid->SetLocked(3, 1, xGrid->GetColCount(), true);
    for (int r = 1; r <= xGrid->GetRowCount(); ++r) xGrid->SetBackColor(2, r, 0, Rgb(255, 255, 204));
}

void frmDrepturiSupl::modifyLook() {
    // The columns are all opened first and the benefit's name is locked again after; in the other
    // order the name would be left open.
    xGrid->SetLocked(3, 1, xGrid->GetColCount(), false);
    for (int r = 1; r <= xGrid->GetRowCount(); ++r) xGrid->SetBackColor(2, r, 0, Rgb(255, 220, 220));
    if (const int c = xGrid->GetColIndex(kName); c > 0) xGrid->SetLocked(1, 0, c, true);
}

void frmDrepturiSupl::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (!action->Enabled()) return;
    if (name == QLatin1String("actModDaSupli")) {
        if (mode_ != View || InArh) return;
        mode_ = Modifying;
        editSet();
        modifyLook();
    } else if (name == QLatin1String("actValid")) {
        // When the save fails or is declined the window stays in Modifying with what was typed, so
        // the clerk can correct it and try again.
        if (mode_ == Modifying && ValidDrepturi()) {
            mode_ = View;
            viewLook();
            viewSet();
        }
    } else if (name == QLatin1String("actRenunt")) {
        // What was typed stays on screen, unsaved, until the window is opened again.
        mode_ = View;
        viewLook();
        viewSet();
    }
}

bool frmDrepturiSupl::eventFilter(QObject* watched, QEvent* event) {
    if (const auto handled = satellite::GridEnter(this, Actions(), watched, event)) return *handled;
    return wfForm::eventFilter(watched, event);
}

bool frmDrepturiSupl::ValidDrepturi() {
    // An open cell editor belongs to what is saved.
    if (xGrid->view() && xGrid->view()->editing()) xGrid->view()->commitEdit();
    // The cost goes into the UPDATE without quotes, so it must have this form: 150, -3 and 12.5
    // pass, while 12,5 and .5 and 1e3 are refused.
    static const QRegularExpression number(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+)?$)"));
    QStringList sets;
    int row = 0;
    for (const Benefit& b : kBenefits) {
        ++row;
        const QString c = QLatin1String(b.column);
        const bool granted = xGrid->xbGetCellValue(row, kSel).trimmed() == QLatin1String("1");
        const QString text = xGrid->xbGetCellValue(row, kText).trimmed();
        QString cost = xGrid->xbGetCellValue(row, kCost).trimmed();
        // An empty cost is stored as 0 and does not count as an error.
        if (cost.isEmpty()) cost = QStringLiteral("0");
        if (!number.match(cost).hasMatch()) {
            Host().messageBox(QStringLiteral("Costul pentru \"") + QLatin1String(b.text) +
                                  QStringLiteral("\" nu este un numar."),
                              kTitle, 48);
            // Nothing has been written at this point: the UPDATE is sent only after every row has
            // passed.
            xGrid->SetCurrentCell(row, xGrid->GetColIndex(kCost));
            return false;
        }
        QString quoted;
        try {
            quoted = DBUtils::QuoteSql(text, QLatin1String(b.text));
        } catch (const corvalt::Error& e) {
            Host().messageBox(e.description(), kTitle, 48);
            return false;
        }
        // Three assignments a benefit, for example HaveCar = 1, DescriereCar = 'diesel', CostCar =
        // 150. The benefits share one UPDATE, so a failure of it leaves none of them stored.
        sets << QStringLiteral("Have") + c + QStringLiteral(" = ") + (granted ? QStringLiteral("1") : QStringLiteral("0"))
             << QStringLiteral("Descriere") + c + QStringLiteral(" = '") + quoted + QLatin1Char('\'')
             << QStringLiteral("Cost") + c + QStringLiteral(" = ") + cost;
    }
    const QString sql = QStringLiteral("UPDATE pPerson SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                        QStringLiteral(" AND Marca = ") + marca_;
    // Over a row another program changed since it was shown the clerk is asked; saved
    // anyway, only the benefits he changed are written.
    shown_.ask = [this] {
        return Host().messageBox(
                   shell::ChangedSinceShown(QStringLiteral("Drepturile suplimentare ale marcii ") + marca_),
                   kTitle, shell::kSaveAnywayButtons) == corvalt::host::IDYES;
    };
    shown_.changed = [](const shell::WatchedRow& r) {
        // Both sides must have gone through asShown: r.read has since fill, r.before has not.
        // Otherwise a HaveCar stored as NULL would differ from the 0 in the image, and the clerk
        // would be asked about a change nobody made.
        return !shell::ChangedColumns(r.read, asShown(r.before)).isEmpty();
    };
    try {
        if (!shell::SaveShownRows(shown_, [&sql] { DBConn->Execute(sql); })) return false;
    } catch (const corvalt::Error& e) {
        // When this returns true the clerk has already been told of the refusal, so it is neither
        // logged nor shown a second time.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("frmDrepturiSupl::ValidDrepturi::[") + e.description() + QLatin1Char(']'));
        Host().logError(sql);
        Host().messageBox(
            QStringLiteral("Eroare la salvarea drepturilor suplimentare") + kBreak + e.numberAndDescription(),
            kTitle, 16);
        return false;
    }
    // The benefits shown again as they are now stored.
    fill();
    return true;
}

}  // namespace corvalt::staff
