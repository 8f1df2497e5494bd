// What the tests of the contribution-bases, night-work and withholding certificates
// share: the personnel fixture (struct_pers_support.h) with, for May 2024,
//   - the bases row of Popescu (1) for the twelve months April 2024 back to May 2023,
//     November 2023 missing (0, 0 / 0), one base with a half and one with a quarter;
//   - night-work increments: Popescu in archived May, June and July 2005 (4000,
//     1500000 and 150, amounts before and after the redenomination), April 2024
//     (200.5, archived) and May 2024 (300); Ionescu (2) 0.5 in April and 0.5 in May 2024;
//     Vasilescu (3) none;
//   - debt instalments withheld (Rata_Plat): Popescu 150.25 in May 2024, 200.5 in April,
//     100 in March, 100.75 in February and 50 in January 2024; Ionescu 99.99 in May;
//     Vasilescu 75 in April;
// and the certificates window opened through the dispatcher, a certificate printed
// through it with its cells and its PDF text.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/certificates/LsAdevBazeCAS.h"
#include "lists/certificates/LsAdevRetineri.h"
#include "lists/certificates/LsAdevSporNoapte.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::lists::adevdrawn {

using corvalt::Value;

inline void PopulateCertificates() {
    const char* const statements[] = {
        "UPDATE pBazeCAS SET "
        "Bz_PSan01 = 5000, Bz_PSan02 = 4900.5, Bz_PSan03 = 4900, Bz_PSan04 = 4800, Bz_PSan05 = 4800, Bz_PSan06 = 0, "
        "Bz_PSan07 = 4700, Bz_PSan08 = 4700, Bz_PSan09 = 4600, Bz_PSan10 = 4600, Bz_PSan11 = 4500, "
        "Bz_PSan12 = 4500.25, "
        "Z_PSan01 = 21, Z_PSan02 = 20, Z_PSan03 = 22, Z_PSan04 = 21, Z_PSan05 = 19, Z_PSan06 = 0, Z_PSan07 = 22, "
        "Z_PSan08 = 21, Z_PSan09 = 20, Z_PSan10 = 21, Z_PSan11 = 22, Z_PSan12 = 20, "
        "Z_Con01 = 21, Z_Con02 = 21, Z_Con03 = 22, Z_Con04 = 21, Z_Con05 = 20, Z_Con06 = 0, Z_Con07 = 22, "
        "Z_Con08 = 21, Z_Con09 = 22, Z_Con10 = 21, Z_Con11 = 22, Z_Con12 = 20 "
        "WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
        "UPDATE pCorvalt SET Nume_Pren = 'POPESCU ION' WHERE Cod_Unit = 1 AND Marca = 1",
        "UPDATE pArhCorvalt SET Nume_Pren = 'POPESCU ION' WHERE Cod_Unit = 1 AND Marca = 1",
        "UPDATE pCorvalt SET Nume_Pren = 'IONESCU MARIA' WHERE Cod_Unit = 1 AND Marca = 2",
        "UPDATE pArhCorvalt SET Nume_Pren = 'IONESCU MARIA' WHERE Cod_Unit = 1 AND Marca = 2",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2005, 5, 1, 'POPESCU I.')",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2005, 6, 1, 'POPESCU I.')",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2005, 7, 1, 'POPESCU I.')",
        "INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, LeiNoapte) VALUES (1, 2005, 5, 1, 4000)",
        "INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, LeiNoapte) VALUES (1, 2005, 6, 1, 1500000)",
        "INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, LeiNoapte) VALUES (1, 2005, 7, 1, 150)",
        "UPDATE pArhExtensii SET LeiNoapte = 200.5 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 4 AND Marca = 1",
        "UPDATE pExtensii SET LeiNoapte = 300 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
        "UPDATE pArhExtensii SET LeiNoapte = 0.5 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 4 AND Marca = 2",
        "UPDATE pExtensii SET LeiNoapte = 0.5 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 2",
        "UPDATE pArhExtensii SET LeiNoapte = 0 WHERE Cod_Unit = 1 AND Marca = 3",
        "UPDATE pExtensii SET LeiNoapte = 0 WHERE Cod_Unit = 1 AND Marca = 3",
        "DELETE FROM pDatorii WHERE Cod_Unit = 1",
        "DELETE FROM pArhDatorii WHERE Cod_Unit = 1",
        "INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (1, 2024, 5, 1, 150.25)",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (901, 1, 2024, 4, 1, 200.5)",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (902, 1, 2024, 3, 1, 100)",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (903, 1, 2024, 2, 1, 100.75)",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (904, 1, 2024, 1, 1, 50)",
        "INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (1, 2024, 5, 2, 99.99)",
        "INSERT INTO pArhDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (905, 1, 2024, 4, 3, 75)",
    };
    for (const char* s : statements) DBConn->Execute(QLatin1String(s));
}

class AdevDrawnTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
        InArh = false;
        PopulateCertificates();
        // Other suites put stand-ins in the builders' places.
        mod_LsAdev::RegisterLsAdevBazeCAS();
        mod_LsAdev::RegisterLsAdevSporNoapte();
        mod_LsAdev::RegisterLsAdevRetineri();
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        InArh = false;
        GCf_A_s = 2024;
        GCf_L_s = 5;
        PersTest::TearDown();
    }
    lists::frmC_Adev* open() {
        return qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    }
    static void chooseType(lists::frmC_Adev* w, int id) {
        control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))->setID(Value(int32_t(id)));
        QApplication::processEvents();
    }
    static void choose(lists::frmC_Adev* w, int marca) {
        const auto rs = w->Employees();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Marca")) == marca) return;
        ADD_FAILURE() << "no employee " << marca;
    }
    // The window's boxes as the clerk fills them: number, date, purpose, months; the
    // purpose is typed once the employee is chosen (moving to an unmarked row clears it).
    void fill(lists::frmC_Adev* w, const QString& number, const QString& serv, const QString& months = QString(),
                     bool including = true) {
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(number);
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataAdev"))->setCDateYMD(QStringLiteral("2024-06-10"));
        if (!months.isNull()) control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrL"))->setText(months);
        control<fernholt::DBCheckBox>(w, QStringLiteral("ck_IncLC"))->setValue(including ? 1 : 0);
        serv_ = serv;
    }
    // One certificate of the type chosen for `marca`, as printed through the dispatcher.
    liststesting::Printed print(lists::frmC_Adev* w, int marca, bool withPdf = false, const QString& picture = QString()) {
        choose(w, marca);
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(serv_);
        return liststesting::PrintGrid(
            w->printGrid(1), withPdf, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, 0, flags); }, 0,
            [&](const corvalt::print::TabulorGrid&) {
                if (picture.isEmpty()) return;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* preview = qobject_cast<corvalt::print::PreviewDialog*>(top)) {
                        QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
                        preview->renderPage(0).save(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + picture);
                    }
            });
    }
    // A function key as the clerk presses it on the window.
    static void pressKey(QWidget* w, Qt::Key k) {
        QApplication::setActiveWindow(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && (f == w || w->isAncestorOf(f)) ? f : w, k);
        QApplication::processEvents();
    }
    // The cell dump's texts of row `row`, in column order, joined by ";".
    static QString rowTexts(const QString& cells, int row) {
        QStringList out;
        const QString head = QStringLiteral("R%1 ").arg(row);
        for (const QString& l : cells.split(QLatin1Char('\n')))
            if (l.startsWith(head)) out << l.section(QLatin1Char('|'), 1, 1);
        return out.join(QLatin1Char(';'));
    }
    // The row of the first cell whose text is `text`; -1 when none.
    static int rowOf(const QString& cells, const QString& text) {
        const int at = cells.indexOf(QStringLiteral("|") + text + QStringLiteral("|"));
        if (at < 0) return -1;
        const int start = cells.lastIndexOf(QLatin1Char('\n'), at) + 1;
        return cells.mid(start + 1, cells.indexOf(QLatin1Char(' '), start) - start - 1).toInt();
    }
    // The printed lines with their runs of blanks made one, the empty ones left out.
    static QStringList linesOf(const QString& text) {
        QStringList out;
        for (const QString& l : text.split(QLatin1Char('\n'))) {
            const QString t = l.simplified();
            if (!t.isEmpty()) out << t;
        }
        return out;
    }
    static QStringList expected(const QString& name) {
        QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return linesOf(QString::fromUtf8(f.readAll()));
    }
    static void compareLines(const QStringList& got, const QStringList& want) {
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : QString(), i < want.size() ? want[i] : QString()) << "line " << i + 1;
    }
    static bool havePdfText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

    mod_LsAdev::AdevFlags flags;
    QString serv_;
};

}  // namespace corvalt::lists::adevdrawn
