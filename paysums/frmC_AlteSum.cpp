/*
 * Shows one employee's other sums for a month, lets the clerk edit them and saves them to two
 * tables. mode_ steers the window: -1 nothing loaded, 0 browsing, 2 editing. DBtx_Marca_Validate
 * reads the rows of the entered number into pers_ and ext_ and fills the boxes from them. Editing
 * works on the box texts, with ValidateBox run as a box is left; the held rows change only after a
 * save, so giving up refills the boxes from them. The table altesum::kBoxes ties a box to its
 * column, its refused keys and its rounding.
 */
#include "paysums/frmC_AlteSum.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "paysums/AlteSumModel.h"
#include "platform/host/HostUtilities.h"
#include "schema/OtherSums.h"
#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"

namespace corvalt::paysums {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
using sums::on;

namespace {

QString arh() { return InArh ? QStringLiteral("Arh") : QString(); }

// Empties a grid so that it can be laid out anew. The widgets are not deleted: a layout item does
// not own its widget, which stays a child of its group box. A nested row, as LayoutAlteSum adds
// for kBelow, has its own items deleted before the row itself.
void clearGrid(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QLayout* l = item->layout()) {
            while (QLayoutItem* inner = l->takeAt(0)) delete inner;
        }
        delete item;
    }
}

}  // namespace

frmC_AlteSum::frmC_AlteSum(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_AlteSum"));
    setWindowTitle(QStringLiteral("Alte sume"));
    build();
}

frmC_AlteSum::~frmC_AlteSum() {
    Host().logDebug(QStringLiteral("frm_AltSum::Form_Terminate"));
}

// Callers use the result at once, so a name passed here must belong to a box that build() has
// made.
fernholt::DBTextBox* frmC_AlteSum::box(const QString& name) const {
    return sums::Box(this, name);
}

double frmC_AlteSum::value(const QString& name) const {
    return sums::number(box(name)->Text());
}

// The text keeps at most four decimals, and value() reads back this shortened number.
void frmC_AlteSum::write(const QString& name, double v) const {
    box(name)->setText(sums::shown(v));
}

