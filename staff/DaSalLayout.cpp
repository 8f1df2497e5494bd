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

// The combo is found by its object name among the window's children, and a missing one is passed
// over. The items come as "code-text" parted by semicolons. The list goes in before the code,
// because the code is chosen among the items just set.
void dasal::setCombo(QWidget* window, const QString& combo, const QString& list, int id) {
    auto* c = window->findChild<fernholt::DBComboBox*>(combo);
    if (!c) return;
    c->setListItems(list);
    c->setID(Value(QString::number(id)));
}

namespace {

using shell::ControlKind;
using shell::ControlRow;
using Kind = shell::ControlKind;

// Each control of the window: its name, the caption of its label (none when empty),
// its kind, the frame (the row's group) and the line it stands in.
// clang-format off
const ControlRow kControls[] = {
    {.name = "DBtx_Marca", .caption = "Marca :", .kind = Kind::Text, .group = "fr_DaSalAng", .line = "id"},
    {.name = "DBtx_NuPre", .caption = "Nume :", .kind = Kind::Text, .group = "fr_DaSalAng", .line = "id"},
    {.name = "DBtx_Ind", .caption = "Ind :", .kind = Kind::Text, .group = "fr_DaSalAng", .line = "id"},
    {.name = "lb_LunAn", .caption = "", .kind = Kind::Label, .group = "fr_DaSalAng", .line = "id"},
    {.name = "DBcb_TipAng", .caption = "Tip angajat:", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "tip"},
    {.name = "DBcb_TipContr", .caption = "Tip contract:", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "tip"},
    {.name = "DBcb_TipAsigD112", .caption = "Tip asig 112 (A,B):", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "asig"},
    {.name = "DBcb_Retea", .caption = "Retea plan :", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "asig"},
    {.name = "DBck_VIP", .caption = "VIP :", .kind = Kind::Check, .group = "fr_DaSalAng", .line = "vip"},
    {.name = "DBcb_CuRealiz", .caption = "Cu realizari brute :", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "vip"},
    {.name = "DBck_CuRealiz", .caption = "Cu realizari brute :", .kind = Kind::Check, .group = "fr_DaSalAng", .line = "vip"},
    {.name = "DBcb_LocM", .caption = "Loc de munca :", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "locm"},
    {.name = "DBcb_Func", .caption = "Functia :", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "func"},
    {.name = "DBcb_Mese", .caption = "Meseria :", .kind = Kind::Combo, .group = "fr_DaSalAng", .line = "mese"},

    {.name = "DBtx_OreNormZi", .caption = "Ore norma/zi :", .kind = Kind::Text, .group = "fr_Alte", .line = "ore"},
    {.name = "DBtx_OreZi", .caption = "Ore/zi :", .kind = Kind::Text, .group = "fr_Alte", .line = "ore"},
    {.name = "DBtx_Norma", .caption = "Norma :", .kind = Kind::Text, .group = "fr_Alte", .line = "ore"},
    {.name = "DBtx_Grupa", .caption = "Grupa :", .kind = Kind::Text, .group = "fr_Alte", .line = "ore"},
    {.name = "DBtx_Vec", .caption = "Vechime :", .kind = Kind::Text, .group = "fr_Alte", .line = "vec"},
    {.name = "lb_vec(0)", .caption = "ani,", .kind = Kind::Label, .group = "fr_Alte", .line = "vec"},
    {.name = "TxFm_vec", .caption = "", .kind = Kind::Number, .group = "fr_Alte", .line = "vec"},
    {.name = "lb_vec(1)", .caption = "luni", .kind = Kind::Label, .group = "fr_Alte", .line = "vec"},
    {.name = "DBtx_VecZile", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "vec"},
    {.name = "lb_vecZile", .caption = "zile", .kind = Kind::Label, .group = "fr_Alte", .line = "vec"},
    {.name = "DBtx_VecB", .caption = "Vechime boala :", .kind = Kind::Text, .group = "fr_Alte", .line = "vecb"},
    {.name = "lb_vecB(0)", .caption = "ani,", .kind = Kind::Label, .group = "fr_Alte", .line = "vecb"},
    {.name = "TxFm_vecB", .caption = "", .kind = Kind::Number, .group = "fr_Alte", .line = "vecb"},
    {.name = "lb_vecB(1)", .caption = "luni", .kind = Kind::Label, .group = "fr_Alte", .line = "vecb"},
    {.name = "lb_Conc", .caption = "Zile CO:", .kind = Kind::Label, .group = "fr_Alte", .line = "conc"},
    {.name = "DBcb_NrTbCon", .caption = "", .kind = Kind::Combo, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(0)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(1)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(2)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(3)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(5)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBtx_ZConc(4)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "conc"},
    {.name = "DBcb_ModKCO", .caption = "Baza CO :", .kind = Kind::Combo, .group = "fr_Alte", .line = "modk"},
    {.name = "Lb_Avans", .caption = "Avans planificat :", .kind = Kind::Label, .group = "fr_Alte", .line = "ava"},
    {.name = "DBtx_AvaPlan(0)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "ava"},
    {.name = "DBtx_AvaPlan(1)", .caption = "", .kind = Kind::Text, .group = "fr_Alte", .line = "ava"},
    {.name = "DBck_CuTichMasa", .caption = "Cu tich. de masa :", .kind = Kind::Check, .group = "fr_Alte", .line = "tich"},

    {.name = "lb_Scut(0)", .caption = " Angajat  ", .kind = Kind::Label, .group = "fr_Scut", .line = "head"},
    {.name = "lb_Scut(1)", .caption = " Angajator ", .kind = Kind::Label, .group = "fr_Scut", .line = "head"},
    {.name = "DBck_ScutSom(0)", .caption = "Somaj :", .kind = Kind::Check, .group = "fr_Scut", .line = "som"},
    {.name = "DBck_ScutSom(1)", .caption = "", .kind = Kind::Check, .group = "fr_Scut", .line = "som"},
    {.name = "DBck_ScutCas(0)", .caption = "CAS (Asigurari sociale):", .kind = Kind::Check, .group = "fr_Scut", .line = "cas"},
    {.name = "DBck_ScutCas(1)", .caption = "", .kind = Kind::Check, .group = "fr_Scut", .line = "cas"},
    {.name = "DBck_Pilon2(0)", .caption = "Pilon 2 :", .kind = Kind::Check, .group = "fr_Scut", .line = "cas"},
    {.name = "cb_MotivScutCASU", .caption = "", .kind = Kind::Combo, .group = "fr_Scut", .line = "cas"},
    {.name = "DBck_ScutAsS(0)", .caption = "Asig. de sanatate :", .kind = Kind::Check, .group = "fr_Scut", .line = "ass"},
    {.name = "DBck_ScutAsS(1)", .caption = "", .kind = Kind::Check, .group = "fr_Scut", .line = "ass"},
    {.name = "DBck_MC_CiAsS", .caption = "CI AsS :", .kind = Kind::Check, .group = "fr_Scut", .line = "ass"},
    {.name = "DBck_ScutImp(0)", .caption = "Impozit :", .kind = Kind::Check, .group = "fr_Scut", .line = "imp"},
    {.name = "cb_MotivScutImpA", .caption = "", .kind = Kind::Combo, .group = "fr_Scut", .line = "imp"},
    {.name = "cb_MotivScutOrd16", .caption = "", .kind = Kind::Combo, .group = "fr_Scut", .line = "ord16"},
    {.name = "cb_ImpozitT", .caption = "", .kind = Kind::Combo, .group = "fr_Scut", .line = "impt"},
    {.name = "cb_ImpozitMod", .caption = "", .kind = Kind::Combo, .group = "fr_Scut", .line = "impt"},
    {.name = "DBck_CuFGarS", .caption = "Se plateste FG (pt. pers. contractual) :", .kind = Kind::Check, .group = "fr_Scut", .line = "fg"},
    {.name = "DBck_CuCAsM", .caption = "Se plateste contributie asig pt munca ", .kind = Kind::Check, .group = "fr_Scut", .line = "casm"},
    {.name = "DBck_CuDeduceri", .caption = "Cu deduceri :", .kind = Kind::Check, .group = "fr_Scut", .line = "ded"},
    {.name = "DBck_DedDinPIn", .caption = "Preluare din Pers. in Intretinere:", .kind = Kind::Check, .group = "fr_Scut", .line = "ded"},
    {.name = "DBtx_NrPrsIntr", .caption = "", .kind = Kind::Text, .group = "fr_Scut", .line = "ded"},
    {.name = "TxFm_CfDedC", .caption = "Coef. de ded. calculat :", .kind = Kind::Number, .group = "fr_Scut", .line = "ded"},
    {.name = "DBtx_DedPersBz", .caption = "Ded. personala baza:", .kind = Kind::Text, .group = "fr_Scut", .line = "dedbz"},
    {.name = "DBtx_DedSupli", .caption = "Ded. suplimentare:", .kind = Kind::Text, .group = "fr_Scut", .line = "dedbz"},
    {.name = "DBtx_DedTot", .caption = "Total :", .kind = Kind::Text, .group = "fr_Scut", .line = "dedbz"},
    {.name = "DBtx_SalarNet122017", .caption = "Salar net 12.2017 :", .kind = Kind::Text, .group = "fr_Scut", .line = "net"},
    {.name = "DBck_ScutSom(2)", .caption = "Scut contr angajator (OUG 13/2010)", .kind = Kind::Check, .group = "fr_Scut", .line = "oug13"},
    {.name = "DBck_ExceptieOrd42017", .caption = "Exceptie ord. 4/2017 :", .kind = Kind::Check, .group = "fr_Scut", .line = "exc"},
    {.name = "DBck_ExceptieOrd162022", .caption = "Exceptie ord. 16/2022 :", .kind = Kind::Check, .group = "fr_Scut", .line = "exc"},

    {.name = "DBtx_Salar", .caption = "Salar :", .kind = Kind::Text, .group = "fr_SalBaza", .line = "salar"},
    {.name = "DBtx_SalNeg", .caption = "Salar negociat :", .kind = Kind::Text, .group = "fr_SalBaza", .line = "salar"},
    {.name = "DBcb_MkSal", .caption = "", .kind = Kind::Combo, .group = "fr_SalBaza", .line = "salar"},
    {.name = "DBtx_SBz_S", .caption = "Salar (30.06.2010) [S]", .kind = Kind::Text, .group = "fr_SalBaza", .line = "s"},
    {.name = "DBtx_SBz_118", .caption = "Salar baza (L118) [S1]", .kind = Kind::Text, .group = "fr_SalBaza", .line = "s1"},
    {.name = "DBtx_SBz_S2", .caption = "Salar baza (S1 * (1+15%)) [S2]", .kind = Kind::Text, .group = "fr_SalBaza", .line = "s2"},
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

// The names in the table win, the rest follow the pattern: DBck_VIP gives lb_VIP, while DBtx_Ind
// gives lb_DBtx_Ind. Code that looks a caption up by its object name depends on this result.
QString labelName(const QString& control) {
    for (const auto& [c, l] : kLabelNames)
        if (control == QLatin1String(c)) return QLatin1String(l);
    return QStringLiteral("lb_") + control;
}

}  // namespace

// Creates one control, sizes it, ties its signals to the hooks and registers it in controls_. The
// table's controls and the numbered rows both pass through here, so a rule for a box holds however
// it came to be. The lambdas keep a copy of the name but hold the layout by its pointer, so the
// layout has to live as long as the controls can send signals.
QWidget* DaSalLayout::make(const QString& name, ControlKind kind, QWidget* parent) {
    // ControlRow holds a bare pointer to the name, so the bytes are kept in a local that lives
    // until the builder has returned.
    const QByteArray rowName = name.toLatin1();
    ControlRow row;
    row.name = rowName.constData();
    row.kind = kind;
    QWidget* w = builder_.control(row, parent);
    QWidget* editor = nullptr;
    switch (kind) {
        case Kind::Text: {
            auto* t = static_cast<fernholt::DBTextBox*>(w);
            editor = t->getTextBox();
            if (name != QLatin1String("DBtx_NuPre")) t->setAlignment(1);
            // Framed, as the bound box is by default: the boxes take the mode's colour,
            // and a box without its frame would not show where the clerk types.
            t->setBorder(true);
            t->setMaximumWidth(name == QLatin1String("DBtx_NuPre") ? 220 : name.startsWith(QLatin1String("DBtx_ZConc")) ? 50 : 90);
            // The name is read whole: the box holds 30 characters (a longer name scrolls
            // in it), whichever room the row would leave it.
            if (name == QLatin1String("DBtx_NuPre")) {
                // With a "0" 8 pixels wide the room is 8 * 30 + 12 = 252, so the maximum is raised
                // from 220 to 252 and does not fall below the minimum. With one 6 pixels wide the
                // room is 192 and the maximum stays 220.
                const int room = editor->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30 + 12;
                t->setMinimumWidth(room);
                t->setMaximumWidth(std::max(room, 220));
            }
            break;
        }
        case Kind::Number: {
            auto* n = static_cast<zenthor::TextNrFormat*>(w);
            n->setDecimalPlaces(name == QLatin1String("TxFm_CfDedC") ? 2 : 3);
            editor = n->box(0);
            break;
        }
        case Kind::Combo: {
            auto* c = static_cast<fernholt::DBComboBox*>(w);
            // The bound combo asks for no size of its own: without one, "de baza (FF1)" or
            // "0-Brut minus contributii" show cut, and a row that holds only the combo would
            // close to nothing once the width alone is set.
            // The width is the program's font's; a desktop's theme that gives the combo a
            // larger font as it is polished gives it as much more room.
            c->ensurePolished();
            // With an average character of 9 pixels in the combo and 7 in the program's font this
            // gives 200 * 9 / 7 = 257; a smaller font in the combo stays at 200. The inner max
            // keeps the division from meeting a zero width.
            const int wide =
                std::max(200, 200 * c->fontMetrics().averageCharWidth() /
                                  std::max(1, QFontMetrics(QApplication::font()).averageCharWidth()));
            c->setMinimumSize(wide, c->fontMetrics().height());
            c->setMaximumWidth(wide);
            editor = c;
            QObject::connect(c, &fernholt::DBComboBox::Change, window_, [this, name] { hooks_.changed(name); });
            break;
        }
        case Kind::Check: {
            auto* k = static_cast<fernholt::DBCheckBox*>(w);
            k->setFixedSize(22, 20);
            editor = k->innerBox();
            QObject::connect(k, &fernholt::DBCheckBox::Click, window_, [this, name] { hooks_.clicked(name); });
            break;
        }
        case Kind::Plain: {
            auto* k = static_cast<QCheckBox*>(w);
            editor = k;
            // QCheckBox sends clicked for the clerk's own click and not for setChecked, so ticking
            // this box from code does not reach the hook. Whatever depends on it must then be
            // refreshed by the code that ticked it.
            QObject::connect(k, &QCheckBox::clicked, window_, [this, name] { hooks_.clicked(name); });
            break;
        }
        // These kinds have no editor to tie: the control is still registered below, but nothing of
        // it reports to the hooks.
        case Kind::Date:
        case Kind::Label:
        case Kind::Option:
        case Kind::Button:
        case Kind::Line:
        case Kind::Month:
            break;
    }
    if (editor) {
        // The name is put on the inner editor as well as on the outer control, so that code
        // holding either of them, for instance the widget that has the focus, can find which
        // control it belongs to.
        editor->setProperty("corvaltControl", name);
        if (editor != w) editor->setFocusProxy(nullptr);
    }
    w->setProperty("corvaltControl", name);
    // From here on the control is found by its name alone. Names have to be unique in the whole
    // window, since a second control of the same name would take the first one's place in the map.
    controls_.insert(name, w);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) {
        // Sorts the box into the key rules by its name. A box listed in kNoSigns takes neither
        // sign; the prefixes cover the numbered boxes, whose count is known only once the rows are
        // built. Boxes that match nothing, such as DBtx_NuPre, take both signs.
        const bool noSigns = std::any_of(std::begin(kNoSigns), std::end(kNoSigns),
                                         [&](const char* n) { return name == QLatin1String(n); });
        const bool noMinus = name.startsWith(QLatin1String("DBtx_PrSbz")) || name.startsWith(QLatin1String("DBtx_PrSp")) ||
                             name.startsWith(QLatin1String("DBtx_SfSp"));
        // The bracket in "DBtx_SBz(" matters: it keeps to the numbered component boxes and leaves
        // out DBtx_SBz_S, DBtx_SBz_118 and DBtx_SBz_S2, which begin the same way.
        const bool noPoint = name.startsWith(QLatin1String("DBtx_ZConc")) || name.startsWith(QLatin1String("DBtx_SBz(")) ||
                             name.startsWith(QLatin1String("DBtx_SumSp"));
        const bool oreZi = name == QLatin1String("DBtx_OreZi");
        const bool sfSp = name.startsWith(QLatin1String("DBtx_SfSp"));
        // The handler refuses a key by setting the character to 0 through the reference. The
        // connection is direct because the box must see that change as soon as its signal returns;
        // a queued call would come too late.
        QObject::connect(
            t, &fernholt::DBTextBox::KeyPress, t,
            [=](int16_t& ascii) {
                if (ascii == '-' && (noSigns || noMinus || oreZi)) ascii = 0;
                // The hours per day take a point only when the setting allows decimals. The
                // setting is read at each key press, while the other conditions were fixed when
                // the box was made.
                if (ascii == '.' && (noSigns || noPoint || sfSp || (oreZi && GCf_OreZiCuZec == 0))) ascii = 0;
            },
            Qt::DirectConnection);
        if (name == QLatin1String("DBtx_Marca"))
            QObject::connect(t, &fernholt::DBTextBox::Change, window_, [this] { hooks_.marcaChanged(); });
    }
    return w;
}

// Gathers controls already made into one line of a frame, each behind its caption if it has one.
// The frame must be in frames_ and each name in controls_, as neither is checked. The key must be
// unique across all frames, because rows_ and rowControls_ go by it alone. What is recorded here
// is what closeUpRows, FrameControls and the tab order work from.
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
        // The controls were made as children of the window or the frame; they move under the row
        // so that hiding the row hides them together.
        w->setParent(row);
        h->addWidget(w);
        rowOf_.insert(n, row);
    }
    // The stretch takes up the spare width, so the controls stay together at the left of the line.
    h->addStretch();
    qobject_cast<QVBoxLayout*>(box->layout())->addWidget(row);
    frameRows_[frame] << key;
    rowControls_.insert(key, names);
    rows_.insert(key, row);
}

