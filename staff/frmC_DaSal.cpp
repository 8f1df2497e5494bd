// The salary data window: its controls and arrangement, the action sets, the
// display of the shown employee, the enabling and colouring by mode, the full
// nomenclature lists and the keys.
#include "staff/frmC_DaSal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/widgets/OleColor.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

namespace {

// One control of the window: its name, the caption of its label (none when empty),
// its kind, the frame and the row it stands in.
struct Def {
    const char* name;
    const char* caption;
    Kind kind;
    const char* frame;
    const char* row;
};

// clang-format off
const Def kControls[] = {
    {"DBtx_Marca", "Marca :", Kind::Text, "fr_DaSalAng", "id"},
    {"DBtx_NuPre", "Nume :", Kind::Text, "fr_DaSalAng", "id"},
    {"DBtx_Ind", "Ind :", Kind::Text, "fr_DaSalAng", "id"},
    {"lb_LunAn", "", Kind::Label, "fr_DaSalAng", "id"},
    {"DBcb_TipAng", "Tip angajat:", Kind::Combo, "fr_DaSalAng", "tip"},
    {"DBcb_TipContr", "Tip contract:", Kind::Combo, "fr_DaSalAng", "tip"},
    {"DBcb_TipAsigD112", "Tip asig 112 (A,B):", Kind::Combo, "fr_DaSalAng", "asig"},
    {"DBcb_Retea", "Retea plan :", Kind::Combo, "fr_DaSalAng", "asig"},
    {"DBck_VIP", "VIP :", Kind::Check, "fr_DaSalAng", "vip"},
    {"DBcb_CuRealiz", "Cu realizari brute :", Kind::Combo, "fr_DaSalAng", "vip"},
    {"DBck_CuRealiz", "Cu realizari brute :", Kind::Check, "fr_DaSalAng", "vip"},
    {"DBcb_LocM", "Loc de munca :", Kind::Combo, "fr_DaSalAng", "locm"},
    {"DBcb_Func", "Functia :", Kind::Combo, "fr_DaSalAng", "func"},
    {"DBcb_Mese", "Meseria :", Kind::Combo, "fr_DaSalAng", "mese"},

    {"DBtx_OreNormZi", "Ore norma/zi :", Kind::Text, "fr_Alte", "ore"},
    {"DBtx_OreZi", "Ore/zi :", Kind::Text, "fr_Alte", "ore"},
    {"DBtx_Norma", "Norma :", Kind::Text, "fr_Alte", "ore"},
    {"DBtx_Grupa", "Grupa :", Kind::Text, "fr_Alte", "ore"},
    {"DBtx_Vec", "Vechime :", Kind::Text, "fr_Alte", "vec"},
    {"lb_vec(0)", "ani,", Kind::Label, "fr_Alte", "vec"},
    {"TxFm_vec", "", Kind::Number, "fr_Alte", "vec"},
    {"lb_vec(1)", "luni", Kind::Label, "fr_Alte", "vec"},
    {"DBtx_VecZile", "", Kind::Text, "fr_Alte", "vec"},
    {"lb_vecZile", "zile", Kind::Label, "fr_Alte", "vec"},
    {"DBtx_VecB", "Vechime boala :", Kind::Text, "fr_Alte", "vecb"},
    {"lb_vecB(0)", "ani,", Kind::Label, "fr_Alte", "vecb"},
    {"TxFm_vecB", "", Kind::Number, "fr_Alte", "vecb"},
    {"lb_vecB(1)", "luni", Kind::Label, "fr_Alte", "vecb"},
    {"lb_Conc", "Zile CO:", Kind::Label, "fr_Alte", "conc"},
    {"DBcb_NrTbCon", "", Kind::Combo, "fr_Alte", "conc"},
    {"DBtx_ZConc(0)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBtx_ZConc(1)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBtx_ZConc(2)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBtx_ZConc(3)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBtx_ZConc(5)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBtx_ZConc(4)", "", Kind::Text, "fr_Alte", "conc"},
    {"DBcb_ModKCO", "Baza CO :", Kind::Combo, "fr_Alte", "modk"},
    {"Lb_Avans", "Avans planificat :", Kind::Label, "fr_Alte", "ava"},
    {"DBtx_AvaPlan(0)", "", Kind::Text, "fr_Alte", "ava"},
    {"DBtx_AvaPlan(1)", "", Kind::Text, "fr_Alte", "ava"},
    {"DBck_CuTichMasa", "Cu tich. de masa :", Kind::Check, "fr_Alte", "tich"},

    {"lb_Scut(0)", " Angajat  ", Kind::Label, "fr_Scut", "head"},
    {"lb_Scut(1)", " Angajator ", Kind::Label, "fr_Scut", "head"},
    {"DBck_ScutSom(0)", "Somaj :", Kind::Check, "fr_Scut", "som"},
    {"DBck_ScutSom(1)", "", Kind::Check, "fr_Scut", "som"},
    {"DBck_ScutCas(0)", "CAS (Asigurari sociale):", Kind::Check, "fr_Scut", "cas"},
    {"DBck_ScutCas(1)", "", Kind::Check, "fr_Scut", "cas"},
    {"DBck_Pilon2(0)", "Pilon 2 :", Kind::Check, "fr_Scut", "cas"},
    {"cb_MotivScutCASU", "", Kind::Combo, "fr_Scut", "cas"},
    {"DBck_ScutAsS(0)", "Asig. de sanatate :", Kind::Check, "fr_Scut", "ass"},
    {"DBck_ScutAsS(1)", "", Kind::Check, "fr_Scut", "ass"},
    {"DBck_MC_CiAsS", "CI AsS :", Kind::Check, "fr_Scut", "ass"},
    {"DBck_ScutImp(0)", "Impozit :", Kind::Check, "fr_Scut", "imp"},
    {"cb_MotivScutImpA", "", Kind::Combo, "fr_Scut", "imp"},
    {"cb_MotivScutOrd16", "", Kind::Combo, "fr_Scut", "ord16"},
    {"cb_ImpozitT", "", Kind::Combo, "fr_Scut", "impt"},
    {"cb_ImpozitMod", "", Kind::Combo, "fr_Scut", "impt"},
    {"DBck_CuFGarS", "Se plateste FG (pt. pers. contractual) :", Kind::Check, "fr_Scut", "fg"},
    {"DBck_CuCAsM", "Se plateste contributie asig pt munca ", Kind::Check, "fr_Scut", "casm"},
    {"DBck_CuDeduceri", "Cu deduceri :", Kind::Check, "fr_Scut", "ded"},
    {"DBck_DedDinPIn", "Preluare din Pers. in Intretinere:", Kind::Check, "fr_Scut", "ded"},
    {"DBtx_NrPrsIntr", "", Kind::Text, "fr_Scut", "ded"},
    {"TxFm_CfDedC", "Coef. de ded. calculat :", Kind::Number, "fr_Scut", "ded"},
    {"DBtx_DedPersBz", "Ded. personala baza:", Kind::Text, "fr_Scut", "dedbz"},
    {"DBtx_DedSupli", "Ded. suplimentare:", Kind::Text, "fr_Scut", "dedbz"},
    {"DBtx_DedTot", "Total :", Kind::Text, "fr_Scut", "dedbz"},
    {"DBtx_SalarNet122017", "Salar net 12.2017 :", Kind::Text, "fr_Scut", "net"},
    {"DBck_ScutSom(2)", "Scut contr angajator (OUG 13/2010)", Kind::Check, "fr_Scut", "oug13"},
    {"DBck_ExceptieOrd42017", "Exceptie ord. 4/2017 :", Kind::Check, "fr_Scut", "exc"},
    {"DBck_ExceptieOrd162022", "Exceptie ord. 16/2022 :", Kind::Check, "fr_Scut", "exc"},

    {"DBtx_Salar", "Salar :", Kind::Text, "fr_SalBaza", "salar"},
    {"DBtx_SalNeg", "Salar negociat :", Kind::Text, "fr_SalBaza", "salar"},
    {"DBcb_MkSal", "", Kind::Combo, "fr_SalBaza", "salar"},
    {"DBtx_SBz_S", "Salar (30.06.2010) [S]", Kind::Text, "fr_SalBaza", "s"},
    {"DBtx_SBz_118", "Salar baza (L118) [S1]", Kind::Text, "fr_SalBaza", "s1"},
    {"DBtx_SBz_S2", "Salar baza (S1 * (1+15%)) [S2]", Kind::Text, "fr_SalBaza", "s2"},
};
// clang-format on

const std::pair<const char*, const char*> kFrames[] = {
    {"fr_DaSalAng", " &Angajat  "}, {"fr_Alte", " &Conditii"}, {"fr_Scut", " &Reduceri si scutiri "},
    {"fr_SalBaza", " &Indemnizatii incluse in salar de baza "}, {"fr_Spor", " &Sporuri "}};

// Labels the Part of the window names (the others are "lb_" + control).
const std::pair<const char*, const char*> kLabelNames[] = {
    {"DBtx_Norma", "lb_Norma"},       {"DBcb_TipAsigD112", "lbTipAsigD112"}, {"DBck_VIP", "lb_VIP"},
    {"DBck_CuRealiz", "lb_CuRealiz"}, {"DBck_CuTichMasa", "lb_CuTichMasa"},  {"DBck_CuFGarS", "lb_CuFGarS"},
    {"DBck_CuCAsM", "lb_CuCAsM"},     {"DBck_DedDinPIn", "lb_DedDinPIn"},    {"TxFm_CfDedC", "lb_CfDedC"},
    {"DBtx_SalarNet122017", "lb_Net201712"}, {"DBtx_Salar", "lb_Salar"},     {"DBtx_SBz_S", "Lb_SBz_S"},
    {"DBtx_SBz_118", "Lb_SBz_118"},   {"DBtx_SBz_S2", "Lb_SBz_S2"}};

// Key filters: boxes that refuse "-" and ".", "-" only, "." only.
const char* const kNoSigns[] = {"DBtx_Marca", "DBtx_Ind", "DBtx_OreNormZi", "DBtx_Grupa", "DBtx_Vec",
                                "DBtx_VecZile", "DBtx_VecB", "DBtx_AvaPlan(0)", "DBtx_AvaPlan(1)",
                                "DBtx_NrPrsIntr", "DBtx_DedPersBz", "DBtx_SalNeg", "DBtx_Salar",
                                "DBtx_SalarNet122017", "DBtx_SBz_118", "DBtx_BzGarda"};

PluginLoader*& loaderSlot() {
    static PluginLoader* loader = nullptr;
    return loader;
}

QString labelName(const QString& control) {
    for (const auto& [c, l] : kLabelNames)
        if (control == QLatin1String(c)) return QLatin1String(l);
    return QStringLiteral("lb_") + control;
}

}  // namespace

