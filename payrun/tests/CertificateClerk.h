// A sick-leave certificate typed into its window as the clerk types it: the
// employee's number, F8 for a new certificate, its type, series and number, the
// diagnosis and the codes its kind asks for, its bases and dates; F6 for its days and
// F9 to store it. The window's days and amounts are the program's own computation.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/tests/ClerkHands.h"
#include "shell/tests/ShellTestSupport.h"
#include "time/sickleave/frmC_FB.h"

namespace corvalt::payrun::payruntest {

// What the clerk types into the window.
struct TypedCertificate {
    int marca;
    int16_t type;        // the certificate's type (CodBoala)
    const char* code;    // the indemnity code the type gives
    bool opinion;        // the labour inspectorate's opinion ticked (accidents)
    int serial;          // its number, of the series CCMAM
    QString base;        // the bases of the certificate, over 21 days
    QDate first, last;
};

class CertificateClerk {
public:
    explicit CertificateClerk(HostRecorder& host) : host_(host) {}
    ~CertificateClerk() {
        delete window_.data();
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_FB"))) delete w;
        QApplication::processEvents();
    }

    // The certificate typed, its days by F6, stored by F9 with the questions answered
    // Yes; a failure names the boxes the window showed.
    void type(const TypedCertificate& c) {
        delete window_.data();
        window_ = new Writable();
        ASSERT_TRUE(window_->Init());
        modApp::RegisterInstance(QStringLiteral("frmC_FB"), window_);
        window_->show();
        QApplication::setActiveWindow(window_);
        QApplication::processEvents();
        typeInto("DBtx_Marca", QString::number(c.marca));
        press(Qt::Key_F8);
        ASSERT_EQ(window_->MyActions(), 1);
        ctl<fernholt::DBComboBox>("DBcb_TipBoala")->setID(corvalt::Value(int32_t(c.type)));
        QApplication::processEvents();
        ASSERT_EQ(text("DBtx_CodIAS").toStdString(), c.code);
        if (c.opinion) ctl<fernholt::DBCheckBox>("DBck_Aviz")->setValue(1);
        typeInto("DBtx_CMser(0)", QStringLiteral("CCMAM"));
        typeInto("DBtx_CMnr(0)", QString::number(c.serial));
        typeInto("DBtx_CodDiag", QStringLiteral("J06"));
        const QString code = QLatin1String(c.code);
        if (code == QLatin1String("06")) setText("DBtx_Cod_Urg", QStringLiteral("123"));
        if (code == QLatin1String("05")) setText("DBtx_Cod_Contag", QStringLiteral("A01"));
        if (code == QLatin1String("09") || code == QLatin1String("17"))
            setText("txtCNPCopil", QStringLiteral("5200101400011"));
        setText("txFm_SLuniFB", c.base);
        setText("DBtx_zClcFB", QStringLiteral("21"));
        // Leaving the first day gives the grant date (the same day).
        typeDate("TxDt_FB(0)", c.first);
        typeDate("TxDt_FB(1)", c.last);
        ASSERT_EQ(ctl<zenthor::TextDate>("TxDt_Acordarii")->CDateYMD().replace(QLatin1Char('/'), QLatin1Char('-')),
                  c.first.toString(QStringLiteral("yyyy-MM-dd")));
        host_.clear();
        press(Qt::Key_F6);
        EXPECT_TRUE(host_.boxes.empty()) << boxes();
        host_.clear();
        host_.answer = kIdYes;
        press(Qt::Key_F9);
        host_.answer = 1;
        ASSERT_EQ(window_->MyActions(), 0) << "not saved: " << boxes();
    }

private:
    static constexpr int kIdYes = 6;

    class Writable : public corvalt::time::timesick::frmC_FB {
    protected:
        bool canWrite() const override { return true; }
    };

    template <class T = QWidget>
    T* ctl(const char* n) const {
        return window_->findChild<T*>(QLatin1String(n));
    }
    QString text(const char* n) const { return WindowControls(window_.data()).Text(QLatin1String(n)); }
    void setText(const char* n, const QString& t) { WindowControls(window_.data()).SetText(QLatin1String(n), t); }
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && window_->isAncestorOf(f) ? f : window_.data(), key);
        QApplication::processEvents();
    }
    // Typed into a box as the clerk does, left with Enter.
    void typeInto(const char* n, const QString& t) {
        auto* edit = ctl<fernholt::DBTextBox>(n)->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit) << n;
        clerk::typeOver(edit, t);
    }
    // A date typed into its box and left with Enter.
    void typeDate(const char* n, const QDate& d) {
        auto* box = ctl<zenthor::TextDate>(n);
        box->setCDateYMD(d.toString(QStringLiteral("yyyy-MM-dd")));
        QWidget* first = box->findChildren<QLineEdit*>().value(0);
        ASSERT_TRUE(first) << n;
        first->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 3 && box->isAncestorOf(QApplication::focusWidget()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    std::string boxes() const {
        QStringList t;
        for (const auto& b : host_.boxes) t << b.text;
        return t.join(QStringLiteral(" // ")).toStdString();
    }

    HostRecorder& host_;
    QPointer<Writable> window_;
};

}  // namespace corvalt::payrun::payruntest
