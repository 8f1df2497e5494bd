/*
 * Keeps one month's cells in three places: the stored row, the recordset behind the grid, and 31
 * day boxes. Moving in the grid copies the record into the boxes, and the totals are counted from
 * the boxes. Editing runs from ModPontZi to either ValidPontZi or RenuntPontZi, with modEdit_ at 2
 * in between; that value switches on the floating list and holds back refreshes from the record.
 * During editing the clerk's changes stay in the boxes, and the record takes them after a
 * successful save. The two initialisations change the stored rows on the server and then read the
 * result back.
 */
#include "time/daily/frmC_PontZi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "schema/StepsTimeDaily.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "shell/UnitSettingValues.h"
#include "time/daily/DayBoxes.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timedaily {

namespace {

const QString kCaption = QStringLiteral(" Pontaj zilnic");
const QString kOverwrite = QStringLiteral("Atentie, datele actuale vor fi suprascrise ...");
const QString kDayKeys = QStringLiteral("012345678BCEFGIKLONSX");
// Entries are key-text pairs, and the key is what ends up in a day box. The first entry shows key
// 0 as a blank. This list and the range list hold the same keys, so a code filled over a range can
// also be selected when its box is entered.
const QString kDayItems = QStringLiteral(
    "0- ;1-1;2-2;3-3;4-4;5-5;6-6;7-7;8-8;CC-CC;CO-CO;CM-CM;EF-EF;FS-FS;Gr-Gr;Iv-Iv;N-N;NA-NA;OC-OC;St-St;ZL-ZL");
const QString kRangeItems = QStringLiteral(
    "0-Nedefinit;1-1 ora;2-2 ore;3-3 ore;4-4 ore;5-5 ore;6-6 ore;7-7 ore;8-8 ore;CC-Crest. copil;CO-Conc. odihna;"
    "CM-Conc. med.;EF-Ev. familiale;FS-Fara salar;Gr-Greva;Iv-Invoire;OC-Oblig. cet.;NA-Neangajat;N-Nemotivat;"
    "St-Studii;ZL-Zi libera");
const char* const kWeekdays[7] = {"Lu", "Ma", "Mi", "Jo", "Vi", "Sa", "Du"};
constexpr int kStop = 16;
constexpr int kQuestionNoDefault = 292;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;

// The code totals: box and code.
struct CodeTotal {
    const char* box;
    const char* code;
    const char* caption;
};
// The index in this table ties three things together: PontZiTotals::codes, the DBtx_TCode boxes
// and their captions. Reordering one without the others puts counts under the wrong caption. Gr
// and ZL can be chosen in the lists but have no entry here, so they enter no total.
const CodeTotal kCodeTotals[10] = {
    {"DBtx_TFB", "CM", "Conc. medical :"},  {"DBtx_TCO", "CO", "Conc. odihna :"},
    {"DBtx_TNem", "N", "Nemotivate :"},     {"DBtx_TInv", "Iv", "Invoiri :"},
    {"DBtx_TEfam", "EF", "Ev. familiale :"}, {"DBtx_TObl", "OC", "Oblig. cet. :"},
    {"DBtx_TCFS_fv", "FS", "Fara salar :"},  {"DBtx_TStud", "St", "Studii :"},
    {"DBtx_TICop2", "CC", "Crest. copil :"}, {"DBtx_TLipsa", "NA", "Neangajat :"},
};

// VB's Val: the leading number of a text.
double leadingNumber(const QString& text) {
    // Both digit groups may be empty, so the pattern also matches text without a number, and the
    // empty capture converts to 0. "12ab" gives 12, "7,5" gives 7, and "-3" gives 0 because a sign
    // is not accepted.
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]*\\.?[0-9]*)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// Day fields are named by day number without padding: 1 gives "p1", 31 gives "p31".
QString dayName(int day) {
    return QStringLiteral("p%1").arg(day);
}

}  // namespace

PontZiTotals CountPontZi(const QStringList& cells) {
    PontZiTotals t;
    for (const QString& c : cells) {
        // The test compares text, not numbers: "7.5" passes, "8.5" sorts after "8" and is left
        // out, and blanks and letter codes fall outside the range. Rounding happens after each
        // addition, so the order of cells can matter: 7.5 becomes 8, then 8 + 7.5 = 15.5 becomes
        // 16.
        if (c >= QLatin1String("0") && c <= QLatin1String("8")) t.hours = std::nearbyint(t.hours + leadingNumber(c));
        for (int i = 0; i < 10; ++i)
            if (c == QLatin1String(kCodeTotals[i].code)) ++t.codes[i];
    }
    return t;
}