// The containers come first, then the boxes in them, and the filters and signals last, because
// box() can find a box by name only once it has been made.
void frmC_AlteSum::build() {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout();
    heading->addWidget(sums::BuildEmployeeFrame(this, true), 1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    heading->addWidget(lb_LunAn, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(heading);

    fr_AlteSum = new QGroupBox(QStringLiteral(" &Alte sume "), this);
    fr_AlteSum->setObjectName(QStringLiteral("fr_AlteSum"));
    auto* sumsLayout = new QVBoxLayout(fr_AlteSum);
    auto* flow = new QGridLayout();
    flow->setObjectName(QStringLiteral("flow"));
    sumsLayout->addLayout(flow);
    benefits_ = new QWidget(fr_AlteSum);
    benefits_->setObjectName(QStringLiteral("benefits"));
    auto* benefitGrid = new QGridLayout(benefits_);
    auto* oug = new QLabel(QStringLiteral(">>> OUG 16/2022 <<< --- avantaje acordate angajatilor"), benefits_);
    oug->setObjectName(QStringLiteral("lbOUG16din2022"));
    benefitGrid->addWidget(oug, 0, 0, 1, 2);
    sumsLayout->addWidget(benefits_);
    fr_Dif = new QGroupBox(QStringLiteral(" &Diferente "), this);
    fr_Dif->setObjectName(QStringLiteral("fr_Dif"));
    new QGridLayout(fr_Dif);
    fr_DifCM = new QGroupBox(QStringLiteral(" Diferente la concediu &medical platit de "), this);
    fr_DifCM->setObjectName(QStringLiteral("fr_DifCM"));
    auto* cm = new QGridLayout(fr_DifCM);
    layout->addWidget(fr_AlteSum);
    layout->addWidget(fr_Dif);
    layout->addWidget(fr_DifCM);
    layout->addStretch();

    // The boxes and labels as rows of the shell's control table, named as the flow's
    // cells name them.
    shell::ControlRowBuilder builder(this);
    auto made = [&builder](const QString& name, shell::ControlKind kind, const QString& caption, QWidget* parent) {
        // The row holds plain pointers into these two arrays, so they must live until
        // builder.control returns.
        const QByteArray n = name.toLatin1(), c = caption.toUtf8();
        shell::ControlRow row;
        row.name = n.constData();
        row.caption = c.constData();
        row.kind = kind;
        return builder.control(row, parent);
    };
    // A box starts at 0 and disabled; EnableAlteSum opens it for editing. One with its own caption
    // is built wider, 200 against 90, to leave room for it.
    auto makeBox = [&](const QString& name, QWidget* parent, const QString& caption = QString()) {
        auto* b = static_cast<fernholt::DBTextBox*>(made(name, shell::ControlKind::Text, QString(), parent));
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setMinimumWidth(caption.isEmpty() ? 90 : 200);
        b->setText(QStringLiteral("0"));
        b->setEnabled(false);
        return b;
    };
    auto makeLabel = [&](const QString& name, const QString& caption, QWidget* parent) {
        return made(name, shell::ControlKind::Label, caption, parent);
    };
    makeLabel(QStringLiteral("lb_PensFac"),
              QStringLiteral("Pensie facult. platit de unitate peste lim. deduc. (pentru CAS si acc.mun.b.prof):"),
              fr_AlteSum);
    makeBox(QStringLiteral("DBtx_PensFac"), fr_AlteSum);
    for (const altesum::Cell& c : altesum::kFlow) {
        // A cell without a label carries its caption in the amount box itself. A cell with a
        // percentage has two labels, (0) in front and (1) for the "%=" sign; LayoutAlteSum puts
        // the same names together to find them, so both places must agree.
        if (c.label) {
            makeLabel(c.percent ? QLatin1String(c.label) + QStringLiteral("(0)") : QLatin1String(c.label),
                      QLatin1String(c.caption), fr_AlteSum);
            makeBox(QLatin1String(c.amount), fr_AlteSum);
        } else {
            makeBox(QLatin1String(c.amount), fr_AlteSum, QLatin1String(c.caption));
        }
        if (c.percent) {
            makeBox(QLatin1String(c.percent), fr_AlteSum);
            makeLabel(QLatin1String(c.label) + QStringLiteral("(1)"), QStringLiteral("%="), fr_AlteSum);
        }
    }
    for (const altesum::Cell& c : altesum::kFlowEnd) {
        makeLabel(QLatin1String(c.label), QLatin1String(c.caption), fr_AlteSum);
        makeBox(QLatin1String(c.amount), fr_AlteSum);
    }
    makeLabel(QStringLiteral("lb_PrimaSanDedLC"), QStringLiteral("Asig. san. ded. luna curenta"), fr_AlteSum);
    makeBox(QStringLiteral("DBtx_PrimaSanDedLC"), fr_AlteSum);
    makeLabel(QStringLiteral("lb_PrimaSanDedTot"), QStringLiteral("Asig.san.ded.totala(fara LC)"), fr_AlteSum);
    makeBox(QStringLiteral("DBtx_PrimaSanDedTOT"), fr_AlteSum);
    for (const auto& row : altesum::kBelow)
        for (const auto& b : row) makeBox(QLatin1String(b.first), fr_AlteSum, QLatin1String(b.second));
    int i = 0;
    for (const auto& b : altesum::kBenefits) {
        // Row 0 holds the heading, so the boxes start at row 1, two to a row: the fourth (i = 3)
        // goes to row 2, column 1.
        benefitGrid->addWidget(makeBox(QLatin1String(b.first), benefits_, QLatin1String(b.second)), 1 + i / 2, i % 2);
        ++i;
    }
    for (const altesum::Cell& c : altesum::kDif) {
        makeLabel(QLatin1String(c.label), QLatin1String(c.caption), fr_Dif);
        makeBox(QLatin1String(c.amount), fr_Dif);
    }
    cm->addWidget(makeLabel(QStringLiteral("lb_LDCMCAS"), QStringLiteral("Asigurari :"), fr_DifCM), 0, 0);
    cm->addWidget(makeBox(QStringLiteral("DBtx_LDCMCAS"), fr_DifCM), 0, 1);
    cm->addWidget(makeBox(QStringLiteral("DBtx_ZDCMCAS"), fr_DifCM, QStringLiteral("pentru : ")), 0, 2);
    cm->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("zile"), fr_DifCM), 0, 3);
    cm->addWidget(makeLabel(QStringLiteral("lb__LDCMFS"), QStringLiteral("Unitate :"), fr_DifCM), 1, 0);
    cm->addWidget(makeBox(QStringLiteral("DBtx_LDCMFS"), fr_DifCM), 1, 1);
    cm->addWidget(makeBox(QStringLiteral("DBtx_ZDCMFS"), fr_DifCM, QStringLiteral("pentru : ")), 1, 2);
    cm->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("zile"), fr_DifCM), 1, 3);

    // A place to park the focus while the boxes are being opened or closed. It is disabled between
    // uses, so Tab does not stop on it, and FormLoad moves it past the right edge of the window.
    ck_ForFocus = new fernholt::DBCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setCaption(QStringLiteral("ForFocus"));
    ck_ForFocus->resize(20, 20);
    ck_ForFocus->setEnabled(false);

    for (const altesum::BoxSpec& s : altesum::kBoxes) {
        fernholt::DBTextBox* b = box(QLatin1String(s.name));
        // The filter sits on the inner editor, because that is the object eventFilter compares
        // with when the focus moves.
        b->getTextBox()->installEventFilter(this);
        const QString name = QLatin1String(s.name);
        // The handler refuses a key by setting ascii to 0 through the reference, so it has to run
        // inside the emission; a queued call would come too late to change it.
        connect(
            b, &fernholt::DBTextBox::KeyPress, this, [this, name](int16_t& ascii) { keyPressed(name, ascii); },
            Qt::DirectConnection);
    }
    fernholt::DBTextBox* marca = box(QStringLiteral("DBtx_Marca"));
    marca->setSelectOnEntry(true);
    marca->getTextBox()->installEventFilter(this);
    connect(
        marca, &fernholt::DBTextBox::KeyPress, this,
        [this](int16_t& ascii) { keyPressed(QStringLiteral("DBtx_Marca"), ascii); }, Qt::DirectConnection);
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { marcaChanged(); });
}

bool frmC_AlteSum::Init() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta pentru alte sume..."));
    // Set before FormLoad, so that marcaChanged ignores the texts written while the window is
    // being prepared.
    mode_ = -1;
    FormLoad();
    CommonObjPropHnd::CenterForm(this);
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    Actions()->show();
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei pentru alte sume finalizata..."));
    return true;
}

