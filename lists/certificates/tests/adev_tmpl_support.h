// What the tests of the certificates filled into a template share: the personnel
// fixture (struct_pers_support.h), the certificates window opened through the
// dispatcher on a type, dated 10.06.2024, with nobody ticked in its signature grid, and
// the signers set through that grid; a PDF's text compared with the text written by hand.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "controls/bound/DBComboBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "schema/Schema.h"

namespace corvalt::lists::adevtmpl {

class AdevTemplateTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
        InArh = false;
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        PersTest::TearDown();
    }
    static void marker(const char* name) {
        if (!stravon::Dialect::ObjectExists(*DBConn, QLatin1String(name)))
            corvalt::schema::StepContext(*DBConn).createMarker(QLatin1String(name));
    }
    lists::frmC_Adev* open(int type) {
        auto* w = qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
        if (!w) return nullptr;
        control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))->setID(corvalt::Value(int32_t(type)));
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataAdev"))->setCDateYMD(QStringLiteral("2024-06-10"));
        QApplication::processEvents();
        untick(w);
        return w;
    }
    // A signer of the window's signature grid: row, name, capacity, ticked left/right.
    static void signer(lists::frmC_Adev* w, int row, const QString& name, const QString& role, bool left, bool right) {
        corvalt::print::TabulorGrid* g = w->signatures();
        g->SetCellValue(row, 2, name);
        g->SetCellValue(row, 3, role);
        g->SetCellValue(row, 1, left ? QStringLiteral("1") : QStringLiteral("0"));
        g->SetCellValue(row, 4, right ? QStringLiteral("1") : QStringLiteral("0"));
    }
    static void untick(lists::frmC_Adev* w) {
        corvalt::print::TabulorGrid* g = w->signatures();
        for (int r = 1; r <= g->GetRowCount(); ++r) {
            g->SetCellValue(r, 1, QStringLiteral("0"));
            g->SetCellValue(r, 4, QStringLiteral("0"));
        }
    }
    // The cells of one certificate as the preview of print grid `grid` showed them;
    // `chosen` runs once the employee is chosen (moving the grid clears the purpose).
    using Cells = std::map<std::pair<int, int>, QString>;
    Cells printCells(lists::frmC_Adev* w, int grid, int marca, int number, int* previews = nullptr,
                     const std::function<void()>& chosen = {}) {
        choose(w, marca);
        if (chosen) chosen();
        Cells cells;
        const liststesting::Printed out = liststesting::PrintGrid(
            w->printGrid(grid), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, number, {}); }, 0,
            [&](const corvalt::print::TabulorGrid& g) {
                for (int r = 1; r <= g.GetRowCount(); ++r)
                    for (int c = 1; c <= g.GetColCount(); ++c)
                        if (!g.GetCellValue(r, c).isEmpty()) cells[{r, c}] = g.GetCellValue(r, c);
            });
        if (previews) *previews = out.previews;
        return cells;
    }
    static QString at(const Cells& s, int r, int c) {
        const auto it = s.find({r, c});
        return it == s.end() ? QString() : it->second;
    }
    // The text of a preview's PDF against the text written by hand in golden/`file`,
    // line by line: each line's runs of blanks made one, the empty lines left out.
    static void expectAsWritten(const QString& file, const QString& pdfText) {
        auto linesOf = [](const QString& text) {
            QStringList out;
            for (const QString& l : text.split(QLatin1Char('\n')))
                if (!l.simplified().isEmpty()) out << l.simplified();
            return out;
        };
        QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QStringList want = linesOf(QString::fromUtf8(f.readAll()));
        const QStringList got = linesOf(pdfText);
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : QString(), i < want.size() ? want[i] : QString()) << "line " << i + 1;
    }
    // The first page of the preview that is open, kept as the picture `png` among the
    // suite's pictures.
    static void keepFirstPage(const QString& png) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<corvalt::print::PreviewDialog*>(top)) {
                QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
                preview->renderPage(0).save(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + png);
            }
    }
    // The employee grid's current row moved to `marca`.
    static void choose(lists::frmC_Adev* w, int marca) {
        const auto rs = w->Employees();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Marca")) == marca) return;
    }
};

}  // namespace corvalt::lists::adevtmpl