// Creates the widgets and nothing more; the lists, the month layout and the records come with
// Init.
frmC_PontZi::frmC_PontZi(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_PontZi"));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_PontZi::~frmC_PontZi() {
    // The handler captures this form, while the recordset is shared and may outlive it. Without
    // the reset, a later move would call into a destroyed object.
    if (rcsPontZi_) rcsPontZi_->Events().Move = nullptr;
    Host().logDebug(QStringLiteral("frm_PontZi:Form_Terminate"));
}

bool frmC_PontZi::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontZil"), 4);
}

int frmC_PontZi::daysOfMonth() const {
    // Computed from the working month's globals at each call: year 2024, month 2 gives 29. An
    // invalid year or month gives 0, which makes the callers treat all 31 boxes as outside the
    // month.
    return QDate(GCf_A_s, GCf_L_s, 1).daysInMonth();
}

corvalt::Value frmC_PontZi::GetValue(const QString& VarName) {
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Short);
}

// ---- building ----

void frmC_PontZi::buildControls() {
    auto* body = new QHBoxLayout(this);
    DBgr_PontZi = new lattora::DBGrid(this);
    DBgr_PontZi->setObjectName(QStringLiteral("DBgr_PontZi"));
    // Cells are edited through the day boxes, not in the grid itself.
    DBgr_PontZi->setDirectEdit(false);
    DBgr_PontZi->setRecordSelector(true);
    DBgr_PontZi->setHighLightCurrentRow(true);
    DBgr_PontZi->setMultiSelect(false);
    // Lets eventFilter redraw the current employee when the grid gets the focus.
    DBgr_PontZi->installEventFilter(this);
    body->addWidget(DBgr_PontZi, 1);

    auto* right = new QVBoxLayout();
    body->addLayout(right);
    auto* top = new QHBoxLayout();
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // A one-pixel place to park the focus. It stays disabled except inside ModPontZi and
    // ValidPontZi, so Tab does not stop on it.
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->setEnabled(false);
    top->addWidget(ck_ForFocus);
    top->addStretch(1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(lb_LunAn);
    right->addLayout(top);

    daysFrame_ = new QWidget(this);
    days_ = BuildDayBoxes(daysFrame_, QStringLiteral("DBtx_Z"), DBtx_Z, kWeekdays, lb_Zs);
    for (fernholt::DBTextBox* b : DBtx_Z) {
        connect(
            b, &fernholt::DBTextBox::KeyPress, this,
            [this](int16_t& ascii) {
                // The handler changes the key through the reference, and 0 swallows it. That needs
                // the direct connection: the new value must be in place when the signal returns to
                // the box. Backspace passes untouched, and Enter becomes a step to the next
                // control.
                if (ascii == 8) return;
                if (ascii == 13) {
                    ascii = 0;
                    focusNextChild();
                    return;
                }
                // Letters are compared in upper case, so "c" passes as well as "C", while "9" and
                // "." are dropped.
                if (ascii <= 0 || !kDayKeys.contains(QChar(ascii).toUpper())) ascii = 0;
            },
            Qt::DirectConnection);
    }
    // The floating code list: over the day box being edited, never in the layout.
    DBcb_Pon = new fernholt::DBComboBox(daysFrame_);
    DBcb_Pon->setObjectName(QStringLiteral("DBcb_Pon"));
    DBcb_Pon->setVisible(false);
    connect(DBcb_Pon, &fernholt::DBComboBox::Change, this, [this] {
        Host().logDebug(QStringLiteral("DBcb_Pon_Validate"));
        // Changes are ignored when no box lies under the list and while dayEntered is setting the
        // list's starting value. Without placing_, entering a blank day would write "0" into its
        // box before the clerk chose anything.
        if (comboDay_ < 0 || placing_) return;
        const Value id = DBcb_Pon->ID();
        DBtx_Z[comboDay_]->setText(id.isNull() || id.isEmpty() ? QString() : id.toText());
        ShowTotals();
    });
    connect(DBcb_Pon, &fernholt::DBComboBox::RollUp, this, [] { Host().logDebug(QStringLiteral("DBcb_Pon_RollUp")); });
    connect(
        DBcb_Pon, &fernholt::DBComboBox::KeyPress, this,
        [this](int16_t& ascii) {
            if (ascii == 13) {
                ascii = 0;
                focusNextChild();
            }
        },
        Qt::DirectConnection);
    right->addWidget(daysFrame_);

    auto* totals = new QGridLayout();
    // Takes the member pointer by reference, so that the call both creates the box and stores it
    // in the form. The boxes are disabled because their contents are computed or read, not typed.
    auto total = [&](fernholt::DBTextBox*& b, const QString& name, const QString& caption, int row, int col) {
        b = new fernholt::DBTextBox(this);
        b->setObjectName(name);
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setEnabled(false);
        totals->addWidget(b, row, col);
    };
    total(DBtx_OreZi, QStringLiteral("DBtx_OreZi"), QStringLiteral("Ore/zi :"), 0, 0);
    for (int i = 0; i < 2; ++i)
        total(DBtx_TPont[i], WindowControls::ElementName(QStringLiteral("DBtx_TPont"), i),
              i == 0 ? QStringLiteral("Total pontat :") : QString(), 0, 1 + i);
    auto* dc = new QLabel(QStringLiteral("din care :"), this);
    dc->setObjectName(QStringLiteral("lb_dc"));
    totals->addWidget(dc, 1, 0);
    for (int i = 0; i < 2; ++i)
        total(DBtx_TEfLuc[i], WindowControls::ElementName(QStringLiteral("DBtx_TEfLuc"), i),
              i == 0 ? QStringLiteral("Efectiv lucrat :") : QString(), 1, 1 + i);
    for (int i = 0; i < 10; ++i)
        total(DBtx_TCode[i], QLatin1String(kCodeTotals[i].box), QLatin1String(kCodeTotals[i].caption), 2 + i, 1);
    right->addLayout(totals);

    auto* range = new QHBoxLayout();
    for (int i = 0; i < 2; ++i) {
        DBtx_Data[i] = new fernholt::DBTextBox(this);
        DBtx_Data[i]->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_Data"), i));
        DBtx_Data[i]->setCaption(i == 0 ? QStringLiteral("De la :") : QStringLiteral("Pana la :"));
        // Limits typing to a day number of at most two digits; whether the day exists in the month
        // is checked in ExecInterval.
        DBtx_Data[i]->setNumberOnly(true);
        DBtx_Data[i]->setMaxLength(2);
        range->addWidget(DBtx_Data[i]);
    }
    ck_SiInZL = new QCheckBox(QStringLiteral("Si in SL"), this);
    ck_SiInZL->setObjectName(QStringLiteral("ck_SiInZL"));
    range->addWidget(ck_SiInZL);
    DBcb_Pontaj = new fernholt::DBComboBox(this);
    DBcb_Pontaj->setObjectName(QStringLiteral("DBcb_Pontaj"));
    range->addWidget(DBcb_Pontaj);
    Bt_Exec = new QPushButton(QStringLiteral("Executa"), this);
    Bt_Exec->setObjectName(QStringLiteral("Bt_Exec"));
    connect(Bt_Exec, &QPushButton::clicked, this, [this] { ExecInterval(); });
    range->addWidget(Bt_Exec);
    right->addLayout(range);
    right->addStretch(1);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus changes during construction and the first load must not open the floating list, so
        // they are ignored until Init sets this flag.
        if (!built_) return;
        // Leaving is handled before entering: comboLeft has to store the old day's code before
        // dayEntered points comboDay_ at a new one. Moves between the list's own child widgets do
        // not count as leaving. A null target, as when the application loses the focus, does.
        if (old && DBcb_Pon->isAncestorOf(old) && !(now && DBcb_Pon->isAncestorOf(now))) comboLeft();
        if (!now) return;
        for (int i = 0; i < 31; ++i)
            if (DBtx_Z[i]->isAncestorOf(now) || DBtx_Z[i] == now) {
                dayEntered(i);
                break;
            }
    });
}

