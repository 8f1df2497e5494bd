// Without a host folder (no workspace, or one whose folder is relative) nothing built on
// it reaches the working folder: the templates' folder, the certificates' pictures and
// the program's trace are refused with the reason, and nothing is written or read there.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "lists/statements/LsStPlFlat.h"
#include "lists/TemplateFiles.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/Error.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::hostfoldertest {
namespace {

// Runs the test's body with the working folder in an empty temporary folder, so that
// anything written relative to it is seen.
class HostFolderTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(cwd.isValid());
        ASSERT_TRUE(home.isValid());
        kept = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(cwd.path()));
        if (QLatin1String(GetParam()) == QLatin1String("relative")) {
            corvalt::host::HostOptions options;
            options.settingsFile = home.filePath(QStringLiteral("corvalt-host.ini"));
            options.hostFolder = QStringLiteral("gazda");
            host = std::make_unique<corvalt::host::ZorvexHost>(options);
        }
        ASSERT_EQ(corvalt::host::ZorvexHost::instance(), host.get()) << "a workspace of another test is still up";
    }
    void TearDown() override {
        host.reset();
        QDir::setCurrent(kept);
        modLsStPl::ListTemplateTarget.clear();
    }
    QStringList writtenInTheWorkingFolder() const {
        return QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir cwd;
    QTemporaryDir home;
    QString kept;
    std::unique_ptr<corvalt::host::ZorvexHost> host;
};

TEST_P(HostFolderTest, EveryPathOnTheHostFolderIsRefused) {
    QString error;
    EXPECT_TRUE(wfZorvexInterface::HostPath(QStringLiteral("Log/exec_corv.log"), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("Folderul programului gazda nu este stabilit"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Log/exec_corv.log"))) << error.toStdString();

    error.clear();
    EXPECT_TRUE(lists::HostTemplateFolder(&error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("Aplicatii/Corvalt/Corvalt/"))) << error.toStdString();
    EXPECT_TRUE(lists::AdevTemplateFolder().isEmpty());
    EXPECT_TRUE(mod_LsAdev::AntetPath(QStringLiteral("antet.bmp")).isEmpty());

    // The technical-unemployment forms raise it, and their box shows the reason.
    try {
        modLsStPl::ListTemplateFolder();
        ADD_FAILURE() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 76);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Aplicatii/Corvalt/Corvalt/")))
            << e.description().toStdString();
    }
}

// What the benchmarks did with an empty host folder: the certificates' start-up copy
// and the forms' installer wrote their templates under the working folder.
TEST_P(HostFolderTest, NoTemplateIsWrittenToOrReadFromTheWorkingFolder) {
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    QFile built(source.filePath(QStringLiteral("AdeverintaVechime.ogl")));
    ASSERT_TRUE(built.open(QIODevice::WriteOnly));
    built.write("built");
    built.close();
    const QString from = source.path() + QLatin1Char('/');

    EXPECT_EQ(lists::InstallAdevTemplates(lists::AdevTemplateFolder(), from), 0);
    for (const QString& folder : {QString(), QStringLiteral("Aplicatii/Corvalt/Corvalt/")}) {
        EXPECT_EQ(lists::InstallAdevTemplates(folder, from), 0) << folder.toStdString();
        EXPECT_EQ(lists::CopyMissingTemplate(from, folder, QStringLiteral("AdeverintaVechime.ogl")),
                  lists::TemplateCopy::Failed)
            << folder.toStdString();
        EXPECT_THROW(modLsStPl::InstallListTemplates(folder, from), corvalt::Error) << folder.toStdString();
    }
    EXPECT_EQ(writtenInTheWorkingFolder(), QStringList());

    // A text file of the templates' folder lying in the working folder is not read.
    QFile ini(cwd.filePath(QStringLiteral("editie.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Adeverinte]\ncompanyLine=din folderul de lucru\n");
    ini.close();
    EXPECT_EQ(mod_LsAdev::ReadEditionTexts(lists::AdevTemplateFolder()).companyLine, QString());
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostFolderTest, ::testing::Values("none", "relative"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "none" ? "NoWorkspace" : "RelativeFolder";
                         });

}  // namespace
}  // namespace corvalt::lists::hostfoldertest
