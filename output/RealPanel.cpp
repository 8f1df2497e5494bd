/*
 * Builds the entry panel as a set of ready-made rows, each a small widget holding a label and its
 * boxes, and lets the caller choose which of them to show. The constructor creates every row
 * hidden and files it in rows_; arrange() then refills the column with the rows of one layout, and
 * showRow() switches single rows of that layout. Boxes recorded in boxes_ are watched through the
 * application's focus signal, and onLeave is called when the focus leaves one of them. The
 * remaining methods read and write the texts of the boxes, whatever layout is shown.
 */
#include "output/RealPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Format.h"
#include "platform/value/Regional.h"
#include "shell/wfForm.h"

namespace corvalt::output {

namespace {

// Sizes are written in twips and the fraction of a pixel is dropped: at 15 twips to the pixel,
// 5000 gives 333 and 50 gives 3.
int twipsX(int t) {
    return int(t / API::TwipsPerPixelX());
}
int twipsY(int t) {
    return int(t / API::TwipsPerPixelY());
}

}  // namespace

// The English regional settings are built once and used for every call, so the text does not
// follow the user's own separators.
QString numberText(const corvalt::Value& v, const QString& pattern) {
    static const corvalt::Regional point = corvalt::Regional::english();
    return corvalt::Format(v, pattern, point);
}

RealPanel::RealPanel(QWidget* parent, bool quervana) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(twipsY(50));
    setFixedWidth(twipsX(5000));

    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // Besides creating the box, this records it in boxes_; a box missing from that list never
    // causes onLeave to be called.
    auto line = [this](const char* name, int widthTwips) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(twipsX(widthTwips));
        boxes_.push_back(e);
        return e;
    };
    // One row: the label on the left, the boxes right-aligned on the column, 50 apart.
    auto row = [this](Row r, std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(twipsX(50));
        for (QWidget* x : left) {
            x->setParent(w);
            h->addWidget(x);
        }
        h->addStretch(1);
        for (QWidget* x : right) {
            x->setParent(w);
            h->addWidget(x);
        }
        // The row stays out of column_ until arrange() puts it there. clear() goes through rows_
        // without a null check, so each Row value needs a widget from here.
        w->hide();
        rows_[r] = w;
    };

    lb_LockLC = label("lb_LockLC", "Blocare data realizarii LC :");
    ck_LockLC = new QCheckBox(this);
    ck_LockLC->setObjectName(QStringLiteral("ck_LockLC"));
    boxes_.push_back(ck_LockLC);
    // The lock row is a child of the panel's parent, not of the panel, so it is never part of
    // column_ and hiding the panel does not hide it. Its check box is still in boxes_, so leaving
    // it is reported like any other.
    lockRow_ = new QWidget(parent);
    lockRow_->setObjectName(QStringLiteral("LockRow"));
    {
        auto* h = new QHBoxLayout(lockRow_);
        h->setContentsMargins(0, 0, 0, 0);
        lb_LockLC->setParent(lockRow_);
        ck_LockLC->setParent(lockRow_);
        h->addWidget(lb_LockLC);
        h->addStretch(1);
        h->addWidget(ck_LockLC);
        lockRow_->setFixedWidth(twipsX(5000));
        lockRow_->hide();
    }

    lbTipReal = label("lbTipReal", "Tip Realizare");
    cb_TipReal = new QComboBox(this);
    cb_TipReal->setObjectName(QStringLiteral("cb_TipReal"));
    cb_TipReal->addItems({QStringLiteral("Acord"), QStringLiteral("Regie")});
    // addItems() selects the first entry by itself; clearing the selection makes TipReal() return
    // an empty text until a choice is made.
    cb_TipReal->setCurrentIndex(-1);
    cb_TipReal->setFixedWidth(twipsX(1500));
    boxes_.push_back(cb_TipReal);
    row(RTip, {lbTipReal}, {cb_TipReal});

    lb_Data = label("lb_Data", "In data :");
    DFtx_Data = new zenthor::TextDate(this);
    DFtx_Data->setObjectName(QStringLiteral("DFtx_Data"));
    DFtx_Data->setFixedSize(twipsX(1400), twipsY(315));
    boxes_.push_back(DFtx_Data);
    row(RData, {lb_Data}, {DFtx_Data});

    lb_Interval[0] = label("lb_Interval(0)", "Intre orele :");
    lb_Interval[1] = label("lb_Interval(1)", "-");
    for (int i = 0; i < 2; ++i) {
        DFtx_Interval[i] = new zenthor::TextTime(this);
        DFtx_Interval[i]->setObjectName(QStringLiteral("DFtx_Interval(%1)").arg(i));
        DFtx_Interval[i]->setFixedSize(twipsX(750), twipsY(315));
        boxes_.push_back(DFtx_Interval[i]);
    }
    row(RInterval, {lb_Interval[0]}, {DFtx_Interval[0], lb_Interval[1], DFtx_Interval[1]});

    lb_Model = label("lb_Model", "Produs :");
    DBtx_Model = line("DBtx_Model", 2000);
    row(RModel, {lb_Model}, {DBtx_Model});
    lb_DenMod = label("lb_DenMod", "Denumire /");
    row(RDenModLabel, {lb_DenMod}, {});
    DBtx_DenMod = line("DBtx_DenMod", 5000);
    row(RDenMod, {}, {DBtx_DenMod});
    lb_NrFaza = label("lb_NrFaza", "Numar faza :");
    DBtx_NrFaza = line("DBtx_NrFaza", 800);
    row(RNrFaza, {lb_NrFaza}, {DBtx_NrFaza});
    lb_DescFaza = label("lb_DescFaza", "Descriere :");
    DBtx_DescFaza = line("DBtx_DescFaza", 3000);
    row(RDescFaza, {lb_DescFaza}, {DBtx_DescFaza});
    lb_MUC = label("lb_MUC", "UM");
    DBComboBox_UM = new fernholt::DBComboBox(this);
    DBComboBox_UM->setObjectName(QStringLiteral("DBComboBox_UM"));
    DBComboBox_UM->setFixedWidth(twipsX(1200));
    boxes_.push_back(DBComboBox_UM);
    lb_BucNorm = label("lb_BucNorm", "Bucati normate :");
    txFm_BucNorm = line("txFm_BucNorm", 1200);
    row(RBucNorm, {lb_MUC, DBComboBox_UM, lb_BucNorm}, {txFm_BucNorm});
    lb_BucReal = label("lb_BucReal", "Bucati realizate :");
    DBtx_BucReal = line("DBtx_BucReal", 1200);
    lb_UM = label("lb_UM", "UM");
    row(RBucReal, {lb_BucReal}, {DBtx_BucReal, lb_UM});
    // The unit label and list share their row with lb_BucNorm, so they are hidden one by one while
    // the row itself can still be shown.
    showUnits(false);
    lb_TimpNorm = label("lb_TimpNorm", "Timp normat (ore:minute) :");
    txTm_TimpNorm = line("txTm_TimpNorm", 1000);
    row(RTimpNorm, {lb_TimpNorm}, {txTm_TimpNorm});
    lb_DecoNorm = label("lb_DecoNorm", "Decontat (euro) :");
    txFm_DecoNorm = line("txFm_DecoNorm", 1500);
    row(RDecoNorm, {lb_DecoNorm}, {txFm_DecoNorm});
    lb_LeiNorm = label("lb_LeiNorm", "Echivalent in lei :");
    DBtx_LeiNorm = line("DBtx_LeiNorm", 1500);
    DBtx_LeiNorm->setReadOnly(true);
    row(RLeiNorm, {lb_LeiNorm}, {DBtx_LeiNorm});
    lb_CodTar = label("lb_CodTar", "Cod tarif :");
    DBtx_CodTar = line("DBtx_CodTar", 1200);
    row(RCodTar, {lb_CodTar}, {DBtx_CodTar});
    lb_DenTar = label("lb_DenTar", "Denumire :");
    DBtx_DenTar = line("DBtx_DenTar", 3000);
    row(RDenTar, {lb_DenTar}, {DBtx_DenTar});
    lb_DecoTar = label("lb_DecoTar", "Tarif (euro) :");
    txFm_DecoTar = line("txFm_DecoTar", 1500);
    row(RDecoTar, {lb_DecoTar}, {txFm_DecoTar});
    lb_CCost = label("lb_CCost", "Centrul de cost asociat :");
    DBtx_CCost = line("DBtx_CCost", 800);
    row(RCCost, {lb_CCost}, {DBtx_CCost});
    lb_Cont = label("lb_Cont", "Cont asociat :");
    DBtx_Cont = line("DBtx_Cont", 1500);
    row(RCont, {lb_Cont}, {DBtx_Cont});
    lb_ProcReal = label("lb_ProcReal", "Proc. realizare:");
    DBtx_ProcReal = line("DBtx_ProcReal", 1000);
    DBtx_ProcReal->setReadOnly(true);
    row(RProcReal, {lb_ProcReal}, {DBtx_ProcReal});
    lb_AlteMarci2 = label("lb_AlteMarci2", "Alte marci:");
    row(RAlteLabel, {lb_AlteMarci2}, {});
    // The two widths and the gap, 4400 + 50 + 500 = 4950 twips, just fit the column of 5000.
    DBtx_AlteMarci2 = line("DBtx_AlteMarci2", 4400);
    btn_AlteMarci2 = new QPushButton(QStringLiteral("..."), this);
    btn_AlteMarci2->setObjectName(QStringLiteral("btn_AlteMarci2"));
    btn_AlteMarci2->setFixedWidth(twipsX(500));
    boxes_.push_back(btn_AlteMarci2);
    row(RAlte, {}, {DBtx_AlteMarci2, btn_AlteMarci2});
    // This box is created without line() and put in no row: arrange() never shows it and leaving
    // it is never reported. It only carries a text.
    DBtx_AlteMarci = new QLineEdit(this);
    DBtx_AlteMarci->setObjectName(QStringLiteral("DBtx_AlteMarci"));
    DBtx_AlteMarci->hide();
    for (int i = 0; i < 5; ++i) {
        lb_Marca[i] = new QLabel(QStringLiteral("Marca%1").arg(i + 1), this);
        lb_Marca[i]->setObjectName(QStringLiteral("lb_Marca%1").arg(i + 1));
        // The temporary Latin-1 name lives until the end of the statement, long enough for line()
        // to copy it into the object name.
        DBtx_Marca[i] = line(QStringLiteral("DBtx_Marca%1").arg(i + 1).toLatin1().constData(), 900);
        DBtx_Pers[i] = line(QStringLiteral("DBtx_Pers%1").arg(i + 1).toLatin1().constData(), 2800);
        DBtx_Pers[i]->setReadOnly(true);
        // The box with the person is filled by code only; without a focus policy, Tab passes from
        // one Marca box to the next.
        DBtx_Pers[i]->setFocusPolicy(Qt::NoFocus);
        // The enumerators from RMarca1 on must stay consecutive, since the fifth pass computes
        // RMarca1 + 4.
        row(Row(RMarca1 + i), {lb_Marca[i]}, {DBtx_Marca[i], DBtx_Pers[i]});
    }
    // This edition swaps the currencies: the DecoNorm and DecoTar boxes are captioned in lei and
    // the LeiNorm box in EUR. The members stay the same, but a lookup by object name must use the
    // Eur names set here.
    if (quervana) {
        lb_BucReal->setText(QStringLiteral("Cant. realizata :"));
        lb_BucNorm->setText(QStringLiteral("Cant. normata :"));
        txFm_DecoNorm->setObjectName(QStringLiteral("txFm_EurNorm"));
        lb_DecoNorm->setObjectName(QStringLiteral("lb_EurNorm"));
        lb_DecoNorm->setText(QStringLiteral("Decontat (Lei) :"));
        lb_LeiNorm->setText(QStringLiteral("Echivalent in EUR :"));
        txFm_DecoTar->setObjectName(QStringLiteral("txFm_EurTar"));
        lb_DecoTar->setObjectName(QStringLiteral("lb_EurTar"));
        lb_DecoTar->setText(QStringLiteral("Tarif( Lei) :"));
    } else {
        // Hidden explicitly, the label stays hidden when arrange() shows the row around it.
        lb_UM->hide();
    }
    column_->addStretch(1);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &RealPanel::focusChanged);
}

