/*
 * Shows and edits the employer's figures for the monthly health insurance declarations, either for
 * the total (code 255) or for one health fund. Init fixes the period, then FormLoad and
 * PrepMacheta lay out the tabs, read the rows and fill the boxes. The boxes are the working copy:
 * ShowValues fills them from row3c_ and rowA1_, the calculation routines read and write them as
 * text, and ValAtor gathers them for the save. period_ decides which boxes exist and which
 * formulas apply, so it has to be set before anything is laid out. state_ separates viewing from
 * editing, and loaded_ holds back the change handlers until the first fill is done. watch_ keeps
 * the stored rows as last read, so that a save can notice a change made elsewhere.
 */
#include "declarations/frmC_DeclAsS3.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclAsS3Model.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsS3.h"
#include "pay/myModSFTax.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "platform/widgets/OleColor.h"
#include "platform/value/Error.h"
#include "shell/AccountBox.h"
#include "shell/BoxTexts.h"
#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using namespace declass3;

using corvalt::Currency;
using corvalt::Value;

// Hooks shared by all instances, through which openNeighbour reaches the lists and export windows.
// The arguments are the fund code and the widget to use as owner. A hook left unset leads to a
// "not available" notice.
std::function<void(int32_t, QWidget*)> frmC_DeclAsS3::OpenLists;
std::function<void(int32_t, QWidget*)> frmC_DeclAsS3::OpenExport;

namespace {

// Months are counted as year * 12 + month, so periods compare as plain integers: 2006 * 12 + 1 =
// 24073 and 2007 * 12 + 8 = 24092. period_ must use the same count.
constexpr int k2006L01 = 24073;
constexpr int k2007L08 = 24092;
constexpr int k2007L10 = 24094;

QString textOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Meant for number boxes, which should show 0 rather than stay blank. Null, empty and
// unconvertible values all become "0", so no error escapes while the boxes are being filled.
QString numberText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    try {
        return v.toCurrency().toString();
    } catch (const corvalt::Error&) {
        return QStringLiteral("0");
    }
}

// The leading number of a box's text ("12abc" is 12); an empty text is 0.
Currency leading(const QString& text) {
    // Leading spaces, a minus sign and one decimal part after a point or comma are accepted, and
    // whatever follows is ignored. Text that does not start with a number, such as "abc", gives 0.
    static const QRegularExpression re(QStringLiteral("^\\s*(-?\\d+(?:[.,]\\d+)?)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return Currency();
    try {
        return Currency::parse(m.captured(1));
    } catch (const corvalt::Error&) {
        return Currency();
    }
}

// A box's number read strictly: empty is 0, any other text that is not a number raises 13.
Currency strict(const QString& text, const QString& box) {
    // Used where a mistyped amount must stop the calculation or the save instead of counting as 0,
    // which is what leading() would make of it. The box name goes into the message so the user can
    // find the entry.
    const QString t = text.trimmed();
    if (t.isEmpty()) return Currency();
    try {
        return Currency::parse(t);
    } catch (const corvalt::Error&) {
        throw corvalt::Error(13, QStringLiteral("frmC_DeclAsS3"),
                             QStringLiteral("Valoare nenumerica in ") + box + QStringLiteral(": ") + t);
    }
}

bool hasFlag(const Value& v) {
    // Any non-zero number counts as set, so -1 works as well as 1. Null and non-numeric values
    // count as not set.
    return v.isNumeric() && v.toDouble() != 0;
}

}  // namespace

frmC_DeclAsS3::frmC_DeclAsS3(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DeclAsS3"));
    setWindowTitle(QStringLiteral("Declaratii AsS"));
    buildControls();
}

frmC_DeclAsS3::~frmC_DeclAsS3() {
    Host().logDebug(QStringLiteral("frm_AsS3c:Form_Terminate"));
}

void frmC_DeclAsS3::OpenFrom(QWidget* owner) {
    // The window belongs to this routine. It is shown only if Init succeeded and is deleted in
    // either case once ShowModal has returned.
    auto* w = new frmC_DeclAsS3();
    if (w->Init()) w->ShowModal(owner);
    delete w;
}

fernholt::DBCheckBox* frmC_DeclAsS3::check(const char* name) const {
    // Gives null when the name is unknown or belongs to another kind of control. Callers use the
    // result directly, so they must pass the name of an existing check box.
    return qobject_cast<fernholt::DBCheckBox*>(control(QLatin1String(name)));
}

fernholt::DBTextBox* frmC_DeclAsS3::box(const char* name) const {
    return qobject_cast<fernholt::DBTextBox*>(control(QLatin1String(name)));
}

QString frmC_DeclAsS3::text(const QString& name) const {
    // A missing box reads as empty text, and setText ignores one in the same way. A misspelt name
    // therefore shows up as an empty or zero figure, not as an error.
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(control(name))) return t->Text();
    return QString();
}

void frmC_DeclAsS3::setText(const QString& name, const QString& t) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(name))) b->setText(t);
}