void frmC_AlteSum::FormLoad() {
    BrowseActions();
    // loading_ tells marcaChanged that the program writes the number and not the clerk.
    loading_ = true;
    box(QStringLiteral("DBtx_Marca"))->setText(QString());
    loading_ = false;
    ShowAlteSum(0);
    QString month;
    // If the month cannot be put into words the label is shown without it, and the load goes on.
    try {
        month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    } catch (...) {
    }
    lb_LunAn->setText((InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")) + QLatin1Char(' ') + month +
                      QLatin1Char(' '));
    setWindowTitle(GCf_DenUnit.toText() + QStringLiteral(" - Alte sume"));
    if (!NoHost) ck_ForFocus->move(width() + 100, 0);
    LayoutAlteSum();
    FinishLoad();
}

// Clear drops the editing actions as well, so this also leads back from editing. The modify action
// goes in hidden; OfferModify decides whether it shows, and with an employee on the page it has to
// be called after this.
void frmC_AlteSum::BrowseActions() {
    wfActions* a = Actions();
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    a->Append(QStringLiteral("actModAlteSum"), 117, QStringLiteral("Modific"), false,
              !InArh && wfZorvexInterface::HasAccess(aId(), 4), false);
    a->Append(QStringLiteral("actRezAlteSum"), 118, QStringLiteral("Rezumat"), false, true, true);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
}

void frmC_AlteSum::OfferModify() {
    sums::OfferModify(Actions(), QStringLiteral("actModAlteSum"), aId(),
                      sums::number(box(QStringLiteral("DBtx_Marca"))->Text()));
}

void frmC_AlteSum::EditActions() {
    Actions()->SetEditActions(QStringLiteral("actValid"));
}

// May run again on a filled window: the grids are emptied, and a cell is then either placed or
// hidden. Hiding is needed because a widget taken out of a grid is still a child of its group box
// and would stay visible at its old place.
void frmC_AlteSum::LayoutAlteSum() {
    auto* flow = fr_AlteSum->findChild<QGridLayout*>(QStringLiteral("flow"));
    clearGrid(flow);
    const bool benefits = altesum::BenefitsPeriod();
    auto label = [&](const QString& n) { return findChild<QLabel*>(n); };
    // Left cell in columns 0-3, right cell in 4-7.
    auto place = [&](const altesum::Cell& c, int row, int column) {
        // A cell takes four grid columns: label, percentage, "%=" sign and amount. For the
        // right-hand cell base is 4, so its amount stands in column 7, in line with DBtx_PensFac
        // above.
        const int base = column * 4;
        fernholt::DBTextBox* amount = box(QLatin1String(c.amount));
        if (!c.label) {
            flow->addWidget(amount, row, base, 1, 4);
            return;
        }
        const QString ln = c.percent ? QLatin1String(c.label) + QStringLiteral("(0)") : QLatin1String(c.label);
        flow->addWidget(label(ln), row, base);
        label(ln)->setVisible(true);
        if (c.percent) {
            // Without its percentage the cell keeps its shape: the two middle columns stay empty
            // and the amount remains in the fourth.
            const bool pct = c.percentShown();
            box(QLatin1String(c.percent))->setVisible(pct);
            label(QLatin1String(c.label) + QStringLiteral("(1)"))->setVisible(pct);
            if (pct) {
                flow->addWidget(box(QLatin1String(c.percent)), row, base + 1);
                flow->addWidget(label(QLatin1String(c.label) + QStringLiteral("(1)")), row, base + 2);
            }
        }
        flow->addWidget(amount, row, base + 3);
    };
    auto hideCell = [&](const altesum::Cell& c) {
        box(QLatin1String(c.amount))->setVisible(false);
        if (!c.label) return;
        const QString ln = c.percent ? QLatin1String(c.label) + QStringLiteral("(0)") : QLatin1String(c.label);
        label(ln)->setVisible(false);
        if (c.percent) {
            box(QLatin1String(c.percent))->setVisible(false);
            label(QLatin1String(c.label) + QStringLiteral("(1)"))->setVisible(false);
        }
    };
    flow->addWidget(label(QStringLiteral("lb_PensFac")), 0, 0, 1, 7);
    flow->addWidget(box(QStringLiteral("DBtx_PensFac")), 0, 7);
    // Row 0 is taken by DBtx_PensFac. Three shown cells go to row 1 left, row 1 right and row 2
    // left; the half-filled row is closed after the loop, otherwise the health insurance line
    // would land on it.
    int row = 1, column = 0;
    for (const altesum::Cell& c : altesum::kFlow) {
        if (!c.shown()) {
            hideCell(c);
            continue;
        }
        place(c, row, column);
        // A cell without a label is visible only in the benefits period, but it has been placed
        // all the same, so the cells after it stand in the same spots in both cases.
        const bool interest = !c.label;
        box(QLatin1String(c.amount))->setVisible(!interest || benefits);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    }
    if (column != 0) ++row;
    flow->addWidget(label(QStringLiteral("lb_PrimaSanDedLC")), row, 0);
    flow->addWidget(box(QStringLiteral("DBtx_PrimaSanDedLC")), row, 3);
    flow->addWidget(label(QStringLiteral("lb_PrimaSanDedTot")), row, 4);
    flow->addWidget(box(QStringLiteral("DBtx_PrimaSanDedTOT")), row, 7);
    row += 2;  // one empty row
    for (const auto& line : altesum::kBelow) {
        auto* h = new QHBoxLayout();
        // A line whose boxes are all hidden takes no grid row. Its layout then holds only the
        // stretch and is deleted, as no grid has taken it over.
        bool any = false;
        for (const auto& b : line) {
            fernholt::DBTextBox* w = box(QLatin1String(b.first));
            const bool show = !altesum::IsBenefit(QLatin1String(b.first)) || benefits;
            w->setVisible(show);
            if (show) {
                h->addWidget(w);
                any = true;
            }
        }
        h->addStretch();
        if (any)
            flow->addLayout(h, row++, 0, 1, 8);
        else
            delete h;
    }
    // The elements added since, two to a row below all the others: a new one moves no box.
    column = 0;
    for (const altesum::Cell& c : altesum::kFlowEnd) {
        place(c, row, column);
        box(QLatin1String(c.amount))->setVisible(true);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    }
    if (column != 0) ++row;
    flow->setRowMinimumHeight(row - 1 >= 0 ? row - 1 : 0, 0);
    benefits_->setVisible(benefits);

    // The two deduction totals keep their text as typed: in euro their decimals are
    // shown with "." as the rules read them.
    const QString money = altesum::Euro() ? QString() : QStringLiteral("########0");
    for (const char* n : {"DBtx_AlteDedEfCum", "DBtx_PrimaSanDedTOT"}) box(QLatin1String(n))->setFormatString(money);
    label(QStringLiteral("lb_AlteDedCum"))
        ->setText(QStringLiteral("Ded.pens(fara luna curenta)") +
                  (altesum::Euro() ? QStringLiteral("Euro") : QStringLiteral("LEI:")));
    label(QStringLiteral("lb_PrimaSanDedTot"))
        ->setText(QStringLiteral("Asig.san.ded.totala(fara LC)") +
                  (altesum::Euro() ? QStringLiteral("Euro") : QStringLiteral("LEI:")));
    // Without a caption in the configuration the built-in text is used.
    const QString vouchers = GCf_denlistetichetcadou.isNull() || GCf_denlistetichetcadou.isEmpty()
                                 ? QString()
                                 : GCf_denlistetichetcadou.toText();
    label(QStringLiteral("lbTichCadou"))->setText(vouchers.isEmpty() ? QStringLiteral("Tichete cadou/vacanta:") : vouchers);
    for (const altesum::BoxSpec& s : altesum::kBoxes)
        if (altesum::Formatted(QLatin1String(s.name))) box(QLatin1String(s.name))->setFormatString(FmtSuma);

    auto* dif = static_cast<QGridLayout*>(fr_Dif->layout());
    clearGrid(dif);
    row = 0;
    column = 0;
    for (const altesum::Cell& c : altesum::kDif) {
        const bool show = c.shown();
        label(QLatin1String(c.label))->setVisible(show);
        box(QLatin1String(c.amount))->setVisible(show);
        // Skipped before the column moves on, so a hidden pair leaves no gap: with the second of
        // three hidden, the third stands to the right of the first.
        if (!show) continue;
        dif->addWidget(label(QLatin1String(c.label)), row, column * 2);
        dif->addWidget(box(QLatin1String(c.amount)), row, column * 2 + 1);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    }
    fr_DifCM->setVisible(on(GCf_CuDifCM));
    // Done last, when it is settled what is visible, because layouts leave hidden widgets out of
    // the size.
    adjustSize();
}

// Opens the boxes for editing or closes them again. When opening, a box whose spec is not editable
// stays closed, so its sum can be seen but not typed over.
void frmC_AlteSum::EnableAlteSum(bool enable) {
    // The focus is parked first. Qt hands the focus of a widget being disabled to another one,
    // which here could be a box that is itself about to close.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    // The number is locked while the sums are open, so the boxes, the held rows and the save all
    // concern the same employee.
    box(QStringLiteral("DBtx_Marca"))->setEnabled(!enable);
    for (const altesum::BoxSpec& s : altesum::kBoxes)
        box(QLatin1String(s.name))->setEnabled(enable && s.editable());
    ck_ForFocus->setEnabled(false);
}

void frmC_AlteSum::PaintMode() {
    sums::PaintWidgets(this, mode_);
}

namespace {

// The employee's month rows as the window shows them, with the columns of the boxes
// the clerk cannot type in now: worked out from the others (an addition from its
// percentage) or shown as stored, they are the payroll run's. Over rows changed since
// the window read them they stay as stored.
std::vector<staff::WatchedRow> watchedRowsOf(int32_t marca) {
    QStringList corvalt, extensii;
    // Boxes without a table (Src::None) are passed over. A list may stay empty; the row of that
    // table is watched all the same.
    for (const altesum::BoxSpec& s : altesum::kBoxes)
        if (s.src != altesum::Src::None && !s.editable())
            (s.src == altesum::Src::Corvalt ? corvalt : extensii) << QLatin1String(s.column);
    return {staff::MonthRow(QStringLiteral("Corvalt"), marca, corvalt),
            staff::MonthRow(QStringLiteral("Extensii"), marca, extensii)};
}

}  // namespace

QStringList frmC_AlteSum::GetExtColumns() {
    QStringList columns;
    for (const altesum::BoxSpec& s : altesum::kBoxes)
        if (s.src == altesum::Src::Extensii) columns << QLatin1String(s.column);
    // The base of the DBtx_PremProc percentage; ValidateBox needs it in ext_ beside the columns of
    // the boxes.
    columns << QStringLiteral("BzPremProc");
    return columns;
}

// Three outcomes: false with an error text when a read fails, true with haveRows_ false when the
// employee is not in the month, true with haveRows_ true when both rows are held. haveRows_ is
// cleared at the start and set at the very end, so after a failure halfway ShowAlteSum clears the
// boxes instead of showing half an employee.
bool frmC_AlteSum::ReadRows(int32_t marca, QString& error) {
    bool ok = true;
    pers_.clear();
    ext_.clear();
    watched_.clear();
    haveRows_ = false;
    bool persFound = false;
    try {
        auto rs = DBConn->Execute(sums::PersRowSql(marca));
        if (rs && !rs->Eof()) {
            pers_ = sums::HoldRow(*rs);
            persFound = true;
        }
    } catch (const corvalt::Error& e) {
        ok = false;
        error = e.description();
    }
    // A function because the query may run twice, before and after a missing Extensii row is
    // added. The marks %3 to %6 stand in the conditions of both tables, and one arg call fills
    // both places.
    const auto extSql = [&] {
        QStringList cols;
        for (const QString& c : GetExtColumns()) cols << QStringLiteral("Ex.") + c;
        return QStringLiteral("SELECT %1 FROM p%2Corvalt Ps, p%2Extensii Ex WHERE Ex.Cod_Unit=%3 AND Ex.Anul=%4 AND "
                              "Ex.Luna=%5 AND Ex.Marca=%6 AND Ps.Cod_Unit=%3 AND Ps.Anul=%4 AND Ps.Luna=%5 AND "
                              "Ps.Marca=%6")
            .arg(cols.join(QLatin1Char(',')), arh())
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(marca);
    };
    bool extFound = false;
    try {
        auto rs = DBConn->Execute(extSql());
        if (rs && !rs->Eof()) {
            ext_ = sums::HoldRow(*rs);
            extFound = true;
        }
    } catch (const corvalt::Error& e) {
        // When both reads fail, the message of the first one is kept.
        if (ok) error = e.description();
        ok = false;
    }
    if (!ok) return false;
    if (!persFound) return true;
    if (!extFound) {
        // An employee of the month without an Extensii row gets an empty one, which is then read
        // back into ext_. If that fails, the error leaves this method and is caught in
        // DBtx_Marca_Validate.
        if (!ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, marca)) throw corvalt::Error(5, QString(), QString());
        auto rs = DBConn->Execute(extSql());
        if (rs && !rs->Eof()) ext_ = sums::HoldRow(*rs);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca:") + QString::number(marca) +
                                      QStringLiteral(" nu exista in extensii si a fost adaugata ..."));
    }
    // Read after the rows it may have made: they are part of what the window shows.
    watched_ = watchedRowsOf(marca);
    staff::ReadWatched(watched_);
    haveRows_ = true;
    return true;
}

