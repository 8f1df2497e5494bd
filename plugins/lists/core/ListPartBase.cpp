/*
 * Builds the options panel of the printed lists and turns its state into SQL text and print
 * settings. The constructor lays out the frames and starting values; after that a filter's tick
 * box and its input keep each other in step through onFilterClicked and onFilterLeft, the latter
 * driven by FocusMoved. GetExtraWhere and GetOrderBy read the controls when called, and
 * GetExtraWhere also unticks filters found empty. The Read methods fill the shared ListContext
 * from the host's variables and the database, for the month and unit already set there.
 */
#include "plugins/lists/core/ListPartBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "platform/value/Error.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::listcore {

namespace {

using corvalt::Value;
using corvalt::widgets::pixels;

// Colours are OLE values with blue in the high byte: 0xCCFFFF is red FF, green FF, blue CC, a pale
// yellow, and 0x800000 is a dark blue, not a red.
constexpr OleColor kPanelBack = 0xCCFFFF;
constexpr OleColor kFilterBack = 0xC0FFFF;
constexpr OleColor kFocusBack = 0x800000;
const QString kTipAngaItems = QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)");
// The pay statement by activity groups by activity (Ex.Cod_Acti), every other list
// by payment commission (Ex.CoSF).
const QString kByActivity = QStringLiteral("stat de plata pe activitati");

QString element(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

}  // namespace

