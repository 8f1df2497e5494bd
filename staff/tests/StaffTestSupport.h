// What the builders' suites share: a test window carrying exactly the named
// controls of the window a builder reads (text boxes, check boxes, combo boxes,
// date boxes and the certificate grid, kinds told by the name's prefix), the
// golden statement files, and the test-mode dump folder.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"

namespace corvalt::staff {

namespace staff_test {

// A control's name, or an array's name with its elements.
struct Named {
    const char* name;
    std::initializer_list<int> elements = {};
};

class TestWindow {
public:
    TestWindow(const QString& windowName, std::initializer_list<Named> controls) : form_(new wfForm) {
        form_->setObjectName(windowName);
        for (const Named& n : controls) {
            const QString name = QLatin1String(n.name);
            if (n.elements.size() == 0)
                add(name);
            else
                for (int i : n.elements) add(WindowControls::ElementName(name, i));
        }
        modApp::RegisterInstance(windowName, form_.get());
    }
    // Adds one control more (a box that a table of the program names).
    void addControl(const QString& name) { add(name); }
    // Adds elements of an array (the ones that follow the configuration).
    void addArray(const QString& array, int count) {
        for (int i = 0; i < count; ++i) add(WindowControls::ElementName(array, i));
    }
    wfForm* form() const { return form_.get(); }
    WindowControls controls() const { return WindowControls(form_.get()); }

    void text(const QString& control, const QString& value) const {
        auto* w = form_->findChild<QWidget*>(control);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(value);
        else if (auto* d = qobject_cast<zenthor::TextDate*>(w))
            d->setCDateYMD(value);
        else
            ADD_FAILURE() << "no text box " << control.toStdString();
    }
    void check(const QString& control, bool on) const {
        auto* c = form_->findChild<QCheckBox*>(control);
        ASSERT_NE(c, nullptr) << control.toStdString();
        c->setChecked(on);
    }
    void code(const QString& control, int id) const {
        auto* c = form_->findChild<QComboBox*>(control);
        ASSERT_NE(c, nullptr) << control.toStdString();
        int at = c->findData(id);
        if (at < 0) {
            c->addItem(QString::number(id), id);
            at = c->count() - 1;
        }
        c->setCurrentIndex(at);
    }
    void hide(const QString& control) const { form_->findChild<QWidget*>(control)->hide(); }
    void remove(const QString& control) const { delete form_->findChild<QWidget*>(control); }
    lattora::DBGrid* grid(const QString& control) const {
        return form_->findChild<lattora::DBGrid*>(control);
    }
    // Every text box of the window set to `value`.
    void fillTexts(const QString& value) const {
        for (auto* e : form_->findChildren<QLineEdit*>()) e->setText(value);
    }

private:
    void add(const QString& name) {
        QWidget* w = nullptr;
        if (name.startsWith(QLatin1String("DBck_")) || name.startsWith(QLatin1String("ck_")))
            w = new QCheckBox(form_.get());
        else if (name.startsWith(QLatin1String("DBcb_")) || name.startsWith(QLatin1String("cb_")))
            w = new QComboBox(form_.get());
        else if (name.startsWith(QLatin1String("TxDt_")))
            w = new zenthor::TextDate(form_.get());
        else if (name.startsWith(QLatin1String("DBgr_")))
            w = new lattora::DBGrid(form_.get());
        else
            w = new QLineEdit(form_.get());
        w->setObjectName(name);
    }
    std::unique_ptr<wfForm> form_;
};

// A golden statement text (one line, or the lines of a dump) kept beside the tests.
inline QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("STAFF_GOLDEN_DIR", "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no golden file " << name;
        return QString();
    }
    QString t = QString::fromUtf8(f.readAll());
    while (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    return t;
}
inline QByteArray goldenBytes(const char* name) {
    QFile f(corvalt::testing::testFolder("STAFF_GOLDEN_DIR", "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no golden file " << name;
        return QByteArray();
    }
    return f.readAll();
}

// The builders' suite: the shared test database in its working month, the month's
// configuration switches cleared, and test mode on in a folder of its own.
class BuilderTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QueryPath = folder.path() + QLatin1Char('/');
        TestMode = false;
    }
    void TearDown() override {
        TestMode = false;
        FixtureTest::TearDown();
    }
    QByteArray dumpBytes(const char* name) const {
        QFile f(QueryPath + QLatin1String(name));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
        return f.readAll();
    }
    static bool run(const QString& sql) {
        try {
            DBConn->Execute(sql);
            return true;
        } catch (const corvalt::Error&) {
            return false;
        }
    }

    QTemporaryDir folder;
};

}  // namespace staff_test

}  // namespace corvalt::staff
