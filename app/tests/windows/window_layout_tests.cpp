// The windows a clerk meets in his first two months, each as he has it before him (an
// employee shown where the window shows one), on the screen of the run (1366 x 768,
// and 1600 x 1000 in the second run of these cases): no box drawn over a caption, no
// caption cut, and the texts the window must show whole (a name with diacritics, the
// longest remark of the calendar) whole in their boxes and columns. A picture of each
// is saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <functional>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "month/frmC_InitLuna.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HostData.h"
#include "platform/print/CellPainter.h"
#include "platform/print/Sheet.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/wfMsgBox.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/FiscalCode.h"
#include "platform/value/Iban.h"
#include "platform/widgets/testing/Answers.h"
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include "app/tests/windows/ProgramTest.h"

namespace corvalt::app {

namespace wt = corvalt::widgets::testing;

namespace {

QString picturePath(const QString& name) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
    return corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS", "/layout-") + name +
           QStringLiteral("-%1x%2.png").arg(screen.width()).arg(screen.height());
}

QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The widgets the clerk types into or reads a value from.
bool isBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const fernholt::DBTextBox*>(w) || qobject_cast<const fernholt::DBComboBox*>(w);
}

// Every visible box whose place overlaps a visible caption of the window (neither
// inside the other), one line each.
QStringList boxesOverCaptions(const QWidget* window) {
    QStringList faults;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QWidget* box : window->findChildren<QWidget*>()) {
        if (!box->isVisible() || !isBox(box) || box->size().isEmpty()) continue;
        // A box inside another box (the line edit of a bound text box) is the outer one's.
        bool inner = false;
        for (QWidget* p = box->parentWidget(); p && p != window; p = p->parentWidget())
            if (isBox(p)) inner = true;
        if (inner) continue;
        for (QLabel* label : labels) {
            if (!label->isVisible() || label->text().trimmed().isEmpty() || box->isAncestorOf(label)) continue;
            // The parts of a control that places them itself (a number box's mark).
            if (label->parentWidget() == box->parentWidget() && !label->parentWidget()->layout()) continue;
            const QRect drawn = onScreen(label).intersected(
                QRect(label->mapToGlobal(label->contentsRect().topLeft()),
                      QSize(std::min(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())),
                            label->contentsRect().height())));
            if (drawn.intersects(onScreen(box)))
                faults << QStringLiteral("%1 lies over the caption %2 \"%3\"")
                              .arg(box->objectName(), label->objectName(), label->text());
        }
    }
    return faults;
}

// Every caption "lb_<name>" whose box "DBtx_<name>" does not stand beside it: the
// box's line to the right of the caption's text and its middle at the height of the
// text's middle (a quarter of a line apart at most).
QStringList boxesNotBesideCaptions(const QWidget* window) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->objectName().startsWith(QLatin1String("lb_")))
            continue;
        auto* box = window->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_") + label->objectName().mid(3));
        if (!box || !box->isVisible()) continue;
        const QWidget* line = box->getTextBox();
        const QRect text = onScreen(label);
        const QRect at = onScreen(line);
        const int apart = std::abs(at.center().y() - text.center().y());
        const int textRight = text.left() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(label->text());
        if (apart > label->fontMetrics().height() / 4 || at.left() < textRight)
            faults << QStringLiteral("%1 at %2,%3 is not beside its caption \"%4\" at %5,%6 (%7 px apart in height)")
                          .arg(box->objectName())
                          .arg(at.left())
                          .arg(at.center().y())
                          .arg(label->text())
                          .arg(textRight)
                          .arg(text.center().y())
                          .arg(apart);
    }
    return faults;
}

// The captions cut by their label's width.
QStringList cutCaptions(const QWidget* window) {
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() && !label->wordWrap() &&
            label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut << QStringLiteral("%1 \"%2\" %3 wide, its text %4")
                       .arg(label->objectName(), label->text())
                       .arg(label->contentsRect().width())
                       .arg(label->fontMetrics().horizontalAdvance(label->text()));
    return cut;
}

// Whether the text box shows its whole text.
QString cutText(const QWidget* window, const char* name) {
    auto* box = window->findChild<fernholt::DBTextBox*>(QLatin1String(name));
    if (!box) return QStringLiteral("no box %1").arg(QLatin1String(name));
    auto* edit = qobject_cast<QLineEdit*>(box->getTextBox());
    if (!edit) return QStringLiteral("%1 has no line").arg(QLatin1String(name));
    const int need = edit->fontMetrics().horizontalAdvance(edit->text());
    // The room a line edit gives its text: its width less its frame and its margins.
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins m = edit->textMargins();
    const int width = room.width() - m.left() - m.right() - 4;
    if (need <= width) return QString();
    return QStringLiteral("%1 \"%2\" needs %3, has %4").arg(QLatin1String(name), edit->text()).arg(need).arg(width);
}

