/*
 * Shows the debts and withholdings of employees in the working month under one chosen debt code,
 * and lets a clerk with rights add, change, delete or import them. state_ steers the form: -1
 * until a code is picked, 0 with the list, 1 while adding, 2 while changing. Choosing a code binds
 * the list; AddDato or ModDato opens the entry; ValDato checks it, writes it in one transaction,
 * reads the list again and closes the entry. A change finds its row through the list's current
 * line, so code box and grid are locked meanwhile. The last pay record read is kept in pers_ for
 * the name check and the instalment.
 */
#include "pay/frmC_DatoAnga.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>


#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "codes/frmC_RezDato.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "pay/CarImport.h"
#include "pay/DebtBase.h"
#include "pay/DebtLines.h"
#include "pay/DebtPicker.h"
#include "pay/DebtsList.h"
#include "pay/frmC_DatoDel.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/MonthDoor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;
namespace codes = corvalt::codes;

using corvalt::Value;

namespace {

// The answer that counts as consent; callers compare with it, so a different answer is taken as a
// refusal.
constexpr int kYes = 6;
// The position in this list is what Tip_Dato stores, since the combo's index is saved and loaded
// as it is. typeRule and ValDato test the same positions, so reordering the items would change the
// meaning of stored debts.
const QString kTipuri = QStringLiteral("0-Cotizatie simpla;1-Cotizatie la fond;2-Imprumut;3-Dobanda");

// Makes an SQL literal by doubling the single quotes and adding outer ones: d'Or becomes 'd''Or'.
// The statements are built by joining text, so free text has to pass through here or a quote in it
// would end the literal early.
QString sqlText(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Expects a decimal point, whatever the system's locale: " 12.5 " gives 12.5, while an empty box,
// letters or "12,5" give 0 without a message.
double numberOf(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// No decimals when GCf_InRon is 0, two otherwise: 1234.6 shows as "1235" in the first case and
// "1234.60" in the second.
QString amountText(double v) {
    return GCf_InRon == 0 ? QString::number(v, 'f', 0) : QString::number(v, 'f', 2);
}

QStringList items(const QString& list) {
    return list.split(QLatin1Char(';'));
}

int box(const QString& text, int flags) {
    return Host().messageBox(text, kTitle, flags);
}

// The debt's row of the working month as the list shows it (`row`, its line), for a
// save over it: with `computed` (an instalment worked out from a percentage) the
// instalment is the payroll run's to keep.
shell::WatchedRow shownDebt(const QHash<QString, Value>& row, bool computed) {
    // The condition names one row by unit, year, month and debt id. ValDato's UPDATE reuses this
    // same text, so the row watched and the row written cannot differ.
    shell::WatchedRow w;
    w.table = QStringLiteral("pDatorii");
    w.where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND IdDato=%4")
                  .arg(CCod_Unit)
                  .arg(GCf_A_s)
                  .arg(GCf_L_s)
                  .arg(row.value(QStringLiteral("IdDato")).toInt32());
    if (computed) w.computed = {QStringLiteral("Rata_Plan")};
    // The values as read are keyed by lower-case column name, whatever case the list's query gave
    // them.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) w.read[it.key().toLower()] = it.value();
    return w;
}

}  // namespace

frmC_DatoAnga::frmC_DatoAnga(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DatoAnga"));
    setWindowTitle(QStringLiteral(" Datorii si retineri la angajati"));
    build();
}

frmC_DatoAnga::~frmC_DatoAnga() {
    Host().logDebug(QStringLiteral("Ofrm_DatoAnga::Terminate"));
}

// Creates the widgets and wires them, with the entry group and the picker frame hidden. The code,
// type and mode combos stay empty here; Init fills them.
void frmC_DatoAnga::build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    DBcb_CodDato = new QComboBox(this);
    DBcb_CodDato->setObjectName(QStringLiteral("DBcb_CodDato"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(DBcb_CodDato, 1);
    top->addStretch();
    top->addWidget(lb_LunAn);
    layout->addLayout(top);
    DBgr_Dato = new lattora::DBGrid(this);
    DBgr_Dato->setObjectName(QStringLiteral("DBgr_Dato"));
    DBgr_Dato->setDirectEdit(false);
    // The filter goes on the grid and on its inner hFlex, because the focus can land on either;
    // eventFilter tests for both.
    DBgr_Dato->installEventFilter(this);
    DBgr_Dato->hFlex()->installEventFilter(this);
    connect(DBgr_Dato, &lattora::DBGrid::HeaderDBLClick, this, [this](int16_t idx, int16_t) { SortByColumn(idx); });
    layout->addWidget(DBgr_Dato, 1);

    fr_Dato = new QGroupBox(QStringLiteral(" Datorie / retinere la angajat "), this);
    fr_Dato->setObjectName(QStringLiteral("fr_Dato"));
    auto* grid = new QGridLayout(fr_Dato);
    // Each entry box gets the form's event filter: the checks on leaving a box, the picker's
    // target and the barred keys all depend on it.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(fr_Dato);
        e->setObjectName(QLatin1String(name));
        e->installEventFilter(this);
        return e;
    };
    DBtx_Marca = edit("DBtx_Marca");
    DBtx_Nume = edit("DBtx_Nume");
    DBtx_Nume->setReadOnly(true);
    DBtx_CodBene = edit("DBtx_CodBene");
    DBtx_DenBene = edit("DBtx_DenBene");
    DBtx_DenBene->setReadOnly(true);
    DBcb_TipRet = new QComboBox(fr_Dato);
    DBcb_TipRet->setObjectName(QStringLiteral("DBcb_TipRet"));
    DBcb_ModCalc = new QComboBox(fr_Dato);
    DBcb_ModCalc->setObjectName(QStringLiteral("DBcb_ModCalc"));
    txFm_ProcDato = edit("txFm_ProcDato");
    DBtx_Secv = edit("DBtx_Secv");
    // The index is the meaning of the amount throughout the form: 0 total owed, 1 total paid, 2
    // planned instalment, 3 maximum instalment. The temporary byte array lives until the call
    // ends, long enough for edit to copy the name.
    for (int i = 0; i < 4; ++i) DBtx_Dato[i] = edit(QStringLiteral("DBtx_Dato(%1)").arg(i).toLatin1().constData());
    DBtx_CfDoc = edit("DBtx_CfDoc");
    txdt_DinData = edit("txdt_DinData");
    int r = 0;
    // Puts a label and one or two widgets on the next grid line; r moves on with each call, so the
    // order of the calls is the order on screen.
    auto row = [&](const char* label, QWidget* a, QWidget* b = nullptr) {
        grid->addWidget(new QLabel(QLatin1String(label), fr_Dato), r, 0);
        grid->addWidget(a, r, 1);
        if (b) grid->addWidget(b, r, 2);
        ++r;
    };
    row("Marca :", DBtx_Marca, DBtx_Nume);
    row("Beneficiar :", DBtx_CodBene, DBtx_DenBene);
    row("Tip :", DBcb_TipRet);
    row("Mod calcul :", DBcb_ModCalc);
    row("Procent (%) :", txFm_ProcDato);
    row("Secventa :", DBtx_Secv);
    row("Total datorat :", DBtx_Dato[0]);
    row("Total platit :", DBtx_Dato[1]);
    row("Rata planificata :", DBtx_Dato[2]);
    row("Rata maxima :", DBtx_Dato[3]);
    row("Conform document :", DBtx_CfDoc);
    row("din data :", txdt_DinData);
    layout->addWidget(fr_Dato);
    fr_Dato->hide();
    auto* fr_Sel = new QGroupBox(this);
    fr_Sel->setObjectName(QStringLiteral("fr_Sel"));
    auto* sel = new QVBoxLayout(fr_Sel);
    auto* DBgr_Rez = new QTableWidget(fr_Sel);
    DBgr_Rez->setObjectName(QStringLiteral("DBgr_Rez"));
    DBgr_Rez->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBgr_Rez->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBgr_Rez->setSelectionMode(QAbstractItemView::SingleSelection);
    sel->addWidget(DBgr_Rez);
    layout->addWidget(fr_Sel);
    fr_Sel->hide();
    // The picker is given the frame and table built above; Qt's parent chain deletes those
    // widgets.
    picker_ = std::make_unique<DebtPicker>(fr_Sel, DBgr_Rez);

    // The activated signal comes from the clerk's own choice, not from setCurrentIndex, so
    // ChooseCode can set the combo without being called again from here.
    connect(DBcb_CodDato, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0 && i < int(codes_.size())) ChooseCode(codes_[size_t(i)].code);
    });
    // Unlike activated, this signal also follows changes made by code. That is why LoadLinDato
    // blocks it while filling the boxes and the callers then run the rules themselves.
    connect(DBcb_TipRet, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { typeRule(); });
    connect(DBcb_ModCalc, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        modeRule();
        // Outside an entry there is no instalment to work out, so a mode change then just sets
        // which boxes are open.
        if (state_ >= 1) CalcLinDato();
    });
}

