/*
 * Shows and edits, for one unit and month, the tables of tax bands, bonus percentages, leave days
 * and deductions. The two combo boxes pick a table; fillTables fills the second from the first,
 * and loadTable turns the choice into code_, reads the rows into rs_ and rebuilds the actions. An
 * edit lives in the cached recordset until ValidTran checks it, writes it with its own SQL and
 * reads the table again. mode_, code_ and editKey_ link these steps: mode_ must be set before
 * colours, and code_ before a query or a new row. Closing the window reloads the payroll's tax and
 * deduction settings.
 */
#include "setup/frmC_Transe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "controls/grid/DBGrid.h"
#include "data/Dialect.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthParams.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::setup {

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

// A null setting counts as 0. The tax list offers one monthly table more than this number, so 0
// still gives "Lunar (1)", and the deductions entry sits at this number plus 2.
int nrTImpo() {
    return GCf_NrTImpo.isNull() ? 0 : int(GCf_NrTImpo.toDouble());
}

// Doubles inner quotes so that the text stays one SQL literal: d'A becomes 'd''A'.
QString sqlText(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Numbers go into SQL and messages in invariant form; a decimal comma from the local settings
// would split one value into two inside a VALUES list.
QString num(double v) {
    return Value(v).toInvariantString();
}

}  // namespace