void frmC_PontZi::layoutDays() {
    PlaceDayBoxes(days_, DBtx_Z, GCf_A_s, GCf_L_s);
    // Clears the boxes beyond the month's end, box 31 in a month of 30 days, so that no text from
    // a longer month remains to be counted.
    for (int d = daysOfMonth() + 1; d <= 31; ++d) DBtx_Z[d - 1]->setText(QString());
}

bool frmC_PontZi::Init() {
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de pontaj..."));
        // With no record loaded yet, browseSet hides the actions that need rows; load shows them
        // again once it finds some.
        modEdit_ = -1;
        browseSet();
        setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
        DBcb_Pon->setListItems(kDayItems);
        DBcb_Pontaj->setListItems(kRangeItems);
        layoutDays();
        lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          (InArh ? QStringLiteral(" (A) ") : QString()));
        EnableEdit(false);
        load();
        // Set after load, so the focus handler starts working when the boxes and lists are filled.
        // An error earlier in the first Init leaves it false.
        built_ = true;
        FinishLoad();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de pontaj zilnic finalizata..."));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei de pontaj zilnic - Ofrm_PontZi::Init"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei de pontaj zilnic"), e.numberAndDescription(),
                           kStop, kTitle);
        return false;
    }
}

void frmC_PontZi::load() {
    // The old recordset may still be held elsewhere, for instance by the grid. Its handler is
    // removed first, so that a move in it no longer redraws this form.
    if (rcsPontZi_) rcsPontZi_->Events().Move = nullptr;
    rcsPontZi_ = mod_PontZi::GetRcsPontZi();
    // A null recordset and an empty one are treated alike: blank boxes, mode -1, and the actions
    // that need a row hidden.
    const bool rows = rcsPontZi_ && !rcsPontZi_->IsEmpty();
    if (rows) {
        rcsPontZi_->MoveFirst();
        ShowPontZi(1);
        modEdit_ = 0;
    } else {
        ShowPontZi(0);
        modEdit_ = -1;
    }
    // InitOm stays visible even without rows; the other two follow the presence of rows. The
    // Contains test skips actions that are not in the current set.
    for (const char* a : {"actModific", "actInitOm", "actInitTot"})
        if (Actions()->Contains(QLatin1String(a))) Actions()->Item(QLatin1String(a))->setVisible(rows || QLatin1String(a) == QLatin1String("actInitOm"));
    Actions()->show();
    SetModeColors();
    if (rcsPontZi_) {
        // Captions and hidden columns are set on the fields before the grid is bound to them.
        PrepRcsPontZi();
        DBgr_PontZi->setDBDataSource(rcsPontZi_);
        // Attached last, after MoveFirst and the binding, so positioning the new recordset does
        // not run it. For the same reason the first row and its totals are shown by direct calls
        // in this method.
        rcsPontZi_->Events().Move = [this] {
            ShowPontZi(1);
            ShowTotals();
        };
    }
    ShowTotals();
}

