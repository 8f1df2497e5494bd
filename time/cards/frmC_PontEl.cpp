/*
 * Runs the monthly electronic timekeeping window: a main grid of summary rows, a second grid that
 * shows in turn a day's movements, a card's movements or employees without a summary row, and two
 * panels, one to change a card and one to transform day times. Commands come in through
 * Actions_OnExecute, and mainSet, editSet and confirmSet decide which of them are on offer. The
 * flags modCardActiv_ and editing_ and the visibility of pct_Transform tell ValidPontEl and
 * RenuntPontEl what is being confirmed or given up. Database changes go through the core routines,
 * the file import and the row save; ShowPontEl then reads the summary again, and reposition finds
 * the employee in the new recordset.
 */
#include "time/cards/frmC_PontEl.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/SavedRows.h"
#include "shell/modGenerals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/cCommonDialog.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/cards/CardFileImport.h"
#include "time/cards/CardMovesGrid.h"
#include "time/cards/CardRowSave.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timecards {

namespace {

const QString kCaption = QStringLiteral("Pontaj electronic");
const QString kLegend = QStringLiteral(
    "Valori admise : n, n*, /, D, E, F, I, L, M, N, S, Am, Bo, Bp, Co, Ic, Prb, Prm");
const char* const kWeekdays[7] = {"Lu", "Ma", "Mi", "Jo", "Vi", "Sa", "Du"};  // Monday first, as QDate counts
// The box flags are sums: 36 is 32 for the question icon plus 4 for Yes/No, and 292 adds 256,
// which makes No the default button. The second form is used where a stray Enter would change or
// delete data.
constexpr int32_t kStop = 16;
constexpr int32_t kQuestion = 36;
constexpr int32_t kQuestionNoDefault = 292;
constexpr int32_t kInformation = 64;
constexpr int16_t kIdYes = 6;
constexpr int32_t kFixedColour = 14737632;  // RGB(224, 224, 224)

// The changing actions: offered only in the working month, and only with the right.
const char* const kChanging[] = {"actModPontEl",  "actProcesez", "actTransfoPont", "actDelDupli",
                                 "actDetachCard", "actModCard",  "actPrelNoiAng",  "actPrelFisPontEl"};

// Null and empty values both come back as a null QString, so callers can test, trim or join the
// result without treating a database null apart.
QString text(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

}  // namespace

frmC_PontEl::frmC_PontEl(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_PontEl"));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_PontEl::~frmC_PontEl() {
    Host().logDebug(QStringLiteral("frm_PontEl:Form_Terminate"));
}

// Each changing command asks this again at its start, together with InArh, although mainSet
// already hides its action. A new changing command needs both: its name in kChanging and this test
// in its handler.
bool frmC_PontEl::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontEl"), 4);
}

// The one way out for the window's questions and messages. The file import and the row save get it
// as a callback, so their boxes take the same route and their answers come back as button numbers
// such as kIdYes.
int16_t frmC_PontEl::box(const QString& msg, const QString& detail, int32_t flags, const QString& title) {
    return wfCommon::MsgBoxEx(msg, detail, flags, title);
}

bool frmC_PontEl::chooseFile(QString& path, QString& title) {
    cCommonDialog dlg(corvalt::widgets::FileKind::TimeCards);
    path = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    title.clear();
    bool mustExist = true, multi = false, readOnly = true, hideReadOnly = false;
    QString filter = cCommonDialog::WindowsFilter(QStringLiteral("pontaj AAAALLZZ|20??????.txt"));
    int32_t index = 1;
    QString dir;
    QString dlgTitle = QStringLiteral("Import fisiere de pontaj");
    QString ext = QStringLiteral("txt");
    int32_t owner = -1;
    int32_t flags = cCommonDialog::OFN_FILEMUSTEXIST | cCommonDialog::OFN_READONLY;
    return dlg.GetOpenFileName(path, title, mustExist, multi, readOnly, hideReadOnly, filter, index, dir, dlgTitle,
                               ext, owner, flags);
}

// Names are compared with their exact case, and an unknown name gives an empty Value instead of an
// error.
corvalt::Value frmC_PontEl::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("GCf_ZiNorm")) return Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

// ---- building ----