frmC_Transe::frmC_Transe(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Transe"));
    auto* grid = new QGridLayout(this);
    auto* Label1 = new QLabel(QStringLiteral("Tip :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cb_TipTranse = new QComboBox(this);
    cb_TipTranse->setObjectName(QStringLiteral("cb_TipTranse"));
    auto* Label2 = new QLabel(QStringLiteral(">"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cb_Transe = new QComboBox(this);
    cb_Transe->setObjectName(QStringLiteral("cb_Transe"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    DBGr_Tran = new lattora::DBGrid(this);
    DBGr_Tran->setObjectName(QStringLiteral("DBGr_Tran"));
    // An editing grid: a new or modified band is typed in its cells.
    DBGr_Tran->setHandleEvents(true);
    DBGr_Tran->setDirectEdit(false);
    DBGr_Tran->setRecordSelector(true);
    DBGr_Tran->setSpeedSearch(true);
    DBGr_Tran->setMultiSelect(false);
    DBGr_Tran->setConfirmDeleteMsg(QString());
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cb_TipTranse, 0, 1);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(cb_Transe, 0, 3);
    grid->addWidget(lb_LunAn, 0, 4);
    grid->addWidget(DBGr_Tran, 1, 0, 1, 5);

    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    setWindowTitle(QStringLiteral("Transe") + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // The first action list is built while rs_ is still empty, so without row actions enabled;
    // fillTables below builds it again once a table has been read.
    mainSet();
    cb_TipTranse->addItems(
        {QStringLiteral("Impozit"), QStringLiteral("Sporuri/SalBaza"), QStringLiteral("Concedii")});
    cb_TipTranse->setCurrentIndex(0);
    fillTables();
    // The activated signal comes from a choice by the user, not from setCurrentIndex or clear.
    // Filling the lists from code therefore triggers no reload, and fillTables has to call
    // loadTable itself.
    connect(cb_TipTranse, qOverload<int>(&QComboBox::activated), this, [this](int) { fillTables(); });
    connect(cb_Transe, qOverload<int>(&QComboBox::activated), this, [this](int) { loadTable(); });
    FinishLoad();
}

frmC_Transe::~frmC_Transe() = default;

// Asked twice: by mainSet, to decide which actions are offered, and by OnAction before one runs.
// An archived month refuses whatever the user's rights are.
bool frmC_Transe::canWrite() const {
    return !InArh && wfZorvexInterface::HasAccess(aId(), 4);
}

// Recognised by position, so it depends on the order in which fillTables adds the entries. With
// nrTImpo() at 1 the list is Anual 0, Lunar 1 and 2, Deduceri 3, and 3 equals 1 + 2. When the
// deductions entry is not added, the last position is one lower and this stays false.
bool frmC_Transe::isDeductions() const {
    return cb_TipTranse->currentIndex() == 0 && cb_Transe->currentIndex() == nrTImpo() + 2;
}

// The table named in INSERT, UPDATE and DELETE, and in the queries for the next order number and
// for overlaps. The grid's own query takes its table name from DBUtils::MonthTable instead.
QString frmC_Transe::writeTable() const {
    if (cb_TipTranse->currentIndex() != 0) return QStringLiteral("pTranse");
    return isDeductions() ? QStringLiteral("pDeduceri") : QStringLiteral("pImpozite");
}

// Deductions have no order number, so the number of persons identifies a row. That key can be
// edited by the clerk, while Ord is a hidden column.
QString frmC_Transe::keyField() const {
    return isDeductions() ? QStringLiteral("NrPers") : QStringLiteral("Ord");
}

// The condition that narrows the month's rows to the chosen table. It begins with AND, so it must
// follow DBUtils::MonthWhere(), which opens the WHERE. Deductions carry no Tip or Cod and add
// nothing. It reads code_, so loadTable must have run for the current choice.
QString frmC_Transe::ownWhere() const {
    switch (cb_TipTranse->currentIndex()) {
        case 0:
            if (isDeductions()) return QString();
            return cb_Transe->currentIndex() <= 0 ? QStringLiteral(" AND Tip='A' AND Cod=0")
                                                  : QStringLiteral(" AND Tip='L' AND Cod=%1").arg(code_);
        case 1:
            return QStringLiteral(" AND Tip='S' AND Cod=%1").arg(code_);
        default:
            return QStringLiteral(" AND Tip='C' AND Cod=%1").arg(code_);
    }
}

// Adds the row key to the table's condition. Ord is numbered separately within each Tip and Cod,
// so the key alone could match rows of other tables in the same month.
QString frmC_Transe::rowWhere(int32_t key) const {
    return ownWhere() + QStringLiteral(" AND %1=%2").arg(keyField()).arg(key);
}

// One more than the highest number in use: rows 1 and 3 give 4, so a gap is not filled. MAX over
// no rows is null, and a table without rows starts at 1.
int32_t frmC_Transe::nextOrd() const {
    // The rows of a table are told apart by their order number within the month's key.
    auto rs = DBConn->Execute(QStringLiteral("SELECT MAX(Ord) AS M FROM ") + writeTable() +
                              DBUtils::MonthWhere() + ownWhere());
    if (!rs || rs->IsEmpty() || rs->FldIsNull(QStringLiteral("M"))) return 1;
    return rs->GetFldAsLong(QStringLiteral("M")) + 1;
}

// The action list for browsing. It depends on rs_ and afterChange_, so callers set both first.
// Delete and modify are enabled when there is a row; add needs none. After a change the cancel
// action reads "Revin", since it then frees the combo boxes instead of closing.
void frmC_Transe::mainSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121,
                 afterChange_ ? QStringLiteral("Revin") : QStringLiteral("Iesire"), false, true, true);
    if (!InArh && canWrite()) {
        const bool row = rs_ && !rs_->IsEmpty();
        acts->Append(QStringLiteral("actDelTran"), 116, QStringLiteral("Sterg"), false, true, row);
        acts->Append(QStringLiteral("actModTran"), 117, QStringLiteral("Modific"), false, true, row);
        acts->Append(QStringLiteral("actAddTran"), 119, QStringLiteral("Adaug"), false, true, true);
    }
    acts->DisableEvents = false;
    acts->show();
}

// Replaces the browsing actions while a row is edited; OnAction receives the outcome as actValid
// or actRenunt. mainSet brings the browsing list back.
void frmC_Transe::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValid"));
    acts->DisableEvents = false;
    acts->show();
}

void frmC_Transe::colours() {
    // The window, both combo boxes and the grid take the colour of the edit mode.
    const QColor c = modGenerals::RowQColor(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // A widget placed inside another paints its own Window colour just when autofill is on.
    setAutoFillBackground(true);
    for (QComboBox* box : {cb_TipTranse, cb_Transe}) {
        QPalette bp = box->palette();
        bp.setColor(QPalette::Base, c);
        bp.setColor(QPalette::Button, c);
        box->setPalette(bp);
    }
    DBGr_Tran->setBackColor(corvalt::widgets::fromQColor(c));
}

// Fills the second combo box for the chosen kind and loads its first table. The order of the
// entries matters: isDeductions and loadTable derive their meaning from the position.
void frmC_Transe::fillTables() {
    afterChange_ = false;
    mode_ = Browse;
    colours();
    cb_Transe->clear();
    switch (cb_TipTranse->currentIndex()) {
        case 0:
            cb_Transe->addItem(QStringLiteral("Anual"));
            for (int k = 1; k <= nrTImpo() + 1; ++k) cb_Transe->addItem(QStringLiteral("Lunar (%1)").arg(k));
            if (!GCf_ModImp.isNull() && GCf_ModImp.toDouble() == 1)
                cb_Transe->addItem(QStringLiteral("Deduceri degresive"));
            // Widths are kept in twips and converted to pixels: at 15 twips to a pixel, 5550 gives
            // 370.
            DBGr_Tran->setFixedWidth(int(5550 / API::TwipsPerPixelX()));
            break;
        case 1:
            // Entries without a positive value are left out, so the position in the list is not
            // the index in the array. loadTable finds the index again by name, with the same tests
            // in the same order.
            for (int i = 0; i < 30; ++i)
                if (GCf_Sp(7, i).toDouble() > 0) cb_Transe->addItem(GCf_Sp(2, i).toText());
            for (int i = 0; i < 30; ++i)
                if (GCf_SBz(6, i).toDouble() > 0) cb_Transe->addItem(GCf_SBz(2, i).toText());
            DBGr_Tran->setFixedWidth(int(3500 / API::TwipsPerPixelX()));
            break;
        default: {
            const int m = GCf_NrTConc.isNull() ? 0 : int(GCf_NrTConc.toDouble());
            for (int k = 1; k <= m; ++k) cb_Transe->addItem(QStringLiteral("Tabela (%1)").arg(k));
            DBGr_Tran->setFixedWidth(int(3650 / API::TwipsPerPixelX()));
        }
    }
    cb_Transe->setEnabled(cb_Transe->count() > 0);
    if (cb_Transe->count() > 0) cb_Transe->setCurrentIndex(0);
    loadTable();
}

void frmC_Transe::loadTable() {
    afterChange_ = false;
    mode_ = Browse;
    colours();
    // The code of the chosen table, kept for new rows and deletions.
    const int kind = cb_TipTranse->currentIndex();
    const int pos = cb_Transe->currentIndex();
    code_ = 0;
    // The first monthly table has code 0: "Lunar (1)" is at position 1 and gives 0, "Lunar (2)"
    // gives 1. Anual and the deductions keep the 0 set above.
    if (kind == 0 && pos >= 1 && pos <= nrTImpo() + 1) code_ = pos - 1;
    if (kind == 2 && pos >= 0) code_ = pos;
    // If the listed bonuses are those at indexes 4 and 9, the second entry has position 1 but code
    // 9, hence the search by name. The second array is searched when the first has no match.
    if (kind == 1 && pos >= 0) {
        const QString name = cb_Transe->currentText();
        bool found = false;
        for (int i = 0; i < 30 && !found; ++i)
            if (GCf_Sp(7, i).toDouble() > 0 && GCf_Sp(2, i).toText() == name) code_ = i, found = true;
        for (int i = 0; i < 30 && !found; ++i)
            if (GCf_SBz(6, i).toDouble() > 0 && GCf_SBz(2, i).toText() == name) code_ = i, found = true;
    }
    // The null left by a failed read is accepted: the actions then show no row, and startEdit and
    // ValidTran return at once.
    rs_ = GetRcsTran();
    DBGr_Tran->setDBDataSource(rs_);
    mainSet();
}

// Builds the query for the chosen table, then sets captions, formats and hidden columns on its
// fields. Key columns are selected though hidden, because startEdit fills them in a new row and
// the save and delete read the row key from them. An error is logged and shown here, and the
// caller gets null.
std::shared_ptr<stravon::DBRecordset> frmC_Transe::GetRcsTran() {
    const int kind = cb_TipTranse->currentIndex();
    const int pos = cb_Transe->currentIndex();
    const QString where = DBUtils::MonthWhere();
    QString sql;
    bool tax = false, ded = false;
    const QString bracket =
        QStringLiteral("SELECT LimInf, LimSup, Valoare, Cod_Unit, Luna, Anul, Tip, Cod, Ord, 0 AS X FROM ");
    if (kind == 0 && isDeductions()) {
        ded = true;
        sql = QStringLiteral("SELECT NrPers, DedMax, Cod_Unit, Luna, Anul FROM ") +
              DBUtils::MonthTable(QStringLiteral("Deduceri")) + where + QStringLiteral(" ORDER BY NrPers");
    } else if (kind == 0) {
        tax = true;
        sql = QStringLiteral(
                  "SELECT LimInf, LimSup, ParteFixa, Procent, Plafon, Cod_Unit, Luna, Anul, Tip, Cod, Ord, "
                  "0 AS X FROM ") +
              DBUtils::MonthTable(QStringLiteral("Impozite")) + where +
              (pos <= 0 ? QStringLiteral(" AND Tip='A'")
                        : QStringLiteral(" AND Tip='L' AND Cod=%1").arg(code_)) +
              QStringLiteral(" ORDER BY LimInf");
    } else if (kind == 1) {
        sql = bracket + DBUtils::MonthTable(QStringLiteral("Transe")) + where +
              QStringLiteral(" AND Tip='S' AND Cod=%1 ORDER BY LimInf").arg(code_);
    } else {
        // Without leave tables there is nothing to show.
        sql = bracket + DBUtils::MonthTable(QStringLiteral("Transe")) + where +
              (pos < 0 ? QStringLiteral(" AND 1=0") : QStringLiteral(" AND Tip='C' AND Cod=%1").arg(code_));
    }
    try {
        auto rs = DBConn->Execute(sql);
        // Edits stay in the recordset's cache. ValidTran does the writing with its own statement,
        // and Cancel then drops the cached change.
        rs->setCacheUpdate(true);
        auto fields = rs->Fields();
        auto field = [&](const char* n) { return fields->Item(n); };
        if (ded) {
            for (const char* n : {"Cod_Unit", "Luna", "Anul"}) field(n)->setVisible(false);
        } else {
            for (const char* n : {"Cod_Unit", "Luna", "Anul", "Tip", "Cod", "Ord", "X"})
                field(n)->setVisible(false);
        }
        // The masks are four digits wider when this is false, for the limits and fixed parts as
        // for the deductions. They affect the display, not the stored value.
        const bool ron = GCf_InRon != 0;
        if (ded) {
            field("NrPers")->setCaption(QStringLiteral("NrPers"));
            field("DedMax")->setFormatString(ron ? QStringLiteral("###0") : QStringLiteral("#######0"));
            // Years and months are folded into one number. December 2022 gives 2022 * 12 + 12 =
            // 24276 and fails, January 2023 gives 24277 and passes, so the percent caption can
            // appear from January 2023.
            const bool pct = GCf_2023 != 0 && GCf_A_s * 12 + GCf_L_s > 24276;
            field("DedMax")->setCaption(pct ? QStringLiteral("DedMax %") : QStringLiteral("DedMax"));
        } else {
            field("LimInf")->setCaption(QStringLiteral("Intre..."));
            field("LimSup")->setCaption(QStringLiteral("...si"));
        }
        if (tax) {
            const QString fmt = pos <= 0 ? (ron ? QStringLiteral("######0") : QStringLiteral("##########0"))
                                         : (ron ? QStringLiteral("#####0") : QStringLiteral("#########0"));
            field("ParteFixa")->setCaption(QStringLiteral("parte fixa"));
            field("Plafon")->setCaption(QStringLiteral("peste"));
            field("Procent")->setCaption(QStringLiteral("%"));
            field("Procent")->setFormatString(QStringLiteral("#0"));
            for (const char* n : {"LimInf", "LimSup", "ParteFixa", "Plafon"}) field(n)->setFormatString(fmt);
            for (const char* n : {"LimInf", "LimSup", "ParteFixa", "Plafon"})
                field(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1200)));
            field("Procent")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(350)));
        } else if (!ded) {
            field("Valoare")->setCaption(kind == 1 ? QStringLiteral("%") : QStringLiteral("zile"));
        }
        // Every captioned column has its header centred.
        for (int i = 0; i < fields->Count(); ++i) {
            const auto& f = fields->Item(i);
            if (f->Visible() && !f->Caption().isEmpty())
                f->AddProperty(QStringLiteral("hAlignment"), Value(int32_t(4)));
        }
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Transe - frm_Transe::GetRcsTran"),
                        QStringLiteral("[%1]-%2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordsetului Transe ...\r\r%1-%2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, 16);
        return nullptr;
    }
}

void frmC_Transe::Actions_OnExecute(wfAction* action) {
    if (action->Name() == QLatin1String("actHelp"))
        wfForm::Actions_OnExecute(action);
    else
        OnAction(action);
}

void frmC_Transe::OnAction(wfAction* action) {
    const QString name = action->Name();
    const bool write = name == QLatin1String("actAddTran") || name == QLatin1String("actModTran") ||
                       name == QLatin1String("actDelTran");
    // The write actions need the write right on the menu item, as every setup window.
    if (write && !canWrite()) return;
    if (name == QLatin1String("actCancel")) {
        // Cancel takes two steps after a change: the first frees the combo boxes and restores the
        // exit label, the next one closes the window.
        if (afterChange_) {
            cb_TipTranse->setEnabled(true);
            cb_Transe->setEnabled(cb_Transe->count() > 0);
            cb_TipTranse->setFocus();
            afterChange_ = false;
            mainSet();
        } else {
            // Events are held off while the window closes and let in again if the close is
            // refused. The return skips the raise and show below, which are meant for a window
            // that stays open.
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
    } else if (name == QLatin1String("actAddTran")) {
        startEdit(true);
    } else if (name == QLatin1String("actModTran")) {
        // The row actions need a current row: an empty table or a position before the first or
        // past the last row ends here.
        if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof()) return;
        startEdit(false);
    } else if (name == QLatin1String("actDelTran")) {
        if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof()) return;
        deleteRow();
    } else if (name == QLatin1String("actValid")) {
        ValidTran();
    } else if (name == QLatin1String("actRenunt")) {
        dropEdit();
    }
    raise();
    Actions()->show();
}