// Builds the widgets in code: the fixed ones by hand, the rest from the kControls table. Widgets
// are entered in controls_ under their names, and the other methods look them up by those names,
// so a renamed control must be renamed there too.
void frmC_DeclAsS3::buildControls() {
    auto* body = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(QStringLiteral("Date pentru declaratii angajator - A3c / CM1"), this);
    title->setObjectName(QStringLiteral("lb_Decl"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(lb_LunAn);
    body->addLayout(head);
    auto* choice = new QHBoxLayout();
    auto* lbTotal = new QLabel(QStringLiteral("Declaratie totalizatoare :"), this);
    lbTotal->setObjectName(QStringLiteral("lb_Total"));
    DBck_Total = new fernholt::DBCheckBox(this);
    DBck_Total->setObjectName(QStringLiteral("DBck_Total"));
    DBcb_CAsS = new fernholt::DBComboBox(this);
    DBcb_CAsS->setObjectName(QStringLiteral("DBcb_CAsS"));
    DBcb_CAsS->setCaption(QStringLiteral("Detaliu pe casa de sanatate :"));
    choice->addWidget(lbTotal);
    choice->addWidget(DBck_Total);
    choice->addWidget(DBcb_CAsS, 1);
    body->addLayout(choice);
    controls_.insert(QStringLiteral("DBck_Total"), DBck_Total);
    controls_.insert(QStringLiteral("DBcb_CAsS"), DBcb_CAsS);
    tst_Ator = new QTabBar(this);
    tst_Ator->setObjectName(QStringLiteral("tst_Ator"));
    tst_Ator->addTab(QStringLiteral("&1. Date anexa 3c"));
    tst_Ator->addTab(QStringLiteral("&2. Date anexa CM1"));
    tst_Ator->addTab(QStringLiteral("&3. Date suplimentare"));
    body->addWidget(tst_Ator);
    // One grid layout per tab, with the next free row of each kept in rows. Everything placed on a
    // tab must advance that counter, or two widgets would share a cell.
    QGridLayout* grids[3];
    int rows[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        pct_Decl[i] = new QWidget(this);
        pct_Decl[i]->setObjectName(QStringLiteral("pct_Decl(%1)").arg(i));
        pct_Decl[i]->setAutoFillBackground(true);
        grids[i] = new QGridLayout(pct_Decl[i]);
        controls_.insert(pct_Decl[i]->objectName(), pct_Decl[i]);
        body->addWidget(pct_Decl[i]);
    }
    // The sick-leave groups of tab 2: five rows of four figures.
    auto* det = new QWidget(pct_Decl[1]);
    det->setObjectName(QStringLiteral("pct_DetFB"));
    auto* dg = new QGridLayout(det);
    const char* heads[] = {"Din care - Explicatii", "Nr. cazuri", "Zile prestatii Total", "Zile prestatii FNUASS",
                           "Suma din FNUASS"};
    for (int j = 0; j < 5; ++j) dg->addWidget(new QLabel(QLatin1String(heads[j]), det), 0, j);
    const char* expl[] = {"1. Incapacitate temporara de munca :", "2. Prevenire imbolnaviri :",
                          "3. Sarcina si lauzie :", "4. Ingrijire copil bolnav :", "5. Risc maternal :"};
    const std::pair<const char*, int> cols[] = {{"DBtx_NrCaz", 5}, {"DBtx_TotZPrest", 4}, {"DBtx_ZPrestFNU", 4},
                                                {"DBtx_SumFNU", 12}};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QLatin1String(expl[i]), det);
        l->setObjectName(QStringLiteral("lb_Expl(%1)").arg(i));
        dg->addWidget(l, i + 1, 0);
        for (int j = 0; j < 4; ++j) {
            // These boxes are created disabled and are filled by ShowValues from the A1 row. The
            // names carry the group index: the first column of the third group is DBtx_NrCaz(2).
            // Grid row 0 holds the headings, hence i + 1.
            auto* b = new fernholt::DBTextBox(det);
            b->setMaxLength(int16_t(cols[j].second));
            b->setNumberOnly(true);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(cols[j].first)).arg(i));
            b->setEnabled(false);
            controls_.insert(b->objectName(), b);
            dg->addWidget(b, i + 1, j + 1);
        }
    }
    controls_.insert(det->objectName(), det);
    QMap<QString, QGridLayout*> frameGrids;
    QMap<QString, int> frameRows;
    // The grid and its next row where a control goes: its tab's, or its frame's in the
    // tab, the frame made before its first control.
    auto gridOf = [&](const Control& c) -> std::pair<QGridLayout*, int*> {
        const QString frameName = QLatin1String(c.group);
        // The row counter is returned as a pointer, so that the caller's increment moves the next
        // control of the same tab or frame one row down.
        if (frameName.isEmpty()) return {grids[c.page], &rows[c.page]};
        if (!frameGrids.contains(frameName)) {
            QString caption;
            for (const auto& [n, cap] : kFrames)
                if (frameName == QLatin1String(n)) caption = QLatin1String(cap);
            auto* frame = new QGroupBox(caption, pct_Decl[c.page]);
            frame->setObjectName(frameName);
            frameGrids.insert(frameName, new QGridLayout(frame));
            frameRows.insert(frameName, 0);
            // The frame takes one row of its tab, across both columns, at the point where its
            // first control turns up. The order of kControls therefore decides where a frame
            // stands.
            grids[c.page]->addWidget(frame, rows[c.page]++, 0, 1, 2);
            controls_.insert(frameName, frame);
        }
        return {frameGrids.value(frameName), &frameRows[frameName]};
    };
    shell::ControlRowBuilder builder(this, shell::CaptionName::Suffix);
    builder.build(
        kControls, [&](const Control& c) { return gridOf(c).first->parentWidget(); },
        [&](const Control& c, QWidget* w) {
            const QString name = QLatin1String(c.name);
            auto [grid, row] = gridOf(c);
            QLabel* label = builder.caption(c, grid->parentWidget());
            if (c.kind == Kind::Text) {
                auto* b = static_cast<fernholt::DBTextBox*>(w);
                // Focus and key events arrive at the inner editor, not at the surrounding box, so
                // the filter is installed there. The boxName property lets eventFilter tell which
                // box it belongs to.
                if (QWidget* editor = b->getTextBox()) {
                    editor->installEventFilter(this);
                    editor->setProperty("boxName", name);
                }
                if (name == QLatin1String("DBtx_NrFile"))
                    connect(b, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
                        // The key is passed by reference, and setting it to 0 discards it. The box
                        // holds a count that ValAtor converts to an integer, so a sign or a
                        // decimal point has no use in it.
                        if (key == '-' || key == '.') key = 0;
                    });
            }
            grid->addWidget(label, *row, 0);
            grid->addWidget(w, (*row)++, 1);
            controls_.insert(label->objectName(), label);
            controls_.insert(name, w);
            // The groups' table follows the benefits borne by the fund.
            if (name == QLatin1String("DBtx_TotCuantFNU")) grids[1]->addWidget(det, rows[1]++, 0, 1, 2);
        });
    bt_Liste = new QPushButton(QStringLiteral("&Liste"), this);
    bt_Liste->setObjectName(QStringLiteral("bt_Liste"));
    bt_Export = new QPushButton(QStringLiteral("&Export"), this);
    bt_Export->setObjectName(QStringLiteral("bt_Export"));
    auto* ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    controls_.insert(QStringLiteral("ck_ForFocus"), ck_ForFocus);
    body->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ck_ForFocus);
    buttons->addStretch(1);
    buttons->addWidget(bt_Liste);
    buttons->addWidget(bt_Export);
    body->addLayout(buttons);
    // Out of sight under the host: its toolbar does the same work.
    if (!NoHost)
        for (QPushButton* b : {bt_Liste, bt_Export}) {
            // The buttons are squeezed to zero height rather than hidden, because Qt ignores the
            // Alt shortcut of a hidden button.
            b->setMaximumHeight(0);
            b->setFocusPolicy(Qt::NoFocus);
        }
    connect(bt_Liste, &QPushButton::clicked, this, [this] { openNeighbour(true); });
    connect(bt_Export, &QPushButton::clicked, this, [this] { openNeighbour(false); });
    connect(tst_Ator, &QTabBar::currentChanged, this, [this](int) { ShowControls(); });
    connect(DBck_Total, &fernholt::DBCheckBox::Click, this, [this] {
        // PrepMacheta ticks this box itself while loaded_ is still false. Without the guard, the
        // fund change would run before any row had been read.
        if (!loaded_) return;
        DBcb_CAsS->setVisible(!total());
        fundChanged();
    });
    connect(DBcb_CAsS, &fernholt::DBComboBox::Change, this, [this] {
        // With the total ticked, the chosen fund has no effect on the figures, so a change in the
        // list is ignored.
        if (loaded_ && !total()) fundChanged();
    });
    connect(check("DBck_AccFS"), &fernholt::DBCheckBox::Click, this, [this] { accFSChanged(); });
    connect(check("DBck_AccTConCI"), &fernholt::DBCheckBox::Click, this, [this] { accTConCIChanged(); });
    connect(check("DBck_Blocat"), &fernholt::DBCheckBox::Click, this, [this] { blocatChanged(); });
    for (const char* n : {"DBck_Total", "DBck_AccFS", "DBck_AccTConCI", "DBck_Blocat"})
        for (QWidget* inner : control(QLatin1String(n))->findChildren<QWidget*>()) {
            inner->installEventFilter(this);
            inner->setProperty("checkName", QLatin1String(n));
        }
}