// With InArh set nothing can be written, whatever the rights; otherwise access 4 to this form is
// needed. It decides which actions are shown and is tested again at the start of the methods that
// change data, so a call by another path is refused too.
bool frmC_DatoAnga::writable() const {
    return !InArh && wfZorvexInterface::HasAccess(aId(), 4);
}

// Reads the debt codes, fills the combos and shows the list's actions. A failed read of the codes
// returns false before the combos are filled.
bool frmC_DatoAnga::Init() {
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    codes_.clear();
    DBcb_CodDato->clear();
    try {
        auto rs = DBConn->Execute(DebtsList::CodesSql());
        // Columns 0, 1 and 3 of the query are used by position: code, name and the seDed mark,
        // where a Null mark counts as 0. A change in the column order of CodesSql has to be
        // followed here.
        for (; rs && !rs->Eof(); rs->MoveNext())
            codes_.push_back({rs->Fields()->Item(0)->Value().toInt32(), rs->Fields()->Item(1)->Value().toText(),
                              rs->Fields()->Item(3)->Value().isNull() ? 0 : rs->Fields()->Item(3)->Value().toInt32()});
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::InitDatoAnga"), e.description());
        box(QStringLiteral("Eroare la citirea codurilor de datorii ...") + kCr + kCr + e.description(), 16);
        return false;
    }
    // Added in the order of codes_, so the combo's index is also the index into codes_.
    // ChosenCode, ChosenCodeName and the activated handler rely on that; sorting the combo alone
    // would pair names with wrong codes.
    for (const Code& c : codes_) DBcb_CodDato->addItem(c.name);
    DBcb_ModCalc->addItems(items(QLatin1String(kListaProcBz)));
    DBcb_TipRet->addItems(items(kTipuri));
    // The first code appears selected but its list is not read, as this call does not raise
    // activated. state_ stays at -1 until ChooseCode runs.
    DBcb_CodDato->setCurrentIndex(0);
    state_ = -1;
    SetActionsByState();
    wfZorvexInterface::SetItemState(aCod(), 1);
    FinishLoad();
    return true;
}

// Rebuilds the action set for the list. Delete, change and add are appended with their last flag
// false, and UpdateGridActions then decides on them from the current line and the rights.
void frmC_DatoAnga::SetActionsByState() {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Help"), false, true, true);
    Actions()->Append(QStringLiteral("actDatoDel"), 116, QStringLiteral("Sterg"), false, true, false);
    Actions()->Append(QStringLiteral("actDatoDelGr"), 116, QStringLiteral("StergGr"), true, true, writable());
    Actions()->Append(QStringLiteral("actDatoMod"), 117, QStringLiteral("Modific"), false, true, false);
    Actions()->Append(QStringLiteral("actRezDato"), 118, QStringLiteral("Rezumat"), false, true, true);
    Actions()->Append(QStringLiteral("actDatoAdd"), 119, QStringLiteral("Adaug"), false, true, false);
    Actions()->Append(QStringLiteral("actImportCAR"), 119, QStringLiteral("Import CAR"), true, true, writable());
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    UpdateGridActions();
    Actions()->show();
}