void frmC_PontEl::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    lb_Legend = new QLabel(kLegend, this);
    lb_Legend->setObjectName(QStringLiteral("lb_Legend"));
    top->addWidget(lb_Legend, 1);
    lb_Ziua = new QLabel(QStringLiteral("Introduceti data dorita :"), this);
    lb_Ziua->setObjectName(QStringLiteral("lb_Ziua"));
    lb_Ziua->setVisible(false);
    top->addWidget(lb_Ziua);
    TxDt_Ziua = new zenthor::TextDate(this);
    TxDt_Ziua->setObjectName(QStringLiteral("TxDt_Ziua"));
    TxDt_Ziua->setVisible(false);
    top->addWidget(TxDt_Ziua);
    bt_Liste = new QPushButton(QStringLiteral("&Liste"), this);
    bt_Liste->setObjectName(QStringLiteral("bt_Liste"));
    connect(bt_Liste, &QPushButton::clicked, this, [this] { Liste(); });
    top->addWidget(bt_Liste);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(lb_LunAn);
    outer->addLayout(top);

    auto* body = new QHBoxLayout();
    DBgr_PontElCent = new lattora::DBGrid(this);
    DBgr_PontElCent->setObjectName(QStringLiteral("DBgr_PontElCent"));
    DBgr_PontElCent->setHandleEvents(true);
    DBgr_PontElCent->setConfirmDeleteMsg(QString());
    body->addWidget(DBgr_PontElCent, 1);
    auto* right = new QVBoxLayout();
    lb_DataSel = new QLabel(this);
    lb_DataSel->setObjectName(QStringLiteral("lb_DataSel"));
    lb_DataSel->setVisible(false);
    right->addWidget(lb_DataSel);
    DBgr_PontEl = new lattora::DBGrid(this);
    DBgr_PontEl->setObjectName(QStringLiteral("DBgr_PontEl"));
    DBgr_PontEl->setVisible(false);
    right->addWidget(DBgr_PontEl, 1);
    body->addLayout(right);
    outer->addLayout(body, 1);

    // The handler changes the key through the reference, so the connection has to be direct: the
    // box must find the changed code when the signal returns. Minus and point become 0, which
    // drops them, and Enter moves to the next control. This covers typed keys only; runTransform
    // and NormaliseCard judge the final text.
    auto noSigns = [this](fernholt::DBTextBox* b) {
        connect(
            b, &fernholt::DBTextBox::KeyPress, this,
            [this](int16_t& ascii) {
                if (ascii == '-' || ascii == '.') ascii = 0;
                if (ascii == 13) {
                    ascii = 0;
                    focusNextChild();
                }
            },
            Qt::DirectConnection);
    };

    pct_ModCard = new QWidget(this);
    pct_ModCard->setObjectName(QStringLiteral("pct_ModCard"));
    auto* card = new QHBoxLayout(pct_ModCard);
    auto* cardTitle = new QLabel(QStringLiteral("Modificare CARD ACCES"), pct_ModCard);
    cardTitle->setObjectName(QStringLiteral("lb_"));
    card->addWidget(cardTitle);
    DBtx_Marca = new fernholt::DBTextBox(pct_ModCard);
    DBtx_Marca->setObjectName(QStringLiteral("DBtx_Marca"));
    DBtx_Marca->setEnabled(false);
    card->addWidget(DBtx_Marca);
    auto* np = new QLabel(QStringLiteral("/  Nume   v"), pct_ModCard);
    np->setObjectName(QStringLiteral("lb_np"));
    card->addWidget(np);
    lb_NuPre = new QLabel(pct_ModCard);
    lb_NuPre->setObjectName(QStringLiteral("lb_NuPre"));
    card->addWidget(lb_NuPre);
    for (int i = 0; i < 2; ++i) {
        DBtx_Card[i] = new fernholt::DBTextBox(pct_ModCard);
        DBtx_Card[i]->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_Card"), i));
        noSigns(DBtx_Card[i]);
        card->addWidget(DBtx_Card[i]);
    }
    // Box 0 shows the card held now and box 1 takes the new one. saveCard passes both to
    // AssignCard, so box 0 has to keep the old number untouched while the panel is open.
    DBtx_Card[0]->setEnabled(false);
    pct_ModCard->setVisible(false);
    outer->addWidget(pct_ModCard);

    pct_Transform = new QWidget(this);
    pct_Transform->setObjectName(QStringLiteral("pct_Transform"));
    auto* tr = new QHBoxLayout(pct_Transform);
    auto* expl = new QLabel(QStringLiteral("Interval admis pentru ora intreaga"), pct_Transform);
    expl->setObjectName(QStringLiteral("lb_Expl"));
    tr->addWidget(expl);
    for (int i = 0; i < 2; ++i) {
        DBtx_Surplus[i] = new fernholt::DBTextBox(pct_Transform);
        DBtx_Surplus[i]->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_Surplus"), i));
        DBtx_Surplus[i]->setText(QStringLiteral("0"));
        noSigns(DBtx_Surplus[i]);
        // Only one of the two tolerances can be other than 0: typing in one box resets the other.
        // Typing 15 in box 0 sets box 1 to 0; a Change raised by that setText finds surplusTyping_
        // at 0, not 1, and so does not wipe the 15.
        connect(DBtx_Surplus[i], &fernholt::DBTextBox::Change, this, [this, i] {
            if (surplusTyping_ == i) DBtx_Surplus[1 - i]->setText(QStringLiteral("0"));
        });
        tr->addWidget(DBtx_Surplus[i]);
    }
    auto* explTran = new QLabel(QStringLiteral("Preluare campuri neblocate din pontajul electronic"), pct_Transform);
    explTran->setObjectName(QStringLiteral("lb_ExplTran"));
    tr->addWidget(explTran);
    pct_Transform->setVisible(false);
    outer->addWidget(pct_Transform);

    popGridSort = new QMenu(this);
    popGridSort->setObjectName(QStringLiteral("popGridSort"));
    QAction* up = popGridSort->addAction(QStringLiteral("Sortare crescatoare"));
    up->setObjectName(WindowControls::ElementName(QStringLiteral("mnuGridSort"), 0));
    connect(up, &QAction::triggered, this, [this] { SortGrid(true); });
    QAction* down = popGridSort->addAction(QStringLiteral("Sortare descrescatoare"));
    down->setObjectName(WindowControls::ElementName(QStringLiteral("mnuGridSort"), 1));
    connect(down, &QAction::triggered, this, [this] { SortGrid(false); });

    // surplusTyping_ holds the index of the tolerance box with the focus, or -1. The ancestor test
    // is there because the focus may sit on an editor inside the box. Without this record a text
    // set by the program could not be told from one typed by the user.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        surplusTyping_ = -1;
        for (int i = 0; i < 2; ++i)
            if (now && (DBtx_Surplus[i] == now || DBtx_Surplus[i]->isAncestorOf(now))) surplusTyping_ = i;
    });
    connect(DBgr_PontElCent, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t column, Value& value, bool& cancel) { CellEdited(column, value, cancel); });
    connect(DBgr_PontElCent, &lattora::DBGrid::OnStateChanged, this, [this] {
        // built_ stays false until Init has shown the summary once, so state changes of the grid
        // while it loads do not switch the action set.
        if (!built_) return;
        // Starting to type in a cell enters edit mode just as ModPontEl does. On the way back to
        // ready the main set returns, except while the card or transformation panel is open,
        // because the panel still needs its accept and give-up actions.
        if (DBgr_PontElCent->State() != lattora::gridStateReady) {
            editing_ = true;
            editSet();
        }
        else if (!modCardActiv_ && !pct_Transform->isVisible())
            mainSet();
    });
    connect(DBgr_PontEl, &lattora::DBGrid::HeaderDBLClick, this, [this](int16_t column, int16_t shift) {
        Host().logDebug(QStringLiteral("DBgr_PontEl_HeaderDBLClick(%1 As Integer, %2 As Integer)").arg(column).arg(shift));
        // The sort menu opens only in the day view, where TxDt_Ziua is visible, and only over
        // rows. The menu entries carry just a direction, so the column is remembered here for
        // SortGrid.
        if (TxDt_Ziua->isVisible() && rcsSecond_ && !rcsSecond_->IsEmpty()) {
            sortColumn_ = column;
            popGridSort->popup(QCursor::pos());
        }
    });
}

bool frmC_PontEl::Init() {
    // ShowPontEl reports its own database error, so its false result is passed on without a second
    // box; errors from the other steps are logged and shown below. built_ is set only once the
    // summary is in place, and FinishLoad follows it.
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de pontaj electronic ..."));
        mainSet();
        setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
        setMonthLabel();
        if (!ShowPontEl()) return false;
        built_ = true;
        FinishLoad();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de pontaj electronic finalizata..."));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_PontEl::FormLoad"), e.numberAndDescription());
        box(QStringLiteral("Eroare la incarcarea machetei de pontaj electronic"), e.numberAndDescription(), kStop, kTitle);
        return false;
    }
}

void frmC_PontEl::setMonthLabel() {
    // The month is padded to two digits, so month 3 shows as 03, and an archive month is marked
    // with (A).
    lb_LunAn->setText(QStringLiteral(" %1.%2 ").arg(GCf_L_s, 2, 10, QLatin1Char('0')).arg(GCf_A_s) +
                      (InArh ? QStringLiteral("(A) ") : QString()));
}

void frmC_PontEl::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBgr_PontElCent->setFocus();
}

// ---- action sets ----