void frmC_DaSal::SetPluginLoader(PluginLoader* loader) {
    loaderSlot() = loader;
}

PluginLoader* dasal::pluginLoader() {
    return loaderSlot();
}

std::function<void(frmC_DaSal*, int32_t)>& frmC_DaSal::OpenPersIn() {
    static std::function<void(frmC_DaSal*, int32_t)> open;
    return open;
}

std::function<Value(frmC_DaSal*, const QString&)>& frmC_DaSal::OpenPicker() {
    static std::function<Value(frmC_DaSal*, const QString&)> open;
    return open;
}

QColor frmC_DaSal::ModeColor(int mode) {
    if (mode == Shown) return QColor(235, 235, 235);
    if (mode == Editing) return QColor(255, 225, 205);
    return QColor(255, 255, 204);
}

frmC_DaSal::frmC_DaSal(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DaSal"));
    // The builders and the element functions read the window's one instance.
    modApp::RegisterInstance(objectName(), this);
    setWindowTitle(QStringLiteral(" Date de salarizare"));
    busy_ = true;
    buildControls();
    busy_ = false;
}

frmC_DaSal::~frmC_DaSal() {
    busy_ = true;
    for (QWidget* w : controls_) w->disconnect(this);
    if (modApp::WindowInstance(objectName()) == this) modApp::RegisterInstance(objectName(), nullptr);
    Host().logDebug(QStringLiteral("frmC_DaSal::Form_Terminate"));
}

// ---- building ----

QWidget* frmC_DaSal::make(const QString& name, int kindValue, QWidget* parent) {
    const Kind kind = Kind(kindValue);
    QWidget* w = nullptr;
    QWidget* editor = nullptr;
    switch (kind) {
        case Kind::Text: {
            auto* t = new fernholt::DBTextBox(parent);
            editor = t->getTextBox();
            w = t;
            if (name != QLatin1String("DBtx_NuPre")) t->setAlignment(1);
            // Framed, as the bound box is by default: the boxes take the mode's colour,
            // and a box without its frame would not show where the clerk types.
            t->setBorder(true);
            t->setMaximumWidth(name == QLatin1String("DBtx_NuPre") ? 220 : name.startsWith(QLatin1String("DBtx_ZConc")) ? 50 : 90);
            // The name is read whole: the box holds 30 characters (a longer name scrolls
            // in it), whichever room the row would leave it.
            if (name == QLatin1String("DBtx_NuPre")) {
                const int room = editor->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30 + 12;
                t->setMinimumWidth(room);
                t->setMaximumWidth(std::max(room, 220));
            }
            break;
        }
        case Kind::Number: {
            auto* n = new zenthor::TextNrFormat(parent);
            n->setDecimalPlaces(name == QLatin1String("TxFm_CfDedC") ? 2 : 3);
            editor = n->box(0);
            w = n;
            break;
        }
        case Kind::Combo: {
            auto* c = new fernholt::DBComboBox(parent);
            // The bound combo asks for no size of its own: without one, "de baza (FF1)" or
            // "0-Brut minus contributii" show cut, and a row that holds only the combo would
            // close to nothing once the width alone is set.
            // The width is the program's font's; a desktop's theme that gives the combo a
            // larger font as it is polished gives it as much more room.
            c->ensurePolished();
            const int wide =
                std::max(200, 200 * c->fontMetrics().averageCharWidth() /
                                  std::max(1, QFontMetrics(QApplication::font()).averageCharWidth()));
            c->setMinimumSize(wide, c->fontMetrics().height());
            c->setMaximumWidth(wide);
            w = c;
            editor = c;
            connect(c, &fernholt::DBComboBox::Change, this, [this, name] {
                if (!busy_) validate(name);
            });
            break;
        }
        case Kind::Check: {
            auto* k = new fernholt::DBCheckBox(parent);
            k->setFixedSize(22, 20);
            editor = k->innerBox();
            w = k;
            connect(k, &fernholt::DBCheckBox::Click, this, [this, name] {
                if (!busy_) clicked(name);
            });
            break;
        }
        case Kind::Plain: {
            auto* k = new QCheckBox(parent);
            w = editor = k;
            connect(k, &QCheckBox::clicked, this, [this, name] {
                if (!busy_) clicked(name);
            });
            break;
        }
        case Kind::Label:
            w = new QLabel(parent);
            break;
    }
    w->setObjectName(name);
    if (editor) {
        editor->setProperty("corvaltControl", name);
        if (editor != w) editor->setFocusProxy(nullptr);
    }
    w->setProperty("corvaltControl", name);
    controls_.insert(name, w);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) {
        const bool noSigns = std::any_of(std::begin(kNoSigns), std::end(kNoSigns),
                                         [&](const char* n) { return name == QLatin1String(n); });
        const bool noMinus = name.startsWith(QLatin1String("DBtx_PrSbz")) || name.startsWith(QLatin1String("DBtx_PrSp")) ||
                             name.startsWith(QLatin1String("DBtx_SfSp"));
        const bool noPoint = name.startsWith(QLatin1String("DBtx_ZConc")) || name.startsWith(QLatin1String("DBtx_SBz(")) ||
                             name.startsWith(QLatin1String("DBtx_SumSp"));
        const bool oreZi = name == QLatin1String("DBtx_OreZi");
        const bool sfSp = name.startsWith(QLatin1String("DBtx_SfSp"));
        connect(
            t, &fernholt::DBTextBox::KeyPress, t,
            [=](int16_t& ascii) {
                if (ascii == '-' && (noSigns || noMinus || oreZi)) ascii = 0;
                if (ascii == '.' && (noSigns || noPoint || sfSp || (oreZi && GCf_OreZiCuZec == 0))) ascii = 0;
            },
            Qt::DirectConnection);
        if (name == QLatin1String("DBtx_Marca"))
            connect(t, &fernholt::DBTextBox::Change, this, [this] {
                if (!busy_) marcaChanged();
            });
    }
    return w;
}

