// The statistical list window, opened through the dispatcher with idLsStatis and
// driven with keys (the types it offers, what each type shows, the filters and
// their pickers), the dispatcher with its filter and order clauses, and the common
// frame of the lists, shown through a two-column list that only these tests join
// to the dispatcher.
//
// The list fixture's employees of May 2024 that the lists see (active, numbers up
// to the vacant limit), by payment commission and work place, by name:
//   commission 1: Atelier (1) Dobre Elena 7, Enache Vlad 10, Popescu Ion 1;
//                 Birou (2) Georgescu Dan 12, Ionescu Maria 2, Stan Gheorghe 6;
//                 Depozit (3) Radu Mihai 8;
//   commission 2: Atelier Vasilescu Dan 3; Birou Toma Ilie 9; Depozit Marin Ana 5.
// Lungu Petru 11 is inactive and 9001 a vacant post. April 2024 (archived) holds
// 1, 2 (commission 1) and 3, 5 (commission 2). The grants: "operator" sees work
// place 1, "o'brien" work place 2.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "codes/RezBase.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/frmC_CfgLstStatis.h"
#include "setup/CfgControls.h"
#include "lists/modLsStatis.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/lists_support.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "shell/frmC_Tabulor.h"

namespace statistest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// What the list output window showed when its preview came up.
struct Shown {
    int previews = 0;
    QString cells;      // the kit's cell dump
    QStringList rows;   // rows 3 on: "<col 1>|<col 2> [<bottom line of col 1><of col 2>]"
    bool outputGone = false;  // the output window was unloaded after the list
};

QChar lineMark(const corvalt::print::TabulorGrid& g, int r, int c) {
    const int w = g.sheet().style(r, c).border[corvalt::print::SideBottom].width;
    return w == 2 ? QLatin1Char('=') : w == 1 ? QLatin1Char('-') : QLatin1Char('.');
}

QStringList rowsOf(const corvalt::print::TabulorGrid& g) {
    QStringList out;
    for (int r = 3; r <= g.GetRowCount(); ++r)
        out << g.GetCellValue(r, 1) + QLatin1Char('|') + g.GetCellValue(r, 2) + QStringLiteral(" [") +
                   lineMark(g, r, 1) + lineMark(g, r, 2) + QLatin1Char(']');
    return out;
}

// The two-column list of the tests: the running number and the name, a count per
// group, the frame's group rows. Joined to the dispatcher as type 5.
class TwoColumns : public modLsStatis::ListFrame {
public:
    explicit TwoColumns(QString sql = QString()) : ListFrame(5), sql_(std::move(sql)) {
        commissionHeader = {1, 2, 0, false};
        workPlaceHeader = {1, 2, 0, false};
        workPlaceTotal = {1, 1, 0, false};
        commissionTotal = {1, 1, 0, false};
        grandTotal = {1, 1, 0, false};
    }
    QString Sql() const override {
        if (!sql_.isEmpty()) return sql_;
        const QString a = InArh ? QStringLiteral("Arh") : QString();
        return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Lm.Den_LocM,Ps.Marca,Ps.Nume_Pren FROM p%1Corvalt Ps,"
                              "p%1Extensii Ex,p%1LocMunca Lm,p%1Person Pn WHERE Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND "
                              "Ps.Luna=%4 AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND "
                              "Ex.Luna=Ps.Luna AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND "
                              "Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca")
                   .arg(a)
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s) +
               (InArh ? QStringLiteral(" AND Pn.Anul=Ps.Anul AND Pn.Luna=Ps.Luna") : QString()) +
               QStringLiteral(" AND Ps.Marca<=9000 AND Ps.InAct=0") + modLsStatis::AccessWhere() +
               QLatin1Char(' ') + modLsStatis::GetExtraWhere() + QLatin1Char(' ') + modLsStatis::GetOrderBy();
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordset-ului RcsProba"); }

protected:
    void Captions() override {
        grid()->InsertCols(grid()->GetColCount() + 1, 2);
        grid()->InsertRows(grid()->GetRowCount() + 1, 2);
        grid()->SetCellValue(1, 1, QStringLiteral("Nr."));
        grid()->SetCellValue(1, 2, QStringLiteral("Nume"));
    }
    QString Title() const override { return QStringLiteral("Lista de proba"); }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        grid()->SetCellValue(row, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    }
    std::vector<double> Values(stravon::DBRecordset&) override { return {1.0}; }
    void TotalCells(int row, const std::vector<double>& sums) override {
        grid()->SetCellValue(row, 2, modLsStatis::CountText(sums.empty() ? 0 : sums[0]));
    }

private:
    QString sql_;
};