// The controls have to exist before anything is set on them, so buildPanel runs first. For March
// 2024 the period label reads " 03.2024 ", or " 03.2024 (A) " when the context's InArh is set.
ListPartBase::ListPartBase(QWidget* parent, const QStringList& listNames) : ListControl(parent) {
    buildPanel(listNames);
    // Initialize.
    DBcb_TipAnga->setListItems(kTipAngaItems);
    DBcb_TipAnga->setID(Value(int32_t(-1)));
    const ListContext& ctx = Library();
    ShowPeriod(QLatin1Char(' ') + LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                   (ctx.InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")),
               200);
    for (QCheckBox* c : x_Niv) c->setChecked(true);
    InitProperties();
}

ListPartBase::~ListPartBase() = default;

// Sizes are in twips, 15 to a pixel at 96 dpi, so 5955 is 397 pixels. The frames stack without
// overlap: the filters run from 3135 to 4365, order and levels side by side to 5820, page breaks
// to 6420 and fonts to 7305, inside the height of 7350. A taller frame means moving those below
// it.
void ListPartBase::buildPanel(const QStringList& listNames) {
    setFixedSize(pixels(5955), pixels(7350));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    setFont(f);
    PaintBack(this, kPanelBack);

    fr_TipLista = BoldFrame(this, "fr_TipLista", QStringLiteral(" &Selectie tip lista "), 0, 0, 5955, 3015);
    BuildChooser(listNames, kFilterBack);
    ls_TipLista->setGeometry(pixels(120), pixels(360), pixels(5715), pixels(2535));

    QGroupBox* fr_Filt = BoldFrame(this, "fr_Filt", QStringLiteral(" &Conditii de filtrare "), 0, 3135, 5955, 1230);
    PaintBack(fr_Filt, kFilterBack);
    auto* filt = new QGridLayout(fr_Filt);
    const char* captions[3] = {"Activitatea :", "Locul de munca :", "Tip de angajat :"};
    DBtx_CoSF = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBtx_CoSF->setObjectName(QStringLiteral("DBtx_CoSF"));
    DBtx_CoSF->setNumberOnly(true);
    DBtx_CoSF->setMaxLength(4);
    DBtx_LocM = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBtx_LocM->setObjectName(QStringLiteral("DBtx_LocM"));
    DBtx_LocM->setNumberOnly(true);
    DBtx_LocM->setMaxLength(6);
    for (fernholt::DBTextBox* t : {DBtx_CoSF, DBtx_LocM}) t->setAlignment(1);
    DBcb_TipAnga = PlainFont(new fernholt::DBComboBox(fr_Filt));
    DBcb_TipAnga->setObjectName(QStringLiteral("DBcb_TipAnga"));
    // filterInput hands out members, so the inputs are created before this loop. They start
    // disabled because their boxes start unticked.
    for (int i = 0; i < 3; ++i) {
        lb_Filt[size_t(i)] = PlainFont(new QLabel(QLatin1String(captions[i]), fr_Filt));
        lb_Filt[size_t(i)]->setObjectName(element("lb_Filt", i));
        ck_Filt[size_t(i)] = PlainFont(new QCheckBox(fr_Filt));
        ck_Filt[size_t(i)]->setObjectName(element("ck_Filt", i));
        QWidget* input = filterInput(i);
        input->setEnabled(false);
        filt->addWidget(lb_Filt[size_t(i)], i, 0);
        filt->addWidget(ck_Filt[size_t(i)], i, 1);
        filt->addWidget(input, i, 2);
        connect(ck_Filt[size_t(i)], &QCheckBox::toggled, this, [this, i] { onFilterClicked(i); });
    }

    QGroupBox* fr_Ord = BoldFrame(this, "fr_Ord", QStringLiteral(" &Ordonare dupa "), 0, 4365, 2940, 1455);
    auto* ord = new QGridLayout(fr_Ord);
    // The index ties each button to the sort key at the same place in GetOrderBy, so both lists
    // have to be reordered together. Radio buttons exclude each other within one parent, which is
    // why order and orientation sit in separate frames.
    const char* orders[4] = {"Functii", "Nume", "Marci", "CNP"};
    for (int i = 0; i < 4; ++i) {
        x_Ord[size_t(i)] = PlainFont(new QRadioButton(QLatin1String(orders[i]), fr_Ord));
        x_Ord[size_t(i)]->setObjectName(element("x_Ord", i));
        ord->addWidget(x_Ord[size_t(i)], i / 2, i % 2);
    }
    x_Ord[0]->setChecked(true);
    x_Ord[3]->setEnabled(false);

    QGroupBox* fr_Niv = BoldFrame(this, "fr_Niv", QStringLiteral(" &Nivel de detaliere "), 3015, 4365, 2940, 1455);
    auto* niv = new QGridLayout(fr_Niv);
    // GetOrderBy reads these by index too; the last one, the grand total, adds no sort key.
    const char* levels[4] = {"Persoana", "Loc de munca", "Activitate", "Total general"};
    for (int i = 0; i < 4; ++i) {
        x_Niv[size_t(i)] = PlainFont(new QCheckBox(QLatin1String(levels[i]), fr_Niv));
        x_Niv[size_t(i)]->setObjectName(element("x_Niv", i));
        niv->addWidget(x_Niv[size_t(i)], i / 2, i % 2);
    }

    QGroupBox* fr_SaltSemn =
        BoldFrame(this, "fr_SaltSemn", QStringLiteral(" Salt la pagina &noua si semnaturi dupa "), 0, 5820, 5955, 600);
    auto* salt = new QHBoxLayout(fr_SaltSemn);
    const char* breaks[2] = {"Fiecare loc de munca", "Activitate"};
    for (int i = 0; i < 2; ++i) {
        x_SaltSemn[size_t(i)] = PlainFont(new QCheckBox(QLatin1String(breaks[i]), fr_SaltSemn));
        x_SaltSemn[size_t(i)]->setObjectName(element("x_SaltSemn", i));
        salt->addWidget(x_SaltSemn[size_t(i)]);
    }

    QGroupBox* fr_Font =
        BoldFrame(this, "fr_Font", QStringLiteral(" Configurare fonturi, spatiere verticala "), 0, 6420, 5955, 885);
    auto* fonts = new QGridLayout(fr_Font);
    BuildFontCombos(fr_Font, fonts, kPanelBack);
    fonts->addWidget(PlainFont(new QLabel(QStringLiteral("Pozitionare in pagina :"), fr_Font)), 1, 0, 1, 2);
    const char* pages[2] = {"Portret", "Peisaj"};
    for (int i = 0; i < 2; ++i) {
        opt_Pag[size_t(i)] = PlainFont(new QRadioButton(QLatin1String(pages[i]), fr_Font));
        opt_Pag[size_t(i)]->setObjectName(element("opt_Pag", i));
        fonts->addWidget(opt_Pag[size_t(i)], 1, 2 + 2 * i, 1, 2);
    }
    opt_Pag[1]->setChecked(true);
    DBcb_TipAnga->setBackColor(kPanelBack);
    DBcb_TipAnga->setSpeedSearch(true);

    // Enter moves on as Tab does in the list, the filters, the order and the levels.
    QList<QWidget*> entered{ls_TipLista, DBtx_CoSF, DBtx_LocM, DBcb_TipAnga};
    for (auto* w : ck_Filt) entered << w;
    for (auto* w : x_Ord) entered << w;
    for (auto* w : x_Niv) entered << w;
    for (auto* w : x_SaltSemn) entered << w;
    EnterMovesOn(entered);
}

// Index 3 is null until AddContractFilter has run, so callers stay below filterCount(). Indexes 0
// and 1 are text boxes, 2 and 3 combos; the casts under i >= 2 in the two handlers below depend on
// that split.
QWidget* ListPartBase::filterInput(int i) const {
    if (i == 0) return DBtx_CoSF;
    if (i == 1) return DBtx_LocM;
    if (i == 3) return DBcb_TipContract;
    return DBcb_TipAnga;
}

// Runs on each change of the tick, by the user or by setChecked. Unticking also empties the input,
// so that a value left behind cannot reach GetExtraWhere, which looks at the inputs and not at the
// ticks.
void ListPartBase::onFilterClicked(int i) {
    const bool on = filterBox(i)->isChecked();
    QWidget* input = filterInput(i);
    input->setEnabled(on);
    if (on) return;
    if (i >= 2)
        static_cast<fernholt::DBComboBox*>(input)->setID(Value(int32_t(-1)));
    else
        static_cast<fernholt::DBTextBox*>(input)->setText(QString());
}

// Leaving a ticked filter without a value takes the tick back, and the toggled signal then
// disables the input. A text box holding "0" counts as blank.
void ListPartBase::onFilterLeft(int i) {
    bool empty = false;
    if (i >= 2)
        empty = static_cast<fernholt::DBComboBox*>(filterInput(i))->ID().isNull();
    else
        empty = LeadingNumber(static_cast<fernholt::DBTextBox*>(filterInput(i))->Text()) == 0;
    if (empty) filterBox(i)->setChecked(false);
}

// To be called once, after the constructor, since it looks up the frame and grid that buildPanel
// made. Setting ck_Filt3 raises filterCount() to 4, which brings the new filter into FocusMoved.
void ListPartBase::AddContractFilter(const QString& items) {
    auto* fr_Filt = findChild<QGroupBox*>(QStringLiteral("fr_Filt"));
    auto* filt = static_cast<QGridLayout*>(fr_Filt->layout());
    lb_Filt3 = PlainFont(new QLabel(QStringLiteral("Tip de contract :"), fr_Filt));
    lb_Filt3->setObjectName(element("lb_Filt", 3));
    ck_Filt3 = PlainFont(new QCheckBox(fr_Filt));
    ck_Filt3->setObjectName(element("ck_Filt", 3));
    DBcb_TipContract = PlainFont(new fernholt::DBComboBox(fr_Filt));
    DBcb_TipContract->setObjectName(QStringLiteral("DBcb_TipContract"));
    DBcb_TipContract->setBackColor(kPanelBack);
    DBcb_TipContract->setSpeedSearch(true);
    DBcb_TipContract->setListItems(items);
    DBcb_TipContract->setID(Value(int32_t(-1)));
    DBcb_TipContract->setEnabled(false);
    filt->addWidget(lb_Filt3, 3, 0);
    filt->addWidget(ck_Filt3, 3, 1);
    filt->addWidget(DBcb_TipContract, 3, 2);
    connect(ck_Filt3, &QCheckBox::toggled, this, [this] { onFilterClicked(3); });
    // EnterMovesOn ran in buildPanel, before these controls existed, so they are hooked here. A
    // filter on the combo alone would not see events sent to its child widgets, hence the inner
    // loop.
    for (QWidget* w : {static_cast<QWidget*>(ck_Filt3), static_cast<QWidget*>(DBcb_TipContract)}) {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
    }
}

// An input may hold the focus in a child widget, so the input and everything inside it count as
// one, and moving between them is not leaving. A null `now`, when no widget of the program has the
// focus, does count as leaving.
void ListPartBase::FocusMoved(QWidget* old, QWidget* now) {
    if (!DBcb_TipAnga) return;  // the panel is not built yet
    for (int i = 0; i < filterCount(); ++i) {
        QWidget* input = filterInput(i);
        if (old && (old == input || input->isAncestorOf(old)) && !(now && (now == input || input->isAncestorOf(now))))
            onFilterLeft(i);
        QCheckBox* c = filterBox(i);
        if (now == c) {
            c->setProperty("BackColor", uint(kFocusBack));
            PaintBack(c, kFocusBack);
        } else if (old == c) {
            c->setProperty("BackColor", uint(backColor_));
            PaintBack(c, backColor_);
        }
    }
}

const ListEdition& ListPartBase::Edition() const {
    static const ListEdition edition{QStringLiteral("ListPart"), QStringLiteral("ListPart")};
    return edition;
}

void ListPartBase::Actions_OnExecute(wfAction*& action) {
    wfCommon::MsgBoxEx(QStringLiteral("Exec ") + (action ? action->Name() : QString()));
}

double ListPartBase::Spacing() const {
    return DBcb_Spat->Value().trimmed().toDouble();
}

bool ListPartBase::IsLandscape() const {
    return !opt_Pag[0]->isChecked();
}

// Without a host each table becomes an empty Value, replacing what an earlier call had read.
void ListPartBase::ReadHostTables() {
    ListContext& ctx = Library();
    auto get = [&](const char* name) { return ctx.pHostVar ? ctx.pHostVar->GetValue(QLatin1String(name)) : Value(); };
    ctx.GCf_ReteaMat = get("GCf_ReteaMat");
    ctx.GCf_TipAngaMat = get("GCf_TipAngaMat");
    ctx.GCf_TipContrMat = get("GCf_TipContrMat");
    ctx.GCfgSBzMat = get("GCfgSBzMat");
    ctx.GCfgSpMat = get("GCfgSpMat");
}

// No connection, a failed query or no row leaves every text as it was. A field that cannot be read
// leaves only its own text alone, while a null field clears it.
void ListPartBase::ReadUnitTexts() {
    ListContext& ctx = Library();
    if (!ctx.DBConn) return;
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = ctx.DBConn->Execute(QStringLiteral("SELECT * FROM ") + ctx.Arh() + QStringLiteral("CFGCorvalt WHERE CodNod=") +
                                 ctx.Unit() + QStringLiteral(" AND AnDeLucru=") + QString::number(ctx.GCf_A_s) +
                                 QStringLiteral(" AND LunaDeLucru=") + QString::number(ctx.GCf_L_s));
    } catch (...) {
        return;
    }
    if (!rs || rs->Eof()) return;
    auto read = [&](const QString& field, QString& into) {
        try {
            const Value v = rs->Fields()->Item(Value(field))->Value();
            into = v.isNull() || v.isEmpty() ? QString() : v.toText();
        } catch (...) {
        }
    };
    // Field numbers start at 1 and the arrays at 0: Semn1 and NumeSemn1 go to index 0 of the role
    // row and of the name row.
    for (int i = 0; i < 4; ++i) read(QStringLiteral("AntetLinia%1").arg(i + 1), ctx.AntetLinia[size_t(i)]);
    for (int i = 0; i < 5; ++i) {
        read(QStringLiteral("Semn%1").arg(i + 1), ctx.Semn[0][size_t(i)]);
        read(QStringLiteral("NumeSemn%1").arg(i + 1), ctx.Semn[1][size_t(i)]);
    }
}

