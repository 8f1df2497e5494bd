// The salary data window's controls and their arrangement.
#include "staff/DaSalLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "staff/DaSalBoxes.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

void dasal::setCombo(QWidget* window, const QString& combo, const QString& list, int id) {
    auto* c = window->findChild<fernholt::DBComboBox*>(combo);
    if (!c) return;
    c->setListItems(list);
    c->setID(Value(QString::number(id)));
}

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

QString labelName(const QString& control) {
    for (const auto& [c, l] : kLabelNames)
        if (control == QLatin1String(c)) return QLatin1String(l);
    return QStringLiteral("lb_") + control;
}

}  // namespace

QWidget* DaSalLayout::make(const QString& name, int kindValue, QWidget* parent) {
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
            QObject::connect(c, &fernholt::DBComboBox::Change, window_, [this, name] { hooks_.changed(name); });
            break;
        }
        case Kind::Check: {
            auto* k = new fernholt::DBCheckBox(parent);
            k->setFixedSize(22, 20);
            editor = k->innerBox();
            w = k;
            QObject::connect(k, &fernholt::DBCheckBox::Click, window_, [this, name] { hooks_.clicked(name); });
            break;
        }
        case Kind::Plain: {
            auto* k = new QCheckBox(parent);
            w = editor = k;
            QObject::connect(k, &QCheckBox::clicked, window_, [this, name] { hooks_.clicked(name); });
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
        QObject::connect(
            t, &fernholt::DBTextBox::KeyPress, t,
            [=](int16_t& ascii) {
                if (ascii == '-' && (noSigns || noMinus || oreZi)) ascii = 0;
                if (ascii == '.' && (noSigns || noPoint || sfSp || (oreZi && GCf_OreZiCuZec == 0))) ascii = 0;
            },
            Qt::DirectConnection);
        if (name == QLatin1String("DBtx_Marca"))
            QObject::connect(t, &fernholt::DBTextBox::Change, window_, [this] { hooks_.marcaChanged(); });
    }
    return w;
}

void DaSalLayout::addRow(const QString& frame, const QString& key, const QStringList& names) {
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

void DaSalLayout::build() {
    auto* outer = new QVBoxLayout(window_);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    right_ = new QVBoxLayout;
    for (const auto& [name, caption] : kFrames) {
        auto* box = new QGroupBox(QLatin1String(caption), window_);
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
        QWidget* w = make(name, int(d.kind), window_);
        if (*d.caption && d.kind != Kind::Label && name != QLatin1String("DBcb_CuRealiz")) {
            auto* l = new QLabel(QLatin1String(d.caption), window_);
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
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), window_);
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
                if (previous) QWidget::setTabOrder(previous, w);
                previous = w;
            }
}

