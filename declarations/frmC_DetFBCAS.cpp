/*
 * Shows the figures of one month's XA12 row on two tabs and writes them back with a single UPDATE.
 * Init builds the window through FormLoad, reads the row into two recordsets, benefits_ and
 * accidents_, and ShowValues copies these into the boxes. The tables kBenefits and kAccidents
 * drive both the controls and bindings(), which ties a box to its column for showing, keeping and
 * saving. Editing switches mode_ from 0 to 2; a save runs UpdDetFBXA12, KeepValues and leaveEdit,
 * while giving up calls leaveEdit(true), which refills the boxes from the recordsets.
 * buildControls has to run before any method that looks up a box.
 */
#include "declarations/frmC_DetFBCAS.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDecCASFunctions.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

// A row of the first tab: the benefits paid from the social-insurance budget. The
// death grants (D) have no days column.
struct BenefitRow {
    const char* ord;
    const char* description;
    // The ending of the row's control names: B gives lb_FB_OrdB, DBtx_NrCazB, DBtx_NrPPB and
    // DBtx_SumaB. It must be unique across both tables, because the controls of both tabs share
    // one map.
    const char* letter;
    // These three are column names, used in the UPDATE and to look a value up in the recordset, so
    // a name changed here must change in Init's SELECT too.
    const char* cases;
    // Null when the kind has no days column; bindings() then makes no entry for the days, although
    // the box is still built.
    const char* days;
    const char* amount;
};
const BenefitRow kBenefits[] = {
    {"X1.", "Incapacitate temporara de munca :", "B", "NrCazBoala", "NrZPBoala", "SumaBoala"},
    {"X2.", "Accidente de munca si boli profesionale :", "A", "NrCazAMBP", "NrZPAMBP", "SumaAMBP"},
    {"X3.", "Prevenire imbolnaviri :", "P", "NrCazPI", "NrZPPI", "SumaPI"},
    {"X4.", "Sarcina si lauzie :", "L", "NrCazSL", "NrZPSL", "SumaSL"},
    {"X5.", "Ingrijire copil bolnav :", "I", "NrCazIC", "NrZPIC", "SumaIC"},
    {"X6.", "Crestere copil < 2 (7) ani :", "C", "NrCazCC", "NrZPCC", "SumaCC"},
    {"X7.", "Ajutoare de deces :", "D", "NrCazAD", nullptr, "SumaAD"},
    {"X8.", "Risc maternal :", "R", "NrCazRM", "NrZPRM", "SumaRM"},
};

// A row of the second tab: the benefits due for work accidents and occupational
// diseases, paid in total and of which borne by the accident fund.
struct AccidentRow {
    const char* ord;
    const char* description;
    // The ending is not always the column's: box DBtx_NrCazCC belongs to NrCazCurs in this table,
    // while column NrCazCC belongs to DBtx_NrCazC of the first tab. SumaCurs and SumaCC cross in
    // the same way.
    const char* letters;
    const char* cases;
    const char* days;
    // Goes to the DBtx_TSuma box, which arrangeForPeriod hides for some months; the figure is read
    // and saved all the same.
    const char* total;
    const char* amount;
};
const AccidentRow kAccidents[] = {
    {"P1.", "Incapacitate temporara de munca :", "IT", "NrCazIT", "NrPPIT", "TSumaIT", "SumaIT"},
    {"P2.", "Trecerea temporara in alt loc de munca :", "TT", "NrCazTT", "NrPPTT", "TSumaTT", "SumaTT"},
    {"P3.", "Reducerea timpului de lucru cu 25% :", "RT", "NrCazRT", "NrPPRT", "TSumaRT", "SumaRT"},
    {"P4.", "Curs de calificare si reconversie profesionala :", "CC", "NrCazCurs", "NrPPCC", "TSumaCC", "SumaCurs"},
};

// The order is the index into the shapes in shapeBox, so a new kind needs its entry at the same
// position there.
enum class Figure { Cases, Days, Amount };

