// The debt-list window, opened through the dispatcher with idLsDato, and its lists
// per employee, per beneficiary and per debt type, printed from it.
//
// The debts of May 2024 written here over the list fixture (unit 1):
//   debt types 1 "Chirie", 2 "Imprumut CAR", 3 "Pensie alimentara";
//   beneficiaries 10 "CAR Unirea" (represents "rate imprumut", bank "BCR", branch
//   "Sector 1", account "RO12RNCB0001") and 20 "Primaria Sector 2" (represents
//   "chirii", no bank, branch or account);
//   A  Popescu Ion (1, work place 1 Atelier), type 2, seq 1, ben. 10, kind 2, "C1" 15.01.2024,
//      owed 1000, paid 400, planned 100, withheld 100;
//   B  Popescu Ion (1), type 1, seq 2, ben. 10, kind 0, "C2" 01.02.2024, 500, 50, 50, 30
//      (his second debt to the same beneficiary);
//   C  Stan Gheorghe (6, work place 2 Birou), type 3, seq 1, ben. 20, kind 7, "S1" 01.12.2023,
//      2000, 200, 200, 250 (more withheld than planned);
//   D  Dobre Elena (7, work place 1), type 2, seq 1, ben. 10, kind 1, "D1" 10.03.2024, 300, 0, 60, 60;
//   and one debt each for the inactive Lungu (11) and the vacant post 9001, never listed.
// April 2024 (archived) has the type 9 "Rata arhiva", the beneficiary 90 "Banca arhiva"
// and the sub-section 5 "Sectie arhiva".
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDate>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "codes/RezBase.h"
#include "lists/debts/frmC_CfgLstDato.h"
#include "lists/debts/modLsDato.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/DBUtils.h"
#include "shell/wfZorvexInterface.h"


namespace corvalt::lists::datotest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

void PopulateDebts() {
    const char* const statements[] = {
        "DELETE FROM pDatorii WHERE Cod_Unit=1",
        "DELETE FROM pCodDat WHERE Cod_Unit=1",
        "DELETE FROM pBenDat WHERE Cod_Unit=1",
        "INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (1, 2024, 5, 1, 'Chirie'), "
        "(1, 2024, 5, 2, 'Imprumut CAR'), (1, 2024, 5, 3, 'Pensie alimentara')",
        "INSERT INTO pBenDat (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene, Den_DatB, Banca, Filiala, Cont) VALUES "
        "(1, 2024, 5, 10, 'CAR Unirea', 'rate imprumut', 'BCR', 'Sector 1', 'RO12RNCB0001'), "
        "(1, 2024, 5, 20, 'Primaria Sector 2', 'chirii', NULL, NULL, NULL)",
        "INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Cod_Dato, Secv, Cod_Bene, Tip_Dato, Doc_Dato, Data_Doc, "
        "Tot_Dato, Tot_Plat, Rata_Plan, Rata_Plat) VALUES "
        "(1, 2024, 5, 1, 2, 1, 10, 2, 'C1', '2024-01-15', 1000, 400, 100, 100), "
        "(1, 2024, 5, 1, 1, 2, 10, 0, 'C2', '2024-02-01', 500, 50, 50, 30), "
        "(1, 2024, 5, 6, 3, 1, 20, 7, 'S1', '2023-12-01', 2000, 200, 200, 250), "
        "(1, 2024, 5, 7, 2, 1, 10, 1, 'D1', '2024-03-10', 300, 0, 60, 60), "
        "(1, 2024, 5, 11, 1, 1, 20, 0, 'L1', '2024-01-01', 999, 0, 99, 99), "
        "(1, 2024, 5, 9001, 1, 1, 20, 0, 'V1', '2024-01-01', 999, 0, 99, 99)",
        "INSERT INTO pArhCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (1, 2024, 4, 9, 'Rata arhiva')",
        "INSERT INTO pArhBenDat (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene) VALUES (1, 2024, 4, 90, 'Banca arhiva')",
        "INSERT INTO pArhSSectii (Cod_Unit, Anul, Luna, Cod_SSec, Den_SSec) VALUES (1, 2024, 4, 5, 'Sectie arhiva')",
    };
    for (const char* s : statements) DBConn->Execute(QLatin1String(s));
}

// The text of the cell (row, col) in a cell dump ("" when it holds none).
QString cellOf(const QString& dump, int row, int col) {
    const QString head = QStringLiteral("R%1 C%2 ").arg(row).arg(col);
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(head)) continue;
        const qsizetype a = line.indexOf(QLatin1Char('|'));
        return line.mid(a + 1, line.lastIndexOf(QLatin1Char('|')) - a - 1);
    }
    return QString();
}

// The texts of a row from `from` to `to`, joined by "|".
QString rowOf(const QString& dump, int row, int from, int to) {
    QStringList out;
    for (int c = from; c <= to; ++c) out << cellOf(dump, row, c);
    return out.join(QLatin1Char('|'));
}

// The texts expected in a row from one column to another.
struct RowCells {
    int row;
    int from;
    int to;
    const char* cells;
};
template <size_t N>
void expectRows(const QString& dump, const RowCells (&rows)[N]) {
    for (const RowCells& r : rows) EXPECT_EQ(rowOf(dump, r.row, r.from, r.to), QLatin1String(r.cells)) << "row " << r.row;
}

int lastRowOf(const QString& dump) {
    int last = 0;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('R'))) last = std::max(last, line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt());
    return last;
}