class StatisTest : public liststest::HostedListTest {
protected:
    void SetUp() override {
        liststest::HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::UseListConfiguration();
        GCf_TipContr = QStringLiteral("0-Nedeterminat;1-Determinat");
        GCf_ParticConc = Value(int32_t(0));
        GCf_AntetLinia = {};
        GCf_Semn = {};
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsStatis"), 10);
    }
    void TearDown() override {
        modLsStatis::RegisterBuilder(5, -1, {});
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kStatisWindowName))) delete w;
        QApplication::processEvents();
        GCf_ParticConc = Value(int32_t(0));
        GCf_AccLimLM = 0;
        AccesLM = true;
        liststest::HostedListTest::TearDown();
    }

    // The host's menu command; the window it left open, activated.
    lists::frmC_CfgLstStatis* openStatis() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idLsStatis"), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        auto* w = qobject_cast<lists::frmC_CfgLstStatis*>(
            modApp::WindowInstance(QLatin1String(lists::kStatisWindowName)));
        if (w) {
            QApplication::setActiveWindow(w);
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }
    template <class T = QWidget>
    static T* in(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static fernholt::DBCheckBox* tick(QWidget* w, const QString& name) { return in<fernholt::DBCheckBox>(w, name); }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) { return in<fernholt::DBComboBox>(w, name); }
    static fernholt::DBTextBox* box(QWidget* w, const QString& name) { return in<fernholt::DBTextBox>(w, name); }
    static int id(QWidget* w, const QString& name) {
        const Value v = combo(w, name)->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toText().trimmed().toInt();
    }
    static bool shownOn(QWidget* w, const QString& name) { return !in(w, name)->isHidden(); }
    static QString levels(QWidget* w) {
        QString s;
        for (int i = 0; i < 4; ++i) s += QString::number(tick(w, QStringLiteral("x_Niv(%1)").arg(i))->Value());
        return s;
    }
    static QStringList codes(const QString& items) {
        QStringList out;
        for (const QString& item : items.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            out << item.section(QLatin1Char('-'), 0, 0).trimmed();
        return out;
    }
    // The list type as the clerk picks it from the combo.
    static void chooseType(QWidget* w, int code) {
        fernholt::DBComboBox* c = combo(w, QStringLiteral("DBcb_TipLista(0)"));
        const QStringList items = c->ListItems().split(QLatin1Char(';'));
        for (int i = 0; i < items.size(); ++i)
            if (items[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt() == code) {
                c->setListIndex(int16_t(i));
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no list type " << code;
    }
    static void chooseSubType(QWidget* w, int code) {
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(code)));
        QApplication::processEvents();
    }
    // The focus into a control's editor, as Tab puts it there.
    static void focus(QWidget* control) {
        QWidget* editor = setup::controls::Editor(control);
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << control->objectName().toStdString();
    }
    // A switch toggled with the space key.
    static void toggle(QWidget* w, const QString& name) {
        QWidget* inner = tick(w, name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    QString keyCaption(int fx) const {
        return workspace()->hotKeyVisible(fx) ? workspace()->hotKeyCaption(fx) : QString();
    }

    // Prints from the window as the print key does and keeps what the preview showed.
    Shown print(lists::frmC_CfgLstStatis* w) {
        Shown out;
        QPointer<frmC_Tabulor> output;
        wt::WindowWatch preview(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                ++out.previews;
                output = frm_Tabulor;
                if (frm_Tabulor) {
                    out.cells = liststesting::CellDump(*frm_Tabulor->xSgr_Lst1());
                    out.rows = rowsOf(*frm_Tabulor->xSgr_Lst1());
                }
                QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
            },
            wt::WindowWatch::Each);
        w->Print();
        QApplication::processEvents();
        out.outputGone = !frm_Tabulor && !output;
        return out;
    }
    // The tests' list joined as type 5, run with the window's choices.
    Shown printTwoColumns(lists::frmC_CfgLstStatis* w, const QString& sql = QString()) {
        modLsStatis::RegisterBuilder(5, -1, [sql](int) { TwoColumns(sql).Run(); });
        chooseType(w, 5);
        return print(w);
    }
};

// ---- the window

TEST_F(StatisTest, OpensThroughTheMenuWithTheTypesOfTheUnitAndTheUser) {
    struct Case {
        const char* name;
        int edition;
        bool right;
        int leaveRule;
        QStringList types;
        int selected;  // -1: none
    };
    const Case cases[] = {
        {"plain unit, no right", 0, false, 0,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "12", "13", "14", "15"}, 0},
        {"with the pay-history right", 0, true, 0,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "253", "254", "255", "256", "12", "13", "14", "15"}, 0},
        {"leave rule 6", 0, false, 6,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, 0},
        // Edition 252 keeps the lists every unit gets after its own two.
        {"edition 252, right and rule 6", 252, true, 6, {"1", "2", "11", "12", "13", "14", "15"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_ModCReal = Value(int32_t(c.edition));
        GCf_ParticConc = Value(int32_t(c.leaveRule));
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), c.right ? 4 : 0);
        lists::frmC_CfgLstStatis* w = openStatis();
        ASSERT_TRUE(w);
        EXPECT_EQ(codes(combo(w, QStringLiteral("DBcb_TipLista(0)"))->ListItems()), c.types);
        EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(0)")), c.selected);
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(StatisTest, OpensOnTheFirstTypeWithItsDesignValues) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Configurare liste statistice - SC Test SRL"));
    EXPECT_EQ(in<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_TipLista(0)")).toText(), QStringLiteral("Concedii odihna planificate"));
    EXPECT_TRUE(in(w, QStringLiteral("DBcb_TipLista(1)"))->isHidden());
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Neimplementat"));
    EXPECT_EQ(levels(w), QStringLiteral("1111"));
    EXPECT_TRUE(c.Value(QStringLiteral("opt_Pag(1)")).toBool());
    EXPECT_EQ(c.Text(QStringLiteral("dbtx_margS")), QStringLiteral("60"));
    EXPECT_EQ(c.Text(QStringLiteral("dbtx_margJ")), QStringLiteral("30"));
    EXPECT_EQ(c.Text(QStringLiteral("DBtx_LuniCum")), QStringLiteral("1"));
    EXPECT_EQ(id(w, QStringLiteral("DBcb_BzCalc")), 0);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_Font")), 0);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_DimFont")), 2);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_Spat")), 0);
    for (const char* none : {"DBcb_TipAnga", "DBcb_TipContr", "DBcb_SSect", "DBcb_Functia"})
        EXPECT_EQ(id(w, QLatin1String(none)), -1) << none;
    for (const char* closed : {"DBtx_CoSF", "DBtx_LocM", "DBcb_TipAnga", "DBcb_TipContr", "DBcb_SSect", "DBtx_xMarca",
                               "DBcb_Functia"})
        EXPECT_FALSE(c.Enabled(QLatin1String(closed))) << closed;
    // Type 0 shows the sub-section row, hides the function row and the range.
    EXPECT_TRUE(shownOn(w, QStringLiteral("DBcb_SSect")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBcb_Functia")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBtx_Marca(0)")));
    EXPECT_TRUE(shownOn(w, QStringLiteral("DBtx_xMarca")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("m_DeLa")));
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    EXPECT_EQ(keyCaption(7), QString());
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    EXPECT_EQ(workspace()->statusText(),
              QStringLiteral("Incarcarea machetei de configurare liste statistice finalizata..."));
    EXPECT_FALSE(zhost->busy());
    // The host variables the window lends.
    GCf_ZiNorm = 21;
    EXPECT_EQ(w->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 21);
    EXPECT_TRUE(w->GetValue(QStringLiteral("GCf_Alta")).isEmpty());
    // A second menu command shows the same window.
    EXPECT_EQ(openStatis(), w);
    // F10 closes it, and the next command makes a new one.
    const QPointer<lists::frmC_CfgLstStatis> open(w);
    focus(combo(w, QStringLiteral("DBcb_TipLista(0)")));
    wt::key(Qt::Key_F10);
    EXPECT_TRUE(!open || !open->isVisible());
}