// Loads the employee whose number is in the box; Enter, leaving the box, the picker, InitAlteSume
// and a save over changed rows all end here. The checks come before the reads: a positive number
// first, then the right to see the employee, then the month's rows.
void frmC_AlteSum::DBtx_Marca_Validate() {
    fernholt::DBTextBox* marcaBox = box(QStringLiteral("DBtx_Marca"));
    int32_t marca = 0;
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
        if (!mod_FrmCommon::IsPositive(marcaBox->Text())) {
            marcaBox->setText(QStringLiteral("0"));
            marcaBox->setFocus();
            return;
        }
        marca = int32_t(sums::number(marcaBox->Text()));
        if (!sums::MayLoad(marca)) {
            marcaBox->setText(QString());
            return;
        }
        // Rewrites the number in plain form, 0012 as 12. Without the flag this could pass for a
        // change by the clerk and clear the page.
        loading_ = true;
        marcaBox->setText(QString::number(marca));
        loading_ = false;
        QString error;
        if (!ReadRows(marca, error)) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare"));
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date de salarizare ..."), error, 0);
            Host().logError(QStringLiteral("[%1]%2").arg(marca).arg(error),
                            QStringLiteral("frmC::AlteSum.DBtx Marca Validate"));
            marcaBox->setFocus();
            return;
        }
        if (!haveRows_) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca negasita"));
            Host().messageBox(shell::NotInMonthText(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(marca)),
                              QStringLiteral("Corvalt"), 64);
            return;
        }
        ShowAlteSum(1);
        OfferModify();
        // mode_ becomes 0 once the rows are shown. From here on a change of the number clears the
        // page, and PaintMode takes its colours from the new mode.
        mode_ = 0;
        PaintMode();
        Actions()->show();
        // A window opened for a given employee has remembered_ set by InitAlteSume and does not
        // pull the focus to the number.
        if (remembered_ == 0 && marcaBox->isEnabled()) marcaBox->setFocus();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        // An error while the number was being rewritten would otherwise leave the flag on, and
        // later typing would no longer clear the page.
        loading_ = false;
        Host().logDebug(QStringLiteral("[%1] - %2").arg(marca).arg(e.description()),
                        QStringLiteral("frmC_AlteSum::DBtx_Marca_Validate"));
        wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare ..."));
    }
}