class DatoTest : public structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsDato"), 10);
        liststesting::PopulateLists(*DBConn);
        PopulateDebts();
        GCf_InRon = 1;
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kDatoWindowName))) delete w;
        QApplication::processEvents();
        LsPageRows.reset();
        InArh = false;
        GCf_A_s = 2024;
        GCf_L_s = 5;
        StrucHostedTest::TearDown();
    }
    // The unit's signatures: "Director" over "Ion Pop" in the first column.
    static void signatures() {
        for (auto& side : GCf_Semn)
            for (Value& v : side) v = Value(QString());
        GCf_Semn[0][0] = Value(QStringLiteral("Director"));
        GCf_Semn[1][0] = Value(QStringLiteral("Ion Pop"));
    }
    lists::frmC_CfgLstDato* open() {
        return qobject_cast<lists::frmC_CfgLstDato*>(openThrough("idLsDato", lists::kDatoWindowName));
    }
    template <class T = QWidget>
    T* control(const QString& name) const {
        T* c = w_->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    fernholt::DBCheckBox* tick(const QString& name) const { return control<fernholt::DBCheckBox>(name); }
    fernholt::DBComboBox* combo(const QString& name) const { return control<fernholt::DBComboBox>(name); }
    int id(const QString& name) const {
        const Value v = combo(name)->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toInt32();
    }
    bool on(const QString& name) const { return tick(name)->Value() == 1; }
    void set(const QString& name, bool v) { WindowControls(w_).SetValue(name, Value(int32_t(v ? 1 : 0))); }
    void chooseType(int code) { combo(QStringLiteral("DBcb_TipLista(0)"))->setListIndex(int16_t(code)); }
    // The switch toggled with the space key, as the clerk does.
    void toggle(const QString& name) {
        QApplication::setActiveWindow(w_);
        QWidget* inner = tick(name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    void focusBox(const QString& name) {
        QApplication::setActiveWindow(w_);
        QWidget* editor = control<fernholt::DBTextBox>(name)->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << name.toStdString();
    }
    void type(const QString& box, const QString& text) {
        focusBox(box);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The list type, the levels 0 to 3 and the order option, then F12 (host key 21).
    liststesting::Printed print(int listType, std::initializer_list<int> levels, int order, bool breaks = false,
                                const std::function<void(const corvalt::print::TabulorGrid&)>& onPreview = {}) {
        chooseType(listType);
        for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), false);
        for (int i : levels) set(QStringLiteral("x_Niv(%1)").arg(i), true);
        control<QRadioButton>(QStringLiteral("x_Ord(%1)").arg(order))->setChecked(true);
        set(QStringLiteral("x_SaltSemn(0)"), breaks);
        return liststesting::PrintGrid(
            w_->grid(), false,
            [this] {
                QApplication::setActiveWindow(w_);
                w_->activateWindow();
                QApplication::processEvents();
                EXPECT_TRUE(workspace()->clickHotKey(21));
                QApplication::processEvents();
            },
            0, onPreview);
    }
    QPointer<lists::frmC_CfgLstDato> w_;
};

// ---- the window ----

TEST_F(DatoTest, OpensOnTheListPerEmployee) {
    w_ = open();
    ASSERT_TRUE(w_);
    const WindowControls c(w_);
    EXPECT_EQ(w_->windowTitle(), QStringLiteral(" Configurare liste datorii/retineri - SC Test SRL"));
    EXPECT_EQ(combo(QStringLiteral("DBcb_TipLista(0)"))->ListItems().split(QLatin1Char(';')).size(), 9);
    EXPECT_EQ(id(QStringLiteral("DBcb_TipLista(0)")), 0);
    EXPECT_EQ(combo(QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Neimplementat"));
    EXPECT_EQ(id(QStringLiteral("DBcb_TipLista(1)")), 0);
    EXPECT_EQ(tick(QStringLiteral("x_Niv(1)"))->Caption(), QStringLiteral("Persoana"));
    EXPECT_EQ(tick(QStringLiteral("x_SaltSemn(0)"))->Caption(), QStringLiteral("Fiecare persoana"));
    EXPECT_FALSE(tick(QStringLiteral("x_Niv(3)"))->isHidden());
    EXPECT_TRUE(tick(QStringLiteral("x_Niv(3)"))->isEnabled());
    EXPECT_FALSE(on(QStringLiteral("x_Niv(3)")));
    EXPECT_TRUE(control(QStringLiteral("m_DeLa"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("m_PanaLa"))->isHidden());
    for (const char* none : {"DBcb_TipContr", "DBcb_SubSectia", "DBcb_TipDat", "DBcb_BenDat"})
        EXPECT_EQ(id(QLatin1String(none)), -1) << none;
    EXPECT_EQ(control<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    EXPECT_EQ(keyCaption(7), QString());
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    // The month's codes in the combos.
    combo(QStringLiteral("DBcb_BenDat"))->setID(Value(int32_t(20)));
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_BenDat")).toText(), QStringLiteral("Primaria Sector 2"));
    // "Afisare" does nothing.
    const liststesting::Printed shown = liststesting::PrintGrid(
        w_->grid(), false, [&] { control<QPushButton>(QStringLiteral("bt_ShowGrid"))->click(); });
    EXPECT_EQ(shown.previews, 0);
    EXPECT_TRUE(shown.boxes.isEmpty());
}

TEST_F(DatoTest, EachTypeCaptionsItsLevelsAndPageBreak) {
    w_ = open();
    ASSERT_TRUE(w_);
    struct Case {
        int type;
        const char* level;
        const char* pageBreak;
        bool workPlace;
        bool months;
    };
    const Case cases[] = {
        {1, "Beneficiar", "Fiecare beneficiar", true, false},
        {2, "Tip", "Fiecare tip de retinere", false, false},
        {4, "Beneficiar", "Fiecare beneficiar", false, false},
        {6, "Tip", "Fiecare tip de retinere", false, false},
        {7, "Tip", "Istoric retiner/datorii", false, true},
        {8, "Tip", "Fiecare tip de retinere", false, false},
        {0, "Persoana", "Fiecare persoana", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        chooseType(k.type);
        EXPECT_EQ(tick(QStringLiteral("x_Niv(1)"))->Caption(), QLatin1String(k.level));
        EXPECT_EQ(tick(QStringLiteral("x_SaltSemn(0)"))->Caption(), QLatin1String(k.pageBreak));
        EXPECT_EQ(!tick(QStringLiteral("x_Niv(3)"))->isHidden(), k.workPlace);
        EXPECT_EQ(!control(QStringLiteral("m_DeLa"))->isHidden(), k.months);
        EXPECT_EQ(!control(QStringLiteral("m_PanaLa"))->isHidden(), k.months);
        if (k.months) {
            const QDate month(2024, 5, 1);
            EXPECT_EQ(control<QDateEdit>(QStringLiteral("m_DeLa"))->date(), month);
            EXPECT_EQ(control<QDateEdit>(QStringLiteral("m_PanaLa"))->date(), month);
        }
        EXPECT_EQ(id(QStringLiteral("DBcb_TipLista(1)")), 0);
    }
    // "Loc de munca" ticked on type 0 is unticked by type 2 and stays so back on 0.
    toggle(QStringLiteral("x_Niv(3)"));
    ASSERT_TRUE(on(QStringLiteral("x_Niv(3)")));
    chooseType(2);
    chooseType(0);
    EXPECT_FALSE(on(QStringLiteral("x_Niv(3)")));
    EXPECT_FALSE(tick(QStringLiteral("x_Niv(3)"))->isHidden());
}

TEST_F(DatoTest, LeavingACodeBoxKeepsOrDropsItsFilter) {
    w_ = open();
    ASSERT_TRUE(w_);
    struct Case {
        const char* tick;
        const char* box;
        const char* typed;
        bool kept;
    };
    const Case cases[] = {
        {"ck_Filt(1)", "DBtx_LocM", "0", true},     // the code 0 is kept
        {"ck_Filt(1)", "DBtx_LocM", "", false},     // nothing typed
        {"ck_Filt(1)", "DBtx_LocM", "ab", false},   // letters only
        {"ck_Filt(1)", "DBtx_LocM", "12ab", true},  // the number at its start
        {"ck_Filt(2)", "DBtx_Marca", "0", false},   // an employee number of 0
        {"ck_Filt(2)", "DBtx_Marca", "7", true},
        {"ck_FiltActi", "DBtx_Acti", "-5.", true},  // "-" and "." never reach the box
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box) + " '" + k.typed + "'");
        const QString t = QLatin1String(k.tick);
        if (!on(t)) toggle(t);
        ASSERT_TRUE(control<fernholt::DBTextBox>(QLatin1String(k.box))->isEnabled());
        control<fernholt::DBTextBox>(QLatin1String(k.box))->setText(QString());
        type(QLatin1String(k.box), QLatin1String(k.typed));
        EXPECT_EQ(on(t), k.kept);
    }
    EXPECT_EQ(control<fernholt::DBTextBox>(QStringLiteral("DBtx_Acti"))->Text(), QStringLiteral("5"));
    // Unticking empties and closes the box.
    toggle(QStringLiteral("ck_FiltActi"));
    EXPECT_EQ(control<fernholt::DBTextBox>(QStringLiteral("DBtx_Acti"))->Text(), QString());
    EXPECT_FALSE(control<fernholt::DBTextBox>(QStringLiteral("DBtx_Acti"))->isEnabled());
}

TEST_F(DatoTest, F7InTheEmployeeBoxPicksAnEmployee) {
    w_ = open();
    ASSERT_TRUE(w_);
    toggle(QStringLiteral("ck_Filt(2)"));
    focusBox(QStringLiteral("DBtx_Marca"));
    EXPECT_EQ(keyCaption(7), QStringLiteral("F7 -RezAnga"));
    QString keyField;
    const bool opened = wt::driveModal([] { wt::key(Qt::Key_F7); },
                                       [&](QWidget* p) {
                                           auto* picker = qobject_cast<codes::RezBase*>(p);
                                           ASSERT_TRUE(picker);
                                           keyField = picker->keyField();
                                           picker->GoToCod(Value(int32_t(6)));
                                           picker->SelCod();
                                       });
    EXPECT_TRUE(opened);
    EXPECT_EQ(keyField, QStringLiteral("Marca"));
    EXPECT_EQ(control<fernholt::DBTextBox>(QStringLiteral("DBtx_Marca"))->Text(), QStringLiteral("6"));
    EXPECT_TRUE(on(QStringLiteral("ck_Filt(2)")));
    // Elsewhere F7 is not offered.
    combo(QStringLiteral("DBcb_Font"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(keyCaption(7), QString());
}

TEST_F(DatoTest, SignaturesStandOnThePagesTheListNamed) {
    w_ = open();
    ASSERT_TRUE(w_);
    signatures();
    using Rows = std::vector<int32_t>;
    struct Case {
        Rows rows;
        int firstRow;
        bool signed_;
    };
    const Case cases[] = {
        {{3, 3, 40, 40}, 3, true}, {{3, 3, 40, 40}, 40, true}, {{3, 3, 40, 40}, 20, false},
        {{3, 55}, 3, false},       {{3, 55}, 55, true},        {{3}, 20, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.firstRow);
        LsPageRows = k.rows;
        w_->xSgr_Lst1_PagePrinting(k.firstRow);
        EXPECT_EQ(liststesting::CellDump(*w_->grid()).contains(QStringLiteral("Ion Pop")), k.signed_);
    }
    LsPageRows.reset();
    w_->xSgr_Lst1_PagePrinting(3);
    EXPECT_FALSE(liststesting::CellDump(*w_->grid()).contains(QStringLiteral("Ion Pop")));
}

TEST_F(DatoTest, AnArchivedMonthShowsItsMarkAndItsCodes) {
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    w_ = open();
    ASSERT_TRUE(w_);
    const WindowControls c(w_);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    struct Case {
        const char* combo;
        int code;
        const char* name;
    };
    const Case cases[] = {{"DBcb_TipDat", 9, "Rata arhiva"},
                          {"DBcb_BenDat", 90, "Banca arhiva"},
                          {"DBcb_SubSectia", 5, "Sectie arhiva"}};
    for (const Case& k : cases) {
        combo(QLatin1String(k.combo))->setID(Value(int32_t(k.code)));
        EXPECT_EQ(c.Value(QLatin1String(k.combo)).toText(), QLatin1String(k.name)) << k.combo;
    }
}

// ---- WHERE tail and ORDER BY ----

TEST_F(DatoTest, FiltersAndLevelsMakeTheTailAndTheOrder) {
    w_ = open();
    ASSERT_TRUE(w_);
    modLsDato::frmLsDato = w_.data();
    const WindowControls c(w_);
    // Filters, each with the tail it gives and the switch it leaves.
    struct Filter {
        const char* what;
        const char* acti;
        const char* cosf;
        const char* locm;
        const char* tail;
        bool cosfTicked;
    };
    const Filter filters[] = {
        {"activity before commission", "5", "2", "", " AND Ex.Cod_Acti=5 AND Ex.CoSF=2", true},
        {"the number at the start", "", "007", "", " AND Ex.CoSF=7", true},
        {"a code of 0 never filters", "", "0", "", "", false},
        {"a work place of letters", "", "", "x1", "", false},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.what);
        for (const char* t : {"ck_FiltActi", "ck_Filt(0)", "ck_Filt(1)"}) set(QLatin1String(t), true);
        c.SetText(QStringLiteral("DBtx_Acti"), QLatin1String(f.acti));
        c.SetText(QStringLiteral("DBtx_CoSF"), QLatin1String(f.cosf));
        c.SetText(QStringLiteral("DBtx_LocM"), QLatin1String(f.locm));
        EXPECT_EQ(modLsDato::GetExtraWhereDato(), QLatin1String(f.tail));
        EXPECT_EQ(on(QStringLiteral("ck_Filt(0)")), f.cosfTicked);
        EXPECT_FALSE(on(QStringLiteral("ck_Filt(1)")));
    }
    // The combos.
    for (const char* t : {"ck_Filt(3)", "ck_FiltTipDat", "ck_FiltBenDat"}) set(QLatin1String(t), true);
    combo(QStringLiteral("DBcb_TipContr"))->setID(Value(int32_t(1)));
    combo(QStringLiteral("DBcb_TipDat"))->setID(Value(int32_t(2)));
    combo(QStringLiteral("DBcb_BenDat"))->setID(Value(int32_t(10)));
    EXPECT_EQ(modLsDato::GetExtraWhereDato(), QStringLiteral(" AND Ps.TipContr=1 AND Da.Cod_dato = 2 AND Da.Cod_bene = 10"));
    for (const char* t : {"ck_Filt(3)", "ck_FiltTipDat", "ck_FiltBenDat"}) set(QLatin1String(t), false);

    // The access limits: VIP only without the right; the account quoted.
    GCf_AccLimVIP = 1;
    AccesVIP = true;
    EXPECT_EQ(modLsDato::GetExtraWhereDato(), QString());
    AccesVIP = false;
    EXPECT_EQ(modLsDato::GetExtraWhereDato(), QStringLiteral(" AND Ps.VIP=0"));
    GCf_AccLimVIP = 0;
    AccesVIP = true;
    GCf_AccLimLM = 1;
    AccesLM = false;
    CurrentUser.Account = QStringLiteral("o'brien");
    const QString limited = modLsDato::GetExtraWhereDato();
    EXPECT_EQ(limited, QStringLiteral(" AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces") + DBUtils::MonthWhere() +
                           QStringLiteral(" AND CUser='o''brien')"));
    // The statement with it runs on the engine.
    EXPECT_NO_THROW(DBConn->Execute(QStringLiteral("SELECT Ps.Marca FROM pCorvalt Ps WHERE Ps.Cod_Unit=1") + limited));
    InArh = true;
    EXPECT_TRUE(modLsDato::GetExtraWhereDato().contains(QStringLiteral("FROM pArhLMAcces")));
    InArh = false;
    GCf_AccLimLM = 0;
    AccesLM = true;

    // The orders: levels 0 Datorie, 1 group, 2 Total, 3 Loc de munca; -1 no order option.
    struct Order {
        int builder;  // 0 per person, 1 per beneficiary, 2 per debt type
        std::vector<int> levels;
        int option;
        const char* clause;
    };
    const Order orders[] = {
        {0, {2}, 0, " ORDER BY Ps.Marca"},
        {0, {}, 0, ""},
        {0, {3, 2}, 1, " ORDER BY Ps.Marca"},
        {0, {3}, 1, ""},
        {0, {0}, -1, " ORDER BY Ps.Cod_Func,Ps.Marca,Da.Cod_Dato"},
        {0, {1, 3}, 2, " ORDER BY ps.cod_locm, Ps.Marca,Da.Cod_Dato"},
        {1, {1}, 1, " ORDER BY Da.Cod_Bene,Ps.Nume_Pren,Ps.Marca,Da.Cod_Dato"},
        {1, {0, 3}, 0, " ORDER BY Da.Cod_Bene, ps.cod_locm, Ps.Cod_Func,Ps.Marca,Da.Cod_Dato"},
        {1, {2}, 0, " ORDER BY Da.Cod_Bene,Ps.Marca"},
        {2, {0, 3}, 2, " ORDER BY Da.Cod_Dato,Ps.Marca,Da.Cod_Bene"},
        {2, {2}, 1, " ORDER BY Da.Cod_Dato,Ps.Marca"},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.clause);
        for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), false);
        for (int i : o.levels) set(QStringLiteral("x_Niv(%1)").arg(i), true);
        for (int i = 0; i <= 2; ++i) {
            auto* r = control<QRadioButton>(QStringLiteral("x_Ord(%1)").arg(i));
            r->setAutoExclusive(false);
            r->setChecked(i == o.option);
            r->setAutoExclusive(true);
        }
        const QString clause = o.builder == 0   ? modLsDato::GetOrderDatoPers()
                               : o.builder == 1 ? modLsDato::GetOrderDatoBene()
                                                : modLsDato::GetOrderDatoTipD();
        EXPECT_EQ(clause, QLatin1String(o.clause));
    }
    modLsDato::frmLsDato.clear();
}

// Every filter at once, and an archived month, give statements both engines run:
// no debt passes them, so only the status text says so, without a box.
TEST_F(DatoTest, EveryFilterAndTheArchiveMakeStatementsThatRun) {
    DBConn->Execute(QStringLiteral("INSERT INTO pSSectii (Cod_Unit, Anul, Luna, Cod_SSec, Den_SSec) VALUES (1, 2024, 5, 4, "
                                   "'Sectie')"));
    w_ = open();
    ASSERT_TRUE(w_);
    const WindowControls c(w_);
    for (const char* t : {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_FiltActi", "ck_FiltSubSectia",
                          "ck_FiltTipDat", "ck_FiltBenDat"})
        set(QLatin1String(t), true);
    c.SetText(QStringLiteral("DBtx_Acti"), QStringLiteral("1"));
    c.SetText(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    c.SetText(QStringLiteral("DBtx_LocM"), QStringLiteral("1"));
    c.SetText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    combo(QStringLiteral("DBcb_TipContr"))->setID(Value(int32_t(0)));
    combo(QStringLiteral("DBcb_SubSectia"))->setID(Value(int32_t(4)));
    combo(QStringLiteral("DBcb_TipDat"))->setID(Value(int32_t(2)));
    combo(QStringLiteral("DBcb_BenDat"))->setID(Value(int32_t(20)));
    for (int t = 0; t <= 2; ++t) {
        SCOPED_TRACE(t);
        const liststesting::Printed p = print(t, {0, 1, 2}, 0);
        EXPECT_EQ(p.previews, 0);
        EXPECT_FALSE(boxed(QStringLiteral("Eroare"))) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    }
    // In the archived month the same lists read the archive twins.
    delete w_.data();
    QApplication::processEvents();
    InArh = true;
    GCf_L_s = 4;
    w_ = open();
    ASSERT_TRUE(w_);
    for (int t = 0; t <= 2; ++t) {
        SCOPED_TRACE(t);
        const liststesting::Printed p = print(t, {0, 1, 2}, 0);
        EXPECT_EQ(p.previews, 0);
        EXPECT_FALSE(boxed(QStringLiteral("Eroare"))) << boxes.texts.join(QLatin1Char('#')).toStdString();
    }
    modLsDato::frmLsDato = w_.data();
    EXPECT_TRUE(modLsDato::SqlDatoBene().contains(QStringLiteral(" FROM pArhCorvalt Ps INNER JOIN pArhExtensii Ex")));
    EXPECT_TRUE(modLsDato::SqlDatoBene().contains(QStringLiteral("pArhBenDat Bd")));
    modLsDato::frmLsDato.clear();
}

// ---- the lists ----

// All levels, by number: ORDER BY ps.cod_locm, Ps.Marca,Da.Cod_Dato gives B, A (Popescu,
// work place 1), D (Dobre, work place 1), C (Stan, work place 2). Amounts are
// owed, paid, owed-paid, planned, withheld, planned-withheld in columns 14 to 19.
// Popescu: 1500, 450, 1050, 150, 130, 20. Atelier: + Dobre 300, 0, 300, 60, 60, 0 =
// 1800, 450, 1350, 210, 190, 20. All: + Stan 2000, 200, 1800, 200, 250, -50 =
// 3800, 650, 3150, 410, 440, -30.
TEST_F(DatoTest, PerEmployeeWithEveryLevel) {
    signatures();
    w_ = open();
    ASSERT_TRUE(w_);
    std::vector<int> widths;
    double cw = 0;
    const liststesting::Printed p = print(0, {0, 1, 2, 3}, 2, false, [&](const corvalt::print::TabulorGrid& g) {
        for (int c = 1; c <= g.GetColCount(); ++c) widths.push_back(g.GetColWidth(c));
    });
    cw = modLsUtils::GetTextWidth(w_, 0, 0, QStringLiteral("X"));
    ASSERT_EQ(p.previews, 1);
    const QString& d = p.cells;
    EXPECT_EQ(rowOf(d, 1, 1, 19), QStringLiteral("Nr. Crt.|||Nume si prenume|Marca|Tip|Secv|CodD|Denumirea "
                                                 "retinerii/datoriei|CodB|Denumirea beneficiarului|Conform document|din "
                                                 "data|Total|||Rata lunara||"));
    EXPECT_EQ(rowOf(d, 2, 14, 19), QStringLiteral("Datorat|Platit|Sold|Planificat|Platit|Restant"));
    const struct {
        int row;
        const char* cells;  // columns 2 to 19
    } rows[] = {
        {3, "1||Popescu Ion|1|CS|2|1|Chirie|10|CAR Unirea|C2|01/02/2024|500,00|50,00|450,00|50,00|30,00|20,00"},
        {4, "2||Popescu Ion|1|Imp|1|2|Imprumut CAR|10|CAR Unirea|C1|15/01/2024|1000,00|400,00|600,00|100,00|100,00|0,00"},
        {5, "TOTAL||Popescu Ion|1|||||||||1500,00|450,00|1050,00|150,00|130,00|20,00"},
        {6, "3||Dobre Elena|7|CF|1|2|Imprumut CAR|10|CAR Unirea|D1|10/03/2024|300,00|0,00|300,00|60,00|60,00|0,00"},
        {7, "TOTAL||Dobre Elena|7|||||||||300,00|0,00|300,00|60,00|60,00|0,00"},
        {8, "TOTAL||Atelier||||||||||1800,00|450,00|1350,00|210,00|190,00|20,00"},
        {9, "4||Stan Gheorghe|6|???|1|3|Pensie alimentara|20|Primaria Sector 2|S1|01/12/2023|2000,00|200,00|1800,00|"
            "200,00|250,00|-50,00"},
        {10, "TOTAL||Stan Gheorghe|6|||||||||2000,00|200,00|1800,00|200,00|250,00|-50,00"},
        {11, "TOTAL||Birou||||||||||2000,00|200,00|1800,00|200,00|250,00|-50,00"},
    };
    for (const auto& r : rows) EXPECT_EQ(rowOf(d, r.row, 2, 19), QLatin1String(r.cells)) << "row " << r.row;
    EXPECT_EQ(cellOf(d, 12, 1), QStringLiteral("TOTAL RETNERI / DATORII"));
    EXPECT_EQ(rowOf(d, 12, 14, 19), QStringLiteral("3800,00|650,00|3150,00|410,00|440,00|-30,00"));
    EXPECT_EQ(lastRowOf(d), 12);
    // Widths: n characters of X plus one half, rounded (22 for the name, 12 an amount).
    ASSERT_EQ(widths.size(), 19u);
    EXPECT_EQ(widths[3], int(22 * cw + 0.5));
    EXPECT_EQ(widths[13], int(12 * cw + 0.5));
    EXPECT_EQ(widths[2], int(6 * cw + 0.5));
    EXPECT_TRUE(d.contains(QStringLiteral("|Lista detaliata a retinerilor / datoriilor|")));
    EXPECT_TRUE(d.contains(QStringLiteral("|luna : 05.2024|")));
    EXPECT_FALSE(LsPageRows.has_value());
    // The whole list (derivation in golden/DATO.md).
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/dato_pers.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.toUtf8(), golden.readAll());
}

TEST_F(DatoTest, PerEmployeeShortForms) {
    w_ = open();
    ASSERT_TRUE(w_);
    // Only the grand total: 11 columns, the label over columns 1 to 5.
    liststesting::Printed p = print(0, {2}, 0);
    EXPECT_EQ(lastRowOf(p.cells), 3);
    EXPECT_EQ(cellOf(p.cells, 3, 1), QStringLiteral("TOTAL RETNERI / DATORII"));
    EXPECT_EQ(rowOf(p.cells, 3, 6, 11), QStringLiteral("3800,00|650,00|3150,00|410,00|440,00|-30,00"));
    EXPECT_EQ(cellOf(p.cells, 1, 6), QStringLiteral("Total"));
    // Only persons, by number: one numbered row each (1, 6, 7 by number).
    p = print(0, {1}, 2);
    EXPECT_EQ(lastRowOf(p.cells), 5);
    EXPECT_EQ(rowOf(p.cells, 3, 2, 11), QStringLiteral("1||Popescu Ion|1|1500,00|450,00|1050,00|150,00|130,00|20,00"));
    EXPECT_EQ(rowOf(p.cells, 4, 2, 5), QStringLiteral("2||Stan Gheorghe|6"));
    EXPECT_EQ(rowOf(p.cells, 5, 2, 5), QStringLiteral("3||Dobre Elena|7"));
    // Page breaks after each person: the pages of rows 3, 6 and 8 carry signatures
    // (B, A and Popescu's total; C and Stan's; D and Dobre's).
    p = print(0, {0, 1}, 2, true);
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 6, 8, 10}));
    EXPECT_EQ(p.rowStarts, (std::vector<int>{3, 6, 8}));
    // A unit without a vacant-post threshold lists the post 9001 too (never the
    // inactive Lungu): persons 1, 6, 7 and 9001.
    GCf_Vacant = Value(int32_t(0));
    p = print(0, {1}, 2);
    EXPECT_EQ(lastRowOf(p.cells), 6);
    EXPECT_EQ(rowOf(p.cells, 6, 4, 5), QStringLiteral("Post vacant|9001"));
    GCf_Vacant = Value(int32_t(9000));
    // Nothing for the filters: the status text only, no preview.
    set(QStringLiteral("ck_Filt(2)"), true);
    WindowControls(w_).SetText(QStringLiteral("DBtx_Marca"), QStringLiteral("5"));
    p = print(0, {0}, 0);
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty());
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
}

