/*
 * Builds the panel where a user picks a production list and sets its filters, and writes trace
 * records to a log under the host folder. A new choice in the list runs arrangeFilters, which
 * shows the boxes that list needs. For lists with a period box it goes on to onPeriodChanged,
 * which fills the dates with today, a week or the month set in the library context. The week is
 * worked out in onWeekLeft, reached from there or from FocusMoved when the focus leaves the week
 * box. The handlers share the same few boxes and move them about, so each layout has to undo what
 * the one before it did.
 */
#include "plugins/lists/production/ListPanel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/production/ProductionContext.h"
#include "shell/modApp.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using corvalt::plugins::listcore::BoldFrame;
using corvalt::plugins::listcore::OleColor;
using corvalt::plugins::listcore::PaintBack;
using corvalt::plugins::listcore::PlainFont;
using corvalt::widgets::pixels;

constexpr OleColor kPanelBack = 0xCCFFFF;
constexpr OleColor kFilterBack = 0xC0FFFF;

// Places inside fr_Filt, in twips: three rows; the second date box at the right,
// the dash and the first date box 50 twips apart to its left.
constexpr int kRow1 = 300, kRow2 = 660, kRow3 = 1000, kRowHeight = 315;
// The right edges agree: 4335 + 1500 for the second date and 4935 + 900 for DBtx_Marca both end at
// 5835. Going left from 4335, the dash starts at 4195 and the first date box at 2645.
constexpr int kLabelLeft = 120;
constexpr int kDateWidth = 1500, kLinWidth = 90;
constexpr int kDate1Left = 4335;
constexpr int kLinLeft = kDate1Left - 50 - kLinWidth;
constexpr int kDate0Left = kLinLeft - 50 - kDateWidth;
constexpr int kMarcaLeft = 4935, kMarcaWidth = 900;
constexpr int kDescFazaLeft = 2040, kDescFazaWidth = 2400;

// arrangeFilters picks its layout by position in this array, so an entry that is moved or inserted
// shifts the filters of the lists after it. The texts also have to differ from one another,
// because the choice is compared by text.
const char* const kNames[20] = {"om-ore",
                                "pe schimb",
                                "pe schimb - centralizat",
                                "la angajati - detaliat pe zile si modele",
                                "la angajati - detaliat pe modele si faze",
                                "la angajati - cu total pe modele si faze",
                                "la angajati - centralizat pe modele si faze",
                                "norme",
                                "capacitate personal",
                                "faze de lucru",
                                "tarife",
                                "personal, centre de cost, asociere cont",
                                "headcount mediu/cc",
                                "distributie pe centre de cost",
                                "la angajati - tarife detaliat pe zile",
                                "la angajati - tarife cu total",
                                "la angajati - tarife centralizat",
                                "productivity metric grupa 1",
                                "productivity metric grupa 2",
                                "angajati - procent realizare"};