// ---- Opening

bool frmC_DeclAsS3::Init() {
    // Must come first: PrepPct, ShowControls and ShowValues, all reached through FormLoad, choose
    // their boxes by this period.
    period_ = modDeclAsS::Period();
    // A failure here does not stop the form from being filled, but it is returned at the end, and
    // OpenFrom then does not show the window.
    const bool ok = modDeclAsS3::PrepareEmployerRecords();
    try {
        if (!FormLoad()) return false;
        // The fund list can wait until after FormLoad, because the first fill is for the total and
        // does not consult the list.
        funds_ = modDeclAsS3::GetRcsCbCAsS();
        DBcb_CAsS->setDBIDField(QStringLiteral("Cod_CAsS"));
        DBcb_CAsS->setDBField(QStringLiteral("Den_CAsS"));
        DBcb_CAsS->setDBSource(funds_);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei angajatorului"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei angajatorului"), e.numberAndDescription(), 16,
                           kTitle, 0);
        return false;
    }
    return ok;
}

bool frmC_DeclAsS3::FormLoad() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor AsS..."));
    // While Loading, neither ModPers nor openNeighbour does anything. PrepMacheta moves the state
    // on to Viewing, even when it fails.
    state_ = Loading;
    bool ok = true;
    try {
        Host().logDebug(QStringLiteral("frm_AsS3c::FormLoad"));
        // showAddress falls back on this code when the stored fund code is empty or unknown, so it
        // must be read before PrepMacheta fills the boxes.
        unitFund_ = modDeclaratii::UnitCountyCode();
        setActionSet(false);
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
        setWindowTitle(QStringLiteral("Declaratii AsS - ") + textOf(GCf_DenUnit).trimmed());
        tst_Ator->setCurrentIndex(0);
        // Called directly because the tab bar sends no change signal when its first tab is already
        // the current one.
        ShowControls();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare"), e.numberAndDescription());
        ok = false;
    }
    // PrepMacheta reports its own errors and returns nothing, so a failed fill does not make
    // FormLoad return false.
    if (ok) PrepMacheta();
    wfZorvexInterface::SetTextLCD(ok ? QStringLiteral("Incarcarea machetei declaratiilor AsS angajator finalizata...")
                                     : QStringLiteral("Eroare la incarcarea machetei declaratiilor AsS angajator..."));
    wfZorvexInterface::SetBusy(false);
    if (ok) FinishLoad();
    return ok;
}

void frmC_DeclAsS3::PrepMacheta() {
    try {
        PrepPct();
        // The Click handler does nothing yet because loaded_ is false, so the fund list has to be
        // hidden here by hand.
        DBck_Total->setValue(1);
        DBcb_CAsS->setVisible(false);
        setText(QStringLiteral("DBtx_BzClcAsSU(0)"), modDeclAsS::GetBzAsSU(255).toString());
        // The order matters from here on: the rows must be read before ShowValues can copy them
        // into boxes, and CalcContribAtor reads its base from those boxes. 255 is the code
        // fundCode() gives for the total.
        readRows(255, true);
        GetConAsig(255);
        ShowValues(1);
        CalcContribAtor();
        // Must be set before setActionSet, which passes it along with the Modific action. The
        // earlier call from FormLoad passed false.
        loaded_ = true;
        setActionSet(false);
        state_ = Viewing;
        EnableControls(false);
        SetStateColor();
        TellHostActive();
        wfZorvexInterface::SetItemState(aCod(), 1);
        CommonObjPropHnd::CenterForm(this);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare"), e.numberAndDescription(), 16, kTitle, 0);
        // After a failed fill the window still counts as loaded and viewing, so the handlers
        // guarded by loaded_ respond to the user.
        loaded_ = true;
        state_ = Viewing;
    }
}

// The layout of the month's period: which rows of tabs 1 and 2 exist.
void frmC_DeclAsS3::PrepPct() {
    const bool detailFrame = period_ >= k2007L10;
    control(QStringLiteral("fr_DetCAsS"))->setVisible(detailFrame);
    // The newest layout is tested first. July 2007 is 24091, below 24092, so it takes the second
    // branch: the check boxes for accepting and blocking remain, while the boxes used from August
    // on are hidden.
    if (period_ >= k2007L08) {
        for (const char* n : {"lb_AccTConCI", "DBck_AccTConCI", "lb_Blocat", "DBck_Blocat"})
            control(QLatin1String(n))->setVisible(false);
    } else if (period_ >= k2006L01) {
        for (const char* n : {"DBtx_TotIndSupFAAMBP", "DBtx_TotConPtCISupFAAMBP", "DBtx_TotConDatFNUASS",
                              "DBtx_Tot_Anter", "DBtx_Compensat"}) {
            control(QLatin1String(n))->setVisible(false);
            // The caption's name is the box's name with its five-character prefix replaced:
            // DBtx_Compensat becomes lb_Compensat.
            control(QStringLiteral("lb_") + QLatin1String(n).mid(5))->setVisible(false);
        }
    } else {
        // For months before 2006 nothing is hidden. The user is only told that the case is not
        // handled, and the fill goes on.
        wfCommon::MsgBoxEx(QStringLiteral("Caz netratat ..."), QStringLiteral("Ofrm_DeclAsS3-PrepPctAxCM1"), 48, kTitle,
                           0);
    }
}