// Runs once, before configure. The frames come first because the rows are put into them, then the
// table's controls and rows, then the numbered rows, which are added under those already in their
// frame. The tab order comes last, when each control has its final place.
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
    // A QMap sorts by key, which would put "asig" before "id"; the order list keeps the lines as
    // the table first names them. The frame of a line is the one of its last entry, so all entries
    // of a line should name the same frame.
    QMap<QString, QStringList> members;
    QMap<QString, QString> frameOfRow;
    for (const ControlRow& d : kControls) {
        const QString name = QLatin1String(d.name);
        const QString row = QLatin1String(d.line);
        QWidget* w = make(name, d.kind, window_);
        // A Label's caption is its own text, so it gets no second label. DBcb_CuRealiz gets none
        // either: it shares the caption of DBck_CuRealiz, and configure shows that single caption
        // for whichever of the two is in use.
        if (*d.caption && d.kind != Kind::Label && name != QLatin1String("DBcb_CuRealiz")) {
            auto* l = new QLabel(QLatin1String(d.caption), window_);
            l->setObjectName(labelName(name));
            captions_.insert(name, l);
        }
        if (d.kind == Kind::Label) static_cast<QLabel*>(w)->setText(QLatin1String(d.caption));
        if (!members.contains(row)) order << row;
        members[row] << name;
        frameOfRow.insert(row, QLatin1String(d.group));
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
                // Labels take no typing and are left out without breaking the chain: previous
                // stays on the last real control, so the tab goes from DBtx_Vec straight to
                // TxFm_vec, past lb_vec(0).
                if (qobject_cast<QLabel*>(w)) continue;
                if (previous) QWidget::setTabOrder(previous, w);
                previous = w;
            }
}

