/*
 * Offers the banks to tick in a grid and hands the ticked codes on through modLsDive. The
 * constructor loads the grid over a connection of the form's own, from rows that BankRows builds
 * as constant SELECTs; OnAction reads the ticks back just before closing. Pick returns nothing, so
 * its outcome is read from CodBanciSel and BanciSelOk afterwards.
 */
#include "lists/bank/frmRezBanci.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/print/StravonSource.h"
#include "lists/bank/modLsDive.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::lists {

namespace {

// The bank table of the picker: code 10 under both of its names, no code 22.
const struct {
    const char* name;
    int code;
} kBanks[] = {{"BancPost", 1},     {"B.C.R", 2},        {"Raiffeissen", 3},  {"MIND", 4},
              {"Finans", 5},       {"ING", 6},          {"Tiriac", 7},       {"BRD", 8},
              {"RBS Romania", 9},  {"HVB", 10},         {"Transilvania", 11}, {"Alpha", 12},
              {"Leumi", 13},       {"Romextera", 14},   {"Garanti", 15},     {"Millennium", 16},
              {"SanPaolo", 17},    {"CEC Bank", 18},    {"Banca Romaneasca ", 19}, {"OTP", 20},
              {"Patria bank", 21}, {"Unicredit", 10},   {"First Bank", 23},  {"Alta Banca", 255}};

// Twips of the layout, at 15 a pixel.
constexpr int px(int twips) {
    // Integer division drops the remainder: px(240) is 16, px(60) is 4.
    return twips / 15;
}

}  // namespace

frmRezBanci::frmRezBanci(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmRezBanci"));
    setWindowTitle(QStringLiteral("::Rezumatul bancilor"));
    xGridRezBanci = new corvalt::print::TabulorGrid(this);
    xGridRezBanci->setObjectName(QStringLiteral("xGridRezBanci"));
    resize(320, 420);
    Host().logDebug(QStringLiteral("frmRezBanci::Form_Load"));
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Inchide"), false, true, true);
    Actions()->Append(QStringLiteral("actSelect"), 120, QStringLiteral("Executa"), false, true, true);
    Actions()->DisableEvents = false;
    LoadRezBanci();
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
    xGridRezBanci->SetWorkSpace(nullptr);
    FinishLoad();
}

frmRezBanci::~frmRezBanci() {
    QueryUnload();
}

// Each bank becomes one SELECT of constants, ticked from the start by Mark 1; a unit without a
// CFGCorvalt row gets no banks. UNION merges only rows equal in every column, so HVB and Unicredit
// both stay although they share code 10. LoadRezBanci's condition relies on the closing alias t.
QString frmRezBanci::BankRows() {
    QStringList selects;
    for (const auto& b : kBanks)
        selects << QStringLiteral("SELECT 1 AS Mark, '%1' AS Banca, %2 AS CodBanca FROM CFGCorvalt WHERE CodNod=%3")
                       .arg(QLatin1String(b.name))
                       .arg(b.code)
                       .arg(CCod_Unit);
    return QLatin1Char('(') + selects.join(QStringLiteral(" UNION ")) + QStringLiteral(") t");
}

void frmRezBanci::LoadRezBanci() {
    try {
        conn_ = stravon::DBConnection::create();
        conn_->OpenLike(*DBConn);
        xGridRezBanci->SetWorkSpace(nullptr);
        xGridRezBanci->SetConnection(corvalt::print::gridSourceFor(conn_));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmRezBanci::LoadRezBanci"), e.numberAndDescription());
        conn_.reset();
    }
    Host().logDebug(QStringLiteral("frmRezBanci::LoadRezBanci - incarcare banci"));
    // Only the banks that employees of this unit use.
    xGridRezBanci->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), BankRows(),
                               QStringLiteral(" exists (select * FROM pPerson where CodBanca <> 0 and t.CodBanca = "
                                              "pPerson.CodBanca and pPerson.Cod_Unit=") +
                                   QString::number(CCod_Unit) + QLatin1Char(')'));
    xGridRezBanci->SetColumnType(1, 11);
    // The code column is hidden, not left out: GetBanciSel reads it from column 3.
    xGridRezBanci->HideCols(3, 3, true);
    xGridRezBanci->SetLocked(1, 0, 2, true);
    xGridRezBanci->SetColWidth(2, 150);
    Host().logDebug(QStringLiteral("frmRezBanci::LoadRezBanci - banci incarcate"));
}

QString frmRezBanci::GetBanciSel() const {
    // Rows count from 1, and a mark other than "0" counts as ticked. Ticked codes 1 and 8 build ",
    // 1, 8", and mid(2) drops the leading separator; with nothing ticked the result is empty.
    QString s;
    for (int r = 1; r <= xGridRezBanci->GetRowCount(); ++r)
        if (xGridRezBanci->GetCellValue(r, 1) != QLatin1String("0"))
            s += QStringLiteral(", ") + xGridRezBanci->GetCellValue(r, 3);
    return s.mid(2);
}

void frmRezBanci::Actions_OnExecute(wfAction* action) {
    // Closed with F10: the earlier pick stays, but no list runs on it.
    if (action->Name() == QLatin1String("actCancel")) modLsDive::BanciSelOk = false;
    wfForm::Actions_OnExecute(action);
}

void frmRezBanci::OnAction(wfAction* action) {
    if (action->Name() != QLatin1String("actSelect")) return;
    // Stored before close(), while the grid is still there to read. Events come back on only when
    // the close is refused and the form stays in use.
    modLsDive::CodBanciSel = GetBanciSel();
    modLsDive::BanciSelOk = !modLsDive::CodBanciSel.trimmed().isEmpty();
    Actions()->DisableEvents = true;
    if (!close()) Actions()->DisableEvents = false;
}

void frmRezBanci::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    xGridRezBanci->SetFocus();
}

void frmRezBanci::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // At 320 by 420 the grid gets 304 by 372 pixels at (4, 16); the bound of 0 keeps a tiny window
    // from giving a negative size.
    xGridRezBanci->setGeometry(px(60), px(240), std::max(0, width() - px(240)), std::max(0, height() - px(720)));
}

// The destructor calls this too, possibly a second time; the reset leaves that call nothing to
// close. An error while closing is swallowed, so it cannot escape the destructor.
bool frmRezBanci::QueryUnload() {
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
        conn_.reset();
    }
    return true;
}

void frmRezBanci::Pick(QWidget* owner) {
    frmRezBanci w;
    w.ShowModal(owner);
}

}  // namespace corvalt::lists