void frmC_PontEl::mainSet() {
    wfActions* acts = Actions();
    // Events are held off while the list is emptied and refilled, so that nothing reacts to a
    // half-built set. confirmSet does the same.
    acts->DisableEvents = true;
    acts->Clear();
    struct Item {
        const char* name;
        int32_t key;
        const char* caption;
        bool ctrl;
    };
    // The keys are virtual key codes counted from 112 for F1, so 113 is F2. A code may appear
    // twice as long as the ctrl flag differs: 113 alone shows a day, 113 with ctrl processes the
    // month.
    const Item items[] = {{"actHelp", 112, "Ajutor", false},           {"actShowZiPontEl", 113, "ArataZi", false},
                          {"actShowOmPontEl", 114, "ArataOm", false},  {"actModPontEl", 117, "Modific", false},
                          {"actListe", 124, "&Liste", false},          {"actProcesez", 113, "Procesez", true},
                          {"actTransfoPont", 114, "Transform", true},  {"actDelDupli", 115, "StergDupl", true},
                          {"actDetachCard", 116, "Retragere", true},   {"actModCard", 117, "ModiCard", true},
                          {"actPrelNoiAng", 119, "NoiVeniti", true},   {"actPrelFisPontEl", 120, "PrelFisier", true},
                          {"actCancel", 121, "Iesire", false}};
    // False for an archive month whatever the user's rights are. Changing actions are still
    // appended then, but hidden, while the viewing ones stay available.
    const bool write = !InArh && canWrite();
    for (const Item& it : items) {
        bool shown = true;
        for (const char* c : kChanging)
            if (qstrcmp(c, it.name) == 0) shown = write;
        acts->Append(QLatin1String(it.name), it.key, QLatin1String(it.caption), it.ctrl, true, shown);
    }
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PontEl::editSet() {
    // Shared by the cell edit, the card panel and the transformation panel. The action does not
    // say which of them it belongs to; ValidPontEl and RenuntPontEl work that out from the
    // window's state.
    Actions()->SetEditActions(QStringLiteral("actValid"));
    Actions()->show();
}

// The caption is more than a label: Actions_OnExecute compares it to choose between ShowDataSel
// for "Confirm" and PrelNoiAng for "Preia". A caption changed here has to be changed there as
// well.
void frmC_PontEl::confirmSet(const QString& caption, bool confirmVisible) {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actConfirm"), 120, caption, false, true, confirmVisible);
    acts->Append(QStringLiteral("actRevin"), 121, QStringLiteral("Revin"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PontEl::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Closing is handled first and returns at once, because the activation at the end of this
    // method must not run on a window that has just been closed. Events stay disabled so that no
    // further action gets in.
    if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
        return;
    }
    bool known = true;
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actProcesez")) {
        ProcesPontEl();
    } else if (name == QLatin1String("actDelDupli")) {
        DelDupli();
    } else if (name == QLatin1String("actTransfoPont")) {
        TransfoPont();
    } else if (name == QLatin1String("actShowPontEl")) {
        ShowPontEl();
    } else if (name == QLatin1String("actModPontEl")) {
        ModPontEl();
    } else if (name == QLatin1String("actDetachCard")) {
        DetachCard();
    } else if (name == QLatin1String("actModCard")) {
        ModCard();
    } else if (name == QLatin1String("actListe")) {
        Liste();
    } else if (name == QLatin1String("actShowZiPontEl")) {
        ShowZiPontEl();
    } else if (name == QLatin1String("actShowOmPontEl")) {
        ShowOmPontEl();
    } else if (name == QLatin1String("actPrelNoiAng")) {
        ShowNoiAng();
    } else if (name == QLatin1String("actPrelFisPontEl")) {
        PrelPontEl();
    } else if (name == QLatin1String("actConfirm")) {
        // One action serves two views, and its caption tells them apart. A caption that matches
        // neither does nothing, but still counts as a known action.
        if (action->Caption() == QLatin1String("Confirm"))
            ShowDataSel();
        else if (action->Caption() == QLatin1String("Preia"))
            PrelNoiAng();
    } else if (name == QLatin1String("actRevin")) {
        if (action->Caption() == QLatin1String("Revin")) RevinPontEl();
    } else if (name == QLatin1String("actValid")) {
        ValidPontEl();
    } else if (name == QLatin1String("actRenunt")) {
        RenuntPontEl();
    } else {
        known = false;
    }
    // Names not handled here go to the base form, without the activation below. After a handled
    // command the window is activated again, since the command may have opened boxes or other
    // windows over it.
    if (!known) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

// ---- the summary ----

bool frmC_PontEl::ShowPontEl() {
    // Reads the whole summary again and puts the second grid away. The current row is lost with
    // the old recordset, so a caller that wants the same employee notes the number first and calls
    // reposition afterwards. An error is shown here and returned as false; it is not raised again.
    try {
        const PontElMonth m = PontElMonth::Current();
        // Joins each summary row to its employee by unit, year, month and number, so an employee
        // without a summary row is absent here and turns up in ShowNoiAng instead. The employee
        // number comes twice: PsMarca as a number for the code, cMarca as text for display. The
        // access restriction goes before the ORDER BY because it extends the WHERE.
        const QString sql =
            QStringLiteral("SELECT Ps.Marca AS PsMarca,CAST(Ps.Marca AS VARCHAR(5)) AS cMarca,Ps.Nume_Pren,Ps.Ore_Normat,"
                           "Ps.Ore_Zi,PeC.* FROM %1 PeC, %2 Ps WHERE Ps.Cod_Unit=%3 AND Ps.Anul=%4 AND Ps.Luna=%5"
                           " AND Ps.Cod_Unit=PeC.Cod_Unit AND Ps.Anul=PeC.Anul AND Ps.Luna=PeC.Luna AND "
                           "Ps.Marca=PeC.Marca")
                .arg(m.summary(), InArh ? QStringLiteral("pArhCorvalt") : QStringLiteral("pCorvalt"))
                .arg(m.unit)
                .arg(m.year)
                .arg(m.month) +
            codes::EmployeeAccess::Restriction(QStringLiteral("Ps")) + QStringLiteral(" ORDER BY Ps.Marca");
        // The grid lets go of the old recordset before rcsCent_ is replaced, so it is not left
        // bound to one that is going away.
        DBgr_PontElCent->setDBDataSource(nullptr);
        rcsCent_ = DBConn->Execute(sql);
        if (rcsCent_) rcsCent_->setCacheUpdate(false);
        // Captions, widths, visibility and write protection sit on the recordset's fields, so they
        // are set before the recordset is bound to the grid.
        formatSummary();
        DBgr_PontElCent->setDBDataSource(rcsCent_);
        if (auto* fx = DBgr_PontElCent->hFlex()) {
            // The first two grid columns stay in place while the days scroll sideways. A grid of
            // two columns or fewer is left alone, so that some column remains to scroll.
            if (fx->Cols() > 2) fx->setFixedCols(2);
            fx->setGridLinesFixed(1);
            fx->setBackColorFixed(lattora::OleColor(kFixedColour));
        }
        DBgr_PontElCent->setVisible(true);
        DBgr_PontEl->setVisible(false);
        second_ = Second::None;
        return true;
    } catch (const corvalt::Error& e) {
        box(QStringLiteral("Eroare la afisarea pontajului electronic - frm_PontEl::ShowPontEl"), e.numberAndDescription(),
            0, QString());
        return false;
    }
}

void frmC_PontEl::formatSummary() {
    if (!rcsCent_) return;
    auto fields = rcsCent_->Fields();
    // A null caption leaves the field's own one, and an alignment of -1 adds no alignment property
    // at all.
    auto set = [&](const QString& name, const QString& caption, int width, bool readOnly, int16_t align = -1) {
        const auto& f = fields->Item(name);
        if (!caption.isNull()) f->setCaption(caption);
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(width)));
        if (align >= 0) f->AddProperty(QStringLiteral("Alignment"), Value(align));
        f->setReadOnly(readOnly);
    };
    set(QStringLiteral("PsMarca"), QStringLiteral("Marca"), 750, true);
    set(QStringLiteral("cMarca"), QStringLiteral("Marca"), 750, true, lattora::sgAlignRight);
    set(QStringLiteral("Nume_Pren"), QStringLiteral("Nume si prenume"), 3000, true);
    set(QStringLiteral("CardAcces"), QString(), 1600, true);
    set(QStringLiteral("Tracked"), QStringLiteral("Urm."), 450, false);
    const PontElMonth m = PontElMonth::Current();
    // All 31 day pairs exist in every month. The z cells can be edited except in an archive month,
    // the o cells never, and days past the month's end are hidden.
    for (int d = 1; d <= 31; ++d) {
        const bool in = d <= m.days();
        // The weekday is asked only for days that exist. In a 30-day month day 31 makes an invalid
        // QDate whose dayOfWeek is 0, and the index 0 - 1 would fall before the start of
        // kWeekdays.
        const QString wd = in ? QLatin1String(kWeekdays[QDate(m.year, m.month, d).dayOfWeek() - 1]) : QString();
        const QString caption = QString::number(d) + QLatin1Char('-') + wd;
        set(QStringLiteral("z%1").arg(d), caption, 1000, InArh);
        set(QStringLiteral("o%1").arg(d), caption + QStringLiteral("/o"), 850, true, lattora::sgAlignRight);
        fields->Item(QStringLiteral("z%1").arg(d))->setVisible(in);
        fields->Item(QStringLiteral("o%1").arg(d))->setVisible(in);
    }
    set(QStringLiteral("Total"), QStringLiteral("TotLucr"), 750, true);
    set(QStringLiteral("TotOrig"), QStringLiteral("Total/o"), 750, true, lattora::sgAlignRight);
    set(QStringLiteral("Oper"), QString(), 750, true);
    for (const char* hidden : {"Cod_Unit", "Anul", "Luna", "Marca", "Ore_Normat", "Ore_Zi"})
        fields->Item(QLatin1String(hidden))->setVisible(false);
}