// Counts the active slots and makes one row for each, numbered without gaps: with slots 0 and 3
// active there are rows 0 and 1, and row 1 belongs to slot 3. Code that goes from a row back to
// its slot has to count the active slots in the same way, as configure does.
void DaSalLayout::buildComponentRows() {
    components_ = 0;
    for (int i = 0; i < kSlots; ++i)
        if (sbz(kActivSBz, i) > 0) ++components_;
    QWidget* parent = frames_.value(QStringLiteral("fr_SalBaza"));
    // One row is made even when no slot is active, so that the controls numbered 0 exist for a
    // lookup by name; configure then hides them.
    for (int j = 0; j < std::max(1, components_); ++j) {
        QStringList names;
        for (const auto& [array, kind] : {std::pair{"Lb_SBz", Kind::Label}, {"DBtx_PrSbz", Kind::Text},
                                          {"Lb_PrSBz", Kind::Label}, {"DBtx_SBz", Kind::Text}}) {
            const QString n = WindowControls::ElementName(QLatin1String(array), j);
            make(n, kind, parent);
            names << n;
        }
        // Index 2 is Lb_PrSBz, the third of the four arrays above; a change in their order has to
        // be followed here.
        static_cast<QLabel*>(controls_.value(names.at(2)))->setText(QStringLiteral("% ="));
        addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("sbz%1").arg(j), names);
    }
    // This box is not in the table, so its caption is made by hand. It must be in captions_ before
    // addRow, which is what places a caption in front of its control.
    make(QStringLiteral("DBtx_SalBaza"), Kind::Text, parent);
    auto* l = new QLabel(QStringLiteral("Salar de baza :"), parent);
    l->setObjectName(QStringLiteral("lb_SalBaza"));
    captions_.insert(QStringLiteral("DBtx_SalBaza"), l);
    addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("salbaza"), {QStringLiteral("DBtx_SalBaza")});
    // Both labels of this line are controls in their own right and not captions, so configure has
    // to show or hide all four by name.
    const QStringList garda = {QStringLiteral("lb_BzGarda(0)"), QStringLiteral("ck_ExcGarda"),
                               QStringLiteral("lb_BzGarda(1)"), QStringLiteral("DBtx_BzGarda")};
    make(garda[0], Kind::Label, parent);
    make(garda[1], Kind::Plain, parent);
    make(garda[2], Kind::Label, parent);
    make(garda[3], Kind::Text, parent);
    static_cast<QLabel*>(controls_.value(garda[0]))->setText(QStringLiteral("Cu exceptie calcul garda :"));
    static_cast<QLabel*>(controls_.value(garda[2]))->setText(QStringLiteral("Baza pt. garzi :"));
    addRow(QStringLiteral("fr_SalBaza"), QStringLiteral("garda"), garda);
}

