// What the pay slip tests share: the shared test database with pay figures on its
// three employees, a stand-in for the payroll list window with the controls the
// slip windows read by name, the pinned list font (Liberation Mono 10), a slip
// connection with slip lines made by hand, the reading of PDF files, and the
// answers to the file and print dialogs.
#pragma once

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "codes/EmployeeAccess.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"
#include "slips/SlipGlobals.h"
#include "slips/frmPPFlut.h"

namespace corvalt::slips::slipstest {

inline const QString kFont = QStringLiteral("Liberation Mono");

// What a PDF file is, as poppler's tools read it: a PDF header, its pages, the size
// of its first page in points, and its text page by page.
struct PdfFile {
    bool header = false;
    int pages = -1;
    QSizeF pageSize;
    QStringList text;  // one entry per page
};

inline QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(corvalt::widgets::testing::kWaitMs) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline PdfFile readPdf(const QString& path) {
    PdfFile pdf;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return pdf;
    pdf.header = f.read(5) == "%PDF-";
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:"))) pdf.pages = line.mid(6).trimmed().toInt();
        // "Page size:      595.276 x 841.89 pts (A4)"
        static const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        const auto m = size.match(line);
        if (m.hasMatch()) pdf.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    pdf.text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                   .split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed: nothing follows the last.
    if (!pdf.text.isEmpty() && pdf.text.last().trimmed().isEmpty()) pdf.text.removeLast();
    return pdf;
}

// The dark pixels' bounding box of a picture.
inline QRect inked(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Points of A4 paper.
inline constexpr double kA4Width = 595.276;
inline constexpr double kA4Height = 841.89;

// The home folder of the run in a temporary folder of the test's own, while it lives.
class TemporaryHome {
public:
    TemporaryHome() : previous_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toUtf8()); }
    ~TemporaryHome() { qputenv("HOME", previous_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// A mouse click on a button of a window, as the clerk clicks it: on its middle, or
// on the caption of an option (the option's row reaches past its caption).
inline void clickButton(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QLatin1String(name));
    if (!b || !b->isVisible() || !b->isEnabled()) {
        ADD_FAILURE() << name << " cannot be clicked";
        return;
    }
    const QPoint at = qobject_cast<QRadioButton*>(b) ? QPoint(b->fontMetrics().height(), b->height() / 2) : QPoint();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
}

// Types a path into a box of a dialog as a clerk does (the box's text replaced),
// once the dialog is on screen, and waits for the box's completion list to go.
inline void typePath(QWidget* dialog, QLineEdit* box, const QString& path) {
    namespace wt = corvalt::widgets::testing;
    if (!QTest::qWaitForWindowExposed(dialog, wt::kWaitMs)) return;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, path);
    (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, wt::kWaitMs);
}

// A click on the button of a dialog's button box in `role`.
inline void clickRole(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!buttons) return;
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == role) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
}

// Answers the next file dialog: the path typed into its name box, then Save.
inline std::unique_ptr<corvalt::widgets::testing::WindowWatch> answerFileDialog(const QString& path) {
    namespace wt = corvalt::widgets::testing;
    return std::make_unique<wt::WindowWatch>([] { return wt::activeModal<QFileDialog>(); }, [path](QWidget* d) {
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) typePath(d, name, path);
        clickRole(d, QDialogButtonBox::AcceptRole);
    });
}

// Answers the next print dialog: the output file typed into its box (empty: the
// file it offers), then Print; `cancel` clicks Cancel instead.
inline std::unique_ptr<corvalt::widgets::testing::WindowWatch> answerPrintDialog(const QString& path,
                                                                                bool cancel = false) {
    namespace wt = corvalt::widgets::testing;
    return std::make_unique<wt::WindowWatch>([] { return wt::activeModal<QPrintDialog>(); }, [path, cancel](QWidget* d) {
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file && !path.isEmpty()) typePath(d, file, path);
        (void)QTest::qWaitForWindowExposed(d, wt::kWaitMs);
        clickRole(d, cancel ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole);
    });
}

