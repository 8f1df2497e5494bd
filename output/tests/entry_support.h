// The output window's entry panel under test: the fixture's month with a few more
// catalogue rows (a product without phases, phases worth 0.5 and 1.25, a rate of
// 10), a record of employee 1 entered with a co-worker (employee 6) and its copy,
// the server's date fixed, and the gestures of a clerk in the panel.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <optional>

#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/ServerClock.h"
#include "output/RealPanel.h"
#include "output/tests/window_support.h"

namespace corvalt::output::outputtest {

using output::RealPanel;

class EntryTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        clock.emplace(corvalt::Date::fromYmd(2024, 5, 20));
        exec(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES (%1, 'P2', "
                            "'Fara faze')")
                 .arg(month()));
        exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, "
                            "Buc_Norm, Timp_Norm, CentCost) VALUES (%1, 'P1', 3, 'Cusut', 0.5, 1, '00:10', '  C1'), "
                            "(%1, 'P1', 4, 'Calcat', 1.25, 1, '00:05', '  C1')")
                 .arg(month()));
        exec(QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif, CentCost, Cont) "
                            "VALUES (%1, 'T2', 'Reglaj', 10, '  C9', '       601')")
                 .arg(month()));
        record(kPiece, "2024-05-10", 10, 0, 11, 0, "P1", 1, nullptr, 2);
        sharedId = scalar(QStringLiteral("SELECT MAX(Real_Id) FROM pRealizat")).toInt32();
        exec(QStringLiteral("UPDATE pRealizat SET AlteMarci='6' WHERE Real_Id=%1").arg(sharedId));
        record(kIdle, "2024-05-10", 10, 0, 11, 0, "P1", 1, nullptr, 2);
        exec(QStringLiteral("UPDATE pRealizat SET Real_IdSursa=%1 WHERE Real_Id=(SELECT MAX(Real_Id) FROM pRealizat)")
                 .arg(sharedId));
        for (const char* id : {"idAcoAng", "idRegAng", "idEProd"}) grant(id, 6);
        grant("idTar", 4);
    }
    void TearDown() override {
        frmC_Real::BeforeStatement = nullptr;
        WindowTest::TearDown();
        clock.reset();
    }

    static corvalt::Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs->Eof() ? corvalt::Value::null() : rs->Fields()->Item(0)->Value();
    }
    static QStringList column(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
        QStringList out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(name)->Value().toText();
        return out;
    }

    RealPanel& panel() const { return *window->Panel(); }
    // The kind's first list; on the record kinds the employee's records.
    void list(int item, int marca = kPiece) {
        ASSERT_TRUE(open());
        choose(item);
        ASSERT_EQ(window->NivelLista(), 1);
        if (item == 0 || item == 2 || item == 4) {
            auto rs = window->RcsAngajati();
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                if (rs->Fields()->Item("Marca")->Value().toInt32() == marca) break;
            ASSERT_FALSE(rs->Eof()) << marca;
            press(Qt::Key_F9);
            ASSERT_EQ(window->NivelLista(), 2);
        }
    }
    // The products' phases of P1.
    void phases() {
        list(1);
        auto rs = window->RcsProduse();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->Fields()->Item("Model")->Value().toText() == QLatin1String("P1")) break;
        press(Qt::Key_F9);
        ASSERT_EQ(window->NivelLista(), 2);
    }
    // Moves the list in view to the row whose `name` reads `value`.
    void rowOf(const char* name, const QString& value) {
        auto rs = window->Shown();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const corvalt::Value v = rs->Fields()->Item(name)->Value();
            const QString shown = QLatin1String(name) == QLatin1String("Data") ? v.toDate().toIso() : v.toText();
            if (shown.trimmed() == value) return;
        }
        ADD_FAILURE() << "no row " << name << "=" << value.toStdString();
    }
    // Types into a box as the clerk does and leaves it with Tab.
    void type(QWidget* box, const QString& text) {
        QApplication::processEvents();
        box->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(box)) e->clear();
        QTest::keyClicks(QApplication::focusWidget(), text);
        press(Qt::Key_Tab);
    }
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        QWidget* box = f ? panel().boxOf(f) : nullptr;
        return box ? box->objectName() : (f ? f->objectName() : QString());
    }
    // A piece-work entry that passes every check: 10 May, 08:00-09:00, P1 phase 1, 3 pieces.
    void validPiece() {
        RealPanel& p = panel();
        p.setDateText(QStringLiteral("2024-05-10"));
        RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
        RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("09:00"));
        p.DBtx_Model->setText(QStringLiteral("P1"));
        p.DBtx_NrFaza->setText(QStringLiteral("1"));
        p.DBtx_BucReal->setText(QStringLiteral("3"));
        window->CalcEchivalente(1);
    }
    QString lastBox() const { return host.boxes.empty() ? QString() : host.boxes.back().text; }

    std::optional<stravon::testing::FixedServerNow> clock;
    int32_t sharedId = 0;
};

}  // namespace corvalt::output::outputtest