// By name within beneficiary: 10 has Dobre (D), Popescu (B then A), 20 has Stan (C).
// CAR Unirea: 300+500+1000 = 1800 owed, 0+50+400 = 450 paid, 60+50+100 = 210
// planned, 60+30+100 = 190 withheld.
TEST_F(DatoTest, PerBeneficiaryWithItsBlocks) {
    w_ = open();
    ASSERT_TRUE(w_);
    std::vector<int> widths;
    const liststesting::Printed p = print(1, {0, 1, 2}, 1, false, [&](const corvalt::print::TabulorGrid& g) {
        for (int c = 1; c <= g.GetColCount(); ++c) widths.push_back(g.GetColWidth(c));
    });
    const double cw = modLsUtils::GetTextWidth(w_, 0, 0, QStringLiteral("X"));
    const QString& d = p.cells;
    const RowCells rows[] = {
        {3, 2, 2, "BENEFICIAR - Cod :10 - CAR Unirea"},
        {4, 2, 17, "1||Dobre Elena|7|CF|1|2|Imprumut CAR|D1|10/03/2024|300,00|0,00|300,00|60,00|60,00|0,00"},
        {5, 2, 11, "2||Popescu Ion|1|CS|2|1|Chirie|C2|01/02/2024"},
        {6, 2, 11, "3||Popescu Ion|1|Imp|1|2|Imprumut CAR|C1|15/01/2024"},
        {7, 2, 2, "Total datorii catre : CAR Unirea"},
        {7, 12, 17, "1800,00|450,00|1350,00|210,00|190,00|20,00"},
        {8, 4, 4, "Reprezentand : rate imprumut"},
        {9, 4, 4, "la : BCR filiala : Sector 1"},
        {10, 4, 4, "contul : RO12RNCB0001"},
        {11, 2, 2, "BENEFICIAR - Cod :20 - Primaria Sector 2"},
        {12, 2, 6, "4||Stan Gheorghe|6|???"},
        {13, 2, 2, "Total datorii catre : Primaria Sector 2"},
        {14, 4, 4, "Reprezentand : chirii"},
        {15, 4, 4, "la :  filiala : "},
        {16, 4, 4, "contul : "},
        {17, 1, 1, "TOTAL RETNERI / DATORII"},
        {17, 12, 17, "3800,00|650,00|3150,00|410,00|440,00|-30,00"},
    };
    expectRows(d, rows);
    EXPECT_EQ(lastRowOf(d), 17);
    ASSERT_EQ(widths.size(), 17u);
    EXPECT_EQ(widths[3], int(22 * cw + 0.5));
    EXPECT_EQ(widths[8], int(30 * cw + 0.5));
    EXPECT_TRUE(d.contains(QStringLiteral("|Lista retinerilor (datoriilor) pe beneficiari|")));
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Lista generata"));
}

