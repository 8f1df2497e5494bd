// What the labour-inspectorate tests share: the program-wide values the declaration
// reads set for a legal-person unit in the working month, the month's row written
// directly from a table of column values, the window opened as its opener opens it
// (the right aside) and closed again, and the export dialog replaced.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include "decl_support.h"
#include "platform/widgets/testing/WidgetTesting.h"

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "declarations/frmC_DecITM.h"
#include "declarations/modDecITM.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace itmtest {

using corvalt::Value;

// The columns of a month's row as SQL literals, by name.
using Row = std::vector<std::pair<const char*, QString>>;

using Answers = decltest::Answers;

class ItmTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        GCf_PersFiz = Value(int32_t(0));
        GCf_Cu_ITM = Value(corvalt::Currency::fromRaw(7500));
        GCf_Vacant = Value(int32_t(100));
        GCf_DenUnit = Value(QStringLiteral("SC Exemplu Productie SRL"));
        modDecITM::frm_DecITM = nullptr;
        modDecITM::BeforeWorkingMonthRecheck = nullptr;
        modDecITM::SetFileChooser(nullptr);
        modDecITM::SetPreview(nullptr);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        closeWindow();
        modDecITM::BeforeWorkingMonthRecheck = nullptr;
        modDecITM::SetFileChooser(nullptr);
        modDecITM::SetPreview(nullptr);
        GCf_PersFiz = Value();
        GCf_Cu_ITM = Value();
        GCf_Vacant = Value();
        DeclTest::TearDown();
    }

    static QString monthWhere() {
        return QStringLiteral(" WHERE Cod_Unit=1 AND An=%1 AND Ln=%2").arg(GCf_A_s).arg(GCf_L_s);
    }
    static int rows(const char* table = "pXITM") { return count(QLatin1String(table) + monthWhere()); }
    static Value cell(const char* column, const char* table = "pXITM") {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      monthWhere());
    }
    // The month's row with the given columns (the rest their defaults).
    static void insertRow(const Row& row, const char* table = "pXITM") {
        QString columns = QStringLiteral("Cod_Unit,An,Ln");
        QString values = QStringLiteral("1,%1,%2").arg(GCf_A_s).arg(GCf_L_s);
        for (const auto& [c, v] : row) {
            columns += QLatin1Char(',') + QLatin1String(c);
            values += QLatin1Char(',') + v;
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(table), columns, values));
    }

    // The window as the opener makes it; null when it does not open.
    declarations::frmC_DecITM* openWindow() {
        modDecITM::OpenDeclITM(Value(int32_t(7)), QStringLiteral("idDeclITM"), QString(), 6, 6);
        QApplication::processEvents();
        return modDecITM::frm_DecITM;
    }
    void closeWindow() {
        if (modDecITM::frm_DecITM) modDecITM::frm_DecITM->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDecITM::frm_DecITM = nullptr;
    }
    // A key as the clerk presses it: to the field that has the focus.
    static void key(QWidget* w, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : w, k);
        corvalt::widgets::testing::settle();
    }
    // The export dialog answers `path`; empty cancels it.
    void chooseFile(const QString& path) {
        modDecITM::SetFileChooser([path](const QString&, const QString&, const QString&) { return path; });
    }
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
        return f.readAll();
    }

    QTemporaryDir dir;
};

}  // namespace itmtest

}  // namespace corvalt::declarations