int32_t frmC_PontEl::currentMarca() const {
    // 0 stands for no current row: no recordset, an empty one, or a position past either end.
    // ModPontEl, ModCard and DetachCard rely on it to refuse work when nothing is selected.
    if (!rcsCent_ || rcsCent_->Eof() || rcsCent_->Bof()) return 0;
    return rcsCent_->Fields()->Item(QStringLiteral("PsMarca"))->Value().toInt32();
}

QString frmC_PontEl::currentText(const QString& field) const {
    // Outside the rows the answer is a null text, the same as for an empty field, so callers that
    // must tell the two apart test currentMarca first.
    if (!rcsCent_ || rcsCent_->Eof() || rcsCent_->Bof()) return QString();
    return text(rcsCent_->Fields()->Item(field)->Value());
}

// Walks the grid's own recordset and leaves it on the first row, so the selected employee is lost
// even though the method is const. The result is a list of its own, independent of later cursor
// moves.
std::vector<int32_t> frmC_PontEl::summaryMarcas() const {
    std::vector<int32_t> out;
    if (!rcsCent_ || rcsCent_->IsEmpty()) return out;
    rcsCent_->MoveFirst();
    while (!rcsCent_->Eof()) {
        out.push_back(currentMarca());
        rcsCent_->MoveNext();
    }
    rcsCent_->MoveFirst();
    return out;
}

// Searches from the first row on. If the employee is no longer listed, the cursor ends on the
// first row instead of past the end, and the result is false.
bool frmC_PontEl::reposition(int32_t marca) {
    if (!rcsCent_ || rcsCent_->IsEmpty()) return false;
    rcsCent_->MoveFirst();
    while (!rcsCent_->Eof()) {
        if (currentMarca() == marca) return true;
        rcsCent_->MoveNext();
    }
    rcsCent_->MoveFirst();
    return false;
}

// ---- editing ----

void frmC_PontEl::ModPontEl() {
    // The test for a current employee also proves that rcsCent_ exists and stands on a row, which
    // the Edit call below needs.
    if (InArh || !canWrite() || currentMarca() == 0) return;
    // Editing starts no further left than column index 4: an active column 2 is moved to 4, an
    // active column 7 stays. The count is checked first so that index 4 exists.
    const auto active = DBgr_PontElCent->Columns()->Count() > 4 ? DBgr_PontElCent->ActiveColumn() : nullptr;
    if (active && active->Index() < 4) DBgr_PontElCent->setActiveColumn(DBgr_PontElCent->Columns()->Item(4));
    rcsCent_->Edit();
    editing_ = true;
    editSet();
}

void frmC_PontEl::CellEdited(int16_t column, Value& value, bool& cancel) {
    const auto col = DBgr_PontElCent->Columns()->Item(column);
    const QString field = col ? col->DataField() : QString();
    // The Tracked field is taken as typed and has no part in the total. While a card is being
    // changed, cell edits are ignored altogether.
    if (modCardActiv_ || field.compare(QLatin1String("Tracked"), Qt::CaseInsensitive) == 0) return;
    if (!field.startsWith(QLatin1Char('z'), Qt::CaseInsensitive)) return;
    // The typed text is replaced by the form RewriteCell gives it. On a refusal cancel is set
    // through the reference and value stays as typed.
    const CellResult r = RewriteCell(text(value));
    if (!r.ok) {
        box(r.message, r.detail, 0, QString());
        cancel = true;
        DBgr_PontElCent->setFocus();
        return;
    }
    value = Value(r.value);
    const int day = field.mid(1).toInt();
    int total = 0;
    // The recordset still holds the old text of the edited day, so that day is counted from the
    // new value. With 8 on day 1 and day 2 changed from 8 to 6, the sum is 8 + 6 = 14; reading
    // both from the recordset would give 16.
    for (int d = 1; d <= PontElMonth::Current().days(); ++d)
        total += CountedHours(d == day ? r.value : currentText(QStringLiteral("z%1").arg(d)));
    rcsCent_->Fields()->Item(QStringLiteral("Total"))->setValue(Value(int32_t(total)));
}