// The whole list per beneficiary compared with its hand-written dump (derivation in
// golden/DATO.md); its PDF shows each beneficiary's block under its total.
TEST_F(DatoTest, PerBeneficiaryComparedWhole) {
    signatures();
    w_ = open();
    ASSERT_TRUE(w_);
    chooseType(1);
    for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), i <= 2);
    control<QRadioButton>(QStringLiteral("x_Ord(1)"))->setChecked(true);
    const bool withPdf = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    const liststesting::Printed p = liststesting::PrintGrid(w_->grid(), withPdf, [this] {
        QApplication::setActiveWindow(w_);
        QApplication::processEvents();
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
    });
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/dato_bene.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
    EXPECT_EQ(w_->grid()->GetRowCount(), 0);
    if (!withPdf) GTEST_SKIP() << "no pdftotext";
    const QString& t = p.pdfText;
    const qsizetype total = t.indexOf(QStringLiteral("Total datorii catre : CAR Unirea"));
    const qsizetype bank = t.indexOf(QStringLiteral("la : BCR filiala : Sector 1"));
    const qsizetype account = t.indexOf(QStringLiteral("contul : RO12RNCB0001"));
    const qsizetype next = t.indexOf(QStringLiteral("BENEFICIAR - Cod :20 - Primaria Sector 2"));
    ASSERT_GE(total, 0) << t.toStdString();
    EXPECT_LT(total, bank);
    EXPECT_LT(bank, account);
    EXPECT_LT(account, next);
    EXPECT_GT(t.indexOf(QStringLiteral("Reprezentand : chirii")), t.indexOf(QStringLiteral("Total datorii catre : Primaria")));
}