void frmC_DeclAsS3::ShowControls() {
    const int tab = tst_Ator->currentIndex();
    for (int i = 0; i < 3; ++i) pct_Decl[i]->setVisible(i == tab);
    // From October 2007 these four boxes are not shown. Two of them, DBtx_Dato(0) and DBtx_Vir(1),
    // are also held at 0 by ShowValues and accFSChanged.
    if (period_ >= k2007L10)
        for (const char* n : {"DBtx_Dato(0)", "DBtx_Vir(1)", "DBtx_Dato(2)", "DBtx_Vir(2)"}) {
            control(QLatin1String(n))->setVisible(false);
            control(QStringLiteral("lb_") + QLatin1String(n).mid(5))->setVisible(false);
        }
}

// ---- Actions and states

void frmC_DeclAsS3::setActionSet(bool edit) {
    wfActions* a = Actions();
    // Events stay off while the list is emptied and refilled, so nothing reacts to a half-built
    // set of actions. They must be switched on again before the list is shown.
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        a->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
        a->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        a->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, loaded_);
        a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        a->Append(QStringLiteral("actListe"), 124, QStringLiteral("&Liste"), false, true, true);
        a->Append(QStringLiteral("actExport"), 125, QStringLiteral("&Export"), false, true, true);
    }
    a->DisableEvents = false;
    a->show();
}

void frmC_DeclAsS3::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actMod")) {
        ModPers();
    } else if (name == QLatin1String("actValid")) {
        ValAtor();
    } else if (name == QLatin1String("actRenunt")) {
        RenuntMod();
    } else if (name == QLatin1String("actListe")) {
        openNeighbour(true);
    } else if (name == QLatin1String("actExport")) {
        openNeighbour(false);
    } else {
        // Names not handled above, actHelp and actCancel among them, are left to the base class.
        // The routine then returns without touching the window, which may be closing.
        wfForm::Actions_OnExecute(action);
        return;
    }
    // The action may have opened another window or a message, so this one is brought back to the
    // front, provided it is still visible.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

bool frmC_DeclAsS3::total() const {
    return DBck_Total->Value() == 1;
}

int32_t frmC_DeclAsS3::fundCode() const {
    // There are three kinds of result: 255 for the total, the chosen fund's code, or -1 when no
    // fund is chosen. fundChanged stops on a negative code.
    if (total()) return 255;
    const Value id = DBcb_CAsS->ID();
    return id.isNull() || id.isEmpty() ? -1 : int32_t(id.toText().toInt());
}

void frmC_DeclAsS3::openNeighbour(bool lists) {
    // Lists and export open only while viewing, so they are not started in the middle of an edit
    // whose figures have not been stored.
    if (state_ != Viewing) return;
    const auto& open = lists ? OpenLists : OpenExport;
    if (!open) {
        modApp::NotAvailable(lists ? QStringLiteral("frmC_LsDeclAsS") : QStringLiteral("frmC_ExDeclAsS"), QString());
        return;
    }
    // Without a parent, this window itself serves as owner. The fund code is passed on as it is,
    // including -1 when no fund is chosen.
    open(fundCode(), parentWidget() ? parentWidget() : this);
}

void frmC_DeclAsS3::ModPers() {
    if (state_ != Viewing) return;
    try {
        // A single fund is edited on the first tab. The switch has to happen now, because
        // EnableControls locks the tab bar for the whole edit.
        if (!total() && tst_Ator->currentIndex() != 0) tst_Ator->setCurrentIndex(0);
        state_ = Editing;
        EnableControls(true);
        SetStateColor();
        setActionSet(true);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la intrarea in modificare frm_DeclAsS3::ModPers"),
                           e.numberAndDescription(), 0, QString(), 0);
    }
}

void frmC_DeclAsS3::RenuntMod() {
    if (state_ != Editing) return;
    // The tag must be cleared before ShowValues resets the check box. Otherwise accFSChanged would
    // take that change for a user's click and put the calculated base in place of the stored one.
    check("DBck_AccFS")->setTag(QString());
    // The boxes are refilled from the recordsets already in memory, without another query, and the
    // calculated boxes are then worked out again.
    ShowValues(1);
    CalcContribAtor();
    EnableControls(false);
    state_ = Viewing;
    SetStateColor();
    setActionSet(false);
}

void frmC_DeclAsS3::EnableControls(bool e) {
    // Tab, total and fund choice are locked during an edit, so the row being typed cannot be
    // exchanged for another fund's before it is saved or abandoned.
    tst_Ator->setEnabled(!e);
    control(QStringLiteral("ck_ForFocus"))->setEnabled(!e);
    DBck_Total->setEnabled(!e);
    DBcb_CAsS->setEnabled(!e);
    const bool tot = total();
    // Lets shell::Editable ask whether a controlling check box is ticked, so that a box filled by
    // calculation need not be opened for typing.
    const auto ticked = [this](const QString& master) { return check(master.toLatin1().constData())->Value() == 1; };
    for (const Control& c : kControls) {
        // For a single fund, the controls that belong to the total are left as they are. They are
        // disabled already, since the total can be unticked only outside an edit and leaving an
        // edit disables them.
        if (withTotalOnly(c) && !tot) continue;
        control(QLatin1String(c.name))->setEnabled(shell::Editable(c, e, ticked));
    }
}

void frmC_DeclAsS3::SetStateColor() {
    modDeclaratii::SetBkColor(this, state_ == Editing ? 2 : 0);
}

bool frmC_DeclAsS3::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_AsS3c::QueryUnload"));
    // Counterpart of the state 1 set in PrepMacheta. The close is not refused, even in the middle
    // of an edit, and values typed but not validated are then lost.
    wfZorvexInterface::SetItemState(aCod(), 2);
    return true;
}

// ---- Values

Value frmC_DeclAsS3::rowValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) const {
    // No recordset or no row gives an empty Value, which textOf turns into an empty text and
    // numberText into "0". The boxes can thus be filled for a month that has no record.
    if (!rs || rs->IsEmpty()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

void frmC_DeclAsS3::setRowValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column, const Value& v) {
    // Without a row the value is dropped silently. This changes the field of the recordset in
    // memory; the save in ValAtor builds its values from the boxes instead.
    if (!rs || rs->IsEmpty()) return;
    rs->Fields()->Item(QLatin1String(column))->setValue(v);
}

void frmC_DeclAsS3::GetConAsig(int32_t codCasa) {
    // Fills the insured persons' contributions, boxes 2 and 3 of each pair, whereas the employer's
    // own figures are in 0 and 1. The sums are fetched before any box is written, so a failed
    // query leaves the previous texts standing.
    try {
        const auto sums = modDeclAsS3::GetConAsig(codCasa);
        setText(QStringLiteral("DBtx_Dato(2)"), sums.sdt.toString());
        setText(QStringLiteral("DBtx_Dato(3)"), sums.sdl.toString());
        setText(QStringLiteral("DBtx_Vir(2)"), sums.svt.toString());
        setText(QStringLiteral("DBtx_Vir(3)"), sums.svl.toString());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_DeclAsS3::GetConAsig"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare aducere date contributii asigurati ..."), e.numberAndDescription(),
                           16, kTitle, 0);
    }
}