// The boxes' length and format by kind of figure.
void shapeBox(fernholt::DBTextBox* box, Figure figure) {
    // Length and format go together: 5 digits allow up to 99999 cases, 6 up to 999999 days, 12 are
    // for amounts, and none has decimals. The closing 0 of each format makes a zero figure print
    // as 0 and not as a blank.
    static const struct {
        int length;
        const char* format;
    } shapes[] = {{5, "####0"}, {6, "#####0"}, {12, "###########0"}};
    const auto& s = shapes[int(figure)];
    box->setMaxLength(int16_t(s.length));
    box->setFormatString(QLatin1String(s.format));
    box->setNumberOnly(true);
    box->setAlignment(1);
    // A box starts at 0 and disabled. The actMod action enables it for an edit and leaveEdit
    // disables it again.
    box->setText(QStringLiteral("0"));
    box->setEnabled(false);
}

// Each saved figure: its box and its column, in the order of the statement.
struct Binding {
    QString box;
    QString column;
    // True picks accidents_ and false benefits_ when a figure is shown or kept; the UPDATE takes
    // both sorts alike.
    bool accident;
};
// Seven benefit rows of three figures and one of two give 23, four accident rows of four give 16,
// together 39. The order here is the order of the SET list, and it also decides which boxes
// ShowValues has filled when a bad figure stops it.
std::vector<Binding> bindings() {
    std::vector<Binding> b;
    for (const BenefitRow& r : kBenefits) {
        const QString l = QLatin1String(r.letter);
        b.push_back({QStringLiteral("DBtx_NrCaz") + l, QLatin1String(r.cases), false});
        if (r.days) b.push_back({QStringLiteral("DBtx_NrPP") + l, QLatin1String(r.days), false});
        b.push_back({QStringLiteral("DBtx_Suma") + l, QLatin1String(r.amount), false});
    }
    for (const AccidentRow& r : kAccidents) {
        const QString l = QLatin1String(r.letters);
        b.push_back({QStringLiteral("DBtx_NrCaz") + l, QLatin1String(r.cases), true});
        b.push_back({QStringLiteral("DBtx_NrPP") + l, QLatin1String(r.days), true});
        b.push_back({QStringLiteral("DBtx_TSuma") + l, QLatin1String(r.total), true});
        b.push_back({QStringLiteral("DBtx_Suma") + l, QLatin1String(r.amount), true});
    }
    return b;
}

// The key of the month's row, for example WHERE Cod_Unit=7 AND AN=2006 AND LN=3. Reading and
// saving both use it, so the UPDATE reaches the row the boxes came from as long as these globals
// do not change in between. The leading space parts it from the table name or the SET list.
QString monthWhere() {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND AN=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND LN=") + QString::number(GCf_L_s);
}

// Rounds to a whole number, halves away from zero: 12.4 becomes 12 and 12.5 becomes 13. A null or
// empty value throws rather than passing for 0, and that ends ShowValues at this figure.
QString wholeText(const Value& v) {
    if (v.isNull() || v.isEmpty()) throw corvalt::Error(94, QStringLiteral("frmC_DetFBCAS"), QStringLiteral("Invalid use of Null"));
    return QString::number(qint64(std::llround(v.toDouble())));
}

// Gives the first column of the first row; no row, a null and an empty value all count as 0, so a
// month without data shows zero totals. A database error is not caught here and travels up to
// Init.
double singleValue(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return 0;
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toDouble();
}

// Decimals are dropped only when there are none to lose: 125 is shown as 125, but 12.5 as 12.50.
QString plain(double v) {
    return std::floor(v) == v ? QString::number(qint64(v)) : QString::number(v, 'f', 2);
}

// The error ends here after being logged and shown, so the caller carries on. That is how Init
// still opens the window when one of its queries fails.
void report(const QString& log, const QString& box, const corvalt::Error& e) {
    Host().logError(log, e.numberAndDescription());
    wfCommon::MsgBoxEx(box, e.numberAndDescription(), 16, kTitle);
}

}  // namespace