// Gives object names in the form "lb_expFilt(0)", the index in brackets.
QString element(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

void place(QWidget* w, int left, int top, int width) {
    w->setGeometry(pixels(left), pixels(top), pixels(width), pixels(kRowHeight));
}

// Changes the horizontal place only, so a box stays on the row that place() gave it.
void moveLeft(QWidget* w, int left) {
    w->move(pixels(left), w->y());
}

// Returns an empty text both when there is no host object and when the variable is null or empty,
// so callers test for empty alone.
QString hostText(const char* name) {
    const ListContext& ctx = Library();
    if (!ctx.pHostVar) return QString();
    const Value v = ctx.pHostVar->GetValue(QLatin1String(name));
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// The Monday on or before 1 January of `year`.
QDate firstMonday(int year) {
    // dayOfWeek() is 1 for Monday. 1 January 2025 is a Wednesday (3), so two days come off and the
    // result is 30 December 2024. Week 1 is thus the week that holds 1 January, which can differ
    // from the ISO week number: for 2027 it starts on 28 December 2026, while ISO week 1 starts on
    // 4 January.
    const QDate jan1(year, 1, 1);
    return jan1.addDays(-(jan1.dayOfWeek() - 1));
}

}  // namespace

QStringList ListNames() {
    QStringList names;
    for (const char* n : kNames) names << QLatin1String(n);
    return names;
}

ListPanel::ListPanel(QWidget* parent) : ListControl(parent) {}

ListPanel::~ListPanel() = default;

void ListPanel::buildPanel() {
    // Sizes are in twips and pass through pixels(). The frames are stacked by hand: the list ends
    // at 2220, the filters run from 2295 to 3660 and the fonts from 3960 to 4605, within a height
    // of 4830.
    setFixedSize(pixels(5955), pixels(4830));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    setFont(f);
    PaintBack(this, kPanelBack);

    fr_TipLista = BoldFrame(this, "fr_TipLista", QStringLiteral(" &Selectie tip lista "), 0, 0, 5955, 2220);
    PaintBack(fr_TipLista, kPanelBack);
    // The selection handler is connected after this call, so filling the list does not run it. It
    // uses filter boxes created further down, so the selection must not change until they exist.
    BuildChooser(ListNames(), kFilterBack);
    ls_TipLista->setGeometry(pixels(120), pixels(360), pixels(5715), pixels(1740));
    // A click or a key that chooses another list: once the choice is made.
    connect(ls_TipLista, &QListWidget::itemSelectionChanged, this, [this] { arrangeFilters(); });

    fr_Filt = BoldFrame(this, "fr_Filt", QStringLiteral(" &Conditii de filtrare "), 0, 2295, 5955, 1365);
    PaintBack(fr_Filt, kFilterBack);
    // The labels and boxes below get fr_Filt as their Qt parent, which places them relative to
    // that frame and deletes them with it.
    for (int i = 0; i < 3; ++i) {
        lb_expFilt[size_t(i)] = PlainFont(new QLabel(fr_Filt));
        lb_expFilt[size_t(i)]->setObjectName(element("lb_expFilt", i));
    }
    // Label 0 captions the date row, label 1 the bottom row and label 2 the DBMarca box on the
    // middle row. Their texts stay empty until arrangeFilters sets them.
    place(lb_expFilt[0], kLabelLeft, kRow1, 1800);
    place(lb_expFilt[1], kLabelLeft, kRow3, 1800);
    place(lb_expFilt[2], 3480, kRow2, 700);
    lb_lin = PlainFont(new QLabel(QStringLiteral("-"), fr_Filt));
    lb_lin->setObjectName(QStringLiteral("lb_lin"));
    place(lb_lin, kLinLeft, kRow1, kLinWidth);

    DBcb_Per = PlainFont(new fernholt::DBComboBox(fr_Filt));
    DBcb_Per->setObjectName(QStringLiteral("DBcb_Per"));
    place(DBcb_Per, 1380, kRow2, 1500);
    DBTx_Sapt = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBTx_Sapt->setObjectName(QStringLiteral("DBTx_Sapt"));
    // Limited to two characters, so the week number stays below 100.
    DBTx_Sapt->setNumberOnly(true);
    DBTx_Sapt->setMaxLength(2);
    DBTx_Sapt->setText(QStringLiteral("0"));
    place(DBTx_Sapt, 2940, kRow2, 450);
    for (int i = 0; i < 2; ++i) {
        auto* d = PlainFont(new zenthor::TextDate(fr_Filt));
        d->setObjectName(element("TxDt_Interval", i));
        d->setMark(QStringLiteral("/"));
        // The dates start disabled; showInterval and showSingleDate decide later whether they can
        // be typed in.
        d->setEnabled(false);
        place(d, i == 0 ? kDate0Left : kDate1Left, kRow1, kDateWidth);
        TxDt_Interval[size_t(i)] = d;
    }
    DBtx_Marca = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBtx_Marca->setObjectName(QStringLiteral("DBtx_Marca"));
    DBtx_Marca->setNumberOnly(true);
    DBtx_Marca->setMaxLength(5);
    DBtx_Marca->setText(QStringLiteral("0"));
    place(DBtx_Marca, kMarcaLeft, kRow3, kMarcaWidth);
    DBtx_DescFaza = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBtx_DescFaza->setObjectName(QStringLiteral("DBtx_DescFaza"));
    DBtx_DescFaza->setMaxLength(15);
    place(DBtx_DescFaza, kDescFazaLeft, kRow3, kDescFazaWidth);
    DBMarca = PlainFont(new fernholt::DBTextBox(fr_Filt));
    DBMarca->setObjectName(QStringLiteral("DBMarca"));
    DBMarca->setMaxLength(15);
    place(DBMarca, 4200, kRow2, 1635);
    // The boxes start hidden, and arrangeFilters shows the ones a list needs. The list type is
    // spelled out because pointers to different widget classes would not deduce to one element
    // type.
    for (QWidget* w : std::initializer_list<QWidget*>{lb_lin, DBcb_Per, DBTx_Sapt, TxDt_Interval[0], TxDt_Interval[1],
                                                       DBtx_Marca, DBtx_DescFaza, DBMarca})
        w->setVisible(false);
    connect(DBcb_Per, &fernholt::DBComboBox::Change, this, &ListPanel::onPeriodChanged);

    QGroupBox* fr_Font =
        BoldFrame(this, "fr_Font", QStringLiteral(" Configurare fonturi, spatiere verticala "), 0, 3960, 5955, 645);
    PaintBack(fr_Font, kPanelBack);
    BuildFontCombos(fr_Font, new QGridLayout(fr_Font), kPanelBack);
    DBcb_Per->setBackColor(kPanelBack);
    DBcb_Per->setSpeedSearch(true);

    // Enter moves on as Tab does in the list and the filter boxes.
    EnterMovesOn({ls_TipLista, DBcb_Per, DBTx_Sapt, TxDt_Interval[0], TxDt_Interval[1], DBtx_Marca, DBtx_DescFaza,
                  DBMarca});
}

// Puts the three parts back in their own places first, since showSingleDate may have moved the
// first box onto the second one's. Pass false where the dates are computed and not typed.
void ListPanel::showInterval(bool enabled) {
    moveLeft(TxDt_Interval[0], kDate0Left);
    moveLeft(lb_lin, kLinLeft);
    moveLeft(TxDt_Interval[1], kDate1Left);
    for (QWidget* w : std::initializer_list<QWidget*>{TxDt_Interval[0], lb_lin, TxDt_Interval[1]}) w->setVisible(true);
    for (zenthor::TextDate* d : TxDt_Interval) d->setEnabled(enabled);
}

// The first box takes the right-hand place of the second, so the second has to be hidden or the
// two would overlap. Code that wants the single date reads box 0.
void ListPanel::showSingleDate() {
    moveLeft(TxDt_Interval[0], kDate1Left);
    TxDt_Interval[0]->setVisible(true);
    TxDt_Interval[0]->setEnabled(true);
    lb_lin->setVisible(false);
    TxDt_Interval[1]->setVisible(false);
}

void ListPanel::arrangeFilters() {
    // The third label and DBMarca serve one list only, so they are cleared and hidden up front,
    // and the branch for that list brings them back. Text typed in DBMarca is lost on each change
    // of list.
    lb_expFilt[2]->clear();
    lb_expFilt[2]->setVisible(false);
    DBMarca->setText(QString());
    DBMarca->setVisible(false);
    const QString name = ChosenList();
    const QStringList n = ListNames();
    auto captions = [&](const char* first, const char* second) {
        lb_expFilt[0]->setText(QLatin1String(first));
        lb_expFilt[1]->setText(QLatin1String(second));
    };
    auto hide = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->setVisible(false);
    };
    // Lists that filter on a typed interval and nothing else. A list found in none of the branches
    // below ends in the last one, with no filter shown.
    const QStringList interval{n[1], n[2], n[19], n[4], n[5], n[6]};
    const QStringList tariffs{n[14], n[15], n[16]};
    if (name == n[0]) {
        captions("In data :", "");
        showSingleDate();
        hide({DBcb_Per, DBTx_Sapt, DBtx_Marca, DBtx_DescFaza});
    } else if (interval.contains(name)) {
        captions("In perioada :", "");
        showInterval(true);
        hide({DBcb_Per, DBTx_Sapt, DBtx_Marca, DBtx_DescFaza});
    } else if (name == n[3]) {
        captions("In perioada :", "");
        lb_expFilt[2]->setText(QStringLiteral("Marca"));
        lb_expFilt[2]->setVisible(true);
        showInterval(true);
        DBMarca->setVisible(true);
        hide({DBcb_Per, DBTx_Sapt, DBtx_Marca, DBtx_DescFaza});
    } else if (tariffs.contains(name)) {
        captions("In perioada :", "");
        showInterval(true);
        hide({DBcb_Per, DBtx_Marca, DBtx_DescFaza});
    } else if (name == n[8] || name == n[9]) {
        const bool capacity = name == n[8];
        captions("In perioada :", capacity ? "Marca :" : "Descriere faza :");
        // Starts these lists on period 0. The direct call below lays out the date row even if
        // setting the same ID again raises no Change signal.
        DBcb_Per->setID(Value(int32_t(0)));
        DBcb_Per->setVisible(true);
        onPeriodChanged();
        lb_lin->setVisible(true);
        if (capacity) {
            DBtx_Marca->setVisible(true);
            hide({DBtx_DescFaza});
        } else {
            // Lines the box up with the right edge of DBtx_Marca. QRect::right() is the last pixel
            // inside the box, hence the + 1 to reach the edge before the width is taken off.
            DBtx_DescFaza->move(DBtx_Marca->geometry().right() + 1 - DBtx_DescFaza->width(), DBtx_DescFaza->y());
            DBtx_DescFaza->setVisible(true);
            hide({DBtx_Marca});
        }
    } else {
        captions("", "");
        hide({lb_lin, DBcb_Per, DBTx_Sapt, TxDt_Interval[0], TxDt_Interval[1], DBtx_Marca, DBtx_DescFaza});
        // Leaves the date boxes enabled although hidden, so a computed period chosen earlier does
        // not keep them locked.
        for (zenthor::TextDate* d : TxDt_Interval) d->setEnabled(true);
    }
}