// Replaces the list's actions with those of the entry. From here on actDatoDel is gone and
// actDatoRez exists, which UpdateGridActions and setF7 test before asking for an item by name.
// actDatoRez is turned on once a box with a picker gets the focus.
void frmC_DatoAnga::setEntryActions() {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Help"), false, true, false);
    Actions()->Append(QStringLiteral("actDatoRez"), 118, QStringLiteral("Rezumat"), false, true, false);
    Actions()->Append(QStringLiteral("actDatoVal"), 120, QStringLiteral("Validez"), false, true, true);
    Actions()->Append(QStringLiteral("actDatoRen"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->show();
}

void frmC_DatoAnga::UpdateGridActions() {
    // During an entry the list's actions are not in the set, so there is nothing to update and
    // Item must not be asked for them.
    if (state_ >= 1 || !Actions()->Contains(QStringLiteral("actDatoDel"))) return;
    const bool rights = writable();
    const bool current = lines_.bound() && CurrentLine() >= 0;
    Actions()->Item(QStringLiteral("actDatoDel"))->setVisible(rights && current);
    Actions()->Item(QStringLiteral("actDatoMod"))->setVisible(rights && current);
    // Adding needs no current line, so it stays available on an empty list, provided a list has
    // been bound for a chosen code.
    Actions()->Item(QStringLiteral("actDatoAdd"))->setVisible(rights && lines_.bound() && HasChosenCode());
}

void frmC_DatoAnga::SetColorsDato() {
    // RowColor gives a Windows colour (red in the low byte).
    const int32_t c = modGenerals::RowColor(state_);
    // The bytes are taken out one by one because QColor wants red, green and blue apart:
    // 0x00C0FFFF gives red 255, green 255, blue 192. The grid below takes the undivided number
    // instead.
    const QColor rgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    DBgr_Dato->setBackColor(lattora::OleColor(uint32_t(c)));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(DBcb_CodDato)}) {
        // Window and Base are both set, since a plain form paints its background from the first
        // and an input control from the second.
        QPalette p = w->palette();
        p.setColor(QPalette::Window, rgb);
        p.setColor(QPalette::Base, rgb);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // The entry group is tinted only while an entry is open, so state_ has to be set before this
    // method is called.
    if (state_ >= 1) {
        QPalette p = fr_Dato->palette();
        p.setColor(QPalette::Window, rgb);
        fr_Dato->setPalette(p);
        fr_Dato->setAutoFillBackground(true);
    }
}

void frmC_DatoAnga::FitHeightDato() {
    adjustSize();
}

// ---------------------------------------------------------------------------
// The list

QString frmC_DatoAnga::ListSql(int code) {
    return DebtsList::Sql(code);
}

// Gives 0 when no valid code is selected. AddDato treats 0 as no choice and stops there.
int frmC_DatoAnga::ChosenCode() const {
    const int i = DBcb_CodDato->currentIndex();
    return i >= 0 && i < int(codes_.size()) ? codes_[size_t(i)].code : 0;
}

QString frmC_DatoAnga::ChosenCodeName() const {
    const int i = DBcb_CodDato->currentIndex();
    return i >= 0 && i < int(codes_.size()) ? codes_[size_t(i)].name : QString();
}

// This can be true before any list was read, because Init selects the first code. Whether a list
// is there is told by lines_.bound().
bool frmC_DatoAnga::HasChosenCode() const {
    return DBcb_CodDato->currentIndex() >= 0 && !codes_.empty();
}

// Selects the code and binds its list. A code not found in codes_ leaves the combo as it was, and
// the list is read for the code still selected, so list and combo agree either way.
void frmC_DatoAnga::ChooseCode(int code) {
    for (size_t i = 0; i < codes_.size(); ++i)
        if (codes_[i].code == code) DBcb_CodDato->setCurrentIndex(int(i));
    state_ = 0;
    bindList(ListSql(ChosenCode()));
    SetColorsDato();
    UpdateGridActions();
    Actions()->show();
}

// Reads the list into lines_, hands its recordset to the grid and sets the current line: the debt
// keepId if the new list holds it, otherwise the line at keepIndex. A failed read detaches the
// grid, so that it does not go on showing the former rows.
bool frmC_DatoAnga::bindList(const QString& sql, int keepId, int keepIndex) {
    if (!lines_.read(sql, ChosenCode() != 0)) {
        DBgr_Dato->setDBDataSource(nullptr);
        return false;
    }
    DBgr_Dato->setDBDataSource(lines_.recordset());
    // This has to come before the clamp: with no rows its upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (lines_.rows().empty()) return true;
    // A keepIndex past the end falls back to the last line: index 4 with 4 rows left gives 3. An
    // index of -1 gives the first line.
    if (keepId < 0 || !ShowLine(keepId)) SetCurrentLine(std::clamp(keepIndex, 0, int(lines_.rows().size()) - 1));
    return true;
}

void frmC_DatoAnga::SortByColumn(int16_t idxColumn) {
    // Sorting moves the lines, and an open entry knows its debt by the current line, so it is
    // refused until the entry closes.
    if (state_ >= 1 || !lines_.recordset()) return;
    // The debt's id is remembered rather than its position, which the sort changes; -1 stands for
    // no current line.
    const int keep = CurrentLine() >= 0 ? Lines()[size_t(CurrentLine())].value(QStringLiteral("IdDato")).toInt32() : -1;
    lattora::SortGridByColumn(DBgr_Dato, idxColumn);
    if (DBgr_Dato->DBDataSource() == lines_.recordset()) return;  // refused: the list stays as it was
    // lines_ takes over the recordset the grid now shows, so that an index into its rows still
    // means the same line as on screen.
    lines_.take(DBgr_Dato->DBDataSource());
    if (keep >= 0) ShowLine(keep);
}

bool frmC_DatoAnga::ColumnShown(const QString& field) const {
    return lines_.columnShown(field);
}

int frmC_DatoAnga::CurrentLine() const {
    return lines_.current();
}

// Moving the line refreshes the actions as well, since delete and change depend on there being a
// current line.
void frmC_DatoAnga::SetCurrentLine(int index) {
    lines_.setCurrent(index);
    UpdateGridActions();
}

// Looks the debt up by id. When the list does not hold it the current line is left alone and false
// is returned, which lets bindList fall back on an index.
bool frmC_DatoAnga::ShowLine(int id) {
    const int i = lines_.indexOf(id);
    if (i < 0) return false;
    SetCurrentLine(i);
    return true;
}

// Repeats the statement of the recordset now bound, and falls back on the chosen code's list when
// there is none.
void frmC_DatoAnga::reloadList(int keepId, int keepIndex) {
    bindList(lines_.recordset() ? lines_.recordset()->SQLStatement() : ListSql(ChosenCode()), keepId, keepIndex);
}

// Deletes the current debt after a question. The rights are tested again here, before anything is
// asked.
void frmC_DatoAnga::DelDato() {
    const int r = CurrentLine();
    if (r < 0 || !writable()) return;
    // This refers into the list's own rows, so what is needed from it must be used before
    // reloadList replaces them.
    const Row& row = Lines()[size_t(r)];
    if (box(QStringLiteral("Stergeti inregistrarea : Marca=") + row.value(QStringLiteral("Marca")).toText() + kCr + kCr +
                QStringLiteral("Rata planificata=") + amountText(row.value(QStringLiteral("Rata_Plan")).toDouble()) +
                QStringLiteral(" ?"),
            4 + 256 + 32) != kYes)
        return;
    try {
        // A refused Begin ends the method with nothing deleted. save lives inside the try block,
        // so when the DELETE throws it goes out of scope uncommitted, before the error box is
        // shown.
        shell::MonthSave save;
        if (!save.Begin(kTitle)) return;
        // Besides the id, the row must match the unit, the month and the debt code, so a debt of
        // another month cannot be hit.
        DBConn->Execute(QStringLiteral("DELETE FROM pDatorii WHERE Cod_Unit = %1 AND Anul=%2 AND Luna = %3 AND "
                                       "Cod_Dato = %4 AND IdDato = %5")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(row.value(QStringLiteral("Cod_Dato")).toInt32())
                            .arg(row.value(QStringLiteral("IdDato")).toInt32()));
        save.Commit();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::DelDato"), e.description());
        box(QStringLiteral("Eroare la stergerea datoriei ...") + kCr + kCr + e.description() + QStringLiteral(" - ") +
                QString::number(e.number()),
            16);
        return;
    }
    reloadList(-1, r);
    UpdateGridActions();
    Actions()->show();
}

// Lets the clerk choose a debt in a picker and goes to it in the list, changing the debt code when
// the chosen one belongs to another.
void frmC_DatoAnga::RezDato() {
    const int r = CurrentLine();
    const Value current = r >= 0 ? Lines()[size_t(r)].value(QStringLiteral("IdDato")) : Value(int32_t(0));
    codes::frmC_RezDato picker;
    const Value chosen = codes::RezBase::Pick(picker, this, QStringLiteral("IdDato"), Value(current.toText()));
    if (chosen.isNull() || chosen.isEmpty()) return;
    const int id = chosen.toInt32();
    try {
        // The picker returns the id alone, so the debt's code is read here. A missing row or a
        // Null code counts as 0.
        auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_Dato FROM p") + DebtsList::Arh() +
                                  QStringLiteral("Datorii WHERE IdDato=%1").arg(id));
        const int code = (rs && !rs->Eof() && !rs->Fields()->Item(0)->Value().isNull())
                             ? rs->Fields()->Item(0)->Value().toInt32()
                             : 0;
        // The list is bound again only if the code differs or nothing was bound yet; otherwise the
        // rows and their order stay and ShowLine just moves the line.
        if (code != ChosenCode() || !lines_.bound()) ChooseCode(code);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::RezDato"), e.description());
        return;
    }
    ShowLine(id);
    DBgr_Dato->setFocus();
    bxActivateWindow(this);
}

