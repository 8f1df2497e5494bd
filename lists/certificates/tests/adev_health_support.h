// What the tests of the health-insurance forms (2016 and 2020) share: the personnel
// fixture of the template certificates (adev_tmpl_support.h) with the shared fixture's
// sick-leave history added (corvalt::fixture::AddHealthCertificateCases: Marin 41 and 42
// under one CNP, Dobre 43 and Stan 44 without one), the window opened on a form with
// the months box at 12, and one certificate printed with the window's option boxes.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>

#include <set>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "lists/certificates/LsAdevSanatate2016.h"
#include "lists/certificates/LsAdevSanatate2020.h"
#include "lists/certificates/tests/adev_tmpl_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/Sheet.h"
#include "platform/value/testing/TestFolders.h"
#include "schema/testing/Fixture.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevhealth {

// The option boxes of the health forms.
struct Options {
    bool coInsured = false;    // chk_CuCoasig
    bool lastCM = false;       // chk_CuUltCM
    bool hireDate = false;     // chk_CuDataAng
    bool withoutSome = false;  // chk_Fara567
};

// One certificate as its preview showed it.
struct Shown {
    liststesting::Printed printed;
    corvalt::print::Sheet sheet;
    corvalt::print::PageSetup setup;
    int colCount = 0;
    QString at(int r, int c) const {
        return r <= sheet.rowCount() && c <= sheet.colCount() ? sheet.displayText(r, c) : QString();
    }
    int height(int r) const { return r <= sheet.rowCount() ? sheet.row(r).height : -1; }
    bool shown(int r) const { return r <= sheet.rowCount() && sheet.rowShown(r); }
    int bottom(int r, int c) const { return sheet.style(r, c).border[corvalt::print::SideBottom].width; }
    bool merged(int r, int c1, int c2, int r2 = 0) const {
        const corvalt::print::Span* s = sheet.spanAt(r, c1);
        return s && s->r1 == r && s->c1 == c1 && s->c2 == c2 && s->r2 == (r2 ? r2 : r);
    }
    bool picture(int r, int c) const {
        return r <= sheet.rowCount() && sheet.cell(r, c).picture && !sheet.cell(r, c).picture->isEmpty();
    }
};

class HealthFormTest : public adevtmpl::AdevTemplateTest {
protected:
    void SetUp() override {
        AdevTemplateTest::SetUp();
        corvalt::fixture::AddHealthCertificateCases(*DBConn);
        GCf_L19 = 1;
        mod_LsAdev::RegisterLsAdevSanatate2016();
        mod_LsAdev::RegisterLsAdevSanatate2020();
    }
    void TearDown() override {
        GCf_L19 = 0;
        GCf_A_s = corvalt::fixture::kYear;
        GCf_L_s = corvalt::fixture::kMonth;
        for (const QString& f : pictures_) QFile::remove(f);
        AdevTemplateTest::TearDown();
    }
    // The form's window: type 4 or 10, the months box at 12.
    lists::frmC_Adev* openForm(int type) {
        lists::frmC_Adev* w = open(type);
        if (!w) return nullptr;
        control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(0)"))->setChecked(true);
        QApplication::processEvents();
        return w;
    }
    static void months(lists::frmC_Adev* w, const QString& text) {
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrL"))->setText(text);
    }
    static void including(lists::frmC_Adev* w, bool on) {
        control<fernholt::DBCheckBox>(w, QStringLiteral("ck_IncLC"))->setValue(on ? 1 : 0);
    }
    static void dated(lists::frmC_Adev* w, const char* ymd) {
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataAdev"))->setCDateYMD(QLatin1String(ymd));
    }
    // A picture file under the host's "Antet" folder, removed after the test.
    void pictureFile(const QString& name) {
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        QDir().mkpath(folder + QStringLiteral("/Antet"));
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::gray);
        const QString path = folder + QStringLiteral("/Antet/") + name;
        img.save(path, name.endsWith(QStringLiteral(".jpg")) ? "JPG" : "BMP");
        pictures_.insert(path);
    }
    // One certificate of the form `type` for the employee; `chosen` runs once he is the
    // grid's current row (moving the grid clears the purpose); `picture` keeps the
    // preview's first page.
    Shown print(lists::frmC_Adev* w, int type, int marca, int number, const Options& o,
                const std::function<void()>& chosen = {}, bool withPdf = false, const QString& picture = QString()) {
        choose(w, marca);
        if (chosen) chosen();
        mod_LsAdev::AdevFlags flags;
        flags.values[2] = o.coInsured;
        flags.values[12] = o.lastCM;
        flags.values[13] = o.hireDate;
        flags.values[14] = o.withoutSome;
        Shown s;
        s.printed = liststesting::PrintGrid(
            w->printGrid(type == 4 ? 2 : 6), withPdf, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, number, flags); }, 0,
            [&](const corvalt::print::TabulorGrid& g) {
                s.sheet = g.sheet();
                s.setup = g.pageSetup();
                s.colCount = g.GetColCount();
                if (picture.isEmpty()) return;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* preview = qobject_cast<corvalt::print::PreviewDialog*>(top)) {
                        QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
                        preview->renderPage(0).save(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + picture);
                    }
            });
        return s;
    }
    // The signer grid's rows: name and capacity of entries 1 and 2, ticked on one side.
    static void signers(lists::frmC_Adev* w, bool left, bool right) {
        signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), left, right);
        signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), left, right);
    }

    std::set<QString> pictures_;
};

// The layout file of a form as written in the source tree: the cells it declares
// (fixed texts and the empty cells left for the values), its merges, its row count.
struct TemplateShape {
    std::map<std::pair<int, int>, QString> cells;
    std::vector<corvalt::print::Span> spans;
    int rows = 0;
    int cols = 0;
};
inline TemplateShape ReadTemplateShape(const QString& name) {
    TemplateShape t;
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/../../certificates/templates/") + name + QStringLiteral(".ogl"));
    if (!f.open(QIODevice::ReadOnly)) return t;
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    t.rows = doc.value(QStringLiteral("grid")).toObject().value(QStringLiteral("rows")).toInt();
    t.cols = doc.value(QStringLiteral("grid")).toObject().value(QStringLiteral("cols")).toInt();
    for (const QJsonValue& v : doc.value(QStringLiteral("cells")).toArray()) {
        const QJsonObject c = v.toObject();
        t.cells[{c.value(QStringLiteral("r")).toInt(), c.value(QStringLiteral("c")).toInt()}] =
            c.value(QStringLiteral("text")).toString();
    }
    for (const QJsonValue& v : doc.value(QStringLiteral("spans")).toArray()) {
        const QJsonArray a = v.toArray();
        t.spans.push_back({a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()});
    }
    return t;
}

}  // namespace corvalt::lists::adevhealth
