/*
 * Provides the common behaviour of the list panels, from building the chooser and font combos to
 * tracing focus and saving properties. A derived panel creates fr_TipLista, then calls
 * BuildChooser and BuildFontCombos, and later ShowPeriod, which needs the label from BuildChooser.
 * KeepInit stores the host's services in the library's shared context, where logging and
 * queryMembers find them. Showing the control sets up the combos, and destroying it empties the
 * shared context again.
 */
#include "plugins/lists/core/ListControl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "controls/bound/DBComboBox.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "shell/modLsUtils.h"

namespace corvalt::plugins::listcore {

using corvalt::Value;
using corvalt::widgets::pixels;

namespace {

// OLE colours keep red in the lowest byte, so this is red, not blue.
constexpr OleColor kPeriodColor = 0x0000FF;

}  // namespace

void PaintBack(QWidget* w, OleColor back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, corvalt::widgets::toQColor(back));
    w->setPalette(p);
    // A child widget does not paint its Window colour by itself; without this the palette change
    // would not show.
    w->setAutoFillBackground(true);
}

QGroupBox* BoldFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                     int height) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    // Child widgets inherit the frame's bold font, which is why controls placed inside go through
    // PlainFont.
    QFont bold = f->font();
    bold.setBold(true);
    f->setFont(bold);
    return f;
}

ListControl::ListControl(QWidget* parent) : QWidget(parent) {
    // Never shown: it serves only as the paint device whose resolution the letter measurements
    // use.
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setVisible(false);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &ListControl::onFocusChanged);
}

ListControl::~ListControl() {
    disconnect(focusWatch_);
    // The host pointers go first, so anything logged after this point is dropped instead of
    // reaching the host.
    ReleaseHostRefs();
    Library().clear();
    frmC_Tabulor::Release();
}

void ListControl::BuildChooser(const QStringList& listNames, OleColor labelBack) {
    // fr_TipLista must exist by now, since it becomes the parent and so the owner of both widgets.
    ls_TipLista = PlainFont(new QListWidget(fr_TipLista));
    ls_TipLista->setObjectName(QStringLiteral("ls_TipLista"));
    ls_TipLista->addItems(listNames);
    lb_LunAn = new QLabel(fr_TipLista);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    QPalette lp = lb_LunAn->palette();
    lp.setColor(QPalette::WindowText, corvalt::widgets::toQColor(kPeriodColor));
    lp.setColor(QPalette::Window, corvalt::widgets::toQColor(labelBack));
    lb_LunAn->setPalette(lp);
    lb_LunAn->setAutoFillBackground(true);
}

void ListControl::BuildFontCombos(QWidget* frame, QGridLayout* layout, OleColor back) {
    DBcb_Font = PlainFont(new fernholt::DBComboBox(frame));
    DBcb_Font->setObjectName(QStringLiteral("DBcb_Font"));
    DBcb_DimFont = PlainFont(new fernholt::DBComboBox(frame));
    DBcb_DimFont->setObjectName(QStringLiteral("DBcb_DimFont"));
    DBcb_Spat = PlainFont(new fernholt::DBComboBox(frame));
    DBcb_Spat->setObjectName(QStringLiteral("DBcb_Spat"));
    const char* captions[3] = {"Tip :", "Marime :", "Spatiere :"};
    fernholt::DBComboBox* combos[3] = {DBcb_Font, DBcb_DimFont, DBcb_Spat};
    for (int i = 0; i < 3; ++i) {
        // Captions take the even columns and combos the odd ones: for i = 1 the caption is in
        // column 2 and its combo in column 3.
        layout->addWidget(PlainFont(new QLabel(QLatin1String(captions[i]), frame)), 0, 2 * i);
        layout->addWidget(combos[i], 0, 2 * i + 1);
        combos[i]->setBackColor(back);
        combos[i]->setSpeedSearch(true);
    }
}

void ListControl::EnterMovesOn(const QList<QWidget*>& controls) {
    for (QWidget* w : controls) {
        w->installEventFilter(this);
        // Composite controls give the focus to inner parts such as an edit line, so those need the
        // filter too. Only children that exist at the time of the call are reached; call this
        // after the controls are built.
        for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
    }
}

void ListControl::FocusMoved(QWidget*, QWidget*) {}

// Focus moving between two parts of the control is neither an entry nor an exit. hadFocus_ keeps
// the two traces strictly alternating, and a null `now`, as when the application loses the focus,
// counts as leaving.
void ListControl::onFocusChanged(QWidget* old, QWidget* now) {
    const bool wasIn = old && isAncestorOf(old);
    const bool isIn = now && isAncestorOf(now);
    if (!wasIn && isIn && !hadFocus_) {
        hadFocus_ = true;
        Library().logDebug(QStringLiteral("UserCtrl.EnterFocus"));
    } else if (wasIn && !isIn && hadFocus_) {
        hadFocus_ = false;
        Library().logDebug(QStringLiteral("UserCtrl.ExitFocus"));
    }
    FocusMoved(old, now);
}