void frmC_DatoAnga::ShowDatoDel() {
    if (!writable()) return;
    frmC_DatoDel del(this);
    if (del.Init(ChosenCode(), ChosenCodeName(), HasChosenCode())) del.ShowModal(this);
    // No result is taken from the dialog, so the list is read again however it was closed, even
    // when its Init refused.
    if (HasChosenCode()) ChooseCode(ChosenCode());
    DBgr_Dato->setFocus();
    bxActivateWindow(this);
}

// ---------------------------------------------------------------------------
// The import of the mutual-aid fund's file

bool frmC_DatoAnga::ImportCAR(const QString& path) {
    if (!writable()) return false;
    // CarImport is given box as the means to show its messages. When Run returns false the list is
    // not read again.
    if (!CarImport(box).Run(path)) return false;
    if (HasChosenCode()) ChooseCode(ChosenCode());
    return true;
}

// ---------------------------------------------------------------------------
// The entry

bool frmC_DatoAnga::readPayRecord(int marca) {
    // Serves repeated questions about the same employee from pers_, including the answer that
    // there is no record. The name check and the instalment both come through here, so one entry
    // does not repeat the query.
    if (pers_ && persMarca_ == marca) return !pers_->Eof();
    pers_ = DBConn->Execute(DebtsList::PayRecordSql(marca));
    // Set after the query has succeeded: if Execute throws, pers_ and persMarca_ still belong
    // together.
    persMarca_ = marca;
    return pers_ && !pers_->Eof();
}

void frmC_DatoAnga::AddDato() {
    if (!writable() || state_ >= 1) return;
    // A new debt is stored under the chosen code, so without one there is nothing to file it
    // under.
    if (ChosenCode() == 0) {
        box(QStringLiteral("Selectati tipul datoriei pt. care doriti adaugarea."), 48);
        DBcb_CodDato->setFocus();
        return;
    }
    fr_Dato->show();
    LoadLinDato(0);
    setEntryActions();
    // Set before the colours, which are chosen by it, and before the focus moves, because
    // eventFilter handles the entry's boxes only from state 1 up.
    state_ = 1;
    FitHeightDato();
    SetColorsDato();
    // LoadLinDato blocked the combos' signals, so both rules are applied by hand to match the
    // boxes to the values just loaded.
    typeRule();
    modeRule();
    DBcb_CodDato->setEnabled(false);
    DBgr_Dato->setEnabled(false);
    DBtx_Marca->setEnabled(true);
    // Focus comes last: the focus event makes this box the picker's target and turns on
    // actDatoRez, which needs the entry's actions in place.
    DBtx_Marca->setFocus();
    // When GCf_ModCReal is 252 the beneficiary is not asked for: the box is hidden and its code is
    // 1. ValidLinDato then skips the test for a beneficiary's name.
    const bool e252 = GCf_ModCReal.toInt32() == 252;
    DBtx_CodBene->setEnabled(!e252);
    DBtx_CodBene->setVisible(!e252);
    if (e252) DBtx_CodBene->setText(QStringLiteral("1"));
}

void frmC_DatoAnga::ModDato() {
    const int r = CurrentLine();
    if (!writable() || state_ >= 1 || r < 0) return;
    try {
        // Read ahead for the instalment calculation. A failure here is just logged, because the
        // entry can be opened without it.
        readPayRecord(Lines()[size_t(r)].value(QStringLiteral("Marca")).toInt32());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::GetRcsPersDato"), e.description());
    }
    fr_Dato->show();
    LoadLinDato(1);
    setEntryActions();
    state_ = 2;
    SetColorsDato();
    typeRule();
    modeRule();
    FitHeightDato();
    DBcb_CodDato->setEnabled(false);
    DBgr_Dato->setEnabled(false);
    // A change keeps the debt with its employee: ValDato takes Marca from the list's row, and the
    // UPDATE does not set it.
    DBtx_Marca->setEnabled(false);
    // An earlier addition may have hidden and disabled this box, so it is brought back here.
    DBtx_CodBene->show();
    DBtx_CodBene->setEnabled(true);
    DBtx_CodBene->setFocus();
}

