// Cells typed as a clerk types them: a click on a cell of the edited row (or
// on the editor already open there), the value typed, the cell left by Enter,
// Tab or a click on another cell; the record, posted, holds exactly what was
// typed, under the English and the Romanian settings.
#include "controls/grid/tests/GridFixture.h"

#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "platform/host/ZorvexNomen.h"

namespace lattora::gridtest {
namespace {

enum class Leave { Enter, Tab, Click };

struct CellTyping {
    const char* field;
    bool romanian;
    bool onEditor;  // a second click, on the editor open over the cell
    double at;      // where that click lands, as a fraction of the editor's width
    const char* keys;  // "^A" is Ctrl+A
    Leave leave;
    const char* stored;  // the column read back ("." decimals, ISO dates)
};

class CellTypingTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        conn = openDatabase();
        conn->Execute(QStringLiteral(
            "CREATE TABLE pCell (Id INTEGER PRIMARY KEY, Nume VARCHAR(30), Nr INTEGER, Suma NUMERIC(18,2), "
            "Data DATE, Sex INTEGER)"));
        grid->setHandleEvents(true);
    }
    std::shared_ptr<stravon::DBRecordset> open() {
        conn->Execute(QStringLiteral("DELETE FROM pCell"));
        conn->Execute(QStringLiteral(
            "INSERT INTO pCell (Id, Nume, Nr, Suma, Data, Sex) VALUES (1, 'Abel', 0, 0, '2020-01-15', 1)"));
        auto rs = conn->Execute(QStringLiteral("SELECT Id, Nume, Nr, Suma, Data, Sex FROM pCell"));
        auto sex = rs->Fields()->Item("Sex");
        sex->setStyle(stravon::DBFieldStyleChoice);
        sex->setStyleData(QStringLiteral("1-M;2-F"));
        rs->MoveFirst();
        return rs;
    }
    int gridCol(const char* field) const {
        return grid->GetColumnForField(QString::fromLatin1(field))->Index() + 1;
    }
    QWidget* editorOf(const char* field) const {
        auto* ed = grid->GetColumnForField(QString::fromLatin1(field))->EditControl();
        return ed ? ed->control() : nullptr;
    }
    void typeKeys(const QString& keys) {
        QString rest = keys;
        if (rest.startsWith(QLatin1String("^A"))) {
            key(Qt::Key_A, Qt::ControlModifier);
            rest = rest.mid(2);
        }
        for (QChar c : rest) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, c.toLatin1());
            settle();
        }
    }
    QString stored(const char* field) {
        auto r = conn->Execute(QStringLiteral("SELECT %1 FROM pCell WHERE Id = 1").arg(QLatin1String(field)));
        const Value v = r->Fields()->Item(QLatin1String(field))->Value();
        if (v.type() == Value::Type::Date) return v.toDate().toIso();
        if (v.type() == Value::Type::String) return v.toText();
        return QString::number(v.toDouble(), 'g', 15);
    }
    // Runs one case on a fresh record: the window's "Modific", the clerk's click,
    // keys and leaving, then the window's F9 (FlushEditor and Update).
    void run(const CellTyping& c) {
        corvalt::Regional r = corvalt::Regional::english();
        r.dateSeparator = QLatin1Char('/');
        corvalt::Regional::setCurrent(c.romanian ? corvalt::Regional::romanian() : r);
        auto rs = open();
        grid->setDBDataSource(rs);
        settle();
        rs->Edit();
        settle();
        click(1, gridCol(c.field));
        QWidget* ed = editorOf(c.field);
        ASSERT_NE(ed, nullptr);
        ASSERT_TRUE(ed->isVisible());
        ASSERT_TRUE(ed->isAncestorOf(QApplication::focusWidget()) || ed == QApplication::focusWidget());
        if (c.onEditor) {
            QWidget* inner = QApplication::focusWidget();
            const QPoint p(std::max(2, int(inner->width() * c.at) - 2), inner->height() / 2);
            QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, p);
            settle();
        }
        typeKeys(QLatin1String(c.keys));
        switch (c.leave) {
            case Leave::Enter:
                key(Qt::Key_Return);
                break;
            case Leave::Tab:
                key(Qt::Key_Tab);
                break;
            case Leave::Click:
                click(1, gridCol(c.field) == gridCol("Nume") ? gridCol("Nr") : gridCol("Nume"));
                break;
        }
        settle();
        ASSERT_TRUE(grid->FlushEditor());
        rs->Update();
        EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
        grid->setDBDataSource(nullptr);
    }
    std::shared_ptr<stravon::DBConnection> conn;
};