// Fill 0 clears the page, and so does a call without held rows. Otherwise the boxes are written
// from pers_ and ext_ with no new reading, which lets RenuntAlteSum use it to bring the stored
// sums back. The employee's number is left as it is.
void frmC_AlteSum::ShowAlteSum(int fill) {
    if (fill == 0 || !haveRows_) {
        sums::FillEmployeeFrame(this, nullptr);
        for (const altesum::BoxSpec& s : altesum::kBoxes)
            box(QLatin1String(s.name))->setText(QStringLiteral("0"));
        return;
    }
    sums::FillEmployeeFrame(this, &pers_);
    for (const altesum::BoxSpec& s : altesum::kBoxes) {
        const sums::Held& row = s.src == altesum::Src::Corvalt ? pers_ : ext_;
        write(QLatin1String(s.name), sums::HeldNumber(row, QLatin1String(s.column)));
    }
}

// After a save the held rows take over the values of the boxes, so that an edit given up later
// returns to the saved sums and not to those read at first. The keys are lowered as in HoldRow;
// otherwise insert would add a second entry instead of replacing the first.
void frmC_AlteSum::KeepAlteSum() {
    for (const altesum::BoxSpec& s : altesum::kBoxes) {
        sums::Held& row = s.src == altesum::Src::Corvalt ? pers_ : ext_;
        row.insert(QString::fromLatin1(s.column).toLower(), Value(value(QLatin1String(s.name))));
    }
}