// Locks both combo boxes, because isDeductions, writeTable and ownWhere read them again at save
// time. Another choice during the edit would send the row to the wrong table.
void frmC_Transe::startEdit(bool adding) {
    if (!rs_) return;
    cb_TipTranse->setEnabled(false);
    cb_Transe->setEnabled(false);
    editSet();
    if (adding) {
        // Painting waits until the new row has its keys and zeros, so the grid does not show it
        // half filled.
        DBGr_Tran->setRedraw(false);
        rs_->AddNew();
        rs_->SetFldAsLong(QStringLiteral("Cod_Unit"), CCod_Unit);
        rs_->SetFldAsLong(QStringLiteral("Anul"), GCf_A_s);
        rs_->SetFldAsLong(QStringLiteral("Luna"), GCf_L_s);
        if (isDeductions()) {
            rs_->SetFldAsLong(QStringLiteral("NrPers"), 0);
            rs_->SetFldAsDouble(QStringLiteral("DedMax"), 0);
        } else {
            const int kind = cb_TipTranse->currentIndex();
            const bool tax = kind == 0;
            // The same letters as in ownWhere: A annual tax, L monthly tax, S bonuses, C leave. A
            // row saved with another letter would not appear in the table it was added to.
            QString tip = kind == 1 ? QStringLiteral("S") : QStringLiteral("C");
            if (tax) tip = cb_Transe->currentIndex() <= 0 ? QStringLiteral("A") : QStringLiteral("L");
            rs_->SetFldAsString(QStringLiteral("Tip"), tip);
            rs_->SetFldAsLong(QStringLiteral("Cod"), code_);
            rs_->SetFldAsLong(QStringLiteral("Ord"), nextOrd());
            rs_->SetFldAsDouble(QStringLiteral("LimInf"), 0);
            rs_->SetFldAsDouble(QStringLiteral("LimSup"), 0);
            if (tax) {
                for (const char* n : {"ParteFixa", "Procent", "Plafon"})
                    rs_->SetFldAsDouble(QLatin1String(n), 0);
            } else {
                rs_->SetFldAsDouble(QStringLiteral("Valoare"), 0);
            }
        }
        DBGr_Tran->setRedraw(true);
        mode_ = Adding;
    } else {
        // Taken before the edit opens, because the clerk may change NrPers; the UPDATE must look
        // for the value still stored in the table.
        editKey_ = rs_->GetFldAsLong(keyField());
        rs_->Edit();
        mode_ = Modifying;
    }
    colours();
    DBGr_Tran->Refresh();
}

