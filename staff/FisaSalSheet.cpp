// The pay sheet's boxes, their arrangement and their values.
#include "staff/FisaSalSheet.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "pay/mod_CalcBNNB.h"
#include "pay/myModSFTax.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/OleColor.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

namespace mod_CalcBNNB = pay::mod_CalcBNNB;

using corvalt::Value;
using dasal::num0;
using dasal::plain;

namespace {

// A value box of the sheet: room for an amount of nine figures.
constexpr int kSheetBoxWidth = 68;
// The identification grid beside the sheet, at least.
constexpr int kIdentMinWidth = 220;
// The letters of a long name that the name box shows whole.
constexpr int kNameLetters = 36;

// A switch counts as on when it is above 0; zero and negative values are off. The overload below
// does the same for the switches kept as 16-bit integers.
bool on(const Value& v) {
    return num0(v) > 0;
}
bool on(int16_t v) {
    return v > 0;
}
// True in the mode where the sheet works with net sums. The mode changes captions, the column
// behind DBtx_SalLuna, the two total boxes and the reckoning of the other advances; the fraction
// of the setting is dropped before the comparison.
bool netSums() {
    return int(num0(GCf_ModCReal)) == 99;
}
// The asterisk is explained by the label lbSumeNete ("* sume nete"), which layOut shows in the
// same mode.
QString star(const char* caption) {
    return QLatin1String(caption) + (netSums() ? QStringLiteral("*") : QString());
}
// Months are compared as year * 12 + month. December 2022 gives 2022 * 12 + 12 = 24276 and fails,
// January 2023 gives 24277 and passes, provided that GCf_2023 is set as well.
bool from2023() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s > 24276 && GCf_2023 != 0;
}
// The employee's unemployment contribution: before 2018, or without the rule of 2018,
// or at a rate the month sets.
bool unemploymentCharged() {
    // January 2018 is 2018 * 12 + 1 = 24217, so December 2017 (24216) is the last month charged by
    // its date alone; from then on one of the other two conditions must hold.
    return int32_t(GCf_A_s) * 12 + GCf_L_s < 24217 || GCf_OUG79 == 0 || num0(GCf_Ca_Som) != 0;
}
// The work-insurance contribution is owed from January 2018 where the rule holds.
bool withCAM() {
    // The same count of months from the other side: 24217, January 2018, is the first that passes.
    // The rule must be exactly 1 here.
    return int32_t(GCf_A_s) * 12 + GCf_L_s > 24216 && GCf_OUG79 == 1;
}

// The boxes that show one column unchanged, as "box: column" pairs.
const char* const kPlain =
    "DBtx_SalBz: SalBaza; DBtx_OreZi: Ore_Zi; DBtx_OreNorm: Ore_Normat; DBtx_Grupa: Grupa; DBtx_SalEfLuc: SalEfLuc; "
    "DBtx_LeiAcord: LeiAcord; DBtx_OreAcord: OreAcord; DBtx_LeiRegie: LeiRegie; DBtx_OreRegie: OreRegie; DBtx_LeiReal: "
    "LeiReal; DBtx_LeiRealizat: RealBN; DBtx_OreReal: OreRealizari; DBtx_LeiSpPerm: LeiSpPerm; DBtx_LeiSpNepe: "
    "LeiSpNepe; DBtx_LeiNoapte: LeiNoapte; DBtx_LeiZLib: LeiZLib; DBtx_LeiSupli: LeiSupli; DBtx_OreSupli: OreSup0; "
    "DBtx_LeiCuOra: LeiCuOra; DBtx_LeiGarda: LeiGarda; DBtx_LeiConc: LeiConc; DBtx_ZiConc: ZConc; DBtx_LeiCompConc: "
    "LeiCompConc; DBtx_LeiStudii: LeiStudii; DBtx_LeiEvFam: LeiEvFam; DBtx_LeiOblig: LeiOblig; DBtx_LeiIntre: "
    "LeiIntre; DBtx_LeiSoTeh: LeiSoTeh; DBtx_LeiDeleg: LeiDeleg; DBtx_LeiBoalUni: LB_Uni; DBtx_ZBICop: ZB_ICop; "
    "DBtx_ZileBoalUni: ZB_Uni; DBtx_Zile75: Zile75; DBtx_Zile75Plus: Zile75Plus; DBtx_Lei75: Lei_75; DBtx_Lei75Plus: "
    "Lei_75Plus; DBtx_ZileTM: ZileTM; DBtx_LeiTM: LeiTM; DBtx_OreReduse: orereduse; DBtx_LeiOreReduse: leiorereduse; "
    "DBtx_OreGreva: oregreva; DBtx_ZileIB: ZileIB; DBtx_LeiIB: LeiIB; DBtx_LDCMFS: LDCMFS; DBtx_LeiBoalCAS: LB_CAS; "
    "DBtx_ZiBoalCAS: ZB_CAS; DBtx_LDCMCAS: LDCMCAS; DBtx_Adaos: Adaos; DBtx_Dimin: Dimin; DBtx_Penal: Penal; "
    "DBtx_AlteDrept: AlteDrept; DBtx_AjutNastere: AjutNastereFP; DBtx_AjutDecesFP: AjutDecesFP; DBtx_Diferente: "
    "Diferente; DBtx_ComExam: ComExam; DBtx_Stimul: Stimulente; DBtx_AlteFond: AlteFond; DBtx_PremAn: PremAn; "
    "DBtx_ImpPremAn: ImpPremAn; DBtx_PremVac: PremVac; DBtx_ImpPremVac: ImpPremVac; DBtx_BCCiSom: Baza_cisom; "
    "DBtx_DifBCCiSom: DifBCCiSom; DBtx_CiSom: CiSom; DBtx_DifCiSom: DifCiSom; DBtx_DifBCCiCAS: DifBCCiCAS; "
    "DBtx_DifBCImpozit: DifBCImpozit; DBtx_DifBCImpozit_FDed: DifBCImpozit_FDed; DBtx_CiCAS: CiCAS; DBtx_DifCiCAS: "
    "DifCiCAS; DBtx_DifBCCiAsS: DifBCCiAsS; DBtx_CiAsS: CiAsS; DBtx_DifCiAsS: DifCiAsS; DBtx_TichMasa: ValTichMasa; "
    "DBtx_TichCadou: ValTichCadou; DBtx_SumeScutImp: SumeScutImp; DBtx_CheltProf: CheltProf; DBtx_VenitNet: VenitNet; "
    "DBtx_DedPersBz: DedPersBzEf; DBtx_DedPersSupli: DedPersSupliEf; DBtx_DedSupli: DedSupliEf; DBtx_DedPensieP: "
    "AlteDedEf; DBtx_DedASSP: PrimaSanDedLCEf; DBtx_VenitBC: VenitBC; DBtx_ImpozitLC: ImpozitLC; DBtx_ImpozitScutit: "
    "ImpozitScutit; DBtx_ImpPLUnitate: ImpPLUnitate; DBtx_DifImpozit: DifImp; DBtx_Avans: Avans; DBtx_AvaCon: AvaCon; "
    "DBtx_Disponibil: Disponibil; DBtx_Retineri: Retineri; DBtx_DeRetinut: DeRetinut; DBtx_PremSpec: PremSpec; "
    "DBtx_PremCadou: PremCadou; DBtx_AjutDeces: AjutDeces; DBtx_Neimpo: Neimpo; DBtx_CheltuieliProf: CheltuieliProf; "
    "DBtx_Stimulent: stimulent; DBtx_RegulImpo: RegulImpo; DBtx_Avantaje: Benef; DBtx_DiurnaDed: DiurnaTotal_ded";

