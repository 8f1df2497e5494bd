// What the tests of the clerks' saves under a held month share: the program started on
// the fixture as the clerk's (every area's windows registered), the boxes it shows
// (the host's and its own), the closing's refusal as the month's door words it, and the
// writers: each window that writes a month table, how it is opened, the change typed,
// the key that saves it, and the rows that show it saved.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "app/ProgramWindows.h"
#include "codes/CodeTableForm.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "pay/frmC_DatoAnga.h"
#include "pay/tests/DebtsTestSupport.h"
#include "paysums/frmC_AlteSum.h"
#include "paysums/frmC_Avans.h"
#include "payrun/MonthHold.h"
#include "payrun/testing/MonthHolder.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/CfgControls.h"
#include "setup/CfgPGModel.h"
#include "setup/frmC_CfgPG.h"
#include "setup/frmC_CfgPL.h"
#include "setup/CfgSlots.h"
#include "setup/frmC_CfgSBz.h"
#include "setup/frmC_CfgSp.h"
#include "setup/frmC_InitUnit.h"
#include "setup/frmC_Transe.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "controls/text/TextTime.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmC_DaSupli.h"
#include "staff/frmRuteTransport.h"
#include "staff/frmC_PersIn.h"
#include "staff/frmContracteSusp.h"
#include "staff/tests/SatelliteTestSupport.h"
#include "pay/frmC_CompIndx.h"
#include "time/annualleave/frmC_Conced.h"
#include "time/cards/frmC_PontEl.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/frmC_Excep.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/sickleave/frmC_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::app::doortest {

using corvalt::host::IDYES;

// "Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia <this machine>,
// utilizatorul <the fixture's account>, din <dd.MM.yyyy hh:mm:ss>.\r\nReluati operatia
// dupa ce aceasta se incheie.": the holder's row as the closing's hold wrote it.
inline bool IsTheClosingsRefusal(const QString& text) {
    const QString head = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia ") +
                         QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
                         QString(corvalt::fixture::kUser) + QStringLiteral(", din ");
    const QString tail = QStringLiteral(".\r\nReluati operatia dupa ce aceasta se incheie.");
    return text.startsWith(head) && text.endsWith(tail) && text.size() == head.size() + 19 + tail.size();
}

// The windows that write a month table (schema/MonthTables.h), from their code; "in"
// where the table below drives it (door_rows_tests.cpp), else where its save under a
// held month is driven and why not here.
//   window (opened by)                     change, save key                 table            here
//   frmC_PontEl (idPontEl, edition 255)    F6, day 2 "8", F9 (saveEdit)     pPontElCent      in
//   frmC_NLocM (idLocMunca)                code 7, F6, name, F9 (SaveCode)  pLocMunca        in
//                                          F8, name, F9 (INSERT)            pLocMunca        in
//                                          code 8, F5, Da, Da (DelCode)     pLocMunca        in
//   frmC_NFunc (idFunctii)                 code 77, F6, name, F9            pFunctii         in
//   the ten other code tables (kOtherCodeWindows)
//                                          code 9, F6, name, F9             their table      in
//   frmContracteSusp (idContrSuspendate, the month's layout)
//                                          F6, DataEnd, F9 (LoadSave)       pContracteSuspendate in
//   frmC_PersIn (from Date personale)      F8, names, code, F9 (post)       pPersIn          in
//   frmC_DaPers (idDaPers)                 marca, F5, Da x3 (Remove)        pPerson          in
//                                          marca, F6, birthplace, F9 (Write) pPerson         in
//   frmC_DaSupli (F3 of Date personale)    F6, nationality, F9              pPerson          in
//   frmRuteTransport (idRute, modal)       F6, name in the grid, F9         pPerson          in
//   frmC_DaSal (idDaSal)                   marca, F6, salary, F9            pCorvalt         in
//   frmC_AlteSum (idAlteSume)              marca, F6, "Alte drepturi", F9   pCorvalt         in
//   frmC_Avans (idAvaPrem)                 marca, F6, advance, F9           pExtensii        in
//   frmC_Pontaj (idPontaj)                 marca, F6, hours worked, F9      pCorvalt         in
//   frmC_Conced (idConced)                 marca, F6, days of the year, F9  pCorvalt         in
//   frmC_FB (idFoiBoala)                   marca, F6 on a certificate, diagnosis, F9
//                                                                           pFoiBoala        in
//   frmC_BzCAS (from a certificate)        F6, working days of a month, F9  pBazeCAS         in
//   frmC_DatoAnga (idDatoAnga)             code, line, F6, instalment, F9   pDatorii         in
//   frmC_CompIndx (idCompIndx)             fixed sum, F9, step, F9, Da, Da  pCorvalt         in
//   frmC_CfgPG (idCfgPG)                   F6, Da, a switch ticked, F9      pCfgExt          in
//   frmC_CfgPL (idCfgPL, modal)            F6, working days, F9             pCfgLuna         in
//   frmC_Transe (idTranse)                 kind, table, F8, a band, F9      pTranse          in
//   frmC_CfgSBz, frmC_CfgSp (idCfgSBz, idCfgSp)
//                                          F6, an active slot's name, F9    pCfgSBzSp        in
//   frmC_PonDetX (edition 252, from the employee's row)
//                                          F6, hours of day 2, F9           pPontZi          in
//   frmC_Excep (edition 252, its permits)  the times, the reason, F9        pExcPon          in
//   frmC_InitUnit (idAngajator, the unit's data)
//                                          the locality, F9                 CFGCorvalt       in
//   frmC_FisaSal (idFisaSal): its recalculation, refused under a closing and run once
//     let go: staff/tests/run/fisasal_hold_tests.cpp
//   frmC_Real (idRealiz): a catalogue entry refused under a closing,
//     output/tests/save_tests.cpp ACatalogueEntrySavedWhileAClosingHoldsTheMonthIsRefusedNamingIt;
//     its record's save needs the output area's catalogues and records
//   frmC_PrelPrem (the bonuses' take-over), the debts' group delete: payrun/tests/
//     month_writers_tests.cpp, refused under a run and a closing
//   the daily timesheet (frmC_PontZi, mod_PontZi): month/tests/month_door_tests.cpp,
//     under a real closing in its calendar; its windows are other work's now
//   the declarations' employer rows (frmC_DeclCAS1/modDecCAS, frmC_DeclAsS3/modDeclAsS3):
//     declarations/tests/door_writers_tests.cpp; their other windows (frmC_DecITM,
//     frmC_DeclSom1, frmC_DeclAsS1/2, frmC_DeclCM2, frmC_DecCas1ST) are other work's now
//   edition 252's browser of every employee (frmC_PonDetXR): the same cells and save
//     as frmC_PonDetX above; not driven here
//   no month table: frmC_RealSF (pDCorvalt, pDExtensii), frmC_Adev (its list's table),
//     frmC_StruCodPonBrevik (p_ExportAS), frmListaPontaje (reads only)
// The code tables' windows besides the work places' and the functions': the action
// that opens each, its window, its month table and the code and name columns
// (codes/CodeTables.cpp), and the code of the row the test renames.
struct CodeWindow {
    const char* id;
    const char* form;
    const char* table;
    const char* code;
    const char* name;
};
inline constexpr CodeWindow kOtherCodeWindows[] = {
    {"idBenDat", "frmC_NBenD", "pBenDat", "Cod_Bene", "Den_Bene"},
    {"idCodDat", "frmC_NCodD", "pCodDat", "Cod_Dato", "Den_Dato"},
    {"idComisiiPlata", "frmC_NCoSF", "pCoPlata", "Cod_CoPl", "Den_CoPl"},
    {"idFuncCond", "frmC_NFCon", "pFuncCon", "Cod_FCon", "Den_FCon"},
    {"idLocFunc", "frmC_NLocF", "pLocFunc", "Cod_LocF", "Den_LocF"},
    {"idActivit", "frmC_NActi", "pActivitati", "Cod_Acti", "Den_Acti"},
    {"idCaseAsS", "frmC_NCAsS", "pCaseAsS", "Cod_CAsS", "Den_CAsS"},
    {"idSpecialitati", "frmC_NSpec", "pSpecializari", "Cod_Spec", "Den_Spec"},
    {"idMeserii", "frmC_NMese", "pMeserii", "Cod_Mese", "Den_Mese"},
    {"idSubSectii", "frmC_NSSec", "pSSectii", "Cod_SSec", "Den_SSec"},
};