// Leaves the edit without writing. mode_ goes back to Browse before colours, which reads it, and
// the second combo box stays disabled if it has no entries.
void frmC_Transe::dropEdit() {
    if (rs_) rs_->Cancel();
    if (mode_ == Adding) DBGr_Tran->setBorderStyle(1);
    cb_TipTranse->setEnabled(true);
    cb_Transe->setEnabled(cb_Transe->count() > 0);
    mode_ = Browse;
    colours();
    mainSet();
    DBGr_Tran->Refresh();
}

// Returns the first broken rule as a message, or an empty text when the row passes. Blank cells
// count as 0, so a tax band without an upper limit fails, while a blank percentage passes as 0.
QString frmC_Transe::checkRow() const {
    auto v = [this](const char* n) {
        const QString f = QLatin1String(n);
        return rs_->FldIsNull(f) ? 0.0 : rs_->GetFldAsDouble(f);
    };
    const int kind = cb_TipTranse->currentIndex();
    if (kind != 0) {
        const bool leave = kind == 2;
        if (v("LimInf") < 0) return QStringLiteral("Limita inferioara nu poate fi negativa...");
        if (v("LimSup") < 0) return QStringLiteral("Limita superioara trebuie sa fie pozitiva...");
        // Equal limits are allowed here, so a band may cover a single value such as 5 - 5. Tax
        // bands below need an upper limit strictly above the lower one.
        if (v("LimInf") > v("LimSup"))
            return QStringLiteral("Limita superioara trebuie sa fie >= ca limita inferioara...");
        if (v("Valoare") < 0)
            return leave ? QStringLiteral("Zilele nu pot fi negative...")
                         : QStringLiteral("Procentul nu poate fi negativ...");
        if (v("Valoare") > 100)
            return leave ? QStringLiteral("Zilele nu pot fi peste 100...")
                         : QStringLiteral("Procentul nu poate fi mai mare de 100%...");
        return QString();
    }
    if (isDeductions()) return QString();
    const double inf = v("LimInf"), sup = v("LimSup"), fix = v("ParteFixa"), pr = v("Procent"),
                 pl = v("Plafon");
    if (inf < 0) return QStringLiteral("Limita inferioara nu poate fi negativa...");
    if (sup <= 0) return QStringLiteral("Limita superioara trebuie sa fie pozitiva...");
    if (sup <= inf)
        return QStringLiteral("Limita superioara trebuie sa fie mai mare ca limita inferioara...");
    if (fix < 0) return QStringLiteral("Partea fixa trebuie sa fie pozitiva...");
    if (sup < fix) return QStringLiteral("Partea fixa nu poate fi mai mare decat limita superioara...");
    if (pr < 0) return QStringLiteral("Procentul nu poate fi negativ...");
    if (pr > 100) return QStringLiteral("Procentul nu poate fi mai mare de 100%...");
    if (pl < 0) return QStringLiteral("Plafonul nu poate fi negativ...");
    // The threshold must be one below the lower limit: a band from 1001 needs 1000, and 1001 would
    // be refused. A band starting at 0 is exempt from this link.
    if (inf > 0 && pl != inf - 1) return QStringLiteral("Necorelare plafon <-> limita inferioara...");
    return QString();
}