// Works as the component rows do, over the increments' slots, with a heading line of its own. Here
// too row 0 is made when nothing is active, but then configure hides the whole frame and not the
// single boxes.
void DaSalLayout::buildIncrementRows() {
    increments_ = 0;
    for (int i = 0; i < kSlots; ++i)
        if (sp(kActivSp, i) > 0) ++increments_;
    QWidget* parent = frames_.value(QStringLiteral("fr_Spor"));
    make(QStringLiteral("lb_NeacSp"), Kind::Label, parent);
    static_cast<QLabel*>(controls_.value(QStringLiteral("lb_NeacSp")))->setText(QStringLiteral(" Neacordat "));
    addRow(QStringLiteral("fr_Spor"), QStringLiteral("sphead"), {QStringLiteral("lb_NeacSp")});
    for (int j = 0; j < std::max(1, increments_); ++j) {
        QStringList names;
        // The order of the list is the order on the line, from left to right. DBtx_SfSp and
        // DBtx_SumSp are both made for each row, and configure leaves one of them shown, depending
        // on how the increment is worked out.
        for (const auto& [array, kind] :
             {std::pair{"Lb_Sp", Kind::Label}, {"DBck_NeacSp", Kind::Check}, {"DBtx_PrSp", Kind::Text},
              {"Lb_PrSp", Kind::Label}, {"DBtx_SfSp", Kind::Text}, {"DBtx_SumSp", Kind::Text}}) {
            const QString n = WindowControls::ElementName(QLatin1String(array), j);
            make(n, kind, parent);
            names << n;
        }
        addRow(QStringLiteral("fr_Spor"), QStringLiteral("sp%1").arg(j), names);
    }
}