// "Parametrii lunii" as the menu opens it for a clerk with the right to change them
// (the menu opens it modal: here a window of its own).
class MonthParameters : public setup::frmC_CfgPL {
protected:
    bool canWrite() const override { return !InArh; }
};

// The tax bands' window with the write right, as the host gives it to a clerk.
class TaxBands : public setup::frmC_Transe {
protected:
    bool canWrite() const override { return !InArh; }
};

// The salary components' and the bonuses' configuration with the write right.
template <class Window>
class WritableSlots : public Window {
protected:
    bool canWrite() const override { return !InArh; }
};

// Edition 252's timesheet of one employee with the modify right, its code picker not
// opened (a typed cell needs none).
class ExternalTimesheet : public corvalt::time::time252::frmC_PonDetX {
public:
    void ShowCodPon(int16_t, int16_t) override {}

protected:
    bool canWrite() const override { return true; }
};

// One window's save of one change to a month table.
struct Writer {
    const char* name;
    QString table;                    // the month table it writes
    QString rows;                     // "FROM ..." of every row of that table the month has
    QString changed;                  // "FROM ..." of the rows that carry the change: 0 before, 1 saved
    std::function<void()> prepare;    // the fixture's rows it needs
    std::function<void()> open;       // the window opened as the clerk opens it
    std::function<void()> change;     // the change typed
    std::function<void()> save;       // the key that saves it, the window's questions answered
    int questions = 0;                // the confirmations the window asks before it writes
};

class DoorSaveTest : public corvalt::staff::staff_test::PersonWindowTest {
protected:
    void SetUp() override {
        PersonWindowTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterProgramWindows();
        CurrentUser.Account = QString(corvalt::fixture::kUser);
        for (const char* id : {"idPontEl", "idLocMunca", "idFunctii", "idContrSuspendate", "idDaPers", "idDaSal",
                               "idAlteSume", "idAvaPrem", "idFoiBoala", "idPontaj", "idDatoAnga", "idConced", "idCompIndx",
                               "idCfgPG", "idRute"})
            grant(QLatin1String(id), 14);
        for (const CodeWindow& c : kOtherCodeWindows)
            grant(QLatin1String(c.id), 14);
        exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', Ind='A' WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION', Ind='A' WHERE Cod_Unit=1 AND Marca=1"));
        // The program's own boxes: the button `programButton` names where the window asks
        // for it, else the escape button.
        program = std::make_unique<corvalt::widgets::testing::EveryBox>([this](const corvalt::widgets::Question& q) {
            return programButton.isEmpty() ? -1 : corvalt::widgets::testing::EveryBox::buttonOf(q, programButton);
        });
        writers = table();
    }
    void TearDown() override {
        for (const QPointer<QWidget>& w : others)
            if (w) {
                w->close();
                delete w.data();
            }
        QApplication::processEvents();
        program.reset();
        timesheetOpener.reset();
        UnitLoaded = false;
        GCf_CuPontZi = 0;
        AccesLM = false;
        GCf_ModCReal = corvalt::Value(int32_t(0));
        for (auto* v : {&GCf_KConcIndiv, &GCf_ParticConc, &GCf_CuCompConc, &GCf_NrTConc}) *v = corvalt::Value();
        PersonWindowTest::TearDown();
        corvalt::staff::staff_test::leaveNoTrace();
    }

    // Every box shown since the last clear: the host's and the program's own, in turn.
    QStringList allBoxes() const {
        QStringList out;
        for (const auto& b : host.boxes) out << b.text;
        for (const auto& q : program->asked) out << q.text;
        return out;
    }
    void clearBoxes() {
        host.clear();
        program->asked.clear();
    }
    const Writer* writer(const char* name) const {
        for (const Writer& w : writers)
            if (QLatin1String(w.name) == QLatin1String(name)) return &w;
        return nullptr;
    }

    // The window of action `id`, opened through the menu's dispatcher as the clerk opens
    // it (its menu path `path`, else the id): `form` its instance.
    template <class W>
    W* dispatch(const QString& id, const QString& form, const QString& path = QString()) {
        modApp::RunAction(corvalt::Value(int32_t(2)), id, path.isEmpty() ? id : path, 6, 0);
        QApplication::processEvents();
        QApplication::processEvents();
        auto* w = qobject_cast<W*>(modApp::WindowInstance(form));
        EXPECT_NE(w, nullptr) << id.toStdString();
        if (!w) return nullptr;
        others.push_back(w);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        return w;
    }
    static void keyOn(QWidget* window, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        corvalt::staff::staff_test::pressKey(window, k, mods);
    }
    // Types into a bound text box as a clerk would, its old text replaced.
    static void typeBox(QWidget* box, const QString& text) {
        auto* e = box->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }

    // The code tables' windows: code `code` looked up, then F6 (or F8 for a new one)
    // and the name typed.
    void codeWindow(const char* id, const char* form) {
        codes = dispatch<codes::CodeTableForm>(QLatin1String(id), QLatin1String(form));
    }
    void lookUpCode(const QString& code) {
        ASSERT_TRUE(codes);
        typeBox(codes->codeBox(), code);
        keyOn(codes, Qt::Key_Return);
        ASSERT_EQ(codes->mode(), codes::CodeTableForm::Shown) << code.toStdString();
    }

    // Types into a window's bound text box (or the first box of a number's), over what it
    // holds, and leaves it with Tab, which runs its rule.
    static void typeInto(QWidget* window, const QString& name, const QString& text) {
        QWidget* c = window->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        QLineEdit* e = nullptr;
        if (auto* n = qobject_cast<zenthor::TextNrFormat*>(c))
            e = n->box(0);
        else if (auto* b = qobject_cast<fernholt::DBTextBox*>(c))
            e = qobject_cast<QLineEdit*>(b->getTextBox());
        ASSERT_NE(e, nullptr) << name.toStdString();
        typeOver(e, text, Qt::Key_Tab);
    }
    // The employee's number typed into the window's number box and loaded with Enter.
    static void loadNumber(QWidget* window, int marca) {
        auto* b = window->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
        ASSERT_NE(b, nullptr);
        typeOver(qobject_cast<QLineEdit*>(b->getTextBox()), QString::number(marca), Qt::Key_Return);
    }
    // Types into the editor as a clerk would, over what it holds; then `leave` (Tab,
    // Enter) when given.
    static void typeOver(QLineEdit* e, const QString& text, Qt::Key leave = Qt::Key_unknown) {
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        if (leave != Qt::Key_unknown) QTest::keyClick(e, leave);
        QApplication::processEvents();
    }
    // A window opened on its own, as its area opens it: shown, active, closed with the test.
    template <class W>
    W* showOwn(W* w) {
        others.push_back(w);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        QApplication::processEvents();
        return w;
    }
    // Employee 1 loaded by his number, F6, and `text` typed into the box `box`: the
    // window's `mode` `shown` once he is loaded, `editing` after F6.
    void editEmployee(QWidget* window, const std::function<int()>& mode, int shown, int editing, const QString& box,
                      const QString& text) {
        loadNumber(window, 1);
        ASSERT_EQ(mode(), shown) << shownBoxes();
        keyHere(window, Qt::Key_F6);
        ASSERT_EQ(mode(), editing) << shownBoxes();
        typeInto(window, box, text);
    }
    // The key pressed where the focus is, else on the window.
    static void keyHere(QWidget* window, Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }


    // Types into a plain line box of the window, over what it holds.
    static void typeLine(QWidget* window, const QString& name, const QString& text) {
        auto* e = window->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        typeOver(e, text);
    }