RealPanel::~RealPanel() {
    // Qt would drop the connection only in the QObject destructor, after boxes_ and onLeave are
    // gone. A focus change while the child widgets are being destroyed would otherwise still reach
    // focusChanged().
    disconnect(qApp, nullptr, this, nullptr);
}

// Switches to another layout. Taking an item out of the column hands over the layout item alone,
// so deleting it leaves the row widget alive, still a child of the panel and ready for a later
// layout. The texts in the boxes are kept.
void RealPanel::arrange(const std::vector<Row>& rows, bool lock) {
    clear();
    // The column holds the rows of the layout only, in its order; the stretch last.
    while (QLayoutItem* item = column_->takeAt(0)) delete item;
    QWidget* previous = nullptr;
    for (Row r : rows) {
        column_->addWidget(rows_[r]);
        rows_[r]->show();
        if (previous) QWidget::setTabOrder(previous, rows_[r]);
        previous = rows_[r];
    }
    column_->addStretch(1);
    lockRow_->setVisible(lock);
    show();
}

// Only hides: the rows keep their place in column_ and their texts, so showRow() can bring back a
// row of the last layout.
void RealPanel::clear() {
    for (QWidget* r : rows_) r->hide();
    lockRow_->hide();
}

// Asks isHidden() rather than isVisible(), so the answer does not depend on the panel or its
// window being on screen.
bool RealPanel::rowShown(Row r) const {
    return !rows_[r]->isHidden() && column_->indexOf(rows_[r]) >= 0;
}