TEST_F(StatisTest, EachTypeShowsItsRowsAndPresets) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    GCf_ParticConc = Value(int32_t(6));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        int type;
        const char* subTypes;
        bool subShown;
        const char* levels;
        bool portrait;
        // shown: sub-section, function, one employee, range, work place, order, levels, period start, months
        const char* rows;
        const char* marcaCaption;
        const char* firstBreak;
    };
    const Case cases[] = {
        {0, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
        {5, "0-Neimplementat", false, "1111", true, "001011100", "Marca :", "Fiecare loc de munca"},
        {0, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
        {2, "0-Zile ult. 12 luni;1-Detaliat", true, "1111", false, "001011100", "Marca :", "Fiecare loc de munca"},
        {11, "0-Zile ult. 12 luni;1-Detaliat", false, "1000", true, "001011100", "Marca :", "Fiecare loc de munca"},
        {253, "0-Procentuale;1-Periodice;2-Suma fixa", true, "1111", true, "001011101", "Marca :",
         "Fiecare loc de munca"},
        {254, "0-neimplementat", false, "1111", false, "110110011", "Intre marcile :", "Fiecare persoana"},
        {256, "0-neimplementat", false, "1111", false, "100100001", "Intre marcile :", "Fiecare persoana"},
        {15, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(w, c.type);
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QLatin1String(c.subTypes));
        EXPECT_EQ(shownOn(w, QStringLiteral("DBcb_TipLista(1)")), c.subShown);
        EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(1)")), 0);
        EXPECT_EQ(levels(w), QLatin1String(c.levels));
        EXPECT_EQ(WindowControls(w).Value(QStringLiteral("opt_Pag(0)")).toBool(), c.portrait);
        QString rows;
        const char* const names[] = {"DBcb_SSect", "DBcb_Functia", "DBtx_xMarca", "DBtx_Marca(0)", "DBtx_LocM",
                                     "fr_Ord",     "fr_Niv",       "m_DeLa",      "DBtx_LuniCum"};
        for (const char* n : names) rows += shownOn(w, QLatin1String(n)) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(rows, QLatin1String(c.rows));
        EXPECT_EQ(in<QLabel>(w, QStringLiteral("lb_xMarca"))->text(), QLatin1String(c.marcaCaption));
        EXPECT_EQ(tick(w, QStringLiteral("x_SaltSemn(0)"))->Caption(), QLatin1String(c.firstBreak));
    }
}

}  // namespace
}  // namespace statistest