void frmC_PontZi::PrepRcsPontZi() {
    auto fields = rcsPontZi_->Fields();
    const auto& name = fields->Item(QStringLiteral("Nume_Pren"));
    name->setCaption(QStringLiteral("Nume si prenume"));
    name->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(3500)));
    fields->Item(QStringLiteral("Marca"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(700)));
    static const QStringList kHidden{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                                     QStringLiteral("Ore_Zi"), QStringLiteral("Lkd"), QStringLiteral("Oper")};
    for (const auto& f : *fields)
        if (kHidden.contains(f->Name(), Qt::CaseInsensitive)) f->setVisible(false);
    // The days are hidden as grid columns because the boxes show them; the fields themselves must
    // remain, since the boxes are filled from them.
    for (int d = 1; d <= 31; ++d) {
        const auto& f = fields->Item(dayName(d));
        f->setCaption(QString::number(d));
        f->setVisible(false);
    }
    rcsPontZi_->setCacheUpdate(true);
}

void frmC_PontZi::browseSet() {
    wfActions* acts = Actions();
    // Holds back action events while the set is cleared and rebuilt. The method ends with events
    // enabled whatever their state on entry, so a caller that wants them off must disable them
    // again.
    acts->DisableEvents = true;
    acts->Clear();
    const bool rows = rcsPontZi_ && !rcsPontZi_->IsEmpty();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, rows);
    acts->Append(QStringLiteral("actInitOm"), 113, QStringLiteral("InitOm"), false, true, true);
    acts->Append(QStringLiteral("actInitTot"), 114, QStringLiteral("InitToti"), false, true, rows);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PontZi::SetModeColors() {
    // The colour depends on modEdit_, so callers set the mode first and call this afterwards.
    const int32_t c = modGenerals::RowColor(modEdit_);
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(modEdit_));
    setPalette(p);
    setAutoFillBackground(true);
    for (fernholt::DBTextBox* b : DBtx_Z) b->setBackColor(corvalt::widgets::OleColor(c));
    for (fernholt::DBTextBox* b : {DBtx_OreZi, DBtx_TPont[0], DBtx_TPont[1], DBtx_TEfLuc[0], DBtx_TEfLuc[1],
                                   DBtx_Data[0], DBtx_Data[1]})
        b->setBackColor(corvalt::widgets::OleColor(c));
    for (fernholt::DBTextBox* b : DBtx_TCode) b->setBackColor(corvalt::widgets::OleColor(c));
    for (fernholt::DBComboBox* b : {DBcb_Pon, DBcb_Pontaj}) b->setBackColor(corvalt::widgets::OleColor(c));
}