void frmC_DaSal::addRow(const QString& frame, const QString& key, const QStringList& names) {
    QGroupBox* box = frames_.value(frame);
    auto* row = new QWidget(box);
    row->setObjectName(QStringLiteral("row_") + key);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (const QString& n : names) {
        if (QLabel* l = captions_.value(n)) {
            l->setParent(row);
            h->addWidget(l);
        }
        QWidget* w = controls_.value(n);
        w->setParent(row);
        h->addWidget(w);
        rowOf_.insert(n, row);
    }
    h->addStretch();
    qobject_cast<QVBoxLayout*>(box->layout())->addWidget(row);
    frameRows_[frame] << key;
    rowControls_.insert(key, names);
    rows_.insert(key, row);
}

void frmC_DaSal::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    right_ = new QVBoxLayout;
    for (const auto& [name, caption] : kFrames) {
        auto* box = new QGroupBox(QLatin1String(caption), this);
        box->setObjectName(QLatin1String(name));
        box->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(box);
        v->setSpacing(2);
        frames_.insert(QLatin1String(name), box);
    }
    // The rows of each frame in the table's order.
    QStringList order;
    QMap<QString, QStringList> members;
    QMap<QString, QString> frameOfRow;
    for (const Def& d : kControls) {
        const QString name = QLatin1String(d.name);
        const QString row = QLatin1String(d.row);
        QWidget* w = make(name, int(d.kind), this);
        if (*d.caption && d.kind != Kind::Label && name != QLatin1String("DBcb_CuRealiz")) {
            auto* l = new QLabel(QLatin1String(d.caption), this);
            l->setObjectName(labelName(name));
            captions_.insert(name, l);
        }
        if (d.kind == Kind::Label) static_cast<QLabel*>(w)->setText(QLatin1String(d.caption));
        if (!members.contains(row)) order << row;
        members[row] << name;
        frameOfRow.insert(row, QLatin1String(d.frame));
    }
    // The salary rows come before the components, the base salary after them.
    for (const QString& row : order) addRow(frameOfRow.value(row), row, members.value(row));
    lb_LunAn = static_cast<QLabel*>(controls_.value(QStringLiteral("lb_LunAn")));
    lb_LunAn->setAutoFillBackground(true);

    buildComponentRows();
    buildIncrementRows();

    left->addWidget(frames_.value(QStringLiteral("fr_DaSalAng")));
    left->addWidget(frames_.value(QStringLiteral("fr_Alte")));
    left->addWidget(frames_.value(QStringLiteral("fr_Scut")));
    left->addStretch();
    right_->addWidget(frames_.value(QStringLiteral("fr_SalBaza")));
    right_->addWidget(frames_.value(QStringLiteral("fr_Spor")));
    right_->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right_, 1);
    outer->addLayout(columns);

    // Kept out of sight: it holds the focus while the boxes are switched.
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setEnabled(false);
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->move(0, -300);

    // Tab order: the table's order, the created rows after their row 0.
    QWidget* previous = nullptr;
    for (const QString& frame : {QStringLiteral("fr_DaSalAng"), QStringLiteral("fr_Alte"), QStringLiteral("fr_Scut"),
                                 QStringLiteral("fr_SalBaza"), QStringLiteral("fr_Spor")})
        for (const QString& row : frameRows_.value(frame))
            for (const QString& n : rowControls_.value(row)) {
                QWidget* w = controls_.value(n);
                if (qobject_cast<QLabel*>(w)) continue;
                if (previous) setTabOrder(previous, w);
                previous = w;
            }
}

void frmC_DaSal::buildComponentRows() {
    components_ = 0;
    for (int i = 0; i < kSlots; ++i)
        if (sbz(kActivSBz, i) > 0) ++components_;
    QWidget* parent = frames_.value(QStringLiteral("fr_SalBaza"));
    for (int j = 0; j < std::max(1, components_); ++j) {
        QStringList names;
        for (const auto& [array, kind] : {std::pair{"Lb_SBz", Kind::Label}, {"DBtx_PrSbz", Kind::Text},
                                          {"Lb_PrSBz", Kind::Label}, {"DBtx_SBz", Kind::Text}}) {
            const QString n = WindowControls::ElementName(QLatin1String(array), j);
            make(n, int(kind), parent);
            names << n;
        }
        static_cast<QLabel*>(controls_.value(names.at(2)))->setText(QStringLiteral("% ="));
        addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("sbz%1").arg(j), names);
    }
    make(QStringLiteral("DBtx_SalBaza"), int(Kind::Text), parent);
    auto* l = new QLabel(QStringLiteral("Salar de baza :"), parent);
    l->setObjectName(QStringLiteral("lb_SalBaza"));
    captions_.insert(QStringLiteral("DBtx_SalBaza"), l);
    addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("salbaza"), {QStringLiteral("DBtx_SalBaza")});
    const QStringList garda = {QStringLiteral("lb_BzGarda(0)"), QStringLiteral("ck_ExcGarda"),
                               QStringLiteral("lb_BzGarda(1)"), QStringLiteral("DBtx_BzGarda")};
    make(garda[0], int(Kind::Label), parent);
    make(garda[1], int(Kind::Plain), parent);
    make(garda[2], int(Kind::Label), parent);
    make(garda[3], int(Kind::Text), parent);
    static_cast<QLabel*>(controls_.value(garda[0]))->setText(QStringLiteral("Cu exceptie calcul garda :"));
    static_cast<QLabel*>(controls_.value(garda[2]))->setText(QStringLiteral("Baza pt. garzi :"));
    addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("garda"), garda);
}

void frmC_DaSal::buildIncrementRows() {
    increments_ = 0;
    for (int i = 0; i < kSlots; ++i)
        if (sp(kActivSp, i) > 0) ++increments_;
    QWidget* parent = frames_.value(QStringLiteral("fr_Spor"));
    make(QStringLiteral("lb_NeacSp"), int(Kind::Label), parent);
    static_cast<QLabel*>(controls_.value(QStringLiteral("lb_NeacSp")))->setText(QStringLiteral(" Neacordat "));
    addRow(QStringLiteral("fr_Spor"), QStringLiteral("sphead"), {QStringLiteral("lb_NeacSp")});
    for (int j = 0; j < std::max(1, increments_); ++j) {
        QStringList names;
        for (const auto& [array, kind] :
             {std::pair{"Lb_Sp", Kind::Label}, {"DBck_NeacSp", Kind::Check}, {"DBtx_PrSp", Kind::Text},
              {"Lb_PrSp", Kind::Label}, {"DBtx_SfSp", Kind::Text}, {"DBtx_SumSp", Kind::Text}}) {
            const QString n = WindowControls::ElementName(QLatin1String(array), j);
            make(n, int(kind), parent);
            names << n;
        }
        addRow(QStringLiteral("fr_Spor"), QStringLiteral("sp%1").arg(j), names);
    }
}

// ---- controls by name ----

QWidget* frmC_DaSal::ctl(const QString& name) const {
    return WindowControls(const_cast<frmC_DaSal*>(this)).Control(name);
}