// Work places without beneficiary totals, by number: CAR Unirea has B, A, D, all in
// Atelier; the change to Primaria closes Atelier and opens Birou.
TEST_F(DatoTest, PerBeneficiaryWorkPlacesWithoutBeneficiaryTotals) {
    w_ = open();
    ASSERT_TRUE(w_);
    const liststesting::Printed p = print(1, {0, 3}, 2);
    const QString& d = p.cells;
    EXPECT_EQ(cellOf(d, 3, 2), QStringLiteral("LOC MUNCA - Cod :1 - Atelier"));
    EXPECT_EQ(rowOf(d, 4, 4, 5), QStringLiteral("Popescu Ion|1"));
    EXPECT_EQ(rowOf(d, 6, 4, 5), QStringLiteral("Dobre Elena|7"));
    EXPECT_EQ(cellOf(d, 7, 2), QStringLiteral("Total datorii Loc Munca : Atelier"));
    EXPECT_EQ(rowOf(d, 7, 12, 17), QStringLiteral("1800,00|450,00|1350,00|210,00|190,00|20,00"));
    EXPECT_EQ(cellOf(d, 8, 2), QStringLiteral("LOC MUNCA - Cod :2 - Birou"));
    EXPECT_EQ(rowOf(d, 9, 4, 5), QStringLiteral("Stan Gheorghe|6"));
    EXPECT_EQ(cellOf(d, 10, 2), QStringLiteral("Total datorii Loc munca : Birou"));
    EXPECT_EQ(lastRowOf(d), 10);
    EXPECT_FALSE(d.contains(QStringLiteral("Total datorii catre")));
    // The summary layout: 10 columns, the beneficiary column 66 characters wide.
    std::vector<int> widths;
    const liststesting::Printed s = print(1, {1}, 0, false, [&](const corvalt::print::TabulorGrid& g) {
        for (int c = 1; c <= g.GetColCount(); ++c) widths.push_back(g.GetColWidth(c));
    });
    ASSERT_EQ(widths.size(), 10u);
    EXPECT_EQ(widths[3], int(66 * modLsUtils::GetTextWidth(w_, 0, 0, QStringLiteral("X")) + 0.5));
    EXPECT_EQ(cellOf(s.cells, 1, 4), QStringLiteral("Beneficiar"));
    EXPECT_EQ(cellOf(s.cells, 3, 2), QStringLiteral("Total datorii catre : CAR Unirea"));
    EXPECT_EQ(rowOf(s.cells, 3, 5, 10), QStringLiteral("1800,00|450,00|1350,00|210,00|190,00|20,00"));
}