// Fills the entry: mode 0 gives a blank debt, another value the current line of the list, which
// must then exist.
void frmC_DatoAnga::LoadLinDato(int mode) {
    // Without the two blocks, setting the combos would run typeRule and modeRule in the middle of
    // the filling. They are released on return, and the caller applies the rules afterwards.
    const QSignalBlocker b1(DBcb_ModCalc);
    const QSignalBlocker b2(DBcb_TipRet);
    if (mode == 0) {
        // Blanks count as empty, since the code that reads these boxes trims them first.
        DBtx_Marca->setText(QStringLiteral("   "));
        DBtx_CodBene->setText(QStringLiteral("   "));
        DBtx_Nume->clear();
        DBtx_DenBene->clear();
        DBtx_CfDoc->clear();
        txFm_ProcDato->setText(QStringLiteral("0.00"));
        DBcb_ModCalc->setCurrentIndex(0);
        DBcb_TipRet->setCurrentIndex(0);
        DBtx_Secv->setText(QStringLiteral("0"));
        for (QLineEdit* e : DBtx_Dato) e->setText(QStringLiteral("0"));
        // Today's date in the year-month-day form that ValidLinDato asks for.
        txdt_DinData->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    const Row& row = Lines()[size_t(CurrentLine())];
    auto text = [&](const char* f) { return row.value(QLatin1String(f)).toText(); };
    auto num = [&](const char* f) { return row.value(QLatin1String(f)).isNull() ? 0.0 : row.value(QLatin1String(f)).toDouble(); };
    DBtx_Marca->setText(text("Marca"));
    DBtx_Nume->setText(text("Ind") + QLatin1Char(' ') + text("Nume_Pren"));
    DBtx_CodBene->setText(text("Cod_Bene"));
    DBtx_DenBene->setText(text("Den_Bene"));
    DBcb_ModCalc->setCurrentIndex(int(num("Mod_Calc")));
    txFm_ProcDato->setText(QString::number(num("Proc_Dato"), 'f', 2));
    DBcb_TipRet->setCurrentIndex(int(num("Tip_Dato")));
    DBtx_Secv->setText(QString::number(num("Secv"), 'f', 0));
    // The order follows the indexes of DBtx_Dato, so each column lands in the box that ValDato
    // later saves it from.
    const char* amounts[] = {"Tot_Dato", "Tot_Plat", "Rata_Plan", "Rata_Max"};
    for (int i = 0; i < 4; ++i) DBtx_Dato[i]->setText(QString::number(num(amounts[i]), 'f', 0));
    DBtx_CfDoc->setText(text("Doc_Dato"));
    // A date read back from the database, in the entry's year-month-day form.
    txdt_DinData->setText(row.value(QStringLiteral("Data_Doc")).toInvariantString().left(10));
}

// Opens the totals by type: 0 opens neither, 1 the total paid, 2 and 3 both. ValDato uses the same
// limits when saving, so a number left in a closed box is stored as 0.
void frmC_DatoAnga::typeRule() {
    const int t = DBcb_TipRet->currentIndex();
    DBtx_Dato[0]->setEnabled(t >= 2);
    DBtx_Dato[1]->setEnabled(t >= 1);
    DBtx_Dato[3]->setEnabled(true);
}

// In mode 0 the clerk types the instalment and the percentage is closed. In the other modes it is
// the reverse: the percentage is typed and CalcLinDato fills the closed instalment.
void frmC_DatoAnga::modeRule() {
    const bool fixed = DBcb_ModCalc->currentIndex() == 0;
    txFm_ProcDato->setEnabled(!fixed);
    DBtx_Dato[2]->setEnabled(fixed);
    DBtx_Dato[3]->setEnabled(true);
}

// Checks the typed employee and shows the name. An empty name box is the sign of a refusal that
// ValidLinDato looks for, so the paths that refuse clear it. It works while adding only, as a
// change cannot touch the employee.
void frmC_DatoAnga::CheckMarca() {
    if (state_ != 1) return;
    const QString typed = DBtx_Marca->text().trimmed();
    // Text that is not a whole number gives 0 and is refused together with zero and negative
    // numbers.
    const int marca = typed.toInt();
    if (marca <= 0) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca invalida! Marcile trebuie sa fie pozitive..."));
        DBtx_Nume->clear();
        return;
    }
    // Numbers above GCf_Vacant are vacant posts: with a limit of 9000, 9001 is refused and 9000
    // passes. A limit that is Null, empty or 0 turns the test off.
    if (!GCf_Vacant.isNull() && !GCf_Vacant.isEmpty() && GCf_Vacant.toInt32() > 0 && marca > GCf_Vacant.toInt32()) {
        box(QStringLiteral("Pentru posturile vacante nu se fac retineri ...") + kCr + kCr +
                QStringLiteral("Introduceti o marca valida ..."),
            48);
        DBtx_Marca->setText(QStringLiteral(" "));
        DBtx_Nume->clear();
        return;
    }
    const QString no = QStringLiteral("Nu aveti acces la marca ") + typed + QStringLiteral("...") + kCr + kCr +
                       QStringLiteral("Marca ") + typed;
    // Both access tests come before the pay record is read, so a barred employee's name is not
    // shown. The lookup for the employee is made only when the clerk is subject to that
    // restriction.
    if (EmployeeAccess::HidesVip() && OthersUtils::GetVIP(marca) >= 1) {
        box(no + QStringLiteral(" este VIP."), 64);
        DBtx_Marca->clear();
        DBtx_Nume->clear();
        return;
    }
    if (EmployeeAccess::LimitsWorkPlaces() && !OthersUtils::GetAccLMMarca(marca)) {
        box(no + QStringLiteral(" este la un LM la care nu aveti drepturi."), 64);
        DBtx_Marca->clear();
        DBtx_Nume->clear();
        return;
    }
    try {
        if (!readPayRecord(marca)) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca negasita..."));
            DBtx_Nume->clear();
            return;
        }
        DBtx_Nume->setText(pers_->Fields()->Item(QStringLiteral("Ind"))->Value().toText() + QLatin1Char(' ') +
                           pers_->Fields()->Item(QStringLiteral("Nume_Pren"))->Value().toText());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::GetRcsPersDato"), e.description());
        DBtx_Nume->clear();
    }
}

void frmC_DatoAnga::GetDenBene() {
    const int code = DBtx_CodBene->text().trimmed().toInt();
    // Cleared first, so that an invalid code, an unknown one or a failed read all leave the name
    // empty, and ValidLinDato then refuses the save.
    DBtx_DenBene->clear();
    if (code <= 0) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Cod beneficiar de datorii/retineri invalid..."));
        return;
    }
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM p") + DebtsList::Arh() + QStringLiteral("BenDat WHERE ") +
                                  DebtsList::Month(QString()) + QStringLiteral(" AND Cod_Bene=%1").arg(code));
        if (!rs || rs->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Cod beneficiar de datorii/retineri inexistent..."));
            return;
        }
        DBtx_DenBene->setText(rs->Fields()->Item(QStringLiteral("Den_Bene"))->Value().toText());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::GetDenBene"), e.description());
    }
}