QString frmC_DaSal::text(const QString& name) const {
    return WindowControls(const_cast<frmC_DaSal*>(this)).Text(name);
}

void frmC_DaSal::setText(const QString& name, const QString& value) {
    QWidget* w = controls_.value(name);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w))
        t->setText(value);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w))
        n->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(value);
}

double frmC_DaSal::num(const QString& name) const {
    return modGenerals::ValRegional(text(name).trimmed());  // "7,5" as the format "0.0" shows 7.5
}

void frmC_DaSal::setNum(const QString& name, double value) {
    setText(name, plain(value));
}

int32_t frmC_DaSal::code(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    return c ? int32_t(leadingNumber(c->ID().isNull() ? QString() : c->ID().toText())) : 0;
}

bool frmC_DaSal::codeChosen(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    if (!c) return false;
    const Value id = c->ID();
    return !id.isNull() && !id.isEmpty() && !id.toText().trimmed().isEmpty();
}

void frmC_DaSal::setCode(const QString& name, const Value& id) {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    if (!c) return;
    try {
        if (id.isNull() || id.isEmpty()) {
            c->setListIndex(-1);
            return;
        }
        const Value wanted(plain(leadingNumber(id.toText())));
        c->setID(wanted);
        // A stored code the list lacks is kept as it is, so that a save writes it back.
        if (c->ID().isNull()) {
            c->AddItem(wanted, wanted.toText());
            c->setID(wanted);
        }
    } catch (const corvalt::Error&) {
        // A code the list lacks chooses nothing.
        c->setListIndex(-1);
    }
}

bool frmC_DaSal::ticked(const QString& name) const {
    QWidget* w = controls_.value(name);
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) return k->Value() == 1;
    if (auto* k = qobject_cast<QCheckBox*>(w)) return k->isChecked();
    return false;
}

void frmC_DaSal::tick(const QString& name, bool on) {
    QWidget* w = controls_.value(name);
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w))
        k->setValue(on ? 1 : 0);
    else if (auto* k = qobject_cast<QCheckBox*>(w))
        k->setChecked(on);
}

void frmC_DaSal::enable(const QString& name, bool on) {
    try {
        WindowControls(this).SetEnabled(name, on);
    } catch (const corvalt::Error&) {
        // A switch that fails is passed over.
    }
}

void frmC_DaSal::workedOut(const QString& name) {
    enable(name, false);
    // Without the frame of the boxes typed in: a value shown, not asked for.
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(controls_.value(name))) t->setBorder(false);
}

bool frmC_DaSal::isShown(const QString& name) const {
    QWidget* w = controls_.value(name);
    return w && !w->isHidden();
}

Value frmC_DaSal::field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) const {
    if (!rs || rs->Eof()) return Value();
    // A column the record set was not opened with reads as empty.
    try {
        auto f = rs->Fields()->Item(column);
        return f ? f->Value() : Value();
    } catch (const corvalt::Error&) {
        return Value();
    }
}

void frmC_DaSal::focusTo(const QString& name) {
    QWidget* w = controls_.value(name);
    if (!w) return;
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) {
        if (QWidget* e = t->getTextBox()) e->setFocus(Qt::OtherFocusReason);
    } else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) {
        k->innerBox()->setFocus(Qt::OtherFocusReason);
    } else {
        w->setFocus(Qt::OtherFocusReason);
    }
}

int32_t frmC_DaSal::marcaNumber() const {
    return int32_t(leadingNumber(text(QStringLiteral("DBtx_Marca"))));
}

bool frmC_DaSal::vacant() const {
    return double(marcaNumber()) > num0(GCf_Vacant);
}

// A control and its label shown or hidden; a row with nothing shown closes up.
void frmC_DaSal::showControl(const QString& name, bool on) {
    QWidget* w = controls_.value(name);
    if (!w) return;
    w->setHidden(!on);
    if (QLabel* l = captions_.value(name)) l->setHidden(!on);
}

void frmC_DaSal::closeUpRows() {
    for (auto it = rowControls_.cbegin(); it != rowControls_.cend(); ++it) {
        bool any = false;
        for (const QString& n : it.value())
            if (!controls_.value(n)->isHidden() && !qobject_cast<QLabel*>(controls_.value(n))) any = true;
        if (it.key() == QLatin1String("head") || it.key() == QLatin1String("sphead")) any = true;
        rows_.value(it.key())->setHidden(!any);
    }
}

QStringList frmC_DaSal::Frames() const {
    QStringList out;
    for (const char* f : {"fr_DaSalAng", "fr_Alte", "fr_Scut"})
        if (!frames_.value(QLatin1String(f))->isHidden()) out << QLatin1String(f);
    if (xParticDaSal_ && xParticDaSal_->widget() && !xParticDaSal_->widget()->isHidden())
        out << QStringLiteral("xParticDaSal");
    for (const char* f : {"fr_SalBaza", "fr_Spor"})
        if (!frames_.value(QLatin1String(f))->isHidden()) out << QLatin1String(f);
    return out;
}

QStringList frmC_DaSal::FrameControls(const QString& frame) const {
    QStringList out;
    for (const QString& row : frameRows_.value(frame)) {
        if (rows_.value(row)->isHidden()) continue;
        for (const QString& n : rowControls_.value(row))
            if (!controls_.value(n)->isHidden()) out << n;
    }
    return out;
}

// ---- opening ----