// Per debt type, by number: 1 Chirie (B), 2 Imprumut CAR (A, D), 3 Pensie (C).
TEST_F(DatoTest, PerDebtTypeWithItsTotals) {
    w_ = open();
    ASSERT_TRUE(w_);
    const liststesting::Printed p = print(2, {0, 1, 2}, 2);
    const QString& d = p.cells;
    const RowCells rows[] = {
        {3, 2, 2, "RETINERE - Cod :1 - Chirie"},
        {4, 2, 11, "1||Popescu Ion|1|CS|2|10|CAR Unirea|C2|01/02/2024"},
        {5, 2, 2, "TOTAL Chirie"},
        {5, 12, 17, "500,00|50,00|450,00|50,00|30,00|20,00"},
        {6, 2, 2, "RETINERE - Cod :2 - Imprumut CAR"},
        {7, 2, 5, "2||Popescu Ion|1"},
        {8, 2, 5, "3||Dobre Elena|7"},
        {9, 2, 2, "TOTAL Imprumut CAR"},
        {9, 12, 17, "1300,00|400,00|900,00|160,00|160,00|0,00"},
        {10, 2, 2, "RETINERE - Cod :3 - Pensie alimentara"},
        {11, 2, 9, "4||Stan Gheorghe|6|???|1|20|Primaria Sector 2"},
        {12, 2, 2, "TOTAL Pensie alimentara"},
        {13, 1, 1, "TOTAL RETNERI / DATORII"},
        {13, 12, 17, "3800,00|650,00|3150,00|410,00|440,00|-30,00"},
    };
    expectRows(d, rows);
    EXPECT_EQ(cellOf(d, 1, 8), QStringLiteral("CodB"));
    EXPECT_EQ(cellOf(d, 1, 9), QStringLiteral("Beneficiar"));
}

// In old lei the amounts print whole: withheld 99.6 and 59.6 print 100 and 60, and
// the type's total is their printed sum 160 (the sum read, 159.2, would print 159).
TEST_F(DatoTest, PerDebtTypeAddsTheAmountsAsPrinted) {
    DBConn->Execute(QStringLiteral("UPDATE pDatorii SET Rata_Plat=99.6 WHERE Cod_Unit=1 AND Marca=1 AND Cod_Dato=2"));
    DBConn->Execute(QStringLiteral("UPDATE pDatorii SET Rata_Plat=59.6 WHERE Cod_Unit=1 AND Marca=7"));
    GCf_InRon = 0;
    w_ = open();
    ASSERT_TRUE(w_);
    set(QStringLiteral("ck_FiltTipDat"), true);
    combo(QStringLiteral("DBcb_TipDat"))->setID(Value(int32_t(2)));
    const liststesting::Printed p = print(2, {0, 1}, 2);
    const QString& d = p.cells;
    EXPECT_EQ(cellOf(d, 4, 16), QStringLiteral("100"));
    EXPECT_EQ(cellOf(d, 5, 16), QStringLiteral("60"));
    EXPECT_EQ(cellOf(d, 6, 2), QStringLiteral("TOTAL Imprumut CAR"));
    EXPECT_EQ(rowOf(d, 6, 12, 17), QStringLiteral("1300|400|900|160|160|0"));
    GCf_InRon = 1;
}

// Ten debts of 99,999,999,999,999 overflow the sums of the list (about 922 thousand
// billion at most): the build stops after the first rows are drawn. The grid is
// emptied and LsPageRows cleared, so no page event works from the broken list.
TEST_F(DatoTest, AFailedBuildLeavesNothingBehind) {
    for (int k = 3; k <= 12; ++k)
        DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Cod_Dato, Secv, Cod_Bene, "
                                       "Tip_Dato, Tot_Dato) VALUES (1, 2024, 5, 1, 1, %1, 10, 0, 99999999999999)")
                            .arg(k));
    w_ = open();
    ASSERT_TRUE(w_);
    LsPageRows = std::vector<int32_t>{3, 40};
    const liststesting::Printed p = print(0, {0, 1, 2}, 2);
    EXPECT_EQ(p.previews, 0);
    EXPECT_FALSE(LsPageRows.has_value());
    EXPECT_FALSE(liststesting::CellDump(*w_->grid()).contains(QStringLiteral("Popescu Ion")));
}

// A beneficiary's block needs 4 rows: with 3 left it opens a new page, with 4 it
// stays. R rows fit on a page, the body starts with 3 taken; the heading takes one,
// so n debts leave R - 4 - n: n = R - 7 leaves 3, n = R - 8 leaves 4. Popescu's
// extra debts (Secv 3 on, beneficiary 10, nothing owed) fill the page.
TEST_F(DatoTest, ABeneficiaryBlockMovesToANewPageWithFewerThanFourRowsLeft) {
    w_ = open();
    ASSERT_TRUE(w_);
    const double textHeight = modLsUtils::GetTextHeight(w_, 0, 0, QStringLiteral("X"));
    const int16_t rowHeight = modLsUtils::CalcRowHeight(textHeight, 1.0);
    const int perPage = modLsUtils::GetRowsPerPageRH(w_, w_->grid(), rowHeight);
    ASSERT_GT(perPage, 12);
    set(QStringLiteral("ck_FiltBenDat"), true);
    combo(QStringLiteral("DBcb_BenDat"))->setID(Value(int32_t(10)));
    set(QStringLiteral("ck_Filt(2)"), true);
    WindowControls(w_).SetText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    // Popescu has A and B with beneficiary 10: the extra debts make up n.
    struct Case {
        int debts;
        bool newPage;
    };
    int written = 2;
    for (const Case& k : {Case{perPage - 8, false}, Case{perPage - 7, true}}) {
        SCOPED_TRACE(k.debts);
        for (; written < k.debts; ++written)
            DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Cod_Dato, Secv, "
                                           "Cod_Bene, Tip_Dato) VALUES (1, 2024, 5, 1, 3, %1, 10, 0)")
                                .arg(written + 1));
        const liststesting::Printed p = print(1, {0, 1}, 2);
        const int block = 3 + 1 + k.debts;
        EXPECT_EQ(cellOf(p.cells, block, 2), QStringLiteral("Total datorii catre : CAR Unirea"));
        const std::vector<int> starts = k.newPage ? std::vector<int>{3, block} : std::vector<int>{3};
        EXPECT_EQ(p.rowStarts, starts);
    }
}