// The caption goes with its control, and a name that was never made is passed over. The row itself
// is left as it is, so closeUpRows has to run after a series of these calls, or an emptied row
// keeps its room and a closed one stays closed.
void DaSalLayout::showControl(const QString& name, bool on) {
    QWidget* w = controls_.value(name);
    if (!w) return;
    w->setHidden(!on);
    if (QLabel* l = captions_.value(name)) l->setHidden(!on);
}

// Decides for each row from the controls' own hidden state, which does not change when the row is
// hidden. A closed row therefore opens again once one of its controls is shown, and the method can
// be run as often as needed.
void DaSalLayout::closeUpRows() {
    for (auto it = rowControls_.cbegin(); it != rowControls_.cend(); ++it) {
        bool any = false;
        // Labels do not keep a row open: with its boxes hidden, the "conc" line closes although
        // lb_Conc was never hidden.
        for (const QString& n : it.value())
            if (!controls_.value(n)->isHidden() && !qobject_cast<QLabel*>(controls_.value(n))) any = true;
        // The two heading lines hold nothing but labels, so the rule above would close them in
        // every case.
        if (it.key() == QLatin1String("head") || it.key() == QLatin1String("sphead")) any = true;
        rows_.value(it.key())->setHidden(!any);
    }
}

// Names the frames in view from the left column to the right, with the plugin's frame between the
// two groups. A null plugin counts as none. The frames are looked up without a check, so build
// must have run.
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