// The text is split once, at the first call, and the list is kept for the later ones. build takes
// the box names from it and fill the columns, so a box added to kPlain is both made and filled.
QList<std::pair<QString, QString>> plainBoxes() {
    static const QList<std::pair<QString, QString>> list = [] {
        QList<std::pair<QString, QString>> out;
        for (const QString& pair : QString::fromLatin1(kPlain).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // An entry such as "DBtx_SalBz: SalBaza" becomes the pair of box and column. Each
            // entry needs its colon, because the second part is read without a test; the blanks
            // left by the joined lines are trimmed away.
            const QStringList p = pair.split(QLatin1Char(':'));
            out.append({p.at(0).trimmed(), p.at(1).trimmed()});
        }
        return out;
    }();
    return list;
}

// The boxes whose value the display works out, besides the plain ones.
const char* const kComputed[] = {"Dbtx_ZileLucrLuna", "DBtx_TarOrar",     "DBtx_SalLuna",   "DBtx_Norma",
                                 "DBtx_OreEfLuc",     "DBtx_ProcReal",    "DBtx_TotalNet",  "DBtx_TotalNetBrut",
                                 "DBtx_Premii",       "DBtx_Brut",        "DBtx_CasBrut",   "DBtx_BrutL118",
                                 "DBtx_CasBrutL118",  "DBtx_BCCiCAS",     "DBtx_AlteImpo",  "DBtx_DedTot",
                                 "DBtx_SumaDedCAS",   "DBtx_SumaDedCASS", "DBtx_SumaDedCAM", "DBtx_SumaDedImp",
                                 "DBtx_CastigNet",    "DBtx_AlteAvans",   "DBtx_DifRestPl", "DBtx_AvantajeDed",
                                 "DBtx_DiurnaTotal",  "DBtx_CAM",         "DBtx_BCCiAsS",   "DBtx_BCCAM",
                                 "DBtx_CASPlUnitate", "DBtx_CASSPlUnitate", "DBtx_RestPlata", "DBtx_RestPlCard"};

// The captions that carry a count, with their bare text and the count's column.
struct CountCaption {
    // The box whose caption is rewritten with each fill; the amount in the box itself comes
    // through kPlain.
    const char* box;
    // The bare text, equal to the one layOut gives the box, so that emptying the sheet brings back
    // the caption as it was laid out.
    const char* caption;
    // The column of the employee's row that holds the count, which has no box of its own.
    const char* column;
    // Begins with a blank because it is joined directly to the number: a count shown as 12 gives
    // "Spor noapte 12 Ore", or "Spor noapte* 12 Ore" with net sums.
    const char* unit;
};
const CountCaption kCountCaptions[] = {
    {"DBtx_LeiNoapte", "Spor noapte", "OreNoapte", " Ore"},
    {"DBtx_LeiCompConc", "Compensare CO", "ZCompConc", " Zile"},
    {"DBtx_LeiStudii", "Studii platite", "zstudii", " Zile"},
    {"DBtx_LeiEvFam", "Ev familiale", "zevfam", " Zile"},
    {"DBtx_LeiOblig", "Oblig/Drept platite", "zoblig", " Zile"},
};

// The benefit amounts of the extension row and their cash-flag digit.
const std::pair<const char*, int> kBenefits[] = {{"LeiMobilitate", 1}, {"LeiHrana", 2},     {"LeiChirie", 3},
                                                 {"LeiTurism", 4},     {"LeiPensieLC", 5},  {"LeiSanatateLC", 6},
                                                 {"LeiTeleMunca", 7},  {"LeiSportLC", 8},   {"LeiEDUUnitateLC", 10}};

// fill adds these columns into one sum and puts it into five boxes: the total of deductions and
// the deductions for CAS, CASS, CAM and tax. LeiSportAngajatDedLC is kept out because it goes into
// the total and the tax box alone.
const char* const kBenefitDeductions[] = {"LeiMobilitateDedLC", "LeiHranaDedLC",    "LeiChirieDedLC",
                                          "LeiTurismDedLC",     "LeiPensieDedLC",   "LeiSanatateDedLC",
                                          "LeiTeleMuncaDedLC",  "LeiSportDedLC",    "LeiEduUnitateDed",
                                          "LeiEDUAngajatDed",   "DiurnaTotal_ded"};

}  // namespace

// The cursor of the layout: column, row within it, half of the row.
struct FisaSalSheet::Cursor {
    // 0 for the left column of the sheet, 1 for the right one; placeItem turns it into columns of
    // the grid layout.
    int column = 0;
    // layOut sets its own starting row, 1, in both of its cursors.
    int row = 3;
    int half = 0;
    int lastRow = 0;  // the last row holding an item
    void next() {
        // Two items share a row: from row 5, half 0, the cursor goes to half 1 of row 5, and from
        // there to half 0 of row 6.
        half = 1 - half;
        if (half == 0) ++row;
    }
    void newRow() {
        // Goes on only from a half-filled row, so a call at the start of a row leaves no blank
        // line and repeated calls do no harm.
        if (half == 1) next();
    }
};


// Gives the box of this name, making it at the first request. Later calls return the same box,
// which is why build, layOut and the lambdas can ask for it freely without doubling it.
QWidget* FisaSalSheet::box(const QString& name) {
    if (QWidget* w = boxes_.value(name)) return w;
    auto* t = new fernholt::DBTextBox(window_);
    t->setObjectName(name);
    // The name is set both on the box and on the editor inside it, so either widget can be traced
    // back to the control.
    t->setProperty("corvaltControl", name);
    if (QWidget* e = t->getTextBox()) e->setProperty("corvaltControl", name);
    // The number and the name are the two boxes left open for typing; the others are display
    // boxes, disabled and starting at "0".
    const bool input = name == QLatin1String("DBtx_Marca") || name == QLatin1String("DBtx_Nume");
    if (!input) {
        t->setAlignment(1);
        t->setEnabled(false);
        t->setText(QStringLiteral("0"));
    }
    // A new box stays hidden until build or placeItem shows it, so one that the unit's switches
    // leave out never appears, though it can be filled.
    t->hide();
    boxes_.insert(name, t);
    return t;
}

// Works as box does, but sets the caption at each call, also on a label that exists already. That
// is how fill changes the text of lbMKSal in its place.
QLabel* FisaSalSheet::label(const QString& name, const QString& caption) {
    QLabel* l = labels_.value(name);
    if (!l) {
        l = new QLabel(window_);
        l->setObjectName(name);
        l->hide();
        labels_.insert(name, l);
    }
    l->setText(caption);
    return l;
}

// Captions are kept apart from the free labels, under the name of the box they belong to, so that
// placeItem finds the caption by the box's name. The prefix keeps the object names of the two
// widgets distinct.
void FisaSalSheet::setCaption(const QString& name, const QString& caption) {
    QLabel* l = captions_.value(name);
    if (!l) {
        l = new QLabel(window_);
        l->setObjectName(QStringLiteral("lbc_") + name);
        l->hide();
        captions_.insert(name, l);
    }
    l->setText(caption);
}

// A box's caption comes before a free label of the same name; an unknown name gives an empty text.
QString FisaSalSheet::Caption(const QString& name) const {
    if (QLabel* l = captions_.value(name)) return l->text();
    if (QLabel* l = labels_.value(name)) return l->text();
    return QString();
}

// A name without a text box is passed over silently, the cast of a null pointer giving null, so
// the callers need not know which boxes exist.
void FisaSalSheet::setText(const QString& name, const QString& value) {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(boxes_.value(name))) t->setText(value);
}

QString FisaSalSheet::text(const QString& name) const {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(boxes_.value(name))) return t->Text();
    return QString();
}