frmC_DetFBCAS::frmC_DetFBCAS(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DetFBCAS"));
    setWindowTitle(QStringLiteral("Distributie zile prestatii"));
    // Closing only hides the window; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_DetFBCAS::~frmC_DetFBCAS() {
    Host().logDebug(QStringLiteral("frm_DetFBCAS::Terminate"));
}

// Null when the name is unknown or belongs to a label. ShowValues, KeepValues and UpdDetFBXA12 use
// the result unchecked, so each box named in bindings() must have been made by buildControls.
fernholt::DBTextBox* frmC_DetFBCAS::box(const QString& name) const {
    return qobject_cast<fernholt::DBTextBox*>(controls_.value(name));
}

void frmC_DetFBCAS::buildControls() {
    auto* body = new QVBoxLayout(this);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // With no height it is out of sight but can still hold the focus; leaveEdit moves the focus
    // here once the boxes are disabled.
    ck_ForFocus->setMaximumHeight(0);
    body->addWidget(ck_ForFocus);
    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    body->addWidget(lbCaption);
    TabFB = new QTabBar(this);
    TabFB->setObjectName(QStringLiteral("TabFB"));
    TabFB->addTab(QStringLiteral("Detaliu FB"));
    TabFB->addTab(QStringLiteral("Detaliu FB AMBP"));
    body->addWidget(TabFB);

    // This and the next helper enter the control in controls_ under its object name, which is how
    // the other methods find it again. The map owns nothing: the Qt parent deletes the control.
    auto label = [this](QWidget* parent, const QString& name, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        controls_.insert(name, l);
        return l;
    };
    auto figure = [this](QWidget* parent, const QString& name, Figure kind) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(name);
        shapeBox(b, kind);
        b->setMinimumWidth(kind == Figure::Amount ? 110 : 70);
        // Whole, positive figures: the minus sign and the point are dropped as typed.
        connect(b, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
            if (key == '-' || key == '.') key = 0;
        });
        controls_.insert(name, b);
        return b;
    };

    pct_DetFB = new QWidget(this);
    pct_DetFB->setObjectName(QStringLiteral("pct_DetFB"));
    auto* fb = new QGridLayout(pct_DetFB);
    const char* fbHeads[] = {"Ord", "Descriere", "Nr. cazuri", "Total nr. zile", "Platit de asigurari"};
    const char* fbHeadNames[] = {"lb_FB_Ord", "lb_FB_Desc", "lb_FB_NrCaz", "lb_FB_NrZile", "lb_FB_SumeAsig"};
    for (int c = 0; c < 5; ++c)
        fb->addWidget(label(pct_DetFB, QLatin1String(fbHeadNames[c]), QLatin1String(fbHeads[c])), 0, c);
    // Row 0 holds the headings.
    int row = 1;
    for (const BenefitRow& r : kBenefits) {
        const QString l = QLatin1String(r.letter);
        fb->addWidget(label(pct_DetFB, QStringLiteral("lb_FB_Ord") + l, QLatin1String(r.ord)), row, 0);
        fb->addWidget(label(pct_DetFB, QStringLiteral("lb_FB_Desc") + l, QLatin1String(r.description)), row, 1);
        fb->addWidget(figure(pct_DetFB, QStringLiteral("DBtx_NrCaz") + l, Figure::Cases), row, 2);
        // Built for the death grants too, so that all rows have the same set of controls and
        // arrangeForPeriod can hide them by name without testing for null.
        fb->addWidget(figure(pct_DetFB, QStringLiteral("DBtx_NrPP") + l, Figure::Days), row, 3);
        fb->addWidget(figure(pct_DetFB, QStringLiteral("DBtx_Suma") + l, Figure::Amount), row, 4);
        ++row;
    }
    body->addWidget(pct_DetFB);

    pct_DetAM = new QWidget(this);
    pct_DetAM->setObjectName(QStringLiteral("pct_DetAM"));
    auto* am = new QGridLayout(pct_DetAM);
    const char* amHeads[] = {"Ord", "Descriere prestatii datorate acc. m-ca si b. prof.", "Nr. cazuri",
                             "Total nr. zile", "Platit total /", "Sup. din FAMBP"};
    const char* amHeadNames[] = {"lb_AM_Ord",    "lb_AM_Desc",    "lb_AM_NrCaz",
                                 "lb_AM_NrZile", "lb_AM_SumeTot", "lb_AM_SumeAsig"};
    for (int c = 0; c < 6; ++c)
        am->addWidget(label(pct_DetAM, QLatin1String(amHeadNames[c]), QLatin1String(amHeads[c])), 0, c);
    row = 1;
    for (const AccidentRow& r : kAccidents) {
        const QString l = QLatin1String(r.letters);
        am->addWidget(label(pct_DetAM, QStringLiteral("lb_AM_Ord") + l, QLatin1String(r.ord)), row, 0);
        am->addWidget(label(pct_DetAM, QStringLiteral("lb_AM_Desc") + l, QLatin1String(r.description)), row, 1);
        am->addWidget(figure(pct_DetAM, QStringLiteral("DBtx_NrCaz") + l, Figure::Cases), row, 2);
        am->addWidget(figure(pct_DetAM, QStringLiteral("DBtx_NrPP") + l, Figure::Days), row, 3);
        am->addWidget(figure(pct_DetAM, QStringLiteral("DBtx_TSuma") + l, Figure::Amount), row, 4);
        am->addWidget(figure(pct_DetAM, QStringLiteral("DBtx_Suma") + l, Figure::Amount), row, 5);
        ++row;
    }
    body->addWidget(pct_DetAM);

    lbCorelatii = new QLabel(this);
    lbCorelatii->setObjectName(QStringLiteral("lbCorelatii"));
    // A fixed-pitch font, because SetCorelatii lines its figures up in columns by padding with
    // characters.
    lbCorelatii->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    body->addWidget(lbCorelatii);
    // Connected after the tabs were added, so the change signalled for the first tab is not seen
    // here. Init therefore calls showTab itself, or both pages would be visible until the first
    // switch.
    connect(TabFB, &QTabBar::currentChanged, this, [this](int i) { showTab(i); });
}