using WindowLayoutTest = ProgramTest;

wfForm* openWindow(host::ZorvexHost* host, const char* id, const char* name) {
    host->data()->SetRights(host->user().account, QLatin1String(id), 14);
    modApp::RunAction(corvalt::Value(int32_t(3)), QLatin1String(id), QString(), 14, 0);
    wfForm* w = nullptr;
    (void)QTest::qWaitFor([&] { return (w = wt::shownWindow<wfForm>(QLatin1String(name))) != nullptr; }, wt::kWaitMs);
    return w;
}

// Types the employee's number into the window's number box and leaves it.
void showEmployee(wfForm* w, int marca) {
    auto* box = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
    ASSERT_TRUE(box);
    auto* edit = box->getTextBox();
    QApplication::setActiveWindow(w);
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit, QString::number(marca));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
}

// The tick boxes of the window's shown group whose caption is narrower than its text,
// or reaches past the group that holds it.
QStringList cutTicks(const QWidget* window) {
    QStringList cut;
    for (auto* tick : window->findChildren<fernholt::DBCheckBox*>()) {
        if (!tick->isVisible() || tick->Caption().isEmpty()) continue;
        auto* inner = tick->findChild<QCheckBox*>();
        if (!inner) continue;
        const int need = inner->sizeHint().width();
        const QWidget* group = tick->parentWidget();
        const int groupRight = group->contentsRect().right();
        const int right = tick->mapTo(group, QPoint(inner->x() + need - 1, 0)).x();
        if (inner->width() < need || right > groupRight)
            cut << QStringLiteral("%1 \"%2\" %3 wide, its text %4, to %5 of %6")
                       .arg(tick->objectName(), tick->Caption())
                       .arg(inner->width())
                       .arg(need)
                       .arg(right)
                       .arg(groupRight);
    }
    return cut;
}

// The texts of the pay sheet's identification panel cut by their cell: a text wider
// than its cell, or than the cells it is spread over, less the cell's margins.
QStringList cutIdentCells(const QWidget* window) {
    QStringList cut;
    auto* grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xGridFisaSal"));
    if (!grid) return {QStringLiteral("no identification panel")};
    const corvalt::print::Sheet& sheet = grid->sheet();
    for (int r = 1; r <= grid->GetRowCount(); ++r)
        for (int c = 1; c <= grid->GetColCount(); ++c) {
            const QString text = sheet.displayText(r, c);
            if (text.trimmed().isEmpty()) continue;
            int c1 = c, c2 = c;
            if (const corvalt::print::Span* span = sheet.spanAt(r, c)) {
                if (span->r1 != r || span->c1 != c) continue;
                c1 = span->c1;
                c2 = span->c2;
            }
            int room = 0;
            for (int k = c1; k <= c2; ++k) room += grid->GetColWidth(k);
            const double need =
                corvalt::print::textWidth(corvalt::print::styleFont(sheet.style(r, c)), text) +
                2 * corvalt::print::CellPainter::kPadX;
            if (need > room)
                cut << QStringLiteral("%1,%2 \"%3\" needs %4, has %5")
                           .arg(r)
                           .arg(c)
                           .arg(text)
                           .arg(need)
                           .arg(room);
        }
    return cut;
}

// The cases: the window, how the clerk has it, the boxes whose text is read whole and
// the window's own texts read whole.
struct Case {
    const char* id;
    const char* window;
    std::function<void(wfForm*)> prepare;
    std::vector<const char*> whole;
    std::function<QStringList(const QWidget*)> cut = [](const QWidget*) { return QStringList(); };
};

// A desktop's theme gives the widgets its own font as they are polished, larger than
// the program's first one: the windows' texts are read whole in both.
struct Theme {
    const char* name;
    const char* sheet;
};
const Theme kThemes[] = {{"", ""}, {"-theme", "QWidget { font-size: 11pt; }"}};

// Chooses the entry of the general parameters' group list.
void chooseGroup(wfForm* w, const QString& entry) {
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ls_SelPG"));
    ASSERT_TRUE(list);
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.front());
    QApplication::processEvents();
}