void frmC_DeclAsS3::ShowValues(int level) {
    if (level < 1) return;
    setText(QStringLiteral("DBtx_DenAtor"), textOf(rowValue(rowA1_, "Den_Unit")).trimmed());
    setText(QStringLiteral("DBtx_CF"), textOf(GCf_CodFiscal).trimmed());
    // The personal code of an employer who is a person; none (0) is shown empty.
    const QString cnpa = textOf(GCf_CNPA).trimmed();
    setText(QStringLiteral("DBtx_CNPA"), cnpa == QLatin1String("0") ? QString() : cnpa);
    const QString rc = textOf(GCf_RC);
    // The registration is cut by position. With "J40/1234/2005" the first part is "J40", the
    // middle cut is "1234/", which part() reduces to 1234, and the last four characters give 2005.
    setText(QStringLiteral("DBtx_RC(0)"), rc.left(3));
    // A part of the registration not typed is shown empty, not 0.
    const auto part = [](const QString& t) {
        const Currency n = leading(t);
        return n == Currency() ? QString() : n.toString();
    };
    setText(QStringLiteral("DBtx_RC(1)"), part(rc.mid(4, 5)));
    setText(QStringLiteral("DBtx_RC(2)"), part(rc.right(4)));
    check("DBck_AccFS")->setValue(hasFlag(rowValue(row3c_, "AccBzAsSU")) ? 1 : 0);
    setText(QStringLiteral("DBtx_BzClcAsSU(1)"), numberText(rowValue(row3c_, "BzAsSU")));
    // From October 2007 only SDLA and SVTA are taken from the row and the other two boxes are
    // fixed at 0. From 2006 until then all four come from the row. For earlier months the boxes
    // are not touched.
    if (period_ >= k2007L10) {
        setText(QStringLiteral("DBtx_Dato(0)"), QStringLiteral("0"));
        setText(QStringLiteral("DBtx_Dato(1)"), numberText(rowValue(row3c_, "SDLA")));
        setText(QStringLiteral("DBtx_Vir(0)"), numberText(rowValue(row3c_, "SVTA")));
        setText(QStringLiteral("DBtx_Vir(1)"), QStringLiteral("0"));
    } else if (period_ >= k2006L01) {
        setText(QStringLiteral("DBtx_Dato(0)"), numberText(rowValue(row3c_, "SDTA")));
        setText(QStringLiteral("DBtx_Dato(1)"), numberText(rowValue(row3c_, "SDLA")));
        setText(QStringLiteral("DBtx_Vir(0)"), numberText(rowValue(row3c_, "SVTA")));
        setText(QStringLiteral("DBtx_Vir(1)"), numberText(rowValue(row3c_, "SVLA")));
    }
    // What follows belongs to the employer's total: the summary, the sick-leave groups, the
    // address and the representative. For a single fund those boxes keep what the total last put
    // in them, and ValAtor relies on that for the address.
    if (!total()) return;
    // The gross salary fund shown for the total is the contribution base just loaded, not a
    // separately stored figure.
    setText(QStringLiteral("DBtx_TotFSBR"), text(QStringLiteral("DBtx_BzClcAsSU(1)")));
    check("DBck_AccTConCI")->setValue(hasFlag(rowValue(rowA1_, "AccContrib")) ? 1 : 0);
    for (const auto& [boxName, column] : kSummaryBoxes)
        setText(QLatin1String(boxName), numberText(rowValue(rowA1_, column)));
    for (int i = 0; i < 5; ++i) {
        // Boxes are numbered from 0 and columns from 1, so DBtx_NrCaz(0) shows Caz_G1 and
        // DBtx_SumFNU(4) shows FN_G5.
        const QString n = QString::number(i + 1);
        const std::pair<const char*, QString> group[] = {{"DBtx_NrCaz", QStringLiteral("Caz_G")},
                                                         {"DBtx_TotZPrest", QStringLiteral("Zi_Pre_G")},
                                                         {"DBtx_ZPrestFNU", QStringLiteral("Zi_FN_G")},
                                                         {"DBtx_SumFNU", QStringLiteral("FN_G")}};
        for (const auto& [boxName, column] : group)
            setText(QStringLiteral("%1(%2)").arg(QLatin1String(boxName)).arg(i),
                    numberText(rowValue(rowA1_, (column + n).toLatin1().constData())));
    }
    check("DBck_Blocat")->setValue(hasFlag(rowValue(rowA1_, "Blocat")) ? 1 : 0);
    showAddress();
    setText(QStringLiteral("DBtx_RepLeg(0)"), textOf(rowValue(row3c_, "NRep")).trimmed());
    setText(QStringLiteral("DBtx_RepLeg(1)"), textOf(rowValue(row3c_, "PRep")).trimmed());
    setText(QStringLiteral("DBtx_Functia"), textOf(rowValue(row3c_, "FRep")).trimmed());
    auto* date = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxDt_DataLich")));
    const Value d = rowValue(row3c_, "DLich");
    if (d.isNull() || d.isEmpty()) {
        // A missing settlement date is given to the control as all zeros. A real one is padded to
        // fixed widths, so 5 March 2007 becomes "2007-03-05".
        date->setCDateYMD(QStringLiteral("0000-00-00"));
    } else {
        int y = 0, m = 0, day = 0;
        d.toDate().ymd(y, m, day);
        date->setCDateYMD(QStringLiteral("%1-%2-%3")
                              .arg(y, 4, 10, QLatin1Char('0'))
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(day, 2, 10, QLatin1Char('0')));
    }
}