void frmC_PontZi::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBgr_PontZi->setFocus();
}

// ---- the record and the boxes ----

int32_t frmC_PontZi::currentMarca() const {
    // 0 stands for "no current row". The same value means every employee in runInit, so callers
    // must test it before passing it on.
    if (!rcsPontZi_ || rcsPontZi_->Eof() || rcsPontZi_->Bof()) return 0;
    return rcsPontZi_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
}

void frmC_PontZi::ShowPontZi(int flag) {
    const bool row = flag != 0 && rcsPontZi_ && !rcsPontZi_->Eof() && !rcsPontZi_->Bof();
    const int n = daysOfMonth();
    for (int d = 1; d <= 31; ++d) {
        QString text = QStringLiteral(" ");
        if (row) {
            const Value v = rcsPontZi_->Fields()->Item(dayName(d))->Value();
            text = (v.isNull() || v.isEmpty()) ? QString() : v.toText();
            // A stored "0" is shown as one blank, and a null cell as empty text: cells "0", "8"
            // and null appear as " ", "8" and "". Days past the month's end are emptied below
            // whatever the record holds.
            if (text == QLatin1String("0")) text = QStringLiteral(" ");
        }
        DBtx_Z[d - 1]->setText(d <= n ? text : QString());
    }
    DBtx_OreZi->setText(row ? rcsPontZi_->Fields()->Item(QStringLiteral("Ore_Zi"))->Value().toText()
                            : QStringLiteral("0"));
}

void frmC_PontZi::PutPontZiInRcs() {
    if (!rcsPontZi_ || rcsPontZi_->Eof() || rcsPontZi_->Bof()) return;
    for (int d = 1; d <= 31; ++d) {
        const QString t = DBtx_Z[d - 1]->Text();
        // Reverses the blank shown by ShowPontZi: a box that is empty or holds spaces goes back as
        // "0". The days after the month's end are empty boxes, so they become "0" too.
        rcsPontZi_->Fields()->Item(dayName(d))->setValue(t.trimmed().isEmpty() ? Value(QStringLiteral("0")) : Value(t));
    }
}

void frmC_PontZi::showImage(const shell::RowImage& row) {
    // An empty row image, as after a failed read, leaves the record and the boxes as they were.
    if (!rcsPontZi_ || rcsPontZi_->Eof() || rcsPontZi_->Bof() || row.empty()) return;
    for (int d = 1; d <= 31; ++d) {
        const QString t = mod_PontZi::StoredCell(row, d);
        rcsPontZi_->Fields()->Item(dayName(d))->setValue(t.isEmpty() ? Value(QStringLiteral("0")) : Value(t));
    }
    // The boxes are filled from the record just written, not from the image, so both show the same
    // conversion of zeros and blanks.
    ShowPontZi(1);
}

void frmC_PontZi::showRow(const std::shared_ptr<stravon::DBRecordset>& row) {
    if (!rcsPontZi_ || rcsPontZi_->Eof() || rcsPontZi_->Bof()) return;
    for (int d = 1; d <= 31; ++d) {
        // The caller must pass a non-null recordset standing on a row; InitOm checks this before
        // calling.
        const Value v = row->Fields()->Item(dayName(d))->Value();
        const QString t = (v.isNull() || v.isEmpty()) ? QString() : v.toText();
        rcsPontZi_->Fields()->Item(dayName(d))->setValue(t.isEmpty() ? Value(QStringLiteral("0")) : Value(t));
    }
    ShowPontZi(1);
}

void frmC_PontZi::EnableEdit(bool enabled) {
    // The grid is locked while the boxes are open. This keeps the current record fixed, so the
    // employee found by currentMarca at saving is the one whose cells were edited.
    DBgr_PontZi->setEnabled(!enabled);
    // The floating list stays enabled in both modes; what controls its use is its visibility,
    // which dayEntered and comboLeft switch.
    DBcb_Pon->setEnabled(true);
    for (fernholt::DBTextBox* b : DBtx_Z) b->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{DBtx_Data[0], DBtx_Data[1], ck_SiInZL, DBcb_Pontaj, Bt_Exec})
        w->setEnabled(enabled);
}

void frmC_PontZi::ShowTotals() {
    QStringList cells;
    // Counts what the boxes show, not the record, so unsaved changes are included.
    for (fernholt::DBTextBox* b : DBtx_Z) cells << b->Text();
    const PontZiTotals t = CountPontZi(cells);
    DBtx_TPont[0]->setText(QStringLiteral("0"));
    DBtx_TEfLuc[0]->setText(QString::number(t.hours));
    for (int i = 0; i < 10; ++i) DBtx_TCode[i]->setText(QString::number(t.codes[i]));
}