void RealPanel::showRow(Row r, bool shown) {
    if (shown && column_->indexOf(rows_[r]) < 0) return;  // not a row of this layout
    rows_[r]->setVisible(shown);
}

// Lists the shown rows from top to bottom, the lock row first, each by its first label that is not
// hidden. The row of normed pieces thus gives "UM" while the units are shown and "Bucati normate
// :" otherwise; the row of DBtx_DenMod, having no label, gives "[DBtx_DenMod]".
QStringList RealPanel::ShownRows() const {
    QStringList out;
    if (!lockRow_->isHidden()) out << lb_LockLC->text();
    for (int i = 0; i < column_->count(); ++i) {
        QWidget* w = column_->itemAt(i)->widget();
        // The closing stretch is an item without a widget and is skipped here.
        if (!w || w->isHidden()) continue;
        QList<QLabel*> labels = w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        labels.removeIf([](QLabel* l) { return l->isHidden(); });
        if (!labels.isEmpty()) {
            out << labels.first()->text();
        } else {
            // A box standing alone under its label.
            const auto edits = w->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            out << (edits.isEmpty() ? QString() : QLatin1Char('[') + edits.first()->objectName() + QLatin1Char(']'));
        }
    }
    return out;
}

QString RealPanel::unit() const {
    return DBComboBox_UM->Value();
}