// The payroll list window as the slip windows see it: its named controls only.
class StandInList : public wfForm {
public:
    StandInList() {
        setObjectName(QStringLiteral("frmC_CfgLst1"));
        auto* l = new QVBoxLayout(this);
        auto combo = [&](const QString& name, const QString& items, int id) {
            auto* c = new fernholt::DBComboBox(this);
            c->setObjectName(name);
            c->setListItems(items);
            if (id >= 0) c->setID(corvalt::Value(int32_t(id)));
            l->addWidget(c);
            return c;
        };
        auto box = [&](const QString& name) {
            auto* e = new QLineEdit(this);
            e->setObjectName(name);
            l->addWidget(e);
        };
        auto option = [&](const QString& name) {
            auto* o = new QRadioButton(name, this);
            o->setObjectName(name);
            o->setAutoExclusive(false);
            l->addWidget(o);
        };
        auto tick = [&](const QString& name) {
            auto* c = new QCheckBox(name, this);
            c->setObjectName(name);
            c->setChecked(true);
            l->addWidget(c);
        };
        combo(QStringLiteral("DBcb_TipLista(1)"),
              QStringLiteral("0-Lichidare;1-Avans;2-Particulari;3-Premiu 1;4-Premiu 2;6-Stimulente;7-Pr. concediu;"
                             "8-Pr. vacanta;9-Pr. anual;10-Tervald;255-Test;999-Lichidare model detaliat"),
              0);
        combo(QStringLiteral("DBcb_Font"), QStringLiteral("0-") + kFont, 0);
        combo(QStringLiteral("DBcb_DimFont"), QStringLiteral("0-10"), 0);
        combo(QStringLiteral("DBcb_Spat"), QStringLiteral("0-1.0"), 0);
        for (const char* c : {"DBcb_TipAnga", "DBcb_TipContr", "DBcb_SubSectia", "DBcb_Functia"})
            combo(QLatin1String(c), QStringLiteral("1-Unu;10-Zece"), -1);
        for (const char* b : {"DBtx_Acti", "DBtx_CoSF", "DBtx_LocM", "DBtx_Marca", "DBtx_Maistru"}) box(QLatin1String(b));
        for (int i = 0; i <= 3; ++i) option(WindowControls::ElementName(QStringLiteral("x_Disp"), i));
        for (int i = 0; i <= 10; ++i) option(WindowControls::ElementName(QStringLiteral("x_Ord"), i));
        for (const char* t : {"ck_FiltActi", "ck_FiltMarca", "ck_FiltMaistru", "ck_FiltSubSectia", "ck_FiltFunctia"})
            tick(QLatin1String(t));
        for (int i = 0; i <= 3; ++i) tick(WindowControls::ElementName(QStringLiteral("ck_Filt"), i));
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("img"));
        l->addWidget(img);
        modApp::RegisterInstance(objectName(), this);
    }

    WindowControls controls() { return WindowControls(this); }
    void setModel(int code) { controls().SetID(QStringLiteral("DBcb_TipLista(1)"), corvalt::Value(int32_t(code))); }
    void setText(const QString& box, const QString& text) { controls().SetText(box, text); }
    void choose(const QString& array, int i) {
        for (int k = 0; k <= 10; ++k) {
            const QString name = WindowControls::ElementName(array, k);
            if (controls().Has(name)) controls().SetValue(name, corvalt::Value(k == i));
        }
    }
    void setFontSize(int points) {
        auto* c = findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_DimFont"));
        c->setListItems(QStringLiteral("0-") + QString::number(points));
        c->setID(corvalt::Value(int32_t(0)));
    }
    bool ticked(const QString& name) { return controls().Value(name).toInt32() != 0; }
};

// The fixture's month with pay figures, seen by a user who may see every work place.
class SlipsTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_AccLimVIP = 0;
        AccesVIP = true;
        GCf_Vacant = corvalt::Value(int32_t(9000));
        slips::InstanceNumberSource = [] { return int32_t(77); };
        slips::FlutExportEmail = false;
        slips::FlutExportPath.clear();
        TraceFile = traceDir.filePath(QStringLiteral("exec.log"));
        for (const char* month : {"pCorvalt", "pArhCorvalt"}) {
            const QString t = QLatin1String(month);
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Popescu Ion', Cod_Func=10, SalBaza=5000, SalEfLuc=5000, "
                                "Brut=5250, CastigBrut=5250, Baza_CiCAS=5250, CiCAS=1312.5, Baza_CiAsS=5250, CiAsS=525, VenitBC=3412.5, "
                                "Impozit=341, VenitNet=3071.5, RestPlata=3071.5 WHERE Marca=1")
                     .arg(t));
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Ionescu Maria', SalBaza=4000, Brut=4000, CastigBrut=4000, RestPlata=2340 "
                                "WHERE Marca=2")
                     .arg(t));
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Vasilescu Dan', SalBaza=9000, Brut=9000, CastigBrut=9000, RestPlata=5265 "
                                "WHERE Marca=3")
                     .arg(t));
        }
        // The increment as the pay counts it (Lei_Sp0, a full month: its whole sum) and the
        // hours worked as it pays them (LeiReal, the salary of the hours).
        exec(QStringLiteral("UPDATE pExtensii SET Sum_Sp0=250, Lei_Sp0=250, Pr_Sp0=5, LeiReal=5000 WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pArhExtensii SET Sum_Sp0=240, Lei_Sp0=240, Pr_Sp0=5, LeiReal=5000 WHERE Marca=1"));
    }
    void TearDown() override {
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
        slips::InstanceNumberSource = nullptr;
        modApp::FlushExecLog();
        TraceFile.clear();
        FixtureTest::TearDown();
    }

    // The SQL trace written so far.
    QString trace() {
        modApp::FlushExecLog();
        QFile f(TraceFile);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir traceDir;
    // The program's own boxes, answered as they open; "main|detail" of each.
    codes::testing::ProgramBoxes boxes;

    // `n` more employees in work place 1 of the working month, numbered from `first`,
    // each named "Angajat <number>".
    static void addEmployees(int n, int first = 100) {
        for (int i = 0; i < n; ++i) {
            const int m = first + i;
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) VALUES (1, %1, '2021-01-01')").arg(m));
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, SalBaza, Brut, "
                                "CastigBrut, RestPlata) VALUES (1, 2024, 5, %1, 1, 'Angajat %1', 3700, 3700, 3700, 2100)")
                         .arg(m));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, %1)").arg(m));
        }
    }

    // The preview window opened on the list window, shown; null when it refuses.
    static std::unique_ptr<slips::frmPPFlut> openPreview() {
        auto w = std::make_unique<slips::frmPPFlut>();
        if (!w->Init()) return nullptr;
        w->show();
        QApplication::processEvents();
        return w;
    }

    // A slip connection on the test database.
    static void openSlipConnection() {
        slips::DBConnFlut = stravon::DBConnection::create();
        slips::DBConnFlut->OpenConnection(DBConn->ConnectionString());
    }
};

}  // namespace corvalt::slips::slipstest