bool frmC_DaSal::Init() {
    if (opened_) return true;
    opened_ = true;
    busy_ = true;
    mode_ = None;
    // InitDaSal
    setCombo(this, QStringLiteral("DBcb_TipAng"), QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"), 0);
    setCombo(this, QStringLiteral("DBcb_Retea"), GCf_Retea, firstDigit(GCf_Retea));
    setCombo(this, QStringLiteral("DBcb_TipContr"), GCf_TipContr, firstDigit(GCf_TipContr));
    ord1024_ = objectCount(QStringLiteral("Ordin1024Din2017"));
    if (ord1024_ != 0) setCombo(this, QStringLiteral("DBcb_TipAsigD112"), GCf_TipAsigD112_AB, firstDigit(GCf_TipContr));
    showControl(QStringLiteral("DBcb_TipAsigD112"), ord1024_ != 0);
    setCombo(this, QStringLiteral("DBcb_CuRealiz"), QStringLiteral("0-Nu;1-Lc;2-Lu"), 0);
    const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
    showControl(QStringLiteral("DBck_CuCAsM"), period > 24216 && GCf_OUG79 == 1);
    setText(QStringLiteral("DBtx_Marca"), QString());
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWindowTitle(QStringLiteral(" Date de salarizare - ") + person::trimmedText(GCf_DenUnit));
    browseSet();
    FormInit();
    if (!loadPlugin()) {
        busy_ = false;
        return false;
    }
    RefreshValues(0);
    PaintDaSal();
    EnableDaSal(false);
    busy_ = false;
    FinishLoad();
    TellHostActive();
    if (strictMarca_ != 0) {
        setText(QStringLiteral("DBtx_Marca"), QString::number(strictMarca_));
        DBtx_Marca_Validate();
        if (mode_ == Shown) ModDaSal();
    }
    return true;
}

void frmC_DaSal::FormInit() {
    const bool realiz = num0(GCf_CuRealiz) != 0;
    const int edition = person::asInt(GCf_ModCReal);
    showControl(QStringLiteral("DBck_CuRealiz"), realiz && edition != 255);
    showControl(QStringLiteral("DBcb_CuRealiz"), realiz && edition == 255);
    if (QLabel* l = captions_.value(QStringLiteral("DBck_CuRealiz"))) l->setHidden(!realiz);

    setCombo(this, QStringLiteral("cb_ImpozitT"), QStringLiteral("0-Lunar tabela 1;1-Lunar tabeal 2;"), 0);
    showControl(QStringLiteral("cb_ImpozitT"), num0(GCf_NrTImpo) > 0);
    setCombo(this, QStringLiteral("cb_ImpozitMod"), QStringLiteral("0-Brut minus contributii;1-Brut;"), 0);
    setCombo(this, QStringLiteral("cb_MotivScutCASU"), QStringLiteral("0-Alt motiv;3-OUG6;"), 0);

    const int32_t p = int32_t(GCf_A_s) * 12 + GCf_L_s;
    if (p > 24228 && GCf_OUG114 == 1) {
        setCombo(this, QStringLiteral("cb_MotivScutImpA"),
                 p < 24270 ? QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;8-Agricultura")
                           : QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;9-Agricultura"),
                 0);
        showControl(QStringLiteral("cb_MotivScutImpA"), true);
    } else if (objectCount(QStringLiteral("Ordin1024Din2017")) == 1) {
        setCombo(this, QStringLiteral("cb_MotivScutImpA"),
                 QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Alt motiv"), 0);
        showControl(QStringLiteral("cb_MotivScutImpA"), true);
    } else {
        showControl(QStringLiteral("cb_MotivScutImpA"), false);
    }
    if (GCf_Ord16Din2022 == 1)
        setCombo(this, QStringLiteral("cb_MotivScutOrd16"),
                 QStringLiteral("0-Nescutit;1-Elev;2-Ucenici;3-Pers.Dizabilitati;4-Pensionar;5-CIM multiplu"), 0);
    showControl(QStringLiteral("cb_MotivScutOrd16"), GCf_Ord16Din2022 == 1);
    showControl(QStringLiteral("DBck_VIP"), edition == 99 && GCf_AccLimVIP > 0 && AccesVIP);

    auto* oreZi = static_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_OreZi")));
    oreZi->setMaxLength(GCf_OreZiCuZec != 0 ? 3 : 1);
    oreZi->setFormatString(GCf_OreZiCuZec != 0 ? QStringLiteral("0.0") : QStringLiteral("0"));

    // The conditions frame.
    const bool vec = num0(GCf_CuVechSpor) != 0;
    for (const char* n : {"DBtx_Vec", "lb_vec(0)", "TxFm_vec", "lb_vec(1)"}) showControl(QLatin1String(n), vec);
    for (const char* n : {"DBtx_VecZile", "lb_vecZile"})
        showControl(QLatin1String(n), vec && num0(GCf_CuVechZile) != 0);
    for (const char* n : {"DBtx_VecB", "lb_vecB(0)", "TxFm_vecB", "lb_vecB(1)"})
        showControl(QLatin1String(n), num0(GCf_CuVechBoal) != 0);
    const int tables = int(num0(GCf_NrTConc));
    auto* nrTb = static_cast<fernholt::DBComboBox*>(controls_.value(QStringLiteral("DBcb_NrTbCon")));
    nrTb->Clear();
    if (tables >= 2)
        for (int i = 1; i <= tables; ++i) nrTb->AddItem(Value(QString::number(i)), QStringLiteral("Tab%1").arg(i));
    showControl(QStringLiteral("DBcb_NrTbCon"), tables >= 2);
    const bool modK = num0(GCf_KConcIndiv) > 0;
    if (modK) setCombo(this, QStringLiteral("DBcb_ModKCO"), GCf_ListaParticConc, int(num0(GCf_ParticConc)));
    showControl(QStringLiteral("DBcb_ModKCO"), modK);
    const bool ava = num0(GCf_CuAvans) != 0 && num0(GCf_CuAvansPlan) != 0;
    showControl(QStringLiteral("Lb_Avans"), ava);
    showControl(QStringLiteral("DBtx_AvaPlan(1)"), ava);
    showControl(QStringLiteral("DBtx_AvaPlan(0)"), ava && num0(GCf_CuPrAvans) != 0);
    showControl(QStringLiteral("DBck_CuTichMasa"), GCf_CuTicMasa >= 1);

    // The exemptions frame.
    const bool byDependants = num0(GCf_ModImp) > 0;
    showControl(QStringLiteral("DBtx_NrPrsIntr"), byDependants);
    showControl(QStringLiteral("TxFm_CfDedC"), !byDependants);
    const bool from2018 = p > 24216 && GCf_OUG79 != 0;
    for (const char* n : {"DBck_ExceptieOrd42017", "DBck_ExceptieOrd162022", "DBtx_SalarNet122017"})
        showControl(QLatin1String(n), from2018);

    // The salary frame.
    setCombo(this, QStringLiteral("DBcb_MkSal"), QStringLiteral("0-Brut;1-Net;2-Net lei zile"), 0);
    showControl(QStringLiteral("DBtx_SalNeg"), edition == 99);
    showControl(QStringLiteral("DBcb_MkSal"), edition == 99);
    if (edition == 99) setCode(QStringLiteral("DBcb_MkSal"), Value(QStringLiteral("1")));
    for (const char* n : {"DBtx_SBz_S", "DBtx_SBz_118", "DBtx_SBz_S2"}) showControl(QLatin1String(n), GCf_CuL285 != 0);

    // Component rows: row j is the j-th active slot.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        setText(el("Lb_SBz", j), trimmedValue(GCf_SBz(kDenScrSBz, i)));
        const bool percent = sbz(kPrSBz, i) != 0;
        showControl(el("DBtx_PrSbz", j), percent);
        showControl(el("Lb_PrSBz", j), percent);
        ++j;
    }
    if (components_ == 0)
        for (const char* a : {"Lb_SBz", "DBtx_PrSbz", "Lb_PrSBz", "DBtx_SBz"}) showControl(el(a, 0), false);
    const bool garda = num0(GCf_CuOreGarda) > 0 && num0(GCf_CuExcGarda) > 0;
    for (const char* n : {"lb_BzGarda(0)", "ck_ExcGarda", "lb_BzGarda(1)", "DBtx_BzGarda"})
        showControl(QLatin1String(n), garda);

    // Increment rows.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        const double pr = sp(kPrSp, i), sfl = sp(kSFLSp, i), sfz = sp(kSFZSp, i);
        setText(el("Lb_Sp", j), trimmedValue(GCf_Sp(kDenScrSp, i)));
        showControl(el("DBtx_PrSp", j), pr > 0);
        showControl(el("Lb_PrSp", j), pr + sfl + sfz > 0);
        const bool sf = (pr > 0 && sfl > 0) || sfz > 0;
        showControl(el("DBtx_SfSp", j), sf);
        showControl(el("DBtx_SumSp", j), !sf);
        setText(el("Lb_PrSp", j), pr > 0 ? (sfl > 0 ? QStringLiteral("% x") : QStringLiteral("% ="))
                                         : (sfz > 0 ? QStringLiteral("/zi") : QString()));
        ++j;
    }
    frames_.value(QStringLiteral("fr_Spor"))->setHidden(increments_ == 0);
    // The boxes the window works out are never typed in.
    for (const char* n : {"DBtx_Norma", "DBtx_SalBaza", "DBtx_DedSupli", "DBtx_DedTot", "DBtx_VecB", "TxFm_vecB",
                          "DBtx_ZConc(4)", "DBtx_SBz_118", "DBtx_SBz_S2"})
        workedOut(QLatin1String(n));
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        if (sbz(kPrSBz, i) > 0) workedOut(el("DBtx_SBz", j));
        ++j;
    }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        if (sp(kPrSp, i) > 0) workedOut(el("DBtx_SumSp", j));
        ++j;
    }
    closeUpRows();
}