void RealPanel::setUnit(const QString& name) {
    DBComboBox_UM->setID(corvalt::Value(name));
    // A unit the list does not hold is still shown as it is stored.
    if (DBComboBox_UM->Value() != name) DBComboBox_UM->setValue(name);
}

// Changes visibility and enabling only; unit() still reads the list while it is hidden.
void RealPanel::showUnits(bool shown) {
    lb_MUC->setVisible(shown);
    DBComboBox_UM->setVisible(shown);
    DBComboBox_UM->setEnabled(shown);
}

// The lock row lies outside the panel and keeps the width given in the constructor.
void RealPanel::setColumnWidth(int twips) {
    setFixedWidth(twipsX(twips));
}

// Keeps the first five characters, so 08:30:00 becomes 08:30.
QString RealPanel::timeText(const zenthor::TextTime* box) {
    return box->CTimeHMS().left(5);
}

void RealPanel::setTimeText(zenthor::TextTime* box, const QString& text) {
    box->setCTimeHMS(text.trimmed());
}

QString RealPanel::dateText() const {
    try {
        return DFtx_Data->GetCDateYMD();
    } catch (...) {
        // A date the box cannot deliver comes back as the blank yyyy-mm-dd mask, ten characters
        // long, so callers must not test for an empty text.
        return QStringLiteral("    -  -  ");
    }
}