void frmC_PontEl::CalcTotLucr() {
    // Forms the same sum as CellEdited, but from the recordset alone, for the current row. Cells
    // past the month's end are not counted.
    if (!rcsCent_ || rcsCent_->Eof()) return;
    int total = 0;
    for (int d = 1; d <= PontElMonth::Current().days(); ++d) total += CountedHours(currentText(QStringLiteral("z%1").arg(d)));
    rcsCent_->Fields()->Item(QStringLiteral("Total"))->setValue(Value(int32_t(total)));
}

QString frmC_PontEl::ChangedSinceShownText(int32_t marca, const QString& name) {
    return CardRowChangedText(marca, name);
}

void frmC_PontEl::saveEdit() {
    if (!rcsCent_ || rcsCent_->Eof()) return;
    // Text still in the open cell editor is pushed into the row first; otherwise CardRowOf would
    // read the row without the last cell typed.
    DBgr_PontElCent->FlushEditor();
    const PontElMonth m = PontElMonth::Current();
    // The summary's row as the grid showed it (the values before the clerk's edit) and
    // what he typed: the card and the day times are not his to change here.
    CardRowEdit edit = CardRowOf(*rcsCent_->Fields(), m.days(), [this](const QString& c) { return currentText(c); });
    edit.marca = currentMarca();
    edit.name = currentText(QStringLiteral("Nume_Pren")).trimmed();
    std::optional<corvalt::Error> failure;
    // The callback is the question put when the stored row has changed since it was shown, and Yes
    // means save anyway. SaveCardRow reports a database error through failure instead of raising
    // it, which is why there is no try block here.
    const CardRowSaved saved = SaveCardRow(
        m, edit,
        [&] {
            return box(ChangedSinceShownText(edit.marca, edit.name), QString(), shell::kSaveAnywayButtons, kTitle) ==
                   kIdYes;
        },
        kTitle, failure);
    // failure is read only on this result. Both a failed save and a declined one return before
    // editing_ is cleared, so the typed values stay on screen and can be saved again or given up.
    if (saved == CardRowSaved::Failed) {
        Host().logError(QStringLiteral("frm_PontEl::ValidPontEl"), failure->numberAndDescription());
        box(QStringLiteral("Eroare la salvarea pontajului electronic ..."), failure->numberAndDescription(), kStop,
            kTitle);
        return;
    }
    if (saved == CardRowSaved::Declined) return;
    // Shown again from the rows as stored.
    editing_ = false;
    // SaveCardRow has already written the row, so the recordset's own pending edit is dropped
    // rather than posted as well. This has to come before ShowPontEl replaces the recordset.
    if (rcsCent_->UpdatePending()) rcsCent_->Cancel();
    ShowPontEl();
    reposition(edit.marca);
    mainSet();
}

void frmC_PontEl::ValidPontEl() {
    // The panels are tested before editing_, because editing_ is not cleared when the grid merely
    // returns to its ready state. A card change opened after such an edit must still end in
    // saveCard.
    if (modCardActiv_) {
        saveCard();
    } else if (pct_Transform->isVisible()) {
        runTransform();
    } else if (editing_) {
        saveEdit();
    } else {
        mainSet();
    }
}

void frmC_PontEl::RenuntPontEl() {
    // The transformation panel closes without a question, since nothing but the two tolerances has
    // been typed. A card change or a row edit is thrown away only after a Yes.
    if (pct_Transform->isVisible()) {
        pct_Transform->setVisible(false);
        box(QStringLiteral("Ati renuntat la transormarea pontajului electronic ..."), QString(), 0, QString());
        DBgr_PontElCent->setEnabled(true);
        DBgr_PontElCent->setFocus();
    } else if (box(QStringLiteral("Renuntati la modificarile facute ?"), QStringLiteral("Datele vor ramane neschimbate..."),
                   kQuestion, kTitle) == kIdYes) {
        if (modCardActiv_) {
            modCardActiv_ = false;
            pct_ModCard->setVisible(false);
            DBgr_PontElCent->setEnabled(true);
            DBgr_PontElCent->setFocus();
        } else if (editing_) {
            // The pending edit is cancelled first, and the employee number is read before
            // ShowPontEl swaps the recordset, so the same row can be found again.
            editing_ = false;
            if (rcsCent_ && rcsCent_->UpdatePending()) rcsCent_->Cancel();
            const int32_t marca = currentMarca();
            ShowPontEl();
            reposition(marca);
        }
    }
    mainSet();
}

// ---- the transformation ----

void frmC_PontEl::TransfoPont() {
    if (InArh || !canWrite()) return;
    // The grid is disabled while the panel is open so that no cell changes under the
    // transformation. Setting the focus on box 0 also sets surplusTyping_ through the focus
    // handler.
    pct_Transform->setVisible(true);
    DBgr_PontElCent->setEnabled(false);
    DBtx_Surplus[0]->setFocus();
    editSet();
}

void frmC_PontEl::runTransform() {
    // Blank or unreadable text converts to 0 and so counts as no tolerance. The 64-bit type lets
    // an entry such as 99999999999 arrive whole and be refused by the 0 to 59 check instead of
    // wrapping into the range; after that check the narrowing to int loses nothing.
    const int64_t a = DBtx_Surplus[0]->Text().trimmed().toLongLong();
    const int64_t b = DBtx_Surplus[1]->Text().trimmed().toLongLong();
    if (a > 59 || b > 59 || a < 0 || b < 0) {
        box(QStringLiteral("Minutele in minus/plus pot fi intre 0-59 ..."), QStringLiteral("Va rugam sa corectati."), 0,
            QString());
        return;
    }
    pct_Transform->setVisible(false);
    // The change cannot be undone, so No is the default button and both limits are repeated in the
    // question.
    if (box(QStringLiteral("Confirmati transformarea pontajului electronic pentru\nlimitele de : -%1/%2 minute pentru ora "
                           "intreaga ?")
                .arg(a)
                .arg(b),
            QStringLiteral("Atentie !  Aceasta operatie este ireversibila ..."), kQuestionNoDefault, QString()) == kIdYes) {
        wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 100);
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati... Se transforma pontajul electronic."));
        try {
            // The employees are those of the rows shown, so anyone left out by the access
            // restriction is not touched. The list is complete before the first row is changed.
            TransfoPontEl(PontElMonth::Current(), summaryMarcas(), int(a));
        } catch (const corvalt::Error& e) {
            batchError(QStringLiteral("Eroare la transformarea pontajului electronic"), e);
        }
        // Reached after a failure as well, because the error is caught above: the progress bar
        // goes away and the grid is read again to show what is actually stored.
        wfZorvexInterface::Wrk().HideProgress();
        ShowPontEl();
    } else {
        box(QStringLiteral("Ati renuntat la transformarea pontajului electronic ..."), QString(), 0, QString());
    }
    DBgr_PontElCent->setEnabled(true);
    DBgr_PontElCent->setFocus();
    mainSet();
}