bool ListControl::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops the key here, so the watched widget does not act on the same Enter as
    // well.
    if (corvalt::widgets::enterMovesOn(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

void ListControl::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // This runs at every show, not just the first.
    InitFontCombos();
    InitSpacingCombo();
}

void* ListControl::queryMembers(const char* interfaceName) {
    // qstrcmp accepts a null name, which simply fails to match.
    if (qstrcmp(interfaceName, ListContextView::InterfaceName) != 0) return nullptr;
    const ListContext& ctx = Library();
    // The caller gets a pointer into this control: it is valid while the control lives, and the
    // next query overwrites its contents.
    view_ = ListContextView{ctx.GCf_A_s, ctx.GCf_L_s, ctx.InArh, ctx.pWrkSpace, ctx.DBConn.get(), ctx.pHostVar,
                            frmC_Tabulor::Current()};
    return &view_;
}

void ListControl::setBackColor(OleColor v) {
    backColor_ = v;
    PaintBack(this, v);
}

void ListControl::setForeColor(OleColor v) {
    foreColor_ = v;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, corvalt::widgets::toQColor(v));
    setPalette(p);
}

void ListControl::InitProperties() {
    QWidget::setEnabled(true);
    foreColor_ = 0;
    backColor_ = 0xFFFFFF;
    visible_ = true;
}

void ListControl::ReadProperties(const corvalt::widgets::PropertyBag& bag) {
    // The present values are handed over as the defaults, so InitProperties or the member
    // initialisers should have set them before this runs.
    QWidget::setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), Value(isEnabled())).toBool());
    foreColor_ = OleColor(bag.ReadProperty(QStringLiteral("ForeColor"), Value(int32_t(foreColor_))).toInt32());
    visible_ = bag.ReadProperty(QStringLiteral("Visible"), Value(visible_)).toBool();
    backColor_ = OleColor(bag.ReadProperty(QStringLiteral("BackColor"), Value(int32_t(backColor_))).toInt32());
}

void ListControl::WriteProperties(corvalt::widgets::PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Enabled"), Value(isEnabled()));
    bag.WriteProperty(QStringLiteral("ForeColor"), Value(int32_t(foreColor_)));
    bag.WriteProperty(QStringLiteral("Visible"), Value(visible_));
    bag.WriteProperty(QStringLiteral("Font"), Value(font().family() + QLatin1Char(' ') + QString::number(font().pointSizeF())));
    bag.WriteProperty(QStringLiteral("BackColor"), Value(int32_t(backColor_)));
}

QFont ListControl::GetLstFont() const {
    return modLsUtils::GetListFont(const_cast<ListControl*>(this));
}

double ListControl::GetLetterHeight(bool, bool, const QString&) const {
    // This is the font's line height, the same for any letter; aLetter does not enter into it.
    return QFontMetrics(GetLstFont(), img).height();
}

double ListControl::GetLetterWidth(bool, bool, const QString& aLetter) const {
    // Only the first character is measured, and an empty text gives 0.
    return QFontMetrics(GetLstFont(), img).horizontalAdvance(aLetter.left(1));
}

void ListControl::InitFontCombos() {
    modLsUtils::InitFontCombos(this);
}

void ListControl::InitSpacingCombo() {
    modLsUtils::InitSpacingCombo(this);
}

QString ListControl::ChosenList() const {
    const QListWidgetItem* item = ls_TipLista ? ls_TipLista->currentItem() : nullptr;
    // Qt can keep a current item that is not selected, so both are required; before BuildChooser
    // the answer is empty too.
    return item && item->isSelected() ? item->text() : QString();
}

void ListControl::ReleaseHostRefs() {
    Library().ReleaseHostRefs();
}

void ListControl::KeepInit(corvalt::host::IWrkSpace* pWrkSpace, corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace,
                           const Value& aCCod_Unit, bool aInArh, int16_t aGCf_A_s, int16_t aGCf_L_s,
                           corvalt::host::IHostVars* pHostVar) {
    ListContext& ctx = Library();
    ctx.CCod_Unit = aCCod_Unit;
    ctx.InArh = aInArh;
    ctx.GCf_A_s = aGCf_A_s;
    ctx.GCf_L_s = aGCf_L_s;
    // Stored before the first trace, because logDebug writes through this very pointer and would
    // stay silent without it.
    ctx.pWrkSpace = pWrkSpace;
    ctx.logDebug(QStringLiteral("pWorkSpace - alocat"));
    ctx.pAxZorvexWorkSpace = pAxZorvexWorkSpace;
    ctx.logDebug(QStringLiteral("pZorvexWorkSpace - alocat"));
    // Without a workspace there is no connection either, and DBConn is null.
    ctx.DBConn = pWrkSpace ? pWrkSpace->dbConn() : nullptr;
    ctx.logDebug(QStringLiteral("DBconn - alocat"));
    ctx.pHostVar = pHostVar;
    ctx.logDebug(QStringLiteral("pHostVars - alocat"));
}

void ListControl::ShowPeriod(const QString& text, int inset) {
    lb_LunAn->setText(text);
    QFont f = lb_LunAn->font();
    f.setBold(true);
    lb_LunAn->setFont(f);
    // The order matters: the bold font sets the label's size, and the size sets its place. In a
    // frame 300 pixels wide, with an inset of 10 pixels and a label of 80, the left edge lands at
    // 210. A later change of the frame's width does not move it.
    lb_LunAn->adjustSize();
    lb_LunAn->move(fr_TipLista->width() - pixels(inset) - lb_LunAn->width(), 0);
}

}  // namespace corvalt::plugins::listcore