// Gives the shown controls of a frame in the order of their rows. The closed rows are skipped
// first, because a control in one need not be hidden itself. Labels that are controls are
// included, captions are not; an unknown frame gives an empty list.
QStringList DaSalLayout::FrameControls(const QString& frame) const {
    QStringList out;
    for (const QString& row : frameRows_.value(frame)) {
        if (rows_.value(row)->isHidden()) continue;
        for (const QString& n : rowControls_.value(row))
            if (!controls_.value(n)->isHidden()) out << n;
    }
    return out;
}

// Fits the built window to the program's settings and to the month in context: which controls are
// seen, what the combos offer and which boxes are worked out. It needs build to have run, since
// several controls are used without a check, and the rows made there to match the active slots
// still. The rows are closed up at the very end, after the last change of what is shown.
void DaSalLayout::configure(DaSalBoxes& b) {
    const bool realiz = num0(GCf_CuRealiz) != 0;
    const int edition = person::asInt(GCf_ModCReal);
    showControl(QStringLiteral("DBck_CuRealiz"), realiz && edition != 255);
    showControl(QStringLiteral("DBcb_CuRealiz"), realiz && edition == 255);
    // Hiding the check for edition 255 hid its caption too. The caption is brought back here
    // because it serves the combo as well, and it goes only when neither of the two is used.
    if (QLabel* l = captions_.value(QStringLiteral("DBck_CuRealiz"))) l->setHidden(!realiz);

    setCombo(window_, QStringLiteral("cb_ImpozitT"), QStringLiteral("0-Lunar tabela 1;1-Lunar tabeal 2;"), 0);
    showControl(QStringLiteral("cb_ImpozitT"), num0(GCf_NrTImpo) > 0);
    setCombo(window_, QStringLiteral("cb_ImpozitMod"), QStringLiteral("0-Brut minus contributii;1-Brut;"), 0);
    setCombo(window_, QStringLiteral("cb_MotivScutCASU"), QStringLiteral("0-Alt motiv;3-OUG6;"), 0);

    // The month as one number, year * 12 + month, so that limits across years are plain
    // comparisons. December 2018 is 2018 * 12 + 12 = 24228, so the test below holds from January
    // 2019 on.
    const int32_t p = int32_t(GCf_A_s) * 12 + GCf_L_s;
    if (p > 24228 && GCf_OUG114 == 1) {
        // 24270 is 2022 * 12 + 6, June 2022. The two lists differ in one item: agriculture has the
        // code 8 up to May 2022 and 9 from June on.
        setCombo(window_, QStringLiteral("cb_MotivScutImpA"),
                 p < 24270 ? QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;8-Agricultura")
                           : QStringLiteral("0-Nescutit;1-Handicap;2-Programare;3-Cercetare;4-Sezonier;5-Arenda;6-Alt "
                                            "motiv;7-Constructii;9-Agricultura"),
                 0);
        showControl(QStringLiteral("cb_MotivScutImpA"), true);
    } else if (objectCount(QStringLiteral("Ordin1024Din2017")) == 1) {
        // The codes do not mean the same in this list as in the ones above: 5 is "Alt motiv" here
        // and "Arenda" there, where "Alt motiv" is 6. A code can be read only together with the
        // list of its month.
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
    // All conditions have to hold together: the edition, a limit above zero and the access of the
    // current user; the box is hidden as soon as one fails.
    showControl(QStringLiteral("DBck_VIP"), edition == 99 && GCf_AccLimVIP > 0 && AccesVIP);

    auto* oreZi = static_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_OreZi")));
    // Three characters hold a value such as 7.5, one holds whole hours from 0 to 9. The same
    // setting decides in the key filter whether the point is let through, so length, format and
    // filter agree.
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
    // The list is emptied first, so that a second run does not double the items. With three tables
    // it offers Tab1 to Tab3 under the codes 1 to 3; with one table or none there is nothing to
    // choose and the combo stays empty and hidden.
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
    // These two take turns: the number of dependants is shown when GCf_ModImp is above zero, the
    // calculated coefficient otherwise.
    showControl(QStringLiteral("DBtx_NrPrsIntr"), byDependants);
    showControl(QStringLiteral("TxFm_CfDedC"), !byDependants);
    // 24216 is 2017 * 12 + 12, December 2017, so the first month that passes is January 2018.
    const bool from2018 = p > 24216 && GCf_OUG79 != 0;
    for (const char* n : {"DBck_ExceptieOrd42017", "DBck_ExceptieOrd162022", "DBtx_SalarNet122017"})
        showControl(QLatin1String(n), from2018);

    // The salary frame.
    setCombo(window_, QStringLiteral("DBcb_MkSal"), QStringLiteral("0-Brut;1-Net;2-Net lei zile"), 0);
    showControl(QStringLiteral("DBtx_SalNeg"), edition == 99);
    showControl(QStringLiteral("DBcb_MkSal"), edition == 99);
    // This has to come after setCombo, which fills the list and chooses 0, "Brut"; edition 99
    // starts from 1, "Net".
    if (edition == 99) b.setCode(QStringLiteral("DBcb_MkSal"), Value(QStringLiteral("1")));
    for (const char* n : {"DBtx_SBz_S", "DBtx_SBz_118", "DBtx_SBz_S2"}) showControl(QLatin1String(n), GCf_CuL285 != 0);

    // Component rows: row j is the j-th active slot.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        b.setText(el("Lb_SBz", j), trimmedValue(GCf_SBz(kDenScrSBz, i)));
        // A component without a percentage is a plain amount, so its percent box and the "% ="
        // after it are hidden and the amount box alone remains.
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
        // Three settings of the slot choose the look of its row. With pr 10 and the others 0 the
        // row shows the percentage, "% =" and the sum. With pr 10 and sfl 5 it shows the
        // percentage, "% x" and DBtx_SfSp in place of the sum. With pr 0 and sfz 5 the percent box
        // goes and DBtx_SfSp stands with "/zi".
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
    // closeUpRows always keeps the heading line open, so without active increments the frame
    // itself has to be hidden, or it would stand there with the heading alone.
    frames_.value(QStringLiteral("fr_Spor"))->setHidden(increments_ == 0);
    // The boxes the window works out are never typed in.
    for (const char* n : {"DBtx_Norma", "DBtx_SalBaza", "DBtx_DedSupli", "DBtx_DedTot", "DBtx_VecB", "TxFm_vecB",
                          "DBtx_ZConc(4)", "DBtx_SBz_118", "DBtx_SBz_S2"})
        b.workedOut(QLatin1String(n));
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        // An amount that comes from a percentage is a result, so its box is closed to typing; an
        // amount without one stays open to the clerk. The row number advances for each active
        // slot, whether or not its box is closed, to stay in step with the rows.
        if (sbz(kPrSBz, i) > 0) b.workedOut(el("DBtx_SBz", j));
        ++j;
    }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        // The same for the increments: with a percentage the sum is worked out and its box is
        // closed to typing.
        if (sp(kPrSp, i) > 0) b.workedOut(el("DBtx_SumSp", j));
        ++j;
    }
    closeUpRows();
}

}  // namespace corvalt::staff