TEST_F(WindowLayoutTest, EachBoxStandsBesideItsCaptionAndTheTextsAreWhole) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    // The employee with the longest name of the issue, its letters with diacritics, at
    // the work place of the clerk.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Ștefănescu Țâru' WHERE Cod_Unit=%1 AND Marca=%2")
                        .arg(fixture::kUnit)
                        .arg(fixture::kMarcaPopescu));
    DBConn->Execute(
        QStringLiteral("UPDATE pLocMunca SET Den_LocM='Atelier productie mecanica' WHERE Cod_Unit=%1 AND "
                       "Cod_LocM=(SELECT Cod_LocM FROM pCorvalt WHERE Cod_Unit=%1 AND Marca=%2 AND "
                       "Anul=pLocMunca.Anul AND Luna=pLocMunca.Luna)")
            .arg(fixture::kUnit)
            .arg(fixture::kMarcaPopescu));
    const Case cases[] = {
        {"idAvaPrem",
         "frmC_Avans",
         [](wfForm* w) { showEmployee(w, fixture::kMarcaPopescu); },
         {"DBtx_Nume", "DBtx_TipAnga", "DBtx_Retea", "DBtx_TipCon", "DBtx_LocM", "DBtx_Func"}},
        {"idDaSal", "frmC_DaSal", [](wfForm* w) { showEmployee(w, fixture::kMarcaPopescu); }, {"DBtx_NuPre"}},
        {"idConsArh", "frmC_SelLuna", [](wfForm*) {}, {}},
        {"idCfgPG",
         "frmC_CfgPG",
         [](wfForm* w) { chooseGroup(w, QStringLiteral("Procente foi boala")); },
         {},
         cutTicks},
        {"idFisaSal",
         "frmC_FisaSal",
         [](wfForm* w) { showEmployee(w, fixture::kMarcaPopescu); },
         {},
         cutIdentCells},
    };
    const QString sheet = qApp->styleSheet();
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        qApp->setStyleSheet(QLatin1String(theme.sheet));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            wfForm* w = openWindow(session.host.get(), c.id, c.window);
            ASSERT_TRUE(w);
            const wt::AnswerScope boxes(walkAnswer);
            c.prepare(w);
            QApplication::processEvents();
            w->grab().save(picturePath(QLatin1String(c.id) + QLatin1String(theme.name)));
            EXPECT_TRUE(boxesOverCaptions(w).isEmpty())
                << boxesOverCaptions(w).join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(boxesNotBesideCaptions(w).isEmpty())
                << boxesNotBesideCaptions(w).join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(cutCaptions(w).isEmpty()) << cutCaptions(w).join(QStringLiteral("; ")).toStdString();
            for (const char* name : c.whole) {
                const QString cut = cutText(w, name);
                EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
            }
            EXPECT_TRUE(c.cut(w).isEmpty()) << c.cut(w).join(QStringLiteral("; ")).toStdString();
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    qApp->setStyleSheet(sheet);
}