// Compares the edited band with the rows stored in the database, not with those in the grid.
// Returns an empty text when there is no clash, or names the first one in order of lower limit.
QString frmC_Transe::checkOverlap() const {
    if (isDeductions()) return QString();
    auto v = [this](const char* n) {
        const QString f = QLatin1String(n);
        return rs_->FldIsNull(f) ? 0.0 : rs_->GetFldAsDouble(f);
    };
    const double inf = v("LimInf"), sup = v("LimSup");
    QString sql = QStringLiteral("SELECT LimInf, LimSup FROM ") + writeTable() + DBUtils::MonthWhere() + ownWhere();
    // A modified row is still stored with its old limits and would otherwise clash with itself.
    if (mode_ == Modifying) sql += QStringLiteral(" AND %1<>%2").arg(keyField()).arg(editKey_);
    sql += QStringLiteral(" ORDER BY LimInf, LimSup");
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const double a = rs->FldIsNull(QStringLiteral("LimInf")) ? 0.0 : rs->GetFldAsDouble(QStringLiteral("LimInf"));
        const double b = rs->FldIsNull(QStringLiteral("LimSup")) ? 0.0 : rs->GetFldAsDouble(QStringLiteral("LimSup"));
        // Shared inside, or the same band twice.
        if ((inf < b && a < sup) || (inf == a && sup == b))
            return QStringLiteral("Transa se suprapune cu transa %1 - %2 ...").arg(num(a), num(b));
    }
    return QString();
}