void frmC_DeclAsS3::showAddress() {
    for (const auto& [boxName, column] : kAddressBoxes) {
        const Value v = rowValue(rowA1_, column);
        setText(QLatin1String(boxName), QLatin1String(column) == QLatin1String("Adr_Sect") ? textOf(v)
                                                                                          : textOf(v).trimmed());
    }
    // No sector (0) is shown empty; a fund code not known ("XX", the code of no county)
    // is the unit's county's where the unit has one, else empty.
    if (text(QStringLiteral("DBtx_AdrSect")).trimmed() == QLatin1String("0"))
        setText(QStringLiteral("DBtx_AdrSect"), QString());
    // Compared in capitals, so "xx" is also replaced by the unit's own code. Any other code stays
    // in the box as it was stored.
    const QString fund = text(QStringLiteral("DBtx_CodCAsS")).trimmed().toUpper();
    if (fund.isEmpty() || fund == QLatin1String("XX")) setText(QStringLiteral("DBtx_CodCAsS"), unitFund_);
}

void frmC_DeclAsS3::CalcContribAtor() {
    try {
        // The base is read strictly: a text that is not a number raises error 13, which is
        // reported below, and the contribution box keeps its earlier value. An empty base counts
        // as 0.
        const Currency base = strict(text(QStringLiteral("DBtx_BzClcAsSU(1)")), QStringLiteral("DBtx_BzClcAsSU(1)"));
        setText(QStringLiteral("DBtx_ConAsSClc"),
                myModSF::kCuAsS(MonthParams::Current().RatesAsRead(), base).toString());
        // The fund's balance exists only for the total and depends on the same figures, so it is
        // recalculated along with the contribution.
        if (total()) CalcFNUASS();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare frm_DeclAsS3::CalcContribAtor"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la calculul contributiei angajatorului"), e.numberAndDescription(),
                           16, kTitle, 0);
    }
}

void frmC_DeclAsS3::CalcFNUASS() {
    if (!total()) return;
    try {
        modDeclAsS3::FnuassInput in;
        in.period = period_;
        in.acceptContribution = check("DBck_AccTConCI")->Value() == 1;
        // The head count and the salary fund are read strictly, so a mistyped one stops the
        // calculation with a message. The remaining amounts go through leading(), where unreadable
        // text counts as 0.
        in.insured = int32_t(strict(text(QStringLiteral("DBtx_NrAngaj")), QStringLiteral("DBtx_NrAngaj")).toDouble());
        in.salaryFund = strict(text(QStringLiteral("DBtx_TotFSBR")), QStringLiteral("DBtx_TotFSBR"));
        in.contribution = leading(text(QStringLiteral("DBtx_TConCI")));
        in.blocked = check("DBck_Blocat")->Value() == 1;
        in.benefits = leading(text(QStringLiteral("DBtx_TotCuantFNU")));
        in.previous = leading(text(QStringLiteral("DBtx_Tot_Anter")));
        // The amount borne by FAAMBP enters the calculation from August 2007 on. For earlier
        // months the field keeps its default and the query is not made.
        if (period_ >= k2007L08) in.faambp = modDeclAsS::Get_DecAsS_TotFBdinFAAMBP();
        const auto out = modDeclAsS3::CalcFNUASS(in);
        const std::pair<const char*, const std::optional<Currency>*> boxes[] = {
            {"DBtx_TConCI", &out.contribution},         {"DBtx_TotIndSupFAAMBP", &out.faambp},
            {"DBtx_TotConPtCISupFAAMBP", &out.faambpContribution}, {"DBtx_TotConDatFNUASS", &out.fundDue},
            {"DBtx_Compensat", &out.compensated},       {"DBtx_TotVirFNU", &out.toPay},
            {"DBtx_TotRecFNU", &out.toRecover}};
        // The results are optional. One left without a value does not apply to this period or
        // these settings, and its box keeps the present text, such as a figure the user typed.
        for (const auto& [name, value] : boxes)
            if (value->has_value()) setText(QLatin1String(name), (*value)->toString());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare frm_DeclAsS3::CalcFNUASS"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la calculul sumelor FNUASS"), e.numberAndDescription(), 16, kTitle,
                           0);
    }
}

void frmC_DeclAsS3::fundChanged() {
    const int32_t code = fundCode();
    // The total has been unticked but no fund is chosen yet, so the figures on screen stay until
    // one is picked.
    if (code < 0) return;
    try {
        setText(QStringLiteral("DBtx_BzClcAsSU(0)"), modDeclAsS::GetBzAsSU(code).toString());
        // The total shows the A1 record as stored; a fund's save writes the address the
        // boxes kept from the total, as read then.
        readRows(code, total());
        GetConAsig(code);
        CalcContribAtor();
        ShowValues(1);
        // Copies the boxes back into row3c_, so a later ShowValues, for instance after an
        // abandoned edit, finds the same values there.
        RefreshRcsXAs3c();
        // ShowValues has put the new row's base into its box, so the contribution is worked out
        // again from that base.
        CalcContribAtor();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare frm_DeclAsS3::CAsS_Change"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la schimbarea casei de sanatate"), e.numberAndDescription(), 16,
                           kTitle, 0);
    }
}

// ---- The check boxes and the boxes' validation

void frmC_DeclAsS3::accFSChanged() {
    auto* ck = check("DBck_AccFS");
    const QString stored = numberText(rowValue(row3c_, "BzAsSU"));
    // eventFilter sets the tag to "1" while the check box has the focus, which is how a user's
    // click is told apart from a value set by the program.
    if (ck->Tag() != QLatin1String("1")) {
        // Set by the program: the stored base.
        setText(QStringLiteral("DBtx_BzClcAsSU(1)"), stored);
        CalcContribAtor();
        return;
    }
    // The user took the acceptance back: the stored base returns, and its box opens for typing if
    // an edit is in progress.
    if (ck->Value() != 1) {
        setText(QStringLiteral("DBtx_BzClcAsSU(1)"), stored);
        box("DBtx_BzClcAsSU(1)")->setEnabled(state_ == Editing);
        CalcContribAtor();
        return;
    }
    CalcContribAtor();
    // Accepting copies the calculated base, box 0, into the declared one and locks it. For the
    // total, the gross salary fund follows.
    setText(QStringLiteral("DBtx_BzClcAsSU(1)"), text(QStringLiteral("DBtx_BzClcAsSU(0)")));
    box("DBtx_BzClcAsSU(1)")->setEnabled(false);
    if (total()) setText(QStringLiteral("DBtx_TotFSBR"), text(QStringLiteral("DBtx_BzClcAsSU(1)")));
    CalcContribAtor();
    // Read only after the recalculation above, so it is the contribution on the base just accepted
    // and not on the earlier one.
    const QString due = text(QStringLiteral("DBtx_ConAsSClc"));
    // The contribution is spread over the due and paid boxes. If it is 100, then from October 2007
    // DBtx_Dato(1) and DBtx_Vir(0) get 100 and the other two 0; from 2006 until then all four get
    // 100.
    if (period_ >= k2007L10) {
        setText(QStringLiteral("DBtx_Dato(0)"), QStringLiteral("0"));
        setText(QStringLiteral("DBtx_Dato(1)"), due);
        setText(QStringLiteral("DBtx_Vir(0)"), due);
        setText(QStringLiteral("DBtx_Vir(1)"), QStringLiteral("0"));
    } else if (period_ >= k2006L01) {
        for (const char* n : {"DBtx_Dato(0)", "DBtx_Dato(1)", "DBtx_Vir(0)", "DBtx_Vir(1)"})
            setText(QLatin1String(n), due);
    }
    CalcContribAtor();
}