// Works out the planned instalment from the calculation mode and the percentage, and puts it in
// the closed instalment box. It runs when the mode changes, when the percentage box is left, and
// from ValDato when that box still has the focus.
void frmC_DatoAnga::CalcLinDato() {
    QString mealColumn;
    try {
        // The function is called only where the database has it. Otherwise, or if the call fails,
        // the column name stays empty and the calculation goes on with that.
        if (stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("GetField_IndHrana")))
            mealColumn = stravon::CallFunction(DBConn, QStringLiteral("GetField_IndHrana")).toText().trimmed();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::CalcLinDato"), e.description());
    }
    modApp::WriteExecLog(QStringLiteral("sIndHrana") + QLatin1Char(' ') + mealColumn);
    const int mode = DBcb_ModCalc->currentIndex();
    // Mode 0 means the clerk typed the instalment himself, so it must not be overwritten.
    if (mode == 0) return;
    if (mode < 1 || mode > 13) {
        box(QStringLiteral("Mod calcul retineri naimplementat in CalcLinDato"), 16);
        DBtx_Dato[2]->setText(QStringLiteral("0"));
        return;
    }
    const int marca = DBtx_Marca->text().trimmed().toInt();
    // The instalment the payroll run will withhold, by its own rule, of the employee's
    // pay record as it stands (a Null column counts 0).
    corvalt::Currency plan;
    try {
        if (marca > 0 && readPayRecord(marca)) {
            const Dec percent = Dec::fromDouble(numberOf(txFm_ProcDato->text()));
            // Hands the calculation the columns it asks for by name. It reads the row of pers_, so
            // it may be used only after readPayRecord has returned true, as here.
            const auto field = [this](const myModSF::FieldName& f) {
                const Value v = pers_->Fields()->Item(f.name())->Value();
                return v.isNull() || v.isEmpty() ? Value(0.0) : v;
            };
            // No employee, no pay record, no result or an error all end the same way, with an
            // instalment of 0.
            plan = DebtInstalment(MonthParams::Current(), mode, percent, corvalt::Currency(), field, mealColumn)
                       .value_or(corvalt::Currency());
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::CalcLinDato"), e.description());
        plan = corvalt::Currency();
    }
    DBtx_Dato[2]->setText(QString::number(plan.toDouble(), 'f', 0));
}

// Decides whether the entry may be saved; false means the clerk was told why or declined. It tests
// the two names rather than the numbers, because CheckMarca and GetDenBene leave a name empty when
// their lookup fails.
bool frmC_DatoAnga::ValidLinDato() {
    QString error;
    if (DBtx_Nume->text().trimmed().isEmpty())
        error = QStringLiteral("Marca negasita");
    else if (GCf_ModCReal.toInt32() != 252 && DBtx_DenBene->text().trimmed().isEmpty())
        error = QStringLiteral("Beneficiar negasit");
    if (!error.isEmpty()) {
        box(QStringLiteral("Eroare ...") + kCr + kCr + error, 16);
        return false;
    }
    // An empty date is no date (NULL); anything else must be one.
    const QString dateText = txdt_DinData->text().trimmed();
    // The text must have this form and be a real day of the calendar: 2023-02-30 is refused.
    if (!dateText.isEmpty() && !QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd")).isValid()) {
        box(QStringLiteral("Eroare ...") + kCr + kCr + QStringLiteral("Data documentului \"") +
                txdt_DinData->text().trimmed() + QStringLiteral("\" nu este o data valida (an-luna-zi)."),
            16);
        txdt_DinData->setFocus();
        return false;
    }
    // Counts the month's debts with the same employee, beneficiary, type, mode, percentage,
    // instalment and code. An error of the query is not caught here; ValDato catches it and shows
    // it.
    const auto dupl = DBConn->Execute(
        QStringLiteral("SELECT count(*) NrDupl FROM pDatorii WHERE Cod_Unit = %1 and Anul = %2 and Luna = %3 and "
                       "Marca = %4 and Cod_Bene = %5 and Tip_Dato = %6 and Mod_Calc = %7 and Proc_Dato = %8 and "
                       "Rata_Plan = %9 and Cod_Dato = %10")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(DBtx_Marca->text().trimmed().toInt())
            .arg(DBtx_CodBene->text().trimmed().toInt())
            .arg(DBcb_TipRet->currentIndex())
            .arg(DBcb_ModCalc->currentIndex())
            .arg(DebtsList::SqlNumber(numberOf(txFm_ProcDato->text())))
            .arg(DebtsList::SqlNumber(numberOf(DBtx_Dato[2]->text())))
            .arg(ChosenCode()));
    // A match is no bar in itself: the clerk is asked and may save a second debt with the same
    // data.
    if (dupl && !dupl->Eof() && dupl->Fields()->Item(0)->Value().toInt32() >= 1 &&
        box(QStringLiteral("Mai exista introdusa o retinere cu aceste date pt. ") + DBtx_Nume->text().trimmed() +
                QStringLiteral(".") + kCr + QStringLiteral("Continuati salvarea datelor?"),
            4 + 256 + 32) != kYes)
        return false;
    return true;
}