void DaSalLayout::buildComponentRows() {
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

void DaSalLayout::buildIncrementRows() {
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

void DaSalLayout::showControl(const QString& name, bool on) {
    QWidget* w = controls_.value(name);
    if (!w) return;
    w->setHidden(!on);
    if (QLabel* l = captions_.value(name)) l->setHidden(!on);
}

void DaSalLayout::closeUpRows() {
    for (auto it = rowControls_.cbegin(); it != rowControls_.cend(); ++it) {
        bool any = false;
        for (const QString& n : it.value())
            if (!controls_.value(n)->isHidden() && !qobject_cast<QLabel*>(controls_.value(n))) any = true;
        if (it.key() == QLatin1String("head") || it.key() == QLatin1String("sphead")) any = true;
        rows_.value(it.key())->setHidden(!any);
    }
}

QStringList DaSalLayout::Frames(const QWidget* plugin) const {
    QStringList out;
    for (const char* f : {"fr_DaSalAng", "fr_Alte", "fr_Scut"})
        if (!frames_.value(QLatin1String(f))->isHidden()) out << QLatin1String(f);
    if (plugin && !plugin->isHidden())
        out << QStringLiteral("xParticDaSal");
    for (const char* f : {"fr_SalBaza", "fr_Spor"})
        if (!frames_.value(QLatin1String(f))->isHidden()) out << QLatin1String(f);
    return out;
}

QStringList DaSalLayout::FrameControls(const QString& frame) const {
    QStringList out;
    for (const QString& row : frameRows_.value(frame)) {
        if (rows_.value(row)->isHidden()) continue;
        for (const QString& n : rowControls_.value(row))
            if (!controls_.value(n)->isHidden()) out << n;
    }
    return out;
}

void DaSalLayout::configure(DaSalBoxes& b) {
    const bool realiz = num0(GCf_CuRealiz) != 0;
    const int edition = person::asInt(GCf_ModCReal);
    showControl(QStringLiteral("DBck_CuRealiz"), realiz && edition != 255);
    showControl(QStringLiteral("DBcb_CuRealiz"), realiz && edition == 255);
    if (QLabel* l = captions_.value(QStringLiteral("DBck_CuRealiz"))) l->setHidden(!realiz);

    setCombo(window_, QStringLiteral("cb_ImpozitT"), QStringLiteral("0-Lunar tabela 1;1-Lunar tabeal 2;"), 0);
    showControl(QStringLiteral("cb_ImpozitT"), num0(GCf_NrTImpo) > 0);
    setCombo(window_, QStringLiteral("cb_ImpozitMod"), QStringLiteral("0-Brut minus contributii;1-Brut;"), 0);
    setCombo(window_, QStringLiteral("cb_MotivScutCASU"), QStringLiteral("0-Alt motiv;3-OUG6;"), 0);

    const int32_t p = int32_t(GCf_A_s) * 12 + GCf_L_s;
    if (p > 24228 && GCf_OUG114 == 1) {
        setCombo(window_, QStringLiteral("cb_MotivScutImpA"),
                 p < 24270 ? QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;8-Agricultura")
                           : QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;9-Agricultura"),
                 0);
        showControl(QStringLiteral("cb_MotivScutImpA"), true);
    } else if (objectCount(QStringLiteral("Ordin1024Din2017")) == 1) {
        setCombo(window_, QStringLiteral("cb_MotivScutImpA"),
                 QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Alt motiv"), 0);
        showControl(QStringLiteral("cb_MotivScutImpA"), true);
    } else {
        showControl(QStringLiteral("cb_MotivScutImpA"), false);
    }
    if (GCf_Ord16Din2022 == 1)
        setCombo(window_, QStringLiteral("cb_MotivScutOrd16"),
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
    if (modK) setCombo(window_, QStringLiteral("DBcb_ModKCO"), GCf_ListaParticConc, int(num0(GCf_ParticConc)));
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
    setCombo(window_, QStringLiteral("DBcb_MkSal"), QStringLiteral("0-Brut;1-Net;2-Net lei zile"), 0);
    showControl(QStringLiteral("DBtx_SalNeg"), edition == 99);
    showControl(QStringLiteral("DBcb_MkSal"), edition == 99);
    if (edition == 99) b.setCode(QStringLiteral("DBcb_MkSal"), Value(QStringLiteral("1")));
    for (const char* n : {"DBtx_SBz_S", "DBtx_SBz_118", "DBtx_SBz_S2"}) showControl(QLatin1String(n), GCf_CuL285 != 0);

    // Component rows: row j is the j-th active slot.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        b.setText(el("Lb_SBz", j), trimmedValue(GCf_SBz(kDenScrSBz, i)));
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
        b.setText(el("Lb_Sp", j), trimmedValue(GCf_Sp(kDenScrSp, i)));
        showControl(el("DBtx_PrSp", j), pr > 0);
        showControl(el("Lb_PrSp", j), pr + sfl + sfz > 0);
        const bool sf = (pr > 0 && sfl > 0) || sfz > 0;
        showControl(el("DBtx_SfSp", j), sf);
        showControl(el("DBtx_SumSp", j), !sf);
        b.setText(el("Lb_PrSp", j), pr > 0 ? (sfl > 0 ? QStringLiteral("% x") : QStringLiteral("% ="))
                                         : (sfz > 0 ? QStringLiteral("/zi") : QString()));
        ++j;
    }
    frames_.value(QStringLiteral("fr_Spor"))->setHidden(increments_ == 0);
    // The boxes the window works out are never typed in.
    for (const char* n : {"DBtx_Norma", "DBtx_SalBaza", "DBtx_DedSupli", "DBtx_DedTot", "DBtx_VecB", "TxFm_vecB",
                          "DBtx_ZConc(4)", "DBtx_SBz_118", "DBtx_SBz_S2"})
        b.workedOut(QLatin1String(n));
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        if (sbz(kPrSBz, i) > 0) b.workedOut(el("DBtx_SBz", j));
        ++j;
    }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        if (sp(kPrSp, i) > 0) b.workedOut(el("DBtx_SumSp", j));
        ++j;
    }
    closeUpRows();
}

}  // namespace corvalt::staff