void frmC_DaSal::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4) && !InArh;
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actPersIn"), 115, QStringLiteral("Pers. int."), false, true, mode_ == Shown);
    acts->Append(QStringLiteral("actRezDaSal"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDelDaSal"), 116, QStringLiteral("Sterg"), false, write, mode_ == Shown && write);
    acts->Append(QStringLiteral("actModDaSal"), 117, QStringLiteral("Modific"), false, write, mode_ == Shown && write);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DaSal::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4) && !InArh;
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, write, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DaSal::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp")) {
        wfForm::Actions_OnExecute(action);
    } else if (name == QLatin1String("actCancel")) {
        close();
    } else if (name == QLatin1String("actPersIn")) {
        ShowFormPersIn();
    } else if (name == QLatin1String("actRezDaSal")) {
        RezDaSal();
    } else if (name == QLatin1String("actDelDaSal")) {
        if (action->Enabled()) DelDaSal();
    } else if (name == QLatin1String("actModDaSal")) {
        if (action->Enabled()) ModDaSal();
    } else if (name == QLatin1String("actValid")) {
        if (!action->Enabled()) return;
        // Opened for one employee the window closes once he is saved; a save that
        // failed leaves it editing, so that nothing looks saved that is not.
        if (ValDaSal() && strictMarca_ != 0) close();
    } else if (name == QLatin1String("actRenunt")) {
        RenDaSal();
        if (strictMarca_ != 0) close();
    }
}

void frmC_DaSal::OnAfterLoad() {
    if (mode_ == Editing) return;
    focusTo(QStringLiteral("DBtx_Marca"));
}

void frmC_DaSal::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted() && modApp::WindowInstance(objectName()) == this)
        modApp::RegisterInstance(objectName(), nullptr);
}

// ---- display ----

QString frmC_DaSal::GetExtFields() const {
    QString s;
    for (int i = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        s += QStringLiteral(",SalBz%1").arg(i);
        if (sbz(kPrSBz, i) > 0) s += QStringLiteral(",Pr_SalBz%1").arg(i);
    }
    for (int i = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        s += QStringLiteral(",Neac_Sp%1").arg(i);
        if (sp(kPrSp, i) > 0) {
            s += QStringLiteral(",Pr_Sp%1").arg(i);
            if (sp(kSFLSp, i) > 0) s += QStringLiteral(",SFL_Sp%1").arg(i);
            if (sp(kPrSp, i) > 2 && sp(kPeOreSp, i) > 0) s += QStringLiteral(",Ore_Sp%1").arg(i);
        } else if (sp(kSFZSp, i) > 0) {
            s += QStringLiteral(",SFZ_Sp%1").arg(i);
        }
        s += QStringLiteral(",Sum_Sp%1").arg(i);
    }
    if (num0(GCf_CuRealiz) > 0) s += QStringLiteral(",CuReal");
    if (num0(GCf_CuExcGarda) > 0 && num0(GCf_CuOreGarda) > 0) s += QStringLiteral(",ExcGarda,BazaGarda");
    if (GCf_CuL285 != 0) s += QStringLiteral(", SalBaza_L118, SalBaza_S");
    s += QStringLiteral(",ModKConc,BzConc,MedZCo1");
    if (num0(GCf_CuAvans) > 0 && num0(GCf_CuAvansPlan) > 0) {
        s += QStringLiteral(",AvaPlan");
        if (num0(GCf_CuPrAvans) > 0) s += QStringLiteral(",PrAva");
    }
    s += QStringLiteral(", AlteDedEf,PrimaSanDedLCEf ");
    return s;
}