void RealPanel::setDateText(const QString& ymd) {
    DFtx_Data->setCDateYMD(ymd);
}

// Climbs from the widget through its parents, because the focus may sit on an inner part of a
// compound box. Null, or a widget outside the boxes, gives null.
QWidget* RealPanel::boxOf(QWidget* w) const {
    for (QWidget* x = w; x; x = x->parentWidget())
        for (QWidget* b : boxes_)
            if (b == x) return b;
    return nullptr;
}

// The signal covers the whole application, so moves that start outside the boxes are dropped, as
// are moves within one box. When the focus goes nowhere, now is null and the box still counts as
// left.
void RealPanel::focusChanged(QWidget* old, QWidget* now) {
    if (!onLeave || !old) return;
    QWidget* left = boxOf(old);
    if (!left || left == boxOf(now)) return;
    onLeave(left);
}

QString RealPanel::Model() const {
    return DBtx_Model->text();
}
// Setting a text from code does not call onLeave, which follows focus moves only; the same holds
// for the other setters here.
void RealPanel::setModel(const QString& v) {
    DBtx_Model->setText(v);
}
QString RealPanel::NrFaza() const {
    return DBtx_NrFaza->text();
}
void RealPanel::setNrFaza(const QString& v) {
    DBtx_NrFaza->setText(v);
}
QString RealPanel::CodTar() const {
    return DBtx_CodTar->text();
}
void RealPanel::setCodTar(const QString& v) {
    DBtx_CodTar->setText(v);
}
// Returns the caption itself, "Acord" or "Regie", so changing the entries changes what callers
// compare with.
QString RealPanel::TipReal() const {
    return cb_TipReal->currentText();
}
QString RealPanel::Start() const {
    return timeText(DFtx_Interval[0]);
}
QString RealPanel::End() const {
    return timeText(DFtx_Interval[1]);
}
QString RealPanel::DecoNorm() const {
    return txFm_DecoNorm->text();
}
void RealPanel::setDecoNorm(const QString& v) {
    txFm_DecoNorm->setText(v);
}
// The box is read-only for typing only; setText() still fills it.
void RealPanel::setLeiNorm(const QString& v) {
    DBtx_LeiNorm->setText(v);
}
void RealPanel::setTimpNorm(const QString& v) {
    txTm_TimpNorm->setText(v);
}
// Taking the focus from another box of the panel makes focusChanged() report that box as left.
void RealPanel::focusModel() {
    DBtx_Model->setFocus();
}
void RealPanel::focusBucReal() {
    DBtx_BucReal->setFocus();
}
void RealPanel::refreshPhase() {
    if (onRefreshPhase) onRefreshPhase();
}

}  // namespace corvalt::output
