// What the personnel-list tests share: the register of unit 1 replaced by five
// persons that show the lists' cases, the window opened through the dispatcher
// (idLsPers), and the window's choices set through its own controls.
//
// The persons (pPerson) and their pay rows of May 2024 (pCorvalt, the shared
// fixture's, changed here):
//   1 Popescu Ion, born 1980-01-01, hired 2020-03-01, identity card, an address of
//     two lines; in pay, work place 1, function 10, employee type 0, contract 0.
//   2 "Ionescu-Dumitrescu-Popovici" "Maria-Magdalena Alexandra" (53 characters
//     together, former name "Stan"), hired 2015-09-15, document type 7, an
//     address of one line (county only); in pay, work place 2, function 0, type 1,
//     contract 1.
//   3 Vasilescu Dan, hired 2022-01-10, identity booklet; an inactive pay row
//     (InAct 1), work place 1, function 10.
//   4 Lungeanu Petre, hired 2019-06-01, left 2024-03-31, passport; no pay row.
//   20 Albu Ana, hired 2024-02-29, identity sheet; in the register only.
// April 2024 (archived) keeps the fixture's pay rows of 1, 2 and 3 and has one
// function more: 30 "CONTABIL ARHIVA".
#pragma once

#include <QRadioButton>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "lists/personnel/frmC_CfgLstPers.h"
#include "lists/personnel/modLsPers.h"
#include "lists/tests/struct_support.h"

namespace corvalt::lists::structpers {

using corvalt::Value;

inline void PopulatePersonnel() {
    const char* const statements[] = {
        "DELETE FROM pPerson WHERE Cod_Unit=1",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataNast, DataUnit, LN_Tara, LN_Judet, LN_Loc, "
        "LN_Sat, AI_Tip, AI_Ser, AI_Nr, AI_DatEl, AI_DatEx, AI_Elib, Adr_Jud, Adr_Loc, Adr_Sat, Adr_Sec, Adr_Str, "
        "Adr_CP, Adr_Nr, Adr_Bloc, Adr_Sc, Adr_Et, Adr_Ap, Adr_Tel, CMNr, CMSer, Plecat) VALUES (1, 1, 'Popescu', 'Ion', "
        "'1800101400011', '1980-01-01', '2020-03-01', 'Romania', 'Ilfov', 'Voluntari', 'Pipera', 0, 'RX', '123456', "
        "'2019-05-10', '2029-05-10', 'SPCLEP Voluntari', 'Ilfov', 'Voluntari', 'Pipera', 0, 'Lunga', 77190, '1', 'A1', "
        "'2', '3', '14', '0212223344', '1001', 'AB', 0)",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, Anterior, CNP, DataNast, DataUnit, AI_Tip, Adr_Jud, "
        "Plecat) VALUES (1, 2, 'Ionescu-Dumitrescu-Popovici', 'Maria-Magdalena Alexandra', 'Stan', '2850202400022', "
        "'1985-02-02', '2015-09-15', 7, 'Cluj', 0)",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, AI_Tip, Plecat) VALUES (1, 3, "
        "'Vasilescu', 'Dan', '1750303400033', '2022-01-10', 1, 0)",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, DataPlec, AI_Tip, Plecat) VALUES (1, 4, "
        "'Lungeanu', 'Petre', '1690404400044', '2019-06-01', '2024-03-31', 2, 1)",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, AI_Tip, Plecat) VALUES (1, 20, 'Albu', "
        "'Ana', '2900505400055', '2024-02-29', 3, 0)",
        "UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=10, TipAnga=0, TipContr=0, InAct=0 WHERE Cod_Unit=1 AND Anul=2024 "
        "AND Luna=5 AND Marca=1",
        "UPDATE pCorvalt SET Cod_LocM=2, Cod_Func=0, TipAnga=1, TipContr=1, InAct=0 WHERE Cod_Unit=1 AND Anul=2024 "
        "AND Luna=5 AND Marca=2",
        "UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=10, TipAnga=0, TipContr=0, InAct=1 WHERE Cod_Unit=1 AND Anul=2024 "
        "AND Luna=5 AND Marca=3",
        "DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca NOT IN (1, 2, 3)",
        "INSERT INTO pArhFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 4, 30, 'CONTABIL ARHIVA')",
    };
    for (const char* s : statements) DBConn->Execute(QLatin1String(s));
}

class PersTest : public structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        for (const char* id : {"idLsPers"}) zhost->data()->SetRights(zhost->user().account, QLatin1String(id), 10);
        PopulatePersonnel();
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
    }
    void TearDown() override {
        modLsPers::frmLsPers = nullptr;
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kPersWindowName))) delete w;
        QApplication::processEvents();
        LsPageRows.reset();
        StrucHostedTest::TearDown();
    }
    lists::frmC_CfgLstPers* open() {
        return qobject_cast<lists::frmC_CfgLstPers*>(openThrough("idLsPers", lists::kPersWindowName));
    }
    template <class T>
    static T* control(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static fernholt::DBCheckBox* tick(QWidget* w, const QString& name) { return control<fernholt::DBCheckBox>(w, name); }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) { return control<fernholt::DBComboBox>(w, name); }
    static zenthor::TextDate* date(QWidget* w, const QString& name) { return control<zenthor::TextDate>(w, name); }
    static QRadioButton* order(QWidget* w, int i) { return control<QRadioButton>(w, QStringLiteral("x_Ord(%1)").arg(i)); }
    static int id(QWidget* w, const QString& name) {
        const Value v = combo(w, name)->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toInt32();
    }
    // The list type by its code, as the clerk picks it (the last code carries a blank: " 11").
    static void chooseType(QWidget* w, int code) {
        fernholt::DBComboBox* c = combo(w, QStringLiteral("DBcb_TipLista(0)"));
        const QStringList items = c->ListItems().split(QLatin1Char(';'));
        for (int i = 0; i < items.size(); ++i)
            if (items[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt() == code) {
                c->setListIndex(int16_t(i));
                return;
            }
        ADD_FAILURE() << "no list type " << code;
    }
    void hostKey21() {
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
    }
};

}  // namespace corvalt::lists::structpers