void frmC_DaSal::RefreshValues(int16_t aHow) {
    const bool wasBusy = busy_;
    busy_ = true;
    const bool show = aHow > 0;
    try {
        const auto C = [&](const char* column) { return nz(field(rcsCorvalt_, QLatin1String(column))); };
        const auto E = [&](const QString& column) { return nz(field(rcsExtensii_, column)); };
        const auto T = [&](const char* box, const Value& v) { setText(QLatin1String(box), show ? plainValue(v) : QStringLiteral("0")); };
        const auto K = [&](const char* box, const Value& v) { tick(QLatin1String(box), show && num0(v) != 0); };
        const auto B = [&](const char* box, const Value& v) { setCode(QLatin1String(box), show ? v : Value(QStringLiteral("0"))); };
        const int edition = person::asInt(GCf_ModCReal);

        setText(QStringLiteral("DBtx_NuPre"), show ? field(rcsCorvalt_, QStringLiteral("Nume_Pren")).toText() : QString());
        setText(QStringLiteral("DBtx_Ind"), show ? person::trimmedText(field(rcsCorvalt_, QStringLiteral("Ind"))) : QString());
        if (num0(GCf_CuRealiz) > 0 || !show) {
            if (edition == 255)
                B("DBcb_CuRealiz", show ? E(QStringLiteral("CuReal")) : Value());
            else
                K("DBck_CuRealiz", show ? E(QStringLiteral("CuReal")) : Value());
        }
        B("DBcb_TipAng", C("TipAnga"));
        B("DBcb_TipContr", C("TipContr"));
        B("DBcb_TipAsigD112", C("TipAsigD112"));
        B("cb_ImpozitMod", C("ImpozitMod"));
        B("cb_ImpozitT", C("ImpozitTab"));
        B("cb_MotivScutCASU", C("MotivScutCASU"));
        B("cb_MotivScutImpA", C("MotivScutImpA"));
        B("cb_MotivScutOrd16", C("MotivScutOrd16"));
        B("DBcb_Retea", C("Retea"));
        K("DBck_VIP", C("VIP"));
        // The nomenclature combos get the employee's one row.
        const std::tuple<const char*, const char*, const char*, const char*, bool> lists[] = {
            {"DBcb_LocM", "LocMunca", "Cod_LocM", "Den_LocM", false},
            {"DBcb_Func", "Functii", "Cod_Func", "Den_Func", false},
            {"DBcb_Mese", "Meserii", "Cod_Mese", "Den_mese", true}};
        for (const auto& [combo, table, id, den, fromPerson] : lists) {
            auto* c = static_cast<fernholt::DBComboBox*>(controls_.value(QLatin1String(combo)));
            c->Clear();
            if (!show) continue;
            const Value v = nz(field(fromPerson ? rcsPerson_ : rcsCorvalt_, QLatin1String(id)));
            auto rs = DBConn->Execute(QStringLiteral("SELECT ") + QLatin1String(id) + QLatin1Char(',') + QLatin1String(den) +
                                      QStringLiteral(" FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                                      QLatin1String(table) + QStringLiteral(" WHERE ") + QLatin1String(id) +
                                      QLatin1Char('=') + plainValue(v) + QStringLiteral(" AND Cod_Unit=") +
                                      QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
                                      QStringLiteral(" AND Luna=") + QString::number(GCf_L_s));
            if (rs && !rs->Eof())
                c->AddItem(Value(plainValue(rs->Fields()->Item(0)->Value())),
                           person::trimmedText(rs->Fields()->Item(1)->Value()));
            setCode(QLatin1String(combo), v);
        }
        T("DBtx_OreZi", C("Ore_Zi"));
        T("DBtx_OreNormZi", C("Ore_Normat"));
        setText(QStringLiteral("DBtx_Norma"), show ? QString::number(num0(C("Norma")), 'f', 2) : QStringLiteral("0.00"));
        T("DBtx_Grupa", C("Grupa"));
        T("DBtx_Vec", C("A_vec"));
        T("DBtx_VecZile", C("Z_vec"));
        setText(QStringLiteral("TxFm_vec"), show ? QString::number(num0(C("L_vec")), 'f', 3) : QStringLiteral("0.000"));
        if (!show) {
            setText(QStringLiteral("DBtx_VecB"), QStringLiteral("0"));
            setText(QStringLiteral("TxFm_vecB"), QStringLiteral("0.000"));
        }
        T("DBtx_ZConc(0)", C("ZCon_NTot"));
        T("DBtx_ZConc(1)", C("ZCon_CTot"));
        T("DBtx_ZConc(2)", C("ZCon_STot"));
        T("DBtx_ZConc(3)", C("ZCon_RTot"));
        T("DBtx_ZConc(5)", C("ZCon_S2Tot"));
        totalZConc();
        if (num0(GCf_KConcIndiv) > 0) {
            const Value m = E(QStringLiteral("ModKConc"));
            setCode(QStringLiteral("DBcb_ModKCO"), !show || num0(m) == -1 ? GCf_ParticConc : m);
        } else {
            setCode(QStringLiteral("DBcb_ModKCO"), Value(QStringLiteral("-1")));
        }
        setCode(QStringLiteral("DBcb_NrTbCon"), show && num0(GCf_NrTConc) >= 2
                                                    ? nz(field(rcsConcStat_, QStringLiteral("CoNrTransa")))
                                                    : Value(QStringLiteral("0")));
        if (num0(GCf_CuAvansPlan) > 0 || !show) {
            if (num0(GCf_CuPrAvans) > 0 || !show) T("DBtx_AvaPlan(0)", E(QStringLiteral("PrAva")));
            T("DBtx_AvaPlan(1)", E(QStringLiteral("AvaPlan")));
        }
        if (GCf_CuTicMasa > 0 || !show) K("DBck_CuTichMasa", C("CuTichMasa"));
        K("DBck_ScutSom(0)", C("ScutSomA"));
        K("DBck_ScutSom(1)", C("ScutSomU"));
        K("DBck_ScutSom(2)", C("ScutSomU_OUG13"));
        K("DBck_ScutCas(0)", C("ScutcaSA"));
        K("DBck_ScutCas(1)", C("ScutcaSU"));
        K("DBck_Pilon2(0)", C("bifapilon2"));
        K("DBck_MC_CiAsS", C("MC_CiAsS"));
        K("DBck_ScutAsS(0)", C("ScutAsSA"));
        K("DBck_ScutAsS(1)", C("ScutAsSU"));
        K("DBck_ScutImp(0)", C("ScutImpA"));
        K("DBck_CuFGarS", C("CuFGarS"));
        K("DBck_CuCAsM", C("CuCAsM"));
        K("DBck_ExceptieOrd42017", C("ExceptieOrd42017"));
        K("DBck_ExceptieOrd162022", C("ExceptieOrd162022"));
        K("DBck_CuDeduceri", C("CuDeduceri"));
        K("DBck_DedDinPIn", C("DedDinPIn"));
        const Value cf = field(rcsCorvalt_, QStringLiteral("CfDedC"));
        setText(QStringLiteral("TxFm_CfDedC"), !show ? QStringLiteral("0.00")
                                               : cf.isNull() ? QStringLiteral("1.00")
                                                             : QString::number(num0(cf), 'f', 2));
        T("DBtx_NrPrsIntr", C("NrPrsIntr"));
        T("DBtx_DedPersBz", C("DedPersBz"));
        const double supli = num0(C("DedSupli")) + num0(E(QStringLiteral("AlteDedEf"))) +
                             num0(E(QStringLiteral("PrimaSanDedLCEf")));
        setText(QStringLiteral("DBtx_DedSupli"), show ? plain(supli) : QStringLiteral("0"));
        setText(QStringLiteral("DBtx_DedTot"),
                show ? plain(num(QStringLiteral("DBtx_DedPersBz")) + num(QStringLiteral("DBtx_DedSupli"))) : QStringLiteral("0"));
        if (edition == 99 && show) {
            T("DBtx_SalNeg", C("SalNeg"));
            B("DBcb_MkSal", C("MkSal"));
        }
        T("DBtx_Salar", C("Salar"));
        T("DBtx_SalarNet122017", C("SalarNet122017"));
        if (GCf_CuL285 != 0 || !show) T("DBtx_SBz_S", E(QStringLiteral("SalBaza_S")));
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sbz(kActivSBz, i) <= 0) continue;
            if (sbz(kPrSBz, i) > 0) T(el("DBtx_PrSbz", j).toLatin1().constData(), E(QStringLiteral("Pr_SalBz%1").arg(i)));
            T(el("DBtx_SBz", j).toLatin1().constData(), E(QStringLiteral("SalBz%1").arg(i)));
            ++j;
        }
        if (GCf_CuL285 != 0 || !show) {
            const Value s1 = E(QStringLiteral("SalBaza_L118"));
            T("DBtx_SBz_118", s1);
            setText(QStringLiteral("DBtx_SBz_S2"),
                    show ? plain(modGenerals::Rot(Value(num0(s1) * 115 / 100), 3, Value(int16_t(1)))) : QStringLiteral("0"));
        }
        T("DBtx_SalBaza", C("SalBaza"));
        if ((num0(GCf_CuExcGarda) > 0 && num0(GCf_CuOreGarda) > 0) || !show) {
            tick(QStringLiteral("ck_ExcGarda"), show && num0(E(QStringLiteral("ExcGarda"))) != 0);
            T("DBtx_BzGarda", E(QStringLiteral("BazaGarda")));
        }
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sp(kActivSp, i) <= 0) continue;
            const QString s = QString::number(i);
            K(el("DBck_NeacSp", j).toLatin1().constData(), E(QStringLiteral("Neac_Sp") + s));
            if (!show) {
                for (const char* a : {"DBtx_PrSp", "DBtx_SfSp", "DBtx_SumSp"}) setText(el(a, j), QStringLiteral("0"));
            } else if (sp(kPrSp, i) > 0) {
                setText(el("DBtx_PrSp", j), plainValue(E(QStringLiteral("Pr_Sp") + s)));
                if (sp(kSFLSp, i) > 0) setText(el("DBtx_SfSp", j), plainValue(E(QStringLiteral("SFL_Sp") + s)));
                setText(el("DBtx_SumSp", j), plainValue(E(QStringLiteral("Sum_Sp") + s)));
            } else if (sp(kSFLSp, i) > 0) {
                setText(el("DBtx_SumSp", j), plainValue(E(QStringLiteral("Sum_Sp") + s)));
            } else if (sp(kSFZSp, i) > 0) {
                setText(el("DBtx_SfSp", j), plainValue(E(QStringLiteral("SFZ_Sp") + s)));
            }
            ++j;
        }
        pluginRefresh(show ? 1 : 0);
        wfActions* acts = Actions();
        const bool write = !InArh && wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4);
        if (acts->Contains(QStringLiteral("actPersIn"))) {
            acts->DisableEvents = true;
            acts->Item(QStringLiteral("actPersIn"))->setVisible(show);
            acts->Item(QStringLiteral("actDelDaSal"))->setVisible(show && write);
            acts->Item(QStringLiteral("actModDaSal"))->setVisible(show && write);
            acts->DisableEvents = false;
            acts->show();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la afisarea in macheta DaSal - RefreshValues [") +
                            QString::number(e.number()) + QLatin1Char(']'),
                        e.description());
        Host().messageBox(QStringLiteral("Eroare la afisarea in macheta ...") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
    }
    busy_ = wasBusy;
}