void frmC_DeclAsS3::accTConCIChanged() {
    auto* ck = check("DBck_AccTConCI");
    // Unticked during an edit, the contribution becomes the user's to type and its present value
    // stays as a starting point. In every other case the box is locked and the figure is
    // calculated.
    if (state_ == Editing && ck->Value() != 1 && ck->isEnabled()) {
        box("DBtx_TConCI")->setEnabled(true);
        return;
    }
    box("DBtx_TConCI")->setEnabled(false);
    if (loaded_) CalcContribAtor();
}

void frmC_DeclAsS3::blocatChanged() {
    auto* ck = check("DBck_Blocat");
    // The amounts to pay and to recover can be typed only while editing with the block unticked.
    // Otherwise they are locked and calculated again, once the first fill is over.
    const bool typing = state_ == Editing && ck->Value() != 1 && ck->isEnabled();
    box("DBtx_TotVirFNU")->setEnabled(typing);
    box("DBtx_TotRecFNU")->setEnabled(typing);
    if (!typing && loaded_) CalcFNUASS();
}

void frmC_DeclAsS3::validateBox(const QString& name) {
    // Runs when a box loses the focus, and from ValAtor for the box that still has it. Only three
    // boxes have dependent figures; any other name, including an empty one, changes nothing.
    if (!loaded_) return;
    if (name == QLatin1String("DBtx_BzClcAsSU(1)")) {
        if (total()) setText(QStringLiteral("DBtx_TotFSBR"), text(name));
        CalcContribAtor();
    } else if (name == QLatin1String("DBtx_TConCI")) {
        CalcFNUASS();
    } else if (name == QLatin1String("DBtx_Tot_Anter")) {
        // The box is rewritten with the number actually used, so an entry such as "12abc" is seen
        // as 12 before the balance is calculated from it.
        setText(name, leading(text(name)).toString());
        CalcFNUASS();
    }
}