void frmC_PontEl::batchError(const QString& what, const corvalt::Error& e) {
    // The error ends here, logged and shown, so the calling batch carries on with its closing
    // steps, such as reloading the summary and hiding the progress bar.
    Host().logError(what + QStringLiteral(" frm_PontEl"), e.numberAndDescription());
    box(what, e.numberAndDescription(), kStop, kTitle);
}

// ---- processing and duplicates ----

void frmC_PontEl::ProcesPontEl() {
    if (InArh || !canWrite()) return;
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 100);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se proceseaza pontajul electronic..."));
    const PontElMonth m = PontElMonth::Current();
    try {
        // The states are put back before any pairing, so that movements used by an earlier run can
        // be paired again. Without it a second run would start from the states the first one left
        // behind.
        ResetStates(m);
        if (rcsCent_ && !rcsCent_->IsEmpty()) {
            rcsCent_->MoveFirst();
            while (!rcsCent_->Eof()) {
                // The results go to the database and not into this recordset, so the loop can go
                // on reading it; ShowPontEl shows them afterwards. The try block surrounds the
                // whole loop, so the first error ends the run.
                ProcPontElMarca(m, currentMarca(), currentText(QStringLiteral("CardAcces")));
                rcsCent_->MoveNext();
            }
        }
    } catch (const corvalt::Error& e) {
        batchError(QStringLiteral("Eroare la procesarea pontajului electronic"), e);
    }
    ShowPontEl();
    wfZorvexInterface::Wrk().HideProgress();
}

void frmC_PontEl::DelDupli() {
    if (InArh || !canWrite()) return;
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 100);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se sterg inregistrarile duplicate..."));
    const PontElMonth m = PontElMonth::Current();
    if (rcsCent_ && !rcsCent_->IsEmpty()) {
        rcsCent_->MoveFirst();
        while (!rcsCent_->Eof()) {
            // Caught card by card, unlike in ProcesPontEl: an error on one card is reported and
            // the loop goes on to the next.
            try {
                DelDupliOne(m, currentText(QStringLiteral("CardAcces")));
            } catch (const corvalt::Error& e) {
                box(QStringLiteral("Eroare la stergerea duplicatelor frm_PontEl::DelDupliOne"), e.numberAndDescription(),
                    0, QString());
            }
            rcsCent_->MoveNext();
        }
    }
    ShowPontEl();
    wfZorvexInterface::Wrk().HideProgress();
}

// ---- the import ----

bool frmC_PontEl::PrelFisPontEl() {
    // Cleared first, so that a cancelled choice does not leave the first and last times of an
    // earlier file behind.
    first_ = QDateTime();
    last_ = QDateTime();
    QString path, title;
    if (!chooseFile(path, title)) {
        box(QStringLiteral("Ati renuntat la importarea fisierului de pontaj..."), QString(), kInformation, kTitle);
        wfZorvexInterface::SetTextLCD(QString());
        return false;
    }
    CardFileImport import([this](const QString& msg, const QString& detail, int32_t flags, const QString& t) {
        return box(msg, detail, flags, t);
    });
    const bool imported = import.Run(path, title);
    // Taken over whether or not the import succeeded; the result alone tells the caller if the
    // file went in.
    first_ = import.First();
    last_ = import.Last();
    return imported;
}

void frmC_PontEl::PrelPontEl() {
    if (InArh || !canWrite()) return;
    try {
        if (!PrelFisPontEl()) return;
        // Processing is offered, not forced, because several files may be taken in before one
        // processing of the month. After a No the user is reminded to do it at the end.
        if (box(QStringLiteral("Doriti procesarea fisierului importat ?"), QString(), kQuestion, QString()) == kIdYes)
            ProcesPontEl();
        else
            box(QStringLiteral("Nu uitati sa faceti procesarea la finalizarea preluarii ..."), QString(), 0, QString());
    } catch (const corvalt::Error& e) {
        box(QStringLiteral("Eroare PrelPontEl"), e.numberAndDescription(), 0, QString());
    }
}

// ---- cards ----

void frmC_PontEl::ModCard() {
    if (InArh || !canWrite() || currentMarca() == 0) return;
    // Set before the active column moves, because that move may end a cell edit. With the flag up,
    // CellEdited ignores the cell and a return to ready does not bring back the main set over the
    // open panel.
    modCardActiv_ = true;
    if (DBgr_PontElCent->Columns()->Count() > 3) DBgr_PontElCent->setActiveColumn(DBgr_PontElCent->Columns()->Item(3));
    DBtx_Marca->setText(QString::number(currentMarca()));
    lb_NuPre->setText(currentText(QStringLiteral("Nume_Pren")));
    DBtx_Card[0]->setText(currentText(QStringLiteral("CardAcces")));
    DBgr_PontElCent->setEnabled(false);
    pct_ModCard->setVisible(true);
    DBtx_Card[1]->setText(QString());
    DBtx_Card[1]->setFocus();
    editSet();
}

void frmC_PontEl::saveCard() {
    const int32_t marca = currentMarca();
    const QString name = currentText(QStringLiteral("Nume_Pren"));
    // The completed 14-character form is what gets shown, confirmed, checked and stored, so a
    // short entry such as 123 is compared with the other cards in its full form. An empty result
    // means a refused entry, and the panel stays open for another try.
    const QString card = NormaliseCard(DBtx_Card[1]->Text());
    if (card.isEmpty()) {
        box(QStringLiteral("Formatul codului cardului de acces invalid..."),
            QStringLiteral("Trebuie sa fie de forma: nnnnnnnnnnnnnn, pozitiv"), 0, QString());
        return;
    }
    DBtx_Card[1]->setText(card);
    const PontElMonth m = PontElMonth::Current();
    if (box(QStringLiteral("Confirmati asocierea Marca :%1 = Card :%2 ?").arg(marca).arg(card), name, kQuestionNoDefault,
            kTitle) != kIdYes) {
        box(QStringLiteral("Ati renuntat la asocierea cardului la marca : %1 ...").arg(marca), name, kInformation, QString());
    } else {
        try {
            // The search leaves out this employee, so giving someone the card they already hold is
            // not refused as a duplicate. 0 means that nobody else has it in this month.
            const int32_t holder = CardHolder(m, card, marca);
            if (holder != 0) {
                box(QStringLiteral("Cardul de acces trebuie sa aiba cod unic..."),
                    QStringLiteral("Codul: >%1< exista si la marca: %2").arg(card).arg(holder), 0, QString());
                return;
            }
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare frm_PontEl::CardAccesUnic"), e.numberAndDescription());
            box(QStringLiteral("Eroare la verificarea unicitatii cardului de acces..."), e.numberAndDescription(), 0,
                QString());
            return;
        }
        try {
            AssignCard(m, marca, DBtx_Card[0]->Text(), card);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la asocierea cardului de acces frm_PontEl::ValidPontEl"),
                            e.numberAndDescription());
            box(QStringLiteral("Eroare la asocierea cardului de acces >") + card, e.numberAndDescription(), 0, QString());
            return;  // the panel stays open
        }
    }
    // Reached after a successful assignment and also after a No to the question. An invalid, taken
    // or failed card returns earlier and keeps the panel and its action set.
    modCardActiv_ = false;
    pct_ModCard->setVisible(false);
    ShowPontEl();
    reposition(marca);
    DBgr_PontElCent->setEnabled(true);
    DBgr_PontElCent->setFocus();
    mainSet();
}