void frmC_DaSal::EnableDaSal(bool aEnabled) {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus(Qt::OtherFocusReason);
    enable(QStringLiteral("DBtx_Marca"), !aEnabled);
    const bool v = aEnabled;
    const auto E = [&](const QString& n, bool on) { enable(n, on); };
    E(QStringLiteral("DBtx_NuPre"), v && !vacant());
    E(QStringLiteral("DBtx_Ind"), v && !vacant());
    for (const char* n : {"DBcb_TipAng", "DBcb_TipContr", "DBcb_Retea", "cb_ImpozitMod", "cb_MotivScutCASU", "DBck_VIP",
                          "DBcb_LocM", "DBcb_Func", "DBcb_Mese", "DBtx_OreNormZi", "DBtx_OreZi", "DBtx_Grupa", "DBtx_Vec",
                          "DBtx_VecZile", "TxFm_vec", "DBcb_ModKCO", "DBtx_ZConc(1)", "DBtx_ZConc(2)", "DBtx_ZConc(3)",
                          "DBtx_ZConc(5)", "DBck_ScutSom(0)", "DBck_ScutSom(1)", "DBck_ScutSom(2)", "DBck_ScutCas(0)",
                          "DBck_ScutCas(1)", "DBck_Pilon2(0)", "DBck_MC_CiAsS", "DBck_ScutAsS(0)", "DBck_ScutAsS(1)",
                          "DBck_ScutImp(0)", "DBck_CuFGarS", "DBck_ExceptieOrd42017", "DBck_ExceptieOrd162022",
                          "DBtx_SalNeg", "DBcb_MkSal", "DBtx_Salar", "DBtx_SalarNet122017", "DBtx_SBz_S"})
        E(QLatin1String(n), v);
    E(QStringLiteral("DBcb_TipAsigD112"), v && ord1024_ == 1);
    E(QStringLiteral("cb_MotivScutImpA"), v && ord1024_ == 1);
    E(QStringLiteral("cb_MotivScutOrd16"), v && GCf_Ord16Din2022 == 1);
    E(QStringLiteral("cb_ImpozitT"), v && num0(GCf_NrTImpo) > 0);
    const bool byCombo = person::asInt(GCf_ModCReal) == 255;
    E(byCombo ? QStringLiteral("DBcb_CuRealiz") : QStringLiteral("DBck_CuRealiz"), v);
    E(QStringLiteral("DBcb_NrTbCon"), v && num0(GCf_NrTConc) > 1);
    E(QStringLiteral("DBtx_ZConc(0)"), v && num0(GCf_NrTConc) == 0);
    E(QStringLiteral("DBtx_AvaPlan(0)"), num0(GCf_CuPrGenAvans) > 0 ? false : v);
    E(QStringLiteral("DBtx_AvaPlan(1)"), num0(GCf_CuPrAvans) > 0 ? false : v);
    E(QStringLiteral("DBck_CuTichMasa"), v && GCf_CuTicMasa > 0 && GCf_DauTicMasa == 255 &&
                                             num0(field(rcsCorvalt_, QStringLiteral("InAct"))) == 0 && !vacant());
    E(QStringLiteral("DBck_CuCAsM"), v && GCf_OUG79 == 1);
    const bool mainJob = code(QStringLiteral("DBcb_TipAng")) == 0;
    E(QStringLiteral("DBck_CuDeduceri"), v && mainJob);
    E(QStringLiteral("DBck_DedDinPIn"), v && mainJob);
    E(QStringLiteral("TxFm_CfDedC"), v && ticked(QStringLiteral("DBck_CuDeduceri")));
    E(QStringLiteral("DBtx_NrPrsIntr"),
      num0(GCf_ModImp) > 0 && mainJob ? (ticked(QStringLiteral("DBck_DedDinPIn")) ? false : v) : false);
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        if (sbz(kPrSBz, i) > 0)
            E(el("DBtx_PrSbz", j), sbz(kTranSBz, i) > 0 ? false : v);
        else
            E(el("DBtx_SBz", j), v);
        ++j;
    }
    E(QStringLiteral("DBtx_SBz_118"), false);
    E(QStringLiteral("DBtx_SBz_S2"), false);
    if (isShown(QStringLiteral("ck_ExcGarda"))) {
        E(QStringLiteral("ck_ExcGarda"), v);
        E(QStringLiteral("DBtx_BzGarda"), v && ticked(QStringLiteral("ck_ExcGarda")));
    }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        E(el("DBck_NeacSp", j), v);
        if (sp(kPrSp, i) > 0)
            E(el("DBtx_PrSp", j), sp(kTranSp, i) > 0 ? false : v);
        else
            E(el("DBtx_SumSp", j), v);
        E(el("DBtx_SfSp", j), v && (sp(kSFZSp, i) > 0 || (sp(kPrSp, i) > 0 && sp(kSFLSp, i) > 0)));
        ++j;
    }
    if (xParticDaSal_) xParticDaSal_->setEnabled(v);
    ck_ForFocus->setEnabled(false);
}

void frmC_DaSal::PaintDaSal() {
    const QColor c = ModeColor(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    for (QGroupBox* f : frames_) {
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, c);
        f->setPalette(fp);
    }
    QPalette lp = lb_LunAn->palette();
    lp.setColor(QPalette::Window, c);
    lb_LunAn->setPalette(lp);
    const auto ole = corvalt::widgets::fromQColor(c);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        if (it.key() == QLatin1String("DBtx_SalBaza")) continue;
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(it.value()))
            t->setBackColor(ole);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(it.value()))
            k->setBackColor(ole);
        else if (auto* b = qobject_cast<fernholt::DBComboBox*>(it.value()))
            b->setBackColor(ole);
    }
    if (xParticDaSal_) xParticDaSal_->setBackColor(ole);
}

// The full list of a nomenclature, kept for the window's later editing sessions,
// positioned on the employee's code.
namespace {
void fillList(frmC_DaSal* w, std::shared_ptr<stravon::DBRecordset>& rs, const QString& combo, const QString& table,
              const QString& id, const QString& den, const Value& current, bool zeroIsFirst) {
    auto* c = w->findChild<fernholt::DBComboBox*>(combo);
    if (!rs)
        rs = DBConn->Execute(QStringLiteral("SELECT ") + id + QLatin1Char(',') + den + QStringLiteral(" FROM p") + table +
                             QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                             QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                             QStringLiteral(" ORDER BY ") + den);
    c->Clear();
    QString first;
    bool found = false;
    const QString wanted = plainValue(current);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString code = plainValue(rs->Fields()->Item(0)->Value());
        if (first.isNull()) first = code;
        if (code == wanted) found = true;
        c->AddItem(Value(code), person::trimmedText(rs->Fields()->Item(1)->Value()));
    }
    if (!rs->IsEmpty()) rs->MoveFirst();
    const bool useFirst = !found || (zeroIsFirst && leadingNumber(wanted) == 0);
    if (!first.isNull()) c->setID(Value(useFirst ? first : wanted));
}
}  // namespace

void frmC_DaSal::FillLocM() {
    fillList(this, rcsLocM_, QStringLiteral("DBcb_LocM"), QStringLiteral("LocMunca"), QStringLiteral("Cod_LocM"),
             QStringLiteral("Den_LocM"), nz(field(rcsCorvalt_, QStringLiteral("Cod_LocM"))), true);
}

void frmC_DaSal::FillFunc() {
    fillList(this, rcsFunc_, QStringLiteral("DBcb_Func"), QStringLiteral("Functii"), QStringLiteral("Cod_Func"),
             QStringLiteral("Den_Func"), nz(field(rcsCorvalt_, QStringLiteral("Cod_Func"))), true);
}

void frmC_DaSal::FillMese() {
    fillList(this, rcsMese_, QStringLiteral("DBcb_Mese"), QStringLiteral("Meserii"), QStringLiteral("Cod_Mese"),
             QStringLiteral("Den_Mese"), nz(field(rcsPerson_, QStringLiteral("Cod_Mese"))), false);
}

// ---- keys and focus ----

bool frmC_DaSal::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return wfForm::eventFilter(watched, event);
    const QString name = w->property("corvaltControl").toString();
    if (event->type() == QEvent::FocusOut && !busy_ && !name.isEmpty()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (name == QLatin1String("DBtx_Marca")) {
                if (mode_ == None && !text(name).trimmed().isEmpty()) DBtx_Marca_Validate();
            } else if (mode_ == Editing && qobject_cast<QLineEdit*>(w)) {
                validate(name);
            }
        }
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && !name.isEmpty()) {
        QWidget* control = controls_.value(name);
        if (auto* box = qobject_cast<fernholt::DBCheckBox*>(control)) {
            if (!name.startsWith(QLatin1String("DBck_ScutCas")) && !name.startsWith(QLatin1String("DBck_Pilon2")))
                box->setBackColor(corvalt::widgets::fromQColor(event->type() == QEvent::FocusIn
                                                                   ? palette().color(QPalette::Highlight)
                                                                   : ModeColor(mode_)));
        }
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    if (event->type() == QEvent::KeyPress && name == QLatin1String("DBtx_Marca")) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            DBtx_Marca_Validate();
            focusTo(QStringLiteral("DBtx_Marca"));
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::staff