    std::vector<Writer> table() {
        const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
        std::vector<Writer> t;
        t.push_back(Writer{
            "card day", QStringLiteral("pPontElCent"), QStringLiteral("pPontElCent") + month,
            QStringLiteral("pPontElCent") + month + QStringLiteral(" AND Marca=1 AND TRIM(z2)='8'"),
            [] {
                GCf_ModCReal = corvalt::Value(int32_t(255));
                exec(QStringLiteral("INSERT INTO pPontElCent (Cod_Unit, Anul, Luna, Marca, CardAcces, z2) VALUES "
                                    "(1, 2024, 5, 1, '00000000000111', ' ')"));
            },
            [this] { cards = dispatch<corvalt::time::timecards::frmC_PontEl>(QStringLiteral("idPontEl"), QStringLiteral("frmC_PontEl")); },
            [this] {
                ASSERT_TRUE(cards);
                cards->ModPontEl();
                auto* grid = cards->summaryGrid();
                int16_t column = -1;
                for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
                    if (grid->Columns()->Item(i)->DataField() == QLatin1String("z2")) column = i;
                ASSERT_GE(column, 0);
                corvalt::Value v(QStringLiteral("8"));
                bool cancel = false;
                cards->CellEdited(column, v, cancel);
                ASSERT_FALSE(cancel);
                cards->summary()->Fields()->Item(QStringLiteral("z2"))->setValue(v);
            },
            [this] { cards->ValidPontEl(); }});
        t.push_back(Writer{
            "work place renamed", QStringLiteral("pLocMunca"), QStringLiteral("pLocMunca") + month,
            QStringLiteral("pLocMunca") + month + QStringLiteral(" AND Cod_LocM=7 AND Den_LocM='Depozit nou'"),
            [] {
                exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, "
                                    "7, 'Depozit')"));
            },
            [this] { codeWindow("idLocMunca", "frmC_NLocM"); },
            [this] {
                lookUpCode(QStringLiteral("7"));
                keyOn(codes, Qt::Key_F6);
                ASSERT_EQ(codes->mode(), codes::CodeTableForm::Modifying);
                typeBox(codes->nameBox(), QStringLiteral("Depozit nou"));
            },
            [this] { keyOn(codes, Qt::Key_F9); }});
        t.push_back(Writer{
            "function renamed", QStringLiteral("pFunctii"), QStringLiteral("pFunctii") + month,
            QStringLiteral("pFunctii") + month + QStringLiteral(" AND Cod_Func=77 AND Den_Func='Paznic de noapte'"),
            [] {
                exec(QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 5, "
                                    "77, 'Paznic')"));
            },
            [this] { codeWindow("idFunctii", "frmC_NFunc"); },
            [this] {
                lookUpCode(QStringLiteral("77"));
                keyOn(codes, Qt::Key_F6);
                ASSERT_EQ(codes->mode(), codes::CodeTableForm::Modifying);
                typeBox(codes->nameBox(), QStringLiteral("Paznic de noapte"));
            },
            [this] { keyOn(codes, Qt::Key_F9); }});
        t.push_back(Writer{
            "new work place", QStringLiteral("pLocMunca"), QStringLiteral("pLocMunca") + month,
            QStringLiteral("pLocMunca") + month + QStringLiteral(" AND Den_LocM='Magazie'"), [] {},
            [this] { codeWindow("idLocMunca", "frmC_NLocM"); },
            [this] {
                ASSERT_TRUE(codes);
                keyOn(codes, Qt::Key_F8);
                ASSERT_EQ(codes->mode(), codes::CodeTableForm::Adding);
                typeBox(codes->nameBox(), QStringLiteral("Magazie"));
            },
            [this] { keyOn(codes, Qt::Key_F9); }});
        // A delete: "changed" counts the row gone (1 once deleted).
        t.push_back(Writer{
            "work place deleted", QStringLiteral("pLocMunca"), QStringLiteral("pLocMunca") + month,
            QStringLiteral("(SELECT 1 AS x WHERE NOT EXISTS (SELECT 1 FROM pLocMunca") + month +
                QStringLiteral(" AND Cod_LocM=8)) AS gone"),
            [] {
                exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, "
                                    "8, 'Atelier')"));
            },
            [this] { codeWindow("idLocMunca", "frmC_NLocM"); },
            [this] { lookUpCode(QStringLiteral("8")); },
            [this] {
                answers = {IDYES, IDYES};
                keyOn(codes, Qt::Key_F5);
            },
            2});
        t.push_back(Writer{
            "suspended contract changed", QStringLiteral("pContracteSuspendate"),
            QStringLiteral("pContracteSuspendate") + month,
            QStringLiteral("pContracteSuspendate") + month + QStringLiteral(" AND Marca=1 AND DataEnd='2024-05-25'"),
            [] {
                // The month's layout: the register without its unit-wide table.
                exec(QStringLiteral("DROP TABLE pCSTot"));
                exec(QStringLiteral("INSERT INTO pContracteSuspendate (Cod_Unit, Anul, Luna, Marca, idTipSuspendare, "
                                    "DataStart, DataEnd) VALUES (1, 2024, 5, 1, 2, '2024-05-10', '2024-05-20')"));
            },
            [this] {
                contracts = dispatch<staff::frmContracteSusp>(QStringLiteral("idContrSuspendate"),
                                                              QStringLiteral("frmContracteSusp"));
            },
            [this] {
                ASSERT_TRUE(contracts);
                ASSERT_FALSE(contracts->unitWide());
                auto* g = contracts->grid();
                ASSERT_EQ(g->GetRowCount(), 1);
                g->SetCurrentCell(1, g->GetColIndex(QStringLiteral("Marca")));
                g->SetFocus();
                QApplication::processEvents();
                keyOn(contracts, Qt::Key_F6);
                ASSERT_EQ(contracts->mode(), staff::frmContracteSusp::Modify);
                ASSERT_TRUE(corvalt::staff::staff_test::typeCell(g, 1, QStringLiteral("DataEnd"),
                                                                 QStringLiteral("25.05.2024")));
            },
            [this] { keyOn(contracts, Qt::Key_F9); }});
        t.push_back(Writer{
            "new dependant", QStringLiteral("pPersIn"), QStringLiteral("pPersIn") + month,
            QStringLiteral("pPersIn") + month + QStringLiteral(" AND Marca=1 AND Nume='POPESCU' AND Prenume='ANA'"),
            [] {},
            [this] {
                persIn = new staff::frmC_PersIn();
                others.push_back(persIn.data());
                ASSERT_TRUE(persIn->Init(nullptr, 1));
                persIn->show();
                persIn->activateWindow();
                QApplication::processEvents();
            },
            [this] {
                keyOn(persIn, Qt::Key_F8);
                ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Adding);
                if (auto* ed = persIn->grid()->ActiveColumn()->EditControl()) ed->setVisible(false);
                auto f = persIn->persons()->Fields();
                f->Item(QStringLiteral("Nume"))->setValue(corvalt::Value(QStringLiteral("POPESCU")));
                f->Item(QStringLiteral("Prenume"))->setValue(corvalt::Value(QStringLiteral("ANA")));
                f->Item(QStringLiteral("CNP_PersIn"))->setValue(corvalt::Value(QStringLiteral("6100315123459")));
                f->Item(QStringLiteral("DataNastere_PersIn"))
                    ->setValue(corvalt::Value(corvalt::Date::fromYmd(2010, 3, 15)));
            },
            [this] { keyOn(persIn, Qt::Key_F9); }});
        t.push_back(Writer{
            "person removed", QStringLiteral("pPerson"), QStringLiteral("pPerson WHERE Cod_Unit=1"),
            QStringLiteral("pPerson WHERE Cod_Unit=1 AND Marca=21 AND Sters=1"),
            [] { person(21, QStringLiteral("Stan"), QStringLiteral("Ana")); },
            [this] { open(); },
            [this] {
                load(QStringLiteral("21"));
                ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
            },
            [this] {
                answers = {IDYES, IDYES, IDYES};
                press(Qt::Key_F5);
            },
            3});
        t.push_back(Writer{
            "personal data changed", QStringLiteral("pPerson"), QStringLiteral("pPerson WHERE Cod_Unit=1"),
            QStringLiteral("pPerson WHERE Cod_Unit=1 AND Marca=1 AND LN_Loc='Brasov'"),
            [] {
                // A personal code that passes the save's checks: a man born on 20 March 1985.
                exec(QStringLiteral("UPDATE pPerson SET CNP='1850320123457', DataNast='1985-03-20', Sex=0, "
                                    "LN_Loc='Cluj' WHERE Cod_Unit=1 AND Marca=1"));
            },
            [this] { open(); },
            [this] {
                load(QStringLiteral("1"));
                ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
                press(Qt::Key_F6);
                ASSERT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
                type(QStringLiteral("DBtx_LNLoc"), QStringLiteral("Brasov"));
            },
            [this] { press(Qt::Key_F9); }});
        t.push_back(Writer{
            "salary changed", QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt") + month,
            QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Marca=1 AND Salar=3100"), [] {},
            [this] {
                salary = dispatch<staff::frmC_DaSal>(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"),
                                                     QStringLiteral("Date de salarizare"));
            },
            [this] {
                ASSERT_TRUE(salary);
                editEmployee(salary, [this] { return int(salary->mode()); }, staff::frmC_DaSal::Shown, staff::frmC_DaSal::Editing, QStringLiteral("DBtx_Salar"), QStringLiteral("3100"));
            },
            [this] { keyHere(salary, Qt::Key_F9); }});
        t.push_back(Writer{
            "other sums changed", QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt") + month,
            QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Marca=1 AND AlteDrept=120"), [] {},
            [this] {
                sums = dispatch<paysums::frmC_AlteSum>(QStringLiteral("idAlteSume"), QStringLiteral("frmC_AlteSum"));
            },
            [this] {
                ASSERT_TRUE(sums);
                editEmployee(sums, [this] { return int(sums->Mode()); }, 0, 2, QStringLiteral("DBtx_AlteDrept"), QStringLiteral("120"));
            },
            [this] { keyHere(sums, Qt::Key_F9); }});
        t.push_back(Writer{
            "advance changed", QStringLiteral("pExtensii"), QStringLiteral("pExtensii") + month,
            QStringLiteral("pExtensii") + month + QStringLiteral(" AND Marca=1 AND Avans=150"),
            [] { GCf_CuAvans = corvalt::Value(int16_t(1)); },
            [this] {
                advances = dispatch<paysums::frmC_Avans>(QStringLiteral("idAvaPrem"), QStringLiteral("frmC_Avans"));
            },
            [this] {
                ASSERT_TRUE(advances);
                editEmployee(advances, [this] { return int(advances->Mode()); }, 0, 2, QStringLiteral("DBtx_Avans"), QStringLiteral("150"));
            },
            [this] { keyHere(advances, Qt::Key_F9); }});
        t.push_back(Writer{
            "certificate changed", QStringLiteral("pFoiBoala"), QStringLiteral("pFoiBoala") + month,
            QStringLiteral("pFoiBoala") + month + QStringLiteral(" AND Marca=1 AND TRIM(Cod_Diag)='J10'"),
            [] {
                corvalt::time::sicktest::SetupSickLeave();
                certificate(6, QStringLiteral("123"), QStringLiteral("A01"));
            },
            [this] { openCertificates(); },
            [this] {
                ASSERT_NO_FATAL_FAILURE(modifyFirstCertificate());
                typeInto(certificates, QStringLiteral("DBtx_CodDiag"), QStringLiteral("J10"));
            },
            [this] { keyHere(certificates, Qt::Key_F9); }});
        t.push_back(Writer{
            "month's timesheet changed", QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt") + month,
            QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Marca=1 AND OreEfLuc=152"),
            [month] { exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8, OreEfLuc=168") + month); },
            [this] {
                timesheet = dispatch<corvalt::time::timemonthly::frmC_Pontaj>(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), QStringLiteral("Pontaj lunar"));
            },
            [this] {
                ASSERT_TRUE(timesheet);
                editEmployee(timesheet, [this] { return int(timesheet->Mode()); }, 0, 2, QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("152"));
            },
            [this] { keyHere(timesheet, Qt::Key_F9); }});
        // Each other code table: its row of code 9 renamed "Nou" with F6 and saved with F9.
        for (const CodeWindow& c : kOtherCodeWindows) {
            const QString table = QLatin1String(c.table);
            const QString code = QLatin1String(c.code);
            const QString name = QLatin1String(c.name);
            t.push_back(Writer{
                c.table, table, table + month,
                table + month + QStringLiteral(" AND %1=9 AND TRIM(%2)='Nou'").arg(code, name),
                [table, code, name] {
                    exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, %2, %3) VALUES (1, 2024, 5, 9, 'Vechi')")
                             .arg(table, code, name));
                },
                [this, c] { codeWindow(c.id, c.form); },
                [this] {
                    lookUpCode(QStringLiteral("9"));
                    keyOn(codes, Qt::Key_F6);
                    ASSERT_EQ(codes->mode(), codes::CodeTableForm::Modifying);
                    typeBox(codes->nameBox(), QStringLiteral("Nou"));
                },
                [this] { keyOn(codes, Qt::Key_F9); }});
        }
        t.push_back(Writer{
            "debt changed", QStringLiteral("pDatorii"), QStringLiteral("pDatorii") + month,
            QStringLiteral("pDatorii") + month + QStringLiteral(" AND IdDato=1 AND Rata_Plan=80"),
            [] {
                // The debts area's codes, beneficiaries and lines: line 1 is Popescu's loan
                // (code 10) of 100 a month.
                const stravon::door::FixtureWriter fixture;
                corvalt::pay::debts_fixture::AddDebts(*DBConn);
            },
            [this] { debts = dispatch<pay::frmC_DatoAnga>(QStringLiteral("idDatoAnga"), QStringLiteral("frmC_DatoAnga")); },
            [this] {
                ASSERT_TRUE(debts);
                debts->ChooseCode(corvalt::pay::debts_fixture::kCodeLoan);
                ASSERT_TRUE(debts->ShowLine(1));
                keyHere(debts, Qt::Key_F6);
                ASSERT_EQ(debts->State(), 2);
                typeLine(debts, QStringLiteral("DBtx_Dato(2)"), QStringLiteral("80"));
            },
            [this] { keyHere(debts, Qt::Key_F9); }});
        t.push_back(Writer{
            "leave days changed", QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt") + month,
            QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Marca=1 AND zCon_STot=4"),
            [month] {
                // The leave window's unit: individual leave tables, the current year's
                // compensation, no tranche tables; Popescu with 3 days of this year's rest.
                GCf_KConcIndiv = corvalt::Value(int32_t(1));
                GCf_ParticConc = corvalt::Value(int32_t(5));
                GCf_CuCompConc = corvalt::Value(int32_t(1));
                GCf_NrTConc = corvalt::Value(int32_t(0));
                exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=21, zCon_CTot=0, zCon_STot=3, zCon_RTot=5, "
                                    "zCon_S2Tot=0") + month + QStringLiteral(" AND Marca=1"));
            },
            [this] {
                leave = dispatch<corvalt::time::timeleave::frmC_Conced>(QStringLiteral("idConced"), QStringLiteral("frmC_Conced"), QStringLiteral("path"));
            },
            [this] {
                ASSERT_TRUE(leave);
                editEmployee(leave, [this] { return int(leave->WindowMode()); }, 0, 2, QStringLiteral("DBtx_Zco(2)"),
                             QStringLiteral("4"));
            },
            [this] { keyHere(leave, Qt::Key_F9); }});
        // The fixed sum of 100 on every salary of the month, in steps of 1: Popescu's
        // 1000 becomes 1100. The work takes the month before its two questions: under
        // another's hold it is refused before it asks them. A refused work leaves the
        // window open with the clerk's values: the same save again is F9 there (the
        // window opened anew and the indexation chosen again only when it is gone).
        auto openIndexing = [this] {
            indexing = dispatch<pay::frmC_CompIndx>(QStringLiteral("idCompIndx"), QStringLiteral("frmC_CompIndx"));
        };
        auto chooseIndexing = [this] {
            ASSERT_TRUE(indexing);
            indexing->findChild<QListWidget*>(QStringLiteral("ls_CompIndx"))->setCurrentRow(0);
            keyHere(indexing, Qt::Key_F9);
            typeLine(indexing, QStringLiteral("DBtx_Ceva"), QStringLiteral("100"));
            indexing->findChild<QComboBox*>(QStringLiteral("cb_Rot"))->setCurrentText(QStringLiteral("1"));
            indexing->findChild<QComboBox*>(QStringLiteral("cb_ModRot"))->setCurrentIndex(0);
        };
        t.push_back(Writer{
            "salaries indexed", QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt") + month,
            QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Marca=1 AND Salar=1100"),
            [month] { exec(QStringLiteral("UPDATE pCorvalt SET Salar=1000") + month + QStringLiteral(" AND Marca=1")); },
            openIndexing, chooseIndexing,
            [this, openIndexing, chooseIndexing] {
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (!indexing || !indexing->isVisible()) {
                    openIndexing();
                    ASSERT_NO_FATAL_FAILURE(chooseIndexing());
                }
                answers = {IDYES, IDYES};
                keyHere(indexing, Qt::Key_F9);
            }});
        t.push_back(Writer{
            "general parameters changed", QStringLiteral("pCfgExt"), QStringLiteral("pCfgExt") + month,
            QStringLiteral("pCfgExt") + month + QStringLiteral(" AND CuAlteDed=1"),
            [month] {
                exec(QStringLiteral("UPDATE pCfgExt SET CuAlteDed=0") + month);
                GCf_CuAlteDed = corvalt::Value(int16_t(0));
            },
            [this] { general = dispatch<setup::frmC_CfgPG>(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG")); },
            [this] {
                ASSERT_TRUE(general);
                // "Sigur doriti sa modificati configuratia ?": yes.
                answers = {IDYES};
                keyHere(general, Qt::Key_F6);
                ASSERT_EQ(general->mode(), setup::frmC_CfgPG::ModeEdit) << shownBoxes();
                host.clear();
                // The fixture's month sets only what the runs read: a box it leaves empty
                // is given 0, as a clerk types it.
                for (const setup::cfgpg::Switch& sw : setup::cfgpg::Switches())
                    if (sw.kind == setup::cfgpg::Kind::Text &&
                        setup::controls::Text(general->control(sw.name)).trimmed().isEmpty())
                        setup::controls::SetText(general->control(sw.name), QStringLiteral("0"));
                auto* other = general->control(QStringLiteral("DBck_CuAlteDed"))->findChild<QCheckBox*>();
                ASSERT_NE(other, nullptr);
                QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(4, other->height() / 2));
                QApplication::processEvents();
                ASSERT_TRUE(setup::controls::Checked(general->control(QStringLiteral("DBck_CuAlteDed"))));
            },
            [this] { keyHere(general, Qt::Key_F9); }});
        t.push_back(Writer{
            "supplementary data changed", QStringLiteral("pPerson"), QStringLiteral("pPerson WHERE Cod_Unit=1"),
            QStringLiteral("pPerson WHERE Cod_Unit=1 AND Marca=1 AND Natio='Austria'"), [] {},
            // Opened for the employee as the personal data's F3 opens it, as a window of its own.
            [this] {
                supplementary = new staff::frmC_DaSupli();
                ASSERT_TRUE(supplementary->Init(1));
                showOwn(supplementary.data());
            },
            [this] {
                ASSERT_TRUE(supplementary);
                keyOn(supplementary, Qt::Key_F6);
                ASSERT_EQ(supplementary->mode(), staff::frmC_DaSupli::Modifying) << shownBoxes();
                typeInto(supplementary, QStringLiteral("DBtx_Natio"), QStringLiteral("Austria"));
            },
            [this] { keyOn(supplementary, Qt::Key_F9); }});
        // A route renamed: the unit's route and the employees' on it, one save.
        t.push_back(Writer{
            "route renamed", QStringLiteral("pPerson"), QStringLiteral("pPerson WHERE Cod_Unit=1"),
            QStringLiteral("(SELECT 1 AS x FROM pRuteTransport WHERE Cod_Unit=1 AND Den_Ruta='RUTA NORD' UNION "
                           "SELECT 1 FROM pPerson WHERE Cod_Unit=1 AND Marca=1 AND Den_Ruta='RUTA NORD') AS written"),
            [] {
                exec(QStringLiteral("INSERT INTO pRuteTransport (Cod_Unit, Den_Ruta) VALUES (1, 'RUTA 1')"));
                exec(QStringLiteral("UPDATE pPerson SET Den_Ruta='RUTA 1' WHERE Cod_Unit=1 AND Marca=1"));
            },
            // The menu opens it modal; here as a window of its own, as its area's tests open it.
            [this] {
                routes = new staff::frmRuteTransport();
                ASSERT_TRUE(routes->Init(false));
                showOwn(routes.data());
            },
            [this] {
                ASSERT_TRUE(routes);
                auto* g = routes->grid();
                int row = -1;
                for (int r = 1; r <= g->GetRowCount(); ++r)
                    if (g->xbGetCellValue(r, QStringLiteral("Den_Ruta")).trimmed() == QLatin1String("RUTA 1")) row = r;
                ASSERT_GT(row, 0);
                g->SetCurrentCell(row, g->GetColIndex(QStringLiteral("Den_Ruta")));
                g->SetFocus();
                QApplication::processEvents();
                keyOn(routes, Qt::Key_F6);
                ASSERT_EQ(routes->mode(), staff::frmRuteTransport::Modify);
                ASSERT_TRUE(corvalt::staff::staff_test::typeCell(g, row, QStringLiteral("Den_Ruta"),
                                                                 QStringLiteral("RUTA NORD")));
            },
            [this] { keyOn(routes, Qt::Key_F9); }});
        // A certificate's bases, opened from the certificate being changed: the twelfth
        // month's working days typed over the 21 stored.
        t.push_back(Writer{
            "certificate's bases changed", QStringLiteral("pBazeCAS"), QStringLiteral("pBazeCAS") + month,
            QStringLiteral("pBazeCAS") + month + QStringLiteral(" AND Marca=1 AND Z_Con12=19"),
            [] {
                corvalt::time::sicktest::SetupSickLeave();
                certificate(20, QStringLiteral("124"), QStringLiteral("B02"));
                exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
                QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                                 QStringLiteral("Marca")};
                QStringList vals{QStringLiteral("1"), QStringLiteral("2024"), QStringLiteral("5"), QStringLiteral("1")};
                for (int k = 1; k <= 12; ++k) {
                    const QString i = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
                    cols << QStringLiteral("Z_PSan") + i << QStringLiteral("Bz_PSan") + i << QStringLiteral("Z_Con") + i;
                    vals << QStringLiteral("20") << QString::number(1000 + 100 * k) << QStringLiteral("21");
                }
                exec(QStringLiteral("INSERT INTO pBazeCAS (%1) VALUES (%2)")
                         .arg(cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
            },
            [this] {
                openCertificates();
                ASSERT_NO_FATAL_FAILURE(modifyFirstCertificate());
                bases = new corvalt::time::timesick::frmC_BzCAS();
                ASSERT_TRUE(bases->FormInit(certificates, 0, 0, 0));
                showOwn(bases.data());
            },
            [this] {
                ASSERT_TRUE(bases);
                keyOn(bases, Qt::Key_F6);
                ASSERT_EQ(bases->Mode(), 2);
                typeInto(bases, QStringLiteral("DBtx_zLu(11)"), QStringLiteral("19"));
            },
            [this] { keyOn(bases, Qt::Key_F9); }});
        t.push_back(Writer{
            "month's parameters changed", QStringLiteral("pCfgLuna"), QStringLiteral("pCfgLuna") + month,
            QStringLiteral("pCfgLuna") + month + QStringLiteral(" AND ZiNorm=19"),
            [month] { exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=20") + month); },
            [this] {
                parameters = showOwn(new MonthParameters());
            },
            [this] {
                ASSERT_TRUE(parameters);
                keyHere(parameters, Qt::Key_F6);
                ASSERT_EQ(parameters->mode(), setup::frmC_CfgPL::Editing) << shownBoxes();
                auto* e = qobject_cast<QLineEdit*>(
                    setup::controls::Editor(parameters->findChild<QWidget*>(QStringLiteral("DBtx_ZiNorm"))));
                ASSERT_NE(e, nullptr);
                e->setFocus();
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Delete);
                for (QChar c : QStringLiteral("19")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
            },
            [this] { keyHere(parameters, Qt::Key_F9); }});
        // A band of the leave days' table: 99 to 120 lei, 22.
        t.push_back(Writer{
            "tax band added", QStringLiteral("pTranse"), QStringLiteral("pTranse") + month,
            QStringLiteral("pTranse") + month + QStringLiteral(" AND LimInf=99 AND LimSup=120"),
            [] {
                GCf_NrTImpo = corvalt::Value(0);
                GCf_ModImp = corvalt::Value(1);
                GCf_NrTConc = corvalt::Value(1);
                GCf_InRon = 1;
            },
            [this] {
                bands = showOwn(new TaxBands());
            },
            [this] {
                ASSERT_TRUE(bands);
                auto* kinds = bands->findChild<QComboBox*>(QStringLiteral("cb_TipTranse"));
                kinds->setCurrentIndex(2);
                emit kinds->activated(2);
                auto* tables = bands->findChild<QComboBox*>(QStringLiteral("cb_Transe"));
                tables->setCurrentIndex(0);
                emit tables->activated(0);
                keyHere(bands, Qt::Key_F8);
                ASSERT_EQ(bands->editMode(), setup::frmC_Transe::Adding);
                auto rows = bands->recordset();
                for (const auto& [name, value] : {std::pair{"LimInf", 99.0}, {"LimSup", 120.0}, {"Valoare", 22.0}})
                    rows->SetFldAsDouble(QLatin1String(name), value);
                auto* grid = bands->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"));
                if (lattora::CellEditor* ed = grid->ActiveColumn()->EditControl(); ed && ed->Visible())
                    ed->setText(corvalt::Value(rows->GetFldAsDouble(grid->ActiveColumn()->DataField()))
                                    .toInvariantString());
            },
            [this] { keyHere(bands, Qt::Key_F9); }});
        // The salary components' and the bonuses' configuration: the name of an active
        // slot (component 1, bonus 0 of the fixture) typed over, F9.
        t.push_back(slotRenamed<setup::frmC_CfgSBz>("salary component renamed", "DenScr_SBz1", setup::frmC_CfgSBz::DenScr,
                                                    1, QStringLiteral("Spor fidelitate")));
        t.push_back(slotRenamed<setup::frmC_CfgSp>("bonus renamed", "DenScr_Sp0", setup::frmC_CfgSp::DenScr, 0,
                                                  QStringLiteral("Spor vechime nou")));
        // Edition 252's timesheet of Popescu, opened from his row (number, name, initial):
        // 8 hours typed on 2 May.
        t.push_back(Writer{
            "edition 252's day typed", QStringLiteral("pPontZi"), QStringLiteral("pPontZi") + month,
            QStringLiteral("pPontZi") + month + QStringLiteral(" AND Marca=1 AND TRIM(p2)='8:00'"),
            [this] { prepareExternal(); },
            [this] { openExternal(); },
            [this] {
                ASSERT_TRUE(external);
                keyHere(external, Qt::Key_F6);
                ASSERT_EQ(external->ModEdit(), 2) << shownBoxes();
                typeOver(qobject_cast<QLineEdit*>(external->HoursBox(2)->getTextBox()), QStringLiteral("8"));
            },
            [this] { keyHere(external, Qt::Key_F9); }});
        // A permit of Popescu's from edition 252's timesheet: out 10:00 to 11:45 on 14 May
        // (7:30 worked), the day lowered and the permit stored.
        t.push_back(Writer{
            "edition 252's permit", QStringLiteral("pExcPon"), QStringLiteral("pExcPon") + month,
            QStringLiteral("pExcPon") + month + QStringLiteral(" AND Marca=1 AND Expl='la doctor'"),
            [month] {
                prepareExternal();
                exec(QStringLiteral("UPDATE pPontZi SET p14='7:30'") + month + QStringLiteral(" AND Marca=1"));
            },
            [this] {
                openExternal();
                ASSERT_TRUE(external);
                permit = new corvalt::time::time252::frmC_Excep();
                ASSERT_TRUE(permit->Init(external, 2024, 5, 1));
                showOwn(permit.data());
            },
            [this] {
                ASSERT_TRUE(permit);
                permit->ExitDate()->setCDateYMD(QStringLiteral("2024-05-14"));
                permit->ExitTime()->setCTimeHMS(QStringLiteral("10:00"));
                permit->ReturnDate()->setCDateYMD(QStringLiteral("2024-05-14"));
                permit->ReturnTime()->setCTimeHMS(QStringLiteral("11:45"));
                permit->Reason()->setID(corvalt::Value(QStringLiteral("PN")));
                permit->Explanation()->setText(QStringLiteral("la doctor"));
            },
            [this] { keyOn(permit, Qt::Key_F9); }});
        // The employer's data of the unit being worked ("Date despre angajator"): the
        // locality typed, F9.
        t.push_back(Writer{
            "employer's data changed", QStringLiteral("CFGCorvalt"), QStringLiteral("CFGCorvalt WHERE CodNod=1"),
            QStringLiteral("CFGCorvalt WHERE CodNod=1 AND Curent>0 AND AdrLoc='CLUJ'"), [] { UnitLoaded = true; },
            [this] {
                employer = showOwn(new setup::frmC_InitUnit());
                ASSERT_EQ(employer->mode(), setup::frmC_InitUnit::ModeEdit);
            },
            [this] {
                ASSERT_TRUE(employer);
                typeInto(employer, QStringLiteral("DBtx_Adr(0)"), QStringLiteral("cluj"));
            },
            [this] { keyHere(employer, Qt::Key_F9); }});
        return t;
    }

    // The slot `slot`'s name (`column` of pCfgSBzSp) typed over with `name` after F6, F9.
    template <class W>
    Writer slotRenamed(const char* row, const char* column, int attr, int slot, const QString& name) {
        const QString table = QStringLiteral("pCfgSBzSp WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
        return Writer{row, QStringLiteral("pCfgSBzSp"), table,
                      table + QStringLiteral(" AND %1='%2'").arg(QLatin1String(column), name), [] {},
                      [this] { slotsWindow = showOwn(new WritableSlots<W>()); },
                      [this, attr, slot, name] {
                          keyHere(slotsWindow, Qt::Key_F6);
                          ASSERT_TRUE(slotsWindow->editing());
                          typeSlot(static_cast<W*>(slotsWindow.data())->cell(attr, slot), name);
                      },
                      [this] { keyHere(slotsWindow, Qt::Key_F9); }};
    }
    // An ordinary illness of Popescu's, five days of May from `day`, in the certificate
    // `number` with the diagnosis `diagnosis`.
    static void certificate(int day, const QString& number, const QString& diagnosis) {
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, CodIAS, D_InFB, D_SfFB, "
                            "zBCal, zBu, zBa, LBu, LBa, BazaZil, PrClcFB, BzZClc, Se_CCM, Nr_CCM, Cod_Diag) VALUES "
                            "(1, 2024, 5, 1, 0, '01', '2024-05-%1', '2024-05-%2', 5, 3, 2, 300, 200, 133.3333, 75, "
                            "100, 'CCMAM', '%3', '%4')")
                 .arg(day, 2, 10, QLatin1Char('0'))
                 .arg(day + 4, 2, 10, QLatin1Char('0'))
                 .arg(number, diagnosis));
    }
    // Edition 252's codes, the unit's calendar and Popescu's day row of May.
    static void prepareExternal() {
        const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
        {
            const stravon::door::FixtureWriter fixture;
            corvalt::time::time252::frmC_StruCodPonBrevik codes;
            ASSERT_TRUE(codes.Init());  // the default external codes
        }
        // The unit's calendar of May 2024: weekends free.
        if (count(QStringLiteral("pCaLun") + month) == 0)
            for (int d = 1; d <= 31; ++d)
                exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiLbP) VALUES "
                                    "(1, 2024, 5, %1, %2, 0)")
                         .arg(d)
                         .arg(QDate(2024, 5, d).dayOfWeek() >= 6 ? 0 : 1));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8 WHERE Cod_Unit=1"));
        // His day row of the month, which the window would make on opening.
        if (count(QStringLiteral("pPontZi") + month + QStringLiteral(" AND Marca=1")) == 0)
            exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)"));
    }
    // Edition 252's timesheet of Popescu, as his row opens it, with the edition's
    // switches set as it is opened (the other windows' rows run in others).
    void openExternal() {
        GCf_ModCReal = corvalt::Value(int32_t(252));
        GCf_CuPontZi = 2;
        AccesLM = true;
        corvalt::time::time252::RestrictiePontajUser.clear();
        timesheetOpener = std::make_unique<QWidget>();
        for (auto [name, text] : {std::pair{"DBtx_Marca", QStringLiteral("1")},
                                  std::pair{"DBtx_Nume", QStringLiteral("Popescu Ion")},
                                  std::pair{"DBtx_Ind", QStringLiteral("A")}}) {
            auto* e = new QLineEdit(text, timesheetOpener.get());
            e->setObjectName(QLatin1String(name));
        }
        external = new ExternalTimesheet();
        ASSERT_TRUE(external->Init(timesheetOpener.get(), GCf_A_s, GCf_L_s));
        showOwn(external.data());
    }
    void openCertificates() {
        certificates = dispatch<corvalt::time::timesick::frmC_FB>(QStringLiteral("idFoiBoala"),
                                                                  QStringLiteral("frmC_FB"), QStringLiteral("path"));
    }
    // Popescu's first certificate opened with F6 from the list.
    void modifyFirstCertificate() {
        ASSERT_TRUE(certificates);
        loadNumber(certificates, 1);
        ASSERT_EQ(certificates->MyActions(), 0) << shownBoxes();
        auto* grid = certificates->findChild<QWidget*>(QStringLiteral("DBgr_FB"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        QApplication::processEvents();
        certificates->RcsFB()->MoveFirst();
        keyHere(certificates, Qt::Key_F6);
        ASSERT_EQ(certificates->MyActions(), 2) << shownBoxes();
    }
    static void typeSlot(QWidget* cell, const QString& text) {
        auto* t = qobject_cast<fernholt::DBTextBox*>(cell);
        ASSERT_NE(t, nullptr);
        typeOver(qobject_cast<QLineEdit*>(t->getTextBox()), text);
    }

    std::vector<Writer> writers;
    std::unique_ptr<corvalt::widgets::testing::EveryBox> program;
    std::vector<QPointer<QWidget>> others;
    QPointer<corvalt::time::timecards::frmC_PontEl> cards;
    QPointer<codes::CodeTableForm> codes;
    QPointer<staff::frmContracteSusp> contracts;
    QPointer<staff::frmC_PersIn> persIn;
    QPointer<staff::frmC_DaSal> salary;
    QPointer<paysums::frmC_AlteSum> sums;
    QPointer<paysums::frmC_Avans> advances;
    QPointer<corvalt::time::timesick::frmC_FB> certificates;
    QPointer<corvalt::time::timemonthly::frmC_Pontaj> timesheet;
    QPointer<pay::frmC_DatoAnga> debts;
    QPointer<corvalt::time::timeleave::frmC_Conced> leave;
    QPointer<pay::frmC_CompIndx> indexing;
    QPointer<setup::frmC_CfgPG> general;
    QPointer<staff::frmC_DaSupli> supplementary;
    QPointer<staff::frmRuteTransport> routes;
    QPointer<corvalt::time::timesick::frmC_BzCAS> bases;
    QPointer<MonthParameters> parameters;
    QPointer<TaxBands> bands;
    QPointer<setup::frmCfgSlots> slotsWindow;
    QPointer<ExternalTimesheet> external;
    QPointer<setup::frmC_InitUnit> employer;
    QPointer<corvalt::time::time252::frmC_Excep> permit;
    std::unique_ptr<QWidget> timesheetOpener;
    QString programButton;
};

}  // namespace corvalt::app::doortest