// A false result from the checks below has already shown its message. A missing connection and a
// failed query both arrive there as a null recordset and share the first message; a query without
// a row gets the second.
bool ListPartBase::ReadMonthRates() {
    ListContext& ctx = Library();
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        if (ctx.DBConn)
            rs = ctx.DBConn->Execute(QStringLiteral("SELECT C_CAS1,C_CAS2,C_CAS3,C_CASin,Cu_Som,Cu_AsS,Ca_Som,Ca_AsS,InRON "
                                                    "FROM p") +
                                     ctx.Arh() + QStringLiteral("CfgLuna WHERE Cod_Unit=") + ctx.Unit() +
                                     QStringLiteral(" AND Anul=") + QString::number(ctx.GCf_A_s) +
                                     QStringLiteral(" AND Luna=") + QString::number(ctx.GCf_L_s));
    } catch (const corvalt::Error&) {
        rs.reset();
    }
    if (!rs) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului %U, %A..."));
        return false;
    }
    if (rs->Eof()) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari pentru aceasta perioada  %U, %A..."));
        return false;
    }
    ctx.KeepRates(rs);
    const Value inRon = rs->Fields()->Item(Value(QStringLiteral("InRON")))->Value();
    ctx.InRON = int16_t(inRon.isNull() || inRon.isEmpty() ? 0 : inRon.toInt32());

    return true;
}