void frmC_AlteSum::marcaChanged() {
    // Only the first change after a load does the work. With 123 shown, deleting the 3 clears the
    // page and sets mode_ to -1; further typing stops here, and leaving the box in mode -1 loads
    // the new number.
    if (loading_ || mode_ == -1) return;
    wfZorvexInterface::SetBusy(true);
    if (auto a = Actions()->Item(QStringLiteral("actModAlteSum"))) a->setVisible(false);
    mode_ = -1;
    PaintMode();
    haveRows_ = false;
    ShowAlteSum(0);
    wfZorvexInterface::SetBusy(false);
}

void frmC_AlteSum::keyPressed(const QString& name, int16_t& ascii) {
    if (name == QLatin1String("DBtx_Marca")) {
        // Setting ascii to 0 swallows the key: an employee's number has neither a point nor a
        // minus.
        if (ascii == '.' || ascii == '-') ascii = 0;
        if (ascii == 13) {
            ascii = 0;
            DBtx_Marca_Validate();
            box(name)->setSelStart(0);
            box(name)->setSelLength(int32_t(box(name)->Text().size()));
        }
        return;
    }
    const altesum::BoxSpec* s = altesum::SpecOf(name);
    if (!s) return;
    // NoDotMinus sets both flags, NoDot only the first and NoMinus only the second; with another
    // kind both characters pass.
    const bool dot = s->keys == altesum::Keys::NoDotMinus || s->keys == altesum::Keys::NoDot;
    const bool minus = s->keys == altesum::Keys::NoDotMinus || s->keys == altesum::Keys::NoMinus;
    if ((dot && ascii == '.') || (minus && ascii == '-')) ascii = 0;
}

// Writes the uncut sum of the two deductible parts. ceilingStep therefore has to come after it:
// the other way round, the sum would overwrite the cut total.
void frmC_AlteSum::sumStep() {
    write(QStringLiteral("DBtx_DiurnaTotal_ded"),
          value(QStringLiteral("DBtx_DiurnaRO_ded")) + value(QStringLiteral("DBtx_DiurnaStrain_ded")));
}

void frmC_AlteSum::ceilingStep() {
    // Without the month's working days there is nothing to share the salaries over.
    if (GCf_ZiNorm == 0) return;
    const double days = value(QStringLiteral("DBtx_DiurnaRO_zile")) + value(QStringLiteral("DBtx_DiurnaStrain_zile"));
    // With 5 days, GCf_DiurnaDed_NrSal 3, a salary of 4200 and 21 working days the ceiling is 5 *
    // 3 * 4200 / 21 = 3000, and a total of 3500 is cut to 3000. Only the total is cut; the two
    // parts stay as they are. With no days in either box the ceiling is 0.
    const corvalt::Currency ceiling =
        corvalt::Currency::fromDouble(days * double(GCf_DiurnaDed_NrSal) * value(QStringLiteral("DBtx_Salar")) /
                                      double(GCf_ZiNorm));
    if (value(QStringLiteral("DBtx_DiurnaTotal_ded")) > ceiling.toDouble())
        box(QStringLiteral("DBtx_DiurnaTotal_ded"))->setText(ceiling.toString());
}