// Makes the fixed frame and the boxes; which boxes are seen on the sheet, and where, is decided by
// layOut. It must run before layOut, because it creates the grid layout that placeItem writes
// into.
void FisaSalSheet::build() {
    auto* outer = new QVBoxLayout(window_);
    auto* top = new QHBoxLayout;
    lb_LunAn = label(QStringLiteral("lb_LunAn"), QString());
    lb_LunAn->setAutoFillBackground(true);
    lb_LunAn->show();
    // The header: the number and the name with the name list under it, then the
    // salary line.
    const char* const header[][2] = {{"DBtx_Marca", "Marca : "}, {"DBtx_Nume", "Nume : "}, {"DBtx_Ind", ""},
                                     {"DBtx_CNP", "CNP:"}};
    // DBtx_Ind has an empty caption: its label is made, so that the lookup below finds one, but it
    // is not put into the row and stays hidden.
    for (const auto& [name, caption] : header) {
        setCaption(QLatin1String(name), QLatin1String(caption));
        if (*caption) top->addWidget(captions_.value(QLatin1String(name)));
        top->addWidget(box(QLatin1String(name)));
        box(QLatin1String(name))->show();
        captions_.value(QLatin1String(name))->setVisible(*caption != 0);
    }
    static_cast<fernholt::DBTextBox*>(box(QStringLiteral("DBtx_Marca")))->setMaxLength(5);
    // A long name is read whole, in capitals and with its diacritics
    // ("ȘTEFĂNESCU ȚÂRĂLUNGĂ MARIA-MAGDALENA").
    QWidget* nume = box(QStringLiteral("DBtx_Nume"));
    // The width is that of 36 letters N in the box's own font, so it follows the font rather than
    // a fixed number of pixels.
    nume->setMinimumWidth(
        QFontMetrics(nume->font()).horizontalAdvance(QString(kNameLetters, QLatin1Char('N'))));
    // The personal numeric code has its 13 digits in sight.
    static_cast<fernholt::DBTextBox*>(box(QStringLiteral("DBtx_CNP")))->setMaxLength(13);
    top->addStretch();
    top->addWidget(lb_LunAn);
    outer->addLayout(top);
    // The name list, under the name box while a name search has text.
    dbGrid_ = new lattora::DBGrid(window_);
    // The list belongs to the window and is put into no layout here, so showing it does not push
    // the rows of the sheet apart.
    dbGrid_->setObjectName(QStringLiteral("dbGrid"));
    dbGrid_->setProperty("corvaltControl", QStringLiteral("dbGrid"));
    dbGrid_->hide();
    auto* salary = new QHBoxLayout;
    const char* const line[][2] = {{"DBtx_SalBz", "Salar de baza : "},
                                   {"Dbtx_ZileLucrLuna", "Zile lucr. luna:"},
                                   {"DBtx_TarOrar", "Tarifar orar : "},
                                   {"DBtx_SalLuna", "Salar luna : "}};
    // These four boxes are outside the sheet's cells: resetPlaces does not touch them, and they
    // stay in view whatever the switches say.
    for (const auto& [name, caption] : line) {
        setCaption(QLatin1String(name), QLatin1String(caption));
        salary->addWidget(captions_.value(QLatin1String(name)));
        salary->addWidget(box(QLatin1String(name)));
        captions_.value(QLatin1String(name))->show();
        box(QLatin1String(name))->show();
    }
    salary->addStretch();
    outer->addLayout(salary);
    auto* sheet = new QWidget(window_);
    sheet->setObjectName(QStringLiteral("Shape2"));
    // placeItem reaches the sheet widget as the parent of this layout, so the cells it makes
    // become children of the sheet.
    grid_ = new QGridLayout(sheet);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
    // The sheet, and beside it the identification grid, which takes the rest of the
    // window's width and scrolls its own columns: the two fit on the screen.
    auto* body = new QHBoxLayout;
    body->addWidget(sheet, 0, Qt::AlignTop);
    xGridFisaSal_ = new corvalt::print::TabulorGrid(window_);
    xGridFisaSal_->setObjectName(QStringLiteral("xGridFisaSal"));
    xGridFisaSal_->setMinimumSize(kIdentMinWidth, 420);
    body->addWidget(xGridFisaSal_, 1);
    outer->addLayout(body);
    outer->addStretch();
    auto* line1 = new QFrame(sheet);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::VLine);
    // Column 2 is kept for the dividing line, which spans all rows. The items use 0 and 1 on its
    // left and 3 and 4 on its right, as worked out in placeItem.
    grid_->addWidget(line1, 0, 2, -1, 1);
    // Every value box exists from the start, so that a hidden one still receives
    // its value.
    for (const auto& [b, column] : plainBoxes()) box(b);
    // The name of a computed box must be listed in kComputed, or setText has no box to write to
    // until layOut asks for one.
    for (const char* b : kComputed) box(QLatin1String(b));
    // layOut places lbMKSal by its name without creating it, so the label has to exist by then.
    label(QStringLiteral("lbMKSal"), QStringLiteral("MK salar"));
    label(QStringLiteral("lbSumeNete"), QStringLiteral("* sume nete"));
}

// An item of the sheet at the cursor: one box with its caption, a label with its
// boxes, or a heading (wholeRow: both halves). The cursor then moves on.
void FisaSalSheet::placeItem(Cursor& c, const QStringList& names, bool wholeRow) {
    // Each item gets a cell of its own, a small widget holding the captions and boxes side by
    // side, so that several boxes can share one place of the grid.
    auto* cell = new QWidget(grid_->parentWidget());
    cell->setObjectName(QStringLiteral("cell_") + names.first());
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    // Every name must already exist as a box or a label, because the widget found is used without
    // a test. The callers see to it through box, label or the lists that build goes through.
    for (const QString& n : names) {
        QWidget* w = boxes_.contains(n) ? boxes_.value(n) : static_cast<QWidget*>(labels_.value(n));
        if (QLabel* cap = captions_.value(n)) {
            cap->setParent(cell);
            h->addWidget(cap);
            cap->show();
        }
        // Free labels are not text boxes and keep their natural width; the boxes are capped so
        // that both halves of a row stay narrow.
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(w))
            if (n.startsWith(QLatin1String("DBtx_Lei")) || n.startsWith(QLatin1String("DBtx_")))
                t->setMaximumWidth(kSheetBoxWidth);
        w->setParent(cell);
        h->addWidget(w);
        // A widget is hidden by Qt when it changes its parent, so it has to be shown again after
        // the move into the cell.
        w->show();
        // The place is noted for each name of the item, so the boxes of one group share the same
        // column, row and half.
        places_.insert(n, Place{c.column, c.row, c.half});
        placed_ << n;
    }
    h->addStretch();
    // Left items fall in grid columns 0 and 1, right ones in 3 and 4. An item over the whole row
    // takes two columns from here, so the cursor must stand at half 0, or it would reach over the
    // dividing line or out of its column.
    const int gridColumn = c.column * 3 + c.half;
    grid_->addWidget(cell, c.row, gridColumn, 1, wholeRow ? 2 : 1);
    cells_.insert(names.first(), cell);
    // Noted before the cursor moves, since afterwards it may already stand on a row that holds
    // nothing.
    c.lastRow = std::max(c.lastRow, c.row);
    c.next();
    // After a whole-row item in row 1 the step above leads to half 1 of the same row, which is
    // taken; this call moves on to row 2, half 0.
    if (wholeRow) c.newRow();
}

// Empties the sheet for a new arrangement while keeping the boxes, labels and captions, with their
// texts, for reuse.
void FisaSalSheet::resetPlaces() {
    places_.clear();
    placed_.clear();
    for (QWidget* cell : cells_) {
        // The widgets are handed back to the window before their cell is deleted. A deleted widget
        // takes its children with it, and the maps of boxes, labels and captions would then hold
        // dead pointers.
        for (QWidget* w : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            w->hide();
            w->setParent(window_);
        }
        delete cell;
    }
    cells_.clear();
}