// The arrears by debt type, by number (derivation in golden/DATO.md): A and D were
// withheld as planned and stay out; B (50, 30) and C (200, 250) are listed.
TEST_F(DatoTest, ArrearsListOnlyTheDebtsNotWithheldAsPlanned) {
    signatures();
    w_ = open();
    ASSERT_TRUE(w_);
    liststesting::Printed p = print(3, {0, 1, 2}, 2);
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/dato_restant.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
    // Only the types: one total each in 7 columns.
    p = print(3, {1}, 2);
    EXPECT_EQ(lastRowOf(p.cells), 4);
    EXPECT_EQ(rowOf(p.cells, 3, 2, 7), QStringLiteral("TOTAL Chirie|||50,00|30,00|20,00"));
    EXPECT_EQ(rowOf(p.cells, 4, 2, 7), QStringLiteral("TOTAL Pensie alimentara|||200,00|250,00|-50,00"));
    EXPECT_EQ(cellOf(p.cells, 1, 4), QStringLiteral("Denumire retinere"));
    // Every debt withheld as planned: nothing to list.
    DBConn->Execute(QStringLiteral("UPDATE pDatorii SET Rata_Plat=Rata_Plan WHERE Cod_Unit=1"));
    p = print(3, {0, 1, 2}, 2);
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
}

// The reduced list per beneficiary, by number: 10 has Popescu's B (withheld 30) and
// A (100), then Dobre's D (60); 20 has Stan's C (250). Base salary and gross
// earnings are the list fixture's: Popescu 4300 and 6000, Dobre 2400 and 3000, Stan
// 3200 and 4000. Popescu's two debts count his pay twice: 4300+4300+2400 = 11000,
// 6000+6000+3000 = 15000, 30+100+60 = 190.
TEST_F(DatoTest, ReducedPerBeneficiaryWithTheEmployeesPay) {
    w_ = open();
    ASSERT_TRUE(w_);
    liststesting::Printed p = print(4, {0, 1, 2}, 2);
    const QString& d = p.cells;
    const RowCells rows[] = {
        {1, 4, 10, "Nume si prenume|CID|Marca|CNP|SalBaza|CastigBrut|Rata  plat."},
        {3, 2, 2, "BENEFICIAR - Cod : 10 - CAR Unirea"},
        {4, 2, 10, "1||Popescu Ion||1|1800101400011|4300,00|6000,00|30,00"},
        {5, 2, 10, "2||Popescu Ion||1|1800101400011|4300,00|6000,00|100,00"},
        {6, 2, 10, "3||Dobre Elena||7|2880707400077|2400,00|3000,00|60,00"},
        {7, 2, 2, "Total CAR Unirea"},
        {7, 8, 10, "11000,00|15000,00|190,00"},
        {8, 2, 2, "BENEFICIAR - Cod : 20 - Primaria Sector 2"},
        {9, 2, 10, "4||Stan Gheorghe||6|1700606400066|3200,00|4000,00|250,00"},
        {10, 2, 2, "Total datorii catre : Primaria Sector 2"},
        {10, 8, 10, "3200,00|4000,00|250,00"},
        {11, 1, 1, "TOTAL RETNERI / DATORII"},
        {11, 8, 10, "14200,00|19000,00|440,00"},
    };
    expectRows(d, rows);
    EXPECT_EQ(lastRowOf(d), 11);
    EXPECT_TRUE(d.contains(QStringLiteral("|Lista redusa a retinerilor (datoriilor) pe beneficiari|")));
    // Without beneficiary level: no headings, no totals; the summary caption.
    p = print(4, {0}, 2);
    EXPECT_EQ(lastRowOf(p.cells), 6);
    EXPECT_FALSE(p.cells.contains(QStringLiteral("BENEFICIAR")));
    EXPECT_FALSE(p.cells.contains(QStringLiteral("Total")));
    p = print(4, {1}, 2);
    EXPECT_EQ(cellOf(p.cells, 1, 4), QStringLiteral("Beneficiar"));
    EXPECT_EQ(rowOf(p.cells, 3, 2, 2), QStringLiteral("Total CAR Unirea"));
    // The client edition 99 hides the personal code and the pay, still written.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    GCf_ModCReal = Value(int32_t(99));
    chooseType(4);
    for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), i <= 1);
    p = liststesting::PrintGrid(w_->grid(), true, [this] {
        QApplication::setActiveWindow(w_);
        QApplication::processEvents();
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
    });
    EXPECT_EQ(cellOf(p.cells, 4, 7), QStringLiteral("1800101400011"));
    EXPECT_TRUE(p.pdfText.contains(QStringLiteral("Popescu Ion")));
    EXPECT_FALSE(p.pdfText.contains(QStringLiteral("1800101400011")));
    EXPECT_FALSE(p.pdfText.contains(QStringLiteral("CastigBrut")));
    GCf_ModCReal = Value(int32_t(0));
}

// The reduced lists per debt type, by number: 1 Chirie (B), 2 Imprumut CAR (A, D), 3
// Pensie (C); the running number starts again under each type. Type 5 shows planned,
// withheld and their difference; 6 and 8 only the withheld; 8 the personal code and
// the document instead of the number and the CID.
TEST_F(DatoTest, ReducedPerDebtTypeInItsThreeForms) {
    w_ = open();
    ASSERT_TRUE(w_);
    liststesting::Printed p = print(5, {0, 1, 2}, 2);
    const RowCells five[] = {
        {1, 4, 9, "Marca|Nume si prenume|CID|Rata plan.|Rata plat.|Restant"},
        {3, 2, 2, "RETINERE - Cod :1 - Chirie"},
        {4, 2, 9, "1||1|Popescu Ion||50,00|30,00|20,00"},
        {5, 2, 2, "TOTAL Chirie"},
        {5, 7, 9, "50,00|30,00|20,00"},
        {7, 2, 9, "1||1|Popescu Ion||100,00|100,00|0,00"},
        {8, 2, 9, "2||7|Dobre Elena||60,00|60,00|0,00"},
        {9, 7, 9, "160,00|160,00|0,00"},
        {11, 2, 9, "1||6|Stan Gheorghe||200,00|250,00|-50,00"},
        {13, 1, 1, "TOTAL RETNERI / DATORII"},
        {13, 7, 9, "410,00|440,00|-30,00"},
    };
    expectRows(p.cells, five);
    EXPECT_EQ(lastRowOf(p.cells), 13);
    EXPECT_TRUE(p.cells.contains(QStringLiteral("|Lista redusa a retinerilor / datoriilor|")));
    p = print(6, {0, 1, 2}, 2);
    const RowCells six[] = {
        {1, 4, 7, "Marca|Nume si prenume|CID|Rata plat."},
        {4, 2, 7, "1||1|Popescu Ion||30,00"},
        {9, 2, 7, "TOTAL Imprumut CAR|||||160,00"},
        {13, 7, 7, "440,00"},
    };
    expectRows(p.cells, six);
    EXPECT_EQ(lastRowOf(p.cells), 13);
    p = print(8, {0, 1, 2}, 2);
    const RowCells eight[] = {
        {1, 4, 7, "CNP|Nume si prenume|Document|Rata plat."},
        {4, 2, 7, "1||1800101400011|Popescu Ion|C2|30,00"},
        {11, 2, 7, "1||1700606400066|Stan Gheorghe|S1|250,00"},
    };
    expectRows(p.cells, eight);
    // Without debt rows: one total per type, the summary caption over columns 4-7.
    p = print(5, {1}, 2);
    EXPECT_EQ(cellOf(p.cells, 1, 4), QStringLiteral("Denumire retinere"));
    EXPECT_EQ(rowOf(p.cells, 3, 2, 2), QStringLiteral("TOTAL Chirie"));
    EXPECT_EQ(rowOf(p.cells, 4, 8, 10), QStringLiteral("160,00|160,00|0,00"));
}

// ---- the history over a range of months ----