// Takes both dates as year-month-day text and leaves both boxes disabled whatever they were
// before, so it suits computed intervals and not typed ones.
void ListPanel::setDates(const QString& first, const QString& last) {
    for (int i = 0; i < 2; ++i) {
        TxDt_Interval[size_t(i)]->setEnabled(true);
        TxDt_Interval[size_t(i)]->setCDateYMD(i == 0 ? first : last);
        TxDt_Interval[size_t(i)]->setEnabled(false);
    }
}

void ListPanel::onPeriodChanged() {
    // Until the month data is initialised the layout and the dates stay as they are.
    if (!Month().initialised) return;
    const Value id = DBcb_Per->ID();
    // An empty choice becomes -1, which matches none of the periods below and so changes nothing.
    const int code = id.isNull() || id.isEmpty() ? -1 : id.toInt32();
    if (code == 0) {
        showSingleDate();
        const corvalt::Date today = corvalt::Date::today();
        TxDt_Interval[0]->setCDateYMD(QStringLiteral("%1/%2/%3")
                                          .arg(today.year(), 4, 10, QLatin1Char('0'))
                                          .arg(today.month(), 2, 10, QLatin1Char('0'))
                                          .arg(today.day(), 2, 10, QLatin1Char('0')));
        DBTx_Sapt->setVisible(false);
    } else if (code == 1) {
        // The week box has to be shown before onWeekLeft runs, because that method returns at once
        // while the box is hidden.
        DBTx_Sapt->setVisible(true);
        showInterval(false);
        onWeekLeft();
    } else if (code == 2) {
        DBTx_Sapt->setVisible(false);
        showInterval(false);
        const ListContext& ctx = Library();
        // The last day is the first plus the month's length less one: 1 February 2024 plus 28 days
        // is the 29th. If the context holds no valid year and month, the dates already in the
        // boxes remain.
        const QDate first(ctx.GCf_A_s, ctx.GCf_L_s, 1);
        if (first.isValid())
            setDates(first.toString(Qt::ISODate), first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate));
    }
}