// The program's message box over a window, as the clerk sees it: the rule stands under
// the whole message (one line or several, and the icon beside it), the detail under
// the rule, the buttons
// under the detail, in the font the box draws its texts in.
TEST_F(WindowLayoutTest, TheMessageBoxRuleStandsUnderTheWholeMessage) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    wfForm* owner = openWindow(session.host.get(), "idConsArh", "frmC_SelLuna");
    ASSERT_TRUE(owner);
    const wt::RealDialogs real;
    const struct {
        const char* name;
        QString message;
        QString detail;
    } boxes[] = {
        {"short", QStringLiteral("Intrebare"), QStringLiteral("Atentie, anul si luna de start nu vor mai putea fi modificate")},
        {"long", QStringLiteral("Sigur initializati unitatea pentru anul : 2026, luna : 12. Confirmati ?"),
         QStringLiteral("Atentie, anul si luna de start nu vor mai putea fi modificate")},
        // The questions of the unit's window about an account and a fiscal code typed.
        {"iban",
         corvalt::IbanCheckFailed(QStringLiteral("Cont (banca unitatii)"),
                                  QStringLiteral("RO30INGB744707085270273")) +
             QStringLiteral(" Doriti sa salvati asa cum ati introdus?"),
         QString()},
        {"fiscal",
         corvalt::FiscalCodeCheckFailed(QStringLiteral("18547291")) +
             QStringLiteral(" Doriti sa salvati asa cum ati introdus?"),
         QString()},
        // A message of two lines, each shorter than the box.
        {"two-lines", QStringLiteral("Exista CM de tip 01 din acelasi episod de boala!\r\nContinuati ?"),
         QStringLiteral("Verificati procentele foilor de boala")},
    };
    const QString sheet = qApp->styleSheet();
    for (const Theme& theme : kThemes)
        for (const auto& b : boxes) {
            SCOPED_TRACE(theme.name);
            SCOPED_TRACE(b.name);
            qApp->setStyleSheet(QLatin1String(theme.sheet));
            int ruleTop = -1, messageBottom = 0, detailTop = 0, detailBottom = 0, buttonsTop = 0;
            const wt::WindowWatch look(
                [] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                [&](QWidget* box) {
                    QApplication::processEvents();
                    box->grab().save(picturePath(QStringLiteral("msgbox-") + QLatin1String(b.name) +
                                                 QLatin1String(theme.name)));
                    auto* msg = box->findChild<QLabel*>(QStringLiteral("lblMsg"));
                    auto* rule = box->findChild<QFrame*>(QStringLiteral("frSep"));
                    auto* detail = box->findChild<QLabel*>(QStringLiteral("lblDescriere"));
                    const auto drawn = [](QLabel* l) {
                        return l->text().isEmpty()
                                   ? 0
                                   : l->fontMetrics()
                                         .boundingRect(QRect(0, 0, l->contentsRect().width(), 1 << 20),
                                                       Qt::TextWordWrap, l->text())
                                         .height();
                    };
                    // Where the label draws its text: centred in its height.
                    const auto textBottom = [&](QLabel* l) { return l->y() + (l->height() + drawn(l)) / 2; };
                    messageBottom = textBottom(msg);
                    // The icon beside the message is the message's too.
                    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("imgBox"));
                        icon && !icon->pixmap().isNull())
                        messageBottom = std::max(messageBottom, icon->y() + icon->height());
                    ruleTop = rule->y();
                    detailTop = detail->y() + (detail->height() - drawn(detail)) / 2;
                    detailBottom = textBottom(detail);
                    buttonsTop = box->findChild<QPushButton*>(QStringLiteral("cmdBox"))->y();
                    QWidget* f = QApplication::focusWidget();
                    QTest::keyClick(f ? f : box, Qt::Key_F10);
                });
            wfCommon::MsgBoxEx(b.message, b.detail, 292);
            ASSERT_EQ(look.acted(), 1);
            EXPECT_GE(ruleTop, messageBottom);
            EXPECT_GT(detailTop, ruleTop);
            EXPECT_LE(detailBottom, buttonsTop);
        }
    qApp->setStyleSheet(sheet);
    owner->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Parametrii lunii", opened from the menu as the clerk does (a modal window): its
// title names it as the menu does, apart from the general parameters' "Configurare
// parametri generali", and is read whole; no caption cut.
TEST_F(WindowLayoutTest, TheMonthParametersWindowIsTitledByItsName) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    session.host->data()->SetRights(session.host->user().account, QStringLiteral("idCfgPL"), 14);
    QString title;
    QStringList cut;
    int titleRoom = 0, width = 0;
    const wt::AnswerScope boxes(walkAnswer);
    wt::WindowWatch look([] { return wt::shownWindow<wfForm>(QStringLiteral("frmC_CfgPL")); },
                         [&](QWidget* w) {
                             QApplication::processEvents();
                             w->grab().save(picturePath(QStringLiteral("idCfgPL")));
                             title = w->windowTitle();
                             cut = cutCaptions(w);
                             titleRoom = w->fontMetrics().horizontalAdvance(title);
                             width = w->width();
                             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                                             Qt::Key_F10);
                         });
    modApp::RunAction(corvalt::Value(int32_t(3)), QStringLiteral("idCfgPL"), QString(), 14, 0);
    ASSERT_TRUE(look.waitActed());
    EXPECT_TRUE(
        title.startsWith(QStringLiteral(" Parametrii lunii - Configurare parametri generali de calcul - ")))
        << title.toStdString();
    EXPECT_GE(width, titleRoom) << title.toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The closing's calendar of January 2027, the clerk's second month: its remarks
// column holds "Duminica - Unirea Principatelor" (24 January) whole, no caption cut.
TEST_F(WindowLayoutTest, TheCalendarShowsItsRemarksWhole) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    const wt::AnswerScope boxes(walkAnswer);
    QPointer<month::frmC_InitLuna> w = new month::frmC_InitLuna();
    ASSERT_TRUE(w->Init(2027, 1, false, false));
    w->show();
    w->FitToScreen();
    QApplication::processEvents();
    w->grab().save(picturePath(QStringLiteral("calendar-2027-01")));
    auto* grid = w->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Zile"));
    ASSERT_TRUE(grid);
    const auto obs = grid->GetColumnForField(QStringLiteral("Obs"));
    ASSERT_TRUE(obs);
    EXPECT_GE(double(obs->Width()), grid->hFlex()->TextWidth(QStringLiteral("Duminica - Unirea Principatelor")));
    EXPECT_TRUE(cutCaptions(w).isEmpty()) << cutCaptions(w).join(QStringLiteral("; ")).toStdString();
    w->close();
    delete w.data();
}

}  // namespace

}  // namespace corvalt::app