// Saves the entry in steps: finish the check of the focused box, validate, prepare the values,
// begin the save, write, commit, show the saved line. A false return leaves the entry open with
// what was typed.
bool frmC_DatoAnga::ValDato() {
    if (state_ < 1) return false;
    // While the picker is open the same action means choosing its row, and its caption says so.
    if (PickerShown()) {
        PickSelDato();
        return false;
    }
    // The box that holds the focus is validated first, so that what was typed just
    // before F9 counts.
    QWidget* focus = focusWidget();
    if (focus == txFm_ProcDato) CalcLinDato();
    else if (focus == DBtx_Marca) CheckMarca();
    else if (focus == DBtx_CodBene) GetDenBene();
    if (GCf_ModCReal.toInt32() == 252 && state_ == 1) DBtx_CodBene->setText(QStringLiteral("1"));
    try {
        if (!ValidLinDato()) return false;
    } catch (const corvalt::Error& e) {
        box(QStringLiteral("Eroare la verificarea datoriei ...") + kCr + kCr + e.description() + QStringLiteral(" - ") +
                QString::number(e.number()),
            16);
        return false;
    }
    int seDed = 0;
    for (const Code& c : codes_)
        if (c.code == ChosenCode()) seDed = c.seDed;
    const int tip = DBcb_TipRet->currentIndex();
    // When the chosen code's seDed is above 0 the sequence is stored as 0, whatever was typed.
    const int secv = seDed > 0 ? 0 : DBtx_Secv->text().trimmed().toInt();
    // The same limits as in typeRule: type 1 with 500 owed and 200 paid in the boxes stores 0 and
    // 200, type 0 stores 0 for both.
    const double totDato = tip >= 2 ? numberOf(DBtx_Dato[0]->text()) : 0.0;
    const double totPlat = tip >= 1 ? numberOf(DBtx_Dato[1]->text()) : 0.0;
    QString oper;
    try {
        oper = wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
        // When the account name cannot be obtained, the one held in CurrentUser is stored, so the
        // save does not fail for it.
        oper = CurrentUser.Account;
    }
    const QString dateText = txdt_DinData->text().trimmed();
    // ValidLinDato has already refused a malformed date, so the parsing succeeds here. NULL goes
    // in without quotes; quoted, it would be a text.
    const QString date = dateText.isEmpty() ? QStringLiteral("NULL")
                                            : sqlText(QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"))
                                                          .toString(QStringLiteral("yyyy-MM-dd")));
    // Both statements below pick these values by position, so a value added in the middle shifts
    // the numbers they use. In the INSERT 11 comes before 10, because its column list ends with
    // Oper and then Rata_Max.
    const QString values[] = {QString::number(secv),
                              QString::number(DBtx_CodBene->text().trimmed().toInt()),
                              QString::number(tip),
                              sqlText(DBtx_CfDoc->text()),
                              date,
                              DebtsList::SqlNumber(totDato),
                              DebtsList::SqlNumber(totPlat),
                              QString::number(DBcb_ModCalc->currentIndex()),
                              DebtsList::SqlNumber(numberOf(txFm_ProcDato->text())),
                              DebtsList::SqlNumber(numberOf(DBtx_Dato[2]->text())),
                              DebtsList::SqlNumber(numberOf(DBtx_Dato[3]->text())),
                              sqlText(oper)};
    Value newId;
    const bool adding = state_ == 1;
    const int32_t marca = adding ? DBtx_Marca->text().trimmed().toInt()
                                 : Lines()[size_t(CurrentLine())].value(QStringLiteral("Marca")).toInt32();
    // Through the month's door, its test and the statements in one transaction (a
    // closing that begins meanwhile waits for the save's end). A changed debt is saved
    // over its row as the list showed it: the payroll run's instalments stored since
    // stay, the clerk asked first.
    std::vector<shell::WatchedRow> watched;
    shell::SaveStart start = shell::SaveStart::AsRead;
    if (adding) {
        // Nothing has been written at this point, so a refusal needs no undoing.
        if (!shell::BeginMonthSave(kTitle)) return false;
    } else {
        watched = {shownDebt(Lines()[size_t(CurrentLine())], DBcb_ModCalc->currentIndex() != 0)};
        // The question is passed in as a function, to be asked if the stored row no longer matches
        // the one shown. Declined ends the save; any other outcome is kept in start for
        // EndWatchedSave.
        start = shell::BeginWatchedSave(watched, [&] {
            return box(shell::ChangedSinceRead(QStringLiteral("Datoriile"), marca, DBtx_Nume->text().trimmed()),
                       shell::kSaveAnywayButtons) == kYes;
        });
        if (start == shell::SaveStart::Declined) return false;
    }
    // Rolls back if a transaction is still open. An error of the rollback itself is swallowed, so
    // that the clerk is told the one that stopped the save.
    const auto undo = [] {
        try {
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
    };
    try {
        if (adding) {
            DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Cod_Dato,Marca,Secv,Cod_Bene,Tip_Dato,"
                                           "Doc_Dato,Data_Doc,Tot_Dato,Tot_Plat,Mod_Calc,Proc_Dato,Rata_Plan,Nr_Carnet,"
                                           "Oper,Rata_Max) VALUES (%1,%2,%3,%4,%5,")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(ChosenCode())
                                .arg(marca) +
                            QStringList({values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                         values[7], values[8], values[9], QStringLiteral("''"), values[11], values[10]})
                                .join(QLatin1Char(',')) +
                            QStringLiteral(")"));
            // Asked for before the commit, so that without an id the new row can still be taken
            // back. The id is needed to find the line again in the list.
            newId = OthersUtils::GetLastIdent(QStringLiteral("pDatorii"));
            if (newId.isNull() || newId.isEmpty()) {  // GetLastIdent showed its box
                undo();
                return false;
            }
        } else {
            int32_t written = 0;
            // Cod_Dato and Marca are not among the columns set, so a change cannot move a debt to
            // another code or employee. The number of rows written comes back in written.
            DBConn->Execute(QStringLiteral("UPDATE pDatorii SET Secv=%1,Cod_Bene=%2,Tip_Dato=%3,Doc_Dato=%4,Data_Doc=%5,"
                                           "Tot_Dato=%6,Tot_Plat=%7,Mod_Calc=%8,Proc_Dato=%9,Rata_Plan=%10,Rata_Max=%11,"
                                           "Nr_Carnet='',Oper=%12")
                                    .arg(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                         values[7], values[8])
                                    .arg(values[9], values[10], values[11]) +
                                watched[0].where,
                            written, 1);
            // The debt is no longer the month's (deleted meanwhile): nothing was saved.
            if (written < 1)
                throw corvalt::Error(5, QStringLiteral("Ofrm_DatoAnga::ValDato"),
                                     QStringLiteral("Datoria nu mai exista in luna de lucru (a fost stearsa intre timp)"));
            // Called before the commit, so that an error here still undoes the UPDATE.
            shell::EndWatchedSave(watched, start);
        }
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        // Rolled back before the box is shown, so the transaction does not stay open while the
        // clerk reads the message.
        undo();
        Host().logError(QStringLiteral("Ofrm_DatoAnga::ValDato"), e.description());
        box(QStringLiteral("Eroare la salvarea datoriei ...") + kCr + kCr + e.description() + QStringLiteral(" - ") +
                QString::number(e.number()),
            16);
        return false;
    }
    // Must come before closeEntry: it tells an addition from a change by state_, which closeEntry
    // sets to 0.
    RefreshLinDato(newId);
    closeEntry();
    return true;
}

void frmC_DatoAnga::RefreshLinDato(const Value& newId) {
    // The saved line as the database holds it, in the list's order; a new line that
    // the list does not show keeps the line that was current.
    const int id = state_ == 1 ? newId.toInt32() : Lines()[size_t(CurrentLine())].value(QStringLiteral("IdDato")).toInt32();
    reloadList(id, CurrentLine());
}