void frmC_PontEl::DetachCard() {
    if (InArh || !canWrite() || currentMarca() == 0) return;
    const QString card = currentText(QStringLiteral("CardAcces"));
    // A card of blanks counts as none, so there is nothing to withdraw.
    if (card.trimmed().isEmpty()) {
        box(QStringLiteral("Nu este nici un card de acces asociat ..."), QString(), 0, QString());
        return;
    }
    const int32_t marca = currentMarca();
    const QString detail =
        QStringLiteral("Cardul este asociat la marca:%1 - %2").arg(marca).arg(currentText(QStringLiteral("Nume_Pren")).trimmed());
    // Asked twice, with No as the default each time. The second question comes only after a Yes to
    // the first, and a No to either one ends in the same message with nothing changed.
    if (box(QStringLiteral("Doriti retragerea cardului de acces >") + card + QLatin1Char('<'), detail, kQuestionNoDefault,
            kTitle) != kIdYes ||
        box(QStringLiteral("Sigur doriti retragerea cardului de acces >") + card + QLatin1Char('<'), detail,
            kQuestionNoDefault, kTitle) != kIdYes) {
        box(QStringLiteral("Ati renuntat la retragerea cardului de acces >") + card + QLatin1Char('<'), QString(),
            kInformation, QString());
        return;
    }
    try {
        WithdrawCard(PontElMonth::Current(), marca, card);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la retragerea cardului de acces frm_PontEl::DetachCard"),
                        e.numberAndDescription());
        box(QStringLiteral("Eroare la retragerea cardului de acces >") + card, e.numberAndDescription(), 0, QString());
        return;
    }
    ShowPontEl();
    reposition(marca);
    box(QStringLiteral("Retragere card acces efectuata ..."), QString(), 0, QString());
}

// ---- the second grid ----

void frmC_PontEl::secondGridAt(int widthTwips, int32_t backColor) {
    // Widths are given in twips and divided by the twips per pixel: at 15, the usual value at 96
    // dpi, 6300 becomes 420 pixels. The grid is made visible before it is given the focus, since a
    // hidden widget cannot take it.
    DBgr_PontEl->setBackColor(lattora::OleColor(backColor));
    DBgr_PontEl->setMinimumWidth(int(widthTwips / API::TwipsPerPixelX()));
    DBgr_PontEl->setVisible(true);
    DBgr_PontEl->setFocus();
}

QString frmC_PontEl::daySql(const QString& order) const {
    // The date is read from TxDt_Ziua at each call, so sorting uses the date in the box at that
    // moment, even if it has not been confirmed.
    return CardMovesGrid::DaySql(PontElMonth::Current(),
                                 QDate::fromString(TxDt_Ziua->GetCDateYMD(), QStringLiteral("yyyy-MM-dd")), order);
}

QString frmC_PontEl::cardSql(const QString& order) const {
    // The card comes from the current row of the main recordset. That is why ShowOmPontEl disables
    // the main grid: a change of row would make a later query show someone else's movements.
    return CardMovesGrid::CardSql(PontElMonth::Current(), currentText(QStringLiteral("CardAcces")), order);
}

void frmC_PontEl::ShowZiPontEl() {
    lb_Legend->setVisible(false);
    DBgr_PontElCent->setVisible(false);
    DBgr_PontElCent->setEnabled(false);
    lb_Ziua->setVisible(true);
    TxDt_Ziua->setVisible(true);
    const QString shown = TxDt_Ziua->CDateYMD();
    // Three forms of an empty date are recognised, and each is replaced by the first day of the
    // working month; a date already chosen is kept for the next visit.
    if (shown.isEmpty() || shown == QLatin1String("0000/00/00") || shown.trimmed() == QLatin1String("//"))
        TxDt_Ziua->setCDateYMD(QStringLiteral("%1/%2/01").arg(GCf_A_s).arg(GCf_L_s, 2, 10, QLatin1Char('0')));
    // The day is loaded at once for the date in the box; the Confirm action then runs ShowDataSel
    // again whenever another date has been typed.
    ShowDataSel();
    lb_DataSel->setVisible(true);
    confirmSet(QStringLiteral("Confirm"), true);
}

void frmC_PontEl::ShowDataSel() {
    second_ = Second::Day;
    const QDate d = QDate::fromString(TxDt_Ziua->GetCDateYMD(), QStringLiteral("yyyy-MM-dd"));
    lb_DataSel->setText(QStringLiteral("Data selectiei : ") + d.toString(QStringLiteral("dd/MM/yyyy")));
    DBgr_PontEl->setDBDataSource(nullptr);
    try {
        rcsSecond_ = DBConn->Execute(daySql());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic::frm_PontEl::GetRcsPontElZi"),
                        QStringLiteral(" [%1] - %2").arg(e.number()).arg(e.description()));
        box(QStringLiteral("Eroare la obtinerea recordsetului de pontaj zilnic"), e.numberAndDescription(), 0, QString());
        // After an error the recordset is dropped, so the grid appears empty and unbound, and both
        // the sort menu and SortGrid have nothing to work on.
        rcsSecond_.reset();
    }
    if (rcsSecond_) {
        CardMovesGrid::ShapeDayColumns(*rcsSecond_);
        DBgr_PontEl->setDBDataSource(rcsSecond_);
    }
    secondGridAt(6300, CardMovesGrid::Rgb(209, 255, 255));
}

void frmC_PontEl::ShowOmPontEl() {
    try {
        second_ = Second::Card;
        DBgr_PontEl->setDBDataSource(nullptr);
        rcsSecond_ = DBConn->Execute(cardSql());
        auto f = rcsSecond_->Fields();
        // These fields stay in the query but out of sight.
        for (const char* n : {"IdAcces", "Marca", "CardAcces"}) f->Item(QLatin1String(n))->setVisible(false);
        f->Item(QStringLiteral("Poarta"))->setCaption(QStringLiteral("P-ta"));
        f->Item(QStringLiteral("IO"))->setCaption(QStringLiteral("I/O"));
        f->Item(QStringLiteral("Data"))->setFormatString(QStringLiteral("dd/mm/yyyy"));
        lb_Legend->setVisible(false);
        DBgr_PontElCent->setEnabled(false);
        DBgr_PontEl->setDBDataSource(rcsSecond_);
        secondGridAt(4000, CardMovesGrid::Rgb(255, 255, 255));
        // The colours belong to the grid's rows, not to the recordset, so they are painted after
        // binding and again after each new binding, as in SortGrid.
        paintStates();
        if (!rcsSecond_->IsEmpty()) rcsSecond_->MoveFirst();
        // The card view has nothing to confirm, so only help and the way back are visible.
        confirmSet(QStringLiteral("Confirm"), false);
    } catch (const corvalt::Error& e) {
        box(QStringLiteral("Eroare la afisarea pontajului personal - frm_PontEl::ShowOmPontEl"), e.numberAndDescription(), 0,
            QString());
    }
}