// Applies the rule of one box, when the focus leaves it or when it still holds the focus at a
// save. The percentage rows are tried first, then the per diem boxes, and last the rounding named
// in the box's spec. A name without a spec, such as DBtx_Marca, does nothing.
void frmC_AlteSum::ValidateBox(const QString& name) {
    const altesum::BoxSpec* s = altesum::SpecOf(name);
    if (!s) return;
    auto roundBox = [&](const QString& n) { write(n, sums::whole(value(n))); };
    // The percentage rows.
    for (const char* row : {"DBtx_Adaos", "DBtx_Dimin", "DBtx_Penal", "DBtx_PremProc"}) {
        const QString pct = QLatin1String(row) + QStringLiteral("(0)");
        const QString amount = QLatin1String(row) + QStringLiteral("(1)");
        if (name != pct && name != amount) continue;
        // Rewrites the percentage in the form the boxes use: 5.50 becomes 5.5.
        write(pct, value(pct));
        // A typed amount is only rounded, and the percentage beside it stays. Leaving the
        // percentage works the amount out again, also over one typed earlier: 10% of a SalBaza of
        // 3465 is 346.5, shown as 347.
        if (name == amount) {
            roundBox(amount);
        } else {
            // DBtx_PremProc has a base of its own, held in ext_; the other three rows take the
            // base salary of the pay row.
            const double base = QLatin1String(row) == QLatin1String("DBtx_PremProc")
                                    ? sums::HeldNumber(ext_, QStringLiteral("BzPremProc"))
                                    : sums::HeldNumber(pers_, QStringLiteral("SalBaza"));
            write(amount, sums::whole(value(pct) * base / 100));
        }
        return;
    }
    const QString roZile = QStringLiteral("DBtx_DiurnaRO_zile"), roTotal = QStringLiteral("DBtx_DiurnaRO_total"),
                  roDed = QStringLiteral("DBtx_DiurnaRO_ded"), stZile = QStringLiteral("DBtx_DiurnaStrain_zile"),
                  stTotal = QStringLiteral("DBtx_DiurnaStrain_total"), stDed = QStringLiteral("DBtx_DiurnaStrain_ded");
    // The days drive the rest: times the daily rate they give the total, the total is copied to
    // the deductible part, and the sum and its ceiling follow. At a rate of 50, 3 days put 150 in
    // both boxes.
    if (name == roZile) {
        roundBox(roZile);
        write(roTotal, sums::whole(value(roZile) * GCf_DiurnaRO_LeiPeZi.toDouble()));
        box(roDed)->setText(box(roTotal)->Text());
        sumStep();
        ceilingStep();
        return;
    }
    // A total typed by hand changes nothing else here; PerDiemSaveStep compares it with the
    // deductible part at the save.
    if (name == roTotal) return roundBox(roTotal);
    // These days have no daily rate and give no amount; they only enter the ceiling.
    if (name == stZile) {
        roundBox(stZile);
        ceilingStep();
        return;
    }
    if (name == stTotal || name == stDed) {
        roundBox(name);
        // The deductible part may not exceed its total: 500 against a total of 400 becomes 400.
        // This is settled before sumStep adds the part up.
        if (value(stTotal) < value(stDed)) write(stDed, sums::whole(value(stTotal)));
        sumStep();
        ceilingStep();
        return;
    }
    // When the sums are in euro, a WholeUnlessEuro box keeps its decimals.
    if (s->round == altesum::Round::Whole ||
        (s->round == altesum::Round::WholeUnlessEuro && !altesum::Euro()))
        roundBox(name);
}

// Settles the per diem boxes together before the save, whichever of them was left last. The first
// deductible part is worked out again from its days and lowered to the total when that is smaller:
// 3 days at 50 give 150, which becomes 120 under a total of 120 and stays 150 under 200. sumStep
// and ceilingStep come last because both parts may have changed.
void frmC_AlteSum::PerDiemSaveStep() {
    const QString roTotal = QStringLiteral("DBtx_DiurnaRO_total"), roDed = QStringLiteral("DBtx_DiurnaRO_ded"),
                  stTotal = QStringLiteral("DBtx_DiurnaStrain_total"), stDed = QStringLiteral("DBtx_DiurnaStrain_ded");
    write(roDed, sums::whole(value(QStringLiteral("DBtx_DiurnaRO_zile")) * GCf_DiurnaRO_LeiPeZi.toDouble()));
    if (value(roTotal) < value(roDed)) write(roDed, sums::whole(value(roTotal)));
    if (value(stTotal) < value(stDed)) write(stDed, sums::whole(value(stTotal)));
    sumStep();
    ceilingStep();
}

void frmC_AlteSum::ModAlteSum() {
    // Set first, because PaintMode reads it.
    mode_ = 2;
    PaintMode();
    EnableAlteSum(true);
    EditActions();
    Actions()->show();
}

bool frmC_AlteSum::AlteSumValid() {
    // Goes into the error log to tell how far the save came: 1 the rules of the boxes, 2 the start
    // and the first update, 3 the second update and the commit, 4 to 6 the return of the window to
    // browsing.
    int level = 0;
    bool inTransaction = false;
    try {
        level = 1;
        // The save can start while a box still has the focus, and its rule has then not run for
        // the text just typed, so it is run here. The reset keeps the later move to ck_ForFocus
        // from running it a second time.
        if (QWidget* f = QApplication::focusWidget()) {
            for (const altesum::BoxSpec& s : altesum::kBoxes)
                if (box(QLatin1String(s.name))->getTextBox() == f) {
                    leave_.reset();
                    ValidateBox(QLatin1String(s.name));
                }
        }
        PerDiemSaveStep();
        level = 2;
        // Both statements or neither: a failing second one takes the first back. Over
        // rows changed since the window read them the clerk is asked first.
        const int32_t marca = int32_t(sums::number(box(QStringLiteral("DBtx_Marca"))->Text()));
        if (watched_.empty()) watched_ = watchedRowsOf(marca);
        const staff::SaveStart start = staff::BeginWatchedSave(watched_, [&] {
            return wfCommon::MsgBoxEx(staff::ChangedSinceRead(QStringLiteral("Sumele"), marca,
                                                              box(QStringLiteral("DBtx_Nume"))->Text().trimmed()),
                                      QString(), staff::kSaveAnywayButtons, QStringLiteral("Alte Sume")) == 6;
        });
        // The clerk chose not to save over the changed rows. The window stays in editing with the
        // typed sums.
        if (start == staff::SaveStart::Declined) return false;
        // From here to the commit, a way out has to roll back; the catch block goes by this flag.
        inTransaction = true;
        const QString corvalt = ModSQLs::UpdAlteSumCorvalt();
        // An empty statement counts as a failure. The window stays in editing, so the typed sums
        // are not lost.
        if (corvalt.isEmpty()) {
            DBConn->RollbackTrans();
            return false;
        }
        DBConn->Execute(corvalt);
        level = 3;
        const QString extensii = ModSQLs::UpdAlteSumExtensii();
        // Here the first update has already run; the rollback takes it back too, so the two tables
        // stay in step.
        if (extensii.isEmpty()) {
            DBConn->RollbackTrans();
            return false;
        }
        DBConn->Execute(extensii);
        staff::EndWatchedSave(watched_, start);
        staff::CommitWatchedSave(watched_);
        // Cleared right after the commit, so that an error in the window steps below does not try
        // to roll back a finished transaction.
        inTransaction = false;
        ck_ForFocus->setEnabled(true);
        ck_ForFocus->setFocus();
        level = 4;
        EnableAlteSum(false);
        mode_ = 0;
        level = 5;
        PaintMode();
        level = 6;
        // Runs while the boxes still show what was saved. BrowseActions then rebuilds the list
        // with the modify action hidden, so OfferModify has to follow it.
        KeepAlteSum();
        BrowseActions();
        OfferModify();
        Actions()->show();
        ck_ForFocus->setEnabled(false);
        // Possible only after EnableAlteSum(false), which has opened the number box again; a
        // disabled widget cannot take the focus.
        box(QStringLiteral("DBtx_Marca"))->setFocus();
        // What stayed as the rows held it is shown as they hold it.
        if (start == staff::SaveStart::Changed) DBtx_Marca_Validate();
        return true;
    } catch (const corvalt::Error& e) {
        // The rollback has a try of its own, so that a failure in it cannot replace the first
        // error, which is logged and shown next.
        if (inTransaction) {
            try {
                DBConn->RollbackTrans();
            } catch (...) {
            }
        }
        Host().logError(QStringLiteral("Error:%1 - %2 [source: %3]").arg(e.number()).arg(e.description(), e.source()),
                        QStringLiteral("o-----> frmC_AlteSum::AlteSumValid() [level: %1]").arg(level));
        wfCommon::MsgBoxEx(QStringLiteral("Validare"), QStringLiteral("A aparut o eroare !"), 48,
                           QStringLiteral("Alte Sume"));
        return false;
    }
}