void frmC_DatoAnga::closeEntry() {
    // Set first, since what follows depends on it: the list's actions and colour are chosen by it,
    // and the focus events raised by hiding the group no longer start the entry's checks.
    state_ = 0;
    fr_Dato->hide();
    DBcb_CodDato->setEnabled(true);
    DBgr_Dato->setEnabled(true);
    SetActionsByState();
    SetColorsDato();
    FitHeightDato();
    DBgr_Dato->setFocus();
}

void frmC_DatoAnga::RenDato() {
    // Goes back one step at a time: the first call closes an open picker, the next one the entry.
    if (PickerShown()) {
        closePicker();
        return;
    }
    if (state_ >= 1) closeEntry();
}

// ---------------------------------------------------------------------------
// The embedded picker

bool frmC_DatoAnga::PickerShown() const {
    return picker_->shown();
}

void frmC_DatoAnga::setF7(bool shown) {
    // The list's action set has no actDatoRez, so there is nothing to switch then.
    if (!Actions()->Contains(QStringLiteral("actDatoRez"))) return;
    Actions()->Item(QStringLiteral("actDatoRez"))->setVisible(shown);
    Actions()->show();
}

void frmC_DatoAnga::ShowSelDato() {
    // pickTarget_ is set when the employee box, 1, or the beneficiary box, 2, gets the focus; 0
    // means neither has had it yet.
    if (state_ < 1 || pickTarget_ == 0) return;
    const bool employees = pickTarget_ == 1;
    // The box's present text goes along to the picker. If it cannot be filled, nothing is shown
    // and the entry goes on as before.
    if (!picker_->fill(employees, (employees ? DBtx_Marca : DBtx_CodBene)->text().trimmed())) return;
    setF7(false);
    Actions()->Item(QStringLiteral("actDatoVal"))->setCaption(QStringLiteral("Selectez"));
    Actions()->show();
    picker_->frame()->show();
    picker_->table()->setFocus();
}

// Copies the chosen row into the box the picker was opened for. With no row chosen the picker just
// closes and the box keeps its text.
void frmC_DatoAnga::PickSelDato() {
    const QStringList* chosen = picker_->chosen(pickTarget_ == 1);
    QLineEdit* target = pickTarget_ == 1 ? DBtx_Marca : DBtx_CodBene;
    if (chosen) {
        target->setText(chosen->value(0));
        if (pickTarget_ == 1) {
            // Columns 2 and 1 give the same form of the name that CheckMarca shows. For a
            // beneficiary the name is in column 1.
            DBtx_Nume->setText(chosen->value(2) + QLatin1Char(' ') + chosen->value(1));
            try {
                // Reads the record now, so that CalcLinDato finds it in pers_; a failure is only
                // logged, and the choice stands.
                readPayRecord(chosen->value(0).toInt());
            } catch (const corvalt::Error& e) {
                Host().logError(QStringLiteral("Ofrm_DatoAnga::GetRcsPersDato"), e.description());
            }
        } else {
            DBtx_DenBene->setText(chosen->value(1));
        }
    }
    closePicker();
    target->setFocus();
}

void frmC_DatoAnga::closePicker() {
    picker_->frame()->hide();
    if (Actions()->Contains(QStringLiteral("actDatoVal")))
        Actions()->Item(QStringLiteral("actDatoVal"))->setCaption(QStringLiteral("Validez"));
    setF7(true);
}

// ---------------------------------------------------------------------------
// Events

bool frmC_DatoAnga::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == DBgr_Dato || watched == DBgr_Dato->hFlex()) && state_ < 1) {
        if (!lines_.bound()) {
            // With no list there is nothing to work on in the grid, so the focus goes to the code
            // box before the message appears, and the grid does not get the event.
            DBcb_CodDato->setFocus();
            box(QStringLiteral("Nu ati selectat nici un tip de retinere/datorie ..."), 48);
            return true;
        }
        UpdateGridActions();
        Actions()->show();
    } else if (event->type() == QEvent::FocusIn && state_ >= 1 && (watched == DBtx_Marca || watched == DBtx_CodBene)) {
        // Remembers which box the picker will serve, as the focus has moved elsewhere by the time
        // a row is chosen.
        pickTarget_ = watched == DBtx_Marca ? 1 : 2;
        setF7(true);
    } else if (event->type() == QEvent::FocusOut && state_ >= 1) {
        if (watched == DBtx_CodBene && !PickerShown()) setF7(false);
        // Leaving a box runs its own check. An amount box, when GCf_InRon is above 0, is rewritten
        // rounded to the nearest whole unit: "125.6" becomes "126", and text that is no number
        // becomes "0".
        if (watched == DBtx_Marca) CheckMarca();
        else if (watched == DBtx_CodBene) GetDenBene();
        else if (watched == txFm_ProcDato) CalcLinDato();
        else if (GCf_InRon > 0)
            for (QLineEdit* e : DBtx_Dato)
                if (watched == e)
                    e->setText(QString::number(modGenerals::Rot(Value(numberOf(e->text())), 0, Value(1.0)), 'f', 0));
    } else if (event->type() == QEvent::KeyPress && state_ >= 1) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool numeric = watched == DBtx_Marca || watched == DBtx_CodBene || watched == DBtx_Secv ||
                             std::find(std::begin(DBtx_Dato), std::end(DBtx_Dato), watched) != std::end(DBtx_Dato);
        // Numbers here are whole and not negative, so these two keys are dropped. The percentage
        // box is not in the group and accepts the point.
        if (numeric && (key->text() == QLatin1String("-") || key->text() == QLatin1String("."))) return true;
        if (watched == DBtx_CfDoc && key->text() == QLatin1String("'")) return true;
    }
    return wfForm::eventFilter(watched, event);
}

// The names must match those given to Append in SetActionsByState and setEntryActions; a name not
// known here goes to the base form.
void frmC_DatoAnga::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actDatoDel")) DelDato();
    else if (name == QLatin1String("actDatoDelGr")) ShowDatoDel();
    else if (name == QLatin1String("actDatoMod")) ModDato();
    else if (name == QLatin1String("actRezDato")) RezDato();
    else if (name == QLatin1String("actDatoAdd")) AddDato();
    else if (name == QLatin1String("actDatoVal")) ValDato();
    else if (name == QLatin1String("actDatoRez")) ShowSelDato();
    else if (name == QLatin1String("actDatoRen")) RenDato();
    else if (name == QLatin1String("actImportCAR")) {
        // Tested before the file dialog opens, so a clerk without rights is not asked for a file
        // in vain. No file chosen means no import.
        if (!writable()) return;
        if (const auto file = CarImport::ChooseFile()) ImportCAR(*file);
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

}  // namespace corvalt::pay