TEST_F(CellTypingTest, WhatIsTypedInACellIsStored) {
    const CellTyping cases[] = {
        // A whole number: the 0 shown is typed over.
        {"Nr", false, false, 0, "4050", Leave::Enter, "4050"},
        {"Nr", false, true, 0.5, "4050", Leave::Tab, "4050"},
        {"Nr", false, true, 0.05, "4050", Leave::Click, "4050"},
        {"Nr", false, true, 1.0, "4050", Leave::Enter, "4050"},
        // An amount with decimals, the point and the Romanian comma.
        {"Suma", false, false, 0, "20.92", Leave::Enter, "20.92"},
        {"Suma", false, true, 0.5, "20.92", Leave::Click, "20.92"},
        {"Suma", true, false, 0, "20,92", Leave::Enter, "20.92"},
        {"Suma", true, true, 0.5, "20,92", Leave::Tab, "20.92"},
        {"Suma", true, true, 0.5, "20.92", Leave::Click, "20.92"},
        {"Suma", true, true, 0.9, "^A4050", Leave::Enter, "4050"},
        // A date, as the grid shows it.
        {"Data", false, false, 0, "15/03/2024", Leave::Enter, "2024-03-15"},
        {"Data", false, true, 0.9, "^A15/03/2024", Leave::Tab, "2024-03-15"},
        {"Data", true, false, 0, "15.03.2024", Leave::Click, "2024-03-15"},
        // A text. A second click, on the open editor, puts the caret where it lands.
        {"Nume", true, false, 0, "Radu", Leave::Click, "Radu"},
        {"Nume", false, true, 1.0, "a", Leave::Enter, "Abela"},
        // A choice: the combo box finds the item by the text typed.
        {"Sex", false, false, 0, "F", Leave::Enter, "2"},
        {"Sex", true, false, 0, "F", Leave::Click, "2"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.field) + (c.romanian ? " ro " : " ") +
                                 (c.onEditor ? "editor " : "cell ") + c.keys + " leave " +
                                 std::to_string(int(c.leave));
        run(c);
        EXPECT_EQ(stored(c.field), QString::fromLatin1(c.stored)) << what;
        EXPECT_TRUE(ui.messages.empty()) << what << ": " << ui.messages.front().text.toStdString();
        ui.messages.clear();
    }
}

// A nomenclature column: the host's search control takes the code or the name
// typed, and the record gets the item's code and name.
TEST_F(CellTypingTest, TheSearchCellTakesTheItemTyped) {
    conn->Execute(QStringLiteral(
        "CREATE TABLE pFun (Id INTEGER PRIMARY KEY, Cod_Functie INTEGER, DenFunctie VARCHAR(40))"));
    auto factory = std::make_shared<corvalt::host::ZorvexNomenFactory>();
    factory->RegisterNomen(QStringLiteral("Functii"),
                           {{Value(int32_t(10)), QStringLiteral("10"), QStringLiteral("Economist")},
                            {Value(int32_t(20)), QStringLiteral("20"), QStringLiteral("Inginer")}});
    QObject::connect(grid, &DBGrid::AttachFactoryRequested,
                     [&](std::shared_ptr<QObject>& given) { given = factory; });
    struct Case {
        const char* keys;
        Leave leave;
        int code;
        const char* name;
    };
    const Case cases[] = {
        {"Inginer", Leave::Enter, 20, "Inginer"},
        {"20", Leave::Tab, 20, "Inginer"},
        {"inginer", Leave::Click, 20, "Inginer"},
        {"^AEconomist", Leave::Enter, 10, "Economist"},
    };
    for (const auto& c : cases) {
        conn->Execute(QStringLiteral("DELETE FROM pFun"));
        conn->Execute(QStringLiteral("INSERT INTO pFun (Id, Cod_Functie, DenFunctie) VALUES (1, 10, 'Economist')"));
        auto rs = conn->Execute(QStringLiteral("SELECT Id, Cod_Functie, DenFunctie FROM pFun"));
        rs->Fields()->Item("Cod_Functie")->setStyle(stravon::DBFieldStyleZorvexNomen);
        rs->Fields()->Item("Cod_Functie")->setStyleData(QStringLiteral("Functii"));
        rs->Fields()->Item("DenFunctie")->setStyle(stravon::DBFieldStyleHelper);
        rs->Fields()->Item("DenFunctie")->setStyleData(QStringLiteral("ZorvexNomen"));
        rs->Fields()->Item("DenFunctie")->setCustom(QStringLiteral("cod_functie"));
        rs->MoveFirst();
        grid->setDBDataSource(rs);
        settle();
        rs->Edit();
        settle();
        const int nameCol = grid->GetColumnForField(QStringLiteral("DenFunctie"))->Index() + 1;
        click(1, nameCol);
        auto* search = qobject_cast<corvalt::host::ZorvexSearch*>(editorOf("DenFunctie"));
        ASSERT_NE(search, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), search->editor()) << c.keys;
        typeKeys(QLatin1String(c.keys));
        switch (c.leave) {
            case Leave::Enter:
                key(Qt::Key_Return);
                break;
            case Leave::Tab:
                key(Qt::Key_Tab);
                break;
            case Leave::Click:
                click(1, grid->GetColumnForField(QStringLiteral("Id"))->Index() + 1);
                break;
        }
        settle();
        ASSERT_TRUE(grid->FlushEditor());
        rs->Update();
        EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
        auto r = conn->Execute(QStringLiteral("SELECT Cod_Functie, DenFunctie FROM pFun WHERE Id = 1"));
        EXPECT_EQ(r->GetFldAsLong("Cod_Functie"), c.code) << c.keys;
        EXPECT_EQ(r->GetFldAsString("DenFunctie"), QString::fromLatin1(c.name)) << c.keys;
        EXPECT_TRUE(ui.messages.empty()) << c.keys << ": " << ui.messages.front().text.toStdString();
        ui.messages.clear();
        grid->setDBDataSource(nullptr);
    }
}

}  // namespace
}  // namespace lattora::gridtest