// The filter tail and the ORDER BY text of the panel's options. Code boxes reach the
// SQL only as whole numbers.
QString ListPartBase::GetExtraWhere() {
    // GetOrderBy makes the same choice of code. The two must agree, or rows would be filtered on
    // one code and sorted on another.
    const bool byActivity = activityClauses_ || ChosenList() == kByActivity;
    QString where;
    // With 12 in the first box, the second blank and type 1 chosen, the text is " AND Ex.CoSF=12
    // AND Ps.TipAnga=1" and the work place is unticked. Each part brings its own leading AND, so
    // the whole can follow a WHERE condition or be empty.
    const qint64 group = LeadingNumber(DBtx_CoSF->Text());
    if (group > 0)
        where += (byActivity ? QStringLiteral(" AND Ex.Cod_Acti=") : QStringLiteral(" AND Ex.CoSF=")) +
                 QString::number(group);
    else
        ck_Filt[0]->setChecked(false);
    const qint64 place = LeadingNumber(DBtx_LocM->Text());
    if (place > 0)
        where += QStringLiteral(" AND Ps.Cod_LocM=") + QString::number(place);
    else
        ck_Filt[1]->setChecked(false);
    // Type 0 is a real choice, so the combos are tested for null or empty and not for being above
    // 0 as the code boxes are.
    const corvalt::Value type = DBcb_TipAnga->ID();
    if (!type.isNull() && !type.isEmpty())
        where += QStringLiteral(" AND Ps.TipAnga=") + QString::number(type.toText().trimmed().toInt());
    else
        ck_Filt[2]->setChecked(false);
    if (DBcb_TipContract) {
        const corvalt::Value contract = DBcb_TipContract->ID();
        if (!contract.isNull() && !contract.isEmpty())
            where += QStringLiteral(" AND Ps.TipContr=") + QString::number(contract.toText().trimmed().toInt());
        else
            ck_Filt3->setChecked(false);
    }
    return where;
}

// The sequence is group, work place, person key, because a statement closes a group when its code
// changes from one row to the next. With all levels on and "Nume" chosen the text is " ORDER BY
// Ex.CoSF,Ps.Cod_LocM,Ps.Nume_Pren"; with none of the first three levels it is empty.
QString ListPartBase::GetOrderBy() const {
    const QString g = activityClauses_ || ChosenList() == kByActivity ? QStringLiteral("Ex.Cod_Acti") : QStringLiteral("Ex.CoSF");
    static const char* const keys[4] = {"Ps.Cod_Func,Ps.Nume_Pren", "Ps.Nume_Pren", "Ps.Marca", "Pn.CNP"};
    QString k = QLatin1String(keys[0]);
    for (int i = 0; i < 4; ++i)
        if (x_Ord[size_t(i)]->isChecked()) k = QLatin1String(keys[i]);
    QStringList parts;
    if (x_Niv[2]->isChecked()) parts << g;
    if (x_Niv[1]->isChecked()) parts << QStringLiteral("Ps.Cod_LocM");
    if (x_Niv[0]->isChecked()) parts << k;
    return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(QLatin1Char(','));
}

}  // namespace corvalt::plugins::listcore