// ---- the floating list ----

void frmC_PontZi::dayEntered(int index) {
    // The index starts at 0, so in a month of 30 days index 29 is the last accepted and 30 is
    // refused. Outside editing a box keeps its own display.
    if (modEdit_ != 2 || index >= daysOfMonth()) return;
    fernholt::DBTextBox* b = DBtx_Z[index];
    comboDay_ = index;
    DBcb_Pon->setGeometry(b->geometry());
    const QString t = b->Text();
    placing_ = true;
    // A blank box selects key "0", the list's blank entry.
    DBcb_Pon->setID(Value(t.trimmed().isEmpty() ? QStringLiteral("0") : t));
    placing_ = false;
    DBcb_Pon->setVisible(true);
    DBcb_Pon->raise();
    // Puts the list right after this box in the tab chain, ahead of whatever followed the box. Tab
    // or Enter in the list then goes on to the following control, and when that is another day
    // box, the focus handler moves the list there.
    QWidget::setTabOrder(b, DBcb_Pon);
    b->setVisible(false);
    DBcb_Pon->setFocus();
    ShowTotals();
}

void frmC_PontZi::comboLeft() {
    const int index = comboDay_;
    // Cleared before anything else changes. Change events raised while the list is being closed
    // then find no box to write to, and a second call does not store the value twice.
    comboDay_ = -1;
    if (index >= 0 && index < daysOfMonth()) {
        DBtx_Z[index]->setText(DBcb_Pon->Value());
        DBtx_Z[index]->setVisible(true);
    }
    DBcb_Pon->setVisible(false);
    ShowTotals();
}

bool frmC_PontZi::eventFilter(QObject* watched, QEvent* event) {
    // While a row is being edited this refresh must not run, because it would overwrite the
    // unsaved boxes with the record.
    if (watched == DBgr_PontZi && event->type() == QEvent::FocusIn && rcsPontZi_ && !rcsPontZi_->Eof() &&
        modEdit_ != 2) {
        ShowPontZi(1);
        ShowTotals();
    }
    return wfForm::eventFilter(watched, event);
}

// ---- the actions ----

void frmC_PontZi::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModific")) {
        ModPontZi();
    } else if (name == QLatin1String("actInitOm")) {
        InitOm();
    } else if (name == QLatin1String("actInitTot")) {
        InitTot();
    } else if (name == QLatin1String("actValid")) {
        ValidPontZi();
    } else if (name == QLatin1String("actRenunt")) {
        RenuntPontZi();
    } else if (name == QLatin1String("actCancel")) {
        // Events are turned off so that no further action runs while the window closes. The early
        // return also skips the activation at the end, which would bring a closing window forward.
        Actions()->DisableEvents = true;
        close();
        return;
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_PontZi::ModPontZi() {
    if (!canWrite() || !rcsPontZi_ || rcsPontZi_->Eof()) return;
    // The clerk edits the row as it is stored now, not as the grid read it: the
    // save asks when another clerk or program changes it meanwhile.
    watched_ = mod_PontZi::DailyRow(GCf_A_s, GCf_L_s, currentMarca());
    try {
        // Replaces the stored image for this employee. On failure the error is logged and editing
        // still opens; showImage ignores an empty image, so the cells already loaded from the
        // grid's recordset stay in view.
        watched_.read = shell::ReadRow(watched_.table, watched_.where);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la citirea pontajului zilnic - frmC_PontZi::ModPontZi"),
                        e.numberAndDescription());
    }
    showImage(watched_.read);
    // Moves the focus off the grid before EnableEdit disables it. The box has to be enabled first,
    // since a disabled widget cannot take the focus.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    modEdit_ = 2;
    SetModeColors();
    EnableEdit(true);
    Actions()->SetEditActions(QStringLiteral("actValid"));
    Actions()->show();
    // Needs both earlier steps: the box must be enabled to receive the focus, and modEdit_ must
    // already be 2, or dayEntered would not open the list over day 1.
    DBtx_Z[0]->setFocus();
    ck_ForFocus->setEnabled(false);
}