void ListPanel::onWeekLeft() {
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the panel is not yet on screen, and the week would then not be worked out.
    if (DBTx_Sapt->isHidden()) return;
    const qint64 n = corvalt::plugins::listcore::LeadingNumber(DBTx_Sapt->Text());
    // Week 1 adds no days. Week 3 of 2024 adds 14 to Monday 1 January and gives 15 to 21 January.
    // An invalid year stays invalid through the additions and is caught by the next line.
    const QDate monday = firstMonday(Library().GCf_A_s).addDays((n - 1) * 7);
    if (!monday.isValid()) return;
    setDates(monday.toString(Qt::ISODate), monday.addDays(6).toString(Qt::ISODate));
}

void ListPanel::FocusMoved(QWidget* old, QWidget* now) {
    if (!DBTx_Sapt) return;  // the panel is not built yet
    // A child widget of the box counts as the box, so focus passing between its own parts does not
    // recompute the week. A null widget counts as outside, so the focus leaving the application
    // does.
    auto within = [](QWidget* w, QWidget* box) { return w && (w == box || box->isAncestorOf(w)); };
    if (within(old, DBTx_Sapt) && !within(now, DBTx_Sapt)) onWeekLeft();
}

void ListPanel::ExecLog(const QString& text) {
    const ListContext& ctx = Library();
    QString folder;
    // The workspace's folder comes first and the host variable is only the fallback. One slash is
    // added at the end if needed, because the log path is built by plain joining.
    if (ctx.pAxZorvexWorkSpace) ctx.pAxZorvexWorkSpace->GetHostFolder(folder);
    if (folder.isEmpty()) folder = hostText("CORV_path").trimmed();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // Set before the checks below, so the member holds a path even when nothing is written; with
    // no folder that path is relative.
    execLogFilePath_ = folder + QStringLiteral("Log/exec_corv.log");
    // Without a host folder there is no trace: the working folder may be anything.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return;
    // Tracing must not disturb the caller, so an exception in here is swallowed and the record is
    // dropped.
    try {
        const corvalt::Date now = corvalt::Date::now();
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        now.ymd(y, mo, d);
        now.hms(h, mi, s);
        // The parts are not padded, as in 2024-3-5 9:7:2. The text is joined on after the arg()
        // calls, so a percent sign in it is not taken for a place marker.
        const QString record = QStringLiteral("/*%1-%2-%3 %4:%5:%6 Corvalt */\n")
                                   .arg(y)
                                   .arg(mo)
                                   .arg(d)
                                   .arg(h)
                                   .arg(mi)
                                   .arg(s) +
                               text + QLatin1Char('\n');
        // Creates the Log folder with its missing parents, and does nothing if it is already
        // there.
        QDir().mkpath(folder + QStringLiteral("Log"));
        // In one write, whole beside the program's own records, within the file's bound.
        modApp::AppendTraceRecords(execLogFilePath_, modApp::DiagnosticBytes(record, execLogFilePath_));
    } catch (...) {
    }
}

}  // namespace corvalt::plugins::quillar929