// Arranges the sheet afresh from the unit's switches and the month, so it can be called again when
// these change. The left column comes first, because its length sets the number of rows; the
// values are not touched and come from fill.
void FisaSalSheet::layOut(const QString& arhPrefix, int16_t nrBeneficii) {
    resetPlaces();
    const bool net = netSums();
    if (net) setCaption(QStringLiteral("DBtx_SalLuna"), QStringLiteral("Sal. net :"));
    // The month's rows that hold an amount: a box the unit's switches leave out still
    // shows where one of its rows holds it.
    const auto rowsWith = [&](const char* table, const char* condition) -> int32_t {
        // The table's name is built as "p", the given prefix and the table, for example "Corvalt"
        // or "Extensii". A failed query is logged and counts as no rows, so the layout goes on and
        // the box depends on its switch alone.
        try {
            auto rs = DBConn->Execute(QStringLiteral("SELECT count(*) FROM p") + arhPrefix + QLatin1String(table) +
                                      QStringLiteral(" WHERE Cod_Unit = %1 AND Anul = %2 AND Luna = %3 AND ")
                                          .arg(CCod_Unit)
                                          .arg(GCf_A_s)
                                          .arg(GCf_L_s) +
                                      QLatin1String(condition));
            return rs && !rs->Eof() ? int32_t(num0(rs->Fields()->Item(0)->Value())) : 0;
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("FisaSalSheet::LayoutControls"), e.numberAndDescription());
            return 0;
        }
    };
    nrImpScutit_ = rowsWith("Corvalt", "impozitscutit > 0");
    // The count is asked of the database only when the switch is off, as the switch alone already
    // decides for the box.
    const bool incentives = on(GCf_CuStimul) || rowsWith("Extensii", "Stimulente <> 0") > 0;
    for (const char* b : {"DBtx_SalEfLuc", "DBtx_LeiSpPerm", "DBtx_LeiSpNepe"})
        static_cast<fernholt::DBTextBox*>(box(QLatin1String(b)))->setFormatString(FmtSuma);
    label(QStringLiteral("lbSumeNete"), QStringLiteral("* sume nete"))->setVisible(net);
    // The usual item, one box in half a row. The caption is set first because placeItem picks it
    // up by the box's name and shows it in front of the box.
    const auto put = [&](Cursor& c, const char* name, const QString& caption) {
        setCaption(QLatin1String(name), caption);
        static_cast<fernholt::DBTextBox*>(box(QLatin1String(name)))->setFormatString(FmtSuma);
        placeItem(c, {QLatin1String(name)});
    };
    // A label with its boxes; their captions are the label's.
    const auto group = [&](Cursor& c, const char* lb, const QString& caption, QStringList boxes) {
        label(QLatin1String(lb), caption);
        for (const QString& b : boxes) {
            box(b);
            // placeItem would show a caption of the box as well, so a text left from elsewhere is
            // blanked; the group's label speaks for its boxes.
            if (QLabel* cap = captions_.value(b)) cap->setText(QString());
        }
        placeItem(c, QStringList{QLatin1String(lb)} + boxes);
    };
    const auto heading = [&](Cursor& c, const char* lb, const char* caption) {
        // A heading covers both halves, so a half-filled row is closed first and the heading
        // starts on a fresh one.
        c.newRow();
        label(QLatin1String(lb), QLatin1String(caption));
        placeItem(c, {QLatin1String(lb)}, true);
    };

    // The two header rows of the left column.
    Cursor left;
    left.row = 1;
    const char* const r1[][2] = {{"DBtx_OreZi", "Ore/zi :"},
                                 {"DBtx_OreNorm", "/  Program normal :"},
                                 {"DBtx_Norma", "> Norma :"},
                                 {"DBtx_Grupa", "Grupa :"}};
    QStringList row1;
    // The four boxes go into one cell over the whole row, each behind its own caption, and read as
    // one line: hours a day, normal programme, norm and group.
    for (const auto& [n, cap] : r1) {
        setCaption(QLatin1String(n), QLatin1String(cap));
        row1 << QLatin1String(n);
    }
    placeItem(left, row1, true);
    // The two captions and their boxes read as one sentence, "Salar efectiv lucrat (pentru ...
    // ore) : ...". The second caption is rewritten by fill, which puts "zile" for "ore" where the
    // employee is paid by days.
    setCaption(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("Salar efectiv lucrat (pentru"));
    setCaption(QStringLiteral("DBtx_SalEfLuc"), QStringLiteral("ore) :      ") + (net ? QStringLiteral("*") : QString()));
    placeItem(left, {QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("DBtx_SalEfLuc"), QStringLiteral("lbMKSal")}, true);

    // Left column.
    Cursor& c = left;
    if (on(GCf_CuAcoReg)) {
        group(c, "lbAcord", star("Acord [Ore/Lei]:"), {QStringLiteral("DBtx_OreAcord"), QStringLiteral("DBtx_LeiAcord")});
        group(c, "lbRegie", star("Regie[Ore/Lei]:"), {QStringLiteral("DBtx_OreRegie"), QStringLiteral("DBtx_LeiRegie")});
        c.newRow();
    }
    if (on(GCf_CuPrReal) || on(GCf_CuRealiz)) {
        QStringList real;
        // The percentage has a switch of its own, while the hours and the amounts come with either
        // switch; the label names all three figures in both cases.
        if (on(GCf_CuPrReal)) real << QStringLiteral("DBtx_ProcReal");
        real << QStringLiteral("DBtx_OreReal") << QStringLiteral("DBtx_LeiReal") << QStringLiteral("DBtx_LeiRealizat");
        c.newRow();
        label(QStringLiteral("lbReal"), star("Real [%/Ore/Lei]:"));
        for (const QString& b : real) setCaption(b, QString());
        placeItem(c, QStringList{QStringLiteral("lbReal")} + real, true);
    }
    if (on(GCf_CuDeleg)) put(c, "DBtx_LeiDeleg", star("Delegatii :"));
    if (on(GCf_CuTM)) group(c, "lbTM", star("Tele M[Zile/Lei]:"), {QStringLiteral("DBtx_ZileTM"), QStringLiteral("DBtx_LeiTM")});
    if (on(GCf_CuOreReduse))
        group(c, "lbOreReduse", star("Ore Reduse[Ore/Lei]:"),
              {QStringLiteral("DBtx_OreReduse"), QStringLiteral("DBtx_LeiOreReduse")});
    if (on(GCf_CuOreGreva)) group(c, "lbOreGreva", star("Ore Greva:"), {QStringLiteral("DBtx_OreGreva")});
    // The unit's own name for this payment is used where one is set, else the standard caption.
    if (on(GCf_CuPlCuOra))
        put(c, "DBtx_LeiCuOra",
            GCf_NumeCampPlataCuOra1.isEmpty() ? QStringLiteral("Plata cu ora: ") : GCf_NumeCampPlataCuOra1);
    // The permanent and the occasional bonuses belong on one line, the second caption beginning
    // with "/", so the pair has to start at half 0.
    c.newRow();
    put(c, "DBtx_LeiSpPerm", QStringLiteral("Sporuri - Perm. :") + (net ? QStringLiteral("*") : QString()));
    put(c, "DBtx_LeiSpNepe", QStringLiteral("/ Neperm. :") + (net ? QStringLiteral("*") : QString()));
    if (on(GCf_CuOreSupli))
        group(c, "lbSuplimentare", star("Supli. [Ore/Lei]"), {QStringLiteral("DBtx_OreSupli"), QStringLiteral("DBtx_LeiSupli")});
    // The caption given here is the bare one; fill adds the count of hours behind it, as listed in
    // kCountCaptions.
    if (on(GCf_CuOreNoapte)) put(c, "DBtx_LeiNoapte", star("Spor noapte"));
    if (on(GCf_CuOreZLib)) put(c, "DBtx_LeiZLib", star("In zile libere :"));
    if (on(GCf_CuOreGarda)) put(c, "DBtx_LeiGarda", QStringLiteral("Pt. garzi :"));
    heading(c, "lbLeiNelucrat", ">>> Sume pentru zile nelucrate <<<");
    group(c, "lbConcediu", star("Concediu [Zile/Lei]:"), {QStringLiteral("DBtx_ZiConc"), QStringLiteral("DBtx_LeiConc")});
    if (on(GCf_CuCompConc)) put(c, "DBtx_LeiCompConc", star("Compensare CO"));
    if (on(GCf_CuEvFam)) put(c, "DBtx_LeiEvFam", star("Ev familiale"));
    if (on(GCf_CuOblig)) put(c, "DBtx_LeiOblig", star("Oblig/Drept platite"));
    if (on(GCf_CuStudPl)) put(c, "DBtx_LeiStudii", star("Studii platite"));
    if (on(GCf_CuIntre)) put(c, "DBtx_LeiIntre", star("Libere platite :"));
    if (on(GCf_CuZile75)) {
        group(c, "lb75", star("Cu 75% [Zile/Lei]:"), {QStringLiteral("DBtx_Zile75"), QStringLiteral("DBtx_Lei75")});
        group(c, "lb75Plus", star("Plus 75% [Zile/Lei]:"),
              {QStringLiteral("DBtx_Zile75Plus"), QStringLiteral("DBtx_Lei75Plus")});
    }
    if (on(GCf_CuIB)) group(c, "lbIB", star("Ingrijire B[Zile/Lei]:"), {QStringLiteral("DBtx_ZileIB"), QStringLiteral("DBtx_LeiIB")});
    if (net) {
        // Starts a row so that the net total and its gross equivalent stand side by side; fill
        // works out both in this mode alone.
        c.newRow();
        put(c, "DBtx_TotalNet", star("Total sume nete:"));
        put(c, "DBtx_TotalNetBrut", QStringLiteral("Echivalent Brut:"));
    }
    if (on(GCf_CuSoTeh)) put(c, "DBtx_LeiSoTeh", QStringLiteral("Somaj tehnic :"));
    // Puts the sick leave paid by the unit and that paid by the insurance on one row, whatever
    // number of items came before.
    c.newRow();
    group(c, "lbCMUnit", QStringLiteral("CMUnit[Zile/Lei]:"),
          {QStringLiteral("DBtx_ZileBoalUni"), QStringLiteral("DBtx_LeiBoalUni")});
    group(c, "lbCMCAS", QStringLiteral("CMAsS[Zile/Lei]:"),
          {QStringLiteral("DBtx_ZiBoalCAS"), QStringLiteral("DBtx_LeiBoalCAS")});
    if (on(GCf_CuDifCM)) {
        put(c, "DBtx_LDCMFS", QStringLiteral("Dif. CM unit.  :"));
        put(c, "DBtx_LDCMCAS", QStringLiteral("Dif. CM asig. :"));
    }
    put(c, "DBtx_ZBICop", QStringLiteral("Zile Ingrijire Copil"));
    heading(c, "lbAlteSumePremii", ">>> Alte sume, premii, diferente, diurna <<<");
    put(c, "DBtx_AlteDrept", QStringLiteral("Alte drepturi :"));
    put(c, "DBtx_Diferente", QStringLiteral("Diferente :"));
    // The value 255 of the same setting that marks net sums with 99 brings in three more boxes
    // here and DBtx_CheltuieliProf in the right column.
    if (int(num0(GCf_ModCReal)) == 255) {
        put(c, "DBtx_Stimulent", QStringLiteral("Stimulent:"));
        put(c, "DBtx_AjutNastere", QStringLiteral("Ajutor nastere (FP):"));
        put(c, "DBtx_AjutDecesFP", QStringLiteral("Ajutor deces (FP):"));
    }
    // The count comes from the caller; with none the box is left out of the sheet, though it is
    // still filled.
    if (nrBeneficii > 0) put(c, "DBtx_Avantaje", QStringLiteral("Avantaje/Beneficii"));
    if (on(GCf_CuAdaos)) put(c, "DBtx_Adaos", QStringLiteral("Adaosuri :"));
    if (on(GCf_CuComExam)) put(c, "DBtx_ComExam", QStringLiteral("Com. examin. :"));
    if (incentives) put(c, "DBtx_Stimul", QStringLiteral("Stimulente :"));
    if (on(GCf_CuAlteFond)) put(c, "DBtx_AlteFond", QStringLiteral("Alte fonduri :"));
    put(c, "DBtx_Premii", QStringLiteral("Premii :"));
    if (on(GCf_CuPremCadou)) put(c, "DBtx_PremCadou", QStringLiteral("Premii spec (neimp.) :"));
    if (on(GCf_CuPremAn)) {
        put(c, "DBtx_PremAn", QStringLiteral("Premiu anual :"));
        // The tax box is considered only inside the branch of its premium, so it cannot appear
        // without it; the holiday premium below follows the same pattern.
        if (on(GCf_PremAnImpSep)) put(c, "DBtx_ImpPremAn", QStringLiteral("Impozit pr. an. :"));
    }
    if (on(GCf_CuPremVac)) {
        put(c, "DBtx_PremVac", QStringLiteral("Prima vacanta :"));
        if (on(GCf_PremVacImpSep)) put(c, "DBtx_ImpPremVac", QStringLiteral("Impozit pr. vac. :"));
    }
    put(c, "DBtx_TichCadou", QStringLiteral("Val.Tich. Cadou"));
    if (on(GCf_CuDimin)) put(c, "DBtx_Dimin", QStringLiteral("Diminuari :"));
    if (on(GCf_CuPenal)) put(c, "DBtx_Penal", QStringLiteral("Penalizari :"));
    if (from2023()) {
        put(c, "DBtx_AvantajeDed", QStringLiteral("Avantaje deductibile"));
        // The allowance total and its deductible part are kept together on a row of their own.
        c.newRow();
        put(c, "DBtx_DiurnaTotal", QStringLiteral("Diurna total"));
        put(c, "DBtx_DiurnaDed", QStringLiteral("Diurna deductibila"));
    }
    // The columns are as long as the left column needs: nothing of it goes over the
    // right column.
    rowsPerColumn_ = std::max<int>(kNrOfLines, left.lastRow);
    modApp::WriteExecLog(QStringLiteral("GetNrOfLines: %1").arg(left.lastRow));
    modApp::WriteExecLog(QStringLiteral("GetNrOfLines: %1").arg(kNrOfLines));

    // Right column.
    Cursor r;
    // With column 1 the items go to the right of the dividing line, and they start at the top row
    // beside the left column's first line.
    r.column = 1;
    r.row = 1;
    r.half = 0;
    setCaption(QStringLiteral("DBtx_Brut"), QStringLiteral("Brut :"));
    placeItem(r, {QStringLiteral("DBtx_Brut")});
    put(r, "DBtx_CasBrut", QStringLiteral("Castig brut :"));
    // With this rule on, four boxes show the gross: the plain pair holds the amount before the
    // reduction and the L118 pair the one after it, as fill sets them.
    if (GCf_DimBrutL118 > 0) {
        put(r, "DBtx_BrutL118", QStringLiteral("Brut L118/2010:"));
        put(r, "DBtx_CasBrutL118", QStringLiteral("CastigBrut L118/2010:"));
    }
    // Tested against 0 and not with on(), so here a negative setting counts as on.
    const bool difCon = num0(GCf_CuDifConImp) != 0;
    // The employee's unemployment contribution and its base only in a month that
    // charges one, as the statements show its column: from 2018 the law charges none
    // and the base the run still works out is no contribution's.
    if (unemploymentCharged()) {
        r.newRow();
        put(r, "DBtx_CiSom", QStringLiteral("Somaj"));
        if (difCon) put(r, "DBtx_DifCiSom", QStringLiteral("Dif. somaj :"));
        r.newRow();
        put(r, "DBtx_BCCiSom", QStringLiteral("BC somaj :"));
        if (on(GCf_CuDifBCCiSom)) put(r, "DBtx_DifBCCiSom", QStringLiteral("Dif. BC somaj :"));
    } else {
        // The base of the work-insurance contribution starts a row here, since the unemployment
        // items that would come before it are left out.
        r.newRow();
    }
    put(r, "DBtx_BCCAM", QStringLiteral("BC CAM:"));
    // The base above is shown in every month, the contribution itself only in months that owe it.
    if (withCAM()) put(r, "DBtx_CAM", QStringLiteral("CAM :"));
    if (from2023()) put(r, "DBtx_SumaDedCAM", QStringLiteral("SumaDed CAM:"));
    // Each contribution starts a row with its difference beside it, and its base starts the next
    // one, so the pairs stay together whichever switches are on.
    r.newRow();
    put(r, "DBtx_CiCAS", QStringLiteral("CAS indiv. :"));
    if (difCon) put(r, "DBtx_DifCiCAS", QStringLiteral("Dif. CAS :"));
    r.newRow();
    put(r, "DBtx_BCCiCAS", QStringLiteral("BC CAS :"));
    if (from2023()) put(r, "DBtx_SumaDedCAS", QStringLiteral("SumaDed CAS:"));
    if (on(GCf_CuDifBCCiCAS)) put(r, "DBtx_DifBCCiCAS", QStringLiteral("Dif. BC CAS :"));
    put(r, "DBtx_CASPlUnitate", QStringLiteral("CAS pl unitate :"));
    r.newRow();
    put(r, "DBtx_CiAsS", QStringLiteral("Asig. san. :"));
    if (difCon) put(r, "DBtx_DifCiAsS", QStringLiteral("Dif. AsS :"));
    r.newRow();
    put(r, "DBtx_BCCiAsS", QStringLiteral("BC As. San. :"));
    if (from2023()) put(r, "DBtx_SumaDedCASS", QStringLiteral("SumaDed CAsS:"));
    if (on(GCf_CuDifBCCiAsS)) put(r, "DBtx_DifBCCiAsS", QStringLiteral("Dif. BC As. San. :"));
    put(r, "DBtx_CASSPlUnitate", QStringLiteral("CAsS pl unitate :"));
    heading(r, "lbImpozit", ">>> Impozit, venituri impozitate, deduceri <<<");
    put(r, "DBtx_VenitNet", QStringLiteral("Venit net :"));
    if (on(GCf_CuAlteImpo)) put(r, "DBtx_AlteImpo", QStringLiteral("Alte s. impozab. :"));
    if (on(GCf_TichMasaImpoz)) put(r, "DBtx_TichMasa", QStringLiteral("Val.Tich. Masa"));
    put(r, "DBtx_SumeScutImp", QStringLiteral("Venit. scut. :"));
    if (from2023()) {
        put(r, "DBtx_DedPersBz", QStringLiteral("Ded pers baza :"));
        put(r, "DBtx_DedPersSupli", QStringLiteral("Ded pers supli :"));
        put(r, "DBtx_DedSupli", QStringLiteral("Ded Sind/AsProf:"));
        put(r, "DBtx_DedPensieP", QStringLiteral("Ded Pensie P :"));
        put(r, "DBtx_DedASSP", QStringLiteral("Ded ASS P :"));
        put(r, "DBtx_SumaDedImp", QStringLiteral("SumaDed Imp:"));
    }
    put(r, "DBtx_DedTot", QStringLiteral("Deduc. totale :"));
    put(r, "DBtx_VenitBC", QStringLiteral("Venit BC :"));
    if (on(GCf_CuDifBCImpozit)) {
        put(r, "DBtx_DifBCImpozit", QStringLiteral("Dif BC imp (pt ded):"));
        put(r, "DBtx_DifBCImpozit_FDed", QStringLiteral("Dif BC imp (fara ded):"));
    }
    // Professional expenses appear only where the whole part of GCf_ModImp is 0.
    if (int(num0(GCf_ModImp)) == 0) put(r, "DBtx_CheltProf", QStringLiteral("Chelt. prof. :"));
    put(r, "DBtx_ImpozitLC", QStringLiteral("Impozit :"));
    // The exempt tax is shown where the month's rows hold one, even if the switch is off, so an
    // amount already worked out is not hidden.
    if (nrImpScutit_ > 0 || on(GCf_BenefConstructii)) put(r, "DBtx_ImpozitScutit", QStringLiteral("Impozit scutit :"));
    if (difCon) put(r, "DBtx_DifImpozit", QStringLiteral("Dif. impozit :"));
    if (on(GCf_CuRegImpo)) put(r, "DBtx_RegulImpo", QStringLiteral("Reg. impozit :"));
    put(r, "DBtx_ImpPLUnitate", QStringLiteral("IMP pl unitate :"));
    heading(r, "lbRetineri", ">>> Avansuri/Retineri/Venituri neimpozitate <<<");
    put(r, "DBtx_CastigNet", QStringLiteral("Castig net :"));
    if (on(GCf_CuAvans)) put(r, "DBtx_Avans", QStringLiteral("Av. chenzinal :"));
    if (on(GCf_CuAvaCon)) {
        QString caption = QStringLiteral("Av. conced. :");
        try {
            // The caption is asked of a database function where that function exists. Without it,
            // or when the call fails, the standard text stays and the box is placed all the same.
            if (DBConn && stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_NumeListaPremiiAvans")))
                caption = stravon::CallFunction(DBConn, QStringLiteral("Corvalt_NumeListaPremiiAvans"),
                                                {Value(QStringLiteral("AvaCon")), Value(int16_t(2))})
                              .toString();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("FisaSalSheet::LayoutControls"), e.numberAndDescription());
        }
        put(r, "DBtx_AvaCon", caption);
    }
    put(r, "DBtx_AlteAvans", QStringLiteral("Alte avansuri :"));
    put(r, "DBtx_Disponibil", QStringLiteral("Disponibil :"));
    put(r, "DBtx_DeRetinut", QStringLiteral("Necesar :"));
    put(r, "DBtx_Retineri", QStringLiteral("Retinut :"));
    if (on(GCf_CuPremSpec)) put(r, "DBtx_PremSpec", QStringLiteral("Premii spec. :"));
    if (int(num0(GCf_ModCReal)) == 255) put(r, "DBtx_CheltuieliProf", QStringLiteral("CheltProfDecontate:"));
    put(r, "DBtx_AjutDeces", QStringLiteral("Aj. deces BASS :"));
    if (on(GCf_CuNeimpo)) put(r, "DBtx_Neimpo", QStringLiteral("Ajut. fd. unitate :"));
    if (on(GCf_CuDifRestPl)) put(r, "DBtx_DifRestPl", QStringLiteral("Dif. rest pl. :"));

    // The rest to pay: the first free row of the right column, whole rows.
    modApp::WriteExecLog(QStringLiteral("6 yCoorRestPl0"));
    // Closes a half-filled row, because the two boxes of the rest to pay each span both halves.
    r.newRow();
    modApp::WriteExecLog(QStringLiteral("7 yCoorRestPl%1").arg(r.row));
    setCaption(QStringLiteral("DBtx_RestPlata"), QStringLiteral(">>>   REST DE PLATA  <<< "));
    static_cast<fernholt::DBTextBox*>(box(QStringLiteral("DBtx_RestPlata")))->setFormatString(FmtSuma);
    placeItem(r, {QStringLiteral("DBtx_RestPlata")}, true);
    setCaption(QStringLiteral("DBtx_RestPlCard"), QStringLiteral(">>> REST DE PLATA card <<<"));
    static_cast<fernholt::DBTextBox*>(box(QStringLiteral("DBtx_RestPlCard")))->setFormatString(FmtSuma);
    placeItem(r, {QStringLiteral("DBtx_RestPlCard")}, true);
}