bool frmC_PontZi::ValidPontZi() {
    if (modEdit_ != 2) return false;
    // Taking the focus away makes the focus handler close the list and store its value in the box.
    // The comboDay_ test below does the same when no focus change was reported, so the cells are
    // read after the last choice has reached its box.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    if (comboDay_ >= 0) comboLeft();
    QStringList cells;
    const int n = daysOfMonth();
    // A day the clerk left goes back as stored; the days after the month's last are
    // emptied.
    const auto shown = [](const QString& stored) {
        // Must give the same text the box received when editing began, or an untouched day would
        // look changed. showImage turns an empty cell into "0", and ShowPontZi turns "0" into one
        // blank; both cases are therefore a blank here.
        return stored.isEmpty() || stored == QLatin1String("0") ? QStringLiteral(" ") : stored;
    };
    // A row not read for this employee is written as the boxes hold it.
    if (watched_.where != mod_PontZi::DailyRow(GCf_A_s, GCf_L_s, currentMarca()).where)
        watched_ = mod_PontZi::DailyRow(GCf_A_s, GCf_L_s, currentMarca());
    for (int d = 1; d <= 31; ++d) {
        const QString box = DBtx_Z[d - 1]->Text();
        // The list has 31 entries in each month, with day d at index d - 1.
        cells << (d <= n ? mod_PontZi::CellToWrite(watched_.read, d, box, box, shown) : QString());
    }
    const QString name = rcsPontZi_->Fields()->Item(QStringLiteral("Nume_Pren"))->Value().toText().trimmed();
    const mod_PontZi::DailySave outcome = mod_PontZi::UpdPontZiOm(watched_, currentMarca(), cells, name);
    const bool saved = outcome != mod_PontZi::DailySave::NotSaved;
    // When nothing was saved, the boxes stay open with the clerk's entries and the mode remains 2,
    // so he can try again or give up.
    if (saved) {
        EnableEdit(false);
        // Over another's save the row is shown as saved: his days with this clerk's.
        if (outcome == mod_PontZi::DailySave::SavedOverOthers)
            showImage(watched_.read);
        else
            PutPontZiInRcs();
        modEdit_ = 0;
        SetModeColors();
        browseSet();
        DBgr_PontZi->setFocus();
    }
    ck_ForFocus->setEnabled(false);
    return saved;
}

void frmC_PontZi::RenuntPontZi() {
    // The list is closed before the boxes are refilled. In the other order its abandoned code
    // would land in the box after the record's value had been restored.
    if (comboDay_ >= 0) comboLeft();
    EnableEdit(false);
    // The record was last written when editing began, from the stored row if that was read, and
    // box changes do not reach it before a save. Redrawing from it therefore discards the edits.
    ShowPontZi(1);
    modEdit_ = 0;
    SetModeColors();
    browseSet();
    // Comes after the grid is enabled and the mode reset: a disabled grid would not take the
    // focus, and the event filter refreshes the totals only outside mode 2.
    DBgr_PontZi->setFocus();
}

void frmC_PontZi::ExecInterval() {
    const int first = int(leadingNumber(DBtx_Data[0]->Text()));
    const int last = int(leadingNumber(DBtx_Data[1]->Text()));
    const int n = daysOfMonth();
    // In a month of 30 days, 5 to 12 passes, while 12 to 5 and 5 to 31 are refused. An empty box
    // reads as 0 and is refused too.
    if (!(first > 0 && first <= last && last <= n)) {
        wfCommon::MsgBoxEx(QStringLiteral("Interval incorect ..."), QString(), kStop, kTitle);
        return;
    }
    const Value id = DBcb_Pontaj->ID();
    // With nothing selected the code is empty, so the chosen days are cleared.
    const QString code = id.isNull() || id.isEmpty() ? QString() : id.toText();
    try {
        for (int d = first; d <= last; ++d) {
            if (!ck_SiInZL->isChecked()) {
                auto rs = DBConn->Execute(QStringLiteral("SELECT TipZ FROM ") + DBUtils::MonthTable(QStringLiteral("CaLun")) +
                                          QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Ziua=%4")
                                              .arg(CCod_Unit)
                                              .arg(GCf_A_s)
                                              .arg(GCf_L_s)
                                              .arg(d));
                // With the check box off, a day is filled only if its calendar row exists and has
                // TipZ above 0; a missing row counts as a day to skip. With the box on, no query
                // is made and the whole range is filled.
                if (!rs || rs->Eof() || rs->Fields()->Item(QStringLiteral("TipZ"))->Value().toInt32() <= 0) continue;
            }
            // Changes the box and nothing else; the code is stored when the clerk validates. If a
            // later day's query fails, the days already filled keep the new code.
            DBtx_Z[d - 1]->setText(code);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la completarea intervalului - Ofrm_PontZi::ExecInterval"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la completarea intervalului ..."), e.numberAndDescription(), kStop,
                           kTitle);
    }
}