void frmC_PontEl::paintStates() {
    if (rcsSecond_) CardMovesGrid::PaintStates(DBgr_PontEl->hFlex());
}

void frmC_PontEl::ShowNoiAng() {
    if (InArh || !canWrite()) return;
    try {
        // This is only a preview: nothing is inserted until the Preia action leads to PrelNoiAng,
        // which asks for confirmation first.
        second_ = Second::NewEmployees;
        DBgr_PontEl->setDBDataSource(nullptr);
        rcsSecond_ = DBConn->Execute(NewEmployeesSql(PontElMonth::Current()));
        auto f = rcsSecond_->Fields();
        f->Item(QStringLiteral("Marca"))->setVisible(false);
        f->Item(QStringLiteral("cMarca"))->setCaption(QStringLiteral("Marca"));
        f->Item(QStringLiteral("cMarca"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(750)));
        f->Item(QStringLiteral("cMarca"))->AddProperty(QStringLiteral("Alignment"), Value(int16_t(lattora::sgAlignRight)));
        f->Item(QStringLiteral("Nume_Pren"))->setCaption(QStringLiteral("Nume si prenume"));
        f->Item(QStringLiteral("Nume_Pren"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(4000)));
        DBgr_PontEl->setDBDataSource(rcsSecond_);
        lb_Legend->setVisible(false);
        lb_DataSel->setText(QStringLiteral("Noi angajati (inexistenti in pontaj) :"));
        lb_DataSel->setVisible(true);
        secondGridAt(5300, CardMovesGrid::Rgb(200, 255, 255));
        confirmSet(QStringLiteral("Preia"), true);
    } catch (const corvalt::Error& e) {
        box(QStringLiteral("Eroare la afisarea noilor angajati ..."), e.numberAndDescription(), 0, QString());
    }
}

void frmC_PontEl::PrelNoiAng() {
    if (InArh || !canWrite()) return;
    // A No leaves the list and its action set as they are, so the user can still accept later or
    // go back.
    if (box(QStringLiteral("Confirmati preluarea noilor angajati in centralizatorul pentru\nPontaj electronic ?"), QString(),
            kQuestionNoDefault, kTitle) != kIdYes) {
        box(QStringLiteral("Ati renuntat la preluarea noilor angajati in centralizatorul pentru\nPontaj electronic ..."),
            QString(), kInformation, kTitle);
        return;
    }
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 100);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati, se preiau noii angajati..."));
    try {
        // With no rows inserted the method stops here and the second grid stays open. Both early
        // exits hide the progress bar before opening their box, so it does not stay up behind the
        // message.
        if (TakeOverNewEmployees(PontElMonth::Current()) == 0) {
            wfZorvexInterface::Wrk().HideProgress();
            box(QStringLiteral("Nu exista noi angajati nepreluati in centralizator ..."), QString(), 0, QString());
            return;
        }
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::Wrk().HideProgress();
        Host().logError(QStringLiteral("Eroare la preluarea noilor angajati in centralizatorul PontajElectronic"),
                        e.numberAndDescription());
        box(QStringLiteral("Eroare la preluarea noilor angajati ..."), e.numberAndDescription(), 0, QString());
        return;
    }
    lb_DataSel->setVisible(false);
    // Puts away the second grid and brings back the main one with the new rows in it. The legend,
    // the date label and the enabled state are not its business, so they are restored around it.
    ShowPontEl();
    lb_Legend->setVisible(true);
    DBgr_PontElCent->setEnabled(true);
    wfZorvexInterface::Wrk().HideProgress();
    mainSet();
}

void frmC_PontEl::leaveSecond() {
    // One way back for the three views. Each of them hides or disables a different part, so
    // everything is restored without asking which one was open. The main grid is made visible and
    // enabled before setFocus, because a hidden or disabled widget cannot take the focus.
    lb_Legend->setVisible(true);
    DBgr_PontElCent->setVisible(true);
    DBgr_PontElCent->setEnabled(true);
    DBgr_PontElCent->setFocus();
    DBgr_PontEl->setVisible(false);
    lb_DataSel->setVisible(false);
    lb_Ziua->setVisible(false);
    TxDt_Ziua->setVisible(false);
    second_ = Second::None;
}

void frmC_PontEl::RevinPontEl() {
    // The summary is not read again: the grid still shows the recordset it had before the second
    // view opened.
    leaveSecond();
    mainSet();
}

void frmC_PontEl::SortGrid(bool ascending) {
    // second_ matters here because rcsSecond_ outlives its view: leaveSecond keeps the recordset,
    // and only Second::None tells that it is no longer shown.
    if (!rcsSecond_ || sortColumn_ < 0 || second_ == Second::None) return;
    const auto col = DBgr_PontEl->Columns()->Item(sortColumn_);
    if (!col) return;
    const QString field = col->DataField();
    // The column comes from the grid's own fields: only a plain name is put into the ORDER BY.
    for (const QChar c : field)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return;
    // Sorting runs the query again with a new order instead of rearranging the rows shown. For a
    // column Data and a descending choice the clause is " ORDER BY Data DESC".
    const QString order = QStringLiteral(" ORDER BY ") + field + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    DBgr_PontEl->setDBDataSource(nullptr);
    rcsSecond_ = DBConn->Execute(second_ == Second::Card ? cardSql(order) : daySql(order));
    DBgr_PontEl->setDBDataSource(rcsSecond_);
    if (second_ == Second::Card) paintStates();
}

void frmC_PontEl::Liste() {
    // The access-card list window comes with the lists: its one instance, made
    // when there is none, shown modally over this window.
    const QString name = QStringLiteral("frmC_CfgLstPEl");
    // A QPointer, because the list window may be destroyed while it is shown modally; the pointer
    // then turns null instead of dangling, and the test after ShowModal relies on that.
    QPointer<wfForm> lists(modApp::WindowInstance(name));
    if (!lists) {
        const modApp::WindowFactory make = modApp::WindowFactoryOf(name);
        // Without a factory for the window the user gets only a line of status text, and this
        // window stays as it was.
        if (!make) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Listele pontajului electronic nu sunt disponibile ..."));
            return;
        }
        lists = make();
        // Registered only after a successful Init, so that a window which failed to load is
        // deleted here and not found as the existing instance by the next call.
        if (!lists->Init()) {
            delete lists.data();
            return;
        }
        modApp::RegisterInstance(name, lists.data());
    }
    lists->ShowModal(this);
    // A closed list window is deleted so that the next call builds a fresh one. One that is still
    // visible is left alive and will be picked up again through its registered name.
    if (lists && !lists->isVisible()) delete lists.data();
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::timecards