// The single way fill reads the row. No row, no such column or a failed read all give an empty
// value, so one column that cannot be read does not stop the rest of the sheet.
Value FisaSalSheet::field(const QString& column) const {
    if (!rcs_ || rcs_->Eof()) return Value();
    try {
        auto f = rcs_->Fields()->Item(column);
        return f ? f->Value() : Value();
    } catch (const corvalt::Error&) {
        return Value();
    }
}

double FisaSalSheet::num(const QString& column) const {
    return num0(field(column));
}

// A value below 1 empties the sheet, 1 fills it from the current row, and a value above 1 changes
// nothing. It writes to hidden boxes too, so it does not depend on what layOut placed.
void FisaSalSheet::fill(int16_t aHow) {
    const bool net = netSums();
    if (aHow < 1) {
        for (QWidget* w : boxes_) {
            const QString n = w->objectName();
            // The number is what the clerk typed to find the employee, so emptying the sheet
            // leaves it in place.
            if (n == QLatin1String("DBtx_Marca")) continue;
            setText(n, QStringLiteral("0"));
        }
        // The loop above has put "0" in these too; the text boxes are blanked and the rates get
        // their two decimals afterwards, so the order counts.
        for (const char* n : {"DBtx_Nume", "DBtx_CNP", "DBtx_Ind"}) setText(QLatin1String(n), QString());
        for (const char* n : {"DBtx_TarOrar", "DBtx_Norma", "DBtx_ProcReal"}) setText(QLatin1String(n), QStringLiteral("0.00"));
        label(QStringLiteral("lbMKSal"), QStringLiteral("MK salar"));
        for (const CountCaption& cc : kCountCaptions)
            if (captions_.contains(QLatin1String(cc.box))) setCaption(QLatin1String(cc.box), star(cc.caption));
        return;
    }
    if (aHow != 1) return;
    // The columns shown unchanged come first; the boxes that need a choice or a sum are set one by
    // one below.
    for (const auto& [b, column] : plainBoxes()) setText(b, plain(num(column)));
    // Each column is read on its own, so one that cannot be read does not void the others, unlike
    // in the strict sums further down.
    const auto sum = [&](std::initializer_list<const char*> columns) {
        double s = 0;
        for (const char* c : columns) s += num(QLatin1String(c));
        return s;
    };
    setText(QStringLiteral("DBtx_Nume"), dasal::trimmedValue(field(QStringLiteral("Nume_Pren"))));
    setText(QStringLiteral("DBtx_CNP"), dasal::trimmedValue(field(QStringLiteral("CNP"))));
    setText(QStringLiteral("DBtx_Ind"), dasal::trimmedValue(field(QStringLiteral("Ind"))));
    // Taken from the month's settings and not from the employee's row, so it is the same for all
    // employees of the month.
    setText(QStringLiteral("Dbtx_ZileLucrLuna"), QString::number(GCf_ZiNorm));
    const int mksal = int(num(QStringLiteral("mksal")));
    const char* const mk[] = {"MK salar: brut", "MK salar: net/ore", "MK salar: net/zile"};
    // The range is tested because the number is used as an index; with a value outside 0 to 2 the
    // label keeps its former text.
    if (mksal >= 0 && mksal <= 2) label(QStringLiteral("lbMKSal"), QLatin1String(mk[mksal]));
    // The hourly rate is shown with four decimals when GCf_InRon is above 0, else with two:
    // 21.4286 against 21.43.
    setText(QStringLiteral("DBtx_TarOrar"), QString::number(num(QStringLiteral("TarifOrar")), 'f', GCf_InRon > 0 ? 4 : 2));
    setText(QStringLiteral("DBtx_SalLuna"), plain(num(net ? QStringLiteral("SalNeg") : QStringLiteral("SalLuna"))));
    setText(QStringLiteral("DBtx_Norma"), QString::number(num(QStringLiteral("Norma")), 'f', 2));
    // Kinds 0 and 1 are counted in hours and kind 2 in days. The caption after it is changed by
    // the same test, so the number and its unit agree.
    setText(QStringLiteral("DBtx_OreEfLuc"), plain(num(mksal < 2 ? QStringLiteral("OreEfLuc") : QStringLiteral("ZileEfLuc"))));
    if (captions_.contains(QStringLiteral("DBtx_SalEfLuc")))
        setCaption(QStringLiteral("DBtx_SalEfLuc"),
                   (mksal < 2 ? QStringLiteral("ore) :      ") : QStringLiteral("zile) :     ")) +
                       (net ? QStringLiteral("*") : QString()));
    setText(QStringLiteral("DBtx_ProcReal"), QString::number(num(QStringLiteral("ProcReal")), 'f', 2));
    for (const CountCaption& cc : kCountCaptions)
        setCaption(QLatin1String(cc.box), star(cc.caption) + QLatin1Char(' ') + plain(num(QLatin1String(cc.column))) +
                                              QLatin1String(cc.unit));
    if (net) {
        // The ten kinds of pay that are net in this mode, added up; the sum goes into its box and
        // is also the net from which the gross is worked out below.
        const double total = sum({"SalEfLuc", "LeiSpPerm", "LeiSpNepe", "LeiNoapte", "LeiSupli", "LeiConc", "LeiEvFam",
                                  "LeiOblig", "LeiDeleg", "LeiCompConc"});
        setText(QStringLiteral("DBtx_TotalNet"), plain(total));
        // Stays "0" if the calculation fails: the error is logged and the rest of the sheet is
        // still filled.
        QString brut = QStringLiteral("0");
        try {
            // Works back from the net total to a gross with the current month's parameters and the
            // employee's type and contract type; the other amounts are passed as zero.
            const corvalt::Currency g = mod_CalcBNNB::kBrutDinNet(
                MonthParams::Current(), Value(total).toCurrency(), 0, 0, 0,
                int16_t(num(QStringLiteral("tipanga"))), int16_t(num(QStringLiteral("TipContr"))), 0, 0, 0,
                Value(0.0).toCurrency());
            brut = plain(Value(g).toDouble());
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("FisaSalSheet::RefreshValues"), e.numberAndDescription());
        }
        setText(QStringLiteral("DBtx_TotalNetBrut"), brut);
    }
    setText(QStringLiteral("DBtx_Premii"), plain(sum({"PremBrut1", "PremBrut2"})));
    // Without the reduction the row's gross is shown as it stands. With it, Brut 3000 and
    // ValBrutDimL118 1000 give 4000 in DBtx_Brut and 3000 in DBtx_BrutL118; the earnings follow
    // the same pattern.
    if (GCf_DimBrutL118 < 1) {
        setText(QStringLiteral("DBtx_Brut"), plain(num(QStringLiteral("Brut"))));
        setText(QStringLiteral("DBtx_CasBrut"), plain(num(QStringLiteral("CastigBrut"))));
    } else {
        setText(QStringLiteral("DBtx_Brut"), plain(sum({"Brut", "ValBrutDimL118"})));
        setText(QStringLiteral("DBtx_CasBrut"), plain(sum({"CastigBrut", "ValCastigBrutDimL118"})));
        setText(QStringLiteral("DBtx_BrutL118"), plain(num(QStringLiteral("Brut"))));
        setText(QStringLiteral("DBtx_CasBrutL118"), plain(num(QStringLiteral("CastigBrut"))));
    }
    // Sums in which one missing term makes the whole value 0.
    const auto strict = [&](std::initializer_list<std::pair<const char*, int>> terms) {
        // Each term carries its sign, 1 or -1. A null term ends the sum at once with 0, whereas a
        // term of 0 is simply added.
        double s = 0;
        for (const auto& [c, sign] : terms) {
            const Value v = field(QLatin1String(c));
            if (v.isNull() || v.isEmpty()) return 0.0;
            s += sign * num0(v);
        }
        return s;
    };

    setText(QStringLiteral("DBtx_AlteImpo"), plain(sum({"AlteImpo", "dobanda1", "dobanda2"})));
    // The deductible part of the benefits, worked out once here because the three contributions,
    // the tax deduction and the total all include it.
    double b = 0;
    for (const char* c : kBenefitDeductions) b += num(QLatin1String(c));
    const double sport = num(QStringLiteral("LeiSportAngajatDedLC"));
    setText(QStringLiteral("DBtx_DedTot"),
            plain(sum({"DedPersBzEf", "DedPersSupliEf", "DedSupliEf", "AlteDedEf", "PrimaSanDedLCEf", "SumaDedImp"}) + b +
                  sport));
    // Each contribution has its own untaxed amount plus the same benefits: with sumadedcas 300 and
    // benefits of 100, the CAS deduction is 400. The results are shown and also taken off the
    // bases below.
    const double dedCAS = num(QStringLiteral("sumadedcas")) + b, dedCASS = num(QStringLiteral("sumadedcass")) + b,
                 dedCAM = num(QStringLiteral("sumadedcam")) + b;
    setText(QStringLiteral("DBtx_SumaDedCAS"), plain(dedCAS));
    setText(QStringLiteral("DBtx_SumaDedCASS"), plain(dedCASS));
    setText(QStringLiteral("DBtx_SumaDedCAM"), plain(dedCAM));
    // Each base box shows the base its contribution is charged on: from 2023 the run
    // charges the pension, health and work-insurance contributions on the base less
    // the untaxed part of the minimum wage and the deductible benefits (the "SumaDed"
    // box beside it), never on less than nothing; the health base within its ceiling.
    const auto charged = [&](double base, double deduction) {
        // From 2023 a base of 5000 with a deduction of 400 gives 4600, and a base of 300 with the
        // same deduction gives 0 instead of -100. In earlier months the base is returned as it is.
        return from2023() ? std::max(0.0, base - deduction) : base;
    };
    // The base has two parts and both must be present: if either is null the sum is 0, and so is
    // the box.
    const double casBase = strict({{"baza_cicas", 1}, {"Bc_CiCASFB", 1}});
    setText(QStringLiteral("DBtx_BCCiCAS"), plain(casBase == 0 ? 0.0 : charged(casBase, dedCAS)));
    double cassBase = num(QStringLiteral("baza_ciass"));
    // The ceiling is applied before the deduction is taken off, and the order changes the result:
    // a base of 30000, a ceiling of 5000 * 5 = 25000 and a deduction of 400 give 24600, while the
    // other order would give 25000.
    if (GCf_CASSplaf == 1 || GCf_CASSplaf == 3) cassBase = std::min(cassBase, num0(GCf_SalMed) * GCf_NrSMedASS);
    setText(QStringLiteral("DBtx_BCCiAsS"), plain(charged(cassBase, dedCASS)));
    // Kept in a variable because the contribution below is worked out from the very base the box
    // shows.
    const double camBase = charged(num(QStringLiteral("Baza_CAsM")), dedCAM);
    setText(QStringLiteral("DBtx_BCCAM"), plain(camBase));
    // The employer's work-insurance contribution on that base, this employee's part
    // rounded on its own (the summary rounds the unit's total once).
    try {
        // A failure is logged and puts "0" in the box, so that no amount of the employee shown
        // before remains and the boxes after it are still filled.
        setText(QStringLiteral("DBtx_CAM"),
                plain(Value(myModSF::kCAsM(MonthParams::Current(), Value(camBase).toCurrency(), corvalt::Currency(),
                                           int16_t(num(QStringLiteral("BenefFC")))))
                          .toDouble()));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("FisaSalSheet::RefreshValues"), e.numberAndDescription());
        setText(QStringLiteral("DBtx_CAM"), QStringLiteral("0"));
    }
    // What the unit pays in the employee's name besides the benefits' share: the
    // contributions on the base made up to the minimum wage (ordinance 16/2022) and
    // the transfer of 2018.
    setText(QStringLiteral("DBtx_CASPlUnitate"), plain(sum({"CASPlUnitate", "CAS_ORD162022", "CAS_Oug32018"})));
    setText(QStringLiteral("DBtx_CASSPlUnitate"), plain(sum({"CASSPlUnitate", "CASS_ORD162022", "CAsS_Oug32018"})));
    // The rest to pay whole, as the slip's; and the part of it paid by card: the card
    // part the unit keeps apart, or else the whole rest of an employee with a bank, as
    // the summary and the bank lists pay it.
    const double rest = num(QStringLiteral("RestPlata")), card = num(QStringLiteral("RestPlCard"));
    setText(QStringLiteral("DBtx_RestPlata"), plain(rest + card));
    // Without a separate card part, an employee with a bank and a rest of 1500 shows 1500 here
    // too; without a bank, or with a rest not above 0, the box shows 0.
    setText(QStringLiteral("DBtx_RestPlCard"),
            plain(card != 0 ? card : (num(QStringLiteral("CodBanca")) != 0 && rest > 0 ? rest : 0.0)));
    // The tax deduction takes the benefits and also the sport amount, which the three
    // contributions leave out.
    setText(QStringLiteral("DBtx_SumaDedImp"), plain(num(QStringLiteral("sumadedimp")) + b + sport));
    // Gross earnings less the contributions, their differences and the tax, with the exempt tax
    // added back: 5000 - 1250 - 500 - 325 gives 2925, and 3250 if those 325 are exempt. All ten
    // columns must be present, or the box shows 0.
    setText(QStringLiteral("DBtx_CastigNet"),
            plain(strict({{"CastigBrut", 1},
                          {"CiSom", -1},
                          {"DifCiSom", -1},
                          {"CiCAS", -1},
                          {"DifCiCAS", -1},
                          {"CiAsS", -1},
                          {"DifCiAsS", -1},
                          {"ImpozitLC", -1},
                          {"ImpozitScutit", 1},
                          {"DifImp", -1}})));
    double alteAvans = sum({"AvantajeInAvans", "AlteAvans", "PremAva1", "PremAva2", "PremAva3", "PremAva4", "PremAva5",
                            "PremAva6", "StimAva", "PremConNet", "PremAnAva", "PremVacAva"});
    // The benefits join the advances except in the mode with net sums; the gift tickets on the
    // next line join only where their setting is exactly 1.
    if (!net) alteAvans += num(QStringLiteral("benef"));
    if (GCf_TichCadouContrib == 1) alteAvans += num(QStringLiteral("ValTichCadou"));
    setText(QStringLiteral("DBtx_AlteAvans"), plain(alteAvans));
    setText(QStringLiteral("DBtx_DifRestPl"), plain(sum({"DifRestPl", "DifRestPl2"})));
    double avantaje = 0;
    // The second number of a pair is the position of the benefit's flag in GCf_AlteDedNumerar.
    // Positions 1 to 8 and 10 are used, so the setting must reach at least position 10; a benefit
    // counts when its flag is exactly 1.
    for (const auto& [c, flag] : kBenefits)
        if (GCf_AlteDedNumerar[size_t(flag)] == 1) avantaje += num(QLatin1String(c));
    setText(QStringLiteral("DBtx_AvantajeDed"), plain(avantaje));
    // The home and the foreign allowances together; the deductible part beside it is a plain box,
    // filled at the start from DiurnaTotal_ded.
    setText(QStringLiteral("DBtx_DiurnaTotal"), plain(sum({"DiurnaRO_total", "DiurnaStrain_total"})));
}

}  // namespace corvalt::staff