bool frmC_DeclAsS3::eventFilter(QObject* watched, QEvent* event) {
    const QString checkName = watched->property("checkName").toString();
    if (!checkName.isEmpty() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        auto* ck = checkName == QLatin1String("DBck_Total") ? DBck_Total : check(checkName.toLatin1().constData());
        // The box with the focus shows it in the highlight colour.
        ck->setBackColor(in ? corvalt::widgets::ole::Highlight
                            : corvalt::widgets::OleColor(uint32_t(modGenerals::RowColor(state_ == Editing ? 2 : 0))));
        // This tag is what accFSChanged tests. It must be removed when the focus leaves, or later
        // changes made by the program would pass for clicks.
        if (checkName == QLatin1String("DBck_AccFS")) ck->setTag(in ? QStringLiteral("1") : QString());
    }
    if (event->type() == QEvent::FocusOut) {
        const QString name = watched->property("boxName").toString();
        if (!name.isEmpty()) validateBox(name);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Enter moves on to the next control. The key is consumed by returning true, and a box
        // left this way is validated by the focus change it causes.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (!watched->property("boxName").toString().isEmpty() || !checkName.isEmpty())) {
            focusNextChild();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

// ---- Saving

void frmC_DeclAsS3::ValAtor() {
    if (state_ != Editing) return;
    // The unit's accounts are saved as the check reads them.
    if (!corvalt::shell::AccountSaved(control(QStringLiteral("DBtx_Cont(0)")), QStringLiteral("Cont 1"))) return;
    if (!corvalt::shell::AccountSaved(control(QStringLiteral("DBtx_Cont(1)")), QStringLiteral("Cont 2"))) return;
    try {
        // Choosing an action need not take the focus away from the box being typed in, so its
        // validation is run here. Otherwise the dependent figures could be saved from before the
        // last entry.
        if (QWidget* f = focusWidget()) validateBox(f->property("boxName").toString());
        const bool tot = total();
        modDeclAsS3::FundRowValues row;
        row.fund = fundCode();
        row.settlementTyped = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxDt_DataLich")))->GetCDateYMD();
        row.accept = check("DBck_AccFS")->Value() == 1;
        // The amounts of the fund's row are read strictly: one unreadable text throws before
        // SaveEmployerAnnex is reached, and the edit stays open with nothing stored.
        row.base = strict(text(QStringLiteral("DBtx_BzClcAsSU(1)")), QStringLiteral("DBtx_BzClcAsSU(1)"));
        row.sdta = strict(text(QStringLiteral("DBtx_Dato(0)")), QStringLiteral("DBtx_Dato(0)"));
        row.sdla = strict(text(QStringLiteral("DBtx_Dato(1)")), QStringLiteral("DBtx_Dato(1)"));
        row.svta = strict(text(QStringLiteral("DBtx_Vir(0)")), QStringLiteral("DBtx_Vir(0)"));
        row.svla = strict(text(QStringLiteral("DBtx_Vir(1)")), QStringLiteral("DBtx_Vir(1)"));
        row.nRep = text(QStringLiteral("DBtx_RepLeg(0)"));
        row.pRep = text(QStringLiteral("DBtx_RepLeg(1)"));
        row.fRep = text(QStringLiteral("DBtx_Functia"));
        modDeclAsS3::SummaryValues summary;
        summary.denUnit = text(QStringLiteral("DBtx_DenAtor"));
        // The summary figures are read leniently, so an empty or unreadable box is saved as 0
        // instead of stopping the save.
        auto num = [this](const char* n) { return leading(text(QLatin1String(n))); };
        summary.nrAngaj = int32_t(num("DBtx_NrAngaj").toDouble());
        summary.nrF = int32_t(num("DBtx_NrFile").toDouble());
        summary.totSalBr = num("DBtx_TotFSBR");
        summary.totContrib = num("DBtx_TConCI");
        summary.faambp = num("DBtx_TotIndSupFAAMBP");
        summary.cFaambp = num("DBtx_TotConPtCISupFAAMBP");
        summary.fondContr = num("DBtx_TotConDatFNUASS");
        summary.totCuantFN = num("DBtx_TotCuantFNU");
        summary.totAnter = num("DBtx_Tot_Anter");
        summary.compensat = num("DBtx_Compensat");
        summary.totVirat = num("DBtx_TotVirFNU");
        summary.totRecup = num("DBtx_TotRecFNU");
        summary.accContrib = check("DBck_AccTConCI")->Value() == 1;
        summary.blocat = check("DBck_Blocat")->Value() == 1;
        modDeclAsS3::AddressValues address;
        auto t = [this](const char* n) { return text(QLatin1String(n)).trimmed(); };
        address.loc = t("DBtx_AdrLoc");
        address.str = t("DBtx_AdrStr");
        address.nr = t("DBtx_AdrNr");
        address.bl = t("DBtx_AdrBl");
        address.sc = t("DBtx_AdrSc");
        address.et = t("DBtx_AdrEt");
        address.ap = t("DBtx_AdrAp");
        address.tel = t("DBtx_AdrTel");
        address.jud = t("DBtx_CodCAsS");
        address.email = t("DBtx_eMail");
        address.sect = int32_t(num("DBtx_AdrSect").toDouble());
        modDeclAsS3::BankValues banks{t("DBtx_Banca(0)"), t("DBtx_Fili(0)"), t("DBtx_Cont(0)"),
                                      t("DBtx_Banca(1)"), t("DBtx_Fili(1)"), t("DBtx_Cont(1)")};
        QString settled;
        // Lets the user decide whether to save although the stored rows have changed in the
        // meantime. Any answer but yes counts as a refusal.
        watch_.ask = [] {
            return wfCommon::MsgBoxEx(modDeclAsS3::EmployerAnnexChangedText(), QString(), shell::kSaveAnywayButtons,
                                      kTitle) == corvalt::host::IDYES;
        };
        // A null summary tells the save that a single fund is being stored, while the address and
        // the banks are passed in both cases. On false the window remains in Editing with the
        // typed values.
        if (!modDeclAsS3::SaveEmployerAnnex(row, tot ? &summary : nullptr, address, banks, &settled, &watch_)) return;
        qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxDt_DataLich")))->setCDateYMD(settled);
        // The rows as stored now; over another program's change shown again from them.
        const std::vector<shell::WatchedRow> saved = watch_.rows;
        readRows(row.fund, true);
        watch_.rows = saved;
        // Without a foreign change the boxes already show what was saved, so there is nothing to
        // refill.
        if (watch_.start == shell::SaveStart::Changed) {
            ShowValues(1);
            // A fund's save wrote the address the boxes kept from the total.
            if (!tot) showAddress();
            CalcContribAtor();
        }
        check("DBck_AccFS")->setTag(QString());
        state_ = Viewing;
        EnableControls(false);
        SetStateColor();
        setActionSet(false);
    } catch (const corvalt::Error& e) {
        // state_ has not moved on when the save throws, so the user is still in the edit and can
        // correct the value and try again.
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare persoana frm_DeclAsS3::ValAtor"),
                           e.numberAndDescription(), 0, QString(), 0);
    }
}

void frmC_DeclAsS3::readRows(int32_t fund, bool withSummary) {
    std::vector<shell::WatchedRow> rows = modDeclAsS3::EmployerAnnexRows(fund);
    // The watched rows are read before the recordsets shown. A change that falls between the two
    // reads then differs from the watched copy and can be noticed at the save.
    shell::ReadWatched(rows);
    row3c_ = modDeclAsS3::GetRcsAs3c(fund);
    if (row3c_) row3c_->setCacheUpdate(true);
    // The A1 row is also read when the watched set has a different size, as on the first call,
    // because there is then no earlier copy to carry over.
    if (withSummary || watch_.rows.size() != rows.size()) {
        rowA1_ = modDeclAsS3::GetRcsAsCMA1();
        if (rowA1_) rowA1_->setCacheUpdate(true);
    } else {
        // The last watched row belongs to the A1 record, which is not read again here. Keeping its
        // earlier copy means the save compares against the values the boxes still show.
        rows.back() = watch_.rows.back();
    }
    watch_.rows = std::move(rows);
}

void frmC_DeclAsS3::RefreshRcsXAs3c() {
    // With no row there is nowhere to put the values, so they remain in the boxes alone.
    if (!row3c_ || row3c_->IsEmpty()) return;
    try {
        auto* date = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxDt_DataLich")));
        const QString ymd = date->GetCDateYMD();
        // An empty or partly filled date, recognised by a leading "-" or a space inside, is stored
        // as 1900-01-01. "2007-  -05" is such a case.
        setRowValue(row3c_, "DLich",
                    Value(ymd.trimmed().startsWith(QLatin1Char('-')) || ymd.trimmed().isEmpty() ||
                                  ymd.contains(QLatin1Char(' '))
                              ? QStringLiteral("1900-01-01")
                              : ymd));
        setRowValue(row3c_, "AccBzAsSU", Value(int32_t(check("DBck_AccFS")->Value() == 1 ? 1 : 0)));
        setRowValue(row3c_, "BzAsSU", Value(leading(text(QStringLiteral("DBtx_BzClcAsSU(1)")))));
        if (period_ >= k2006L01) {
            const bool late = period_ >= k2007L10;
            // SDTA and SVLA are not used from October 2007 on and are set to zero, matching the
            // zeros ShowValues puts in their boxes.
            setRowValue(row3c_, "SDTA", Value(late ? Currency() : leading(text(QStringLiteral("DBtx_Dato(0)")))));
            setRowValue(row3c_, "SDLA", Value(leading(text(QStringLiteral("DBtx_Dato(1)")))));
            setRowValue(row3c_, "SVTA", Value(leading(text(QStringLiteral("DBtx_Vir(0)")))));
            setRowValue(row3c_, "SVLA", Value(late ? Currency() : leading(text(QStringLiteral("DBtx_Vir(1)")))));
        }
        if (total()) {
            auto blank = [this](const char* n) {
                const QString v = text(QLatin1String(n)).trimmed();
                // An empty name or function is kept as a single space, not as an empty text.
                // ShowValues trims it again, so the box still looks empty.
                return Value(v.isEmpty() ? QStringLiteral(" ") : v);
            };
            setRowValue(row3c_, "NRep", blank("DBtx_RepLeg(0)"));
            setRowValue(row3c_, "PRep", blank("DBtx_RepLeg(1)"));
            setRowValue(row3c_, "FRep", blank("DBtx_Functia"));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare actualizare recordset Ofrm_DeclAsS3::RefreshRcsXAs3c"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare recordset DeclAsS3c"), e.numberAndDescription(), 16,
                           kTitle, 0);
    }
}

}  // namespace corvalt::declarations
