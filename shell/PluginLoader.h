// The one way the program creates a plug-in object: by the identifier a host
// window reads from resParam ("<library>.<class>", or the library's name alone,
// which stands for its one class of the host's kind) and the kind of that host.
//
// Only plug-ins installed in the plug-in folder are ever opened: the folder is
// scanned once, when the loader is made, and an identifier is no more than a key
// into what was found there; nothing of its text becomes part of a path. A library
// is accepted when its metadata, read from the file without running any of its
// code, carries this program's contract version and declares the class for the
// host's kind. It is then opened by the installed file's own path with every
// symbol bound at once, and its factory creates the object.
//
// Every refusal raises a corvalt::Error with a number and a description for the
// host's failure path (429 not an installed plug-in or class, 430 another contract,
// 48 the library does not open) and leaves the library as it was: not loaded,
// unless objects of it are already alive. A library whose objects were created
// stays loaded for the life of the process.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "pluginsdk/IListPart.h"
#include "pluginsdk/IRuleControls.h"
#include "pluginsdk/PluginSdk.h"
#include "shell/ShellNames.h"

class QPluginLoader;
class QWidget;

namespace corvalt::shell {

class PluginLoader {
public:
    // Scans `folder` for installed plug-ins (the regular files "<Library>.so" whose
    // name is letters, digits and underscores).
    explicit PluginLoader(const QString& folder);
    // Scans the first of `folders` that exists; the refusal of a plug-in that is not
    // there names that folder, or all of them when none exists.
    explicit PluginLoader(const QStringList& folders);
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // The program's loader, on ProgramFolders(); made at its first use.
    static PluginLoader& program();

    // Where the program looks for its plug-ins. The folder the settings key
    // `[Workspace] pluginFolder` names (`setting`), when it is not empty: that one
    // alone, a relative one taken from `settingsFolder`. Otherwise, from the
    // program's own folder `programFolder`: the installed layout's plug-in folder
    // (`<prefix>/lib/corvalt/plugins` for `<prefix>/bin`), then `plugins` beside the
    // program (the build tree's).
    static QStringList ProgramFolders(const QString& programFolder, const QString& setting = QString(),
                                      const QString& settingsFolder = QString());
    // The same for the running program and the running workspace's settings (none
    // without a workspace).
    static QStringList ProgramFolders();

    const QString& folder() const { return folder_; }
    // The folders named when a plug-in is not installed.
    const QStringList& lookedIn() const { return lookedIn_; }
    // The names of the installed libraries, as their files spell them.
    QStringList installed() const;

    // A new object of the class `identifier` names, for a host of `kind`; a control
    // is made a child of `parent` under the object name `name`. The host may place
    // the control without calling its Init.
    corvalt::plugins::IPluginObject* create(const QString& identifier, corvalt::plugins::PluginKind kind,
                                            QWidget* parent, const QString& name = QString());

    corvalt::plugins::IListPart* createListPart(const QString& identifier, QWidget* parent,
                                                const QString& name);
    corvalt::plugins::IParticDaSal* createParticDaSal(const QString& identifier, QWidget* parent,
                                                      const QString& name);
    corvalt::plugins::IParticPont* createParticPont(const QString& identifier, QWidget* parent,
                                                    const QString& name);
    corvalt::plugins::IParticCalcBrut* createParticCalcBrut(const QString& identifier, QWidget* parent,
                                                            const QString& name);
    std::unique_ptr<corvalt::plugins::IParticMain> createParticMain(const QString& identifier);

private:
    struct Installed {
        QString name;  // as the file spells it
        QString path;  // canonical path of the file
        bool ambiguous = false;  // two files differ only in letter case
    };
    struct Opened;

    [[noreturn]] void refuse(int number, const QString& description) const;

    void scan();

    QString folder_;
    QStringList lookedIn_;
    std::map<QString, Installed> installed_;  // lower-cased library name -> file
    std::map<QString, std::unique_ptr<Opened>> opened_;  // canonical path -> open library
};

}  // namespace corvalt::shell