// The controls come first, because setMode, arrangeForPeriod and SetCorelatii use their pointers
// directly. The boxes still hold 0 at the end of this method: Init reads the row afterwards, and
// the totals under the tabs come from queries of their own.
void frmC_DetFBCAS::FormLoad() {
    buildControls();
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QString());
    Actions()->DisableEvents = true;
    setActionSet(false);
    Actions()->DisableEvents = false;
    setMode(0);
    arrangeForPeriod();
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    lbCaption->setText(windowTitle() + QStringLiteral(": ") + QString::number(GCf_L_s) + QLatin1Char('.') +
                       QString::number(GCf_A_s));
    SetCorelatii();
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
}

// Swaps the whole set: saving and giving up exist only during an edit, changing and leaving only
// outside it. Without the Clear the sets would pile up, with actRenunt and actCancel both on 121.
void frmC_DetFBCAS::setActionSet(bool edit) {
    Actions()->Clear();
    if (edit) {
        Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Salvare"), false, true, true);
        Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        Actions()->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    }
    // The bar shows the set of the state the window is in now.
    Actions()->show();
}

// Mode 0 is viewing and 2 is editing. This sets the number and the colour only; enabling the boxes
// and swapping the actions is left to the callers.
void frmC_DetFBCAS::setMode(int mode) {
    mode_ = mode;
    const QColor colour = modGenerals::RowQColor(mode);
    QList<QWidget*> painted = {this, pct_DetFB, pct_DetAM};
    // Labels are not painted, since they let the page behind them show through.
    for (QWidget* w : controls_)
        if (qobject_cast<fernholt::DBTextBox*>(w)) painted << w;
    for (QWidget* w : painted) {
        QPalette p = w->palette();
        // The pages draw with Window and the text boxes with Base, so both roles get the colour.
        // Auto-fill is needed as well, because a plain child widget does not paint its own
        // background by default.
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Base, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void frmC_DetFBCAS::arrangeForPeriod() {
    // Puts year and month on one running scale: December 2005 is 2005 * 12 + 12 = 24072 and
    // January 2006 is 24073.
    const int p = GCf_A_s * 12 + GCf_L_s;
    if (p <= 24072) return;  // before 2006: every row as designed
    // From 2006 the first tab keeps only the death grants; hidden rows keep their values.
    for (const BenefitRow& r : kBenefits) {
        const QString l = QLatin1String(r.letter);
        const bool shown = l == QLatin1String("D");
        for (const QString& n : {QStringLiteral("lb_FB_Ord"), QStringLiteral("lb_FB_Desc"), QStringLiteral("DBtx_NrCaz"),
                                 QStringLiteral("DBtx_Suma")})
            controls_.value(n + l)->setVisible(shown);
        // Hidden for the death grants as well, which have no days column.
        controls_.value(QStringLiteral("DBtx_NrPP") + l)->setVisible(false);
    }
    // January to May 2006: no total paid on the accidents' tab.
    if (p <= 24077) {
        controls_.value(QStringLiteral("lb_AM_SumeTot"))->setVisible(false);
        for (const AccidentRow& r : kAccidents) controls_.value(QStringLiteral("DBtx_TSuma") + QLatin1String(r.letters))->setVisible(false);
    }
}

void frmC_DetFBCAS::showTab(int index) {
    pct_DetFB->setVisible(index == 0);
    pct_DetAM->setVisible(index != 0);
}

// A failed query is reported on the spot and leaves its recordset null; ShowValues then reports
// the missing record too, and the window still opens. Only an error that gets past these inner
// handlers, such as one from FormLoad, gives false.
bool frmC_DetFBCAS::Init() {
    Host().logDebug(objectName() + QStringLiteral("::Init()"));
    try {
        FormLoad();
        const QString table = DBUtils::MonthTable(QStringLiteral("XA12"));
        try {
            // Values are later fetched by column name, so the order of this list is free and the
            // constant 0 standing in the place of the death grants' days is never asked for.
            benefits_ = DBConn->Execute(
                QStringLiteral("SELECT Cod_Unit,AN,LN,NrCazBoala,NrZPBoala,SumaBoala,NrCazAMBP,NrZPAMBP,SumaAMBP,NrCazPI,"
                               "NrZPPI,SumaPI,NrCazSL,NrZPSL,SumaSL,NrCazIC,NrZPIC,SumaIC,NrCazCC,NrZPCC,SumaCC,NrCazAD,0,"
                               "SumaAD,NrCazRM,NrZPRM,SumaRM FROM ") +
                table + monthWhere());
        } catch (const corvalt::Error& e) {
            benefits_.reset();
            report(QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DetFBCAS::GetRcsDetFBCAS"),
                   QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DetFBCAS::GetRcsDetFBCAS"), e);
        }
        try {
            accidents_ = DBConn->Execute(
                QStringLiteral("SELECT Cod_Unit,AN,LN,NrCazIT,NrPPIT,TSumaIT,SumaIT,NrCazTT,NrPPTT,TSumaTT,SumaTT,NrCazRT,"
                               "NrPPRT,TSumaRT,SumaRT,NrCazCurs,NrPPCC,TSumaCC,SumaCurs FROM ") +
                table + monthWhere());
        } catch (const corvalt::Error& e) {
            accidents_.reset();
            report(QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DetFBCAS::GetRcsDetFBAMBP"),
                   QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DetFBCAS::GetRcsDetFBAMBP"), e);
        }
        ShowValues();
        showTab(TabFB->currentIndex());
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la initializarea machetei Detalii foi boala ..."), objectName(),
                               QStringLiteral("Init()"), -1, 16);
        benefits_.reset();
        accidents_.reset();
        return false;
    }
}

// Stops at the first figure it cannot show. Boxes later in the order of bindings() then keep what
// they held, and the error is reported here without reaching the caller.
void frmC_DetFBCAS::ShowValues() {
    try {
        // This box has no column and so no binding; it is put back to 0 by hand, whatever was
        // typed into it.
        box(QStringLiteral("DBtx_NrPPD"))->setText(QStringLiteral("0"));
        for (const Binding& b : bindings()) {
            const auto& copy = b.accident ? accidents_ : benefits_;
            // A query that failed and one that found no row are treated alike, as having no
            // current record.
            if (!copy || copy->Eof())
                throw corvalt::Error(3021, objectName(),
                                     QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
            box(b.box)->setText(wholeText(copy->Fields()->Item(b.column)->Value()));
        }
    } catch (const corvalt::Error& e) {
        report(QStringLiteral("Eroare la afisarea datelor in controale"), QStringLiteral("Eroare la afisarea datelor in controale"),
               e);
    }
}

// Brings the recordsets level with the row after a successful UPDATE. Without it, giving up a
// later edit would bring back figures from before the save: with 3 saved over as 5 and then 8
// typed and abandoned, the box must return to 5, not 3.
void frmC_DetFBCAS::KeepValues() {
    try {
        for (const Binding& b : bindings()) {
            const auto& copy = b.accident ? accidents_ : benefits_;
            if (!copy || copy->Eof())
                throw corvalt::Error(3021, objectName(),
                                     QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
            copy->Fields()->Item(b.column)->setValue(Value(modGenerals::Val(box(b.box)->Text())));
        }
    } catch (const corvalt::Error& e) {
        report(QStringLiteral("Eroare la actualizarea recordset-urilor"), QStringLiteral("Eroare la actualizarea recordset-urilor"),
               e);
    }
}

// Takes the figures from the boxes and not from the recordsets. Boxes hidden by arrangeForPeriod
// are included, and they write back what ShowValues put in them.
bool frmC_DetFBCAS::UpdDetFBXA12() {
    QStringList sets;
    for (const Binding& b : bindings())
        sets << b.column + QLatin1Char('=') + stravon::SqlLiteral(Value(modGenerals::Val(box(b.box)->Text())));
    const QString sql = QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("XA12")) + QStringLiteral(" SET ") +
                        sets.join(QLatin1Char(',')) + monthWhere();
    try {
        int32_t affected = 0;
        DBConn->Execute(sql, affected, 1);
        // A month without its row keeps nothing: the figures were not saved.
        if (affected < 1)
            throw corvalt::Error(3021, objectName(), QStringLiteral("Randul A12 al lunii nu exista"));
        return true;
    } catch (const corvalt::Error& e) {
        // The error is not thrown on: the false result makes Actions_OnExecute stay in the edit,
        // with the typed figures still in the boxes for another attempt.
        Host().logError(QStringLiteral("Eroare la actualizare Ofrm_DetFBCAS::UpdDetFBXA12"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la actualizarea A12-DetaliiFB"), e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

// Sets the amount and days of A11 over the same totals of A12, for the clerk to compare by eye; a
// difference changes nothing and blocks nothing.
void frmC_DetFBCAS::SetCorelatii() {
    Host().logDebug(objectName() + QStringLiteral("::SetCorelatii()"));
    const QString a11 = DBUtils::MonthTable(QStringLiteral("XA11"));
    const QString a12 = DBUtils::MonthTable(QStringLiteral("XA12"));
    const QString where = QStringLiteral(" WHERE cod_unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND AN=") +
                          QString::number(GCf_A_s) + QStringLiteral(" AND LN=") + QString::number(GCf_L_s);
    const Value bass = stravon::CallFunction(
        DBConn, QLatin1String(modDecCASFunctions::kGetBASS),
        {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)), Value(int16_t(InArh ? 1 : 0))});
    const double a11Amount = bass.isNull() || bass.isEmpty() ? 0 : bass.toDouble();
    // The inner COALESCE covers a null pp in a single row, the outer one the null that SUM gives
    // when no row matches.
    const double a11Days = singleValue(QStringLiteral("SELECT COALESCE(SUM(COALESCE(pp,0)),0) FROM ") + a11 + where);
    // One null term would turn the whole sum null, hence a COALESCE on each: 100, null and 20 give
    // 120. SumaAD is left out, as the label's text says, and the figures of the second tab do not
    // take part.
    const double a12Amount = singleValue(
        QStringLiteral("SELECT COALESCE(SumaBOALA,0)+COALESCE(SumaAMBP,0)+COALESCE(SumaPI,0)+COALESCE(SumaSL,0)+"
                       "COALESCE(SumaIC,0)+COALESCE(SumaCC,0)+COALESCE(SumaRM,0) FROM ") +
        a12 + QStringLiteral(" WHERE cod_unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND LN=") +
        QString::number(GCf_L_s) + QStringLiteral(" AND AN=") + QString::number(GCf_A_s));
    const double a12Days = singleValue(
        QStringLiteral("SELECT COALESCE(NrZPBoala,0)+COALESCE(NrZPAMBP,0)+COALESCE(NrZPPI,0)+COALESCE(NrZPSL,0)+"
                       "COALESCE(NrZPIC,0)+COALESCE(NrZPCC,0)+COALESCE(NrZPRM,0) FROM ") +
        a12 + where);
    lbCorelatii->setText(
        QStringLiteral("Corelatii A11-A12\n\n") +
        modDeclaratii::alignBuf(QStringLiteral("A11.BASS=") + plain(a11Amount), 40, 1) +
        modDeclaratii::alignBuf(QStringLiteral("A11.PP=") + plain(a11Days), 40, 1) + QLatin1Char('\n') +
        modDeclaratii::alignBuf(QStringLiteral("A12.BASS (exc. AjutDeces)=") + plain(a12Amount), 40, 1) +
        modDeclaratii::alignBuf(QStringLiteral("A12.PP=") + plain(a12Days), 40, 1));
}

// Ends an edit either way. With restore the boxes are refilled from the recordsets; after a save
// they already show the right figures and are left as they are.
void frmC_DetFBCAS::leaveEdit(bool restore) {
    setMode(0);
    if (restore) ShowValues();
    for (QWidget* w : controls_)
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(false);
    // Enabled before setFocus, because a disabled widget cannot take the focus and actMod had
    // disabled it for the edit.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    setActionSet(false);
}

void frmC_DetFBCAS::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actMod")) {
        setMode(2);
        ck_ForFocus->setEnabled(false);
        for (QWidget* w : controls_)
            if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(true);
        setActionSet(true);
    } else if (name == QLatin1String("actValid")) {
        if (UpdDetFBXA12()) {
            KeepValues();
            leaveEdit(false);
        }
    } else if (name == QLatin1String("actRenunt")) {
        leaveEdit(true);
    } else {
        // Help and leaving are the base form's business. After actCancel the window is not
        // activated again, since the user has asked to leave it.
        wfForm::Actions_OnExecute(action);
        if (name == QLatin1String("actCancel")) return;
    }
    if (isVisible()) activateWindow();
}

bool frmC_DetFBCAS::eventFilter(QObject* watched, QEvent* event) {
    // Esc closes the window without saving, an edit abandoned first.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Done before close, because refilling the boxes reads the recordsets that QueryUnload
        // releases.
        if (mode_ == 2) leaveEdit(true);
        close();
        return true;
    }
    return wfForm::eventFilter(watched, event);
}

bool frmC_DetFBCAS::QueryUnload() {
    Host().logDebug(objectName() + QStringLiteral("::UnloadForm()"));
    // From here on ShowValues and KeepValues would find no recordset and report a missing record,
    // so neither may be called after unloading.
    benefits_.reset();
    accidents_.reset();
    return true;
}

}  // namespace corvalt::declarations
