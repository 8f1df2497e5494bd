// What the other-sums, advances and take-over tests share: a host session on the
// fixture's database whose rights the test sets, the switches of a plain unit, the
// windows opened through the dispatcher, answers to the program's message box, and
// keys typed into named boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "paysums/PaySumsWindows.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMsgBox.h"

namespace corvalt::paysums::sumstest {

inline corvalt::Value off() { return corvalt::Value(int16_t(0)); }
inline corvalt::Value sw(int v) { return corvalt::Value(int16_t(v)); }

// Answers every program message box, where the program asks it, with the button of
// that caption (else its last button), and keeps what each box said ("text | description").
struct BoxAnswerer {
    QString button = QStringLiteral("OK");
    QStringList seen;
    bool said(const QString& part) const {
        return std::any_of(seen.begin(), seen.end(), [&](const QString& s) { return s.contains(part); });
    }

private:
    std::optional<corvalt::widgets::Answer> answer(const corvalt::widgets::Question& q) {
        if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
        seen << q.text + QStringLiteral(" | ") + q.detail;
        const int i = int(q.buttons.indexOf(button));
        return corvalt::widgets::Answer{i >= 0 ? i : int(q.buttons.size()) - 1, {}};
    }
    corvalt::widgets::testing::AnswerScope scope_{[this](const corvalt::widgets::Question& q) { return answer(q); }};
};

class SumsTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        RegisterPaySumsWindows();
        for (corvalt::Value* v : {&GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPrDimin, &GCf_CuPenal,
                                  &GCf_CuPrPenal, &GCf_CuPremProc, &GCf_CuComExam, &GCf_CuAlteFond,
                                  &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo, &GCf_CuRegImpo,
                                  &GCf_CuDifConImp, &GCf_CuDifBCCiSom, &GCf_CuDifBCCiAsS, &GCf_CuDifBCCiCAS,
                                  &GCf_CuDifBCImpozit, &GCf_CuDifRestPl, &GCf_CuDifCM, &GCf_PlafonarePensSanInEuro,
                                  &GCf_CuAvans, &GCf_CuAvansPlan, &GCf_CuPrAvans, &GCf_CuAvaCon, &GCf_CuPremCon,
                                  &GCf_CuStimul, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuPremSpec,
                                  &GCf_CuPremCadou, &GCf_CuBenef, &GCf_ModCReal})
            *v = off();
        GCf_denlistetichetcadou = corvalt::Value(QString());
        GCf_CuTicMasa = 0;
        GCf_2023 = 0;
        GCf_Vacant = corvalt::Value(int32_t(9000));
        GCf_ZiNorm = 21;
        GCf_DiurnaRO_LeiPeZi = corvalt::Currency::fromDouble(57.5);
        GCf_DiurnaDed_NrSal = 3;
        GCf_AccLimVIP = 0;
        GCf_AccLimLM = 0;
        AccesVIP = AccesLM = true;
        FmtSuma = QStringLiteral("########0");
        GCf_DenPremBrut1 = QStringLiteral("Premiu Brut (1):");
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
    }
    void TearDown() override {
        for (const char* n : {"frmC_AlteSum", "frmC_Avans", "frmC_PrelPrem"})
            if (wfForm* w = modApp::WindowInstance(QLatin1String(n))) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.host.reset();
        FixtureTest::TearDown();
        GCf_A_s = corvalt::fixture::kYear;
        GCf_L_s = corvalt::fixture::kMonth;
    }

    void grant(const char* id, int32_t rights) {
        zhost->data()->SetRights(zhost->user().account, QLatin1String(id), rights);
    }
    // The window opened as the dispatcher opens it for the action: made by its
    // factory, initialised, recorded as the open instance, given its menu context, shown.
    wfForm* open(const char* id, const char* window) {
        grant(id, rightsFor(id));
        const modApp::WindowFactory factory = modApp::WindowFactoryOf(QLatin1String(window));
        if (!factory) {
            ADD_FAILURE() << "no factory for " << window;
            return nullptr;
        }
        wfForm* w = factory();
        if (!w->Init()) {
            delete w;
            return nullptr;
        }
        modApp::RegisterInstance(QLatin1String(window), w);
        w->SetIDMeniu(corvalt::Value(int32_t(5)), QLatin1String(id), QStringLiteral("path"), 0, 0);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
        QApplication::processEvents();
        return w;
    }
    virtual int32_t rightsFor(const char*) { return 6; }

    static fernholt::DBTextBox* box(QWidget* w, const QString& name) {
        return w->findChild<fernholt::DBTextBox*>(name);
    }
    static QString text(QWidget* w, const QString& name) { return box(w, name)->Text(); }
    // Types into the box as a clerk would (the box's own text selected first) and leaves it with Tab.
    static void type(QWidget* w, const QString& name, const QString& keys, bool leave = true) {
        fernholt::DBTextBox* b = box(w, name);
        auto* inner = qobject_cast<QLineEdit*>(b->getTextBox());
        inner->setFocus();
        QApplication::processEvents();
        inner->selectAll();
        QTest::keyClick(inner, Qt::Key_Delete);
        QTest::keyClicks(inner, keys);
        if (leave) QTest::keyClick(inner, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void key(QWidget* w, Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    static bool offers(wfForm* w, const char* action) {
        auto a = w->Actions()->Contains(QLatin1String(action)) ? w->Actions()->Item(QLatin1String(action)) : nullptr;
        return a && a->Visible() && a->Enabled();
    }
    static double num(const QString& sql) { return scalar(sql).toDouble(); }
    static QString where(int marca = corvalt::fixture::kMarcaPopescu) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    }

    // The visible boxes of a frame's flow, row by row: "L:<box>" and "R:<box>" for the
    // two cells, the boxes of a full-width row by name.
    static QStringList arrangement(QGridLayout* grid, int cellColumns) {
        std::map<int, QStringList> rows;
        for (int i = 0; i < grid->count(); ++i) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            QLayoutItem* item = grid->itemAt(i);
            auto add = [&](QWidget* w, const QString& prefix) {
                auto* b = qobject_cast<fernholt::DBTextBox*>(w);
                if (b && !b->isHidden()) rows[r] << prefix + b->objectName();
            };
            if (QWidget* w = item->widget()) add(w, cs >= 2 * cellColumns ? QString() : c < cellColumns ? QStringLiteral("L:") : QStringLiteral("R:"));
            if (QLayout* l = item->layout())
                for (int j = 0; j < l->count(); ++j)
                    if (QWidget* w = l->itemAt(j)->widget()) add(w, QString());
        }
        QStringList out;
        for (auto& [r, names] : rows) out << names.join(QLatin1Char(' '));
        return out;
    }

    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

}  // namespace corvalt::paysums::sumstest