// Returns true after a committed save. On a failed check, a refused month or a database error it
// returns false with mode_ unchanged, so the typed values stay in the row and can be corrected.
bool frmC_Transe::ValidTran() {
    if (!rs_ || mode_ == Browse) return false;
    afterChange_ = true;
    // Brings the text of the cell still open in the grid into the recordset, which the checks and
    // the SQL below read.
    DBGr_Tran->FlushEditor();
    QString failed = checkRow();
    if (failed.isEmpty()) failed = checkOverlap();
    if (!failed.isEmpty()) {
        Host().messageBox(failed, kTitle, 48);
        return false;
    }
    auto v = [this](const char* n) {
        const QString f = QLatin1String(n);
        return num(rs_->FldIsNull(f) ? 0.0 : rs_->GetFldAsDouble(f));
    };
    const QString table = writeTable();
    // Unit, year, month: the order of the first three columns in both INSERT statements.
    const QString month = QStringLiteral("%1, %2, %3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    const bool ded = table == QLatin1String("pDeduceri");
    const bool tax = table == QLatin1String("pImpozite");
    // The row carries the account of the clerk who wrote it (where the table keeps it).
    QString operColumn, operValue, operSet;
    if (stravon::Dialect::ColumnExists(*DBConn, table, QStringLiteral("Oper"))) {
        QString account;
        try {
            // If the lookup of the account fails, the save goes on with the account in
            // CurrentUser.
            account = wfZorvexInterface::GetUserName().Account;
        } catch (const corvalt::Error&) {
            account = CurrentUser.Account;
        }
        operValue = QLatin1Char('\'') + DBUtils::QuoteSql(account) + QLatin1Char('\'');
        operColumn = QStringLiteral(", Oper");
        operSet = QStringLiteral(", Oper=") + operValue;
        // The comma is added after operSet was built, because the value follows other values in
        // VALUES but an equals sign in SET. Without the column all three texts stay empty and the
        // statements remain valid.
        operValue.prepend(QStringLiteral(", "));
    }
    QString sql;
    int32_t keep = 0;
    if (mode_ == Adding) {
        if (ded) {
            sql = QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax") + operColumn +
                  QStringLiteral(") VALUES (") + month +
                  QStringLiteral(", %1, %2").arg(v("NrPers"), v("DedMax")) + operValue + QStringLiteral(")");
        } else {
            const QString head =
                QStringLiteral("INSERT INTO ") + table +
                QStringLiteral(" (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, ") +
                (tax ? QStringLiteral("ParteFixa, Procent, Plafon") : QStringLiteral("Valoare")) + operColumn +
                QStringLiteral(") VALUES (") + month + QStringLiteral(", ");
            sql = head + sqlText(rs_->GetFldAsString(QStringLiteral("Tip"))) +
                  QStringLiteral(", %1, %2, %3, %4, ")
                      .arg(code_)
                      .arg(rs_->GetFldAsLong(QStringLiteral("Ord")))
                      .arg(v("LimInf"), v("LimSup")) +
                  (tax ? QStringLiteral("%1, %2, %3").arg(v("ParteFixa"), v("Procent"), v("Plafon"))
                       : v("Valoare")) +
                  operValue + QStringLiteral(")");
        }
    } else {
        // The key to return to after the reload. For a deduction changed from 2 to 3 persons the
        // UPDATE looks for 2 through editKey_, but the row is found again under 3.
        keep = ded ? rs_->GetFldAsLong(QStringLiteral("NrPers")) : editKey_;
        QString set;
        if (ded)
            set = QStringLiteral("NrPers=%1, DedMax=%2").arg(v("NrPers"), v("DedMax"));
        else
            set = QStringLiteral("LimInf=%1, LimSup=%2, ").arg(v("LimInf"), v("LimSup")) +
                  (tax ? QStringLiteral("ParteFixa=%1, Procent=%2, Plafon=%3")
                             .arg(v("ParteFixa"), v("Procent"), v("Plafon"))
                       : QStringLiteral("Valoare=") + v("Valoare"));
        sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + operSet + DBUtils::MonthWhere() +
              rowWhere(editKey_);
    }
    if (mode_ == Adding) keep = rs_->GetFldAsLong(keyField());
    try {
        // Through the month's door: refused while a closing holds the month, nothing
        // written, the window left in editing.
        shell::OwnConfigurationSave own;
        shell::MonthSave save;
        if (!save.Begin(kTitle)) return false;
        int32_t rows = 0;
        DBConn->Execute(sql, rows, 1);
        // A band changed that is no longer the month's (deleted meanwhile) wrote nothing.
        if (rows < 1)
            throw corvalt::Error(5, QStringLiteral("frm_Transe::ValidTran"),
                                 QStringLiteral("Inregistrarea nu mai exista in luna %1: nu s-a salvat nimic")
                                     .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."))));
        save.Commit();
        own.Saved();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la validare Transe->frm_Transe::ValidTran"),
                        QStringLiteral("[%1]-%2").arg(e.number()).arg(e.description()));
        Host().messageBox(
            QStringLiteral("Eroare validare transe ...\r\r%1 - %2").arg(e.number()).arg(e.description()),
            kTitle, 16);
        return false;
    }
    // The change is now in the database, so the cached copy is dropped before the table is read
    // again.
    rs_->Cancel();
    rs_ = GetRcsTran();
    DBGr_Tran->setDBDataSource(rs_);
    // Puts the grid back on the saved row. If the search runs past the end, the first row becomes
    // current instead of none.
    if (rs_ && !rs_->IsEmpty()) {
        for (rs_->MoveFirst(); !rs_->Eof(); rs_->MoveNext())
            if (rs_->GetFldAsLong(keyField()) == keep) break;
        if (rs_->Eof()) rs_->MoveFirst();
    }
    // The combo boxes stay locked after a save; the "Revin" action frees them.
    mode_ = Browse;
    mainSet();
    colours();
    DBGr_Tran->Refresh();
    return true;
}

// Asks with the row's values in the question, deletes it from the database and reads the table
// again. The caller has already made sure that there is a current row.
void frmC_Transe::deleteRow() {
    auto t = [this](const char* n) { return rs_->GetFldAsString(QLatin1String(n)).trimmed(); };
    const int kind = cb_TipTranse->currentIndex();
    const bool ded = isDeductions();
    QString what;
    if (ded)
        what = QStringLiteral("persoane in intretinere:") + t("NrPers") +
               QStringLiteral(" deducere maxima:") + t("DedMax");
    else if (kind == 0)
        what = QStringLiteral("intre ") + t("LimInf") + QStringLiteral(" si ") + t("LimSup") +
               QStringLiteral(" parte fixa:") + t("ParteFixa") + QStringLiteral(" procent:") + t("Procent");
    else
        what = QStringLiteral("intre ") + t("LimInf") + QStringLiteral(" si ") + t("LimSup") +
               (kind == 1 ? QStringLiteral(" procent:") : QStringLiteral(" zile:")) + t("Valoare");
    const QString msg =
        QStringLiteral("Doriti sa stergeti din ") + cb_TipTranse->currentText() +
        (cb_Transe->currentIndex() >= 0 ? cb_Transe->currentText() + QStringLiteral(" -> ") : QString()) +
        QStringLiteral(" - inregistrarea ?\r\r") + what;
    // Any answer other than Yes leaves the row and the window as they were.
    if (Host().messageBox(msg, kTitle, 292) != corvalt::host::IDYES) return;
    const QString sql = QStringLiteral("DELETE FROM ") + writeTable() + DBUtils::MonthWhere() +
                        rowWhere(rs_->GetFldAsLong(keyField()));
    try {
        shell::OwnConfigurationSave own;
        shell::MonthSave save;
        if (!save.Begin(kTitle)) return;
        DBConn->Execute(sql);
        save.Commit();
        own.Saved();
    } catch (const corvalt::Error& e) {
        // The row stays in the table and in the grid.
        Host().logError(QStringLiteral("Eroare la stergere Transe->frm_Transe::DelTran"),
                        QStringLiteral("[%1]-%2").arg(e.number()).arg(e.description()));
        Host().messageBox(
            QStringLiteral("Eroare la stergere transe ...\r\r%1 - %2").arg(e.number()).arg(e.description()),
            kTitle, 16);
        return;
    }
    // The same state as after a save: combo boxes locked and cancel shown as "Revin". afterChange_
    // must be set before mainSet, which picks the label from it.
    cb_TipTranse->setEnabled(false);
    cb_Transe->setEnabled(false);
    afterChange_ = true;
    rs_ = GetRcsTran();
    DBGr_Tran->setDBDataSource(rs_);
    mainSet();
    DBGr_Tran->Refresh();
}

// During an edit the action list is left alone, as mainSet would replace the actions that save or
// drop the row.
void frmC_Transe::OnAfterLoad() {
    // The dispatcher hands over the menu record after the window was made: the
    // write actions follow the right of that record.
    if (mode_ == Browse) mainSet();
    wfForm::OnAfterLoad();
}

// The base class decides first whether the window may close; a refused close reloads nothing.
// reloaded_ keeps a second close event from repeating the work.
void frmC_Transe::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted() || reloaded_) return;
    reloaded_ = true;
    // The payroll takes the new monthly tax rows and deductions at once.
    try {
        modInit::InitImpo(QStringLiteral("L"), 0);
        if (nrTImpo() > 0) modInit::InitImpo(QStringLiteral("L"), 1);
        modInit::InitDed();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_Transe::Terminate"),
                        QStringLiteral("[%1]-%2").arg(e.number()).arg(e.description()));
    }
    Host().logDebug(QStringLiteral("frmC_Transe::Terminate"));
}

}  // namespace corvalt::setup