void frmC_AlteSum::RenuntAlteSum() {
    // Yes/No, No the default (6 is Yes).
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti sa renuntati la modificari ?"), QString(), 4 + 32 + 256,
                           QStringLiteral("Corvalt")) != 6)
        return;
    // Leaving the focused box may still run its rule and rewrite sums, so the focus is moved away
    // before ShowAlteSum puts the held values back.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    ShowAlteSum(1);
    EnableAlteSum(false);
    mode_ = 0;
    PaintMode();
    BrowseActions();
    OfferModify();
    Actions()->show();
    ck_ForFocus->setEnabled(false);
    box(QStringLiteral("DBtx_Marca"))->setFocus();
}

void frmC_AlteSum::RezAlteSum() {
    // The picker only writes the number, so the load is started here. Without a choice the page
    // stays as it is.
    if (sums::PickEmployee(this, box(QStringLiteral("DBtx_Marca")))) DBtx_Marca_Validate();
}

// With 0 there is no employee to show and the window stays as it is. remembered_ is set before the
// load, which reads it to decide about the focus. The result is true also when the employee is
// refused or not found; the load itself tells the user.
bool frmC_AlteSum::InitAlteSume(int aMarca) {
    if (aMarca == 0) return true;
    remembered_ = aMarca;
    box(QStringLiteral("DBtx_Marca"))->setText(QString::number(aMarca));
    DBtx_Marca_Validate();
    return true;
}

void frmC_AlteSum::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // These two are handled by the base form, and the window is not brought forward afterwards as
    // it is for the actions below.
    if (name == QLatin1String("actCancel") || name == QLatin1String("actHelp")) return wfForm::Actions_OnExecute(action);
    if (name == QLatin1String("actModAlteSum"))
        ModAlteSum();
    else if (name == QLatin1String("actRezAlteSum"))
        RezAlteSum();
    else if (name == QLatin1String("actValid"))
        AlteSumValid();
    else if (name == QLatin1String("actRenunt"))
        RenuntAlteSum();
    bxActivateWindow(this);
}

bool frmC_AlteSum::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the number loads the employee at once and selects the number again.
    fernholt::DBTextBox* marca = box(QStringLiteral("DBtx_Marca"));
    if (event->type() == QEvent::KeyPress && watched == marca->getTextBox()) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            DBtx_Marca_Validate();
            CommonObjPropHnd::SelectAllText(marca->getTextBox());
            if (auto* e = qobject_cast<QLineEdit*>(marca->getTextBox())) e->selectAll();
            // Ends the key here, so the editor does not receive it as well.
            return true;
        }
    }
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in || out) {
        // Only the editors of this window's boxes: the filter sees every object of the program.
        QString name;
        if (watched == marca->getTextBox()) {
            name = marca->objectName();
        } else {
            for (const altesum::BoxSpec& s : altesum::kBoxes)
                if (box(QLatin1String(s.name))->getTextBox() == watched) name = QLatin1String(s.name);
        }
        // An object that is neither the number's editor nor that of a box in kBoxes goes straight
        // to the base form.
        if (name.isEmpty()) return wfForm::eventFilter(watched, event);
        // Called for FocusIn as well as FocusOut, because the tracker has to see which editor was
        // entered before it can report that it was left.
        if (leave_.left(watched, event)) {
            if (watched == marca->getTextBox()) {
                // In mode 0 the number on the page is already loaded, so passing through the box
                // does not read the rows again. In mode -1 it was changed or never loaded.
                if (mode_ == -1) DBtx_Marca_Validate();
            } else if (box(name)->isEnabled()) {
                ValidateBox(name);
            }
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::paysums