// March and April 2024 archived, May the working month. March has Popescu's rows of
// April copied; its debts: Popescu's type 2 (withheld 100) and type 1 (withheld 0,
// never listed). April: Popescu's type 2 (100) and Ionescu's type 9 "Rata arhiva"
// to beneficiary 90 (75). May: the debts A to D of the top of this file.
void PopulateHistory() {
    for (const char* table : {"pArhCorvalt", "pArhExtensii"}) {
        QStringList columns;
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(table)));
        for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
        QStringList select = columns;
        select[columns.indexOf(QStringLiteral("Luna"))] = QStringLiteral("3");
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND "
                                       "Luna=4 AND Marca=1")
                            .arg(QLatin1String(table), columns.join(QLatin1Char(',')), select.join(QLatin1Char(','))));
    }
    const char* const statements[] = {
        "INSERT INTO pArhCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (1, 2024, 3, 1, 'Chirie'), "
        "(1, 2024, 3, 2, 'Imprumut CAR'), (1, 2024, 4, 2, 'Imprumut CAR')",
        "INSERT INTO pArhBenDat (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene) VALUES (1, 2024, 3, 10, 'CAR Unirea'), "
        "(1, 2024, 4, 10, 'CAR Unirea')",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Secv, Cod_Bene, Tip_Dato, Doc_Dato, "
        "Data_Doc, Tot_Dato, Tot_Plat, Rata_Plan, Rata_Plat) VALUES "
        "(9101, 1, 2024, 3, 1, 2, 1, 10, 2, 'C1', '2024-01-15', 1000, 200, 100, 100), "
        "(9102, 1, 2024, 3, 1, 1, 2, 10, 0, 'C2', '2024-02-01', 500, 0, 50, 0), "
        "(9103, 1, 2024, 4, 1, 2, 1, 10, 2, 'C1', '2024-01-15', 1000, 300, 100, 100), "
        "(9104, 1, 2024, 4, 2, 9, 1, 90, 0, 'R9', '2024-01-01', 750, 75, 75, 75)",
    };
    for (const char* st : statements) DBConn->Execute(QLatin1String(st));
}

class DatoHistoryTest : public DatoTest {
protected:
    void SetUp() override {
        DatoTest::SetUp();
        PopulateHistory();
    }
    // The history between the two days given to the month pickers.
    liststesting::Printed history(const QDate& from, const QDate& to, std::initializer_list<int> levels,
                                  bool withPdf = false) {
        chooseType(7);
        control<QDateEdit>(QStringLiteral("m_DeLa"))->setDate(from);
        control<QDateEdit>(QStringLiteral("m_PanaLa"))->setDate(to);
        for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), false);
        for (int i : levels) set(QStringLiteral("x_Niv(%1)").arg(i), true);
        control<QRadioButton>(QStringLiteral("x_Ord(2)"))->setChecked(true);
        set(QStringLiteral("x_SaltSemn(0)"), false);
        return liststesting::PrintGrid(w_->grid(), withPdf, [this] {
            QApplication::setActiveWindow(w_);
            w_->activateWindow();
            QApplication::processEvents();
            EXPECT_TRUE(workspace()->clickHotKey(21));
            QApplication::processEvents();
        });
    }
};

TEST_F(DatoHistoryTest, ThreeMonthsFromTheArchiveIntoTheWorkingMonthComparedWhole) {
    signatures();
    w_ = open();
    ASSERT_TRUE(w_);
    ASSERT_TRUE(control(QStringLiteral("m_DeLa")));
    chooseType(7);
    EXPECT_FALSE(control(QStringLiteral("m_DeLa"))->isHidden());
    const liststesting::Printed p = history(QDate(2024, 3, 15), QDate(2024, 5, 2), {0, 1, 2}, true);
    EXPECT_EQ(p.previews, 1);
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/dato_istoric.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
    if (!p.pdfText.isEmpty()) {
        // The text tool writes a run of spaces as one.
        EXPECT_TRUE(p.pdfText.contains(QRegularExpression(QStringLiteral("Perioada: +03\\.2024 - 05\\.2024"))))
            << p.pdfText.left(600).toStdString();
        const qsizetype march = p.pdfText.indexOf(QStringLiteral("03.2024 "));
        const qsizetype april = p.pdfText.indexOf(QStringLiteral("04.2024 "));
        EXPECT_TRUE(march > 0 && march < april) << p.pdfText.toStdString();
    }
}

// The edges of the range and of the levels.
TEST_F(DatoHistoryTest, RangesAndLevels) {
    w_ = open();
    ASSERT_TRUE(w_);
    // The start after the end: nothing to list.
    liststesting::Printed p = history(QDate(2024, 5, 1), QDate(2024, 3, 31), {0, 1, 2});
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    // An archived month alone, the working month being May; the days play no part.
    p = history(QDate(2024, 4, 30), QDate(2024, 4, 1), {0, 1, 2});
    const RowCells april[] = {
        {3, 2, 2, "RETINERE - Cod :2 - Imprumut CAR"},
        {4, 2, 7, "1||1|Popescu Ion|04.2024|100,00"},
        {5, 2, 7, "TOTAL Imprumut CAR|||||100,00"},
        {7, 2, 7, "1||2|Ionescu Maria|04.2024|75,00"},
        {9, 1, 7, "TOTAL RETNERI / DATORII||||||175,00"},
    };
    expectRows(p.cells, april);
    EXPECT_EQ(lastRowOf(p.cells), 9);
    // The total alone: five columns, one row under the header.
    p = history(QDate(2024, 3, 1), QDate(2024, 5, 31), {2});
    EXPECT_EQ(cellOf(p.cells, 1, 4), QStringLiteral("Denumire retinere"));
    EXPECT_EQ(cellOf(p.cells, 1, 5), QStringLiteral("Ratinut"));
    EXPECT_EQ(rowOf(p.cells, 3, 1, 5), QStringLiteral("TOTAL RETNERI / DATORII||||715,00"));
    EXPECT_EQ(lastRowOf(p.cells), 3);
    // No level at all: the months in order, a statement the database takes.
    EXPECT_TRUE(modLsDato::SqlDatoIstoric().endsWith(QStringLiteral(" ORDER BY Da.Cod_Dato,Ps.Marca"
                                                                     ", ps.anul, ps.luna ")));
    for (int i = 0; i <= 3; ++i) set(QStringLiteral("x_Niv(%1)").arg(i), false);
    EXPECT_TRUE(modLsDato::SqlDatoIstoric().endsWith(QStringLiteral(" ORDER BY ps.anul, ps.luna")));
    p = history(QDate(2024, 3, 1), QDate(2024, 5, 31), {});
    EXPECT_EQ(p.previews, 1);
    EXPECT_FALSE(boxed(QStringLiteral("Eroare la obtinerea recordsetului de datorii/retineri")));
    // A filter applies to every month of the range.
    set(QStringLiteral("ck_Filt(2)"), true);
    control<fernholt::DBTextBox>(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    p = history(QDate(2024, 3, 1), QDate(2024, 5, 31), {0, 1, 2});
    EXPECT_EQ(rowOf(p.cells, 4, 4, 7), QStringLiteral("2|Ionescu Maria|04.2024|75,00"));
    EXPECT_EQ(lastRowOf(p.cells), 6);
}

// Each month-and-archive view holds the rows of the month table and of its twin.
TEST_F(DatoHistoryTest, TheViewsUniteTheMonthAndItsArchive) {
    for (const char* table : {"pCorvalt", "pExtensii", "pDatorii", "pCodDat", "pBenDat"}) {
        SCOPED_TRACE(table);
        auto rs = DBConn->Execute(QStringLiteral("SELECT Luna, COUNT(*) AS n FROM V_CorvaltPrinting_All%1 WHERE "
                                                 "Cod_Unit=1 AND Anul=2024 AND Luna IN (3, 4, 5) GROUP BY Luna ORDER BY Luna")
                                      .arg(QLatin1String(table)));
        QStringList months;
        for (; !rs->Eof(); rs->MoveNext()) months << rs->GetFldAsString(QStringLiteral("Luna"));
        EXPECT_EQ(months.join(QLatin1Char(',')), QStringLiteral("3,4,5"));
    }
}

}  // namespace
}  // namespace corvalt::lists::datotest