// The two confirmations of an initialisation; a No says so.
bool frmC_PontZi::confirmInit(const QString& who) {
    // The second question is asked only after a Yes to the first, and a No to either ends in the
    // message below.
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti initializarea pontajului zilnic pentru ") + who + QStringLiteral(" ?"),
                           kOverwrite, kQuestionNoDefault, kTitle) == kIdYes &&
        wfCommon::MsgBoxEx(QStringLiteral("Sigur initializati pontajului zilnic pentru ") + who + QStringLiteral(" ?"),
                           kOverwrite, kQuestionNoDefault, kTitle) == kIdYes) {
        // The progress display is left on when this returns true, so the caller has to hide it on
        // each way out, including refusal and error.
        wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Asteptati, se initializeaza pontajul zilnic pt. ") +
                                                 who + QStringLiteral(" ..."));
        return true;
    }
    wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la initializarea pontajului zilnic pentru ") + who +
                           QStringLiteral(" ..."),
                       QString(), kInformation, kTitle);
    return false;
}

// The server initialisation of the employee (0: every employee) in a transaction;
// The server's initialisation of `marca` (0: every employee) in a transaction of its own
// through the month's door, as every other write of the month: refused (the month held
// by a closing, or closed meanwhile), the clerk told and false, nothing written.
bool frmC_PontZi::runInit(int32_t marca) {
    shell::MonthSave save;
    if (!save.Begin(kTitle)) return false;
    stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
                              Value(int32_t(marca)), Value(int32_t(0))};
    // The arguments go by position: unit, year, month, employee, then 0. An error here skips the
    // commit and is reported by the calling action.
    stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::daily::kInitPontZi), args);
    save.Commit();
    return true;
}

void frmC_PontZi::InitOm() {
    // Refused during editing, since the result would replace the unsaved boxes.
    if (!canWrite() || modEdit_ == 2) return;
    const int32_t marca = currentMarca();
    // This stop is essential: passed on to runInit, 0 would initialise every employee instead of
    // one.
    if (marca == 0) return;  // no employee in the grid
    const QString who = QStringLiteral("marca %1").arg(marca);
    if (!confirmInit(who)) return;
    try {
        if (!runInit(marca)) {
            wfZorvexInterface::Wrk().HideProgress();
            return;
        }
        // Reads back this one row after the commit instead of reloading the recordset, so the grid
        // keeps its place on the employee.
        const auto row = DBConn->Execute(QStringLiteral("SELECT * FROM pPontZi WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 "
                                                        "AND Marca=%4")
                                             .arg(CCod_Unit)
                                             .arg(GCf_A_s)
                                             .arg(GCf_L_s)
                                             .arg(marca));
        if (!row || row->Eof()) {
            wfCommon::MsgBoxEx(QStringLiteral("Marca %1 negasita in CaLun ...").arg(marca), QString(), kInformation, kTitle);
            // Blanks the boxes alone; the record behind the grid keeps its earlier cells.
            for (fernholt::DBTextBox* b : DBtx_Z) b->setText(QStringLiteral(" "));
            DBtx_OreZi->setText(QStringLiteral("0"));
        } else {
            showRow(row);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea pontajului zilnic pt. ") + who +
                            QStringLiteral(" - Ofrm_PontZi::InitTot"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea pontajului zilnic pt. ") + who,
                           e.numberAndDescription(), kStop, kTitle);
    }
    wfZorvexInterface::Wrk().HideProgress();
}

void frmC_PontZi::InitTot() {
    if (!canWrite() || modEdit_ == 2) return;
    const QString who = QStringLiteral("toti angajatii");
    if (!confirmInit(who)) return;
    Actions()->DisableEvents = true;
    try {
        if (!runInit(0)) {
            wfZorvexInterface::Wrk().HideProgress();
            Actions()->DisableEvents = false;
            return;
        }
        // Detaches the grid before load replaces the recordset it was showing. The reload starts
        // again at the first employee.
        DBgr_PontZi->setDBDataSource(nullptr);
        load();
        browseSet();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea pontajului zilnic pt. toti angajatii - Ofrm_PontZi::InitTot"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea pontajului zilnic pt. toti angajatii"),
                           e.numberAndDescription(), kStop, kTitle);
    }
    wfZorvexInterface::Wrk().HideProgress();
    // Also covers the error path, where browseSet may not have run to enable the events again.
    Actions()->DisableEvents = false;
}

}  // namespace corvalt::time::timedaily
