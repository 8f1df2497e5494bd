// The output window of client edition 254 under test: the entry fixture's month in
// a unit of edition 254, the outside ERP's units of measure ("buc", "kg",
// "necunoscut") in a database file named by the installation's settings (SQLite)
// or in the schema "erp" (PostgreSQL), the phases of P1 with their units, and a
// piece-work record of 2.5 units. The program's message boxes are recorded and
// answered with `answer`.
#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "data/testing/TestDatabase.h"
#include "output/OutputBoxes.h"
#include "output/frmC_RealQuervana.h"
#include "output/tests/entry_support.h"

namespace corvalt::output::outputtest {

class QuervanaTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        GCf_ModCReal = corvalt::Value(int32_t(254));
        windowName = QStringLiteral("frmC_RealQuervana");
        exec(QStringLiteral("UPDATE pProduse SET UM='buc' WHERE Model='P1' AND Nr_Faza=1"));
        exec(QStringLiteral("UPDATE pProduse SET UM='kg' WHERE Model='P1' AND Nr_Faza=2"));
        record(kPiece, "2024-05-14", 8, 0, 9, 0, "P1", 2, nullptr, 2.5);
        quantityId = scalar(QStringLiteral("SELECT MAX(Real_Id) FROM pRealizat")).toInt32();
        grant("idEprod", 6);
        output::MsgBoxHook = [this](const QString& m, const QString& d, int32_t buttons, const QString& title) {
            boxes << (d.isEmpty() ? m : m + QLatin1Char('|') + d);
            lastButtons = buttons;
            lastTitle = title;
            return answer;
        };
    }
    void TearDown() override {
        answer = 7;  // no recomputation when the window closes
        if (window) window->close();
        dropErpSchema();
        EntryTest::TearDown();
        output::MsgBoxHook = nullptr;
    }

    // The units of measure where the installation's setting "erp" says.
    void withUnits(bool table = true) {
        QString location;
        if (stravon::testing::onPostgres()) {
            dropErpSchema();
            exec(QStringLiteral("CREATE SCHEMA erp"));
            pgSchema = true;
            if (table) {
                exec(QStringLiteral("CREATE TABLE erp.um (Denumire TEXT)"));
                exec(QStringLiteral("INSERT INTO erp.um (Denumire) VALUES ('buc'), ('kg'), ('necunoscut')"));
            }
            location = QStringLiteral("erp");
        } else {
            location = erpDir.filePath(QStringLiteral("erp.db"));
            WriteErpFile(location, table);
        }
        // Into the connection's section, wherever the workspace's own section lies.
        QSettings ini(session.dir.filePath(QStringLiteral("corvalt-host.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CORV/erp"), location);
        ini.sync();
    }
    void dropErpSchema() {
        if (!pgSchema || !DBConn) return;
        exec(QStringLiteral("DROP SCHEMA IF EXISTS erp CASCADE"));
        pgSchema = false;
    }

    frmC_Real* openQuervana() { return open(); }
    lattora::DBGrid* grid() const { return window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Datas(0)")); }
    // A widget's width in twips.
    static int twips(const QWidget* w) { return int(w->width() * API::TwipsPerPixelX() + 0.5); }

    QTemporaryDir erpDir;
    bool pgSchema = false;
    QStringList boxes;
    int32_t lastButtons = -1;
    QString lastTitle;
    int16_t answer = 7;
    int32_t quantityId = 0;
};

}  // namespace corvalt::output::outputtest
